// Tests of the sorted string list: its 20-pixel sort bar shown with one or two sorts, the layout on a
// resize, the cursors centred over their columns, a cursor dragged onto another column with simulated
// mouse events (sorting again) and dropped back on its own (inverting), and the double click.
#include <gtest/gtest.h>

#include <string>

#include <QMouseEvent>
#include <QTest>

#include "ui/controls/lists/liste_triee.h"
#include "ui/controls/support/application_qt.h"

using namespace nv;

namespace NV_FICHIER {

// Drives a sorted list widget through its public setters and synthetic mouse events, then checks
// geometry, scroll position and the callbacks fired. The fixture builds three 60-pixel columns and
// turns each sort or inversion callback into a short text, so a test compares one string to check
// both which callbacks ran and in what order. This base is constructed before the fixture's
// members, so the Qt application exists when the list widget is built.
struct TApplicationAvant {
  TApplicationAvant() { test::AssurerApplicationQt(); }
};

class ListeTriee : public ::testing::Test, private TApplicationAvant {
 protected:
  ListeTriee() {
    FListe.Liste().setFrameShape(QFrame::NoFrame);
    FListe.Liste().Modele().SetFixedCols(0);
    // With the frame off and no fixed column, the three columns fit in the 300 pixels set below,
    // so their positions do not depend on horizontal scrolling.
    for (const char* nom : {"A", "B", "C"}) FListe.DefinirColonne(nom, 60, nullptr, nullptr, nullptr, nullptr);
    FListe.SurTrierColonnes = [this](void* ASender, TypeTrisChanges ATris) {
      EXPECT_EQ(ASender, &FListe);
      FEvenements += "T" + std::to_string(ATris);
    };
    FListe.SurInverserTri = [this](void*, TypeTrisChanges ATris) { FEvenements += "I" + std::to_string(ATris); };
    FListe.resize(300, 200);
    // A child of a hidden widget reports isVisible() as false, so the visibility checks need the
    // list shown.
    FListe.show();
  }
  // sendEvent delivers synchronously, so results can be checked right after the call. A release
  // names the left button as its cause but reports no button still held.
  void Souris(QWidget* ACible, QEvent::Type AType, QPoint APoint) {
    QMouseEvent evenement(AType, APoint, ACible->mapToGlobal(APoint), Qt::LeftButton,
                          AType == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, {});
    QApplication::sendEvent(ACible, &evenement);
  }
  // The picture's centre over the bar's abscissa AX.
  void Glisser(TCurseurTri<TZyVSortedStringList>& ACurseur, int32_t AX) {
    const QPoint centre(ACurseur.LargeurImage() / 2, ACurseur.HauteurImage() / 2);
    Souris(ACurseur.Image(), QEvent::MouseButtonPress, centre);
    const QPoint arrivee = ACurseur.Image()->mapFrom(FListe.PanelTri(), QPoint(AX, 5));
    Souris(ACurseur.Image(), QEvent::MouseMove, arrivee);
    // Mapped again instead of reusing arrivee: if the move shifted the picture, the same bar point
    // has other local coordinates.
    Souris(ACurseur.Image(), QEvent::MouseButtonRelease, ACurseur.Image()->mapFrom(FListe.PanelTri(), QPoint(AX, 5)));
  }

  TZyVSortedStringList FListe;
  std::string FEvenements;
};

TEST_F(ListeTriee, BandeauDeVingtPixels) {
  EXPECT_FALSE(FListe.PanelTri()->isVisible());
  EXPECT_EQ(FListe.Liste().geometry(), QRect(0, 0, 300, 200));
  FListe.SetNombreTris(1);
  EXPECT_TRUE(FListe.PanelTri()->isVisible());
  EXPECT_EQ(FListe.PanelTri()->geometry(), QRect(0, 0, 300, 20));
  EXPECT_EQ(FListe.Liste().geometry(), QRect(0, 20, 300, 180));
  EXPECT_TRUE(FListe.Curseur(1)->isVisible());
  EXPECT_FALSE(FListe.Curseur(2)->isVisible());
  FListe.SetNombreTris(2);
  EXPECT_TRUE(FListe.Curseur(2)->isVisible());
  FListe.resize(250, 150);
  EXPECT_EQ(FListe.PanelTri()->geometry(), QRect(0, 0, 250, 20));
  EXPECT_EQ(FListe.Liste().geometry(), QRect(0, 20, 250, 130));
  // Placed at y = 1, an 18-pixel cursor leaves one pixel free above and below in the 20-pixel bar.
  EXPECT_EQ(FListe.Curseur(1)->height(), 18);
  FListe.SetNombreTris(0);
  EXPECT_FALSE(FListe.PanelTri()->isVisible());
  EXPECT_EQ(FListe.Liste().geometry(), QRect(0, 0, 250, 150));
  // With no sort left the cursor is hidden, not destroyed, so the pointer stays usable.
  EXPECT_NE(FListe.Curseur(2), nullptr);
}

TEST_F(ListeTriee, CurseurCentreSurSaColonne) {
  FListe.SetNombreTris(1);
  FListe.SetNomColonneTri(1, "B");
  EXPECT_EQ(FListe.GetNomColonneTri(1), "B");
  // Only one sort is recorded: setting the number of sorts fired nothing.
  EXPECT_EQ(FEvenements, "T1");
  TCurseurTri<TZyVSortedStringList>& curseur = *FListe.Curseur(1);
  EXPECT_EQ(curseur.LargeurImage(), 16);
  const TZyVStringList& liste = FListe.Liste();
  // The picture alone is centred, without the label: (60 - 16) / 2 puts it 22 pixels into column
  // B.
  EXPECT_EQ(curseur.x(), liste.PositionColParNom("B") + (60 - curseur.LargeurImage()) / 2);
  EXPECT_EQ(curseur.y(), 1);
  curseur.SetLibelle("Nom");
  EXPECT_EQ(FListe.GetLibelleTri(1), "Nom");
  EXPECT_EQ(curseur.width(), curseur.LargeurImage() + curseur.Label()->width());
}

TEST_F(ListeTriee, GlisserUnCurseurTriePuisInverse) {
  FListe.SetNombreTris(1);
  FListe.SetNomColonneTri(1, "A");
  // Naming the column has already recorded T1; cleared so that only the drags count.
  FEvenements.clear();
  TCurseurTri<TZyVSortedStringList>& curseur = *FListe.Curseur(1);
  Glisser(curseur, FListe.Liste().PositionColParNom("C") + 30);
  EXPECT_EQ(FListe.GetNomColonneTri(1), "C");
  EXPECT_EQ(FEvenements, "T1");
  EXPECT_FALSE(curseur.Dragging());
  // 20 pixels into C is off its middle but still within its 60, so the drop inverts instead of
  // sorting.
  Glisser(curseur, FListe.Liste().PositionColParNom("C") + 20);
  EXPECT_EQ(FEvenements, "T1I1");
  QTest::mouseDClick(curseur.Image(), Qt::LeftButton);
  // Four characters precede the double click, so this compares just the first event it causes;
  // later ones are not checked.
  EXPECT_EQ(FEvenements.substr(0, 6), "T1I1T1");
}

TEST_F(ListeTriee, UnTriAmeneLaLigneSelectionneeEnVue) {
  FListe.Liste().Modele().SetRowCount(31);
  FListe.Liste().Modele().AjouterSelection(25);
  // Shows that selecting row 25 does not scroll by itself.
  ASSERT_EQ(FListe.Liste().Modele().TopRow(), 1);
  FListe.SetNombreTris(1);
  FListe.SetNomColonneTri(1, "B");
  EXPECT_EQ(FEvenements, "T1");
  EXPECT_GT(FListe.Liste().Modele().TopRow(), 1);
  EXPECT_LE(FListe.Liste().Modele().TopRow(), 25);
  // Together with the top row at most 25, this means row 25 is entirely in view, without fixing
  // the exact top row.
  EXPECT_GE(FListe.Liste().DrawInfo().LastFullVisibleRow, 25);
}

// The drag properties are the inner list's, the sorted list itself never starting a drag.
TEST_F(ListeTriee, LeModeEtLeCurseurDeGlisserSontCeuxDeLaListeInterieure) {
  EXPECT_EQ(FListe.DragMode(), TDragMode::dmManual);
  FListe.SetDragMode(TDragMode::dmAutomatic);
  FListe.SetDragCursor(QCursor(Qt::PointingHandCursor));
  const TGlisserControle* interieure = TGlisserControle::De(FListe.Liste());
  ASSERT_NE(interieure, nullptr);
  EXPECT_EQ(interieure->DragMode(), TDragMode::dmAutomatic);
  EXPECT_EQ(interieure->DragCursor().shape(), Qt::PointingHandCursor);
  EXPECT_EQ(FListe.DragMode(), TDragMode::dmAutomatic);
  EXPECT_EQ(FListe.DragCursor().shape(), Qt::PointingHandCursor);
  EXPECT_EQ(TGlisserControle::De(FListe), nullptr);
}

}  // namespace NV_FICHIER
