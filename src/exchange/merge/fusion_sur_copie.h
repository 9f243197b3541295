// The merge of a base file into the served base, run on a copy so that the served base never holds half
// a merge (`FusionnerBaseSurCopie`). The served base is saved and its file copied beside it under a
// hidden temporary name (`NomCopieFusion`), the copy and the source opened in free ranks of the list of
// open bases (with the list's instantiator, as any base); the product's run merges the source into the
// copy. Only a run that answers nil without an exception writes the copy whole and makes it the served
// base through the change of the served base (`IChangementBaseServeur`, app/programme_serveur.h); a
// refused source, a run that stops, a failed pass, an exception or a write that fails delete the copy and
// leave the served base and its file as they were, the error answered. The source is closed unsaved.
// The server's automatic tasks are held for the run (`IRetenueTachesAutoServeur`, when registered) and
// released on every way out.
//
// Threads: the main thread, one merge at a time.
#pragma once

#include <functional>
#include <string>

#include "core/resultat.h"
#include "exchange/merge/fusion_produit.h"

namespace nv {

class TNetBase;

inline constexpr const char* MsgFusionFichierInexistant = "Le fichier source de la fusion n'existe pas : %s";
inline constexpr const char* MsgFusionPrevisionnel = "WinFusionImpossibleAvecPrevisionnel";
inline constexpr const char* MsgFusionAucunRangLibre = "Aucun rang de base libre pour la fusion";
inline constexpr const char* MsgFusionOuvertureImpossible = "Ouverture impossible pour la fusion de %s : %s";
inline constexpr const char* MsgFusionEcritureImpossible = "Ecriture impossible de la base fusionnée : %s";
// The step of the copy written whole and synced, as the run's steps are told.
inline constexpr const char* EtapeEcritureFusion = "ecriture de la copie";
inline constexpr const char* MsgFusionChangementRefuse = "La base fusionnée n'a pu devenir la base servie";

// The windows of the run: the options (nil: the record's choices stand) and what the user is told; the
// report made before the merge pass and what follows a run that answered nil, both bases still open and
// the copy not yet written (the report counted again, the destination's displays refreshed); and the
// change of the served base to the written copy (nil: the registered `IChangementBaseServeur`), false
// when refused.
struct TypeFenetresFusion {
  TFusionBasesZYV::TChoixOptions ChoixOptions;
  TCustomFusionBasesZYV::TInformation Information = nullptr;
  TFusionBasesZYV::TCreationRapport CreationRapport;
  std::function<void(TFusionBasesZYV& AFusion)> ApresFusion;
  std::function<bool(const std::string& ACopie, const std::string& AFichierServi)> Changement;
  // The run's steps (TFusionBases::SetSuiviEtapes), and the copy's writing (EtapeEcritureFusion).
  TFusionBases::TSuiviEtapes SuiviEtapes;
};

// The hidden copy of a base file in its folder: ".<name>.fusion~".
std::string NomCopieFusion(const std::string& AFichierServi);

// A forecast-structure file (".str.zyv" in any case), which a merge refuses.
bool EstFichierStructurePrevisionnel(const std::string& AFichier);

// Nil when the served base is now the merged copy; otherwise the error, the served base and its file
// unchanged and the copy gone.
IPtr<IErreur> FusionnerBaseSurCopie(TNetBase& ABaseServie, const std::string& AFichierSource,
                                    TypeParametreZYVFusion& AOptions, const TypeFenetresFusion& AFenetres = {});

}  // namespace nv
