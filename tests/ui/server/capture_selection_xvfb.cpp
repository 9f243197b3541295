// The screen capture of the selection form, on the Xvfb display capture_ecran.sh starts: kind 4 over the
// test school, whose two classes lie in its two calendars, under the two calendar titles; the class of
// the first calendar selected from inside the form's loop, its picture taken as the screen shows it and
// kept beside the test program (selection.png): both title rows in the list's title colour, the
// selected row in its palette's selection colour and the other class's row not, the form at the right of
// the rectangle it was shown for, 12 pixels above its top, on that rectangle's screen.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>

#include "engine/domain/support/base_zyv_courante.h"
#include "engine/domain/table_selection.h"
#include "ui/controls/skinned/outils_couleurs_dessin.h"
#include "ui/controls/support/application_qt.h"
#include "ui/server/fiche_selection.h"

using namespace nv;

namespace {

TEST(CaptureEcran, FicheSelectionDeuxCalendriers) {
  test::AssurerApplicationQt();
  ASSERT_EQ(QGuiApplication::platformName(), "xcb") << "run by capture_ecran.sh on its Xvfb display";
  test::TBaseZyvCourante base;
  test::TEcoleEssai ecole(base);
  TypeOptionsGenreSelection& options = OptionsGenreSelection(TypeGenreSelection::SelectionClasses);
  options.UniquementExtraits = false;
  ContexteSelection().AvecTitresCalendriers = true;
  OublierPremierAffichageSelection();
  TFicheSelection fiche;
  fiche.Base = base.operator->();
  fiche.ReInitialiserSelection(TypeGenreSelection::SelectionClasses, 0, false, false, false, TypeDroitDe::DE_Voir,
                               TypeDroitQuoi{});
  ASSERT_EQ(ContexteSelection().NbTitresCalendriers(), 2u);
  const TypeRectangleFiche rect{60, 100, 180, 124};
  QImage capture;
  QRect cadre;
  QTimer::singleShot(0, [&] {
    fiche.SelectionnerRangee(2);
    capture = test::CaptureFenetreMontree(fiche);
    cadre = fiche.frameGeometry();
    fiche.BoutonAnnulerClick();
  });
  fiche.Afficher(rect, ContexteSelection().NombreLignesAffichees());
  ContexteSelection().AvecTitresCalendriers = false;
  options = OptionsGenreSelectionInitiales(TypeGenreSelection::SelectionClasses);
  ASSERT_FALSE(capture.isNull());
  EXPECT_TRUE(capture.save(QCoreApplication::applicationDirPath() + "/selection.png", "PNG"));

  // A point inside a row of the list, in the capture's coordinates.
  auto pointRangee = [&](uint32_t ARangee) {
    const QRect r = fiche.RectangleRangee(ARangee);
    return QPoint(r.right() - 6, r.center().y());
  };
  const TColor titre = ColorToRGB(fiche.CouleurTitres());
  const TColor selection = ColorToRGB(fiche.CouleurSelection());
  for (const uint32_t rangee : {1u, 3u}) {
    const QPoint p = pointRangee(rangee);
    EXPECT_EQ(test::CouleurAu(capture, p.x(), p.y()), titre) << "title row " << rangee;
    // The calendar's name written on it.
    const QRect r = fiche.RectangleRangee(rangee);
    int ecrits = 0;
    for (int y = r.top() + 1; y < r.bottom() - 1; ++y)
      for (int x = r.left() + 1; x < r.left() + 80; ++x) ecrits += test::CouleurAu(capture, x, y) != titre;
    EXPECT_GT(ecrits, 20) << "the title of row " << rangee;
  }
  const QPoint choisie = pointRangee(2), autre = pointRangee(4);
  EXPECT_EQ(test::CouleurAu(capture, choisie.x(), choisie.y()), selection) << "the selected class";
  EXPECT_NE(test::CouleurAu(capture, autre.x(), autre.y()), selection) << "the other class";
  EXPECT_NE(titre, selection);
  EXPECT_EQ(cadre.topLeft(), QPoint(rect.Droite, rect.Haut - 12)) << "beside its rectangle";
  QScreen* ecran = QGuiApplication::screenAt(QPoint(rect.Gauche, rect.Haut));
  ASSERT_NE(ecran, nullptr);
  EXPECT_TRUE(ecran->geometry().contains(cadre)) << "on the rectangle's screen";
}

}  // namespace
