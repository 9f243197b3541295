// The window of the GEP export assistant (`TFicheEtapeGep`) over its page machine (exchange/transfert/
// assistant_gep.h): the teal step column on the left (`TPanneauEtapes`: "LES ETAPES", one label per step,
// the current one in black and bold with its triangle), the panel in view on the right (its title, its
// texts, its gauge; the counts of step 4 in a grid; the four places of GEP at step 7; the folder with its
// "&Parcourir" at step 8; the grid of modified names and the choice of renaming), and the three buttons
// from the right edge as the machine orders them. Every click is passed to the machine and the window
// drawn again from it; the window closes when the machine closes.
//
// `LancerAssistantGEPFenetre` is the main window's export command towards GEP or PROSEC.
//
// Ownership: Qt widgets (their parent deletes them); the machine is the caller's. Threads: GUI.
#pragma once

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>
#include <QVBoxLayout>
#include <QWidget>
#include <array>
#include <functional>
#include <string>

#include "exchange/transfert/assistant_gep.h"
#include "ui/controls/dialogs/form_arrondie.h"
#include "ui/controls/skinned/nv_bs_controles.h"
#include "ui/controls/skinned/nv_check_box.h"
#include "ui/controls/skinned/nv_skin_button.h"

namespace nv {

// The step column of an assistant, drawn from its page machine.
class TPanneauEtapes : public QWidget {
 public:
  explicit TPanneauEtapes(const TEtape& AEtape, QWidget* AParent = nullptr);
  // The rectangle of the label of that rank.
  QRect RectangleLibelle(size_t ARang) const;

 protected:
  void paintEvent(QPaintEvent* AEvent) override;

 private:
  const TEtape& FEtape;
};

// The three buttons of an assistant from its page machine: their texts and states, the visible ones in
// the layout from its right edge in the machine's order.
void DessinerBoutonsEtape(const TEtape& AEtape, QHBoxLayout* ABoutons, TNvbsSkinButton* ASuivant,
                          TNvbsSkinButton* ARetour, TNvbsSkinButton* AFermer);

class TFicheEtapeGep : public TNvSkinFormArrondie {
 public:
  explicit TFicheEtapeGep(TEtapeGep& AAssistant, QWidget* AOwner = nullptr);
  // The machine's state shown again.
  void Rafraichir();
  // The folder dialog of "&Parcourir" (replaced by the tests): the chosen folder, empty when cancelled.
  std::function<std::string(const std::string& ADepart)> ChoisirDossier;

  TPanneauEtapes* PanelPrincipal;
  QLabel* LabelTitre;
  QLabel* LabelTextes;
  TNvbsSkinGauge* Jauge;
  QWidget* PanelComptes;
  std::array<QLabel*, 6> Comptes;  // NbMatNonConf, EditMatNonConf, NbProNonConf, EditProNonConf, ...
  QWidget* PanelChoixGep;
  std::array<TNvSkinRadioButton*, 4> RadiosGep;
  QWidget* PanelDossier;
  QLineEdit* EditDossier;
  TNvbsSkinButton* BtnParcourir;
  TNvbsSkinButton* Button5;
  QTableWidget* GridModifie;
  TNvSkinCheckBox* BoutonModifieOui;
  TNvbsSkinButton* BtnSuivant;
  TNvbsSkinButton* BtnRetour;
  TNvbsSkinButton* Fermer;

 protected:
  void showEvent(QShowEvent* AEvent) override;

 private:
  void Cliquer(const std::function<void()>& AAction);
  // The controls of the panels of steps 4, 6, 7 and 8, in the right-hand column.
  void ConstruirePanneaux(QVBoxLayout* ADroite);
  TEtapeGep& FAssistant;
  bool FPremierAffichage = true;
};

// The export command: the assistant of the mode (ExportGEP or ExportPROSEC) over the current base, its
// boxes the operator's.
void LancerAssistantGEPFenetre(TypeModeImportExport AMode, QWidget* AParent);

}  // namespace nv
