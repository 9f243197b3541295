// The windows of an STS-Web import run (exchange/national/import_stsweb.h), from the main window's Base
// menu: the choice frame of the data to take (`TFrameChoixImportSTSWEB`: "MEF", "Enseignants", "Classes",
// the hidden groups box and the "Services" group box with its caption box and "Conserver les enseignants
// présents dans STSWEB", each click handed to the choice's model and every box shown again from it) in a
// skinned dialog box with OK and Cancel (`TBoiteChoixImportSTSWEB`); the teachers' options over the open
// dialog with check boxes ("Importer les nouveaux professeurs", "Mettre à jour les données des
// professeurs"); the open dialog of the file, the messages in the skinned message box, the construction
// report window and the establishment entry form ("Deuxième établissement") — the operator's answers to
// the run (`TDialoguesImportSTSWEBFenetres`), a build's grid form and its new base served once whole.
// `ImporterSTSWEBFenetre` runs one import of a kind with them.
//
// Ownership: Qt widgets (their parent deletes them); the dialogs' object is the caller's. Threads: GUI.
#pragma once

#include <QLabel>
#include <memory>
#include <string>
#include <vector>

#include "exchange/national/import_stsweb.h"
#include "ui/controls/dialogs/boite_dialogue.h"
#include "ui/controls/skinned/nv_check_box.h"
#include "ui/controls/skinned/nv_group_box.h"
#include "ui/server/construction_base_copie.h"

class QWidget;

namespace nv {

class TCustomCheckBoxOpenDialog;
class TModeleParametresGrille;

class TFrameChoixImportSTSWEB : public TNvFrame {
 public:
  explicit TFrameChoixImportSTSWEB(QWidget* AOwner = nullptr);

  // The choice shown: every box set from it (no click raised).
  void SetModele(const TModeleChoixImportSTSWEB& AModele);
  const TModeleChoixImportSTSWEB& Modele() const { return FModele; }
  EnsChoixImportSTSWEB GetChoix() const { return FModele.GetChoix(); }

  QLabel* LabelExplication;
  TNvSkinCheckBox* CheckMEF;
  TNvSkinCheckBox* CheckEnseignant;
  TNvSkinCheckBox* CheckClasse;
  TNvSkinCheckBox* CheckGroupes;  // never shown: it follows "Classes"
  TNvSkinCheckBoxGroupBox* CheckServices;
  TNvSkinCheckBox* CheckAvecEnseignants;

 private:
  void Rafraichir();
  TModeleChoixImportSTSWEB FModele;
};

// The dialog box of the choice: title of "ImportExportChoixDonneesSTSWEB", OK and Cancel.
class TBoiteChoixImportSTSWEB : public TNvSkinBoiteDeDialogue {
 public:
  explicit TBoiteChoixImportSTSWEB(const TModeleChoixImportSTSWEB& AModele, QWidget* AOwner = nullptr);
  TFrameChoixImportSTSWEB* Frame() const;
};

// The teachers' options dialog prepared: the group's caption, the two boxes as given (the second enabled
// only with AMettreAJourActif, 300 pixels wide), "XML", the XML filter, the folder and name of AFichier.
void PreparerOptionsProfesseursSTSWEB(TCustomCheckBoxOpenDialog& ADialogue, const std::string& AFichier,
                                      bool AImporterNouveaux, bool AMettreAJour, bool AMettreAJourActif);

// A build does not touch the served base: the grid form over a new base's defaults (it only chooses the
// grid) makes the blank base of that grid on a hidden copy beside the served base
// (exchange/merge/fusion_sur_copie.h), the current base while the run builds it; once whole it is written
// and made the served base (its clients disconnected, they reconnect to it), the subjects' display shown
// once it is loaded. A cancelled form, a failed creation (told) or a run that fails before leave the
// served base and its file as they were, the new base dropped. Once the new base is let go, served or
// dropped, the current display is reloaded over the served base.
class TDialoguesImportSTSWEBFenetres : public IDialoguesImportSTSWEB {
 public:
  explicit TDialoguesImportSTSWEBFenetres(QWidget* AParent = nullptr);
  ~TDialoguesImportSTSWEBFenetres() override;
  bool ChoisirFichier(const std::string& ADernierFichier, std::string& AFichier) override;
  bool OptionsProfesseurs(std::string& AFichier, bool& AImporterNouveaux, bool& AMettreAJour,
                          bool AMettreAJourActif) override;
  bool ChoixDonnees(TModeleChoixImportSTSWEB& AChoix) override;
  void Message(const std::string& ATitre, const std::string& ATexte) override;
  void Rapport(const std::vector<TLigneRapportSTSWEB>& ALignes) override;
  bool SaisirEtablissement(std::string& ANumeroRNE, std::string& ANom, uint32_t& AGenre) override;
  bool ParametrerGrille() override;
  std::string EnregistrerBase() override;
  // The base a build made and did not serve dropped: the current base is the served one again.
  void AbandonnerBaseConstruite();

 protected:
  // The grid form over the model, modal; true on OK with the grid chosen in the model.
  virtual bool ChoisirGrille(TModeleParametresGrille& AModele);

 private:
  QWidget* FParent;
  TConstructionBaseSurCopie FConstruction;
};

// One STS-Web import of that kind with the windows, the last file of the session offered and remembered
// ("Import STSWEB"); the run's result.
bool ImporterSTSWEBFenetre(TypeTraitementGEP ATypeTraitement, QWidget* AParent);
bool ImporterSTSWEBFenetre(TypeTraitementGEP ATypeTraitement, TDialoguesImportSTSWEBFenetres& ADialogues);

}  // namespace nv
