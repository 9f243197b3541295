// The journeys between sites (directed, one per ordered pair, the lists by the other site's number) and
// the competence stages (the college and high-school stages by label, the stages in use by rank, the
// language and digital-skills links by stage, the sub-items of a pillar competence by competence, the
// generated unique code, the plain teacher and staff numbers of a sub-item).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/shared/support/base_drv_essai.h"
#include "model/shared/support/cles_references.h"
#include "model/shared/table_drv_competences.h"
#include "model/shared/table_drv_paliers.h"
#include "model/shared/table_drv_professeur.h"
#include "model/shared/table_drv_site.h"
#include "model/shared/table_drv_trajet_site.h"

namespace nv::test {
namespace NV_FICHIER {

// Fills the journey, stage and competence tables of a test base and compares their look-ups with
// the numbers handed out at creation. Both fixtures hold the base as a member, so each test starts
// from its own. The helpers fill a record, pass it to the table's CreerCS and return the number it
// gives; 0 means that the record was refused as a duplicate. A child names its parent by number,
// so the parents come first: sites before a journey, and pillar, element, competence and stage
// before a sub-item.
class Trajets : public ::testing::Test {
 protected:
  uint32_t Site(const std::string& ANom) {
    TypeSite s;
    FBase->FSite->InitialiserArticle(s);
    s.Nom = ANom;
    return FBase->FSite->CreerCS(s);
  }
  // The duration is stored as a fraction of a day: 10 minutes give 10 / 1440, about 0.0069.
  // AMinutes is a double, so the division keeps its fraction; with an integer it would yield 0.
  uint32_t Trajet(uint32_t AA, uint32_t AB, double AMinutes = 10) {
    TypeTrajetSite t{};
    t.NumeroSiteA = AA;
    t.NumeroSiteB = AB;
    t.DureeTrajet = TypeDuree::Create(AMinutes / (24 * 60));
    return FBase->FTrajetSite->CreerCS(t);
  }

  TBaseDrvEssai FBase;
};

TEST_F(Trajets, AJourneyIsDirectedAndUniquePerOrderedPair) {
  const uint32_t a = Site("A"), b = Site("B");
  const uint32_t ab = Trajet(a, b);
  // Stops here on a refusal: a look-up that finds nothing also gives 0, so the comparison below
  // would pass with ab at 0.
  ASSERT_NE(ab, 0u);
  TXiTrajetSite& trajets = *FBase->FTrajetSite;
  EXPECT_EQ(trajets.NumeroArticleDeSiteAEtSiteB(a, b), ab);
  EXPECT_EQ(trajets.NumeroArticleDeSiteAEtSiteB(b, a), 0u);  // the way back is not stored
  // The duration differs from the first journey's (20 against 10), so the refusal rests on the
  // ordered pair alone.
  EXPECT_EQ(Trajet(a, b, 20), 0u);                           // a second journey from A to B
  const uint32_t ba = Trajet(b, a, 15);
  EXPECT_NE(ba, 0u);
  EXPECT_EQ(trajets.NumeroArticleDeSiteAEtSiteB(b, a), ba);
}

TEST_F(Trajets, ListsGoByTheOtherSitesNumberAndAreEmptyForASiteWithoutJourney) {
  const uint32_t a = Site("A"), b = Site("B"), c = Site("C"), seul = Site("Seul");
  // Made out of order, so that the creation order is not the lists' order.
  const uint32_t ac = Trajet(a, c), ab = Trajet(a, b), ca = Trajet(c, a), ba = Trajet(b, a), cb = Trajet(c, b);
  TXiTrajetSite& trajets = *FBase->FTrajetSite;
  // The journey to C was made before the one to B, yet ab comes first because b was numbered
  // before c.
  EXPECT_EQ(trajets.NumerosArticlesDeSiteANumero(a), (TCardinalDynArray{ab, ac}));
  EXPECT_EQ(trajets.NumerosArticlesDeSiteBNumero(a), (TCardinalDynArray{ba, ca}));
  EXPECT_EQ(trajets.NumerosSiteBsDeSiteANumero(a), (TCardinalDynArray{b, c}));
  EXPECT_EQ(trajets.NumerosSiteAsDeSiteBNumero(b), (TCardinalDynArray{a, c}));
  EXPECT_EQ(trajets.NumerosSiteBsDeSiteANumero(c), (TCardinalDynArray{a, b}));
  // Here the other site is the starting one: A, then C.
  EXPECT_EQ(trajets.NumerosArticlesDeSiteBNumero(b), (TCardinalDynArray{ab, cb}));
  EXPECT_TRUE(trajets.NumerosArticlesDeSiteANumero(seul).empty());
  EXPECT_TRUE(trajets.NumerosArticlesDeSiteBNumero(seul).empty());
  EXPECT_TRUE(trajets.NumerosSiteBsDeSiteANumero(seul).empty());
  EXPECT_TRUE(trajets.NumerosSiteAsDeSiteBNumero(seul).empty());
}

class Paliers : public ::testing::Test {
 protected:
  // The code is derived from the rank (rank 2 gives "P2"), so two stages of one test need
  // different ranks to have different codes.
  uint32_t Palier(const std::string& ALibelle, int32_t AOrdre) {
    TypePalier p{};
    p.Libelle = ALibelle;
    p.Code = "P" + std::to_string(AOrdre);
    p.Ordre = AOrdre;
    return FBase->FPalier->CreerCS(p);
  }
  uint32_t Pilier(const std::string& ACode, int32_t AOrdre) {
    TypePilierDeCompetence p{};
    p.Code = ACode;
    p.Libelle = ACode;
    p.Ordre = AOrdre;
    return FBase->FPilierDeCompetence->CreerCS(p);
  }
  uint32_t Element(uint32_t APilier, int32_t AOrdre) {
    TypeElementPilierDeCompetence e{};
    e.NumeroPilierDeCompetence = APilier;
    e.Ordre = AOrdre;
    return FBase->FElementPilierDeCompetence->CreerCS(e);
  }
  uint32_t Competence(uint32_t AElement, int32_t AOrdre) {
    TypeCompetence c{};
    c.NumeroElementPilierDeCompetence = AElement;
    c.Ordre = AOrdre;
    // The counter is raised before use, so the first identifier is "C1". It belongs to the fixture
    // and goes on counting when a test empties the base, so no identifier comes twice within a
    // test.
    c.IDCompetence = "C" + std::to_string(++FCompetences);
    return FBase->FCompetence->CreerCS(c);
  }
  uint32_t Lien(uint32_t APalier, uint32_t APilier) {
    TypeRelationPalierPilierDeCompetence r{};
    r.NumeroPalier = APalier;
    r.NumeroPilierDeCompetence = APilier;
    return FBase->FRelationPalierPilierDeCompetence->CreerCS(r);
  }
  uint32_t SousItem(uint32_t ACompetence, uint32_t APalier, const std::string& ALibelle, const std::string& ACode) {
    TypeSousItem s{};
    s.NumeroCompetence = ACompetence;
    s.NumeroPalier = APalier;
    s.Libelle = ALibelle;
    s.Code = ACode;
    return FBase->FSousItem->CreerCS(s);
  }

  TBaseDrvEssai FBase;
  int FCompetences = 0;
};

TEST_F(Paliers, TheCollegeStageIsKnownByItsLabelAndZeroIsNoStage) {
  TXiPalier& paliers = *FBase->FPalier;
  EXPECT_EQ(paliers.GetNumeroPalierCollege(), 0u);
  // The college look-up gives 0 at this point, so a bare comparison of numbers would find 0 equal
  // to 0 and answer true.
  EXPECT_FALSE(paliers.EstDeNiveauCollege(0));  // 0 is no stage, even while the college stage is missing
  const uint32_t college = Palier(LibellePalierCollege, 1);
  const uint32_t lycee = Palier(LibellePalierLycee, 2);
  EXPECT_EQ(paliers.GetNumeroPalierCollege(), college);
  EXPECT_EQ(paliers.GetNumeroPalierLycee(), lycee);
  EXPECT_TRUE(paliers.EstDeNiveauCollege(college));
  EXPECT_FALSE(paliers.EstDeNiveauCollege(lycee));
  EXPECT_FALSE(paliers.EstDeNiveauCollege(0));
  EXPECT_TRUE(paliers.EstDeNiveauLycee(lycee));
  // The sum of two non-zero numbers is greater than either, so it can match neither stage.
  EXPECT_FALSE(paliers.EstDeNiveauLycee(college + lycee));  // no such stage
}

TEST_F(Paliers, StagesInUseFollowTheirRankAndLeaveOutStagesWithoutLinks) {
  const uint32_t troisieme = Palier("Trois", 3), premier = Palier("Un", 1), second = Palier("Deux", 2);
  const uint32_t pilier = Pilier("HUMAN", 1);
  ASSERT_NE(Lien(troisieme, pilier), 0u);
  ASSERT_NE(Lien(premier, pilier), 0u);
  // This list holds the three stages, linked or not. The one below drops second, which has no
  // link, and still puts rank 1 before rank 3 although rank 3 was made and linked first.
  EXPECT_EQ(FBase->FPalier->NumerosArticlesTriesParOrdre(), (TCardinalDynArray{premier, second, troisieme}));
  EXPECT_EQ(FBase->FRelationPalierPilierDeCompetence->NumerosPaliersUtilises(),
            (TCardinalDynArray{premier, troisieme}));
}

TEST_F(Paliers, TheLanguageLinksDifferOnlyByTheirStage) {
  const uint32_t college = Palier(LibellePalierCollege, 1), lycee = Palier(LibellePalierLycee, 2);
  const uint32_t lve = Pilier(CodePilierLVEA2, 1), infcom = Pilier(CodePilierInfosEtCommunication, 2);
  TXiRelationPalierPilierDeCompetence& liens = *FBase->FRelationPalierPilierDeCompetence;
  const uint32_t lveCollege = Lien(college, lve);
  EXPECT_EQ(liens.NumeroArticleDePilierLVENiveauA2(), lveCollege);
  EXPECT_EQ(liens.NumeroArticleDePilierLVENiveauB1(), 0u);  // no high-school link yet
  const uint32_t lveLycee = Lien(lycee, lve);
  EXPECT_EQ(liens.NumeroArticleDePilierLVENiveauB1(), lveLycee);
  // The digital-skills pillar exists but is not yet linked to any stage; the pillar alone is not
  // enough to give a number.
  EXPECT_EQ(liens.NumeroArticleDePilierB2INiveauCollege(), 0u);
  const uint32_t infcomLycee = Lien(lycee, infcom);
  EXPECT_EQ(liens.NumeroArticleDePilierB2INiveauLycee(), infcomLycee);
  // The default lists are not simply the links of a stage: the high-school stage has both a
  // language and a digital-skills link, and only the latter is in its list, while the college list
  // does hold its language link.
  EXPECT_EQ(liens.NumerosArticlesParDefautDeNiveauCollege(), (TCardinalDynArray{lveCollege}));
  EXPECT_EQ(liens.NumerosArticlesParDefautDeNiveauLycee(), (TCardinalDynArray{infcomLycee}));
  EXPECT_EQ(liens.NumerosPiliersDeCompetenceDePalierNumero(lycee), (TCardinalDynArray{lve, infcom}));
  EXPECT_EQ(liens.NumerosPaliersDePilierDeCompetenceNumero(lve), (TCardinalDynArray{college, lycee}));
}

TEST_F(Paliers, TheUniqueCodeTakesTheLeastFreeRank) {
  struct Cas {
    std::vector<std::string> Pris;
    std::string Attendu;
  };
  // The third case has a gap at rank 1, which is filled although rank 2 is taken. In the last,
  // "3.12.3" has the two numbers the other way round, so it takes no rank from 12.3 and the answer
  // is 12.3.3.
  const Cas cas[] = {
      {{}, "12.3.1"}, {{"12.3.1"}, "12.3.2"}, {{"12.3.2"}, "12.3.1"}, {{"12.3.1", "12.3.2", "3.12.3"}, "12.3.3"}};
  for (const Cas& c : cas) {
    // Without this, the codes of one case would still be taken in the next: "12.3.1" from the
    // second case would turn the third case's answer into "12.3.3".
    FBase->Vider();
    const uint32_t palier = Palier("Un", 1);
    const uint32_t competence = Competence(Element(Pilier("HUMAN", 1), 1), 1);
    // The labels differ (S0, S1, ...) because the sub-items share competence and stage, where a
    // repeated label is refused.
    for (size_t i = 0; i < c.Pris.size(); ++i)
      ASSERT_NE(SousItem(competence, palier, "S" + std::to_string(i), c.Pris[i]), 0u);
    // Article numbers 12 and 3, whatever the articles they designate.
    EXPECT_EQ(FBase->FSousItem->GetCodeUnique(12, 3), c.Attendu) << ::testing::PrintToString(c.Pris);
  }
}

TEST_F(Paliers, SubItemsOfAPillarGoCompetenceAfterCompetenceInThePillarsOrder) {
  const uint32_t palier = Palier("Un", 1), autre = Palier("Deux", 2);
  const uint32_t pilier = Pilier("HUMAN", 1);
  const uint32_t element2 = Element(pilier, 2), element1 = Element(pilier, 1);
  // Competences are made in reverse of the expected order. The list goes by element rank, then
  // competence rank: c11, c12, c21, so s21 comes last although it was made first.
  const uint32_t c21 = Competence(element2, 1), c12 = Competence(element1, 2), c11 = Competence(element1, 1);
  const uint32_t s21 = SousItem(c21, palier, "x", "a"), s12 = SousItem(c12, palier, "x", "b");
  // Label "y" is made before "x" and stays first in the expected lists, so the order within a
  // competence is not that of the labels.
  const uint32_t s11b = SousItem(c11, palier, "y", "c"), s11a = SousItem(c11, palier, "x", "d");
  ASSERT_NE(SousItem(c11, autre, "x", "e"), 0u);   // another stage
  // "X" meets the existing "x", so the label comparison ignores case. The code "A" two lines down
  // clashes with "a" in the same way, even under another competence and stage.
  EXPECT_EQ(SousItem(c11, palier, "X", "f"), 0u);  // label, competence and stage again
  EXPECT_EQ(SousItem(c12, autre, "z", "A"), 0u);   // a code again
  EXPECT_EQ(FBase->FSousItem->NumerosArticlesDePilierEtPalier(pilier, palier),
            (TCardinalDynArray{s11b, s11a, s12, s21}));
  EXPECT_EQ(FBase->FSousItem->NumerosArticlesDeCompetenceEtPalier(c11, palier), (TCardinalDynArray{s11b, s11a}));
}

TEST_F(Paliers, ASubItemsTeacherAndStaffNumbersAreNoReferences) {
  TFabriqueArticles fabrique(*FBase.BaseXi);
  const uint32_t professeur = fabrique.Creer("TXiProfesseur");
  TypeSousItem s{};
  s.NumeroCompetence = Competence(Element(Pilier("HUMAN", 1), 1), 1);
  s.NumeroPalier = Palier("Un", 1);
  s.Libelle = "x";
  s.Code = "1.1.1";
  s.NumeroProfesseur = professeur;
  s.NumeroPersonnel = 999;  // no such staff member
  ASSERT_NE(FBase->FSousItem->CreerCS(s), 0u);
  // The sub-item still holds this teacher's number. A checked reference would block the deletion,
  // and the unknown staff number 999 would have made the creation above fail.
  EXPECT_TRUE(FBase->FProfesseur->EstSupprimable(professeur));
  EXPECT_NO_THROW(FBase->FProfesseur->DetruireCS(professeur));
}

}  // namespace NV_FICHIER
}  // namespace nv::test
