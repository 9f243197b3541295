// The mail parameters' dialog (`TDemandeParametresInternet`, "Paramètres internet"): the SMTP server,
// its port and security (STARTTLS or TLS), the account and its password (typed hidden), the sender's
// address and name, the authorities' file. OK is enabled only while the parameters are complete (a
// server, a port, a sender's address). `EnregistrerDemandeParametresInternet` makes it the dialog
// `ObtenirParametresInternet` and the assistance exchange open.
//
// Ownership: the controls are the dialog's children. Threads: the GUI thread.
#pragma once

#include <QComboBox>
#include <QLineEdit>
#include <QSpinBox>

#include "app/parametres_internet.h"
#include "ui/controls/dialogs/form_arrondie.h"
#include "ui/controls/skinned/nv_skin_button.h"

namespace nv {

class TDemandeParametresInternet : public TNvSkinFormArrondie {
 public:
  explicit TDemandeParametresInternet(const TypeParametresInternet& AParametres, QWidget* AOwner = nullptr);

  // The parameters as the fields give them.
  TypeParametresInternet Parametres() const;
  // Modal: true on OK, with AParametres edited.
  static bool EditerParametres(TypeParametresInternet& AParametres);

  QLineEdit *EditServeur, *EditUtilisateur, *EditMotDePasse, *EditAdresse, *EditNom, *EditAutorites;
  QSpinBox* EditPort;
  QComboBox* ComboSecurite;
  TNvbsSkinButton *BtnOK, *BtnAnnuler;

 private:
  void MettreAJourBoutons();
  TypeParametresInternet FParametres;
};

void EnregistrerDemandeParametresInternet();

}  // namespace nv
