// The extended file dialogs: Qt's non-native file dialog with what the forms need around its standard
// controls.
//
// - `TCustomConteneursOpenDialog`: two containers of ours in the dialog's grid, one above the standard
//   controls ("MonConteneurHaut") and one between the file list and the file name row
//   ("MonConteneurMilieu"), each shown or not, 50 pixels high by default; they keep the dialog's width
//   when it is resized (`Redimensionner`, `Aligner` then run).
// - `TCustomCheckBoxOpenDialog` (`TCheckBoxOpenDialog` publishes it, `TCustomCheckBoxSaveDialog` saves):
//   the middle container holds the group box "Paramètres" with up to ten check boxes ("Parametre 1"
//   ... "Parametre 10"), `NombreDeParametre` of them shown (at most 10), 20 pixels apart; the middle
//   container is then 20 × count + 30 pixels high.
// - `TParametreZipSaveDialog`: the save dialog of a compacted copy of a base: a top row "Base à
//   compacter" with the base's path box (a double click edits it in place) and "Parcourir", which asks
//   for the base and proposes the copy's name (`NomZipDeBase`), and the four archive options under
//   "Options de compactage".
// - `TChoixRepertoireDialog`: a folder chooser whose validate button (`LabelToButtonAction`) gives the
//   folder shown or the selected sub-folder (`FullPath`, with a trailing delimiter).
// - `TCustomizeOpenDialog`, `TCustomizeSaveDialog`: plain dialogs carrying a pointer for their show
//   handler, which may relabel the OK button (any length).
//
// Qt widgets: their caller frees them. Main thread only.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include <QCheckBox>
#include <QFileDialog>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

namespace nv {

class TZyVPanel;

using TNotifyDialogue = std::function<void(QObject* ASender)>;

class TCustomizeOpenDialog : public QFileDialog {
 public:
  TCustomizeOpenDialog(QWidget* AOwner, void* APtrObject, TNotifyDialogue ACallBackOnShow);
  void* PointeurObject() const { return FPtrObject; }

 protected:
  void showEvent(QShowEvent* AEvenement) override;

 private:
  void* FPtrObject;
  TNotifyDialogue FOnShow;
};

class TCustomizeSaveDialog : public TCustomizeOpenDialog {
 public:
  TCustomizeSaveDialog(QWidget* AOwner, void* APtrObject, TNotifyDialogue ACallBackOnShow);
};

// The show handler that relabels the OK button of a customised dialog with the text its pointer gives.
void RenommerBoutonOK(QObject* ADialogue);

class TCustomConteneursOpenDialog : public QFileDialog {
 public:
  explicit TCustomConteneursOpenDialog(QWidget* AOwner = nullptr);
  QWidget* ConteneurHaut() const { return FConteneurHaut; }
  QWidget* ConteneurMilieu() const { return FConteneurMilieu; }
  bool ConteneurHautVisible() const { return FConteneurHautVisible; }
  void SetConteneurHautVisible(bool AValue) { FConteneurHautVisible = AValue; }
  bool ConteneurMilieuVisible() const { return FConteneurMilVisible; }
  void SetConteneurMilieuVisible(bool AValue) { FConteneurMilVisible = AValue; }
  int32_t HauteurConteneurHaut() const { return FHauteurConteneurHaut; }
  void SetHauteurConteneurHaut(int32_t AValue) { FHauteurConteneurHaut = AValue; }
  int32_t HauteurConteneurMilieu() const { return FHauteurConteneurMilieu; }
  void SetHauteurConteneurMilieu(int32_t AValue) { FHauteurConteneurMilieu = AValue; }
  TNotifyDialogue OnResize, OnAlign;

 protected:
  virtual void Aligner();
  virtual void Redimensionner();
  virtual QWidget* CreerConteneurHaut();
  virtual QWidget* CreerConteneurMilieu();
  // Places the containers as their settings say (before each show).
  virtual void PlacerConteneurs();
  void showEvent(QShowEvent* AEvenement) override;
  void resizeEvent(QResizeEvent* AEvenement) override;

  QWidget* FConteneurHaut = nullptr;
  QWidget* FConteneurMilieu = nullptr;
  bool FConteneurHautVisible = true;
  bool FConteneurMilVisible = true;
  int32_t FHauteurConteneurHaut = 50;
  int32_t FHauteurConteneurMilieu = 50;
};

inline constexpr uint32_t NombreCheckBoxDialogue = 10;
using TypeTableauDeCheckBox = std::array<QCheckBox*, NombreCheckBoxDialogue>;

class TCustomCheckBoxOpenDialog : public TCustomConteneursOpenDialog {
 public:
  explicit TCustomCheckBoxOpenDialog(QWidget* AOwner = nullptr);
  uint32_t NombreDeParametre() const { return FNombreParametre; }
  void SetNombreDeParametre(uint32_t AValue) { FNombreParametre = std::min(AValue, NombreCheckBoxDialogue); }
  QGroupBox* GroupBoxParametre() const { return FGroupBox; }
  // The check box of number ANumero (1 to 10).
  QCheckBox* Parametre(uint32_t ANumero) const { return FCheckBox[ANumero - 1]; }

 protected:
  virtual QGroupBox* CreerGroupBox();
  virtual void CreerCheckBox();
  void PlacerConteneurs() override;

  uint32_t FNombreParametre = 4;
  QGroupBox* FGroupBox = nullptr;
  TypeTableauDeCheckBox FCheckBox{};
};

class TCheckBoxOpenDialog : public TCustomCheckBoxOpenDialog {
 public:
  explicit TCheckBoxOpenDialog(QWidget* AOwner = nullptr);
};

class TCustomCheckBoxSaveDialog : public TCustomCheckBoxOpenDialog {
 public:
  explicit TCustomCheckBoxSaveDialog(QWidget* AOwner = nullptr);
};

class TParametreZipSaveDialog : public TCustomCheckBoxSaveDialog {
 public:
  explicit TParametreZipSaveDialog(QWidget* AOwner = nullptr);
  TZyVPanel* EditBaseACompacter() const { return FEdit; }
  QPushButton* BoutonParcourir() const { return FBouton; }
  QFileDialog* ParcourirOpenDialog() const { return FParcourirOpenDialog; }
  // Asks for the base (the browse dialog unless set: a test answers) and proposes the copy's name.
  std::function<bool(std::string& ABase)> ChoisirBase;
  void ParcourirBase();
  void SaisirBase();
  // The file name proposed.
  const std::string& NomPropose() const { return FNomPropose; }

 protected:
  bool eventFilter(QObject* AObjet, QEvent* AEvenement) override;

 private:
  QLabel* FLabel = nullptr;
  TZyVPanel* FEdit = nullptr;
  QPushButton* FBouton = nullptr;
  QFileDialog* FParcourirOpenDialog = nullptr;
  std::string FNomPropose;
};

class TChoixRepertoireDialog : public QFileDialog {
 public:
  explicit TChoixRepertoireDialog(QWidget* AOwner = nullptr);
  const std::string& FullPath() const { return FFullPath; }
  const std::string& LabelToButtonAction() const { return FLabelToButtonAction; }
  void SetLabelToButtonAction(const std::string& AValue);
  bool ActualiseCurrentDir() const { return FActualiseCurrentDir; }
  void SetActualiseCurrentDir(bool AValue) { FActualiseCurrentDir = AValue; }
  // True when a folder was validated.
  bool Execute();
  // The folder shown, or the selected sub-folder; the dialog ends with OK.
  virtual void ValiderRepertoire();

 private:
  std::string FFullPath;
  std::string FLabelToButtonAction;
  bool FActualiseCurrentDir = true;
};

}  // namespace nv
