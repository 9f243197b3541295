/*
 * Runs a scrollable grid of equal cells framed by a column title panel and a row title panel. The
 * inner widget holds no grid state: it hands its paint and mouse events to the grid that owns the
 * settings. Setters that affect geometry go through RecalculerPositions, which computes a layout
 * from the settings and applies it to the scroll area, the cell zone and the title panels, while
 * purely visual setters just ask for a repaint. Scroll positions live in the scroll bars alone,
 * and each change of a bar comes back through BarreDeplacee to raise the top-left events.
 * ConstruireVue must have run before most of the methods are called, since they use the panels it
 * creates.
 */
#include "ui/controls/grids/grille.h"

#include <algorithm>

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>
#include <QToolTip>

#include "ui/controls/skinned/curseurs_produit.h"
#include "ui/controls/skinned/outils_couleurs_dessin.h"

namespace nv {

// Builds titles from bare texts, leaving the second field of each one null.
TListeTitres TitresDeTextes(const std::vector<std::string>& ATextes) {
  TListeTitres titres;
  for (const std::string& texte : ATextes) titres.push_back({texte, nullptr});
  return titres;
}

// ---------------------------------------------------------------------------------------------------
// TGrille

TGrille::TGrille(TCustomGrille* AGrilleMere, QWidget* AParent) : QWidget(AParent), FGrilleMere(AGrilleMere) {
  // Without tracking, Qt would send moves only while a button is down, and the hints and
  // SurGrilleMouseMove would stop working on a plain hover.
  setMouseTracking(true);
  setAttribute(Qt::WA_OpaquePaintEvent, false);
}

void TGrille::paintEvent(QPaintEvent* AEvenement) {
  QPainter peintre(this);
  // Fills the whole widget, but Qt clips the painter to the region being repainted, so pixels
  // outside it are not touched.
  peintre.fillRect(rect(), CouleurQt(FGrilleMere->GrilleColor()));
  // The font has to be set before painting starts: the canvas measures text with whatever font the
  // painter holds.
  peintre.setFont(FGrilleMere->font());
  TCanevasPeintre canevas(peintre, AEvenement->rect());
  FGrilleMere->PeindreZone(canevas);
}

void TGrille::mousePressEvent(QMouseEvent* AEvenement) {
  const QPoint p = AEvenement->position().toPoint();
  FGrilleMere->ZoneMouseDown(AEvenement->button(), AEvenement->buttons(), AEvenement->modifiers(), p.x(), p.y());
}

void TGrille::mouseMoveEvent(QMouseEvent* AEvenement) {
  const QPoint p = AEvenement->position().toPoint();
  FGrilleMere->ZoneMouseMove(AEvenement->modifiers(), p.x(), p.y());
}

void TGrille::mouseReleaseEvent(QMouseEvent* AEvenement) {
  const QPoint p = AEvenement->position().toPoint();
  FGrilleMere->ZoneMouseUp(AEvenement->button(), AEvenement->modifiers(), p.x(), p.y());
}

void TGrille::enterEvent(QEnterEvent*) { FGrilleMere->ZoneMouseEnter(); }
void TGrille::leaveEvent(QEvent*) { FGrilleMere->ZoneMouseLeave(); }
void TGrille::moveEvent(QMoveEvent*) { FGrilleMere->ZoneDeplacee(); }

bool TGrille::event(QEvent* AEvenement) {
  const bool traite = QWidget::event(AEvenement);
  // Losing the mouse or the window's activation may interrupt a drag. The buttons still held are
  // passed on, so the grid can tell an interruption from an ordinary release.
  if (AEvenement->type() == QEvent::UngrabMouse || AEvenement->type() == QEvent::WindowDeactivate)
    FGrilleMere->ZoneCaptureChangee(QGuiApplication::mouseButtons());
  return traite;
}

// ---------------------------------------------------------------------------------------------------
// TCustomGrille

TCustomGrille::TCustomGrille(QWidget* AParent, bool AConstruireVue) : TZyVCustomPanel(AParent) {
  setFocusPolicy(Qt::StrongFocus);
  SetDisabledColor(clNone);
  ChargerCurseurs();
  // PanelGrille is a child that covers the grid and carries the scroll area and both title panels.
  // Its resize, not the grid's own, is what triggers the layout, through OnPreResize below.
  PanelGrille = new TZyVPanel(this);
  PanelGrille->SetBevelOuter(TBevelCut::bvNone);
  PanelGrille->SetDisabledColor(clNone);
  PanelGrille->OnPreResize = [this](QObject*) {
    RecalculerPositions();
    DoPreResize();
  };
  PanelGrille->OnPostResize = [this](QObject*) { DoPostResize(); };
  // With false, PanelClient, ZoneCliente and the title panels stay unbuilt until someone calls
  // ConstruireVue. A derived class can then do so from its own constructor, once its overrides are
  // in force.
  if (AConstruireVue) ConstruireVue();
}

// Order matters here. The scroll area comes first because the cell zone is created on its
// viewport, and the event filters are installed only once both title panels exist, because
// eventFilter dereferences them. The first layout comes last, when every widget it places is
// there.
void TCustomGrille::ConstruireVue() {
  PanelClient = CreerPanelClient();
  ZoneCliente = new TGrille(this, GetParentGrille()->viewport());
  GetParentGrille()->setWidget(ZoneCliente);
  // Must follow setWidget, which turns the background fill on for the widget it receives.
  ZoneCliente->setAutoFillBackground(false);
  PanelColonnes = new TCadreLibelles(this, TCadreStyle::ssHorizontal, PanelGrille);
  PanelLignes = new TCadreLibelles(this, TCadreStyle::ssVertical, PanelGrille);
  SuivreClics(PanelGrille);
  SuivreClics(PanelColonnes);
  SuivreClics(PanelColonnes->PanelInterieur());
  SuivreClics(PanelLignes);
  SuivreClics(PanelLignes->PanelInterieur());
  SuivreClics(ZoneCliente);
  FGrilleBevelWidth = 1;
  FLinesColor = clWhite;
  FLinesColorCadre = clWhite;
  InitialiserPanelClient();
  RecalculerPositions();
}

// Releases the cursors loaded by the constructor. The panels need no delete: they are children,
// destroyed by Qt with their parent.
TCustomGrille::~TCustomGrille() {
  LibererCurseurs();
  FCreationBlocManuelle.reset();
}

void TCustomGrille::SuivreClics(QWidget* AWidget) {
  if (AWidget) AWidget->installEventFilter(this);
}

// Sees a press before the widget it is meant for, so OnClick and the focus change come ahead of
// ZoneMouseDown. Presses on the two label zones are left out. The event is not consumed here; the
// base class decides whether it goes on.
bool TCustomGrille::eventFilter(QObject* AObjet, QEvent* AEvenement) {
  if (AEvenement->type() == QEvent::MouseButtonPress && AObjet != PanelColonnes->ZoneLibelles() &&
      AObjet != PanelLignes->ZoneLibelles())
    ComposantOnClick(AObjet);
  return TZyVCustomPanel::eventFilter(AObjet, AEvenement);
}

QWidget* TCustomGrille::CreerPanelClient() {
  auto* vue = new QScrollArea(PanelGrille);
  vue->setFrameShape(QFrame::NoFrame);
  // The cell zone's size is set by AppliquerDisposition; a resizable widget would be stretched by
  // the scroll area to fit its viewport.
  vue->setWidgetResizable(false);
  QObject::connect(vue->horizontalScrollBar(), &QScrollBar::valueChanged, this,
                   [this](int AValeur) { BarreDeplacee(true, AValeur); });
  QObject::connect(vue->verticalScrollBar(), &QScrollBar::valueChanged, this,
                   [this](int AValeur) { BarreDeplacee(false, AValeur); });
  // actionTriggered is emitted once the slider position has moved but before the value follows,
  // which gives ActionBarre the chance to correct the position. valueChanged, connected above,
  // reports the final value.
  QObject::connect(vue->horizontalScrollBar(), &QScrollBar::actionTriggered, this,
                   [this](int AAction) { ActionBarre(true, AAction); });
  QObject::connect(vue->verticalScrollBar(), &QScrollBar::actionTriggered, this,
                   [this](int AAction) { ActionBarre(false, AAction); });
  return vue;
}

// The cast is unchecked: PanelClient must be a QScrollArea, and the scroll bar methods further
// down rely on the same rule.
QScrollArea* TCustomGrille::GetParentGrille() { return static_cast<QScrollArea*>(PanelClient); }

void TCustomGrille::InitialiserPanelClient() {
  SuivreClics(PanelClient);
  // The viewport is a widget of its own; it receives the presses that fall beside the cell zone
  // when the cells do not fill the view.
  if (auto* vue = GetParentGrille()) SuivreClics(vue->viewport());
}

void TCustomGrille::ActionBarre(bool AHorz, int32_t AAction) {
  // With any other scrolling option the bar moves freely, pixel by pixel.
  if (FScrollingOption != TScrollingOption::so_Increments) return;
  auto* vue = static_cast<QScrollArea*>(PanelClient);
  QScrollBar* barre = AHorz ? vue->horizontalScrollBar() : vue->verticalScrollBar();
  switch (AAction) {
    case QAbstractSlider::SliderSingleStepAdd:
    case QAbstractSlider::SliderSingleStepSub:
    case QAbstractSlider::SliderPageStepAdd:
    case QAbstractSlider::SliderPageStepSub: return;  // line and page requests: the bar's own
    case QAbstractSlider::SliderMove: {
      const int32_t increment = GetIncrementScrollBar(AHorz);
      const int32_t position = barre->sliderPosition(), courante = barre->value();
      // Snaps a drag to whole cells. With an increment of 50 and a value of 100, dragging to 170
      // moves 70, at least one cell, and lands on 170 / 50 * 50 = 150; dragging to 130 moves only
      // 30, so the slider goes back to 100. The increment test also avoids dividing by zero.
      barre->setSliderPosition(
          increment > 0 && std::abs(position - courante) >= increment ? (position / increment) * increment : courante);
      return;
    }
    // Putting the slider back on the current value cancels the move, since Qt copies the slider
    // position into the value after this signal.
    default: barre->setSliderPosition(barre->value());  // every other request ignored
  }
}

void TCustomGrille::BarreDeplacee(bool AHorz, int32_t AValeur) {
  (AHorz ? FDernierePositionH : FDernierePositionV) = AValeur;
  // The bar reports only its new value, so the previous top-left cell comes from FDernierTopLeft,
  // which TopLeftMoved then replaces.
  const TGrilleCoord ancien = FDernierTopLeft;
  TopLeftMoved(ancien);
}

TReglagesGrille TCustomGrille::Reglages() const {
  TReglagesGrille r;
  r.ColCount = FColCount;
  r.RowCount = FRowCount;
  r.MaxVisibleCol = FMaxVisibleCol;
  r.MaxVisibleRow = FMaxVisibleRow;
  r.MinColWidth = FMinColWidth;
  r.MinRowHeight = FMinRowHeight;
  r.MargeDroite = FMargeDroite;
  r.MargeBasse = FMargeBasse;
  // Title thicknesses are read back from the live panels, which therefore hold the setting: a
  // thickness setter resizes the panel and then recomputes. The figure 30 serves while a panel
  // does not exist.
  r.EpaisseurTitreColonnes = PanelColonnes ? PanelColonnes->height() : 30;
  r.EpaisseurTitreLignes = PanelLignes ? PanelLignes->width() : 30;
  r.CadrePrioritaire = FCadrePrioritaire;
  r.HorzCadreAdjust = HorzCadreAdjust();
  r.VertCadreAdjust = VertCadreAdjust();
  return r;
}

// Counts BevelWidth once per bevel drawn, without BorderWidth: the default single outer bevel
// gives 1, and adding an inner one gives 2.
int32_t TCustomGrille::Bevel() const {
  return (BevelOuter() != TBevelCut::bvNone ? BevelWidth() : 0) +
         (BevelInner() != TBevelCut::bvNone ? BevelWidth() : 0);
}

void TCustomGrille::RecalculerPositions() {
  // Applying a layout resizes PanelGrille, whose OnPreResize calls this method again; the flag
  // stops that recursion. The ZoneCliente test lets the setters be called before the view is
  // built.
  if (!ZoneCliente || FEnDisposition) return;
  FEnDisposition = true;
  // PanelGrille covers the whole client area; a hidden grid gets its resize only when shown.
  if (PanelGrille->geometry() != rect()) PanelGrille->setGeometry(rect());
  FDisposition =
      CalculerDisposition(Reglages(), size(), Bevel(), GetLargeurScrollBar(false), GetHauteurScrollBar(true));
  AppliquerDisposition();
  FEnDisposition = false;
}

// Visible counts, bar visibility and the view's geometry are stored even when nothing can be
// shown. The cell sizes change only past the test below, so a hidden view keeps the last ones it
// had.
void TCustomGrille::AppliquerDisposition() {
  const TDispositionGrille& d = FDisposition;
  FVisibleCol = d.VisibleCol;
  FVisibleRow = d.VisibleRow;
  // The bars' policies go first because they decide how much of the view's rectangle is left for
  // the viewport.
  SetVisibiliteScrollBar(true, d.BarreHorizontaleVisible);
  SetVisibiliteScrollBar(false, d.BarreVerticaleVisible);
  PanelClient->setGeometry(d.Vue);
  if (!d.VueVisible || FColCount == 0 || FRowCount == 0) {
    PanelClient->hide();
    return;
  }
  FColWidth = d.ColWidth;
  FRowHeight = d.RowHeight;
  PanelClient->show();
  // One step of a bar equals one cell, and ActionBarre reads the same step back to snap drags.
  SetIncrementScrollBar(true, FColWidth);
  SetIncrementScrollBar(false, FRowHeight);
  // Shrinking the zone can cut a bar's range and force its value down, which calls BarreDeplacee
  // in the middle of the layout.
  ZoneCliente->resize(d.Zone);
  if (d.CadresPlaces) {
    PanelColonnes->setGeometry(d.CadreColonnes);
    PanelLignes->setGeometry(d.CadreLignes);
  }
  PanelColonnes->RepositionnerZoneLibelles();
  PanelLignes->RepositionnerZoneLibelles();
  PanelClientRepositionne();
  PanelGrille->show();
  // The cell size may have changed, so the same scroll position can now mean another cell; the
  // next scroll must be compared with this one.
  FDernierTopLeft = TopLeftCoord();
}

// Takes the smaller of the view and the zone, so unused space under the last row is not counted.
// The horizontal bar's height is added only when the bar is shown.
int32_t TCustomGrille::GetHauteurUtile() const {
  return std::min(PanelClient->height(), ZoneCliente->height()) + PanelClient->y() + LargeurBord() + FMargeBasse + 4 +
         (GetVisibiliteScrollBar(true) ? GetHauteurScrollBar(true) : 0);
}

void TCustomGrille::resizeEvent(QResizeEvent* AEvenement) {
  PanelGrille->show();
  TZyVCustomPanel::resizeEvent(AEvenement);
  // A size change here fires PanelGrille's OnPreResize, which recomputes the layout.
  PanelGrille->setGeometry(rect());
}

void TCustomGrille::DoPrePaint() {
  if (OnPrePaint) OnPrePaint(this);
}
void TCustomGrille::DoPostPaint() {
  if (OnPostPaint) OnPostPaint(this);
}
void TCustomGrille::DoPreResize() { TZyVCustomPanel::DoPreResize(); }
void TCustomGrille::DoPostResize() { TZyVCustomPanel::DoPostResize(); }

void TCustomGrille::CompterCellules(int32_t& AChamp, int32_t AValue, bool AColonnes) {
  // A negative or unchanged count is ignored, with no layout and no notification.
  if (AValue < 0 || AValue == AChamp) return;
  AChamp = AValue;
  // Cells exist only when both counts are non-zero. In that case the view is brought back to the
  // first cell, as the old position may lie beyond the new last one; otherwise the view is hidden.
  // Either way the notification comes last, once the layout matches the new count.
  if (FColCount != 0 && FRowCount != 0) {
    RecalculerPositions();
    ClampInView({0, 0});
    if (PanelClient && FDisposition.VueVisible) PanelClient->show();
  } else {
    if (PanelClient) PanelClient->hide();
    RecalculerPositions();
  }
  if (AColonnes)
    ColCountChanged();
  else
    RowCountChanged();
}

void TCustomGrille::SetColCount(int32_t AValue) { CompterCellules(FColCount, AValue, true); }
void TCustomGrille::SetRowCount(int32_t AValue) { CompterCellules(FRowCount, AValue, false); }

void TCustomGrille::SetColWidth(int32_t AValue) {
  FColWidth = AValue;
  RecalculerPositions();
}
void TCustomGrille::SetRowHeight(int32_t AValue) {
  FRowHeight = AValue;
  RecalculerPositions();
}
void TCustomGrille::SetMinColWidth(int32_t AValue) {
  FMinColWidth = AValue;
  RecalculerPositions();
}
void TCustomGrille::SetMinRowHeight(int32_t AValue) {
  FMinRowHeight = AValue;
  RecalculerPositions();
}

// Sets the maximum wanted, not the count in force: FVisibleCol comes out of the layout. Values
// below 1 are ignored, and the view returns to the first cell.
void TCustomGrille::SetVisibleCol(int32_t AValue) {
  if (AValue < 1) return;
  FMaxVisibleCol = AValue;
  RecalculerPositions();
  MoveTopLeft(0, 0);
}

void TCustomGrille::SetVisibleRow(int32_t AValue) {
  if (AValue < 1) return;
  FMaxVisibleRow = AValue;
  RecalculerPositions();
  MoveTopLeft(0, 0);
}

// The larger of the two counts settles the direction: 1 per line and 2 per column give
// ssHorizontal, 2 and 1 give ssVertical. Equal counts leave the direction as it was, and only then
// does SetDirection have an effect.
void TCustomGrille::DeduireDirection() {
  if (FCellsParLigne != FCellsParColonne)
    FDirection = FCellsParLigne < FCellsParColonne ? TDirectionStyle::ssHorizontal : TDirectionStyle::ssVertical;
}

void TCustomGrille::SetCellulesParLigne(int32_t AValue) {
  FCellsParLigne = AValue;
  DeduireDirection();
  InvalidateGrille();
}

void TCustomGrille::SetCellulesParColonne(int32_t AValue) {
  FCellsParColonne = AValue;
  DeduireDirection();
  InvalidateGrille();
}

void TCustomGrille::SetDirection(TDirectionStyle AValue) {
  if (FCellsParLigne == FCellsParColonne) FDirection = AValue;
}

void TCustomGrille::SetCellulesAvantLignes(bool AValue) {
  FCellulesAvantLignes = AValue;
  InvalidateGrille();
}

void TCustomGrille::SetCell3D(bool AValue) {
  FCell3D = AValue;
  InvalidateGrille();
}

// Drops the selection on each axis the new option no longer allows and repaints its titles. This
// is silent: the selection change events are not raised.
void TCustomGrille::SetGrilleOption(TGrilleOption AValue) {
  FGrilleOption = AValue;
  if (AValue == TGrilleOption::go_NoSelection || AValue == TGrilleOption::go_RowSelection) {
    FColSelection = 0;
    if (PanelColonnes) PanelColonnes->ZoneLibelles()->update();
  }
  if (AValue == TGrilleOption::go_NoSelection || AValue == TGrilleOption::go_ColSelection) {
    FRowSelection = 0;
    if (PanelLignes) PanelLignes->ZoneLibelles()->update();
  }
}

// Selections count from 1, with 0 for none, while the event receives cells counted from 0.
// Selecting row 3 with no column selected reports row 2, column -1. Nothing happens if the option
// excludes rows or the value is unchanged.
void TCustomGrille::SetRowSelection(int32_t AValue) {
  if (!OptionSelectionneLignes(FGrilleOption) || AValue == FRowSelection) return;
  FRowSelection = AValue;
  PanelLignes->ZoneLibelles()->update();
  if (SurRowSelectionChange) SurRowSelectionChange(this, CoordonneeGrille(FRowSelection - 1, FColSelection - 1));
}

void TCustomGrille::SetColSelection(int32_t AValue) {
  if (!OptionSelectionneColonnes(FGrilleOption) || AValue == FColSelection) return;
  FColSelection = AValue;
  PanelColonnes->ZoneLibelles()->update();
  if (SurColSelectionChange) SurColSelectionChange(this, CoordonneeGrille(FRowSelection - 1, FColSelection - 1));
}

void TCustomGrille::SetGrilleBevelWidth(int32_t AValue) {
  FGrilleBevelWidth = AValue;
  RecalculerPositions();
  InvalidateGrille();
}

void TCustomGrille::SetGrilleColor(TColor AValue) {
  FGrilleColor = AValue;
  InvalidateGrille();
}

void TCustomGrille::SetLinesColor(TColor AValue) {
  FLinesColor = AValue;
  InvalidateGrille();
}

void TCustomGrille::SetLinesColorCadre(TColor AValue) {
  FLinesColorCadre = AValue;
  InvalidateGrille();
}

void TCustomGrille::SetCadrePrioritaire(TCadreStyle AValue) {
  FCadrePrioritaire = AValue;
  RecalculerPositions();
}

// Tolerates a missing panel, unlike the title accessors that follow, which need ConstruireVue to
// have run.
TCadreAdjust TCustomGrille::HorzCadreAdjust() const {
  return PanelColonnes ? PanelColonnes->CadreAdjust() : TCadreAdjust::caLeft;
}
void TCustomGrille::SetHorzCadreAdjust(TCadreAdjust AValue) { PanelColonnes->SetCadreAdjust(AValue); }
TCadreAdjust TCustomGrille::VertCadreAdjust() const {
  return PanelLignes ? PanelLignes->CadreAdjust() : TCadreAdjust::caLeft;
}
void TCustomGrille::SetVertCadreAdjust(TCadreAdjust AValue) { PanelLignes->SetCadreAdjust(AValue); }
int32_t TCustomGrille::VertCadreOrientation() const { return PanelLignes->Orientation(); }
void TCustomGrille::SetVertCadreOrientation(int32_t AValue) { PanelLignes->SetOrientation(AValue); }
std::vector<std::string> TCustomGrille::TitreColonnes() const { return PanelColonnes->Libelles(); }
void TCustomGrille::SetTitreColonnes(TListeTitres ATitres) { PanelColonnes->SetLibelles(std::move(ATitres)); }
std::vector<std::string> TCustomGrille::TitreLignes() const { return PanelLignes->Libelles(); }
void TCustomGrille::SetTitreLignes(TListeTitres ATitres) { PanelLignes->SetLibelles(std::move(ATitres)); }
int32_t TCustomGrille::EpaisseurTitreColonnes() const { return PanelColonnes->height(); }

// For column titles the thickness is the panel's height; for row titles it is the width. The
// resize must precede the recomputation, which reads the thickness from the panel.
void TCustomGrille::SetEpaisseurTitreColonnes(int32_t AValue) {
  PanelColonnes->resize(PanelColonnes->width(), AValue);
  RecalculerPositions();
}

int32_t TCustomGrille::EpaisseurTitreLignes() const { return PanelLignes->width(); }

void TCustomGrille::SetEpaisseurTitreLignes(int32_t AValue) {
  PanelLignes->resize(AValue, PanelLignes->height());
  RecalculerPositions();
}

bool TCustomGrille::TitreColonnesTransparent() const { return PanelColonnes->Transparent(); }
void TCustomGrille::SetTitreColonnesTransparent(bool AValue) { PanelColonnes->SetTransparent(AValue); }
bool TCustomGrille::TitreLignesTransparent() const { return PanelLignes->Transparent(); }
void TCustomGrille::SetTitreLignesTransparent(bool AValue) { PanelLignes->SetTransparent(AValue); }
TypeSeparateur TCustomGrille::SeparateurTitreColonne() const { return PanelColonnes->Separateur(); }
void TCustomGrille::SetSeparateurTitreColonne(TypeSeparateur AValue) { PanelColonnes->SetSeparateur(AValue); }
TypeSeparateur TCustomGrille::SeparateurTitreLigne() const { return PanelLignes->Separateur(); }
void TCustomGrille::SetSeparateurTitreLigne(TypeSeparateur AValue) { PanelLignes->SetSeparateur(AValue); }

void TCustomGrille::SetMargeDroite(int32_t AValue) {
  FMargeDroite = AValue;
  RecalculerPositions();
}

void TCustomGrille::SetMargeBasse(int32_t AValue) {
  FMargeBasse = AValue;
  RecalculerPositions();
}

void TCustomGrille::SetPrioriteAffichage(TPrioriteAffichage AValue) {
  FPrioriteAffichage = AValue;
  InvalidateGrille();
}

void TCustomGrille::SetGrilleCursor(const QCursor& ACurseur) { ZoneCliente->setCursor(ACurseur); }

// Ownership is shared with the caller. An object set before the first left press is used as it is;
// otherwise that press asks CreerGestionBlocManuelle for one.
void TCustomGrille::SetCreationBlocManuelle(std::shared_ptr<ICreationBlocManuelle> AValue) {
  FCreationBlocManuelle = std::move(AValue);
}

void TCustomGrille::SetLeftCol(int32_t AValue) {
  if (AValue != LeftCol()) MoveTopLeft(AValue, TopRow());
}

void TCustomGrille::SetTopRow(int32_t AValue) {
  if (AValue != TopRow()) MoveTopLeft(LeftCol(), AValue);
}

void TCustomGrille::InvalidateLibelles() {
  PanelColonnes->ZoneLibelles()->update();
  PanelLignes->ZoneLibelles()->update();
}

void TCustomGrille::ClampInView(TCoordonneeGrille ACoord) {
  // A zero cell size means no layout has been applied yet, so there is no position to compute.
  // Otherwise each axis is handled alone, and each bar that really moves raises its own top-left
  // events.
  if (FColWidth == 0 || FRowHeight == 0) return;
  SetPositionScrollBar(true, PositionPourCellule(GetPositionScrollBar(true), FColWidth, FVisibleCol, ACoord.Colonne));
  SetPositionScrollBar(false, PositionPourCellule(GetPositionScrollBar(false), FRowHeight, FVisibleRow, ACoord.Ligne));
}

void TCustomGrille::ScrollInView(const TGrilleRect& ABloc) {
  if (FColWidth == 0 || FRowHeight == 0) return;
  SetPositionScrollBar(true,
                       PositionPourBloc(GetPositionScrollBar(true), FColWidth, FVisibleCol, ABloc.Left, ABloc.Right));
  SetPositionScrollBar(false,
                       PositionPourBloc(GetPositionScrollBar(false), FRowHeight, FVisibleRow, ABloc.Top, ABloc.Bottom));
}

QRect TCustomGrille::CoordToRect(TCoordonneeGrille ACoord) const {
  return nv::CoordToRect(ACoord, FColWidth, FRowHeight);
}

TCoordonneeGrille TCustomGrille::PointToCoord(QPoint APoint) const {
  return nv::PointToCoord(APoint.x(), APoint.y(), FColWidth, FRowHeight, FColCount, FRowCount);
}

// Converts a screen pixel to a cell and to the place inside it, given as a fraction from 0 up to
// but excluding 1. With cells 50 wide, x = 130 leaves 130 % 50 = 30, so APercentX is 0.6. Outside
// the zone, or without a cell size, it returns false and leaves the outputs untouched.
bool TCustomGrille::ScreenPointToCoord(QPoint APixelEcran, TCoordonneeGrille& ACoordGrille, double& APercentX,
                                       double& APercentY) const {
  const QPoint p = ZoneCliente->mapFromGlobal(APixelEcran);
  if (!ZoneCliente->rect().contains(p) || FColWidth <= 0 || FRowHeight <= 0) return false;
  ACoordGrille = PointToCoord(p);
  APercentX = static_cast<double>(p.x() % FColWidth) / FColWidth;
  APercentY = static_cast<double>(p.y() % FRowHeight) / FRowHeight;
  return true;
}

QRect TCustomGrille::GrilleRectToRect(const TGrilleRect& ABloc) const {
  return nv::GrilleRectToRect(ABloc, FColWidth, FRowHeight);
}

TGrilleRect TCustomGrille::RectToGrilleRect(const QRect& ARect) const {
  const TCoordonneeGrille a = PointToCoord(ARect.topLeft());
  // QRect's bottom-right is its last pixel inside: for 100 pixels starting at 0 it is 99. A
  // rectangle ending on a cell edge therefore does not take in the next cell.
  const TCoordonneeGrille b = PointToCoord(ARect.bottomRight());
  return {a.Colonne, a.Ligne, b.Colonne, b.Ligne};
}

void TCustomGrille::InvalidateGrilleRect(const TGrilleRect& ABloc) {
  // Before the widget has been created there is nothing on screen to refresh; the first show
  // paints it all.
  if (ZoneCliente && ZoneCliente->testAttribute(Qt::WA_WState_Created)) ZoneCliente->update(GrilleRectToRect(ABloc));
}

void TCustomGrille::InvalidateGrille() {
  if (ZoneCliente) ZoneCliente->update();
}

void TCustomGrille::ComposantOnClick(QObject* ASender) {
  const bool creation = FCreationBlocManuelle && FCreationBlocManuelle->CreationEnCours();
  // A press outside the cells may count as an escape, but not while a block is being created,
  // which it would cancel. OnClick and the focus follow in both cases, and holding the focus is
  // what lets the Escape key reach keyPressEvent.
  const bool dansCellules = ASender == ZoneCliente;
  if (!creation && !dansCellules && ContientEscape(FEscapeOptions, TEscapeOption::es_ClickAilleurs))
    DoEscapeAction(TEscapeOption::es_ClickAilleurs);
  if (OnClick) OnClick(this);
  setFocus();
}

void TCustomGrille::DoEscapeAction(TEscapeOption AUserAction) {
  // Without a SurEscape handler nothing happens at all, and a block creation is left as it is.
  // With one, the creation is cancelled or abandoned first, so the handler runs after it has been
  // dealt with.
  if (!SurEscape) return;
  if (FCreationBlocManuelle) {
    if (FCreationBlocManuelle->CreationEnCours())
      FCreationBlocManuelle->AnnulerCreation();
    else
      FCreationBlocManuelle->Abandonner();
  }
  SurEscape(this, AUserAction);
}

void TCustomGrille::keyPressEvent(QKeyEvent* AEvenement) {
  TZyVCustomPanel::keyPressEvent(AEvenement);
  if (AEvenement->key() == Qt::Key_Escape && ContientEscape(FEscapeOptions, TEscapeOption::es_Clavier))
    DoEscapeAction(TEscapeOption::es_Clavier);
}

// Whatever is drawn later covers what came before: FCellulesAvantLignes chooses whether lines or
// cells end up on top, and the zone's frame is drawn over both. OnPrePaint and OnPostPaint enclose
// the whole.
void TCustomGrille::PeindreZone(ICanevasGrille& ACanevas) {
  DoPrePaint();
  const QSize zone = ZoneCliente->size();
  TStyleLignes style;
  style.ColWidth = FColWidth;
  style.RowHeight = FRowHeight;
  style.ColCount = FColCount;
  style.RowCount = FRowCount;
  style.CellulesParLigne = FCellsParLigne;
  style.CellulesParColonne = FCellsParColonne;
  style.Cell3D = FCell3D;
  style.LinesColor = FLinesColor;
  style.Color = Color();
  // Stays an empty function when there is no handler, instead of one that would have to invent an
  // answer.
  TRequeteSeparateur requete;
  if (SurRequeteSeparateurGrille)
    requete = [this](TDirectionStyle ADirection, TCoordonneeGrille ACoord) {
      return SurRequeteSeparateurGrille(this, ADirection, ACoord);
    };
  auto cellules = [&] {
    // These callbacks let the grid's user move its own data cursors along with the cell traversal.
    // Each one tests its handler when called, so any of them may be missing.
    TPointeursGrille p;
    p.SauverLigne = [this] {
      if (SurSauverPointeursLigne) SurSauverPointeursLigne(this);
    };
    p.SauverColonne = [this] {
      if (SurSauverPointeursColonne) SurSauverPointeursColonne(this);
    };
    p.RestaurerLigne = [this] {
      if (SurRestaurerPointeursLigne) SurRestaurerPointeursLigne(this);
    };
    p.RestaurerColonne = [this] {
      if (SurRestaurerPointeursColonne) SurRestaurerPointeursColonne(this);
    };
    p.PremierLigne = [this](TCoordonneeGrille c) {
      if (SurAccederAuPremierLigne) SurAccederAuPremierLigne(this, c);
    };
    p.PremierColonne = [this](TCoordonneeGrille c) {
      if (SurAccederAuPremierColonne) SurAccederAuPremierColonne(this, c);
    };
    p.AvancerLigne = [this](TCoordonneeGrille c) {
      if (SurAvancerLigne) SurAvancerLigne(this, c);
    };
    p.AvancerColonne = [this](TCoordonneeGrille c) {
      if (SurAvancerColonne) SurAvancerColonne(this, c);
    };
    // The drawing callback captures this call's locals by reference and must not be kept after the
    // traversal.
    ParcourirCellules(ACanevas, FPrioriteAffichage, FColWidth, FRowHeight, zone, p,
                      [&](int32_t c, int32_t r, const QRect& rect) { DrawCell(ZoneCliente, ACanevas, c, r, rect); });
  };
  auto lignes = [&] {
    DessinerLignes(ACanevas, style, zone, TDirectionStyle::ssHorizontal, requete);
    DessinerLignes(ACanevas, style, zone, TDirectionStyle::ssVertical, requete);
  };
  if (FCellulesAvantLignes) {
    cellules();
    lignes();
  } else {
    lignes();
    cellules();
  }
  DessinerCadreZone(ACanevas, QRect(QPoint(0, 0), zone), FGrilleBevelWidth, FLinesColorCadre);
  DoPostPaint();
}

void TCustomGrille::DrawCell(QObject* ASender, ICanevasGrille& ACanevas, int32_t ACol, int32_t ARow,
                             const QRect& ARect) {
  if (OnDrawCell) OnDrawCell(ASender, ACanevas, ACol, ARow, ARect);
}

void TCustomGrille::ZoneMouseDown(Qt::MouseButton AButton, Qt::MouseButtons AButtons, Qt::KeyboardModifiers AShift,
                                  int32_t AX, int32_t AY) {
  const TCoordonneeGrille cellule = PointToCoord({AX, AY});
  if (AButton == Qt::LeftButton) {
    FDragging = true;
    if (FGrilleOption != TGrilleOption::go_NoSelection) {
      // The row goes first, so when a click changes both, the row event still carries the old
      // column and only the column event shows the new pair.
      SetRowSelection(cellule.Ligne + 1);
      SetColSelection(cellule.Colonne + 1);
    }
    // The first left press settles whether blocks can be drawn by hand. If no manager results, the
    // state becomes MCBM_Inactif and later presses no longer try to create one.
    if (FEtatCreationBlocManuelle == TypeModeCreationBlocManuelle::MCBM_Indetermine) {
      if (!FCreationBlocManuelle) CreerGestionBlocManuelle();
      FEtatCreationBlocManuelle =
          FCreationBlocManuelle ? TypeModeCreationBlocManuelle::MCBM_Actif : TypeModeCreationBlocManuelle::MCBM_Inactif;
    }
    if (FCreationBlocManuelle)
      FCreationBlocManuelle->SurMouseDown(AShift, AButton, AX, AY, cellule.Ligne, cellule.Colonne);
  } else if (AButton == Qt::RightButton && !(AButtons & Qt::LeftButton)) {
    if (SurGrilleRightClick) SurGrilleRightClick(ZoneCliente, AButton, AShift, AX, AY, cellule);
  }
  if (SurGrilleMouseDown) SurGrilleMouseDown(ZoneCliente, AButton, AShift, AX, AY, cellule);
}

void TCustomGrille::ZoneMouseMove(Qt::KeyboardModifiers AShift, int32_t AX, int32_t AY) {
  const TCoordonneeGrille cellule = PointToCoord({AX, AY});
  // While dragging, the view follows the pointer's cell before the block creation hears of the
  // move.
  if (FDragging) {
    ClampInView(cellule);
    if (FCreationBlocManuelle) FCreationBlocManuelle->SurMouseMove(AShift, AX, AY, cellule.Ligne, cellule.Colonne);
  }
  if (SurGrilleMouseMove) SurGrilleMouseMove(ZoneCliente, AShift, AX, AY, cellule);
  // An OnChangeDeHint handler alone decides when to show the hint. Without one, it shows when the
  // cell differs from the last one hinted, so moving within a cell does not show it again.
  const bool hint = OnChangeDeHint ? OnChangeDeHint(this, AX, AY, cellule) : !(cellule == FDerniereCelluleHint);
  if (hint && FShowHint) {
    FDerniereCelluleHint = cellule;
    QToolTip::showText(ZoneCliente->mapToGlobal(QPoint(AX, AY)), toolTip(), ZoneCliente);
  }
}

bool TCustomGrille::ZoneMouseUp(Qt::MouseButton AButton, Qt::KeyboardModifiers AShift, int32_t AX, int32_t AY) {
  // A release taken by the block creation stops here: SurGrilleMouseUp is not raised and FDragging
  // stays set, so later moves keep scrolling and still reach the creation.
  if (AButton == Qt::LeftButton && FEtatCreationBlocManuelle == TypeModeCreationBlocManuelle::MCBM_Actif &&
      FCreationBlocManuelle && FCreationBlocManuelle->TraiterBoutonGaucheRelache(ZoneCliente))
    return false;
  // A release with no left press in this zone beforehand is ignored.
  if (!FDragging) return true;
  const TCoordonneeGrille cellule = PointToCoord({AX, AY});
  if (FCreationBlocManuelle && AButton == Qt::LeftButton)
    FCreationBlocManuelle->SurMouseUp(AShift, AButton, AX, AY, cellule.Ligne, cellule.Colonne);
  if (SurGrilleMouseUp) SurGrilleMouseUp(ZoneCliente, AButton, AShift, AX, AY, cellule);
  FDragging = false;
  return true;
}

void TCustomGrille::ZoneMouseEnter() {
  // Forgets the last hinted cell, so the comparison in ZoneMouseMove starts afresh on each entry.
  FDerniereCelluleHint = {};
  QToolTip::hideText();
  if (SurGrilleEnter) SurGrilleEnter(ZoneCliente);
}

void TCustomGrille::ZoneMouseLeave() {
  if (SurGrilleLeave) SurGrilleLeave(ZoneCliente);
}

void TCustomGrille::ZoneCaptureChangee(Qt::MouseButtons ABoutons) {
  // After an ordinary release the left button is already up and the block must survive; only a
  // loss of the mouse with the button still down interrupts it.
  if (!(ABoutons & Qt::LeftButton) || !FCreationBlocManuelle || !FCreationBlocManuelle->EstEngage()) return;
  if (FCreationBlocManuelle->CreationEnCours())
    FCreationBlocManuelle->AnnulerCreation();
  else
    FCreationBlocManuelle->Abandonner();
}

// The scroll area scrolls by moving the cell zone, so this is where the titles follow. The zone
// can move before ConstruireVue has created the title panels, hence the tests.
void TCustomGrille::ZoneDeplacee() {
  if (PanelColonnes) PanelColonnes->RepositionnerZoneLibelles();
  if (PanelLignes) PanelLignes->RepositionnerZoneLibelles();
}

int32_t TCustomGrille::GetPositionScrollBar(bool AHorz) const {
  auto* vue = static_cast<QScrollArea*>(PanelClient);
  return AHorz ? vue->horizontalScrollBar()->value() : vue->verticalScrollBar()->value();
}

TGrilleCoord TCustomGrille::TopLeftCoord() const {
  return TopLeftArrondi(GetPositionScrollBar(true), GetPositionScrollBar(false), FColWidth, FRowHeight);
}

bool TCustomGrille::GetVisibiliteScrollBar(bool AHorz) const {
  auto* vue = static_cast<QScrollArea*>(PanelClient);
  // The policy itself serves as the visibility flag, and the layout sets it to on or off. Qt's
  // default, as needed, reads as hidden.
  return (AHorz ? vue->horizontalScrollBarPolicy() : vue->verticalScrollBarPolicy()) == Qt::ScrollBarAlwaysOn;
}

void TCustomGrille::SetVisibiliteScrollBar(bool AHorz, bool AVisible) {
  auto* vue = static_cast<QScrollArea*>(PanelClient);
  const Qt::ScrollBarPolicy politique = AVisible ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff;
  if (AHorz)
    vue->setHorizontalScrollBarPolicy(politique);
  else
    vue->setVerticalScrollBarPolicy(politique);
}

int32_t TCustomGrille::GetIncrementScrollBar(bool AHorz) const {
  auto* vue = static_cast<QScrollArea*>(PanelClient);
  return AHorz ? vue->horizontalScrollBar()->singleStep() : vue->verticalScrollBar()->singleStep();
}

void TCustomGrille::SetIncrementScrollBar(bool AHorz, int32_t AIncrement) {
  auto* vue = static_cast<QScrollArea*>(PanelClient);
  (AHorz ? vue->horizontalScrollBar() : vue->verticalScrollBar())->setSingleStep(AIncrement);
}

int32_t TCustomGrille::GetLargeurScrollBar(bool AHorz) const {
  // Only a bar's thickness matters to the layout, so a horizontal bar reports no width and a
  // vertical one no height. The style's extent is returned whether or not the bar is shown.
  return AHorz ? 0 : style()->pixelMetric(QStyle::PM_ScrollBarExtent);
}

int32_t TCustomGrille::GetHauteurScrollBar(bool AHorz) const {
  return AHorz ? style()->pixelMetric(QStyle::PM_ScrollBarExtent) : 0;
}

// Qt keeps the value within the bar's range and signals only a real change, so moving to the
// current position raises no event.
void TCustomGrille::SetPositionScrollBar(bool AHorz, int32_t APosition) {
  auto* vue = static_cast<QScrollArea*>(PanelClient);
  (AHorz ? vue->horizontalScrollBar() : vue->verticalScrollBar())->setValue(APosition);
}

// Converts cells to pixels: column 3 with cells 50 wide goes to 150. An axis already on the
// requested cell is not touched, even when it is scrolled partway into it.
void TCustomGrille::MoveTopLeft(int32_t ALeft, int32_t ATop) {
  const TGrilleCoord courant = TopLeftCoord();
  if (ALeft != courant.X) SetPositionScrollBar(true, ALeft * FColWidth);
  if (ATop != courant.Y) SetPositionScrollBar(false, ATop * FRowHeight);
}

void TCustomGrille::TopLeftChanged() {
  if (OnTopLeftChanged) OnTopLeftChanged(this);
}

void TCustomGrille::TopLeftMoved(TGrilleCoord AOldTopLeft) {
  const TGrilleCoord nouveau = TopLeftCoord();
  // Stored before the handlers run, so one that scrolls again starts from the right previous cell.
  FDernierTopLeft = nouveau;
  // Raised for every bar movement, including one too small to change the top-left cell;
  // OnTopLeftChanged is reserved for a real change of cell.
  if (OnTopLeftMoved) OnTopLeftMoved(this, AOldTopLeft, nouveau);
  if (!(nouveau == AOldTopLeft)) TopLeftChanged();
}

}  // namespace nv
