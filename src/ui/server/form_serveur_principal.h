// The server's main window (`TFormServeurPrincipal`), built over the running server component.
//
// What the program gives it (`TContexteFormServeurPrincipal`): the component, the security settings in
// force, the open base's file, whether the program runs as a service, the handlers of the operator's
// commands the program runs itself, what to do when the window closes, and how the operator is asked
// a question.
//
// Its content:
//   - the workgroups of the display tree (affichages_serveur.h) in a column of buttons, the current
//     workgroup's tabs over the current display (controles_affichage_qt.h). The tree is the registered
//     display engine's (`GetMoteurAffichage`), completed with the server's workgroups it lacks; without a
//     registered engine the window has an engine of its own. The engine is given the two controls
//     (`SetControles`) for the window's life and switches them: a click on a button or a tab is a switch
//     of the engine. The window opens on the base's workgroup. The security displays are inactive
//     without security settings;
//   - the displays: the open base's state, the connected users (`TFicheUtilisateursConnectes`), the
//     connection parameters (`TFrameParamConnexions`), the security settings and control panel
//     (`TFrameParamSecuGestion`, `TFrameParamSecuControle`), all made through `TFenetresOperateurServeur`,
//     and the server's work; each made when first shown;
//   - the menu bar (`TNvMainMenu`) showing a menu model (`TNvMenuItem`, ui/display/menu_affichage.h): one
//     menu per menu of the registry of the operator's commands (app/commandes_operateur.h), in its
//     order, each command an entry ("Commande_<identifier>") whose click runs the command; "Quitter"
//     ("Commande_Quitter", key Ctrl+Q) after a separator at the end of the first menu closes the window. A command
//     runs the program's handler when it gave one; else the window's own: the network and security
//     commands show their display, the connected users open their modal list, the follow-up of
//     connections shows the trace, the password and users commands open their windows, the exclusive
//     mode is taken or left for the operator (ChangerModeExclusifOperateur), the archiving of a base and
//     the restore of an archive run their dialogs (dialogues_archivage.h), the merge of a base file and the
//   conversion of a base run their commands (commandes_fusion.h). A command with neither
//     (the base's verifications without the program's handler) is disabled.
//
// Closing the window (Quitter, the window's close button) calls the program's `SurQuitter` once: the
// program asks the application to stop there.
//
// The queue of windows to destroy (`TraiterFenetresADetruire` of the running graphical application) is
// emptied each time the main event loop is about to wait (the idle moment of the platform) and by the
// window's destruction.
//
// `CreerFichesApplication` is the start-up step that creates the main window (the process has one, kept
// until `LibererFichesApplication`, which frees it) and, over it, the process's selection form
// (fiche_selection.h), hidden until a window opens it and freed with it.
//
// Title: the running product application's window title, else "ZYV Serveur 160".
//
// Ownership: a Qt widget (no parent); the component and the settings are borrowed and outlive it.
// Main thread only.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include <QPointer>

#include "app/commandes_operateur.h"
#include "ui/controls/skinned/nv_main_menu.h"
#include "ui/display/menu_affichage.h"
#include "ui/display/moteur_affichage.h"
#include "ui/server/affichages_serveur.h"
#include "ui/server/controles_affichage_qt.h"
#include "ui/server/fenetre_principale.h"
#include "ui/server/fenetres_composant_serveur.h"

class QAction;

namespace nv {

inline constexpr const char* TitreFenetreServeurParDefaut = "ZYV Serveur 160";
inline constexpr const char* IdentifiantCommandeQuitter = "Quitter";
inline constexpr const char* LibelleCommandeQuitter = "Quitter";

struct TContexteFormServeurPrincipal {
  // Required.
  TNvServeur* Serveur = nullptr;
  // Nil: no security windows.
  TParametreSecuriteClientServeur* ParametresSecurite = nullptr;
  // The open base's file, empty when none; none: no base.
  std::function<std::string()> NomFichierBase;
  bool EnService = false;
  // The program's handlers, by command.
  std::map<TypeCommandeOperateur, std::function<void()>> Commandes;
  std::function<void()> SurQuitter;
  // None: a message box.
  TConfirmationOperateur Confirmer;
};

class TFormServeurPrincipal : public TFenetrePrincipale {
 public:
  explicit TFormServeurPrincipal(TContexteFormServeurPrincipal AContexte, QWidget* AParent = nullptr);
  // The form's destruction: the queue of windows to destroy emptied, the controls taken back from the
  // engine.
  ~TFormServeurPrincipal() override;

  IMoteurAffichage& Moteur() const { return *FMoteur; }
  TFenetresOperateurServeur& Fenetres() const { return *FFenetres; }
  TControleGroupesDeTravailQt* ControleGroupes() const { return FControleGroupes; }
  TControleOngletsEtAffichagesQt* ControleOnglets() const { return FControleOnglets; }
  TNvMainMenu* MenuPrincipal() const { return FMenu; }
  // The menu model the bar shows: one item per menu, its entries below it.
  TNvMenuItem& ModeleMenu() { return FModeleMenu; }
  // The bar's entry of a command's identifier (IdentifiantCommandeQuitter included); nil when none.
  QAction* ActionCommande(const std::string& AIdentifiant) const;

  // Runs the command (see the top of this file); false when it has no handler.
  bool ExecuterCommande(TypeCommandeOperateur ACommande);
  // The window's own handler of a command; empty when it has none.
  std::function<void()> HandlerPropre(TypeCommandeOperateur ACommande);

 protected:
  void closeEvent(QCloseEvent* AEvenement) override;

 private:
  // The exports towards outside programs and the GEP files window's processings.
  std::function<void()> HandlerEchangesGEP(TypeCommandeOperateur ACommande);
  std::function<void()> FicheBasesGEP(int32_t AChoix);
  void ConstruireAffichages();
  void ConstruireMenu();
  QWidget* CreerWidgetAffichage(TAffichage& AAffichage);
  std::string NomFichierBase() const;

  TContexteFormServeurPrincipal FContexte;
  std::unique_ptr<TFenetresOperateurServeur> FFenetres;
  IPtr<IMoteurAffichage> FMoteur;
  TControleOngletsEtAffichagesQt* FControleOnglets = nullptr;
  TControleGroupesDeTravailQt* FControleGroupes = nullptr;
  TNvMainMenu* FMenu = nullptr;
  TNvMenuItem FModeleMenu;
  std::map<std::string, QAction*> FActions;
  QMetaObject::Connection FConnexionOisivete;
  bool FQuitterAppele = false;
};

// Empties the queue of windows to destroy of the running graphical application; nothing when the
// running application is none or of another class.
void TraiterFenetresADetruireApplication();

// The main window of the process over that context (a former one freed first).
TFormServeurPrincipal* CreerFichesApplication(TContexteFormServeurPrincipal AContexte);
// The main window CreerFichesApplication made; nil when none.
TFormServeurPrincipal* FicheServeurPrincipal();
// Frees it; nothing when none.
void LibererFichesApplication();

}  // namespace nv
