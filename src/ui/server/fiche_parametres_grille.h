// The grid form of a new base (`TFicheParametresGrille`, "Paramètrage de la grille horaire"): it shows the
// grid model (exchange/gep/modele_parametres_grille.h), where every rule stands, and gives it each choice.
// The first day in a list starting with it, the working days as seven cells 49 pixels wide (yellow with
// black text when worked, grey otherwise; a click toggles the day drawn), the sequences' count, their
// duration and its unit, the day's length, in a conversion the sequences added or removed at the start
// and end of the day (the count list then disabled), the steps per sequence with the step's length.
// A refused duration or addition shows the model's message as information, the value reverting.
//
// OK (`CreerBaseABlanc`): the grid stored (no working day: the alert, the form stays open), the file
// asked through the save dialog (`ChoisirFichier`, the skinned one by default) and the base created in
// it (`CreerBase`, the blank base of exchange/gep by default; a failure shown, the form stays open);
// then the form closes with Accepted. Cancel closes it with Rejected.
//
// Ownership: the controls are the form's children; the model is borrowed. Threads: the GUI thread.
#pragma once

#include <functional>
#include <string>

#include <QGridLayout>
#include <QLabel>
#include <QWidget>

#include "exchange/gep/modele_parametres_grille.h"
#include "ui/controls/dialogs/form_arrondie.h"
#include "ui/controls/skinned/nv_bs_controles.h"
#include "ui/controls/skinned/nv_bs_saisies.h"
#include "ui/controls/skinned/nv_check_box.h"
#include "ui/controls/skinned/nv_skin_button.h"

namespace nv {

// The seven working-day cells of the form.
class TCellulesJoursOuvres : public QWidget {
 public:
  static constexpr int LargeurCellule = 49;
  static constexpr int HauteurCellule = 22;
  TCellulesJoursOuvres(TModeleParametresGrille& AModele, QWidget* AParent);
  QSize sizeHint() const override { return {7 * LargeurCellule + 1, HauteurCellule + 1}; }
  // The cell under a point of the widget; -1 outside.
  static int CelluleEn(const QPoint& APoint);

 protected:
  void paintEvent(QPaintEvent* AEvenement) override;
  void mousePressEvent(QMouseEvent* AEvenement) override;

 private:
  TModeleParametresGrille& FModele;
};

class TFicheParametresGrille : public TNvSkinFormArrondie {
 public:
  explicit TFicheParametresGrille(TModeleParametresGrille& AModele, QWidget* AOwner = nullptr);

  // The OK button's treatment; true when the base was created and the form accepted.
  bool CreerBaseABlanc();
  // Everything shown again from the model.
  void Afficher();

  // The save dialog: the path in and out, true when a file was chosen.
  std::function<bool(std::string& ANomFichier)> ChoisirFichier;
  // The base's creation in the chosen file; false with the reason.
  std::function<bool(const std::string& AFichier, const TypeParametresGrilleNouvelleBase& AGrille,
                     std::string& ARaison)>
      CreerBase;
  // What the user is told (an information or an alert); the skinned message box by default.
  std::function<void(const TypeMessageGrille& AMessage, bool AAlerte)> Informer;
  // The file created by the last OK.
  const std::string& FichierCree() const { return FFichierCree; }

  TNvbsSkinComboBox *CBPremierJour, *CBSequences, *ComboUniteDuree, *CBSequencesDebut, *CBSequencesFin;
  TCellulesJoursOuvres* ListeJoursOuvres;
  TNvbsSkinSpinEdit* EditDureeSequence;
  QLabel *LabelCalculDureeTotale, *LabelCalculDureePasHoraire;
  QWidget* PanelDebutFin;
  TNvSkinRadioButton *RBAjouterDebut, *RBEnleverDebut, *RBAjouterFin, *RBEnleverFin;
  TNvSkinRadioButton *RBUnePlace, *RB2Places, *RB4Places, *RB6Places;
  TNvbsSkinButton *OKBtn, *CancelBtn;

 private:
  TNvSkinRadioButton* Radio(const char* ANom, const std::string& ATexte, int32_t AGroupe);
  // The start and end choices of a conversion, on their row of the form's grid.
  void AjouterDebutFin(QGridLayout& AGrille, int& ALigne);
  // The first day, count, unit and duration handed to the model as they change.
  void ConnecterSaisies();
  void RemplirNombres(TNvbsSkinComboBox* ACombo, const std::vector<uint32_t>& ANombres, uint32_t AChoisi);
  void ChoisirAjout(bool ADebut, bool AAjouter);

  TModeleParametresGrille& FModele;
  std::string FFichierCree;
  // While the controls are filled from the model, their signals give it nothing.
  bool FAffichage = false;
};

// The form shown modally over the model, as `ParametrerGrilleHoraire` asks it.
bool AfficherFicheParametresGrille(TModeleParametresGrille& AModele);

}  // namespace nv
