// The users list of one group (`TFrameAdminUtilisateurUtilisateurs`), for the current server profile:
// login, name, password and password lock of each user, and a creation line for a new user. It is
// shown on the right of the "Utilisateurs" display of the users administration, and in a dialog of
// its own opened for one group (`TCadreAdminListeUtilisateurs::AdministrerListeUtilisateursDuGroupe`),
// which starts at once on the creation of a user.
//
// `TVueAdminUtilisateurs` holds the rules:
//   - a login is upper-cased and loses every blank; fewer than 2 characters, or a login another user
//     has, is refused with its message and the entry starts again;
//   - a new user is created through the user service, gets `AdminPotentiel` exactly when its group is
//     "Administration", and is assigned to the group on the current profile; when the assignment
//     fails the user is deleted again; any failure beeps and leaves nothing;
//   - a password is never shown: a user that has one shows a fixed mask, whatever its length; the
//     masked entry starts empty, an empty entry changes nothing, fewer than 8 characters is refused;
//     the text is stored upper-cased and the change counts only when the stored password reads back
//     as the text entered;
//   - the super-user's password is changed only by the super-user operator, a locked password only
//     by the super-user operator, and the super-user's lock never;
//   - every service call goes through a routine that answers false when it raises; after each change
//     the display model row is updated and the display that hosts the list refreshed.
// Messages go to the operator dialogs (`IDialoguesOperateur`); Yes/No questions to the question
// routine given at construction.
//
// The assignment routines (`CreerAffectationUtilisateur`, `AffecterUtilisateurAuGroupe`) go through the
// assignment service of the registered users base.
//
// Ownership: the display model is borrowed (the groups frame owns it) and outlives the list.
// Threads: the GUI thread.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "users/infos_affichage_base_utilisateur.h"

#include <QTableWidget>
#include <QWidget>

namespace nv {

// A Yes/No question to the operator: true for Yes.
using TQuestionOperateur = std::function<bool(const std::string& AQuestion)>;

inline constexpr const char* MsgCodeTropCourt = "Le code doit comporter 2 caractères !";
inline constexpr const char* MsgUtilisateurExistant = "Utilisateur existant";
inline constexpr const char* MsgUtilisateurMemeNom = "Utilisateur existant avec le même nom";
inline constexpr const char* MsgModificationUtilisateurParDefaut = "Modification interdite! Utilisateur par défaut.";
inline constexpr const char* MsgSeulLeSPR = "Modification interdite! Seul le SPR peut faire cette modification.";
inline constexpr const char* MsgMotDePasseUtilisateurVerrouille = "Le mot de passe est verrouillé !";
inline constexpr const char* MsgMotDePasseNonModifie = "Le mot de passe n'a pas pu être modifié !";
inline constexpr const char* MsgUtilisateurSPRParDefaut = "Modification interdite! Utilisateur SPR par défaut.";
inline constexpr const char* MsgSuppressionInterdite = "Suppression interdite";
inline constexpr const char* QuestionSupprimerUtilisateur = "Voulez-vous vraiment supprimer l'utilisateur";
// What a set password shows.
inline constexpr const char* MasqueMotDePasse = "********";
inline constexpr size_t LongueurMinMotDePasse = 8;
inline constexpr size_t LongueurMaxMotDePasseUtilisateur = 12;
inline constexpr size_t LongueurMaxLogin = 31;
inline constexpr size_t LongueurMaxNomUtilisateur = 32;

// The end of an entry.
enum class TypeSaisieUtilisateur : uint8_t {
  Acceptee,  // taken (or nothing to change)
  Refusee,   // refused with its message: the entry starts again
  Echec,     // not taken, the entry ends
};

// The assignment service calls; false when the call raises or the users base is missing.
bool CreerAffectationUtilisateur(uint32_t AProfil, uint32_t AUtilisateur, uint32_t AGroupe);
// Creates the user's assignment on the profile, or moves it to the group (nothing when it is there).
bool AffecterUtilisateurAuGroupe(uint32_t AUtilisateur, uint32_t AGroupe, uint32_t AProfil);
// The login as entered: upper case, no blank.
std::string LoginSaisi(const std::string& ATexte);
// Number of characters of a UTF-8 text.
size_t NombreCaracteres(const std::string& ATexte);

class TVueAdminUtilisateurs {
 public:
  // AActualisable refreshes the display hosting the list; ABip sounds a failure.
  TVueAdminUtilisateurs(TInfosAffichageBaseUtilisateur& AInfosAffichage, std::function<void()> AActualisable,
                        TQuestionOperateur AQuestion, std::function<void()> ABip);

  bool LectureSeule() const { return FLectureSeule; }
  // The list is shown when a group is.
  bool ListeVisible() const { return TInfosAffichageBaseUtilisateur::CEstUnGroupe(FAffichageGroupeCourant); }
  const TypeAffichageBaseUtilisateur& GroupeCourant() const { return FAffichageGroupeCourant; }
  const TypeAffichageBaseUtilisateur& UtilisateurCourant() const { return FAffichageUtilisateurDeGroupeCourant; }

  // The group shown (the model's selected one): the list follows the model.
  void SetGroupeUtilisateur(const TypeAffichageBaseUtilisateur& AAffichageGroupe);
  // Takes the group again from the model's selection, then refreshes the host.
  void Actualisation();

  // Users of the group (the rows of the list, from 1).
  uint32_t NbLignes();
  bool UtilisateurDeRang(uint32_t ARang, TypeAffichageBaseUtilisateur& AUtilisateur);
  // Columns 0 login, 1 name, 2 password mask, 3 empty (the lock is `Verrouille`).
  std::string TexteCellule(uint32_t ARang, int AColonne);
  bool Verrouille(uint32_t ARang);
  // The line selected (0: none), and the model's sub-selection with it.
  void ChangeSelectionUtilisateurDeGroupeUtilisateur(uint32_t ARang);
  uint32_t RangSelectionne() const { return FRangSelectionne; }

  // Creation of a user on the creation line: false when the group refuses creations.
  bool CommencerCreation();
  bool EnCreation() const { return FAffichageUtilisateurDeGroupeCourant.EstEnCreation; }
  // The login typed so far (shown on the creation line).
  std::string LoginEnCreation() const;
  TypeSaisieUtilisateur SaisirLoginCreation(const std::string& ATexte);
  // Creates the user: Acceptee when created (it becomes the selected line), Echec otherwise.
  TypeSaisieUtilisateur SaisirNomCreation(const std::string& ATexte);
  // The creation abandoned: the model is rebuilt.
  void AbandonnerCreation();

  // Changes of the user of that line.
  TypeSaisieUtilisateur ModifierLogin(uint32_t ARang, const std::string& ATexte);
  TypeSaisieUtilisateur ModifierNom(uint32_t ARang, const std::string& ATexte);
  // Whether the password entry may open (the refusal explained).
  bool EditionMotDePassePossible(uint32_t ARang);
  TypeSaisieUtilisateur ModifierMotDePasse(uint32_t ARang, const std::string& ATexte);
  void CliquerVerrou(uint32_t ARang);
  // Deletes the selected user after the question.
  void SupprimerUtilisateurSelectionne();

 private:
  bool Rafraichir(TypeAffichageBaseUtilisateur& AUtilisateur);
  bool MotDePasseModifiable(const TypeAffichageBaseUtilisateur& AUtilisateur, bool AAvecMessage);
  bool LoginAcceptable(const std::string& ALogin, uint32_t AUtilisateurCourant);
  bool CreerUtilisateur();

  TInfosAffichageBaseUtilisateur& FInfosAffichage;
  std::function<void()> FActualisable;
  TQuestionOperateur FQuestion;
  std::function<void()> FBip;
  bool FLectureSeule;
  TypeAffichageBaseUtilisateur FAffichageUtilisateurDeGroupeCourant;
  TypeAffichageBaseUtilisateur FAffichageGroupeCourant;
  uint32_t FRangSelectionne = 0;
};

// The Qt form: a table of the group's users with a last creation line ("Nouveau"); the login and name
// cells are edited in place, the password cell through a masked entry that starts empty, a click on
// the lock cell switches the lock.
class TFrameAdminUtilisateurUtilisateurs : public QWidget {
 public:
  TFrameAdminUtilisateurUtilisateurs(TInfosAffichageBaseUtilisateur& AInfosAffichage,
                                     std::function<void()> AActualisable, TQuestionOperateur AQuestion,
                                     QWidget* AParent = nullptr);

  TVueAdminUtilisateurs& Vue() { return FVue; }
  void SetGroupeUtilisateur(const TypeAffichageBaseUtilisateur& AAffichageGroupe);
  void ChangeSelectionUtilisateurDeGroupeUtilisateur(uint32_t ARang);
  // Starts the creation of a user on the creation line.
  void MettreEnCreation();
  void Actualisation();
  int GetLargeurMin() const;

  QTableWidget* ListeUtilisateurs;

 protected:
  void resizeEvent(QResizeEvent* AEvenement) override;

 private:
  void Remplir();
  void SurCelluleModifiee(int ALigne, int AColonne);
  void SurCelluleCliquee(int ALigne, int AColonne);

  TVueAdminUtilisateurs FVue;
  bool FRemplissage = false;
};

// The dialog of one group: "Administration des utilisateurs du groupe <name>", the list starting on the
// creation of a user, one close button.
class TCadreAdminListeUtilisateurs {
 public:
  static void AdministrerListeUtilisateursDuGroupe(const TypeAffichageBaseUtilisateur& AGroupe,
                                                   TInfosAffichageBaseUtilisateur& ADonneesAffichage,
                                                   std::function<void()> AActualisable, TQuestionOperateur AQuestion,
                                                   QWidget* AParent = nullptr);
  static std::string Titre(const TypeAffichageBaseUtilisateur& AGroupe);
};

}  // namespace nv
