// The violation manager on a class of five days of ten places whose subjects A and B may not meet on one
// day, with the course set holding the subject rules, relaxed values over the base's relaxation set, the
// manager in the engine-state slot and a recording violation service: two courses breaking the rule make
// one violation with two links; removals (whole, partial), splits and compaction keep the links, weeks,
// quantities and accomplice counts true; a changed meal-time range makes the violation again; after
// random poses, removals and splits the tables equal the rebuild's; activation, emptying, forced
// violations and the engine's step after a load.
#include "engine/placement/gestion_violations.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "app/application_commune.h"
#include "core/extensions.h"
#include "engine/domain/domaines_evaluation.h"
#include "engine/placement/assouplissements.h"
#include "engine/placement/classes_assouplissements.h"
#include "engine/placement/classes_violation.h"
#include "engine/placement/contexte_contraintes.h"
#include "engine/placement/contraintes_cours.h"
#include "engine/placement/contraintes_matieres.h"
#include "engine/placement/diagnostics.h"
#include "engine/placement/etat_moteur.h"
#include "engine/placement/moteur_statistiques.h"
#include "engine/placement/support/gestion_violations_essai.h"
#include "engine/placement/support/service_violation_essai.h"
#include "engine/placement/valeurs_places_assouplies.h"
#include "model/params/parametres_calculateur.h"
#include "model/params/support/base_zyv_essai.h"
#include "model/timetable/diagnostic.h"
#include "model/timetable/table_zyv_contrainte_matiere_classe.h"
#include "model/timetable/table_zyv_cours.h"
#include "model/timetable/table_zyv_violation.h"
#include "model/timetable/types_cours.h"

namespace nv::test {
namespace NV_FICHIER {

using D = TypeDiagnostic;
using G = TypeGenreRessource;
using E = TypeEtatCours;
using I = TypeIncompatibiliteMatiereClasse;
using P = TypeParenteCours;

TypeDomaine W(int ADebut, int AFin) { return SemainesEssai(ADebut, AFin); }

// A manager that counts the calls of its after-load operation.
class GestionCompteuse : public TGestionViolations {
  NV_CLASSE(GestionCompteuse, TGestionViolations)
 public:
  using TGestionViolations::TGestionViolations;
  // Counts, then runs the real operation, so a test sees both the number of calls and their effect
  // on the tables.
  void ApresChargementBase() override {
    ++Appels;
    TGestionViolations::ApresChargementBase();
  }
  int Appels = 0;
};

// The shared fixture is instantiated with the counting manager, so each test here exercises the
// real manager with a counter added. Its helpers separate changing a course in the table from
// telling the manager about it.
class GestionViolations : public TGestionViolationsEssai<GestionCompteuse> {};

TEST_F(GestionViolations, TwoCoursesBreakingASubjectIncompatibilityMakeOneViolationWithTwoLinks) {
  // Places 2 and 5 both fall on Monday, with ten places a day, so the two subjects meet on one
  // day.
  const uint32_t a = Cours(A, 2), b = Cours(Bm, 5);
  Enregistrer(b);
  EXPECT_TRUE(Violations().empty()) << "the evaluation of B sees A, whose violations are not recorded yet";
  Enregistrer(a);
  ASSERT_EQ(Violations().size(), 1u);
  const uint32_t v = Violations()[0];
  EXPECT_EQ(Violation(v).FIdentite.FDiagnostic, D::DiagMatieresIncompatiblesJournee);
  EXPECT_EQ(Violation(v).FIdentite.FGenreRessource, G::Classe);
  EXPECT_EQ(Violation(v).FIdentite.FNumeroRessource, Classe);
  EXPECT_EQ(Violation(v).FIdentite.FNumeroContrainteMatiere, Regle);
  EXPECT_EQ(Violation(v).FDomaineViole, Semaines12);
  // One figure a week: two courses take part in week 1, two in week 2, none afterwards.
  EXPECT_EQ(Complices(v), "2 2 0 0");
  ASSERT_EQ(Liens().size(), 2u);
  ASSERT_NE(LienDe(a), nullptr);
  ASSERT_NE(LienDe(b), nullptr);
  EXPECT_EQ(LienDe(a)->FContribution.FDomaineContribue, Semaines12);
  // A course without a father stands as its own father in the link.
  EXPECT_EQ(LienDe(b)->FNumeroCoursPere, b);
  EXPECT_EQ(LienDe(a)->FDomaineVioleSiCoursAbsent, TypeDomaine()) << "without either, the rule holds";
  EXPECT_EQ(Gestion->VerifierInvariants(), "");

  const std::string avant = Image();
  // Recording replaces what the course contributed before and does not add to it, so links and
  // counts must not grow.
  Enregistrer(a);
  EXPECT_EQ(Image(), avant) << "recording again changes nothing";

  // The last argument leaves a course out of the count, 0 meaning none. With A left out, B alone
  // breaks no rule and the count drops to 0.
  EXPECT_EQ(Gestion->NombreDeViolationsSemblables(Violation(v).FIdentite, Semaines12, 0), 1);
  EXPECT_EQ(Gestion->NombreDeViolationsSemblables(Violation(v).FIdentite, Semaines12, a), 0)
      << "the violation itself is not counted when a course is left out";
  TypeIdentiteViolation autreJour = Violation(v).FIdentite;
  // The violation lies on Monday and the identity is moved to another day. The count still finds
  // it, so days do not matter there, whereas ViolationSemblableMemesJours requires the same ones.
  autreJour.FPremierJour = autreJour.FDernierJour = 3;
  EXPECT_EQ(Gestion->NombreDeViolationsSemblables(autreJour, Semaines12, 0), 1);
  EXPECT_EQ(Gestion->NombreDeViolationsSemblables(autreJour, Semaines12, a), 0) << "without A it would not hold";
  EXPECT_FALSE(Gestion->ViolationSemblableMemesJours(autreJour, Semaines12, 0)) << "another day";
  TypeIdentiteViolation autreRegle = Violation(v).FIdentite;
  // The number of the subject rule is not compared either: with it set to 0 the violation is still
  // found as similar.
  autreRegle.FNumeroContrainteMatiere = 0;
  EXPECT_TRUE(Gestion->ViolationSemblableMemesJours(autreRegle, Semaines12, 0));
  EXPECT_FALSE(Gestion->ViolationSemblableMemesJours(autreRegle, Semaines12, b));
  EXPECT_EQ(Gestion->NombreDiagnosticsViolesPourRessource(G::Classe, Classe, Semaines12, 0), 1u);
  EXPECT_EQ(Gestion->NombreDiagnosticsViolesPourRessource(G::Classe, Classe, Semaines12, a), 0u);
}

TEST_F(GestionViolations, RemovingOneAccompliceDropsCountAndWeekThenEverything) {
  const uint32_t a = Cours(A, 2), b = Cours(Bm, 5);
  Enregistrer(b);
  Enregistrer(a);
  ASSERT_EQ(Violations().size(), 1u);
  const uint32_t v = Violations()[0];

  // A is withdrawn from week 2 only. Neither course breaks the rule alone, so week 2 leaves the
  // violation and also the link of B, which was not itself removed.
  Deposer(a, W(2, 2));
  ASSERT_EQ(Violations().size(), 1u) << "a partial removal keeps the other weeks";
  EXPECT_EQ(Violation(v).FDomaineViole, W(1, 1));
  EXPECT_EQ(Complices(v).substr(0, 1), "2");
  ASSERT_NE(LienDe(a), nullptr);
  EXPECT_EQ(LienDe(a)->FContribution.FDomaineContribue, W(1, 1));
  EXPECT_EQ(LienDe(b)->FContribution.FDomaineContribue, W(1, 1)) << "the other link is cut to the weeks left";
  EXPECT_EQ(Gestion->VerifierInvariants(), "");

  // B is removed on both weeks although the violation has only week 1 left. The violation, left
  // without a week, takes both links with it, A's included.
  Deposer(b, Semaines12);
  EXPECT_TRUE(Violations().empty()) << "no week left: the violation goes";
  EXPECT_TRUE(Liens().empty()) << "with both links";
}

TEST_F(GestionViolations, DeletingTheLastLinkDeletesTheViolation) {
  const uint32_t a = Cours(A, 2), b = Cours(Bm, 5);
  Enregistrer(b);
  Enregistrer(a);
  ASSERT_EQ(Liens().size(), 2u);
  // The list is read again for each deletion, so index 0 means the first link here and the
  // remaining one two lines below. A violation without a link must not survive.
  EXPECT_TRUE(Gestion->SupprimerRelationViolationCours(Liens()[0]));
  EXPECT_EQ(Violations().size(), 1u);
  EXPECT_TRUE(Gestion->SupprimerRelationViolationCours(Liens()[0]));
  EXPECT_TRUE(Violations().empty());
}

TEST_F(GestionViolations, AServiceThatRaisesMakesTheWritesAnswerFalse) {
  const uint32_t a = Cours(A, 2), b = Cours(Bm, 5);
  // From here on each write through the service raises. Recording must absorb this: the two calls
  // below neither throw nor leave a violation.
  Service->Reponse = TypeReponseDouble::Lever;
  Enregistrer(b);
  Enregistrer(a);
  EXPECT_TRUE(Violations().empty());
  TypeViolation v{};
  // A failed creation answers 0, which is why 0 cannot serve as the number of a violation; the
  // other writes answer false.
  EXPECT_EQ(Gestion->CreerViolation(v), 0u);
  EXPECT_FALSE(Gestion->ModifierViolation(1, v));
  EXPECT_FALSE(Gestion->SupprimerViolation(1));
}

TEST_F(GestionViolations, AChangedMealRangeMakesTheViolationAgain) {
  const uint32_t a = Cours(A, 2), b = Cours(Bm, 5);
  Enregistrer(b);
  Enregistrer(a);
  ASSERT_EQ(Violations().size(), 1u);
  const uint32_t ancienne = Violations()[0];
  TypeViolation v = Violation(ancienne);
  const uint32_t dp = v.FDebutDP;
  // Written straight to the table, behind the manager's back, so the violation differs from what
  // an evaluation would give by its meal range alone.
  v.FDebutDP = dp + 1;  // as recorded under an older meal time
  B->FViolation->ModifierArticle(ancienne, v);
  Service->Appels.clear();
  Enregistrer(a);
  ASSERT_EQ(Violations().size(), 1u);
  EXPECT_EQ(Violation(Violations()[0]).FDebutDP, dp);
  // The old violation is deleted and a new one made, where a change in place might be expected.
  // Recording A alone is enough to bring back the links of both courses.
  EXPECT_EQ(Service->Nombre("Violation.Supprimer " + std::to_string(ancienne)), 1);
  EXPECT_EQ(Service->Nombre("Violation.Creer"), 1);
  EXPECT_EQ(Liens().size(), 2u);
  EXPECT_EQ(Gestion->VerifierInvariants(), "");
}

TEST_F(GestionViolations, AMealTimeRecheckDoesNotRecurse) {
  // Turns the meal time on, from 4 to 6, so that courses at places 4 and 5 are concerned by it.
  TypeDemiPension dp = B.Grille->DemiPension();
  dp.FActivation = true;
  dp.FDebutDemiPension = 4;
  dp.FFinDemiPension = 6;
  B.Grille->InitialiserDemiPension(dp);
  B.Article(B->FContrainteMatiereClasse, [&](TypeContrainteMatiereClasse& r) {
    r.NumeroClasse = Classe;
    // The same subject on both sides makes the rule a limit on that subject: one hour of it a day.
    r.NumeroMatiere1 = C;
    r.NumeroMatiere2 = C;
    r.Incompatibilite = I::MaxHJournee;
    r.MaxHeures = 1;
  });
  // Both on Monday, two hours against a maximum of one. Recording B is enough to make the
  // violation here, unlike the pair of different subjects in the first test.
  const uint32_t a = Cours(C, 4), b = Cours(C, 5);
  Enregistrer(b);
  // The violation made a meal-time one whose range the courses miss: removing A over the meal time
  // re-examines B, whose own removal would re-examine A again.
  ASSERT_EQ(Violations().size(), 1u);
  TypeViolation v = Violation(Violations()[0]);
  // The recorded range now covers place 6 alone, which neither course occupies, so the removal
  // below meets a violation whose range is out of date.
  v.FDebutDP = 6;
  v.FDureeDP = 1;
  B->FViolation->ModifierArticle(Violations()[0], v);
  Service->Appels.clear();
  Deposer(a, W(1, 1));
  // The removal of A leads to B and B's would lead back to A. The single deletion and single
  // creation counted below show that this loop is cut after one turn.
  EXPECT_TRUE(Gestion->VerifierRecursiviteRepas());
  EXPECT_EQ(Service->Nombre("Violation.Supprimer"), 1) << "B re-examined: the violation of the old range goes";
  EXPECT_EQ(Service->Nombre("Violation.Creer"), 1) << "and B records it again under the current one";
  ASSERT_EQ(Violations().size(), 1u);
  EXPECT_EQ(Violation(Violations()[0]).FDomaineViole, W(2, 2)) << "A still meets B on week 2";
  EXPECT_EQ(Gestion->VerifierInvariants(), "");
}

TEST_F(GestionViolations, ASplitMovesTheLinksToTheCopyAndACompactionMergesThem) {
  const uint32_t a = Cours(A, 2), b = Cours(Bm, 5);
  Enregistrer(b);
  Enregistrer(a);
  // The copy takes week 2 and the origin keeps week 1. The links move as a whole to the copy and
  // are then cut to its weeks, so the violation shrinks to week 2 until the origin is recorded
  // again.
  const uint32_t copie = Fractionner(a, W(2, 2));
  EXPECT_EQ(LienDe(a), nullptr) << "every link went to the copy";
  ASSERT_NE(LienDe(copie), nullptr);
  EXPECT_EQ(LienDe(copie)->FContribution.FDomaineContribue, W(2, 2)) << "the origin's weeks withdrawn";
  EXPECT_EQ(LienDe(copie)->FNumeroCoursPere, copie);
  ASSERT_EQ(Violations().size(), 1u);
  const uint32_t v = Violations()[0];
  EXPECT_EQ(Violation(v).FDomaineViole, W(2, 2));
  EXPECT_EQ(Gestion->VerifierInvariants(), "");

  Enregistrer(a);
  EXPECT_EQ(Violation(v).FDomaineViole, Semaines12) << "the origin recorded again on its weeks";
  // Three links but still two courses in each week: the origin and B in week 1, the copy and B in
  // week 2.
  EXPECT_EQ(Liens().size(), 3u);
  EXPECT_EQ(Complices(v), "2 2 0 0");

  // The origin absorbs the copy: one link with the union of their weeks.
  Modifier(a, [&](TypeCours& k) { k.DomaineCours = Semaines12; });
  // MajSurCompactageCoursCourant receives only the number of the absorbed course; the absorbing
  // one is the current record, which must be positioned first. Its weeks have already been widened
  // to both.
  B->FCours->AccederParNumero(a);
  Gestion->MajSurCompactageCoursCourant(copie);
  ASSERT_NE(LienDe(a), nullptr);
  EXPECT_EQ(LienDe(copie), nullptr);
  EXPECT_EQ(LienDe(a)->FContribution.FDomaineContribue, Semaines12);
  EXPECT_EQ(Liens().size(), 2u);
  EXPECT_EQ(Complices(v), "2 2 0 0") << "merged links count once";
  EXPECT_EQ(Gestion->VerifierInvariants(), "");
}

TEST_F(GestionViolations, AfterRandomPosesRemovalsAndSplitsTheTablesEqualTheRebuild) {
  // At most one hour of C a day: each course of C sees the others, whichever was placed first.
  B.Article(B->FContrainteMatiereClasse, [&](TypeContrainteMatiereClasse& r) {
    r.NumeroClasse = Classe;
    r.NumeroMatiere1 = C;
    r.NumeroMatiere2 = C;
    r.Incompatibilite = I::MaxHJournee;
    r.MaxHeures = 1;
  });
  // Each seed gives its own walk of poses, removals and splits. The tables kept up to date step by
  // step must end equal to those rebuilt from nothing.
  for (uint32_t graine = 1; graine <= 6; ++graine) {
    SCOPED_TRACE(graine);
    std::mt19937 alea(graine);
    // Draws a number from 0 to n - 1. The generator is seeded, so a failing walk can be replayed
    // from the seed and step shown in the message.
    auto tirer = [&](uint32_t n) { return static_cast<uint32_t>(alea() % n); };
    std::vector<uint32_t> cours;
    for (uint32_t i = 0; i < 6; ++i) {
      const uint32_t k = Cours(C, NonPlace(), {});
      Modifier(k, [&](TypeCours& c) { c.Etat = E::APoser; });
      cours.push_back(k);
    }
    // Repeated entries weight the draw: both weeks two times in five, week 1 two in five, week 2
    // one in five.
    const TypeDomaine choix[] = {Semaines12, W(1, 1), W(2, 2), Semaines12, W(1, 1)};
    for (int pas = 0; pas < 60; ++pas) {
      const uint32_t k = cours[tirer(static_cast<uint32_t>(cours.size()))];
      const TypeCours c = B->FCours->Get(k);
      const uint32_t operation = tirer(3);
      if (c.Etat == E::APoser) {
        // posed at a place of Monday or Tuesday on some weeks
        Modifier(k, [&](TypeCours& m) {
          m.Etat = E::Pose;
          // Gives places 0 to 19, for instance 1 * 10 + 7 = 17 on Tuesday. Keeping to two days
          // makes the few courses meet often enough to create violations.
          m.Place = tirer(2) * 10 + tirer(10);
          m.DomaineCours = choix[tirer(5)];
        });
        Enregistrer(k);
      } else if (operation == 0 || operation == 1) {
        // Operation 0 removes the course from all its weeks, operation 1 from a drawn part. The
        // intersection keeps the request within its weeks and may be empty, as when week 2 is
        // drawn for a course on week 1.
        Deposer(k, operation == 0 ? c.DomaineCours : choix[tirer(5)] * c.DomaineCours);
      } else if (c.DomaineCours == Semaines12) {
        // A split is tried only on a course that has both weeks, so each half keeps one. It hands
        // all links to the copy, hence the new recording of the origin just after. The copy joins
        // the list and can be drawn in later steps.
        cours.push_back(Fractionner(k, W(2, 2)));
        Enregistrer(k);
      }
      ASSERT_EQ(Gestion->VerifierInvariants(), "") << "step " << pas;
    }
    // The image must be taken before the rebuild overwrites the tables it is compared with.
    const std::string incremental = Image();
    EXPECT_FALSE(Violations().empty()) << "the walk made violations";
    Gestion->ReconstruireXis(*R);
    EXPECT_EQ(Image(), incremental);
    EXPECT_EQ(Gestion->VerifierInvariants(), "");
    // The next seed starts from no course.
    Gestion->ViderViolations();
    for (uint32_t k : cours) B->FCours->DetruireArticle(k);
  }
}

TEST_F(GestionViolations, APumpDeletingACourseMidRebuildBreaksNothing) {
  B.Article(B->FContrainteMatiereClasse, [&](TypeContrainteMatiereClasse& r) {
    r.NumeroClasse = Classe;
    r.NumeroMatiere1 = C;
    r.NumeroMatiere2 = C;
    r.Incompatibilite = I::MaxHJournee;
    r.MaxHeures = 1;
  });
  std::vector<uint32_t> cours;
  // Even indexes go to Monday at places 0 to 5, odd ones to Tuesday at 10 to 15. The last course,
  // index 11, is at 1 * 10 + 5 = 15.
  for (uint32_t i = 0; i < 12; ++i) cours.push_back(Cours(C, (i % 2) * 10 + i / 2));
  // The pump runs after the tenth course: the last one goes meanwhile.
  SetCrochetsTraiterMessages([&] { B->FCours->DetruireArticle(cours.back()); }, nullptr);
  Gestion->ReconstruireXis(*R);
  // The hook refers to local variables of this test, so it has to be taken out once the rebuild is
  // over.
  SetCrochetsTraiterMessages(nullptr, nullptr);
  EXPECT_EQ(Violations().size(), 2u) << "Monday and Tuesday";
  // Twelve courses less the one deleted: six on Monday and five on Tuesday. The rebuild must skip
  // a course that was there when it started.
  EXPECT_EQ(Liens().size(), 11u);
  EXPECT_EQ(LienDe(cours.back()), nullptr);
  EXPECT_EQ(Gestion->VerifierInvariants(), "");
}

TEST_F(GestionViolations, ResourceAndSpecificUpdatesRecordTheCoursesAgain) {
  const uint32_t a = Cours(A, 2), b = Cours(Bm, 5);
  Enregistrer(b);
  Enregistrer(a);
  const std::string avant = Image();
  // Limited to one kind of violation and one class. Nothing has changed in the courses, so
  // withdrawing and recording them again has to give the same tables.
  Gestion->MajViolationsSpecifiques(Semaines12, {D::DiagMatieresIncompatiblesJournee}, G::Classe, Classe, *R);
  EXPECT_EQ(Image(), avant);
  // An empty set of diagnostics and resource number 0 lift the two limits, so everything is
  // examined again.
  Gestion->MajViolationsSpecifiques(Semaines12, {}, G::Groupe, 0, *R);
  EXPECT_EQ(Image(), avant) << "any kind, any resource";
  Gestion->MajViolationsRessource(G::Classe, Classe, Semaines12, *R);
  EXPECT_EQ(Image(), avant);
  EXPECT_EQ(Gestion->VerifierInvariants(), "");

  // B moved to Tuesday: the class's courses recorded again leave no violation.
  Modifier(b, [&](TypeCours& k) { k.Place = 15; });
  // Place 15 is on Tuesday while A stays on Monday at 2. The move was made in the table without
  // recording it, so this update has to withdraw the violation recorded for the old place.
  Gestion->MajViolationsRessource(G::Classe, Classe, Semaines12, *R);
  EXPECT_TRUE(Violations().empty());
  EXPECT_TRUE(Liens().empty());
}

TEST_F(GestionViolations, ActivationEmptyingAndRebuild) {
  const uint32_t a = Cours(A, 2), b = Cours(Bm, 5);
  Gestion->Activer(true);
  EXPECT_EQ(Service->Nombre("Calculateur"), 0) << "already active: nothing";
  Enregistrer(b);
  Enregistrer(a);
  // Fills the table of forced violations, to show that switching off frees it along with the rest.
  Gestion->FixerLesViolationsForcees(Assouplissements.get(), Semaines12);
  EXPECT_TRUE(Gestion->AViolationsForcees());

  // Switching off deletes the violation through the service, one call for the one violation, and
  // its links go with it.
  Gestion->Activer(false);
  EXPECT_FALSE(Gestion->GestionActive());
  EXPECT_TRUE(Violations().empty());
  EXPECT_TRUE(Liens().empty());
  EXPECT_EQ(Service->Nombre("Violation.Supprimer"), 1) << "emptied through the service";
  EXPECT_FALSE(Gestion->AViolationsForcees()) << "the forced table freed";

  // The courses were not recorded again by the test: the violation and its two links come back
  // because switching on rebuilds from the courses in the table.
  Gestion->Activer(true);
  EXPECT_TRUE(Gestion->GestionActive());
  EXPECT_EQ(Violations().size(), 1u) << "switching on rebuilds, with private values when the slot has none";
  EXPECT_EQ(Liens().size(), 2u);

  // With no course left, the rebuild has nothing to evaluate but must still clear what was there.
  B->FCours->DetruireArticle(a);
  B->FCours->DetruireArticle(b);
  Gestion->ReconstruireXis(*R);
  EXPECT_TRUE(Violations().empty()) << "no normal course: the tables emptied, nothing made";
  EXPECT_TRUE(Liens().empty());
}

TEST_F(GestionViolations, OtherCommitModesAskTheServer) {
  struct ModeDistant : TModeCommitApplication {
    TypeModeCommit GetModeCommit() override { return cCommitDistant; }
  };
  // The existing commit mode is taken out before the remote one is registered under the same
  // identifier, so the manager finds the remote one.
  TSingletonDictionnaireExtensions::SupprimerExtension(IModeCommitApplication::IID);
  IPtr<ModeDistant> distant(Creer<ModeDistant>());
  TSingletonDictionnaireExtensions::AjouterExtension(IModeCommitApplication::IID,
                                                     static_cast<IModeCommitApplication*>(distant.get()));
  Gestion->Activer(false);
  Gestion->ReconstruireXis(*R);
  // The switch and the rebuild each become one call to the service, in this order, and no
  // violation is written or deleted locally. The local state therefore stays active until the
  // server acts.
  EXPECT_EQ(Service->Appels, (std::vector<std::string>{"Cours.ActiverViolations 1", "Cours.ActiverViolations 2"}));
  EXPECT_TRUE(Gestion->GestionActive()) << "the server switches it";
}

// Each kind of change of what the answers read moves the stamp; reading it again without a change
// leaves it.
TEST_F(GestionViolations, TheChangeStampMovesWithEachKindOfChange) {
  const uint32_t a = Cours(A, 2), b = Cours(Bm, 5);
  Enregistrer(b);
  Enregistrer(a);
  ASSERT_EQ(Violations().size(), 1u);
  ASSERT_EQ(Liens().size(), 2u);
  const uint32_t v = Violations()[0];
  const auto modifierViolation = [&] {
    // Works on a copy, so the table changes only through the manager, whose stamp is under test.
    TypeViolation copie = Violation(v);
    copie.FDomaineViole = W(1, 1);
    EXPECT_TRUE(Gestion->ModifierViolation(v, copie));
  };
  const auto modifierLien = [&] {
    TypeRelationViolationCours lien = *B->FRelationViolationCours->Contenu(Liens()[0]);
    lien.FDomaineVioleSiCoursAbsent = W(1, 1);
    EXPECT_TRUE(Gestion->ModifierRelationViolationCours(Liens()[0], lien));
  };
  const auto creerViolation = [&] {
    TypeViolation copie = Violation(v);
    // Another resource makes the copy a different violation and not a duplicate of the first.
    copie.FIdentite.FNumeroRessource += 100;
    EXPECT_NE(Gestion->CreerViolation(copie), 0u);
  };
  const auto creerLien = [&] {
    TypeRelationViolationCours lien = *B->FRelationViolationCours->Contenu(Liens()[0]);
    // Attaches the link to the last violation listed, the one made by the change just before in
    // the list below.
    lien.FNumeroViolation = Violations().back();
    EXPECT_NE(Gestion->CreerRelationViolationCours(lien), 0u);
  };
  // The order matters, as the changes build on each other: a violation is made before its link,
  // the forced table is fixed before it is freed, deletions come after creations, and emptying
  // everything comes last.
  const struct {
    const char* Nom;
    std::function<void()> Faire;
  } changements[] = {
      {"a violation modified", modifierViolation},
      {"a link modified", modifierLien},
      {"a violation made", creerViolation},
      {"a link made", creerLien},
      {"the forced table fixed", [&] { Gestion->FixerLesViolationsForcees(Assouplissements.get(), Semaines12); }},
      {"the forced table freed", [&] { Gestion->LibererLesViolationsForcees(); }},
      {"a link deleted", [&] { EXPECT_TRUE(Gestion->SupprimerRelationViolationCours(Liens()[0])); }},
      {"a violation deleted", [&] { EXPECT_TRUE(Gestion->SupprimerViolation(Violations()[0])); }},
      {"a course deleted", [&] { B->FCours->DetruireArticle(a); }},
      {"everything emptied", [&] { Gestion->ViderViolations(); }},
  };
  for (const auto& c : changements) {
    SCOPED_TRACE(c.Nom);
    // Read twice before the change, so a stamp that moved at each reading would fail as surely as
    // one that never moved.
    const uint64_t avant = Gestion->Estampille();
    EXPECT_NE(avant, 0u);
    EXPECT_EQ(Gestion->Estampille(), avant) << "nothing changed";
    c.Faire();
    EXPECT_NE(Gestion->Estampille(), avant);
  }
}

TEST_F(GestionViolations, ForcedViolations) {
  const uint32_t a = Cours(A, 2), b = Cours(Bm, 5);
  Enregistrer(b);
  Enregistrer(a);
  const uint32_t v = Violations()[0];
  // Without a relaxation there is no allowance to count against, so the violation is forced by
  // threshold and not by number.
  EXPECT_TRUE(Gestion->LaViolationCouranteEstForcee(v, nullptr, Semaines12).vfForceeParSeuil)
      << "no relaxation: by its threshold";
  EXPECT_FALSE(Gestion->LaViolationCouranteEstForcee(v, nullptr, Semaines12).vfForceeParNombre);

  // An inactive set is used so that the violation is forced without having to go beyond any
  // relaxed value.
  Assouplissements->SetJeuActif(false);
  Gestion->FixerLesViolationsForcees(Assouplissements.get(), W(2, 3));
  const TAssouplissement* r = Assouplissements->Element(Violation(v));
  ASSERT_NE(r, nullptr) << "incompatible subjects of a class have a relaxation";
  {
    const TypeViolationForcee* forcee = Gestion->ChercherViolationForcee(Violation(v).FIdentite);
    ASSERT_NE(forcee, nullptr) << "an inactive set forces every relaxed violation";
    // The violation is on weeks 1 and 2 and the table was fixed for weeks 2 and 3, so week 2 alone
    // is forced. The two counts below agree: one on week 2, none on week 1.
    EXPECT_EQ(forcee->FDomaineForce, W(2, 2));
    // A search also sets the current forced violation. The failed search further down resets it to
    // null, so a caller must not rely on an earlier find after searching again.
    EXPECT_EQ(Gestion->ViolationForceeCourante(), forcee);
    EXPECT_EQ(Gestion->NombreDeViolationsForceesFixeesPourRessource(G::Classe, Classe, W(2, 2)), 1);
    EXPECT_EQ(Gestion->NombreDeViolationsForceesFixeesPourRessource(G::Classe, Classe, W(1, 1)), 0);
  }
  TypeIdentiteViolation inconnue = Violation(v).FIdentite;
  inconnue.FNumeroRessource += 100;
  EXPECT_EQ(Gestion->ChercherViolationForcee(inconnue), nullptr);
  EXPECT_EQ(Gestion->ViolationForceeCourante(), nullptr);
  Gestion->LibererLesViolationsForcees();
  EXPECT_FALSE(Gestion->AViolationsForcees());
}

TEST_F(GestionViolations, TheStepAfterALoadTellsTheManagerOnceUnlessSilent) {
  TJeuDAssouplissements* jeu = Assouplissements.get();
  // The slot lends its place to the fixture's set and returns the previous object, which the last
  // line puts back. The fixture still owns its set, so the slot must not keep it after the test.
  TObject* ancienJeu = EtatMoteur(*B).EchangerObjet(TypeObjetMoteur::JeuDAssouplissementsCourant, jeu);
  B->FParametresCalculateur->SetViolationsActives(false);
  // One statistic is planted, so that a count of 0 after the load proves a clearing.
  MoteurStatistiques(*B).Statistiques().SetStats(1, 1, TypeStatistique{});
  ApresChargementBaseMoteur(*B, true);
  EXPECT_EQ(MoteurStatistiques(*B).Statistiques().Count(), 0) << "statistics cleared, silent or not";
  EXPECT_EQ(Gestion->Appels, 0) << "silent: never";
  // Even in silent mode the relaxation set is aligned with the violations parameter, set to
  // inactive above; only the manager is not told.
  EXPECT_FALSE(jeu->JeuActif()) << "the set follows management";
  ApresChargementBaseMoteur(*B, false);
  EXPECT_EQ(Gestion->Appels, 1);
  EXPECT_FALSE(Gestion->GestionActive()) << "no rebuild asked";

  // The request made here prevails over the inactive parameter at the next load that is not
  // silent: management is switched on, and the relaxation set follows.
  Gestion->ForcerReconstructionApresChargement();
  ApresChargementBaseMoteur(*B, false);
  EXPECT_EQ(Gestion->Appels, 2);
  EXPECT_TRUE(Gestion->GestionActive()) << "the rebuild asked switches management on";
  EXPECT_TRUE(jeu->JeuActif());
  EtatMoteur(*B).EchangerObjet(TypeObjetMoteur::JeuDAssouplissementsCourant, ancienJeu);
}

TEST(GestionViolationsSlot, TheEngineStateMakesTheManagerOverTheCourseSet) {
  TBaseZyvEssai B;
  // Uses the engine's own factories on a bare base, without the shared fixture, to check what the
  // slot holds in normal use.
  EtatMoteur(*B).Construire(*B, FabriquesObjetsMoteur);
  TGestionViolations* gestion = GestionViolationsDeBase(*B);
  ASSERT_NE(gestion, nullptr);
  // The same object is reached through its interface. The cast is needed because a pointer to the
  // interface may differ in value from one to the class.
  EXPECT_EQ(GestionViolationsCourante(*B), static_cast<IGestionViolations*>(gestion));
  EXPECT_EQ(gestion->Contraintes(), JeuDeContraintesCoursDeBase(*B, false));
  EXPECT_FALSE(gestion->GestionActive()) << "a new base manages no violation";
  EtatMoteur(*B).Liberer();
  // Once the state is released the slot answers null, and the pointer kept above must not be used
  // any more.
  EXPECT_EQ(GestionViolationsDeBase(*B), nullptr);
}

}  // namespace NV_FICHIER
}  // namespace nv::test
