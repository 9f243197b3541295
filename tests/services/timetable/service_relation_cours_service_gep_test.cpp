// The links of courses with national services, on a product base with the product's local proxy list (the
// national divisions' and groups' services, the classes' and the parts' real; the national services', the
// groups', the direct resource service's recording doubles): a link removed with the national group's name
// cleared from the course's only teacher, none cleared with two teachers; the links of a course all
// removed with their services marked untreated; a class unlinked from its division unless its only group
// is the reference group, which leaves everything as it was.
#include "services/timetable/service_relation_cours_service_gep.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/shared/table_drv_division_gep.h"
#include "model/shared/table_drv_groupe_gep.h"
#include "model/timetable/table_zyv_classe.h"
#include "model/timetable/table_zyv_etiquettes_services_cours.h"
#include "model/timetable/table_zyv_groupe.h"
#include "model/timetable/table_zyv_partie_de_classe.h"
#include "model/timetable/table_zyv_relation_cours_ressource.h"
#include "model/timetable/table_zyv_service_gep.h"
#include "services/timetable/support/absences_cours_essai.h"

namespace nv::test {
namespace NV_FICHIER {

using G = TypeGenreRessource;

class CorrespondancesGEP : public ::testing::Test {
 protected:
  void SetUp() override {
    GroupeGEP = F.B.Article(*F.B->FGroupeGEP, [](TypeGroupeGEP& g) { g.Nom = "2NDE-ANG"; });
    Service = F.B.Article(*F.B->FServiceGEP, [&](TypeServiceGEP& s) {
      s.GenreGroupe = TypeGenreGroupeServiceGEP::EstUnGroupeGEP;
      s.NumeroGroupe = GroupeGEP;
    });
    Profs = {F.Prof("A"), F.Prof("B")};
  }
  IPtr<IServiceRelationCoursServiceGEP> Liens() { return F.Service<IServiceRelationCoursServiceGEP>(); }
  uint32_t Lien(uint32_t ACours, uint32_t AService) {
    uint32_t numero = 0;
    Liens()->Creer(ACours, AService, numero);
    return numero;
  }
  // The course's teacher relations given the group name.
  void Nommer(uint32_t ACours, const std::string& ANom) {
    for (uint32_t r : F.B->FRelationCoursRessource->NumerosArticlesDuCoursDuGenre(ACours, G::Professeur)) {
      TypeRelationCoursRessource relation = F.B->FRelationCoursRessource->Get(r);
      relation.NomGroupe = ANom;
      F.B->FRelationCoursRessource->ModifierArticle(r, relation);
    }
  }
  std::string NomDuProf(uint32_t ACours) {
    return F.B->FRelationCoursRessource
        ->Get(F.B->FRelationCoursRessource->NumerosArticlesDuCoursDuGenre(ACours, G::Professeur).front())
        .NomGroupe.VersChaine();
  }

  TAbsencesCoursEssai F;
  uint32_t GroupeGEP = 0, Service = 0;
  std::vector<uint32_t> Profs;
};

TEST_F(CorrespondancesGEP, ALinkGoesWithTheGroupNameOfTheCoursesOnlyTeacher) {
  const uint32_t seul = F.Cours(F.Place(0, 0), 1, SemainesEssai(1, 30), {{G::Professeur, Profs[0]}});
  const uint32_t deux =
      F.Cours(F.Place(1, 0), 1, SemainesEssai(1, 30), {{G::Professeur, Profs[0]}, {G::Professeur, Profs[1]}});
  Nommer(seul, "2NDE-ANG");
  Nommer(deux, "2NDE-ANG");
  const uint32_t lienSeul = Lien(seul, Service), lienDeux = Lien(deux, Service);

  Liens()->Supprimer(lienSeul);
  EXPECT_FALSE(F.B->FRelationCoursServiceGEP->Existe(lienSeul));
  EXPECT_EQ(NomDuProf(seul), "");
  Liens()->Supprimer(lienDeux);
  EXPECT_FALSE(F.B->FRelationCoursServiceGEP->Existe(lienDeux));
  EXPECT_EQ(NomDuProf(deux), "2NDE-ANG") << "two teachers: nothing but the link changes";
  ASSERT_EQ(F.Services.Appels.size(), 1u);
  EXPECT_EQ(F.Services.Appels[0].rfind("RessourceDirecte.ModifierPrecisionDeRelation ", 0), 0u);

  // Another name is left; a refusal of the clearing keeps the link.
  const uint32_t lien = Lien(seul, Service);
  Nommer(seul, "AUTRE");
  Liens()->Supprimer(lien);
  EXPECT_EQ(NomDuProf(seul), "AUTRE");
  Nommer(seul, "2NDE-ANG");
  const uint32_t garde = Lien(seul, Service);
  F.Services.Refus = "RessourceDirecte.ModifierPrecisionDeRelation";
  EXPECT_THROW(Liens()->Supprimer(garde), Exception);
  EXPECT_TRUE(F.B->FRelationCoursServiceGEP->Existe(garde));
}

TEST_F(CorrespondancesGEP, EveryLinkOfACourseGoesItsServicesMarkedUntreated) {
  const uint32_t cours = F.Cours(F.Place(0, 0), 1, SemainesEssai(1, 30), {{G::Professeur, Profs[0]}});
  Nommer(cours, "2NDE-ANG");
  const uint32_t division = F.B.Article(*F.B->FServiceGEP, [&](TypeServiceGEP& s) {
    s.GenreGroupe = TypeGenreGroupeServiceGEP::EstUneDivisionGEP;
    s.Matricule = "M2";
  });
  Lien(cours, Service);
  Lien(cours, division);
  Liens()->EnleverCorrespondancesCoursNumero(cours);
  EXPECT_TRUE(F.B->FRelationCoursServiceGEP->NumerosArticlesDeCoursEdtNumero(cours).empty());
  EXPECT_EQ(NomDuProf(cours), "");
  std::vector<std::string> traites;
  for (const std::string& a : F.Services.Appels)
    if (a.rfind("ServiceGEP.", 0) == 0) traites.push_back(a);
  EXPECT_EQ(traites, (std::vector<std::string>{"ServiceGEP.ModifierTraite " + std::to_string(Service) + " 0",
                                               "ServiceGEP.ModifierTraite " + std::to_string(division) + " 0"}));
}

TEST_F(CorrespondancesGEP, AClassWhoseOnlyGroupIsTheReferenceOneKeepsEverything) {
  const uint32_t divisionGEP = F.B.Article(*F.B->FDivisionGEP, [](TypeDivisionGEP& d) { d.Traite = true; });
  const uint32_t classe = F.B.Classe();
  TypeClasse c = F.B->FClasse->Get(classe);
  c.NumeroDivisionGEP = divisionGEP;
  F.B->FClasse->ModifierArticle(classe, c);
  const uint32_t cours =
      F.Cours(F.Place(0, 0), 1, SemainesEssai(1, 30), {{G::Professeur, Profs[0]}, {G::Classe, classe}});
  const uint32_t lien = Lien(cours, Service);
  const uint32_t groupe = F.B.Groupe();
  F.B.Composante(groupe, G::Classe, classe);

  Liens()->SupprimerCorrespondancesRessource(G::Classe, classe, groupe);
  EXPECT_EQ(F.B->FClasse->Get(classe).NumeroDivisionGEP, divisionGEP);
  EXPECT_TRUE(F.B->FDivisionGEP->Get(divisionGEP).Traite);
  EXPECT_TRUE(F.B->FRelationCoursServiceGEP->Existe(lien)) << "not even the course links";
  EXPECT_TRUE(F.Services.Appels.empty());

  // A class in no group: unlinked from its division, its courses' links removed.
  F.B->FRelationGroupeComposante->DetruireArticle(F.B->FRelationGroupeComposante->NumerosArticles().front());
  Liens()->SupprimerCorrespondancesRessource(G::Classe, classe, groupe);
  EXPECT_EQ(F.B->FClasse->Get(classe).NumeroDivisionGEP, 0u);
  EXPECT_FALSE(F.B->FDivisionGEP->Get(divisionGEP).Traite);
  EXPECT_FALSE(F.B->FRelationCoursServiceGEP->Existe(lien));
}

TEST_F(CorrespondancesGEP, TheLinkedResourcesAreUnlinkedInTurn) {
  const uint32_t classe = F.B.Classe();
  const uint32_t partie = F.B.Partie(classe);
  // Each with a national division: without one, a class or a part keeps its courses' links.
  const uint32_t d1 = F.B.Article(*F.B->FDivisionGEP, [](TypeDivisionGEP& d) { d.Nom = "D1"; });
  const uint32_t d2 = F.B.Article(*F.B->FDivisionGEP, [](TypeDivisionGEP& d) { d.Nom = "D2"; });
  TypeClasse c = F.B->FClasse->Get(classe);
  c.NumeroDivisionGEP = d1;
  F.B->FClasse->ModifierArticle(classe, c);
  TypePartieDeClasse p = F.B->FPartieDeClasse->Get(partie);
  p.NumeroDivisionGEP = d2;
  F.B->FPartieDeClasse->ModifierArticle(partie, p);
  const uint32_t coursClasse = F.Cours(F.Place(0, 0), 1, SemainesEssai(1, 30), {{G::Classe, classe}});
  const uint32_t coursPartie = F.Cours(F.Place(1, 0), 1, SemainesEssai(1, 30), {{G::PartieDivision, partie}});
  const uint32_t l1 = Lien(coursClasse, Service), l2 = Lien(coursPartie, Service);
  Liens()->SupprimerCorrespondancesRessourcesLieesA(G::Classe, classe, 0, false, false, false, false);
  EXPECT_FALSE(F.B->FRelationCoursServiceGEP->Existe(l1));
  EXPECT_TRUE(F.B->FRelationCoursServiceGEP->Existe(l2)) << "the parts only when asked";
  Liens()->SupprimerCorrespondancesRessourcesLieesA(G::Classe, classe, 0, true, false, false, false);
  EXPECT_FALSE(F.B->FRelationCoursServiceGEP->Existe(l2));
  EXPECT_EQ(F.B->FPartieDeClasse->Get(partie).NumeroDivisionGEP, 0u);
}

TEST_F(CorrespondancesGEP, AClassWithoutNationalDivisionKeepsItsCoursesLinks) {
  const uint32_t classe = F.B.Classe();
  const uint32_t lien = Lien(F.Cours(F.Place(0, 0), 1, SemainesEssai(1, 30), {{G::Classe, classe}}), Service);
  Liens()->SupprimerCorrespondancesRessource(G::Classe, classe, 0);
  EXPECT_TRUE(F.B->FRelationCoursServiceGEP->Existe(lien));
  // A teacher has nothing to unlink but its courses' links.
  const uint32_t autre = Lien(F.Cours(F.Place(1, 0), 1, SemainesEssai(1, 30), {{G::Professeur, Profs[1]}}), Service);
  Liens()->SupprimerCorrespondancesRessource(G::Professeur, Profs[1], 0);
  EXPECT_FALSE(F.B->FRelationCoursServiceGEP->Existe(autre));
}

}  // namespace NV_FICHIER
}  // namespace nv::test
