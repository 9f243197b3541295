// The main window's base (see fenetre_principale.h).
#include "ui/server/fenetre_principale.h"

namespace nv {

namespace {

// The process's main window, set by its creation and cleared by its destruction.
TFenetrePrincipale* GFenetrePrincipale = nullptr;

}  // namespace

TFenetrePrincipale::TFenetrePrincipale(QWidget* AParent) : QMainWindow(AParent) {
  if (!GFenetrePrincipale) GFenetrePrincipale = this;
}

TFenetrePrincipale::~TFenetrePrincipale() {
  if (GFenetrePrincipale == this) GFenetrePrincipale = nullptr;
}

TFenetrePrincipale* FenetrePrincipale() { return GFenetrePrincipale; }

}  // namespace nv
