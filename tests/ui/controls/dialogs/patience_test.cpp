// Tests of the wait windows: the values (counting down, bounds, the timed refresh on an injected
// clock, the number shown), the layout's smallest size and the wrapped title, the release of the last
// reference, the other windows disabled while shown and enabled again, Escape with and without the
// interrupt button, and what a skin gives the window: its colours, its gauge's picture and its button's
// font, at creation and when the skin changes while the window is shown.
#include <gtest/gtest.h>

#include <memory>

#include <QAbstractButton>
#include <QPointer>
#include <QTest>

#include "core/support/dossier_temporaire.h"
#include "ui/controls/dialogs/jauge_infinie.h"
#include "ui/controls/dialogs/patience.h"
#include "ui/controls/skinned/nv_bs_controles.h"
#include "ui/controls/skinned/nv_skin_button.h"
#include "ui/controls/skins/nvbs_skin_data.h"
#include "ui/controls/support/application_qt.h"
#include "ui/controls/support/skin_essai.h"

using namespace nv;

namespace NV_FICHIER {

// The window belongs to the references held on it, and `FReference` is normally the only one. The
// raw pointer given by `Nouvelle` is therefore good only until `FReference` is cleared or
// replaced.
class Patience : public ::testing::Test {
 protected:
  // Qt needs its application object before the first QWidget is made, so this has to come before
  // any call to `Nouvelle`.
  void SetUp() override { test::AssurerApplicationQt(); }
  // A window held by one reference.
  TNvSkinPatience* Nouvelle(TNvPatienceOptions AOptions) {
    // The reference is taken at once, so the window has an owner from the start. A second call in
    // the same test releases the first window, and pointers to it must not be used afterwards.
    auto* fenetre = new TNvSkinPatience(nullptr, "Essai", AOptions);
    FReference = IPtr<IProgression>(fenetre);
    return fenetre;
  }
  IPtr<IProgression> FReference;
};

TEST_F(Patience, DecroissantMaximum50Progresser70DonneZero) {
  TNvSkinPatience* f = Nouvelle({NvPODecroissant});
  // Counting down, the maximum is also the starting value: 50 here. The values are unsigned, so 50
  // - 70 has to be held at 0 and not become a number near four thousand million.
  f->SetValeurMax(50);
  EXPECT_EQ(f->Valeur(), 50u);
  f->Progresser(70);
  EXPECT_EQ(f->Valeur(), 0u) << "no wrap-around";
  f->SetValeurMin(10);
  EXPECT_EQ(f->Valeur(), 0u) << "counting down, the minimum leaves the value";
}

TEST_F(Patience, CroissantMinimumEtPlafond) {
  TNvSkinPatience* f = Nouvelle({});
  f->SetValeurMin(10);
  EXPECT_EQ(f->Valeur(), 10u);
  // 10 + 95 = 105 is cut to 100, the maximum in force when the test sets none.
  f->Progresser(95);
  EXPECT_EQ(f->Valeur(), 100u);
  f->SetValeur(7);
  EXPECT_EQ(f->Valeur(), 7u) << "SetValeur does not clamp";
  // A step of 0 still applies the bounds: the 7 that `SetValeur` let through is brought up to the
  // minimum, 10.
  f->Progresser(0);
  EXPECT_EQ(f->Valeur(), 10u);
}

TEST_F(Patience, ActualisationSurTimerUneFoisParDemiSeconde) {
  TNvSkinPatience* f = Nouvelle({NvPOActualisationSurTimer});
  uint32_t maintenant = 10000;
  f->SetHorloge([&] { return maintenant; });
  // Setting the bound refreshes at once, at 10000 on the injected clock. The count is read after
  // it, so that refresh is not part of the differences below.
  f->SetValeurMax(1000);
  const uint32_t avant = f->NombreActualisations();
  // These ten steps fall between 10000 and 10090, all too close to the last refresh to cause
  // another.
  for (int i = 0; i < 10; ++i) {
    f->Progresser(1);
    maintenant += 10;
  }
  EXPECT_EQ(f->NombreActualisations(), avant) << "within 500 ms of the bound's refresh";
  // The clock goes from 10100 to 10600. The first step of the next loop is then 600 ms after the
  // last refresh and draws the value 11; the nine that follow are within 90 ms of it, so the gauge
  // stays at 11 while the value goes on to 20.
  maintenant += 500;
  for (int i = 0; i < 10; ++i) {
    f->Progresser(1);
    maintenant += 10;
  }
  EXPECT_EQ(f->NombreActualisations(), avant + 1);
  EXPECT_EQ(f->JaugeSkinnee()->value(), 11) << "the value when it refreshed";
  f->SetValeurMax(2000);
  EXPECT_EQ(f->NombreActualisations(), avant + 2) << "the bounds always refresh";
}

TEST_F(Patience, LeChiffreRestantSaufEnDecroissant) {
  TNvSkinPatience* f = Nouvelle({NvPOChiffreProgression, NvPOAfficherRestant});
  // With a maximum of 100, what remains is 100 - 30 = 70.
  f->SetValeur(30);
  EXPECT_EQ(f->TexteProgression(), "70");
  EXPECT_TRUE(f->JaugeSkinnee()->isTextVisible());
  f->SetOptions({NvPOChiffreProgression, NvPOAfficherRestant, NvPODecroissant});
  // Passing through 31 makes the next call a real change of value under the new options. Counting
  // down, the value is itself what remains, so 30 is shown as it is and not turned into 70.
  f->SetValeur(31);
  f->SetValeur(30);
  EXPECT_EQ(f->TexteProgression(), "30");
}

TEST_F(Patience, TaillesEtOptions) {
  TNvSkinPatience* f = Nouvelle({NvPOInfinie});
  EXPECT_EQ(f->ClientWidth(), 400);
  EXPECT_EQ(f->ClientHeight(), 80);
  EXPECT_EQ(f->Image()->width(), 80) << "the logo is a square as high as the client area";
  EXPECT_EQ(f->JaugeInfinie()->height(), 16);
  // `isHidden` is asked because the window is not shown here: `isVisible` would be false for all
  // its children, whatever the options.
  EXPECT_FALSE(f->JaugeInfinie()->isHidden());
  EXPECT_TRUE(f->Progression()->isHidden());
  EXPECT_TRUE(f->BoutonInterrompre()->isHidden());
  const std::string mot(40, 'm');
  // The height of a one-line title is measured before the long one is set, so the comparison does
  // not depend on the font of the machine.
  const int32_t uneLigne = f->LabelTitre()->height();
  f->SetChangeTitre(mot + " " + mot + " " + mot + " " + mot + " " + mot + " " + mot);
  EXPECT_GT(f->LabelTitre()->height(), 3 * uneLigne);
  EXPECT_GT(f->ClientHeight(), 80) << "a long title wraps and the window grows";
  // The logo is as wide as the window is high, so growing in height also widens the window. At 80
  // high the sum is exactly 400; at 120 it would be 440.
  EXPECT_EQ(f->ClientWidth(), std::max(400, f->ClientHeight() + 316 + 4));
  // `SetOptions` replaces the whole set. Leaving out `NvPOInfinie` brings the ordinary gauge back
  // and stops the endless one.
  f->SetOptions({NvPOAvecInterruption, NvPOInfoSecondaire});
  EXPECT_FALSE(f->BoutonInterrompre()->isHidden());
  EXPECT_FALSE(f->LabelTexteSecondaire()->isHidden());
  EXPECT_FALSE(f->Progression()->isHidden());
  EXPECT_FALSE(f->JaugeInfinie()->StartAuto());
  EXPECT_EQ(f->GetOptions(), (TNvPatienceOptions{NvPOAvecInterruption, NvPOInfoSecondaire}));
}

TEST_F(Patience, LeBoutonDInterruptionDemandeLArret) {
  TNvSkinPatience* f = Nouvelle({NvPOAvecInterruption});
  EXPECT_FALSE(f->Interruption());
  static_cast<QAbstractButton*>(f->BoutonInterrompre())->click();
  EXPECT_TRUE(f->Interruption());
  EXPECT_TRUE(f->InterrompreDemandee());
}

TEST_F(Patience, LibererPatienceSurLaDerniereReferenceDetruit) {
  IPtr<IProgression> p;
  CreerPatienceSkinnee("Essai", {NvPOInfinie}, true, p);
  // varies: the interface does not say which window implements it
  QPointer<QWidget> fenetre(dynamic_cast<QWidget*>(p.get()));
  ASSERT_TRUE(fenetre);
  EXPECT_TRUE(fenetre->isVisible());
  // With two references, the first `LibererPatience` hides the window and clears the caller's
  // pointer, and the second destroys it. The QPointer tells the two apart, since it becomes null
  // only on destruction.
  IPtr<IProgression> seconde = p;
  LibererPatience(p);
  EXPECT_EQ(p, nullptr);
  ASSERT_TRUE(fenetre) << "a second reference keeps it";
  EXPECT_FALSE(fenetre->isVisible());
  LibererPatience(seconde);
  EXPECT_FALSE(fenetre);
}

TEST_F(Patience, UneFenetreDAttenteDesactiveLesAutresPuisLesReactive) {
  QWidget principale, dejaInactive, cachee;
  principale.show();
  dejaInactive.show();
  dejaInactive.setEnabled(false);
  TNvSkinPatience* f = Nouvelle({NvPOInfinie});
  f->Afficher();
  EXPECT_FALSE(principale.isEnabled());
  EXPECT_TRUE(f->isEnabled());
  EXPECT_TRUE(cachee.isEnabled()) << "hidden windows are left";
  f->Masquer();
  EXPECT_TRUE(principale.isEnabled());
  EXPECT_FALSE(dejaInactive.isEnabled()) << "exactly those it disabled";
  f->Afficher();
  EXPECT_FALSE(principale.isEnabled());
  // Destruction has to enable the others as `Masquer` does, otherwise `principale` would stay
  // closed to input with no wait window left to release it.
  FReference = nullptr;
  EXPECT_TRUE(principale.isEnabled()) << "also when destroyed shown";
}

TEST_F(Patience, EchapEstLeBoutonDInterruptionQuandIlEstMontreSinonRien) {
  for (bool avecBouton : {false, true}) {
    SCOPED_TRACE(avecBouton);
    QWidget principale;
    principale.show();
    TNvSkinPatience* f = Nouvelle(avecBouton ? TNvPatienceOptions{NvPOAvecInterruption} : TNvPatienceOptions{});
    f->Afficher();
    QTest::keyClick(f, Qt::Key_Escape);
    EXPECT_TRUE(f->isVisible()) << "the processing ends the window";
    EXPECT_FALSE(principale.isEnabled());
    EXPECT_EQ(f->Interruption(), avecBouton);
    // Released while `principale` still exists, because the window's destruction enables again
    // what it disabled.
    FReference = nullptr;
  }
}

// A skin in the colour set given, with a gauge (its filled part green) and a button whose font is
// Arial 9 bold.
TNvbsSkinData* SkinDePatience(const std::string& ADossier, const TJeuxCouleurs& AJeu) {
  // One colour stands for one column: 12 for the gauge, 33 for the button's three states. The
  // rectangles below read left, top, right, bottom, so `6,0,12,4` is the green half.
  std::vector<TColor> jauge(6, JeuxCouleursOlive().CouleurLight);
  jauge.insert(jauge.end(), 6, 0x0033FF33);
  std::vector<TColor> bouton;
  for (int i = 0; i < 3; ++i)
    for (TColor c : test::CouleursNuancierOlive()) bouton.push_back(c);
  EcrireFichierSkin(ADossier + "/patience.skn",
                    "[images]\nCI_jauge = images/CI_jauge.bmp\nbouton = images/bouton.bmp\n"
                    "[jauge]\nimage = CI_jauge\nnormal = 0,0,6,4\nenfonce = 6,0,12,4\n"
                    "[bouton]\nimage = bouton\nnormal = 0,0,11,4\nsurvol = 11,0,22,4\nenfonce = 22,0,33,4\n"
                    "police = Arial,9,g,$00112233\n",
                    {{"CI_jauge", test::ImageNuancier(jauge, 4)}, {"bouton", test::ImageNuancier(bouton, 4)}});
  auto* skin = Creer<TNvbsSkinData>();
  skin->LoadFromCompressedFile(ADossier + "/patience.skn");
  // The pictures are painted in the olive colours, so that set is given first and another one
  // comes as a change from it. Only `CouleurLight` is compared: a set sharing olive's would not be
  // applied.
  skin->SetSkinJeuxCouleurs(JeuxCouleursOlive());
  if (AJeu.CouleurLight != JeuxCouleursOlive().CouleurLight) skin->SetSkinJeuxCouleurs(AJeu);
  return skin;
}

// The colour painted in the window's free area, right of the "Veuillez patienter." text.
TColor CouleurPeinte(TNvSkinPatience& AFenetre) {
  const QImage image = AFenetre.grab().toImage();
  // The point is 20 pixels from the right edge and 12 from the bottom. If the layout put a control
  // there, its colour would be read in place of the window's.
  return CouleurDePixel(image.pixel(image.width() - 20, image.height() - 12));
}

TEST_F(Patience, LeSkinDonneSesCouleursSaJaugeEtLaPoliceDuBouton) {
  test::DossierTemporaire dossier;
  UniqueObjet<TNvbsSkinData> olive(SkinDePatience(dossier.Chemin(), JeuxCouleursOlive()));
  {
    TNvSkinPatience* sans = Nouvelle({NvPOAvecInterruption});
    EXPECT_EQ(sans->Couleur(), JeuxCouleursSouris().CouleurClaire) << "without a skin";
    EXPECT_EQ(sans->Arrondi().GetCouleurBordure()->CouleurActive(), JeuxCouleursSouris().CouleurFoncee);
    EXPECT_TRUE(sans->JaugeSkinnee()->BitmapJauge().Vide());
    FReference = nullptr;
  }
  auto* fenetre = new TNvSkinPatience(nullptr, "Essai", {NvPOAvecInterruption}, olive.get());
  FReference = IPtr<IProgression>(fenetre);
  EXPECT_EQ(fenetre->NvSkinInformations().GetNvSkinData(), olive.get());
  EXPECT_EQ(fenetre->Couleur(), JeuxCouleursOlive().CouleurLight) << "applied at once";
  EXPECT_EQ(fenetre->Arrondi().GetCouleurBordure()->CouleurActive(), JeuxCouleursOlive().CouleurFoncee);
  EXPECT_EQ(fenetre->JaugeSkinnee()->GetNvSkinData(), olive.get());
  EXPECT_FALSE(fenetre->JaugeSkinnee()->BitmapJauge().Vide()) << "the gauge's picture from the skin";
  auto* bouton = static_cast<TNvbsSkinButton*>(fenetre->BoutonInterrompre());
  EXPECT_EQ(bouton->GetNvSkinData(), olive.get());
  EXPECT_EQ(bouton->font().family(), "Arial");
  EXPECT_EQ(bouton->font().pointSize(), 9) << "the skin's font of the buttons";
  EXPECT_TRUE(bouton->font().bold());
  fenetre->Afficher();
  QApplication::processEvents();
  EXPECT_EQ(CouleurPeinte(*fenetre), JeuxCouleursOlive().CouleurLight);
  // Another skin while the window is shown: the window takes its colours at once.
  UniqueObjet<TNvbsSkinData> menthe(SkinDePatience(dossier.Chemin(), JeuxCouleursMenthe()));
  fenetre->NvSkinInformations().SetNvSkinData(menthe.get());
  // The colour is expected before any event is processed, so the change cannot wait for a repaint;
  // the painted pixel is checked after the events have run.
  EXPECT_EQ(fenetre->Couleur(), JeuxCouleursMenthe().CouleurLight);
  EXPECT_EQ(fenetre->Arrondi().GetCouleurBordure()->CouleurActive(), JeuxCouleursMenthe().CouleurFoncee);
  QApplication::processEvents();
  EXPECT_EQ(CouleurPeinte(*fenetre), JeuxCouleursMenthe().CouleurLight);
  fenetre->Masquer();
  // `FReference` is a member of the fixture and outlives the test's locals. Cleared here, it lets
  // the window go before the skins it uses.
  FReference = nullptr;
}

}  // namespace NV_FICHIER
