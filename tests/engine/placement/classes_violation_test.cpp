// The violation classes in the small school of the engine's tests: the class each diagnostic instantiates
// once the classes are declared; the master, the slave and a third course of a two-course violation
// (weeks, quantity, accomplice and master named), their merging, the subject weeks of a subject
// succession; the subject weeks of a course (its subject or its father's, its relations' subjects, tested
// or read where it stands); the subject rules (symmetric weeks, subjects not taught to the resource, the
// cap at 1); the weekly order against the evaluated course's place, both ways; the pedagogical weight,
// wrapping in 8 bits; the peak of a resource's relations; the half-days met by a course; the guaranteed
// shortened days of a teacher, a class part's class, a group and a room; the meal services met.
#include "engine/placement/classes_violation.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <limits>
#include <utility>

#include "engine/domain/support/base_zyv_courante.h"
#include "model/shared/genres_semaines.h"
#include "model/shared/table_drv_contraintes.h"
#include "model/shared/table_drv_professeur.h"
#include "model/timetable/diagnostic.h"
#include "model/timetable/table_zyv_classe.h"
#include "model/timetable/table_zyv_contrainte_matiere_classe.h"
#include "model/timetable/table_zyv_cours.h"
#include "model/timetable/table_zyv_relation_classe_matiere.h"
#include "model/timetable/table_zyv_relation_cours_ressource.h"
#include "model/timetable/table_zyv_violation.h"
#include "model/timetable/types_cours.h"

namespace nv {
namespace NV_FICHIER {

using G = TypeGenreRessource;
using D = TypeDiagnostic;
using V = TypeClasseViolation;
using test::SemainesEssai;
using test::TBaseZyvCourante;
using test::TEcoleEssai;

// --- the class of each diagnostic -----------------------------------------------------------------------

// The registry as the process left it, put back afterwards.
class RegistreViolationsSauve : public testing::Test {
 protected:
  // Saves the maker declared for each diagnostic before the test body runs. A null entry means
  // that nothing was declared for that diagnostic, and the destructor relies on it.
  RegistreViolationsSauve() {
    for (size_t i = 0; i < NombreDiagnostics; ++i)
      FSauvegarde[i] = TViolationPotentielle::ClasseViolationDeclaree(static_cast<D>(i));
  }
  // The registry is static, so what a test declares would outlive it and reach the tests that
  // follow. Resetting comes first because the loop skips null entries: without the reset, a
  // diagnostic that had no class before would keep the one this test gave it.
  ~RegistreViolationsSauve() override {
    TViolationPotentielle::InitialiserClassesViolation();
    for (size_t i = 0; i < NombreDiagnostics; ++i)
      if (FSauvegarde[i]) TViolationPotentielle::DeclarerClasseViolation({static_cast<D>(i)}, FSauvegarde[i]);
  }
  std::array<TViolationPotentielleClass, NombreDiagnostics> FSauvegarde{};
};

TEST_F(RegistreViolationsSauve, EachDiagnosticInstantiatesTheClassOfItsKind) {
  // DiagOrdreHebdo is first given the class of the site violations on purpose. The declaration
  // that follows must replace it, which the cast to TViolationOrdreHebdo checks further down.
  TViolationPotentielle::InitialiserClassesViolation();
  TViolationPotentielle::DeclarerClasseViolation({D::DiagOrdreHebdo}, FabriqueViolation<TViolationSite>);
  EXPECT_TRUE(DeclarerClassesViolation());

  // Indexed by the value of TypeClasseViolation, so the order here must follow the enumerators.
  // The array takes its size from NombreClassesViolation: a class added there without a line here
  // leaves a null pointer, and the comparison below fails for the diagnostics of that class.
  const std::array<const TClasse*, NombreClassesViolation> classes = {
      &TViolationPotentielle::ClasseStatique(),
      &TViolationCumulMatiereSymetrique::ClasseStatique(),
      &TViolationPoidsPedagogiques::ClasseStatique(),
      &TViolationSuccessionMatiere::ClasseStatique(),
      &TViolationIncompatibiliteMatieres::ClasseStatique(),
      &TViolationSite::ClasseStatique(),
      &TViolationRepartitionDemiJournees::ClasseStatique(),
      &TViolationJoursEcourtesGarantis::ClasseStatique(),
      &TViolationDemiPension::ClasseStatique(),
      &TViolationPicOccurrences::ClasseStatique(),
      &TViolationSuccessionImposee::ClasseStatique(),
      &TViolationOrdreHebdo::ClasseStatique(),
  };
  // Walks every diagnostic value and compares the addresses of class descriptors. This asks for
  // the exact class, where a dynamic_cast would also accept a descendant.
  for (size_t i = 0; i < NombreDiagnostics; ++i) {
    TypePreViolation pre;
    pre.FIdentite.FDiagnostic = static_cast<D>(i);
    UniqueObjet<TViolationPotentielle> v(TViolationPotentielle::InstancierViolation(pre));
    EXPECT_EQ(&v->ClassType(), classes[static_cast<size_t>(ClasseViolationDuDiagnostic(static_cast<D>(i)))])
        << "diagnostic " << i;
  }

  // The loop takes its expected class from ClasseViolationDuDiagnostic, so an error shared by that
  // function and the registry could pass unseen. This diagnostic and the two below are checked
  // against classes written out by hand.
  TypePreViolation pre;
  pre.FIdentite.FDiagnostic = D::DiagMaximumHoraireRessourceMatinAB;
  UniqueObjet<TViolationPotentielle> plain(TViolationPotentielle::InstancierViolation(pre));
  EXPECT_EQ(&plain->ClassType(), &TViolationPotentielle::ClasseStatique());

  // The same pre-violation is used again with another diagnostic. The flag is set before the
  // object is made, since the test checks that construction carries it over.
  pre.FIdentite.FDiagnostic = D::DiagOrdreHebdo;
  pre.FComplicesSontMat1 = true;
  UniqueObjet<TViolationPotentielle> v(TViolationPotentielle::InstancierViolation(pre));
  auto* ordre = dynamic_cast<TViolationOrdreHebdo*>(v.get());  // varies: the class the registry made
  ASSERT_NE(ordre, nullptr) << "the declaration made before is replaced";
  EXPECT_TRUE(ordre->ComplicesSontMat1());
  // The largest uint32_t stands for no place. No accomplice can be placed after it and every real
  // place is before it, which gives the results that the weekly order test expects before an
  // evaluation.
  EXPECT_EQ(ordre->PlaceCoursEvalue(), std::numeric_limits<uint32_t>::max()) << "no course evaluated yet";

  // The courses 12 and 34 exist in no base here: building the violation just has to keep both
  // numbers, each in its own role.
  pre.FIdentite.FDiagnostic = D::DiagSitesIncompatiblesDureeTrajet;
  pre.FCoursMaitre = 12;
  pre.FCoursEsclave = 34;
  UniqueObjet<TViolationPotentielle> s(TViolationPotentielle::InstancierViolation(pre));
  auto* site = dynamic_cast<TViolationSite*>(s.get());  // varies: the class the registry made
  ASSERT_NE(site, nullptr);
  EXPECT_EQ(site->CoursMaitre(), 12u);
  EXPECT_EQ(site->CoursEsclave(), 34u);
}

// --- contributions in the small school ------------------------------------------------------------------

class ContributionsClasses : public testing::Test {
 protected:
  static constexpr uint32_t PlacesParJour = TEcoleEssai::PlacesParJour;
  // One past the last place of the week. It serves as a start that matches no place, and as a
  // length it makes a range starting at 0 cover the whole week.
  static constexpr uint32_t NonPlace = TEcoleEssai::Jours * PlacesParJour;
  // First places of the days, as multiples of the 8 places of a day. Place 11 is thus Mardi + 3:
  // day 1, slot 3. The expected quantities further down use the same day numbers, 1 for Mardi, 2
  // for Mercredi and 3 for Jeudi.
  static constexpr uint32_t Mardi = 8, Mercredi = 16, Jeudi = 24;

  // A relation to give to a course. A matiere of 0 leaves the subject of the relation article
  // untouched, so that the relation brings no subject of its own.
  struct RelationEssai {
    G genre;
    uint32_t numero;
    TypeDomaine semaines;
    uint32_t matiere = 0;
  };
  // A course placed at the place for the duration on the weeks, of the subject, with its relations.
  uint32_t Cours(uint32_t APlace, uint32_t ADuree, const TypeDomaine& ASemaines,
                 std::initializer_list<RelationEssai> ARelations, uint32_t AMatiere = 0,
                 TypeParenteCours AParente = TypeParenteCours::CoursSimple, uint32_t APere = 0) {
    // For a child course the place is relative to its father, not to the week. The potential weeks
    // are the whole year whatever ASemaines holds, so a test can tell a result read from the
    // course's own weeks from one read from its potential weeks.
    const uint32_t cours = B.Article(*B->FCours, [&](TypeCours& c) {
      c.StatutCours = TypeStatutCours::EnseignementNormal;
      c.Etat = TypeEtatCours::Pose;
      c.Place = APlace;
      c.Duree = ADuree;
      c.Periode = TypeGenrePeriode::SemaineAB;
      c.DomaineCours = ASemaines;
      c.DomainePotentiel = E.SemainesAnnee;
      if (AMatiere != 0) c.NumeroMatiere = AMatiere;
      c.Parente = AParente;
      c.NumeroCoursPere = APere;
    });
    // The relations come after the course because each one stores the number the course has just
    // received.
    for (const RelationEssai& r : ARelations)
      B.Article(*B->FRelationCoursRessource, [&](TypeRelationCoursRessource& rel) {
        rel.NumeroCours = cours;
        rel.GenreRessource = r.genre;
        rel.NumeroRessource = r.numero;
        rel.DomaineRelation = r.semaines;
        if (r.matiere != 0) rel.NumeroMatiere = r.matiere;
      });
    return cours;
  }

  // Builds a violation on one resource over a range of accomplice places. The week domain is full,
  // so it cuts nothing from a contribution unless a test narrows it. ARegle is the number returned
  // by Regle, or 0 when no subject rule is involved.
  static TypePreViolation Pre(D ADiagnostic, G AGenre, uint32_t ANumero, uint32_t ADebutComplicite,
                              uint32_t ADureeComplicite, uint32_t ARegle = 0) {
    TypePreViolation pre;
    pre.FIdentite.FGenreRessource = AGenre;
    pre.FIdentite.FNumeroRessource = ANumero;
    pre.FIdentite.FPlage = TypePlageViolation::pvJournee;
    pre.FIdentite.FDiagnostic = ADiagnostic;
    pre.FIdentite.FNumeroContrainteMatiere = ARegle;
    pre.FDomaine = TypeDomaine::DomainePlein();
    pre.FDebutDP = NonPlace;
    pre.FDebutComplicite = ADebutComplicite;
    pre.FDureeComplicite = ADureeComplicite;
    return pre;
  }

  // Keeps together the two outputs of a contribution: the returned value and the master's number,
  // which comes back through a reference parameter.
  struct Resultat {
    TypeContributionViolation c;
    uint32_t maitre;
  };
  // The contribution of the course, made current, to the violation.
  Resultat Contribution(TViolationPotentielle& AViolation, uint32_t ACours, TypeInfosPoseViolation& AInfos,
                        bool AEstCoursEvalue = false) {
    // The contribution is computed for the current course of the table, so the course has to be
    // made current first.
    B->FCours->AccederParNumero(ACours);
    // The master starts at 99 so that the cases expecting 0 prove the call wrote it. Starting from
    // 0, a call that left the parameter alone would pass.
    Resultat r{{}, 99};
    r.c = AViolation.ContributionCoursCourant(AInfos, AEstCoursEvalue, r.maitre);
    // Working out a contribution may need other courses, such as a father or an accomplice. The
    // caller must still find its own course current afterwards.
    EXPECT_EQ(B->FCours->NumArticleCourant(), ACours) << "the current course stays";
    return r;
  }
  // For tests that read the course where it stands and have no use for what the call writes into
  // the placement information.
  Resultat Contribution(TViolationPotentielle& AViolation, uint32_t ACours) {
    TypeInfosPoseViolation infos;
    return Contribution(AViolation, ACours, infos);
  }
  // Describes a course tried at a place other than its own. PereEstDepose and PlaceTestee go
  // together, and AFrequence chooses which of the potential weeks count, both A and B by default.
  static TypeInfosPoseViolation Testee(uint32_t APlace, TypeGenrePeriode AFrequence = TypeGenrePeriode::SemaineAB) {
    TypeInfosPoseViolation infos;
    infos.PereEstDepose = true;
    infos.PlaceTestee = APlace;
    infos.FrequenceTestee = AFrequence;
    return infos;
  }

  // A subject rule of the class.
  uint32_t Regle(uint32_t AClasse, uint32_t AMatiere1, uint32_t AMatiere2) {
    // The order of the two subjects matters to the succession and weekly order tests, where the
    // first must come before the second.
    return B.Article(*B->FContrainteMatiereClasse, [&](TypeContrainteMatiereClasse& r) {
      r.NumeroClasse = AClasse;
      r.NumeroMatiere1 = AMatiere1;
      r.NumeroMatiere2 = AMatiere2;
    });
  }
  void DemiPension(uint32_t ADebut, uint32_t AFin,
                   std::array<bool, NombreServicesDemiPension> AActifs = {true, true, true, true}) {
    // Starts from the grid's present settings and changes the bounds and the active flags alone,
    // so the places of the services stay as the school set them. The end is exclusive:
    // DemiPension(4, 6) covers places 4 and 5.
    TypeDemiPension dp = B.Grille()->DemiPension();
    dp.FDebutDemiPension = ADebut;
    dp.FFinDemiPension = AFin;
    for (uint32_t s = 0; s < NombreServicesDemiPension; ++s) dp.FServices[s].FServiceActif = AActifs[s];
    B.Grille()->InitialiserDemiPension(dp);
  }
  static bool ZeroSaufPlaces(const TypeQuantiteViolation& AQuantite) {
    // The first octet holds the number of places, hence the start at 1. All the others must be
    // zero, which shows that nothing else was written into the quantity.
    for (size_t i = 1; i < sizeof AQuantite.Octets; ++i)
      if (AQuantite.Octets[i] != 0) return false;
    return true;
  }

  // The order of these members matters, as C++ initialises them in declaration order: the school
  // is built from the base, and the constants below read the school.
  TBaseZyvCourante B;
  TEcoleEssai E{B};
  const uint32_t Prof = E.Profs[2], Classe = E.Classes[0];
  const uint32_t M0 = E.Matieres[0], M1 = E.Matieres[1], M2 = E.Matieres[2];
};

// --- two courses ---

TEST_F(ContributionsClasses, MasterSlaveAndAThirdCourse) {
  // The master has the whole year and the slave weeks 1 to 10, so the expected weeks show whose
  // weeks were taken.
  const TypeDomaine tout = E.SemainesAnnee, debut = SemainesEssai(1, 10);
  // The master and the slave both hold the class; the slave is a child of the school's father course.
  const uint32_t maitre = Cours(Mardi + 1, 2, tout, {{G::Classe, Classe, tout}}, M0);
  const uint32_t esclave = Cours(1, 1, debut, {{G::Classe, Classe, tout}}, M2, TypeParenteCours::CoursFils, E.Pere);
  // Same place, duration, weeks, class and subject as the master. Nothing but its number sets it
  // apart, so a contribution here would mean that the violation matches on content.
  const uint32_t autre = Cours(Mardi + 1, 2, tout, {{G::Classe, Classe, tout}}, M0);
  enum class Genre { MaitreEsclave, Site, Succession };
  struct Cas {
    const char* nom;
    Genre genre;
    uint32_t cours;
    bool testee;
    TypeDomaine semaines;
    int places;
    uint32_t complice, pereComplice, maitreNomme;
  };
  const TypeDomaine b = E.SemainesB;
  // The roles differ in what they report. The master gives its accomplice and that accomplice's
  // father, the slave gives its master, a third course gives nothing. In the first kind the master
  // counts its 2 places and the slave 0; in a site violation each of the two counts 1.
  for (const Cas& c : {
           Cas{"master", Genre::MaitreEsclave, maitre, false, tout, 2, esclave, E.Pere, 0},
           Cas{"slave", Genre::MaitreEsclave, esclave, false, debut, 0, 0, 0, maitre},
           Cas{"slave tested on weeks B", Genre::MaitreEsclave, esclave, true, b, 0, 0, 0, maitre},
           Cas{"third course", Genre::MaitreEsclave, autre, false, {}, 0, 0, 0, 0},
           Cas{"site master", Genre::Site, maitre, false, tout, 1, esclave, E.Pere, 0},
           Cas{"site slave", Genre::Site, esclave, false, debut, 1, 0, 0, maitre},
           Cas{"site third course", Genre::Site, autre, false, {}, 0, 0, 0, 0},
           Cas{"succession third course", Genre::Succession, autre, false, {}, 0, 0, 0, 0},
       }) {
    SCOPED_TRACE(c.nom);
    // The diagnostic is the same for all three kinds because the class is created directly below,
    // without going through the registry.
    TypePreViolation pre = Pre(D::DiagSuccessionMatiere, G::Classe, Classe, Mardi, PlacesParJour, E.Regles[0]);
    pre.FCoursMaitre = maitre;
    pre.FCoursEsclave = esclave;
    // The cast brings the branches of the conditional to the base pointer that the UniqueObjet
    // holds.
    UniqueObjet<TViolationPotentielle> v(
        c.genre == Genre::Site         ? Creer<TViolationSite>(pre)
        : c.genre == Genre::Succession ? static_cast<TViolationPotentielle*>(Creer<TViolationSuccessionMatiere>(pre))
                                       : Creer<TViolationMaitreEsclave>(pre));
    // Made anew for each case, because a contribution writes into it, as the end of this test
    // shows. When tested, the slave gives the B weeks of the whole year and not its own weeks 1 to
    // 10.
    TypeInfosPoseViolation infos = c.testee ? Testee(Mardi + 3, TypeGenrePeriode::SemaineB) : TypeInfosPoseViolation{};
    const Resultat r = Contribution(*v, c.cours, infos);
    EXPECT_EQ(r.c.FDomaineContribue, c.semaines);
    EXPECT_EQ(r.c.FQuantiteContribuee.Places(), c.places);
    EXPECT_TRUE(ZeroSaufPlaces(r.c.FQuantiteContribuee));
    EXPECT_EQ(r.c.FNumeroCompliceEsclave, c.complice);
    EXPECT_EQ(r.c.FNumeroPereDeCompliceEsclave, c.pereComplice);
    EXPECT_EQ(r.maitre, c.maitreNomme);
  }
  // The slave read where it stands is at its real place, its father's plus its own.
  TypePreViolation pre = Pre(D::DiagSuccessionMatiere, G::Classe, Classe, 0, 0);
  // The infos start without a tested place, so the value read at the end was written by the call.
  // The slave's own place is 1 and its father stands at Mardi, which gives 8 + 1 = 9.
  pre.FCoursMaitre = maitre;
  pre.FCoursEsclave = esclave;
  UniqueObjet<TViolationMaitreEsclave> v(Creer<TViolationMaitreEsclave>(pre));
  TypeInfosPoseViolation infos;
  Contribution(*v, esclave, infos);
  EXPECT_EQ(infos.PlaceTestee, Mardi + 1);
}

TEST_F(ContributionsClasses, ASubjectSuccessionHoldsOnTheWeeksOfBothSubjects) {
  // Rule: subject 0 then subject 1. The slave teaches subject 1 through a relation on the weeks 1 to 10.
  const TypeDomaine tout = E.SemainesAnnee;
  // The master teaches the first subject all year and the slave the second on weeks 1 to 10. Both
  // courses must report the common part, weeks 1 to 10, although each is itself placed for the
  // whole year.
  const uint32_t regle = Regle(Classe, M0, M1);
  const uint32_t maitre = Cours(Mardi + 1, 2, tout, {{G::Classe, Classe, tout}}, M0);
  const uint32_t esclave =
      Cours(Mardi + 3, 2, tout, {{G::Classe, Classe, tout}, {G::Professeur, Prof, SemainesEssai(1, 10), M1}}, M2);
  TypePreViolation pre = Pre(D::DiagSuccessionMatiere, G::Classe, Classe, Mardi, PlacesParJour, regle);
  pre.FCoursMaitre = maitre;
  pre.FCoursEsclave = esclave;
  UniqueObjet<TViolationSuccessionMatiere> v(Creer<TViolationSuccessionMatiere>(pre));
  for (uint32_t cours : {maitre, esclave}) {
    const Resultat r = Contribution(*v, cours);
    EXPECT_EQ(r.c.FDomaineContribue, SemainesEssai(1, 10));
    // Each course counts for 1 although it lasts 2 places.
    EXPECT_EQ(r.c.FQuantiteContribuee.Places(), 1);
  }
  // Swapped, the master teaches no first subject: nothing.
  std::swap(pre.FCoursMaitre, pre.FCoursEsclave);
  // A new violation is needed, since the first was built with the courses in the right roles. The
  // course asked is the former master, now the slave: it is still one of the two courses, so the
  // empty weeks come from the rule and not from an unknown course.
  UniqueObjet<TViolationSuccessionMatiere> inverse(Creer<TViolationSuccessionMatiere>(pre));
  EXPECT_TRUE(Contribution(*inverse, maitre).c.FDomaineContribue.EstVide());
}

TEST_F(ContributionsClasses, TwoCourseViolationsMergeOnTheSameCourses) {
  // Merging compares identities and course numbers, so the courses 5 and 6 need not exist and the
  // accomplice range may be empty.
  TypePreViolation pre = Pre(D::DiagSitesIncompatiblesDureeTrajet, G::Professeur, Prof, 0, 0);
  pre.FCoursMaitre = 5;
  pre.FCoursEsclave = 6;
  UniqueObjet<TViolationSite> v(Creer<TViolationSite>(pre));
  UniqueObjet<TViolationSite> meme(Creer<TViolationSite>(pre));
  EXPECT_TRUE(v->EstFusionnableAvec(meme.get()));
  // Built from the same pre-violation, so the identity is equal and the class alone makes the
  // difference.
  UniqueObjet<TViolationPotentielle> simple(Creer<TViolationPotentielle>(pre));
  EXPECT_FALSE(v->EstFusionnableAvec(simple.get())) << "a plain violation of the same identity";
  EXPECT_FALSE(v->EstFusionnableAvec(nullptr));
  // Another slave, another master, then the same two courses with their roles exchanged. The last
  // pair shows that the order counts, not just the set of numbers.
  for (auto [m, e] : {std::pair<uint32_t, uint32_t>{5, 7}, {7, 6}, {6, 5}}) {
    TypePreViolation autre = pre;
    autre.FCoursMaitre = m;
    autre.FCoursEsclave = e;
    UniqueObjet<TViolationSite> w(Creer<TViolationSite>(autre));
    EXPECT_FALSE(v->EstFusionnableAvec(w.get())) << m << "/" << e;
  }
  // Here the courses stay 5 and 6 and the resource changes, so equal courses are not enough
  // either.
  TypePreViolation autre = pre;
  autre.FIdentite.FNumeroRessource = Prof + 1;
  UniqueObjet<TViolationSite> w(Creer<TViolationSite>(autre));
  EXPECT_FALSE(v->EstFusionnableAvec(w.get())) << "another identity";
}

// --- subject weeks ---

TEST_F(ContributionsClasses, TheSubjectWeeksOfACourse) {
  const TypeDomaine tout = E.SemainesAnnee, debut = SemainesEssai(1, 10);
  // Matiere1 answers for the first subject of this rule and Matiere2 for the second. The third
  // subject is outside the rule and serves where a course's own subject must not count.
  const uint32_t regle = Regle(Classe, M0, M1);
  const uint32_t pere = Cours(Mardi, 2, tout, {}, M0, TypeParenteCours::CoursPere);
  struct Cas {
    const char* nom;
    uint32_t cours;
    TypeInfosPoseViolation infos;
    uint32_t regle;
    TypeDomaine matiere1, matiere2;
  };
  const uint32_t simple = Cours(Mardi, 2, debut, {{G::Classe, Classe, tout}}, M0);
  // The child carries a subject outside the rule, so the result can come from its father alone.
  // The weeks expected are the child's 1 to 10, not the father's whole year.
  const uint32_t fils = Cours(0, 2, debut, {{G::Classe, Classe, tout}}, M2, TypeParenteCours::CoursFils, pere);
  const uint32_t parRelation =
      Cours(Mardi, 2, debut, {{G::Professeur, Prof, SemainesEssai(5, 20), M1}, {G::Classe, Classe, tout}}, M2);
  // Without weeks of its own the course would contribute to no week at all; the potential weeks
  // stand in for them, as the case below expects.
  const uint32_t sansSemaines = Cours(Mardi, 2, {}, {}, M1);
  // For the course with a relation, the course holds weeks 1 to 10 and the teacher's relation
  // weeks 5 to 20. The result is 5 to 20: the relation's weeks are taken whole, not cut to those
  // of the course. For the tested course, the A weeks of the whole year replace its own 1 to 10.
  for (const Cas& c : {
           Cas{"its subject", simple, {}, regle, debut, {}},
           Cas{"its father's subject", fils, {}, regle, debut, {}},
           Cas{"a relation's subject, its weeks added", parRelation, {}, regle, {}, SemainesEssai(5, 20)},
           Cas{"tested: the potential weeks of the frequency",
               simple,
               Testee(0, TypeGenrePeriode::SemaineA),
               regle,
               E.SemainesA,
               {}},
           Cas{"no weeks: the potential weeks of the frequency",
               sansSemaines,
               [] {
                 // Sets the frequency alone. PereEstDepose keeps its default, so it is the empty
                 // weeks of the course that lead to the potential weeks here, not a tested place.
                 TypeInfosPoseViolation i;
                 i.FrequenceTestee = TypeGenrePeriode::SemaineB;
                 return i;
               }(),
               regle,
               {},
               E.SemainesB},
           Cas{"no rule", simple, {}, 0, {}, {}},
           Cas{"no course", 0, {}, regle, {}, {}},
       }) {
    SCOPED_TRACE(c.nom);
    const TypeSemainesMatieres s = SemainesMatieresDuCours(*B.B, c.cours, c.regle, c.infos);
    EXPECT_EQ(s.Matiere1, c.matiere1);
    EXPECT_EQ(s.Matiere2, c.matiere2);
  }
  // A rule of one subject twice gives the same weeks to both.
  const TypeSemainesMatieres deux = SemainesMatieresDuCours(*B.B, simple, Regle(Classe, M0, M0), {});
  EXPECT_EQ(deux.Matiere1, debut);
  EXPECT_EQ(deux.Matiere2, debut);
}

// --- subject rules ---

TEST_F(ContributionsClasses, ASymmetricSubjectRuleContributesOnEitherSubjectsWeeks) {
  const TypeDomaine tout = E.SemainesAnnee, a = E.SemainesA, b = E.SemainesB;
  // The rule is symmetric: a course teaching either subject contributes, and the violation keeps
  // the weeks of each subject apart.
  const uint32_t regle = Regle(Classe, M0, M1);
  struct Cas {
    const char* nom;
    uint32_t matiere;
    std::initializer_list<RelationEssai> relations;
    uint32_t duree;
    TypeDomaine semaines, mat1, mat2;
    int places, placesPlafonnees;
  };
  // With neither subject the weeks are empty but the quantity is still the duration, so the
  // quantity means nothing without its weeks. In the last case the class attends on weeks A and
  // the contribution is cut to them, while the first subject's weeks stay the whole year.
  for (const Cas& c : {
           Cas{"the first subject", M0, {{G::Classe, Classe, tout}}, 3, tout, tout, {}, 3, 1},
           Cas{"the second through a teacher on weeks A",
               M2,
               {{G::Classe, Classe, tout}, {G::Professeur, Prof, a, M1}},
               2,
               a,
               {},
               a,
               2,
               1},
           Cas{"neither subject", M2, {{G::Classe, Classe, tout}}, 1, {}, {}, {}, 1, 1},
           // The class takes part on weeks A; the second subject is taught on weeks B only: not to it.
           Cas{"a subject not taught to the resource then",
               M0,
               {{G::Classe, Classe, a}, {G::Professeur, Prof, b, M1}},
               1,
               a,
               tout,
               {},
               1,
               1},
       }) {
    SCOPED_TRACE(c.nom);
    const uint32_t cours = Cours(Mardi + 1, c.duree, tout, c.relations, c.matiere);
    // One pre-violation serves three separate objects, so the subject weeks kept by one cannot
    // affect another.
    const TypePreViolation pre =
        Pre(D::DiagMaximumHoraireMatiereJourneeAB, G::Classe, Classe, Mardi, PlacesParJour, regle);
    UniqueObjet<TViolationCumulMatiereSymetrique> symetrique(Creer<TViolationCumulMatiereSymetrique>(pre));
    Resultat r = Contribution(*symetrique, cours);
    EXPECT_EQ(r.c.FDomaineContribue, c.semaines);
    EXPECT_EQ(r.c.FQuantiteContribuee.Places(), c.places);
    // These two domains are filled in by the contribution, so they are read after it.
    EXPECT_EQ(symetrique->DomaineMat1(), c.mat1);
    EXPECT_EQ(symetrique->DomaineMat2(), c.mat2);
    UniqueObjet<TViolationIncompatibiliteMatieres> incompatibles(Creer<TViolationIncompatibiliteMatieres>(pre));
    // Incompatibility is about presence and not length: the first case, with 3 places, gives 3 in
    // the symmetric violation and 1 here. The imposed succession below has the same cap.
    r = Contribution(*incompatibles, cours);
    EXPECT_EQ(r.c.FDomaineContribue, c.semaines);
    EXPECT_EQ(r.c.FQuantiteContribuee.Places(), c.placesPlafonnees);
    UniqueObjet<TViolationSuccessionImposee> imposee(Creer<TViolationSuccessionImposee>(pre));
    EXPECT_EQ(Contribution(*imposee, cours).c.FQuantiteContribuee.Places(), c.placesPlafonnees);
  }
}

TEST_F(ContributionsClasses, TheWeeklyOrderCountsAccomplicesOnTheWrongSideOfTheEvaluatedCourse) {
  const TypeDomaine tout = E.SemainesAnnee;
  // Subject 0 must come before subject 1 in the week.
  const uint32_t regle = Regle(Classe, M0, M1);
  struct Cas {
    const char* nom;
    bool complicesMat1;
    uint32_t placeComplice;
    bool contribue;
  };
  // The evaluated course is tested at Tuesday's place 2.
  const uint32_t evalue = Mardi + 2;
  // The tested place is 8 + 2 = 10. A first subject at 13 or 16 comes too late and counts, at 8 it
  // is in order. A second subject at 8 comes too early and counts, at 24 it is in order. An equal
  // place counts on neither side, so both comparisons are strict.
  for (const Cas& c : {
           Cas{"a first subject after it", true, Mardi + 5, true},
           Cas{"a first subject the next day", true, Mercredi, true},
           Cas{"a first subject at the same place", true, evalue, false},
           Cas{"a first subject before it", true, Mardi, false},
           Cas{"a second subject before it", false, Mardi, true},
           Cas{"a second subject at the same place", false, evalue, false},
           Cas{"a second subject after it", false, Jeudi, false},
       }) {
    SCOPED_TRACE(c.nom);
    // The range runs over the whole week, so an accomplice on another day is not left out for its
    // place.
    TypePreViolation pre = Pre(D::DiagOrdreHebdo, G::Classe, Classe, 0, NonPlace, regle);
    pre.FComplicesSontMat1 = c.complicesMat1;
    UniqueObjet<TViolationOrdreHebdo> v(Creer<TViolationOrdreHebdo>(pre));
    // The evaluated course teaches whichever subject the accomplices do not, since an order is
    // broken between the two subjects and never within one.
    const uint32_t matiereEvaluee = c.complicesMat1 ? M1 : M0, matiereComplice = c.complicesMat1 ? M0 : M1;
    // It stands at place 0 but is tested at 10. The place kept by the violation must be the tested
    // one, which tells the two apart.
    const uint32_t cours = Cours(0, 3, tout, {{G::Classe, Classe, tout}}, matiereEvaluee);
    const uint32_t complice = Cours(c.placeComplice, 2, tout, {{G::Classe, Classe, tout}}, matiereComplice);

    // Before any course is evaluated, a first subject never counts, a second one always.
    Resultat r = Contribution(*v, complice);
    // With no evaluated course the kept place is the largest number: nothing lies after it, so a
    // first subject gives empty weeks, and every place lies before it, so a second subject gives
    // its weeks.
    EXPECT_EQ(r.c.FDomaineContribue.EstVide(), c.complicesMat1);

    // This call has to come before the accomplice is asked again: passing true makes the violation
    // keep the tested place, to which later contributions are compared.
    TypeInfosPoseViolation infos = Testee(evalue);
    r = Contribution(*v, cours, infos, true);
    EXPECT_EQ(v->PlaceCoursEvalue(), evalue);
    EXPECT_EQ(r.c.FDomaineContribue, tout) << "the evaluated course teaches the other subject";
    EXPECT_EQ(r.c.FQuantiteContribuee.Places(), 1) << "3 places capped";

    r = Contribution(*v, complice);
    // Same accomplice and same violation as before the evaluation; only the kept place has
    // changed. The quantity stays 1 even where the weeks are empty, so the weeks decide whether
    // the accomplice counts.
    EXPECT_EQ(r.c.FDomaineContribue, c.contribue ? tout : TypeDomaine());
    EXPECT_EQ(r.c.FQuantiteContribuee.Places(), 1);
  }
}

// --- a resource's day ---

TEST_F(ContributionsClasses, ThePedagogicalWeightMultipliesThePlacesAndWraps) {
  const TypeDomaine tout = E.SemainesAnnee;
  // Subject 0 weighs 4 for both classes (the school's); subject 1 weighs 100 for the second class.
  B.Article(*B->FRelationClasseMatiere, [&](TypeRelationClasseMatiere& r) {
    // The weight is held per class and subject, so this one must not reach the first class.
    r.NumeroClasse = E.Classes[1];
    r.NumeroMatiere = M1;
    r.Poids = 100;
  });
  struct Cas {
    const char* nom;
    G genre;
    uint32_t numero, matiere, duree;
    int places;
  };
  // The quantity is weight times duration, held in a signed octet. 4 x 2 = 8 and 4 x 3 = 12 fit;
  // 100 x 2 = 200 exceeds 127 and reads back as 200 - 256 = -56. The class part has no weight of
  // its own here and gets 12 through its class.
  for (const Cas& c : {Cas{"weight 4, 2 places", G::Classe, Classe, M0, 2, 8},
                       Cas{"a class part counts its class's weight", G::PartieDivision, E.Parties[0], M0, 3, 12},
                       Cas{"no weight for the subject", G::Classe, Classe, M2, 2, 0},
                       Cas{"a teacher has no weight", G::Professeur, Prof, M0, 2, 0},
                       Cas{"weight 100, 2 places wraps", G::Classe, E.Classes[1], M1, 2, -56}}) {
    SCOPED_TRACE(c.nom);
    const uint32_t cours = Cours(Mardi, c.duree, tout, {{c.genre, c.numero, tout}}, c.matiere);
    UniqueObjet<TViolationPoidsPedagogiques> v(Creer<TViolationPoidsPedagogiques>(
        Pre(D::DiagPoidsPedagogiquesJournee, c.genre, c.numero, Mardi, PlacesParJour)));
    const Resultat r = Contribution(*v, cours);
    // The weeks are those of the course even when the weight is 0: a course without weight takes
    // part with a quantity of zero.
    EXPECT_EQ(r.c.FDomaineContribue, tout);
    EXPECT_EQ(r.c.FQuantiteContribuee.Places(), c.places);
  }
}

TEST_F(ContributionsClasses, APeakCountsTheCoursesRelationsWithTheResource) {
  const TypeDomaine tout = E.SemainesAnnee;
  // The teacher twice: weeks A and weeks B.
  const uint32_t cours =
      Cours(Mardi, 2, tout, {{G::Professeur, Prof, E.SemainesA}, {G::Professeur, Prof, E.SemainesB}});
  struct Cas {
    const char* nom;
    TypeDomaine semaines;
    uint32_t debutComplicite;
    int places;
  };
  // The quantity is a number of relations, not of places: on weeks A the course still lasts 2
  // places but counts 1. In the last case the range covers places 16 to 23 while the course holds
  // 8 and 9.
  for (const Cas& c : {Cas{"both relations", tout, Mardi, 2}, Cas{"weeks A only", E.SemainesA, Mardi, 1},
                       Cas{"outside the complicity range", tout, Mercredi, 0}}) {
    SCOPED_TRACE(c.nom);
    TypePreViolation pre = Pre(D::DiagPicOccupation, G::Professeur, Prof, c.debutComplicite, PlacesParJour);
    // Narrows the full domain set by Pre, and must do so before the violation is created from it.
    pre.FDomaine = c.semaines;
    UniqueObjet<TViolationPicOccurrences> v(Creer<TViolationPicOccurrences>(pre));
    EXPECT_EQ(Contribution(*v, cours).c.FQuantiteContribuee.Places(), c.places);
  }
}

TEST_F(ContributionsClasses, TheHalfDaysACourseMeets) {
  // The meal time spans Wednesday's places 4 and 5.
  DemiPension(4, 6);
  const TypeDomaine tout = E.SemainesAnnee;
  struct Cas {
    uint32_t creneau, duree;
    int8_t matin, midi, soir;
  };
  // Noon is places 4 and 5, morning what precedes and evening what follows. Slot 2 for 5 places
  // covers 2 to 6 and meets all three. Slot 0 for 4 places ends with place 3, so touching the
  // start of the meal time is not meeting it. Slot 6 starts just after it and meets the evening
  // alone.
  for (const Cas& c : {Cas{2, 5, 1, 1, 1}, Cas{0, 2, 1, 0, 0}, Cas{0, 4, 1, 0, 0}, Cas{3, 2, 1, 1, 0},
                       Cas{4, 2, 0, 1, 0}, Cas{5, 2, 0, 1, 1}, Cas{6, 2, 0, 0, 1}}) {
    SCOPED_TRACE(testing::Message() << "slot " << c.creneau << ", " << c.duree << " places");
    const uint32_t cours = Cours(Mercredi + c.creneau, c.duree, tout, {{G::Professeur, Prof, tout}});
    UniqueObjet<TViolationRepartitionDemiJournees> v(
        Creer<TViolationRepartitionDemiJournees>(Pre(D::DiagDemiJourneeTravaillee, G::Professeur, Prof, 0, NonPlace)));
    Resultat r = Contribution(*v, cours);
    TypeQuantiteViolation attendue;
    // Day 2 is Mercredi, 16 / 8. Comparing all the octets also checks that the other days stay at
    // zero.
    attendue.SetDemiJours(2, {c.matin, c.midi, c.soir});
    EXPECT_EQ(r.c.FDomaineContribue, tout);
    EXPECT_EQ(std::memcmp(r.c.FQuantiteContribuee.Octets, attendue.Octets, sizeof attendue.Octets), 0);

    // Tested on Thursday: that day's counts.
    TypeInfosPoseViolation infos = Testee(Jeudi + c.creneau);
    r = Contribution(*v, cours, infos, true);
    EXPECT_EQ(r.c.FDomaineContribue, tout);
    // A second quantity is needed: writing day 3 into the first would leave the counts of day 2
    // there, and the comparison would fail.
    TypeQuantiteViolation jeudi;
    jeudi.SetDemiJours(3, {c.matin, c.midi, c.soir});
    EXPECT_EQ(std::memcmp(r.c.FQuantiteContribuee.Octets, jeudi.Octets, sizeof jeudi.Octets), 0);
  }
}

TEST_F(ContributionsClasses, GuaranteedShortenedDays) {
  const TypeDomaine tout = E.SemainesAnnee;
  // The teacher: a late start after 2 places, an early end 3 places before the end of the day (at 5).
  const uint32_t contraintes = B.Article(*B->FContraintesProfesseur, [](TypeContraintesProfesseur& c) {
    c.JoursEcourtesAuPlusTotGarantis = 1;
    c.NombreHeuresEcourteesAuPlusTot = 2;
    c.JoursEcourtesAuPlusTardGarantis = 1;
    c.NombreHeuresEcourteesAuPlusTard = 3;
  });
  TypeProfesseur prof = B->FProfesseur->Get(Prof);
  prof.NumeroContraintes = contraintes;
  // The local value has to be written back before the teacher refers to the new constraints. The
  // class below follows the same steps.
  B->FProfesseur->ModifierArticle(Prof, prof);
  // The class: an early end only, 2 places before the end (at 6); its parts have its limits.
  const uint32_t contraintesClasse = B.Article(*B->FContraintesClasse, [](TypeContraintesClasse& c) {
    c.JoursEcourtesAuPlusTardGarantis = 2;
    c.NombreHeuresEcourteesAuPlusTard = 2;
  });
  TypeClasse classe = B->FClasse->Get(Classe);
  classe.NumeroContraintes = contraintesClasse;
  B->FClasse->ModifierArticle(Classe, classe);

  struct Cas {
    const char* nom;
    G genre;
    uint32_t numero, creneau, duree;
    int8_t tot, tard;
  };
  // A limit is passed when the course starts before the late start or ends after the early end.
  // Slots 2 to 4 start at 2 and end at 5, exactly on both limits, and pass neither. Slots 4 and 5
  // end at 6, beyond 5. For the class part, slots 5 and 6 end at 7, beyond 6.
  for (const Cas& c : {
           Cas{"a teacher starting early", G::Professeur, Prof, 1, 2, 1, 0},
           Cas{"a teacher ending late", G::Professeur, Prof, 4, 2, 0, 1},
           Cas{"a teacher within both", G::Professeur, Prof, 2, 3, 0, 0},
           Cas{"a teacher all day", G::Professeur, Prof, 0, 8, 1, 1},
           Cas{"a class part ending late", G::PartieDivision, E.Parties[0], 5, 2, 0, 1},
           Cas{"a class part starting early: no late start for its class", G::PartieDivision, E.Parties[0], 0, 2, 0, 0},
           Cas{"a group", G::Groupe, E.Groupe, 0, 8, 0, 0},
           Cas{"a room", G::Salle, E.SallesSimples[0], 0, 8, 0, 0},
       }) {
    SCOPED_TRACE(c.nom);
    const uint32_t cours = Cours(Mardi + c.creneau, c.duree, tout, {{c.genre, c.numero, tout}});
    UniqueObjet<TViolationJoursEcourtesGarantis> v(Creer<TViolationJoursEcourtesGarantis>(
        Pre(D::DiagJoursEcourtesGarantis, c.genre, c.numero, Mardi, PlacesParJour)));
    const Resultat r = Contribution(*v, cours);
    TypeQuantiteViolation attendue;
    // Day 1 is Mardi. Each count is 1 for a limit passed, not the number of places beyond it: the
    // teacher's full day goes over by 2 and by 3 places and still gives 1 and 1.
    attendue.SetLimitesAuPlus(1, {c.tot, c.tard});
    EXPECT_EQ(std::memcmp(r.c.FQuantiteContribuee.Octets, attendue.Octets, sizeof attendue.Octets), 0);
    EXPECT_EQ(r.c.FDomaineContribue, c.tot || c.tard ? tout : TypeDomaine()) << "no limit passed: no weeks";
  }
}

TEST_F(ContributionsClasses, TheMealServicesACourseMeets) {
  // The school's services: 0 and 1 at place 3 of the day, 2 and 3 at place 4.
  const TypeDomaine tout = E.SemainesAnnee;
  using Actifs = std::array<bool, NombreServicesDemiPension>;
  struct Cas {
    uint32_t creneau, duree;
    Actifs actifs;
    BitSet services;
  };
  // A course meets a service when it covers the service's place. Slots 2 and 3 reach services 0
  // and 1, slots 3 and 4 reach all four, slots 5 to 7 come after them. A service that is not
  // active is left out even when its place is covered, so the same slots 2 and 3 give service 0
  // alone once service 1 is off.
  for (const Cas& c : {Cas{0, 2, {true, true, true, true}, {}}, Cas{2, 2, {true, true, true, true}, {0, 1}},
                       Cas{4, 1, {true, true, true, true}, {2, 3}}, Cas{3, 2, {true, true, true, true}, {0, 1, 2, 3}},
                       Cas{2, 2, {true, false, true, true}, {0}}, Cas{3, 2, {false, false, false, false}, {}},
                       Cas{5, 3, {true, true, true, true}, {}}}) {
    SCOPED_TRACE(testing::Message() << "slot " << c.creneau << ", " << c.duree << " places");
    // Set again for each case, since the active flags of the previous case would otherwise remain
    // in the grid.
    DemiPension(3, 5, c.actifs);
    const uint32_t cours = Cours(Mardi + c.creneau, c.duree, tout, {{G::Classe, Classe, tout}});
    UniqueObjet<TViolationDemiPension> v(
        Creer<TViolationDemiPension>(Pre(D::DiagDemiPensionPasDeService, G::Classe, Classe, Mardi, PlacesParJour)));
    const Resultat r = Contribution(*v, cours);
    EXPECT_EQ(r.c.FQuantiteContribuee.ServicesOqp(), c.services);
    // Meeting no active service gives no weeks, whether the course is off the meal time or every
    // service is inactive.
    EXPECT_EQ(r.c.FDomaineContribue, c.services.EstVide() ? TypeDomaine() : tout);
  }
}

}  // namespace NV_FICHIER
}  // namespace nv
