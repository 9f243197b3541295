// The hint windows (see fenetres_hint.h).
#include "ui/controls/dialogs/fenetres_hint.h"

#include <algorithm>

#include <QApplication>
#include <QFontMetrics>
#include <QPainter>
#include <QPolygon>
#include <QScreen>
#include <QThread>

#include "app/graphiques.h"
#include "ui/controls/skinned/outils_couleurs_dessin.h"
#include "ui/controls/skins/nv_arrondi.h"

namespace nv {

// ---------------------------------------------------------------------------------------------------
// The arithmetic

bool EstMessageHint(QEvent::Type AType, bool ASensibleClavier) {
  switch (AType) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    // Qt sends ShortcutOverride ahead of the KeyPress for the same key, so it has to follow the
    // same setting: a plain true here would let a keystroke hide a hint that ignores keys.
    case QEvent::ShortcutOverride: return ASensibleClavier;
    case QEvent::Shortcut:
    case QEvent::WindowActivate:
    case QEvent::WindowDeactivate:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::NonClientAreaMouseMove: return true;
    default: return false;
  }
}

// A 106 × 18 rectangle gives min(53, 9, 8) = 8 and a 60 × 12 one gives min(30, 6, 8) = 6, so two
// corners on one side cannot overlap.
int32_t RayonHint(const QRect& ARect) { return std::min({ARect.width() / 2, ARect.height() / 2, 8}); }

QRect RectBulle(const QRect& ARectTexte, int32_t& ARayon) {
  // The radius comes from the text's rectangle, before it grows: 106 × 18 gives r = 8 and a
  // balloon of 132 × 28. The extra 10 each way is the room of the pointer, which RegionBulle and
  // RectTexteBulle take off again.
  ARayon = RayonHint(ARectTexte);
  return ARectTexte.adjusted(0, 0, 2 * ARayon + 10, 10);
}

QRect RectArrondi(const QRect& ARectTexte, int32_t& ARayon) {
  ARayon = RayonHint(ARectTexte);
  return ARectTexte.adjusted(0, 0, 2 * ARayon, 0);
}

QRect PositionnerBulle(const QRect& ARect, const QPoint& AP1, const QPoint& AP2, const QRect& AMoniteur,
                       TypePositionPointe& APointe) {
  // Edges with the right and bottom ones exclusive.
  int32_t gauche = ARect.left(), haut = ARect.top();
  const int32_t w = ARect.width(), h = ARect.height();
  // Computed at each call, because the steps below keep moving gauche and haut.
  const auto droite = [&] { return gauche + w; };
  const auto bas = [&] { return haut + h; };
  const int32_t mDroite = AMoniteur.left() + AMoniteur.width(), mBas = AMoniteur.top() + AMoniteur.height();
  // Closes the gap to the control: a balloon below it rises to the control's bottom edge, one
  // above it comes down to its top edge. For a control from (300, 400) to (380, 420), a 132 × 28
  // balloon at (310, 440) goes to (310, 420) and gets the top left pointer.
  if (AP2.y() < haut)
    haut = AP2.y();
  else if (bas() < AP1.y())
    haut = AP1.y() - h;
  // Right and bottom are corrected before left and top, so a balloon larger than the monitor keeps
  // its top left corner in view at this stage.
  if (bas() > mBas) haut = mBas - h;
  if (droite() > mDroite) gauche = mDroite - w;
  if (gauche < AMoniteur.left()) gauche = AMoniteur.left();
  if (haut < AMoniteur.top()) haut = AMoniteur.top();
  // A balloon overhanging the control on both sides gets its right edge at the control's middle.
  // Over a control from x = 300 to 380, one from 290 to 422 moves to 208..340; its left is then
  // below 300, which selects a right-hand pointer.
  if (gauche < AP1.x() && droite() > AP2.x()) gauche = (AP1.x() + AP2.x()) / 2 - w;
  const bool aGauche = gauche >= AP1.x();
  bool enHaut = false;
  // This runs after the monitor correction, which may have pushed the balloon up. With a control
  // from y = 1060 to 1075 and a monitor ending at 1080, a balloon 28 high is pushed up to 1052;
  // that is above 1060 and its bottom passes 1075, so it ends at the control's middle, 1067, and
  // starts at 1039 with a bottom pointer.
  if (haut >= AP1.y())
    enHaut = true;
  else if (bas() > AP2.y())
    haut = (AP1.y() + AP2.y()) / 2 - h;
  if (enHaut)
    APointe = aGauche ? TypePositionPointe::ppTopLeft : TypePositionPointe::ppTopRight;
  else
    APointe = aGauche ? TypePositionPointe::ppBottomLeft : TypePositionPointe::ppBottomRight;
  return {gauche, haut, w, h};
}

QRegion RegionBulle(int32_t AW, int32_t AH, int32_t ARayon, TypePositionPointe APointe) {
  const int32_t W = AW, H = AH, r = ARayon;
  // The rounded rectangle (left, top, right, bottom) and the triangle of each pointer.
  int32_t g = 0, t = 0, d = 0, b = 0;
  QPolygon triangle;
  // The rectangle leaves a 10 pixel band on the two sides next to the pointer, whose tip is the
  // window's corner. For 132 × 28, r = 8 and ppTopLeft, the rectangle runs from (10, 10) to (133,
  // 29) and the triangle is (10, 18), (0, 0), (18, 10); the other cases mirror it.
  switch (APointe) {
    case TypePositionPointe::ppTopLeft:
      g = 10, t = 10, d = W + 1, b = H + 1;
      triangle << QPoint(10, r + 10) << QPoint(0, 0) << QPoint(r + 10, 10);
      break;
    case TypePositionPointe::ppTopRight:
      g = 0, t = 10, d = W - 9, b = H + 1;
      triangle << QPoint(W - 10 - r, 10) << QPoint(W, 0) << QPoint(W - 10, r + 10);
      break;
    case TypePositionPointe::ppBottomLeft:
      g = 10, t = 0, d = W + 1, b = H - 9;
      triangle << QPoint(10, H - 10 - r) << QPoint(0, H) << QPoint(r + 10, H - 10);
      break;
    case TypePositionPointe::ppBottomRight:
      g = 0, t = 0, d = W - 9, b = H - 9;
      triangle << QPoint(W - 10, H - 10 - r) << QPoint(W, H) << QPoint(W - 10 - r, H - 10);
      break;
  }
  // The triangle's base cuts across the rounded corner, so the two shapes overlap and their union
  // has no gap.
  return RegionRectangleArrondi(QRect(g, t, d - g, b - t), 2 * r, 2 * r) + QRegion(triangle, Qt::WindingFill);
}

// Undoes RectBulle: a 132 × 28 client with r = 8 loses 10 for the pointer and 8 on each side,
// which gives back the text's width of 106. The pointer's bands must stay equal to those of
// RegionBulle.
QRect RectTexteBulle(const QRect& AClient, int32_t ARayon, TypePositionPointe APointe) {
  QRect r = AClient;
  const bool gauche = APointe == TypePositionPointe::ppTopLeft || APointe == TypePositionPointe::ppBottomLeft;
  const bool haut = APointe == TypePositionPointe::ppTopLeft || APointe == TypePositionPointe::ppTopRight;
  if (gauche)
    r.setLeft(r.left() + 10);
  else
    r.setRight(r.right() - 10);
  if (haut)
    r.setTop(r.top() + 10);
  else
    r.setBottom(r.bottom() - 10);
  return r.adjusted(ARayon, 1, -ARayon, -1);
}

namespace {

QRect EcranDe(const QPoint& APoint) {
  // A point outside the screens gives null, hence the primary screen, then a fixed size when there
  // is no screen at all.
  QScreen* ecran = QGuiApplication::screenAt(APoint);
  if (!ecran) ecran = QGuiApplication::primaryScreen();
  return ecran ? ecran->geometry() : QRect(0, 0, 1024, 768);
}

void Contourner(QPainter& APeintre, const QRegion& ARegion) {
  for (const QRect& bande : RegionContour(ARegion, 1, 1)) APeintre.fillRect(bande, Qt::black);
}

}  // namespace

// ---------------------------------------------------------------------------------------------------
// THintWindow

THintWindow::THintWindow(QWidget* AOwner) : QWidget(AOwner, Qt::ToolTip | Qt::FramelessWindowHint) {
  // Showing the hint must leave the focus where the user is working; a window losing activation is
  // also one of the events that hide a hint.
  setAttribute(Qt::WA_ShowWithoutActivating);
  // Set before any measure, since CalcHintRect and the painting both use font().
  setFont(QApplication::font("QTipLabel"));
}

THintWindowClass THintWindow::Classe() { return ClasseHint<THintWindow>("THintWindow"); }

void THintWindow::SetColor(TColor AColor) {
  // Needed beyond economy: TNvHintArrondiBlanc sets its colour inside paintEvent, and an update()
  // there on each call would make the window repaint endlessly.
  if (AColor == FColor) return;
  FColor = AColor;
  update();
}

QRect THintWindow::CalcHintRect(int32_t AMaxWidth, const std::string& AHint, const TNvHintData*) {
  // The zero height does not limit the measure: wrapped lines extend below it. A text of 100 × 16
  // gives 106 × 18, and paintEvent starts writing at (2, 2).
  const QRect texte = QFontMetrics(font()).boundingRect(QRect(0, 0, AMaxWidth, 0), Qt::AlignLeft | Qt::TextWordWrap,
                                                        QString::fromStdString(AHint));
  return {0, 0, texte.width() + 6, texte.height() + 2};
}

void THintWindow::ActivateHint(const QRect& ARect, const std::string& AHint) {
  FCaption = AHint;
  QRect r = ARect;
  const QRect ecran = EcranDe(r.topLeft());
  // The rectangle is moved, not resized. On a screen 1920 wide, a hint 106 wide at x = 1850 moves
  // to 1814. Left and top come last, so they win when the hint is larger than the screen.
  if (r.bottom() > ecran.bottom()) r.moveBottom(ecran.bottom());
  if (r.right() > ecran.right()) r.moveRight(ecran.right());
  if (r.left() < ecran.left()) r.moveLeft(ecran.left());
  if (r.top() < ecran.top()) r.moveTop(ecran.top());
  setGeometry(r);
  show();
  raise();
  // A hint already shown at the same place would otherwise keep its old text on screen.
  update();
}

void THintWindow::ActivateHintData(const QRect& ARect, const std::string& AHint, std::unique_ptr<TNvHintData>) {
  // A virtual call, so a derived ActivateHint runs; the data is unused here and is freed on
  // return.
  ActivateHint(ARect, AHint);
}

void THintWindow::paintEvent(QPaintEvent*) {
  QPainter peintre(this);
  peintre.fillRect(rect(), CouleurQt(FColor));
  Contourner(peintre, QRegion(rect()));
  peintre.setPen(Qt::black);
  peintre.drawText(rect().adjusted(2, 2, 0, 0), Qt::AlignLeft | Qt::TextWordWrap, QString::fromStdString(FCaption));
}

// ---------------------------------------------------------------------------------------------------
// TNvHint, TNvHintSansAnimation

void TNvHint::ActivateHintData(const QRect& ARect, const std::string& AHint, std::unique_ptr<TNvHintData> AData) {
  // The base gets no data because the settings are still read from it below. Only their pointer is
  // kept, so they must outlive this window's use of them; a hint without data keeps the previous
  // settings.
  THintWindow::ActivateHintData(ARect, AHint, nullptr);
  if (AData) FHintProprietes = AData->Proprietes;
}

bool TNvHint::IsHintMsg(const QEvent& AEvenement) {
  if (!FHintProprietes || FHintProprietes->SensibleClavier()) return THintWindow::IsHintMsg(AEvenement);
  return EstMessageHint(AEvenement.type(), false);
}

bool TNvHint::ShouldHideHint() {
  return QThread::currentThread() == QCoreApplication::instance()->thread() && THintWindow::ShouldHideHint();
}

void TNvHintSansAnimation::ActivateHint(const QRect& ARect, const std::string& AHint) {
  // The effect is a setting of the whole application: it is switched back on below only if it was
  // on at entry.
  if (!QApplication::isEffectEnabled(Qt::UI_AnimateTooltip)) {
    TNvHint::ActivateHint(ARect, AHint);
    return;
  }
  QApplication::setEffectEnabled(Qt::UI_AnimateTooltip, false);
  TNvHint::ActivateHint(ARect, AHint);
  QApplication::setEffectEnabled(Qt::UI_AnimateTooltip, true);
}

// ---------------------------------------------------------------------------------------------------
// TNvHintBulle

TNvHintBulle::TNvHintBulle(QWidget* AOwner) : TNvHintSansAnimation(AOwner) {}

THintWindowClass TNvHintBulle::Classe() { return ClasseHint<TNvHintBulle>("TNvHintBulle"); }

QRect TNvHintBulle::CalcHintRect(int32_t, const std::string& AHint, const TNvHintData* AData) {
  // The requested width is ignored and the text wraps at 200. The radius is stored for the mask
  // and the text, so this must run before the activation of the same hint.
  return RectBulle(TNvHintSansAnimation::CalcHintRect(200, AHint, AData), FRayonCourbure);
}

void TNvHintBulle::ActivateHintData(const QRect& ARect, const std::string& AHint, std::unique_ptr<TNvHintData> AData) {
  QRect r = ARect;
  // Without a control the rectangle stays as given and the pointer keeps its last position.
  if (AData && AData->HintControl) {
    QWidget* controle = AData->HintControl;
    const QPoint p1 = controle->mapToGlobal(QPoint(0, 0));
    const QPoint p2 = controle->mapToGlobal(QPoint(controle->width(), controle->height()));
    r = PositionnerBulle(r, p1, p2, EcranDe(r.topLeft()), FPositionPointe);
  }
  // The mask needs the final size, known once the base has set the geometry, so it is left to the
  // next paint.
  FCreerRegion = true;
  TNvHintSansAnimation::ActivateHintData(r, AHint, std::move(AData));
}

void TNvHintBulle::CreerRegionBulle() {
  setMask(RegionBulle(width(), height(), FRayonCourbure, FPositionPointe));
  FCreerRegion = false;
}

void TNvHintBulle::paintEvent(QPaintEvent*) {
  if (FCreerRegion) CreerRegionBulle();
  QPainter peintre(this);
  peintre.fillRect(rect(), CouleurQt(Color()));
  Contourner(peintre, mask().isEmpty() ? QRegion(rect()) : mask());
  peintre.setPen(Qt::black);
  peintre.drawText(RectTexteBulle(rect(), FRayonCourbure, FPositionPointe), Qt::AlignLeft | Qt::TextWordWrap,
                   QString::fromStdString(Caption()));
}

// ---------------------------------------------------------------------------------------------------
// TNvHintArrondi, TNvHintArrondiBlanc

TNvHintArrondi::TNvHintArrondi(QWidget* AOwner) : TNvHintSansAnimation(AOwner) {}

THintWindowClass TNvHintArrondi::Classe() { return ClasseHint<TNvHintArrondi>("TNvHintArrondi"); }

QRect TNvHintArrondi::CalcHintRect(int32_t AMaxWidth, const std::string& AHint, const TNvHintData* AData) {
  return RectArrondi(TNvHintSansAnimation::CalcHintRect(AMaxWidth, AHint, AData), FRayonCourbure);
}

void TNvHintArrondi::ActivateHintData(const QRect& ARect, const std::string& AHint,
                                      std::unique_ptr<TNvHintData> AData) {
  FCreerRegion = true;
  TNvHintSansAnimation::ActivateHintData(ARect, AHint, std::move(AData));
}

void TNvHintArrondi::DessinerTexte(QPainter& APeintre, const QRect& ARect) {
  APeintre.setPen(Qt::black);
  APeintre.drawText(ARect, Qt::AlignCenter | Qt::TextWordWrap, QString::fromStdString(Caption()));
}

void TNvHintArrondi::paintEvent(QPaintEvent*) {
  const int32_t r = FRayonCourbure;
  if (FCreerRegion) {
    setMask(RegionRectangleArrondi(QRect(0, 0, width() + 1, height() + 1), 2 * r, 2 * r));
    FCreerRegion = false;
  }
  QPainter peintre(this);
  peintre.fillRect(rect(), CouleurQt(Color()));
  Contourner(peintre, mask().isEmpty() ? QRegion(rect()) : mask());
  // Taking r off each side gives back the measured width: 122 − 2 × 8 = 106.
  DessinerTexte(peintre, rect().adjusted(r, 2, -r, -1));
}

THintWindowClass TNvHintArrondiBlanc::Classe() { return ClasseHint<TNvHintArrondiBlanc>("TNvHintArrondiBlanc"); }

void TNvHintArrondiBlanc::paintEvent(QPaintEvent* AEvenement) {
  // The first paint changes the colour and requests one more paint; later ones find it white and
  // request nothing.
  SetColor(clWhite);
  TNvHintArrondi::paintEvent(AEvenement);
}

}  // namespace nv
