// The small settings form that chooses how many recently opened bases the reopen menus remember
// (`TFicheNombreBases`): a panel with two labels and a choice of 1 to 20, "Valider" and "Annuler".
// "Valider" is enabled (and focused) only when the choice differs from the remembered number; it
// stores the new number ("NombreBasesMemorisees", core/valeurs_session.h) and calls the menu-rebuild
// routine the main window gives (none: nothing to rebuild), then closes the box with 1; "Annuler"
// closes it with 2. A skinned dialog box (boite_dialogue.h) hosting the panel as its frame, skinned
// with the windows' skin when a skin manager is registered. Texts are resource strings.
//
// Ownership: a Qt widget (its parent deletes it). Threads: the GUI thread.
#pragma once

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <functional>

#include "ui/controls/dialogs/boite_dialogue.h"
#include "ui/controls/skinned/nv_skin_button.h"

namespace nv {

class TFicheNombreBases : public TNvSkinBoiteDeDialogue {
 public:
  explicit TFicheNombreBases(std::function<void()> AReconstruireMenus = {}, QWidget* AParent = nullptr);

  QFrame* PanelNombreBases;
  QLabel* LabelNombreBases;
  QLabel* LabelAfficherMenuRouvrir;
  QComboBox* ComboNombreBases;
  TNvbsSkinButton* BtnValider;
  TNvbsSkinButton* BtnAnnuler;

  // The number chosen in the combo box (1 to 20).
  uint32_t NombreChoisi() const { return static_cast<uint32_t>(ComboNombreBases->currentIndex() + 1); }

 protected:
  void showEvent(QShowEvent* AEvenement) override;

 private:
  void MettreAJourBoutons();
  void Valider();

  std::function<void()> FReconstruireMenus;
};

}  // namespace nv
