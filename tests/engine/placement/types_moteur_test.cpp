// The engine's shared types: place arithmetic on grids of several shapes (the figures, day and slot of a
// place, the starts a duration leaves in a day), the diagnostic groupings made from one table against the
// lists the engine acts on, the meal rule and the never-inactive diagnostics, the half-day counters'
// sum and the day-and-week numbering of the context records.
#include "engine/placement/types_moteur.h"
#include "model/timetable/diagnostic.h"

#include <gtest/gtest.h>

#include <initializer_list>

namespace nv {
namespace NV_FICHIER {

// Derives every field from three counts, so a test can vary the shape of the week without giving
// inconsistent totals. AJours must be at least 1, since the subtraction is unsigned and would wrap
// at 0.
TypeInfoGrilleCalcul Grille(uint32_t AJours, uint32_t ASequences, uint32_t APlacesParSequence) {
  TypeInfoGrilleCalcul g;
  g.JoursParSemaine = AJours;
  g.JoursParSemaineMoins1 = AJours - 1;
  g.SequencesParJour = ASequences;
  g.PlacesParSequence = APlacesParSequence;
  g.PlacesParJour = ASequences * APlacesParSequence;
  g.PlacesParJourMoins1 = g.PlacesParJour - 1;
  g.PlacesParSemaine = AJours * g.PlacesParJour;
  g.PlacesParSemaineMoins1 = g.PlacesParSemaine - 1;
  // The truncated division gives the index of the word where bit number PlacesParSemaine falls: 40
  // / 32 = 1, hence two words.
  g.BitsetsParSemaineMoins1 = g.PlacesParSemaine / 32;
  g.BitsetsParSemaine = g.PlacesParSemaine / 32 + 1;
  return g;
}

TEST(TypesMoteur, PlacesOfTheGrid) {
  const TypeInfoGrilleCalcul g = Grille(5, 8, 1);
  // 17 = 2 * 8 + 1: days and slots both count from 0.
  EXPECT_EQ(JourDePlace(g, 17), 2u);
  EXPECT_EQ(CreneauDePlace(g, 17), 1u);
  EXPECT_EQ(PlaceDe(g, 2, 1), 17u);
  EXPECT_EQ(PremierePlaceDuJour(g, 17), 16u);
  EXPECT_EQ(PremierePlaceDuJourSuivant(g, 17), 24u);
  EXPECT_EQ(g.PlacesParSemaine, 40u);
  EXPECT_EQ(g.BitsetsParSemaine, 2u);
  EXPECT_EQ(Grille(4, 8, 1).BitsetsParSemaine, 2u) << "32 places take one word more than needed";
  // The argument is a count of places, so 39, though the last place's number, is one short of a
  // full week.
  EXPECT_FALSE(ToutesLesPlaces(g, 39));
  EXPECT_TRUE(ToutesLesPlaces(g, 40));
}

TEST(TypesMoteur, ADurationLeavesNoStartInTheLastSlotsOfADay) {
  struct Cas {
    uint32_t jours, sequences, placesParSequence, duree;
  };
  // Durations count places, not sequences: the 6, 5, 2, 4 case has days of 10 places and allows
  // slots 0 to 6. A duration of 8 on 8 places leaves slot 0 alone.
  for (const Cas& c : {Cas{5, 8, 1, 1}, Cas{5, 8, 1, 3}, Cas{6, 5, 2, 4}, Cas{1, 1, 1, 1}, Cas{5, 8, 1, 8}}) {
    const TypeInfoGrilleCalcul g = Grille(c.jours, c.sequences, c.placesParSequence);
    SCOPED_TRACE(testing::Message() << g.PlacesParJour << " places a day, duration " << c.duree);
    // Three places beyond the week are tried too. Place 40 would fit by its slot alone (40 % 8 =
    // 0), so only the week's bound refuses it.
    for (uint32_t p = 0; p < g.PlacesParSemaine + 3; ++p) {
      const bool attendu = p < g.PlacesParSemaine && p % g.PlacesParJour + c.duree <= g.PlacesParJour;
      EXPECT_EQ(DepartPossible(g, p, c.duree), attendu) << "place " << p;
    }
  }
  const TypeInfoGrilleCalcul g = Grille(5, 8, 1);
  EXPECT_FALSE(DepartPossible(g, 6, 3));
  EXPECT_FALSE(DepartPossible(g, 7, 3));
  EXPECT_TRUE(DepartPossible(g, 5, 3));
  // Kept out of the table because its formula would accept it: 0 % 8 + 0 <= 8.
  EXPECT_FALSE(DepartPossible(g, 0, 0)) << "no course of no place";
}

// Builds the expected sets from ordinals, so renumbering the enumeration makes the comparisons
// fail.
TypeDiagnostics Diagnostics(std::initializer_list<int> AOrdinaux) {
  TypeDiagnostics d;
  for (int o : AOrdinaux) d.Inclure(static_cast<TypeDiagnostic>(o));
  return d;
}
// Adds both bounds and all between to its own copy of the set, which lets calls nest to join
// several ranges.
TypeDiagnostics Intervalle(TypeDiagnostics AEnsemble, int ADe, int AA) {
  for (int o = ADe; o <= AA; ++o) AEnsemble.Inclure(static_cast<TypeDiagnostic>(o));
  return AEnsemble;
}

TEST(TypesMoteur, TheGroupingsOfTheDiagnostics) {
  EXPECT_EQ(DiagnosticsJamaisInactifs, Diagnostics({46, 47, 49, 53}));
  EXPECT_EQ(DiagnosticsCauseDomaineEntier, Intervalle(Intervalle(Diagnostics({51, 52}), 29, 32), 42, 44));
  EXPECT_EQ(DiagnosticsAffichageOccupations, Intervalle(Diagnostics({44, 47, 49, 51, 52, 55, 61, 62}), 37, 41));
  // The ranges 3 to 19 and 21 to 36 leave ordinal 20 out of this group.
  EXPECT_EQ(DiagnosticsAffichagePedagogie,
            Intervalle(Intervalle(Diagnostics({42, 43, 48, 54, 63, 64}), 3, 19), 21, 36));
  // A diagnostic may belong to neither display group; only belonging to both fails.
  for (const TypeProprietesDiagnostic& p : ProprietesDiagnostics)
    EXPECT_FALSE(DiagnosticsAffichageOccupations.Contient(p.Diagnostic) &&
                 DiagnosticsAffichagePedagogie.Contient(p.Diagnostic))
        << "one display group a diagnostic";
}

TEST(TypesMoteur, TheMealRuleAndTheNeverInactiveDiagnostics) {
  using D = TypeDiagnostic;
  // With no service left, the exceeded maxima are dropped from the causes, while the unrelated
  // occupation stays.
  TypeDiagnostics causes{D::DiagDemiPensionPasDeService, D::DiagDemiPensionMaximaDepasses, D::DiagOccupe};
  AppliquerRegleDemiPension(causes);
  EXPECT_EQ(causes, (TypeDiagnostics{D::DiagDemiPensionPasDeService, D::DiagOccupe}));
  TypeDiagnostics maxima{D::DiagDemiPensionMaximaDepasses};
  AppliquerRegleDemiPension(maxima);
  EXPECT_EQ(maxima, TypeDiagnostics{D::DiagDemiPensionMaximaDepasses}) << "kept while a service is left";

  // Four of these six are discarded even when asked to be inactive; only the last two expected
  // below take effect.
  const TypeDiagnostics inactifs{
      D::DiagOccupe,   D::DiagHorsGrille, D::DiagRecreation, D::DiagOccupeCoursPrioritaire, D::DiagOccupeVerrouilleDure,
      D::DiagVoeuCours};
  EXPECT_EQ(DiagnosticsInactifsEffectifs(inactifs), (TypeDiagnostics{D::DiagRecreation, D::DiagVoeuCours}));
}

TEST(TypesMoteur, HalfDayCountersAddFieldByFieldAndRecordsAreNumberedByDayAndWeek) {
  // Each field has its own value, so a sum that skipped or crossed fields would show.
  TypeDJEmpietees a{1, 2, 3, 4, 5, 6, 7, 8, 9};
  a += TypeDJEmpietees{10, 20, 30, 40, 50, 60, 70, 80, 90};
  EXPECT_EQ(a, (TypeDJEmpietees{11, 22, 33, 44, 55, 66, 77, 88, 99}));
  // The index is day * 52 + week - 1, with days from 0 and weeks from 1. Day 6, week 52 gives 363,
  // the last of 364 records.
  EXPECT_EQ(IndiceJourSemaine(0, 1), 0u);
  EXPECT_EQ(IndiceJourSemaine(0, 52), 51u);
  EXPECT_EQ(IndiceJourSemaine(1, 1), 52u);
  EXPECT_EQ(IndiceJourSemaine(6, 52), NombreJoursSemainesInfos - 1);
  EXPECT_EQ(TypeInfosDP().size(), 364u);
}

}  // namespace NV_FICHIER
}  // namespace nv
