// Table units of next year's forecast alignments:
// - `TXiAlignementPrevisionnel`: an alignment gathers forecast services, usually of several forecast
//   classes, that are taught at the same time; it has a subject and a display colour.
// - `TXiAlignementMatierePrevisionnel`: the subjects of an alignment, one subject alignment per subject
//   (a subject appears at most once in an alignment). A forecast service and a forecast teacher belong
//   to an alignment through a subject alignment.
//
// A new article of either is all zero (colour 0: `CouleurParDefaut` is what the verifiers give an
// alignment of a single service, not a new record's colour). Look-ups answer 0 or an empty list for a
// missing article. The tables given to the constructors are borrowed. Threads: the base's.
#pragma once

#include <cstdint>

#include "core/listes.h"
#include "model/shared/table_declaration.h"

namespace nv {

#define NV_TABLE_AlignementPrevisionnel(E)             \
  E(Champ, uint32_t, Ident)                            \
  E(Champ, uint32_t, NumeroMatiere)                    \
  E(Champ, TColor, Couleur)                            \
  E(Table, Matiere)                                    \
  E(Index, Matiere, NonUnique, "NumeroMatiere")        \
  E(Reference, "NumeroMatiere", Matiere, NullInterdit) \
  E(Liste, NumerosArticlesDeMatiereNumero, NumeroMatiere)

NV_TABLE(AlignementPrevisionnel)

class TXiAlignementPrevisionnel : public TXiAlignementPrevisionnel_Base {
  NV_CLASSE(TXiAlignementPrevisionnel, TXiAlignementPrevisionnel_Base)
 public:
  using TXiAlignementPrevisionnel_Base::TXiAlignementPrevisionnel_Base;

  // The colour of an alignment shown without a colour of its own ("no colour"), whatever the table holds.
  static constexpr TColor CouleurParDefaut() { return 0x1FFFFFFF; }
};

#define NV_TABLE_AlignementMatierePrevisionnel(E)                                                              \
  E(Champ, uint32_t, Ident)                                                                                    \
  E(Champ, uint32_t, NumeroMatiere)                                                                            \
  E(Champ, uint32_t, NumeroAlignementPrev)                                                                     \
  E(Table, AlignementPrevisionnel)                                                                             \
  E(Table, Matiere)                                                                                            \
  E(Index, MatiereEtAlignementPrev, Unique, "NumeroMatiere", "NumeroAlignementPrev")                           \
  E(Index, AlignementPrevEtMatiere, NonUnique, "NumeroAlignementPrev", "NumeroMatiere")                        \
  E(Reference, "NumeroAlignementPrev", AlignementPrevisionnel, NullInterdit)                                   \
  E(Reference, "NumeroMatiere", Matiere, NullInterdit)                                                         \
  E(Cle, NumeroArticleDeMatiereEtAlignementPrev, MatiereEtAlignementPrev, NumeroMatiere, NumeroAlignementPrev) \
  E(Liste, NumerosArticlesDeMatiereNumero, NumeroMatiere)                                                      \
  E(Liste, NumerosArticlesDAlignementPrevNumero, NumeroAlignementPrev)

NV_TABLE(AlignementMatierePrevisionnel)

class TXiAlignementMatierePrevisionnel : public TXiAlignementMatierePrevisionnel_Base {
  NV_CLASSE(TXiAlignementMatierePrevisionnel, TXiAlignementMatierePrevisionnel_Base)
 public:
  using TXiAlignementMatierePrevisionnel_Base::TXiAlignementMatierePrevisionnel_Base;

  // The alignments of a subject, ascending; the subjects of an alignment, ascending.
  TCardinalDynArray NumerosAlignementPrevsDeMatiereNumero(uint32_t ANumero);
  TCardinalDynArray NumerosMatieresDAlignementPrevNumero(uint32_t ANumero);
  // The subject alignment of exactly that subject and alignment; 0 when none.
  uint32_t NumeroParMatiereEtAlignementPrev(uint32_t ANumeroMatiere, uint32_t ANumeroAlignementPrevisionnel) {
    return NumeroArticleDeMatiereEtAlignementPrev(ANumeroMatiere, ANumeroAlignementPrevisionnel);
  }
};

}  // namespace nv
