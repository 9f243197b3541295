// The base of tables (`TBaseXi`): one database in memory. It holds, in a fixed order, the base's
// parameter blocks, its client-server tables (each created after the tables it references), the
// association of genre values to tables, and its query and display-query objects; it carries the
// publisher of its changes, the collection of its transactional singletons, and the links to the
// transactional network base that stores it and to the service proxies that reach it.
//
// Construction runs in two steps: the constructor makes the empty containers; AfterConstruction (run
// by Creer) calls the product's creation operations in the fixed order: parameter blocks, tables,
// genre associations, then the references of every table (once all tables and genres exist), then the
// query objects and the display-query objects. Always create a base with Creer<>.
//
// Ownership: the base owns its tables, parameter blocks, query objects, transactional singletons,
// genre association and publisher; it does not own the proxy list nor the transactional base (the
// network base owns both and detaches them before it goes). Destruction frees, in this order, the
// singletons, the query objects, the table lookup, the tables, the parameter blocks, the publisher and
// the genre association. Threads: a base is used by the thread that opened it.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/conversion_dynamique.h"
#include "core/interface.h"
#include "core/liste_objets.h"
#include "core/objet.h"
#include "kernel/objets_transactionnels.h"
#include "kernel/parametres_base.h"
#include "kernel/proxies_services.h"
#include "kernel/xi.h"
#include "kernel/xi_client_serveur.h"

namespace nv {

class TBaseXi;

inline constexpr const char* MsgAucuneBaseTransactionnelle = "Aucune base transactionnelle pour la base de rang %d";

// The empty bases of the query objects and display-query objects that the product bases create.
class TRequetesXi : public TObject {
  NV_CLASSE(TRequetesXi, TObject)
};
class TRequetesVisu : public TRequetesXi {
  NV_CLASSE(TRequetesVisu, TRequetesXi)
};

// The publisher of the changes of the tables of one base. Table events have the path "XICS", the
// table's class name (when a table is given), the operation's word (unless the operation is generic
// and the number 0), then the number in decimal (when not 0). A notification goes out only while the
// base is not in simulation and somebody subscribed for that table (or for no table).
class TPublisherBaseXi : public TPublisherParametresBase {
  NV_CLASSE(TPublisherBaseXi, TPublisherParametresBase)
 public:
  explicit TPublisherBaseXi(TBaseXi* ABaseXi) : FBaseXi(ABaseXi) {}

  static TypeCheminEvenement EvenementXiCS(const TXiClientServeur_* ATable, TypeOperation AOperation, uint32_t ANumero);
  // True when added; the table's subscription count then grows by one.
  bool AbonnerXiCS(const TXiClientServeur_* ATable, TypeOperation AOperation, uint32_t ANumero,
                   const TypeCallbackNotification& AMethode);
  // True when removed; the count shrinks by one and the table's entry goes at 0.
  bool DesabonnerXiCS(const TXiClientServeur_* ATable, TypeOperation AOperation, uint32_t ANumero,
                      const TypeCallbackNotification& AMethode);
  void NotifierXiCS(const TXiClientServeur_* ATable, TypeOperation AOperation, void* AArg, uint32_t ANumero);
  // The base is in simulation.
  bool NotificationsSuspendues() const override;

  TBaseXi* BaseXi() const { return FBaseXi; }
  // Subscriptions counted for a table (nil: those without a table).
  int32_t NombreAbonnements(const TXiClientServeur_* ATable) const;

 private:
  TBaseXi* FBaseXi;
  std::unordered_map<const TXiClientServeur_*, int32_t> FNbAbonnementsParTable;
};

// One transaction level of a base: a level of the base's levels (see TNiveauxTransactionBase in xi.h), which
// a table counts only once it takes part, and a level of its transactional singletons.
struct TypeTransactionBaseXi {
  TCollectionSingletonsTransactionnels* FObjetsTransactionnels = nullptr;
  TNiveauxTransactionBase* FNiveaux = nullptr;
  // The level's depth among the base's levels (0 once closed).
  int32_t FNiveau = 0;

  // Commits (rolls back) the level of each table that counted it, in list order, then the singletons'; the
  // record is emptied.
  void Commit();
  void Rollback();
  // Forgets the level without committing or rolling back (the tables keep what they counted of it).
  void Abandonner();
  bool Ouverte() const { return FNiveau != 0; }
};

class TBaseXi : public TObject {
  NV_CLASSE(TBaseXi, TObject)
 public:
  explicit TBaseXi(uint32_t ARangBase);
  ~TBaseXi() override;
  // Fills the base (see the top of this file).
  void AfterConstruction() override;

  // Appends the table (owned) and makes it the table of its class in the lookup (a later table of
  // the same class replaces an earlier one there; both stay in the list).
  void AjouterTable(TXiClientServeur_* ATable);
  // Appends the block (owned) and gives it the base's publisher.
  void AjouterParametresBase(TParametresBase* AParametresBase);
  // Appends the query object (owned).
  void AjouterRequete(TRequetesXi* ARequete);

  int32_t NombreTables() const { return FListeTable.Count(); }
  int32_t NombreParametresBase() const { return FListeParametresBase.Count(); }
  int32_t NombreRequetes() const { return FListeRequetes.Count(); }
  // Positions from 0 in the order added; EListError "Argument hors limites" outside.
  TXiClientServeur_* TableDIndice(int32_t AIndice) const;
  TParametresBase* ParametresBaseDIndice(int32_t AIndice) const;
  TRequetesXi* RequeteDIndice(int32_t AIndice) const;
  // The table registered for exactly that class, nil when none.
  TXiClientServeur_* TableDeClasse(const TClasse& AClasseXi) const;
  template <class T>
  T* TableDeClasse() const {
    return ConversionDynamique<T>(TableDeClasse(T::ClasseStatique()));
  }
  // The last table, in list order, whose class is or derives from AAncetre; nil when none.
  TXiClientServeur_* TableDeriveeDe(const TClasse& AAncetre) const;

  // The service of an interface, looked up by the interface's identifier in the proxy list. True and
  // AService set when a proxy is registered and its service answers the interface; otherwise false
  // and AService left as it was.
  bool GetServiceParTypeInfo(const TGUID& AInterface, IPtr<IInterface>& AService);
  template <class I>
  IPtr<I> GetService() {
    IPtr<IInterface> service;
    if (!GetServiceParTypeInfo(I::IID, service)) return nullptr;
    return Supports<I>(service);
  }

  // Empties every table (list order), then resets every transactional singleton; the tables, blocks
  // and query objects stay.
  void Vider();
  // The transactional base is running a simulation; false without one.
  bool EnSimulation() const;
  // A new transaction of the transactional base; raises without one.
  IPtr<ITransactionBase> CreerTransaction(bool APourSimulation);

  uint32_t RangBase() const { return FRangBase; }
  IBaseTrans* BaseTrans() const { return FBaseTrans; }
  TListeProxiesServicesInvocables* ListeProxies() const { return FListeProxies; }
  TCollectionSingletonsTransactionnels& ObjetsTransactionnels() { return *FObjetsTransactionnels; }
  TAssocParGenreValeurEtTable& InfoParGenre() { return *FInfoParGenre; }
  TPublisherBaseXi& Publisher() { return *FPublisher; }

  // Stores the proxy list (not owned).
  virtual void SetListeProxies(TListeProxiesServicesInvocables* AListe) { FListeProxies = AListe; }

 protected:
  // The product base creates and adds its parameter blocks (nothing here).
  virtual void InstancierParametresBase() {}
  // The product base creates every table, each after the tables it references.
  virtual void InstancierTables() = 0;
  // The product base declares which table each value of each genre enumeration designates.
  virtual void InstancierInfoParGenre() {}
  virtual void InstancierRequetes() {}
  virtual void InstancierRequetesVisu() {}

 private:
  friend class TSetupBaseXi;
  // Gives every table the genre association, then declares every table's references in list order.
  void InitialiserReferencements();

  TListeProxiesServicesInvocables* FListeProxies = nullptr;  // not owned
  UniqueObjet<TCollectionSingletonsTransactionnels> FObjetsTransactionnels;
  uint32_t FRangBase;
  IBaseTrans* FBaseTrans = nullptr;  // not owned: the network base detaches itself before it goes
  // The transaction levels opened on every table (declared before the tables, which leave it as they go).
  TNiveauxTransactionBase FNiveauxTransaction;
  TObjectList FListeParametresBase{true};
  TObjectList FListeTable{true};
  TObjectList FListeRequetes{true};
  std::unordered_map<const TClasse*, TXiClientServeur_*> FAssociationClasseTable;
  std::unique_ptr<TAssocParGenreValeurEtTable> FInfoParGenre;
  UniqueObjet<TPublisherBaseXi> FPublisher;
};

// The operations by which the network base sets up its base of tables.
class TSetupBaseXi : public TClasseNonInstanciable {
 public:
  static void SetBaseTrans(TBaseXi* ABaseXi, IBaseTrans* ABaseTrans);
  // SetListeProxies when the list differs from the base's.
  static void SetListeProxies(TBaseXi* ABaseXi, TListeProxiesServicesInvocables* AListe);
  // One level of the base's levels (each table counts it once it takes part), and of the base's singleton
  // collection.
  static TypeTransactionBaseXi InitTransaction(TBaseXi* ABaseXi);
};

}  // namespace nv
