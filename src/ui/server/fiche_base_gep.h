// The GEP files window (`TFicheBasesGEP1`, "Importation de données depuis GEP") over its model
// (modele_fiche_base_gep.h): the folder tree, the list of the folder's GEP data kinds (the selection tick,
// the kind red when its files are missing and grey when left out, its principal and complementary files
// folded to their count or unfolded one per line), the state labels, and the button that runs the
// processing and shows its report (a build's grid chosen through the grid form, its new base served once
// whole). `LancerFicheBasesGEP` is the main window's entry for a choice.
//
// Ownership: a Qt widget (its parent deletes it). Threads: the GUI thread.
#pragma once

#include <QLabel>
#include <memory>
#include <string>

#include "ui/controls/dialogs/form_arrondie.h"
#include "ui/server/modele_fiche_base_gep.h"

namespace nv {

class TNvSkinListe;
class TNvbsSkinButton;
class TNvbsSkinDirTreeView;

class TFicheBasesGEP1 : public TNvSkinFormArrondie {
 public:
  // AQuatreColonnes: the layout of the dedicated commands (with the complementary files' column).
  explicit TFicheBasesGEP1(bool AQuatreColonnes = true, TModeleFicheBasesGEP::TypeTraitement ATraitement = {},
                           QWidget* AOwner = nullptr);
  ~TFicheBasesGEP1() override;

  TModeleFicheBasesGEP& Modele() { return *FModele; }

  QLabel* LabelTitre;
  QLabel* LabelTitreShell;
  QLabel* LabelBaseTrouvee;
  QLabel* LabelBasePartielle;
  TNvbsSkinDirTreeView* ShellTreeView1;
  TNvSkinListe* ListFichiers;
  TNvbsSkinButton* BtnAnnuler;
  TNvbsSkinButton* BoutonCharger;

  // The captions of the entry once the model has it.
  void AppliquerEntree();
  // The folder chosen in the tree.
  void ChangerRepertoire(const std::string& ADossier);
  // A click on a cell of the list (column from 0, row from 1).
  void CliquerCellule(int32_t AColonne, int32_t ALigne);
  // The processing run; the window closes with OK when it is done.
  void BoutonChargerClick();
  // The texts the list shows in a cell (column from 0, row from 1).
  std::string TexteCellule(int32_t AColonne, int32_t ALigne) const;

 private:
  // The list and its columns; its width.
  int32_t CreerListe();
  void MettreAJour();

  std::unique_ptr<TModeleFicheBasesGEP> FModele;
  bool FQuatreColonnes;
};

// The menu's entry: the window for a choice of `ChoisirEtChargerBase` (tag mod 10; PROSEC above 9), the
// forecast (-1) or the second base (-2); shown modally.
void LancerFicheBasesGEP(int32_t AChoix, TypeModeImportExport AMode, QWidget* AParent);

}  // namespace nv
