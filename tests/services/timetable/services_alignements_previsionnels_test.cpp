// The forecast alignments and their subjects on a product base with the product's local proxy lists: the
// merge of an alignment into another (teachers wishing P and Q and one without into a target wishing Q
// with two without: two without, then P, then Q; the services moved; the source, its subject and its
// course gone; a subject the target lacks made first), a target without course refused with nothing
// changed; an alignment deleted with its subjects before its courses, a subject deleted detaching its
// services and deleting its teachers.
#include "services/timetable/services_alignements_previsionnels.h"

#include <gtest/gtest.h>

#include <vector>

#include "model/timetable/table_zyv_alignement_previsionnel.h"
#include "model/timetable/table_zyv_cours_previsionnel.h"
#include "model/timetable/table_zyv_professeur_previsionnel.h"
#include "model/timetable/table_zyv_service_previsionnel.h"
#include "services/timetable/support/previsionnel_services_essai.h"

namespace nv::test {
namespace NV_FICHIER {

// Adds two teachers and shortcuts to the shared forecast set-up, so that a test can lay wishes on
// a subject and read them back in table order.
class AlignementsPrevisionnels : public PrevisionnelServicesEssai {
 protected:
  // The inherited set-up runs first, as the two teachers are made with a helper of the base class.
  void SetUp() override {
    PrevisionnelServicesEssai::SetUp();
    P = Professeur("P");
    Q = Professeur("Q");
  }
  IPtr<IServiceAlignementPrevisionnel> Alignements() { return Service<IServiceAlignementPrevisionnel>(); }
  IPtr<IServiceProfesseurPrevisionnel> Postes() { return Service<IServiceProfesseurPrevisionnel>(); }

  // An aligned son of a new father: its alignment, subject and course made by the services.
  uint32_t FilsAligne(double AHeures = 2) { return Fils(PereAvecFils(AHeures, 0, 0))[0]; }
  // The answer follows the service: once a merge has moved it, this gives the target's alignment,
  // so the tests read the old number beforehand.
  uint32_t AlignementDe(uint32_t AService) { return B->FServicePrevisionnel->NumeroAlignementPrevisionnel(AService); }
  // The subject's teachers made afresh: one per wish given, 0 for none.
  void DonnerPostes(uint32_t AAlignementMatiere, uint32_t ACours, const std::vector<uint32_t>& ASouhaits) {
    // The teachers already there are listed and deleted first, otherwise they would mix with the
    // wishes laid below.
    const TCardinalDynArray anciens =
        B->FProfesseurPrevisionnel->NumerosArticlesDAlignementMatiereNumero(AAlignementMatiere);
    if (!anciens.empty()) Postes()->SupprimerTableau(anciens, TypeOptionOperationTableau::OOT_AnnulerSiErreur);
    // One teacher is created per entry, in the order given and with repeats kept: {Q, 0, 0} gives
    // three teachers, two of them without a wish.
    for (uint32_t souhaite : ASouhaits) {
      uint32_t cree = 0;
      Postes()->Creer(AAlignementMatiere, ACours, souhaite, cree);
    }
  }
  // Keeps the table's order, its zeros and its repeats, so comparing the result with a vector
  // checks each teacher's rank as well as its wish.
  std::vector<uint32_t> Souhaits(uint32_t AAlignementMatiere) {
    std::vector<uint32_t> souhaits;
    for (uint32_t p : B->FProfesseurPrevisionnel->NumerosArticlesDAlignementMatiereNumero(AAlignementMatiere))
      souhaits.push_back(B->FProfesseurPrevisionnel->Get(p).NumeroProfSouhaite);
    return souhaits;
  }
  // Zero also means "no wish", so both must hold real numbers before wishes are laid.
  uint32_t P = 0, Q = 0;
};

// The source has one teacher without wish and the target two: the larger count, 2, is kept, not
// the sum 3. Q is wished on both sides but stays once, so six teachers become four.
TEST_F(AlignementsPrevisionnels, AMergeKeepsEachWishedTeacherOnceAfterTheLargerCountWithoutWish) {
  const uint32_t source = FilsAligne();
  const uint32_t cible = FilsAligne();
  // These numbers are read before the merge, because afterwards the source service leads to the
  // target's subject and course, and its former ones could not be found through it.
  const uint32_t alignementSource = AlignementDe(source);
  const uint32_t alignementCible = AlignementDe(cible);
  const uint32_t matiereSource = Lu(source).NumeroAlignementMatiere;
  const uint32_t matiereCible = Lu(cible).NumeroAlignementMatiere;
  const uint32_t coursSource = CoursDe(source);
  const uint32_t coursCible = CoursDe(cible);
  DonnerPostes(matiereSource, coursSource, {P, Q, 0});
  DonnerPostes(matiereCible, coursCible, {Q, 0, 0});
  Alignements()->RegrouperAlignementAvecAlignementCible(alignementSource, alignementCible, Francais, 0x123456);
  EXPECT_EQ(Souhaits(matiereCible), (std::vector<uint32_t>{0, 0, P, Q}));
  EXPECT_EQ(Lu(source).NumeroAlignementMatiere, matiereCible) << "the source's services moved";
  EXPECT_FALSE(B->FAlignementPrevisionnel->Existe(alignementSource));
  EXPECT_FALSE(B->FAlignementMatierePrevisionnel->Existe(matiereSource));
  EXPECT_FALSE(B->FCoursPrevisionnel->Existe(coursSource));
  EXPECT_EQ(CoursDe(source), coursCible);
  const TypeAlignementPrevisionnel fusionne = B->FAlignementPrevisionnel->Get(alignementCible);
  EXPECT_EQ(fusionne.Couleur, 0x123456u);
  EXPECT_EQ(fusionne.NumeroMatiere, Francais);
  // Teachers that stayed and teachers brought in are checked alike: each must carry the annual
  // duration computed from the target's course.
  for (uint32_t p : B->FProfesseurPrevisionnel->NumerosArticlesDAlignementMatiereNumero(matiereCible))
    EXPECT_EQ(B->FProfesseurPrevisionnel->Get(p).Duree, B->FRequetesPrevisionnels->DureeAnnualise(coursCible, true));
}

TEST_F(AlignementsPrevisionnels, AMergeMakesTheSubjectTheTargetLacks) {
  const uint32_t source = FilsAligne();
  const uint32_t cible = FilsAligne();
  const uint32_t maths = Matiere("MA");
  // Changing the source's subject first makes the two alignments differ, so the merge cannot reuse
  // the target's subject.
  Services()->ModifierMatiere(source, maths);
  const uint32_t alignementCible = AlignementDe(cible);
  Alignements()->RegrouperAlignementAvecAlignementCible(AlignementDe(source), alignementCible, Francais, 0);
  const uint32_t nouvelle = B->FAlignementMatierePrevisionnel->NumeroParMatiereEtAlignementPrev(maths, alignementCible);
  // A number of 0 would mean that no subject was made, so the test stops here before using it.
  ASSERT_NE(nouvelle, 0u);
  EXPECT_EQ(Lu(source).NumeroAlignementMatiere, nouvelle);
  EXPECT_EQ(Souhaits(nouvelle), std::vector<uint32_t>{0});
  EXPECT_EQ(B->FServicePrevisionnel->NombreServicesDansAlignementDeService(source), 2);
}

TEST_F(AlignementsPrevisionnels, AMergeIntoATargetWithoutCourseIsRefusedBeforeAnyWrite) {
  const uint32_t source = FilsAligne();
  uint32_t sansCours = 0;
  // An alignment created alone has no course, unlike the one FilsAligne obtains through the
  // services.
  Alignements()->Creer(Francais, 0, sansCours);
  // Taken once both alignments exist and before the first refusal, so a single comparison covers
  // the three refused calls.
  const TInstantanePrevisionnel avant(*B.operator->());
  EXPECT_THROW(Alignements()->RegrouperAlignementAvecAlignementCible(AlignementDe(source), sansCours, Francais, 0),
               EExceptionArticleInexistant);
  EXPECT_THROW(Alignements()->RegrouperAlignementAvecAlignementCible(sansCours, AlignementDe(source), Francais, 0),
               EExceptionArticleInexistant);
  // Here one alignment is given as both source and target.
  EXPECT_THROW(Alignements()->RegrouperAlignementAvecAlignementCible(AlignementDe(source), AlignementDe(source), 0, 0),
               EExceptionArticleInexistant);
  TInstantanePrevisionnel(*B.operator->()).VerifierEgal(avant);
  // The array form reports each failure.
  IPtr<IResultat> resultat = Alignements()->RegrouperAlignementAvecAlignementCibleTableau(
      {AlignementDe(source)}, sansCours, Francais, 0, TypeOptionOperationTableau::OOT_ContinuerSiErreur);
  // With the option to go on after an error, the failure comes back in the result instead of as an
  // exception, and the result must exist before it is read.
  ASSERT_TRUE(resultat);
  EXPECT_TRUE(resultat->GetEstUneErreur());
}

TEST_F(AlignementsPrevisionnels, AMergeRefusedAnywhereLeavesBothAlignments) {
  const uint32_t source = FilsAligne();
  const uint32_t cible = FilsAligne();
  DonnerPostes(Lu(source).NumeroAlignementMatiere, CoursDe(source), {P, 0});
  // Both numbers are fixed outside the lambda, so the merge gets the same arguments whenever the
  // helper runs it.
  const uint32_t alignementSource = AlignementDe(source);
  const uint32_t alignementCible = AlignementDe(cible);
  EXPECT_GT(VerifierRefusPartoutSansTrace([&] {
              Alignements()->RegrouperAlignementAvecAlignementCible(alignementSource, alignementCible, Francais, 1);
            }),
            5u);
}

TEST_F(AlignementsPrevisionnels, DeletingASubjectDetachesItsServicesAndDeletesItsTeachers) {
  const uint32_t fils = FilsAligne();
  const uint32_t alignement = AlignementDe(fils);
  const uint32_t matiere = Lu(fils).NumeroAlignementMatiere;
  const TypeServicePrevisionnel avant = Lu(fils);
  Service<IServiceAlignementMatierePrevisionnel>()->Supprimer(matiere);
  EXPECT_EQ(Lu(fils).NumeroAlignementMatiere, 0u);
  EXPECT_EQ(Lu(fils).DureeClasse, avant.DureeClasse);
  // The count covers the whole table; it can reach 0 because a single aligned son was made in this
  // test.
  EXPECT_EQ(B->FProfesseurPrevisionnel->NombreArticles(), 0u);
  EXPECT_TRUE(B->FAlignementPrevisionnel->Existe(alignement));
  EXPECT_EQ(CoursDe(fils), 0u) << "no course until something gives it one";
  // The alignment then goes with its course.
  Alignements()->Supprimer(alignement);
  EXPECT_EQ(B->FCoursPrevisionnel->NombreArticles(), 0u);
}

TEST_F(AlignementsPrevisionnels, AnAlignmentGoesWithItsSubjectsBeforeItsCourses) {
  const uint32_t fils = FilsAligne();
  const uint32_t alignement = AlignementDe(fils);
  Alignements()->Supprimer(alignement);
  EXPECT_FALSE(B->FAlignementPrevisionnel->Existe(alignement));
  // Counting whole tables rather than looking up known numbers also reveals rows left behind
  // without their alignment.
  EXPECT_EQ(B->FAlignementMatierePrevisionnel->NombreArticles(), 0u);
  EXPECT_EQ(B->FCoursPrevisionnel->NombreArticles(), 0u);
  EXPECT_EQ(B->FProfesseurPrevisionnel->NombreArticles(), 0u);
  EXPECT_EQ(Lu(fils).NumeroAlignementMatiere, 0u);
  EXPECT_THROW(Alignements()->ModifierMatiere(alignement, Francais), EExceptionArticleInexistant);
}

}  // namespace NV_FICHIER
}  // namespace nv::test
