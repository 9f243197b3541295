// The web portal tables (meals by whole date-time, the dishes of a meal and the meals of a dish, the
// answers of a question by text, a new agenda event, the class council's colour and title) and the
// competence tables (the nine fixed pillars protected by their exact code, found accents and case
// aside, the default pillars of a level, elements and competences by order without the negative ones,
// the protection following the pillar, short identifiers).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/date_heure.h"
#include "model/shared/support/base_drv_essai.h"
#include "model/shared/table_drv_competences.h"
#include "model/shared/table_drv_internet.h"

namespace nv::test {
namespace NV_FICHIER {

// Two in-memory style fixtures, one for the portal tables and one for the competence tables, each
// own a test database through which small helpers create records. A helper fills a record, passes
// it to CreerCS and hands back the resulting number, where 0 stands for a refused creation. Tests
// keep those numbers, use them to link child records to parents, then query the tables and compare
// the numbers returned. Expected lists are exact, so the order in which a test creates records
// matters. One further test, with no fixture, checks enumeration metadata.
class Portail : public ::testing::Test {
 protected:
  // InitialiserArticle comes before the date is set, because an initialiser may overwrite fields
  // already filled, as the agenda event test shows.
  uint32_t Repas(TDateTime ADate) {
    TypeInternetRepas r;
    FBase->FInternetRepas->InitialiserArticle(r);
    r.Date = ADate;
    return FBase->FInternetRepas->CreerCS(r);
  }
  uint32_t Plat(const std::string& ANom) {
    TypeInternetAliment a;
    FBase->FInternetAliment->InitialiserArticle(a);
    a.Nom = ANom;
    return FBase->FInternetAliment->CreerCS(a);
  }
  // ASSERT_NE needs a function returning void. On failure it leaves only this helper, and the
  // calling test carries on.
  void Servir(uint32_t ARepas, uint32_t APlat) {
    TypeInternetRelationRepasAliment r{};
    r.NumeroInternetRepas = ARepas;
    r.NumeroInternetAliment = APlat;
    ASSERT_NE(FBase->FInternetRelationRepasAliment->CreerCS(r), 0u);
  }

  TBaseDrvEssai FBase;
};

TEST_F(Portail, MealsAreKeyedByTheirWholeDateAndTime) {
  const TDateTime jour = EncoderDate(2024, 10, 7);
  const uint32_t midi = Repas(jour + 0.5);
  // A TDateTime counts in days, so 0.5 is noon and 19.0 / 24 is seven in the evening. With
  // integers, 19 / 24 would be 0 and the meal would fall at midnight.
  const uint32_t soir = Repas(jour + 19.0 / 24);
  EXPECT_NE(midi, 0u);
  EXPECT_NE(soir, 0u);
  EXPECT_EQ(Repas(jour + 0.5), 0u);  // the same date and time again
  EXPECT_EQ(FBase->FInternetRepas->NumeroArticleDeDate(jour + 0.5), midi);
  EXPECT_EQ(FBase->FInternetRepas->NumeroArticleDeDate(jour + 19.0 / 24), soir);
  // The bare day means midnight. Two meals exist on that day, yet neither is returned: the search
  // doesn't fall back to the day alone.
  EXPECT_EQ(FBase->FInternetRepas->NumeroArticleDeDate(jour), 0u);
}

TEST_F(Portail, DishesOfAMealAndMealsOfADishInIncreasingNumber) {
  const uint32_t r1 = Repas(1), r2 = Repas(2), r3 = Repas(3);
  const uint32_t soupe = Plat("Soupe"), gratin = Plat("Gratin"), fruit = Plat("Fruit");
  // The dishes are served in a different order from their creation, so a list in insertion order
  // would fail the checks below.
  Servir(r2, fruit);
  Servir(r2, soupe);
  Servir(r1, fruit);
  Servir(r2, gratin);
  auto& relations = *FBase->FInternetRelationRepasAliment;
  EXPECT_EQ(relations.NumerosInternetAlimentsDInternetRepasNumero(r2), (TCardinalDynArray{soupe, gratin, fruit}));
  EXPECT_EQ(relations.NumerosInternetRepasDInternetAlimentNumero(fruit), (TCardinalDynArray{r1, r2}));
  EXPECT_TRUE(relations.NumerosInternetAlimentsDInternetRepasNumero(r3).empty());
  EXPECT_EQ(relations.NumerosArticlesDInternetRepasNumero(r2).size(), 3u);
  // The link between r2 and soupe came from the second call to Servir, hence record number 2.
  EXPECT_EQ(relations.NumeroArticleDInternetRepasEtInternetAliment(r2, soupe), 2u);
  // Dish names are unique with case ignored, so "SOUPE" collides with "Soupe" and is refused.
  EXPECT_EQ(Plat("SOUPE"), 0u);
}

TEST_F(Portail, AnswersOfAQuestionByText) {
  TypeInternetEnumere q;
  FBase->FInternetEnumere->InitialiserArticle(q);
  q.Nom = "Couleur";
  const uint32_t question = FBase->FInternetEnumere->CreerCS(q);
  auto reponse = [&](const std::string& ATexte, uint32_t ARang) {
    TypeInternetListeReponse r{};
    r.NumeroEnumere = question;
    r.Texte = ATexte;
    r.RangAffiche = ARang;
    return FBase->FInternetListeReponse->CreerCS(r);
  };
  const uint32_t vert = reponse("vert", 1), bleu = reponse("Bleu", 2), rouge = reponse("rouge", 3);
  // The order is that of the texts, not of RangAffiche: the ranks 1, 2, 3 would have given vert,
  // bleu, rouge.
  EXPECT_EQ(FBase->FInternetListeReponse->NumerosArticlesDEnumereNumero(question),
            (TCardinalDynArray{bleu, rouge, vert}));
  EXPECT_EQ(FBase->FInternetListeReponse->NumeroArticleDEnumereEtTexte(question, "VERT"), vert);
  // A new rank doesn't make an answer distinct. Within the question, "Rouge" matches the existing
  // "rouge" and the creation yields 0.
  EXPECT_EQ(reponse("Rouge", 4), 0u);
}

TEST_F(Portail, ANewEventAndTheClassCouncilDefaults) {
  TypeInternetEvenement e;
  // The fields get non-default values first, so the checks prove that InitialiserArticle really
  // resets them.
  e.Genre = TypeGenreInternetEvenement::GIE_ConseilDeClasse;
  e.IdentZYVSession = 9;
  e.Titre = "x";
  FBase->FInternetEvenement->InitialiserArticle(e);
  EXPECT_EQ(e.Genre, TypeGenreInternetEvenement::GIE_Autres);
  EXPECT_EQ(e.IdentZYVSession, 0u);
  EXPECT_EQ(e.Titre.VersChaine(), "");
  EXPECT_TRUE(e.ListePublics.EstVide());
  EXPECT_EQ(TXiInternetEvenement::GetCouleurConseilDeClasseParDefaut(), 0xACA0FF);
  EXPECT_EQ(TXiInternetEvenement::GetTitreConseilDeClasseParDefaut(), "Conseil de classe");
}

TEST(PortailEnumerations, ThePagesOfThePortalAreNamedOnceInOrder) {
  const TTypeInfo* info = InfoType<TypeGenreOngletInternet>();
  ASSERT_EQ(info->NomsValeurs.size(), 55u);
  EXPECT_EQ(info->NomsValeurs.front(), "Onglet_General_Racine");
  EXPECT_EQ(info->NomsValeurs[24], "_Onglet_Saisie_Notes_Groupe");
  EXPECT_EQ(info->NomsValeurs.back(), "Onglet_Envoi_Email_Etablissement");
  // With 55 names and a last value of 54, names and numeric values stay aligned from zero.
  // Inserting or removing a page before this one shifts it and fails here.
  EXPECT_EQ(static_cast<int>(TypeGenreOngletInternet::Onglet_Envoi_Email_Etablissement), 54);
  EXPECT_EQ(NbValeurs<TypeGenreEspace>(), 14u);
}

// Helpers build the chain from pillar to element to competence, each taking the number its
// parent's helper returned. Codes default to empty for elements and competences, which matters
// where lists are sorted by code.
class Competences : public ::testing::Test {
 protected:
  uint32_t Pilier(const std::string& ACode, int32_t AOrdre) {
    TypePilierDeCompetence p;
    Piliers().InitialiserArticle(p);
    p.Code = ACode;
    p.Ordre = AOrdre;
    return Piliers().CreerCS(p);
  }
  uint32_t Element(uint32_t APilier, int32_t AOrdre, const std::string& ACode = "") {
    TypeElementPilierDeCompetence e{};
    e.NumeroPilierDeCompetence = APilier;
    e.Ordre = AOrdre;
    e.CodeReference = ACode;
    return FBase->FElementPilierDeCompetence->CreerCS(e);
  }
  uint32_t Competence(uint32_t AElement, int32_t AOrdre, const std::string& AId, const std::string& ACode = "") {
    TypeCompetence c{};
    c.NumeroElementPilierDeCompetence = AElement;
    c.Ordre = AOrdre;
    c.IDCompetence = AId;
    c.CodeReference = ACode;
    return FBase->FCompetence->CreerCS(c);
  }
  TXiPilierDeCompetence& Piliers() { return *FBase->FPilierDeCompetence; }

  TBaseDrvEssai FBase;
};

TEST_F(Competences, FixedPillarsAreProtectedByTheirExactCode) {
  // The code index ignores case: "Math" is a pillar of its own base.
  const uint32_t libre = Pilier("Math", 3);
  EXPECT_TRUE(Piliers().EstModifiable(libre));
  EXPECT_TRUE(Piliers().EstSupprimable(libre));
  // "Math" must go before "MATH" is created, since both share one key in an index that ignores
  // case.
  Piliers().Vider();
  const uint32_t math = Pilier("MATH", 1);
  const uint32_t b2i = Pilier("B2I Collège", 2);
  for (uint32_t fixe : {math, b2i}) {
    EXPECT_FALSE(Piliers().EstModifiable(fixe));
    EXPECT_FALSE(Piliers().EstSupprimable(fixe));
  }
  EXPECT_TRUE(Piliers().EstModifiable(Pilier("B2I College", 3)));  // an accent makes the difference
  // An unknown pillar number raises instead of answering false, and so does 0. A refused creation
  // passed straight to these methods therefore can't go unnoticed.
  EXPECT_THROW(Piliers().EstModifiable(999), EExceptionArticleInexistant);
  EXPECT_THROW(Piliers().EstSupprimable(0), EExceptionArticleInexistant);

  // Elements and competences follow their pillar.
  const uint32_t elementFixe = Element(math, 1), elementLibre = Element(Pilier("Libre", 4), 1);
  const uint32_t competenceFixe = Competence(elementFixe, 1, "C1"), competenceLibre = Competence(elementLibre, 1, "C2");
  EXPECT_FALSE(FBase->FElementPilierDeCompetence->EstModifiable(elementFixe));
  EXPECT_FALSE(FBase->FCompetence->EstSupprimable(competenceFixe));
  EXPECT_TRUE(FBase->FElementPilierDeCompetence->EstSupprimable(elementLibre));
  EXPECT_TRUE(FBase->FCompetence->EstModifiable(competenceLibre));
  // Unlike a pillar, a competence number that doesn't exist counts as modifiable and raises
  // nothing.
  EXPECT_TRUE(FBase->FCompetence->EstModifiable(999));
  // A pillar that is gone (stored without the checks) raises.
  TypeElementPilierDeCompetence orphelin{};
  orphelin.NumeroPilierDeCompetence = 777;
  // CreerArticle stores the element although pillar 777 doesn't exist. The error appears only when
  // the protection check looks the pillar up.
  const uint32_t sansPilier = FBase->FElementPilierDeCompetence->CreerArticle(orphelin);
  EXPECT_THROW(FBase->FElementPilierDeCompetence->EstModifiable(sansPilier), EExceptionArticleInexistant);
}

TEST_F(Competences, FixedPillarsAreFoundAccentsAndCaseAside) {
  EXPECT_EQ(Piliers().GetNumeroMathEtCultureSc(), 0u);
  const uint32_t math = Pilier("Math", 1);
  // "Math" is found here although the previous test shows it unprotected: the search is looser
  // than the protection, which wants the exact code.
  EXPECT_EQ(Piliers().GetNumeroMathEtCultureSc(), math);
  const uint32_t college = Pilier("b2i college", 2);
  const uint32_t lycee = Pilier("B2I Lycée", 3);
  EXPECT_EQ(Piliers().GetNumeroB2ICollege(), college);
  EXPECT_EQ(Piliers().GetNumeroTypeB2I(TTypeB2I::tb2iCollege), college);
  EXPECT_EQ(Piliers().GetNumeroTypeB2I(TTypeB2I::tb2iLycee), lycee);
  EXPECT_EQ(Piliers().GetNumeroTypeB2I(TTypeB2I::tb2iAucun), 0u);
  EXPECT_TRUE(Piliers().LePilierDeCompetenceEstB2I(lycee));
  EXPECT_FALSE(Piliers().LePilierDeCompetenceEstB2I(math));
  EXPECT_EQ(Piliers().GetNumeroParCode("math", false), math);
  // Case is ignored either way; the second argument decides whether accents are too. With false,
  // "B2I Lycee" misses "B2I Lycée"; with true it finds it.
  EXPECT_EQ(Piliers().GetNumeroParCode("B2I Lycee", false), 0u);
  EXPECT_EQ(Piliers().GetNumeroParCode("B2I Lycee", true), lycee);
  EXPECT_EQ(Piliers().GetNumeroParOrdre(3), lycee);
}

TEST_F(Competences, DefaultPillarsOfTheLevels) {
  const uint32_t autoini = Pilier("AUTOINI", 1);
  const uint32_t human = Pilier("HUMAN", 2);
  const uint32_t langfranc = Pilier("LANGFRANC", 3);
  const uint32_t civiq = Pilier("CIVIQ", 4);
  const uint32_t math = Pilier("MATH", 5);
  // Five pillars exist but not "INFCOM", the only one the lycée level takes, so the list is empty
  // rather than holding a 0.
  EXPECT_TRUE(Piliers().NumerosArticlesParDefautDeNiveauLycee().empty());
  const uint32_t infcom = Pilier("INFCOM", 6);
  // Without "LVE-A2": the six others, in the stated order.
  EXPECT_EQ(Piliers().NumerosArticlesParDefautDeNiveauCollege(),
            (TCardinalDynArray{langfranc, math, infcom, human, civiq, autoini}));
  const uint32_t lve = Pilier("LVE-A2", 7);
  // The sequence is fixed by code, not by Ordre: "LVE-A2" has order 7, the highest, yet comes
  // second.
  EXPECT_EQ(Piliers().NumerosArticlesParDefautDeNiveauCollege(),
            (TCardinalDynArray{langfranc, lve, math, infcom, human, civiq, autoini}));
  EXPECT_EQ(Piliers().NumerosArticlesParDefautDeNiveauLycee(), TCardinalDynArray{infcom});
}

TEST_F(Competences, ElementsAndCompetencesByOrderWithoutTheNegativeOnes) {
  const uint32_t pilier = Pilier("P", 1), vide = Pilier("V", 2);
  const uint32_t e3 = Element(pilier, 3, "A"), e1 = Element(pilier, 1, "C"), eNeg = Element(pilier, -1, "B");
  EXPECT_EQ(FBase->FElementPilierDeCompetence->NumeroArticlesDePilieTrieeParOrdre(pilier), (TCardinalDynArray{e1, e3}));
  // This list sorts by reference code, A, B, C, giving orders 3, -1, 1, and keeps the negative
  // element that the list by order drops.
  EXPECT_EQ(FBase->FElementPilierDeCompetence->NumerosArticlesDePilierDeCompetenceNumero(pilier),
            (TCardinalDynArray{e3, eNeg, e1}));
  EXPECT_EQ(FBase->FElementPilierDeCompetence->NumeroArticleDePilierEtOrdre(pilier, -1), eNeg);

  const uint32_t c12 = Competence(e1, 2, "C12", "A"), c11 = Competence(e1, 1, "C11", "B");
  // These are the edge cases: order 0 is kept, c1n is negative itself, and cNeg has a valid order
  // but hangs from a negative element.
  const uint32_t c30 = Competence(e3, 0, "C30"), cNeg = Competence(eNeg, 1, "CN"), c1n = Competence(e1, -4, "C1N");
  EXPECT_EQ(FBase->FCompetence->NumeroArticlesSelonOrdreDElement(e1), (TCardinalDynArray{c11, c12}));
  // Elements are walked by their order first, then the competences inside each. So c30, with order
  // 0, still follows c11 and c12 because e3 comes after e1, and cNeg disappears along with its
  // element.
  EXPECT_EQ(FBase->FCompetence->NumeroArticlesSelonOrdreDePilier(pilier), (TCardinalDynArray{c11, c12, c30}));
  EXPECT_TRUE(FBase->FCompetence->NumeroArticlesSelonOrdreDePilier(vide).empty());
  // By code, the empty one of c1n comes first, then A for c12 and B for c11.
  EXPECT_EQ(FBase->FCompetence->NumerosArticlesDElementPilierDeCompetenceNumero(e1),
            (TCardinalDynArray{c1n, c12, c11}));
  (void)cNeg;
}

TEST_F(Competences, IdentifiersLongerThanFiveCharactersAreNeverFound) {
  const uint32_t element = Element(Pilier("P", 1), 1);
  const uint32_t court = Competence(element, 1, "C2.1");
  const uint32_t long_ = Competence(element, 2, "C2.1.3");
  EXPECT_EQ(FBase->FCompetence->NumeroArticleDIdCompetence(TypeChaineCourte5("c2.1")), court);
  // "C2.1.3" has six characters. The search gives neither the long competence nor the shorter
  // "C2.1" that begins the same way.
  EXPECT_EQ(FBase->FCompetence->NumeroArticleDIdCompetence(TypeChaineCourte5("C2.1.3")), 0u);
  // The long identifier is still accepted at creation; only the search by identifier can't reach
  // it.
  EXPECT_NE(long_, 0u);
}

}  // namespace NV_FICHIER
}  // namespace nv::test
