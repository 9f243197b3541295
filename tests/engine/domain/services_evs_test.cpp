// The teacher-service table filled from the courses of a small current base: a year of 0 weeks set to
// 36 through the year service; the links of every course taken to GEP services taken off first; courses
// without alternation (rows only in the PROSEC export, or the alternation their namesakes give, which
// then count as processed); one row per distinct service (two courses of one service share it, a
// course differing in one key field gets its own: a table of cases); fathers, councils, courses of two
// teachers or without class or group left out; a subject of no national subject giving subject 0; each
// course's row number afterwards; the establishment filter; the durations a row and its group add up;
// the table freed and made again.
#include "engine/domain/services_evs.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "engine/domain/domaines_evaluation.h"
#include "engine/domain/support/base_zyv_courante.h"
#include "engine/domain/support/echanges_gep_essai.h"
#include "kernel/proxies_services.h"
#include "kernel/support/proxies_fixtures.h"
#include "model/params/parametres_annee.h"
#include "model/params/support/services_annee_absences_essai.h"
#include "model/shared/table_drv_alternance.h"
#include "model/shared/table_drv_groupe_gep.h"
#include "model/shared/table_drv_matiere.h"
#include "model/shared/table_drv_matiere_gep.h"
#include "model/shared/table_drv_nomenclatures_gep.h"
#include "model/shared/table_drv_professeur.h"
#include "model/shared/table_drv_relation_matiere_matiere_gep.h"
#include "model/timetable/service_zyv_services_gep.h"
#include "model/timetable/support/services_non_attendus_zyv.h"
#include "model/timetable/table_zyv_classe.h"
#include "model/timetable/table_zyv_cours.h"
#include "model/timetable/table_zyv_groupe.h"
#include "model/timetable/table_zyv_modalite.h"
#include "model/timetable/table_zyv_ponderation.h"
#include "model/timetable/types_cours.h"

namespace nv::test {
namespace NV_FICHIER {

using G = TypeGenreRessource;

// A current base with the year service's double, its working weeks the whole year, 30 weeks a year.
class TServicesEVSEssai {
 public:
  // The 30 weeks set here are not 0, so a filling leaves the year as it is unless a test sets 0
  // itself.
  TServicesEVSEssai() {
    Annee.Enregistrer(B.B);
    DefinirDomainesTravail(*B.B, TypeDomaine::DomainePlein(), TypeDomaine::DomainePlein());
    Annees()->SetNombreSemaines(30);
  }

  TParametresAnnee* Annees() const { return BlocParametresDeClasse<TParametresAnnee>(B.B); }
  // FRang is one counter for teachers, subjects and national subjects, so no two records made
  // through these helpers share a name or code.
  uint32_t Prof() {
    return B.Article(*B->FProfesseur, [&](TypeProfesseur& p) { p.Nom = "Prof" + std::to_string(++FRang); });
  }
  uint32_t Matiere() {
    return B.Article(*B->FMatiere, [&](TypeMatiere& m) { m.Code = m.Libelle = "M" + std::to_string(++FRang); });
  }
  // A subject linked to a national subject of the establishment; the national subject's number.
  uint32_t MatiereLiee(uint32_t& AMatiereGEP, uint32_t AEtablissement = 0) {
    // The number goes out through the reference because the rows of the service table hold the
    // national subject, which a test must compare with, and not the subject of the course.
    AMatiereGEP = B.Article(*B->FMatiereGEP, [&](TypeMatiereGEP& m) {
      m.Code = m.Matricule = "G" + std::to_string(++FRang);
      m.NumeroEtablissementBase = AEtablissement;
    });
    const uint32_t matiere = Matiere();
    // The link is a record of its own: a subject made by Matiere alone has no national subject.
    B.Article(*B->FRelationMatiereMatiereGEP, [&](TypeRelationMatiereMatiereGEP& r) {
      r.NumeroMatiere = matiere;
      r.NumeroMatiereGEP = AMatiereGEP;
    });
    return matiere;
  }
  // A modality of a number above 1 (0 and 1 stand for the general one) with a national modality.
  uint32_t ModaliteAvecGEP(uint32_t& AModaliteGEP) {
    AModaliteGEP = B.Article(*B->FModaliteGEP, [&](TypeModaliteGEP& m) { m.Code = "XG"; });
    uint32_t modalite = 0;
    // Creates modalities until one has a number above 1, then the condition stops further
    // creations. Should the first get 1, "Y2" is tried next; each attempt has its own code.
    for (const char* code : {"Y1", "Y2", "Y3"})
      if (modalite <= 1)
        modalite = B.Article(*B->FModalite, [&](TypeModalite& m) {
          m.Code = code;
          m.NumeroModaliteGEP = AModaliteGEP;
        });
    // If three creations were not enough, the modality would be taken for the general one and the
    // case would prove nothing.
    EXPECT_GT(modalite, 1u);
    return modalite;
  }
  // The establishment and the national division are written on a copy of the class, which is then
  // stored back. Establishment 0 is the one the multi-establishment test treats as current.
  uint32_t Classe(uint32_t AEtablissement = 0, uint32_t ADivisionGEP = 0) {
    const uint32_t classe = B.Classe();
    TypeClasse c = B->FClasse->Get(classe);
    c.NumeroEtablissement = AEtablissement;
    c.NumeroDivisionGEP = ADivisionGEP;
    B->FClasse->ModifierArticle(classe, c);
    return classe;
  }
  // A normal course of the teacher (0: none) and the class or group, changed by AModifier.
  uint32_t Cours(
      uint32_t AProf, G AGenre, uint32_t ARessource,
      const std::function<void(TypeCours&)>& AModifier = [](TypeCours&) {}) {
    // The course is created first because both the stored changes and the relations need its
    // number.
    const uint32_t cours = B.Cours();
    TypeCours c = B->FCours->Get(cours);
    c.StatutCours = TypeStatutCours::EnseignementNormal;
    // FMatiere is 0 unless the test has set it before calling, so the order of the two matters.
    c.NumeroMatiere = FMatiere;
    c.ModaliteDElection = TypeModaliteDElection::Sans;
    c.Duree = 2;
    c.DomainePotentiel = TypeDomaine::DomainePlein();
    c.Etat = TypeEtatCours::APoser;
    // A mark that tells two outcomes apart after a filling: still 99 means the course was passed
    // over, 0 means it was taken but got no row.
    c.NumeroServiceEVS = Ancien;
    c.NumeroAlternance = AvecAlternance;
    // Runs after the defaults, so it can replace any of them, and before the record is stored, so
    // its changes are saved.
    AModifier(c);
    B->FCours->ModifierArticle(cours, c);
    // The teacher and the class or group are relations, not fields of the course; a number of 0
    // leaves that relation out, which gives courses without teacher or without class.
    if (AProf != 0) B.Relation(cours, G::Professeur, AProf);
    if (ARessource != 0) B.Relation(cours, AGenre, ARessource);
    return cours;
  }
  // Reads the course again on each call, so the answer follows the latest filling.
  uint32_t Service(uint32_t ACours) const { return B->FCours->Get(ACours).NumeroServiceEVS; }
  // When the table is missing or the course's number finds no row, the result is a default row. A
  // test expecting 0 in a field must therefore first check that the course has a service, or it
  // could pass on that default row.
  TypeServiceEVS Ligne(uint32_t ACours) const {
    TXiServiceEVS* table = TableServicesEVS();
    EXPECT_NE(table, nullptr);
    TypeServiceEVS ligne;
    if (table && table->AccederParNumero(Service(ACours))) ligne = table->ArticleCourant();
    return ligne;
  }
  // No table counts as no rows, so a count of 0 alone does not prove that the table exists.
  uint32_t Lignes() const {
    TXiServiceEVS* table = TableServicesEVS();
    return table ? table->NombreArticles() : 0;
  }
  // Freeing and making the table before each filling keeps rows of an earlier filling out of the
  // counts. The first call frees when nothing has been made yet, which the function must accept.
  void Remplir(bool AMultiEtablissement = false) {
    LibererTableServicesEVS();
    CreerTableServicesEVS();
    RemplirTableServicesEVS(AMultiEtablissement);
  }

  static constexpr uint32_t Ancien = 99;  // what NumeroServiceEVS holds before the filling
  // The alternation of the courses made here: above 1, so that they have rows without namesakes.
  static constexpr uint32_t AvecAlternance = 2;
  // Declared before Annee, which registers itself with this base: members are destroyed in reverse
  // order, so the base is still there when Annee goes.
  TBaseZyvCourante B;
  TServicesAnneeAbsencesEssai Annee;
  uint32_t FRang = 0;
  // The subject that Cours gives unless the course's modifier replaces it.
  uint32_t FMatiere = 0;
};

// The helpers live in a plain base class so that the tests with a table of cases can build a new
// set, with its own base, for each case.
class ServicesEVS : public ::testing::Test, public TServicesEVSEssai {};

// The filling is called here without making the table first: the number of weeks is settled all
// the same.
TEST_F(ServicesEVS, AYearOfNoWeeksTakesThirtySixThroughTheYearService) {
  RemplirTableServicesEVS(false);
  EXPECT_EQ(Annees()->NombreSemaines(), 30u);
  EXPECT_TRUE(Annee.Appels.empty());

  // The recorded call shows that 36 went through the service, which the parameter's value alone
  // would not prove.
  Annees()->SetNombreSemaines(0);
  RemplirTableServicesEVS(false);
  EXPECT_EQ(Annees()->NombreSemaines(), 36u);
  EXPECT_EQ(Annee.Appels, (std::vector<std::string>{"Annee.ModifierNombreSemaines 36"}));
}

// A base per case: each case's course next to two courses of one service.
TEST(ServicesEVSCles, ACourseDifferingInOneKeyFieldHasARowOfItsOwn) {
  // The functions receive the helpers as an argument because those are built later, once per case.
  struct TCas {
    const char* Champ;
    // Makes the other course; the value its row must hold in that field.
    std::function<uint32_t(TServicesEVSEssai&, uint32_t AProf, uint32_t AClasse, uint32_t& AAttendu)> Autre;
    // Reads the one field under test, with enumerations turned into numbers so that every case
    // compares the same type.
    std::function<uint32_t(const TypeServiceEVS&)> Valeur;
  };
  const TCas cas[] = {
      {"teacher",
       [](TServicesEVSEssai& t, uint32_t, uint32_t AClasse, uint32_t& AAttendu) {
         // The expected value is the new teacher's own number; class and subject stay those of the
         // reference courses.
         AAttendu = t.Prof();
         return t.Cours(AAttendu, G::Classe, AClasse);
       },
       [](const TypeServiceEVS& l) { return l.NumeroProfesseur; }},
      {"national subject",
       [](TServicesEVSEssai& t, uint32_t AProf, uint32_t AClasse, uint32_t& AAttendu) {
         // MatiereLiee writes the national subject's number into AAttendu, while the course
         // receives the ordinary subject linked to it.
         const uint32_t matiere = t.MatiereLiee(AAttendu);
         return t.Cours(AProf, G::Classe, AClasse, [&](TypeCours& c) { c.NumeroMatiere = matiere; });
       },
       [](const TypeServiceEVS& l) { return l.NumeroMatiere; }},
      {"national modality",
       [](TServicesEVSEssai& t, uint32_t AProf, uint32_t AClasse, uint32_t& AAttendu) {
         // As for the subject, the row is expected to hold the national modality behind the one
         // the course bears.
         const uint32_t modalite = t.ModaliteAvecGEP(AAttendu);
         return t.Cours(AProf, G::Classe, AClasse, [&](TypeCours& c) { c.NumeroModalite = modalite; });
       },
       [](const TypeServiceEVS& l) { return l.NumeroModalite; }},
      {"group",
       [](TServicesEVSEssai& t, uint32_t AProf, uint32_t, uint32_t& AAttendu) {
         AAttendu = t.Classe();
         return t.Cours(AProf, G::Classe, AAttendu);
       },
       [](const TypeServiceEVS& l) { return l.NumeroGroupe; }},
      {"kind of group",  // the class's national division bears the number of the reference class
       [](TServicesEVSEssai& t, uint32_t AProf, uint32_t AClasse, uint32_t& AAttendu) {
         // With that division number, both rows have the same NumeroGroupe and differ only by
         // GenreGroupe. A key without the kind would merge them into one row.
         AAttendu = static_cast<uint32_t>(TypeGenreGroupe::DivisionGEP);
         return t.Cours(AProf, G::Classe, t.Classe(0, AClasse));
       },
       [](const TypeServiceEVS& l) { return static_cast<uint32_t>(l.GenreGroupe); }},
      {"election mode",
       [](TServicesEVSEssai& t, uint32_t AProf, uint32_t AClasse, uint32_t& AAttendu) {
         AAttendu = static_cast<uint32_t>(TypeModaliteDElection::Obligatoire);
         return t.Cours(AProf, G::Classe, AClasse,
                        [](TypeCours& c) { c.ModaliteDElection = TypeModaliteDElection::Obligatoire; });
       },
       [](const TypeServiceEVS& l) { return static_cast<uint32_t>(l.ModaliteDElection); }},
  };
  for (const TCas& c : cas) {
    SCOPED_TRACE(c.Champ);
    // A new base for each case keeps the count at exactly three courses, two of which share a row.
    TServicesEVSEssai t;
    uint32_t matiereGEP = 0;
    // The reference subject must be linked, otherwise its row would hold subject 0. It is set
    // before the courses because Cours reads it when called.
    t.FMatiere = t.MatiereLiee(matiereGEP);
    const uint32_t prof = t.Prof();
    const uint32_t classe = t.Classe();
    const uint32_t premier = t.Cours(prof, G::Classe, classe);
    const uint32_t second = t.Cours(prof, G::Classe, classe);
    uint32_t attendu = 0;
    const uint32_t autre = c.Autre(t, prof, classe, attendu);
    t.Remplir();

    // Two rows for three courses: the two like courses share one and the differing course has the
    // other.
    EXPECT_EQ(t.Lignes(), 2u);
    EXPECT_NE(t.Service(premier), 0u);
    EXPECT_EQ(t.Service(second), t.Service(premier));
    EXPECT_NE(t.Service(autre), 0u);
    EXPECT_NE(t.Service(autre), t.Service(premier));
    EXPECT_EQ(c.Valeur(t.Ligne(autre)), attendu);
    // The reference row must not hold the expected value too, or the check before it would pass
    // without the field making any difference.
    EXPECT_NE(c.Valeur(t.Ligne(premier)), attendu);

    const TypeServiceEVS reference = t.Ligne(premier);
    EXPECT_EQ(reference.NumeroProfesseur, prof);
    EXPECT_EQ(reference.NumeroMatiere, matiereGEP);
    EXPECT_EQ(reference.GenreGroupe, TypeGenreGroupe::ClasseZyV);
    EXPECT_EQ(reference.NumeroGroupe, classe);
    EXPECT_EQ(reference.ModaliteDElection, TypeModaliteDElection::Sans);
  }
}

// Three courses go through the choice of the row's group: a group with a component, an empty group
// beside a class, and a group linked to a national group.
TEST_F(ServicesEVS, AGroupWithAComponentStandsBeforeTheClassAndItsNationalGroupBeforeItself) {
  const uint32_t prof = Prof();
  const uint32_t classe = Classe();
  const uint32_t groupe = B.Groupe();
  B.Composante(groupe, G::Classe, classe);
  const uint32_t vide = B.Groupe();  // no component: the class is taken
  const uint32_t groupeGEP = B.Article(*B->FGroupeGEP, [](TypeGroupeGEP&) {});
  const uint32_t national = B.Groupe();
  B.Composante(national, G::Classe, classe);
  TypeGroupe g = B->FGroupe->Get(national);
  // This group also has a component, so only the national number sets it apart from the first one.
  g.NumeroGroupeGEP = groupeGEP;
  B->FGroupe->ModifierArticle(national, g);

  const uint32_t parGroupe = Cours(prof, G::Groupe, groupe);
  // The course has both the group and its class, so the result shows which of the two is preferred
  // and not just which is present.
  B.Relation(parGroupe, G::Classe, classe);
  const uint32_t parVide = Cours(prof, G::Groupe, vide);
  B.Relation(parVide, G::Classe, classe);
  const uint32_t parNational = Cours(prof, G::Groupe, national);
  Remplir();

  // Kind and number are checked together, since a class and a group come from different tables and
  // could bear the same number.
  EXPECT_EQ(Ligne(parGroupe).GenreGroupe, TypeGenreGroupe::GroupeZyV);
  EXPECT_EQ(Ligne(parGroupe).NumeroGroupe, groupe);
  EXPECT_EQ(Ligne(parVide).GenreGroupe, TypeGenreGroupe::ClasseZyV);
  EXPECT_EQ(Ligne(parVide).NumeroGroupe, classe);
  EXPECT_EQ(Ligne(parNational).GenreGroupe, TypeGenreGroupe::GroupeGEP);
  EXPECT_EQ(Ligne(parNational).NumeroGroupe, groupeGEP);
}

// Two results must not be confused: courses that the filling does not take keep their old number,
// while those taken without finding a service are set to 0.
TEST_F(ServicesEVS, FathersAndOtherStatusesAreLeftAndCoursesWithoutAServiceCleared) {
  const uint32_t prof = Prof();
  const uint32_t autreProf = Prof();
  const uint32_t classe = Classe();
  const uint32_t pere = Cours(prof, G::Classe, classe, [](TypeCours& c) { c.Parente = TypeParenteCours::CoursPere; });
  // The son has the same teacher and class as its father, yet only the son is expected to get a
  // row.
  const uint32_t fils = Cours(prof, G::Classe, classe, [&](TypeCours& c) {
    c.Parente = TypeParenteCours::CoursFils;
    c.NumeroCoursPere = pere;
  });
  const uint32_t conseil =
      Cours(prof, G::Classe, classe, [](TypeCours& c) { c.StatutCours = TypeStatutCours::ConseilDeClasse; });
  const uint32_t remplacement =
      Cours(prof, G::Classe, classe, [](TypeCours& c) { c.StatutCours = TypeStatutCours::EnseignementRemplacement; });
  const uint32_t deuxProfs = Cours(prof, G::Classe, classe);
  // The second teacher is added as a further relation, which makes the course's teacher ambiguous.
  B.Relation(deuxProfs, G::Professeur, autreProf);
  const uint32_t sansClasse = Cours(prof, G::Classe, 0);
  const uint32_t sansProf = Cours(0, G::Classe, classe);
  Remplir();

  // The value from before the filling is still there: these three were not touched, not even
  // cleared.
  EXPECT_EQ(Service(pere), Ancien);
  EXPECT_EQ(Service(conseil), Ancien);
  EXPECT_EQ(Service(remplacement), Ancien);
  EXPECT_EQ(Service(deuxProfs), 0u);
  EXPECT_EQ(Service(sansClasse), 0u);
  // Needed before reading the rows: Ligne gives a default row for a course without service, and
  // the teacher 0 expected below could then come from it.
  ASSERT_NE(Service(fils), 0u);
  ASSERT_NE(Service(sansProf), 0u);
  EXPECT_EQ(Ligne(fils).NumeroProfesseur, prof);
  EXPECT_EQ(Ligne(sansProf).NumeroProfesseur, 0u);
  // One row for the teacher with the class, one for no teacher with the same class. The five other
  // courses add none.
  EXPECT_EQ(Lignes(), 2u);
}

TEST_F(ServicesEVS, ASubjectOfNoNationalSubjectGivesARowOfSubjectZero) {
  uint32_t matiereGEP = 0;
  const uint32_t liee = MatiereLiee(matiereGEP);
  const uint32_t seule = Matiere();
  const uint32_t prof = Prof();
  const uint32_t classe = Classe();
  const uint32_t nationale = Cours(prof, G::Classe, classe, [&](TypeCours& c) { c.NumeroMatiere = liee; });
  const uint32_t sans = Cours(prof, G::Classe, classe, [&](TypeCours& c) { c.NumeroMatiere = seule; });
  Remplir();
  EXPECT_EQ(Ligne(nationale).NumeroMatiere, matiereGEP);
  // Without this check, the subject 0 below could be that of a default row and not of a row really
  // made.
  ASSERT_NE(Service(sans), 0u);
  EXPECT_EQ(Ligne(sans).NumeroMatiere, 0u);
}

TEST_F(ServicesEVS, AMultiEstablishmentBaseTakesOnlyTheCoursesOfTheCurrentEstablishment) {
  const uint32_t prof = Prof();
  const uint32_t ici = Cours(prof, G::Classe, Classe(0));
  const uint32_t ailleurs = Cours(prof, G::Classe, Classe(5));

  Remplir(true);
  // Both checks are needed: 0 would mean taken without a row, and the old number would mean not
  // taken.
  EXPECT_NE(Service(ici), 0u);
  EXPECT_NE(Service(ici), Ancien);
  EXPECT_EQ(Service(ailleurs), Ancien);
  EXPECT_EQ(Lignes(), 1u);

  // The same courses without the filter: the one of establishment 5, untouched until now, gets a
  // row of its own.
  Remplir(false);
  EXPECT_NE(Service(ailleurs), Ancien);
  EXPECT_NE(Service(ailleurs), Service(ici));
  EXPECT_EQ(Lignes(), 2u);
}

TEST_F(ServicesEVS, ARowAddsUpItsCoursesAndItsGroupsTeaching) {
  const uint32_t prof = Prof();
  const uint32_t autreProf = Prof();
  const uint32_t classe = Classe();
  const uint32_t seul = Cours(prof, G::Classe, classe);
  Remplir();
  // The later sums are written as multiples of this measured value, so the test does not depend on
  // how a course's duration is converted.
  const TypeDuree un = Ligne(seul).DureeEnseigneProfesseur;
  ASSERT_GT(un, 0.0);
  // A course without weighting counts once, and as it is still to be placed it adds nothing to the
  // placed duration.
  EXPECT_EQ(Ligne(seul).DureeProfesseurPonderee, un);
  EXPECT_EQ(Ligne(seul).DureeCoursPlaces, 0.0);
  EXPECT_EQ(Ligne(seul).DureeEnseignementGroupe, un);

  const uint32_t demi = B.Article(*B->FPonderation, [](TypePonderation& p) {
    p.Numerateur = 1;
    p.Denominateur = 2;
  });
  const uint32_t uneEtDemie = B.Article(*B->FPonderation, [](TypePonderation& p) {
    p.Numerateur = 3;
    p.Denominateur = 2;
  });
  // Only the weighting changes; this course stays unplaced, so the placed duration below can come
  // only from the second course.
  TypeCours cours = B->FCours->Get(seul);
  cours.NumeroPonderation = demi;  // counts as 1
  B->FCours->ModifierArticle(seul, cours);
  Cours(prof, G::Classe, classe, [&](TypeCours& c) {
    c.NumeroPonderation = uneEtDemie;
    c.Etat = TypeEtatCours::Pose;
  });
  const uint32_t autre = Cours(autreProf, G::Classe, classe);  // the same group, another row
  // The sums are made by the filling, so the changed and added courses count only after a new one.
  Remplir();

  const TypeServiceEVS ligne = Ligne(seul);
  // The two courses of this teacher give 2 for the plain duration and 1 + 1.5 = 2.5 for the
  // weighted one. Only the second is placed, hence 1. The group's total of 3 adds the other
  // teacher's course.
  EXPECT_EQ(ligne.DureeEnseigneProfesseur, un * 2);
  EXPECT_EQ(ligne.DureeProfesseurPonderee, un * 2.5);
  EXPECT_EQ(ligne.DureeCoursPlaces, un);
  EXPECT_EQ(ligne.DureeEnseignementGroupe, un * 3);
  EXPECT_EQ(Ligne(autre).DureeEnseignementGroupe, un * 3);
  EXPECT_EQ(Ligne(autre).DureeEnseigneProfesseur, un);
}

// The same two teachers work in both classes, so a total gathered by teacher and not by group
// would give other figures.
TEST_F(ServicesEVS, AnotherGroupsRowsKeepTheirOwnGroupTeaching) {
  const uint32_t prof = Prof();
  const uint32_t autreProf = Prof();
  const uint32_t classe = Classe();
  const uint32_t autreClasse = Classe();
  const uint32_t ici = Cours(prof, G::Classe, classe);
  const uint32_t ailleurs = Cours(autreProf, G::Classe, autreClasse);
  Remplir();
  const TypeDuree un = Ligne(ici).DureeEnseignementGroupe;
  ASSERT_GT(un, 0.0);
  EXPECT_EQ(Ligne(ailleurs).DureeEnseignementGroupe, un);
  // The second class now has three courses in two rows: two of the other teacher in one, and this
  // new one in the other.
  Cours(prof, G::Classe, autreClasse);
  Cours(autreProf, G::Classe, autreClasse);
  Remplir();
  // This teacher's new course is in the other class, so the row for the first class still counts a
  // single course.
  EXPECT_EQ(Ligne(ici).DureeEnseignementGroupe, un) << "the other group's courses leave this group's rows";
  EXPECT_EQ(Ligne(ailleurs).DureeEnseignementGroupe, un * 3) << "every row of the group carries its total";
}

TEST_F(ServicesEVS, TheTableFreedThenMadeAgainStartsEmptyAndFillsAlike) {
  const uint32_t prof = Prof();
  const uint32_t classe = Classe();
  const uint32_t a = Cours(prof, G::Classe, classe);
  const uint32_t b = Cours(Prof(), G::Classe, classe);
  Remplir();
  ASSERT_EQ(Lignes(), 2u);
  // Numbers and a copy of the row are kept aside, as the table they come from is about to be
  // freed.
  const uint32_t serviceA = Service(a), serviceB = Service(b);
  const TypeServiceEVS ligneA = Ligne(a);

  LibererTableServicesEVS();
  EXPECT_EQ(TableServicesEVS(), nullptr);
  // A second call in a row, with no table left, must change nothing and not fail.
  LibererTableServicesEVS();
  CreerTableServicesEVS();
  ASSERT_NE(TableServicesEVS(), nullptr);
  EXPECT_EQ(Lignes(), 0u);
  // The key of a row that existed before the freeing is no longer found, which is told by the
  // number 0.
  EXPECT_EQ(TableServicesEVS()->NumeroDeService(ligneA), 0u);

  RemplirTableServicesEVS(false);
  EXPECT_EQ(Lignes(), 2u);
  // The courses are unchanged and so are the numbers of their rows, which the courses store.
  EXPECT_EQ(Service(a), serviceA);
  EXPECT_EQ(Service(b), serviceB);
  EXPECT_EQ(TableServicesEVS()->NumeroDeService(ligneA), serviceA);
  EXPECT_EQ(Ligne(a).DureeEnseigneProfesseur, ligneA.DureeEnseigneProfesseur);
}

// The table is looked up through the current base, so it must change with the base and come back
// with it.
TEST_F(ServicesEVS, TheTableIsKeptWithItsBase) {
  CreerTableServicesEVS();
  TXiServiceEVS* table = TableServicesEVS();
  ASSERT_NE(table, nullptr);
  {
    // The new base becomes the current one until the end of this block; it starts without a table,
    // and making one does not replace that of the first base.
    TBaseZyvCourante autre(11);
    EXPECT_EQ(TableServicesEVS(), nullptr);
    CreerTableServicesEVS();
    EXPECT_NE(TableServicesEVS(), table);
  }
  // The inner base is gone and the first one is current again, with the same table object as
  // before.
  EXPECT_EQ(TableServicesEVS(), table);
}

// A recording double of the course–GEP-service links' service, on the proxy list of the base.
class TLiensServicesGEPEssai : public TObjetInterfacable, public virtual TNonAttendu<IServiceRelationCoursServiceGEP> {
  NV_CLASSE(TLiensServicesGEPEssai, TObjetInterfacable)
 public:
  // Puts this object in the base's proxy list under the interface's identifier, so that calls for
  // this service reach the double.
  explicit TLiensServicesGEPEssai(TBaseXi* ABase) : TObjetInterfacable(false), FBase(ABase) {
    ABase->ListeProxies()->SetProxy(
        IServiceRelationCoursServiceGEP::IID,
        NouveauProxy(IServiceRelationCoursServiceGEP::IID, static_cast<IServiceRelationCoursServiceGEP*>(this)));
  }
  // Takes the proxy off again so that the base does not keep a pointer to a destroyed object;
  // nothing is left to do if the list is already gone.
  ~TLiensServicesGEPEssai() override {
    if (TListeProxiesServicesInvocables* proxies = FBase->ListeProxies())
      proxies->SetProxy(IServiceRelationCoursServiceGEP::IID, nullptr);
  }
  // Keeps the numbers in the order of the calls, repeats included, so a test can check both order
  // and count.
  void EnleverCorrespondancesCoursNumero(uint32_t ANumeroCours) override { Enleves.push_back(ANumeroCours); }
  std::vector<uint32_t> Enleves;

 protected:
  // Answers for the links' interface first and leaves other identifiers to the base class.
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override {
    return TrouverInterface<IServiceRelationCoursServiceGEP>(this, iid, obj) ||
           TObjetInterfacable::ObtenirInterface(iid, obj);
  }

 private:
  // Used by the destructor, so the base must outlive this object: in the test the double is a
  // local and the base a member of the fixture.
  TBaseXi* FBase;
};

TEST_F(ServicesEVS, TheGEPLinksOfEveryCourseTakenAreRemovedFirst) {
  TLiensServicesGEPEssai liens(B.B);
  const uint32_t classe = Classe();
  const uint32_t a = Cours(Prof(), G::Classe, classe);
  const uint32_t pere = Cours(Prof(), G::Classe, classe, [](TypeCours& c) { c.Parente = TypeParenteCours::CoursPere; });
  // Gets no row, but its links must be removed all the same: the removal does not wait to know
  // whether the course has a service.
  const uint32_t sansAlternance = Cours(Prof(), G::Classe, classe, [](TypeCours& c) { c.NumeroAlternance = 0; });
  Remplir();
  // Comparing the whole list also excludes a second removal for the same course.
  EXPECT_EQ(liens.Enleves, (std::vector<uint32_t>{a, sansAlternance})) << "fathers are not taken";
  EXPECT_EQ(Service(sansAlternance), 0u);
  EXPECT_EQ(Service(pere), Ancien);
}

TEST(ServicesEVSAlternance, ACourseWithoutAlternationHasARowOnlyInThePROSECExport) {
  struct Cas {
    uint32_t Alternance;
    bool ExportPROSEC;
    bool AUneLigne;
  };
  // Alternations 0 and 1 behave alike and depend on the export, while 2 gives a row without it.
  const Cas cas[] = {{0, false, false}, {1, false, false}, {0, true, true}, {1, true, true}, {2, false, true}};
  for (const Cas& c : cas) {
    SCOPED_TRACE(testing::Message() << c.Alternance << " " << c.ExportPROSEC);
    TServicesEVSEssai t;
    TEchangesGEPEssai echanges;
    // The answer is set before the filling, which depends on whether the export is in progress.
    echanges.Reponses["ExportPROSECEnCours"] = c.ExportPROSEC;
    const uint32_t cours =
        t.Cours(t.Prof(), G::Classe, t.Classe(), [&](TypeCours& k) { k.NumeroAlternance = c.Alternance; });
    t.Remplir();
    EXPECT_EQ(t.Lignes(), c.AUneLigne ? 1u : 0u);
    // In the cases without a row the number must be exactly 0: the old value 99 would count as a
    // service and fail here.
    EXPECT_EQ(t.Service(cours) != 0, c.AUneLigne);
  }
}

TEST_F(ServicesEVS, NamesakesGiveTheAlternationOfTheirWeeksAndCountAsProcessed) {
  const uint32_t prof = Prof(), classe = Classe();
  // Makes a course sharing teacher, class and identifier 77 with its namesakes and differing only
  // by its weeks, so that 1 to 10 and 11 to 20 together cover 1 to 20.
  auto homonyme = [&](int ADebut, int AFin) {
    return Cours(prof, G::Classe, classe, [&](TypeCours& c) {
      c.NumeroAlternance = 0;
      c.IdentifiantCours = 77;
      c.Periode = TypeGenrePeriode::SemaineAB;
      c.DomainePotentiel = TypeDomaine();
      c.DomainePotentiel.InclureIntervalle(ADebut, AFin);
    });
  };
  const uint32_t premier = homonyme(1, 10), second = homonyme(11, 20);
  Remplir();
  EXPECT_EQ(Lignes(), 0u) << "no alternation of weeks 1 to 20 yet: neither has a row";
  EXPECT_EQ(Service(premier), 0u);
  EXPECT_EQ(Service(second), 0u);

  // An alternation of exactly weeks 1 to 20, weekly, linked to the courses' calendar (none, 0).
  TypeDomaine semaines;
  semaines.InclureIntervalle(1, 20);
  uint32_t alternance = 0;
  // Repeats the creation until the number exceeds 1, since an alternation of 0 or 1 counts as
  // none.
  for (const char* code : {"A1", "A2", "A3"})
    if (alternance <= 1)
      alternance = B.Article(*B->FAlternance, [&](TypeAlternance& a) {
        a.Code = code;
        a.ChoixFrequence = TypeChoixFrequencePlace{TypeFrequencePlace::H};
        a.DomaineAlternance = semaines;
      });
  ASSERT_GT(alternance, 1u);
  // Links the alternation to calendar 0, the one of these courses.
  B.Article(*B->FRelationAlternancePeriodeCalendrierCalendrier,
            [&](TypeRelationAlternancePeriodeCalendrierCalendrier& l) {
              l.NumeroAlternance = alternance;
              l.NumeroCalendrier = 0;
              l.NumeroPeriodeCalendrier = 1;
            });
  // The courses themselves have not changed since the first filling; only the alternation and its
  // link are new.
  Remplir();
  EXPECT_EQ(Lignes(), 1u);
  EXPECT_NE(Service(premier), 0u);
  // The 0 here does not mean refused: the first course carries the row for both, so a caller
  // cannot tell from the number alone that the second was handled.
  EXPECT_EQ(Service(second), 0u) << "processed with the first";
}

}  // namespace NV_FICHIER
}  // namespace nv::test
