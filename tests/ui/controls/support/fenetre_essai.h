// The fixture of the window tests that show their controls (`TFenetreSousQTest`): a 300 x 200 window
// made for each test, and `Montrer`, which shows it and waits until it is the active window, so that
// QTest's clicks and keys reach the controls inside. `TOngletsDeuxCouleurs`: a tab widget whose own
// drawing is green left of its x 100 and red from there on, with one blue page, for the controls that
// show what lies behind their tab page.
#pragma once

#include <memory>

#include <QApplication>
#include <QPainter>
#include <QTabWidget>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include "ui/controls/support/application_qt.h"

namespace nv::test {

class TFenetreSousQTest : public ::testing::Test {
 protected:
  void SetUp() override {
    AssurerApplicationQt();
    FFenetre = std::make_unique<QWidget>();
    FFenetre->resize(300, 200);
  }
  void Montrer() {
    FFenetre->show();
    FFenetre->activateWindow();
    QApplication::setActiveWindow(FFenetre.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(FFenetre.get()));
  }
  std::unique_ptr<QWidget> FFenetre;
};

class TOngletsDeuxCouleurs : public QTabWidget {
 public:
  TOngletsDeuxCouleurs() : FPage(new QWidget) {
    resize(240, 160);
    FPage->setAutoFillBackground(true);
    QPalette palette = FPage->palette();
    palette.setColor(QPalette::Window, QColor(0, 0, 255));
    FPage->setPalette(palette);
    addTab(FPage, QStringLiteral("Page"));
  }
  // The page's x where the tab widget's x 100 lies.
  int XDuPartage() const { return 100 - FPage->mapTo(this, QPoint(0, 0)).x(); }
  QWidget* FPage;

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter peintre(this);
    peintre.fillRect(rect(), QColor(0, 255, 0));
    peintre.fillRect(QRect(100, 0, width() - 100, height()), QColor(255, 0, 0));
  }
};

}  // namespace nv::test
