// The protocol of the state word of TSectionCritiqueGlobale (see the header for its bits).
//
// Creation and deletion of the system lock are done by a thread that holds the single "initialiser"
// slot: the one whose atomic add of an initialiser found no other initialiser counted. A thread that
// finds the slot busy yields and looks again. Deletion takes the slot by one compare-exchange from
// "initialised, deletion requested, nobody at all" so that no thread can be on its way in.
#include "core/section_critique.h"

#include <new>
#include <thread>

namespace nv {

void TSectionCritiqueGlobale::EntrerSectionCritiqueGlobale() {
  FEtat.fetch_add(1);  // one more user: from now on the lock cannot be deleted under us
  while ((FEtat.load() & EtatInitialise) == 0) {
    const uint32_t avant = FEtat.fetch_add(UnInitialiseur);
    // The only initialiser, and nobody has created the lock since we looked: create it. Testing the
    // initialised bit again matters: another thread may have created the lock and given the slot
    // back between our look and our add.
    if ((avant & MasqueInitialiseurs) == 0 && (avant & EtatInitialise) == 0) {
      new (FVerrou) std::recursive_mutex();
      FNombreInitialisations.fetch_add(1);
      FEtat.fetch_add(EtatInitialise);
    } else {
      std::this_thread::yield();
    }
    FEtat.fetch_sub(UnInitialiseur);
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
