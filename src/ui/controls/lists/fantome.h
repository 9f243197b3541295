// The drag ghost (`TFantome`): one small frameless, always-on-top window that follows the pointer while
// a list's rows are dragged out (naming the row, red for a delete and green for a move), as the bubble of
// a column title's hint (rounded with a tail), and as the "Sélection" label of the week-domain editor.
// There is at most one in the process (`Fantome()`), made by the creation routines and freed by
// `LibererFantome`.
//
// Its place is computed by `CalculerPlaceFantome` from the pointer, the ghost's size and the screen:
// three quarters of its height above the pointer (a list ghost 3 pixels below it), kept 3 pixels
// inside the monitor (skinned) or the desktop; a bubble that would leave the monitor on the right
// flips its tail to the bottom right and moves left by its width. A skinned ghost's window is masked
// by a rounded outline whose corners are 16 pixels across, or the smaller side when below 16.
//
// A title-hint bubble fits itself to its text when painted (`BornesBulle`). The ghost's font is
// "System" 13 pixels high until a creation routine gives it the list's or the caller's.
//
// Main thread only (the single instance is not guarded).
#pragma once

#include <cstdint>
#include <string>

#include <QFontMetrics>
#include <QRect>
#include <QRegion>
#include <QWidget>

#include "core/couleurs.h"

namespace nv {

class TZyVCustomAbstractList;

struct TPlaceFantome {
  int32_t Left = 0;
  int32_t Top = 0;
  int32_t Width = 0;
  bool InverserBulle = false;
};

// Where a ghost now ALargeur x AHauteur goes for the screen point APoint, on AEcran (the monitor nearest
// to the point for a skinned ghost, else the desktop); ALargeurTexte is its caption's width (its
// widest line when skinned).
TPlaceFantome CalculerPlaceFantome(QPoint APoint, bool ABulle, bool ASkinne, bool APourListe, bool APourZyVHint,
                                   int32_t ALargeur, int32_t AHauteur, int32_t ALargeurTexte, const QRect& AEcran);
int32_t DiametreCoinsFantome(int32_t ALargeur, int32_t AHauteur);
// The bounds a title-hint bubble now at AActuelles takes for its text, wrapped in its width, of
// ATexte's size: the text and margins of 6 and 4, plus the tail and frame when skinned (21 and 5),
// keeping its right edge when its tail is at the right and its bottom edge with ABasFixe (skinned);
// unchanged when the size is the same.
QRect BornesBulle(const QRect& AActuelles, QSize ATexte, bool ASkinne, bool AInverserBulle, bool ABasFixe);
// The skinned ghost's window region.
QRegion RegionFantome(int32_t ALargeur, int32_t AHauteur, bool APourZyVHint, bool AInverserBulle);
// The widest of the text's lines (cut at each CR LF); 0 without metrics.
int32_t LargeurMaxLignes(const QFontMetrics* AMesure, const std::string& ATexte);

class TFantome : public QWidget {
 public:
  TFantome();

  bool PourZyVHint = false;
  bool PourListe = false;
  bool SurNvSkinListe() const { return FSurNvSkinListe; }
  bool InverserBulle() const { return FInverserBulle; }
  bool BottomFixe() const { return FBottomFixe; }
  const std::string& Caption() const { return FCaption; }
  void SetCaption(const std::string& AValue);
  TColor Color() const { return FColor; }
  void SetColor(TColor AValue);
  TColor CouleurTexte() const { return FCouleurTexte; }
  void SetCouleurTexte(TColor AValue);

  // Placed near the screen point.
  void PlacerFantome(QPoint APoint, bool ABulle);

 protected:
  void paintEvent(QPaintEvent* AEvenement) override;
  void resizeEvent(QResizeEvent* AEvenement) override;

 private:
  friend TFantome* CreerFantomeListe(const TZyVCustomAbstractList& AListe, bool ASuppression);
  friend TFantome* CreerFantomeBulle(const TZyVCustomAbstractList& AListe, bool ABasFixe);
  friend TFantome* CreerFantomeSelection(int32_t AHauteurTotale, int32_t AHauteurInfo, const QFont& APolice,
                                         bool ASkinne);
  void CalculerRegion();

  bool FSurNvSkinListe = false;
  bool FInverserBulle = false;
  bool FBottomFixe = false;
  std::string FCaption;
  TColor FColor = clBtnFace;
  TColor FCouleurTexte = clWindowText;
};

// The single ghost, null when there is none.
TFantome*& Fantome();
// Each replaces the ghost there was.
TFantome* CreerFantomeListe(const TZyVCustomAbstractList& AListe, bool ASuppression);
TFantome* CreerFantomeBulle(const TZyVCustomAbstractList& AListe, bool ABasFixe);
TFantome* CreerFantomeSelection(int32_t AHauteurTotale, int32_t AHauteurInfo, const QFont& APolice, bool ASkinne);
void ColorerFantomeSelonPosition(QPoint APointEcran, QPoint APointClient, int32_t ALargeur, int32_t AHauteur);
// Hidden and freed; nothing when there is none.
void LibererFantome();

}  // namespace nv
