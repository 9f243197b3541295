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
// A text of any length and a short string, each after a group.
struct TypeNoteGroupeTest {
  uint32_t Ident;
  int32_t Groupe;
  std::string Texte;
  nv::TypeChaineCourte12 Nom;
  uint8_t Genre;
};
}  // namespace nv_test_xi
NV_RECORD(nv_test_xi::TypeLibelleTest, Ident, Nom, Code, Genre)
NV_RECORD(nv_test_xi::TypeNoteGroupeTest, Ident, Groupe, Texte, Nom, Genre)

namespace nv {
namespace NV_FICHIER {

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

// Texts of any length for the comparison ignoring case: those above, with a NUL unit, blanks and
// punctuation, digits against letters, and long texts that differ only after their ninth character.
const std::vector<std::string>& TextesLongs() {
  static const std::vector<std::string> textes = [] {
    std::vector<std::string> t = Textes();
    for (const char* autre : {" a", "a ", "a  b", "a-b", "ab", "A\tB", "1", "10", "9", "a1", "A0", "~", "zz",
                              "ZZZZZZZZZZZZZZZZZZZZ", "zzzzzzzzzzzzzzzzzzzy", "Œuvre", "oeuvre", "ß"})
      t.emplace_back(autre);
    t.emplace_back(std::string("a\0b", 3));
    t.emplace_back(std::string("a\0", 2));
    return t;
  }();
  return textes;
}

// The indexes of the twins over a group and a text: the text first (its images the texts' ignoring
// case), or after a group whose key images hold it whole (the images are then those of the second
// element), ascending or descending, unique or not.
struct TypeCasIndex {
  std::vector<std::string> Champs;
  bool Unique;
  bool Prefixe;
};
const std::vector<TypeCasIndex>& CasIndex() {
  static const std::vector<TypeCasIndex> cas = {
      {{"Texte", "Ident"}, true, false},         {{"!Texte"}, false, false},
      {{"Groupe", "Nom", "Genre"}, true, true},  {{"Groupe", "!Texte"}, false, true},
      {{"!Groupe", "Texte", "Nom"}, true, true}, {{"Groupe", "Texte", "Genre", "Ident"}, false, true}};
  return cas;
}

struct JumeauxGroupes {
  struct Cote {
    std::unique_ptr<TXiType<TypeNoteGroupeTest>, void (*)(TXiType<TypeNoteGroupeTest>*)> Xi{
        Creer<TXiType<TypeNoteGroupeTest>>(), [](TXiType<TypeNoteGroupeTest>* t) { t->Free(); }};
    std::vector<TIndexParChamps*> Index;
    explicit Cote(bool AImages) {
      for (const TypeCasIndex& cas : CasIndex()) {
        auto* index = new TIndexParChamps(*Xi, static_cast<int32_t>(Index.size()) + 1, cas.Champs, cas.Unique);
        // Both twins keep the key images: only the images of the texts tell them apart.
        if (cas.Prefixe) index->DefinirPrefixe(index->FComparateur.Prefixe());
        if (AImages) index->DefinirImagesTextes(index->FComparateur);
        Index.push_back(index);
      }
    }
  };
  Cote Avec{true}, Sans{false};
};

class SerieNotes final : public TRemplissageSerie {
 public:
  explicit SerieNotes(const std::vector<TypeNoteGroupeTest>& AArticles) : FArticles(AArticles) {}
  bool Remplir(int32_t ARang, void* AContenu) override {
    *static_cast<TypeNoteGroupeTest*>(AContenu) = FArticles[static_cast<size_t>(ARang)];
    return true;
  }
  void Refuser(int32_t ARang, void*) override { Refus.push_back(ARang); }
  bool Continuer(int32_t) override { return true; }
  std::vector<int32_t> Refus;

 private:
  const std::vector<TypeNoteGroupeTest>& FArticles;
};

TEST(IndexImagesOrdre, TextsAndSecondFieldsAnswerAsWithout) {
  TOptionsXi::SetCheckIndexes(true);
  JumeauxGroupes jumeaux;
  for (size_t k = 0; k < CasIndex().size(); ++k) {
    ASSERT_TRUE(jumeaux.Avec.Index[k]->ImagesOrdreActives()) << k;
    ASSERT_FALSE(jumeaux.Sans.Index[k]->ImagesOrdreActives()) << k;
    ASSERT_EQ(jumeaux.Avec.Index[k]->Prefixe().Defini(), CasIndex()[k].Prefixe) << k;
  }
  const std::vector<std::string>& textes = TextesLongs();
  std::mt19937 alea(86);
  auto texte = [&] { return textes[alea() % textes.size()]; };
  auto article = [&] {
    return TypeNoteGroupeTest{static_cast<uint32_t>(alea() % 300), static_cast<int32_t>(alea() % 3) - 1, texte(),
                              texte(), static_cast<uint8_t>(alea() % 2)};
  };
  auto pareil = [&](const char* AEtape) {
    SCOPED_TRACE(AEtape);
    ASSERT_EQ(jumeaux.Avec.Xi->NumerosArticles(), jumeaux.Sans.Xi->NumerosArticles());
    for (size_t k = 0; k < CasIndex().size(); ++k)
      ASSERT_EQ(jumeaux.Avec.Index[k]->NumerosArticles(), jumeaux.Sans.Index[k]->NumerosArticles()) << k;
    for (const std::string& t : textes)
      for (int32_t groupe = -1; groupe <= 1; ++groupe) {
        const TypeNoteGroupeTest masque{0, groupe, t, t, static_cast<uint8_t>(groupe & 1)};
        for (int32_t niveau : {0, 1, 2, 3})
          for (size_t k = 0; k < CasIndex().size(); ++k) {
            ASSERT_EQ(jumeaux.Avec.Index[k]->TrouverNumero_(&masque, niveau),
                      jumeaux.Sans.Index[k]->TrouverNumero_(&masque, niveau))
                << t << " " << groupe << " " << niveau << " " << k;
            ASSERT_EQ(jumeaux.Avec.Index[k]->NombreArticlesEgaux_(&masque, niveau),
                      jumeaux.Sans.Index[k]->NombreArticlesEgaux_(&masque, niveau))
                << t << " " << groupe << " " << niveau << " " << k;
          }
      }
    ASSERT_TRUE(test::SansFaute(InvariantsXi(*jumeaux.Avec.Xi, "avec images")));
  };
  int refus = 0;
  for (int tour = 0; tour < 8; ++tour) {
    // A series taken sorted and placed among the articles there, then creations one by one.
    std::vector<TypeNoteGroupeTest> serie(30 + alea() % 80);
    for (TypeNoteGroupeTest& a : serie) a = article();
    SerieNotes avec(serie), sans(serie);
    std::vector<uint32_t> numerosAvec(serie.size()), numerosSans(serie.size());
    const auto n = static_cast<int32_t>(serie.size());
    ASSERT_EQ(jumeaux.Avec.Xi->CreerArticlesEnSerie_(avec, n, numerosAvec.data()),
              jumeaux.Sans.Xi->CreerArticlesEnSerie_(sans, n, numerosSans.data()));
    ASSERT_EQ(numerosAvec, numerosSans);
    ASSERT_EQ(avec.Refus, sans.Refus);
    refus += static_cast<int>(avec.Refus.size());
    pareil("series");
    for (int i = 0; i < 20; ++i) {
      const TypeNoteGroupeTest a = article();
      const uint32_t na = jumeaux.Avec.Xi->CreerArticle_Untyped(&a);
      ASSERT_EQ(na, jumeaux.Sans.Xi->CreerArticle_Untyped(&a)) << a.Texte;
      refus += na == 0;
    }
    pareil("creations");
    // Texts and groups changed in place, inside a level that is rolled back on odd rounds.
    const bool annuler = tour % 2 == 1;
    if (annuler) {
      jumeaux.Avec.Xi->InitTransaction();
      jumeaux.Sans.Xi->InitTransaction();
    }
    const std::vector<uint32_t> numeros = jumeaux.Sans.Xi->NumerosArticles();
    for (int i = 0; i < 15 && !numeros.empty(); ++i) {
      const uint32_t numero = numeros[alea() % numeros.size()];
      TypeNoteGroupeTest a = jumeaux.Sans.Xi->Get(numero);
      switch (alea() % 3) {
        case 0: a.Texte = texte(); break;
        case 1: a.Nom = texte(); break;
        default: a.Groupe = static_cast<int32_t>(alea() % 3) - 1;
      }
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
  EXPECT_GT(jumeaux.Sans.Xi->NombreArticles(), 60u);
  TOptionsXi::SetCheckIndexes(false);
}

// The images of a second field follow key images that hold the first whole: none without them, none
// after composite ones (two integers), and none once the key images are turned off.
TEST(IndexImagesOrdre, ASecondFieldTakesImagesOnlyAfterKeyImagesOfTheFirst) {
  TXiType<TypeNoteGroupeTest>* xi = Creer<TXiType<TypeNoteGroupeTest>>();
  struct Cas {
    std::vector<std::string> Champs;
    bool Prefixe;
    bool Images;
  };
  const std::vector<Cas> cas = {{{"Groupe", "Texte"}, false, false},
                                {{"Groupe", "Texte"}, true, true},
                                {{"Groupe", "Genre", "Texte"}, true, false},
                                {{"Groupe", "Ident", "Nom"}, true, false}};
  int32_t numero = 1;
  for (const Cas& c : cas) {
    auto* index = new TIndexParChamps(*xi, numero++, c.Champs, false);
    if (c.Prefixe) index->DefinirPrefixe(index->FComparateur.Prefixe());
    index->DefinirImagesTextes(index->FComparateur);
    EXPECT_EQ(index->ImagesOrdreActives(), c.Images) << c.Champs.size() << " " << c.Prefixe;
    if (!c.Images) continue;
    index->DefinirPrefixe(TypePrefixeCle{});
    EXPECT_FALSE(index->ImagesOrdreActives());
  }
  xi->Free();
}

}  // namespace NV_FICHIER
}  // namespace nv
