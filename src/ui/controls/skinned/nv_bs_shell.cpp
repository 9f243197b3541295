// The wrappers of the file and shell controls (see nv_bs_shell.h).
#include "ui/controls/skinned/nv_bs_shell.h"

#include <QDir>
#include <QStorageInfo>

#include "ui/controls/skinned/nv_bs_saisies.h"

namespace nv {

namespace {

// AParent owns the model. setRootPath makes the model read and watch the disk from the root; the
// folders themselves are loaded in the background, so a view may fill a moment after it is built.
QFileSystemModel* ModeleDossiers(QObject* AParent, QDir::Filters AFiltres) {
  auto* modele = new QFileSystemModel(AParent);
  modele->setFilter(AFiltres);
  modele->setRootPath(QDir::rootPath());
  return modele;
}

// AllDirs lists folders whatever name filters are set; the second flag leaves out "." and "..".
constexpr QDir::Filters FiltreDossiers = QDir::AllDirs | QDir::NoDotAndDotDot;

}  // namespace

TNvbsSkinDirectoryListBox::TNvbsSkinDirectoryListBox(QWidget* AParent)
    : TNvbsSkinnable(AParent, HauteurControleSkinne, EnumGenre::Fenetre, "edit"),
      FModele(ModeleDossiers(this, FiltreDossiers)) {
  setVerticalScrollBar(new TNvbsSkinScrollBar(this));
  setModel(FModele);
  // Must follow setModel, because a root index is only valid for the model the view already has.
  SetDossier(QDir::currentPath().toStdString());
}

void TNvbsSkinDirectoryListBox::SetDossier(const std::string& ADossier) {
  FDossier = ADossier;
  // A path the model does not know gives an invalid index, and the view then shows the model's top
  // level, while Dossier() still returns the text given.
  setRootIndex(FModele->index(QString::fromStdString(ADossier)));
}

TNvbsSkinShellDriveComboBox::TNvbsSkinShellDriveComboBox(QWidget* AParent)
    : TNvbsSkinnable(AParent, HauteurControleSkinne, EnumGenre::Fenetre, "edit") {
  setView(new TNvbsPopupListBox(this));
  Actualiser();
}

void TNvbsSkinShellDriveComboBox::Actualiser() {
  clear();
  for (const QStorageInfo& volume : QStorageInfo::mountedVolumes())
    if (volume.isValid() && volume.isReady()) addItem(volume.rootPath());
}

TNvbsSkinShellComboBox::TNvbsSkinShellComboBox(QWidget* AParent)
    : TNvbsSkinnable(AParent, HauteurControleSkinne, EnumGenre::Fenetre, "edit"),
      FModele(ModeleDossiers(this, FiltreDossiers)) {
  setView(new TNvbsPopupListBox(this));
  setModel(FModele);
  // Taken from FModele and set after setModel, so the list opens on the folders inside the root.
  setRootModelIndex(FModele->index(QDir::rootPath()));
}

TNvbsSkinFileListView::TNvbsSkinFileListView(QWidget* AParent)
    : TSkinControle(AParent, EnumGenre::Fenetre, "edit"),
      FModele(ModeleDossiers(this, QDir::AllEntries | QDir::NoDotAndDotDot)) {
  setModel(FModele);
  setRootIndex(FModele->index(QDir::currentPath()));
}

TNvbsSkinDirTreeView::TNvbsSkinDirTreeView(QWidget* AParent)
    : TSkinControle(AParent, EnumGenre::Fenetre, "edit"), FModele(ModeleDossiers(this, FiltreDossiers)) {
  // No root index is set, so the tree starts at the model's top level.
  setModel(FModele);
}

}  // namespace nv
