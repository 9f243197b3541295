// The assistance mail's form (`TFicheEnvoiCourrierAssistance`, "Poser une question au service
// d'assistance"): the recipient, the contact, the sender, the phone and its kind, the establishment,
// the description and the base to attach, over the form's rules (app/fiche_envoi_courrier_assistance_vue.h).
// The fields copy their text into the mail as they change, the description on its exit, the phone on
// its exit or Enter (shown in its display form), the base file on its exit (a missing file refused with
// a box, the focus back on the field). "Envoyer" closes the form when the mail's check passes; otherwise
// a box says why and the focus goes to the field to fill. With the base imposed the file field is
// disabled and "Parcourir..." hidden. `EnregistrerFicheEnvoiCourrierAssistance` makes it the form the
// assistance exchange shows.
//
// Ownership: the controls are the form's children; the mail is borrowed. Threads: the GUI thread.
#pragma once

#include <functional>
#include <string>

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>

#include "app/fiche_envoi_courrier_assistance_vue.h"
#include "ui/controls/dialogs/form_arrondie.h"
#include "ui/controls/skinned/nv_skin_button.h"

namespace nv {

class TFicheEnvoiCourrierAssistance : public TNvSkinFormArrondie {
 public:
  TFicheEnvoiCourrierAssistance(TCourrierAssistance& ACourrier, bool AChoixBaseInterdit, QWidget* AOwner = nullptr);

  // "Envoyer": the check, its box, the focus; true when the form closes.
  bool BtnValiderClick();
  void SortieTelephone();
  void SortieFichier();
  void SortieDescription();
  // Shows or hides the base file's panel, the form growing or shrinking by its height.
  void SetVisibiliteChoixBase(bool AVisible);

  QLineEdit *EditEmailDest, *EditContact, *EditNomExpediteur, *EditTelephone, *EditNomEtablissement, *EditNomFichier;
  QLabel* LabelNomExpediteur;
  QPlainTextEdit* MemoDescription;
  QRadioButton *RBDirect, *RBStandard;
  QCheckBox* CBAvecBase;
  QWidget* PanelChoixFichier;
  TNvbsSkinButton *BtnParcourir, *BtnValider, *BtnAnnuler;
  // The boxes the form shows (the skinned information box by default; tests note them).
  std::function<void(const std::string& ATitre, const std::string& ATexte)> Informer;
  // The browse dialog: the file in and out, true when one was chosen.
  std::function<bool(std::string& AFichier)> ChoisirFichier;

 private:
  QLineEdit* Edit(TVueEnvoiCourrierAssistance::TypeChamp AChamp) const;
  void Brancher();
  void Remplir();

  TVueEnvoiCourrierAssistance FVue;
};

// Registers the form above as the one the assistance exchange shows.
void EnregistrerFicheEnvoiCourrierAssistance();

}  // namespace nv
