// The direct course service on the absences' product base, its calls into the operations not built yet
// recorded: a deletion counts each refused course under its lowest code and deletes the others, a father
// kept when a child stays; the compaction lock always given back; the users of a room of several
// occurrences ranked again once courses in it are deleted; a duplication answers one entry per
// model in every mode; a child made in a simple father turns it into a father; the lesson cutting; the
// creation of simple courses with their checks, identifiers and resources.
#include "services/courses/service_cours_direct.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/domain/codes_refus.h"
#include "model/params/parametres_annee.h"
#include "model/shared/genres_semaines.h"
#include "model/shared/table_drv_salle.h"
#include "model/timetable/table_zyv_cours.h"
#include "model/timetable/table_zyv_preferences_placement.h"
#include "model/timetable/table_zyv_relation_cours_ressource.h"
#include "model/timetable/types_cours.h"
#include "services/courses/support/cours_direct_essai.h"

namespace nv::test {

namespace NV_FICHIER {

using C = TypeCodeRefus;
using E = TypeEtatCours;
using M = TypeModeDuplicationCours;
using P = TypeParenteCours;
using OS = TypeOptionSuppressionCours;

// Gives the braced list a type, so an expected answer can be written inline in EXPECT_EQ: a bare
// braced list cannot be deduced there, and the call's parentheses keep its commas from splitting
// the macro's arguments.
TypeRefusMultiple Refus(std::initializer_list<TypeRefusCompte> AComptes) { return TypeRefusMultiple(AComptes); }

// GoogleTest builds a new fixture for each TEST_F, so the courses, the recorded calls and the
// refusals set in one test never reach the next.
class CoursDirect : public ::testing::Test, public TCoursDirectEssai {};

TEST_F(CoursDirect, ADeletionCountsTheAbsentAndTheLockedCourseAndDeletesTheThird) {
  const uint32_t impose = Nouveau(E::Impose);
  const uint32_t normal = Nouveau();
  // 999 is a number no course carries. No option is passed, so the locked course is refused; the
  // third is deleted although the two before it in the list were refused.
  const TypeRefusMultiple refus = Service()->Supprimer({999, impose, normal}, {});
  EXPECT_EQ(refus, Refus({{C::CODE_REFUS_COURS_INEXISTANT, 1}, {C::CODE_REFUS_COURS_VERROUILLE, 1}}));
  EXPECT_TRUE(Existe(impose));
  EXPECT_FALSE(Existe(normal));
  // The log is compared whole: with only the lock and its release in it, the locked course was
  // refused before any attempt to take it off the grid.
  EXPECT_EQ(Api.Appels,
            (std::vector<std::string>{"Cours.VerrouillerTousCompactages", "Cours.DeverrouillerTousCompactages"}));
  EXPECT_EQ(Api.Verrous, 0);
}

TEST_F(CoursDirect, ALockedCourseAllowedIsTakenOffTheGridThenDeletedAndARefusalCountsItsLowestCode) {
  const uint32_t impose = Nouveau(E::Impose);
  const uint32_t pose = Nouveau(E::Pose);
  // The take-off of this course answers two codes at once. Only one may be counted, so the
  // expected total below is a single entry of 1 under CODE_REFUS_COURS_CLOTURE and nothing under
  // the locked code.
  Api.RefusDepose[pose] = TypeRefus{C::CODE_REFUS_COURS_VERROUILLE, C::CODE_REFUS_COURS_CLOTURE};
  const TypeRefusMultiple refus = Service()->Supprimer(
      {impose, pose},
      TypeOptionsSuppressionCours{OS::cAutoriserSuppressionVerrouilles, OS::cSupprimerAussiSurDomaineCloture});
  EXPECT_EQ(refus, Refus({{C::CODE_REFUS_COURS_CLOTURE, 1}}));
  // The same state that was refused without options is now deleted, since the first option admits
  // locked courses.
  EXPECT_FALSE(Existe(impose));
  EXPECT_TRUE(Existe(pose));
  // Locked ones, children and the unplaced fortnight, and the closed weeks asked for.
  const std::string options = std::to_string(1 | 8 | 16 | 32);
  // The four flags add up to 57, the number that ends both Deposer entries. The entries follow the
  // order of the list passed in, and both fall between the taking and the giving back of the
  // compaction lock.
  EXPECT_EQ(Api.Appels,
            (std::vector<std::string>{
                "Cours.VerrouillerTousCompactages", "Cours.Deposer " + std::to_string(impose) + " " + options,
                "Cours.Deposer " + std::to_string(pose) + " " + options, "Cours.DeverrouillerTousCompactages"}));
}

TEST_F(CoursDirect, AFatherStaysWithTheRefusalOfAChildThatCannotBeTakenOff) {
  const uint32_t pere = Nouveau(E::APoser, SemainesEssai(1, 20), P::CoursPere);
  // One child off the grid and one on it: only the second needs a take-off, which is where the
  // refusal set below comes in.
  const uint32_t libre = Nouveau(E::APoser, SemainesEssai(1, 20), P::CoursFils, pere);
  const uint32_t bloque = Nouveau(E::Pose, SemainesEssai(1, 20), P::CoursFils, pere);
  Api.RefusDepose[bloque] = TypeRefus{C::CODE_REFUS_COURS_CLOTURE};
  // Only the father is named in the call, yet the child's code is what comes back, counted once:
  // the father kept because of it adds no second refusal.
  EXPECT_EQ(Service()->Supprimer({pere}, {}), Refus({{C::CODE_REFUS_COURS_CLOTURE, 1}}));
  EXPECT_TRUE(Existe(pere));
  EXPECT_TRUE(Existe(bloque));
  // The refusal does not undo the rest: the child that could go is deleted, so a father may stay
  // with fewer children than before.
  EXPECT_FALSE(Existe(libre));
  EXPECT_EQ(Api.Verrous, 0);
}

TEST_F(CoursDirect, AFailureRollsTheWholeDeletionBackAndGivesTheCompactionLockBack) {
  const uint32_t premier = Nouveau();
  const uint32_t pose = Nouveau(E::Pose);
  // Makes the take-off of this course raise an error instead of answering a refusal. A refusal is
  // counted and the deletion goes on; an error abandons the whole call.
  Api.DeposeLevee = pose;
  const size_t avant = NombreCours();
  const size_t relations = F.B->FRelationCoursRessource->NombreArticles();
  // The deletable course comes before the failing one in the list, so finding it again below shows
  // that the whole list is one unit of work.
  EXPECT_EQ(MessageErreur([&] { Service()->Supprimer({premier, pose}, {}); }), "dépose impossible");
  EXPECT_EQ(NombreCours(), avant);
  EXPECT_TRUE(Existe(premier));
  EXPECT_EQ(F.B->FRelationCoursRessource->NombreArticles(), relations);
  EXPECT_EQ(Api.Verrous, 0);
  // The release is the last recorded call even though the error leaves the service, so it must
  // also run on the way out of a failure.
  EXPECT_EQ(Api.Appels.back(), "Cours.DeverrouillerTousCompactages");
}

// A room of three occurrences used by two teachers' courses, ranked 1 and 2, and a room of one occurrence
// with the first teacher's course: deleting the first teacher's courses leaves the second teacher alone
// ranked on the room of three, and the room of one untouched.
TEST_F(CoursDirect, ADeletionRanksAgainTheUsersOfItsRoomsOfSeveralOccurrences) {
  using Rangs = std::vector<std::pair<uint32_t, uint32_t>>;  // (teacher, priority) of a room
  // Creates a room with the given number of occurrences, the value that decides below whether its
  // users are ranked again.
  auto salle = [&](const std::string& ANom, uint32_t AOccurrences) {
    return F.B.Article(*F.B->FSalle, [&](TypeSalle& s) {
      s.Nom = ANom;
      s.NombreDOccurences = AOccurrences;
    });
  };
  // Writes a teacher's rank in a room by hand; attaching the courses through Relation is not
  // relied on to create these records.
  auto priorite = [&](uint32_t ASalle, uint32_t AProf, uint32_t APriorite) {
    F.B.Article(*F.B->FPrioriteRessourceGroupeDeSalles, [&](TypePrioriteRessourceGroupeDeSalles& p) {
      p.NumeroGroupeDeSalles = ASalle;
      p.NumeroRessource = AProf;
      p.GenreRessource = TypeGenreRessource::Professeur;
      p.PrioriteRessource = APriorite;
    });
  };
  // Reads the ranks of a room in the order the table gives them, without sorting, so an
  // expectation with several users would depend on that order.
  auto rangs = [&](uint32_t ASalle) {
    Rangs lus;
    for (uint32_t n : F.B->FPrioriteRessourceGroupeDeSalles->NumerosArticlesDeGroupeDeSallesNumero(ASalle)) {
      const TypePrioriteRessourceGroupeDeSalles p = F.B->FPrioriteRessourceGroupeDeSalles->Get(n);
      lus.emplace_back(p.NumeroRessource, p.PrioriteRessource);
    }
    return lus;
  };
  const uint32_t triple = salle("TRIPLE", 3), simple = salle("SIMPLE", 1);
  const uint32_t p1 = F.Prof("P1"), p2 = F.Prof("P2");
  const uint32_t k1 = Nouveau(), k2 = Nouveau(E::Pose), k3 = Nouveau();
  // The first teacher has one course in each room, k1 and k3; the second has only k2, in the room
  // of three. Deleting k1 and k3 therefore leaves the first teacher without a course in either
  // room.
  for (const auto& [cours, s, prof] :
       {std::tuple{k1, triple, p1}, std::tuple{k2, triple, p2}, std::tuple{k3, simple, p1}}) {
    Relation(cours, TypeGenreRessource::Salle, s);
    Relation(cours, TypeGenreRessource::Professeur, prof);
  }
  priorite(triple, p1, 1);
  priorite(triple, p2, 2);
  priorite(simple, p1, 1);
  EXPECT_TRUE(Service()->Supprimer({k1, k3}, {}).empty());
  // The first teacher's record is gone and the second moves from rank 2 to rank 1, so the ranks
  // close up without a gap.
  EXPECT_EQ(rangs(triple), (Rangs{{p2, 1}}));
  // The teacher keeps rank 1 here although the only course that used the room has just been
  // deleted.
  EXPECT_EQ(rangs(simple), (Rangs{{p1, 1}})) << "a room of one occurrence keeps its records";
}

TEST_F(CoursDirect, ADuplicationAnswersOneEntryPerModelInEachMode) {
  // What a mode is expected to give: how many resource relations the duplicate carries, and
  // whether it shares the model's IdentifiantCours or gets another.
  struct Cas {
    M mode;
    size_t relations;  // of the duplicate
    bool memeIdentifiant;
  };
  // The model has two relations, a teacher and a room. Each mode copies both except
  // dupCreerSurModeleSansLesSalles, which drops the room and leaves 1.
  const Cas cas[] = {{M::dupFractionnement, 2, true},
                     {M::dupFractionnementAvecDepose, 2, true},
                     {M::dupCreerSurModele, 2, false},
                     {M::dupCreerSurModeleAccepterFils, 2, true},
                     {M::dupCreerSurModeleSansLesSalles, 1, false},
                     {M::dupDupliquerEnSimple, 2, false}};
  // A class council is a model that exists but is not duplicated; it gives the same zero as a
  // number that does not exist.
  const uint32_t conseil =
      Nouveau(E::APoser, SemainesEssai(1, 20), P::CoursSimple, 0, TypeStatutCours::ConseilDeClasse);
  const uint32_t modele = Nouveau();
  Relation(modele, TypeGenreRessource::Professeur, F.Prof());
  Relation(modele, TypeGenreRessource::Salle, Salle());
  const TypeCours m = F.B->FCours->Get(modele);
  for (const Cas& c : cas) {
    SCOPED_TRACE(static_cast<int>(c.mode));
    // The log builds up across calls, so it is emptied for each mode; otherwise the count of one
    // call checked below would hold for the first mode only.
    Api.Appels.clear();
    const TCardinalDynArray crees =
        Service()->Dupliquer({999, conseil, modele}, 0, SemainesEssai(1, 10).EnDomaineHebdomadaire(), 0, c.mode);
    // Answers match models by position: a model that gives nothing keeps its place with a 0, so
    // three models give three entries and the duplicate is found at index 2.
    ASSERT_EQ(crees.size(), 3u);
    EXPECT_EQ(crees[0], 0u);
    EXPECT_EQ(crees[1], 0u);
    ASSERT_NE(crees[2], 0u);
    const TypeCours d = F.B->FCours->Get(crees[2]);
    // The duplicate takes the weeks asked for, 1 to 10, not those of its model, and its relations
    // are narrowed to the same weeks in the loop below.
    EXPECT_EQ(d.DomainePotentiel, SemainesEssai(1, 10));
    EXPECT_EQ(d.Etat, E::APoser);
    EXPECT_EQ(d.Parente, P::CoursSimple);
    EXPECT_EQ(d.IdentifiantCours == m.IdentifiantCours, c.memeIdentifiant);
    EXPECT_EQ(F.B->FRelationCoursRessource->NumerosArticlesDeCoursNumero(crees[2]).size(), c.relations);
    for (uint32_t r : F.B->FRelationCoursRessource->NumerosArticlesDeCoursNumero(crees[2]))
      EXPECT_EQ(F.B->FRelationCoursRessource->Get(r).DomaineRelation, SemainesEssai(1, 10));
    // The weeks changed: the duplicate's alternation recomputed.
    EXPECT_EQ(Api.Appels.size(), 1u);
    // rfind with position 0 tests a prefix: the call must concern this duplicate alone, while the
    // rest of the recorded text is left free.
    EXPECT_EQ(Api.Appels.front().rfind("Direct.ModifierAlternance [" + std::to_string(crees[2]) + "]", 0), 0u);
    EXPECT_EQ(Direct->Verrous, 0);
  }
  // An empty set of weeks is an error for the whole call, raised to the caller, unlike a bad
  // model, which only gives a zero.
  EXPECT_EQ(MessageErreur([&] {
              Service()->Dupliquer({modele}, 0, TypeDomaine::DomaineVide().EnDomaineHebdomadaire(), 0,
                                   M::dupCreerSurModele);
            }),
            MsgDuplicationDomaineVide);
}

TEST_F(CoursDirect, ARefusedAlternanceGivesZeroForThatModelAndLeavesNothingOfIt) {
  const uint32_t modele = Nouveau();
  Relation(modele, TypeGenreRessource::Professeur, F.Prof());
  // Sets the answer of the alternation change. The duplication asks for weeks 1 to 10, which leads
  // to that change, so the refusal comes after the duplicate has been started.
  Direct->RefusAlternance = Refus({{C::CODE_REFUS_NON_IMPLEMENTE, 1}});
  const size_t cours = NombreCours();
  const size_t relations = F.B->FRelationCoursRessource->NombreArticles();
  EXPECT_EQ(Service()->Dupliquer({modele}, 0, SemainesEssai(1, 10).EnDomaineHebdomadaire(), 0, M::dupCreerSurModele),
            (TCardinalDynArray{0}));
  // Courses and relations are both counted, because a duplicate removed without its relations
  // would leave orphans that the course count alone would miss.
  EXPECT_EQ(NombreCours(), cours);
  EXPECT_EQ(F.B->FRelationCoursRessource->NombreArticles(), relations);
  EXPECT_EQ(Direct->Verrous, 0);
}

TEST_F(CoursDirect, AChildOfASimpleFatherOfFourFromPlaceOneLastsThreeAndTakesItsCancellations) {
  Modele.Duree = 4;
  const uint32_t pere = Nouveau();
  // The third and fourth arguments are the place within the father and the duration. A duration of
  // 0 means up to the father's end: 4 - 1 = 3.
  const uint32_t fils = Service()->CreerFils(pere, TypeGenrePeriode::SemaineQ, 1, 0, 0, Modele.NumeroAlternance, 0);
  ASSERT_NE(fils, 0u);
  const TypeCours f = F.B->FCours->Get(fils);
  EXPECT_EQ(f.Duree, 3u);
  EXPECT_EQ(f.Place, 1u);
  // The child was asked for with SemaineQ but is stored with SemaineA, so the period passed in is
  // not always the one read back.
  EXPECT_EQ(f.Periode, TypeGenrePeriode::SemaineA);
  EXPECT_EQ(f.Parente, P::CoursFils);
  EXPECT_EQ(f.NumeroCoursPere, pere);
  EXPECT_EQ(f.ModeRepartition, TypeModeRepartition::Aucun);
  const TypeCours p = F.B->FCours->Get(pere);
  // The father was a simple course until this call: its first child changes its kind and sets both
  // distribution modes to Personnalise, while the child's own stays at Aucun.
  EXPECT_EQ(p.Parente, P::CoursPere);
  EXPECT_EQ(p.ModeRepartition, TypeModeRepartition::Personnalise);
  EXPECT_EQ(p.ModeRepartitionReel, TypeModeRepartition::Personnalise);
  EXPECT_EQ(Api.Appels, (std::vector<std::string>{"Substitut.TransfererAnnulations " + std::to_string(pere) + " " +
                                                  std::to_string(fils) + " 1 1"}));
  // A second child in the father that is one already: nothing passed on.
  Api.Appels.clear();
  // Cancellations are handed to a child only when the father changes from simple course to father,
  // so this second creation must leave the log empty.
  EXPECT_NE(Service()->CreerFils(pere, TypeGenrePeriode::SemaineB, 0, 1, 0, Modele.NumeroAlternance, 0), 0u);
  EXPECT_TRUE(Api.Appels.empty());
}

TEST_F(CoursDirect, AChildIsRefusedInAChildOrBeyondItsFather) {
  Modele.Duree = 4;
  const uint32_t pere = Nouveau();
  const uint32_t fils = Service()->CreerFils(pere, TypeGenrePeriode::SemaineAB, 0, 2, 0, Modele.NumeroAlternance, 0);
  struct Cas {
    uint32_t pere, place, duree;
    const char* message;
  };
  // The father lasts 4, so its places run from 0 to 3. Place 4 starts after the end; place 2 with
  // duration 3 would end at 5. The first case would fit the duration of 2 of its target and is
  // refused only because that target is itself a child.
  for (const Cas& c :
       {Cas{fils, 0, 1, MsgFilsDeFils}, Cas{pere, 4, 0, MsgFilsApresFinPere}, Cas{pere, 2, 3, MsgFilsFinitApresPere}}) {
    SCOPED_TRACE(c.message);
    const size_t avant = NombreCours();
    EXPECT_EQ(
        MessageErreur([&] { Service()->CreerFils(c.pere, TypeGenrePeriode::SemaineAB, c.place, c.duree, 0, 0, 0); }),
        c.message);
    EXPECT_EQ(NombreCours(), avant);
  }
}

TEST_F(CoursDirect, AChildDuplicatedTakesTheFreeRunOfItsFatherWithItsRelations) {
  Modele.Duree = 4;
  const uint32_t pere = Nouveau(E::Pose);
  // The child fills places 0 to 2 of a father of 4, which leaves place 3 alone free.
  const uint32_t fils = Service()->CreerFils(pere, TypeGenrePeriode::SemaineAB, 0, 3, 0, Modele.NumeroAlternance, 0);
  Relation(fils, TypeGenreRessource::Professeur, F.Prof());
  // With no free run set, the answer is 0 and not an error; callers must test for it before using
  // the number.
  EXPECT_EQ(Service()->DupliquerFils(fils), 0u);  // no free run
  // The free run is set here by the test, one place long from place 3, to match what the child
  // above leaves.
  Direct->DebutLibre = 3;
  Direct->LongueurLibre = 1;
  const uint32_t copie = Service()->DupliquerFils(fils);
  ASSERT_NE(copie, 0u);
  const TypeCours c = F.B->FCours->Get(copie);
  EXPECT_EQ(c.Place, 3u);
  // The copy is cut to the run: the original lasts 3, the copy 1.
  EXPECT_EQ(c.Duree, 1u);
  EXPECT_EQ(c.NumeroCoursPere, pere);
  EXPECT_EQ(F.B->FRelationCoursRessource->NumerosArticlesDeCoursNumero(copie).size(), 1u);
  // A course that is not a child is a wrong call and raises an error, where the lack of room above
  // only answered 0.
  EXPECT_EQ(MessageErreur([&] { Service()->DupliquerFils(pere); }), MsgDupliquerFilsNonFils);
}

TEST_F(CoursDirect, ADurationIsCutIntoLessonsOfAtMostADaysPlaces) {
  F.B.DefinirGrille(TGrilleEssai{"four a day", Lundi, {true, true, true, true, true, false, false}, 4});
  struct Cas {
    uint32_t duree;
    TCardinalDynArray seances;
  };
  // With four places a day, 10 gives 4 + 4 + 2. An exact multiple such as 8 must not end with a
  // lesson of 0, and a duration of 0 gives no lesson at all.
  for (const Cas& c : {Cas{10, {4, 4, 2}}, Cas{8, {4, 4}}, Cas{3, {3}}, Cas{0, {}}}) {
    SCOPED_TRACE(c.duree);
    EXPECT_EQ(Direct->DecouperDureeEnSeances(c.duree), c.seances);
  }
}

TEST_F(CoursDirect, SimpleCoursesAreCheckedThenMadeEachWithItsIdentifierAndTheirResources) {
  const uint32_t matiere = Modele.NumeroMatiere;
  const uint32_t prof = F.Prof();
  // Fixes the subject, the teacher kind and the remaining arguments, so each call below shows only
  // what it varies.
  auto creer = [&](int32_t ANombre, TypeGenrePeriode APeriode, const TypeDomaine& ASemaines, uint32_t ADuree,
                   TCardinalDynArray ARessources, bool AVide) {
    return Service()->CreerCoursSimples(ANombre, APeriode, ASemaines.EnDomaineHebdomadaire(), ADuree, matiere,
                                        ARessources, TypeGenreRessource::Professeur, 0, AVide);
  };
  const size_t avant = NombreCours();
  // Asking for no course answers an empty list before any check: these weeks, this duration and
  // these resources would each be refused for a count of 1.
  EXPECT_TRUE(creer(0, TypeGenrePeriode::SemaineA, TypeDomaine::DomaineVide(), 0, {}, false).empty());
  struct Refuse {
    TypeGenrePeriode periode;
    TypeDomaine semaines;
    uint32_t duree;
    TCardinalDynArray ressources;
    const char* message;
  };
  // Each row is wrong in one respect only, so the message names the check that fired: no weeks, a
  // duration of 0, weeks 2 and 4 alone with SemaineA, then no resource.
  for (const Refuse& r :
       {Refuse{TypeGenrePeriode::SemaineAB, TypeDomaine::DomaineVide(), 1, {prof}, MsgCreationDomainePotentielVide},
        Refuse{TypeGenrePeriode::SemaineAB, SemainesEssai(1, 4), 0, {prof}, MsgCreationDureeNulle},
        Refuse{TypeGenrePeriode::SemaineA,
               SemainesEssai(2, 2) + SemainesEssai(4, 4),
               1,
               {prof},
               MsgCreationFrequenceIncompatible},
        Refuse{TypeGenrePeriode::SemaineAB, SemainesEssai(1, 4), 1, {}, MsgCreationSansRessource}}) {
    SCOPED_TRACE(r.message);
    EXPECT_EQ(MessageErreur([&] { creer(1, r.periode, r.semaines, r.duree, r.ressources, false); }), r.message);
  }
  // The checks come before any writing: the four refusals leave no course behind.
  EXPECT_EQ(NombreCours(), avant);
  EXPECT_TRUE(Api.Appels.empty());

  const TCardinalDynArray crees = creer(3, TypeGenrePeriode::SemaineB, SemainesEssai(1, 4), 2, {prof}, false);
  ASSERT_EQ(crees.size(), 3u);
  std::vector<uint32_t> identifiants;
  for (uint32_t c : crees) {
    const TypeCours cours = F.B->FCours->Get(c);
    identifiants.push_back(cours.IdentifiantCours);
    // The period asked for, SemaineB, is not stored as such: it becomes SemaineQ with S2 as its
    // chosen week.
    EXPECT_EQ(cours.Periode, TypeGenrePeriode::SemaineQ);
    EXPECT_EQ(cours.ChoixSemaine, TypeChoixSemaine{TypeSemaineFrequence::S2});
    EXPECT_EQ(cours.Etat, E::APoser);
    EXPECT_EQ(cours.Duree, 2u);
    // A course waiting to be placed holds the number of places in the week as its place, not 0,
    // which could be read as a real place.
    EXPECT_EQ(cours.Place, F.B->FParametresGrille->PlacesParSemaine());
    EXPECT_EQ(F.B->FRelationCoursRessource->NumerosRessourcesDuCoursDuGenre(c, TypeGenreRessource::Professeur,
                                                                            SemainesEssai(1, 4)),
              (TCardinalDynArray{prof}));
  }
  // The three pairs are compared, since courses made in one call must not share an identifier.
  EXPECT_NE(identifiants[0], identifiants[1]);
  EXPECT_NE(identifiants[1], identifiants[2]);
  EXPECT_NE(identifiants[0], identifiants[2]);
  // In a simulation the resources are attached directly, not through the course interface.
  EXPECT_EQ(Api.Appels, (std::vector<std::string>{"Direct.ModifierAlternance " + TexteNumeros(crees) + " 0"}));

  // A group brings its components.
  const uint32_t classe = F.B.Classe();
  const uint32_t groupe = F.B.Groupe();
  // The class is only a component of the group. The call below names the group alone, so the class
  // found on the course can only come from this link.
  F.B.Composante(groupe, TypeGenreRessource::Classe, classe);
  const TCardinalDynArray avecGroupe =
      Service()->CreerCoursSimples(1, TypeGenrePeriode::SemaineAB, SemainesEssai(1, 4).EnDomaineHebdomadaire(), 1,
                                   matiere, {groupe}, TypeGenreRessource::Groupe, 0, false);
  ASSERT_EQ(avecGroupe.size(), 1u);
  EXPECT_EQ(F.B->FRelationCoursRessource->NumerosRessourcesDuCoursDuGenre(avecGroupe[0], TypeGenreRessource::Classe,
                                                                          SemainesEssai(1, 4)),
            (TCardinalDynArray{classe}));
}

TEST_F(CoursDirect, ACourseOnAModelIsWrittenAndTheCallerSeesItsStoredRecord) {
  TypeCours c = Modele;
  // Both numbers are cleared so that a non-zero identifier after the call must have been written
  // by the service into the caller's own record.
  c.Ident = 0;
  c.IdentifiantCours = 0;
  uint32_t numero = 0;
  Service()->CreerCoursSurModele(c, numero);
  ASSERT_NE(numero, 0u);
  EXPECT_EQ(F.B->FCours->Get(numero).NumeroAlternance, Modele.NumeroAlternance);
  EXPECT_NE(c.IdentifiantCours, 0u);
  EXPECT_EQ(c.IdentifiantCours, F.B->FCours->Get(numero).IdentifiantCours);
}

TEST_F(CoursDirect, TheImportsCutTheirLessonsAndHandTheirTeachersAndModalityOn) {
  F.B.DefinirGrille(TGrilleEssai{"four a day", Lundi, {true, true, true, true, true, false, false}, 4});
  const uint32_t classe = F.B.Classe();
  const uint32_t prof = F.Prof();
  // A duration of 6 on days of four places gives two courses, of 4 and 2.
  const TCardinalDynArray co = Service()->CreerCoursImportCoenseignement(6, Modele.NumeroMatiere, {classe}, {prof}, {},
                                                                         Modele.NumeroModalite, "");
  ASSERT_EQ(co.size(), 2u);
  EXPECT_EQ(F.B->FCours->Get(co[0]).Duree, 4u);
  EXPECT_EQ(F.B->FCours->Get(co[1]).Duree, 2u);
  // The teachers are handed on in one call for both courses, after they have been created, since
  // the call carries their numbers.
  EXPECT_EQ(Api.Appels.back(), "Direct.ModifierCoEnseignement " + TexteNumeros(co) + " 1");
  // With neither class, teacher nor group there is nothing to attach, and the import raises an
  // error.
  EXPECT_EQ(MessageErreur([&] {
              Service()->CreerCoursImportCoenseignement(2, Modele.NumeroMatiere, {}, {}, {}, Modele.NumeroModalite, "");
            }),
            MsgImportCoVide);
  Api.Appels.clear();
  // Here the durations go with the teachers: one teacher with 5 places gives two courses, as 5
  // exceeds a day of four.
  const TCardinalDynArray non = Service()->CreerCoursImportNonCoenseignement(Modele.NumeroMatiere, {classe}, {prof},
                                                                             {5}, Modele.NumeroModalite, "");
  ASSERT_EQ(non.size(), 2u);
  EXPECT_EQ(Api.Appels.back(),
            "Direct.ModifierModalite " + TexteNumeros(non) + " " + std::to_string(Modele.NumeroModalite));
  // Two teachers for a single duration are refused, since each teacher needs a duration of its
  // own.
  EXPECT_EQ(MessageErreur([&] {
              Service()->CreerCoursImportNonCoenseignement(Modele.NumeroMatiere, {classe}, {prof, prof}, {5},
                                                           Modele.NumeroModalite, "");
            }),
            MsgImportNonCoProfs);
}

TEST_F(CoursDirect, ASplitChecksItsCourseAndWholePeriodsAndSplitsNothingWhenEveryWeekStays) {
  const uint32_t k = Nouveau(TypeEtatCours::APoser, SemainesEssai(1, 20));
  // Starts at 7 so that the 0 read after the refusal proves the call resets its output even when
  // it creates nothing.
  uint32_t cree = 7;
  // An absent course is answered as a refusal, while weeks that cut a period, below, raise an
  // error: callers have to handle both.
  EXPECT_EQ(Service()->Fractionner(999, SemainesEssai(1, 10).EnDomaineHebdomadaire(), cree),
            TypeRefus{C::CODE_REFUS_COURS_INEXISTANT});
  EXPECT_EQ(cree, 0u);
  // Weeks 1 to 5 cut the first period (weeks 1 to 10) in the middle.
  EXPECT_EQ(MessageErreur([&] { Service()->Fractionner(k, SemainesEssai(1, 5).EnDomaineHebdomadaire(), cree); }),
            MsgFractionnementIncomplet);
  const size_t avant = NombreCours();
  // Weeks 1 to 52 cover the course's 1 to 20, so no week is left for a second course: success with
  // a created number of 0, which callers must not take for a failure.
  EXPECT_TRUE(Service()->Fractionner(k, SemainesEssai(1, 52).EnDomaineHebdomadaire(), cree).EstVide());
  EXPECT_EQ(cree, 0u);
  EXPECT_EQ(NombreCours(), avant);
  EXPECT_EQ(F.B->FCours->Get(k).DomainePotentiel, SemainesEssai(1, 20));
}

}  // namespace NV_FICHIER

}  // namespace nv::test
