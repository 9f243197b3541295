// The catalogue tables of a GEP folder: the name index without case, and the walks of children, fathers
// and items, which visit in their order, survive the deletion of what they stand on and put back the
// current item and link.
#include "exchange/gep/catalogue_gep.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace nv {
namespace {

// Kinds "Classes" (1) and "Liens" (2), files "X_DIV.DBF" (3) and "X_GPD.DBF" (4); links Liens → X_GPD,
// Classes → X_DIV, Liens → Classes, in this order.
class CatalogueGEP : public ::testing::Test {
 protected:
  // The order of creation fixes the numbers the tests write as literals: items 1 to 4, then link 1
  // (2 → 4), link 2 (1 → 3) and link 3 (2 → 1). Inserting an item or a link here shifts them all.
  void SetUp() override {
    Catalogue.CreerTableFichiersOuDonnees();
    Catalogue.CreerTableLiaisons();
    Ajouter("Classes", false);
    Ajouter("Liens", false);
    Ajouter("X_DIV.DBF", true);
    Ajouter("X_GPD.DBF", true);
    Lier(2, 4);
    Lier(1, 3);
    Lier(2, 1);
  }
  // Fills the current record in place, then creates the item from it. The record is reset first so
  // that nothing of the previous item stays in it. Returns the new number, or 0 when the table
  // refuses the name.
  uint32_t Ajouter(const std::string& ANom, bool AEstFichier) {
    StructFichierOuDonnee& f = Catalogue.FichierCourant();
    f = StructFichierOuDonnee{};
    f.NomFichierOuDonnee = ANom;
    f.EstFichier = AEstFichier;
    return Catalogue.Fichiers().CreerArticleCourant() ? Catalogue.Fichiers().NumArticleCourant() : 0;
  }
  // Returns false when the link is refused, as for a pair of father and child already linked.
  bool Lier(uint32_t APere, uint32_t AFils) {
    Catalogue.LiaisonCourante() = StructLiaison{true, APere, AFils};
    return Catalogue.Liaisons().CreerArticleCourant();
  }
  std::string NomCourant() { return Catalogue.FichierCourant().NomFichierOuDonnee; }
  // The names a walk visits, with the item made current before it.
  std::vector<std::string> Fils(uint32_t AItem) {
    std::vector<std::string> noms;
    // The walk starts from the current item, so this move comes first; AItem is still current when
    // the helper returns.
    Catalogue.Fichiers().AccederParNumero(AItem);
    Catalogue.ParcourirFils([&] {
      noms.push_back(NomCourant());
      return false;
    });
    return noms;
  }

  TCatalogueGEP Catalogue;
};

TEST_F(CatalogueGEP, UnNomQuiNeDiffereQueParLaCasseEstRefuse) {
  EXPECT_EQ(Ajouter("x_div.dbf", true), 0u);
  EXPECT_EQ(Ajouter("Liens", false), 0u);
  // The pair 2 → 4 is already link 1 of the fixture.
  EXPECT_FALSE(Lier(2, 4));
  EXPECT_EQ(Catalogue.Fichiers().NombreArticles(), 4u);
  EXPECT_EQ(Catalogue.Liaisons().NombreArticles(), 3u);
}

TEST_F(CatalogueGEP, LesFilsSuiventLOrdreDeCreationDesLiens) {
  // Link 1 leads to X_GPD.DBF and link 3 to Classes; an order by name or by item number would give
  // Classes first.
  EXPECT_EQ(Fils(2), (std::vector<std::string>{"X_GPD.DBF", "Classes"}));
  EXPECT_EQ(Fils(1), (std::vector<std::string>{"X_DIV.DBF"}));
  EXPECT_TRUE(Fils(3).empty());
}

TEST_F(CatalogueGEP, ChaqueParcoursRemetLArticleEtLaLiaisonCourants) {
  struct Cas {
    const char* Parcours;
    bool (TCatalogueGEP::*Membre)(const TRoutineCatalogueGEP&);
    // The walk of every item moves no link, and puts back only the item.
    bool RemetLaLiaison;
  };
  for (const Cas& cas :
       {Cas{"fils", &TCatalogueGEP::ParcourirFils, true}, Cas{"peres", &TCatalogueGEP::ParcourirPeres, true},
        Cas{"tout", &TCatalogueGEP::ParcourirFichiersOuDonnees, false}}) {
    for (uint32_t item = 1; item <= 4; ++item) {
      Catalogue.Fichiers().AccederParNumero(item);
      // Link 2 is the starting point because the callback moves to link 3: a walk that did not put
      // the link back would leave 3.
      Catalogue.Liaisons().AccederParNumero(2);
      (Catalogue.*cas.Membre)([&] {
        if (cas.RemetLaLiaison) Catalogue.Liaisons().AccederParNumero(3);
        Catalogue.Fichiers().AccederParNumero(1);
        return false;
      });
      EXPECT_EQ(Catalogue.Fichiers().NumArticleCourant(), item) << cas.Parcours << " " << item;
      EXPECT_EQ(Catalogue.Liaisons().NumArticleCourant(), 2u) << cas.Parcours << " " << item;
      // The record must be reloaded with the number, otherwise the name read would still be that
      // of item 1.
      EXPECT_EQ(Catalogue.FichierCourant().NomFichierOuDonnee, Catalogue.Fichiers().Get(item).NomFichierOuDonnee);
    }
  }
}

TEST_F(CatalogueGEP, LesPeresDUnArticle) {
  std::vector<std::string> peres;
  Catalogue.Fichiers().AccederParNumero(1);
  Catalogue.ParcourirPeres([&] {
    peres.push_back(NomCourant());
    return false;
  });
  EXPECT_EQ(peres, (std::vector<std::string>{"Liens"}));
  // This link is the newest, yet its father Classes is expected before Liens: fathers do not come
  // in the order their links were created.
  Lier(1, 4);
  peres.clear();
  Catalogue.Fichiers().AccederParNumero(4);
  Catalogue.ParcourirPeres([&] {
    peres.push_back(NomCourant());
    return false;
  });
  EXPECT_EQ(peres, (std::vector<std::string>{"Classes", "Liens"}));
}

TEST_F(CatalogueGEP, TousLesArticlesDansLOrdreDesNomsMalgreLeurDestruction) {
  std::vector<std::string> noms;
  Catalogue.ParcourirFichiersOuDonnees([&] {
    noms.push_back(NomCourant());
    // A successful deletion is negated to false, which lets the walk go on; a failed one would
    // stop it and shorten the list of names.
    return !Catalogue.Fichiers().DetruireArticleCourant();
  });
  EXPECT_EQ(noms, (std::vector<std::string>{"Classes", "Liens", "X_DIV.DBF", "X_GPD.DBF"}));
  EXPECT_EQ(Catalogue.Fichiers().NombreArticles(), 0u);
}

TEST_F(CatalogueGEP, DetruireLaLiaisonParcourueNInterromptPasLesFils) {
  std::vector<std::string> noms;
  Catalogue.Fichiers().AccederParNumero(2);
  Catalogue.ParcourirFils([&] {
    noms.push_back(NomCourant());
    // During the callback the current link is the one being walked, so links 1 and 3 are deleted
    // and only link 2, Classes → X_DIV.DBF, remains.
    return !Catalogue.Liaisons().DetruireArticleCourant();
  });
  EXPECT_EQ(noms, (std::vector<std::string>{"X_GPD.DBF", "Classes"}));
  EXPECT_EQ(Catalogue.Liaisons().NombreArticles(), 1u);
  EXPECT_TRUE(Fils(2).empty());
}

TEST_F(CatalogueGEP, UnParcoursRendLaDerniereReponseEtSArreteAuPremierVrai) {
  int appels = 0;
  Catalogue.Fichiers().AccederParNumero(2);
  // Liens has two children, but the first answer is true, so the callback runs once and the walk
  // returns that true.
  EXPECT_TRUE(Catalogue.ParcourirFils([&] { return ++appels == 1; }));
  EXPECT_EQ(appels, 1);
  EXPECT_FALSE(Catalogue.ParcourirFils([] { return false; }));
  // Neither table has been created in this catalogue. The callbacks would answer true, so a false
  // result along with a zero count shows that none was called.
  TCatalogueGEP vide;
  appels = 0;
  EXPECT_FALSE(vide.ParcourirFichiersOuDonnees([&] { return ++appels, true; }));
  EXPECT_FALSE(vide.ParcourirFils([&] { return ++appels, true; }));
  EXPECT_FALSE(vide.ParcourirPeres([&] { return ++appels, true; }));
  EXPECT_EQ(appels, 0);
}

TEST_F(CatalogueGEP, LesFilsQuiSontDesFichiers) {
  struct Cas {
    uint32_t Item;
    int32_t Nombre;
  };
  // "Liens" has a file and a kind; a kind whose children are only kinds counts none.
  const uint32_t seul = Ajouter("Seul", false);
  Lier(seul, 1);
  Lier(seul, 2);
  // Only direct children count: the new kind leads to Classes and Liens, which each have a file
  // below them, and still gives 0. Item 3 is a file without children.
  for (const Cas& cas : {Cas{2, 1}, Cas{1, 1}, Cas{3, 0}, Cas{seul, 0}}) {
    Catalogue.Fichiers().AccederParNumero(cas.Item);
    EXPECT_EQ(Catalogue.NombreFichiersFils(), cas.Nombre) << cas.Item;
  }
}

}  // namespace
}  // namespace nv
