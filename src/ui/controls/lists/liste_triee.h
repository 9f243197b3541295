// The sorted string list (`TZyVSortedStringList`): the plain, unskinned list with a sort bar. A bar 20
// pixels high (a product panel with a lowered outer bevel) carries two sort cursors (`TCurseurTri`)
// above the product's string list, which keeps its own scroll bars; the bar shows while one or two
// sorts are asked (`NombreTris`), and the rules of regles_tri.h say which sorts the form must apply
// (`SurTrierColonnes`, `SurInverserTri`). The list sorts nothing itself.
//
// Its cursors (curseur_tri.h) are pictures ("CURSEURTRI1", "CURSEURTRI2") with their labels, made with
// the list, dragged by the picture and dropped by the pointer; the inner list scrolls by its own bar.
//
// The layout (`PositionnerElements`) runs on every resize, after columns move or change width, after the
// list scrolls and when the number of sorts changes; it re-places the cursors on their columns. Every
// event of the inner list is re-raised with this list as the sender, after the layout for those four,
// through the table the skinned list uses too (relais_evenements_liste.h).
// Ownership: the bar, the cursors and the inner list are children of the list. Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include <QWidget>

#include "ui/controls/entry/zyv_panel.h"
#include "ui/controls/lists/curseur_tri.h"
#include "ui/controls/lists/liste_chaines.h"
#include "ui/controls/lists/regles_tri.h"
#include "ui/controls/lists/relais_evenements_liste.h"
#include "ui/controls/lists/relais_souris_clavier.h"
#include "ui/controls/skins/glisser_deposer.h"

namespace nv {

class TZyVSortedStringList;

inline constexpr int32_t HauteurBandeauTriListeTriee = 20;

class TZyVSortedStringList : public QWidget,
                             public TEvenementsListe,
                             public TEvenementsRelayesListe,
                             public TEvenementsSourisClavier {
 public:
  explicit TZyVSortedStringList(QWidget* AParent = nullptr);

  TZyVStringList& Liste() { return *FZyVStringList; }
  const TZyVStringList& Liste() const { return *FZyVStringList; }
  TZyVPanel* PanelTri() const { return FPanelTri; }
  TCurseurTri<TZyVSortedStringList>* Curseur(int32_t ANumeroTri) const { return FTri[ANumeroTri == 2 ? 1 : 0]; }
  TReglesTri& Regles() { return FRegles; }
  const TReglesTri& Regles() const { return FRegles; }

  int32_t NombreTris() const { return FRegles.NombreTris(); }
  void SetNombreTris(int32_t AValue);
  std::string GetNomColonneTri(int32_t ANumeroTri) const;
  void SetNomColonneTri(int32_t ANumeroTri, const std::string& ANom) { FRegles.SetNomColonne(ANumeroTri, ANom); }
  std::string GetLibelleTri(int32_t ANumeroTri) const;

  // The inner list's.
  int32_t LargeurTotale() const { return FZyVStringList->LargeurTotale(); }
  int32_t TotalColCount() const { return FZyVStringList->TotalColCount(); }
  // The inner list's column definitions of each kind: plain procedures or a form's methods, with or
  // without a width in millimetres; the column's number.
  uint32_t DefinirColonne(const std::string& ANom, int32_t ALargeur, TZyVDrawCellProc ATitre,
                          TZyVDrawCellProc ACreation, TZyVDrawCellProc ACellule, TZyVEditCellProc AEdition,
                          const std::string& AHint = "") {
    return FZyVStringList->DefinirColonne(ANom, ALargeur, std::move(ATitre), std::move(ACreation), std::move(ACellule),
                                          std::move(AEdition), AHint);
  }
  template <class T>
  uint32_t DefinirColonne(const std::string& ANom, int32_t ALargeur, T* AObjet, TMethodeDessin<T> ATitre,
                          TMethodeDessin<T> ACreation, TMethodeDessin<T> ACellule, TMethodeEdition<T> AEdition,
                          const std::string& AHint = "") {
    return FZyVStringList->DefinirColonne(ANom, ALargeur, AObjet, ATitre, ACreation, ACellule, AEdition, AHint);
  }
  uint32_t DefinirColonneMM(const std::string& ANom, int32_t ALargeur, int32_t ALargeurMM, TZyVDrawCellProc ATitre,
                            TZyVDrawCellProc ACreation, TZyVDrawCellProc ACellule, TZyVEditCellProc AEdition,
                            const std::string& AHint = "") {
    return FZyVStringList->DefinirColonneMM(ANom, ALargeur, ALargeurMM, std::move(ATitre), std::move(ACreation),
                                            std::move(ACellule), std::move(AEdition), AHint);
  }
  template <class T>
  uint32_t DefinirColonneMM(const std::string& ANom, int32_t ALargeur, int32_t ALargeurMM, T* AObjet,
                            TMethodeDessin<T> ATitre, TMethodeDessin<T> ACreation, TMethodeDessin<T> ACellule,
                            TMethodeEdition<T> AEdition, const std::string& AHint = "") {
    return FZyVStringList->DefinirColonneMM(ANom, ALargeur, ALargeurMM, AObjet, ATitre, ACreation, ACellule, AEdition,
                                            AHint);
  }
  void SupprimerColonnes() { FZyVStringList->SupprimerColonnes(); }
  // The list hidden while the inner list rebuilds its columns.
  void ActualiserColonnes();
  // The list, the bar, both cursors and the inner list repainted.
  void Invalidate();

  // The bar over the top (when shown), the inner list below, the cursors on their columns.
  void PositionnerElements();

  // The inner list's drag mode (in automatic mode a press and move on its rows start a drag from it)
  // and drag cursor.
  TDragMode DragMode() const;
  void SetDragMode(TDragMode AValue);
  const QCursor& DragCursor() const;
  void SetDragCursor(const QCursor& AValue);

  TTrisChangesEvent SurTrierColonnes;
  TTrisChangesEvent SurInverserTri;
  // The inner list's events are re-raised with this list as Sender (relais_evenements_liste.h), and so
  // are its mouse and key events (relais_souris_clavier.h).

 protected:
  void resizeEvent(QResizeEvent* AEvenement) override;

 private:
  TZyVPanel* FPanelTri;
  TCurseurTri<TZyVSortedStringList>* FTri[2];
  TZyVStringList* FZyVStringList;
  TReglesTri FRegles;
};

}  // namespace nv
