// The resource queries of a timetable base: occurrences and calendars by genre, the orders of the linked
// resources (a class's and a part's groups, mother and parts, rooms in and out of groups of groups; listed,
// and walked up to a stop), a class's parts and a father's children walked as listed,
// absences with and without linked resources and their cover of an interval, the occurrences a course
// needs, a resource found in a course or its children with relations to ignore, subjects of a resource in
// a course, badly specified resources of a father course, classes and parts met in two sets, and the
// answers for missing articles.
#include "model/params/requetes_ressource.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <vector>

#include "model/params/support/base_zyv_essai.h"
#include "model/shared/table_drv_salle.h"
#include "model/timetable/collections_genre_ressource.h"
#include "model/timetable/table_zyv_classe.h"
#include "model/timetable/table_zyv_cours.h"
#include "model/timetable/table_zyv_partie_de_classe.h"
#include "model/timetable/table_zyv_relation_cours.h"
#include "model/timetable/types_cours.h"

namespace nv::test {
namespace NV_FICHIER {

using G = TypeGenreRessource;
using R = TypeGenreRessourceEtNumero;

// Both bounds belong to the domain: S(8, 8) is the single week 8, and S(1, 10) and S(11, 20) share
// no week.
TypeDomaine S(int ADebut, int AFin) { return SemainesEssai(ADebut, AFin); }
// Copies the list into a vector so that EXPECT_EQ compares genre, number and order at once and
// prints both sides on a failure.
std::vector<R> Vers(const ListeGenreRessourceEtNumero& AListe) { return AListe.ToArray(); }

// Class X (calendar K) with parts X1, X2, X3 (X1 related to X2); class Y (no calendar); group GX holding
// X1 then X (its first component by genre is the class); group GP holding only part X2; group G0 empty.
// Rooms: R0 alone; room group GG (two occurrences) holding room R1 and group GS (two occurrences), which
// holds rooms R2 and R3.
class RequetesRessource : public ::testing::Test {
 protected:
  RequetesRessource() : FRessource(B->FRequetesRessource) {
    // The creation order below is part of the expected results. The tests compare whole lists, so
    // creating X3 before X1, or linking the rooms in another order, would change what they must
    // expect.
    K = B.Calendrier(1);
    X = B.Classe();
    Y = B.Classe();
    // The article is read, changed and written back. The calendar set on the local variable
    // reaches the table only through ModifierArticle, and without that call the rows expecting K
    // for X, its parts and its groups would fail.
    TypeClasse classe = B->FClasse->Get(X);
    classe.NumeroCalendrier = K;
    B->FClasse->ModifierArticle(X, classe);
    X1 = B.Partie(X);
    X2 = B.Partie(X);
    X3 = B.Partie(X);
    // X3 is left without a link on purpose: it reaches X through its mother but is nobody's
    // related part, which separates the two paths in the tests below.
    B.LienParties(X1, X2);
    GX = B.Groupe();
    // The part is added before the class, yet GX is expected to list as GX, X, X1. The insertion
    // order therefore differs from the expected one, and the test can tell an order by genre from
    // an order by creation.
    B.Composante(GX, G::PartieDivision, X1);
    B.Composante(GX, G::Classe, X);
    GP = B.Groupe();
    B.Composante(GP, G::PartieDivision, X2);
    G0 = B.Groupe();
    R0 = B.Salle();
    // The argument is the number of occurrences. With 2 the room is reported as a group of
    // resources, while a room created without an argument has one occurrence and is not.
    GG = B.Salle(2);
    R1 = B.Salle();
    GS = B.Salle(2);
    R2 = B.Salle();
    R3 = B.Salle();
    B.MembreDeGroupeDeSalles(GG, R1);
    // GS goes into GG after R1, which gives the outermost walk GG, R1, GS, R2, R3: a nested group
    // is followed directly by its own rooms.
    B.MembreDeGroupeDeSalles(GG, GS);
    B.MembreDeGroupeDeSalles(GS, R2);
    B.MembreDeGroupeDeSalles(GS, R3);
  }

  // B must stay declared before FRessource. Members are initialised in declaration order, and the
  // constructor reads the query object out of B. The pointer is borrowed from the base and is not
  // deleted here.
  TBaseZyvEssai B;
  TRequetesRessource* FRessource;
  uint32_t K = 0, X = 0, Y = 0, X1 = 0, X2 = 0, X3 = 0, GX = 0, GP = 0, G0 = 0;
  uint32_t R0 = 0, GG = 0, R1 = 0, GS = 0, R2 = 0, R3 = 0;
};

TEST_F(RequetesRessource, OccurrencesCalendarsAndEmptyArticles) {
  ASSERT_NE(FRessource, nullptr) << "the base creates the resource queries in place of a stand-in";
  // The teachers are local to this test. Their occurrence counts, 3 and 1, lie on either side of
  // the limit from which a resource is reported as a group.
  const uint32_t trois = B.Professeur(3), un = B.Professeur(1);
  struct TCas {
    const char* Nom;
    G Genre;
    uint32_t Numero;
    uint32_t Occurrences;
    bool Groupe;
    uint32_t Calendrier;
  };
  // A calendar of 0 has two readings in these rows: class Y exists without a calendar, and room
  // 999 does not exist. Only the occurrence count, 1 against 0, tells them apart. GP has no class
  // component and still gets K, through its part X2 and that part's class X.
  const TCas cas[] = {
      {"a class", G::Classe, X, 1, false, K},
      {"a part: its class's calendar", G::PartieDivision, X1, 1, false, K},
      {"a group whose first component is its class", G::Groupe, GX, 1, false, K},
      {"a group whose first component is a part", G::Groupe, GP, 1, false, K},
      {"a group without components", G::Groupe, G0, 1, false, 0},
      {"a teacher of three occurrences", G::Professeur, trois, 3, true, 0},
      {"a teacher of one", G::Professeur, un, 1, false, 0},
      {"a room group", G::Salle, GS, 2, true, 0},
      {"a plain room", G::Salle, R0, 1, false, 0},
      {"a class without calendar", G::Classe, Y, 1, false, 0},
      {"a missing room", G::Salle, 999, 0, false, 0},
  };
  // SCOPED_TRACE adds the row's name to a failure message. Without it, the three expectations
  // would not show which row failed.
  for (const TCas& c : cas) {
    SCOPED_TRACE(c.Nom);
    EXPECT_EQ(FRessource->NombreOccurrences(c.Genre, c.Numero), c.Occurrences);
    EXPECT_EQ(FRessource->EstUnGroupeDeRessources(c.Genre, c.Numero), c.Groupe);
    EXPECT_EQ(FRessource->NumeroCalendrier(c.Genre, c.Numero), c.Calendrier);
  }
  // Missing articles: 0 where the counts and calendars test them, the strict read elsewhere.
  for (G genre : {G::Professeur, G::Groupe, G::Classe, G::PartieDivision}) {
    // 999 is a number that no article of the fixture reaches, since it creates far fewer articles
    // than that.
    EXPECT_EQ(FRessource->NombreOccurrences(genre, 999), 0u);
    EXPECT_EQ(FRessource->NumeroCalendrier(genre, 999), 0u);
  }
  // The same question about missing room 999 is expected to answer false in the table above, so a
  // caller can't rely on one behaviour for every genre.
  EXPECT_THROW(FRessource->EstUnGroupeDeRessources(G::Professeur, 999), EExceptionArticleInexistant);
  // The number set on the room table must come back through the query, which shows that the query
  // takes the value from the table of the genre asked for.
  B->FSalle->SetNumeroArticleVide(R0);
  EXPECT_EQ(FRessource->NumeroArticleVideDuGenre(G::Salle), R0);
}

TEST_F(RequetesRessource, LinkedResourcesInTheirOrders) {
  struct TCas {
    const char* Nom;
    G Genre;
    uint32_t Numero;
    // The four flags stand in the order of the call's parameters. As they are all bool, a swap
    // would compile and silently test another combination.
    bool Parties, Mere, Groupes, Toutes;
    std::vector<R> Attendu;
  };
  // Each Attendu list is both the content and the order required. With Toutes, R2 climbs to the
  // outermost group GG. With Mere and Parties but not Toutes it climbs one level only, to GS, so
  // GG and R1 stay out. The flags that do not concern a genre change nothing: GX without Parties
  // gives itself alone, even with the other three set.
  const TCas cas[] = {
      {"a class, every flag: its groups, itself, its parts",
       G::Classe,
       X,
       true,
       true,
       true,
       true,
       {{G::Groupe, GX}, {G::Classe, X}, {G::PartieDivision, X1}, {G::PartieDivision, X2}, {G::PartieDivision, X3}}},
      {"a class, no flag", G::Classe, X, false, false, false, false, {{G::Classe, X}}},
      {"a part, every flag: its groups, its class, itself, its related parts",
       G::PartieDivision,
       X1,
       true,
       true,
       true,
       true,
       {{G::Groupe, GX}, {G::Classe, X}, {G::PartieDivision, X1}, {G::PartieDivision, X2}}},
      {"a part with its mother only",
       G::PartieDivision,
       X2,
       false,
       true,
       false,
       false,
       {{G::Classe, X}, {G::PartieDivision, X2}}},
      {"a group and its components, classes first",
       G::Groupe,
       GX,
       true,
       false,
       false,
       false,
       {{G::Groupe, GX}, {G::Classe, X}, {G::PartieDivision, X1}}},
      {"a group without its components", G::Groupe, GX, false, true, true, true, {{G::Groupe, GX}}},
      {"a room in no group, every flag", G::Salle, R0, true, true, true, true, {{G::Salle, R0}}},
      {"a room of a group of groups, every room: the outermost group first",
       G::Salle,
       R2,
       false,
       false,
       false,
       true,
       {{G::Salle, GG}, {G::Salle, R1}, {G::Salle, GS}, {G::Salle, R2}, {G::Salle, R3}}},
      {"a room in a group, its mother and the parts: its group, then the group's rooms",
       G::Salle,
       R2,
       true,
       true,
       false,
       false,
       {{G::Salle, GS}, {G::Salle, R2}, {G::Salle, R3}}},
      {"a room in a group, its mother only", G::Salle, R2, false, true, false, false, {{G::Salle, GS}, {G::Salle, R2}}},
      {"a room group with its parts: itself, then its rooms",
       G::Salle,
       GS,
       true,
       false,
       false,
       false,
       {{G::Salle, GS}, {G::Salle, R2}, {G::Salle, R3}}},
      {"a room in a group, no flag", G::Salle, R1, false, false, false, false, {{G::Salle, R1}}},
  };
  // Each row is checked twice: first the returned list as a whole, then the walk stopped at every
  // possible position. The two methods must therefore give the same resources in the same order.
  for (const TCas& c : cas) {
    SCOPED_TRACE(c.Nom);
    EXPECT_EQ(Vers(FRessource->ListeRessourcesLiees(c.Genre, c.Numero, c.Parties, c.Mere, c.Groupes, c.Toutes)),
              c.Attendu);
    // The walk stopped at each resource in turn has seen exactly those before it.
    for (size_t arret = 1; arret <= c.Attendu.size(); ++arret) {
      // A fresh vector for each stop position. The positions start at 1 because the callback adds
      // the resource before it compares, so a size of 0 would never match and the walk would not
      // be stopped.
      std::vector<R> vues;
      // The walk returns true when the callback stopped it. This holds for the last position as
      // well: with five resources and arret = 5, the callback returns true on the fifth and the
      // walk must report a stop, not a normal end.
      EXPECT_TRUE(FRessource->ParcourirRessourcesLiees(c.Genre, c.Numero, c.Parties, c.Mere, c.Groupes, c.Toutes,
                                                       [&](G AGenre, uint32_t ANumero) {
                                                         vues.push_back({AGenre, ANumero});
                                                         return vues.size() == arret;
                                                       }));
      // Comparing with the first arret elements also fails if the walk goes on after the callback
      // returned true, because vues would then be longer. The cast gives the signed offset that
      // iterator arithmetic uses.
      EXPECT_EQ(vues, std::vector<R>(c.Attendu.begin(), c.Attendu.begin() + static_cast<std::ptrdiff_t>(arret)));
    }
  }
  // The class's parts and a father's children walked as their lists give them.
  std::vector<uint32_t> parties;
  // The callback returns false each time, which lets the walk reach the last part.
  B->FPartieDeClasse->ParcourirPartiesDeClasse(X, [&](uint32_t APartie) {
    parties.push_back(APartie);
    return false;
  });
  // The first comparison ties the walk to the list method, and the second pins the actual parts.
  // Alone, the first would still pass if both methods returned the same wrong list.
  EXPECT_EQ(parties, B->FPartieDeClasse->NumerosArticlesDeClasseNumero(X));
  EXPECT_EQ(parties, (std::vector<uint32_t>{X1, X2, X3}));
}

TEST_F(RequetesRessource, AbsencesOfAResourceAndTheirCover) {
  using O = TypeOptionParcoursAbsenceRessource;
  using Ordre = TypeOrdreParcoursAbsence;
  // Reasons and first places cross, so that the two orders differ.
  const uint32_t x_10_30 = B.Absence(G::Classe, X, 10, 30, 2);
  // Reason 1 with first place 40, against reason 2 with first place 10 for the absence above: by
  // reason this one comes first, by place it comes second.
  const uint32_t x_40_50 = B.Absence(G::Classe, X, 40, 50, 1);
  // The parts' absences lie on places far from the class's and from each other's, so an absence
  // taken from the wrong resource shows at once in the expected lists.
  const uint32_t x1 = B.Absence(G::PartieDivision, X1, 100, 120, 1);
  const uint32_t x2 = B.Absence(G::PartieDivision, X2, 200, 220, 1);

  // An empty option set restricts the answer to the resource itself: the absences of X1 and X2 do
  // not appear, although both are parts of X.
  EXPECT_EQ(FRessource->NumerosAbsencesDeRessource(G::Classe, X, Ordre::opaParMotif, {}),
            (TCardinalDynArray{x_40_50, x_10_30}));
  EXPECT_EQ(FRessource->NumerosAbsencesDeRessource(G::Classe, X, Ordre::opaParPlaceDebut, {}),
            (TCardinalDynArray{x_10_30, x_40_50}));
  // A class with its components: its parts' absences, each resource's in turn.
  EXPECT_EQ(FRessource->NumerosAbsencesDeRessource(G::Classe, X, Ordre::opaParPlaceDebut, {O::opaAvecComposantes}),
            (TCardinalDynArray{x_10_30, x_40_50, x1, x2}));
  // A part never takes its related parts', even when asked; its mother's with opaAvecClasseMere.
  EXPECT_EQ(FRessource->NumerosAbsencesDeRessource(G::PartieDivision, X1, Ordre::opaParMotif, {O::opaAvecComposantes}),
            (TCardinalDynArray{x1}));
  // The mother's two absences come before the part's own. The absence of X2 stays out even with
  // both options given, although X2 is related to X1 and is a part of the same class.
  EXPECT_EQ(FRessource->NumerosAbsencesDeRessource(G::PartieDivision, X1, Ordre::opaParPlaceDebut,
                                                   {O::opaAvecComposantes, O::opaAvecClasseMere}),
            (TCardinalDynArray{x_10_30, x_40_50, x1}));

  struct TCas {
    const char* Nom;
    G Genre;
    uint32_t Numero, Debut, Fin;
    bool AvecMere, Absente;
  };
  // One single absence must contain the whole interval. 25 to 45 touches both 10 to 30 and 40 to
  // 50, but places 31 to 39 are in neither, so the answer is false. 5 to 12 fails because places 5
  // to 9 come before the absence. X3 has no absence of its own, so its two rows differ only by
  // AvecMere.
  const TCas cas[] = {
      {"12 to 30 inside 10 to 30", G::Classe, X, 12, 30, false, true},
      {"10 to 30 exactly", G::Classe, X, 10, 30, false, true},
      {"5 to 12 starts before", G::Classe, X, 5, 12, false, false},
      {"25 to 45 across two absences", G::Classe, X, 25, 45, false, false},
      {"a part by its class's absence", G::PartieDivision, X3, 12, 20, true, true},
      {"a part without its class", G::PartieDivision, X3, 12, 20, false, false},
      {"a part by its own", G::PartieDivision, X1, 101, 119, false, true},
  };
  for (const TCas& c : cas) {
    SCOPED_TRACE(c.Nom);
    EXPECT_EQ(FRessource->LaRessourceNumeroDuGenreEstAbsenteEntrePlaces(c.Genre, c.Numero, c.Debut, c.Fin, c.AvecMere),
              c.Absente);
  }
}

TEST_F(RequetesRessource, OccurrencesACourseNeeds) {
  const uint32_t deux = B.Cours(), disjoints = B.Cours(), groupe = B.Cours(), parties = B.Cours();
  // The two relations share weeks 5 to 10, where R0 is needed twice. The expected count is the
  // highest number needed at one time, not the number of relations: the disjoint pair below also
  // has two relations and gives 1.
  B.Relation(deux, G::Salle, R0, S(1, 10));
  B.Relation(deux, G::Salle, R0, S(5, 20));
  B.Relation(disjoints, G::Salle, R0, S(1, 10));
  B.Relation(disjoints, G::Salle, R0, S(11, 20));
  // Rooms of group GS and of the outer group GG, counted for the group with the linked resources.
  B.Relation(groupe, G::Salle, R2, S(1, 10));
  // R2 and R3 belong to GS, and R1 only to GG. On the same weeks this makes 2 for GS and 3 for GG.
  B.Relation(groupe, G::Salle, R3, S(1, 10));
  B.Relation(groupe, G::Salle, R1, S(1, 10));
  // The course holds a part related to X1 and one that is not. Asking for X1 with its linked
  // resources must then give 1, from X2 alone.
  B.Relation(parties, G::PartieDivision, X2, S(1, 10));
  B.Relation(parties, G::PartieDivision, X3, S(1, 10));
  struct TCas {
    const char* Nom;
    G Genre;
    uint32_t Ressource, Cours;
    TypeDomaine Domaine;
    bool Liees;
    uint32_t Attendu;
  };
  // The domain is applied before counting: on weeks 11 to 20 only the second relation of the first
  // course is left, hence 1 instead of 2. An empty domain leaves nothing to count and gives 0.
  const TCas cas[] = {
      {"weeks 1-10 and 5-20 overlap", G::Salle, R0, deux, S(1, 52), false, 2},
      {"outside their overlap, once", G::Salle, R0, deux, S(11, 20), false, 1},
      {"disjoint weeks", G::Salle, R0, disjoints, S(1, 52), false, 1},
      {"an empty domain", G::Salle, R0, deux, TypeDomaine::DomaineVide(), false, 0},
      {"a group, its rooms not counted", G::Salle, GS, groupe, S(1, 52), false, 0},
      {"a group with its rooms", G::Salle, GS, groupe, S(1, 52), true, 2},
      {"the outer group with the rooms it roots", G::Salle, GG, groupe, S(1, 52), true, 3},
      {"a part with its related part", G::PartieDivision, X1, parties, S(1, 52), true, 1},
      {"a class never counts linked ones", G::Classe, X, parties, S(1, 52), true, 0},
  };
  for (const TCas& c : cas) {
    SCOPED_TRACE(c.Nom);
    EXPECT_EQ(
        FRessource->NombreDOccurencesNecessairesPourCoursNumero(c.Genre, c.Ressource, c.Cours, c.Domaine, c.Liees),
        c.Attendu);
  }
  // A missing course raises, while an existing course that does not need the resource gives 0. The
  // two cases can't be confused.
  EXPECT_THROW(FRessource->NombreDOccurencesNecessairesPourCoursNumero(G::Salle, R0, 999, S(1, 52), false),
               EExceptionArticleInexistant);
}

TEST_F(RequetesRessource, AResourceInACourseOrItsChildren) {
  const uint32_t pere = B.Cours(TypeStatutCours::EnseignementNormal, TypeParenteCours::CoursPere);
  const uint32_t fils = B.Cours(TypeStatutCours::EnseignementNormal, TypeParenteCours::CoursFils, pere);
  // The father has no relation of its own, so anything found for it must have come from a child.
  const uint32_t relationFils = B.Relation(fils, G::PartieDivision, X1, S(1, 52));
  const uint32_t simple = B.Cours();
  // Both relations of X contain week 8, the week asked for below. Which of them is returned
  // therefore depends on their order and on the relations to ignore, not on the domain.
  const uint32_t premiere = B.Relation(simple, G::Classe, X, S(1, 10));
  const uint32_t seconde = B.Relation(simple, G::Classe, X, S(5, 20));
  const uint32_t groupe = B.Relation(simple, G::Groupe, GX, S(1, 52));
  const uint32_t autre = B.Cours();
  const uint32_t relationAutre = B.Relation(autre, G::PartieDivision, X2, S(1, 52));
  const TypeDomaine plein = S(1, 52);

  // 99 is a marker that no expectation accepts. It shows that the call writes the output number,
  // on success and also on failure, where 0 is required.
  uint32_t relation = 99;
  EXPECT_TRUE(FRessource->LaRessourceNumeroDuGenreEstDansLeCoursNumero(relation, G::Classe, X, pere, plein, true));
  EXPECT_EQ(relation, relationFils) << "the class's part in the child";
  // Without the children the class is not found in the father, and the relation found by the
  // previous call must be overwritten with 0. A caller that reuses its variable never reads an old
  // number.
  EXPECT_FALSE(FRessource->LaRessourceNumeroDuGenreEstDansLeCoursNumero(relation, G::Classe, X, pere, plein, false));
  EXPECT_EQ(relation, 0u);
  // The first relation meeting the domain, then the next one when it is to be ignored.
  EXPECT_TRUE(FRessource->LaRessourceNumeroDuGenreEstDansLeCoursNumero(relation, G::Classe, X, simple, S(8, 8), false));
  EXPECT_EQ(relation, premiere);
  EXPECT_TRUE(FRessource->LaRessourceNumeroDuGenreEstDansLeCoursNumero(relation, G::Classe, X, simple, S(8, 8), false,
                                                                       {premiere}));
  EXPECT_EQ(relation, seconde);
  // This overload has no output number and answers only yes or no. With both relations of X
  // ignored nothing is left: GX in the same course does not count as the class.
  EXPECT_FALSE(FRessource->LaRessourceNumeroDuGenreEstDansLeCoursNumero(G::Classe, X, simple, S(8, 8), false,
                                                                        {premiere, seconde}));
  EXPECT_THROW(FRessource->LaRessourceNumeroDuGenreEstDansLeCoursNumero(G::Classe, X, 999, plein, true),
               EExceptionArticleInexistant);
  // A missing part raises when its class is looked for, whether the father has children or not.
  const uint32_t pereSeul = B.Cours(TypeStatutCours::EnseignementNormal, TypeParenteCours::CoursPere);
  EXPECT_THROW(FRessource->LaRessourceNumeroDuGenreEstDansLeCoursNumero(G::PartieDivision, 999, pereSeul, plein, true),
               EExceptionArticleInexistant);
  EXPECT_THROW(FRessource->ChercherSiRessourceNumeroDuGenreEstDansCoursNumero(G::PartieDivision, 999, pereSeul, plein,
                                                                              false, false, true),
               EExceptionArticleInexistant);
  // The children as the list gives them: into a caller's array, walked, and through the father's links.
  const uint32_t second = B.Cours(TypeStatutCours::EnseignementNormal, TypeParenteCours::CoursFils, pere);
  // The array starts with three unrelated numbers so that the test can tell replacing from
  // appending: after the call only the two children may remain.
  TCardinalDynArray enfants{7, 8, 9};
  B->FCours->ListeFils(pere, enfants);
  EXPECT_EQ(enfants, B->FCours->ListeFils(pere));
  EXPECT_EQ(enfants, (TCardinalDynArray{fils, second}));
  TCardinalDynArray liens;
  // The stop comes on the second link. Since liens then equals the full list of the father's
  // links, the father has exactly two, one for each child.
  EXPECT_TRUE(B->FRelationCours->ParcourirLiensDeCoursPere(pere, [&](uint32_t ALien) {
    liens.push_back(ALien);
    return liens.size() == 2;
  }));
  EXPECT_EQ(liens, B->FRelationCours->NumerosArticlesDeCoursPereNumero(pere));
  // The array still holds two children from the call above. A father without children must empty
  // it rather than leave it as it was.
  B->FCours->ListeFils(pereSeul, enfants);
  EXPECT_TRUE(enfants.empty());

  struct TCas {
    const char* Nom;
    G Genre;
    uint32_t Ressource, Cours;
    bool AvecGroupe, IgnorerParties, FilsSeulement;
    // 0 means that nothing is expected to be found. The boolean result is derived from it, so a
    // row can't ask for a relation together with a false answer.
    uint32_t Relation;
  };
  // The course named autre holds only X2. X1 is found there through the related part, which takes
  // AvecGroupe set and IgnorerParties not set. The mother class does not depend on AvecGroupe: X3
  // is found in the simple course either way. Missing course 999 gives false and 0 here, where the
  // method tested above raises.
  const TCas cas[] = {
      {"a part through its mother class, with the groups' flags", G::PartieDivision, X3, simple, true, false, false,
       premiere},
      {"a part through its mother class without them", G::PartieDivision, X3, simple, false, false, false, premiere},
      {"a part's related part, with the groups' flags", G::PartieDivision, X1, autre, true, false, false,
       relationAutre},
      {"a part's related part, the related parts ignored", G::PartieDivision, X1, autre, true, true, false, 0},
      {"a part's related part, without the groups' flags", G::PartieDivision, X1, autre, false, false, false, 0},
      {"a class's part in the children only", G::Classe, X, pere, false, false, true, relationFils},
      {"a class in the father itself", G::Classe, X, pere, false, false, false, 0},
      {"a group", G::Groupe, GX, simple, true, false, false, groupe},
      {"a missing course", G::Classe, X, 999, true, false, false, 0},
  };
  for (const TCas& c : cas) {
    SCOPED_TRACE(c.Nom);
    // The marker is set again for every row. Otherwise a row expecting 0 could pass on a value
    // left by the previous one.
    relation = 99;
    EXPECT_EQ(FRessource->ChercherSiRessourceNumeroDuGenreEstDansCoursNumero(
                  relation, c.Genre, c.Ressource, c.Cours, plein, c.AvecGroupe, c.IgnorerParties, c.FilsSeulement),
              c.Relation != 0);
    EXPECT_EQ(relation, c.Relation);
  }

  // Among the linked resources, the genres excepted skipped.
  EXPECT_TRUE(FRessource->IlExisteUneRelationCoursRessourceParmisRessourcesLiees(
      relation, simple, X1, G::PartieDivision, plein, true, true, true, false, {}));
  EXPECT_EQ(relation, groupe) << "the part's group comes first";
  EXPECT_TRUE(FRessource->IlExisteUneRelationCoursRessourceParmisRessourcesLiees(
      relation, simple, X1, G::PartieDivision, plein, true, true, true, false, {G::Groupe}));
  // With groups skipped, the next linked resource of X1 is class X. It has two relations in the
  // course, and the first one is returned.
  EXPECT_EQ(relation, premiere);
  // What remains of the linked resources is X1 and X2, and the course holds neither directly, so
  // the search fails and resets the number.
  EXPECT_FALSE(FRessource->IlExisteUneRelationCoursRessourceParmisRessourcesLiees(
      relation, simple, X1, G::PartieDivision, plein, true, true, true, false, {G::Groupe, G::Classe}));
  EXPECT_EQ(relation, 0u);

  // The courses of a part and of its mother and related parts, once each.
  EXPECT_EQ(FRessource->NumerosCoursDeRessourcesLieesNumeroDuGenre(G::PartieDivision, X1, plein,
                                                                   {TypeStatutCours::EnseignementNormal}, {}),
            (TCardinalDynArray{fils, simple, autre}));
  // The last set names the parentages to leave out, which removes the child from the previous
  // result. The simple course still appears once, although it holds X through two relations.
  EXPECT_EQ(FRessource->NumerosCoursDeRessourcesLieesNumeroDuGenre(
                G::PartieDivision, X1, plein, {TypeStatutCours::EnseignementNormal}, {TypeParenteCours::CoursFils}),
            (TCardinalDynArray{simple, autre}));
}

TEST_F(RequetesRessource, SubjectsOfAResourceInACourse) {
  const uint32_t prof = B.Professeur(), salle = R0;
  // APere defaults to 0, meaning no father. In that case no link article is created and the course
  // stands alone.
  auto cours = [&](TypeParenteCours AParente, uint32_t AMatiere, uint32_t APere = 0) {
    TypeCours c = B.NouveauCours();
    c.Parente = AParente;
    c.NumeroCoursPere = APere;
    c.NumeroMatiere = AMatiere;
    const uint32_t numero = B.CreerCours(c);
    // A child is tied to its father twice: by its own NumeroCoursPere and by a link article.
    // InitialiserArticle runs before the two numbers are set, so it can't overwrite them.
    if (APere != 0) {
      TypeRelationCours lien;
      B->FRelationCours->InitialiserArticle(lien);
      lien.NumeroCoursPere = APere;
      lien.NumeroCoursFils = numero;
      B->FRelationCours->CreerArticle(lien);
    }
    return numero;
  };
  // A simple course of subject 10: the teacher teaches 11 in it, the class X is in it, so is the room.
  const uint32_t simple = cours(TypeParenteCours::CoursSimple, 10);
  B.RelationDeMatiere(simple, G::Professeur, prof, S(1, 52), 11);
  B.Relation(simple, G::Classe, X, S(1, 52));
  B.Relation(simple, G::Salle, salle, S(1, 52));
  // A simple course of subject 20 whose teacher names no subject.
  const uint32_t sansPrecision = cours(TypeParenteCours::CoursSimple, 20);
  B.Relation(sansPrecision, G::Professeur, prof, S(1, 52));
  B.Relation(sansPrecision, G::PartieDivision, X1, S(1, 52));
  // A father of subject 30 with a child of subject 31 holding the class.
  const uint32_t pere = cours(TypeParenteCours::CoursPere, 30);
  // Only the child holds the class. The father's rows must reach it through the child, with
  // subject 31 coming before the father's own 30.
  const uint32_t fils = cours(TypeParenteCours::CoursFils, 31, pere);
  B.Relation(fils, G::Classe, X, S(1, 52));

  struct TCas {
    const char* Nom;
    uint32_t Cours;
    G Genre;
    uint32_t Ressource;
    bool AvecPere;
    std::vector<uint32_t> Attendu;
  };
  // The order of the numbers counts: the more precise subject first, then that of the course or
  // father. The room gets 10 and not 11, because the subject 11 given by the teacher is passed on
  // to the class but not to the room. Y is not in the course, so even with AvecPere the course's
  // subject 20 is not added.
  const TCas cas[] = {
      {"a class: the subjects its teachers give", simple, G::Classe, X, false, {11}},
      {"a class, with the course's subject", simple, G::Classe, X, true, {11, 10}},
      {"a teacher: its own relation's subject", simple, G::Professeur, prof, false, {11}},
      {"a room: the course's subject", simple, G::Salle, salle, false, {10}},
      {"a part found through its mother, no subject given", sansPrecision, G::PartieDivision, X1, false, {20}},
      {"a teacher without a subject of its own", sansPrecision, G::Professeur, prof, false, {20}},
      {"a resource not in the course", sansPrecision, G::Classe, Y, true, {}},
      {"a father: its children's", pere, G::Classe, X, false, {31}},
      {"a father with its own", pere, G::Classe, X, true, {31, 30}},
      {"a child with its father's", fils, G::Classe, X, true, {31, 30}},
  };
  for (const TCas& c : cas) {
    SCOPED_TRACE(c.Nom);
    ListeCardinal matieres;
    FRessource->ChercherMatieresDuCoursNumeroPourLaRessourceNumeroDuGenre(c.Cours, c.Genre, c.Ressource, c.AvecPere,
                                                                          S(1, 52), matieres);
    EXPECT_EQ(matieres.ToArray(), c.Attendu);
  }
}

TEST_F(RequetesRessource, BadlySpecifiedResourcesOfAFatherCourse) {
  const uint32_t pere = B.Cours(TypeStatutCours::EnseignementNormal, TypeParenteCours::CoursPere);
  const uint32_t fils1 = B.Cours(TypeStatutCours::EnseignementNormal, TypeParenteCours::CoursFils, pere);
  const uint32_t fils2 = B.Cours(TypeStatutCours::EnseignementNormal, TypeParenteCours::CoursFils, pere);
  // The father needs room group GS twice and room R0 once; one child takes GS once, the other R0.
  B.Relation(pere, G::Salle, GS, S(1, 52));
  B.Relation(pere, G::Salle, GS, S(1, 52));
  B.Relation(pere, G::Salle, R0, S(1, 52));
  B.Relation(fils1, G::Salle, GS, S(1, 52));
  B.Relation(fils2, G::Salle, R0, S(1, 52));
  // Class X in the father; its part X1 in a child; class Y in the father only.
  B.Relation(pere, G::Classe, X, S(1, 52));
  B.Relation(pere, G::Classe, Y, S(1, 52));
  // X1 stands for its class: X is well specified as soon as one of its parts is in a child, even
  // if the class itself is in none.
  B.Relation(fils1, G::PartieDivision, X1, S(1, 52));
  const uint32_t simple = B.Cours();
  B.Relation(simple, G::Classe, Y, S(1, 52));
  struct TCas {
    const char* Nom;
    G Genre;
    uint32_t Ressource, Cours;
    bool MalPrecise;
  };
  // For GS the father asks for 2 and the children take 1, so one occurrence is missing and the
  // answer is true. For R0 it is 1 against 1. The last row has no relation to a child either, but
  // the question only applies to a father course and gives false.
  const TCas cas[] = {
      {"a room group short of one occurrence in the children", G::Salle, GS, pere, true},
      {"a room the children take", G::Salle, R0, pere, false},
      {"a class whose part is in a child", G::Classe, X, pere, false},
      {"a class in no child", G::Classe, Y, pere, true},
      {"not a father course", G::Classe, Y, simple, false},
  };
  for (const TCas& c : cas) {
    SCOPED_TRACE(c.Nom);
    EXPECT_EQ(FRessource->LaRessourceNumeroDuGenreEstMalPreciseDansLeCoursNumero(c.Genre, c.Ressource, c.Cours),
              c.MalPrecise);
  }
}

TEST_F(RequetesRessource, ClassesOrPartsMetInTwoSets) {
  // Builds one set per genre. A genre given an empty list receives no number and can't match
  // anything.
  auto ensembles = [](std::initializer_list<uint32_t> AClasses, std::initializer_list<uint32_t> AParties) {
    TypeEnsemblesRessources e;
    for (uint32_t c : AClasses) e[G::Classe].Add(c);
    for (uint32_t p : AParties) e[G::PartieDivision].Add(p);
    return e;
  };
  struct TCas {
    const char* Nom;
    TypeEnsemblesRessources Un, Deux;
    bool Attendu;
  };
  // The comparison is not symmetric: X1 in the first set matches its class X in the second, but X
  // in the first does not match X1 in the second. Swapping the arguments can change the answer. In
  // the last row X1 and X2 are related parts, and that alone is not a match.
  const TCas cas[] = {
      {"a class in both", ensembles({X}, {}), ensembles({Y, X}, {}), true},
      {"a part in both", ensembles({}, {X2}), ensembles({}, {X2}), true},
      {"a part of set 1 whose class is in set 2", ensembles({}, {X1}), ensembles({X}, {}), true},
      {"a class of set 1 whose part is in set 2: not compared", ensembles({X}, {}), ensembles({}, {X1}), false},
      {"nothing shared", ensembles({Y}, {X1}), ensembles({}, {X2}), false},
  };
  for (const TCas& c : cas) {
    SCOPED_TRACE(c.Nom);
    EXPECT_EQ(FRessource->ClasseOuPartiePresenteDans(c.Un, c.Deux), c.Attendu);
  }
}

}  // namespace NV_FICHIER
}  // namespace nv::test
