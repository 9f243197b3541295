// The course-resource relations of the current base: the values of a missing relation, the classes of a
// course (a class twice through its part), the resources of a genre with empty and missed weeks, the
// courses of a resource with and without weeks, the n-th relation on a domain, positioning with and
// without moving the current row, counts and collections by genre, same resources, disjoint teachers,
// children holding a resource, the renumbering of identifiers 5, 9, 12, the emptying of a relation's
// weeks through the course service (accepted, refused, no service), the homologous row in another
// course, a row's own or its course's weighting and alternation, and the extremes over calendar periods.
#include "engine/domain/relation_cours_ressource.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/domain/parcours_articles.h"
#include "engine/domain/support/base_zyv_courante.h"
#include "model/params/support/base_zyv_essai.h"
#include "model/shared/table_drv_alternance.h"
#include "model/shared/table_drv_calendrier.h"
#include "model/shared/table_drv_professeur.h"
#include "model/shared/table_drv_salle.h"
#include "model/timetable/support/services_cours_essai.h"
#include "model/timetable/table_zyv_classe.h"
#include "model/timetable/table_zyv_cours.h"
#include "model/timetable/table_zyv_partie_de_classe.h"
#include "model/timetable/table_zyv_ponderation.h"
#include "model/timetable/table_zyv_relation_cours.h"
#include "model/timetable/table_zyv_relation_cours_ressource.h"
#include "model/timetable/types_cours.h"

namespace nv::test {
namespace NV_FICHIER {

using G = TypeGenreRessource;

// Shorthand for a run of weeks, first and last; the rows, the query domains and the calendar
// periods below are built with it.
TypeDomaine S(int ADebut, int AFin) { return SemainesEssai(ADebut, AFin); }

// The current base, at a rank of its own for the test's life. Classes X (parts X1, X2) and Y (part Y1);
// teacher P; room R.
class RelationCoursRessource : public ::testing::Test {
 protected:
  static constexpr uint32_t Rang = 7;

  // FCourante is declared before B and is therefore built first, so B can take its pointer. The
  // numbers and FIdent have their initial values before the body runs, which the calls to Article
  // depend on. Parts come after their class because Partie stores the class's number.
  RelationCoursRessource() : FCourante(Rang), B(FCourante.B) {
    X = Article(*B->FClasse, [](TypeClasse&) {});
    Y = Article(*B->FClasse, [](TypeClasse&) {});
    X1 = Partie(X);
    X2 = Partie(X);
    Y1 = Partie(Y);
    P = Article(*B->FProfesseur, [](TypeProfesseur&) {});
    R = Article(*B->FSalle, [](TypeSalle& s) { s.NombreDOccurences = 1; });
  }
  ~RelationCoursRessource() override {
    // The explicit reset makes this order independent of where FServices stands among the members.
    FServices.reset();  // before the base whose proxy list holds it
  }

  // A record of the table with its defaults and an ident of its own, changed by AModifier.
  template <class T, class F>
  uint32_t Article(T& ATable, F AModifier) {
    // The defaults are written first, then the ident, then AModifier runs, so a caller can
    // override either. The value returned is the row's number, the key for AccederParNumero and
    // Get; it is not the ident, as the renumbering test shows by looking up rows whose idents
    // change.
    typename T::TypeArticle article;
    ATable.InitialiserArticle(article);
    article.Ident = ++FIdent;
    AModifier(article);
    return ATable.CreerArticle(article);
  }
  uint32_t Partie(uint32_t AClasse) {
    return Article(*B->FPartieDeClasse, [&](TypePartieDeClasse& p) {
      p.NumeroClasse = AClasse;
      // Article has already incremented FIdent when this runs, so the name carries the part's own
      // ident: X1, the third record created, is named "P3".
      p.Nom = "P" + std::to_string(FIdent);
    });
  }
  // Creates a course directly in its table. The defaults give a simple course without a father
  // whose potential weeks are the full domain; a test that depends on the potential weeks passes
  // them.
  uint32_t Cours(TypeParenteCours AParente = TypeParenteCours::CoursSimple, uint32_t APere = 0,
                 const TypeDomaine& APotentiel = TypeDomaine::DomainePlein()) {
    const uint32_t numero = Article(*B->FCours, [&](TypeCours& c) {
      c.Parente = AParente;
      c.NumeroCoursPere = APere;
      c.DomainePotentiel = APotentiel;
    });
    // A child is recorded twice: by its father's number in its own row and by a link row in
    // FRelationCours. Tests on children get both from this one call.
    if (APere != 0)
      Article(*B->FRelationCours, [&](TypeRelationCours& l) {
        l.NumeroCoursPere = APere;
        l.NumeroCoursFils = numero;
      });
    return numero;
  }
  // Writes the row directly in the table, without the course service, so that tests can set up the
  // same resource twice, overlapping weeks or empty weeks.
  uint32_t Relation(uint32_t ACours, G AGenre, uint32_t ARessource, const TypeDomaine& ASemaines, uint32_t AIdent = 0) {
    TypeRelationCoursRessource r;
    B->FRelationCoursRessource->InitialiserArticle(r);
    // Automatic idents start above 1000: in a test that has created one course, FIdent goes from 8
    // to 9 and the row gets 1009. AIdent replaces this where the order of the idents matters; 0
    // means none was given.
    r.Ident = AIdent != 0 ? AIdent : 1000 + ++FIdent;
    r.NumeroCours = ACours;
    r.GenreRessource = AGenre;
    r.NumeroRessource = ARessource;
    r.DomaineRelation = ASemaines;
    return B->FRelationCoursRessource->CreerArticle(r);
  }
  // The service is created and registered at the first call. Until then the base has none from
  // this fixture, and the emptying test uses that state first.
  TServicesCoursEssai& Services() {
    if (!FServices) {
      FServices = std::make_unique<TServicesCoursEssai>();
      FServices->Enregistrer(B);
    }
    return *FServices;
  }

  TBaseZyvCourante FCourante;
  // Borrowed from FCourante, which must outlive any use of it.
  TBaseXiZYV* B = nullptr;
  // One counter serves the records of all tables, so two records built by Article never share an
  // ident, even in different tables.
  uint32_t FIdent = 0;
  uint32_t X = 0, Y = 0, X1 = 0, X2 = 0, Y1 = 0, P = 0, R = 0;
  std::unique_ptr<TServicesCoursEssai> FServices;
};

TEST_F(RelationCoursRessource, TheValuesOfARelationAndOfAMissingOne) {
  ASSERT_NE(B, nullptr);
  const uint32_t cours = Cours();
  const uint32_t r = Relation(cours, G::Salle, R, S(3, 4));
  // The starting values differ from the expected ones, so an output left unwritten would be
  // noticed.
  G genre = G::Professeur;
  uint32_t numero = 99;
  EXPECT_TRUE(RessourceDeRelation(r, genre, numero));
  EXPECT_EQ(genre, G::Salle);
  EXPECT_EQ(numero, R);
  EXPECT_EQ(NumeroCoursDeRelation(r), cours);
  EXPECT_EQ(DomaineDeRelation(r), S(3, 4));
  // A failed look-up must overwrite both outputs: they still hold the room genre and R from the
  // successful call.
  EXPECT_FALSE(RessourceDeRelation(999, genre, numero));
  EXPECT_EQ(genre, G::Groupe) << "a missing relation answers the group genre, not the teacher";
  EXPECT_EQ(numero, 0u);
  EXPECT_EQ(GenreRessourceDeRelation(999), G::Groupe);
  EXPECT_EQ(NumeroCoursDeRelation(999), 0u);
  EXPECT_EQ(NumeroRessourceDeRelation(999), 0u);
  EXPECT_EQ(NumeroMatiereDeRelation(999), 0u);
  EXPECT_TRUE(DomaineDeRelation(999).EstVide());
  EXPECT_EQ(StrNomGroupeDeRelation(999), "");
}

TEST_F(RelationCoursRessource, ClassesResourcesAndCoursesCollected) {
  const uint32_t cours = Cours();
  // Three rows, two classes: X directly, X through X1, Y through Y1. The list gives one entry per
  // row and keeps the repeated X, while the count below takes distinct classes and gives 2. On
  // weeks 1-10 the row of Y1 (30-40) drops out and only X is left.
  Relation(cours, G::Classe, X, S(1, 52));
  Relation(cours, G::PartieDivision, X1, S(1, 52));
  Relation(cours, G::PartieDivision, Y1, S(30, 40));
  EXPECT_EQ(TRelationCoursRessource::ListeClassesDuCours(cours, S(1, 52)), (TCardinalDynArray{X, X, Y}))
      << "a class present directly and through its part twice";
  EXPECT_EQ(NombreClassesDuCours(cours, S(1, 52)), 2u);
  EXPECT_EQ(NombreClassesDuCours(cours, S(1, 10)), 1u);

  // Teacher P on weeks 1-10 twice, room R without weeks, a second room row missing the domain.
  const uint32_t autre = Cours();
  Relation(autre, G::Professeur, P, S(1, 10));
  Relation(autre, G::Professeur, P, S(5, 10));
  Relation(autre, G::Salle, R, TypeDomaine::DomaineVide());
  Relation(autre, G::Salle, R, S(30, 40));
  // Tout takes rows whatever their weeks; AussiVide adds the rows that have no weeks at all.
  struct TCas {
    const char* Nom;
    G Genre;
    bool Tout, AussiVide;
    TCardinalDynArray Attendu;
  };
  const TCas cas[] = {
      {"a resource of two rows twice", G::Professeur, false, false, {P, P}},
      {"empty weeks taken when asked, missed weeks left", G::Salle, false, true, {R}},
      {"neither", G::Salle, false, false, {}},
      {"everything", G::Salle, true, false, {R, R}},
  };
  for (const TCas& c : cas) {
    SCOPED_TRACE(c.Nom);
    // On weeks 1-20 both rows of P meet the domain, so P comes twice. Of the two room rows, one is
    // empty and the other starts at week 30: neither is taken by default, AussiVide adds the empty
    // one and Tout gives both.
    EXPECT_EQ(TRelationCoursRessource::ListeRessourcesDuCoursDuGenre(autre, c.Genre, c.Tout, c.AussiVide, S(1, 20)),
              c.Attendu);
  }
  // The room's only row in `autre` within 1-20 has no weeks: counted without a domain, not with one.
  const uint32_t seulementVide = Cours();
  Relation(seulementVide, G::Salle, R, TypeDomaine::DomaineVide());
  // Without a domain a row counts even if its weeks are empty. `autre` has two room rows but is
  // listed once.
  EXPECT_EQ(TRelationCoursRessource::ListeCoursDeRessource(G::Salle, R).ToArray(),
            (std::vector<uint32_t>{autre, seulementVide}));
  // With a domain a row must share a week with it: `autre` qualifies through weeks 30-40, and on
  // 1-20 no course is left.
  EXPECT_EQ(TRelationCoursRessource::ListeCoursDeRessource(G::Salle, R, S(1, 52)).ToArray(),
            (std::vector<uint32_t>{autre}));
  EXPECT_TRUE(TRelationCoursRessource::ListeCoursDeRessource(G::Salle, R, S(1, 20)).Count() == 0);

  EXPECT_TRUE(CoursSansClasseNiPartie(autre, S(1, 52))) << "a teacher and a room only";
  EXPECT_FALSE(CoursSansClasseNiPartie(cours, S(30, 40)));
  // No row can meet an empty domain, so even a course with classes answers true here.
  EXPECT_TRUE(CoursSansClasseNiPartie(cours, TypeDomaine::DomaineVide()));
  EXPECT_EQ(NombreRessourcesDuGenreDeCoursSurDomaine(autre, G::Professeur, S(1, 52)), 2u) << "every row a visit";
  // Weeks 1-4 meet the row 1-10 but not the row 5-10.
  EXPECT_EQ(NombreRessourcesDuGenreDeCoursSurDomaine(autre, G::Professeur, S(1, 4)), 1u);

  TypeNumerosParGenre ressources;
  // The result is indexed by the genre's numeric value. The room's row without weeks is left out,
  // so R comes once, from its row on 30-40.
  RessourcesDeCoursParGenre(autre, false, false, ressources, S(1, 52), true);
  EXPECT_EQ(ressources[static_cast<size_t>(G::Professeur)], (TCardinalDynArray{P, P}));
  EXPECT_EQ(ressources[static_cast<size_t>(G::Salle)], (TCardinalDynArray{R}));
  TypeNumerosParGenre uneFois;
  // The first and last flags differ from the call above; with them the two rows of P give a single
  // entry.
  RessourcesDeCoursParGenre(autre, true, false, uneFois, S(1, 52), false);
  EXPECT_EQ(uneFois[static_cast<size_t>(G::Professeur)], (TCardinalDynArray{P}));
  EXPECT_EQ(uneFois[static_cast<size_t>(G::Salle)], (TCardinalDynArray{R}));
}

TEST_F(RelationCoursRessource, PositioningOnARelation) {
  const uint32_t cours = Cours();
  const uint32_t premiere = Relation(cours, G::Professeur, P, S(1, 10));
  const uint32_t seconde = Relation(cours, G::Professeur, P, S(20, 30));
  const uint32_t salle = Relation(cours, G::Salle, R, S(1, 52));
  TXiRelationCoursRessource& relations = *B->FRelationCoursRessource;

  // Two rows share this key; the look-up stops on the first.
  EXPECT_TRUE(AccederRelationCoursRessource(cours, G::Professeur, P));
  EXPECT_EQ(relations.NumArticleCourant(), premiere);
  EXPECT_TRUE(AccederRelationRessourceCours(G::Salle, R, cours));
  EXPECT_EQ(relations.NumArticleCourant(), salle);
  EXPECT_FALSE(AccederRelationCoursRessource(cours, G::Classe, X)) << "stops on the next row, not of that key";
  EXPECT_EQ(relations.NumArticleCourant(), salle);
  // The number without moving.
  relations.AccederParNumero(premiere);
  // The current row was set to the first teacher row beforehand, so a look-up of the room that
  // moved the table would show in the last check.
  EXPECT_EQ(NumeroRelationCoursRessource(cours, G::Salle, R), salle);
  EXPECT_EQ(NumeroRelationCoursRessource(cours, G::Classe, X), 0u);
  EXPECT_EQ(relations.NumArticleCourant(), premiere);

  // N counts from 1 among the rows that meet the domain, not among all rows of the key. On weeks
  // 20-30 the row 1-10 is skipped, so the row 20-30 is number 1 there but number 2 on weeks 1-52.
  struct TCas {
    const char* Nom;
    uint32_t N;
    TypeDomaine Domaine;
    uint32_t Attendue;
  };
  const TCas cas[] = {
      {"the first meeting weeks 20-30", 1, S(20, 30), seconde},
      {"a second one where only one meets", 2, S(20, 30), 0},
      {"the second of two", 2, S(1, 52), seconde},
      {"none meeting", 1, S(40, 45), 0},
  };
  for (const TCas& c : cas) {
    SCOPED_TRACE(c.Nom);
    EXPECT_EQ(AccederNiemeRelationDuGenreDeCoursSurDomaine(G::Professeur, cours, c.N, c.Domaine), c.Attendue != 0);
    if (c.Attendue != 0) {
      EXPECT_EQ(relations.NumArticleCourant(), c.Attendue);
    }
    // P is the course's only teacher, so searching by resource must give the same row as searching
    // by genre. The position is checked only after a success.
    EXPECT_EQ(AccederNiemeRelationDeRessourceDansCoursSurDomaine(G::Professeur, P, cours, c.Domaine, c.N),
              c.Attendue != 0);
    if (c.Attendue != 0) {
      EXPECT_EQ(relations.NumArticleCourant(), c.Attendue);
    }
  }
  // Works on a copy of the row: the change reaches the table only through ModifierArticle. The
  // other teacher row keeps the default, which is compulsory.
  TypeRelationCoursRessource facultative = relations.Get(seconde);
  facultative.RessourceObligatoire = false;
  relations.ModifierArticle(seconde, facultative);
  relations.AccederParNumero(premiere);
  EXPECT_TRUE(RessourceObligatoireRelationCourante());
  relations.AccederParNumero(seconde);
  EXPECT_FALSE(RessourceObligatoireRelationCourante());
}

// The current course is an input of these functions and the current relation row is not; both must
// be unchanged after the whole series of questions.
TEST_F(RelationCoursRessource, QuestionsOnTheCurrentCourseLeaveThePositions) {
  const uint32_t cours = Cours();
  const uint32_t r1 = Relation(cours, G::Professeur, P, S(1, 10));
  Relation(cours, G::Professeur, P, S(20, 30));
  Relation(cours, G::Salle, R, S(1, 52));
  Relation(cours, G::Classe, X, S(1, 52));
  TXiRelationCoursRessource& relations = *B->FRelationCoursRessource;
  B->FCours->AccederParNumero(cours);
  relations.AccederParNumero(r1);

  TypeDomaine domaine;
  // Joins the weeks of P's rows and cuts them to the mask: 1-10 gives 5-10 and 20-30 gives 20-25.
  DomaineRessourceDansCours(G::Professeur, P, cours, domaine, S(5, 25));
  EXPECT_EQ(domaine, S(5, 10) + S(20, 25));
  // The mask comes before the output here, the reverse of the call above. Weeks 11-19 fall between
  // P's two rows, so the previous result must be replaced by an empty domain.
  DomaineRessourceDansCoursCourant(G::Professeur, P, S(11, 19), domaine);
  EXPECT_TRUE(domaine.EstVide());
  // Rows are counted, not distinct resources: P twice, the room and the class.
  EXPECT_EQ(NombreRessourcesDuCoursCourantSurDomaine(true, S(1, 52)), 4u);
  EXPECT_EQ(NombreRessourcesDuGenreDuCoursCourantSurDomaine(G::Professeur, S(1, 10)), 1u);
  EXPECT_TRUE(ProfesseursDuCoursCourantDisjoints(S(1, 52)));
  // Weeks 8-10 are now shared with the row 1-10, so the rows are no longer disjoint, even though
  // both belong to the same teacher. On weeks 20-52 only the row 20-30 remains and there is
  // nothing to overlap.
  Relation(cours, G::Professeur, P, S(8, 12));
  // Set again after the creation, so that the position check below starts from a known row.
  relations.AccederParNumero(r1);
  EXPECT_FALSE(ProfesseursDuCoursCourantDisjoints(S(1, 52)));
  EXPECT_TRUE(ProfesseursDuCoursCourantDisjoints(S(20, 52)));
  EXPECT_EQ(relations.NumArticleCourant(), r1);
  EXPECT_EQ(B->FCours->NumArticleCourant(), cours);

  TypeNumerosParGenre lignes;
  // Gives one entry per relation row: the three rows of P, including the one just added, and the
  // single class row.
  RelationsDuCoursCourantParGenre(false, false, S(1, 52), lignes);
  EXPECT_EQ(lignes[static_cast<size_t>(G::Professeur)].size(), 3u);
  EXPECT_EQ(lignes[static_cast<size_t>(G::Classe)].size(), 1u);
}

TEST_F(RelationCoursRessource, SameResourcesAndChildrenHoldingAResource) {
  const uint32_t a = Cours(TypeParenteCours::CoursSimple, 0, S(1, 20));
  const uint32_t b = Cours(TypeParenteCours::CoursSimple, 0, S(1, 52));
  for (uint32_t c : {a, b}) {
    Relation(c, G::Professeur, P, S(1, 52));
    Relation(c, G::Classe, X, S(1, 52));
  }
  // A second teacher row of b outside a's potential weeks: the same resources on 1-20, not beyond.
  Relation(b, G::Professeur, P, S(30, 40));
  EXPECT_TRUE(CoursOntMemesRessources(a, b, S(1, 20)));
  // A course number that does not exist compares as different.
  EXPECT_FALSE(CoursOntMemesRessources(b, b + 1000, S(1, 52)));
  const uint32_t c = Cours(TypeParenteCours::CoursSimple, 0, S(1, 52));
  Relation(c, G::Professeur, P, S(1, 52));
  Relation(c, G::Classe, X, S(1, 52));
  // Repetition matters in the comparison: the two courses hold the same set of resources, but not
  // the same number of rows for P.
  EXPECT_FALSE(CoursOntMemesRessources(b, c, S(1, 52))) << "P twice in b, once in c";

  const uint32_t pere = Cours(TypeParenteCours::CoursPere);
  const uint32_t f1 = Cours(TypeParenteCours::CoursFils, pere), f2 = Cours(TypeParenteCours::CoursFils, pere);
  // A third child without the room, which must not be counted.
  Cours(TypeParenteCours::CoursFils, pere);
  Relation(f1, G::Salle, R, S(1, 10));
  Relation(f1, G::Salle, R, S(11, 20));
  Relation(f2, G::Salle, R, S(30, 40));
  B->FCours->AccederParNumero(pere);
  // Children are counted, not rows: the first child has the room in two rows and counts once. On
  // weeks 1-20 the second child, on 30-40, drops out.
  EXPECT_EQ(NombreFilsDuCoursCourantAvecRessource(G::Salle, R, S(1, 52)), 2u);
  EXPECT_EQ(NombreFilsDuCoursCourantAvecRessource(G::Salle, R, S(1, 20)), 1u);
  EXPECT_EQ(B->FCours->NumArticleCourant(), pere);
  // A child that holds the room itself still gives 0, because the count looks at the children of
  // the current course.
  B->FCours->AccederParNumero(f1);
  EXPECT_EQ(NombreFilsDuCoursCourantAvecRessource(G::Salle, R, S(1, 52)), 0u) << "not a father";
}

TEST_F(RelationCoursRessource, IdentifiersRenumberedInTheirOrder) {
  const uint32_t cours = Cours();
  // Created out of their identifiers' order.
  const uint32_t douze = Relation(cours, G::Salle, R, S(1, 52), 12);
  const uint32_t cinq = Relation(cours, G::Professeur, P, S(1, 52), 5);
  const uint32_t neuf = Relation(cours, G::Classe, X, S(1, 52), 9);
  // Only these three rows.
  TXiRelationCoursRessource& relations = *B->FRelationCoursRessource;
  // The expected numbers 1 to 3 hold only if the table has no other row; one more would shift
  // them.
  ASSERT_EQ(relations.NombreArticles(), 3u);
  relations.AccederParNumero(neuf);
  RenumeroterRelationsCoursRessource();
  // Idents 5, 9 and 12 become 1, 2 and 3: the old ident order decides, not the creation order 12,
  // 5, 9. Row numbers do not change, so the saved ones still find their rows.
  EXPECT_EQ(relations.Get(cinq).Ident, 1u);
  EXPECT_EQ(relations.Get(neuf).Ident, 2u);
  EXPECT_EQ(relations.Get(douze).Ident, 3u);
  // The counter ends one past the last ident given.
  EXPECT_EQ(relations.CompteurIdent(), 4u);
  EXPECT_EQ(relations.NumArticleCourant(), neuf);
}

TEST_F(RelationCoursRessource, EmptyingTheWeeksOfTheCurrentRelationGoesThroughTheCourseService) {
  const uint32_t cours = Cours();
  const uint32_t r = Relation(cours, G::Salle, R, S(1, 52));
  B->FRelationCoursRessource->AccederParNumero(r);
  // Must come before the first call to Services(), which registers the service.
  EXPECT_FALSE(ViderDomaineRelationCoursRessourceCourante()) << "no course service";

  TServicesCoursEssai& services = Services();
  EXPECT_TRUE(ViderDomaineRelationCoursRessourceCourante());
  const std::string attendu = "Cours.SetDomaineRelationCoursRessource " + std::to_string(r) + " " +
                              TypeDomaine::DomaineVide().ToString() + " 8 []";
  EXPECT_EQ(services.Appels, (std::vector<std::string>{attendu})) << "the empty weeks, components not handled";
  // From here the service answers with a refusal. The call is still recorded, which brings the
  // list to two, and the function reports false.
  services.Refus = {TypeCodeRefus::CODE_REFUS_COURS_VERROUILLE};
  EXPECT_FALSE(ViderDomaineRelationCoursRessourceCourante()) << "a refusal";
  EXPECT_EQ(services.Appels.size(), 2u);
  // The weeks are intact even after the accepted call: the function hands the change to the
  // service and does not write the row itself, and this test service only records it.
  EXPECT_EQ(B->FRelationCoursRessource->Get(r).DomaineRelation, S(1, 52)) << "nothing written here";
}

// The homologous row has the same resource and the same rank among that resource's rows, counted
// in each course. The current relation row and the current course are the two inputs.
TEST_F(RelationCoursRessource, TheHomologousRowInTheCurrentCourse) {
  const uint32_t P2 = Article(*B->FProfesseur, [](TypeProfesseur& p) { p.Nom = "Deux"; });
  ASSERT_NE(P2, 0u);
  const uint32_t a = Cours(), b = Cours(), c = Cours();
  const uint32_t a1 = Relation(a, G::Professeur, P, S(1, 10));
  const uint32_t a2 = Relation(a, G::Professeur, P, S(11, 20));
  // Another teacher's row stands first in b, so a rank counted over all teacher rows would land on
  // the wrong one.
  Relation(b, G::Professeur, P2, S(1, 52));
  const uint32_t b1 = Relation(b, G::Professeur, P, S(1, 52));
  const uint32_t b2 = Relation(b, G::Professeur, P, S(1, 52));
  const uint32_t c1 = Relation(c, G::Professeur, P, S(1, 52));
  TXiRelationCoursRessource& relations = *B->FRelationCoursRessource;
  struct TCas {
    const char* Nom;
    uint32_t Ligne, Cours;
    uint32_t Attendue;  // 0: not found, the row kept
  };
  const TCas cas[] = {
      {"the second row of the teacher in the other course", a2, b, b2},
      {"the first", a1, b, b1},
      {"a first row where the other has one", a1, c, c1},
      {"a second row where the other has one", a2, c, 0},
      {"a course without the teacher", b1, Cours(), 0},
  };
  for (const TCas& t : cas) {
    SCOPED_TRACE(t.Nom);
    // Both positions are set for each case, because a successful call moves the relation row. On
    // failure the row must stay where it was: the second row of P in a has no counterpart in c,
    // which holds P once.
    relations.AccederParNumero(t.Ligne);
    B->FCours->AccederParNumero(t.Cours);
    EXPECT_EQ(AccederRelationHomologueDansCoursCourant(), t.Attendue != 0);
    EXPECT_EQ(relations.NumArticleCourant(), t.Attendue != 0 ? t.Attendue : t.Ligne);
  }
}

TEST_F(RelationCoursRessource, TheWeightingAndAlternationOfARow) {
  const uint32_t vide = Article(*B->FAlternance, [](TypeAlternance& a) { a.Code = "V"; });
  // Declares this record as the standard empty alternation. A row that refers to it then counts as
  // having none of its own and falls back on its course's.
  B->FAlternance->_AffecterAlternanceStd(TypeOrigineCreationAlternance::OCA_Vide, vide);
  const uint32_t altRelation = Article(*B->FAlternance, [](TypeAlternance& a) { a.Code = "R"; });
  const uint32_t altCours = Article(*B->FAlternance, [](TypeAlternance& a) { a.Code = "C"; });
  const uint32_t pondRelation = Article(*B->FPonderation, [](TypePonderation& p) { p.Numerateur = 1; });
  const uint32_t pondCours = Article(*B->FPonderation, [](TypePonderation& p) { p.Numerateur = 2; });
  const uint32_t cours = Article(*B->FCours, [&](TypeCours& c) {
    c.NumeroAlternance = altCours;
    c.NumeroPonderation = pondCours;
  });
  // Relation does not set the alternation or the weighting, so the row is read back, completed and
  // written again.
  auto relation = [&](G AGenre, uint32_t ARessource, uint32_t AAlternance, uint32_t APonderation) {
    const uint32_t r = Relation(cours, AGenre, ARessource, S(1, 52));
    TypeRelationCoursRessource contenu = B->FRelationCoursRessource->Get(r);
    contenu.NumeroAlternance = AAlternance;
    contenu.NumeroPonderation = APonderation;
    B->FRelationCoursRessource->ModifierArticle(r, contenu);
    return r;
  };
  const uint32_t propre = relation(G::Professeur, P, altRelation, pondRelation);
  const uint32_t sansPropre = relation(G::Professeur, P, vide, 0);
  // The room row is given both values on purpose: they must be ignored in favour of the course's,
  // since of these rows only a teacher's can have its own.
  const uint32_t salle = relation(G::Salle, R, altRelation, pondRelation);
  struct TCas {
    const char* Nom;
    uint32_t Ligne;
    bool Propres;
    uint32_t Ponderation, Alternance;
  };
  const TCas cas[] = {
      {"a teacher's own", propre, true, pondRelation, altRelation},
      {"a teacher's with the empty alternation and no weighting", sansPropre, false, pondCours, altCours},
      {"a room's never its own", salle, false, pondCours, altCours},
  };
  TXiRelationCoursRessource& relations = *B->FRelationCoursRessource;
  // With no current course, the functions have to find the course through the relation row, and
  // must then put the table back on 0.
  B->FCours->AccederParNumero(0);
  for (const TCas& c : cas) {
    SCOPED_TRACE(c.Nom);
    relations.AccederParNumero(c.Ligne);
    EXPECT_EQ(RelationCouranteAPonderationPropre(), c.Propres);
    EXPECT_EQ(RelationCouranteAAlternancePropre(), c.Propres);
    EXPECT_TRUE(AccederPonderationDeRelationCourante());
    EXPECT_EQ(B->FPonderation->NumArticleCourant(), c.Ponderation);
    EXPECT_TRUE(AccederAlternanceDeRelationCourante());
    EXPECT_EQ(B->FAlternance->NumArticleCourant(), c.Alternance);
    EXPECT_EQ(B->FCours->NumArticleCourant(), 0u) << "the courses table put back";
  }
  relations.AccederParNumero(salle);
  // Placed on another alternation first, so that the move to the row's own one is visible. This
  // variant takes the relation's number and leaves the current relation row alone.
  B->FAlternance->AccederParNumero(vide);
  EXPECT_TRUE(AccederAlternanceDeRelation(propre));
  EXPECT_EQ(B->FAlternance->NumArticleCourant(), altRelation);
  EXPECT_EQ(relations.NumArticleCourant(), salle);
  EXPECT_FALSE(AccederAlternanceDeRelation(999));
  // A course without weighting: the positioning fails.
  const uint32_t sansPonderation = Cours();
  // The room row falls back on its course, which has no weighting to offer, so the positioning
  // fails.
  relations.AccederParNumero(Relation(sansPonderation, G::Salle, R, S(1, 52)));
  EXPECT_FALSE(AccederPonderationDeRelationCourante());
  EXPECT_TRUE(AccederAlternanceDeRelationCourante()) << "the course exists";
}

TEST_F(RelationCoursRessource, ExtremesOverTheCalendarPeriods) {
  const uint32_t P2 = Article(*B->FProfesseur, [](TypeProfesseur& p) { p.Nom = "Deux"; });
  ASSERT_NE(P2, 0u);
  const uint32_t alternance = Article(*B->FAlternance, [](TypeAlternance& a) { a.Code = "A"; });
  const uint32_t calendrier = Article(*B->FCalendrier, [](TypeCalendrier& c) { c.Rang = 1; });
  const uint32_t vide = Article(*B->FCalendrier, [](TypeCalendrier& c) { c.Rang = 2; });
  // A calendar has no direct list of periods: each period is tied to it by a row that also names
  // an alternation. Without these rows the calendar would count as having none.
  for (TypeDomaine semaines : {S(1, 10), S(11, 20), S(30, 40)}) {
    const uint32_t periode = Article(*B->FPeriodeCalendrier, [&](TypePeriodeCalendrier& p) {
      p.DomainePeriode = semaines;
      p.Libelle = "P" + std::to_string(semaines.PremiereSemaine());
    });
    Article(*B->FRelationAlternancePeriodeCalendrierCalendrier,
            [&](TypeRelationAlternancePeriodeCalendrierCalendrier& l) {
              l.NumeroAlternance = alternance;
              l.NumeroCalendrier = calendrier;
              l.NumeroPeriodeCalendrier = periode;
            });
  }
  auto cours = [&](uint32_t ACalendrier) {
    return Article(*B->FCours, [&](TypeCours& c) {
      c.NumeroCalendrier = ACalendrier;
      c.DomainePotentiel = S(1, 20);
    });
  };
  // Periods 1-10 and 11-20 meet the potential weeks, 30-40 does not (it would count three teachers).
  const uint32_t k = cours(calendrier);
  // Teachers per period: weeks 1-10 have P alone, weeks 11-20 have P and P2, hence a minimum of 1
  // and a maximum of 2.
  Relation(k, G::Professeur, P, S(1, 20));
  Relation(k, G::Professeur, P2, S(11, 20));
  Relation(k, G::Professeur, P2, S(30, 40));
  Relation(k, G::Professeur, P, S(35, 40));
  // Classes and parts per period: X alone on weeks 1-10, then X, X1 and X2 on 11-20, which gives 1
  // and 3, or 2 for parts alone. X2 starts at week 12 and still counts: sharing a week with the
  // period is enough.
  Relation(k, G::Classe, X, S(1, 52));
  Relation(k, G::PartieDivision, X1, S(11, 20));
  Relation(k, G::PartieDivision, X2, S(12, 20));
  // No current period before the calls, so that the check below can see the table put back.
  B->FPeriodeCalendrier->AccederParNumero(0);
  B->FCours->AccederParNumero(k);
  EXPECT_EQ(NombreMaxProfesseursParPeriode(), 2u);
  EXPECT_EQ(NombreMinProfesseursParPeriode(), 1u);
  EXPECT_EQ(NombreMaxClassesEtPartiesParPeriode(), 3u);
  EXPECT_EQ(NombreMinClassesEtPartiesParPeriode(), 1u);
  EXPECT_EQ(NombreMaxPartiesParPeriode(), 2u);
  EXPECT_EQ(B->FPeriodeCalendrier->NumArticleCourant(), 0u) << "the periods table put back";
  // A calendar without periods.
  B->FCours->AccederParNumero(cours(vide));
  EXPECT_EQ(NombreMaxProfesseursParPeriode(), 0u);
  EXPECT_EQ(NombreMinProfesseursParPeriode(), std::numeric_limits<uint32_t>::max());
}

}  // namespace NV_FICHIER
}  // namespace nv::test
