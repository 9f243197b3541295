// The main window's base (`TFenetrePrincipale`): a QMainWindow that is the process's main window from
// its creation to its destruction. The process-wide reference (`FenetrePrincipale`) is set by the
// constructor and cleared by the destructor, when it still names this window; a second main window made
// while one lives leaves the reference to the first.
//
// Ownership: a Qt widget. Main thread only.
#pragma once

#include <QMainWindow>

namespace nv {

class TFenetrePrincipale : public QMainWindow {
 public:
  explicit TFenetrePrincipale(QWidget* AParent = nullptr);
  ~TFenetrePrincipale() override;
};

// The main window; nil when none exists.
TFenetrePrincipale* FenetrePrincipale();

}  // namespace nv
