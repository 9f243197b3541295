// The corrections run after a product base has been read, chosen by the version of its file (V): data
// that older versions stored differently, or left inconsistent, brought to the current model. Two entry
// points, both called by the server's net base after loading:
//   - `FaireSurApresChargerBase`, after the tables are read: the national-exchange names, the pre-16
//     conversions, the 29 version rows of `CorrigerSelonVersion`, two course refreshes. Any exception
//     ends it with false, the step and the message in `Erreur` (the server's base runs it as one level
//     of its transaction, taken back whole on false, and journals it);
//   - `TraiterApresLectureBase` (V, silent): the application's refreshes, the old precisions, the
//     version-13 and room, class-part and placement repairs; false when it left a clean base modified.
//     Exceptions pass.
// The rows and steps are tried in the order of the tables below; each runs when its condition holds.
// V < a.b.c.d compares four numbers, V < a.b.c three, "major" is the first.
//
// Distribution modes: row 14 resets the modes of simple courses on every load; the old precisions
// converted afterwards (step 3 of TraiterApresLectureBase) split with the modes as loaded, which row 14
// hands over (`ModesCharges`).
//
// Each row or step is one call of `IEtapesApresChargement::Executer` with its `TypeEtapeApresChargement`
// (the trace name says which row: "12 RenumeroterIdents"); the conditions, their order and the result
// are this unit's. The server's steps (`TEtapesApresChargementServeur`) run the corrections built in
// this folder and the kernel (the initial articles of a base before 16, the old places, council pupils,
// accompanying teachers, course labels and empty articles of older bases, the forecast courses of
// alignments, AHE codes, weightings of sons, the substitutes' relations, group levels, room precisions,
// volatile sons, the room weeks and numbering of sons, distribution modes, the spreading of courses,
// the parents' passwords, old precisions, shared group names, the pupils' display, suspicious rooms,
// the message of a session the treatments modified, journalled), the substitutes' room made again (rows
// 11, 23 and 27, through the substitute service of the base's list; a list without one hands them on),
// the engine's refreshes (the occupations and possible places derived from the courses, the class sizes,
// the statistics and violations told of the load), and answer themselves the steps that only an
// operator's windows act on (nothing in the base changes). Every other step (the verifiers' and the
// placement repairs) goes to the steps registered under `IEtapesApresChargementExternes`, each put in
// front of those registered before it (`EnregistrerEtapesApresChargementDevant`); the program's test of
// the steps, tests/verify/etapes_apres_chargement_programme_test.cpp, lists those none reaches yet.
//
// Threads: the thread that works on the base.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "core/objet_interfacable.h"
#include "core/type_version.h"
#include "storage/timetable/corrections_anciennes_precisions.h"

namespace nv {

class TBaseXiZYV;

enum class TypeEtapeApresChargement : uint8_t {
  // FaireSurApresChargerBase
  NomsSourcesEchanges,            // step 1
  GererArticlesInitiaux,          // V < 16.0
  LieuxEtElevesConseilAvant14,    // major < 14
  RelationsAbsenceProfAvant15,    // major < 15
  AnciensArticlesVidesAvant16,    // V < 16.0.0.0
  L01_CoursPrevisionnelsAlignes,  // the version rows, 1 to 29
  L02_VerifierRelationsCoursRessource,
  L03_ParenteCours,
  L04_PonderationsAlternances,
  L05_RelationsSubstituts,
  L06_CodesAHE,
  L07_NiveauxGroupes,
  L08_PrecisionsSallesExclusives,
  L09_FilsVolatils,
  L10_DomainesSallesEtNumerotationFils,
  L11_DomainesAnnulationSubstituts,
  L12_RenumeroterIdents,
  L13_VerifierCours,
  L14_ModesRepartition,
  L15_EtalerCoursSurSemaine,
  L16_VerifierNomsAvecTrim,
  L17_ConversionPrevisionnelAvant15,
  L17_VerifierNbStructuresDedStructureClassePrev,
  L17_VerifierServicePrevisionnelDe15000A15011,
  L17_VerifierCoherenceRelationServicePrevisionnelMatiereMEF,
  L18_AlignementInexistantPourFils,
  L19_AnnulationsInvalides,
  L20_ContraintesAvecClasseNulle,
  L21_IdentifiantCoursFils,
  L22_StatutMotifClasse,
  L23_AnnulationsPourFairePlace,
  L24_MaxHeuresEtCalendrier,
  L25_MotsDePasseResponsables,
  L26_JoursFeries,
  L27_FairePlaceSubstituts,
  L28_DureeStructuresPRV,
  L29_AnnulationsInvalides,
  RafraichirCours,  // step 4
  // TraiterApresLectureBase
  ReinitialiserOutilSubstitution,   // 1
  ReinitialiserApplication,         // 2
  ConvertirAnciennesPrecisions,     // 3
  PaysLettresTypes,                 // 4
  CorrigerCoursAvant13_0_3,         // 5
  GroupesRelationsCours,            // 5
  AffichageElevesParClasse,         // 5
  RafraichirAffichage,              // 6
  PartiesDeClassePartageantEleves,  // 7
  LiensPartiesGroupes,              // 7
  SallesSuspectes,                  // 8
  PlacementsPeriodesBloquees,       // 9
  MessageSessionModifiee,           // 10
};

// The trace name of a step ("3 ParenteCours", "ReinitialiserApplication").
std::string NomEtape(TypeEtapeApresChargement AEtape);

// The ident counter from which row 12 renumbers the idents of the courses and their relations.
inline constexpr uint32_t SeuilRenumerotationIdents = 4294967195u;
inline constexpr const char* MsgExceptionFaireSurApresChargerBase = "Exception dans le FaireSurApresChargerBase";
inline constexpr const char* MsgSessionModifieeApresLecture =
    "Session modifiée sur traitement faire après lecture base";
// The event journal's category of what the server's steps report.
inline constexpr const char* CategorieJournalCorrections = "Base";
inline constexpr const char* QuestionExtraireCoursCorriges = "Extraire cours corrigés ou suspects ?";
inline constexpr const char* PaysParDefautFrance = "FRANCE";

// What the corrections ask of the loaded base and of the application, and the steps themselves.
class IEtapesApresChargement {
 public:
  virtual ~IEtapesApresChargement() = default;
  virtual void Executer(TypeEtapeApresChargement AEtape) = 0;
  // The next ident of the courses table and of the course-resource relations table.
  virtual uint32_t CompteurIdentsCours() = 0;
  virtual uint32_t CompteurIdentsRelationsCoursRessource() = 0;
  // The base's work session is marked modified.
  virtual bool EstModifiee() = 0;
  // The base is being created or converted (ebEnCreation, ebEnConversion).
  virtual bool EnCreationOuConversion() = 0;
  // The default country of the letter templates.
  virtual std::string PaysParDefautLettres() = 0;
};

// The application's side of a load.
struct TContexteApresChargement {
  uint32_t RangBase = 0;       // the rank of the loaded base
  bool FusionEnCours = false;  // a merge or conversion of bases is in progress
  int32_t GenreApplication = 1;
  bool Debug = false;  // the application's debug switch
};

class TCorrectionsApresChargement {
 public:
  TCorrectionsApresChargement(IEtapesApresChargement& AEtapes, const TContexteApresChargement& AContexte)
      : FEtapes(AEtapes), FContexte(AContexte) {}

  // True unless a step raised.
  bool FaireSurApresChargerBase(const TypeVersion& AV);
  // False when the base was not modified before and is now.
  bool TraiterApresLectureBase(const TypeVersion& AV, bool ASilencieux);
  void ConvertirAnciennesDonneesAvant16(const TypeVersion& AV);
  void CorrigerSelonVersion(const TypeVersion& AV);

  // The steps run, in order (for the traces of the caller and the tests).
  const std::vector<TypeEtapeApresChargement>& Executees() const { return FExecutees; }
  // The silent flag of the last TraiterApresLectureBase.
  bool Silencieux() const { return FSilencieux; }
  // What ended FaireSurApresChargerBase with false: the step's trace name and the exception's message.
  const std::string& Erreur() const { return FErreur; }

 private:
  void Executer(TypeEtapeApresChargement AEtape);

  IEtapesApresChargement& FEtapes;
  TContexteApresChargement FContexte;
  std::vector<TypeEtapeApresChargement> FExecutees;
  bool FSilencieux = false;
  std::string FErreur;
};

// The steps run outside this folder (the forecast conversion, the verifiers, the placement repairs), as
// the server's steps hand them on; registered in the extension registry.
struct IEtapesApresChargementExternes : virtual IInterface {
  static constexpr TGUID IID = Guid("{7D3A91C6-2B58-4E0F-A6D4-9C1E5B83F207}");
  // ASilencieux: the silent flag of the treatment that runs the step.
  virtual void Executer(TypeEtapeApresChargement AEtape, TBaseXiZYV& ABase, bool ASilencieux) = 0;
};

// Registers steps in front of those registered so far: AEtapes receives them (nil when none), to hand
// on the steps it does not run.
void EnregistrerEtapesApresChargementDevant(
    IEtapesApresChargementExternes* (*AEtapes)(IPtr<IEtapesApresChargementExternes> ASuivantes));

// The base of the steps registered in front of others: it answers IEtapesApresChargementExternes and
// hands on to the steps registered before it the steps it does not run.
class TEtapesApresChargementChainees : public TObjetInterfacable, public virtual IEtapesApresChargementExternes {
  NV_CLASSE(TEtapesApresChargementChainees, TObjetInterfacable)
 public:
  explicit TEtapesApresChargementChainees(IPtr<IEtapesApresChargementExternes> ASuivantes)
      : TObjetInterfacable(true), FSuivantes(std::move(ASuivantes)) {}

 protected:
  // The step handed on to the steps registered before (nothing when there are none).
  void ExecuterSuivantes(TypeEtapeApresChargement AEtape, TBaseXiZYV& ABase, bool ASilencieux) {
    if (FSuivantes) FSuivantes->Executer(AEtape, ABase, ASilencieux);
  }
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override {
    return TrouverInterface<IEtapesApresChargementExternes>(this, iid, obj) ||
           TObjetInterfacable::ObtenirInterface(iid, obj);
  }

 private:
  IPtr<IEtapesApresChargementExternes> FSuivantes;
};

// The server's steps on a product base (the current timetable base).
class TEtapesApresChargementServeur : public IEtapesApresChargement {
 public:
  explicit TEtapesApresChargementServeur(TBaseXiZYV& ABase) : FBase(ABase) {}
  void Executer(TypeEtapeApresChargement AEtape) override;
  uint32_t CompteurIdentsCours() override;
  uint32_t CompteurIdentsRelationsCoursRessource() override;
  bool EstModifiee() override;
  bool EnCreationOuConversion() override;
  std::string PaysParDefautLettres() override;
  void SetSilencieux(bool AValeur) { FSilencieux = AValeur; }

 private:
  // A correction of the base's tables (a numbered row, a step of an older version, the predefined
  // articles): true when AEtape is one and ran, false when it is not or its service is absent.
  bool ExecuterCorrection(TypeEtapeApresChargement AEtape);
  // A step that changes none of the base's tables in a server (what the engine derived from the courses,
  // what an operator's windows show or ask): true when AEtape is one.
  bool ExecuterEtapeHorsTables(TypeEtapeApresChargement AEtape);
  // The base's list holds the substitute service.
  bool ServiceSubstitutPresent();

  TBaseXiZYV& FBase;
  TModesRepartitionCharges FModesCharges;
  bool FSilencieux = false;
};

}  // namespace nv
