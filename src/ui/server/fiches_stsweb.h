// The windows of the STS-Web export assistant and of the STS-Web viewer's dialog, over their models of
// exchange/stsweb: `TFicheSTSWEBAssistantExport` ("STSWEB plus facile avec ZYV": the step column of its
// page machine on the left, drawn as every assistant's (`TPanneauEtapes`: blue, "LES ETAPES", one label
// per numbered page, the current step's in black), the page's title and findings on the right, the
// machine's buttons at the bottom as every assistant places them, each click passed to the page machine
// and the window refreshed from it); `TFicheVisionneurSTSWeb` ("Visualiser un document
// STSWEB": the document's path and "&Parcourir", the option group of an export file with its
// association box, path, button and red warning, "&Visionner" and "&Annuler", enabled and shown as the
// dialog's model says). `VisionnerDocumentSTSWebFenetre` runs the dialog and hands the menu page to the
// desktop's URL opener (the page's address as one argument, no command line).
//
// Ownership: Qt widgets (their parent deletes them); the assistant's model is the caller's. Threads: GUI.
#pragma once

#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <array>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "exchange/stsweb/assistant_stsweb.h"
#include "exchange/stsweb/visionneur_stsweb.h"
#include "ui/controls/dialogs/form_arrondie.h"
#include "ui/controls/skinned/nv_skin_button.h"

namespace nv {

class TNvSkinListe;
class TPanneauEtapes;

class TFicheSTSWEBAssistantExport : public TNvSkinFormArrondie {
 public:
  explicit TFicheSTSWEBAssistantExport(TAssistantExportSTSWEB& AAssistant, QWidget* AOwner = nullptr);
  // The page machine's state shown again.
  void Rafraichir();

  TPanneauEtapes* PanelListeEtape;
  QLabel* LabelTitrePage;
  QLabel* LabelConstats;
  QHBoxLayout* Boutons;
  TNvbsSkinButton* BtnFermer;
  TNvbsSkinButton* BtnRetour;  // never shown
  TNvbsSkinButton* BtnSuivant;

  // The controls of the pages (fiches_stsweb_pages.cpp), each page's shown with it alone. Page 1: the
  // two fixing buttons, enabled by their faults.
  TNvbsSkinButton* BtnChangerAnneeScolaire;
  TNvbsSkinButton* BtnChangerRNE;
  // Page 7: the three choices, tags 1 to 3.
  std::array<QRadioButton*, 3> RadiosCtrlMEF;
  // Page 8's "Afficher les groupes modifiés.", shown with its findings.
  TNvbsSkinButton* BtnCtrlGroupeShow;
  // Page 9: the renaming switch and the modified groups (two title rows over "Nom", "Eff", "NomSTS",
  // "EffSTS").
  QRadioButton* RadioCorrectionGroupeOui;
  QRadioButton* RadioCorrectionGroupeNon;
  TNvSkinListe* ListeCorrectionGroupe;
  // Page 11: the filters and the services list (one title row, the five columns of the services).
  QLabel* CtrlServices_LblProf;
  QComboBox* CtrlServices_CbbProfs;
  QLabel* CtrlServices_LblClasses;
  QComboBox* CtrlServices_CbbClasses;
  TNvSkinListe* CtrlServices_Liste;
  // Page 12: the file to write and "&Parcourir", whose save dialog gives the chosen path (empty when
  // cancelled; replaced by the tests).
  QLineEdit* EditChoixFichierFilePath;
  TNvbsSkinButton* BtnChoixFichierParcourir;
  std::function<std::string(const std::string& AChemin)> ChoisirFichierExport;
  // Page 14: the host of the synchronisation service, taken when the operator leaves it.
  QLineEdit* EditAcademie;
  // The cell text the lists draw (row and column of the list, title rows included).
  std::string TexteCelluleCorrectionGroupe(int32_t ALigne, int32_t AColonne) const;
  std::string TexteCelluleServices(int32_t ALigne, int32_t AColonne) const;

 protected:
  void showEvent(QShowEvent* AEvent) override;

 private:
  void CreerPages(QBoxLayout* ADroite);
  void CreerPageGroupesModifies();
  void CreerPageServices();
  // A page's own controls, hidden until the page shows.
  QWidget* AjouterPage(TypePageAssistantSTSWEB APage, QBoxLayout* ADisposition);
  void RafraichirPages(const TDefinitionComportementPage* APage);
  void RemplirServices();
  void ChoisirFiltre(QComboBox* ACombo, bool AProf);
  TAssistantExportSTSWEB& FAssistant;
  bool FPremierAffichage = true;
  std::map<TypePageAssistantSTSWEB, QWidget*> FPages;
  QBoxLayout* FDroite = nullptr;
  const void* FServicesAffiches = nullptr;
  bool FRemplissage = false;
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

// The wait window of a sending: "Envoie des données vers STSWEB", an endless gauge, the information line
// and "&Interrompre" (Escape too).
IPtr<IProgression> CreerPatienceEnvoiSTSWEB();

// The viewer from the main window's menu: the dialog, then the pages written and the menu page opened;
// the viewing's status.
IPtr<IErreurStatut> VisionnerDocumentSTSWebFenetre(QWidget* AParent);
// The export assistant from the main window's menu on the main establishment of the current base: the
// file written (ASynchro false) or the data sent to the synchronisation service, under a wait window whose
// "&Interrompre" aborts the pending request. Once it is closed, what a fixing button asked for opens (the
// parameters form on the school year or the identification, the STS-Web import of correspondences), and
// a display switched to the whole year is refreshed; an extraction opens its list.
void LancerAssistantSTSWEBFenetre(bool ASynchro, QWidget* AParent);

}  // namespace nv
