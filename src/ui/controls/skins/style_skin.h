// The skin engine's style (`TStyleSkin`): a QProxyStyle over the platform's that draws, from a skin
// data's entries, the panels of push buttons ("bouton": normal, hovered, pressed, disabled and focused
// looks), line-edit panels ("edit") and frames ("cadre"), and gives push buttons the font of their
// entry. What the skin data have no entry for is drawn by the platform's style.
//
// The style reads the skin data at each drawing (its pictures follow the colour set); the skin data
// are not owned and must outlive it. Main thread only.
#pragma once

#include <QProxyStyle>

namespace nv {

class TDonneesSkin;

class TStyleSkin : public QProxyStyle {
 public:
  explicit TStyleSkin(const TDonneesSkin* ASkin);

  void drawPrimitive(PrimitiveElement AElement, const QStyleOption* AOption, QPainter* APeintre,
                     const QWidget* AWidget = nullptr) const override;
  void polish(QWidget* AWidget) override;
  using QProxyStyle::polish;

 private:
  const TDonneesSkin* FSkin;
};

}  // namespace nv
