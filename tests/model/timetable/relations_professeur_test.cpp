// The teachers' link tables and the class subjects: the walks of every link table from either side (a
// table of cases: the order each side lists, by the other side's number or by link number), the main
// subjects listed first, levels ordered by rank, incompatible pairs kept as given, and the GEP teacher of
// an establishment. Keys and references are checked by cles_references_zyv_test.cpp.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "model/shared/support/base_drv_essai.h"
#include "model/shared/table_drv_etablissement_base.h"
#include "model/shared/table_drv_matiere.h"
#include "model/shared/table_drv_niveau.h"
#include "model/shared/table_drv_nomenclatures_gep.h"
#include "model/shared/table_drv_professeur.h"
#include "model/shared/table_drv_professeur_gep.h"
#include "model/timetable/support/cles_references_zyv.h"
#include "model/timetable/table_zyv_classe.h"
#include "model/timetable/table_zyv_pole_disciplinaire.h"
#include "model/timetable/table_zyv_relation_classe_matiere.h"
#include "model/timetable/table_zyv_relations_professeur.h"

namespace nv::test {
namespace NV_FICHIER {

using Liste = std::function<TCardinalDynArray(TBaseXiZYV&, uint32_t)>;

class RelationsProfesseur : public ::testing::Test {
 protected:
  RelationsProfesseur() : F(*B.BaseXi, JeuZYV()) {}

  // A link of two articles, every other field emptied; 0 when the table refuses it.
  uint32_t Lien(const std::string& ATable, const char* AChampA, uint32_t AA, const char* AChampB, uint32_t AB) {
    TEnregistrementEssai lien(F.Table(ATable));
    lien.AffecterNombre(AChampA, AA);
    lien.AffecterNombre(AChampB, AB);
    return lien.Table().CreerCS_(lien.Contenu());
  }
  uint32_t Prof() { return F.Creer("TXiProfesseur"); }
  uint32_t Matiere() { return F.Creer("TXiMatiere"); }

  TBaseEssai<TBaseXiZYV> B;
  TFabriqueArticles F;
};

// --- The walks of every link table ---

struct CasLiens {
  const char* table;
  const char* champA;  // the side whose lists follow the other side's number
  const char* tableA;
  const char* champB;
  const char* tableB;
  Liste BsDeA, AsDeB;  // AsDeB nil: the table has no such walk
  Liste liensDeA, liensDeB;
  std::function<uint32_t(TBaseXiZYV&, uint32_t, uint32_t)> lienDe;  // (a, b)
  // The B side lists its links (and its A articles) in link-number order, not by A.
  bool coteBParLien = false;
};

const CasLiens Cas[] = {
    {"TXiRelationProfMatiere", "NumeroProf", "TXiProfesseur", "NumeroMatiere", "TXiMatiere",
     [](TBaseXiZYV& b, uint32_t n) { return b.FRelationProfMatiere->NumerosMatieresDeProfNumero(n); },
     [](TBaseXiZYV& b, uint32_t n) { return b.FRelationProfMatiere->NumerosProfsDeMatiereNumero(n); },
     [](TBaseXiZYV& b, uint32_t n) { return b.FRelationProfMatiere->NumerosArticlesDeProfNumero(n); },
     [](TBaseXiZYV& b, uint32_t n) { return b.FRelationProfMatiere->NumerosArticlesDeMatiereNumero(n); },
     [](TBaseXiZYV& b, uint32_t p, uint32_t m) { return b.FRelationProfMatiere->NumeroParProfEtMatiere(p, m); }},
    {"TXiRelationProfNiveau", "NumeroProf", "TXiProfesseur", "NumeroNiveau", "TXiNiveau",
     [](TBaseXiZYV& b, uint32_t n) { return b.FRelationProfNiveau->NumerosNiveauxDeProfNumero(n); },
     [](TBaseXiZYV& b, uint32_t n) { return b.FRelationProfNiveau->NumerosProfsDeNiveauNumero(n); },
     [](TBaseXiZYV& b, uint32_t n) { return b.FRelationProfNiveau->NumerosArticlesDeProfNumero(n); },
     [](TBaseXiZYV& b, uint32_t n) { return b.FRelationProfNiveau->NumerosArticlesDeNiveauNumero(n); },
     [](TBaseXiZYV& b, uint32_t p, uint32_t n) { return b.FRelationProfNiveau->NumeroArticleParProfEtNiveau(p, n); }},
    {"TXiRelationProfPoleDisciplinaire", "NumeroProf", "TXiProfesseur", "NumeroPole", "TXiPoleDisciplinaire",
     [](TBaseXiZYV& b, uint32_t n) { return b.FRelationProfPoleDisciplinaire->NumerosPolesDeProfNumero(n); },
     [](TBaseXiZYV& b, uint32_t n) { return b.FRelationProfPoleDisciplinaire->NumerosProfsDePoleNumero(n); },
     [](TBaseXiZYV& b, uint32_t n) { return b.FRelationProfPoleDisciplinaire->NumerosArticlesDeProfNumero(n); },
     [](TBaseXiZYV& b, uint32_t n) { return b.FRelationProfPoleDisciplinaire->NumerosArticlesDePoleNumero(n); },
     [](TBaseXiZYV& b, uint32_t p, uint32_t o) {
       return b.FRelationProfPoleDisciplinaire->NumeroArticleDePoleEtProfesseur(o, p);
     }},
    {"TXiRelationProfsIncompatibles", "NumeroProf1", "TXiProfesseur", "NumeroProf2", "TXiProfesseur",
     [](TBaseXiZYV& b, uint32_t n) { return b.FRelationProfsIncompatibles->NumerosProf2sDeProf1Numero(n); },
     [](TBaseXiZYV& b, uint32_t n) { return b.FRelationProfsIncompatibles->NumerosProf1sDeProf2Numero(n); },
     [](TBaseXiZYV& b, uint32_t n) { return b.FRelationProfsIncompatibles->NumerosArticlesDeProf1Numero(n); },
     [](TBaseXiZYV& b, uint32_t n) { return b.FRelationProfsIncompatibles->NumerosArticlesDeProf2Numero(n); },
     [](TBaseXiZYV& b, uint32_t p1, uint32_t p2) {
       return b.FRelationProfsIncompatibles->NumeroArticleDeProf1EtProf2(p1, p2);
     }},
    {"TXiRelationRemplacantMatiere", "NumeroRemplacant", "TXiProfesseur", "NumeroMatiere", "TXiMatiere",
     [](TBaseXiZYV& b, uint32_t n) { return b.FRelationRemplacantMatiere->NumerosMatieresDeRemplacantNumero(n); },
     [](TBaseXiZYV& b, uint32_t n) { return b.FRelationRemplacantMatiere->NumerosRemplacantsDeMatiereNumero(n); },
     [](TBaseXiZYV& b, uint32_t n) { return b.FRelationRemplacantMatiere->NumerosArticlesDeRemplacantNumero(n); },
     [](TBaseXiZYV& b, uint32_t n) { return b.FRelationRemplacantMatiere->NumerosArticlesDeMatiereNumero(n); },
     [](TBaseXiZYV& b, uint32_t p, uint32_t m) {
       return b.FRelationRemplacantMatiere->NumeroArticleDeRemplacantEtMatiere(p, m);
     }},
    {"TXiRelationProfAHE", "NumeroProfesseur", "TXiProfesseur", "NumeroAHE", "TXiAHE",
     [](TBaseXiZYV& b, uint32_t n) { return b.FRelationProfAHE->NumerosAHEDeProfesseurNumero(n); }, nullptr,
     [](TBaseXiZYV& b, uint32_t n) { return b.FRelationProfAHE->NumerosArticlesDeProfesseurNumero(n); },
     [](TBaseXiZYV& b, uint32_t n) { return b.FRelationProfAHE->NumerosArticlesDAHENumero(n); },
     [](TBaseXiZYV& b, uint32_t p, uint32_t a) { return b.FRelationProfAHE->NumeroArticleDeProfEtAHE(p, a); }, true},
    {"TXiRelationProfesseurProfesseurGEP", "NumeroProfesseur", "TXiProfesseur", "NumeroProfesseurGEP",
     "TXiProfesseurGEP",
     [](TBaseXiZYV& b, uint32_t n) {
       return b.FRelationProfesseurProfesseurGEP->NumerosProfesseursGEPDeProfesseurNumero(n);
     },
     [](TBaseXiZYV& b, uint32_t n) {
       return b.FRelationProfesseurProfesseurGEP->NumerosProfesseursDeProfesseurGEPNumero(n);
     },
     [](TBaseXiZYV& b, uint32_t n) { return b.FRelationProfesseurProfesseurGEP->NumerosArticlesDeProfesseurNumero(n); },
     [](TBaseXiZYV& b, uint32_t n) {
       return b.FRelationProfesseurProfesseurGEP->NumerosArticlesDeProfesseurGEPNumero(n);
     },
     [](TBaseXiZYV& b, uint32_t p, uint32_t g) {
       return b.FRelationProfesseurProfesseurGEP->NumeroArticleDeProfesseurEtProfesseurGEP(p, g);
     },
     true},
    {"TXiRelationClasseMatiere", "NumeroClasse", "TXiClasse", "NumeroMatiere", "TXiMatiere",
     [](TBaseXiZYV& b, uint32_t n) { return b.FRelationClasseMatiere->NumerosMatieresDeClasseNumero(n); },
     [](TBaseXiZYV& b, uint32_t n) { return b.FRelationClasseMatiere->NumerosClassesDeMatiereNumero(n); },
     [](TBaseXiZYV& b, uint32_t n) { return b.FRelationClasseMatiere->NumerosArticlesDeClasseNumero(n); },
     [](TBaseXiZYV& b, uint32_t n) { return b.FRelationClasseMatiere->NumerosArticlesDeMatiereNumero(n); },
     [](TBaseXiZYV& b, uint32_t c, uint32_t m) { return b.FRelationClasseMatiere->NumeroParClasseEtMatiere(c, m); }},
};

class Liens : public RelationsProfesseur, public ::testing::WithParamInterface<CasLiens> {};

// Links made out of order: each side's lists come sorted as their index (or the link numbers) says, and
// an article without links has empty lists.
TEST_P(Liens, EachSideListsInItsOrder) {
  const CasLiens& c = GetParam();
  TBaseXiZYV& b = *B.BaseXi;
  const uint32_t a1 = F.Creer(c.tableA), a2 = F.Creer(c.tableA), sansLien = F.Creer(c.tableA);
  const uint32_t b1 = F.Creer(c.tableB), b2 = F.Creer(c.tableB), b3 = F.Creer(c.tableB);
  ASSERT_LT(a1, a2);
  ASSERT_LT(b1, b2);
  ASSERT_LT(b2, b3);

  const uint32_t l13 = Lien(c.table, c.champA, a1, c.champB, b3);
  const uint32_t l21 = Lien(c.table, c.champA, a2, c.champB, b1);
  const uint32_t l11 = Lien(c.table, c.champA, a1, c.champB, b1);
  const uint32_t l12 = Lien(c.table, c.champA, a1, c.champB, b2);
  for (uint32_t lien : {l13, l21, l11, l12}) ASSERT_NE(lien, 0u);

  EXPECT_EQ(c.BsDeA(b, a1), (TCardinalDynArray{b1, b2, b3}));
  EXPECT_EQ(c.BsDeA(b, a2), (TCardinalDynArray{b1}));
  EXPECT_EQ(c.liensDeA(b, a1), (TCardinalDynArray{l11, l12, l13}));
  if (c.AsDeB) {
    EXPECT_EQ(c.AsDeB(b, b1), c.coteBParLien ? (TCardinalDynArray{a2, a1}) : (TCardinalDynArray{a1, a2}));
  }
  EXPECT_EQ(c.liensDeB(b, b1), c.coteBParLien ? (TCardinalDynArray{l21, l11}) : (TCardinalDynArray{l11, l21}));
  EXPECT_EQ(c.lienDe(b, a1, b2), l12);
  EXPECT_EQ(c.lienDe(b, a2, b2), 0u);

  EXPECT_TRUE(c.BsDeA(b, sansLien).empty());
  EXPECT_TRUE(c.liensDeA(b, sansLien).empty());
  EXPECT_TRUE(c.liensDeB(b, F.Creer(c.tableB)).empty());
  if (c.AsDeB) {
    EXPECT_TRUE(c.AsDeB(b, 0).empty());
  }
}

INSTANTIATE_TEST_SUITE_P(ZYV, Liens, ::testing::ValuesIn(Cas), [](const ::testing::TestParamInfo<CasLiens>& AInfo) {
  return std::string(AInfo.param.table + 3);
});

// --- Subjects, levels, incompatible pairs ---

TEST_F(RelationsProfesseur, MainSubjectsComeFirstEvenWithTheHighestNumbers) {
  const uint32_t prof = Prof();
  const uint32_t m1 = Matiere(), m2 = Matiere(), m3 = Matiere();
  auto lien = [&](uint32_t AMatiere, bool APrincipale, bool AManuelle = false) {
    TypeRelationProfMatiere r;
    B->FRelationProfMatiere->InitialiserArticle(r);
    r.NumeroProf = prof;
    r.NumeroMatiere = AMatiere;
    r.MatierePrincipale = APrincipale;
    r.CreationManuelle = AManuelle;
    return B->FRelationProfMatiere->CreerCS(r);
  };
  const uint32_t l3 = lien(m3, true), l1 = lien(m1, false), l2 = lien(m2, false);
  EXPECT_EQ(B->FRelationProfMatiere->NumerosMatieresDeProfNumero(prof), (TCardinalDynArray{m3, m1, m2}));
  EXPECT_EQ(B->FRelationProfMatiere->NumerosArticlesDeProfNumero(prof), (TCardinalDynArray{l3, l1, l2}));

  // The flag is not exclusive: two main subjects come first, ascending.
  TypeRelationProfMatiere r = B->FRelationProfMatiere->Get(l2);
  r.MatierePrincipale = true;
  B->FRelationProfMatiere->ModifierCS(l2, r);
  EXPECT_EQ(B->FRelationProfMatiere->NumerosMatieresDeProfNumero(prof), (TCardinalDynArray{m2, m3, m1}));

  // One link per teacher and subject, whatever its flags.
  EXPECT_EQ(lien(m1, true, true), 0u);
  EXPECT_EQ(B->FRelationProfMatiere->NumeroParProfEtMatiere(prof, m1), l1);
}

TEST_F(RelationsProfesseur, LevelsFollowTheirRankThenTheNumber) {
  const uint32_t p1 = Prof(), p2 = Prof(), p3 = Prof();
  const uint32_t n1 = F.Creer("TXiNiveau"), n2 = F.Creer("TXiNiveau");
  auto lien = [&](uint32_t AProf, uint32_t ANiveau, uint32_t AOrdre) {
    TypeRelationProfNiveau r;
    B->FRelationProfNiveau->InitialiserArticle(r);
    r.NumeroProf = AProf;
    r.NumeroNiveau = ANiveau;
    r.Ordre = AOrdre;
    return B->FRelationProfNiveau->CreerCS(r);
  };
  lien(p3, n1, 1);
  const uint32_t p1n1 = lien(p1, n1, 2);
  lien(p2, n1, 1);
  const uint32_t p1n2 = lien(p1, n2, 1);
  // A level's teachers by rank; equal ranks by teacher number.
  EXPECT_EQ(B->FRelationProfNiveau->NumerosProfsDeNiveauNumero(n1), (TCardinalDynArray{p2, p3, p1}));
  // A teacher's links by rank, its levels by level number.
  EXPECT_EQ(B->FRelationProfNiveau->NumerosArticlesDeProfNumero(p1), (TCardinalDynArray{p1n2, p1n1}));
  EXPECT_EQ(B->FRelationProfNiveau->NumerosNiveauxDeProfNumero(p1), (TCardinalDynArray{n1, n2}));
  EXPECT_EQ(B->FRelationProfNiveau->NumeroArticleDeProfEtNiveau(p1, n2), p1n2);
}

TEST_F(RelationsProfesseur, IncompatiblePairsAreKeptAsGivenAndListedFromBothSides) {
  const uint32_t a = Prof(), b = Prof(), c = Prof();
  auto paire = [&](uint32_t AProf1, uint32_t AProf2) {
    return Lien("TXiRelationProfsIncompatibles", "NumeroProf1", AProf1, "NumeroProf2", AProf2);
  };
  const uint32_t ac = paire(a, c), ab = paire(a, b), ba = paire(b, a), aa = paire(a, a), ca = paire(c, a);
  for (uint32_t p : {ac, ab, ba, aa, ca}) ASSERT_NE(p, 0u);
  EXPECT_EQ(paire(a, b), 0u);

  TXiRelationProfsIncompatibles& t = *B->FRelationProfsIncompatibles;
  EXPECT_EQ(t.NumeroArticleDeProf1EtProf2(a, b), ab);
  EXPECT_EQ(t.NumeroArticleDeProf1EtProf2(b, a), ba);
  EXPECT_EQ(t.NumeroArticleDeProf1EtProf2(b, c), 0u);
  // First as first teacher (by second), then as second teacher (by first): (a, a) twice.
  EXPECT_EQ(t.NumerosArticlesDeProfNumero(a), (TCardinalDynArray{aa, ab, ac, aa, ba, ca}));
  EXPECT_EQ(t.NumerosArticlesDeProfNumero(b), (TCardinalDynArray{ba, ab}));
  EXPECT_TRUE(t.NumerosArticlesDeProfNumero(Prof()).empty());
}

// --- The GEP teacher of an establishment ---

TEST_F(RelationsProfesseur, GEPTeacherOfAnEstablishment) {
  const uint32_t e1 = F.Creer("TXiEtablissementBase"), e2 = F.Creer("TXiEtablissementBase");
  const uint32_t e3 = F.Creer("TXiEtablissementBase");
  auto gep = [&](uint32_t AEtablissement, const char* AIndividu) {
    TypeProfesseurGEP g;
    B->FProfesseurGEP->InitialiserArticle(g);
    g.NumeroEtablissementBase = AEtablissement;
    g.NumeroIndividu = AIndividu;
    return B->FProfesseurGEP->CreerCS(g);
  };
  const uint32_t g1 = gep(e2, "1"), g2 = gep(e1, "2"), g3 = gep(e1, "3");
  ASSERT_LT(g1, g2);
  ASSERT_LT(g2, g3);
  auto lien = [&](uint32_t AProf, uint32_t AGEP) {
    return Lien("TXiRelationProfesseurProfesseurGEP", "NumeroProfesseur", AProf, "NumeroProfesseurGEP", AGEP);
  };
  const uint32_t prof = Prof(), sansLien = Prof(), sansGEP = Prof();
  for (uint32_t g : {0u, g3, g1, g2}) ASSERT_NE(lien(prof, g), 0u);
  ASSERT_NE(lien(sansGEP, 0), 0u);

  TXiRelationProfesseurProfesseurGEP& t = *B->FRelationProfesseurProfesseurGEP;
  EXPECT_EQ(t.NumerosProfesseursGEPDeProfesseurNumero(prof), (TCardinalDynArray{0, g1, g2, g3}));
  // The first in GEP teacher number wins; a link without GEP teacher is skipped without being read.
  EXPECT_EQ(t.NumeroProfesseurGEPDeProfesseurEtDEtablissementBase(prof, e1), g2);
  EXPECT_EQ(t.NumeroProfesseurGEPDeProfesseurEtDEtablissementBase(prof, e2), g1);
  EXPECT_EQ(t.NumeroProfesseurGEPDeProfesseurEtDEtablissementBase(prof, e3), 0u);
  EXPECT_EQ(t.NumeroProfesseurGEPDeProfesseurEtDEtablissementBase(sansLien, e1), 0u);
  EXPECT_EQ(t.NumeroProfesseurGEPDeProfesseurEtDEtablissementBase(sansGEP, e1), 0u);

  // A link naming a GEP teacher that no longer exists (only the unchecked kernel creation makes one) is
  // an error, not a silent 0.
  TypeRelationProfesseurProfesseurGEP orphelin{};
  orphelin.NumeroProfesseur = sansLien;
  orphelin.NumeroProfesseurGEP = B->FProfesseurGEP->NumeroMax() + 1;
  ASSERT_NE(t.CreerArticle(orphelin), 0u);
  EXPECT_THROW(t.NumeroProfesseurGEPDeProfesseurEtDEtablissementBase(sansLien, e1), EExceptionArticleInexistant);
}

}  // namespace NV_FICHIER
}  // namespace nv::test
