// The event filter that feeds the user-activity controller (app/controleur_activite_utilisateur.h) with
// the main thread's keyboard and mouse input: a key pressed or released, a mouse button pressed,
// released or double-clicked, the wheel, and a mouse move with its position (global coordinates, cut
// to 16 bits) and whether the application is the active one. The event always goes on.
//
// Installed on the graphical application only: `InstallerFiltreActivite` does nothing in a program
// without a QGuiApplication (no watch headless).
//
// Ownership: the filter belongs to the application object (freed with it). Threads: the main thread.
#pragma once

#include <QObject>

namespace nv {

class TFiltreActiviteUtilisateur : public QObject {
 public:
  using QObject::QObject;
  bool eventFilter(QObject* AObjet, QEvent* AEvenement) override;
};

// Installs the filter on the graphical application; false (nothing installed) without one.
bool InstallerFiltreActivite();

}  // namespace nv
