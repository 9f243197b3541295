// The course-resource relation: its defaults, the weeks a look-up takes (a relation without a valid week
// is found by none but the one that asks for it), duplicates, the teacher's overrides of the course's
// subject, weighting and alternation, the group name of a single teacher, the courses of a resource
// (statuses, parentages) and those that overlap a place, the owner teacher of room relations, and the
// fields that differ between two relations. Keys and references, the genre reference included, are
// checked by cles_references_zyv_test.cpp.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "model/shared/genres_semaines.h"
#include "model/shared/support/base_drv_essai.h"
#include "model/shared/table_drv_alternance.h"
#include "model/shared/table_drv_contraintes.h"
#include "model/shared/table_drv_matiere.h"
#include "model/shared/table_drv_professeur.h"
#include "model/shared/table_drv_salle.h"
#include "model/timetable/collections_genre_ressource.h"
#include "model/timetable/place_et_duree.h"
#include "model/timetable/support/cles_references_zyv.h"
#include "model/timetable/table_zyv_classe.h"
#include "model/timetable/table_zyv_cours.h"
#include "model/timetable/table_zyv_partie_de_classe.h"
#include "model/timetable/table_zyv_ponderation.h"
#include "model/timetable/table_zyv_relation_cours_ressource.h"
#include "model/timetable/types_cours.h"

namespace nv::test {
namespace NV_FICHIER {

using G = TypeGenreRessource;
using S = TypeStatutCours;
using P = TypeParenteCours;

// Both ends are included: Semaines(1, 10) and Semaines(11, 20) leave no gap and together equal
// Semaines(1, 20), while Semaines(1, 1) is a single week.
TypeDomaine Semaines(int ADebut, int AFin) {
  TypeDomaine d;
  d.InclureIntervalle(ADebut, AFin);
  return d;
}

// Gives each test its own base holding the reserved articles, with helpers that build courses and
// relations in two steps: a record initialised by its table, then stored.
class RelationCoursRessource : public ::testing::Test {
 protected:
  // The members are built in the order of their declaration, not of this list. A, F and R all use
  // the base inside B, and R also uses F, so B must stay declared first and F before R.
  RelationCoursRessource()
      : A(EnregistrerArticlesReserves(*B.BaseXi)),
        F(*B.BaseXi, JeuZYV()),
        R(EnregistrerStructureReservee(*B.BaseXi, F)) {}

  // Stores a course and returns its number. The defaults give a simple course of normal status, at
  // place 0, lasting 1, over the full domain and without a father; its state is set to Pose
  // whatever its place.
  uint32_t Cours(uint32_t APlace = 0, uint32_t ADuree = 1, TypeDomaine ADomaine = TypeDomaine::DomainePlein(),
                 S AStatut = S::EnseignementNormal, P AParente = P::CoursSimple, uint32_t APere = 0) {
    TypeCours c;
    B->FCours->InitialiserArticle(c);
    c.Place = APlace;
    c.Duree = ADuree;
    c.DomaineCours = ADomaine;
    c.StatutCours = AStatut;
    c.Parente = AParente;
    c.Etat = TypeEtatCours::Pose;
    c.NumeroCoursPere = APere;
    return B->FCours->CreerCS(c);
  }
  // Returns a record that is not stored yet, so that a test can still change its subject, owner or
  // group name before creating it. Fields not set here keep the defaults of InitialiserArticle.
  TypeRelationCoursRessource Nouvelle(uint32_t ACours, G AGenre, uint32_t ARessource,
                                      TypeDomaine ADomaine = TypeDomaine::DomainePlein()) {
    TypeRelationCoursRessource r;
    B->FRelationCoursRessource->InitialiserArticle(r);
    r.NumeroCours = ACours;
    r.GenreRessource = AGenre;
    r.NumeroRessource = ARessource;
    r.DomaineRelation = ADomaine;
    return r;
  }
  // Stores through CreerCS, which raises when the resource does not exist in the given genre. The
  // same course and resource may be given several times: each call adds another relation.
  uint32_t Relation(uint32_t ACours, G AGenre, uint32_t ARessource,
                    TypeDomaine ADomaine = TypeDomaine::DomainePlein()) {
    return B->FRelationCoursRessource->CreerCS(Nouvelle(ACours, AGenre, ARessource, ADomaine));
  }
  uint32_t Prof() { return F.Creer("TXiProfesseur"); }

  // Declared before A, F and R, which are built from the base it holds.
  TBaseEssai<TBaseXiZYV> B;
  TArticlesReserves A;
  TFabriqueArticles F;
  TStructureReservee R;
};

// The empty alternation and the empty subject are reserved articles with their own numbers,
// whereas a missing weighting, owner, course or resource is plain 0. Code that tests for "no own
// value" must therefore compare each field with the right one.
TEST_F(RelationCoursRessource, Defaults) {
  TypeRelationCoursRessource r;
  B->FRelationCoursRessource->InitialiserArticle(r);
  EXPECT_EQ(r.DomaineRelation, TypeDomaine::DomainePlein());
  EXPECT_EQ(r.NumeroAlternance, A.AlternanceVide);
  EXPECT_EQ(r.NumeroMatiere, A.MatiereVide);
  EXPECT_TRUE(r.RessourceObligatoire);
  EXPECT_EQ(r.GenreRessource, G::Professeur);
  // One sum stands for four checks: the numbers are unsigned, so small values cannot cancel each
  // other out.
  EXPECT_EQ(r.NumeroCours + r.NumeroRessource + r.NumeroPonderation + r.NumeroProfesseurProprietaire, 0u);
  EXPECT_TRUE(r.NomGroupe == "");
}

TEST_F(RelationCoursRessource, ARelationWithoutAValidWeekLiesOnNoDomain) {
  const uint32_t cours = Cours();
  const uint32_t prof = Prof();
  TypeDomaine horsSemaines;  // week 0 and week 53 only: no valid week
  // Week i is bit i mod 8 of byte i div 8. Week 0 is bit 0 of byte 0, hence 1; week 53 is bit 5 of
  // byte 6 (53 = 6 × 8 + 5), hence 0x20. The bytes are not all zero, so a look-up that merely
  // tested for set bits would take this domain as filled.
  horsSemaines.FSemaines.Octets[0] = 1;
  horsSemaines.FSemaines.Octets[6] = 0x20;
  const uint32_t vide = Relation(cours, G::Professeur, prof, horsSemaines);
  // A second relation of the same course, valid all year, shows that the look-ups below drop only
  // the relation without a week and not the whole course.
  const uint32_t classe = Relation(cours, G::Classe, R.ClasseVide);
  auto* rel = B->FRelationCoursRessource;
  const TypeDomaine plein = TypeDomaine::DomainePlein();

  // The full domain is still a filter: it asks for at least one valid week in common, which the
  // teacher's relation cannot offer.
  EXPECT_EQ(rel->NumerosArticlesDuCoursSurDomaine(cours, plein), (TCardinalDynArray{classe}));
  EXPECT_EQ(rel->NumerosArticlesDuCoursDuGenreSurDomaine(cours, G::Professeur, plein), TCardinalDynArray{});
  EXPECT_EQ(rel->NumerosArticlesDuCoursDeRessource(cours, G::Professeur, prof, plein), TCardinalDynArray{});
  // Without a domain argument no weeks are compared, so the same look-up now finds the relation.
  EXPECT_EQ(rel->NumerosArticlesDuCoursDeRessource(cours, G::Professeur, prof), (TCardinalDynArray{vide}));
  EXPECT_EQ(rel->NumerosArticlesDeRessource(G::Professeur, prof, plein), TCardinalDynArray{});
  EXPECT_EQ(rel->NumerosRessourcesDuCoursDuGenre(cours, G::Professeur, plein), TCardinalDynArray{});
  EXPECT_TRUE(rel->DomaineDeRessourceDuCours(cours, G::Professeur, prof).EstVide());
  TypeListesRessources listes;
  rel->ListesRessourcesDeCoursNumero(cours, plein, listes);
  EXPECT_EQ(listes[G::Professeur].Count(), 0);
  EXPECT_EQ(listes[G::Classe].ToArray(), (TCardinalDynArray{R.ClasseVide}));

  ListeGenreRessourceEtNumero liste;
  rel->ListeRessourcesDeCoursNumero(cours, false, false, false, plein, liste);
  EXPECT_EQ(liste.ToArray(), (TGenreRessourceEtNumeroDynArray{{G::Classe, R.ClasseVide}}));
  // The second flag is what lets in a relation without a valid week; the weeks asked for are the
  // same as in the call before.
  rel->ListeRessourcesDeCoursNumero(cours, false, true, false, plein, liste);
  EXPECT_EQ(liste.ToArray(), (TGenreRessourceEtNumeroDynArray{{G::Professeur, prof}, {G::Classe, R.ClasseVide}}));
  TypeEnsemblesRessources ensembles;
  // Here the last flag plays that part, and the teacher comes back although the domain is the full
  // one.
  rel->MappingRessourcesDeCoursNumero(cours, plein, false, true, ensembles);
  EXPECT_EQ(ensembles[G::Professeur].ToArray(), (TCardinalDynArray{prof}));
  // The set still holds the teacher from the call before, so a count of 0 also shows that the
  // look-up empties its result before filling it.
  rel->MappingRessourcesDeCoursNumero(cours, Semaines(1, 1), false, false, ensembles);
  EXPECT_EQ(ensembles[G::Professeur].Count(), 0);
}

TEST_F(RelationCoursRessource, DuplicatesAndOrders) {
  const uint32_t cours = Cours();
  // The expected lists rest on numbers that rise from p1 to p3. The relations are created in
  // another order, p3 first, so a result left in creation order would not match.
  const uint32_t p1 = Prof();
  const uint32_t p2 = Prof();
  const uint32_t p3 = Prof();
  const uint32_t salle = F.Creer("TXiSalle");
  // Teacher p3 twice (two relations, different weeks), then p1, a room, p2.
  Relation(cours, G::Professeur, p3, Semaines(1, 10));
  // Weeks 11 to 20 follow directly on the 1 to 10 of the first relation, so the two domains can be
  // joined into one interval further down.
  Relation(cours, G::Professeur, p3, Semaines(11, 20));
  Relation(cours, G::Salle, salle);
  Relation(cours, G::Professeur, p1);
  Relation(cours, G::Professeur, p2, Semaines(30, 40));
  auto* rel = B->FRelationCoursRessource;
  const TypeDomaine plein = TypeDomaine::DomainePlein();

  ListeGenreRessourceEtNumero liste;
  // With the third flag false each resource comes once, sorted by genre and then by number: five
  // relations give four entries.
  rel->ListeRessourcesDeCoursNumero(cours, false, false, false, plein, liste);
  EXPECT_EQ(liste.ToArray(), (TGenreRessourceEtNumeroDynArray{
                                 {G::Professeur, p1}, {G::Professeur, p2}, {G::Professeur, p3}, {G::Salle, salle}}));
  // With the third flag true there is one entry per relation, so p3 counts twice. The list held
  // four entries before the call; 5 rather than 9 shows that it is replaced, not extended.
  rel->ListeRessourcesDeCoursNumero(cours, false, false, true, plein, liste);
  EXPECT_EQ(liste.Count(), 5);
  EXPECT_EQ(rel->NumerosRessourcesDuCoursDuGenre(cours, G::Professeur, plein), (TCardinalDynArray{p1, p2, p3}));
  // Weeks 5 to 12 meet both relations of p3 (5 to 10, then 11 and 12) and the full year of p1, but
  // not p2, which starts in week 30.
  EXPECT_EQ(rel->NumerosRessourcesDuCoursDuGenre(cours, G::Professeur, Semaines(5, 12)), (TCardinalDynArray{p1, p3}));
  // Up to week 35 p2 is reached as well. Four teacher relations match, yet the count is of
  // distinct teachers, so 3.
  EXPECT_EQ(rel->NombreRessourcesDuCoursDuGenre(cours, G::Professeur, Semaines(5, 35)), 3);
  // The answer is the union of the weeks of every relation between the course and the resource,
  // here 1 to 10 with 11 to 20.
  EXPECT_EQ(rel->DomaineDeRessourceDuCours(cours, G::Professeur, p3), Semaines(1, 20));
  TypeListesRessources listes;
  rel->ListesRessourcesDeCoursNumero(cours, Semaines(5, 12), listes);
  // These lists keep one entry per matching relation, so p3 stands twice, unlike in the sets
  // filled below for the same weeks.
  EXPECT_EQ(listes[G::Professeur].ToArray(), (TCardinalDynArray{p1, p3, p3}));
  EXPECT_EQ(listes[G::Salle].ToArray(), (TCardinalDynArray{salle}));
  TypeEnsemblesRessources ensembles;
  rel->EnsemblesRessourcesDeCoursNumero(cours, Semaines(5, 12), ensembles);
  EXPECT_EQ(ensembles[G::Professeur].ToArray(), (TCardinalDynArray{p1, p3}));
  // Two relations qualify for p3 and the test does not settle which one is answered, only that one
  // is.
  EXPECT_NE(rel->NumeroArticleDuCoursDeRessource(cours, G::Professeur, p3), 0u);
  // Zero means that no relation was found. The genre is part of the question: p3 is a teacher's
  // number, and as a class it matches nothing.
  EXPECT_EQ(rel->NumeroArticleDuCoursDeRessource(cours, G::Classe, p3), 0u);
}

// The value a relation answers for the course's subject, weighting or alternation.
struct CasSurcharge {
  // Becomes the last part of the test's name, so it must be unique in the table and hold only
  // characters that GoogleTest accepts in names.
  const char* nom;
  G genre;
  bool propre;     // the relation holds its own value (else the empty subject / 0 / the empty alternation)
  bool surcharge;  // the answer is the relation's value (else the course's)
};

// The fixture already derives from testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class Surcharges : public RelationCoursRessource, public ::testing::WithParamInterface<CasSurcharge> {};

TEST_P(Surcharges, OnlyATeacherRelationWithItsOwnValueOverridesTheCourse) {
  const CasSurcharge& c = GetParam();
  const uint32_t matiereCours = F.Creer("TXiMatiere");
  const uint32_t matiereProf = F.Creer("TXiMatiere");
  const uint32_t ponderationProf = F.Creer("TXiPonderation");
  const uint32_t alternanceCours = F.Creer("TXiAlternance");
  const uint32_t alternanceProf = F.Creer("TXiAlternance");
  TypeCours cours;
  B->FCours->InitialiserArticle(cours);
  cours.NumeroMatiere = matiereCours;
  cours.NumeroAlternance = alternanceCours;
  const uint32_t numeroCours = B->FCours->CreerCS(cours);
  // A class case needs no new article, since the reserved empty class is a valid resource for a
  // relation.
  const uint32_t ressource = c.genre == G::Professeur ? Prof() : R.ClasseVide;
  TypeRelationCoursRessource r = Nouvelle(numeroCours, c.genre, ressource);
  // Otherwise the record keeps the defaults set by Nouvelle: the empty subject, weighting 0 and
  // the empty alternation, which all count as no value of its own.
  if (c.propre) {
    r.NumeroMatiere = matiereProf;
    r.NumeroPonderation = ponderationProf;
    r.NumeroAlternance = alternanceProf;
  }
  const uint32_t relation = B->FRelationCoursRessource->CreerCS(r);
  auto* rel = B->FRelationCoursRessource;
  EXPECT_EQ(rel->NumeroMatiereDeLaRelationCoursRessourceNumero(relation), c.surcharge ? matiereProf : matiereCours);
  // The course's weighting is left at its default, and the expected fallback is the reserved
  // neutral weighting rather than 0.
  EXPECT_EQ(rel->NumeroPonderationDeLaRelationCoursRessourceNumero(relation),
            c.surcharge ? ponderationProf : A.PonderationNeutre);
  EXPECT_EQ(rel->NumeroAlternanceDeLaRelationCoursRessourceNumero(relation),
            c.surcharge ? alternanceProf : alternanceCours);
  // One past the highest number names no relation; the look-up raises instead of answering 0.
  EXPECT_THROW(rel->NumeroMatiereDeLaRelationCoursRessourceNumero(rel->NumeroMax() + 1), EExceptionArticleInexistant);
}

// The third row is the telling one: a class relation does hold its own three values, and the
// course's values are answered all the same.
const CasSurcharge CasSurcharges[] = {
    {"TeacherWithOwnValues", G::Professeur, true, true},
    {"TeacherWithEmptyValues", G::Professeur, false, false},
    {"ClassWithOwnValues", G::Classe, true, false},
    {"ClassWithEmptyValues", G::Classe, false, false},
};

INSTANTIATE_TEST_SUITE_P(ZYV, Surcharges, ::testing::ValuesIn(CasSurcharges),
                         [](const ::testing::TestParamInfo<CasSurcharge>& AInfo) { return AInfo.param.nom; });

// The name is given only when exactly one teacher relation meets the weeks asked for. The class
// relation does not count against it, a second teacher over the year gives an empty name, week 5
// finds the first teacher alone again, and week 30 finds none.
TEST_F(RelationCoursRessource, TheGroupNameOfASingleTeacher) {
  const uint32_t cours = Cours();
  TypeRelationCoursRessource r = Nouvelle(cours, G::Professeur, Prof(), Semaines(1, 10));
  r.NomGroupe = "Anglais renf";
  B->FRelationCoursRessource->CreerCS(r);
  Relation(cours, G::Classe, R.ClasseVide);
  auto* rel = B->FRelationCoursRessource;
  EXPECT_TRUE(rel->NomDuGroupePreciseSiUnSeulProfDansCoursNumero(cours, Semaines(1, 52)) == "Anglais renf");
  Relation(cours, G::Professeur, Prof(), Semaines(11, 20));
  EXPECT_TRUE(rel->NomDuGroupePreciseSiUnSeulProfDansCoursNumero(cours, Semaines(1, 52)) == "");
  EXPECT_TRUE(rel->NomDuGroupePreciseSiUnSeulProfDansCoursNumero(cours, Semaines(5, 5)) == "Anglais renf");
  EXPECT_TRUE(rel->NomDuGroupePreciseSiUnSeulProfDansCoursNumero(cours, Semaines(30, 30)) == "");
}

TEST_F(RelationCoursRessource, CoursesOfAResource) {
  const uint32_t prof = Prof();
  // The normal course is created first but receives its relations after the replacement, so course
  // order and relation order differ in the results.
  const uint32_t normal = Cours();
  const uint32_t remplacement = Cours(0, 1, TypeDomaine::DomainePlein(), S::EnseignementRemplacement);
  const uint32_t pere = Cours(0, 2, TypeDomaine::DomainePlein(), S::EnseignementNormal, P::CoursPere);
  const uint32_t r1 = Relation(remplacement, G::Professeur, prof, Semaines(1, 5));
  const uint32_t r2 = Relation(normal, G::Professeur, prof, Semaines(20, 25));
  const uint32_t r3 = Relation(pere, G::Professeur, prof);
  const uint32_t r4 = Relation(normal, G::Professeur, prof, Semaines(30, 31));
  auto* rel = B->FRelationCoursRessource;
  TypeEnsembleStatut normaux{S::EnseignementNormal};
  TypeEnsembleStatut tous{S::EnseignementNormal, S::EnseignementRemplacement};
  const TypeDomaine plein = TypeDomaine::DomainePlein();

  // Ordered by course number and then by relation number: r2 and r4 of the normal course, r1 of
  // the replacement, r3 of the father.
  EXPECT_EQ(rel->NumerosArticlesDeRessourceNumeroEtGenre(prof, G::Professeur), (TCardinalDynArray{r2, r4, r1, r3}));
  // The status removes r1, whose course is a replacement. The weeks remove r4, which starts in
  // week 30; r2 stays because its weeks 20 to 25 meet week 21 at the latest.
  EXPECT_EQ(rel->NumerosArticlesDeRessource(G::Professeur, prof, normaux, Semaines(1, 21), false),
            (TCardinalDynArray{r2, r3}));
  // Only r3 covers week 50, yet all four relations come back: the last flag set to true lifts the
  // filter on weeks, while statuses still apply.
  EXPECT_EQ(rel->NumerosArticlesDeRessource(G::Professeur, prof, tous, Semaines(50, 50), true),
            (TCardinalDynArray{r2, r4, r1, r3}));
  // Courses are listed once each, so the two relations of the normal course give one entry. An
  // empty set of parentages leaves nothing out.
  EXPECT_EQ(rel->NumerosCoursDeRessource(G::Professeur, prof, tous, plein, {}, false),
            (TCardinalDynArray{normal, remplacement, pere}));
  // The set names the parentages to leave out, not those to keep: with CoursPere in it the father
  // disappears.
  EXPECT_EQ(
      rel->NumerosCoursDeRessource(G::Professeur, prof, tous, plein, TypeEnsembleParenteCours{P::CoursPere}, false),
      (TCardinalDynArray{normal, remplacement}));
  // Weeks 6 to 19 fall between the replacement's relation, which ends in week 5, and the normal
  // course's first one, which starts in week 20.
  EXPECT_EQ(rel->NumerosCoursDeRessource(G::Professeur, prof, tous, Semaines(6, 19), {}, false),
            (TCardinalDynArray{pere}));
  // Unlike the list of course numbers, this one has an entry per relation with that relation's own
  // weeks, so the normal course appears twice. ASSERT on the size stops the test before the
  // entries are indexed.
  const TypeNumerosEtDomaines liste = rel->ListeCoursDeRessourceNumeroDuGenre(G::Professeur, prof, normaux, plein);
  ASSERT_EQ(liste.size(), 3u);
  EXPECT_EQ(liste[0].Numero, normal);
  EXPECT_EQ(liste[0].Domaine, Semaines(20, 25));
  EXPECT_EQ(liste[1].Domaine, Semaines(30, 31));
  EXPECT_EQ(liste[2].Numero, pere);
}

TEST_F(RelationCoursRessource, CoursesOverlappingAPlace) {
  const uint32_t prof = Prof();
  const TypeDomaine semaines = Semaines(1, 20);
  // The place looked for starts at 10 and lasts 2, so it covers 10 and 11. This course takes the
  // last of them, the next one covers 9 and 10, and the one at 12 starts just after the end.
  const uint32_t a11 = Cours(11, 1, semaines);
  const uint32_t a9 = Cours(9, 2, semaines);
  const uint32_t a12 = Cours(12, 1, semaines);
  const uint32_t a8 = Cours(8, 2, semaines);  // ends where the place begins
  // Covers exactly the place looked for, with the right weeks and status, and is still not
  // expected: a father is left out and only its children count.
  const uint32_t pere = Cours(10, 2, semaines, S::EnseignementNormal, P::CoursPere);
  // A child counts from its placed father: real place 4 + 7 = 11.
  const uint32_t perePlace = Cours(4, 4, semaines, S::EnseignementNormal, P::CoursPere);
  const uint32_t fils = Cours(7, 1, semaines, S::EnseignementNormal, P::CoursFils, perePlace);
  const uint32_t autresSemaines = Cours(10, 2, Semaines(30, 40));
  // The course runs in weeks 1 to 20 but its relation, made below, in weeks 21 to 25. Each meets
  // the weeks 1 to 25 of the place, yet the two share no week, so the course must not be found.
  const uint32_t relationAilleurs = Cours(10, 2, semaines);
  const uint32_t annule = Cours(10, 2, semaines, S::EnseignementAnnule);
  for (uint32_t c : {a11, a9, a12, a8, pere, perePlace, fils, autresSemaines, annule}) Relation(c, G::Professeur, prof);
  Relation(relationAilleurs, G::Professeur, prof, Semaines(21, 25));
  // A room relation on a course that is found anyway: the look-up goes by genre, and the course
  // must still come once.
  Relation(a11, G::Salle, F.Creer("TXiSalle"));

  const TypePlaceEtDuree place = TypePlaceEtDuree::Create(10, 2, TypeGenrePeriode::SemaineA, Semaines(1, 25));
  auto* rel = B->FRelationCoursRessource;
  TypeEnsembleStatut normaux{S::EnseignementNormal};
  EXPECT_EQ(rel->NumerosCoursDeRessourceChevauchantSur(G::Professeur, prof, normaux, place),
            (TCardinalDynArray{a11, a9, fils}));
  // The given weeks count too.
  const TypePlaceEtDuree ailleurs = TypePlaceEtDuree::Create(10, 2, TypeGenrePeriode::SemaineA, Semaines(30, 52));
  // From week 30 on only the course of weeks 30 to 40 is left, at the same place and duration that
  // the first look-up refused.
  EXPECT_EQ(rel->NumerosCoursDeRessourceChevauchantSur(G::Professeur, prof, normaux, ailleurs),
            (TCardinalDynArray{autresSemaines}));
  TypeEnsembleStatut annules{S::EnseignementAnnule};
  EXPECT_EQ(rel->NumerosCoursDeRessourceChevauchantSur(G::Professeur, prof, annules, place),
            (TCardinalDynArray{annule}));
}

// Records read from a file may name a course or a father that does not exist (local changes are not
// checked): the look-ups of a resource skip them instead of raising.
TEST_F(RelationCoursRessource, TheCoursesOfAResourceSkipAMissingCourseOrFather) {
  const uint32_t prof = Prof();
  const uint32_t bon = Cours(10, 1);
  TypeCours orphelin;
  // The status is not set afterwards, so it is the initial one that must pass the filter on normal
  // teaching below.
  B->FCours->InitialiserArticle(orphelin);
  orphelin.Parente = P::CoursFils;
  // A number beyond the highest one in the table, so no father can answer to it. The course itself
  // exists, which is why the checked creation of its relation further down succeeds.
  orphelin.NumeroCoursPere = B->FCours->NumeroMax() + 50;
  orphelin.Place = 10;
  orphelin.Duree = 1;
  orphelin.DomaineCours = TypeDomaine::DomainePlein();
  // CreerArticle stores the record without raising on the missing father; a result of 0 would mean
  // that nothing was created and the rest of the test would prove nothing.
  const uint32_t fils = B->FCours->CreerArticle(orphelin);
  ASSERT_NE(fils, 0u);
  Relation(bon, G::Professeur, prof);
  Relation(fils, G::Professeur, prof);
  TypeRelationCoursRessource perdue = Nouvelle(B->FCours->NumeroMax() + 60, G::Professeur, prof);
  ASSERT_NE(B->FRelationCoursRessource->CreerArticle(perdue), 0u);
  auto* rel = B->FRelationCoursRessource;
  TypeEnsembleStatut normaux{S::EnseignementNormal};
  const TypePlaceEtDuree place = TypePlaceEtDuree::Create(10, 1, TypeGenrePeriode::SemaineAB, Semaines(1, 52));
  // The real place of a child needs its father's place. Without the father it cannot be worked
  // out, so the child is skipped even though its own place reads 10.
  EXPECT_EQ(rel->NumerosCoursDeRessourceChevauchantSur(G::Professeur, prof, normaux, place), (TCardinalDynArray{bon}));
  // No place is needed here, so the child stays. Only the relation whose course is missing drops
  // out, as there is no status to compare.
  EXPECT_EQ(rel->NumerosCoursDeRessource(G::Professeur, prof, normaux, Semaines(1, 52), {}, false),
            (TCardinalDynArray{bon, fils}));
  EXPECT_EQ(rel->NumerosArticlesDeRessource(G::Professeur, prof, normaux, Semaines(1, 52), false).size(), 2u);
}

TEST_F(RelationCoursRessource, OwnerTeachers) {
  const uint32_t sansRelation = Cours();
  const uint32_t cours = Cours();
  const uint32_t prof = Prof();
  const uint32_t autre = Prof();
  auto* rel = B->FRelationCoursRessource;
  // Teacher 0 owns everything, even a course without relations.
  EXPECT_TRUE(rel->EstProfesseurProprietaireDuCoursDuGenreRessource(0, sansRelation, G::Salle));
  // The course has no relation at all, so a real teacher owns nothing there.
  EXPECT_FALSE(rel->EstProfesseurProprietaireDuCoursDuGenreRessource(prof, sansRelation, G::Salle));

  const uint32_t salle1 = F.Creer("TXiSalle");
  const uint32_t salle2 = F.Creer("TXiSalle");
  const uint32_t r1 = Relation(cours, G::Salle, salle1);
  TypeRelationCoursRessource r = Nouvelle(cours, G::Salle, salle2);
  r.NumeroProfesseurProprietaire = prof;
  const uint32_t r2 = rel->CreerCS(r);
  // A relation of the teacher genre with an owner: it separates the look-up limited to rooms from
  // the one over every genre.
  TypeRelationCoursRessource profDuCours = Nouvelle(cours, G::Professeur, prof);
  profDuCours.NumeroProfesseurProprietaire = prof;
  rel->CreerCS(profDuCours);
  EXPECT_TRUE(rel->EstProfesseurProprietaireDuCoursDuGenreRessource(prof, cours, G::Salle));
  EXPECT_FALSE(rel->EstProfesseurProprietaireDuCoursDuGenreRessource(autre, cours, G::Salle));
  // Ownership is judged per genre, and this course has no class relation.
  EXPECT_FALSE(rel->EstProfesseurProprietaireDuCoursDuGenreRessource(prof, cours, G::Classe));
  EXPECT_EQ(rel->NumeroProfesseurProprietaireDuCoursDeRessource(cours, G::Salle, salle2), prof);
  // Zero is the answer for a relation that has no owner.
  EXPECT_EQ(rel->NumeroProfesseurProprietaireDuCoursDeRessource(cours, G::Salle, salle1), 0u);
  // Room relations only, against every genre for the generated look-up.
  EXPECT_EQ(rel->NumerosDArticlesDeProfesseurProprietaireNumero(prof), (TCardinalDynArray{r2}));
  EXPECT_EQ(rel->NumerosArticlesDeProfesseurProprietaireNumero(prof).size(), 2u);
  // Asked for teacher 0, the look-up gives the room relations without an owner, here the first
  // room's only.
  EXPECT_EQ(rel->NumerosDArticlesDeProfesseurProprietaireNumero(0), (TCardinalDynArray{r1}));
  // The owner cannot be deleted while it owns a relation.
  EXPECT_THROW(B->FProfesseur->DetruireCS(prof), EExceptionReferencementArticleSurSuppression);
}

TEST_F(RelationCoursRessource, AResourceNamedByARelationCannotBeDeleted) {
  TypeClasse classe;
  B->FClasse->InitialiserArticle(classe);
  classe.Nom = "6A";
  classe.NumeroContraintes = F.Creer("TXiContraintesClasse");
  const uint32_t numero = B->FClasse->CreerCS(classe);
  const uint32_t cours = Cours();
  const uint32_t relation = Relation(cours, G::Classe, numero);
  EXPECT_THROW(B->FClasse->DetruireCS(numero), EExceptionReferencementArticleSurSuppression);
  // The same number in another genre is another resource.
  EXPECT_THROW(Relation(cours, G::PartieDivision, B->FPartieDeClasse->NumeroMax() + 1),
               EExceptionReferencementInvalide);
  // The relation must go first: once nothing names the class any more, the deletion refused above
  // is accepted.
  B->FRelationCoursRessource->DetruireCS(relation);
  EXPECT_NO_THROW(B->FClasse->DetruireCS(numero));
}

// ChampsDifferentsEntreRelations: each field changed alone gives its tag alone.
struct CasChamp {
  const char* nom;
  // Applied to a copy of the reference record. It must really alter the value there, or the
  // expected tag would not appear.
  std::function<void(TypeRelationCoursRessource&)> changer;
  // The ordinal of the field in TypeChampRelationCoursRessource; inserting or reordering values in
  // that enumeration shifts the tags of the table.
  int tag;  // -1: no difference
};

// The group name goes from "A" to "a", so a change of case alone counts as a difference. Week 52
// can be excluded because the reference holds the full domain. The last two rows change something
// that is not compared: the record's own identifier and a week outside the year.
const CasChamp CasChamps[] = {
    {"Cours", [](TypeRelationCoursRessource& r) { r.NumeroCours += 1; }, 0},
    {"Ressource", [](TypeRelationCoursRessource& r) { r.NumeroRessource += 1; }, 1},
    {"Genre", [](TypeRelationCoursRessource& r) { r.GenreRessource = G::Salle; }, 2},
    {"NomGroupe", [](TypeRelationCoursRessource& r) { r.NomGroupe = "a"; }, 3},
    {"Domaine", [](TypeRelationCoursRessource& r) { r.DomaineRelation.Exclure(52); }, 4},
    {"Alternance", [](TypeRelationCoursRessource& r) { r.NumeroAlternance += 1; }, 5},
    {"Ponderation", [](TypeRelationCoursRessource& r) { r.NumeroPonderation += 1; }, 6},
    {"Matiere", [](TypeRelationCoursRessource& r) { r.NumeroMatiere += 1; }, 7},
    {"Obligatoire", [](TypeRelationCoursRessource& r) { r.RessourceObligatoire = false; }, 8},
    {"Proprietaire", [](TypeRelationCoursRessource& r) { r.NumeroProfesseurProprietaire += 1; }, 9},
    {"Ident", [](TypeRelationCoursRessource& r) { r.Ident += 1; }, -1},
    {"WeekOutsideTheYear", [](TypeRelationCoursRessource& r) { r.DomaineRelation.Inclure(53); }, -1},
};

// Needs no base: the comparison is a static method working on two records in memory.
class ChampsDifferents : public ::testing::TestWithParam<CasChamp> {};

TEST_P(ChampsDifferents, EachFieldItsTag) {
  const CasChamp& c = GetParam();
  TypeRelationCoursRessource a{};
  a.NumeroCours = 3;
  a.NumeroRessource = 4;
  a.NomGroupe = "A";
  a.DomaineRelation = TypeDomaine::DomainePlein();
  // Set to true so that the row which writes false makes a difference.
  a.RessourceObligatoire = true;
  TypeRelationCoursRessource b = a;
  c.changer(b);
  TypeChampsRelationCoursRessource attendu;
  // With tag -1 the expected set stays empty.
  if (c.tag >= 0) attendu.Inclure(static_cast<TypeChampRelationCoursRessource>(c.tag));
  EXPECT_TRUE(TXiRelationCoursRessource::ChampsDifferentsEntreRelations(a, b) == attendu);
  // The order of the two records must not matter: the same fields come back both ways.
  EXPECT_TRUE(TXiRelationCoursRessource::ChampsDifferentsEntreRelations(b, a) == attendu);
}

INSTANTIATE_TEST_SUITE_P(ZYV, ChampsDifferents, ::testing::ValuesIn(CasChamps),
                         [](const ::testing::TestParamInfo<CasChamp>& AInfo) { return AInfo.param.nom; });

}  // namespace NV_FICHIER
}  // namespace nv::test
