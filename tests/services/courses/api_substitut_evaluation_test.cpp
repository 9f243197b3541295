// The substitute interface's queries and the substitutes it makes over a slot, on a product base with its
// real neighbours: the evaluation of a substitute runs the substitutes' constraint set with the
// replacement reasons switched off, on the course or on a temporary substitute of another duration, the
// replaced course ignored as a cousin; the half-board filling counts a class on a service only where that
// service is the one active service its courses of the day leave free, and nothing while the half-board
// or its distribution is off; the substitute completing a slot takes the longest free run, the whole slot
// when the slot is covered; joint moves of substitutes gather every obstacle and blocking course,
// ascending, then take everything back, and those onto a day refuse courses placed on two days; a father
// makes no temporary substitute. After every call, raising or not, no course or relation with a negative
// identifier is left and the lock is at rest.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/domain/erreurs_pose_substitut.h"
#include "engine/placement/contexte_contraintes.h"
#include "engine/placement/contraintes_cours.h"
#include "engine/placement/diagnostics.h"
#include "engine/placement/etat_moteur.h"
#include "engine/placement/valeurs_places.h"
#include "model/params/parametres_calculateur.h"
#include "model/params/parametres_grille.h"
#include "model/timetable/diagnostic.h"
#include "model/timetable/place_et_duree.h"
#include "model/timetable/table_zyv_annulation_cours.h"
#include "model/timetable/table_zyv_cours.h"
#include "model/timetable/table_zyv_relation_cours.h"
#include "model/timetable/table_zyv_relation_cours_ressource.h"
#include "model/timetable/types_cours.h"
#include "net/services/exceptions_services.h"
#include "services/courses/api_substitut.h"
#include "services/courses/support/substituts_essai.h"

namespace nv::test {
namespace NV_FICHIER {

using D = TypeDiagnostic;
using G = TypeGenreRessource;
using M = TypeModeEvaluationCours;

TypeDomaine Semaines(int ADebut, int AFin) { return SemainesEssai(ADebut, AFin); }
uint32_t Place(uint32_t AJour, uint32_t ACreneau) { return TAbsencesCoursEssai::Place(AJour, ACreneau); }

// What the substitutes' constraint set was asked to evaluate.
struct EvaluationVue {
  uint32_t Cours = 0;
  bool CoursLocal = false;
  TypeDomaine Domaine;
  TypeDiagnostics Inactifs;
  uint32_t CousinIgnore = 0;
  TypeDomaine DomaineCousinIgnore;
};

// Stage 0 of the set: notes the evaluation it takes part in.
class ObservationEvaluation : public TContrainteCours {
  NV_CLASSE(ObservationEvaluation, TContrainteCours)
 public:
  ObservationEvaluation(TBaseXiZYV& ABase, std::vector<EvaluationVue>& AVues)
      : TContrainteCours(&ABase, {}, D::DiagOccupe, nullptr), FBase(ABase), FVues(AVues) {}
  void Appliquer(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) override {
    TContrainteCours::Appliquer(AValeursPlaces, ADomaine);
    const TContexteContraintesCours& c = *ContexteCours();
    EvaluationVue vue;
    vue.Cours = c.CoursAEvaluer.Numero;
    vue.CoursLocal = EstIdentLocal(FBase.FCours->Get(vue.Cours).Ident);
    vue.Domaine = ADomaine;
    vue.Inactifs = c.DiagnosticsInactifs();
    if (c.NumerosCousinsAIgnorer && c.NumerosCousinsAIgnorer->NombreElements() == 1) {
      uint32_t position = 0;
      for (uint32_t n : FBase.FCours->NumerosArticles())
        if (c.NumerosCousinsAIgnorer->TrouverIndice(n, position)) vue.CousinIgnore = n;
      vue.DomaineCousinIgnore = c.DomaineCousinAIgnorer;
    }
    FVues.push_back(vue);
  }

 private:
  TBaseXiZYV& FBase;
  std::vector<EvaluationVue>& FVues;
};

TObject* FabriquerJeuSubstituts(TBaseXiZYV& ABase, const TypeInfoGrilleCalcul& AGrille) {
  return Creer<TJeuDeContraintesCours>(ABase, Creer<TContexteContraintesCours>(ABase, AGrille), TypeDiagnostics(),
                                       true);
}
TObject* FabriquerValeurs(TBaseXiZYV& ABase, const TypeInfoGrilleCalcul& AGrille) {
  return Creer<TValeursPlaces>(AGrille, EtatMoteur(ABase).Reserves());
}

class InterfaceSubstituts : public ::testing::Test {
 protected:
  void SetUp() override {
    A = E.Cours(Place(0, 0), 2, Semaines(1, 20), E.Prof1);
    B = E.Cours(Place(1, 0), 2, Semaines(1, 20), E.Prof2);
  }
  // A substitute of the course on the weeks at the place for the duration.
  uint32_t Substitut(uint32_t ACours, const TypeDomaine& ASemaines, uint32_t APlace, uint32_t ADuree,
                     bool AForcer = false) {
    uint32_t cree = 0;
    E.Direct()->CreerSubstitutPlace(ACours, ASemaines, ASemaines, APlace, ADuree, AForcer, cree, false, false);
    return cree;
  }
  void Modifier(uint32_t ACours, const std::function<void(TypeCours&)>& AFaire) {
    TypeCours c = E.B().FCours->Get(ACours);
    AFaire(c);
    E.B().FCours->ModifierArticle(ACours, c);
  }

  TSubstitutsEssai E;
  uint32_t A = 0, B = 0;
};

// --- evaluation -------------------------------------------------------------------------------------------

class EvaluationSubstituts : public InterfaceSubstituts {
 protected:
  void SetUp() override {
    InterfaceSubstituts::SetUp();
    TFabriquesObjetsMoteur fabriques{};
    fabriques[static_cast<size_t>(TypeObjetMoteur::JeuDeContraintesCoursSubstituts)] = FabriquerJeuSubstituts;
    fabriques[static_cast<size_t>(TypeObjetMoteur::DiagnosticsCourants)] = FabriquerDiagnosticsMoteur;
    fabriques[static_cast<size_t>(TypeObjetMoteur::DiagnosticsAssouplis)] = FabriquerDiagnosticsMoteur;
    fabriques[static_cast<size_t>(TypeObjetMoteur::ValeursPlacesCourantes)] = FabriquerValeurs;
    EtatMoteur(E.B()).Construire(E.B(), fabriques);
    JeuDeContraintesCoursDeBase(E.B(), true)->AjouterContraintes(0, {Creer<ObservationEvaluation>(E.B(), Vues)});
  }
  void TearDown() override { EtatMoteur(E.B()).Liberer(); }

  std::vector<EvaluationVue> Vues;
};

TEST_F(EvaluationSubstituts, TheReplacementReasonsAreOffAndTheReplacedCourseIsNoCousinOfItsSubstitute) {
  const uint32_t s = Substitut(B, Semaines(3, 5), Place(3, 0), 2);
  ASSERT_NE(s, 0u);
  TypeDiagnostics donnes;
  donnes.Inclure(D::DiagJourFerie);
  TypeDiagnostics attendus = donnes;
  for (D r :
       {D::DiagRemplacementHorsTrou, D::DiagRemplacementHorsJourneePresence, D::DiagRemplacementHorsDemiJourneePresence,
        D::DiagRemplacementHorsPriorite1, D::DiagRemplacementHorsPriorite2})
    attendus.Inclure(r);
  const TypeDomaine substitution = Semaines(3, 4), evaluation = Semaines(3, 5);
  struct Cas {
    const char* Nom;
    uint32_t Cours, Duree;
    bool Local;
    uint32_t Ignore;
  };
  for (const Cas& c : {Cas{"a normal course, as it is", B, 0, false, B},
                       Cas{"a substitute, as it is: nothing ignored", s, 0, false, 0},
                       Cas{"a normal course made one place long", B, 1, true, B},
                       Cas{"a substitute made three places long", s, 3, true, s}}) {
    SCOPED_TRACE(c.Nom);
    Vues.clear();
    E.Substitut()->EvaluerSubstitutDeCoursNumero(c.Cours, M::meEvaluerCoursPlacesPossibles, false, donnes, c.Duree,
                                                 substitution, evaluation);
    ASSERT_EQ(Vues.size(), 1u);
    const EvaluationVue& v = Vues.front();
    if (c.Local) {
      EXPECT_TRUE(v.CoursLocal) << "a temporary substitute of the duration asked";
      EXPECT_FALSE(E.B().FCours->Existe(v.Cours)) << "destroyed afterwards";
    } else {
      EXPECT_EQ(v.Cours, c.Cours);
    }
    EXPECT_EQ(v.Domaine, evaluation);
    EXPECT_EQ(v.Inactifs, attendus);
    EXPECT_EQ(v.CousinIgnore, c.Ignore);
    if (c.Ignore != 0) {
      EXPECT_EQ(v.DomaineCousinIgnore, substitution);
    }
    EXPECT_TRUE(E.AucunLocal());
  }
}

TEST_F(EvaluationSubstituts, NothingIsEvaluatedOnNoWeekForAMissingCourseOrAFathersOtherDuration) {
  Modifier(A, [](TypeCours& c) { c.Parente = TypeParenteCours::CoursPere; });
  const uint32_t absent = B + 100;
  struct Cas {
    const char* Nom;
    uint32_t Cours, Duree;
    TypeDomaine Evaluation;
  };
  for (const Cas& c :
       {Cas{"no week", B, 0, TypeDomaine::DomaineVide()}, Cas{"a missing course", absent, 0, Semaines(3, 3)},
        Cas{"a father made one place long", A, 1, Semaines(3, 3)}}) {
    SCOPED_TRACE(c.Nom);
    E.Substitut()->EvaluerSubstitutDeCoursNumero(c.Cours, M::meEvaluerCoursPlacesPossibles, false, {}, c.Duree,
                                                 c.Evaluation);
    EXPECT_TRUE(Vues.empty());
    EXPECT_TRUE(E.AucunLocal());
  }
}

// --- half-board filling ----------------------------------------------------------------------------------

// Meals from place 3 to 6 of the day; services 0 at 3, 1 at 4 (both active), 2 at 5 (inactive).
class RemplissageServices : public InterfaceSubstituts {
 protected:
  void SetUp() override {
    InterfaceSubstituts::SetUp();
    TypeDemiPension dp;
    dp.FActivation = true;
    dp.FActivationRepartition = true;
    dp.FDebutDemiPension = 3;
    dp.FFinDemiPension = 6;
    for (uint32_t i = 0; i < 3; ++i) {
      dp.FServices[i].FDebutService = 3 + i;
      dp.FServices[i].FFinService = 4 + i;
      dp.FServices[i].FServiceActif = i < 2;
    }
    E.B().FParametresGrille->InitialiserDemiPension(dp);
  }
  // The counts that are not 0, as "service day week=count".
  std::vector<std::string> Comptes(const TypeDomaine& ADomaine) {
    const TypeTableauRemplissage r = E.Substitut()->GetRemplissageServices(ADomaine);
    std::vector<std::string> lignes;
    for (uint32_t s = 0; s < NombreServicesDemiPension; ++s)
      for (uint32_t j = 0; j < NombreJoursHebdo; ++j)
        for (uint32_t w = 0; w < NombreSemainesRemplissage; ++w)
          if (r[s][w][j] != 0)
            lignes.push_back(std::to_string(s) + " " + std::to_string(j) + " " + std::to_string(w + 1) + "=" +
                             std::to_string(r[s][w][j]));
    return lignes;
  }
  uint32_t CoursDe(G AGenre, uint32_t ARessource, uint32_t APlace, uint32_t ADuree) {
    return E.Complet(E.F.Cours(APlace, ADuree, Semaines(1, 20), {{AGenre, ARessource}}));
  }
};

TEST_F(RemplissageServices, AClassCountsOnlyOnTheOneActiveServiceItsCoursesOfTheDayLeaveFree) {
  // The fixture's class: A and B end before the meals. Its Monday course at 3 takes service 0 (left:
  // service 1), but not on week 4, where it is cancelled; a father on Tuesday at 3 takes nothing.
  const uint32_t lundi = CoursDe(G::Classe, E.Classe, Place(0, 3), 1);
  E.F.Service<IServiceAnnulationCoursDirect>()->Creer(lundi, TypeGenreCauseAnnulation::gcaManuelle, 0,
                                                      Semaines(4, 4).EnDomaineHebdomadaire());
  Modifier(CoursDe(G::Classe, E.Classe, Place(1, 3), 1), [](TypeCours& c) { c.Parente = TypeParenteCours::CoursPere; });
  // A second class takes both services on Monday (none left), service 1 on Tuesday (left: service 0)
  // and on Wednesday only the inactive service 2 (two left).
  const uint32_t seconde = E.F.B.Classe();
  CoursDe(G::Classe, seconde, Place(0, 3), 2);
  CoursDe(G::Classe, seconde, Place(1, 4), 1);
  CoursDe(G::Classe, seconde, Place(2, 5), 1);
  // A part of a third class takes service 1 on Tuesday too, counted for its class (two classes there);
  // a substitute of the third class takes service 0 on Friday of week 3; a course after the meals takes
  // nothing.
  const uint32_t troisieme = E.F.B.Classe();
  CoursDe(G::PartieDivision, E.F.B.Partie(troisieme), Place(1, 4), 1);
  CoursDe(G::Classe, troisieme, Place(0, 6), 2);
  const uint32_t remplacement = E.Complet(
      E.F.Cours(Place(4, 3), 1, Semaines(3, 3), {{G::Classe, troisieme}}, TypeStatutCours::EnseignementRemplacement));
  ASSERT_NE(remplacement, 0u);

  EXPECT_EQ(Comptes(Semaines(3, 5)),
            (std::vector<std::string>{"0 1 3=2", "0 1 4=2", "0 1 5=2", "1 0 3=1", "1 0 5=1", "1 4 3=1"}));
  EXPECT_TRUE(Comptes(TypeDomaine::DomaineVide()).empty());
  EXPECT_TRUE(E.AucunLocal());
}

TEST_F(RemplissageServices, NothingIsFilledUnlessTheHalfBoardAndOneOfItsDistributionsAreOn) {
  CoursDe(G::Classe, E.Classe, Place(0, 3), 1);
  struct Cas {
    bool Activation, Repartition, RepartitionCalculateur;
    size_t Comptes;
  };
  for (const Cas& c :
       {Cas{true, true, false, 3}, Cas{true, false, true, 3}, Cas{true, false, false, 0}, Cas{false, true, true, 0}}) {
    SCOPED_TRACE(std::to_string(c.Activation) + std::to_string(c.Repartition) +
                 std::to_string(c.RepartitionCalculateur));
    TypeDemiPension dp = E.B().FParametresGrille->DemiPension();
    dp.FActivation = c.Activation;
    dp.FActivationRepartition = c.Repartition;
    E.B().FParametresGrille->InitialiserDemiPension(dp);
    E.B().FParametresCalculateur->SetRepartitionServicesDP(c.RepartitionCalculateur);
    EXPECT_EQ(Comptes(Semaines(3, 5)).size(), c.Comptes);
  }
}

// --- the substitute completing a slot ----------------------------------------------------------------------

TEST_F(InterfaceSubstituts, ACompletingSubstituteTakesTheSlotsLongestFreeRunTheFirstOfTheLongest) {
  // Each case on a course of its own, of four places from place 4 of its day, on week 3.
  struct Cas {
    const char* Nom;
    std::vector<uint32_t> Pris;  // the places of the slot, from 0, a substitute of one place holds
    uint32_t Debut, Duree;       // the new substitute's, in the slot
  };
  uint32_t jour = 0;
  for (const Cas& c :
       {Cas{"nothing replaced", {}, 0, 4}, Cas{"the second place", {1}, 2, 2}, Cas{"the third place", {2}, 0, 2},
        Cas{"both ends", {0, 3}, 1, 2}, Cas{"the middle, two runs of one", {1, 2}, 0, 1}}) {
    SCOPED_TRACE(c.Nom);
    const uint32_t cours = E.Cours(Place(jour, 4), 4, Semaines(1, 20), E.Prof2);
    std::vector<uint32_t> pris;
    for (uint32_t p : c.Pris) {
      pris.push_back(Substitut(cours, Semaines(3, 3), Place(jour, 4 + p), 1));
      ASSERT_NE(pris.back(), 0u);
    }
    const uint32_t s = E.Substitut()->CreerSubstitutComplementaire(cours, 3, false);
    ASSERT_NE(s, 0u);
    const TypeCours nouveau = E.B().FCours->Get(s);
    EXPECT_EQ(nouveau.Place, Place(jour, 4 + c.Debut));
    EXPECT_EQ(nouveau.Duree, c.Duree);
    EXPECT_EQ(nouveau.DomaineCours, Semaines(3, 3));
    EXPECT_EQ(E.B().FRelationCoursSubstitut->NumeroCoursRemplace(s), cours);
    for (size_t k = 0; k < pris.size(); ++k)
      EXPECT_EQ(E.B().FCours->Get(pris[k]).Place, Place(jour, 4 + c.Pris[k])) << "the replacements stay";
    EXPECT_TRUE(E.AucunLocal());
    ++jour;
  }
}

TEST_F(InterfaceSubstituts,
       ACompletingSubstituteOfAWhollyReplacedSlotTakesTheWholeSlotWithoutTheReplacementsResources) {
  // B's slot on week 3 is held by a replacement where the first teacher stands in for the second.
  const uint32_t s = Substitut(B, Semaines(3, 3), Place(1, 0), 2);
  ASSERT_NE(s, 0u);
  const uint32_t numero = E.B().FRelationCoursRessource->NumeroArticleDuCoursDeRessource(s, G::Professeur, E.Prof2);
  TypeRelationCoursRessource r = E.B().FRelationCoursRessource->Get(numero);
  r.NumeroRessource = E.Prof1;
  E.B().FRelationCoursRessource->ModifierArticle(numero, r);
  ASSERT_EQ(E.TexteSubstituts(), (std::vector<std::string>{"2 8+2 [3]"}));

  const uint32_t complement = E.Substitut()->CreerSubstitutComplementaire(B, 3, false);
  ASSERT_NE(complement, 0u);
  EXPECT_EQ(E.TexteSubstituts(), (std::vector<std::string>{"2 8+2 [3]", "2 8+2 [3]"}))
      << "over the whole slot, beside the replacement";
  // The resources the replacement holds (its teacher, the class) are left out of the new one.
  EXPECT_EQ(E.B().FRelationCoursRessource->NumerosRessourcesDuCoursDuGenre(complement, G::Professeur, Semaines(3, 3)),
            TCardinalDynArray{E.Prof2});
  EXPECT_TRUE(
      E.B().FRelationCoursRessource->NumerosRessourcesDuCoursDuGenre(complement, G::Classe, Semaines(3, 3)).empty());
  EXPECT_EQ(E.B().FRelationCoursSubstitut->NumeroCoursRemplace(complement), B);
  EXPECT_TRUE(E.AucunLocal());
}

// --- joint moves -------------------------------------------------------------------------------------------

TEST_F(InterfaceSubstituts, AJointMoveGathersEveryObstacleThenTakesEverythingBack) {
  // Two substitutes of B on Thursday at 0 and 5 moved to Monday: the first meets A, the second K, a
  // course made after A; the list names the second first, the blocking courses come out ascending.
  const uint32_t k = E.Cours(Place(0, 5), 2, Semaines(1, 20), E.Prof1);
  const uint32_t premier = Substitut(B, Semaines(3, 5), Place(3, 0), 2);
  const uint32_t second = Substitut(B, Semaines(3, 5), Place(3, 5), 2);
  ASSERT_NE(premier, 0u);
  ASSERT_NE(second, 0u);
  const std::vector<std::string> substituts = E.TexteSubstituts(), annulations = E.TexteAnnulations();
  try {
    E.Substitut()->DeplacerCoursSolidairement({second, premier}, {A}, Semaines(3, 5), Semaines(3, 5),
                                              -static_cast<int32_t>(Place(3, 0)), false);
    FAIL() << "both substitutes are blocked";
  } catch (const EErreurDeplacerSolidairementPoseSubstituts& e) {
    EXPECT_EQ(e.CoursGenants, (TCardinalDynArray{A, k}));
    EXPECT_TRUE(e.ConditionsBloquantes.Contient(TypeObstacleSuperposition::rasGenantsSimples));
  }
  EXPECT_EQ(E.TexteSubstituts(), substituts);
  EXPECT_EQ(E.TexteAnnulations(), annulations) << "A's cancellation asked is taken back too";
  EXPECT_TRUE(E.AucunLocal());
}

TEST_F(InterfaceSubstituts, AJointMoveOntoADayTakesThePlacedCoursesOfOneDayOnly) {
  const std::vector<std::string> substituts = E.TexteSubstituts();
  EXPECT_EQ(MessageErreur([&] {
              E.Substitut()->DeplacerCoursSolidairementSurJour({A, B}, {}, Semaines(3, 5), Semaines(3, 5), 2, false);
            }),
            MsgCoursPasMemeJourInitial);
  EXPECT_THROW(E.Substitut()->DeplacerCoursSolidairementSurJour({A, B}, {}, Semaines(3, 5), Semaines(3, 5), 2, false),
               EOperationNonApplicable);
  EXPECT_EQ(E.TexteSubstituts(), substituts);
  EXPECT_TRUE(E.AucunLocal());

  // B off the grid: A alone goes from Monday to Wednesday, B gets no substitute.
  Modifier(B, [](TypeCours& c) { c.Etat = TypeEtatCours::APoser; });
  const TCardinalDynArray resultat =
      E.Substitut()->DeplacerCoursSolidairementSurJour({A, B}, {}, Semaines(3, 5), Semaines(3, 5), 2, false);
  ASSERT_EQ(resultat.size(), 2u);
  EXPECT_NE(resultat[0], 0u);
  EXPECT_EQ(resultat[1], 0u);
  EXPECT_EQ(E.TexteSubstituts(), (std::vector<std::string>{"2 16+2 [3,4,5]"}));
  EXPECT_TRUE(E.AucunLocal());
}

// --- temporary substitutes ---------------------------------------------------------------------------------

TEST_F(InterfaceSubstituts, AFatherMakesNoTemporarySubstitute) {
  Modifier(A, [](TypeCours& c) { c.Parente = TypeParenteCours::CoursPere; });
  const size_t cours = E.B().FCours->NumerosArticles().size();
  const size_t relations = E.B().FRelationCoursRessource->NumerosArticles().size();
  EXPECT_EQ(E.Substitut()->CreerSubstitutTmp(A, Semaines(3, 5), Semaines(3, 5), 2), 0u);
  EXPECT_EQ(E.B().FCours->NumerosArticles().size(), cours);
  EXPECT_EQ(E.B().FRelationCoursRessource->NumerosArticles().size(), relations);
  EXPECT_TRUE(E.AucunLocal());
  // The same for a normal course makes one, in memory, until it is given back.
  const uint32_t tmp = E.Substitut()->CreerSubstitutTmp(B, Semaines(3, 5), Semaines(3, 5), 2);
  ASSERT_NE(tmp, 0u);
  EXPECT_FALSE(E.AucunLocal());
  E.Substitut()->LibererSubstitutTmp(tmp);
  EXPECT_TRUE(E.AucunLocal());
}

}  // namespace NV_FICHIER
}  // namespace nv::test
