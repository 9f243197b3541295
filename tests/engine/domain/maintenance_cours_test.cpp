// The bulk repairs of courses, read from the base and from the service calls they make: a teacher's
// children laid out inside a father of duration 3; a course put back on its place, or left off when a
// course now stands there; the cut weeks of a course whose teacher is away from week 10 to week 12, the
// highest first, a refused split reported and the locks released when a service raises; the deletions
// of substitutes without resource and of courses of inconsistent parentage; relations sharing a group
// name; idents renumbered 1..n; a substitute emptied or deleted as a data form asks; fathers' printing
// modes reset; a father whose children start together made simple; automatic alternations noted and
// recomputed.
#include "engine/domain/maintenance_cours.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/domain/support/services_maintenance_essai.h"
#include "engine/placement/support/jeu_contraintes_essai.h"
#include "model/params/requetes_alternance.h"
#include "model/params/requetes_visu_cours.h"
#include "model/params/support/base_zyv_essai.h"
#include "model/shared/genres_semaines.h"
#include "model/timetable/table_zyv_cours.h"
#include "model/timetable/table_zyv_partie_de_classe.h"
#include "model/timetable/table_zyv_relation_cours.h"
#include "model/timetable/table_zyv_relation_cours_ressource.h"
#include "model/timetable/types_cours.h"

namespace nv::test {
namespace NV_FICHIER {

using G = TypeGenreRessource;
using S = TypeStatutCours;
using E = TypeEtatCours;
using P = TypeGenrePeriode;
using Pa = TypeParenteCours;

// Gives a record number as decimal text, the form it has in the call lines noted by the service
// double, so that an expected line can be built by joining strings.
std::string N(uint32_t AValeur) { return std::to_string(AValeur); }
// Compares whole lines, so one differing argument is enough for a miss. It tells neither the rank
// of a call nor how often it was made; tests that need these read Appels by index or count in it.
bool Contient(const std::vector<std::string>& AAppels, const std::string& ALigne) {
  return std::find(AAppels.begin(), AAppels.end(), ALigne) != AAppels.end();
}

// The father holds places 0 to 2 and its three children last 2 places each, at 0, 0 and 1, with
// one teacher. The first keeps places 0 and 1, the second finds its range wholly taken and goes,
// the third would hold 1 and 2 and is cut down to what remains, place 2 with duration 1.
TEST(MaintenanceCours, ATeachersChildrenAreLaidOutInsideTheirFather) {
  TBaseZyvEssai B;
  TServicesMaintenanceEssai services;
  services.Enregistrer(B.B.BaseXi);
  const uint32_t prof = B.Professeur();
  const uint32_t pere = CreerCoursEssai(
      B, {.Etat = E::Pose, .Duree = 3, .Parente = Pa::CoursPere, .Ressources = {{G::Professeur, prof}}});
  // The children differ by their place alone. They share the father's teacher, which is what makes
  // them compete for the same places.
  const auto fils = [&](uint32_t APlace) {
    return CreerCoursEssai(B, {.Etat = E::Pose,
                               .Place = APlace,
                               .Duree = 2,
                               .Parente = Pa::CoursFils,
                               .Pere = pere,
                               .Ressources = {{G::Professeur, prof}}});
  };
  const uint32_t premier = fils(0), second = fils(0), troisieme = fils(1);
  const uint32_t autrePere = CreerCoursEssai(B, {.Duree = 2});  // not a father: skipped

  // The list mixes a father, a course that is not one and a number without a course: the last two
  // must neither raise nor stop the work.
  ResoudreChevauchementsProfsDansCoursPeres(*B, {pere, autrePere, 999});
  // The compaction lock has to enclose the whole repair, so it is checked as the very first and
  // the very last call rather than by mere presence.
  EXPECT_EQ(services.Appels.front(), "Cours.VerrouillerTousCompactages");
  EXPECT_EQ(services.Appels.back(), "Cours.DeverrouillerTousCompactages");
  EXPECT_EQ(B->FCours->Get(premier).Place, 0u);
  EXPECT_EQ(B->FCours->Get(premier).Duree, 2u);
  EXPECT_FALSE(B->FCours->GetArticle(second)) << "no free place in its range: deleted";
  EXPECT_TRUE(Contient(services.Appels, "Cours.Supprimer " + N(second) + " 1"));
  // Place 1 belongs to the first child, so the start moves from 1 to 2; the end stays within the
  // father's 3 places, which leaves a duration of 1.
  EXPECT_EQ(B->FCours->Get(troisieme).Place, 2u);
  EXPECT_EQ(B->FCours->Get(troisieme).Duree, 1u);
}

// Being on the same places is a clash only when the fortnights meet. A and B can both fill the
// father's 2 places; the child of weeks AB, created last, then finds nothing free and is deleted.
TEST(MaintenanceCours, ChildrenOfWeeksAAndBShareTheirFathersPlaces) {
  TBaseZyvEssai B;
  TServicesMaintenanceEssai services;
  services.Enregistrer(B.B.BaseXi);
  const uint32_t prof = B.Professeur();
  const uint32_t pere = CreerCoursEssai(
      B, {.Etat = E::Pose, .Duree = 2, .Parente = Pa::CoursPere, .Ressources = {{G::Professeur, prof}}});
  const auto fils = [&](P APeriode) {
    return CreerCoursEssai(B, {.Etat = E::Pose,
                               .Duree = 2,
                               .Periode = APeriode,
                               .Parente = Pa::CoursFils,
                               .Pere = pere,
                               .Ressources = {{G::Professeur, prof}}});
  };
  const uint32_t a = fils(P::SemaineA), b = fils(P::SemaineB), ab = fils(P::SemaineAB);
  // The raising run comes first, on the same base as the normal one, so the second run also shows
  // that a failed repair leaves children that can still be treated.
  services.Reponse = TypeReponseDouble::Lever;
  EXPECT_THROW(ResoudreChevauchementsProfsDansCoursPeres(*B, {pere}), Exception) << "DoModifierCours raises";
  EXPECT_EQ(services.Appels.back(), "Cours.DeverrouillerTousCompactages") << "the lock released";
  services.Reponse = TypeReponseDouble::Appliquer;
  services.Appels.clear();
  ResoudreChevauchementsProfsDansCoursPeres(*B, {pere});
  EXPECT_TRUE(B->FCours->GetArticle(a) && B->FCours->GetArticle(b)) << "weeks A and B do not meet";
  EXPECT_FALSE(B->FCours->GetArticle(ab)) << "AB meets both";
}

TEST(MaintenanceCours, ACourseIsPutBackOnItsPlaceUnlessACourseNowStandsThere) {
  struct Cas {
    const char* Nom;
    bool Genant;
    E Etat;
    // True means that the course stays off its place. False is the answer when it was put back,
    // and also when there was nothing to do, as for the unplaced, cancelled and unknown courses at
    // the end of this test.
    bool Attendu;
    std::vector<std::string> Suite;  // the calls after the removal: % the course's number, Q its fortnight
  };
  // The lock set after the placing follows the state the course had before its removal: 1 for an
  // imposed course, 0 for one simply placed. When the place is taken, no call may follow the
  // removal.
  const Cas cas[] = {
      {"imposed, place free", false, E::Impose, false, {"Cours.Placer % 3 Q 0", "Cours.ModifierVerrou % 1"}},
      {"placed, place free", false, E::Pose, false, {"Cours.Placer % 3 Q 0", "Cours.ModifierVerrou % 0"}},
      {"a course of its teacher there", true, E::Pose, true, {}},
  };
  for (const Cas& c : cas) {
    TMoteurEssai M;
    M.B.AlternerSemaines();
    TServicesMaintenanceEssai services;
    services.Enregistrer(M.B.B.BaseXi);
    const uint32_t prof = M.B.Professeur();
    const uint32_t cours = M.CreerCours(
        {.Etat = c.Etat, .Place = 3, .Semaines = SemainesEssai(1, 10), .Ressources = {{G::Professeur, prof}}});
    // The second course has the same teacher, the same place 3 and the same weeks 1 to 10, so the
    // two cannot stand there together.
    if (c.Genant)
      M.CreerCours(
          {.Etat = E::Pose, .Place = 3, .Semaines = SemainesEssai(1, 10), .Ressources = {{G::Professeur, prof}}});
    EXPECT_EQ(ReposerCoursSurSaPlace(*M.B, cours), c.Attendu) << c.Nom;
    // The removal counts for one call in every case, the blocked one included. An exact size also
    // proves that nothing was tried after it there, and it must stop the test on failure because
    // the loop below indexes the calls.
    ASSERT_EQ(services.Appels.size(), 1 + c.Suite.size()) << c.Nom;
    EXPECT_EQ(services.Appels[0], "Cours.Deposer " + N(cours) + " " + SemainesEssai(1, 10).ToString() + " 1") << c.Nom;
    for (size_t i = 0; i < c.Suite.size(); ++i) {
      // The patterns are filled in here because the course's number is known only after its
      // creation. For course 4, "Cours.Placer % 3 Q 0" becomes "Cours.Placer 4 3 " followed by the
      // value of SemaineAB and " 0".
      std::string attendu = c.Suite[i];
      attendu.replace(attendu.find('%'), 1, N(cours));
      // The lock lines have no Q, hence the test on npos: replace at that position would throw.
      if (const size_t q = attendu.find('Q'); q != std::string::npos)
        attendu.replace(q, 1, N(static_cast<uint32_t>(P::SemaineAB)));
      // rfind from position 0 is a test of prefix: arguments that the service double writes after
      // the expected ones are not compared.
      EXPECT_EQ(services.Appels[i + 1].rfind(attendu, 0), 0u) << c.Nom << ": " << services.Appels[i + 1];
    }
    if (c.Genant) {
      EXPECT_EQ(M.B->FCours->Get(cours).Etat, E::APoser) << "stays off";
    }
  }
  // Courses that cannot be put back are left alone before any service is called: one never placed,
  // one placed but cancelled, and a number without a course.
  TMoteurEssai M;
  TServicesMaintenanceEssai services;
  services.Enregistrer(M.B.B.BaseXi);
  const uint32_t nonPlace = M.CreerCours({});
  const uint32_t annule = M.CreerCours({.Etat = E::Pose, .Statut = S::EnseignementAnnule});
  EXPECT_FALSE(ReposerCoursSurSaPlace(*M.B, nonPlace));
  EXPECT_FALSE(ReposerCoursSurSaPlace(*M.B, annule));
  EXPECT_FALSE(ReposerCoursSurSaPlace(*M.B, 999));
  EXPECT_TRUE(services.Appels.empty());
}

// One course runs from week 1 to week 40 and its teacher is missing from 10 to 12, so its
// resources change twice, at week 10 and at week 13. Both tests start from this state and differ
// by the answer the services give.
class CoupesRessources : public ::testing::Test {
 protected:
  CoupesRessources() {
    Services.Enregistrer(B.B.BaseXi);
    const uint32_t calendrier = B.Calendrier(1);
    // The two periods of the alternation also meet at week 13: weeks 1 to 12, then 13 to 52.
    const uint32_t alternance = B.Alternance("Q");
    B.Lien(alternance, calendrier, B.Periode("P1", SemainesEssai(1, 12)));
    B.Lien(alternance, calendrier, B.Periode("P2", SemainesEssai(13, 52)));
    const uint32_t prof = B.Professeur();
    Cours = CreerCoursEssai(B, {.Semaines = SemainesEssai(1, 40), .Completer = [&](TypeCours& k) {
                                  k.NumeroCalendrier = calendrier;
                                  k.IdentifiantCours = 5;
                                }});
    // The difference leaves the teacher on weeks 1 to 9 and 13 to 40.
    B.Relation(Cours, G::Professeur, prof, SemainesEssai(1, 40) - SemainesEssai(10, 12));
    // The room stops after week 5; if rooms counted, week 6 would be a further cut.
    B.Relation(Cours, G::Salle, B.Salle(), SemainesEssai(1, 5));  // rooms left out
  }
  TBaseZyvEssai B;
  TServicesMaintenanceEssai Services;
  uint32_t Cours = 0;
};

TEST_F(CoupesRessources, ATeacherAwayFromWeek10To12CutsAtWeek13First) {
  // The course is made current so that the end of the test can check that the walk puts the table
  // back on it.
  B->FCours->AccederParNumero(Cours);
  // The result lists the courses whose split was refused. It is empty here, so the unknown number
  // 999 is passed over and not reported as a failure.
  EXPECT_TRUE(FractionnerCoursAuxChangementsDeRessources(*B, {Cours, 999}, false).empty());
  ASSERT_GE(Services.Appels.size(), 3u);
  EXPECT_EQ(Services.Appels[0], "Cours.VerrouillerTousCompactages");
  EXPECT_EQ(Services.Appels[1], "Substitut.VerrouillerMajAnnulationsPourFairePlace");
  // The part split off goes from the cut to week 52, the end of the year, although the course
  // itself stops at week 40.
  EXPECT_EQ(Services.Appels[2], "Cours.Fractionner " + N(Cours) + " " + SemainesEssai(13, 52).ToString());
  ASSERT_GE(Services.Appels.size(), 5u);
  // The locks are released in the reverse order of their taking: the substitutions' lock, taken
  // second, is given back first.
  EXPECT_EQ(Services.Appels[Services.Appels.size() - 2], "Substitut.DeverrouillerMajAnnulationsPourFairePlace");
  EXPECT_EQ(Services.Appels.back(), "Cours.DeverrouillerTousCompactages");
  EXPECT_EQ(B->FCours->NumArticleCourant(), Cours);
}

// Refusing and raising are two different ways out. A refusal comes back as the course's number in
// the result, an exception goes through to the caller, and both locks must be released in either
// case.
TEST_F(CoupesRessources, ARefusedSplitIsReportedAndALeverReleasesTheSubstitutionLock) {
  Services.Reponse = TypeReponseDouble::Refuser;
  EXPECT_EQ(FractionnerCoursAuxChangementsDeRessources(*B, {Cours}, false), (TCardinalDynArray{Cours}));
  // Two cuts are due, at weeks 13 and 10. A count of one shows that the second is not tried once
  // the first is refused; the prefix is compared so that a split at any week would be counted.
  EXPECT_EQ(std::count_if(Services.Appels.begin(), Services.Appels.end(),
                          [](const std::string& s) { return s.rfind("Cours.Fractionner", 0) == 0; }),
            1)
      << "the work on the course ends at the refusal";
  EXPECT_EQ(Services.Appels.back(), "Cours.DeverrouillerTousCompactages");
  // Both locks are given back on every way out, the compaction's last: a base left locked would never
  // merge a course again.
  Services.Appels.clear();
  // The calls were cleared just above, so the checks that follow concern the raising run alone.
  Services.Reponse = TypeReponseDouble::Lever;
  EXPECT_THROW(FractionnerCoursAuxChangementsDeRessources(*B, {Cours}, false), Exception);
  ASSERT_GE(Services.Appels.size(), 2u);
  EXPECT_EQ(Services.Appels[Services.Appels.size() - 2], "Substitut.DeverrouillerMajAnnulationsPourFairePlace");
  EXPECT_EQ(Services.Appels.back(), "Cours.DeverrouillerTousCompactages");
  // One taking of the lock answers the one release at the end: an unbalanced pair would leave the
  // base locked or release it too often.
  EXPECT_EQ(std::count(Services.Appels.begin(), Services.Appels.end(), "Cours.VerrouillerTousCompactages"), 1);
}

// Both conditions are needed for a deletion. A cancelled course that still has a room stays, and
// so does a normal lesson without any resource.
TEST(MaintenanceCours, SubstitutesWithoutResourceAreDeleted) {
  TBaseZyvEssai B;
  TServicesMaintenanceEssai services;
  services.Enregistrer(B.B.BaseXi);
  const uint32_t vide = CreerCoursEssai(B, {.Statut = S::EnseignementAnnule});
  const uint32_t avecSalle =
      CreerCoursEssai(B, {.Statut = S::EnseignementAnnule, .Ressources = {{G::Salle, B.Salle()}}});
  const uint32_t normal = CreerCoursEssai(B, {});
  // False is returned although a course has just been deleted, so the result does not tell whether
  // something was changed.
  EXPECT_FALSE(SupprimerCoursSubstitutsSansRessource(*B));
  EXPECT_FALSE(B->FCours->GetArticle(vide));
  EXPECT_TRUE(B->FCours->GetArticle(avecSalle));
  EXPECT_TRUE(B->FCours->GetArticle(normal));
}

// The stored parentage is held against the relations between courses. A father with a child, that
// child and a simple course without relation agree with them; the last two courses each contradict
// them in one direction.
TEST(MaintenanceCours, ACourseOfInconsistentParentageIsDeleted) {
  TBaseZyvEssai B;
  TServicesMaintenanceEssai services;
  services.Enregistrer(B.B.BaseXi);
  const uint32_t pere = CreerCoursEssai(B, {.Parente = Pa::CoursPere});
  const uint32_t fils = CreerCoursEssai(B, {.Parente = Pa::CoursFils, .Pere = pere});
  const uint32_t simple = CreerCoursEssai(B, {});
  const uint32_t filsSansLien = CreerCoursEssai(B, {.Parente = Pa::CoursFils});
  const uint32_t simpleAvecFils = CreerCoursEssai(B, {});
  // The child 999 does not exist. The relation alone, seen from the father's side, is enough to
  // make a course stored as simple inconsistent.
  B.Article(B->FRelationCours, [&](TypeRelationCours& ALien) {
    ALien.NumeroCoursPere = simpleAvecFils;
    ALien.NumeroCoursFils = 999;
  });
  for (uint32_t cours : {pere, fils, simple, filsSansLien, simpleAvecFils}) {
    // The function takes no number and works on the current course, so the table must be
    // positioned before each call. It answers false whether it deletes or not.
    B->FCours->AccederParNumero(cours);
    EXPECT_FALSE(SupprimerCoursCourantSiParenteIncoherente(*B));
  }
  EXPECT_TRUE(B->FCours->GetArticle(pere));
  EXPECT_TRUE(B->FCours->GetArticle(fils));
  EXPECT_TRUE(B->FCours->GetArticle(simple));
  EXPECT_FALSE(B->FCours->GetArticle(filsSansLien)) << "stored as a child, no relation";
  EXPECT_FALSE(B->FCours->GetArticle(simpleAvecFils)) << "stored as simple, children in the relations";
}

TEST(MaintenanceCours, RelationsSharingANonEmptyGroupName) {
  TBaseZyvEssai B;
  const uint32_t cours = CreerCoursEssai(B, {});
  // Get fills a local copy, so the group name reaches the table only through ModifierArticle.
  const auto relation = [&](const char* ANom) {
    const uint32_t r = B.Relation(cours, G::Professeur, B.Professeur(), SemainesEssai(1, 52));
    TypeRelationCoursRessource k = B->FRelationCoursRessource->Get(r);
    k.NomGroupe = std::string(ANom);
    B->FRelationCoursRessource->ModifierArticle(r, k);
    return r;
  };
  // The names are G1, empty, G2, empty, G1. The two empty names would make a pair if they were
  // compared, and G2 stands alone, so the first and the last relation are the ones expected.
  const uint32_t g1 = relation("G1");
  relation("");
  relation("G2");
  relation("");
  const uint32_t g1bis = relation("G1");
  // The relations examined are those of the current course; without this line the function would
  // have no defined course to work on.
  B->FCours->AccederParNumero(cours);
  EnsembleCardinal relations;
  EXPECT_TRUE(RelationsDeMemeNomDeGroupe(*B, relations));
  ASSERT_EQ(relations.Count(), 2);
  EXPECT_EQ(relations.GetItem(0), g1);
  EXPECT_EQ(relations.GetItem(1), g1bis);
}

TEST(MaintenanceCours, IdentsBecomeOneToNAndTheCounterNPlusOne) {
  TBaseZyvEssai B;
  // The idents are out of order on purpose. Sorted they are 5, 9, 12, so the three courses receive
  // 2, 1 and 3: the new idents keep the order of the old ones, not that of the records.
  const uint32_t idents[] = {9, 5, 12};
  uint32_t numeros[3];
  for (int i = 0; i < 3; ++i) {
    numeros[i] = CreerCoursEssai(B, {});
    TypeCours k = B->FCours->Get(numeros[i]);
    k.Ident = idents[i];
    B->FCours->ModifierArticle(numeros[i], k);
  }
  B->FCours->AccederParNumero(numeros[2]);
  RenumeroterIdentsCours(*B);
  EXPECT_EQ(B->FCours->Get(numeros[0]).Ident, 2u);
  EXPECT_EQ(B->FCours->Get(numeros[1]).Ident, 1u);
  EXPECT_EQ(B->FCours->Get(numeros[2]).Ident, 3u);
  // The counter is one past the highest ident given, 3 + 1, so that the next ident taken from it
  // does not repeat one in use.
  EXPECT_EQ(B->FCours->CompteurIdent(), 4u);
  // Renumbering must leave the caller's current course as it was, here the third one.
  EXPECT_EQ(B->FCours->NumArticleCourant(), numeros[2]);
}

// A normal lesson is deleted whatever the mode. A cancelled or replacement course is deleted in
// mode 1 alone; in modes 0 and 2 it stays in the table with its weeks taken away.
TEST(MaintenanceCours, ASubstituteLosesItsWeeksUnlessTheModeIsOne) {
  struct Cas {
    S Statut;
    uint32_t Mode;
    bool Supprime;
  };
  for (const Cas& c :
       {Cas{S::EnseignementNormal, 0, true}, Cas{S::EnseignementNormal, 1, true}, Cas{S::EnseignementAnnule, 0, false},
        Cas{S::EnseignementRemplacement, 2, false}, Cas{S::EnseignementAnnule, 1, true}}) {
    SCOPED_TRACE(N(static_cast<uint32_t>(c.Statut)) + " mode " + N(c.Mode));
    TBaseZyvEssai B;
    TServicesMaintenanceEssai services;
    services.Enregistrer(B.B.BaseXi);
    const uint32_t cours = CreerCoursEssai(B, {.Statut = c.Statut});
    B->FCours->AccederParNumero(cours);
    EXPECT_FALSE(RetirerOuSupprimerCoursCourant(*B, c.Mode)) << "a walk goes on";
    EXPECT_EQ(!B->FCours->GetArticle(cours), c.Supprime);
    // Taking the weeks away and deleting exclude each other: the call on the full domain is
    // expected exactly when the course survives.
    EXPECT_EQ(Contient(services.Appels, "Substitut.EnleverDomaineDeSubstitutNumero " + N(cours) + " " +
                                            TypeDomaine::DomainePlein().ToString() + " 0"),
              !c.Supprime);
    if (!c.Supprime) {
      // The surviving record is still there but has no potential week left.
      EXPECT_TRUE(B->FCours->Get(cours).DomainePotentiel.EstVide());
    }
  }
}

// Two printing modes are reset under different conditions: the teachers' sessions mode on all
// three fathers, the single-block mode on the father of simple distribution whose child holds a
// halving part.
TEST(MaintenanceCours, FathersPrintingModesAreReset) {
  TBaseZyvEssai B;
  TServicesMaintenanceEssai services;
  services.Enregistrer(B.B.BaseXi);
  const uint32_t classe = B.Classe();
  const uint32_t dedoublement = B.Partie(classe), autrePartie = B.Partie(classe);
  // One part is marked as coming from a halving; the other, of the same class, keeps the kind it
  // was created with and serves as the counter-example.
  TypePartieDeClasse p = B->FPartieDeClasse->Get(dedoublement);
  p.GenerationAutomatique = TypeGenreGenerationAutomatiquePartie::GAPDedoublement;
  B->FPartieDeClasse->ModifierArticle(dedoublement, p);
  // Builds a father with the given distribution mode and one child that holds the part. The part
  // is on the child, not on the father, so the repair has to go down to the children to find it.
  const auto pere = [&](TypeModeRepartition AMode, uint32_t APartieDuFils, bool AProfesseur) {
    const uint32_t numero = CreerCoursEssai(
        B, {.Parente = Pa::CoursPere, .Completer = [&](TypeCours& k) { k.ModeRepartitionReel = AMode; }});
    if (AProfesseur) B.Relation(numero, G::Professeur, B.Professeur(), SemainesEssai(1, 52));
    CreerCoursEssai(B, {.Parente = Pa::CoursFils, .Pere = numero, .Ressources = {{G::PartieDivision, APartieDuFils}}});
    return numero;
  };
  const uint32_t halves = pere(TypeModeRepartition::Simple, dedoublement, false);
  const uint32_t parties = pere(TypeModeRepartition::Simple, autrePartie, true);
  // It differs from the first father by its distribution mode alone, which is enough to keep its
  // single-block mode from being touched.
  const uint32_t personnalise = pere(TypeModeRepartition::Personnalise, dedoublement, false);
  const uint32_t simple = CreerCoursEssai(B, {});

  EXPECT_FALSE(ReinitialiserImpressionsCoursPeres(*B));
  // The call line shows the set of modes by its first byte, so the expected text is made from the
  // same byte.
  const std::string groupes = N(TypeImpsMonoBloc{TypeImpMonoBloc::TISC_Groupes}.Octets[0]);
  EXPECT_TRUE(Contient(services.Appels, "Cours.ModifierImpressionMonoBloc " + N(halves) + " " + groupes));
  EXPECT_FALSE(Contient(services.Appels, "Cours.ModifierImpressionMonoBloc " + N(parties) + " " + groupes))
      << "a child holds a part that is not a halving";
  EXPECT_FALSE(Contient(services.Appels, "Cours.ModifierImpressionMonoBloc " + N(personnalise) + " " + groupes));
  // The expected value comes from the request that computes the default; the two checks after the
  // loop fix the actual values for two of the fathers, so that an error in the request itself
  // would show.
  for (uint32_t numero : {halves, parties, personnalise}) {
    SCOPED_TRACE(numero);
    EXPECT_EQ(B->FCours->Get(numero).ImpressionSeancesProfs,
              B->FRequetesVisuCours->ImpressionSeancesProfsParDefautDuCours(numero));
  }
  EXPECT_EQ(B->FCours->Get(halves).ImpressionSeancesProfs, TypeImpSeancesProfs::TISP_Groupes) << "no teacher";
  EXPECT_EQ(B->FCours->Get(parties).ImpressionSeancesProfs, TypeImpSeancesProfs::TISP_Classes)
      << "an unnamed teacher, no class";
  // The number is searched with a space on both sides, otherwise course 1 would be found in the
  // calls about course 12.
  for (const std::string& appel : services.Appels) EXPECT_EQ(appel.find(" " + N(simple) + " "), std::string::npos);
}

TEST(MaintenanceCours, AFatherWhoseChildrenStartTogetherIsMadeSimple) {
  struct Fils {
    P Periode;
    uint32_t Place;
  };
  struct Cas {
    const char* Nom;
    std::vector<Fils> Enfants;
    bool Superposes;
  };
  // Children are superposed when they start at the same place inside the father and their
  // fortnights meet. A with B never meet, Q twice does not count, and place 3 lies outside a
  // father of duration 3, whose places are 0 to 2.
  const std::vector<Cas> cas = {
      {"AB then A at 0", {{P::SemaineAB, 0}, {P::SemaineA, 0}}, true},
      {"B twice at 1", {{P::SemaineB, 1}, {P::SemaineB, 1}}, true},
      {"A and B at 0", {{P::SemaineA, 0}, {P::SemaineB, 0}}, false},
      {"AB at 1 and 2", {{P::SemaineAB, 1}, {P::SemaineAB, 2}}, false},
      {"Q twice at 0", {{P::SemaineQ, 0}, {P::SemaineQ, 0}}, false},
      {"past the father's duration", {{P::SemaineAB, 3}, {P::SemaineAB, 3}}, false},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    TBaseZyvEssai B;
    TServicesMaintenanceEssai services;
    services.Enregistrer(B.B.BaseXi);
    // The service refuses to make the father simple, which forces the longer path: the father is
    // taken off its place through a modified model, then the request is made again.
    services.PereEnSimpleRefuse = true;
    const uint32_t pere =
        CreerCoursEssai(B, {.Etat = E::Pose, .Duree = 3, .Periode = P::SemaineA, .Parente = Pa::CoursPere});
    for (const Fils& f : c.Enfants)
      CreerCoursEssai(B, {.Place = f.Place, .Periode = f.Periode, .Parente = Pa::CoursFils, .Pere = pere});
    const uint32_t relation = B.Relation(pere, G::Professeur, B.Professeur(), SemainesEssai(1, 52));
    TypeRelationCoursRessource r = B->FRelationCoursRessource->Get(relation);
    r.NomGroupe = std::string("G1");
    B->FRelationCoursRessource->ModifierArticle(relation, r);
    B->FCours->AccederParNumero(pere);
    EnsembleCardinal relations;
    relations.Add(relation);

    // The answer is true and the group names are emptied in every case, even when the father is
    // left as it is.
    EXPECT_TRUE(SimplifierCoursPereSiFilsSuperposes(*B, relations));
    EXPECT_EQ(B->FRelationCoursRessource->Get(relation).NomGroupe.VersChaine(), "");
    const auto nombre =
        std::count(services.Appels.begin(), services.Appels.end(), "Cours.CoursPereEnSimple " + N(pere) + " 0");
    // Two calls are expected for superposed children, the refused one and the second attempt; none
    // when the father is not to be simplified.
    EXPECT_EQ(nombre, c.Superposes ? 2 : 0);
    EXPECT_EQ(Contient(services.Appels, "CoursDirect.ModifierCoursSurModele " + N(pere)), c.Superposes);
    // Taking the father off also changes its fortnight from A to Q. A father that is not concerned
    // keeps both its fortnight and its place.
    EXPECT_EQ(B->FCours->Get(pere).Periode, c.Superposes ? P::SemaineQ : P::SemaineA);
    EXPECT_EQ(B->FCours->Get(pere).Etat, c.Superposes ? E::APoser : E::Pose);
  }
}

// Two ways to avoid the longer path: the first request succeeds, or the father is refused but has
// no place to be taken from. Either way there is a single request.
TEST(MaintenanceCours, AFatherMadeSimpleOrUnplacedIsNotTakenOff) {
  for (const bool refuse : {false, true}) {
    SCOPED_TRACE(refuse);
    TBaseZyvEssai B;
    TServicesMaintenanceEssai services;
    services.Enregistrer(B.B.BaseXi);
    services.PereEnSimpleRefuse = refuse;
    // Placed when the service makes it simple; unplaced when it refuses.
    const uint32_t pere = CreerCoursEssai(
        B, {.Etat = refuse ? E::APoser : E::Pose, .Duree = 2, .Periode = P::SemaineB, .Parente = Pa::CoursPere});
    CreerCoursEssai(B, {.Parente = Pa::CoursFils, .Pere = pere});
    CreerCoursEssai(B, {.Parente = Pa::CoursFils, .Pere = pere});
    B->FCours->AccederParNumero(pere);
    EXPECT_TRUE(SimplifierCoursPereSiFilsSuperposes(*B, EnsembleCardinal()));
    // The whole list is compared, so a second attempt or a modification of the course would fail
    // the test.
    EXPECT_EQ(services.Appels, std::vector<std::string>{"Cours.CoursPereEnSimple " + N(pere) + " 0"});
    EXPECT_EQ(B->FCours->NumArticleCourant(), pere);
  }
}

// A normal lesson is automatic when its stored alternation is the one its weeks give. The first
// two cases start from the wrong flag and must be corrected, the third loses it because it is
// cancelled even though its number agrees, the fourth is already right.
TEST(MaintenanceCours, AutomaticAlternationsAreNoted) {
  TBaseZyvEssai B;
  TServicesMaintenanceEssai services;
  services.Enregistrer(B.B.BaseXi);
  struct Cas {
    S Statut;
    uint32_t Decalage;  // added to the alternation the weeks give
    bool AvantCalcul;
    bool Automatique;
  };
  const std::vector<Cas> cas = {{S::EnseignementNormal, 0, false, true},
                                {S::EnseignementNormal, 1, true, false},
                                {S::EnseignementAnnule, 0, true, false},
                                {S::EnseignementNormal, 0, true, true}};
  std::vector<uint32_t> numeros;
  for (const Cas& c : cas)
    numeros.push_back(CreerCoursEssai(
        B, {.Semaines = SemainesEssai(1, 20), .Statut = c.Statut, .Completer = [&](TypeCours& k) {
              // With a shift of 0 the stored number equals the computed one; with 1 it differs, as
              // if the alternation had been chosen by hand.
              k.NumeroAlternance = B->FRequetesAlternance->DeterminerNumeroAlternanceDuCours(k) + c.Decalage;
              k.AlternanceAutomatique = c.AvantCalcul;
            }}));
  EXPECT_TRUE(RecalculerAlternancesAutomatiques(*B));
  for (size_t i = 0; i < cas.size(); ++i)
    EXPECT_EQ(B->FCours->Get(numeros[i]).AlternanceAutomatique, cas[i].Automatique) << i;
  EXPECT_TRUE(services.Appels.empty()) << "written into the table directly";
}

TEST(MaintenanceCours, TheAlternationsOfACalendarsCoursesAreRecomputed) {
  struct Cours {
    S Statut;
    uint32_t Calendrier;
    int Debut, Fin;
    bool Automatique;
  };
  // Calendar 1, weeks 10 to 20 asked.
  const std::vector<Cours> cours = {
      {S::EnseignementNormal, 1, 1, 52, true},    // 0: taken
      {S::EnseignementNormal, 1, 15, 30, false},  // 1: taken when not only automatic ones
      {S::EnseignementNormal, 2, 1, 52, true},    // 2: another calendar
      {S::EnseignementNormal, 1, 21, 30, true},   // 3: weeks apart
      {S::EnseignementAnnule, 1, 1, 52, true},    // 4: not a normal lesson
  };
  for (const bool seulementAutomatiques : {true, false}) {
    SCOPED_TRACE(seulementAutomatiques);
    TBaseZyvEssai B;
    TServicesMaintenanceEssai services;
    services.Enregistrer(B.B.BaseXi);
    std::vector<uint32_t> numeros;
    for (const Cours& c : cours)
      numeros.push_back(CreerCoursEssai(
          B, {.Semaines = SemainesEssai(c.Debut, c.Fin), .Statut = c.Statut, .Completer = [&](TypeCours& k) {
                k.NumeroCalendrier = c.Calendrier;
                // An arbitrary number that stands out: the courses that must not be touched are
                // recognised at the end by still having it.
                k.NumeroAlternance = 77;
                k.AlternanceAutomatique = c.Automatique;
              }}));
    // Weeks 10 to 20 serve to choose the courses: 15 to 30 meets them, 21 to 30 does not.
    EXPECT_FALSE(RecalculerAlternancesCoursDuCalendrier(*B, SemainesEssai(10, 20), 1, seulementAutomatiques));
    std::vector<std::string> attendus;
    for (size_t i : seulementAutomatiques ? std::vector<size_t>{0} : std::vector<size_t>{0, 1}) {
      const TypeCours k = B->FCours->Get(numeros[i]);
      TypeCours avant = k;
      // The change is asked on the full domain, not on weeks 10 to 20: a chosen course gets its
      // new alternation for all its weeks.
      attendus.push_back("Cours.ModifierAlternance " + N(numeros[i]) + " " +
                         N(B->FRequetesAlternance->DeterminerNumeroAlternanceDuCours(avant)) + " " +
                         TypeDomaine::DomainePlein().ToString());
    }
    // Comparing the complete lists also fixes the order of the calls, that of the courses'
    // creation, and excludes any call for the other courses.
    EXPECT_EQ(services.Appels, attendus);
    for (size_t i : {2, 3, 4}) EXPECT_EQ(B->FCours->Get(numeros[i]).NumeroAlternance, 77u) << i;
  }
}

}  // namespace NV_FICHIER
}  // namespace nv::test
