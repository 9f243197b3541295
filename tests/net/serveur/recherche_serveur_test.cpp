// Presence discovery from the client's side over real UDP on 127.0.0.1 (ports the system chooses): the
// server found at the address given, its host record naming its TCP port; nothing found where no
// server answers.
#include "net/serveur/recherche_serveur.h"

#include <gtest/gtest.h>

#include "net/serveur/composant_serveur.h"
#include "net/serveur/support/serveur_essai.h"
#include "net/transport/sockets_qt.h"
#include "net/transport/support/sockets_essai.h"

#include <QCoreApplication>
#include <QUdpSocket>

namespace nv::test {
namespace {

class RechercheServeur : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    if (!QCoreApplication::instance()) {
      static int argc = 1;
      static char nom[] = "net_serveur_tests";
      static char* argv[] = {nom, nullptr};
      static QCoreApplication application(argc, argv);
    }
  }
};

TEST_F(RechercheServeur, LeServeurTrouveALAdresseDonneeNommeSonPortTcp) {
  TChiffrementInstalle chiffrement;
  TUtilisateursEssai utilisateurs;
  UniqueObjet<TNvServeurDonnees> serveur(Creer<TNvServeurDonnees>(utilisateurs));
  serveur->Tcp().FPortLocal = "0";
  serveur->Tcp().FAdresseLocal = "127.0.0.1";
  serveur->FServeurUdp = true;
  serveur->Udp().FPortLocal = "0";
  serveur->Udp().FAdresseLocal = "127.0.0.1";
  serveur->FIdentProfilServeur = 7;
  TNvServeurDonnees* s = serveur.get();
  serveur->Udp().FOnRemplirInfosHostServeur = [s](TCommunicationIp*, int32_t, TypeEnvoiHostServeur& AHote) {
    AHote.PortTCP = s->Tcp().GetPortNum();
    AHote.IdentProfilServeur = s->FIdentProfilServeur;
  };
  TEcouteTcpQt ecoute(serveur->Tcp());
  TSocketUdpQt socketServeur(serveur->Udp());
  ASSERT_TRUE(serveur->Activer());
  const uint16_t portUdp = serveur->Udp().FPortSocket();
  ASSERT_NE(portUdp, 0);

  TRechercheServeurUdp recherche;
  recherche.FAdresseLocal = "127.0.0.1";
  TSocketUdpQt socket(recherche);
  TypeServeurTrouve trouve;
  ASSERT_TRUE(recherche.Chercher("127.0.0.1", portUdp, 5000, trouve));
  EXPECT_EQ(trouve.Ip(), "127.0.0.1");
  EXPECT_EQ(trouve.Hote.PortTCP, serveur->Tcp().GetPortNum());
  EXPECT_EQ(trouve.Hote.IdentProfilServeur, 7u);
  // The server now knows the client as a present peer, with the record the client gave.
  ASSERT_EQ(serveur->Udp().ClientsPresents().Numeros(TXiClientPresent::IndexIdent).size(), 1u);
  const uint32_t n = serveur->Udp().ClientsPresents().Numeros(TXiClientPresent::IndexIdent)[0];
  EXPECT_EQ(serveur->Udp().ClientsPresents().Client(n)->GenreClient, GP_Client);
  recherche.Desactiver(MDA_Aucun, true);
  serveur->Desactiver();
}

TEST_F(RechercheServeur, PersonneNeRepondRienNEstTrouve) {
  // A socket that reads and never answers.
  QUdpSocket muet;
  ASSERT_TRUE(muet.bind(QHostAddress::LocalHost, 0));
  TRechercheServeurUdp recherche;
  recherche.FAdresseLocal = "127.0.0.1";
  TSocketUdpQt socket(recherche);
  TypeServeurTrouve trouve;
  EXPECT_FALSE(recherche.Chercher("127.0.0.1", muet.localPort(), 300, trouve));
  EXPECT_TRUE(recherche.ServeursTrouves().empty());
  recherche.Desactiver(MDA_Aucun, true);
}

}  // namespace
}  // namespace nv::test
