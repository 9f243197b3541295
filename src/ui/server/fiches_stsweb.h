// The windows of the STS-Web export assistant and of the STS-Web viewer's dialog, over their models of
// exchange/stsweb: `TFicheSTSWEBAssistantExport` ("STSWEB plus facile avec ZYV": the blue step panel on
// the left with "LES ETAPES" and one label per numbered page, the current step's label in black, the
// page's title and findings on the right, "&Fermer" and "&Suivant >" at the bottom, each click passed to
// the page machine and the window refreshed from it); `TFicheVisionneurSTSWeb` ("Visualiser un document
// STSWEB": the document's path and "&Parcourir", the option group of an export file with its
// association box, path, button and red warning, "&Visionner" and "&Annuler", enabled and shown as the
// dialog's model says). `VisionnerDocumentSTSWebFenetre` runs the dialog and hands the menu page to the
// desktop's URL opener (the page's address as one argument, no command line).
//
// Ownership: Qt widgets (their parent deletes them); the assistant's model is the caller's. Threads: GUI.
#pragma once

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <functional>
#include <string>
#include <vector>

#include "exchange/stsweb/assistant_stsweb.h"
#include "exchange/stsweb/visionneur_stsweb.h"
#include "ui/controls/dialogs/form_arrondie.h"
#include "ui/controls/skinned/nv_skin_button.h"

namespace nv {

// The step panel's blue (13395456 as the form stores colours, blue first).
inline constexpr unsigned CouleurPanneauEtapesSTSWEB = 0x0066CC;

class TFicheSTSWEBAssistantExport : public TNvSkinFormArrondie {
 public:
  explicit TFicheSTSWEBAssistantExport(TAssistantExportSTSWEB& AAssistant, QWidget* AOwner = nullptr);
  // The page machine's state shown again.
  void Rafraichir();

  QWidget* PanelListeEtape;
  QLabel* LabelEtapes;
  std::vector<QLabel*> LabelsEtapes;  // one per page definition, hidden when it has none
  QLabel* LabelTitrePage;
  QLabel* LabelConstats;
  TNvbsSkinButton* BtnFermer;
  TNvbsSkinButton* BtnSuivant;

 protected:
  void showEvent(QShowEvent* AEvent) override;

 private:
  TAssistantExportSTSWEB& FAssistant;
  bool FPremierAffichage = true;
};

class TFicheVisionneurSTSWeb : public TNvSkinFormArrondie {
 public:
  explicit TFicheVisionneurSTSWeb(QWidget* AOwner = nullptr);
  std::string GetFichierChoisi() const { return FModele.FichierChoisi(); }
  void SetFichierChoisi(const std::string& AChemin);
  std::string GetFichierAssociationChoisi() const { return FModele.FichierAssociationChoisi(); }
  void SetFichierAssociationChoisi(const std::string& AChemin);
  void SetAssocier(bool ACoche);
  const TModeleVisionneurSTSWeb& Modele() const { return FModele; }
  // The file dialog of the two "&Parcourir" (replaced by the tests): the chosen path, empty when cancelled.
  std::function<std::string(const std::string& ATitre)> ChoisirFichier;

  QLineEdit* EditPath;
  TNvbsSkinButton* BtnParcourir;
  QGroupBox* GroupBoxOption;
  QCheckBox* CheckBoxAssocier;
  QLabel* LabelInfoOption;
  QLineEdit* EditPathAssocier;
  TNvbsSkinButton* BtnParcourirAssocier;
  QLabel* LabelVerification;
  TNvbsSkinButton* BtnVisionner;
  TNvbsSkinButton* BtnAnnuler;

 private:
  void MettreAJour();
  TModeleVisionneurSTSWeb FModele;
};

// The viewer from the main window's menu: the dialog, then the pages written and the menu page opened;
// the viewing's status.
IPtr<IErreurStatut> VisionnerDocumentSTSWebFenetre(QWidget* AParent);
// The export assistant from the main window's menu on the main establishment of the current base: the
// file written (ASynchro false) or the data sent to the synchronisation service.
void LancerAssistantSTSWEBFenetre(bool ASynchro, QWidget* AParent);

}  // namespace nv
