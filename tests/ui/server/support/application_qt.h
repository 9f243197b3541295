// The Qt application of the window tests, on the offscreen platform (made once for the program, and
// never destroyed: destroyed among the statics at exit, it would delete the input devices that events
// created after its platform is gone).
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
    new QApplication(argc, argv);
  }
}

}  // namespace nv::test
