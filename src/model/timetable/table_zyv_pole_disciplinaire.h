// Table unit of the disciplinary poles (`TXiPoleDisciplinaire`): the school's poles (arts, letters,
// sciences...), each with a label unique in the table (case-insensitive) and a coordinating teacher (0:
// none). Teachers are attached to poles by their own link table (table_zyv_relations_professeur.h).
//
// The reserved empty pole (`FNumeroArticleVide`: the pole with an empty label) is registered by the
// initial-articles manager after a load (0 until then) and can be neither modified nor deleted; `Vider`
// clears it and a rollback gives it back. A new pole is emptied: empty label, no coordinator.
// The teacher table is borrowed. Threads: the base's.
#pragma once

#include <cstdint>

#include "core/chaine_courte.h"
#include "model/shared/protections.h"
#include "model/shared/table_declaration.h"

namespace nv {

#define NV_TABLE_PoleDisciplinaire(E)                          \
  E(Champ, uint32_t, Ident)                                    \
  E(Champ, TypeChaineCourte30, Libelle)                        \
  E(Champ, uint32_t, NumeroCoordinateur)                       \
  E(Table, Professeur)                                         \
  E(Index, Libelle, Unique, "Libelle")                         \
  E(Index, Coordinateur, NonUnique, "NumeroCoordinateur")      \
  E(Reference, "NumeroCoordinateur", Professeur, NullAutorise) \
  E(Cle, NumeroArticleDeLibelle, Libelle, Libelle)             \
  E(Liste, NumerosArticlesDeCoordinateurNumero, NumeroCoordinateur)

NV_TABLE(PoleDisciplinaire)

class TXiPoleDisciplinaire : public TAvecArticleVide<TXiPoleDisciplinaire_Base> {
  NV_CLASSE(TXiPoleDisciplinaire, TXiPoleDisciplinaire_Base)
 public:
  using TAvecArticleVide<TXiPoleDisciplinaire_Base>::TAvecArticleVide;
};

}  // namespace nv
