// Families, sub-families and family relations (names per genre and per family, one sub-family per family
// for an element, the same number in two genres kept apart, the element of no genre left unchecked, the
// genre tables of the base), the disciplinary poles (labels, coordinators, the reserved empty pole
// protected, forgotten by Vider and given back by a rollback) and the class subjects' weight. Keys and
// references are checked by cles_references_zyv_test.cpp, the walks of the link tables by
// relations_professeur_test.cpp.
#include <gtest/gtest.h>

#include <string>

#include "model/shared/support/base_drv_essai.h"
#include "model/shared/table_drv_matiere.h"
#include "model/shared/table_drv_professeur.h"
#include "model/shared/table_drv_salle.h"
#include "model/timetable/support/cles_references_zyv.h"
#include "model/timetable/table_zyv_classe.h"
#include "model/timetable/table_zyv_cours.h"
#include "model/timetable/table_zyv_eleve.h"
#include "model/timetable/table_zyv_famille.h"
#include "model/timetable/table_zyv_groupe.h"
#include "model/timetable/table_zyv_pole_disciplinaire.h"
#include "model/timetable/table_zyv_relation_classe_matiere.h"

namespace nv::test {
namespace NV_FICHIER {

using GF = TypeGenreFamille;

// Creates families, sub-families, relations, poles and class subjects in a fresh test base and
// checks which rows are refused and in what order the lookups list the rest. The helpers chain: a
// family number feeds SousFamille, whose result feeds Relation, which works its way back up to the
// family and its genre. They return the new article number, or 0 when a uniqueness rule refuses
// the row. Articles that only serve as targets come from the factory F, which writes to the same
// base.
class FamillesPoles : public ::testing::Test {
 protected:
  FamillesPoles() : F(*B.BaseXi, JeuZYV()) {}

  uint32_t Famille(const std::string& ANom, GF AGenre) {
    TypeFamille f;
    B->FFamille->InitialiserArticle(f);
    f.Nom = ANom;
    f.GenreFamille = AGenre;
    return B->FFamille->CreerCS(f);
  }
  uint32_t SousFamille(uint32_t AFamille, const std::string& ANom) {
    TypeSousFamille s;
    B->FSousFamille->InitialiserArticle(s);
    s.NumeroFamille = AFamille;
    s.Nom = ANom;
    return B->FSousFamille->CreerCS(s);
  }
  // As the relation services make it: the family and the genre taken from the sub-family.
  uint32_t Relation(uint32_t ASousFamille, uint32_t AElement) {
    TypeRelationFamille r;
    B->FRelationFamille->InitialiserArticle(r);
    r.NumeroSousFamille = ASousFamille;
    // The family must be filled in before the genre, which is read from it. Nothing is passed in
    // by the caller, so the three fields cannot disagree.
    r.NumeroFamille = B->FSousFamille->NumeroFamilleDeSousFamilleNumero(ASousFamille);
    r.GenreFamille = B->FFamille->GenreFamilleDeFamilleNumero(r.NumeroFamille);
    r.NumeroElement = AElement;
    return B->FRelationFamille->CreerCS(r);
  }

  // Built before F, whose initialiser needs the base held here.
  TBaseEssai<TBaseXiZYV> B;
  TFabriqueArticles F;
};

TEST_F(FamillesPoles, ANameIsUniqueWithinItsGenreAndASubFamilyNameWithinItsFamily) {
  const uint32_t matieres = Famille("Langues", GF::FamMatiere);
  const uint32_t classes = Famille("Langues", GF::FamClasse);
  ASSERT_NE(matieres, 0u);
  ASSERT_NE(classes, 0u);
  // Names are compared without regard to case, so "LANGUES" collides with "Langues" in the subject
  // genre, while the class genre accepted the same name above.
  EXPECT_EQ(Famille("LANGUES", GF::FamMatiere), 0u);
  EXPECT_EQ(B->FFamille->NumeroArticleDeGenreEtNom(GF::FamClasse, TypeChaineCourte30("langues")), classes);
  EXPECT_EQ(B->FFamille->GenreFamilleDeFamilleNumero(classes), GF::FamClasse);
  // A number past the last article answers FamAucun instead of failing, so callers cannot tell it
  // from a family that really has no genre.
  EXPECT_EQ(B->FFamille->GenreFamilleDeFamilleNumero(B->FFamille->NumeroMax() + 1), GF::FamAucun);

  const uint32_t vivantes = SousFamille(matieres, "Vivantes");
  const uint32_t anciennes = SousFamille(matieres, "Anciennes");
  EXPECT_NE(SousFamille(classes, "Vivantes"), 0u);
  EXPECT_EQ(SousFamille(matieres, "vivantes"), 0u);
  // Sorted by name: Anciennes comes first though it was created second.
  EXPECT_EQ(B->FSousFamille->NumerosArticlesDeFamilleNumero(matieres), (TCardinalDynArray{anciennes, vivantes}));
  EXPECT_EQ(B->FSousFamille->NumeroArticleDeFamilleEtNom(matieres, TypeChaineCourte30("VIVANTES")), vivantes);
  EXPECT_EQ(B->FSousFamille->NumeroFamilleDeSousFamilleNumero(vivantes), matieres);
  EXPECT_EQ(B->FSousFamille->NumeroFamilleDeSousFamilleNumero(B->FSousFamille->NumeroMax() + 1), 0u);
}

TEST_F(FamillesPoles, AnElementTakesOneSubFamilyPerFamily) {
  const uint32_t langues = Famille("Langues", GF::FamMatiere);
  const uint32_t examens = Famille("Examens", GF::FamMatiere);
  const uint32_t vivantes = SousFamille(langues, "Vivantes");
  const uint32_t anciennes = SousFamille(langues, "Anciennes");
  const uint32_t ecrits = SousFamille(examens, "Ecrits");
  const uint32_t m1 = F.Creer("TXiMatiere"), m2 = F.Creer("TXiMatiere");

  // The second subject is linked first, so that sorting by element and sorting by article number
  // give different lists below.
  const uint32_t m2Vivantes = Relation(vivantes, m2);
  const uint32_t m1Vivantes = Relation(vivantes, m1);
  ASSERT_NE(m2Vivantes, 0u);
  // Uniqueness bears on the family and the element, not on the sub-family: m2 is already in
  // Langues through Vivantes, so Anciennes is refused, while Ecrits is accepted because it belongs
  // to Examens.
  EXPECT_EQ(Relation(anciennes, m2), 0u);
  const uint32_t m2Ecrits = Relation(ecrits, m2);
  ASSERT_NE(m2Ecrits, 0u);

  TXiRelationFamille& t = *B->FRelationFamille;
  EXPECT_EQ(t.NumeroRelationFamilleParFamilleEtElement(langues, m2), m2Vivantes);
  EXPECT_EQ(t.NumeroRelationFamilleParFamilleEtElement(examens, m1), 0u);
  // By family the articles follow the element number, m1 before m2; by sub-family, further down,
  // they come in creation order, m2 before m1.
  EXPECT_EQ(t.NumerosArticlesDeFamilleNumero(langues), (TCardinalDynArray{m1Vivantes, m2Vivantes}));
  EXPECT_EQ(t.NumerosElementsDeFamilleNumero(langues), (TCardinalDynArray{m1, m2}));
  EXPECT_EQ(t.NumerosArticlesDeSousFamilleNumero(vivantes), (TCardinalDynArray{m2Vivantes, m1Vivantes}));
  EXPECT_TRUE(t.NumerosArticlesDeSousFamilleNumero(anciennes).empty());
}

TEST_F(FamillesPoles, OneNumberInTwoGenresIsTwoElements) {
  // A subject and a teacher of the same number.
  uint32_t matiere = F.Creer("TXiMatiere"), prof = F.Creer("TXiProfesseur");
  // The two tables number their articles separately, so each pass creates one in the table that is
  // behind. Starting from 1 and 3, for instance, two more subjects would be needed if numbers rise
  // by one.
  while (matiere != prof) {
    if (matiere < prof)
      matiere = F.Creer("TXiMatiere");
    else
      prof = F.Creer("TXiProfesseur");
  }
  const uint32_t n = matiere;
  // Created before the subject family so that it has the lower number, which the ascending list at
  // the end of the test relies on.
  const uint32_t familleProfs = Famille("Equipes", GF::FamProfesseur);
  const uint32_t familleMatieres = Famille("Langues", GF::FamMatiere);
  const uint32_t duProf = Relation(SousFamille(familleProfs, "Bleue"), n);
  const uint32_t deLaMatiere = Relation(SousFamille(familleMatieres, "Vivantes"), n);
  ASSERT_NE(duProf, 0u);
  ASSERT_NE(deLaMatiere, 0u);

  TXiRelationFamille& t = *B->FRelationFamille;
  // The element number alone is ambiguous here, since both relations carry n; the genre is what
  // separates them.
  EXPECT_EQ(t.NumerosArticlesDElementNumeroEtGenre(n, GF::FamMatiere), (TCardinalDynArray{deLaMatiere}));
  EXPECT_EQ(t.NumerosArticlesDElementNumeroEtGenre(n, GF::FamProfesseur), (TCardinalDynArray{duProf}));
  EXPECT_TRUE(t.NumerosArticlesDElementNumeroEtGenre(n, GF::FamClasse).empty());
  // Whatever the genre, ascending family numbers.
  EXPECT_EQ(t.NumerosFamillesDElementNumero(n), (TCardinalDynArray{familleProfs, familleMatieres}));
}

TEST_F(FamillesPoles, AnElementOfNoGenreIsNotChecked) {
  const uint32_t famille = Famille("Divers", GF::FamAucun);
  const uint32_t sousFamille = SousFamille(famille, "Tout");
  // Element 0 is accepted because the genre FamAucun has no table in which the element could be
  // looked up.
  EXPECT_NE(Relation(sousFamille, 0), 0u);
  // This relation is the only one created in the test, so the highest number is its own.
  TypeRelationFamille r = B->FRelationFamille->Get(B->FRelationFamille->NumeroMax());
  EXPECT_EQ(r.GenreFamille, GF::FamAucun);
  // Changing the element to a number of no article is no reference change that could fail.
  r.NumeroElement = 999;
  EXPECT_NO_THROW(B->FRelationFamille->ModifierCS(B->FRelationFamille->NumeroMax(), r));
}

TEST_F(FamillesPoles, TheBaseGivesEachGenreItsTableAndTheRelationsNoCourseTable) {
  TBaseXiZYV& b = *B.BaseXi;
  // The pointers are held as the common table type so that tables of different classes fit in one
  // list; the comparison is on identity, not on content.
  const std::pair<GF, TXiClientServeur_*> attendus[] = {
      {GF::FamAucun, nullptr},    {GF::FamMatiere, b.FMatiere}, {GF::FamProfesseur, b.FProfesseur},
      {GF::FamGroupe, b.FGroupe}, {GF::FamClasse, b.FClasse},   {GF::FamSalle, b.FSalle},
      {GF::FamCours, b.FCours},   {GF::FamEleve, b.FEleve},
  };
  for (const auto& [genre, table] : attendus) EXPECT_EQ(b.TableDeGenreFamille(genre), table) << static_cast<int>(genre);
  // The base does answer a table for FamCours, but the relation table keeps no pointer to it,
  // unlike the one for pupils.
  EXPECT_EQ(b.FRelationFamille->FTableCours, nullptr);
  EXPECT_EQ(b.FRelationFamille->FTableEleve, b.FEleve);
}

// --- Disciplinary poles and class subjects ---

TEST_F(FamillesPoles, PoleLabelsAndCoordinators) {
  auto pole = [&](const std::string& ALibelle, uint32_t ACoordinateur) {
    TypePoleDisciplinaire p;
    B->FPoleDisciplinaire->InitialiserArticle(p);
    p.Libelle = ALibelle;
    p.NumeroCoordinateur = ACoordinateur;
    return B->FPoleDisciplinaire->CreerCS(p);
  };
  const uint32_t prof = F.Creer("TXiProfesseur");
  const uint32_t sciences = pole("Sciences", prof);
  // Coordinator 0 means none and passes the reference check.
  const uint32_t lettres = pole("Lettres", 0);
  const uint32_t arts = pole("Arts", prof);
  ASSERT_NE(lettres, 0u);
  EXPECT_EQ(pole("SCIENCES", 0), 0u);
  EXPECT_EQ(B->FPoleDisciplinaire->NumeroArticleDeLibelle(TypeChaineCourte30("lettres")), lettres);
  // In creation order, not by label: Sciences precedes Arts.
  EXPECT_EQ(B->FPoleDisciplinaire->NumerosArticlesDeCoordinateurNumero(prof), (TCardinalDynArray{sciences, arts}));
}

TEST_F(FamillesPoles, TheEmptyPoleIsProtectedForgottenByViderAndGivenBackByARollback) {
  TXiPoleDisciplinaire& t = *B->FPoleDisciplinaire;
  EXPECT_EQ(t.NumeroArticleVide(), 0u);  // until the initial-articles manager registers it
  TypePoleDisciplinaire p;
  t.InitialiserArticle(p);
  EXPECT_EQ(p.Libelle, TypeChaineCourte30(""));
  EXPECT_EQ(p.NumeroCoordinateur, 0u);
  // A freshly initialised pole can be stored as it is, with an empty label and no coordinator.
  // Storing it does not protect it yet.
  const uint32_t vide = t.CreerCS(p);
  const uint32_t libre = F.Creer("TXiPoleDisciplinaire");
  // Protection comes from this registered number, not from the content of the article, so any pole
  // can take the role and only one holds it at a time.
  t.SetNumeroArticleVide(vide);
  EXPECT_FALSE(t.EstModifiable(vide));
  EXPECT_FALSE(t.EstSupprimable(vide));
  EXPECT_TRUE(t.EstModifiable(libre));
  EXPECT_TRUE(t.EstSupprimable(libre));

  {
    IPtr<ITransactionBase> transaction = B->CreerTransaction(false);
    // Moving the role inside the transaction takes effect at once, and the rollback must undo it
    // along with the data; otherwise libre would stay locked and vide could be deleted.
    t.SetNumeroArticleVide(libre);
    EXPECT_FALSE(t.EstSupprimable(libre));
    transaction->Rollback();
  }
  EXPECT_EQ(t.NumeroArticleVide(), vide);
  EXPECT_TRUE(t.EstSupprimable(libre));
  EXPECT_FALSE(t.EstSupprimable(vide));

  // Emptying the table must also drop the registered number, or it would point to an article that
  // is gone.
  t.Vider();
  EXPECT_EQ(t.NumeroArticleVide(), 0u);
}

TEST_F(FamillesPoles, AClassSubjectWeighsOneAndTheSubjectsOfAClassAreAscending) {
  TypeRelationClasseMatiere r;
  B->FRelationClasseMatiere->InitialiserArticle(r);
  EXPECT_EQ(r.Poids, 1u);
  EXPECT_EQ(r.NumeroClasse + r.NumeroMatiere, 0u);

  while (B->FMatiere->NumeroMax() < 9) F.Creer("TXiMatiere");
  const uint32_t classe = F.Creer("TXiClasse");
  // Subjects 9 and 4 exist thanks to the loop above. Linking 9 first shows that the result {4, 9}
  // is sorted.
  for (uint32_t matiere : {9u, 4u}) {
    // The same r serves both passes, so it is reset to avoid carrying values over from the
    // previous link.
    B->FRelationClasseMatiere->InitialiserArticle(r);
    r.NumeroClasse = classe;
    r.NumeroMatiere = matiere;
    ASSERT_NE(B->FRelationClasseMatiere->CreerCS(r), 0u);
  }
  EXPECT_EQ(B->FRelationClasseMatiere->NumerosMatieresDeClasseNumero(classe), (TCardinalDynArray{4, 9}));
}

}  // namespace NV_FICHIER
}  // namespace nv::test
