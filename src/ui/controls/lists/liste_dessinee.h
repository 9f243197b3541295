// The owner-drawn list widget (`TZyVCustomAbstractList`, with its events as `TZyVDrawAbstractList`):
// a scroll area that stores none of its owner's data. Its model (`TModeleListe`) and geometry
// (geometrie_liste.h) are plain; the widget paints the lines of its six zones, walks the cells through
// the owner's cursor (`SurSauverPointeurs`, `SurAccederAuPremier`, `SurAvancer`,
// `SurRestaurerPointeurs`) and lets the owner draw each of them (`PeindreCellule`, `OnDrawCell`), fills
// what lies right of the columns and below the rows in `CouleurHorsListe`, and scrolls by rows and
// columns with its bars on a 0 .. 32767 scale (64-bit arithmetic), moving the viewport's content by
// the pixels passed over unless more than a screen went by. Over its cells it paints the creation
// row's caption (ligne_creation.h) and the line of a column sizing or of a row or column move under
// way; a moved column or row takes its size, the current cell and the anchor with it.
//
// The form that owns a list (`OwnerForm`) is the nearest window or dialog frame among its parents when
// it is made. The list holds the product's cursors (curseurs_produit.h) for its life.
//
// The geometry's control width is the viewport's: the frame and the vertical bar are outside it. The
// six colour properties take effect only with EstNvSkinListe; otherwise they read their fixed values.
// Events are std::function; an unset event is not raised. Ownership: a widget owned by its parent.
// Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include <QAbstractScrollArea>
#include <QPainter>
#include <QRect>
#include <QTimer>

#include "core/couleurs.h"
#include "ui/controls/lists/evenements_liste.h"
#include "ui/controls/lists/geometrie_liste.h"
#include "ui/controls/lists/ligne_creation.h"
#include "ui/controls/lists/modele_liste.h"
#include "ui/controls/lists/parcours_liste.h"
#include "ui/controls/style_bordure.h"
#include "ui/controls/style_defilement.h"

namespace nv {

class TGestesListe;

enum class TListState : uint8_t { gsNormal, gsSelecting, gsRowSizing, gsColSizing, gsRowMoving, gsColMoving };

// The gestures (gestes_liste.h) take the presses, moves, releases, keys and context-menu requests first
// and leave column sizing and moving to the widget.
class TZyVCustomAbstractList : public QAbstractScrollArea, public TEvenementsListe {
 public:
  // The product's cursors are registered for the list's life.
  explicit TZyVCustomAbstractList(QWidget* AParent = nullptr);
  ~TZyVCustomAbstractList() override;

  TGestesListe& Gestes() { return *FGestes; }

  TModeleListe& Modele() { return FModele; }
  const TModeleListe& Modele() const { return FModele; }

  // The frame (bsSingle: the platform's panel frame) and the bars the style allows, each shown when
  // its range is not empty.
  TBorderStyle BorderStyle() const {
    return frameShape() == QFrame::NoFrame ? TBorderStyle::bsNone : TBorderStyle::bsSingle;
  }
  void SetBorderStyle(TBorderStyle AValue);
  TScrollStyle ScrollBars() const;
  void SetScrollBars(TScrollStyle AValue);

  TColor Color() const { return FColor; }
  void SetColor(TColor AValue);
  TColor FixedColor() const { return FFixedColor; }
  void SetFixedColor(TColor AValue);
  TColor CreateColor() const { return FCreateColor; }
  void SetCreateColor(TColor AValue);
  bool DefaulTZyVDrawing() const { return FDefaulTZyVDrawing; }
  void SetDefaulTZyVDrawing(bool AValue) { FDefaulTZyVDrawing = AValue; }
  bool EstNvSkinListe() const { return FEstNvSkinListe; }
  void SetEstNvSkinListe(bool AValue);

  TColor CouleurSelection() const { return FEstNvSkinListe ? FCouleurSelection : clHighlight; }
  void SetCouleurSelection(TColor AValue) { SetCouleurSkin(FCouleurSelection, AValue); }
  TColor CouleurHorsListe() const { return FEstNvSkinListe ? FCouleurHorsListe : FColor; }
  void SetCouleurHorsListe(TColor AValue) { SetCouleurSkin(FCouleurHorsListe, AValue); }
  TColor CouleurTrait() const { return FEstNvSkinListe ? FCouleurTrait : 0xC0C0C0; }
  void SetCouleurTrait(TColor AValue) { SetCouleurSkin(FCouleurTrait, AValue); }
  TColor CouleurTraitFixe() const { return FEstNvSkinListe ? FCouleurTraitFixe : clBlack; }
  void SetCouleurTraitFixe(TColor AValue) { SetCouleurSkin(FCouleurTraitFixe, AValue); }
  TColor CouleurFontFixe() const;
  void SetCouleurFontFixe(TColor AValue) { SetCouleurSkin(FCouleurFontFixe, AValue); }
  TColor CouleurFontCreation() const;
  void SetCouleurFontCreation(TColor AValue) { SetCouleurSkin(FCouleurFontCreation, AValue); }

  // The creation row's pictures and caption (the caption shows on the inner list of a skinned list
  // only, while the creation row is not being edited).
  TCreateBitmap CreateBitmap() const { return FCreateBitmap; }
  void SetCreateBitmap(TCreateBitmap AValue);
  // The form's picture for cbCustom, not owned.
  const QImage* CustomCreateBitmap() const { return FCustomCreateBitmap; }
  void SetCustomCreateBitmap(const QImage* AValue) { FCustomCreateBitmap = AValue; }
  const std::string& LibelleCreationCourt() const { return FLibelleCreationCourt; }
  void SetLibelleCreationCourt(const std::string& AValue) { FLibelleCreationCourt = AValue; }
  const std::string& LibelleCreationLong() const { return FLibelleCreationLong; }
  void SetLibelleCreationLong(const std::string& AValue) { FLibelleCreationLong = AValue; }
  // The pictures, loaded on first use.
  const TImagesCreation& ImagesCreation();

  // The nearest parent at creation that is a window or a dialog frame, or none.
  QWidget* OwnerForm() const { return FOwnerForm; }
  // The OwnerForm of a list of this family, else none.
  static QWidget* GetOwnerForm(const QObject* ASender);

  TListState ListState() const { return FListState; }
  // The painter of the pass under way, for the owner's drawing of its cells; null outside a paint.
  QPainter* Canvas() const { return FCanvas; }
  // The geometry for the viewport as it is now.
  TListZyVDrawInfo DrawInfo() const;
  TListCoord MouseCoord(int32_t X, int32_t Y) const { return CalcCoordFromPoint(FModele, X, Y, DrawInfo()); }
  TListRect CellRect(int32_t ACol, int32_t ARow) const;

  // Writing another first scrolling column or row scrolls there.
  void SetLeftCol(int32_t AValue) { DeplacerHautGauche(AValue, FModele.TopRow()); }
  void SetTopRow(int32_t AValue) { DeplacerHautGauche(FModele.LeftCol(), AValue); }
  // The top-left cell moved: the content scrolled by what was passed over, or painted again.
  void DeplacerHautGauche(int32_t ALeft, int32_t ATop);
  // A bar's action (horizontal: columns, or pixels with a single column); the list takes the focus
  // first unless AvecModification is set.
  void ModifyScrollBar(bool AHorizontal, TScrollCode ACode, int32_t APos);
  void MettreAJourAscenseurs();
  // Scrolls until the cell is fully visible (a fixed column or title row counts as the first
  // scrolling one).
  void ClampInView(TListCoord ACoord);
  // Scrolls vertically to the first selected row unless a selected row is fully visible already.
  void AfficherLigneSelectionnee();
  // ANombreLignes data rows; the data row APremiereLigne on top when it is not 0; with AModeAffichage 2
  // the selection is brought into view.
  void InitialiserNombreLignes(uint32_t ANombreLignes, uint32_t AModeAffichage, uint32_t APremiereLigne);
  // What a block or a cell covers, its lines right of and below it included, painted again.
  void InvaliderBloc(int32_t ALeft, int32_t ATop, int32_t ARight, int32_t ABottom);
  void InvaliderCellule(int32_t ACol, int32_t ARow) { InvaliderBloc(ACol, ARow, ACol, ARow); }
  void InvalidateRow(int32_t ARow) { InvaliderBloc(0, ARow, FModele.ColCount() - 1, ARow); }
  void InvalidateCol(int32_t ACol) { InvaliderBloc(ACol, 0, ACol, FModele.RowCount() - 1); }
  // The whole list painted again; a drag ghost shown is freed first.
  void InvaliderListe();
  // The cell made current (outside the grid "Indice de grille hors limites"; PeutSelectionnerCellule may
  // refuse it), its anchor with it on ADeplacerAncre or without goRangeSelect; what the old and new
  // cell rectangles and current cells cover is painted again. Never scrolls. False when refused.
  bool DeplacerCourante(int32_t ACol, int32_t ARow, bool ADeplacerAncre);
  // Empties the selection set, repaints and notifies.
  void DeselectionnerTout();
  // A column was dragged from grid column AFromIndex to AToIndex.
  virtual void ColonneDeplacee(int32_t, int32_t) {}
  // A row was dragged from grid row AFromIndex to AToIndex.
  virtual void LigneDeplacee(int32_t, int32_t) {}
  // The line a column sizing or a row or column move shows over the list, empty when none is under way.
  QRect LigneDeGeste() const;

  std::function<void(QObject* ASender)> SurAfficherInfos;
  std::function<void(QObject* ASender)> SurSauverPointeurs;
  std::function<bool(QObject* ASender, TListCoord ACellule)> SurAccederAuPremier;
  std::function<bool(QObject* ASender, TListCoord ACellule)> SurAvancer;
  std::function<void(QObject* ASender)> SurRestaurerPointeurs;
  std::function<void(QObject* ASender)> SurSelection;
  std::function<void(QObject* ASender, int32_t AColOffset)> OnColOffSetChange;
  std::function<void(QObject* ASender)> OnColWidthsChanged;
  std::function<void(QObject* ASender)> OnRowHeightsChanged;

 protected:
  virtual void PeindreCellule(int32_t ACol, int32_t ARow, QRect& ARect, TListZyVDrawState AEtat) = 0;
  virtual bool PeutSelectionnerCellule(int32_t, int32_t) { return true; }
  virtual void HautGaucheVaChanger(TListCoord, TListCoord) {}
  virtual void HautGaucheChange() {}
  virtual void NombreLignesModifie() {}
  virtual void LargeursColonnesModifiees();
  virtual void HauteursLignesModifiees();

  void paintEvent(QPaintEvent* AEvenement) override;
  void resizeEvent(QResizeEvent* AEvenement) override;
  void wheelEvent(QWheelEvent* AEvenement) override;
  // Column sizing from a title's grab zone (goColSizing), row moving by a fixed cell (goRowMoving) and
  // column moving by a title (goColMoving). Their line is painted over the cells, not drawn in XOR.
  void mousePressEvent(QMouseEvent* AEvenement) override;
  void mouseMoveEvent(QMouseEvent* AEvenement) override;
  void mouseReleaseEvent(QMouseEvent* AEvenement) override;
  void mouseDoubleClickEvent(QMouseEvent* AEvenement) override;
  void keyPressEvent(QKeyEvent* AEvenement) override;
  void contextMenuEvent(QContextMenuEvent* AEvenement) override;
  void focusOutEvent(QFocusEvent* AEvenement) override;
  void leaveEvent(QEvent* AEvenement) override;
  void scrollContentsBy(int, int) override {}

 private:
  void SetCouleurSkin(TColor& AChamp, TColor AValue);
  void PeindreLignes(QPainter& ACanvas, const TListZyVDrawInfo& AInfo);
  void PeindreLigneDeGeste(QPainter& ACanvas);
  void PeindreLibelleCreation(QPainter& ACanvas, const TListZyVDrawInfo& AInfo);
  void ActionAscenseur(bool AHorizontal, int AAction);
  void MettreAJourPositionAscenseurs();
  // The gesture's line painted again where it was and where it is.
  void DeplacerLigneDeGeste(const std::function<void()>& AChangement);
  // Greatest top-left for the last cell.
  TListCoord HautGaucheMaxDernier(const TListZyVDrawInfo& AInfo) const;

  TModeleListe FModele;
  TColor FColor = clWindow;
  TColor FFixedColor = clBtnFace;
  TColor FCreateColor = 0xFFFF80;
  bool FDefaulTZyVDrawing = true;
  bool FEstNvSkinListe = false;
  TColor FCouleurSelection = clHighlight;
  TColor FCouleurHorsListe = clWindow;
  TColor FCouleurTrait = 0xC0C0C0;
  TColor FCouleurTraitFixe = clBlack;
  TColor FCouleurFontFixe = clBlack;
  TColor FCouleurFontCreation = clBlack;
  bool FMiseAJourAscenseurs = false;
  QPainter* FCanvas = nullptr;
  TListState FListState = TListState::gsNormal;
  QWidget* FOwnerForm = nullptr;
  TCreateBitmap FCreateBitmap = TCreateBitmap::cbIndicators;
  const QImage* FCustomCreateBitmap = nullptr;
  TImagesCreation FImagesCreation;
  std::string FLibelleCreationCourt;
  std::string FLibelleCreationLong;
  TEtatRedimensionnement FSizing;
  int32_t FMoveIndex = 0;
  int32_t FMovePos = 0;
  std::unique_ptr<TGestesListe> FGestes;
  QTimer* FMinuterieFantome;  // the drag timer, owned by the widget
};

class TZyVDrawAbstractList : public TZyVCustomAbstractList {
 public:
  using TZyVCustomAbstractList::TZyVCustomAbstractList;

  std::function<void(QObject* ASender, int32_t ACol, int32_t ARow, QRect& ARect, TListZyVDrawState AEtat)> OnDrawCell;
  std::function<void(QObject* ASender)> OnTopLeftChanged;
  std::function<void(QObject* ASender, TListCoord AOld, TListCoord ANew)> OnPreTopLeftChanged;
  std::function<void(QObject* ASender)> OnRowCountChanged;
  std::function<void(QObject* ASender, int32_t AFromIndex, int32_t AToIndex)> OnColumnMoved;
  std::function<void(QObject* ASender, int32_t AFromIndex, int32_t AToIndex)> OnRowMoved;
  // Before a cell becomes current; ACanSelect false refuses it.
  std::function<void(QObject* ASender, int32_t ACol, int32_t ARow, bool& ACanSelect)> OnSelectCell;

  void MouseToCell(int32_t X, int32_t Y, int32_t& ACol, int32_t& ARow) const {
    const TListCoord cellule = MouseCoord(X, Y);
    ACol = cellule.X;
    ARow = cellule.Y;
  }

  void ColonneDeplacee(int32_t AFromIndex, int32_t AToIndex) override {
    if (OnColumnMoved) OnColumnMoved(this, AFromIndex, AToIndex);
  }
  void LigneDeplacee(int32_t AFromIndex, int32_t AToIndex) override {
    if (OnRowMoved) OnRowMoved(this, AFromIndex, AToIndex);
  }

 protected:
  void PeindreCellule(int32_t ACol, int32_t ARow, QRect& ARect, TListZyVDrawState AEtat) override {
    if (OnDrawCell) OnDrawCell(this, ACol, ARow, ARect, AEtat);
  }
  bool PeutSelectionnerCellule(int32_t ACol, int32_t ARow) override {
    bool peut = true;
    if (OnSelectCell) OnSelectCell(this, ACol, ARow, peut);
    return peut;
  }
  void HautGaucheVaChanger(TListCoord AOld, TListCoord ANew) override {
    if (OnPreTopLeftChanged) OnPreTopLeftChanged(this, AOld, ANew);
  }
  void HautGaucheChange() override {
    if (OnTopLeftChanged) OnTopLeftChanged(this);
  }
  void NombreLignesModifie() override {
    if (OnRowCountChanged) OnRowCountChanged(this);
  }
};

}  // namespace nv
