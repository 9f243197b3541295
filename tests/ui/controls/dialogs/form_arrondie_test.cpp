// Tests of the rounded forms: the smallest border width, the hit-test table, the scale that fits the
// work area, the title hidden keeping the client height, Escape closing with a control focused, and
// the lookups of a control's form and of a form by name.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QTest>
#include <QTimer>

#include "ui/controls/dialogs/form_arrondie.h"
#include "ui/controls/support/application_qt.h"

using namespace nv;

namespace NV_FICHIER {

// The four values fit the first argument plus three tenths of the second, with halves rounded to
// the even number. A radius of 8 gives 2.4, so 2 + 2 = 4; 5 gives 1.5, so 2 + 2 = 4; 15 gives 4.5,
// so 2 + 4 = 6.
TEST(FormArrondie, BorderWidthMinimal) {
  EXPECT_EQ(BorderWidthMinimal(2, 8), 4);
  EXPECT_EQ(BorderWidthMinimal(2, 10), 5);
  EXPECT_EQ(BorderWidthMinimal(2, 5), 4) << "1.5 rounds to 2";
  EXPECT_EQ(BorderWidthMinimal(2, 15), 6) << "4.5 rounds to 4";
}

// Points are given relative to the client area, so the title strip has negative Y. At Y = -25 the
// point is one pixel below the window's top, since the strip is 26 high.
TEST(FormArrondie, TestDeZone) {
  // A 424 x 211 window, a title of 22: the strip is 26 pixels above the client area.
  TTestZone base;
  base.Largeur = 424;
  base.Hauteur = 211;
  base.HauteurTitre = 22;
  struct TCas {
    const char* Nom;
    int32_t X, Y;
    bool DansTitre, SurBouton, DansGrip, Resizeable;
    int32_t Attendu;
  };
  // The same point can give two answers: near an edge, the resize codes need Resizeable, otherwise
  // the plain answer for the strip or the client area comes back. The client area is 211 - 26 =
  // 185 high, so the bottom edge case lies 3 pixels above its end.
  const std::vector<TCas> cas{
      {"client", 100, 50, false, false, false, false, HTCLIENT},
      {"strip", 100, -10, true, false, false, false, HTOBJECT},
      {"title button", 400, -10, true, true, false, false, HTBORDER},
      {"strip near the top, resizeable", 100, -25, true, false, false, true, HTTOP},
      {"strip near the top, fixed", 100, -25, true, false, false, false, HTOBJECT},
      {"grip", 410, 170, false, false, true, true, HTBOTTOMRIGHT},
      {"bottom edge", 100, 211 - 26 - 3, false, false, false, true, HTBOTTOM},
      {"right edge", 420, 50, false, false, false, true, HTRIGHT},
      {"left edge", 3, 50, false, false, false, true, HTLEFT},
      {"edge, fixed", 3, 50, false, false, false, false, HTCLIENT},
  };
  for (const TCas& c : cas) {
    // A fresh copy for each case keeps the flags of one from leaking into the next.
    TTestZone zone = base;
    zone.X = c.X;
    zone.Y = c.Y;
    zone.DansTitre = c.DansTitre;
    zone.SurBoutonTitre = c.SurBouton;
    zone.DansGrip = c.DansGrip;
    zone.Resizeable = c.Resizeable;
    EXPECT_EQ(TesterZoneFormArrondie(zone), c.Attendu) << c.Nom;
  }
}

// The result is the smaller of the two ratios in percent. For 600 x 1000 in 1280 x 800, the width
// allows 213 and the height 80, so 80 wins.
TEST(FormArrondie, Echelle) {
  EXPECT_EQ(EchelleAjustement(1280, 800, 600, 1000), 80);
  EXPECT_EQ(EchelleAjustement(1280, 800, 600, 500), 160) << "a form that fits is not scaled (160 %: above 100)";
}

class FormSousQTest : public ::testing::Test {
 protected:
  void SetUp() override { test::AssurerApplicationQt(); }
};

class TFormPetitEcran : public TNvSkinFormArrondie {
 public:
  using TNvSkinFormArrondie::TNvSkinFormArrondie;

 protected:
  // A fixed work area makes the expected scale independent of the screen the tests run on.
  QRect ZoneDeTravail() const override { return QRect(0, 0, 1280, 800); }
};

TEST_F(FormSousQTest, ReglagesEtEchelleALAffichage) {
  TNvSkinFormArrondie form(nullptr, "Titre", nullptr, nullptr);
  EXPECT_EQ(form.BorderWidth(), 4);
  // A width below the minimum is raised to it, and that minimum follows the radius: 4 here, then 5
  // once the radius is 10.
  form.SetBorderWidth(0);
  EXPECT_EQ(form.BorderWidth(), 4);
  form.SetRayonCourbure(10);
  form.SetBorderWidth(0);
  EXPECT_EQ(form.BorderWidth(), 5);
  EXPECT_EQ(form.Caption(), "Titre");
  EXPECT_TRUE(form.Fermer());
  EXPECT_FALSE(form.Maximiser());
  form.SetMaximiser(true);
  form.SetAide(true);
  EXPECT_TRUE(form.Maximiser());
  EXPECT_TRUE(form.Aide());
  int aides = 0;
  form.OnBoutonAideTitreClick = [&aides](QObject*) { ++aides; };
  form.Titre()->ControleBoutonAide()->Click();
  EXPECT_EQ(aides, 1) << "no assistant: the form's help event";
  // The client area starts under the border (5), the title and the 4 pixels that complete the
  // strip.
  EXPECT_EQ(form.Client()->geometry().top(), 5 + form.Titre()->height() + 4);

  TFormPetitEcran grande(nullptr, "", nullptr, nullptr);
  grande.resize(600, 1000);
  grande.show();
  // The height ratio, 800 / 1000, applies to both sides: 1000 becomes 800 and 600 becomes 480.
  EXPECT_EQ(grande.height(), 800);
  EXPECT_EQ(grande.width(), 480);
  grande.hide();
}

TEST_F(FormSousQTest, SansTitreGardeLaHauteurDuClient) {
  TNvSkinFormArrondie form(nullptr, "Titre", nullptr, nullptr);
  const int32_t client = form.ClientHeight();
  const int32_t hauteur = form.height();
  // Measured while the title is still shown; this is the height the window must lose, then regain,
  // around an unchanged client area.
  const int32_t bande = form.Titre()->height() + 4;
  form.SetAvecTitre(false);
  EXPECT_EQ(form.ClientHeight(), client);
  EXPECT_EQ(form.height(), hauteur - bande);
  form.SetAvecTitre(true);
  EXPECT_EQ(form.height(), hauteur);
}

TEST_F(FormSousQTest, EchapFermeAvecUnControleActif) {
  TNvSkinFormArrondie form(nullptr, "", nullptr, nullptr);
  auto* champ = new QLineEdit(form.Client());
  // exec() blocks, so the key is sent by a zero timer that fires inside the form's own event loop.
  QTimer::singleShot(0, &form, [champ] {
    champ->setFocus();
    QTest::keyClick(champ, Qt::Key_Escape);
  });
  QTimer garde;
  garde.setSingleShot(true);
  // Without this guard, a form that ignored Escape would hang the test; 99 marks that way out.
  QObject::connect(&garde, &QTimer::timeout, &form, [&form] { form.done(99); });
  garde.start(3000);
  EXPECT_NE(form.exec(), 99) << "closed by Escape, not by the guard";
  EXPECT_EQ(TNvCustomFormArrondie::GetFormParent(champ), &form);
  EXPECT_EQ(TNvCustomFormArrondie::GetFormParent(&form), nullptr) << "never the object itself";
}

TEST_F(FormSousQTest, RechercheParNom) {
  TNvSkinFormArrondie form(nullptr, "", nullptr, nullptr);
  form.setObjectName("FicheEssai");
  form.show();
  // The lookup ignores case: the form is named FicheEssai and sought in lower case.
  EXPECT_EQ(ChercherFormArrondie("ficheessai"), &form);
  EXPECT_EQ(ChercherFormArrondie("autre"), nullptr);
  form.hide();
}

}  // namespace NV_FICHIER
