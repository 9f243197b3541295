// The images of short strings that an index over them takes for its sorted series and its placements:
// an index taking them answers exactly as the same index without them through series of creations
// (keys in any order, duplicates refused), creations one by one, changes in place, deletions, rolled
// back levels, and the placement of many pending non-unique articles (texts longer than an image
// sharing its characters, case variants, texts of another script, ignorable characters, empty texts),
// in both layouts and in a descending order.
#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <string>
#include <vector>

#include "core/chaine_courte.h"
#include "kernel/invariants_xi.h"
#include "kernel/support/invariants_fixtures.h"
#include "kernel/support/xi_fixtures.h"

namespace nv_test_xi {
struct TypeLibelleTest {
  uint32_t Ident;
  nv::TypeChaineCourte12 Nom;
  nv::TypeChaineCourte12Ansi Code;
  int32_t Genre;
};
}  // namespace nv_test_xi
NV_RECORD(nv_test_xi::TypeLibelleTest, Ident, Nom, Code, Genre)

namespace nv {
namespace {

using namespace nv_test_xi;

const std::vector<std::string>& Textes() {
  static const std::vector<std::string> textes = {
      "",           "a",        "B",        "NOM0X299",     "NOM0X2999",   "nom0x2999",  "NOM0X29990",
      "NOM0X29991", "ABCDEFGH", "abcdefgh", "ABCDEFGHI",    "ABCDEFGHIJ",  "abcdefghiK", "ABC\001DEFGHIJ",
      "Élodie",     "ELODIE",   "élodie",   "Zoé",          "ZOE",         "MARTIN",     "martin-",
      "MARTINEZ",   "O'HARA",   "ohara",    "abcdefghijkl", "ABCDEFGHIJKL"};
  return textes;
}

// Two tables given the same operations, the indexes of one taking the images of their texts, those of
// its twin not.
struct Jumeaux {
  struct Cote {
    std::unique_ptr<TXiType<TypeLibelleTest>, void (*)(TXiType<TypeLibelleTest>*)> Xi{
        Creer<TXiType<TypeLibelleTest>>(), [](TXiType<TypeLibelleTest>* t) { t->Free(); }};
    std::vector<TIndexParChamps*> Index;
    explicit Cote(bool AImages) {
      Index = {new TIndexParChamps(*Xi, 1, {"Nom", "Ident"}, true), new TIndexParChamps(*Xi, 2, {"!Nom"}, false),
               new TIndexParChamps(*Xi, 3, {"!Code", "Ident"}, true),
               new TIndexParChamps(*Xi, 4, {"Code", "Genre"}, false)};
      if (AImages)
        for (TIndexParChamps* index : Index) index->DefinirImagesTextes(index->FComparateur);
    }
  };
  Cote Avec{true}, Sans{false};
};

class SerieLibelles final : public TRemplissageSerie {
 public:
  explicit SerieLibelles(const std::vector<TypeLibelleTest>& AArticles) : FArticles(AArticles) {}
  bool Remplir(int32_t ARang, void* AContenu) override {
    *static_cast<TypeLibelleTest*>(AContenu) = FArticles[static_cast<size_t>(ARang)];
    return true;
  }
  void Refuser(int32_t ARang, void*) override { Refus.push_back(ARang); }
  bool Continuer(int32_t) override { return true; }
  std::vector<int32_t> Refus;

 private:
  const std::vector<TypeLibelleTest>& FArticles;
};

TEST(IndexImagesOrdre, AnIndexTakingThemAnswersAsWithout) {
  TOptionsXi::SetCheckIndexes(true);
  Jumeaux jumeaux;
  for (size_t k = 0; k < jumeaux.Avec.Index.size(); ++k) {
    ASSERT_TRUE(jumeaux.Avec.Index[k]->ImagesOrdreActives()) << k;
    ASSERT_FALSE(jumeaux.Sans.Index[k]->ImagesOrdreActives()) << k;
  }
  std::mt19937 alea(2026);
  auto texte = [&] { return Textes()[alea() % Textes().size()]; };
  auto article = [&] {
    return TypeLibelleTest{static_cast<uint32_t>(alea() % 200), texte(), texte(), static_cast<int32_t>(alea() % 2)};
  };
  auto pareil = [&](const char* AEtape) {
    SCOPED_TRACE(AEtape);
    ASSERT_EQ(jumeaux.Avec.Xi->NumerosArticles(), jumeaux.Sans.Xi->NumerosArticles());
    for (size_t k = 0; k < jumeaux.Avec.Index.size(); ++k)
      ASSERT_EQ(jumeaux.Avec.Index[k]->NumerosArticles(), jumeaux.Sans.Index[k]->NumerosArticles()) << k;
    for (const std::string& t : Textes())
      for (int32_t genre = 0; genre < 2; ++genre) {
        const TypeLibelleTest masque{static_cast<uint32_t>(genre * 7), t, t, genre};
        for (int32_t niveau : {0, 1})
          for (size_t k = 0; k < jumeaux.Avec.Index.size(); ++k) {
            ASSERT_EQ(jumeaux.Avec.Index[k]->TrouverNumero_(&masque, niveau),
                      jumeaux.Sans.Index[k]->TrouverNumero_(&masque, niveau))
                << t << " " << niveau << " " << k;
            ASSERT_EQ(jumeaux.Avec.Index[k]->NombreArticlesEgaux_(&masque, niveau),
                      jumeaux.Sans.Index[k]->NombreArticlesEgaux_(&masque, niveau))
                << t << " " << niveau << " " << k;
          }
      }
    ASSERT_TRUE(test::SansFaute(InvariantsXi(*jumeaux.Avec.Xi, "avec images")));
  };
  int refus = 0;
  for (int tour = 0; tour < 8; ++tour) {
    // A series (a load: sorted, placed among the articles there), then creations one by one.
    std::vector<TypeLibelleTest> serie(20 + alea() % 60);
    for (TypeLibelleTest& a : serie) a = article();
    SerieLibelles avec(serie), sans(serie);
    std::vector<uint32_t> numerosAvec(serie.size()), numerosSans(serie.size());
    const auto n = static_cast<int32_t>(serie.size());
    ASSERT_EQ(jumeaux.Avec.Xi->CreerArticlesEnSerie_(avec, n, numerosAvec.data()),
              jumeaux.Sans.Xi->CreerArticlesEnSerie_(sans, n, numerosSans.data()));
    ASSERT_EQ(numerosAvec, numerosSans);
    ASSERT_EQ(avec.Refus, sans.Refus);
    refus += static_cast<int>(avec.Refus.size());
    pareil("series");
    for (int i = 0; i < 20; ++i) {
      const TypeLibelleTest a = article();
      const uint32_t na = jumeaux.Avec.Xi->CreerArticle_Untyped(&a);
      ASSERT_EQ(na, jumeaux.Sans.Xi->CreerArticle_Untyped(&a)) << a.Nom.VersChaine();
      refus += na == 0;
    }
    pareil("creations");
    // Texts changed in place, inside a level that is rolled back on odd rounds.
    const bool annuler = tour % 2 == 1;
    if (annuler) {
      jumeaux.Avec.Xi->InitTransaction();
      jumeaux.Sans.Xi->InitTransaction();
    }
    const std::vector<uint32_t> numeros = jumeaux.Sans.Xi->NumerosArticles();
    for (int i = 0; i < 15 && !numeros.empty(); ++i) {
      const uint32_t numero = numeros[alea() % numeros.size()];
      TypeLibelleTest a = jumeaux.Sans.Xi->Get(numero);
      if (alea() % 2)
        a.Nom = texte();
      else
        a.Code = texte();
      ASSERT_EQ(jumeaux.Avec.Xi->ModifierArticle_Untyped(numero, &a),
                jumeaux.Sans.Xi->ModifierArticle_Untyped(numero, &a))
          << numero;
    }
    pareil("changes");
    for (int i = 0; i < 8 && !numeros.empty(); ++i) {
      const uint32_t numero = numeros[alea() % numeros.size()];
      if (!jumeaux.Sans.Xi->Existe(numero)) continue;
      jumeaux.Avec.Xi->DetruireArticle(numero);
      jumeaux.Sans.Xi->DetruireArticle(numero);
    }
    pareil("deletions");
    if (annuler) {
      jumeaux.Avec.Xi->Rollback();
      jumeaux.Sans.Xi->Rollback();
      pareil("rollback");
    }
  }
  EXPECT_GT(refus, 0);
  EXPECT_GT(jumeaux.Sans.Xi->NombreArticles(), 40u);
  jumeaux.Avec.Xi->Vider();
  jumeaux.Sans.Xi->Vider();
  pareil("emptied");
  TOptionsXi::SetCheckIndexes(false);
}

// Only a first field compared by its type's own comparer takes images.
TEST(IndexImagesOrdre, OnlyAFirstShortStringComparedByItsTypesComparer) {
  TXiType<TypeLibelleTest>* xi = Creer<TXiType<TypeLibelleTest>>();
  auto* entier = new TIndexParChamps(*xi, 1, {"Genre", "Nom"}, false);
  entier->DefinirImagesTextes(entier->FComparateur);
  EXPECT_FALSE(entier->ImagesOrdreActives());
  auto* autre = new TIndexParChamps(*xi, 2, {"Nom"}, false);
  autre->FComparateur.FComparateurs[0].FComparateur = +[](const void*, const void*) { return 0; };
  autre->DefinirImagesTextes(autre->FComparateur);
  EXPECT_FALSE(autre->ImagesOrdreActives());
  xi->Free();
}

}  // namespace
}  // namespace nv
