// The sort-option frame above a selection list (`TFrameOptionsTri`): "Cumul par : " and the grouping
// option chosen, with a button whose popup offers the options (engine/domain/options_tri_categories.h
// gives their labels).
//
// Layout: the button (picture "choixFamille") at the left; `LabelPar`, sized to its text, 3 pixels right
// of it at top 1; `LabelTri` 3 pixels right of `LabelPar`, at the same top. The popup's items are 21
// high in Arial 9; it opens below the frame, at the frame's origin moved down by its height. The frame
// lies on a skinned panel whose skin data colours the popup (`PanelTriPostInitSkinData`): background
// CouleurLight; bar, selection and its border CouleurMoyen1; gradient end CouleurMoyen2. The popup opens
// with those colours, not the ones the skinned menu would take by itself.
//
// `RemplirPopupTri` empties the popup, then adds one item per label in order, its position as its tag;
// `LabelTri` shows the label at the default position (empty when none is there). Choosing an item whose
// caption differs from `LabelTri`'s shows it there and tells the frame's owner when it implements
// `IChoixOptionTri` (the selection form does) with the item's position; choosing the option shown does
// nothing.
//
// A Qt widget: its parent frees it; the popup and its items are its children. Main thread only.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <QWidget>

class QAction;

namespace nv {

class TNvFlatBoutonImage;
class TNvLabel;
class TNvSkinPanel;
class TNvSkinPopupMenu;
class TNvbsSkinData;

// What the owner of a sort-option frame is told of a new choice.
class IChoixOptionTri {
 public:
  virtual ~IChoixOptionTri() = default;
  virtual void ChoisirOptionTri(int32_t ANoOptionTri) = 0;
};

class TFrameOptionsTri : public QWidget {
 public:
  // AOwner is told of the choices when it implements IChoixOptionTri; AParent holds the frame.
  TFrameOptionsTri(QObject* AOwner, QWidget* AParent);

  void RemplirPopupTri(const std::vector<std::string>& ALibelles, int32_t APositionDefaut);
  // The choice of the popup's item at that position, as a click on it.
  void ChoisirItem(int32_t APosition);
  void imgBtnPopupTriClick();
  void PanelTriPostInitSkinData(TNvbsSkinData* ASkinData);
  // The point of the screen where the popup opens.
  QPoint PointPopup() const;

  TNvSkinPanel* PanelTri;
  TNvFlatBoutonImage* imgBtnPopupTri;
  TNvLabel* LabelTri;
  TNvLabel* LabelPar;
  TNvSkinPopupMenu* popupTri;

 private:
  void ChoixItem(QAction* AItem);

  QObject* FOwner;
};

// Removes and frees the popup's items one by one from the first.
void ViderPopupMenu(TNvSkinPopupMenu& APopup);

}  // namespace nv
