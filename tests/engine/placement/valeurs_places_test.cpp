// Per-place weekly values: the saturating additions, means and maxima; the emptying of the rows
// written; the start places a range walk reaches, with and without a course mask; forbids (with
// DiagAucun, blocking courses, the blue range of the store) and costs; the readers; a new evaluation's
// out-of-grid places; copies; the validity of a stored evaluation; the domains still worth evaluating;
// forbids on several places, the same as each place in turn; and a primitive that throws.
#include "engine/placement/valeurs_places.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <iterator>
#include <sstream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/domain/domaines_evaluation.h"
#include "engine/placement/contexte_contraintes.h"
#include "engine/placement/masque_cours.h"
#include "engine/placement/valeurs_intermediaires.h"
#include "model/params/support/base_zyv_essai.h"
#include "model/timetable/diagnostic.h"
#include "model/timetable/table_zyv_cours.h"

namespace nv::test {
namespace NV_FICHIER {

using D = TypeDiagnostic;
using GD = TypeGenreDiagnostic;
// Both ends are included: W(10, 11) holds weeks 10 and 11. Weeks count from 1, while places count
// from 0.
TypeDomaine W(int ADebut, int AFin) { return SemainesEssai(ADebut, AFin); }
TypeDomaine S(int ASemaine) { return W(ASemaine, ASemaine); }
// Builds a domain from weeks that need not touch, such as {4, 10}, which W cannot express.
TypeDomaine Semaines(std::initializer_list<int> ASemaines) {
  TypeDomaine d;
  for (int w : ASemaines) d.Inclure(w);
  return d;
}
// Passed as the evaluated weeks wherever a case should not depend on them, so that a forbid on any
// week of the year is within the evaluation.
const TypeDomaine Tout = TypeDomaine::DomainePlein();

// Five days of eight places.
TypeInfoGrilleCalcul Grille(uint32_t APlacesParJour = 8, uint32_t AJours = 5) {
  // With the defaults the places run from 0 to 39 and the day of a place is its number divided by
  // 8, so place 9 is the second place of the second day and 7, 15, 23, 31 and 39 each close a day.
  // The expected places throughout these tests rest on that numbering.
  TypeInfoGrilleCalcul info;
  info.JoursParSemaine = AJours;
  // The "Moins1" fields repeat their neighbour less one and are filled by hand, so a change to
  // either of a pair must be made to both.
  info.JoursParSemaineMoins1 = AJours - 1;
  info.SequencesParJour = APlacesParJour;
  // One place per sequence makes a sequence and a place the same length, which is why
  // SequencesParJour takes the number of places.
  info.PlacesParSequence = 1;
  info.PlacesParJour = APlacesParJour;
  info.PlacesParJourMoins1 = APlacesParJour - 1;
  info.PlacesParSemaine = APlacesParJour * AJours;
  info.PlacesParSemaineMoins1 = info.PlacesParSemaine - 1;
  return info;
}

// The places whose impossible weeks hold the week.
std::vector<uint32_t> PlacesImpossibles(const TValeursPlaces& AValeurs, int ASemaine) {
  // Places are visited in ascending order, so the result can be compared directly with a sorted
  // literal list.
  std::vector<uint32_t> places;
  for (uint32_t p = 0; p < AValeurs.NombrePlaces(); ++p)
    if (!AValeurs.Possible(ASemaine, p)) places.push_back(p);
  return places;
}

// Follows the chained entries of a place from the first one; a place with no entry gives a null
// first pointer and so an empty list. The numbers come out in the order of the chain, which the
// expectations therefore check as well.
std::vector<uint32_t> Genants(const TGenantsParPlace& AGenants, uint32_t APlace) {
  std::vector<uint32_t> numeros;
  for (const TGenant* g = AGenants.Premier(APlace); g; g = g->GenantSuivant()) numeros.push_back(g->NumeroGenant);
  return numeros;
}

class ValeursPlaces : public ::testing::Test {
 protected:
  // Must stay declared before V: members are built in declaration order, V is built from the
  // reserves, and the reverse order of destruction lets V go first.
  TReservesValeurs Reserves;
  TValeursPlaces V{Grille(), Reserves};
};

TEST(ValeursHebdoParPlace, AdditionsSaturateMinusInfinityAbsorbsPlusInfinityDoesNot) {
  struct Cas {
    int32_t Valeur, Ajout, Attendu;
  };
  // MaxInt plays plus infinity and -MaxInt minus infinity. A finite value pushed down stops at
  // -2147483646, one above minus infinity, so that adding costs cannot turn it into the absorbing
  // value: -MaxInt + 5 - 10 would pass the limit and stays just short of it. Upwards, a sum may
  // land on MaxInt itself, and MaxInt - 1 is then an ordinary result.
  const Cas cas[] = {
      {MaxInt - 5, 10, MaxInt},
      {-MaxInt + 5, -10, -2147483646},
      {-MaxInt, 10, -MaxInt},
      {-MaxInt, -10, -MaxInt},
      {MaxInt, -1, MaxInt - 1},
      {MaxInt, 5, MaxInt},
      {-2147483646, -1, -2147483646},
      {7, -10, -3},
      {7, 0, 7},
  };
  TValeursHebdoParPlace valeurs(3);
  for (const Cas& c : cas) {
    SCOPED_TRACE(testing::Message() << c.Valeur << " + " << c.Ajout);
    // The assignment overwrites what the previous case left at this week and place, so each case
    // starts from its own value.
    valeurs.AffecterValeur(4, 2, c.Valeur);
    valeurs.IncrementerValeur(4, 2, c.Ajout);
    EXPECT_EQ(valeurs.GetValeur(4, 2), c.Attendu);
    // The same case through the overloads taking a domain, which must agree with those taking one
    // week. Week 11 is read because it is the far end of the domain.
    valeurs.AffecterValeur(W(10, 11), 1, c.Valeur);
    valeurs.IncrementerValeur(W(10, 11), 1, c.Ajout);
    EXPECT_EQ(valeurs.GetValeur(11, 1), c.Attendu);
  }
  EXPECT_EQ(valeurs.GetValeur(9, 1), 0) << "a week outside the domain is left";
  // The write is ignored and the read gives 0, so a week beyond the last one reaches no stored
  // value.
  valeurs.IncrementerValeur(60, 1, 5);
  EXPECT_EQ(valeurs.GetValeur(60, 1), 0) << "no week past the year";
}

// The emptying clears the rows written since the last one, whatever wrote them, on 70 places (two words
// of written rows): each write alone, or writes of rows on weeks far apart, then emptied, leave every
// value of every place at 0 and no row noted as written; before it, every row holding a value is noted.
TEST(ValeursHebdoParPlace, TheEmptyingClearsEveryRowWrittenSinceTheLast) {
  constexpr uint32_t Places = 70;
  TValeursHebdoParPlace valeurs(Places);
  // A full row of nonzero values, so that an emptying which reached only part of the weeks would
  // leave a 9 behind.
  std::array<int32_t, TValeursHebdoParPlace::Semaines> ligne{};
  ligne.fill(9);
  // With 64 rows to a word, place 63 is the last bit of the first word, 64 the first of the second
  // and 69 the last place in use, so both words and their border are written. The writes run in
  // turn on the same object, each one on what the emptying before it left.
  const std::function<void()> ecritures[] = {
      [&] { valeurs.AffecterValeur(3, 69, 5); },
      [&] { valeurs.AffecterValeur(W(2, 40), 64, -7); },
      [&] { valeurs.IncrementerValeur(52, 63, 4); },
      [&] { valeurs.IncrementerValeur(Tout, 0, MaxInt); },
      [&] { valeurs.AffecterLigne(65, ligne); },
      [&] { valeurs.InitialiserValeurs(2, W(5, 6)); },
      [&] {
        // Two rows in different words, on the first and the last week tested: neither the rows nor
        // the weeks of one cover those of the other.
        valeurs.AffecterValeur(1, 1, 1);
        valeurs.AffecterValeur(52, 68, 1);
      },
      // Rows written on weeks far apart: the emptying reaches the weeks of each.
      [&] {
        valeurs.IncrementerValeur(W(1, 4), 10, 3);
        valeurs.AffecterValeur(50, 11, 2);
      },
      [&] {
        // One row written twice, with opposite signs and on distant weeks. The second write must
        // widen the weeks to empty, not replace those noted by the first.
        valeurs.IncrementerValeur(W(2, 4), 12, -3);
        valeurs.IncrementerValeur(W(49, 52), 12, 3);
      },
      [&] {
        // A domain of a single week followed by a whole row, so a narrow write precedes the widest
        // one.
        valeurs.AffecterValeur(W(3, 3), 20, 1);
        valeurs.AffecterLigne(21, ligne);
      },
      [&] {
        // The increment marks one row and the initialisation then writes every place, on other
        // weeks: week 7 of place 30 has to be emptied along with weeks 8 and 9.
        valeurs.IncrementerValeur(7, 30, 1);
        valeurs.InitialiserValeurs(-4, W(8, 9));
      },
  };
  for (size_t i = 0; i < std::size(ecritures); ++i) {
    SCOPED_TRACE(i);
    ecritures[i]();
    // A row not noted as written holds 0 on every week; one given a value other than 0 is noted.
    for (uint32_t p = 0; p < Places; ++p)
      for (int w = 1; w <= TypeDomaine::SemaineMax; ++w)
        if (valeurs.GetValeur(w, p) != 0) ASSERT_TRUE(valeurs.LigneEcrite(p)) << p << " " << w;
    valeurs.Vider();
    // ASSERT leaves the test at the first wrong value, which keeps one bad emptying from printing
    // thousands of failures.
    for (uint32_t p = 0; p < Places; ++p) {
      ASSERT_FALSE(valeurs.LigneEcrite(p)) << p;
      for (int w = 1; w <= TypeDomaine::SemaineMax; ++w) ASSERT_EQ(valeurs.GetValeur(w, p), 0) << p << " " << w;
    }
  }
}

TEST(ValeursHebdoParPlace, TheLanesOfADomainAreAllOnesOnItsWeeksAlone) {
  // An empty domain, a full one, scattered weeks and a solid block. Weeks 8 and 9, then 48 and 49,
  // lie on either side of a multiple of eight, and 1 and 52 are at the ends.
  for (const TypeDomaine& domaine :
       {TypeDomaine(), TypeDomaine::DomainePlein(), Semaines({1, 8, 9, 48, 49, 52}), W(17, 40)}) {
    SCOPED_TRACE(testing::Message() << std::hex << domaine.ValeurMasquee());
    // Lane w - 1 stands for week w. An included week gives -1, whose bits are all set, so a lane
    // can serve as a mask that keeps or clears a whole 32-bit value.
    const auto couloirs = TValeursHebdoParPlace::CouloirsDomaine(domaine);
    for (int w = 1; w <= TypeDomaine::SemaineMax; ++w)
      EXPECT_EQ(couloirs[w - 1], domaine.Contient(w) ? -1 : 0) << "week " << w;
  }
}

TEST(ValeursHebdoParPlace, MeanAndMaximumOverADomain) {
  TValeursHebdoParPlace valeurs(2);
  // Without a place argument the value goes to every place, here 6 on weeks 1 to 4 of both rows;
  // week 5 keeps its 0.
  valeurs.InitialiserValeurs(6, W(1, 4));
  EXPECT_EQ(valeurs.GetValeur(4, 1), 6);
  EXPECT_EQ(valeurs.GetValeur(5, 1), 0);
  // Row 0 now reads 6, -13, 6, 6 and then zeros, which the means and maxima below work on.
  valeurs.AffecterValeur(2, 0, -13);
  EXPECT_EQ(valeurs.ValeurMoyenne(W(1, 2), 0), -3) << "(6 - 13) / 2 truncates toward zero";
  // An empty domain gives a mean of 0 instead of a division by zero.
  EXPECT_EQ(valeurs.ValeurMoyenne(TypeDomaine(), 0), 0);
  EXPECT_EQ(valeurs.ValeurMax(W(2, 8), 0), 6);
  // The maximum of no week is the lowest 32-bit integer, below even minus infinity, so any real
  // value beats it. It is written as a subtraction because 2147483648 does not fit an int literal.
  EXPECT_EQ(valeurs.ValeurMax(TypeDomaine(), 0), -2147483647 - 1);
  valeurs.AffecterValeur(3, 0, MaxInt);
  EXPECT_EQ(valeurs.ValeurMax(W(1, 4), 0), MaxInt);
  // Weeks 1 and 2 sum to -7. The infinity of week 3 then sets the sum to MaxInt rather than being
  // added to it, since MaxInt - 7 would give a smaller quotient. Week 4 is not read, so the
  // divisor is 3 and not 4.
  EXPECT_EQ(valeurs.ValeurMoyenne(W(1, 4), 0), MaxInt / 3) << "the sum stops at infinity, three weeks counted";
  valeurs.Vider();
  EXPECT_EQ(valeurs.GetValeur(1, 1), 0);
}

TEST(ValeursHebdoParPlace, TheMeanThroughAListOfWeeksIsTheMeanOverTheDomain) {
  // Rows of values (week w at w - 1, the rest 0): small of both signs, at the edges of the plain sum,
  // with the infinities, and large enough that a plain sum would overflow.
  constexpr int32_t Bord = 1 << 24;
  // The row index is the place. A value below 2^24 in magnitude can be summed over 52 weeks
  // without leaving 32 bits (52 * 2^24 is 872415232), and the rows take values just under, on and
  // just over that edge. The rows of 2^30 go past MaxInt after two weeks.
  const std::vector<std::vector<int32_t>> lignes = {
      {6, -13, 4, 0, 9, -2, 7},
      {Bord - 1, -Bord, Bord - 1, -Bord},
      {Bord, 1, 2, 3},
      {-Bord - 1, 5},
      {1, MaxInt, 3, -MaxInt},
      {-MaxInt, 2, MaxInt},
      {1 << 30, 1 << 30, 1 << 30, 1 << 30},
      {-(1 << 30), -(1 << 30), -(1 << 30)},
  };
  // Spread weeks that fall in the first copy of a row (1 and 3), at the start of its second copy
  // (17) and on the last week filled (52).
  TypeDomaine espacees = Semaines({1, 3, 17, 52});
  // Lengths from no week to the whole year, with 16 and 17 weeks side by side so that a boundary
  // between them would show.
  const std::vector<TypeDomaine> domaines = {TypeDomaine(), S(2),     W(1, 4),  W(2, 3), espacees,
                                             W(1, 16),      W(1, 17), W(3, 40), Tout};
  TValeursHebdoParPlace valeurs(static_cast<uint32_t>(lignes.size()));
  for (uint32_t p = 0; p < lignes.size(); ++p) {
    std::array<int32_t, TValeursHebdoParPlace::Semaines> ligne{};
    for (size_t i = 0; i < lignes[p].size(); ++i) ligne[i] = lignes[p][i];
    // The row again from week 17 on, so that spread domains and long ones meet the same values.
    for (size_t i = 0; i < lignes[p].size(); ++i) ligne[16 + i] = lignes[p][i];
    // Gives week 52 the row's first value, without which the spread domain and the full one would
    // end on a 0.
    ligne[51] = lignes[p].front();
    valeurs.AffecterLigne(p, ligne);
  }
  for (const TypeDomaine& d : domaines) {
    // The list of weeks is drawn up once for the domain and then serves every place; only the row
    // changes between the calls below.
    const TValeursHebdoParPlace::TypeSemainesListees liste(d);
    // The mean taken directly over the domain is the reference. The list must match it in
    // truncation, in saturation and in the number of weeks counted when the sum stops early.
    for (uint32_t p = 0; p < lignes.size(); ++p)
      EXPECT_EQ(valeurs.ValeurMoyenne(liste, p), valeurs.ValeurMoyenne(d, p))
          << "place " << p << ", weeks " << d.ValeurMasquee();
  }
  EXPECT_EQ(valeurs.ValeurMoyenne(TValeursHebdoParPlace::TypeSemainesListees(W(1, 2)), 0), -3);
  // Place 6 holds 2^30 on weeks 1 to 4: the first two already reach 2^31, which saturates at
  // MaxInt, so the last two are not counted.
  EXPECT_EQ(valeurs.ValeurMoyenne(TValeursHebdoParPlace::TypeSemainesListees(W(1, 4)), 6), MaxInt / 2)
      << "the sum stops at infinity after two weeks";
  EXPECT_EQ(valeurs.ValeurMoyenne(TValeursHebdoParPlace::TypeSemainesListees(TypeDomaine()), 0), 0);
}

TEST_F(ValeursPlaces, ARangeIsMetByTheStartsOfItsDayWhoseCourseOverlapsItAndEndsInTheDay) {
  struct Cas {
    uint32_t Debut, Fin, Duree;
    std::vector<uint32_t> Departs;
  };
  // A start s of length n covers s to s + n - 1, so it meets the range from Debut - n + 1 up to
  // Fin, cut to the starts that stay in the day. For [9, 15] and 3 places that gives 7 to 15, less
  // 7 (previous day) and less 14 and 15, whose courses would run past place 15. A length of 0
  // behaves here as a length of 1.
  const Cas cas[] = {
      {9, 9, 3, {8, 9}},                   // place 7 belongs to the day before
      {9, 15, 3, {8, 9, 10, 11, 12, 13}},  // 13 is the last start ending inside the day
      {9, 9, 0, {9}},
      {12, 13, 1, {12, 13}},
      {14, 15, 8, {8}},
      {2, 2, 9, {}},  // no course of 9 places fits a day of 8
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(testing::Message() << "[" << c.Debut << ", " << c.Fin << "] for " << c.Duree);
    // Without a context there is no course length to apply, so no start is forbidden as leaving
    // the day and the impossible places are those of the forbid alone.
    V.Initialiser(nullptr, nullptr, Tout, false);
    // The overload for one week answers whether at least one start was forbidden, so a range that
    // no start can reach gives false.
    const bool interdit =
        V.Interdire(5, c.Debut, c.Fin, c.Duree, nullptr, nullptr, D::DiagOccupe, GD::DiagnoPourCours, false);
    EXPECT_EQ(interdit, !c.Departs.empty());
    EXPECT_EQ(PlacesImpossibles(V, 5), c.Departs);
    EXPECT_TRUE(PlacesImpossibles(V, 6).empty());
    // Clears the forbids of the first half of the case, otherwise week 5 would already be
    // impossible when the domain overload runs.
    V.Initialiser(nullptr, nullptr, Tout, false);
    EXPECT_EQ(
        V.Interdire(W(5, 6), c.Debut, c.Fin, c.Duree, nullptr, nullptr, D::DiagOccupe, GD::DiagnoPourCours, false),
        c.Departs.empty() ? TypeDomaine() : W(5, 6));
    EXPECT_EQ(PlacesImpossibles(V, 6), c.Departs);
  }
}

TEST_F(ValeursPlaces, ExclusionsAreLeftOutUnlessOverDiagnosisIsOn) {
  // The table is indexed from 8, the first place of the second day: index 1 is start 9 and index 4
  // would be start 12.
  TTableauDomaine exclus(8);
  exclus.Ajouter(W(1, 3), 1);  // start 9 on weeks 1 to 3
  V.Initialiser(nullptr, nullptr, Tout, true);
  // Starts 8 and 9 cover place 9. Start 8 takes all four weeks and start 9 only week 4, but the
  // result is the union over the starts, hence weeks 1 to 4.
  EXPECT_EQ(V.Interdire(W(1, 4), 9, 9, 2, nullptr, &exclus, D::DiagOccupe, GD::DiagnoPourCours, false), W(1, 4));
  EXPECT_EQ(V.DomaineImpossible(8), W(1, 4));
  EXPECT_EQ(V.DomaineImpossible(9), S(4));
  // True because start 8 accepts week 2, although start 9 is excluded on it.
  EXPECT_TRUE(V.Interdire(2, 9, 9, 2, nullptr, &exclus, D::DiagOccupe, GD::DiagnoPourCours, false));
  EXPECT_FALSE(V.DomaineImpossible(9).Contient(2));
  // Takes effect because the evaluation was started with its last argument true; the second object
  // below is started with false and the same call leaves it off.
  V.ActiverSurdiagnostic(true);
  V.Interdire(W(1, 4), 9, 9, 2, nullptr, &exclus, D::DiagOccupe, GD::DiagnoPourCours, false);
  EXPECT_EQ(V.DomaineImpossible(9), W(1, 4)) << "over-diagnosis reaches the excluded weeks";

  TValeursPlaces sans(Grille(), Reserves);
  sans.Initialiser(nullptr, nullptr, Tout, false);
  sans.ActiverSurdiagnostic(true);
  EXPECT_FALSE(sans.AvecSurdiagnostic()) << "only when the evaluation allows it";
}

class ValeursPlacesMasque : public ValeursPlaces {
 protected:
  // A mask of two positions: weeks 1 and 2 at the first, week 3 at the second.
  ValeursPlacesMasque() {
    TypeCours c = B.NouveauCours();
    c.Duree = 2;
    // The course itself lives on week 40, outside the mask's weeks 1 to 3, so the weeks found at
    // the positions come from the calls to Ajouter.
    c.DomaineCours = S(40);
    c.DomainePotentiel = S(40);
    Cours = B.CreerCours(c);
    Masque = std::make_unique<TMasqueCours>(*B, Cours, 0, 0, TypeGenreRessource::Professeur,
                                            TypeGenreRessource::Professeur, false, W(1, 3));
    // The second argument is the position inside the course, counted from its start: a start at 9
    // puts position 0 on place 9 and position 1 on place 10.
    Masque->Ajouter(W(1, 2), 0, Cours, 1);
    Masque->Ajouter(S(3), 1, Cours, 1);
  }
  // Declared before the mask, which is built from it, so that the mask is destroyed first.
  TBaseZyvEssai B;
  uint32_t Cours = 0;
  std::unique_ptr<TMasqueCours> Masque;
};

TEST_F(ValeursPlacesMasque, EachStartTakesTheWeeksOfTheFirstPositionLandingInTheRange) {
  // The expectations below follow from these two domains, so the test stops here if the mask was
  // not filled as intended.
  ASSERT_EQ(Masque->GetDomaine(0), W(1, 2));
  ASSERT_EQ(Masque->GetDomaine(1), S(3));
  V.Initialiser(nullptr, nullptr, Tout, false);
  // Start 9 reaches the range with its second position, on place 10, and takes week 3. Starts 10
  // and 11 reach it with their first position and take weeks 1 and 2. Start 10 does not add week
  // 3, although its second position lands on 11, because the first position found decides.
  EXPECT_EQ(V.Interdire(Tout, 10, 11, 2, Masque.get(), nullptr, D::DiagOccupe, GD::DiagnoPourCours, false), W(1, 3));
  EXPECT_EQ(V.DomaineImpossible(8), TypeDomaine());
  EXPECT_EQ(V.DomaineImpossible(9), S(3));
  EXPECT_EQ(V.DomaineImpossible(10), W(1, 2));
  EXPECT_EQ(V.DomaineImpossible(11), W(1, 2));
  EXPECT_EQ(V.DomaineImpossible(12), TypeDomaine());

  V.Initialiser(nullptr, nullptr, Tout, false);
  // For a single week the walk looks for a position holding that week: start 9 has it on place 10
  // and start 10 on place 11. Start 11 would have it on place 12, beyond the range.
  EXPECT_TRUE(V.Interdire(3, 10, 11, 2, Masque.get(), nullptr, D::DiagOccupe, GD::DiagnoPourCours, false));
  EXPECT_EQ(PlacesImpossibles(V, 3), (std::vector<uint32_t>{9, 10})) << "week 3 only at the second position";
  // Week 4 is held by neither position, so no start is forbidden and the answer is false.
  EXPECT_FALSE(V.Interdire(4, 10, 11, 2, Masque.get(), nullptr, D::DiagOccupe, GD::DiagnoPourCours, false));

  // A range of one place: the position of the course landing on it.
  V.Initialiser(nullptr, nullptr, Tout, false);
  V.Interdire(Tout, 10, 10, 2, Masque.get(), nullptr, D::DiagOccupe, GD::DiagnoPourCours, false);
  EXPECT_EQ(V.DomaineImpossible(9), S(3));
  EXPECT_EQ(V.DomaineImpossible(10), W(1, 2));
}

TEST_F(ValeursPlacesMasque, APermutableCourseForbidsEveryOtherStartOfItsRange) {
  V.Initialiser(nullptr, nullptr, Tout, false);
  // Start 10, the first place of the range, is the permutable course's own and is skipped. Start 9
  // still meets the range with its second position (week 3) and start 11 with its first (weeks 1
  // and 2).
  V.InterdireSurPlageCoursPermutable(Tout, 10, 11, 2, *Masque, D::DiagOccupe, GD::DiagnoPourCours);
  EXPECT_EQ(V.DomaineImpossible(9), S(3));
  EXPECT_EQ(V.DomaineImpossible(10), TypeDomaine()) << "its own start is left";
  EXPECT_EQ(V.DomaineImpossible(11), W(1, 2));
  // Without a cause the call adds nothing, and what the previous call forbade remains.
  V.InterdireSurPlageCoursPermutable(Tout, 10, 11, 2, *Masque, D::DiagAucun, GD::DiagnoPourCours);
  EXPECT_EQ(V.DomaineImpossible(9), S(3));
}

// Everything a forbid leaves at each place of the grid: the impossible, suspect and just-notified weeks
// and the weeks of the reason.
std::vector<std::array<TypeDomaine, 5>> EtatDesPlaces(const TValeursPlaces& AValeurs, D ACause) {
  // The reason is limited to the one cause given, so forbids made for another cause show up in the
  // other four sets alone.
  std::vector<std::array<TypeDomaine, 5>> etat;
  for (uint32_t p = 0; p < AValeurs.NombrePlaces(); ++p)
    etat.push_back({AValeurs.DomaineImpossible(p), AValeurs.PlacesSuspectes().GetDomaine(p),
                    AValeurs.PlacesJusteImpossibles().GetDomaine(p), AValeurs.PlacesJusteSuspectes().GetDomaine(p),
                    AValeurs.DomaineDuDiagnostic(p, ACause)});
  return etat;
}

TEST_F(ValeursPlacesMasque, ForbidsOnSeveralPlacesLeaveWhatTheForbidOfEachPlaceInTurnLeaves) {
  // Domaines[i] applies to place Premiere + i; an empty domain means that this place is not
  // forbidden.
  struct Cas {
    const char* Nom;
    uint32_t Premiere, Duree;
    bool AvecMasque;
    std::vector<TypeDomaine> Domaines;
  };
  // In the first case places 5 to 9 cross from one day to the next with a course of three. Place 7
  // on week 7 is reached by start 5 alone, since 6 and 7 would leave the day, and place 8 on weeks
  // 2 to 9 by start 8 alone. The starts shared by neighbouring places must gather the weeks of
  // both.
  const std::vector<Cas> cas = {
      {"a course of three over a day's end", 5, 3, false, {W(1, 4), TypeDomaine(), S(7), W(2, 9), S(20)}},
      {"the mask's positions", 8, 2, true, {Tout, W(2, 3), TypeDomaine(), Tout}},
      {"places of no duration", 3, 0, false, {S(1), S(2), TypeDomaine(), S(4)}},
      {"a course as long as the day", 6, 8, false, {S(1), TypeDomaine(), W(3, 4), S(5)}},
      {"places over three days",
       6,
       2,
       true,
       {S(1), W(2, 3), TypeDomaine(), Tout, S(4), TypeDomaine(), TypeDomaine(), TypeDomaine(), TypeDomaine(), S(6),
        W(1, 9), S(3), Tout}},
      {"empty places at the end", 20, 2, false, {W(5, 6), S(9), TypeDomaine(), TypeDomaine()}},
      {"nothing to forbid", 20, 2, false, {TypeDomaine(), TypeDomaine()}},
  };
  TValeursPlaces attendu{Grille(), Reserves};
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    const TMasqueCours* masque = c.AvecMasque ? Masque.get() : nullptr;
    // Both objects receive the same preparation, so a later difference can come only from the two
    // ways of forbidding.
    for (TValeursPlaces* v : {&V, &attendu}) {
      v->Initialiser(nullptr, nullptr, Tout, false);
      // Weeks just notified by an earlier forbid, which the sequence empties.
      v->InterdireSurPlace(S(30), 0, 1, nullptr, D::DiagOccupe, GD::DiagnoPourCours);
    }
    V.InterdireSurPlaces(c.Domaines, c.Premiere, c.Duree, masque, D::DiagRemplacementHorsPriorite1,
                         GD::DiagnoPourRessource);
    // The reference forbids the places one by one in ascending order and skips the empty domains,
    // which is the sequence the grouped call has to reproduce, just-notified sets included.
    for (size_t i = 0; i < c.Domaines.size(); ++i)
      if (!c.Domaines[i].EstVide())
        attendu.InterdireSurPlace(c.Domaines[i], c.Premiere + static_cast<uint32_t>(i), c.Duree, masque,
                                  D::DiagRemplacementHorsPriorite1, GD::DiagnoPourRessource);
    EXPECT_EQ(EtatDesPlaces(V, D::DiagRemplacementHorsPriorite1),
              EtatDesPlaces(attendu, D::DiagRemplacementHorsPriorite1));
  }
  // Without a cause, nothing.
  V.Initialiser(nullptr, nullptr, Tout, false);
  V.InterdireSurPlaces(std::vector<TypeDomaine>{Tout}, 4, 1, nullptr, D::DiagAucun, GD::DiagnoPourRessource);
  EXPECT_TRUE(V.Possible(Tout, 4));
}

TEST_F(ValeursPlaces, AForbidWithoutACauseDoesNothing) {
  TBaseZyvEssai b;
  TDiagnostics store(&*b, 41, Tout);
  TContexteContraintes contexte(Grille());
  // With a length of one place every start stays in its day, so the initialisation forbids nothing
  // and any impossible place would come from the calls below.
  contexte.CoursAEvaluer.Duree = 1;
  V.Initialiser(&contexte, &store, Tout, false);
  // Four forms are tried, one place or a range and one week or a domain, all with the blue range
  // asked for. Each must return its empty answer and leave both the values and the store
  // untouched.
  EXPECT_FALSE(V.InterdirePlace(3, 4, D::DiagAucun, GD::DiagnoPourCours, true));
  EXPECT_EQ(V.InterdirePlace(Tout, 4, D::DiagAucun, GD::DiagnoPourCours, true), TypeDomaine());
  EXPECT_FALSE(V.Interdire(3, 0, 7, 1, nullptr, nullptr, D::DiagAucun, GD::DiagnoPourCours, true));
  EXPECT_EQ(V.Interdire(Tout, 0, 7, 1, nullptr, nullptr, D::DiagAucun, GD::DiagnoPourCours, true), TypeDomaine());
  EXPECT_TRUE(PlacesImpossibles(V, 3).empty());
  EXPECT_TRUE(V.DiagnosticsALaPlace(4, Tout).EstVide());
  EXPECT_TRUE(store.DiagnosticsEntree(Tout, 4, TDiagnostics::EntreeCours).EstVide());
  EXPECT_TRUE(store.DiagnosticsEntree(Tout, 4, TDiagnostics::EntreePlage).EstVide());
}

TEST_F(ValeursPlaces, AForbidMakesTheWeeksImpossibleAndSuspectWithReasonsAndBlockingCourses) {
  V.Initialiser(nullptr, nullptr, Tout, false);
  // The pair is given in descending order and is read back as 13, 14.
  const std::vector<uint32_t> un{12}, deux{14, 13};
  // The cause chooses the list: the course given with DiagOccupe goes to the individual blocking
  // courses, while those given with DiagPicOccupation go to the collective ones.
  EXPECT_TRUE(V.InterdirePlace(3, 4, D::DiagOccupe, GD::DiagnoPourRessource, false, un));
  EXPECT_EQ(V.InterdirePlace(W(5, 6), 4, D::DiagPicOccupation, GD::DiagnoPourRessource, false, deux), W(5, 6));
  EXPECT_EQ(V.DomaineImpossible(4), Semaines({3, 5, 6}));
  EXPECT_EQ(V.PlacesSuspectes().GetDomaine(4), Semaines({3, 5, 6}));
  EXPECT_EQ(V.DomaineAssoupli(4), TypeDomaine());
  EXPECT_EQ(Genants(V.GenantsParPlace(), 4), (std::vector<uint32_t>{12}));
  EXPECT_EQ(Genants(V.GenantsCollectifsParPlace(), 4), (std::vector<uint32_t>{13, 14}));
  // A blocking course is kept with the weeks of its forbid: 12 answers for week 3 but not for week
  // 5, although place 4 is impossible on both.
  EXPECT_EQ(V.GenantsParPlace().GetTGenants(4, 3), (TCardinalDynArray{12}));
  EXPECT_TRUE(V.GenantsParPlace().GetTGenants(4, 5).empty());
  EXPECT_TRUE(V.DiagnosticsSemainePlace(3, 4).Contient(D::DiagOccupe));
  EXPECT_FALSE(V.DiagnosticsSemainePlace(3, 4).Contient(D::DiagPicOccupation));
  EXPECT_EQ(V.DomaineDuDiagnostic(4, D::DiagPicOccupation), W(5, 6));
  EXPECT_EQ(V.PlacesJusteImpossibles().GetDomaine(4), Semaines({3, 5, 6})) << "no blue range: nothing emptied";
  // The last argument asks for a blue range. It first empties the just-notified sets, so place 4
  // disappears from them, and then notes week 7 of place 5.
  V.InterdirePlace(7, 5, D::DiagOccupe, GD::DiagnoPourRessource, true);
  EXPECT_EQ(V.PlacesJusteImpossibles().GetDomaine(4), TypeDomaine()) << "a blue range empties the just-notified sets";
  EXPECT_EQ(V.PlacesJusteImpossibles().GetDomaine(5), S(7));
}

TEST_F(ValeursPlaces, TheJustNotifiedSetsKeptOnSomeWeeksAreWhatForbiddingThoseWeeksAloneLeaves) {
  V.Initialiser(nullptr, nullptr, Tout, false);
  V.InterdirePlace(W(3, 9), 4, D::DiagOccupe, GD::DiagnoPourRessource, false);
  V.InterdirePlace(W(2, 5), 6, D::DiagOccupe, GD::DiagnoPourRessource, false);
  V.InterdirePlace(W(8, 12), 7, D::DiagOccupe, GD::DiagnoPourRessource, false);
  // An intersection with weeks 8 and 9: place 4 had 3 to 9 and place 7 had 8 to 12, so both keep 8
  // and 9, while place 6 had 2 to 5 and keeps nothing.
  V.GarderPlacesJusteNotifiees(W(8, 9));
  EXPECT_EQ(V.PlacesJusteImpossibles().GetDomaine(4), W(8, 9));
  EXPECT_EQ(V.PlacesJusteSuspectes().GetDomaine(4), W(8, 9));
  EXPECT_EQ(V.PlacesJusteImpossibles().GetDomaine(6), TypeDomaine()) << "nothing of it on those weeks";
  EXPECT_EQ(V.PlacesJusteImpossibles().GetDomaine(7), W(8, 9));
  EXPECT_EQ(V.DomaineImpossible(6), W(2, 5)) << "the forbids themselves stay";
  // The place left with nothing is noted again by its next forbid, so that an emptying reaches it.
  V.InterdirePlace(S(20), 6, D::DiagOccupe, GD::DiagnoPourRessource, false);
  EXPECT_EQ(V.PlacesJusteImpossibles().GetDomaine(6), S(20));
  V.ViderPlacesJusteNotifiees();
  for (uint32_t p : {4u, 6u, 7u}) EXPECT_EQ(V.PlacesJusteImpossibles().GetDomaine(p), TypeDomaine()) << p;
}

TEST_F(ValeursPlaces, CostsNeverForbidAndReadingFollowsTheRules) {
  V.Initialiser(nullptr, nullptr, Tout, false);
  // Reaches the same starts as a forbid would, 8 and 9 for a course of two places over place 9,
  // but adds 5 to their values and leaves them possible.
  V.Incrementer(W(1, 2), 9, 9, 2, nullptr, 5, nullptr, D::DiagVoeuRessource, GD::DiagnoPourRessource);
  EXPECT_EQ(V.GetValeur(1, 8), 5);
  EXPECT_EQ(V.GetValeur(2, 9), 5);
  EXPECT_EQ(V.GetValeur(3, 9), 0);
  EXPECT_EQ(V.GetValeur(1, 10), 0);
  EXPECT_TRUE(V.Possible(W(1, 2), 8));
  EXPECT_TRUE(V.DiagnosticsALaPlace(8, S(1)).Contient(D::DiagVoeuRessource));
  // Unlike a forbid, a cost without a cause still counts: the value changes and no reason is
  // recorded.
  V.IncrementerSurPlace(4, 20, 1, nullptr, -3, D::DiagAucun, GD::DiagnoPourCours);
  EXPECT_EQ(V.GetValeur(4, 20), -3);
  EXPECT_TRUE(V.DiagnosticsSemainePlace(4, 20).EstVide());

  // On no week at all the two readers differ: Possible answers false and
  // PossibleSansAssouplissement answers true.
  EXPECT_FALSE(V.Possible(TypeDomaine(), 3));
  EXPECT_TRUE(V.PossibleSansAssouplissement(TypeDomaine(), 3));
  V.InterdirePlace(S(2), 3, D::DiagOccupe, GD::DiagnoPourCours, false);
  // A domain is possible only if every one of its weeks is: week 2 is blocked, so weeks 1 and 2
  // together fail while week 1 alone passes.
  EXPECT_FALSE(V.Possible(W(1, 2), 3));
  EXPECT_TRUE(V.Possible(S(1), 3));
  EXPECT_FALSE(V.Possible(2, 3));
  EXPECT_TRUE(V.Possible(99, 3)) << "a week past the year is never impossible";
  // Of the 40 places only place 3 is blocked within weeks 1 and 2; the places carrying costs still
  // count as possible.
  EXPECT_EQ(V.NombrePlacesPossibles(W(1, 2)), 39u);
  EXPECT_EQ(V.NombrePlacesPossibles(TypeDomaine()), 0u);
  EXPECT_EQ(V.DomainePossible({W(1, 10), W(1, 1), W(2, 2)}, 3), W(1, 10) - S(2));

  // No meal service left makes the exceeded meal maxima moot, whatever the order.
  V.InterdirePlace(S(6), 30, D::DiagDemiPensionMaximaDepasses, GD::DiagnoPourRessource, false);
  V.IncrementerPlace(S(7), 30, 1, D::DiagDemiPensionPasDeService, GD::DiagnoPourRessource);
  // The exceeded maxima are dropped when the reasons are read, and only if both fall in the weeks
  // asked for. They stay stored, since reading week 6 alone still returns them.
  const TypeDiagnostics causes = V.DiagnosticsALaPlace(30, W(6, 7));
  EXPECT_TRUE(causes.Contient(D::DiagDemiPensionPasDeService));
  EXPECT_FALSE(causes.Contient(D::DiagDemiPensionMaximaDepasses));
  EXPECT_TRUE(V.DiagnosticsALaPlace(30, S(6)).Contient(D::DiagDemiPensionMaximaDepasses));
}

TEST_F(ValeursPlaces, ANewEvaluationForbidsTheStartsThatWouldLeaveTheDay) {
  TContexteContraintes contexte(Grille());
  // A course of n places cannot start on the last n - 1 places of a day: for n = 2 that is the
  // last place of each day, for n = 3 the last two.
  contexte.CoursAEvaluer.Duree = 2;
  V.Initialiser(&contexte, nullptr, W(1, 10), false);
  EXPECT_EQ(PlacesImpossibles(V, 4), (std::vector<uint32_t>{7, 15, 23, 31, 39}));
  EXPECT_TRUE(PlacesImpossibles(V, 11).empty()) << "only on the evaluated weeks";
  EXPECT_TRUE(V.DiagnosticsALaPlace(15, S(4)).Contient(D::DiagHorsGrille));
  contexte.CoursAEvaluer.Duree = 3;
  V.Initialiser(&contexte, nullptr, W(1, 10), false);
  EXPECT_EQ(PlacesImpossibles(V, 4), (std::vector<uint32_t>{6, 7, 14, 15, 22, 23, 30, 31, 38, 39}));
  contexte.CoursAEvaluer.Duree = 1;
  // A course of one place fits everywhere, so the starts forbidden by the two previous
  // evaluations, and their reasons, have to disappear.
  V.Initialiser(&contexte, nullptr, W(1, 10), false);
  EXPECT_TRUE(PlacesImpossibles(V, 4).empty());
  EXPECT_TRUE(V.DiagnosticsALaPlace(15, S(4)).EstVide()) << "the reasons of the last evaluation are gone";
  EXPECT_EQ(V.CoursEvalue.Domaine, W(1, 10));
}

// Everything a reader sees of the values, place by place.
std::string Etat(const TValeursPlaces& AValeurs) {
  // Text lets one comparison cover all the sets and makes a failure show the place that differs.
  // Zero values and absent reasons are left out to keep the lines short.
  std::ostringstream texte;
  texte << AValeurs.AvecSurdiagnosticSiActif() << " " << AValeurs.CoursEvalue.Domaine.ValeurMasquee() << "\n";
  for (uint32_t p = 0; p < AValeurs.NombrePlaces(); ++p) {
    texte << p << ": " << AValeurs.DomaineImpossible(p).ValeurMasquee() << " "
          << AValeurs.DomaineAssoupli(p).ValeurMasquee() << " "
          << AValeurs.PlacesJusteImpossibles().GetDomaine(p).ValeurMasquee() << " "
          << AValeurs.PlacesJusteSuspectes().GetDomaine(p).ValeurMasquee() << " |";
    for (size_t d = 0; d < NombreDiagnostics; ++d)
      if (const uint64_t w = AValeurs.DomaineDuDiagnostic(p, static_cast<D>(d)).ValeurMasquee())
        texte << " " << d << ":" << w;
    texte << " |";
    for (int w = 1; w <= TypeDomaine::SemaineMax; ++w)
      if (const int32_t v = AValeurs.GetValeur(w, p)) texte << " " << w << "=" << v;
    texte << " |";
    for (uint32_t g : Genants(AValeurs.GenantsParPlace(), p)) texte << " " << g;
    texte << "\n";
  }
  return texte.str();
}

TEST_F(ValeursPlaces, ValuesKeepingTheirInitialStateStartEveryEvaluationAsFreshValuesDo) {
  TBaseZyvEssai b;
  TDiagnostics store(&*b, 40, Tout);
  TContexteContraintes contexte(Grille());
  struct Etape {
    uint32_t Duree;
    TypeDomaine Semaines;
    bool SurDiagnostic;
    bool AvecStore;
  };
  // The same start again, then each of what the start depends on changed in turn.
  const Etape etapes[] = {
      {2, W(1, 10), false, false}, {2, W(1, 10), false, false}, {3, W(1, 10), false, false},
      {3, W(1, 10), false, false}, {3, W(2, 5), false, false},  {3, W(2, 5), true, false},
      {3, W(2, 5), true, true},    {3, W(2, 5), true, false},   {1, W(2, 5), true, false},
      {0, W(2, 5), true, false},   {3, W(2, 5), true, false},   {8, W(2, 5), true, false},
  };
  V.GarderEtatInitial(true);
  const uint32_t genant[] = {77};
  // An evaluation's writes, one of them over an out-of-grid place, one reading the just-notified sets.
  const auto travail = [&](TValeursPlaces& AValeurs) {
    AValeurs.InterdirePlace(W(9, 12), 7, D::DiagOccupe, GD::DiagnoPourCours, false, genant);
    AValeurs.Interdire(W(1, 4), 10, 11, 2, nullptr, nullptr, D::DiagRecreation, GD::DiagnoPourRessource, true);
    AValeurs.InterdirePlace(S(3), 22, D::DiagOccupe, GD::DiagnoPourCours, false);
    AValeurs.IncrementerPlace(W(1, 6), 15, 9, D::DiagAucun, GD::DiagnoPourCours);
    AValeurs.IncrementerPlace(W(3, 3), 39, -4, D::DiagOccupe, GD::DiagnoPourCours);
  };
  for (size_t i = 0; i < std::size(etapes); ++i) {
    const Etape& e = etapes[i];
    SCOPED_TRACE(i);
    contexte.CoursAEvaluer.Duree = e.Duree;
    // Built anew at every step as the reference, while V goes through all the steps and carries
    // its kept state from one to the next.
    TValeursPlaces frais{Grille(), Reserves};
    frais.Initialiser(&contexte, e.AvecStore ? &store : nullptr, e.Semaines, e.SurDiagnostic);
    V.Initialiser(&contexte, e.AvecStore ? &store : nullptr, e.Semaines, e.SurDiagnostic);
    // Compared straight after the start, to catch anything left by the previous step, and again
    // after the work, to catch a start that looks right but makes later writes behave differently.
    ASSERT_EQ(Etat(V), Etat(frais));
    travail(frais);
    travail(V);
    ASSERT_EQ(Etat(V), Etat(frais));
  }
  // Once keeping is switched off, the next start must also match a fresh object, with nothing
  // surviving from the state that was kept.
  V.GarderEtatInitial(false);
  contexte.CoursAEvaluer.Duree = 2;
  TValeursPlaces frais{Grille(), Reserves};
  frais.Initialiser(&contexte, nullptr, W(1, 10), false);
  V.Initialiser(&contexte, nullptr, W(1, 10), false);
  EXPECT_EQ(Etat(V), Etat(frais));
}

TEST_F(ValeursPlaces, TheBlueRangeMarksAPlaceWhereEveryStartCoveringItWasJustForbidden) {
  TBaseZyvEssai b;
  TDiagnostics store(&*b, 41, Tout);
  TContexteContraintes contexte(Grille());
  contexte.CoursAEvaluer.Duree = 2;
  V.Initialiser(&contexte, &store, W(1, 52), false);
  // Starts 9, 10, 11 meet [10, 11]: every start covering 10 and 11 is forbidden.
  V.Interdire(S(5), 10, 11, 2, nullptr, nullptr, D::DiagOccupe, GD::DiagnoPourRessource, true);
  EXPECT_TRUE(store.DiagnosticsEntree(S(5), 10, TDiagnostics::EntreePlage).Contient(D::DiagOccupe));
  EXPECT_TRUE(store.DiagnosticsEntree(S(5), 11, TDiagnostics::EntreePlage).Contient(D::DiagOccupe));
  // Place 12 is covered by starts 11 and 12 for a course of two, and start 12 was not forbidden.
  EXPECT_FALSE(store.DiagnosticsEntree(S(5), 12, TDiagnostics::EntreePlage).Contient(D::DiagOccupe));

  // Start 12 was excluded: place 12 is still coverable from 12, so it is not marked.
  TTableauDomaine exclus(8);
  // Index 4 of a table starting at 8 is start 12, excluded on week 6 only.
  exclus.Ajouter(S(6), 4);
  V.Interdire(S(6), 12, 12, 2, nullptr, &exclus, D::DiagRecreation, GD::DiagnoPourRessource, true);
  EXPECT_FALSE(V.Possible(6, 11));
  EXPECT_TRUE(V.Possible(6, 12));
  EXPECT_FALSE(store.DiagnosticsEntree(S(6), 12, TDiagnostics::EntreePlage).Contient(D::DiagRecreation));

  // An unavailability marks the range itself, whatever the starts.
  V.Interdire(S(7), 12, 12, 2, nullptr, &exclus, D::DiagIndisponibiliteDureRessource, GD::DiagnoPourRessource, true);
  EXPECT_TRUE(
      store.DiagnosticsEntree(S(7), 12, TDiagnostics::EntreePlage).Contient(D::DiagIndisponibiliteDureRessource));
}

TEST_F(ValeursPlaces, CopiesTakeEverythingOrOnePlaceOnADomain) {
  V.Initialiser(nullptr, nullptr, Tout, false);
  const std::vector<uint32_t> un{12};
  V.InterdirePlace(W(1, 4), 6, D::DiagOccupe, GD::DiagnoPourCours, false, un);
  // Two levels of value inside one place, so that copying on weeks 3 to 6 can tell an average from
  // a week-by-week copy.
  V.AffecterValeur(W(1, 4), 6, 8);
  V.AffecterValeur(W(5, 6), 6, 2);
  V.CoursEvalue.Numero = 77;

  TValeursPlaces copie(V);
  copie.Initialiser(nullptr, nullptr, Tout, false);
  // Gives the target a forbid of its own, which the full copy must replace and not add to.
  copie.InterdirePlace(S(20), 6, D::DiagRecreation, GD::DiagnoPourCours, false);
  copie.Copier(V);
  EXPECT_EQ(copie.DomaineImpossible(6), W(1, 4));
  EXPECT_EQ(copie.GetValeur(2, 6), 8);
  EXPECT_EQ(copie.CoursEvalue.Numero, 77u);
  EXPECT_EQ(Genants(copie.GenantsParPlace(), 6), (std::vector<uint32_t>{12}));
  EXPECT_FALSE(copie.DiagnosticsALaPlace(6, Tout).Contient(D::DiagRecreation));
  EXPECT_EQ(copie.PlacesJusteImpossibles().GetDomaine(6), TypeDomaine()) << "its just-notified sets are emptied";

  TValeursPlaces autre(V);
  autre.Initialiser(nullptr, nullptr, Tout, false);
  // Weeks 10 to 12 lie outside the domain copied below, so their forbid has to survive it.
  autre.InterdirePlace(W(10, 12), 6, D::DiagRecreation, GD::DiagnoPourCours, false);
  // The parts are taken over differently. Impossible weeks are replaced within weeks 3 to 6 only,
  // the value becomes one mean written over that domain, and the reasons are replaced for the
  // whole year. Weeks 10 to 12 thus stay impossible although their reason is gone.
  autre.CopierValeursDe(V, W(3, 6), 6);
  EXPECT_EQ(autre.DomaineImpossible(6), W(3, 4) + W(10, 12)) << "the sets are taken over within the domain";
  EXPECT_EQ(autre.GetValeur(5, 6), 5) << "the mean (8 + 8 + 2 + 2) / 4 on the domain";
  EXPECT_EQ(autre.GetValeur(1, 6), 0);
  EXPECT_TRUE(autre.DiagnosticsALaPlace(6, S(1)).Contient(D::DiagOccupe)) << "the reasons of every week";
  EXPECT_FALSE(autre.DiagnosticsALaPlace(6, Tout).Contient(D::DiagRecreation));
  EXPECT_EQ(Genants(autre.GenantsParPlace(), 6), (std::vector<uint32_t>{12}));
  EXPECT_TRUE(autre.Possible(W(1, 52), 7));
}

TEST_F(ValeursPlaces, AStoredEvaluationServesTheSameCourseWeeksAndInactiveDiagnostics) {
  TBaseZyvEssai b;
  TContexteContraintes contexte(Grille());
  // Course 12, with place 5 as its single place to evaluate.
  contexte.CoursAEvaluer = {12, 1, 0, 5};
  TypeDiagnostics inactifs;
  inactifs.Inclure(D::DiagVoeuCours);
  contexte.SetDiagnosticsInactifs(inactifs);
  V.Initialiser(&contexte, nullptr, W(1, 20), false);
  EXPECT_FALSE(V.EstValidePourCoursSurPlaceUnique(*b, 12, W(1, 20), inactifs, 5)) << "not closed yet";
  // Closes the evaluation: from here it can be reused, and the pointer to the context is cleared,
  // so the context is no longer reached through the values.
  V.ValiderSurContexte();
  EXPECT_EQ(V.Contexte, nullptr);
  EXPECT_TRUE(V.EstValidePourCoursSurPlaceUnique(*b, 12, W(1, 20), inactifs, 5));
  // A single-place evaluation answers for that place only, and not for a request over the whole
  // grid. The next two checks change the inactive diagnostics and then the course; either one is
  // enough to refuse the stored values.
  EXPECT_FALSE(V.EstValidePourCoursSurPlaceUnique(*b, 12, W(1, 20), inactifs, 9)) << "made for place 5 only";
  EXPECT_FALSE(V.EstValidePourCoursSurToutesPlaces(*b, 12, W(1, 20), inactifs));
  EXPECT_FALSE(V.EstValidePourCoursSurPlaceUnique(*b, 12, W(1, 20), {}, 5));
  EXPECT_FALSE(V.EstValidePourCoursSurPlaceUnique(*b, 13, W(1, 20), inactifs, 5));

  // 40 is one past the last place of the grid, which stands for no single place: the whole grid is
  // evaluated, and the result then serves any single place too.
  contexte.CoursAEvaluer.PlaceUnique = 40;
  V.Initialiser(&contexte, nullptr, W(1, 20), false);
  V.ValiderSurContexte();
  EXPECT_TRUE(V.EstValidePourCoursSurToutesPlaces(*b, 12, W(1, 20), inactifs));
  EXPECT_TRUE(V.EstValidePourCoursSurPlaceUnique(*b, 12, W(1, 20), inactifs, 9));
  // Keeps the evaluation because it belongs to the course named; naming course 4 makes it
  // unusable.
  V.InvaliderSaufCours(12);
  EXPECT_TRUE(V.EstValidePourCoursSurToutesPlaces(*b, 12, W(1, 20), inactifs));
  V.InvaliderSaufCours(4);
  EXPECT_FALSE(V.EstValidePourCoursSurToutesPlaces(*b, 12, W(1, 20), inactifs));
}

TEST_F(ValeursPlaces, TwinnedWeeksOutsideTheStoredWeeksMakeItStale) {
  TBaseZyvEssai b;
  // The weeks are made to alternate before the twins are computed, and the ASSERT below confirms
  // which ones result.
  b.AlternerSemaines();
  CalculerSemainesJumelles(*b);
  TContexteContraintes contexte(Grille());
  contexte.CoursAEvaluer = {12, 1, 0, 40};
  ASSERT_EQ(DomainesEvaluation(*b).DomaineSemainesJumelees, W(1, 2)) << "the first A and B weeks of the year";
  V.Initialiser(&contexte, nullptr, W(3, 20), false);
  V.ValiderSurContexte();
  // Weeks 21 to 40 were not evaluated either, but none of them is twinned, so the stored values
  // still serve. Asking for weeks 2 to 10 brings in week 2, which is twinned and lies outside the
  // stored 3 to 20.
  EXPECT_TRUE(V.EstValidePourCoursSurToutesPlaces(*b, 12, W(3, 40), {})) << "only the twinned weeks matter";
  EXPECT_FALSE(V.EstValidePourCoursSurToutesPlaces(*b, 12, W(2, 10), {}));
}

class ValeursPlacesQuinzaine : public ValeursPlaces {
 protected:
  ValeursPlacesQuinzaine() { B.AlternerSemaines(); }
  // Index 1 gives the first half of the fortnight, the one without weeks 4 and 10 in the test
  // below.
  const TypeDomaine& Qz(int AQuinzaine) { return B.Annee->DomainesFrequences()[AQuinzaine]; }
  TBaseZyvEssai B;
};

TEST_F(ValeursPlacesQuinzaine, AFortnightCourseBlockedOnlyInTheSecondWeeksIsEvaluatedOnTheFirst) {
  V.Initialiser(nullptr, nullptr, Tout, false);
  // Both weeks belong to the second half, so a fortnight course can still use the whole first half
  // of weeks 1 to 20. Without the fortnight, the answer is the 18 weeks left.
  V.InterdirePlace(Semaines({4, 10}), 6, D::DiagOccupe, GD::DiagnoPourCours, false);
  const TypeDomaine d = W(1, 20);
  EXPECT_EQ(V.DomainePourEvaluation(*B, 6, d, true, 0, false), d * Qz(1));
  EXPECT_EQ(V.DomainePourEvaluation(*B, 6, d, false, 0, false), d - Semaines({4, 10}));
  EXPECT_EQ(V.DomainePourEvaluation(*B, 5, d, true, 0, false), d) << "nothing in the way";
  // Week 3 belongs to the first half. Neither half is free any longer, so the answer falls back to
  // the weeks that are not blocked, 17 out of 20.
  V.InterdirePlace(S(3), 6, D::DiagOccupe, GD::DiagnoPourCours, false);
  EXPECT_EQ(V.DomainePourEvaluation(*B, 6, d, true, 0, false), d - Semaines({3, 4, 10}))
      << "conflicts in both halves: the weeks left";

  // Over the grid: a place free of conflicts gives the whole domain at once.
  EXPECT_EQ(V.DomainePourEvaluation(*B, d, true, 0, false), d);
}

TEST_F(ValeursPlacesQuinzaine, ASplittableCourseLosesTheCalendarPeriodsItCannotFill) {
  const uint32_t calendrier = B.Calendrier(1);
  const uint32_t alternance = B.Alternance("T");
  // Two periods cut weeks 1 to 20 into 1 to 10 and 11 to 20. The requested weeks 1 to 15 hold the
  // first one whole and only half of the second.
  B.Lien(alternance, calendrier, B.Periode("T1", W(1, 10)));
  B.Lien(alternance, calendrier, B.Periode("T2", W(11, 20)));
  V.Initialiser(nullptr, nullptr, Tout, false);
  // Week 3 lies inside the first period, yet a splittable course still gets weeks 1 to 10: the
  // period counts as held because the requested weeks contain it, not because it is free of
  // conflicts.
  V.InterdirePlace(S(3), 6, D::DiagOccupe, GD::DiagnoPourCours, false);
  // Splittable: the evaluated weeks keep the periods they hold whole (the second one reaches week 20).
  EXPECT_EQ(V.DomainePourEvaluation(*B, 6, W(1, 15), false, calendrier, true), W(1, 10));
  EXPECT_EQ(V.DomainePourEvaluation(*B, 6, W(1, 15), false, calendrier, false), W(1, 15) - S(3));
  // A fortnight course blocked in both halves: neither half fills more than the whole periods.
  V.InterdirePlace(S(14), 6, D::DiagOccupe, GD::DiagnoPourCours, false);
  EXPECT_EQ(V.DomainePourEvaluation(*B, 6, W(1, 15), true, calendrier, true), W(1, 10));
  EXPECT_EQ(V.DomainePourEvaluation(*B, 6, W(1, 15), true, calendrier, false), W(1, 15) - S(3) - S(14));

  // Over the grid with no place free: the largest splittable answer.
  for (uint32_t p = 0; p < V.NombrePlaces(); ++p)
    if (p != 6) V.InterdirePlace(S(1), p, D::DiagOccupe, GD::DiagnoPourCours, false);
  // Every place now has a conflict: weeks 3 and 14 at place 6, week 1 elsewhere. The search over
  // the grid therefore has to keep the best partial answer, which exists here because the course
  // can be split.
  EXPECT_EQ(V.DomainePourEvaluation(*B, W(1, 15), false, calendrier, true), W(1, 10));
  EXPECT_EQ(V.DomainePourEvaluation(*B, W(1, 15), false, calendrier, false), TypeDomaine())
      << "neither splittable nor a fortnight: no partial answer is kept";
}

// Forbids through a primitive that fails at place 10.
class ValeursQuiEchouent : public TValeursPlaces {
 public:
  using TValeursPlaces::TValeursPlaces;
  // The walk over a range reaches each start through this virtual call, so overriding it is enough
  // to interrupt the walk partway.
  TypeDomaine InterdireDomainePlace(const TypeDomaine& ADomaine, uint32_t APlace, TypeDiagnostic ACauseDiagno,
                                    TypeGenreDiagnostic AGenreDiagno, const TypeArgsEtendus* AArgs) override {
    // Thrown before the base class is called, so place 10 itself receives nothing.
    if (APlace == 10) throw std::runtime_error("failed");
    return TValeursPlaces::InterdireDomainePlace(ADomaine, APlace, ACauseDiagno, AGenreDiagno, AArgs);
  }
};

TEST_F(ValeursPlacesMasque, APrimitiveThatThrowsLeavesTheValuesUsable) {
  ValeursQuiEchouent v(Grille(), Reserves);
  v.Initialiser(nullptr, nullptr, Tout, false);
  // The starts are taken in ascending order: 9 is forbidden, 10 throws and 11 is not reached.
  EXPECT_THROW(v.Interdire(Tout, 10, 11, 2, Masque.get(), nullptr, D::DiagOccupe, GD::DiagnoPourCours, true),
               std::runtime_error);
  EXPECT_EQ(v.DomaineImpossible(9), S(3)) << "the starts before the failure were forbidden";
  // This range meets starts 11, 12 and 13 and so avoids place 10. Its complete result shows that
  // the interrupted walk left no state that disturbs the next one.
  EXPECT_EQ(v.Interdire(Tout, 12, 13, 2, Masque.get(), nullptr, D::DiagOccupe, GD::DiagnoPourCours, true), W(1, 3));
  EXPECT_EQ(v.DomaineImpossible(11), S(3));
  EXPECT_EQ(v.DomaineImpossible(12), W(1, 2));
  EXPECT_EQ(v.PlacesJusteImpossibles().GetDomaine(9), TypeDomaine()) << "the next blue range emptied the last";
}

// Forbids through a primitive that records each call (a kind of its own, as the relaxed values are).
class ValeursQuiNotent : public TValeursPlaces {
  NV_CLASSE(ValeursQuiNotent, TValeursPlaces)
 public:
  using TValeursPlaces::TValeursPlaces;
  TypeDomaine InterdireDomainePlace(const TypeDomaine& ADomaine, uint32_t APlace, TypeDiagnostic ACauseDiagno,
                                    TypeGenreDiagnostic AGenreDiagno, const TypeArgsEtendus* AArgs) override {
    // Recorded before the base class runs, so the list holds the calls in the order made, with the
    // weeks asked for and not those finally forbidden.
    Appels.emplace_back(APlace, ADomaine);
    return TValeursPlaces::InterdireDomainePlace(ADomaine, APlace, ACauseDiagno, AGenreDiagno, AArgs);
  }
  std::vector<std::pair<uint32_t, TypeDomaine>> Appels;
};

TEST_F(ValeursPlaces, ADerivedKindGetsTheForbidsOfEachPlaceInTurnOnSeveralPlaces) {
  // Applied from place 4, so the third, empty domain falls on place 6 and the last one on place 7,
  // which closes the day.
  const std::vector<TypeDomaine> domaines = {W(1, 4), S(7), TypeDomaine(), W(2, 9)};
  ValeursQuiNotent v(Grille(), Reserves), attendu(Grille(), Reserves);
  v.Initialiser(nullptr, nullptr, Tout, false);
  attendu.Initialiser(nullptr, nullptr, Tout, false);
  v.InterdireSurPlaces(domaines, 4, 2, nullptr, D::DiagOccupe, GD::DiagnoPourCours);
  for (size_t i = 0; i < domaines.size(); ++i)
    if (!domaines[i].EstVide())
      attendu.InterdireSurPlace(domaines[i], 4 + static_cast<uint32_t>(i), 2, nullptr, D::DiagOccupe,
                                GD::DiagnoPourCours);
  // Compares place, weeks and order of the calls. A grouped call that merged the weeks of a shared
  // start would fail here even if the final sets were equal.
  EXPECT_EQ(v.Appels, attendu.Appels);
  // For a course of two, place 4 is reached by starts 3 and 4, place 5 by 4 and 5, and place 7 by
  // 6 alone because start 7 would leave the day. Start 4 is therefore called twice.
  EXPECT_EQ(v.Appels.size(), 5u) << "two starts for places 4 and 5, one for the day's last place";
}

}  // namespace NV_FICHIER
}  // namespace nv::test
