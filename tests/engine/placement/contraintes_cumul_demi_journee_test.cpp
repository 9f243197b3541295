// The half-day cumulative constraints, each run through the evaluation of a course in a set holding the
// half-day and meal information of stage 0, the meal-service constraint when the joker zone is wanted,
// then the constraint. The grid has five days of ten places; the meal window is places 2 to 6, with one
// service on place 2 and one on place 6: without the meal-service constraint the morning runs to place 6
// and the afternoon from place 2 (the window belongs to both), with it and both services free the
// morning is places 0-1, the afternoon places 7-9 and places 2-6 are the joker zone.
// - Maximum hours of a resource: who is judged; a day threshold of 8 with 2 places a sequence compared
//   as 9 week by week unless strict, as 8 over the twin weeks; twin weeks sharing one capacity, a weekly
//   cousin counted twice over them; half-days with and without the joker zone (a course taking a meal
//   service turns the jokers into morning places); jokers weighing 1 and 3 in the morning-or-afternoon
//   check; the half-days of each week followed when weeks differ (a meal service taken on some weeks,
//   limits set for some weeks), in the cousins' sums and in the decrements; the cousins a start refused
//   by the day's limit names in the way on each week, alone or together, week by week and over twin weeks.
// - Pedagogical weights of a class: the course's and the cousins' places times their weights per
//   half-day and day, the course alone over a limit.
// - Under relaxed values, the excess within the relaxation's margin makes a place suspect (the twin
//   weeks' excess divided by 4), beyond it impossible; a course alone longer than the day's limit, or
//   than a morning's, an afternoon's or either's, is such an excess at the starts the plain counters
//   refuse; the course diagnosed at its own place gets the verdict of the evaluation of every place there.
#include "engine/placement/contraintes_cumul_demi_journee.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "engine/domain/domaines_evaluation.h"
#include "engine/placement/classes_assouplissements.h"
#include "engine/placement/contexte_contraintes.h"
#include "engine/placement/contraintes_demi_pension.h"
#include "engine/placement/contraintes_matieres.h"
#include "engine/placement/diagnostics.h"
#include "engine/placement/etat_moteur.h"
#include "engine/placement/support/demi_journees_naive.h"
#include "engine/placement/support/gestion_violations_double.h"
#include "engine/placement/valeurs_places.h"
#include "engine/placement/valeurs_places_assouplies.h"
#include "model/params/parametres_calculateur.h"
#include "model/params/support/base_zyv_essai.h"
#include "model/shared/genres_semaines.h"
#include "model/shared/table_drv_contraintes.h"
#include "model/shared/table_drv_matiere.h"
#include "model/timetable/diagnostic.h"
#include "model/timetable/table_zyv_contrainte_matiere_classe.h"
#include "model/timetable/table_zyv_cours.h"
#include "model/timetable/table_zyv_relation_classe_matiere.h"
#include "model/timetable/table_zyv_violation.h"
#include "model/timetable/types_cours.h"

namespace nv::test {
namespace NV_FICHIER {

using D = TypeDiagnostic;
using G = TypeGenreRessource;
using M = TypeModeEvaluationCours;
using S = TypeStatutCours;
using E = TypeEtatCours;
using Q = TypeOptionCalculQuinzaines;
using A = TypeGenreAssouplissement;

TypeDomaine W(int ADebut, int AFin) { return SemainesEssai(ADebut, AFin); }
TypeDomaine Semaines(std::initializer_list<int> ASemaines) {
  TypeDomaine d;
  for (int w : ASemaines) d.Inclure(w);
  return d;
}
const TypeDomaine Semaines14 = W(1, 4);

// A placed cousin: its place in the week, its duration, its weeks and period.
struct Cousin {
  uint32_t Place;
  uint32_t Duree = 1;
  TypeDomaine Semaines = Semaines14;
  TypeGenrePeriode Periode = TypeGenrePeriode::SemaineAB;
};

const TypeDiagnostics DiagnosticsQ{D::DiagMaximumHoraireRessourceMatinQ, D::DiagMaximumHoraireRessourceSoirQ,
                                   D::DiagMaximumHoraireRessourceMatinOuSoirQ, D::DiagMaximumHoraireRessourceJourneeQ};
const TypeDiagnostics DiagnosticsAB{D::DiagMaximumHoraireRessourceMatinAB, D::DiagMaximumHoraireRessourceSoirAB,
                                    D::DiagMaximumHoraireRessourceMatinOuSoirAB,
                                    D::DiagMaximumHoraireRessourceJourneeAB};
const TypeDiagnostics DiagnosticsPoids{D::DiagPoidsPedagogiquesMatin, D::DiagPoidsPedagogiquesSoir,
                                       D::DiagPoidsPedagogiquesMatinOuSoir, D::DiagPoidsPedagogiquesJournee};

// A direct constraint setting the half-day limits of every day of weeks 3 and 4 before any cousin is
// summed, as a meal window of those weeks alone would.
class LimitesDesSemaines34 : public TContrainteCours {
  NV_CLASSE(LimitesDesSemaines34, TContrainteCours)
 public:
  LimitesDesSemaines34(TBaseXiZYV* ABase, TypeLimitesDemiJournees ALimites)
      : TContrainteCours(ABase, {}, D::DiagAucun, nullptr), FLimites(ALimites) {}
  void Appliquer(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) override {
    TContrainteCours::Appliquer(AValeursPlaces, ADomaine);
    TContexteContraintesCours& contexte = *ContexteCours();
    for (uint32_t d = 0; d < contexte.InfoBase.JoursParSemaine; ++d)
      for (uint32_t w : {3u, 4u}) contexte.InfoDJ(d, w).DJAvant = FLimites;
  }

 private:
  TypeLimitesDemiJournees FLimites;
};

class CumulDemiJournee : public ::testing::Test {
 protected:
  CumulDemiJournee() { DefinirGrille(1); }
  ~CumulDemiJournee() override {
    if (Jeu) Jeu->Free();
  }

  // Monday to Friday, ten places a day in sequences of APlacesParSequence; the meal window and its two
  // services on every day.
  void DefinirGrille(uint32_t APlacesParSequence) {
    TypeParametresGrilleNouvelleBase valeurs;
    TParametresGrille::InitialiserParametresGrilleNouvelleBase(valeurs);
    valeurs.JoursOuvres = GrilleLundiVendredi.Ouvres;
    valeurs.PremierJourSemaine = GrilleLundiVendredi.PremierJour;
    valeurs.SequencesParJour = 10 / APlacesParSequence;
    valeurs.PlacesParSequence = APlacesParSequence;
    B.Grille->InitialiserParametresGrille(valeurs);
    TypeDemiPension dp;
    dp.FActivation = true;
    dp.FDebutDemiPension = 2;
    dp.FFinDemiPension = 7;
    dp.FServices[0] = {2, 3, 0, {}, true};
    dp.FServices[1] = {6, 7, 0, {}, true};
    B.Grille->InitialiserDemiPension(dp);
    B.Grille->InitialiserJoursConcernesDemiPension({true, true, true, true, true, false, false});
    B.Grille->InitialiserJoursLibres({});
    B.Annee->CalculerSemainesAnneeScolaire();
    TFabriquesObjetsMoteur fabriques{};
    fabriques[static_cast<size_t>(TypeObjetMoteur::DiagnosticsCourants)] = FabriquerDiagnosticsMoteur;
    fabriques[static_cast<size_t>(TypeObjetMoteur::DiagnosticsAssouplis)] = FabriquerDiagnosticsMoteur;
    EtatMoteur(*B).Construire(*B, fabriques);
    V.reset(Creer<TValeursPlaces>(Grille(), EtatMoteur(*B).Reserves()));
  }
  const TypeInfoGrilleCalcul& Grille() { return EtatMoteur(*B).InfoGrilleCalcul(); }

  // A set of the half-day and meal information, the meal-service constraint when asked, then the
  // constraint (the set takes it).
  template <class C>
  C* Dans(C* AContrainte, bool AAvecRepas = false) {
    if (Jeu) Jeu->Free();
    Jeu = Creer<TJeuDeContraintesCours>(*B, Creer<TContexteContraintesCours>(*B, Grille()), TypeDiagnostics(), false);
    Jeu->AjouterContraintes(0, {Creer<TContrainteInitialisationInfosDJ>(&*B, TypeDiagnostics()),
                                Creer<TContrainteInitialisationInfosDP>(&*B, TypeDiagnostics())});
    if (AAvecRepas) Jeu->AjouterContraintes(3, {Creer<TContrainteDeDemiPension>(&*B, TypeDiagnostics())});
    Jeu->AjouterContraintes(3, {AContrainte});
    return AContrainte;
  }
  TContrainteMaxHeureRessource* MaxHeures(bool AJumelles = false, bool AAvecRepas = false) {
    return Dans(Creer<TContrainteMaxHeureRessource>(&*B, AJumelles ? DiagnosticsAB : DiagnosticsQ,
                                                    D::DiagMaximumHoraireRessourceJourneeAB, AJumelles, nullptr),
                AAvecRepas);
  }
  TContraintePoidsPedagogiques* Poids() {
    return Dans(Creer<TContraintePoidsPedagogiques>(&*B, DiagnosticsPoids, D::DiagPoidsPedagogiquesJournee));
  }

  void LimitesProf(uint32_t AMatin, uint32_t ASoir, uint32_t AJournee) {
    PoserContraintesProfesseur(*B, Prof, [&](TypeContraintesProfesseur& c) {
      c.MaxHeuresMatin = AMatin;
      c.MaxHeuresApresMidi = ASoir;
      c.MaxHeuresParJour = AJournee;
    });
  }
  void Strict(bool AStrict) {
    TypeOptionsCalculQuinzaines options;
    if (AStrict) options = {Q::oqMaxHoraireClasseStrictChaqueQuinzaine};
    B->FParametresCalculateur->SetOptionsCalculQuinzaines(options);
  }
  // Weeks 1 and 2, 3 and 4 are twins.
  void Jumeler() {
    auto& jumelles = DomainesEvaluation(*B).SemainesJumelles;
    jumelles[0] = 2;
    jumelles[1] = 1;
    jumelles[2] = 4;
    jumelles[3] = 3;
  }

  // A course of the resource, to place (weekly, weeks 1 to 4) or placed.
  uint32_t CoursDe(G AGenre, uint32_t ARessource, const Cousin& ACours, E AEtat, uint32_t AMatiere = 0) {
    const uint32_t k = B.CoursPlace(S::EnseignementNormal, AEtat, ACours.Place, ACours.Duree, ACours.Semaines);
    TypeCours c = B->FCours->Get(k);
    c.Periode = ACours.Periode;
    if (AMatiere) c.NumeroMatiere = AMatiere;
    B->FCours->ModifierArticle(k, c);
    B.Relation(k, AGenre, ARessource, ACours.Semaines);
    return k;
  }
  // The teacher's course to evaluate and its cousins.
  uint32_t Preparer(const std::vector<Cousin>& ACousins, uint32_t ADuree = 1) {
    for (const Cousin& c : ACousins) CoursDe(G::Professeur, Prof, c, E::Pose);
    return CoursDe(G::Professeur, Prof, {0, ADuree}, E::APoser);
  }
  void Evaluer(uint32_t ACours, TValeursPlaces& AValeurs, bool AAvecDiagnostic = true) {
    Jeu->AppliquerContraintesCoursNumero(ACours, Semaines14, M::meEvaluerCoursPlacesPossibles, AAvecDiagnostic, {},
                                         AValeurs);
  }
  // The start places impossible on the week with the cause, day by day: "0:23 4:89".
  std::string Vue(const TValeursPlaces& AValeurs, D ACause, int ASemaine = 1) {
    std::string vue;
    const TypeInfoGrilleCalcul& g = AValeurs.InfoBase();
    for (uint32_t d = 0; d < g.JoursParSemaine; ++d) {
      std::string creneaux;
      for (uint32_t l = 0; l < g.PlacesParJour; ++l) {
        const uint32_t p = d * g.PlacesParJour + l;
        if (AValeurs.DomaineImpossible(p).Contient(ASemaine) &&
            AValeurs.DomaineDuDiagnostic(p, ACause).Contient(ASemaine))
          creneaux += std::to_string(l);
      }
      if (creneaux.empty()) continue;
      if (!vue.empty()) vue += ' ';
      vue += std::to_string(d) + ":" + creneaux;
    }
    return vue;
  }
  // What the values name in the way at Monday's starts on the week, ACours lettered A, B, ... in order:
  // the starts refused for the cause, each followed by "+" and the courses in the way together, or "=" and
  // the one in the way alone, a run of starts naming the same written once: "23+AB 7=B". A start that
  // names a course without being refused for the cause is written with "?".
  std::string EnTravers(const TValeursPlaces& AValeurs, D ACause, int ASemaine, const std::vector<uint32_t>& ACours) {
    const auto lettres = [&](const TCardinalDynArray& ANumeros) {
      std::string l;
      for (uint32_t n : ANumeros) {
        const auto i = std::find(ACours.begin(), ACours.end(), n);
        l += i == ACours.end() ? '#' : static_cast<char>('A' + (i - ACours.begin()));
      }
      return l;
    };
    std::string vue, suite;
    for (uint32_t l = 0; l < AValeurs.InfoBase().PlacesParJour; ++l) {
      const bool refusee = AValeurs.DomaineImpossible(l).Contient(ASemaine) &&
                           AValeurs.DomaineDuDiagnostic(l, ACause).Contient(ASemaine);
      const std::string seuls = lettres(AValeurs.GenantsParPlace().GetTGenants(l, ASemaine));
      const std::string ensemble = lettres(AValeurs.GenantsCollectifsParPlace().GetTGenants(l, ASemaine));
      if (!refusee && seuls.empty() && ensemble.empty()) continue;
      std::string noms = seuls.empty() ? "" : "=" + seuls;
      if (!ensemble.empty()) noms += "+" + ensemble;
      if (!refusee) noms += "?";
      if (!vue.empty() && noms == suite) {
        vue.insert(vue.size() - suite.size(), std::to_string(l));
        continue;
      }
      if (!vue.empty()) vue += ' ';
      vue += std::to_string(l) + noms;
      suite = noms;
    }
    return vue;
  }
  bool ApplicablePour(TContrainte& AContrainte, G AGenre, uint32_t ANumero) {
    Jeu->ContexteCours().RessourceAEvaluer = {AGenre, ANumero};
    return AContrainte.Applicable(Semaines14);
  }

  TBaseZyvEssai B;
  uint32_t Prof = B.Professeur();
  TJeuDeContraintesCours* Jeu = nullptr;
  UniqueObjet<TValeursPlaces> V;
};

// --- maximum hours of a resource ------------------------------------------------------------------------

TEST_F(CumulDemiJournee, TheMaximumHoursJudgeTeachersAndClassesWithALimitSet) {
  const uint32_t classe = B.Classe(), partie = B.Partie(classe), salle = B.Salle();
  PoserContraintesClasse(*B, classe, [](TypeContraintesClasse& c) { c.MaxHeuresApresMidi = 3; });
  struct Cas {
    const char* Nom;
    uint32_t Matin, Soir, Journee;
    bool Applicable;
  };
  const Cas cas[] = {
      {"no limit", 0, 0, 0, false},
      {"a morning limit", 2, 0, 0, true},
      {"an afternoon limit", 0, 2, 0, true},
      {"a day limit", 0, 0, 5, true},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    Prof = B.Professeur();
    LimitesProf(c.Matin, c.Soir, c.Journee);
    EXPECT_EQ(ApplicablePour(*MaxHeures(), G::Professeur, Prof), c.Applicable);
  }
  EXPECT_TRUE(ApplicablePour(*MaxHeures(true), G::Classe, classe));
  EXPECT_FALSE(ApplicablePour(*MaxHeures(), G::PartieDivision, partie)) << "a part is not judged by these";
  EXPECT_FALSE(ApplicablePour(*MaxHeures(), G::Salle, salle));
  auto* q = MaxHeures();
  Jeu->ContexteCours().SetDiagnosticsInactifs(DiagnosticsQ);
  EXPECT_FALSE(ApplicablePour(*q, G::Classe, classe)) << "every reason of the instance switched off";
  auto* ab = MaxHeures(true);
  Jeu->ContexteCours().SetDiagnosticsInactifs(DiagnosticsQ);
  EXPECT_TRUE(ApplicablePour(*ab, G::Classe, classe)) << "the other instance keeps its own reasons";
}

TEST_F(CumulDemiJournee, ADayLimitOf8With2PlacesASequenceIsComparedAs9WeekByWeekUnlessStrict) {
  DefinirGrille(2);
  LimitesProf(0, 0, 8);
  struct Cas {
    const char* Nom;
    uint32_t Cousins;  // places already taken on Monday, from place 0
    bool Strict, Jumelles;
    std::string Attendu;  // the two-place starts refused on week 1
  };
  const Cas cas[] = {
      {"7 + 2 = 9 within 8 rounded up by half a sequence", 7, false, false, ""},
      {"8 + 2 = 10 beyond 9", 8, false, false, "0:8"},
      {"7 + 2 = 9 beyond 8 when strict", 7, true, false, "0:78"},
      {"6 + 2 = 8 within 8 when strict", 6, true, false, ""},
      {"over the twin weeks the limit is not rounded", 7, false, true, "0:78"},
      {"6 + 2 = 8 within 8 over the twin weeks", 6, false, true, ""},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    Prof = B.Professeur();
    LimitesProf(0, 0, 8);
    Strict(c.Strict);
    MaxHeures(c.Jumelles);
    Evaluer(Preparer({{0, c.Cousins}}, 2), *V);
    EXPECT_EQ(Vue(*V, c.Jumelles ? D::DiagMaximumHoraireRessourceJourneeAB : D::DiagMaximumHoraireRessourceJourneeQ),
              c.Attendu);
    EXPECT_EQ(Vue(*V, c.Jumelles ? D::DiagMaximumHoraireRessourceJourneeQ : D::DiagMaximumHoraireRessourceJourneeAB),
              "")
        << "each variant reports under its own reasons";
  }
}

TEST_F(CumulDemiJournee, TwinWeeksShareOneCapacityAndCountAWeeklyCousinTwice) {
  Jumeler();
  const std::string tout = "0:23456789";
  struct Cas {
    const char* Nom;
    Cousin Pris;                   // on Monday from place 0; the course is weekly, of one place, the limit 2 a day
    std::string Q1, Q2, AB1, AB2;  // the refused starts of weeks 1 and 2, week by week and over the twins
  };
  const Cas cas[] = {
      {"a weekly place: 2 a day", {0, 1}, "", "", "", ""},
      {"two weekly places: 3 a day", {0, 2}, tout, tout, tout, tout},
      {"two places every week but of period A: not doubled",
       {0, 2, Semaines14, TypeGenrePeriode::SemaineA},
       tout,
       tout,
       "",
       ""},
      {"two places on week 1 only: 4 over the pair",
       {0, 2, Semaines({1, 3}), TypeGenrePeriode::SemaineA},
       tout,
       "",
       "",
       ""},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    for (bool jumelles : {false, true}) {
      SCOPED_TRACE(jumelles ? "AB" : "Q");
      Prof = B.Professeur();
      LimitesProf(0, 0, 2);
      MaxHeures(jumelles);
      Evaluer(Preparer({c.Pris}), *V);
      const D cause = jumelles ? D::DiagMaximumHoraireRessourceJourneeAB : D::DiagMaximumHoraireRessourceJourneeQ;
      EXPECT_EQ(Vue(*V, cause, 1), jumelles ? c.AB1 : c.Q1);
      EXPECT_EQ(Vue(*V, cause, 2), jumelles ? c.AB2 : c.Q2);
    }
  }
}

// Evaluated on weeks 1 and 3 only, with weeks 1 and 2 twins and week 3 its own: week 1 meets no twin and
// keeps its own capacity (4 less the weekly course's 2, and 1), a cousin counting once there; week 3 is a
// pair by itself (capacity 5), a cousin counting twice there, a weekly one twice more.
TEST_F(CumulDemiJournee, AWeekWhoseTwinIsNotEvaluatedCountsItsCousinsOnceAWeekOfItsOwnTwice) {
  auto& jumelles = DomainesEvaluation(*B).SemainesJumelles;
  jumelles[0] = 2;
  jumelles[1] = 1;
  struct Cas {
    const char* Nom;
    Cousin Pris;         // on Monday from place 0, weeks 1 to 4; the course weekly, of one place, 2 a day
    std::string S1, S3;  // the refused starts of weeks 1 and 3
  };
  const Cas cas[] = {
      {"one weekly place: 1 and 4", {0, 1}, "", ""},
      {"two weekly places: 2 and 8", {0, 2}, "", "0:23456789"},
      {"two places of period A: 2 and 4", {0, 2, Semaines14, TypeGenrePeriode::SemaineA}, "", ""},
      {"three places of period A: 3 and 6", {0, 3, Semaines14, TypeGenrePeriode::SemaineA}, "0:3456789", "0:3456789"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    Prof = B.Professeur();
    LimitesProf(0, 0, 2);
    MaxHeures(true);
    Jeu->AppliquerContraintesCoursNumero(Preparer({c.Pris}), Semaines({1, 3}), M::meEvaluerCoursPlacesPossibles, true,
                                         {}, *V);
    EXPECT_EQ(Vue(*V, D::DiagMaximumHoraireRessourceJourneeAB, 1), c.S1);
    EXPECT_EQ(Vue(*V, D::DiagMaximumHoraireRessourceJourneeAB, 3), c.S3);
  }
}

TEST_F(CumulDemiJournee, HalfDaysFollowTheMealServicesTheCourseLeavesFree) {
  struct Cas {
    const char* Nom;
    uint32_t Matin, Soir;
    std::vector<Cousin> Cousins;
    bool Repas;
    D Cause;
    std::string Attendu;
  };
  const Cas cas[] = {
      {"without services the morning runs to place 6",
       2,
       0,
       {{0, 2}},
       false,
       D::DiagMaximumHoraireRessourceMatinQ,
       "0:23456"},
      {"with both services free the morning is places 0-1; a course on service 0 stretches it to place 5",
       2,
       0,
       {{0, 2}},
       true,
       D::DiagMaximumHoraireRessourceMatinQ,
       "0:2"},
      {"without services the afternoon starts at place 2",
       0,
       2,
       {{8, 2}},
       false,
       D::DiagMaximumHoraireRessourceSoirQ,
       "0:234567"},
      {"with both services free the afternoon is places 7-9; a course on service 1 pulls it to 3",
       0,
       2,
       {{8, 2}},
       true,
       D::DiagMaximumHoraireRessourceSoirQ,
       "0:67"},
      {"a morning place and the course's within 2", 2, 0, {{0}}, true, D::DiagMaximumHoraireRessourceMatinQ, ""},
      {"a joker place joins the morning when the course takes service 0",
       2,
       0,
       {{0}, {4}},
       true,
       D::DiagMaximumHoraireRessourceMatinQ,
       "0:2"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    Prof = B.Professeur();
    LimitesProf(c.Matin, c.Soir, 0);
    MaxHeures(false, c.Repas);
    Evaluer(Preparer(c.Cousins), *V);
    EXPECT_EQ(Vue(*V, c.Cause), c.Attendu);
  }
}

TEST_F(CumulDemiJournee, EachWeekCountsTheCousinsByItsOwnHalfDays) {
  // A course on a meal service on weeks 1 and 2 only changes the half-days of those weeks (service 0
  // stretches the morning, service 1 the afternoon): on each week the cousins of the day count as they
  // would if every week were alike.
  struct Cas {
    const char* Nom;
    uint32_t Matin, Soir, Service;  // the limits, the service's place
    D Cause;
  };
  const Cas cas[] = {{"the morning", 2, 0, 2, D::DiagMaximumHoraireRessourceMatinQ},
                     {"the afternoon", 0, 2, 6, D::DiagMaximumHoraireRessourceSoirQ}};
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    // The refused starts of weeks 1 and 3, with the service course on the weeks given (none: no such course).
    const auto vues = [&](const TypeDomaine* AService) {
      Prof = B.Professeur();
      LimitesProf(c.Matin, c.Soir, 0);
      MaxHeures(false, true);
      std::vector<Cousin> cousins = {{0}, {4}, {8}};
      if (AService) cousins.push_back({c.Service, 1, *AService});
      Evaluer(Preparer(cousins), *V);
      return std::pair(Vue(*V, c.Cause, 1), Vue(*V, c.Cause, 3));
    };
    const TypeDomaine deuxPremieres = Semaines({1, 2});
    const auto toujours = vues(&Semaines14);
    const auto jamais = vues(nullptr);
    ASSERT_NE(toujours.first, jamais.first) << "the service changes what the half-day holds";
    const auto mixte = vues(&deuxPremieres);
    EXPECT_EQ(mixte.first, toujours.first);
    EXPECT_EQ(mixte.second, jamais.second);
  }
}

TEST_F(CumulDemiJournee, EachWeekIsLoweredOverItsOwnHalfDays) {
  // Weeks 1 and 2 keep the morning to place 6; on weeks 3 and 4 it ends at place 1. A cousin on places 0
  // and 1 fills the morning limit of 1: the starts of the morning are refused on each week, the starts
  // 2 to 6 on weeks 1 and 2 alone (0 and 1 are the cousin's).
  LimitesProf(1, 0, 0);
  MaxHeures();
  Jeu->AjouterContraintes(1, {Creer<LimitesDesSemaines34>(&*B, TypeLimitesDemiJournees{2, 8})});
  Evaluer(Preparer({{0, 2}}), *V);
  for (int w = 1; w <= 4; ++w) {
    SCOPED_TRACE(w);
    EXPECT_EQ(Vue(*V, D::DiagMaximumHoraireRessourceMatinQ, w), w <= 2 ? "0:23456" : "");
  }
}

TEST_F(CumulDemiJournee, ADayLimitAloneCountsEachCousinAlikeWhateverTheWeeksHalfDays) {
  // Weeks 3 and 4 have half-days of their own; the day alone does not read them: a cousin of two places
  // and one of three on Monday fill a limit of 5 on every week, week by week and over twin weeks.
  for (const bool jumelles : {false, true}) {
    SCOPED_TRACE(jumelles ? "over twin weeks" : "week by week");
    Prof = B.Professeur();
    LimitesProf(0, 0, 5);
    Strict(true);
    MaxHeures(jumelles);
    Jeu->AjouterContraintes(1, {Creer<LimitesDesSemaines34>(&*B, TypeLimitesDemiJournees{2, 8})});
    const uint32_t deux = CoursDe(G::Professeur, Prof, {0, 2}, E::Pose);
    const uint32_t trois = CoursDe(G::Professeur, Prof, {4, 3}, E::Pose);
    const uint32_t k = CoursDe(G::Professeur, Prof, {0, 1}, E::APoser);
    Evaluer(k, *V);
    const D cause = jumelles ? D::DiagMaximumHoraireRessourceJourneeAB : D::DiagMaximumHoraireRessourceJourneeQ;
    // The starts where a cousin stands leave it out of the sum: 1 + 3 and 1 + 2 within 5. Where both
    // count, they are in the way together.
    for (int w = 1; w <= 4; ++w) {
      SCOPED_TRACE(w);
      EXPECT_EQ(Vue(*V, cause, w), "0:23789");
      EXPECT_EQ(EnTravers(*V, cause, w, {deux, trois}), "23789+AB");
    }
  }
}

// A start refused by the day's limit names in the way every cousin of the day that its sum holds there,
// on each week: alone when it is the only one, together when there are several; the cousins its start
// collides with on the week are left out, of the sum and of the names. Week by week and over twin weeks
// alike (a cousin counts on the weeks it is summed on: its own, and its twin's when it is there too).
// Without a store of reasons no blocking places are sought: no start leaves a cousin out.
TEST_F(CumulDemiJournee, TheCousinsOfADayOverItsLimitAreNamedOnEachWeekAloneOrTogether) {
  const std::string deux = "2356789+AB", seulB = "012356789=B";
  struct Cas {
    const char* Nom;
    uint32_t Limite;              // the teacher's day limit; the course is weekly, of one place
    std::vector<Cousin> Cousins;  // A, B, ... on Monday
    bool Jumelles;                // weeks 1 and 2, 3 and 4 twins (otherwise each week its own)
    std::string Noms[4];          // EnTravers of weeks 1 to 4, with a store of reasons
    std::string SansRaisons[4];   // the same without
  };
  const Cas cas[] = {
      {"two cousins filling the limit together",
       5,
       {{0, 2}, {4, 3}},
       false,
       {"23789+AB", "23789+AB", "23789+AB", "23789+AB"},
       {"0123456789+AB", "0123456789+AB", "0123456789+AB", "0123456789+AB"}},
      {"one cousin alone over the limit",
       2,
       {{4, 3}},
       false,
       {"0123789=A", "0123789=A", "0123789=A", "0123789=A"},
       {"0123456789=A", "0123456789=A", "0123456789=A", "0123456789=A"}},
      {"one cousin at the limit, the course over it",
       3,
       {{4, 3}},
       true,
       {"0123789=A", "0123789=A", "0123789=A", "0123789=A"},
       {"0123456789=A", "0123456789=A", "0123456789=A", "0123456789=A"}},
      {"a cousin on weeks 1 and 2 only: the other alone on weeks 3 and 4, start 0 refused there",
       1,
       {{0, 2, Semaines({1, 2})}, {4}},
       false,
       {deux, deux, seulB, seulB},
       {"0123456789+AB", "0123456789+AB", "0123456789=B", "0123456789=B"}},
      {"the same with twin weeks",
       1,
       {{0, 2, Semaines({1, 2})}, {4}},
       true,
       {deux, deux, seulB, seulB},
       {"0123456789+AB", "0123456789+AB", "0123456789=B", "0123456789=B"}},
      {"a cousin of week 1 alone, of period A: not summed on its twin",
       1,
       {{0, 2, Semaines({1}), TypeGenrePeriode::SemaineA}, {4}},
       true,
       {deux, seulB, seulB, seulB},
       {"0123456789+AB", "0123456789=B", "0123456789=B", "0123456789=B"}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    if (c.Jumelles)
      Jumeler();
    else
      DomainesEvaluation(*B).SemainesJumelles = {};
    for (const bool ab : {false, true}) {
      SCOPED_TRACE(ab ? "over twin weeks" : "week by week");
      Prof = B.Professeur();
      LimitesProf(0, 0, c.Limite);
      Strict(true);
      MaxHeures(ab);
      std::vector<uint32_t> cousins;
      for (const Cousin& k : c.Cousins) cousins.push_back(CoursDe(G::Professeur, Prof, k, E::Pose));
      const uint32_t k = CoursDe(G::Professeur, Prof, {0, 1}, E::APoser);
      const D cause = ab ? D::DiagMaximumHoraireRessourceJourneeAB : D::DiagMaximumHoraireRessourceJourneeQ;
      for (const bool avecDiagnostic : {true, false}) {
        SCOPED_TRACE(avecDiagnostic ? "with reasons" : "without");
        Evaluer(k, *V, avecDiagnostic);
        for (int w = 1; w <= 4; ++w) {
          SCOPED_TRACE(w);
          EXPECT_EQ(EnTravers(*V, cause, w, cousins), avecDiagnostic ? c.Noms[w - 1] : c.SansRaisons[w - 1]);
        }
      }
    }
  }
}

TEST_F(CumulDemiJournee, AJokerPlaceWeighsTwiceLessOneInTheMorningOrAfternoonCheck) {
  struct Cas {
    const char* Nom;
    uint32_t Jokers;  // cousins in the joker zone, at places 4 and 5
    bool Matin;       // a cousin at place 0
    uint32_t LimiteMatin, LimiteSoir;
    bool Refusee;  // the one-place course at place 3, itself a joker
  };
  const Cas cas[] = {
      {"one joker weighs 1: 1 + 1 within 1 + 1", 1, false, 1, 1, false},
      {"two jokers weigh 3: 3 + 1 beyond 1 + 1", 2, false, 1, 1, true},
      {"two jokers weigh 3: 3 + 1 within 2 + 2", 2, false, 2, 2, false},
      {"two jokers weigh 3: 3 + 1 beyond 2 + 1", 2, false, 2, 1, true},
      {"a morning place and a joker: 1 + 1 + 1 beyond 1 + 1", 1, true, 1, 1, true},
      {"a morning place alone: 1 + 1 within 1 + 1", 0, true, 1, 1, false},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    Prof = B.Professeur();
    LimitesProf(c.LimiteMatin, c.LimiteSoir, 0);
    MaxHeures(false, true);
    std::vector<Cousin> cousins;
    for (uint32_t i = 0; i < c.Jokers; ++i) cousins.push_back({4 + i});
    if (c.Matin) cousins.push_back({0});
    Evaluer(Preparer(cousins), *V);
    EXPECT_EQ(V->DomaineDuDiagnostic(3, D::DiagMaximumHoraireRessourceMatinOuSoirQ).Contient(1), c.Refusee);
    EXPECT_EQ(V->Possible(1, 3), !c.Refusee);
  }
  // Without the joker zone there is no such check.
  Prof = B.Professeur();
  LimitesProf(1, 1, 0);
  MaxHeures(false, false);
  Evaluer(Preparer({{4}, {5}}), *V);
  EXPECT_EQ(Vue(*V, D::DiagMaximumHoraireRessourceMatinOuSoirQ), "");
}

TEST_F(CumulDemiJournee, TheCousinsOfTheDayAreNamedInTheWay) {
  LimitesProf(0, 0, 2);
  MaxHeures();
  CoursDe(G::Professeur, Prof, {0}, E::Pose);
  const uint32_t mardi = CoursDe(G::Professeur, Prof, {10, 2}, E::Pose);
  Evaluer(CoursDe(G::Professeur, Prof, {0, 1}, E::APoser), *V);
  EXPECT_EQ(Vue(*V, D::DiagMaximumHoraireRessourceJourneeQ), "1:23456789")
      << "Monday holds one place of the teacher, Tuesday two";
  EXPECT_EQ(V->GenantsParPlace().GetTGenants(15, 1), (TCardinalDynArray{mardi}));
  EXPECT_TRUE(V->GenantsParPlace().GetTGenants(5, 1).empty());
}

TEST_F(CumulDemiJournee, UnderASubjectCoupleTheCumulTakesTheCouplesSubjects) {
  const uint32_t classe = B.Classe();
  const uint32_t regle = B.Article(B->FContrainteMatiereClasse, [&](TypeContrainteMatiereClasse& r) {
    r.NumeroClasse = classe;
    r.NumeroMatiere1 = 7;
    r.NumeroMatiere2 = 9;
    r.Incompatibilite = TypeIncompatibiliteMatiereClasse::MaxHJournee;
    r.MaxHeures = 3;
  });
  B->FContrainteMatiereClasse->AccederParNumero(regle);
  UniqueObjet<TContrainteCoupleMatieres> couple(Creer<TContrainteCoupleMatieres>(&*B, TypeDiagnostics(), nullptr));
  UniqueObjet<TContrainteMaxHeureRessource> fille(Creer<TContrainteMaxHeureRessource>(
      &*B, DiagnosticsQ, D::DiagMaximumHoraireRessourceJourneeAB, false, couple.get()));
  EXPECT_EQ(fille->Couple(), couple.get());
  EXPECT_EQ(fille->Matiere1(), 7u);
  EXPECT_EQ(fille->Matiere2(), 9u);
  auto* seule = MaxHeures();
  EXPECT_EQ(seule->Couple(), nullptr);
  EXPECT_EQ(seule->Matiere1(), 0u);
  EXPECT_EQ(seule->Matiere2(), 0u);
}

// --- pedagogical weights --------------------------------------------------------------------------------

class PoidsPedagogiques : public CumulDemiJournee {
 protected:
  PoidsPedagogiques() {
    M1 = Matiere();
    M2 = Matiere();
    RelationClasseMatiere(Classe, M1, 3);
    RelationClasseMatiere(Classe, M2, 2);
  }
  uint32_t Matiere() {
    TypeMatiere m;
    B->FMatiere->InitialiserArticle(m);
    m.Ident = ++FIdent;
    m.Code = "M" + std::to_string(FIdent);
    m.Libelle = "Matière " + std::to_string(FIdent);
    return B->FMatiere->CreerArticle(m);
  }
  void RelationClasseMatiere(uint32_t AClasse, uint32_t AMatiere, uint32_t APoids) {
    TypeRelationClasseMatiere r;
    B->FRelationClasseMatiere->InitialiserArticle(r);
    r.Ident = ++FIdent;
    r.NumeroClasse = AClasse;
    r.NumeroMatiere = AMatiere;
    r.Poids = APoids;
    B->FRelationClasseMatiere->CreerArticle(r);
  }
  void Limites(uint32_t AMatin, uint32_t ASoir, uint32_t AJournee) {
    B->FParametresCalculateur->SetInfosPoids({0, AMatin, AJournee, ASoir});
  }
  // The class's course of subject 1 (weight 3), of two places, and a cousin of subject 2 (weight 2) of
  // two places on Monday morning.
  uint32_t PreparerClasse(uint32_t AClasse) {
    CoursDe(G::Classe, AClasse, {0, 2}, E::Pose, M2);
    return CoursDe(G::Classe, AClasse, {0, 2}, E::APoser, M1);
  }

  uint32_t FIdent = 500;
  uint32_t Classe = B.Classe();
  uint32_t M1 = 0, M2 = 0;
};

TEST_F(PoidsPedagogiques, ClassesAndTheirPartsAreJudgedWhenALimitIsSet) {
  const uint32_t partie = B.Partie(Classe);
  Limites(0, 0, 0);
  EXPECT_FALSE(ApplicablePour(*Poids(), G::Classe, Classe));
  for (const TypeInfosPoids& limites :
       {TypeInfosPoids{0, 4, 0, 0}, TypeInfosPoids{0, 0, 4, 0}, TypeInfosPoids{0, 0, 0, 4}}) {
    B->FParametresCalculateur->SetInfosPoids(limites);
    EXPECT_TRUE(ApplicablePour(*Poids(), G::Classe, Classe));
    EXPECT_TRUE(ApplicablePour(*Poids(), G::PartieDivision, partie));
    EXPECT_FALSE(ApplicablePour(*Poids(), G::Professeur, Prof));
  }
  B->FParametresCalculateur->SetInfosPoids({9, 0, 0, 0});
  EXPECT_FALSE(ApplicablePour(*Poids(), G::Classe, Classe)) << "the overall limit is not one of these";
}

TEST_F(PoidsPedagogiques, PlacesWeighTheirCoursesWeightPerHalfDayAndDay) {
  // Without the meal-service constraint the morning runs to place 6 and the afternoon from place 2. The
  // course weighs 3 × 2 = 6 in a half-day it fills, 3 when only its first place is in the morning (start
  // 6); the cousin 2 × 2 = 4 in the morning and the day.
  const std::string semaine = "0:2345678 1:2345678 2:2345678 3:2345678 4:2345678";
  struct Cas {
    const char* Nom;
    uint32_t Matin, Soir, Journee;
    std::string AttenduMatin, AttenduSoir, AttenduJournee;
  };
  const Cas cas[] = {
      {"6 + 4 within a morning of 10", 10, 0, 0, "", "", ""},
      {"6 + 4 beyond a morning of 9, 3 + 4 within", 9, 0, 0, "0:2345", "", ""},
      {"3 + 4 beyond a morning of 6", 6, 0, 0, "0:23456", "", ""},
      {"6 + 4 beyond a day of 9, the day alone", 0, 0, 9, "", "", "0:2345678"},
      {"6 + 4 within a day of 10", 0, 0, 10, "", "", ""},
      {"the morning within, the day beyond", 10, 0, 9, "", "", "0:2345678"},
      {"the course alone beyond an afternoon of 5, every day", 0, 5, 0, "", semaine, ""},
      {"the cousin is not in the afternoon", 0, 6, 0, "", "", ""},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    Classe = B.Classe();
    RelationClasseMatiere(Classe, M1, 3);
    RelationClasseMatiere(Classe, M2, 2);
    Limites(c.Matin, c.Soir, c.Journee);
    Poids();
    Evaluer(PreparerClasse(Classe), *V);
    EXPECT_EQ(Vue(*V, D::DiagPoidsPedagogiquesMatin), c.AttenduMatin);
    EXPECT_EQ(Vue(*V, D::DiagPoidsPedagogiquesSoir), c.AttenduSoir);
    EXPECT_EQ(Vue(*V, D::DiagPoidsPedagogiquesJournee), c.AttenduJournee);
  }
}

TEST_F(PoidsPedagogiques, ACourseWithoutWeightForTheClassCountsNothingWhenStored) {
  const uint32_t sansPoids = Matiere();
  Limites(0, 0, 1);
  Poids();
  CoursDe(G::Classe, Classe, {0, 4}, E::Pose, sansPoids);
  Evaluer(CoursDe(G::Classe, Classe, {0, 2}, E::APoser, sansPoids), *V);
  EXPECT_EQ(Vue(*V, D::DiagPoidsPedagogiquesJournee), "");
}

// --- relaxed values -------------------------------------------------------------------------------------

class CumulDemiJourneeAssoupli : public PoidsPedagogiques {
 protected:
  CumulDemiJourneeAssoupli() { Gestion.Installer(*B); }
  void Regler(A AGenre, int8_t APlus) {
    TypeTableauAssouplissements tableau = B->FParametresCalculateur->Assouplissements();
    tableau[AGenre] = {true, 1, APlus, 0};
    B->FParametresCalculateur->SetAssouplissements(tableau);
  }
  TValeursPlacesAssouplies& Assouplies() {
    if (!R) {
      Assouplissements.reset(ConstruireJeuDAssouplissements(*B));
      R.reset(Creer<TValeursPlacesAssouplies>(Grille(), EtatMoteur(*B).Reserves(), Assouplissements.get(), &*B));
    }
    return *R;
  }
  TGestionViolationsDouble Gestion;
  UniqueObjet<TJeuDAssouplissements> Assouplissements;
  UniqueObjet<TValeursPlacesAssouplies> R;
};

TEST_F(CumulDemiJourneeAssoupli, AnExcessWithinTheMarginIsSuspectTheTwinWeeksExcessDividedBy4) {
  struct Cas {
    const char* Nom;
    bool Jumelles;
    uint32_t Pris;  // Monday's places from place 0; the limit is 2 a day, the margin 1
    bool Suspecte;
  };
  const Cas cas[] = {
      {"one place beyond, week by week", false, 2, true},
      {"two places beyond, week by week", false, 3, false},
      {"one place beyond over the twin weeks: an excess of 4, divided", true, 2, true},
      {"two places beyond over the twin weeks: an excess of 8, divided", true, 3, false},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    Prof = B.Professeur();
    LimitesProf(0, 0, 2);
    Regler(A::aspMaxHoraireProf, 1);
    MaxHeures(c.Jumelles);
    TValeursPlacesAssouplies& r = Assouplies();
    Evaluer(Preparer({{0, c.Pris}}), r, false);
    const uint32_t place = 5;
    EXPECT_EQ(r.DomaineImpossible(place), c.Suspecte ? TypeDomaine() : Semaines14);
    EXPECT_EQ(r.DomaineAssoupli(place), c.Suspecte ? Semaines14 : TypeDomaine());
    const TViolationPotentielle* violation = r.PremiereViolationALaPlace(place);
    ASSERT_NE(violation, nullptr);
    EXPECT_EQ(violation->Identite().FDiagnostic, D::DiagMaximumHoraireRessourceJourneeAB)
        << "every variant reports under the relaxation's diagnostic";
    EXPECT_EQ(violation->Identite().FPlage, TypePlageViolation::pvJournee);
    EXPECT_TRUE(r.Possible(Semaines14, 15)) << "Tuesday is free";
  }
}

TEST_F(CumulDemiJourneeAssoupli, APedagogicalWeightWithinTheMarginIsSuspect) {
  // A day of 4: the cousin of two places (2 × 2) and the course of one (2) go 2 beyond.
  for (int8_t plus : {2, 1}) {
    SCOPED_TRACE(static_cast<int>(plus));
    Classe = B.Classe();
    RelationClasseMatiere(Classe, M2, 2);
    Limites(0, 0, 4);
    Regler(A::aspPoidsPedagogiqueJournee, plus);
    Poids();
    TValeursPlacesAssouplies& r = Assouplies();
    CoursDe(G::Classe, Classe, {0, 2}, E::Pose, M2);
    Evaluer(CoursDe(G::Classe, Classe, {0, 1}, E::APoser, M2), r, false);
    EXPECT_EQ(r.DomaineAssoupli(5), plus == 2 ? Semaines14 : TypeDomaine());
    EXPECT_EQ(r.DomaineImpossible(5), plus == 2 ? TypeDomaine() : Semaines14);
    const TViolationPotentielle* violation = r.PremiereViolationALaPlace(5);
    ASSERT_NE(violation, nullptr);
    EXPECT_EQ(violation->Identite().FDiagnostic, D::DiagPoidsPedagogiquesJournee);
  }
}

TEST_F(CumulDemiJourneeAssoupli, ACourseAloneLongerThanTheDayLimitIsAViolationAtEveryStart) {
  struct Cas {
    const char* Nom;
    bool Jumelles;
    uint32_t Duree;  // the limit is 2 a day, the margin 1
    bool Suspecte;
  };
  const Cas cas[] = {
      {"one place beyond, week by week", false, 3, true},
      {"two places beyond, week by week", false, 4, false},
      {"one place beyond over the twin weeks", true, 3, true},
      {"two places beyond over the twin weeks", true, 4, false},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    Prof = B.Professeur();
    LimitesProf(0, 0, 2);
    Regler(A::aspMaxHoraireProf, 1);
    MaxHeures(c.Jumelles);
    TValeursPlacesAssouplies& r = Assouplies();
    Evaluer(Preparer({}, c.Duree), r, false);
    // Monday's first and last starts, Tuesday's first.
    for (uint32_t place : {0u, 10 - c.Duree, 10u}) {
      SCOPED_TRACE(place);
      EXPECT_EQ(r.DomaineImpossible(place), c.Suspecte ? TypeDomaine() : Semaines14);
      EXPECT_EQ(r.DomaineAssoupli(place), c.Suspecte ? Semaines14 : TypeDomaine());
      const TViolationPotentielle* violation = r.PremiereViolationALaPlace(place);
      ASSERT_NE(violation, nullptr);
      EXPECT_EQ(violation->Identite().FDiagnostic, D::DiagMaximumHoraireRessourceJourneeAB);
      EXPECT_EQ(violation->Identite().FPlage, TypePlageViolation::pvJournee);
    }
  }
}

TEST_F(CumulDemiJourneeAssoupli, ACourseAloneOverAHalfDayLimitIsRefusedPlainAndAViolationRelaxed) {
  // Without the meal-service rule the morning runs to place 6 and the afternoon from place 2; with it,
  // the joker zone (places 2 to 6) lies between them. The margin is 1: a start one place beyond is
  // suspect, one further impossible.
  struct Cas {
    const char* Nom;
    uint32_t Matin, Soir, Duree;  // the teacher's limits, the course's duration
    bool Repas;
    D Cause;
    TypePlageViolation Plage;
    std::string Refusees, Suspectes;  // Monday's starts: refused by plain values, suspect under relaxed ones
  };
  using PV = TypePlageViolation;
  const Cas cas[] = {
      {"3 places in a morning of 2", 2, 0, 3, false, D::DiagMaximumHoraireRessourceMatinQ, PV::pvMatin, "01234",
       "01234"},
      {"4 places in a morning of 2", 2, 0, 4, false, D::DiagMaximumHoraireRessourceMatinQ, PV::pvMatin, "01234", "4"},
      {"3 places in an afternoon of 2", 0, 2, 3, false, D::DiagMaximumHoraireRessourceSoirQ, PV::pvSoir, "234567",
       "234567"},
      {"4 places in an afternoon of 2", 0, 2, 4, false, D::DiagMaximumHoraireRessourceSoirQ, PV::pvSoir, "123456", "1"},
      {"3 joker places in either half-day of 1", 1, 1, 3, true, D::DiagMaximumHoraireRessourceMatinOuSoirQ,
       PV::pvMatinOuSoir, "3", "3"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    Prof = B.Professeur();
    LimitesProf(c.Matin, c.Soir, 0);
    Regler(A::aspMaxHoraireProf, 1);
    MaxHeures(false, c.Repas);
    Evaluer(Preparer({}, c.Duree), *V);
    const std::string vue = Vue(*V, c.Cause);
    EXPECT_EQ(vue.substr(0, vue.find(' ')), "0:" + c.Refusees) << "the plain counter, on Monday";
    MaxHeures(false, c.Repas);
    TValeursPlacesAssouplies& r = Assouplies();
    Evaluer(Preparer({}, c.Duree), r, false);
    std::string suspectes;
    for (char l : c.Refusees) {
      const uint32_t place = static_cast<uint32_t>(l - '0');
      SCOPED_TRACE(place);
      const bool suspecte = c.Suspectes.find(l) != std::string::npos;
      if (suspecte) suspectes += l;
      EXPECT_EQ(r.DomaineAssoupli(place), suspecte ? Semaines14 : TypeDomaine());
      EXPECT_EQ(r.DomaineImpossible(place), suspecte ? TypeDomaine() : Semaines14) << "beyond the margin";
      bool plage = false;
      for (const TViolationPotentielle* v = r.PremiereViolationALaPlace(place); v; v = r.ViolationSuivanteMemePlace())
        plage = plage || (v->Identite().FDiagnostic == D::DiagMaximumHoraireRessourceJourneeAB &&
                          v->Identite().FPlage == c.Plage);
      EXPECT_TRUE(plage) << "a violation of the half-day's range";
    }
    EXPECT_EQ(suspectes, c.Suspectes);
  }
}

TEST_F(CumulDemiJourneeAssoupli, ACourseAloneWithinTheDayLimitStaysFreeAndItsCousinsStillCount) {
  Prof = B.Professeur();
  LimitesProf(0, 0, 2);
  Regler(A::aspMaxHoraireProf, 1);
  MaxHeures();
  TValeursPlacesAssouplies& r = Assouplies();
  // A course of 3 beside a cousin of 1 on Monday: 2 beyond there, 1 beyond on Tuesday.
  Evaluer(Preparer({{0, 1}}, 3), r, false);
  EXPECT_EQ(r.DomaineImpossible(5), Semaines14);
  EXPECT_EQ(r.DomaineAssoupli(15), Semaines14);
  // A course of 2 alone: at the limit, nothing.
  Prof = B.Professeur();
  LimitesProf(0, 0, 2);
  MaxHeures();
  Evaluer(Preparer({}, 2), r, false);
  EXPECT_TRUE(r.Possible(Semaines14, 0));
  EXPECT_EQ(r.DomaineAssoupli(0), TypeDomaine());
  EXPECT_EQ(r.PremiereViolationALaPlace(0), nullptr);
}

TEST_F(CumulDemiJourneeAssoupli, TheCourseDiagnosedAtItsOwnPlaceGetsTheVerdictOfEveryPlace) {
  // The year's period and its weeks A and B: the single-place diagnostic evaluates the course's
  // processing weeks within the twinned ones (weeks 1 and 2 here).
  B.AnneeComplete();
  B.AlternerSemaines();
  CalculerSemainesJumelles(*B);
  const TypeDomaine evaluees = DomaineSemainesJumeleesDuCours(*B, Preparer({}), Semaines14, true, false);
  ASSERT_FALSE(evaluees.EstVide());
  for (bool jumelles : {false, true})
    for (uint32_t pris : {1u, 2u, 3u}) {
      SCOPED_TRACE(std::string(jumelles ? "twin weeks, " : "week by week, ") + std::to_string(pris) + " taken");
      Prof = B.Professeur();
      LimitesProf(0, 0, 2);
      Regler(A::aspMaxHoraireProf, 1);
      MaxHeures(jumelles);
      TValeursPlacesAssouplies& r = Assouplies();
      for (uint32_t p = 0; p < pris; ++p) CoursDe(G::Professeur, Prof, {p}, E::Pose);
      const uint32_t cours = CoursDe(G::Professeur, Prof, {5}, E::Pose);
      Evaluer(cours, r, false);
      const TypeDomaine impossible = r.DomaineImpossible(5) * evaluees, suspecte = r.DomaineAssoupli(5) * evaluees;
      const bool violation = r.PremiereViolationALaPlace(5) != nullptr;
      EXPECT_EQ(violation, pris >= 2);
      Jeu->DiagnosticCoursASaPlace(cours, Semaines14, r, {});
      EXPECT_EQ(r.DomaineImpossible(5), impossible);
      EXPECT_EQ(r.DomaineAssoupli(5), suspecte);
      EXPECT_EQ(r.PremiereViolationALaPlace(5) != nullptr, violation);
    }
}

}  // namespace NV_FICHIER
}  // namespace nv::test
