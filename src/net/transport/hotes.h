// The host records that peers exchange after they meet (docs/formats/trames.md): a client describes
// itself in 305 bytes, a server itself and its database in 361 bytes; older peers send the server
// record in 108, 109 or 360 bytes, which `ConvertirBufferEnTypeEnvoiHostServeur` turns into the current
// form.
//
// Both records are packed, little-endian; their ANSI short strings are one length byte followed by the
// capacity in Windows-1252 bytes, unused bytes zero.
//
// Everything here is pure; any thread.
#pragma once

#include <cstddef>
#include <cstdint>

#include "core/chaine_courte.h"
#include "core/type_version.h"
#include "net/transport/format_trame.h"

namespace nv {

#pragma pack(push, 1)
struct TypeEnvoiHostClient {
  uint8_t Genre;  // TypeGenreProcess
  TypeChaineCourte31Ansi Host;
  TypeVersion Version;
};

struct TypeEnvoiHostServeur {
  TypeChaineCourte50Ansi NomFichier;
  TypeChaineCourte31Ansi Host;
  uint16_t PortTCP;
  TypeVersion VersionBase;
  uint32_t IdentProfilServeur;
};
#pragma pack(pop)

static_assert(sizeof(TypeEnvoiHostClient) == 305);
static_assert(offsetof(TypeEnvoiHostClient, Host) == 1 && offsetof(TypeEnvoiHostClient, Version) == 33);
static_assert(sizeof(TypeEnvoiHostServeur) == 361);
static_assert(offsetof(TypeEnvoiHostServeur, Host) == 51 && offsetof(TypeEnvoiHostServeur, PortTCP) == 83 &&
              offsetof(TypeEnvoiHostServeur, VersionBase) == 85 &&
              offsetof(TypeEnvoiHostServeur, IdentProfilServeur) == 357);

// The sizes a server host record may come in.
inline constexpr size_t TailleHostServeurAncien = 108;
inline constexpr size_t TailleHostServeurOldTB = 109;  // still sent to clients of the old kind
inline constexpr size_t TailleHostServeurSansProfil = 360;
inline constexpr size_t TailleHostServeur = sizeof(TypeEnvoiHostServeur);
inline constexpr size_t TailleHostClient = sizeof(TypeEnvoiHostClient);

// A received server record of any known size into the current form: cleared first (361 zero bytes),
// then what the size carries is copied; any other size (or no buffer) leaves it cleared. Never reads
// beyond ATaille bytes. The short strings received are normalised (below).
void ConvertirBufferEnTypeEnvoiHostServeur(const void* ABuffer, size_t ATaille, TypeEnvoiHostServeur& AHostServeur);

// The short strings of a record read from the wire made valid: a length beyond the capacity is cut to
// it and the bytes after the length are zeroed, so that reading them as text never fails.
void NormaliserChaines(TypeEnvoiHostServeur& AHote);
void NormaliserChaines(TypeEnvoiHostClient& AHote);

}  // namespace nv
