// The writer of a listener's accepted connections: its thread, its queue and its watch of the
// connections that refused bytes (see internal/emetteur_connexions.h).
#include "net/transport/internal/emetteur_connexions.h"

#include <sys/epoll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <system_error>
#include <utility>

#include <QObject>

#include "net/transport/sockets_qt.h"

namespace nv::internal {

// The descriptor closes with the last shared reference. An entry in the queue, the watch or the
// writer's current work therefore keeps its number from being reused under a pending send.
TSortieConnexion::~TSortieConnexion() {
  if (Descripteur >= 0) ::close(Descripteur);
}

namespace {

// What the system took; ARompue once the connection is broken.
size_t EnvoyerAuSysteme(int ADescripteur, const char* AOctets, size_t ATaille, bool& ARompue) {
  size_t envoyes = 0;
  while (envoyes < ATaille) {
    // MSG_DONTWAIT keeps one slow peer from blocking the calling thread, whatever the socket's own
    // mode; MSG_NOSIGNAL turns a write to a closed peer into an error instead of a SIGPIPE that
    // would end the process.
    const ssize_t n = ::send(ADescripteur, AOctets + envoyes, ATaille - envoyes, MSG_DONTWAIT | MSG_NOSIGNAL);
    if (n > 0) {
      envoyes += static_cast<size_t>(n);
    } else if (n < 0 && errno == EINTR) {
      continue;
    } else {
      // A full system buffer is no break: the caller keeps the rest and tries later. ARompue is
      // written only here, so callers set it to false first.
      ARompue = n == 0 || (errno != EAGAIN && errno != EWOULDBLOCK);
      break;
    }
  }
  return envoyes;
}

}  // namespace

TEmetteurConnexions::TEmetteurConnexions(QObject* AContexte)
    : FContexte(AContexte), FEpoll(::epoll_create1(EPOLL_CLOEXEC)), FReveil(::eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC)) {
  epoll_event e{};
  e.events = EPOLLIN;
  // The null pointer marks the wake-up descriptor; a watched connection carries its own address.
  e.data.ptr = nullptr;
  if (FEpoll < 0 || FReveil < 0 || ::epoll_ctl(FEpoll, EPOLL_CTL_ADD, FReveil, &e) != 0) return;
  try {
    FFil = std::thread([this] { Tourner(); });
  } catch (const std::system_error&) {
    // No thread to be had: the listener refuses the connections (Valide).
  }
}

// The writer is joined before the descriptors close, because it waits on both. The stop is set
// under the lock before the bell rings, so the pass that the bell starts sees it.
TEmetteurConnexions::~TEmetteurConnexions() {
  if (FFil.joinable()) {
    {
      std::lock_guard<std::mutex> verrou(FVerrou);
      FArret = true;
    }
    Sonner();
    FFil.join();
  }
  if (FReveil >= 0) ::close(FReveil);
  if (FEpoll >= 0) ::close(FEpoll);
}

size_t TEmetteurConnexions::Place(TSortieConnexion& ASortie, size_t ATaille) {
  constexpr auto taille = static_cast<size_t>(TailleTamponEcritureQt);
  // What waits only shrinks meanwhile.
  if (ASortie.Attente.load(std::memory_order_acquire) + ATaille <= taille) return ATaille;
  std::lock_guard<std::mutex> verrou(FVerrou);
  const size_t attente = ASortie.Attente.load(std::memory_order_relaxed);
  // With a limit of 1,000, 900 bytes waiting and 300 asked, 100 are granted and Plein is set. The
  // test comes before the subtraction because Remettre sets no limit of its own, and an unsigned
  // difference would wrap. Ecrire lowers Attente under this same lock, so a refusal either sees
  // the freed room or is followed up by a Place signal.
  const size_t pris = attente >= taille ? 0 : std::min(ATaille, taille - attente);
  if (pris < ATaille) ASortie.Plein = true;
  return pris;
}

// Called with FVerrou held. EnFile keeps a connection in the queue once, however many hand-overs
// precede the next pass. True tells the caller to ring after releasing the lock; FReveille lets
// only the first request of a pass do so. Without AReveiller, the entry waits for a later wake-up.
bool TEmetteurConnexions::Enfiler(const std::shared_ptr<TSortieConnexion>& ASortie, bool AReveiller) {
  if (!ASortie->EnFile) {
    ASortie->EnFile = true;
    FFile.push_back(ASortie);
  }
  return AReveiller && !std::exchange(FReveille, true);
}

void TEmetteurConnexions::Sonner() {
  const uint64_t un = 1;
  [[maybe_unused]] const ssize_t n = ::write(FReveil, &un, sizeof un);
}

// Returns false when the system took everything at once, true when a rest was left to the writer.
// AOctets ends empty either way.
bool TEmetteurConnexions::Remettre(const std::shared_ptr<TSortieConnexion>& ASortie, std::string& AOctets,
                                   bool AReveiller, bool AEcrire) {
  if (AEcrire) {
    bool libre = false;
    {
      std::lock_guard<std::mutex> verrou(FVerrou);
      libre = ASortie->Attente.load(std::memory_order_relaxed) == 0 && !ASortie->EnFile &&
              ASortie->Fin == TSortieConnexion::Etat::Ouverte;
    }
    // Only the loop hands bytes over: with none waiting, the writer sends nothing of this connection
    // until the rest below is handed over, and the bytes keep their order. A broken connection's rest
    // goes to the writer, which finds the break again and reports it.
    if (libre) {
      bool rompue = false;
      const size_t n = EnvoyerAuSysteme(ASortie->Descripteur, AOctets.data(), AOctets.size(), rompue);
      AOctets.erase(0, n);
      if (AOctets.empty()) return false;
    }
  }
  bool reveiller = false;
  {
    std::lock_guard<std::mutex> verrou(FVerrou);
    // Counted under the lock that makes the bytes visible to the writer, so Ecrire never subtracts
    // bytes that were not yet added.
    ASortie->Attente.fetch_add(AOctets.size(), std::memory_order_relaxed);
    if (ASortie->Remis.empty())
      ASortie->Remis.swap(AOctets);
    else
      ASortie->Remis.append(AOctets);
    reveiller = Enfiler(ASortie, AReveiller);
  }
  AOctets.clear();
  if (reveiller) Sonner();
  return true;
}

// Rings once for all the connections queued without a wake-up; does nothing when a bell is already
// due or the queue is empty.
void TEmetteurConnexions::Reveiller() {
  {
    std::lock_guard<std::mutex> verrou(FVerrou);
    if (FReveille || FFile.empty()) return;
    FReveille = true;
  }
  Sonner();
}

bool TEmetteurConnexions::FermerApres(TSortieConnexion& ASortie) {
  std::lock_guard<std::mutex> verrou(FVerrou);
  // Attente still counts the bytes the writer is sending, so zero means the system has taken
  // everything and the caller need not wait for a Vide signal.
  if (ASortie.Attente.load(std::memory_order_relaxed) == 0) return false;
  ASortie.FermerApres = true;
  return true;
}

void TEmetteurConnexions::Lacher(const std::shared_ptr<TSortieConnexion>& ASortie, TSortieConnexion::Etat AFin) {
  bool reveiller = false;
  {
    std::lock_guard<std::mutex> verrou(FVerrou);
    // Fermee is final: a later release does not bring back a connection already closed or broken.
    if (ASortie->Fin != TSortieConnexion::Etat::Fermee) ASortie->Fin = AFin;
    // Only the handed-over bytes are dropped here; Tenus belongs to the writer's thread, which
    // clears it in Ecrire.
    if (AFin == TSortieConnexion::Etat::Fermee) ASortie->Remis.clear();
    reveiller = Enfiler(ASortie, true);
  }
  if (reveiller) Sonner();
}

void TEmetteurConnexions::Tourner() {
  std::vector<std::shared_ptr<TSortieConnexion>> travail;
  epoll_event evenements[128];
  for (;;) {
    const int n = ::epoll_wait(FEpoll, evenements, 128, -1);
    for (int i = 0; i < n; ++i) {
      if (!evenements[i].data.ptr) {
        uint64_t valeur = 0;
        [[maybe_unused]] const ssize_t lus = ::read(FReveil, &valeur, sizeof valeur);
        continue;
      }
      const auto s = FSurveillees.find(static_cast<const TSortieConnexion*>(evenements[i].data.ptr));
      if (s != FSurveillees.end()) travail.push_back(s->second);
    }
    bool arret = false;
    {
      std::lock_guard<std::mutex> verrou(FVerrou);
      // Lowered in the same locked section that empties the queue: a connection queued afterwards
      // rings again, and that bell, not yet read, ends the next wait at once.
      FReveille = false;
      for (std::shared_ptr<TSortieConnexion>& s : FFile) travail.push_back(std::move(s));
      FFile.clear();
      arret = FArret;
    }
    for (const std::shared_ptr<TSortieConnexion>& s : travail) Ecrire(s);
    travail.clear();
    // Nobody hands bytes over once the stop is asked: the watch and its connections are gone.
    if (arret) break;
  }
  for (const auto& s : FSurveillees) {
    epoll_event e{};
    ::epoll_ctl(FEpoll, EPOLL_CTL_DEL, s.second->Descripteur, &e);
  }
  FSurveillees.clear();
}

void TEmetteurConnexions::Ecrire(const std::shared_ptr<TSortieConnexion>& ASortie) {
  TSortieConnexion& s = *ASortie;
  TSortieConnexion::Etat fin = TSortieConnexion::Etat::Ouverte;
  {
    std::lock_guard<std::mutex> verrou(FVerrou);
    // Cleared before any bytes are taken, so that a hand-over during the sends queues the
    // connection again.
    s.EnFile = false;
    fin = s.Fin;
  }
  size_t envoyes = 0;
  bool rompue = false;
  while (fin != TSortieConnexion::Etat::Fermee) {
    // New bytes are taken only once the earlier ones are gone, which keeps their order. Tenus is
    // touched by this thread alone, so the sends run without the lock and never hold up the loop.
    if (s.Tenus.empty()) {
      std::lock_guard<std::mutex> verrou(FVerrou);
      s.Tenus.swap(s.Remis);
    }
    if (s.Tenus.empty()) break;
    const size_t n = EnvoyerAuSysteme(s.Descripteur, s.Tenus.data(), s.Tenus.size(), rompue);
    envoyes += n;
    s.Tenus.erase(0, n);
    if (!s.Tenus.empty() || rompue) break;
  }
  bool place = false, vide = false, lache = false;
  {
    std::lock_guard<std::mutex> verrou(FVerrou);
    // Subtracted only after the sends: until then Attente is not zero, and Remettre cannot write
    // directly ahead of bytes in transit.
    s.Attente.fetch_sub(envoyes, std::memory_order_relaxed);
    // Released before this call, what waited had its one offer (released meanwhile, the connection is
    // queued again for it); closed, or broken, it is dropped. A break is news to the loop only while it
    // holds the connection.
    lache = rompue || s.Fin == TSortieConnexion::Etat::Fermee || fin == TSortieConnexion::Etat::Liberee;
    rompue = rompue && s.Fin == TSortieConnexion::Etat::Ouverte;
    if (rompue) s.Fin = TSortieConnexion::Etat::Fermee;
    if (lache) {
      s.Remis.clear();
      s.Attente.store(0, std::memory_order_relaxed);
    } else {
      // Signalled only after a refusal by Place and once bytes have really left; clearing Plein
      // limits it to one signal per refusal.
      place = s.Plein && envoyes > 0;
      if (place) s.Plein = false;
      vide = s.FermerApres && s.Attente.load(std::memory_order_relaxed) == 0;
      if (vide) s.FermerApres = false;
    }
  }
  if (lache) s.Tenus.clear();
  // Watched only while a rest remains: a socket with room is always ready for EPOLLOUT, and an
  // idle one would wake the thread without end.
  Surveiller(ASortie, !s.Tenus.empty());
  if (rompue) Signaler(s, TSignalEmission::Rompue);
  if (place) Signaler(s, TSignalEmission::Place);
  if (vide) Signaler(s, TSignalEmission::Vide);
}

void TEmetteurConnexions::Surveiller(const std::shared_ptr<TSortieConnexion>& ASortie, bool AEcriture) {
  TSortieConnexion& s = *ASortie;
  if (AEcriture == s.Surveillee) return;
  s.Surveillee = AEcriture;
  epoll_event e{};
  e.events = EPOLLOUT;
  e.data.ptr = &s;
  if (AEcriture) {
    // The map's reference keeps alive the object whose raw address epoll returns.
    FSurveillees.emplace(&s, ASortie);
    ::epoll_ctl(FEpoll, EPOLL_CTL_ADD, s.Descripteur, &e);
  } else {
    ::epoll_ctl(FEpoll, EPOLL_CTL_DEL, s.Descripteur, &e);
    FSurveillees.erase(&s);  // last: it may hold the last reference
  }
}

// Runs on the writer's thread and only posts. The handler runs later on FContexte's thread and
// tests `*t` there, at delivery, since the transport may have gone in between; the copies it
// captures do not depend on ASortie.
void TEmetteurConnexions::Signaler(const TSortieConnexion& ASortie, TSignalEmission ASignal) {
  QMetaObject::invokeMethod(
      FContexte,
      [t = ASortie.Transport, c = ASortie.Connexion, ASignal] {
        if (*t) RecevoirEmission(*c, ASignal);
      },
      Qt::QueuedConnection);
}

}  // namespace nv::internal
