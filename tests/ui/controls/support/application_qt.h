// The Qt application of the window tests, and the capture of what a window shows on the screen.
//
// The application runs on the offscreen platform unless the environment names another one (the
// screen-capture tests run under the Xvfb display their script starts, QT_QPA_PLATFORM=xcb). It is
// made once for the program and never destroyed: destroyed among the statics at exit, it would delete
// the input devices that events created after its platform is gone.
//
// `CaptureEcran` shows a window, waits until the window system has drawn it, and grabs the screen's
// pixels where the window lies (QScreen::grabWindow of the whole screen, cut to the window's client
// area): what a user would see, not what the window thinks it painted. `CouleurAu` reads one pixel of
// a capture as a colour $00BBGGRR. `CaptureFenetreMontree` grabs a window already shown (a modal box
// from within its loop).
#pragma once

#include <cstdint>
#include <cstdlib>

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QScreen>
#include <QThread>
#include <QWidget>
#include <QWindow>

#include "app/graphiques.h"

namespace nv::test {

inline void AssurerApplicationQt() {
  ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
  if (!QApplication::instance()) {
    static int argc = 1;
    static char nom[] = "tests_fenetres";
    static char* argv[] = {nom, nullptr};
    new QApplication(argc, argv);
  }
}

// Runs the event loop for about AMillisecondes.
inline void TraiterEvenementsPendant(int AMillisecondes) {
  QElapsedTimer chrono;
  chrono.start();
  while (chrono.elapsed() < AMillisecondes) {
    QApplication::processEvents(QEventLoop::AllEvents, 10);
    QThread::msleep(5);
  }
}

// The screen's pixels under a shown window, once the window system has drawn it.
inline QImage CaptureFenetreMontree(QWidget& AFenetre) {
  QElapsedTimer chrono;
  chrono.start();
  while (!AFenetre.windowHandle() || !AFenetre.windowHandle()->isExposed()) {
    if (chrono.elapsed() > 5000) break;
    QApplication::processEvents(QEventLoop::AllEvents, 10);
  }
  AFenetre.repaint();
  TraiterEvenementsPendant(300);
  QScreen* ecran = AFenetre.screen();
  const QPoint origine = AFenetre.mapToGlobal(QPoint(0, 0)) - ecran->geometry().topLeft();
  return ecran->grabWindow(0, origine.x(), origine.y(), AFenetre.width(), AFenetre.height()).toImage();
}

// The screen's pixels under the window's client area, once it is shown and drawn (frameless, at its
// position on the screen).
inline QImage CaptureEcran(QWidget& AFenetre) {
  AFenetre.setWindowFlag(Qt::FramelessWindowHint);
  AFenetre.show();
  AFenetre.raise();
  return CaptureFenetreMontree(AFenetre);
}

inline TColor CouleurAu(const QImage& ACapture, int AX, int AY) { return CouleurDePixel(ACapture.pixel(AX, AY)); }

}  // namespace nv::test
