// The screen-capture tests of the colours, run on a real X display (Xvfb, started by
// capture_ecran.sh; never on the offscreen platform): a window shows the 21 colour sets as rows of
// 20 x 20 swatches and a picture drawn in "Olive" recoloured into "Fraise", drawn with its $00FF00FF
// pixels left out; the screen's pixels must be the colours themselves.
#include <gtest/gtest.h>

#include <QPainter>

#include "ui/controls/skins/moteur_skin.h"
#include "ui/controls/skins/nvbs_skin_data.h"
#include "ui/controls/support/application_qt.h"
#include "ui/controls/support/skin_essai.h"

using namespace nv;

namespace {

// Swatch i of set j at (MargeGalerie + i × PasGalerie, MargeGalerie + j × PasGalerie), 20 x 20.
constexpr int MargeGalerie = 10, PasGalerie = 24, CoteCase = 20;
// The recoloured picture, each of its pixels drawn as a 10 x 10 block, at (OrigineImage, MargeGalerie).
constexpr int OrigineImage = 200, Agrandissement = 10;
constexpr TColor Fond = 0x406080;

class TGalerie : public QWidget {
 public:
  TGalerie() {
    resize(OrigineImage + 12 * Agrandissement, MargeGalerie * 2 + NombreJeuxCouleursPredefinis * PasGalerie);
    UniqueObjet<TNvbsSkinData> skin(Creer<TNvbsSkinData>());
    FImage.reset(test::NuancierOlive());
    const TJeuxCouleurs fraise = JeuxCouleurs(EnumJeuCouleurs::Fraise);
    skin->ChangeCouleurBitmap(FImage.get(), JeuxCouleursOlive(), &fraise, false);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter peintre(this);
    peintre.fillRect(rect(), QColor(PixelDeCouleur(Fond)));
    for (int32_t j = 0; j < NombreJeuxCouleursPredefinis; ++j) {
      const std::vector<TColor> teintes = test::TeintesDe(JeuxCouleurs(static_cast<EnumJeuCouleurs>(j)));
      for (size_t i = 0; i < teintes.size(); ++i)
        peintre.fillRect(
            QRect(MargeGalerie + static_cast<int>(i) * PasGalerie, MargeGalerie + j * PasGalerie, CoteCase, CoteCase),
            QColor(PixelDeCouleur(teintes[i])));
    }
    const QImage image = ImageTransparente(*FImage, QRect(0, 0, FImage->Largeur(), FImage->Hauteur()), clFuchsia);
    peintre.drawImage(QRect(OrigineImage, MargeGalerie, image.width() * Agrandissement, Agrandissement), image);
  }

 private:
  UniqueObjet<TBitmap> FImage;
};

TEST(CaptureEcran, JeuxDeCouleursEtImageRecoloree) {
  test::AssurerApplicationQt();
  ASSERT_EQ(QGuiApplication::platformName(), "xcb") << "run by capture_ecran.sh on its Xvfb display";
  TGalerie galerie;
  const QImage capture = test::CaptureEcran(galerie);
  ASSERT_EQ(capture.size(), galerie.size());
  for (int32_t j = 0; j < NombreJeuxCouleursPredefinis; ++j) {
    const TJeuxCouleurs jeu = JeuxCouleurs(static_cast<EnumJeuCouleurs>(j));
    const std::vector<TColor> teintes = test::TeintesDe(jeu);
    for (size_t i = 0; i < teintes.size(); ++i) {
      const int x = MargeGalerie + static_cast<int>(i) * PasGalerie + CoteCase / 2,
                y = MargeGalerie + j * PasGalerie + CoteCase / 2;
      EXPECT_EQ(test::CouleurAu(capture, x, y), teintes[i]) << jeu.Nom << " " << i;
    }
  }
  // The picture: Fraise's seven shades, then the background where it was $00FF00FF, then white,
  // black and the grey it kept.
  std::vector<TColor> attendues = test::TeintesDe(JeuxCouleurs(EnumJeuCouleurs::Fraise));
  attendues.insert(attendues.end(), {Fond, clWhite, clBlack, test::GrisEssai});
  for (size_t i = 0; i < attendues.size(); ++i)
    EXPECT_EQ(test::CouleurAu(capture, OrigineImage + static_cast<int>(i) * Agrandissement + Agrandissement / 2,
                              MargeGalerie + Agrandissement / 2),
              attendues[i])
        << i;
}

}  // namespace
