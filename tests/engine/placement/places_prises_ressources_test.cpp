// The places taken of each resource, and the relations kept of each resource and course, against their
// computation afresh, after every step: courses placed, moved, removed, their weeks changed, a father
// moved with its children, a child's father deleted, relations added, moved to another resource, their
// weeks changed and deleted, changes rolled back and committed, then a run of random steps; on every
// example school of fet-data (a missing package fails the test) after the import and after every tenth
// course taken off and put back. And what a resource answers: the weeks and family at each place, the
// families it is asked to pass over, a place past the last one kept.
#include "engine/placement/places_prises_ressources.h"

#include <gtest/gtest.h>

#include <ostream>
#include <random>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "engine/domain/support/import_fet.h"
#include "engine/placement/support/jeu_contraintes_essai.h"
#include "model/shared/table_drv_professeur.h"
#include "model/shared/table_drv_salle.h"
#include "model/timetable/base_xi_zyv.h"
#include "model/timetable/table_zyv_classe.h"
#include "model/timetable/table_zyv_cours.h"
#include "model/timetable/table_zyv_partie_de_classe.h"
#include "model/timetable/table_zyv_relation_cours_ressource.h"
#include "model/timetable/types_cours.h"

namespace nv {
// Each place taken as "place:weeks/family", for a failure's message.
void PrintTo(const TypePlacesPrises& APrises, std::ostream* AFlux) {
  // Places with no week taken are left out. The weeks are written in hexadecimal, and the stream
  // is set back to decimal at once because std::hex stays in force: weeks 0x1e of family 12 at
  // place 3 give "3:1e/12 ".
  for (size_t p = 0; p < APrises.Places.size(); ++p)
    if (APrises.Places[p].Semaines != 0)
      *AFlux << p << ":" << std::hex << APrises.Places[p].Semaines << std::dec << "/" << APrises.Places[p].Famille
             << " ";
  // Without this mark, two values that differ only by the flag would print the same text in a
  // failure.
  if (APrises.Deborde) *AFlux << "past the last place";
}
}  // namespace nv

namespace nv::test {
namespace NV_FICHIER {

using G = TypeGenreRessource;
using E = TypeEtatCours;
using P = TypeParenteCours;

// Every resource of the genres searched, each read from the upkeep against its computation afresh.
void VerifierToutes(TBaseXiZYV& B, TPlacesPrisesRessources& APrises, const std::string& AEtape) {
  // Each genre is paired with the table that gives its range of numbers; a genre absent from this
  // list is not compared.
  const std::pair<G, TXiClientServeur_*> tables[] = {{G::Professeur, B.FProfesseur},
                                                     {G::Classe, B.FClasse},
                                                     {G::PartieDivision, B.FPartieDeClasse},
                                                     {G::Salle, B.FSalle}};
  // The numbers go from 1 to the highest of the table with no test that a record still exists, so
  // a number whose record was deleted is compared as well.
  for (const auto& [genre, table] : tables)
    for (uint32_t n = 1; n <= table->NumeroMax(); ++n) {
      // A failed ASSERT only leaves this function, so a caller that goes on to further steps has
      // to look at HasFatalFailure itself.
      ASSERT_EQ(APrises.Lire(genre, n), CalculerPlacesPrises(B, genre, n))
          << AEtape << ": genre " << static_cast<int>(genre) << " number " << n;
      // Its relations kept beside them, against the index and their records.
      TypeRelationCoursRessource masque{};
      // Only the two fields compared by the first two levels of the index are filled; the course
      // number left at 0 plays no part in the search.
      masque.GenreRessource = genre;
      masque.NumeroRessource = n;
      std::vector<TypeRelationDeRessource> attendues;
      for (uint32_t r : B.FRelationCoursRessource->FIndexParRessourceEtCours->NumerosEgaux(&masque, 2)) {
        const TypeRelationCoursRessource& relation = B.FRelationCoursRessource->Get(r);
        // The expected list is in the order of the index, and comparing vectors takes order into
        // account: the upkeep must keep the same order, not just the same relations. The weeks are
        // those of the relation, not of its course.
        attendues.push_back({r, relation.NumeroCours, relation.DomaineRelation.ValeurMasquee()});
      }
      ASSERT_EQ(APrises.RelationsDeRessource(genre, n), attendues)
          << AEtape << ": relations of genre " << static_cast<int>(genre) << " number " << n;
    }
  // Each course's relations kept beside them, against the index.
  for (uint32_t k = 1; k <= B.FCours->NumeroMax(); ++k) {
    // The same check from the course's side: one level of the index, the course alone, whatever
    // the resource.
    TypeRelationCoursRessource masque{};
    masque.NumeroCours = k;
    const std::span<const uint32_t> index =
        B.FRelationCoursRessource->FIndexParCoursEtRessource->NumerosEgaux(&masque, 1);
    // The index answers a view on its numbers, copied into a vector to be comparable with the list
    // kept.
    ASSERT_EQ(APrises.RelationsDuCours(k), std::vector<uint32_t>(index.begin(), index.end()))
        << AEtape << ": relations of course " << k;
  }
}

// The common school: three teachers, a class with one part, and a room. The structure under test
// is not built here. Each test first creates its courses, then sets Prises, so that the first
// computation over existing courses is tested as well as the later upkeep.
class PlacesPrises : public ::testing::Test {
 protected:
  PlacesPrises() {
    for (int i = 0; i < 3; ++i) Profs.push_back(M.B.Professeur());
    C = M.B.Classe();
    Partie = M.B.Partie(C);
    R = M.B.Salle();
  }
  TBaseXiZYV& B() { return *M.B; }
  // The change is made on a copy, then written through the table's ModifierArticle, so the upkeep
  // meets it as it would any other modification of a course.
  void Changer(uint32_t ACours, const std::function<void(TypeCours&)>& AChanger) {
    TypeCours c = B().FCours->Get(ACours);
    AChanger(c);
    B().FCours->ModifierArticle(ACours, c);
  }
  // Prises is dereferenced without a test: it has to be set before the first call.
  void Verifier(const std::string& AEtape) { VerifierToutes(B(), *Prises, AEtape); }

  TMoteurEssai M;
  std::vector<uint32_t> Profs;
  uint32_t C = 0, Partie = 0, R = 0;
  // Null until the test asks for it. It is obtained from the base and not freed here.
  TPlacesPrisesRessources* Prises = nullptr;
};

TEST_F(PlacesPrises, AResourceGivesTheWeeksAndFamilyOfEachPlaceAndPassesOverTheFamiliesAsked) {
  // Course a covers places 3 and 4 on weeks 1 to 4, and b place 4 on weeks 5 and 6: they share a
  // place but no week. The third course has a place number but is not placed, so it must count
  // nowhere.
  const uint32_t a = M.CreerCours({.Etat = E::Pose,
                                   .Place = 3,
                                   .Duree = 2,
                                   .Semaines = SemainesEssai(1, 4),
                                   .Ressources = {{G::Professeur, Profs[0]}}});
  const uint32_t b = M.CreerCours(
      {.Etat = E::Pose, .Place = 4, .Semaines = SemainesEssai(5, 6), .Ressources = {{G::Professeur, Profs[0]}}});
  M.CreerCours({.Etat = E::APoser, .Place = 7, .Ressources = {{G::Professeur, Profs[0]}}});
  Prises = PlacesPrisesRessources(B());
  ASSERT_NE(Prises, nullptr);
  const TypePlacesPrises& lues = Prises->Lire(G::Professeur, Profs[0]);
  // The list stops at the last place taken: 4 is the highest, hence five entries, and the unplaced
  // course's 7 does not lengthen it.
  ASSERT_EQ(lues.Places.size(), 5u);
  EXPECT_EQ(lues.Places[2], TypePlacePrise{});
  constexpr uint32_t plusieurs = TPlacesPrisesRessources::FamillesMultiples;
  // One course only: its weeks, its family, which for a course without a father is its own number,
  // then the course itself and 0 for the absent second one.
  EXPECT_EQ(lues.Places[3], (TypePlacePrise{SemainesEssai(1, 4).ValeurMasquee(), a, a, 0}));
  // Weeks 1 to 4 and 5 to 6 are joined into 1 to 6. As two families meet here, the family becomes
  // the special value, and the two courses are kept in their order of arrival.
  EXPECT_EQ(lues.Places[4], (TypePlacePrise{SemainesEssai(1, 6).ValeurMasquee(), plusieurs, a, b}));
  const uint64_t toutes = SemainesEssai(1, 52).ValeurMasquee();
  struct Cas {
    uint32_t Place, Duree;
    uint64_t Semaines;
    uint32_t Famille;
    bool Prise;
  };
  // Passing over family a frees place 3, which a holds alone, but not place 4, where b remains.
  // The range of 100 places checks that the walk does not read beyond the five entries.
  const std::vector<Cas> cas = {
      {3, 1, toutes, 0, true},                                 // a's place
      {3, 1, toutes, a, false},                                // a's own family passed over
      {4, 1, toutes, a, true},                                 // b there too
      {3, 1, SemainesEssai(5, 52).ValeurMasquee(), 0, false},  // not a's weeks
      {0, 3, toutes, 0, false},                                // before
      {5, 100, toutes, 0, false},                              // after, and past the last place kept
      {7, 1, toutes, 0, false},                                // a course not placed
  };
  for (const Cas& c : cas)
    EXPECT_EQ(Prises->PriseParAutres(G::Professeur, Profs[0], c.Place, c.Duree, c.Semaines, c.Famille, 0), c.Prise)
        << c.Place << "+" << c.Duree;
  // A teacher without a course has nothing taken, however long the range.
  EXPECT_FALSE(Prises->PriseParAutres(G::Professeur, Profs[1], 0, 50, toutes, 0, 0));
  // The courses there: each place held by two at most, else none (the resource is to be walked).
  std::vector<uint32_t> cours{99};
  // The 99 put in the list beforehand must disappear: the answer replaces the content and is not
  // added to it.
  EXPECT_TRUE(Prises->PriseParAutres(G::Professeur, Profs[0], 3, 1, toutes, 0, 0, &cours));
  EXPECT_EQ(cours, std::vector<uint32_t>{a});
  // Only b is there on weeks 5 and 6, yet a is listed too: the list gives the courses of each
  // place that is taken, without sorting them by their own weeks. A caller has to check each one.
  EXPECT_TRUE(Prises->PriseParAutres(G::Professeur, Profs[0], 4, 1, SemainesEssai(5, 6).ValeurMasquee(), 0, 0, &cours));
  EXPECT_EQ(cours, (std::vector<uint32_t>{a, b}));
  // A third course at place 4: the resource is to be walked.
  M.CreerCours(
      {.Etat = E::Pose, .Place = 4, .Semaines = SemainesEssai(7, 7), .Ressources = {{G::Professeur, Profs[0]}}});
  // A place has room for two course numbers, so a third one makes the list unusable. It comes back
  // empty for the whole range, even though place 3 alone would have given a.
  EXPECT_TRUE(Prises->PriseParAutres(G::Professeur, Profs[0], 3, 2, toutes, 0, 0, &cours));
  EXPECT_EQ(cours, std::vector<uint32_t>{});
  // Here the empty list goes with a false answer and means that nobody is there. With a true
  // answer it means that the courses are unknown, so the answer has to be read before the list.
  EXPECT_FALSE(Prises->PriseParAutres(G::Professeur, Profs[0], 3, 1, toutes, a, 0, &cours));
  EXPECT_EQ(cours, std::vector<uint32_t>{});
  // The next course created is expected to take number c + 1, as the last comparison of this pair
  // relies on it.
  const uint32_t c = M.CreerCours(
      {.Etat = E::Pose, .Place = 2, .Semaines = SemainesEssai(1, 4), .Ressources = {{G::Professeur, Profs[1]}}});
  M.CreerCours(
      {.Etat = E::Pose, .Place = 3, .Semaines = SemainesEssai(1, 4), .Ressources = {{G::Professeur, Profs[1]}}});
  // The range excludes its end: from 0, three places reach place 2 and find c alone, and four
  // reach place 3 and add the following course.
  EXPECT_TRUE(Prises->PriseParAutres(G::Professeur, Profs[1], 0, 3, toutes, 0, 0, &cours));
  EXPECT_EQ(cours, std::vector<uint32_t>{c});
  EXPECT_TRUE(Prises->PriseParAutres(G::Professeur, Profs[1], 0, 4, toutes, 0, 0, &cours));
  EXPECT_EQ(cours, (std::vector<uint32_t>{c, c + 1}));
  // A relation to a number past the teachers' (a damaged base) is read afresh, never kept.
  M.B.Relation(c, G::Professeur, 4000000000u, SemainesEssai(1, 52));
  // Course c stands at place 2 for one place, so the fresh reading must find 2 taken and 3 free
  // even for this number.
  EXPECT_TRUE(Prises->PriseParAutres(G::Professeur, 4000000000u, 2, 1, toutes, 0, 0));
  EXPECT_FALSE(Prises->PriseParAutres(G::Professeur, 4000000000u, 3, 1, toutes, 0, 0));
  // The exact content is left open; what matters is that the call returns for a number without a
  // record.
  EXPECT_TRUE(Prises->SallesDeLArbre(4000000000u).size() <= 1);
  (void)b;
}

TEST_F(PlacesPrises, EveryChangeOfACourseItsRelationsOrATransactionKeepsThemEqualToTheirComputation) {
  // The father has no resource of its own, while its two children hold teachers, the class and the
  // room. The steps on the father can therefore change the places taken only through its children.
  const uint32_t simple = M.CreerCours({.Etat = E::Pose,
                                        .Place = 2,
                                        .Duree = 2,
                                        .Ressources = {{G::Professeur, Profs[0]}, {G::Classe, C}, {G::Salle, R}}});
  const uint32_t libre = M.CreerCours({.Ressources = {{G::Professeur, Profs[0]}, {G::PartieDivision, Partie}}});
  const uint32_t pere = M.CreerCours({.Etat = E::Pose, .Place = 10, .Duree = 3, .Parente = P::CoursPere});
  const uint32_t fils1 = M.CreerCours({.Etat = E::Pose,
                                       .Place = 0,
                                       .Parente = P::CoursFils,
                                       .Pere = pere,
                                       .Ressources = {{G::Professeur, Profs[1]}, {G::Classe, C}}});
  const uint32_t fils2 = M.CreerCours({.Etat = E::Pose,
                                       .Place = 1,
                                       .Duree = 2,
                                       .Parente = P::CoursFils,
                                       .Pere = pere,
                                       .Ressources = {{G::Professeur, Profs[2]}, {G::Salle, R}}});
  Prises = PlacesPrisesRessources(B());
  ASSERT_NE(Prises, nullptr);
  // A second request gives the same object. The steps below thus compare what was kept up since
  // the start, not a structure built anew at each reading.
  ASSERT_EQ(PlacesPrisesRessources(B()), Prises);
  Verifier("start");

  // The steps are not independent: each starts from the state left by the one before, so their
  // order counts. For example, "removed" takes off the course that "placed" put at place 20 and
  // "longer" extended to four places.
  const std::vector<std::pair<std::string, std::function<void()>>> etapes = {
      {"placed", [&] { Changer(libre, [](TypeCours& c) { c.Etat = E::Pose, c.Place = 20; }); }},
      {"moved", [&] { Changer(simple, [](TypeCours& c) { c.Place = 30; }); }},
      {"locked", [&] { Changer(simple, [](TypeCours& c) { c.Etat = E::Impose; }); }},
      {"weeks", [&] { Changer(simple, [](TypeCours& c) { c.DomaineCours = SemainesEssai(3, 9); }); }},
      {"longer", [&] { Changer(libre, [](TypeCours& c) { c.Duree = 4; }); }},
      {"removed", [&] { Changer(libre, [](TypeCours& c) { c.Etat = E::APoser; }); }},
      {"father moved", [&] { Changer(pere, [](TypeCours& c) { c.Place = 40; }); }},
      {"father removed", [&] { Changer(pere, [](TypeCours& c) { c.Etat = E::APoser; }); }},
      {"father placed", [&] { Changer(pere, [](TypeCours& c) { c.Etat = E::Pose, c.Place = 5; }); }},
      {"child moved", [&] { Changer(fils2, [](TypeCours& c) { c.Place = 0; }); }},
      {"relation added", [&] { M.B.Relation(simple, G::Professeur, Profs[2], SemainesEssai(1, 52)); }},
      {"relation moved",
       [&] {
         // The list cannot be empty: fils2 and the step just before have both given Profs[2] a
         // relation.
         const uint32_t r =
             B().FRelationCoursRessource->NumerosArticlesDeRessourceNumeroEtGenre(Profs[2], G::Professeur)[0];
         TypeRelationCoursRessource rel = B().FRelationCoursRessource->Get(r);
         // Two resources change at once: the old teacher must lose the places and the new one gain
         // them.
         rel.NumeroRessource = Profs[1];
         B().FRelationCoursRessource->ModifierArticle(r, rel);
       }},
      {"relation's weeks changed",
       [&] {
         const uint32_t r =
             B().FRelationCoursRessource->NumerosArticlesDeRessourceNumeroEtGenre(Profs[1], G::Professeur)[0];
         TypeRelationCoursRessource rel = B().FRelationCoursRessource->Get(r);
         rel.DomaineRelation = SemainesEssai(2, 7);
         B().FRelationCoursRessource->ModifierArticle(r, rel);
       }},
      {"relation deleted",
       [&] {
         // The room was held by simple and by fils2. Deleting one relation must leave the places
         // of the other.
         B().FRelationCoursRessource->DetruireArticle(
             B().FRelationCoursRessource->NumerosArticlesDeRessourceNumeroEtGenre(R, G::Salle)[0]);
       }},
      {"rolled back",
       [&] {
         // Each table has its own transaction, and this step changes courses and relations, so
         // both are opened.
         B().FCours->InitTransaction();
         B().FRelationCoursRessource->InitTransaction();
         Changer(libre, [](TypeCours& c) { c.Etat = E::Pose, c.Place = 44; });
         M.B.Relation(libre, G::Salle, R, SemainesEssai(1, 52));
         Changer(simple, [](TypeCours& c) { c.Place = 45; });
         // The changes must already be seen before any commit. The check after the step then
         // proves that the rollback took them all back.
         VerifierToutes(B(), *Prises, "in the transaction");
         // The transactions are undone in the reverse order of their opening.
         B().FRelationCoursRessource->Rollback();
         B().FCours->Rollback();
       }},
      {"committed",
       [&] {
         B().FCours->InitTransaction();
         Changer(libre, [](TypeCours& c) { c.Etat = E::Pose, c.Place = 46; });
         B().FCours->Commit();
       }},
      {"course deleted", [&] { B().FCours->DetruireArticle(fils1); }},
      {"father deleted", [&] { B().FCours->DetruireArticle(pere); }},
  };
  // Stopping at the first fatal failure keeps the later steps, which build on this one, from
  // burying its message.
  for (const auto& [nom, etape] : etapes) {
    etape();
    Verifier(nom);
    if (HasFatalFailure()) return;
  }

  // Random steps over a few more courses.
  std::mt19937 hasard(96);
  std::vector<uint32_t> cours;
  // Odd courses start placed at three times their index, even ones unplaced. Course 5 is at place
  // 15 with the third teacher. All share class C, so its places mix several families.
  for (int i = 0; i < 12; ++i)
    cours.push_back(M.CreerCours({.Etat = i % 2 ? E::Pose : E::APoser,
                                  .Place = static_cast<uint32_t>(i * 3),
                                  .Ressources = {{G::Professeur, Profs[static_cast<size_t>(i) % 3]}, {G::Classe, C}}}));
  Verifier("more courses");
  for (int pas = 0; pas < 300 && !HasFatalFailure(); ++pas) {
    // The generator has a fixed seed and a sequence set by the standard, and the draws use a plain
    // remainder: a failing step number comes back identical on every run.
    const uint32_t k = cours[hasard() % cours.size()];
    // This one draw also serves as first week, teacher, relation and choice of ending in the cases
    // below: 37 gives weeks 8 to 20 and the second teacher.
    const uint32_t place = hasard() % 50;
    switch (hasard() % 6) {
      case 0: Changer(k, [&](TypeCours& c) { c.Etat = E::Pose, c.Place = place; }); break;
      case 1: Changer(k, [](TypeCours& c) { c.Etat = E::APoser; }); break;
      case 2: Changer(k, [&](TypeCours& c) { c.DomaineCours = SemainesEssai(1 + place % 10, 20); }); break;
      // Nothing here looks whether the course already has this teacher, so several relations
      // between the same two can build up.
      case 3: M.B.Relation(k, G::Professeur, Profs[place % 3], SemainesEssai(1, 52)); break;
      case 4: {
        const TCardinalDynArray relations =
            B().FRelationCoursRessource->NumerosArticlesDeRessourceNumeroEtGenre(Profs[place % 3], G::Professeur);
        // The test for an empty list also protects the remainder, which would divide by zero once
        // a teacher has lost every relation.
        if (!relations.empty()) B().FRelationCoursRessource->DetruireArticle(relations[place % relations.size()]);
        break;
      }
      default:
        B().FCours->InitTransaction();
        Changer(k, [&](TypeCours& c) { c.Etat = E::Pose, c.Place = place; });
        // An odd place is rolled back and an even one committed, so both endings come up in the
        // run.
        if (place % 2)
          B().FCours->Rollback();
        else
          B().FCours->Commit();
    }
    Verifier("random step " + std::to_string(pas));
  }
}

TEST(PlacesPrisesFet, OnEveryExampleSchoolTheyEqualTheirComputationAfterTheImportAndCoursesTakenOffAndPutBack) {
  const uint32_t retenues = fet::PourChaqueEcoleExemple(
      [&](const std::string& AEcole, TBaseXiZYV& B, const TypeDomaine&) {
        SCOPED_TRACE(AEcole);
        TPlacesPrisesRessources* prises = PlacesPrisesRessources(B);
        // An ASSERT would return without a value, which this lambda cannot do as it answers a
        // bool; hence the expectation followed by an explicit return.
        EXPECT_NE(prises, nullptr);
        if (!prises) return false;
        VerifierToutes(B, *prises, "imported");
        std::vector<std::pair<uint32_t, TypeCours>> otes;
        for (uint32_t k = 10; k <= B.FCours->NumeroMax(); k += 10)
          if (const auto* a = B.FCours->GetArticle(k); a && EstPlace(a->FContenu.Etat)) {
            // The whole content is copied before the modification, since the pointer leads to the
            // table's own record.
            otes.emplace_back(k, a->FContenu);
            TypeCours c = a->FContenu;
            c.Etat = E::APoser;
            B.FCours->ModifierArticle(k, c);
          }
        VerifierToutes(B, *prises, "taken off");
        // The full records are written back, not only their state, so each course regains exactly
        // what it had.
        for (const auto& [k, c] : otes) B.FCours->ModifierArticle(k, c);
        VerifierToutes(B, *prises, "put back");
        // HasFailure covers the whole test: after a failure in one school, the answer is false for
        // the following ones too.
        return !::testing::Test::HasFailure();
      },
      true);
  // Without this, a run that went through no school at all would pass.
  EXPECT_GT(retenues, 0u);
}

}  // namespace NV_FICHIER
}  // namespace nv::test
