// Table units of the forecast's ties to the MEFs:
// - `TXiRelationClassePrevMef`: the MEFs a forecast class of next year follows, with the number of its
//   pupils in each (a class follows a MEF at most once).
// - `TXiRelationServicePrevisionnelMatiereMEF`: the subject-MEF relations a forecast service covers (a
//   service is linked to a relation at most once). An ancestor service must have at least one; when a
//   relation is created, the services look for the service of each class of its MEF that takes it
//   (`NumeroServicePrevPereOuDeMEFDifferentDeClassePrevCompatibleAvecRelationMatiereMEF`).
//
// Durations compare with the durations' equality (within its tolerance). A new link is all zero.
// Look-ups answer 0, False or an empty list for a missing article and never raise, except the two that
// read subject-MEF relations of existing links with Get. The tables given to the constructors are
// borrowed. Threads: the base's.
#pragma once

#include <cstdint>

#include "core/listes.h"
#include "model/shared/table_declaration.h"

namespace nv {

#define NV_TABLE_RelationClassePrevMef(E)                                              \
  E(Champ, uint32_t, Ident)                                                            \
  E(Champ, uint32_t, NumeroClassePrev)                                                 \
  E(Champ, uint32_t, NumeroMef)                                                        \
  E(Champ, uint32_t, Effectif)                                                         \
  E(Table, ClassePrev)                                                                 \
  E(Table, MEF)                                                                        \
  E(Index, ClassePrevEtMEF, Unique, "NumeroClassePrev", "NumeroMEF")                   \
  E(Index, MEFEtClassePrev, NonUnique, "NumeroMEF", "NumeroClassePrev")                \
  E(Reference, "NumeroClassePrev", ClassePrev, NullInterdit)                           \
  E(Reference, "NumeroMEF", MEF, NullInterdit)                                         \
  E(Cle, NumeroArticleDeClassePrevEtMEF, ClassePrevEtMEF, NumeroClassePrev, NumeroMef) \
  E(Liste, NumerosArticlesDeClassePrevNumero, NumeroClassePrev)                        \
  E(Liste, NumerosArticlesDeMEFNumero, NumeroMef)

NV_TABLE(RelationClassePrevMef)

class TXiRelationClassePrevMef : public TXiRelationClassePrevMef_Base {
  NV_CLASSE(TXiRelationClassePrevMef, TXiRelationClassePrevMef_Base)
 public:
  using TXiRelationClassePrevMef_Base::TXiRelationClassePrevMef_Base;

  // The MEFs of a class, ascending; the classes of a MEF, ascending.
  TCardinalDynArray NumerosMEFDeClassePrevNumero(uint32_t ANumero);
  TCardinalDynArray NumerosClassesPrevDeMEFNumero(uint32_t ANumero);
  // The link of exactly that class and MEF; 0 when none.
  uint32_t NumeroArticleParClassePrevEtMEF(uint32_t ANumeroClassePrev, uint32_t ANumeroMef) {
    return NumeroArticleDeClassePrevEtMEF(ANumeroClassePrev, ANumeroMef);
  }
  // The class's pupils in that MEF (0 without a link), and over all its MEFs.
  uint32_t EffectifDeLaClassePrevNumeroDansLeMefNumero(uint32_t ANumeroClassePrev, uint32_t ANumeroMef);
  uint32_t EffectifDeLaClassePrevNumero(uint32_t ANumeroClassePrev);
};

#define NV_TABLE_RelationServicePrevisionnelMatiereMEF(E)                                                  \
  E(Champ, uint32_t, Ident)                                                                                \
  E(Champ, uint32_t, NumeroServicePrev)                                                                    \
  E(Champ, uint32_t, NumeroRelationMatiereMEF)                                                             \
  E(Table, RelationMatiereMEF)                                                                             \
  E(Table, ServicePrevisionnel)                                                                            \
  E(Index, ServiceEtRelation, Unique, "NumeroServicePrev", "NumeroRelationMatiereMEF")                     \
  E(Index, RelationEtService, NonUnique, "NumeroRelationMatiereMEF", "NumeroServicePrev")                  \
  E(Reference, "NumeroRelationMatiereMEF", RelationMatiereMEF, NullInterdit)                               \
  E(Reference, "NumeroServicePrev", ServicePrevisionnel, NullInterdit)                                     \
  E(Cle, NumeroArticleDeServiceEtRelation, ServiceEtRelation, NumeroServicePrev, NumeroRelationMatiereMEF) \
  E(Liste, NumerosArticlesDeServicePrevNumero, NumeroServicePrev)                                          \
  E(Liste, NumerosArticlesDeRelationMatiereMEFNumero, NumeroRelationMatiereMEF)

NV_TABLE(RelationServicePrevisionnelMatiereMEF)

class TXiRelationServicePrevisionnelMatiereMEF : public TXiRelationServicePrevisionnelMatiereMEF_Base {
  NV_CLASSE(TXiRelationServicePrevisionnelMatiereMEF, TXiRelationServicePrevisionnelMatiereMEF_Base)
 public:
  using TXiRelationServicePrevisionnelMatiereMEF_Base::TXiRelationServicePrevisionnelMatiereMEF_Base;

  // The relations of a service, ascending; the services of a relation, ascending.
  TCardinalDynArray NumerosRelationsMatiereMEFDeServicePrevNumero(uint32_t ANumero);
  TCardinalDynArray NumerosServicePrevsDeRelationMatiereMEFNumero(uint32_t ANumero);
  // The link of exactly that service and relation; 0 when none.
  uint32_t NumeroArticleParServiceEtRelation(uint32_t ANumeroServicePrev, uint32_t ANumeroRelationMatiereMEF) {
    return NumeroArticleDeServiceEtRelation(ANumeroServicePrev, ANumeroRelationMatiereMEF);
  }
  // The MEF of each relation of the service, by relation number (a MEF reached through two relations
  // twice); the relations are read with Get (EExceptionArticleInexistant for a missing one).
  TCardinalDynArray NumerosMEFDeServicePrevNumero(uint32_t ANumero);
  // Both exist and the service's three durations equal the relation's establishment durations.
  bool DureesServiceConformesAuMEF(uint32_t ANumeroRelationMatiereMEF, uint32_t ANumeroService);
  // Both exist; the service is a father and not a grouping, with the relation's subject, discipline and
  // weighting and its durations. The election modality is not compared; no ancestor is required.
  bool LeServiceEstConformeALaRelationMatiereMefNumero(uint32_t ANumeroService, uint32_t ANumeroRelationMatiereMEF);
  // The services linked to the relation that are conform to it, ascending.
  TCardinalDynArray NumerosServicesPrevCompatiblesAvecRelationMatiereMEFNumero(uint32_t ANumeroRelationMatiereMEF);
  // Whether the service must be linked to some relation: it is an ancestor (True for 0 as well).
  bool LaRelationDoitExisterPourLeServicePrevNumero(uint32_t ANumeroServicePrev);
  // Both exist; the service is an ancestor with the relation's subject, election modality, weighting and
  // discipline and its durations.
  bool ServicePrevCompatibleAvecRelationMatiereMEF(uint32_t ANumeroService, uint32_t ANumeroRelationMatiereMEF);
  // The service of a forecast class that is to take a relation, among the class's services compatible
  // with it, ascending: the first already linked to it, else the first none of whose relations is of
  // the relation's MEF; 0 when there is no compatible service or every one covers that MEF.
  uint32_t NumeroServicePrevPereOuDeMEFDifferentDeClassePrevCompatibleAvecRelationMatiereMEF(
      uint32_t ANumeroClassePrev, uint32_t ANumeroRelationMatiereMEF);
};

}  // namespace nv
