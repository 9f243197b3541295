// The calendar rules, each alone in a course set and run through the set's evaluation on small bases
// (Monday to Friday, ten places a day, weeks from Monday 2 September 2024): the closed weeks of the
// course's calendar by rank and the week choice of a fortnight father's children; public holidays as
// whole days, within one week forbidden even outside the evaluated weeks, and the wholly holiday weeks;
// absences of the resource evaluated, each applied once; class councils for teachers and rooms only, on
// their own weeks.
#include "engine/placement/contraintes_calendrier.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/placement/support/jeu_contraintes_essai.h"
#include "model/params/parametres_annee.h"
#include "model/params/requetes_domaines.h"
#include "model/shared/genres_semaines.h"
#include "model/timetable/diagnostic.h"
#include "model/timetable/table_zyv_cours.h"
#include "model/timetable/table_zyv_relation_cours_ressource.h"
#include "model/timetable/types_cours.h"

namespace nv::test {
namespace NV_FICHIER {

using D = TypeDiagnostic;
using G = TypeGenreRessource;
using E = TypeEtatCours;
using P = TypeParenteCours;
using S = TypeStatutCours;
using GP = TypeGenrePeriode;

// Both bounds are included: W(1, 3) is weeks 1, 2 and 3. A single braced argument picks the other
// overload, so W(2, 4) holds three weeks and W({2, 4}) only two; the braces matter when a case is
// edited.
TypeDomaine W(int ADebut, int AFin) { return SemainesEssai(ADebut, AFin); }
TypeDomaine W(std::initializer_list<int> ASemaines) {
  TypeDomaine d;
  for (int w : ASemaines) d.Inclure(w);
  return d;
}
// The annual place of a place of a weekday (0: Monday) of a week: ten places a day, seven days a week.
uint32_t Annuelle(int ASemaine, int AJour, int APlace) {
  // Weeks count from 1 and days and places from 0: Tuesday of week 2 at place 2 gives 70 + 10 + 2
  // = 82. The sum is signed before the cast, so week 0 would wrap to a huge number. Saturday and
  // Sunday take 50 to 69 of their week, past the 50 places the tests look at.
  return static_cast<uint32_t>((ASemaine - 1) * 70 + AJour * 10 + APlace);
}
// A TDateTime counts in days, so the weekday is added as it is and the hour as a fraction: Jour(3,
// 2, 14) is Wednesday 18 September at 14:00. Being a double, the hour keeps the division by 24
// from truncating.
TDateTime Jour(int ASemaine, int AJour, double AHeure = 0) {
  return TBaseZyvEssai::LundiSemaine(ASemaine) + AJour + AHeure / 24;
}

// A base with the engine's state, values over its grid and a set holding the one constraint under test.
struct Banc : TJeuContraintesEssai {
  // A course to place of a duration (its own father unless a child), with resources on every week.
  uint32_t Cours(uint32_t ADuree, std::vector<std::pair<G, uint32_t>> ARessources = {}, P AParente = P::CoursSimple,
                 uint32_t APere = 0, GP APeriode = GP::SemaineAB, uint32_t ACalendrier = 0) {
    // The calendar has no field of its own in this list and goes in through Completer; 0 leaves
    // the course without one. The lambda reads the parameter by reference, so it may only run
    // while this call lasts.
    return CreerCours({.Duree = ADuree,
                       .Periode = APeriode,
                       .Parente = AParente,
                       .Pere = APere,
                       .Ressources = std::move(ARessources),
                       .Completer = [&](TypeCours& k) { k.NumeroCalendrier = ACalendrier; }});
  }
};

// The places expected on one week, with the reason.
struct Attendu {
  int Semaine;
  // Ranges of places with both ends included, separated by commas, as in "0-1,48-49". It is
  // compared as text with what Places returns, so the spelling must match exactly.
  std::string Places;
};

// --- closed periods -------------------------------------------------------------------------------------

TEST(ContraintesCalendrier, ClosedWeeksOfTheCoursesCalendarByRankOnEveryPlace) {
  // Calendars of ranks 1, 2 and 3, each with a closed period; rank 0 keeps the weeks closed in any.
  struct Cas {
    const char* Nom;
    // Used directly as the index into calendriers, whose entry 0 holds the number 0 for a course
    // without a calendar.
    int Calendrier;  // 0: none, else the rank
    TypeDomaine Domaine;
    TypeDomaine Closes;
  };
  // The six weeks expected without a calendar are the union of the three closed periods: 1 to 3, 6
  // to 7, and 9. The last case closes weeks 1 to 3 but evaluates 4 to 10, so nothing may be
  // forbidden.
  const Cas cas[] = {
      {"rank 1", 1, W(1, 10), W(1, 3)},
      {"rank 2", 2, W(1, 10), W(6, 7)},
      {"no calendar: closed in any calendar", 0, W(1, 10), W({1, 2, 3, 6, 7, 9})},
      {"a rank without its own weeks: as no calendar", 3, W(1, 10), W({1, 2, 3, 6, 7, 9})},
      {"closed weeks outside the evaluated weeks", 1, W(4, 10), {}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    // A fresh base, set and values for each case, so that no forbid from one case reaches the
    // next.
    Banc b;
    const uint32_t alternance = b.B.Alternance("A");
    uint32_t calendriers[4] = {0, b.B.Calendrier(1), b.B.Calendrier(2), b.B.Calendrier(3)};
    // The last argument marks the period as closed. T1b leaves it out, and its weeks 4 and 5 are
    // expected to stay possible in every case.
    b.B.Lien(alternance, calendriers[1], b.B.Periode("T1", W(1, 3), true));
    b.B.Lien(alternance, calendriers[1], b.B.Periode("T1b", W(4, 5)));
    b.B.Lien(alternance, calendriers[2], b.B.Periode("T2", W(6, 7), true));
    // Week 9 is this calendar's only closed period, yet the case of rank 3 expects the same six
    // weeks as a course without a calendar.
    b.B.Lien(alternance, calendriers[3], b.B.Periode("T3", W(9, 9), true));
    // Comes after the four links and before the evaluation, so that the closed weeks are set up
    // from the complete calendars.
    b.B->FRequetesDomaines->InitialiserDomainesClotures();
    b.NouveauJeu(
        {{1, Creer<TContraintePeriodesClotureesCours>(
                 &*b.B, TypeDiagnostics{D::DiagChoixSemaineCours, D::DiagPeriodeCloturee}, D::DiagAucun, nullptr)}});
    const uint32_t k = b.Cours(1, {}, P::CoursSimple, 0, GP::SemaineAB, calendriers[c.Calendrier]);
    b.Evaluer(k, c.Domaine);
    // Goes two weeks past the longest evaluated domain, so a forbid spilling over its end shows up
    // in week 11 or 12.
    for (int w = 1; w <= 12; ++w) {
      // Closing a week takes its whole grid: five days of ten places, 0 to 49.
      const std::string attendu = c.Closes.Contient(w) ? "0-49" : "";
      EXPECT_EQ(b.Places(w, D::DiagPeriodeCloturee), attendu) << "week " << w;
      // Read without a cause, the places cover every reason. The week choice reason is active in
      // this set too, so this also shows that it adds nothing here.
      EXPECT_EQ(b.Places(w), attendu) << "week " << w << ": nothing else";
    }
  }
}

TEST(ContraintesCalendrier, WeeksLeftToTheOtherFortnightByTheChildrensWeekChoice) {
  // Odd weeks are the first fortnight, even weeks the second. The father's calendar: weeks 1 to 6.
  struct Cas {
    const char* Nom;
    GP PeriodePere;
    std::vector<GP> Fils;  // the first is evaluated
    TypeDomaine Domaine;
    // Can hold weeks without anything being forbidden: for a child of week A on weeks 2 and 3 it
    // is week 2 alone, and the rule stays silent because week 3 remains usable.
    TypeDomaine Hors;  // DomaineHorsChoixSemaine
    // In this table it is true exactly when Hors is not empty and equals the whole evaluated
    // domain. A new case should keep to that.
    bool Interdit;     // every place of those weeks forbidden
  };
  const Cas cas[] = {
      {"children of week A, second-fortnight weeks",
       GP::SemaineAB,
       {GP::SemaineA, GP::SemaineA},
       W({2, 4}),
       W({2, 4}),
       true},
      {"one evaluated week in the first fortnight: nothing", GP::SemaineAB, {GP::SemaineA}, W(2, 3), W({2}), false},
      {"children of weeks A and B: every week", GP::SemaineAB, {GP::SemaineA, GP::SemaineB}, W(2, 3), W(2, 3), true},
      {"a weekly child adds nothing", GP::SemaineAB, {GP::SemaineAB, GP::SemaineB}, W({3}), W({3}), true},
      {"weekly children only", GP::SemaineAB, {GP::SemaineAB}, W(2, 3), {}, false},
      {"a father of week A", GP::SemaineA, {GP::SemaineA}, W({2}), {}, false},
      {"outside the father's calendar", GP::SemaineAB, {GP::SemaineA}, W({8}), {}, false},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    Banc b;
    // Makes the odd and even weeks the two fortnights; without it the weeks A and B of the cases
    // would not match the expected domains.
    b.B.AlternerSemaines();
    const uint32_t calendrier = b.B.Calendrier(1);
    b.B.Lien(b.B.Alternance("A"), calendrier, b.B.Periode("T", W(1, 6)));
    b.NouveauJeu(
        {{1, Creer<TContraintePeriodesClotureesCours>(
                 &*b.B, TypeDiagnostics{D::DiagChoixSemaineCours, D::DiagPeriodeCloturee}, D::DiagAucun, nullptr)}});
    // Created before its children, which need its number. It alone receives the calendar: the
    // children get none, yet week 8, outside the father's period, is expected to give an empty
    // domain.
    const uint32_t pere = b.Cours(1, {}, P::CoursPere, 0, c.PeriodePere, calendrier);
    std::vector<uint32_t> fils;
    for (GP periode : c.Fils) fils.push_back(b.Cours(1, {}, P::CoursFils, pere, periode));
    // The question is asked of the first child, then of the father, and must get one answer: the
    // choice belongs to the family, not to the course asked about.
    EXPECT_EQ(DomaineHorsChoixSemaine(*b.B, fils[0], c.Domaine), c.Hors);
    EXPECT_EQ(DomaineHorsChoixSemaine(*b.B, pere, c.Domaine), c.Hors) << "the father itself";
    b.Evaluer(fils[0], c.Domaine);
    for (int w = 1; w <= 8; ++w) {
      const bool interdite = c.Interdit && c.Domaine.Contient(w);
      EXPECT_EQ(b.Places(w), interdite ? "0-49" : "") << "week " << w;
      if (interdite) {
        EXPECT_EQ(b.Places(w, D::DiagChoixSemaineCours), "0-49") << "week " << w;
      }
    }
  }
  // A new base without courses: an unknown number must give an empty domain even when the whole
  // year is asked for.
  Banc b;
  EXPECT_TRUE(DomaineHorsChoixSemaine(*b.B, 999, W(1, 52)).EstVide()) << "a missing course";
}

// --- public holidays ------------------------------------------------------------------------------------

TEST(ContraintesCalendrier, PublicHolidaysAreWholeDaysFromTheirFirstToTheirLastPlace) {
  struct Cas {
    const char* Nom;
    // Run on the new base before the constraint is created, so the holidays are in place by then.
    std::function<void(TBaseZyvEssai&)> Feries;
    TypeDomaine Domaine;
    std::vector<Attendu> Semaines;  // every other week of 1 to 8: nothing
    uint32_t Duree = 1;
  };
  // From Thursday of week 4 to Tuesday of week 6 the holiday covers places 30 to 49, then 0 to 49,
  // then 0 to 19, each kept only if its week is evaluated. The course of two places gets no forbid
  // at 19, though it would run into the Wednesday; absences and councils, below, do count that
  // earlier start.
  const Cas cas[] = {
      {"one Wednesday", [](TBaseZyvEssai& B) { B.Ferie(Jour(3, 2), Jour(3, 2)); }, W(1, 5), {{3, "20-29"}}},
      {"starting on a Wednesday afternoon: the whole Wednesday, up to the end of Thursday",
       [](TBaseZyvEssai& B) { B.Ferie(Jour(3, 2, 14), Jour(3, 3, 10)); },
       W(1, 5),
       {{3, "20-39"}}},
      {"within one week: forbidden outside the evaluated weeks too",
       [](TBaseZyvEssai& B) { B.Ferie(Jour(3, 2), Jour(3, 2)); },
       W(5, 8),
       {{3, "20-29"}}},
      {"over three weeks: only on the evaluated weeks",
       [](TBaseZyvEssai& B) { B.Ferie(Jour(4, 3), Jour(6, 1)); },
       W(1, 5),
       {{4, "30-49"}, {5, "0-49"}}},
      {"over three weeks, the last one evaluated",
       [](TBaseZyvEssai& B) { B.Ferie(Jour(4, 3), Jour(6, 1)); },
       W(6, 8),
       {{6, "0-19"}}},
      {"a course of two places: the starts inside the days only",
       [](TBaseZyvEssai& B) { B.Ferie(Jour(3, 2), Jour(3, 2)); },
       W(3, 3),
       {{3, "20-29"}},
       2},
      {"a weekend: no working day", [](TBaseZyvEssai& B) { B.Ferie(Jour(3, 5), Jour(3, 6)); }, W(1, 5), {}},
      {"before the first week", [](TBaseZyvEssai& B) { B.Ferie(Jour(0, 2), Jour(0, 3)); }, W(1, 5), {}},
      {"the wholly holiday weeks of the year",
       [](TBaseZyvEssai& B) {
         // Week 7 lies outside the evaluated weeks 1 to 5, so only week 2 is expected.
         B.Annee->SetSemainesCompletesFeriees(W({2, 7}));
       },
       W(1, 5),
       {{2, "0-49"}}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    Banc b;
    c.Feries(b.B);
    b.NouveauJeu({{1, Creer<TContrainteJoursFeries>(&*b.B, TypeDiagnostics{D::DiagJourFerie}, D::DiagAucun, nullptr)}});
    b.Evaluer(b.Cours(c.Duree), c.Domaine);
    for (int w = 1; w <= 8; ++w) {
      // Stays empty for a week the case doesn't list, so unlisted weeks are checked to be free
      // too.
      std::string attendu;
      for (const Attendu& a : c.Semaines)
        if (a.Semaine == w) attendu = a.Places;
      EXPECT_EQ(b.Places(w, D::DiagJourFerie), attendu) << "week " << w;
      // A course of two places starting on a day's last place, such as 9, would run past the day,
      // so other reasons may forbid places there.
      if (c.Duree == 1) {
        EXPECT_EQ(b.Places(w), attendu) << "week " << w << ": nothing else";
      }
    }
  }
}

// --- absences -------------------------------------------------------------------------------------------

// Values that count the forbids each place receives.
class ValeursComptees : public TValeursPlaces {
 public:
  using TValeursPlaces::TValeursPlaces;
  TypeDomaine InterdireDomainePlace(const TypeDomaine& ADomaine, uint32_t APlace, TypeDiagnostic ACauseDiagno,
                                    TypeGenreDiagnostic AGenreDiagno, const TypeArgsEtendus* AArgs) override {
    // Calls with no week are not counted, since they forbid nothing. The count has no bounds
    // check: the place must be below the 50 entries of Appels.
    if (!ADomaine.EstVide()) ++Appels[APlace];
    // Still forwarded, so the forbids and the returned domain are those of the ordinary values.
    return TValeursPlaces::InterdireDomainePlace(ADomaine, APlace, ACauseDiagno, AGenreDiagno, AArgs);
  }
  std::vector<int> Appels = std::vector<int>(50, 0);
};

TEST(ContraintesCalendrier, AbsencesOfTheResourceEvaluatedOnEveryPlaceTheyCover) {
  struct Cas {
    const char* Nom;
    // First and last annual place, both included.
    std::vector<std::pair<uint32_t, uint32_t>> Absences;  // of the teacher, annual places
    std::vector<Attendu> Semaines;                        // weeks 1 to 10 evaluated
    uint32_t Duree = 1;
    bool AutreProf = false;  // the absences are another teacher's
  };
  // Annual places 82 to 86 less the 70 of week 1 give 12 to 16. A course of two places also meets
  // the absence when it starts at 11. The Saturday start is annual place 120, outside the working
  // grid, so only Monday's 140 to 144 remain, places 0 to 4 of week 3.
  const Cas cas[] = {
      {"a Tuesday morning", {{Annuelle(2, 1, 2), Annuelle(2, 1, 6)}}, {{2, "12-16"}}},
      {"a course of two places also before it", {{Annuelle(2, 1, 2), Annuelle(2, 1, 6)}}, {{2, "11-16"}}, 2},
      {"over three weeks", {{Annuelle(3, 3, 5), Annuelle(5, 1, 3)}}, {{3, "35-49"}, {4, "0-49"}, {5, "0-13"}}},
      {"from a Saturday: from the Monday after", {{Annuelle(2, 5, 0), Annuelle(3, 0, 4)}}, {{3, "0-4"}}},
      {"two absences",
       {{Annuelle(2, 0, 0), Annuelle(2, 0, 1)}, {Annuelle(2, 4, 8), Annuelle(2, 4, 9)}},
       {{2, "0-1,48-49"}}},
      {"the same places twice",
       {{Annuelle(2, 1, 2), Annuelle(2, 1, 3)}, {Annuelle(2, 1, 2), Annuelle(2, 1, 3)}},
       {{2, "12-13"}}},
      {"another teacher's", {{Annuelle(2, 1, 2), Annuelle(2, 1, 6)}}, {}, 1, true},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    Banc b;
    const uint32_t pr = b.B.Professeur(), autre = b.B.Professeur();
    // The course always holds the first teacher; giving the absences to the second shows that they
    // are filtered by resource.
    for (const auto& [debut, fin] : c.Absences) b.B.Absence(G::Professeur, c.AutreProf ? autre : pr, debut, fin);
    b.NouveauJeu({{2, Creer<TContrainteAbsenceRessource>(&*b.B, TypeDiagnostics{D::DiagAbsenceRessource}, D::DiagAucun,
                                                         nullptr)}});
    b.Evaluer(b.Cours(c.Duree, {{G::Professeur, pr}}), W(1, 10));
    for (int w = 1; w <= 10; ++w) {
      std::string attendu;
      for (const Attendu& a : c.Semaines)
        if (a.Semaine == w) attendu = a.Places;
      EXPECT_EQ(b.Places(w, D::DiagAbsenceRessource), attendu) << "week " << w;
    }
  }
}

TEST(ContraintesCalendrier, AnAbsenceIsAppliedOncePerPlaceAndReportedForItsResource) {
  Banc b;
  const uint32_t pr = b.B.Professeur(), c = b.B.Classe();
  b.B.Absence(G::Professeur, pr, Annuelle(2, 1, 2), Annuelle(2, 1, 3));
  b.NouveauJeu({{2, Creer<TContrainteAbsenceRessource>(&*b.B, TypeDiagnostics{D::DiagAbsenceRessource}, D::DiagAucun,
                                                       nullptr)}});
  const uint32_t k = b.Cours(1, {{G::Professeur, pr}, {G::Classe, c}});
  // The test's own values replace those of the bench, because a forbid applied twice leaves the
  // same weeks as one applied once: only the count can tell them apart.
  ValeursComptees valeurs{b.Grille(), EtatMoteur(*b.B).Reserves()};
  b.EvaluerDans(valeurs, k, W(1, 4), true);
  // Tuesday's places 2 and 3 are 12 and 13 of the week. Each gets a single call and the other
  // places none.
  for (uint32_t p = 0; p < 50; ++p) EXPECT_EQ(valeurs.Appels[p], p == 12 || p == 13 ? 1 : 0) << "place " << p;
  const TDiagnostics* diagnostics = b.Diagnostics();
  ASSERT_NE(diagnostics, nullptr);
  EXPECT_TRUE(
      diagnostics->DiagnosticsRessourceNumeroDuGenre(G::Professeur, pr, W(2, 2), 12).Contient(D::DiagAbsenceRessource));
  // The class shares the course but has no absence, so the reason must not be reported against it.
  EXPECT_FALSE(
      diagnostics->DiagnosticsRessourceNumeroDuGenre(G::Classe, c, W(2, 2), 12).Contient(D::DiagAbsenceRessource));
}

// --- class councils -------------------------------------------------------------------------------------

TEST(ContraintesCalendrier, ClassCouncilsOccupyTeachersAndRoomsOnTheirOwnWeeks) {
  struct Cas {
    const char* Nom;
    // Index into the ressources array below; the two must keep the same order.
    int Ressource;  // 0 the teacher of the council, 1 its room, 2 its class, 3 another teacher
    TypeDomaine Domaine;
    std::vector<Attendu> Semaines;  // weeks 1 to 4
    uint32_t Duree = 1;
  };
  // Tuesday is day 1 and the council starts at place 4, so it sits at 10 + 4 = 14. A course of two
  // places starting at 13 also runs into it.
  const Cas cas[] = {
      {"its teacher, on the session's week only", 0, W(1, 4), {{2, "14"}}},
      {"its room, not compulsory", 1, W(1, 4), {{2, "14"}}},
      {"its class: never", 2, W(1, 4), {}},
      {"another teacher", 3, W(1, 4), {}},
      {"a course of two places", 0, W(1, 4), {{2, "13-14"}}, 2},
      {"weeks without the session", 0, W(3, 4), {}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    Banc b;
    // Week 2 (Monday 9 to Friday 13 September); the council day starts at place 4, three places long.
    const uint32_t session = b.B.Session(Jour(2, 0), Jour(2, 4), 4, 1, 3);
    const uint32_t pr = b.B.Professeur(), sa = b.B.Salle(), cl = b.B.Classe(), autre = b.B.Professeur();
    // A council on Tuesday (session day 1), at its first place: Tuesday place 4.
    const uint32_t conseil = b.B.CoursPlace(S::ConseilDeClasse, E::Pose, 1 * 3 + 0, 1, W(1, 44));
    // The class is tied to the council like the teacher and the room, so its empty result comes
    // from the rule and not from a missing relation.
    for (const auto& [genre, numero, obligatoire] :
         {std::tuple{G::Professeur, pr, true}, std::tuple{G::Salle, sa, false}, std::tuple{G::Classe, cl, true}}) {
      TypeRelationCoursRessource r = b.B.NouvelleRelation(conseil, genre, numero);
      // The relations run over weeks 1 to 44, far wider than the single week expected: the week
      // has to come from the session.
      r.DomaineRelation = W(1, 44);
      r.RessourceObligatoire = obligatoire;
      b.B.CreerRelation(r);
    }
    // Ties the council to its session, which spans Monday to Friday of week 2. The council's
    // position, 1 * 3 + 0, counts in the session's days of three places, not in the grid's ten.
    b.B.Conseil(session, conseil);
    b.NouveauJeu({{2, Creer<TContrainteConseilDeClasse>(&*b.B, TypeDiagnostics{D::DiagPresenceConseil}, D::DiagAucun,
                                                        nullptr)}});
    const std::pair<G, uint32_t> ressources[] = {
        {G::Professeur, pr}, {G::Salle, sa}, {G::Classe, cl}, {G::Professeur, autre}};
    b.Evaluer(b.Cours(c.Duree, {ressources[c.Ressource]}), c.Domaine);
    for (int w = 1; w <= 4; ++w) {
      std::string attendu;
      for (const Attendu& a : c.Semaines)
        if (a.Semaine == w) attendu = a.Places;
      EXPECT_EQ(b.Places(w, D::DiagPresenceConseil), attendu) << "week " << w;
      if (c.Duree == 1) {
        EXPECT_EQ(b.Places(w), attendu) << "week " << w << ": nothing else";
      }
    }
  }
}

}  // namespace NV_FICHIER
}  // namespace nv::test
