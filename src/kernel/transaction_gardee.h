// A level of a base's transaction held for a scope: opened on a transactional base (nothing otherwise),
// committed by `Valider`, rolled back by `Annuler`, and rolled back when the scope is left with the level
// still open (an exception, an early return). A rollback that fails on the way out is dropped: the first
// failure is the cause.
//
// Ownership: the guard holds the level; the base is borrowed and outlives it. Threads: the base's.
#pragma once

#include <utility>

#include "kernel/base_xi.h"
#include "kernel/objets_transactionnels.h"

namespace nv {

class TTransactionGardee {
 public:
  TTransactionGardee(TBaseXi& ABase, bool ASimulation)
      : FTransaction(ABase.BaseTrans() ? ABase.CreerTransaction(ASimulation) : nullptr) {}
  ~TTransactionGardee() {
    if (!FTransaction) return;
    try {
      FTransaction->Rollback();
    } catch (...) {
      // Nothing better to do with a rollback failing on the way out.
    }
  }
  TTransactionGardee(const TTransactionGardee&) = delete;
  TTransactionGardee& operator=(const TTransactionGardee&) = delete;

  // Whether a level is open (the base is transactional and neither end was called yet).
  bool Active() const { return FTransaction != nullptr; }
  void Valider() {
    if (FTransaction) std::exchange(FTransaction, nullptr)->Commit();
  }
  void Annuler() {
    if (FTransaction) std::exchange(FTransaction, nullptr)->Rollback();
  }

 private:
  IPtr<ITransactionBase> FTransaction;
};

}  // namespace nv
