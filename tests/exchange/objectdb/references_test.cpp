// References between articles: the search of the referencing articles with and without a reference
// index after random writes, a refused null reference, a refused creation out of the index, the removal of the
// references to an article, the article objects of a table, and the deletion rules (cascade over two levels, refusal,
// redirection to the default article or to null, a class that references itself, two classes that reference each
// other), and the walks and deletions of article lists.
#include "exchange/objectdb/references.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "exchange/objectdb/support/references_essai.h"
#include "exchange/objectdb/transitoires.h"

namespace nv::test {
namespace NV_FICHIER {

// Takes ownership of the list it is given: the UniqueObjet frees it on return, so a search result
// can be passed in directly and must not be used afterwards. The list is read without a null test,
// so the argument must be an actual list, possibly an empty one. The indices keep the list's
// order, which lets callers compare two results element by element.
std::vector<TypeIndiceArticle> Indices(TListeArticles* AListe) {
  UniqueObjet<TListeArticles> liste(AListe);
  std::vector<TypeIndiceArticle> indices;
  for (int32_t i = 0; i < liste->NombreElements(); ++i) indices.push_back(liste->Reference(i).IndiceArticle);
  return indices;
}

// Runs the same writes on two bases that differ only in whether the link's field has a reference
// index, then expects the same answers from both search methods.
TEST(References, MemesReferencantsAvecEtSansIndex) {
  UniqueObjet<TBase> indexee(Creer<TBase>("Indexee", false));
  UniqueObjet<TBase> simple(Creer<TBase>("Simple", false));
  TTable* bases[2][2];
  // The setting belongs to the class, not to a table, so its order relative to DefinirTable
  // matters: the first base's link table is defined while the index is on, the second's after it
  // is turned off. The two assertions on IndexReferences() below confirm that each table kept what
  // was in force when it was defined.
  ReglerReference(&TLienEssai::ClasseStatique(), 1, RSR_ValeurParDefaut, true);
  bases[0][0] = indexee->DefinirTable(&TCibleEssai::ClasseStatique());
  bases[0][1] = indexee->DefinirTable(&TLienEssai::ClasseStatique());
  ReglerReference(&TLienEssai::ClasseStatique(), 1, RSR_ValeurParDefaut, false);
  bases[1][0] = simple->DefinirTable(&TCibleEssai::ClasseStatique());
  bases[1][1] = simple->DefinirTable(&TLienEssai::ClasseStatique());
  // The class setting outlives this test, so it goes back to the indexed form here; the two tables
  // already defined are not expected to change.
  ReglerReference(&TLienEssai::ClasseStatique(), 1, RSR_ValeurParDefaut, true);
  auto* champIndexe = static_cast<TChampReference*>(bases[0][1]->Champ(1));
  auto* champSimple = static_cast<TChampReference*>(bases[1][1]->Champ(1));
  ASSERT_NE(champIndexe->IndexReferences(), nullptr);
  ASSERT_EQ(champSimple->IndexReferences(), nullptr);
  // Both sides are filled in the same order, so that equal numbers designate matching articles.
  // The comparisons at the end look at bare indices and would mean nothing otherwise.
  for (auto& tables : bases)
    for (int i = 0; i < 5; ++i) AjouterArticle(*tables[0], "c" + std::to_string(i), nullptr);
  for (auto& tables : bases)
    for (int i = 0; i < 40; ++i) AjouterArticle(*tables[1], "l" + std::to_string(i), nullptr);
  // The same random writes, deletions and re-creations on both sides.
  std::mt19937 alea(188);
  // The three draws of a step are made once, outside the loop over the bases. Drawing inside it
  // would give each side different operations.
  for (int pas = 0; pas < 400; ++pas) {
    const auto cible = static_cast<TypeNumeroArticle>(alea() % 6);  // 0: null
    const auto lien = static_cast<TypeNumeroArticle>(alea() % 40 + 1);
    const bool supprimer = alea() % 10 == 0;
    for (auto& tables : bases) {
      // A link deleted by an earlier step cannot be written to, so the step creates a new one
      // instead, with a null reference. The creation does not ask for the number drawn; the two
      // sides only have to hand out the same one.
      if (!tables[1]->EstNumeroValide(lien)) {
        AjouterArticle(*tables[1], "n", nullptr);
        continue;
      }
      TArticle* article = tables[1]->AccederParNumero(lien, maTable);
      if (supprimer) {
        EXPECT_TRUE(tables[1]->SupprimerArticle(lien));
      } else {
        // Target 0 writes a null reference, which has to take the link out of the results for its
        // former target. Target 3 designates the article "c2", since numbers start at 1 and the
        // codes at 0.
        article->SetChampReference(1, cible ? tables[0]->AccederParNumero(cible, maTable) : nullptr);
      }
    }
  }
  // Counts the links found over the five targets, so that the test cannot succeed by comparing
  // empty lists.
  int trouves = 0;
  for (TypeNumeroArticle cible = 1; cible <= 5; ++cible) {
    // A reference holds the article's index, which is its number minus one: target 3 is searched
    // as {2, table}.
    const std::vector<TypeIndiceArticle> avecIndex =
        Indices(champIndexe->ChercherReferencants({cible - 1, bases[0][0]}, nullptr));
    EXPECT_EQ(avecIndex, Indices(champSimple->ChercherReferencants({cible - 1, bases[1][0]}, nullptr))) << cible;
    // The result must come in increasing article index, whatever the order in which the random
    // writes put the links into the index.
    EXPECT_TRUE(std::is_sorted(avecIndex.begin(), avecIndex.end()));
    trouves += static_cast<int>(avecIndex.size());
  }
  EXPECT_GT(trouves, 10);
  // The referential gathers the same articles.
  EXPECT_EQ(Indices(TReferentiel::ChercherReferencants({0, bases[0][0]}, nullptr, indexee.get(), true)),
            Indices(champIndexe->ChercherReferencants({0, bases[0][0]}, nullptr)));
}

// The last argument of ReglerReference, false here, forbids null. Writing null still succeeds: the
// rule shows up afterwards, in ReferenceValide and in the table's verification of the article.
// Both forms of the field, with and without an index, must behave alike.
TEST(References, ReferenceNulleRefusee) {
  for (bool indexee : {true, false}) {
    ReglerReference(&TLienEssai::ClasseStatique(), 1, RSR_SuppressionInterdite, indexee, false);
    UniqueObjet<TBase> base(Creer<TBase>("Nulle", false));
    TTable* cibles = base->DefinirTable(&TCibleEssai::ClasseStatique());
    TTable* liens = base->DefinirTable(&TLienEssai::ClasseStatique());
    auto* champ = static_cast<TChampReference*>(liens->Champ(1));
    AjouterArticle(*cibles, "c", nullptr);
    // The creation returns a number, while the field's methods take an index, hence the lien - 1
    // below: the first link has number 1 and index 0.
    const TypeNumeroArticle lien = AjouterArticle(*liens, "l", cibles->AccederParNumero(1, maTable));
    EXPECT_EQ(Indices(champ->ChercherReferencants({0, cibles}, nullptr)), std::vector<TypeIndiceArticle>{0});
    // Moved to null: out of the index, and not valid.
    liens->AccederParNumero(lien, maTable)->SetChampReference(1, nullptr);
    EXPECT_TRUE(Indices(champ->ChercherReferencants({0, cibles}, nullptr)).empty());
    if (indexee) {
      // The index loses its entry with the write of null, going from one article to none, and
      // IndexerChamp refuses to put a null reference back.
      EXPECT_EQ(champ->IndexReferences()->NombreArticlesTries(), 0);
      EXPECT_FALSE(champ->IndexerChamp(lien - 1));
    }
    EXPECT_FALSE(champ->ReferenceValide(champ->GetReference(lien - 1)));
    EXPECT_TRUE(champ->ReferenceValide({0, cibles}));
    // The table's verification of the article reports it.
    IPtr<IErreur> erreur = liens->VerifierArticle(lien - 1);
    // The error has two levels: a general message on top and one child that names the class and
    // the field.
    ASSERT_NE(erreur, nullptr);
    EXPECT_EQ(erreur->GetMessage(), "Erreur de règle d'intégrité du champ référence");
    ASSERT_EQ(erreur->NombreFils(), 1);
    EXPECT_EQ(erreur->Fils()[0]->GetMessage(), "Référence nulle non autorisée pour le champ TLienEssai.Cible");
    // Writing a valid reference again is enough to make the verification return null, so the
    // earlier error leaves no trace on the article.
    liens->AccederParNumero(lien, maTable)->SetChampReference(1, cibles->AccederParNumero(1, maTable));
    EXPECT_EQ(liens->VerifierArticle(lien - 1), nullptr);
  }
  // Null accepted: valid; under RSR_ValeurParDefaut a reference needs a default article.
  ReglerReference(&TLienEssai::ClasseStatique(), 1, RSR_ValeurParDefaut, true, false);
  UniqueObjet<TBase> base(Creer<TBase>("Defaut", false));
  TTable* cibles = base->DefinirTable(&TCibleEssai::ClasseStatique());
  auto* champ = static_cast<TChampReference*>(base->DefinirTable(&TLienEssai::ClasseStatique())->Champ(1));
  AjouterArticle(*cibles, "c", nullptr);
  // Null stays forbidden in this last setting, and RSR_ValeurParDefaut redirects to the default
  // article when a target is deleted. The same reference {0, cibles} is therefore invalid while
  // the target class has no default and valid once the flag gives it one.
  TCibleEssai::AvecDefaut() = false;
  EXPECT_FALSE(champ->ReferenceValide({0, cibles}));
  TCibleEssai::AvecDefaut() = true;
  EXPECT_TRUE(champ->ReferenceValide({0, cibles}));
  // The flag and the rule are shared by the tests of this process, so both are put back before
  // leaving.
  TCibleEssai::AvecDefaut() = false;
  ReglerReference(&TLienEssai::ClasseStatique(), 1, RSR_ValeurParDefaut);
}

// Dereferencer sets to null the references to one article and tells by its result whether there
// were any.
TEST(References, DereferencerTrois) {
  for (bool indexee : {true, false}) {
    ReglerReference(&TLienEssai::ClasseStatique(), 1, RSR_ValeurParDefaut, indexee);
    UniqueObjet<TBase> base(Creer<TBase>("Trois", false));
    TTable* cibles = base->DefinirTable(&TCibleEssai::ClasseStatique());
    TTable* liens = base->DefinirTable(&TLienEssai::ClasseStatique());
    AjouterArticle(*cibles, "a", nullptr);
    AjouterArticle(*cibles, "b", nullptr);
    for (const char* code : {"1", "2", "3"}) AjouterArticle(*liens, code, cibles->AccederParNumero(1, maTable));
    AjouterArticle(*liens, "4", cibles->AccederParNumero(2, maTable));
    auto* champ = static_cast<TChampReference*>(liens->Champ(1));
    EXPECT_TRUE(champ->Dereferencer({0, cibles}));
    // An image lists each article as number:code->code of its target, with ~ for null. Links 1 to
    // 3 pointed at "a" and lose it, while link 4 keeps "b".
    EXPECT_EQ(ImageTable(*liens), "1:1->~ 2:2->~ 3:3->~ 4:4->b ") << indexee;
    // Nothing references the article any more, so a second call has no work and returns false.
    EXPECT_FALSE(champ->Dereferencer({0, cibles}));
    // A reference made of a number without table is null.
    champ->AffecterReference(5, nullptr, 0);
    EXPECT_TRUE(EstReferenceNulle(champ->GetReference(0)));
  }
}

TEST(References, CreationRefuseeHorsDeLIndex) {
  ReglerReference(&TLienEssai::ClasseStatique(), 1, RSR_ValeurParDefaut);
  UniqueObjet<TBase> base(Creer<TBase>("CreationRefusee", false));
  TTable* cibles = base->DefinirTable(&TCibleEssai::ClasseStatique());
  TTable* liens = base->DefinirTable(&TLienEssai::ClasseStatique());
  auto* champ = static_cast<TChampReference*>(liens->Champ(1));
  ASSERT_NE(champ->IndexReferences(), nullptr);
  // Two indexes are involved: this unique one on the code, which will refuse the creation, and the
  // field's reference index, which must not keep anything of the refused article.
  const int32_t unique = liens->AjouterIndex("Code", {{0, dtTriCroissant, 0}}, ruiCleUnique);
  for (const char* code : {"c1", "c2"}) AjouterArticle(*cibles, code, nullptr);
  ASSERT_EQ(AjouterArticle(*liens, "a", cibles->AccederParNumero(1, maTable)), 1);
  // In loading the duplicate test is skipped, and the valid unique index refuses the write at its end.
  liens->SetEtat(EI_EnChargement);
  liens->Index(unique)->SetEtat(EI_Valide);
  // The code "a" is already taken by article 1. The new article points at target 2, unlike the
  // first, so an entry left behind would show up in the search for that target.
  EXPECT_EQ(AjouterArticle(*liens, "a", cibles->AccederParNumero(2, maTable)), AucunArticle);
  EXPECT_EQ(liens->DerniereErreur(), -3);
  // Its reference left the index with it: the next article, given its number, is there once.
  EXPECT_EQ(champ->IndexReferences()->NombreArticlesTries(), 1);
  // The refused creation gave its number back, since "b" receives 2. A leftover entry for index 1
  // would make the count below 3 instead of 2 and could list the article twice.
  EXPECT_EQ(AjouterArticle(*liens, "b", cibles->AccederParNumero(2, maTable)), 2);
  EXPECT_EQ(champ->IndexReferences()->NombreArticlesTries(), 2);
  EXPECT_EQ(Indices(champ->ChercherReferencants({1, cibles}, nullptr)), std::vector<TypeIndiceArticle>{1});
  EXPECT_EQ(Indices(champ->ChercherReferencants({0, cibles}, nullptr)), std::vector<TypeIndiceArticle>{0});
}

// Two accesses by number return the same object as long as the table is not compacted; afterwards
// the access builds another one.
TEST(References, ObjetsArticles) {
  UniqueObjet<TBase> base(Creer<TBase>("Objets", false));
  TTable* cibles = base->DefinirTable(&TCibleEssai::ClasseStatique());
  AjouterArticle(*cibles, "a", nullptr);
  TArticle* premier = cibles->AccederParNumero(1, maTable);
  EXPECT_EQ(cibles->AccederParNumero(1, maTable), premier);
  // The handle is saved as a plain number because the pointer must not be relied on after
  // Compacter. Comparing addresses would prove nothing either, as a new object may be placed where
  // the old one was.
  const int32_t handle = premier->Handle();
  cibles->Compacter();
  EXPECT_NE(cibles->AccederParNumero(1, maTable)->Handle(), handle);
}

// The deletion of one target over the schema target <- link <- sub-link (the sub-links deleted with
// their link), for each rule of the links, with and without a default target.
struct CasSuppression {
  // Applies to the field from link to target only; the sub-links' field is under RSR_Suppression
  // in each case.
  TypeRegleSuppressionReference Regle;
  bool AvecDefaut;
  bool Reussit;
  // This image and the next two are the expected contents after the attempt, in the form
  // ImageTable gives. For a refused deletion they are the starting contents.
  const char* Cibles;
  const char* Liens;
  const char* SousLiens;
};

class Suppression : public ::testing::TestWithParam<CasSuppression> {};

// Article 2, "x", is the one deleted. Links l1 and l3 point at it and l2 at "d", and each sub-link
// points at the link of the same number, so l2 and s2 must survive under every rule.
TEST_P(Suppression, ReglesSurTroisTables) {
  const CasSuppression& cas = GetParam();
  ReglerReference(&TLienEssai::ClasseStatique(), 1, cas.Regle);
  ReglerReference(&TSousLienEssai::ClasseStatique(), 1, RSR_Suppression);
  TCibleEssai::AvecDefaut() = cas.AvecDefaut;
  UniqueObjet<TBase> base(Creer<TBase>("Regles", false));
  TTable* cibles = base->DefinirTable(&TCibleEssai::ClasseStatique());
  TTable* liens = base->DefinirTable(&TLienEssai::ClasseStatique());
  TTable* sousLiens = base->DefinirTable(&TSousLienEssai::ClasseStatique());
  AjouterArticle(*cibles, "d", nullptr);
  AjouterArticle(*cibles, "x", nullptr);
  AjouterArticle(*liens, "l1", cibles->AccederParNumero(2, maTable));
  AjouterArticle(*liens, "l2", cibles->AccederParNumero(1, maTable));
  AjouterArticle(*liens, "l3", cibles->AccederParNumero(2, maTable));
  AjouterArticle(*sousLiens, "s1", liens->AccederParNumero(1, maTable));
  AjouterArticle(*sousLiens, "s2", liens->AccederParNumero(2, maTable));
  AjouterArticle(*sousLiens, "s3", liens->AccederParNumero(3, maTable));
  // Taken before the deletion to check that a refusal is complete: no link or sub-link may have
  // been deleted or redirected by the time the error is returned.
  const std::string avant = ImageTable(*cibles) + "|" + ImageTable(*liens) + "|" + ImageTable(*sousLiens);

  // Supprimer returns null on success and an error that explains the refusal otherwise.
  IPtr<IErreur> erreur = cibles->AccederParNumero(2, maTable)->Supprimer();
  EXPECT_EQ(erreur == nullptr, cas.Reussit);
  if (erreur) {
    EXPECT_EQ(erreur->GetMessage(), "TCibleEssai.Supprimer : Impossible de supprimer l'article");
    ASSERT_EQ(erreur->NombreFils(), 1);
    EXPECT_EQ(erreur->Fils()[0]->GetMessage(), "Table de TCibleEssai : Suppression article impossible");
    EXPECT_EQ(ImageTable(*cibles) + "|" + ImageTable(*liens) + "|" + ImageTable(*sousLiens), avant);
  }
  EXPECT_EQ(ImageTable(*cibles), cas.Cibles);
  EXPECT_EQ(ImageTable(*liens), cas.Liens);
  EXPECT_EQ(ImageTable(*sousLiens), cas.SousLiens);
  TCibleEssai::AvecDefaut() = false;
  ReglerReference(&TLienEssai::ClasseStatique(), 1, RSR_ValeurParDefaut);
  ReglerReference(&TSousLienEssai::ClasseStatique(), 1, RSR_ValeurParDefaut);
}

// Under RSR_Suppression, x takes l1 and l3 with it, and they take s1 and s3. Under
// RSR_SuppressionInterdite nothing moves. The default article changes nothing for these two rules.
// Under RSR_ValeurParDefaut the links stay, so their sub-links do too, and l1 goes to null (l1->~)
// without a default or to "d" (l1->d) with one.
INSTANTIATE_TEST_SUITE_P(References, Suppression,
                         ::testing::Values(CasSuppression{RSR_Suppression, false, true, "1:d ", "2:l2->d ",
                                                          "2:s2->l2 "},
                                           CasSuppression{RSR_Suppression, true, true, "1:d ", "2:l2->d ", "2:s2->l2 "},
                                           CasSuppression{RSR_SuppressionInterdite, false, false, "1:d 2:x ",
                                                          "1:l1->x 2:l2->d 3:l3->x ", "1:s1->l1 2:s2->l2 3:s3->l3 "},
                                           CasSuppression{RSR_SuppressionInterdite, true, false, "1:d 2:x ",
                                                          "1:l1->x 2:l2->d 3:l3->x ", "1:s1->l1 2:s2->l2 3:s3->l3 "},
                                           CasSuppression{RSR_ValeurParDefaut, false, true, "1:d ",
                                                          "1:l1->~ 2:l2->d 3:l3->~ ", "1:s1->l1 2:s2->l2 3:s3->l3 "},
                                           CasSuppression{RSR_ValeurParDefaut, true, true, "1:d ",
                                                          "1:l1->d 2:l2->d 3:l3->d ", "1:s1->l1 2:s2->l2 3:s3->l3 "}));

TEST(References, ClasseQuiSeReference) {
  ReglerReference(&TNoeudEssai::ClasseStatique(), 1, RSR_Suppression);
  UniqueObjet<TBase> base(Creer<TBase>("Arbre", false));
  TTable* noeuds = base->DefinirTable(&TNoeudEssai::ClasseStatique());
  // The class references itself, so its table has to be definable while the table it refers to is
  // the one being defined.
  ASSERT_NE(noeuds, nullptr);
  AjouterArticle(*noeuds, "racine", nullptr);
  AjouterArticle(*noeuds, "fils", noeuds->AccederParNumero(1, maTable));
  AjouterArticle(*noeuds, "petit-fils", noeuds->AccederParNumero(2, maTable));
  AjouterArticle(*noeuds, "autre", nullptr);
  // The root references itself too: the cycle ends.
  noeuds->AccederParNumero(1, maTable)->SetChampReference(1, noeuds->AccederParNumero(1, maTable));
  // The test of the deletion follows the same references as the deletion but changes nothing. It
  // too has to end on a root that references itself.
  EXPECT_EQ(noeuds->AccederParNumero(1, maTable)->SuppressionImpossible(), nullptr);
  EXPECT_EQ(noeuds->AccederParNumero(1, maTable)->Supprimer(), nullptr);
  // Nodes 1, 2 and 3 went through the chain of parents. The remaining one keeps number 4: a
  // deletion does not renumber the others.
  EXPECT_EQ(ImageTable(*noeuds), "4:autre->~ ");
  ReglerReference(&TNoeudEssai::ClasseStatique(), 1, RSR_ValeurParDefaut);
}

// Follows a cascade through two tables that reference each other, first with deletion allowed on
// both sides and then with one side forbidding it.
TEST(References, CascadeCroiseeQuiSArrete) {
  ReglerReference(&TAEssai::ClasseStatique(), 1, RSR_Suppression);
  ReglerReference(&TBEssai::ClasseStatique(), 1, RSR_Suppression);
  UniqueObjet<TBase> base(Creer<TBase>("Croisee", false));
  TTable* as = base->DefinirTable(&TAEssai::ClasseStatique());
  TTable* bs = base->DefinirTable(&TBEssai::ClasseStatique());
  AjouterArticle(*as, "a1", nullptr);
  AjouterArticle(*as, "a2", nullptr);
  AjouterArticle(*bs, "b1", as->AccederParNumero(1, maTable));
  AjouterArticle(*bs, "b2", as->AccederParNumero(2, maTable));
  // The cycle can only be closed afterwards: the first articles are created with a null reference
  // because the articles they will point at do not exist yet.
  as->AccederParNumero(1, maTable)->SetChampReference(1, bs->AccederParNumero(1, maTable));
  as->AccederParNumero(2, maTable)->SetChampReference(1, bs->AccederParNumero(2, maTable));
  // a1 -> b1 -> a1: both go, a2 and b2 stay.
  EXPECT_EQ(as->AccederParNumero(1, maTable)->Supprimer(), nullptr);
  EXPECT_EQ(ImageTable(*as), "2:a2->b2 ");
  EXPECT_EQ(ImageTable(*bs), "2:b2->a2 ");
  // Forbidden on one side of the cycle: refused, nothing changes.
  ReglerReference(&TBEssai::ClasseStatique(), 1, RSR_SuppressionInterdite);
  // A second base is defined after the change of rule, so its tables are built under the new
  // setting.
  UniqueObjet<TBase> autre(Creer<TBase>("Interdite", false));
  TTable* as2 = autre->DefinirTable(&TAEssai::ClasseStatique());
  TTable* bs2 = autre->DefinirTable(&TBEssai::ClasseStatique());
  AjouterArticle(*as2, "a", nullptr);
  AjouterArticle(*bs2, "b", as2->AccederParNumero(1, maTable));
  as2->AccederParNumero(1, maTable)->SetChampReference(1, bs2->AccederParNumero(1, maTable));
  // Deleting "b" would take "a" with it, since a references b under RSR_Suppression. But "a" is
  // itself referenced by b under the forbidding rule, and that refuses the whole deletion, even
  // though the article that blocks it is the one being deleted.
  EXPECT_NE(bs2->AccederParNumero(1, maTable)->SuppressionImpossible(), nullptr);
  EXPECT_NE(bs2->AccederParNumero(1, maTable)->Supprimer(), nullptr);
  EXPECT_EQ(ImageTable(*as2), "1:a->b ");
  EXPECT_EQ(ImageTable(*bs2), "1:b->a ");
  ReglerReference(&TAEssai::ClasseStatique(), 1, RSR_ValeurParDefaut);
  ReglerReference(&TBEssai::ClasseStatique(), 1, RSR_ValeurParDefaut);
}

// The verification of the referential: a table whose reference field references a class declared after
// its own (a cycle gives one) is reported; references to classes declared before are sound.
TEST(References, OrdonnancementVerifie) {
  UniqueObjet<TBase> base(Creer<TBase>("Ordre", false));
  base->DefinirTable(&TAEssai::ClasseStatique());
  base->DefinirTable(&TBEssai::ClasseStatique());
  base->DefinirTable(&TCibleEssai::ClasseStatique());
  base->DefinirTable(&TLienEssai::ClasseStatique());
  // Gathers the messages of the findings under a class's node. A null error means a sound node and
  // gives an empty list.
  auto constats = [](TypeClasseArticle AClasse) {
    std::vector<std::string> textes;
    if (IPtr<IErreur> erreur = TReferentiel::Racine()->NoeudClasse(AClasse)->VerifierNoeud())
      for (const auto& fils : erreur->Fils()) textes.push_back(fils->GetMessage());
    return textes;
  };
  // The cycle is reported on one side only: the node of TBEssai carries the finding and that of
  // TAEssai has none.
  EXPECT_EQ(constats(&TBEssai::ClasseStatique()),
            std::vector<std::string>{"Erreur d'ordonnancement des tables dans le référentiel : TBEssai --> TAEssai"});
  EXPECT_TRUE(constats(&TAEssai::ClasseStatique()).empty());
  EXPECT_TRUE(constats(&TLienEssai::ClasseStatique()).empty());
}

// Counts the articles it is given.
class TCompterEssai : public TCustomTraiterInstance {
 public:
  int Nombre = 0;
  // Returning false lets the walk go on; a treatment that returns true stops it, and Parcourir
  // then returns true as well. A null instance adds 0 to the count.
  bool TraiterInstance(TObject* AInstance) override {
    Nombre += AInstance != nullptr;
    return false;
  }
};

TEST(ListesArticles, ParcoursEtSuppressions) {
  ReglerReference(&TLienEssai::ClasseStatique(), 1, RSR_SuppressionInterdite);
  UniqueObjet<TBase> base(Creer<TBase>("Listes", false));
  TTable* cibles = base->DefinirTable(&TCibleEssai::ClasseStatique());
  TTable* liens = base->DefinirTable(&TLienEssai::ClasseStatique());
  for (const char* code : {"a", "b", "c", "d"}) AjouterArticle(*cibles, code, nullptr);
  AjouterArticle(*liens, "l", cibles->AccederParNumero(4, maTable));
  // A walk drops the reference to a deleted article without treating it.
  UniqueObjet<TListeArticles> liste(cibles->ListeArticles(0));
  // The list is used for several operations and freed by its UniqueObjet, so it must not be
  // treated as a temporary.
  liste->SetEstTemporaire(false);
  // The list was built before this deletion and still holds four references, one of them to an
  // article that is gone. The walk treats three and leaves three in the list.
  EXPECT_TRUE(cibles->SupprimerArticle(2));
  TCompterEssai compter;
  // Turns a reference into the object to treat. The reference holds an index, and the access wants
  // a number, hence the + 1.
  EXPECT_FALSE(liste->Parcourir(&compter, [](const TypeReferenceArticle& AReference) -> TObject* {
    return static_cast<TTable*>(AReference.TableArticle)->AccederParNumero(AReference.IndiceArticle + 1, maTable);
  }));
  EXPECT_EQ(compter.Nombre, 3);
  EXPECT_EQ(liste->NombreElements(), 3);
  // "d" is referenced under RSR_SuppressionInterdite: deleting it alone changes nothing.
  UniqueObjet<TListeArticles> interdite(Creer<TListeArticles>(4));
  interdite->SetEstTemporaire(false);
  // Index 3 is article number 4, "d", the one the link references.
  interdite->Ajouter({3, cibles});
  EXPECT_FALSE(interdite->SupprimerArticles());
  EXPECT_EQ(interdite->NombreElements(), 1);
  EXPECT_EQ(ImageTable(*cibles), "1:a 3:c 4:d ");
  // The whole list: the deletable articles go and leave it.
  EXPECT_TRUE(liste->SupprimerArticles());
  EXPECT_EQ(liste->NombreElements(), 1);
  EXPECT_EQ(ImageTable(*cibles), "4:d ");
  ReglerReference(&TLienEssai::ClasseStatique(), 1, RSR_ValeurParDefaut);
}

// Records the code of each copy it is given and its position in the list.
class TRelever : public TCustomTraiterArticle {
 public:
  std::string Vus;
  // The parameter is ignored: the copy to read comes from ArticleTraite(), and IndiceDansListe()
  // gives the position the walk has reached.
  bool TraiterArticle(TObject*) override {
    Vus += std::to_string(IndiceDansListe()) + ":" + ArticleTraite()->GetChampString(0) + " ";
    return false;
  }
};

TEST(ListesArticles, TraitementsSurCopies) {
  ReglerReference(&TLienEssai::ClasseStatique(), 1, RSR_SuppressionInterdite);
  UniqueObjet<TBase> base(Creer<TBase>("Traitements", false));
  TTable* cibles = base->DefinirTable(&TCibleEssai::ClasseStatique());
  TTable* liens = base->DefinirTable(&TLienEssai::ClasseStatique());
  for (const char* code : {"a", "b", "c", "d"}) AjouterArticle(*cibles, code, nullptr);
  AjouterArticle(*liens, "l", cibles->AccederParNumero(4, maTable));
  UniqueObjet<TListeArticles> liste(cibles->ListeArticles(0));
  liste->SetEstTemporaire(false);
  // Each article seen as a copy, from a position on; one copy for the whole walk.
  const int32_t copies = TTableDeTransitoires::GetTable(&TCibleEssai::ClasseStatique())->NombreInstancesUtilisees();
  {
    // The inner block matters: the treatment must be destroyed before the count of transient
    // instances is compared with its starting value.
    TRelever relever;
    relever.SetEstTemporaire(false);
    // The walk starts at position 1, so "a" is skipped, and the positions reported are those in
    // the list, not a count from the start of the walk.
    EXPECT_FALSE(liste->Parcourir(&relever, 1));
    EXPECT_EQ(relever.Vus, "1:b 2:c 3:d ");
    // Exactly one more instance is in use once the walk is over, though three articles were
    // treated. The copy is reused from one article to the next and stays with the treatment until
    // its destruction.
    EXPECT_EQ(TTableDeTransitoires::GetTable(&TCibleEssai::ClasseStatique())->NombreInstancesUtilisees(), copies + 1);
  }
  EXPECT_EQ(TTableDeTransitoires::GetTable(&TCibleEssai::ClasseStatique())->NombreInstancesUtilisees(), copies);
  // A copy by position, nil out of range.
  EXPECT_EQ(liste->GetArticle(-1), nullptr);
  // The list has four elements, at positions 0 to 3, so 4 is the first position out of range.
  EXPECT_EQ(liste->GetArticle(4), nullptr);
  TArticle* copie = liste->GetArticle(2);
  ASSERT_TRUE(copie);
  EXPECT_EQ(copie->GetChampString(0), "c");
  EXPECT_EQ(copie->ModeArticle(), maTransitoire);
  // A copy obtained by position belongs to the caller, who has to release it.
  copie->LibererTransitoire();
  // Only "d" is kept by the link: the test stops there with its refusal.
  UniqueObjet<TListeArticles> supprimables(liste->ListeArticlesSupprimables());
  supprimables->SetEstTemporaire(false);
  EXPECT_EQ(supprimables->NombreElements(), 3);
  // The deletable articles keep their order: position 2 holds index 2, which is "c".
  EXPECT_EQ(supprimables->Reference(2), (TypeReferenceArticle{2, cibles}));
  TTesterSuppressionImpossible tester;
  tester.SetEstTemporaire(false);
  // True means that the walk was stopped. The treatment keeps the position and the error
  // afterwards: 3 is the position of "d", after three articles that raised no objection.
  EXPECT_TRUE(liste->Parcourir(&tester));
  EXPECT_EQ(tester.IndiceDansListe(), 3);
  ASSERT_TRUE(tester.Erreur());
  EXPECT_EQ(tester.Erreur()->GetMessage(), "Suppression article Impossible : TCibleEssai");
  // One article outside any list.
  EXPECT_FALSE(tester.TraiterInstance(cibles->AccederParNumero(1, maTable)));
  // A null instance is accepted and raises no refusal.
  EXPECT_FALSE(tester.TraiterInstance(nullptr));
  // Deleting through the tables stops at "d"; the deleted ones left the list.
  TTraiterDestruction detruire;
  detruire.SetEstTemporaire(false);
  // Unlike SupprimerArticles, this walk stops at the first refusal. Here "d" comes last, so a, b
  // and c are already deleted and gone from the list when it stops, and one element is left.
  EXPECT_TRUE(liste->Parcourir(&detruire));
  EXPECT_EQ(liste->NombreElements(), 1);
  EXPECT_EQ(ImageTable(*cibles), "4:d ");
  ReglerReference(&TLienEssai::ClasseStatique(), 1, RSR_ValeurParDefaut);
}

}  // namespace NV_FICHIER
}  // namespace nv::test
