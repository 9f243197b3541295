// The rollback journal of a transactional collection.
//
// While at least one transaction level is open on a collection, each elementary change of the
// collection is recorded here as its undo operation (`TypeOpRollback`), taken from the journal's own
// block allocator and pushed on a chain (most recent first). A level starts with a marker operation
// (`opNewTrans`); rolling a level back replays the undo operations down to its marker; committing a
// level leaves its operations in the chain, where they now belong to the enclosing level.
//
// After a `Clear` inside a level the level holds a restore operation that keeps the whole former array
// of the collection: the level then records nothing more, since the restore covers everything. The
// saved arrays are malloc'd blocks (the collections allocate their arrays with malloc); the journal frees
// those still linked from the markers of the open levels when it goes.
//
// Every value, position and address is held in a 64-bit field, so that the values of a collection may
// be pointers.
//
// Ownership and threads: a journal belongs to one collection; no lock.
#pragma once

#include <cstdint>

#include "kernel/allocateurs.h"

namespace nv {

enum class TypeGenreRollback : int32_t {
  opInsert = 0,   // recorded by a deletion: Info1 position, Info2 removed value; undo: insert it back
  opDel = 1,      // recorded by an insertion: Info1 position, Info2 value; undo: delete at the position
  opMove = 2,     // recorded by a move: Info1 destination, Info2 source; undo: move it back
  opRestore = 3,  // recorded by Clear: Info1 old count, Info2 old array; undo: take the old array back
  opSet = 4,      // recorded by a replacement: Info1 position, Info2 old value; undo: put it back
  opNewTrans = 5  // level marker: Info1 the previous marker, Info2 this level's restore operation
};

struct TypeOpRollback {
  TypeGenreRollback Genre;
  uint64_t Info1;
  uint64_t Info2;
  TypeOpRollback* Next;  // the operation recorded before this one
};

// What a collection does to undo one operation of its journal (genres other than opNewTrans).
class TCibleRollback {
 public:
  virtual void AnnulerOp(const TypeOpRollback& AOp) = 0;

 protected:
  ~TCibleRollback() = default;
};

class TJournalRollback : public TAllocateurParBloc {
  NV_CLASSE(TJournalRollback, TAllocateurParBloc)
 public:
  TJournalRollback();
  // Frees the saved arrays still held by the open levels, then every block.
  ~TJournalRollback() override;

  // Records an undo operation. Refused (false, nothing recorded) when the current level holds a
  // restore operation and the genre is not opNewTrans.
  bool AjouterOp(TypeGenreRollback AGenre, uint64_t AInfo1, uint64_t AInfo2);
  // Opens a level: a marker linked to the previous one becomes current.
  void OuvrirNiveau();
  // Records the restore operation of a Clear keeping ATableau (malloc'd, ACount values) and makes it
  // the current level's restore; false when the level holds one already (the caller then frees the
  // array itself).
  bool SauvegarderTableau(int32_t ACount, void* ATableau);
  // Closes the current level by undoing it through ACible; true when levels remain.
  bool AnnulerNiveau(TCibleRollback& ACible);
  // Closes the current level into its parent; true when levels remain.
  bool ValiderNiveau();
  // Once the last level is closed: frees the saved arrays still held and forgets every operation, the
  // journal then as new, its most recent block kept for the next operations when it is small.
  void Vider() noexcept;

  // True when the count of saved arrays and the level count agree with the chain of markers.
  bool VerifierCoherence() const;

  int32_t NbTrans() const { return FNbTrans; }
  int32_t NbBackups() const { return FNbBackups; }
  const TypeOpRollback* DerniereOp() const { return FOp; }
  const TypeOpRollback* TransactionCourante() const { return FTransactionCourante; }
  // Operations recorded after the current marker (the marker excluded).
  int32_t NbOpsNiveauCourant() const;

 private:
  void LibererOp(TypeOpRollback* AOp) { Liberer(AOp); }
  // Frees the arrays that the restore operations of the levels linked from the current marker keep.
  void LibererTableauxSauves() noexcept;

  int32_t FNbBackups = 0;
  TypeOpRollback* FOp = nullptr;
  TypeOpRollback* FTransactionCourante = nullptr;
  int32_t FNbTrans = 0;
};

}  // namespace nv
