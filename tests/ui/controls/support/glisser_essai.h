// Drag events sent straight to a widget, as a drag over it would bring them (no drag runs), and whether
// the widget took them: accepted with an action (a widget's refusal is accepted with none, so that no
// parent is asked, glisser_deposer.h).
#pragma once

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QWidget>

namespace nv::test {

inline bool GlisserPris(const QDropEvent& AEvenement) {
  return AEvenement.isAccepted() && AEvenement.dropAction() != Qt::IgnoreAction;
}

// An entry (AType DragEnter) or a move (DragMove) over AWidget at APoint, moving AData; taken or not.
inline bool EnvoyerSurvol(QWidget& AWidget, QPoint APoint, const QMimeData& AData,
                          QEvent::Type AType = QEvent::DragEnter) {
  if (AType == QEvent::DragEnter) {
    QDragEnterEvent entree(APoint, Qt::MoveAction, &AData, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&AWidget, &entree);
    return GlisserPris(entree);
  }
  QDragMoveEvent mouvement(APoint, Qt::MoveAction, &AData, Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(&AWidget, &mouvement);
  return GlisserPris(mouvement);
}

// A drop on AWidget at APoint; taken or not.
inline bool EnvoyerDepot(QWidget& AWidget, QPoint APoint, const QMimeData& AData) {
  QDropEvent depot(APoint, Qt::MoveAction, &AData, Qt::NoButton, Qt::NoModifier);
  QCoreApplication::sendEvent(&AWidget, &depot);
  return GlisserPris(depot);
}

}  // namespace nv::test
