#include "ui/controls/entry/zyv_panel.h"

#include <QEvent>
#include <QFontMetrics>
#include <QPainter>
#include <QRect>

#include "ui/controls/entry/dessin_texte.h"
#include "ui/controls/skinned/outils_couleurs_dessin.h"
#include "ui/controls/skins/utilitaires_affichage.h"

namespace nv {

void Frame3DZyV(QPainter& ACanvas, QRect& ARect, TColor AHautGauche, TColor ABasDroite, int32_t AEpaisseur) {
  const QColor hautGauche = CouleurQt(AHautGauche);
  const QColor basDroite = CouleurQt(ABasDroite);
  for (int32_t i = 0; i < AEpaisseur && ARect.width() > 0 && ARect.height() > 0; ++i) {
    const int gauche = ARect.left(), haut = ARect.top(), droite = ARect.right(), bas = ARect.bottom();
    ACanvas.fillRect(QRect(gauche, haut, droite - gauche, 1), hautGauche);
    ACanvas.fillRect(QRect(gauche, haut, 1, bas - haut), hautGauche);
    ACanvas.fillRect(QRect(droite, haut, 1, bas - haut + 1), basDroite);
    ACanvas.fillRect(QRect(gauche, bas, droite - gauche + 1, 1), basDroite);
    ARect.adjust(1, 1, -1, -1);
  }
}

TZyVCustomPanel::TZyVCustomPanel(QWidget* AParent) : QWidget(AParent) {
  setAttribute(Qt::WA_OpaquePaintEvent);
  resize(185, 41);
  MettreAJourLargeurBord();
}

void TZyVCustomPanel::MettreAJourLargeurBord() {
  FLargeurBord = FBorderWidth + (FBevelOuter != TBevelCut::bvNone ? FBevelWidth : 0) +
                 (FBevelInner != TBevelCut::bvNone ? FBevelWidth : 0) +
                 (FBorderStyle == TBorderStyleZyV::bsSingle ? 1 : 0);
  setContentsMargins(FLargeurBord, FLargeurBord, FLargeurBord, FLargeurBord);
}

QRect TZyVCustomPanel::RectangleClient() const {
  return FBorderStyle == TBorderStyleZyV::bsSingle ? rect().adjusted(1, 1, -1, -1) : rect();
}

QRect TZyVCustomPanel::RectangleAlignement() const { return contentsRect(); }

void TZyVCustomPanel::SetAlignment(TAlignmentZyV AValue) {
  FAlignment = AValue;
  update();
}

void TZyVCustomPanel::SetCouleur(TColor& AChamp, TColor AValue) {
  if (AChamp == AValue) return;
  AChamp = AValue;
  update();
}

void TZyVCustomPanel::SetColor(TColor AValue) { SetCouleur(FColor, AValue); }
void TZyVCustomPanel::SetDisabledColor(TColor AValue) { SetCouleur(FDisabledColor, AValue); }
void TZyVCustomPanel::SetBevelInnerLightColor(TColor AValue) { SetCouleur(FBevelInnerLightColor, AValue); }
void TZyVCustomPanel::SetBevelInnerShadowColor(TColor AValue) { SetCouleur(FBevelInnerShadowColor, AValue); }
void TZyVCustomPanel::SetBevelOuterLightColor(TColor AValue) { SetCouleur(FBevelOuterLightColor, AValue); }
void TZyVCustomPanel::SetBevelOuterShadowColor(TColor AValue) { SetCouleur(FBevelOuterShadowColor, AValue); }

void TZyVCustomPanel::SetBevelInner(TBevelCut AValue) {
  if (AValue == FBevelInner) return;
  FBevelInner = AValue;
  MettreAJourLargeurBord();
  update();
}

void TZyVCustomPanel::SetBevelOuter(TBevelCut AValue) {
  if (AValue == FBevelOuter) return;
  FBevelOuter = AValue;
  MettreAJourLargeurBord();
  update();
}

void TZyVCustomPanel::SetBevelWidth(int32_t AValue) {
  if (AValue == FBevelWidth) return;
  FBevelWidth = AValue;
  MettreAJourLargeurBord();
  update();
}

void TZyVCustomPanel::SetBorderWidth(int32_t AValue) {
  if (AValue == FBorderWidth) return;
  FBorderWidth = AValue;
  MettreAJourLargeurBord();
  update();
}

void TZyVCustomPanel::SetBorderStyle(TBorderStyleZyV AValue) {
  if (AValue == FBorderStyle) return;
  FBorderStyle = AValue;
  MettreAJourLargeurBord();
  update();
}

void TZyVCustomPanel::SetCaption(const std::string& AValue) {
  FCaption = AValue;
  update();
}

void TZyVCustomPanel::SetAvecEtCommercial(bool AValue) {
  FAvecEtCommercial = AValue;
  update();
}

void TZyVCustomPanel::SetParamWidth(int32_t AValue) {
  FParamWidth = AValue;
  for (QObject* enfant : children()) {
    // varies: a panel's children are controls of any class; only the panels take the parameter
    if (auto* panel = dynamic_cast<TZyVCustomPanel*>(enfant)) panel->SetParamWidth(AValue);
  }
}

void TZyVCustomPanel::SetParamHeight(int32_t AValue) {
  FParamHeight = AValue;
  for (QObject* enfant : children()) {
    // varies: a panel's children are controls of any class; only the panels take the parameter
    if (auto* panel = dynamic_cast<TZyVCustomPanel*>(enfant)) panel->SetParamHeight(AValue);
  }
}

void TZyVCustomPanel::InvalidateChilds() {
  for (QObject* enfant : children())
    if (auto* controle = qobject_cast<QWidget*>(enfant)) controle->update();
}

void TZyVCustomPanel::DoPreResize() {
  if (OnPreResize) OnPreResize(this);
}

void TZyVCustomPanel::DoPostResize() {
  if (OnPostResize) OnPostResize(this);
}

void TZyVCustomPanel::resizeEvent(QResizeEvent* AEvenement) {
  DoPreResize();
  QWidget::resizeEvent(AEvenement);
  DoPostResize();
}

void TZyVCustomPanel::changeEvent(QEvent* AEvenement) {
  if (AEvenement->type() == QEvent::EnabledChange) {
    const bool actif = isEnabled();
    for (QObject* enfant : children())
      if (auto* controle = qobject_cast<QWidget*>(enfant)) controle->setEnabled(actif);
    update();
  }
  QWidget::changeEvent(AEvenement);
}

void TZyVCustomPanel::paintEvent(QPaintEvent*) {
  QPainter canvas(this);
  if (FBorderStyle == TBorderStyleZyV::bsSingle) {
    canvas.setPen(CouleurQt(clBlack));
    canvas.drawRect(rect().adjusted(0, 0, -1, -1));
  }
  QRect r = RectangleClient();
  const auto biseau = [&](TBevelCut ABiseau, TColor AClair, TColor AOmbre) {
    if (ABiseau == TBevelCut::bvNone) return;
    if (ABiseau == TBevelCut::bvLowered)
      Frame3DZyV(canvas, r, AOmbre, AClair, FBevelWidth);
    else
      Frame3DZyV(canvas, r, AClair, AOmbre, FBevelWidth);
  };
  biseau(FBevelOuter, FBevelOuterLightColor, FBevelOuterShadowColor);
  Frame3DZyV(canvas, r, FColor, FColor, FBorderWidth);
  biseau(FBevelInner, FBevelInnerLightColor, FBevelInnerShadowColor);
  const TColor fond = isEnabled() || FDisabledColor == clNone ? FColor : FDisabledColor;
  canvas.fillRect(r, CouleurQt(fond));
  canvas.setFont(font());
  canvas.setPen(palette().color(QPalette::WindowText));
  const int32_t h = QFontMetrics(font()).height();
  // A rectangle's bottom here is exclusive, as the drawing's arithmetic counts it.
  const int32_t haut = r.top(), bas = r.top() + r.height();
  if (FCaption.empty() || h >= haut + bas) return;
  const int32_t hautBande = (haut + bas - h) / 2;
  const QRect bande(r.left(), hautBande, r.width(), h);
  const std::string texte = FAvecEtCommercial ? TNvEcrireTexte::DoublerEperluette(FCaption) : FCaption;
  const uint16_t alignement = FAlignment == TAlignmentZyV::taLeftJustify    ? DT_LEFT
                              : FAlignment == TAlignmentZyV::taRightJustify ? DT_RIGHT
                                                                            : DT_CENTER;
  DrawTextZyV(canvas, bande, QString::fromStdString(texte),
              static_cast<uint16_t>(alignement | DT_EXPANDTABS | DT_VCENTER | DT_SINGLELINE));
}

}  // namespace nv
