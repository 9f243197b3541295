// The persistent base the server opens for each base rank (`TWinNetBaseServeur`, over the product base
// `TNetBaseZYV`), its control file carrying the parameter section (`TWinNetControleBaseAvecParametres`,
// the database file itself, suffix ".zyv") and its work session (`TWinSessionDeTravailServeur`).
//
// Formats opened (`VerifierFormatLisible`): the 16, 15 and 14 formats; the 10 format when its version is
// of major 13; a 10-format file of another major and the files before the 10 format are refused with
// "Base illisible" and the version line; a later version is refused while the parameters are read and
// told by `DeterminerMessageChargementImpossible`.
//
// A load runs: PreparerChargement (the in-memory base's subscribers emptied, the conversion state from
// the version read on all four numbers, the verifier off), the reading (the control file reads the
// parameter section, then rank 0 builds the engine's globals), FaireApresLectureBase (the after-load
// corrections, corrections_apres_chargement.h, as one level of the base's transaction: a failure takes
// them back whole, the base staying as read, and is journalled with its step and message), ControlerApresLecture (the
// local supervisor login of the rank's users base, in-process; a refusal aborts the load),
// TerminerChargement (rank 0 subscribes its handlers, the base is loaded, the version treatments, the
// conversion state off, the verifier back on only if it was on, the automatic tasks reloaded).
// Opening the base builds the per-rank caches of the engine anew; closing it frees them.
//
// After-load event: the application's reinitialisation among the version treatments of the main base
// (corrections_apres_chargement.h, `TraiterApresLectureBase`) and the loader's call of the violation
// manager's `ApresChargementBase` are one event, run once a load, a reload included: whatever steps
// run the treatments, the base's `TraiterApresChargementBase` comes just before that step and asks
// the engine's `ApresChargementBase` with the load's silent flag (a load from a stream is silent).
//
// Saving: after a successful save of the main base the backup task is switched on again (its copy goes,
// its period restarts); after a failed one, reported by an exception or by an error, the copy is kept.
//
// What the engine, the displays and the weekly services do for a server base is asked through
// `IMoteurNetBaseServeur` (the registered one, else `TMoteurNetBaseServeur`, which builds and releases
// the engine's objects of the main base, engine/placement/etat_moteur.h, keeps the per-rank caches of
// each base and marks resources through the engine's occupation marks); the users bases through
// `IUtilisateursBasesServeur`; the automatic tasks through `ITachesAutoZYV`. A copy of the base
// (ebCopieNonProprietaire, made to save a copy) touches none of them.
//
// Messages: "Erreur Base de données" and its sub-results go to the event journals (no window on the
// server); the save-as dialog is the headless one (no file chosen).
//
// Ownership: the list of open bases owns the base; the base owns its verifier and its control file.
// Threads: the main thread.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>

#include "core/domaine.h"
#include "core/objet_interfacable.h"
#include "engine/placement/etat_moteur.h"
#include "kernel/chemins_evenements.h"
#include "kernel/controle_base.h"
#include "kernel/notificateur_reseau.h"
#include "kernel/verificateurs.h"
#include "model/shared/genres_ressource.h"
#include "storage/timetable/corrections_apres_chargement.h"
#include "storage/timetable/net_base_zyv.h"

namespace nv {

inline constexpr const char* SuffixeBaseServeur = ".zyv";
inline constexpr const char* MsgBaseIllisible = "Base illisible";
inline constexpr const char* MsgBaseAvantZYV2007 =
    "Les bases d'une version inférieure à ZYV 2007 ne sont pas lisibles par cette version.";
inline constexpr const char* MsgBaseAvant10 =
    "Les bases d'une version inférieure à 10.0 ne sont pas lisibles par cette version.";
inline constexpr const char* MsgConversionZYV2009 =
    "Pour l'ouvrir, convertissez-la d'abord avec l'édition d'évaluation de ZYV 2009, puis ouvrez la base "
    "convertie.";
inline constexpr const char* MsgConversionZYV2007 =
    "Pour l'ouvrir, convertissez-la d'abord avec l'édition d'évaluation de ZYV 2007, puis ouvrez la base "
    "convertie.";
inline constexpr const char* MsgErreurLectureParametres = "Erreur de lecture des paramètres";
inline constexpr const char* MsgErreurBaseDeDonnees = "Erreur Base de données";
inline constexpr const char* MsgLoginLocalImpossible = "La connexion locale du superviseur à la base a échoué";
inline constexpr const char* CategorieJournalBaseServeur = "Base";

// Whether database errors are shown (journalled here); the base-stream order switches it off while it
// streams a base.
extern bool GAfficherErreursBase;

// What a server base asks of the engine, the displays and the weekly services. Each call names the
// base it is made for; the per-rank caches are those of that base.
struct IMoteurNetBaseServeur : virtual IInterface {
  static constexpr TGUID IID = Guid("{5E0C8B17-3A94-4F2D-9B61-C27D4E8A3F05}");
  // After the parameters of the main base: statistics cleared, constraint sets, diagnostics,
  // relaxations, violation manager, meetings calculator, display caches, colours, week domain.
  virtual void ConstruireGlobales(TNetBaseZYV* ANetBase) = 0;
  // The per-rank caches (headcounts, occupation, course weights) of the base; with AGlobales also the
  // globals built above.
  virtual void LibererDonnees(TNetBaseZYV* ANetBase, bool AGlobales) = 0;
  virtual void ConstruireCachesRang(TNetBaseZYV* ANetBase) = 0;
  // Once a load of the main base, at the application's reinitialisation after the load: the violation
  // manager is told that a base was loaded (unless ASilencieux, a load from a stream) and the relaxation
  // set's active flag follows the manager.
  virtual void ApresChargementBase(TNetBaseZYV* ANetBase, bool ASilencieux) = 0;
  // The course table's changes invalidate the engine's caches.
  virtual void AbonnerCours(TBaseXiZYV* ABaseXi) = 0;
  virtual void MarquerRessourceAMettreAJour(TypeGenreRessource AGenre, uint32_t ANumero) = 0;
  // The resources of the course marked as modified, timetable updated, over the weeks.
  virtual void MarquerModifieeALaDateRessourcesDeCours(TBaseXiZYV* ABaseXi, uint32_t ACours,
                                                       const TypeDomaine& ADomaine) = 0;
};

// The engine side a server base has when none is registered: the engine's objects of the main base
// (built by the given makers, by default those their units give, and released with the globals; once
// built, the selection of every list display is cleared, app/affichages_listes.h), the
// per-rank caches of each base (a new headcount table, occupation table and course-weights table when
// the base opens, all three freed when it closes) and the engine's occupation marks. Its after-load call
// does nothing: the engine's part of a load (statistics, violation manager, relaxation set) runs once, in
// the after-load steps (corrections_apres_chargement.h). A test derives from it to watch the calls.
class TMoteurNetBaseServeur : public TObjetInterfacable, public virtual IMoteurNetBaseServeur {
  NV_CLASSE(TMoteurNetBaseServeur, TObjetInterfacable)
 public:
  explicit TMoteurNetBaseServeur(const TFabriquesObjetsMoteur& AFabriques = FabriquesObjetsMoteur)
      : TObjetInterfacable(true), FFabriques(AFabriques) {}
  void ConstruireGlobales(TNetBaseZYV* ANetBase) override;
  void LibererDonnees(TNetBaseZYV* ANetBase, bool AGlobales) override;
  void ConstruireCachesRang(TNetBaseZYV* ANetBase) override;
  void ApresChargementBase(TNetBaseZYV*, bool) override {}
  // The engine's course subscriber (`TNotifCours`), once whatever the calls.
  void AbonnerCours(TBaseXiZYV* ABaseXi) override;
  void MarquerRessourceAMettreAJour(TypeGenreRessource AGenre, uint32_t ANumero) override;
  // Through the engine's marks (marques_modification_ressources.h): one a course, batched when a batch is open.
  void MarquerModifieeALaDateRessourcesDeCours(TBaseXiZYV* ABaseXi, uint32_t ACours,
                                               const TypeDomaine& ADomaine) override;

 protected:
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override {
    return TrouverInterface<IMoteurNetBaseServeur>(this, iid, obj) || TObjetInterfacable::ObtenirInterface(iid, obj);
  }

 private:
  TFabriquesObjetsMoteur FFabriques;
};
IPtr<IMoteurNetBaseServeur> GetMoteurNetBaseServeur();

// The verifiable of a server base, switched off while a base loads: the product's tree of verifiers,
// made by the maker the database verifiers install (they stand above this layer) at static
// initialisation; a program or test without them gets a verifier of no table.
using TFabriqueVerificateurBase = TVerificateurBase* (*)(TBaseXi* ABaseXi);
// Installs the maker (nil: the verifier of no table); answers the previous one.
TFabriqueVerificateurBase DefinirFabriqueVerificateurBase(TFabriqueVerificateurBase AFabrique);
TVerificateurBase* NouveauVerificateurBase(TBaseXi* ABaseXi);

class TVerificateurBaseSansTables : public TVerificateurBase {
  NV_CLASSE(TVerificateurBaseSansTables, TVerificateurBase)
 public:
  using TVerificateurBase::TVerificateurBase;

 protected:
  void AjouterVerificateursTables() override {}
};

// The server's answer on a file's format: 1 accepted, -1 refused (AMessage), 0 left to the general
// checks.
int32_t VerifierFormatLisible(const TNetFormatterClass* AFormatterClass, const TypeVersion& AVersionLue,
                              std::string& AMessage);

class TWinNetBaseClientServeur : public TNetBaseZYV {
  NV_CLASSE(TWinNetBaseClientServeur, TNetBaseZYV)
 public:
  TWinNetBaseClientServeur(uint32_t AIBase, TBaseXi* ABaseXi, TypeEtatsBase AEtatsBase,
                           IPersonnalisationNetBase* APersonnalisationNetBase = nullptr,
                           TMulticastEventsManager* AGestionnaireEvenementsExterne = nullptr,
                           TNetControleBaseClass ANetControleBaseClass = nullptr,
                           TSessionDeTravailClass ASessionDeTravailClass = nullptr);
  ~TWinNetBaseClientServeur() override;

  bool GetBaseChargee() override { return FBaseChargee; }
  // Rank 0: the engine's globals; the conversion state checked again.
  void FaireApresLireParametres() override;

  void LireBase(IFormatter* AFormatter, IProgression* AProgression, IPtr<IErreur>& AErreur) override;
  void EcrireBase(IFormatter* AFormatter, IProgression* AProgression,
                  IGestionResultatVerrouillageFichier* AGestionnaire, IPtr<IErreur>& AErreur) override;
  void ReInitialiserBaseChargee() override;
  void FaireApresLectureBase(IProgression* AProgression, IPtr<IErreur>& AErreur) override;
  void OuvrirBase() override;
  void FermerBase() override;
  int32_t ControlerVersionFichier(int32_t ACode, const TNetFormatterClass* AFormatterClass, const TypeVersion& AVersion,
                                  IPtr<IErreur>& AErreur) override;
  bool PreparerChargement(TypeOptionsChargements AOptionsChargement) override;
  bool TerminerChargement(const TypeVersion& AVersionLue, TypeOptionsChargements AOptionsChargement,
                          IProgression* AProgression) override;
  void ControlerApresLecture() override;
  bool DeterminerMessageChargementImpossible(TypeCauseAbandonLecture ACauseAbandonLecture,
                                             const TypeVersion& AVersionLue, std::string& AMessage,
                                             std::string& ATitre) override;
  // Headless: no file is chosen (false); the proposal is ProposerNomEnregistrerSous.
  bool ChoixFichierEnregistrerSous(const std::string& AInitialDir, std::string& ANomFichier,
                                   bool& AAvecSuppressionFichiersResiduels) override;
  // The recent bases: rank 0 with a ".zyv" file only.
  void FaireApresChargementReussi() override;

  virtual void TraiterApresChargementVersion(const TypeVersion& AVersionLue, TypeOptionsChargements AOptions);
  // The after-load event of the main base (nothing for another rank).
  void TraiterApresChargementBase() override;
  virtual void AbonnerNotificationsBase();

  // The save-as proposal: the folder (the one given, else the base's) and the file name alone with the
  // extension ".zyv"; a chosen name without extension gets ".zyv".
  static void ProposerNomEnregistrerSous(const std::string& ANomBase, const std::string& AInitialDir,
                                         std::string& ADossier, std::string& ANomPropose);
  static std::string CompleterExtensionChoisie(const std::string& ANomChoisi);

  // What makes the steps of the after-load corrections for a load (default: the server's steps).
  using TFabriqueEtapes = std::function<std::unique_ptr<IEtapesApresChargement>(TBaseXiZYV& ABase)>;
  void SetFabriqueEtapes(TFabriqueEtapes AFabrique) { FFabriqueEtapes = std::move(AFabrique); }

  // The handlers (public for their tests).
  void SurChangementRelation(TPublisher* APublisher, std::span<const std::string> AMots, void* AArg);
  void SurOperationHebdo(TPublisher* APublisher, std::span<const std::string> AMots, void* AArg);

 protected:
  // The engine's data of the base's rank (and the globals for rank 0).
  void LibererDonneesMoteur();
  bool EstCopie() const { return EstDansEtat(ebCopieNonProprietaire); }

 private:
  void SuiviBackup(bool AConserver);
  void DesabonnerNotificationsBase();
  IEtapesApresChargement* EtapesChargement();
  void AfficherBoiteTrace(const IPtr<IResultat>& AResultat);

  bool FBaseChargee = false;
  bool FbVerificateurAReactiver = false;
  bool FAbonnee = false;
  // The silent flag of the version treatments under way (a load from a stream).
  bool FChargementSilencieux = false;
  // The server's steps of the current load (they keep the distribution modes as loaded between the two
  // after-load entry points).
  std::unique_ptr<IEtapesApresChargement> FEtapesChargement;
  TFabriqueEtapes FFabriqueEtapes;
};

class TWinNetBaseServeur : public TWinNetBaseClientServeur {
  NV_CLASSE(TWinNetBaseServeur, TWinNetBaseClientServeur)
 public:
  // The users base of the rank created (not for a copy), verification off, the network notifier.
  TWinNetBaseServeur(uint32_t AIBase, TBaseXi* ABaseXi, TypeEtatsBase AEtatsBase,
                     IPersonnalisationNetBase* APersonnalisationNetBase = nullptr,
                     TMulticastEventsManager* AGestionnaireEvenementsExterne = nullptr,
                     TNetControleBaseClass ANetControleBaseClass = nullptr,
                     TSessionDeTravailClass ASessionDeTravailClass = nullptr);

  // Exclusive read-write for rank 0, a base being created or copied for save-as; else read-only.
  TModeOuvertureFichierDynArray StrategiesOuvertureParDefaut() override;
  // From a stream: the engine's data go first.
  bool PreparerChargement(TypeOptionsChargements AOptionsChargement) override;
  TNetBase* NouvelleInstance(uint32_t AIBase, TBaseXi* ABaseXi, TypeEtatsBase AEtatsBase,
                             TBinaryFormatterClass AFormatterClass, IPersonnalisationNetBase* APersonnalisationNetBase,
                             TMulticastEventsManager* AGestionnaireEvenementsExterne,
                             TNetControleBaseClass ANetControleBaseClass,
                             TSessionDeTravailClass ASessionDeTravailClass) override;
};

// The control file: the database file itself (suffix ".zyv"), the parameters not in a file of their own.
// Every committed change is journalled into it and then sent to the logged-in clients: with journalling
// off, the kernel would neither write nor send a change, and each client would keep working on its own
// version of the base. Switched off (`SetSauverModifications`), changes stay in memory and mark the work
// session modified until the base is saved, which the periodic backup protects.
class TWinNetControleBase : public TNetControleBase {
  NV_CLASSE(TWinNetControleBase, TNetControleBase)
 public:
  TWinNetControleBase(TNetBase* ANetBase, TBinaryFormatterClass AFormatterClass);
  static TNetControleBase* CreateControleBase(TNetBase* ANetBase, TBinaryFormatterClass AFormatterClass);
};

class TWinNetControleBaseAvecParametres : public TWinNetControleBase {
  NV_CLASSE(TWinNetControleBaseAvecParametres, TWinNetControleBase)
 public:
  using TWinNetControleBase::TWinNetControleBase;
  static TNetControleBase* CreateControleBase(TNetBase* ANetBase, TBinaryFormatterClass AFormatterClass);
  // The section by the version read; EExceptionLectureFichier "Erreur de lecture des paramètres" when it
  // cannot be read; then the base's FaireApresLireParametres.
  void LireParametres(IFormatter* AFormatter, IPtr<IErreur>& AErreur) override;
  void EcrireParametres(IFormatter* AFormatter, IPtr<IErreur>& AErreur) override;
};

class TWinSessionDeTravail : public TNetSessionDeTravail {
  NV_CLASSE(TWinSessionDeTravail, TNetSessionDeTravail)
 public:
  using TNetSessionDeTravail::TNetSessionDeTravail;
  bool PeutSignalerModification() override { return true; }
};

// Modified until saved: a change may be reported while the control file does not journal changes.
class TWinSessionDeTravailServeur : public TWinSessionDeTravail {
  NV_CLASSE(TWinSessionDeTravailServeur, TWinSessionDeTravail)
 public:
  using TWinSessionDeTravail::TWinSessionDeTravail;
  bool PeutSignalerModification() override;
  static TNetSessionDeTravail* Creer(TMulticastEventsManager* AGestionnaireEvenements, IControleBase* AControleBase,
                                     IInterface* AConteneur);
};

// A server base of the rank on its new in-memory product base, with this product's formatters.
TWinNetBaseServeur* CreerNetBaseServeur(uint32_t ARang, TBaseXiZYV*& ABaseXi,
                                        IPersonnalisationNetBase* APersonnalisation = nullptr,
                                        TMulticastEventsManager* AGestionnaireEvenements = nullptr);

}  // namespace nv
