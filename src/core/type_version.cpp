// Comparisons and texts of the application version record.
#include "core/type_version.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace nv {

namespace {

using TNumeros = std::array<uint32_t, 4>;

// The position in the array is the rank in the comparison: reordering these four would change
// every ordering and the text built by VersionEnChaine.
TNumeros Numeros(const TypeVersion& AVersion) {
  return {AVersion.NoVersion, AVersion.NoSousVersion, AVersion.NoRelease, AVersion.NoSousRelease};
}

// -1, 0 or 1: the lexicographic order of the first K numbers (K already within 1..4).
int ComparerNumeros(const TNumeros& A, const TNumeros& B, int K) {
  for (int i = 0; i < K; ++i)
    if (A[i] != B[i]) return A[i] < B[i] ? -1 : 1;
  return 0;
}

// K within 1..4, or 0 when the comparison must answer false.
int Niveau(int K) { return K <= 0 ? 0 : std::min(K, 4); }

// Positions the span lacks stay 0, and numbers past the fourth are dropped so the copy stays
// inside r. Callers take K from the same length, so the padding zeros are not compared.
TNumeros NumerosDuTableau(std::span<const uint32_t> ANumeros) {
  TNumeros r{};
  std::copy_n(ANumeros.begin(), std::min<size_t>(ANumeros.size(), 4), r.begin());
  return r;
}

}  // namespace

// Clears the name's unused bytes too, which count because operator== compares the raw 272 bytes.
void ViderVersion(TypeVersion& AVersion) { std::memset(static_cast<void*>(&AVersion), 0, sizeof(TypeVersion)); }

std::string NomApplicationEnString(const TypeVersion& AVersion) { return AVersion.NomApplication.AnsiVersChaine(); }

void StringEnNomApplication(TypeVersion& AVersion, std::string_view ANom) {
  AVersion.NomApplication.AnsiDeChaine(ANom);
}

std::string NomApplicationSuiviDe(const TypeVersion& AVersion, std::string_view ATexte) {
  return NomApplicationEnString(AVersion).append(ATexte);
}

std::string NomApplicationPrecedeDe(std::string_view ATexte, const TypeVersion& AVersion) {
  return std::string(ATexte) + NomApplicationEnString(AVersion);
}

bool NomApplicationDifferentDe(const TypeVersion& AVersion, std::string_view ATexte) {
  return NomApplicationEnString(AVersion) != ATexte;
}

bool VersionInferieure(const TypeVersion& A, const TypeVersion& B, int K) {
  int k = Niveau(K);
  return k > 0 && ComparerNumeros(Numeros(A), Numeros(B), k) < 0;
}

// The k > 0 test matters here: with k = 0 ComparerNumeros would compare nothing and answer 0,
// which <= 0 would accept.
bool VersionInferieureOuEgale(const TypeVersion& A, const TypeVersion& B, int K) {
  int k = Niveau(K);
  return k > 0 && ComparerNumeros(Numeros(A), Numeros(B), k) <= 0;
}

bool VersionsEgales(const TypeVersion& A, const TypeVersion& B, int K) {
  int k = Niveau(K);
  return k > 0 && ComparerNumeros(Numeros(A), Numeros(B), k) == 0;
}

bool VersionInferieureA(const TypeVersion& A, uint32_t ANoVersion, uint32_t ANoSousVersion, uint32_t ANoRelease,
                        uint32_t ANoSousRelease, int K) {
  int k = Niveau(K);
  return k > 0 && ComparerNumeros(Numeros(A), {ANoVersion, ANoSousVersion, ANoRelease, ANoSousRelease}, k) < 0;
}

bool VersionInferieureATableau(const TypeVersion& A, std::span<const uint32_t> ANumeros) {
  // The length is capped while still a size_t, so a huge one cannot turn negative in the cast.
  int k = Niveau(static_cast<int>(std::min<size_t>(ANumeros.size(), 4)));
  return k > 0 && ComparerNumeros(Numeros(A), NumerosDuTableau(ANumeros), k) < 0;
}

bool VersionInferieureOuEgaleATableau(const TypeVersion& A, std::span<const uint32_t> ANumeros) {
  int k = Niveau(static_cast<int>(std::min<size_t>(ANumeros.size(), 4)));
  return k > 0 && ComparerNumeros(Numeros(A), NumerosDuTableau(ANumeros), k) <= 0;
}

std::string VersionEnChaine(const TypeVersion& AVersion, bool AAvecNom, int K, std::string_view AMot) {
  std::string r;
  if (AAvecNom) {
    std::string nom = NomApplicationEnString(AVersion);
    if (!nom.empty()) {
      r = nom + " ";
      if (!AMot.empty()) r.append(AMot).append(" ");
    }
  }
  TNumeros numeros = Numeros(AVersion);
  // Niveau keeps i within the four numbers: K = 7 stops after i = 3.
  for (int i = 0; i < Niveau(K); ++i) {
    if (i > 0) r += '.';
    r += std::to_string(numeros[i]);
  }
  return r;
}

}  // namespace nv
