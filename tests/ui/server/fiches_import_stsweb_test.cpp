// The STS-Web import's windows offscreen: the choice frame's boxes as made and in its three cases (classes
// left out take the hidden groups and the services with them; teachers left out take the services'
// teachers; the services' teachers kept give both service kinds), the choice's box answering the frame's
// model on OK and nothing on Cancel, the teachers' options dialog as the run opens it.
#include "ui/server/fiches_import_stsweb.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QGroupBox>
#include <QTimer>
#include <string>

#include "ui/controls/dialogs/dialogues_etendus.h"
#include "ui/controls/support/application_qt.h"

namespace nv::test {
namespace NV_FICHIER {

using enum EnumChoixImportSTSWEB;

EnsChoixImportSTSWEB Ens(std::initializer_list<EnumChoixImportSTSWEB> AChoix) {
  EnsChoixImportSTSWEB e;
  for (EnumChoixImportSTSWEB c : AChoix) e.Inclure(c);
  return e;
}

TEST(FichesImportSTSWEB, LeCadreCommeIlEstFait) {
  AssurerApplicationQt();
  TFrameChoixImportSTSWEB cadre;
  EXPECT_EQ(cadre.LabelExplication->text().toStdString(), TexteExplicationChoixSTSWEB);
  EXPECT_TRUE(cadre.LabelExplication->wordWrap());
  EXPECT_EQ(cadre.CheckMEF->Caption(), "MEF");
  EXPECT_EQ(cadre.CheckEnseignant->Caption(), "Enseignants");
  EXPECT_EQ(cadre.CheckClasse->Caption(), "Classes");
  EXPECT_EQ(cadre.CheckServices->Caption(), "Services");
  EXPECT_EQ(cadre.CheckAvecEnseignants->Caption(), TexteConserverEnseignantsSTSWEB);
  EXPECT_TRUE(cadre.CheckGroupes->isHidden());
  for (TNvCustomCheckBox* c : std::initializer_list<TNvCustomCheckBox*>{cadre.CheckMEF, cadre.CheckEnseignant,
                                                                        cadre.CheckClasse, cadre.CheckGroupes})
    EXPECT_TRUE(c->Checked()) << c->Caption();
  EXPECT_TRUE(cadre.CheckServices->CBChecked());
  EXPECT_FALSE(cadre.CheckAvecEnseignants->Checked());
  EXPECT_TRUE(cadre.CheckAvecEnseignants->isEnabled());
  EXPECT_EQ(cadre.GetChoix(), Ens({CISTS_MEF, CISTS_ENS, CISTS_CLASSE, CISTS_GROUPE, CISTS_SERVICE}));
}

// Each case a click on the frame's boxes (a box set by program is clicked), then what the boxes show and
// the choice they give.
TEST(FichesImportSTSWEB, LesTroisCasDuCadre) {
  AssurerApplicationQt();
  {
    SCOPED_TRACE("sans les classes");
    TFrameChoixImportSTSWEB cadre;
    cadre.CheckClasse->SetChecked(false);
    EXPECT_FALSE(cadre.CheckGroupes->Checked());
    EXPECT_FALSE(cadre.CheckGroupes->isEnabled());
    EXPECT_FALSE(cadre.CheckServices->isEnabled());
    EXPECT_FALSE(cadre.CheckAvecEnseignants->isEnabled());
    EXPECT_EQ(cadre.GetChoix(), Ens({CISTS_MEF, CISTS_ENS}));
    cadre.CheckClasse->SetChecked(true);
    EXPECT_TRUE(cadre.CheckGroupes->Checked());
    EXPECT_TRUE(cadre.CheckServices->isEnabled());
    EXPECT_TRUE(cadre.CheckAvecEnseignants->isEnabled());
    EXPECT_EQ(cadre.GetChoix(), Ens({CISTS_MEF, CISTS_ENS, CISTS_CLASSE, CISTS_GROUPE, CISTS_SERVICE}));
  }
  {
    SCOPED_TRACE("sans les enseignants");
    TFrameChoixImportSTSWEB cadre;
    cadre.CheckAvecEnseignants->SetChecked(true);
    cadre.CheckEnseignant->SetChecked(false);
    EXPECT_FALSE(cadre.CheckAvecEnseignants->Checked());
    EXPECT_FALSE(cadre.CheckAvecEnseignants->isEnabled());
    EXPECT_TRUE(cadre.CheckServices->isEnabled());
    EXPECT_EQ(cadre.GetChoix(), Ens({CISTS_MEF, CISTS_CLASSE, CISTS_GROUPE, CISTS_SERVICE}));
  }
  {
    SCOPED_TRACE("les enseignants des services");
    TFrameChoixImportSTSWEB cadre;
    cadre.CheckMEF->SetChecked(false);
    cadre.CheckAvecEnseignants->SetChecked(true);
    EXPECT_EQ(cadre.GetChoix(), Ens({CISTS_ENS, CISTS_CLASSE, CISTS_GROUPE, CISTS_SERVICE, CISTS_SERVICEAVECENS}));
    // The services left out take their teachers out of the choice and out of reach.
    cadre.CheckServices->CheckBox()->SetChecked(false);
    EXPECT_FALSE(cadre.CheckAvecEnseignants->isEnabled());
    EXPECT_EQ(cadre.GetChoix(), Ens({CISTS_ENS, CISTS_CLASSE, CISTS_GROUPE}));
  }
}

// The box is found among the windows once its modal loop runs, its frame clicked, then OK or Cancel.
void RepondreALaBoite(bool AValider) {
  QTimer::singleShot(0, [AValider] {
    TBoiteChoixImportSTSWEB* boite = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w->isVisible() && w->objectName() == "BoiteChoixImportSTSWEB")
        // varies: a top-level window of any class; the one of that name is the box.
        boite = dynamic_cast<TBoiteChoixImportSTSWEB*>(w);
    ASSERT_NE(boite, nullptr);
    boite->Frame()->CheckClasse->SetChecked(false);
    TNvbsSkinButton* bouton = boite->Bouton(AValider ? TNvBDBouton::NvBOK : TNvBDBouton::NvBCancel);
    ASSERT_NE(bouton, nullptr);
    bouton->OnClick(bouton);
  });
}

TEST(FichesImportSTSWEB, LaBoiteDuChoixRendLeModeleDuCadre) {
  AssurerApplicationQt();
  TDialoguesImportSTSWEBFenetres dialogues;
  TModeleChoixImportSTSWEB choix;
  choix.CocherMEF(false);
  RepondreALaBoite(true);
  ASSERT_TRUE(dialogues.ChoixDonnees(choix));
  EXPECT_EQ(choix.GetChoix(), Ens({CISTS_ENS})) << "the choice given, then the frame's click";

  TModeleChoixImportSTSWEB intact;
  RepondreALaBoite(false);
  EXPECT_FALSE(dialogues.ChoixDonnees(intact));
  EXPECT_EQ(intact.GetChoix(), TModeleChoixImportSTSWEB().GetChoix());
}

TEST(FichesImportSTSWEB, LeDialogueDesOptionsDesProfesseurs) {
  AssurerApplicationQt();
  for (const bool actif : {true, false}) {
    SCOPED_TRACE(actif);
    TCheckBoxOpenDialog dialogue;
    const std::string fichier = std::string(NV_RACINE_SOURCES) + "/tests/exchange/national/fixtures/sts/sts_edt.xml";
    PreparerOptionsProfesseursSTSWEB(dialogue, fichier, true, true, actif);
    EXPECT_EQ(dialogue.NombreDeParametre(), 2u);
    EXPECT_FALSE(dialogue.ConteneurHautVisible());
    EXPECT_EQ(dialogue.GroupBoxParametre()->title().toStdString(), " Paramètres ");
    EXPECT_EQ(dialogue.Parametre(1)->text().toStdString(), LibelleImporterNouveauxProfesseurs);
    EXPECT_EQ(dialogue.Parametre(2)->text().toStdString(), LibelleMettreAJourProfesseurs);
    EXPECT_TRUE(dialogue.Parametre(1)->isChecked());
    EXPECT_EQ(dialogue.Parametre(2)->isEnabled(), actif);
    EXPECT_EQ(dialogue.Parametre(2)->isChecked(), actif) << "checked only when it can be";
    EXPECT_EQ(dialogue.Parametre(1)->width(), 300);
    EXPECT_EQ(dialogue.defaultSuffix().toStdString(), "XML");
    EXPECT_EQ(dialogue.directory().absolutePath().toStdString() + "/sts_edt.xml", fichier);
  }
}

}  // namespace NV_FICHIER
}  // namespace nv::test
