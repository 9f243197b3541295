// Counters and cumuls: a counter forbidding when it falls below its threshold, once per notified call;
// bit counters; the excess; the limited decrement; the decrement by a cumul naming its courses, week by
// week and over weeks at once, its courses given slot by slot or to a whole day; the counters' own
// domain walk over every position of a masked course; and the pools: tables reused, attached and
// detached, kept in order of places, cumuls given back empty.
#include "engine/placement/valeurs_intermediaires.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <vector>

#include "engine/placement/masque_cours.h"
#include "model/params/support/base_zyv_essai.h"
#include "model/timetable/diagnostic.h"
#include "model/timetable/table_zyv_cours.h"

namespace nv::test {
namespace NV_FICHIER {

using D = TypeDiagnostic;
using GD = TypeGenreDiagnostic;
TypeDomaine W(int ADebut, int AFin) { return SemainesEssai(ADebut, AFin); }
TypeDomaine S(int ASemaine) { return W(ASemaine, ASemaine); }
const TypeDomaine Tout = TypeDomaine::DomainePlein();

TypeInfoGrilleCalcul Grille(uint32_t APlacesParJour = 8, uint32_t AJours = 5) {
  TypeInfoGrilleCalcul info;
  info.JoursParSemaine = AJours;
  info.SequencesParJour = APlacesParJour;
  info.PlacesParSequence = 1;
  info.PlacesParJour = APlacesParJour;
  info.PlacesParSemaine = APlacesParJour * AJours;
  return info;
}

class ValeursIntermediaires : public ::testing::Test {
 protected:
  ValeursIntermediaires() {
    V.Initialiser(nullptr, nullptr, Tout, false);
    C = V.InstancierValeursIntermediaires();
  }
  ~ValeursIntermediaires() override { V.LibererValeursIntermediaires(C); }
  TReservesValeurs Reserves;
  TValeursPlaces V{Grille(), Reserves};
  TValeursIntermediaires* C = nullptr;
};

TEST_F(ValeursIntermediaires, ACounterForbidsWhenItFallsBelowOneButOncePerNotifiedCall) {
  C->InitialiserValeurs(2, Tout);
  const TypeArgsEtendus un{1, 0, 0, {}};
  EXPECT_FALSE(C->DecrementerSemainePlace(5, 3, D::DiagMaximumHoraireRessourceJourneeAB, GD::DiagnoPourRessource, un));
  EXPECT_TRUE(V.Possible(5, 3));
  EXPECT_TRUE(C->DecrementerSemainePlace(5, 3, D::DiagMaximumHoraireRessourceJourneeAB, GD::DiagnoPourRessource, un));
  EXPECT_FALSE(V.Possible(5, 3));
  EXPECT_TRUE(V.DiagnosticsSemainePlace(5, 3).Contient(D::DiagMaximumHoraireRessourceJourneeAB));
  EXPECT_FALSE(C->DecrementerSemainePlace(5, 3, D::DiagMaximumHoraireRessourceJourneeAB, GD::DiagnoPourRessource, un))
      << "already made impossible by the call being notified";
  EXPECT_EQ(C->GetValeur(5, 3), -1);
  V.ViderPlacesJusteNotifiees();
  EXPECT_TRUE(C->DecrementerSemainePlace(5, 3, D::DiagMaximumHoraireRessourceJourneeAB, GD::DiagnoPourRessource, un));

  C->InitialiserValeurs(1, W(1, 4));
  EXPECT_EQ(C->DecrementerDomainePlace(W(3, 6), 7, D::DiagRecreation, GD::DiagnoPourCours, un), W(3, 6))
      << "weeks 5 and 6 started at 0";
  EXPECT_EQ(V.DomaineImpossible(7), W(3, 6));
}

TEST_F(ValeursIntermediaires, ABitCounterForbidsWhenItsLastBitGoes) {
  C->InitialiserValeurs(0, Tout);
  EXPECT_FALSE(C->RetirerBitsSemainePlace(4, 2, D::DiagDemiPensionPasDeService, GD::DiagnoPourRessource, BitSet{0}));
  EXPECT_TRUE(V.Possible(4, 2)) << "nothing to take from a counter at 0";
  C->IncrementerBits(4, 2, 3, BitSet{0, 1});
  EXPECT_EQ(C->GetValeur(4, 3), 3);
  EXPECT_FALSE(C->RetirerBitsSemainePlace(4, 2, D::DiagDemiPensionPasDeService, GD::DiagnoPourRessource, BitSet{0}));
  EXPECT_TRUE(C->RetirerBitsSemainePlace(4, 2, D::DiagDemiPensionPasDeService, GD::DiagnoPourRessource, BitSet{1}));
  EXPECT_FALSE(V.Possible(4, 2));
  C->IncrementerBits(5, 3, 3, BitSet{2});
  EXPECT_EQ(
      C->RetirerBitsDomainePlace(W(3, 6), 3, D::DiagDemiPensionPasDeService, GD::DiagnoPourRessource, BitSet{0, 1, 2}),
      W(4, 5));
  EXPECT_EQ(V.DomaineImpossible(3), W(4, 5));
}

TEST_F(ValeursIntermediaires, BitsTakenOverWeeksReachOnlyTheDomainsWeeksThatHoldThem) {
  // The row of place 6: bit 0 alone on week 2 (outside the domain), bits 0 and 1 on week 20, bit 1 on
  // week 52 (the last lane), nothing elsewhere.
  C->InitialiserValeurs(0, Tout);
  C->AffecterValeur(2, 6, 1);
  C->AffecterValeur(20, 6, 3);
  C->AffecterValeur(52, 6, 2);
  const TypeDomaine domaine = W(10, 52);
  EXPECT_EQ(C->RetirerBitsDomainePlace(domaine, 6, D::DiagDemiPensionPasDeService, GD::DiagnoPourRessource, BitSet{2}),
            TypeDomaine())
      << "no week holds the bit";
  EXPECT_EQ(C->RetirerBitsDomainePlace(domaine, 6, D::DiagDemiPensionPasDeService, GD::DiagnoPourRessource, BitSet{0}),
            TypeDomaine())
      << "week 20 keeps bit 1";
  EXPECT_EQ(C->GetValeur(2, 6), 1) << "outside the domain";
  EXPECT_EQ(C->GetValeur(20, 6), 2);
  EXPECT_EQ(C->RetirerBitsDomainePlace(domaine, 6, D::DiagDemiPensionPasDeService, GD::DiagnoPourRessource, BitSet{1}),
            S(20) + S(52));
  EXPECT_EQ(V.DomaineImpossible(6), S(20) + S(52));
  EXPECT_EQ(C->GetValeur(2, 6), 1);
  EXPECT_EQ(C->RetirerBitsDomainePlace(S(2), 6, D::DiagDemiPensionPasDeService, GD::DiagnoPourRessource, BitSet{0}),
            S(2))
      << "the lone bit outside the first domain";
}

TEST_F(ValeursIntermediaires, TheExcessOfACounter) {
  struct Cas {
    int32_t Valeur;
    bool Diviser;
    int32_t Attendu;
  };
  const Cas cas[] = {{-3, false, 4},
                     {-3, true, 1},
                     {-4, true, 2},
                     {0, false, 1},
                     {-MaxInt, false, MaxInt},
                     {-2147483646, false, 2147483647},
                     {5, false, -4}};
  for (const Cas& c : cas) {
    SCOPED_TRACE(testing::Message() << c.Valeur << (c.Diviser ? " divided" : ""));
    C->DiviserLesDepassements = c.Diviser;
    C->AffecterValeur(9, 1, c.Valeur);
    EXPECT_EQ(C->ValeurDepassement(9, 1), c.Attendu);
    // The row read at once: week 9 and its neighbours alike.
    C->AffecterValeur(52, 1, c.Valeur);
    const std::array<int32_t, TValeursIntermediaires::Semaines> ligne = C->ValeursDepassement(1);
    EXPECT_EQ(ligne[8], c.Attendu);
    EXPECT_EQ(ligne[51], c.Attendu);
    EXPECT_EQ(ligne[9], C->ValeurDepassement(10, 1));
  }
}

TEST_F(ValeursIntermediaires, TheLimitedDecrementForbidsAnOccupationAlsoAsAPeak) {
  C->InitialiserValeurs(1, Tout);
  const std::vector<uint32_t> genants{21};
  EXPECT_TRUE(
      C->DecrementerValSurPlaceLimitee(6, 12, 1, nullptr, 1, D::DiagOccupe, GD::DiagnoPourRessource, genants, true));
  const TypeDiagnostics causes = V.DiagnosticsSemainePlace(6, 12);
  EXPECT_TRUE(causes.Contient(D::DiagOccupe));
  EXPECT_TRUE(causes.Contient(D::DiagPicOccupation));
  EXPECT_EQ(V.GenantsParPlace().GetTGenants(12, 6), (TCardinalDynArray{21}));

  EXPECT_TRUE(
      C->DecrementerValSurPlaceLimitee(6, 13, 1, nullptr, 1, D::DiagOccupe, GD::DiagnoPourRessource, {}, false));
  EXPECT_TRUE(V.Possible(6, 13)) << "lowered and tested, nothing forbidden";
  EXPECT_EQ(C->GetValeur(6, 13), 0);
  EXPECT_TRUE(C->DecrementerValSurPlaceLimitee(7, 14, 1, nullptr, 1, D::DiagRecreation, GD::DiagnoPourCours, {}, true));
  EXPECT_FALSE(V.DiagnosticsSemainePlace(7, 14).Contient(D::DiagPicOccupation));
}

TEST_F(ValeursIntermediaires, ADecrementByACumulNamesItsCourses) {
  TCumulParPlace* cumul = TCumulParPlace::Instancier(Reserves, Grille());
  TTableauDomaine exclus(8);
  exclus.Ajouter(S(3), 2);  // slot 2 of the day not on week 3
  cumul->IncrementerValeursSurJourSaufGenants(3, 1, &exclus, 2, 41);
  cumul->IncrementerValeursSurJourSaufGenants(3, 1, nullptr, 1, 42);
  EXPECT_EQ(cumul->GetValeur(3, 9), 3);
  EXPECT_EQ(cumul->GetValeur(3, 10), 1);
  EXPECT_EQ(cumul->GetGenants(9, 3), (TCardinalDynArray{41, 42}));
  EXPECT_EQ(cumul->GetGenants(10, 3), (TCardinalDynArray{42}));

  C->InitialiserValeurs(3, Tout);
  EXPECT_TRUE(C->DecrementerVal(3, 9, 10, 0, nullptr, *cumul, nullptr, D::DiagMaximumHoraireMatiereJourneeAB,
                                GD::DiagnoPourRessource, true));
  EXPECT_FALSE(V.Possible(3, 9));
  EXPECT_TRUE(V.Possible(3, 10));
  EXPECT_EQ(V.GenantsCollectifsParPlace().GetTGenants(9, 3), (TCardinalDynArray{41, 42}));
  TCumulParPlace::Liberer(Reserves, cumul);
  EXPECT_EQ(cumul, nullptr);
}

TEST_F(ValeursIntermediaires, ADecrementByACumulOverWeeksDoesWhatTheWeeklyFormDoesWeekByWeek) {
  // Day 1 (places 8 to 15): course 41 on weeks 1 to 3 (not on slot 2 of week 3) and 8 to 10, course 42
  // on weeks 5 to 20: the weeks of a place fall with 41, 42 or both, each set below and above the others.
  // The counters at 1 on weeks 1 to 29, 0 after (the course alone over the threshold), 3 on place 12; the
  // walk leaves slot 5 alone on weeks 6 and 7 and has no week 25. Walked: the places 8 to 14 themselves,
  // and the starts 8 to 12 of a course of 3 places meeting 10 to 12.
  TCumulParPlace* cumul = TCumulParPlace::Instancier(Reserves, Grille());
  TTableauDomaine sansSemaine3(8);
  sansSemaine3.Ajouter(S(3), 2);
  PourChaqueSemaine(W(1, 3) + W(8, 10),
                    [&](int w) { cumul->IncrementerValeursSurJourSaufGenants(w, 1, &sansSemaine3, 1, 41); });
  PourChaqueSemaine(W(5, 20), [&](int w) { cumul->IncrementerValeursSurJourSaufGenants(w, 1, nullptr, 1, 42); });
  TTableauDomaine exclus(8);
  exclus.Ajouter(W(6, 7), 5);
  TValeursPlaces parSemaine{Grille(), Reserves};
  TValeursIntermediaires* C2 = parSemaine.InstancierValeursIntermediaires();
  const TypeDomaine domaine = W(2, 40) - S(25);
  constexpr D Cause = D::DiagMaximumHoraireMatiereJourneeQ;
  struct Marche {
    uint32_t Debut, Fin, Duree;
  };
  for (const Marche& m : {Marche{8, 14, 0}, Marche{10, 12, 3}}) {
    SCOPED_TRACE(testing::Message() << m.Debut << ".." << m.Fin << ", " << m.Duree << " places");
    for (TValeursPlaces* v : {&V, &parSemaine}) v->Initialiser(nullptr, nullptr, Tout, false);
    for (TValeursIntermediaires* c : {C, C2}) {
      c->InitialiserValeurs(1, W(1, 29));
      c->AffecterValeur(Tout, 12, 3);
    }
    TypeDomaine attendu;
    PourChaqueSemaine(domaine, [&](int w) {
      if (C2->DecrementerVal(w, m.Debut, m.Fin, m.Duree, nullptr, *cumul, &exclus, Cause, GD::DiagnoPourRessource, true,
                             3, 4))
        attendu.Inclure(w);
    });
    EXPECT_EQ(attendu, W(2, 3) + W(5, 20) + W(30, 40));
    EXPECT_EQ(
        C->DecrementerVal(domaine, m.Debut, m.Fin, m.Duree, *cumul, &exclus, Cause, GD::DiagnoPourRessource, 3, 4),
        attendu);
    for (uint32_t p = 0; p < Grille().PlacesParSemaine; ++p) {
      SCOPED_TRACE(p);
      EXPECT_EQ(V.DomaineImpossible(p), parSemaine.DomaineImpossible(p));
      EXPECT_EQ(V.DomaineAssoupli(p), parSemaine.DomaineAssoupli(p));
      EXPECT_EQ(V.DomaineDuDiagnostic(p, Cause), parSemaine.DomaineDuDiagnostic(p, Cause));
      EXPECT_EQ(V.PlacesJusteImpossibles().GetDomaine(p), parSemaine.PlacesJusteImpossibles().GetDomaine(p))
          << "the last week's, as the week by week walk leaves them";
      for (int w = 1; w <= TypeDomaine::SemaineMax; ++w) {
        EXPECT_EQ(C->GetValeur(w, p), C2->GetValeur(w, p)) << w;
        EXPECT_EQ(V.GenantsParPlace().GetTGenants(p, w), parSemaine.GenantsParPlace().GetTGenants(p, w)) << w;
        EXPECT_EQ(V.GenantsCollectifsParPlace().GetTGenants(p, w),
                  parSemaine.GenantsCollectifsParPlace().GetTGenants(p, w))
            << w;
      }
    }
    EXPECT_EQ(V.GenantsParPlace().GetTGenants(9, 2), (TCardinalDynArray{41}));
    EXPECT_EQ(V.GenantsParPlace().GetTGenants(9, 5), (TCardinalDynArray{42}));
    EXPECT_EQ(V.GenantsCollectifsParPlace().GetTGenants(9, 8), (TCardinalDynArray{41, 42}));
    EXPECT_TRUE(V.GenantsParPlace().GetTGenants(9, 8).empty());
    EXPECT_TRUE(V.GenantsParPlace().GetTGenants(9, 30).empty()) << "the course alone";
    EXPECT_TRUE(V.Possible(3, 10)) << "course 41 not there";
    EXPECT_EQ(V.Possible(30, 13), m.Duree != 0) << "a start of the walk, or not";
    EXPECT_EQ(V.Possible(6, 13), true) << "left alone by the walk";
  }
  parSemaine.LibererValeursIntermediaires(C2);
  TCumulParPlace::Liberer(Reserves, cumul);
}

TEST_F(ValeursIntermediaires, ACourseSummedWeekByWeekThenRecordedOnceLeavesTheCumulOfTheWeeklyForm) {
  // Slot 2 of day 1 excluded on week 3, slot 4 on weeks 3 and 5; the course summed on weeks 3, 5 and 7,
  // week by week or every week at once with its value, then recorded.
  TTableauDomaine exclus(8);
  exclus.Ajouter(S(3), 2);
  exclus.Ajouter(S(3) + S(5), 4);
  const TypeDomaine semaines = S(3) + S(5) + S(7);
  const TTableauDomaine* const cas[] = {nullptr, &exclus};
  for (const TTableauDomaine* sauf : cas) {
    SCOPED_TRACE(sauf ? "with slots excluded" : "without");
    TCumulParPlace* parSemaine = TCumulParPlace::Instancier(Reserves, Grille());
    TCumulParPlace* enDeux = TCumulParPlace::Instancier(Reserves, Grille());
    TCumulParPlace* enUne = TCumulParPlace::Instancier(Reserves, Grille());
    for (TCumulParPlace* cumul : {parSemaine, enDeux, enUne})
      cumul->IncrementerValeursSurJourSaufGenants(5, 1, nullptr, 1, 30);  // another course first
    std::array<int32_t, TypeDomaine::SemaineMax> valeurs{};
    PourChaqueSemaine(semaines, [&](int w) {
      parSemaine->IncrementerValeursSurJourSaufGenants(w, 1, sauf, w, 41);
      enDeux->IncrementerValeursSurJourSauf(w, 1, sauf, w);
      valeurs[w - 1] = w;
    });
    enUne->IncrementerValeursSurJourSauf(semaines, 1, sauf, valeurs);
    for (TCumulParPlace* cumul : {enDeux, enUne}) {
      cumul->AjouterGenantSurJourSauf(semaines, 1, sauf, 41);
      cumul->AjouterGenantSurJourSauf(TypeDomaine(), 1, sauf, 50);  // no week: no course named
    }
    for (uint32_t p = 0; p < Grille().PlacesParSemaine; ++p)
      for (int w = 1; w <= 8; ++w) {
        for (TCumulParPlace* cumul : {enDeux, enUne}) {
          EXPECT_EQ(cumul->GetValeur(w, p), parSemaine->GetValeur(w, p)) << p << " " << w;
          EXPECT_EQ(cumul->GetGenants(p, w), parSemaine->GetGenants(p, w)) << p << " " << w;
        }
      }
    for (TCumulParPlace* cumul : {parSemaine, enDeux, enUne}) TCumulParPlace::Liberer(Reserves, cumul);
  }
}

TEST_F(ValeursIntermediaires, ACourseGivenToAWholeDayIsReadAsOnEachSlotAndDecrementedAlike) {
  // Day 1 (places 8 to 15). Slot by slot: course 30 on weeks 1 to 10 but not slot 2 of week 3, course 41
  // on weeks 5 to 8. For the whole day: course 41 again on weeks 7 to 12 (the same course on both, its
  // weeks joined), course 45 on weeks 2 to 6, course 20 (lower than the others) on week 9. The other cumul
  // takes every course slot by slot; both must read and decrement the same.
  TTableauDomaine sansSemaine3(8);
  sansSemaine3.Ajouter(S(3), 2);
  TCumulParPlace* parJour = TCumulParPlace::Instancier(Reserves, Grille());
  TCumulParPlace* parPlace = TCumulParPlace::Instancier(Reserves, Grille());
  struct Apport {
    uint32_t Cours;
    TypeDomaine Semaines;
    bool ToutLeJour;  // given to the day (no slot excluded), else slot by slot
    const TTableauDomaine* Sauf;
  };
  const Apport apports[] = {{30, W(1, 10), false, &sansSemaine3},
                            {41, W(5, 8), false, nullptr},
                            {41, W(7, 12), true, nullptr},
                            {45, W(2, 6), true, nullptr},
                            {20, S(9), true, nullptr}};
  for (const Apport& a : apports) {
    std::array<int32_t, TypeDomaine::SemaineMax> valeurs{};
    PourChaqueSemaine(a.Semaines, [&](int w) { valeurs[w - 1] = static_cast<int32_t>(a.Cours % 7 + w); });
    if (a.ToutLeJour) {
      parJour->IncrementerJour(a.Semaines, 1, valeurs, a.Cours);
    } else {
      parJour->IncrementerValeursSurJourSauf(a.Semaines, 1, a.Sauf, valeurs);
      parJour->AjouterGenantSurJourSauf(a.Semaines, 1, a.Sauf, a.Cours);
    }
    parPlace->IncrementerValeursSurJourSauf(a.Semaines, 1, a.Sauf, valeurs);
    parPlace->AjouterGenantSurJourSauf(a.Semaines, 1, a.Sauf, a.Cours);
  }
  for (uint32_t p = 0; p < Grille().PlacesParSemaine; ++p)
    for (int w = 0; w <= TypeDomaine::SemaineMax + 1; ++w) {
      EXPECT_EQ(parJour->GetValeur(w, p), parPlace->GetValeur(w, p)) << p << " " << w;
      EXPECT_EQ(parJour->GetGenants(p, w), parPlace->GetGenants(p, w)) << p << " " << w;
    }
  EXPECT_EQ(parJour->GetGenants(10, 7), (TCardinalDynArray{30, 41}));
  EXPECT_EQ(parJour->GetGenants(9, 9), (TCardinalDynArray{20, 30, 41}));

  // Decremented over weeks at once and week by week: the same falls, reasons and courses in the way.
  TValeursPlaces autres{Grille(), Reserves};
  TValeursIntermediaires* C2 = autres.InstancierValeursIntermediaires();
  constexpr D Cause = D::DiagMaximumHoraireMatiereJourneeQ;
  for (bool enBloc : {true, false}) {
    SCOPED_TRACE(enBloc ? "over weeks" : "week by week");
    for (TValeursPlaces* v : {&V, &autres}) v->Initialiser(nullptr, nullptr, Tout, false);
    for (TValeursIntermediaires* c : {C, C2}) c->InitialiserValeurs(20, Tout);
    if (enBloc) {
      EXPECT_EQ(C->DecrementerVal(W(1, 14), 8, 15, 0, *parJour, nullptr, Cause, GD::DiagnoPourRessource, 3, 4),
                C2->DecrementerVal(W(1, 14), 8, 15, 0, *parPlace, nullptr, Cause, GD::DiagnoPourRessource, 3, 4));
    } else {
      PourChaqueSemaine(W(1, 14), [&](int w) {
        EXPECT_EQ(C->DecrementerVal(w, 8, 15, 0, nullptr, *parJour, nullptr, Cause, GD::DiagnoPourRessource, true),
                  C2->DecrementerVal(w, 8, 15, 0, nullptr, *parPlace, nullptr, Cause, GD::DiagnoPourRessource, true))
            << w;
      });
    }
    EXPECT_FALSE(V.DomaineImpossible(10).EstVide()) << "something fell";
    for (uint32_t p = 0; p < Grille().PlacesParSemaine; ++p) {
      SCOPED_TRACE(p);
      EXPECT_EQ(V.DomaineImpossible(p), autres.DomaineImpossible(p));
      EXPECT_EQ(V.DomaineDuDiagnostic(p, Cause), autres.DomaineDuDiagnostic(p, Cause));
      for (int w = 1; w <= TypeDomaine::SemaineMax; ++w) {
        EXPECT_EQ(C->GetValeur(w, p), C2->GetValeur(w, p)) << w;
        EXPECT_EQ(V.GenantsCollectifsParPlace().GetTGenants(p, w), autres.GenantsCollectifsParPlace().GetTGenants(p, w))
            << w;
        EXPECT_EQ(V.GenantsParPlace().GetTGenants(p, w), autres.GenantsParPlace().GetTGenants(p, w)) << w;
      }
    }
  }
  autres.LibererValeursIntermediaires(C2);

  // Given back and taken again: nothing of the day's values or courses remains, nor of places of other
  // days written one by one.
  parJour->IncrementerValeur(4, 30, 7);
  parJour->AffecterValeur(S(6), 36, 2);
  parJour->IncrementerValeur(W(1, 52), 39, 5);
  TCumulParPlace::Liberer(Reserves, parJour);
  TCumulParPlace* reprise = TCumulParPlace::Instancier(Reserves, Grille());
  for (uint32_t p = 0; p < Grille().PlacesParSemaine; ++p)
    for (int w = 1; w <= TypeDomaine::SemaineMax; ++w) {
      EXPECT_EQ(reprise->GetValeur(w, p), 0);
      EXPECT_TRUE(reprise->GetGenants(p, w).empty());
    }
  for (TCumulParPlace* cumul : {reprise, parPlace}) TCumulParPlace::Liberer(Reserves, cumul);
}

TEST_F(ValeursIntermediaires, ADaysValuesAddByTheEnginesSumNearTheInfinities) {
  // Case by case, on weeks 1 to 3 of day 1, a value already there and the value a course then adds to
  // the whole day but on week 2: far from the infinities, next to 2^30 and 2^31, at them. A cumul given
  // the same slot by slot sums by the engine's rule, which the day must read alike.
  struct Cas {
    int32_t Avant, Ajout;
  };
  const Cas cas[] = {{0, 0},
                     {3, 4},
                     {(1 << 29), (1 << 29) - 1},
                     {(1 << 30) - 1, 1},
                     {(1 << 30), (1 << 30)},
                     {(1 << 30) - 1, (1 << 30) + 5},
                     {MaxInt - 1, 1},
                     {MaxInt - 1, 2},
                     {MaxInt, 7},
                     {5, MaxInt},
                     {-MaxInt, 7},
                     {7, -MaxInt},
                     {-3, 2},
                     {-MaxInt + 1, -1},
                     {2, 0}};
  const TypeDomaine semaines = W(1, 3);
  TypeDomaine duCours = semaines;
  duCours.Exclure(2);
  for (const Cas& c : cas) {
    SCOPED_TRACE(std::to_string(c.Avant) + " + " + std::to_string(c.Ajout));
    TCumulParPlace* parJour = TCumulParPlace::Instancier(Reserves, Grille());
    TCumulParPlace* parPlace = TCumulParPlace::Instancier(Reserves, Grille());
    std::array<int32_t, TypeDomaine::SemaineMax> avant{}, ajout{};
    avant.fill(c.Avant);
    ajout.fill(c.Ajout);
    parJour->IncrementerJour(semaines, 1, avant, 30);
    parJour->IncrementerJour(duCours, 1, ajout, 41);
    parPlace->IncrementerValeursSurJourSauf(semaines, 1, nullptr, avant);
    parPlace->IncrementerValeursSurJourSauf(duCours, 1, nullptr, ajout);
    for (uint32_t p = 8; p < 16; ++p)
      for (int w = 1; w <= TypeDomaine::SemaineMax; ++w)
        EXPECT_EQ(parJour->GetValeur(w, p), parPlace->GetValeur(w, p)) << p << " " << w;
    for (TCumulParPlace* cumul : {parJour, parPlace}) TCumulParPlace::Liberer(Reserves, cumul);
  }
  TCumulParPlace* cumul = TCumulParPlace::Instancier(Reserves, Grille());
  std::array<int32_t, TypeDomaine::SemaineMax> valeurs{};
  valeurs.fill(1 << 30);
  cumul->IncrementerJour(semaines, 1, valeurs, 30);
  EXPECT_EQ(cumul->GetValeur(1, 8), 1 << 30);
  cumul->IncrementerJour(semaines, 1, valeurs, 41);
  EXPECT_EQ(cumul->GetValeur(1, 8), MaxInt);
  TCumulParPlace::Liberer(Reserves, cumul);
}

TEST_F(ValeursIntermediaires, TheStartsOfADayGivenItsCoursesWholeNameTheCoursesOfEachWeekThatFell) {
  // Day 1 (places 8 to 15), each course adding 1 a week, the counters at 2 (a start falls where two
  // courses meet). Given to the whole day: course 41 on weeks 1 to 10, 45 on 5 to 14, 20 on 9 and 12,
  // 50 on 3 and 4; slot by slot: course 33 on slot 3 alone, weeks 8 and 9 (slot 3's list then differs
  // from the day's), course 60 on every slot but 6 on week 13. The counter of slot 5 at 10 (it never
  // falls, between starts that do); slot 2 excluded on weeks 5 and 6. Each case against a cumul given
  // every course slot by slot, walked week by week.
  TTableauDomaine seulSlot3(8), sansSlot6(8), exclus(8);
  for (uint32_t i = 0; i < 8; ++i)
    if (i != 3) seulSlot3.Ajouter(W(8, 9), i);
  sansSlot6.Ajouter(S(13), 6);
  exclus.Ajouter(W(5, 6), 2);
  struct Apport {
    uint32_t Cours;
    TypeDomaine Semaines;
    const TTableauDomaine* Sauf;  // nil: to the whole day
  };
  const std::vector<Apport> apports = {{41, W(1, 10), nullptr}, {45, W(5, 14), nullptr},   {20, S(9) + S(12), nullptr},
                                       {50, W(3, 4), nullptr},  {33, W(8, 9), &seulSlot3}, {60, S(13), &sansSlot6}};
  constexpr D Cause = D::DiagMaximumHoraireMatiereJourneeQ;
  struct Cas {
    const char* Nom;
    std::vector<uint32_t> Apports;  // indices in apports
    const TTableauDomaine* Exclus;
  };
  const Cas cas[] = {{"the day's courses only", {0, 1, 2, 3}, nullptr},
                     {"a slot with a course of its own", {0, 1, 2, 3, 4}, nullptr},
                     {"every slot with one on a week", {0, 1, 2, 3, 4, 5}, nullptr},
                     {"a slot excluded on some weeks", {0, 1, 2, 3, 4}, &exclus}};
  TValeursPlaces autres{Grille(), Reserves};
  TValeursIntermediaires* C2 = autres.InstancierValeursIntermediaires();
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    TCumulParPlace* parJour = TCumulParPlace::Instancier(Reserves, Grille());
    TCumulParPlace* parPlace = TCumulParPlace::Instancier(Reserves, Grille());
    for (uint32_t i : c.Apports) {
      const Apport& a = apports[i];
      std::array<int32_t, TypeDomaine::SemaineMax> valeurs{};
      PourChaqueSemaine(a.Semaines, [&](int w) { valeurs[w - 1] = 1; });
      if (!a.Sauf) {
        parJour->IncrementerJour(a.Semaines, 1, valeurs, a.Cours);
      } else {
        parJour->IncrementerValeursSurJourSauf(a.Semaines, 1, a.Sauf, valeurs);
        parJour->AjouterGenantSurJourSauf(a.Semaines, 1, a.Sauf, a.Cours);
      }
      parPlace->IncrementerValeursSurJourSauf(a.Semaines, 1, a.Sauf, valeurs);
      parPlace->AjouterGenantSurJourSauf(a.Semaines, 1, a.Sauf, a.Cours);
    }
    for (TValeursPlaces* v : {&V, &autres}) v->Initialiser(nullptr, nullptr, Tout, false);
    for (TValeursIntermediaires* t : {C, C2}) {
      t->InitialiserValeurs(2, Tout);
      t->AffecterValeur(Tout, 13, 10);
    }
    const TypeDomaine tombees =
        C->DecrementerVal(W(1, 14), 8, 15, 0, *parJour, c.Exclus, Cause, GD::DiagnoPourRessource, 3, 4);
    TypeDomaine attendu;
    PourChaqueSemaine(W(1, 14), [&](int w) {
      if (C2->DecrementerVal(w, 8, 15, 0, nullptr, *parPlace, c.Exclus, Cause, GD::DiagnoPourRessource, true, 3, 4))
        attendu.Inclure(w);
    });
    EXPECT_EQ(tombees, attendu);
    EXPECT_TRUE(V.Possible(9, 13)) << "slot 5 never falls";
    EXPECT_FALSE(V.Possible(9, 14)) << "the start after it does";
    for (uint32_t p = 0; p < Grille().PlacesParSemaine; ++p) {
      SCOPED_TRACE(p);
      EXPECT_EQ(V.DomaineImpossible(p), autres.DomaineImpossible(p));
      EXPECT_EQ(V.DomaineDuDiagnostic(p, Cause), autres.DomaineDuDiagnostic(p, Cause));
      for (int w = 1; w <= TypeDomaine::SemaineMax; ++w) {
        EXPECT_EQ(C->GetValeur(w, p), C2->GetValeur(w, p)) << w;
        EXPECT_EQ(V.GenantsParPlace().GetTGenants(p, w), autres.GenantsParPlace().GetTGenants(p, w)) << w;
        EXPECT_EQ(V.GenantsCollectifsParPlace().GetTGenants(p, w), autres.GenantsCollectifsParPlace().GetTGenants(p, w))
            << w;
      }
    }
    EXPECT_EQ(V.GenantsCollectifsParPlace().GetTGenants(12, 9), (TCardinalDynArray{20, 41, 45}));
    for (TCumulParPlace* cumul : {parJour, parPlace}) TCumulParPlace::Liberer(Reserves, cumul);
  }
  autres.LibererValeursIntermediaires(C2);
}

TEST_F(ValeursIntermediaires, TheStartsOfADayReadFromOneCapacityRowFallAsIfEachHeldThatRow) {
  // Day 1 (places 8 to 15), the starts 8 to 13 (a course of three places). The counters of every start
  // come from one row of capacities that no start's row holds; against it, the same row given to every
  // start and the cumul walked week by week, and over weeks at once: the same falls, reasons, courses in
  // the way and just-notified sets, the table's rows untouched.
  TTableauDomaine seulSlot3(8), exclus(8);
  for (uint32_t i = 0; i < 8; ++i)
    if (i != 3) seulSlot3.Ajouter(W(8, 9), i);
  exclus.Ajouter(W(5, 6), 2);
  exclus.Ajouter(W(1, 52), 5);
  TypeDomaine impaires, paires;
  for (int w = 1; w <= TypeDomaine::SemaineMax; ++w) (w % 2 == 1 ? impaires : paires).Inclure(w);
  struct Apport {
    uint32_t Cours;
    TypeDomaine Semaines;
    int32_t Valeur;
    const TTableauDomaine* Sauf;  // nil: to the whole day
  };
  using Ligne = std::array<int32_t, TypeDomaine::SemaineMax>;
  const auto uniforme = [](int32_t AValeur) {
    Ligne l;
    l.fill(AValeur);
    return l;
  };
  Ligne bords = uniforme(2);
  bords[0] = 1;            // falls with any value
  bords[1] = 0;            // falls with none
  bords[2] = MaxInt - 1;   // next to plus infinity
  bords[3] = -MaxInt;      // minus infinity
  bords[4] = -MaxInt + 1;  // next to minus infinity
  bords[9] = 3;            // two values fit, not three
  bords[10] = 4;
  Ligne parSemaine{};
  for (int w = 1; w <= TypeDomaine::SemaineMax; ++w) parSemaine[w - 1] = 1 + w % 4;
  // Round the bound within which the engine's sums are plain ones (2^29).
  Ligne autourDeLaBorne = uniforme((1 << 29) - 1);
  autourDeLaBorne[1] = 1 << 29;
  autourDeLaBorne[2] = -(1 << 29) + 1;
  autourDeLaBorne[3] = -(1 << 29);
  autourDeLaBorne[4] = 2;
  Ligne sousLaBorne = uniforme((1 << 29) - 1);
  sousLaBorne[2] = -(1 << 29) + 1;
  sousLaBorne[5] = 1;
  struct Cas {
    const char* Nom;
    TypeDomaine Domaine;
    std::vector<Apport> Apports;
    Ligne Capacites;
    const TTableauDomaine* Exclus;
  };
  const Cas cas[] = {
      {"days full", Tout, {{41, Tout, 1, nullptr}, {45, W(1, 40), 1, nullptr}}, uniforme(2), nullptr},
      {"partial weeks",
       W(3, 20) + S(30),
       {{41, W(1, 10), 1, nullptr}, {45, W(5, 35), 2, nullptr}, {20, S(9) + S(30), 1, nullptr}},
       parSemaine,
       nullptr},
      {"a slot with a course of its own",
       W(1, 14),
       {{41, W(1, 10), 1, nullptr}, {33, W(8, 9), 1, &seulSlot3}, {45, W(5, 14), 1, nullptr}},
       uniforme(2),
       nullptr},
      {"excluded slots",
       Tout,
       {{41, W(1, 12), 1, nullptr}, {33, W(8, 9), 2, &seulSlot3}, {45, W(4, 52), 1, nullptr}},
       parSemaine,
       &exclus},
      {"thresholds at the edge",
       W(1, 12),
       {{41, W(1, 12), 1, nullptr}, {45, S(3) + S(5) + S(10) + S(11), MaxInt, nullptr}, {50, S(11), 2, &seulSlot3}},
       bords,
       nullptr},
      {"minus infinity summed", W(1, 6), {{41, W(1, 6), -MaxInt, nullptr}, {45, W(2, 6), 1, nullptr}}, bords, nullptr},
      {"fortnights",
       impaires,
       {{41, impaires, 1, nullptr}, {45, paires, 3, nullptr}, {20, W(1, 30), 1, &seulSlot3}},
       uniforme(2),
       &exclus},
      {"nothing summed", W(1, 20), {}, parSemaine, nullptr},
      {"capacities round the bound of plain sums",
       W(1, 8),
       {{41, W(1, 8), (1 << 29) - 1, nullptr}, {45, S(5) + S(6), 1, nullptr}},
       autourDeLaBorne,
       nullptr},
      {"capacities and values just within the bound of plain sums",
       W(1, 8),
       {{41, W(1, 8), (1 << 29) - 1, nullptr}, {45, S(3) + S(4), -(1 << 29) + 1, nullptr}},
       sousLaBorne,
       nullptr},
      {"the day's values round the bound of plain sums",
       W(1, 8),
       {{41, W(1, 8), 1 << 29, nullptr}, {45, S(2) + S(7), -(1 << 29), nullptr}},
       uniforme(1 << 28),
       nullptr},
      {"the day's courses in the way of many classes of weeks",
       W(1, 16),
       {{41, W(1, 10), 1, nullptr},
        {45, W(5, 14), 1, nullptr},
        {20, S(9) + S(12), 1, nullptr},
        {50, W(3, 4), 1, nullptr}},
       uniforme(1),
       nullptr},
      {"a slot of its own between starts of the day's alone, some weeks excluded there",
       W(1, 14),
       {{41, W(1, 10), 1, nullptr},
        {45, W(5, 14), 1, nullptr},
        {33, W(8, 9), 1, &seulSlot3},
        {50, W(3, 4), 1, nullptr}},
       uniforme(2),
       &exclus}};
  constexpr D Cause = D::DiagMaximumHoraireMatiereJourneeQ;
  TValeursPlaces parSemaines{Grille(), Reserves}, enBloc{Grille(), Reserves};
  TValeursIntermediaires* C2 = parSemaines.InstancierValeursIntermediaires();
  TValeursIntermediaires* C3 = enBloc.InstancierValeursIntermediaires();
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    TCumulParPlace* cumul = TCumulParPlace::Instancier(Reserves, Grille());
    for (const Apport& a : c.Apports) {
      Ligne valeurs{};
      PourChaqueSemaine(a.Semaines, [&](int w) { valeurs[w - 1] = a.Valeur; });
      if (!a.Sauf) {
        cumul->IncrementerJour(a.Semaines, 1, valeurs, a.Cours);
      } else {
        cumul->IncrementerValeursSurJourSauf(a.Semaines, 1, a.Sauf, valeurs);
        cumul->AjouterGenantSurJourSauf(a.Semaines, 1, a.Sauf, a.Cours);
      }
    }
    for (TValeursPlaces* v : {&V, &parSemaines, &enBloc}) v->Initialiser(nullptr, nullptr, Tout, false);
    C->InitialiserValeurs(7, Tout);
    for (TValeursIntermediaires* t : {C2, C3})
      for (uint32_t p = 8; p <= 13; ++p) t->AffecterLigne(p, c.Capacites);
    const TypeDomaine tombees =
        C->DecrementerVal(c.Domaine, 8, 13, c.Capacites, *cumul, c.Exclus, Cause, GD::DiagnoPourRessource, 3, 4);
    TypeDomaine attendu;
    PourChaqueSemaine(c.Domaine, [&](int w) {
      if (C2->DecrementerVal(w, 8, 13, 0, nullptr, *cumul, c.Exclus, Cause, GD::DiagnoPourRessource, true, 3, 4))
        attendu.Inclure(w);
    });
    EXPECT_EQ(tombees, attendu);
    EXPECT_EQ(tombees, C3->DecrementerVal(c.Domaine, 8, 13, 0, *cumul, c.Exclus, Cause, GD::DiagnoPourRessource, 3, 4));
    EXPECT_EQ(tombees.EstVide(), c.Apports.empty()) << "something falls where something is summed";
    for (uint32_t p = 0; p < Grille().PlacesParSemaine; ++p) {
      SCOPED_TRACE(p);
      EXPECT_EQ(V.DomaineImpossible(p), parSemaines.DomaineImpossible(p));
      EXPECT_EQ(V.DomaineDuDiagnostic(p, Cause), parSemaines.DomaineDuDiagnostic(p, Cause));
      EXPECT_EQ(V.PlacesJusteImpossibles().GetDomaine(p), enBloc.PlacesJusteImpossibles().GetDomaine(p));
      for (int w = 1; w <= TypeDomaine::SemaineMax; ++w) {
        EXPECT_EQ(C->GetValeur(w, p), 7) << w;
        EXPECT_EQ(V.GenantsParPlace().GetTGenants(p, w), parSemaines.GenantsParPlace().GetTGenants(p, w)) << w;
        EXPECT_EQ(V.GenantsCollectifsParPlace().GetTGenants(p, w),
                  parSemaines.GenantsCollectifsParPlace().GetTGenants(p, w))
            << w;
      }
    }
    TCumulParPlace::Liberer(Reserves, cumul);
  }
  parSemaines.LibererValeursIntermediaires(C2);
  enBloc.LibererValeursIntermediaires(C3);
}

class ValeursIntermediairesMasque : public ValeursIntermediaires {
 protected:
  // Weeks 1 and 2 at the first position of the course, week 3 at the second.
  ValeursIntermediairesMasque() {
    TypeCours c = B.NouveauCours();
    c.Duree = 2;
    c.DomaineCours = S(40);
    c.DomainePotentiel = S(40);
    const uint32_t cours = B.CreerCours(c);
    Masque = std::make_unique<TMasqueCours>(*B, cours, 0, 0, TypeGenreRessource::Professeur,
                                            TypeGenreRessource::Professeur, false, W(1, 3));
    Masque->Ajouter(W(1, 2), 0, cours, 1);
    Masque->Ajouter(S(3), 1, cours, 1);
  }
  TBaseZyvEssai B;
  std::unique_ptr<TMasqueCours> Masque;
};

TEST_F(ValeursIntermediairesMasque, TheCountersDomainWalkTakesEveryPositionLandingInTheRange) {
  C->InitialiserValeurs(1, Tout);
  EXPECT_EQ(C->DecrementerVal(Tout, 10, 11, 2, Masque.get(), 1, nullptr, D::DiagOccupe, GD::DiagnoPourRessource, true),
            W(1, 3));
  EXPECT_EQ(V.DomaineImpossible(9), S(3));
  EXPECT_EQ(V.DomaineImpossible(10), W(1, 3)) << "both positions land in the range from start 10";
  EXPECT_EQ(V.DomaineImpossible(11), W(1, 2));
  EXPECT_EQ(C->GetValeur(1, 10), 0);
  EXPECT_EQ(C->GetValeur(5, 10), 1) << "weeks outside the mask are left";

  // Its week form is the values' walk: week 3 is only at the second position, which lands in the range
  // from starts 9 and 10.
  V.Initialiser(nullptr, nullptr, Tout, false);
  C->InitialiserValeurs(1, Tout);
  EXPECT_TRUE(C->DecrementerVal(3, 10, 11, 2, Masque.get(), 1, nullptr, D::DiagOccupe, GD::DiagnoPourRessource, true));
  EXPECT_FALSE(V.Possible(3, 9));
  EXPECT_FALSE(V.Possible(3, 10));
  EXPECT_TRUE(V.Possible(3, 11));

  // Without duration no position lands in the range.
  EXPECT_EQ(C->DecrementerVal(Tout, 10, 11, 0, Masque.get(), 5, nullptr, D::DiagOccupe, GD::DiagnoPourRessource, true),
            TypeDomaine());
  EXPECT_EQ(C->GetValeur(1, 10), 1);
}

TEST(ReservesValeurs, CounterTablesAreReusedAttachedAndKeptInOrderOfPlaces) {
  TReservesValeurs reserves;
  TValeursPlaces a(Grille(), reserves), b(Grille(), reserves), petit(Grille(4, 5), reserves);
  TValeursIntermediaires* va = a.InstancierValeursIntermediaires();
  TValeursIntermediaires* vb = b.InstancierValeursIntermediaires();
  EXPECT_NE(va, vb);
  EXPECT_EQ(va->ValeursPlaces(), &a);
  EXPECT_EQ(reserves.ReserveValeursIntermediaires.NombreAttachees(), 2u);
  a.LibererValeursIntermediaires(va);
  EXPECT_EQ(va, nullptr);
  TValeursIntermediaires* vc = b.InstancierValeursIntermediaires();
  EXPECT_EQ(vc->ValeursPlaces(), &b);
  EXPECT_EQ(reserves.ReserveValeursIntermediaires.Nombre(), 2u) << "the freed table is taken again";

  TValeursIntermediaires* vp = petit.InstancierValeursIntermediaires();
  EXPECT_EQ(vp->NombrePlaces(), 20u);
  EXPECT_EQ(vp->InfoBase().PlacesParJour, 4u);
  EXPECT_EQ(reserves.ReserveValeursIntermediaires.Nombre(), 3u);
  petit.LibererValeursIntermediaires(vp);
  // The smaller table comes first: a request for 40 places passes it and finds none free.
  EXPECT_EQ(reserves.ReserveValeursIntermediaires.ChercherInstance(a), nullptr);

  {
    TValeursPlaces passage(Grille(), reserves);
    passage.InstancierValeursIntermediaires();
    EXPECT_EQ(reserves.ReserveValeursIntermediaires.NombreAttachees(), 3u);
  }
  EXPECT_EQ(reserves.ReserveValeursIntermediaires.NombreAttachees(), 2u) << "values that go free their tables";
  a.ViderValeursIntermediaires();
  EXPECT_EQ(reserves.ReserveValeursIntermediaires.Nombre(), 0u);
}

TEST(ReservesValeurs, ACumulGivenBackComesBackEmptyAndResized) {
  TReservesValeurs reserves;
  TCumulParPlace* cumul = TCumulParPlace::Instancier(reserves, Grille());
  cumul->IncrementerValeursSurJourSaufGenants(2, 0, nullptr, 4, 17);
  TCumulParPlace* premier = cumul;
  TCumulParPlace::Liberer(reserves, cumul);
  EXPECT_EQ(reserves.NombreCumulsLibres(), 1u);
  cumul = TCumulParPlace::Instancier(reserves, Grille());
  EXPECT_EQ(cumul, premier);
  EXPECT_EQ(cumul->GetValeur(2, 0), 0);
  EXPECT_TRUE(cumul->GetGenants(0, 2).empty());
  TCumulParPlace::Liberer(reserves, cumul);
  cumul = TCumulParPlace::Instancier(reserves, Grille(10, 6));
  EXPECT_EQ(cumul->NombrePlaces(), 60u);
  cumul->IncrementerValeursSurJourSaufGenants(2, 5, nullptr, 1, 9);
  EXPECT_EQ(cumul->GetGenants(59, 2), (TCardinalDynArray{9}));
  EXPECT_EQ(reserves.NombreCumulsCrees(), 1u);
  TCumulParPlace::Liberer(reserves, cumul);
}

}  // namespace NV_FICHIER
}  // namespace nv::test
