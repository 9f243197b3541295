// Unique indexes taking a series of creations (a load) whatever the order of its keys, against the same
// creations one by one: two tables with the same indexes receive the same random series (keys in any
// order, equal keys inside a series and equal to placed articles, texts equal by the locale's
// comparison but not byte for byte, enciphered logins that never have the same bytes, articles given
// up), among deletions, emptyings and transaction levels; the numbers, the articles refused and the
// index that refused each, the results, the contents, the orders and images of every index and the
// table's invariants must stay the same (with the order check on).
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <limits>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "core/aleatoire.h"
#include "core/chaine_courte.h"
#include "kernel/collections_transactionnelles.h"
#include "kernel/invariants_xi.h"
#include "kernel/support/invariants_fixtures.h"
#include "kernel/support/xi_fixtures.h"
#include "kernel/utilisateurs_droits.h"

namespace nv_test_xi {
struct TypeCompte {
  uint32_t Cle;
  nv::TypeChaineCourte10 Nom;
  nv::TypeLoginCrypte Login;
  int32_t Valeur;
  double Reel;
};
}  // namespace nv_test_xi
NV_RECORD(nv_test_xi::TypeCompte, Cle, Nom, Login, Valeur, Reel)

namespace nv {
namespace NV_FICHIER {

using namespace nv_test_xi;
using enum TypeModeIndexation;

// A record's mode in the index whose mode depends on the article: by the value's remainder.
TypeModeIndexation ModeParValeur(const void* A) {
  const int32_t v = static_cast<const TypeCompte*>(A)->Valeur % 4;
  return v == 0 ? modeNonIndexe : (v == 3 ? modeNonUnique : modeUnique);
}

// The indexes of a case: fields, uniqueness (or the mode by value), key images.
struct TypeIndexCas {
  std::vector<std::string> Champs;
  bool Unique;
  bool Images;
  bool ParValeur = false;
};

struct Table {
  std::unique_ptr<TXiType<TypeCompte>, void (*)(TXiType<TypeCompte>*)> Xi{Creer<TXiType<TypeCompte>>(),
                                                                          [](TXiType<TypeCompte>* t) { t->Free(); }};
  std::vector<TIndexParChamps*> Index;

  explicit Table(const std::vector<TypeIndexCas>& AIndex) {
    int32_t numero = 0;
    for (const TypeIndexCas& i : AIndex) {
      const TProcModeIndexation mode = i.ParValeur ? TProcModeIndexation::De(&ModeParValeur)
                                                   : TIndexComparaison_::ProcModeIndexationParDefaut(i.Unique);
      auto* index = new TIndexParChamps(*Xi, ++numero, i.Champs, mode);
      if (i.Images) {
        index->DefinirPrefixe(index->FComparateur.Prefixe());
        index->DefinirImagesTextes(index->FComparateur);
      }
      Index.push_back(index);
    }
  }
  // The index that refused the last creation, as its place in Index (-1: none).
  int32_t IndexRefus() const {
    for (size_t k = 0; k < Index.size(); ++k)
      if (Xi->IndexErreur() == Index[k]) return static_cast<int32_t>(k);
    return -1;
  }
};

// The articles of a series; those of value 7 are given up by the filler.
class SerieComptes final : public TRemplissageSerie {
 public:
  SerieComptes(const std::vector<TypeCompte>& AArticles, Table& ATable, int32_t AFin)
      : FArticles(AArticles), FTable(ATable), FFin(AFin) {}
  bool Remplir(int32_t ARang, void* AContenu) override {
    const TypeCompte& a = FArticles[static_cast<size_t>(ARang)];
    if (a.Valeur == 7) return false;
    *static_cast<TypeCompte*>(AContenu) = a;
    return true;
  }
  void Refuser(int32_t ARang, void*) override { Refus.emplace_back(ARang, FTable.IndexRefus()); }
  bool Continuer(int32_t ARang) override { return ARang != FFin; }
  std::vector<std::pair<int32_t, int32_t>> Refus;

 private:
  const std::vector<TypeCompte>& FArticles;
  Table& FTable;
  int32_t FFin;
};

std::vector<uint32_t> UnParUn(Table& ATable, const std::vector<TypeCompte>& AArticles, int32_t ANombre,
                              std::vector<std::pair<int32_t, int32_t>>& ARefus) {
  std::vector<uint32_t> numeros;
  for (int32_t r = 0; r < ANombre; ++r) {
    const TypeCompte& a = AArticles[static_cast<size_t>(r)];
    auto remplir = [&](void* AContenu) {
      if (a.Valeur == 7) return false;
      *static_cast<TypeCompte*>(AContenu) = a;
      return true;
    };
    auto refuser = [&](void*) { ARefus.emplace_back(r, ATable.IndexRefus()); };
    TRemplissagePar remplissage(remplir, refuser);
    numeros.push_back(ATable.Xi->CreerArticleEnPlace_(remplissage));
  }
  return numeros;
}

void Comparer(Table& AEnSerie, Table& AUnParUn) {
  ASSERT_TRUE(test::SansFaute(InvariantsXi(*AEnSerie.Xi, "en série")));
  ASSERT_TRUE(test::SansFaute(InvariantsXi(*AUnParUn.Xi, "un par un")));
  ASSERT_EQ(AEnSerie.Xi->NumerosArticles(), AUnParUn.Xi->NumerosArticles());
  for (uint32_t n : AUnParUn.Xi->NumerosArticles())
    ASSERT_EQ(std::memcmp(AEnSerie.Xi->ContenuArticle_(n), AUnParUn.Xi->ContenuArticle_(n), sizeof(TypeCompte)), 0);
  for (size_t k = 0; k < AUnParUn.Index.size(); ++k) {
    ASSERT_EQ(AEnSerie.Index[k]->NumerosArticles(), AUnParUn.Index[k]->NumerosArticles()) << "index " << k;
    ASSERT_TRUE(std::ranges::equal(AEnSerie.Index[k]->Prefixes(), AUnParUn.Index[k]->Prefixes())) << "index " << k;
  }
}

// Texts of one to five letters, some accented, each letter's case drawn: "aÉb" and "AéB" are equal
// for the comparison that ignores case, different bytes.
class Tirage {
 public:
  explicit Tirage(uint32_t AGraine) : FAlea(AGraine) {}
  uint32_t operator()(uint32_t ALimite) { return static_cast<uint32_t>(FAlea() % ALimite); }
  std::string Texte() {
    static const char* const lettres[][2] = {{"a", "A"}, {"b", "B"}, {"e", "E"}, {"é", "É"}, {"o", "O"}, {"ô", "Ô"}};
    std::string t;
    for (uint32_t n = 1 + (*this)(5); n > 0; --n) t += lettres[(*this)(6)][(*this)(2)];
    return t;
  }
  // The same text, each letter's case drawn again.
  std::string Variante(const std::string& ATexte) {
    std::string t;
    for (size_t i = 0; i < ATexte.size();) {
      const auto c = static_cast<unsigned char>(ATexte[i]);
      const size_t longueur = c < 0x80 ? 1 : 2;
      std::string lettre = ATexte.substr(i, longueur);
      if ((*this)(2) == 0) {
        if (longueur == 1)
          lettre[0] = static_cast<char>(lettre[0] ^ 0x20);
        else
          lettre[1] = static_cast<char>(lettre[1] ^ 0x20);  // é (C3 A9) and É (C3 89), ô and Ô
      }
      t += lettre;
      i += longueur;
    }
    return t;
  }

 private:
  std::mt19937 FAlea;
};

struct CasSerie {
  const char* Nom;
  std::vector<TypeIndexCas> Index;
};

class IndexSerieTest : public testing::TestWithParam<std::tuple<CasSerie, uint32_t>> {
 protected:
  void SetUp() override { TOptionsXi::SetCheckIndexes(true); }
  void TearDown() override { TOptionsXi::SetCheckIndexes(false); }
};

TEST_P(IndexSerieTest, UneSerieDeClesDansLeDesordreFinitCommeLesMemesCreationsUneParUne) {
  const auto& [cas, graine] = GetParam();
  Tirage tirer(graine);
  Table enSerie(cas.Index), unParUn(cas.Index);
  std::vector<std::string> noms, logins;
  uint32_t cle = 0;
  int32_t niveaux = 0;
  for (int etape = 0; etape < 80 && !HasFatalFailure(); ++etape) {
    SCOPED_TRACE(std::string(cas.Nom) + ", étape " + std::to_string(etape) + ", graine " + std::to_string(graine));
    const uint32_t choix = tirer(100);
    if (choix < 60) {
      std::vector<TypeCompte> articles(1 + tirer(tirer(5) == 0 ? 400 : 60));
      for (TypeCompte& a : articles) {
        // A text drawn again now and then, as it was or in another case.
        const auto texte = [&](std::vector<std::string>& ADeja) {
          if (!ADeja.empty() && tirer(12) == 0)
            return tirer.Variante(ADeja[tirer(static_cast<uint32_t>(ADeja.size()))]);
          ADeja.push_back(tirer.Texte());
          return ADeja.back();
        };
        // Keys that climb, fall or come again.
        const uint32_t k = tirer(3) == 0 ? tirer(cle + 20) : (cle += 1 + tirer(3));
        a = TypeCompte{k, texte(noms), {}, static_cast<int32_t>(tirer(40) == 0 ? 7 : tirer(12)), 0.5 * tirer(400)};
        CrypterChaineDansTampon(texte(logins), a.Login.FValeurCryptee.data(),
                                static_cast<int32_t>(a.Login.FValeurCryptee.size()));
      }
      const auto taille = static_cast<int32_t>(articles.size());
      const int32_t fin = tirer(5) == 0 ? static_cast<int32_t>(tirer(static_cast<uint32_t>(taille))) : -1;
      SerieComptes serie(articles, enSerie, fin);
      std::vector<uint32_t> numeros(articles.size(), 99);
      const int32_t lus = enSerie.Xi->CreerArticlesEnSerie_(serie, taille, numeros.data());
      ASSERT_EQ(lus, fin < 0 ? taille : fin + 1);
      numeros.resize(static_cast<size_t>(lus));
      std::vector<std::pair<int32_t, int32_t>> refus;
      EXPECT_EQ(numeros, UnParUn(unParUn, articles, lus, refus));
      EXPECT_EQ(serie.Refus, refus);
    } else if (choix < 72) {
      // The last article too, which leaves no hole: the next series is read in series.
      const uint32_t n = tirer(3) == 0 ? unParUn.Xi->NumeroMax() : tirer(unParUn.Xi->NumeroMax() + 2);
      EXPECT_EQ(enSerie.Xi->DetruireArticle(n), unParUn.Xi->DetruireArticle(n));
    } else if (choix < 74) {
      for (Table* t : {&enSerie, &unParUn}) t->Xi->Vider();
    } else if (choix < 86) {
      for (Table* t : {&enSerie, &unParUn}) t->Xi->InitTransaction();
      ++niveaux;
    } else if (niveaux > 0) {
      const bool valider = choix < 93;
      for (Table* t : {&enSerie, &unParUn}) valider ? t->Xi->Commit() : t->Xi->Rollback();
      --niveaux;
    }
    EXPECT_EQ(enSerie.Xi->Resultat(), unParUn.Xi->Resultat());
    Comparer(enSerie, unParUn);
  }
  for (; niveaux > 0; --niveaux)
    for (Table* t : {&enSerie, &unParUn}) t->Xi->Rollback();
  Comparer(enSerie, unParUn);
}

const CasSerie CasSeries[] = {
    {"nom", {{{"Nom"}, true, false}}},
    {"login chiffré", {{{"Login"}, true, false}}},
    {"login chiffré avec images", {{{"Login"}, true, true}, {{"!Login", "Valeur"}, false, true}}},
    {"clé avec images", {{{"Cle"}, true, true}, {{"Valeur"}, false, true}}},
    {"valeur et nom, images partielles", {{{"Valeur", "Nom"}, true, true}}},
    {"nom descendant et mode par valeur", {{{"!Nom"}, true, false}, {{"Nom"}, false, false, true}}},
    {"nom avec images", {{{"Nom"}, true, true}, {{"!Nom", "Valeur"}, true, true}, {{"Nom"}, false, true, true}}},
    {"quatre index uniques",
     {{{"Cle"}, true, true}, {{"Nom"}, true, false}, {{"Login"}, true, false}, {{"Valeur", "Login"}, true, true}}},
    {"un réel à tolérance", {{{"Nom"}, true, false}, {{"Reel"}, true, false}}},
    {"un réel à tolérance avec images", {{{"Reel"}, true, true}, {{"Nom", "Reel"}, true, true}}},
};

INSTANTIATE_TEST_SUITE_P(Cas, IndexSerieTest,
                         testing::Combine(testing::ValuesIn(CasSeries), testing::Values(1u, 2u, 3u)),
                         [](const testing::TestParamInfo<IndexSerieTest::ParamType>& AInfo) {
                           std::string nom = std::to_string(std::get<1>(AInfo.param)) + "_";
                           for (const char c : std::string(std::get<0>(AInfo.param).Nom))
                             nom += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                           return nom;
                         });

// Reals compared within a tolerance: a series whose reals lie apart (placed ones included) is taken
// sorted, one whose reals come within the tolerance of one another is not; either way the numbers,
// the refusals and the orders are those of the same creations one by one.
TEST(IndexSerieReels, DesReelsProchesOuEcartesFinissentCommeLesMemesCreationsUneParUne) {
  const double e = 1e-12;
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const auto p = [e](int APas) { return 1.0 + 0.45 * e * APas; };
  struct Cas {
    const char* Nom;
    std::vector<double> Places;
    std::vector<double> Serie;
  };
  const std::vector<Cas> cas = {
      {"écartés dans le désordre", {}, {3.0, 1.0, 2.0, 1.0 + 3 * e, 1.0 - 3 * e, 0.5}},
      {"un égal refusé", {}, {2.0, 1.0, 2.0, 0.5}},
      {"une chaîne dans la tolérance", {}, {1.0 + 1.2 * e, 1.0, 1.0 + 0.6 * e, 2.0, 3.0}},
      {"proches deux à deux", {}, {5.0, 1.0, 1.0 + 0.9 * e, 1.0 + 1.8 * e, 1.0 + 2.7 * e, 0.0}},
      {"autour de zéro", {}, {2 * e, 0.0, -2 * e, 5 * e, -0.0, 0.5 * e}},
      {"zéros des deux signes", {}, {1.0, -0.0, 0.0, 2.0}},
      {"des NaN", {}, {nan, 1.0, 0.0, nan, 2.0}},
      {"grandeurs relatives", {}, {1e6 + 2e-6, 1e6, 1e6 - 2e-6, 1e6 + 5e-7, 1e7}},
      {"écartés des placés", {1.0, 3.0}, {2.0, 4.0, 0.0, 1.5}},
      {"égal à un placé", {1.0, 3.0}, {2.0, 3.0, 4.0}},
      {"dans la tolérance d'un placé", {1.0, 3.0}, {2.0, 3.0 + 2 * e, 4.0, 0.0}},
      {"entre deux placés proches", {1.0, 1.0 + 1.5 * e}, {2.0, 1.0 + 0.7 * e, 0.0}},
      // Steps of 0.45e: a value takes in its neighbours up to two steps away.
      {"pas serrés", {}, {p(6), p(7), p(4), p(0), p(4), p(1)}},
      {"pas serrés, un égal", {}, {p(1), p(3), p(1), p(5), p(0)}},
      {"pas serrés en montant", {}, {p(0), p(3), p(3), p(3), p(2)}},
      {"pas serrés avec placés", {p(1), p(8)}, {p(4), p(3), p(4), p(2), p(6), p(6), p(2)}},
      {"pas serrés entre placés", {p(6), p(5), p(2)}, {p(6), p(2), p(4), p(5), p(7)}},
      {"pas serrés autour des placés", {p(3), p(0), p(6)}, {p(8), p(3), p(2), p(5), p(7)}},
  };
  const std::vector<std::vector<TypeIndexCas>> index = {
      {{{"Reel"}, true, true}},
      {{{"Reel"}, true, true}, {{"Valeur", "!Reel"}, true, true}},
  };
  for (const Cas& c : cas)
    for (size_t i = 0; i < index.size(); ++i) {
      SCOPED_TRACE(std::string(c.Nom) + ", index " + std::to_string(i));
      Table enSerie(index[i]), unParUn(index[i]);
      for (const std::vector<double>* reels : {&c.Places, &c.Serie}) {
        std::vector<TypeCompte> articles;
        for (const double r : *reels)
          articles.push_back(TypeCompte{static_cast<uint32_t>(articles.size()), {}, {}, 1, r});
        const auto taille = static_cast<int32_t>(articles.size());
        SerieComptes serie(articles, enSerie, -1);
        std::vector<uint32_t> numeros(articles.size(), 99);
        ASSERT_EQ(enSerie.Xi->CreerArticlesEnSerie_(serie, taille, numeros.data()), taille);
        std::vector<std::pair<int32_t, int32_t>> refus;
        EXPECT_EQ(numeros, UnParUn(unParUn, articles, taille, refus));
        EXPECT_EQ(serie.Refus, refus);
        Comparer(enSerie, unParUn);
      }
    }
}

// Series written out, into an empty index or one that holds articles: keys out of order, equal keys
// within the series and equal to placed ones, equal images of different keys (texts sharing their
// first nine letters, a value shared under different names), texts without images, keys below or
// above every placed one. Every index takes them as the same creations one by one, refusals included.
TEST(IndexSerieCas, ChaqueSerieFinitCommeLesMemesCreationsUneParUne) {
  struct Article {
    uint32_t Cle;
    const char* Nom;
    const char* Login;
    int32_t Valeur;
  };
  struct Cas {
    const char* Nom;
    std::vector<Article> Places;
    std::vector<Article> Serie;
  };
  const std::vector<Cas> cas = {
      {"index vide, dans le désordre", {}, {{5, "e", "e", 1}, {2, "b", "b", 2}, {9, "i", "i", 5}, {1, "a", "a", 6}}},
      {"index vide, un double dans la série",
       {},
       {{5, "e", "e", 1}, {2, "b", "b", 2}, {5, "e", "e", 1}, {1, "a", "a", 6}}},
      {"index vide, en montant puis un double",
       {},
       {{1, "a", "a", 1}, {2, "b", "b", 2}, {3, "c", "c", 5}, {2, "b", "b", 2}}},
      {"entre les placés",
       {{2, "b", "b", 2}, {6, "f", "f", 6}, {10, "j", "j", 10}},
       {{8, "h", "h", 9}, {1, "a", "a", 1}, {4, "d", "d", 5}, {12, "l", "l", 13}, {7, "g", "g", 14}}},
      {"égal à un placé", {{2, "b", "b", 2}, {6, "f", "f", 6}}, {{4, "d", "d", 5}, {6, "f", "f", 6}, {1, "a", "a", 1}}},
      {"au-dessus des placés", {{1, "a", "a", 1}, {2, "b", "b", 2}}, {{9, "y", "y", 9}, {5, "x", "x", 5}}},
      {"au-dessous des placés", {{8, "x", "x", 9}, {9, "y", "y", 10}}, {{2, "b", "b", 2}, {1, "a", "a", 1}}},
      {"images égales, clés différentes",
       {{3, "abcdefghiB", "abcdefghijklmnopqrB", 2}},
       {{5, "abcdefghiC", "abcdefghijklmnopqrC", 2},
        {1, "abcdefghiA", "abcdefghijklmnopqrA", 2},
        {4, "abcdefghi", "abcdefghijklmnopqr", 2},
        {2, "abcdefghIa", "abcdefghijklmnopqRa", 2}}},
      {"images égales, un double par la casse",
       {{3, "abcdefghiB", "abcdefghijklmnopqrB", 2}},
       {{5, "abcdefghiC", "abcdefghijklmnopqrC", 5}, {1, "ABCDEFGHIb", "ABCDEFGHIJKLMNOPQRb", 2}}},
      {"sans images",
       {{4, "é", "é", 2}},
       {{6, "ô", "ôa", 6}, {1, "éa", "éa", 2}, {3, "a", "a", 1}, {2, "É", "É", 5}, {5, "b", "b", 2}}},
      {"une valeur sous des noms différents",
       {{1, "m", "m", 6}, {2, "c", "c", 6}},
       {{3, "z", "z", 6}, {4, "a", "a", 6}, {5, "d", "d", 6}, {6, "c", "c", 6}, {7, "b", "b", 2}}},
  };
  const std::vector<std::vector<TypeIndexCas>> index = {
      {{{"Cle"}, true, true}, {{"Valeur"}, false, true}},
      {{{"Nom"}, true, true}},
      {{{"!Nom"}, true, true}},
      {{{"Nom"}, true, false}},
      {{{"Valeur", "Nom"}, true, true}},
      {{{"!Valeur", "!Nom"}, true, true}},
      {{{"Login"}, true, true}, {{"!Login", "Valeur"}, true, true}},
      {{{"Nom"}, true, true, true}, {{"Cle"}, true, true}},
  };
  TOptionsXi::SetCheckIndexes(true);
  for (const Cas& c : cas)
    for (size_t i = 0; i < index.size() && !HasFatalFailure(); ++i) {
      SCOPED_TRACE(std::string(c.Nom) + ", index " + std::to_string(i));
      Table enSerie(index[i]), unParUn(index[i]);
      for (const std::vector<Article>* lot : {&c.Places, &c.Serie}) {
        std::vector<TypeCompte> articles;
        for (const Article& a : *lot) {
          articles.push_back(TypeCompte{a.Cle, std::string(a.Nom), {}, a.Valeur, 0.0});
          CrypterChaineDansTampon(a.Login, articles.back().Login.FValeurCryptee.data(),
                                  static_cast<int32_t>(articles.back().Login.FValeurCryptee.size()));
        }
        const auto taille = static_cast<int32_t>(articles.size());
        SerieComptes serie(articles, enSerie, -1);
        std::vector<uint32_t> numeros(articles.size(), 99);
        ASSERT_EQ(enSerie.Xi->CreerArticlesEnSerie_(serie, taille, numeros.data()), taille);
        std::vector<std::pair<int32_t, int32_t>> refus;
        EXPECT_EQ(numeros, UnParUn(unParUn, articles, taille, refus));
        EXPECT_EQ(serie.Refus, refus);
        Comparer(enSerie, unParUn);
      }
    }
  TOptionsXi::SetCheckIndexes(false);
}

// Values inserted at their final places in one pass end as the same insertions one by one, inside a
// level (each journalled, and a rollback gives the list back) and outside.
TEST(CollectionTransactionnelle, InsererEnOrdreCommeDesInsertionsUneParUne) {
  struct Cas {
    std::vector<uint32_t> Avant;
    std::vector<int32_t> Positions;
    std::vector<uint32_t> Valeurs;
    std::vector<uint32_t> Apres;
  };
  const std::vector<Cas> cas = {
      {{}, {0, 0}, {1, 2}, {1, 2}},
      {{10, 20, 30}, {0, 1, 1, 3}, {5, 15, 16, 40}, {5, 10, 15, 16, 20, 30, 40}},
      {{10, 20}, {2, 2}, {30, 40}, {10, 20, 30, 40}},
      {{10, 20}, {}, {}, {10, 20}},
  };
  for (const Cas& c : cas)
    for (const bool niveau : {false, true}) {
      SCOPED_TRACE(niveau ? "dans un niveau" : "hors niveau");
      TListe_Transactionnelle<uint32_t> liste;
      liste.Assign(c.Avant);
      if (niveau) liste.InitTrans();
      liste.InsererEnOrdre(c.Positions, c.Valeurs);
      EXPECT_EQ(liste.Items(), c.Apres);
      if (niveau) {
        liste.Rollback();
        EXPECT_EQ(liste.Items(), c.Avant);
      }
    }
  // Positions that go down or beyond the list are refused, the list unchanged.
  TListe_Transactionnelle<uint32_t> liste;
  liste.Assign(std::vector<uint32_t>{10, 20});
  const std::vector<uint32_t> deux{1, 2};
  EXPECT_THROW(liste.InsererEnOrdre(std::vector<int32_t>{1, 0}, deux), Exception);
  EXPECT_THROW(liste.InsererEnOrdre(std::vector<int32_t>{0, 3}, deux), Exception);
  EXPECT_THROW(liste.InsererEnOrdre(std::vector<int32_t>{0}, deux), Exception);
  EXPECT_EQ(liste.Items(), (std::vector<uint32_t>{10, 20}));
}

}  // namespace NV_FICHIER
}  // namespace nv
