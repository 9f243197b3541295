/*
 * Sits as an event filter on a list and its viewport and calls the wrapper's handlers before the
 * list itself handles each event. Key presses are taken from the list, pointer events from the
 * viewport, where Qt delivers them for a scrolling widget. The handlers are looked up at each
 * event through a reference, so they may be assigned after construction.
 */
#include "ui/controls/lists/relais_souris_clavier.h"

#include <QKeyEvent>
#include <QMouseEvent>

#include "ui/controls/lists/liste_chaines.h"

namespace nv {

TRelaisSourisClavier::TRelaisSourisClavier(TZyVStringList& AListe, QObject& AEmetteur,
                                           TEvenementsSourisClavier& AEvenements)
    : QObject(&AListe), FListe(AListe), FEmetteur(AEmetteur), FEvenements(AEvenements) {
  FListe.installEventFilter(this);
  FListe.viewport()->installEventFilter(this);
  // Without tracking, Qt sends moves only while a button is held, and hovering would reach neither
  // AvantMouvement nor OnMouseMove.
  FListe.viewport()->setMouseTracking(true);
}

bool TRelaisSourisClavier::eventFilter(QObject* AObjet, QEvent* AEvenement) {
  if (AObjet == &FListe) {
    if (AEvenement->type() == QEvent::KeyPress && FEvenements.OnKeyDown) {
      auto* touche = static_cast<QKeyEvent*>(AEvenement);
      // The handler works on a copy of the key. Setting it to 0 stops the event, but any other new
      // value is not passed on to the list.
      int32_t cle = touche->key();
      FEvenements.OnKeyDown(&FEmetteur, cle, touche->modifiers());
      if (cle == 0) return true;
    }
    return false;
  }
  if (AObjet != FListe.viewport()) return false;
  switch (AEvenement->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease: {
      auto* souris = static_cast<QMouseEvent*>(AEvenement);
      const TMouseEventControle& evenement =
          AEvenement->type() == QEvent::MouseButtonPress ? FEvenements.OnMouseDown : FEvenements.OnMouseUp;
      const QPoint p = souris->position().toPoint();
      if (evenement) evenement(&FEmetteur, souris->button(), souris->modifiers(), p.x(), p.y());
      break;
    }
    case QEvent::MouseMove: {
      auto* souris = static_cast<QMouseEvent*>(AEvenement);
      const QPoint p = souris->position().toPoint();
      if (AvantMouvement) AvantMouvement(p);
      if (FEvenements.OnMouseMove) FEvenements.OnMouseMove(&FEmetteur, souris->modifiers(), p.x(), p.y());
      break;
    }
    case QEvent::Enter:
      if (FEvenements.OnMouseEnter) FEvenements.OnMouseEnter(&FEmetteur);
      if (ApresEntree) ApresEntree();
      break;
    case QEvent::Leave:
      if (FEvenements.OnMouseLeave) FEvenements.OnMouseLeave(&FEmetteur);
      break;
    default: break;
  }
  return false;
}

}  // namespace nv
