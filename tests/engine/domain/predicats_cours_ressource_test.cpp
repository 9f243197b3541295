// Course–resource predicates over a small timetable base: multi-occurrence resources by genre; a
// resource following the whole course (half the potential weeks, exactly them, the relation table left
// or put back); a class through its part, a father through its children; a course holding a resource
// linked to a group, a group linked to a group; incomplete courses (weeks outside the domain, partial,
// a resource missing weeks, rooms aside, father and child, not normal teaching); the per-relation
// routines (alternation, weighting on the neutral one, precision, partial cover, calendar periods); the
// overlap collector; a course incompatible with a class part (already in it, overlapping a course of
// the part or of its class, not normal teaching); the classes and parts following a course; the two
// routines that call the course services, a failing service swallowed.
#include "engine/domain/predicats_cours_ressource.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/domain/parcours_articles.h"
#include "model/params/support/base_zyv_essai.h"
#include "model/shared/table_drv_alternance.h"
#include "model/shared/table_drv_matiere.h"
#include "model/timetable/support/services_cours_essai.h"
#include "model/timetable/table_zyv_cours.h"
#include "model/timetable/table_zyv_ponderation.h"
#include "model/timetable/table_zyv_relation_cours_ressource.h"
#include "model/timetable/types_cours.h"

namespace nv::test {
namespace NV_FICHIER {

using G = TypeGenreRessource;

// Both bounds are part of the range: S(5, 5) is a single week, and S(1, 10) and S(11, 20) share
// none.
TypeDomaine S(int ADebut, int AFin) { return SemainesEssai(ADebut, AFin); }

// Stands in for the course services when a call has to fail. Only the relation update throws; the
// other services keep the behaviour of the base double.
class ServicesQuiEchouent : public TServicesCoursEssai {
 public:
  // The parameters stay unnamed because the call throws whatever it receives.
  void ModifierPrecisionDeRelation(uint32_t, TypePrecisionsRelation, uint32_t, uint32_t, uint32_t,
                                   const std::string&) override {
    throw Exception("service refusé");
  }
};

// gtest builds a new fixture for each test, so rows, current positions and registered services
// never pass from one test to the next.
class PredicatsCoursRessource : public ::testing::Test {
 protected:
  // Writes the same weeks to DomaineCours and DomainePotentiel. A test that needs particular
  // potential weeks on a father or child course sets them afterwards with Modifier. By default the
  // course is placed, is normal teaching and runs over weeks 1 to 52.
  uint32_t Cours(uint32_t APlace, uint32_t ADuree, const TypeDomaine& ASemaines = S(1, 52),
                 TypeStatutCours AStatut = TypeStatutCours::EnseignementNormal,
                 TypeEtatCours AEtat = TypeEtatCours::Pose) {
    TypeCours c = B.NouveauCours();
    c.StatutCours = AStatut;
    c.Place = APlace;
    c.Duree = ADuree;
    c.Etat = AEtat;
    c.DomaineCours = ASemaines;
    c.DomainePotentiel = ASemaines;
    return B.CreerCours(c);
  }
  // Edits a copy of the row and then stores it, so nothing changes in the table before
  // ModifierArticle. The parameter is a plain function pointer: a lambda passed here cannot
  // capture local variables.
  void Modifier(uint32_t ACours, void (*AModifier)(TypeCours&)) {
    TypeCours c = B->FCours->Get(ACours);
    AModifier(c);
    B->FCours->ModifierArticle(ACours, c);
  }
  // With a denominator of 1 the coefficient equals ANumerateur. The value does not make a
  // weighting neutral: the tests name the neutral one by its number, through
  // SetNumeroPonderationNeutre.
  uint32_t Ponderation(double ANumerateur) {
    TypePonderation p;
    B->FPonderation->InitialiserArticle(p);
    p.Numerateur = ANumerateur;
    p.Denominateur = 1;
    return B->FPonderation->CreerCS(p);
  }
  // The dot reaches the helpers that create rows, the arrow reaches the base and its tables.
  TBaseZyvEssai B;
};

TEST_F(PredicatsCoursRessource, RessourcesMultiOccurrences) {
  const uint32_t cours = Cours(0, 1);
  B.Relation(cours, G::Professeur, B.Professeur(2), S(1, 52));
  B.Relation(cours, G::Salle, B.Salle(1), S(1, 52));
  const uint32_t groupe = B.Groupe();
  B.Relation(cours, G::Groupe, groupe, S(1, 52));
  // The predicate receives no course number and works on the current row, so the course must be
  // made current first.
  B->FCours->AccederParNumero(cours);
  EXPECT_TRUE(CoursCourantAUneRessourceMultiOccurrences(*B, G::Professeur, S(1, 52)));
  // Same course and same teacher as the line above: with no week asked for, no relation counts and
  // the answer is false.
  EXPECT_FALSE(CoursCourantAUneRessourceMultiOccurrences(*B, G::Professeur, TypeDomaine::DomaineVide()));
  EXPECT_FALSE(CoursCourantAUneRessourceMultiOccurrences(*B, G::Salle, S(1, 52)));
  EXPECT_FALSE(CoursCourantAUneRessourceMultiOccurrences(*B, G::Groupe, S(1, 52)));
}

// The rule is equality, not cover: inside the domain asked for, the weeks of the relation must be
// the potential weeks of the course. Potential weeks are 1-20 here, so a relation on 1-10 fails
// over the year but passes within weeks 1-10.
TEST_F(PredicatsCoursRessource, RessourceSuitToutLeCours) {
  const uint32_t cours = Cours(0, 1, S(1, 20));
  const uint32_t moitie = B.Professeur(), tout = B.Professeur(), autre = B.Professeur();
  const uint32_t rMoitie = B.Relation(cours, G::Professeur, moitie, S(1, 10));
  const uint32_t rTout = B.Relation(cours, G::Professeur, tout, S(1, 20));
  const uint32_t audela = B.Professeur();
  // This relation runs past the course. Over weeks 1-52 it gives 52 weeks against 20 potential
  // ones and fails; cut down to weeks 1-20 both sides are equal and it passes.
  B.Relation(cours, G::Professeur, audela, S(1, 52));
  const uint32_t autreCours = Cours(1, 1);
  B.Relation(autreCours, G::Professeur, autre, S(1, 52));
  struct TCas {
    const char* Nom;
    uint32_t Professeur;
    TypeDomaine Domaine;
    bool Attendu;
  };
  // In the case of weeks 30-40 both the relation and the course are empty once cut to the domain.
  // Two empty sets do not count as following the course, so false is expected.
  for (const TCas& c :
       {TCas{"half the weeks", moitie, S(1, 52), false}, TCas{"within weeks 1-10", moitie, S(1, 10), true},
        TCas{"every potential week", tout, S(1, 52), true},
        TCas{"weeks beyond the potential ones", audela, S(1, 52), false},
        TCas{"within the potential weeks", audela, S(1, 20), true},
        TCas{"domain outside the course", tout, S(30, 40), false}, TCas{"not in the course", autre, S(1, 52), false}}) {
    SCOPED_TRACE(c.Nom);
    // The table starts on a row that is often not the one the search finds, such as rTout for the
    // teacher present every week. The check after the call therefore shows that the position was
    // put back.
    B->FRelationCoursRessource->AccederParNumero(rMoitie);
    EXPECT_EQ(RessourceSuitToutLeCours(*B, G::Professeur, c.Professeur, cours, true, c.Domaine), c.Attendu);
    EXPECT_EQ(B->FRelationCoursRessource->NumArticleCourant(), rMoitie);
  }
  EXPECT_FALSE(RessourceSuitToutLeCours(*B, G::Professeur, tout, 999, true, S(1, 52)));
  B->FCours->AccederParNumero(autreCours);
  // With the fourth argument false the relation table stays on the row found, so a caller can go
  // on reading it. The current course is still autreCours, although the question was about another
  // course.
  EXPECT_TRUE(RessourceSuitToutLeCours(*B, G::Professeur, tout, cours, false, S(1, 52)));
  EXPECT_EQ(B->FRelationCoursRessource->NumArticleCourant(), rTout) << "left on the row found";
  EXPECT_EQ(B->FCours->NumArticleCourant(), autreCours);
}

TEST_F(PredicatsCoursRessource, RessourceLieeSuitToutLeCours) {
  const uint32_t classe = B.Classe();
  const uint32_t partie = B.Partie(classe);
  const uint32_t cours = Cours(0, 1, S(1, 20));
  B.Relation(cours, G::PartieDivision, partie, S(1, 20));
  // The class has no relation of its own in this course, only its part has one, so the direct
  // predicate says no where the linked one says yes.
  EXPECT_FALSE(RessourceSuitToutLeCours(*B, G::Classe, classe, cours, true, S(1, 52)));
  EXPECT_TRUE(RessourceLieeSuitToutLeCours(*B, G::Classe, classe, cours, true, false, false, false, S(1, 52)));
  EXPECT_TRUE(RessourceLieeSuitToutLeCours(*B, G::Classe, classe, cours, true, false, true, true, S(1, 52)))
      << "a class brings its parts even without components";
  const uint32_t groupe = B.Groupe();
  B.Composante(groupe, G::PartieDivision, partie);
  // The three calls on the group differ by their last two flags. The group reaches the course
  // through its component, the part, which needs the last flag; setting the flag before it as well
  // brings the answer back to false.
  EXPECT_FALSE(RessourceLieeSuitToutLeCours(*B, G::Groupe, groupe, cours, true, false, false, false, S(1, 52)));
  EXPECT_TRUE(RessourceLieeSuitToutLeCours(*B, G::Groupe, groupe, cours, true, false, false, true, S(1, 52)));
  EXPECT_FALSE(RessourceLieeSuitToutLeCours(*B, G::Groupe, groupe, cours, true, false, true, true, S(1, 52)));

  const uint32_t pere = B.Cours(TypeStatutCours::EnseignementNormal, TypeParenteCours::CoursPere);
  const uint32_t fils = B.Cours(TypeStatutCours::EnseignementNormal, TypeParenteCours::CoursFils, pere);
  // The teacher's relation covers weeks 1-52, and the child needs the same potential weeks because
  // the match must be exact.
  Modifier(fils, [](TypeCours& c) { c.DomainePotentiel = S(1, 52); });
  const uint32_t p = B.Professeur();
  B.Relation(fils, G::Professeur, p, S(1, 52));
  // The teacher is in the child course only. The two calls differ by the flag after the restore
  // flag, which lets the father be answered through its children.
  EXPECT_FALSE(RessourceLieeSuitToutLeCours(*B, G::Professeur, p, pere, true, false, false, false, S(1, 52)));
  EXPECT_TRUE(RessourceLieeSuitToutLeCours(*B, G::Professeur, p, pere, true, true, false, false, S(1, 52)));
}

TEST_F(PredicatsCoursRessource, RessourceLieeAuGroupe) {
  const uint32_t classe = B.Classe();
  const uint32_t partie = B.Partie(classe);
  const uint32_t groupe = B.Groupe(), autreGroupe = B.Groupe();
  // The two groups share no direct component: one holds the class, the other a part of that class.
  // A link between them has to go through the class and its part.
  B.Composante(groupe, G::Classe, classe);
  B.Composante(autreGroupe, G::PartieDivision, partie);
  const uint32_t cours = Cours(0, 1);
  const uint32_t rPartie = B.Relation(cours, G::PartieDivision, partie, S(1, 52));
  const uint32_t autre = B.Relation(cours, G::Professeur, B.Professeur(), S(1, 52));
  B->FRelationCoursRessource->AccederParNumero(autre);
  EXPECT_TRUE(CoursContientRessourceLieeAuGroupe(*B, groupe, cours, S(1, 52), true, {}));
  EXPECT_EQ(B->FRelationCoursRessource->NumArticleCourant(), autre);
  EXPECT_TRUE(CoursContientRessourceLieeAuGroupe(*B, groupe, cours, S(1, 52), false, {}));
  EXPECT_EQ(B->FRelationCoursRessource->NumArticleCourant(), rPartie);
  // The last argument lists relations to ignore. Without rPartie the course has only its teacher
  // left, which has no link with the group.
  EXPECT_FALSE(CoursContientRessourceLieeAuGroupe(*B, groupe, cours, S(1, 52), true, {rPartie}));
  EXPECT_FALSE(CoursContientRessourceLieeAuGroupe(*B, groupe, 999, S(1, 52), true, {}));

  const uint32_t cours2 = Cours(1, 1);
  B.Relation(cours2, G::Groupe, autreGroupe, S(1, 52));
  EXPECT_TRUE(CoursAUnGroupeLieAuGroupe(*B, groupe, cours2, S(1, 52), false)) << "its part's class";
  // A group counts as linked to itself while the last flag is false. With true it is set aside,
  // and this course has no other group to answer with.
  EXPECT_TRUE(CoursAUnGroupeLieAuGroupe(*B, autreGroupe, cours2, S(1, 52), false));
  EXPECT_FALSE(CoursAUnGroupeLieAuGroupe(*B, autreGroupe, cours2, S(1, 52), true));
  EXPECT_FALSE(CoursAUnGroupeLieAuGroupe(*B, groupe, cours2, TypeDomaine::DomaineVide(), false));
}

TEST_F(PredicatsCoursRessource, CoursIncomplet) {
  const uint32_t p = B.Professeur(), salle = B.Salle();
  const uint32_t dehors = Cours(0, 1, S(30, 40));
  const uint32_t partiel = Cours(0, 1, S(1, 5));
  const uint32_t complet = Cours(0, 1, S(1, 52));
  B.Relation(complet, G::Professeur, p, S(1, 52));
  // The teacher covers every week of the course but the room stops at week 3, so over weeks 1-10
  // the room alone makes the course incomplete. This is what the SansSalles case separates.
  B.Relation(complet, G::Salle, salle, S(1, 3));
  const uint32_t conseil = Cours(0, 1, S(1, 5), TypeStatutCours::ConseilDeClasse);
  struct TCas {
    const char* Nom;
    uint32_t Cours;
    bool SansSalles;
    bool Attendu;
  };
  // The domain is weeks 1-10. A course on weeks 1-5 covers half of it and is incomplete; one on
  // weeks 30-40 has no week in it and is not. The class council also runs on weeks 1-5, yet its
  // status rules it out.
  for (const TCas& c : {TCas{"outside the domain", dehors, false, false}, TCas{"partial weeks", partiel, false, true},
                        TCas{"a room missing weeks", complet, false, true}, TCas{"rooms aside", complet, true, false},
                        TCas{"not normal", conseil, false, false}, TCas{"missing", 999, false, false}}) {
    SCOPED_TRACE(c.Nom);
    EXPECT_EQ(CoursIncompletSurDomaine(*B, c.Cours, S(1, 10), c.SansSalles), c.Attendu);
  }
  const uint32_t pere = B.Cours(TypeStatutCours::EnseignementNormal, TypeParenteCours::CoursPere);
  // The father's own potential weeks cover the whole domain, so the true expected below has to
  // come from the child, limited to weeks 1-4.
  Modifier(pere, [](TypeCours& c) { c.DomainePotentiel = S(1, 52); });
  const uint32_t fils = B.Cours(TypeStatutCours::EnseignementNormal, TypeParenteCours::CoursFils, pere);
  Modifier(fils, [](TypeCours& c) { c.DomainePotentiel = S(1, 4); });
  B->FCours->AccederParNumero(complet);
  EXPECT_TRUE(CoursIncompletSurDomaine(*B, pere, S(1, 10), false)) << "through its child";
  EXPECT_TRUE(CoursIncompletSurDomaine(*B, fils, S(1, 10), false)) << "judged through its father";
  EXPECT_EQ(B->FCours->NumArticleCourant(), complet);
}

TEST_F(PredicatsCoursRessource, RoutinesDesRelations) {
  const uint32_t neutre = Ponderation(1), autrePonderation = Ponderation(2);
  B->FPonderation->SetNumeroPonderationNeutre(neutre);
  const uint32_t alternanceCours = B.Alternance("A"), alternanceProf = B.Alternance("B");
  const uint32_t cours = Cours(0, 1);
  TypeCours record = B->FCours->Get(cours);
  // The course takes a weighting other than the neutral one. The first relation then differs from
  // its course by number, and the expected false can only come from the exception made for the
  // neutral weighting.
  record.NumeroPonderation = autrePonderation;
  record.NumeroAlternance = alternanceCours;
  B->FCours->ModifierArticle(cours, record);
  TypeRelationCoursRessource r = B.NouvelleRelation(cours, G::Professeur, B.Professeur());
  r.DomaineRelation = S(1, 52);
  r.NumeroPonderation = neutre;
  r.NumeroAlternance = alternanceProf;
  const uint32_t rNeutre = B.CreerRelation(r);
  // The record is reused from one relation to the next, so fields not reassigned carry over: the
  // room row below keeps weeks 3-6 and the empty alternation and subject set here.
  r.NumeroPonderation = 0;
  r.NumeroAlternance = B->FAlternance->NumeroArticleVide();
  r.NumeroMatiere = B->FMatiere->NumeroArticleVide();
  r.DomaineRelation = S(3, 6);
  const uint32_t rSans = B.CreerRelation(r);
  r.GenreRessource = G::Salle;
  r.NumeroRessource = B.Salle();
  r.NumeroPonderation = neutre + 5;
  const uint32_t rSalle = B.CreerRelation(r);

  TXiRelationCoursRessource& relations = *B->FRelationCoursRessource;
  relations.AccederParNumero(rNeutre);
  EXPECT_FALSE(PonderationRelationCouranteDiffereDuCours(*B)) << "the neutral weighting";
  EXPECT_TRUE(AlternanceRelationCouranteDiffereDuCours(*B));
  EXPECT_TRUE(RelationCouranteEstPrecisee(*B));
  EXPECT_FALSE(RelationCouranteCouvrePartiellementDomaine(*B, S(1, 10), false));
  EXPECT_FALSE(RelationCouranteHorsPeriodesDuCalendrier(*B, 0)) << "the full year";
  relations.AccederParNumero(rSans);
  EXPECT_FALSE(PonderationRelationCouranteDiffereDuCours(*B)) << "no weighting";
  EXPECT_FALSE(AlternanceRelationCouranteDiffereDuCours(*B));
  // This row covers weeks 3-6 only, against 52 for the course, and is still not counted as made
  // precise: narrower weeks are not enough.
  EXPECT_FALSE(RelationCouranteEstPrecisee(*B));
  // Weeks 3-6 fill four of the ten weeks asked for, which is a partial cover. Over weeks 20-30 the
  // relation has no week at all, and that is not partial.
  EXPECT_TRUE(RelationCouranteCouvrePartiellementDomaine(*B, S(1, 10), false));
  EXPECT_FALSE(RelationCouranteCouvrePartiellementDomaine(*B, S(20, 30), false));
  EXPECT_TRUE(RelationCouranteHorsPeriodesDuCalendrier(*B, 0));
  relations.AccederParNumero(rSalle);
  EXPECT_FALSE(PonderationRelationCouranteDiffereDuCours(*B)) << "not a teacher's row";
  EXPECT_FALSE(RelationCouranteCouvrePartiellementDomaine(*B, S(1, 10), true));
  EXPECT_TRUE(RelationCouranteCouvrePartiellementDomaine(*B, S(1, 10), false));
}

TEST_F(PredicatsCoursRessource, CoursChevauchantsEtIncompatibilites) {
  const uint32_t classe = B.Classe();
  const uint32_t partie = B.Partie(classe), autrePartie = B.Partie(classe);
  // Place 10 with a duration of 2 takes places 10 and 11. A course at place 11 therefore overlaps
  // it, provided they share a week between 1 and 10.
  const uint32_t dePartie = Cours(10, 2, S(1, 10));
  B.Relation(dePartie, G::PartieDivision, partie, S(1, 10));
  const uint32_t deClasse = Cours(20, 1, S(1, 10));
  B.Relation(deClasse, G::Classe, classe, S(1, 10));
  const uint32_t p = B.Professeur();
  const uint32_t chevauche = Cours(11, 1, S(5, 5));
  const uint32_t rChevauche = B.Relation(chevauche, G::Professeur, p, S(1, 52));
  const uint32_t surClasse = Cours(20, 1, S(1, 52));
  const uint32_t rSurClasse = B.Relation(surClasse, G::Professeur, p, S(1, 52));
  const uint32_t libre = Cours(30, 1, S(1, 52));
  const uint32_t rLibre = B.Relation(libre, G::Professeur, p, S(1, 52));
  // Same place as the overlapping course and on every week, so only its state, not yet placed,
  // keeps it from being incompatible.
  const uint32_t nonPlace = Cours(11, 1, S(1, 52), TypeStatutCours::EnseignementNormal, TypeEtatCours::APoser);
  const uint32_t rNonPlace = B.Relation(nonPlace, G::Professeur, p, S(1, 52));
  const uint32_t conseil = Cours(11, 1, S(1, 52), TypeStatutCours::ConseilDeClasse);
  const uint32_t rConseil = B.Relation(conseil, G::Professeur, p, S(1, 52));
  B.Relation(libre, G::PartieDivision, autrePartie, S(1, 52));

  struct TCas {
    const char* Nom;
    uint32_t Cours, Relation, Partie;
    bool Attendu;
  };
  for (const TCas& c : {TCas{"overlaps a course of the part", chevauche, rChevauche, partie, true},
                        TCas{"overlaps a course of its class", surClasse, rSurClasse, partie, true},
                        TCas{"free place", libre, rLibre, partie, false},
                        TCas{"the part is already in it", libre, rLibre, autrePartie, true},
                        TCas{"not placed", nonPlace, rNonPlace, partie, false},
                        TCas{"not normal teaching", conseil, rConseil, partie, false}}) {
    SCOPED_TRACE(c.Nom);
    // The predicate reads both the current course and the current relation, so both tables are
    // positioned before the call, and both must be found on the same rows after it.
    B->FCours->AccederParNumero(c.Cours);
    B->FRelationCoursRessource->AccederParNumero(c.Relation);
    EXPECT_EQ(CoursCourantIncompatibleAvecPartie(*B, c.Partie), c.Attendu);
    EXPECT_EQ(B->FCours->NumArticleCourant(), c.Cours);
    EXPECT_EQ(B->FRelationCoursRessource->NumArticleCourant(), c.Relation);
  }

  // The overlap collector over the part's courses.
  TCardinalDynArray trouves;
  // The callback runs once per course of the part, with that course current, and compares it with
  // place 11, duration 1, week 5. The course on places 10-11, weeks 1-10, is kept.
  ParcoursCoursDeRessourceSurDomaine(*B, G::PartieDivision, partie, TypeStatutCours::EnseignementNormal, S(1, 52), {},
                                     [&] { return AjouterCoursChevauchant(*B, 11, 1, S(5, 5), trouves); });
  EXPECT_EQ(trouves, TCardinalDynArray{dePartie});
  // Both walks fill the same list; left as it is, it would still hold the course found by the
  // first one.
  trouves.clear();
  ParcoursCoursDeRessourceSurDomaine(*B, G::PartieDivision, partie, TypeStatutCours::EnseignementNormal, S(1, 52), {},
                                     [&] { return AjouterCoursChevauchant(*B, 11, 1, S(11, 20), trouves); });
  EXPECT_TRUE(trouves.empty()) << "no common week";
}

TEST_F(PredicatsCoursRessource, ClassesEtPartiesSuivantToutLeCours) {
  const uint32_t classe = B.Classe(), autreClasse = B.Classe();
  const uint32_t partie = B.Partie(classe);
  const uint32_t cours = Cours(0, 1, S(1, 10));
  B.Relation(cours, G::Classe, classe, S(1, 10));
  B.Relation(cours, G::PartieDivision, partie, S(1, 10));
  // Weeks 1-5 out of the ten of the course: this class is present but does not follow the whole
  // course, so it must be missing from the result.
  B.Relation(cours, G::Classe, autreClasse, S(1, 5));
  // The teacher follows all ten weeks and is still not collected, as the routine keeps classes and
  // class parts.
  B.Relation(cours, G::Professeur, B.Professeur(), S(1, 10));
  TypeNumerosParGenre trouves;
  // The callback is given a resource but no course number, so the course has to be current before
  // the walk starts.
  B->FCours->AccederParNumero(cours);
  ParcoursRessourcesDeCoursSurDomaine(*B, cours, S(1, 52), {}, [&](TypeRessourceParcourue& ARessource) {
    return AjouterClasseOuPartieSuivantToutLeCours(*B, ARessource, trouves, S(1, 52));
  });
  EXPECT_EQ(trouves[static_cast<size_t>(G::Classe)], TCardinalDynArray{classe});
  EXPECT_EQ(trouves[static_cast<size_t>(G::PartieDivision)], TCardinalDynArray{partie});
  EXPECT_TRUE(trouves[static_cast<size_t>(G::Professeur)].empty());

  TypeRessourceParcourue absente;
  absente.Genre = G::Classe;
  absente.Numero = B.Classe();
  EXPECT_TRUE(RessourceAbsenteDuCoursCourant(*B, absente));
  absente.Numero = classe;
  EXPECT_FALSE(RessourceAbsenteDuCoursCourant(*B, absente));
}

TEST_F(PredicatsCoursRessource, RoutinesQuiAppellentLesServices) {
  const uint32_t neutre = Ponderation(1);
  B->FPonderation->SetNumeroPonderationNeutre(neutre);
  const uint32_t cours = Cours(0, 1);
  const uint32_t relation = B.Relation(cours, G::Professeur, B.Professeur(), S(1, 52));
  B->FRelationCoursRessource->AccederParNumero(relation);
  // The routines return false whether the service is absent, succeeds or fails: as walk callbacks,
  // false means continue.
  EXPECT_FALSE(RemettrePonderationNeutreRelationCourante(*B)) << "no service: nothing, the walk goes on";
  {
    TServicesCoursEssai services;
    services.Enregistrer(&*B);
    EXPECT_FALSE(RemettrePonderationNeutreRelationCourante(*B));
    EXPECT_FALSE(ViderDomaineRelationCoursRessourceCouranteRappel(*B));
    ASSERT_EQ(services.Appels.size(), 2u);
    // The text follows the order of the service's arguments. The neutral weighting is the last
    // number, and the final space comes before an empty group name.
    EXPECT_EQ(services.Appels[0], "RessourceCours.ModifierPrecisionDeRelation " + std::to_string(relation) + " 4 0 0 " +
                                      std::to_string(neutre) + " ");
    // rfind from position 0 returns 0 only when the text starts with this prefix, so whatever
    // follows the empty week list is left unchecked.
    EXPECT_EQ(services.Appels[1].rfind("Cours.SetDomaineRelationCoursRessource " + std::to_string(relation) + " []", 0),
              0u);
  }
  ServicesQuiEchouent echec;
  echec.Enregistrer(&*B);
  // The same routine on the same row now reaches the override that throws. An exception getting
  // out would fail the test, and in a real walk would stop it at the first refused relation.
  EXPECT_FALSE(RemettrePonderationNeutreRelationCourante(*B)) << "the failure is swallowed";
}

}  // namespace NV_FICHIER
}  // namespace nv::test
