// The screen capture of the grid form of a conversion, on the Xvfb display capture_ecran.sh starts: the
// form over a 10-sequence grid of 55 minutes, its picture taken as the screen shows it and kept beside
// the test program (parametres_grille.png), drawn (more than the background's colours), the size the form
// took, and its working-day cells where they stand: yellow for a worked day, grey for the others.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QGuiApplication>
#include <set>

#include "core/duree.h"
#include "model/params/parametres_grille.h"
#include "ui/controls/support/application_qt.h"
#include "ui/server/fiche_parametres_grille.h"

using namespace nv;

namespace {

TEST(CaptureEcran, FicheParametresGrille) {
  test::AssurerApplicationQt();
  ASSERT_EQ(QGuiApplication::platformName(), "xcb") << "run by capture_ecran.sh on its Xvfb display";
  TypeParametresGrilleNouvelleBase grille;
  TParametresGrille::InitialiserParametresGrilleNouvelleBase(grille);
  grille.DureeSequence = TypeDuree::CreerDepuisEntier(55, TypeDuree::UnitesMinutes);
  TModeleParametresGrille modele(grille, true);
  TFicheParametresGrille fiche(modele);
  fiche.move(20, 20);
  const QImage capture = test::CaptureEcran(fiche);
  ASSERT_FALSE(capture.isNull());
  EXPECT_EQ(capture.size(), fiche.size());
  std::set<QRgb> couleurs;
  for (int y = 0; y < capture.height(); y += 2)
    for (int x = 0; x < capture.width(); x += 2) couleurs.insert(capture.pixel(x, y));
  EXPECT_GT(couleurs.size(), 3u) << "the form drew its controls";
  const QPoint cellules = fiche.ListeJoursOuvres->mapTo(&fiche, QPoint(0, 0));
  for (uint32_t c = 0; c < NombreJoursHebdo; ++c) {
    const QPoint coin = cellules + QPoint(static_cast<int>(c) * TCellulesJoursOuvres::LargeurCellule + 3, 3);
    EXPECT_EQ(capture.pixel(coin), modele.JourOuvre(c) ? qRgb(255, 255, 0) : qRgb(192, 192, 192)) << c;
  }
  EXPECT_TRUE(capture.save(QCoreApplication::applicationDirPath() + "/parametres_grille.png", "PNG"));
}

}  // namespace
