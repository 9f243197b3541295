// The fixture of the window tests that show their controls (`TFenetreSousQTest`): a 300 x 200 window
// made for each test, and `Montrer`, which shows it and waits until it is the active window, so that
// QTest's clicks and keys reach the controls inside.
#pragma once

#include <memory>

#include <QApplication>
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

}  // namespace nv::test
