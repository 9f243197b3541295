// The cliques of class parts on small classes: links a-b and b-c give {a, b} and {b, c} with b in both;
// three parts linked pairwise one clique found once; a part linked to nothing a clique of its own; a
// link recorded one way only counts both ways; a class without parts no entry; another class's part
// never joins; recomputing a class replaces its cliques; emptying the store numbers from 0 again; and
// each base keeps its own store.
#include "engine/placement/cliques_parties.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "model/params/support/base_zyv_essai.h"

namespace nv {
namespace NV_FICHIER {

using test::TBaseZyvEssai;

// Gathers a clique's parts into a sorted set, so a comparison doesn't depend on the order in which
// the clique lists them. A number with no clique gives an empty set, because Get then answers with
// an empty ListeParties.
std::set<uint32_t> Parties(TBaseXiZYV& B, uint32_t AClique) {
  const EnsembleCardinal e = TClique::Get(B, AClique).ListeParties;
  std::set<uint32_t> s;
  for (int32_t i = 0; i < e.Count(); ++i) s.insert(e.GetItem(i));
  return s;
}
// Reads the class's clique numbers, then each clique's parts. The numbers themselves are dropped,
// and two cliques holding the same parts would melt into one element, so a caller that cares about
// duplicates has to compare Count() as well.
std::set<std::set<uint32_t>> CliquesDeClasse(TBaseXiZYV& B, uint32_t AClasse) {
  const EnsembleCardinal e = TClique::ListeCliquesDeClasse(B, AClasse);
  std::set<std::set<uint32_t>> s;
  for (int32_t i = 0; i < e.Count(); ++i) s.insert(Parties(B, e.GetItem(i)));
  return s;
}
// Keeps the order and any repeats of the set, unlike the two helpers above, so a test can pin the
// exact numbers and their sequence.
std::vector<uint32_t> Numeros(const EnsembleCardinal& AEnsemble) {
  std::vector<uint32_t> v;
  for (int32_t i = 0; i < AEnsemble.Count(); ++i) v.push_back(AEnsemble.GetItem(i));
  return v;
}

TEST(CliquesParties, ClassesOfTheirLinks) {
  struct Cas {
    const char* nom;
    std::vector<std::pair<int, int>> liens;  // by index among four parts
    std::set<std::set<int>> cliques;
  };
  for (const Cas& c : {
           // Part 3 has no link in this case, so it is expected alone as {3}; part 1 sits in two
           // cliques.
           Cas{"a-b, b-c", {{0, 1}, {1, 2}}, {{0, 1}, {1, 2}, {3}}},
           Cas{"a triangle", {{0, 1}, {1, 2}, {0, 2}}, {{0, 1, 2}, {3}}},
           Cas{"a triangle recorded both ways", {{0, 1}, {1, 0}, {1, 2}, {2, 1}, {2, 0}}, {{0, 1, 2}, {3}}},
           Cas{"nothing linked", {}, {{0}, {1}, {2}, {3}}},
           Cas{"all linked", {{0, 1}, {0, 2}, {0, 3}, {1, 2}, {1, 3}, {2, 3}}, {{0, 1, 2, 3}}},
           Cas{"a cycle of four", {{0, 1}, {1, 2}, {2, 3}, {3, 0}}, {{0, 1}, {1, 2}, {2, 3}, {0, 3}}},
       }) {
    SCOPED_TRACE(c.nom);
    TBaseZyvEssai B;
    const uint32_t classe = B.Classe();
    std::vector<uint32_t> p;
    for (int i = 0; i < 4; ++i) p.push_back(B.Partie(classe));
    for (const auto& [i, j] : c.liens) B.LienParties(p[i], p[j]);
    // The cases speak in indexes 0 to 3; p turns them into the part numbers that this base gave,
    // so {0, 1} becomes {p[0], p[1]}.
    std::set<std::set<uint32_t>> attendues;
    for (const std::set<int>& q : c.cliques) {
      std::set<uint32_t> s;
      for (int i : q) s.insert(p[i]);
      attendues.insert(s);
    }
    EXPECT_EQ(CliquesDeClasse(*B, classe), attendues);
    // The comparison of sets above can't see a clique stored twice; the count can.
    EXPECT_EQ(TClique::ListeCliquesDeClasse(*B, classe).Count(), static_cast<int32_t>(c.cliques.size()))
        << "each clique found once";
    // The list read from the part's side must agree with the one read from the class. With a-b and
    // b-c, part 1 is expected in 2 cliques and parts 0, 2 and 3 in 1.
    for (int i = 0; i < 4; ++i) {
      size_t dedans = 0;
      for (const std::set<int>& q : c.cliques) dedans += q.count(i);
      EXPECT_EQ(TClique::ListeCliquesDePartie(*B, p[i]).Count(), static_cast<int32_t>(dedans)) << "part " << i;
    }
  }
}

TEST(CliquesParties, ABelongsToBothCliquesAndTheStoreAnswersByNumber) {
  TBaseZyvEssai B;
  const uint32_t classe = B.Classe();
  const uint32_t a = B.Partie(classe), b = B.Partie(classe), c = B.Partie(classe);
  B.LienParties(a, b);
  B.LienParties(b, c);
  // Nothing has asked for the class's cliques yet, so this call through the part has to compute
  // them; the reads by number below rely on it having run first.
  const std::vector<uint32_t> deB = Numeros(TClique::ListeCliquesDePartie(*B, b));
  ASSERT_EQ(deB, (std::vector<uint32_t>{0, 1})) << "numbers from 0, computed through the part";
  EXPECT_EQ(Parties(*B, 0), (std::set<uint32_t>{a, b}));
  EXPECT_EQ(Parties(*B, 1), (std::set<uint32_t>{b, c}));
  EXPECT_EQ(TClique::Get(*B, 1).NumeroClasse, classe);
  EXPECT_TRUE(TClique::Existe(*B, 1));
  EXPECT_FALSE(TClique::Existe(*B, 2));
  // An absent number is answered with an empty clique of class 0 rather than a failure, so Existe
  // is what tells whether a number is taken.
  EXPECT_EQ(TClique::Get(*B, 2).NumeroClasse, 0u);
  EXPECT_EQ(TClique::Get(*B, 2).ListeParties.Count(), 0);
  EXPECT_EQ(Numeros(TClique::ListeCliquesDePartie(*B, a)), (std::vector<uint32_t>{0}));
  EXPECT_EQ(Numeros(TClique::ListeCliquesDePartie(*B, c)), (std::vector<uint32_t>{1}));
  EXPECT_EQ(TClique::ListeCliquesDePartie(*B, 999).Count(), 0) << "a part that does not exist";
}

TEST(CliquesParties, AnotherClassesPartsAndAClassWithoutParts) {
  TBaseZyvEssai B;
  const uint32_t c1 = B.Classe(), c2 = B.Classe(), vide = B.Classe();
  const uint32_t a = B.Partie(c1), b = B.Partie(c1), x = B.Partie(c2);
  B.LienParties(a, b);
  // x is still expected in a clique of its own class, alone, since its links to a and b leave
  // class c1.
  B.LienParties(a, x);  // across classes: never in a clique of c1
  B.LienParties(b, x);
  EXPECT_EQ(CliquesDeClasse(*B, c1), (std::set<std::set<uint32_t>>{{a, b}}));
  EXPECT_EQ(CliquesDeClasse(*B, c2), (std::set<std::set<uint32_t>>{{x}}));
  EXPECT_EQ(TClique::ListeCliquesDeClasse(*B, vide).Count(), 0);
  EXPECT_FALSE(StockageCliques(*B).CliquesDeClasse.CleEstPresente(vide)) << "no entry: computed again each time";
}

TEST(CliquesParties, RecomputingReplacesAndEmptyingNumbersFromZeroAgain) {
  TBaseZyvEssai B;
  const uint32_t c1 = B.Classe(), c2 = B.Classe();
  const uint32_t a = B.Partie(c1), b = B.Partie(c1), x = B.Partie(c2), y = B.Partie(c2);
  // Asked first so that c1 takes 0 and 1; c2 then has to go on from 2 in the same store.
  TClique::ListeCliquesDeClasse(*B, c1);                                                     // 0 {a}, 1 {b}
  EXPECT_EQ(Numeros(TClique::ListeCliquesDeClasse(*B, c2)), (std::vector<uint32_t>{2, 3}));  // {x}, {y}
  B.LienParties(a, b);
  EXPECT_EQ(Numeros(TClique::ListeCliquesDeClasse(*B, c1)), (std::vector<uint32_t>{0, 1}))
      << "a link made later changes nothing until the class is computed again";
  // Gives back 0 and 1 before numbering again: {a, b} takes 0 and 1 stays free. The cliques of c2
  // keep 2 and 3, which is why y still answers 3 below.
  TClique::CalculerCliques(*B, c1);
  EXPECT_EQ(Numeros(TClique::ListeCliquesDeClasse(*B, c1)), (std::vector<uint32_t>{0})) << "the smallest free number";
  EXPECT_EQ(Parties(*B, 0), (std::set<uint32_t>{a, b}));
  EXPECT_FALSE(TClique::Existe(*B, 1));
  EXPECT_EQ(Numeros(TClique::ListeCliquesDePartie(*B, b)), (std::vector<uint32_t>{0}));
  EXPECT_EQ(Numeros(TClique::ListeCliquesDePartie(*B, y)), (std::vector<uint32_t>{3}));

  // Leaves the store empty instead of filling it: clique 0 doesn't exist until a list is asked
  // for, and the class asked first gets the lowest numbers.
  TClique::CalculerToutesLesCliques(*B);
  EXPECT_FALSE(TClique::Existe(*B, 0));
  EXPECT_EQ(Numeros(TClique::ListeCliquesDePartie(*B, x)), (std::vector<uint32_t>{0}))
      << "c2 computed first now: numbered from 0";
  EXPECT_EQ(Numeros(TClique::ListeCliquesDePartie(*B, y)), (std::vector<uint32_t>{1}));

  TBaseZyvEssai autre;
  EXPECT_FALSE(TClique::Existe(*autre, 0)) << "each base keeps its own store";
}

}  // namespace NV_FICHIER
}  // namespace nv
