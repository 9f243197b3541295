// The week-choice window of the export by week offscreen: no week chosen at first and "Exporter" off
// until a week of the year is, on or off again as the weeks change through the control; each week's
// hint its dates; "Exporter" asks the file and closes with Accepted only once a file is chosen;
// "Annuler" closes with Rejected.
#include "ui/server/fiche_export_cloee.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/domain/support/base_zyv_courante.h"
#include "model/params/parametres_annee.h"
#include "ui/controls/support/application_qt.h"

namespace nv::test {
namespace NV_FICHIER {

TypeDomaine SemainesEssaiCLOEE(std::initializer_list<int> ASemaines) {
  TypeDomaine d;
  for (int w : ASemaines) d.Inclure(w);
  return d;
}

class FicheExportCloee : public ::testing::Test {
 protected:
  FicheExportCloee() {
    AssurerApplicationQt();
    DefinirSemaineEtAnneeEssai(B);
    Fiche = std::make_unique<TFicheExportCloeeActualise>(*B.operator->());
    Fiche->SetNomFichier("/tmp/EPX_CRS_SEMAINE.TXT");
  }
  TBaseZyvCourante B;
  std::unique_ptr<TFicheExportCloeeActualise> Fiche;
};

TEST_F(FicheExportCloee, ExporterIsOffUntilAWeekIsChosen) {
  EXPECT_TRUE(Fiche->Domaine().EstVide());
  EXPECT_FALSE(Fiche->BtnExporter->isEnabled());
  struct TCas {
    const char* Quoi;
    TypeDomaine Semaines;
    bool Actif;
  };
  const TCas cas[] = {
      {"one week", SemainesEssaiCLOEE({5}), true},
      {"the first and the last week", SemainesEssaiCLOEE({1, 52}), true},
      {"no week again", TypeDomaine::DomaineVide(), false},
  };
  for (const TCas& c : cas) {
    SCOPED_TRACE(c.Quoi);
    Fiche->SetDomaine(c.Semaines);
    EXPECT_EQ(Fiche->Domaine(), c.Semaines);
    EXPECT_EQ(Fiche->BtnExporter->isEnabled(), c.Actif);
  }
  // Through the control, as the operator's choice reaches it.
  Fiche->ObjetDomaineAbsence->SetDomaine(SemainesEssaiCLOEE({8}));
  Fiche->ObjetDomaineAbsence->PostModificationDomaine();
  EXPECT_TRUE(Fiche->BtnExporter->isEnabled());
}

TEST_F(FicheExportCloee, EachWeeksHintIsItsDates) {
  ASSERT_TRUE(Fiche->ObjetDomaineAbsence->SurAccederInfoFantome);
  for (int w : {1, 3, 52})
    EXPECT_EQ(Fiche->ObjetDomaineAbsence->SurAccederInfoFantome(nullptr, w),
              B->FParametresAnnee->SemaineEnChaine(w, " - "));
}

TEST_F(FicheExportCloee, ExporterClosesOnlyOnceAFileIsChosen) {
  Fiche->SetDomaine(SemainesEssaiCLOEE({1, 2, 3, 4, 5, 8}));
  std::string propose;
  Fiche->ChoisirFichier = [&](std::string& ANom) {
    propose = ANom;
    return false;
  };
  Fiche->setResult(-1);
  Fiche->BtnExporterClick();
  EXPECT_EQ(propose, "/tmp/EPX_CRS_SEMAINE.TXT");
  EXPECT_EQ(Fiche->result(), -1) << "cancelled: the window stays";
  Fiche->ChoisirFichier = [](std::string& ANom) {
    ANom = "/tmp/choisi.txt";
    return true;
  };
  Fiche->BtnExporterClick();
  EXPECT_EQ(Fiche->result(), QDialog::Accepted);
  EXPECT_EQ(Fiche->NomFichier(), "/tmp/choisi.txt");
  EXPECT_EQ(Fiche->Domaine(), SemainesEssaiCLOEE({1, 2, 3, 4, 5, 8}));
}

TEST_F(FicheExportCloee, AnnulerClosesRejected) {
  Fiche->setResult(-1);
  Fiche->BtnAnnuler->click();
  EXPECT_EQ(Fiche->result(), QDialog::Rejected);
}

}  // namespace NV_FICHIER
}  // namespace nv::test
