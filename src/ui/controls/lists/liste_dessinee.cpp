/*
 * Joins a grid model, FModele, to a Qt scroll area: it paints the cells, keeps the bars in step
 * with the model's top-left cell, and turns input events into model changes. Geometry is not
 * stored: operations compute a fresh DrawInfo from the model and the viewport size, so a result
 * goes stale once either changes. Callbacks installed by the constructor bring model changes back
 * as repaints and bar updates. Scrolling by cells ends in DeplacerHautGauche whether it starts
 * from a bar, the wheel or a call; a list of one column scrolls sideways by a pixel offset
 * instead. Mouse and key events are offered to FGestes first, while FListState tracks the column
 * sizing and row or column moves handled here.
 */
#include "ui/controls/lists/liste_dessinee.h"

#include <algorithm>

#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <QTimer>
#include <QWheelEvent>

#include "app/graphiques.h"
#include "core/garde_echec.h"
#include "ui/controls/dialogs/boite_dialogue.h"
#include "ui/controls/entry/dessin_texte.h"
#include "ui/controls/lists/fantome.h"
#include "ui/controls/lists/gestes_liste.h"
#include "ui/controls/skinned/curseurs_produit.h"
#include "ui/controls/skinned/outils_couleurs_dessin.h"
#include "ui/controls/skins/utilitaires_affichage.h"

namespace nv {

namespace {

// The bars run from 0 to this value whatever the number of rows, so a bar value is a proportion
// and not a row index. The horizontal bar of a one-column list is the exception and counts pixels.
constexpr int32_t EchelleAscenseur = 32767;

// Right and Bottom are exclusive: Left 10 and Right 30 give a width of 20, covering pixels 10 to
// 29.
QRect RectQt(const TListRect& ARect) {
  return QRect(ARect.Left, ARect.Top, ARect.Right - ARect.Left, ARect.Bottom - ARect.Top);
}

// a * b / c rounded, in 64 bits (0 for a division by 0).
int32_t MulDiv64(int64_t A, int64_t B, int64_t C) {
  if (C == 0) return 0;
  const int64_t produit = A * B;
  // Integer division truncates toward zero, so half the divisor is added with the sign of the
  // product: 7 / 2 gives 4 and -7 / 2 gives -4. This holds for a positive C, which the callers
  // ensure by bounding the maximum from below by the fixed count.
  return static_cast<int32_t>((produit + (produit >= 0 ? C / 2 : -C / 2)) / C);
}

}  // namespace

TZyVCustomAbstractList::TZyVCustomAbstractList(QWidget* AParent)
    : QAbstractScrollArea(AParent),
      FGestes(std::make_unique<TGestesListe>(*this)),
      FMinuterieFantome(new QTimer(this)) {
  // Paired with LibererCurseurs in the destructor.
  ChargerCurseurs();
  // The nearest match going up wins, so a frame inside a window is kept rather than the window.
  // The search runs only here; giving the list another parent later does not change FOwnerForm.
  for (QWidget* parent = AParent; parent && !FOwnerForm; parent = parent->parentWidget())
    // varies: a list is placed on widgets of any class
    if (parent->isWindow() || dynamic_cast<TNvCustomFrame*>(parent)) FOwnerForm = parent;
  // Fires once per request, so the gestures must ask again for each ghost.
  FMinuterieFantome->setSingleShot(true);
  connect(FMinuterieFantome, &QTimer::timeout, this, [this] { FGestes->AfficherFantome(); });
  // A negative delay cancels the pending ghost. Zero or more starts the timer, and starting it
  // while it runs begins the wait again.
  FGestes->DemarrerMinuterie = [this](int32_t ADelai) {
    if (ADelai < 0)
      FMinuterieFantome->stop();
    else
      FMinuterieFantome->start(ADelai);
  };
  setFocusPolicy(Qt::StrongFocus);
  // Qt no longer erases the background before a paint, so paintEvent has to cover the exposed
  // surface itself, including the area outside the cells.
  viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
  resize(FModele.ColCount() * FModele.DefaultColWidth(), FModele.RowCount() * FModele.DefaultRowHeight());
  // These callbacks capture this and must not be called once the list is destroyed.
  FModele.Repeindre = [this] { InvaliderListe(); };
  FModele.LargeursColonnesModifiees = [this] { LargeursColonnesModifiees(); };
  FModele.HauteursLignesModifiees = [this] { HauteursLignesModifiees(); };
  FModele.PeutSelectionnerCellule = [this](int32_t ACol, int32_t ARow) { return PeutSelectionnerCellule(ACol, ARow); };
  FModele.DimensionsModifiees = [this] { MettreAJourAscenseurs(); };
  FModele.NombreLignesModifie = [this] {
    MettreAJourAscenseurs();
    NombreLignesModifie();
  };
  // actionTriggered comes from user actions on a bar and not from setValue, so the positions
  // written by MettreAJourPositionAscenseurs do not come back here as scroll requests.
  connect(verticalScrollBar(), &QAbstractSlider::actionTriggered, this,
          [this](int AAction) { ActionAscenseur(false, AAction); });
  connect(horizontalScrollBar(), &QAbstractSlider::actionTriggered, this,
          [this](int AAction) { ActionAscenseur(true, AAction); });
}

TZyVCustomAbstractList::~TZyVCustomAbstractList() { LibererCurseurs(); }

// Gives null for a sender that is null or is not a list, so callers must test the result.
QWidget* TZyVCustomAbstractList::GetOwnerForm(const QObject* ASender) {
  // varies: the sender of an event is an object of any class
  const auto* liste = dynamic_cast<const TZyVCustomAbstractList*>(ASender);
  return liste ? liste->FOwnerForm : nullptr;
}

void TZyVCustomAbstractList::SetBorderStyle(TBorderStyle AValue) {
  if (AValue == BorderStyle()) return;
  setFrameShape(AValue == TBorderStyle::bsSingle ? QFrame::StyledPanel : QFrame::NoFrame);
  // The frame takes room from the viewport, so the scroll ranges depend on it.
  MettreAJourAscenseurs();
  InvaliderListe();
}

// Derived from the two Qt policies with no field of its own; a bar counts as present unless its
// policy is always off, even when it is hidden for lack of anything to scroll.
TScrollStyle TZyVCustomAbstractList::ScrollBars() const {
  const bool h = horizontalScrollBarPolicy() != Qt::ScrollBarAlwaysOff;
  const bool v = verticalScrollBarPolicy() != Qt::ScrollBarAlwaysOff;
  return h && v ? TScrollStyle::ssBoth
         : h    ? TScrollStyle::ssHorizontal
         : v    ? TScrollStyle::ssVertical
                : TScrollStyle::ssNone;
}

void TZyVCustomAbstractList::SetScrollBars(TScrollStyle AValue) {
  if (AValue == ScrollBars()) return;
  const bool h = AValue == TScrollStyle::ssHorizontal || AValue == TScrollStyle::ssBoth;
  const bool v = AValue == TScrollStyle::ssVertical || AValue == TScrollStyle::ssBoth;
  setHorizontalScrollBarPolicy(h ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
  setVerticalScrollBarPolicy(v ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
  MettreAJourAscenseurs();
  InvaliderListe();
}

void TZyVCustomAbstractList::SetColor(TColor AValue) {
  FColor = AValue;
  InvaliderListe();
}

void TZyVCustomAbstractList::SetFixedColor(TColor AValue) {
  if (AValue == FFixedColor) return;
  FFixedColor = AValue;
  InvaliderListe();
}

void TZyVCustomAbstractList::SetCreateColor(TColor AValue) {
  if (AValue == FCreateColor) return;
  FCreateColor = AValue;
  InvaliderListe();
}

void TZyVCustomAbstractList::SetEstNvSkinListe(bool AValue) {
  FEstNvSkinListe = AValue;
  InvaliderListe();
}

// AChamp is the colour field to write. Outside skin mode the value is dropped, not kept for later,
// so SetEstNvSkinListe(true) has to come before the skin colours are set.
void TZyVCustomAbstractList::SetCouleurSkin(TColor& AChamp, TColor AValue) {
  if (!FEstNvSkinListe) return;
  AChamp = AValue;
  InvaliderListe();
}

void TZyVCustomAbstractList::SetCreateBitmap(TCreateBitmap AValue) {
  if (AValue == FCreateBitmap) return;
  FCreateBitmap = AValue;
  InvaliderListe();
}

// The reference is to a member, so it must not be kept beyond the life of the list.
const TImagesCreation& TZyVCustomAbstractList::ImagesCreation() {
  ChargerBitmapsCreation(FImagesCreation);
  return FImagesCreation;
}

TColor TZyVCustomAbstractList::CouleurFontFixe() const {
  return FEstNvSkinListe ? FCouleurFontFixe : CouleurDePixel(palette().color(QPalette::Text).rgb());
}

TColor TZyVCustomAbstractList::CouleurFontCreation() const {
  return FEstNvSkinListe ? FCouleurFontCreation : CouleurDePixel(palette().color(QPalette::Text).rgb());
}

// Computed again on each call. Take a new one after changing the top-left cell, the sizes or the
// counts.
TListZyVDrawInfo TZyVCustomAbstractList::DrawInfo() const {
  TListZyVDrawInfo info;
  const TFenetreListe fenetre{viewport()->width(), false, 0, FEstNvSkinListe};
  CalcDrawInfo(FModele, fenetre, viewport()->width(), viewport()->height(), info);
  return info;
}

TListRect TZyVCustomAbstractList::CellRect(int32_t ACol, int32_t ARow) const {
  // The nv:: prefix is required: inside the class the plain name finds this method and hides the
  // free function.
  return nv::CellRect(FModele, DrawInfo(), ACol, ARow);
}

void TZyVCustomAbstractList::InvaliderListe() {
  // A ghost left on the screen goes with the repaint.
  if (TFantome* fantome = Fantome(); fantome && fantome->isVisible()) {
    // Only a grab held by this viewport is released, and before the ghost goes; a grab held by
    // another widget is left alone.
    if (QWidget::mouseGrabber() == viewport()) viewport()->releaseMouse();
    LibererFantome();
  }
  viewport()->update();
}

// The bounds are cells, not pixels. A block whose rectangle has no width or no height schedules no
// repaint.
void TZyVCustomAbstractList::InvaliderBloc(int32_t ALeft, int32_t ATop, int32_t ARight, int32_t ABottom) {
  const TListRect bloc = BoxRect(FModele, DrawInfo(), ALeft, ATop, ARight, ABottom, true);
  if (bloc.Right > bloc.Left && bloc.Bottom > bloc.Top) viewport()->update(RectQt(bloc));
}

bool TZyVCustomAbstractList::DeplacerCourante(int32_t ACol, int32_t ARow, bool ADeplacerAncre) {
  // Read before the move, because the model replaces both the selection and the current cell, and
  // the old places must be repainted too.
  const TListRect ancienne = FModele.Selection();
  const TListCoord ancienneCourante{FModele.Col(), FModele.Row()};
  // A refused move returns here with nothing repainted.
  if (!FModele.DeplacerCourante(ACol, ARow, ADeplacerAncre)) return false;
  const TListRect nouvelle = FModele.Selection();
  if (!(nouvelle == ancienne)) {
    InvaliderBloc(ancienne.Left, ancienne.Top, ancienne.Right, ancienne.Bottom);
    InvaliderBloc(nouvelle.Left, nouvelle.Top, nouvelle.Right, nouvelle.Bottom);
  }
  // Repainted even when the selection is unchanged, since the current cell may have moved alone.
  InvaliderCellule(ancienneCourante.X, ancienneCourante.Y);
  InvaliderCellule(ACol, ARow);
  return true;
}

void TZyVCustomAbstractList::DeselectionnerTout() {
  FModele.DeselectionnerLignes();
  InvaliderListe();
  // Called even if no row was selected before.
  if (SurSelection) SurSelection(this);
}

// Runs as a model callback and is also called directly after a column move, so OnColWidthsChanged
// handlers must accept both origins.
void TZyVCustomAbstractList::LargeursColonnesModifiees() {
  MettreAJourAscenseurs();
  if (OnColWidthsChanged) OnColWidthsChanged(this);
}

void TZyVCustomAbstractList::HauteursLignesModifiees() {
  MettreAJourAscenseurs();
  if (OnRowHeightsChanged) OnRowHeightsChanged(this);
}

// ---------------------------------------------------------------------------------------------------
// Scrolling

TListCoord TZyVCustomAbstractList::HautGaucheMaxDernier(const TListZyVDrawInfo& AInfo) const {
  // With fixed rows only, the last row is itself fixed. The row just past the end is then used as
  // the target: with 1 row that is fixed, row 1 and not row 0.
  const bool sansDonnee = FModele.RowCount() <= FModele.FixedRows();
  // The last column that scrolls: 10 columns with 2 fixed on the right give column 7.
  const TListCoord dernier{FModele.ColCount() - FModele.RightFixedCols() - 1,
                           sansDonnee ? FModele.RowCount() : FModele.RowCount() - 1};
  TListCoord max = CalculerHautGaucheMax(FModele, dernier, AInfo);
  // Never below the first scrollable cell, so the differences used for the bar positions are zero
  // or positive even when everything fits.
  max.X = std::max(max.X, FModele.FixedCols());
  max.Y = std::max(max.Y, FModele.FixedRows());
  return max;
}

// Makes no range check, so callers pass coordinates they have already bounded. HautGaucheVaChanger
// runs with the model already on the new cell, and HautGaucheChange once the pixels have been
// shifted or a repaint scheduled.
void TZyVCustomAbstractList::DeplacerHautGauche(int32_t ALeft, int32_t ATop) {
  const TListCoord ancien = FModele.TopLeft();
  if (ancien == (TListCoord{ALeft, ATop})) return;
  FModele.SetTopLeft({ALeft, ATop});
  HautGaucheVaChanger(ancien, FModele.TopLeft());
  MettreAJourPositionAscenseurs();
  // Taken after SetTopLeft, so it describes the new position, while ancien tells how far the
  // picture must move.
  const TListZyVDrawInfo info = DrawInfo();
  const TDefilementListe defilement = CalculerDefilement(FModele, info, ancien);
  // Shifting pixels inside a rectangle does not move child widgets, so any child on the viewport
  // forces a full repaint.
  if (defilement.ToutRepeindre || !viewport()->children().isEmpty())
    InvaliderListe();
  else if (defilement.DX == 0)
    viewport()->scroll(0, defilement.DY,
                       QRect(0, info.FixedBoundaryY, info.CoinFixeDroitX, info.ListHeight - info.FixedBoundaryY));
  else if (defilement.DY == 0)
    viewport()->scroll(defilement.DX, 0,
                       QRect(info.FixedBoundaryX, 0, info.CoinFixeDroitX - info.FixedBoundaryX, info.ListHeight));
  else {
    // On a diagonal move each band follows its own axis: the fixed rows move sideways only, the
    // fixed columns up or down only, and the data both ways. The top-left fixed corner stays where
    // it is.
    viewport()->scroll(defilement.DX, 0,
                       QRect(info.FixedBoundaryX, 0, info.CoinFixeDroitX - info.FixedBoundaryX, info.FixedBoundaryY));
    viewport()->scroll(0, defilement.DY,
                       QRect(0, info.FixedBoundaryY, info.FixedBoundaryX, info.ListHeight - info.FixedBoundaryY));
    viewport()->scroll(defilement.DX, defilement.DY,
                       QRect(info.FixedBoundaryX, info.FixedBoundaryY, info.CoinFixeDroitX - info.FixedBoundaryX,
                             info.ListHeight - info.FixedBoundaryY));
  }
  HautGaucheChange();
}

// Scrolls only as far as needed to show the cell in full, and does nothing if it already is. A
// coordinate inside the fixed part is raised to the first scrollable one, so a fixed cell does not
// pull the list past its start.
void TZyVCustomAbstractList::ClampInView(TListCoord ACoord) {
  const TListZyVDrawInfo info = DrawInfo();
  const int32_t col = std::max(ACoord.X, FModele.FixedCols()), row = std::max(ACoord.Y, FModele.FixedRows());
  if (col >= FModele.LeftCol() && col <= info.LastFullVisibleCol && row >= FModele.TopRow() &&
      row <= info.LastFullVisibleRow)
    return;
  const TListCoord max = CalculerHautGaucheMax(FModele, ACoord, info);
  TListCoord nouveau = FModele.TopLeft();
  // The axes are settled separately. With LeftCol 3 and last full column 6, column 2 becomes the
  // left column, column 5 changes nothing, and column 8 takes the computed maximum, which brings
  // it in from the right.
  if (col < FModele.LeftCol())
    nouveau.X = col;
  else if (col > info.LastFullVisibleCol)
    nouveau.X = max.X;
  // Under a creation row, the row just above the top one is left where it is.
  if (row < FModele.TopRow() - ((FModele.ZyVOptions() & AvecCreation) ? 1 : 0))
    nouveau.Y = row;
  else if (row > info.LastFullVisibleRow)
    nouveau.Y = max.Y;
  DeplacerHautGauche(nouveau.X, nouveau.Y);
}

void TZyVCustomAbstractList::AfficherLigneSelectionnee() {
  const int32_t nombre = FModele.NombreLignesSelectionnees();
  if (nombre == 0) return;
  const TListZyVDrawInfo info = DrawInfo();
  // Ranks start at 1. One selected row fully in view is enough to leave the list where it is;
  // otherwise the first selected row is brought in, at the top if it was above and through the
  // computed maximum if it was below.
  for (int32_t rang = 1; rang <= nombre; ++rang) {
    // The selection gives line numbers, which must be converted to grid rows before they are
    // compared with TopRow.
    const int32_t row = FModele.LigneDeNumero(FModele.GetLigneSelectionnee(static_cast<uint32_t>(rang)));
    if (row >= FModele.TopRow() && row <= info.LastFullVisibleRow) return;
  }
  // The selection set is kept apart from the counts: a row past the grid is not scrolled to.
  const int32_t premiere = FModele.LigneDeNumero(FModele.GetLigneSelectionnee(1));
  if (premiere < 0 || premiere >= FModele.RowCount()) return;
  if (premiere < FModele.TopRow())
    DeplacerHautGauche(FModele.LeftCol(), premiere);
  else
    DeplacerHautGauche(FModele.LeftCol(), CalculerHautGaucheMax(FModele, {FModele.LeftCol(), premiere}, info).Y);
}

void TZyVCustomAbstractList::InitialiserNombreLignes(uint32_t ANombreLignes, uint32_t AModeAffichage,
                                                     uint32_t APremiereLigne) {
  // ANombreLignes counts data lines only: 100 lines under 1 fixed row make a grid of 101 rows. The
  // count must be set first, because AfficherLigneSelectionnee checks rows against it.
  FModele.ChangerDimensions(FModele.ColCount(), static_cast<int32_t>(ANombreLignes) + FModele.FixedRows());
  MettreAJourAscenseurs();
  NombreLignesModifie();
  // 0 means no line is requested and the current position is kept.
  if (APremiereLigne != 0) DeplacerHautGauche(FModele.LeftCol(), FModele.LigneDeNumero(APremiereLigne));
  // Comes last, so in this mode a selection out of view overrides the position asked for by
  // APremiereLigne.
  if (AModeAffichage == 2) AfficherLigneSelectionnee();
}

void TZyVCustomAbstractList::ModifyScrollBar(bool AHorizontal, TScrollCode ACode, int32_t APos) {
  // The list takes the focus from its bars, unless its rows are edited in place.
  if (isEnabled() && isVisible() && (focusPolicy() & Qt::TabFocus) && !(FModele.ZyVOptions() & AvecModification))
    setFocus(Qt::OtherFocusReason);
  const TListZyVDrawInfo info = DrawInfo();
  // A single column has no other column to scroll to, so its content is shifted by a pixel offset
  // instead.
  if (AHorizontal && FModele.ColCount() == 1) {
    const int32_t largeurZero = fontMetrics().horizontalAdvance(QLatin1Char('0'));
    const int32_t offset = NouvelOffsetColonneUnique(FModele, info.ListWidth, largeurZero, ACode, APos);
    const int32_t ancien = FModele.ColOffset();
    if (offset == ancien) return;
    FModele.SetColOffset(offset);
    if (OnColOffSetChange) OnColOffSetChange(this, offset);
    // Going from offset 10 to 30 shifts the picture 20 pixels to the left. Without a rectangle,
    // scroll moves the child widgets along with it.
    viewport()->scroll(ancien - offset, 0);
    // The shift carried the title cells too, so they are painted again at the new offset.
    InvaliderBloc(0, 0, 0, FModele.FixedRows());
    MettreAJourPositionAscenseurs();
    return;
  }
  const int32_t valeur = NouvelleValeurDefilement(FModele, info, AHorizontal, ACode, APos);
  if (AHorizontal)
    DeplacerHautGauche(valeur, FModele.TopRow());
  else
    DeplacerHautGauche(FModele.LeftCol(), valeur);
}

void TZyVCustomAbstractList::ActionAscenseur(bool AHorizontal, int AAction) {
  QScrollBar* barre = AHorizontal ? horizontalScrollBar() : verticalScrollBar();
  // The starting value is not used: each case below replaces it and any other action returns.
  TScrollCode code = TScrollCode::scEndScroll;
  switch (AAction) {
    case QAbstractSlider::SliderSingleStepAdd: code = TScrollCode::scLineDown; break;
    case QAbstractSlider::SliderSingleStepSub: code = TScrollCode::scLineUp; break;
    case QAbstractSlider::SliderPageStepAdd: code = TScrollCode::scPageDown; break;
    case QAbstractSlider::SliderPageStepSub: code = TScrollCode::scPageUp; break;
    case QAbstractSlider::SliderToMinimum: code = TScrollCode::scTop; break;
    case QAbstractSlider::SliderToMaximum: code = TScrollCode::scBottom; break;
    case QAbstractSlider::SliderMove: code = TScrollCode::scTrack; break;
    default: return;
  }
  // During actionTriggered the slider position already holds the step Qt proposes, while value()
  // still holds the old one.
  ModifyScrollBar(AHorizontal, code, barre->sliderPosition());
  // The bar shows the list's position, not its own step.
  const QSignalBlocker bloqueur(barre);
  MettreAJourPositionAscenseurs();
  // Qt commits the slider position as the new value once this slot returns. Putting it back on
  // value() makes Qt keep the position computed from the list.
  barre->setSliderPosition(barre->value());
}

// Recomputes the bar ranges, then pulls the top-left cell back if it now lies past the end. To be
// called after anything that alters counts, sizes or the viewport.
void TZyVCustomAbstractList::MettreAJourAscenseurs() {
  // A call made while the ranges are being set returns at once instead of nesting.
  if (FMiseAJourAscenseurs) return;
  FMiseAJourAscenseurs = true;
  const TListZyVDrawInfo info = DrawInfo();
  const TListCoord max = HautGaucheMaxDernier(info);
  const QSignalBlocker bloqueurH(horizontalScrollBar());
  const QSignalBlocker bloqueurV(verticalScrollBar());
  // One column 500 pixels wide in a list of 300 gives the range 0 to 200, and a column that fits
  // gives 0. With several columns the range is the full scale, or 0 when nothing can scroll.
  if (FModele.ColCount() == 1)
    horizontalScrollBar()->setRange(0, std::max(0, FModele.ColWidths(0) - info.ListWidth));
  else
    horizontalScrollBar()->setRange(0, max.X > FModele.FixedCols() ? EchelleAscenseur : 0);
  verticalScrollBar()->setRange(0, max.Y > FModele.FixedRows() ? EchelleAscenseur : 0);
  // At least 1, so that a viewport without width still gives a valid page.
  horizontalScrollBar()->setPageStep(FModele.ColCount() == 1 ? std::max(1, info.ListWidth) : EchelleAscenseur / 10);
  verticalScrollBar()->setPageStep(EchelleAscenseur / 10);
  const TListCoord ancien = FModele.TopLeft();
  TListCoord nouveau = ancien;
  // A single column is positioned by its offset, so its left column is not limited here.
  if (FModele.ColCount() != 1) nouveau.X = std::min(nouveau.X, max.X);
  nouveau.Y = std::min(nouveau.Y, max.Y);
  MettreAJourPositionAscenseurs();
  FMiseAJourAscenseurs = false;
  // If the rows shrink so that the greatest top row is 12, a list standing at row 60 goes back to
  // row 12. The flag is cleared first so that handlers run by the move can update the bars again.
  if (!(nouveau == ancien)) DeplacerHautGauche(nouveau.X, nouveau.Y);
}

// Maps the top-left cell onto the bar scale. With 1 fixed row and a greatest top row of 101, top
// row 51 gives 50 * 32767 / 100, rounded to 16384. When nothing can scroll the divisor is 0 and so
// is the position.
void TZyVCustomAbstractList::MettreAJourPositionAscenseurs() {
  const TListZyVDrawInfo info = DrawInfo();
  const TListCoord max = HautGaucheMaxDernier(info);
  const int32_t horizontale = FModele.ColCount() == 1 ? FModele.ColOffset()
                                                      : MulDiv64(FModele.LeftCol() - FModele.FixedCols(),
                                                                 EchelleAscenseur, max.X - FModele.FixedCols());
  // The ratio can exceed the scale, since MettreAJourAscenseurs calls this before it corrects a
  // top row that lies past the new maximum.
  const int32_t verticale =
      std::clamp(MulDiv64(FModele.TopRow() - FModele.FixedRows(), EchelleAscenseur, max.Y - FModele.FixedRows()),
                 -EchelleAscenseur, EchelleAscenseur);
  // With signals blocked, the scroll area does not treat these writes as scrolling of its own.
  const QSignalBlocker bloqueurH(horizontalScrollBar());
  const QSignalBlocker bloqueurV(verticalScrollBar());
  if (horizontalScrollBar()->value() != horizontale) horizontalScrollBar()->setValue(horizontale);
  if (verticalScrollBar()->value() != verticale) verticalScrollBar()->setValue(verticale);
}

void TZyVCustomAbstractList::wheelEvent(QWheelEvent* AEvenement) {
  // One row per notch, within the fixed rows and the greatest top-left row.
  const int32_t pas = AEvenement->angleDelta().y();
  // A purely horizontal wheel movement has no vertical delta and is left to Qt.
  if (pas == 0) {
    QAbstractScrollArea::wheelEvent(AEvenement);
    return;
  }
  const TListCoord max = HautGaucheMaxDernier(DrawInfo());
  // Only the sign of the delta counts: -120 and -240 both move down one row.
  if (pas < 0 && FModele.TopRow() < max.Y)
    DeplacerHautGauche(FModele.LeftCol(), FModele.TopRow() + 1);
  else if (pas > 0 && FModele.TopRow() > FModele.FixedRows())
    DeplacerHautGauche(FModele.LeftCol(), FModele.TopRow() - 1);
  // Accepted even at either end of the list, so a parent does not start scrolling instead.
  AEvenement->accept();
}

// The line showing the current sizing or move, in viewport pixels. It is computed from the gesture
// state and is empty when no gesture is under way.
QRect TZyVCustomAbstractList::LigneDeGeste() const {
  const TListZyVDrawInfo info = DrawInfo();
  switch (FListState) {
    case TListState::gsColSizing: return QRect(FSizing.SizingPos, 0, 1, info.ListBoundaryY);
    case TListState::gsColMoving: {
      const TListRect cellule = nv::CellRect(FModele, info, FMovePos, 0);
      // The line marks the side where the column will land: dragging 2 to 5 shows the right edge
      // of 5, dragging 2 to 1 the left edge of 1. Before any movement it is the left edge.
      const int32_t x = FMoveIndex < FMovePos ? cellule.Right : cellule.Left;
      // Five pixels centred on the edge: x = 100 covers 98 to 102.
      return QRect(x - 2, 0, 5, info.ListHeight);
    }
    case TListState::gsRowMoving: {
      const TListRect cellule = nv::CellRect(FModele, info, 0, FMovePos);
      const int32_t y = FMoveIndex < FMovePos ? cellule.Bottom : cellule.Top;
      return QRect(0, y - 2, info.ListWidth, 5);
    }
    default: return {};
  }
}

// The line depends on FListState, FSizing, FMoveIndex and FMovePos, so changes to a gesture under
// way go inside AChangement. The line is measured before and after, and both places are repainted;
// otherwise the old line would stay on the screen.
void TZyVCustomAbstractList::DeplacerLigneDeGeste(const std::function<void()>& AChangement) {
  const QRect avant = LigneDeGeste();
  AChangement();
  const QRect apres = LigneDeGeste();
  if (avant != apres) {
    viewport()->update(avant);
    viewport()->update(apres);
  }
}

void TZyVCustomAbstractList::mousePressEvent(QMouseEvent* AEvenement) {
  if (FGestes->Appuyer(AEvenement->button(), AEvenement->modifiers(), AEvenement->position().toPoint(),
                       AEvenement->globalPosition().toPoint(), false) == TSuiteGeste::Fini)
    return;
  if (AEvenement->button() != Qt::LeftButton) {
    QAbstractScrollArea::mousePressEvent(AEvenement);
    return;
  }
  const QPoint point = AEvenement->position().toPoint();
  const TListZyVDrawInfo info = DrawInfo();
  // Tested before the moves: a column border also lies within a title cell, which would otherwise
  // start a column move.
  const TEtatRedimensionnement etat = CalculerEtatRedimensionnement(FModele, info, point.x(), point.y());
  if (etat.Actif) {
    DeplacerLigneDeGeste([&] {
      FSizing = etat;
      FListState = TListState::gsColSizing;
    });
    return;
  }
  const TListCoord cellule = CalcCoordFromPoint(FModele, point.x(), point.y(), info);
  TListState deplacement = TListState::gsNormal;
  // Rows are dragged by their fixed columns and columns by their fixed rows. The two tests cannot
  // both pass, as one needs a row below the fixed ones and the other a fixed row.
  if ((FModele.Options() & goRowMoving) && cellule.X >= 0 && cellule.X < FModele.FixedCols() &&
      cellule.Y >= FModele.FixedRows()) {
    deplacement = TListState::gsRowMoving;
    // Start and target are equal at first, so a click without a drag moves nothing on release.
    FMoveIndex = FMovePos = cellule.Y;
  }
  if ((FModele.Options() & goColMoving) && cellule.Y >= 0 && cellule.Y < FModele.FixedRows() &&
      cellule.X >= FModele.FixedCols()) {
    deplacement = TListState::gsColMoving;
    FMoveIndex = FMovePos = cellule.X;
  }
  if (deplacement != TListState::gsNormal) {
    DeplacerLigneDeGeste([&] { FListState = deplacement; });
    return;
  }
  QAbstractScrollArea::mousePressEvent(AEvenement);
}

void TZyVCustomAbstractList::mouseMoveEvent(QMouseEvent* AEvenement) {
  const QPoint point = AEvenement->position().toPoint();
  // While a sizing or a move is under way the gestures are not consulted, so the pointer drives
  // one action at a time.
  if (FListState == TListState::gsNormal &&
      FGestes->Deplacer(AEvenement->modifiers(), point, AEvenement->globalPosition().toPoint()) == TSuiteGeste::Fini)
    return;
  const TListZyVDrawInfo info = DrawInfo();
  switch (FListState) {
    case TListState::gsColSizing:
      // The offset stored by the press is added at each move, so the line keeps its distance from
      // the pointer.
      DeplacerLigneDeGeste([&] { FSizing.SizingPos = point.x() + FSizing.SizingOfs; });
      return;
    case TListState::gsColMoving:
    case TListState::gsRowMoving: {
      // A pointer dragged out of the viewport counts as being on its edge, so a target is still
      // found.
      const int32_t x = std::clamp(point.x(), 0, info.ListWidth), y = std::clamp(point.y(), 0, info.ListHeight);
      const TListCoord cellule = CalcCoordFromPoint(FModele, x, y, info);
      DeplacerLigneDeGeste([&] {
        // Over a fixed cell the last valid target is kept, so nothing can be dropped among the
        // fixed columns or rows.
        if (FListState == TListState::gsColMoving && cellule.X >= FModele.FixedCols()) FMovePos = cellule.X;
        if (FListState == TListState::gsRowMoving && cellule.Y >= FModele.FixedRows()) FMovePos = cellule.Y;
      });
      return;
    }
    default: break;
  }
  const bool prise = CalculerEtatRedimensionnement(FModele, info, point.x(), point.y()).Actif;
  // Over a title with a hint the gestures show the hint cursor.
  if (prise)
    viewport()->setCursor(Qt::SplitHCursor);
  else if (!FGestes->CurseurHint())
    viewport()->setCursor(Qt::ArrowCursor);
  QAbstractScrollArea::mouseMoveEvent(AEvenement);
}

void TZyVCustomAbstractList::mouseReleaseEvent(QMouseEvent* AEvenement) {
  if (FListState == TListState::gsNormal &&
      FGestes->Relacher(AEvenement->button(), AEvenement->modifiers(), AEvenement->position().toPoint(),
                        AEvenement->globalPosition().toPoint()) == TSuiteGeste::Fini)
    return;
  const TListState etat = FListState;
  // The state returns to normal before the model is changed: the line is erased, and callbacks set
  // off by the change find no gesture in progress.
  DeplacerLigneDeGeste([&] { FListState = TListState::gsNormal; });
  if (etat == TListState::gsColSizing) {
    // A width of 1 pixel or less is no resize.
    const int32_t largeur = LargeurApresRedimensionnement(FModele, DrawInfo(), FSizing.SizingIndex, FSizing.SizingPos);
    if (largeur > 1) FModele.SetColWidths(FSizing.SizingIndex, largeur);
    return;
  }
  if (etat == TListState::gsColMoving || etat == TListState::gsRowMoving) {
    // Dropped where it started: no size is moved and no handler is called.
    if (FMovePos != FMoveIndex) {
      const bool colonnes = etat == TListState::gsColMoving;
      // The size travels with its column or row, so a wide column stays wide in its new place.
      if (colonnes)
        FModele.DeplacerLargeur(FMoveIndex, FMovePos);
      else
        FModele.DeplacerHauteur(FMoveIndex, FMovePos);
      FModele.SuivreDeplacement(colonnes, FMoveIndex, FMovePos);
      if (colonnes) {
        ColonneDeplacee(FMoveIndex, FMovePos);
        LargeursColonnesModifiees();
      } else {
        // Row heights are announced only if a table of heights exists, whereas widths are
        // announced after every column move. ColonneDeplacee runs before its size notification and
        // LigneDeplacee after.
        if (FModele.TableauHauteurs().Existe()) HauteursLignesModifiees();
        LigneDeplacee(FMoveIndex, FMovePos);
      }
      InvaliderListe();
    }
    return;
  }
  QAbstractScrollArea::mouseReleaseEvent(AEvenement);
}

void TZyVCustomAbstractList::mouseDoubleClickEvent(QMouseEvent* AEvenement) {
  // The last argument marks a double click. Neither a sizing nor a move starts from here.
  if (FGestes->Appuyer(AEvenement->button(), AEvenement->modifiers(), AEvenement->position().toPoint(),
                       AEvenement->globalPosition().toPoint(), true) == TSuiteGeste::Fini)
    return;
  QAbstractScrollArea::mouseDoubleClickEvent(AEvenement);
}

void TZyVCustomAbstractList::keyPressEvent(QKeyEvent* AEvenement) {
  if (FGestes->Touche(AEvenement->key(), AEvenement->modifiers())) return;
  // Keys are tried by code first, then by the text they produce. The text is UTF-8, so one
  // accented letter arrives as several bytes; keys that give no text skip this step.
  const std::string caractere = AEvenement->text().toStdString();
  if (!caractere.empty() && FGestes->Caractere(caractere)) return;
  QAbstractScrollArea::keyPressEvent(AEvenement);
}

void TZyVCustomAbstractList::contextMenuEvent(QContextMenuEvent* AEvenement) {
  if (FGestes->MenuContextuel(AEvenement->reason() == QContextMenuEvent::Keyboard, AEvenement->pos(),
                              AEvenement->globalPos()))
    AEvenement->accept();
  else
    QAbstractScrollArea::contextMenuEvent(AEvenement);
}

void TZyVCustomAbstractList::focusOutEvent(QFocusEvent* AEvenement) {
  // A ghost must not stay on the screen once the list has lost the focus; leaveEvent does the same
  // when the pointer goes.
  FGestes->LibererFantomeSiVisible();
  QAbstractScrollArea::focusOutEvent(AEvenement);
}

void TZyVCustomAbstractList::leaveEvent(QEvent* AEvenement) {
  QAbstractScrollArea::leaveEvent(AEvenement);
  FGestes->LibererFantomeSiVisible();
}

void TZyVCustomAbstractList::resizeEvent(QResizeEvent* AEvenement) {
  QAbstractScrollArea::resizeEvent(AEvenement);
  // The greatest top-left cell depends on how many cells fit, so enlarging the viewport can also
  // scroll the list back.
  MettreAJourAscenseurs();
}

// ---------------------------------------------------------------------------------------------------
// Painting

void TZyVCustomAbstractList::PeindreLignes(QPainter& ACanvas, const TListZyVDrawInfo& AInfo) {
  // Each width is named after its axis: lh is the thickness of the vertical lines and lv that of
  // the horizontal ones.
  const int32_t lh = AInfo.EffectiveHorzLineWidth, lv = AInfo.EffectiveVertLineWidth;
  if (lh == 0 && lv == 0) return;
  const TListOptions options = FModele.Options();
  // On a background of 0xC0C0C0 the data lines switch to a darker grey.
  const TColor traitDonnees = ColorToRGB(FColor) == 0xC0C0C0 ? 0x808080 : CouleurTrait();
  struct TZoneLignes {
    TListCoord Premiere;
    int32_t Gauche, Haut, Droite, Bas;
    bool Verticales, Horizontales;
    TColor Actif, Inactif;
  };
  const bool fixesV = options & goFixedVertLine, fixesH = options & goFixedHorzLine;
  const int32_t colDroite = FModele.ColCount() - FModele.RightFixedCols() - 1;
  // Each zone has its first cell, its pixel bounds, which directions are enabled, and two colours.
  // A disabled direction is still drawn, in the background colour, because the gap between cells
  // belongs to no cell and would otherwise keep old pixels.
  const TZoneLignes zones[] = {
      {{0, 0}, 0, 0, AInfo.FixedBoundaryX, AInfo.FixedBoundaryY, fixesV, fixesH, CouleurTraitFixe(), FFixedColor},
      {{FModele.LeftCol(), 0},
       AInfo.FixedBoundaryX,
       0,
       AInfo.CoinFixeDroitX,
       AInfo.FixedBoundaryY,
       fixesV,
       fixesH,
       CouleurTraitFixe(),
       FFixedColor},
      {{0, FModele.TopRow()},
       0,
       AInfo.FixedBoundaryY,
       AInfo.FixedBoundaryX,
       AInfo.ListBoundaryY,
       fixesV,
       fixesH,
       CouleurTraitFixe(),
       FFixedColor},
      {{FModele.LeftCol(), FModele.TopRow()},
       AInfo.FixedBoundaryX,
       AInfo.FixedBoundaryY,
       AInfo.CoinFixeDroitX,
       AInfo.ListBoundaryY,
       bool(options & goVertLine),
       bool(options & goHorzLine),
       traitDonnees,
       FColor},
      {{colDroite, 0},
       AInfo.CoinFixeDroitX,
       0,
       AInfo.ListBoundaryX,
       AInfo.CoinFixeDroitY,
       fixesV,
       fixesH,
       CouleurTraitFixe(),
       FFixedColor},
      {{colDroite, FModele.TopRow()},
       AInfo.CoinFixeDroitX,
       AInfo.CoinFixeDroitY,
       AInfo.ListBoundaryX,
       AInfo.ListBoundaryY,
       fixesV,
       fixesH,
       CouleurTraitFixe(),
       FFixedColor},
  };
  for (const TZoneLignes& zone : zones) {
    // Zones without surface, such as the fixed columns of a list that has none, are skipped.
    if (zone.Droite <= zone.Gauche || zone.Bas <= zone.Haut) continue;
    const auto verticales = [&] {
      if (lh == 0) return;
      const QColor couleur = CouleurQt(zone.Verticales ? zone.Actif : zone.Inactif);
      int32_t col = std::max(zone.Premiere.X, 0);
      // x is the middle of the line: after a column of 50 pixels from 0, a 3-pixel line has x = 51
      // and fills 50 to 52.
      int32_t x = zone.Gauche + FModele.ColWidths(col) + lh / 2;
      while (x <= zone.Droite && col < FModele.ColCount()) {
        ACanvas.fillRect(QRect(x - lh / 2, zone.Haut, lh, zone.Bas - zone.Haut), couleur);
        ++col;
        x += FModele.ColWidths(col) + lh;
      }
    };
    const auto horizontales = [&] {
      if (lv == 0) return;
      const QColor couleur = CouleurQt(zone.Horizontales ? zone.Actif : zone.Inactif);
      int32_t row = zone.Premiere.Y;
      int32_t y = zone.Haut + FModele.RowHeights(row) + lv / 2;
      while (y <= zone.Bas && row < FModele.RowCount()) {
        ACanvas.fillRect(QRect(zone.Gauche, y - lv / 2, zone.Droite - zone.Gauche, lv), couleur);
        ++row;
        y += FModele.RowHeights(row) + lv;
      }
    };
    // The direction drawn last owns the crossings. Disabled vertical lines go first so that their
    // background colour does not cut the horizontal ones.
    if (!zone.Verticales) {
      verticales();
      horizontales();
    } else {
      horizontales();
      verticales();
    }
  }
}

void TZyVCustomAbstractList::paintEvent(QPaintEvent* AEvenement) {
  // Runs before the painter opens and before the geometry is computed, so changes it makes to the
  // model are taken into account in this paint.
  if (SurAfficherInfos) SurAfficherInfos(this);
  QPainter canvas(viewport());
  // Points to a painter local to this call, so it must be null again by the time the method ends.
  // It is reset after the cell loop, and by the guard below if a handler throws.
  FCanvas = &canvas;
  const TListZyVDrawInfo info = DrawInfo();
  PeindreLignes(canvas, info);
  const QRegion region = AEvenement->region();
  // The creation row is the last fixed row: with 2 fixed rows it is row 1. Without one, -1 matches
  // no row.
  const int32_t rangeeCreation = (FModele.ZyVOptions() & AvecCreation) ? FModele.FixedRows() - 1 : -1;
  TParcoursCellules parcours;
  // The handlers are optional, so each is tested before it is called.
  parcours.SauverPointeurs = [this] {
    if (SurSauverPointeurs) SurSauverPointeurs(this);
  };
  parcours.AccederAuPremier = [this](TListCoord ACellule) {
    if (SurAccederAuPremier) SurAccederAuPremier(this, ACellule);
  };
  parcours.Avancer = [this](TListCoord ACellule) {
    if (SurAvancer) SurAvancer(this, ACellule);
  };
  parcours.RestaurerPointeurs = [this] {
    if (SurRestaurerPointeurs) SurRestaurerPointeurs(this);
  };
  // Limits the work to cells that touch the exposed region, which is often a thin strip after a
  // scroll.
  parcours.Visible = [&](const TListRect& ARect) { return region.intersects(RectQt(ARect)); };
  parcours.Fond = [&](int32_t ACol, int32_t ARow, const TListRect& ARect, TListZyVDrawState AEtat,
                      const TZoneListe& AZone) {
    // With default drawing off, no background, font or pen is prepared, and PeindreCellule has to
    // do it all.
    if (!FDefaulTZyVDrawing) return;
    canvas.setFont(font());
    // The creation row lies among the fixed rows but is not coloured as one, except in the fixed
    // columns.
    const bool fixe = ACol < FModele.FixedCols() || (ARow < FModele.FixedRows() && ARow != rangeeCreation);
    TColor texte = fixe ? CouleurFontFixe() : CouleurDePixel(palette().color(QPalette::Text).rgb());
    TColor fond = AZone.Couleur;
    // The selection colours stop at the fixed columns on both sides, and win over the creation
    // colours.
    if ((AEtat & gdSelected) && ACol >= FModele.FixedCols() &&
        ACol <= FModele.ColCount() - FModele.RightFixedCols() - 1) {
      fond = CouleurSelection();
      texte = clHighlightText;
    } else if (ARow == rangeeCreation) {
      fond = FCreateColor;
      texte = CouleurFontCreation();
    }
    // Brush and pen are left set for PeindreCellule, which draws the same cell afterwards.
    canvas.setBrush(CouleurQt(fond));
    canvas.setPen(CouleurQt(texte));
    canvas.fillRect(RectQt(ARect), CouleurQt(fond));
  };
  parcours.Peindre = [&](int32_t ACol, int32_t ARow, const TListRect& ARect, TListZyVDrawState AEtat) {
    // A copy, so the highlight below still follows the cell's own bounds whatever PeindreCellule
    // does with it.
    QRect rect = RectQt(ARect);
    // Saved because PeindreCellule may change them, and put back for the next cell.
    const QBrush brosse = canvas.brush();
    const QPen stylo = canvas.pen();
    PeindreCellule(ACol, ARow, rect, AEtat);
    if (FDefaulTZyVDrawing && (AEtat & gdFixed) && ARow != rangeeCreation) {
      // The raised look of a fixed cell: a highlight along its top, and its left edge when the fixed
      // vertical lines are drawn or it is the first of its zone.
      const QColor clair = CouleurQt(clBtnHighlight);
      canvas.fillRect(QRect(ARect.Left, ARect.Top, ARect.Right - ARect.Left, 1), clair);
      if ((FModele.Options() & goFixedVertLine) || ACol == 0 || ACol == FModele.LeftCol())
        canvas.fillRect(QRect(ARect.Left, ARect.Top, 1, ARect.Bottom - ARect.Top), clair);
    }
    if (FDefaulTZyVDrawing) {
      canvas.setBrush(brosse);
      canvas.setPen(stylo);
    }
  };
  {
    // If a handler throws, this clears the pointer before the local painter is destroyed.
    auto oubliCanvas = EnCasDEchec([&] { FCanvas = nullptr; });
    ParcourirCellules(FModele, info, FColor, FFixedColor, parcours);
  }
  FCanvas = nullptr;
  const QColor horsListe = CouleurQt(CouleurHorsListe());
  // The surface past the last column and below the last row belongs to no cell, and as Qt does not
  // erase it, it is filled here.
  if (info.ListBoundaryX < info.CoinFixeDroitX)
    canvas.fillRect(QRect(info.ListBoundaryX, 0, info.CoinFixeDroitX - info.ListBoundaryX, info.ListBoundaryY),
                    horsListe);
  if (info.ListBoundaryY < info.ListHeight)
    canvas.fillRect(QRect(0, info.ListBoundaryY, info.ListWidth, info.ListHeight - info.ListBoundaryY), horsListe);
  // Both go over the finished cells, the gesture line last so that nothing hides it.
  PeindreLibelleCreation(canvas, info);
  PeindreLigneDeGeste(canvas);
}

void TZyVCustomAbstractList::PeindreLibelleCreation(QPainter& ACanvas, const TListZyVDrawInfo& AInfo) {
  // The label appears only in skin mode, on a list with a creation row, and not while ModeState
  // itself carries AvecCreation.
  if (!FEstNvSkinListe || !(FModele.ZyVOptions() & AvecCreation) || (FModele.ModeState() & AvecCreation)) return;
  if (FLibelleCreationCourt.empty() && FLibelleCreationLong.empty()) return;
  const QImage* debut = nullptr;
  const QImage* droite = nullptr;
  if (FCreateBitmap != TCreateBitmap::cbNone) {
    // ImagesCreation() loads the images and so comes before the address of Droite is taken. With
    // cbNone both pointers stay null.
    debut = ImageDebutCreation(ImagesCreation(), FCreateBitmap, FCustomCreateBitmap);
    droite = &FImagesCreation.Droite;
  }
  const QRect rect = RectangleLibelleCreation(FModele, AInfo, FCreateBitmap, debut, droite);
  QFont police = font();
  police.setBold(true);
  ACanvas.setFont(police);
  ACanvas.setBrush(CouleurQt(FCreateColor));
  ACanvas.setPen(CouleurQt(CouleurFontCreation()));
  // The text is chosen with the metrics of the bold font that draws it, since the normal font
  // would underestimate its width.
  const std::string texte =
      TexteLibelleCreation(FLibelleCreationCourt, FLibelleCreationLong, QFontMetrics(police), rect.width());
  DessinerTexteAvecMarges(ACanvas, rect, 3, 2, texte, DT_LEFT);
  ACanvas.setFont(font());
}

void TZyVCustomAbstractList::PeindreLigneDeGeste(QPainter& ACanvas) {
  const QRect ligne = LigneDeGeste();
  if (ligne.isEmpty()) return;
  // Dotted: every other pixel along the line, in the fixed lines' colour.
  const QColor couleur = CouleurQt(CouleurTraitFixe());
  // The direction follows from the shape: taller than wide is vertical, anything else horizontal.
  const bool verticale = ligne.width() < ligne.height();
  const int32_t longueur = verticale ? ligne.height() : ligne.width();
  for (int32_t i = 0; i < longueur; i += 2)
    ACanvas.fillRect(verticale ? QRect(ligne.left(), ligne.top() + i, ligne.width(), 1)
                               : QRect(ligne.left() + i, ligne.top(), 1, ligne.height()),
                     couleur);
}

}  // namespace nv
