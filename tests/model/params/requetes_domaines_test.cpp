// The domain queries of a timetable base: the weeks of the calendar periods a domain concerns (a
// calendar of quarters, one holding only the full year, calendar 0, the widening to the full domain),
// and the closed weeks by calendar rank, a third calendar having no element of its own.
#include "model/params/requetes_domaines.h"

#include <gtest/gtest.h>

#include "model/params/support/base_zyv_essai.h"
#include "model/shared/table_drv_calendrier.h"

namespace nv::test {
namespace NV_FICHIER {

TypeDomaine S(int ADebut, int AFin) { return SemainesEssai(ADebut, AFin); }

// The school year covers weeks 1 to 44. Calendar C (rank 1): the full year and four quarters, the
// second closed; calendar E (rank 2): the full year only; calendar G (rank 3): the full year and a
// closed period of weeks 40 to 44.
class RequetesDomaines : public ::testing::Test {
 protected:
  RequetesDomaines() : FDomaines(B->FRequetesDomaines) {
    const uint32_t a = B.Alternance("A");
    Y = B.AnneeComplete();
    T1 = B.Periode("T1", S(1, 12));
    T2 = B.Periode("T2", S(13, 24), true);
    T3 = B.Periode("T3", S(25, 36));
    T4 = B.Periode("T4", S(37, 44));
    T5 = B.Periode("T5", S(40, 44), true);
    C = B.Calendrier(1, TypeModeleCalendrier::Trimestriel);
    E = B.Calendrier(2);
    G = B.Calendrier(3);
    for (uint32_t p : {Y, T1, T2, T3, T4}) B.Lien(a, C, p);
    B.Lien(a, E, Y);
    for (uint32_t p : {Y, T5}) B.Lien(a, G, p);
  }

  TBaseZyvEssai B;
  TRequetesDomaines* FDomaines;
  uint32_t Y = 0, T1 = 0, T2 = 0, T3 = 0, T4 = 0, T5 = 0, C = 0, E = 0, G = 0;
};

TEST_F(RequetesDomaines, TheBaseMakesThemAndTheyStartWithNoClosedWeek) {
  ASSERT_NE(FDomaines, nullptr);
  for (uint32_t rang = 0; rang <= TRequetesDomaines::RangMaxDomainesClotures; ++rang)
    EXPECT_TRUE(FDomaines->DomaineCloture(rang).EstVide()) << rang;
  EXPECT_EQ(FDomaines->DomaineTraitementCalendrierNumero(C, S(14, 14), true), S(13, 24));
}

TEST_F(RequetesDomaines, ThePeriodsThatADomainConcerns) {
  ASSERT_EQ(B.Annee->DomaineAnneeScolaire(), S(1, 44));
  struct TCas {
    const char* Nom;
    uint32_t Calendrier;
    TypeDomaine Domaine, Attendu;
  };
  const uint32_t sansPeriode = B.Calendrier(4);
  const TCas cas[] = {
      {"an empty domain", C, TypeDomaine::DomaineVide(), TypeDomaine::DomaineVide()},
      {"two quarters", C, S(10, 14), S(1, 24)},
      {"the last quarter", C, S(40, 40), S(37, 44)},
      {"every quarter covers the year", C, S(5, 30) + S(44, 44), TypeDomaine::DomainePlein()},
      {"a calendar of the full year only", E, S(5, 5), TypeDomaine::DomainePlein()},
      {"an empty domain, full year only", E, TypeDomaine::DomaineVide(), TypeDomaine::DomaineVide()},
      {"a calendar without periods", sansPeriode, S(1, 52), TypeDomaine::DomaineVide()},
      {"calendar 0: every period met", 0, S(12, 13), S(1, 24)},
      {"calendar 0: overlapping periods", 0, S(41, 41), S(37, 44)},
  };
  for (const TCas& c : cas) {
    SCOPED_TRACE(c.Nom);
    EXPECT_EQ(FDomaines->DomaineDesPeriodesCalendrierConcerneesParLeDomaine(c.Domaine, c.Calendrier), c.Attendu);
    EXPECT_EQ(FDomaines->DomaineTraitementCalendrierNumero(c.Calendrier, c.Domaine, false), c.Attendu);
  }
}

TEST_F(RequetesDomaines, WithOnlyTheFullYearPeriodAnyDomainGivesTheFullDomain) {
  TBaseZyvEssai b;
  b.AnneeComplete();
  auto* domaines = b->FRequetesDomaines;
  EXPECT_EQ(domaines->DomaineDesPeriodesCalendrierConcerneesParLeDomaine(S(3, 3), 0), TypeDomaine::DomainePlein());
  EXPECT_TRUE(domaines->DomaineDesPeriodesCalendrierConcerneesParLeDomaine(TypeDomaine::DomaineVide(), 0).EstVide());
  // A year without weeks never widens a domain.
  TBaseZyvEssai sansAnnee;
  sansAnnee.DefinirAnnee(TBaseZyvEssai::PremierJour, TBaseZyvEssai::PremierJour - 10);
  ASSERT_TRUE(sansAnnee.Annee->DomaineAnneeScolaire().EstVide());
  sansAnnee.Periode("T1", S(1, 12));
  EXPECT_EQ(sansAnnee->FRequetesDomaines->DomaineDesPeriodesCalendrierConcerneesParLeDomaine(S(3, 3), 0), S(1, 12));
}

TEST_F(RequetesDomaines, ClosedWeeksByCalendarRankAndTheirRemoval) {
  FDomaines->InitialiserDomainesClotures();
  EXPECT_EQ(FDomaines->DomaineCloture(0), S(13, 24) + S(40, 44)) << "closed in any calendar";
  EXPECT_EQ(FDomaines->DomaineCloture(1), S(13, 24));
  EXPECT_TRUE(FDomaines->DomaineCloture(2).EstVide());
  struct TCas {
    const char* Nom;
    uint32_t Calendrier;
    TypeDomaine Domaine, Attendu;
  };
  const TCas cas[] = {
      {"calendar C keeps its open quarters", C, S(10, 14), S(1, 12)},
      {"calendar E has no closed week", E, S(14, 14), TypeDomaine::DomainePlein()},
      // Rank 3 has no element: the weeks closed in any calendar are taken out.
      {"calendar G, of rank 3", G, S(41, 41), TypeDomaine::DomaineVide()},
      // Calendar 0: only the weeks closed in every calendar go (none: E closes nothing).
      {"calendar 0", 0, S(14, 14), S(13, 24)},
  };
  for (const TCas& c : cas) {
    SCOPED_TRACE(c.Nom);
    EXPECT_EQ(FDomaines->DomaineTraitementCalendrierNumero(c.Calendrier, c.Domaine, true), c.Attendu);
  }
  EXPECT_EQ(FDomaines->DomaineClotureDuCalendrier(999), FDomaines->DomaineCloture(0)) << "a missing calendar";

  // Reopening the quarter and closing the first: the next computation follows the periods.
  TypePeriodeCalendrier periode = B->FPeriodeCalendrier->Get(T2);
  periode.EstCloturee = false;
  B->FPeriodeCalendrier->ModifierCS(T2, periode);
  periode = B->FPeriodeCalendrier->Get(T1);
  periode.EstCloturee = true;
  B->FPeriodeCalendrier->ModifierCS(T1, periode);
  EXPECT_EQ(FDomaines->DomaineCloture(1), S(13, 24)) << "until recomputed";
  FDomaines->MettreAJourDomainesClotures();
  EXPECT_EQ(FDomaines->DomaineCloture(1), S(1, 12));
  EXPECT_EQ(FDomaines->DomaineTraitementCalendrierNumero(C, S(10, 14), true), S(13, 24));
}

}  // namespace NV_FICHIER
}  // namespace nv::test
