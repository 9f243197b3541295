// The statistics engine on a base of five days of 10 places (2 a sequence, the meal window places 4 and
// 5), weeks 1 and 2 analysed (fortnights A and B): a table of days of a teacher (a gap at P div 2 and one
// more, P + 1 across the meal window, unavailable places no gap, the meal window taken with the gaps
// counted around it and not without), the free half-days and days (a course only in the meal window:
// one free half-day; an establishment half-day off ignored), the fortnight imbalance, the day span, the
// excess over the tolerated gaps; the scores (weights 0: score 0 for both engines; weighted: the two
// formulas); the cache (computed once, set twice counted once, a part's clearing its class's and parts'
// records, the empty article without statistics, new weeks, an emptied base and a rolled-back level
// clearing it, a teacher or class about to be deleted losing its records); the cliques and parts
// measured; the totals of every teacher, class and part; the gap count of a day's sets on its own; the
// labels of the optimisation loop's criteria.
#include "engine/placement/moteur_statistiques.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "core/textes_traduits.h"
#include "engine/placement/cliques_parties.h"
#include "kernel/base_xi.h"
#include "kernel/chemins_evenements.h"
#include "model/params/parametres_calculateur.h"
#include "model/params/parametres_configuration.h"
#include "model/params/support/base_zyv_essai.h"
#include "model/shared/table_drv_professeur.h"
#include "model/timetable/table_zyv_classe.h"
#include "model/timetable/table_zyv_disponibilite.h"
#include "model/timetable/table_zyv_preferences_placement.h"
#include "model/timetable/types_cours.h"

namespace nv {
namespace NV_FICHIER {

using test::SemainesEssai;
using test::TBaseZyvEssai;
using G = TypeGenreRessource;
// Index of each kind of resource in the engine, its cache, its weights and its totals. The
// fixture's Cours takes a TypeGenreRessource instead, so one teacher is Prof when statistics are
// asked and G::Professeur when a course is placed.
constexpr uint32_t Prof = 0, Classe = 2, Partie = 3, Clique = 1;

// GoogleTest builds a new fixture, so a new base and engine, for each test. Within one test the
// engine keeps its cache and weights between calls: place courses and set options before the first
// GetStatsRessource for a resource, or clear its record afterwards.
class MoteurStatistiquesEssai : public ::testing::Test {
 protected:
  MoteurStatistiquesEssai() {
    TypeParametresGrilleNouvelleBase valeurs;
    TParametresGrille::InitialiserParametresGrilleNouvelleBase(valeurs);
    // Places are numbered through the week, 10 a day: Monday 0 to 9, Tuesday 10 to 19, Wednesday
    // 20 to 29, and so on.
    valeurs.JoursOuvres = {true, true, true, true, true, false, false};
    valeurs.PremierJourSemaine = Lundi;
    valeurs.SequencesParJour = 5;
    valeurs.PlacesParSequence = 2;
    B.Grille->InitialiserParametresGrille(valeurs);
    TypeDemiPension dp = B.Grille->DemiPension();
    dp.FActivation = false;
    // The end is exclusive: 4 and 6 make places 4 and 5 the meal window, leaving 0 to 3 as the
    // morning and 6 to 9 as the afternoon.
    dp.FDebutDemiPension = 4;
    dp.FFinDemiPension = 6;
    B.Grille->InitialiserDemiPension(dp);
    B.Grille->InitialiserJoursLibres({});
    B.Annee->CalculerSemainesAnneeScolaire();
    TypeDomainesFrequences f{};
    // Only entries 1 and 2, one week each, make the analysed weeks. A course placed on weeks 1 to
    // 52 therefore counts twice, which is why most expected figures below are written as 2 times a
    // weekly figure.
    f[0] = SemainesEssai(1, 52);
    f[1] = SemainesEssai(1, 1);
    f[2] = SemainesEssai(2, 2);
    B.Annee->InitialiserFrequences(f, {}, true);
    AutourDP(false);
  }

  // Sets the teachers' and the classes' option together. It does not clear the engine's cache
  // itself, so it comes before the first question or is followed by ClearStats.
  void AutourDP(bool AAutour) {
    B->FParametresStatistiques->SetCompterTrousAutourDPProf(AAutour);
    B->FParametresStatistiques->SetCompterTrousAutourDPClasse(AAutour);
  }
  // APlace counts from the start of the week, so day times 10 plus the place in the day. The
  // relation covers the whole year, leaving ASemaines alone to limit the weeks taught.
  uint32_t Cours(G AGenre, uint32_t ARessource, uint32_t APlace, uint32_t ADuree,
                 const TypeDomaine& ASemaines = SemainesEssai(1, 52)) {
    const uint32_t k =
        B.CoursPlace(TypeStatutCours::EnseignementNormal, TypeEtatCours::Pose, APlace, ADuree, ASemaines);
    B.Relation(k, AGenre, ARessource, SemainesEssai(1, 52));
    return k;
  }
  // AFin is included: 1 and 2 block both places. As places run through the week, a range below 10
  // touches Monday only.
  void Indisponible(uint32_t AProf, uint32_t ADebut, uint32_t AFin) {
    B.Article(B->FDisponibilite, [&](TypeDisponibilite& d) {
      d.GenreArticle = TypeGenreArticleDispo::GA_Professeur;
      d.NumeroArticle = AProf;
      d.GenreDisponibilite = TypeGenreDisponibilite::GD_IndisponibiliteDure;
      d.DomaineDisponibilite = SemainesEssai(1, 52);
      d.PlaceDebut = ADebut;
      d.PlaceFin = AFin;
    });
  }
  // Returns the same engine at every call for this base, so what one call caches or sets is seen
  // by the next.
  TMoteurV15& Moteur() { return MoteurStatistiques(*B); }

  TBaseZyvEssai B;
};

TEST_F(MoteurStatistiquesEssai, TheGridOfTheFixture) {
  EXPECT_EQ(B.Grille->PlacesParJour(), 10u);
  EXPECT_EQ(B.Grille->PlacesParSequence(), 2u);
  // A teacher without any course still gets a record, with its number of weeks filled in.
  const uint32_t p = B.Professeur();
  EXPECT_EQ(Moteur().GetStatsRessource(Prof, p).NBSemaines, 2u) << "weeks of fortnights A and B";
}

// Each row places its courses on Monday and gives the gaps of one week. With 2 places a sequence,
// a gap of 1 place is a half-hour gap, one of 2 a one-hour gap and one of 3 a longer one.
TEST_F(MoteurStatistiquesEssai, TheGapsOfADay) {
  struct Cas {
    const char* nom;
    std::vector<std::pair<uint32_t, uint32_t>> cours;     // place, duration
    std::vector<std::pair<uint32_t, uint32_t>> indispos;  // first, last place
    bool autourDP;
    // The last two split the gaps' length into whole pairs of places and what remains: a gap of 3
    // gives 2 and 1, a gap of 1 gives 0 and 1.
    uint32_t demiHeure, uneHeure, nh, pleines, reliquats;  // per week
  };
  // Around the meal window, courses at 0 and 8 leave 1 to 3 and 6 to 7 free: a gap of 3 and one of
  // 2, so 4 places in pairs and 1 over. Without that option each half of the day stands alone, and
  // a single course in a half bounds no gap.
  for (const Cas& c : {
           Cas{"a gap of P div 2", {{0, 1}, {2, 2}}, {}, false, 1, 0, 0, 0, 1},
           Cas{"a gap of one more", {{0, 1}, {3, 1}}, {}, false, 0, 1, 0, 2, 0},
           Cas{"a course alone", {{1, 2}}, {}, true, 0, 0, 0, 0, 0},
           Cas{"one gap in each half of the day", {{0, 1}, {2, 1}, {6, 1}, {9, 1}}, {}, false, 1, 1, 0, 2, 1},
           Cas{"P + 1 and P around the meal window", {{0, 1}, {8, 1}}, {}, true, 0, 1, 1, 4, 1},
           Cas{"one course each side: no gap without the meal window", {{0, 1}, {8, 1}}, {}, false, 0, 0, 0, 0, 0},
           Cas{"the meal window taken", {{2, 1}, {7, 1}}, {}, true, 2, 0, 0, 0, 2},
           Cas{"unavailable places no gap", {{0, 1}, {3, 1}}, {{1, 2}}, false, 0, 0, 0, 0, 0},
           Cas{"an unavailable place shortens a gap", {{0, 1}, {3, 1}}, {{1, 1}}, false, 1, 0, 0, 0, 1},
           Cas{"unavailable across the meal window", {{0, 1}, {9, 1}}, {{1, 3}, {6, 8}}, true, 0, 0, 0, 0, 0},
       }) {
    SCOPED_TRACE(c.nom);
    // A new teacher for each row, as the base is shared by all rows and earlier courses stay in
    // it.
    const uint32_t p = B.Professeur();
    AutourDP(c.autourDP);
    for (const auto& [place, duree] : c.cours) Cours(G::Professeur, p, place, duree);
    for (const auto& [debut, fin] : c.indispos) Indisponible(p, debut, fin);
    Moteur().ClearStats();
    const TypeStatistique s = Moteur().GetStatsRessource(Prof, p);
    // Stops the test here if the weeks are wrong, since all the figures below are doubled on that
    // ground.
    ASSERT_EQ(s.NBSemaines, 2u);
    EXPECT_EQ(s.FTrousDemiHeure, 2 * c.demiHeure);
    EXPECT_EQ(s.FTrous1h, 2 * c.uneHeure);
    EXPECT_EQ(s.FTrousNh, 2 * c.nh);
    // The half-hour gaps are left out of this count, whereas the global count two lines down takes
    // all three kinds.
    EXPECT_EQ(s.FNbTrousAuMoins1h, 2 * (c.uneHeure + c.nh));
    EXPECT_EQ(s.FTrousGlobal, 2 * (c.demiHeure + c.uneHeure + c.nh));
    EXPECT_EQ(s.FDureeTrousHeuresPleines, 2 * c.pleines);
    EXPECT_EQ(s.FDureeTrousReliquats, 2 * c.reliquats);
  }
}

TEST_F(MoteurStatistiquesEssai, FreeHalfDaysAndDays) {
  const uint32_t p = B.Professeur();
  Cours(G::Professeur, p, 4, 1);       // Monday: only in the meal window
  Cours(G::Professeur, p, 10 + 1, 1);  // Tuesday morning
  // The first index is the half-day, 0 for morning and 1 for afternoon; the second is the day,
  // from Monday at 0.
  TypeDemiJoursLibres libres{};
  libres[1][2] = true;  // Wednesday afternoon off for the establishment
  B.Grille->InitialiserJoursLibres(libres);
  const TypeStatistique s = Moteur().GetStatsRessource(Prof, p);
  // Monday 1 (both half-days open, a course at lunch), Tuesday 1 (the afternoon), Wednesday 1 (the
  // morning), Thursday and Friday 2 each.
  EXPECT_EQ(s.DJLibres, 2u * 7);
  // A day partly closed by the establishment is not a free day even when the teacher has no
  // course, though its open morning still counts as a free half-day.
  EXPECT_EQ(s.JoursLibres, 2u * 2) << "Thursday and Friday; Wednesday is half off";
  EXPECT_EQ(s.CoursIsoles, 2u * 1) << "Tuesday's short morning course; Monday's ends at lunch";
  // On Monday place 4 is taught and 5 is left; on Tuesday the morning is 10 to 13 and 11 is
  // taught, so 10, 12 and 13 are left. Halves with no course add nothing.
  EXPECT_EQ(s.DureeInutile, 2u * (1 + 3)) << "the meal window's other place, Tuesday morning's other three";
}

TEST_F(MoteurStatistiquesEssai, FortnightImbalanceDaySpanAndExcessGaps) {
  const uint32_t p = B.Professeur();
  Cours(G::Professeur, p, 0, 1);
  Cours(G::Professeur, p, 8, 1);
  Cours(G::Professeur, p, 20, 2, SemainesEssai(1, 1));  // Wednesday 0-1 on week A only
  AutourDP(true);
  const TypeStatistique s = Moteur().GetStatsRessource(Prof, p);
  // Places taught are 1 + 1 + 2 = 4 in week A and 1 + 1 = 2 in week B.
  EXPECT_EQ(s.DesequilibreQuinzaine, 2u);
  // Monday spans 9 places both weeks, Wednesday 2 places on week A.
  EXPECT_DOUBLE_EQ(s.MoyDureeJournee, (9.0 + 9.0 + 2.0) / 3);
  // The deviation is taken over the three days that have a course, divided by 3 and not by 2: 166
  // / 3 less the square of 20 / 3, whose root is about 3.3. Empty days would pull both figures
  // down if they entered.
  EXPECT_NEAR(s.ETDureeJournee, std::sqrt((81.0 + 81.0 + 4.0) / 3 - s.MoyDureeJournee * s.MoyDureeJournee), 1e-9);
  // 5 places of gaps a week; 2 hours tolerated by default: 4 places a week.
  EXPECT_EQ(DureeTotaleTrous(s), 10u);
  // The tolerance applies to each week: 5 - 4 = 1 place over, twice.
  EXPECT_EQ(s.DureeTrousExces, 2u);
}

TEST_F(MoteurStatistiquesEssai, WeightsZeroScoreZeroThenEachFormula) {
  const uint32_t p = B.Professeur();
  Cours(G::Professeur, p, 0, 1);
  Cours(G::Professeur, p, 8, 1);
  AutourDP(true);
  // A plain TMoteurStatistiques beside the base's own TMoteurV15, so that both formulas are
  // applied to the same courses.
  UniqueObjet<TMoteurStatistiques> base(Creer<TMoteurStatistiques>());
  base->SetBase(&*B);
  ASSERT_EQ(DureeTotaleTrous(Moteur().GetStatsRessource(Prof, p)), 10u);
  EXPECT_EQ(Moteur().CalculerScoreRessource(Prof, p), 0u) << "nothing set the weights";
  EXPECT_EQ(base->CalculerScoreRessource(Prof, p), 0u);

  TypeParametresOptimisation w{};
  w[Prof].Trous = 1;
  Moteur().SetParametres(w);
  base->SetParametres(w);
  // 10 places of gaps over 2 weeks: 5 hours, none tolerated: 5 x 1.25 x 100.
  EXPECT_EQ(Moteur().CalculerScoreRessource(Prof, p), 625u);
  EXPECT_EQ(base->CalculerScoreRessource(Prof, p), 1000u) << "10 places x 1 x 100";
  // The coefficient is in hours a week. Of the 5 hours of gaps, 3 are over the tolerance at 1.25
  // and 2 within it at 0.25, giving 4.25 and a score of 425.
  Moteur().SetCoeffProf(p, 1.0);  // 2 hours tolerated over the two weeks
  EXPECT_EQ(Moteur().CalculerScoreRessource(Prof, p), static_cast<uint32_t>((3 * 1.25 + 2 * 0.25) * 100));
  // 5 hours a week tolerate 10 in all, more than the 5 there are: the whole gap is charged at 0.25
  // and the excess stays at 0 instead of going negative, for a score of 125.
  Moteur().SetCoeffProf(p, 5.0);
  EXPECT_EQ(Moteur().CalculerScoreRessource(Prof, p), static_cast<uint32_t>(5 * 0.25 * 100));
  // Brings the tolerance back to none, which the 6.25 expected below relies on.
  Moteur().ResetCoeffs();

  w[Prof].Trous = 1;
  w[Prof].Isoles = 1;
  Moteur().SetParametres(w);
  // 10.25 x 100 / 2 is 512.5, cut to 512 by the conversion. The isolated courses are Monday's
  // morning and afternoon ones, in each of the two weeks.
  EXPECT_EQ(Moteur().CalculerScoreRessource(Prof, p), static_cast<uint32_t>((6.25 + 4) * 100 / 2))
      << "four isolated courses, the sum of the weights the divisor";
  w[Classe].DJLibres = 3;
  Moteur().SetParametres(w);
  EXPECT_EQ(Moteur().Params[Partie].DJLibres, 3) << "the parts weighed as the classes";
  EXPECT_FALSE(Moteur().GetParametres()[Prof].MinimiserDJLibres);
}

// The steps build on each other: each expected count depends on what the previous step left in the
// cache.
TEST_F(MoteurStatistiquesEssai, TheCacheAndItsTotals) {
  const uint32_t p = B.Professeur();
  Cours(G::Professeur, p, 0, 1);
  Cours(G::Professeur, p, 3, 1);
  TMoteurV15& m = Moteur();
  const TypeStatistique s = m.GetStatsRessource(Prof, p);
  // This course would reduce the gap from places 1 and 2 to place 2 alone, so the one-hour gap
  // would become a half-hour one. The record kept from before must still be returned.
  Cours(G::Professeur, p, 1, 1);  // not seen until cleared
  EXPECT_EQ(m.GetStatsRessource(Prof, p), s);
  EXPECT_EQ(m.Statistiques().StatsGlobales()[Prof].NombreElementsAnalyses, 1);
  m.Statistiques().SetStats(Prof, p, s);
  EXPECT_EQ(m.Statistiques().StatsGlobales()[Prof].NombreElementsAnalyses, 1) << "set twice, counted once";
  EXPECT_EQ(m.Statistiques().StatsGlobales()[Prof].Trous1h, 2);
  m.ClearStatsRessource(Prof, p);
  EXPECT_FALSE(m.Statistiques().HasKey(Prof, p));
  EXPECT_EQ(m.Statistiques().StatsGlobales()[Prof], TypeCumulStats{});
  // Courses at 0, 1 and 3 leave only place 2 free, once in each week.
  EXPECT_EQ(m.GetStatsRessource(Prof, p).FTrousDemiHeure, 2u) << "computed again";
  m.SetDomaineStats(SemainesEssai(1, 10));
  EXPECT_EQ(m.Statistiques().Count(), 0) << "new weeks clear the cache";
  m.GetStatsRessource(Prof, p);
  m.Initialiser();
  EXPECT_EQ(m.Statistiques().Count(), 0) << "the base emptied clears it";
  m.InitTransaction();
  m.GetStatsRessource(Prof, p);
  m.Commit();
  EXPECT_EQ(m.Statistiques().Count(), 1) << "a committed level keeps it";
  // Nothing is changed inside this level: the rollback alone empties the cache, as records
  // computed within a level may rest on rows that are undone.
  m.InitTransaction();
  m.Rollback();
  EXPECT_EQ(m.Statistiques().Count(), 0) << "a rolled-back level clears it";
  B->FProfesseur->SetNumeroArticleVide(p);
  EXPECT_EQ(m.GetStatsRessource(Prof, p), TypeStatistique{}) << "the empty article has no statistics";
  EXPECT_EQ(m.Statistiques().Count(), 0);
  // A number with no teacher gives an empty record, which is not stored, as the count at the end
  // checks.
  EXPECT_EQ(m.GetStatsRessource(Prof, 999), TypeStatistique{});
  EXPECT_EQ(m.GetStatsRessource(4, B.Salle()), TypeStatistique{}) << "rooms have none";
  EXPECT_EQ(m.Statistiques().Count(), 0);
}

TEST(CompterTrous, TheRunsBetweenTheFirstAndLastOccupiedPlacesOfTheRange) {
  struct Cas {
    const char* nom;
    // Occupied places bound the stretch where gaps are sought; used places only interrupt it and
    // never extend it.
    std::vector<uint32_t> occupees, utilisees;
    uint32_t premier, dernier;
    uint32_t trous, duree;
  };
  for (const Cas& c : {
           // In the row past the first word, 61 to 63, 65 to 69 and 71 to 129 are free: 3, 5 and
           // 59 places, in three runs, since 64 is used and breaks one.
           Cas{"one run", {2, 6}, {}, 0, 9, 1, 3},
           Cas{"a run cut by a used place", {2, 6}, {4}, 0, 9, 2, 2},
           Cas{"used places outside the courses never count", {5}, {0, 1, 9}, 0, 9, 0, 0},
           Cas{"the range narrows the courses", {1, 4, 8}, {}, 2, 9, 1, 3},
           Cas{"a last place of 0 counts nothing", {0, 3}, {}, 0, 0, 0, 0},
           Cas{"past the first word", {60, 70, 130}, {64}, 0, 200, 3, 5 + 3 + 59},
           Cas{"past the last place of a day", {3, 255}, {}, 0, 400, 1, 251},
       }) {
    SCOPED_TRACE(c.nom);
    EnsemblePlacesJour o, u;
    for (uint32_t p : c.occupees) o.Inclure(p);
    for (uint32_t p : c.utilisees) u.Inclure(p);
    TypeStatistique s;
    CompterTrous(o, u, c.premier, s, c.dernier, 2);
    EXPECT_EQ(s.FTrousGlobal, c.trous);
    EXPECT_EQ(DureeTotaleTrous(s), c.duree);
  }
}

// The totals are kept up to date at each set and delete, so replacing a record must first take out
// exactly what the old one had added.
TEST(AssociationRessourceStats, TotalsFollowSetsAndDeletes) {
  TAssociationRessourceStats a;
  TypeStatistique r1, r2;
  r1.NBSemaines = 2;
  r1.DJLibres = 5;  // 2 a week
  r1.DesequilibreQuinzaine = 3;
  r1.FTrousGlobal = 4;
  r2.NBSemaines = 2;
  r2.DJLibres = 9;  // 4 a week
  r2.DesequilibreQuinzaine = 1;
  r2.DureeTrousExces = 7;
  a.SetStats(2, 8, r1);
  EXPECT_EQ(a.StatsGlobales()[2].Profs2DemiJour, 1);
  EXPECT_EQ(a.StatsGlobales()[2].DesequilibreQuinzaine, 9) << "squared";
  // Replaces r1 under the same key: its half-day class, its 4 gaps and its squared imbalance must
  // leave the totals before r2 enters them.
  a.SetStats(2, 8, r2);
  const TypeCumulStats& t = a.StatsGlobales()[2];
  EXPECT_EQ(t.NombreElementsAnalyses, 1);
  EXPECT_EQ(t.Profs2DemiJour, 0);
  EXPECT_EQ(t.ProfsNDemiJour, 1);
  EXPECT_EQ(t.TrousGlobal, 0);
  EXPECT_EQ(t.DureeTrousExces, 7);
  // The plain sum of DJLibres, 9 for r2, while the half-day classes above use the weekly figure, 9
  // / 2 cut to 4.
  EXPECT_EQ(t.DemiJoursQuinzaine, 9);
  EXPECT_EQ(t.NBSemaines, 2);
  a.SetStats(2, 3, r1);
  a.SetStats(1, 3, r1);
  a.SetStats(4, 3, r1);  // a room's record: kept, in no total
  EXPECT_EQ(a.Count(), 4);
  EXPECT_EQ(a.Count(2), 2);
  std::vector<uint32_t> cles;
  for (uint32_t k : a.Keys(2)) cles.push_back(k);
  // Keys come back in ascending order, although 8 was set before 3.
  EXPECT_EQ(cles, (std::vector<uint32_t>{3, 8}));
  // An unknown genre gives an empty list, so the body runs only on failure.
  for (uint32_t k : a.Keys(7)) ADD_FAILURE() << "no genre 7, key " << k;
  // Setting a record under an unknown genre is ignored, neither stored nor an error.
  a.SetStats(7, 3, r1);
  EXPECT_FALSE(a.HasKey(7, 3));

  TAssociationRessourceStats copie;
  copie.Assign(a);
  EXPECT_EQ(copie.StatsGlobales(), a.StatsGlobales());
  TAssociationRessourceStats importee;
  // The target holds r1 where the source holds r2. Equal totals after the import show that r1's
  // share was removed, not added to.
  importee.SetStats(2, 8, r1);
  importee.Import(a);
  EXPECT_EQ(importee.StatsGlobales(), a.StatsGlobales()) << "the imported record replaced the one there";

  a.DelKey(2, 8);
  a.DelKey(2, 3);
  // Deleting an absent key must change nothing; a second subtraction would leave the totals below
  // zero.
  a.DelKey(2, 3);
  EXPECT_EQ(a.StatsGlobales()[2], TypeCumulStats{});
  EXPECT_EQ(a.GetStats(2, 8), TypeStatistique{});
  a.Clear();
  EXPECT_EQ(a.Count(), 0);
  EXPECT_EQ(a.StatsGlobales()[1], TypeCumulStats{});
}

TEST(AssociationRessourceStats, AnyNumberIsFoundSetAndDeletedOnce) {
  // Numbers on both sides of the table indexed by number, the largest far past it.
  constexpr uint32_t L = TAssociationRessourceStats::LimiteNumerosDenses;
  // Unsorted on purpose of the order check below: L - 1 is the last number under the limit and L
  // the first at it.
  const std::vector<uint32_t> numeros = {4000000000u, L, 0, L - 1, 8};
  TAssociationRessourceStats a;
  TypeStatistique r;
  r.NBSemaines = 1;
  r.FTrousGlobal = 3;
  for (uint32_t n : numeros) a.SetStats(0, n, r);
  r.FTrousGlobal = 5;
  for (uint32_t n : numeros) a.SetStats(0, n, r);  // replaced, counted once
  EXPECT_EQ(a.Count(0), 5);
  // 5 records of 5 gaps; adding instead of replacing would give 40.
  EXPECT_EQ(a.StatsGlobales()[0].TrousGlobal, 25);
  EXPECT_EQ(a.StatsGlobales()[0].NombreElementsAnalyses, 5);
  EXPECT_EQ(a.Keys(0), (std::vector<uint32_t>{0, 8, L - 1, L, 4000000000u}));
  for (uint32_t n : numeros) {
    EXPECT_TRUE(a.HasKey(0, n)) << n;
    EXPECT_EQ(a.GetStats(0, n), r) << n;
    EXPECT_FALSE(a.HasKey(2, n)) << "another genre's: " << n;
  }
  EXPECT_FALSE(a.HasKey(0, 9));
  EXPECT_FALSE(a.HasKey(0, L + 1));
  // One deletion on each side of the limit, then a repeated one: three records remain, with 15
  // gaps.
  a.DelKey(0, L);
  a.DelKey(0, L - 1);
  a.DelKey(0, L - 1);
  EXPECT_EQ(a.Count(0), 3);
  EXPECT_EQ(a.StatsGlobales()[0].TrousGlobal, 15);
  EXPECT_EQ(a.Keys(0), (std::vector<uint32_t>{0, 8, 4000000000u}));
  TAssociationRessourceStats copie;
  copie.Assign(a);
  a.Clear();
  EXPECT_EQ(a.Count(), 0);
  EXPECT_FALSE(a.HasKey(0, 8));
  EXPECT_TRUE(a.Keys(0).empty());
  EXPECT_EQ(copie.Keys(0), (std::vector<uint32_t>{0, 8, 4000000000u})) << "a copy keeps its own records";
  a.SetStats(0, 8, r);
  EXPECT_EQ(a.StatsGlobales()[0].TrousGlobal, 5) << "set again after a clear";
  EXPECT_EQ(a.Keys(0), (std::vector<uint32_t>{8}));
}

TEST_F(MoteurStatistiquesEssai, CliquesAndPartsAreMeasuredWithTheirCourses) {
  const uint32_t c = B.Classe();
  const uint32_t a = B.Partie(c), b = B.Partie(c), d = B.Partie(c);
  // a and b are linked, and b and d, but not a and d: this gives two cliques, {a, b} and {b, d},
  // and not one of three parts.
  B.LienParties(a, b);
  B.LienParties(b, d);
  Cours(G::Classe, c, 0, 1);
  Cours(G::PartieDivision, a, 3, 1);
  Cours(G::PartieDivision, d, 2, 1);
  ASSERT_EQ(TClique::ListeCliquesDeClasse(*B, c).Count(), 2);
  TMoteurV15& m = Moteur();
  const TypeStatistique ab = m.GetStatsRessource(Clique, 0), bd = m.GetStatsRessource(Clique, 1);
  EXPECT_EQ(ab.FTrous1h, 2u) << "the class's course and a's: a gap of 2";
  EXPECT_EQ(ab.FTrousDemiHeure, 0u);
  EXPECT_EQ(bd.FTrousDemiHeure, 2u) << "the class's course and d's: a gap of 1";
  EXPECT_EQ(m.GetStatsRessource(Clique, 7), TypeStatistique{});
  const TypeStatistique pa = m.GetStatsRessource(Partie, a);
  EXPECT_EQ(pa.NBSemaines, 2u);
  // The class's course at place 0 is left out here; with it, places 1 and 2 would form a gap as
  // they do for the clique.
  EXPECT_EQ(pa.FTrousGlobal, 0u) << "a part alone: its own course";
  EXPECT_EQ(pa.JoursLibres, 2u * 4);
  // Fills the class's and d's records; a's and the cliques' are already there. Clearing b, which
  // has none itself, must then remove them all.
  m.GetStatsRessource(Classe, c);
  m.GetStatsRessource(Partie, d);
  m.ClearStatsRessource(Partie, b);
  EXPECT_FALSE(m.Statistiques().HasKey(Classe, c)) << "a part stands for its class";
  EXPECT_FALSE(m.Statistiques().HasKey(Partie, a));
  EXPECT_FALSE(m.Statistiques().HasKey(Partie, d));
  EXPECT_FALSE(m.Statistiques().HasKey(Clique, 0)) << "the class's cliques measure its courses too";
  EXPECT_FALSE(m.Statistiques().HasKey(Clique, 1));
}

TEST_F(MoteurStatistiquesEssai, TheTotalsOfEveryTeacherClassAndPart) {
  const uint32_t p1 = B.Professeur(), p2 = B.Professeur();
  const uint32_t c = B.Classe();
  const uint32_t a = B.Partie(c);
  Cours(G::Professeur, p1, 0, 1);
  Cours(G::Professeur, p1, 3, 1);
  Cours(G::Professeur, p2, 0, 1);
  Cours(G::Classe, c, 0, 1);
  Cours(G::Classe, c, 2, 1);
  TMoteurV15& m = Moteur();
  TClique::ListeCliquesDeClasse(*B, c);
  // Puts a clique's record in the cache, so that the zero clique total below proves that the
  // recalculation started from an empty cache.
  ASSERT_EQ(m.GetStatsRessource(Clique, 0).NBSemaines, 2u);
  const TypeStatsGlobales t = m.RecalculerStatsGlobales();
  EXPECT_EQ(t[Prof].NombreElementsAnalyses, 2);
  EXPECT_EQ(t[Prof].Trous1h, 2);
  EXPECT_EQ(t[Classe].NombreElementsAnalyses, 1);
  // Courses at 0 and 2 leave place 1 free, in both weeks.
  EXPECT_EQ(t[Classe].TrousDemiHeure, 2);
  EXPECT_EQ(t[Partie].NombreElementsAnalyses, 1);
  EXPECT_TRUE(m.Statistiques().HasKey(Partie, a));
  EXPECT_EQ(t[Clique].NombreElementsAnalyses, 0) << "the cache cleared first";

  B->FPrefsOptim->CreerArticle([&] {
    TypePrefsOptim r;
    B->FPrefsOptim->InitialiserArticle(r);
    r.Ident = 900;
    r.GenreRessource = G::Classe;
    r.NumeroRessource = c;
    r.NbTrous = 3;
    return r;
  }());
  // The tolerated gaps come from the preferences when there are some, as for the class here, and
  // are 2 hours otherwise, as for p1.
  m.PreparerPourOptimisation();
  EXPECT_EQ(m.TrousToleres[Prof].GetValeur(p1), 2.0);
  EXPECT_EQ(m.TrousToleres[Classe].GetValeur(c), 3.0);
  EXPECT_EQ(m.TrousToleres[Partie].GetValeur(a), 3.0) << "a part tolerates what its class does";
  // Two teachers, the class and its part; the clique's record is not computed again.
  EXPECT_EQ(m.Statistiques().Count(), 4);
}

TEST_F(MoteurStatistiquesEssai, ATeacherOrClassAboutToBeDeletedLosesItsRecords) {
  const uint32_t p1 = B.Professeur(), p2 = B.Professeur(), c = B.Classe();
  const uint32_t a = B.Partie(c);
  TMoteurV15& m = Moteur();
  for (uint32_t p : {p1, p2}) m.GetStatsRessource(Prof, p);
  m.GetStatsRessource(Classe, c);
  m.GetStatsRessource(Partie, a);
  TPublisherBaseXi& publisher = B->Publisher();
  // Only the notification is sent and the row stays in the table: the engine drops the record on
  // the message alone.
  publisher.NotifierXiCS(B->FProfesseur, cNotifAvantSuppression, nullptr, p1);
  EXPECT_FALSE(m.Statistiques().HasKey(Prof, p1));
  EXPECT_TRUE(m.Statistiques().HasKey(Prof, p2));
  publisher.NotifierXiCS(B->FProfesseur, cNotifApresModification, nullptr, p2);
  EXPECT_TRUE(m.Statistiques().HasKey(Prof, p2)) << "only a deletion";
  publisher.NotifierXiCS(B->FClasse, cNotifAvantSuppression, nullptr, c);
  EXPECT_FALSE(m.Statistiques().HasKey(Classe, c));
  EXPECT_FALSE(m.Statistiques().HasKey(Partie, a));
  EXPECT_EQ(m.Statistiques().Count(), 1);
  {
    // A second engine on the same base adds its own subscription, which must end with the scope;
    // otherwise the publisher would keep notifying a destroyed object.
    UniqueObjet<TMoteurStatistiques> autre(Creer<TMoteurStatistiques>());
    autre->SetBase(&*B);
    EXPECT_EQ(publisher.NombreAbonnements(B->FClasse), 2);
  }
  EXPECT_EQ(publisher.NombreAbonnements(B->FClasse), 1) << "an engine that goes leaves the publisher";
}

TEST_F(MoteurStatistiquesEssai, TheEngineOfTheCurrentBaseAndItsName) {
  EXPECT_STREQ(Moteur().DebugName(), "Production_15_0");
  UniqueObjet<TMoteurStatistiques> base(Creer<TMoteurStatistiques>());
  EXPECT_STREQ(base->DebugName(), "Production_14_0");
  EXPECT_EQ(&MoteurStatistiques(*B), &Moteur()) << "one engine a base";
  TBaseZyvEssai autre;
  EXPECT_NE(&MoteurStatistiques(*autre), &Moteur());
}

// A translation that names its key, and one far longer than a label for the last criterion's.
std::string TraductionDesCriteres(const std::string& ACle) {
  // 300 characters exceed the 255 a label holds, which exercises the cut on the last criterion.
  if (ACle == "WinBouclCoursImpairSeq") return std::string(300, 'x');
  return "<" + ACle + ">";
}

TEST(CriteresBoucleOptimisation, NineLabelsTranslatedFromTheirKeysInOrderCutTo255EachFollowedByZeros) {
  const THookTexteTraduit precedente = InstallerHookTexteTraduit(&TraductionDesCriteres);
  const TypeCriteresBoucleOptimisation criteres = CriteresBoucleOptimisation();
  // Restored before the first assertion, because a failing ASSERT leaves the test at once and
  // would keep the hook installed for later tests.
  InstallerHookTexteTraduit(precedente);
  const std::string attendus[] = {"<WinBouclFavoriserDemijourneeslibres>",
                                  "<WinBouclPenaliserLesTrousProfesseur>",
                                  "<WinBouclPenaliserLlesTrousClasse>",
                                  "<WinBouclLaisserLesTrousDemiheure>",
                                  "<WinBouclFavoriserLesJourneesLibres>",
                                  "<WinBouclFavoriserVoeuxRessource>",
                                  "<WinBouclFavoriserVoeuxCours>",
                                  "<WinBouclRepartirLesMatieres>",
                                  std::string(255, 'x')};
  // Checked first, as the loop reads attendus with the indices of criteres.
  ASSERT_EQ(criteres.size(), std::size(attendus));
  for (size_t i = 0; i < criteres.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(criteres[i].Libelle.VersChaine(), attendus[i]);
    EXPECT_EQ(criteres[i].Donnees, (std::array<uint8_t, 28>{}));
  }
  EXPECT_EQ(sizeof(TypeCritereBoucleOptimisation), sizeof(TypeChaineCourte255) + 28) << "a label then 28 bytes";
}

}  // namespace NV_FICHIER
}  // namespace nv
