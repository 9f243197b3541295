// Table unit of the pupils' memberships of resources (`TXiRelationRessourceEleve`): one article per
// resource (genre and number) and pupil, at most one per resource and pupil. The table accepts a
// resource of any genre (its reference follows `GenreRessource`); its own look-ups use the class and
// the class part. It is the one place that keeps a pupil's class: `NumeroDerniereClasseDeLEleve` answers
// the class of the pupil's class membership of lowest article number (not the latest one: numbers are
// reused). The table does not limit a pupil to one class; the services do.
//
// A new membership is a class membership. Look-ups answer 0 or an empty list for an unknown pupil,
// resource or genre. The tables given to the constructor are borrowed. Threads: the base's.
#pragma once

#include <cstdint>

#include "core/listes.h"
#include "model/shared/genres_ressource.h"
#include "model/shared/table_declaration.h"

namespace nv {

#define NV_TABLE_RelationRessourceEleve(E)                                                                          \
  E(Champ, uint32_t, Ident)                                                                                         \
  E(Champ, TypeGenreRessource, GenreRessource)                                                                      \
  E(Champ, uint32_t, NumeroRessource)                                                                               \
  E(Champ, uint32_t, NumeroEleve)                                                                                   \
  E(Table, Classe)                                                                                                  \
  E(Table, Eleve)                                                                                                   \
  E(Table, PartieDeClasse)                                                                                          \
  E(Index, GenreRessourceEtEleve, Unique, "GenreRessource", "NumeroRessource", "NumeroEleve")                       \
  E(Index, EleveGenreEtRessource, NonUnique, "NumeroEleve", "GenreRessource", "NumeroRessource")                    \
  E(Index, GenreEtEleve, NonUnique, "GenreRessource", "NumeroEleve")                                                \
  E(Reference, "NumeroEleve", Eleve, NullInterdit)                                                                  \
  E(ReferenceDuGenre, "NumeroRessource", GenreRessource, NullInterdit)                                              \
  E(Cle, NumeroArticleDeGenreRessourceEtEleve, GenreRessourceEtEleve, GenreRessource, NumeroRessource, NumeroEleve) \
  E(Liste, NumerosArticlesDEleveNumero, NumeroEleve)

NV_TABLE(RelationRessourceEleve)

class TXiRelationRessourceEleve : public TXiRelationRessourceEleve_Base {
  NV_CLASSE(TXiRelationRessourceEleve, TXiRelationRessourceEleve_Base)
 public:
  using TXiRelationRessourceEleve_Base::TXiRelationRessourceEleve_Base;

  // The emptied record, a class membership.
  void InitialiserArticle(TypeRelationRessourceEleve& ARelation) override;

  // The memberships of a resource of that genre, by pupil; its pupils, in that order.
  TCardinalDynArray NumerosArticlesDeRessourceNumeroEtGenre(uint32_t ANumero, TypeGenreRessource AGenre);
  TCardinalDynArray NumerosElevesDeRessourceNumeroEtGenre(uint32_t ANumero, TypeGenreRessource AGenre);
  // The pupil's memberships of a genre, by resource; its class parts, ascending, and their number.
  TCardinalDynArray NumerosArticlesDeEleveNumeroDansGenreRessource(uint32_t ANumeroEleve,
                                                                   TypeGenreRessource AGenreRessource);
  TCardinalDynArray NumerosPartiesDeEleveNumero(uint32_t ANumeroEleve);
  uint32_t NombrePartiesDeClasseDEleveNumero(uint32_t ANumeroEleve) {
    return static_cast<uint32_t>(NumerosPartiesDeEleveNumero(ANumeroEleve).size());
  }
  // The class of the pupil's class membership of lowest article number; 0 when it has none (class-part
  // memberships do not count).
  uint32_t NumeroDerniereClasseDeLEleve(uint32_t ANumeroEleve);
};

}  // namespace nv
