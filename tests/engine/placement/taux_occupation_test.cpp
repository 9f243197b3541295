// The occupation rate on the test base's grid (Monday to Friday, 10 places a day, 50 a week): the exact
// fractions; a resource without available time (none, or less than none) at the largest Integer; a
// fortnightly course at half a weekly one and a course of a single week counted like a weekly one;
// fathers, substitutes and, on demand, unplaced courses left out; a class's parts divided by how many of
// them can be taught together; wholly holiday weeks on neither side; the capacity less unavailable
// places once each, free half-days and the shortest meal service; the places of courses on unavailable
// places given back; a room's occurrences and its room-group tree; the current article over the current
// working weeks.
#include "engine/placement/taux_occupation.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <ostream>
#include <vector>

#include "core/duree.h"
#include "engine/domain/domaines_evaluation.h"
#include "engine/domain/jours_feries.h"
#include "model/params/support/base_zyv_essai.h"
#include "model/shared/genres_semaines.h"
#include "model/shared/table_drv_professeur.h"
#include "model/timetable/table_zyv_classe.h"
#include "model/timetable/table_zyv_cours.h"
#include "model/timetable/table_zyv_disponibilite.h"
#include "model/timetable/table_zyv_partie_de_classe.h"
#include "model/timetable/types_cours.h"

namespace nv {

// Found by the test framework beside the type; internal to this test.
static void PrintTo(const Fraction& AFraction, std::ostream* AFlux) {
  *AFlux << AFraction.Numerateur << "/" << AFraction.Denominateur;
}

namespace NV_FICHIER {

using test::JourEssai;
using test::SemainesEssai;
using test::TBaseZyvEssai;
using G = TypeGenreRessource;
using GA = TypeGenreArticleDispo;
using GD = TypeGenreDisponibilite;
using S = TypeStatutCours;
using E = TypeEtatCours;
using P = TypeGenrePeriode;

// Numerator first and nothing reduced: an expected value has to be written in its reduced form.
// CreerFraction takes its arguments the other way round, the denominator first.
Fraction F(int64_t ANumerateur, int64_t ADenominateur) { return {ANumerateur, ADenominateur}; }

TEST(TauxOccupationFractions, KeptReducedWithTheSignOnTheNumerator) {
  struct Cas {
    // In the argument order of CreerFraction: Cas{4, 6, ...} reads 6/4, expected as 3/2.
    int64_t denominateur, numerateur;
    Fraction attendue;
  };
  // The zeros have their own reduced forms: 0 over 5 or over -6 gives 0/1, the sign of the
  // denominator lost; 6 over 0 gives 1/0; 0 over 0 stays 0/0. A zero denominator is thus kept as a
  // value that callers can test, not raised as an error.
  for (const Cas& c : {Cas{4, 6, F(3, 2)}, Cas{-4, 6, F(-3, 2)}, Cas{-3, -6, F(2, 1)}, Cas{7, 5, F(5, 7)},
                       Cas{5, 0, F(0, 1)}, Cas{0, 6, F(1, 0)}, Cas{0, 0, F(0, 0)}, Cas{-6, 0, F(0, 1)}}) {
    SCOPED_TRACE(testing::Message() << c.numerateur << "/" << c.denominateur);
    EXPECT_EQ(CreerFraction(c.denominateur, c.numerateur), c.attendue);
  }
  EXPECT_EQ(AjouterFractions(F(1, 2), F(1, 3)), F(5, 6));
  // 1/6 + 1/3 is 3/6 over the common denominator, so the sum has to be reduced again to equal 1/2.
  EXPECT_EQ(AjouterFractions(F(1, 6), F(1, 3)), F(1, 2));
  EXPECT_EQ(AjouterFractions(F(1, 2), F(-1, 2)), F(0, 1));
  EXPECT_EQ(DiviserFractions(F(1, 2), F(3, 4)), F(2, 3));
  // 3/4 divided by -3/2 multiplies by a negative denominator; the sign must come back to the
  // numerator, -1/2.
  EXPECT_EQ(DiviserFractions(F(3, 4), F(-3, 2)), F(-1, 2));
  // Only the denominator is checked: the numerator of a division by zero is left open.
  EXPECT_EQ(DiviserFractions(F(3, 4), F(0, 1)).Denominateur, 0) << "divided by zero: no value";
}

// The window cuts the day in two: the morning runs up to its start, the afternoon begins at its
// end. With 4 and 6, an afternoon is places 6 to 9, so 4 places; with 5 and 5 the window is empty
// and a morning is 5 places.
TEST(TauxOccupationFractions, FreeHalfDaysOfTheGrid) {
  struct Cas {
    const char* nom;
    uint32_t debut, fin;  // the half-board window
    std::vector<std::pair<TypeDemiJournee, uint32_t>> libres;
    int32_t attendu;
  };
  using D = TypeDemiJournee;
  // In the whole-day case the halves make 4 + 4 places, and the 2 places of the window between
  // them belong to neither; they are added only because both halves are free, hence 10. Day 6 is
  // outside the five worked days and adds nothing.
  for (const Cas& c : {Cas{"none", 5, 5, {}, 0}, Cas{"a morning", 5, 5, {{D::Matin, 0}}, 5},
                       Cas{"an afternoon", 4, 6, {{D::ApresMidi, 1}}, 4},
                       Cas{"a whole day takes the window too", 4, 6, {{D::Matin, 2}, {D::ApresMidi, 2}}, 10},
                       Cas{"a day not worked is no day of the week", 4, 6, {{D::Matin, 6}}, 0}}) {
    SCOPED_TRACE(c.nom);
    // A base for each case, so that neither the window nor the free half-days of one case reach
    // the next.
    TBaseZyvEssai b;
    TypeDemiPension dp = b.Grille->DemiPension();
    dp.FDebutDemiPension = c.debut;
    dp.FFinDemiPension = c.fin;
    b.Grille->InitialiserDemiPension(dp);
    TypeDemiJoursLibres libres{};
    for (const auto& [demi, jour] : c.libres) libres[static_cast<size_t>(demi)][jour] = true;
    b.Grille->InitialiserJoursLibres(libres);
    EXPECT_EQ(PlacesDemiJourneesLibres(*b), c.attendu);
  }
  EXPECT_EQ(PlacesDemiJourneesLibres(uint32_t{250}), 0) << "a rank without a base";
}

class TauxOccupation : public ::testing::Test {
 protected:
  // The defaults make a simple weekly course of normal teaching. Places count from 0 through the
  // week, ten a day, so 20 is the first place of the third day. The course is tied to no resource:
  // the caller adds the relation, and without it the course weighs on nobody.
  uint32_t Cours(E AEtat, uint32_t APlace, uint32_t ADuree, const TypeDomaine& ASemaines, P APeriode = P::SemaineAB,
                 S AStatut = S::EnseignementNormal, TypeParenteCours AParente = TypeParenteCours::CoursSimple,
                 uint32_t APere = 0) {
    TypeCours c = B.NouveauCours();
    c.StatutCours = AStatut;
    c.Etat = AEtat;
    c.Place = APlace;
    c.Duree = ADuree;
    c.DomaineCours = ASemaines;
    // Both week sets get the same value, so a test's weeks hold whichever of the two is read.
    c.DomainePotentiel = ASemaines;
    c.Periode = APeriode;
    c.Parente = AParente;
    c.NumeroCoursPere = APere;
    c.DansDomaine = true;
    return B.CreerCours(c);
  }
  // A course placed every week of the year, at a place, for the resource.
  uint32_t CoursDe(G AGenre, uint32_t ARessource, uint32_t APlace, uint32_t ADuree) {
    // Placed over the whole year, the course covers whatever weeks are evaluated, and its places a
    // week are simply its duration.
    const uint32_t c = Cours(E::Pose, APlace, ADuree, SemainesEssai(1, 52));
    B.Relation(c, AGenre, ARessource, SemainesEssai(1, 52));
    return c;
  }
  // Both ends of the range are included: 0 to 9 is ten places, 0 to 49 the whole week. Unless told
  // otherwise it holds every week of the year.
  uint32_t Dispo(GA AGenre, uint32_t AArticle, GD AGenreDispo, uint32_t ADebut, uint32_t AFin,
                 const TypeDomaine& ASemaines = SemainesEssai(1, 52)) {
    return B.Article(B->FDisponibilite, [&](TypeDisponibilite& d) {
      d.GenreArticle = AGenre;
      d.NumeroArticle = AArticle;
      d.GenreDisponibilite = AGenreDispo;
      d.PlaceDebut = ADebut;
      d.PlaceFin = AFin;
      d.DomaineDisponibilite = ASemaines;
    });
  }
  // The end of a service is excluded: {5, 6} lasts one place. Services fill the slots from the
  // first one, and slots past those given keep what they held; the table of days is replaced
  // whole, so a day not listed is not concerned.
  void DemiPension(uint32_t ADebut, uint32_t AFin, std::initializer_list<std::pair<uint32_t, uint32_t>> AServices,
                   std::initializer_list<uint32_t> AJours) {
    TypeDemiPension dp = B.Grille->DemiPension();
    dp.FActivation = true;
    dp.FDebutDemiPension = ADebut;
    dp.FFinDemiPension = AFin;
    size_t i = 0;
    for (const auto& [debut, fin] : AServices) {
      dp.FServices[i].FDebutService = debut;
      dp.FServices[i].FFinService = fin;
      dp.FServices[i++].FServiceActif = true;
    }
    B.Grille->InitialiserDemiPension(dp);
    TypeTableauJours jours{};
    for (uint32_t j : AJours) jours[j] = true;
    B.Grille->InitialiserJoursConcernesDemiPension(jours);
  }

  TBaseZyvEssai B;
  // The weeks evaluated in most tests. Ten weeks keep the averages easy to follow: a course of 2
  // places on one week of them is 2/10 of a place a week.
  const TypeDomaine Dix = SemainesEssai(1, 10);
};

TEST_F(TauxOccupation, ACapacityOfZeroOrBelowGivesTheLargestInteger) {
  const uint32_t p = B.Professeur();
  CoursDe(G::Professeur, p, 0, 2);
  // The rate is a whole percentage: 2 / 50 gives 4.
  EXPECT_EQ(TauxOccupationRessource(*B, G::Professeur, p, 0, Dix), 4) << "2 places of 50";
  EXPECT_EQ(TauxOccupationRessource(*B, G::Professeur, p, 0, TypeDomaine()), 2147483647) << "no week";

  const uint32_t libre = B.Professeur();
  // Places 0 to 49 are the whole week, so the capacity is exactly 0. The largest Integer is
  // expected both before and after the course is added: an empty capacity decides the answer
  // whatever the occupation.
  Dispo(GA::GA_Professeur, libre, GD::GD_IndisponibiliteDure, 0, 49);
  EXPECT_EQ(TauxOccupationRessource(*B, G::Professeur, libre, 0, Dix), 2147483647) << "without a course";
  CoursDe(G::Professeur, libre, 0, 2);
  EXPECT_EQ(TauxOccupationRessource(*B, G::Professeur, libre, 0, Dix), EntierPlusInfini);

  // Every half-day free (50 places a week) and a meal service kept on each day: 5 places below nothing.
  B.Grille->InitialiserJoursLibres(
      {{{true, true, true, true, true, false, false}, {true, true, true, true, true, false, false}}});
  // The window from 5 to 5 is empty, so the free half-days already take 10 places a day, 50 in
  // all. The one-place service then takes 1 more on each of five days: 50 - 50 - 5 = -5. The
  // capacity is not brought back to 0.
  DemiPension(5, 5, {{5, 6}}, {0, 1, 2, 3, 4});
  EXPECT_EQ(CapaciteRessource(*B, Dix, G::Professeur, p, 0), F(-5, 1));
  // The teacher still has 2 places of courses, and a plain division would give 2 / -5, that is
  // -40.
  EXPECT_EQ(TauxOccupationRessource(*B, G::Professeur, p, 0, Dix), EntierPlusInfini) << "not a negative rate";
}

// Weeks are weighed in halves: a weekly course counts 2 for each week it shares with those
// evaluated, a fortnightly one 1, and the total is divided by twice the number of weeks. On five
// odd weeks a fortnightly course of 2 places gives 2 x 5 / 20 = 1/2.
TEST_F(TauxOccupation, AFortnightHalvesAndASingleWeekCountsLikeAWeeklyCourse) {
  TypeDomaine impaires;
  for (int s = 1; s <= 10; s += 2) impaires.Inclure(s);
  struct Cas {
    const char* nom;
    P periode;
    TypeDomaine semaines;
    Fraction attendue;  // places a week over weeks 1 to 10, for a course of 2 places
    int32_t taux;
  };
  // A fortnightly course of a single week counts 2 for that week, not 1: 2 x 2 / 20 = 1/5, the
  // same as the weekly one. Its rate, 0.4 percent, comes back as 0. Of a course on weeks 1 to 30,
  // only the ten weeks in common count.
  for (const Cas& c : {Cas{"weekly", P::SemaineAB, Dix, F(2, 1), 4},
                       Cas{"fortnightly over the same weeks", P::SemaineA, Dix, F(1, 1), 2},
                       Cas{"fortnightly on its weeks", P::SemaineA, impaires, F(1, 2), 1},
                       Cas{"weekly beyond the weeks evaluated", P::SemaineAB, SemainesEssai(1, 30), F(2, 1), 4},
                       Cas{"a single week of a fortnight", P::SemaineA, SemainesEssai(3, 3), F(1, 5), 0},
                       Cas{"a single week, weekly", P::SemaineAB, SemainesEssai(3, 3), F(1, 5), 0},
                       Cas{"outside the weeks", P::SemaineAB, SemainesEssai(20, 30), F(0, 1), 0}}) {
    SCOPED_TRACE(c.nom);
    // A new teacher for each case, since the courses of earlier cases stay in the base.
    const uint32_t p = B.Professeur();
    // The relation covers the year, so the course's own weeks alone limit what counts.
    B.Relation(Cours(E::Pose, 0, 2, c.semaines, c.periode), G::Professeur, p, SemainesEssai(1, 52));
    EXPECT_EQ(OccupationCoursRessource(*B, Dix, G::Professeur, p, 0), c.attendue);
    EXPECT_EQ(TauxOccupationRessource(*B, G::Professeur, p, 0, Dix), c.taux);
  }
}

// The lengths tell the courses apart: the counted ones add up to 10, and the substitute would add
// 8 and the father 16, so either one let in by mistake shows in the total.
TEST_F(TauxOccupation, FathersSubstitutesAndOnDemandUnplacedCoursesDoNotCount) {
  const uint32_t p = B.Professeur();
  B.Relation(Cours(E::Pose, 0, 1, Dix), G::Professeur, p, Dix);
  // It has a place, but its state says it is not placed: the state decides, which is why its 2
  // places go with the flag below.
  B.Relation(Cours(E::APoser, 2, 2, Dix), G::Professeur, p, Dix);
  B.Relation(Cours(E::Impose, 5, 4, Dix), G::Professeur, p, Dix);
  B.Relation(Cours(E::Pose, 10, 8, Dix, P::SemaineAB, S::EnseignementRemplacement), G::Professeur, p, Dix);
  const uint32_t pere = Cours(E::Pose, 20, 16, Dix, P::SemaineAB, S::EnseignementNormal, TypeParenteCours::CoursPere);
  B.Relation(pere, G::Professeur, p, Dix);
  // The child counts for itself, its 3 places, while the father it hangs from does not.
  B.Relation(Cours(E::Pose, 0, 3, Dix, P::SemaineAB, S::EnseignementNormal, TypeParenteCours::CoursFils, pere),
             G::Professeur, p, Dix);
  EXPECT_EQ(OccupationCoursRessource(*B, Dix, G::Professeur, p, 0), F(1 + 2 + 4 + 3, 1));
  // The flag takes off the 2 unplaced places only; an imposed course counts as placed. 8 places
  // over 50 make the 16 below.
  EXPECT_EQ(OccupationCoursRessource(*B, Dix, G::Professeur, p, TauxSeulementCoursPlaces), F(1 + 4 + 3, 1));
  EXPECT_EQ(TauxOccupationRessource(*B, G::Professeur, p, TauxSeulementCoursPlaces, Dix), 16);
}

// For each part, the number of parts that can have courses at the same time, itself included. A
// link means that two parts cannot. Three parts without links give 3 each; all linked together, 1
// each, as every part has to be taught alone.
TEST_F(TauxOccupation, TheParallelismOfAClasssParts) {
  struct Cas {
    const char* nom;
    uint32_t parties;
    std::vector<std::pair<uint32_t, uint32_t>> liens;  // ranks from 0, as first and second part
    std::vector<uint32_t> attendus;
  };
  // In the four-part case rank 2 is linked to 1 and 3 and can go only with 0, hence 2; ranks 0, 1
  // and 3 have no link among them, hence 3 each. The case before it writes each link in one
  // direction only, from rank 0, and expects the same counts as with both directions.
  for (const Cas& c : {Cas{"no link", 3, {}, {3, 3, 3}},
                       Cas{"all linked", 3, {{0, 1}, {1, 0}, {0, 2}, {2, 0}, {1, 2}, {2, 1}}, {1, 1, 1}},
                       Cas{"one linked to the others", 3, {{0, 1}, {1, 0}, {0, 2}, {2, 0}}, {1, 2, 2}},
                       Cas{"first part of a link with every other", 3, {{0, 1}, {0, 2}}, {1, 2, 2}},
                       Cas{"the most linked goes first", 4, {{1, 2}, {2, 1}, {2, 3}, {3, 2}}, {3, 3, 2, 3}},
                       Cas{"no part", 0, {}, {}}}) {
    SCOPED_TRACE(c.nom);
    const uint32_t classe = B.Classe();
    std::vector<uint32_t> parties;
    for (uint32_t i = 0; i < c.parties; ++i) parties.push_back(B.Partie(classe));
    for (const auto& [a, b] : c.liens) B.LienParties(parties[a], parties[b]);
    // The function works on the current article of the class table, so the class must be made
    // current first.
    B->FClasse->AccederParNumero(classe);
    TCardinalDynArray obtenues, nombres;
    ParallelismePartiesDeClasseCourante(*B, obtenues, nombres);
    // The two arrays go together by index: the parts in their order of creation, then the count of
    // each. A class without parts leaves both empty.
    EXPECT_EQ(obtenues, parties);
    EXPECT_EQ(nombres, c.attendus);
  }
}

TEST_F(TauxOccupation, AClassAddsItsPartsDividedByTheirParallelism) {
  const uint32_t classe = B.Classe();
  const uint32_t a = B.Partie(classe), b = B.Partie(classe), c = B.Partie(classe);
  CoursDe(G::Classe, classe, 0, 2);
  // The three parts have their courses at the same places; with no link yet each counts for a
  // third, 3 x 3/3 = 3 places on top of the class's own 2.
  for (uint32_t partie : {a, b, c}) CoursDe(G::PartieDivision, partie, 10, 3);
  EXPECT_EQ(OccupationCoursRessource(*B, Dix, G::PartieDivision, b, 0), F(3, 1)) << "a part's own courses";
  // The class takes its parts in, but the line above shows that a part does not take in the
  // courses of its class: 3, not 5.
  EXPECT_EQ(OccupationCoursRessource(*B, Dix, G::Classe, classe, 0), F(2 + 3, 1)) << "three parts side by side";
  EXPECT_EQ(TauxOccupationRessource(*B, G::Classe, classe, 0, Dix), 10);

  // Links go both ways, as between two parts that exclude each other. The counts become 1 for a
  // and 2 for b and c, so the parts weigh 3/1 + 3/2 + 3/2 = 6.
  for (uint32_t autre : {b, c}) {
    B.LienParties(a, autre);
    B.LienParties(autre, a);
  }
  // Positions set before the calculation, which goes through classes and parts: the checks after
  // it fail if it leaves either table on another article.
  B->FClasse->AccederParNumero(classe);
  B->FPartieDeClasse->AccederParNumero(c);
  // a alone in full, b and c together.
  EXPECT_EQ(OccupationCoursRessource(*B, Dix, G::Classe, classe, 0), F(2 + 3 + 3, 1));
  EXPECT_EQ(B->FClasse->NumArticleCourant(), classe) << "positions kept";
  EXPECT_EQ(B->FPartieDeClasse->NumArticleCourant(), c);

  // Parts of uneven courses: a fraction is kept exact.
  CoursDe(G::PartieDivision, b, 20, 1);
  // b now has 4 places: 2 + 3/1 + 4/2 + 3/2 = 17/2. Rounding each part's share to a whole number
  // would lose the half.
  EXPECT_EQ(OccupationCoursRessource(*B, Dix, G::Classe, classe, 0), F(17, 2));
}

TEST_F(TauxOccupation, HolidayWeeksNeverCount) {
  const uint32_t p = B.Professeur();
  const TypeDomaine quatre = SemainesEssai(1, 4);
  // In half-weeks, the first course weighs 8 over the four weeks and the second, on week 2 alone,
  // weighs 2. That makes 46 / 8 = 5.75 places a week over 47.5, about 12.1 percent.
  B.Relation(Cours(E::Pose, 0, 5, quatre), G::Professeur, p, quatre);
  B.Relation(Cours(E::Pose, 20, 3, SemainesEssai(2, 2)), G::Professeur, p, quatre);
  Dispo(GA::GA_Professeur, p, GD::GD_IndisponibiliteDure, 30, 39, SemainesEssai(2, 2));
  // (5 x 8 + 3 x 2) / 8 places a week over (200 - 10) / 4.
  EXPECT_EQ(TauxOccupationRessource(*B, G::Professeur, p, 0, quatre), 12);

  // From a Saturday to the Sunday of the week after: the five worked days of week 2 are all
  // covered, and weeks 1 and 3 lose no worked day.
  B.Ferie(JourEssai(2024, 9, 7), JourEssai(2024, 9, 15));
  // To be called once the holiday exists, as the full holiday weeks are worked out from it. The
  // assertions stop the test here if week 2 is not the one marked, since the rates below would
  // then prove nothing.
  MettreAJourSemainesCompletesFeriees(*B);
  ASSERT_TRUE(B.Annee->SemainesCompletesFeriees().Contient(2));
  ASSERT_FALSE(B.Annee->SemainesCompletesFeriees().Rencontre(SemainesEssai(1, 1) + SemainesEssai(3, 4)));
  // 5 places a week over 50: neither week 2's course nor its unavailability.
  EXPECT_EQ(TauxOccupationRessource(*B, G::Professeur, p, 0, quatre), 10);
  // With its only week taken out, the evaluation has no weeks left and answers as for an empty set
  // of weeks.
  EXPECT_EQ(TauxOccupationRessource(*B, G::Professeur, p, 0, SemainesEssai(2, 2)), EntierPlusInfini)
      << "a holiday week alone leaves no time";
}

// Capacity is an average over the weeks evaluated: ten hard places on week 1 only leave (100 - 10)
// / 2 = 45 places a week.
TEST_F(TauxOccupation, TheCapacityLessEachUnavailablePlaceOnce) {
  const TypeDomaine deux = SemainesEssai(1, 2);
  struct Dispos {
    GD genre;
    uint32_t debut, fin;
    TypeDomaine semaines;
  };
  struct Cas {
    const char* nom;
    std::vector<Dispos> dispos;
    uint32_t flags;
    Fraction attendue;
  };
  // Each place is taken once per week, whatever covers it. Ranges 0 to 4 and 3 to 9 share places 3
  // and 4 and take 10 places, not 5 + 7 = 12. Ten places hard on week 1 and soft on week 2 are
  // gone on both weeks, so 40. A range from 45 to a huge end stops at place 49 and takes 5.
  for (const Cas& c :
       {Cas{"none", {}, 0, F(50, 1)},
        Cas{"hard on one week", {{GD::GD_IndisponibiliteDure, 0, 9, SemainesEssai(1, 1)}}, 0, F(45, 1)},
        Cas{"soft", {{GD::GD_IndisponibiliteSouple, 0, 9, deux}}, 0, F(40, 1)},
        Cas{"soft left out", {{GD::GD_IndisponibiliteSouple, 0, 9, deux}}, TauxSansIndisponibilitesSouples, F(50, 1)},
        Cas{"hard and soft over each other",
            {{GD::GD_IndisponibiliteDure, 0, 4, deux}, {GD::GD_IndisponibiliteSouple, 3, 9, deux}},
            0,
            F(40, 1)},
        Cas{"one place's weeks from two",
            {{GD::GD_IndisponibiliteDure, 0, 9, SemainesEssai(1, 1)},
             {GD::GD_IndisponibiliteSouple, 0, 9, SemainesEssai(2, 2)}},
            0,
            F(40, 1)},
        Cas{"wishes and priorities take nothing",
            {{GD::GD_Voeu, 0, 9, deux}, {GD::GD_Priorite1, 10, 19, deux}},
            0,
            F(50, 1)},
        Cas{"a range past the week", {{GD::GD_IndisponibiliteDure, 45, 4000000000u, deux}}, 0, F(45, 1)},
        Cas{"other weeks", {{GD::GD_IndisponibiliteDure, 0, 49, SemainesEssai(3, 52)}}, 0, F(50, 1)}}) {
    SCOPED_TRACE(c.nom);
    const uint32_t p = B.Professeur();
    for (const Dispos& d : c.dispos) Dispo(GA::GA_Professeur, p, d.genre, d.debut, d.fin, d.semaines);
    EXPECT_EQ(CapaciteRessource(*B, deux, G::Professeur, p, c.flags), c.attendue);
  }

  const uint32_t classe = B.Classe(), partie = B.Partie(classe);
  // Recorded on the class alone, then read through the part, which has no unavailability of its
  // own.
  Dispo(GA::GA_Classe, classe, GD::GD_IndisponibiliteDure, 0, 4, deux);
  EXPECT_EQ(CapaciteRessource(*B, deux, G::PartieDivision, partie, 0), F(45, 1)) << "a part takes its class's";
}

TEST_F(TauxOccupation, FreeHalfDaysAndTheShortestMealServiceComeOffTheCapacity) {
  const uint32_t p = B.Professeur();
  const TypeDomaine un = SemainesEssai(1, 1);
  TypeDemiJoursLibres libres{};
  libres[static_cast<size_t>(TypeDemiJournee::Matin)][0] = true;
  B.Grille->InitialiserJoursLibres(libres);
  Dispo(GA::GA_Professeur, p, GD::GD_IndisponibiliteDure, 0, 0);
  Dispo(GA::GA_Professeur, p, GD::GD_IndisponibiliteDure, 20, 20);
  // Places 0 and 20 come off as unavailable, then the free morning takes only its 4 other places:
  // 50 - 2 - 4 = 44.
  EXPECT_EQ(CapaciteRessource(*B, un, G::Professeur, p, 0), F(50 - 2 - (5 - 1), 1))
      << "an unavailable place of a free morning comes off once";
  B.Grille->InitialiserJoursLibres({});

  // Half-board window at places 4 to 6 of day 0, the shortest active service 1 place long.
  struct Cas {
    const char* nom;
    std::vector<uint32_t> indisponibles;
    std::vector<std::pair<uint32_t, uint32_t>> services;
    Fraction attendue;
  };
  // Unavailable places inside the window count towards the meal, and only what the shortest
  // service still lacks comes off. With a one-place service, place 4 unavailable gives 50 - 1 - 0
  // = 49; with a two-place one, 50 - 1 - 1 = 48. Place 7 is outside the window and helps nothing:
  // 50 - 1 - 1 = 48. The window includes place 6, its end.
  for (const Cas& c :
       {Cas{"nothing unavailable", {}, {{4, 5}, {4, 6}}, F(49, 1)},
        Cas{"the window's first place", {4}, {{4, 5}, {4, 6}}, F(49, 1)},
        Cas{"the window's last place", {6}, {{4, 5}, {4, 6}}, F(49, 1)},
        Cas{"outside the window", {7}, {{4, 5}, {4, 6}}, F(48, 1)}, Cas{"a two-place service", {4}, {{4, 6}}, F(48, 1)},
        Cas{"another day's window", {14}, {{4, 5}}, F(48, 1)}, Cas{"no active service", {}, {}, F(50, 1)}}) {
    SCOPED_TRACE(c.nom);
    TBaseZyvEssai b;
    TypeDemiPension dp = b.Grille->DemiPension();
    dp.FActivation = true;
    dp.FDebutDemiPension = 4;
    dp.FFinDemiPension = 6;
    for (size_t i = 0; i < c.services.size(); ++i) {
      dp.FServices[i].FDebutService = c.services[i].first;
      dp.FServices[i].FFinService = c.services[i].second;
      dp.FServices[i].FServiceActif = true;
    }
    b.Grille->InitialiserDemiPension(dp);
    // Only day 0 has the half-board. Place 14 is the same hour as place 4, but on day 1, so it
    // cannot stand for the meal of day 0.
    b.Grille->InitialiserJoursConcernesDemiPension({true, false, false, false, false, false, false});
    const uint32_t q = b.Professeur();
    for (uint32_t place : c.indisponibles) {
      b.Article(b->FDisponibilite, [&](TypeDisponibilite& d) {
        d.GenreArticle = GA::GA_Professeur;
        d.NumeroArticle = q;
        d.GenreDisponibilite = GD::GD_IndisponibiliteDure;
        d.PlaceDebut = d.PlaceFin = place;
        d.DomaineDisponibilite = SemainesEssai(1, 52);
      });
    }
    EXPECT_EQ(CapaciteRessource(*b, un, G::Professeur, q, 0), c.attendue);
    // The service comes off once for each week: over four weeks the total loses four times as
    // much, and the average does not move.
    EXPECT_EQ(CapaciteRessource(*b, SemainesEssai(1, 4), G::Professeur, q, 0), c.attendue) << "each week alike";
  }
}

// Which places the courses hold on unavailable ones, then what the capacity regains with the flag.
// Each resource place appears once in the list, in ascending order.
TEST_F(TauxOccupation, ThePlacesOfCoursesOnUnavailablePlacesGivenBack) {
  const uint32_t p = B.Professeur();
  Dispo(GA::GA_Professeur, p, GD::GD_IndisponibiliteDure, 3, 3);
  Dispo(GA::GA_Professeur, p, GD::GD_IndisponibiliteSouple, 4, 4);
  Dispo(GA::GA_Professeur, p, GD::GD_Priorite1, 20, 20);
  Dispo(GA::GA_Professeur, p, GD::GD_Voeu, 30, 30);
  Dispo(GA::GA_Professeur, p, GD::GD_IndisponibiliteDure, 40, 40);
  TypeDemiJoursLibres libres{};
  libres[static_cast<size_t>(TypeDemiJournee::Matin)][1] = true;
  B.Grille->InitialiserJoursLibres(libres);
  // Only place 3 is on a hard unavailability; place 2 is free and place 4 is soft, listed only
  // when the last argument is true.
  CoursDe(G::Professeur, p, 2, 3);   // places 2, 3, 4
  CoursDe(G::Professeur, p, 20, 1);  // on a priority
  CoursDe(G::Professeur, p, 30, 1);  // on a wish
  CoursDe(G::Professeur, p, 11, 1);  // in the free morning
  // This unplaced course and the father after it both sit on place 40, which is unavailable;
  // neither brings it into the lists, so that place is never given back.
  B.Relation(Cours(E::APoser, 40, 1, Dix), G::Professeur, p, Dix);
  const uint32_t pere = Cours(E::Pose, 40, 1, Dix, P::SemaineAB, S::EnseignementNormal, TypeParenteCours::CoursPere);
  B.Relation(pere, G::Professeur, p, Dix);

  EXPECT_EQ(PlacesCoursSurIndisponibilites(*B, Dix, G::Professeur, p, false), (TCardinalDynArray{3, 11, 20}));
  EXPECT_EQ(PlacesCoursSurIndisponibilites(*B, Dix, G::Professeur, p, true), (TCardinalDynArray{3, 4, 11, 20}));

  // Without the flag: 50 less places 3, 4 (soft), 40 and the free morning's 5.
  EXPECT_EQ(CapaciteRessource(*B, Dix, G::Professeur, p, 0), F(42, 1));
  EXPECT_EQ(CapaciteRessource(*B, Dix, G::Professeur, p, TauxAvecPlacesCoursSurIndisponibilites), F(42 + 4, 1));
  // Leaving soft unavailabilities out acts on both sides: place 4 is no longer taken, so 43
  // instead of 42, and no longer given back, so 3 places instead of 4. The total stays 46.
  EXPECT_EQ(CapaciteRessource(*B, Dix, G::Professeur, p,
                              TauxAvecPlacesCoursSurIndisponibilites | TauxSansIndisponibilitesSouples),
            F(43 + 3, 1));
  // 7 places of courses (the unplaced one among them) over 46.
  EXPECT_EQ(TauxOccupationRessource(*B, G::Professeur, p, TauxAvecPlacesCoursSurIndisponibilites, Dix), 15);
}

// The occurrences of a room multiply its capacity, so 10 places over 2 x 50 are 10 percent.
TEST_F(TauxOccupation, ARoomsOccurrencesAndItsRoomGroupTree) {
  const uint32_t double_ = B.Salle(2);
  CoursDe(G::Salle, double_, 0, 10);
  EXPECT_EQ(TauxOccupationRessource(*B, G::Salle, double_, 0, Dix), 10) << "10 places of twice 50";

  const uint32_t groupe = B.Salle(), r1 = B.Salle(), r2 = B.Salle();
  B.MembreDeGroupeDeSalles(groupe, r1);
  B.MembreDeGroupeDeSalles(groupe, r2);
  CoursDe(G::Salle, groupe, 0, 4);
  // r1 has no course of its own: the 10 places expected for it are the 4 of the group and the 6 of
  // its neighbour r2.
  CoursDe(G::Salle, r2, 10, 6);
  Dispo(GA::GA_Salle, groupe, GD::GD_IndisponibiliteDure, 40, 49);
  EXPECT_EQ(OccupationCoursRessource(*B, Dix, G::Salle, r1, 0), F(10, 1)) << "the whole tree's courses";
  // 50 - 10 = 40: the three rooms of the tree do not add up their capacities.
  EXPECT_EQ(CapaciteRessource(*B, Dix, G::Salle, r1, 0), F(40, 1)) << "the root group's unavailabilities";
  EXPECT_EQ(TauxOccupationRessource(*B, G::Salle, r1, 0, Dix), 25);
}

TEST_F(TauxOccupation, TheCurrentArticleOverTheCurrentWorkingWeeks) {
  const uint32_t p = B.Professeur(), autre = B.Professeur();
  B.Relation(Cours(E::APoser, 0, 5, SemainesEssai(1, 5)), G::Professeur, p, SemainesEssai(1, 52));
  Dispo(GA::GA_Professeur, p, GD::GD_IndisponibiliteSouple, 0, 9);
  // Tied to no resource, it changes no rate; it only gives the course table a position that must
  // still be there at the end.
  const uint32_t k = Cours(E::Pose, 0, 1, Dix);
  B->FCours->AccederParNumero(k);

  // The first set is the one evaluated: weeks 1 to 5 here, then 1 to 10 below with the same data.
  DefinirDomainesTravail(*B, SemainesEssai(1, 5), SemainesEssai(1, 52));
  B->FProfesseur->AccederParNumero(p);
  // 5 / 40 is 12.5 percent and comes back as 12.
  EXPECT_EQ(TauxOccupationRessourceCourante(*B, G::Professeur), 12) << "5 places over 40, unplaced and soft counted";
  EXPECT_EQ(TauxOccupationRessourceCourante(*B, G::Professeur),
            TauxOccupationRessource(*B, G::Professeur, p, 0, SemainesEssai(1, 5)));
  DefinirDomainesTravail(*B, Dix, SemainesEssai(1, 52));
  // The course fills only half of the ten weeks, so 2.5 places a week over 40: 6.25 percent, given
  // as 6.
  EXPECT_EQ(TauxOccupationRessourceCourante(*B, G::Professeur), 6);
  EXPECT_EQ(B->FProfesseur->NumArticleCourant(), p) << "positions kept";
  EXPECT_EQ(B->FCours->NumArticleCourant(), k);
  // Moving the position is enough to change the resource evaluated. This teacher has no course but
  // a full capacity, so the rate is 0 and not the largest Integer.
  B->FProfesseur->AccederParNumero(autre);
  EXPECT_EQ(TauxOccupationRessourceCourante(*B, G::Professeur), 0);
}

}  // namespace NV_FICHIER
}  // namespace nv
