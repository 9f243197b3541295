// The forecast courses: the composition list (growth, range errors, independent copies), the
// comparison of two courses' compositions, the weighting a course takes from its services, and the
// course of an alignment.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/formatter.h"
#include "model/timetable/support/previsionnel_essai.h"
#include "model/timetable/table_zyv_alignement_previsionnel.h"
#include "model/timetable/table_zyv_cours_previsionnel.h"
#include "model/timetable/table_zyv_ponderation.h"

namespace nv::test {
namespace NV_FICHIER {

// Exercises forecast courses in two stages: the growable composition list by itself, then courses
// stored through their table and the answers derived from them. The plain tests need only the
// list, while the fixture tests create services, alignments and courses and pass the returned
// numbers on to the look-ups. A returned 0 means that creation was refused. Creation order matters
// where an expected answer depends on which service has the lower number.
TypeCompositionCoursPrev Composition(uint32_t ANombre, TypeDuree ADuree, bool AQuinzaine = false,
                                     bool ADedoublement = false) {
  return {ANombre, ADuree, AQuinzaine, ADedoublement};
}

class CoursPrevisionnels : public PrevisionnelEssai {
 protected:
  TXiCoursPrevisionnel& Cours() { return *B->FCoursPrevisionnel; }
  // Service and alignment are both optional: 0 leaves that side empty. InitialiserArticle runs
  // first because it sets the keys to 0 and the list to empty. The result is 0 when the pair
  // (service, alignment) is already taken.
  uint32_t Cours(uint32_t AService, uint32_t AAlignement, std::vector<TypeCompositionCoursPrev> ACompositions = {}) {
    TypeCoursPrevisionnel cours;
    Cours().InitialiserArticle(cours);
    cours.NumeroServicePrev = AService;
    cours.NumeroAlignementPrev = AAlignement;
    for (const TypeCompositionCoursPrev& c : ACompositions) cours.ListeCompositions.Add(c);
    return Cours().CreerCS(cours);
  }
  // Each call creates another alignment, so several courses with service 0 can exist side by side
  // without repeating a (service, alignment) pair.
  uint32_t Alignement() {
    TypeAlignementPrevisionnel alignement{};
    alignement.NumeroMatiere = FMatiere;
    return B->FAlignementPrevisionnel->CreerCS(alignement);
  }
};

TEST(ListeCompositionCoursPrev, GrowsFromTwentyByHalfPlusOne) {
  TypeListeCompositionCoursPrev liste;
  EXPECT_EQ(liste.Capacite(), 0);
  for (uint32_t i = 1; i <= 20; ++i) liste.Add(Composition(i, Heures(1)));
  EXPECT_EQ(liste.Capacite(), 20);
  liste.Add(Composition(21, Heures(1)));
  // The twenty-first item no longer fits, and the capacity becomes 20 + 20 / 2 + 1 = 31.
  EXPECT_EQ(liste.Capacite(), 31);
  EXPECT_EQ(liste.Count(), 21);
  // Clear drops the items but keeps the storage, so the capacity stays at 31.
  liste.Clear();
  EXPECT_EQ(liste.Count(), 0);
  EXPECT_EQ(liste.Capacite(), 31);
}

TEST(ListeCompositionCoursPrev, IndexesOutsideTheListRaiseARangeError) {
  TypeListeCompositionCoursPrev liste;
  EXPECT_THROW(liste.GetItem(0), ERangeError);
  // In an empty list even -1, which otherwise names the last item, is out of range.
  EXPECT_THROW(liste.GetItem(-1), ERangeError);
  liste.Add(Composition(2, Heures(1)));
  liste.Add(Composition(1, Minutes(30), true));
  // Negative indexes count from the end: with two items, -1 is index 1 and -2 is index 0, so -2 to
  // 1 is the valid range.
  EXPECT_EQ(liste.GetItem(-1).NombreCours, 1u);
  EXPECT_EQ(liste.GetItem(-2).NombreCours, 2u);
  // 2 is one past the end and -3 one before the start. SetItem refuses the same indexes as GetItem
  // instead of growing the list.
  for (int32_t indice : {2, -3, 100}) {
    SCOPED_TRACE(indice);
    EXPECT_THROW(liste.GetItem(indice), ERangeError);
    EXPECT_THROW(liste.SetItem(indice, Composition(9, Heures(1))), ERangeError);
  }
  try {
    liste.GetItem(2);
  } catch (const ERangeError& e) {
    EXPECT_STREQ(e.what(), "Erreur de vérification d'étendue");
  }
  liste.SetItem(-1, Composition(7, Heures(2)));
  EXPECT_EQ(liste.GetItem(1).NombreCours, 7u);
  // The enumerator sees the list as it was when it started.
  std::vector<uint32_t> vus;
  // Each turn appends an item, so an end read afresh would never be reached. The loop stops after
  // two turns with four items in the list, and the second value seen is the 7 written through
  // index -1.
  for (const TypeCompositionCoursPrev& c : liste) {
    vus.push_back(c.NombreCours);
    liste.Add(Composition(0, Heures(1)));
  }
  EXPECT_EQ(vus, (std::vector<uint32_t>{2, 7}));
}

// A course read, copied and changed leaves the stored course and the copies untouched.
TEST_F(CoursPrevisionnels, ACopiedCourseHasItsOwnList) {
  const uint32_t service = Enfant(Ancetre(), [](auto& s) { s.DureeClasse = Heures(3); });
  const uint32_t cours = Cours(service, 0, {Composition(3, Heures(1))});
  TypeCoursPrevisionnel lu = Cours().Get(cours);
  const TypeCoursPrevisionnel copie = lu;
  // Two kinds of change, because shared storage would show differently in each: the append would
  // raise the copy's count to 2, the overwrite would turn its first number of courses from 3 into
  // 1.
  lu.ListeCompositions.Add(Composition(1, Minutes(30)));
  lu.ListeCompositions.SetItem(0, Composition(1, Heures(2)));
  EXPECT_EQ(copie.ListeCompositions.Count(), 1);
  EXPECT_EQ(copie.ListeCompositions.GetItem(0).NombreCours, 3u);
  EXPECT_EQ(Cours().Get(cours).ListeCompositions.Count(), 1);

  // Only this call writes the changed list back. The stored course then holds two items, while the
  // copy taken earlier keeps its one.
  Cours().ModifierCS(cours, lu);
  EXPECT_EQ(Cours().Get(cours).ListeCompositions.Count(), 2);
  EXPECT_EQ(Cours().Get(cours).ListeCompositions.GetItem(0).DureeCours, Heures(2));
  EXPECT_EQ(copie.ListeCompositions.Count(), 1);

  // The field catalogue compares the lists by their items, not by their storage.
  TypeCoursPrevisionnel memes = copie;
  memes.ListeCompositions = TypeListeCompositionCoursPrev();
  memes.ListeCompositions.Add(Composition(3, Heures(1)));
  EXPECT_TRUE(Cours().GetInfosChamps()->CompareContenus(&copie, &memes).empty());
  memes.ListeCompositions.Add(Composition(3, Heures(1)));
  // The list counts as a single field: one item against two gives one difference.
  EXPECT_EQ(Cours().GetInfosChamps()->CompareContenus(&copie, &memes).size(), 1u);

  TypeCoursPrevisionnel neuf;
  Cours().InitialiserArticle(neuf);
  EXPECT_EQ(neuf.ListeCompositions.Count(), 0);
  EXPECT_EQ(neuf.NumeroServicePrev, 0u);
}

// Course A holds (2 x 1 h), (1 x 30 min fortnightly); each case gives B's compositions.
TEST_F(CoursPrevisionnels, IdenticalDecompositionsCompareLengthsAndFlagsInOrder) {
  const uint32_t a = Cours(0, Alignement(), {Composition(2, Heures(1)), Composition(1, Minutes(30), true)});
  // The number of courses is ignored (2 against 3 is still identical), but duration, fortnightly
  // flag, split flag, position and list length all count. Durations are compared with a tolerance:
  // a gap of 0.5e-12 in FValeur passes, one of 3e-12 does not.
  const struct {
    const char* cas;
    std::vector<TypeCompositionCoursPrev> b;
    bool identique;
  } cas[] = {
      {"other numbers of courses", {Composition(3, Heures(1)), Composition(1, Minutes(30), true)}, true},
      {"not fortnightly", {Composition(3, Heures(1)), Composition(1, Minutes(30))}, false},
      {"split", {Composition(2, Heures(1), false, true), Composition(1, Minutes(30), true)}, false},
      {"the other order", {Composition(1, Minutes(30), true), Composition(2, Heures(1))}, false},
      {"one more", {Composition(2, Heures(1)), Composition(1, Minutes(30), true), Composition(1, Heures(1))}, false},
      {"within the tolerance",
       {Composition(2, TypeDuree{Heures(1).FValeur + 0.5e-12}), Composition(1, Minutes(30), true)},
       true},
      {"beyond the tolerance",
       {Composition(2, TypeDuree{Heures(1).FValeur + 3e-12}), Composition(1, Minutes(30), true)},
       false},
      {"empty", {}, false},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.cas);
    const uint32_t b = Cours(0, Alignement(), c.b);
    // With b at 0 the cases expecting false would pass without comparing any list.
    ASSERT_NE(b, 0u);
    EXPECT_EQ(Cours().DecompositionIdentique(a, b), c.identique);
    // The comparison has to give the same answer in both directions.
    EXPECT_EQ(Cours().DecompositionIdentique(b, a), c.identique);
  }
  // Two existing courses without compositions are identical. A number without a course (0 or 999)
  // does not match an existing empty course, yet 0 matches 0.
  const uint32_t vide1 = Cours(0, Alignement()), vide2 = Cours(0, Alignement());
  EXPECT_TRUE(Cours().DecompositionIdentique(vide1, vide2));
  EXPECT_FALSE(Cours().DecompositionIdentique(vide1, 0));
  EXPECT_FALSE(Cours().DecompositionIdentique(0, vide1));
  EXPECT_FALSE(Cours().DecompositionIdentique(vide1, 999));
  EXPECT_TRUE(Cours().DecompositionIdentique(0, 0));
}

// A service's course takes its weighting; an alignment's course that of its lowest-numbered service.
TEST_F(CoursPrevisionnels, TheWeightingOfACourseIsThatOfItsServices) {
  const uint32_t demi = FFabrique.Creer("TXiPonderation");
  const uint32_t tiers = FFabrique.Creer("TXiPonderation");
  const uint32_t am = AlignementMatiere();
  // Services point to the alignment's subject and courses to the alignment itself; reading l from
  // the record of am ties the two together.
  const uint32_t l = B->FAlignementMatierePrevisionnel->Get(am).NumeroAlignementPrev;
  const uint32_t haut = Ancetre();
  const uint32_t bas = Enfant(haut, [&](auto& s) {
    s.NumeroPonderation = demi;
    s.NumeroAlignementMatiere = am;
  });
  const uint32_t plusHaut = Enfant(haut, [&](auto& s) {
    s.NumeroPonderation = tiers;
    s.NumeroAlignementMatiere = am;
  });
  // The expected answer for the alignment is demi only because bas has the lower number, so the
  // test stops here if the numbering differs.
  ASSERT_LT(bas, plusHaut);
  const uint32_t seul = Enfant(haut, [&](auto& s) { s.NumeroPonderation = tiers; });

  const uint32_t coursSeul = Cours(seul, 0);
  const uint32_t coursAlignement = Cours(0, l);
  const uint32_t coursVide = Cours(0, Alignement());
  EXPECT_EQ(Cours().NumeroPonderation(coursSeul), tiers);
  EXPECT_EQ(Cours().NumeroPonderation(coursAlignement), demi);
  EXPECT_EQ(Cours().NumeroPonderation(coursVide), 0u);
  EXPECT_EQ(Cours().NumeroPonderation(999u), 0u);
  // The overload that takes a record follows its service number; 999 leads to no service and gives
  // 0 rather than an error.
  TypeCoursPrevisionnel manquant{};
  manquant.NumeroServicePrev = 999;
  EXPECT_EQ(Cours().NumeroPonderation(manquant), 0u);
}

// The course (0, L) is the alignment's; a course (S, L) naming it too is not.
TEST_F(CoursPrevisionnels, TheCourseOfAnAlignmentHasNoService) {
  const uint32_t l = Alignement();
  const uint32_t s = Enfant(Ancetre());
  const uint32_t coursDuService = Cours(s, l);
  // Only (s, l) exists so far. It names the alignment but has a service, so the answer is still 0.
  EXPECT_EQ(Cours().NumeroCoursPrevParAlignement(l), 0u);
  const uint32_t coursDeLAlignement = Cours(0, l);
  EXPECT_EQ(Cours().NumeroCoursPrevParAlignement(l), coursDeLAlignement);
  EXPECT_EQ(Cours().NumeroArticleParServiceEtAlignement(s, l), coursDuService);
  EXPECT_EQ(Cours().NumeroArticleParServiceEtAlignement(s, 0), 0u);
  // The 0 comes from the alignment's own course: the list gives the service numbers as stored,
  // including the empty one.
  EXPECT_EQ(Cours().NumerosServicePrevsDAlignementPrevNumero(l), (TCardinalDynArray{0, s}));
  EXPECT_EQ(Cours().NumerosAlignementPrevsDeServicePrevNumero(s), (TCardinalDynArray{l}));
  // The pair is unique.
  EXPECT_EQ(Cours(0, l), 0u);
}

}  // namespace NV_FICHIER
}  // namespace nv::test
