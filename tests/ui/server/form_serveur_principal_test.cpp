// The server's main window over a server component running in the process on 127.0.0.1, with a real
// users base: its four workgroups, switched by address through the display engine (the registered one,
// whose tree it completes, or its own); a client logged in over loopback shown in the connected users'
// list, then gone; the base's and the server's state; every operator command of the registry in its
// menu, the program's handlers run and the commands without one disabled, Quit closing the window and
// asking the application to stop once; the exclusive mode's command taking and leaving the mode for the
// operator; the queue of windows to destroy emptied at the idle moment and by the window's destruction;
// the start-up step that makes the process's main window.
#include "ui/server/form_serveur_principal.h"

#include <gtest/gtest.h>

#include <QMenu>
#include <string>
#include <vector>

#include "app/application_client_serveur_graphique.h"
#include "app/mode_exclusif_operateur.h"
#include "core/extensions.h"
#include "kernel/identifiants_cryptes.h"
#include "net/transport/sockets_qt.h"
#include "serveur/client_serveur.h"
#include "ui/server/fiche_selection.h"
#include "ui/server/support/fenetres_essai.h"
#include "ui/server/support/utilisateurs_serveur_essai.h"

namespace nv::test {
namespace NV_FICHIER {

// The graphical application the queue of windows to destroy belongs to.
class TApplicationEssai : public TApplicationClientServeurGraphiqueZYV {
  NV_CLASSE(TApplicationEssai, TApplicationClientServeurGraphiqueZYV)
 public:
  using TApplicationClientServeurGraphiqueZYV::TApplicationClientServeurGraphiqueZYV;
  void InitialiserSkin() override {}
};

// A window of the queue: says when it is destroyed.
class TFenetreEnFile : public TObject {
 public:
  explicit TFenetreEnFile(int& ADetruites) : FDetruites(ADetruites) {}
  ~TFenetreEnFile() override { ++FDetruites; }

 private:
  int& FDetruites;
};

class FormServeurPrincipal : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { AssurerApplicationQt(); }
  void SetUp() override {
    ASSERT_TRUE(U.Valide);
    TypeMotDePasseCrypte m;
    ChaineVersMotDePasseCrypte(m, "MAITRE12");
    ASSERT_TRUE(ModifierMotDePasseUtilisateur(U.NumeroDeLogin("SPR"), m, true));
    Serveur.reset(Creer<TNvServeurDonnees>(Utilisateurs));
    Serveur->Tcp().FPortLocal = "0";
    Serveur->Tcp().FAdresseLocal = "127.0.0.1";
    Serveur->Tcp().FDelaiArretImminentMs = 0;
    Ecoute = std::make_unique<TEcouteTcpQt>(Serveur->Tcp());
    Parametres->Demarrer(&Serveur->BlackListage(), &Serveur->Udp().GetLimitationDemandeDePresence(), U.Dossier / "");
    ASSERT_TRUE(Serveur->Activer());
  }
  void TearDown() override {
    Fenetre.reset();
    Serveur->Desactiver();
    Ecoute.reset();
    Serveur.reset();
  }
  TContexteFormServeurPrincipal Contexte() {
    TContexteFormServeurPrincipal contexte;
    contexte.Serveur = Serveur.get();
    contexte.ParametresSecurite = Parametres.get();
    contexte.NomFichierBase = [this] { return NomFichier; };
    contexte.SurQuitter = [this] { ++Quittes; };
    contexte.Confirmer = [](const std::string&) { return true; };
    return contexte;
  }
  static bool Tourner(const std::function<bool()>& ACondition) {
    for (int i = 0; i < 250 && !ACondition(); ++i) TournerBoucleQt(20);
    return ACondition();
  }

  TUtilisateursServeurEssai U;
  TDialoguesEspionEnregistres D;
  TUtilisateursDeTable Utilisateurs{U.Gestion->GetBaseXiUTI()->TableUtilisateurs()};
  UniqueObjet<TNvServeurDonnees> Serveur;
  std::unique_ptr<TEcouteTcpQt> Ecoute;
  UniqueObjet<TParametreSecuriteClientServeur> Parametres{Creer<TParametreSecuriteClientServeur>()};
  std::unique_ptr<TFormServeurPrincipal> Fenetre;
  std::string NomFichier = "/donnees/Base.zyv";
  int Quittes = 0;
};

// The widget the window shows, as a T; nil when it is none.
template <class T>
T* Montre(TFormServeurPrincipal& AFenetre) {
  // varies: each display has a widget of its own class.
  return dynamic_cast<T*>(AFenetre.ControleOnglets()->WidgetMontre());
}

// The display engine of the process, for the life of the object.
class TMoteurEnregistre {
 public:
  explicit TMoteurEnregistre(TNvGroupesDeTravail* AGroupes)
      : Moteur(Creer<TMoteurAffichage>(AGroupes, Creer<TCompositionAffichageServeur>(), "")) {
    TSingletonDictionnaireExtensions::AjouterExtension(IMoteurAffichage::IID, Moteur.get());
  }
  ~TMoteurEnregistre() { TSingletonDictionnaireExtensions::SupprimerExtension(IMoteurAffichage::IID); }
  IPtr<IMoteurAffichage> Moteur;
};

TEST_F(FormServeurPrincipal, TheFourWorkgroupsSwitchByAddressThroughTheEngine) {
  // The registered engine's tree holds a workgroup of its own: the window adds the server's after it.
  auto* groupes = Creer<TNvGroupesDeTravail>();
  groupes->Ajouter<TGroupeDeTravail>("AUTRE");
  TMoteurEnregistre enregistre(groupes);
  Fenetre = std::make_unique<TFormServeurPrincipal>(Contexte());
  EXPECT_EQ(&Fenetre->Moteur(), enregistre.Moteur.get());
  std::vector<std::string> ids;
  for (size_t i = 0; i < groupes->Count(); ++i) ids.push_back(groupes->Items(i)->FID);
  EXPECT_EQ(ids, (std::vector<std::string>{"AUTRE", "BASE", "SERVEURACTIF", "RESEAU", "TACHES"}));
  for (const char* id : {"BASE", "SERVEURACTIF", "RESEAU", "TACHES"}) {
    QToolButton* bouton = Fenetre->findChild<QToolButton*>(QString("GroupeDeTravail_") + id);
    ASSERT_NE(bouton, nullptr) << id;
    EXPECT_EQ(bouton, Fenetre->ControleGroupes()->Bouton(id));
  }
  // The window opens on the base.
  EXPECT_EQ(enregistre.Moteur->GetIDAffichageCourant(), "BASE.ETAT.BASEOUVERTE");
  EXPECT_TRUE(Fenetre->ControleGroupes()->Bouton("BASE")->isChecked());

  struct Cas {
    const char* Adresse;
    const char* Affiche;
    bool (*Widget)(TFormServeurPrincipal&);
  };
  const Cas cas[] = {
      {"SERVEURACTIF", "SERVEURACTIF.UTILISATEURS.SERVEURACTIFLISTEUTILISATEURS",
       [](TFormServeurPrincipal& F) { return Montre<TFicheUtilisateursConnectes>(F) != nullptr; }},
      {"RESEAU", "RESEAU.CONNEXION.PARAMCONNEXLISTE",
       [](TFormServeurPrincipal& F) { return Montre<TFrameParamConnexions>(F) != nullptr; }},
      {"RESEAU.SECURITE", "RESEAU.SECURITE.PARAMSECUADRESSE",
       [](TFormServeurPrincipal& F) { return Montre<TFrameParamSecuGestion>(F) != nullptr; }},
      {"RESEAU.SECURITE.PARAMSECUCONNEX", "RESEAU.SECURITE.PARAMSECUCONNEX",
       [](TFormServeurPrincipal& F) { return Montre<TFrameParamSecuControle>(F) != nullptr; }},
      {"TACHES", "TACHES.TACHES.TACHESSERVEUR",
       [](TFormServeurPrincipal& F) { return Montre<TPanneauLignes>(F) != nullptr; }},
      {"BASE", "BASE.ETAT.BASEOUVERTE", [](TFormServeurPrincipal& F) { return Montre<TPanneauLignes>(F) != nullptr; }},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Adresse);
    EXPECT_TRUE(enregistre.Moteur->PermuterSurAffichage(c.Adresse, false));
    EXPECT_EQ(enregistre.Moteur->GetIDAffichageCourant(), c.Affiche);
    EXPECT_TRUE(c.Widget(*Fenetre));
  }
  EXPECT_FALSE(enregistre.Moteur->PermuterSurAffichage("RESEAU.INCONNU", false));
  EXPECT_EQ(enregistre.Moteur->GetIDAffichageCourant(), "BASE.ETAT.BASEOUVERTE");

  // The base's state, as the program tells it.
  auto* base = Montre<TPanneauLignes>(*Fenetre);
  ASSERT_NE(base, nullptr);
  EXPECT_EQ(base->Textes(), (std::vector<std::string>{"Fichier : /donnees/Base.zyv", "État : ouverte, non servie",
                                                      "Serveur : à l'écoute", "Mode exclusif : aucun"}));
  NomFichier.clear();
  base->Actualiser();
  EXPECT_EQ(base->Textes().front(), "Aucune base ouverte");

  // The window gone, the engine has no controls and no display of the window's.
  Fenetre.reset();
  EXPECT_FALSE(enregistre.Moteur->PermuterSurAffichage("TACHES", false));
  EXPECT_EQ(enregistre.Moteur->GetIDAffichageCourant(), "");
}

TEST_F(FormServeurPrincipal, WithoutSecuritySettingsOrEngineTheWindowHasItsOwn) {
  ASSERT_FALSE(GetMoteurAffichage());
  TContexteFormServeurPrincipal contexte = Contexte();
  contexte.ParametresSecurite = nullptr;
  Fenetre = std::make_unique<TFormServeurPrincipal>(std::move(contexte));
  EXPECT_TRUE(Fenetre->Moteur().PermuterSurAffichage("RESEAU", false));
  EXPECT_EQ(Fenetre->Moteur().GetIDAffichageCourant(), "RESEAU.CONNEXION.PARAMCONNEXLISTE");
  EXPECT_FALSE(Fenetre->Moteur().PermuterSurAffichage("RESEAU.SECURITE", false));
  for (const char* commande : {"GestionSecurite", "ControleSecurite"})
    EXPECT_FALSE(Fenetre->ActionCommande(commande)->isEnabled()) << commande;
  // The server's work.
  ASSERT_TRUE(Fenetre->Moteur().PermuterSurAffichage("TACHES", false));
  auto* taches = Montre<TPanneauLignes>(*Fenetre);
  ASSERT_NE(taches, nullptr);
  EXPECT_EQ(taches->Textes(), (std::vector<std::string>{
                                  "Port TCP écouté : " + std::to_string(Serveur->Tcp().GetPortNum()),
                                  "Port UDP de présence : aucun", "Base servie : aucune", "Mode exclusif : aucun"}));
}

// The registered engine's tree outlives a window: the security tab follows the settings of each window.
TEST_F(FormServeurPrincipal, TheSecurityTabFollowsEachWindowsSettings) {
  TMoteurEnregistre enregistre(Creer<TNvGroupesDeTravail>());
  for (bool avecParametres : {false, true, false}) {
    SCOPED_TRACE(avecParametres);
    TContexteFormServeurPrincipal contexte = Contexte();
    if (!avecParametres) contexte.ParametresSecurite = nullptr;
    Fenetre = std::make_unique<TFormServeurPrincipal>(std::move(contexte));
    EXPECT_EQ(enregistre.Moteur->PermuterSurAffichage("RESEAU.SECURITE", false), avecParametres);
    Fenetre.reset();
  }
}

TEST_F(FormServeurPrincipal, AClientLoggedInShowsInTheConnectedUsersThenLeaves) {
  Fenetre = std::make_unique<TFormServeurPrincipal>(Contexte());
  Fenetre->ControleGroupes()->Bouton("SERVEURACTIF")->click();
  auto* fiche = Montre<TFicheUtilisateursConnectes>(*Fenetre);
  ASSERT_NE(fiche, nullptr);
  QTableWidget* liste = fiche->FFrame->ListeConnections;
  EXPECT_EQ(liste->rowCount(), 0);
  {
    TNvClientServeur client;
    std::string erreur;
    ASSERT_TRUE(client.Connecter("127.0.0.1", Serveur->Tcp().GetPortNum(), erreur)) << erreur;
    ASSERT_EQ(client.Identifier("SPR", "MAITRE12"), LoginOk);
    ASSERT_EQ(client.Authentifier(), LoginOk);
    ASSERT_EQ(client.Loguer(DemandeModif).Resultat, LoginOk);
    ASSERT_TRUE(Tourner([&] { return liste->rowCount() == 1 && fiche->FFrame->Vue().Ligne(0).EstAccorde(); }));
    EXPECT_EQ(fiche->FFrame->Vue().Cellule(0, 1), "SPR");
    client.Deconnecter();
  }
  EXPECT_TRUE(Tourner([&] { return liste->rowCount() == 0; }));
}

TEST_F(FormServeurPrincipal, TheMenuHoldsEveryCommandAndQuitAsksTheStopOnce) {
  std::vector<TypeCommandeOperateur> lances;
  TContexteFormServeurPrincipal contexte = Contexte();
  contexte.Commandes[TypeCommandeOperateur::VerifierBase] = [&] {
    lances.push_back(TypeCommandeOperateur::VerifierBase);
  };
  contexte.Commandes[TypeCommandeOperateur::ParametresConnexion] = [&] {
    lances.push_back(TypeCommandeOperateur::ParametresConnexion);
  };
  Fenetre = std::make_unique<TFormServeurPrincipal>(std::move(contexte));

  // Expected: each menu of the registry in its order with its commands, Quit at the end of the first.
  std::vector<std::pair<std::string, std::vector<std::string>>> attendus;
  for (const TCommandeOperateur& c : TCommandesOperateur::Liste()) {
    if (attendus.empty() || attendus.back().first != LibelleMenuCommande(c.Menu))
      attendus.push_back({LibelleMenuCommande(c.Menu), {}});
    attendus.back().second.push_back(std::string(c.Libelle) + "/Commande_" + c.Identifiant);
  }
  attendus.front().second.push_back("/");
  attendus.front().second.push_back("Quitter/Commande_Quitter");
  std::vector<std::pair<std::string, std::vector<std::string>>> lus;
  for (QAction* barre : Fenetre->MenuPrincipal()->actions()) {
    ASSERT_NE(barre->menu(), nullptr);
    lus.push_back({barre->text().toStdString(), {}});
    for (QAction* a : barre->menu()->actions())
      lus.back().second.push_back(a->text().toStdString() + "/" + a->objectName().toStdString());
  }
  EXPECT_EQ(lus, attendus);
  ASSERT_EQ(Fenetre->ModeleMenu().Count(), attendus.size());
  for (size_t i = 0; i < attendus.size(); ++i) {
    EXPECT_EQ(Fenetre->ModeleMenu().Items(i)->Caption(), attendus[i].first);
    EXPECT_EQ(Fenetre->ModeleMenu().Items(i)->Count(), attendus[i].second.size());
  }

  // The program's handlers run; the window's own one switches; without either the entry is disabled.
  Fenetre->ActionCommande("VerifierBase")->trigger();
  Fenetre->ActionCommande("ParametresConnexion")->trigger();
  EXPECT_EQ(lances, (std::vector<TypeCommandeOperateur>{TypeCommandeOperateur::VerifierBase,
                                                        TypeCommandeOperateur::ParametresConnexion}));
  EXPECT_EQ(Fenetre->Moteur().GetIDAffichageCourant(), "BASE.ETAT.BASEOUVERTE");
  Fenetre->ActionCommande("ControleSecurite")->trigger();
  EXPECT_EQ(Fenetre->Moteur().GetIDAffichageCourant(), "RESEAU.SECURITE.PARAMSECUCONNEX");
  EXPECT_FALSE(Fenetre->ActionCommande("CorrigerBase")->isEnabled());
  EXPECT_FALSE(Fenetre->ExecuterCommande(TypeCommandeOperateur::CorrigerBase));
  for (const char* commande :
       {"VerifierBase", "ModeExclusif", "SuiviConnexions", "ChangerMotDePasse", "ArchiverBase", "RestaurerArchive",
        "ConstruireBaseSTSWEB", "ImporterEtablissementSTSWEB", "CorrespondancesSTSWEB", "ImporterVSEnseignantsSTSWEB"})
    EXPECT_TRUE(Fenetre->ActionCommande(commande)->isEnabled()) << commande;

  Fenetre->show();
  Fenetre->ActionCommande(IdentifiantCommandeQuitter)->trigger();
  EXPECT_EQ(Quittes, 1);
  EXPECT_FALSE(Fenetre->isVisible());
  Fenetre->close();
  EXPECT_EQ(Quittes, 1);
}

// The exclusive mode's command takes the mode for the operator, then leaves it; the server's work says
// who holds it.
TEST_F(FormServeurPrincipal, TheExclusiveModesCommandTakesAndLeavesItForTheOperator) {
  TSingletonDictionnaireExtensions::AjouterExtension(IModeExclusifOperateur::IID,
                                                     static_cast<IModeExclusifOperateur*>(Serveur.get()));
  struct TRetrait {
    ~TRetrait() { TSingletonDictionnaireExtensions::SupprimerExtension(IModeExclusifOperateur::IID); }
  } retrait;
  Fenetre = std::make_unique<TFormServeurPrincipal>(Contexte());
  ASSERT_TRUE(Fenetre->Moteur().PermuterSurAffichage("TACHES", false));
  auto* taches = Montre<TPanneauLignes>(*Fenetre);
  ASSERT_NE(taches, nullptr);
  for (const char* detenteur : {"l'opérateur", "aucun", "l'opérateur"}) {
    SCOPED_TRACE(detenteur);
    Fenetre->ActionCommande("ModeExclusif")->trigger();
    EXPECT_EQ(Serveur->ModeExclusifOperateur(), std::string(detenteur) != "aucun");
    taches->Actualiser();
    EXPECT_EQ(taches->Textes().at(3), std::string("Mode exclusif : ") + detenteur);
  }
  Serveur->QuitterModeExclusifOperateur();
}

TEST_F(FormServeurPrincipal, TheQueueOfWindowsToDestroyIsEmptiedWhenIdleAndAtTheEnd) {
  UniqueObjet<TApplicationEssai> application(Creer<TApplicationEssai>(std::vector<std::string>{"/essai/serveur"}));
  TInstanceApplicationNorvane::Enregistrer(application.get());
  struct TOubli {
    ~TOubli() { TInstanceApplicationNorvane::Oublier(); }
  } oubli;
  Fenetre = std::make_unique<TFormServeurPrincipal>(Contexte());
  int detruites = 0;
  TObject* fenetre = new TFenetreEnFile(detruites);
  ASSERT_TRUE(application->AjouterFenetreADetruire(fenetre, &fenetre));
  // The idle moment: the loop is about to wait.
  EXPECT_TRUE(Tourner([&] { return detruites == 1; }));
  EXPECT_EQ(fenetre, nullptr);
  EXPECT_FALSE(application->ListesFenetresADetruireCreees());
  // The window's destruction empties it too.
  TObject* autre = new TFenetreEnFile(detruites);
  ASSERT_TRUE(application->AjouterFenetreADetruire(autre, &autre));
  Fenetre.reset();
  EXPECT_EQ(detruites, 2);
  EXPECT_EQ(autre, nullptr);
}

TEST_F(FormServeurPrincipal, TheStartUpStepMakesTheProcesssMainWindow) {
  EXPECT_EQ(FicheServeurPrincipal(), nullptr);
  TFormServeurPrincipal* fiche = CreerFichesApplication(Contexte());
  ASSERT_NE(fiche, nullptr);
  EXPECT_EQ(FicheServeurPrincipal(), fiche);
  EXPECT_EQ(FenetrePrincipale(), fiche);
  EXPECT_EQ(fiche->windowTitle().toStdString(), TitreFenetreServeurParDefaut);
  // The selection form beside it, hidden until a window asks it.
  ASSERT_NE(FicheSelection(), nullptr);
  EXPECT_FALSE(FicheSelection()->isVisible());
  EXPECT_EQ(FicheSelection()->parentWidget(), fiche);
  TFormServeurPrincipal* seconde = CreerFichesApplication(Contexte());
  EXPECT_EQ(FicheServeurPrincipal(), seconde);
  EXPECT_EQ(FenetrePrincipale(), seconde);
  EXPECT_EQ(FicheSelection()->parentWidget(), seconde);
  LibererFichesApplication();
  EXPECT_EQ(FicheServeurPrincipal(), nullptr);
  EXPECT_EQ(FenetrePrincipale(), nullptr);
  EXPECT_EQ(FicheSelection(), nullptr);
  LibererFichesApplication();
}

}  // namespace NV_FICHIER
}  // namespace nv::test
