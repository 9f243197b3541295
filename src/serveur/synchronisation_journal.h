// `TSynchroniseurJournal`: forces to disk, on a thread of its own, the journal files that the server's
// requests appended to, so that the event loop serves the other connections while the disk works.
//
// A request's end hands over duplicates of the descriptors of the files it wrote to (Demander) and gets
// a ticket; the tickets end in their order, several at once when they waited together (each descriptor
// synchronised, then closed), and each end is told on the thread that made the synchroniser, through
// its event loop, before the notifications the loop is writing: FSurFin(the last ticket ended, the
// system's reason or empty). Once a synchronisation
// is refused, that ticket and every later one end refused, without touching the disk again: the
// journal can no longer be trusted.
//
// Ownership: the synchroniser owns the descriptors handed over until it closes them. Its destruction
// synchronises and closes what was handed over and not yet done, and tells nothing more. Threads:
// Demander and the destruction on the thread that made it; its own thread synchronises.
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

class QObject;

namespace nv {

class TSynchroniseurJournal {
 public:
  using TypeSurFin = std::function<void(uint64_t ATicket, const std::string& AErreur)>;
  // ASynchroniser stands for fdatasync (0, or -1 with errno set): the tests refuse through it.
  explicit TSynchroniseurJournal(TypeSurFin ASurFin, std::function<int(int)> ASynchroniser = nullptr);
  ~TSynchroniseurJournal();
  TSynchroniseurJournal(const TSynchroniseurJournal&) = delete;
  TSynchroniseurJournal& operator=(const TSynchroniseurJournal&) = delete;

  // Takes the descriptors (emptied); the ticket of their synchronisation, from 1 on.
  uint64_t Demander(std::vector<int>& ADescripteurs);
  // The last ticket told ended (0 before any).
  uint64_t DernierTermine() const { return FDernierTermine; }

 private:
  void Tourner();
  void Terminer(uint64_t ATicket, const std::string& AErreur);

  TypeSurFin FSurFin;
  std::function<int(int)> FSynchroniser;
  // The object on whose thread the ends are told; a call still queued when the synchroniser goes
  // goes with it.
  std::unique_ptr<QObject> FContexte;
  uint64_t FDernierTermine = 0;
  // The ends queued on the loop and not yet told, counted as the loop's urgent work
  // (CompterTravailUrgentQt).
  std::atomic<int> FFinsPostees{0};

  std::mutex FVerrou;
  std::condition_variable FReveil;
  std::vector<int> FEnAttente;  // the descriptors handed over and not yet taken by the thread
  uint64_t FDernierDemande = 0;
  bool FArret = false;
  std::thread FFil;
};

}  // namespace nv
