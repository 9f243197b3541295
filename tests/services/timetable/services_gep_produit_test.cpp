// The national services, the national subject-MEF links and the teachers' national teachers on a product
// base with the product's local proxy lists (the course-link service a recording double that deletes the
// links it is given): a national service deleted after its three course links, in one transaction that a
// refused link rolls back; the required subject and establishment and the optional teacher and discipline;
// the individual number cut to 10 characters; the national teacher dropped with the link kept; durations
// written with no check.
#include "services/timetable/services_gep_produit.h"

#include <gtest/gtest.h>

#include <string>

#include "core/exceptions_serialisables.h"
#include "kernel/support/services_non_attendus.h"
#include "model/params/support/services_non_attendus_modele.h"
#include "model/shared/table_drv_professeur.h"
#include "model/shared/table_drv_professeur_gep.h"
#include "model/timetable/table_zyv_cours.h"
#include "model/timetable/table_zyv_etiquettes_services_cours.h"
#include "model/timetable/table_zyv_relations_professeur.h"
#include "model/timetable/table_zyv_service_gep.h"
#include "services/timetable/support/espions_services.h"
#include "services/timetable/support/previsionnel_services_essai.h"

namespace nv::test {

namespace NV_FICHIER {

class ServicesNationauxProduit : public PrevisionnelServicesEssai {
 protected:
  void SetUp() override {
    PrevisionnelServicesEssai::SetUp();
    J.Base = B.B;
    Liens.Enregistrer(Liste.get());
  }
  uint32_t ServiceGEP() {
    return B.Article(*B->FServiceGEP, [](TypeServiceGEP&) {});
  }
  uint32_t LienCours(uint32_t AService) {
    const uint32_t cours = B.Article(*B->FCours, [](TypeCours&) {});
    return B.Article(*B->FRelationCoursServiceGEP, [&](TypeRelationCoursServiceGEP& r) {
      r.NumeroCoursEdt = cours;
      r.NumeroServiceGEP = AService;
    });
  }

  TJournalEspions J;
  TSuppressionEspion<IServiceRelationCoursServiceGEP> Liens{J, "Liens", NV_TABLE_DE(FRelationCoursServiceGEP)};
};

TEST_F(ServicesNationauxProduit, ADeletionTakesTheCourseLinksFirstAndARefusalKeepsAll) {
  const uint32_t s = ServiceGEP();
  const uint32_t a = LienCours(s), b = LienCours(s), c = LienCours(s);
  J.Refuse = "Liens";
  EXPECT_THROW(Service<IServiceServiceGEP>()->Supprimer(s), EResultat);
  EXPECT_TRUE(B->FServiceGEP->Existe(s));
  J.Refuse.clear();
  Service<IServiceServiceGEP>()->Supprimer(s);
  EXPECT_FALSE(B->FServiceGEP->Existe(s));
  EXPECT_EQ(J.Appels.back(), "Liens.SupprimerTableau " + test::Liste(TCardinalDynArray{a, b, c}) + " 0");
  EXPECT_EQ(B->FRelationCoursServiceGEP->NombreArticles(), 0u);
}

TEST_F(ServicesNationauxProduit, TheSubjectAndEstablishmentAreRequiredTheTeacherAndDisciplineNot) {
  const uint32_t s = ServiceGEP();
  IPtr<IServiceServiceGEP> service = Service<IServiceServiceGEP>();
  EXPECT_THROW(service->ModifierMatiereGEP(s, 0), EExceptionArticleInexistant);
  EXPECT_THROW(service->ModifierEtablissement(s, 0), EExceptionArticleInexistant);
  service->ModifierProfesseurGEP(s, 0);
  service->ModifierDisciplineGEP(s, 0);
  EXPECT_THROW(service->ModifierProfesseurGEP(s, 9999), EExceptionArticleInexistant);
  service->ModifierTraite(s, true);
  EXPECT_TRUE(B->FServiceGEP->Get(s).Traite);
}

TEST_F(ServicesNationauxProduit, ATeachersNationalTeacherIsDroppedWithTheLinkAndItsNumberKept) {
  IPtr<IServiceRelationProfesseurProfesseurGEP> service = Service<IServiceRelationProfesseurProfesseurGEP>();
  const uint32_t prof = B.Article(*B->FProfesseur, [](TypeProfesseur& p) { p.Nom = "P"; });
  const uint32_t gep = B.Article(*B->FProfesseurGEP, [](TypeProfesseurGEP& p) { p.Nom = "G"; });
  uint32_t lien = 0;
  service->Creer(prof, gep, "123456789012", lien);
  EXPECT_EQ(static_cast<std::string>(B->FRelationProfesseurProfesseurGEP->Get(lien).NumeroIndividuGEP), "1234567890");
  service->DeferencerGEP(lien);
  const TypeRelationProfesseurProfesseurGEP lu = B->FRelationProfesseurProfesseurGEP->Get(lien);
  EXPECT_EQ(lu.NumeroProfesseurGEP, 0u);
  EXPECT_EQ(lu.NumeroProfesseur, prof);
  EXPECT_EQ(static_cast<std::string>(lu.NumeroIndividuGEP), "1234567890");
}

TEST_F(ServicesNationauxProduit, TheDurationsOfANationalSubjectMEFLinkAreWrittenWithNoCheck) {
  IPtr<IServiceRelationMatiereMEFGEP> service = Service<IServiceRelationMatiereMEFGEP>();
  const uint32_t lien = B.Article(*B->FRelationMatiereMEFGEP, [](TypeRelationMatiereMEFGEP&) {});
  service->ModifierDureeService(lien, 7);
  service->ModifierDureeMaximum(lien, 0xFFFFFFFFu);
  EXPECT_EQ(B->FRelationMatiereMEFGEP->Get(lien).DureeService, 7u);
  EXPECT_EQ(B->FRelationMatiereMEFGEP->Get(lien).DureeMaximum, 0xFFFFFFFFu);
  EXPECT_THROW(service->ModifierMatiere(lien, 0), EExceptionArticleInexistant);
}

}  // namespace NV_FICHIER
}  // namespace nv::test
