// The server's main window (see form_serveur_principal.h).
#include "ui/server/form_serveur_principal.h"

#include <filesystem>

#include <QAbstractEventDispatcher>
#include <QAction>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QThread>

#include "app/application_client_serveur_graphique.h"
#include "app/mode_exclusif_operateur.h"
#include "engine/domain/parcours_articles.h"
#include "exchange/import_produit/export_cloee.h"
#include "exchange/merge/courrier_assistance_zyv.h"
#include "ui/display/moteur_affichage.h"
#include "ui/server/commande_transfert_etablissement.h"
#include "ui/server/commandes_fusion.h"
#include "ui/server/dialogues_archivage.h"
#include "ui/server/fenetres_import_sconet.h"
#include "ui/server/fiche_assistant_gep.h"
#include "ui/server/fiche_base_gep.h"
#include "ui/server/fiche_changement_annee.h"
#include "ui/server/fiche_eleves_en_commun.h"
#include "ui/server/fiche_export_cloee.h"
#include "ui/server/fiche_exportation.h"
#include "ui/server/fiche_import_donnees.h"
#include "ui/server/fiche_recherche_fichiers.h"
#include "ui/server/fiche_selection.h"
#include "ui/server/fiches_import_stsweb.h"
#include "ui/server/fiches_stsweb.h"

namespace nv {

namespace {

using C = TypeCommandeOperateur;

// The process's main window made by CreerFichesApplication.
QPointer<TFormServeurPrincipal> GFicheServeurPrincipal;

// The cast gives null when there is no running application or it is of another class; that case
// and an empty title both fall back to the default title.
std::string TitreFenetre() {
  // varies: the running application is the program's, of any class of the chain.
  auto* application = dynamic_cast<TApplicationClientServeurGraphiqueZYV*>(TInstanceApplicationNorvane::Instance());
  if (application && !application->TitreFenetre().empty()) return application->TitreFenetre();
  return TitreFenetreServeurParDefaut;
}

// The processing kind of an STS-Web import command.
TypeTraitementGEP TraitementImportSTSWEB(TypeCommandeOperateur ACommande) {
  // HandlerPropre sends four commands here; the default branch serves the fourth,
  // ImporterVSEnseignantsSTSWEB. A new STS-Web command needs its own case, or it would silently
  // run as that one.
  switch (ACommande) {
    case C::ConstruireBaseSTSWEB: return TypeTraitementGEP::TG_ConstruireBase;
    case C::ImporterEtablissementSTSWEB: return TypeTraitementGEP::TG_ImporterBaseGEPSupplementaire;
    case C::CorrespondancesSTSWEB: return TypeTraitementGEP::TG_EtablirCorrespondances;
    default: return TypeTraitementGEP::TG_ImporterVSEnseignants;
  }
}

// The address of a display of the tree.
std::string Adresse(const char* AGroupe, const char* AOnglet, const char* AAffichage) {
  return TGroupesDeTravail::Adresse(AGroupe, AOnglet, AAffichage);
}

}  // namespace

// Called at the main loop's idle moment and once more from the window's destructor. It does
// nothing when the running application is not the graphical class.
void TraiterFenetresADetruireApplication() {
  // varies: the running application is the program's, of any class of the chain.
  if (auto* application = dynamic_cast<TApplicationClientServeurGraphique*>(TInstanceApplicationNorvane::Instance()))
    application->TraiterFenetresADetruire();
}

TFormServeurPrincipal::TFormServeurPrincipal(TContexteFormServeurPrincipal AContexte, QWidget* AParent)
    : TFenetrePrincipale(AParent), FContexte(std::move(AContexte)) {
  // Checked before anything else because the operator windows and the display factory dereference
  // Serveur without testing it. From here on only FContexte is valid, AContexte having been moved
  // from.
  if (!FContexte.Serveur) throw Exception("TFormServeurPrincipal : aucun composant serveur");
  setObjectName("FormServeurPrincipal");
  setWindowTitle(QString::fromStdString(TitreFenetre()));
  // Must exist before the displays are built: CreerWidgetAffichage asks this object for the user,
  // connection and security panels.
  FFenetres = std::make_unique<TFenetresOperateurServeur>(*FContexte.Serveur, FContexte.ParametresSecurite,
                                                          FContexte.Confirmer);
  ConstruireAffichages();
  ConstruireMenu();
  resize(900, 600);
  // The idle moment: the main loop is about to wait (not a nested loop, whose windows may be queued).
  if (QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance())
    FConnexionOisivete = connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, this, [] {
      // The main exec() runs at level 1, and a dialog's exec() on top of it at level 2. A window
      // queued while the dialog is open therefore waits until control is back in the main loop.
      if (QThread::currentThread()->loopLevel() <= 1) TraiterFenetresADetruireApplication();
    });
}

TFormServeurPrincipal::~TFormServeurPrincipal() {
  // Cut first, so the idle handler cannot fire during the teardown; the call below then does its
  // work one last time.
  disconnect(FConnexionOisivete);
  TraiterFenetresADetruireApplication();
  if (FMoteur) {
    TNvCompositionAffichage* composition = FMoteur->GetCompositionAffichage();
    // The current display is dropped only if the engine still shows it in this window's tabs; a
    // composition attached to another client area is left alone.
    if (composition && composition->ZoneClient() == FControleOnglets) FMoteur->ChangerAffichage(nullptr, nullptr);
    // The engine may outlive this window, as it can come from GetMoteurAffichage, so it must not
    // keep pointers to the two controls about to be deleted.
    FMoteur->SetControles(nullptr, nullptr);
  }
  // The reverse links are cut too, while the engine and the groups still exist, so that deleting
  // the controls below does not lead back to them.
  FControleOnglets->SetMoteur(nullptr);
  FControleOnglets->OublierWidgets();
  FControleGroupes->SetGroupesDeTravail(nullptr);
  // The displays borrow the operator's windows: they go first.
  delete centralWidget();
  // Left to Qt, the central widget would be deleted by the base class destructor, after the
  // members and so after FFenetres. Hence the explicit delete above, and this reset only once it
  // is done.
  FFenetres.reset();
}

// The context's function is asked on each call, so handlers and the base panel see the current
// file and not the one open at construction. Without a function the name is empty.
std::string TFormServeurPrincipal::NomFichierBase() const {
  return FContexte.NomFichierBase ? FContexte.NomFichierBase() : std::string();
}

void TFormServeurPrincipal::ConstruireAffichages() {
  // An engine that already exists is reused, and the server's groups are added to its tree;
  // otherwise one is created with the server's groups and composition.
  FMoteur = GetMoteurAffichage();
  if (!FMoteur)
    FMoteur = IPtr<IMoteurAffichage>(
        Creer<TMoteurAffichage>(Creer<TGroupesDeTravailServeur>(), Creer<TCompositionAffichageServeur>(), ""));
  TNvGroupesDeTravail* groupes = FMoteur->GetGroupesDeTravail();
  if (groupes) {
    AjouterGroupesServeur(*groupes);
    // The security tab follows the same condition as the GestionSecurite and ControleSecurite
    // commands in HandlerPropre; change them together, or a menu entry could lead to an inactive
    // tab.
    if (TObjetAffichage* reseau = groupes->Trouver(IDGroupeReseau))
      if (TObjetAffichage* securite = reseau->FCollectionAffichageFils->Trouver(IDOngletSecurite))
        securite->FActif = FContexte.ParametresSecurite != nullptr;
  }

  auto* centre = new QWidget(this);
  auto* disposition = new QHBoxLayout(centre);
  // The tabs do not know the server's panels: they call back into this window to get the widget of
  // a display, so the callback is valid only as long as the window is.
  FControleOnglets = new TControleOngletsEtAffichagesQt([this](TAffichage& A) { return CreerWidgetAffichage(A); });
  FControleGroupes = new TControleGroupesDeTravailQt(*FControleOnglets, centre);
  FControleGroupes->setFixedWidth(180);
  disposition->addWidget(FControleGroupes);
  // The groups keep their fixed 180 pixels and the stretch factor gives the rest to the tabs:
  // about 720 of the initial 900, less margins and spacing.
  disposition->addWidget(FControleOnglets, 1);
  FControleOnglets->setParent(centre);
  setCentralWidget(centre);

  // Both controls report a choice to the engine instead of changing each other; the engine knows
  // the two of them through SetControles and is the one place where the display changes.
  const auto permuter = [this](const std::string& AAdresse) { FMoteur->PermuterSurAffichage(AAdresse, false); };
  FControleOnglets->SetSurChoix(permuter);
  FControleGroupes->SetSurChoix(permuter);
  FControleOnglets->SetMoteur(FMoteur.get());
  FControleGroupes->SetGroupesDeTravail(groupes);
  FMoteur->SetControles(FControleOnglets, FControleGroupes);
  // Comes last because the first switch needs the controls, the groups and the engine already
  // linked to each other.
  FMoteur->PermuterSurAffichage(IDGroupeBase, false);
}

// Maps a display's identifier to a new widget. An identifier not listed here gives null, so a
// display added to the server's tree also needs a line here.
QWidget* TFormServeurPrincipal::CreerWidgetAffichage(TAffichage& AAffichage) {
  const std::string& id = AAffichage.FID;
  // The panels' functions capture this reference and run after the method has returned. That is
  // valid because it designates the context's server, which must outlive the panels, and not a
  // local object.
  TNvServeur& serveur = *FContexte.Serveur;
  if (id == IDAffichageBase)
    return new TPanneauLignes([this, &serveur] { return LignesEtatBase(serveur, NomFichierBase()); });
  if (id == IDAffichageTaches) return new TPanneauLignes([&serveur] { return LignesTachesServeur(serveur); });
  if (id == IDAffichageUtilisateurs) return FFenetres->CreerFicheUtilisateursConnectes();
  if (id == IDAffichageConnexions) return FFenetres->CreerFrameParamConnexions(FContexte.EnService);
  if (id == IDAffichageSecuGestion) return FFenetres->CreerFrameParamSecuGestion();
  if (id == IDAffichageSecuControle) return FFenetres->CreerFrameParamSecuControle();
  return nullptr;
}

// Builds the action of a command without running it; an empty function means that the command is
// unavailable. ConstruireMenu calls this for commands merely to know whether to enable them, so
// the switch itself must have no visible effect: all work belongs inside the returned functions.
std::function<void()> TFormServeurPrincipal::HandlerPropre(TypeCommandeOperateur ACommande) {
  // The address is copied into the returned function, which outlives both this helper and the call
  // that made it.
  const auto montrer = [this](std::string AAdresse) {
    return [this, AAdresse] { FMoteur->PermuterSurAffichage(AAdresse, false); };
  };
  switch (ACommande) {
    // No handler of the window's own: these entries stay disabled unless the context's Commandes
    // supplies one.
    case C::VerifierBase:
    case C::CorrigerBase: return {};
    case C::ModeExclusif:
      return [] {
        // The state is read at the click, which makes the command a toggle: mode held, it asks for
        // false; not held, or no mode object, it asks for true.
        IPtr<IModeExclusifOperateur> mode = GetModeExclusifOperateur();
        const bool detenu = mode && mode->ModeExclusifOperateur();
        ChangerModeExclusifOperateur(!detenu, AE_ChangementManuelMode, "ModeExclusif", false);
      };
    case C::ParametresConnexion: return montrer(Adresse(IDGroupeReseau, IDOngletConnexion, IDAffichageConnexions));
    case C::UtilisateursConnectes:
      return [this] {
        // The pointer frees the dialog as soon as exec() returns; with the parent alone, each use
        // would leave one more dialog alive until the main window closes.
        std::unique_ptr<TFicheZYVUtilisateursConnectes> fiche(FFenetres->CreerFicheZYVUtilisateursConnectes(this));
        fiche->exec();
      };
    case C::SuiviConnexions: return [this] { FFenetres->AfficherLeSuiviDesConnexions(); };
    case C::GestionSecurite:
      // Tested while the handler is being built, not at the click, so that the menu entry is
      // disabled when there are no security parameters.
      if (!FContexte.ParametresSecurite) return {};
      return montrer(Adresse(IDGroupeReseau, IDOngletSecurite, IDAffichageSecuGestion));
    case C::ControleSecurite:
      if (!FContexte.ParametresSecurite) return {};
      return montrer(Adresse(IDGroupeReseau, IDOngletSecurite, IDAffichageSecuControle));
    case C::ChangerMotDePasse: return [this] { FFenetres->ChangerMotDePasse(); };
    case C::AdministrerUtilisateurs: return [this] { FFenetres->AdministrerBaseUtilisateur(this); };
    case C::ChangementAnneeScolaire:
      return [] {
        // Fetched at the click, since the base can change after the menu is built; with no base
        // the command ends without a message.
        TBaseXiZYV* base = BaseZyvCourante();
        if (!base) return;
        TSuiviChangementAnneeFenetres suivi;
        TypeChangementAnneeScolaire parametres;
        EditerParametresChangementAnneeScolaire(*base, QRect(), parametres, true, true, &suivi);
      };
    case C::ArchiverBase:
      return [] {
        TDialoguesArchivageFenetres dialogues;
        ArchiverBaseFenetre(dialogues);
      };
    case C::RestaurerArchive:
      return [] {
        TDialoguesArchivageFenetres dialogues;
        RestaurerArchiveFenetre(dialogues);
      };
    case C::Importer:
    case C::ImporterPressePapiers:
    case C::ImporterBaseSQL:
    case C::ImporterAnnuaire: {
      // C::Importer is the case left over at the end of the chain and gives
      // tsiTexteAvecSeparateur. The kind is settled now and copied into the handler.
      const TypeSourceImport genre = ACommande == C::ImporterPressePapiers ? tsiClipboard
                                     : ACommande == C::ImporterBaseSQL     ? tsiSQL
                                     : ACommande == C::ImporterAnnuaire    ? tsiLDAP
                                                                           : tsiTexteAvecSeparateur;
      return [this, genre] {
        // The import starts from the folder of the base: "/data/ecole/base" gives "/data/ecole",
        // with no final separator.
        TFicheNewImport::ImporterDonnees(genre, std::filesystem::path(NomFichierBase()).parent_path().string(), this);
      };
    }
    case C::ExportCLOEECours: return [] { ExporterCLOEEAvecFenetres(TypeExportCLOEE::Cours); };
    case C::ExportCLOEESemaines: return [] { ExporterCLOEEAvecFenetres(TypeExportCLOEE::Semaines); };
    case C::ExportCLOEEEleves: return [] { ExporterCLOEEAvecFenetres(TypeExportCLOEE::Eleves); };
    case C::FusionnerBase:
    case C::ConvertirBase:
      // The flag is computed when the function is created, because ACommande no longer exists when
      // the handler runs.
      return [fusion = ACommande == C::FusionnerBase] {
        TDialoguesFusionFenetres dialogues;
        fusion ? LancerFusionDeBase(dialogues) : ConvertirBase(dialogues);
      };
    case C::EnvoyerAssistance: return [] { TCourrierAssistanceZYV::Lancer(false); };
    case C::ExportSTSWEBAssistant: return [this] { LancerAssistantSTSWEBFenetre(false, this); };
    case C::EnvoiSTSWEB: return [this] { LancerAssistantSTSWEBFenetre(true, this); };
    case C::VisionnerSTSWEB: return [this] { VisionnerDocumentSTSWebFenetre(this); };
    case C::ExportGEPAssistant: return [this] { LancerAssistantGEPFenetre(TypeModeImportExport::ExportGEP, this); };
    case C::TransfererEtablissement:
      return [this] { TransfererEtablissementFenetre(QuestionsTransfertFenetres(this)); };
    case C::ConstruireBaseSTSWEB:
    case C::ImporterEtablissementSTSWEB:
    case C::CorrespondancesSTSWEB:
    case C::ImporterVSEnseignantsSTSWEB:
      return [this, genre = TraitementImportSTSWEB(ACommande)] { ImporterSTSWEBFenetre(genre, this); };
    case C::ExportGEP:
    case C::ExportPROSEC:
    case C::ExportCharlemagne:
    case C::ExportTamBrix:
    case C::ExportSocleENT:
    case C::ExportTamBrixHeberge:
    case C::ImporterBaseGEP:
    case C::CorrespondancesGEP:
    case C::EnseignantsGEP:
    case C::ImporterElevesGEP:
    case C::MettreAJourElevesGEP:
    case C::PrevisionnelGEP:
    case C::ImporterSconet:
    case C::DeuxiemeBaseGEP:
    case C::ElevesGEPSTSWEB:
    case C::MiseAJourElevesGEPSTSWEB: return HandlerEchangesGEP(ACommande);
  }
  // The switch has no default, so a command without a case ends here with no handler, and its
  // entry is disabled unless the program provides one.
  return {};
}

std::function<void()> TFormServeurPrincipal::HandlerEchangesGEP(TypeCommandeOperateur ACommande) {
  switch (ACommande) {
    case C::ImporterBaseGEP: return FicheBasesGEP(0);
    case C::CorrespondancesGEP: return FicheBasesGEP(2);
    case C::EnseignantsGEP: return FicheBasesGEP(3);
    case C::ImporterElevesGEP: return FicheBasesGEP(4);
    case C::MettreAJourElevesGEP: return FicheBasesGEP(5);
    case C::PrevisionnelGEP: return FicheBasesGEP(-1);
    case C::ImporterSconet: return [] { ImporterSconetFenetre(); };
    case C::DeuxiemeBaseGEP: return FicheBasesGEP(-2);
    case C::ElevesGEPSTSWEB: return FicheBasesGEP(6);
    case C::MiseAJourElevesGEPSTSWEB: return FicheBasesGEP(7);
    // The six export commands leave the switch here; the ten others have already returned. A new
    // import without a case would be treated as an export.
    default: break;
  }
  // Three commands share ExportDBase and differ only by the flags below: ExportTamBrix has both
  // false, ExportTamBrixHeberge sets heberge, ExportSocleENT sets socle.
  const TypeModeImportExport genre = ACommande == C::ExportGEP           ? TypeModeImportExport::ExportGEP
                                     : ACommande == C::ExportPROSEC      ? TypeModeImportExport::ExportPROSEC
                                     : ACommande == C::ExportCharlemagne ? TypeModeImportExport::ExportCharlemagne
                                                                         : TypeModeImportExport::ExportDBase;
  const bool heberge = ACommande == C::ExportTamBrixHeberge, socle = ACommande == C::ExportSocleENT;
  return [this, genre, heberge, socle] {
    // Unlike the data import, this call passes the folder with a final slash: "/data/ecole/base"
    // gives "/data/ecole/".
    ExporterAvecFenetres(genre, std::filesystem::path(NomFichierBase()).parent_path().string() + "/", heberge, socle);
  };
}

std::function<void()> TFormServeurPrincipal::FicheBasesGEP(int32_t AChoix) {
  return [this, AChoix] { LancerFicheBasesGEP(AChoix, TypeModeImportExport::ImportGEP, this); };
}

// The program's handler wins over the window's own, and an empty function in Commandes counts as
// absent. The result says that a handler was found and run, not that its work succeeded; false
// means nothing was done.
bool TFormServeurPrincipal::ExecuterCommande(TypeCommandeOperateur ACommande) {
  const auto programme = FContexte.Commandes.find(ACommande);
  std::function<void()> handler =
      programme != FContexte.Commandes.end() && programme->second ? programme->second : HandlerPropre(ACommande);
  if (!handler) return false;
  handler();
  return true;
}

// Works in two passes: the command table fills the model FModeleMenu, then the model is turned
// into Qt menus and actions, with FActions indexing the actions by identifier.
void TFormServeurPrincipal::ConstruireMenu() {
  FMenu = new TNvMainMenu(this);
  FMenu->setObjectName("MenuPrincipal");
  // Unskinned, the bar and its menus take the window's colours: dark text on the face colour, the
  // menus plain (the bar's own defaults, white on white, wait for a skin's colour set).
  FMenu->FColor = clBtnFace;
  FMenu->FFontColor = clWindowText;
  FMenu->FDegrade = false;
  setMenuBar(FMenu);
  // The model: one item per menu, in the order of the bar, holding its commands in table order.
  std::map<TypeMenuCommande, TNvMenuItem*> menus;
  // Links each model entry to its line of the table for the second pass. The pointers designate
  // the table's own elements, which is why the loop takes them by reference.
  std::map<const TNvMenuItem*, const TCommandeOperateur*> commandes;
  for (const TCommandeOperateur& commande : TCommandesOperateur::Liste()) {
    // The reference into the map is null the first time a menu is met, and creating the menu fills
    // it. The bar follows the first appearance in the table, not the map's order: commands of
    // menus B, A, B give B then A, with two entries in B.
    TNvMenuItem*& menu = menus[commande.Menu];
    if (!menu) menu = FModeleMenu.Ajouter(std::make_unique<TNvMenuItem>(LibelleMenuCommande(commande.Menu)));
    TNvMenuItem* entree = menu->Ajouter(std::make_unique<TNvMenuItem>(commande.Libelle));
    const TypeCommandeOperateur type = commande.Commande;
    // Only the command's value is captured; the handler is looked up again at each click through
    // ExecuterCommande.
    entree->SetOnClick([this, type](TNvMenuItem&) { ExecuterCommande(type); });
    commandes[entree] = &commande;
  }
  // Quit closes the first menu, after a separator. It is not entered in commandes, and that
  // absence is how the second pass recognises it. With an empty table there is no menu and so no
  // Quit.
  if (FModeleMenu.Count() > 0) {
    TNvMenuItem* premier = FModeleMenu.Items(0);
    premier->Ajouter(CreerSeparateur());
    premier->Ajouter(std::make_unique<TNvMenuItem>(LibelleCommandeQuitter))->SetOnClick([this](TNvMenuItem&) {
      close();
    });
  }

  // The bar shows the model: each entry's action runs the entry's click.
  for (size_t m = 0; m < FModeleMenu.Count(); ++m) {
    TNvMenuItem* modeleMenu = FModeleMenu.Items(m);
    QMenu* menu = FMenu->AjouterMenu(modeleMenu->Caption());
    for (size_t e = 0; e < modeleMenu->Count(); ++e) {
      TNvMenuItem* entree = modeleMenu->Items(e);
      // Separators get no object name and no place in FActions.
      if (entree->EstSeparateur()) {
        FMenu->AjouterElement(menu, entree->Caption(), {});
        continue;
      }
      // The action holds a bare pointer to an entry owned by FModeleMenu, so entries must not be
      // removed from the model while the bar can still trigger them.
      QAction* action = FMenu->AjouterElement(menu, entree->Caption(), [entree] { entree->Click(); });
      const auto commande = commandes.find(entree);
      const std::string identifiant =
          commande == commandes.end() ? IdentifiantCommandeQuitter : commande->second->Identifiant;
      if (commande != commandes.end()) {
        const auto programme = FContexte.Commandes.find(commande->second->Commande);
        // Same precedence as ExecuterCommande, so an enabled entry has something to run. It is
        // evaluated once, here: a condition that changes later does not update the entry.
        action->setEnabled((programme != FContexte.Commandes.end() && programme->second) ||
                           static_cast<bool>(HandlerPropre(commande->second->Commande)));
      }
      action->setObjectName(QString::fromStdString(std::string("Commande_") + identifiant));
      action->setVisible(entree->Visible());
      FActions[identifiant] = action;
    }
  }
  // Quit has the desktop's key (Ctrl+Q), as in any window of the operator's session.
  if (QAction* quitter = ActionCommande(IdentifiantCommandeQuitter)) {
    quitter->setShortcut(QKeySequence::Quit);
    quitter->setShortcutContext(Qt::WindowShortcut);
    // The action is attached to the window as well as to its menu, so the window-wide shortcut has
    // the window itself as its context.
    addAction(quitter);
  }
  FMenu->MenuAdded();
}

// Takes the table's identifier, without the "Commande_" prefix of the object name; an unknown one
// gives null.
QAction* TFormServeurPrincipal::ActionCommande(const std::string& AIdentifiant) const {
  const auto trouve = FActions.find(AIdentifiant);
  return trouve == FActions.end() ? nullptr : trouve->second;
}

// The base class decides first: if it refuses, the window stays open and nothing is signalled. The
// flag is raised before the call, so SurQuitter runs at most once even if it closes the window
// again.
void TFormServeurPrincipal::closeEvent(QCloseEvent* AEvenement) {
  TFenetrePrincipale::closeEvent(AEvenement);
  if (!AEvenement->isAccepted() || FQuitterAppele) return;
  FQuitterAppele = true;
  if (FContexte.SurQuitter) FContexte.SurQuitter();
}

TFormServeurPrincipal* CreerFichesApplication(TContexteFormServeurPrincipal AContexte) {
  // The old window must go before the new one is built: its destructor clears the controls of the
  // engine, and if both used the same engine, a later deletion would detach the new window's.
  LibererFichesApplication();
  GFicheServeurPrincipal = new TFormServeurPrincipal(std::move(AContexte));
  // The selection form, hidden until a window asks it, centred on the main window.
  CreerFicheSelection(GFicheServeurPrincipal);
  // The questions and the common pupils' window of student management.
  InstallerDialoguesGestionEleve();
  return GFicheServeurPrincipal;
}

// Null before creation and again once the window is destroyed, by whatever path, because the
// global is a QPointer.
TFormServeurPrincipal* FicheServeurPrincipal() { return GFicheServeurPrincipal; }

// Undoes the creation in reverse, the selection form before the main window it was created on.
// Deleting the window resets the QPointer, so a repeated call, or one made before any creation,
// deletes a null pointer and has no effect on the window.
void LibererFichesApplication() {
  LibererFicheSelection();
  delete GFicheServeurPrincipal.data();
}

}  // namespace nv
