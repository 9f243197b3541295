// The application version record: the application's name and its four version numbers (version,
// sub-version, release, sub-release), written as it is (272 bytes) in every database file header.
//
// Layout, little-endian, no padding:
//   0    256  NomApplication  ANSI short string of capacity 255
//   256  4    NoVersion       unsigned
//   260  4    NoSousVersion   unsigned
//   264  4    NoRelease       unsigned
//   268  4    NoSousRelease   unsigned
//
// Versions are compared on their first K numbers (K from 1 to 4, in the order above, unsigned, as
// numbers: 5.10 comes after 5.2); K of 0 or less makes every comparison false, K above 4 counts as 4.
// A plain value, copied freely; the functions are pure.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "core/chaine_courte.h"
#include "core/type_info.h"

namespace nv {

struct TypeVersion {
  TChaineCourteAnsi<255> NomApplication;
  uint32_t NoVersion = 0;
  uint32_t NoSousVersion = 0;
  uint32_t NoRelease = 0;
  uint32_t NoSousRelease = 0;

  // Byte equality of the whole record.
  friend bool operator==(const TypeVersion& A, const TypeVersion& B) {
    return std::memcmp(&A, &B, sizeof(TypeVersion)) == 0;
  }
};
static_assert(sizeof(TypeVersion) == 272);

// The older form, with the name as an ordinary text; kept for reading old data only.
struct TypeVersionTBAvant10 {
  std::string NomApplication;
  uint32_t NoVersion = 0;
  uint32_t NoSousVersion = 0;
  uint32_t NoRelease = 0;
  uint32_t NoSousRelease = 0;
};

// All 272 bytes set to 0.
void ViderVersion(TypeVersion& AVersion);
std::string NomApplicationEnString(const TypeVersion& AVersion);
// Sets the name (converted to ANSI, cut at 255 bytes, zero-filled).
void StringEnNomApplication(TypeVersion& AVersion, std::string_view ANom);
// Name + text, text + name; whether the name differs from the text (exact comparison).
std::string NomApplicationSuiviDe(const TypeVersion& AVersion, std::string_view ATexte);
std::string NomApplicationPrecedeDe(std::string_view ATexte, const TypeVersion& AVersion);
bool NomApplicationDifferentDe(const TypeVersion& AVersion, std::string_view ATexte);

// A strictly before B on their first K numbers.
bool VersionInferieure(const TypeVersion& A, const TypeVersion& B, int K);
bool VersionInferieureOuEgale(const TypeVersion& A, const TypeVersion& B, int K);
bool VersionsEgales(const TypeVersion& A, const TypeVersion& B, int K);
// A strictly before the four numbers given, on the first K.
bool VersionInferieureA(const TypeVersion& A, uint32_t ANoVersion, uint32_t ANoSousVersion, uint32_t ANoRelease,
                        uint32_t ANoSousRelease, int K);
// Against the numbers of the array, K being its length (its first four numbers when longer); false
// for an empty array.
bool VersionInferieureATableau(const TypeVersion& A, std::span<const uint32_t> ANumeros);
bool VersionInferieureOuEgaleATableau(const TypeVersion& A, std::span<const uint32_t> ANumeros);

// "Name word 5.2.1": with AAvecNom and a name that is not empty, the name, a blank, AMot and a blank
// (AMot and its blank left out when AMot is empty); then the first K numbers joined by "." (none for
// K <= 0, four for K above 4).
std::string VersionEnChaine(const TypeVersion& AVersion, bool AAvecNom, int K, std::string_view AMot = {});

}  // namespace nv

NV_RECORD(nv::TypeVersion, NomApplication, NoVersion, NoSousVersion, NoRelease, NoSousRelease)
