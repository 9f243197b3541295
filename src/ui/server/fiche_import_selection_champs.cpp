// The column choice of the import window's SQL or LDAP source (fiche_import_selection_champs.h).
#include "ui/server/fiche_import_selection_champs.h"

#include <algorithm>

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>
#include <QVBoxLayout>

#include "exchange/importexport/selection_champs.h"
#include "ui/controls/dialogs/boite_dialogue.h"
#include "ui/controls/entry/dessin_texte.h"
#include "ui/controls/lists/nv_skin_liste.h"

namespace nv {

namespace {

constexpr int32_t LargeurChoixColonnes = 250, HauteurChoixColonnes = 397;
constexpr int32_t LargeurCocheChoix = 17, LargeurNomChoix = 184, HauteurListeCourteChoix = 150;

// A tick over the cell's centre, in green for a checked column, grey for a header of some checked.
void DessinerTick(QPainter& ACanvas, const QRect& ARect, const QColor& ACouleur) {
  // The strokes are fixed offsets from the centre, 8 pixels wide and 7 high, so the tick does not
  // grow with the cell and fits the 12-pixel header box that DessinerCoche passes. Pen and
  // antialiasing are set between save and restore because the list paints its other cells with the
  // same painter.
  const QPoint c = ARect.center();
  ACanvas.save();
  ACanvas.setRenderHint(QPainter::Antialiasing);
  ACanvas.setPen(QPen(ACouleur, 2.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  QPainterPath tick;
  tick.moveTo(c.x() - 4, c.y());
  tick.lineTo(c.x() - 1, c.y() + 3);
  tick.lineTo(c.x() + 4, c.y() - 4);
  ACanvas.drawPath(tick);
  ACanvas.restore();
}

}  // namespace

// With a 1920 x 1080 monitor at the origin, a 250 x 397 window anchored at (1800, 900) would end
// at 2050 and 1297, so it moves to (1670, 683). The edges are computed as left plus width because
// QRect::right() is one pixel less. The final std::max favours the top-left corner when the window
// is larger than the monitor.
QPoint PlaceFicheAncree(const QRect& AAncrage, QSize ATaille, const QRect& AEcran) {
  int32_t x = AAncrage.left(), y = AAncrage.top();
  if (x + ATaille.width() > AEcran.left() + AEcran.width()) x = AEcran.left() + AEcran.width() - ATaille.width();
  if (y + ATaille.height() > AEcran.top() + AEcran.height()) y = AEcran.top() + AEcran.height() - ATaille.height();
  return QPoint(std::max(x, AEcran.left()), std::max(y, AEcran.top()));
}

// FChoix is a reference, so the model must outlive the form. Clicks change it at once and Annuler
// puts nothing back: the caller has to look at the dialog result before using the checks.
TFicheImportSelectionChamps::TFicheImportSelectionChamps(TModeleChoixColonnes& AChoix, QWidget* AOwner)
    : TNvSkinFormArrondie(AOwner), FChoix(AChoix) {
  setObjectName("FicheImportSelectionChamps");
  SetCaption("Sélection des champs à importer");
  auto* colonne = new QVBoxLayout(Client());
  ListeSelection = new TNvSkinListe(Client());
  ListeSelection->setObjectName("ListeSelection");
  ListeSelection->SetNombreTris(0);
  TModeleListe& modele = ListeSelection->Liste().Modele();
  modele.SetFixedCols(0);
  modele.SetFixedRows(1);
  modele.SetZyVOptions(0);
  // The callbacks are, in order, the header, the creation cell, the data cell and the editor. This
  // list has neither creation line nor typing, hence the two null ones. The header callback passes
  // row 0 itself, which the drawing methods treat as the title.
  ListeSelection->DefinirColonne(
      "1", LargeurCocheChoix,
      [this](QObject*, int32_t, int32_t, QRect& ARect, TListZyVDrawState) { DessinerCoche(0, ARect); }, nullptr,
      [this](QObject*, int32_t, int32_t ARow, QRect& ARect, TListZyVDrawState) { DessinerCoche(ARow, ARect); },
      nullptr);
  ListeSelection->DefinirColonne(
      "2", LargeurNomChoix,
      [this](QObject*, int32_t, int32_t, QRect& ARect, TListZyVDrawState) { DessinerNom(0, ARect); }, nullptr,
      [this](QObject*, int32_t, int32_t ARow, QRect& ARect, TListZyVDrawState) { DessinerNom(ARow, ARect); }, nullptr);
  ListeSelection->OnMouseDown = [this](QObject*, Qt::MouseButton AButton, Qt::KeyboardModifiers, int32_t X, int32_t Y) {
    if (AButton == Qt::LeftButton) ListeSelectionMouseDown(X, Y);
  };
  colonne->addWidget(ListeSelection, 1);
  auto* boutons = new QHBoxLayout();
  ButtonAnnuler = new TNvbsSkinButton(Client());
  ButtonAnnuler->SetCaption("Annuler");
  ButtonAnnuler->SetModalResult(mrCancel);
  ButtonOK = new TNvbsSkinButton(Client());
  ButtonOK->SetCaption("Valider");
  ButtonOK->SetModalResult(mrOk);
  boutons->addStretch(1);
  boutons->addWidget(ButtonAnnuler);
  boutons->addWidget(ButtonOK);
  colonne->addLayout(boutons);
  connect(ButtonAnnuler, &QPushButton::clicked, this, [this] { done(mrCancel); });
  connect(ButtonOK, &QPushButton::clicked, this, [this] { done(mrOk); });
}

void TFicheImportSelectionChamps::Preparer() {
  resize(LargeurChoixColonnes, HauteurChoixColonnes);
  const int32_t nombre = static_cast<int32_t>(FChoix.Champs().size());
  // One row more than the columns, for the fixed header: 4 columns give 5 rows, and grid row n
  // shows column n - 1 of the model.
  ListeSelection->Liste().Modele().SetRowCount(1 + nombre);
  if (nombre < 5)
    ListeSelection->setFixedHeight(HauteurListeCourteChoix);
  else
    ListeSelection->setMinimumHeight(0);
  // screenAt answers null when the anchor's corner lies on no monitor, and the primary one then
  // serves. The move comes after the resize because the placing uses size().
  const QScreen* ecran = QGuiApplication::screenAt(FRect.topLeft());
  if (!ecran) ecran = QGuiApplication::primaryScreen();
  if (ecran) move(PlaceFicheAncree(FRect, size(), ecran->geometry()));
  ListeSelection->Invalidate();
}

// The layout is redone at each showing, before the base class handles the event, so an anchor or a
// column count changed since the last one is taken into account.
void TFicheImportSelectionChamps::showEvent(QShowEvent* AEvenement) {
  Preparer();
  TNvSkinFormArrondie::showEvent(AEvenement);
}

std::string TFicheImportSelectionChamps::ImageEntete() const {
  switch (FChoix.CocheEntete()) {
    case TModeleChoixColonnes::tceToutes: return "CocheVerteAvecCadre";
    case TModeleChoixColonnes::tceAucune: return "CocheVideAvecCadre";
    case TModeleChoixColonnes::tceCertaines: break;
  }
  return "CocheGriseAvecCadre";
}

// Coordinates are those of the list, turned into a cell by the list's own drawing measures. A
// press outside the check column, or on no row, changes nothing.
void TFicheImportSelectionChamps::ListeSelectionMouseDown(int32_t X, int32_t Y) {
  const TListCoord cellule = ListeSelection->CalcCoordFromPoint(X, Y, ListeSelection->CalcDrawInfo());
  if (cellule.X != 0 || cellule.Y < 0) return;
  if (cellule.Y == 0) {
    FChoix.BasculerTout();
  } else {
    // The model counts columns from 0 and the grid counts its header as row 0, so a click on grid
    // row 3 switches column 2. The selection takes the grid row unshifted, and replaces the
    // previous one.
    FChoix.Basculer(cellule.Y - 1);
    ListeSelection->DeselectionnerLignes();
    ListeSelection->AjouterSelection(static_cast<uint32_t>(cellule.Y));
  }
  // The whole list is redrawn, not just the cell, since one check can also change the header's
  // box.
  ListeSelection->Invalidate();
}

// Row 0 is the header and row n the model's column n - 1. The list's canvas can be null, in which
// case nothing is drawn.
void TFicheImportSelectionChamps::DessinerCoche(int32_t ARow, const QRect& ARect) {
  QPainter* canvas = ListeSelection->Liste().Canvas();
  if (!canvas) return;
  if (ARow == 0) {
    // The header's box: framed, its tick green for all, grey for some, none for none.
    const QRect boite(ARect.center().x() - 6, ARect.center().y() - 6, 12, 12);
    canvas->save();
    canvas->setPen(QColor(90, 90, 90));
    canvas->setBrush(Qt::white);
    canvas->drawRect(boite);
    canvas->restore();
    const TModeleChoixColonnes::TypeCocheEntete coche = FChoix.CocheEntete();
    if (coche != TModeleChoixColonnes::tceAucune)
      DessinerTick(*canvas, boite,
                   coche == TModeleChoixColonnes::tceToutes ? QColor(20, 150, 40) : QColor(150, 150, 150));
    return;
  }
  if (FChoix.EstCoche(ARow - 1)) DessinerTick(*canvas, ARect, QColor(20, 150, 40));
}

void TFicheImportSelectionChamps::DessinerNom(int32_t ARow, const QRect& ARect) {
  QPainter* canvas = ListeSelection->Liste().Canvas();
  if (!canvas) return;
  const std::vector<std::string>& champs = FChoix.Champs();
  // A row past the last column gives an empty text instead of reading beyond the vector, should
  // the grid have more rows than the model.
  const std::string texte = ARow == 0                                        ? std::string("Champs à importer")
                            : ARow - 1 < static_cast<int32_t>(champs.size()) ? champs[static_cast<size_t>(ARow - 1)]
                                                                             : std::string();
  DessinerTexteAvecMarges(*canvas, ARect, 3, 0, texte, DT_LEFT | DT_VCENTER | DT_SINGLELINE);
}

}  // namespace nv
