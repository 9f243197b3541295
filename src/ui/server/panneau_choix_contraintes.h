// The constraint choice of the selection form shown for a course sheet (kinds 2 to 7): "Uniquement les
// libres" or "Avec les contraintes ci-dessous :" (two radio buttons of 17 pixels in a panel of 36, the
// legend button of 19 x 19 at its bottom right), and below them the detailed rows
// (`PanelContraintesDetaillees`), each a check box with its legend colour, laid out for the kind as the
// constraint rows say (tops 2, 22, 42 ..., the panel's height by the number of rows). A choice changes the
// kind's tolerated diagnostics (engine/domain/choix_contraintes.h) and asks the form to list again.
// The colour of a row's legend also marks the candidates' diagnostics in the list (`CouleurLegende`).
// Ownership: a Qt widget of the form. Threads: the GUI thread.
#pragma once

#include <array>
#include <cstdint>
#include <functional>

#include <QWidget>

#include "core/couleurs.h"
#include "engine/domain/choix_contraintes.h"

namespace nv {

class TBaseXiZYV;
class TNvSkinCheckBox;
class TNvSkinRadioButton;
class TNvbsSkinButton;

class TPanneauChoixContraintes : public QWidget {
 public:
  explicit TPanneauChoixContraintes(QWidget* AParent);

  // Shown for the kind (hidden for a kind outside 2 to 7): the rows the kind shows, ticked from its
  // tolerated set, and the radio button of its choice.
  void Preparer(TBaseXiZYV* ABase, TypeGenreSelection AGenre);
  // The panel's height: the radio buttons' 36 pixels, and the rows' panel while unfolded.
  int32_t Hauteur() const;
  // Called after each choice (the form lists again).
  std::function<void()> SurChangement;

  TNvSkinRadioButton *RBSansContraintes, *RBAvecContraintes;
  TNvbsSkinButton* BtnLegende;
  QWidget* PanelContraintesDetaillees;
  std::array<TNvSkinCheckBox*, NombreLignesContraintes> CheckBoxes{};

 protected:
  void resizeEvent(QResizeEvent* AEvenement) override;

 private:
  void Disposer();
  void Choisir(const std::function<void()>& AChoix);

  TBaseXiZYV* FBase = nullptr;
  TypeGenreSelection FGenre = TypeGenreSelection::SelectionSimple;
  TypeDispositionContraintes FDisposition;
  bool FDeplie = true;
};

// The legend colour of a constraint row, as the list marks a candidate's diagnostics with it.
TColor CouleurLegende(TypeLigneContrainte ALigne);

}  // namespace nv
