// The screen-capture test of the week-domain editor, on the Xvfb display capture_ecran.sh starts: in
// mePeriode, 52 weeks on a 521-pixel strip with the period starts [10, 20], each week's cell at
// ((i - 1) * 10 + 1) shows its period's colour at its centre ($800080, $008080, $808000), and the
// period band holds a black triangle whose tip stands on the left edge of weeks 10 and 20, none on
// week 1. Then in meDomaineCommeListe a Ctrl-click on week 12 changes that cell and no other.
#include <gtest/gtest.h>

#include <vector>

#include <QGuiApplication>
#include <QTest>

#include "core/date_heure.h"
#include "ui/controls/support/application_qt.h"
#include "ui/controls/weeks/editeur_domaine.h"

using namespace nv;

namespace {

TypeDomaine Debuts(std::initializer_list<int32_t> ASemaines) {
  TypeDomaine d;
  for (int32_t w : ASemaines) d.Inclure(w);
  return d;
}

TEST(CaptureEcran, EditeurDomainePeriodes) {
  test::AssurerApplicationQt();
  ASSERT_EQ(QGuiApplication::platformName(), "xcb") << "run by capture_ecran.sh on its Xvfb display";
  TCustomDomaine editeur(nullptr, EncoderDate(2026, 9, 7));
  editeur.resize(523, 48);
  editeur.move(40, 40);
  editeur.SetModeEdition(TypeModeEditionCustomDomaine::mePeriode);
  editeur.SetDomainePeriodes(Debuts({10, 20}));
  const QImage capture = test::CaptureEcran(editeur);
  const QRect bande = editeur.PanelDomaine()->geometry();
  ASSERT_EQ(bande.width(), 521);
  const int32_t y = bande.top() + bande.height() / 2;
  for (int32_t i = 1; i <= 52; ++i) {
    const TColor attendue = i < 10 ? 0x800080 : i < 20 ? 0x008080 : 0x808000;
    EXPECT_EQ(test::CouleurAu(capture, bande.left() + (i - 1) * 10 + 1 + 5, y), attendue) << "week " << i;
  }
  // The triangles: black at the top of the marker, its tip on the week's left edge.
  const QRect periodes = editeur.PanelPeriodes()->geometry();
  ASSERT_GT(periodes.height(), 2);
  for (int32_t semaine : {10, 20}) {
    const int32_t pointe = periodes.left() + (semaine - 1) * 10;
    EXPECT_EQ(test::CouleurAu(capture, pointe, periodes.top() + 1), clBlack) << "week " << semaine;
    EXPECT_EQ(test::CouleurAu(capture, pointe, periodes.top() + periodes.height() - 2), clBlack) << "week " << semaine;
    EXPECT_NE(test::CouleurAu(capture, pointe - 4, periodes.top() + periodes.height() - 2), clBlack);
  }
  for (int32_t x = periodes.left(); x < periodes.left() + 12; ++x)
    EXPECT_NE(test::CouleurAu(capture, x, periodes.top() + 1), clBlack) << "no marker on week 1, x " << x;
}

TEST(CaptureEcran, EditeurDomaineCtrlClicUneCellule) {
  test::AssurerApplicationQt();
  ASSERT_EQ(QGuiApplication::platformName(), "xcb") << "run by capture_ecran.sh on its Xvfb display";
  TCustomDomaine editeur(nullptr, EncoderDate(2026, 9, 7));
  editeur.resize(523, 40);
  editeur.move(40, 40);
  editeur.SetModeEdition(TypeModeEditionCustomDomaine::meDomaineCommeListe);
  editeur.SetCouleurSelection(clRed);
  editeur.SetCouleurNonSelection(clWhite);
  const QImage avant = test::CaptureEcran(editeur);
  const QRect bande = editeur.PanelDomaine()->geometry();
  const int32_t y = bande.top() + bande.height() / 2;
  QTest::mouseClick(editeur.PanelDomaine(), Qt::LeftButton, Qt::ControlModifier, QPoint(11 * 10 + 5, 10));
  const QImage apres = test::CaptureFenetreMontree(editeur);
  for (int32_t i = 1; i <= 52; ++i) {
    const int32_t x = bande.left() + (i - 1) * 10 + 1 + 5;
    if (i == 12) {
      EXPECT_EQ(test::CouleurAu(avant, x, y), clWhite);
      EXPECT_EQ(test::CouleurAu(apres, x, y), clRed);
    } else
      EXPECT_EQ(test::CouleurAu(apres, x, y), test::CouleurAu(avant, x, y)) << "week " << i;
  }
}

}  // namespace
