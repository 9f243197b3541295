// The password check dialog (`TDlgVerificationMDP`): asks the password of a user whose login is known,
// with a limited number of tries. It is the prompt of the supervisor's password that the application's
// user base calls (`TSaisieMotDePasseSuperviseur`, bases_utilisateurs_zyv.h) before local
// administration and to unlock the main window.
//
// The dialog never holds the password it looks for: it is given a checker, which answers whether a
// text is the password, and hands it what the operator typed, upper-cased (passwords are compared
// without regard to case).
//
// `TVueVerificationMDP` holds the rules:
//   - the number of tries is the maximum given, at least 1;
//   - OK checks the text and counts one try; a wrong one shows "Mot de passe incorrect!" in a message
//     that closes by itself after 2500 milliseconds, and the field is emptied;
//   - any other close (Cancel, the title bar) stops at once, whatever tries remain;
//   - with the automatic first try, an initial text that passes the checker answers true and shows
//     nothing; otherwise the field starts with the initial text, upper-cased.
// Nothing typed is ever written to a message, a journal or a trace.
//
// Ownership: the checker is borrowed for the call. Threads: the GUI thread, modal.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "users/bases_utilisateurs_zyv.h"

#include <QDialog>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace nv {

inline constexpr const char* MsgMotDePasseIncorrectVerification = "Mot de passe incorrect!";
inline constexpr int32_t DelaiMsgMotDePasseIncorrect = 2500;
inline constexpr const char* TitreVerificationParDefaut = "Identification";
inline constexpr const char* TexteLabelMotDePasseVerification = "Mot de passe :";
inline constexpr const char* TexteLabelIdentifiantVerification = "Identifiant de connexion :";
inline constexpr const char* TexteValiderVerification = "Valider";
inline constexpr const char* TexteAnnulerVerification = "Annuler";

// Answers whether a text is the password looked for.
using TVerificateurMotDePasse = std::function<bool(const std::string& ASaisie)>;
// Shows a message that closes by itself after ADelai milliseconds.
using TMessageAvecDelai = std::function<void(const std::string& AMessage, int32_t ADelai)>;

class TVueVerificationMDP {
 public:
  TVueVerificationMDP(const TVerificateurMotDePasse& AVerifier, int32_t ANbreEssaisMax, TMessageAvecDelai AMessage);

  // The dialog's caption: the title given, "Identification" when empty.
  static std::string Titre(const std::string& ATitre);
  // The automatic first try: true when the initial text passes (no window is shown then).
  bool EssaiInitial(const std::string& AMDPInitial) const;
  // OK with the text of the field: checked upper-cased, one try counted, the message when wrong.
  void Valider(const std::string& ASaisie);

  bool Trouve() const { return FTrouve; }
  bool EssaisRestants() const { return FEssais < FNbreEssaisMax; }
  int32_t Essais() const { return FEssais; }
  int32_t NbreEssaisMax() const { return FNbreEssaisMax; }

 private:
  const TVerificateurMotDePasse& FVerifier;
  int32_t FNbreEssaisMax;
  TMessageAvecDelai FMessage;
  int32_t FEssais = 0;
  bool FTrouve = false;
};

class TDlgVerificationMDP : public QDialog {
 public:
  // How the loop shows the dialog once: true when it closed with OK. None: modally.
  using TExecution = std::function<bool(TDlgVerificationMDP&)>;

  explicit TDlgVerificationMDP(QWidget* AParent = nullptr);

  // Asks the password at most ANbreEssaisMax times (at least once); true when it was found. AMessage
  // shows the wrong-password message (none: a message box that closes by itself).
  static bool SaisieEtVerifie(const std::string& ATitre, const TVerificateurMotDePasse& AVerifier,
                              const std::string& ALoginInitial, int32_t ANbreEssaisMax, bool AEssaiInitialAuto,
                              const std::string& AMDPInitial, const TExecution& AExecution = {},
                              const TMessageAvecDelai& AMessage = {});

  QLabel* LUserName;
  QLineEdit* PUserName;
  QLabel* Label1;
  QLineEdit* EditMotDePasse;
  QFrame* PanelBouton;
  QPushButton* CancelBtn;
  QPushButton* OKBtn;

 protected:
  bool eventFilter(QObject* AObjet, QEvent* AEvenement) override;
  void showEvent(QShowEvent* AEvenement) override;

 private:
  void PoserTextes();
};

// The message box that closes by itself after ADelai milliseconds.
void AfficherMessageAvecDelai(const std::string& AMessage, int32_t ADelai);

// The supervisor's password prompt shown with this dialog (no automatic first try, no initial text);
// AExecution and AMessage as for `SaisieEtVerifie`.
TSaisieMotDePasseSuperviseur SaisieMotDePasseSuperviseurDialogue(TDlgVerificationMDP::TExecution AExecution = {},
                                                                 TMessageAvecDelai AMessage = {});

}  // namespace nv
