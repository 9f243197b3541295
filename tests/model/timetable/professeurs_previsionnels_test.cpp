// The forecast teachers and their groupings: descendants, link numbers and tops, the positions of a
// wished or proposed teacher with and without grouped ones, the reset for the distribution, the subject
// of a position, and walks that end on a loop of links.
#include <gtest/gtest.h>

#include <vector>

#include "model/shared/table_drv_matiere.h"
#include "model/shared/table_drv_professeur.h"
#include "model/timetable/support/previsionnel_essai.h"
#include "model/timetable/table_zyv_alignement_previsionnel.h"
#include "model/timetable/table_zyv_professeur_previsionnel.h"

namespace nv::test {
namespace NV_FICHIER {

class ProfesseursPrevisionnels : public PrevisionnelEssai {
 protected:
  TXiProfesseurPrevisionnel& Positions() { return *B->FProfesseurPrevisionnel; }
  TXiRelationProfesseurPrevisionnel& Liens() { return *B->FRelationProfesseurPrevisionnel; }
  uint32_t Position(const std::function<void(TypeProfesseurPrevisionnel&)>& AReglage = {}) {
    TypeProfesseurPrevisionnel position;
    Positions().InitialiserArticle(position);
    if (AReglage) AReglage(position);
    const uint32_t numero = Positions().CreerCS(position);
    EXPECT_NE(numero, 0u);
    return numero;
  }
  uint32_t Lier(uint32_t APere, uint32_t AEnfant) {
    TypeRelationProfesseurPrevisionnel lien{};
    lien.NumeroPere = APere;
    lien.NumeroFils = AEnfant;
    return Liens().CreerCS(lien);
  }
};

// Grouping G with A and B, B grouping C; numbers chosen so that the ascending order differs from the
// order of creation of the links.
TEST_F(ProfesseursPrevisionnels, AGroupingsSubtree) {
  const uint32_t c = Position(), a = Position(), b = Position(), g = Position();
  const uint32_t lienBC = Lier(b, c), lienGA = Lier(g, a), lienGB = Lier(g, b);
  EXPECT_EQ(Liens().NumerosFilsDeProfesseurPrevisionnel(g), (TCardinalDynArray{c, a, b}));
  EXPECT_EQ(Liens().NumerosFilsDeProfesseurPrevisionnel(b), (TCardinalDynArray{c}));
  EXPECT_TRUE(Liens().NumerosFilsDeProfesseurPrevisionnel(a).empty());
  EXPECT_EQ(Liens().EnsembleRelationsDeProfesseurPrevisionnelPere(g).ToArray(),
            (TCardinalDynArray{lienBC, lienGA, lienGB}));
  EXPECT_EQ(Liens().NumerosFilssDePereNumero(g), (TCardinalDynArray{a, b}));
  const struct {
    uint32_t position, haut;
    bool fils;
  } cas[] = {{a, g, true}, {c, b, true}, {g, g, false}, {999, 999, false}};
  for (const auto& x : cas) {
    SCOPED_TRACE(x.position);
    EXPECT_EQ(Liens().NumeroProfesseurPrevisionnelPereDeProfesseurPrevisionnelNumero(x.position), x.haut);
    EXPECT_EQ(Liens().ProfesseurPrevisionnelNumeroEstFils(x.position), x.fils);
  }
  // A position is the child of one link only.
  EXPECT_EQ(Lier(a, c), 0u);
}

// A link to a missing position adds nothing to the descendants, not even its own links; the link
// numbers follow them still.
TEST_F(ProfesseursPrevisionnels, ALinkToAMissingPosition) {
  const uint32_t g = Position(), a = Position();
  const uint32_t manquant = 999;
  TypeRelationProfesseurPrevisionnel lien{};
  lien.NumeroPere = g;
  lien.NumeroFils = manquant;
  lien.Ident = 901;  // local creations give no ident
  const uint32_t lienManquant = Liens().CreerArticle(lien);
  lien.NumeroPere = manquant;
  lien.NumeroFils = a;
  lien.Ident = 902;
  const uint32_t lienSous = Liens().CreerArticle(lien);
  ASSERT_NE(lienManquant, 0u);
  ASSERT_NE(lienSous, 0u);
  EXPECT_TRUE(Liens().NumerosFilsDeProfesseurPrevisionnel(g).empty());
  EXPECT_EQ(Liens().EnsembleRelationsDeProfesseurPrevisionnelPere(g).ToArray(),
            (TCardinalDynArray{lienManquant, lienSous}));
}

// P1 (wished T, not grouped), P2 (wished T, grouped by G), P3 (proposed T, a teacher of its discipline
// required), P4 (proposed T, not required).
TEST_F(ProfesseursPrevisionnels, ThePositionsOfATeacher) {
  const uint32_t t = FFabrique.Creer("TXiProfesseur");
  const uint32_t autre = FFabrique.Creer("TXiProfesseur");
  const uint32_t p2 = Position([&](auto& p) {
    p.NumeroProfSouhaite = t;
    p.NumeroProfPropose = autre;
  });
  const uint32_t p1 = Position([&](auto& p) { p.NumeroProfSouhaite = t; });
  const uint32_t g = Position([&](auto& p) { p.NumeroProfSouhaite = autre; });
  ASSERT_NE(Lier(g, p2), 0u);
  const uint32_t p3 = Position([&](auto& p) {
    p.NumeroProfPropose = t;
    p.ProfDeLaDiscipline = true;
  });
  const uint32_t p4 = Position([&](auto& p) { p.NumeroProfPropose = t; });
  ASSERT_NE(Lier(g, p3), 0u);

  // Index 4 orders by proposed teacher: P1 (none) before P2.
  EXPECT_EQ(Liens().NumerosProfesseursPrevisionnelDeProfesseurSouhaiteNumero(t, false), (TCardinalDynArray{p1}));
  EXPECT_EQ(Liens().NumerosProfesseursPrevisionnelDeProfesseurSouhaiteNumero(t, true), (TCardinalDynArray{p1, p2}));
  EXPECT_EQ(Liens().NumerosProfesseursPrevisionnelDeProfesseurProposeNumero(t, false), (TCardinalDynArray{p4}));
  EXPECT_EQ(Liens().NumerosProfesseursPrevisionnelDeProfesseurProposeNumero(t, true), (TCardinalDynArray{p3, p4}));
  EXPECT_TRUE(
      Liens().NumerosProfesseurPrevisionnelDeProfProposeNumeroSiProfDeLaDisciplineObligatoire(t, false).empty());
  EXPECT_EQ(Liens().NumerosProfesseurPrevisionnelDeProfProposeNumeroSiProfDeLaDisciplineObligatoire(t, true),
            (TCardinalDynArray{p3}));
  EXPECT_TRUE(Liens().NumerosProfesseursPrevisionnelDeProfesseurSouhaiteNumero(999, true).empty());
}

TEST_F(ProfesseursPrevisionnels, TheResetForTheDistributionKeepsEverythingElse) {
  TypeProfesseurPrevisionnel p;
  Positions().InitialiserArticle(p);
  p.NumeroProfSouhaite = 4;
  p.NumeroProfPropose = 5;
  p.NumeroAlignementMatiere = 6;
  p.Duree = Heures(18);
  p.ProfDeLaDiscipline = p.Desactive = true;
  TypeProfesseurPrevisionnel attendu = p;
  p.EtatService = TypeEtatServiceRepart::EnEchecRepart;
  p.CauseEchec = TypeCauseEchecRepart::ceHSMaxProfAtteint;
  p.EstRattache = true;
  TXiProfesseurPrevisionnel::InitialiserPourRepartition(p);
  EXPECT_TRUE(Positions().GetInfosChamps()->CompareContenus(&p, &attendu).empty());
  EXPECT_EQ(p.EtatService, TypeEtatServiceRepart::NonAttribue);
  EXPECT_EQ(p.CauseEchec, TypeCauseEchecRepart::ceInconnu);
  EXPECT_FALSE(p.EstRattache);
}

TEST_F(ProfesseursPrevisionnels, TheSubjectOfAPosition) {
  const uint32_t matiere = FFabrique.Creer("TXiMatiere");
  const uint32_t am = AlignementMatiere(0, matiere);
  const uint32_t enseigne = Position([&](auto& p) { p.NumeroAlignementMatiere = am; });
  const uint32_t regroupement = Position();
  EXPECT_EQ(Positions().NumeroMatiere(enseigne), matiere);
  EXPECT_EQ(Positions().NumeroAlignementMatiere(enseigne), am);
  EXPECT_EQ(Positions().NumeroMatiere(regroupement), 0u);
  EXPECT_EQ(Positions().NumeroMatiere(999), 0u);
  EXPECT_EQ(Positions().NumeroAlignementMatiere(999), 0u);
  EXPECT_FALSE(TXiProfesseurPrevisionnel::EstRegroupement(Positions().Get(enseigne)));
  EXPECT_TRUE(TXiProfesseurPrevisionnel::EstRegroupement(Positions().Get(regroupement)));
  // A grouping with children is still a grouping, and a position with children is not.
  ASSERT_NE(Lier(enseigne, regroupement), 0u);
  EXPECT_FALSE(TXiProfesseurPrevisionnel::EstRegroupement(Positions().Get(enseigne)));
  // The subject alignment of a position cannot be deleted while named.
  EXPECT_THROW(B->FAlignementMatierePrevisionnel->DetruireCS(am), EExceptionReferencementArticleSurSuppression);
}

// Links in a loop (X groups Y, Y groups Z, Z groups X), made with local creations: the walks end, each
// position and link once, the start left out of its own descendants.
TEST_F(ProfesseursPrevisionnels, WalksEndOnALoopOfLinks) {
  const uint32_t x = Position(), y = Position(), z = Position();
  TCardinalDynArray liens;
  for (auto [pere, enfant] : {std::pair{x, y}, std::pair{y, z}, std::pair{z, x}}) {
    TypeRelationProfesseurPrevisionnel lien{};
    lien.NumeroPere = pere;
    lien.NumeroFils = enfant;
    lien.Ident = 900 + enfant;  // a local creation gives no ident
    liens.push_back(Liens().CreerArticle(lien));
    ASSERT_NE(liens.back(), 0u);
  }
  EXPECT_EQ(Liens().NumerosFilsDeProfesseurPrevisionnel(x), (TCardinalDynArray{y, z}));
  EXPECT_EQ(Liens().EnsembleRelationsDeProfesseurPrevisionnelPere(y).ToArray(), liens);
  EXPECT_EQ(Liens().NumeroProfesseurPrevisionnelPereDeProfesseurPrevisionnelNumero(x), z);
}

}  // namespace NV_FICHIER
}  // namespace nv::test
