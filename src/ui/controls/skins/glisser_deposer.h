// The controls' drag and drop over the platform's drag events: a control's drag events
// (`TEvenementsGlisser`: a drag over it, whose handler says whether it would take the drop; a drop on
// it; the end of a drag it started) and the control's own handling of them (`DragOver` refuses when
// `OnDragOver` is unset, and starts from yes when it is set). `TGlisserControle` is attached to a widget
// and raises the events from the widget's drag entries, moves, exits and drops, with the widget as the
// sender and the points in its client coordinates; the source is the drag's source object, a target
// the object the drag ended on. Every widget may publish its drag events: `Attacher` gives a widget its
// `TGlisserControle` (made on first use), `De` the one it has, or null. A widget's answer is its own:
// its parents are not asked after it refuses (the refusal is the drag's "no action", `Qt::IgnoreAction`),
// and a drop on it after a refusal raises nothing.
//
// Qt reports the end of a drag to the code that ran it, not to the source widget: what runs a drag
// calls `FinirGlisser` on the source once the drag returned.
//
// A control in automatic drag mode (`SetDragMode(dmAutomatic)`) starts a drag itself: a left press on it
// (on its viewport for a scroll area) and a move with the button held farther than the platform's drag
// distance run `LancerGlisser` with the control as the source and its drag cursor, then raise the end
// of the drag through `FinirGlisser` with the object and point it ended on. The press still reaches the
// control; the move that starts the drag does not. `LancerGlisser` is the platform's drag unless
// replaced (a drag runs its own event loop until the drop).
//
// Ownership: a child object of its widget; the events it raises are its own or a struct the caller
// keeps alive as long as the widget. Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include <QCursor>
#include <QObject>
#include <QPoint>

class QDropEvent;
class QWidget;

namespace nv {

enum class TDragState : uint8_t { dsDragEnter, dsDragLeave, dsDragMove };
enum class TDragMode : uint8_t { dmManual, dmAutomatic };

// Sender, source, point, state; var whether the drop would be taken.
using TDragOverEvent =
    std::function<void(QObject* ASender, QObject* ASource, int32_t X, int32_t Y, TDragState AState, bool& AAccept)>;
using TDragDropEvent = std::function<void(QObject* ASender, QObject* ASource, int32_t X, int32_t Y)>;
using TEndDragEvent = std::function<void(QObject* ASender, QObject* ATarget, int32_t X, int32_t Y)>;

struct TEvenementsGlisser {
  TDragOverEvent OnDragOver;
  TDragDropEvent OnDragDrop;
  TEndDragEvent OnEndDrag;

  // The control's own handling: refused without OnDragOver, else OnDragOver's answer from yes.
  bool DragOver(QObject* ASender, QObject* ASource, int32_t X, int32_t Y, TDragState AState) const;
  void DragDrop(QObject* ASender, QObject* ASource, int32_t X, int32_t Y) const;
  void DoEndDrag(QObject* ASender, QObject* ATarget, int32_t X, int32_t Y) const;
};

// The end of a drag: the object it ended on (null when dropped nowhere) and the point in its client
// coordinates (in the source's when dropped nowhere).
struct TFinGlisser {
  QObject* Cible = nullptr;
  QPoint Point;
};
// Runs a drag from ASource with ACurseur as its cursor, and returns once it ended.
using TLancerGlisser = std::function<TFinGlisser(QWidget& ASource, const QCursor& ACurseur)>;
// The platform's drag (QDrag::exec), the source its object. A cursor with a picture is the drag's over a
// target that would take the drop; a shape cursor leaves the platform's drag cursors.
TFinGlisser LancerGlisserPlateforme(QWidget& ASource, const QCursor& ACurseur);

class TGlisserControle : public QObject {
 public:
  // The widget's, made (taking drops, raising AEvenements, or its own events when null) on first use;
  // AEvenements is read only when it is made.
  static TGlisserControle& Attacher(QWidget& AControle, TEvenementsGlisser* AEvenements = nullptr);
  // The widget's, or null when it publishes no drag events.
  static TGlisserControle* De(const QWidget& AControle);

  TEvenementsGlisser& Evenements() { return *FEvenements; }
  QWidget& Controle() const { return FControle; }
  // The end of a drag this control started, on ATarget (null when dropped nowhere) at APoint.
  void FinirGlisser(QObject* ATarget, QPoint APoint);

  TDragMode DragMode() const { return FDragMode; }
  void SetDragMode(TDragMode AValue);
  const QCursor& DragCursor() const { return FDragCursor; }
  void SetDragCursor(const QCursor& AValue) { FDragCursor = AValue; }
  // What runs the drags this control starts in automatic mode.
  TLancerGlisser LancerGlisser = LancerGlisserPlateforme;

 protected:
  bool eventFilter(QObject* AObjet, QEvent* AEvenement) override;

 private:
  TGlisserControle(QWidget& AControle, TEvenementsGlisser* AEvenements);
  static void Repondre(QDropEvent& AEvenement, bool AAccepte);
  // A press, move or release on the control's surface in automatic mode; whether it was taken.
  bool Souris(QEvent& AEvenement);
  // The widget the mouse acts on: the viewport of a scroll area, else the widget.
  QWidget& Surface() const;

  QWidget& FControle;
  TEvenementsGlisser FPropres;
  TEvenementsGlisser* FEvenements;
  // The last drag over the widget, for its exit (which carries neither).
  QObject* FSource = nullptr;
  QPoint FPoint;
  // The last answer to a drag over the widget.
  bool FAccepte = false;
  TDragMode FDragMode = TDragMode::dmManual;
  QCursor FDragCursor{Qt::DragMoveCursor};
  // The left press that may start a drag, in the surface's coordinates; while a drag this control
  // started runs.
  std::optional<QPoint> FPression;
  bool FGlisse = false;
};

}  // namespace nv
