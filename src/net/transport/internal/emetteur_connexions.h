// The writer of a listener's accepted connections (sockets_qt.cpp): the thread that hands their bytes to
// the system, so that the event loop does not wait on the writes, and what each connection shares with
// it (TSortieConnexion). The library's own, for sockets_qt.cpp.
//
// Ownership: each connection's TSortieConnexion is shared by the connection and the writer, and owns
// its descriptor. Threads: the writer's own thread and the loop's; what they share is under the
// writer's lock, but for TSortieConnexion::Attente (an atomic). The writer tells the loop by queued
// calls only, through RecevoirEmission.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

class QObject;

namespace nv {

class TCommunicationTcpServeur;

namespace internal {

// An accepted connection of the server (sockets_qt.cpp).
class TSocketTcpDirect;

// What an accepted connection has to send, shared by the connection, on the loop's thread, and its
// listener's writer (TEmetteurConnexions), which owns the system's writes: the descriptor, closed when
// both have let it go, the bytes handed over and not yet sent, and what the loop asked of the writer.
// The connection's object and its transport are only named in the calls the writer queues to the loop,
// which reach them there while the transport holds the connection (its cell not emptied).
struct TSortieConnexion {
  enum class Etat : uint8_t { Ouverte, Liberee, Fermee };

  TSortieConnexion(int ADescripteur, std::shared_ptr<TCommunicationTcpServeur*> ATransport,
                   TSocketTcpDirect* AConnexion)
      : Descripteur(ADescripteur), Transport(std::move(ATransport)), Connexion(AConnexion) {}
  ~TSortieConnexion();  // closes the descriptor
  TSortieConnexion(const TSortieConnexion&) = delete;
  TSortieConnexion& operator=(const TSortieConnexion&) = delete;

  const int Descripteur;
  const std::shared_ptr<TCommunicationTcpServeur*> Transport;
  TSocketTcpDirect* const Connexion;
  // Under the writer's lock.
  std::string Remis;         // handed over, not yet taken by the writer
  Etat Fin = Etat::Ouverte;  // released: what waits is offered once; closed: dropped
  bool EnFile = false;       // in the writer's queue
  bool Plein = false;        // the connection refused bytes: the loop is told of room once some go
  bool FermerApres = false;  // the loop is told once nothing waits
  // Handed over and not sent (Remis and Tenus): written under the lock, read without it by the loop
  // (only the writer lowers it meanwhile).
  std::atomic<size_t> Attente{0};
  // The writer's own.
  std::string Tenus;  // taken by the writer, not yet by the system
  bool Surveillee = false;
};

// What the writer tells the loop of a connection.
enum class TSignalEmission : uint8_t { Place, Vide, Rompue };

// The thread that writes the accepted connections' bytes of one listener, so that the system's writes
// (most of the server's work when every request is signalled to 200 connections) do not hold up the
// loop. Per connection the bytes go in the order handed over; what the system does not take is kept
// and sent when it has room, which the writer watches itself (its own epoll descriptor). Room made for
// a connection that refused bytes, the end of what was to go before a close, and a broken connection
// are reported to the loop by queued calls, so that the transport hears of them on its thread only.
// The writer touches only the connections' TSortieConnexion, never their objects; it stops once every
// connection and the listener have let the watch go, after what the last released ones were offered.
class TEmetteurConnexions {
 public:
  explicit TEmetteurConnexions(QObject* AContexte);
  ~TEmetteurConnexions();
  TEmetteurConnexions(const TEmetteurConnexions&) = delete;
  TEmetteurConnexions& operator=(const TEmetteurConnexions&) = delete;

  bool Valide() const { return FFil.joinable(); }
  // How many of ATaille bytes the connection accepts: what fits under TailleTamponEcritureQt beside
  // what waits to be sent; the loop is told of room when it refuses some.
  size_t Place(TSortieConnexion& ASortie, size_t ATaille);
  // The bytes go behind those handed over before (AOctets emptied); the writer is woken at once or,
  // with AReveiller false, by Reveiller. With AEcrire, the loop offers them to the system itself when
  // the writer holds none of the connection's: what the system takes then costs no hand-over to the
  // writer and back, and only the rest is handed over (false when all went).
  bool Remettre(const std::shared_ptr<TSortieConnexion>& ASortie, std::string& AOctets, bool AReveiller, bool AEcrire);
  void Reveiller();
  // False when nothing waits; else the loop is told (TSignalEmission::Vide) once all is sent.
  bool FermerApres(TSortieConnexion& ASortie);
  // The loop lets the connection go: released, what waits is offered to the system once; closed, it is
  // dropped.
  void Lacher(const std::shared_ptr<TSortieConnexion>& ASortie, TSortieConnexion::Etat AFin);

 private:
  void Tourner();
  void Ecrire(const std::shared_ptr<TSortieConnexion>& ASortie);
  void Surveiller(const std::shared_ptr<TSortieConnexion>& ASortie, bool AEcriture);
  void Signaler(const TSortieConnexion& ASortie, TSignalEmission ASignal);
  // Under the lock, the connection queued once: whether the writer is to be woken for it (by Sonner,
  // once the lock is let go), with AReveiller and when nobody woke it yet.
  bool Enfiler(const std::shared_ptr<TSortieConnexion>& ASortie, bool AReveiller);
  void Sonner();

  QObject* FContexte;
  int FEpoll;
  int FReveil;  // an eventfd, in FEpoll
  std::mutex FVerrou;
  std::vector<std::shared_ptr<TSortieConnexion>> FFile;  // under FVerrou
  bool FReveille = false;                                // under FVerrou: FReveil written, not yet read
  bool FArret = false;                                   // under FVerrou
  // The connections whose room the writer watches (their kept bytes), the writer's own.
  std::unordered_map<const TSortieConnexion*, std::shared_ptr<TSortieConnexion>> FSurveillees;
  std::thread FFil;
};

// What the writer reported of a connection, told to it on the loop while its transport holds it
// (defined with the connections, in sockets_qt.cpp).
void RecevoirEmission(TSocketTcpDirect& AConnexion, TSignalEmission ASignal);

}  // namespace internal

}  // namespace nv
