// The evaluation of a resource's day, on days of 10 places (2 a sequence), the meal window places 4 and 5
// (up to 6 in some cases). The day statistics of a table of small days worked out by hand: a free day, a
// grouped day, runs and gaps with unavailable places, a gap capped at the longest half-day, wishes and
// fortnight gaps, runs over the meal window with grouping. Their criteria. The value of a place: a free
// day charged by the free-day and grouping weights, by resource genre (a room weighs neither free days
// nor wishes, a class's free day weighs 3 whatever the settings); the odd half-hour of an even course at
// an odd place, with and without full afternoon hours, and of an odd course with one free neighbour; the
// bounds. The values Appliquer adds, weeks alike taken together, against the value of each place and
// week, for each genre and sets of weights. The weight of odd courses by the share of odd courses in the
// base, followed through changes of the course table and its rollbacks.
#include "engine/placement/evaluation_ressource.h"

#include <gtest/gtest.h>

#include <array>
#include <initializer_list>
#include <memory>
#include <random>
#include <utility>

#include "engine/domain/domaines_evaluation.h"
#include "engine/domain/options_moteur.h"
#include "engine/placement/contexte_contraintes.h"
#include "engine/placement/masque_cours.h"
#include "engine/placement/poids_cours.h"
#include "engine/placement/valeurs_intermediaires.h"
#include "engine/placement/valeurs_places.h"
#include "model/params/parametres_calculateur.h"
#include "model/params/support/base_zyv_essai.h"
#include "model/timetable/diagnostic.h"
#include "model/timetable/table_zyv_cours.h"
#include "model/timetable/types_cours.h"

namespace nv::test {
namespace NV_FICHIER {

using G = TypeGenreRessource;
using O = TypeGenreOption;

EnsemblePlacesJour Places(std::initializer_list<uint32_t> APlaces) {
  EnsemblePlacesJour e;
  for (uint32_t p : APlaces) e.Inclure(p);
  return e;
}

const TypeDomaine Semaine1 = SemainesEssai(1, 1);

// The expert option set for the test's span, put back after.
class OptionSansTestTop {
 public:
  explicit OptionSansTestTop(bool AValeur) : FAvant(OptionsExpertMoteurCourantes.SansTestTop) {
    OptionsExpertMoteurCourantes.SansTestTop = AValeur;
  }
  ~OptionSansTestTop() { OptionsExpertMoteurCourantes.SansTestTop = FAvant; }

 private:
  bool FAvant;
};

class EvaluationRessource : public ::testing::Test {
 protected:
  EvaluationRessource() {
    TypeParametresGrilleNouvelleBase valeurs;
    TParametresGrille::InitialiserParametresGrilleNouvelleBase(valeurs);
    valeurs.JoursOuvres = GrilleLundiVendredi.Ouvres;
    valeurs.PremierJourSemaine = GrilleLundiVendredi.PremierJour;
    valeurs.SequencesParJour = 5;
    valeurs.PlacesParSequence = 2;
    B.Grille->InitialiserParametresGrille(valeurs);
    FenetreRepas(4, 6);
    B.Annee->CalculerSemainesAnneeScolaire();
    CreerTablePoidsCours(*B);
  }
  void FenetreRepas(uint32_t ADebut, uint32_t AFin) {
    TypeDemiPension dp = B.Grille->DemiPension();
    dp.FDebutDemiPension = ADebut;
    dp.FFinDemiPension = AFin;
    B.Grille->InitialiserDemiPension(dp);
  }
  uint32_t Ressource(G AGenre) {
    switch (AGenre) {
      case G::Professeur: return B.Professeur();
      case G::Salle: return B.Salle();
      case G::Classe: return B.Classe();
      default: return B.Groupe();
    }
  }
  // A course of the resource on week 1: placed at APlace, or to place.
  uint32_t Cours(G AGenre, uint32_t ARessource, uint32_t ADuree, uint32_t APlace, bool APose) {
    const uint32_t k = B.CoursPlace(TypeStatutCours::EnseignementNormal,
                                    APose ? TypeEtatCours::Pose : TypeEtatCours::APoser, APlace, ADuree, Semaine1);
    B.Relation(k, AGenre, ARessource, Semaine1);
    return k;
  }
  // The evaluation of the day of a resource, without any weight but those given.
  TEvaluationRessource& Evaluation(G AGenre, uint32_t ARessource, std::initializer_list<std::pair<O, int32_t>> APoids) {
    FEvaluation = std::make_unique<TEvaluationRessource>(*B, 50, Semaine1, AGenre, ARessource);
    TypeOptions& poids = FEvaluation->ParametresEvaluation().Poids;
    poids = TypeOptions{};
    for (const auto& [genre, valeur] : APoids) poids[genre] = valeur;
    return *FEvaluation;
  }
  int32_t Valeur(TEvaluationRessource& AEval, G AGenre, uint32_t ARessource, uint32_t ACours, uint32_t APlace) {
    const TMasqueCours masque(*B, ACours, ARessource, 0, AGenre, AGenre, false, Semaine1);
    return AEval.ValeurPlaceRessource(ACours, 1, APlace, 1, &masque);
  }

  TBaseZyvEssai B;
  std::unique_ptr<TEvaluationRessource> FEvaluation;
  OptionSansTestTop FSansTop{true};
};

// ---------------------------------------------------------------------------------------------------
// Day statistics

TEST_F(EvaluationRessource, TheStatisticsOfSmallDays) {
  struct Cas {
    const char* nom;
    EnsemblePlacesJour occupees, jumelle, indisponibles, voeux;
    bool regrouper;
    uint32_t service;                    // the first meal service's length
    TypeStatistiquesSurJournee attendu;  // Regroupement, DureeTrous, NombreTrous, JourneeLibre, VoeuRessource,
                                         // CoursImpair, TrousDemiH, TrouQuinzaine
  };
  const Cas cas[] = {
      {"a free day: one run of 10", {}, {}, {}, {}, false, 0, {100, 0, 0, 1, 0, 0, 0, 0}},
      {"a course at 2-3: runs of 2 and 6", Places({2, 3}), {}, {}, {}, false, 0, {40, 0, 0, 0, 0, 0, 0, 0}},
      {"courses 1-2 and 6, place 8 unavailable: runs of 1, 1 and 1 around it, a gap of 3",
       Places({1, 2, 6}),
       {},
       Places({8}),
       {},
       false,
       0,
       {12, 3, 1, 0, 0, 4, 3, 0}},
      {"courses 0 and 9, place 4 unavailable: gaps of 4 and 3, the unavailable place a block apart",
       Places({0, 9}),
       {},
       Places({4}),
       {},
       false,
       0,
       {26, 7, 2, 0, 0, 1, 1, 0}},
      {"courses 0 and 9: a gap of 8 capped at 4", Places({0, 9}), {}, {}, {}, false, 0, {16, 4, 1, 0, 0, 0, 0, 0}},
      {"a course at 2-3 on a wish at 3-4; the twin week's 5 free here, its 2 and 6 not",
       Places({2, 3}),
       Places({2, 5, 6}),
       Places({6}),
       Places({3, 4}),
       false,
       0,
       {17, 0, 0, 0, 1, 1, 0, 1}},
      {"a morning run over the whole window: before it 4, its excess 1, after it 2",
       Places({8}),
       {},
       {},
       {},
       true,
       1,
       {22, 0, 0, 0, 0, 2, 2, 0}},
      {"an evening run over the whole window: before it 2, its excess 1, after it 4",
       Places({1}),
       {},
       {},
       {},
       true,
       1,
       {22, 0, 0, 0, 0, 2, 2, 0}},
      {"a morning run ending inside the window: only the part before it",
       Places({5}),
       {},
       {},
       {},
       true,
       1,
       {32, 0, 0, 0, 0, 0, 0, 0}},
      {"the same run without grouping", Places({5}), {}, {}, {}, false, 1, {41, 0, 0, 0, 0, 1, 0, 0}},
  };
  const uint32_t r = B.Groupe();
  TEvaluationRessource& ev = Evaluation(G::Groupe, r, {});
  ASSERT_EQ(ev.MaxDureeLibre(), 4u) << "the longer of the morning (4) and the afternoon (10 - 6)";
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    TypeParametresEvaluationRessource& p = ev.ParametresEvaluation();
    p.RegrouperAutourDemiPension = c.regrouper;
    p.LongueurPremierService = c.service;
    TypeStatistiquesSurJournee s;
    ev.EvaluerJournee(c.occupees, c.jumelle, c.indisponibles, c.voeux, 0, s);
    EXPECT_EQ(s, c.attendu) << s.Regroupement << " " << s.DureeTrous << " " << s.NombreTrous << " " << s.JourneeLibre
                            << " " << s.VoeuRessource << " " << s.CoursImpair << " " << s.TrousDemiH << " "
                            << s.TrouQuinzaine;
  }
}

TEST(EvaluationRessourceRoutines, TheCriteriaOfADayAndTheFreeBlocks) {
  const TypeOptions o = OptionsDeStatistiques({12, 3, 1, 1, 2, 4, 3, 5}, 2);
  EXPECT_EQ(o[O::Regroupement], 12 * 4 / 4 + 100);
  EXPECT_EQ(o[O::TrouProf], 3);
  EXPECT_EQ(o[O::TrouClasse], 3);
  EXPECT_EQ(o[O::JourneeLibre], 5);
  EXPECT_EQ(o[O::VoeuRessource], 2);
  EXPECT_EQ(o[O::CoursImpair], 4);
  EXPECT_EQ(o[O::TrouQuinzaine], 5);
  EXPECT_EQ(o[O::DemiHeureStupide], 0);
  EXPECT_EQ(o[O::Esthetique], 0);

  TypeStatistiquesSurJournee s;
  AjouterBlocLibre(s, 3, true, 2);
  AjouterBlocLibre(s, 1, false, 2);
  EXPECT_EQ(s.Regroupement, 10);
  EXPECT_EQ(s.CoursImpair, 1) << "the block counted odd only when asked";
  EXPECT_EQ(s.TrousDemiH, 1);
  ViderStatistiquesJournee(s);
  EXPECT_EQ(s, TypeStatistiquesSurJournee{});
}

// ---------------------------------------------------------------------------------------------------
// The value of a place

TEST_F(EvaluationRessource, AFreeDayIsChargedByGenre) {
  struct Cas {
    G genre;
    int32_t poidsJourneeLibre;
    int32_t attendu;
  };
  // Before: a free day, Regroupement 100 * 4 / 4 + 100 = 200, free day 5. After, the course at 0-1 on
  // its wish: one run of 8, Regroupement 64, free day 0, wishes 2. Grouping: 30 * (64 - 200) / 100 = -40.
  for (const Cas& c : {Cas{G::Groupe, 50, -40 - 250 + 30}, Cas{G::Salle, 50, -40}, Cas{G::Classe, 50, -40 - 15 + 30},
                       Cas{G::Classe, 1000, -40 - 15 + 30},
                       // No occupation read for a teacher of a base that is not current: five days free.
                       Cas{G::Professeur, 50, -40 - 5 * 250 + 30}}) {
    SCOPED_TRACE(testing::Message() << static_cast<int>(c.genre) << " weight " << c.poidsJourneeLibre);
    const uint32_t r = Ressource(c.genre);
    const uint32_t k = Cours(c.genre, r, 2, 0, false);
    TEvaluationRessource& ev =
        Evaluation(c.genre, r, {{O::Regroupement, 30}, {O::JourneeLibre, c.poidsJourneeLibre}, {O::VoeuRessource, 15}});
    ev.AjouterVoeu(0, 1, Semaine1);
    EXPECT_EQ(Valeur(ev, c.genre, r, k, 0), c.attendu);
    EXPECT_EQ(ev.StatsDepart().JourneeLibre, 1);
  }
}

TEST_F(EvaluationRessource, TheDayWithoutTheCourseIsKeptForThePlacesOfTheDay) {
  const uint32_t r = B.Groupe();
  const uint32_t k = Cours(G::Groupe, r, 2, 0, false);
  TEvaluationRessource& ev = Evaluation(G::Groupe, r, {{O::Regroupement, 100}});
  // Day 0 free: 200 before. At 0: one run of 8 (64); at 4: runs of 4 and 4 (32).
  EXPECT_EQ(Valeur(ev, G::Groupe, r, k, 0), 64 - 200);
  EXPECT_EQ(Valeur(ev, G::Groupe, r, k, 4), 32 - 200);
  ev.AjouterOccupation(10 + 8, 10 + 9, Semaine1);
  // Day 1 holds a course at 8-9: before a run of 8 (64); the course at 10 + 0 leaves a gap of 6 capped
  // at 4 (16).
  EXPECT_EQ(Valeur(ev, G::Groupe, r, k, 10), 16 - 64);
  EXPECT_EQ(ev.StatsDepart().Regroupement, 64);
  ev.Initialiser(G::Groupe, r);
  EXPECT_EQ(Valeur(ev, G::Groupe, r, k, 10), 64 - 200) << "a new picture forgets the day it had";
}

TEST_F(EvaluationRessource, TheOddHalfHour) {
  struct Cas {
    const char* nom;
    uint32_t finRepas;
    bool heuresPleines;
    uint32_t duree, place;
    int32_t attendu;
  };
  // The group has courses at places 1 and 8 of the day; every other weight is 0.
  const Cas cas[] = {
      {"2 places at 3", 6, false, 2, 3, -200},
      {"2 places at 2", 6, false, 2, 2, 0},
      {"2 places at 3, afternoon hours from 6: a morning place keeps its parity", 6, true, 2, 3, -200},
      {"2 places at 5", 5, false, 2, 5, -200},
      {"2 places at 5, afternoon hours from 5", 5, true, 2, 5, 0},
      {"2 places at 6", 5, false, 2, 6, 0},
      {"2 places at 6, afternoon hours from 5", 5, true, 2, 6, -200},
      {"1 place at 7: only the place before free, 7 odd", 5, false, 1, 7, -200},
      {"1 place at 7, afternoon hours from 5: 5 + 7 even", 5, true, 1, 7, 0},
      {"1 place at 2: only the place after free, 2 + 1 odd", 5, false, 1, 2, -200},
      {"1 place at 5: both neighbours free", 5, false, 1, 5, 0},
      {"1 place at 9: no free neighbour", 5, false, 1, 9, 0},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    FenetreRepas(4, c.finRepas);
    const uint32_t r = B.Groupe();
    Cours(G::Groupe, r, 1, 1, true);
    Cours(G::Groupe, r, 1, 8, true);
    const uint32_t k = Cours(G::Groupe, r, c.duree, 0, false);
    TEvaluationRessource& ev = Evaluation(G::Groupe, r, {{O::DemiHeureStupide, -200}});
    ev.ParametresEvaluation().AvecHeuresPleinesApresMidi = c.heuresPleines;
    EXPECT_EQ(Valeur(ev, G::Groupe, r, k, c.place), c.attendu);
  }
}

TEST_F(EvaluationRessource, TheValueStaysWithinTheBounds) {
  const uint32_t r = B.Groupe();
  const uint32_t k = Cours(G::Groupe, r, 2, 0, false);
  for (const auto& [poids, attendu] : {std::pair{50, -100}, std::pair{-50, 100}, std::pair{1, -5}}) {
    TEvaluationRessource& ev = Evaluation(G::Groupe, r, {{O::JourneeLibre, poids}});
    ev.ParametresEvaluation().BorneMin = -100;
    ev.ParametresEvaluation().BorneMax = 100;
    EXPECT_EQ(Valeur(ev, G::Groupe, r, k, 0), attendu) << "weight " << poids;
  }
  TEvaluationRessource& ev = Evaluation(G::Groupe, r, {{O::JourneeLibre, 2147483647}});
  EXPECT_EQ(Valeur(ev, G::Groupe, r, k, 0), -2147483647) << "a saturated product, not a wrapped one";
}

TEST_F(EvaluationRessource, HalfHourGapsOfANearlyFullTeacher) {
  // A teacher's day with courses at 0 and 3: a gap of 2. Placed at 5 the course leaves a gap of 1 more.
  const uint32_t r = B.Professeur();
  Cours(G::Professeur, r, 1, 0, true);
  Cours(G::Professeur, r, 1, 3, true);
  const uint32_t k = Cours(G::Professeur, r, 1, 0, false);
  // Gaps before: 2 (1-2): 2 * 2 / 2 = 2. After, with 5: 2 and 1: 3 * 2 / 2 = 3; one half-hour gap more.
  for (const auto& [sansTop, attendu] : {std::pair{true, -10 + 3 * -10}, std::pair{false, -10}}) {
    OptionSansTestTop option(sansTop);
    TEvaluationRessource& ev = Evaluation(G::Professeur, r, {{O::TrouProf, -10}});
    EXPECT_EQ(Valeur(ev, G::Professeur, r, k, 5), attendu) << "without the rate test: " << sansTop;
    if (!sansTop) {
      EXPECT_LT(ev.Top(), 90);
    }
  }
}

TEST_F(EvaluationRessource, TheValuesAreAddedToThePossiblePlaces) {
  const uint32_t r = B.Groupe();
  const uint32_t k = Cours(G::Groupe, r, 2, 0, false);
  TypeInfoGrilleCalcul info;
  B.Grille->ExtractInfosBase(info);
  TReservesValeurs reserves;
  TContexteContraintesCours contexte(*B, info);
  contexte.CoursAEvaluer.Numero = k;
  const TMasqueCours masque(*B, k, r, 0, G::Groupe, G::Groupe, false, Semaine1);
  for (const bool unique : {false, true}) {
    SCOPED_TRACE(unique ? "the single place" : "every place");
    TValeursPlaces valeurs(info, reserves);
    valeurs.Initialiser(nullptr, nullptr, Semaine1, false);
    valeurs.InterdireSemainePlace(1, 3, TypeDiagnostic::DiagOccupe, TypeGenreDiagnostic::DiagnoPourCours, nullptr);
    if (unique) {
      contexte.OptionsEvaluation.Inclure(TypeOptionEvaluation::oeAvecPlaceUnique);
      contexte.CoursAEvaluerPlus.DomaineUnique = Semaine1;
      contexte.CoursAEvaluer.PlaceUnique = 4;
    }
    TEvaluationRessource& ev = Evaluation(G::Groupe, r, {{O::Regroupement, 100}});
    ev.Appliquer(valeurs, contexte, &masque, SemainesEssai(1, 2));
    // The free day is worth 200; the course at 0 leaves a run of 8 (64), at 4 runs of 4 and 4 (32).
    EXPECT_EQ(valeurs.GetValeur(1, 0), unique ? 0 : 64 - 200);
    EXPECT_EQ(valeurs.GetValeur(1, 3), 0) << "an impossible place is left alone";
    EXPECT_EQ(valeurs.GetValeur(1, 4), 32 - 200);
    EXPECT_EQ(valeurs.GetValeur(2, 4), 0) << "a week not evaluated";
  }
}

TEST_F(EvaluationRessource, AppliquerGivesEachPlaceAndWeekTheValueOfThePlace) {
  // Fortnights alternate, so that each week has its twin; the resource's days differ from week to week.
  B.AnneeComplete();
  B.AlternerSemaines();
  CalculerSemainesJumelles(*B);
  OptionSansTestTop avecTop(false);
  const TypeDomaine semaines = SemainesEssai(1, 8);
  TypeDomaine impaires, troisEtHuit;
  for (int w : {1, 3, 5, 7}) impaires.Inclure(w);
  for (int w : {3, 8}) troisEtHuit.Inclure(w);
  TypeOptions defaut = OptionsCalculDef();
  defaut[O::DemiHeureStupide] = -200;
  struct Cas {
    const char* nom;
    TypeOptions poids;
    int32_t borneMin, borneMax;
    bool placeUnique;
  };
  const Cas cas[] = {
      {"every weight", defaut, -2147483647, 2147483647, false},
      {"every weight, the single place on some weeks", defaut, -2147483647, 2147483647, true},
      {"every weight, narrow bounds", defaut, -40, 25, false},
      {"free days, wishes, fortnight gaps and half-hours only", TypeOptions{{0, 0, 0, 0, -200, 50, 15, 0, 0, 0, -30}},
       -2147483647, 2147483647, false},
      {"no weight", TypeOptions{}, -2147483647, 2147483647, false},
      {"no weight, bounds above 0", TypeOptions{}, 5, 10, false},
  };
  TypeInfoGrilleCalcul info;
  B.Grille->ExtractInfosBase(info);
  TReservesValeurs reserves;
  for (const G genre : {G::Professeur, G::Classe, G::Salle, G::Groupe}) {
    const uint32_t r = Ressource(genre);
    // The course needs the resource on weeks 1 to 6 only: on weeks 7 and 8 the day is the same with it.
    const uint32_t k = B.CoursPlace(TypeStatutCours::EnseignementNormal, TypeEtatCours::APoser, 0, 3, semaines);
    B.Relation(k, genre, r, SemainesEssai(1, 6));
    const TMasqueCours masque(*B, k, r, 0, genre, genre, false, semaines);
    for (const Cas& c : cas) {
      SCOPED_TRACE(testing::Message() << static_cast<int>(genre) << ": " << c.nom);
      TEvaluationRessource ev(*B, 50, semaines, genre, r);
      TypeParametresEvaluationRessource& p = ev.ParametresEvaluation();
      p.Poids = c.poids;
      p.BorneMin = c.borneMin;
      p.BorneMax = c.borneMax;
      p.RegrouperAutourDemiPension = true;
      p.LongueurPremierService = 1;
      ev.AjouterOccupation(2, 3, SemainesEssai(1, 4));
      ev.AjouterOccupation(6, 6, impaires);
      ev.AjouterOccupation(8, 8, SemainesEssai(1, 1));
      ev.AjouterOccupation(10 + 6, 10 + 6, SemainesEssai(2, 2));
      ev.AjouterOccupation(10 + 2, 10 + 3, troisEtHuit);
      ev.AjouterOccupation(10 + 8, 10 + 9, SemainesEssai(5, 8));
      ev.AjouterIndisponibilite(8, 9, SemainesEssai(2, 2));
      ev.AjouterIndisponibiliteSouple(20 + 7, 20 + 8, SemainesEssai(5, 8));
      ev.AjouterVoeu(20 + 0, 20 + 3, SemainesEssai(1, 6));
      ev.AjouterOccupation(30 + 0, 30 + 1, semaines);

      TContexteContraintesCours contexte(*B, info);
      contexte.CoursAEvaluer.Numero = k;
      if (c.placeUnique) {
        contexte.OptionsEvaluation.Inclure(TypeOptionEvaluation::oeAvecPlaceUnique);
        contexte.CoursAEvaluerPlus.DomaineUnique = SemainesEssai(2, 5);
        contexte.CoursAEvaluer.PlaceUnique = 14;
      }
      TValeursPlaces valeurs(info, reserves);
      valeurs.Initialiser(nullptr, nullptr, semaines, false);
      for (const auto& [w, place] : {std::pair{1, 0u}, {2, 14u}, {4, 14u}, {6, 25u}, {7, 41u}})
        valeurs.InterdireSemainePlace(w, place, TypeDiagnostic::DiagOccupe, TypeGenreDiagnostic::DiagnoPourCours,
                                      nullptr);
      ev.Appliquer(valeurs, contexte, &masque, semaines);

      for (int w = 1; w <= 10; ++w) {
        const bool seule = c.placeUnique && w >= 2 && w <= 5 && valeurs.Possible(w, 14);
        for (uint32_t place = 0; place < 50; ++place) {
          const bool evaluee = semaines.Contient(w) && valeurs.Possible(w, place) && (!seule || place == 14);
          const int32_t attendu =
              evaluee ? ev.ValeurPlaceRessource(k, w, place, ev.SemaineJumelleEvaluation(w, semaines, genre), &masque)
                      : 0;
          ASSERT_EQ(valeurs.GetValeur(w, place), attendu) << "week " << w << ", place " << place;
        }
      }
    }
  }
}

TEST_F(EvaluationRessource, AppliquerOnRandomDaysGivesEachPlaceTheValueOfTheWholeDay) {
  // Appliquer works the day with the course out from the regions of the day without it, with plain
  // arithmetic for the usual weights on one place a sequence; ValeurPlaceRessource walks the whole day
  // with the course and weighs it with saturating arithmetic. Random days of every genre, on grids of one
  // and two places a sequence, with weights small and large, grouping around the meal or not.
  B.AnneeComplete();
  B.AlternerSemaines();
  CalculerSemainesJumelles(*B);
  OptionSansTestTop avecTop(false);
  std::mt19937 alea(92);
  const auto entier = [&](int32_t ADebut, int32_t AFin) {
    return std::uniform_int_distribution<int32_t>(ADebut, AFin)(alea);
  };
  const TypeDomaine semaines = SemainesEssai(1, 4);
  int64_t places = 0;
  for (const uint32_t parSequence : {1u, 2u}) {
    TypeParametresGrilleNouvelleBase grille;
    TParametresGrille::InitialiserParametresGrilleNouvelleBase(grille);
    grille.JoursOuvres = GrilleLundiVendredi.Ouvres;
    grille.PremierJourSemaine = GrilleLundiVendredi.PremierJour;
    grille.SequencesParJour = 12 / parSequence;
    grille.PlacesParSequence = parSequence;
    B.Grille->InitialiserParametresGrille(grille);
    FenetreRepas(5, 7);
    TypeInfoGrilleCalcul info;
    B.Grille->ExtractInfosBase(info);
    const uint32_t n = info.PlacesParJour, parSemaine = info.PlacesParSemaine;
    TReservesValeurs reserves;
    for (int tirage = 0; tirage < 40; ++tirage) {
      const G genre = std::array{G::Professeur, G::Classe, G::Salle, G::Groupe}[tirage % 4];
      const uint32_t r = Ressource(genre);
      const uint32_t k = B.CoursPlace(TypeStatutCours::EnseignementNormal, TypeEtatCours::APoser, 0,
                                      static_cast<uint32_t>(entier(1, 3)), semaines);
      B.Relation(k, genre, r, SemainesEssai(1, entier(2, 4)));
      const TMasqueCours masque(*B, k, r, 0, genre, genre, false, semaines);
      TEvaluationRessource ev(*B, parSemaine, semaines, genre, r);
      TypeParametresEvaluationRessource& p = ev.ParametresEvaluation();
      p.Poids = OptionsCalculDef();
      if (tirage % 3 != 0)
        for (int32_t& poids : p.Poids.Elements) poids = tirage % 3 == 1 ? entier(-300, 300) : entier(-5000, 5000);
      p.RegrouperAutourDemiPension = entier(0, 1) == 1;
      p.LongueurPremierService = static_cast<uint32_t>(entier(0, 2));
      p.AvecHeuresPleinesApresMidi = entier(0, 1) == 1;
      ev.SetSansOptionCoursImpairs(entier(0, 1) == 1);
      // Courses, unavailabilities and wishes here and there, on some of the weeks.
      for (int i = 0; i < 25; ++i) {
        const uint32_t debut = static_cast<uint32_t>(entier(0, static_cast<int32_t>(parSemaine) - 1));
        const uint32_t fin = std::min(debut + static_cast<uint32_t>(entier(0, 2)), (debut / n + 1) * n - 1);
        const TypeDomaine quand = SemainesEssai(entier(1, 4), 4);
        switch (entier(0, 4)) {
          case 0: ev.AjouterIndisponibilite(debut, fin, quand); break;
          case 1: ev.AjouterIndisponibiliteSouple(debut, fin, quand); break;
          case 2: ev.AjouterVoeu(debut, fin, quand); break;
          default: ev.AjouterOccupation(debut, fin, quand); break;
        }
      }
      TContexteContraintesCours contexte(*B, info);
      contexte.CoursAEvaluer.Numero = k;
      TValeursPlaces valeurs(info, reserves);
      valeurs.Initialiser(nullptr, nullptr, semaines, false);
      ev.Appliquer(valeurs, contexte, &masque, semaines);
      for (int w = 1; w <= 4; ++w)
        for (uint32_t place = 0; place < parSemaine; ++place) {
          const int32_t attendu =
              ev.ValeurPlaceRessource(k, w, place, ev.SemaineJumelleEvaluation(w, semaines, genre), &masque);
          ASSERT_EQ(valeurs.GetValeur(w, place), attendu)
              << parSequence << " a sequence, draw " << tirage << ", week " << w << ", place " << place;
          ++places;
        }
    }
  }
  EXPECT_EQ(places, 2 * 40 * 4 * 60);
}

TEST_F(EvaluationRessource, TheOddCourseWeightFollowsTheShareOfOddCourses) {
  EXPECT_EQ(PoidsCoursImpairParDefaut(*B), OptionsCalculDef()[O::CoursImpair]) << "no course";
  for (int i = 0; i < 9; ++i) B.CoursPlace(TypeStatutCours::EnseignementNormal, TypeEtatCours::APoser, 0, 2, Semaine1);
  B.CoursPlace(TypeStatutCours::ConseilDeClasse, TypeEtatCours::APoser, 0, 1, Semaine1);
  EXPECT_NE(PoidsCoursImpairParDefaut(*B), 0) << "councils do not count";
  const uint32_t impair = B.CoursPlace(TypeStatutCours::EnseignementNormal, TypeEtatCours::APoser, 0, 3, Semaine1);
  EXPECT_EQ(PoidsCoursImpairParDefaut(*B), 0) << "1 odd course in 10";
  const uint32_t r = B.Groupe();
  EXPECT_TRUE(Evaluation(G::Groupe, r, {}).SansOptionCoursImpairs());

  // The share follows the changes of the table that matter, and its rollbacks.
  TypeCours cours = B->FCours->Get(impair);
  cours.Place = 4;
  B->FCours->ModifierArticle(impair, cours);
  EXPECT_EQ(PoidsCoursImpairParDefaut(*B), 0) << "a new place changes nothing";
  cours.Duree = 4;
  B->FCours->ModifierArticle(impair, cours);
  EXPECT_NE(PoidsCoursImpairParDefaut(*B), 0) << "no odd course left";
  B->FCours->InitTransaction();
  cours.Duree = 5;
  B->FCours->ModifierArticle(impair, cours);
  EXPECT_EQ(PoidsCoursImpairParDefaut(*B), 0) << "odd again, inside a transaction";
  B->FCours->Rollback();
  EXPECT_NE(PoidsCoursImpairParDefaut(*B), 0) << "the change rolled back";
  cours.Duree = 5;
  B->FCours->ModifierArticle(impair, cours);
  EXPECT_EQ(PoidsCoursImpairParDefaut(*B), 0);
  B->FCours->DetruireArticle(impair);
  EXPECT_NE(PoidsCoursImpairParDefaut(*B), 0) << "the odd course gone";
  B.CoursPlace(TypeStatutCours::EnseignementNormal, TypeEtatCours::APoser, 0, 1, Semaine1);
  EXPECT_EQ(PoidsCoursImpairParDefaut(*B), 0) << "a new odd course";
  B->FParametresGrille->InitialiserPlacesParSequence(1);
  EXPECT_NE(PoidsCoursImpairParDefaut(*B), 0) << "no course is odd with one place a sequence";
}

}  // namespace NV_FICHIER
}  // namespace nv::test
