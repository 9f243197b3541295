// The per-machine instance slots: a program limits how many copies of itself run on one machine by
// taking a named slot.
//
// A slot named N is the lock file "<run folder>/Global_N.lock" (the slot's full name is "Global\N",
// the backslash written as an underscore in the file name), held by an exclusive `flock` for the life
// of the process that took it: the system releases it when that process ends, however it ends, so a
// killed instance frees its slot. The run folder is machine-wide ("/run/lock/norvane", else
// "<temporary folder>/norvane-instances"), created open to every account so that instances of all
// sessions and the daemon count together; tests give their own folder with `SetDossier`.
//
// A lock file that this process cannot open because another account owns it and denies access counts
// as taken; any other failure to open or lock counts as a free slot (a start is never refused because
// the run folder is unusable). Names are cut at 126 characters, prefix included.
//
// The run folder named by the variable NV_DOSSIER_INSTANCES, when set, replaces the machine-wide one
// (tests start programs with a folder of their own).
//
// When a slot is found taken, the window of the running instance is brought to the front through an
// installable hook (there is no window system here; nothing is done without a hook).
//
// Threads: main thread (the held descriptors live in a process-wide list, unguarded).
#pragma once

#include <functional>
#include <string>

#include "core/objet_interfacable.h"

namespace nv {

inline constexpr size_t LongueurMaxNomInstance = 126;
inline constexpr const char* PrefixeNomInstance = "Global\\";
inline constexpr const char* VariableDossierInstances = "NV_DOSSIER_INSTANCES";

inline constexpr const char* MsgInstanceUnique = "Cette application ne peut être lancée qu'une seule fois sur ce poste";
inline constexpr const char* MsgInstancesMax = "Cette application ne peut être lancée que %d fois sur ce poste";
inline constexpr const char* MsgDeuxiemeInstance = "Deuxième Instance !";
inline constexpr const char* MsgNiemeInstance = "%dième Instance !";

class TInstancesPoste : public TClasseNonInstanciable {
 public:
  // The run folder (with no trailing delimiter); an empty value restores the machine-wide one.
  static std::string Dossier();
  static void SetDossier(const std::string& ADossier);

  // "Global\" + ANom, cut at 126 characters.
  static std::string NomComplet(const std::string& ANom);
  // The lock file of the slot.
  static std::string NomFichier(const std::string& ANom);

  // Takes the slot when free (true), else answers false, the slot being held by another process
  // (or by another open of this process).
  static bool Prendre(const std::string& ANom);
  // Releases every slot this process holds (the end of the process does the same).
  static void LibererTout();

  // True when the slot ANom (the title when empty) is held by another process, whose window is then
  // brought to the front (found by class when one is given, else by the class "TApplication" and the
  // title); false when this process has just taken it.
  static bool InstanceDejaLancee(const std::string& ANom, const std::string& AClasseFenetre, const std::string& ATitre);
  // Slots ANom, ANom2 .. ANom<ANombreMax> (the title in place of an empty name from rank 2) are tried in
  // order: returns once this process holds one. When all are taken, shows the refusal through
  // AAfficher when AAvecMessage, then raises "Deuxième Instance !" or "<n>ième Instance !".
  static void VerifierNombreInstances(bool AAvecMessage, const std::string& ANom, const std::string& AClasseFenetre,
                                      int32_t ANombreMax, const std::string& ATitre,
                                      const std::function<void(const std::string& AMessage)>& AAfficher);

  // Called for a running instance found during a check: window class (may be empty) and title.
  using TMiseAuPremierPlan = std::function<void(const std::string& AClasseFenetre, const std::string& ATitre)>;
  static void SetMiseAuPremierPlan(TMiseAuPremierPlan AHook);
  static void MettreAuPremierPlan(const std::string& AClasseFenetre, const std::string& ATitre);
};

}  // namespace nv
