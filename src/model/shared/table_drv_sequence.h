// Table units of the sequences of the day grid: `TXiSequence`, named runs of consecutive places of the
// grid identified by a two-character code (unique), and `TXiSequenceGrille`, named grid sequences with
// the choice of showing them on screen and in print. Neither has rules of its own: a new article is the
// emptied record (empty code or name, places 0, both display flags off).
// Threads: the tables' (main thread only).
#pragma once

#include <cstdint>

#include "core/chaine_courte.h"
#include "core/type_info.h"
#include "model/shared/table_declaration.h"

namespace nv {

// Where a label is shown.
NV_ENUM(TypeDestinationLibelle, uint8_t, PourEcran, PourImpression)

// Whether a grid sequence is shown, per destination.
using TypeTableauAffichageSequence = TTableauEnum<TypeDestinationLibelle, bool, 2>;

#define NV_TABLE_Sequence(E)                     \
  E(Champ, uint32_t, Ident)                      \
  E(Champ, TypeChaineCourte2, CodeSequence)      \
  E(Champ, uint32_t, PlaceDebut)                 \
  E(Champ, uint32_t, DureeSequence)              \
  E(Index, CodeSequence, Unique, "CodeSequence") \
  E(Cle, NumeroArticleDeCodeSequence, CodeSequence, CodeSequence)

NV_TABLE(Sequence)

class TXiSequence : public TXiSequence_Base {
  NV_CLASSE(TXiSequence, TXiSequence_Base)
 public:
  TXiSequence() = default;
};

#define NV_TABLE_SequenceGrille(E) \
  E(Champ, uint32_t, Ident)        \
  E(Champ, TypeChaineCourte3, Nom) \
  E(Champ, TypeTableauAffichageSequence, AffichageSequence)

NV_TABLE(SequenceGrille)

class TXiSequenceGrille : public TXiSequenceGrille_Base {
  NV_CLASSE(TXiSequenceGrille, TXiSequenceGrille_Base)
 public:
  TXiSequenceGrille() = default;
};

}  // namespace nv
