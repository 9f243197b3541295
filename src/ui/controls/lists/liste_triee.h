// The sorted string list (`TZyVSortedStringList`): the plain, unskinned list with a sort bar. A bar 20
// pixels high (a product panel with a lowered outer bevel) carries two sort cursors (`TCurseurTri`)
// above the product's string list, which keeps its own scroll bars; the bar shows while one or two
// sorts are asked (`NombreTris`), and the rules of regles_tri.h say which sorts the form must apply
// (`SurTrierColonnes`, `SurInverserTri`). The list sorts nothing itself.
//
// A cursor is a picture ("CURSEURTRI1", "CURSEURTRI2") and its label, centred over its column; the user
// drags it along the bar (the pointer hidden meanwhile, the list scrolled a column when the cursor
// reaches an end) and drops it on a column, or back on its own column to invert the sort; a double
// click sorts again.
//
// The layout (`PositionnerElements`) runs on every resize, after columns move or change width, after the
// list scrolls and when the number of sorts changes; it re-places the cursors on their columns.
// Ownership: the bar, the cursors and the inner list are children of the list. Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include <QEvent>
#include <QLabel>
#include <QWidget>

#include "ui/controls/entry/zyv_panel.h"
#include "ui/controls/lists/liste_chaines.h"
#include "ui/controls/lists/regles_tri.h"

namespace nv {

class TZyVSortedStringList;

inline constexpr int32_t HauteurBandeauTriListeTriee = 20;

// The drag of a sort cursor along its bar, for the cursors of both lists: the press (refused while an
// in-place entry runs, which it ends) hides the pointer, the moves keep the picture's centre inside the
// bar and scroll the list at its ends (ADefiler), the release drops the cursor on the column there, a
// double click sorts again.
struct TGlisseurCurseurTri {
  // A press, move, release or double click of the mouse.
  static bool EstSouris(const QEvent* AEvenement) {
    const QEvent::Type type = AEvenement->type();
    return type == QEvent::MouseButtonPress || type == QEvent::MouseMove || type == QEvent::MouseButtonRelease ||
           type == QEvent::MouseButtonDblClick;
  }
  bool Dragging = false;
  int32_t X0 = 0;
  // AX: the mouse abscissa in the cursor's coordinates; AEcart less grab offset (a press on a label);
  // ADepotAuCentre: the drop abscissa is the picture's centre, else the mouse. True when handled.
  bool Traiter(QWidget& ACurseur, QEvent* AEvenement, int32_t AX, int32_t ALargeurImage, int32_t AEcart,
               bool ADepotAuCentre, const TZyVStringList& AListe, TReglesTri& ARegles, int32_t ANumeroTri,
               const std::function<void(TScrollCode)>& ADefiler);
};

class TCurseurTri : public TZyVCustomPanel {
 public:
  TCurseurTri(QWidget* AParent, const std::string& ARessource, TZyVSortedStringList& AListe, int32_t ANumeroTri);

  int32_t NumeroTri() const { return FNumeroTri; }
  std::string Libelle() const { return FLabel->text().toStdString(); }
  void SetLibelle(const std::string& AValue);
  int32_t LargeurImage() const { return FLargeurImage; }
  int32_t HauteurImage() const { return FHauteurImage; }
  bool Dragging() const { return FGlisseur.Dragging; }
  QLabel* Image() const { return FImage; }
  QLabel* Label() const { return FLabel; }
  // Centred over its column (nothing without one).
  void PlacerCurseur();

 protected:
  bool eventFilter(QObject* AObjet, QEvent* AEvenement) override;
  void resizeEvent(QResizeEvent* AEvenement) override;

 private:
  TZyVSortedStringList& FListe;
  QLabel* FImage;
  QLabel* FLabel;
  int32_t FNumeroTri;
  int32_t FLargeurImage = 0;
  int32_t FHauteurImage = 0;
  TGlisseurCurseurTri FGlisseur;
};

class TZyVSortedStringList : public QWidget {
 public:
  explicit TZyVSortedStringList(QWidget* AParent = nullptr);

  TZyVStringList& Liste() { return *FZyVStringList; }
  const TZyVStringList& Liste() const { return *FZyVStringList; }
  TZyVPanel* PanelTri() const { return FPanelTri; }
  TCurseurTri* Curseur(int32_t ANumeroTri) const { return FTri[ANumeroTri == 2 ? 1 : 0]; }
  TReglesTri& Regles() { return FRegles; }

  int32_t NombreTris() const { return FRegles.NombreTris(); }
  void SetNombreTris(int32_t AValue);
  std::string GetNomColonneTri(int32_t ANumeroTri) const;
  void SetNomColonneTri(int32_t ANumeroTri, const std::string& ANom) { FRegles.SetNomColonne(ANumeroTri, ANom); }
  std::string GetLibelleTri(int32_t ANumeroTri) const;

  // The inner list's.
  int32_t LargeurTotale() const { return FZyVStringList->LargeurTotale(); }
  int32_t TotalColCount() const { return FZyVStringList->TotalColCount(); }
  uint32_t DefinirColonne(const std::string& ANom, int32_t ALargeur, TZyVDrawCellProc AProcedureDrawCellTitre,
                          TZyVDrawCellProc AProcedureDrawCellCreation, TZyVDrawCellProc AProcedureDrawCell,
                          TZyVEditCellProc AProcedureEdition, const std::string& AHintCelluleTitre = "") {
    return FZyVStringList->DefinirColonne(ANom, ALargeur, std::move(AProcedureDrawCellTitre),
                                          std::move(AProcedureDrawCellCreation), std::move(AProcedureDrawCell),
                                          std::move(AProcedureEdition), AHintCelluleTitre);
  }
  void SupprimerColonnes() { FZyVStringList->SupprimerColonnes(); }
  // The list hidden while the inner list rebuilds its columns.
  void ActualiserColonnes();
  // The list, the bar, both cursors and the inner list repainted.
  void Invalidate();

  // The bar over the top (when shown), the inner list below, the cursors on their columns.
  void PositionnerElements();

  TTrisChangesEvent SurTrierColonnes;
  TTrisChangesEvent SurInverserTri;
  // The inner list's layout events, re-raised with this list as Sender after the layout.
  std::function<void(QObject* ASender, int32_t AFromIndex, int32_t AToIndex)> OnColumnMoved;
  std::function<void(QObject* ASender)> OnColWidthsChanged;
  std::function<void(QObject* ASender, uint32_t ANumero)> SurTailleColonneChangee;
  std::function<void(QObject* ASender)> OnTopLeftChanged;

 protected:
  void resizeEvent(QResizeEvent* AEvenement) override;

 private:
  friend class TCurseurTri;

  TZyVPanel* FPanelTri;
  TCurseurTri* FTri[2];
  TZyVStringList* FZyVStringList;
  TReglesTri FRegles;
};

}  // namespace nv
