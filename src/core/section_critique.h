// A lazily created, process-wide critical section that may be used from the first static
// initialisation to the last static destruction.
//
// One instance guards one registry (the class meta-information registry has one, the translation
// dictionary another). The instance is meant to be a namespace-scope `constinit` variable: it has no
// constructor work and no destructor, so it is usable whatever the order of static initialisation and
// destruction. All-zero is its initial state.
//
// Invariants of the 32-bit state word, changed only by atomic read-modify-write operations:
//   - bits 0-19   (MasqueUtilisateurs): threads inside the section or waiting to enter it;
//   - bits 20-29  (MasqueInitialiseurs): threads currently trying to create or delete the system lock;
//   - bit 30      (EtatInitialise): the system lock exists;
//   - bit 31      (EtatSuppressionDemandee): deletion has been requested.
// The system lock is created by the first thread that enters, exactly once even when several enter at
// once, and deleted by the last thread that leaves once deletion was requested; a later user creates
// it again (and deletes it again when it leaves). The lock is re-entrant: a thread already inside may
// enter again, and leaves as many times as it entered.
#pragma once

#include <atomic>
#include <cstdint>
#include <mutex>
#include <new>

namespace nv {

class TSectionCritiqueGlobale {
 public:
  static constexpr uint32_t MasqueUtilisateurs = 0x000FFFFFu;
  static constexpr uint32_t MasqueInitialiseurs = 0x3FF00000u;
  static constexpr uint32_t UnInitialiseur = 0x00100000u;
  static constexpr uint32_t EtatInitialise = 0x40000000u;
  static constexpr uint32_t EtatSuppressionDemandee = 0x80000000u;

  constexpr TSectionCritiqueGlobale() = default;
  TSectionCritiqueGlobale(const TSectionCritiqueGlobale&) = delete;
  TSectionCritiqueGlobale& operator=(const TSectionCritiqueGlobale&) = delete;

  // Creates the system lock when needed, then enters it (waits while another thread holds it).
  void EntrerSectionCritiqueGlobale();
  // Leaves the system lock; the last user to leave after a deletion request deletes it.
  void SortirSectionCritiqueGlobale();
  // Requests the deletion of the system lock (only the first call counts). The lock is deleted at the
  // next leave that finds nobody else inside or waiting.
  void TerminerSectionCritiqueGlobale();

  // Observers, for diagnostics and tests.
  uint32_t Etat() const { return FEtat.load(); }
  // How many times the system lock has been created since the process started.
  uint32_t NombreInitialisations() const { return FNombreInitialisations.load(); }

 private:
  std::recursive_mutex* Verrou() { return std::launder(reinterpret_cast<std::recursive_mutex*>(FVerrou)); }

  // Storage of the system lock, constructed and destroyed in place under the protocol of FEtat.
  alignas(std::recursive_mutex) unsigned char FVerrou[sizeof(std::recursive_mutex)]{};
  std::atomic<uint32_t> FEtat{0};
  std::atomic<bool> FSuppressionDemandee{false};
  std::atomic<uint32_t> FNombreInitialisations{0};
};

}  // namespace nv
