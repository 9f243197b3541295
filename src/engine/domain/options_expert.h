// The product's expert options: tracing, display of internal numbers, time-outs of the automatic
// placement, optimisation parameters, room distribution variants and developer aids, each a variable of
// the process bound to a dotted key of the product's option set ("Options ZYV").
//
// Defined with the engine's own options (options_moteur.cpp). `LierOptionsExpert` binds the 33 keys in the editor's
// order, each sub-tree declared before its first key
// ("trace", "affichage", "evaluateur", "placementauto", "optimisation", "multicalcul", "dev", "impression",
// "GestionUtilisateurs", "CoursComplexes"; "dev.AvecChoixLogin" comes after the printing keys and the
// room distribution keys have no sub-tree of their own). Three keys keep the variables the engine already
// reads: "evaluateur.activer_surdiagnostics" and "dev.SansTestTop" (`OptionsExpertMoteurCourantes`, both
// off by default, as the engine's evaluation expects) and "CoursComplexes.LimiteNbPartiesCompletantPartition"
// (`OptionsCoursComplexesCourantes`); the others live in `OptionsExpertCourantes`.
//
// State: `OptionsExpertCourantes`, a setting of the process. Threads: set by the main thread when the
// options are read, read afterwards.
#pragma once

#include <cstdint>

#include "app/options.h"
#include "core/type_info.h"

namespace nv {

NV_ENUM(TypeParamAmeliorationOptim, uint8_t, TjsUtiliserGenantsIndirect)
using TypeParamsAmeliorationOptim = TEnsemble<TypeParamAmeliorationOptim, 1>;

inline constexpr const char* CleOptionDebug = "debug";
inline constexpr const char* CleTimeoutPlacement = "placementauto.timeout_placement";
inline constexpr const char* CleLimiteCalculsMulticalcul = "multicalcul.limite_calculs";

struct TypeOptionsExpert {
  bool Debug = false;
  bool DebloquerSortieExterne = false;
  bool TraceActif = false;
  bool AffichageNumeroCours = false;
  bool AffichagePlaceCours = false;
  bool AffichagePlusieursConseils = false;
  bool TracerLundiNouvelleEvaluation = false;
  uint32_t TimeoutPlacement = 30000;
  uint32_t TimeoutResoluteur = 300000;
  uint32_t PassesResoluteur = 2;
  uint32_t DelaiMaxReevaluation = 50;
  TypeParamsAmeliorationOptim ParametresAmelioration{TypeParamAmeliorationOptim::TjsUtiliserGenantsIndirect};
  uint32_t DureeMaxOptimisation = 0;
  uint32_t PeriodeActualisation = 60;
  uint32_t LimiteCalculsMulticalcul = 500;
  bool TracesMoteur = false;
  bool TracesAffichage = false;
  bool PointsDArret = false;
  bool DesactiverSauvegardeForcee = false;
  bool FicheCoursSurListeAbsence = true;
  bool ImpressionTraceCadre = false;
  bool ImpressionInfosFiche = false;
  bool AvecChoixLogin = true;
  bool RepartitionAvecConfirmation = false;
  bool RepartitionArrangementFinal = true;
  bool RepartitionVentilerSalles = false;
  bool RepartitionAttirerSallesVoisines = true;
  bool RepartitionPrioriteDureeGlobale = false;
  bool SansGestionUtilisateursEnMonoposte = true;
  bool SimulerGenererGroupesOuvertureFiche = true;
};
inline const TypeOptionsExpert OptionsExpertParDefaut{};
extern TypeOptionsExpert OptionsExpertCourantes;

// Binds the 33 keys in an option set: the product's set calls it from its BindOptions.
void LierOptionsExpert(TOptionsWrapper& AOptions, TypeModeLiaison AMode);

}  // namespace nv
