// The transports on real sockets, on 127.0.0.1 only, ports chosen by the system: a scripted client
// exchanges host records with the TCP server and is removed when it leaves, or cut by its inactivity
// timer, or warned of a deactivation before the close; a client on UDP is asked who it is and gets a
// presence answer. Every wait is on the event loop, bounded by a deadline.
#include "net/transport/sockets_qt.h"

#include <gtest/gtest.h>

#include <functional>

#include "core/adresses.h"
#include "net/transport/codes_ordres.h"
#include "net/transport/communication_tcp.h"
#include "net/transport/communication_udp.h"
#include "net/transport/exceptions_reseau.h"
#include "net/transport/support/sockets_essai.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QHostAddress>
#include <QNetworkDatagram>
#include <QTcpSocket>
#include <QUdpSocket>

namespace nv::test {
namespace {

// Runs the event loop until ACondition holds or 5 s have passed; whether it holds.
bool Attendre(const std::function<bool()>& ACondition) {
  QDeadlineTimer limite(5000);
  while (!ACondition()) {
    if (limite.hasExpired()) return false;
    QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
  }
  return true;
}

// The orders the client reads from the server, once at least one has come (none after 5 s).
std::vector<TOrdreEmis> OrdresRecus(QTcpSocket& AClient) {
  std::string recu;
  std::vector<TOrdreEmis> ordres;
  Attendre([&] {
    recu += AClient.readAll().toStdString();
    ordres = OrdresEmis(recu);
    return !ordres.empty();
  });
  return ordres;
}

class SocketsQt : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    if (!QCoreApplication::instance()) {
      static int argc = 1;
      static char nom[] = "net_transport_tests";
      static char* argv[] = {nom, nullptr};
      static QCoreApplication application(argc, argv);
    }
  }
  TChiffrementInstalle FChiffrement;
};

std::string HoteClient() {
  std::string s(1, static_cast<char>(GP_Client));
  s += static_cast<char>(4);
  s += "TEST";
  s.resize(33, '\0');
  s += static_cast<char>(3);
  s += "EDT";
  s.resize(305, '\0');
  return s;
}

TEST_F(SocketsQt, AClientOnTcpExchangesHostRecordsAndIsRemovedWhenItLeaves) {
  UniqueObjet<TCommunicationTcpServeur> serveur(Creer<TCommunicationTcpServeur>());
  serveur->FDelaiArretImminentMs = 0;
  serveur->FPortLocal = "0";
  serveur->FAdresseLocal = "127.0.0.1";
  serveur->FOnRemplirInfosHostServeur = [](TCommunicationIp*, int32_t, TypeEnvoiHostServeur& AHote) {
    AHote.NomFichier = TypeChaineCourte50Ansi("lycee.zyv");
  };
  std::vector<TypeGenreChangementClientsConnectes> changements;
  serveur->FSurChangementClientsConnectes = [&](uint32_t, TypeGenreChangementClientsConnectes AChangement, int32_t) {
    changements.push_back(AChangement);
  };
  TEcouteTcpQt ecoute(*serveur);
  ASSERT_TRUE(serveur->Activer());
  const uint16_t port = serveur->GetPortNum();
  ASSERT_NE(port, 0);

  QTcpSocket client;
  client.connectToHost(QHostAddress(QHostAddress::LocalHost), port);
  ASSERT_TRUE(Attendre([&] { return serveur->ClientsConnectes()->NombreArticles() == 1; }));
  ASSERT_TRUE(serveur->TrouverClientConnecte(1));
  EXPECT_EQ(TexteAdresseSocket(serveur->GetPointeurClientConnecte().Adresse), "127.0.0.1");

  const std::string trame = TrameCompressee(ChargeOrdre(CM_ENVOYER_HOST, 0, 0, HoteClient()));
  client.write(trame.data(), static_cast<qint64>(trame.size()));
  const std::vector<TOrdreEmis> ordres = OrdresRecus(client);
  ASSERT_EQ(ordres.size(), 1u);
  EXPECT_EQ(ordres[0].Code, CM_ENVOYER_HOST);
  ASSERT_EQ(ordres[0].Donnees.size(), 361u);
  EXPECT_EQ(ordres[0].Donnees.substr(0, 10), std::string("\x09lycee.zyv"));
  ASSERT_TRUE(serveur->TrouverClientConnecte(1));
  EXPECT_EQ(serveur->GetPointeurClientConnecte().Host.AnsiVersChaine(), "TEST");

  client.disconnectFromHost();
  ASSERT_TRUE(Attendre([&] { return serveur->ClientsConnectes()->NombreArticles() == 0; }));
  EXPECT_EQ(changements.back(), GCCC_Suppression);
  serveur->Desactiver(MDA_Aucun, true);
}

// A deactivation with a motive warns the connected clients before it closes them, even when the loop
// turns no more in between (the program's stop): what Qt still held is handed to the system first.
TEST_F(SocketsQt, TheWarningOfADeactivationReachesTheClientThoughTheLoopTurnsNoMore) {
  UniqueObjet<TCommunicationTcpServeur> serveur(Creer<TCommunicationTcpServeur>());
  serveur->FDelaiArretImminentMs = 0;
  serveur->FPortLocal = "0";
  serveur->FAdresseLocal = "127.0.0.1";
  TEcouteTcpQt ecoute(*serveur);
  ASSERT_TRUE(serveur->Activer());
  QTcpSocket client;
  client.connectToHost(QHostAddress(QHostAddress::LocalHost), serveur->GetPortNum());
  ASSERT_TRUE(Attendre([&] { return serveur->ClientsConnectes()->NombreArticles() == 1; }));
  serveur->Desactiver(MDA_ArretFonctionServeur, false);
  EXPECT_EQ(serveur->ClientsConnectes()->NombreArticles(), 0u) << "the rows and sockets are gone at once";
  const std::vector<TOrdreEmis> ordres = OrdresRecus(client);
  ASSERT_EQ(ordres.size(), 1u);
  EXPECT_EQ(ordres[0].Code, CM_DECONNEXION);
  ASSERT_EQ(ordres[0].Donnees.size(), 16u);
  EXPECT_EQ(ordres[0].Donnees[0], MDA_ArretFonctionServeur);
  EXPECT_TRUE(Attendre([&] { return client.state() == QAbstractSocket::UnconnectedState; }));
}

TEST_F(SocketsQt, TheListenerTicksTheInactivityTimers) {
  UniqueObjet<TCommunicationTcpServeur> serveur(Creer<TCommunicationTcpServeur>());
  serveur->FDelaiArretImminentMs = 0;
  serveur->FPortLocal = "0";
  serveur->FAdresseLocal = "127.0.0.1";
  std::vector<int32_t> inactifs;
  serveur->FSurInactivite = [&](int32_t AIdent) {
    inactifs.push_back(AIdent);
    serveur->DeconnecterClient(AIdent, MDA_Aucun, 0);
  };
  TEcouteTcpQt ecoute(*serveur);
  ASSERT_TRUE(serveur->Activer());
  QTcpSocket client;
  client.connectToHost(QHostAddress(QHostAddress::LocalHost), serveur->GetPortNum());
  ASSERT_TRUE(Attendre([&] { return serveur->ClientsConnectes()->NombreArticles() == 1; }));
  serveur->ArmerTimerInactivite(1, 1);
  ASSERT_TRUE(Attendre([&] { return client.state() == QAbstractSocket::UnconnectedState; }));
  EXPECT_EQ(inactifs, std::vector<int32_t>{1});
  ASSERT_TRUE(Attendre([&] { return serveur->ClientsConnectes()->NombreArticles() == 0; }));
  serveur->Desactiver(MDA_Aucun, true);
}

TEST_F(SocketsQt, ATakenPortCannotBeListenedOn) {
  UniqueObjet<TCommunicationTcpServeur> a(Creer<TCommunicationTcpServeur>()), b(Creer<TCommunicationTcpServeur>());
  TEcouteTcpQt ea(*a), eb(*b);
  a->FPortLocal = "0";
  a->FAdresseLocal = "127.0.0.1";
  ASSERT_TRUE(a->Activer());
  b->FPortLocal = std::to_string(a->GetPortNum());
  b->FAdresseLocal = "127.0.0.1";
  EXPECT_THROW(b->Activer(), EActivationImpossible);
  a->Desactiver(MDA_Aucun, true);
}

TEST_F(SocketsQt, AClientOnUdpIsAskedWhoItIsAndFindsTheServer) {
  UniqueObjet<TCommunicationUdpServeur> serveur(Creer<TCommunicationUdpServeur>());
  serveur->FPortLocal = "0";
  serveur->FAdresseLocal = "127.0.0.1";
  serveur->FNomApplication = TypeNomApplication("EDT");
  TSocketUdpQt socket(*serveur);
  ASSERT_TRUE(serveur->Activer());
  const uint16_t port = serveur->FPortSocket();
  ASSERT_NE(port, 0);

  QUdpSocket client;
  ASSERT_TRUE(client.bind(QHostAddress(QHostAddress::LocalHost), 0));
  std::string demande(1, static_cast<char>(GP_Client));
  demande += static_cast<char>(3);
  demande += "EDT";
  demande.resize(12, '\0');
  const std::string trame = TrameCompressee(ChargeOrdre(CM_DEMANDER_PRESENCE, 0, 0, demande));
  client.writeDatagram(trame.data(), static_cast<qint64>(trame.size()), QHostAddress(QHostAddress::LocalHost), port);
  std::vector<uint32_t> codes;
  ASSERT_TRUE(Attendre([&] {
    while (client.hasPendingDatagrams()) {
      const QByteArray d = client.receiveDatagram().data();
      for (const TOrdreEmis& o : OrdresEmis(std::string(d.constData(), static_cast<size_t>(d.size()))))
        codes.push_back(o.Code);
    }
    return codes.size() >= 2;
  }));
  EXPECT_EQ(codes, (std::vector<uint32_t>{CM_DEMANDER_HOST, CM_SIGNALER_PRESENCE}));
  EXPECT_EQ(serveur->ClientsPresents().NombreArticles(), 1u);
  serveur->Desactiver(MDA_Aucun, true);
  EXPECT_EQ(serveur->ClientsPresents().NombreArticles(), 0u);
}

}  // namespace
}  // namespace nv::test
