// The transports' sockets on Qt Network; the writer of the accepted connections is in
// internal/emetteur_connexions.h.
#include "net/transport/sockets_qt.h"

#include "core/adresses.h"
#include "net/transport/communication_tcp.h"
#include "net/transport/communication_tcp_client.h"
#include "net/transport/communication_udp.h"
#include "net/transport/internal/emetteur_connexions.h"

#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/epoll.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <functional>
#include <string>
#include <unordered_map>
#include <utility>

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QHostAddress>
#include <QNetworkDatagram>
#include <QNetworkInterface>
#include <QSocketNotifier>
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

// A connection the server makes to contact a client.
class TSocketTcpQt final : public TSocketQt<TCommunicationTcpServeur> {
 public:
  TSocketTcpQt(QTcpSocket* ASocket, TCommunicationTcpServeur& ATransport) : TSocketQt(ASocket, ATransport) {
    FAdresse = AdresseDe(ASocket->peerAddress(), ASocket->peerPort());
    // Known once connected; a failure before that lets the next tick try again.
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
    Relayer(&QTcpSocket::readyRead, [this](TCommunicationTcpServeur& t) {
      TGroupeEmissionsQt groupe;
      t.LectureSocket(this);
    });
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

using internal::TEmetteurConnexions;
using internal::TSignalEmission;
using internal::TSocketTcpDirect;
using internal::TSortieConnexion;

// The accepted connections of one listener, watched through one epoll descriptor, which the event loop
// watches with one notifier: a turn of the loop asks the system about one descriptor however many
// connections are open, and hears of those with something to report only. Each connection is known
// by a number never reused, so that an event of a turn for a connection released earlier in the same
// turn finds nobody. Their bytes are written by the watch's writer. Shared by the listener and its
// connections, which may outlive it.
class TVeilleConnexions : public std::enable_shared_from_this<TVeilleConnexions> {
 public:
  TVeilleConnexions();
  ~TVeilleConnexions();
  TVeilleConnexions(const TVeilleConnexions&) = delete;
  TVeilleConnexions& operator=(const TVeilleConnexions&) = delete;

  bool Valide() const { return FEpoll >= 0 && FEmetteur && FEmetteur->Valide(); }
  // Some connection has an event the loop has not yet been told of (a request coming, mostly).
  bool EvenementsEnAttente() const;
  // The connection's number (0 when the system refuses to watch the descriptor): its input and its
  // end are reported.
  uint64_t Ajouter(int ADescripteur, TSocketTcpDirect* AConnexion);
  void Retirer(int ADescripteur, uint64_t ANumero);
  // The object on whose thread the calls queued for the connections run.
  QObject* Contexte() const;
  TEmetteurConnexions& Emetteur() { return *FEmetteur; }

 private:
  // The events waiting, each to its connection.
  void Traiter();

  int FEpoll;
  std::unique_ptr<QSocketNotifier> FNotificateur;
  std::unordered_map<uint64_t, TSocketTcpDirect*> FConnexions;
  uint64_t FDernier = 0;
  std::unique_ptr<TEmetteurConnexions> FEmetteur;
};

namespace {

// The calling thread's open groups of emissions, and the connections holding grouped bytes in the
// order they first got some.
struct TGroupesEmissions {
  int Profondeur = 0;
  std::vector<TSocketTcpDirect*> Connexions;
};
thread_local TGroupesEmissions GGroupesEmissions;

// The listener that hands each accepted descriptor over as it comes, without a socket of Qt's.
class TServeurTcpDirect final : public QTcpServer {
 public:
  std::function<void(qintptr)> FSurConnexion;

 protected:
  void incomingConnection(qintptr ADescripteur) override {
    if (FSurConnexion)
      FSurConnexion(ADescripteur);
    else
      ::close(static_cast<int>(ADescripteur));
  }
};

}  // namespace

namespace internal {

// An accepted connection on its descriptor, watched through its listener's TVeilleConnexions: bytes
// read by the system's calls on the loop, handed to the listener's writer to be sent (at most
// TailleTamponEcritureQt waiting there; beyond, the transport's queue keeps them), the transport told
// of room to write once some went. Input and room are reported on their edges, as Qt reports the
// arrival of bytes: one call of LectureSocket per arrival, which reads what is there.
class TSocketTcpDirect final : public ISocketConnexion {
 public:
  TSocketTcpDirect(int ADescripteur, std::shared_ptr<TVeilleConnexions> AVeille, TCommunicationTcpServeur& ATransport)
      : FDescripteur(ADescripteur),
        FVeille(std::move(AVeille)),
        FTransport(std::make_shared<TCommunicationTcpServeur*>(&ATransport)),
        FSortie(std::make_shared<TSortieConnexion>(ADescripteur, FTransport, this)) {
    const int drapeaux = ::fcntl(FDescripteur, F_GETFL);
    if (drapeaux >= 0) ::fcntl(FDescripteur, F_SETFL, drapeaux | O_NONBLOCK);
    // A turn's bytes for the connection leave in one write, at once: held back until the peer
    // acknowledges the last ones (which a peer that only reads does late), a notification would wait.
    const int sansDelai = 1;
    ::setsockopt(FDescripteur, IPPROTO_TCP, TCP_NODELAY, &sansDelai, sizeof sansDelai);
    sockaddr_storage pair{};
    socklen_t taille = sizeof pair;
    if (::getpeername(FDescripteur, static_cast<sockaddr*>(static_cast<void*>(&pair)), &taille) == 0 &&
        pair.ss_family == AF_INET) {
      sockaddr_in v4{};
      std::memcpy(&v4, &pair, sizeof v4);
      FAdresse.Port = v4.sin_port;
      FAdresse.Adresse = v4.sin_addr.s_addr;
    }
    FNumero = FVeille->Ajouter(FDescripteur, this);
    if (FNumero == 0) Tomber();
  }

  size_t OctetsEnAttente() override {
    int attente = 0;
    return FDescripteur >= 0 && ::ioctl(FDescripteur, FIONREAD, &attente) == 0 && attente > 0
               ? static_cast<size_t>(attente)
               : 0;
  }
  size_t Recevoir(void* ATampon, size_t ATaille) override {
    while (FDescripteur >= 0 && ATaille > 0) {
      const ssize_t n = ::recv(FDescripteur, ATampon, ATaille, MSG_DONTWAIT);
      if (n > 0) return static_cast<size_t>(n);
      if (n < 0 && errno == EINTR) continue;
      if (n == 0)
        Fermer();  // the peer is done sending: what it is owed goes first
      else if (errno != EAGAIN && errno != EWOULDBLOCK)
        Tomber();
      break;
    }
    return 0;
  }
  size_t Envoyer(const void* ATampon, size_t ATaille) override {
    if (!Connectee()) return 0;
    const size_t pris = FVeille->Emetteur().Place(*FSortie, ATaille);
    if (pris == 0) return 0;
    const char* octets = static_cast<const char*>(ATampon);
    if (GGroupesEmissions.Profondeur == 0) {
      FGroupees.append(octets, pris);
      Vider(true, true);
      return pris;
    }
    if (!FInscrite) {
      GGroupesEmissions.Connexions.push_back(this);
      FInscrite = true;
    }
    FGroupees.append(octets, pris);
    if (FGroupees.size() >= static_cast<size_t>(TailleTamponEcritureQt)) Vider(true, false);
    return pris;
  }
  bool Connectee() const override { return FEtat == Etat::Ouverte; }
  TypeAdresseSocket AdresseDistante() const override { return FAdresse; }
  void Fermer() override {
    if (FEtat == Etat::Fermee) {
      // Already down: the transport still hears of it from the loop.
      AnnoncerDeconnexion();
      return;
    }
    QuitterGroupe();
    // Once what waits has gone.
    if (FVeille->Emetteur().FermerApres(*FSortie))
      FEtat = Etat::Fermeture;
    else
      Tomber();
  }
  void Liberer() override {
    *FTransport = nullptr;
    QuitterGroupe();
    // What still waits (a warning written just before the close, at a stop that turns the loop no
    // more) is offered to the system once, without waiting, so that the close does not drop it.
    FermerDescripteur(TSortieConnexion::Etat::Liberee);
    delete this;
  }

  // What the connection was given while the group is open goes now, ahead of the group's others.
  void EnvoyerRetenus() override { QuitterGroupe(); }
  // At the close of the outermost group: its writer, to be woken once the group's bytes are handed
  // over (none when it had none or, with AEcrire, the system took them all).
  TEmetteurConnexions* FinGroupe(bool AEcrire) {
    FInscrite = false;
    return Vider(false, AEcrire) ? &FVeille->Emetteur() : nullptr;
  }
  // What the system reports of the descriptor (epoll's events).
  void Evenement(uint32_t AEvenements) {
    const std::shared_ptr<TCommunicationTcpServeur*> t = FTransport;  // emptied if the transport lets go
    if (FEtat == Etat::Fermee) return;
    // A connection closing once what it is owed has gone reads nothing more: the transport gave it up
    // (a refused one is not then cut again for what its peer sent meanwhile).
    if (FEtat == Etat::Ouverte && AEvenements & (EPOLLIN | EPOLLRDHUP | EPOLLHUP | EPOLLERR) && OctetsEnAttente() > 0 &&
        *t) {
      TGroupeEmissionsQt groupe;
      (*t)->LectureSocket(this);
      if (!*t) return;
    }
    if (AEvenements & (EPOLLHUP | EPOLLERR))
      Tomber();
    else if (AEvenements & EPOLLRDHUP && FEtat == Etat::Ouverte)
      Fermer();  // the peer is done sending: what it is owed goes first
  }
  // What the writer reported, on the loop, while the transport holds the connection.
  void Emission(TSignalEmission ASignal) {
    switch (ASignal) {
      case TSignalEmission::Place:
        if (Connectee() && *FTransport) (*FTransport)->EcritureSocket(this);
        break;
      case TSignalEmission::Vide:
        if (FEtat == Etat::Fermeture) Tomber();
        break;
      case TSignalEmission::Rompue: Tomber(); break;
    }
  }

 private:
  enum class Etat : uint8_t { Ouverte, Fermeture, Fermee };

  ~TSocketTcpDirect() override = default;

  // The grouped bytes to the writer, or with AEcrire to the system first (whether the writer was
  // handed some); none for a connection that is down.
  bool Vider(bool AReveiller, bool AEcrire) {
    const bool remis =
        !FGroupees.empty() && Connectee() && FVeille->Emetteur().Remettre(FSortie, FGroupees, AReveiller, AEcrire);
    FGroupees.clear();
    return remis;
  }
  // Out of its thread's group, its grouped bytes sent.
  void QuitterGroupe() {
    if (!FInscrite) return;
    FInscrite = false;
    auto& connexions = GGroupesEmissions.Connexions;
    connexions.erase(std::remove(connexions.begin(), connexions.end(), this), connexions.end());
    Vider(true, true);
  }
  // The connection is down: its descriptor closed, what waits dropped, the transport told from the
  // loop.
  void Tomber() {
    if (FEtat == Etat::Fermee) return;
    FEtat = Etat::Fermee;
    FGroupees.clear();
    FermerDescripteur(TSortieConnexion::Etat::Fermee);
    AnnoncerDeconnexion();
  }
  void AnnoncerDeconnexion() {
    QMetaObject::invokeMethod(
        FVeille->Contexte(),
        [t = FTransport, this] {
          if (*t) (*t)->DeconnexionSocket(this);
        },
        Qt::QueuedConnection);
  }
  // The descriptor left to the writer when it holds the connection's bytes, or closed now; a closed
  // connection's peer hears of the end at once.
  void FermerDescripteur(TSortieConnexion::Etat AFin) {
    if (FDescripteur < 0) return;
    FVeille->Retirer(FDescripteur, FNumero);
    // Nobody else holds the connection's bytes: the writer cannot take them meanwhile.
    if (FSortie.use_count() > 1) {
      FVeille->Emetteur().Lacher(FSortie, AFin);
      if (AFin == TSortieConnexion::Etat::Fermee) ::shutdown(FDescripteur, SHUT_RDWR);
    }
    FSortie.reset();
    FDescripteur = -1;
  }

  int FDescripteur;
  std::shared_ptr<TVeilleConnexions> FVeille;
  std::shared_ptr<TCommunicationTcpServeur*> FTransport;
  std::shared_ptr<TSortieConnexion> FSortie;  // the descriptor's owner, until the connection is down
  uint64_t FNumero = 0;
  TypeAdresseSocket FAdresse;
  Etat FEtat = Etat::Ouverte;
  std::string FGroupees;   // given while a group is open, not yet handed over
  bool FInscrite = false;  // in its thread's group
};

void RecevoirEmission(TSocketTcpDirect& AConnexion, TSignalEmission ASignal) { AConnexion.Emission(ASignal); }

}  // namespace internal

TVeilleConnexions::TVeilleConnexions() : FEpoll(::epoll_create1(EPOLL_CLOEXEC)) {
  if (FEpoll < 0) return;
  FNotificateur = std::make_unique<QSocketNotifier>(static_cast<qintptr>(FEpoll), QSocketNotifier::Read);
  QObject::connect(FNotificateur.get(), &QSocketNotifier::activated, FNotificateur.get(), [this] { Traiter(); });
  FEmetteur = std::make_unique<TEmetteurConnexions>(FNotificateur.get());
}

TVeilleConnexions::~TVeilleConnexions() {
  // The writer first: it queues its calls to the notifier.
  FEmetteur.reset();
  FNotificateur.reset();
  if (FEpoll >= 0) ::close(FEpoll);
}

QObject* TVeilleConnexions::Contexte() const { return FNotificateur.get(); }

bool TVeilleConnexions::EvenementsEnAttente() const {
  if (FEpoll < 0) return false;
  pollfd p{FEpoll, POLLIN, 0};
  return ::poll(&p, 1, 0) > 0 && (p.revents & POLLIN) != 0;
}

uint64_t TVeilleConnexions::Ajouter(int ADescripteur, TSocketTcpDirect* AConnexion) {
  if (FEpoll < 0) return 0;
  const uint64_t numero = ++FDernier;
  epoll_event e{};
  e.events = EPOLLIN | EPOLLRDHUP | EPOLLET;
  e.data.u64 = numero;
  if (::epoll_ctl(FEpoll, EPOLL_CTL_ADD, ADescripteur, &e) != 0) return 0;
  FConnexions.emplace(numero, AConnexion);
  return numero;
}

void TVeilleConnexions::Retirer(int ADescripteur, uint64_t ANumero) {
  if (FConnexions.erase(ANumero) == 0) return;
  epoll_event e{};
  ::epoll_ctl(FEpoll, EPOLL_CTL_DEL, ADescripteur, &e);
}

void TVeilleConnexions::Traiter() {
  // Kept alive for the turn: the last connection released in it may have held the last reference.
  const std::shared_ptr<TVeilleConnexions> garde = shared_from_this();
  epoll_event evenements[128];
  const int n = ::epoll_wait(FEpoll, evenements, 128, 0);
  // What the turn's readings make for a connection leaves in one write.
  TGroupeEmissionsQt groupe;
  for (int i = 0; i < n; ++i) {
    // A connection released by an earlier event of the turn is no longer listed.
    const auto c = FConnexions.find(evenements[i].data.u64);
    if (c != FConnexions.end()) c->second->Evenement(evenements[i].events);
  }
}

TGroupeEmissionsQt::TGroupeEmissionsQt() { ++GGroupesEmissions.Profondeur; }

TGroupeEmissionsQt::~TGroupeEmissionsQt() {
  if (--GGroupesEmissions.Profondeur > 0) return;
  // Each connection's handing over touches none of the others: the list is only read meanwhile. Each
  // writer is woken once its connections' bytes are all handed over (once per run of them). A group of
  // one connection (a request's answer) is offered to the system by the loop; those of several (a
  // change notified to every connection) go to the writer, which sends them while the loop goes on.
  std::vector<TSocketTcpDirect*>& connexions = GGroupesEmissions.Connexions;
  const bool ecrire = connexions.size() == 1;
  TEmetteurConnexions* aReveiller = nullptr;
  for (TSocketTcpDirect* c : connexions) {
    TEmetteurConnexions* e = c->FinGroupe(ecrire);
    if (!e || e == aReveiller) continue;
    if (aReveiller) aReveiller->Reveiller();
    aReveiller = e;
  }
  if (aReveiller) aReveiller->Reveiller();
  connexions.clear();
}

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

TEcouteTcpQt::TEcouteTcpQt(TCommunicationTcpServeur& ATransport)
    : FTransport(ATransport), FContexte(std::make_unique<QObject>()) {
  FTransport.FSurTramesDifferees = [this] { PrevoirTramesDifferees(); };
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
  FTransport.FSurTramesDifferees = nullptr;
  // The loop will not write them: they go now.
  FTransport.EmettreTramesDifferees(SIZE_MAX);
  FTransport.FOuvrirEcoute = nullptr;
  FTransport.FFermerEcoute = nullptr;
  FTransport.FPortEcoute = nullptr;
  FTransport.FContacter = nullptr;
}

bool TEcouteTcpQt::Ouvrir(uint16_t APort, const std::string& AAdresse, bool& AAdresseUtilisee) {
  auto serveur = std::make_unique<TServeurTcpDirect>();
  serveur->FSurConnexion = [this](qintptr ADescripteur) { Accepter(static_cast<intptr_t>(ADescripteur)); };
  FServeur = std::move(serveur);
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

void TEcouteTcpQt::PrevoirTramesDifferees() {
  if (FEcriturePrevue) return;
  FEcriturePrevue = true;
  QMetaObject::invokeMethod(
      FContexte.get(), [this] { EcrireTramesDifferees(); }, Qt::QueuedConnection);
}

namespace {

std::atomic<int> GTravauxUrgents{0};

// The frames put aside, a piece at a time: false as soon as urgent work, or an event of AVeille's
// connections when given, waits once a piece is written (the rest left), true once all are written or
// the transport holds them.
bool EcrireDifferees(TCommunicationTcpServeur& ATransport, const TVeilleConnexions* AVeille) {
  for (;;) {
    // Held meanwhile: the transport hands them over again when let go.
    if (ATransport.TramesDiffereesRetenues()) return true;
    bool reste = false;
    {
      TGroupeEmissionsQt groupe;
      reste = ATransport.EmettreTramesDifferees(MorceauConnexionsDifferees);
    }
    if (!reste) return true;
    if (GTravauxUrgents.load(std::memory_order_acquire) > 0 || (AVeille && AVeille->EvenementsEnAttente()))
      return false;
  }
}

}  // namespace

void CompterTravailUrgentQt(int ADelta) { GTravauxUrgents.fetch_add(ADelta, std::memory_order_acq_rel); }

void TEcouteTcpQt::EcrireTramesDifferees() {
  if (EcrireDifferees(FTransport, FVeille.get())) {
    FEcriturePrevue = false;
    return;
  }
  // A request or urgent work waits: the loop serves it, then the rest goes giving way to urgent work
  // alone, so that a notification waits for one turn of requests at most.
  ContinuerTramesDifferees();
}

void TEcouteTcpQt::ContinuerTramesDifferees() {
  QMetaObject::invokeMethod(
      FContexte.get(),
      [this] {
        if (EcrireDifferees(FTransport, nullptr))
          FEcriturePrevue = false;
        else
          ContinuerTramesDifferees();
      },
      Qt::QueuedConnection);
}

void TEcouteTcpQt::Accepter(intptr_t ADescripteur) {
  if (!FVeille) FVeille = std::make_shared<TVeilleConnexions>();
  if (!FVeille->Valide()) {
    ::close(static_cast<int>(ADescripteur));
    return;
  }
  FTransport.ConnexionSocket(new TSocketTcpDirect(static_cast<int>(ADescripteur), FVeille, FTransport));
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
