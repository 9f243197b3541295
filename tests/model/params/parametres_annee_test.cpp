// The year block: the weeks of a year starting mid-week, of 36 weeks and of 400 days; the week of a
// date around the year; the texts of a week, of the school year and of its months; the worked weeks
// and weights; the defaults of a new base; the closing lists.
#include "model/params/parametres_annee.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/params/support/parametres_drv_essai.h"
#include "model/shared/genres_semaines.h"

namespace nv::test_parametres_annee {
namespace {

using namespace ::nv::test;

// The result is a day count at midnight, so adding n moves it n days and adding a fraction gives a
// time within that day.
TDateTime Jour(int AAnnee, int AMois, int AJour) { return EncoderDate(AAnnee, AMois, AJour); }

// Both bounds belong to the domain: Semaines(3, 4) holds two weeks and Semaines(1, 1) a single
// one.
TypeDomaine Semaines(int ADebut, int AFin) {
  TypeDomaine d;
  d.InclureIntervalle(ADebut, AFin);
  return d;
}

// Each test starts from a freshly initialised grid (Monday to Saturday worked) and a year block
// tied to it, so the dates one test sets do not reach the next.
class ParametresAnnee : public ::testing::Test {
 protected:
  ParametresAnnee() : FGrille(Creer<TParametresGrille>()), FAnnee(Creer<TParametresAnnee>(FGrille.get())) {
    FGrille->Initialiser();
    // The fixed clock and the absent holiday file are set before Initialiser, so the default dates
    // and the current week do not depend on the day or the machine of the run.
    FAnnee->SetHorloge(&MaintenantEssai);
    FAnnee->SetFichierVacances("/nonexistent/vacances.xml");
    FAnnee->Initialiser();
  }
  // The grid stays declared before the year: members are built in declaration order and destroyed
  // in reverse, and FAnnee is handed a raw pointer to FGrille that must be valid throughout its
  // life.
  UniqueObjet<TParametresGrille> FGrille;
  UniqueObjet<TParametresAnnee> FAnnee;
};

}  // namespace

TEST_F(ParametresAnnee, TheWeeksOfAYear) {
  // Premiere and Derniere are the dates passed in. DerniereApres is the last date read back, which
  // differs from Derniere when the year is cut to 52 weeks: 400 days come back as 363, the Sunday
  // of week 52.
  struct Cas {
    const char* Nom;
    TDateTime Premiere, Derniere;
    TDateTime DebutSemaine1, FinDerniereSemaine, DerniereApres;
    TypeDomaine Domaine;
  };
  // 4 September 2024 is a Wednesday; 2 September the Monday before.
  const std::vector<Cas> cas = {
      {"mid-week start, 300 days", Jour(2024, 9, 4), Jour(2024, 9, 4) + 300, Jour(2024, 9, 2), Jour(2025, 7, 6),
       Jour(2024, 9, 4) + 300, Semaines(1, 44)},
      {"36 weeks", Jour(2024, 9, 2), Jour(2024, 9, 2) + 36 * 7 - 1, Jour(2024, 9, 2), Jour(2024, 9, 2) + 36 * 7 - 1,
       Jour(2024, 9, 2) + 36 * 7 - 1, Semaines(1, 36)},
      {"400 days", Jour(2024, 9, 2), Jour(2024, 9, 2) + 400, Jour(2024, 9, 2), Jour(2024, 9, 2) + 363,
       Jour(2024, 9, 2) + 363, Semaines(1, 52)},
      {"last before first", Jour(2024, 9, 2), Jour(2024, 8, 1), Jour(2024, 9, 2), Jour(2024, 8, 4), Jour(2024, 8, 1),
       TypeDomaine::DomaineVide()},
  };
  // Weeks are counted from the Monday on or before the first date to the Sunday on or after the
  // last. In the first case 2 September to 6 July is 308 days, hence 44 weeks. A last date before
  // the first is kept as given and leaves an empty domain.
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    FAnnee->SetPremiereEtDerniereDate(c.Premiere, c.Derniere, false);
    EXPECT_EQ(FAnnee->DateDebutPremiereSemaine(), c.DebutSemaine1);
    EXPECT_EQ(FAnnee->DateFinDerniereSemaine(), c.FinDerniereSemaine);
    EXPECT_EQ(FAnnee->DerniereDate(), c.DerniereApres);
    EXPECT_EQ(FAnnee->DomaineAnneeScolaire(), c.Domaine);
  }
}

// A date outside the year still gets a number: 0 before week 1, the last week after the end. The
// flag is what tells 7 July 2025, outside, from 6 July, inside, since both give 44.
TEST_F(ParametresAnnee, TheWeekOfADate) {
  FAnnee->SetPremiereEtDerniereDate(Jour(2024, 9, 4), Jour(2024, 9, 4) + 300, false);
  EXPECT_EQ(FAnnee->DateDebutSemaine(1), Jour(2024, 9, 2));
  EXPECT_EQ(FAnnee->DateDebutSemaine(2), Jour(2024, 9, 9));
  struct Cas {
    TDateTime Date;
    int32_t Semaine;
    bool DansLAnnee;
  };
  // The time of day does not move a date to the next week: Sunday 8 September at 0.9 is still week
  // 1. The year reaches to the end of its last week, so 6 July counts although the last date is 1
  // July.
  for (const Cas& c :
       {Cas{Jour(2024, 9, 1), 0, false}, Cas{Jour(2024, 9, 2), 1, true}, Cas{Jour(2024, 9, 8) + 0.9, 1, true},
        Cas{Jour(2024, 9, 9), 2, true}, Cas{Jour(2025, 7, 6) + 0.5, 44, true}, Cas{Jour(2025, 7, 7), 44, false}}) {
    SCOPED_TRACE(DateEnChaineCourte(c.Date));
    // Starting from the opposite of the expected value makes the check fail if the call leaves the
    // flag unwritten.
    bool dansLAnnee = !c.DansLAnnee;
    EXPECT_EQ(FAnnee->SemaineDeLaDate(c.Date, dansLAnnee), c.Semaine);
    EXPECT_EQ(dansLAnnee, c.DansLAnnee);
  }
  // Today (15 March 2024) is before the year: the first week; within a year, its own week.
  EXPECT_EQ(FAnnee->SemaineCourante(), 1);
  // 15 March 2024 is 193 days after Monday 4 September 2023; 193 / 7 gives 27 whole weeks, so it
  // falls in week 28.
  FAnnee->SetPremiereEtDerniereDate(Jour(2023, 9, 4), Jour(2024, 7, 5), false);
  EXPECT_EQ(FAnnee->SemaineCourante(), 28);
}

TEST_F(ParametresAnnee, TheTextsOfAWeekOfTheYearAndOfItsMonths) {
  FAnnee->SetPremiereEtDerniereDate(Jour(2024, 9, 4), Jour(2025, 7, 1), false);
  EXPECT_EQ(FAnnee->SemaineEnChaine(0, " - "), "");
  // Week 1 is cut at the first date, Wednesday the 4th, instead of its Monday, and the text ends
  // on Saturday, the last worked day of the grid, not on Sunday.
  EXPECT_EQ(FAnnee->SemaineEnChaine(1, " - "), "04/09/2024 - 07/09/2024");
  EXPECT_EQ(FAnnee->SemaineEnChaine(2, "|"), "09/09/2024|14/09/2024");
  // The last week is held back to the last date.
  EXPECT_EQ(FAnnee->SemaineEnChaine(44, "|"), "30/06/2025|01/07/2025");
  EXPECT_EQ(FAnnee->AnneeScolaireDepuisDates(""), "2024-2025");
  // The space belongs to the prefix: with an empty prefix the text starts directly with the year.
  EXPECT_EQ(FAnnee->AnneeScolaireDepuisDates("Année"), "Année 2024-2025");
  EXPECT_EQ(FAnnee->AnneePremiereDate(), 2024);
  // Month names carry their own year, which changes at January. With a last date of 1 July the
  // list ends at June.
  EXPECT_EQ(FAnnee->MoisDeLAnnee(), (std::vector<std::string>{"Septembre 2024", "Octobre 2024", "Novembre 2024",
                                                              "Décembre 2024", "Janvier 2025", "Février 2025",
                                                              "Mars 2025", "Avril 2025", "Mai 2025", "Juin 2025"}));
  // When both dates fall in the same calendar year the text is that single year, not a pair.
  FAnnee->SetPremiereEtDerniereDate(Jour(2025, 1, 6), Jour(2025, 6, 30), false);
  EXPECT_EQ(FAnnee->AnneeScolaireDepuisDates(""), "2025");

  struct Cas {
    bool Strictement;
    TDateTime Date;
    bool Anterieure;
  };
  // The first date itself counts as earlier only in the non-strict form. A zero date is not
  // earlier in either form, although its day count is below that of 6 January 2025.
  for (const Cas& c : {Cas{true, Jour(2025, 1, 6), false}, Cas{false, Jour(2025, 1, 6), true}, Cas{true, 0, false},
                       Cas{false, 0, false}, Cas{true, Jour(2025, 1, 5), true}, Cas{false, Jour(2025, 1, 7), false}}) {
    EXPECT_EQ(FAnnee->DateAnterieureAAnneeScolaire(c.Strictement, c.Date), c.Anterieure);
  }
}

TEST_F(ParametresAnnee, WorkedWeeksAndWeights) {
  FAnnee->SetSemainesCompletesFeriees(Semaines(3, 4));
  EXPECT_EQ(FAnnee->NbSemainesTravaillees(Semaines(1, 10)), 8);
  // Weeks off are removed from both sides of the ratio: weeks 1, 2 and 5 remain of the part, 8
  // weeks of the whole, hence 3 / 8.
  EXPECT_DOUBLE_EQ(FAnnee->PoidsPourDomaineDuDomaine(Semaines(1, 10), Semaines(1, 5)), 3.0 / 8);
  // Weeks 3 and 4 are both off, so the whole has no worked week; the weight is then 0 rather than
  // a division by zero.
  EXPECT_DOUBLE_EQ(FAnnee->PoidsPourDomaineDuDomaine(Semaines(3, 4), Semaines(1, 5)), 0);
  FAnnee->SetDomainesFrequences(TypeFrequencePlace::QZ1, Semaines(1, 1));
  FAnnee->SetDomainesFrequences(TypeFrequencePlace::QZ2, Semaines(2, 2));
  FAnnee->SetDomainesFrequences(TypeFrequencePlace::H, Semaines(1, 52));
  EXPECT_EQ(FAnnee->DomaineDeGenrePeriode(TypeGenrePeriode::SemaineA), Semaines(1, 1));
  EXPECT_EQ(FAnnee->DomaineDeGenrePeriode(TypeGenrePeriode::SemaineB), Semaines(2, 2));
  EXPECT_EQ(FAnnee->DomaineDeGenrePeriode(TypeGenrePeriode::SemaineQ), Semaines(1, 52));
}

TEST_F(ParametresAnnee, TheDefaultsOfANewBase) {
  // No holiday data: 1 September 2024 (a Sunday) and 363 days on, both moved to the Monday.
  EXPECT_EQ(FAnnee->PremiereDate(), Jour(2024, 9, 2));
  // 2 September plus 363 days is Sunday 31 August 2025, which closes exactly 52 weeks.
  // NombreSemaines is a separate figure and starts at 36.
  EXPECT_EQ(FAnnee->DerniereDate(), Jour(2025, 8, 31));
  EXPECT_EQ(FAnnee->DomaineAnneeScolaire(), Semaines(1, 52));
  EXPECT_EQ(FAnnee->NombreSemaines(), 36u);
  EXPECT_EQ(FAnnee->NbDemiJourneesOuvrees(), 0);
  EXPECT_TRUE(FAnnee->SemainesCompletesFeriees().EstVide());
  EXPECT_EQ(FAnnee->CouleursFrequences(), (TypeCouleursFrequences{0x38BEEA, 0xFFC999, 0, 0}));
  EXPECT_TRUE(FAnnee->FrequencesActives());
  for (const TypeDomaine& domaine : FAnnee->DomainesFrequences()) EXPECT_TRUE(domaine.EstVide());
  // 363 days: quarters of 90 days, half of 181.
  EXPECT_EQ(FAnnee->DatesFinPeriodesNotationOfficielles(),
            (TypeTableauDatesFinPeriodeNotationOfficielle{Jour(2024, 12, 1), Jour(2025, 3, 1), Jour(2025, 8, 31),
                                                          Jour(2025, 3, 2), Jour(2025, 8, 31), Jour(2025, 8, 31)}));
  EXPECT_EQ(FAnnee->DateNotationDebut(), Jour(2024, 9, 2));
  EXPECT_EQ(FAnnee->DateNotationFin(), Jour(2025, 8, 31));
  EXPECT_EQ(FAnnee->AnneeScolaire(), "2024-2025");
}

TEST_F(ParametresAnnee, ClosingDaysAreSortedWithoutDuplicatesPerHalfDay) {
  // The dates come in out of order and with 11 November twice; the list must hold two dates, the
  // 1st before the 11th.
  for (TDateTime date : {Jour(2024, 11, 11), Jour(2024, 11, 1), Jour(2024, 11, 11)})
    FAnnee->SetJourFermeture(TypeDemiJournee::Matin, true, date);
  FAnnee->SetJourFermeture(TypeDemiJournee::ApresMidi, true, Jour(2024, 12, 24));
  // This reference follows the block's own list, so the count read after the removal below is the
  // updated one.
  const TArrayOfDateTime& matins = FAnnee->TableauJoursFermeture().GetTableauDates(TypeDemiJournee::Matin);
  ASSERT_EQ(matins.GetNombreElements(), 2);
  EXPECT_EQ(matins.Elements(0), Jour(2024, 11, 1));
  EXPECT_EQ(matins.Elements(1), Jour(2024, 11, 11));
  FAnnee->SetJourFermeture(TypeDemiJournee::Matin, false, Jour(2024, 11, 1));
  EXPECT_EQ(matins.GetNombreElements(), 1);
  // Removing a morning closure leaves the afternoon list as it was.
  EXPECT_EQ(FAnnee->TableauJoursFermeture().GetTableauDates(TypeDemiJournee::ApresMidi).GetNombreElements(), 1);
}

}  // namespace nv::test_parametres_annee
