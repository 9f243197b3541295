// The forecast services' durations and alignments on a product base with the product's local proxy lists:
// a father's change of one kind given to its first automatic son or to a new son, a plain son deleted at
// zero or left alone when made by hand, the same durations writing nothing, the course and its teachers
// following, and the class structures of a kind that appears or disappears; a son's own course moved to a
// new alignment with one teacher without wish, given back when it leaves it, and copied when it is
// detached with or without its teachers.
#include <gtest/gtest.h>

#include <vector>

#include "engine/domain/previsionnel.h"
#include "model/params/requetes_previsionnels.h"
#include "model/shared/table_drv_division_gep.h"
#include "model/timetable/table_zyv_alignement_previsionnel.h"
#include "model/timetable/table_zyv_cours_previsionnel.h"
#include "model/timetable/table_zyv_professeur_previsionnel.h"
#include "model/timetable/table_zyv_service_previsionnel.h"
#include "model/timetable/table_zyv_structure_prv.h"
#include "services/timetable/service_service_previsionnel.h"
#include "services/timetable/support/previsionnel_services_essai.h"

namespace nv::test {
namespace NV_FICHIER {

using G = TypeGenreDureePrev;

class DureesPrevisionnel : public PrevisionnelServicesEssai {
 protected:
  TCardinalDynArray Postes(uint32_t AService) {
    return B->FProfesseurPrevisionnel->NumerosArticlesDAlignementMatiereNumero(Lu(AService).NumeroAlignementMatiere);
  }
  std::vector<uint32_t> StructuresDuGenre(uint32_t AService, G AGenre) {
    std::vector<uint32_t> structures;
    for (uint32_t s : B->FRelationStructureServiceClassePrev->NumerosStructuresDeServiceNumero(AService))
      if (B->FStructureClassePrev->Get(s).GenreDuree == AGenre) structures.push_back(s);
    return structures;
  }
};

// A father whose sons' reduced durations add up to 2 h, given 3 h.
TEST_F(DureesPrevisionnel, AFathersNewDurationGoesToItsFirstAutomaticSonOrToANewSon) {
  struct Cas {
    const char* Nom;
    bool FilsManuel;
    size_t FilsAttendus;
  };
  for (const Cas& c : {Cas{"the automatic son gains 1 h", false, 1}, Cas{"a 1 h son is made", true, 2}}) {
    SCOPED_TRACE(c.Nom);
    const uint32_t pere = PereAvecFils(0, 0, 2);
    const uint32_t fils = Fils(pere)[0];
    if (c.FilsManuel) Services()->ModifierCreationManuelle(fils, true);
    Services()->ActualisationDureeReduite(pere, H(3));
    EXPECT_EQ(Lu(pere).DureeReduite, DH(3));
    const std::vector<uint32_t> apres = Fils(pere);
    ASSERT_EQ(apres.size(), c.FilsAttendus);
    EXPECT_EQ(Lu(pere).NombreDeFils, c.FilsAttendus);
    if (c.FilsManuel) {
      EXPECT_EQ(Lu(fils).DureeReduite, DH(2)) << "made by hand: untouched";
      const TypeServicePrevisionnel nouveau = Lu(apres[1]);
      EXPECT_EQ(nouveau.DureeReduite, DH(1));
      EXPECT_FALSE(nouveau.CreationManuelle);
      EXPECT_NE(nouveau.NumeroAlignementMatiere, 0u);
    } else {
      EXPECT_EQ(Lu(fils).DureeReduite, DH(3));
      // Its course and its teacher follow.
      const uint32_t cours = CoursDe(fils);
      TypeCoursPrevisionnel attendu{};
      CalculerCompositionsParDefaut(*B.operator->(), DH(3), attendu, false);
      EXPECT_EQ(TCoursPrevisionnel::StrDecompositionCours(B->FCoursPrevisionnel->Get(cours), ","),
                TCoursPrevisionnel::StrDecompositionCours(attendu, ","));
      EXPECT_EQ(B->FProfesseurPrevisionnel->Get(Postes(fils)[0]).Duree,
                B->FRequetesPrevisionnels->DureeAnnualise(cours, true));
    }
  }
}

TEST_F(DureesPrevisionnel, APlainSonEndsWithOneKindIsDeletedAtZeroAndLeftAloneWhenMadeByHand) {
  const uint32_t pere = PereAvecFils(2, 0, 1);
  const std::vector<uint32_t> fils = Fils(pere);
  // A plain son given a split duration keeps that kind alone.
  Services()->ActualisationDureeDedoublee(fils[0], H(1));
  EXPECT_EQ(Lu(fils[0]).DureeDedoublee, DH(1));
  EXPECT_EQ(Lu(fils[0]).DureeClasse, DH(0));
  // A son made by hand: nothing changes.
  Services()->ModifierCreationManuelle(fils[1], true);
  const TInstantanePrevisionnel avant(*B.operator->());
  Services()->ActualisationDureeDedoublee(fils[1], H(5));
  TInstantanePrevisionnel(*B.operator->()).VerifierEgal(avant);
  // Zero deletes a plain son and its father counts one son less.
  Services()->ActualisationDureeClasseEntiere(fils[0], 0);
  EXPECT_FALSE(B->FServicePrevisionnel->Existe(fils[0]));
  EXPECT_EQ(Lu(pere).NombreDeFils, 1u);
}

TEST_F(DureesPrevisionnel, TheDurationsAlreadyStoredWriteNothing) {
  const uint32_t pere = PereAvecFils(2, 0, 1);
  const uint32_t ecritures =
      VerifierRefusPartoutSansTrace([&] { Services()->ActualisationDuree(pere, H(2), 0, H(1)); });
  EXPECT_EQ(ecritures, 0u);
  // Another value writes the father (its sons are not touched).
  const TypeServicePrevisionnel fils = Lu(Fils(pere)[0]);
  Services()->ActualisationDuree(pere, H(3), 0, H(1));
  EXPECT_EQ(Lu(pere).DureeClasse, DH(3));
  EXPECT_EQ(Lu(Fils(pere)[0]).DureeClasse, fils.DureeClasse);
}

TEST_F(DureesPrevisionnel, AKindThatAppearsOrDisappearsBringsOrTakesItsClassStructure) {
  const uint32_t pere = PereAvecFils(2, 0, 0);
  Service<IServiceStructureClassePrev>()->CreerDeServicePrevPourGenresDuree(pere, TousGenresDureePrev);
  ASSERT_EQ(StructuresDuGenre(pere, G::gdpClasse).size(), 1u);
  Services()->ActualisationDureeDedoublee(pere, H(1));
  ASSERT_EQ(StructuresDuGenre(pere, G::gdpDedoublee).size(), 1u);
  EXPECT_EQ(B->FStructureClassePrev->Get(StructuresDuGenre(pere, G::gdpDedoublee)[0]).NombreStructures, 2u);
  Services()->ActualisationDureeDedoublee(pere, H(2));
  EXPECT_EQ(StructuresDuGenre(pere, G::gdpDedoublee).size(), 1u) << "a kind that stays keeps its structure";
  Services()->ActualisationDureeDedoublee(pere, 0);
  EXPECT_TRUE(StructuresDuGenre(pere, G::gdpDedoublee).empty());
  EXPECT_EQ(StructuresDuGenre(pere, G::gdpClasse).size(), 1u);
}

TEST_F(DureesPrevisionnel, ASonBroughtToZeroTakesItsAlignmentsCourseAndAlignment) {
  const uint32_t pere = PereAvecFils(2, 0, 0);
  const uint32_t fils = Fils(pere)[0];
  const uint32_t alignement = B->FServicePrevisionnel->NumeroAlignementPrevisionnel(fils);
  ASSERT_NE(alignement, 0u);
  Services()->ActualisationDuree(fils, 0, 0, 0);
  EXPECT_FALSE(B->FAlignementPrevisionnel->Existe(alignement));
  EXPECT_EQ(B->FCoursPrevisionnel->NombreArticles(), 0u);
  EXPECT_EQ(Lu(fils).NumeroAlignementMatiere, 0u);
}

// --- alignments ---------------------------------------------------------------------------------------------

TEST_F(DureesPrevisionnel, ASonsOwnCourseMovesToItsNewAlignmentWithOneTeacherWithoutWish) {
  // Sons of a deactivated father have courses of their own and no alignment.
  const uint32_t pere = PereAvecFils(2, 0, 0, [](TypeServicePrevisionnel& s) { s.Desactive = true; });
  const uint32_t fils = Fils(pere)[0];
  const uint32_t cours = CoursDe(fils);
  ASSERT_NE(cours, 0u);
  ASSERT_EQ(B->FCoursPrevisionnel->Get(cours).NumeroServicePrev, fils);
  ASSERT_EQ(Lu(fils).NumeroAlignementMatiere, 0u);
  Services()->CreerAlignement(fils);
  EXPECT_EQ(Lu(fils).NumeroAlignementMatiere, 0u) << "a deactivated son is not aligned";
  Services()->ModifierDesactive(fils, false);
  const uint32_t alignementMatiere = Lu(fils).NumeroAlignementMatiere;
  ASSERT_NE(alignementMatiere, 0u);
  EXPECT_EQ(CoursDe(fils), cours) << "the same course, moved";
  const TypeCoursPrevisionnel deplace = B->FCoursPrevisionnel->Get(cours);
  EXPECT_EQ(deplace.NumeroServicePrev, 0u);
  EXPECT_EQ(deplace.NumeroAlignementPrev, B->FServicePrevisionnel->NumeroAlignementPrevisionnel(fils));
  const TCardinalDynArray postes = Postes(fils);
  ASSERT_EQ(postes.size(), 1u);
  EXPECT_EQ(B->FProfesseurPrevisionnel->Get(postes[0]).NumeroProfSouhaite, 0u);
  // Already aligned, or a father: nothing more.
  const TInstantanePrevisionnel avant(*B.operator->());
  Services()->CreerAlignement(fils);
  Services()->CreerAlignement(pere);
  TInstantanePrevisionnel(*B.operator->()).VerifierEgal(avant);
  // Out of its alignment, alone in it: the course comes back to it, the alignment goes.
  Services()->SupprimerAlignement(fils);
  EXPECT_EQ(Lu(fils).NumeroAlignementMatiere, 0u);
  EXPECT_EQ(B->FCoursPrevisionnel->Get(cours).NumeroServicePrev, fils);
  EXPECT_EQ(B->FAlignementPrevisionnel->NombreArticles(), 0u);
  EXPECT_EQ(B->FProfesseurPrevisionnel->NombreArticles(), 0u);
}

// Two sons sharing one alignment subject, with a teacher wishing a teacher.
class AlignementsPartages : public DureesPrevisionnel {
 protected:
  void SetUp() override {
    DureesPrevisionnel::SetUp();
    const uint32_t pere = PereAvecFils(2, 0, 1);
    F1 = Fils(pere)[0];
    F2 = Fils(pere)[1];
    AM = Lu(F1).NumeroAlignementMatiere;
    const uint32_t aLui = Lu(F2).NumeroAlignementMatiere;
    Services()->SupprimerAlignement(F2);
    ASSERT_FALSE(B->FAlignementMatierePrevisionnel->Existe(aLui));
    Services()->ModifierAlignementMatierePrevisionnel(F2, AM);
    // F2's own course goes: it is taught in F1's alignment now.
    Service<IServiceCoursPrevisionnel>()->Supprimer(B->FCoursPrevisionnel->NumeroArticleParServiceEtAlignement(F2, 0));
    Souhaite = Professeur("DUPONT", Lettres);
    Service<IServiceProfesseurPrevisionnel>()->ModifierProfSouhaite(Postes(F1)[0], Souhaite);
  }
  uint32_t F1 = 0, F2 = 0, AM = 0, Souhaite = 0;
};

TEST_F(AlignementsPartages, DetachingCopiesTheCourseAndKeepsOrReplacesTheTeachers) {
  const uint32_t ancienCours = CoursDe(F1);
  Services()->DetacherDAlignement(F2, true);
  const uint32_t nouveau = Lu(F2).NumeroAlignementMatiere;
  ASSERT_NE(nouveau, AM);
  EXPECT_NE(B->FServicePrevisionnel->NumeroAlignementPrevisionnel(F2),
            B->FServicePrevisionnel->NumeroAlignementPrevisionnel(F1));
  const uint32_t coursCopie = CoursDe(F2);
  ASSERT_NE(coursCopie, ancienCours);
  EXPECT_TRUE(B->FCoursPrevisionnel->DecompositionIdentique(coursCopie, ancienCours));
  // The shared subject's teacher copied, with the new course's duration; the original stays.
  const TCardinalDynArray copies = Postes(F2);
  ASSERT_EQ(copies.size(), 1u);
  EXPECT_EQ(B->FProfesseurPrevisionnel->Get(copies[0]).NumeroProfSouhaite, Souhaite);
  EXPECT_EQ(B->FProfesseurPrevisionnel->Get(copies[0]).Duree,
            B->FRequetesPrevisionnels->DureeAnnualise(coursCopie, true));
  EXPECT_EQ(Postes(F1).size(), 1u);
  // Alone in its alignment now: detaching only resets the alignment's subject and colour.
  const TInstantanePrevisionnel avant(*B.operator->());
  Services()->DetacherDAlignement(F2, false);
  EXPECT_EQ(Lu(F2).NumeroAlignementMatiere, nouveau);
  EXPECT_EQ(B->FAlignementPrevisionnel->Get(B->FServicePrevisionnel->NumeroAlignementPrevisionnel(F2)).Couleur,
            TXiAlignementPrevisionnel::CouleurParDefaut());
}

TEST_F(AlignementsPartages, DetachingWithoutTeachersGivesOneFreshTeacher) {
  Services()->DetacherDAlignement(F2, false);
  const TCardinalDynArray postes = Postes(F2);
  ASSERT_EQ(postes.size(), 1u);
  EXPECT_EQ(B->FProfesseurPrevisionnel->Get(postes[0]).NumeroProfSouhaite, 0u);
  EXPECT_EQ(B->FProfesseurPrevisionnel->Get(Postes(F1)[0]).NumeroProfSouhaite, Souhaite);
}

TEST_F(AlignementsPartages, LeavingASharedAlignmentGivesTheSonACopyOfTheCourse) {
  const uint32_t alignement = B->FServicePrevisionnel->NumeroAlignementPrevisionnel(F1);
  Services()->SupprimerAlignement(F2);
  EXPECT_EQ(Lu(F2).NumeroAlignementMatiere, 0u);
  const uint32_t propre = B->FCoursPrevisionnel->NumeroArticleParServiceEtAlignement(F2, 0);
  ASSERT_NE(propre, 0u);
  EXPECT_TRUE(B->FCoursPrevisionnel->DecompositionIdentique(propre, CoursDe(F1)));
  EXPECT_TRUE(B->FAlignementMatierePrevisionnel->Existe(AM)) << "F1 stays in it";
  const TypeAlignementPrevisionnel reste = B->FAlignementPrevisionnel->Get(alignement);
  EXPECT_EQ(reste.NumeroMatiere, Lu(F1).NumeroMatiere);
  EXPECT_EQ(reste.Couleur, TXiAlignementPrevisionnel::CouleurParDefaut());
}

}  // namespace NV_FICHIER
}  // namespace nv::test
