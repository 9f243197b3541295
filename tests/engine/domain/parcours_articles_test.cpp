// The traversals of linked articles over a small timetable base: the courses of a teacher of two
// occurrences (merged visits, one per relation without fusion, statuses, an empty domain, forced visits
// of empty weeks, stopping), the resources of a course in genre order with their weeks and counts, the
// children of a parent course, the relations of a course, of a weighting and under the week lock, the
// courses of a subject, of an identifier, of statuses, the overlapping siblings, the periods of a
// calendar, the small routines; for each family, a routine that throws leaves every table where it was.
#include "engine/domain/parcours_articles.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "model/params/support/base_zyv_essai.h"
#include "model/shared/genres_semaines.h"
#include "model/shared/table_drv_calendrier.h"
#include "model/shared/table_drv_professeur.h"
#include "model/timetable/table_zyv_cours.h"
#include "model/timetable/table_zyv_disponibilite.h"
#include "model/timetable/table_zyv_relation_cours.h"
#include "model/timetable/table_zyv_relation_cours_ressource.h"
#include "model/timetable/types_cours.h"

namespace nv::test {
namespace NV_FICHIER {

using G = TypeGenreRessource;
using ST = TypeStatutCours;

// Both ends belong to the domain: weeks 11 to 20 met with weeks 5 to 15 are expected below as
// weeks 11 to 15.
TypeDomaine S(int ADebut, int AFin) { return SemainesEssai(ADebut, AFin); }

// Teacher P2 (two occurrences) holds K1 through two relations (weeks 1-10 and 11-20) and K2 (30-40);
// the substitute course K3 (every week); teacher P1 holds K4 through a relation without weeks. K1 also
// holds class C, its part C.1 and room R. Parent course K5 has children K6 and K7.
class ParcoursArticles : public ::testing::Test {
 protected:
  // Runs anew for each test, so a test may add relations without disturbing the others. Courses
  // and resources come before the relations because these take their numbers.
  ParcoursArticles() {
    P1 = B.Professeur();
    P2 = B.Professeur(2);
    C = B.Classe();
    C1 = B.Partie(C);
    R = B.Salle();
    K1 = B.Cours();
    K2 = B.Cours();
    K3 = B.Cours(ST::EnseignementRemplacement);
    K4 = B.Cours();
    K5 = B.Cours(ST::EnseignementNormal, TypeParenteCours::CoursPere);
    K6 = B.Cours(ST::EnseignementNormal, TypeParenteCours::CoursFils, K5);
    K7 = B.Cours(ST::EnseignementNormal, TypeParenteCours::CoursFils, K5);
    // Created out of order: the walks follow the indexes, not the creation.
    RR = B.Relation(K1, G::Salle, R, S(1, 52));
    // The later weeks are created first on purpose: for the same course and resource the walks are
    // expected to give R1b before R1a, which a walk sorted by weeks would not.
    R1b = B.Relation(K1, G::Professeur, P2, S(11, 20));
    R1a = B.Relation(K1, G::Professeur, P2, S(1, 10));
    RC1 = B.Relation(K1, G::PartieDivision, C1, S(1, 30));
    RC = B.Relation(K1, G::Classe, C, S(1, 52));
    B.Relation(K2, G::Professeur, P2, S(30, 40));
    B.Relation(K3, G::Professeur, P2, S(1, 52));
    // The empty domain meets no week, so a walk reaches K4 through P1 only when it is forced.
    B.Relation(K4, G::Professeur, P1, TypeDomaine::DomaineVide());
  }

  // The course table's current article at each call; the routine stops at the course AArret.
  std::function<bool()> Noter(std::vector<uint32_t>& AVisites, uint32_t AArret = 0) {
    // The list is captured by reference and must outlive the routine. The number is recorded
    // before the comparison, so the course that stops the walk is in the list too. With AArret
    // left at 0 the walk goes to its end, since no visited course has number 0.
    return [this, &AVisites, AArret] {
      AVisites.push_back(B->FCours->NumArticleCourant());
      return AVisites.back() == AArret;
    };
  }

  // The number members are set to 0 before the constructor body runs, and the body then gives them
  // their values.
  TBaseZyvEssai B;
  uint32_t P1 = 0, P2 = 0, C = 0, C1 = 0, R = 0, K1 = 0, K2 = 0, K3 = 0, K4 = 0, K5 = 0, K6 = 0, K7 = 0;
  uint32_t R1a = 0, R1b = 0, RR = 0, RC1 = 0, RC = 0;
};

// The routines of the method forms: an object noting the current article of a table.
struct TNoteur {
  // The type has no constructor: the tests fill Table and an empty list by aggregate
  // initialisation, so the order of these two fields matters.
  TXiCourant* Table;
  std::vector<uint32_t> Visites;
  // Callers pass the same object as receiver and as data pointer; the comparison then shows that
  // the walk hands the data on unchanged. Answering false lets the walk go on.
  bool Noter(void* ADonnees) {
    EXPECT_EQ(ADonnees, this);
    Visites.push_back(Table->NumArticleCourant());
    return false;
  }
  // Takes the number from the visited resource and does not read Table, so any table may be given
  // when only this method is used.
  bool NoterRessource(TypeRessourceParcourue& ARessource) {
    Visites.push_back(ARessource.Numero);
    return false;
  }
};

// Each case walks the courses of one teacher and compares the numbers visited, in order. A
// repeated number means one visit per relation, so the lists also check the merging.
TEST_F(ParcoursArticles, TheCoursesOfAResource) {
  const TypeMasqueStatuts normaux = MasqueStatut(ST::EnseignementNormal);
  const TypeMasqueStatuts avecRemplacements = normaux | MasqueStatut(ST::EnseignementRemplacement);
  struct TCas {
    const char* Nom;
    uint32_t Professeur;
    TypeMasqueStatuts Statuts;
    TypeDomaine Domaine;
    TypeOptionsParcoursCours Options;
    std::vector<uint32_t> Attendus;
  };
  // With week 15 alone, the merged weeks 1-20 of K1 contain it and K1 is visited once; without
  // fusion R1b (11-20) meets it and R1a (1-10) does not, again one visit. With weeks 35-52, K1 has
  // ended at week 20, K2 (30-40) still meets the domain, and K3 enters through the second status.
  const TCas cas[] = {
      {"two relations of two occurrences merge", P2, normaux, S(1, 52), {}, {K1, K2}},
      {"without fusion, one visit per relation", P2, normaux, S(1, 52), {.SansFusion = true}, {K1, K1, K2}},
      {"the merged weeks meet the domain", P2, normaux, S(15, 15), {}, {K1}},
      {"without fusion, only the relation that meets it", P2, normaux, S(15, 15), {.SansFusion = true}, {K1}},
      {"an empty domain visits nothing", P2, normaux, TypeDomaine::DomaineVide(), {}, {}},
      {"an empty domain, weeks ignored", P2, normaux, TypeDomaine::DomaineVide(), {.IgnorerDomaine = true}, {K1, K2}},
      {"two statuses", P2, avecRemplacements, S(35, 52), {}, {K2, K3}},
      {"a relation without weeks is not on the domain", P1, normaux, S(1, 52), {}, {}},
      {"a relation without weeks, forced", P1, normaux, S(1, 52), {.Forcer = true}, {K4}},
  };
  for (const TCas& c : cas) {
    SCOPED_TRACE(c.Nom);
    std::vector<uint32_t> visites;
    // False means that no routine stopped the walk, which is also the answer when nothing is
    // visited.
    EXPECT_FALSE(ParcoursCoursDesStatutsDeRessourceSurDomaine(*B, G::Professeur, c.Professeur, c.Statuts, c.Domaine,
                                                              c.Options, Noter(visites)));
    EXPECT_EQ(visites, c.Attendus);
  }
  // The first true stops the walk, which answers it.
  std::vector<uint32_t> visites;
  EXPECT_TRUE(ParcoursCoursDeRessourceSurDomaine(*B, G::Professeur, P2, ST::EnseignementNormal, S(1, 52), {},
                                                 Noter(visites, K1)));
  // K2 would also meet weeks 1-52, so its absence shows that nothing is visited after the stop.
  EXPECT_EQ(visites, (std::vector<uint32_t>{K1}));
}

// A routine receives no course or relation; it reads them from the tables. This test fixes which
// article each table stands on during a visit, with and without fusion.
TEST_F(ParcoursArticles, WhileTheRoutineRunsTheVisitedArticlesAreCurrent) {
  // Only the address counts: the routine must get this very pointer back.
  int data = 0;
  std::vector<uint32_t> relations;
  ParcoursCoursDesStatutsDeRessourceSurDomaine(
      *B, G::Professeur, P2, MasqueStatut(ST::EnseignementNormal), S(1, 52), {.SansFusion = true},
      [&](void* ADonnees) {
        EXPECT_EQ(ADonnees, &data);
        // The reference is to the current article of the table, so it is read only during the
        // visit.
        const TypeRelationCoursRessource& r = B->FRelationCoursRessource->ArticleCourant();
        EXPECT_EQ(r.NumeroCours, B->FCours->NumArticleCourant());
        relations.push_back(B->FRelationCoursRessource->NumArticleCourant());
        return false;
      },
      &data);
  // An ASSERT, because the next lines index the list. The three visits are R1b, R1a and the
  // relation of K2.
  ASSERT_EQ(relations.size(), 3u);
  EXPECT_EQ(relations[0], R1b) << "same course and resource: the index keeps creation order";
  EXPECT_EQ(relations[1], R1a);
  // Merged, the relation table stands on the last merged relation.
  relations.clear();
  // The form for the current resource takes no number: the teacher table must stand on P2 before
  // the call.
  B->FProfesseur->AccederParNumero(P2);
  ParcoursCoursDesStatutsDeRessourceCouranteSurDomaine(
      *B, G::Professeur, MasqueStatut(ST::EnseignementNormal), S(1, 52), {}, [&] {
        // Stopping at the first course leaves one number in the list. K1 merges R1b then R1a, so
        // the table stands on R1a when the routine runs.
        relations.push_back(B->FRelationCoursRessource->NumArticleCourant());
        return true;
      });
  EXPECT_EQ(relations, (std::vector<uint32_t>{R1a}));
}

// Checks what a visit hands to its routine: genre, number, weeks cut to the domain, and the count
// of relations behind the visit. The resource's own table must stand on it meanwhile, and the
// course table must not move.
TEST_F(ParcoursArticles, TheResourcesOfACourse) {
  struct TVisite {
    G Genre;
    // Occurrences belongs to the resource itself (2 for P2), whereas DansCours depends on the
    // walk: 2 when R1a and R1b are merged, 1 for each of them alone, 0 for a forced visit without
    // week.
    uint32_t Numero, Occurrences;
    TypeDomaine Semaines;
    uint32_t DansCours;
    bool operator==(const TVisite&) const = default;
  };
  struct TCas {
    const char* Nom;
    TypeDomaine Domaine;
    TypeOptionsParcoursCours Options;
    std::vector<TVisite> Attendues;
  };
  // For weeks 5-12 without fusion, R1b (11-20) gives 11-12 and R1a (1-10) gives 5-10, in index
  // order. For weeks 25-35 the teacher's weeks 1-20 are left out and the part's 1-30 become 25-30.
  // Forced on week 45, the teacher and the part are visited all the same, with an empty domain and
  // a count of 0.
  const TCas cas[] = {
      {"genre order, the two relations merged",
       S(1, 52),
       {},
       {{G::Professeur, P2, 2, S(1, 20), 2},
        {G::Classe, C, 1, S(1, 52), 1},
        {G::PartieDivision, C1, 1, S(1, 30), 1},
        {G::Salle, R, 1, S(1, 52), 1}}},
      {"without fusion",
       S(5, 12),
       {.SansFusion = true},
       {{G::Professeur, P2, 2, S(11, 12), 1},
        {G::Professeur, P2, 2, S(5, 10), 1},
        {G::Classe, C, 1, S(5, 12), 1},
        {G::PartieDivision, C1, 1, S(5, 12), 1},
        {G::Salle, R, 1, S(5, 12), 1}}},
      {"the weeks are those of the domain",
       S(25, 35),
       {},
       {{G::Classe, C, 1, S(25, 35), 1}, {G::PartieDivision, C1, 1, S(25, 30), 1}, {G::Salle, R, 1, S(25, 35), 1}}},
      {"forced: visits out of the domain with no week",
       S(45, 45),
       {.Forcer = true},
       {{G::Professeur, P2, 2, TypeDomaine::DomaineVide(), 0},
        {G::Classe, C, 1, S(45, 45), 1},
        {G::PartieDivision, C1, 1, TypeDomaine::DomaineVide(), 0},
        {G::Salle, R, 1, S(45, 45), 1}}},
  };
  // The table stands on a course other than the one walked; were it on K1, the check in the
  // routine could not tell whether the walk had moved it.
  B->FCours->AccederParNumero(K2);
  for (const TCas& c : cas) {
    SCOPED_TRACE(c.Nom);
    std::vector<TVisite> visites;
    EXPECT_FALSE(ParcoursRessourcesDeCoursSurDomaine(*B, K1, c.Domaine, c.Options, [&](TypeRessourceParcourue& AR) {
      visites.push_back({AR.Genre, AR.Numero, AR.NombreOccurrences, AR.Domaine, AR.NombreOccurrencesDansCours});
      EXPECT_EQ(B->TableDuGenreRessource(AR.Genre)->NumArticleCourant(), AR.Numero);
      EXPECT_EQ(B->FCours->NumArticleCourant(), K2) << "the course table is not moved";
      return false;
    }));
    EXPECT_EQ(visites, c.Attendues);
  }
  std::vector<uint32_t> professeurs;
  // K1 is given by number to the next walk, but the two walks of the current course further down
  // rely on this position.
  B->FCours->AccederParNumero(K1);
  // Without fusion P2 would come twice; the true answered at its first visit leaves one number.
  EXPECT_TRUE(ParcoursRessourcesDuGenreDeCoursSurDomaine(*B, K1, G::Professeur, S(1, 52), {.SansFusion = true},
                                                         [&](TypeRessourceParcourue& AR) {
                                                           professeurs.push_back(AR.Numero);
                                                           return true;
                                                         }));
  EXPECT_EQ(professeurs, (std::vector<uint32_t>{P2}));
  int visites = 0;
  ParcoursRessourcesDuCoursCourantSurDomaine(*B, S(1, 52), {}, [&](TypeRessourceParcourue&) {
    ++visites;
    return false;
  });
  // The teacher once for its two relations, then the class, the part and the room.
  EXPECT_EQ(visites, 4);

  // The distinct resources: the two-occurrence teacher once, over both relations, and the walk stops
  // at the first routine that answers true; no week, no visit.
  std::vector<std::pair<uint32_t, TypeDomaine>> distinctes;
  // Records before stopping, so the size of the list counts the walks that reached a visit. The
  // list is shared by the two calls that follow.
  auto premiere = [&](TypeRessourceParcourue& AR) {
    distinctes.push_back({AR.NombreOccurrencesDansCours, AR.Domaine});
    return true;
  };
  EXPECT_TRUE(ParcoursRessourcesDistinctesDuCoursCourant(*B, S(1, 52), premiere));
  EXPECT_EQ(distinctes, (std::vector<std::pair<uint32_t, TypeDomaine>>{{2, S(1, 20)}}));
  EXPECT_FALSE(ParcoursRessourcesDistinctesDeCoursSurDomaine(*B, K1, TypeDomaine::DomaineVide(), premiere));
  // Still the single entry of the first call: on an empty domain the routine is not called.
  EXPECT_EQ(distinctes.size(), 1u);
}

// Walks the children of K5 by number, then asks for those of a current course that has none: the
// second call must answer false without a visit.
TEST_F(ParcoursArticles, TheChildrenOfAParentCourse) {
  std::vector<uint32_t> visites;
  EXPECT_FALSE(ParcoursFilsDeCours(*B, K5, Noter(visites)));
  EXPECT_EQ(visites, (std::vector<uint32_t>{K6, K7}));
  visites.clear();
  // The form for the current course reads its father from the course table, so K1 must be current
  // first.
  B->FCours->AccederParNumero(K1);
  EXPECT_FALSE(ParcoursFilsDuCoursCourant(*B, Noter(visites))) << "a simple course has no child";
  EXPECT_TRUE(visites.empty());
}

// Every family of walks, stopped by an exception of the routine at its first visit, leaves the course,
// relation, teacher and child-link tables on the articles they stood on.
TEST_F(ParcoursArticles, ARoutineThatThrowsLeavesEveryTableWhereItWas) {
  // The generic parameter pack lets one lambda serve routines without argument, with a visited
  // resource or with a lock context. The return type is written out because a body that only
  // throws would deduce void where a bool is needed.
  auto lancer = [](auto&&...) -> bool { throw std::runtime_error("routine"); };
  // EXPECT_THROW needs the routine to run, so each of these walks must find at least one article.
  // The fixture sets neither a weighting nor an identifier: the case on weighting 0 and the one on
  // the identifier of K4 count on what the created articles hold by default.
  const std::pair<const char*, std::function<void()>> familles[] = {
      {"courses of a resource",
       [&] {
         ParcoursCoursDesStatutsDeRessourceSurDomaine(*B, G::Professeur, P2, MasqueStatut(ST::EnseignementNormal),
                                                      S(1, 52), {}, lancer);
       }},
      {"resources of a course", [&] { ParcoursRessourcesDeCoursSurDomaine(*B, K1, S(1, 52), {}, lancer); }},
      {"distinct resources of a course",
       [&] { ParcoursRessourcesDistinctesDeCoursSurDomaine(*B, K1, S(1, 52), lancer); }},
      {"children of a course", [&] { ParcoursFilsDeCours(*B, K5, lancer); }},
      {"relations of a course", [&] { ParcoursRelationsDeCoursSurDomaine(*B, K1, S(1, 52), lancer); }},
      {"relations of a weighting", [&] { ParcoursRelationsDePonderation(*B, 0, lancer); }},
      {"relations under the lock",
       [&] {
         // The lock covers the same weeks as the domain, so it excludes no relation and the
         // routine is reached.
         TypeParametresVerrouSemaines verrou;
         verrou.FDomaineVerrouillage = S(1, 52);
         ParcoursRelationsDeRessourceDuCoursDansDomaineVerrouille(*B, G::Professeur, P2, K1, verrou, S(1, 52), lancer);
       }},
      {"courses of an identifier, staying on the one found", [&] { ParcoursCoursDeMemeIdentifiant(*B, true, lancer); }},
  };
  // The tables are positioned again for each family, so a walk that fails to restore them does not
  // upset the next case.
  for (const auto& [nom, parcours] : familles) {
    SCOPED_TRACE(nom);
    B->FCours->AccederParNumero(K4);
    B->FRelationCoursRessource->AccederParNumero(R1b);
    B->FProfesseur->AccederParNumero(P1);
    B->FRelationCours->AccederAuDernier(B->FRelationCours->IndexCreation());
    const uint32_t lien = B->FRelationCours->NumArticleCourant();
    // Without a current link the comparison after the walk would be 0 with 0 and show nothing.
    ASSERT_NE(lien, 0u);
    EXPECT_THROW(parcours(), std::runtime_error);
    EXPECT_EQ(B->FCours->NumArticleCourant(), K4);
    EXPECT_EQ(B->FRelationCoursRessource->NumArticleCourant(), R1b);
    EXPECT_EQ(B->FProfesseur->NumArticleCourant(), P1);
    EXPECT_EQ(B->FRelationCours->NumArticleCourant(), lien);
    // A right position is not enough: an entry left on the save stack by the exception would be
    // taken by a later restore, which would then go to the wrong article.
    EXPECT_TRUE(B->FCours->PileSauvegarde().EstVide());
    EXPECT_TRUE(B->FRelationCoursRessource->PileSauvegarde().EstVide());
  }
}

// The routine gets the child through the course table and, as argument, how many of its relations
// were counted. Afterwards the course table must be back on the father.
TEST_F(ParcoursArticles, TheChildrenOfTheCurrentFatherThatHoldAResource) {
  // K6 holds only the part C1, which is what the case on the whole class C relies on. K7 gets two
  // overlapping relations of the same teacher, weeks 1-10 and 5-20, to check the count.
  B.Relation(K6, G::PartieDivision, C1, S(1, 10));
  B.Relation(K7, G::Professeur, P2, S(1, 10));
  B.Relation(K7, G::Professeur, P2, S(5, 20));
  struct TCas {
    const char* Nom;
    uint32_t Courant;
    G Genre;
    uint32_t Numero;
    TypeDomaine Domaine;
    std::vector<std::pair<uint32_t, uint32_t>> Attendus;  // child, relations counted
  };
  // For weeks 15-52, the first relation of K7 (1-10) is outside the domain and the second (5-20)
  // meets it, hence a count of 1 rather than 2. Weeks 30-40 meet neither, so K7 is not visited.
  const TCas cas[] = {
      {"a class held through its part", K5, G::Classe, C, S(1, 52), {{K6, 1}}},
      {"two relations of the teacher", K5, G::Professeur, P2, S(1, 52), {{K7, 2}}},
      {"counted from the first one on the domain", K5, G::Professeur, P2, S(15, 52), {{K7, 1}}},
      {"out of the domain", K5, G::Professeur, P2, S(30, 40), {}},
      {"an empty domain", K5, G::Professeur, P2, TypeDomaine::DomaineVide(), {}},
      {"a simple course has no child", K1, G::Professeur, P2, S(1, 52), {}},
  };
  for (const TCas& c : cas) {
    SCOPED_TRACE(c.Nom);
    B->FCours->AccederParNumero(c.Courant);
    std::vector<std::pair<uint32_t, uint32_t>> visites;
    EXPECT_FALSE(
        ParcoursFilsDuCoursCourantAvecRessource(*B, c.Genre, c.Numero, c.Domaine, [&](void*, uint32_t ANombre) {
          visites.emplace_back(B->FCours->NumArticleCourant(), ANombre);
          return false;
        }));
    EXPECT_EQ(visites, c.Attendus);
    // During the visit the table stood on the child; code that follows the walk counts on the
    // father being current again.
    EXPECT_EQ(B->FCours->NumArticleCourant(), c.Courant);
  }
  // A routine that throws: the course table back on the father, the other tables where they were.
  B->FCours->AccederParNumero(K5);
  B->FRelationCoursRessource->AccederParNumero(R1b);
  B->FProfesseur->AccederParNumero(P1);
  // This routine takes no argument, unlike the one above: the walk accepts both shapes.
  EXPECT_THROW(ParcoursFilsDuCoursCourantAvecRessource(*B, G::Professeur, P2, S(1, 52),
                                                       []() -> bool { throw std::runtime_error("routine"); }),
               std::runtime_error);
  EXPECT_EQ(B->FCours->NumArticleCourant(), K5);
  EXPECT_EQ(B->FRelationCoursRessource->NumArticleCourant(), R1b);
  EXPECT_EQ(B->FProfesseur->NumArticleCourant(), P1);
}

TEST_F(ParcoursArticles, TheRelationsOfACourseOfAWeightingAndOfAResourceUnderTheLock) {
  // In the order of the index by course: genre, then resource, then number.
  std::vector<uint32_t> relations;
  // Shared by several walks and adding to the same list, which is therefore cleared before each
  // new expectation.
  auto noter = [&] {
    relations.push_back(B->FRelationCoursRessource->NumArticleCourant());
    return false;
  };
  EXPECT_FALSE(ParcoursRelationsDeCoursSurDomaine(*B, K1, S(1, 52), noter));
  // RC1 was created before RC, yet the class comes before the part: genre decides first, and
  // creation order only separates the two relations of the teacher.
  EXPECT_EQ(relations, (std::vector<uint32_t>{R1b, R1a, RC, RC1, RR}));
  relations.clear();
  B->FCours->AccederParNumero(K1);
  EXPECT_FALSE(ParcoursRelationsDuCoursCourantSurDomaineParRoutine(*B, S(25, 35), noter));
  EXPECT_EQ(relations, (std::vector<uint32_t>{RC, RC1, RR})) << "the teacher's weeks are out of the domain";
  TNoteur noteur{B->FRelationCoursRessource, {}};
  // The part's weeks stop at 30, just before the domain starts at 31, so RC1 is left out.
  EXPECT_FALSE(ParcoursRelationsDuCoursCourantSurDomaine(*B, S(31, 52), &noteur, noteur, &TNoteur::Noter));
  EXPECT_EQ(noteur.Visites, (std::vector<uint32_t>{RC, RR}));

  // A weighting's relations, in creation order, whatever their course.
  TypeRelationCoursRessource r = B.NouvelleRelation(K4, G::Salle, R);
  // r is a local article; nothing is in the table before CreerRelation. It is changed and created
  // a second time to get two relations of one weighting in different courses.
  r.NumeroPonderation = 77;
  const uint32_t w1 = B.CreerRelation(r);
  r.NumeroCours = K2;
  const uint32_t w2 = B.CreerRelation(r);
  relations.clear();
  EXPECT_FALSE(ParcoursRelationsDePonderation(*B, 77, noter));
  EXPECT_EQ(relations, (std::vector<uint32_t>{w1, w2}));

  // A resource's relations in a course, their weeks within the lock's.
  struct TVue {
    uint32_t Relation;
    TypeDomaine Semaines;
    bool operator==(const TVue&) const = default;
  };
  struct TCas {
    const char* Nom;
    TypeDomaine Verrou;
    std::vector<TVue> Attendues;
  };
  // With the lock on weeks 5-15, R1b (11-20) is seen as 11-15 and R1a (1-10) as 5-10. With 15-40,
  // only R1b remains, as 15-20, since R1a ends at week 10.
  const TCas cas[] = {
      {"both relations, cut to the lock", S(5, 15), {{R1b, S(11, 15)}, {R1a, S(5, 10)}}},
      {"one relation out of the lock", S(15, 40), {{R1b, S(15, 20)}}},
      {"nothing in the lock", S(30, 40), {}},
  };
  for (const TCas& c : cas) {
    SCOPED_TRACE(c.Nom);
    std::vector<TVue> vues;
    TypeParametresVerrouSemaines verrou;
    verrou.FDomaineVerrouillage = c.Verrou;
    // The domain asked and the weeks cut to the lock reach the routine separately: Domaine stays
    // 1-52 in each case while Semaines changes from one relation to the next.
    EXPECT_FALSE(ParcoursRelationsDeRessourceDuCoursDansDomaineVerrouille(
        *B, G::Professeur, P2, K1, verrou, S(1, 52), [&](const TypeContexteRelationVerrouillee& AContexte) {
          EXPECT_EQ(AContexte.Genre, G::Professeur);
          EXPECT_EQ(AContexte.Numero, P2);
          EXPECT_EQ(AContexte.Domaine, S(1, 52));
          vues.push_back({B->FRelationCoursRessource->NumArticleCourant(), AContexte.Semaines});
          return false;
        }));
    EXPECT_EQ(vues, c.Attendues);
  }
}

// The method forms take an object and a pointer to its method in place of a callable, with the
// data pointer passed before them.
TEST_F(ParcoursArticles, TheFormsOfTheCurrentArticleAndOfAMethod) {
  TNoteur cours{B->FCours, {}};
  // Needed twice: the first walk starts from the current teacher, and the occurrence count at the
  // end of the test reads the same current article.
  B->FProfesseur->AccederParNumero(P2);
  EXPECT_FALSE(ParcoursCoursDeRessourceCouranteSurDomaineMethode(*B, G::Professeur, ST::EnseignementNormal, S(1, 52),
                                                                 {}, &cours, cours, &TNoteur::Noter));
  EXPECT_FALSE(ParcoursFilsDeCoursMethode(*B, K5, &cours, cours, &TNoteur::Noter));
  // Both walks add to the same list: K1 and K2 from the teacher, then K6 and K7 from the father.
  EXPECT_EQ(cours.Visites, (std::vector<uint32_t>{K1, K2, K6, K7}));
  TNoteur ressources{B->FCours, {}};
  // The data pointer can be null here because NoterRessource takes no data.
  EXPECT_FALSE(ParcoursRessourcesDuGenreDeCoursSurDomaineMethode(*B, K1, G::Classe, S(1, 52), {}, nullptr, ressources,
                                                                 &TNoteur::NoterRessource));
  EXPECT_EQ(ressources.Visites, (std::vector<uint32_t>{C}));
  EXPECT_EQ(NombreOccurrencesRessourceCourante(*B, G::Professeur), 2u);
}

// Courses of a subject, of one identifier, overlapping siblings, courses of statuses on a domain and the
// periods of a course's calendar.
class AutresParcoursDeCours : public ::testing::Test {
 protected:
  // The fields are changed before the course is created, so it enters the table with its final
  // values. Answers the number of the new course.
  uint32_t CoursAvec(auto AModifier) {
    TypeCours c = B.NouveauCours();
    AModifier(c);
    return B.CreerCours(c);
  }
  // Unlike the routine of the other fixture, this one is told which table to read, since some
  // walks here visit periods. Table and list are held by reference and must outlive it.
  std::function<bool()> Noter(TXiCourant& ATable, std::vector<uint32_t>& AVisites, uint32_t AArret = 0) {
    return [&ATable, &AVisites, AArret] {
      AVisites.push_back(ATable.NumArticleCourant());
      return AVisites.back() == AArret;
    };
  }
  TBaseZyvEssai B;
};

// A course can be linked to a subject by its own field or by a relation; the two flags choose
// which links are followed.
TEST_F(AutresParcoursDeCours, TheCoursesOfASubject) {
  constexpr uint32_t M = 42;
  // The lambda captures nothing and can still read M because M is a compile-time constant.
  const uint32_t propre = CoursAvec([](TypeCours& c) { c.NumeroMatiere = M; });
  // Same subject but a replacement course: its number is not kept, as no case expects it.
  CoursAvec([](TypeCours& c) {
    c.NumeroMatiere = M;
    c.StatutCours = ST::EnseignementRemplacement;
  });
  const uint32_t parProf = B.Cours();
  const uint32_t parSalle = B.Cours();
  TypeRelationCoursRessource r = B.NouvelleRelation(parProf, G::Professeur, B.Professeur());
  r.NumeroMatiere = M;
  B.CreerRelation(r);
  r.NumeroMatiere = M;
  // Only the course changes: the same teacher and subject now also link to propre, so it can be
  // found by both ways.
  r.NumeroCours = propre;
  B.CreerRelation(r);  // the same course found both ways is visited once
  // The relation of a room carries the subject too, yet parSalle is in no expected list: here only
  // the teacher's relation leads to a course.
  r = B.NouvelleRelation(parSalle, G::Salle, B.Salle());
  r.NumeroMatiere = M;
  B.CreerRelation(r);
  struct TCas {
    bool DeLaMatiere, Relations;
    std::vector<uint32_t> Attendus;
  };
  // With relations alone, propre is still found, through the relation added to it above; with both
  // flags false there is nothing to follow.
  const TCas cas[] = {
      {true, true, {propre, parProf}}, {true, false, {propre}}, {false, true, {propre, parProf}}, {false, false, {}}};
  for (const TCas& c : cas) {
    SCOPED_TRACE(testing::Message() << c.DeLaMatiere << c.Relations);
    std::vector<uint32_t> visites;
    EXPECT_FALSE(ParcoursCoursDeMatiere(*B, M, c.DeLaMatiere, c.Relations, Noter(*B->FCours, visites)));
    EXPECT_EQ(visites, c.Attendus);
  }
}

// Starts from a current course and visits those sharing its identifier, itself excluded. Where the
// table ends depends on two things: whether the routine stopped the walk and whether staying was
// asked.
TEST_F(AutresParcoursDeCours, TheOtherCoursesOfAnIdentifier) {
  auto identifiant = [&](uint32_t AIdentifiant) {
    return CoursAvec([&](TypeCours& c) { c.IdentifiantCours = AIdentifiant; });
  };
  const uint32_t a = identifiant(500), b = identifiant(500), c = identifiant(500), seul = identifiant(501);
  struct TCas {
    const char* Nom;
    uint32_t Depart;
    bool Rester;
    uint32_t Arret;
    std::vector<uint32_t> Attendus;
    uint32_t Final;
  };
  // Starting on b with a stop at c, the walk visits a, then c. Asked to stay, it leaves the table
  // on c; otherwise it would go back to b. If nothing stops it, it goes back to b in both
  // settings.
  const TCas cas[] = {
      {"the others, then back", b, false, 0, {a, c}, b},
      {"stopped, then back", b, false, a, {a}, b},
      {"stopped, staying on the course found", b, true, c, {a, c}, c},
      {"not stopped: back even when asked to stay", b, true, 0, {a, c}, b},
      {"the only course of its identifier", seul, true, 0, {}, seul},
  };
  for (const TCas& cas_ : cas) {
    SCOPED_TRACE(cas_.Nom);
    B->FCours->AccederParNumero(cas_.Depart);
    std::vector<uint32_t> visites;
    // Each non-zero Arret is a course the walk does reach, so the answer must be true exactly in
    // those cases.
    EXPECT_EQ(ParcoursCoursDeMemeIdentifiant(*B, cas_.Rester, Noter(*B->FCours, visites, cas_.Arret)), cas_.Arret != 0);
    EXPECT_EQ(visites, cas_.Attendus);
    EXPECT_EQ(B->FCours->NumArticleCourant(), cas_.Final);
    // Staying on the course found must still drop the saved position, or the next restore on this
    // table would go back to it.
    EXPECT_TRUE(B->FCours->PileSauvegarde().EstVide());
  }
}

TEST_F(AutresParcoursDeCours, OverlappingSiblingsAndCoursesOfStatuses) {
  const uint32_t pere = B.Cours(ST::EnseignementNormal, TypeParenteCours::CoursPere);
  // Place is the first place occupied and Duree the number of places: a course at place 0 with a
  // duration of 2 covers places 0 and 1.
  auto fils = [&](uint32_t APlace, uint32_t ADuree, TypeGenrePeriode APeriode) {
    return CoursAvec([&](TypeCours& c) {
      c.Parente = TypeParenteCours::CoursFils;
      c.NumeroCoursPere = pere;
      c.Place = APlace;
      c.Duree = ADuree;
      c.Periode = APeriode;
    });
  };
  const TypeGenrePeriode A = TypeGenrePeriode::SemaineA, Q = TypeGenrePeriode::SemaineB;  // Q: another kind
  // Seen from f1 (places 0 and 1), f2 at place 1 overlaps; f3 starts at 2, just after the end; f4
  // has no duration; f5 covers place 1 but in the other kind of week.
  const uint32_t f1 = fils(0, 2, A), f2 = fils(1, 1, A), f3 = fils(2, 1, A), f4 = fils(0, 0, A), f5 = fils(1, 2, Q);
  (void)f3;
  (void)f4;
  (void)f5;
  std::vector<uint32_t> visites;
  // The reference course is the current one, and it is not listed among its own siblings.
  B->FCours->AccederParNumero(f1);
  EXPECT_FALSE(ParcoursFreresChevauchantsDuCoursCourant(*B, Noter(*B->FCours, visites)));
  EXPECT_EQ(visites, (std::vector<uint32_t>{f2})) << "after its places, of no duration, of another week kind";
  EXPECT_EQ(B->FCours->NumArticleCourant(), f1);
  visites.clear();
  B->FCours->AccederParNumero(pere);
  EXPECT_FALSE(ParcoursFreresChevauchantsDuCoursCourant(*B, Noter(*B->FCours, visites)));
  EXPECT_TRUE(visites.empty()) << "a father is no child";

  // Ascending numbers although the index by status, parentage and father puts the father after n2.
  auto avecSemaines = [&](TypeStatutCours AStatut, const TypeDomaine& ASemaines, TypeParenteCours AParente) {
    return CoursAvec([&](TypeCours& c) {
      c.StatutCours = AStatut;
      c.DomaineCours = ASemaines;
      c.Parente = AParente;
    });
  };
  const TypeParenteCours simple = TypeParenteCours::CoursSimple;
  // n1 is made a parent so that the index order and the number order differ; with two simple
  // courses the check on ascending numbers would prove nothing.
  const uint32_t n1 = avecSemaines(ST::EnseignementNormal, S(1, 10), TypeParenteCours::CoursPere);
  const uint32_t n2 = avecSemaines(ST::EnseignementNormal, S(5, 30), simple);
  // The replacement is created before the council but expected after it: numbers ascend within one
  // status, not across the whole walk.
  const uint32_t remplacement = avecSemaines(ST::EnseignementRemplacement, S(1, 52), simple);
  const uint32_t conseil = avecSemaines(ST::ConseilDeClasse, S(1, 52), simple);
  struct TCas {
    TypeMasqueStatuts Statuts;
    TypeDomaine Domaine;
    std::vector<uint32_t> Attendus;
  };
  const TypeMasqueStatuts normaux = MasqueStatut(ST::EnseignementNormal);
  // Week 5 is in both 1-10 and 5-30; week 20 only in the weeks of n2. The father and children
  // created above are normal courses too, but no DomaineCours is set for them here and no list
  // expects them.
  const TCas cas[] = {
      {normaux, S(5, 5), {n1, n2}},
      {normaux, S(20, 20), {n2}},
      {static_cast<TypeMasqueStatuts>(normaux | MasqueStatut(ST::EnseignementRemplacement) |
                                      MasqueStatut(ST::ConseilDeClasse)),
       S(20, 20),
       {n2, conseil, remplacement}},
      {normaux, TypeDomaine::DomaineVide(), {}},
  };
  for (const TCas& c : cas) {
    visites.clear();
    EXPECT_FALSE(ParcoursCoursDesStatutsSurDomaine(*B, c.Statuts, c.Domaine, Noter(*B->FCours, visites)));
    EXPECT_EQ(visites, c.Attendus);
  }
  visites.clear();
  EXPECT_TRUE(ParcoursCoursDuStatutSurDomaine(*B, ST::EnseignementNormal, S(1, 52), Noter(*B->FCours, visites, n1)));
  EXPECT_EQ(visites, (std::vector<uint32_t>{n1}));
}

// A period is kept when it is linked to the calendar of the current course and meets its potential
// weeks. An optional filter can refuse more of them.
TEST_F(AutresParcoursDeCours, ThePeriodsOfACoursesCalendar) {
  const uint32_t calendrier = B.Calendrier(1), autre = B.Calendrier(2);
  const uint32_t alternance = B.Alternance("A"), alternance2 = B.Alternance("B");
  const uint32_t tard = B.Periode("Tard", S(20, 30));
  const uint32_t tot = B.Periode("Tôt", S(1, 10));
  const uint32_t fin = B.Periode("Fin", S(40, 45));
  const uint32_t ailleurs = B.Periode("Ailleurs", S(1, 52));
  B.Lien(alternance, calendrier, tard);
  B.Lien(alternance, calendrier, tot);
  B.Lien(alternance2, calendrier, tot);  // a period of two links is visited once
  B.Lien(alternance, calendrier, fin);
  B.Lien(alternance, autre, ailleurs);
  const uint32_t cours = CoursAvec([&](TypeCours& c) {
    c.NumeroCalendrier = calendrier;
    // Weeks 5-25 meet tard (20-30) on 20-25 and tot (1-10) on 5-10, but not fin (40-45). The
    // period ailleurs covers the whole year and is left out by its calendar alone.
    c.DomainePotentiel = S(5, 25);
  });
  B->FCours->AccederParNumero(cours);
  // Placed on a period that the walk does not visit, so that finding it current at the end shows
  // the position was restored.
  B->FPeriodeCalendrier->AccederParNumero(ailleurs);
  std::vector<uint32_t> visites;
  EXPECT_FALSE(ParcoursPeriodesCalendrierDuCoursCourant(*B, Noter(*B->FPeriodeCalendrier, visites)));
  // tard comes before tot: the order is not that of the weeks.
  EXPECT_EQ(visites, (std::vector<uint32_t>{tard, tot}));
  visites.clear();
  // The null pointer fills the data argument so that the filter can be given. The filter answers
  // true for the periods to keep; it refuses weeks 20-30, which removes tard.
  EXPECT_FALSE(ParcoursPeriodesCalendrierDuCoursCourant(
      *B, Noter(*B->FPeriodeCalendrier, visites), nullptr,
      [](const TypePeriodeCalendrier& APeriode) { return !(APeriode.DomainePeriode == S(20, 30)); }));
  EXPECT_EQ(visites, (std::vector<uint32_t>{tot}));
  EXPECT_EQ(B->FPeriodeCalendrier->NumArticleCourant(), ailleurs);
}

// The ready-made routines replace hand-written lambdas: one counts, one stops at the first visit,
// others collect numbers or unite weeks. Each writes to a variable of the caller, except the one
// for existence, whose result is the answer of the walk.
TEST(RoutinesDesParcours, CountExistCollectAndUnite) {
  TBaseZyvEssai b;
  const uint32_t p = b.Professeur(2), k1 = b.Cours(), k2 = b.Cours();
  const uint32_t pere = b.Cours(ST::EnseignementNormal, TypeParenteCours::CoursPere);
  const uint32_t fils = b.Cours(ST::EnseignementNormal, TypeParenteCours::CoursFils, pere);
  for (uint32_t k : {k2, k1, pere, fils}) b.Relation(k, G::Professeur, p, S(1, 5));
  // These weeks belong to the room, not to the teacher: they do not make the teacher's walk on
  // weeks 6-52 find k1, but they enter the union of weeks at the end.
  b.Relation(k1, G::Salle, b.Salle(), S(30, 31));
  const TypeMasqueStatuts normaux = MasqueStatut(ST::EnseignementNormal);
  uint32_t compte = 0;
  EXPECT_FALSE(ParcoursCoursDesStatutsDeRessourceSurDomaine(*b, G::Professeur, p, normaux, S(1, 52), {},
                                                            RoutineCompter(compte)));
  EXPECT_EQ(compte, 4u);
  EXPECT_TRUE(
      ParcoursCoursDesStatutsDeRessourceSurDomaine(*b, G::Professeur, p, normaux, S(1, 52), {}, RoutineExiste()));
  EXPECT_FALSE(
      ParcoursCoursDesStatutsDeRessourceSurDomaine(*b, G::Professeur, p, normaux, S(6, 52), {}, RoutineExiste()));
  // The last argument of RoutineAjouterCoursCourant sorts the courses: false takes those that are
  // not parents, children included, and true takes only the parents. Together the two sets make up
  // tous.
  EnsembleCardinal tous, simples, peres;
  ParcoursCoursDesStatutsDeRessourceSurDomaine(*b, G::Professeur, p, normaux, S(1, 52), {},
                                               RoutineAjouterCourant(*b->FCours, tous));
  ParcoursCoursDesStatutsDeRessourceSurDomaine(*b, G::Professeur, p, normaux, S(1, 52), {},
                                               RoutineAjouterCoursCourant(*b->FCours, simples, false));
  ParcoursCoursDesStatutsDeRessourceSurDomaine(*b, G::Professeur, p, normaux, S(1, 52), {},
                                               RoutineAjouterCoursCourant(*b->FCours, peres, true));
  EXPECT_EQ(tous.ToArray(), (std::vector<uint32_t>{k1, k2, pere, fils}));
  EXPECT_EQ(simples.ToArray(), (std::vector<uint32_t>{k1, k2, fils}));
  EXPECT_EQ(peres.ToArray(), (std::vector<uint32_t>{pere}));
  TypeDomaine semaines;
  // The teacher brings weeks 1-5 and the room 30-31; the gap from 6 to 29 must stay empty, so the
  // routine unites the weeks and does not stretch a range.
  ParcoursRessourcesDeCoursSurDomaine(*b, k1, S(1, 52), {}, RoutineUnirSemaines(semaines));
  TypeDomaine attendu = S(1, 5) + S(30, 31);
  EXPECT_EQ(semaines, attendu);
}

TEST(GenreArticleDispo, OfAResourceGenre) {
  // Checked at compile time, so the conversion must remain constexpr.
  static_assert(GenreArticleDispoDeGenreRessource(G::Classe) == TypeGenreArticleDispo::GA_Classe);
  static_assert(GenreArticleDispoDeGenreRessource(G::Salle) == TypeGenreArticleDispo::GA_Salle);
  // Only classes and rooms are checked above with a genre of their own; these three share the
  // teacher's value, so the conversion cannot be reversed.
  for (G genre : {G::Professeur, G::Groupe, G::PartieDivision})
    EXPECT_EQ(GenreArticleDispoDeGenreRessource(genre), TypeGenreArticleDispo::GA_Professeur);
}

}  // namespace NV_FICHIER
}  // namespace nv::test
