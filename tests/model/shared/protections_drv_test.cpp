// The protected articles of the calendar, alternation, label, forecast, contract, staff-function,
// staff-profile, teacher-function, letter-template, medical-item, case-file object, exit-regime and exam
// tables: each remembered number makes its article answer
// EstModifiable / EstSupprimable as its table's rules say, leaves the other articles free, is forgotten
// by Vider, and follows rollbacks (given back when a registration is undone, gone when it was made
// inside the rolled-back level).
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "model/shared/base_xi_drv.h"
#include "model/shared/support/cles_references.h"
#include "model/shared/table_cp_lettres.h"
#include "model/shared/table_drv_alternance.h"
#include "model/shared/table_drv_autorisation_personnel.h"
#include "model/shared/table_drv_calendrier.h"
#include "model/shared/table_drv_contrat.h"
#include "model/shared/table_drv_dossiers.h"
#include "model/shared/table_drv_etiquette_cours.h"
#include "model/shared/table_drv_fonction_personnel.h"
#include "model/shared/table_drv_fonction_prof.h"
#include "model/shared/table_drv_medical.h"
#include "model/shared/table_drv_niveau.h"
#include "model/shared/table_drv_regimes_examens.h"

namespace nv::test {
namespace NV_FICHIER {

using OA = TypeOrigineCreationAlternance;

struct CasProtection {
  const char* table;
  // Remembers ANumero as the protected article (0: forgets it); nil when the table cannot forget one.
  std::function<void(TBaseXiDrv&, uint32_t)> proteger;
  bool peutOublier;
  bool modifiable, supprimable;  // the protected article's answers
};

const CasProtection CasProteges[] = {
    {"TXiPeriodeCalendrier", [](TBaseXiDrv& b, uint32_t n) { b.FPeriodeCalendrier->_Affecter_NumeroAnneeComplete(n); },
     true, false, false},
    {"TXiAlternance", [](TBaseXiDrv& b, uint32_t n) { b.FAlternance->_AffecterAlternanceStd(OA::OCA_Vide, n); }, true,
     false, false},
    {"TXiAlternance", [](TBaseXiDrv& b, uint32_t n) { b.FAlternance->_AffecterAlternanceStd(OA::OCA_Pre_H, n); }, true,
     false, false},
    {"TXiAlternance",
     [](TBaseXiDrv& b, uint32_t n) { b.FAlternance->_AffecterAlternanceStd(OA::OCA_PreSiTrim_T23, n); }, true, false,
     false},
    {"TXiAlternance", [](TBaseXiDrv& b, uint32_t n) { b.FAlternance->_AffecterAlternanceStd(OA::OCA_PreSiSem_S2, n); },
     true, false, false},
    {"TXiRelationAlternancePeriodeCalendrierCalendrier",
     [](TBaseXiDrv& b, uint32_t n) { b.FRelationAlternancePeriodeCalendrierCalendrier->SetNumeroArticleVide(n); }, true,
     true, false},
    {"TXiEtiquetteCours", [](TBaseXiDrv& b, uint32_t n) { b.FEtiquetteCours->Affecter_NumeroStd(n); }, false, true,
     false},
    {"TXiClassePrev", [](TBaseXiDrv& b, uint32_t n) { b.FClassePrev->SetNumeroArticleVide(n); }, true, false, false},
    {"TXiContrat", [](TBaseXiDrv& b, uint32_t n) { b.FContrat->SetNumeroArticleVide(n); }, true, true, false},
    {"TXiFonctionPersonnel", [](TBaseXiDrv& b, uint32_t n) { b.FFonctionPersonnel->AjouterPreExistants(n); }, false,
     false, false},
    {"TXiAutorisationPersonnel", [](TBaseXiDrv& b, uint32_t n) { b.FAutorisationPersonnel->AjouterPreExistants(n); },
     false, false, false},
    {"TXiFonctionProf", [](TBaseXiDrv& b, uint32_t n) { b.FFonctionProf->AjouterPreExistants(n); }, false, false,
     false},
    {"TXiLettreTypeDRV", [](TBaseXiDrv& b, uint32_t n) { b.FLettreType->AjouterPreExistants(n); }, false, false, false},
    {"TXiInfoMedicale", [](TBaseXiDrv& b, uint32_t n) { b.FInfoMedicale->AjouterPreExistants(n); }, false, false,
     false},
    {"TXiObjetDossier", [](TBaseXiDrv& b, uint32_t n) { b.FObjetDossier->SetNumeroEnvoiCourrierStage(n); }, true, false,
     false},
    {"TXiRegimeSortie", [](TBaseXiDrv& b, uint32_t n) { b.FRegimeSortie->SetNumeroArticleVide(n); }, true, false,
     false},
    {"TXiExamenScolaire", [](TBaseXiDrv& b, uint32_t n) { b.FExamenScolaire->AjouterPreExistants(n); }, false, false,
     false},
};

class Protections : public ::testing::TestWithParam<CasProtection> {
 protected:
  Protections() : FBase(Creer<TBaseXiDrv>(0)), FFabrique(*FBase) {}

  UniqueObjet<TBaseXiDrv> FBase;
  TFabriqueArticles FFabrique;
};

TEST_P(Protections, AnswersOfTheProtectedArticle) {
  const CasProtection& c = GetParam();
  TXiClientServeur_& table = FFabrique.Table(c.table);
  const uint32_t protege = FFabrique.Creer(c.table);
  const uint32_t libre = FFabrique.Creer(c.table);
  EXPECT_TRUE(table.EstModifiable(protege));
  EXPECT_TRUE(table.EstSupprimable(protege));
  c.proteger(*FBase, protege);
  EXPECT_EQ(table.EstModifiable(protege), c.modifiable);
  EXPECT_EQ(table.EstSupprimable(protege), c.supprimable);
  EXPECT_TRUE(table.EstModifiable(libre));
  EXPECT_TRUE(table.EstSupprimable(libre));
  // The table itself refuses nothing: the services ask first.
  EXPECT_NO_THROW(table.DetruireCS_(protege));
}

TEST_P(Protections, ViderForgetsTheProtectedNumber) {
  const CasProtection& c = GetParam();
  TXiClientServeur_& table = FFabrique.Table(c.table);
  const uint32_t protege = FFabrique.Creer(c.table);
  c.proteger(*FBase, protege);
  table.Vider();
  // The first article created again takes the same number, and is free.
  const uint32_t nouveau = FFabrique.Creer(c.table);
  ASSERT_EQ(nouveau, protege);
  EXPECT_TRUE(table.EstModifiable(nouveau));
  EXPECT_TRUE(table.EstSupprimable(nouveau));
}

TEST_P(Protections, RollbacksGiveTheNumbersBack) {
  const CasProtection& c = GetParam();
  TXiClientServeur_& table = FFabrique.Table(c.table);
  const uint32_t protege = FFabrique.Creer(c.table);
  const uint32_t libre = FFabrique.Creer(c.table);
  c.proteger(*FBase, protege);

  // A registration made inside the rolled-back level leaves no protected number.
  table.InitTransaction();
  c.proteger(*FBase, libre);
  table.Rollback();
  EXPECT_TRUE(table.EstModifiable(libre));
  EXPECT_TRUE(table.EstSupprimable(libre));
  EXPECT_EQ(table.EstSupprimable(protege), c.supprimable);

  // A number forgotten inside the rolled-back level comes back.
  if (c.peutOublier) {
    table.InitTransaction();
    c.proteger(*FBase, 0);
    EXPECT_TRUE(table.EstSupprimable(protege));
    table.Rollback();
    EXPECT_EQ(table.EstModifiable(protege), c.modifiable);
    EXPECT_EQ(table.EstSupprimable(protege), c.supprimable);
  }

  // A committed level keeps what it did.
  table.InitTransaction();
  c.proteger(*FBase, libre);
  table.Commit();
  EXPECT_FALSE(table.EstSupprimable(libre));
}

INSTANTIATE_TEST_SUITE_P(Drv, Protections, ::testing::ValuesIn(CasProteges),
                         [](const ::testing::TestParamInfo<CasProtection>& AInfo) {
                           return std::string(AInfo.param.table + 3) + std::to_string(AInfo.index);
                         });

}  // namespace NV_FICHIER
}  // namespace nv::test
