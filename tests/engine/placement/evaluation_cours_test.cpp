// The placement evaluation of a course on a small base whose normal set holds one scripted constraint
// (forbids, costs and suspect places written straight into the values): zeros for what is not evaluated,
// a weekly course that lost its week-B weeks, the choice among equal places, a placed course kept where
// it is, the urgency without a second clean place (days reserved for subject incompatibilities), a
// father with volatile children, the counts on the private values (the current ones put back on a
// throw) and their cache, the resource evaluation kept with the base and taken up by each request (one
// of its own for a request inside another), and the 28 bytes of a result.
#include "engine/placement/evaluation_cours.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/domain/domaines_evaluation.h"
#include "engine/placement/contexte_contraintes.h"
#include "engine/placement/diagnostics.h"
#include "engine/placement/etat_moteur.h"
#include "engine/placement/valeurs_intermediaires.h"
#include "model/params/parametres_calculateur.h"
#include "model/params/support/base_zyv_essai.h"
#include "model/shared/genres_semaines.h"
#include "model/timetable/diagnostic.h"
#include "model/timetable/table_zyv_contrainte_matiere_classe.h"
#include "model/timetable/table_zyv_cours.h"
#include "model/timetable/types_cours.h"

namespace nv::test {
namespace NV_FICHIER {

using G = TypeGenreRessource;
using S = TypeStatutCours;
using E = TypeEtatCours;
using P = TypeGenrePeriode;
using M = TypeModeEvaluationCours;
using I = TypeIncompatibiliteMatiereClasse;

TypeDomaine W(int ADebut, int AFin) { return SemainesEssai(ADebut, AFin); }

// Values that can also make a place suspect only (as relaxed values do).
class ValeursEssai : public TValeursPlaces {
  NV_CLASSE(ValeursEssai, TValeursPlaces)
 public:
  using TValeursPlaces::TValeursPlaces;
  void Suspecter(const TypeDomaine& ADomaine, uint32_t APlace) { AjouterSuspectes(ADomaine, APlace); }
};

using TScript = std::function<void(TValeursPlaces&, const TypeDomaine&)>;

// Stage 0: runs the test's script on the values.
class ScriptEssai : public TContrainteCours {
  NV_CLASSE(ScriptEssai, TContrainteCours)
 public:
  ScriptEssai(TBaseXiZYV& ABase, TScript& AScript, int& AAppels)
      : TContrainteCours(&ABase, {}, TypeDiagnostic::DiagOccupe, nullptr), FScript(AScript), FAppels(AAppels) {}
  void Appliquer(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) override {
    TContrainteCours::Appliquer(AValeursPlaces, ADomaine);
    ++FAppels;
    if (FScript) FScript(AValeursPlaces, ADomaine);
  }

 private:
  TScript& FScript;
  int& FAppels;
};

TObject* FabriquerJeu(TBaseXiZYV& ABase, const TypeInfoGrilleCalcul& AGrille) {
  return Creer<TJeuDeContraintesCours>(ABase, Creer<TContexteContraintesCours>(ABase, AGrille), TypeDiagnostics(),
                                       false);
}
TObject* FabriquerValeurs(TBaseXiZYV& ABase, const TypeInfoGrilleCalcul& AGrille) {
  return Creer<ValeursEssai>(AGrille, EtatMoteur(ABase).Reserves());
}

struct AppelFilsVolatils {
  uint32_t Cours;
  TypeDomaine Domaine;
  M Mode;
};
class FilsVolatilsEssai : public TEvaluationFilsVolatils {
 public:
  explicit FilsVolatilsEssai(std::vector<AppelFilsVolatils>& AAppels) : FAppels(AAppels) {}
  void Evaluer(TBaseXiZYV&, uint32_t ANumeroCours, const TypeDomaine& ADomaine, M AMode, TValeursPlaces&,
               const TypeDiagnostics&, bool) override {
    FAppels.push_back({ANumeroCours, ADomaine, AMode});
  }

 private:
  std::vector<AppelFilsVolatils>& FAppels;
};

// Monday to Friday, 10 places a day (50 a week), one place a sequence, the meal window from place 5;
// odd weeks A, even weeks B.
class EvaluationCours : public ::testing::Test {
 protected:
  EvaluationCours() {
    TFabriquesObjetsMoteur fabriques{};
    fabriques[static_cast<size_t>(TypeObjetMoteur::JeuDeContraintesCoursCourant)] = FabriquerJeu;
    fabriques[static_cast<size_t>(TypeObjetMoteur::DiagnosticsCourants)] = FabriquerDiagnosticsMoteur;
    fabriques[static_cast<size_t>(TypeObjetMoteur::DiagnosticsAssouplis)] = FabriquerDiagnosticsMoteur;
    fabriques[static_cast<size_t>(TypeObjetMoteur::ValeursPlacesCourantes)] = FabriquerValeurs;
    EtatMoteur(*B).Construire(*B, fabriques);
    Jeu()->AjouterContraintes(0, {Creer<ScriptEssai>(*B, Script, Appels)});
    B->FParametresCalculateur->SetOptionCalcul(TypeGenreOption::Esthetique, 3);
    B->FParametresCalculateur->SetOptionCalcul(TypeGenreOption::TrouQuinzaine, 0);
    // One period, the whole year: courses are evaluated on its first week A and first week B.
    B.AnneeComplete();
    B.AlternerSemaines();
    CalculerSemainesJumelles(*B);
  }
  TJeuDeContraintesCours* Jeu() { return JeuDeContraintesCoursDeBase(*B, false); }
  ValeursEssai* Courantes() {
    return static_cast<ValeursEssai*>(EtatMoteur(*B).Objet(TypeObjetMoteur::ValeursPlacesCourantes));
  }

  uint32_t Cours(uint32_t ADuree, P APeriode = P::SemaineAB, E AEtat = E::APoser, uint32_t APlace = 50,
                 S AStatut = S::EnseignementNormal) {
    TypeCours k = B.NouveauCours();
    k.StatutCours = AStatut;
    k.Etat = AEtat;
    k.Place = APlace;
    k.Duree = ADuree;
    k.DomaineCours = W(1, 52);
    k.DomainePotentiel = W(1, 52);
    k.Periode = APeriode;
    const uint32_t numero = B.CreerCours(k);
    k = B->FCours->Get(numero);
    k.NumeroCoursPere = numero;
    B->FCours->ModifierArticle(numero, k);
    return numero;
  }
  void Modifier(uint32_t ACours, const std::function<void(TypeCours&)>& AFaire) {
    TypeCours k = B->FCours->Get(ACours);
    AFaire(k);
    B->FCours->ModifierArticle(ACours, k);
  }
  // Every place forbidden but those given, which are clean unless listed as suspect; costs by place.
  void Places(std::vector<uint32_t> APossibles, std::vector<uint32_t> ASuspectes = {},
              std::vector<std::pair<uint32_t, int32_t>> ACouts = {}) {
    Script = [=](TValeursPlaces& V, const TypeDomaine& D) {
      for (uint32_t p = 0; p < 50; ++p) {
        const bool possible = std::find(APossibles.begin(), APossibles.end(), p) != APossibles.end();
        const bool suspecte = std::find(ASuspectes.begin(), ASuspectes.end(), p) != ASuspectes.end();
        if (!possible && !suspecte)
          V.InterdirePlace(D, p, TypeDiagnostic::DiagOccupe, TypeGenreDiagnostic::DiagnoPourCours, false);
        else if (suspecte)
          // varies: the script also runs on the plain values of the counts, which cannot hold a suspect week
          if (auto* a = dynamic_cast<ValeursEssai*>(&V)) a->Suspecter(D, p);
      }
      for (const auto& [p, v] : ACouts)
        V.IncrementerPlace(D, p, v, TypeDiagnostic::DiagAucun, TypeGenreDiagnostic::DiagnoPourCours);
    };
  }
  TypeResultatEvaluationCours Meilleure(uint32_t ACours, const TypeDomaine& ADomaine = W(1, 10)) {
    TypeResultatEvaluationCours r;
    EvaluerCoursMeilleurePlace(*B, ACours, ADomaine, r);
    return r;
  }

  TBaseZyvEssai B;
  TScript Script;
  int Appels = 0;
};

using Octets = std::array<uint8_t, TailleResultatEvaluationCours>;

TEST_F(EvaluationCours, ACouncilACancelledCourseAndDurationZeroGiveZeros) {
  struct Cas {
    const char* Nom;
    uint32_t Duree;
    S Statut;
  };
  for (const Cas& cas : {Cas{"council", 1, S::ConseilDeClasse}, Cas{"cancelled", 1, S::EnseignementAnnule},
                         Cas{"duration 0", 0, S::EnseignementNormal}}) {
    SCOPED_TRACE(cas.Nom);
    const uint32_t k = Cours(cas.Duree, P::SemaineAB, E::Pose, 12, cas.Statut);
    TypeResultatEvaluationCours r;
    r.Place = 9;
    r.Urgence = 4;
    EvaluerCours(*B, k, M::meEvaluerCoursMeilleurePlace, true, {}, W(1, 10), false, r);
    EXPECT_EQ(OctetsResultatEvaluationCours(r), Octets{});
    EXPECT_EQ(NombrePlacesPossiblesCours(*B, k), 0u);
  }
  EXPECT_EQ(Appels, 0) << "nothing evaluated";
  EXPECT_THROW(Meilleure(999), EExceptionArticleInexistant);
}

TEST_F(EvaluationCours, AWeeklyCourseThatLostEveryWeekBScansNothing) {
  const uint32_t k = Cours(1);
  Places({3, 4});
  TypeResultatEvaluationCours r = Meilleure(k);
  EXPECT_EQ(r.Place, 3u);
  EXPECT_EQ(r.Periode, P::SemaineAB);
  EXPECT_EQ(r.NombrePlaces, 2u);
  EXPECT_EQ(r.Domaine, W(1, 2)) << "the representative weeks";

  TScript places = Script;
  Script = [&](TValeursPlaces& V, const TypeDomaine& D) {
    places(V, D);
    for (uint32_t p : {3u, 4u})
      V.InterdirePlace(2, p, TypeDiagnostic::DiagOccupe, TypeGenreDiagnostic::DiagnoPourCours, false);
  };
  r = Meilleure(k);
  EXPECT_EQ(r.Place, 50u) << "no place: places per week";
  EXPECT_EQ(r.NombrePlaces, 0u);
  EXPECT_EQ(r.Domaine, W(1, 2)) << "the application weeks";
  EXPECT_EQ(r.Periode, P::SemaineAB);
}

TEST_F(EvaluationCours, TiesGoNearerTheMealWindowOrEarlierAndCleanBeatsSuspect) {
  const uint32_t k = Cours(1);
  struct Cas {
    const char* Nom;
    bool Regrouper;
    std::vector<uint32_t> Possibles, Suspectes;
    std::vector<std::pair<uint32_t, int32_t>> Couts;
    uint32_t Attendue;
  };
  const Cas cas[] = {
      // From the window (place 5 of the day): slot 1 is 3 places away, slots 3 and 6 one place.
      {"earlier in its day", false, {16, 1}, {}, {}, 1},
      {"nearer the meal window", true, {1, 16}, {}, {}, 16},
      {"equal distances: earlier in its day", true, {6, 13}, {}, {}, 13},
      {"the higher value first", true, {1, 16}, {}, {{1, 5}}, 1},
      {"clean beats a nearer suspect", true, {1}, {16}, {}, 1},
      {"clean beats a better suspect", false, {30}, {1}, {{1, 50}}, 30},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    B->FParametresCalculateur->SetRegrouperAutourDemiPension(c.Regrouper);
    Places(c.Possibles, c.Suspectes, c.Couts);
    const TypeResultatEvaluationCours r = Meilleure(k);
    EXPECT_EQ(r.Place, c.Attendue);
    EXPECT_EQ(r.NombrePlaces, c.Possibles.size()) << "suspect places are not counted";
  }
}

TEST_F(EvaluationCours, APlacedCourseKeepsItsPlaceWhenTheBestIsNoBetter) {
  struct Cas {
    const char* Nom;
    E Etat;
    std::vector<std::pair<uint32_t, int32_t>> Couts;
    uint32_t Place;
    bool Deplace;
  };
  const Cas cas[] = {
      {"as good as the best", E::Pose, {}, 30, false},
      {"a better place elsewhere", E::Pose, {{20, 5}}, 20, true},
      {"imposed courses are never moved", E::Impose, {{20, 5}}, 20, false},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    const uint32_t k = Cours(1, P::SemaineAB, c.Etat, 30);
    Places({0, 20, 30}, {}, c.Couts);
    const TypeResultatEvaluationCours r = Meilleure(k);
    EXPECT_EQ(r.Place, c.Place);
    EXPECT_EQ(r.Deplace, c.Deplace);
    EXPECT_EQ(r.NombrePlaces, 3u);
  }
}

TEST_F(EvaluationCours, UrgencyWithoutASecondCleanPlace) {
  // Duration 2, one place a sequence, a teacher and a class: -10 x (31 x 4 + 2) x aesthetic weight 3.
  const uint32_t Pr = B.Professeur(), C = B.Classe();
  const uint32_t k = Cours(2);
  Modifier(k, [](TypeCours& c) { c.NumeroMatiere = 1; });
  B.Relation(k, G::Professeur, Pr, W(1, 52));
  B.Relation(k, G::Classe, C, W(1, 52));
  // One clean place; Monday has three possible places, Tuesday one: T = 4.
  Places({0}, {1, 2, 10});
  TypeResultatEvaluationCours r = Meilleure(k);
  EXPECT_EQ(r.Place, 0u);
  EXPECT_EQ(r.NombrePlaces, 1u);
  EXPECT_EQ(r.Urgence, -3780 + 10 * 4 * 4);
  EXPECT_EQ(EtatEvaluationCours(*B).BorneMaxEvaluationRessource, MaxInt / 2) << "two occurrences share the range";
  EXPECT_EQ(EtatEvaluationCours(*B).BorneMinEvaluationRessource, -MaxInt / 2);

  // Another course of the class whose subject must be two days apart: one day is reserved, the busiest.
  const uint32_t autre = Cours(1);
  Modifier(autre, [](TypeCours& c) { c.NumeroMatiere = 2; });
  B.Relation(autre, G::Classe, C, W(1, 52));
  B.Article(B->FContrainteMatiereClasse, [](TypeContrainteMatiereClasse& c) {
    c.NumeroMatiere1 = 2;
    c.NumeroMatiere2 = 1;
    c.Incompatibilite = I::DeuxJours;
  });
  r = Meilleure(k);
  EXPECT_EQ(r.Urgence, -3780 + 10 * 1 * 4) << "R = 4 - 3";
  EXPECT_EQ(EtatEvaluationCours(*B).JoursAReserverIncompatibilites, 0) << "reset after use";

  // A fortnightly course when fortnight gaps are penalised: the same place in the other fortnight is a
  // second clean place, as good.
  B->FParametresCalculateur->SetOptionCalcul(TypeGenreOption::TrouQuinzaine, -1);
  Modifier(k, [](TypeCours& c) { c.Periode = P::SemaineA; });
  r = Meilleure(k);
  EXPECT_EQ(r.NombrePlaces, 2u) << "place 0 in week A and in week B";
  EXPECT_EQ(r.Periode, P::SemaineA);
  EXPECT_EQ(r.Urgence, 0 + 10 * 1 * 4 - 800);
}

TEST_F(EvaluationCours, TheDaysToReserveCountEachIncompatibleCourseOnceOnTheWeeks) {
  // As above: one clean place, T = 4 over Monday (3) and Tuesday (1); the urgency is -3780 + 40 R where R
  // is what is left once the busiest days are reserved, one fewer than the incompatibilities found.
  const uint32_t Pr = B.Professeur(), C = B.Classe(), Gr = B.Groupe();
  B.Composante(Gr, G::Classe, C);
  const uint32_t k = Cours(2);
  Modifier(k, [](TypeCours& c) { c.NumeroMatiere = 1; });
  B.Relation(k, G::Professeur, Pr, W(1, 52));
  B.Relation(k, G::Classe, C, W(1, 52));
  Places({0}, {1, 2, 10});
  const auto contrainte = [&](uint32_t AMatiere1, uint32_t AMatiere2, I AGenre) {
    B.Article(B->FContrainteMatiereClasse, [=](TypeContrainteMatiereClasse& c) {
      c.NumeroMatiere1 = AMatiere1;
      c.NumeroMatiere2 = AMatiere2;
      c.Incompatibilite = AGenre;
    });
  };
  const auto autre = [&](uint32_t AMatiere, G AGenre, uint32_t ARessource, const TypeDomaine& ASemaines,
                         TypeParenteCours AParente = TypeParenteCours::CoursSimple) {
    const uint32_t numero = Cours(1);
    Modifier(numero, [=](TypeCours& c) {
      c.NumeroMatiere = AMatiere;
      c.Parente = AParente;
    });
    B.Relation(numero, AGenre, ARessource, ASemaines);
    return numero;
  };
  contrainte(2, 1, I::DeuxJours);
  contrainte(1, 3, I::MemeJournee);  // the other way round: not between a course of 3 and this one
  struct Etape {
    const char* Nom;
    std::function<void()> Faire;
    int32_t R;
  };
  const Etape etapes[] = {
      {"no other course", [] {}, 4},
      {"a course two days apart on the class", [&] { autre(2, G::Classe, C, W(1, 52)); }, 1},
      {"the same course through a group holding the class, counted once",
       [&] { B.Relation(B->FCours->NumeroMax(), G::Groupe, Gr, W(1, 52)); }, 1},
      {"a father is left out", [&] { autre(2, G::Classe, C, W(1, 52), TypeParenteCours::CoursPere); }, 1},
      {"a course off the weeks is left out", [&] { autre(2, G::Classe, C, W(30, 40)); }, 1},
      {"a subject constrained only the other way round", [&] { autre(3, G::Groupe, Gr, W(1, 52)); }, 1},
      {"a constraint of another kind adds one, through the group", [&] { contrainte(3, 1, I::MemeJournee); }, 0},
  };
  for (const Etape& e : etapes) {
    SCOPED_TRACE(e.Nom);
    e.Faire();
    EXPECT_EQ(Meilleure(k).Urgence, -3780 + 10 * e.R * 4);
    EXPECT_EQ(EtatEvaluationCours(*B).JoursAReserverIncompatibilites, 0);
  }
}

TEST_F(EvaluationCours, UrgencyIsTheLossToTheSecondCleanPlace) {
  const uint32_t k = Cours(1);
  Places({4, 22, 40}, {}, {{4, 2}, {22, 9}, {40, 3}});
  const TypeResultatEvaluationCours r = Meilleure(k);
  EXPECT_EQ(r.Place, 22u);
  // (3 - 9) x 3 + 10 x (3 x 3).
  EXPECT_EQ(r.Urgence, -18 + 90);
}

TEST_F(EvaluationCours, AFatherWithVolatileChildrenGoesThroughItsEvaluation) {
  std::vector<AppelFilsVolatils> appels;
  EtatEvaluationCours(*B).EvaluationFilsVolatils = std::make_unique<FilsVolatilsEssai>(appels);
  const uint32_t pere = Cours(2);
  Modifier(pere, [](TypeCours& c) {
    c.Parente = TypeParenteCours::CoursPere;
    c.CoursFilsVolatiles = true;
  });
  TypeResultatEvaluationCours r;
  EvaluerCours(*B, pere, M::meEvaluerCoursSolutionEchec, false, {}, W(1, 10), false, r);
  ASSERT_EQ(appels.size(), 1u);
  EXPECT_EQ(appels[0].Cours, pere);
  EXPECT_EQ(appels[0].Mode, M::meEvaluerCoursSolutionEchec);
  EXPECT_EQ(appels[0].Domaine, W(1, 2));
  EXPECT_EQ(Appels, 0);
  EvaluerCours(*B, pere, M::meEvaluerCoursSolutionEchec, false, {}, W(1, 10), true, r);
  EXPECT_EQ(appels.size(), 1u) << "without volatile children: the normal evaluation";
  EXPECT_EQ(Appels, 1);
}

TEST_F(EvaluationCours, CountsOnPrivateValuesPutTheCurrentOnesBackAndAreCached) {
  const uint32_t k = Cours(1), autre = Cours(1);
  Places({0, 1, 2, 3});
  TypeResultatEvaluationCours r;
  EvaluerCours(*B, autre, M::meEvaluerCoursPlacesPossibles, false, {}, W(1, 10), false, r);
  EXPECT_EQ(r.NombrePlaces, 4u);
  EXPECT_EQ(r.Place, 0u) << "only the count outside the best-place modes";
  ValeursEssai* courantes = Courantes();
  ASSERT_EQ(courantes->CoursEvalue.Numero, autre);

  EXPECT_EQ(NombrePlacesPossiblesCours(*B, k), 4u);
  EXPECT_EQ(Courantes(), courantes);
  EXPECT_EQ(courantes->CoursEvalue.Numero, autre) << "the current evaluation untouched";

  Script = [](TValeursPlaces&, const TypeDomaine&) { throw std::runtime_error("contrainte"); };
  EXPECT_THROW(NombrePlacesPossiblesCours(*B, k), std::runtime_error);
  EXPECT_EQ(Courantes(), courantes) << "put back on a throw";

  Places({0, 1, 2, 3});
  EXPECT_EQ(NombrePlacesPossiblesCoursEnCache(*B, k), 4u);
  Places({0});
  EXPECT_EQ(NombrePlacesPossiblesCoursEnCache(*B, k), 4u) << "cached";
  OublierNombrePlacesPossibles(*B, k);
  EXPECT_EQ(NombrePlacesPossiblesCoursEnCache(*B, k), 1u);
  Places({0, 1});
  ViderCacheNombrePlacesPossibles(*B);
  EXPECT_EQ(NombrePlacesPossiblesCoursEnCache(*B, k), 2u);
}

TEST_F(EvaluationCours, TheResourceEvaluationIsKeptWithTheBaseAndTakenUpByEachRequest) {
  TEtatEvaluationCours& etat = EtatEvaluationCours(*B);
  const TFabriqueEvaluationMeilleurePlace fabrique = FabriqueEvaluationRessourceCours();
  etat.BorneMinEvaluationRessource = -7;
  std::unique_ptr<TEvaluationMeilleurePlace> premiere = fabrique(*B, 50, W(1, 52));
  TEvaluationRessource* gardee = etat.EvaluationRessource.get();
  ASSERT_NE(gardee, nullptr);
  EXPECT_EQ(gardee->ParametresEvaluation().BorneMin, -7) << "the bounds of the evaluation under way";
  premiere->Initialiser(G::Classe, 3);
  {
    // A request while the first one holds it (one evaluation inside another) gets its own.
    std::unique_ptr<TEvaluationMeilleurePlace> seconde = fabrique(*B, 50, W(1, 52));
    seconde->Initialiser(G::Professeur, 5);
    EXPECT_EQ(etat.EvaluationRessource.get(), gardee);
    EXPECT_EQ(gardee->GenreRessource(), G::Classe);
    EXPECT_EQ(gardee->NumeroRessource(), 3u);
  }
  premiere.reset();

  // Taken up again: the calculator's weights read again, the bounds of the new request.
  B->FParametresCalculateur->SetOptionCalcul(TypeGenreOption::Regroupement, 42);
  etat.BorneMinEvaluationRessource = -9;
  std::unique_ptr<TEvaluationMeilleurePlace> troisieme = fabrique(*B, 50, W(1, 52));
  EXPECT_EQ(etat.EvaluationRessource.get(), gardee) << "the same grid, places and weeks";
  EXPECT_EQ(gardee->ParametresEvaluation().Poids[TypeGenreOption::Regroupement], 42);
  EXPECT_EQ(gardee->ParametresEvaluation().BorneMin, -9);
  troisieme.reset();
  const std::unique_ptr<TEvaluationMeilleurePlace> autresSemaines = fabrique(*B, 50, W(1, 10));
  EXPECT_EQ(etat.EvaluationRessource->DomaineEvaluation(), W(1, 10)) << "made again for other weeks";
}

TEST(ResultatEvaluationCours, TheTwentyEightBytesAtTheirOffsets) {
  TypeResultatEvaluationCours r;
  r.Place = 0x0102A3B4;
  r.Periode = P::SemaineB;
  r.Domaine.Inclure(1);
  r.Domaine.Inclure(9);
  r.Domaine.Inclure(52);
  r.NombrePlaces = 258;
  r.Urgence = -2;
  r.Deplace = true;
  const Octets attendus{0xB4, 0xA3, 0x02, 0x01,                    // Place
                        0x01,                                      // Periode
                        0x02, 0x02, 0x00, 0x00, 0x00, 0x00, 0x10,  // weeks 1, 9 and 52
                        0x00,                                      // the week set's last byte
                        0x00, 0x00, 0x00,                          // spare
                        0x02, 0x01, 0x00, 0x00,                    // NombrePlaces
                        0xFE, 0xFF, 0xFF, 0xFF,                    // Urgence
                        0x01,                                      // Deplace
                        0x00, 0x00, 0x00};                         // spare
  EXPECT_EQ(OctetsResultatEvaluationCours(r), attendus);
  EXPECT_EQ(OctetsResultatEvaluationCours(TypeResultatEvaluationCours()), Octets{});
}

}  // namespace NV_FICHIER
}  // namespace nv::test
