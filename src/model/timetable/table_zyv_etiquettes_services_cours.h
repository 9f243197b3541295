// Table units of two links hanging on the courses:
// - `TXiRelationCoursEtiquette`: a course's tag week by week (at most one tag per course and week,
//   possibly different tags on different weeks); read over a domain of weeks when a course's place,
//   weeks or resources change.
// - `TXiRelationCoursServiceGEP`: the national services a course teaches, in both directions (a course
//   is linked at most once to a service).
//
// Weeks of a domain are read raw, 1 to 55 (a week above 55 never belongs). No state beyond the
// articles; the tables given to the constructors are borrowed. Threads: the base's.
#pragma once

#include <cstdint>

#include "core/domaine.h"
#include "core/listes.h"
#include "core/mappings.h"
#include "model/shared/table_declaration.h"

namespace nv {

#define NV_TABLE_RelationCoursEtiquette(E)                                                       \
  E(Champ, uint32_t, Ident)                                                                      \
  E(Champ, uint32_t, NumeroCours)                                                                \
  E(Champ, uint32_t, NumeroEtiquetteCours)                                                       \
  E(Champ, uint32_t, Semaine)                                                                    \
  E(Table, Cours)                                                                                \
  E(Table, EtiquetteCours)                                                                       \
  E(Index, CoursEtiquetteEtSemaine, NonUnique, "NumeroCours", "NumeroEtiquetteCours", "Semaine") \
  E(Index, EtiquetteCoursEtSemaine, NonUnique, "NumeroEtiquetteCours", "NumeroCours", "Semaine") \
  E(Index, CoursEtSemaine, Unique, "NumeroCours", "Semaine")                                     \
  E(Reference, "NumeroCours", Cours, NullInterdit)                                               \
  E(Reference, "NumeroEtiquetteCours", EtiquetteCours, NullInterdit)                             \
  E(Cle, NumeroArticleDeCoursEtSemaine, CoursEtSemaine, NumeroCours, Semaine)                    \
  E(Liste, NumerosArticlesDEtiquetteCoursNumero, NumeroEtiquetteCours)

NV_TABLE(RelationCoursEtiquette)

class TXiRelationCoursEtiquette : public TXiRelationCoursEtiquette_Base {
  NV_CLASSE(TXiRelationCoursEtiquette, TXiRelationCoursEtiquette_Base)
 public:
  using TXiRelationCoursEtiquette_Base::TXiRelationCoursEtiquette_Base;

  // The course's tags by increasing week (index 4).
  TCardinalDynArray NumerosArticlesDeCoursNumero(uint32_t ANumero);
  // The course's tags on the weeks of ADomaine, by tag then week (index 2).
  TCardinalDynArray NumerosArticlesDeCoursNumeroSurDomaine(uint32_t ANumero, const TypeDomaine& ADomaine);
  // Week to tag, for the weeks of ADomaine on which the course has a tag (no reverse look-up).
  MappingCardinalCardinal GetMapSemaineEtiquetteCours(uint32_t ANumeroCours, const TypeDomaine& ADomaine);
  // The domain has a week and the course carries one same tag on every week of it: True and that tag;
  // otherwise False and 0 (an empty domain, an untagged week, two tags).
  bool EtiquetteExisteEtEstLaMemeSurToutLeDomaine(uint32_t ANumeroCours, const TypeDomaine& ADomaine,
                                                  uint32_t& ANumeroEtiquette);
};

#define NV_TABLE_RelationCoursServiceGEP(E)                                                     \
  E(Champ, uint32_t, Ident)                                                                     \
  E(Champ, uint32_t, NumeroCoursEdt)                                                            \
  E(Champ, uint32_t, NumeroServiceGEP)                                                          \
  E(Table, Cours)                                                                               \
  E(Table, ServiceGEP)                                                                          \
  E(Index, CoursEtServiceGEP, Unique, "NumeroCoursEdt", "NumeroServiceGEP")                     \
  E(Index, ServiceGEPEtCours, NonUnique, "NumeroServiceGEP", "NumeroCoursEdt")                  \
  E(Reference, "NumeroCoursEdt", Cours, NullInterdit)                                           \
  E(Reference, "NumeroServiceGEP", ServiceGEP, NullInterdit)                                    \
  E(Cle, NumeroArticleDeCoursEtServiceGEP, CoursEtServiceGEP, NumeroCoursEdt, NumeroServiceGEP) \
  E(Liste, NumerosArticlesDeCoursEdtNumero, NumeroCoursEdt)                                     \
  E(Liste, NumerosArticlesDeServiceGEPNumero, NumeroServiceGEP)

NV_TABLE(RelationCoursServiceGEP)

class TXiRelationCoursServiceGEP : public TXiRelationCoursServiceGEP_Base {
  NV_CLASSE(TXiRelationCoursServiceGEP, TXiRelationCoursServiceGEP_Base)
 public:
  using TXiRelationCoursServiceGEP_Base::TXiRelationCoursServiceGEP_Base;

  // The services of a course, ascending; the courses of a service, ascending.
  TCardinalDynArray NumerosServicesGEPDeCoursEdtNumero(uint32_t ANumero);
  TCardinalDynArray NumerosCoursEdtsDeServiceGEPNumero(uint32_t ANumero);
};

}  // namespace nv
