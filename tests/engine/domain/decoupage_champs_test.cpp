// Field splitting at a separator (positions in UTF-16 code units) and the list-kind wrapper.
#include "engine/domain/decoupage_champs.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/domain/type_wrapper_genre_liste.h"

using namespace nv;

namespace NV_FICHIER {

struct CasSplit {
  std::string Texte;
  // Entries expected in order. Empty fields at the start or in the middle give none, but a run of
  // two or more separators at the end, or a text made only of separators, gives one empty entry.
  std::vector<std::string> Entrees;
};

class DecoupageSplit : public ::testing::TestWithParam<CasSplit> {};

TEST_P(DecoupageSplit, EntreesAjoutees) {
  std::vector<std::string> liste;
  SplitChaine(GetParam().Texte, u'.', liste);
  EXPECT_EQ(liste, GetParam().Entrees) << "\"" << GetParam().Texte << "\"";
}

// "a.b." stops after "b", since the next position, 5, is past the 4 units. In "a.b.." position 5
// still lies on the last separator, so one more extraction yields the empty entry; a third dot is
// skipped in that same extraction.
INSTANTIATE_TEST_SUITE_P(Cas, DecoupageSplit,
                         ::testing::Values(CasSplit{"", {}}, CasSplit{"a", {"a"}}, CasSplit{"a.b.c", {"a", "b", "c"}},
                                           CasSplit{".a", {"a"}}, CasSplit{"..a", {"a"}}, CasSplit{"a..b", {"a", "b"}},
                                           CasSplit{"a.b.", {"a", "b"}}, CasSplit{"a.b..", {"a", "b", ""}},
                                           CasSplit{"a.b...", {"a", "b", ""}}, CasSplit{".", {""}},
                                           CasSplit{"....", {""}}, CasSplit{"..a..", {"a", ""}},
                                           CasSplit{" a . b ", {" a ", " b "}},
                                           CasSplit{"Groupe1.Onglet é.Affichage", {"Groupe1", "Onglet é", "Affichage"}},
                                           CasSplit{"AbC.dEf", {"AbC", "dEf"}}));

struct CasExtraction {
  std::string Texte;
  // 1-based. A start on a separator skips it: "ab.cd" from 3 gives "cd".
  int32_t Depart;
  std::string Champ;
  // One past the separator that ended the field. The end of the text counts as a separator, so
  // "cd" in the 5-unit "ab.cd" leads to 7; a start past the end leaves the position unchanged.
  int32_t Arrivee;
};

class DecoupageExtraction : public ::testing::TestWithParam<CasExtraction> {};

TEST_P(DecoupageExtraction, ChampEtPosition) {
  const CasExtraction& cas = GetParam();
  int32_t position = cas.Depart;
  // A non-empty old value makes the cases expecting "" fail if the call leaves the field
  // untouched.
  std::string champ = "ancien";
  ExtraireChampSuivant(cas.Texte, u'.', position, champ);
  EXPECT_EQ(champ, cas.Champ) << "\"" << cas.Texte << "\" from " << cas.Depart;
  EXPECT_EQ(position, cas.Arrivee) << "\"" << cas.Texte << "\" from " << cas.Depart;
}

// Positions count UTF-16 code units: "é" is one unit (two UTF-8 bytes), "😀" two units (four bytes).
INSTANTIATE_TEST_SUITE_P(Cas, DecoupageExtraction,
                         ::testing::Values(CasExtraction{"ab.cd", 1, "ab", 4}, CasExtraction{"ab.cd", 4, "cd", 7},
                                           CasExtraction{"ab..", 3, "", 5}, CasExtraction{"ab.cd", 6, "", 6},
                                           CasExtraction{"ab.cd", 9, "", 9}, CasExtraction{"", 1, "", 1},
                                           CasExtraction{"ab.cd", 3, "cd", 7}, CasExtraction{"ab.cd", 2, "b", 4},
                                           CasExtraction{"éa.b", 1, "éa", 4}, CasExtraction{"éa.b", 4, "b", 6},
                                           CasExtraction{"😀.x", 1, "😀", 4}, CasExtraction{"😀.x", 4, "x", 6}));

// New entries go after those already in the list.
TEST(Decoupage, LaListeGardeSesEntreesEnTete) {
  std::vector<std::string> liste{"déjà"};
  SplitChaine("x.y", u'.', liste);
  EXPECT_EQ(liste, (std::vector<std::string>{"déjà", "x", "y"}));
}

TEST(Decoupage, AutreSeparateurEtSeparateurHorsAscii) {
  std::vector<std::string> liste;
  SplitChaine("a;b.c;;", u';', liste);
  EXPECT_EQ(liste, (std::vector<std::string>{"a", "b.c", ""}));
  // Needed because SplitChaine appends: "a", "b.c" and "" would otherwise remain in front.
  liste.clear();
  // The separator is one UTF-16 unit but two UTF-8 bytes, so a bytewise comparison with a single
  // char could not find it.
  SplitChaine("unéxéé", u'é', liste);
  EXPECT_EQ(liste, (std::vector<std::string>{"un", "x", ""}));
}

TEST(WrapperGenreListe, ViderMetZero) {
  for (uint8_t valeur : {uint8_t{0}, uint8_t{7}, uint8_t{255}}) {
    TypeWrapperGenreListe wrapper{valeur};
    // The copy must keep its value after Vider, which shows that the two objects share no state.
    TypeWrapperGenreListe copie = wrapper;
    wrapper.Vider();
    EXPECT_EQ(wrapper.FValeur, 0);
    EXPECT_EQ(copie.FValeur, valeur);
  }
  // Checked at compile time: a virtual method or a second data member would break the one-byte
  // size.
  static_assert(sizeof(TypeWrapperGenreListe) == 1);
}

}  // namespace NV_FICHIER
