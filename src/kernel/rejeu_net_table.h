// What the replay of a run of journal commands asks of a transactional net table once for the run
// (`TNetXiTrans::PreparerRejeu`) rather than for each command: nothing a replayed command does changes
// it.
#pragma once

#include <cstdint>

namespace nv {

class TIndexComparaison_;
class TModificationChamps;

struct TypeRejeuNetTable {
  // The base is loading: the changes are not notified and the after-load work follows them.
  bool EnChargement = false;
  // The table has after-load work (TNetXi::AvecApresChargement).
  bool AvecApresChargement = false;
  // The ident index when its key images are the idents themselves (TXiClientServeur_::
  // IndexImagesIdents): an ident is then found by its image; null: by the table's own look-up.
  TIndexComparaison_* IndexImagesIdents = nullptr;
  // The stored records are the in-memory ones (TNetXi::NetArticleCopiable): a modification while the
  // base loads copies its stored record as the article's new one, without the table's conversion.
  bool CopieDirecte = false;
  // With CopieDirecte and an ident: the modification of every byte of the record but its ident, the
  // table's (TNetXiTrans keeps it). A stored record that keeps the article's ident then leaves out the
  // hooks that follow the ident alone (the ident index: nothing of it moves).
  const TModificationChamps* ModificationSaufIdent = nullptr;
  // With ModificationSaufIdent, which leaves out every hook, and no after-load work: nothing but the
  // copy reads the new record, so a stored record that keeps the article's ident is copied over the
  // article's from where it lies, without a record of its own between (while the hooks stay those
  // ModificationSaufIdent was made with).
  bool CopieEnPlace = false;
  // With CopieEnPlace: where the record keeps the article's ident (TXiClientServeur_::OffsetIdent).
  int32_t OffsetIdent = -1;
};

// One modification of a run replayed together (TNetXiTrans::RejouerModificationsEnPlace): the
// article's ident and its stored record where it lies; ARang, the caller's own mark of the command.
struct TypeModificationRejouee {
  uint32_t Ident;
  uint32_t Rang;
  const uint8_t* Record;
};

}  // namespace nv
