// The base of tables, its publisher, its transaction level and its setup by the network base.
#include "kernel/base_xi.h"

#include <utility>
#include <vector>

#include "core/traceur.h"

namespace nv {

// ---------------------------------------------------------------------------------------------------
// TPublisherBaseXi

TypeCheminEvenement TPublisherBaseXi::EvenementXiCS(const TXiClientServeur_* ATable, TypeOperation AOperation,
                                                    uint32_t ANumero) {
  // Subscribing, unsubscribing and notifying all build their event here, so the three must pass
  // the same table, operation and number to meet. A null table yields an event without a class
  // name, distinct from an empty one.
  const std::string classe = ATable ? ATable->ClassName() : std::string();
  return EvenementOperation(MotGenreEvenement(evXiCS), ATable ? &classe : nullptr, AOperation, ANumero);
}

bool TPublisherBaseXi::AbonnerXiCS(const TXiClientServeur_* ATable, TypeOperation AOperation, uint32_t ANumero,
                                   const TypeCallbackNotification& AMethode) {
  if (!Abonner(EvenementXiCS(ATable, AOperation, ANumero), AMethode)) return false;
  // Counted only once Abonner has accepted, so that a refused subscription does not leave
  // NotifierXiCS believing the table has a listener.
  ++FNbAbonnementsParTable[ATable];
  return true;
}

bool TPublisherBaseXi::DesabonnerXiCS(const TXiClientServeur_* ATable, TypeOperation AOperation, uint32_t ANumero,
                                      const TypeCallbackNotification& AMethode) {
  if (!Desabonner(EvenementXiCS(ATable, AOperation, ANumero), AMethode)) return false;
  auto it = FNbAbonnementsParTable.find(ATable);
  // The entry goes when its count reaches zero, because NotifierXiCS tests its presence and not
  // its value: with two subscriptions, the first removal leaves 1 and the second erases the entry.
  if (it != FNbAbonnementsParTable.end() && --it->second <= 0) FNbAbonnementsParTable.erase(it);
  return true;
}

void TPublisherBaseXi::NotifierXiCS(const TXiClientServeur_* ATable, TypeOperation AOperation, void* AArg,
                                    uint32_t ANumero) {
  // The lookup by table comes before the event is built, so a change on a table nobody listens to
  // costs no string building.
  if (NotificationsSuspendues() || !FNbAbonnementsParTable.contains(ATable)) return;
  Notifier(EvenementXiCS(ATable, AOperation, ANumero), AArg);
}

bool TPublisherBaseXi::NotificationsSuspendues() const { return FBaseXi && FBaseXi->EnSimulation(); }

int32_t TPublisherBaseXi::NombreAbonnements(const TXiClientServeur_* ATable) const {
  auto it = FNbAbonnementsParTable.find(ATable);
  return it == FNbAbonnementsParTable.end() ? 0 : it->second;
}

// ---------------------------------------------------------------------------------------------------
// TypeTransactionBaseXi

namespace {

// Closes the level on the tables that counted it, then on the singletons, with AFermer(level).
template <class F>
void FermerNiveau(TypeTransactionBaseXi& ATransaction, F AFermer) {
  // The transaction is emptied before anything is closed: a second Commit or Rollback, or one
  // called after an exception from AFermer, finds null pointers and level 0 and does nothing.
  TNiveauxTransactionBase* niveaux = std::exchange(ATransaction.FNiveaux, nullptr);
  const int32_t niveau = std::exchange(ATransaction.FNiveau, 0);
  TCollectionSingletonsTransactionnels* singletons = std::exchange(ATransaction.FObjetsTransactionnels, nullptr);
  if (niveaux && niveau != 0) {
    std::vector<TXi*> tables;
    niveaux->Fermer(niveau, tables);
    for (TXi* table : tables) AFermer(*table);
  }
  if (singletons) AFermer(*singletons);
}

}  // namespace

void TypeTransactionBaseXi::Commit() {
  // The parameter is generic because FermerNiveau calls it with a TXi for the tables and with the
  // collection for the singletons.
  FermerNiveau(*this, [](auto& ANiveau) { ANiveau.Commit(); });
}

void TypeTransactionBaseXi::Rollback() {
  FermerNiveau(*this, [](auto& ANiveau) { ANiveau.Rollback(); });
}

void TypeTransactionBaseXi::Abandonner() {
  // The singletons are let go without Commit or Rollback, so the level InitTransaction opened on
  // them is not closed here.
  FObjetsTransactionnels = nullptr;
  if (TNiveauxTransactionBase* niveaux = std::exchange(FNiveaux, nullptr)) {
    // Off the base's levels: the tables that counted it keep it as a level of their own.
    std::vector<TXi*> tables;
    niveaux->Fermer(FNiveau, tables);
  }
  FNiveau = 0;
}

// ---------------------------------------------------------------------------------------------------
// TBaseXi

TBaseXi::TBaseXi(uint32_t ARangBase)
    : FObjetsTransactionnels(Creer<TCollectionSingletonsTransactionnels>()),
      FRangBase(ARangBase),
      FInfoParGenre(std::make_unique<TAssocParGenreValeurEtTable>()),
      FPublisher(Creer<TPublisherBaseXi>(this)) {}

// Tables hold a raw pointer to FInfoParGenre and parameters one to FPublisher, so both are
// released after the lists. The class map, which holds bare table pointers, is emptied before the
// tables go.
TBaseXi::~TBaseXi() {
  FObjetsTransactionnels.reset();
  FListeRequetes.Clear();
  FAssociationClasseTable.clear();
  FListeTable.Clear();
  FListeParametresBase.Clear();
  FPublisher.reset();
  FInfoParGenre.reset();
}

// The order matters: InitialiserReferencements walks the tables present in FListeTable at that
// moment, so a table added later gets neither its FInfoParGenre nor its referencing from it.
void TBaseXi::AfterConstruction() {
  TObject::AfterConstruction();
  InstancierParametresBase();
  InstancierTables();
  InstancierInfoParGenre();
  InitialiserReferencements();
  InstancierRequetes();
  InstancierRequetesVisu();
}

void TBaseXi::InitialiserReferencements() {
  // Two passes, so that every table has the shared info before the first InitialiserReferencement
  // runs.
  for (TObject* o : FListeTable.Elements()) static_cast<TXiClientServeur_*>(o)->SetInfoParGenre(FInfoParGenre.get());
  for (TObject* o : FListeTable.Elements()) static_cast<TXiClientServeur_*>(o)->InitialiserReferencement();
}

void TBaseXi::AjouterTable(TXiClientServeur_* ATable) {
  if (!ATable) return;
  // Count() is read before Add, so the index registered is the position the table is about to
  // take: 0 for the first table, 2 for the third. Adding first would shift every index by one.
  FNiveauxTransaction.Inscrire(*ATable, FListeTable.Count());
  FListeTable.Add(ATable);
  // A second table of the same class takes over the entry, while both stay in FListeTable.
  FAssociationClasseTable[&ATable->ClassTypeXiCS()] = ATable;
}

void TBaseXi::AjouterParametresBase(TParametresBase* AParametresBase) {
  if (!AParametresBase) return;
  FListeParametresBase.Add(AParametresBase);
  AParametresBase->SetPublisher(FPublisher.get());
}

void TBaseXi::AjouterRequete(TRequetesXi* ARequete) {
  if (ARequete) FListeRequetes.Add(ARequete);
}

TXiClientServeur_* TBaseXi::TableDIndice(int32_t AIndice) const {
  return static_cast<TXiClientServeur_*>(FListeTable.Items(AIndice));
}

TParametresBase* TBaseXi::ParametresBaseDIndice(int32_t AIndice) const {
  return static_cast<TParametresBase*>(FListeParametresBase.Items(AIndice));
}

TRequetesXi* TBaseXi::RequeteDIndice(int32_t AIndice) const {
  return static_cast<TRequetesXi*>(FListeRequetes.Items(AIndice));
}

// Finds the exact class only, by the address of its descriptor; TableDeriveeDe also accepts
// descendants.
TXiClientServeur_* TBaseXi::TableDeClasse(const TClasse& AClasseXi) const {
  auto it = FAssociationClasseTable.find(&AClasseXi);
  return it == FAssociationClasseTable.end() ? nullptr : it->second;
}

TXiClientServeur_* TBaseXi::TableDeriveeDe(const TClasse& AAncetre) const {
  const std::vector<TObject*>& tables = FListeTable.Elements();
  // Walked from the end, so that among several tables descending from the ancestor the last one
  // added wins.
  for (auto it = tables.rbegin(); it != tables.rend(); ++it)
    if ((*it)->InheritsFrom(AAncetre)) return static_cast<TXiClientServeur_*>(*it);
  return nullptr;
}

// AService is assigned only on success; after a false answer the caller still has what it passed
// in.
bool TBaseXi::GetServiceParTypeInfo(const TGUID& AInterface, IPtr<IInterface>& AService) {
  if (!FListeProxies || !FListeProxies->ProxyRecense(AInterface)) return false;
  IPtr<IInterface> impl;
  FListeProxies->ServiceDuProxy(AInterface, impl);
  IPtr<IInterface> service = QueryInterfaceParGuid(impl.get(), AInterface);
  if (!service) return false;
  AService = std::move(service);
  return true;
}

void TBaseXi::Vider() {
  for (TObject* o : FListeTable.Elements()) static_cast<TXiClientServeur_*>(o)->Vider();
  FObjetsTransactionnels->Initialiser();
}

// False while no transactional base is attached. Through NotificationsSuspendues, a simulation
// silences what goes through NotifierXiCS.
bool TBaseXi::EnSimulation() const { return FBaseTrans && FBaseTrans->EnSimulation(); }

IPtr<ITransactionBase> TBaseXi::CreerTransaction(bool APourSimulation) {
  if (!FBaseTrans) {
    const TArgumentTrace rang[] = {TArgumentTrace(FRangBase)};
    throw Exception(FormaterTrace(MsgAucuneBaseTransactionnelle, rang));
  }
  return FBaseTrans->CreerTransaction(APourSimulation);
}

// ---------------------------------------------------------------------------------------------------
// TSetupBaseXi

void TSetupBaseXi::SetBaseTrans(TBaseXi* ABaseXi, IBaseTrans* ABaseTrans) {
  // Passing null detaches the base: EnSimulation then answers false and CreerTransaction raises.
  if (ABaseXi) ABaseXi->FBaseTrans = ABaseTrans;
}

void TSetupBaseXi::SetListeProxies(TBaseXi* ABaseXi, TListeProxiesServicesInvocables* AListe) {
  if (ABaseXi && ABaseXi->FListeProxies != AListe) ABaseXi->SetListeProxies(AListe);
}

// A null base gives back a transaction on which no level was opened. Otherwise the result holds
// raw pointers into the base, which must outlive it or be closed first.
TypeTransactionBaseXi TSetupBaseXi::InitTransaction(TBaseXi* ABaseXi) {
  TypeTransactionBaseXi transaction;
  if (!ABaseXi) return transaction;
  transaction.FNiveaux = &ABaseXi->FNiveauxTransaction;
  // The number is kept because closing hands it back to Fermer, which uses it to collect the
  // tables concerned.
  transaction.FNiveau = ABaseXi->FNiveauxTransaction.Ouvrir();
  // The singletons get their level too, so that the Commit or Rollback that closes this level never
  // closes a level of an enclosing transaction instead.
  ABaseXi->FObjetsTransactionnels->InitTransaction();
  transaction.FObjetsTransactionnels = ABaseXi->FObjetsTransactionnels.get();
  return transaction;
}

}  // namespace nv
