// The old relaxation record: its two layouts read into the relaxation table, the newer one written.
#include "storage/timetable/anciens_assouplissements_zyv.h"

#include <cstring>

#include "model/params/flux_parametres.h"

namespace nv {

using parametres_internes::TEcrivainParametres;
using parametres_internes::TLecteurParametres;

namespace {

// Converts the engine's relaxations between a table with one slot per relaxation and two
// fixed-size binary records. Both readers load the whole record into a local buffer, take the
// maximum from its tail, then pass the entries to LireEntrees, which finds each slot through
// GenreDeDiagnostic. The writer goes by position instead: entry k comes from element k and is
// tagged with pair k of the two tables here. For a written record to read back unchanged, pair k
// must decode to relaxation k.
constexpr uint8_t CodesEcrits[NombreGenresAssouplissement] = {4, 4, 12, 13, 13, 14, 15, 21, 33, 54, 54};
constexpr uint8_t GenresEcrits[NombreGenresAssouplissement] = {0, 2, 0, 0, 2, 2, 2, 2, 2, 0, 2};

void LireEntrees(const uint8_t* AOctets, size_t ATailleEntree, size_t AOffsetGenre, bool ASauterCodeNul,
                 TypeTableauAssouplissements& ATableau) {
  for (size_t k = 0; k < NombreGenresAssouplissement; ++k) {
    const uint8_t* entree = AOctets + ATailleEntree * k;
    const uint8_t genre = entree[AOffsetGenre];
    const uint8_t code = entree[AOffsetGenre + 1];
    // Without this skip, an unused entry would fall into the default of GenreDeDiagnostic and
    // overwrite the teachers' daily maximum with its bytes.
    if (ASauterCodeNul && code == 0) continue;
    const uint8_t* valeur = entree + AOffsetGenre + 2;
    TypeAssouplissement& a = ATableau[TOldParametresAssouplissements::GenreDeDiagnostic(code, genre)];
    a.Actif = valeur[0] != 0;
    a.NbViolations = valeur[1];
    // The thresholds are signed bytes: 0xFF reads as -1, and EcrireV15 casts -1 back to 0xFF.
    a.Seuil1 = static_cast<int8_t>(valeur[2]);
    a.Seuil2 = static_cast<int8_t>(valeur[3]);
  }
}

}  // namespace

TypeGenreAssouplissement TOldParametresAssouplissements::GenreDeDiagnostic(uint8_t ACode, uint8_t AGenreRessource) {
  using G = TypeGenreAssouplissement;
  // Clearing the high bit makes 0x8D (141) read as 13. Every path returns a relaxation, so
  // LireEntrees can index the table with the result whatever bytes the record holds.
  switch (ACode & 0x7Fu) {
    case 4: return AGenreRessource == 2 ? G::aspMaxHoraireClasse : G::aspMaxHoraireProf;
    case 12: return G::aspPlageLibreGarantie;
    case 13:
      if (AGenreRessource == 0) return G::aspDemiJourneesTravailleesProf;
      if (AGenreRessource == 2) return G::aspDemiJourneesTravailleesClasse;
      return G::aspMaxHoraireProf;
    case 14: return G::aspSuccessionMatiere;
    case 15: return G::aspMatieresIncompatiblesJournees;
    case 21: return G::aspMaxHoraireMatiereAB;
    case 33: return G::aspPoidsPedagogiqueJournee;
    case 54:
      if (AGenreRessource == 0) return G::aspJoursEcourtesGarantisProf;
      if (AGenreRessource == 2) return G::aspJoursEcourtesGarantisClasse;
      return G::aspMaxHoraireProf;
    default: return G::aspMaxHoraireProf;
  }
}

void TOldParametresAssouplissements::LireV14(IFormatter* AFormatter, uint32_t& AMaxContraintes,
                                             TypeTableauAssouplissements& ATableau) {
  uint8_t r[TailleAssouplissementsV14] = {};
  TLecteurParametres(AFormatter).Brut(r, sizeof r);
  // The maximum follows twelve 16-byte places, 11 entries and one unused: 12 × 16 = 192. The bytes
  // are copied without swapping, so the host must be little-endian like the record.
  std::memcpy(&AMaxContraintes, r + 192, 4);
  LireEntrees(r, 16, 7, true, ATableau);
}

void TOldParametresAssouplissements::LireV15(IFormatter* AFormatter, uint32_t& AMaxContraintes,
                                             TypeTableauAssouplissements& ATableau) {
  uint8_t r[TailleAssouplissementsV15] = {};
  TLecteurParametres(AFormatter).Brut(r, sizeof r);
  std::memcpy(&AMaxContraintes, r + 204, 4);
  // With 17-byte entries and the genre at 8, entry 3 starts at 51: genre at 59, code at 60, values
  // at 61 to 64.
  LireEntrees(r, 17, 8, false, ATableau);
}

void TOldParametresAssouplissements::EcrireV15(IFormatter* AFormatter, uint32_t AMax,
                                               const TypeTableauAssouplissements& ATableau) {
  // Zeroing the whole buffer is what leaves the bytes not set below at 0 in the written record.
  uint8_t r[TailleAssouplissementsV15] = {};
  for (size_t k = 0; k < NombreGenresAssouplissement; ++k) {
    uint8_t* entree = r + 17 * k;
    entree[8] = GenresEcrits[k];
    entree[9] = CodesEcrits[k];
    const TypeAssouplissement& a = ATableau.Elements[k];
    entree[10] = a.Actif ? 1 : 0;
    entree[11] = a.NbViolations;
    entree[12] = static_cast<uint8_t>(a.Seuil1);
    entree[13] = static_cast<uint8_t>(a.Seuil2);
  }
  std::memcpy(r + 204, &AMax, 4);
  TEcrivainParametres(AFormatter).Brut(r, sizeof r);
}

}  // namespace nv
