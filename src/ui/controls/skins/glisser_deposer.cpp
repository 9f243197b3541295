/*
 * Turns the drag events a widget receives into handler calls, and in automatic mode starts a drag
 * from a left press followed by a far enough move. An event filter, put on the widget by the
 * constructor and on a scroll area's viewport by `SetDragMode`, is the entry for both directions.
 * For a drag coming in, the answer to the latest enter or move is kept in `FAccepte` and decides
 * what the drop does, without asking again. For a drag going out, `Souris` blocks in
 * `LancerGlisser` and then reports the end through `FinirGlisser`.
 */
#include "ui/controls/skins/glisser_deposer.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QDrag>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPointer>
#include <QWidget>

namespace nv {

bool TEvenementsGlisser::DragOver(QObject* ASender, QObject* ASource, int32_t X, int32_t Y, TDragState AState) const {
  if (!OnDragOver) return false;
  bool accepte = true;
  OnDragOver(ASender, ASource, X, Y, AState, accepte);
  return accepte;
}

void TEvenementsGlisser::DragDrop(QObject* ASender, QObject* ASource, int32_t X, int32_t Y) const {
  if (OnDragDrop) OnDragDrop(ASender, ASource, X, Y);
}

void TEvenementsGlisser::DoEndDrag(QObject* ASender, QObject* ATarget, int32_t X, int32_t Y) const {
  if (OnEndDrag) OnEndDrag(ASender, ATarget, X, Y);
}

TFinGlisser LancerGlisserPlateforme(QWidget& ASource, const QCursor& ACurseur) {
  // Qt frees the drag once it ran; it goes with its source if the source goes first.
  QPointer<QDrag> glisser = new QDrag(&ASource);
  // Qt refuses to run a drag without mime data, so a format name with no bytes is set. The
  // receiving side below works from the drag's source object and does not read the data.
  auto* donnees = new QMimeData;
  donnees->setData(QStringLiteral("application/x-nv-controle"), QByteArray());
  glisser->setMimeData(donnees);
  if (!ACurseur.pixmap().isNull()) glisser->setDragCursor(ACurseur.pixmap(), Qt::MoveAction);
  QPointer<QWidget> source(&ASource);
  glisser->exec(Qt::MoveAction);
  TFinGlisser fin;
  // Handlers run inside `exec`, so the source widget may be gone by now. The result is then the
  // default one, a null target and the point (0, 0).
  if (!glisser || !source) return fin;
  fin.Cible = glisser->target();
  QWidget* repere = qobject_cast<QWidget*>(fin.Cible);
  // The pointer is read after the drag returned and mapped into the target's coordinates, or into
  // the source's when the target is null or not a widget.
  fin.Point = (repere ? repere : source.data())->mapFromGlobal(QCursor::pos());
  return fin;
}

// Parenting to the widget does two jobs: the widget deletes this object, and `De` finds it among
// the widget's children. Without a struct from the caller, `FEvenements` points at the member
// `FPropres`, so the pointer is not null in either case.
TGlisserControle::TGlisserControle(QWidget& AControle, TEvenementsGlisser* AEvenements)
    : QObject(&AControle), FControle(AControle), FEvenements(AEvenements ? AEvenements : &FPropres) {
  FControle.setAcceptDrops(true);
  FControle.installEventFilter(this);
}

TGlisserControle& TGlisserControle::Attacher(QWidget& AControle, TEvenementsGlisser* AEvenements) {
  if (TGlisserControle* existant = De(AControle)) return *existant;
  return *new TGlisserControle(AControle, AEvenements);
}

TGlisserControle* TGlisserControle::De(const QWidget& AControle) {
  for (QObject* enfant : AControle.children())
    // varies: a widget's children are of every class; its drag events are the one of this class.
    if (auto* glisser = dynamic_cast<TGlisserControle*>(enfant)) return glisser;
  return nullptr;
}

void TGlisserControle::FinirGlisser(QObject* ATarget, QPoint APoint) {
  FEvenements->DoEndDrag(&FControle, ATarget, APoint.x(), APoint.y());
}

QWidget& TGlisserControle::Surface() const {
  // A scroll area takes its mouse on its viewport.
  auto* zone = qobject_cast<QAbstractScrollArea*>(&FControle);
  return zone && zone->viewport() ? *zone->viewport() : FControle;
}

void TGlisserControle::SetDragMode(TDragMode AValue) {
  FDragMode = AValue;
  // A press remembered under the former mode must not start a drag under the new one.
  FPression.reset();
  // Installing the same filter twice on an object leaves it there once, so repeated calls are
  // harmless. The filter stays on the viewport after a return to manual mode, where `Souris` gives
  // up at its first test.
  if (AValue == TDragMode::dmAutomatic && &Surface() != &FControle) Surface().installEventFilter(this);
}

bool TGlisserControle::Souris(QEvent& AEvenement) {
  // `FGlisse` blocks re-entry: mouse events delivered while the drag's own loop runs must not
  // start a second drag.
  if (FDragMode != TDragMode::dmAutomatic || FGlisse) return false;
  const auto& souris = static_cast<const QMouseEvent&>(AEvenement);
  const QPoint point = souris.position().toPoint();
  switch (AEvenement.type()) {
    case QEvent::MouseButtonPress:
      if (souris.button() == Qt::LeftButton) FPression = point;
      return false;
    case QEvent::MouseButtonRelease:
      if (souris.button() == Qt::LeftButton) FPression.reset();
      return false;
    default: break;
  }
  // A move without the left button held means the release went unseen here, so the old press is
  // forgotten.
  if (!FPression || !(souris.buttons() & Qt::LeftButton)) {
    FPression.reset();
    return false;
  }
  // The distance is the sum of both offsets. With a drag distance of 10, a press at (10, 10) and a
  // move to (14, 15) give 9 and nothing starts; a move to (14, 16) gives 10 and starts the drag.
  if ((point - *FPression).manhattanLength() < QApplication::startDragDistance()) return false;
  FPression.reset();
  // The drag runs its own event loop, in which the control may go.
  QPointer<TGlisserControle> garde(this);
  FGlisse = true;
  const TFinGlisser fin = LancerGlisser(FControle, FDragCursor);
  // This object was deleted during the drag, so no member may be touched from here on.
  // `eventFilter` returns this result directly for the same reason.
  if (!garde) return true;
  FGlisse = false;
  FinirGlisser(fin.Cible, fin.Point);
  return true;
}

// The widget's answer is final: a refusal is taken as the drag's "no action" rather than ignored, which
// would ask each parent in turn.
void TGlisserControle::Repondre(QDropEvent& AEvenement, bool AAccepte) {
  if (AAccepte) {
    AEvenement.acceptProposedAction();
  } else {
    AEvenement.setDropAction(Qt::IgnoreAction);
    AEvenement.accept();
  }
}

bool TGlisserControle::eventFilter(QObject* AObjet, QEvent* AEvenement) {
  switch (AEvenement->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseMove:
    // For a scroll area only the viewport's mouse events count; those sent to the area itself,
    // such as on its frame, pass through.
    case QEvent::MouseButtonRelease: return AObjet == &Surface() && Souris(*AEvenement);
    default: break;
  }
  if (AObjet != &FControle) return false;
  switch (AEvenement->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove: {
      // Qt's enter event derives from its move event, so this cast holds for both types.
      auto* glisser = static_cast<QDragMoveEvent*>(AEvenement);
      FSource = glisser->source();
      FPoint = glisser->position().toPoint();
      const TDragState etat =
          AEvenement->type() == QEvent::DragEnter ? TDragState::dsDragEnter : TDragState::dsDragMove;
      // Each enter or move overwrites the answer, so a drop follows the reply given for the last
      // position reported.
      FAccepte = FEvenements->DragOver(&FControle, FSource, FPoint.x(), FPoint.y(), etat);
      Repondre(*glisser, FAccepte);
      return true;
    }
    case QEvent::DragLeave:
      // The answer to a leave is not used. The stored source is cleared only after the handler has
      // received it.
      FEvenements->DragOver(&FControle, FSource, FPoint.x(), FPoint.y(), TDragState::dsDragLeave);
      FSource = nullptr;
      FAccepte = false;
      return true;
    case QEvent::Drop: {
      auto* depot = static_cast<QDropEvent*>(AEvenement);
      const QPoint point = depot->position().toPoint();
      // After a refusal the handler is skipped, but the event is still answered and consumed.
      if (FAccepte) FEvenements->DragDrop(&FControle, depot->source(), point.x(), point.y());
      Repondre(*depot, FAccepte);
      FSource = nullptr;
      FAccepte = false;
      return true;
    }
    default: return false;
  }
}

}  // namespace nv
