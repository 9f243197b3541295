// Table units of two relations over the courses:
// - the course relation (`TXiRelationCours`), the stored form of the parentage: one article per child
//   course, naming its father (a course has one father at most). On loading, a child course takes its
//   father from it; a course without a relation is its own father.
// - the substitute-course relation (`TXiRelationCoursSubstitut`): on the weeks of its domain, a
//   substitute course (a replacement, a cancellation or a supervision) stands in a normal course's
//   place; one relation per pair of courses.
//
// Lists of numbers come in ascending order of the other course of the relation. The status tests read
// the course and raise EExceptionArticleInexistant for a missing one. Weeks are the valid weeks 1 to 52.
// No state beyond the articles; the course table is borrowed. Threads: the base's.
#pragma once

#include <cstdint>
#include <vector>

#include "core/domaine.h"
#include "core/type_info.h"
#include "model/shared/table_declaration.h"

namespace nv {

#define NV_TABLE_RelationCours(E)                                       \
  E(Champ, uint32_t, Ident)                                             \
  E(Champ, uint32_t, NumeroCoursPere)                                   \
  E(Champ, uint32_t, NumeroCoursFils)                                   \
  E(Table, Cours)                                                       \
  E(Index, PereEtFils, NonUnique, "NumeroCoursPere", "NumeroCoursFils") \
  E(Index, Fils, Unique, "NumeroCoursFils")                             \
  E(Reference, "NumeroCoursFils", Cours, NullInterdit)                  \
  E(Reference, "NumeroCoursPere", Cours, NullInterdit)                  \
  E(Cle, NumeroArticleDeCoursFilsNumero, Fils, NumeroCoursFils)         \
  E(Liste, NumerosArticlesDeCoursFilsNumero, NumeroCoursFils)           \
  E(Liste, NumerosArticlesDeCoursPereNumero, NumeroCoursPere)

NV_TABLE(RelationCours)

class TXiRelationCours : public TXiRelationCours_Base {
  NV_CLASSE(TXiRelationCours, TXiRelationCours_Base)
 public:
  using TXiRelationCours_Base::TXiRelationCours_Base;

  // The children of a father, by ascending number.
  TCardinalDynArray NumerosCoursFilsDeCoursPereNumero(uint32_t ANumeroPere);
  // The father of a child; the course itself when it has no relation.
  uint32_t NumeroCoursPereDeCoursNumero(uint32_t ANumeroFils);
  uint32_t NombreFilsDeCoursNumero(uint32_t ANumeroPere);
  // The links NumerosArticlesDeCoursPereNumero answers (through the same index by father), in the same
  // order, given to AFaire(link number) without a list until it answers true; whether it did. AFaire must
  // not change this table.
  template <class F>
  bool ParcourirLiensDeCoursPere(uint32_t ANumeroPere, F&& AFaire) {
    TypeRelationCours masque{};
    masque.NumeroCoursPere = ANumeroPere;
    return FIndexParPereEtFils->ParcourirEgaux(masque, 1, AFaire);
  }
};

#define NV_TABLE_RelationCoursSubstitut(E)                                                             \
  E(Champ, uint32_t, Ident)                                                                            \
  E(Champ, uint32_t, NumeroCoursNormal)                                                                \
  E(Champ, uint32_t, NumeroCoursSubstitut)                                                             \
  E(Champ, TypeDomaine, Domaine)                                                                       \
  E(Table, Cours)                                                                                      \
  E(Index, NormalEtSubstitut, Unique, "NumeroCoursNormal", "NumeroCoursSubstitut")                     \
  E(Index, SubstitutEtNormal, NonUnique, "NumeroCoursSubstitut", "NumeroCoursNormal")                  \
  E(Reference, "NumeroCoursNormal", Cours, NullInterdit)                                               \
  E(Reference, "NumeroCoursSubstitut", Cours, NullInterdit)                                            \
  E(Cle, NumeroArticleDeNormalEtSubstitut, NormalEtSubstitut, NumeroCoursNormal, NumeroCoursSubstitut) \
  E(Liste, NumerosArticlesDeCoursNormalNumero, NumeroCoursNormal)                                      \
  E(Liste, NumerosArticlesDeCoursSubstitutNumero, NumeroCoursSubstitut)

NV_TABLE(RelationCoursSubstitut)

using TRelationsCoursSubstitutDynArray = std::vector<TypeRelationCoursSubstitut>;

// Which teachers of a substitute course replace the normal course's: those the normal course does not
// have; those too that it has when the substitute is moved; only the one new teacher of a substitute that
// changes nothing else (a supervision without teacher counting as such).
NV_ENUM(TypeDeterminationRemplacement, uint8_t, drProfsNouveauxSontRemplacants,
        drProfsNouveauxOuDeplacesSontRemplacants, drRemplacantsSimplesSeulement)

class TXiRelationCoursSubstitut : public TXiRelationCoursSubstitut_Base {
  NV_CLASSE(TXiRelationCoursSubstitut, TXiRelationCoursSubstitut_Base)
 public:
  using TXiRelationCoursSubstitut_Base::TXiRelationCoursSubstitut_Base;

  TCardinalDynArray NumerosCoursSubstitutsDeCoursNormalNumero(uint32_t ANumeroNormal);
  TCardinalDynArray NumerosCoursNormalsDeCoursSubstitutNumero(uint32_t ANumeroSubstitut);
  // The relations of a normal course whose weeks meet ADomaine on a valid week.
  TRelationsCoursSubstitutDynArray GetTableauRelationsCoursSubstitutDeCoursNormalNumero(uint32_t ANumeroNormal,
                                                                                        const TypeDomaine& ADomaine);
  // The substitute courses of those relations, in that order.
  TCardinalDynArray NumerosCoursSubstitutsDeCoursNormalNumeroSurDomaine(uint32_t ANumeroNormal,
                                                                        const TypeDomaine& ADomaine);
  // The normal course of the first relation of a substitute course (index 3 order); 0 when none.
  uint32_t NumeroCoursRemplace(uint32_t ANumeroCoursSubstitution);
  // A replacement course that replaces no course.
  bool LeCoursEstUnCoursExceptionnel(uint32_t ANumero);
  // A replacement, cancellation or supervision course that stands in for at least one course.
  bool LeCoursEstUnCoursDeSubstitut(uint32_t ANumero);
  // The union of the weeks of a normal course's relations, on the valid weeks; empty when none.
  TypeDomaine DomaineSubstitutionDeCoursNormalNumero(uint32_t ANumeroNormal);
  // The weeks of a substitute course's first relation (index 3 order); empty when none.
  TypeDomaine DomaineSubstitutionDeSubstitutNumero(uint32_t ANumeroSubstitut);
};

}  // namespace nv
