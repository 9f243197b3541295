// The import window's preview on its skinned list (fiche_import_donnees.h): the header rows and the
// cells drawn from the mapping frame's model, the mouse, the keys and the widths the operator drags.
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include <QEvent>
#include <QPainter>

#include "ui/controls/entry/dessin_texte.h"
#include "ui/controls/lists/nv_skin_liste.h"
#include "ui/controls/skinned/outils_couleurs_dessin.h"
#include "ui/controls/skins/utilitaires_affichage.h"
#include "ui/server/fiche_import_donnees.h"

namespace nv {

namespace {

// The drop-down mark of a header that opens the field menu.
void DessinerMarqueMenu(QPainter& ACanvas, const QRect& ARect, int32_t AHaut) {
  // The mark sits in the 30 pixels at the right that the callers keep free of text: for a cell at
  // 100, 120 wide, it runs from 195 to 203 with its tip at 199.
  const int32_t x = ARect.left() + ARect.width() - 25;
  const QPoint triangle[3] = {QPoint(x, AHaut), QPoint(x + 8, AHaut), QPoint(x + 4, AHaut + 4)};
  ACanvas.save();
  // Filled with the pen's colour, so the mark follows the colour of the header text; the save and
  // restore keep that brush from the later drawing.
  ACanvas.setBrush(ACanvas.pen().color());
  ACanvas.drawPolygon(triangle, 3);
  ACanvas.restore();
}

QString TexteApercuQ(const std::string& ATexte) { return QString::fromStdString(ATexte); }

// The list sets its own pointer after each move of the mouse: while the pointer is over a planning
// place's headers, any other shape gives way to the hand again.
class TFiltrePointeurApercu : public QObject {
 public:
  // The flag is held by reference, so each event sees its current value without the filter being
  // told; the flag has to live as long as the filter.
  TFiltrePointeurApercu(QObject* AParent, const bool& APointeur) : QObject(AParent), FPointeur(APointeur) {}

 protected:
  bool eventFilter(QObject* AObjet, QEvent* AEvenement) override {
    if (AEvenement->type() == QEvent::CursorChange && FPointeur && AObjet->isWidgetType()) {
      auto* vue = static_cast<QWidget*>(AObjet);
      // Setting the cursor raises CursorChange again, and this shape test ends that recursion: the
      // second pass finds the hand already there and does nothing.
      if (vue->cursor().shape() != Qt::PointingHandCursor) vue->setCursor(Qt::PointingHandCursor);
    }
    return false;
  }

 private:
  const bool& FPointeur;
};

}  // namespace

// The painting, the mouse handling and the row count set in RafraichirApercu all rely on this
// number, so they must agree on it. It is 1 when there is no mapping frame at all.
int32_t TFicheNewImport::NbLignesEntete() const {
  if (FModele->Planning()) return 2;
  const TModeleSelectionChamps* cadre = FModele->Colonnes();
  return cadre && cadre->ModeSuppression() ? 2 : 1;
}

std::string TFicheNewImport::TexteEntete(int32_t ACol, int32_t ARow) const {
  if (TModeleSelectionPlanning* planning = FModele->Planning()) {
    if (planning->TypeColonne(ACol) != CIP_GrilleZYV) return planning->TitreColonne(ACol);
    return ARow == 0 ? planning->NomJour(ACol, false) : planning->NomSequence(ACol);
  }
  const TModeleSelectionChamps* cadre = FModele->Colonnes();
  // A column outside the frame, or a row beyond the header texts it has, gives an empty text
  // instead of an out-of-range access.
  if (!cadre || ACol < 0 || ACol >= cadre->NbColonnes()) return {};
  const std::vector<std::string> entetes = cadre->Entetes(ACol);
  return ARow >= 0 && static_cast<size_t>(ARow) < entetes.size() ? entetes[static_cast<size_t>(ARow)] : std::string();
}

// ARow counts data rows from 0, the header rows already taken off. The selection belongs to the
// whole column, and without any model the default cell is returned.
TypeDessinCelluleApercu TFicheNewImport::DessinCellule(int32_t ACol, int32_t ARow) const {
  TypeCelluleSelection cellule;
  if (TModeleSelectionPlanning* planning = FModele->Planning())
    cellule = planning->Cellule(ACol, ARow);
  else if (const TModeleSelectionChamps* cadre = FModele->Colonnes())
    cellule = cadre->Cellule(ACol, ARow);
  return TypeDessinCelluleApercu{cellule.Texte,    cellule.Rouge,       cellule.Gras,
                                 cellule.Italique, cellule.NonEditable, ACol == FSelectCol};
}

void TFicheNewImport::SelectionnerColonne(int32_t ACol) {
  const int32_t nombre = AffListe->Liste().Modele().ColCount();
  // Callers may pass an index one step outside: with 5 columns, 5 gives 4 and -1 gives 0. The
  // inner max keeps the upper bound at 0 for an empty list, since clamp needs its bounds in order.
  FSelectCol = std::clamp(ACol, 0, std::max(nombre - 1, 0));
  AffListe->Invalidate();
}

// Paints one header cell in one of three layouts: a planning place under its day, another planning
// column with one title over both rows, or a column of the field mapping. The clip to ARect lets
// the first two draw in a box larger than the cell.
void TFicheNewImport::DessinerEntete(int32_t ACol, int32_t ARow, const QRect& ARect) {
  QPainter* canvas = AffListe->Liste().Canvas();
  if (!canvas) return;
  const TModeleListe& modele = AffListe->Liste().Modele();
  const TColor moyen = TNvSkinListe::GetJeuxCouleurs(&AffListe->Liste()).CouleurMoyen1;
  canvas->save();
  QFont police = canvas->font();
  police.setBold(true);
  // The list filled the header cell and set its text colour.
  canvas->setClipRect(ARect, Qt::IntersectClip);
  TModeleSelectionPlanning* planning = FModele->Planning();
  if (planning && planning->TypeColonne(ACol) == CIP_GrilleZYV) {
    int32_t debut = ACol, fin = ACol;
    planning->IndiceColonnesJoursDeCol(ACol, debut, fin);
    QRect boite = ARect;
    // Each place computes the same day box, so the clipped pieces join into one centred name. With
    // a day over columns 2 to 4, each 30 wide, column 3 widens its box by 31 on both sides, one
    // pixel being counted between columns, which makes 92.
    if (ARow == 0) {
      // The day's name across its places, drawn piece by piece by each of them.
      for (int32_t c = debut; c < ACol; ++c) boite.setLeft(boite.left() - modele.ColWidths(c) - 1);
      for (int32_t c = ACol + 1; c <= fin; ++c) boite.setRight(boite.right() + modele.ColWidths(c) + 1);
    }
    // The day row is dimmed according to the whole day and the row below according to its own
    // place, so the two can differ in one column.
    const bool estompe = ARow == 0 ? !planning->JourEnCorrespondance(ACol) : !planning->ColonneEnCorrespondance(ACol);
    police.setItalic(estompe);
    canvas->setFont(police);
    if (estompe) canvas->setPen(CouleurQt(moyen));
    // The flag passed to NomJour depends on the width of the whole day, not of the cell: one place
    // 30 wide passes true, two places make 30 + 31 = 61 and pass false.
    const std::string texte = ARow == 0 ? planning->NomJour(ACol, boite.width() < 61) : planning->NomSequence(ACol);
    DessinerTexte(*canvas, boite, texte, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    // Only the first place of a day draws this line, which therefore separates days and not the
    // places within one.
    if (ACol == debut) canvas->fillRect(QRect(ARect.left(), ARect.top(), 1, ARect.height()), CouleurQt(moyen));
  } else if (planning) {
    // One box over both header rows.
    QRect boite = ARect;
    // Each row draws the full title in the union of the two rows, and its clip keeps its own half.
    // With rows 20 high, both use the same box of 41, so the halves meet.
    if (ARow == 0)
      boite.setBottom(boite.bottom() + modele.RowHeights(1) + 1);
    else
      boite.setTop(boite.top() - modele.RowHeights(0) - 1);
    canvas->setFont(police);
    DessinerTexte(*canvas, boite.adjusted(3, 0, -30, 0), planning->TitreColonne(ACol), DT_LEFT | DT_VCENTER);
    if (planning->TypeColonne(ACol) == CIP_CorrespManu)
      DessinerMarqueMenu(*canvas, boite, boite.top() + boite.height() / 2 + 4);
  } else {
    canvas->setFont(police);
    DessinerTexte(*canvas, ARect.adjusted(3, 2, -30, 0), TexteEntete(ACol, ARow), DT_LEFT | DT_VCENTER);
    // The mark goes on the last header row only, the one where AffListeMouseDown opens the field
    // menu.
    if (ARow == NbLignesEntete() - 1) DessinerMarqueMenu(*canvas, ARect, ARect.top() + 4);
  }
  canvas->restore();
}

void TFicheNewImport::DessinerCelluleApercu(int32_t ACol, int32_t ARow, const QRect& ARect) {
  QPainter* canvas = AffListe->Liste().Canvas();
  if (!canvas) return;
  const TModeleListe& modele = AffListe->Liste().Modele();
  // The list counts its header rows and the model does not: with two fixed rows, list row 2 is
  // data row 0.
  const TypeDessinCelluleApercu dessin = DessinCellule(ACol, ARow - modele.FixedRows());
  const QPalette palette = AffListe->palette();
  canvas->save();
  QFont police = canvas->font();
  police.setBold(dessin.Gras);
  police.setItalic(dessin.Italique);
  canvas->setFont(police);
  // The selection takes precedence over the non-editable background, so a selected column looks
  // the same whether or not its cells can be edited.
  if (dessin.Selectionnee) {
    canvas->setBrush(palette.color(QPalette::Highlight));
    // A value the import would change or refuse stays red on the selection.
    canvas->setPen(dessin.Rouge ? QColor(Qt::red) : palette.color(QPalette::HighlightedText));
  } else {
    canvas->setBrush(dessin.NonEditable ? CouleurQt(TNvSkinListe::GetCouleurNonEditable(&AffListe->Liste()))
                                        : QColor(Qt::white));
    canvas->setPen(dessin.Rouge ? QColor(Qt::red) : QColor(Qt::black));
  }
  DessinerTexteAvecMarges(*canvas, ARect, 2, 2, dessin.Texte, DT_LEFT | DT_VCENTER | DT_SINGLELINE);
  // Continues the header's day separator down through the data rows; drawn after the text so that
  // nothing of the cell covers it.
  if (TModeleSelectionPlanning* planning = FModele->Planning();
      planning && planning->TypeColonne(ACol) == CIP_GrilleZYV) {
    int32_t debut = ACol, fin = ACol;
    planning->IndiceColonnesJoursDeCol(ACol, debut, fin);
    if (ACol == debut)
      canvas->fillRect(QRect(ARect.left(), ARect.top(), 1, ARect.height()),
                       CouleurQt(TNvSkinListe::GetJeuxCouleurs(&AffListe->Liste()).CouleurMoyen1));
  }
  canvas->restore();
}

void TFicheNewImport::RemplirApercuColonnes() {
  // Dereferenced without a test: RafraichirApercu calls this only once it knows the frame exists.
  TModeleSelectionChamps& cadre = *FModele->Colonnes();
  QFont gras = AffListe->font();
  gras.setBold(true);
  // Bold text needs its own metrics, as its advance differs from that of the normal font.
  const QFontMetrics mesure(AffListe->font()), mesureGras(gras);
  const auto largeur = [&mesure, &mesureGras](const std::string& ATexte, bool AGras) {
    return static_cast<int32_t>((AGras ? mesureGras : mesure).horizontalAdvance(TexteApercuQ(ATexte)));
  };
  for (int32_t col = 0; col < cadre.NbColonnes(); ++col) {
    // Copied for the drawing callbacks, which run long after the loop variable is gone; they
    // ignore the column they are given and use this one.
    const int32_t c = col;
    AffListe->DefinirColonne(
        std::to_string(c), cadre.Largeur(c, std::max(AffListe->width(), 200), largeur),
        [this, c](QObject*, int32_t, int32_t ARow, QRect& ARect, TListZyVDrawState) { DessinerEntete(c, ARow, ARect); },
        nullptr,
        [this, c](QObject*, int32_t, int32_t ARow, QRect& ARect, TListZyVDrawState) {
          DessinerCelluleApercu(c, ARow, ARect);
        },
        nullptr);
  }
  // An error of the source takes the place of the message about missing fields.
  LabelMessageErreur->setText(
      TexteApercuQ(FModele->ErreurSource().empty() ? cadre.MessageManquants() : FModele->ErreurSource()));
}

void TFicheNewImport::RemplirApercuPlanning() {
  TModeleSelectionPlanning& cadre = *FModele->Planning();
  for (int32_t col = 0; col < cadre.NbColonnes(); ++col) {
    const int32_t c = col;
    const std::string nom = std::to_string(c);
    // Widths are looked up by column name, here the index as text, so a width dragged by the
    // operator survives the rebuilding of the columns.
    auto largeur = std::find_if(FLargeursPlanning.begin(), FLargeursPlanning.end(),
                                [&nom](const std::pair<std::string, int32_t>& A) { return A.first == nom; });
    // A width never given is recorded as if the operator had given it.
    if (largeur == FLargeursPlanning.end())
      largeur = FLargeursPlanning.insert(FLargeursPlanning.end(), {nom, cadre.TypeColonne(c) == CIP_CorrespManu ? 120
                                                                        : cadre.TypeColonne(c) == CIP_GrilleZYV ? 30
                                                                                                                : 100});
    AffListe->DefinirColonne(
        nom, largeur->second,
        [this, c](QObject*, int32_t, int32_t ARow, QRect& ARect, TListZyVDrawState) { DessinerEntete(c, ARow, ARect); },
        nullptr,
        [this, c](QObject*, int32_t, int32_t ARow, QRect& ARect, TListZyVDrawState) {
          DessinerCelluleApercu(c, ARow, ARect);
        },
        nullptr, cadre.TypeColonne(c) == CIP_GrilleZYV ? cadre.NomSequence(c) : std::string());
  }
  LabelMessageErreur->setText(TexteApercuQ(cadre.Colonnes().MessageManquants()));
}

// The filter goes on the viewport because that is the widget whose cursor AffListeMouseMove sets;
// as its child, it is destroyed with it.
void TFicheNewImport::PoserFiltrePointeurApercu() {
  QWidget* vue = AffListe->Liste().viewport();
  FFiltrePointeur = new TFiltrePointeurApercu(vue, FPointeurEntete);
  vue->installEventFilter(FFiltrePointeur);
}

void TFicheNewImport::PreparerListeApercu() {
  // The field frame is ignored while a planning is shown, so deletion mode cannot apply there even
  // if the frame has it set.
  const TModeleSelectionChamps* cadre = FModele->Planning() ? nullptr : FModele->Colonnes();
  const bool suppression = cadre && cadre->ModeSuppression();
  // Deletion mode: a column dragged out of the list is left out, its ghost naming the source column.
  AffListe->Liste().Modele().SetZyVOptions(suppression ? TZyVOptions{AvecSuppression | SansSelection}
                                                       : TZyVOptions{AvecMultiSelec});
  if (suppression)
    AffListe->SurAccederInfoFantome = [this](QObject*, int32_t ACol, int32_t) -> std::string {
      // The model is asked again at each call instead of keeping the pointer obtained above, which
      // could be out of date by the time a column is dragged.
      const TModeleSelectionChamps* colonnes = FModele->Colonnes();
      return colonnes && !FModele->Planning() ? colonnes->NomColonne(ACol) : std::string();
    };
  else
    AffListe->SurAccederInfoFantome = nullptr;
  BtnSelect->setVisible(suppression);
  // Outside a planning the flag must drop at once, or the filter would go on forcing the hand
  // until the next mouse move.
  if (!FModele->Planning()) FPointeurEntete = false;
}

void TFicheNewImport::RafraichirApercu() {
  // While this is set, AffListeTailleColonneChangee ignores width changes, so those caused by the
  // rebuilding are not taken for the operator's.
  FConstructionApercu = true;
  TModeleListe& modele = AffListe->Liste().Modele();
  // The first column and row in view, kept when the new preview still has them.
  const int32_t gauche = modele.LeftCol(), haut = modele.TopRow();
  PreparerListeApercu();
  AffListe->SupprimerColonnes();
  AffListe->Liste().ActualiserColonnes();
  int32_t lignes = 0;
  if (FModele->TableCourante()) {
    if (FModele->Planning()) {
      RemplirApercuPlanning();
      lignes = FModele->Planning()->Colonnes().NbLignes();
    } else if (FModele->Colonnes()) {
      RemplirApercuColonnes();
      lignes = FModele->Colonnes()->NbLignes();
    }
  }
  const int32_t fixes = NbLignesEntete();
  // The count is first raised if needed, then the header rows are fixed, then the exact count is
  // set, so the fixed rows never exceed the rows present. Going from 51 rows to 2 headers and 10
  // lines: 51, then 2 fixed, then 12.
  modele.SetRowCount(std::max(modele.RowCount(), fixes + lignes));
  modele.SetFixedRows(fixes);
  modele.SetRowCount(fixes + lignes);
  // The new preview may have fewer columns than the old one, so the selected index is brought back
  // within them.
  FSelectCol = std::clamp(FSelectCol, 0, std::max(modele.ColCount() - 1, 0));
  if (gauche >= modele.FixedCols() && gauche < modele.ColCount() && haut >= modele.FixedRows() &&
      haut < modele.RowCount())
    AffListe->Liste().DeplacerHautGauche(gauche, haut);
  AffListe->CorrigerHautGauche();
  AffListe->Invalidate();
  FConstructionApercu = false;
}

void TFicheNewImport::AffListeTailleColonneChangee(uint32_t ANumero) {
  // Column numbers start at 1 here while the model's start at 0: number 3 is column 2, and 0 is no
  // column.
  if (FConstructionApercu || ANumero < 1) return;
  const int32_t col = static_cast<int32_t>(ANumero) - 1;
  const int32_t taille = AffListe->GetLargeurColonne(ANumero);
  if (FModele->Planning()) {
    const std::string nom = AffListe->GetNomColonne(ANumero);
    // Only existing entries are updated; RemplirApercuPlanning has already recorded one for each
    // column it defined.
    for (std::pair<std::string, int32_t>& largeur : FLargeursPlanning)
      if (largeur.first == nom) largeur.second = taille;
  } else if (TModeleSelectionChamps* cadre = FModele->Colonnes()) {
    cadre->LargeurChangee(col, taille);
  }
}

void TFicheNewImport::AffListeMouseDown(int32_t X, int32_t Y) {
  const TListCoord cellule = AffListe->CalcCoordFromPoint(X, Y, AffListe->CalcDrawInfo());
  // Kept even when the click is outside the cells, because AffListeDblClick receives no position
  // and relies on these; a negative column makes it do nothing.
  FColonneClic = cellule.X;
  FLigneClic = cellule.Y;
  if (cellule.X < 0 || cellule.Y < 0) return;
  const int32_t fixes = NbLignesEntete();
  if (TModeleSelectionPlanning* planning = FModele->Planning()) {
    // In a planning, both header rows of such a column open the menu, as its title covers the two;
    // a click anywhere else selects the column.
    if (cellule.Y < fixes && planning->TypeColonne(cellule.X) == CIP_CorrespManu)
      OuvrirMenuChamps(cellule.X);
    else
      SelectionnerColonne(cellule.X);
    return;
  }
  // In deletion mode there are two header rows: row 1 opens the menu, row 0 does nothing, and rows
  // from 2 on select the column.
  if (cellule.Y == fixes - 1)
    OuvrirMenuChamps(cellule.X);
  else if (cellule.Y >= fixes)
    SelectionnerColonne(cellule.X);
}

void TFicheNewImport::AffListeMouseMove(int32_t X, int32_t Y) {
  const TModeleSelectionPlanning* planning = FModele->Planning();
  const TListCoord cellule =
      planning ? AffListe->CalcCoordFromPoint(X, Y, AffListe->CalcDrawInfo()) : TListCoord{-1, -1};
  // Updated before the cursor is touched: if it were still true when the arrow is set below, the
  // filter would put the hand back.
  FPointeurEntete = planning && planning->PointeurSurEntete(cellule.X, cellule.Y);
  QWidget* vue = AffListe->Liste().viewport();
  if (FPointeurEntete)
    vue->setCursor(Qt::PointingHandCursor);
  else if (vue->cursor().shape() == Qt::PointingHandCursor)
    vue->setCursor(Qt::ArrowCursor);
}

void TFicheNewImport::AffListeDblClick() {
  TModeleSelectionPlanning* planning = FModele->Planning();
  // The column comes from the last mouse press, so its range is checked against the current
  // planning before its type is asked.
  if (!planning || FColonneClic < 0 || FColonneClic >= planning->NbColonnes() ||
      planning->TypeColonne(FColonneClic) != CIP_GrilleZYV)
    return;
  // The day's name switches the whole day, any other cell its place.
  planning->Basculer(FColonneClic, FLigneClic == 0);
  RafraichirApercu();
}

void TFicheNewImport::AffListeKeyDown(int32_t& AKey, Qt::KeyboardModifiers AShift) {
  if (AKey == Qt::Key_Delete) {
    SupprimerColonneSelectionnee();
  } else if (AKey == Qt::Key_Left || AKey == Qt::Key_Backtab || (AKey == Qt::Key_Tab && (AShift & Qt::ShiftModifier))) {
    SelectionnerColonne(FSelectCol - 1);
  } else if (AKey == Qt::Key_Right || AKey == Qt::Key_Tab) {
    SelectionnerColonne(FSelectCol + 1);
  } else {
    return;
  }
  // Zero marks the key as handled, even at the first or last column where the selection does not
  // move; other keys returned earlier with their value intact.
  AKey = 0;
}

}  // namespace nv
