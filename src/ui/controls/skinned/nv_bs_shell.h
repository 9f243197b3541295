// The wrappers of the file and shell controls (`TNvbsSkinDirectoryListBox`, `TNvbsSkinShellDriveComboBox`,
// `TNvbsSkinShellComboBox`, `TNvbsSkinFileListView`, `TNvbsSkinDirTreeView`), on the pattern of the other
// wrappers (nv_bs_controles.h): the first three take the skin of their window at their first show
// through their adapter, are 17 pixels high after construction and, with an entry in the skin, are
// clipped to rounded corners (the folder list) or notched ones (the combo boxes); without an entry
// they have no mask. The folder list scrolls with the library's skinned bar, the combo boxes drop
// down the library's list. The file list and the folder tree add nothing to the plain skinned views.
//
// Contents: folders of the current folder (`SetDossier`), the mounted file systems (the drive combo
// box), the folders from the root (the shell combo box), files (the file list), the folder tree; all
// read through Qt's file-system model, the drives through the system's list of mounted volumes.
//
// Qt widgets (their parent deletes them; each owns its model and adapter). Main thread only.
#pragma once

#include <string>

#include <QComboBox>
#include <QFileSystemModel>
#include <QListView>
#include <QTreeView>

#include "ui/controls/skinned/nv_bs_controles.h"

namespace nv {

class TNvbsSkinDirectoryListBox : public TNvbsSkinnable<TSkinControle<QListView>> {
 public:
  explicit TNvbsSkinDirectoryListBox(QWidget* AParent = nullptr);
  const std::string& Dossier() const { return FDossier; }
  void SetDossier(const std::string& ADossier);
  QFileSystemModel* Modele() const { return FModele; }

 private:
  QFileSystemModel* FModele;
  std::string FDossier;
};

class TNvbsSkinShellDriveComboBox : public TNvbsSkinnable<TSkinControle<QComboBox>, EnumRegionControle::Encoches> {
 public:
  explicit TNvbsSkinShellDriveComboBox(QWidget* AParent = nullptr);
  // Reads the mounted file systems again.
  void Actualiser();
};

class TNvbsSkinShellComboBox : public TNvbsSkinnable<TSkinControle<QComboBox>, EnumRegionControle::Encoches> {
 public:
  explicit TNvbsSkinShellComboBox(QWidget* AParent = nullptr);
  QFileSystemModel* Modele() const { return FModele; }

 private:
  QFileSystemModel* FModele;
};

class TNvbsSkinFileListView : public TSkinControle<QListView> {
 public:
  explicit TNvbsSkinFileListView(QWidget* AParent = nullptr);
  QFileSystemModel* Modele() const { return FModele; }

 private:
  QFileSystemModel* FModele;
};

class TNvbsSkinDirTreeView : public TSkinControle<QTreeView> {
 public:
  explicit TNvbsSkinDirTreeView(QWidget* AParent = nullptr);
  QFileSystemModel* Modele() const { return FModele; }

 private:
  QFileSystemModel* FModele;
};

}  // namespace nv
