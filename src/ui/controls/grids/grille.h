// The product's week-grid control (`TCustomGrille`): a rectangle of equal cells (days across, places
// of the day down, typically) under a frame of column titles and beside a frame of row titles, bars
// when not every cell fits, each cell painted by the owner (`OnDrawCell`), lines between the cells whose
// style follows the row or column number (full between hours, dashes between half-hours and quarters)
// or the owner's answer, titles on the cells or on the lines between them (`caBarre`), a row or
// column selected by a click on its title, the cell under a pixel, mouse strokes over the cells, the
// escape by key or by a click elsewhere, the application's hint at each new cell under the mouse, and
// a hook for a block-creation object that turns strokes into blocks (its drag cancelled when the cell
// zone loses the mouse). Scrolling is by pixels, or by whole cells: a thumb then moves only by at least
// a cell, onto a cell boundary.
//
// The pieces: `PanelGrille` (the whole client area; its resize runs the layout), the viewport
// `PanelClient` (a scroll area, `CreerPanelClient`) holding the full-size cell zone `ZoneCliente`
// (`TGrille`), and the two title frames (`TCadreLibelles`, each an inner panel clipping its label
// zone `TShapeLibelles`), which follow the cell zone when it scrolls. The arithmetic is in
// modele_grille.h; every drawing goes through a drawing surface (canevas_grille.h), so that
// `PeindreZone` and `PeindreTitres` run on a recording surface in the tests.
//
// The viewport is built by virtual operations that a subclass replaces (the skinned grid of
// nv_grille.h): a subclass constructs the base without its viewport (`AConstruireVue` false) and calls
// `ConstruireVue` in its own constructor. Qt widgets (their parent deletes them); main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <QScrollArea>
#include <QWidget>

#include "core/couleurs.h"
#include "ui/controls/entry/zyv_panel.h"
#include "ui/controls/grids/canevas_grille.h"
#include "ui/controls/grids/modele_grille.h"
#include "ui/controls/skins/evenements_controles.h"

namespace nv {

class TCustomGrille;

// The data a title carries (the lists have a title data class of their own); owners derive from it to
// attach their own.
class TInfosLibelleGrille {
 public:
  virtual ~TInfosLibelleGrille() = default;
  QRect RectLibelle() const { return FRect; }
  void SetRectLibelle(const QRect& ARect) { FRect = ARect; }
  int32_t Indice() const { return FIndice; }
  void SetIndice(int32_t AIndice) { FIndice = AIndice; }

 private:
  QRect FRect;
  int32_t FIndice = 0;
};

// One title: its text and, optionally, its data (owned by the frame once given).
struct TTitreGrille {
  std::string Texte;
  std::unique_ptr<TInfosLibelleGrille> Infos;
};
using TListeTitres = std::vector<TTitreGrille>;
// Titles from their texts alone.
TListeTitres TitresDeTextes(const std::vector<std::string>& ATextes);

// A block-creation object: the grid tells it of the strokes over the cells and of cancellations.
class ICreationBlocManuelle {
 public:
  virtual ~ICreationBlocManuelle() = default;
  virtual void SurMouseDown(Qt::KeyboardModifiers AShift, Qt::MouseButton AButton, int32_t AX, int32_t AY,
                            int32_t ALigne, int32_t AColonne) = 0;
  virtual void SurMouseMove(Qt::KeyboardModifiers AShift, int32_t AX, int32_t AY, int32_t ALigne, int32_t AColonne) = 0;
  virtual void SurMouseUp(Qt::KeyboardModifiers AShift, Qt::MouseButton AButton, int32_t AX, int32_t AY, int32_t ALigne,
                          int32_t AColonne) = 0;
  virtual void AnnulerCreation() = 0;
  virtual bool CreationEnCours() = 0;
  // A left release of the cell zone while the grid uses the object: true swallows it.
  virtual bool TraiterBoutonGaucheRelache(QWidget* AZone) = 0;
  virtual bool EstEngage() = 0;
  virtual void Abandonner() = 0;
};

using TGrilleDrawCellEvent =
    std::function<void(QObject* ASender, ICanevasGrille& ACanevas, int32_t ACol, int32_t ARow, const QRect& ARect)>;
using TGrilleDrawLabelTitreEvent = std::function<void(QObject* ASender, ICanevasGrille& ACanevas, QRect& ARect,
                                                      int32_t AIndice, bool ASelectionne, bool& ADraw)>;
using TSauveRestaureEvent = std::function<void(QObject* ASender)>;
using TAccederEvent = std::function<void(QObject* ASender, TCoordonneeGrille ACellCourante)>;
using TGrilleMouseEvent = std::function<void(QObject* ASender, Qt::MouseButton AButton, Qt::KeyboardModifiers AShift,
                                             int32_t AX, int32_t AY, TCoordonneeGrille ACoordonnees)>;
using TGrilleMouseMoveEvent = std::function<void(QObject* ASender, Qt::KeyboardModifiers AShift, int32_t AX, int32_t AY,
                                                 TCoordonneeGrille ACoordonnees)>;
using TSurAutoriserHintGrilleEvent =
    std::function<bool(QObject* ASender, int32_t AX, int32_t AY, TCoordonneeGrille ACoordonnees)>;
using TShapeLibellesMouseMoveEvent =
    std::function<void(QObject* ASender, Qt::KeyboardModifiers AShift, int32_t AX, int32_t AY, int32_t ACaseTitre)>;
using TShapeLibellesDblClickOnLibelleEvent =
    std::function<void(QObject* ASender, const QRect& ARect, TInfosLibelleGrille* AInfosLibelle, bool& AInvalidate)>;
using TGrilleSelectionEvent = std::function<void(QObject* ASender, TCoordonneeGrille ACoordonnees)>;
using TGrilleTopLeftMovedEvent =
    std::function<void(QObject* ASender, TGrilleCoord AOldTopLeft, TGrilleCoord ANewTopLeft)>;
using TSeparateurGrilleEvent =
    std::function<TSeparateurGrille(QObject* ASender, TDirectionStyle ADirection, TCoordonneeGrille ACoordonnees)>;
using TEscapeEvent = std::function<void(QObject* ASender, TEscapeOption AUserAction)>;

// The cell zone: paints the cells, lines and frame of its grid and routes its mouse to it.
class TGrille : public QWidget {
 public:
  TGrille(TCustomGrille* AGrilleMere, QWidget* AParent);
  TCustomGrille* GrilleMere() const { return FGrilleMere; }

 protected:
  void paintEvent(QPaintEvent* AEvenement) override;
  void mousePressEvent(QMouseEvent* AEvenement) override;
  void mouseMoveEvent(QMouseEvent* AEvenement) override;
  void mouseReleaseEvent(QMouseEvent* AEvenement) override;
  void enterEvent(QEnterEvent* AEvenement) override;
  void leaveEvent(QEvent* AEvenement) override;
  void moveEvent(QMoveEvent* AEvenement) override;
  // The mouse taken from the zone (its window deactivated, a grab ended) goes to the grid.
  bool event(QEvent* AEvenement) override;

 private:
  TCustomGrille* FGrilleMere;
};

class TCadreLibelles;

// The label zone of a title frame: paints the titles and takes their clicks.
class TShapeLibelles : public TZyVCustomPanel {
 public:
  TShapeLibelles(TCadreLibelles* ACadre, TCustomGrille* AGrilleMere, QWidget* AParent);

 protected:
  void paintEvent(QPaintEvent* AEvenement) override;
  void mousePressEvent(QMouseEvent* AEvenement) override;
  void mouseDoubleClickEvent(QMouseEvent* AEvenement) override;
  void mouseMoveEvent(QMouseEvent* AEvenement) override;
  void leaveEvent(QEvent* AEvenement) override;

 private:
  TCadreLibelles* FCadreLibelles;
  TCustomGrille* FGrilleMere;
};

// A frame of titles: the column titles (ssHorizontal) or the row titles (ssVertical).
class TCadreLibelles : public TZyVCustomPanel {
 public:
  TCadreLibelles(TCustomGrille* AGrilleMere, TCadreStyle AStyle, QWidget* AParent);
  ~TCadreLibelles() override;

  TCadreStyle CadreStyle() const { return FCadreStyle; }
  TCadreAdjust CadreAdjust() const { return FCadreAdjust; }
  void SetCadreAdjust(TCadreAdjust AValue);
  bool Transparent() const { return FTransparent; }
  void SetTransparent(bool AValue);
  int32_t Orientation() const { return FOrientation; }
  void SetOrientation(int32_t AValue);
  TypeSeparateur Separateur() const { return FSeparateur; }
  void SetSeparateur(TypeSeparateur AValue) { FSeparateur = AValue; }

  std::vector<std::string> Libelles() const;
  TInfosLibelleGrille* InfosLibelle(int32_t AIndice) const;
  // Empties the frame, then takes the titles (and their data) and repaints.
  void SetLibelles(TListeTitres ATitres);
  void ViderLibelles();
  // The first title whose clickable rectangle holds the point of the label zone, or -1.
  int32_t PointSurLibelle(int32_t AX, int32_t AY) const;

  QWidget* PanelInterieur() const { return FCadreLibelles; }
  TShapeLibelles* ZoneLibelles() const { return FZoneLibelles; }
  void RepositionnerZoneLibelles();
  // The titles on a surface (the label zone's painting).
  void PeindreTitres(ICanevasGrille& ACanevas);

 protected:
  void DoPreResize() override;

 private:
  friend class TShapeLibelles;
  TCustomGrille* FGrilleMere;
  QWidget* FCadreLibelles;
  TShapeLibelles* FZoneLibelles;
  TListeTitres FLibelles;
  TCadreStyle FCadreStyle;
  TCadreAdjust FCadreAdjust = TCadreAdjust::caLeft;
  bool FTransparent = false;
  int32_t FOrientation = 0;
  TypeSeparateur FSeparateur = TypeSeparateur::sp_Aucun;
};

class TCustomGrille : public TZyVCustomPanel {
 public:
  explicit TCustomGrille(QWidget* AParent = nullptr, bool AConstruireVue = true);
  ~TCustomGrille() override;

  int32_t ColCount() const { return FColCount; }
  void SetColCount(int32_t AValue);
  int32_t RowCount() const { return FRowCount; }
  void SetRowCount(int32_t AValue);
  int32_t ColWidth() const { return FColWidth; }
  void SetColWidth(int32_t AValue);
  int32_t RowHeight() const { return FRowHeight; }
  void SetRowHeight(int32_t AValue);
  int32_t MinColWidth() const { return FMinColWidth; }
  void SetMinColWidth(int32_t AValue);
  int32_t MinRowHeight() const { return FMinRowHeight; }
  void SetMinRowHeight(int32_t AValue);
  int32_t VisibleCol() const { return FVisibleCol; }
  void SetVisibleCol(int32_t AValue);
  int32_t VisibleRow() const { return FVisibleRow; }
  void SetVisibleRow(int32_t AValue);
  int32_t CellulesParLigne() const { return FCellsParLigne; }
  void SetCellulesParLigne(int32_t AValue);
  int32_t CellulesParColonne() const { return FCellsParColonne; }
  void SetCellulesParColonne(int32_t AValue);
  bool CellulesAvantLignes() const { return FCellulesAvantLignes; }
  void SetCellulesAvantLignes(bool AValue);
  bool Cell3D() const { return FCell3D; }
  void SetCell3D(bool AValue);
  bool UneSeuleInfo() const { return FUneSeuleInfo; }
  void SetUneSeuleInfo(bool AValue) { FUneSeuleInfo = AValue; }
  TGrilleOption GrilleOption() const { return FGrilleOption; }
  void SetGrilleOption(TGrilleOption AValue);
  TScrollingOption ScrollingOption() const { return FScrollingOption; }
  void SetScrollingOption(TScrollingOption AValue) { FScrollingOption = AValue; }
  // The application's hint over the cells (the grid's tool tip, shown at the cursor): off by default.
  bool ShowHint() const { return FShowHint; }
  void SetShowHint(bool AValue) { FShowHint = AValue; }
  TCoordonneeGrille DerniereCelluleHint() const { return FDerniereCelluleHint; }
  TEscapeOptions EscapeOptions() const { return FEscapeOptions; }
  void SetEscapeOptions(TEscapeOptions AValue) { FEscapeOptions = AValue; }
  int32_t GrilleBevelWidth() const { return FGrilleBevelWidth; }
  void SetGrilleBevelWidth(int32_t AValue);
  TColor GrilleColor() const { return FGrilleColor; }
  void SetGrilleColor(TColor AValue);
  TColor LinesColor() const { return FLinesColor; }
  void SetLinesColor(TColor AValue);
  TColor LinesColorCadre() const { return FLinesColorCadre; }
  void SetLinesColorCadre(TColor AValue);
  TCadreStyle CadrePrioritaire() const { return FCadrePrioritaire; }
  void SetCadrePrioritaire(TCadreStyle AValue);
  TCadreAdjust HorzCadreAdjust() const;
  void SetHorzCadreAdjust(TCadreAdjust AValue);
  TCadreAdjust VertCadreAdjust() const;
  void SetVertCadreAdjust(TCadreAdjust AValue);
  int32_t VertCadreOrientation() const;
  void SetVertCadreOrientation(int32_t AValue);
  std::vector<std::string> TitreColonnes() const;
  void SetTitreColonnes(TListeTitres ATitres);
  std::vector<std::string> TitreLignes() const;
  void SetTitreLignes(TListeTitres ATitres);
  int32_t EpaisseurTitreColonnes() const;
  void SetEpaisseurTitreColonnes(int32_t AValue);
  int32_t EpaisseurTitreLignes() const;
  void SetEpaisseurTitreLignes(int32_t AValue);
  bool TitreColonnesTransparent() const;
  void SetTitreColonnesTransparent(bool AValue);
  bool TitreLignesTransparent() const;
  void SetTitreLignesTransparent(bool AValue);
  TypeSeparateur SeparateurTitreColonne() const;
  void SetSeparateurTitreColonne(TypeSeparateur AValue);
  TypeSeparateur SeparateurTitreLigne() const;
  void SetSeparateurTitreLigne(TypeSeparateur AValue);
  int32_t MargeDroite() const { return FMargeDroite; }
  void SetMargeDroite(int32_t AValue);
  int32_t MargeBasse() const { return FMargeBasse; }
  void SetMargeBasse(int32_t AValue);
  TPrioriteAffichage PrioriteAffichage() const { return FPrioriteAffichage; }
  void SetPrioriteAffichage(TPrioriteAffichage AValue);
  void SetGrilleCursor(const QCursor& ACurseur);
  std::shared_ptr<ICreationBlocManuelle> CreationBlocManuelle() const { return FCreationBlocManuelle; }
  void SetCreationBlocManuelle(std::shared_ptr<ICreationBlocManuelle> AValue);
  TypeModeCreationBlocManuelle EtatCreationBlocManuelle() const { return FEtatCreationBlocManuelle; }

  int32_t RowSelection() const { return FRowSelection; }
  void SetRowSelection(int32_t AValue);
  int32_t ColSelection() const { return FColSelection; }
  void SetColSelection(int32_t AValue);
  TDirectionStyle Direction() const { return FDirection; }
  // Taken only while CellulesParLigne = CellulesParColonne.
  void SetDirection(TDirectionStyle AValue);
  int32_t LeftCol() const { return TopLeftCoord().X; }
  void SetLeftCol(int32_t AValue);
  int32_t TopRow() const { return TopLeftCoord().Y; }
  void SetTopRow(int32_t AValue);
  bool EnGlissement() const { return FDragging; }

  void RecalculerPositions();
  int32_t GetHauteurUtile() const;
  void InvalidateLibelles();
  void ClampInView(TCoordonneeGrille ACoord);
  void ScrollInView(const TGrilleRect& ABloc);
  QRect CoordToRect(TCoordonneeGrille ACoord) const;
  TCoordonneeGrille PointToCoord(QPoint APoint) const;
  // False when the screen point is outside the cell zone; else the cell and the position inside it.
  bool ScreenPointToCoord(QPoint APixelEcran, TCoordonneeGrille& ACoordGrille, double& APercentX,
                          double& APercentY) const;
  QRect GrilleRectToRect(const TGrilleRect& ABloc) const;
  TGrilleRect RectToGrilleRect(const QRect& ARect) const;
  void InvalidateGrilleRect(const TGrilleRect& ABloc);
  void InvalidateGrille();
  void ComposantOnClick(QObject* ASender);
  void DoEscapeAction(TEscapeOption AUserAction);

  // The cell zone's painting on a surface of its size: cells, lines, frame.
  void PeindreZone(ICanevasGrille& ACanevas);
  // The mouse of the cell zone, in its pixels.
  void ZoneMouseDown(Qt::MouseButton AButton, Qt::MouseButtons AButtons, Qt::KeyboardModifiers AShift, int32_t AX,
                     int32_t AY);
  void ZoneMouseMove(Qt::KeyboardModifiers AShift, int32_t AX, int32_t AY);
  // False when the block-creation object swallowed the release.
  bool ZoneMouseUp(Qt::MouseButton AButton, Qt::KeyboardModifiers AShift, int32_t AX, int32_t AY);
  void ZoneMouseEnter();
  void ZoneMouseLeave();
  void ZoneDeplacee();
  // The cell zone lost the mouse capture, ABoutons still held: a drag of the block-creation object that
  // is engaged is cancelled (its creation when one is under way, else abandoned).
  void ZoneCaptureChangee(Qt::MouseButtons ABoutons);

  TZyVPanel* PanelGrille = nullptr;
  TCadreLibelles* PanelColonnes = nullptr;
  TCadreLibelles* PanelLignes = nullptr;
  TGrille* ZoneCliente = nullptr;
  QWidget* PanelClient = nullptr;
  const TDispositionGrille& Disposition() const { return FDisposition; }
  TReglagesGrille Reglages() const;
  int32_t Bevel() const;

  TGrilleDrawCellEvent OnDrawCell;
  TGrilleDrawLabelTitreEvent OnDrawLabelTitreLigne, OnDrawLabelTitreColonne;
  TNotifyEventControle OnPrePaint, OnPostPaint;
  TSauveRestaureEvent SurSauverPointeursLigne, SurSauverPointeursColonne, SurRestaurerPointeursLigne,
      SurRestaurerPointeursColonne;
  TAccederEvent SurAccederAuPremierLigne, SurAccederAuPremierColonne, SurAvancerLigne, SurAvancerColonne;
  TShapeLibellesMouseMoveEvent SurTitreColonneMouseMove, SurTitreLigneMouseMove;
  TShapeLibellesDblClickOnLibelleEvent SurTitreColonneDblClickOnLibelle, SurTitreLigneDblClickOnLibelle;
  TGrilleMouseEvent SurGrilleRightClick, SurGrilleMouseDown, SurGrilleMouseUp;
  TGrilleMouseMoveEvent SurGrilleMouseMove;
  TNotifyEventControle SurGrilleEnter, SurGrilleLeave, SurEnteteColonnesLeave, SurEnteteLignesLeave;
  TGrilleSelectionEvent SurRowSelectionChange, SurColSelectionChange;
  TNotifyEventControle OnTopLeftChanged;
  TGrilleTopLeftMovedEvent OnTopLeftMoved;
  TSeparateurGrilleEvent SurRequeteSeparateurGrille;
  TEscapeEvent SurEscape;
  TSurAutoriserHintGrilleEvent OnChangeDeHint;
  TNotifyEventControle OnClick;

 protected:
  void ConstruireVue();
  virtual void DoPrePaint();
  virtual void DoPostPaint();
  void DoPreResize() override;
  void DoPostResize() override;
  virtual void ColCountChanged() {}
  virtual void RowCountChanged() {}
  virtual QWidget* CreerPanelClient();
  // The scroll area that holds the cell zone.
  virtual QScrollArea* GetParentGrille();
  virtual void InitialiserPanelClient();
  virtual void PanelClientRepositionne() {}
  virtual void CreerGestionBlocManuelle() {}
  virtual int32_t GetPositionScrollBar(bool AHorz) const;
  virtual TGrilleCoord TopLeftCoord() const;
  virtual bool GetVisibiliteScrollBar(bool AHorz) const;
  virtual void SetVisibiliteScrollBar(bool AHorz, bool AVisible);
  virtual int32_t GetIncrementScrollBar(bool AHorz) const;
  virtual void SetIncrementScrollBar(bool AHorz, int32_t AIncrement);
  virtual int32_t GetLargeurScrollBar(bool AHorz) const;
  virtual int32_t GetHauteurScrollBar(bool AHorz) const;
  virtual void SetPositionScrollBar(bool AHorz, int32_t APosition);
  virtual void MoveTopLeft(int32_t ALeft, int32_t ATop);

 public:
  virtual TColor GetCouleurSeparateur() const { return clBlack; }

 protected:
  virtual void TopLeftChanged();
  virtual void TopLeftMoved(TGrilleCoord AOldTopLeft);
  virtual void DrawCell(QObject* ASender, ICanevasGrille& ACanevas, int32_t ACol, int32_t ARow, const QRect& ARect);

  void keyPressEvent(QKeyEvent* AEvenement) override;
  void resizeEvent(QResizeEvent* AEvenement) override;
  bool eventFilter(QObject* AObjet, QEvent* AEvenement) override;
  // A bar of the plain viewport moved (pixel or cell scrolling).
  void BarreDeplacee(bool AHorz, int32_t AValeur);
  // A request of the user on a bar of the plain viewport (QAbstractSlider::SliderAction), before the bar
  // takes its new position: scrolling by cells keeps a thumb track that moves less than one cell where it
  // was, else puts it on the cell boundary at or before it, and ignores the moves to either end.
  void ActionBarre(bool AHorz, int32_t AAction);

 private:
  void AppliquerDisposition();
  void CompterCellules(int32_t& AChamp, int32_t AValue, bool AColonnes);
  void DeduireDirection();
  void SuivreClics(QWidget* AWidget);

  bool FDragging = false;
  TGrilleOption FGrilleOption = TGrilleOption::go_NoSelection;
  TEscapeOptions FEscapeOptions = 0;
  TScrollingOption FScrollingOption = TScrollingOption::so_Continu;
  int32_t FRowSelection = 0;
  int32_t FColSelection = 0;
  bool FCell3D = true;
  bool FUneSeuleInfo = false;
  bool FCellulesAvantLignes = true;
  int32_t FCellsParLigne = 2;
  int32_t FCellsParColonne = 1;
  int32_t FMargeDroite = 0;
  int32_t FMargeBasse = 0;
  int32_t FMinColWidth = 0;
  int32_t FMinRowHeight = 0;
  int32_t FColWidth = 50;
  int32_t FRowHeight = 10;
  int32_t FMaxVisibleCol = 6;
  int32_t FMaxVisibleRow = 6;
  int32_t FVisibleCol = 6;
  int32_t FVisibleRow = 6;
  int32_t FColCount = 6;
  int32_t FRowCount = 20;
  int32_t FGrilleBevelWidth = 1;
  TColor FGrilleColor = clBtnFace;
  TDirectionStyle FDirection = TDirectionStyle::ssVertical;
  TCadreStyle FCadrePrioritaire = TCadreStyle::ssHorizontal;
  TPrioriteAffichage FPrioriteAffichage = TPrioriteAffichage::paLignes;
  TypeModeCreationBlocManuelle FEtatCreationBlocManuelle = TypeModeCreationBlocManuelle::MCBM_Indetermine;
  std::shared_ptr<ICreationBlocManuelle> FCreationBlocManuelle;
  TCoordonneeGrille FDerniereCelluleHint;
  bool FShowHint = false;
  TColor FLinesColor = clWhite;
  TColor FLinesColorCadre = clWhite;
  TDispositionGrille FDisposition;
  TGrilleCoord FDernierTopLeft;
  int32_t FDernierePositionH = 0;
  int32_t FDernierePositionV = 0;
  bool FEnDisposition = false;
};

}  // namespace nv
