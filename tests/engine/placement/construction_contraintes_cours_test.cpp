// The engine's two course sets against a snapshot of their stages (class, diagnostics, violation
// diagnostic, argument), what each leaves out, the two resource maxima told apart by the switched-off
// diagnostics, the release of a previous set and the build for the main base only. Then the children of
// a subject couple by the kinds of record it has and the diagnostics switched off: a table of couples
// built on records of class C, each under a mother in a set whose context switches off the case's
// diagnostics; then the children of an evaluation's couple, made, initialised and freed with it.
#include "engine/placement/construction_contraintes_cours.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/placement/contexte_contraintes.h"
#include "engine/placement/contraintes_calendrier.h"
#include "engine/placement/contraintes_cours.h"
#include "engine/placement/contraintes_cumul_demi_journee.h"
#include "engine/placement/contraintes_demi_pension.h"
#include "engine/placement/contraintes_disponibilites.h"
#include "engine/placement/contraintes_matieres.h"
#include "engine/placement/contraintes_matieres_maxima.h"
#include "engine/placement/contraintes_non_simultaneite.h"
#include "engine/placement/contraintes_repartition.h"
#include "engine/placement/contraintes_successions.h"
#include "engine/placement/etat_moteur.h"
#include "engine/placement/support/contraintes_matieres_essai.h"
#include "engine/placement/support/demi_journees_naive.h"
#include "model/params/support/base_zyv_essai.h"
#include "model/shared/table_drv_contraintes.h"
#include "model/timetable/diagnostic.h"
#include "model/timetable/table_zyv_contrainte_matiere_classe.h"

namespace nv::test {
namespace NV_FICHIER {

// --- the course sets -----------------------------------------------------------------------------------

using O = TypeObjetMoteur;

// The ordinals of the set, runs written "a-b": "4-11,15-19,40".
std::string Ordinaux(const TypeDiagnostics& ADiagnostics) {
  // Each run is written once, from its first ordinal, while i goes on through the rest of the run
  // without writing. For {4, 5, 6, 9}, i = 4 writes "4-6", 5 and 6 are skipped, and 9 adds ",9".
  std::string texte;
  for (size_t i = 0; i < NombreDiagnostics; ++i) {
    if (!ADiagnostics.Contient(static_cast<TypeDiagnostic>(i))) continue;
    // An ordinal whose predecessor is also in the set was written with its run. The test on i
    // comes first because i - 1 would wrap round at 0.
    if (i > 0 && ADiagnostics.Contient(static_cast<TypeDiagnostic>(i - 1))) continue;
    size_t fin = i;
    while (fin + 1 < NombreDiagnostics && ADiagnostics.Contient(static_cast<TypeDiagnostic>(fin + 1))) ++fin;
    if (!texte.empty()) texte += ',';
    texte += std::to_string(i);
    if (fin > i) texte += '-' + std::to_string(fin);
  }
  return texte;
}

// "stage class [diagnostics] violation-diagnostic argument" of every constraint of the set, stage by stage.
std::vector<std::string> Vue(const TJeuDeContraintesCours& AJeu) {
  // Each line holds all that the snapshot compares, so a change of stage, order, class,
  // diagnostics or argument shows up as a different string.
  std::vector<std::string> vue;
  for (uint8_t etape = 0; etape < TJeuDeContraintes::NombreNiveaux; ++etape)
    for (const TContrainte* c : AJeu.ContraintesDeNiveau(etape)) {
      const TClasse& classe = c->ClassType();
      TypeDiagnostic violation = TypeDiagnostic::DiagAucun;
      // The class test has to come before the static_cast. Direct and indirect course constraints
      // reach their violation diagnostic through different base classes; a constraint of neither
      // kind keeps DiagAucun.
      if (classe.HeriteDe(TContrainteCours::ClasseStatique()))
        violation = static_cast<const TContrainteCours*>(c)->Violable().DiagnosticPourViolation();
      else if (classe.HeriteDe(TContrainteIndirecteCours::ClasseStatique()))
        violation = static_cast<const TContrainteIndirecteCours*>(c)->Violable().DiagnosticPourViolation();
      std::string ligne = std::to_string(etape) + " " + classe.Nom + " [" + Ordinaux(c->Diagnostics()) + "] " +
                          InfoType<TypeDiagnostic>()->NomsValeurs[static_cast<size_t>(violation)];
      // Some classes serve in both sets or twice in one set and differ by an argument alone, so
      // that argument is added to the line; the other classes end with the violation diagnostic.
      if (classe.HeriteDe(TContrainteInitialisationInfosDP::ClasseStatique()))
        ligne += static_cast<const TContrainteInitialisationInfosDP*>(c)->PourSubstituts() ? " substitutes" : " normal";
      if (classe.HeriteDe(TContrainteIndisponibilitesEtVoeuxRessource::ClasseStatique()))
        ligne += static_cast<const TContrainteIndisponibilitesEtVoeuxRessource*>(c)->SaufPrioriteRemplacement()
                     ? " substitutes"
                     : " normal";
      // Tests the shared base class, so the suffix goes to the resource maxima and to the
      // pedagogical weights alike.
      if (classe.HeriteDe(TContrainteCumulDemiJournee::ClasseStatique()))
        ligne += static_cast<const TContrainteCumulDemiJournee*>(c)->CumulerSemainesJumelles() ? " AB" : " Q";
      // Checked here for every constraint listed: it points back to this very set and has no
      // mother, unlike the children of a subject couple further down.
      EXPECT_EQ(c->Jeu(), &AJeu);
      EXPECT_EQ(c->ContrainteMere(), nullptr);
      vue.push_back(ligne);
    }
  return vue;
}

// A set that tells when it is freed.
class JeuEspion : public TJeuDeContraintesCours {
  // Gives the spy its own class description, which lets a test ask through HeriteDe whether a
  // pointer still leads to the spy or to a set built in its place.
  NV_CLASSE(JeuEspion, TJeuDeContraintesCours)
 public:
  JeuEspion(TBaseXiZYV& ABase, const TypeInfoGrilleCalcul& AInfo, bool& ALibere)
      : TJeuDeContraintesCours(ABase, Creer<TContexteContraintesCours>(ABase, AInfo), TypeDiagnostics(), false),
        FLibere(ALibere) {}
  ~JeuEspion() override { FLibere = true; }

 private:
  // Refers to a flag of the test, which must outlive the set because the destructor writes to it.
  bool& FLibere;
};

// Builds the two course sets for rank 0 before each test and releases them after it. The sets
// belong to the engine state, so the tests read them through the base and don't free them.
class JeuxDeContraintesCours : public ::testing::Test {
 protected:
  JeuxDeContraintesCours() { ConstruireObjetsMoteur(*B, 0, Fabriques); }
  ~JeuxDeContraintesCours() override { LibererObjetsMoteur(*B, 0); }

  // The reference is good until the slot is built again or released, as either one frees the set
  // behind it.
  TJeuDeContraintesCours& Jeu(bool ASubstituts) {
    TJeuDeContraintesCours* jeu = JeuDeContraintesCoursDeBase(*B, ASubstituts);
    EXPECT_NE(jeu, nullptr);
    return *jeu;
  }

  // Only the two course sets, by the product's makers.
  static constexpr TFabriquesObjetsMoteur Fabriques = [] {
    // Value-initialised, so every slot not named below holds a null maker. The slots are indexed
    // by the ordinal of the engine object type.
    TFabriquesObjetsMoteur f{};
    f[static_cast<size_t>(O::JeuDeContraintesCoursCourant)] = FabriquerJeuDeContraintesCoursCourant;
    f[static_cast<size_t>(O::JeuDeContraintesCoursSubstituts)] = FabriquerJeuDeContraintesCoursSubstituts;
    return f;
  }();

  TBaseZyvEssai B;
};

// Shared by the two initialisations of stage 0 and the half-board constraint of stage 3. It takes
// in 4-11 of the two resource maxima and 33-36 of the pedagogical weights, which have stage 3
// lines of their own.
const std::string DemiJournee = "[4-11,15-19,21-28,33-36,40-41]";

TEST_F(JeuxDeContraintesCours, TheNormalSetStandsAsItsTableLessTheCalendarAndSubstitutionConstraints) {
  const std::vector<std::string> attendu = {
      "0 TContrainteInitialisationInfosDJ " + DemiJournee + " DiagAucun",
      "0 TContrainteInitialisationInfosDP " + DemiJournee + " DiagAucun normal",
      "1 TContraintePeriodesClotureesCours [43,51] DiagAucun",
      "1 TContrainteIndisponibilitesEtVoeuxCours [1,32,42-43] DiagAucun",
      "2 TContrainteIndisponibilitesEtVoeuxRessource [2,29-31,44,52] DiagAucun normal",
      "2 TContrainteRecreation [20] DiagAucun",
      "2 TContrainteRegroupementCoursDePartie [0] DiagAucun",
      "2 TContrainteRepartitionSemaine [0] DiagAucun",
      "3 TContrainteNonSimultaneiteRessource [47,49] DiagAucun",
      "3 TContrainteNonSimultaneiteGroupeDeSalles [45,47,49] DiagPicOccupation",
      "3 TContrainteRepartitionQuinzaineMemeMatiere [3] DiagAucun",
      "3 TContrainteDeDemiPension " + DemiJournee + " DiagDemiPensionPasDeService",
      "3 TContraintePlagesHorairesGaranties [12] DiagPlageHoraireGarantie",
      "3 TContrainteJoursEcourtesGarantis [54] DiagJoursEcourtesGarantis",
      "3 TContrainteMaxDemiJourneesTravaillees [13] DiagDemiJourneeTravaillee",
      "3 TContrainteSite [37-39] DiagSitesIncompatiblesHeureTransition",
      "3 TContrainteMaxHeureRessource [8-11] DiagMaximumHoraireRessourceJourneeAB Q",
      "3 TContrainteMaxHeureRessource [4-7] DiagMaximumHoraireRessourceJourneeAB AB",
      "3 TContraintesMatieres [14-19,21-28,48,63-64] DiagAucun",
      "3 TContraintePoidsPedagogiques [33-36] DiagPoidsPedagogiquesJournee Q",
      "4 TContrainteNonSimultaneiteGroupeDeSalles [45,47,49] DiagPicOccupation",
  };
  // The expected lines are compared as a sequence, so the order within a stage counts as well as
  // the stage. In stage 3 the week-by-week maximum (Q) comes before the twin-week one (AB).
  TJeuDeContraintesCours& jeu = Jeu(false);
  EXPECT_FALSE(jeu.PourSubstitut());
  EXPECT_EQ(Vue(jeu), attendu);
  // Looking up a class that the set was built without gives null.
  EXPECT_EQ(jeu.GetContrainte<TContrainteJoursFeries>(), nullptr);
  EXPECT_EQ(jeu.GetContrainte<TContrainteConseilDeClasse>(), nullptr);
  EXPECT_NE(jeu.GetContrainte<TContrainteRepartitionQuinzaineMemeMatiere>(), nullptr);
}

TEST_F(JeuxDeContraintesCours, TheSubstitutesSetKeepsThemAndLeavesTheBalancesOut) {
  const std::vector<std::string> attendu = {
      "0 TContrainteInitialisationInfosDJ " + DemiJournee + " DiagAucun",
      "0 TContrainteInitialisationInfosDP " + DemiJournee + " DiagAucun substitutes",
      "1 TContraintePeriodesClotureesCours [43,51] DiagAucun",
      "1 TContrainteIndisponibilitesEtVoeuxCours [1,32,42-43] DiagAucun",
      "1 TContrainteJoursFeries [61] DiagAucun",
      "2 TContrainteIndisponibilitesEtVoeuxRessource [2,29-31,44,52] DiagAucun substitutes",
      "2 TContrainteRecreation [20] DiagAucun",
      "2 TContrainteAbsenceRessource [55] DiagAucun",
      "2 TContrainteConseilDeClasse [62] DiagAucun",
      "2 TContraintePrioriteRemplacementProf [59-60] DiagAucun",
      "3 TContrainteNonSimultaneiteRessource [47,49] DiagAucun",
      "3 TContrainteNonSimultaneiteGroupeDeSalles [45,47,49] DiagPicOccupation",
      "3 TContrainteDeDemiPension " + DemiJournee + " DiagDemiPensionPasDeService",
      "3 TContraintePlagesHorairesGaranties [12] DiagPlageHoraireGarantie",
      "3 TContrainteJoursEcourtesGarantis [54] DiagJoursEcourtesGarantis",
      "3 TContrainteMaxDemiJourneesTravaillees [13] DiagDemiJourneeTravaillee",
      "3 TContrainteSite [37-39] DiagSitesIncompatiblesHeureTransition",
      "3 TContrainteMaxHeureRessource [8-11] DiagMaximumHoraireRessourceJourneeAB Q",
      "3 TContrainteMaxHeureRessource [4-7] DiagMaximumHoraireRessourceJourneeAB AB",
      "3 TContraintesMatieres [14-19,21-28,48,63-64] DiagAucun",
      "3 TContraintePoidsPedagogiques [33-36] DiagPoidsPedagogiquesJournee Q",
      "3 TContrainteRemplacementDansTrou [56] DiagAucun",
      "3 TContrainteRemplacementOuDejaPresent [57-58] DiagAucun",
      "4 TContrainteNonSimultaneiteGroupeDeSalles [45,47,49] DiagPicOccupation",
  };
  // Against the normal set's 21 lines this one has 24: three are gone (the grouping of a part's
  // courses, the weekly spread and the fortnight spread of a subject) and six are added (public
  // holidays, absence, class council, replacement priority and the two replacement constraints).
  TJeuDeContraintesCours& jeu = Jeu(true);
  EXPECT_TRUE(jeu.PourSubstitut());
  EXPECT_EQ(Vue(jeu), attendu);
  EXPECT_EQ(jeu.GetContrainte<TContrainteRepartitionQuinzaineMemeMatiere>(), nullptr);
  EXPECT_NE(jeu.GetContrainte<TContrainteJoursFeries>(), nullptr);
}

// The room group constraint stands in both stage 3 and stage 4 with the same diagnostics, so the
// snapshot can't show whether one object is listed twice. This compares addresses instead.
TEST_F(JeuxDeContraintesCours, StageFourHoldsItsOwnRoomGroupInstance) {
  for (bool substituts : {false, true}) {
    TJeuDeContraintesCours& jeu = Jeu(substituts);
    ASSERT_EQ(jeu.ContraintesDeNiveau(4).size(), 1u);
    const TContrainte* groupe = jeu.GetContrainte<TContrainteNonSimultaneiteGroupeDeSalles>();
    ASSERT_NE(groupe, nullptr);
    EXPECT_NE(jeu.ContraintesDeNiveau(4)[0], groupe) << "the lookup finds stage 3's, stage 4 has another";
  }
  // The two sets must not share the instance either.
  EXPECT_NE(Jeu(false).ContraintesDeNiveau(4)[0], Jeu(true).ContraintesDeNiveau(4)[0]);
}

TEST_F(JeuxDeContraintesCours, SwitchingOffTheTwinWeekDiagnosticsSkipsOnlyTheTwinWeekMaximum) {
  const uint32_t prof = B.Professeur();
  // Puts a daily maximum on the professor who is named below as the resource to evaluate.
  PoserContraintesProfesseur(*B, prof, [](TypeContraintesProfesseur& c) { c.MaxHeuresParJour = 4; });
  TJeuDeContraintesCours& jeu = Jeu(false);
  // A lookup by class returns a single constraint, so the two maxima are gathered by walking their
  // stage.
  std::vector<TContrainteMaxHeureRessource*> maxima;
  for (TContrainte* c : jeu.ContraintesDeNiveau(3))
    if (c->ClassType().HeriteDe(TContrainteMaxHeureRessource::ClasseStatique()))
      maxima.push_back(static_cast<TContrainteMaxHeureRessource*>(c));
  // Fatal checks, because the cases index both entries and take the first as Q and the second as
  // AB.
  ASSERT_EQ(maxima.size(), 2u);
  ASSERT_FALSE(maxima[0]->CumulerSemainesJumelles());
  ASSERT_TRUE(maxima[1]->CumulerSemainesJumelles());
  const TypeDomaine semaines = SemainesEssai(1, 4);
  // Applicable is given the weeks alone; the resource goes through the set's context, so it has to
  // be set before the first call.
  jeu.ContexteCours().RessourceAEvaluer = {TypeGenreRessource::Professeur, prof};
  struct Cas {
    const char* Nom;
    TypeDiagnostics Inactifs;
    bool Q, AB;
  };
  // Each maximum carries four diagnostics: 4 to 7 for AB, 8 to 11 for Q. A maximum drops out once
  // all four of its own are off. The third case turns off three of the AB ones and leaves the
  // morning-or-afternoon one on, so AB still applies.
  const Cas cas[] = {
      {"nothing off", {}, true, true},
      {"every AB diagnostic off",
       IntervalleDiagnostics(TypeDiagnostic::DiagMaximumHoraireRessourceJourneeAB,
                             TypeDiagnostic::DiagMaximumHoraireRessourceMatinOuSoirAB),
       true, false},
      {"all but one AB diagnostic off",
       {TypeDiagnostic::DiagMaximumHoraireRessourceJourneeAB, TypeDiagnostic::DiagMaximumHoraireRessourceMatinAB,
        TypeDiagnostic::DiagMaximumHoraireRessourceSoirAB},
       true,
       true},
      {"every Q diagnostic off",
       IntervalleDiagnostics(TypeDiagnostic::DiagMaximumHoraireRessourceJourneeQ,
                             TypeDiagnostic::DiagMaximumHoraireRessourceMatinOuSoirQ),
       false, true},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    // Replaces what the case before had switched off instead of adding to it: AB is wholly off in
    // the second case and applies again in the third.
    jeu.ContexteCours().SetDiagnosticsInactifs(c.Inactifs);
    EXPECT_EQ(maxima[0]->Applicable(semaines), c.Q);
    EXPECT_EQ(maxima[1]->Applicable(semaines), c.AB);
  }
}

TEST_F(JeuxDeContraintesCours, ARebuildFreesThePreviousSetFirst) {
  bool libere = false;
  // The spy stands in for the previous set. This pointer is the one handle on it, and the builder
  // receives the variable itself so as to leave the new set in it.
  TJeuDeContraintesCours* jeu = Creer<JeuEspion>(*B, EtatMoteur(*B).InfoGrilleCalcul(), libere);
  ConstruireJeuDeContraintesCours(jeu, *B, EtatMoteur(*B).InfoGrilleCalcul(), true);
  EXPECT_TRUE(libere);
  ASSERT_NE(jeu, nullptr);
  // The flag alone would not show that the pointer moved on; this and the line after it show that
  // it leads to a new set built with the requested argument.
  EXPECT_FALSE(jeu->ClassType().HeriteDe(JeuEspion::ClasseStatique()));
  EXPECT_TRUE(jeu->PourSubstitut());
  // This set was never put in the engine state, so the test frees it.
  jeu->Free();

  // The engine state's slots likewise: the set a slot holds goes with the next build.
  for (O slot : {O::JeuDeContraintesCoursCourant, O::JeuDeContraintesCoursSubstituts}) {
    // Cleared on each pass, otherwise the first release would make the second slot pass as well.
    libere = false;
    // The exchange hands back the real set, which becomes the test's to free, and leaves the spy
    // in the slot for the next build to free.
    TObject* reel = EtatMoteur(*B).EchangerObjet(slot, Creer<JeuEspion>(*B, EtatMoteur(*B).InfoGrilleCalcul(), libere));
    reel->Free();
    ConstruireObjetsMoteur(*B, 0, Fabriques);
    EXPECT_TRUE(libere);
    // Shows that the slot was filled again, and with the set of its own kind.
    EXPECT_EQ(JeuDeContraintesCoursDeBase(*B, slot == O::JeuDeContraintesCoursSubstituts)->PourSubstitut(),
              slot == O::JeuDeContraintesCoursSubstituts);
  }
}

TEST_F(JeuxDeContraintesCours, OnlyTheMainBaseBuildsThem) {
  // The fixture has already built rank 0. Without this release its sets would still be there, and
  // the null checks below could not tell what rank 1 did.
  LibererObjetsMoteur(*B, 0);
  ConstruireObjetsMoteur(*B, 1, Fabriques);
  EXPECT_EQ(JeuDeContraintesCoursDeBase(*B, false), nullptr);
  EXPECT_EQ(JeuDeContraintesCoursDeBase(*B, true), nullptr);
  // The product's table, whole.
  EXPECT_EQ(FabriquesObjetsMoteur[static_cast<size_t>(O::JeuDeContraintesCoursCourant)],
            FabriquerJeuDeContraintesCoursCourant);
  // The fixture passes a table of its own, so the other tests don't show that the product's table
  // names the right maker for each slot; the comparison of the two entries does.
  EXPECT_EQ(FabriquesObjetsMoteur[static_cast<size_t>(O::JeuDeContraintesCoursSubstituts)],
            FabriquerJeuDeContraintesCoursSubstituts);
  // No table is passed this time, so both sets have to come from the product's own.
  ConstruireObjetsMoteur(*B, 0);
  ASSERT_NE(JeuDeContraintesCoursDeBase(*B, false), nullptr);
  ASSERT_NE(JeuDeContraintesCoursDeBase(*B, true), nullptr);
  EXPECT_FALSE(JeuDeContraintesCoursDeBase(*B, false)->PourSubstitut());
  EXPECT_TRUE(JeuDeContraintesCoursDeBase(*B, true)->PourSubstitut());
  // Releasing has the same limit as building: rank 1 leaves the main base's sets in place, and
  // rank 0 then clears both slots.
  LibererObjetsMoteur(*B, 1);
  EXPECT_NE(JeuDeContraintesCoursDeBase(*B, false), nullptr) << "another rank releases nothing";
  LibererObjetsMoteur(*B, 0);
  EXPECT_EQ(JeuDeContraintesCoursDeBase(*B, false), nullptr);
  EXPECT_EQ(JeuDeContraintesCoursDeBase(*B, true), nullptr);
}

// --- the children of a subject couple -------------------------------------------------------------------

constexpr uint32_t S1 = 11, X = 20;

// A child's class, and for the cumuls whether it counts over twin weeks ("AB") or week by week ("Q").
std::string Nom(const TContrainteIndirecteCours& AFille) {
  // Needs both class tests: the suffix is kept for a subject's hour maxima, which are made in two
  // variants of one class and would otherwise read the same. The cast goes to the base that holds
  // the choice of weeks.
  std::string nom = AFille.ClassType().Nom;
  if (AFille.ClassType().HeriteDe(TContrainteCumulDemiJournee::ClasseStatique()) &&
      AFille.ClassType().HeriteDe(TContrainteMaxHeuresMatiere::ClasseStatique()))
    nom += static_cast<const TContrainteCumulDemiJournee&>(AFille).CumulerSemainesJumelles() ? " AB" : " Q";
  return nom;
}

// Tries the children's builder directly on a couple made by hand, using the set, the mother and
// the record maker of its base class. The last test goes through a whole evaluation instead.
class ConstructionMatieres : public MatieresEssai {
 protected:
  // The children of a couple of (S1, X) with records of the kinds, the diagnostics switched off; each
  // child's mother is checked to be the couple.
  std::vector<std::string> Filles(const std::vector<I>& AGenres, const TypeDiagnostics& AInactifs = {}) {
    // Earlier calls in the same test left their records; removing them makes the children depend
    // on the kinds of this call alone.
    for (uint32_t n : B->FContrainteMatiereClasse->NumerosArticlesDeClasseNumero(C))
      B->FContrainteMatiereClasse->DetruireArticle(n);
    // Remembers the first record made, 0 standing for none yet.
    uint32_t premier = 0;
    for (I genre : AGenres) {
      const uint32_t n = Regle(C, S1, X, genre, 2);
      if (premier == 0) premier = n;
    }
    // Makes the first record the table's current one before the build; the builder is handed the
    // couple alone and no record number.
    B->FContrainteMatiereClasse->AccederParNumero(premier);
    // Has to come before the build, because a kind whose diagnostics are all off gets no child at
    // all, rather than a child that stays idle.
    Jeu->ContexteCours().SetDiagnosticsInactifs(AInactifs);
    // The couple is owned here and goes at the end of the call, so the children's names are
    // returned as strings and not as pointers.
    UniqueObjet<TContrainteCoupleMatieres> couple(Creer<TContrainteCoupleMatieres>(&*B, Mere->Diagnostics(), Mere));
    ConstruireContraintesMatieres(*couple);
    std::vector<std::string> noms;
    for (TContrainteIndirecteCours* fille : couple->ContraintesFilles()) {
      EXPECT_EQ(fille->ContrainteMere(), couple.get());
      EXPECT_EQ(fille->Jeu(), Jeu.get()) << "in the couple's set, unlisted";
      noms.push_back(Nom(*fille));
    }
    // Built again: the first children are replaced, not kept beside the new ones.
    ConstruireContraintesMatieres(*couple);
    EXPECT_EQ(couple->ContraintesFilles().size(), noms.size());
    return noms;
  }
};

using Noms = std::vector<std::string>;

// Builds a set from diagnostics that need not follow one another.
TypeDiagnostics Diags(std::initializer_list<TypeDiagnostic> ADiagnostics) {
  TypeDiagnostics d;
  for (TypeDiagnostic x : ADiagnostics) d.Inclure(x);
  return d;
}

TEST_F(ConstructionMatieres, ChildrenByKindsInTheirOrderOfApplication) {
  const std::string maxAB = "TContrainteMaxHeuresMatiere AB", maxQ = "TContrainteMaxHeuresMatiere Q",
                    deuxJours = "TContrainteDeuxJoursMatiere", imposee = "TContrainteSuccessionImposee",
                    ordre = "TContrainteOrdreHebdo", interdite = "TContrainteSuccessionMatieres",
                    incompatibilite = "TContrainteIncompatibiliteMatiere";
  struct Cas {
    const char* Nom;
    std::vector<I> Genres;
    Noms Attendus;
  };
  // Nine records of every kind give seven children: the two maxima share one AB and Q pair, same
  // half-day and same day share one incompatibility, and Rien gives none. The incompatibility
  // kinds are recorded first yet their child comes last, so the order comes from the builder and
  // not from the records.
  const std::vector<Cas> cas = {
      {"Rien alone", {I::Rien}, {}},
      {"a day maximum alone: both variants", {I::MaxHJournee}, {maxAB, maxQ}},
      {"both maxima: still two", {I::MaxHDemiJournee, I::MaxHJournee}, {maxAB, maxQ}},
      {"same half-day and same day: one", {I::MemeDemiJournee, I::MemeJournee}, {incompatibilite}},
      {"Rien beside the weekly order", {I::Rien, I::OrdreHebdo}, {ordre}},
      {"every kind",
       {I::MemeDemiJournee, I::MemeJournee, I::DeuxJours, I::SuccessionInterdite, I::MaxHDemiJournee, I::MaxHJournee,
        I::OrdreHebdo, I::SuccessionImposee, I::Rien},
       {maxAB, maxQ, deuxJours, imposee, ordre, interdite, incompatibilite}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    EXPECT_EQ(Filles(c.Genres), c.Attendus);
  }
}

TEST_F(ConstructionMatieres, AKindIsLeftOutOnlyWhenEveryDiagnosticItCanReportIsOff) {
  // Attendus counts children: 2 for a maximum that is kept, as it has an AB and a Q variant, 1 for
  // the other kinds, 0 when the kind is left out.
  struct Cas {
    const char* Nom;
    I Genre;
    TypeDiagnostics Inactifs;
    size_t Attendus;
  };
  // The choice is made for a kind as a whole. With only the AB day diagnostic off, the day maximum
  // still gets both variants, and the half-day maximum keeps both as long as one of its six
  // diagnostics is on.
  const Cas cas[] = {
      {"two days off", I::DeuxJours, Diags({D::DiagMatieresIncompatiblesDeuxJours}), 0},
      {"two days: its violation diagnostic off is not enough", I::DeuxJours,
       Diags({D::DiagMatieresIncompatiblesJournee}), 1},
      {"same day off", I::MemeJournee, Diags({D::DiagMatieresIncompatiblesJournee}), 0},
      {"same half-day with the evening on", I::MemeDemiJournee,
       Diags({D::DiagMatieresIncompatiblesMatin, D::DiagMatieresIncompatiblesMatinOuSoir}), 1},
      {"same half-day off", I::MemeDemiJournee,
       Diags({D::DiagMatieresIncompatiblesMatin, D::DiagMatieresIncompatiblesSoir,
              D::DiagMatieresIncompatiblesMatinOuSoir}),
       0},
      {"forbidden succession off", I::SuccessionInterdite, Diags({D::DiagSuccessionMatiere}), 0},
      {"weekly order off", I::OrdreHebdo, Diags({D::DiagOrdreHebdo}), 0},
      {"imposed succession with the half-day one on", I::SuccessionImposee, Diags({D::DiagEnchainementImposeJournee}),
       1},
      {"imposed succession off", I::SuccessionImposee,
       Diags({D::DiagEnchainementImposeJournee, D::DiagEnchainementImposeDemiJournee}), 0},
      {"day maximum with Q on", I::MaxHJournee, Diags({D::DiagMaximumHoraireMatiereJourneeAB}), 2},
      {"day maximum off", I::MaxHJournee,
       Diags({D::DiagMaximumHoraireMatiereJourneeAB, D::DiagMaximumHoraireMatiereJourneeQ}), 0},
      {"half-day maximum with one on", I::MaxHDemiJournee,
       Diags({D::DiagMaximumHoraireMatiereMatinAB, D::DiagMaximumHoraireMatiereSoirAB,
              D::DiagMaximumHoraireMatiereMatinOuSoirAB, D::DiagMaximumHoraireMatiereMatinQ,
              D::DiagMaximumHoraireMatiereSoirQ}),
       2},
      {"half-day maximum off", I::MaxHDemiJournee,
       Diags({D::DiagMaximumHoraireMatiereMatinAB, D::DiagMaximumHoraireMatiereSoirAB,
              D::DiagMaximumHoraireMatiereMatinOuSoirAB, D::DiagMaximumHoraireMatiereMatinQ,
              D::DiagMaximumHoraireMatiereSoirQ, D::DiagMaximumHoraireMatiereMatinOuSoirQ}),
       0},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    // A single kind is recorded per case, so the count can be put down to that kind.
    EXPECT_EQ(Filles({c.Genre}, c.Inactifs).size(), c.Attendus);
  }
}

TEST_F(ConstructionMatieres, ChildrenCarryTheirDiagnosticsAndViolationDiagnostics) {
  // Six records for the same two subjects: they make one couple with seven children, since the
  // maximum gives two.
  Regle(C, S1, X, I::MaxHJournee, 3);
  Regle(C, S1, X, I::DeuxJours);
  Regle(C, S1, X, I::SuccessionImposee);
  Regle(C, S1, X, I::OrdreHebdo);
  Regle(C, S1, X, I::SuccessionInterdite);
  Regle(C, S1, X, I::MemeJournee);
  // Both ends are included and the steps go by ordinal, so the result depends on the order of the
  // enumeration.
  const auto intervalle = [](D ADebut, D AFin) {
    TypeDiagnostics d;
    for (size_t i = static_cast<size_t>(ADebut); i <= static_cast<size_t>(AFin); ++i) d.Inclure(static_cast<D>(i));
    return d;
  };
  // The couple lives only during the evaluation, so what is checked afterwards is what the journal
  // noted about it meanwhile.
  Evaluer(CoursDeClasse(S1));
  ASSERT_EQ(Journal.Vus.size(), 1u);
  const TypeCoupleVu& vu = Journal.Vus[0];
  // Listed in the children's order of application. The maxima carry whole ranges although only a
  // day maximum is recorded, and the incompatibility's range runs up to the two-day diagnostic
  // although only same day is.
  EXPECT_EQ(vu.DiagnosticsFilles,
            (std::vector<TypeDiagnostics>{
                intervalle(D::DiagMaximumHoraireMatiereJourneeAB, D::DiagMaximumHoraireMatiereMatinOuSoirAB),
                intervalle(D::DiagMaximumHoraireMatiereJourneeQ, D::DiagMaximumHoraireMatiereMatinOuSoirQ),
                Diags({D::DiagMatieresIncompatiblesDeuxJours}),
                Diags({D::DiagEnchainementImposeJournee, D::DiagEnchainementImposeDemiJournee}),
                Diags({D::DiagOrdreHebdo}),
                Diags({D::DiagSuccessionMatiere}),
                intervalle(D::DiagMatieresIncompatiblesJournee, D::DiagMatieresIncompatiblesDeuxJours),
            }));
  // A violation diagnostic need not be among those the child carries: the Q maximum names the AB
  // day diagnostic, and the two-day child names the same-day one. This is why the two lists are
  // checked apart.
  EXPECT_EQ(vu.ViolationsFilles,
            (std::vector<D>{D::DiagMaximumHoraireMatiereJourneeAB, D::DiagMaximumHoraireMatiereJourneeAB,
                            D::DiagMatieresIncompatiblesJournee, D::DiagEnchainementImposeJournee, D::DiagOrdreHebdo,
                            D::DiagSuccessionMatiere, D::DiagMatieresIncompatiblesJournee}));
  // The couple is gone by now; its noted address is compared and not followed.
  for (const TContrainte* mere : vu.MeresFilles) EXPECT_EQ(mere, vu.Adresse);
  EXPECT_TRUE(Mere->ContraintesFilles().empty()) << "no couple in use once the evaluation is over";
}

}  // namespace NV_FICHIER
}  // namespace nv::test
