// The grid block: the day numberings of three grids, a new base's grid, the derived figures (bit-set
// words at 120 and 128 places, a zero factor leaving them), the working days between two dates, the
// free half-days, the continuous day, the whole-array filling setter, and walks that end without a
// working day or with a first day of the week out of range.
#include "model/params/parametres_grille.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/params/support/parametres_drv_essai.h"
#include "model/shared/table_drv_contraintes.h"

namespace nv::test_parametres_grille {
namespace {

using namespace ::nv::test;

// Monday 2 September 2024 ... Sunday 8 September 2024.
TDateTime Septembre(int AJour) { return EncoderDate(2024, 9, AJour); }

// Builds a grid from the new-base parameters with just the worked days and the first day of the
// week replaced. The rest stays at its defaults, notably 10 sequences of 2 places, so a day has 20
// places in the tests that use it.
UniqueObjet<TParametresGrille> Grille(const TypeJoursOuvres& AJours, uint32_t APremierJour) {
  UniqueObjet<TParametresGrille> grille(Creer<TParametresGrille>());
  TypeParametresGrilleNouvelleBase parametres;
  TParametresGrille::InitialiserParametresGrilleNouvelleBase(parametres);
  parametres.JoursOuvres = AJours;
  parametres.PremierJourSemaine = APremierJour;
  grille->InitialiserParametresGrille(parametres);
  return grille;
}

// The index counts from the first day of the week, not from Monday: these two tables mean what
// their names say only in a grid that starts on Monday. With Sunday first, element 0 is Sunday.
const TypeJoursOuvres LundiSamedi = {true, true, true, true, true, true, false};
const TypeJoursOuvres MardiSamedi = {false, true, true, true, true, true, false};

}  // namespace

// Three numberings meet here: the weekday number, 0 to 6 from the first day of the week; the rank
// among the worked days; and the system day, which does not depend on where the week starts.
TEST(ParametresGrille, DayNumberingsOfThreeGrids) {
  struct Cas {
    const char* Nom;
    TypeJoursOuvres Jours;
    uint32_t Premier;
    // A day that is not worked still gets a rank here, that of a neighbouring worked day: with
    // Monday off, Monday gives 0 like Tuesday, and Sunday gives 4 like Saturday.
    std::vector<int32_t> HebdoEnZyV;        // JourHebdoEnJourZyV of weekday numbers 0..6
    std::vector<int32_t> HebdoEnZyVTrouve;  // the same with the found flag (-1: not worked)
    // A rank past the last worked day comes back unchanged. With five worked days, ranks 0 to 4
    // give weekdays 1 to 5, while 5 and 6 stay 5 and 6.
    std::vector<int32_t> ZyVEnHebdo;        // JourZYVEnJourHebdo of 0..6
    // Converts a day counted from Monday into one counted from the first day of the week; with
    // Sunday first, Monday becomes 1 and Sunday 0.
    std::vector<int32_t> LundiEnHebdo;      // JourHebdoLundiEnJourHebdo of 0..6
    TDateTime Date;                         // a date, its weekday number, and the week around it
    int32_t DateEnHebdo;
    TDateTime DebutSemaine, FinSemaine;
    // The same Saturday is weekday 5 in a week starting on Monday and 6 in one starting on Sunday,
    // while its system number stays the same.
    int32_t DernierOuvreHebdo, DernierOuvreSysteme;
  };
  const std::vector<Cas> cas = {
      {"Monday to Saturday, Monday first",
       LundiSamedi,
       Lundi,
       {0, 1, 2, 3, 4, 5, 5},
       {0, 1, 2, 3, 4, 5, -1},
       {0, 1, 2, 3, 4, 5, 6},
       {0, 1, 2, 3, 4, 5, 6},
       Septembre(4),
       2,
       Septembre(2),
       Septembre(8),
       5,
       Samedi},
      {"Tuesday to Saturday, Monday first",
       MardiSamedi,
       Lundi,
       {0, 0, 1, 2, 3, 4, 4},
       {-1, 0, 1, 2, 3, 4, -1},
       {1, 2, 3, 4, 5, 5, 6},
       {0, 1, 2, 3, 4, 5, 6},
       Septembre(3),
       1,
       Septembre(2),
       Septembre(8),
       5,
       Samedi},
      {"Sunday first, Monday to Saturday",
       {false, true, true, true, true, true, true},
       Dimanche,
       {0, 0, 1, 2, 3, 4, 5},
       {-1, 0, 1, 2, 3, 4, 5},
       {1, 2, 3, 4, 5, 6, 6},
       {1, 2, 3, 4, 5, 6, 0},
       Septembre(8),
       0,
       Septembre(8),
       Septembre(14),
       6,
       Samedi},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    auto grille = Grille(c.Jours, c.Premier);
    for (int32_t i = 0; i < 7; ++i) {
      SCOPED_TRACE(i);
      EXPECT_EQ(grille->JourHebdoEnJourZyV(i), c.HebdoEnZyV[i]);
      bool trouve = false;
      // This overload reports a day off through the flag and -1, so a caller that must tell a day
      // off from a worked one needs it rather than the one above.
      EXPECT_EQ(grille->JourHebdoEnJourZyV(i, trouve), c.HebdoEnZyVTrouve[i]);
      EXPECT_EQ(trouve, c.HebdoEnZyVTrouve[i] >= 0);
      EXPECT_EQ(grille->JourZYVEnJourHebdo(i), c.ZyVEnHebdo[i]);
      EXPECT_EQ(grille->JourHebdoLundiEnJourHebdo(i), c.LundiEnHebdo[i]);
      // The weekday number and the system day convert back and forth.
      EXPECT_EQ(grille->JourSemaineSystemeEnJourHebdo(grille->JourHebdoEnJourSemaineSysteme(i)), i);
    }
    EXPECT_EQ(grille->DateEnJourHebdo(c.Date), c.DateEnHebdo);
    EXPECT_EQ(grille->DateDebutSemaineDeLaDate(c.Date), c.DebutSemaine);
    EXPECT_EQ(grille->DateFinSemaineDeLaDate(c.Date), c.FinSemaine);
    EXPECT_EQ(grille->DernierJourOuvreDeLaSemaineHebdo(), c.DernierOuvreHebdo);
    EXPECT_EQ(grille->DernierJourOuvreDeLaSemaineSysteme(), c.DernierOuvreSysteme);
  }
}

// Everything follows from 10 sequences of 2 places on 6 days: 20 places a day, 120 a worked week
// and 140 over seven days. A sequence of 60 minutes gives places of 30.
TEST(ParametresGrille, ANewBaseGridAndItsDerivedFigures) {
  UniqueObjet<TParametresGrille> grille(Creer<TParametresGrille>());
  grille->Initialiser();
  EXPECT_EQ(grille->JoursOuvres(), LundiSamedi);
  EXPECT_EQ(grille->PremierJourSemaine(), 2u);
  EXPECT_EQ(grille->PlacesParJour(), 20u);
  EXPECT_EQ(grille->PlacesParSemaine(), 120u);
  EXPECT_EQ(grille->PlacesParSemaineComplete(), 140u);
  EXPECT_EQ(grille->DureePlaceEnMinutes(), 30u);
  EXPECT_EQ(grille->DureeSequenceEnMinutes(), 60u);
  EXPECT_EQ(grille->DemiPension().FDebutDemiPension, 8u);
  EXPECT_EQ(grille->DemiPension().FFinDemiPension, 10u);
  // The afternoon starts where the half-board ends, so this follows FFinDemiPension and is not
  // simply half of the 20 places.
  EXPECT_EQ(grille->PlaceDemiJournee(), 10u);
  for (const TypeServiceDemiPension& service : grille->DemiPension().FServices) {
    EXPECT_EQ(service.FDebutService, 8u);
    EXPECT_EQ(service.FFinService, 9u);
  }
  EXPECT_EQ(grille->JoursConcernesDemiPension(), (TypeTableauJours{true, true, true, true, true, true, false}));
  EXPECT_EQ(grille->InterClasse().GetPlace(1), PlaceInterClasseAucune);
  EXPECT_EQ(grille->InterClasse().GetPlace(2), PlaceInterClasseAucune);
  // The first index is the half-day, morning then afternoon, and the second the day: a new base
  // has Wednesday and Saturday afternoons free.
  const TypeDemiJoursLibres libres = {
      {{false, false, false, false, false, false, false}, {false, false, true, false, false, true, false}}};
  EXPECT_EQ(grille->JoursLibres(), libres);
  EXPECT_EQ(grille->JoursSemaine_DemiPension(), (TypeJoursSemaine{0, 1, 2, 3, 4, 5}));
  EXPECT_EQ(grille->NombreSequencesMaxDansUnJour(), 24);

  TypeInfoGrilleCalcul infos;
  // Each "Moins1" figure is one less than its partner, the highest index of that dimension, except
  // that the bit-set one is the whole number of 32-bit words: 120 / 32 gives 3, and 4 words hold
  // the week.
  grille->ExtractInfosBase(infos);
  EXPECT_EQ((std::vector<uint32_t>{infos.JoursParSemaine, infos.JoursParSemaineMoins1, infos.SequencesParJour,
                                   infos.PlacesParSequence, infos.PlacesParJour, infos.PlacesParJourMoins1,
                                   infos.PlacesParSemaine, infos.PlacesParSemaineMoins1, infos.BitsetsParSemaineMoins1,
                                   infos.BitsetsParSemaine}),
            (std::vector<uint32_t>{6, 5, 10, 2, 20, 19, 120, 119, 3, 4}));
}

// The count is places / 32 + 1, not a division rounded up: 192 places fill exactly 6 words and
// still give 7. Code that sizes or walks these sets has to use the same count.
TEST(ParametresGrille, BitSetWordsAreOneMoreThanTheWholeWordsAlsoOnAMultipleOf32) {
  struct Cas {
    uint32_t Sequences, Places;
    uint32_t PlacesSemaine, MotsMoins1, Mots;
  };
  // Six working days: 10 x 2 places give 120, 16 x 2 give 192; 128 is four working days of 32 places.
  for (const Cas& c : {Cas{10, 2, 120, 3, 4}, Cas{16, 2, 192, 6, 7}}) {
    UniqueObjet<TParametresGrille> grille(Creer<TParametresGrille>());
    grille->Initialiser();
    // Each setter brings the derived figures up to date, so they can be read without a further
    // call.
    grille->SetSequencesParJour(c.Sequences);
    grille->SetPlacesParSequence(c.Places);
    EXPECT_EQ(grille->PlacesParSemaine(), c.PlacesSemaine);
    EXPECT_EQ(grille->BitsetsParSemaineMoins1(), c.MotsMoins1);
    EXPECT_EQ(grille->BitsetsParSemaine(), c.Mots);
  }
  auto quatreJours = Grille({true, true, true, true, false, false, false}, Lundi);
  // 16 sequences of 2 places on 4 days make 128 places, 4 whole words, hence 5 in all.
  quatreJours->SetSequencesParJour(16);
  EXPECT_EQ(quatreJours->PlacesParSemaine(), 128u);
  EXPECT_EQ(quatreJours->BitsetsParSemaineMoins1(), 4u);
  EXPECT_EQ(quatreJours->BitsetsParSemaine(), 5u);
}

TEST(ParametresGrille, AZeroFactorLeavesTheDerivedFiguresButCountsTheWorkingDays) {
  UniqueObjet<TParametresGrille> grille(Creer<TParametresGrille>());
  grille->Initialiser();
  // A zero here would make the place totals zero, so they are not recomputed and keep their last
  // good values, including the place duration of 1/48 of a day, 30 minutes.
  grille->SetSequencesParJour(0);
  EXPECT_EQ(grille->PlacesParJour(), 20u);
  EXPECT_EQ(grille->DureePlace(), TypeDuree::Create(1.0 / 48));
  EXPECT_EQ(grille->PlacesParSemaine(), 120u);
  EXPECT_EQ(grille->BitsetsParSemaine(), 4u);
  // The number of worked days is updated even now, but the weekly total stays at 120 instead of 5
  // x 20 = 100, so the two figures do not agree until the factor is non-zero again.
  grille->SetJoursOuvres(MardiSamedi);
  EXPECT_EQ(grille->JoursParSemaine(), 5u);
  EXPECT_EQ(grille->PlacesParSemaine(), 120u);
  // The afternoon still starts where the half-board ends.
  grille->SetDemiPensionDebutFin(6, 9);
  EXPECT_EQ(grille->PlaceDemiJournee(), 9u);
}

// Both end dates count: Wednesday 4 to Wednesday 11 is eight days less one Sunday, so 7. An end
// before the start gives 0.
TEST(ParametresGrille, WorkingDaysBetweenTwoDates) {
  auto grille = Grille(LundiSamedi, Lundi);
  struct Cas {
    TDateTime Debut, Fin;
    int32_t Nombre;
  };
  // The last case shows that the time of day matters: stepping a day from the 2nd at 0.75 reaches
  // the 3rd at 0.75, past the end at 0.25, so only one day is counted where midnights would give
  // 2.
  for (const Cas& c :
       {Cas{Septembre(4), Septembre(4), 1}, Cas{Septembre(8), Septembre(8), 0}, Cas{Septembre(5), Septembre(4), 0},
        Cas{Septembre(2), Septembre(22), 18}, Cas{Septembre(4), Septembre(11), 7}, Cas{Septembre(7), Septembre(9), 2},
        Cas{Septembre(2) + 0.75, Septembre(3) + 0.25, 1}}) {
    SCOPED_TRACE(DateEnChaineCourte(c.Debut) + " - " + DateEnChaineCourte(c.Fin));
    EXPECT_EQ(grille->NombreJoursOuvres(c.Debut, c.Fin), c.Nombre);
  }
}

// SetJoursLibres takes the half-day first, 0 for the morning and 1 for the afternoon, then the
// day.
TEST(ParametresGrille, FreeHalfDays) {
  auto grille = Grille(LundiSamedi, Lundi);
  // Half-board on positions 8 and 9 of 20. Day 1: morning free; day 3: both halves free.
  grille->SetJoursLibres(0, 1, true);
  grille->SetJoursLibres(0, 3, true);
  grille->SetJoursLibres(1, 3, true);
  struct Cas {
    uint32_t Place;
    bool Libre;
  };
  // A place divided by 20 gives the day, and the remainder the place in it. A half-board place is
  // free only if both halves are: 28 is place 8 of day 1, with just its morning free, but 68 is
  // place 8 of day 3. Place 52 is free through the default Wednesday afternoon, and 141 lies in
  // day 7, beyond the week, so it is not free.
  for (const Cas& c : {Cas{20 + 7, true}, Cas{20 + 8, false}, Cas{20 + 10, false}, Cas{60 + 8, true},
                       Cas{60 + 19, true}, Cas{40 + 12, true}, Cas{40 + 3, false}, Cas{7 * 20 + 1, false}}) {
    SCOPED_TRACE(c.Place);
    EXPECT_EQ(grille->LaPlaceEstDansDemiJNonTravaillee(c.Place), c.Libre);
  }
}

TEST(ParametresGrille, TheContinuousDayPutsTheHalfBoardAtTheEndOfTheDayAndLeavesItThere) {
  auto grille = Grille(LundiSamedi, Lundi);
  // The half-board is switched on first, so that finding it off afterwards is the work of
  // SetJourneeContinue.
  grille->SetDemiPensionActivations(true, true);
  grille->SetJourneeContinue(true);
  // Start and end both equal the 20 places of the day, which makes an empty period; the afternoon
  // start moves to 20 with it, so every place of the day belongs to the morning.
  EXPECT_EQ(grille->DemiPension().FDebutDemiPension, 20u);
  EXPECT_EQ(grille->DemiPension().FFinDemiPension, 20u);
  EXPECT_EQ(grille->PlaceDemiJournee(), 20u);
  EXPECT_FALSE(grille->DemiPension().FActivation);
  // Switching the continuous day off does not bring back the former 8 to 10. A caller that wants
  // them has to set the period again.
  grille->SetJourneeContinue(false);
  EXPECT_EQ(grille->DemiPension().FDebutDemiPension, 20u);
  EXPECT_EQ(grille->DemiPension().FFinDemiPension, 20u);
}

TEST(ParametresGrille, TheDefaultHalfBoardOfSmallGridsStaysWithinTheDay) {
  struct Cas {
    uint32_t Sequences, Places;
    uint32_t Debut, Fin;
  };
  // One place of an hour a day: four hours do not fit and half the day less one would be -1: the
  // period starts at 0.
  for (const Cas& c : {Cas{1, 1, 0, 1}, Cas{3, 1, 0, 1}, Cas{5, 1, 4, 5}}) {
    SCOPED_TRACE(c.Sequences);
    auto grille = Grille(LundiSamedi, Lundi);
    // The sizes are set before InitialiserDemiPension because the period is worked out from them.
    grille->InitialiserSequencesParJour(c.Sequences);
    grille->InitialiserPlacesParSequence(c.Places);
    grille->InitialiserDemiPension();
    EXPECT_EQ(grille->DemiPension().FDebutDemiPension, c.Debut);
    EXPECT_EQ(grille->DemiPension().FFinDemiPension, c.Fin);
  }
}

// The array setter compares cell by cell with what is stored, so the traffic depends on the number
// of changes and not on the size of the table.
TEST(ParametresGrille, TheWholeFillingSendsOneCommandPerChangedCell) {
  TBlocsDrv blocs;
  // This is a copy, so the edits below leave the block untouched until the setter receives the
  // whole array.
  TypeRemplissage remplissage = blocs.Grille->DemiPension().FServices[2].FRemplissage;
  remplissage[0][0] = 12;   // week 1, day 0
  remplissage[51][6] = 30;  // week 52, day 6
  blocs.Grille->SetDemiPensionServiceRemplissage(2, remplissage);
  const auto& commandes = blocs.Espions[0]->Commandes;
  ASSERT_EQ(commandes.size(), 2u);
  // The week is sent counting from 1 while the array counts from 0, so element 51 travels as 52;
  // the day and the service number travel as they are.
  for (const auto& [commande, semaine, jour, valeur] :
       {std::tuple{&commandes[0], 1u, 0u, 12u}, std::tuple{&commandes[1], 52u, 6u, 30u}}) {
    EXPECT_EQ(commande->Id, TParametresGrille::idSetDemiPensionServiceRemplissage);
    EXPECT_EQ(commande->Parametres->GetCardinal("NS"), 2u);
    EXPECT_EQ(commande->Parametres->GetCardinal("SE"), semaine);
    EXPECT_EQ(commande->Parametres->GetCardinal("JO"), jour);
    EXPECT_EQ(commande->Parametres->GetCardinal("VA"), valeur);
  }
  EXPECT_EQ(blocs.Grille->DemiPension().FServices[2].FRemplissage, remplissage);
  // However many cells change, the call saves once.
  EXPECT_EQ(blocs.Espions[0]->Sauvegardes, 1);
  // The same array again finds no differing cell and sends nothing. The variable commandes is a
  // reference to the recorded list, so its size would grow if something were sent.
  blocs.Grille->SetDemiPensionServiceRemplissage(2, remplissage);
  EXPECT_EQ(commandes.size(), 2u);

  // With the spy set to local the change is stored but not sent: the count stays at 2 while the
  // new cell can be read back.
  blocs.Espions[0]->Locale = true;
  remplissage[10][3] = 1;
  blocs.Grille->SetDemiPensionServiceRemplissage(2, remplissage);
  EXPECT_EQ(commandes.size(), 2u);
  EXPECT_EQ(blocs.Grille->DemiPension().FServices[2].FRemplissage, remplissage);
}

TEST(ParametresGrille, WithoutAWorkingDayEveryWalkReturns) {
  auto grille = Grille(LundiSamedi, Lundi);
  // An empty initialiser makes all seven days false. A walk that looked for the next worked day
  // without a bound would not end here, so each one has to give up.
  grille->SetJoursOuvres({});
  const TDateTime date = Septembre(4);
  EXPECT_FALSE(grille->EstUnJourOuvre(date));
  // The walks give back the date they received, and the searches for a last worked day give -1,
  // which callers must not use as a day index.
  EXPECT_EQ(grille->DatePlusXJoursOuvres(3, date), date);
  EXPECT_EQ(grille->DateMoinsXJoursOuvres(3, date), date);
  EXPECT_EQ(grille->NombreJoursOuvres(date, date + 30), 0);
  EXPECT_EQ(grille->DernierJourOuvreDeLaSemaineHebdo(), -1);
  EXPECT_EQ(grille->DernierJourOuvreDeLaSemaineSysteme(), -1);

  // A first day of the week outside 1..7: the week of a date is the date itself.
  for (uint32_t premier : {0u, 8u, 9u}) {
    SCOPED_TRACE(premier);
    auto autre = Grille(LundiSamedi, premier);
    EXPECT_EQ(autre->DateDebutSemaineDeLaDate(date), date);
    EXPECT_EQ(autre->DateFinSemaineDeLaDate(date), date);
  }

  // At the end of the calendar a day more is the same day: the walks still end.
  auto jeudi = Grille({false, false, false, true, false, false, false}, Lundi);
  const TDateTime fin = EncoderDate(9999, 12, 30);  // a Thursday
  EXPECT_GE(jeudi->DatePlusXJoursOuvres(2, fin), fin);
  // Near 1e17 neighbouring doubles are 16 apart, so adding 1 gives the same value. A loop that
  // relied on the date growing would run for ever.
  EXPECT_EQ(jeudi->NombreJoursOuvres(1e17, 2e17), 0);
}

TEST(ParametresGrille, WalksOverWorkingDays) {
  auto grille = Grille(LundiSamedi, Lundi);
  EXPECT_EQ(grille->DatePlusXJoursOuvres(1, Septembre(7)), Septembre(9));
  // The start is not counted: from Monday 2 the six steps are 3, 4, 5, 6, 7 and, past Sunday, 9.
  EXPECT_EQ(grille->DatePlusXJoursOuvres(6, Septembre(2)), Septembre(9));
  EXPECT_EQ(grille->DateMoinsXJoursOuvres(1, Septembre(9)), Septembre(7));
  // Zero steps return the date as it is, even a Sunday; it is not moved to a worked day.
  EXPECT_EQ(grille->DatePlusXJoursOuvres(0, Septembre(8)), Septembre(8));
}

TEST(ParametresGrille, DurationsInPlacesAndSequences) {
  auto grille = Grille(LundiSamedi, Lundi);
  EXPECT_EQ(grille->NombrePlacesEnDuree(3), TypeDuree::Create(1.5 / 24));
  // Durations are fractions of a day, and partial units are dropped: 1.75 hours are 3.5 places of
  // 30 minutes, giving 3, and 1.75 sequences, giving 1.
  EXPECT_EQ(grille->DureeEnNombrePlaces(TypeDuree::Create(1.75 / 24)), 3);
  EXPECT_EQ(grille->DureeEnSequencesEntieres(TypeDuree::Create(1.75 / 24)), 1);
  // Sequences of half an hour would fit 48 times into a day, but the maximum is held to 24; at two
  // hours it is 24 / 2 = 12.
  grille->SetDureeSequence(TypeDuree::Create(0.5 / 24));
  EXPECT_EQ(grille->NombreSequencesMaxDansUnJour(), 24);
  grille->SetDureeSequence(TypeDuree::Create(2.0 / 24));
  EXPECT_EQ(grille->NombreSequencesMaxDansUnJour(), 12);
  // A zero duration cannot be divided by: the number of places becomes EntierPlusInfini and the
  // number of sequences falls back to its ceiling of 24.
  grille->SetDureeSequence(TypeDuree::Create(0));
  EXPECT_EQ(grille->DureeEnNombrePlaces(TypeDuree::Create(1)), EntierPlusInfini);
  EXPECT_EQ(grille->NombreSequencesMaxDansUnJour(), 24);
}

}  // namespace nv::test_parametres_grille
