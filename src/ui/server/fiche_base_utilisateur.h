// The users administration dialog "Administration des utilisateurs" (`TFicheBaseUtilisateur`) and its two
// displays, both a `TFrameBaseUtilisateur` over the display model of the users base
// (users/infos_affichage_base_utilisateur.h):
//   - "Groupes d'utilisateurs": the tree of groups and users of the current server profile; on the right
//     the functional rights of the selected group (the rights frame, frame_droits_fonctionnels.h, which
//     this frame pilots), under the tree the group's automatic disconnection;
//   - "Utilisateurs": the same tree; on the right the users list of the selected group
//     (frame_admin_utilisateurs.h).
//
// `TVueBaseUtilisateur` holds the rules of one display:
//   - groups: a new group is of kind MODIF with the MODIF default rights; an empty name or a name another
//     group has is refused; the kind switches between MODIF and CONSULT only, after confirmation, and
//     the rights become the new kind's defaults; the group "Administration" is never modified, moved
//     into or out of, or deleted but by the super-user operator where the rules allow it; a group with
//     users on the current profile is changed or deleted by the super-user operator only;
//   - automatic disconnection: the delay is entered in minutes and stored in seconds; 0 minutes, or an
//     entry that is not a whole number, keeps the stored delay;
//   - a user moved into "Administration" becomes a potential administrator, one moved out stops being
//     one; a user dropped on its own group stays;
//   - deleting a group with its users runs in ONE transaction of the users base: the group, its
//     assignments and its deletable users go together or not at all;
//   - every service call goes through a routine answering false when it raises; the model row is then
//     updated from what the table holds (or the model rebuilt) and the display refreshed.
// Messages go to the operator dialogs (`IDialoguesOperateur`); questions to the routine given.
//
// The operator's rights come from the `IAdministrationBaseUtilisateur` of the extension registry; the
// users base is the registered users-base manager's.
//
// Whether the tree is shown expanded outlives the dialog: the caller keeps it (`TEtatAdministration`)
// and hands it to each dialog.
//
// Ownership: each frame owns its display model and users list; the dialog owns the active frame.
// Threads: the GUI thread.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "kernel/net_donnees.h"
#include "ui/server/frame_admin_utilisateurs.h"
#include "ui/server/frame_droits_fonctionnels.h"
#include "users/infos_affichage_base_utilisateur.h"

#include <QCheckBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QWidget>

class QVBoxLayout;

namespace nv {

inline constexpr const char* MsgPasDInterfaceAdministration = "Pas d'interface d'administration";
inline constexpr const char* MsgPasDeProfilServeur = "Pas de profil serveur par défaut";
inline constexpr const char* MsgNomGroupeVide = "Le nom doit comporter au moins un caractère !";
inline constexpr const char* MsgGroupeExistant = "Groupe existant";
inline constexpr const char* MsgGroupeAdministration =
    "Il est impossible de modifier ou de supprimer le groupe Administration.";
inline constexpr const char* MsgGroupeAvecUtilisateurs =
    "Impossible de modifier ou de supprimer un groupe dans lequel sont affectés des utilisateurs";
inline constexpr const char* MsgModificationGroupeImpossible = "Modification de ce groupe impossible";
inline constexpr const char* QuestionConfirmerModification = "Confirmez-vous cette modification";
inline constexpr const char* QuestionSupprimerGroupe = "Voulez-vous vraiment supprimer le groupe";
inline constexpr const char* TexteEtUtilisateursAffectes = "et les utilisateurs affectés à ce groupe";
inline constexpr const char* MsgDesUtilisateursAffectes = "Des utilisateurs sont affectés dans le groupe";
inline constexpr const char* MsgReaffecter = "Vous devez les réaffecter ou les supprimer.";
inline constexpr const char* TexteDeconnexionAuto =
    "Déconnecter les utilisateurs de ce groupe en cas d'inactivité supérieure à %d mn.";
inline constexpr const char* TexteGenreAdmin =
    "Les utilisateurs affectés à un groupe du type ADMIN ont tous les droits de modification de la base. Ils ne "
    "pourront pas administrer les utilisateurs (réservé au SPR).";
inline constexpr const char* TexteGenreModif =
    "Les utilisateurs affectés à un groupe du type MODIF ont tous les droits sauf ceux nécessitant l'utilisation "
    "du mode : \"USAGE EXCLUSIF\".";
inline constexpr const char* TexteGenreConsult = "Autorisation de consultation seulement";
inline constexpr const char* TexteSelectionnerGroupeDroits =
    "Sélectionner un groupe pour pouvoir gérer ses autorisations";
inline constexpr const char* TexteSelectionnerGroupeUtilisateurs =
    "Sélectionner un groupe pour pouvoir gérer ses utilisateurs";

// The group service calls; each answers false when the call raises, and makes none when nothing would
// change.
bool ModifierNomGroupeUtilisateurs(uint32_t AGroupe, const std::string& ANom);
bool ModifierAutorisationsGroupeUtilisateurs(uint32_t AGroupe, TypeGenreAutorisation AGenre);
bool ModifierDroitsGroupeUtilisateurs(uint32_t AGroupe, const TByteDynArray& ADroits);
bool ModifierDeconnexionAutoGroupeUtilisateurs(uint32_t AGroupe, bool AActive, uint32_t ADelaiSecondes);
// The group deleted, with its deletable users (of every profile) when AAvecUtilisateurs, in one
// transaction of the users base: false, and nothing changed, when any call raises.
bool SupprimerGroupeUtilisateurs(uint32_t AGroupe, bool AAvecUtilisateurs);
// "ADMIN", "MODIF" or "CONSULT".
std::string TexteTypeGroupe(TypeGenreAutorisation AGenre);

// What outlives one dialog: the tree shown expanded.
struct TEtatAdministration {
  bool ListeGroupesDeployee = true;
};

// The state of the automatic-disconnection box.
struct TypeEtatDeconnexion {
  bool Actif = false;  // a group line is current
  bool Coche = false;
  bool ValeurActive = false;
  std::string Valeur;  // minutes; empty without a group
};

class TVueBaseUtilisateur {
 public:
  enum class TypeAffichage : uint8_t { Groupes, Utilisateurs };

  TVueBaseUtilisateur(TypeAffichage AAffichage, TEtatAdministration& AEtat, TQuestionOperateur AQuestion,
                      std::function<void()> ABip);
  // Reads the administration interface and the current profile and builds the model; raises
  // MsgPasDInterfaceAdministration or MsgPasDeProfilServeur.
  void Initialiser();

  TypeAffichage Affichage() const { return FAffichage; }
  TInfosAffichageBaseUtilisateur& Infos() { return *FInfosAffichage; }
  bool LectureSeule() const { return FLectureSeule; }
  bool AdministrationParSPR() const { return FAdministrationParSPR; }
  const TypeAffichageBaseUtilisateur& GroupeCourant() const { return FAffichageGroupeCourant; }
  const TypeAffichageBaseUtilisateur& UtilisateurCourant() const { return FAffichageUtilisateurCourant; }
  bool IlYaUnGroupeCourant() const { return TInfosAffichageBaseUtilisateur::CEstUnGroupe(FAffichageGroupeCourant); }
  bool IlYaUnUtilisateurCourant() const {
    return TInfosAffichageBaseUtilisateur::IlYaUnUtilisateurCourant(FAffichageUtilisateurCourant);
  }

  // The tree: lines from 1; the selected line (0: none).
  uint32_t NbLignes() { return FInfosAffichage->NbLignes(); }
  std::string TexteCellule(uint32_t ALigne, int AColonne);
  bool EstLigneGroupe(uint32_t ALigne);
  void SelectionnerLigne(uint32_t ALigne);
  uint32_t LigneSelectionnee();
  // Brings the model's selection and the current rows together.
  void Actualiser();

  // Right side.
  std::string TitreDroit();
  std::string TexteLabel();

  // Automatic disconnection (groups display).
  TypeEtatDeconnexion EtatDeconnexion() const;
  void CliquerDeconnexion();
  void SaisirDelai(const std::string& AMinutes);

  // The name of the current group, or of a new one on the creation line (ACreation).
  TypeSaisieUtilisateur SaisirNomGroupe(bool ACreation, const std::string& ATexte);
  // A click on the type of the current group.
  void CliquerType();
  // The checks before a modification (explained) or a deletion (silent) of the current line.
  bool ModificationPermise(bool AAvecMessage);
  void SupprimerLigneCourante();

  // Moves: whether the current user may be moved (explained), and the move onto a line.
  bool DeplacementPermis();
  void Deplacer(uint32_t ALigneCible);

  bool Deployer(uint32_t ALigne);
  bool Replier(uint32_t ALigne);
  void SetListeDeployee(bool ADeployee);
  bool ListeDeployee() const { return FEtat.ListeGroupesDeployee; }

  // What the rights frame asks of the group edited.
  std::string NomGroupe() const;
  TypeGenreAutorisation GenreAutorisation() const;
  TypeOctetsDroits Droits() const;
  bool LectureSeuleDroits() const;
  bool AppliquerDroits(const TypeOctetsDroits& ADroits);

 private:
  void RecalculerCourants();
  bool RelireGroupe(TypeAffichageBaseUtilisateur& AGroupe);
  bool RelireUtilisateur(TypeAffichageBaseUtilisateur& AUtilisateur);

  TypeAffichage FAffichage;
  TEtatAdministration& FEtat;
  TQuestionOperateur FQuestion;
  std::function<void()> FBip;
  IPtr<IAdministrationBaseUtilisateur> FIAdminBU;
  bool FAdministrationParSPR = false;
  bool FLectureSeule = true;
  bool FAvecCouleurNonEditable = false;
  std::unique_ptr<TInfosAffichageBaseUtilisateur> FInfosAffichage;
  TypeAffichageBaseUtilisateur FAffichageProfilServeurCourant;
  TypeAffichageBaseUtilisateur FAffichageGroupeCourant;
  TypeAffichageBaseUtilisateur FAffichageUtilisateurCourant;
};

// One display as a Qt form: the tree on the left (name and type columns, a last creation line), the
// disconnection box under it (groups display), the rights frame or the users list on the right.
class TFrameBaseUtilisateur : public QWidget, public IPiloteAffichageEditionDroits {
 public:
  // Raises what `TVueBaseUtilisateur::Initialiser` raises.
  TFrameBaseUtilisateur(TVueBaseUtilisateur::TypeAffichage AAffichage, TEtatAdministration& AEtat,
                        TQuestionOperateur AQuestion, QWidget* AParent = nullptr);
  ~TFrameBaseUtilisateur() override;

  TVueBaseUtilisateur& Vue() { return FVue; }
  void Actualiser();

  // IPiloteAffichageEditionDroits
  QWidget* Proprietaire() override { return this; }
  QWidget* ConteneurDroits() override { return PanelDetailsAutorisations; }
  std::string NomGroupe() override { return FVue.NomGroupe(); }
  TypeGenreAutorisation GenreAutorisation() override { return FVue.GenreAutorisation(); }
  TypeOctetsDroits Droits() override { return FVue.Droits(); }
  bool LectureSeule() override { return FVue.LectureSeuleDroits(); }
  bool AppliquerDroits(const TypeOctetsDroits& ADroits) override { return FVue.AppliquerDroits(ADroits); }

  QLabel* TitreListeProfils;
  QTableWidget* ListeProfilsUtilisateurs;
  QGroupBox* GBDeconnexionAutomatique;
  QCheckBox* CBDeconnexionAutomatique;
  QLabel* LabelDebutDeconnexionAutomatique;
  QLineEdit* EditDelaiDeconnexion;
  QLabel* LabelFinDeconnexionAutomatique;
  QLabel* PanelTitreAutorisations;
  QWidget* PanelDetailsAutorisations;
  QWidget* PanelUtilisateurs;
  QLabel* LabelProblemeAffichageDroit;
  TFrameAdminUtilisateurUtilisateurs* FFrameAdminUtilisateurs = nullptr;

 protected:
  bool eventFilter(QObject* AObjet, QEvent* AEvenement) override;

 private:
  // The groups of controls the constructor builds, in the window's order.
  // The tree's title and its list of groups and users, at the top of the left column AGauche.
  void CreerListeProfils(QWidget* AGauche, QVBoxLayout& ADisposition);
  // The group's automatic disconnection under the tree: its box, its wrapped text and its delay.
  void CreerDeconnexionAutomatique(QWidget* AGauche, QVBoxLayout& ADisposition);
  // The right column: the title of the group's rights or users, the rights' container, the users
  // panel and the label shown when neither can be: the column, for the frame's layout.
  QWidget* CreerPanneauDroit();
  // The users list of the selected group in its panel.
  void CreerPanneauUtilisateurs(const TQuestionOperateur& AQuestion);
  // The tree's selection, entries, clicks and context menu joined to the view-model.
  void RelierListeProfils();
  // The context menu of a group's line at APoint: expand or collapse it.
  void MontrerMenuLigne(const QPoint& APoint);
  void Remplir();
  void SurSelection();
  void SurCelluleModifiee(int ALigne, int AColonne);
  void SurCelluleCliquee(int ALigne, int AColonne);

  TVueBaseUtilisateur FVue;
  QWidget* FFrameDroits = nullptr;
  bool FRemplissage = false;
};

// The dialog: two tabs, one per display, and a close button.
class TFicheBaseUtilisateur : public QDialog {
 public:
  TFicheBaseUtilisateur(TEtatAdministration& AEtat, TQuestionOperateur AQuestion, QWidget* AParent = nullptr);

  // The frame of that tab (nil when its making raised: the page stays empty).
  TFrameBaseUtilisateur* Frame(int AOnglet) const { return AOnglet == 0 ? FGroupes : FUtilisateurs; }
  void Actualiser();
  // Shows the dialog modally; false only when an exception escaped.
  static bool AdministrerBaseUtilisateur(TEtatAdministration& AEtat, QWidget* AParent = nullptr);

  QTabWidget* ControleOnglets;
  QPushButton* BtnFermer;

 private:
  TFrameBaseUtilisateur* FGroupes = nullptr;
  TFrameBaseUtilisateur* FUtilisateurs = nullptr;
};

}  // namespace nv
