// The SCONET import window (`TFicheImportSconet`) over its model (modele_fiche_import_sconet.h): the
// folder combo and the file list (XML and zip files), "Valider la selection" choosing the selected files,
// the seven rows of the BEE file kinds (kind, chosen file, export date and UAJ red when they disagree,
// the data taken and the formats linked), "Réinitialiser le tableau", the three import options and OK.
// `OuvrirFicheImportSconet` is the opening the SCONET import calls: it shows the window modally and, on
// OK, hands the option word to the run it was given.
//
// Ownership: a Qt widget (its parent deletes it). Threads: the GUI thread.
#pragma once

#include <QLabel>
#include <memory>
#include <string>
#include <vector>

#include "ui/controls/dialogs/form_arrondie.h"
#include "ui/server/modele_fiche_import_sconet.h"

namespace nv {

class TNvSkinListe;
class TNvbsSkinButton;
class TNvSkinCheckBox;
class TNvbsSkinShellComboBox;
class TNvbsSkinFileListView;

class TFicheImportSconet : public TNvSkinFormArrondie {
 public:
  TFicheImportSconet(TBaseDbXMLSconet& ABase, std::vector<UniqueObjet<TFichierXML>>& AListeDesFichiers,
                     bool AMAJCodifications, uint16_t AOptionsImportGEP, bool ABaseAvecEleves,
                     TModeleFicheImportSconet::TypeLancement ALancement, QWidget* AOwner = nullptr);
  ~TFicheImportSconet() override;

  TModeleFicheImportSconet& Modele() { return *FModele; }

  QLabel* PanelTrouverBase;
  TNvbsSkinShellComboBox* ShellComboBox1;
  TNvbsSkinFileListView* ShellListView1;
  TNvSkinListe* ListFichiers;
  TNvbsSkinButton* BtnAssociation;
  TNvbsSkinButton* BtnReinit;
  TNvbsSkinButton* BtnAnnuler;
  TNvbsSkinButton* BoutonCharger;
  QWidget* PanelOptions;
  TNvSkinCheckBox* CBImport;
  TNvSkinCheckBox* CBMAJ;
  TNvSkinCheckBox* CBAvecGroupes;

  // The file list opened on a folder.
  void OuvrirDossier(const std::string& ADossier);
  // "Valider la selection": the files selected in the file list, or those given.
  void BtnAssociationClick();
  void ChoisirFichiers(const std::vector<std::string>& AChemins);
  void BoutonChargerClick();
  // The lines of a cell (column from 0, row from 1; row 0 the titles).
  std::vector<std::string> LignesCellule(int32_t AColonne, int32_t ALigne) const;

 private:
  // The list, its six columns and seven rows; its width.
  int32_t CreerListe();
  // The options' boxes from the option word, each change given to the model.
  void LierOptions();
  void MettreAJour();

  std::unique_ptr<TModeleFicheImportSconet> FModele;
};

// The opening, the file list on ADossier when it exists: true when the window closed with OK (the run
// was given the option word).
bool OuvrirFicheImportSconet(TBaseDbXMLSconet& ABase, std::vector<UniqueObjet<TFichierXML>>& AListeDesFichiers,
                             bool AMAJCodifications, uint16_t AOptionsImportGEP, bool ABaseAvecEleves,
                             const std::string& ADossier, TModeleFicheImportSconet::TypeLancement ALancement,
                             QWidget* AParent = nullptr);

}  // namespace nv
