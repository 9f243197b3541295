// The half-board constraints, each run through a course evaluation in a set holding it (the meal-service
// constraint with the meal information before it). The grid has 10 places a day, Monday to Friday;
// the half-board window is places 3 to 6, service 0 takes 3-4, service 1 5-6, service 2 (4-5) is off;
// Wednesday (day 2) has no meal service.
// - The half-day limits by default on the evaluated days and weeks, the old entries emptied.
// - The meal information: half-board off leaves it alone; with the services distributed, the course's
//   classes taken out of the fill once (two parts of one class included), capacities (0 counting 1,
//   one for all without the half-board's own flag), percentages rounded halves up; N = 0 makes every
//   active service non-full; the substitutes' fill asked of the substitute service.
// - The meal-service constraint: a teacher's free services are all the active ones, a class's the
//   non-full ones; the services a cousin takes counted out (a start colliding with it left to the
//   occupation); no free service forbids the window for the exceeded maxima, but neither on a day that
//   is not one of the resource's meal days nor with that diagnostic off; rooms, teachers of several
//   occurrences and courses covering every service are left alone; the bonus of the starts that keep
//   the priority services free; the half-day limits it writes, a heterogeneous father's holes counted
//   in the PlusTrous counters only, the entries it keeps for the evaluations that follow those of what they
//   were computed from.
// - The half-day routines on their own.
#include "engine/placement/contraintes_demi_pension.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "engine/domain/support/services_moteur_essai.h"
#include "engine/domain/zyv_annuel.h"
#include "engine/placement/support/jeu_contraintes_essai.h"
#include "model/params/parametres_calculateur.h"
#include "model/shared/genres_semaines.h"
#include "model/shared/table_drv_contraintes.h"
#include "model/timetable/diagnostic.h"
#include "model/timetable/table_zyv_classe.h"
#include "model/timetable/table_zyv_cours.h"
#include "model/timetable/types_cours.h"

namespace nv::test {
namespace NV_FICHIER {

using G = TypeGenreRessource;
using E = TypeEtatCours;
using P = TypeParenteCours;
using M = TypeModeEvaluationCours;
using D = TypeDiagnostic;

TypeDomaine W(int ADebut, int AFin) { return SemainesEssai(ADebut, AFin); }
BitSet Services(std::initializer_list<uint8_t> AServices) { return BitSet(AServices); }

// Window 3-6; service 0 3-4, service 1 5-6, service 2 4-5 off, service 3 none.
TypeDemiPension DemiPensionEssai(bool AActivation = true, bool ARepartition = false, uint32_t AEffectif0 = 0,
                                 uint32_t AEffectif1 = 0) {
  TypeDemiPension dp;
  dp.FActivation = AActivation;
  dp.FActivationRepartition = ARepartition;
  dp.FDebutDemiPension = 3;
  dp.FFinDemiPension = 7;
  dp.FServices[0] = {3, 5, AEffectif0, {}, true};
  dp.FServices[1] = {5, 7, AEffectif1, {}, true};
  dp.FServices[2] = {4, 6, 0, {}, false};
  return dp;
}

class ContraintesDemiPension : public ::testing::Test, protected TJeuContraintesEssai {
 protected:
  ContraintesDemiPension() {
    DefinirDemiPension(DemiPensionEssai());
    Pr = B.Professeur();
    Pr2 = B.Professeur(2);
    C = B.Classe();
    Ec = ClasseDesJours({0});
    Sa = B.Salle();
  }
  // The half-board, on every day but Wednesday.
  void DefinirDemiPension(const TypeDemiPension& ADemiPension) {
    B.Grille->InitialiserDemiPension(ADemiPension);
    B.Grille->InitialiserJoursConcernesDemiPension({true, true, false, true, true, false, false});
  }
  void Remplir(uint32_t AService, int ASemaine, uint32_t AJour, uint32_t AValeur) {
    B.Grille->SetDemiPensionServiceRemplissage(AService, static_cast<uint32_t>(ASemaine), AJour, AValeur);
  }
  // A class taking its meals on the days given.
  uint32_t ClasseDesJours(std::initializer_list<uint8_t> AJours) {
    const uint32_t contraintes = B.Article(B->FContraintesClasse, [&](TypeContraintesClasse& c) {
      c.JoursConcernesDemiPension = {};
      for (uint8_t j : AJours) c.JoursConcernesDemiPension.Inclure(j);
    });
    const uint32_t classe = B.Classe();
    TypeClasse c = B->FClasse->Get(classe);
    c.NumeroContraintes = contraintes;
    B->FClasse->ModifierArticle(classe, c);
    return classe;
  }
  // A course of the duration at the place, on weeks A (its own father unless a child).
  uint32_t Cours(uint32_t APlace, uint32_t ADuree, E AEtat = E::Pose, P AParente = P::CoursSimple, uint32_t APere = 0) {
    return CreerCours({.Etat = AEtat,
                       .Place = APlace,
                       .Duree = ADuree,
                       .Periode = TypeGenrePeriode::SemaineA,
                       .Parente = AParente,
                       .Pere = APere});
  }
  // The course to evaluate: not placed.
  uint32_t CoursAPlacer(uint32_t ADuree) { return Cours(Grille().PlacesParSemaine, ADuree, E::APoser); }

  TContrainteInitialisationInfosDP* InfosDP(bool APourSubstituts = false) {
    return Creer<TContrainteInitialisationInfosDP>(&*B, TypeDiagnostics(), D::DiagAucun, nullptr, APourSubstituts);
  }
  TContrainteDeDemiPension* Repas() { return Creer<TContrainteDeDemiPension>(&*B, TypeDiagnostics()); }
  TContexteContraintesCours& Contexte() { return Jeu->ContexteCours(); }
  const TypeInfoDP& DP(uint32_t AJour, int ASemaine) { return Contexte().InfosDP[IndiceJourSemaine(AJour, ASemaine)]; }
  TypeInfoDJ& DJ(uint32_t AJour, int ASemaine) { return Contexte().InfoDJ(AJour, static_cast<uint32_t>(ASemaine)); }

  // Per slot of the day, what the meal causes forbid on the weeks: M the maxima, P no service, B both,
  // '.' neither, '?' on some weeks only.
  std::string Causes(uint32_t AJour, const TypeDomaine& ASemaines) {
    std::string codes;
    for (uint32_t k = 0; k < 10; ++k) {
      const uint32_t place = AJour * 10 + k;
      const TypeDomaine m = V.DomaineDuDiagnostic(place, D::DiagDemiPensionMaximaDepasses);
      const TypeDomaine p = V.DomaineDuDiagnostic(place, D::DiagDemiPensionPasDeService);
      const auto code = [&](const TypeDomaine& ADomaine) {
        return ADomaine.EstVide() ? 0 : ADomaine == ASemaines ? 1 : 2;
      };
      const int cm = code(m), cp = code(p);
      codes += cm == 2 || cp == 2 ? '?' : cm && cp ? 'B' : cm ? 'M' : cp ? 'P' : '.';
      if ((cm || cp) && V.Possible(ASemaines, place)) codes.back() = '!';  // a cause without a forbid
    }
    return codes;
  }
  // Per slot of the day, '+' where every week has the bonus of 10, '.' where none has a value.
  std::string Bonus(uint32_t AJour, const TypeDomaine& ASemaines) {
    std::string codes;
    for (uint32_t k = 0; k < 10; ++k) {
      bool tous = true, aucun = true;
      PourChaqueSemaine(ASemaines, [&](int w) {
        const int32_t v = V.GetValeur(w, AJour * 10 + k);
        tous = tous && v == 10;
        aucun = aucun && v == 0;
      });
      codes += tous ? '+' : aucun ? '.' : '?';
    }
    return codes;
  }

  uint32_t Pr = 0, Pr2 = 0, C = 0, Ec = 0, Sa = 0;
};

// --- the default half-day limits -------------------------------------------------------------------------

TEST_F(ContraintesDemiPension, TheDefaultHalfDayLimitsOnTheEvaluatedDaysAndWeeks) {
  const uint32_t k = CoursAPlacer(1);
  B.Relation(k, G::Professeur, Pr, W(1, 52));
  struct Cas {
    const char* Nom;
    TypeDemiPension DemiPension;
    M Mode;
    std::vector<uint32_t> Jours;  // the days that get the limits
  };
  TypeDemiPension autreFenetre = DemiPensionEssai(false);
  autreFenetre.FDebutDemiPension = 4;
  autreFenetre.FFinDemiPension = 6;
  const Cas cas[] = {
      {"every day, Wednesday too", DemiPensionEssai(), M::meEvaluerCoursPlacesPossibles, {0, 1, 2, 3, 4}},
      {"half-board off: the window all the same", autreFenetre, M::meEvaluerCoursPlacesPossibles, {0, 1, 2, 3, 4}},
      {"a single place: its day only", DemiPensionEssai(), M::meEvaluerCoursPlaceUnique, {3}},
  };
  for (const Cas& cas : cas) {
    SCOPED_TRACE(cas.Nom);
    DefinirDemiPension(cas.DemiPension);
    NouveauJeu({{0, Creer<TContrainteInitialisationInfosDJ>(&*B, TypeDiagnostics())}});
    Contexte().CoursAEvaluerPlus.JourUnique = 3;
    // Entries of an earlier evaluation go, inside the weeks and outside them.
    TypeEntreesDJ& entrees = Contexte().NouvellesEntreesDJ();
    entrees.DJApres.assign(4, {1, 2});
    entrees.DJEmpietees.assign(4, {});
    TContexteContraintesCours::PoserEntreesDJ(DJ(1, 2), entrees);
    TContexteContraintesCours::PoserEntreesDJ(DJ(1, 40), entrees);
    DJ(0, 30).DJAvant = {8, 9};
    Evaluer(k, W(2, 4), false, {}, cas.Mode);
    const TypeLimitesDemiJournees attendues{cas.DemiPension.FFinDemiPension, cas.DemiPension.FDebutDemiPension};
    for (uint32_t j = 0; j < 7; ++j)
      for (int w = 1; w <= 52; ++w) {
        const bool attendu = w >= 2 && w <= 4 && std::find(cas.Jours.begin(), cas.Jours.end(), j) != cas.Jours.end();
        ASSERT_EQ(DJ(j, w).DJAvant, attendu ? attendues : TypeLimitesDemiJournees{}) << j << " " << w;
        ASSERT_TRUE(DJ(j, w).DJApres.empty() && DJ(j, w).DJEmpietees.empty()) << j << " " << w;
      }
  }
}

// --- the meal information ---------------------------------------------------------------------------------

TEST_F(ContraintesDemiPension, HalfBoardOffLeavesTheMealInformationAlone) {
  DefinirDemiPension(DemiPensionEssai(false, true, 1, 1));
  const uint32_t k = CoursAPlacer(1);
  B.Relation(k, G::Classe, C, W(1, 52));
  NouveauJeu({{0, InfosDP()}});
  Contexte().InfosDP[IndiceJourSemaine(1, 2)].ServicesNonPleins = Services({3});
  Evaluer(k, W(1, 4));
  EXPECT_EQ(DP(1, 2).ServicesNonPleins, Services({3}));
  EXPECT_EQ(DP(1, 3), TypeInfoDP{});
}

TEST_F(ContraintesDemiPension, TheServicesNotFullAndThePriorityOnesFromTheFillLessTheCoursesClasses) {
  // The class is busy in service 1 on Tuesdays: its only free service there is service 0, so it counts
  // in service 0's fill, from which the evaluation takes it out (once).
  const uint32_t occupe = Cours(15, 1);
  B.Relation(occupe, G::Classe, C, W(1, 52));
  const uint32_t partition = B.Partition(C), autrePartition = B.Partition(C);
  const uint32_t c1 = B.PartieDePartition(C, partition), c2 = B.PartieDePartition(C, partition);
  const uint32_t c3 = B.PartieDePartition(C, autrePartition);
  enum class Ressources { Professeur, Classe, DeuxPartiesMemePartition, DeuxPartitions };
  struct Cas {
    const char* Nom;
    bool Repartition, RepartitionCalculateur;
    uint32_t Effectif0, Effectif1;
    uint32_t Rempli0, Rempli1;  // stored for Tuesday of week 2
    Ressources Tenues;
    uint32_t Reste0;  // service 0's fill once the course's classes are out
    BitSet NonPleins, Prioritaires;
    uint32_t ClassesPrecalculees = 0;  // the count of classes given with the room needs (0: none given)
  };
  const Cas cas[] = {
      {"a teacher alone: N = 0, every active service non-full", true, false, 1, 1, 5, 5, Ressources::Professeur, 5,
       Services({0, 1}), Services({})},
      {"capacity 0 counts 1: one class and N = 1 make 200 %", true, false, 0, 10, 2, 3, Ressources::Classe, 1,
       Services({1}), Services({1})},
      {"12.5 % rounds to 13, as 13 % does", true, false, 8, 100, 1, 12, Ressources::Classe, 0, Services({0, 1}),
       Services({0, 1})},
      {"100.5 % rounds to 101: full", true, false, 200, 10, 201, 0, Ressources::Classe, 200, Services({1}),
       Services({1})},
      {"two parts of one partition: the class out once", true, false, 10, 10, 3, 0,
       Ressources::DeuxPartiesMemePartition, 2, Services({0, 1}), Services({1})},
      {"parts of two partitions of one class: out once too", true, false, 10, 10, 3, 0, Ressources::DeuxPartitions, 2,
       Services({0, 1}), Services({1})},
      {"the calculator's distribution: one capacity, the greatest fill + N + 1", false, true, 1, 1, 4, 1,
       Ressources::Classe, 3, Services({0, 1}), Services({1})},
      {"no distribution: no fill, N = 0", false, false, 1, 1, 4, 1, Ressources::Classe, 0, Services({0, 1}),
       Services({0, 1})},
      {"the count of classes given with the room needs stands for N", true, false, 1, 10, 1, 0, Ressources::Professeur,
       1, Services({1}), Services({1}), 1},
  };
  for (const Cas& cas : cas) {
    SCOPED_TRACE(cas.Nom);
    DefinirDemiPension(DemiPensionEssai(true, cas.Repartition, cas.Effectif0, cas.Effectif1));
    B->FParametresCalculateur->SetRepartitionServicesDP(cas.RepartitionCalculateur);
    Remplir(0, 2, 1, cas.Rempli0);
    Remplir(1, 2, 1, cas.Rempli1);
    const uint32_t k = CoursAPlacer(1);
    B.Relation(k, G::Professeur, Pr, W(1, 52));
    switch (cas.Tenues) {
      case Ressources::Professeur: break;
      case Ressources::Classe: B.Relation(k, G::Classe, C, W(1, 52)); break;
      case Ressources::DeuxPartiesMemePartition:
        B.Relation(k, G::PartieDivision, c1, W(1, 52));
        B.Relation(k, G::PartieDivision, c2, W(1, 52));
        break;
      case Ressources::DeuxPartitions:
        B.Relation(k, G::PartieDivision, c1, W(1, 52));
        B.Relation(k, G::PartieDivision, c3, W(1, 52));
        break;
    }
    auto* infos = InfosDP();
    NouveauJeu({{0, infos}});
    if (cas.ClassesPrecalculees != 0) {
      Contexte().NbOccurrencesSallesNecessairesPrecalculees.reset(Creer<TAssociationCardinalCardinal>(0u, false));
      Contexte().NbOccurrencesSallesNecessairesPrecalculees->SetValeur(0xFFFFFFFFu, cas.ClassesPrecalculees);
    }
    Evaluer(k, W(1, 4));
    EXPECT_EQ(DP(1, 2).ServicesNonPleins, cas.NonPleins);
    EXPECT_EQ(DP(1, 2).ServicesPrioritaires, cas.Prioritaires);
    EXPECT_EQ(DP(1, 2).ServicesLibres, Services({})) << "left to the meal-service constraint";
    EXPECT_EQ(infos->RemplissageDP()[0][1][1], cas.Reste0);
    EXPECT_EQ(infos->RemplissageDP()[1][1][1], cas.Repartition || cas.RepartitionCalculateur ? cas.Rempli1 : 0u);
    EXPECT_EQ(DP(2, 2), TypeInfoDP{}) << "Wednesday has no meal service";
    EXPECT_EQ(DP(1, 5), TypeInfoDP{}) << "outside the weeks";
  }
}

TEST_F(ContraintesDemiPension, TheSubstitutesFillIsAskedOfTheSubstituteService) {
  DefinirDemiPension(DemiPensionEssai(true, true, 10, 7));
  Remplir(1, 2, 1, 9);  // the grid block's, not read by the substitutes' set
  const uint32_t k = CoursAPlacer(1);
  B.Relation(k, G::Classe, C, W(1, 52));
  NouveauJeu({{0, InfosDP(true)}}, true);
  Evaluer(k, W(1, 4));
  EXPECT_EQ(DP(1, 2).ServicesNonPleins, Services({0, 1})) << "no substitute service: no fill";

  TServicesMoteurEssai services;
  services.Enregistrer(&*B);
  services.Remplissage[1][1][1] = 7;  // (7 + 1) / 7: full
  Evaluer(k, W(1, 4));
  EXPECT_EQ(services.Appels, (std::vector<std::string>{"Substitut.GetRemplissageServices " + W(1, 4).ToString()}));
  EXPECT_EQ(DP(1, 2).ServicesNonPleins, Services({0}));
  EXPECT_EQ(DP(1, 3).ServicesNonPleins, Services({0, 1}));
}

TEST_F(ContraintesDemiPension, OneClassDayCountsInItsOnlyFreeService) {
  // A day whose only occupied slot is the one given (flags on every slot, which are no occupation).
  const auto jour = [](std::initializer_list<uint32_t> AOccupees) {
    std::vector<uint32_t> cases(10, CaseZyvIndispoDure | CaseZyvVoeu);
    for (uint32_t k : AOccupees) cases[k] |= 12;
    return cases;
  };
  struct Cas {
    const char* Nom;
    std::vector<uint32_t> Jour;
    bool Ajouter;
    uint32_t Service0, Service1;  // after two class-days free in service 0 only were counted in
  };
  const Cas cas[] = {
      {"two free services: nothing", jour({}), true, 2, 0},
      {"service 1 busy: service 0 counts", jour({5}), true, 3, 0},
      {"service 0 busy, the day taken out of service 1: stays 0", jour({4}), false, 2, 0},
      {"service 1 busy, taken out", jour({6}), false, 1, 0},
      {"no free service: nothing", jour({3, 6}), true, 2, 0},
      {"service 2 is off: its places free change nothing", jour({3, 6, 7}), false, 2, 0},
  };
  for (const Cas& cas : cas) {
    SCOPED_TRACE(cas.Nom);
    UniqueObjet<TContrainteInitialisationInfosDP> infos(InfosDP());
    const std::vector<uint32_t> service0 = jour({5});
    for (int n = 0; n < 2; ++n) infos->AjusterRemplissageServiceUnique(service0.data(), 2, 1, true);
    infos->AjusterRemplissageServiceUnique(cas.Jour.data(), 2, 1, cas.Ajouter);
    EXPECT_EQ(infos->RemplissageDP()[0][1][1], cas.Service0);
    EXPECT_EQ(infos->RemplissageDP()[1][1][1], cas.Service1);
    // Outside the table: nothing.
    infos->AjusterRemplissageServiceUnique(service0.data(), 53, 1, true);
    infos->AjusterRemplissageServiceUnique(service0.data(), 2, 7, true);
    infos->AjusterRemplissageServiceUnique(nullptr, 2, 1, true);
    EXPECT_EQ(infos->RemplissageDP()[0][1][1], cas.Service0);
  }
}

// --- the meal-service constraint ----------------------------------------------------------------------

// The services distributed, the capacities and the fills given on every meal day of weeks 1 to 4.
TypeDemiPension DemiPensionRemplie(uint32_t AEffectif0, uint32_t AEffectif1, uint32_t ARempli0, uint32_t ARempli1) {
  TypeDemiPension dp = DemiPensionEssai(true, true, AEffectif0, AEffectif1);
  for (uint32_t w = 0; w < 4; ++w)
    for (uint32_t j = 0; j < 5; ++j) {
      dp.FServices[0].FRemplissage[w][j] = ARempli0;
      dp.FServices[1].FRemplissage[w][j] = ARempli1;
    }
  return dp;
}

TEST_F(ContraintesDemiPension, TheMealServiceConstraintForbidsTheStartsThatLeaveNoService) {
  enum class R { Professeur, ProfesseurDeuxOccurrences, Classe, ClasseDuLundi, Salle };
  struct Cas {
    const char* Nom;
    R Ressource;
    uint32_t Duree;
    TypeDemiPension DemiPension;
    int64_t PlaceCousin;  // -1: none; else a course of the resource there
    uint32_t DureeCousin;
    bool AvecDiagnostic;
    TypeDiagnostics Inactifs;
    // Monday, Tuesday (per slot: M maxima, P no service, B both); Tuesday's free services of week 2;
    // the bonus on Tuesday and Wednesday.
    std::string Lundi, Mardi;
    BitSet LibresMardi;
    std::string BonusMardi, BonusMercredi;
  };
  const TypeDemiPension pleine = DemiPensionRemplie(1, 1, 5, 5);
  const TypeDemiPension service1Plein = DemiPensionRemplie(10, 1, 0, 5);
  const std::string rien = "..........";
  const Cas cas[] = {
      {"a teacher: every active service free, full or not; a cousin in service 0",
       R::Professeur,
       1,
       pleine,
       13,
       1,
       false,
       {},
       rien,
       ".....BB...",
       Services({1}),
       rien,
       rien},
      {"a cousin over both services: the starts colliding with it are the occupation's",
       R::Professeur,
       1,
       pleine,
       14,
       2,
       true,
       {},
       rien,
       "...B..B...",
       Services({}),
       rien,
       rien},
      {"the same without diagnostics: no blocking places known",
       R::Professeur,
       1,
       pleine,
       14,
       2,
       false,
       {},
       rien,
       "...BBBB...",
       Services({}),
       rien,
       rien},
      {"a class: the non-full services only, the last one taken for the maxima",
       R::Classe,
       1,
       service1Plein,
       -1,
       0,
       false,
       {},
       "...MM.....",
       "...MM.....",
       Services({0}),
       ".....++...",
       rien},
      {"no free service: the window forbidden for the maxima",
       R::Classe,
       2,
       pleine,
       -1,
       0,
       false,
       {},
       "..MMBMM...",
       "..MMBMM...",
       Services({}),
       "..+++++...",
       rien},
      {"a day that is not one of the resource's meal days: nothing",
       R::ClasseDuLundi,
       2,
       pleine,
       -1,
       0,
       false,
       {},
       "..MMBMM...",
       rien,
       Services({}),
       "..+++++...",
       rien},
      {"the maxima switched off",
       R::Classe,
       2,
       pleine,
       -1,
       0,
       false,
       {D::DiagDemiPensionMaximaDepasses},
       "....P.....",
       "....P.....",
       Services({}),
       "..+++++...",
       rien},
      {"a course over every service wherever it stands",
       R::Classe,
       6,
       pleine,
       -1,
       0,
       false,
       {},
       rien,
       rien,
       Services({}),
       rien,
       rien},
      {"a room", R::Salle, 1, pleine, 13, 1, false, {}, rien, rien, Services({}), rien, rien},
      {"a teacher of two occurrences",
       R::ProfesseurDeuxOccurrences,
       1,
       pleine,
       13,
       1,
       false,
       {},
       rien,
       rien,
       Services({}),
       rien,
       rien},
  };
  for (const Cas& cas : cas) {
    SCOPED_TRACE(cas.Nom);
    DefinirDemiPension(cas.DemiPension);
    G genre = G::Professeur;
    uint32_t ressource = Pr;
    switch (cas.Ressource) {
      case R::Professeur: break;
      case R::ProfesseurDeuxOccurrences: ressource = Pr2; break;
      case R::Classe: genre = G::Classe, ressource = C; break;
      case R::ClasseDuLundi: genre = G::Classe, ressource = Ec; break;
      case R::Salle: genre = G::Salle, ressource = Sa; break;
    }
    const uint32_t k = CoursAPlacer(cas.Duree);
    B.Relation(k, genre, ressource, W(1, 52));
    uint32_t cousin = 0;
    if (cas.PlaceCousin >= 0) {
      cousin = Cours(static_cast<uint32_t>(cas.PlaceCousin), cas.DureeCousin);
      B.Relation(cousin, genre, ressource, W(1, 52));
    }
    NouveauJeu({{0, InfosDP()}, {3, Repas()}});
    Evaluer(k, W(1, 4), cas.AvecDiagnostic, cas.Inactifs);
    EXPECT_EQ(Causes(0, W(1, 4)), cas.Lundi);
    EXPECT_EQ(Causes(1, W(1, 4)), cas.Mardi);
    EXPECT_EQ(Causes(2, W(1, 4)), rien) << "Wednesday has no meal service";
    EXPECT_EQ(DP(1, 2).ServicesLibres, cas.LibresMardi);
    EXPECT_EQ(Bonus(1, W(1, 4)), cas.BonusMardi);
    EXPECT_EQ(Bonus(2, W(1, 4)), cas.BonusMercredi);
    // No cousin of the later cases: an unplaced course never is one.
    if (cousin) {
      TypeCours c = B->FCours->Get(cousin);
      c.Etat = E::APoser;
      B->FCours->ModifierArticle(cousin, c);
    }
  }
}

// The bonus of a start goes to the weeks on which it keeps that week's priority services free: on Tuesday,
// service 0 the least filled on week 1, service 1 on week 2, both alike on weeks 3 and 4.
TEST_F(ContraintesDemiPension, TheBonusOfAStartGoesToTheWeeksItKeepsTheirOwnPriorityServicesFree) {
  TypeDemiPension dp = DemiPensionEssai(true, true, 10, 10);
  constexpr uint32_t Remplissages[4][2] = {{1, 5}, {5, 1}, {3, 3}, {0, 0}};
  for (uint32_t w = 0; w < 4; ++w)
    for (uint32_t i = 0; i < 2; ++i) dp.FServices[i].FRemplissage[w][1] = Remplissages[w][i];
  DefinirDemiPension(dp);
  const uint32_t k = CoursAPlacer(1);
  B.Relation(k, G::Classe, C, W(1, 52));
  NouveauJeu({{0, InfosDP()}, {3, Repas()}});
  Evaluer(k, W(1, 4));
  // Starts 3 and 4 take service 0 and keep service 1, starts 5 and 6 the other way round.
  const TypeDomaine attendues[10] = {{}, {}, {}, W(2, 2), W(2, 2), W(1, 1), W(1, 1), {}, {}, {}};
  for (uint32_t s = 0; s < 10; ++s) {
    TypeDomaine bonus;
    PourChaqueSemaine(W(1, 4), [&](int w) {
      if (V.GetValeur(w, 10 + s) == 10) bonus.Inclure(w);
    });
    EXPECT_EQ(bonus, attendues[s]) << "start " << s;
  }
}

// The weeks of a day are worked by their free services: on Tuesday service 1 is full on week 2 and
// service 0 on week 3, so that a class keeps one service on those weeks and loses it at the starts over it.
TEST_F(ContraintesDemiPension, EachWeekOfADayLosesItsOwnLastFreeService) {
  TypeDemiPension dp = DemiPensionEssai(true, true, 2, 2);
  dp.FServices[1].FRemplissage[1][1] = 2;
  dp.FServices[0].FRemplissage[2][1] = 2;
  DefinirDemiPension(dp);
  const uint32_t k = CoursAPlacer(1);
  B.Relation(k, G::Classe, C, W(1, 52));
  NouveauJeu({{0, InfosDP()}, {3, Repas()}});
  Evaluer(k, W(1, 4));
  const TypeDomaine attendues[10] = {{}, {}, {}, W(2, 2), W(2, 2), W(3, 3), W(3, 3), {}, {}, {}};
  for (uint32_t s = 0; s < 10; ++s) {
    EXPECT_EQ(V.DomaineDuDiagnostic(10 + s, D::DiagDemiPensionMaximaDepasses), attendues[s]) << "start " << s;
    EXPECT_EQ(V.DomaineImpossible(10 + s), attendues[s]) << "start " << s;
  }
}

using DJE = TypeDJEmpietees;
// MatinPlusTrous, Matin, JokerMatin, Joker, JokerSoir, SoirPlusTrous, Soir, JourneePlusTrous, Journee.
DJE Zones(std::array<uint32_t, 9> AValeurs) {
  return {AValeurs[0], AValeurs[1], AValeurs[2], AValeurs[3], AValeurs[4],
          AValeurs[5], AValeurs[6], AValeurs[7], AValeurs[8]};
}

TEST_F(ContraintesDemiPension, TheHalfDayLimitsFollowTheServicesLeftFree) {
  DefinirDemiPension(DemiPensionRemplie(10, 1, 0, 5));  // service 1 full: a class keeps service 0 only
  const uint32_t k = CoursAPlacer(1);
  B.Relation(k, G::Classe, C, W(1, 52));
  const uint32_t l = CoursAPlacer(2);
  B.Relation(l, G::Classe, Ec, W(1, 52));
  NouveauJeu({{0, Creer<TContrainteInitialisationInfosDJ>(&*B, TypeDiagnostics())}, {0, InfosDP()}, {3, Repas()}});

  Evaluer(k, W(1, 4));
  const TypeInfoDJ& mardi = DJ(1, 2);
  EXPECT_EQ(mardi.DJAvant, (TypeLimitesDemiJournees{3, 5})) << "the joker zone is service 0";
  ASSERT_EQ(mardi.DJApres.size(), 10u);
  ASSERT_EQ(mardi.DJEmpietees.size(), 10u);
  EXPECT_EQ(mardi.DJApres[2], (TypeLimitesDemiJournees{3, 5})) << "the course before the zone";
  EXPECT_EQ(mardi.DJApres[3], (TypeLimitesDemiJournees{7, 3})) << "the course in service 0 leaves no service";
  EXPECT_EQ(mardi.DJApres[5], (TypeLimitesDemiJournees{3, 5})) << "the course after the zone";
  EXPECT_EQ(mardi.DJEmpietees[3], Zones({1, 1, 0, 0, 0, 1, 1, 1, 1})) << "no zone: morning and afternoon";
  EXPECT_EQ(mardi.DJEmpietees[5], Zones({0, 0, 0, 0, 1, 1, 1, 1, 1}));
  EXPECT_EQ(DJ(2, 2).DJAvant, (TypeLimitesDemiJournees{7, 3})) << "Wednesday: the default limits";
  EXPECT_TRUE(DJ(2, 2).DJEmpietees.empty());
  EXPECT_TRUE(DJ(1, 5).DJEmpietees.empty()) << "outside the weeks";

  // A class that does not eat on Tuesdays, every service full: no joker zone.
  DefinirDemiPension(DemiPensionRemplie(1, 1, 5, 5));
  Evaluer(l, W(1, 4));
  const TypeInfoDJ& sansZone = DJ(1, 2);
  EXPECT_EQ(sansZone.DJAvant, (TypeLimitesDemiJournees{7, 3}));
  EXPECT_TRUE(sansZone.DJApres.empty());
  ASSERT_EQ(sansZone.DJEmpietees.size(), 9u);
  for (const DJE& zones : sansZone.DJEmpietees)
    EXPECT_EQ(zones.NbPlacesJoker + zones.NbPlacesJokerMatin + zones.NbPlacesJokerSoir, 0u);
  EXPECT_EQ(sansZone.DJEmpietees[4], Zones({2, 2, 0, 0, 0, 2, 2, 2, 2}));
}

TEST_F(ContraintesDemiPension, AHeterogeneousFathersHolesCountOnlyInThePlusTrousCounters) {
  // The father lasts 3 places; for the part C1 its children use offsets 0 and 2.
  const uint32_t c1 = B.PartieDePartition(C, B.Partition(C));
  const uint32_t pere = Cours(Grille().PlacesParSemaine, 3, E::APoser, P::CoursPere);
  B.Relation(pere, G::Classe, C, W(1, 52));
  B.Relation(Cours(0, 1, E::Pose, P::CoursFils, pere), G::PartieDivision, c1, W(1, 52));
  B.Relation(Cours(2, 1, E::Pose, P::CoursFils, pere), G::PartieDivision, c1, W(1, 52));
  NouveauJeu({{0, InfosDP()}, {3, Repas()}});
  Evaluer(pere, W(1, 4));
  const TypeInfoDJ& mardi = DJ(1, 2);
  ASSERT_EQ(mardi.DJEmpietees.size(), 8u);
  EXPECT_EQ(mardi.DJAvant, (TypeLimitesDemiJournees{3, 7}));
  // Start 1: places 1 and 3 (2 is a hole); the course leaves service 1 whole: the zone is 5-6.
  EXPECT_EQ(mardi.DJApres[1], (TypeLimitesDemiJournees{5, 7}));
  EXPECT_EQ(mardi.DJEmpietees[1], Zones({3, 2, 0, 0, 0, 0, 0, 3, 2}));
}

// The half-day records with copies of their entries (a record's views die with its set's context).
struct TypeCopieDJ {
  TypeLimitesDemiJournees DJAvant;
  std::vector<TypeLimitesDemiJournees> DJApres;
  std::vector<DJE> DJEmpietees;
};
std::vector<TypeCopieDJ> CopierDJ(const TypeInfosDJ& AInfos) {
  std::vector<TypeCopieDJ> copies;
  for (const TypeInfoDJ& info : AInfos)
    copies.push_back(
        {info.DJAvant, {info.DJApres.begin(), info.DJApres.end()}, {info.DJEmpietees.begin(), info.DJEmpietees.end()}});
  return copies;
}
void PareilsDJ(const TypeInfosDJ& AObtenus, const std::vector<TypeCopieDJ>& AAttendus, const char* ANom) {
  for (size_t i = 0; i < AObtenus.size(); ++i) {
    EXPECT_EQ(AObtenus[i].DJAvant, AAttendus[i].DJAvant) << ANom << " record " << i;
    EXPECT_TRUE(std::ranges::equal(AObtenus[i].DJApres, AAttendus[i].DJApres)) << ANom << " record " << i;
    EXPECT_TRUE(std::ranges::equal(AObtenus[i].DJEmpietees, AAttendus[i].DJEmpietees)) << ANom << " record " << i;
  }
}

TEST_F(ContraintesDemiPension, EveryHalfDayRecordIsRewrittenWhateverTheRecordsBefore) {
  DefinirDemiPension(DemiPensionRemplie(10, 1, 0, 5));  // service 1 full: a class keeps service 0 only
  const uint32_t classe = CoursAPlacer(1);
  B.Relation(classe, G::Classe, C, W(1, 52));
  const uint32_t professeur = CoursAPlacer(1);  // every service free: other limits, as many starts
  B.Relation(professeur, G::Professeur, Pr, W(1, 52));
  const uint32_t longProfesseur = CoursAPlacer(3);  // fewer starts
  B.Relation(longProfesseur, G::Professeur, Pr, W(1, 52));
  // Each course in a set that evaluated nothing before (no stage-0 reset of the records in these sets).
  const auto seul = [&](uint32_t ACours, const TypeDomaine& ASemaines) {
    NouveauJeu({{0, InfosDP()}, {3, Repas()}});
    Evaluer(ACours, ASemaines);
    return CopierDJ(Contexte().InfosDJ());
  };
  const std::vector<TypeCopieDJ> attenduProfesseur = seul(professeur, W(1, 4));
  const std::vector<TypeCopieDJ> attenduLong = seul(longProfesseur, W(2, 3));
  ASSERT_EQ(attenduProfesseur[IndiceJourSemaine(1, 2)].DJEmpietees.size(), 10u);
  ASSERT_EQ(attenduLong[IndiceJourSemaine(1, 2)].DJEmpietees.size(), 8u);

  // One set, each evaluation meeting the records the one before left: entries of the same length and
  // other contents, then fewer entries on fewer weeks.
  NouveauJeu({{0, InfosDP()}, {3, Repas()}});
  Evaluer(classe, W(1, 4));
  ASSERT_NE(DJ(1, 2).DJAvant, attenduProfesseur[IndiceJourSemaine(1, 2)].DJAvant);
  Evaluer(professeur, W(1, 4));
  PareilsDJ(Contexte().InfosDJ(), attenduProfesseur, "after the class");
  Evaluer(longProfesseur, W(2, 3));
  PareilsDJ(Contexte().InfosDJ(), attenduLong, "after the shorter course");
}

// The per-start entries a set computed are kept for the evaluations that follow: each evaluation of a
// set that evaluated before gives the records a set made afresh gives, when the resource keeps other
// services, the course is of another duration, a service or the window moved (the limits before the
// course the same), or the first evaluation comes again.
TEST_F(ContraintesDemiPension, TheEntriesKeptForTheEvaluationsThatFollowAreThoseOfWhatTheyAreComputedFrom) {
  const TypeDemiPension dp = DemiPensionRemplie(10, 1, 0, 5);  // service 1 full: a class keeps service 0 only
  TypeDemiPension serviceDeplace = dp;
  serviceDeplace.FServices[1].FDebutService = 6;
  TypeDemiPension fenetreDeplacee = dp;
  fenetreDeplacee.FDebutDemiPension = 2;
  const uint32_t classe = CoursAPlacer(1);
  B.Relation(classe, G::Classe, C, W(1, 52));
  const uint32_t professeur = CoursAPlacer(1);
  B.Relation(professeur, G::Professeur, Pr, W(1, 52));
  const uint32_t deuxPlaces = CoursAPlacer(2);
  B.Relation(deuxPlaces, G::Professeur, Pr, W(1, 52));
  struct Etape {
    const char* Nom;
    TypeDemiPension DemiPension;
    uint32_t Cours;
  };
  const Etape etapes[] = {{"a teacher", dp, professeur},
                          {"the same again", dp, professeur},
                          {"a class: other free services", dp, classe},
                          {"a course of two places", dp, deuxPlaces},
                          {"a service moved", serviceDeplace, deuxPlaces},
                          {"the window moved", fenetreDeplacee, deuxPlaces},
                          {"the teacher again", dp, professeur}};
  std::vector<std::vector<TypeCopieDJ>> attendus;
  for (const Etape& etape : etapes) {
    DefinirDemiPension(etape.DemiPension);
    NouveauJeu({{0, InfosDP()}, {3, Repas()}});
    Evaluer(etape.Cours, W(1, 4));
    attendus.push_back(CopierDJ(Contexte().InfosDJ()));
  }
  ASSERT_FALSE(
      std::ranges::equal(attendus[3][IndiceJourSemaine(1, 2)].DJApres, attendus[4][IndiceJourSemaine(1, 2)].DJApres))
      << "the service moved gives other limits after the course";
  ASSERT_FALSE(std::ranges::equal(attendus[4][IndiceJourSemaine(1, 2)].DJEmpietees,
                                  attendus[5][IndiceJourSemaine(1, 2)].DJEmpietees))
      << "the window moved gives other zones";
  NouveauJeu({{0, InfosDP()}, {3, Repas()}});
  for (size_t i = 0; i < std::size(etapes); ++i) {
    DefinirDemiPension(etapes[i].DemiPension);
    Evaluer(etapes[i].Cours, W(1, 4));
    PareilsDJ(Contexte().InfosDJ(), attendus[i], etapes[i].Nom);
  }
}

// --- the routines ----------------------------------------------------------------------------------------

TEST(RoutinesDemiJournees, TheWindowOfTheServicesABlockLeavesWhole) {
  const TypeDemiPension dp = DemiPensionEssai();
  struct Cas {
    const char* Nom;
    BitSet Services;
    uint32_t Debut, Longueur;
    TypeLimitesDemiJournees Attendues;
  };
  const Cas cas[] = {
      {"no service: the window reversed", Services({}), 0, 0, {7, 3}},
      {"both, no block", Services({0, 1}), 0, 0, {3, 7}},
      {"service 1 alone", Services({1}), 0, 0, {5, 7}},
      {"a block in service 0", Services({0, 1}), 4, 1, {5, 7}},
      {"a block ending where service 0 starts", Services({0, 1}), 2, 1, {3, 7}},
      {"a block over both", Services({0, 1}), 4, 2, {7, 3}},
      {"a block after the window", Services({0, 1}), 7, 2, {3, 7}},
      {"the set given, active or not", Services({2}), 0, 0, {4, 6}},
  };
  for (const Cas& cas : cas) {
    SCOPED_TRACE(cas.Nom);
    EXPECT_EQ(FenetreServicesCompatibles(dp, cas.Services, cas.Debut, cas.Longueur), cas.Attendues);
  }
  EXPECT_EQ(ServicesDemiPensionActifs(dp), Services({0, 1}));
  TypeDemiPension vide = dp;
  vide.FServices[1].FFinService = 5;
  EXPECT_EQ(ServicesDemiPensionActifs(vide), Services({0})) << "a service of no place is not active";
}

TEST(RoutinesDemiJournees, ThePlacesOfACourseInEachZone) {
  const TypeDemiPension dp = DemiPensionEssai();  // window 3-6
  const auto masque = [](std::initializer_list<uint32_t> APlaces) {
    EnsemblePlacesJour m;
    for (uint32_t p : APlaces) m.Inclure(p);
    return m;
  };
  struct Cas {
    const char* Nom;
    uint32_t Decalage, Premiere, Derniere;
    bool Entier;
    TypeLimitesDemiJournees Limites;
    EnsemblePlacesJour Masque;
    DJE Attendues;
  };
  const TypeLimitesDemiJournees zone{3, 7};
  const Cas cas[] = {
      {"a morning block", 0, 0, 1, true, zone, masque({0, 1}), Zones({2, 2, 0, 0, 0, 0, 0, 2, 2})},
      {"in the joker zone", 4, 0, 1, true, zone, masque({0, 1}), Zones({0, 0, 0, 2, 0, 0, 0, 2, 2})},
      {"from the morning into the window", 1, 0, 3, true, zone, masque({0, 1, 2, 3}),
       Zones({2, 2, 1, 0, 0, 0, 0, 4, 4})},
      {"from the window into the afternoon", 5, 0, 2, true, zone, masque({0, 1, 2}),
       Zones({0, 0, 0, 0, 2, 1, 1, 3, 3})},
      {"no joker zone: the window counts for both",
       4,
       0,
       1,
       true,
       {7, 3},
       masque({0, 1}),
       Zones({2, 2, 0, 0, 0, 2, 2, 2, 2})},
      {"a hole, not whole: the runs add up",
       1,
       0,
       2,
       false,
       {5, 7},
       masque({0, 2}),
       Zones({3, 2, 0, 0, 0, 0, 0, 3, 2})},
      {"the same taken whole", 1, 0, 2, true, {5, 7}, masque({0, 2}), Zones({3, 3, 0, 0, 0, 0, 0, 3, 3})},
      {"no hole, not whole: as whole", 1, 0, 2, false, {5, 7}, masque({0, 1, 2}), Zones({3, 3, 0, 0, 0, 0, 0, 3, 3})},
      {"two holes over the window", 0, 0, 6, false, zone, masque({0, 3, 6}), Zones({3, 1, 0, 2, 0, 0, 0, 7, 3})},
      {"no place", 2, 3, 2, true, zone, masque({}), Zones({0, 0, 0, 0, 0, 0, 0, 0, 0})},
  };
  for (const Cas& cas : cas) {
    SCOPED_TRACE(cas.Nom);
    EXPECT_EQ(CalculerDJEmpietees(dp, cas.Decalage, cas.Premiere, cas.Entier, cas.Limites, cas.Masque, cas.Derniere),
              cas.Attendues);
  }
}

}  // namespace NV_FICHIER
}  // namespace nv::test
