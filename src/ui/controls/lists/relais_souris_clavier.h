// The mouse and key events of a string list re-raised by the control that wraps it (the skinned list,
// the sorted string list) with itself as the sender (`TRelaisSourisClavier`): a key pressed on the list
// (a handler that sets the key to 0 keeps it from the list), a button pressed or released and a move
// over its cells, in the list's client coordinates, and the pointer entering and leaving it. The
// wrapper may run work of its own before a move and after an entry.
//
// Ownership: a child object of the list, filtering the list and its viewport. Main thread only.
#pragma once

#include <functional>

#include <QObject>
#include <QPoint>

#include "ui/controls/skins/evenements_controles.h"

namespace nv {

class TZyVStringList;

struct TEvenementsSourisClavier {
  TKeyEventControle OnKeyDown;
  TMouseEventControle OnMouseDown;
  TMouseEventControle OnMouseUp;
  TMouseMoveEventControle OnMouseMove;
  TNotifyEventControle OnMouseEnter;
  TNotifyEventControle OnMouseLeave;
};

class TRelaisSourisClavier : public QObject {
 public:
  // The events of AEvenements raised with AEmetteur as the sender; both outlive the relay.
  TRelaisSourisClavier(TZyVStringList& AListe, QObject& AEmetteur, TEvenementsSourisClavier& AEvenements);

  // Before OnMouseMove, with the pointer in the list's client coordinates.
  std::function<void(QPoint APoint)> AvantMouvement;
  // After OnMouseEnter.
  std::function<void()> ApresEntree;

 protected:
  bool eventFilter(QObject* AObjet, QEvent* AEvenement) override;

 private:
  TZyVStringList& FListe;
  QObject& FEmetteur;
  TEvenementsSourisClavier& FEvenements;
};

}  // namespace nv
