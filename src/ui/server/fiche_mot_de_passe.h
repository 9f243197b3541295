// The password window (`TFicheMotDePasse`): the modal dialog in which the operator defines the
// supervisor's first password, changes the password of the user logged in on the server or of a
// teacher, changes a teacher's login, or types the consultation password of a base. Three entry
// operations create it for one use, fill it, show it and free it: `ChangerMotDePasse`,
// `ChangerIdentifiantProfesseur`, `ControlerAccesConsultation`.
//
// `TVueMotDePasse` holds the rules:
//   - a new password has at least 6 characters for a teacher, 8 for a user; OK is enabled exactly from
//     that length, and, for a new login, from its fifth character;
//   - Enter in the current password checks it (message by key when wrong); Enter in the new password
//     checks its length and moves on to the confirmation;
//   - a new password is kept whole or refused, never cut: its edits take any length, and one longer than
//     its stored form holds (`LongueurMaxMotDePasse` characters once upper-cased) is refused with the
//     text the server refuses it with (`MsgMotDePasseTropLong`), at Enter in the new password and at OK;
//     the current password's edit keeps `LongueurMaxMotDePasse` characters, as the stored one it is
//     compared with;
//   - OK: a wrong current password, a confirmation that differs or is missing, a new password too long, a
//     teacher's password too short, a wrong consultation password each show their message and keep the
//     window open; a new password equal to the current one closes it with nothing changed; otherwise the
//     change goes to the users base (a user) or to the base's teacher service (a teacher, a login), and
//     the window closes when it succeeded (a call that fails or raises keeps it open, silently);
//   - consultation: the text typed is compared without case with the base's first consultation
//     password (1), then, when not empty, with its second (2); else -1 (also when the window is
//     cancelled);
//   - a user whose password is locked gets the locked message and no window; no logged-in user, an
//     unloaded base or an unknown teacher: no window, false;
//   - the base concerned is made current for the time of the call, the former one put back after.
// Sound choice: the use `Initial` (defining a password without typing the former one) is taken only
// while the user's password is empty; over a password already set the window asks for it (the use
// `Changement`), so that no caller can replace a password without knowing it.
//
// Passwords and logins stay enciphered (`TypeMotDePasseCrypte`, `TypeLoginCrypte`); they are
// deciphered only to be compared or shown (the current login). Nothing typed is ever written to a
// message, a journal or a trace: the messages are fixed texts.
//
// What the window uses of the bases, of the users base and of the teachers' service is
// `IServicesMotDePasse`. Messages go to the operator dialogs (`IDialoguesOperateur`); texts by
// translation key or resource strings.
//
// Ownership: the services are borrowed for the call. Threads: the GUI thread, modal.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "kernel/nouveau_mot_de_passe.h"
#include "kernel/utilisateurs_droits.h"

#include <QDialog>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace nv {

enum class TypeUtilisationFicheMotDePasse : uint8_t { None, Initial, Changement, AccesConsult, ChangementLogin };

// The characters of a password's stored form, once upper-cased (12).
inline constexpr int LongueurMaxMotDePasse = static_cast<int>(LongueurMaxMotDePasseCrypte);
inline constexpr int LongueurMaxIdentifiant = 32;
inline constexpr size_t LongueurMinMotDePasseProfesseur = 6;
inline constexpr size_t LongueurMinMotDePasseUtilisateur = 8;
// OK is enabled for a new login longer than this.
inline constexpr size_t LongueurMinIdentifiantExclue = 4;

// What the window reads of the user logged in on the server for the current base.
struct TypeUtilisateurMotDePasse {
  TypeLoginCrypte Login;
  TypeMotDePasseCrypte MotDePasse;
  bool MDPModifiable = true;
  bool EstSuperUtilisateur = false;
};

// What the window uses of the bases, the users base and the teachers' service.
class IServicesMotDePasse {
 public:
  virtual ~IServicesMotDePasse() = default;
  virtual uint32_t RangBaseCourante() = 0;
  virtual void SetRangBaseCourante(uint32_t ARang) = 0;
  // The user logged in on the server for the current base; nothing when none.
  virtual std::optional<TypeUtilisateurMotDePasse> UtilisateurConnecte() = 0;
  // The password and login of a teacher of a loaded base; false when the base is not loaded or the
  // teacher does not exist.
  virtual bool IdentifiantsProfesseur(uint32_t AIBase, uint32_t ANumeroProfesseur, TypeMotDePasseCrypte& AMotDePasse,
                                      TypeLoginCrypte& ALogin) = 0;
  virtual bool ProfesseurExiste(uint32_t AIBase, uint32_t ANumeroProfesseur) = 0;
  // The two consultation passwords of a loaded base; false when the base is not loaded.
  virtual bool MotsDePasseConsultation(uint32_t AIBase, TypeMotDePasseCrypte& APremier,
                                       TypeMotDePasseCrypte& ASecond) = 0;
  // The changes; each answers whether it was made.
  virtual bool ModifierMotDePasseInternet(uint32_t AIBase, uint32_t ANumeroProfesseur,
                                          const TypeMotDePasseCrypte& AMotDePasse, bool AMasquer) = 0;
  virtual bool ModifierLoginInternet(uint32_t AIBase, uint32_t ANumeroProfesseur, const std::string& ALogin) = 0;
  virtual bool ModifierMotDePasseUtilisateur(const TypeLoginCrypte& ALogin, const TypeMotDePasseCrypte& AMotDePasse,
                                             bool AValeur) = 0;
};

// The messages and the resource texts the rules use.
std::string MsgMotDePasseVerrouille();
std::string MsgMotDePasseIncorrect();
std::string MsgMotDePasseMinimumProfesseur();

enum class TypeControleMotDePasse : uint8_t { Aucun, Password, NewPassword, ConfirmPassword, NewIdentifiant };

class TVueMotDePasse {
 public:
  // The current password and login start as the enciphered empty text.
  explicit TVueMotDePasse(IServicesMotDePasse& AServices);

  // The filling of an entry operation for the use, teacher and base (the base already made current):
  // false when no window is to be shown.
  bool Preparer(TypeUtilisationFicheMotDePasse AUtilisation, uint32_t AProfesseurClient, uint32_t AIBase);
  // The filling of the consultation entry: false when the base has no consultation password.
  bool PreparerConsultation(uint32_t AIBase);
  // The showing: texts, panels, focus and buttons of the use; false for the use None (the window
  // closes at once, cancelled).
  bool Afficher();

  // Typing (texts as the edits hold them, upper case).
  void SetMotDePasse(const std::string& ATexte) { FSaisieMotDePasse = ATexte; }
  void SetNouveau(const std::string& ATexte);
  void SetConfirmation(const std::string& ATexte) { FSaisieConfirmation = ATexte; }
  void SetIdentifiant(const std::string& ATexte);
  // Enter in the current password and in the new password.
  void EntreeMotDePasse();
  void EntreeNouveau();
  // OK: true when the window closes with the OK result.
  bool Valider();

  TypeUtilisationFicheMotDePasse Utilisation() const { return FUtilisation; }
  uint32_t ProfesseurClient() const { return FProfesseurClient; }
  uint32_t IBase() const { return FIBase; }
  int32_t CptrConsult() const { return FCptrConsult; }
  size_t LongueurMinimum() const {
    return FProfesseurClient != 0 ? LongueurMinMotDePasseProfesseur : LongueurMinMotDePasseUtilisateur;
  }
  bool MotDePasseActuelVide() const;

  // What the form shows.
  std::string Caption;
  std::string TexteLabelPassword;
  std::string TexteLabelNouveau;
  std::string TexteLabel1;
  bool Label3et4Visibles = true;
  std::string TexteLabelNouvelIdentifiant;
  std::string TexteLabelIdentifiantActuel;
  bool PanelPasswordVisible = false, PanelInitialVisible = false, PanelNewPasswordVisible = false,
       PanelNewLoginVisible = false;
  TypeControleMotDePasse Focus = TypeControleMotDePasse::Aucun;
  bool OkActif = true;
  bool OkParDefaut = false;

 private:
  bool MotDePasseActuelCorrect() const;
  // A new password longer than its stored form holds: the server's refusal shown, true.
  bool NouveauTropLong() const;
  bool Modifier(const std::function<bool()>& AAppel);

  IServicesMotDePasse& FServices;
  uint32_t FProfesseurClient = 0;
  TypeMotDePasseCrypte FMotDePasseActuel;
  TypeLoginCrypte FLogin;
  uint32_t FIBase = 0;
  TypeUtilisateurMotDePasse FUtilisateur;
  int32_t FCptrConsult = 0;
  TypeUtilisationFicheMotDePasse FUtilisation = TypeUtilisationFicheMotDePasse::None;
  std::string FSaisieMotDePasse, FSaisieNouveau, FSaisieConfirmation, FSaisieIdentifiant;
};

class TFicheMotDePasse : public QDialog {
 public:
  // How an entry operation shows the window: true when it closed with the OK result. None: modally.
  using TExecution = std::function<bool(TFicheMotDePasse&)>;

  explicit TFicheMotDePasse(IServicesMotDePasse& AServices, QWidget* AParent = nullptr);

  static bool ChangerMotDePasse(IServicesMotDePasse& AServices, bool AInitial, uint32_t ANumeroProfesseurClient,
                                uint32_t AIBase, const TExecution& AExecution = {});
  static bool ChangerIdentifiantProfesseur(IServicesMotDePasse& AServices, uint32_t AIBase,
                                           uint32_t ANumeroProfesseurClient, const TExecution& AExecution = {});
  static int32_t ControlerAccesConsultation(IServicesMotDePasse& AServices, uint32_t AIBase,
                                            const TExecution& AExecution = {});

  TVueMotDePasse& Vue() { return FVue; }
  // Shows the view's state (FormShow); false for the use None.
  bool Preparer();
  // Applies the view's state to the controls: the buttons, and the focus where the view asks it unless
  // AFocus is false (a text typed leaves the focus where the operator put it, a Tab to the confirmation
  // for one).
  void Actualiser(bool AFocus = true);

  QFrame* PanelPassword;
  QLabel* LabelPassword;
  QLineEdit* Password;
  QFrame* PanelNewPassword;
  QLabel* LabelNouveau;
  QLineEdit* NewPassword;
  QLabel* Label2;
  QLineEdit* ConfirmPassword;
  QFrame* PanelInitial;
  QLabel* Label1;
  QLabel* Label3;
  QLabel* Label4;
  QFrame* PanelNewLogin;
  QLabel* LabelNouvelIdentifiant;
  QLabel* LabelIdentifiantActuelle;
  QLineEdit* NewIdentifiant;
  QFrame* PanelBouton;
  QPushButton* BtnOk;
  QPushButton* BtnCancel;

 protected:
  bool eventFilter(QObject* AObjet, QEvent* AEvenement) override;

 private:
  static bool Executer(IServicesMotDePasse& AServices, TypeUtilisationFicheMotDePasse AUtilisation,
                       uint32_t AProfesseur, uint32_t AIBase, const TExecution& AExecution);
  void Saisie(QLineEdit* AEdit, const std::function<void(const std::string&)>& AVers);
  void BtnOkClick();

  TVueMotDePasse FVue;
};

}  // namespace nv
