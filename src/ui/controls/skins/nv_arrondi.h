// The rounded outline of a control (`TNvCustomArrondi`): corner radius, which corners are rounded, an
// optional border with its width and its colours when enabled and disabled (`TNvCouleurActive`), and
// whether the control's region must be rebuilt. It turns these into the control's mask (a QRegion: the
// widget is clipped to the rounded shape) and paints the border along it.
//
// Regions (plain functions, no display needed): `RegionRectangleArrondi` is the system's rounded
// rectangle: given the rectangle (L, T)-(R, B) it leaves out the last column and row, so that (0, 0)-
// (w + 1, h + 1) covers a w × h control, each corner cut by a quarter of an ellipse of the given size
// (at most the rectangle's); a pixel belongs to it when its centre lies inside. `CalculerRegion`
// rounds the rectangle's corners of a set with a radius r, r becoming the smaller side when a side is
// under 2r, and squares the others with r × r squares. `RegionContour` is the band of a region a
// border of that width paints.
//
// Links: the radius and the corners may follow the nearest parent widget that has a rounded outline
// (`IArrondi`). A new radius or new corners on a control are pushed down to the descendants that
// follow it (through widgets without an outline; a descendant that follows nothing stops the walk). A
// control that takes a new radius stops following, unless its form is being read (lecture_fiche.h);
// a control given corners stops following only when they differ from its parent's.
//
// A control implements `IArrondi` by delegation to the outline it owns (`TArrondiDelegue`); the
// interface is found on a widget by a dynamic cast and counts no references. The outline belongs to its
// control and does not outlive it. Main thread only.
#pragma once

#include <cstdint>

#include <QPainter>
#include <QRect>
#include <QRegion>
#include <QWidget>

#include "core/couleurs.h"
#include "core/guid.h"
#include "core/type_info.h"

namespace nv {

// The default border colour of the outlines: CouleurMoyen1 of "Souris".
inline constexpr TColor CouleurBordureArrondi = 0x00B3B3B3;

// A border's colours when its control is enabled and disabled; a change repaints the control.
class TNvCouleurActive {
 public:
  explicit TNvCouleurActive(QWidget* AParent) : FParent(AParent) {}
  TColor CouleurActive() const { return FCouleurActive; }
  void SetCouleurActive(TColor AValue) { SetCouleur(true, AValue); }
  TColor CouleurInactive() const { return FCouleurInactive; }
  void SetCouleurInactive(TColor AValue) { SetCouleur(false, AValue); }
  TColor GetCouleur(bool AActive) const { return AActive ? FCouleurActive : FCouleurInactive; }
  void SetCouleur(bool AActive, TColor AValue);

 private:
  QWidget* FParent;  // not owned; nil: nothing to repaint
  TColor FCouleurActive = clBlack;
  TColor FCouleurInactive = CouleurBordureArrondi;
};

enum class TCoinsArrondisKind : uint8_t { akHautGauche, akBasGauche, akHautDroit, akBasDroit };
using TCoinsArrondis = TEnsemble<TCoinsArrondisKind, 4>;
// Three rounded corners, the top-left one square.
inline constexpr TCoinsArrondis CoinsArrondisDefaut{TCoinsArrondisKind::akBasGauche, TCoinsArrondisKind::akHautDroit,
                                                    TCoinsArrondisKind::akBasDroit};
inline constexpr TCoinsArrondis QuatreCoinsArrondis{TCoinsArrondisKind::akHautGauche, TCoinsArrondisKind::akBasGauche,
                                                    TCoinsArrondisKind::akHautDroit, TCoinsArrondisKind::akBasDroit};

// The system's rounded rectangle (see above); empty when the rectangle is.
QRegion RegionRectangleArrondi(const QRect& ARectangle, int32_t ALargeurEllipse, int32_t AHauteurEllipse);
// The band a border ALargeur pixels wide and AHauteur high paints inside the region.
QRegion RegionContour(const QRegion& ARegion, int32_t ALargeur, int32_t AHauteur);
// The smallest frame around a rounded content (a form's or a group box's BorderWidth): the outline's
// border width plus its radius × 0.3, rounded to the nearest, halves to even.
int32_t BorderWidthMinimal(uint32_t ALargeurBordure, int32_t ARayonCourbure);

class TNvCustomArrondi {
 public:
  explicit TNvCustomArrondi(QWidget* AParent);
  TNvCustomArrondi(const TNvCustomArrondi&) = delete;
  TNvCustomArrondi& operator=(const TNvCustomArrondi&) = delete;

  int32_t GetRayonCourbure() const { return FRayonCourbure; }
  void SetRayonCourbure(int32_t ARayonCourbure);
  bool GetParentRayonCourbure() const { return FParentRayonCourbure; }
  void SetParentRayonCourbure(bool AParentRayonCourbure);
  TCoinsArrondis GetCoinsArrondis() const { return FCoinsArrondis; }
  void SetCoinsArrondis(TCoinsArrondis ACoinsArrondis);
  bool GetParentCoinsArrondis() const { return FParentCoinsArrondis; }
  void SetParentCoinsArrondis(bool AParentCoinsArrondis);
  bool GetBordure() const { return FBordure; }
  void SetBordure(bool ABordure);
  uint32_t GetLargeurBordure() const { return FLargeurBordure; }
  void SetLargeurBordure(uint32_t ALargeurBordure);
  TNvCouleurActive* GetCouleurBordure() { return &FCouleurBordure; }
  // Only repaints the control: the colours change through the pair itself.
  void SetCouleurBordure(TNvCouleurActive* ACouleurBordure);
  bool GetMAJRegion() const { return FMAJregion; }
  void SetMAJRegion(bool AMAJRegion) { FMAJregion = AMAJRegion; }

  // With APourContour: rebuilds the control's mask from ARect when it must be, into ARegion, then
  // paints the border along the mask. Otherwise only paints the border along ARegion (rebuilt from
  // ARect when it must be); the mask is left alone. The border takes the colour of the control's
  // state. APaint is kept for the callers that paint into a buffer.
  void AppliquerArrondis(bool APourContour, QPainter& ACanvas, QRegion& ARegion, const QRect& ARect, bool APaint);
  // Repaints the control's frame (a window or a child widget).
  void InvalidateNC();

  static QRegion CalculerRegion(const QRect& ARect, TCoinsArrondis ACoinsArrondis, int32_t ARayonCourbure);
  // The radius (corners) of the nearest parent with an outline; false when there is none.
  static bool ChercherRayonCourbureParent(QWidget* AControl, int32_t& ARayon);
  static bool ChercherCoinsArrondisParent(QWidget* AControl, TCoinsArrondis& ACoins);
  // Passes the value to the children that follow their parent (see above).
  static void PropagerRayonCourbure(QWidget* AControl, int32_t ARayon);
  static void PropagerCoinsArrondis(QWidget* AControl, TCoinsArrondis ACoins);

 private:
  void Invalider();

  int32_t FRayonCourbure = 8;
  TCoinsArrondis FCoinsArrondis = CoinsArrondisDefaut;
  bool FBordure = false;
  uint32_t FLargeurBordure = 2;
  TNvCouleurActive FCouleurBordure;
  bool FParentRayonCourbure = true;
  bool FParentCoinsArrondis = true;
  bool FMAJregion = true;
  bool FWindowRgn = false;  // the mask is being installed
  QWidget* FParent;         // the control that owns the outline
};

class IArrondi {
 public:
  static constexpr TGUID IID = Guid("{0DFAF31E-B697-40A4-917B-A68180A263B6}");
  virtual int32_t GetRayonCourbure() = 0;
  virtual void SetRayonCourbure(int32_t ARayonCourbure) = 0;
  virtual bool GetParentRayonCourbure() = 0;
  virtual void SetParentRayonCourbure(bool AParentRayonCourbure) = 0;
  virtual TCoinsArrondis GetCoinsArrondis() = 0;
  virtual void SetCoinsArrondis(TCoinsArrondis ACoinsArrondis) = 0;
  virtual bool GetParentCoinsArrondis() = 0;
  virtual void SetParentCoinsArrondis(bool AParentCoinsArrondis) = 0;
  virtual bool GetBordure() = 0;
  virtual void SetBordure(bool ABordure) = 0;
  virtual uint32_t GetLargeurBordure() = 0;
  virtual void SetLargeurBordure(uint32_t ALargeurBordure) = 0;
  virtual TNvCouleurActive* GetCouleurBordure() = 0;
  virtual void SetCouleurBordure(TNvCouleurActive* ACouleurBordure) = 0;
  virtual bool GetMAJRegion() = 0;
  virtual void SetMAJRegion(bool AMAJRegion) = 0;
  virtual void AppliquerArrondis(bool APourContour, QPainter& ACanvas, QRegion& ARegion, const QRect& ARect,
                                 bool APaint) = 0;
  virtual void InvalidateNC() = 0;

 protected:
  ~IArrondi() = default;
};

// The outline interface of a widget, nil when it has none.
IArrondi* ArrondiDe(QWidget* AControl);

// A control's `IArrondi` by delegation to the outline it owns, made with the control:
// `class TPanneau : public QFrame, public TArrondiDelegue` constructed with `TArrondiDelegue(this)`.
class TArrondiDelegue : public IArrondi {
 public:
  explicit TArrondiDelegue(QWidget* AControl) : FArrondi(AControl) {}
  int32_t GetRayonCourbure() override { return FArrondi.GetRayonCourbure(); }
  void SetRayonCourbure(int32_t AValue) override { FArrondi.SetRayonCourbure(AValue); }
  bool GetParentRayonCourbure() override { return FArrondi.GetParentRayonCourbure(); }
  void SetParentRayonCourbure(bool AValue) override { FArrondi.SetParentRayonCourbure(AValue); }
  TCoinsArrondis GetCoinsArrondis() override { return FArrondi.GetCoinsArrondis(); }
  void SetCoinsArrondis(TCoinsArrondis AValue) override { FArrondi.SetCoinsArrondis(AValue); }
  bool GetParentCoinsArrondis() override { return FArrondi.GetParentCoinsArrondis(); }
  void SetParentCoinsArrondis(bool AValue) override { FArrondi.SetParentCoinsArrondis(AValue); }
  bool GetBordure() override { return FArrondi.GetBordure(); }
  void SetBordure(bool AValue) override { FArrondi.SetBordure(AValue); }
  uint32_t GetLargeurBordure() override { return FArrondi.GetLargeurBordure(); }
  void SetLargeurBordure(uint32_t AValue) override { FArrondi.SetLargeurBordure(AValue); }
  TNvCouleurActive* GetCouleurBordure() override { return FArrondi.GetCouleurBordure(); }
  void SetCouleurBordure(TNvCouleurActive* AValue) override { FArrondi.SetCouleurBordure(AValue); }
  bool GetMAJRegion() override { return FArrondi.GetMAJRegion(); }
  void SetMAJRegion(bool AValue) override { FArrondi.SetMAJRegion(AValue); }
  void AppliquerArrondis(bool APourContour, QPainter& ACanvas, QRegion& ARegion, const QRect& ARect,
                         bool APaint) override {
    FArrondi.AppliquerArrondis(APourContour, ACanvas, ARegion, ARect, APaint);
  }
  void InvalidateNC() override { FArrondi.InvalidateNC(); }
  TNvCustomArrondi& Arrondi() { return FArrondi; }

 private:
  TNvCustomArrondi FArrondi;
};

}  // namespace nv
