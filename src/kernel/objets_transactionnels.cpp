// Transactional objects and the collection of transactional singletons.
#include "kernel/objets_transactionnels.h"

namespace nv {

TObjetTransactionnel::~TObjetTransactionnel() {
  // Reached with backups only when the object was deleted without Free(): the state is going away
  // anyway, so the copies are dropped without being restored.
  while (TObjetTransactionnel* backup = FBackup) {
    FBackup = std::exchange(backup->FBackup, nullptr);
    backup->FNbDemandesTransactions = 0;
    backup->Free();
  }
}

void TObjetTransactionnel::BeforeDestruction() {
  while (EnTransaction()) Rollback();
  TObject::BeforeDestruction();
}

void TObjetTransactionnel::InitTransaction() { ++FNbDemandesTransactions; }

void TObjetTransactionnel::Commit() {
  if (FNbDemandesTransactions > 0) {
    --FNbDemandesTransactions;
    return;
  }
  if (!FBackup) return;
  if (FBackup->FNbDemandesTransactions > 0) {
    // The backup now stands for the enclosing level, which had made no change of its own.
    --FBackup->FNbDemandesTransactions;
    return;
  }
  TObjetTransactionnel* backup = FBackup;
  FBackup = std::exchange(backup->FBackup, nullptr);
  LibererBackup(backup);
}

void TObjetTransactionnel::Rollback() {
  if (FNbDemandesTransactions > 0) {
    --FNbDemandesTransactions;
    return;
  }
  if (!FBackup) {
    RollbackSansBackup();
    return;
  }
  TObjetTransactionnel* backup = FBackup;
  RestaurerDepuisBackup(*backup);
  FNbDemandesTransactions = std::exchange(backup->FNbDemandesTransactions, 0);
  FBackup = std::exchange(backup->FBackup, nullptr);
  LibererBackup(backup);
}

int32_t TObjetTransactionnel::NiveauTransaction() const {
  int32_t niveau = FNbDemandesTransactions;
  for (const TObjetTransactionnel* b = FBackup; b; b = b->FBackup) niveau += b->FNbDemandesTransactions + 1;
  return niveau;
}

void TObjetTransactionnel::SauvegarderAvantModification() {
  if (FNbDemandesTransactions == 0) return;  // no level open, or this level has its backup already
  TObjetTransactionnel* backup = CreerBackup();
  backup->FNbDemandesTransactions = FNbDemandesTransactions - 1;
  backup->FBackup = FBackup;
  FBackup = backup;
  FNbDemandesTransactions = 0;
}

TObjetTransactionnel* TObjetTransactionnel::CreerBackup() const {
  throw Exception("La classe " + ClassName() + " ne sait pas faire de copie de sauvegarde");
}

// --- Singletons ---

TCollectionSingletonsTransactionnels::~TCollectionSingletonsTransactionnels() {
  while (!FObjets.empty()) {
    TObjetTransactionnel* objet = FObjets.back().second;
    FObjets.pop_back();
    objet->Free();
  }
}

TObjetTransactionnel* TCollectionSingletonsTransactionnels::Ajouter(UniqueObjet<TObjetTransactionnel> AObjet) {
  if (!AObjet) return nullptr;
  const TClasse* classe = &AObjet->ClassType();
  if (Trouver(*classe)) throw EListError(MsgDoublonsNonAutorises);
  FObjets.emplace_back(classe, AObjet.get());
  return AObjet.release();
}

TObjetTransactionnel* TCollectionSingletonsTransactionnels::Trouver(const TClasse& AClasse) const {
  for (const auto& [classe, objet] : FObjets)
    if (classe == &AClasse) return objet;
  return nullptr;
}

void TCollectionSingletonsTransactionnels::Initialiser() {
  for (const auto& entree : FObjets) entree.second->Initialiser();
}

void TCollectionSingletonsTransactionnels::InitTransaction() {
  for (const auto& entree : FObjets) entree.second->InitTransaction();
}

void TCollectionSingletonsTransactionnels::Commit() {
  for (const auto& entree : FObjets) entree.second->Commit();
}

void TCollectionSingletonsTransactionnels::Rollback() {
  for (const auto& entree : FObjets) entree.second->Rollback();
}

}  // namespace nv
