// The extended file dialogs: the containers placed in the dialog's grid, the check boxes, the zip
// copy's row, the folder chooser and the customised dialogs.
#include "ui/controls/dialogs/dialogues_etendus.h"

#include <filesystem>
#include <system_error>
#include <vector>

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QScreen>

#include "ui/controls/dialogs/dialogue_fichiers.h"
#include "ui/controls/entry/saisies.h"
#include "ui/controls/entry/zyv_panel.h"

namespace nv {

namespace {

// Builds non-native Qt file dialogs with extra widgets around the standard controls. The container
// dialogs open two free rows in Qt's grid and put a widget in each; derived classes fill these
// with check boxes or a path row. Counts, visibility and heights are merely stored by the setters:
// `PlacerConteneurs` applies them at each show, so a change made while the dialog is visible waits
// for the next one. Beside them stand plain dialogs that call a handler when shown, and a folder
// chooser whose path is to be read after `Execute` returns True.
QWidget* NouveauConteneur(QWidget* AParent, const char* ANom) {
  auto* conteneur = new QWidget(AParent);
  conteneur->setObjectName(ANom);
  return conteneur;
}

// The dialog's grid with a free row above its rows and one between the file list's row and the file
// name's: the top container goes in row 0, the middle one in row 3.
void OuvrirRangees(QGridLayout& AGrille) {
  struct TPlace {
    QLayoutItem* Element;
    int Ligne, Colonne, Lignes, Colonnes;
  };
  std::vector<TPlace> places;
  // The grid is emptied before anything goes back: `addItem` appends, so moving items during the
  // walk would meet the moved ones again and never end. The position is read before `takeAt`,
  // which drops it; `takeAt` does not delete the item, and `addItem` hands it back to the grid.
  while (AGrille.count() > 0) {
    TPlace p{};
    AGrille.getItemPosition(0, &p.Ligne, &p.Colonne, &p.Lignes, &p.Colonnes);
    p.Element = AGrille.takeAt(0);
    places.push_back(p);
  }
  // Rows 0 and 1 become 1 and 2, rows 2 and 3 become 4 and 5, which leaves rows 0 and 3 empty.
  // Columns and spans are kept.
  for (const TPlace& p : places)
    AGrille.addItem(p.Element, p.Ligne + (p.Ligne >= 2 ? 2 : 1), p.Colonne, p.Lignes, p.Colonnes);
}

// Works on a copy. The check boxes need it because a child widget inherits its parent's font, here
// the bold one of the group box.
QFont PoliceReguliere(const QFont& APolice) {
  QFont police = APolice;
  police.setBold(false);
  return police;
}

}  // namespace

// --- the customised dialogs ---

TCustomizeOpenDialog::TCustomizeOpenDialog(QWidget* AOwner, void* APtrObject, TNotifyDialogue ACallBackOnShow)
    : QFileDialog(AOwner), FPtrObject(APtrObject), FOnShow(std::move(ACallBackOnShow)) {
  setOption(QFileDialog::DontUseNativeDialog, true);
  setFileMode(QFileDialog::ExistingFile);
}

// The handler runs at every show, after Qt's own handling, and receives the dialog itself as
// sender.
void TCustomizeOpenDialog::showEvent(QShowEvent* AEvenement) {
  QFileDialog::showEvent(AEvenement);
  if (FOnShow) FOnShow(this);
}

TCustomizeSaveDialog::TCustomizeSaveDialog(QWidget* AOwner, void* APtrObject, TNotifyDialogue ACallBackOnShow)
    : TCustomizeOpenDialog(AOwner, APtrObject, std::move(ACallBackOnShow)) {
  setAcceptMode(QFileDialog::AcceptSave);
  // Replaces the `ExistingFile` mode set by the base constructor, which would refuse a name not
  // yet on disk.
  setFileMode(QFileDialog::AnyFile);
}

// The dialog's pointer is untyped and is read here as a `std::string`: use this handler only with
// a dialog built on the address of a string that is still alive when it is shown. With a null
// pointer or another kind of dialog the button keeps its label.
void RenommerBoutonOK(QObject* ADialogue) {
  // varies: a show handler is given whichever dialog is shown
  auto* dialogue = dynamic_cast<TCustomizeOpenDialog*>(ADialogue);
  if (!dialogue || !dialogue->PointeurObject()) return;
  // The whole label, whatever its length.
  dialogue->setLabelText(QFileDialog::Accept,
                         QString::fromStdString(*static_cast<const std::string*>(dialogue->PointeurObject())));
}

// --- TCustomConteneursOpenDialog ---

TCustomConteneursOpenDialog::TCustomConteneursOpenDialog(QWidget* AOwner) : QFileDialog(AOwner) {
  // Must come before `layout()` is asked for: the grid belongs to Qt's own widget dialog, not to
  // the platform's.
  setOption(QFileDialog::DontUseNativeDialog, true);
  // Called during construction, these virtual methods run this class's versions; an override in a
  // derived class is not reached from here.
  FConteneurHaut = CreerConteneurHaut();
  FConteneurMilieu = CreerConteneurMilieu();
  if (auto* grille = qobject_cast<QGridLayout*>(layout())) {
    OuvrirRangees(*grille);
    grille->addWidget(FConteneurHaut, 0, 0, 1, 3);
    grille->addWidget(FConteneurMilieu, 3, 0, 1, 3);
  }
}

QWidget* TCustomConteneursOpenDialog::CreerConteneurHaut() { return NouveauConteneur(this, "MonConteneurHaut"); }

QWidget* TCustomConteneursOpenDialog::CreerConteneurMilieu() { return NouveauConteneur(this, "MonConteneurMilieu"); }

void TCustomConteneursOpenDialog::Aligner() {
  if (OnAlign) OnAlign(this);
}

void TCustomConteneursOpenDialog::Redimensionner() {
  if (OnResize) OnResize(this);
}

void TCustomConteneursOpenDialog::PlacerConteneurs() {
  FConteneurHaut->setVisible(FConteneurHautVisible);
  FConteneurHaut->setFixedHeight(FHauteurConteneurHaut);
  FConteneurMilieu->setVisible(FConteneurMilVisible);
  FConteneurMilieu->setFixedHeight(FHauteurConteneurMilieu);
}

void TCustomConteneursOpenDialog::showEvent(QShowEvent* AEvenement) {
  PlacerConteneurs();
  QFileDialog::showEvent(AEvenement);
}

// Qt lays the grid out first, so the two hooks see the containers at their new width.
void TCustomConteneursOpenDialog::resizeEvent(QResizeEvent* AEvenement) {
  QFileDialog::resizeEvent(AEvenement);
  Redimensionner();
  Aligner();
}

// --- the check boxes ---

TCustomCheckBoxOpenDialog::TCustomCheckBoxOpenDialog(QWidget* AOwner) : TCustomConteneursOpenDialog(AOwner) {
  FHauteurConteneurMilieu = 30;
  FConteneurHautVisible = false;
  FConteneurMilVisible = true;
  FGroupBox = CreerGroupBox();
  CreerCheckBox();
}

QGroupBox* TCustomCheckBoxOpenDialog::CreerGroupBox() {
  auto* groupe = new QGroupBox("Paramètres", FConteneurMilieu);
  groupe->setObjectName("GroupBoxParametres");
  QFont police = groupe->font();
  police.setBold(true);
  groupe->setFont(police);
  auto* disposition = new QHBoxLayout(FConteneurMilieu);
  disposition->setContentsMargins(0, 0, 0, 0);
  disposition->addWidget(groupe);
  return groupe;
}

// Creates all ten boxes whatever the count shown, so `FCheckBox` has no null entry and the count
// can change later without creating or freeing any.
void TCustomCheckBoxOpenDialog::CreerCheckBox() {
  for (uint32_t i = 0; i < NombreCheckBoxDialogue; ++i) {
    auto* boite = new QCheckBox("Parametre " + QString::number(i + 1), FGroupBox);
    boite->setFont(PoliceReguliere(FGroupBox->font()));
    boite->setGeometry(10, static_cast<int>(i + 1) * 20, std::max(FGroupBox->width() - 15, 100), 17);
    FCheckBox[i] = boite;
  }
}

// Box i sits at y = 20 × (i + 1) and is 17 pixels high: with 4 shown, the tops are 20, 40, 60 and
// 80. The width follows the group box less 15 pixels, but never falls below 100.
void TCustomCheckBoxOpenDialog::PlacerConteneurs() {
  for (uint32_t i = 0; i < NombreCheckBoxDialogue; ++i) {
    QCheckBox* boite = FCheckBox[i];
    const bool montree = i < FNombreParametre;
    boite->setVisible(montree);
    if (montree) boite->setGeometry(10, static_cast<int>(i + 1) * 20, std::max(FGroupBox->width() - 15, 100), 17);
  }
  // Overwrites any height given to the middle container earlier, for instance 110 for 4 boxes. The
  // base method comes last because it applies this value.
  FHauteurConteneurMilieu = HauteurConteneurParametres(FNombreParametre);
  TCustomConteneursOpenDialog::PlacerConteneurs();
}

TCheckBoxOpenDialog::TCheckBoxOpenDialog(QWidget* AOwner) : TCustomCheckBoxOpenDialog(AOwner) {
  SetNombreDeParametre(2);
}

TCustomCheckBoxSaveDialog::TCustomCheckBoxSaveDialog(QWidget* AOwner) : TCustomCheckBoxOpenDialog(AOwner) {
  setAcceptMode(QFileDialog::AcceptSave);
  setFileMode(QFileDialog::AnyFile);
}

// --- TParametreZipSaveDialog ---

TParametreZipSaveDialog::TParametreZipSaveDialog(QWidget* AOwner) : TCustomCheckBoxSaveDialog(AOwner) {
  FHauteurConteneurHaut = 25;
  FConteneurHautVisible = true;
  SetNombreDeParametre(4);
  auto* rangee = new QHBoxLayout(FConteneurHaut);
  rangee->setContentsMargins(0, 0, 0, 0);
  FLabel = new QLabel("Base à compacter", FConteneurHaut);
  FLabel->setFixedWidth(93);
  FEdit = new TZyVPanel(FConteneurHaut);
  FEdit->setFixedHeight(FHauteurConteneurHaut);
  FEdit->SetAlignment(TAlignmentZyV::taLeftJustify);
  FEdit->SetBevelInner(TBevelCut::bvLowered);
  FEdit->SetBevelInnerLightColor(0x00E4E4E4);
  FEdit->SetBevelInnerShadowColor(clBlack);
  FEdit->SetBevelOuter(TBevelCut::bvLowered);
  FEdit->SetBevelOuterLightColor(clWhite);
  FEdit->SetBevelOuterShadowColor(clGray);
  FEdit->SetColor(clWhite);
  FEdit->installEventFilter(this);
  FBouton = new QPushButton("Parcourir", FConteneurHaut);
  FBouton->setFixedSize(80, FHauteurConteneurHaut);
  connect(FBouton, &QPushButton::clicked, this, [this] { ParcourirBase(); });
  rangee->addWidget(FLabel);
  rangee->addWidget(FEdit, 1);
  rangee->addSpacing(10);
  rangee->addWidget(FBouton);
  const char* titres[] = {"Avec les photos", "Avec les lettres types", "Avec les courriers archivés",
                          "Avec les documents joints"};
  for (uint32_t i = 0; i < 4; ++i) FCheckBox[i]->setText(titres[i]);
  // Set once here, so that a caller's title given afterwards is the one shown.
  FGroupBox->setTitle("Options de compactage");
  FParcourirOpenDialog = new QFileDialog(this);
  FParcourirOpenDialog->setOption(QFileDialog::DontUseNativeDialog, true);
  FParcourirOpenDialog->setFileMode(QFileDialog::ExistingFile);
}

// A cancelled choice leaves the path box, the proposed name and the dialog's file name as they
// were.
void TParametreZipSaveDialog::ParcourirBase() {
  std::string base;
  bool choisi = false;
  if (ChoisirBase) {
    choisi = ChoisirBase(base);
  } else {
    // The browse dialog at half the width and a quarter of the height of the active window's screen.
    QWidget* active = QApplication::activeWindow();
    QScreen* ecran = active ? active->screen() : QApplication::primaryScreen();
    // The screen's own origin is added because a second screen does not start at 0: on a 1920 ×
    // 1080 screen whose left edge is at 1920, the corner goes to x = 2880, y = 270. Without a
    // screen the dialog is not moved.
    if (ecran)
      FParcourirOpenDialog->move(ecran->geometry().left() + ecran->geometry().width() / 2,
                                 ecran->geometry().top() + ecran->geometry().height() / 4);
    choisi = FParcourirOpenDialog->exec() == QDialog::Accepted && !FParcourirOpenDialog->selectedFiles().isEmpty();
    if (choisi) base = FParcourirOpenDialog->selectedFiles().front().toStdString();
  }
  if (!choisi) return;
  // The leading space is for display; the name is computed from the path without it.
  FEdit->SetCaption(" " + base);
  FNomPropose = NomZipDeBase(base);
  selectFile(QString::fromStdString(FNomPropose));
}

// Edits a copy of the caption, stored back only when the entry returns True. The proposed name is
// not recomputed here.
void TParametreZipSaveDialog::SaisirBase() {
  std::string texte = FEdit->Caption();
  TypeToucheDeValidation touche = TypeToucheDeValidation::tvAucune;
  if (SaisieTexteDansRectangle(*FEdit, TypeDonneeSimple::sftString, FEdit->rect(), 255, true, false, true,
                               TestValidationParRetour, touche, texte))
    FEdit->SetCaption(texte);
}

// Returning True consumes the double click, so the panel itself does not receive it; other events
// follow the normal route.
bool TParametreZipSaveDialog::eventFilter(QObject* AObjet, QEvent* AEvenement) {
  if (AObjet == FEdit && AEvenement->type() == QEvent::MouseButtonDblClick) {
    SaisirBase();
    return true;
  }
  return TCustomCheckBoxSaveDialog::eventFilter(AObjet, AEvenement);
}

// --- TChoixRepertoireDialog ---

TChoixRepertoireDialog::TChoixRepertoireDialog(QWidget* AOwner) : QFileDialog(AOwner) {
  setOption(QFileDialog::DontUseNativeDialog, true);
  setFileMode(QFileDialog::Directory);
  setOption(QFileDialog::ShowDirsOnly, true);
  // Keeps the path in step with navigation, ending in one "/"; an empty folder gives an empty
  // path.
  connect(this, &QFileDialog::directoryEntered, this, [this](const QString& ADossier) {
    FFullPath = ADossier.isEmpty() ? std::string() : ADossier.toStdString() + (ADossier.endsWith('/') ? "" : "/");
  });
}

void TChoixRepertoireDialog::SetLabelToButtonAction(const std::string& AValue) {
  FLabelToButtonAction = AValue;
  if (!AValue.empty()) setLabelText(QFileDialog::Accept, QString::fromStdString(AValue));
}

// The path starts as the folder shown, so validating without navigating still gives a result.
// After a cancel it holds the last folder visited, hence the need to test the return value.
bool TChoixRepertoireDialog::Execute() {
  FFullPath.clear();
  const std::string dossier = directory().absolutePath().toStdString();
  FFullPath = dossier.empty() || dossier.back() == '/' ? dossier : dossier + "/";
  const bool valide = exec() == QDialog::Accepted;
  if (!valide) return false;
  if (!selectedFiles().isEmpty()) {
    std::string choisi = selectedFiles().front().toStdString();
    std::error_code erreur;
    // A selection that is not a directory keeps the folder already recorded. An empty string is
    // not a directory either, so `back()` is never called on one.
    if (std::filesystem::is_directory(choisi, erreur)) FFullPath = choisi.back() == '/' ? choisi : choisi + "/";
  }
  if (FActualiseCurrentDir) {
    std::error_code erreur;
    // Changes the working directory of the whole process, and so the meaning of every relative
    // path. The error code form does not raise if the folder cannot be entered; the result stays
    // True.
    std::filesystem::current_path(FFullPath, erreur);
  }
  return true;
}

void TChoixRepertoireDialog::ValiderRepertoire() { accept(); }

}  // namespace nv
