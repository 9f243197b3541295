// The typed fields over a small table double: per value type the empty value, the null test, the
// comparison (tolerance bounds, case, mode 1 reversing all but durations), the search both ways from
// AucunArticle, the refused casts, the field numbers and the field class found from a type name.
#include "exchange/objectdb/champs.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "exchange/objectdb/support/table_champs_essai.h"

namespace nv::test {
namespace NV_FICHIER {

// One value type's behaviour on a field C of two articles a (0) and b (1).
template <class C>
struct CasComparaison {
  typename C::T A;
  typename C::T B;
  // Exact expected result, -1, 0 or 1, not just a sign. The result for mode 1 is derived from it
  // by negation, so 0 stands for equality in both modes.
  int Attendu;  // mode 0
};

// AVideNul tells whether the empty value counts as null. ANulPossible tells whether the type has a
// value that reads as null; when it is false, ANul is never written. AModeInverse tells whether
// mode 1 negates the result. An empty ACas skips the comparisons and leaves only the checks on
// empty and null values.
template <class C>
void VerifierType(typename C::T AVide, bool AVideNul, bool ANulPossible, typename C::T ANul, bool AModeInverse,
                  const std::vector<CasComparaison<C>>& ACas) {
  TTableEssai table;
  C* champ = table.Ajouter<C>("Valeur");
  const TypeIndiceArticle a = table.NouvelArticle();
  const TypeIndiceArticle b = table.NouvelArticle();
  // The same assertions run for every field class, so the class name is what tells a failure of
  // one type from another.
  SCOPED_TRACE(champ->ClassName());
  // The empty value: what a new article holds and what a free index reads; null for texts and
  // references only.
  EXPECT_EQ(champ->ComparerAvecValeur(AVide, a, 0, nullptr), 0);
  // Only indices 0 and 1 were handed out, so 7 belongs to no article and the read must fall back
  // on the empty value.
  EXPECT_EQ(champ->ComparerAvecValeur(AVide, 7, 0, nullptr), 0);
  EXPECT_EQ(champ->EstValeurNulle(a), AVideNul);
  if (ANulPossible) {
    champ->EcrireValeur(a, ANul);
    EXPECT_TRUE(champ->EstValeurNulle(a));
    int32_t position = 0;
    // EcrireValeur takes an article index but AffecterValeurNulle takes an internal position,
    // hence the conversion. The call brings back the empty value, which need not be null: a real
    // goes from NaN, null, to 0.0, not null.
    ASSERT_TRUE(table.Gestionnaire.IndiceExterneEnIndiceInterne(a, position));
    champ->AffecterValeurNulle(position);
    EXPECT_EQ(champ->EstValeurNulle(a), AVideNul);
  }
  for (const CasComparaison<C>& c : ACas) {
    champ->EcrireValeur(a, c.A);
    champ->EcrireValeur(b, c.B);
    EXPECT_EQ(champ->ComparerValeurChamp(champ, a, b, 0, nullptr), c.Attendu);
    EXPECT_EQ(champ->ComparerValeurChamp(champ, a, b, 1, nullptr), AModeInverse ? -c.Attendu : c.Attendu);
  }
}

TEST(Champs, ValeursParType) {
  // For the floating types null is NaN, not zero: 0.0 is an ordinary value, which is why they pass
  // false for AVideNul.
  const double nan = std::numeric_limits<double>::quiet_NaN();
  // 0xFFFFFFFF must rank above 1. Compared as a signed 32-bit value it would be -1 and give -1
  // instead of 1.
  VerifierType<TChampCardinal>(0, false, false, 0, true, {{1, 2, -1}, {0xFFFFFFFFu, 1, 1}, {5, 5, 0}});
  VerifierType<TChampInteger>(0, false, false, 0, true, {{-1, 2, -1}, {3, 3, 0}});
  // 1 << 40 has its low 32 bits at zero, so a comparison cut to 32 bits would see 0 against 1 and
  // give -1.
  VerifierType<TChampInt64>(0, false, false, 0, true, {{int64_t{1} << 40, 1, 1}, {-7, -7, 0}});
  VerifierType<TChampBooleen>(false, false, false, false, true, {{false, true, -1}, {true, true, 0}});
  // Singles: equal within max(min(|a|, |b|) * 1E-4, 1E-4).
  VerifierType<TChampSingle>(0.0f, false, true, std::numeric_limits<float>::quiet_NaN(), true,
                             {{1.0f, 1.00005f, 0}, {1.0f, 1.0002f, -1}, {10000.0f, 10000.5f, 0}, {0.0f, 0.00005f, 0}});
  // Reals and dates: within max(min(|a|, |b|) * 1E-12, 1E-12).
  VerifierType<TChampReal>(0.0, false, true, nan, true, {{1.0, 1.0 + 5e-13, 0}, {1.0, 1.0 + 5e-12, -1}, {2.0, 1.0, 1}});
  // Near 45000 the tolerance is 45000 * 1E-12 = 4.5E-8, so a difference of 1 is far outside it and
  // orders the two values.
  VerifierType<TChampTDateTime>(0.0, false, true, nan, true, {{45000.0, 45000.0 + 5e-13, 0}, {45001.0, 45000.0, 1}});
  // Durations ignore the mode.
  VerifierType<TChampDuree>(TypeDuree{}, false, true, TypeDuree{nan}, false,
                            {{TypeDuree{1.0}, TypeDuree{2.0}, -1}, {TypeDuree{0.5}, TypeDuree{0.5}, 0}});
  // Strings without case; "a" before "b".
  VerifierType<TChampString>("", true, true, "", true, {{"abc", "ABC", 0}, {"a", "b", -1}, {"Élève", "élève", 0}});
  // The index 3 without a table is null all the same: a reference needs its table as well as an
  // index.
  VerifierType<TChampReference>(ReferenceArticleNulle, true, true, TypeReferenceArticle{3, nullptr}, true, {});
}

TEST(Champs, ChercherElementDepuisAucunArticle) {
  TTableEssai table;
  auto* champ = table.Ajouter<TChampString>("Code");
  // The articles get indices 0 to 4 in this order. Case is ignored, so "a" matches both 1 ("A")
  // and 3 ("a"), and the direction of the search decides which one is found.
  for (const char* code : {"x", "A", "y", "a", "z"}) champ->EcrireValeur(table.NouvelArticle(), code);
  TypeIndiceArticle trouve = 0;
  EXPECT_TRUE(champ->ChercherElement("a", trouve, AucunArticle, true));
  EXPECT_EQ(trouve, 1);
  EXPECT_TRUE(champ->ChercherElement("a", trouve, AucunArticle, false));
  EXPECT_EQ(trouve, 3);
  // The start is inclusive.
  EXPECT_TRUE(champ->ChercherElement("a", trouve, 3, true));
  EXPECT_EQ(trouve, 3);
  EXPECT_FALSE(champ->ChercherElement("b", trouve, AucunArticle, true));
  // A failed search overwrites the result, here the 3 left by the search before, so no stale index
  // remains.
  EXPECT_EQ(trouve, AucunArticle);
  // From an index not in use.
  ASSERT_TRUE(table.Gestionnaire.LibererIndiceExterne(2));
  // The index manager and the field are updated separately, and the field expects a position.
  // Nothing was freed before, so index 2 is still at position 2.
  champ->SupprimerValeurALIndice(2);
  // The search fails at once, although "a" is still held by article 3 further on.
  EXPECT_FALSE(champ->ChercherElement("a", trouve, 2, true));
  EXPECT_EQ(trouve, AucunArticle);
  // After the hole the article indices are still given back, not positions.
  EXPECT_TRUE(champ->ChercherElement("z", trouve, AucunArticle, false));
  // Four articles remain, at positions 0 to 3, so 4 can only be an article index.
  EXPECT_EQ(trouve, 4);
}

// The texts compared through the images kept beside them agree with the collation, through writes,
// removals, emptied slots, texts copied from article to article and a copy.
TEST(Champs, TextesCommeLaCollation) {
  const std::vector<std::string> morceaux = {"a", "B", "é", "-", " ",         "z",         "Z",
                                             "0", "9", "ç", "'", "abcdefghi", "ABCDEFGHI", ""};
  // The fixed seed gives the same texts and operations on each run, so a failure can be
  // reproduced.
  std::mt19937 alea(110);
  auto texte = [&] {
    std::string t;
    const size_t n = alea() % 6;
    for (size_t i = 0; i < n; ++i) t += morceaux[alea() % morceaux.size()];
    return t;
  };
  TTableEssai table;
  auto* champ = table.Ajouter<TChampString>("Texte");
  for (int i = 0; i < 60; ++i) champ->EcrireValeur(table.NouvelArticle(), texte());
  // Compares every ordered pair, each article with itself included, in both modes, with
  // TMethodesString::Comparer on the plain texts as the reference. For 60 articles that makes 60 *
  // 60 * 2 = 7200 comparisons. A failed ASSERT leaves only the lambda, not the test.
  auto verifier = [&](TChampString* AChamp, TTableEssai& ATable) {
    const int32_t n = ATable.Gestionnaire.NombreIndicesUtilises();
    std::vector<TypeIndiceArticle> indices;
    // Positions run without gaps from 0 to n - 1, while article indices have holes after removals,
    // so the indices in use are gathered through the positions.
    for (int32_t p = 0; p < n; ++p) {
      int32_t e = 0;
      ASSERT_TRUE(ATable.Gestionnaire.IndiceInterneEnIndiceExterne(p, e));
      indices.push_back(e);
    }
    for (TypeIndiceArticle a : indices)
      for (TypeIndiceArticle b : indices)
        for (int32_t mode : {0, 1})
          ASSERT_EQ(AChamp->ComparerValeurChamp(AChamp, a, b, mode, nullptr),
                    TMethodesString::Comparer(AChamp->LireValeur(a), AChamp->LireValeur(b), mode, nullptr))
              << "'" << AChamp->LireValeur(a) << "' '" << AChamp->LireValeur(b) << "'";
  };
  verifier(champ, table);
  for (int tour = 0; tour < 40; ++tour) {
    // Read again on each turn because removals and creations change it. At most 40 of the 60
    // articles can go, so n stays at 20 or more and the modulo never divides by zero.
    const int32_t n = table.Gestionnaire.NombreIndicesUtilises();
    int32_t e = 0;
    const auto p = static_cast<int32_t>(alea() % static_cast<uint32_t>(n));
    ASSERT_TRUE(table.Gestionnaire.IndiceInterneEnIndiceExterne(p, e));
    int32_t autre = 0;
    switch (alea() % 4) {
      case 0:
        ASSERT_TRUE(table.Gestionnaire.LibererIndiceExterne(e));
        // p was drawn before the index was released and still designates the value to remove.
        champ->SupprimerValeurALIndice(p);
        break;
      case 1: champ->AffecterValeurNulle(p); break;
      case 2:
        ASSERT_TRUE(table.Gestionnaire.IndiceInterneEnIndiceExterne(static_cast<int32_t>(alea() % n), autre));
        // Takes article indices, source then target, unlike the two cases above, which work on
        // position p. The two may be the same article, which makes it a copy onto itself.
        champ->AffecterValeurChamp(champ, autre, e);
        break;
      default: champ->EcrireValeur(table.NouvelArticle(), texte());
    }
  }
  verifier(champ, table);
  TTableEssai copie;
  // The manager carries the mapping from indices to positions and the field carries the values by
  // position, so the copy needs both to read the same text for the same article.
  copie.Gestionnaire.Assign(table.Gestionnaire);
  auto* copieChamp = copie.Ajouter<TChampString>("Texte");
  copieChamp->Assign(champ);
  verifier(copieChamp, copie);
  // Texts copied from the other table one by one.
  const int32_t n = table.Gestionnaire.NombreIndicesUtilises();
  // Nothing is created or freed in this loop, so the n of the first table is also valid for the
  // copy, whose mapping is identical.
  for (int tour = 0; tour < 40; ++tour) {
    int32_t source = 0;
    int32_t cible = 0;
    ASSERT_TRUE(table.Gestionnaire.IndiceInterneEnIndiceExterne(static_cast<int32_t>(alea() % n), source));
    ASSERT_TRUE(copie.Gestionnaire.IndiceInterneEnIndiceExterne(static_cast<int32_t>(alea() % n), cible));
    // A fresh text is written first, so the copy must carry over something newer than what Assign
    // brought.
    champ->EcrireValeur(source, texte());
    copieChamp->AffecterValeurChamp(champ, source, cible);
    ASSERT_EQ(copieChamp->LireValeur(cible), champ->LireValeur(source));
  }
  verifier(copieChamp, copie);
}

// Each call gives the string field an operand of another type: an integer field, a real parameter
// or an array of cardinals. It must throw rather than convert, and the article index is valid, so
// the type is the only ground for refusal.
TEST(Champs, TranstypagesRefuses) {
  TTableEssai table;
  auto* texte = table.Ajouter<TChampString>("Texte");
  auto* entier = table.Ajouter<TChampInteger>("Entier");
  const TypeIndiceArticle a = table.NouvelArticle();
  UniqueObjet<TParametreReal> reel(Creer<TParametreReal>(false));
  UniqueObjet<TArrayOfCardinal> cardinaux(Creer<TArrayOfCardinal>(0, 100));
  EXPECT_THROW(texte->ComparerValeurChamp(entier, a, a, 0, nullptr), EInvalidCast);
  EXPECT_THROW(texte->AffecterValeurChamp(entier, a, a), EInvalidCast);
  EXPECT_THROW(texte->ExporterVersParametre(a, reel.get()), EInvalidCast);
  EXPECT_THROW(texte->ImporterDepuisParametre(a, reel.get()), EInvalidCast);
  EXPECT_THROW(texte->ExporterVersArray(a, cardinaux.get(), 0), EInvalidCast);
  EXPECT_THROW(texte->Assign(entier), EInvalidCast);
}

TEST(Champs, NumerosEtModification) {
  TTableEssai table;
  auto* premier = table.Ajouter<TChampString>("Nom");
  auto* second = table.Ajouter<TChampInteger>("Age");
  // Numbers follow the order in which the fields were added, from 0.
  EXPECT_EQ(premier->NumeroChamp(), 0);
  EXPECT_EQ(second->NumeroChamp(), 1);
  const TypeIndiceArticle a = table.NouvelArticle();
  const TypeIndiceArticle b = table.NouvelArticle();
  int evenements = 0;
  struct Compteur {
    int* N;
    void Compter(TCustomChamp*) { ++*N; }
  } compteur{&evenements};
  second->EventSurModificationChamp().Add(TSurModificationChamp::TypeMethode::De(&compteur, &Compteur::Compter));
  second->EcrireValeur(a, 41);  // a plain write raises nothing
  second->AffecterValeurChamp(second, a, b);
  EXPECT_EQ(second->LireValeur(b), 41);
  second->SupprimerValeurALIndice(0);
  // One event for the copy from a to b, one for the removal at position 0.
  EXPECT_EQ(evenements, 2);
  // Writing an index not in use does nothing.
  second->EcrireValeur(9, 5);
  // Two values less the one removed; the write at 9 must not have added any.
  EXPECT_EQ(second->NombreElements(), 1);
}

TEST(Champs, ClasseDuChampParLeNomDuType) {
  TCustomChamp::DeclarerMetaInfoChamps();
  TTableEssai table;
  struct Cas {
    const char* NomDuType;
    const TClasse* Classe;
  };
  for (const Cas& c :
       {Cas{"string", &TChampString::ClasseStatique()}, Cas{"Integer", &TChampInteger::ClasseStatique()},
        Cas{"TDateTime", &TChampTDateTime::ClasseStatique()}, Cas{"TypeDuree", &TChampDuree::ClasseStatique()},
        Cas{"Cardinal", &TChampCardinal::ClasseStatique()}, Cas{"Boolean", &TChampBooleen::ClasseStatique()},
        Cas{"Real", &TChampReal::ClasseStatique()}}) {
    IPtr<IInstanciateurChamp> instanciateur = InstanciateurChampDuType(c.NomDuType);
    ASSERT_TRUE(instanciateur) << c.NomDuType;
    // The field is created outside the table's Ajouter, so the test owns it and destroys it at the
    // end of each turn.
    UniqueObjet<TCustomChamp> champ(instanciateur->InstancierChamp("X", &table, &table.Gestionnaire, false));
    // Compares the addresses of the class descriptors, so an ancestor or a descendant of the
    // expected class would fail.
    EXPECT_EQ(&champ->ClassType(), c.Classe) << c.NomDuType;
  }
  // An unknown type name gives an empty pointer, not an exception, so callers have to test the
  // result before using it.
  EXPECT_FALSE(InstanciateurChampDuType("TypeInconnu"));
}

}  // namespace NV_FICHIER
}  // namespace nv::test
