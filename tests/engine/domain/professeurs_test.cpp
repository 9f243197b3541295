// The teacher routines: the look-ups by name (exact, or a name alone borne by one teacher only), the
// real service contribution, the texts of the post, step and place counts, and the label look-ups of
// the tables a teacher points to.
#include "engine/domain/professeurs.h"

#include <gtest/gtest.h>

#include "engine/domain/outil_duree.h"
#include "model/params/support/base_zyv_essai.h"

namespace nv::test {
namespace {

struct TProfesseursEssai : ::testing::Test {
  TBaseZyvEssai B;

  template <class F>
  uint32_t Prof(const char* ANom, const char* APrenom, F AModifier) {
    TypeProfesseur p;
    B->FProfesseur->InitialiserArticle(p);
    p.Ident = ++FIdent;
    p.Nom = ANom;
    p.Prenom = APrenom;
    AModifier(p);
    return B->FProfesseur->CreerArticle(p);
  }
  uint32_t Prof(const char* ANom, const char* APrenom) {
    return Prof(ANom, APrenom, [](TypeProfesseur&) {});
  }
  uint32_t FIdent = 1000;
};

TEST_F(TProfesseursEssai, ANameAndFirstNameMustMatchExactly) {
  const uint32_t martin = Prof("MARTIN", "Anne");
  Prof("MARTIN", "Paul");
  uint32_t numero = 99;
  EXPECT_TRUE(TProfesseur::ProfesseurDeNomPrenomExiste(*B, "MARTIN", "Anne", numero));
  EXPECT_EQ(numero, martin);
  EXPECT_FALSE(TProfesseur::ProfesseurDeNomPrenomExiste(*B, "MARTIN", "Jean", numero));
  EXPECT_EQ(numero, 0u);
  EXPECT_FALSE(TProfesseur::ProfesseurDeNomPrenomExiste(*B, "MART", "Anne", numero));
  EXPECT_EQ(numero, 0u);

  ASSERT_TRUE(AccederProfesseurParNomPrenom(*B, "MARTIN", "Anne"));
  EXPECT_EQ(B->FProfesseur->NumArticleCourant(), martin);
  EXPECT_FALSE(AccederProfesseurParNomPrenom(*B, "MARTIN", ""));
}

TEST_F(TProfesseursEssai, ANameAloneFindsOnlyTheSingleTeacherWithoutFirstName) {
  const uint32_t seul = Prof("DURAND", "");
  Prof("DURAND", "Luc");  // a first name: not counted
  ASSERT_TRUE(AccederProfesseurUniqueDeNomSansPrenom(*B, "DURAND "));
  EXPECT_EQ(B->FProfesseur->NumArticleCourant(), seul);
  EXPECT_FALSE(AccederProfesseurUniqueDeNomSansPrenom(*B, "DURANT"));
  EXPECT_FALSE(AccederProfesseurUniqueDeNomSansPrenom(*B, "DUR"));
}

TEST_F(TProfesseursEssai, RealContributionIsTheServiceLeftNeverBelowZero) {
  const auto h = [](double AHeures) { return TypeDuree::Create(AHeures / 24); };
  struct Cas {
    const char* Nom;
    double Service, Rendu, AHE, Decharge, Attendu;
  };
  const Cas cas[] = {
      {"service left", 18, 10, 1, 2, 5},
      {"exactly covered", 18, 12, 3, 3, 0},
      {"over-covered", 18, 15, 3, 3, 0},
  };
  for (const Cas& c : cas) {
    const uint32_t p = Prof(c.Nom, "", [&](TypeProfesseur& t) {
      t.QuotiteService = h(c.Service);
      t.QuotiteServiceRendu = h(c.Rendu);
      t.AHE = h(c.AHE);
      t.Decharge = h(c.Decharge);
    });
    EXPECT_TRUE(TProfesseur::ApportReel(*B, p) == h(c.Attendu)) << c.Nom;
  }
  EXPECT_TRUE(TProfesseur::ApportReel(*B, 4242) == TypeDuree::Create(0));
  EXPECT_EQ(TProfesseur::StrQuotiteServiceRendu(*B, 4242), "");
}

TEST_F(TProfesseursEssai, PostTextsAndKinds) {
  struct Cas {
    const char* Texte;
    TypeSupport Attendu;
  };
  const Cas cas[] = {{"P", TypeSupport::Principal},  {"principal", TypeSupport::Principal},
                     {"s", TypeSupport::Secondaire}, {"SECONDAIRE", TypeSupport::Secondaire},
                     {"Princ", TypeSupport::Gele},   {"", TypeSupport::Gele}};
  for (const Cas& c : cas) EXPECT_EQ(TypeSupportDeChaine(c.Texte), c.Attendu) << c.Texte;
  EXPECT_EQ(StrSupport(TypeSupport::Gele), "Gelé");
  EXPECT_EQ(StrSupport(static_cast<TypeSupport>(7)), "??");

  const uint32_t p = Prof("LEROY", "", [](TypeProfesseur& t) {
    t.Support = TypeSupport::Secondaire;
    t.EchelonGrade = 0;
  });
  EXPECT_EQ(StrSupportProfesseur(*B, p), "Secondaire");
  EXPECT_EQ(StrEchelonProfesseur(*B, p), "");
  EXPECT_EQ(StrSupportProfesseur(*B, 4242), "");
}

TEST_F(TProfesseursEssai, PlaceCountsShowHoursOrTheDurationAndAStarForNone) {
  const TypeDuree demiHeure = TypeDuree::Create(0.5 / 24);
  EXPECT_EQ(StrNombrePlacesEnHeures(demiHeure, 0), "*");
  EXPECT_EQ(StrNombrePlacesEnHeures(demiHeure, 2), "1");
  EXPECT_EQ(StrNombrePlacesEnHeures(demiHeure, 3), TOutilDuree::DureeEnChaine(TypeDuree::Create(1.5 / 24)));
  EXPECT_EQ(StrMaxDemiJourneesTravaillees(8), "*");
  EXPECT_EQ(StrMaxDemiJourneesTravaillees(3), "3");
}

TEST_F(TProfesseursEssai, LabelLookUpsAreExactAndKeepTheTableOnAMiss) {
  TypeGrade g;
  B->FGrade->InitialiserArticle(g);
  g.Ident = ++FIdent;
  g.Libelle = "AGREGE";
  const uint32_t grade = B->FGrade->CreerArticle(g);
  ASSERT_NE(grade, 0u);
  ASSERT_TRUE(AccederGrade(*B, "AGREGE"));
  EXPECT_EQ(B->FGrade->NumArticleCourant(), grade);
  EXPECT_EQ(StrLibelleCourant(B->FGrade), "AGREGE");
  EXPECT_FALSE(AccederGrade(*B, "AGREG"));
  EXPECT_EQ(B->FGrade->NumArticleCourant(), grade);

  const uint32_t p = Prof("BLANC", "", [&](TypeProfesseur& t) { t.NumeroGrade = grade; });
  EXPECT_EQ(StrGradeProfesseur(*B, p), "AGREGE");
  EXPECT_EQ(StrNatureSupportProfesseur(*B, p), "");
}

}  // namespace
}  // namespace nv::test
