// The window of the pupils that unlinked parts of a class share (`TFichePartieElevesEnCommun`) over the
// rules of `TElevesEnCommun` (engine/domain/gestion_eleve.h): the explanation, the list of pairs (part 1,
// its link state, part 2; a double click on the link column asks or withdraws the link), the pupils of
// the selected pair (name in black when the pair is to be linked, red otherwise; a click on a part's
// column of a common pupil toggles its check there), Valider (enabled while no pair still holds a pupil
// in both parts) and Annuler. The dialogs of student management the program registers
// (`InstallerDialoguesGestionEleve`) show it, and ask their questions through the skinned message boxes.
//
// Threads: the GUI (main) thread.
#pragma once

#include <string>

#include <QDialog>

class QLabel;
class QPushButton;
class QTableWidget;

namespace nv {

class TBaseXiZYV;
class TElevesEnCommun;

class TFichePartieElevesEnCommun : public QDialog {
 public:
  TFichePartieElevesEnCommun(TBaseXiZYV& ABase, TElevesEnCommun& AModele, QWidget* AParent = nullptr);

  QTableWidget* ListeDeParties() const { return FListeDeParties; }
  QTableWidget* ListeEleves() const { return FListeEleves; }
  QPushButton* BoutonValider() const { return FBoutonValider; }
  QPushButton* BoutonAnnuler() const { return FBoutonAnnuler; }
  QLabel* TitreEleves() const { return FTitreEleves; }
  // The operator's gestures, as the lists' signals give them.
  void DoubleCliquerLien(int ARangPaire);
  void CliquerEleve(int ARang, int AColonne);
  void Valider();

 private:
  void RemplirParties();
  void RemplirEleves();
  std::string NomPartie(uint32_t APartie) const;
  TBaseXiZYV& FBase;
  TElevesEnCommun& FModele;
  QTableWidget *FListeDeParties = nullptr, *FListeEleves = nullptr;
  QPushButton *FBoutonValider = nullptr, *FBoutonAnnuler = nullptr;
  QLabel* FTitreEleves = nullptr;
  std::vector<uint32_t> FRangsEleves;  // the model's rows shown, in list order
};

// The dialogs of student management registered for the program's windows.
void InstallerDialoguesGestionEleve();

}  // namespace nv
