// The course relation (the stored parentage: one father per child, a course without a relation is its
// own father) and the substitute-course relation (which courses stand in for a normal course, on which
// weeks).
#include <gtest/gtest.h>

#include "model/shared/support/base_drv_essai.h"
#include "model/timetable/support/cles_references_zyv.h"
#include "model/timetable/table_zyv_cours.h"
#include "model/timetable/table_zyv_relation_cours.h"
#include "model/timetable/types_cours.h"

namespace nv::test {
namespace NV_FICHIER {

using S = TypeStatutCours;

class RelationsCours : public ::testing::Test {
 protected:
  RelationsCours() { EnregistrerArticlesReserves(*B.BaseXi); }

  uint32_t Cours(S AStatut = S::EnseignementNormal) {
    TypeCours c;
    B->FCours->InitialiserArticle(c);
    c.StatutCours = AStatut;
    return B->FCours->CreerCS(c);
  }
  uint32_t Parente(uint32_t APere, uint32_t AFils) {
    TypeRelationCours r{};
    r.NumeroCoursPere = APere;
    r.NumeroCoursFils = AFils;
    return B->FRelationCours->CreerCS(r);
  }
  uint32_t Substitution(uint32_t ANormal, uint32_t ASubstitut, int ADebut, int AFin) {
    TypeRelationCoursSubstitut r{};
    r.NumeroCoursNormal = ANormal;
    r.NumeroCoursSubstitut = ASubstitut;
    r.Domaine.InclureIntervalle(ADebut, AFin);
    return B->FRelationCoursSubstitut->CreerCS(r);
  }
  static TypeDomaine Semaines(int ADebut, int AFin) {
    TypeDomaine d;
    d.InclureIntervalle(ADebut, AFin);
    return d;
  }

  TBaseEssai<TBaseXiZYV> B;
};

TEST_F(RelationsCours, AChildHasOneFatherACourseWithoutRelationIsItsOwn) {
  const uint32_t pere = Cours();
  const uint32_t fils2 = Cours();
  const uint32_t fils1 = Cours();
  const uint32_t simple = Cours();
  const uint32_t r2 = Parente(pere, fils2);
  const uint32_t r1 = Parente(pere, fils1);
  auto* relations = B->FRelationCours;
  EXPECT_EQ(relations->NumeroCoursPereDeCoursNumero(fils1), pere);
  EXPECT_EQ(relations->NumeroCoursPereDeCoursNumero(simple), simple);
  EXPECT_EQ(relations->NumeroCoursPereDeCoursNumero(pere), pere);
  EXPECT_EQ(relations->NumeroArticleDeCoursFilsNumero(fils2), r2);
  EXPECT_EQ(relations->NumeroArticleDeCoursFilsNumero(simple), 0u);
  EXPECT_EQ(relations->NumerosArticlesDeCoursFilsNumero(fils1), (TCardinalDynArray{r1}));
  // By ascending child number.
  EXPECT_EQ(relations->NumerosArticlesDeCoursPereNumero(pere), (TCardinalDynArray{r2, r1}));
  EXPECT_EQ(relations->NumerosCoursFilsDeCoursPereNumero(pere), (TCardinalDynArray{fils2, fils1}));
  EXPECT_EQ(relations->NombreFilsDeCoursNumero(pere), 2u);
  EXPECT_EQ(relations->NombreFilsDeCoursNumero(simple), 0u);

  // A second father for the same child is refused by the unique index; the table is unchanged.
  EXPECT_EQ(Parente(simple, fils1), 0u);
  EXPECT_EQ(relations->NombreArticles(), 2u);
  EXPECT_EQ(relations->NumeroCoursPereDeCoursNumero(fils1), pere);
  // A course in a relation cannot be deleted.
  EXPECT_THROW(B->FCours->DetruireCS(fils1), EExceptionReferencementArticleSurSuppression);
}

TEST_F(RelationsCours, SubstitutionsOnTheirWeeks) {
  const uint32_t normal = Cours();
  const uint32_t premier = Cours(S::EnseignementRemplacement);
  const uint32_t second = Cours(S::EnseignementPermanence);
  const uint32_t r1 = Substitution(normal, premier, 3, 5);
  const uint32_t r2 = Substitution(normal, second, 10, 12);
  EXPECT_EQ(Substitution(normal, premier, 20, 21), 0u);  // one relation per pair
  auto* substituts = B->FRelationCoursSubstitut;

  TypeDomaine attendu = Semaines(3, 5) + Semaines(10, 12);
  EXPECT_EQ(substituts->DomaineSubstitutionDeCoursNormalNumero(normal), attendu);
  EXPECT_EQ(substituts->NumerosCoursSubstitutsDeCoursNormalNumeroSurDomaine(normal, Semaines(11, 20)),
            (TCardinalDynArray{second}));
  EXPECT_EQ(substituts->NumerosCoursSubstitutsDeCoursNormalNumeroSurDomaine(normal, Semaines(1, 52)),
            (TCardinalDynArray{premier, second}));
  EXPECT_TRUE(substituts->NumerosCoursSubstitutsDeCoursNormalNumeroSurDomaine(normal, Semaines(6, 9)).empty());
  const TRelationsCoursSubstitutDynArray relations =
      substituts->GetTableauRelationsCoursSubstitutDeCoursNormalNumero(normal, Semaines(5, 10));
  ASSERT_EQ(relations.size(), 2u);
  EXPECT_EQ(relations[0].NumeroCoursSubstitut, premier);
  EXPECT_EQ(relations[1].Domaine, Semaines(10, 12));

  EXPECT_EQ(substituts->NumerosCoursSubstitutsDeCoursNormalNumero(normal), (TCardinalDynArray{premier, second}));
  EXPECT_EQ(substituts->NumerosCoursNormalsDeCoursSubstitutNumero(second), (TCardinalDynArray{normal}));
  EXPECT_EQ(substituts->NumeroArticleDeNormalEtSubstitut(normal, second), r2);
  EXPECT_EQ(substituts->NumerosArticlesDeCoursNormalNumero(normal), (TCardinalDynArray{r1, r2}));
  EXPECT_EQ(substituts->NumerosArticlesDeCoursSubstitutNumero(premier), (TCardinalDynArray{r1}));
  EXPECT_EQ(substituts->NumeroCoursRemplace(second), normal);
  EXPECT_EQ(substituts->NumeroCoursRemplace(normal), 0u);
  EXPECT_EQ(substituts->DomaineSubstitutionDeSubstitutNumero(premier), Semaines(3, 5));
  EXPECT_TRUE(substituts->DomaineSubstitutionDeSubstitutNumero(normal).EstVide());
  EXPECT_TRUE(substituts->DomaineSubstitutionDeCoursNormalNumero(premier).EstVide());
}

// The first relation of a substitute course in the order of the normal courses.
TEST_F(RelationsCours, ASubstituteOfSeveralCoursesReplacesTheLowestNumbered) {
  const uint32_t substitut = Cours(S::EnseignementAnnule);
  const uint32_t normal2 = Cours();
  const uint32_t normal1 = Cours();
  Substitution(normal1, substitut, 1, 1);
  Substitution(normal2, substitut, 2, 2);
  EXPECT_EQ(B->FRelationCoursSubstitut->NumeroCoursRemplace(substitut), normal2);
  EXPECT_EQ(B->FRelationCoursSubstitut->DomaineSubstitutionDeSubstitutNumero(substitut), Semaines(2, 2));
  EXPECT_EQ(B->FRelationCoursSubstitut->NumerosCoursNormalsDeCoursSubstitutNumero(substitut),
            (TCardinalDynArray{normal2, normal1}));
}

TEST_F(RelationsCours, ExceptionalAndSubstituteCourses) {
  const uint32_t normal = Cours();
  const uint32_t remplacementSeul = Cours(S::EnseignementRemplacement);
  const uint32_t annulationSeule = Cours(S::EnseignementAnnule);
  const uint32_t remplacement = Cours(S::EnseignementRemplacement);
  const uint32_t permanence = Cours(S::EnseignementPermanence);
  const uint32_t conseil = Cours(S::ConseilDeClasse);
  Substitution(normal, remplacement, 1, 4);
  Substitution(normal, permanence, 5, 6);
  Substitution(normal, conseil, 7, 8);
  struct Cas {
    const char* cas;
    uint32_t cours;
    bool exceptionnel, substitut;
  };
  const Cas cas[] = {
      {"replacement without relation", remplacementSeul, true, false},
      {"cancellation without relation", annulationSeule, false, false},
      {"replacement", remplacement, false, true},
      {"supervision", permanence, false, true},
      {"council standing in", conseil, false, false},
      {"normal", normal, false, false},
  };
  auto* substituts = B->FRelationCoursSubstitut;
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.cas);
    EXPECT_EQ(substituts->LeCoursEstUnCoursExceptionnel(c.cours), c.exceptionnel);
    EXPECT_EQ(substituts->LeCoursEstUnCoursDeSubstitut(c.cours), c.substitut);
  }
  EXPECT_THROW(substituts->LeCoursEstUnCoursExceptionnel(999), EExceptionArticleInexistant);
  EXPECT_THROW(substituts->LeCoursEstUnCoursDeSubstitut(999), EExceptionArticleInexistant);
}

}  // namespace NV_FICHIER
}  // namespace nv::test
