// The transports' sockets on Qt Network, on the application's event loop: the TCP listening socket
// and its connections (`TEcouteTcpQt`, which plugs into a TCommunicationTcpServeur), a client's
// connection to a server (`ConnecterClientTcpQt`, for a TCommunicationTcpClient), and the UDP
// socket with broadcast (`TSocketUdpQt`, which plugs into a TCommunicationUdpServeur), and the timers
// that tick the transports (clients to contact, inactivity timers, presence expiry).
//
// A connection's events reach the transport from the event loop only: acceptance, bytes to read,
// room to write (what is handed to the system and not yet sent is kept under TailleTamponEcritureQt
// per connection, so that what a client does not read waits in the transport's queue, where the cap
// applies) and disconnection (queued, so that it never runs inside the transport's own call that
// closed the socket). The accepted connections are the listener's descriptors, all watched through
// one epoll descriptor that the loop watches with one notifier: a turn of the loop costs the same
// with 200 connections as with one. Their bytes are written to the system by a thread of the
// listener's, so that the loop does not wait on the writes of every request's signals to every
// connection; per connection they go in the order given. A connection the server makes to contact a
// client is a QTcpSocket. What the server sends is grouped per connection (TGroupeEmissionsQt).
//
// Ownership: the listener owns the QTcpServer and shares the watch with its accepted connections;
// each accepted connection owns its descriptor, a contacting one its QTcpSocket (deleted later on the
// loop), when the transport releases it; what a connection still holds for the peer then goes to the
// system before the close (a stop's warning, written just before). Threads: the thread of the event
// loop; the writer of each listener's accepted connections (which tells the loop of room, of the end
// of the bytes before a close and of a broken connection by queued calls, and stops once the listener
// and its connections are gone).
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class QObject;
class QTcpServer;
class QThread;
class QTimer;
class QUdpSocket;

namespace nv {

class TCommunicationTcpClient;
class TCommunicationTcpServeur;
class TCommunicationUdpServeur;
class TVeilleConnexions;

inline constexpr int64_t TailleTamponEcritureQt = 64 * 1024;

// The emissions of the server's accepted connections grouped on the calling thread: while a group is
// open, what the transport gives a connection waits in that connection's own bytes, and is handed to
// the listener's writer, to go in one write per connection, when the outermost group of the thread
// closes (the writer woken once); each frame's bytes and their order stay as they were given. The bytes
// of a group of one connection, and those given outside any group, are offered to the system by the
// calling thread itself while the writer holds none of that connection's, only the rest going to the
// writer: a request's answer then leaves without waking the writer and being told back. A
// connection that gathers more than TailleTamponEcritureQt hands them over at once. What the system
// does not take is kept and sent when it has room (a peer that does not read); a broken connection
// goes down, the transport told from the loop. The turn that reads the connections' bytes opens one:
// what a read makes for its own connection (its answers) leaves as the read ends
// (ISocketConnexion::EnvoyerRetenus), what the turn's reads make for every connection together; the
// frames a read makes for the other connections (the starts and ends of its requests, the
// notifications of a change), which the transport puts aside, are written by the listener afterwards
// (TEcouteTcpQt).
class TGroupeEmissionsQt {
 public:
  TGroupeEmissionsQt();
  ~TGroupeEmissionsQt();
  TGroupeEmissionsQt(const TGroupeEmissionsQt&) = delete;
  TGroupeEmissionsQt& operator=(const TGroupeEmissionsQt&) = delete;
};

// The listener also writes the frames that the transport's reads put aside for the other connections
// (FSurTramesDifferees): from the loop, once the turn that read the requests has sent its answers, a
// piece of MorceauConnexionsDifferees connections at a time (each connection's frames in one write),
// letting the loop serve a request that comes meanwhile before the next piece (once), and urgent
// work (CompterTravailUrgentQt) whenever some waits.
inline constexpr size_t MorceauConnexionsDifferees = 32;

class TEcouteTcpQt {
 public:
  // Plugs the listener into the transport (FOuvrirEcoute, FFermerEcoute, FPortEcoute,
  // FSurTramesDifferees).
  explicit TEcouteTcpQt(TCommunicationTcpServeur& ATransport);
  ~TEcouteTcpQt();
  TEcouteTcpQt(const TEcouteTcpQt&) = delete;
  TEcouteTcpQt& operator=(const TEcouteTcpQt&) = delete;

  bool Ouvrir(uint16_t APort, const std::string& AAdresse, bool& AAdresseUtilisee);
  void Fermer();
  uint16_t Port() const;

 private:
  void Accepter(intptr_t ADescripteur);
  // The frames put aside, written from the loop (at most one call queued).
  void PrevoirTramesDifferees();
  void EcrireTramesDifferees();
  // The rest after the loop was given way to, queued.
  void ContinuerTramesDifferees();

  TCommunicationTcpServeur& FTransport;
  // The object on whose thread the writing of the frames put aside runs; a call still queued when the
  // listener goes goes with it.
  std::unique_ptr<QObject> FContexte;
  bool FEcriturePrevue = false;
  std::unique_ptr<QTcpServer> FServeur;
  // The accepted connections' watch, made at the first (they keep it while they live).
  std::shared_ptr<TVeilleConnexions> FVeille;
  // Every 10 s while listening: the clients to contact that are not connected are tried.
  std::unique_ptr<QTimer> FTimerContact;
  // Every second while listening: the connections' inactivity timers that are due fire.
  std::unique_ptr<QTimer> FTimerInactivite;
};

// Work that another thread has queued for the loop of the listeners' thread and that should not wait
// behind the frames put aside (an answer held until its journal is on disk): while some is counted,
// the writing of those frames gives way after each piece, as it does for a connection's event.
// +1 as the work is queued, -1 once it has run or was dropped.
void CompterTravailUrgentQt(int ADelta);

// One turn of the calling thread's event loop: the pending events, or else a wait of at most AMaxMs
// for one.
void TournerBoucleQt(int AMaxMs);

// Connects the client transport to a server (a host name or address, a port), the event loop turning
// meanwhile, for at most ADelaiMs: true once connected (the transport holds the socket), false with
// AErreur set otherwise. The connection reports its bytes and its end to the transport from the loop.
bool ConnecterClientTcpQt(TCommunicationTcpClient& ATransport, const std::string& AHote, uint16_t APort, int ADelaiMs,
                          std::string& AErreur);
// Hands the client transport's connection (made by ConnecterClientTcpQt) to the event loop of AFil,
// which then reports its events: called from the thread whose loop has it, the transport used from
// AFil's thread only from then on. False when the transport holds no such connection.
bool DeplacerConnexionClientQt(TCommunicationTcpClient& ATransport, QThread* AFil);

inline constexpr int IntervalleExpirationPresenceMs = 1000;
inline constexpr int IntervalleTimersInactiviteMs = 1000;
inline constexpr int IntervalleContactClientsMs = 10000;

// The local machine's IPv4 addresses (network order, first octet in the lowest byte).
std::vector<uint32_t> AdressesLocalesIPv4();

class TSocketUdpQt {
 public:
  // Plugs the socket into the transport (its opening, closing, sending and local addresses).
  explicit TSocketUdpQt(TCommunicationUdpServeur& ATransport);
  ~TSocketUdpQt();
  TSocketUdpQt(const TSocketUdpQt&) = delete;
  TSocketUdpQt& operator=(const TSocketUdpQt&) = delete;

 private:
  void Lire();

  TCommunicationUdpServeur& FTransport;
  std::unique_ptr<QUdpSocket> FSocket;
  // Every second while the socket is open: the peers silent for 20 s are forgotten.
  std::unique_ptr<QTimer> FTimerPresence;
};

}  // namespace nv
