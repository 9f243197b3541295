// The assistance mail's form offscreen: the fields filled from the mail, the phone's display form on
// its exit, "Envoyer" refused with the box and the focus of the field to fill, then accepted.
#include "ui/server/fiche_envoi_courrier_assistance.h"

#include <gtest/gtest.h>

#include <QApplication>

#include "core/support/dossier_temporaire.h"
#include "ui/controls/support/application_qt.h"

namespace nv::test {
namespace NV_FICHIER {

// Fixes the three strings to one-letter constants, so the tests do not depend on the program's
// real name or versions. The inherited constructor still takes the folder the mail works in.
class TCourrierFiche : public TCourrierAssistance {
 public:
  using TCourrierAssistance::TCourrierAssistance;
  std::string GetStrVersionLogiciel() override { return "L"; }
  std::string GetStrVersionBase() override { return "B"; }
  std::string GetStrNomLogiciel() override { return "P"; }
};

TEST(FicheEnvoiCourrierAssistance, ChampsObligatoiresEtFocus) {
  AssurerApplicationQt();
  DossierTemporaire dossier;
  TCourrierFiche courrier(dossier.Chemin() + "/");
  courrier.Init();
  courrier.FInformationClient.NumeroClient = "C7";
  courrier.FEMailContact = "sav@exemple.fr";
  courrier.SetTelephone("0102030405");
  TFicheEnvoiCourrierAssistance fiche(courrier, false);
  std::vector<std::string> boites;
  // The boxes are recorded as "title|text" instead of being shown, so a refusal does not wait for
  // a click.
  fiche.Informer = [&](const std::string& ATitre, const std::string& ATexte) {
    boites.push_back(ATitre + "|" + ATexte);
  };
  fiche.show();
  QApplication::processEvents();
  EXPECT_EQ(fiche.EditEmailDest->text().toStdString(), "sav@exemple.fr");
  // Ten digits are shown padded with two spaces to twelve characters; the twelve-digit number
  // entered further down gets no padding.
  EXPECT_EQ(fiche.EditTelephone->text().toStdString(), "0102030405  ");
  EXPECT_EQ(fiche.LabelNomExpediteur->text().toStdString(), "Nom de l'expéditeur (Réf. client : C7) : (*)");
  EXPECT_TRUE(fiche.RBDirect->isChecked());
  EXPECT_FALSE(fiche.CBAvecBase->isEnabled());  // no base file named
  // The description and the sender's name are both still empty here; the focus goes to the
  // description first, and to the name only once the description is filled.
  EXPECT_FALSE(fiche.BtnValiderClick());
  ASSERT_EQ(boites.size(), 1u);
  EXPECT_EQ(boites[0], "Envoi impossible !|Un des champs obligatoires n'est pas rempli.");
  // Qt's focusWidget() gives the child that last asked for the focus, even if the window is not
  // active, so this holds offscreen.
  EXPECT_EQ(fiche.focusWidget(), fiche.MemoDescription);
  fiche.MemoDescription->setPlainText("question");
  EXPECT_FALSE(fiche.BtnValiderClick());
  EXPECT_EQ(fiche.focusWidget(), fiche.EditNomExpediteur);
  fiche.EditNomExpediteur->setText("Mme Exp");
  // setText() does not emit textEdited, which Qt reserves for the user's typing, so the signal is
  // sent by hand.
  emit fiche.EditNomExpediteur->textEdited(fiche.EditNomExpediteur->text());
  fiche.EditTelephone->setText("01 02 03 04 05 06");
  fiche.SortieTelephone();
  EXPECT_EQ(courrier.Telephone(), "010203040506");
  EXPECT_EQ(fiche.EditTelephone->text().toStdString(), "010203040506");
  // A base file that does not exist: refused on exit, the previous name kept.
  fiche.EditNomFichier->setText(QString::fromStdString(dossier / "absente.zyv"));
  fiche.SortieFichier();
  EXPECT_EQ(boites.back(), "Base de données inexistante !|Vérifier le nom et le chemin d'accès de la base.");
  EXPECT_EQ(fiche.EditNomFichier->text().toStdString(), "");
  // Accepted with the base file's name empty: that field is not an obligatory one.
  EXPECT_TRUE(fiche.BtnValiderClick());
  EXPECT_EQ(fiche.result(), QDialog::Accepted);
  EXPECT_EQ(courrier.FNomExpediteur, "Mme Exp");
  EXPECT_EQ(courrier.FDescription, std::vector<std::string>{"question"});
}

TEST(FicheEnvoiCourrierAssistance, BaseImposee) {
  AssurerApplicationQt();
  DossierTemporaire dossier;
  TCourrierFiche courrier(dossier.Chemin() + "/");
  courrier.Init();
  // The base is named before the form is built, since the constructor fills the fields from the
  // mail.
  courrier.FNomBase = dossier.Ecrire("ecole.zyv");
  TFicheEnvoiCourrierAssistance fiche(courrier, true);
  EXPECT_EQ(fiche.EditNomFichier->text().toStdString(), "ecole.zyv");
  EXPECT_FALSE(fiche.EditNomFichier->isEnabled());
  // This form is never shown, so isVisible() would be false for every control; isHidden() tells
  // that this one was explicitly hidden.
  EXPECT_TRUE(fiche.BtnParcourir->isHidden());
  EXPECT_TRUE(fiche.CBAvecBase->isEnabled());
  const int hauteur = fiche.ClientHeight();
  fiche.SetVisibiliteChoixBase(false);
  EXPECT_LT(fiche.ClientHeight(), hauteur);
  fiche.SetVisibiliteChoixBase(true);
  // Hiding then showing the choice must restore the exact height, so repeated toggles do not make
  // the window drift.
  EXPECT_EQ(fiche.ClientHeight(), hauteur);
}

}  // namespace NV_FICHIER
}  // namespace nv::test
