// The Qt application of the window tests, on the offscreen platform (made once for the program).
#pragma once

#include <cstdlib>

#include <QApplication>

namespace nv::test {

inline void AssurerApplicationQt() {
  ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
  if (!QApplication::instance()) {
    static int argc = 1;
    static char nom[] = "ui_server_tests";
    static char* argv[] = {nom, nullptr};
    static QApplication application(argc, argv);
  }
}

}  // namespace nv::test
