#include "serveur/synchronisation_journal.h"

#include <unistd.h>

#include <QMetaObject>
#include <QObject>
#include <cerrno>
#include <utility>

#include "core/flux.h"
#include "net/transport/sockets_qt.h"

namespace nv {

TSynchroniseurJournal::TSynchroniseurJournal(TypeSurFin ASurFin, std::function<int(int)> ASynchroniser)
    : FSurFin(std::move(ASurFin)),
      FSynchroniser(ASynchroniser ? std::move(ASynchroniser)
                                  : [](int ADescripteur) { return ::fdatasync(ADescripteur); }),
      FContexte(std::make_unique<QObject>()) {
  FFil = std::thread([this] { Tourner(); });
}

TSynchroniseurJournal::~TSynchroniseurJournal() {
  {
    std::lock_guard<std::mutex> verrou(FVerrou);
    FArret = true;
  }
  FReveil.notify_one();
  FFil.join();
  // The ends still queued go with the context, untold.
  CompterTravailUrgentQt(-FFinsPostees.exchange(0));
}

uint64_t TSynchroniseurJournal::Demander(std::vector<int>& ADescripteurs) {
  uint64_t ticket = 0;
  {
    std::lock_guard<std::mutex> verrou(FVerrou);
    FEnAttente.insert(FEnAttente.end(), ADescripteurs.begin(), ADescripteurs.end());
    ticket = ++FDernierDemande;
  }
  ADescripteurs.clear();
  FReveil.notify_one();
  return ticket;
}

void TSynchroniseurJournal::Tourner() {
  std::string erreur;
  std::unique_lock<std::mutex> verrou(FVerrou);
  for (;;) {
    FReveil.wait(verrou, [this] { return FArret || !FEnAttente.empty(); });
    if (FEnAttente.empty()) return;
    // Every ticket waiting goes in this round: one synchronisation of a file covers all that was
    // appended to it before.
    std::vector<int> lot;
    lot.swap(FEnAttente);
    const uint64_t ticket = FDernierDemande;
    const bool arret = FArret;
    verrou.unlock();
    for (int descripteur : lot) {
      if (erreur.empty() && FSynchroniser(descripteur) != 0) erreur = TexteErreurSysteme(errno);
      ::close(descripteur);
    }
    if (!arret) {
      // The answers it frees do not wait behind the notifications the loop is writing.
      FFinsPostees.fetch_add(1, std::memory_order_relaxed);
      CompterTravailUrgentQt(1);
      QMetaObject::invokeMethod(
          FContexte.get(), [this, ticket, erreur] { Terminer(ticket, erreur); }, Qt::QueuedConnection);
    }
    verrou.lock();
  }
}

void TSynchroniseurJournal::Terminer(uint64_t ATicket, const std::string& AErreur) {
  FFinsPostees.fetch_sub(1, std::memory_order_relaxed);
  CompterTravailUrgentQt(-1);
  FDernierTermine = ATicket;
  if (FSurFin) FSurFin(ATicket, AErreur);
}

}  // namespace nv
