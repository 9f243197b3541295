// Tests of the skinned memo: its outline, the bar beside it (page = visible lines + 1, hidden when all
// fits or with the memo, a nil bar accepted, a bar moved scrolls the memo) and one line per wheel event.
#include <gtest/gtest.h>

#include <QScrollBar>
#include <QTest>
#include <QWheelEvent>

#include "ui/controls/skinned/nv_skin_memo.h"
#include "ui/controls/support/application_qt.h"

using namespace nv;

namespace NV_FICHIER {

// The memo and its bar are separate children of one window, which owns both. Nothing here links
// them: a test does so with SetVScrollBar.
class SkinMemo : public ::testing::Test {
 protected:
  void SetUp() override {
    test::AssurerApplicationQt();
    FFenetre = std::make_unique<QWidget>();
    FFenetre->resize(300, 200);
    FMemo = new TNvSkinMemo(FFenetre.get());
    FMemo->setGeometry(10, 10, 200, 100);
    FBarre = new TNvbsSkinScrollBar(FFenetre.get());
    FBarre->setGeometry(210, 10, 16, 100);
    FFenetre->show();
    // The number of visible lines depends on the real size on screen. A failure here makes gtest
    // skip the test's body.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(FFenetre.get()));
  }
  // No line break follows the last line, so the text has exactly ANombre lines.
  static QString Lignes(int ANombre) {
    QStringList lignes;
    for (int i = 0; i < ANombre; ++i) lignes << QStringLiteral("ligne %1").arg(i);
    return lignes.join('\n');
  }
  std::unique_ptr<QWidget> FFenetre;
  TNvSkinMemo* FMemo = nullptr;
  TNvbsSkinScrollBar* FBarre = nullptr;
};

TEST_F(SkinMemo, ContourArrondi) {
  EXPECT_EQ(FMemo->GetRayonCourbure(), 2);
  EXPECT_EQ(FMemo->GetCoinsArrondis(), QuatreCoinsArrondis);
  EXPECT_FALSE(FMemo->GetParentRayonCourbure());
  EXPECT_TRUE(FMemo->GetBordure());
  EXPECT_EQ(FMemo->GetCouleurBordure()->CouleurActive(), 0x00B3B3B3u);
}

TEST_F(SkinMemo, BarreAuRythmeDuTexte) {
  FMemo->SetVScrollBar(nullptr);
  FMemo->setPlainText(Lignes(40));
  EXPECT_EQ(FMemo->VScrollBar(), nullptr) << "a memo without bar";
  // The text is already there, so linking the bar must by itself set its range and show it.
  FMemo->SetVScrollBar(FBarre);
  EXPECT_FALSE(FBarre->isHidden());
  // The maximum is the line count itself, without the visible page taken off.
  EXPECT_EQ(FBarre->maximum(), 40);
  EXPECT_EQ(FBarre->pageStep(), FMemo->LignesVisibles() + 1);
  FBarre->setValue(7);
  EXPECT_EQ(FMemo->PremiereLigneVisible(), 7) << "the bar scrolls the memo";
  FMemo->setPlainText(Lignes(2));
  EXPECT_TRUE(FBarre->isHidden()) << "all fits";
  EXPECT_EQ(FBarre->maximum(), 0);
  FMemo->setPlainText(Lignes(40));
  FMemo->hide();
  EXPECT_TRUE(FBarre->isHidden()) << "hidden with the memo";
  FMemo->show();
  // The memo still points to the bar at this moment and must forget it, or the next change of text
  // would update a deleted object. The window also drops the deleted child, so it is not deleted
  // twice.
  delete FBarre;
  FMemo->setPlainText(Lignes(3));
  EXPECT_EQ(FMemo->VScrollBar(), nullptr) << "a bar deleted first is forgotten";
}

TEST_F(SkinMemo, UneLigneParMolette) {
  FMemo->setPlainText(Lignes(40));
  const int avant = FMemo->verticalScrollBar()->value();
  // A delta of -360 is three notches of 120 downward, yet the memo moves by one line. Going down
  // comes first because at the top an upward turn has nothing to scroll.
  QWheelEvent molette(QPointF(5, 5), FMemo->mapToGlobal(QPointF(5, 5)), {}, QPoint(0, -360), Qt::NoButton, {},
                      Qt::NoScrollPhase, false);
  // A scroll area receives its wheel events through its viewport, not on the outer widget.
  QApplication::sendEvent(FMemo->viewport(), &molette);
  EXPECT_EQ(FMemo->verticalScrollBar()->value(), avant + 1);
  QWheelEvent retour(QPointF(5, 5), FMemo->mapToGlobal(QPointF(5, 5)), {}, QPoint(0, 360), Qt::NoButton, {},
                     Qt::NoScrollPhase, false);
  QApplication::sendEvent(FMemo->viewport(), &retour);
  EXPECT_EQ(FMemo->verticalScrollBar()->value(), avant);
}

}  // namespace NV_FICHIER
