// The relaxation record of the single parameter record of the bases before 16: the engine's
// relaxations and the maximum number of constraints per resource, one entry per softened diagnostic.
//
// Layouts (little-endian):
//   version 14, 196 bytes: 11 entries of 16 bytes at 16 × k (byte 7 the resource genre, byte 8 the
//     diagnostic code, 0 for an unused entry, bytes 9 to 12 the relaxation: active, violations, two
//     signed thresholds), 16 unused bytes at 176, the maximum at 192 (Cardinal);
//   version 15, 208 bytes: 11 entries of 17 bytes at 17 × k (byte 8 the genre, byte 9 the code, bytes
//     10 to 13 the relaxation), 17 unused bytes at 187, the maximum at 204.
// An entry goes to the relaxation its code (high bit cleared) and genre name: 4 with genre 2 the
// classes' daily maximum, 4 otherwise the teachers'; 12 the guaranteed free range; 13 worked half-days
// of teachers (genre 0) or classes (genre 2); 14 subject succession; 15 incompatible subjects; 21 the
// subject's A/B maximum; 33 pedagogical weight; 54 shortened days of teachers (0) or classes (2); any
// other code or genre the teachers' daily maximum. In version 14 an entry of code 0 is skipped; in
// version 15 every entry counts. A later entry wins over an earlier one of the same relaxation. The
// writer writes entry k for relaxation k with codes 4, 4, 12, 13, 13, 14, 15, 21, 33, 54, 54 and
// genres 0, 2, 0, 0, 2, 2, 2, 2, 2, 0, 2, every unused byte 0.
//
// Stateless; any thread.
#pragma once

#include <cstdint>

#include "core/formatter.h"
#include "model/params/parametres_calculateur.h"

namespace nv {

inline constexpr int32_t TailleAssouplissementsV14 = 196;
inline constexpr int32_t TailleAssouplissementsV15 = 208;

class TOldParametresAssouplissements {
 public:
  TOldParametresAssouplissements() = delete;

  // Read 196 / 208 bytes into the table handed over (entries no old entry names keep their values)
  // and the maximum; a short read raises EReadError.
  static void LireV14(IFormatter* AFormatter, uint32_t& AMaxContraintes, TypeTableauAssouplissements& ATableau);
  static void LireV15(IFormatter* AFormatter, uint32_t& AMaxContraintes, TypeTableauAssouplissements& ATableau);
  static void EcrireV15(IFormatter* AFormatter, uint32_t AMax, const TypeTableauAssouplissements& ATableau);

  // The relaxation an old entry of that diagnostic code and resource genre stands for.
  static TypeGenreAssouplissement GenreDeDiagnostic(uint8_t ACode, uint8_t AGenreRessource);
};

}  // namespace nv
