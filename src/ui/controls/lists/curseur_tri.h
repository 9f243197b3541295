// The sort cursor (`TCurseurTri`) of a list's sort bar, one class over the type of the list that owns it
// (the skinned list, nv_skin_liste.h, and the sorted string list, liste_triee.h). A cursor is a picture
// and its label, centred over the column its sort designates in the rules (regles_tri.h); the user drags
// it along the bar (the pointer hidden meanwhile, the list scrolled a column when the cursor reaches an
// end) and drops it on a column, or back on its own column to invert the sort; a double click sorts
// again. A press refused while an in-place entry runs only ends the entry.
//
// What differs between the two lists is the list's traits (`TTraitsCurseurTri`): the widget the cursor
// is (the skinned list's a plain control, the sorted list's a product panel without bevels), its picture,
// the gap between picture and label, whether an empty label is hidden and takes mouse presses, whether
// the drop abscissa is the picture's centre or the pointer, and how the list scrolls at the bar's ends.
// The owner list offers `Liste()` (its string list) and `Regles()` (its sort rules).
//
// Ownership: a child widget of its list's sort bar. Main thread only.
#pragma once

#include <cstdint>
#include <string>

#include <QLabel>
#include <QPixmap>
#include <QWidget>

#include "ui/controls/entry/zyv_panel.h"
#include "ui/controls/lists/geometrie_liste.h"

class QEvent;
class QResizeEvent;

namespace nv {

class TNvSkinListe;
class TZyVSortedStringList;

template <class TListe>
struct TTraitsCurseurTri;

// What a list's cursors are and do, with its own list's picture (`Image`) and scrolling (`Defiler`):
// the widget a cursor is, the gap between picture and label, an empty label hidden, mouse presses on
// the label too, the drop read at the picture's centre (else at the pointer).
template <class TWidget, int32_t AEcart, bool ALibelleCache, bool AGlisseParLibelle, bool ADepotAuCentre>
struct TReglagesCurseurTri {
  using TBase = TWidget;
  static constexpr int32_t EcartImageLibelle = AEcart;
  static constexpr bool LibelleCacheSansTexte = ALibelleCache;
  static constexpr bool GlisseParLibelle = AGlisseParLibelle;
  static constexpr bool DepotAuCentre = ADepotAuCentre;
};

// The skinned list's cursors: made on first need, the picture "TriCurseur" in the skin's shades, the
// label 3 pixels right of the picture and hidden while empty, dragged by either, dropped by the
// picture's centre, the list scrolled by its bottom panel when it has a horizontal bar.
template <>
struct TTraitsCurseurTri<TNvSkinListe> : TReglagesCurseurTri<QWidget, 3, true, true, true> {
  static void Preparer(QWidget&) {}
  static QPixmap Image(TNvSkinListe& AListe, int32_t ANumeroTri);
  static void Defiler(TNvSkinListe& AListe, TScrollCode ACode);
};

// The sorted string list's cursors: both made with the list, the pictures "CURSEURTRI1" and
// "CURSEURTRI2", the label right against the picture and always shown, dragged by the picture, dropped
// by the pointer, the inner list scrolled by its own horizontal bar when it has one; a product panel
// without bevels.
template <>
struct TTraitsCurseurTri<TZyVSortedStringList> : TReglagesCurseurTri<TZyVCustomPanel, 0, false, false, false> {
  static void Preparer(TZyVCustomPanel& ACurseur);
  static QPixmap Image(TZyVSortedStringList& AListe, int32_t ANumeroTri);
  static void Defiler(TZyVSortedStringList& AListe, TScrollCode ACode);
};

template <class TListe>
class TCurseurTri : public TTraitsCurseurTri<TListe>::TBase {
 public:
  using TTraits = TTraitsCurseurTri<TListe>;

  // Placed in the bar ABandeau, its top at 1, its height the bar's less 2.
  TCurseurTri(TListe& AListe, QWidget* ABandeau, int32_t ANumeroTri);

  int32_t NumeroTri() const { return FNumeroTri; }
  std::string Libelle() const { return FLabel->text().toStdString(); }
  void SetLibelle(const std::string& AValue);
  int32_t LargeurImage() const { return FLargeurImage; }
  int32_t HauteurImage() const { return FHauteurImage; }
  bool Dragging() const { return FDragging; }
  QLabel* Image() const { return FImage; }
  QLabel* Label() const { return FLabel; }
  // The picture taken again from the list (the skinned list's in the skin's shades).
  void RecolorerImage();
  // Centred over its column (nothing without one); its bounds set only when they change.
  void PlacerCurseur();

 protected:
  bool eventFilter(QObject* AObjet, QEvent* AEvenement) override;
  void resizeEvent(QResizeEvent* AEvenement) override;

 private:
  int32_t LargeurCurseur() const;
  // AX: the mouse abscissa in the pressed part's coordinates; AEcart less grab offset (the label).
  bool Glisser(QEvent* AEvenement, int32_t AX, int32_t AEcart);

  TListe& FListe;
  QLabel* FImage;
  QLabel* FLabel;
  int32_t FNumeroTri;
  int32_t FLargeurImage = 0;
  int32_t FHauteurImage = 0;
  bool FDragging = false;
  int32_t X0 = 0;  // added to the mouse abscissa to give the picture's centre
};

extern template class TCurseurTri<TNvSkinListe>;
extern template class TCurseurTri<TZyVSortedStringList>;

}  // namespace nv
