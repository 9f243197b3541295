// The levels and forecast classes: the level proposed for a class name, lower and upper secondary
// levels told by their labels, the display order, the predefined levels (protection by origin, the
// registered numbers through Vider and rollbacks), the two empty articles of older bases, and the
// groups of subjects, options and first languages.
#include "model/shared/table_drv_niveau.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/shared/base_xi_drv.h"
#include "model/shared/table_drv_discipline.h"
#include "model/shared/table_drv_options.h"

namespace nv::test {
namespace NV_FICHIER {

using O = TypeOrigineCreationNiveau;

class Niveaux : public ::testing::Test {
 protected:
  Niveaux() : FBase(Creer<TBaseXiDrv>(0)), FNiveaux(*FBase->FNiveau) {}

  uint32_t Niveau(const std::string& ALibelle, O AOrigine = O::OCN_Utilisateur) {
    TypeNiveau n;
    FNiveaux.InitialiserArticle(n);
    n.Libelle = ALibelle;
    n.OrigineCreation = AOrigine;
    return FNiveaux.CreerCS(n);
  }
  // The seven predefined levels, created and registered as the initial-articles manager does.
  std::vector<uint32_t> Predefinis() {
    std::vector<uint32_t> numeros;
    for (size_t o = 1; o <= NombreNiveauxPredefinis; ++o) {
      const auto origine = static_cast<O>(o);
      numeros.push_back(Niveau(std::string(LibellesOrigineCreationNiveau[o]), origine));
      FNiveaux.AjouterNiveauPredefini(origine, numeros.back());
    }
    return numeros;
  }

  UniqueObjet<TBaseXiDrv> FBase;
  TXiNiveau& FNiveaux;
};

TEST_F(Niveaux, LevelProposedForAClassName) {
  struct Cas {
    const char* nom;
    O niveau;  // OCN_Utilisateur: none (0)
  };
  const Cas cas[] = {
      {"6A", O::OCN_Pre_6EME},       {"5 B", O::OCN_Pre_5EME},         {"4EME1", O::OCN_Pre_4EME},
      {"3", O::OCN_Pre_3EME},        {"2NDE 4", O::OCN_Pre_2ND},       {"1S", O::OCN_Pre_1ERE},
      {"TS2", O::OCN_Pre_TERMINALE}, {"term", O::OCN_Pre_TERMINALE},   {"SEC1", O::OCN_Pre_2ND},
      {"sec 2", O::OCN_Pre_2ND},     {"Secours", O::OCN_Pre_2ND},      {"SE", O::OCN_Utilisateur},
      {"Seconde", O::OCN_Pre_2ND},   {"PREMIERE", O::OCN_Utilisateur}, {"Sport", O::OCN_Utilisateur},
      {"7A", O::OCN_Utilisateur},    {"0", O::OCN_Utilisateur},        {" 6A", O::OCN_Utilisateur},
      {"", O::OCN_Utilisateur},
  };
  // Before the predefined levels are registered every name answers 0.
  for (const Cas& c : cas) EXPECT_EQ(FNiveaux.GetNiveauPourNom(c.nom), 0u) << c.nom;
  const std::vector<uint32_t> predefinis = Predefinis();
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    const uint32_t attendu = c.niveau == O::OCN_Utilisateur ? 0 : predefinis[static_cast<size_t>(c.niveau) - 1];
    EXPECT_EQ(FNiveaux.GetNiveauPourNom(c.nom), attendu);
  }
  // The registered number is the answer, not a look-up in the table.
  FNiveaux.AjouterNiveauPredefini(O::OCN_Pre_6EME, 0);
  EXPECT_EQ(FNiveaux.GetNiveauPourNom("6A"), 0u);
}

TEST_F(Niveaux, LowerAndUpperSecondaryLevelsByTheirLabels) {
  const uint32_t sixieme = Niveau("6EME", O::OCN_Pre_6EME);
  const uint32_t troisieme = Niveau("3eme");  // a user level carrying the label
  const uint32_t seconde = Niveau("2NDE", O::OCN_Pre_2ND);
  const uint32_t terminale = Niveau("Terminale");
  // A predefined origin under another label is not counted: the labels decide.
  const uint32_t quatrieme = Niveau("Quatrième", O::OCN_Pre_4EME);
  const uint32_t cap = Niveau("CAP");
  struct Cas {
    const char* nom;
    uint32_t niveau;
    bool college, lycee;
  };
  const Cas cas[] = {
      {"6EME", sixieme, true, false},
      {"a user 3EME", troisieme, true, false},
      {"2NDE", seconde, false, true},
      {"a user Terminale", terminale, false, true},
      {"4EME under another label", quatrieme, false, false},
      {"CAP", cap, false, false},
      {"0", 0, false, false},
      {"no such level", FNiveaux.NumeroMax() + 1, false, false},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    EXPECT_EQ(FNiveaux.EstUnNiveauCollege(c.niveau), c.college);
    EXPECT_EQ(FNiveaux.EstUnNiveauLycee(c.niveau), c.lycee);
  }
  EXPECT_EQ(FNiveaux.GetNumeroNiveauTroisieme(), troisieme);
  EXPECT_EQ(FNiveaux.GetNumeroNiveauQuatrieme(), 0u);
  EXPECT_EQ(FNiveaux.GetNumeroNiveauDeLibelle(""), 0u);
  EXPECT_EQ(FNiveaux.GetNumeroNiveauDeLibelle("cap"), cap);
}

TEST_F(Niveaux, DisplayOrder) {
  const uint32_t bts = Niveau("bts");
  const uint32_t terminale = Niveau("TERMINALE", O::OCN_Pre_TERMINALE);
  const uint32_t cap = Niveau("CAP");
  const uint32_t sixieme = Niveau("6EME", O::OCN_Pre_6EME);
  const uint32_t abc = Niveau("Abc");
  const uint32_t seconde = Niveau("2NDE", O::OCN_Pre_2ND);
  // Predefined levels by origin, then user levels by label, case ignored.
  EXPECT_EQ(FNiveaux.IndexAffichage()->NumerosArticles(),
            (std::vector<uint32_t>{sixieme, seconde, terminale, abc, bts, cap}));
  EXPECT_EQ(FNiveaux.IndexComparaison(4), FNiveaux.IndexAffichage());
  EXPECT_EQ(FNiveaux.NombreIndexesComparaison(), 4);
  EXPECT_NO_THROW(FNiveaux.IndexAffichage()->VerifierOrdre());
  // The order follows a modification of the label.
  TypeNiveau n = FNiveaux.Get(abc);
  n.Libelle = "zz";
  FNiveaux.ModifierCS(abc, n);
  EXPECT_EQ(FNiveaux.IndexAffichage()->NumerosArticles(),
            (std::vector<uint32_t>{sixieme, seconde, terminale, bts, cap, abc}));
}

TEST_F(Niveaux, PredefinedLevelsAndTheirRanks) {
  const std::vector<uint32_t> predefinis = Predefinis();
  const uint32_t utilisateur = Niveau("BTS");
  for (size_t rang = 1; rang <= NombreNiveauxPredefinis; ++rang) {
    const auto origine = static_cast<O>(rang);
    const uint32_t numero = predefinis[rang - 1];
    EXPECT_EQ(FNiveaux.GetNiveauPredefiniDeRang(origine), numero);
    EXPECT_EQ(FNiveaux.RangNiveauPredefini(numero), rang);
    EXPECT_EQ(FNiveaux.NumeroArticleDOrigineCreationSaufUtilisateur(origine), numero);
    // Protected by their origin.
    EXPECT_FALSE(FNiveaux.EstModifiable(numero));
    EXPECT_FALSE(FNiveaux.EstSupprimable(numero));
  }
  EXPECT_EQ(FNiveaux.RangNiveauPredefini(utilisateur), 0u);
  EXPECT_EQ(FNiveaux.RangNiveauPredefini(0), 0u);
  EXPECT_EQ(FNiveaux.GetNiveauPredefiniDeRang(O::OCN_Utilisateur), 0u);
  EXPECT_EQ(FNiveaux.NumeroArticleDOrigineCreationSaufUtilisateur(O::OCN_Utilisateur), 0u);
  EXPECT_TRUE(FNiveaux.EstModifiable(utilisateur));
  EXPECT_TRUE(FNiveaux.EstSupprimable(utilisateur));
  // A number that designates no level is neither modifiable nor deletable.
  EXPECT_FALSE(FNiveaux.EstModifiable(FNiveaux.NumeroMax() + 1));
  EXPECT_FALSE(FNiveaux.EstSupprimable(0));
  // One level per predefined origin.
  EXPECT_EQ(Niveau("Sixième", O::OCN_Pre_6EME), 0u);

  TypeNiveau n;
  n.OrigineCreation = O::OCN_Pre_1ERE;
  n.PublierTexteInformatif = true;
  FNiveaux.InitialiserArticle(n);
  EXPECT_EQ(n.OrigineCreation, O::OCN_Utilisateur);
  EXPECT_FALSE(n.PublierTexteInformatif);

  FNiveaux.Vider();
  for (size_t rang = 1; rang <= NombreNiveauxPredefinis; ++rang)
    EXPECT_EQ(FNiveaux.GetNiveauPredefiniDeRang(static_cast<O>(rang)), 0u);
  EXPECT_EQ(FNiveaux.GetNiveauPourNom("6A"), 0u);
}

TEST_F(Niveaux, RegisteredLevelsFollowARollback) {
  const std::vector<uint32_t> predefinis = Predefinis();
  const uint32_t autre = Niveau("Autre");
  // Registered inside a transaction that is rolled back, no article changed: the level registered
  // before comes back.
  FNiveaux.InitTransaction();
  FNiveaux.AjouterNiveauPredefini(O::OCN_Pre_3EME, autre);
  EXPECT_EQ(FNiveaux.GetNiveauPredefiniDeRang(O::OCN_Pre_3EME), autre);
  FNiveaux.Rollback();
  EXPECT_EQ(FNiveaux.GetNiveauPredefiniDeRang(O::OCN_Pre_3EME), predefinis[3]);
  // The same with an article created in the level.
  FNiveaux.InitTransaction();
  const uint32_t cree = Niveau("Créé");
  FNiveaux.AjouterNiveauPredefini(O::OCN_Pre_5EME, cree);
  FNiveaux.Rollback();
  EXPECT_EQ(FNiveaux.GetNiveauPredefiniDeRang(O::OCN_Pre_5EME), predefinis[1]);
  EXPECT_FALSE(FNiveaux.Existe(cree));
  // A commit keeps the change.
  FNiveaux.InitTransaction();
  FNiveaux.AjouterNiveauPredefini(O::OCN_Pre_3EME, 0);
  FNiveaux.Commit();
  EXPECT_EQ(FNiveaux.GetNiveauPredefiniDeRang(O::OCN_Pre_3EME), 0u);
}

TEST_F(Niveaux, TheTwoEmptyArticlesOfOlderBases) {
  EXPECT_EQ(FNiveaux.NumeroAncienArticleVideTBX(), 0u);
  EXPECT_EQ(FBase->FDiscipline->NumeroAncienArticleVideZYV(), 0u);
  Niveau("CAP");
  TypeDiscipline d;
  FBase->FDiscipline->InitialiserArticle(d);
  d.Nom = "MATH";
  FBase->FDiscipline->CreerCS(d);
  EXPECT_EQ(FNiveaux.NumeroAncienArticleVideTBX(), 0u);
  EXPECT_EQ(FBase->FDiscipline->NumeroAncienArticleVideZYV(), 0u);
  const uint32_t niveauVide = Niveau("");
  d.Nom = "";
  const uint32_t disciplineVide = FBase->FDiscipline->CreerCS(d);
  EXPECT_EQ(FNiveaux.NumeroAncienArticleVideTBX(), niveauVide);
  EXPECT_EQ(FBase->FDiscipline->NumeroAncienArticleVideZYV(), disciplineVide);
  // The empty level is a user level, not an empty label lookup: GetNumeroNiveauDeLibelle("") is 0.
  EXPECT_EQ(FNiveaux.GetNumeroNiveauDeLibelle(""), 0u);
}

TEST_F(Niveaux, ForecastClasses) {
  TXiClassePrev& classes = *FBase->FClassePrev;
  const uint32_t seconde = Niveau("2NDE", O::OCN_Pre_2ND);
  auto creer = [&](const std::string& ANom, uint32_t ANiveau) {
    TypeClassePrev c;
    classes.InitialiserArticle(c);
    c.Nom = ANom;
    c.NumeroNiveau = ANiveau;
    return classes.CreerCS(c);
  };
  TypeClassePrev defaut;
  defaut.NumeroNiveau = seconde;
  classes.InitialiserArticle(defaut);
  EXPECT_EQ(defaut.NumeroNiveau, 0u);
  const uint32_t a = creer("2A", seconde);
  const uint32_t vide = creer("", 0);
  const uint32_t b = creer("2B", seconde);
  EXPECT_EQ(classes.GetParNom("2a"), a);
  EXPECT_EQ(classes.NumeroArticleDeNom("2B"), b);
  EXPECT_EQ(classes.NumerosArticlesDeNiveauNumero(seconde), (TCardinalDynArray{a, b}));
  EXPECT_EQ(classes.NumerosArticlesDeNiveauNumero(0), (TCardinalDynArray{vide}));
  // While the reserved class is not known, every number but 0 is modifiable.
  EXPECT_TRUE(classes.EstModifiable(vide));
  EXPECT_FALSE(classes.EstModifiable(0));
  classes.SetNumeroArticleVide(vide);
  EXPECT_FALSE(classes.EstModifiable(vide));
  EXPECT_FALSE(classes.EstSupprimable(vide));
  EXPECT_TRUE(classes.EstSupprimable(a));
}

TEST_F(Niveaux, GroupsOfSubjectsOptionsAndFirstLanguages) {
  TypeOption o;
  FBase->FOption->InitialiserArticle(o);
  o.Option1 = "LATIN";
  o.Option2 = "GREC";
  const uint32_t latinGrec = FBase->FOption->CreerCS(o);
  o.Option2 = "";
  o.Option3 = "GREC";
  const uint32_t latinRienGrec = FBase->FOption->CreerCS(o);
  EXPECT_NE(latinRienGrec, 0u);  // the place of each option counts
  EXPECT_EQ(FBase->FOption->NumeroArticleDOption1Option2EtOption3("latin", "grec", ""), latinGrec);
  EXPECT_EQ(FBase->FOption->NumeroArticleDOption1Option2EtOption3("LATIN", "", "GREC"), latinRienGrec);
  EXPECT_EQ(FBase->FOption->NumeroArticleDOption1Option2EtOption3("GREC", "LATIN", ""), 0u);
  TypeLV1 l;
  FBase->FLV1->InitialiserArticle(l);
  l.Libelle = "ANGLAIS";
  const uint32_t anglais = FBase->FLV1->CreerCS(l);
  EXPECT_EQ(FBase->FLV1->NumeroArticleDeLibelle("Anglais"), anglais);
  TypeSurMatiere s;
  FBase->FSurMatiere->InitialiserArticle(s);
  s.Libelle = "SCIENCES";
  const uint32_t sciences = FBase->FSurMatiere->CreerCS(s);
  EXPECT_EQ(FBase->FSurMatiere->NumeroArticleDeLibelle("sciences"), sciences);
  EXPECT_EQ(FBase->FSurMatiere->NumeroArticleDeLibelle("LETTRES"), 0u);
}

}  // namespace NV_FICHIER
}  // namespace nv::test
