// The older forms of the server host record.
#include "net/transport/hotes.h"

#include <cstring>

#include "core/octets.h"

namespace nv {

namespace {

// Offsets of the older forms (names at 0 and 51 in all of them).
constexpr size_t PortAncien = 84;         // 108 and 360 bytes: a padding byte before the port
constexpr size_t NumerosAncien = 92;      // 108 bytes: four numbers after a field without meaning
constexpr size_t VersionSansProfil = 88;  // 360 bytes: the whole version after two padding bytes
constexpr size_t PortOldTB = 83;          // 109 bytes: packed
constexpr size_t NumerosOldTB = 89;       // 109 bytes: after a field without meaning at 85
constexpr size_t IdentProfilOldTB = 105;

void CopierNoms(const uint8_t* ASource, TypeEnvoiHostServeur& AHote) {
  std::memcpy(&AHote.NomFichier, ASource, sizeof AHote.NomFichier);
  std::memcpy(&AHote.Host, ASource + sizeof AHote.NomFichier, sizeof AHote.Host);
}

// The four version numbers, read at ASource, into the current record's VersionBase (written by offset:
// the packed record's fields are not aligned).
void CopierNumeros(const uint8_t* ASource, TypeEnvoiHostServeur& AHote) {
  auto* numeros = reinterpret_cast<uint8_t*>(&AHote) + offsetof(TypeEnvoiHostServeur, VersionBase) +
                  offsetof(TypeVersion, NoVersion);
  std::memcpy(numeros, ASource, 4 * sizeof(uint32_t));
}

template <size_t N>
void Normaliser(TChaineCourteAnsi<N>& AChaine) {
  if (AChaine.FLongueur > N) AChaine.FLongueur = static_cast<uint8_t>(N);
  std::memset(AChaine.FCaracteres + AChaine.FLongueur, 0, N - AChaine.FLongueur);
}

}  // namespace

void NormaliserChaines(TypeEnvoiHostServeur& AHote) {
  Normaliser(AHote.NomFichier);
  Normaliser(AHote.Host);
  Normaliser(AHote.VersionBase.NomApplication);
}

void NormaliserChaines(TypeEnvoiHostClient& AHote) {
  Normaliser(AHote.Host);
  Normaliser(AHote.Version.NomApplication);
}

void ConvertirBufferEnTypeEnvoiHostServeur(const void* ABuffer, size_t ATaille, TypeEnvoiHostServeur& AHostServeur) {
  std::memset(static_cast<void*>(&AHostServeur), 0, sizeof AHostServeur);
  if (!ABuffer) return;
  const auto* s = static_cast<const uint8_t*>(ABuffer);
  switch (ATaille) {
    case TailleHostServeurAncien:
      CopierNoms(s, AHostServeur);
      AHostServeur.PortTCP = LirePetitBoutiste<uint16_t>(s + PortAncien);
      CopierNumeros(s + NumerosAncien, AHostServeur);
      break;
    case TailleHostServeurOldTB:
      CopierNoms(s, AHostServeur);
      AHostServeur.PortTCP = LirePetitBoutiste<uint16_t>(s + PortOldTB);
      CopierNumeros(s + NumerosOldTB, AHostServeur);
      AHostServeur.IdentProfilServeur = LirePetitBoutiste<uint32_t>(s + IdentProfilOldTB);
      break;
    case TailleHostServeurSansProfil:
      CopierNoms(s, AHostServeur);
      AHostServeur.PortTCP = LirePetitBoutiste<uint16_t>(s + PortAncien);
      std::memcpy(static_cast<void*>(&AHostServeur.VersionBase), s + VersionSansProfil, sizeof(TypeVersion));
      break;
    case TailleHostServeur: std::memcpy(static_cast<void*>(&AHostServeur), s, TailleHostServeur); break;
    default: break;
  }
  NormaliserChaines(AHostServeur);
}

}  // namespace nv
