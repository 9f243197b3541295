// The indexes over the table double: the three search results, equal keys by article index, the
// uniqueness rules (an empty key under ruiCleUniqueSiNonNulle), descending and mode 1, the refused
// return from loading, the last found rank agreeing with the binary search on random data, and the move
// of an article whose key changed giving the order a placement from scratch gives.
#include "exchange/objectdb/index.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "exchange/objectdb/support/table_champs_essai.h"

namespace nv::test {
namespace NV_FICHIER {

// A table of (Code: string, Age: integer) rows.
struct TTableCodes {
  TTableEssai Table;
  TChampString* Code = Table.Ajouter<TChampString>("Code");
  TChampInteger* Age = Table.Ajouter<TChampInteger>("Age");

  TypeIndiceArticle Ajouter(const std::string& ACode, int32_t AAge = 0) {
    const TypeIndiceArticle indice = Table.NouvelArticle();
    Code->EcrireValeur(indice, ACode);
    Age->EcrireValeur(indice, AAge);
    return indice;
  }
};

std::vector<TypeIndiceArticle> Ordre(TIndex& AIndex) {
  std::vector<TypeIndiceArticle> ordre;
  AIndex.IndexerArticlesATrier();
  for (TypeRangArticle rang = 1; rang <= AIndex.NombreArticlesTries(); ++rang)
    ordre.push_back(AIndex.ChercherIndiceArticle(rang));
  return ordre;
}

TEST(Index, ResultatsDeRecherche) {
  TTableCodes table;
  for (const char* code : {"b", "d", "f"}) table.Ajouter(code);
  TIndex index("Code", &table.Table, {{0, dtTriCroissant, 0}}, ruiSansRegle);
  TTableCodes modele;
  const TypeIndiceArticle m = modele.Ajouter("");
  struct Cas {
    const char* Cle;
    TypeResultatRecherche Resultat;
    TypeRangArticle Rang;
    bool Doublon;
  };
  for (const Cas& c : {Cas{"D", rrExact, 2, true}, Cas{"c", rrSuivant, 2, false}, Cas{"a", rrSuivant, 1, false},
                       Cas{"z", rrPasTrouve, AucunArticle, false}}) {
    modele.Code->EcrireValeur(m, c.Cle);
    TypeRangArticle rang = 0;
    bool doublon = false;
    EXPECT_EQ(index.ChercherArticle({&modele.Table, m, {m, &modele.Table}, nullptr}, rang, doublon), c.Resultat)
        << c.Cle;
    EXPECT_EQ(rang, c.Rang) << c.Cle;
    EXPECT_EQ(doublon, c.Doublon) << c.Cle;
  }
  // The article itself is found without being its own duplicate.
  TypeRangArticle rang = 0;
  bool doublon = true;
  EXPECT_EQ(index.ChercherArticle({&table.Table, 1, {1, &table.Table}, nullptr}, rang, doublon), rrExact);
  EXPECT_EQ(rang, 2);
  EXPECT_FALSE(doublon);
  EXPECT_EQ(index.ChercherIndiceArticle(4), AucunArticle);
  EXPECT_EQ(index.ChercherRangArticle(9), 4);
}

TEST(Index, ClesEgalesParIndiceDArticle) {
  TTableCodes table;
  for (const char* code : {"x", "a", "x", "a", "x"}) table.Ajouter(code);
  // Created on a table that holds articles: all of them at the first search.
  TIndex index("Code", &table.Table, {{0, dtTriCroissant, 0}}, ruiSansRegle);
  EXPECT_EQ(index.NombreArticlesATrier(), 5);
  EXPECT_EQ(Ordre(index), (std::vector<TypeIndiceArticle>{1, 3, 0, 2, 4}));
}

TEST(Index, ReglesDUnicite) {
  struct Cas {
    TypeRegleUniciteIndex Regle;
    const char* Cle;
    bool Accepte;
  };
  for (const Cas& c : {Cas{ruiSansRegle, "k", true}, Cas{ruiCleUnique, "k", false}, Cas{ruiCleUnique, "", false},
                       Cas{ruiCleUniqueSiNonNulle, "k", false}, Cas{ruiCleUniqueSiNonNulle, "", true}}) {
    TTableCodes table;
    TIndex index("Code", &table.Table, {{0, dtTriCroissant, 0}}, c.Regle);
    const TypeIndiceArticle premier = table.Ajouter(c.Cle);
    ASSERT_TRUE(index.IndexerArticle(premier, {}, true, false));
    const TypeIndiceArticle second = table.Ajouter(c.Cle);
    TypeEnsembleChamps code;
    code.set(0);
    EXPECT_EQ(index.EstUnDoublon({&table.Table, second, {second, &table.Table}, nullptr}, code), !c.Accepte)
        << c.Regle << " '" << c.Cle << "'";
    EXPECT_EQ(index.IndexerArticle(second, {}, true, false), c.Accepte) << c.Regle << " '" << c.Cle << "'";
    // The first stays in place.
    EXPECT_EQ(index.ChercherRangArticle(premier), 1);
  }
}

TEST(Index, DescendantEtModeInverse) {
  struct Cas {
    TypeDirectionTri Direction;
    int32_t Mode;
    std::vector<TypeIndiceArticle> Ordre;
  };
  for (const Cas& c : {Cas{dtTriCroissant, 0, {1, 2, 0}}, Cas{dtTriDecroissant, 0, {0, 2, 1}},
                       Cas{dtTriCroissant, 1, {0, 2, 1}}, Cas{dtTriDecroissant, 1, {1, 2, 0}}}) {
    TTableCodes table;
    for (const char* code : {"c", "a", "B"}) table.Ajouter(code);
    TIndex index("Code", &table.Table, {{0, c.Direction, c.Mode}}, ruiSansRegle);
    EXPECT_EQ(Ordre(index), c.Ordre) << c.Direction << " " << c.Mode;
  }
  // Two key fields: the second decides between equal first keys, in its own direction.
  TTableCodes table;
  table.Ajouter("a", 1);
  table.Ajouter("a", 3);
  table.Ajouter("b", 2);
  TIndex index("CodeAge", &table.Table, {{0, dtTriCroissant, 0}, {1, dtTriDecroissant, 0}}, ruiSansRegle);
  EXPECT_EQ(Ordre(index), (std::vector<TypeIndiceArticle>{1, 0, 2}));
}

TEST(Index, RetourDuChargementRefuseSurDoublon) {
  TTableCodes table;
  TIndex index("Code", &table.Table, {{0, dtTriCroissant, 0}}, ruiCleUnique);
  index.SetEtat(EI_EnChargement);
  for (const char* code : {"a", "b", "a"}) EXPECT_TRUE(index.IndexerArticle(table.Ajouter(code), {}, true, false));
  EXPECT_EQ(index.NombreArticlesATrier(), 3);
  index.SetEtat(EI_Valide);
  EXPECT_EQ(index.Etat(), EI_EnChargement);
  // Mended, the return goes through.
  table.Code->EcrireValeur(2, "c");
  index.SetEtat(EI_Valide);
  EXPECT_EQ(index.Etat(), EI_Valide);
  EXPECT_EQ(Ordre(index), (std::vector<TypeIndiceArticle>{0, 1, 2}));
}

TEST(Index, DernierRangEtDichotomieConcordent) {
  std::mt19937 alea(112);
  TTableCodes table;
  TIndex index("Code", &table.Table, {{0, dtTriCroissant, 0}}, ruiCleUnique);
  // Distinct keys, taken from a pool; a key change takes a key no article holds.
  std::vector<int32_t> libres(1000);
  for (int32_t i = 0; i < 1000; ++i) libres[static_cast<size_t>(i)] = i;
  std::shuffle(libres.begin(), libres.end(), alea);
  std::vector<int32_t> cles;
  for (int i = 0; i < 300; ++i) {
    cles.push_back(libres.back());
    libres.pop_back();
    const TypeIndiceArticle a = table.Ajouter(std::to_string(cles.back()));
    ASSERT_TRUE(index.IndexerArticle(a, {}, true, false));
  }
  std::vector<TypeRangArticle> derniersRangs(300, 0);
  int raccourcis = 0;
  for (int tour = 0; tour < 3000; ++tour) {
    const auto a = static_cast<TypeIndiceArticle>(alea() % 300);
    if (alea() % 4 == 0) {
      // A key change moves the article: the ranks remembered may now be stale.
      TypeEnsembleChamps code;
      code.set(0);
      index.DesindexerArticle(a, code, false);
      const size_t choisie = alea() % libres.size();
      std::swap(libres[choisie], cles[static_cast<size_t>(a)]);
      table.Code->EcrireValeur(a, std::to_string(cles[static_cast<size_t>(a)]));
      ASSERT_TRUE(index.IndexerArticle(a, code, false, false));
    }
    TypeRangArticle& dernier = derniersRangs[static_cast<size_t>(a)];
    if (dernier >= 1 && index.ChercherIndiceArticle(dernier) == a) ++raccourcis;
    TypeRangArticle rapide = 0;
    TypeRangArticle lent = 0;
    bool doublon = false;
    ASSERT_EQ(index.ChercherArticle({&table.Table, a, {a, &table.Table}, &dernier}, rapide, doublon), rrExact);
    ASSERT_EQ(index.ChercherArticle({&table.Table, a, {a, &table.Table}, nullptr}, lent, doublon), rrExact);
    ASSERT_EQ(rapide, lent);
    ASSERT_EQ(dernier, rapide);
    ASSERT_EQ(index.ChercherIndiceArticle(rapide), a);
  }
  EXPECT_GT(raccourcis, 100);
  // The order is the order of the keys.
  std::vector<TypeIndiceArticle> attendu(300);
  for (int i = 0; i < 300; ++i) attendu[static_cast<size_t>(i)] = i;
  std::sort(attendu.begin(), attendu.end(), [&](TypeIndiceArticle x, TypeIndiceArticle y) {
    return table.Code->ComparerValeurChamp(table.Code, x, y, 0, nullptr) < 0;
  });
  EXPECT_EQ(Ordre(index), attendu);
}

TEST(Index, PlacementEnBlocCommeUnParUn) {
  std::mt19937 alea(16);
  TTableCodes table;
  for (int i = 0; i < 400; ++i) table.Ajouter(std::to_string(alea() % 50), static_cast<int32_t>(alea() % 7));
  // The same key placed one article at a time, and all pending at the first search.
  const std::vector<TypeDefinitionChampIndex> cle{{0, dtTriDecroissant, 0}, {1, dtTriCroissant, 0}};
  TIndex parPlaces("UnParUn", &table.Table, cle, ruiSansRegle);
  parPlaces.Vider();
  for (TypeIndiceArticle a = 0; a < 400; ++a) ASSERT_TRUE(parPlaces.IndexerArticle(a, {}, true, true));
  TIndex enBloc("EnBloc", &table.Table, cle, ruiSansRegle);
  EXPECT_EQ(enBloc.NombreArticlesATrier(), 400);
  EXPECT_EQ(Ordre(enBloc), Ordre(parPlaces));
  // Under a unique key, a duplicate among many pending articles refuses the return from loading.
  TTableCodes distincts;
  TIndex index("Code", &distincts.Table, {{0, dtTriCroissant, 0}}, ruiCleUnique);
  index.SetEtat(EI_EnChargement);
  for (int i = 0; i < 40; ++i)
    ASSERT_TRUE(index.IndexerArticle(distincts.Ajouter("k" + std::to_string(i)), {}, true, false));
  ASSERT_TRUE(index.IndexerArticle(distincts.Ajouter("k7"), {}, true, false));
  index.SetEtat(EI_Valide);
  EXPECT_EQ(index.Etat(), EI_EnChargement);
  EXPECT_GT(index.NombreArticlesATrier(), 0);
}

TEST(Index, ReplacerCommeUnPlacementNeuf) {
  // 300 articles, and 512: the sorted list's storage then full (pages of 512), its other way of moving.
  for (const int nombre : {300, 512}) {
    std::mt19937 alea(static_cast<uint32_t>(nombre));
    TTableCodes table;
    for (int i = 0; i < nombre; ++i) table.Ajouter(std::to_string(alea() % 40));
    const std::vector<TypeDefinitionChampIndex> cle{{0, dtTriDecroissant, 0}};
    TIndex index("Code", &table.Table, cle, ruiSansRegle);
    ASSERT_EQ(Ordre(index).size(), static_cast<size_t>(nombre));
    // Keys changed one at a time (equal keys among them), each article moved from its old rank.
    for (int pas = 0; pas < 300; ++pas) {
      const auto article = static_cast<TypeIndiceArticle>(alea() % static_cast<uint32_t>(nombre));
      const TypeRangArticle rang = index.ChercherRangArticle(article);
      table.Code->EcrireValeur(article, std::to_string(alea() % 40));
      ASSERT_TRUE(index.ReplacerArticle(article, rang));
      TIndex neuf("Neuf", &table.Table, cle, ruiSansRegle);
      ASSERT_EQ(Ordre(index), Ordre(neuf)) << nombre << " articles, step " << pas;
    }
  }
  // A rank that does not hold the article, and a uniqueness rule: nothing moves.
  TTableCodes table;
  for (const char* code : {"a", "b", "c"}) table.Ajouter(code);
  TIndex index("Code", &table.Table, {{0, dtTriCroissant, 0}}, ruiSansRegle);
  TIndex unique("Unique", &table.Table, {{0, dtTriCroissant, 0}}, ruiCleUnique);
  ASSERT_EQ(Ordre(index), (std::vector<TypeIndiceArticle>{0, 1, 2}));
  table.Code->EcrireValeur(0, "z");
  EXPECT_FALSE(index.ReplacerArticle(0, 2));
  EXPECT_FALSE(index.ReplacerArticle(0, 4));
  EXPECT_FALSE(unique.ReplacerArticle(0, 1));
  EXPECT_EQ(Ordre(unique), (std::vector<TypeIndiceArticle>{0, 1, 2}));
  EXPECT_TRUE(index.ReplacerArticle(0, 1));
  EXPECT_EQ(Ordre(index), (std::vector<TypeIndiceArticle>{1, 2, 0}));
}

}  // namespace NV_FICHIER
}  // namespace nv::test
