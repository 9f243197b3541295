// The client session against the server component over real TCP on 127.0.0.1 (a port the system
// chooses), both on one event loop: identification, authentication (frames turn AES both ways), login,
// the built-in services and a test service through proxies, the request signals, a base stream in
// pieces, a cut stream, messages, the refusals a client meets on the way, a change of the users base
// reaching the logged-in clients, and the server found by its UDP presence.
#include "serveur/client_serveur.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <functional>
#include <memory>

#include "app/gestion_base_utilisateurs.h"
#include "core/extensions.h"
#include "core/support/aller_retour.h"
#include "core/support/dossier_temporaire.h"
#include "core/support/octets.h"
#include "kernel/comportements_reseau.h"
#include "kernel/identifiants_cryptes.h"
#include "kernel/support/base_reseau_fixtures.h"
#include "net/services/support/services_essai.h"
#include "net/transport/codes_ordres.h"
#include "net/transport/sockets_qt.h"
#include "net/transport/support/transport_essai.h"
#include "serveur/appel_par_nom.h"
#include "serveur/recherche_serveur.h"
#include "serveur/services_integres.h"
#include "serveur/support/serveur_essai.h"
#include "users/diffusion_base_utilisateurs.h"
#include "users/support/bases_utilisateurs_essai.h"

#include <QCoreApplication>
#include <QTcpSocket>
#include <QThread>
#include <QUdpSocket>

namespace nv::test {
namespace NV_FICHIER {

class ClientServeur : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { AssurerApplicationQt("serveur_composant_tests"); }
  void SetUp() override {
    DeclarerClassesServicesEssai();
    FUtilisateurs.Ajouter("SPR", "maitre", GU_SuperUtilisateur);
    FUtilisateurs.Ajouter("DUPONT", "secret", GU_Standard);
    FUtilisateurs.Ajouter("MARTIN", "autre", GU_Standard);
    Serveur.reset(Creer<TNvServeurDonnees>(FUtilisateurs));
    Serveur->Tcp().FDelaiArretImminentMs = 0;
    Serveur->Tcp().FPortLocal = "0";
    Serveur->Tcp().FAdresseLocal = "127.0.0.1";
    Serveur->BlackListage().FLimiteBlackListageIP = 0xFFFFFFFF;
    Ecoute = std::make_unique<TEcouteTcpQt>(Serveur->Tcp());
    ASSERT_TRUE(Serveur->Activer());
    Port = Serveur->Tcp().GetPortNum();
    Publiee.reset(Creer<TListeProxiesServicesInvocables>());
    Service = IPtr<TServiceEssai>(Creer<TServiceEssai>(Publiee.get()));
    Creer<TServiceGestionProxies>(Publiee.get());
    CreerServicesIntegres([this](uint32_t AGenre) { return AGenre == 1 ? Publiee.get() : nullptr; });
  }
  void TearDown() override {
    LibererServicesIntegres();
    Service = nullptr;
    Publiee.reset();
    Serveur->Desactiver();
    Ecoute.reset();
    Serveur.reset();
  }

  // A client connected and logged in as ALogin.
  void Loguer(TNvClientServeur& AClient, const std::string& ALogin, const std::string& AMotDePasse) {
    std::string erreur;
    ASSERT_TRUE(AClient.Connecter("127.0.0.1", Port, erreur)) << erreur;
    ASSERT_EQ(AClient.Identifier(ALogin, AMotDePasse), LoginOk);
    ASSERT_EQ(AClient.Authentifier(), LoginOk);
    const TypeReponseLogin r = AClient.Loguer(DemandeModif);
    ASSERT_EQ(r.Resultat, LoginOk);
    ASSERT_EQ(r.Statut, AutoriseModif);
  }
  // Turns the event loop until ACondition holds or 5 s have passed; whether it holds.
  static bool Tourner(const std::function<bool()>& ACondition) {
    for (int i = 0; i < 250 && !ACondition(); ++i) TournerBoucleQt(20);
    return ACondition();
  }
  std::vector<TypeClient> Lignes() {
    std::vector<TypeClient> lignes;
    TXiClientConnecte* t = Serveur->Tcp().ClientsConnectes();
    for (uint32_t n : t->Numeros(TXiClientConnecte::IndexIdent)) lignes.push_back(*t->Client(n));
    return lignes;
  }

  TChiffrementInstalle FChiffrement;
  TUtilisateursEssai FUtilisateurs;
  UniqueObjet<TNvServeurDonnees> Serveur;
  std::unique_ptr<TEcouteTcpQt> Ecoute;
  uint16_t Port = 0;
  UniqueObjet<TListeProxiesServicesInvocables> Publiee;
  IPtr<TServiceEssai> Service;
};

// The user the users-base changes below are about.
TypeUtilisateur Leroy() {
  TypeUtilisateur u;
  u.Ident = 31;
  u.NomUtilisateur = "Leroy";
  ChaineVersLoginCrypte(u.LoginUtilisateur, "LEROY");
  ChaineVersMotDePasseCrypte(u.MotDePasse, "x");
  return u;
}

// The calling side's proxy of I on a list, through the client's link.
template <class I>
IPtr<I> Distant(TInterlocuteurReseau* AInterlocuteur, const TGUID& AListe) {
  IPtr<TProxyAutoServiceInvocable> proxy = NouveauProxyAuto<I>();
  proxy->SetInvocateur(IPtr<IInvocateurService>(Creer<TInvocateurReseau>(AInterlocuteur, AListe)));
  return As<I>(proxy.get());
}

TEST_F(ClientServeur, UnClientSeLogueAppelleLesServicesEtSeDeconnecte) {
  TNvClientServeur client;
  std::vector<uint32_t> signaux;
  client.Tcp().FSurOrdreRecu = [&](const TypeOrdreServeur& AOrdre) {
    if (AOrdre.Code == CM_SIGNALER_DEBUT_REQUETE || AOrdre.Code == CM_SIGNALER_FIN_REQUETE)
      signaux.push_back(AOrdre.Code);
  };
  Loguer(client, " dupont", "Secret");
  // Both ends encipher: the server's row has both entries in mode 2.
  ASSERT_EQ(Lignes().size(), 1u);
  const TypeClient ligne = Lignes()[0];
  EXPECT_TRUE(client.Authentifie());
  EXPECT_EQ(ligne.Flux->Infos.Format[EntreeEmission].Mode, ModeTrameCryptee);
  EXPECT_EQ(ligne.Flux->Infos.Format[EntreeReception].Mode, ModeTrameCryptee);
  EXPECT_EQ(ligne.Flux->Infos.Format[EntreeReception].Clef, client.Tcp().Flux().Infos.Format[EntreeEmission].Clef);
  EXPECT_EQ(ligne.GenreClient, GP_Client);
  EXPECT_EQ(LoginCrypteVersChaine(ligne.Login), "DUPONT");

  IPtr<TLienClient> lien = client.Lien();
  UniqueObjet<TInterlocuteurClientUnique> interlocuteur(
      Creer<TInterlocuteurClientUnique>(IPtr<ICommuniquantReseau>(lien.get()), 0));
  const TGUID liste = Distant<IServiceBasePubliee>(interlocuteur.get(), TListeProxiesExecutable::IdentifiantExecutable)
                          ->IdentifiantReseauBasePubliee(1);
  EXPECT_EQ(liste, Publiee->GetIdentifiantReseau());
  const TypeTableauProxies proxies =
      Distant<IServiceGestionProxies>(interlocuteur.get(), liste)->TableauProxies(VisibiliteProduit);
  EXPECT_FALSE(proxies.empty());
  EXPECT_EQ(Distant<IServiceEssaiDerive>(interlocuteur.get(), liste)->Compter(41), 42u);
  // A kind of base that designates none comes back as the server's exception.
  AttendreErreur<Exception>(
      [&] {
        Distant<IServiceBasePubliee>(interlocuteur.get(), TListeProxiesExecutable::IdentifiantExecutable)
            ->IdentifiantReseauBasePubliee(7);
      },
      FormaterMessage(MsgGenreBaseInconnu, {"7"}));
  // Every request was bracketed by its signals (the signals may trail the answer on the wire).
  client.Attendre([&] { return signaux.size() >= 8; });
  ASSERT_EQ(signaux.size(), 8u);
  for (size_t i = 0; i < signaux.size(); i += 2) {
    EXPECT_EQ(signaux[i], CM_SIGNALER_DEBUT_REQUETE);
    EXPECT_EQ(signaux[i + 1], CM_SIGNALER_FIN_REQUETE);
  }

  client.Deconnecter();
  EXPECT_FALSE(client.Tcp().Connecte());
  EXPECT_TRUE(Tourner([&] { return Lignes().empty(); }));
}

TEST_F(ClientServeur, LesRefusRencontresEnChemin) {
  struct Cas {
    const char* Nom;
    const char* Login;
    const char* MotDePasse;
    uint8_t Identification;  // what Identifier answers
  };
  const Cas cas[] = {
      {"login inconnu", "DURAND", "secret", LoginInconnu},
      // The server knows the login; its challenge does not decipher under a wrong password.
      {"mauvais mot de passe", "DUPONT", "faux", MotDePasseIncorrect},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    TNvClientServeur client;
    std::string erreur;
    ASSERT_TRUE(client.Connecter("127.0.0.1", Port, erreur)) << erreur;
    EXPECT_EQ(client.Identifier(c.Login, c.MotDePasse), c.Identification);
    // Nothing to prove: no authentication is sent, the frames stay compressed.
    EXPECT_EQ(client.Authentifier(), MotDePasseIncorrect);
    EXPECT_FALSE(client.Authentifie());
    // A login without authentication is refused.
    const TypeReponseLogin r = client.Loguer(DemandeModif);
    EXPECT_EQ(r.Statut, NonAutorise);
    EXPECT_EQ(r.Resultat, ConnexionRefusee);
    client.Deconnecter();
  }
}

TEST_F(ClientServeur, UnFluxDeBaseArriveEnMorceauxEtUnFluxCoupeNeDonneRien) {
  std::string base(150 * 1024, '\0');
  // Bytes that zlib cannot shrink much, so that the stream takes three pieces.
  uint32_t x = 12345;
  for (char& c : base) {
    x = x * 1103515245u + 12345u;
    c = static_cast<char>(x >> 24);
  }
  Serveur->FSurPreparerStream = [&](TypeGenreStream AGenre, const TypeContexteRequete&, std::string& AContenu) {
    if (AGenre != StreamBase) return false;
    AContenu = base;
    return true;
  };
  TNvClientServeur client;
  Loguer(client, "DUPONT", "secret");
  std::vector<uint32_t> positions;
  std::vector<size_t> morceaux;
  client.Tcp().FSurOrdreRecu = [&](const TypeOrdreServeur& AOrdre) {
    if (AOrdre.Code == CM_ENVOYER_STREAM) morceaux.push_back(AOrdre.Donnees.size() - TailleEnveloppeStream);
  };
  std::string recu, erreur;
  ASSERT_TRUE(client.Telecharger(StreamBase, recu, erreur)) << erreur;
  EXPECT_EQ(recu, base);
  ASSERT_EQ(morceaux.size(), 3u);
  EXPECT_EQ(morceaux[0], 65536u);
  EXPECT_EQ(morceaux[1], 65536u);
  // The stream of user information is refused by this server.
  EXPECT_FALSE(client.Telecharger(StreamInfosUtilisateur, recu, erreur));
  EXPECT_EQ(erreur, MsgFluxRefuse);
  EXPECT_TRUE(recu.empty());

  // The server cuts the connection after the first piece: an error, nothing kept.
  const int32_t ident = Lignes()[0].IdentConnexion;
  client.Tcp().FSurOrdreRecu = [&](const TypeOrdreServeur& AOrdre) {
    if (AOrdre.Code == CM_ENVOYER_STREAM) Serveur->DeconnecterClient(static_cast<uint32_t>(ident), MDA_Aucun);
  };
  recu = "avant";
  EXPECT_FALSE(client.Telecharger(StreamBase, recu, erreur));
  EXPECT_TRUE(recu.empty());
  EXPECT_EQ(erreur, MsgFluxIncomplet);
}

TEST_F(ClientServeur, LeFichierDeLUtilisateurMonteEtRedescendEtUnEnvoiCoupeNeChangeRien) {
  ApplicationEnregistree application;
  DossierTemporaire dossier;
  ASSERT_TRUE(dossier.Valide());
  nv_test_reseau::TBaseReseauFixture base(dossier.Chemin());
  Serveur->SetNetBase(base.NetBase);
  TNvClientServeur client;
  Loguer(client, "DUPONT", "secret");
  // DUPONT, the second user (ident 102), a user of kind 0.
  const std::string fichier = dossier / "fixture/UTILISATEURS/00_00000066.util";
  auto contenu = [](uint32_t AGraine) {
    std::string c(100 * 1024, '\0');
    for (char& o : c) {
      AGraine = AGraine * 1103515245u + 12345u;
      o = static_cast<char>(AGraine >> 24);
    }
    return c;
  };
  const std::string premier = contenu(1);
  std::string erreur;
  ASSERT_TRUE(client.Televerser(StreamInfosUtilisateur, Compte(premier), erreur)) << erreur;
  EXPECT_TRUE(LireFichier(fichier) == premier);
  std::string recu;
  ASSERT_TRUE(client.Telecharger(StreamInfosUtilisateur, recu, erreur)) << erreur;
  EXPECT_TRUE(recu == Compte(premier));
  // This server takes no base from a client.
  EXPECT_FALSE(client.Televerser(StreamBase, "une base", erreur));
  EXPECT_EQ(erreur, MsgFluxRefuse);

  // The connection goes when the second piece is asked: the file stays as it was.
  const int32_t ident = Lignes()[0].IdentConnexion;
  client.Tcp().FSurOrdreRecu = [&](const TypeOrdreServeur& AOrdre) {
    if (AOrdre.Code == CM_DEMANDER_STREAM_SUIVANT && AOrdre.Donnees.substr(4, 4) != std::string(4, '\0'))
      Serveur->DeconnecterClient(static_cast<uint32_t>(ident), MDA_Aucun);
  };
  EXPECT_FALSE(client.Televerser(StreamInfosUtilisateur, Compte(contenu(2)), erreur));
  EXPECT_EQ(erreur, MsgFluxIncomplet);
  EXPECT_TRUE(LireFichier(fichier) == premier);
  Serveur->SetNetBase(nullptr);
}

TEST_F(ClientServeur, UnMessageAtteintLesConnexionsDuDestinataireAvecLeVraiExpediteur) {
  TNvClientServeur dupont1, dupont2, martin;
  Loguer(dupont1, "DUPONT", "secret");
  Loguer(dupont2, "DUPONT", "secret");
  Loguer(martin, "MARTIN", "autre");
  martin.EnvoyerMessage("dupont", "Salle 12 libre");
  for (TNvClientServeur* c : {&dupont1, &dupont2}) {
    TypeOrdreServeur o;
    ASSERT_TRUE(c->AttendreOrdre(CM_ENVOYER_MESSAGE, o));
    ASSERT_EQ(o.Donnees.size(), sizeof(TypeMessageStr));
    TypeMessageStr m;
    std::memcpy(&m, o.Donnees.data(), sizeof m);
    EXPECT_EQ(m.Msg.AnsiVersChaine(), "Salle 12 libre");
    EXPECT_EQ(LoginCrypteVersChaine(m.UtilisateurEmet), "MARTIN");
  }
  TypeOrdreServeur o;
  martin.FDelaiMs = 200;
  EXPECT_FALSE(martin.AttendreOrdre(CM_ENVOYER_MESSAGE, o));
}

// A method called by name, as nv_client --appeler does: the proxy found among those the server handed
// out, the call over TCP, the service's refusal raised again here with its class and message.
TEST_F(ClientServeur, UneMethodeAppeleeParSonNomPasseParLeReseau) {
  TNvClientServeur client;
  Loguer(client, "DUPONT", "secret");
  IPtr<TLienClient> lien = client.Lien();
  UniqueObjet<TInterlocuteurClientUnique> interlocuteur(
      Creer<TInterlocuteurClientUnique>(IPtr<ICommuniquantReseau>(lien.get()), 0));
  const TGUID liste = Distant<IServiceBasePubliee>(interlocuteur.get(), TListeProxiesExecutable::IdentifiantExecutable)
                          ->IdentifiantReseauBasePubliee(1);
  const TypeTableauProxies proxies =
      Distant<IServiceGestionProxies>(interlocuteur.get(), liste)->TableauProxies(VisibiliteProduit);
  TProxyGeneriqueServiceInvocable* proxy = ChercherProxyParNom(proxies, "IServiceEssaiDerive");
  ASSERT_NE(proxy, nullptr);
  proxy->SetInvocateur(IPtr<IInvocateurService>(Creer<TInvocateurReseau>(interlocuteur.get(), liste)));
  const auto texte = [](const std::vector<TSortieAppel>& ASorties) {
    std::string r;
    for (const TSortieAppel& s : ASorties) r += s.Nom + "=" + s.Texte + ";";
    return r;
  };
  const TLecteurSecret aucun = [] { return std::string(); };
  EXPECT_EQ(texte(AppelerParNom(*proxy, "Doubler", {"21"}, aucun)), "Result=42;");
  EXPECT_EQ(texte(AppelerParNom(*proxy, "Decomposer", {"Bonjour"}, aucun)), "Result=onjour;APremier=B;ALongueur=7;");
  try {
    AppelerParNom(*proxy, "Diviser", {"1", "0"}, aucun);
    FAIL() << "la division par zéro aurait dû être refusée";
  } catch (const std::exception& e) {
    EXPECT_EQ(TexteErreurAppel(e), "EOperationNonApplicable : division par zéro");
  }
  client.Deconnecter();
}

// A sender that leaves at once, as the command-line client does: what it sent before its goodbye still
// reaches the server, and the message its addressee's connections.
TEST_F(ClientServeur, UnMessageEnvoyeJusteAvantLaDeconnexionArriveQuandMeme) {
  TNvClientServeur dupont1, dupont2;
  Loguer(dupont1, "DUPONT", "secret");
  Loguer(dupont2, "DUPONT", "secret");
  {
    TNvClientServeur martin;
    Loguer(martin, "MARTIN", "autre");
    martin.EnvoyerMessage("DUPONT", "Salle 12 libre");
    martin.Deconnecter();
  }
  for (TNvClientServeur* c : {&dupont1, &dupont2}) {
    TypeOrdreServeur o;
    ASSERT_TRUE(c->AttendreOrdre(CM_ENVOYER_MESSAGE, o));
    TypeMessageStr m;
    ASSERT_EQ(o.Donnees.size(), sizeof m);
    std::memcpy(&m, o.Donnees.data(), sizeof m);
    EXPECT_EQ(m.Msg.AnsiVersChaine(), "Salle 12 libre");
    EXPECT_EQ(LoginCrypteVersChaine(m.UtilisateurEmet), "MARTIN");
  }
  // The goodbye arrived too: the server dropped the sender's row.
  EXPECT_TRUE(Tourner([&] { return Lignes().size() == 2; }));
}

// A logged-in client's connection handed to a thread of its own is read there, and what the client sends
// and waits for from that thread goes and comes while the server turns this thread's loop; handed back,
// it is this thread's again.
TEST_F(ClientServeur, UneConnexionConfieeAUnAutreFilYEstLueEtYEcrit) {
  TNvClientServeur dupont, martin;
  Loguer(dupont, "DUPONT", "secret");
  Loguer(martin, "MARTIN", "autre");
  QThread fil;
  fil.start();
  QObject contexte;
  contexte.moveToThread(&fil);
  // Runs ATache on the thread, this thread's loop turning until it has run.
  auto surLeFil = [&](const std::function<void()>& ATache) {
    std::atomic<bool> fait{false};
    QMetaObject::invokeMethod(
        &contexte,
        [&] {
          ATache();
          fait.store(true);
        },
        Qt::QueuedConnection);
    return Tourner([&] { return fait.load(); });
  };
  std::atomic<QThread*> lecteur{nullptr};
  dupont.Tcp().FSurOrdreRecu = [&](const TypeOrdreServeur& AOrdre) {
    if (AOrdre.Code == CM_ENVOYER_MESSAGE) lecteur.store(QThread::currentThread());
  };
  ASSERT_TRUE(DeplacerConnexionClientQt(dupont.Tcp(), &fil));

  martin.EnvoyerMessage("DUPONT", "Salle 12 libre");
  ASSERT_TRUE(Tourner([&] { return lecteur.load() != nullptr; }));
  EXPECT_EQ(lecteur.load(), &fil);
  // The thread sends, then waits on its own loop for a message this thread sends meanwhile.
  std::atomic<bool> attend{false}, fait{false};
  std::string texteRecuSurLeFil;
  QMetaObject::invokeMethod(
      &contexte,
      [&] {
        dupont.EnvoyerMessage("MARTIN", "Recu");
        TypeOrdreServeur garde;
        dupont.Tcp().Prendre(CM_ENVOYER_MESSAGE, garde);  // the first message, kept as it came
        attend.store(true);
        TypeOrdreServeur o;
        TypeMessageStr m;
        if (dupont.AttendreOrdre(CM_ENVOYER_MESSAGE, o) && o.Donnees.size() == sizeof m) {
          std::memcpy(&m, o.Donnees.data(), sizeof m);
          texteRecuSurLeFil = m.Msg.AnsiVersChaine();
        }
        fait.store(true);
      },
      Qt::QueuedConnection);
  TypeOrdreServeur recu;
  ASSERT_TRUE(martin.AttendreOrdre(CM_ENVOYER_MESSAGE, recu));
  TypeMessageStr m;
  ASSERT_EQ(recu.Donnees.size(), sizeof m);
  std::memcpy(&m, recu.Donnees.data(), sizeof m);
  EXPECT_EQ(m.Msg.AnsiVersChaine(), "Recu");
  EXPECT_EQ(LoginCrypteVersChaine(m.UtilisateurEmet), "DUPONT");
  ASSERT_TRUE(Tourner([&] { return attend.load(); }));
  martin.EnvoyerMessage("DUPONT", "Reponse");
  ASSERT_TRUE(Tourner([&] { return fait.load(); }));
  EXPECT_EQ(texteRecuSurLeFil, "Reponse");

  // Handed back, the connection is read by this thread again.
  ASSERT_TRUE(surLeFil([&] { DeplacerConnexionClientQt(dupont.Tcp(), QCoreApplication::instance()->thread()); }));
  fil.quit();
  fil.wait();
  lecteur.store(nullptr);
  martin.EnvoyerMessage("DUPONT", "Retour");
  ASSERT_TRUE(Tourner([&] { return lecteur.load() != nullptr; }));
  EXPECT_EQ(lecteur.load(), QThread::currentThread());
  dupont.Tcp().FSurOrdreRecu = nullptr;
  dupont.Deconnecter();
}

// A client's connection is none of a socket layer's making: nothing to hand over.
TEST_F(ClientServeur, UnTransportSansConnexionNeSeConfiePas) {
  TNvClientServeur client;
  QThread fil;
  EXPECT_FALSE(DeplacerConnexionClientQt(client.Tcp(), &fil));
}

// A change of the server's users base reaches each logged-in client as one order, which applies it to
// the client's copy of the users base.
TEST_F(ClientServeur, UnChangementDeLaBaseUtilisateursAtteintLesClientsLogues) {
  IPtr<IGestionBaseUtilisateurs> serveur = GestionnaireUtilisateursEssai(modeSrv);
  IPtr<IGestionBaseUtilisateurs> copie = GestionnaireUtilisateursEssai(modeCli);
  auto enregistrer = [](IGestionBaseUtilisateurs* G) { EnregistrerGestionnaireUtilisateurs(G); };
  enregistrer(serveur.get());
  TGestionnaireInterlocuteurs::SetInterlocuteurClientsLogues(
      Creer<TInterlocuteurClientsLogues>(IPtr<ICommuniquantReseau>(Serveur.get())));
  TGestionnaireInterlocuteurs::SetInterlocuteurClientsConnectes(
      Creer<TInterlocuteurClientsConnectes>(IPtr<ICommuniquantReseau>(Serveur.get())));
  TNvClientServeur dupont, martin;
  Loguer(dupont, "DUPONT", "secret");
  Loguer(martin, "MARTIN", "autre");
  {
    TDiffusionModificationsBaseUtilisateurs diffusion;
    ASSERT_NE(CreerUtilisateurAnnonce(*serveur, Leroy()), 0u);
    for (TNvClientServeur* c : {&dupont, &martin}) {
      TypeOrdreServeur o;
      ASSERT_TRUE(c->AttendreOrdre(CM_ENVOYER_OrdreReseau, o));
      TypeOrdreReseauLu lu;
      ASSERT_TRUE(LireOrdreReseauTcp(o.Donnees.data(), static_cast<uint32_t>(o.Donnees.size()), lu));
      EXPECT_EQ(lu.Nom, "TOrdreModificationUtilisateur");
      enregistrer(copie.get());
      UniqueObjet<TObject> ordre = LireObjet(std::string(lu.Buffer), TFSModeRequete::ClasseFormat());
      // varies: read back from bytes, the object is of the class they name
      auto* modification = dynamic_cast<TOrdreReseau*>(ordre.get());
      ASSERT_NE(modification, nullptr);
      modification->TraiterLocalement();
      enregistrer(serveur.get());
    }
    ITableUtilisateurs* recue = copie->GetBaseXiUTI()->TableUtilisateurs();
    TypeUtilisateur lu;
    ASSERT_TRUE(recue->TryGet(recue->IdentEnNumero(31), lu));
    EXPECT_EQ(lu.NomUtilisateur, "Leroy");
    EXPECT_EQ(LoginCrypteVersChaine(lu.LoginUtilisateur), "LEROY");
  }
  enregistrer(nullptr);
  TGestionnaireInterlocuteurs::SetInterlocuteurClientsLogues(nullptr);
  TGestionnaireInterlocuteurs::SetInterlocuteurClientsConnectes(nullptr);
}

// The command-line client's handling of those orders: each described in one line and applied to the
// client's copy of the users base; anything else is left alone.
TEST_F(ClientServeur, UneModificationDeLaBaseUtilisateursRecueEstDiteEtAppliquee) {
  IPtr<IGestionBaseUtilisateurs> serveur = GestionnaireUtilisateursEssai(modeSrv);
  IPtr<IGestionBaseUtilisateurs> copie = GestionnaireUtilisateursEssai(modeCli);
  EnregistrerGestionnaireUtilisateurs(serveur.get());
  TGestionnaireInterlocuteurs::SetInterlocuteurClientsLogues(
      Creer<TInterlocuteurClientsLogues>(IPtr<ICommuniquantReseau>(Serveur.get())));
  TNvClientServeur dupont;
  Loguer(dupont, "DUPONT", "secret");
  std::vector<TypeOrdreServeur> recus;
  {
    TDiffusionModificationsBaseUtilisateurs diffusion;
    ASSERT_NE(CreerUtilisateurAnnonce(*serveur, Leroy()), 0u);
    ASSERT_TRUE(SupprimerUtilisateurAnnonce(*serveur, 31));
    for (int i = 0; i < 2; ++i) {
      TypeOrdreServeur o;
      ASSERT_TRUE(dupont.AttendreOrdre(CM_ENVOYER_OrdreReseau, o));
      recus.push_back(o);
    }
  }
  EnregistrerGestionnaireUtilisateurs(copie.get());
  ITableUtilisateurs* recue = copie->GetBaseXiUTI()->TableUtilisateurs();
  std::string ligne;
  ASSERT_TRUE(ModificationBaseUtilisateursRecue(recus[0], ligne));
  EXPECT_EQ(ligne, "Base des utilisateurs : création de l'utilisateur 31");
  EXPECT_NE(recue->IdentEnNumero(31), 0u);
  ASSERT_TRUE(ModificationBaseUtilisateursRecue(recus[1], ligne));
  EXPECT_EQ(ligne, "Base des utilisateurs : suppression de l'utilisateur 31");
  EXPECT_EQ(recue->IdentEnNumero(31), 0u);

  // Not such an order: nothing read, nothing changed, no line.
  TypeOrdreServeur creation = recus[0];
  creation.Donnees.resize(creation.Donnees.size() / 2);
  TypeMessageStr m{};
  const std::vector<TypeOrdreServeur> autres = {
      creation,
      {CM_ENVOYER_OrdreReseau, {}, std::string(40, '\x07')},
      {CM_ENVOYER_MESSAGE, {}, std::string(reinterpret_cast<const char*>(&m), sizeof m)},
      {CM_ENVOYER_OrdreReseau, {}, DonneesOrdreReseau(0, GE_Unique, "TOrdreDeclencherException", 0, "")},
  };
  for (const TypeOrdreServeur& o : autres) {
    ligne.clear();
    EXPECT_FALSE(ModificationBaseUtilisateursRecue(o, ligne)) << o.Code;
    EXPECT_TRUE(ligne.empty());
    EXPECT_EQ(recue->IdentEnNumero(31), 0u);
  }
  EnregistrerGestionnaireUtilisateurs(nullptr);
  TGestionnaireInterlocuteurs::SetInterlocuteurClientsLogues(nullptr);
}

// Presence discovery from the client's side over real UDP: the server found at the address given, its
// host record naming its TCP port; nothing found where no server answers.
TEST_F(ClientServeur, LeServeurTrouveParSaPresenceNommeSonPortTcp) {
  Serveur->FIdentProfilServeur = 7;
  Serveur->SetNomApplication(NomApplicationPresence);
  EXPECT_EQ(Serveur->Udp().FNomApplication.AnsiVersChaine(), NomApplicationPresence);
  EXPECT_EQ(Serveur->Tcp().FNomApplication.AnsiVersChaine(), NomApplicationPresence);
  Serveur->Udp().FPortLocal = "0";
  Serveur->Udp().FAdresseLocal = "127.0.0.1";
  // The component's own host record: its TCP port and server profile.
  TSocketUdpQt socketServeur(Serveur->Udp());
  ASSERT_TRUE(Serveur->Udp().Activer());
  const uint16_t portUdp = Serveur->Udp().FPortSocket();
  ASSERT_NE(portUdp, 0);
  TRechercheServeurUdp recherche;
  recherche.FAdresseLocal = "127.0.0.1";
  TSocketUdpQt socket(recherche);
  TypeServeurTrouve trouve;
  ASSERT_TRUE(recherche.Chercher("127.0.0.1", portUdp, 5000, trouve));
  EXPECT_EQ(trouve.Ip(), "127.0.0.1");
  EXPECT_EQ(trouve.Hote.PortTCP, Port);
  EXPECT_EQ(trouve.Hote.IdentProfilServeur, 7u);
  // The server knows the client as a present peer, with the record the client gave.
  TXiClientPresent& presents = Serveur->Udp().ClientsPresents();
  ASSERT_EQ(presents.Numeros(TXiClientPresent::IndexIdent).size(), 1u);
  EXPECT_EQ(presents.Client(presents.Numeros(TXiClientPresent::IndexIdent)[0])->GenreClient, GP_Client);
  recherche.Desactiver(MDA_Aucun, true);
  Serveur->Udp().Desactiver(MDA_Aucun, true);

  // A socket that reads and never answers.
  QUdpSocket muet;
  ASSERT_TRUE(muet.bind(QHostAddress::LocalHost, 0));
  TRechercheServeurUdp personne;
  personne.FAdresseLocal = "127.0.0.1";
  TSocketUdpQt socketPersonne(personne);
  EXPECT_FALSE(personne.Chercher("127.0.0.1", muet.localPort(), 300, trouve));
  EXPECT_TRUE(personne.ServeursTrouves().empty());
  personne.Desactiver(MDA_Aucun, true);
}

// A server of another application name (or of none, or of the same name in another case) answers no
// presence request of this system's clients: though it sends its host record when asked, it is not
// found.
TEST_F(ClientServeur, UnServeurDUneAutreApplicationNEstPasTrouve) {
  Serveur->Udp().FPortLocal = "0";
  Serveur->Udp().FAdresseLocal = "127.0.0.1";
  TSocketUdpQt socketServeur(Serveur->Udp());
  ASSERT_TRUE(Serveur->Udp().Activer());
  const uint16_t portUdp = Serveur->Udp().FPortSocket();
  struct Cas {
    std::string Nom;
    bool Trouve;
  };
  const Cas cas[] = {{NomApplicationPresence, true}, {"zyv", false}, {"AUTRE", false}, {"", false}};
  for (const Cas& c : cas) {
    Serveur->SetNomApplication(c.Nom);
    TRechercheServeurUdp recherche;
    recherche.FAdresseLocal = "127.0.0.1";
    TSocketUdpQt socket(recherche);
    TypeServeurTrouve trouve;
    EXPECT_EQ(recherche.Chercher("127.0.0.1", portUdp, c.Trouve ? 5000 : 400, trouve), c.Trouve) << c.Nom;
    EXPECT_EQ(recherche.ServeursTrouves().size(), c.Trouve ? 1u : 0u) << c.Nom;
    recherche.Desactiver(MDA_Aucun, true);
  }
  Serveur->Udp().Desactiver(MDA_Aucun, true);
}

// Twelve tries with a wrong password: each leaves its line in the journal with the login and the
// address, the lock-out of the address has its own, and the tries it refuses afterwards theirs (or
// their count at the next tick); no line holds the password.
TEST_F(ClientServeur, ChaqueRefusEstJournaliseAvecLeLoginEtLAdresseJamaisLeMotDePasse) {
  std::vector<std::string> journal;
  Serveur->FSurConnexionRefusee = [&](const std::string& ALigne) { journal.push_back(ALigne); };
  Serveur->BlackListage().FLimiteBlackListageIP = 500;
  TDateTime maintenant = MaintenantLocal();
  Serveur->Tcp().FHorloge = [&] { return maintenant; };
  for (int essai = 0; essai < 12; ++essai) {
    TNvClientServeur client;
    std::string erreur;
    if (client.Connecter("127.0.0.1", Port, erreur)) {
      EXPECT_NE(client.Identifier("DUPONT", "mauvais"), LoginOk);
    }
    client.Deconnecter();
    Tourner([&] { return Lignes().empty(); });
  }
  maintenant += 2.0 / 86400;
  Serveur->Tcp().VerifierTimersInactivite();
  // Two refused authentications (330 points each, the lock-out at the second), the goodbye of the
  // second connection cut, then ten connections refused: one line and their count.
  const std::string authentification = "Authentification refusée : login DUPONT, adresse 127.0.0.1";
  const std::string refusee = "Connexion refusée : adresse 127.0.0.1 en liste noire";
  EXPECT_EQ(journal, (std::vector<std::string>{
                         authentification,
                         "Adresse 127.0.0.1 mise en liste noire : événement Authentification, 710 points",
                         authentification,
                         "Connexion #2 coupée : adresse 127.0.0.1 en liste noire",
                         refusee,
                         refusee + " (répété 9 fois)",
                     }));
  for (const std::string& l : journal) EXPECT_EQ(l.find("mauvais"), std::string::npos) << l;
}

// A service call refused, by the admission of the owner or because the service is not handed to the
// connection's client type, leaves its line with the login and the address of the caller.
TEST_F(ClientServeur, UnAppelDeServiceRefuseEstJournalise) {
  std::vector<std::string> journal;
  Serveur->FSurConnexionRefusee = [&](const std::string& ALigne) { journal.push_back(ALigne); };
  struct Cas {
    const char* Nom;
    uint32_t Masque;
    bool Admettre;
    std::string Refus;
  };
  // Only the test service is refused: the built-in ones lead to it.
  const std::string service = IServiceEssaiDerive::IID.ToString();
  const Cas cas[] = {
      {"refusé à l'admission", VisibiliteProduit, false, FormaterMessage(MsgAppelServiceRefuse, {service})},
      {"hors du type de client", VisibiliteLocale, true, FormaterMessage(MsgServiceNonRecense, {service})},
  };
  IPtr<IProxyServiceInvocable> proxy = Publiee->GetProxy(IServiceEssaiDerive::IID);
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    journal.clear();
    proxy->SetVisibilite(c.Masque);
    Serveur->FAdmissionAppelService = [&](const TypeContexteRequete&, const TGUID& AService, int32_t) {
      return c.Admettre || AService != IServiceEssaiDerive::IID;
    };
    TNvClientServeur client;
    Loguer(client, "DUPONT", "secret");
    IPtr<TLienClient> lien = client.Lien();
    UniqueObjet<TInterlocuteurClientUnique> interlocuteur(
        Creer<TInterlocuteurClientUnique>(IPtr<ICommuniquantReseau>(lien.get()), 0));
    const TGUID liste =
        Distant<IServiceBasePubliee>(interlocuteur.get(), TListeProxiesExecutable::IdentifiantExecutable)
            ->IdentifiantReseauBasePubliee(1);
    Distant<IServiceGestionProxies>(interlocuteur.get(), liste)->TableauProxies(VisibiliteProduit);
    EXPECT_ANY_THROW(Distant<IServiceEssaiDerive>(interlocuteur.get(), liste)->Doubler(21));
    EXPECT_EQ(journal, std::vector<std::string>{c.Refus + " : login DUPONT, adresse 127.0.0.1"});
    client.Deconnecter();
    Tourner([&] { return Lignes().empty(); });
  }
  proxy->SetVisibilite(VisibiliteProduit);
  Serveur->FAdmissionAppelService = nullptr;
}

// Another address opening and closing connections as fast as it can is locked out and refused, each
// refusal at once (a refusal that waited for its goodbye would hold the loop 30 s here), while the
// calls of a logged-in client of 127.0.0.1 all succeed; nothing is journalled against that client.
TEST_F(ClientServeur, UnFloodDUneAutreAdresseNAffameJamaisUnClientLogue) {
  std::vector<std::string> journal;
  Serveur->FSurConnexionRefusee = [&](const std::string& ALigne) { journal.push_back(ALigne); };
  Serveur->BlackListage().FLimiteBlackListageIP = 100;
  Serveur->Tcp().FDelaiArretImminentMs = 30000;
  TNvClientServeur client;
  Loguer(client, "DUPONT", "secret");
  IPtr<TLienClient> lien = client.Lien();
  UniqueObjet<TInterlocuteurClientUnique> interlocuteur(
      Creer<TInterlocuteurClientUnique>(IPtr<ICommuniquantReseau>(lien.get()), 0));
  const TGUID liste = Distant<IServiceBasePubliee>(interlocuteur.get(), TListeProxiesExecutable::IdentifiantExecutable)
                          ->IdentifiantReseauBasePubliee(1);
  Distant<IServiceGestionProxies>(interlocuteur.get(), liste)->TableauProxies(VisibiliteProduit);
  IPtr<IServiceEssaiDerive> service = Distant<IServiceEssaiDerive>(interlocuteur.get(), liste);
  std::vector<std::unique_ptr<QTcpSocket>> flot;
  for (uint32_t i = 0; i < 60; ++i) {
    auto s = std::make_unique<QTcpSocket>();
    s->bind(QHostAddress(QStringLiteral("127.0.0.2")), 0);
    s->connectToHost(QHostAddress(QHostAddress::LocalHost), Port);
    flot.push_back(std::move(s));
    if (i % 3 == 0) flot[i / 3]->disconnectFromHost();
    if (i % 10 == 9) {
      EXPECT_EQ(service->Compter(i), i + 1);
    }
  }
  EXPECT_TRUE(Tourner([&] {
    return std::all_of(flot.begin(), flot.end(),
                       [](const auto& s) { return s->state() == QAbstractSocket::UnconnectedState; });
  }));
  EXPECT_EQ(service->Compter(100), 101u);
  EXPECT_TRUE(client.Tcp().Connecte());
  const auto contient = [&](const std::string& ALigne) {
    return std::find(journal.begin(), journal.end(), ALigne) != journal.end();
  };
  EXPECT_TRUE(contient("Adresse 127.0.0.2 mise en liste noire : événement Connexion, 100 points"));
  EXPECT_TRUE(contient("Connexion refusée : adresse 127.0.0.2 en liste noire"));
  for (const std::string& l : journal) EXPECT_EQ(l.find("127.0.0.1"), std::string::npos) << l;
  client.Deconnecter();
}

// The client checks the server's proof: a server answering the authentication without having read the
// client's challenge (its proof block altered on the way) is not taken, and nothing turns to AES.
TEST(ClientServeurPreuve, UnServeurQuiNeProuvePasSaConnaissanceDuMotDePasseEstRefuse) {
  for (const bool alterer : {false, true}) {
    SCOPED_TRACE(alterer ? "preuve altérée" : "preuve intacte");
    TComposantEssai E;
    E.FUtilisateurs.Ajouter("DUPONT", "secret", GU_Standard);
    TClientEssai cote;
    E.Connecter(cote);
    TSocketFactice socket;
    TNvClientServeur client;
    ASSERT_TRUE(client.Tcp().Activer());
    client.Tcp().ConnexionSocket(&socket);
    // The wire between the two, run by the client's waits; the authentication answer is altered on
    // its way when asked.
    client.FTournerBoucle = [&] {
      if (!socket.FEnvoye.empty()) {
        cote.Socket.FEntrant += socket.FEnvoye;
        socket.FEnvoye.clear();
        E->Tcp().LectureSocket(&cote.Socket);
      }
      const std::string recu = cote.Socket.FEnvoye.substr(cote.Lu);
      cote.Lu = cote.Socket.FEnvoye.size();
      if (recu.empty()) return;
      std::string transmis = recu;
      if (alterer && !client.Authentifie()) {
        transmis.clear();
        for (TOrdreEmis o : OrdresEmis(recu)) {
          if (o.Code == CM_REPONDRE_AUTHENTIFICATION && o.Donnees.size() > 33)
            for (size_t k = 1; k <= 32; ++k) o.Donnees[k] = static_cast<char>(~o.Donnees[k]);
          transmis += TrameCompressee(ChargeOrdre(o.Code, o.Ident, o.Genre, o.Donnees));
        }
      }
      socket.FEntrant += transmis;
      client.Tcp().LectureSocket();
    };
    ASSERT_EQ(client.Identifier("dupont", "secret"), LoginOk);
    EXPECT_EQ(client.Authentifier(), alterer ? MotDePasseIncorrect : LoginOk);
    EXPECT_EQ(client.Authentifie(), !alterer);
  }
}

}  // namespace NV_FICHIER
}  // namespace nv::test
