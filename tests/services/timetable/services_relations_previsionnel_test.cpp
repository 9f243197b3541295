// The relation tables of the forecast services on a product base with the product's local proxy lists: a
// father-son link made under a root leaves the root's father and gives the son its father, under a father
// naming none makes it its own; a deleted link makes its son a root father, even a plain son; a link's
// service or relation changed after the new one is checked (0 refused); the class structures' links.
#include "services/timetable/services_relations_previsionnel.h"

#include <gtest/gtest.h>

#include "model/shared/table_drv_division_gep.h"
#include "model/timetable/table_zyv_relation_classe_prev_mef.h"
#include "model/timetable/table_zyv_service_previsionnel.h"
#include "model/timetable/table_zyv_structure_prv.h"
#include "services/timetable/support/previsionnel_services_essai.h"

namespace nv::test {
namespace NV_FICHIER {

class RelationsPrevisionnel : public PrevisionnelServicesEssai {
 protected:
  IPtr<IServiceRelationServicesPrevisionnels> Liens() { return Service<IServiceRelationServicesPrevisionnels>(); }
  // A service written as it stands, its father as given.
  uint32_t Ecrit(bool AEstPere, uint32_t APere) {
    return B.Article(*B->FServicePrevisionnel, [&](TypeServicePrevisionnel& s) {
      s.NumeroClassePrev = Classe;
      s.NumeroMatiere = Francais;
      s.EstPere = AEstPere;
      s.NumeroServicePere = APere;
    });
  }
};

TEST_F(RelationsPrevisionnel, ALinkSetsItsFatherAndItsSonAndItsDeletionMakesTheSonARoot) {
  const uint32_t racine = Racine();
  const uint32_t fils = Ecrit(false, 0);
  uint32_t lien = 0;
  Liens()->Creer(racine, fils, lien);
  EXPECT_EQ(Lu(racine).NumeroServicePere, racine) << "a root stays its own father";
  EXPECT_TRUE(Lu(racine).EstPere);
  EXPECT_EQ(Lu(fils).NumeroServicePere, racine);
  EXPECT_FALSE(Lu(fils).EstPere) << "its father flag kept";
  // A father naming none becomes its own.
  const uint32_t orphelin = Ecrit(false, 0);
  const uint32_t autre = Ecrit(false, 0);
  Liens()->Creer(orphelin, autre, lien);
  EXPECT_EQ(Lu(orphelin).NumeroServicePere, orphelin);
  EXPECT_TRUE(Lu(orphelin).EstPere);
  // Deleting a link: the former son is a root father, even a plain son.
  Liens()->Supprimer(B->FRelationServicesPrevisionnels->NumeroArticleDeServiceFilsNumero(fils));
  EXPECT_TRUE(Lu(fils).EstPere);
  EXPECT_EQ(Lu(fils).NumeroServicePere, fils);
  EXPECT_EQ(Lu(racine).NombreDeFils, 0u) << "the count is the forecast-service service's";
  // A link to a missing service is refused before anything is written.
  const TInstantanePrevisionnel avant(*B.operator->());
  EXPECT_THROW(Liens()->Creer(racine, 9999, lien), EExceptionReferencementInvalide);
  TInstantanePrevisionnel(*B.operator->()).VerifierEgal(avant);
}

TEST_F(RelationsPrevisionnel, AServicesSubjectMEFLinkIsChangedOnlyToExistingRecords) {
  IPtr<IServiceRelationServicePrevisionnelMatiereMEF> liens = Service<IServiceRelationServicePrevisionnelMatiereMEF>();
  const uint32_t service = Racine();
  const uint32_t mef = MEF("6G", Sixieme, 20);
  const uint32_t r1 = RelationMEF(mef);
  const uint32_t r2 = RelationMEF(mef);
  uint32_t lien = 0;
  liens->Creer(service, r1, lien);
  EXPECT_THROW(liens->ModifierServicePrev(lien, 0), EExceptionArticleInexistant);
  EXPECT_THROW(liens->ModifierRelationMatiereMEF(lien, 0), EExceptionArticleInexistant);
  liens->ModifierRelationMatiereMEF(lien, r2);
  EXPECT_EQ(B->FRelationServicePrevisionnelMatiereMEF->Get(lien).NumeroRelationMatiereMEF, r2);
  const uint32_t autre = Racine();
  liens->ModifierServicePrev(lien, autre);
  EXPECT_EQ(B->FRelationServicePrevisionnelMatiereMEF->Get(lien).NumeroServicePrev, autre);
  liens->SupprimerTableau({lien}, TypeOptionOperationTableau::OOT_AnnulerSiErreur);
  EXPECT_EQ(B->FRelationServicePrevisionnelMatiereMEF->NombreArticles(), 0u);
}

TEST_F(RelationsPrevisionnel, AClassStructuresLinkIsAPlainRecord) {
  IPtr<IServiceRelationStructureServiceClassePrev> liens = Service<IServiceRelationStructureServiceClassePrev>();
  uint32_t structure = 0;
  Service<IServiceStructureClassePrev>()->Creer(0, TypeGenreDureePrev::gdpClasse, 3, structure);
  const uint32_t service = Racine();
  uint32_t lien = 0;
  liens->Creer(structure, service, lien);
  EXPECT_EQ(B->FRelationStructureServiceClassePrev->NumerosStructuresDeServiceNumero(service),
            TCardinalDynArray{structure});
  EXPECT_THROW(liens->Creer(0, service, lien), EExceptionReferencementInvalide);
  liens->Supprimer(lien);
  EXPECT_EQ(B->FRelationStructureServiceClassePrev->NombreArticles(), 0u);
}

}  // namespace NV_FICHIER
}  // namespace nv::test
