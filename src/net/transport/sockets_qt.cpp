// The transports' sockets on Qt Network.
#include "net/transport/sockets_qt.h"

#include "core/adresses.h"
#include "net/transport/communication_tcp.h"
#include "net/transport/communication_tcp_client.h"
#include "net/transport/communication_udp.h"

#include <sys/ioctl.h>

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QHostAddress>
#include <QNetworkDatagram>
#include <QNetworkInterface>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>
#include <QTimer>
#include <QUdpSocket>

namespace nv {

namespace {

// The socket address of a Qt address and port.
TypeAdresseSocket AdresseDe(const QHostAddress& AAdresse, uint16_t APort) {
  bool ipv4 = false;
  const quint32 a = AAdresse.toIPv4Address(&ipv4);
  TypeAdresseSocket s;
  s.Port = TIPAddress::HostToNetworkOrder(APort);
  if (ipv4) s.Adresse = TIPAddress::HostToNetworkOrder(static_cast<uint32_t>(a));
  return s;
}

QHostAddress AdresseQt(uint32_t AAdresse) {
  return QHostAddress(static_cast<quint32>(TIPAddress::NetworkToHostOrder(AAdresse)));
}

QHostAddress AdresseEcoute(const std::string& AAdresse) {
  UniqueObjet<TIPAddress> ip = TIPAddress::Parse(AAdresse);
  return ip ? AdresseQt(ip->Address()) : QHostAddress(QHostAddress::AnyIPv4);
}

// What both sides' connections share: the Qt socket, owned until release, and the transport, reached
// through a cell emptied on release: a call already queued when the transport lets the socket go (a
// disconnection, a failed contact) finds nobody to tell, and never touches the freed wrapper.
template <class TTransport>
class TSocketQt : public ISocketConnexion {
 public:
  size_t OctetsEnAttente() override { return FSocket ? static_cast<size_t>(FSocket->bytesAvailable()) : 0; }
  // What Qt holds, or else what the system holds for the socket and Qt has not yet been told of.
  bool OctetsRecusEnAttente() override {
    if (!FSocket) return false;
    if (FSocket->bytesAvailable() > 0) return true;
    int attente = 0;
    const qintptr descripteur = FSocket->socketDescriptor();
    return descripteur >= 0 && ::ioctl(static_cast<int>(descripteur), FIONREAD, &attente) == 0 && attente > 0;
  }
  size_t Recevoir(void* ATampon, size_t ATaille) override {
    if (!FSocket) return 0;
    const qint64 n = FSocket->read(static_cast<char*>(ATampon), static_cast<qint64>(ATaille));
    return n > 0 ? static_cast<size_t>(n) : 0;
  }
  bool Connectee() const override { return FSocket && FSocket->state() == QAbstractSocket::ConnectedState; }
  void Liberer() override {
    *FTransport = nullptr;
    if (FSocket) {
      QObject::disconnect(FSocket, nullptr, nullptr, nullptr);
      // What Qt still holds (a warning written just before the close, at a stop that turns the loop no
      // more) goes to the system first, without waiting, so that the close does not drop it.
      if (FSocket->state() != QAbstractSocket::UnconnectedState) FSocket->flush();
      FSocket->abort();
      FSocket->deleteLater();
      FSocket = nullptr;
    }
    delete this;
  }

 protected:
  TSocketQt(QTcpSocket* ASocket, TTransport& ATransport)
      : FSocket(ASocket), FTransport(std::make_shared<TTransport*>(&ATransport)) {}
  ~TSocketQt() override = default;

  // At most AMax of the bytes handed to Qt; what is not taken waits in the transport's queue.
  size_t EnvoyerAuPlus(const void* ATampon, size_t ATaille, qint64 AMax) {
    if (!Connectee() || AMax <= 0) return 0;
    const qint64 n = FSocket->write(static_cast<const char*>(ATampon), std::min<qint64>(AMax, ATaille));
    return n > 0 ? static_cast<size_t>(n) : 0;
  }
  // Calls AAppel with the transport on each emission of ASignal while the transport holds the socket.
  template <class TSignal, class TAppel>
  void Relayer(TSignal ASignal, TAppel AAppel, Qt::ConnectionType AType = Qt::AutoConnection) {
    QObject::connect(
        FSocket, ASignal, FSocket,
        [t = FTransport, AAppel] {
          if (*t) AAppel(**t);
        },
        AType);
  }

  QTcpSocket* FSocket;
  std::shared_ptr<TTransport*> FTransport;
};

// Starts a connection to a host given by address or by name.
void ConnecterVers(QTcpSocket& ASocket, const std::string& AHote, uint16_t APort) {
  UniqueObjet<TIPAddress> ip = TIPAddress::Parse(AHote);
  if (ip)
    ASocket.connectToHost(AdresseQt(ip->Address()), APort);
  else
    ASocket.connectToHost(QString::fromStdString(AHote), APort);
}

// One accepted connection, or one the server makes to contact a client.
class TSocketTcpQt final : public TSocketQt<TCommunicationTcpServeur> {
 public:
  TSocketTcpQt(QTcpSocket* ASocket, TCommunicationTcpServeur& ATransport) : TSocketQt(ASocket, ATransport) {
    FAdresse = AdresseDe(ASocket->peerAddress(), ASocket->peerPort());
    // An outgoing connection (a client to contact): known once connected; a failure before that lets
    // the next tick try again.
    Relayer(&QTcpSocket::connected, [this](TCommunicationTcpServeur& t) {
      FAdresse = AdresseDe(FSocket->peerAddress(), FSocket->peerPort());
      t.ClientContacte(this);
    });
    auto cellule = FTransport;
    QObject::connect(ASocket, &QAbstractSocket::errorOccurred, ASocket, [this, cellule] {
      if (*cellule && FSocket->state() != QAbstractSocket::ConnectedState)
        QMetaObject::invokeMethod(
            FSocket,
            [this, cellule] {
              if (*cellule) (*cellule)->ErreurContact(this);
            },
            Qt::QueuedConnection);
    });
    Relayer(&QTcpSocket::readyRead, [this](TCommunicationTcpServeur& t) { t.LectureSocket(this); });
    Relayer(&QTcpSocket::bytesWritten, [this](TCommunicationTcpServeur& t) { t.EcritureSocket(this); });
    Relayer(
        &QTcpSocket::disconnected, [this](TCommunicationTcpServeur& t) { t.DeconnexionSocket(this); },
        Qt::QueuedConnection);
  }

  size_t Envoyer(const void* ATampon, size_t ATaille) override {
    // Qt would buffer without bound: beyond its allowance the bytes wait in the transport's queue.
    return EnvoyerAuPlus(ATampon, ATaille, FSocket ? TailleTamponEcritureQt - FSocket->bytesToWrite() : 0);
  }
  TypeAdresseSocket AdresseDistante() const override { return FAdresse; }
  void Fermer() override {
    if (!FSocket) return;
    if (FSocket->state() == QAbstractSocket::UnconnectedState) {
      // Already down: the transport still hears of it from the loop.
      QMetaObject::invokeMethod(
          FSocket, [s = FSocket] { emit s->disconnected(); }, Qt::QueuedConnection);
      return;
    }
    FSocket->disconnectFromHost();
  }

 private:
  TypeAdresseSocket FAdresse;
};

// A client's connection to a server: Qt keeps what is written (the client's own frames, each within
// the frame limit).
class TSocketClientTcpQt final : public TSocketQt<TCommunicationTcpClient> {
 public:
  explicit TSocketClientTcpQt(TCommunicationTcpClient& ATransport) : TSocketQt(new QTcpSocket(), ATransport) {
    Relayer(&QTcpSocket::readyRead, [](TCommunicationTcpClient& t) { t.LectureSocket(); });
    Relayer(
        &QTcpSocket::disconnected, [](TCommunicationTcpClient& t) { t.DeconnexionSocket(); }, Qt::QueuedConnection);
  }
  QTcpSocket& Socket() { return *FSocket; }

  size_t Envoyer(const void* ATampon, size_t ATaille) override {
    return EnvoyerAuPlus(ATampon, ATaille, static_cast<qint64>(ATaille));
  }
  TypeAdresseSocket AdresseDistante() const override {
    return FSocket ? AdresseDe(FSocket->peerAddress(), FSocket->peerPort()) : TypeAdresseSocket();
  }
  void Fermer() override {
    if (FSocket) FSocket->disconnectFromHost();
  }
};

}  // namespace

void TournerBoucleQt(int AMaxMs) {
  // What is already there first; a wait, bounded by a timer, only when nothing was. The dispatcher is
  // the calling thread's (the application's is the main thread's).
  if (QAbstractEventDispatcher* d = QAbstractEventDispatcher::instance(); d && d->processEvents(QEventLoop::AllEvents))
    return;
  QTimer reveil;
  reveil.setSingleShot(true);
  reveil.start(AMaxMs);
  QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

bool ConnecterClientTcpQt(TCommunicationTcpClient& ATransport, const std::string& AHote, uint16_t APort, int ADelaiMs,
                          std::string& AErreur) {
  auto* connexion = new TSocketClientTcpQt(ATransport);
  QTcpSocket& s = connexion->Socket();
  ConnecterVers(s, AHote, APort);
  QDeadlineTimer limite(ADelaiMs);
  while (s.state() != QAbstractSocket::ConnectedState && s.state() != QAbstractSocket::UnconnectedState &&
         !limite.hasExpired())
    TournerBoucleQt(20);
  if (s.state() != QAbstractSocket::ConnectedState) {
    AErreur =
        s.state() == QAbstractSocket::UnconnectedState ? s.errorString().toStdString() : "Délai de connexion dépassé";
    connexion->Liberer();
    return false;
  }
  ATransport.ConnexionSocket(connexion);
  return true;
}

bool DeplacerConnexionClientQt(TCommunicationTcpClient& ATransport, QThread* AFil) {
  // varies: the transport holds the connection of whichever socket layer made it (Qt's or a test double)
  auto* connexion = dynamic_cast<TSocketClientTcpQt*>(ATransport.Socket());
  if (!connexion) return false;
  connexion->Socket().moveToThread(AFil);
  return true;
}

TEcouteTcpQt::TEcouteTcpQt(TCommunicationTcpServeur& ATransport) : FTransport(ATransport) {
  FTransport.FOuvrirEcoute = [this](uint16_t APort, const std::string& AAdresse, bool& AUtilisee) {
    return Ouvrir(APort, AAdresse, AUtilisee);
  };
  FTransport.FFermerEcoute = [this] { Fermer(); };
  FTransport.FPortEcoute = [this] { return Port(); };
  FTransport.FContacter = [this](const std::string& AAdresse, uint16_t APort) -> ISocketConnexion* {
    auto* s = new QTcpSocket();
    auto* connexion = new TSocketTcpQt(s, FTransport);
    ConnecterVers(*s, AAdresse, APort);
    return connexion;
  };
}

TEcouteTcpQt::~TEcouteTcpQt() {
  FTransport.FOuvrirEcoute = nullptr;
  FTransport.FFermerEcoute = nullptr;
  FTransport.FPortEcoute = nullptr;
  FTransport.FContacter = nullptr;
}

bool TEcouteTcpQt::Ouvrir(uint16_t APort, const std::string& AAdresse, bool& AAdresseUtilisee) {
  FServeur = std::make_unique<QTcpServer>();
  QObject::connect(FServeur.get(), &QTcpServer::newConnection, FServeur.get(), [this] { Accepter(); });
  if (FServeur->listen(AdresseEcoute(AAdresse), APort)) {
    FTimerContact = std::make_unique<QTimer>();
    QObject::connect(FTimerContact.get(), &QTimer::timeout, FTimerContact.get(),
                     [this] { FTransport.ContacterClients(); });
    FTimerContact->start(IntervalleContactClientsMs);
    FTimerInactivite = std::make_unique<QTimer>();
    QObject::connect(FTimerInactivite.get(), &QTimer::timeout, FTimerInactivite.get(),
                     [this] { FTransport.VerifierTimersInactivite(); });
    FTimerInactivite->start(IntervalleTimersInactiviteMs);
    return true;
  }
  AAdresseUtilisee = FServeur->serverError() == QAbstractSocket::AddressInUseError;
  FServeur.reset();
  return false;
}

void TEcouteTcpQt::Fermer() {
  FTimerContact.reset();
  FTimerInactivite.reset();
  FServeur.reset();
}

uint16_t TEcouteTcpQt::Port() const { return FServeur ? FServeur->serverPort() : 0; }

void TEcouteTcpQt::Accepter() {
  while (FServeur && FServeur->hasPendingConnections()) {
    QTcpSocket* s = FServeur->nextPendingConnection();
    s->setParent(nullptr);
    FTransport.ConnexionSocket(new TSocketTcpQt(s, FTransport));
  }
}

std::vector<uint32_t> AdressesLocalesIPv4() {
  std::vector<uint32_t> adresses;
  for (const QHostAddress& a : QNetworkInterface::allAddresses()) {
    bool ipv4 = false;
    const quint32 v = a.toIPv4Address(&ipv4);
    if (ipv4) adresses.push_back(TIPAddress::HostToNetworkOrder(static_cast<uint32_t>(v)));
  }
  return adresses;
}

TSocketUdpQt::TSocketUdpQt(TCommunicationUdpServeur& ATransport) : FTransport(ATransport) {
  FTransport.FOuvrirSocket = [this](uint16_t APort, const std::string& AAdresse, int32_t& AErreur) {
    FSocket = std::make_unique<QUdpSocket>();
    QObject::connect(FSocket.get(), &QUdpSocket::readyRead, FSocket.get(), [this] { Lire(); });
    if (FSocket->bind(AdresseEcoute(AAdresse), APort)) {
      FTimerPresence = std::make_unique<QTimer>();
      QObject::connect(FTimerPresence.get(), &QTimer::timeout, FTimerPresence.get(),
                       [this] { FTransport.ExpirerClientsPresents(); });
      FTimerPresence->start(IntervalleExpirationPresenceMs);
      return true;
    }
    AErreur = FSocket->error() == QAbstractSocket::AddressInUseError ? ErreurSocketAdresseUtilisee
                                                                     : static_cast<int32_t>(FSocket->error());
    FSocket.reset();
    return false;
  };
  FTransport.FFermerSocket = [this] {
    FTimerPresence.reset();
    FSocket.reset();
  };
  FTransport.FEnvoyerDatagramme = [this](const TypeAdresseSocket& AAdresse, std::string_view ADatagramme) {
    if (!FSocket) return;
    FSocket->writeDatagram(ADatagramme.data(), static_cast<qint64>(ADatagramme.size()), AdresseQt(AAdresse.Adresse),
                           TIPAddress::NetworkToHostOrder(AAdresse.Port));
  };
  FTransport.FAdressesLocales = [] { return AdressesLocalesIPv4(); };
  FTransport.FPortSocket = [this]() -> uint16_t { return FSocket ? FSocket->localPort() : 0; };
}

TSocketUdpQt::~TSocketUdpQt() {
  FTimerPresence.reset();
  FTransport.FOuvrirSocket = nullptr;
  FTransport.FFermerSocket = nullptr;
  FTransport.FEnvoyerDatagramme = nullptr;
  FTransport.FAdressesLocales = nullptr;
  FTransport.FPortSocket = nullptr;
}

void TSocketUdpQt::Lire() {
  while (FSocket && FSocket->hasPendingDatagrams()) {
    // A datagram longer than the transport handles is read and dropped.
    const QNetworkDatagram d = FSocket->receiveDatagram(TailleMaxDatagramme + 1);
    const QByteArray octets = d.data();
    if (static_cast<size_t>(octets.size()) > TailleMaxDatagramme) continue;
    FTransport.RecevoirDatagramme(AdresseDe(d.senderAddress(), static_cast<uint16_t>(d.senderPort())),
                                  std::string_view(octets.constData(), static_cast<size_t>(octets.size())));
  }
}

}  // namespace nv
