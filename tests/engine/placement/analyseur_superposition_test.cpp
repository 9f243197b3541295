// The overlap analyser on a small base (Monday to Friday, 10 places a day): a place off the grid, the
// blocking courses by kind of resource (the undesignated teacher never blocks), a locked one, a child
// studied through its father and alone when its father is being customised, a normal course against a
// substitute on its cancelled weeks, a substitute against a normal course already cancelled, a room of
// three occurrences holding two, three movable, two locked and one more (and the same when the studied
// course takes two occurrences), the free occurrences of that room and the weeks a room could replace
// another; the positions of the course table put back.
#include "engine/placement/analyseur_superposition.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>
#include <set>
#include <string>
#include <vector>

#include "engine/placement/support/jeu_contraintes_essai.h"
#include "model/params/requetes_domaines.h"
#include "model/params/support/base_placee.h"
#include "model/params/support/base_zyv_essai.h"
#include "model/shared/genres_semaines.h"
#include "model/shared/table_drv_professeur.h"
#include "model/timetable/place_et_duree.h"
#include "model/timetable/table_zyv_annulation_cours.h"
#include "model/timetable/table_zyv_cours.h"
#include "model/timetable/table_zyv_relation_cours_ressource.h"
#include "model/timetable/types_cours.h"

namespace nv::test {
namespace NV_FICHIER {

using G = TypeGenreRessource;
using S = TypeStatutCours;
using E = TypeEtatCours;
using O = TypeObstacleSuperposition;
using P = TypeParenteCours;

TypeDomaine W(int ADebut, int AFin) { return SemainesEssai(ADebut, AFin); }
const TypeDomaine Semaines = W(1, 10);
// The analyser under test is built with these four statuses, so normal, substitute, cancelled and
// duty courses are all within what it studies. The placed-base test at the end builds its own
// analyser with normal teaching alone.
const TypeEnsembleStatut Tous{S::EnseignementNormal, S::EnseignementRemplacement, S::EnseignementAnnule,
                              S::EnseignementPermanence};
// Default stop set handed to the search. A kind in this set may end the search as soon as it is
// met, leaving the list of blockers short or empty; a kind left out is reported and the search
// goes on. Off the grid is in it, which is why a test that wants the full list has to take it out
// first.
const TypeObstaclesSuperposition Fixes{O::rasGenantsVerrouillesRouges, O::rasGenantsClotures,
                                       O::rasGenantsAvecResiduIllicite, O::rasHorsGrille};

// The kinds of a set by name, in order: "Simples DontNormaux".
std::string Noms(const TypeObstaclesSuperposition& AObstacles) {
  // Indexed by the numeric value of the kind, so the order must follow the enumeration exactly. An
  // entry inserted in one and not in the other would shift the names and make the expected strings
  // below compare against the wrong kinds.
  static const char* const noms[] = {"Verrouilles", "Clotures", "Collectifs", "Simples", "Freres",    "DontSubstits",
                                     "DontNormaux", "Residu",   "HorsGrille", "Absente", "JourFerie", "DomaineVide"};
  std::string texte;
  // Walks the kinds in increasing order, so the text does not depend on the order in which the
  // analyser found them. An empty set gives an empty string, which the cases below use to mean
  // that nothing blocks.
  for (size_t i = 0; i < NombreObstaclesSuperposition; ++i)
    if (AObstacles.Contient(static_cast<O>(i))) texte += (texte.empty() ? "" : " ") + std::string(noms[i]);
  return texte;
}

// Fixture with one analyser and a few shared resources: T and T2 are teachers, C a class, R a room
// with the default number of occurrences. Courses accumulate during a test, so table-driven tests
// move to other places for each case to keep an earlier case from blocking a later one.
class AnalyseurSuperposition : public ::testing::Test {
 protected:
  AnalyseurSuperposition() : A(*M.B, Tous) {
    M.B.AlternerSemaines();
    T = M.B.Professeur();
    T2 = M.B.Professeur();
    C = M.B.Classe();
    R = M.B.Salle();
  }

  // A placed course of the resources at the place on the weeks.
  uint32_t Pose(uint32_t APlace, std::vector<std::pair<G, uint32_t>> ARessources, uint32_t ADuree = 1,
                E AEtat = E::Pose, S AStatut = S::EnseignementNormal, const TypeDomaine& ASemaines = Semaines) {
    // The defaults give a placed, movable, normal course of one place on weeks 1 to 10. Tests
    // change the state to Impose for a locked course, or to APoser for one that holds no place.
    return M.CreerCours({.Etat = AEtat,
                         .Place = APlace,
                         .Duree = ADuree,
                         .Semaines = ASemaines,
                         .Statut = AStatut,
                         .Ressources = std::move(ARessources)});
  }
  // The course to study, not placed.
  uint32_t APlacer(std::vector<std::pair<G, uint32_t>> ARessources, uint32_t ADuree = 1,
                   S AStatut = S::EnseignementNormal, const TypeDomaine& ASemaines = Semaines) {
    // State and place are not given here, so they keep the defaults of the description. A course
    // made this way therefore does not occupy the place at which it is studied, nor block the
    // courses of later cases.
    return M.CreerCours(
        {.Duree = ADuree, .Semaines = ASemaines, .Statut = AStatut, .Ressources = std::move(ARessources)});
  }
  // Studies the course at a place it need not hold: place, duration and weeks come from the
  // arguments, not from the course record. The answer is the set of kinds; the blockers themselves
  // stay in the analyser and are read with Genants() afterwards.
  TypeObstaclesSuperposition Chercher(uint32_t ACours, uint32_t APlace, uint32_t ADuree = 1,
                                      const TypeObstaclesSuperposition& AArret = Fixes,
                                      const TypeDomaine& ASemaines = Semaines) {
    return A.ChercherGenants(ACours, TypePlaceEtDuree::Create(APlace, ADuree, TypeGenrePeriode::SemaineAB, ASemaines),
                             AArret);
  }
  // Reads what the last search left in the analyser, so it has to be called after the matching
  // Chercher and before the next one.
  std::vector<uint32_t> Genants() const { return A.GetListeGenantsSimples(); }

  // Must stay declared before A: members are built in declaration order and the analyser's
  // initialiser already uses M.B.
  TMoteurEssai M;
  TAnalyseurSuperposition A;
  uint32_t T = 0, T2 = 0, C = 0, R = 0;
};

TEST_F(AnalyseurSuperposition, APlaceAcrossADayOrTheWeekEndIsOffTheGridAndStopsWhenAsked) {
  const uint32_t k = APlacer({{G::Professeur, T}});
  // Sits on the last place of the first day (places 0 to 9), so a block starting at 8 or 9 covers
  // it.
  const uint32_t genant = Pose(9, {{G::Professeur, T}});
  // Covers places 48 and 49, the last two of a week of 5 x 10 = 50 places. The huge duration must
  // reach it to show that the search runs to the end of the week.
  const uint32_t finDeSemaine = Pose(48, {{G::Professeur, T}}, 2);
  struct Cas {
    uint32_t Place, Duree;
    bool Arret;
    std::string Attendu;
    std::vector<uint32_t> Genants;
  };
  // Place 8 with 2 places covers 8 and 9 and stays in its day; 9 with 2 covers 9 and 10 and
  // crosses into the next; 48 with 3 would need place 50, which does not exist. When off the grid
  // stops the search, no blocker is listed, even though the course at place 9 lies under the
  // block. The last duration does not fit a signed 32-bit integer, so the end of the block must
  // not be computed in one.
  const std::vector<Cas> cas = {
      {8, 2, true, "Simples DontNormaux", {genant}},                                      // the day's last two places
      {9, 2, true, "HorsGrille", {}},                                                     // into the next day
      {48, 3, true, "HorsGrille", {}},                                                    // past the week's end
      {9, 2, false, "Simples DontNormaux HorsGrille", {genant}},                          // the search goes on
      {3, 4000000000u, false, "Simples DontNormaux HorsGrille", {genant, finDeSemaine}},  // a huge duration
  };
  for (const Cas& c : cas) {
    TypeObstaclesSuperposition arret = Fixes;
    // Without this kind in the stop set the search reports the grid problem and still lists the
    // blockers on the part of the block that lies inside the week.
    if (!c.Arret) arret.Exclure(O::rasHorsGrille);
    EXPECT_EQ(Noms(Chercher(k, c.Place, c.Duree, arret)), c.Attendu) << c.Place << "+" << c.Duree;
    EXPECT_EQ(Genants(), c.Genants) << c.Place << "+" << c.Duree;
  }
}

TEST_F(AnalyseurSuperposition, ACourseSharingAResourceBlocksExceptThroughTheUndesignatedTeacher) {
  const uint32_t nonDesigne = M.B.Professeur();
  // The number is a setting of the teacher table and has to be in place before the searches; until
  // then this teacher is one like any other.
  M.B->FProfesseur->SetNumeroProfesseurNonDesigne(nonDesigne);
  const uint32_t R3 = M.B.Salle(3);
  struct Cas {
    const char* Nom;
    std::pair<G, uint32_t> Ressource;
    E Etat;
    std::string Attendu;
    bool Bloque;
  };
  const std::vector<Cas> cas = {
      {"teacher", {G::Professeur, T}, E::Pose, "Simples DontNormaux", true},
      {"class", {G::Classe, C}, E::Pose, "Simples DontNormaux", true},
      {"single room", {G::Salle, R}, E::Pose, "Simples DontNormaux", true},
      {"locked", {G::Professeur, T}, E::Impose, "Verrouilles Simples DontNormaux", true},
      {"undesignated teacher", {G::Professeur, nonDesigne}, E::Pose, "", false},
      {"room of three", {G::Salle, R3}, E::Pose, "", false},
      {"not placed", {G::Professeur, T}, E::APoser, "", false},
  };
  // Places advance by two, so blocks start on even places (2, 4, 6 and so on) and a block of two
  // never crosses a day of ten places.
  uint32_t place = 0;
  for (const Cas& c : cas) {
    place += 2;
    const uint32_t k = APlacer({c.Ressource});
    // The other course is put on the second place of the studied block: for the first case the
    // block covers 2 and 3 and the blocker holds 3. A search that looked at the starting place
    // alone would miss it.
    const uint32_t autre = Pose(place + 1, {c.Ressource}, 1, c.Etat);
    EXPECT_EQ(Noms(Chercher(k, place, 2)), c.Attendu) << c.Nom;
    EXPECT_EQ(Genants(), c.Bloque ? std::vector<uint32_t>{autre} : std::vector<uint32_t>{}) << c.Nom;
    // The block that follows, places 4 and 5 in the first case, touches the other course without
    // overlapping it. The next cases are not placed yet, so nothing else can be there.
    EXPECT_EQ(Chercher(k, place + 2, 2).EstVide(), true) << c.Nom << ": next to it";
    // Asks the yes-or-no question with the locked kind alone, so a movable blocker, present in
    // several of these cases, must answer false.
    const TypeObstaclesSuperposition verrou{O::rasGenantsVerrouillesRouges};
    EXPECT_EQ(A.GenantsExistent(k, TypePlaceEtDuree::Create(place, 2, TypeGenrePeriode::SemaineAB, Semaines), verrou),
              c.Etat == E::Impose)
        << c.Nom;
  }
}

TEST_F(AnalyseurSuperposition, AChildIsStudiedThroughItsFatherUnlessTheFatherIsBeingCustomised) {
  // The father holds no place of its own and the children's places 0 and 2 are offsets in its
  // three-place block. Studying a child at a place gives the father's start by subtracting that
  // offset, and the other children follow from it.
  const uint32_t pere = M.CreerCours({.Duree = 3, .Semaines = Semaines, .Parente = P::CoursPere});
  const uint32_t fils1 = M.CreerCours({.Place = 0,
                                       .Duree = 1,
                                       .Semaines = Semaines,
                                       .Parente = P::CoursFils,
                                       .Pere = pere,
                                       .Ressources = {{G::Professeur, T}}});
  const uint32_t fils2 = M.CreerCours({.Place = 2,
                                       .Duree = 1,
                                       .Semaines = Semaines,
                                       .Parente = P::CoursFils,
                                       .Pere = pere,
                                       .Ressources = {{G::Professeur, T2}, {G::Classe, C}}});
  const uint32_t genant = Pose(12, {{G::Professeur, T2}});  // where the second child falls
  // Place 11 lies inside the father's block of 10 to 12 but no child sits there. The class belongs
  // to the second child, studied at 12, so this course must not be reported: resources are
  // compared at the places of their own child, not over the whole block.
  Pose(11, {{G::Classe, C}});                               // beside the second child
  // Puts the table on a course other than the one studied, so that the position check below can
  // tell a restored position from one left by the search.
  M.B->FCours->AccederParNumero(fils2);

  // The first child has offset 0, so the father starts at 10 and the second child falls on 12,
  // where T2 is taken. The blocker comes through a resource that the studied child does not have
  // itself.
  EXPECT_EQ(Noms(Chercher(fils1, 10)), "Simples DontNormaux");
  EXPECT_EQ(Genants(), std::vector<uint32_t>{genant});
  EXPECT_EQ(M.B->FCours->NumArticleCourant(), fils2) << "the course table put back";
  // The father itself gives the same.
  EXPECT_EQ(Noms(Chercher(pere, 10, 3)), "Simples DontNormaux");
  EXPECT_EQ(Genants(), std::vector<uint32_t>{genant});
  // Its block would start before the week: off the grid.
  EXPECT_EQ(Noms(Chercher(fils2, 1)), "HorsGrille");
  EXPECT_TRUE(Genants().empty());

  // While the father is being customised its children are independent. The first child alone at
  // place 10 needs only T, which is free there, so the clash of its sibling at 12 no longer
  // counts.
  A.SetPereEnPersonnalisation(pere);
  EXPECT_TRUE(Chercher(fils1, 10).EstVide());
  EXPECT_TRUE(Genants().empty());
  A.SetPereEnPersonnalisation(0);
  // The father is back to normal, so the search goes through the family again and would find the
  // same blocker; naming it as the one to ignore leaves nothing.
  A.SetCousinAIgnorer(genant);
  EXPECT_TRUE(Chercher(fils1, 10).EstVide());
}

TEST_F(AnalyseurSuperposition, ANormalCourseIgnoresSubstitutesOnItsCancelledWeeks) {
  struct Cas {
    TypeDomaine Annules;
    bool Genants;
    std::string Attendu;
  };
  // The studied course runs on weeks 1 to 10. Cancelled on all of them, it has no week left on
  // which to meet the substitute, unless the setting makes substitutes block on cancelled weeks
  // too. Cancelled on weeks 1 to 5, it still meets the substitute on 6 to 10 and is blocked with
  // the setting off.
  const std::vector<Cas> cas = {
      {W(1, 10), false, ""},
      {W(1, 10), true, "Simples DontSubstits"},
      {W(1, 5), false, "Simples DontSubstits"},
  };
  uint32_t place = 0;
  for (const Cas& c : cas) {
    place += 2;
    const uint32_t k = APlacer({{G::Professeur, T}});
    const uint32_t substitut = Pose(place, {{G::Professeur, T}}, 1, E::Pose, S::EnseignementRemplacement);
    M.B.Annulation(k, TypeGenreCauseAnnulation::gcaManuelle, 0, c.Annules);
    // The analyser keeps this switch between searches, so it is set again for each case.
    A.SetSubstitutsGenantsSurDomaineAnnule(c.Genants);
    EXPECT_EQ(Noms(Chercher(k, place)), c.Attendu) << c.Annules.ToString();
    EXPECT_EQ(Genants(), c.Attendu.empty() ? std::vector<uint32_t>{} : std::vector<uint32_t>{substitut});
  }
}

TEST_F(AnalyseurSuperposition, ASubstituteReportsTheNormalCoursesAlreadyCancelledAndCountsTheirOtherWeeks) {
  struct Cas {
    const char* Nom;
    TypeDomaine Annules;
    bool Relation;
    std::string Attendu;
    TypeDomaine DejaAnnules;
  };
  // The normal course blocks on the weeks where it is still taught: cancelled on 1 to 4, it blocks
  // through 5 to 10. Weeks cancelled for another reason are handed back as already cancelled,
  // whereas weeks it gives up to the studied substitute itself are not, although they free the
  // place just the same.
  const std::vector<Cas> cas = {
      {"not cancelled", {}, false, "Simples DontNormaux", {}},
      {"cancelled on weeks 1-4", W(1, 4), false, "Simples DontNormaux", W(1, 4)},
      {"cancelled on every week", W(1, 10), false, "", W(1, 10)},
      {"replaced by the studied course on weeks 1-4", W(1, 4), true, "Simples DontNormaux", {}},
      {"replaced by the studied course on every week", W(1, 10), true, "", {}},
  };
  uint32_t place = 0;
  for (const Cas& c : cas) {
    place += 2;
    const uint32_t substitut = APlacer({{G::Professeur, T}}, 1, S::EnseignementRemplacement);
    const uint32_t normal = Pose(place, {{G::Professeur, T}});
    // Both branches take weeks away from the normal course; they differ in whether the
    // cancellation is tied to the studied substitute.
    if (c.Relation)
      M.B.RelationSubstitut(normal, substitut, c.Annules);
    else if (!c.Annules.EstVide())
      M.B.Annulation(normal, TypeGenreCauseAnnulation::gcaManuelle, 0, c.Annules);
    EXPECT_EQ(Noms(Chercher(substitut, place)), c.Attendu) << c.Nom;
    EXPECT_EQ(Genants(), c.Attendu.empty() ? std::vector<uint32_t>{} : std::vector<uint32_t>{normal}) << c.Nom;
    EXPECT_EQ(A.CousinsDejaAnnules().GetValeur(normal).ToString(), c.DejaAnnules.ToString()) << c.Nom;
  }
}

// A room of three occurrences at place 20: the studied course and what it holds there.
TEST_F(AnalyseurSuperposition, ARoomOfThreeOccurrencesBlocksOnlyWhenOverloaded) {
  struct Cas {
    const char* Nom;
    uint32_t Mobiles, Verrouilles;
    uint32_t OccurrencesEtudie;  // relations of the studied course to the room
    std::string Attendu;
    bool MobilesGenants;
    int32_t Libres;  // for another course at that place
  };
  // Holders plus what the studied course takes are weighed against three occurrences. Two and one
  // make 3 and fit; three and one make 4, so the movable ones are listed. With two locked and one
  // movable, removing the movable one leaves 2 + 1 = 3, which fits. When the studied course takes
  // two, the locked ones alone already give 2 + 2 = 4, so moving the last one is not enough and
  // the list stays empty.
  const std::vector<Cas> cas = {
      {"two", 2, 0, 1, "", false, 1},
      {"three movable", 3, 0, 1, "Simples DontNormaux", true, 0},
      {"two locked and one more", 1, 2, 1, "Simples DontNormaux", true, 0},
      {"two locked and one more, two taken by the studied course", 1, 2, 2, "Verrouilles Collectifs Simples", false, 0},
  };
  uint32_t place = 0;
  for (const Cas& c : cas) {
    place += 3;
    // A fresh room for each case, at places 3, 6, 9 and 12, so no holder of one case counts in
    // another.
    const uint32_t salle = M.B.Salle(3);
    const uint32_t k = APlacer({});
    // One relation per occurrence taken: a course linked twice to the same room needs two of its
    // three occurrences.
    for (uint32_t i = 0; i < c.OccurrencesEtudie; ++i) M.B.Relation(k, G::Salle, salle, Semaines);
    std::vector<uint32_t> mobiles;
    for (uint32_t i = 0; i < c.Mobiles; ++i) mobiles.push_back(Pose(place, {{G::Salle, salle}}));
    for (uint32_t i = 0; i < c.Verrouilles; ++i) Pose(place, {{G::Salle, salle}}, 1, E::Impose);
    EXPECT_EQ(Noms(Chercher(k, place)), c.Attendu) << c.Nom;
    EXPECT_EQ(Genants(), c.MobilesGenants ? mobiles : std::vector<uint32_t>{}) << c.Nom;
    // Placed without any resource, so it occupies nothing and the count is the capacity less the
    // holders: 3 - 2 = 1 in the first case, 0 in the others.
    const uint32_t autre = Pose(place, {});
    EXPECT_EQ(A.GetNbOccurrencesLibres(autre, salle, Semaines, false), c.Libres) << c.Nom;
  }
}

TEST_F(AnalyseurSuperposition, ARoomReplacesAnotherOnTheWeeksItKeepsAnOccurrenceFree) {
  const uint32_t groupe = M.B.Salle(2);
  const uint32_t membre = M.B.Salle();
  M.B.MembreDeGroupeDeSalles(groupe, membre);
  const uint32_t k = Pose(7, {});
  const uint32_t relation = M.B.Relation(k, G::Salle, R, Semaines);
  Pose(7, {{G::Salle, groupe}}, 1, E::Pose, S::EnseignementNormal, W(1, 6));
  // Covers places 6 and 7, so it meets the studied course on its second place. With the course
  // above, the group holds one on weeks 1 to 3, two on 4 to 6 and one on 7 and 8.
  Pose(6, {{G::Salle, groupe}}, 2, E::Pose, S::EnseignementNormal, W(4, 8));
  Pose(7, {{G::Salle, membre}}, 1, E::Pose, S::EnseignementNormal, W(9, 9));
  // The group holds two on weeks 4-6; the member is taken on week 9 and counts in its group.
  EXPECT_EQ(A.DomaineOuRemplacementPossibleParSalle(relation, groupe, Semaines).ToString(),
            (W(1, 3) + W(7, 10)).ToString());
  // The member must be free itself and leave room in its group: weeks 4 to 6 go because the group
  // is full, week 9 because the member is taken.
  EXPECT_EQ(A.DomaineOuRemplacementPossibleParSalle(relation, membre, Semaines).ToString(),
            (W(1, 3) + W(7, 8) + W(10, 10)).ToString());
  // The answer stays within the weeks asked: of 2 to 5, weeks 4 and 5 are full.
  EXPECT_EQ(A.DomaineOuRemplacementPossibleParSalle(relation, groupe, W(2, 5)).ToString(), W(2, 3).ToString());
  // The count is that of the worst week asked: 2 - 1 = 1 on weeks 1 to 3, and 0 once weeks 4 and
  // 5, where both are taken, are included.
  EXPECT_EQ(A.GetNbOccurrencesLibres(k, groupe, W(1, 3), false), 1);
  EXPECT_EQ(A.GetNbOccurrencesLibres(k, groupe, W(1, 5), false), 0);
}

TEST_F(AnalyseurSuperposition, AFatherHasTheFewestFreeOccurrencesOfItsChildrenOrTheMost) {
  const uint32_t salle = M.B.Salle(2);
  const uint32_t pere =
      M.CreerCours({.Etat = E::Pose, .Place = 20, .Duree = 2, .Semaines = Semaines, .Parente = P::CoursPere});
  // Offsets in the father's block: the father starts at 20, so the children are really at 20 and
  // 21.
  for (uint32_t place : {0u, 1u})
    M.CreerCours(
        {.Etat = E::Pose, .Place = place, .Duree = 1, .Semaines = Semaines, .Parente = P::CoursFils, .Pere = pere});
  Pose(20, {{G::Salle, salle}});  // one of two taken beside the first child
  Pose(21, {{G::Salle, salle}});  // both taken beside the second
  Pose(21, {{G::Salle, salle}});
  // At 20 there remains 2 - 1 = 1 occurrence, at 21 there remains 2 - 2 = 0. The last argument
  // chooses between the smallest, for a room that must serve the whole block, and the largest.
  EXPECT_EQ(A.GetNbOccurrencesLibres(pere, salle, Semaines, false), 0);
  EXPECT_EQ(A.GetNbOccurrencesLibres(pere, salle, Semaines, true), 1);
}

TEST_F(AnalyseurSuperposition, ABlockerOnClosedWeeksOrLockedCannotMove) {
  const uint32_t calendrier = M.B.Calendrier(1);
  M.B.Lien(M.B.Alternance("A"), calendrier, M.B.Periode("Close", W(3, 4), true));
  // The closed weeks are computed from the calendar links, so this has to come after the closed
  // period has been attached.
  M.B->FRequetesDomaines->InitialiserDomainesClotures();
  struct Cas {
    const char* Nom;
    E Etat;
    bool Fractionnable;
    TypeDomaine Semaines;
    std::string Attendu;
  };
  // The weeks are those on which the blocker is in the way, while the course itself runs on 1 to
  // 10. A splittable course is judged on the weeks asked, so 5 and 6 are free of the closed 3 and
  // 4 but 3 to 6 are not. One that cannot be split is held by its closed weeks even when the weeks
  // asked are open.
  const std::vector<Cas> cas = {
      {"open weeks, splittable", E::Pose, true, W(5, 6), "Simples"},
      {"open weeks, not splittable", E::Pose, false, W(5, 6), "Clotures Simples"},
      {"closed weeks", E::Pose, true, W(3, 6), "Clotures Simples"},
      {"locked", E::Impose, true, W(5, 6), "Verrouilles Simples"},
  };
  for (const Cas& c : cas) {
    const uint32_t numero = Pose(0, {}, 1, c.Etat);
    // A copy: the calendar and the splittable flag are changed in it alone and passed along with
    // the number, without writing to the course table.
    TypeCours cours = M.B->FCours->Get(numero);
    cours.NumeroCalendrier = calendrier;
    cours.Fractionnable = c.Fractionnable;
    EXPECT_EQ(Noms(ObstaclesDuGenant(*M.B, numero, cours, c.Semaines)), c.Attendu) << c.Nom;
  }
}

TEST_F(AnalyseurSuperposition, AMissingCourseRaisesAndPutsTheTableBack) {
  const uint32_t k = APlacer({{G::Professeur, T}});
  M.B->FCours->AccederParNumero(k);
  // No course has this number. The search leaves through an exception, and the position must be
  // restored on that path as well.
  EXPECT_ANY_THROW(Chercher(k + 100, 3));
  EXPECT_EQ(M.B->FCours->NumArticleCourant(), k);
}

// The generated placed base (teachers of two occurrences, room groups of three rooms and outer groups,
// fathers with two children): at its own place, a course (a child through its father) is blocked by
// nothing but the courses that share with its family a teacher of two occurrences, never collectively.
TEST(AnalyseurSuperpositionPlacee, AtItsOwnPlaceOnlyATeacherOfTwoOccurrencesBlocks) {
  const base_placee::BasePlacee base(base_placee::TailleDifferentielle);
  TBaseXiZYV& B = *base.B;
  // Course numbers start at 1, hence one slot more than the highest number. Children are filed
  // under their father, so a teacher of any child counts for the whole family.
  std::vector<std::set<uint32_t>> professeursDoubles(size_t{B.FCours->NumeroMax()} + 1);  // by family
  for (uint32_t n = 1; n <= B.FRelationCoursRessource->NumeroMax(); ++n) {
    // A number may have no record, in which case the pointer is null; the same holds for the
    // courses below.
    const auto* r = B.FRelationCoursRessource->GetArticle(n);
    if (!r || r->FContenu.GenreRessource != G::Professeur ||
        B.FProfesseur->Get(r->FContenu.NumeroRessource).NombreDoccurences < 2)
      continue;
    const TypeCours c = B.FCours->Get(r->FContenu.NumeroCours);
    professeursDoubles[c.NumeroCoursPere != 0 ? c.NumeroCoursPere : r->FContenu.NumeroCours].insert(
        r->FContenu.NumeroRessource);
  }
  TAnalyseurSuperposition analyseur(B, TypeEnsembleStatut{S::EnseignementNormal});
  uint32_t etudes = 0, fils = 0, genants = 0;
  for (uint32_t k = 1; k <= B.FCours->NumeroMax(); ++k) {
    const auto* a = B.FCours->GetArticle(k);
    // Fathers are not skipped for good: they are studied through their children. Courses in any
    // state other than Pose are left out.
    if (!a || a->FContenu.Parente == P::CoursPere || a->FContenu.Etat != E::Pose) continue;
    const TypePlaceEtDuree ici = B.FCours->PlaceVraieEtDuree(k);
    // An empty stop set, so the search never ends early and the list of blockers can be checked in
    // full.
    const TypeObstaclesSuperposition obstacles = analyseur.ChercherGenants(k, ici, {});
    EXPECT_FALSE(obstacles.Contient(O::rasGenantsCollectifs)) << "course " << k;
    const uint32_t famille = a->FContenu.NumeroCoursPere != 0 ? a->FContenu.NumeroCoursPere : k;
    for (uint32_t g : analyseur.GetListeGenantsSimples()) {
      const TypeCours genant = B.FCours->Get(g);
      const auto& siens = professeursDoubles[genant.NumeroCoursPere != 0 ? genant.NumeroCoursPere : g];
      const auto& notres = professeursDoubles[famille];
      EXPECT_TRUE(std::any_of(siens.begin(), siens.end(), [&](uint32_t p) { return notres.count(p) > 0; }))
          << "course " << k << " blocked by " << g;
      ++genants;
    }
    // Ends the test after the first course with a failure, rather than repeating similar messages
    // for the rest of the base.
    if (::testing::Test::HasFailure()) return;
    ++etudes;
    if (a->FContenu.Parente == P::CoursFils) ++fils;
  }
  // Guards against an empty success: without enough placed courses, and at least one child, the
  // loop above would prove nothing.
  EXPECT_GT(etudes, 100u);
  EXPECT_GT(fils, 0u);
  std::cout << etudes << " courses at their place (" << fils << " children), " << genants
            << " blocked through a teacher of two occurrences\n";
}

}  // namespace NV_FICHIER
}  // namespace nv::test
