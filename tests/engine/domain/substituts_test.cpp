// The substitute relations of courses: the relation of a substitute, the relations and substitutes of a
// normal course meeting some weeks, the positioning on a substitute's normal course, and the walk of a
// normal course's substitutes (stopping, deleting the visited relation, positions put back).
#include "engine/domain/substituts.h"

#include <gtest/gtest.h>

#include <vector>

#include "model/params/support/base_zyv_essai.h"
#include "model/timetable/table_zyv_cours.h"
#include "model/timetable/table_zyv_relation_cours.h"
#include "model/timetable/types_cours.h"

namespace nv::test {
namespace NV_FICHIER {

using S = TypeStatutCours;

// Shared starting state of the tests: one normal course with three substitutes on separate weeks
// (3 to 4, 5, and 20 to 21), and a second course, `Autre`, that no relation mentions.
struct TSubstitutsEssai : ::testing::Test {
  TBaseZyvEssai B;
  uint32_t Normal = 0, Autre = 0;
  uint32_t Sub1 = 0, Sub2 = 0, Sub3 = 0;
  uint32_t Rel1 = 0, Rel2 = 0, Rel3 = 0;
  uint32_t FIdent = 500;

  // Returns the record number given by `CreerArticle`, not the ident: the tests compare it with
  // the cursor positions. The ident is incremented before use, so the first relation gets 501.
  uint32_t Relation(uint32_t ANormal, uint32_t ASubstitut, const TypeDomaine& ADomaine) {
    TypeRelationCoursSubstitut r;
    B->FRelationCoursSubstitut->InitialiserArticle(r);
    r.Ident = ++FIdent;
    r.NumeroCoursNormal = ANormal;
    r.NumeroCoursSubstitut = ASubstitut;
    r.Domaine = ADomaine;
    return B->FRelationCoursSubstitut->CreerArticle(r);
  }

  void SetUp() override {
    // The expected lists run Sub1, Sub2, Sub3, so the substitutes' creation order matters here as
    // much as that of the relations.
    Normal = B.Cours();
    Autre = B.Cours();
    Sub1 = B.Cours(S::EnseignementRemplacement);
    Sub2 = B.Cours(S::EnseignementAnnule);
    Sub3 = B.Cours(S::EnseignementPermanence);
    // Relations created out of order: the index order (by substitute number) is not the creation order.
    Rel3 = Relation(Normal, Sub3, SemainesEssai(20, 21));
    Rel1 = Relation(Normal, Sub1, SemainesEssai(3, 4));
    Rel2 = Relation(Normal, Sub2, SemainesEssai(5, 5));
  }
};

TEST_F(TSubstitutsEssai, ACourseThatIsNoSubstituteHasNoRelationAndAnEmptiedRecord) {
  // `Normal` does figure in three relations, but as the normal course; the lookup goes by the
  // substitute side only, hence 0.
  EXPECT_EQ(TRelationCoursSubstitut::DeCoursSubstitut(*B, Normal), 0u);
  TypeRelationCoursSubstitut relation;
  // Filled with values that differ from an empty record, so the checks below show that a failed
  // lookup clears the caller's record instead of leaving it as it was.
  relation.NumeroCoursNormal = 77;
  relation.Domaine = TypeDomaine::DomainePlein();
  EXPECT_EQ(TRelationCoursSubstitut::DeCoursSubstitut(*B, Autre, relation), 0u);
  EXPECT_EQ(relation.NumeroCoursNormal, 0u);
  EXPECT_TRUE(relation.Domaine.EstVide());

  EXPECT_EQ(TRelationCoursSubstitut::DeCoursSubstitut(*B, Sub2), Rel2);
  EXPECT_EQ(TRelationCoursSubstitut::DeCoursSubstitut(*B, Sub2, relation), Rel2);
  EXPECT_EQ(relation.NumeroCoursNormal, Normal);
  EXPECT_EQ(relation.NumeroCoursSubstitut, Sub2);
}

TEST_F(TSubstitutsEssai, ListsKeepTheRelationsMeetingTheWeeksBySubstituteNumber) {
  struct Cas {
    const char* Nom;
    TypeDomaine Domaine;
    std::vector<uint32_t> Relations;  // indices 1..3 into Rel1..Rel3
  };
  // Sharing one week is enough; the relation need not lie inside the weeks asked. Weeks 5 to 20
  // take Rel2 (week 5) and also Rel3 (weeks 20 to 21) through week 20 alone, while Rel1 ends at
  // week 4 and stays out.
  const Cas cas[] = {
      {"all weeks", TypeDomaine::DomainePlein(), {1, 2, 3}}, {"week 4 only", SemainesEssai(4, 4), {1}},
      {"weeks 5 to 20", SemainesEssai(5, 20), {2, 3}},       {"no relation on those weeks", SemainesEssai(30, 40), {}},
      {"empty domain", TypeDomaine::DomaineVide(), {}},
  };
  // Slot 0 is padding, so that the indices 1 to 3 of the cases select directly.
  const uint32_t rel[] = {0, Rel1, Rel2, Rel3}, sub[] = {0, Sub1, Sub2, Sub3};
  for (const Cas& c : cas) {
    TCardinalDynArray relations, substituts;
    for (uint32_t i : c.Relations) {
      relations.push_back(rel[i]);
      substituts.push_back(sub[i]);
    }
    EXPECT_EQ(TRelationCoursSubstitut::ListeRelationsPourCoursNormal(*B, Normal, c.Domaine), relations) << c.Nom;
    EXPECT_EQ(TRelationCoursSubstitut::ListeSubstitutsDeCoursNormal(*B, Normal, c.Domaine), substituts) << c.Nom;
  }
  EXPECT_TRUE(TRelationCoursSubstitut::ListeRelationsPourCoursNormal(*B, Autre, TypeDomaine::DomainePlein()).empty());
}

TEST_F(TSubstitutsEssai, AccessToTheNormalCourseOfASubstituteMovesBothTables) {
  EXPECT_FALSE(AccederRelationDeCoursSubstitut(*B, Normal));
  ASSERT_TRUE(AccederCoursNormalDeCoursSubstitut(*B, Sub1));
  EXPECT_EQ(B->FRelationCoursSubstitut->NumArticleCourant(), Rel1);
  EXPECT_EQ(B->FCours->NumArticleCourant(), Normal);

  // This variant starts from the course cursor, which must stand on the substitute first. Success
  // moves that cursor to the normal course, so it has to be set again before the next call.
  ASSERT_TRUE(B->FCours->AccederParNumero(Sub3));
  ASSERT_TRUE(AccederCoursNormalDuCoursCourant(*B));
  EXPECT_EQ(B->FRelationCoursSubstitut->NumArticleCourant(), Rel3);
  EXPECT_EQ(B->FCours->NumArticleCourant(), Normal);

  ASSERT_TRUE(B->FCours->AccederParNumero(Autre));
  EXPECT_FALSE(AccederCoursNormalDuCoursCourant(*B));
}

// Passed to the walk as its untyped parameter: what the callback must do, and what it saw. An
// `ArretSur` of 0 matches no visited course, so the walk runs to its end.
struct Visites {
  TBaseXiZYV* Base = nullptr;
  std::vector<uint32_t> Substituts, Relations;
  uint32_t ArretSur = 0;
  bool Supprimer = false;
};

// Relies on the walk having placed both cursors, course and relation, before each call. Returning
// true stops the walk.
bool Visiter(void* AParametre) {
  auto& v = *static_cast<Visites*>(AParametre);
  const uint32_t substitut = v.Base->FCours->NumArticleCourant();
  const uint32_t relation = v.Base->FRelationCoursSubstitut->NumArticleCourant();
  v.Substituts.push_back(substitut);
  v.Relations.push_back(relation);
  // Both numbers are read and recorded beforehand, so nothing here depends on the relation cursor
  // after the deletion.
  if (v.Supprimer) v.Base->FRelationCoursSubstitut->DetruireArticle(relation);
  return substitut == v.ArretSur;
}

TEST_F(TSubstitutsEssai, AWalkStopsAtTheSecondSubstituteAndPutsTheCursorsBack) {
  // `Autre` is not a course the walk visits, so finding the cursor on it afterwards shows that it
  // was put back.
  ASSERT_TRUE(B->FCours->AccederParNumero(Autre));
  ASSERT_TRUE(B->FRelationCoursSubstitut->AccederParNumero(Rel2));
  Visites v{&*B, {}, {}, Sub2, false};
  EXPECT_TRUE(ParcoursSubstitutsDeCoursNormal(*B, Normal, &Visiter, &v, TypeDomaine::DomainePlein()));
  // The stopping course is in the list because the callback records before it compares; Sub3 is
  // never reached.
  EXPECT_EQ(v.Substituts, (std::vector<uint32_t>{Sub1, Sub2}));
  EXPECT_EQ(v.Relations, (std::vector<uint32_t>{Rel1, Rel2}));
  EXPECT_EQ(B->FCours->NumArticleCourant(), Autre);
  EXPECT_EQ(B->FRelationCoursSubstitut->NumArticleCourant(), Rel2);
}

TEST_F(TSubstitutsEssai, AWalkSkipsOtherWeeksAndSurvivesTheDeletionOfTheVisitedRelation) {
  Visites v{&*B, {}, {}, 0, true};
  // Weeks 4 to 30 meet all three relations, the first by week 4 only. Each visit deletes the
  // relation under the cursor, and the walk must still find the next one.
  EXPECT_FALSE(ParcoursSubstitutsDeCoursNormal(*B, Normal, &Visiter, &v, SemainesEssai(4, 30)));
  EXPECT_EQ(v.Substituts, (std::vector<uint32_t>{Sub1, Sub2, Sub3}));
  EXPECT_TRUE(TRelationCoursSubstitut::ListeRelationsPourCoursNormal(*B, Normal, TypeDomaine::DomainePlein()).empty());

  Visites rien{&*B, {}, {}, 0, false};
  EXPECT_FALSE(ParcoursSubstitutsDeCoursNormal(*B, Autre, &Visiter, &rien, TypeDomaine::DomainePlein()));
  EXPECT_TRUE(rien.Substituts.empty());
}

TEST_F(TSubstitutsEssai, AWalkOnWeeksOutsideEveryRelationCallsNothing) {
  Visites v{&*B, {}, {}, 0, false};
  // The last relation ends at week 21. False is also what a completed walk returns, so the empty
  // list is what proves that the callback was not called.
  EXPECT_FALSE(ParcoursSubstitutsDeCoursNormal(*B, Normal, &Visiter, &v, SemainesEssai(40, 52)));
  EXPECT_TRUE(v.Substituts.empty());
}

}  // namespace NV_FICHIER
}  // namespace nv::test
