// The SCONET import window (`TFicheImportSconet`) over its model (modele_fiche_import_sconet.h): the
// folder combo and the file list (XML and zip files, folders entered by a double click) with its
// buttons (parent folder, disabled at the root; previous folder, over the folders visited; the view
// menu's four styles, the current one checked), "Valider la selection" choosing the selected files
// under the endless wait gauge (the unpacking of an archive on its own gauge, hidden afterwards),
// the seven rows of the BEE file kinds (kind, chosen file, export date and UAJ red when they disagree,
// the data taken and the formats linked; a chosen row deleted from the list; the chosen file's full path
// and the responsibles' need of the pupils as hints), "Réinitialiser le tableau", the three import
// options, the hidden trace switch and OK.
// `OuvrirFicheImportSconet` is the opening the SCONET import calls: it shows the window modally and, on
// OK, hands the option word to the run it was given.
//
// Ownership: a Qt widget (its parent deletes it). Threads: the GUI thread.
#pragma once

#include <QLabel>
#include <QVBoxLayout>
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
class TNvbsSkinGauge;
class TNvFlatBoutonImage;
class TNvSkinPopupMenu;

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
  TNvFlatBoutonImage* BtnParent;
  TNvFlatBoutonImage* BtnPrec;
  TNvFlatBoutonImage* BtnAffichage;
  TNvSkinPopupMenu* PopupAffichage;
  TNvbsSkinGauge* GaugeDecompression;
  TNvSkinListe* ListFichiers;
  TNvbsSkinButton* BtnAssociation;
  TNvbsSkinButton* BtnReinit;
  TNvbsSkinButton* BtnAnnuler;
  TNvbsSkinButton* BoutonCharger;
  QWidget* PanelOptions;
  TNvSkinCheckBox* CBImport;
  TNvSkinCheckBox* CBMAJ;
  TNvSkinCheckBox* CBAvecGroupes;
  // The trace switch of the run, hidden.
  TNvSkinCheckBox* CBAvecTraces;

  // The file list opened on a folder (recorded for the previous-folder button unless it goes back).
  void OuvrirDossier(const std::string& ADossier);
  const std::string& Dossier() const { return FDossier; }
  const THistoriqueDossiersSconet& Historique() const { return FHistorique; }
  void BtnParentClick();
  void BtnPrecClick();
  // The file list's view style, the view menu's item checked.
  void ChoisirStyle(TypeStyleVueSconet AStyle);
  TypeStyleVueSconet Style() const { return FStyle; }
  // The hint of a cell (column from 0, row from 1); empty for none.
  std::string HintCellule(int32_t AColonne, int32_t ALigne) const;
  // A row's deletion asked: granted for a chosen row only, which is then cleared.
  bool SupprimerLigne(int32_t ALigne);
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
  // The folder buttons and the view menu.
  void CreerNavigation(QWidget* AParent);
  // The file list, its unpacking gauge and its events.
  void CreerFichiers(QVBoxLayout& AGauche);
  // The options' panel, the hidden trace switch and the buttons' row.
  void CreerOptionsEtBoutons(QVBoxLayout& ADisposition);
  void MettreAJour();

  std::unique_ptr<TModeleFicheImportSconet> FModele;
  THistoriqueDossiersSconet FHistorique;
  std::string FDossier;
  TypeStyleVueSconet FStyle = TypeStyleVueSconet::Details;
  // The row whose deletion was granted last (-1: none).
  int32_t FLigneASupprimer = -1;
};

// The opening, the file list on ADossier when it exists: true when the window closed with OK (the run
// was given the option word). AAvecTrace, when given: the trace switch, in and out.
bool OuvrirFicheImportSconet(TBaseDbXMLSconet& ABase, std::vector<UniqueObjet<TFichierXML>>& AListeDesFichiers,
                             bool AMAJCodifications, uint16_t AOptionsImportGEP, bool ABaseAvecEleves,
                             const std::string& ADossier, TModeleFicheImportSconet::TypeLancement ALancement,
                             QWidget* AParent = nullptr, bool* AAvecTrace = nullptr);

}  // namespace nv
