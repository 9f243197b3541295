// Transactional objects, the per-base collection of transactional singletons, the extra information
// that a base transaction carries, and the two interfaces of base transactions.
//
// `TObjetTransactionnel` follows nested transaction levels lazily: `InitTransaction` only counts a
// requested level; a subclass calls `SauvegarderAvantModification` before each change of its state,
// and the first change inside a level takes a backup copy (`CreerBackup`) that records the requested
// levels below it and chains to the older backups. `Commit` merges the innermost level into its parent
// (dropping a backup the parent does not need); `Rollback` restores the state from the backup
// (`RestaurerDepuisBackup`). Invariant: NiveauTransaction = the requested levels of the object and of
// each backup, plus one per backup. An object freed while in a transaction is rolled back first
// (BeforeDestruction, so that the subclass restores its own fields).
//
// Ownership: an object owns its chain of backups; the singleton collection owns its objects; a base
// transaction owns the extra information objects added to it. No lock: one thread drives a base.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "core/interface.h"
#include "core/objet.h"

namespace nv {

class TObjetTransactionnel : public TObject {
  NV_CLASSE(TObjetTransactionnel, TObject)
 public:
  TObjetTransactionnel() = default;
  // Frees the backups left (an object freed with Free() was rolled back before).
  ~TObjetTransactionnel() override;
  void BeforeDestruction() override;

  // Back to the initial state (nothing here).
  virtual void Initialiser() {}
  virtual void InitTransaction();
  virtual void Commit();
  virtual void Rollback();

  bool EnTransaction() const { return FNbDemandesTransactions > 0 || FBackup; }
  int32_t NiveauTransaction() const;
  int32_t NbDemandesTransactions() const { return FNbDemandesTransactions; }
  const TObjetTransactionnel* Backup() const { return FBackup; }

 protected:
  // Called by the subclass before each change of its state: inside a level that has no backup yet,
  // takes one.
  void SauvegarderAvantModification();

  // A new object of the same class holding a copy of this object's state (its fields only: the
  // transaction counters are set by the caller). The base class has no state to copy and raises.
  virtual TObjetTransactionnel* CreerBackup() const;
  // Rollback of a level that took no backup (nothing here).
  virtual void RollbackSansBackup() {}
  // Releases a backup copy that is no longer needed (detached from the chain).
  virtual void LibererBackup(TObjetTransactionnel* ABackup) { ABackup->Free(); }
  // Copies the state held by a backup of the same class back onto this object. Each class copies its
  // own fields and calls its parent's; the base class has none.
  virtual void RestaurerDepuisBackup(const TObjetTransactionnel& /*ABackup*/) {}

 private:
  int32_t FNbDemandesTransactions = 0;
  TObjetTransactionnel* FBackup = nullptr;
};

// The transactional singletons of a base: at most one object per class, owned, in the order added.
class TCollectionSingletonsTransactionnels : public TObject {
  NV_CLASSE(TCollectionSingletonsTransactionnels, TObject)
 public:
  TCollectionSingletonsTransactionnels() = default;
  ~TCollectionSingletonsTransactionnels() override;

  // Adds an object under its class; a class already present raises EListError ("Doublons non
  // autorisés") and the object is freed.
  TObjetTransactionnel* Ajouter(UniqueObjet<TObjetTransactionnel> AObjet);
  // The object of that exact class, null when none.
  TObjetTransactionnel* Trouver(const TClasse& AClasse) const;
  // The object of class T, created on first use.
  template <class T>
  T* Singleton() {
    if (TObjetTransactionnel* o = Trouver(T::ClasseStatique())) return static_cast<T*>(o);
    return static_cast<T*>(Ajouter(UniqueObjet<TObjetTransactionnel>(Creer<T>())));
  }
  int32_t Count() const { return static_cast<int32_t>(FObjets.size()); }

  // Each applies the operation to every object, in the order they were added.
  void Initialiser();
  void InitTransaction();
  void Commit();
  void Rollback();

 private:
  std::vector<std::pair<const TClasse*, TObjetTransactionnel*>> FObjets;
};

struct ITransactionBase;
struct IBaseTrans;
class TCommandeModification;

// A participant of a base transaction level, kept by the transaction under its name; told when the
// level is rolled back or committed.
class TInfosTransactionSupplementaire : public TObject {
  NV_CLASSE(TInfosTransactionSupplementaire, TObject)
 public:
  explicit TInfosTransactionSupplementaire(std::string ANom) : FNom(std::move(ANom)) {}

  const std::string& Nom() const { return FNom; }
  // The level is rolled back: ATransaction is the transaction that ends, ABase its base (either may
  // be nil when the caller has none).
  virtual void Rollback(ITransactionBase* ATransaction, IBaseTrans* ABase) = 0;
  // The level is committed (nothing here).
  virtual void Commit() {}

 protected:
  std::string FNom;
};

// A transaction of a base. Committing or rolling back a transaction that is not the innermost one is
// an error of the caller, which the implementation reports.
struct ITransactionBase : virtual IInterface {
  static constexpr TGUID IID = Guid("{74971933-46B2-426F-8A67-2ADF27A9B759}");
  virtual void Rollback() = 0;
  virtual void Commit() = 0;
  // A new transaction nested in the current one.
  virtual IPtr<ITransactionBase> CreerSousTransaction() = 0;
  // The transaction takes the objects over.
  virtual void AddInfos(std::vector<UniqueObjet<TInfosTransactionSupplementaire>> AInfos) = 0;
  // The first information whose name equals ANom exactly; nil when none.
  virtual TInfosTransactionSupplementaire* GetInfos(const std::string& ANom) = 0;
  // Appends modification commands made in this transaction; the transaction takes them over.
  virtual void AddCommandes(const std::vector<TCommandeModification*>& ACommandes) = 0;
  virtual IPtr<ITransactionBase> GetTransactionMere() = 0;
  virtual bool GetPourSimulation() = 0;
};

// A base that opens transactions.
struct IBaseTrans : virtual IInterface {
  static constexpr TGUID IID = Guid("{12C7EE41-6AF1-4B83-9EF8-69E560D0F7FF}");
  virtual IPtr<ITransactionBase> CreerTransaction(bool APourSimulation) = 0;
  virtual bool EnSimulation() = 0;
};

}  // namespace nv
