// Table unit of the course labels (`TXiLibelleCours`): the labels a course can carry (its
// `NumeroLibelle`), unique in the table. The predefined labels (general course, tutorials, practical
// work) are registered by number by their initial-articles manager and can be neither modified nor
// deleted.
//
// Invariants: `FArticlesPreExistants` is empty after construction and Vider and follows rollbacks.
// Threads: the base's.
#pragma once

#include <cstdint>

#include "core/chaine_courte.h"
#include "model/shared/protections.h"
#include "model/shared/table_declaration.h"

namespace nv {

#define NV_TABLE_LibelleCours(E)        \
  E(Champ, uint32_t, Ident)             \
  E(Champ, TypeChaineCourte20, Libelle) \
  E(Index, Libelle, Unique, "Libelle")  \
  E(Cle, NumeroArticleDeLibelle, Libelle, Libelle)

NV_TABLE(LibelleCours)

class TXiLibelleCours : public TAvecArticlesPreExistants<TXiLibelleCours_Base> {
  NV_CLASSE(TXiLibelleCours, TXiLibelleCours_Base)
 public:
  TXiLibelleCours() = default;
};

}  // namespace nv
