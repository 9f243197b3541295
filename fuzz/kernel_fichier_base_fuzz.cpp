// Fuzz target of the database file reader: arbitrary bytes examined as a whole database file, which
// drives the database formatter's own reading (header, base header, block tests, size checks, the
// skeleton of the blocks, the journal's "CMD" blocks), the decoding of each command's first fields
// without a base and the check of the invariants of a sound file on whatever was mapped; both
// renderings are then made.
//
// The examination answers a verdict for any content and never raises: an exception escaping it, a
// crash, an out-of-bounds access or a leak is a finding. Run with -malloc_limit_mb to catch
// allocations that the input cannot justify. The garbage collector runs after every input, as the main
// loop would.
#include <cstddef>
#include <cstdint>
#include <string>

#include "core/services_application.h"
#include "kernel/inspection_fichier_base.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace nv;
  const std::string octets(reinterpret_cast<const char*>(data), size);
  const TResultatInspection resultat = InspecterFichierBase(octets, "fuzz.zyv");
  const std::string texte = InspectionEnTexte(resultat);
  const std::string json = InspectionEnJson(resultat);
  if (texte.empty() || json.empty()) __builtin_trap();
  TServicesApplication::Invoquer(S_Defaut);
  return 0;
}
