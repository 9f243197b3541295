// The rollback journal: recording, levels, replay and merge into the parent level.
#include "kernel/journal_rollback.h"

#include <cstdlib>

namespace nv {

namespace {

// A journal record is small and there are many: the first block holds 3.
constexpr int32_t NbOpsPremierBloc = 3;
// An emptied journal keeps its last block up to this many records (about 2 KiB).
constexpr int32_t NbOpsBlocGarde = 64;

uint64_t Adresse(const void* APointeur) { return reinterpret_cast<uintptr_t>(APointeur); }

// The links of a level marker.
TypeOpRollback* MarqueurPrecedent(const TypeOpRollback* AMarqueur) {
  return reinterpret_cast<TypeOpRollback*>(static_cast<uintptr_t>(AMarqueur->Info1));
}
TypeOpRollback* Restauration(const TypeOpRollback* AMarqueur) {
  return reinterpret_cast<TypeOpRollback*>(static_cast<uintptr_t>(AMarqueur->Info2));
}
void* TableauSauve(const TypeOpRollback* ARestauration) {
  return reinterpret_cast<void*>(static_cast<uintptr_t>(ARestauration->Info2));
}

}  // namespace

TJournalRollback::TJournalRollback() : TAllocateurParBloc(sizeof(TypeOpRollback), NbOpsPremierBloc) {}

TJournalRollback::~TJournalRollback() { LibererTableauxSauves(); }

void TJournalRollback::LibererTableauxSauves() noexcept {
  for (TypeOpRollback* m = FTransactionCourante; m; m = MarqueurPrecedent(m))
    if (TypeOpRollback* r = Restauration(m)) std::free(TableauSauve(r));
}

void TJournalRollback::Vider() noexcept {
  LibererTableauxSauves();
  FOp = nullptr;
  FTransactionCourante = nullptr;
  FNbTrans = 0;
  FNbBackups = 0;
  Recommencer(NbOpsBlocGarde);
}

bool TJournalRollback::AjouterOp(TypeGenreRollback AGenre, uint64_t AInfo1, uint64_t AInfo2) {
  if (AGenre != TypeGenreRollback::opNewTrans && FTransactionCourante && Restauration(FTransactionCourante))
    return false;
  auto* op = static_cast<TypeOpRollback*>(Allouer());
  op->Genre = AGenre;
  op->Info1 = AInfo1;
  op->Info2 = AInfo2;
  op->Next = FOp;
  FOp = op;
  return true;
}

void TJournalRollback::OuvrirNiveau() {
  AjouterOp(TypeGenreRollback::opNewTrans, Adresse(FTransactionCourante), 0);
  FTransactionCourante = FOp;
  ++FNbTrans;
}

bool TJournalRollback::SauvegarderTableau(int32_t ACount, void* ATableau) {
  if (!AjouterOp(TypeGenreRollback::opRestore, static_cast<uint64_t>(ACount), Adresse(ATableau))) return false;
  FTransactionCourante->Info2 = Adresse(FOp);
  ++FNbBackups;
  return true;
}

bool TJournalRollback::AnnulerNiveau(TCibleRollback& ACible) {
  TypeOpRollback* marqueur = FTransactionCourante;
  --FNbTrans;
  TypeOpRollback* op = FOp;
  // Everything recorded after the restore is covered by it: dropped without replay.
  if (TypeOpRollback* restauration = Restauration(marqueur)) {
    while (op != restauration) {
      TypeOpRollback* suivant = op->Next;
      LibererOp(op);
      op = suivant;
    }
  }
  while (op != marqueur) {
    TypeOpRollback* suivant = op->Next;
    FOp = suivant;  // the chain stays whole should an undo raise
    if (op->Genre == TypeGenreRollback::opRestore) {
      ACible.AnnulerOp(*op);  // the collection now owns the saved array
      marqueur->Info2 = 0;
      op->Info2 = 0;
      --FNbBackups;
    } else if (op->Genre != TypeGenreRollback::opNewTrans) {
      ACible.AnnulerOp(*op);
    }
    LibererOp(op);
    op = suivant;
  }
  FOp = marqueur->Next;
  FTransactionCourante = MarqueurPrecedent(marqueur);
  LibererOp(marqueur);
  return FNbTrans > 0;
}

bool TJournalRollback::ValiderNiveau() {
  --FNbTrans;
  if (FNbTrans <= 0) return false;
  TypeOpRollback* marqueur = FTransactionCourante;
  TypeOpRollback* parent = MarqueurPrecedent(marqueur);
  if (TypeOpRollback* restauration = Restauration(marqueur)) {
    if (!Restauration(parent)) {
      parent->Info2 = Adresse(restauration);
    } else {
      // The parent's older restore covers this level too.
      std::free(TableauSauve(restauration));
      restauration->Info2 = 0;
      --FNbBackups;
    }
    marqueur->Info2 = 0;
  }
  FTransactionCourante = parent;
  return true;
}

bool TJournalRollback::VerifierCoherence() const {
  int32_t niveaux = 0;
  int32_t sauvegardes = 0;
  for (const TypeOpRollback* m = FTransactionCourante; m; m = MarqueurPrecedent(m)) {
    if (m->Genre != TypeGenreRollback::opNewTrans) return false;
    ++niveaux;
    if (const TypeOpRollback* r = Restauration(m)) {
      if (r->Genre != TypeGenreRollback::opRestore) return false;
      ++sauvegardes;
    }
  }
  return niveaux == FNbTrans && sauvegardes == FNbBackups;
}

int32_t TJournalRollback::NbOpsNiveauCourant() const {
  int32_t n = 0;
  for (const TypeOpRollback* op = FOp; op && op != FTransactionCourante; op = op->Next) ++n;
  return n;
}

}  // namespace nv
