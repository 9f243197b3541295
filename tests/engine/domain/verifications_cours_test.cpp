// The read-only course checks: a course placeable where nothing blocks it and not where a placed course
// of its teacher stands (a supervision course never), a father whose children all share its duration
// and fortnight, a course placed over a domain, a substitute without resource, one group covering the
// classes and parts of a course, and the counts of the course table; the course table's current article
// put back. Over calendar periods: a replacement with two teachers in one period, a period without a
// covering group; the co-teaching obstacles; the export anomalies of a course, case by case; the
// identifier index of a base of a rank found in and out of step.
#include "engine/domain/verifications_cours.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "engine/placement/support/jeu_contraintes_essai.h"
#include "model/params/requetes_domaines.h"
#include "model/params/support/base_zyv_essai.h"
#include "model/shared/genres_semaines.h"
#include "model/timetable/table_zyv_classe.h"
#include "model/timetable/table_zyv_cours.h"
#include "model/timetable/table_zyv_relation_cours_ressource.h"
#include "model/timetable/types_cours.h"

namespace nv::test {
namespace NV_FICHIER {

using G = TypeGenreRessource;
using S = TypeStatutCours;
using E = TypeEtatCours;
using P = TypeGenrePeriode;
using Pa = TypeParenteCours;

// The teacher is the only resource shared by the three courses, and nothing else occupies the
// grid, so each refusal can be traced to one cause: the taken place, the end of the day, the
// status or an unknown number.
TEST(VerificationsCours, PlaceableWithoutBlockingCourseOnlyForANormalCourseWhereNothingStands) {
  TMoteurEssai M;
  M.B.AlternerSemaines();
  const uint32_t prof = M.B.Professeur();
  // Stands on place 3 and holds the same teacher as the course under study, which is what makes it
  // block. Its number is not needed later, hence the cast to void at the end.
  const uint32_t place = M.CreerCours({.Etat = E::Pose, .Place = 3, .Ressources = {{G::Professeur, prof}}});
  const uint32_t etudie = M.CreerCours({.Ressources = {{G::Professeur, prof}}});
  // Asked below at place 1, the very place and duration accepted for the ordinary course, so its
  // refusal can come only from its status.
  const uint32_t permanence =
      M.CreerCours({.Statut = S::EnseignementPermanence, .Ressources = {{G::Professeur, prof}}});
  const TypeDomaine annee = SemainesEssai(1, 52);
  // The two numbers after the course are the first place and the duration. Place 1 with duration 1
  // leaves place 3 alone; place 2 with duration 2 covers places 2 and 3 and meets the placed
  // course.
  EXPECT_TRUE(CoursPlacableSansGenant(*M.B, etudie, 1, 1, annee, P::SemaineAB));
  EXPECT_FALSE(CoursPlacableSansGenant(*M.B, etudie, 3, 1, annee, P::SemaineAB)) << "its teacher's course";
  EXPECT_FALSE(CoursPlacableSansGenant(*M.B, etudie, 2, 2, annee, P::SemaineAB)) << "overlaps place 3";
  EXPECT_FALSE(CoursPlacableSansGenant(*M.B, etudie, 9, 2, annee, P::SemaineAB)) << "runs past the day";
  EXPECT_FALSE(CoursPlacableSansGenant(*M.B, permanence, 1, 1, annee, P::SemaineAB)) << "not a normal lesson";
  // A number that belongs to no course is answered with false, not with an exception.
  EXPECT_FALSE(CoursPlacableSansGenant(*M.B, 999, 1, 1, annee, P::SemaineAB));
  // The variant tested next takes no course number and works on the table's current article, so
  // the table must be positioned first. The check after it verifies that the search for blocking
  // courses, which uses the same table, has not left it on another course.
  M.B->FCours->AccederParNumero(etudie);
  EXPECT_TRUE(CoursCourantPlacableSansGenant(*M.B, 1, 1, annee, P::SemaineAB));
  EXPECT_EQ(M.B->FCours->NumArticleCourant(), etudie);
  (void)place;
}

// The father stays at duration 2 in weeks A while its children vary. Equality is required, not
// inclusion: a child in weeks AB fails although those weeks include A, and one child that differs
// is enough to fail among others that match.
TEST(VerificationsCours, ChildrenOfSameDurationAndPeriodAsTheirFather) {
  struct Cas {
    const char* Nom;
    std::vector<std::pair<uint32_t, P>> Fils;  // duration, period of each child (placed)
    bool Attendu;
  };
  const Cas cas[] = {
      {"no child", {}, true},
      {"two alike", {{2, P::SemaineA}, {2, P::SemaineA}}, true},
      {"one shorter", {{2, P::SemaineA}, {1, P::SemaineA}}, false},
      {"one of weeks AB", {{2, P::SemaineA}, {2, P::SemaineAB}}, false},
  };
  for (const Cas& c : cas) {
    TMoteurEssai M;
    // Created before its children because each of them needs its number as Pere.
    const uint32_t pere = M.CreerCours({.Etat = E::Pose, .Duree = 2, .Periode = P::SemaineA, .Parente = Pa::CoursPere});
    for (const auto& [duree, periode] : c.Fils)
      M.CreerCours({.Etat = E::Pose, .Duree = duree, .Periode = periode, .Parente = Pa::CoursFils, .Pere = pere});
    EXPECT_EQ(FilsDeMemeDureeEtPeriodeQueLePere(*M.B, pere), c.Attendu) << c.Nom;
  }
  // A father without children passes, since no child contradicts it, but a simple course fails:
  // the answer depends on the parentage and not merely on finding no mismatch.
  TMoteurEssai M;
  EXPECT_FALSE(FilsDeMemeDureeEtPeriodeQueLePere(*M.B, M.CreerCours({.Duree = 2}))) << "a simple course";
  EXPECT_FALSE(FilsDeMemeDureeEtPeriodeQueLePere(*M.B, 999));
}

// The weeks asked for must be contained in those of the course; they need not be equal to them.
// Being placed on those weeks is still not enough for a father or for a substitute, which are
// refused whatever their weeks.
TEST(VerificationsCours, PlacedOverADomainNeedsEveryWeekPlaced) {
  struct Cas {
    const char* Nom;
    TypeCoursEssai Cours;
    bool Attendu;
  };
  // Weeks 3 to 6, bounds included. A course on 1-10 or on exactly 3-6 covers them; one on 1-5
  // covers 3, 4 and 5 but lacks 6, so it fails.
  const TypeDomaine d = SemainesEssai(3, 6);
  const Cas cas[] = {
      {"placed on 1-10", {.Etat = E::Pose, .Semaines = SemainesEssai(1, 10)}, true},
      {"imposed on 3-6", {.Etat = E::Impose, .Semaines = SemainesEssai(3, 6)}, true},
      {"placed, week 6 missing", {.Etat = E::Pose, .Semaines = SemainesEssai(1, 5)}, false},
      {"unplaced", {.Etat = E::APoser, .Semaines = SemainesEssai(1, 10)}, false},
      {"a father", {.Etat = E::Pose, .Semaines = SemainesEssai(1, 10), .Parente = Pa::CoursPere}, false},
      {"a substitute",
       {.Etat = E::Pose, .Semaines = SemainesEssai(1, 10), .Statut = S::EnseignementRemplacement},
       false},
  };
  // Each case gets its own fixture, so the course under test is alone in its base.
  for (const Cas& c : cas) {
    TMoteurEssai M;
    const uint32_t cours = M.CreerCours(c.Cours);
    EXPECT_EQ(CoursPlaceSurDomaine(*M.B, cours, d), c.Attendu) << c.Nom;
  }
  TMoteurEssai M;
  EXPECT_FALSE(CoursPlaceSurDomaine(*M.B, 999, d));
}

// Two conditions must hold together: a substitute status and no relation to a resource. The
// courses below break them one at a time.
TEST(VerificationsCours, SubstituteWithoutResourceKeepsOneHoldingARoom) {
  TMoteurEssai M;
  const uint32_t salle = M.B.Salle();
  // The one course here that meets both conditions: cancelled, and holding nothing.
  const uint32_t vide = M.CreerCours({.Statut = S::EnseignementAnnule});
  const uint32_t avecSalle = M.CreerCours({.Statut = S::EnseignementAnnule, .Ressources = {{G::Salle, salle}}});
  // Its weeks, 40 to 42, do not meet the domain 1 to 10 asked about below, yet its room still
  // prevents a true answer. The domain must therefore not be used to filter out such relations.
  const uint32_t horsDomaine = M.CreerCours(
      {.Semaines = SemainesEssai(40, 42), .Statut = S::EnseignementPermanence, .Ressources = {{G::Salle, salle}}});
  // Holds no resource either, like the cancelled course, so only its status separates the two.
  const uint32_t normal = M.CreerCours({});
  const TypeDomaine d = SemainesEssai(1, 10);
  EXPECT_TRUE(CoursSubstitutSansRessource(*M.B, vide, d));
  EXPECT_FALSE(CoursSubstitutSansRessource(*M.B, avecSalle, d));
  EXPECT_FALSE(CoursSubstitutSansRessource(*M.B, horsDomaine, d)) << "a relation of any weeks counts";
  EXPECT_FALSE(CoursSubstitutSansRessource(*M.B, normal, d)) << "a normal lesson is no substitute";
  EXPECT_FALSE(CoursSubstitutSansRessource(*M.B, 999, d));
}

// The check wants a single group on the course, with the course's classes among its components. A
// second group makes it fail even when the first one alone would cover everything.
TEST(VerificationsCours, OneGroupCoversTheClassesAndPartsOfTheCourse) {
  struct Cas {
    const char* Nom;
    bool AvecClasse3;
    bool DeuxiemeGroupe;
    bool Attendu;
  };
  const Cas cas[] = {
      {"classes 1 and 2 in the group", false, false, true},
      {"class 3 outside the group", true, false, false},
      {"two groups", false, true, false},
  };
  for (const Cas& c : cas) {
    TMoteurEssai M;
    const uint32_t c1 = M.B.Classe(), c2 = M.B.Classe(), c3 = M.B.Classe();
    // Both groups exist in the base in each case, and both have class 1 as a component. The first
    // case still succeeds, so what counts is the groups held by the course, not the groups of the
    // base that contain its classes.
    const uint32_t groupe = M.B.Groupe(), autre = M.B.Groupe();
    M.B.Composante(groupe, G::Classe, c1);
    M.B.Composante(groupe, G::Classe, c2);
    M.B.Composante(autre, G::Classe, c1);
    // The common core is the first group with its two classes; each failing case adds one resource
    // to it and changes nothing else.
    std::vector<std::pair<G, uint32_t>> ressources{{G::Groupe, groupe}, {G::Classe, c1}, {G::Classe, c2}};
    if (c.AvecClasse3) ressources.emplace_back(G::Classe, c3);
    if (c.DeuxiemeGroupe) ressources.emplace_back(G::Groupe, autre);
    const uint32_t cours = M.CreerCours({.Ressources = ressources});
    // The check receives only weeks, so it reads the table's current course; without this line it
    // would depend on wherever creation left the table.
    M.B->FCours->AccederParNumero(cours);
    EXPECT_EQ(ClassesEtPartiesCouvertesParLeGroupe(*M.B, SemainesEssai(1, 52)), c.Attendu) << c.Nom;
  }
}

// The first counts rest on seven courses: a father, its two children, a simple course, two
// cancelled ones and a class council. The counts by identifier come afterwards, on courses added
// later.
TEST(VerificationsCours, CountsByStatusParentageAndIdentifier) {
  TMoteurEssai M;
  const uint32_t pere = M.CreerCours({.Parente = Pa::CoursPere});
  M.CreerCours({.Parente = Pa::CoursFils, .Pere = pere});
  M.CreerCours({.Parente = Pa::CoursFils, .Pere = pere});
  const uint32_t simple = M.CreerCours({});
  M.CreerCours({.Statut = S::EnseignementAnnule});
  M.CreerCours({.Statut = S::EnseignementAnnule});
  M.CreerCours({.Statut = S::ConseilDeClasse});
  // The father and the simple course make 2; the two children are left out. The count by status
  // just below includes them and gives 4.
  EXPECT_EQ(NombreCoursNormauxNonFils(*M.B), 2u);
  EXPECT_EQ(NombreCoursDuStatut(*M.B, S::EnseignementNormal), 4u) << "children included";
  EXPECT_EQ(NombreCoursDuStatut(*M.B, S::EnseignementAnnule), 2u) << "the last present status, up to the end";
  // A status that no course holds must give 0, not the count of a neighbouring status.
  EXPECT_EQ(NombreCoursDuStatut(*M.B, S::EnseignementPermanence), 0u);
  EXPECT_EQ(NombreCoursDuStatut(*M.B, S::EnseignementRemplacement), 0u);

  // Copies the record, changes its identifier and writes it back through ModifierArticle. The last
  // test of this file changes a record in place instead, precisely to skip that step.
  const auto identifiant = [&](uint32_t ACours, uint32_t AIdentifiant) {
    TypeCours k = M.B->FCours->Get(ACours);
    k.IdentifiantCours = AIdentifiant;
    M.B->FCours->ModifierArticle(ACours, k);
  };
  // These two are normal simple courses, so they must be created after the counts by status:
  // earlier, they would raise those counts from 2 to 4 and from 4 to 6.
  const uint32_t copie1 = M.CreerCours({}), copie2 = M.CreerCours({});
  identifiant(simple, 77);
  identifiant(copie1, 77);
  identifiant(copie2, 77);
  M.B->FCours->AccederParNumero(simple);
  // Three courses carry identifier 77 and the answer is 2, because the current course is not
  // counted among its own namesakes.
  EXPECT_EQ(NombreCoursDeMemeIdentifiant(*M.B), 2u);
  EXPECT_EQ(M.B->FCours->NumArticleCourant(), simple);
}

// Looks for a resource of the father that no child holds. A class is also considered held when a
// child has one of its parts, groups are ignored, and rooms count only on request. A father
// without children fails the comparison for each resource that counts, so one teacher is enough to
// give true.
TEST(VerificationsCours, FatherWithAResourceNoChildHolds) {
  struct Cas {
    const char* Nom;
    // The second member of each pair is a rank starting at 1 within its kind, not a table number;
    // it is translated once the fixture of the case exists.
    std::vector<std::pair<G, uint32_t>> Pere;
    std::vector<std::vector<std::pair<G, uint32_t>>> Fils;
    bool AvecSalles;
    bool Attendu;
  };
  // Resources are numbered in a fixture made fresh for each case: teachers 1, 2; class 1 with part 1;
  // room 1; group 1.
  const Cas cas[] = {
      {"every teacher in a child",
       {{G::Professeur, 1}, {G::Professeur, 2}},
       {{{G::Professeur, 1}}, {{G::Professeur, 2}}},
       false,
       false},
      {"a teacher in no child", {{G::Professeur, 1}, {G::Professeur, 2}}, {{{G::Professeur, 1}}}, false, true},
      {"the class through a child's part", {{G::Classe, 1}}, {{{G::PartieDivision, 1}}}, false, false},
      {"a group left over never counts", {{G::Groupe, 1}}, {{{G::Professeur, 1}}}, false, false},
      {"a room left over, rooms ignored", {{G::Salle, 1}}, {{{G::Professeur, 1}}}, false, false},
      {"a room left over, rooms counted", {{G::Salle, 1}}, {{{G::Professeur, 1}}}, true, true},
      {"no child", {{G::Professeur, 1}}, {}, false, true},
  };
  for (const Cas& c : cas) {
    TMoteurEssai M;
    // Gives, for each kind, the real numbers in order of rank: Professeur with rank 2 becomes the
    // second teacher created.
    std::map<G, std::vector<uint32_t>> numeros;
    const uint32_t classe = M.B.Classe();
    numeros[G::Professeur] = {M.B.Professeur(), M.B.Professeur()};
    numeros[G::Classe] = {classe};
    // The part must belong to the same class that the father holds; this link is what lets a
    // child's part stand for the father's class.
    numeros[G::PartieDivision] = {M.B.Partie(classe)};
    numeros[G::Salle] = {M.B.Salle()};
    numeros[G::Groupe] = {M.B.Groupe()};
    const auto reelles = [&](const std::vector<std::pair<G, uint32_t>>& ARessources) {
      std::vector<std::pair<G, uint32_t>> r;
      // Both lookups use at, so a case that names a kind or a rank not set up above throws and
      // does not quietly test another resource.
      for (const auto& [genre, rang] : ARessources) r.emplace_back(genre, numeros.at(genre).at(rang - 1));
      return r;
    };
    const uint32_t pere = M.CreerCours({.Parente = Pa::CoursPere, .Ressources = reelles(c.Pere)});
    for (const auto& fils : c.Fils) M.CreerCours({.Parente = Pa::CoursFils, .Pere = pere, .Ressources = reelles(fils)});
    EXPECT_EQ(PereAvecRessourceHorsFils(*M.B, pere, c.AvecSalles), c.Attendu) << c.Nom;
  }
  TMoteurEssai M;
  const uint32_t prof = M.B.Professeur();
  // The teacher is indeed in no child, and rooms are counted too, but the course is not a father,
  // so the answer is false.
  EXPECT_FALSE(PereAvecRessourceHorsFils(*M.B, M.CreerCours({.Ressources = {{G::Professeur, prof}}}), true))
      << "a simple course";
  EXPECT_FALSE(PereAvecRessourceHorsFils(*M.B, 999, true));
}

// The course must hold at least one class of the calendar and at least one part of it. Resources
// of another calendar do no harm as long as one of each kind fits; the next test covers the
// opposite rule, where a single outsider is enough.
TEST(VerificationsCours, ClassAndClassPartOfTheCalendar) {
  TMoteurEssai M;
  const uint32_t calendrier = M.B.Calendrier(1), autre = M.B.Calendrier(2);
  // Creates a class and attaches it to a calendar by rewriting its record, then returns its
  // number. The parts created later are given no calendar of their own: they are judged by that of
  // their class.
  const auto classe = [&](uint32_t ACalendrier) {
    const uint32_t numero = M.B.Classe();
    TypeClasse c = M.B->FClasse->Get(numero);
    c.NumeroCalendrier = ACalendrier;
    M.B->FClasse->ModifierArticle(numero, c);
    return numero;
  };
  // Two classes of the same calendar, with the part made on the second. The successful case pairs
  // the first class with the part of the other, which shows that the class and the part need not
  // be related.
  const uint32_t dedans = classe(calendrier), dedans2 = classe(calendrier), dehors = classe(autre);
  const uint32_t partieDedans = M.B.Partie(dedans2), partieDehors = M.B.Partie(dehors);
  struct Cas {
    const char* Nom;
    std::vector<std::pair<G, uint32_t>> Ressources;
    bool Attendu;
  };
  const Cas cas[] = {
      {"class and part of the calendar", {{G::Classe, dedans}, {G::PartieDivision, partieDedans}}, true},
      {"part of another calendar", {{G::Classe, dedans}, {G::PartieDivision, partieDehors}}, false},
      {"class of another calendar", {{G::Classe, dehors}, {G::PartieDivision, partieDedans}}, false},
      {"either among others",
       {{G::Classe, dehors}, {G::Classe, dedans}, {G::PartieDivision, partieDehors}, {G::PartieDivision, partieDedans}},
       true},
      {"a class without part", {{G::Classe, dedans}}, false},
  };
  // The cases share one base and each adds its course to it. This works because the check is given
  // a course number, so courses left by earlier cases do not change the answer.
  for (const Cas& c : cas)
    EXPECT_EQ(CoursAvecClasseEtPartieDuCalendrier(*M.B, M.CreerCours({.Ressources = c.Ressources}), calendrier),
              c.Attendu)
        << c.Nom;
  EXPECT_FALSE(CoursAvecClasseEtPartieDuCalendrier(*M.B, 999, calendrier));
}

// True here means an inconsistency: one class, or one part through its class, whose calendar
// differs from the one given. A course without class or part has nothing to contradict it and
// gives false.
TEST(VerificationsCours, ClassesAndPartsOutsideTheCalendar) {
  TMoteurEssai M;
  const uint32_t calendrier = M.B.Calendrier(1), autre = M.B.Calendrier(2);
  const auto classe = [&](uint32_t ACalendrier) {
    const uint32_t numero = M.B.Classe();
    TypeClasse c = M.B->FClasse->Get(numero);
    c.NumeroCalendrier = ACalendrier;
    M.B->FClasse->ModifierArticle(numero, c);
    return numero;
  };
  // The third class has calendar number 0, meaning no calendar. Zero is compared like any other
  // number: asked with 0, this class agrees, while a class of calendar 1 on the same course makes
  // it inconsistent.
  const uint32_t dedans = classe(calendrier), dehors = classe(autre), sans = classe(0);
  const uint32_t partieDedans = M.B.Partie(dedans), partieDehors = M.B.Partie(dehors);
  struct Cas {
    const char* Nom;
    std::vector<std::pair<G, uint32_t>> Ressources;
    uint32_t Calendrier;
    bool Attendu;
  };
  const Cas cas[] = {
      {"no class nor part", {}, calendrier, false},
      {"a class and a part of the calendar",
       {{G::Classe, dedans}, {G::PartieDivision, partieDedans}},
       calendrier,
       false},
      {"a part of a class of another", {{G::Classe, dedans}, {G::PartieDivision, partieDehors}}, calendrier, true},
      {"a class of another", {{G::Classe, dehors}}, calendrier, true},
      {"calendar 0, a class of none", {{G::Classe, sans}}, 0, false},
      {"calendar 0, a class of one", {{G::Classe, sans}, {G::Classe, dedans}}, 0, true},
  };
  for (const Cas& c : cas) {
    // The function takes a calendar but no course, so the course just created has to be made
    // current first.
    M.B->FCours->AccederParNumero(M.CreerCours({.Ressources = c.Ressources}));
    EXPECT_EQ(CalendrierCoursCourantIncoherent(*M.B, c.Calendrier), c.Attendu) << c.Nom;
  }
}

// DansDomaine and EstExtrait are flags stored in the course records. The test sets them by hand,
// so the counts depend on these flags alone and not on a real extraction or a real choice of
// period.
TEST(VerificationsCours, ExtractedAndSimpleOrFatherCounts) {
  TMoteurEssai M;
  // Completer writes the two flags into the record being created. It captures by value, so each
  // course keeps the arguments of its own call.
  const auto cours = [&](Pa AParente, uint32_t APere, bool ADansDomaine, bool AEstExtrait, E AEtat = E::APoser,
                         S AStatut = S::EnseignementNormal) {
    return M.CreerCours(
        {.Etat = AEtat, .Parente = AParente, .Pere = APere, .Statut = AStatut, .Completer = [=](TypeCours& k) {
           k.DansDomaine = ADansDomaine;
           k.EstExtrait = AEstExtrait;
         }});
  };
  // The father and the seven courses after it differ by one trait at a time, so each count below
  // can be checked by listing the lines that match.
  const uint32_t pere = cours(Pa::CoursPere, 0, true, true);
  cours(Pa::CoursFils, pere, true, true);
  cours(Pa::CoursFils, pere, true, true);
  cours(Pa::CoursSimple, 0, true, true);
  cours(Pa::CoursSimple, 0, true, true, E::Pose);
  cours(Pa::CoursSimple, 0, false, true);                                   // outside the period
  cours(Pa::CoursSimple, 0, true, false);                                   // not extracted
  cours(Pa::CoursSimple, 0, true, true, E::APoser, S::EnseignementAnnule);  // not a lesson
  // Normal courses with both flags set: the father, its two children and the two simple ones, the
  // placed one included, make 5. The argument true includes the children; with false they drop out
  // and 3 remain.
  EXPECT_EQ(NombreCoursExtraits(*M.B, true), 5u);
  EXPECT_EQ(NombreCoursExtraits(*M.B, false), 3u);

  struct Cas {
    S Statut;
    E Etat;
    bool DansDomaine, EstExtrait;
    uint32_t Attendu;
  };
  // The flags are matched exactly, and false does not mean "any". Normal and unplaced with both
  // flags gives 2, the father and one simple course, the children never counting; with DansDomaine
  // false it gives 1, the single course outside the period; with both false, none matches.
  const Cas cas[] = {
      {S::EnseignementNormal, E::APoser, true, true, 2},   {S::EnseignementNormal, E::Pose, true, true, 1},
      {S::EnseignementNormal, E::APoser, false, true, 1},  {S::EnseignementNormal, E::APoser, true, false, 1},
      {S::EnseignementNormal, E::APoser, false, false, 0}, {S::EnseignementAnnule, E::APoser, true, true, 1},
  };
  for (const Cas& c : cas)
    EXPECT_EQ(NombreCoursSimplesOuPeres(*M.B, c.Statut, c.Etat, c.DansDomaine, c.EstExtrait), c.Attendu)
        << static_cast<int>(c.Statut) << " " << static_cast<int>(c.Etat) << " " << c.DansDomaine << c.EstExtrait;
}

// Two independent reasons lead to true: a resource of the father that its children lack, or, when
// closure is checked, weeks that are all closed. Each father below is built to trigger at most one
// of them.
TEST(VerificationsCours, RealSpreadOfAFatherOrOfClosedWeeks) {
  TMoteurEssai M;
  const uint32_t calendrier = M.B.Calendrier(1);
  // Weeks 3 to 6 are the closed ones of the calendar. The call that initialises the closed domains
  // must come after this link, as it has to find the period already in place.
  M.B.Lien(M.B.Alternance("A"), calendrier, M.B.Periode("Close", SemainesEssai(3, 6), true));
  M.B->FRequetesDomaines->InitialiserDomainesClotures();
  const uint32_t prof = M.B.Professeur(), salle = M.B.Salle();
  // Makes a father with a single child on the same weeks, and the child holds only the first
  // teacher. Whatever else the father is given is therefore in no child. The father's record is
  // returned by value, as it stands once the child has been created.
  const auto pere = [&](const TypeDomaine& ASemaines, std::vector<std::pair<G, uint32_t>> ARessources) {
    const uint32_t numero = M.CreerCours({.Semaines = ASemaines,
                                          .Parente = Pa::CoursPere,
                                          .Ressources = std::move(ARessources),
                                          .Completer = [&](TypeCours& k) { k.NumeroCalendrier = calendrier; }});
    M.CreerCours(
        {.Semaines = ASemaines, .Parente = Pa::CoursFils, .Pere = numero, .Ressources = {{G::Professeur, prof}}});
    return M.B->FCours->Get(numero);
  };
  const TypeCours profHorsFils = pere(SemainesEssai(1, 52), {{G::Professeur, prof}, {G::Professeur, M.B.Professeur()}});
  const TypeCours salleHorsFils = pere(SemainesEssai(1, 52), {{G::Professeur, prof}, {G::Salle, salle}});
  // Weeks 3 to 5 lie inside the closed weeks 3 to 6, so this father counts as closed. The next
  // one, on 5 to 8, has 5 and 6 closed but 7 and 8 open, and one open week is enough to escape.
  const TypeCours clos = pere(SemainesEssai(3, 5), {{G::Professeur, prof}});
  const TypeCours ouvert = pere(SemainesEssai(5, 8), {{G::Professeur, prof}});
  struct Cas {
    const char* Nom;
    // A reference to one of the local records above, which outlive the table of cases.
    const TypeCours& Cours;
    bool Cloture, Salles, Attendu;
  };
  // Checking closure also makes rooms count, even with Salles false: the father with a room gives
  // true that way although its weeks 1 to 52 are not all closed. With both arguments false the
  // same father gives false.
  const Cas cas[] = {
      {"a teacher in no child", profHorsFils, false, false, true},
      {"a room, rooms ignored", salleHorsFils, false, false, false},
      {"a room, rooms counted", salleHorsFils, false, true, true},
      {"a room counts when closure is checked", salleHorsFils, true, false, true},
      {"closed weeks not asked", clos, false, false, false},
      {"every week closed", clos, true, false, true},
      {"weeks 7 and 8 open", ouvert, true, false, false},
  };
  for (const Cas& c : cas) EXPECT_EQ(ControleRepartitionReelle(*M.B, c.Cours, c.Cloture, c.Salles), c.Attendu) << c.Nom;
}

// Calendar 1 of two halves H1 (1-26), H2 (27-52) and the whole year; calendar 0 has the whole year.
struct TSemestresEssai {
  TMoteurEssai M{true};
  // Number of the calendar of halves, set by the constructor and given to each course made through
  // Cours.
  uint32_t Semestres = 0;

  // Creates the periods and links them under one alternation. The year is linked twice, to the
  // calendar of halves and to calendar 0, so that classes without a calendar also have a period.
  TSemestresEssai() {
    const uint32_t alternance = M.B.Alternance("A");
    const uint32_t annee = M.B.AnneeComplete();
    Semestres = M.B.Calendrier(1);
    M.B.Lien(alternance, Semestres, annee);
    M.B.Lien(alternance, Semestres, M.B.Periode("H1", SemainesEssai(1, 26)));
    M.B.Lien(alternance, Semestres, M.B.Periode("H2", SemainesEssai(27, 52)));
    M.B.Lien(alternance, 0, annee);
  }

  // A course of the calendar over the whole year, holding each resource on its own weeks; current.
  uint32_t Cours(std::vector<std::tuple<G, uint32_t, TypeDomaine>> ARessources, TypeCoursEssai ACours = {}) {
    // The caller's function is copied before the member is replaced, and the new one captures that
    // copy. Reading ACours.Completer from inside the new function would find the function itself
    // and call it without end.
    const auto completer = ACours.Completer;
    ACours.Completer = [&, completer](TypeCours& k) {
      k.NumeroCalendrier = Semestres;
      // Runs after the calendar has been set, so a case may still override it; a case without a
      // function of its own is skipped.
      if (completer) completer(k);
    };
    const uint32_t numero = M.CreerCours(ACours);
    // Relations are added one by one so that each resource can have its own weeks, which may be
    // narrower than those of the course or even empty.
    for (const auto& [genre, ressource, semaines] : ARessources) M.B.Relation(numero, genre, ressource, semaines);
    // The checks called on this fixture read the current course, so the new course is left current
    // for them.
    M.B->FCours->AccederParNumero(numero);
    return numero;
  }
};

// Bounds are included, so the halves meet between weeks 26 and 27 without gap or overlap. They
// must stay equal to the H1 and H2 periods created by the fixture, or the expected results no
// longer follow from the cases.
const TypeDomaine H1 = SemainesEssai(1, 26), H2 = SemainesEssai(27, 52), Annee = SemainesEssai(1, 52);

// The first teacher is present in weeks 1 to 26. A second one in weeks 10 to 12 falls in the same
// half and gives true; in weeks 27 to 52 each half has one teacher and the answer is false, even
// though the calendar's whole-year period contains both.
TEST(VerificationsCours, ReplacementWithSeveralTeachersInOnePeriod) {
  struct Cas {
    const char* Nom;
    S Statut;
    // For the two other statuses the second teacher is there all year and so overlaps the first;
    // only the status can explain their false answer.
    TypeDomaine Semaines2;  // the second teacher's
    bool Attendu;
  };
  const Cas cas[] = {
      {"both in the first half", S::EnseignementRemplacement, SemainesEssai(10, 12), true},
      {"one per half, never two together", S::EnseignementRemplacement, H2, false},
      {"a normal lesson", S::EnseignementNormal, Annee, false},
      {"a cancelled course", S::EnseignementAnnule, Annee, false},
  };
  for (const Cas& c : cas) {
    TSemestresEssai T;
    const uint32_t p1 = T.M.B.Professeur(), p2 = T.M.B.Professeur();
    T.Cours({{G::Professeur, p1, H1}, {G::Professeur, p2, c.Semaines2}}, {.Statut = c.Statut});
    EXPECT_EQ(SubstitutAvecPlusieursProfs(*T.M.B), c.Attendu) << c.Nom;
  }
}

// The cover is judged period by period. Class 3 present in weeks 27 to 52 leaves the second half
// uncovered, since the group does not contain it. A group present in weeks 1 to 26 leaves classes
// 1 and 2 without one in the second half. Either is enough for true.
TEST(VerificationsCours, APeriodWithoutACoveringGroup) {
  struct Cas {
    const char* Nom;
    // An empty domain still creates a relation for class 3, but one that applies in no week, so
    // the class must not count against the group.
    TypeDomaine SemainesGroupe, SemainesClasse3;  // class 3 is no component of the group
    bool Attendu;
  };
  const Cas cas[] = {
      {"the group all year, class 3 never", Annee, TypeDomaine::DomaineVide(), false},
      {"class 3 in the second half", Annee, H2, true},
      {"the group in the first half only", H1, TypeDomaine::DomaineVide(), true},
  };
  for (const Cas& c : cas) {
    TSemestresEssai T;
    const uint32_t c1 = T.M.B.Classe(), c2 = T.M.B.Classe(), c3 = T.M.B.Classe(), groupe = T.M.B.Groupe();
    T.M.B.Composante(groupe, G::Classe, c1);
    T.M.B.Composante(groupe, G::Classe, c2);
    T.Cours({{G::Groupe, groupe, c.SemainesGroupe},
             {G::Classe, c1, Annee},
             {G::Classe, c2, Annee},
             {G::Classe, c3, c.SemainesClasse3}});
    EXPECT_EQ(ExistePeriodeSansGroupeCouvrant(*T.M.B), c.Attendu) << c.Nom;
  }
}

// Turns the set into the names of its values, separated by spaces, so that a failed comparison
// shows readable text. The values are walked in the order of the enumeration, and expected strings
// must list them in that order. An empty set gives an empty string, which the test below reads as
// "no obstacle".
std::string NomsObstacles(TypeObstaclesCoEnseignement AObstacles) {
  std::string noms;
  for (size_t v = 0; v < NbValeurs<TypeObstacleCoEnseignement>(); ++v)
    if (AObstacles.Contient(static_cast<TypeObstacleCoEnseignement>(v)))
      noms += (noms.empty() ? "" : " ") + InfoType<TypeObstacleCoEnseignement>()->NomsValeurs[v];
  return noms;
}

// Obstacles add up in one set, so each case changes one trait and expects exactly what that trait
// brings. An own subject, weighting or alternation on a teacher's relation brings two obstacles;
// on a class's relation the same kind of change brings only the general one.
TEST(VerificationsCours, ObstaclesToCoTeaching) {
  struct Cas {
    const char* Nom;
    TypeCoursEssai Cours;
    TypeDomaine Semaines2;                                       // the second teacher's
    std::function<void(TypeRelationCoursRessource&)> Precision;  // on the first teacher's relation
    bool PrecisionSurClasse;                                     // the precision on the class relation instead
    std::string Attendu;
  };
  const auto matiere = [](TypeRelationCoursRessource& r) { r.NumeroMatiere = 4242; };
  const auto ponderation = [](TypeRelationCoursRessource& r) { r.NumeroPonderation = 7; };
  const auto alternance = [](TypeRelationCoursRessource& r) { r.NumeroAlternance = 4243; };
  // The weeks examined. The first teacher is there all year, so the second one decides: on 1 to 10
  // there are two, on 20 to 30 only one remains within these weeks.
  const TypeDomaine D = SemainesEssai(1, 10);
  const Cas cas[] = {
      {"two teachers on the weeks", {}, D, nullptr, false, ""},
      {"the second teacher elsewhere", {}, SemainesEssai(20, 30), nullptr, false, "oceMoinsDeDeuxProfs"},
      {"a father", {.Parente = Pa::CoursPere}, D, nullptr, false, "oceCoursPere"},
      {"a distribution mode",
       {.Completer = [](TypeCours& k) { k.ModeRepartition = TypeModeRepartition::Simple; }},
       D,
       nullptr,
       false,
       "oceRepartition"},
      {"a teacher's own subject", {}, D, matiere, false, "ocePrecisions oceProfPrecise"},
      {"a teacher's own weighting", {}, D, ponderation, false, "ocePrecisions oceProfPrecise"},
      {"a teacher's own alternation", {}, D, alternance, false, "ocePrecisions oceProfPrecise"},
      {"a class's own subject", {}, D, matiere, true, "ocePrecisions"},
      {"a replacement", {.Statut = S::EnseignementRemplacement}, D, nullptr, false, "oceNonNormal"},
  };
  for (const Cas& c : cas) {
    TMoteurEssai M;
    const uint32_t p1 = M.B.Professeur(), p2 = M.B.Professeur(), classe = M.B.Classe();
    // Created without resources; the relations are added by hand so that their numbers are known
    // and one of them can be modified below.
    const uint32_t cours = M.CreerCours(c.Cours);
    const uint32_t r1 = M.B.Relation(cours, G::Professeur, p1, Annee);
    M.B.Relation(cours, G::Professeur, p2, c.Semaines2);
    const uint32_t rc = M.B.Relation(cours, G::Classe, classe, Annee);
    // Cases that pass nullptr leave the three relations as created.
    if (c.Precision) {
      const uint32_t r = c.PrecisionSurClasse ? rc : r1;
      TypeRelationCoursRessource relation = M.B->FRelationCoursRessource->Get(r);
      c.Precision(relation);
      M.B->FRelationCoursRessource->ModifierArticle(r, relation);
    }
    EXPECT_EQ(NomsObstacles(ObstaclesCoEnseignement(*M.B, cours, D)), c.Attendu) << c.Nom;
    // The yes-or-no functions must agree with the set: yes exactly when it is empty. The one that
    // takes no number needs the course made current first.
    EXPECT_EQ(CoursPeutEtreCoEnseignement(*M.B, cours, D), c.Attendu.empty()) << c.Nom;
    M.B->FCours->AccederParNumero(cours);
    EXPECT_EQ(CoursCourantPeutEtreCoEnseignement(*M.B, D), c.Attendu.empty()) << c.Nom;
  }
  TMoteurEssai M;
  // An unknown course is reported as not normal and nothing more; the lack of teachers is not
  // added.
  EXPECT_EQ(NomsObstacles(ObstaclesCoEnseignement(*M.B, 999, SemainesEssai(1, 10))), "oceNonNormal");
  const uint32_t pere = M.CreerCours({.Parente = Pa::CoursPere});
  const uint32_t fils = M.CreerCours({.Parente = Pa::CoursFils, .Pere = pere});
  // This child holds no teacher, so two obstacles are expected together. It shows that the search
  // does not stop at the first one found.
  EXPECT_EQ(NomsObstacles(ObstaclesCoEnseignement(*M.B, fils, SemainesEssai(1, 10))),
            "oceMoinsDeDeuxProfs oceCoursFils");
}

// Same walk as NomsObstacles, for export anomalies: names in the order of the enumeration, and an
// empty string when there are none.
std::string NomsAnomalies(TypeAnomaliesExportCours AAnomalies) {
  std::string noms;
  for (size_t v = 0; v < NbValeurs<TypeAnomalieExportCours>(); ++v)
    if (AAnomalies.Contient(static_cast<TypeAnomalieExportCours>(v)))
      noms += (noms.empty() ? "" : " ") + InfoType<TypeAnomalieExportCours>()->NomsValeurs[v];
  return noms;
}

// Most cases start from a placed course with one teacher and one class, which has no anomaly, and
// alter one thing. Some anomalies hide others: two teachers together on two classes without group
// give only aecMultiProfs, and a replacement gives nothing although it has neither class nor
// teacher.
TEST(VerificationsCours, ExportAnomaliesOfACourse) {
  // Teachers 1, 2; classes 1, 2 of no calendar, class 3 of the calendar of halves; group 1 of classes 1
  // and 2; room 1. A course is placed over the whole year unless its case says otherwise.
  struct Ressource {
    G Genre;
    // Starts at 1 within its kind and is translated to a real number once the fixture of the case
    // exists.
    uint32_t Rang;
    TypeDomaine Semaines = Annee;
  };
  struct Cas {
    const char* Nom;
    std::vector<Ressource> Ressources;
    std::string Attendu;
    // Cases that omit this member test a placed course. A case that writes empty braces replaces
    // this default with the fixture's own, and that is how "unplaced" is obtained.
    TypeCoursEssai Cours = {.Etat = E::Pose};
  };
  // Limits the export to marks. The same unplaced course then gives aecNonPlaceNotation in place
  // of aecNonPlace.
  const auto seulementNotes = [](TypeCours& k) {
    k.StatusExportationTamBrix = TypeStatusExportationTamBrix::STB_ExporterSeulementNotation;
  };
  // Partial presence has its own anomalies: a class in weeks 1 to 26 of a year-long course gives
  // aecClasseAbsente, not aecSansClasse, and a second teacher limited to that half gives
  // aecMultiProfsPartiel. The group makes no such difference: absent, or there for half the year,
  // it gives aecGroupesIncomplets.
  const Cas cas[] = {
      {"a sound course", {{G::Professeur, 1}, {G::Classe, 1}}, ""},
      {"unplaced", {{G::Professeur, 1}, {G::Classe, 1}}, "aecNonPlace", {}},
      {"unplaced, marks only",
       {{G::Professeur, 1}, {G::Classe, 1}},
       "aecNonPlaceNotation",
       {.Completer = seulementNotes}},
      {"no class", {{G::Professeur, 1}}, "aecSansClasse"},
      {"a class the first half only", {{G::Professeur, 1}, {G::Classe, 1, H1}}, "aecClasseAbsente"},
      {"no teacher", {{G::Classe, 1}}, "aecSansProf"},
      {"a teacher the second half only", {{G::Professeur, 1, H2}, {G::Classe, 1}}, "aecProfAbsent"},
      {"two teachers all year", {{G::Professeur, 1}, {G::Professeur, 2}, {G::Classe, 1}}, "aecMultiProfs"},
      {"two teachers the first half",
       {{G::Professeur, 1}, {G::Professeur, 2, H1}, {G::Classe, 1}},
       "aecMultiProfsPartiel"},
      {"two teachers of a co-teaching course",
       {{G::Professeur, 1}, {G::Professeur, 2}, {G::Classe, 1}},
       "aecCoEnseignement",
       {.Etat = E::Pose, .Completer = [](TypeCours& k) { k.CoEnseignement = true; }}},
      {"two teachers of a distributed course",
       {{G::Professeur, 1}, {G::Professeur, 2}, {G::Classe, 1}},
       "",
       {.Etat = E::Pose, .Completer = [](TypeCours& k) { k.ModeRepartition = TypeModeRepartition::Simple; }}},
      {"a class of a calendar, all year", {{G::Professeur, 1}, {G::Classe, 3}}, "aecCalendrier"},
      {"a class of the calendar, the first half",
       {{G::Professeur, 1, H1}, {G::Classe, 3, H1}},
       "",
       {.Etat = E::Pose, .Semaines = H1}},
      {"two classes of their group", {{G::Professeur, 1}, {G::Classe, 1}, {G::Classe, 2}, {G::Groupe, 1}}, ""},
      {"two classes without group", {{G::Professeur, 1}, {G::Classe, 1}, {G::Classe, 2}}, "aecGroupesIncomplets"},
      {"two classes, the group the first half",
       {{G::Professeur, 1}, {G::Classe, 1}, {G::Classe, 2}, {G::Groupe, 1, H1}},
       "aecGroupesIncomplets"},
      {"two classes without group, two teachers together",
       {{G::Professeur, 1}, {G::Professeur, 2}, {G::Classe, 1}, {G::Classe, 2}},
       "aecMultiProfs"},
      {"a replacement", {}, "", {.Statut = S::EnseignementRemplacement}},
  };
  for (const Cas& c : cas) {
    TSemestresEssai T;
    std::map<G, std::vector<uint32_t>> numeros;
    numeros[G::Professeur] = {T.M.B.Professeur(), T.M.B.Professeur()};
    const uint32_t c1 = T.M.B.Classe(), c2 = T.M.B.Classe(), c3 = T.M.B.Classe();
    // Class 3 alone joins the calendar of halves. The course itself has that calendar in each
    // case, so the anomaly aecCalendrier comes from the class: the same year-long course with
    // class 1 has none.
    TypeClasse k3 = T.M.B->FClasse->Get(c3);
    k3.NumeroCalendrier = T.Semestres;
    T.M.B->FClasse->ModifierArticle(c3, k3);
    numeros[G::Classe] = {c1, c2, c3};
    const uint32_t groupe = T.M.B.Groupe();
    T.M.B.Composante(groupe, G::Classe, c1);
    T.M.B.Composante(groupe, G::Classe, c2);
    numeros[G::Groupe] = {groupe};
    std::vector<std::tuple<G, uint32_t, TypeDomaine>> ressources;
    for (const Ressource& r : c.Ressources)
      ressources.emplace_back(r.Genre, numeros.at(r.Genre).at(r.Rang - 1), r.Semaines);
    // The course description is passed by value, so the function that Cours wraps around Completer
    // does not alter the table of cases.
    const uint32_t cours = T.Cours(ressources, c.Cours);
    EXPECT_EQ(NomsAnomalies(AnomaliesExportCoursCourant(*T.M.B)), c.Attendu) << c.Nom;
    // The anomalies are gathered by reading relations, groups and periods; the caller must still
    // find its own course current afterwards.
    EXPECT_EQ(T.M.B->FCours->NumArticleCourant(), cours) << c.Nom;
  }
}

// aecCoursPere is expected throughout, and aecPrecisionPere joins it when a class is held by no
// child and the father has several teachers. With one teacher, the same stray class is not
// reported.
TEST(VerificationsCours, ABadlyPrecisedFatherOfSeveralTeachers) {
  struct Cas {
    const char* Nom;
    bool ClasseHorsFils, SalleHorsFils, UnSeulProf;
    std::string Attendu;
    // The expected answer when rooms are counted. It differs from the anomalies in the room case:
    // the export ignores a stray room, while this check reports it.
    bool MalPreciseAvecSalles;
  };
  const Cas cas[] = {
      {"every resource in a child", false, false, false, "aecCoursPere", false},
      {"a class in no child", true, false, false, "aecPrecisionPere aecCoursPere", true},
      {"a room in no child: only with rooms", false, true, false, "aecCoursPere", true},
      {"a class in no child, one teacher", true, false, true, "aecCoursPere", false},
  };
  for (const Cas& c : cas) {
    TSemestresEssai T;
    const uint32_t p1 = T.M.B.Professeur(), p2 = T.M.B.Professeur();
    const uint32_t c1 = T.M.B.Classe(), c2 = T.M.B.Classe(), salle = T.M.B.Salle();
    const auto reparti = [](TypeCours& k) { k.ModeRepartition = TypeModeRepartition::Personnalise; };
    std::vector<std::tuple<G, uint32_t, TypeDomaine>> ressources{{G::Professeur, p1, Annee}, {G::Classe, c1, Annee}};
    if (!c.UnSeulProf) ressources.emplace_back(G::Professeur, p2, Annee);
    if (c.ClasseHorsFils) ressources.emplace_back(G::Classe, c2, Annee);
    if (c.SalleHorsFils) ressources.emplace_back(G::Salle, salle, Annee);
    const uint32_t pere = T.Cours(ressources, {.Etat = E::Pose, .Parente = Pa::CoursPere, .Completer = reparti});
    // Between them, the two children hold each teacher of the father and class 1. What can be
    // missing is therefore just the class or the room that a case adds to the father.
    T.M.CreerCours({.Etat = E::Pose,
                    .Parente = Pa::CoursFils,
                    .Pere = pere,
                    .Ressources = {{G::Professeur, p1}, {G::Classe, c1}}});
    // With one teacher the second child repeats the first teacher; giving it the other would
    // introduce a teacher that the father does not have.
    T.M.CreerCours({.Etat = E::Pose,
                    .Parente = Pa::CoursFils,
                    .Pere = pere,
                    .Ressources = {{G::Professeur, c.UnSeulProf ? p1 : p2}, {G::Classe, c1}}});
    // The father was made current on creation, but two courses have been created since.
    // Positioning the table again keeps the checks independent of where creation leaves it.
    T.M.B->FCours->AccederParNumero(pere);
    EXPECT_EQ(NomsAnomalies(AnomaliesExportCoursCourant(*T.M.B)), c.Attendu) << c.Nom;
    EXPECT_EQ(RessourceMalPreciseDansCoursCourant(*T.M.B, true), c.MalPreciseAvecSalles) << c.Nom;
  }
}

// The function is given a course number and the rank of a base, not the base itself. It must
// answer false for an unknown course and for a rank without a base, as well as when the index no
// longer matches the record.
TEST(VerificationsCours, TheIdentifierIndexOfABaseOfARank) {
  TMoteurEssai M(true);  // the base at rank 7
  // The identifiers are created in the order 30, 10, 50, so the order of creation differs from
  // that of the identifiers, and the course under test has a neighbour on each side.
  const uint32_t cours = M.CreerCours({.Completer = [](TypeCours& k) { k.IdentifiantCours = 30; }});
  M.CreerCours({.Completer = [](TypeCours& k) { k.IdentifiantCours = 10; }});
  M.CreerCours({.Completer = [](TypeCours& k) { k.IdentifiantCours = 50; }});
  EXPECT_TRUE(CoursDIdentifiantIndexe(cours, 7));
  EXPECT_FALSE(CoursDIdentifiantIndexe(999, 7));
  EXPECT_FALSE(CoursDIdentifiantIndexe(cours, 8)) << "no base at that rank";
  // The record changed behind the index's back: the search lands on another identifier.
  M.B->FCours->Contenu(cours)->IdentifiantCours = 5;
  EXPECT_FALSE(CoursDIdentifiantIndexe(cours, 7));
  // Puts back the value that the index was built with, so that record and index agree again before
  // the fixture is destroyed.
  M.B->FCours->Contenu(cours)->IdentifiantCours = 30;
}

}  // namespace NV_FICHIER
}  // namespace nv::test
