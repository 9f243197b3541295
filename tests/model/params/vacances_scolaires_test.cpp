// The school holidays of a zone from small "vacances.xml" fixtures: a summer period clipped to
// 31 July that gives the start of the year, a zone of two periods only, a zone on the calendar year,
// the anchor year, a missing file or zone, and a malformed date (journalled, the zone undefined,
// nothing escaping), with the dates a new year block then takes.
#include "model/params/vacances_scolaires.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "core/support/dossier_temporaire.h"
#include "core/support/journaux_espion.h"
#include "model/params/support/parametres_drv_essai.h"

namespace nv::test_vacances_scolaires {
namespace {

using namespace ::nv::test;

using Periode = std::pair<std::string, std::string>;
// One zone element of a fixture. The dates stay as text and reach the XML unchanged, so a fixture
// can carry values no date type would hold, such as month 13.
struct Zone {
  std::string Libelle;
  std::vector<Periode> Periodes;
};

// Labels and dates are pasted in without XML escaping, so they must not contain quotes, ampersands
// or angle brackets. A zone with no periods still gets its element, which is empty.
std::string Calendrier(const std::vector<Zone>& AZones) {
  std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<calendrier>\n";
  for (const Zone& zone : AZones) {
    xml += "  <zone libelle=\"" + zone.Libelle + "\">\n";
    for (const auto& [debut, fin] : zone.Periodes)
      xml += "    <vacances debut=\"" + debut + "\" fin=\"" + fin + "\"/>\n";
    xml += "  </zone>\n";
  }
  return xml + "</calendrier>\n";
}

TDateTime Jour(int AAnnee, int AMois, int AJour) { return EncoderDate(AAnnee, AMois, AJour); }

// Six periods around the school year 2024-2025: three summers, two autumns and one Christmas. The
// first and last fall outside that year, so the tests can tell filtering from plain reading.
const Zone ZoneA = {"A",
                    {{"2023-07-08", "2023-09-04"},
                     {"2024-07-20", "2024-09-03"},
                     {"2024-10-19", "2024-11-04"},
                     {"2024-12-21", "2025-01-06"},
                     {"2025-07-05", "2025-09-01"},
                     {"2025-10-18", "2025-11-03"}}};

// Gives each test its own temporary folder. Every fixture is written under the same name, so a
// path returned earlier designates whatever was written last.
class VacancesScolaires : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(FDossier.Valide()); }
  std::string Fichier(const std::vector<Zone>& AZones) { return FDossier.Ecrire("vacances.xml", Calendrier(AZones)); }
  DossierTemporaire FDossier;
};

}  // namespace

TEST_F(VacancesScolaires, ASummerPeriodIsClippedTo31JulyAndTheYearRunsBetweenTwoSummers) {
  const TRecuperateurDatesAnneeScolaireZone zone(TypeZoneDeVacances::ZoneA, Jour(2024, 9, 1), Jour(2025, 8, 30),
                                                 Fichier({ZoneA, {"B", {}}}));
  // The start date, 1 September 2024, gives 2024 although the limit lies in August 2025.
  EXPECT_EQ(zone.AnneePourCalcul(), 2024);
  ASSERT_TRUE(zone.LesVacancesScolairesSontDefinies());
  // The summer of 2023 ends too early, the autumn of 2025 starts too late.
  const TypeTableauVacancesScolaires attendu = {{Jour(2024, 7, 31), Jour(2024, 9, 3)},
                                                {Jour(2024, 10, 19), Jour(2024, 11, 4)},
                                                {Jour(2024, 12, 21), Jour(2025, 1, 6)},
                                                {Jour(2025, 7, 5), Jour(2025, 8, 31)}};
  // Both ends are cut to the year's window: the summer starting on 20 July 2024 begins on 31 July,
  // and the one ending on 1 September 2025 stops on 31 August.
  EXPECT_EQ(zone.Vacances(), attendu);
  // The year starts where the first kept period ends and finishes where the last one starts, so
  // the clipped outer bounds do not affect either date.
  EXPECT_EQ(zone.GetDateDebutAnneeScolaire(), Jour(2024, 9, 3));
  EXPECT_EQ(zone.GetDateFinAnneeScolaire(), Jour(2025, 7, 5));
}

TEST_F(VacancesScolaires, TheAnchorYear) {
  // Only zone A is in the file, yet the Caledonian and Wallis cases below expect a year too: the
  // anchor year does not depend on finding the zone's periods.
  const std::string fichier = Fichier({ZoneA});
  struct Cas {
    TypeZoneDeVacances Zone;
    // A Limite of 0 stands for no limit.
    TDateTime Debut, Limite;
    int Annee;
  };
  // With a start on 10 January 2025, a limit up to 1 August 2025 keeps the year begun in 2024,
  // while 2 August or no limit gives 2025. For the calendar-year zones, a start on 20 December
  // 2024 already counts for 2025, whereas 20 June 2024 stays in 2024.
  for (const Cas& c : {Cas{TypeZoneDeVacances::ZoneA, Jour(2025, 1, 10), Jour(2025, 7, 1), 2024},
                       Cas{TypeZoneDeVacances::ZoneA, Jour(2025, 1, 10), Jour(2025, 8, 1), 2024},
                       Cas{TypeZoneDeVacances::ZoneA, Jour(2025, 1, 10), Jour(2025, 8, 2), 2025},
                       Cas{TypeZoneDeVacances::ZoneA, Jour(2025, 1, 10), 0, 2025},
                       Cas{TypeZoneDeVacances::ZoneCaledonie, Jour(2024, 12, 20), 0, 2025},
                       Cas{TypeZoneDeVacances::ZoneWallisFutuna, Jour(2024, 6, 20), 0, 2024}}) {
    SCOPED_TRACE(DateEnChaineCourte(c.Debut) + " " + DateEnChaineCourte(c.Limite));
    EXPECT_EQ(TRecuperateurDatesAnneeScolaireZone(c.Zone, c.Debut, c.Limite, fichier).AnneePourCalcul(), c.Annee);
  }
}

// Both periods are well formed and fall in the requested year, so their number alone makes the
// zone undefined. The two date getters then return 0, which callers must not take for a real day.
TEST_F(VacancesScolaires, TwoPeriodsOnlyLeaveTheZoneUndefined) {
  const TRecuperateurDatesAnneeScolaireZone zone(
      TypeZoneDeVacances::ZoneB, Jour(2024, 9, 1), Jour(2025, 8, 30),
      Fichier({{"B", {{"2024-07-06", "2024-09-02"}, {"2024-10-19", "2024-11-04"}}}}));
  EXPECT_FALSE(zone.LesVacancesScolairesSontDefinies());
  EXPECT_EQ(zone.GetDateDebutAnneeScolaire(), 0);
  EXPECT_EQ(zone.GetDateFinAnneeScolaire(), 0);
}

TEST_F(VacancesScolaires, AZoneOnTheCalendarYear) {
  // The label carries its accent because it must match the text looked up for ZoneCaledonie.
  const Zone caledonie = {"Calédonie",
                          {{"2024-12-14", "2025-02-16"},
                           {"2025-04-12", "2025-04-27"},
                           {"2025-06-07", "2025-06-22"},
                           {"2025-12-13", "2026-02-15"},
                           {"2026-04-11", "2026-04-26"}}};
  const TRecuperateurDatesAnneeScolaireZone zone(TypeZoneDeVacances::ZoneCaledonie, Jour(2024, 12, 20), 0,
                                                 Fichier({ZoneA, caledonie}));
  EXPECT_EQ(zone.AnneePourCalcul(), 2025);
  const TypeTableauVacancesScolaires attendu = {{Jour(2024, 12, 14), Jour(2025, 2, 16)},
                                                {Jour(2025, 4, 12), Jour(2025, 4, 27)},
                                                {Jour(2025, 6, 7), Jour(2025, 6, 22)},
                                                {Jour(2025, 12, 13), Jour(2026, 1, 31)}};
  // The window here closes on 31 January: the summer ending on 15 February 2026 is cut to that day
  // and the April 2026 period is dropped. The first period keeps its December 2024 start.
  EXPECT_EQ(zone.Vacances(), attendu);
  EXPECT_EQ(zone.GetDateDebutAnneeScolaire(), Jour(2025, 2, 16));
  EXPECT_EQ(zone.GetDateFinAnneeScolaire(), Jour(2025, 12, 13));
}

TEST_F(VacancesScolaires, AMissingFileZoneOrLabelGivesNoPeriod) {
  const std::string fichier = Fichier({ZoneA});
  for (const auto& [nom, zone, chemin] :
       {std::tuple{"no file", TypeZoneDeVacances::ZoneA, FDossier / "absent.xml"},
        std::tuple{"zone absent from the file", TypeZoneDeVacances::ZoneReunion, fichier},
        std::tuple{"no zone", TypeZoneDeVacances::ZoneNulle, fichier}}) {
    SCOPED_TRACE(nom);
    // Created before the object under test, so that anything journalled during construction is
    // seen. Absent data is an ordinary situation and must leave the journal empty, unlike
    // malformed data.
    TJournauxEspionEnregistre journaux;
    const TRecuperateurDatesAnneeScolaireZone recuperateur(zone, Jour(2024, 9, 1), Jour(2025, 8, 30), chemin);
    EXPECT_FALSE(recuperateur.LesVacancesScolairesSontDefinies());
    EXPECT_TRUE(journaux->Evenements.empty());
  }
  EXPECT_EQ(LibelleZoneDeVacances(TypeZoneDeVacances::ZoneReunion), "Réunion");
  EXPECT_EQ(LibelleZoneDeVacances(TypeZoneDeVacances::ZoneStPierreMiquelon), "StPierreMiquelon");
}

// Several of these fixtures hold only two periods, which would leave the zone undefined anyway.
// The journal entry is what shows that the bad content was detected.
TEST_F(VacancesScolaires, AMalformedDateOrFileIsJournalledAndLeavesTheZoneUndefined) {
  for (const auto& [nom, contenu] :
       {std::pair{"month 13", Calendrier({{"A", {{"2024-07-06", "2024-13-02"}, {"2024-10-19", "2024-11-04"}}}})},
        std::pair{"short date", Calendrier({{"A", {{"2024-7-6", "2024-09-02"}, {"2024-10-19", "2024-11-04"}}}})},
        std::pair{"letters", Calendrier({{"A", {{"2024-07-06", "2024-09-02"}, {"2024-1x-19", "2024-11-04"}}}})},
        std::pair{"no attribute", std::string("<calendrier><zone libelle=\"A\"><vacances/></zone></calendrier>")},
        std::pair{"not XML", std::string("<calendrier><zone")}}) {
    SCOPED_TRACE(nom);
    const std::string fichier = FDossier.Ecrire("vacances.xml", contenu);
    // A new spy for each case keeps the count of one event independent of the previous cases.
    TJournauxEspionEnregistre journaux;
    const TRecuperateurDatesAnneeScolaireZone zone(TypeZoneDeVacances::ZoneA, Jour(2024, 9, 1), Jour(2025, 8, 30),
                                                   fichier);
    EXPECT_FALSE(zone.LesVacancesScolairesSontDefinies());
    ASSERT_EQ(journaux->Evenements.size(), 1u);
    EXPECT_EQ(journaux->Evenements[0].Categorie, "Base");
    EXPECT_EQ(journaux->Evenements[0].Priorite, PrioriteAnomalie);
    EXPECT_EQ(journaux->Evenements[0].Description, MsgFichierVacancesIncorrect);
    // The detail must name the file, since the description is the same for every kind of error.
    EXPECT_NE(journaux->Evenements[0].Detail.find(fichier), std::string::npos);
  }
}

TEST_F(VacancesScolaires, ANewYearTakesTheHolidayDatesOrTheDefaults) {
  struct Cas {
    const char* Nom;
    std::string Contenu;
    TDateTime Premiere, Derniere;
  };
  // Without holiday data: 1 September moved to the Monday, 363 days on (moved alike).
  const std::vector<Cas> cas = {
      {"zone A", Calendrier({ZoneA}), Jour(2024, 9, 3), Jour(2025, 7, 5)},
      {"malformed date", Calendrier({{"A", {{"2024-07-06", "2024-09-xx"}}}}), Jour(2024, 9, 2), Jour(2025, 8, 31)},
      {"periods around neither summer",
       Calendrier({{"A", {{"2024-10-19", "2024-11-04"}, {"2024-12-21", "2025-01-06"}, {"2025-02-08", "2025-02-24"}}}}),
       Jour(2024, 9, 2), Jour(2025, 8, 31)},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    TJournauxEspionEnregistre journaux;
    const std::string fichier = FDossier.Ecrire("vacances.xml", c.Contenu);
    // The year block keeps a pointer to the grid, so the grid is declared first and destroyed
    // last.
    UniqueObjet<TParametresGrille> grille(Creer<TParametresGrille>());
    grille->Initialiser();
    UniqueObjet<TParametresAnnee> annee(Creer<TParametresAnnee>(grille.get()));
    // The clock and the holiday file must be set before Initialiser, which works out the dates
    // from them.
    annee->SetHorloge(&MaintenantEssai);
    annee->SetFichierVacances(fichier);
    annee->Initialiser();
    // For the defaults, 1 September 2024 is a Sunday, so the year starts on Monday 2 September,
    // and 363 days later is 31 August 2025. The third case has three valid periods but still takes
    // these defaults, as no summer bounds the year.
    EXPECT_EQ(annee->PremiereDate(), c.Premiere);
    EXPECT_EQ(annee->DerniereDate(), c.Derniere);
  }
}

}  // namespace nv::test_vacances_scolaires
