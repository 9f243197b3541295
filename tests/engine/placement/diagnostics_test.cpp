// Blocking courses and reasons: the lists of a place sorted and merged by course, copied, emptied and
// merged into the collective table; the subjects kept per cause; the filter; a single place; a class
// part's reasons reaching its class; the growth and the reset of the resource entries; the out-of-grid
// places of a new evaluation; the scratch cell; what a display shows for a place; copies; and the
// engine's two stores, made only for the main base.
#include "engine/placement/diagnostics.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/domain/support/base_zyv_courante.h"
#include "engine/placement/contexte_contraintes.h"
#include "engine/placement/etat_moteur.h"
#include "model/params/support/base_zyv_essai.h"
#include "model/shared/table_drv_professeur.h"
#include "model/timetable/diagnostic.h"
#include "model/timetable/table_zyv_cours.h"
#include "model/timetable/types_cours.h"

namespace nv::test {
namespace NV_FICHIER {

using G = TypeGenreRessource;
using D = TypeDiagnostic;
using GD = TypeGenreDiagnostic;
TypeDomaine W(int ADebut, int AFin) { return SemainesEssai(ADebut, AFin); }
// A domain of one week. The functions under test also take a plain week number, so S(5) and 5 go
// to different overloads.
TypeDomaine S(int ASemaine) { return W(ASemaine, ASemaine); }
const TypeDomaine Tout = TypeDomaine::DomainePlein();

// Follows the links from the first node, so the result keeps the list's own order and shows
// whether it is sorted. A place with no node gives an empty vector.
std::vector<uint32_t> Liste(const TGenantsParPlace& AGenants, uint32_t APlace) {
  std::vector<uint32_t> numeros;
  for (const TGenant* g = AGenants.Premier(APlace); g; g = g->GenantSuivant()) numeros.push_back(g->NumeroGenant);
  return numeros;
}

// Null when the course is not in the list, so the tests dereference the result only for courses
// they have added at that place.
const TGenant* Noeud(const TGenantsParPlace& AGenants, uint32_t APlace, uint32_t ACours) {
  for (const TGenant* g = AGenants.Premier(APlace); g; g = g->GenantSuivant())
    if (g->NumeroGenant == ACours) return g;
  return nullptr;
}

TEST(GenantsParPlace, AListIsSortedByCourseAndHoldsEachCourseOnceWithItsWeeks) {
  TGenantsParPlace genants(10);
  // The courses come out of order and 7 comes twice, so the list must both insert 3 ahead of 7 and
  // merge the weeks of the two entries for 7.
  genants.AjouterGenant(7, 4, 1);
  genants.AjouterGenant(3, 4, S(5));
  genants.AjouterGenant(7, 4, 2);
  genants.AjouterGenant(9, 4, 60);
  EXPECT_EQ(Liste(genants, 4), (std::vector<uint32_t>{3, 7, 9}));
  EXPECT_EQ(Noeud(genants, 4, 7)->Domaine, W(1, 2));
  EXPECT_TRUE(Noeud(genants, 4, 9)->Domaine.EstVide()) << "a week past the year makes an empty node";
  // On a course already listed, the same week past the year changes nothing: 7 keeps weeks 1 to 2.
  genants.AjouterGenant(7, 4, 60);
  EXPECT_EQ(Noeud(genants, 4, 7)->Domaine, W(1, 2));
  EXPECT_TRUE(Liste(genants, 3).empty());

  // Course 7 counts through week 2 and course 3 through week 5. Course 9 has no week, so no count
  // or query by weeks returns it, although it is in the list.
  EXPECT_EQ(genants.NombreGenants(4, W(2, 5)), 2);
  EXPECT_EQ(genants.NombreGenants(4, S(3)), 0);
  EXPECT_EQ(genants.GetGenants(4, W(1, 52)).ToArray(), (std::vector<uint32_t>{3, 7}));
  EXPECT_EQ(genants.GetTGenants(4, 2), (TCardinalDynArray{7}));
  EXPECT_TRUE(genants.GetTGenants(4, 3).empty());
  EnsembleCardinal liste;
  liste.Add(3);
  EXPECT_TRUE(genants.ContientUnCours(4, S(5), liste));
  EXPECT_FALSE(genants.ContientUnCours(4, S(1), liste)) << "course 3 does not block week 1";
  // Ten places are numbered 0 to 9, so 10 is the first one outside; the addition is ignored.
  genants.AjouterGenant(1, 10, 1);
  EXPECT_EQ(genants.NombreGenants(10, Tout), 0) << "past the places";
}

TEST(GenantsParPlace, CopiesAreTheirOwnAndEmptyingForgetsEveryNode) {
  TGenantsParPlace source(4), copie(2);
  source.AjouterGenant(5, 0, S(1));
  source.AjouterGenant(2, 0, S(2));
  source.AjouterGenant(8, 3, S(3));
  // The target starts with fewer places and with a node of its own, so the copy has to resize it
  // and also drop what it held.
  copie.AjouterGenant(1, 1, S(1));
  copie.Copier(source);
  ASSERT_EQ(copie.NombrePlaces(), 4u);
  EXPECT_EQ(Liste(copie, 0), (std::vector<uint32_t>{2, 5}));
  EXPECT_EQ(Liste(copie, 3), (std::vector<uint32_t>{8}));
  EXPECT_TRUE(Liste(copie, 1).empty()) << "what it held before is gone";
  // Course 5 now has weeks 1 and 9 in the source; the copy must still show week 1 alone.
  source.AjouterGenant(5, 0, S(9));
  EXPECT_EQ(Noeud(copie, 0, 5)->Domaine, S(1)) << "the nodes are not shared";

  TGenantsParPlace autre(4);
  autre.AjouterGenant(6, 0, S(4));
  autre.AjouterGenant(6, 2, S(4));
  // Replaces the list of place 0 without merging: course 6 leaves it, while its node at place 2
  // stays.
  autre.CopierALaPlace(source, 0);
  EXPECT_EQ(Liste(autre, 0), (std::vector<uint32_t>{2, 5}));
  EXPECT_EQ(Liste(autre, 2), (std::vector<uint32_t>{6}));

  autre.Vider();
  for (uint32_t p = 0; p < 4; ++p) EXPECT_TRUE(Liste(autre, p).empty());
  // Emptying keeps the places: the table takes new nodes without being sized again.
  autre.AjouterGenant(4, 1, S(1));
  EXPECT_EQ(Liste(autre, 1), (std::vector<uint32_t>{4}));
}

TEST(GenantsParPlace, NodesThatLeaveAListServeAgainWithoutTouchingTheOtherLists) {
  TGenantsParPlace source(3), table(3);
  source.AjouterGenant(3, 1, S(1));
  source.AjouterGenant(7, 1, S(2));
  // The rounds are repeated so that nodes released by the second copy and by the emptying are
  // taken up again many times, among lists that must not change.
  for (int tour = 0; tour < 50; ++tour) {
    SCOPED_TRACE(tour);
    // The neighbouring places hold nodes with other weeks. A released node still linked to one of
    // these lists would show in the checks on places 0 and 2.
    table.AjouterGenant(9, 0, S(5));
    table.AjouterGenant(1, 2, S(6));
    table.CopierALaPlace(source, 1);
    table.CopierALaPlace(source, 1);  // the former copy's nodes go spare
    EXPECT_EQ(Liste(table, 0), (std::vector<uint32_t>{9}));
    EXPECT_EQ(Liste(table, 1), (std::vector<uint32_t>{3, 7}));
    EXPECT_EQ(Liste(table, 2), (std::vector<uint32_t>{1}));
    EXPECT_EQ(Noeud(table, 1, 7)->Domaine, S(2)) << "a spare node takes its new weeks, not its old ones";
    table.Vider();
    EXPECT_TRUE(Liste(table, 1).empty());
  }
}

TEST(GenantsParPlace, TheCollectiveTableMergesAnotherOnePlaceByPlace) {
  TGenantsCollectifsParPlace collectifs(3);
  collectifs.AjouterGenant(4, 1, S(1));
  TGenantsParPlace genants(3);
  genants.AjouterGenant(4, 1, S(2));
  genants.AjouterGenant(2, 1, S(3));
  genants.AjouterGenant(9, 2, S(4));
  // At place 1 the weeks of course 4 are joined, 1 with 2, and course 2 is inserted ahead of it.
  // Place 2 had no list and receives one.
  collectifs.Fusionner(genants);
  EXPECT_EQ(Liste(collectifs, 1), (std::vector<uint32_t>{2, 4}));
  EXPECT_EQ(Noeud(collectifs, 1, 4)->Domaine, W(1, 2));
  EXPECT_EQ(Liste(collectifs, 2), (std::vector<uint32_t>{9}));
}

TEST(Diagnostic, ACauseKeepsTwoDifferentSubjectPairsAtMost) {
  TDiagnostic d(4, Tout);
  // The repeated pair 5, 6 is kept once, 8, 9 takes the second slot, and 10, 11 finds none left.
  // The pairs stay in order of arrival.
  d.SetMatieres(D::DiagSuccessionMatiere, 1, 5, 6);
  d.SetMatieres(D::DiagSuccessionMatiere, 1, 5, 6);
  d.SetMatieres(D::DiagSuccessionMatiere, 1, 8, 9);
  d.SetMatieres(D::DiagSuccessionMatiere, 1, 10, 11);
  // A pair counts by its first subject: with 0 there, the 4 is not kept either.
  d.SetMatieres(D::DiagRecreation, 1, 0, 4);
  const TypeMatieresParDiagnostic m = d.GetMatieres(1);
  EXPECT_EQ(m[static_cast<size_t>(D::DiagSuccessionMatiere)], (TypeMatieresDuDiagnostic{5, 6, 8, 9}));
  EXPECT_EQ(m[static_cast<size_t>(D::DiagRecreation)], TypeMatieresDuDiagnostic{}) << "no first subject, nothing";
}

TEST(Diagnostic, OnlyTheWeeksOfTheFilterAreKeptAndTheMealRuleAppliesWhenRead) {
  TDiagnostic d(4, W(1, 10));
  d.Ajouter(S(20), 2, D::DiagOccupe, 0, 0);
  EXPECT_TRUE(d.GetDiagnosticsDomaine(Tout, 2).EstVide()) << "a week outside the filter is not recorded";
  // Cut by the filter to weeks 8 to 10, which is why week 10 has the cause and week 11 does not.
  d.Ajouter(W(8, 12), 2, D::DiagOccupe, 3, 4);
  EXPECT_EQ(d.GetDiagnosticsSemaine(10, 2), (TypeDiagnostics{D::DiagOccupe}));
  EXPECT_TRUE(d.GetDiagnosticsSemaine(11, 2).EstVide());
  EXPECT_TRUE(d.GetDiagnosticsDomaine(W(11, 30), 2).EstVide());
  // Recording the "no cause" value leaves the week empty rather than adding an element to the set.
  d.Ajouter(S(3), 2, D::DiagAucun, 0, 0);
  EXPECT_TRUE(d.GetDiagnosticsSemaine(3, 2).EstVide());

  d.Ajouter(S(5), 1, D::DiagDemiPensionMaximaDepasses, 0, 0);
  EXPECT_EQ(d.GetDiagnosticsSemaine(5, 1), (TypeDiagnostics{D::DiagDemiPensionMaximaDepasses}));
  // Both meal causes now apply to week 5, but a reading shows only the absence of service, whether
  // by week or over a domain.
  d.Ajouter(S(5), 1, D::DiagDemiPensionPasDeService, 0, 0);
  EXPECT_EQ(d.GetDiagnosticsSemaine(5, 1), (TypeDiagnostics{D::DiagDemiPensionPasDeService}));
  EXPECT_EQ(d.GetDiagnosticsDomaine(W(1, 9), 1), (TypeDiagnostics{D::DiagDemiPensionPasDeService}));

  // Replacing is not limited to the weeks given: week 10 loses its cause, and the subjects 3 and 4
  // recorded with the occupation go too.
  d.RemplacerDiagnostics(S(9), 2, {D::DiagRecreation});
  EXPECT_EQ(d.GetDiagnosticsSemaine(9, 2), (TypeDiagnostics{D::DiagRecreation}));
  EXPECT_TRUE(d.GetDiagnosticsSemaine(10, 2).EstVide()) << "the whole cell is replaced";
  EXPECT_EQ(d.GetMatieres(2)[static_cast<size_t>(D::DiagOccupe)], TypeMatieresDuDiagnostic{});
}

TEST(Diagnostic, DuplicateCopiesOrEmpties) {
  TDiagnostic source(3, W(1, 4));
  source.Ajouter(S(2), 1, D::DiagOccupe, 7, 8);
  TDiagnostic* copie = nullptr;
  // With a null target the call creates the object, which the test must release with Free.
  TDiagnostic::Duplicate(&source, copie);
  ASSERT_NE(copie, nullptr);
  EXPECT_EQ(copie->Nombre(), 3u);
  EXPECT_EQ(copie->GetDiagnosticsSemaine(2, 1), (TypeDiagnostics{D::DiagOccupe}));
  // A null source does not destroy the target: the object remains, with no place and an empty
  // filter, and still has to be freed.
  TDiagnostic::Duplicate(nullptr, copie);
  EXPECT_EQ(copie->Nombre(), 0u);
  EXPECT_TRUE(copie->DomaineFiltre().EstVide());
  copie->Free();
}

// A store over the test base's grid (five days of ten places) and a course context to evaluate with.
class Diagnostics : public ::testing::Test {
 protected:
  Diagnostics() : Contexte(*B, Grille()) {
    // With a duration of one place, a course can start anywhere in the day, so Initialiser puts no
    // place out of the grid unless a test changes this.
    Contexte.CoursAEvaluer.Duree = 1;
    Contexte.CoursAEvaluer.Numero = B.Cours();
  }
  // Five days of ten places give the fifty places passed to the store; the three numbers and the
  // store's size must stay in agreement.
  static TypeInfoGrilleCalcul Grille() {
    TypeInfoGrilleCalcul g;
    g.JoursParSemaine = 5;
    g.PlacesParJour = 10;
    g.PlacesParSemaine = 50;
    return g;
  }
  // The store looks at the context when a reason is added, so this may be called after
  // Initialiser, and must come before a reason meant for a given resource.
  void Evaluer(G AGenre, uint32_t ANumero) { Contexte.RessourceAEvaluer = {AGenre, ANumero}; }
  TBaseZyvEssai B;
  TContexteContraintesCours Contexte;
  TDiagnostics Store{&*B, 50, Tout};
};

TEST_F(Diagnostics, AClassPartsReasonReachesItsClassButNotTheCourseEntry) {
  const uint32_t classe = B.Classe();
  const uint32_t partie = B.Partie(classe);
  Store.Initialiser(&Contexte);
  Evaluer(G::PartieDivision, partie);
  // One call fills three entries: the course's, the part's, and that of the part's class, although
  // the class was not evaluated. The entry for reasons proper to the course stays empty.
  Store.Ajouter(3, 12, D::DiagIndisponibiliteDureRessource, GD::DiagnoPourRessource);
  const TypeDiagnostics attendu{D::DiagIndisponibiliteDureRessource};
  EXPECT_EQ(Store.DiagnosticsEntree(Tout, 12, TDiagnostics::EntreeCours), attendu);
  EXPECT_EQ(Store.DiagnosticsRessourceNumeroDuGenre(G::PartieDivision, partie, Tout, 12), attendu);
  EXPECT_EQ(Store.DiagnosticsRessourceNumeroDuGenre(G::Classe, classe, Tout, 12), attendu);
  EXPECT_TRUE(Store.DiagnosticsEntree(Tout, 12, TDiagnostics::EntreePourCours).EstVide());

  // The part is still the resource being evaluated, but a reason of this genre goes to the course
  // alone: nothing reaches the class in week 4.
  Store.Ajouter(S(4), 12, D::DiagOrdreHebdo, GD::DiagnoPourCours, 5, 6);
  EXPECT_EQ(Store.DiagnosticsEntree(S(4), 12, TDiagnostics::EntreePourCours), (TypeDiagnostics{D::DiagOrdreHebdo}));
  EXPECT_TRUE(Store.DiagnosticsRessourceNumeroDuGenre(G::Classe, classe, S(4), 12).EstVide());
  EXPECT_TRUE(Store.DiagnosticsRessourceNumeroDuGenre(G::Professeur, 1, Tout, 12).EstVide()) << "no entry";

  TypeMatieresParDiagnostic matieres{};
  // A marker value: if the call cleared the table when the resource has no entry, 99 would be
  // gone.
  matieres[0].Mat1 = 99;
  Store.DiagnosticsRessourceNumeroDuGenrePlusMatieres(G::Salle, 1, Tout, 12, matieres);
  EXPECT_EQ(matieres[0].Mat1, 99u) << "left as they are without an entry";
  Store.Ajouter(3, 12, D::DiagSuccessionMatiere, GD::DiagnoPourRessource, 7, 8);
  // The class entry gives both causes of week 3, and the subjects given for the part reach it as
  // well.
  EXPECT_EQ(Store.DiagnosticsRessourceNumeroDuGenrePlusMatieres(G::Classe, classe, S(3), 12, matieres),
            (TypeDiagnostics{D::DiagIndisponibiliteDureRessource, D::DiagSuccessionMatiere}));
  EXPECT_EQ(matieres[static_cast<size_t>(D::DiagSuccessionMatiere)], (TypeMatieresDuDiagnostic{7, 8, 0, 0}));
}

TEST_F(Diagnostics, TheNinthResourceGrowsTheTableByAPageAndANewEvaluationShrinksIt) {
  Store.Initialiser(&Contexte);
  // Entries 0 to 2 are the fixed ones and 3 to 10 serve the resources, which leaves room for
  // eight.
  EXPECT_EQ(Store.NombreEntrees(), 11u);
  for (uint32_t r = 1; r <= 8; ++r) {
    Evaluer(G::Professeur, r);
    Store.Ajouter(1, 0, D::DiagOccupe, GD::DiagnoPourRessource);
  }
  EXPECT_EQ(Store.NombreEntrees(), 11u);
  Evaluer(G::Salle, 1);
  Store.Ajouter(1, 0, D::DiagOccupe, GD::DiagnoPourRessource);
  // The ninth resource takes entry 11, just past the first eleven, and the table grows by ten at
  // once, from 11 to 21.
  EXPECT_EQ(Store.NombreEntrees(), 21u);
  EXPECT_EQ(Store.Entree(11).GenreRessource, G::Salle);
  // Teacher 3 already has an entry. The new reason joins it, as the reading over all weeks shows:
  // both causes, not just the last.
  Evaluer(G::Professeur, 3);
  Store.Ajouter(2, 0, D::DiagVoeuRessource, GD::DiagnoPourRessource);
  EXPECT_EQ(Store.DiagnosticsRessourceNumeroDuGenre(G::Professeur, 3, Tout, 0),
            (TypeDiagnostics{D::DiagVoeuRessource, D::DiagOccupe}));
  EXPECT_EQ(Store.DiagnosticsCumulRessourcesSalles(S(1), 0), (TypeDiagnostics{D::DiagOccupe}));
  // Week 2 has only the wish of teacher 3. The occupations of the eight teachers are in week 1 and
  // so stay out of this reading.
  EXPECT_EQ(Store.DiagnosticsCumulRessourcesNonSalles(S(2), 0), (TypeDiagnostics{D::DiagVoeuRessource}));
  EXPECT_EQ(Store.DiagnosticsCumulRessources(Tout, 0), (TypeDiagnostics{D::DiagVoeuRessource, D::DiagOccupe}));

  // A new evaluation must leave no trace: the added page goes, and the first resource entry no
  // longer carries a number.
  Store.Initialiser(&Contexte);
  EXPECT_EQ(Store.NombreEntrees(), 11u);
  EXPECT_EQ(Store.Entree(3).NumeroArticle, 0u);
  EXPECT_TRUE(Store.DiagnosticsCumulRessources(Tout, 0).EstVide());
  EXPECT_TRUE(Store.DiagnosticsEntree(Tout, 0, TDiagnostics::EntreeCours).EstVide());
}

TEST_F(Diagnostics, ANewEvaluationPutsTheLastPlacesOfEachDayOutOfTheGrid) {
  // Set before Initialiser, which works out from the duration the places where the course cannot
  // start.
  Contexte.CoursAEvaluer.Duree = 3;
  Store.Initialiser(&Contexte);
  const TypeDiagnostics horsGrille{D::DiagHorsGrille};
  for (uint32_t p = 0; p < 50; ++p) {
    SCOPED_TRACE(p);
    // A course of three places starting at 7 fills 7, 8 and 9, the end of the day. Starting at 8
    // it would need a place 10, which belongs to the next day, so the last two places are out.
    const bool dernieres = p % 10 >= 8;
    EXPECT_EQ(Store.DiagnosticsEntree(Tout, p, TDiagnostics::EntreeCours), dernieres ? horsGrille : TypeDiagnostics{});
    EXPECT_EQ(Store.DiagnosticsEntree(Tout, p, TDiagnostics::EntreePourCours),
              dernieres ? horsGrille : TypeDiagnostics{});
    EXPECT_TRUE(Store.DiagnosticsEntree(Tout, p, TDiagnostics::EntreePlage).EstVide());
  }
}

TEST_F(Diagnostics, WithASinglePlaceNoOtherPlaceNorAnyRangeIsRecorded) {
  Contexte.OptionsEvaluation.Inclure(TypeOptionEvaluation::oeAvecPlaceUnique);
  Contexte.CoursAEvaluer.PlaceUnique = 12;
  Store.Initialiser(&Contexte);
  Store.Ajouter(Tout, 13, D::DiagOccupe, GD::DiagnoPourCours);
  Store.Ajouter(Tout, 12, D::DiagRecreation, GD::DiagnoPourCours);
  // The range 10 to 14 includes the single place 12, yet nothing is recorded even there: with this
  // option, ranges are ignored altogether.
  Store.AjouterPourPlage(Tout, 10, 14, D::DiagIndisponibiliteCours, GD::DiagnoPourCours);
  EXPECT_TRUE(Store.DiagnosticsEntree(Tout, 13, TDiagnostics::EntreeCours).EstVide());
  EXPECT_EQ(Store.DiagnosticsEntree(Tout, 12, TDiagnostics::EntreeCours), (TypeDiagnostics{D::DiagRecreation}));
  EXPECT_TRUE(Store.DiagnosticsEntree(Tout, 12, TDiagnostics::EntreePlage).EstVide());

  // The options are cleared without a new Initialiser, and the next range is recorded: they are
  // read at each addition. Both ends of a range count, so 10 to 12 fills three places and leaves
  // 13 empty.
  Contexte.OptionsEvaluation = {};
  Store.AjouterPourPlage(W(1, 3), 10, 12, D::DiagIndisponibiliteCours, GD::DiagnoPourCours);
  for (uint32_t p : {10u, 11u, 12u})
    EXPECT_EQ(Store.DiagnosticsEntree(S(2), p, TDiagnostics::EntreePlage),
              (TypeDiagnostics{D::DiagIndisponibiliteCours}));
  EXPECT_TRUE(Store.DiagnosticsEntree(Tout, 13, TDiagnostics::EntreePlage).EstVide());
}

// A course whose display shows no partial colours (a father whose children do not cover it).
class TContexteSansCouleurs : public TContexteContraintes {
 public:
  using TContexteContraintes::TContexteContraintes;
  // Answers false whatever the course, so the tests reach the display without partial colours with
  // no need to build a father and its children.
  bool AvecCouleursPartielles(uint32_t) const override { return false; }
};

// The reasons at the start places covering a place decide which of "unavailable" and "occupied" a
// display still shows there.
TEST_F(Diagnostics, WhatADisplayShowsForAPlaceComesFromTheStartsCoveringIt) {
  TContexteSansCouleurs contexte(Grille());
  struct Cas {
    const char* Nom;
    uint32_t Duree;
    uint32_t Place;  // where the reason is
    D Cause;
    uint32_t PlaceLue;
    TypeDiagnostics Attendu;
  };
  // What is shown when no covering start explains the place: both reasons together.
  const TypeDiagnostics deux{D::DiagIndisponibiliteCours, D::DiagOccupe};
  // From 21, three places cover 21 to 23, and from 20 they cover 20 to 22, so both reach 22; an
  // occupation leaves "unavailable", a rule leaves "occupied". From 20, two places stop at 21.
  // Place 20 opens a day, so the start at 19, in the day before, is not looked at.
  const Cas cas[] = {
      {"an occupation at a start covering the place", 3, 21, D::DiagOccupe, 22, {D::DiagIndisponibiliteCours}},
      {"a rule at a start covering the place", 3, 20, D::DiagSuccessionMatiere, 22, {D::DiagOccupe}},
      {"a start too far back", 2, 20, D::DiagOccupe, 22, deux},
      {"the first place of a day looks at itself only", 3, 19, D::DiagOccupe, 20, deux},
      {"a reason shown in neither group", 3, 22, D::DiagRecreation, 22, deux},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    contexte.CoursAEvaluer.Duree = c.Duree;
    // Run for each case: it takes the new duration and clears the reason left by the previous
    // case.
    Store.Initialiser(&contexte);
    ASSERT_FALSE(Store.AvecCouleursPartielles());
    Store.Ajouter(Tout, c.Place, c.Cause, GD::DiagnoPourCours);
    EXPECT_EQ(Store.DiagnosticsPlageAdapte(Tout, c.PlaceLue), c.Attendu);
  }
  contexte.CoursAEvaluer.Duree = 2;
  Store.Initialiser(&contexte);
  // With two places, a start at 9 would run past the end of the first day, so it is already out of
  // the grid when the occupation is added.
  Store.Ajouter(Tout, 9, D::DiagOccupe, GD::DiagnoPourCours);
  EXPECT_EQ(Store.DiagnosticsPlageAdapte(Tout, 9), deux) << "a start out of the grid does not explain the place";

  // A store that was never initialised has no context and so no course to go by; it shows both
  // reasons.
  TDiagnostics sansContexte(&*B, 50, Tout);
  EXPECT_EQ(sansContexte.DiagnosticsPlageAdapte(Tout, 3), deux);
}

TEST_F(Diagnostics, WithPartialColoursADisplayShowsTheRangeReasons) {
  TypeCours c = B.NouveauCours();
  c.StatutCours = TypeStatutCours::EnseignementNormal;
  c.Parente = TypeParenteCours::CoursPere;
  c.Duree = 2;
  c.DomainePotentiel = Tout;
  const uint32_t pere = B.CreerCours(c);
  const uint32_t fils = B.Cours(TypeStatutCours::EnseignementNormal, TypeParenteCours::CoursFils, pere);
  // The father holds a teacher and its child a class. The child thus lacks a resource of its
  // father, which is what removes the partial colours at the end of the test.
  B.Relation(pere, G::Professeur, B.Professeur(), Tout);
  B.Relation(fils, G::Classe, B.Classe(), Tout);
  Contexte.CoursAEvaluer.Numero = B.Cours();
  Store.Initialiser(&Contexte);
  ASSERT_TRUE(Store.AvecCouleursPartielles()) << "a course that is not a father";
  // With partial colours, the reason recorded for the range is shown as it is, instead of the pair
  // worked out from the covering starts.
  Store.AjouterPourPlage(Tout, 4, 4, D::DiagChoixSemaineCours, GD::DiagnoPourCours);
  EXPECT_EQ(Store.DiagnosticsPlageAdapte(Tout, 4), (TypeDiagnostics{D::DiagChoixSemaineCours}));

  TBaseZyvCouranteEssai courante(B);
  Contexte.CoursAEvaluer.Numero = pere;
  Store.Initialiser(&Contexte);
  EXPECT_FALSE(Store.AvecCouleursPartielles()) << "a father whose child does not hold its resources";
}

TEST_F(Diagnostics, TheScratchCellIsWorkedOutThenCopiedToAPlace) {
  Store.Initialiser(&Contexte);
  Evaluer(G::Professeur, 4);
  const uint32_t e = Store.PlaceEmplacement();
  // The scratch cell comes right after the grid's places, 0 to 49.
  ASSERT_EQ(e, 50u);
  // Something to be overwritten: this reason covers all weeks at the target place, so any week
  // that the copy left alone would still show it.
  Store.Ajouter(Tout, 7, D::DiagRecreation, GD::DiagnoPourRessource);
  Store.Ajouter(W(1, 5), e, D::DiagOccupe, GD::DiagnoPourRessource);
  Store.AjouterPourPlage(Tout, e, e, D::DiagIndisponibiliteCours, GD::DiagnoPourCours);
  // The causes found in the scratch cell over weeks 3 to 8 are gathered, then set on every week of
  // that domain. The occupation stops at week 5 in the scratch cell, yet week 7 receives it.
  Store.RecopierDiagnoEmplacementALaPlace(W(3, 8), 7);
  EXPECT_EQ(Store.DiagnosticsEntree(S(4), 7, TDiagnostics::EntreeCours), (TypeDiagnostics{D::DiagOccupe}));
  EXPECT_EQ(Store.DiagnosticsEntree(S(7), 7, TDiagnostics::EntreeCours), (TypeDiagnostics{D::DiagOccupe}))
      << "the scratch cell's causes over the domain, on every week of it";
  EXPECT_TRUE(Store.DiagnosticsEntree(S(20), 7, TDiagnostics::EntreeCours).EstVide()) << "the whole cell replaced";
  EXPECT_EQ(Store.DiagnosticsRessourceNumeroDuGenre(G::Professeur, 4, S(3), 7), (TypeDiagnostics{D::DiagOccupe}));
  EXPECT_TRUE(Store.DiagnosticsEntree(Tout, 7, TDiagnostics::EntreePlage).EstVide()) << "ranges are not copied";

  // Clears the scratch cell in the resource entries as well as in the three fixed ones, so that
  // the next place worked out there starts from nothing.
  Store.InitialiserDiagnoEmplacement();
  for (uint32_t entree : {0u, 1u, 2u}) EXPECT_TRUE(Store.DiagnosticsEntree(Tout, e, entree).EstVide());
  EXPECT_TRUE(Store.DiagnosticsRessourceNumeroDuGenre(G::Professeur, 4, Tout, e).EstVide());
}

TEST_F(Diagnostics, ACopyIsItsOwnAndAnotherStoreCanBeCopiedToAPlace) {
  Store.Initialiser(&Contexte);
  Evaluer(G::Salle, 2);
  Store.Ajouter(Tout, 5, D::DiagOccupe, GD::DiagnoPourRessource);
  // Copied between two additions: the copy has the reason at place 5 and must not see the one
  // added to the original at place 6.
  TDiagnostics copie(Store);
  Store.Ajouter(Tout, 6, D::DiagOccupe, GD::DiagnoPourRessource);
  EXPECT_EQ(copie.DiagnosticsRessourceNumeroDuGenre(G::Salle, 2, Tout, 5), (TypeDiagnostics{D::DiagOccupe}));
  EXPECT_TRUE(copie.DiagnosticsRessourceNumeroDuGenre(G::Salle, 2, Tout, 6).EstVide());
  // The context itself is not duplicated: both stores point to the same one.
  EXPECT_EQ(copie.Contexte(), &Contexte);

  // Takes its size from the model store, 50 places and the scratch cell, but none of its reasons.
  // The smart pointer owns the result.
  UniqueObjet<TDiagnostics> vide(TDiagnostics::CreateVide(Store));
  EXPECT_EQ(vide->NombrePlaces(), 51u);
  EXPECT_TRUE(vide->DiagnosticsEntree(Tout, 5, TDiagnostics::EntreeCours).EstVide());

  copie.Initialiser(&Contexte);
  Evaluer(G::Salle, 2);
  copie.Ajouter(Tout, 6, D::DiagRecreation, GD::DiagnoPourRessource);
  // The source has an occupation at place 6 on all weeks; the copy receives it on 1 to 10 only.
  // Its own reason there is lost on the other weeks too, as week 20 shows.
  copie.RecopierDiagnosticsALaPlace(Store, W(1, 10), 6);
  EXPECT_EQ(copie.DiagnosticsEntree(S(2), 6, TDiagnostics::EntreeCours), (TypeDiagnostics{D::DiagOccupe}));
  EXPECT_EQ(copie.DiagnosticsRessourceNumeroDuGenre(G::Salle, 2, S(2), 6), (TypeDiagnostics{D::DiagOccupe}));
  EXPECT_TRUE(copie.DiagnosticsRessourceNumeroDuGenre(G::Salle, 2, S(20), 6).EstVide()) << "the whole cell replaced";
  copie.RecopierDiagnosticsALaPlace(Store, W(40, 41), 9);
  EXPECT_TRUE(copie.DiagnosticsEntree(Tout, 9, TDiagnostics::EntreeCours).EstVide()) << "nothing there";
}

TEST_F(Diagnostics, TheWalksGoThroughTheCourseThenEachResource) {
  const uint32_t p1 = B.Professeur(), p2 = B.Professeur();
  B->FProfesseur->AccederParNumero(p2);
  Store.Initialiser(&Contexte);
  for (uint32_t p : {p1, p2}) {
    Evaluer(G::Professeur, p);
    Store.Ajouter(1, 0, D::DiagOccupe, GD::DiagnoPourRessource);
  }
  std::vector<uint32_t> bruts;
  // The raw walk hands over the entries themselves, starting with the course's, whose number is 0.
  // The unused resource entries are not visited: three numbers come out, not eleven.
  EXPECT_FALSE(Store.ParcourirDiagnosticsBrutsRessources([&](TypeElementTableDiagno& AEntree) {
    bruts.push_back(AEntree.NumeroArticle);
    return false;
  }));
  EXPECT_EQ(bruts, (std::vector<uint32_t>{0, p1, p2}));

  std::vector<uint32_t> vus;
  // This walk puts the table of each resource on its record before the call, which is how the
  // visit can read the number from it. The course has no turn here, and a visit that returns true
  // ends the walk, which returns true as well.
  EXPECT_TRUE(Store.ParcourirDiagnosticsRessources(
      [&](void*) {
        vus.push_back(B->FProfesseur->NumArticleCourant());
        return vus.size() == 2;
      },
      nullptr));
  EXPECT_EQ(vus, (std::vector<uint32_t>{p1, p2}));
  EXPECT_EQ(B->FProfesseur->NumArticleCourant(), p2) << "the table is put back";
}

TEST(DiagnosticsMoteur, TheTwoStoresAreMadeForTheMainBaseOnly) {
  TBaseZyvCourante principale(0);
  // With 1 as its last argument, the construction leaves the store's slot null; the same call with
  // 0 makes both stores.
  ConstruireObjetsMoteur(*principale.B, 1);
  EXPECT_EQ(EtatMoteur(*principale.B).Objet(TypeObjetMoteur::DiagnosticsCourants), nullptr);
  ConstruireObjetsMoteur(*principale.B, 0);
  TDiagnostics* courants = DiagnosticsCourants();
  ASSERT_NE(courants, nullptr);
  ASSERT_NE(DiagnosticsAssouplis(), nullptr);
  EXPECT_NE(courants, DiagnosticsAssouplis());
  EXPECT_EQ(courants->NombrePlaces(), 51u) << "the grid's places and the scratch cell";
  EXPECT_EQ(courants->DomaineFiltre(), Tout);
  // The stores are destroyed with the engine's objects and their accessors return null again, so
  // the pointer courants must not be used past this call.
  LibererObjetsMoteur(*principale.B, 0);
  EXPECT_EQ(DiagnosticsCourants(), nullptr);
  EXPECT_EQ(DiagnosticsAssouplis(), nullptr);
}

}  // namespace NV_FICHIER
}  // namespace nv::test
