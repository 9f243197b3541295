// The operator's network windows joined to a server component running in the process on 127.0.0.1
// (ports the system chooses), with real clients on the same event loop and a real users base: the
// connected users list follows the machines present by UDP and the TCP connections as they come, shows
// the supervisor's login, name and state, and one question disconnects the granted connection alone;
// the protocol trace window shows the orders received, live; the control panel follows the addresses
// seen; with the component listening, the settings and the ports cannot change, and once it is stopped
// the level set in the settings window is written and applied, the ports go to the component and back
// to its defaults, and closing the connections window has the storage save the component's parameters;
// the served base named anew is announced, and the component's handler put back when the windows go.
#include "ui/server/fenetres_composant_serveur.h"

#include <gtest/gtest.h>

#include <span>
#include <string>

#include "core/adresses.h"
#include "kernel/identifiants_cryptes.h"
#include "net/transport/sockets_qt.h"
#include "serveur/client_serveur.h"
#include "serveur/recherche_serveur.h"
#include "ui/server/fiche_protocole.h"
#include "ui/server/support/fenetres_essai.h"
#include "ui/server/support/utilisateurs_serveur_essai.h"

namespace nv::test {
namespace NV_FICHIER {

// The storage of the connection parameters: what the component gave it when asked to write.
class TStockageEspion : public TObjetInterfacable, public virtual IStockageParametresConnexionServeur {
  NV_CLASSE(TStockageEspion, TObjetInterfacable)
 public:
  TStockageEspion() : TObjetInterfacable(false) {}
  void Lire(IServeur*) override {}
  void Ecrire(IServeur* AServeur) override {
    IPtr<IServeurParametresStockes> s = As<IServeurParametresStockes>(AServeur);
    Ecrits.push_back(s->GetPortUdpLocal() + "/" + s->GetPortTcpLocal() + (s->GetChargementBase() ? " base" : ""));
  }
  std::vector<std::string> Ecrits;

 protected:
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override {
    return TrouverInterface<IStockageParametresConnexionServeur>(this, iid, obj) ||
           TObjetInterfacable::ObtenirInterface(iid, obj);
  }
};

class FenetresComposantServeur : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { AssurerApplicationQt(); }
  void SetUp() override {
    ASSERT_TRUE(U.Valide);
    // The supervisor's password, so that it may log in from a client.
    TypeMotDePasseCrypte m;
    ChaineVersMotDePasseCrypte(m, "MAITRE12");
    ASSERT_TRUE(ModifierMotDePasseUtilisateur(U.NumeroDeLogin("SPR"), m, true));
    Serveur.reset(Creer<TNvServeurDonnees>(Utilisateurs));
    // Found by the clients of this application only.
    Serveur->SetNomApplication(NomApplicationPresence);
    for (TCommunicationIp* t :
         {static_cast<TCommunicationIp*>(&Serveur->Tcp()), static_cast<TCommunicationIp*>(&Serveur->Udp())}) {
      t->FPortLocal = "0";
      t->FAdresseLocal = "127.0.0.1";
    }
    Serveur->Tcp().FDelaiArretImminentMs = 0;
    Serveur->FServeurUdp = true;
    Ecoute = std::make_unique<TEcouteTcpQt>(Serveur->Tcp());
    SocketUdp = std::make_unique<TSocketUdpQt>(Serveur->Udp());
    Parametres->Demarrer(&Serveur->BlackListage(), &Serveur->Udp().GetLimitationDemandeDePresence(), U.Dossier / "");
    Serveur->BlackListage().FLimiteBlackListageIP = 0xFFFFFFFF;
    Fenetres = std::make_unique<TFenetresOperateurServeur>(*Serveur, Parametres.get(), [this](const std::string& AQ) {
      Questions.push_back(AQ);
      return true;
    });
    ASSERT_TRUE(Serveur->Activer());
  }
  void TearDown() override {
    Fenetres.reset();
    Serveur->Desactiver();
    Ecoute.reset();
    SocketUdp.reset();
    Serveur.reset();
  }
  static bool Tourner(const std::function<bool()>& ACondition) {
    for (int i = 0; i < 250 && !ACondition(); ++i) TournerBoucleQt(20);
    return ACondition();
  }
  void Loguer(TNvClientServeur& AClient) {
    std::string erreur;
    ASSERT_TRUE(AClient.Connecter("127.0.0.1", Serveur->Tcp().GetPortNum(), erreur)) << erreur;
    ASSERT_EQ(AClient.Identifier("SPR", "MAITRE12"), LoginOk);
    ASSERT_EQ(AClient.Authentifier(), LoginOk);
    ASSERT_EQ(AClient.Loguer(DemandeModif).Resultat, LoginOk);
  }

  TUtilisateursServeurEssai U;
  TDialoguesEspionEnregistres D;
  TUtilisateursDeTable Utilisateurs{U.Gestion->GetBaseXiUTI()->TableUtilisateurs()};
  UniqueObjet<TNvServeurDonnees> Serveur;
  std::unique_ptr<TEcouteTcpQt> Ecoute;
  std::unique_ptr<TSocketUdpQt> SocketUdp;
  UniqueObjet<TParametreSecuriteClientServeur> Parametres{Creer<TParametreSecuriteClientServeur>()};
  std::unique_ptr<TFenetresOperateurServeur> Fenetres;
  std::vector<std::string> Questions;
};

TEST_F(FenetresComposantServeur, TheConnectedUsersAndTheTraceFollowTheComponentLive) {
  std::unique_ptr<TFicheUtilisateursConnectes> fiche(Fenetres->CreerFicheUtilisateursConnectes());
  QTableWidget* liste = fiche->FFrame->ListeConnections;
  TVueUtilisateurConnecte& vue = fiche->FFrame->Vue();
  EXPECT_EQ(liste->rowCount(), 0);
  Fenetres->AfficherLeSuiviDesConnexions();
  ASSERT_NE(FicheProtocole(), nullptr);
  EXPECT_EQ(FicheProtocole()->Modele()->rowCount(), 0);

  // A machine looking for the server: present, choosing a base.
  TRechercheServeurUdp recherche;
  recherche.FAdresseLocal = "127.0.0.1";
  TSocketUdpQt socket(recherche);
  TypeServeurTrouve trouve;
  ASSERT_TRUE(recherche.Chercher("127.0.0.1", Serveur->Udp().FPortSocket(), 5000, trouve));
  ASSERT_TRUE(Tourner([&] { return liste->rowCount() == 1; }));
  EXPECT_EQ(vue.Cellule(0, 1), "-");
  EXPECT_EQ(vue.Cellule(0, 3), "Choix d'une base");
  EXPECT_EQ(vue.Cellule(0, 4), "-");

  // A connection that never identifies, and the supervisor logged in from a client.
  TNvClientServeur anonyme, superviseur;
  std::string erreur;
  ASSERT_TRUE(anonyme.Connecter("127.0.0.1", Serveur->Tcp().GetPortNum(), erreur)) << erreur;
  Loguer(superviseur);
  ASSERT_TRUE(Tourner([&] { return liste->rowCount() == 3 && vue.Ligne(2).EstAccorde(); }));
  const TypeUtilisateur spr = U.Utilisateurs().Get(U.NumeroDeLogin("SPR"));
  EXPECT_EQ(vue.Cellule(2, 0).rfind("nv_client : ", 0), 0u) << vue.Cellule(2, 0);
  EXPECT_EQ(vue.Cellule(2, 1), "SPR");
  EXPECT_EQ(vue.Cellule(2, 2), spr.NomUtilisateur.empty() ? "-" : spr.NomUtilisateur);
  EXPECT_EQ(vue.Cellule(2, 3), LibelleEtatConnexion(AutoriseModif));
  EXPECT_EQ(vue.Cellule(1, 1), "-");
  EXPECT_EQ(vue.Cellule(1, 4), "");
  EXPECT_EQ(liste->item(2, 1)->text().toStdString(), "SPR");

  // The trace shows the orders received, live.
  TModeleTraceProtocole* modele = FicheProtocole()->Modele();
  bool login = false;
  for (int r = 0; r < modele->rowCount(); ++r)
    login = login || modele->index(r, 1).data().toString().startsWith("CM_DEMANDER_LOGIN (");
  EXPECT_TRUE(login);
  EXPECT_EQ(modele->index(0, 4).data().toString().toStdString(), "127.0.0.1");

  // The shown and expanded flags go to the component's table (whose display order follows them).
  const int32_t ident = vue.Ligne(2).IdentConnexion;
  Fenetres->Composant().SetAffiche(ident, false);
  Fenetres->Composant().SetDeploye(ident, true);
  fiche->Actualiser();
  EXPECT_EQ(liste->rowCount(), 2);
  const std::vector<TypeLigneClient> connectes = Fenetres->Composant().ClientsConnectes();
  ASSERT_EQ(connectes.size(), 2u);
  EXPECT_EQ(connectes.back().IdentConnexion, ident);
  EXPECT_TRUE(connectes.back().Deploye);
  Fenetres->Composant().SetAffiche(ident, true);
  fiche->Actualiser();
  ASSERT_EQ(liste->rowCount(), 3);
  EXPECT_EQ(vue.Ligne(2).IdentConnexion, ident);

  // Every row selected: one question, the granted connection alone disconnected.
  vue.Deconnecter({0, 1, 2});
  EXPECT_EQ(Questions, std::vector<std::string>{"Voulez-vous vraiment déconnecter les utilisateurs sélectionnés ?"});
  ASSERT_TRUE(Tourner([&] { return liste->rowCount() == 2; }));
  EXPECT_EQ(vue.Cellule(0, 3), "Choix d'une base");
  EXPECT_FALSE(vue.Ligne(1).EstAccorde());
  Fenetres->MasquerLeSuiviDesConnexions();
  EXPECT_FALSE(FicheProtocole()->isVisible());
}

// The served base named anew is announced to the windows; the component's handler is put back when
// the windows go.
TEST_F(FenetresComposantServeur, TheServedBasesNameIsAnnouncedUntilTheWindowsGo) {
  struct TEcoute {
    int Vus = 0;
    void Sur(TPublisher*, std::span<const std::string>, void*) { ++Vus; }
  } ecoute;
  TPublisherServeur* publisher = Fenetres->Composant().Publisher();
  const TypeCallbackNotification methode = TypeCallbackNotification::De(&ecoute, &TEcoute::Sur);
  publisher->Abonner(TPublisherServeur::EvenementServeur(ES_OnNomBaseChange), methode);
  Serveur->SetNomBase("Ecole.zyv");
  Serveur->SetNomBase("");
  EXPECT_EQ(ecoute.Vus, 2);
  publisher->Desabonner(TPublisherServeur::EvenementServeur(ES_OnNomBaseChange), methode);
  Fenetres.reset();
  EXPECT_FALSE(Serveur->FOnNomBaseChange);
}

TEST_F(FenetresComposantServeur, TheControlPanelFollowsTheAddressesSeen) {
  std::unique_ptr<TFrameParamSecuControle> panneau(Fenetres->CreerFrameParamSecuControle());
  ASSERT_NE(panneau, nullptr);
  EXPECT_EQ(panneau->Vue().NiveauSecurite(), 3u);
  TNvClientServeur client;
  std::string erreur;
  ASSERT_TRUE(client.Connecter("127.0.0.1", Serveur->Tcp().GetPortNum(), erreur)) << erreur;
  EXPECT_NE(client.Identifier("SPR", "FAUX"), LoginOk);
  ASSERT_TRUE(Tourner([&] {
    return panneau->ZyVSortedStringListIPPosteConnecte->Liste().Modele().RowCount() >
           panneau->ZyVSortedStringListIPPosteConnecte->Liste().Modele().FixedRows();
  }));
  ASSERT_FALSE(panneau->Vue().Adresses().empty());
  EXPECT_EQ(TVueParamSecuControle::TexteIP(panneau->Vue().Adresses()[0]), "127.0.0.1");
}

// The operator's command: the supervisor has a password, so it is a change asking the current one.
TEST_F(FenetresComposantServeur, TheOperatorsPasswordCommandChangesTheSupervisorsPassword) {
  bool passwordVisible = false;
  EXPECT_TRUE(Fenetres->ChangerMotDePasse([&](TFicheMotDePasse& AF) {
    passwordVisible = AF.Vue().PanelPasswordVisible;
    AF.Password->setText("MAITRE12");
    AF.NewPassword->setText("NOUVEAU34");
    AF.ConfirmPassword->setText("NOUVEAU34");
    AF.BtnOk->click();
    return AF.result() == QDialog::Accepted;
  }));
  EXPECT_TRUE(passwordVisible);
  EXPECT_EQ(U.MotDePasse("SPR"), "NOUVEAU34");
  std::unique_ptr<TFicheZYVUtilisateursConnectes> modale(Fenetres->CreerFicheZYVUtilisateursConnectes());
  EXPECT_EQ(modale->FFrame->ListeConnections->columnCount(), 5);
}

TEST_F(FenetresComposantServeur, SettingsAndPortsChangeOnlyOnceTheComponentIsStopped) {
  TStockageEspion stockage;
  TSingletonDictionnaireExtensions::AjouterExtension(IStockageParametresConnexionServeur::IID,
                                                     static_cast<IStockageParametresConnexionServeur*>(&stockage));
  std::unique_ptr<TFrameParamSecuGestion> gestion(Fenetres->CreerFrameParamSecuGestion());
  auto connexions = std::unique_ptr<TFrameParamConnexions>(Fenetres->CreerFrameParamConnexions(false));
  const std::string fichier = U.Dossier / "serveur.txt";
  const std::string texte = LireFichier(fichier);
  EXPECT_FALSE(gestion->TrackBarNiveauSecurite->isEnabled());
  EXPECT_FALSE(connexions->PanelSaisiePortDEcouteTCP->isEnabled());
  EXPECT_FALSE(connexions->BtnDefaut->isEnabled());
  EXPECT_FALSE(connexions->Vue().EntrerPort(TVueParamConnexions::TagTcp, "50000"));
  EXPECT_EQ(Serveur->Tcp().FPortLocal, "0");

  Serveur->Desactiver();
  gestion->Actualiser();
  connexions->Actualiser();
  ASSERT_TRUE(gestion->TrackBarNiveauSecurite->isEnabled());
  EXPECT_EQ(LireFichier(fichier), texte);  // opening wrote nothing
  gestion->TrackBarNiveauSecurite->setValue(4);
  EXPECT_EQ(Parametres->FNiveauDeSecurite, 4u);
  EXPECT_EQ(Serveur->Udp().GetLimitationDemandeDePresence().FNombreSignalerPresenceParSecondeMaximum, 50u);
  EXPECT_NE(LireFichier(fichier).find("NiveauSecurite:4;"), std::string::npos);

  ASSERT_TRUE(connexions->PanelSaisiePortDEcouteTCP->isEnabled());
  connexions->PanelSaisiePortDEcouteTCP->setText(" 50000 ");
  emit connexions->PanelSaisiePortDEcouteTCP->editingFinished();
  connexions->PanelSaisiePortDEcouteUDP->setText("50001");
  emit connexions->PanelSaisiePortDEcouteUDP->editingFinished();
  EXPECT_EQ(Serveur->Tcp().FPortLocal, "50000");
  EXPECT_EQ(Serveur->Udp().FPortLocal, "50001");
  connexions->CBChargerBase->click();
  EXPECT_TRUE(Fenetres->Composant().GetChargementBase());
  connexions.reset();
  EXPECT_EQ(stockage.Ecrits, std::vector<std::string>{"50001/50000 base"});

  connexions.reset(Fenetres->CreerFrameParamConnexions(false));
  connexions->BtnDefaut->click();
  EXPECT_EQ(Serveur->Tcp().FPortLocal, "0");
  EXPECT_EQ(Serveur->Udp().FPortLocal, "0");
  EXPECT_FALSE(connexions->CBChargerBase->isChecked());
  connexions.reset();
  EXPECT_EQ(stockage.Ecrits.back(), "0/0");
  TSingletonDictionnaireExtensions::SupprimerExtension(IStockageParametresConnexionServeur::IID);
  EXPECT_TRUE(D->Messages.empty()) << D->Messages.front();
}

}  // namespace NV_FICHIER
}  // namespace nv::test
