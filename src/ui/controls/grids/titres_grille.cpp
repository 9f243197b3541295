// The title frames of the week grid and their label zones (grille.h): the titles painted on a surface,
// their clicks, double-clicks and moves routed to the grid.
#include <algorithm>

#include <QMouseEvent>
#include <QPainter>

#include "ui/controls/grids/grille.h"
#include "ui/controls/skinned/curseurs_produit.h"

namespace nv {

// ---------------------------------------------------------------------------------------------------
// TShapeLibelles

TShapeLibelles::TShapeLibelles(TCadreLibelles* ACadre, TCustomGrille* AGrilleMere, QWidget* AParent)
    : TZyVCustomPanel(AParent), FCadreLibelles(ACadre), FGrilleMere(AGrilleMere) {
  SetBevelOuter(TBevelCut::bvNone);
  // Without tracking, Qt sends moves only while a button is held, and mouseMoveEvent could not
  // update the cursor on hover.
  setMouseTracking(true);
}

void TShapeLibelles::paintEvent(QPaintEvent* AEvenement) {
  TZyVCustomPanel::paintEvent(AEvenement);
  QPainter peintre(this);
  peintre.setFont(FGrilleMere->font());
  TCanevasPeintre canevas(peintre, AEvenement->rect());
  // Painting also records the title rectangles that PointSurLibelle tests, so a double-click is
  // resolved against the last painting.
  FCadreLibelles->PeindreTitres(canevas);
}

// Only a plain left press selects: another button held or a modifier key leaves the selection
// alone. The click is reported to the grid in each case, after the selection has changed.
void TShapeLibelles::mousePressEvent(QMouseEvent* AEvenement) {
  if (AEvenement->button() == Qt::LeftButton && AEvenement->buttons() == Qt::LeftButton &&
      AEvenement->modifiers() == Qt::NoModifier) {
    const QPoint p = AEvenement->position().toPoint();
    if (FCadreLibelles->CadreStyle() == TCadreStyle::ssHorizontal) {
      // Selections count from 1: x = 120 with columns of 50 gives 120 / 50 + 1 = 3. A zero width
      // is skipped because it would divide by zero.
      if (FGrilleMere->ColWidth() > 0) FGrilleMere->SetColSelection(p.x() / FGrilleMere->ColWidth() + 1);
    } else if (FGrilleMere->RowHeight() > 0) {
      FGrilleMere->SetRowSelection(p.y() / FGrilleMere->RowHeight() + 1);
    }
  }
  FGrilleMere->ComposantOnClick(FCadreLibelles);
}

// Qt sends the second press of a double-click here and not to mousePressEvent, so ComposantOnClick
// runs for the first press only.
void TShapeLibelles::mouseDoubleClickEvent(QMouseEvent* AEvenement) {
  const bool colonnes = FCadreLibelles->CadreStyle() == TCadreStyle::ssHorizontal;
  const auto& evenement =
      colonnes ? FGrilleMere->SurTitreColonneDblClickOnLibelle : FGrilleMere->SurTitreLigneDblClickOnLibelle;
  if (AEvenement->button() != Qt::LeftButton || !evenement) return;
  const QPoint p = AEvenement->position().toPoint();
  const int32_t indice = FCadreLibelles->PointSurLibelle(p.x(), p.y());
  if (indice < 0) return;
  TInfosLibelleGrille* infos = FCadreLibelles->InfosLibelle(indice);
  const QRect rect = infos ? infos->RectLibelle() : QRect();
  // The rectangle is recorded in this widget's coordinates, but the handler receives the grid as
  // sender, so it is mapped to the grid's.
  const QRect dansGrille(mapTo(FGrilleMere, rect.topLeft()), rect.size());
  bool invalider = false;
  evenement(FGrilleMere, dansGrille, infos, invalider);
  // The handler asks for a repaint by setting its last argument.
  if (invalider) update();
}

void TShapeLibelles::mouseMoveEvent(QMouseEvent* AEvenement) {
  const bool colonnes = FCadreLibelles->CadreStyle() == TCadreStyle::ssHorizontal;
  const QPoint p = AEvenement->position().toPoint();
  const bool doubleClic = colonnes ? static_cast<bool>(FGrilleMere->SurTitreColonneDblClickOnLibelle)
                                   : static_cast<bool>(FGrilleMere->SurTitreLigneDblClickOnLibelle);
  // The special cursor appears only over a recorded title and only when a double-click handler is
  // set; elsewhere the default cursor comes back.
  setCursor(doubleClic && FCadreLibelles->PointSurLibelle(p.x(), p.y()) >= 0 ? CurseurEcran(1) : QCursor());
  const auto& evenement = colonnes ? FGrilleMere->SurTitreColonneMouseMove : FGrilleMere->SurTitreLigneMouseMove;
  const int32_t taille = colonnes ? FGrilleMere->ColWidth() : FGrilleMere->RowHeight();
  // The index passed here counts from 0, unlike the selection in mousePressEvent: x = 120 with
  // columns of 50 gives 2, not 3. It is not limited to the number of titles.
  if (evenement && taille > 0)
    evenement(FGrilleMere, AEvenement->modifiers(), p.x(), p.y(), (colonnes ? p.x() : p.y()) / taille);
}

void TShapeLibelles::leaveEvent(QEvent*) {
  const auto& evenement = FCadreLibelles->CadreStyle() == TCadreStyle::ssHorizontal
                              ? FGrilleMere->SurEnteteColonnesLeave
                              : FGrilleMere->SurEnteteLignesLeave;
  if (evenement) evenement(FGrilleMere);
}

// ---------------------------------------------------------------------------------------------------
// TCadreLibelles

TCadreLibelles::TCadreLibelles(TCustomGrille* AGrilleMere, TCadreStyle AStyle, QWidget* AParent)
    : TZyVCustomPanel(AParent), FGrilleMere(AGrilleMere), FCadreStyle(AStyle) {
  SetBevelOuter(TBevelCut::bvNone);
  // This inner panel clips the label zone, its child, which may be larger and shifted under it. In
  // TShapeLibelles a member of the same name points to the whole frame instead.
  FCadreLibelles = new QWidget(this);
  FZoneLibelles = new TShapeLibelles(this, AGrilleMere, FCadreLibelles);
  // The frame is 30 thick across its direction: the height for column titles, the width for row
  // titles. The other dimension is left as it is.
  resize(AStyle == TCadreStyle::ssHorizontal ? width() : 30, AStyle == TCadreStyle::ssHorizontal ? 30 : height());
}

TCadreLibelles::~TCadreLibelles() = default;

void TCadreLibelles::SetCadreAdjust(TCadreAdjust AValue) {
  FCadreAdjust = AValue;
  RepositionnerZoneLibelles();
  FZoneLibelles->update();
}

void TCadreLibelles::SetTransparent(bool AValue) {
  FTransparent = AValue;
  FZoneLibelles->update();
}

void TCadreLibelles::SetOrientation(int32_t AValue) {
  FOrientation = AValue;
  FZoneLibelles->update();
}

std::vector<std::string> TCadreLibelles::Libelles() const {
  std::vector<std::string> textes;
  for (const TTitreGrille& titre : FLibelles) textes.push_back(titre.Texte);
  return textes;
}

// Null for an index out of range, and for a title that has no Infos yet. The list keeps ownership,
// so the pointer is no longer valid after SetLibelles or ViderLibelles.
TInfosLibelleGrille* TCadreLibelles::InfosLibelle(int32_t AIndice) const {
  if (AIndice < 0 || AIndice >= static_cast<int32_t>(FLibelles.size())) return nullptr;
  return FLibelles[static_cast<size_t>(AIndice)].Infos.get();
}

// Takes over the titles by move, along with any Infos they carry. Titles that come without Infos
// cannot be hit until a painting records their rectangles.
void TCadreLibelles::SetLibelles(TListeTitres ATitres) {
  ViderLibelles();
  FLibelles = std::move(ATitres);
  FZoneLibelles->update();
}

// Requests no repaint; SetLibelles does so once the new titles are in place.
void TCadreLibelles::ViderLibelles() { FLibelles.clear(); }

int32_t TCadreLibelles::PointSurLibelle(int32_t AX, int32_t AY) const {
  std::vector<QRect> rectangles;
  // A title without Infos contributes an empty rectangle, so that positions in this vector still
  // match title indices.
  for (const TTitreGrille& titre : FLibelles) rectangles.push_back(titre.Infos ? titre.Infos->RectLibelle() : QRect());
  // The nv:: prefix is needed because the member of the same name hides the free function.
  return nv::PointSurLibelle(rectangles, AX, AY);
}

void TCadreLibelles::DoPreResize() {
  TZyVCustomPanel::DoPreResize();
  RepositionnerZoneLibelles();
}

void TCadreLibelles::RepositionnerZoneLibelles() {
  // Until the grid has a client zone and a visible view there is nothing to align with, so the
  // current geometry stays.
  if (!FGrilleMere || !FGrilleMere->ZoneCliente) return;
  const TDispositionGrille& d = FGrilleMere->Disposition();
  if (!d.VueVisible) return;
  TReglagesGrille reglages = FGrilleMere->Reglages();
  const TDispositionCadre dc =
      DisposerCadre(FCadreStyle, reglages, d, FGrilleMere->ZoneCliente->geometry(), geometry(), FGrilleMere->Bevel());
  FCadreLibelles->setGeometry(dc.PanelInterieur);
  // Relative to the inner panel, its parent, whereas the panel's own geometry is relative to this
  // frame.
  FZoneLibelles->setGeometry(dc.ZoneLibelles);
}

// Gathers the grid's state for one axis into a style, has DessinerTitres draw from it, then keeps
// the resulting rectangles for hit testing.
void TCadreLibelles::PeindreTitres(ICanevasGrille& ACanevas) {
  const bool colonnes = FCadreStyle == TCadreStyle::ssHorizontal;
  TStyleTitres style;
  style.Style = FCadreStyle;
  style.Adjust = FCadreAdjust;
  style.Separateur = FSeparateur;
  style.Transparent = FTransparent;
  style.Orientation = FOrientation;
  style.Nombre = colonnes ? FGrilleMere->ColCount() : FGrilleMere->RowCount();
  style.Taille = colonnes ? FGrilleMere->ColWidth() : FGrilleMere->RowHeight();
  style.Selection = colonnes ? FGrilleMere->ColSelection() : FGrilleMere->RowSelection();
  style.Zone = QRect(QPoint(0, 0), FZoneLibelles->size());
  if (FGrilleMere->ZoneCliente) {
    // The two zones have different parents, so they are compared in global coordinates. A cell
    // zone at 140 with a label zone at 100 gives an origin of 40; one that starts before the label
    // zone gives 0.
    const QPoint origine =
        FGrilleMere->ZoneCliente->mapToGlobal(QPoint(0, 0)) - FZoneLibelles->mapToGlobal(QPoint(0, 0));
    style.Origine = std::max(0, colonnes ? origine.x() : origine.y());
  }
  style.CouleurFond = FZoneLibelles->Color();
  style.CouleurSeparateur = FGrilleMere->GetCouleurSeparateur();
  const auto& doubleClic =
      colonnes ? FGrilleMere->SurTitreColonneDblClickOnLibelle : FGrilleMere->SurTitreLigneDblClickOnLibelle;
  style.AvecDoubleClic = static_cast<bool>(doubleClic);
  const auto& dessin = colonnes ? FGrilleMere->OnDrawLabelTitreColonne : FGrilleMere->OnDrawLabelTitreLigne;
  TDessinTitre dessinTitre;
  if (dessin)
    dessinTitre = [&](QRect& ARect, int32_t AIndice, bool ASelectionne, bool& ADraw) {
      dessin(FGrilleMere, ACanevas, ARect, AIndice, ASelectionne, ADraw);
    };
  std::vector<QRect> rectangles;
  DessinerTitres(ACanevas, style, Libelles(), dessinTitre, rectangles);
  // Only double-click handling needs the rectangles, so none are recorded without a handler.
  if (!style.AvecDoubleClic) return;
  for (size_t i = 0; i < FLibelles.size(); ++i) {
    // The loop relies on DessinerTitres giving one rectangle per title. A null one leaves the
    // title's earlier Infos untouched.
    if (rectangles[i].isNull()) continue;
    if (!FLibelles[i].Infos) FLibelles[i].Infos = std::make_unique<TInfosLibelleGrille>();
    FLibelles[i].Infos->SetRectLibelle(rectangles[i]);
    FLibelles[i].Infos->SetIndice(static_cast<int32_t>(i));
  }
}

}  // namespace nv
