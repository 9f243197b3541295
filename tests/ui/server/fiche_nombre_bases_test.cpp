// The windowed reopen menu and its settings form on the offscreen platform: the menu built over a
// QMenu and over the library's popup menu (hidden numbered actions, the click opening the base of its tag, captions
// from the rules), and TFicheNombreBases, a dialog box (choices 1 to 20 with the remembered number selected, its
// buttons
// "&Annuler" and "&Valider", "&Valider" enabled and focused only for another number, which it stores before rebuilding
// the menus and closing with 1; "&Annuler" changes nothing and closes with 2).
#include <gtest/gtest.h>

#include <cstdlib>

#include "app/menu_reouverture_bases.h"
#include "core/support/dossier_temporaire.h"
#include "core/support/versions.h"
#include "core/valeurs_session.h"
#include "ui/controls/skinned/nv_popup_menu.h"
#include "ui/controls/support/application_qt.h"
#include "ui/server/fiche_nombre_bases.h"
#include "ui/server/menu_rouvrir_qt.h"

#include <QApplication>
#include <QMenu>

namespace nv::test {
namespace NV_FICHIER {

class FenetresRouvrir : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { AssurerApplicationQt(); }
  void SetUp() override {
    ASSERT_TRUE(FDossier.Valide());
    InitialiserRegistreApplication(Version("X", 3, 2, 7), 10, TEmplacementsRegistre{FDossier / "m", FDossier / "u"});
  }
  void TearDown() override { LibererRegistreApplication(); }

  DossierTemporaire FDossier;
};

// The reopen menu over a plain QMenu and over the library's popup menu.
template <class TMenu>
void VerifierMenuRouvrir(DossierTemporaire& ADossier) {
  DefinirNombreBasesMemorisees(3);
  const std::string a = ADossier.Ecrire("a.zyv"), c = ADossier.Ecrire("c.zyv");
  EcrireValeurSession("Base 1", a);
  EcrireValeurSession("Base 2", ADossier / "b.zyv");
  EcrireValeurSession("Base 3", c);
  TMenu menu;
  TMenuRouvrirQt adaptateur(&menu);
  int32_t ouverte = 0;
  const auto elements = ConstruireMenuRouvrir(adaptateur, [&](int32_t n) { ouverte = n; }, {});
  ASSERT_EQ(menu.actions().size(), 5);
  EXPECT_TRUE(menu.actions()[3]->isSeparator());
  EXPECT_EQ(menu.actions()[4]->text().toStdString(), "Paramétrage...");
  MettreAJourMenuRouvrir(elements, false);
  EXPECT_EQ(menu.actions()[0]->text().toStdString(), "1:  " + a);
  EXPECT_EQ(menu.actions()[1]->text().toStdString(), "2:  " + c);
  EXPECT_FALSE(menu.actions()[2]->isVisible());
  EXPECT_EQ(LireBaseRecente(2), c);
  menu.actions()[1]->trigger();
  EXPECT_EQ(ouverte, 2);
  // Built again, the old actions are gone.
  ConstruireMenuRouvrir(adaptateur, {}, {});
  EXPECT_EQ(menu.actions().size(), 5);
}

TEST_F(FenetresRouvrir, TheMenuOverQtActions) { VerifierMenuRouvrir<QMenu>(FDossier); }

TEST_F(FenetresRouvrir, TheMenuOverThePopupMenuOfTheLibrary) { VerifierMenuRouvrir<TNvPopupMenu>(FDossier); }

TEST_F(FenetresRouvrir, TheFormEnablesValiderOnlyForAnotherNumber) {
  DefinirNombreBasesMemorisees(5);
  int reconstructions = 0;
  TFicheNombreBases fiche([&] { ++reconstructions; });
  fiche.show();
  ASSERT_EQ(fiche.ComboNombreBases->count(), 20);
  EXPECT_EQ(fiche.ComboNombreBases->itemText(0).toStdString(), "1");
  EXPECT_EQ(fiche.ComboNombreBases->itemText(19).toStdString(), "20");
  EXPECT_EQ(fiche.NombreChoisi(), 5u);
  EXPECT_FALSE(fiche.BtnValider->isEnabled());
  EXPECT_EQ(fiche.focusWidget(), fiche.BtnAnnuler);
  EXPECT_EQ(fiche.LabelNombreBases->text().toStdString(), "Nombre de bases précédemment ouvertes");
  EXPECT_EQ(fiche.LabelAfficherMenuRouvrir->text().toStdString(), "à afficher dans le menu rouvrir.");
  EXPECT_EQ(fiche.windowTitle().toStdString(), "Paramétrage");
  EXPECT_EQ(fiche.Caption(), "Paramétrage");
  EXPECT_EQ(fiche.BtnValider->Caption(), "&Valider");
  EXPECT_EQ(fiche.BtnAnnuler->Caption(), "&Annuler");
  EXPECT_LT(fiche.BtnAnnuler->x(), fiche.BtnValider->x()) << "the bar's order of kinds";

  fiche.ComboNombreBases->setCurrentIndex(11);
  EXPECT_TRUE(fiche.BtnValider->isEnabled());
  EXPECT_EQ(fiche.focusWidget(), fiche.BtnValider);
  fiche.ComboNombreBases->setCurrentIndex(4);
  EXPECT_FALSE(fiche.BtnValider->isEnabled());
  EXPECT_EQ(fiche.focusWidget(), fiche.BtnAnnuler);

  fiche.ComboNombreBases->setCurrentIndex(11);
  fiche.BtnValider->click();
  EXPECT_EQ(fiche.DernierBoutonClique(), TNvBDBouton::NvBOK);
  EXPECT_EQ(BoutonEnModalResult(fiche.DernierBoutonClique()), 1);
  EXPECT_FALSE(fiche.isVisible());
  EXPECT_EQ(NombreBasesMemorisees(), 12u);
  EXPECT_EQ(LireValeurSession(NomValeurNombreBasesMemorisees), "12");
  EXPECT_EQ(reconstructions, 1);
}

TEST_F(FenetresRouvrir, AnnulerChangesNothing) {
  DefinirNombreBasesMemorisees(3);
  EcrireNombreBasesMemorisees();
  TFicheNombreBases fiche;  // no menu-rebuild routine installed
  fiche.show();
  fiche.ComboNombreBases->setCurrentIndex(0);
  fiche.BtnAnnuler->click();
  EXPECT_EQ(BoutonEnModalResult(fiche.DernierBoutonClique()), 2);
  EXPECT_EQ(NombreBasesMemorisees(), 3u);
  EXPECT_EQ(LireValeurSession(NomValeurNombreBasesMemorisees), "3");
}

}  // namespace NV_FICHIER
}  // namespace nv::test
