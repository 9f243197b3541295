// The routines of the meeting sessions: outside a year's dates by whole days only, the sessions outside a
// new year in label order, the pupils a session concerns (never for a past session), the label, the
// default period, the current class in a list and the list display's two routines.
#include "engine/placement/rencontres_sessions.h"

#include <gtest/gtest.h>

#include "engine/placement/support/rencontres_essai.h"
#include "model/timetable/table_zyv_classe.h"
#include "model/timetable/table_zyv_relation_ressource_eleve.h"
#include "model/timetable/table_zyv_relations_rencontre.h"
#include "model/timetable/table_zyv_rencontres.h"

namespace nv::test {
namespace NV_FICHIER {

// Both bounds are day values with no time part, so adding a fraction gives a time of day: 0.25 is
// 06:00 and 0.75 is 18:00.
const TDateTime Debut = JourEssai(2025, 9, 1), Fin = JourEssai(2026, 7, 3);

TEST(SessionsRencontre, OutsideTheYearByWholeDays) {
  struct Cas {
    const char* Nom;
    TDateTime Jour;
    bool Hors;
  };
  // Only cutting the time off gives these answers. Debut - 1 + 0.99 lies a hundredth of a day
  // before Debut, so rounding would move it onto the first day, whereas truncation leaves it on
  // the day before.
  const Cas cas[] = {{"the first day", Debut, false},
                     {"the first day, late", Debut + 0.9, false},
                     {"the last day at 23:59", Fin + 1439.0 / 1440, false},
                     {"the day before the first", Debut - 1 + 0.99, true},
                     {"the day after the last", Fin + 1, true}};
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    TypeSessionRencontre session{};
    session.Jour = c.Jour;
    // The limits carry times too. The session at Debut comes before Debut + 0.75, and the one at
    // 23:59 comes after Fin + 0.25, yet both are inside because only the days are compared.
    EXPECT_EQ(TSessionRencontre::SessionHorsDate(session, Debut + 0.75, Fin + 0.25), c.Hors);
  }
}

TEST(SessionsRencontre, SessionsOutsideANewYearInLabelOrder) {
  TBaseRencontresEssai b;
  auto session = [&](const char* ALibelle, TDateTime AJour) {
    return b.B.Article(b->FSessionRencontre, [&](TypeSessionRencontre& s) {
      s.Libelle = std::string(ALibelle);
      s.Jour = AJour;
    });
  };
  // The late session is created first, so a list in creation order would fail. The middle one
  // falls on Fin itself, which still belongs to the year and must not be listed.
  const uint32_t tard = session("Z late", Fin + 1), dedans = session("M inside", Fin),
                 tot = session("A early", Debut - 1);
  EXPECT_EQ(TSessionRencontre::GetTableauSessionsRencontreHorsAnneeScolaire(*b, Debut, Fin),
            (TCardinalDynArray{tot, tard}));
  ASSERT_TRUE(b->FSessionRencontre->AccederParNumero(dedans));
  EXPECT_EQ(TSessionRencontre::StrLibelleSessionCourante(*b), "M inside");
  TCardinalDynArray liste;
  TSessionRencontre::AjouterSessionCouranteALaListe(*b, liste);
  EXPECT_EQ(liste, (TCardinalDynArray{dedans}));
  // Moving to number 0 leaves no session to describe, so the label must be empty and not the one
  // read just before.
  b->FSessionRencontre->AccederParNumero(0);
  EXPECT_EQ(TSessionRencontre::StrLibelleSessionCourante(*b), "");
}

// A past session concerns no pupil; one from today concerns the pupils of its classes and those that
// already have meetings in it.
TEST(SessionsRencontre, PupilsOfTheCurrentSession) {
  TBaseRencontresEssai b;
  const TDateTime aujourdhui = JourEssai(2025, 3, 20);
  // The clock is replaced so that the result does not depend on the day the test runs. It stands
  // at 19:12, later than the 02:24 of the case named "today, early", which still counts as today.
  b->FSessionRencontre->SetHorloge([&] { return aujourdhui + 0.8; });
  const uint32_t classe = b.B.Classe(), autreClasse = b.B.Classe();
  const uint32_t dansLaClasse = b.Eleve(), ailleurs = b.Eleve(), avecRencontre = b.Eleve();
  // Two pupils get one class each. The third, avecRencontre, gets none, so only its meeting can
  // tie it to a session.
  for (auto [eleve, c] : {std::pair{dansLaClasse, classe}, std::pair{ailleurs, autreClasse}})
    b.B.Article(b->FRelationRessourceEleve, [&, &eleve = eleve, &c = c](TypeRelationRessourceEleve& r) {
      r.NumeroEleve = eleve;
      r.GenreRessource = TypeGenreRessource::Classe;
      r.NumeroRessource = c;
    });
  struct Cas {
    const char* Nom;
    TDateTime Jour;
    bool Concernes;
  };
  const Cas cas[] = {{"today, early", aujourdhui + 0.1, true}, {"yesterday", aujourdhui - 1, false}};
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    // Minute 1080 is 18:00. The session of the first case stays in the base during the second, so
    // the false answers for yesterday also show that only the current session is looked at.
    const uint32_t session = b.Session(1080, 120, 0, 0, c.Jour);
    b.B.Article(b->FRelationClasseSessionRencontre, [&](TypeRelationClasseSessionRencontre& r) {
      r.NumeroClasse = classe;
      r.NumeroSession = session;
    });
    b.B.Article(b->FRencontre, [&](TypeRencontre& r) {
      r.NumeroSessionRencontre = session;
      r.NumeroEleve = avecRencontre;
    });
    ASSERT_TRUE(b->FSessionRencontre->AccederParNumero(session));
    EXPECT_EQ(TSessionRencontre::EleveConcerneParSessionCourante(*b, dansLaClasse), c.Concernes);
    EXPECT_EQ(TSessionRencontre::EleveConcerneParSessionCourante(*b, avecRencontre), c.Concernes);
    EXPECT_FALSE(TSessionRencontre::EleveConcerneParSessionCourante(*b, ailleurs));
  }
}

TEST(SessionsRencontre, SmallRoutines) {
  TBaseRencontresEssai b;
  const uint32_t classe = b.B.Classe();
  ASSERT_TRUE(b->FClasse->AccederParNumero(classe));
  EXPECT_TRUE(TSessionRencontre::ClasseCouranteDansListe(*b, {7, classe}));
  EXPECT_FALSE(TSessionRencontre::ClasseCouranteDansListe(*b, {7}));
  EXPECT_EQ(TSessionRencontre::NumeroPeriodeCalendrierParDefaut(*b),
            b->FSessionRencontre->FTablePeriodeCalendrier->NumeroAnneeComplete());
  // The initial 9 shows that the result is written in both outcomes: the common value when the two
  // are equal, 0 when they differ.
  uint32_t resultat = 9;
  EXPECT_TRUE(TSessionRencontre::ElementEgalReference(4, 4, resultat));
  EXPECT_EQ(resultat, 4u);
  EXPECT_FALSE(TSessionRencontre::ElementEgalReference(4, 5, resultat));
  EXPECT_EQ(resultat, 0u);
  int32_t d1 = 3, d2 = 3;
  EXPECT_TRUE(TSessionRencontre::ElementIdentite(6, resultat, d1, d2));
  EXPECT_EQ(resultat, 6u);
  // ElementIdentite passes its first argument on as the result and brings both counters from 3 to
  // 0.
  EXPECT_EQ(d1 + d2, 0);
}

}  // namespace NV_FICHIER
}  // namespace nv::test
