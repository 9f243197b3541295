// The transports on real sockets, on loopback addresses only (127.0.0.1, and 127.0.0.2 for a second
// client machine), ports chosen by the system: a scripted client exchanges host records with the TCP
// server and is removed when it leaves, or cut by its inactivity timer, or warned of a deactivation
// before the close; a client on UDP is asked who it is and gets a presence answer; the limits per
// address (connections, incomplete frame, silence without login, presence answers) and the refusals of
// a flooding address, which never hold up the others; the frames grouped per connection, whole and in
// order, past a peer that stops reading and a connection broken meanwhile, a read's answer leaving as the
// read ends and the frames it made for the others with the group; the listener's writer: a late peer's
// bytes as room is reported, a close that waits for what the system held back, a vanished peer reported
// on the loop's thread, many connections written at once. Every wait is on the event loop, bounded by
// a deadline; delays run on a fake clock.
#include "net/transport/sockets_qt.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <random>
#include <set>
#include <thread>

#include "core/adresses.h"
#include "net/transport/blacklist.h"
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
#include <QThread>
#include <QUdpSocket>

namespace nv::test {
namespace NV_FICHIER {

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
  static void SetUpTestSuite() { AssurerApplicationQt("net_transport_tests"); }
  // A server transport for a free port of 127.0.0.1, closing without a wait.
  static UniqueObjet<TCommunicationTcpServeur> ServeurLocal() {
    UniqueObjet<TCommunicationTcpServeur> serveur(Creer<TCommunicationTcpServeur>());
    serveur->FDelaiArretImminentMs = 0;
    serveur->FPortLocal = "0";
    serveur->FAdresseLocal = "127.0.0.1";
    return serveur;
  }
  // A server of ServeurLocal listening, with one client connected: Pret once the client's row came.
  struct TConnexionLocale {
    TConnexionLocale() : Serveur(ServeurLocal()), Ecoute(*Serveur) {
      if (!Serveur->Activer()) return;
      Client.connectToHost(QHostAddress(QHostAddress::LocalHost), Serveur->GetPortNum());
      Pret = Attendre([&] { return Serveur->ClientsConnectes()->NombreArticles() == 1; });
    }
    UniqueObjet<TCommunicationTcpServeur> Serveur;
    TEcouteTcpQt Ecoute;
    QTcpSocket Client;
    bool Pret = false;
  };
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

// A client's presence request for "EDT" from its socket to the port: the codes of the first two orders
// the server sends back (fewer when they do not come in time).
std::vector<uint32_t> DemanderPresence(QUdpSocket& AClient, uint16_t APort) {
  std::string demande(1, static_cast<char>(GP_Client));
  demande += static_cast<char>(3);
  demande += "EDT";
  demande.resize(12, '\0');
  const std::string trame = TrameCompressee(ChargeOrdre(CM_DEMANDER_PRESENCE, 0, 0, demande));
  AClient.writeDatagram(trame.data(), static_cast<qint64>(trame.size()), QHostAddress(QHostAddress::LocalHost), APort);
  std::vector<uint32_t> codes;
  Attendre([&] {
    while (AClient.hasPendingDatagrams()) {
      const QByteArray d = AClient.receiveDatagram().data();
      for (const TOrdreEmis& o : OrdresEmis(std::string(d.constData(), static_cast<size_t>(d.size()))))
        codes.push_back(o.Code);
    }
    return codes.size() >= 2;
  });
  return codes;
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

// Bytes a client sent count as a waiting request while the loop is busy (they are still in the system's
// buffer, which Qt has not been told of), and no longer once the loop has read them.
TEST_F(SocketsQt, BytesStillInTheSystemCountAsAWaitingRequestUntilTheLoopReadsThem) {
  TConnexionLocale c;
  ASSERT_TRUE(c.Pret);
  TCommunicationTcpServeur* serveur = c.Serveur.get();
  QTcpSocket& client = c.Client;
  EXPECT_EQ(serveur->NombreConnexionsEnAttente(), 0);
  client.write("\x01\x02\x03", 3);
  ASSERT_TRUE(client.waitForBytesWritten(5000));
  // The server's loop does not turn meanwhile.
  QDeadlineTimer limite(5000);
  while (serveur->NombreConnexionsEnAttente() == 0 && !limite.hasExpired()) QThread::msleep(5);
  EXPECT_EQ(serveur->NombreConnexionsEnAttente(), 1);
  EXPECT_TRUE(Attendre([&] { return serveur->NombreConnexionsEnAttente() == 0; }));
  serveur->Desactiver(MDA_Aucun, true);
}

// A deactivation with a motive warns the connected clients before it closes them, even when the loop
// turns no more in between (the program's stop): what Qt still held is handed to the system first.
TEST_F(SocketsQt, TheWarningOfADeactivationReachesTheClientThoughTheLoopTurnsNoMore) {
  TConnexionLocale c;
  ASSERT_TRUE(c.Pret);
  TCommunicationTcpServeur* serveur = c.Serveur.get();
  QTcpSocket& client = c.Client;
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
  TConnexionLocale c;
  ASSERT_TRUE(c.Pret);
  TCommunicationTcpServeur* serveur = c.Serveur.get();
  QTcpSocket& client = c.Client;
  std::vector<int32_t> inactifs;
  serveur->FSurInactivite = [&](int32_t AIdent) {
    inactifs.push_back(AIdent);
    serveur->DeconnecterClient(AIdent, MDA_Aucun, 0);
  };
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
  EXPECT_EQ(DemanderPresence(client, port), (std::vector<uint32_t>{CM_DEMANDER_HOST, CM_SIGNALER_PRESENCE}));
  EXPECT_EQ(serveur->ClientsPresents().NombreArticles(), 1u);
  serveur->Desactiver(MDA_Aucun, true);
  EXPECT_EQ(serveur->ClientsPresents().NombreArticles(), 0u);
}

constexpr double Milliseconde = 1.0 / 86400000.0;

// A TCP server on 127.0.0.1 without limits, whose clock the test moves and whose refusals it reads.
struct TServeurLimite {
  TServeurLimite() {
    Serveur->FDelaiArretImminentMs = 0;
    Serveur->FPortLocal = "0";
    Serveur->FAdresseLocal = "127.0.0.1";
    Serveur->FHorloge = [this] { return Maintenant; };
    Serveur->FSurRefus = [this](const std::string& ALigne) { Refus.push_back(ALigne); };
    Serveur->FConnexionsMaxParAdresse = 0;
    Serveur->FDelaiTrameIncompleteMs = 0;
    Serveur->FDelaiNonAuthentifieMs = 0;
  }
  ~TServeurLimite() { Serveur->Desactiver(MDA_Aucun, true); }
  bool Activer() {
    if (!Serveur->Activer()) return false;
    Port = Serveur->GetPortNum();
    return true;
  }
  // A client connecting from that loopback address.
  std::unique_ptr<QTcpSocket> Client(const char* AAdresse) const {
    auto c = std::make_unique<QTcpSocket>();
    c->bind(QHostAddress(QString::fromLatin1(AAdresse)), 0);
    c->connectToHost(QHostAddress(QHostAddress::LocalHost), Port);
    return c;
  }
  uint32_t Lignes() const { return Serveur->ClientsConnectes()->NombreArticles(); }
  // The clock moves on and the listener's tick runs.
  void Avancer(double AMs) {
    Maintenant += AMs * Milliseconde;
    Serveur->VerifierTimersInactivite();
  }

  TDateTime Maintenant = EncoderDate(2026, 12, 17) + 0.5;
  UniqueObjet<TCommunicationTcpServeur> Serveur{Creer<TCommunicationTcpServeur>()};
  TEcouteTcpQt Ecoute{*Serveur};
  uint16_t Port = 0;
  std::vector<std::string> Refus;
};

bool Ferme(const QTcpSocket& AClient) { return AClient.state() == QAbstractSocket::UnconnectedState; }

// An address at its cap has its next connections closed at once, journalled once a second with those
// left out counted at the next tick; another address still connects; a connection gone frees a place.
TEST_F(SocketsQt, AnAddressAtItsCapHasItsNextConnectionsClosed) {
  TServeurLimite s;
  s.Serveur->FConnexionsMaxParAdresse = 3;
  ASSERT_TRUE(s.Activer());
  std::vector<std::unique_ptr<QTcpSocket>> flot;
  for (int i = 0; i < 3; ++i) flot.push_back(s.Client("127.0.0.2"));
  ASSERT_TRUE(Attendre([&] { return s.Lignes() == 3; }));
  for (int i = 0; i < 3; ++i) flot.push_back(s.Client("127.0.0.2"));
  ASSERT_TRUE(Attendre([&] { return std::all_of(flot.begin() + 3, flot.end(), [](auto& c) { return Ferme(*c); }); }));
  std::unique_ptr<QTcpSocket> autre = s.Client("127.0.0.1");
  ASSERT_TRUE(Attendre([&] { return s.Lignes() == 4; }));
  const std::string ligne = "Connexion refusée : adresse 127.0.0.2, 3 connexions déjà ouvertes";
  EXPECT_EQ(s.Refus, std::vector<std::string>{ligne});
  s.Avancer(1000);
  EXPECT_EQ(s.Refus, (std::vector<std::string>{ligne, ligne + " (répété 2 fois)"}));
  flot[0]->disconnectFromHost();
  ASSERT_TRUE(Attendre([&] { return s.Lignes() == 3; }));
  flot.push_back(s.Client("127.0.0.2"));
  ASSERT_TRUE(Attendre([&] { return s.Lignes() == 4; }));
  EXPECT_FALSE(Ferme(*flot.back()));
}

// A frame left incomplete, and a connection silent without login, are closed once their delay has
// passed and not a millisecond before, with one journal line; a whole frame leaves nothing waiting.
TEST_F(SocketsQt, AnIncompleteFrameAndASilentConnectionAreClosedAfterTheirDelays) {
  const std::string hote = TrameCompressee(ChargeOrdre(CM_ENVOYER_HOST, 0, 0, HoteClient()));
  const std::string silence = "Connexion #1 fermée : non authentifiée et muette depuis 3 s, adresse 127.0.0.1";
  struct Cas {
    const char* Nom;
    uint32_t AvantMs;  // from the connection to the bytes
    std::string Octets;
    uint32_t DelaiTrameMs, DelaiSilenceMs;
    const char* Refus;  // nullptr: stays open
  };
  const Cas cas[] = {
      {"trame incomplète", 0, hote.substr(0, hote.size() / 2), 2000, 0,
       "Connexion #1 fermée : trame incomplète depuis 2 s, adresse 127.0.0.1"},
      {"muette sans login", 0, "", 0, 3000, silence.c_str()},
      {"des octets relancent le silence", 2000, hote, 0, 3000, silence.c_str()},
      {"trame entière", 0, hote, 2000, 0, nullptr},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    TServeurLimite s;
    s.Serveur->FDelaiTrameIncompleteMs = c.DelaiTrameMs;
    s.Serveur->FDelaiNonAuthentifieMs = c.DelaiSilenceMs;
    ASSERT_TRUE(s.Activer());
    std::unique_ptr<QTcpSocket> client = s.Client("127.0.0.1");
    ASSERT_TRUE(Attendre([&] { return s.Lignes() == 1; }));
    s.Avancer(c.AvantMs);
    if (!c.Octets.empty()) {
      client->write(c.Octets.data(), static_cast<qint64>(c.Octets.size()));
      ASSERT_TRUE(Attendre([&] {
        return s.Serveur->TrouverClientConnecte(1) && s.Serveur->GetPointeurClientConnecte().DerniereReception != 0;
      }));
    }
    s.Avancer(std::max(c.DelaiTrameMs, c.DelaiSilenceMs) - 1);
    EXPECT_TRUE(s.Refus.empty());
    s.Avancer(1);
    if (!c.Refus) {
      EXPECT_TRUE(s.Refus.empty());
      EXPECT_EQ(s.Lignes(), 1u);
      continue;
    }
    EXPECT_EQ(s.Refus, std::vector<std::string>{c.Refus});
    ASSERT_TRUE(Attendre([&] { return Ferme(*client) && s.Lignes() == 0; }));
  }
}

// An address flooding the port with connections is blacklisted, every further connection of it
// refused and those it holds cut when they speak; no refusal waits for its goodbye to leave (a wait
// here would hold the loop for 30 s), so the client of another address is answered meanwhile, and
// nothing is journalled against it.
TEST_F(SocketsQt, AFloodingAddressIsRefusedWithoutHoldingUpTheOthers) {
  TServeurLimite s;
  UniqueObjet<TClassBlackListageClientServeur> liste(Creer<TClassBlackListageClientServeur>());
  liste->DeclarerEvenement(EvenementConnexion, false, true, 1, 0);
  liste->FLimiteBlackListageIP = 3;
  s.Serveur->SetBlackListage(liste.get());
  s.Serveur->FDelaiArretImminentMs = 30000;
  ASSERT_TRUE(s.Activer());
  std::unique_ptr<QTcpSocket> client = s.Client("127.0.0.1");
  ASSERT_TRUE(Attendre([&] { return s.Lignes() == 1; }));
  std::vector<std::unique_ptr<QTcpSocket>> flot;
  for (int i = 0; i < 30; ++i) flot.push_back(s.Client("127.0.0.2"));
  const std::string trame = TrameCompressee(ChargeOrdre(CM_ENVOYER_HOST, 0, 0, HoteClient()));
  client->write(trame.data(), static_cast<qint64>(trame.size()));
  std::string recu;
  ASSERT_TRUE(Attendre([&] {
    recu += client->readAll().toStdString();
    return !OrdresEmis(recu).empty();
  }));
  EXPECT_EQ(OrdresEmis(recu)[0].Code, CM_ENVOYER_HOST);
  // Its first three connections were accepted (the third blacklisted it): their next bytes cut them.
  ASSERT_TRUE(Attendre([&] { return std::all_of(flot.begin() + 3, flot.end(), [](auto& c) { return Ferme(*c); }); }));
  for (int i = 0; i < 3; ++i) flot[i]->write("x", 1);
  ASSERT_TRUE(Attendre([&] { return std::all_of(flot.begin(), flot.end(), [](auto& c) { return Ferme(*c); }); }));
  EXPECT_FALSE(Ferme(*client));
  const auto journalise = [&](const std::string& ALigne) {
    return std::find(s.Refus.begin(), s.Refus.end(), ALigne) != s.Refus.end();
  };
  EXPECT_TRUE(journalise("Connexion refusée : adresse 127.0.0.2 en liste noire"));
  EXPECT_TRUE(journalise("Connexion #2 coupée : adresse 127.0.0.2 en liste noire"));
  for (const std::string& r : s.Refus) EXPECT_EQ(r.find("127.0.0.1"), std::string::npos) << r;
}

// Datagrams flooding from one address suspend the presence answers of that address only: a client
// of another address asking in the same second is answered.
TEST_F(SocketsQt, ADatagramFloodFromOneAddressLeavesTheOthersAnswered) {
  UniqueObjet<TCommunicationUdpServeur> serveur(Creer<TCommunicationUdpServeur>());
  serveur->FPortLocal = "0";
  serveur->FAdresseLocal = "127.0.0.1";
  serveur->FNomApplication = TypeNomApplication("EDT");
  TClassLimitationDemandeDePresence& limiteur = serveur->GetLimitationDemandeDePresence();
  const TDateTime seconde = EncoderDate(2026, 12, 17) + 0.5;
  limiteur.SetHorloge([seconde] { return seconde; });
  TSocketUdpQt socket(*serveur);
  ASSERT_TRUE(serveur->Activer());
  const uint16_t port = serveur->FPortSocket();

  QUdpSocket flot;
  ASSERT_TRUE(flot.bind(QHostAddress(QStringLiteral("127.0.0.2")), 0));
  const std::string dechet(40, '\x5A');
  for (int i = 0; i < 50; ++i)
    flot.writeDatagram(dechet.data(), static_cast<qint64>(dechet.size()), QHostAddress(QHostAddress::LocalHost), port);
  ASSERT_TRUE(Attendre([&] { return limiteur.Saturations().size() == 1; }));

  QUdpSocket client;
  ASSERT_TRUE(client.bind(QHostAddress(QHostAddress::LocalHost), 0));
  EXPECT_EQ(DemanderPresence(client, port), (std::vector<uint32_t>{CM_DEMANDER_HOST, CM_SIGNALER_PRESENCE}));
  EXPECT_EQ(limiteur.Saturations().size(), 1u);
  serveur->Desactiver(MDA_Aucun, true);
}

// A peer of the server's port on a plain socket, which reads only when told to; its receive buffer
// kept small, so that what it leaves unread soon fills the server's side.
class TPairBrut {
 public:
  explicit TPairBrut(uint16_t APort) : FDescripteur(::socket(AF_INET, SOCK_STREAM, 0)) {
    const int taille = 4096;
    ::setsockopt(FDescripteur, SOL_SOCKET, SO_RCVBUF, &taille, sizeof taille);
    sockaddr_in adresse{};
    adresse.sin_family = AF_INET;
    adresse.sin_port = htons(APort);
    adresse.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    sockaddr generique{};
    std::memcpy(&generique, &adresse, sizeof adresse);
    Connecte = FDescripteur >= 0 && ::connect(FDescripteur, &generique, sizeof adresse) == 0;
  }
  ~TPairBrut() {
    if (FDescripteur >= 0) ::close(FDescripteur);
  }
  TPairBrut(const TPairBrut&) = delete;
  TPairBrut& operator=(const TPairBrut&) = delete;

  // What has come, without waiting; Fin once the server has closed its side.
  void Lire() {
    char tampon[65536];
    ssize_t n = 0;
    while (FDescripteur >= 0 && (n = ::recv(FDescripteur, tampon, sizeof tampon, MSG_DONTWAIT)) > 0)
      Recu.append(tampon, static_cast<size_t>(n));
    if (FDescripteur >= 0 && n == 0) Fin = true;
  }
  // The orders read, once ANombre have come (fewer after 10 s), the loop turning meanwhile.
  std::vector<TOrdreEmis> Ordres(size_t ANombre) {
    std::vector<TOrdreEmis> ordres;
    QDeadlineTimer limite(10000);
    while (!limite.hasExpired()) {
      Lire();
      ordres = OrdresEmis(Recu);
      if (ordres.size() >= ANombre) break;
      QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    return ordres;
  }
  // Cut with a reset: the server's next write to it fails.
  void Couper() {
    const linger sansAttente{1, 0};
    ::setsockopt(FDescripteur, SOL_SOCKET, SO_LINGER, &sansAttente, sizeof sansAttente);
    ::close(FDescripteur);
    FDescripteur = -1;
  }

  int Descripteur() const { return FDescripteur; }

  bool Connecte = false;
  bool Fin = false;
  std::string Recu;

 private:
  int FDescripteur;
};

// ATaille bytes that do not compress, drawn from ASemence, after a head that names them.
std::string Donnees(uint32_t ASemence, size_t ATaille) {
  std::mt19937 alea(ASemence);
  std::string d = std::to_string(ASemence) + ":";
  while (d.size() < ATaille) d += static_cast<char>(alea());
  return d;
}

// Frames given to several connections while a group is open, each connection's own interleaved with
// the others': each connection reads its own whole and in the order given; small ones leave only when
// the outermost group closes, those beyond Qt's allowance as soon as a connection gathers them.
TEST_F(SocketsQt, GroupedFramesReachEachConnectionWholeAndInOrder) {
  struct Cas {
    const char* Nom;
    std::vector<size_t> Tailles;
    bool PartentALaFermeture;
  };
  const Cas cas[] = {
      {"petites", {20, 1, 300, 45}, true},
      {"au-delà d'un morceau de socket", {1500, 20, 3000}, true},
      {"au-delà de la place de Qt", {70000, 20, 150000, 5}, false},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    TServeurLimite s;
    ASSERT_TRUE(s.Activer());
    std::vector<std::unique_ptr<TPairBrut>> pairs;
    for (int i = 0; i < 3; ++i) pairs.push_back(std::make_unique<TPairBrut>(s.Port));
    ASSERT_TRUE(Attendre([&] { return s.Lignes() == 3; }));
    std::map<std::string, std::vector<std::string>> attendus;  // by the connection's ident
    {
      TGroupeEmissionsQt groupe;
      {
        TGroupeEmissionsQt interieur;
        for (size_t i = 0; i < c.Tailles.size(); ++i)
          for (int32_t ident = 1; ident <= 3; ++ident) {
            const std::string d = Donnees(static_cast<uint32_t>(ident * 100 + i), c.Tailles[i]);
            s.Serveur->EnvoyerOrdre(AuClient(ident), CM_ENVOYER_MESSAGE, d.data(), static_cast<uint32_t>(d.size()));
            attendus[std::to_string(ident)].push_back(d);
          }
      }
      QThread::msleep(20);
      for (auto& p : pairs) {
        p->Lire();
        EXPECT_EQ(p->Recu.empty(), c.PartentALaFermeture);
      }
    }
    std::set<std::string> vus;
    for (auto& p : pairs) {
      const std::vector<TOrdreEmis> ordres = p->Ordres(c.Tailles.size());
      ASSERT_EQ(ordres.size(), c.Tailles.size());
      const std::string ident = std::to_string(std::stoi(ordres[0].Donnees) / 100);
      EXPECT_TRUE(vus.insert(ident).second) << "each connection reads its own frames";
      std::vector<std::string> recues;
      for (const TOrdreEmis& o : ordres) recues.push_back(o.Donnees);
      EXPECT_EQ(recues, attendus[ident]);
      size_t octets = 0;
      for (const std::string& d : recues) octets += d.size();
      EXPECT_GE(p->Recu.size(), octets);
    }
  }
}

// A connection whose peer stops reading keeps in order what it cannot send, and holds up nobody: the
// other connection reads every frame meanwhile; the stalled one, once it reads again, every frame.
TEST_F(SocketsQt, APeerThatStopsReadingHoldsUpNobodyAndLosesNothing) {
  TServeurLimite s;
  ASSERT_TRUE(s.Activer());
  TPairBrut arretee(s.Port), lectrice(s.Port);
  ASSERT_TRUE(arretee.Connecte && lectrice.Connecte);
  ASSERT_TRUE(Attendre([&] { return s.Lignes() == 2; }));
  constexpr int NbTrames = 100;
  std::vector<std::string> attendues;
  for (int i = 0; i < NbTrames; ++i) {
    {
      TGroupeEmissionsQt groupe;
      attendues.push_back(Donnees(static_cast<uint32_t>(i), 100000));
      s.Serveur->EnvoyerOrdre(ATousLesClientsConnectes(), CM_ENVOYER_MESSAGE, attendues.back().data(),
                              static_cast<uint32_t>(attendues.back().size()));
    }
    lectrice.Lire();
    QCoreApplication::processEvents();
  }
  const std::vector<TOrdreEmis> lues = lectrice.Ordres(NbTrames);
  ASSERT_EQ(lues.size(), static_cast<size_t>(NbTrames));
  for (int i = 0; i < NbTrames; ++i) EXPECT_EQ(lues[i].Donnees, attendues[i]) << i;
  arretee.Lire();
  EXPECT_LT(OrdresEmis(arretee.Recu).size(), static_cast<size_t>(NbTrames)) << "the stalled peer held some back";
  const std::vector<TOrdreEmis> tardives = arretee.Ordres(NbTrames);
  ASSERT_EQ(tardives.size(), static_cast<size_t>(NbTrames));
  for (int i = 0; i < NbTrames; ++i) EXPECT_EQ(tardives[i].Donnees, attendues[i]) << i;
  EXPECT_EQ(s.Lignes(), 2u);
}

// A request read while a group is open, whose handling sends frames to every connection before
// answering: its connection reads its frames and the answer as soon as the read is done, while the
// others' wait for the group to close; then each connection reads its own, in the order given.
TEST_F(SocketsQt, AReadsAnswerLeavesAtTheEndOfTheReadAndTheOthersFramesWithTheGroup) {
  TServeurLimite s;
  ASSERT_TRUE(s.Activer());
  TPairBrut lue(s.Port), autre(s.Port);
  ASSERT_TRUE(lue.Connecte && autre.Connecte);
  ASSERT_TRUE(Attendre([&] { return s.Lignes() == 2; }));
  const std::vector<uint32_t> diffuses = {CM_SIGNALER_DEBUT_REQUETE, CM_SIGNALER_RECONNEXION};
  s.Serveur->FOnRemplirInfosHostServeur = [&](TCommunicationIp*, int32_t, TypeEnvoiHostServeur&) {
    for (uint32_t code : diffuses) s.Serveur->EnvoyerOrdre(ATousLesClientsConnectes(), code);
  };
  const std::string requete = TrameCompressee(ChargeOrdre(CM_ENVOYER_HOST, 0, 0, HoteClient()));
  {
    TGroupeEmissionsQt groupe;
    ASSERT_EQ(::send(lue.Descripteur(), requete.data(), requete.size(), 0), static_cast<ssize_t>(requete.size()));
    EXPECT_EQ(Codes(lue.Ordres(3)),
              (std::vector<uint32_t>{CM_SIGNALER_DEBUT_REQUETE, CM_SIGNALER_RECONNEXION, CM_ENVOYER_HOST}));
    QThread::msleep(20);
    autre.Lire();
    EXPECT_TRUE(autre.Recu.empty()) << "the others' frames wait for the group";
  }
  EXPECT_EQ(Codes(autre.Ordres(2)), diffuses);
  s.Serveur->FOnRemplirInfosHostServeur = nullptr;
}

// A connection reset while a group holds bytes for it is closed and its row removed; the other
// connection of the group reads its frames.
TEST_F(SocketsQt, AConnectionBrokenWhileAGroupHoldsItsBytesIsClosedAndTheOthersServed) {
  TServeurLimite s;
  ASSERT_TRUE(s.Activer());
  TPairBrut coupee(s.Port), restante(s.Port);
  ASSERT_TRUE(coupee.Connecte && restante.Connecte);
  ASSERT_TRUE(Attendre([&] { return s.Lignes() == 2; }));
  const std::string avant = Donnees(1, 200), apres = Donnees(2, 5000);
  {
    TGroupeEmissionsQt groupe;
    s.Serveur->EnvoyerOrdre(ATousLesClientsConnectes(), CM_ENVOYER_MESSAGE, avant.data(),
                            static_cast<uint32_t>(avant.size()));
    coupee.Couper();
    QThread::msleep(20);
    s.Serveur->EnvoyerOrdre(ATousLesClientsConnectes(), CM_ENVOYER_MESSAGE, apres.data(),
                            static_cast<uint32_t>(apres.size()));
  }
  ASSERT_TRUE(Attendre([&] { return s.Lignes() == 1; }));
  const std::vector<TOrdreEmis> ordres = restante.Ordres(2);
  ASSERT_EQ(ordres.size(), 2u);
  EXPECT_EQ(ordres[0].Donnees, avant);
  EXPECT_EQ(ordres[1].Donnees, apres);
}

// The bytes the transport still queues for a connection (those its socket refused).
size_t EnFile(TCommunicationTcpServeur& AServeur, int32_t AIdent) {
  return AServeur.TrouverClientConnecte(AIdent)
             ? AServeur.GetPointeurClientConnecte().BuffersCommunication[0]->GetSize()
             : 0;
}

// A connection whose peer reads late, given far more than the system's buffers and the socket's
// allowance hold, alone or grouped: the socket refuses the rest, which waits in the transport's queue;
// once the peer reads, the room made is reported, the queue empties and every frame arrives whole
// and in order.
TEST_F(SocketsQt, ALatePeerGetsEveryByteInOrderAsRoomIsReported) {
  for (const bool groupees : {false, true}) {
    SCOPED_TRACE(groupees ? "grouped" : "one by one");
    TServeurLimite s;
    ASSERT_TRUE(s.Activer());
    TPairBrut tardive(s.Port);
    ASSERT_TRUE(tardive.Connecte);
    ASSERT_TRUE(Attendre([&] { return s.Lignes() == 1; }));
    constexpr int NbTrames = 60;
    std::vector<std::string> attendues;
    for (int i = 0; i < NbTrames; ++i) {
      std::unique_ptr<TGroupeEmissionsQt> groupe;
      if (groupees) groupe = std::make_unique<TGroupeEmissionsQt>();
      attendues.push_back(Donnees(static_cast<uint32_t>(i), 100000));
      s.Serveur->EnvoyerOrdre(AuClient(1), CM_ENVOYER_MESSAGE, attendues.back().data(),
                              static_cast<uint32_t>(attendues.back().size()));
    }
    EXPECT_GT(EnFile(*s.Serveur, 1), 0u) << "the socket refused what goes beyond its allowance";
    const std::vector<TOrdreEmis> lues = tardive.Ordres(NbTrames);
    ASSERT_EQ(lues.size(), static_cast<size_t>(NbTrames));
    for (int i = 0; i < NbTrames; ++i) EXPECT_EQ(lues[i].Donnees, attendues[i]) << i;
    EXPECT_EQ(EnFile(*s.Serveur, 1), 0u);
    EXPECT_EQ(s.Lignes(), 1u);
  }
}

// A connection closed while the system holds back what it was given (its peer not reading): once the
// peer reads, it gets every frame its socket took, whole and in order, and then the end; its row goes.
TEST_F(SocketsQt, AConnectionClosedWithBytesWaitingDeliversThemThenCloses) {
  TServeurLimite s;
  ASSERT_TRUE(s.Activer());
  TPairBrut tardive(s.Port);
  ASSERT_TRUE(tardive.Connecte);
  ASSERT_TRUE(Attendre([&] { return s.Lignes() == 1; }));
  // Frames until the socket refuses some: those before were taken whole.
  std::vector<std::string> prises;
  for (int i = 0; i < 2000 && EnFile(*s.Serveur, 1) == 0; ++i) {
    const std::string d = Donnees(static_cast<uint32_t>(i), 20000);
    s.Serveur->EnvoyerOrdre(AuClient(1), CM_ENVOYER_MESSAGE, d.data(), static_cast<uint32_t>(d.size()));
    if (EnFile(*s.Serveur, 1) == 0) prises.push_back(d);
  }
  ASSERT_GT(EnFile(*s.Serveur, 1), 0u) << "the peer never held anything back";
  s.Serveur->DeconnecterClient(1, MDA_Aucun, 0);
  QThread::msleep(20);
  tardive.Lire();
  EXPECT_FALSE(tardive.Fin) << "the end waits for what the system held back";
  const std::vector<TOrdreEmis> lues = tardive.Ordres(prises.size());
  ASSERT_GE(lues.size(), prises.size());
  for (size_t i = 0; i < prises.size(); ++i) EXPECT_EQ(lues[i].Donnees, prises[i]) << i;
  EXPECT_TRUE(Attendre([&] {
    tardive.Lire();
    return tardive.Fin;
  }));
  EXPECT_TRUE(Attendre([&] { return s.Lignes() == 0; }));
}

// A peer that vanishes (a reset) is reported once as disconnected, on the loop's thread, whether the
// server then writes to it, alone or grouped, or not at all; the other connection reads its frame.
TEST_F(SocketsQt, APeerThatVanishesIsReportedOnTheLoopsThread) {
  enum class Ecriture { Aucune, Seule, Groupee };
  for (const Ecriture ecriture : {Ecriture::Aucune, Ecriture::Seule, Ecriture::Groupee}) {
    SCOPED_TRACE(static_cast<int>(ecriture));
    TServeurLimite s;
    std::vector<std::thread::id> fils;
    s.Serveur->FSurDeconnexion = [&](TCommunicationTcp*, int32_t, int32_t) {
      fils.push_back(std::this_thread::get_id());
    };
    ASSERT_TRUE(s.Activer());
    TPairBrut partie(s.Port), restante(s.Port);
    ASSERT_TRUE(partie.Connecte && restante.Connecte);
    ASSERT_TRUE(Attendre([&] { return s.Lignes() == 2; }));
    partie.Couper();
    QThread::msleep(20);
    const std::string d = Donnees(7, 3000);
    if (ecriture != Ecriture::Aucune) {
      std::unique_ptr<TGroupeEmissionsQt> groupe;
      if (ecriture == Ecriture::Groupee) groupe = std::make_unique<TGroupeEmissionsQt>();
      for (int32_t ident = 1; ident <= 2; ++ident)
        s.Serveur->EnvoyerOrdre(AuClient(ident), CM_ENVOYER_MESSAGE, d.data(), static_cast<uint32_t>(d.size()));
    }
    ASSERT_TRUE(Attendre([&] { return s.Lignes() == 1; }));
    QCoreApplication::processEvents();
    EXPECT_EQ(fils, std::vector<std::thread::id>{std::this_thread::get_id()});
    if (ecriture == Ecriture::Aucune) continue;
    const std::vector<TOrdreEmis> lues = restante.Ordres(1);
    ASSERT_EQ(lues.size(), 1u);
    EXPECT_EQ(lues[0].Donnees, d);
  }
}

// Many connections given frames at once, each connection's interleaved with the others', some one by
// one and some grouped: each reads its own whole and in the order given.
TEST_F(SocketsQt, ManyConnectionsWrittenAtOnceEachReadTheirFramesInOrder) {
  constexpr int NbConnexions = 100;
  constexpr int NbTrames = 12;
  TServeurLimite s;
  ASSERT_TRUE(s.Activer());
  // Connected a few at a time, the loop accepting them meanwhile (the listener's backlog is short).
  std::vector<std::unique_ptr<TPairBrut>> pairs;
  while (pairs.size() < static_cast<size_t>(NbConnexions)) {
    for (int i = 0; i < 20; ++i) pairs.push_back(std::make_unique<TPairBrut>(s.Port));
    ASSERT_TRUE(Attendre([&] { return s.Lignes() == pairs.size(); }));
  }
  std::map<std::string, std::vector<std::string>> attendues;  // by the connection's ident
  for (int i = 0; i < NbTrames; ++i) {
    std::unique_ptr<TGroupeEmissionsQt> groupe;
    if (i % 3 != 0) groupe = std::make_unique<TGroupeEmissionsQt>();
    for (int32_t ident = 1; ident <= NbConnexions; ++ident) {
      const std::string d =
          Donnees(static_cast<uint32_t>(ident * 100 + i), 10 + static_cast<size_t>((ident * 37 + i * 211) % 1500));
      s.Serveur->EnvoyerOrdre(AuClient(ident), CM_ENVOYER_MESSAGE, d.data(), static_cast<uint32_t>(d.size()));
      attendues[std::to_string(ident)].push_back(d);
    }
  }
  // Every peer reads as the loop turns, so that none waits long for the system to resume its sending.
  ASSERT_TRUE(Attendre([&] {
    bool toutes = true;
    for (auto& p : pairs) {
      p->Lire();
      toutes = OrdresEmis(p->Recu).size() >= static_cast<size_t>(NbTrames) && toutes;
    }
    return toutes;
  }));
  std::set<std::string> vus;
  for (auto& p : pairs) {
    const std::vector<TOrdreEmis> ordres = OrdresEmis(p->Recu);
    ASSERT_EQ(ordres.size(), static_cast<size_t>(NbTrames));
    const std::string ident = std::to_string(std::stoi(ordres[0].Donnees) / 100);
    EXPECT_TRUE(vus.insert(ident).second) << "each connection reads its own frames";
    std::vector<std::string> recues;
    for (const TOrdreEmis& o : ordres) recues.push_back(o.Donnees);
    EXPECT_EQ(recues, attendues[ident]) << ident;
  }
  EXPECT_EQ(vus.size(), static_cast<size_t>(NbConnexions));
}

}  // namespace NV_FICHIER
}  // namespace nv::test
