// The client-server layer of the application chain (see application_client_serveur.h).
#include "app/application_client_serveur.h"

#include <cmath>
#include <utility>

#include "app/journaux.h"
#include "core/conversion_dynamique.h"
#include "core/extensions.h"
#include "core/horloge.h"
#include "core/journaux_evenements.h"
#include "core/pays_distribution.h"
#include "kernel/liste_net_bases.h"

namespace nv {

namespace {

// Installs the shared services of a client-server program in the global list of bases and in the
// extension registry, and takes them out again in Finalize. Between the two, the application
// object holds the subscribers and two records of changes. A change enters through the static
// NotifierChangement, which finds the application object and has it mark both records; each
// consumer then reads its own record and resets it without touching the other's.
TListeNetBases* Liste() { return ListeNetBasesGlobale(); }

// The updater until the product's tables register their variables: it manages none.
class TMajGlobalesTablesXiApplication : public TMajGlobalesTablesXi {
  NV_CLASSE(TMajGlobalesTablesXiApplication, TMajGlobalesTablesXi)
 protected:
  void AjouterGlobalesAGerer() override {}
};

std::function<void()>& LiberateurBasesUtilisateurs() {
  // A static inside the function exists from the first call, so the releaser can be installed even
  // while other globals are being initialised.
  static std::function<void()> liberateur;
  return liberateur;
}

}  // namespace

void TLiberationBasesUtilisateurs::SetLiberateur(std::function<void()> ALiberateur) {
  LiberateurBasesUtilisateurs() = std::move(ALiberateur);
}

void TLiberationBasesUtilisateurs::Liberer() {
  // Calling an empty std::function throws, hence the test. The releaser stays installed after the
  // call.
  if (LiberateurBasesUtilisateurs()) LiberateurBasesUtilisateurs()();
}

TApplicationClientServeur::~TApplicationClientServeur() {
  // Emptied by hand because members are destroyed after the destructor's body, which would be
  // after the user bases are released.
  FListInterfaceNotification.clear();
  FChangements[0].reset();
  FChangements[1].reset();
  TLiberationBasesUtilisateurs::Liberer();
}

IPtr<TMajGlobalesTablesXi> TApplicationClientServeur::CreerMajGlobalesTablesXi() {
  return IPtr<TMajGlobalesTablesXi>(Creer<TMajGlobalesTablesXiApplication>());
}

std::string TApplicationClientServeur::LangueMajFtp() { return CodePaysDistribution(); }

void TApplicationClientServeur::Initialize() {
  TApplicationCommuneNorvane::Initialize();
  VerifierCompatibilite();
  Liste()->SetMajGlobalesTablesXi(CreerMajGlobalesTablesXi().get());
  EnregistrerJournaux();
  // The operator's rights object, made by the users subsystem (none when it is not installed).
  TSingletonDictionnaireExtensions::SupprimerExtension(IDroitDeZYV::IID);
  // The removal above runs even when nothing is made here, so a rights object from an earlier
  // Initialize does not stay registered.
  if (IPtr<IDroitDeZYV> droits = CreerDroitDeZYV())
    TSingletonDictionnaireExtensions::AjouterExtension(IDroitDeZYV::IID, droits.get());
}

void TApplicationClientServeur::LancerApplication() {
  TApplicationCommuneNorvane::LancerApplication();
  IPtr<IJournauxEvenements> journaux = GetJournauxEvenements();
  // Without a journal collection the launch still succeeds, with no journals or categories.
  if (!journaux) return;
  journaux->CreerJournauxParDefaut();
  for (const TCategorieJournal& categorie : CategoriesJournalClientServeur)
    journaux->DeclarerCategorie(categorie.Ident, categorie.Nom, categorie.Description, false, 1, 1);
}

void TApplicationClientServeur::Finalize() {
  // What this layer installed is withdrawn before the lower layer is finalised, the reverse of
  // Initialize.
  Liste()->SetMajGlobalesTablesXi(nullptr);
  TSingletonDictionnaireExtensions::SupprimerExtension(IDroitDeZYV::IID);
  RetirerJournaux();
  TApplicationCommuneNorvane::Finalize();
}

void TApplicationClientServeur::AjouterAbonne(IInterface* AAbonne) {
  if (!AAbonne) return;
  FListeCreee = true;
  // Subscribers are compared by pointer: two different interface pointers of one object count as
  // two subscribers.
  for (const IPtr<IInterface>& abonne : FListInterfaceNotification)
    if (abonne.get() == AAbonne) return;
  FListInterfaceNotification.emplace_back(AAbonne);
}

void TApplicationClientServeur::SupprimerAbonne(IInterface* AAbonne) {
  if (!FListeCreee) return;
  for (auto it = FListInterfaceNotification.begin(); it != FListInterfaceNotification.end(); ++it)
    if (it->get() == AAbonne) {
      // The reference is moved out first, so a subscriber whose last reference this is gets
      // destroyed after the erase, when the list is consistent again.
      IPtr<IInterface> retire = std::move(*it);
      FListInterfaceNotification.erase(it);
      return;
    }
}

std::vector<IPtr<IInterface>> TApplicationClientServeur::GetListeAbonnes(const TGUID& IID) {
  std::vector<IPtr<IInterface>> liste;
  // The copy keeps each subscriber alive and the iteration valid should QueryInterface add or
  // remove subscribers.
  const std::vector<IPtr<IInterface>> abonnes = FListInterfaceNotification;
  for (const IPtr<IInterface>& abonne : abonnes) {
    IInterface* interface = nullptr;
    if (abonne && abonne->QueryInterface(IID, &interface) == 0 && interface) {
      liste.emplace_back(interface);
      // QueryInterface gave one reference and the list entry took its own; this returns the first,
      // leaving exactly one per entry.
      interface->_Release();
    }
  }
  return liste;
}

int32_t TApplicationClientServeur::RangNetBaseLibre(int32_t ASaufRang) {
  // With ranks 0 and 1 loaded and ASaufRang 2, the answer is 3. An ASaufRang of -1 excludes no
  // rank.
  for (int32_t rang = 0; rang < NbRangsBasesLibres; ++rang)
    if (rang != ASaufRang && !Liste()->NetBaseChargee(static_cast<uint32_t>(rang))) return rang;
  return -1;
}

int32_t TApplicationClientServeur::RangBasePrincipale() { return Liste()->NetBaseChargee(0) ? 0 : -1; }

void TApplicationClientServeur::NotifierChangement(EnumTypeChangement AChangement) {
  if (RangBaseCourante() != 0) return;
  // A process whose application keeps no records (the headless server, whose changes no consumer of
  // this process reads) has nothing to record: the change it made stands.
  if (auto* application = ConversionDynamique<TApplicationClientServeur>(TInstanceApplicationNorvane::Instance()))
    application->EnregistrerChangement(AChangement);
}

void TApplicationClientServeur::EnregistrerChangement(EnumTypeChangement AChangement) {
  for (int i = 0; i < 2; ++i) {
    if (!FChangements[i]) {
      FChangements[i].emplace();
      // A new record has size 0; CleanChangements gives it one false entry per kind of change.
      // That happens when rank 0 is current and loaded; otherwise the record stays empty and the
      // size test below drops the change.
      CleanChangements(i == 1);
    }
    if (static_cast<size_t>(AChangement) < FChangements[i]->size()) (*FChangements[i])[AChangement] = true;
  }
}

void TApplicationClientServeur::CleanChangements(bool APourSocle) {
  std::optional<std::vector<bool>>& record = FChangements[APourSocle ? 1 : 0];
  // The signed cast allows the comparison with -1, the answer when rank 0 holds no loaded base:
  // current rank 0 then differs and the record is left as it was. A reset never creates a record.
  if (!record || static_cast<int32_t>(RangBaseCourante()) != RangBasePrincipale()) return;
  record->assign(NbTypesChangement, false);
}

bool TApplicationClientServeur::ChangementEffectueDuType(EnumTypeChangement AChangement, bool APourSocle) const {
  const std::optional<std::vector<bool>>& record = FChangements[APourSocle ? 1 : 0];
  // An absent record, an empty one and an unknown kind all read as no change.
  if (!record || static_cast<size_t>(AChangement) >= record->size()) return false;
  return (*record)[AChangement];
}

TDateTime TApplicationClientServeur::DateTimeExecution(TDateTime AHeure, const THorloge& AHorloge) {
  // An infinite time stands for "now"; a finite one is returned without reading the clock.
  return std::isinf(AHeure) ? AHorloge() : AHeure;
}

void TApplicationClientServeur::NotifierInactivite() {
  if (TMulticastEventsManager* gestionnaire = GestionnaireEvenements())
    gestionnaire->Event<TNotifInactivite>()->Invoke();
}

TApplicationClientServeur& ApplicationClientServeurCourante() {
  auto* application = ConversionDynamique<TApplicationClientServeur>(&ApplicationCourante());
  // The conversion gives nil for another class; throwing here lets callers use the reference
  // without a test.
  if (!application) throw EInvalidCast(MsgTranstypageIncorrect);
  return *application;
}

void TControleurActiviteUtilisateurClientServeur::SurInactivite() {
  ApplicationClientServeurCourante().NotifierInactivite();
}

}  // namespace nv
