// Tests of the rounded outline: the regions (the radius clamped to a small control, no corner
// rounded, all four rounded, the border's band), the links of radius and corners over a tree of
// panels (a radius link broken outside a form's reading, kept while reading and when the radius is
// already the new one; a corner link kept; a child that follows nothing stopping the walk), the
// border painted in the colour of the control's state, and the activation transmitter's cases.
#include <gtest/gtest.h>

#include <QLineEdit>

#include "ui/controls/skins/lecture_fiche.h"
#include "ui/controls/skins/nv_arrondi.h"
#include "ui/controls/skins/panel_arrondi.h"
#include "ui/controls/skins/panel_titre.h"
#include "ui/controls/skins/transmetteur_activation.h"
#include "ui/controls/support/application_qt.h"

using namespace nv;

namespace NV_FICHIER {

using K = TCoinsArrondisKind;

int NombrePixels(const QRegion& ARegion) {
  int n = 0;
  for (const QRect& r : ARegion) n += r.width() * r.height();
  return n;
}

TEST(Arrondi, RegionDUnPetitControleRayonRamene) {
  // 10 x 10 with radius 8: r becomes 10, so the squared top-left corner covers the whole control.
  const QRegion region = TNvCustomArrondi::CalculerRegion(QRect(0, 0, 10, 10), CoinsArrondisDefaut, 8);
  EXPECT_EQ(region, QRegion(0, 0, 10, 10));
  // All four rounded: the ellipse inscribed in the control.
  const QRegion ellipse = TNvCustomArrondi::CalculerRegion(QRect(0, 0, 10, 10), QuatreCoinsArrondis, 8);
  EXPECT_FALSE(ellipse.contains(QPoint(0, 0)));
  EXPECT_FALSE(ellipse.contains(QPoint(9, 9)));
  EXPECT_TRUE(ellipse.contains(QPoint(5, 5)));
  EXPECT_TRUE(ellipse.contains(QPoint(0, 5)));
  EXPECT_EQ(ellipse.boundingRect(), QRect(0, 0, 10, 10));
}

TEST(Arrondi, RegionSansCoinEtAvecQuatreCoins) {
  EXPECT_EQ(TNvCustomArrondi::CalculerRegion(QRect(0, 0, 120, 60), {}, 8), QRegion(0, 0, 120, 60));
  const QRegion quatre = TNvCustomArrondi::CalculerRegion(QRect(0, 0, 120, 60), QuatreCoinsArrondis, 8);
  for (QPoint coin : {QPoint(0, 0), QPoint(119, 0), QPoint(0, 59), QPoint(119, 59)})
    EXPECT_FALSE(quatre.contains(coin)) << coin.x() << "," << coin.y();
  for (QPoint dedans : {QPoint(8, 0), QPoint(0, 30), QPoint(119, 30), QPoint(60, 59), QPoint(60, 30)})
    EXPECT_TRUE(quatre.contains(dedans)) << dedans.x() << "," << dedans.y();
  EXPECT_EQ(quatre.boundingRect(), QRect(0, 0, 120, 60));
  // Three rounded corners: the top-left one square.
  const QRegion trois = TNvCustomArrondi::CalculerRegion(QRect(0, 0, 120, 60), CoinsArrondisDefaut, 8);
  EXPECT_TRUE(trois.contains(QPoint(0, 0)));
  EXPECT_FALSE(trois.contains(QPoint(119, 0)));
  // A rectangle that does not start at 0.
  EXPECT_EQ(TNvCustomArrondi::CalculerRegion(QRect(5, 7, 20, 10), {}, 3), QRegion(5, 7, 20, 10));
}

TEST(Arrondi, BandeDuContour) {
  const QRegion bande = RegionContour(QRegion(0, 0, 4, 3), 1, 1);
  EXPECT_EQ(NombrePixels(bande), 4 * 3 - 2);
  EXPECT_FALSE(bande.contains(QPoint(1, 1)));
  EXPECT_TRUE(bande.contains(QPoint(0, 0)));
  EXPECT_EQ(NombrePixels(RegionContour(QRegion(0, 0, 10, 10), 2, 2)), 100 - 36);
}

class ArbreArrondi : public ::testing::Test {
 protected:
  void SetUp() override { test::AssurerApplicationQt(); }
};

TEST_F(ArbreArrondi, LienDuRayonRompuHorsLecture) {
  TNvPanelArrondi fiche;
  auto* enfant = new TNvPanelArrondi(&fiche);
  auto* simple = new QWidget(enfant);
  auto* petitEnfant = new TNvPanelArrondi(simple);
  // While the form is read: the child already at 5 keeps following.
  {
    TLectureFiche lecture(&fiche);
    petitEnfant->SetRayonCourbure(5);
  }
  EXPECT_TRUE(petitEnfant->GetParentRayonCourbure());
  fiche.SetRayonCourbure(5);
  EXPECT_EQ(enfant->GetRayonCourbure(), 5);
  EXPECT_FALSE(enfant->GetParentRayonCourbure()) << "a new radius outside the reading breaks the link";
  EXPECT_EQ(petitEnfant->GetRayonCourbure(), 5);
  EXPECT_TRUE(petitEnfant->GetParentRayonCourbure()) << "its radius was already the new one";
  fiche.SetRayonCourbure(3);
  EXPECT_EQ(enfant->GetRayonCourbure(), 5) << "no longer follows";
  EXPECT_EQ(petitEnfant->GetRayonCourbure(), 5) << "below a child that follows nothing";
  // Following again takes the parent's radius.
  enfant->SetParentRayonCourbure(true);
  EXPECT_EQ(enfant->GetRayonCourbure(), 3);
  // During the reading the child takes the value and keeps following.
  {
    TLectureFiche lecture(&fiche);
    fiche.SetRayonCourbure(6);
  }
  EXPECT_EQ(enfant->GetRayonCourbure(), 6);
  EXPECT_TRUE(enfant->GetParentRayonCourbure());
}

TEST_F(ArbreArrondi, LienDesCoinsPersistant) {
  TNvPanelArrondi fiche;
  auto* enfant = new TNvPanelArrondi(new QWidget(&fiche));
  fiche.SetCoinsArrondis(QuatreCoinsArrondis);
  EXPECT_EQ(enfant->GetCoinsArrondis(), QuatreCoinsArrondis);
  EXPECT_TRUE(enfant->GetParentCoinsArrondis());
  fiche.SetCoinsArrondis({K::akHautDroit});
  EXPECT_EQ(enfant->GetCoinsArrondis(), TCoinsArrondis{K::akHautDroit}) << "every change reaches it";
  EXPECT_TRUE(enfant->GetParentCoinsArrondis());
}

TEST_F(ArbreArrondi, CoinsEgauxAuParentGardentLeLien) {
  TNvPanelArrondi fiche;
  auto* enfant = new TNvPanelArrondi(&fiche);
  {
    TLectureFiche lecture(&fiche);
    enfant->SetCoinsArrondis({});
  }
  EXPECT_TRUE(enfant->GetParentCoinsArrondis());
  // The parent's corners: the link stays.
  enfant->SetCoinsArrondis(CoinsArrondisDefaut);
  EXPECT_TRUE(enfant->GetParentCoinsArrondis());
  // Others: it breaks; following again takes the parent's.
  enfant->SetCoinsArrondis({});
  EXPECT_FALSE(enfant->GetParentCoinsArrondis());
  enfant->SetParentCoinsArrondis(true);
  EXPECT_EQ(enfant->GetCoinsArrondis(), CoinsArrondisDefaut);
}

TEST_F(ArbreArrondi, BordureDeLEtatDuControle) {
  TNvPanelArrondi panneau;
  panneau.resize(40, 20);
  panneau.SetColor(clWhite);
  panneau.SetBordure(true);
  panneau.GetCouleurBordure()->SetCouleurActive(clRed);
  panneau.GetCouleurBordure()->SetCouleurInactive(clBlue);
  QImage image = panneau.grab().toImage();
  EXPECT_EQ(CouleurDePixel(image.pixel(0, 10)), clRed);
  EXPECT_EQ(CouleurDePixel(image.pixel(20, 10)), clWhite);
  EXPECT_FALSE(panneau.GetMAJRegion()) << "the mask was built at the painting";
  EXPECT_FALSE(panneau.mask().contains(QPoint(39, 19)));
  panneau.setEnabled(false);
  image = panneau.grab().toImage();
  EXPECT_EQ(CouleurDePixel(image.pixel(0, 10)), clBlue);
  // A change of colour alone does not rebuild the region; a resize does.
  panneau.GetCouleurBordure()->SetCouleurInactive(clGreen);
  EXPECT_FALSE(panneau.GetMAJRegion());
  panneau.SetLargeurBordure(2);
  EXPECT_TRUE(panneau.GetMAJRegion());
}

// --- The activation transmitter ------------------------------------------------------------------

TEST_F(ArbreArrondi, TransmetteurDuTitre) {
  TNvPanelTitre titre;
  titre.SetBoutonFermer(true);
  titre.SetBoutonAide(true);
  int activations = 0;
  QObject* emetteur = nullptr;
  titre.SetSurActivation([&](QObject* ASender) {
    ++activations;
    emetteur = ASender;
  });
  titre.setEnabled(false);
  EXPECT_FALSE(titre.LabelTitre()->isEnabledTo(&titre));
  EXPECT_FALSE(titre.ControleBouton(EnumBoutonTitre::Fermer)->isEnabledTo(&titre));
  EXPECT_EQ(activations, 0) << "a deactivation calls nothing";
  titre.setEnabled(true);
  EXPECT_TRUE(titre.LabelTitre()->isEnabled());
  EXPECT_TRUE(titre.ControleBoutonAide()->isEnabled());
  EXPECT_EQ(activations, 1);
  EXPECT_EQ(emetteur, &titre);
}

TEST_F(ArbreArrondi, TransmetteurImbrique) {
  TNvPanelTitre exterieur;
  auto* simple = new QWidget(&exterieur);
  auto* interieur = new TNvPanelTitre(simple);
  auto* saisie = new QLineEdit(interieur);
  int activationsInterieur = 0;
  interieur->SetSurActivation([&](QObject*) { ++activationsInterieur; });
  exterieur.setEnabled(false);
  EXPECT_FALSE(simple->isEnabledTo(&exterieur));
  EXPECT_FALSE(interieur->isEnabledTo(simple));
  EXPECT_FALSE(saisie->isEnabledTo(interieur)) << "the inner container passed it on itself";
  exterieur.setEnabled(true);
  EXPECT_TRUE(saisie->isEnabled());
  EXPECT_EQ(activationsInterieur, 1);
}

TEST_F(ArbreArrondi, TransmetteurSansContenuEtExclusions) {
  // A control without content: nothing to pass on, the event still raised.
  QWidget seul;
  TNvTransmetteurActivation transmetteur(&seul);
  int activations = 0;
  transmetteur.SetSurActivationB([&](QObject* ASender) {
    ++activations;
    EXPECT_EQ(ASender, &seul);
  });
  transmetteur.MAJActivationDesDescandants(true);
  transmetteur.MAJActivationDesDescandants(false);
  EXPECT_EQ(activations, 1);
  // The exclusions are the direct children only.
  QWidget parent;
  auto* exclu = new QWidget(&parent);
  auto* sousExclu = new QWidget(exclu);
  auto* autre = new QWidget(&parent);
  TNvTransmetteurActivation::TransmettreActivation(&parent, false, {exclu});
  EXPECT_TRUE(exclu->isEnabledTo(&parent));
  EXPECT_TRUE(sousExclu->isEnabledTo(exclu)) << "an excluded child is not searched through";
  EXPECT_FALSE(autre->isEnabledTo(&parent));
}

}  // namespace NV_FICHIER
