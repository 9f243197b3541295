// The column choice of the import window's SQL or LDAP source ("Sélection des champs à importer",
// `TFicheImportSelectionChamps`): a thin form over its model (TModeleChoixColonnes, selection_champs.h),
// opened by the key button on the preview's scroll bar. A skinned list of every column of the source, a
// check in its first column ("1", 17 pixels) before the name ("2", 184 pixels, headed "Champs à
// importer"); a click on a check switches its column, a click on the header's box all of them (none when
// all were checked), the header's box green when all are checked, empty when none, grey otherwise.
// "Valider" answers OK, "Annuler" Cancel; the caller then keeps the checked columns.
//
// Shown 250 x 397 pixels, its list 150 pixels high for fewer than 5 columns, at the top-left corner of the
// screen rectangle it is anchored to (`Ancrage`, the button's), moved up or left to stay inside that
// rectangle's monitor (`PlaceFicheAncree`).
//
// Ownership: the model is the caller's; the controls are the form's children. Threads: the GUI thread.
#pragma once

#include <cstdint>
#include <string>

#include <QPoint>
#include <QRect>
#include <QSize>

#include "ui/controls/dialogs/form_arrondie.h"
#include "ui/controls/skinned/nv_skin_button.h"

namespace nv {

class TModeleChoixColonnes;
class TNvSkinListe;

// The top-left corner of a window of size ATaille anchored at AAncrage's top-left, moved up or left (never
// past the monitor's left or top) so that it stays inside AEcran.
QPoint PlaceFicheAncree(const QRect& AAncrage, QSize ATaille, const QRect& AEcran);

class TFicheImportSelectionChamps : public TNvSkinFormArrondie {
 public:
  explicit TFicheImportSelectionChamps(TModeleChoixColonnes& AChoix, QWidget* AOwner = nullptr);

  const QRect& Ancrage() const { return FRect; }
  void SetAncrage(const QRect& ARect) { FRect = ARect; }
  // What showing does: the size, the list's rows and height, the place.
  void Preparer();
  // A left button pressed at (X, Y) of the list.
  void ListeSelectionMouseDown(int32_t X, int32_t Y);
  // The name of the header box's picture: "CocheVerteAvecCadre", "CocheVideAvecCadre" or
  // "CocheGriseAvecCadre".
  std::string ImageEntete() const;

  TNvSkinListe* ListeSelection;
  TNvbsSkinButton *ButtonAnnuler, *ButtonOK;

 protected:
  void showEvent(QShowEvent* AEvenement) override;

 private:
  void DessinerCoche(int32_t ARow, const QRect& ARect);
  void DessinerNom(int32_t ARow, const QRect& ARect);

  TModeleChoixColonnes& FChoix;
  QRect FRect;
};

}  // namespace nv
