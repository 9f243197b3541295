// The hint windows: the plain one (`THintWindow`: a framed box with the text), the balloon with a
// pointer towards its control (`TNvHintBulle`), the rounded box (`TNvHintArrondi`) and the white
// rounded box (`TNvHintArrondiBlanc`). A hint window is a frameless pop-up (Qt::ToolTip) owned by its
// control; its shape is a mask (a QRegion) and its place on the screen comes from QScreen.
//
// Which events hide a shown hint (`IsHintMsg`, `EstMessageHint`): keys, mouse buttons and wheels
// (not a plain move), a window's activation or deactivation, a shortcut, a move over a window's
// frame; keys only when the hint's settings say `SensibleClavier` (or it has none). A hint is never
// hidden from a thread other than the main one (`ShouldHideHint`).
//
// The arithmetic is plain functions, tested without a display: the radius of a box (`RayonHint`: the
// smallest of half the width, half the height and 8), the balloon's and the box's rectangles from
// the text's, the balloon's place against its control on a monitor and its pointer
// (`PositionnerBulle`), its shape (`RegionBulle`) and its text's rectangle.
//
// A hint data (`TNvHintData`) carries the settings and the control of one hint; the window that
// shows it takes it. Windows are made by their class (`THintWindowClass`, `ClasseHint<T>()`). Main
// thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include <QEvent>
#include <QRect>
#include <QRegion>
#include <QWidget>

#include "core/couleurs.h"

namespace nv {

// The application's delays of hints, in milliseconds: before one is shown, and how long it stays.
inline constexpr int32_t PauseHint = 500;
inline constexpr int32_t PauseMasquageHint = 2500;

class TNvHintProprietes {
 public:
  // Whether keystrokes hide a shown hint.
  bool SensibleClavier() const { return FSensibleClavier; }
  void SetSensibleClavier(bool AValue) { FSensibleClavier = AValue; }

 private:
  bool FSensibleClavier = true;
};

// The settings (not owned) and the control of one hint.
struct TNvHintData {
  TNvHintProprietes* Proprietes = nullptr;
  QWidget* HintControl = nullptr;
};

enum class TypePositionPointe : uint8_t { ppTopLeft, ppTopRight, ppBottomLeft, ppBottomRight };

// --- The arithmetic of the hints -----------------------------------------------------------------

// Whether an event of that type hides a hint; keys count only with ASensibleClavier.
bool EstMessageHint(QEvent::Type AType, bool ASensibleClavier);
int32_t RayonHint(const QRect& ARect);
// The balloon's rectangle from the text's: r taken, right grown by 2r + 10, bottom by 10.
QRect RectBulle(const QRect& ARectTexte, int32_t& ARayon);
// The rounded box's rectangle from the text's: r taken, right grown by 2r.
QRect RectArrondi(const QRect& ARectTexte, int32_t& ARayon);
// The balloon's rectangle ARect (screen coordinates) placed against the control whose client area
// runs from AP1 to AP2 (exclusive), kept on the monitor AMoniteur; its pointer in APointe.
QRect PositionnerBulle(const QRect& ARect, const QPoint& AP1, const QPoint& AP2, const QRect& AMoniteur,
                       TypePositionPointe& APointe);
// The balloon's shape in a AW × AH window: a rounded rectangle and the pointer's triangle.
QRegion RegionBulle(int32_t AW, int32_t AH, int32_t ARayon, TypePositionPointe APointe);
// Where the balloon writes its text in its client rectangle.
QRect RectTexteBulle(const QRect& AClient, int32_t ARayon, TypePositionPointe APointe);

// --- The windows ----------------------------------------------------------------------------------

class THintWindow;
struct TClasseHintInfo {
  const char* Nom;
  THintWindow* (*Creer)(QWidget* AOwner);
};
using THintWindowClass = const TClasseHintInfo*;
template <class T>
THintWindowClass ClasseHint(const char* ANom) {
  static const TClasseHintInfo info{ANom, [](QWidget* AOwner) -> THintWindow* { return new T(AOwner); }};
  return &info;
}

class THintWindow : public QWidget {
 public:
  explicit THintWindow(QWidget* AOwner = nullptr);
  static THintWindowClass Classe();

  TColor Color() const { return FColor; }
  void SetColor(TColor AColor);
  const std::string& Caption() const { return FCaption; }

  // The window's rectangle for the hint, at (0, 0): the text wrapped in AMaxWidth, 6 wider, 2 higher.
  virtual QRect CalcHintRect(int32_t AMaxWidth, const std::string& AHint, const TNvHintData* AData);
  // Shows the hint in the rectangle (screen coordinates), kept on its monitor.
  virtual void ActivateHint(const QRect& ARect, const std::string& AHint);
  virtual void ActivateHintData(const QRect& ARect, const std::string& AHint, std::unique_ptr<TNvHintData> AData);
  virtual bool IsHintMsg(const QEvent& AEvenement) { return EstMessageHint(AEvenement.type(), true); }
  virtual bool ShouldHideHint() { return true; }

 protected:
  void paintEvent(QPaintEvent* AEvenement) override;

 private:
  TColor FColor = clInfoBk;
  std::string FCaption;
};

class TNvHint : public THintWindow {
 public:
  using THintWindow::THintWindow;
  void ActivateHintData(const QRect& ARect, const std::string& AHint, std::unique_ptr<TNvHintData> AData) override;
  bool IsHintMsg(const QEvent& AEvenement) override;
  // Only on the main thread.
  bool ShouldHideHint() override;
  TNvHintProprietes* HintProprietes() const { return FHintProprietes; }

 private:
  TNvHintProprietes* FHintProprietes = nullptr;  // not owned
};

class TNvHintSansAnimation : public TNvHint {
 public:
  using TNvHint::TNvHint;
  // With the application's tool-tip animation off for the time of the activation.
  void ActivateHint(const QRect& ARect, const std::string& AHint) override;
};

class TNvHintBulle : public TNvHintSansAnimation {
 public:
  explicit TNvHintBulle(QWidget* AOwner = nullptr);
  static THintWindowClass Classe();
  QRect CalcHintRect(int32_t AMaxWidth, const std::string& AHint, const TNvHintData* AData) override;
  void ActivateHintData(const QRect& ARect, const std::string& AHint, std::unique_ptr<TNvHintData> AData) override;
  TypePositionPointe PositionPointe() const { return FPositionPointe; }
  int32_t RayonCourbure() const { return FRayonCourbure; }

 protected:
  void paintEvent(QPaintEvent* AEvenement) override;

 private:
  void CreerRegionBulle();

  TypePositionPointe FPositionPointe = TypePositionPointe::ppTopLeft;
  bool FCreerRegion = false;
  int32_t FRayonCourbure = 8;
};

class TNvHintArrondi : public TNvHintSansAnimation {
 public:
  explicit TNvHintArrondi(QWidget* AOwner = nullptr);
  static THintWindowClass Classe();
  QRect CalcHintRect(int32_t AMaxWidth, const std::string& AHint, const TNvHintData* AData) override;
  void ActivateHintData(const QRect& ARect, const std::string& AHint, std::unique_ptr<TNvHintData> AData) override;
  int32_t RayonCourbure() const { return FRayonCourbure; }

 protected:
  void paintEvent(QPaintEvent* AEvenement) override;
  // The hint's text centred in the rectangle, wrapped.
  void DessinerTexte(QPainter& APeintre, const QRect& ARect);

 private:
  bool FCreerRegion = false;
  int32_t FRayonCourbure = 8;
};

class TNvHintArrondiBlanc : public TNvHintArrondi {
 public:
  using TNvHintArrondi::TNvHintArrondi;
  static THintWindowClass Classe();

 protected:
  void paintEvent(QPaintEvent* AEvenement) override;
};

}  // namespace nv
