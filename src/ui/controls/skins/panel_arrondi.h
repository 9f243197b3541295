// The rounded panel (`TNvCustomPanelArrondi`, `TNvPanelArrondi`): a QFrame without frame or bevel whose
// corners follow its rounded outline (nv_arrondi.h), through which it implements `IArrondi`. It is the
// base of the title strips, the skinned lists and memos, the period chooser and other panels.
//
// After construction: radius 8, the top-left corner square, radius and corners following the nearest
// rounded parent, no border (width 1, colours $00B3B3B3), the font "Arial" 8 black, the parent's
// colour (the panel paints no background of its own until a colour is set with ParentColor off). Its
// caption is drawn with its alignment.
//
// Painting: the panel's own painting (`Peindre`, which the descendants extend), then the outline: the
// mask rebuilt from the client rectangle when it must be (after every resize and every change of the
// outline), and the border painted along it.
//
// A Qt widget (its parent deletes it). Main thread only.
#pragma once

#include <string>

#include <QFrame>
#include <QPainter>
#include <QRegion>

#include "core/couleurs.h"
#include "ui/controls/skins/nv_arrondi.h"
#include "ui/controls/skins/police.h"

namespace nv {

class TNvCustomPanelArrondi : public QFrame, public TArrondiDelegue {
 public:
  explicit TNvCustomPanelArrondi(QWidget* AParent = nullptr);
  ~TNvCustomPanelArrondi() override;

  // The panel's colour, painted when ParentColor is off (setting a colour turns it off).
  TColor Color() const { return FColor; }
  void SetColor(TColor AColor);
  bool ParentColor() const { return FParentColor; }
  void SetParentColor(bool AParentColor);
  const TFont& Police() const { return FPolice; }
  void SetPolice(const TFont& APolice);
  const std::string& Caption() const { return FCaption; }
  virtual void SetCaption(const std::string& ACaption);
  // The caption's horizontal and vertical alignment (Qt::AlignLeft, AlignRight, AlignHCenter;
  // AlignTop, AlignBottom, AlignVCenter).
  Qt::Alignment Alignment() const { return FAlignment; }
  virtual void SetAlignment(Qt::Alignment AAlignment);
  Qt::Alignment VerticalAlignment() const { return FVerticalAlignment; }
  virtual void SetVerticalAlignment(Qt::Alignment AVerticalAlignment);
  // The last region built for the mask.
  const QRegion& Region() const { return FRegion; }

 protected:
  void paintEvent(QPaintEvent* AEvenement) override;
  void resizeEvent(QResizeEvent* AEvenement) override;
  // The background (unless ParentColor) and the caption.
  virtual void Peindre(QPainter& APeintre);

 private:
  QRegion FRegion;
  TColor FColor = clBtnFace;
  bool FParentColor = true;
  TFont FPolice{"Arial", 8, {}, clBlack};
  std::string FCaption;
  Qt::Alignment FAlignment = Qt::AlignHCenter;
  Qt::Alignment FVerticalAlignment = Qt::AlignVCenter;
};

class TNvPanelArrondi : public TNvCustomPanelArrondi {
 public:
  using TNvCustomPanelArrondi::TNvCustomPanelArrondi;
};

}  // namespace nv
