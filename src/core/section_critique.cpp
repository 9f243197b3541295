// The protocol of the state word of TSectionCritiqueGlobale (see the header for its bits).
//
// Creation and deletion of the system lock are done by a thread that holds the single "initialiser"
// slot, taken by a compare-exchange from a state that counts no initialiser. A thread that finds the
// slot busy yields and looks again. Deletion takes the slot by one compare-exchange from
// "initialised, deletion requested, nobody at all" so that no thread can be on its way in.
#include "core/section_critique.h"

#include <new>
#include <thread>

namespace nv {

void TSectionCritiqueGlobale::EntrerSectionCritiqueGlobale() {
  FEtat.fetch_add(1);  // one more user: from now on the lock cannot be deleted under us
  // Take the initialiser slot by compare-exchange from a state with no initialiser: of several threads
  // arriving together exactly one wins, so the lock is created once and nobody spins for ever (counting
  // oneself in and backing off when others are counted could keep every thread backing off).
  uint32_t etat = FEtat.load();
  while ((etat & EtatInitialise) == 0) {
    if ((etat & MasqueInitialiseurs) == 0) {
      if (FEtat.compare_exchange_weak(etat, etat + UnInitialiseur)) {
        new (FVerrou) std::recursive_mutex();
        FNombreInitialisations.fetch_add(1);
        FEtat.fetch_add(EtatInitialise - UnInitialiseur);  // initialised, slot given back
        break;
      }
      continue;  // the state moved: look again
    }
    std::this_thread::yield();  // another thread creates or deletes the lock
    etat = FEtat.load();
  }
  Verrou()->lock();
}

void TSectionCritiqueGlobale::SortirSectionCritiqueGlobale() {
  Verrou()->unlock();
  FEtat.fetch_sub(1);
  uint32_t attendu = EtatInitialise | EtatSuppressionDemandee;
  if (FEtat.compare_exchange_strong(attendu, EtatSuppressionDemandee | UnInitialiseur)) {
    // Nobody is inside, waiting or initialising, and newcomers wait for the slot we now hold.
    Verrou()->~recursive_mutex();
    FEtat.fetch_sub(UnInitialiseur);
  }
}

void TSectionCritiqueGlobale::TerminerSectionCritiqueGlobale() {
  if (!FSuppressionDemandee.exchange(true)) FEtat.fetch_add(EtatSuppressionDemandee);
}

}  // namespace nv
