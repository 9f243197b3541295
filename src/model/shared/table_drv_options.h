// Table units of three small classifications of teaching: the groups of subjects (`TXiSurMatiere`), the
// combinations of up to three options (`TXiOption`, each combination once) and the first modern
// languages (`TXiLV1`). Each has one unique key, compared without regard to case; none has rules of its
// own, predefined articles or references.
// Threads: the tables' (main thread only).
#pragma once

#include <cstdint>

#include "core/chaine_courte.h"
#include "model/shared/table_declaration.h"

namespace nv {

#define NV_TABLE_SurMatiere(E)          \
  E(Champ, uint32_t, Ident)             \
  E(Champ, TypeChaineCourte12, Libelle) \
  E(Index, Libelle, Unique, "Libelle")  \
  E(Cle, NumeroArticleDeLibelle, Libelle, Libelle)

NV_TABLE(SurMatiere)

class TXiSurMatiere : public TXiSurMatiere_Base {
  NV_CLASSE(TXiSurMatiere, TXiSurMatiere_Base)
 public:
  TXiSurMatiere() = default;
};

#define NV_TABLE_Option(E)                                                   \
  E(Champ, uint32_t, Ident)                                                  \
  E(Champ, TypeChaineCourte12, Option1)                                      \
  E(Champ, TypeChaineCourte12, Option2)                                      \
  E(Champ, TypeChaineCourte12, Option3)                                      \
  E(Index, Option1Option2EtOption3, Unique, "Option1", "Option2", "Option3") \
  E(Cle, NumeroArticleDOption1Option2EtOption3, Option1Option2EtOption3, Option1, Option2, Option3)

NV_TABLE(Option)

class TXiOption : public TXiOption_Base {
  NV_CLASSE(TXiOption, TXiOption_Base)
 public:
  TXiOption() = default;
};

#define NV_TABLE_LV1(E)                 \
  E(Champ, uint32_t, Ident)             \
  E(Champ, TypeChaineCourte12, Libelle) \
  E(Index, Libelle, Unique, "Libelle")  \
  E(Cle, NumeroArticleDeLibelle, Libelle, Libelle)

NV_TABLE(LV1)

class TXiLV1 : public TXiLV1_Base {
  NV_CLASSE(TXiLV1, TXiLV1_Base)
 public:
  TXiLV1() = default;
};

}  // namespace nv
