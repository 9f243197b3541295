// The server's network base: the formats it opens, the loading steps, saving and the backup, the
// handlers of the main base, the control file and the work session.
#include "storage/timetable/net_base_serveur.h"

#include <filesystem>
#include <utility>

#include "app/affichages_listes.h"
#include "app/application_client_serveur.h"
#include "app/information_application.h"
#include "app/options_commun_produits.h"
#include "app/sauvegarde.h"
#include "core/chaines.h"
#include "core/conversion_dynamique.h"
#include "core/erreur.h"
#include "core/exceptions_serialisables.h"
#include "core/extensions.h"
#include "core/garde_echec.h"
#include "core/journaux_evenements.h"
#include "core/textes_traduits.h"
#include "engine/domain/effectifs.h"
#include "engine/domain/occupation.h"
#include "engine/domain/questions_cours.h"
#include "engine/placement/etat_moteur.h"
#include "engine/placement/marques_modification_ressources.h"
#include "engine/placement/poids_cours.h"
#include "kernel/liste_net_bases.h"
#include "kernel/progression.h"
#include "kernel/verificateurs.h"
#include "kernel/verrouillage_base.h"
#include "model/timetable/table_zyv_cours.h"
#include "model/timetable/table_zyv_relation_cours_ressource.h"
#include "storage/timetable/formatteurs_zyv.h"
#include "storage/timetable/parametres_base_zyv.h"
#include "storage/timetable/utilisateurs_bases_serveur.h"

namespace fs = std::filesystem;

namespace nv {

// Takes a timetable base through loading, service, saving and closing on the server. A load
// empties the publisher and switches the verifier off, corrects what was read inside a
// transaction, then subscribes the handlers, runs the corrections tied to the version read and
// restores the verifier. One object carries the correction steps, made on demand and dropped at
// both ends of a load. Engine caches are rebuilt at opening and freed at closing, except by
// copies, which share the in-memory base of another. Failures are written to the journal, and a
// save to the base's own file also settles the fate of the backup copy.
bool GAfficherErreursBase = true;

namespace {

void Journaliser(const std::string& ADescription, const std::string& ADetail) {
  try {
    // Without a journal service the line is dropped silently.
    if (IPtr<IJournauxEvenements> journaux = GetJournauxEvenements())
      journaux->AjouterEvenement(CategorieJournalBaseServeur, PrioriteAnomalie, ADescription, ADetail, 1);
  } catch (...) {
    // Journalling never fails towards the base.
  }
}

// The fields of a relation whose change moves the resource's occupation: course, resource, genre,
// week domain, alternation, subject.
bool ChangementQuiMarque(const TypeChampsRelationCoursRessource& AChamps) {
  using C = TypeChampRelationCoursRessource;
  for (C c : {C::rcrNumeroCours, C::rcrNumeroRessource, C::rcrGenreRessource, C::rcrDomaineRelation,
              C::rcrNumeroAlternance, C::rcrNumeroMatiere})
    if (AChamps.Contient(c)) return true;
  // Reached when only other fields differ, which leaves the resource unmarked.
  return false;
}

// The rank made current for the duration.
class TRangCourant {
 public:
  explicit TRangCourant(uint32_t ARang) : FPrecedent(RangBaseCourante()) { SetRangBaseCourante(ARang); }
  ~TRangCourant() { SetRangBaseCourante(FPrecedent); }
  TRangCourant(const TRangCourant&) = delete;
  TRangCourant& operator=(const TRangCourant&) = delete;

 private:
  uint32_t FPrecedent;
};

// GenreApplication keeps its default value when the application gives no information about itself.
TContexteApresChargement ContexteDe(uint32_t ARang) {
  TContexteApresChargement contexte;
  contexte.RangBase = ARang;
  contexte.Debug = OptionsCommunProduitsCourantes.Debug;
  if (IPtr<IInformationApplicationZYV> information = GetInformationApplicationZYV())
    contexte.GenreApplication = static_cast<int32_t>(information->GetTypeApplicationNorvane());
  return contexte;
}

// The steps of a load as given, with the base's after-load event run just before the application's
// reinitialisation: whichever steps run, the event comes once with that step.
class TEtapesAvecEvenementApresChargement : public IEtapesApresChargement {
 public:
  TEtapesAvecEvenementApresChargement(IEtapesApresChargement& AEtapes, TNetBase& ABase)
      : FEtapes(AEtapes), FBase(ABase) {}
  void Executer(TypeEtapeApresChargement AEtape) override {
    // The event comes before the wrapped step, so its handler sees the application as it was
    // before the reinitialisation.
    if (AEtape == TypeEtapeApresChargement::ReinitialiserApplication) FBase.TraiterApresChargementBase();
    FEtapes.Executer(AEtape);
  }
  uint32_t CompteurIdentsCours() override { return FEtapes.CompteurIdentsCours(); }
  uint32_t CompteurIdentsRelationsCoursRessource() override { return FEtapes.CompteurIdentsRelationsCoursRessource(); }
  bool EstModifiee() override { return FEtapes.EstModifiee(); }
  bool EnCreationOuConversion() override { return FEtapes.EnCreationOuConversion(); }
  std::string PaysParDefautLettres() override { return FEtapes.PaysParDefautLettres(); }

 private:
  IEtapesApresChargement& FEtapes;
  TNetBase& FBase;
};

}  // namespace

// --- the default engine side -------------------------------------------------------------------------------

void TMoteurNetBaseServeur::ConstruireGlobales(TNetBaseZYV* ANetBase) {
  // The engine objects are built on the in-memory base, so nothing can be done without one.
  if (!ANetBase || !ANetBase->BaseXiZYV()) return;
  ConstruireObjetsMoteur(*ANetBase->BaseXiZYV(), ANetBase->GetRangBase(), FFabriques);
  // The list selections belong to the whole program and not to a rank: loading a secondary base
  // must leave those of the main base alone.
  if (ANetBase->GetRangBase() != 0) return;
  // The selections of the list displays named articles of the previous base.
  for (uint32_t affichage = 0; affichage < NombreAffichagesListes; ++affichage) ViderSelectionAffichageListe(affichage);
}

// The caches go in every case; the engine objects go only with AGlobales. OuvrirBase passes false
// because it refills the caches at once and still needs the objects built when the parameters were
// read.
void TMoteurNetBaseServeur::LibererDonnees(TNetBaseZYV* ANetBase, bool AGlobales) {
  TBaseXiZYV* base = ANetBase ? ANetBase->BaseXiZYV() : nullptr;
  if (!base) return;
  OccupationsRessources(*base).LibererTable();
  LibererTablePoidsCours(*base);
  // Passing nil detaches the headcount table from the base; ConstruireCachesRang gives it a new
  // one.
  base->DefinirTableEffectifs(nullptr);
  if (AGlobales) LibererObjetsMoteur(*base, ANetBase->GetRangBase());
}

// The tables made here are the counterpart of those LibererDonnees removes, so the two lists must
// be changed together.
void TMoteurNetBaseServeur::ConstruireCachesRang(TNetBaseZYV* ANetBase) {
  TBaseXiZYV* base = ANetBase ? ANetBase->BaseXiZYV() : nullptr;
  if (!base) return;
  base->DefinirTableEffectifs(Creer<TXiEffectif>());
  OccupationsRessources(*base).RecreerTable();
  CreerTablePoidsCours(*base);
}

void TMoteurNetBaseServeur::AbonnerCours(TBaseXiZYV* ABaseXi) {
  if (!ABaseXi || !ABaseXi->FCours) return;
  const auto rappel = TypeCallbackNotification::De(&TNotifCours::OnChangeCours_InvaliderCaches);
  // Removing a subscription and adding it again leaves exactly one, provided both calls name the
  // same table, operation, number and callback.
  TPublisherBaseXi& publisher = ABaseXi->Publisher();
  // A base opened again must not mark twice.
  publisher.DesabonnerXiCS(ABaseXi->FCours, cNotifGenerique, 0, rappel);
  publisher.AbonnerXiCS(ABaseXi->FCours, cNotifGenerique, 0, rappel);
}

void TMoteurNetBaseServeur::MarquerRessourceAMettreAJour(TypeGenreRessource AGenre, uint32_t ANumero) {
  // The nv:: prefix selects the free function. Without it the name would resolve to this method,
  // which would call itself without end.
  nv::MarquerRessourceAMettreAJour(AGenre, ANumero);
}

void TMoteurNetBaseServeur::MarquerModifieeALaDateRessourcesDeCours(TBaseXiZYV* ABaseXi, uint32_t ACours,
                                                                    const TypeDomaine& ADomaine) {
  if (ABaseXi) MarquerModificationsRessourcesDeCours(*ABaseXi, ACours, ADomaine);
}

// An extension registered under the interface's identifier replaces the default engine side.
// Otherwise a new default object is made at each call, so callers must not count on state kept
// from one call to the next.
IPtr<IMoteurNetBaseServeur> GetMoteurNetBaseServeur() {
  if (IPtr<IMoteurNetBaseServeur> moteur = Supports<IMoteurNetBaseServeur>(
          TSingletonDictionnaireExtensions::GetExtension(IMoteurNetBaseServeur::IID).get()))
    return moteur;
  return IPtr<IMoteurNetBaseServeur>(Creer<TMoteurNetBaseServeur>());
}

// Answers 1 for a readable file, -1 for a refused one with the text to show in AMessage, and 0 for
// a class it does not know, on which it gives no opinion.
int32_t VerifierFormatLisible(const TNetFormatterClass* AFormatterClass, const TypeVersion& AVersionLue,
                              std::string& AMessage) {
  AMessage.clear();
  if (AFormatterClass == ClasseNetFormatter<TWinFormatterZYV16>() ||
      AFormatterClass == ClasseNetFormatter<TWinFormatterZYV15>() ||
      AFormatterClass == ClasseNetFormatter<TWinFormatterZYV14>())
    return 1;
  if (AFormatterClass == ClasseNetFormatter<TWinFormatterZYV10>()) {
    // One class reads the whole range of paged files, so the version number decides: 13 is
    // accepted, while 12 gives -1 and the message naming the conversion to go through first.
    if (AVersionLue.NoVersion == 13) return 1;
    AMessage = std::string(MsgBaseIllisible) + "\r\n" + MsgBaseAvantZYV2007 + "\r\n\r\n" + MsgConversionZYV2009;
    return -1;
  }
  if (AFormatterClass == ClasseNetFormatter<TWinFormatterZYVAvant10>()) {
    AMessage = std::string(MsgBaseIllisible) + "\r\n" + MsgBaseAvant10 + "\r\n\r\n" + MsgConversionZYV2007;
    return -1;
  }
  return 0;
}

// --- the base verifier ----------------------------------------------------------------------------------

namespace {
// The factory lives in a function so that it is initialised at first use, whatever the order in
// which the program's static objects are built.
TFabriqueVerificateurBase& FabriqueVerificateurBase() {
  static TFabriqueVerificateurBase fabrique = nullptr;
  return fabrique;
}
}  // namespace

TFabriqueVerificateurBase DefinirFabriqueVerificateurBase(TFabriqueVerificateurBase AFabrique) {
  // The previous factory is handed back, which lets a caller put it back after a temporary
  // replacement.
  return std::exchange(FabriqueVerificateurBase(), AFabrique);
}

// The factory is consulted at each creation: replacing it affects the bases made afterwards, not
// those that already have their verifier.
TVerificateurBase* NouveauVerificateurBase(TBaseXi* ABaseXi) {
  if (TFabriqueVerificateurBase fabrique = FabriqueVerificateurBase()) return fabrique(ABaseXi);
  return Creer<TVerificateurBaseSansTables>(ABaseXi);
}

// --- TWinNetBaseClientServeur ----------------------------------------------------------------------------

TWinNetBaseClientServeur::TWinNetBaseClientServeur(uint32_t AIBase, TBaseXi* ABaseXi, TypeEtatsBase AEtatsBase,
                                                   IPersonnalisationNetBase* APersonnalisationNetBase,
                                                   TMulticastEventsManager* AGestionnaireEvenementsExterne,
                                                   TNetControleBaseClass ANetControleBaseClass,
                                                   TSessionDeTravailClass ASessionDeTravailClass)
    : TNetBaseZYV(AIBase, ABaseXi, AEtatsBase, APersonnalisationNetBase, AGestionnaireEvenementsExterne,
                  ANetControleBaseClass, ASessionDeTravailClass) {
  // A base built without in-memory data gets no verifier, which is why the other methods test
  // Verifiable() before using it.
  if (ABaseXi) {
    TVerificateurBase* verificateur = NouveauVerificateurBase(ABaseXi);
    SetDelegueVerifiable(verificateur);
    verificateur->SetVerificationActive(false);
    FbVerificateurAReactiver = verificateur->GetVerificationActive();
  }
  // A copy made to save the base elsewhere leaves the automatic tasks alone: stopping them would delete
  // the backup copy the backup task is writing through it.
  if (EstCopie()) return;
  if (IPtr<ITachesAutoZYV> taches = GetExtensionTachesAutoZYV()) taches->DesactiveTachesAuto();
}

// The handlers leave the publisher first, because it holds plain references to methods of this
// object. A copy stops there: the users' base of the rank belongs to the base it was copied from,
// and freeing it would take it from a base still in service.
TWinNetBaseClientServeur::~TWinNetBaseClientServeur() {
  DesabonnerNotificationsBase();
  if (EstCopie()) return;
  try {
    if (IPtr<IUtilisateursBasesServeur> utilisateurs = GetUtilisateursBasesServeur())
      utilisateurs->LibererBaseUtilisateurs(GetRangBase());
  } catch (...) {
    // A destructor reports nothing.
  }
}

void TWinNetBaseClientServeur::FaireApresLireParametres() {
  // Secondary ranks do not get engine objects of their own when their parameters are read.
  if (GetRangBase() != 0) return;
  GetMoteurNetBaseServeur()->ConstruireGlobales(this);
}

// Writes a result and its direct children to the journal as one entry, one message per line;
// grandchildren are not visited. A result "A" with children "B" and "C" gives three lines. Nothing
// is written for a nil result or when GAfficherErreursBase is off.
void TWinNetBaseClientServeur::AfficherBoiteTrace(const IPtr<IResultat>& AResultat) {
  if (!GAfficherErreursBase || !AResultat) return;
  std::string texte = AResultat->GetMessage();
  for (const IPtr<IResultat>& fils : AResultat->Fils())
    if (fils) texte += "\r\n" + fils->GetMessage();
  Journaliser(MsgErreurBaseDeDonnees, texte);
}

// A reading can fail in two ways, by an exception that abandons it or by an error answered at the
// end. Both are journalled once, and the exception still reaches the caller. Exceptions of other
// classes pass through without an entry.
void TWinNetBaseClientServeur::LireBase(IFormatter* AFormatter, IProgression* AProgression, IPtr<IErreur>& AErreur) {
  try {
    TNetBaseZYV::LireBase(AFormatter, AProgression, AErreur);
  } catch (EExceptionAbandonLecture& e) {
    AfficherBoiteTrace(e.ResultatOuErreur());
    throw;
  }
  AfficherBoiteTrace(IPtr<IResultat>(AErreur));
}

// Only a save without a given formatter concerns the backup copy; writing through a caller's
// formatter leaves the backup task untouched.
void TWinNetBaseClientServeur::EcrireBase(IFormatter* AFormatter, IProgression* AProgression,
                                          IGestionResultatVerrouillageFichier* AGestionnaire, IPtr<IErreur>& AErreur) {
  try {
    TNetBaseZYV::EcrireBase(AFormatter, AProgression, AGestionnaire, AErreur);
  } catch (const EExceptionNet& e) {
    // The backup is dealt with before the journal entry and before the exception goes on, since
    // nothing after the throw would run.
    if (!AFormatter) SuiviBackup(true);
    AfficherBoiteTrace(e.ResultatOuErreur());
    throw;
  } catch (...) {
    // An exception of another class carries no result to journal, but the save has failed all the
    // same and the copy must be kept.
    if (!AFormatter) SuiviBackup(true);
    throw;
  }
  // A save that answers an error failed as surely as one that raises: the copy is kept.
  if (!AFormatter) SuiviBackup(AErreur != nullptr);
  AfficherBoiteTrace(IPtr<IResultat>(AErreur));
}

// Applies to the main base only, and only while the backup task is active. AConserver tells that
// the save failed and that the copy may be the last good state.
void TWinNetBaseClientServeur::SuiviBackup(bool AConserver) {
  IPtr<ITachesAutoZYV> taches = GetExtensionTachesAutoZYV();
  if (!taches) return;
  IPtr<ITacheBackup> backup = taches->GetTachePlanifieeBackup();
  IPtr<ITachePlanifiee> tache = backup ? Supports<ITachePlanifiee>(backup.get()) : nullptr;
  if (!tache || !tache->GetActive()) return;
  // Rank 0 stands for the main base when the running application is not of the client-server
  // class.
  int32_t principale = 0;
  if (auto* application = ConversionDynamique<TApplicationClientServeur>(TInstanceApplicationNorvane::Instance()))
    principale = application->RangBasePrincipale();
  // The ranks are compared as signed numbers because the application gives its main rank as one.
  if (static_cast<int32_t>(GetRangBase()) != principale) return;
  if (AConserver) backup->ConserveBackup();
  tache->SetActive(true);
}

void TWinNetBaseClientServeur::ReInitialiserBaseChargee() {
  TNetBaseZYV::ReInitialiserBaseChargee();
  // TerminerChargement sets this flag. It makes a second call, or a call before the first load, do
  // no more than the base class's part.
  if (!FBaseChargee) return;
  FBaseChargee = false;
  // The automatic tasks are stopped before the event announces the change, and the session is
  // reset last, once listeners have been told.
  if (IPtr<ITachesAutoZYV> taches = GetExtensionTachesAutoZYV()) taches->DesactiveTachesAuto();
  DeclencherEvenement(evt_ChargementBaseChangeZYV);
  if (ISessionDeTravail* session = SessionDeTravail()) session->ReInitialiserSession();
}

// Runs the corrections that follow a reading. Their failure does not fail the load: it is
// journalled, the changes are rolled back and AErreur leaves here as nil.
void TWinNetBaseClientServeur::FaireApresLectureBase(IProgression* AProgression, IPtr<IErreur>& AErreur) {
  TNetBaseZYV::FaireApresLectureBase(AProgression, AErreur);
  TNvPatienceOptions options;
  if (AProgression) {
    // The progress display becomes indeterminate during the corrections, and its options are put
    // back below on every path, since the exceptions are caught in between.
    options = AProgression->GetOptions();
    AProgression->SetOptions({NvPOInfinie});
  }
  bool reussi = false;
  std::string erreur;
  IPtr<ITransactionBase> transaction;
  try {
    if (IEtapesApresChargement* etapes = EtapesChargement()) {
      // The correction code works on the current base, so the rank of this one is made current
      // until the end of the block.
      TRangCourant rang(GetRangBase());
      // The corrections are all or nothing: one level of the base's transaction, taken back whole when
      // one fails, so that the base is served as read rather than half corrected.
      if (BaseXi() && BaseXi()->BaseTrans()) transaction = BaseXi()->CreerTransaction(false);
      TCorrectionsApresChargement corrections(*etapes, ContexteDe(GetRangBase()));
      reussi = corrections.FaireSurApresChargerBase(GetVersionLue());
      erreur = corrections.Erreur();
      // A result of false without an exception leaves the transaction open here and is rolled back
      // below, like an exception.
      if (transaction && reussi) transaction->Commit();
    }
  } catch (const std::exception& e) {
    // The flag may already be true when the commit itself raises; it is cleared so that the
    // rollback and the journal entry still take place.
    reussi = false;
    erreur = e.what();
  } catch (...) {
    reussi = false;
  }
  if (transaction && !reussi) {
    try {
      transaction->Rollback();
    } catch (...) {
      // The rollback's own failure is in the journal line below.
    }
  }
  // The transaction is released before the caller goes on with the load.
  transaction = nullptr;
  if (AProgression) AProgression->SetOptions(options);
  // The entry reads "name : error" when a text is known, and the name alone after an exception
  // that is not a std::exception.
  if (!reussi) Journaliser(MsgExceptionFaireSurApresChargerBase, GetNomBase() + (erreur.empty() ? "" : " : " + erreur));
  AErreur = nullptr;
}

// Created on the first request and shared by the later ones of the same load, so what the steps
// remember passes from one correction phase to the next. Nil without a product base in memory. A
// factory, when given, takes precedence over the server's own steps.
IEtapesApresChargement* TWinNetBaseClientServeur::EtapesChargement() {
  if (!FEtapesChargement && BaseXiZYV())
    FEtapesChargement =
        FFabriqueEtapes ? FFabriqueEtapes(*BaseXiZYV()) : std::make_unique<TEtapesApresChargementServeur>(*BaseXiZYV());
  return FEtapesChargement.get();
}

void TWinNetBaseClientServeur::OuvrirBase() {
  TNetBaseZYV::OuvrirBase();
  // A copy shares the in-memory base of the one it copies, and with it that base's caches.
  if (EstCopie()) return;
  IPtr<IMoteurNetBaseServeur> moteur = GetMoteurNetBaseServeur();
  // Freeing first lets a base be opened again without keeping caches computed on its earlier
  // content.
  moteur->LibererDonnees(this, false);
  moteur->ConstruireCachesRang(this);
}

void TWinNetBaseClientServeur::LibererDonneesMoteur() {
  if (EstCopie()) return;
  // Only rank 0 gives up its engine objects, matching FaireApresLireParametres, which builds them
  // for that rank alone.
  GetMoteurNetBaseServeur()->LibererDonnees(this, GetRangBase() == 0);
}

// The order matters: the handlers are withdrawn, then the engine caches are freed while the
// in-memory tables they were built on are still there, and the base class closes last.
void TWinNetBaseClientServeur::FermerBase() {
  DesabonnerNotificationsBase();
  LibererDonneesMoteur();
  TNetBaseZYV::FermerBase();
}

int32_t TWinNetBaseClientServeur::ControlerVersionFichier(int32_t, const TNetFormatterClass* AFormatterClass,
                                                          const TypeVersion& AVersion, IPtr<IErreur>& AErreur) {
  std::string message;
  const int32_t decision = VerifierFormatLisible(AFormatterClass, AVersion, message);
  // Only a refusal creates an error; for 0 and 1 AErreur is left as the caller gave it.
  if (decision < 0) AErreur = NouvelleErreur(message);
  return decision;
}

bool TWinNetBaseClientServeur::PreparerChargement(TypeOptionsChargements AOptionsChargement) {
  // The load starts with an empty publisher, so subscribers from the previous content are not
  // notified while the tables are refilled. TerminerChargement subscribes the base's handlers
  // again.
  if (BaseXi()) BaseXi()->Publisher().ViderAbonnes();
  const bool resultat = TNetBaseZYV::PreparerChargement(AOptionsChargement);
  // The data were instantiated for the version read before this step, and not again when the version
  // read differs from the previous one in its fourth number only: the state is taken from it here.
  ActualiserEtatConversion();
  // The verifier is silenced while the data are incomplete. The flag remembers whether it was on,
  // so that TerminerChargement does not switch on a verifier that was already off.
  if (TVerificateurBase* verificateur = Verifiable()) {
    FbVerificateurAReactiver = verificateur->GetVerificationActive();
    if (FbVerificateurAReactiver) verificateur->SetVerificationActive(false);
  }
  // Steps left by a load that did not reach its end must not serve this one.
  FEtapesChargement.reset();
  return resultat;
}

bool TWinNetBaseClientServeur::TerminerChargement(const TypeVersion& AVersionLue,
                                                  TypeOptionsChargements AOptionsChargement,
                                                  IProgression* AProgression) {
  // Subscribing comes before the base class's own ending and the version corrections, so the
  // changes these make already reach the handlers.
  AbonnerNotificationsBase();
  const bool resultat = TNetBaseZYV::TerminerChargement(AVersionLue, AOptionsChargement, AProgression);
  FBaseChargee = true;
  // The corrections come before the event, so that listeners find the data in their final form,
  // and before the conversion state is removed, so that it still holds while they run.
  TraiterApresChargementVersion(AVersionLue, AOptionsChargement);
  DeclencherEvenement(evt_ChargementBaseChangeZYV);
  DesactiverEtatBase(ebEnConversion);
  if (FbVerificateurAReactiver) {
    // The flag is cleared once used; the next PreparerChargement sets it afresh.
    FbVerificateurAReactiver = false;
    if (TVerificateurBase* verificateur = Verifiable()) verificateur->SetVerificationActive(true);
  }
  // Stays false when there is no users service: the automatic tasks are then loaded as for a base
  // that is not in consultation.
  bool consultation = false;
  if (IPtr<IUtilisateursBasesServeur> utilisateurs = GetUtilisateursBasesServeur())
    consultation = utilisateurs->StatutConnexion(GetRangBase()) == AutoriseConsult;
  if (IPtr<ITachesAutoZYV> taches = GetExtensionTachesAutoZYV()) taches->ChargerParametresPourTachesAuto(consultation);
  // The steps refer to this load only and are made anew on the next request.
  FEtapesChargement.reset();
  return resultat;
}

void TWinNetBaseClientServeur::TraiterApresChargementVersion(const TypeVersion& AVersionLue,
                                                             TypeOptionsChargements AOptions) {
  IEtapesApresChargement* etapes = EtapesChargement();
  if (!etapes) return;
  // A load from a stream is silent, while one from a file is not.
  const bool silencieux = AOptions.Contient(ebChargementDepuisStream);
  // varies: the loading steps are the program's, the server's or a client's
  if (auto* serveur = dynamic_cast<TEtapesApresChargementServeur*>(etapes)) serveur->SetSilencieux(silencieux);
  // The after-load event carries no options, so the choice is kept in the object for
  // TraiterApresChargementBase, which runs during the corrections below.
  FChargementSilencieux = silencieux;
  TRangCourant rang(GetRangBase());
  // The wrapper slips the base's event into the sequence; CompteurIdentsCours and the other
  // questions go straight to the real steps.
  TEtapesAvecEvenementApresChargement avecEvenement(*etapes, *this);
  TCorrectionsApresChargement corrections(avecEvenement, ContexteDe(GetRangBase()));
  corrections.TraiterApresLectureBase(AVersionLue, silencieux);
}

void TWinNetBaseClientServeur::TraiterApresChargementBase() {
  // The engine side is told only about the main base itself, not about a copy of it.
  if (GetRangBase() != 0 || EstCopie()) return;
  GetMoteurNetBaseServeur()->ApresChargementBase(this, FChargementSilencieux);
}

// The local login is checked ahead of the base class's controls. Only the answer NonAutorise stops
// the load, with the service's own text or a general one when that text is empty; without a users
// service there is no login to check.
void TWinNetBaseClientServeur::ControlerApresLecture() {
  IPtr<IUtilisateursBasesServeur> utilisateurs = GetUtilisateursBasesServeur();
  if (utilisateurs) {
    std::string message;
    if (utilisateurs->LoginLocalBase(GetRangBase(), message) == NonAutorise)
      throw EExceptionControlePostLecture(message.empty() ? std::string(MsgLoginLocalImpossible) : message);
  }
  TNetBaseZYV::ControlerApresLecture();
}

// Always answers true: each cause gets a text, the default branch covering those not named. The
// title is filled for a later version alone and is empty for the others.
bool TWinNetBaseClientServeur::DeterminerMessageChargementImpossible(TypeCauseAbandonLecture ACause,
                                                                     const TypeVersion& AVersionLue,
                                                                     std::string& AMessage, std::string& ATitre) {
  AMessage.clear();
  ATitre.clear();
  switch (ACause) {
    case VersionUlterieure: {
      ATitre = TexteTraduit("WinFichierMAJZyv");
      std::string produit;
      if (IPtr<IInformationApplication> information = GetInformationApplication())
        produit =
            information->GetNomProduit() + " " + information->NumeroVersionEnChaine(AVersionLue, 1, std::string());
      else
        produit = VersionEnChaine(AVersionLue, false, 1);
      // With the application's information the text ends with the product name and the version
      // read; without it, with the version alone.
      AMessage = TexteTraduit("WinFichierVersionUlterieure") + " " + produit;
      break;
    }
    case VersionTropAncienne: AMessage = TexteTraduit("WinFichiMauvaiseVersion"); break;
    case CommandeSurConversion: TexteCauseAbandonLecture(ACause, AMessage); break;
    default: AMessage = TexteTraduit("WinFichiChargementImpossible"); break;
  }
  return true;
}

// The starting folder wins over the folder of the current name. For the name "bases/ecole.old" and
// no starting folder, the proposal is the folder "bases" and "ecole" with the server's suffix.
// Only the last extension is replaced: "a.b.c" keeps "a.b".
void TWinNetBaseClientServeur::ProposerNomEnregistrerSous(const std::string& ANomBase, const std::string& AInitialDir,
                                                          std::string& ADossier, std::string& ANomPropose) {
  const fs::path nom(ANomBase);
  ADossier = !AInitialDir.empty() ? AInitialDir : nom.parent_path().string();
  ANomPropose = nom.filename().replace_extension(SuffixeBaseServeur).string();
}

std::string TWinNetBaseClientServeur::CompleterExtensionChoisie(const std::string& ANomChoisi) {
  // A name that has some extension is kept, even a foreign one: "ecole.old" is unchanged while
  // "ecole" receives the suffix. The suffix is simply appended, so it must bring its own dot.
  if (ANomChoisi.empty() || fs::path(ANomChoisi).has_extension()) return ANomChoisi;
  return ANomChoisi + SuffixeBaseServeur;
}

bool TWinNetBaseClientServeur::ChoixFichierEnregistrerSous(const std::string&, std::string& ANomFichier,
                                                           bool& AAvecSuppressionFichiersResiduels) {
  // No operator on the server: the file dialog answers Cancel.
  ANomFichier.clear();
  AAvecSuppressionFichiersResiduels = false;
  return false;
}

// The recent list receives main bases only, and only those whose extension is the server's,
// compared without regard to ASCII case.
void TWinNetBaseClientServeur::FaireApresChargementReussi() {
  if (GetRangBase() != 0) return;
  if (!EgauxSansCasseAscii(fs::path(GetNomBase()).extension().string(), SuffixeBaseServeur)) return;
  OutilsNetBase::AjouterBaseRecente(GetNomBase());
}

void TWinNetBaseClientServeur::DesabonnerNotificationsBase() {
  // Both FermerBase and the destructor come here; the flag makes the second call do nothing.
  if (!FAbonnee) return;
  FAbonnee = false;
  TBaseXiZYV* baseXi = BaseXiZYV();
  if (!baseXi) return;
  TPublisherBaseXi& publisher = baseXi->Publisher();
  if (baseXi->FRelationCoursRessource)
    publisher.DesabonnerXiCS(baseXi->FRelationCoursRessource, cNotifGenerique, 0,
                             TypeCallbackNotification::De(this, &TWinNetBaseClientServeur::SurChangementRelation));
  for (TypeOperationAPIHebdo operation : {cNotifApresModifSubstitut, cNotifAnnulationCours, cNotifAvantSupprSubstitut})
    publisher.Desabonner(TPublisherStd::EvenementApiHebdo(operation, 0),
                         TypeCallbackNotification::De(this, &TWinNetBaseClientServeur::SurOperationHebdo));
}

void TWinNetBaseClientServeur::AbonnerNotificationsBase() {
  // The handlers serve the main base only; for another rank the flag stays false and there is
  // nothing to withdraw later.
  if (GetRangBase() != 0 || !BaseXiZYV()) return;
  TBaseXiZYV* baseXi = BaseXiZYV();
  // The base's handlers leave the publisher when it closes or goes: the publisher keeps plain method
  // references.
  FAbonnee = true;
  IPtr<IMoteurNetBaseServeur> moteur = GetMoteurNetBaseServeur();
  moteur->AbonnerCours(baseXi);
  TPublisherBaseXi& publisher = baseXi->Publisher();
  if (baseXi->FRelationCoursRessource)
    publisher.AbonnerXiCS(baseXi->FRelationCoursRessource, cNotifGenerique, 0,
                          TypeCallbackNotification::De(this, &TWinNetBaseClientServeur::SurChangementRelation));
  if (IPtr<ITachesAutoZYV> taches = GetExtensionTachesAutoZYV()) taches->EnregistrerAbonnements(baseXi);
  for (TypeOperationAPIHebdo operation : {cNotifApresModifSubstitut, cNotifAnnulationCours, cNotifAvantSupprSubstitut})
    publisher.Abonner(TPublisherStd::EvenementApiHebdo(operation, 0),
                      TypeCallbackNotification::De(this, &TWinNetBaseClientServeur::SurOperationHebdo));
}

// Marks the resource of a relation that appears, disappears or changes in a field that counts. The
// publisher's words give the operation and the relation's number; a number of 0 names no article
// and is ignored.
void TWinNetBaseClientServeur::SurChangementRelation(TPublisher*, std::span<const std::string> AMots, void* AArg) {
  TypeOperation operation = cNotifGenerique;
  uint32_t numero = 0;
  TPublisherStd::OpEtArticle(AMots, operation, numero);
  TBaseXiZYV* baseXi = BaseXiZYV();
  if (numero == 0 || !baseXi || !baseXi->FRelationCoursRessource) return;
  TXiRelationCoursRessource* relations = baseXi->FRelationCoursRessource;
  TypeRelationCoursRessource stockee;
  // The relation can be read in the three cases handled: after a creation it is already stored,
  // before a deletion or a modification it is still there.
  if (!relations->TryGet(numero, stockee)) return;
  switch (operation) {
    case cNotifApresCreation:
    case cNotifAvantSuppression:
      GetMoteurNetBaseServeur()->MarquerRessourceAMettreAJour(stockee.GenreRessource, stockee.NumeroRessource);
      break;
    case cNotifAvantModification: {
      if (!AArg) return;
      // Before a modification the table holds the old values and the argument the new ones, so
      // comparing the two tells which fields are about to change.
      const auto& nouvelle = *static_cast<const TypeRelationCoursRessource*>(AArg);
      if (ChangementQuiMarque(TXiRelationCoursRessource::ChampsDifferentsEntreRelations(stockee, nouvelle)))
        GetMoteurNetBaseServeur()->MarquerRessourceAMettreAJour(stockee.GenreRessource, stockee.NumeroRessource);
      break;
    }
    default: break;
  }
}

void TWinNetBaseClientServeur::SurOperationHebdo(TPublisher*, std::span<const std::string> AMots, void* AArg) {
  // After the operation's word: the course number; the argument carries the weeks.
  const uint32_t cours = TPublisherStd::Article(AMots);
  // Without a course or without weeks there is nothing to date.
  if (cours == 0 || !AArg) return;
  GetMoteurNetBaseServeur()->MarquerModifieeALaDateRessourcesDeCours(BaseXiZYV(), cours,
                                                                     *static_cast<const TypeDomaine*>(AArg));
}

// --- TWinNetBaseServeur ------------------------------------------------------------------------------------

TWinNetBaseServeur::TWinNetBaseServeur(uint32_t AIBase, TBaseXi* ABaseXi, TypeEtatsBase AEtatsBase,
                                       IPersonnalisationNetBase* APersonnalisationNetBase,
                                       TMulticastEventsManager* AGestionnaireEvenementsExterne,
                                       TNetControleBaseClass ANetControleBaseClass,
                                       TSessionDeTravailClass ASessionDeTravailClass)
    : TWinNetBaseClientServeur(
          AIBase, ABaseXi, AEtatsBase, APersonnalisationNetBase, AGestionnaireEvenementsExterne,
          ANetControleBaseClass ? ANetControleBaseClass : &TWinNetControleBaseAvecParametres::CreateControleBase,
          ASessionDeTravailClass ? ASessionDeTravailClass : &TWinSessionDeTravailServeur::Creer) {
  // The users' base of the rank is created here and freed by the destructor of the class above;
  // copies do neither, so each creation has one release.
  if (!EstCopie())
    if (IPtr<IUtilisateursBasesServeur> utilisateurs = GetUtilisateursBasesServeur())
      utilisateurs->CreerBaseUtilisateurs(AIBase);
  if (TVerificateurBase* verificateur = Verifiable()) verificateur->SetVerificationActive(false);
  // A copy sends nothing to the network on its own account.
  if (!EstCopie()) CreerNotifiantReseau(20, 10, 1);
}

// The main base, a base being created and a copy meant for saving elsewhere need to write, and
// take the file for themselves. Any other rank opens it for reading only, which leaves the file to
// other readers.
TModeOuvertureFichierDynArray TWinNetBaseServeur::StrategiesOuvertureParDefaut() {
  if (GetRangBase() == 0 || EstDansEtat(ebEnCreation) || EstDansEtat(ebCopiePourEnregistrerSous))
    return {GOF_LectureEcritureExclusive};
  return {GOF_LectureSeule};
}

bool TWinNetBaseServeur::PreparerChargement(TypeOptionsChargements AOptionsChargement) {
  // A load from a stream can replace the content of a base already open, whose engine data must go
  // before the tables they describe are refilled.
  if (AOptionsChargement.Contient(ebChargementDepuisStream)) LibererDonneesMoteur();
  return TWinNetBaseClientServeur::PreparerChargement(AOptionsChargement);
}

// The formatter class received is not used: the constructor of this class does not take one.
TNetBase* TWinNetBaseServeur::NouvelleInstance(uint32_t AIBase, TBaseXi* ABaseXi, TypeEtatsBase AEtatsBase,
                                               TBinaryFormatterClass,
                                               IPersonnalisationNetBase* APersonnalisationNetBase,
                                               TMulticastEventsManager* AGestionnaireEvenementsExterne,
                                               TNetControleBaseClass ANetControleBaseClass,
                                               TSessionDeTravailClass ASessionDeTravailClass) {
  auto* instance =
      Creer<TWinNetBaseServeur>(AIBase, ABaseXi, AEtatsBase, APersonnalisationNetBase, AGestionnaireEvenementsExterne,
                                ANetControleBaseClass, ASessionDeTravailClass);
  // The constructors of the bases below keep the in-memory base as a plain one: given again, it is the
  // product base the copy's tables are instantiated on.
  auto liberation = EnCasDEchec([&] { instance->Free(); });
  instance->SetBaseXi(ABaseXi);
  return instance;
}

// --- control file and work session ---------------------------------------------------------------------------

TWinNetControleBase::TWinNetControleBase(TNetBase* ANetBase, TBinaryFormatterClass AFormatterClass)
    : TNetControleBase(ANetBase, AFormatterClass, SuffixeBaseServeur) {
  // The parameters do not get a file of their own.
  SetFichierDedieParametres(false);
}

TNetControleBase* TWinNetControleBase::CreateControleBase(TNetBase* ANetBase, TBinaryFormatterClass AFormatterClass) {
  return Creer<TWinNetControleBase>(ANetBase, AFormatterClass);
}

TNetControleBase* TWinNetControleBaseAvecParametres::CreateControleBase(TNetBase* ANetBase,
                                                                        TBinaryFormatterClass AFormatterClass) {
  return Creer<TWinNetControleBaseAvecParametres>(ANetBase, AFormatterClass);
}

// The engine objects depend on the parameters, so the base is notified only after a successful
// reading; a reading that answers false raises and leaves them unbuilt.
void TWinNetControleBaseAvecParametres::LireParametres(IFormatter* AFormatter, IPtr<IErreur>& AErreur) {
  AErreur = nullptr;
  if (!LireParametresBaseSelonVersion(AFormatter, GetNetBase()))
    throw EExceptionLectureFichier(MsgErreurLectureParametres);
  if (auto* base = ConversionDynamique<TNetBaseZYV>(GetNetBase())) base->FaireApresLireParametres();
}

void TWinNetControleBaseAvecParametres::EcrireParametres(IFormatter* AFormatter, IPtr<IErreur>& AErreur) {
  AErreur = nullptr;
  EcrireParametresBase(AFormatter, GetNetBase());
}

// A change is signalled when the session has no control file, or has one that does not save
// modifications.
bool TWinSessionDeTravailServeur::PeutSignalerModification() {
  IControleBase* controle = ControleBase();
  return !controle || !controle->GetSauverModifications();
}

TNetSessionDeTravail* TWinSessionDeTravailServeur::Creer(TMulticastEventsManager* AGestionnaireEvenements,
                                                         IControleBase* AControleBase, IInterface* AConteneur) {
  // The nv:: prefix is needed because this static method has the same name as the creation
  // template and hides it inside the class.
  return nv::Creer<TWinSessionDeTravailServeur>(AGestionnaireEvenements, AControleBase, AConteneur);
}

// Builds a base of the given rank together with its in-memory base, which is handed to the caller
// through ABaseXi.
TWinNetBaseServeur* CreerNetBaseServeur(uint32_t ARang, TBaseXiZYV*& ABaseXi,
                                        IPersonnalisationNetBase* APersonnalisation,
                                        TMulticastEventsManager* AGestionnaireEvenements) {
  ABaseXi = Creer<TBaseXiZYV>(ARang);
  TWinNetBaseServeur* netBase = nullptr;
  auto liberation = EnCasDEchec([&] {
    // The network base goes first because it refers to the in-memory base; it is still nil when
    // its own constructor is what failed.
    Liberer(netBase);
    Liberer(ABaseXi);
  });
  netBase = Creer<TWinNetBaseServeur>(ARang, ABaseXi, TypeEtatsBase{}, APersonnalisation, AGestionnaireEvenements);
  // The in-memory base is given a second time for the same reason as in NouvelleInstance.
  netBase->SetBaseXi(ABaseXi);
  // The list of formats has to be in place before the first file is opened, since it decides which
  // class reads it.
  netBase->AffecterListeNetFormatterClass(Creer<TListeNetFormatterClassZYV>());
  return netBase;
}

}  // namespace nv
