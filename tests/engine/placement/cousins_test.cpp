// The cousin search on a small base: teacher P of two occurrences, class C with part C1, class D, group Gr
// of C1 and D, rooms a in RG2 in RG, b in RG, and c in no group. What a search from a resource reaches
// (a class part its class, never a group; rooms through their tree only with the expansion), the statuses
// it keeps, the weeks each visit gets (the searched weeks outside the current course's potential weeks
// added), the stop at the first true, the positions put back (a visit's exception too), the four filters
// on a table of courses, the collection of course or relation numbers, the search from every resource
// of a course on the weeks that resource holds, the table of each resource kind, and the searches by
// number, from a resource and from a course (the same cousins, no table moved, their storage reused).
#include "engine/placement/cousins.h"

#include <gtest/gtest.h>

#include <map>
#include <stdexcept>
#include <utility>
#include <vector>

#include "model/params/support/base_zyv_essai.h"
#include "model/shared/table_drv_professeur.h"
#include "model/shared/table_drv_salle.h"
#include "model/timetable/table_zyv_classe.h"
#include "model/timetable/table_zyv_cours.h"
#include "model/timetable/table_zyv_relation_cours_ressource.h"
#include "model/timetable/types_cours.h"

namespace nv::test {
namespace NV_FICHIER {

using G = TypeGenreRessource;
using S = TypeStatutCours;
using E = TypeEtatCours;

// Both bounds belong to the range: W(6, 6) is the single week 6, and W(5, 6) holds two weeks.
TypeDomaine W(int ADebut, int AFin) { return SemainesEssai(ADebut, AFin); }
// The status set that searches use unless a test passes its own. With one status in it, a
// cancelled course or a class council is no cousin by default.
const TypeEnsembleStatut Normaux{S::EnseignementNormal};

// The base and its resources are rebuilt for each test, since GoogleTest makes a new fixture
// object every time. Courses are left to the tests, so a search can find nothing but what the test
// itself created.
class Cousins : public ::testing::Test {
 protected:
  // The links matter more than the numbers. C1 and D have nothing in common but Gr, so a search
  // from C1 that found a course of D would have gone through the group. Room a reaches b by
  // climbing from RG2 to RG and coming down again, while c is linked to no other room.
  Cousins() {
    P = B.Professeur(2);
    Q = B.Professeur();
    C = B.Classe();
    C1 = B.Partie(C);
    D = B.Classe();
    Gr = B.Groupe();
    B.Composante(Gr, G::PartieDivision, C1);
    B.Composante(Gr, G::Classe, D);
    a = B.Salle();
    b = B.Salle();
    c = B.Salle();
    RG2 = B.Salle(2);
    RG = B.Salle(3);
    B.MembreDeGroupeDeSalles(RG2, a);
    B.MembreDeGroupeDeSalles(RG, RG2);
    B.MembreDeGroupeDeSalles(RG, b);
  }
  // Makes a course already in the placed state. Its potential weeks are a parameter because a
  // search adds the searched weeks that lie outside those of the current course; the default W(1,
  // 52) makes that addition empty for searches within these weeks.
  uint32_t Cours(S AStatut = S::EnseignementNormal, const TypeDomaine& APotentiel = W(1, 52)) {
    return B.CoursPlace(AStatut, E::Pose, 0, 1, APotentiel);
  }

  // The visits of a search: (course, genre, weeks) in order.
  struct TVisite {
    uint32_t Cours;
    G Genre;
    TypeDomaine Semaines;
    // Comparing whole visits lets one EXPECT_EQ on two vectors check the courses, the genres, the
    // weeks and the order together.
    bool operator==(const TVisite&) const = default;
  };
  // The visit reads the course number from the position of the course table, so it suits the
  // searches that move the tables, not those by number. It keeps a reference to AVisites, which
  // must outlive it, and returns false so that the search goes on to the end.
  TypeMethodeParcoursGenreDomaine Noter(std::vector<TVisite>& AVisites) {
    return [&AVisites](TBaseXiZYV& ABase, G AGenre, const TypeDomaine& ASemaines, void*) {
      AVisites.push_back({ABase.FCours->NumArticleCourant(), AGenre, ASemaines});
      return false;
    };
  }
  // Gives course numbers rather than relation numbers, with no filter. The resource is passed by
  // number, so no table needs positioning first, and the result is in ascending order.
  std::vector<uint32_t> CoursVisites(G AGenre, uint32_t ANumero, const TypeDomaine& ASemaines, bool AGroupeSalles,
                                     TypeEnsembleStatut AStatuts = Normaux) {
    return CousinsDeRessourceEnTableau(*B, AGenre, ANumero, AStatuts, ASemaines, nullptr, nullptr, false,
                                       AGroupeSalles);
  }

  TBaseZyvEssai B;
  uint32_t P = 0, Q = 0, C = 0, C1 = 0, D = 0, Gr = 0, a = 0, b = 0, c = 0, RG2 = 0, RG = 0;
};

TEST_F(Cousins, APartReachesItsClassAndAGroupIsNeverSearched) {
  // One course per resource, with one relation each: a number in the result tells which resource
  // led to it.
  const uint32_t kC = Cours(), kC1 = Cours(), kD = Cours(), kGr = Cours(), kP = Cours();
  B.Relation(kC, G::Classe, C, W(1, 52));
  B.Relation(kC1, G::PartieDivision, C1, W(1, 52));
  B.Relation(kD, G::Classe, D, W(1, 52));
  B.Relation(kGr, G::Groupe, Gr, W(1, 52));
  B.Relation(kP, G::Professeur, P, W(1, 52));
  // The part brings its class's course besides its own, but not kGr, although C1 is a component of
  // Gr. The next check shows that the link is one way: from C, the course of part C1 is not found.
  EXPECT_EQ(CoursVisites(G::PartieDivision, C1, W(1, 52), false), (TCardinalDynArray{kC, kC1}));
  EXPECT_EQ(CoursVisites(G::Classe, C, W(1, 52), false), (TCardinalDynArray{kC}));
  EXPECT_EQ(CoursVisites(G::Groupe, Gr, W(1, 52), false), (TCardinalDynArray{})) << "a group is never searched";
  EXPECT_EQ(CoursVisites(G::Professeur, P, W(1, 52), false), (TCardinalDynArray{kP}));
  EXPECT_EQ(CoursVisites(G::Professeur, 999, W(1, 52), false), (TCardinalDynArray{})) << "no such resource";
}

TEST_F(Cousins, RoomsReachTheirTreeOnlyWithTheExpansion) {
  // Keeps the course of each room, so that the expected lists can be written in terms of rooms.
  std::map<uint32_t, uint32_t> coursDeSalle;
  for (uint32_t salle : {a, b, c, RG2, RG}) {
    coursDeSalle[salle] = Cours();
    B.Relation(coursDeSalle[salle], G::Salle, salle, W(1, 52));
  }
  TCardinalDynArray arbre{coursDeSalle[a], coursDeSalle[b], coursDeSalle[RG2], coursDeSalle[RG]};
  // The search returns ascending numbers, so the expected list is sorted too and does not depend
  // on the order in which the rooms were given their courses.
  std::sort(arbre.begin(), arbre.end());
  EXPECT_EQ(CoursVisites(G::Salle, a, W(1, 52), true), arbre);
  // Starting at the top of the tree gives the same four courses as starting at the leaf a: the
  // expansion goes both up and down.
  EXPECT_EQ(CoursVisites(G::Salle, RG, W(1, 52), true), arbre);
  EXPECT_EQ(CoursVisites(G::Salle, a, W(1, 52), false), (TCardinalDynArray{coursDeSalle[a]}));
  // With the expansion on, a room that is in no group still yields its own course alone.
  EXPECT_EQ(CoursVisites(G::Salle, c, W(1, 52), true), (TCardinalDynArray{coursDeSalle[c]}));
}

TEST_F(Cousins, StatusesAndWeeksChooseTheCousins) {
  // Four courses differ in status and share weeks 3 to 4; the fifth has the normal status but
  // other weeks. Each of the two criteria can thus be seen to reject on its own.
  const uint32_t normal = Cours(), annule = Cours(S::EnseignementAnnule), conseil = Cours(S::ConseilDeClasse),
                 remplacement = Cours(S::EnseignementRemplacement), ailleurs = Cours();
  for (uint32_t k : {normal, annule, conseil, remplacement}) B.Relation(k, G::Professeur, Q, W(3, 4));
  B.Relation(ailleurs, G::Professeur, Q, W(20, 30));
  EXPECT_EQ(CoursVisites(G::Professeur, Q, W(1, 10), false), (TCardinalDynArray{normal}));
  // The class council is the one status used here that the set leaves out, so conseil must stay
  // absent from the wider result.
  const TypeEnsembleStatut substituts{S::EnseignementNormal, S::EnseignementRemplacement, S::EnseignementAnnule,
                                      S::EnseignementPermanence};
  EXPECT_EQ(CoursVisites(G::Professeur, Q, W(1, 10), false, substituts),
            (TCardinalDynArray{normal, annule, remplacement}));
  // Weeks 5 to 19 fall between the two groups of relations, 3 to 4 and 20 to 30, and touch
  // neither.
  EXPECT_EQ(CoursVisites(G::Professeur, Q, W(5, 19), false), (TCardinalDynArray{}));
}

TEST_F(Cousins, EachVisitGetsTheSearchedWeeksOfTheRelationAndThoseOutsideTheCurrentCourse) {
  const uint32_t cousin = Cours();
  const uint32_t relation = B.Relation(cousin, G::Professeur, Q, W(5, 6));
  // This course has no relation with Q and so is never a cousin itself. It counts only through its
  // potential weeks, 1 to 10, which decide the weeks added to each visit.
  const uint32_t courant = Cours(S::EnseignementNormal, W(1, 10));
  struct Cas {
    TypeDomaine cherchees, attendues;
  };
  // For a search on 1 to 20, the relation gives 5 to 6, and 11 to 20 are added as they lie outside
  // 1 to 10. On 1 to 10 nothing is added. On 6 to 12, the relation is cut to week 6, and 11 to 12
  // are added.
  for (const Cas& cas :
       {Cas{W(1, 20), W(5, 6) + W(11, 20)}, Cas{W(1, 10), W(5, 6)}, Cas{W(6, 12), W(6, 6) + W(11, 12)}}) {
    SCOPED_TRACE(cas.cherchees.ToString());
    // The search takes both its inputs from the table positions: the current teacher is the
    // resource searched, and the current course supplies the potential weeks. Both are therefore
    // set before each case.
    B->FCours->AccederParNumero(courant);
    B->FProfesseur->AccederParNumero(Q);
    std::vector<TVisite> visites;
    EXPECT_FALSE(
        ParcoursCousinsRessourceCourante(*B, G::Professeur, Normaux, cas.cherchees, Noter(visites), nullptr, false));
    EXPECT_EQ(visites, (std::vector<TVisite>{{cousin, G::Professeur, cas.attendues}}));
    EXPECT_EQ(B->FCours->NumArticleCourant(), courant) << "positions put back";
    EXPECT_EQ(B->FRelationCoursRessource->NumArticleCourant(), 0u) << relation;
  }
}

TEST_F(Cousins, TheFirstTrueStopsAndAVisitsExceptionLeavesThePositions) {
  const uint32_t k1 = Cours(), k2 = Cours();
  B.Relation(k1, G::Professeur, Q, W(1, 52));
  B.Relation(k2, G::Professeur, Q, W(1, 52));
  B->FProfesseur->AccederParNumero(Q);
  B->FCours->AccederParNumero(k2);
  int visites = 0;
  // Two cousins are available, so a count of one shows that the second was not visited. The search
  // returns true to tell its caller that a visit stopped it.
  EXPECT_TRUE(ParcoursCousinsRessourceCourante(
      *B, G::Professeur, Normaux, W(1, 52), [&](TBaseXiZYV&, G, const TypeDomaine&, void*) { return ++visites == 1; },
      nullptr, false));
  EXPECT_EQ(visites, 1);
  // The class table is put on D so that the move to C made by the next visit can be told from the
  // position to be restored.
  B->FClasse->AccederParNumero(D);
  // The explicit bool return type is required: a lambda whose body only throws would be deduced as
  // returning void and could not serve as a visit.
  EXPECT_THROW(ParcoursCousinsRessourceCourante(
                   *B, G::Professeur, Normaux, W(1, 52),
                   [&](TBaseXiZYV& ABase, G, const TypeDomaine&, void*) -> bool {
                     ABase.FClasse->AccederParNumero(C);
                     throw std::runtime_error("visite");
                   },
                   nullptr, false),
               std::runtime_error);
  // All three positions must survive the exception: the course, the teacher being searched, and
  // the class table, which the visit moved itself.
  EXPECT_EQ(B->FCours->NumArticleCourant(), k2);
  EXPECT_EQ(B->FProfesseur->NumArticleCourant(), Q);
  EXPECT_EQ(B->FClasse->NumArticleCourant(), D);
}

TEST_F(Cousins, TheFourFilters) {
  struct Cas {
    TypeParenteCours parente;
    E etat;
    TypeDomaine semaines, potentiel;
    // The expected answers, in the order in which the four filters are called below.
    bool nonPerePlace, nonPere, nonFils, nonFilsNonPlace;
  };
  using TP = TypeParenteCours;
  const TypeDomaine domaine = W(5, 6);
  // All rows are judged on weeks 5 to 6. The second shares no week with them, so it passes only
  // the last filter. The third has week 5 but is still to be placed, which fails the first filter
  // alone among the first three. The last is placed on 1 to 2, outside the domain, yet passes
  // FiltreNonPere: its potential weeks, 1 to 52, count there.
  for (const Cas& cas : {
           Cas{TP::CoursSimple, E::Pose, W(5, 5), W(1, 52), true, true, true, false},
           Cas{TP::CoursSimple, E::Impose, W(7, 8), W(7, 8), false, false, false, true},
           Cas{TP::CoursSimple, E::APoser, W(5, 5), W(1, 52), false, true, true, false},
           Cas{TP::CoursPere, E::Pose, W(5, 5), W(1, 52), false, false, true, false},
           Cas{TP::CoursFils, E::Pose, W(1, 2), W(1, 52), false, true, false, false},
       }) {
    TypeCours k = B.NouveauCours();
    k.Parente = cas.parente;
    k.Etat = cas.etat;
    k.DomaineCours = cas.semaines;
    k.DomainePotentiel = cas.potentiel;
    // The filters receive no course number: they judge the current course, which must therefore be
    // positioned before the calls.
    B->FCours->AccederParNumero(B.CreerCours(k));
    SCOPED_TRACE(B->FCours->NumArticleCourant());
    EXPECT_EQ(TFiltreCousin::FiltreNonPerePlace(*B, G::Professeur, domaine, nullptr), cas.nonPerePlace);
    EXPECT_EQ(TFiltreCousin::FiltreNonPere(*B, G::Professeur, domaine, nullptr), cas.nonPere);
    EXPECT_EQ(TFiltreCousin::FiltreNonFils(*B, G::Professeur, domaine, nullptr), cas.nonFils);
    EXPECT_EQ(TFiltreCousin::FiltreNonFilsNonPlace(*B, G::Professeur, domaine, nullptr), cas.nonFilsNonPlace);
  }
}

TEST_F(Cousins, CollectingRelationsOrCoursesThroughAFilter) {
  // The child is created by another helper than the placed courses, so its state and weeks are set
  // afterwards. The changes are made on a local record and reach the base through ModifierArticle.
  const uint32_t deux = Cours(), fils = B.Cours(S::EnseignementNormal, TypeParenteCours::CoursFils, 0);
  TypeCours k = B->FCours->Get(fils);
  k.Etat = E::Pose;
  k.DomaineCours = W(1, 52);
  k.DomainePotentiel = W(1, 52);
  B->FCours->ModifierArticle(fils, k);
  // Two relations of the same course with the same teacher, on separate weeks, make the relation
  // numbers and the course numbers give lists of different lengths.
  const uint32_t r1 = B.Relation(deux, G::Professeur, P, W(1, 10));
  const uint32_t r2 = B.Relation(deux, G::Professeur, P, W(11, 20));
  const uint32_t r3 = B.Relation(fils, G::Professeur, P, W(1, 52));
  EXPECT_EQ(CousinsDeRessourceEnTableau(*B, G::Professeur, P, Normaux, W(1, 52), nullptr, nullptr, true, false),
            (TCardinalDynArray{r1, r2, r3}))
      << "a course of two relations gives two relation numbers";
  // Same search with the relation flag off: deux appears once although two of its relations match.
  EXPECT_EQ(CousinsDeRessourceEnTableau(*B, G::Professeur, P, Normaux, W(1, 52), nullptr, nullptr, false, false),
            (TCardinalDynArray{deux, fils}));
  EXPECT_EQ(CousinsDeRessourceEnTableau(*B, G::Professeur, P, Normaux, W(1, 52), TFiltreCousin::FiltreNonFils, nullptr,
                                        false, false),
            (TCardinalDynArray{deux}));
  // The list already holds two values, to show that the search adds to it rather than replacing
  // it. The caller owns it and frees it at the end. On weeks 1 to 5, deux is found through r1
  // alone, since r2 starts at week 11.
  TypeTableauIndices liste = CreerTableauIndicesDepuisValeurs({900, 999});
  CousinsDeRessource(*B, G::Professeur, P, Normaux, W(1, 5), liste, nullptr, nullptr, false, false);
  EXPECT_EQ(TableauIndicesEnTableauCardinal(liste), (TCardinalDynArray{deux, fils, 900, 999})) << "added, sorted";
  LibererTableauIndices(liste);
}

TEST_F(Cousins, FromEveryResourceOfACourseOnTheWeeksEachHolds) {
  // The potential weeks cover all the searched ones, so no week is added to the visits and the
  // expected weeks are those of the relations.
  const uint32_t courant = Cours(S::EnseignementNormal, W(1, 52));
  B.Relation(courant, G::Professeur, Q, W(1, 5));
  B.Relation(courant, G::PartieDivision, C1, W(1, 10));
  const uint32_t deQ = Cours(), deQTard = Cours(), deC = Cours(), deGr = Cours();
  B.Relation(deQ, G::Professeur, Q, W(4, 6));
  B.Relation(deQTard, G::Professeur, Q, W(8, 9));
  B.Relation(deC, G::Classe, C, W(8, 9));
  B.Relation(deGr, G::Groupe, Gr, W(1, 52));
  B->FCours->AccederParNumero(courant);
  std::vector<TVisite> visites;
  EXPECT_FALSE(ParcoursCousinsCoursCourant(*B, W(1, 52), Normaux, nullptr, Noter(visites), false));
  // The course meets itself once per resource, through Q and through C1. deQ is chosen because its
  // weeks 4 to 6 meet Q's 1 to 5, yet its visit gets 4 to 6 uncut: the resource's weeks select the
  // relation and do not trim what the visit receives. deC is reached through C1 and reported under
  // the genre of its class.
  EXPECT_EQ(visites, (std::vector<TVisite>{{courant, G::Professeur, W(1, 5)},
                                           {deQ, G::Professeur, W(4, 6)},
                                           {deC, G::Classe, W(8, 9)},
                                           {courant, G::PartieDivision, W(1, 10)}}))
      << "teachers, classes, parts in turn; Q's late course is outside Q's weeks; the group never";
  EXPECT_EQ(B->FCours->NumArticleCourant(), courant);
}

// The search by number finds what the positioning search visits, in the same order with the same weeks
// (counted from the course of reference, not the current one), and moves no table.
TEST_F(Cousins, TheSearchByNumberFindsTheSameCousinsAndMovesNoTable) {
  // Potential weeks shorter than the searched ones, so that the weeks added to a visit depend on
  // which course they are counted from.
  const uint32_t reference = Cours(S::EnseignementNormal, W(1, 10));
  const uint32_t deQ = Cours(), deQ2 = Cours(), deC = Cours(), deC1 = Cours(), annule = Cours(S::EnseignementAnnule);
  std::map<uint32_t, uint32_t> coursDeSalle;
  for (uint32_t salle : {a, b, RG2, RG}) {
    coursDeSalle[salle] = Cours();
    B.Relation(coursDeSalle[salle], G::Salle, salle, W(2, 30));
  }
  B.Relation(deQ, G::Professeur, Q, W(4, 6));
  // A course with two relations to Q: comparing the relation numbers, not just the courses, shows
  // that both searches take them in the same order.
  B.Relation(deQ2, G::Professeur, Q, W(8, 40));
  B.Relation(deQ2, G::Professeur, Q, W(45, 46));
  B.Relation(annule, G::Professeur, Q, W(1, 52));
  B.Relation(deC, G::Classe, C, W(8, 9));
  B.Relation(deC1, G::PartieDivision, C1, W(1, 3));
  struct Cas {
    G genre;
    uint32_t numero;
    TypeDomaine cherchees;
    bool groupeSalles;
  };
  for (const Cas& cas :
       {Cas{G::Professeur, Q, W(1, 52), false}, Cas{G::Professeur, Q, W(5, 12), false},
        Cas{G::PartieDivision, C1, W(1, 20), false}, Cas{G::Classe, C, W(1, 52), false},
        Cas{G::Salle, a, W(1, 52), true}, Cas{G::Salle, a, W(1, 52), false}, Cas{G::Groupe, Gr, W(1, 52), false}}) {
    SCOPED_TRACE(static_cast<int>(cas.genre));
    SCOPED_TRACE(cas.cherchees.ToString());
    TXiClientServeur_* table = B->TableDuGenreRessource(cas.genre);
    // The order counts. For a room case, table is the room table itself, so its position must be
    // set after c; for the other genres the room table stays on c. The last checks of the loop
    // rely on this.
    B->FSalle->AccederParNumero(c);
    table->AccederParNumero(cas.numero);
    B->FCours->AccederParNumero(reference);
    std::vector<TVisite> attendues;
    std::vector<uint32_t> relationsAttendues;
    ParcoursCousinsRessourceCourante(
        *B, cas.genre, Normaux, cas.cherchees,
        [&](TBaseXiZYV& ABase, G AGenre, const TypeDomaine& ASemaines, void*) {
          attendues.push_back({ABase.FCours->NumArticleCourant(), AGenre, ASemaines});
          relationsAttendues.push_back(ABase.FRelationCoursRessource->NumArticleCourant());
          return false;
        },
        nullptr, cas.groupeSalles);
    // From elsewhere: the course of reference is given, the current course is another one.
    B->FCours->AccederParNumero(deQ);
    struct TNote {
      std::vector<TVisite> Visites;
      std::vector<uint32_t> Relations;
    } note;
    TypeTamponsCousins tampons;
    for (int passe = 0; passe < 2; ++passe) {  // the storage of the first search serves the second
      // Emptied before each pass; otherwise the second search would append to the visits of the
      // first and the comparison would fail.
      note = {};
      EXPECT_FALSE(ParcoursCousinsRessourceCouranteParNumero(
          *B, cas.genre, Normaux, cas.cherchees, reference,
          [](void* ANote, const TypeCousinTrouve& ACousin) {
            auto& n = *static_cast<TNote*>(ANote);
            EXPECT_EQ(ACousin.Relation->NumeroCours, ACousin.NumeroCours);
            n.Visites.push_back({ACousin.NumeroCours, ACousin.Relation->GenreRessource, ACousin.Semaines});
            n.Relations.push_back(ACousin.NumeroRelation);
            return false;
          },
          &note, cas.groupeSalles, tampons));
      EXPECT_EQ(note.Visites, attendues);
      EXPECT_EQ(note.Relations, relationsAttendues);
    }
    EXPECT_EQ(B->FCours->NumArticleCourant(), deQ) << "no table moved";
    EXPECT_EQ(B->FSalle->NumArticleCourant(), cas.genre == G::Salle ? cas.numero : c);
    EXPECT_EQ(table->NumArticleCourant(), cas.numero);
  }
  // The first true stops.
  B->FProfesseur->AccederParNumero(Q);
  int visites = 0;
  TypeTamponsCousins tampons;
  // Q has three relations with courses of normal status, so stopping at the second visit leaves
  // one unvisited.
  EXPECT_TRUE(ParcoursCousinsRessourceCouranteParNumero(
      *B, G::Professeur, Normaux, W(1, 52), reference,
      [](void* AVisites, const TypeCousinTrouve&) { return ++*static_cast<int*>(AVisites) == 2; }, &visites, false,
      tampons));
  EXPECT_EQ(visites, 2);
}

// From every resource of a course, by number: what the positioning search visits with that course
// current, in order, relation by relation, with the same weeks; the first true stops; no table moves.
TEST_F(Cousins, TheWholeCourseSearchByNumberFindsTheSameCousins) {
  const uint32_t etudie = Cours(S::EnseignementNormal, W(1, 10));
  B.Relation(etudie, G::Professeur, Q, W(1, 5));
  // These weeks lie outside the course's own potential weeks, 1 to 10, so the search from P works
  // on weeks that the potential weeks do not cover.
  B.Relation(etudie, G::Professeur, P, W(20, 30));
  B.Relation(etudie, G::PartieDivision, C1, W(1, 10));
  B.Relation(etudie, G::Salle, a, W(3, 12));
  B.Relation(etudie, G::Groupe, Gr, W(1, 52));
  const uint32_t deQ = Cours(), deP = Cours(), deC = Cours(), deD = Cours(), deB = Cours(), deRG = Cours(),
                 annule = Cours(S::EnseignementAnnule);
  B.Relation(deQ, G::Professeur, Q, W(4, 6));
  B.Relation(deQ, G::Classe, C, W(4, 6));  // the same course through a second resource
  B.Relation(deP, G::Professeur, P, W(25, 26));
  B.Relation(deC, G::Classe, C, W(8, 9));
  B.Relation(deD, G::Classe, D, W(1, 52));  // reached only through the group: never
  // Room b can be reached from a only by the expansion, and week 11 is within a's weeks 3 to 12.
  // The course of RG, on 40 to 41, has no week in common with a.
  B.Relation(deB, G::Salle, b, W(11, 11));
  B.Relation(deRG, G::Salle, RG, W(40, 41));
  B.Relation(annule, G::Professeur, Q, W(1, 52));
  for (const bool groupeSalles : {false, true})
    for (const TypeDomaine& cherchees : {W(1, 52), W(4, 11), W(25, 25), TypeDomaine()}) {
      SCOPED_TRACE(cherchees.ToString());
      SCOPED_TRACE(groupeSalles);
      // Set again on each turn, because the previous one left the course table on deQ. The
      // positioning search starts from the current course; the search by number receives etudie as
      // an argument.
      B->FCours->AccederParNumero(etudie);
      std::vector<TVisite> attendues;
      std::vector<uint32_t> relationsAttendues;
      ParcoursCousinsCoursCourant(
          *B, cherchees, Normaux, nullptr,
          [&](TBaseXiZYV& ABase, G AGenre, const TypeDomaine& ASemaines, void*) {
            attendues.push_back({ABase.FCours->NumArticleCourant(), AGenre, ASemaines});
            relationsAttendues.push_back(ABase.FRelationCoursRessource->NumArticleCourant());
            return false;
          },
          groupeSalles);
      B->FCours->AccederParNumero(deQ);
      B->FSalle->AccederParNumero(c);
      struct TNote {
        std::vector<TVisite> Visites;
        std::vector<uint32_t> Relations;
      } note;
      TypeTamponsCousins tampons;
      for (int passe = 0; passe < 2; ++passe) {  // the storage of the first search serves the second
        note = {};
        EXPECT_FALSE(ParcoursCousinsCoursParNumero(
            *B, etudie, cherchees, Normaux,
            [](void* ANote, const TypeCousinTrouve& ACousin) {
              auto& n = *static_cast<TNote*>(ANote);
              n.Visites.push_back({ACousin.NumeroCours, ACousin.Relation->GenreRessource, ACousin.Semaines});
              n.Relations.push_back(ACousin.NumeroRelation);
              return false;
            },
            &note, groupeSalles, tampons));
        EXPECT_EQ(note.Visites, attendues);
        EXPECT_EQ(note.Relations, relationsAttendues);
      }
      EXPECT_EQ(B->FCours->NumArticleCourant(), deQ) << "no table moved";
      EXPECT_EQ(B->FSalle->NumArticleCourant(), c);
      // Guards against two searches that agree because both find nothing. Six visits already come
      // from Q (etudie, deQ), P (etudie, deP) and C (deQ, deC).
      if (cherchees == W(1, 52)) {
        EXPECT_GE(attendues.size(), 6u);
      }
    }
  // The first true stops; an unknown course has no cousin.
  int visites = 0;
  TypeTamponsCousins tampons;
  EXPECT_TRUE(ParcoursCousinsCoursParNumero(
      *B, etudie, W(1, 52), Normaux,
      [](void* AVisites, const TypeCousinTrouve&) { return ++*static_cast<int*>(AVisites) == 2; }, &visites, true,
      tampons));
  EXPECT_EQ(visites, 2);
  // The callback would answer true at once, so a false result shows that it was not called. The
  // storage is the one left by the search just stopped midway.
  EXPECT_FALSE(ParcoursCousinsCoursParNumero(
      *B, 9999, W(1, 52), Normaux, [](void*, const TypeCousinTrouve&) { return true; }, nullptr, true, tampons));
}

}  // namespace NV_FICHIER
}  // namespace nv::test
