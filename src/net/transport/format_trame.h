// The bytes of a client-server frame, described in docs/formats/trames.md: change the two together.
//
// One home for the constants that the frame writer, the frame reader, the frame cipher, the host
// records and the fuzz seeds share: the six-byte frame head, the frame modes and the length limit, the
// 15-byte order header and its field offsets, the encrypted block's 40-byte header, the kinds of
// process and the modes of a disconnection.
//
// Layout in short (integers little-endian, no padding):
//   frame        = marker (1) | mode (1) | Int32 length L (0..0xC800000) | L bytes
//   mode 0, 1    : the L bytes are a zlib stream whose content is the payload
//   mode 2       : the L bytes are an encrypted block whose clear content is a whole mode-1 frame
//   payload      = order header (15) | data (its length in the header)
//   order header = version | 0 | UInt32 code | Int32 IdentConnexion | Genre | UInt32 data length
//   block        = IV (16) | MD5 of the clear data (16) | UInt32 total | UInt32 clear length n |
//                  AES-128-CTR(clear data | padding), n rounded up to the next multiple of 16 (always
//                  at least one padding byte)
//
// Everything here is constant; any thread.
#pragma once

#include <cstddef>
#include <cstdint>

#include "app/genres_connexion.h"

namespace nv {

// --- The frame head ---

// The first byte of every frame (also the default version byte of the order header).
inline constexpr uint8_t MarqueurTrame = 1;
inline constexpr uint8_t VersionProtocole = 1;

enum TypeModeTrame : uint8_t {
  ModeTrameCompresseeAncienne = 0,  // read as mode 1; no sender writes it
  ModeTrameCompressee = 1,
  ModeTrameCryptee = 2
};

inline constexpr size_t OffsetMarqueurTrame = 0;
inline constexpr size_t OffsetModeTrame = 1;
inline constexpr size_t OffsetLongueurTrame = 2;
inline constexpr size_t TailleEnteteTrame = 6;

// The largest length of a frame's content, and of an order's data (209,715,200 bytes).
inline constexpr uint32_t TailleMaxTrame = 0xC800000;

// --- The order header, at the start of a frame's payload ---

inline constexpr size_t OffsetVersionOrdre = 0;
inline constexpr size_t OffsetReserveOrdre = 1;
inline constexpr size_t OffsetCodeOrdre = 2;
inline constexpr size_t OffsetIdentConnexionOrdre = 6;
inline constexpr size_t OffsetGenreOrdre = 10;
inline constexpr size_t OffsetTailleDonneesOrdre = 11;
inline constexpr size_t TailleEnteteOrdre = 15;

// The largest payload a frame may decompress to: the header and the largest data.
inline constexpr size_t TailleMaxCharge = TailleEnteteOrdre + TailleMaxTrame;

// --- The encrypted block ---

inline constexpr size_t OffsetVecteurBloc = 0;
inline constexpr size_t OffsetEmpreinteBloc = 16;
inline constexpr size_t OffsetTotalBloc = 32;
inline constexpr size_t OffsetLongueurClaireBloc = 36;
inline constexpr size_t TailleEnteteBloc = 40;
inline constexpr size_t TailleBlocAes = 16;
// The smallest block: the header and one block of padding (no clear byte).
inline constexpr size_t TailleMinBloc = TailleEnteteBloc + TailleBlocAes;

// The size of the block of n clear bytes: n rounded up to the next multiple of 16 (an aligned n takes
// a whole block of padding), plus the header.
constexpr uint64_t TailleBlocCrypte(uint64_t ALongueurClaire) {
  return ALongueurClaire - ALongueurClaire % TailleBlocAes + TailleBlocAes + TailleEnteteBloc;
}

// --- Kinds of process and disconnection modes ---

// TypeGenreProcess and TypeModeDeconnexionApplicatif: app/genres_connexion.h.

// The data of CM_DECONNEXION: the mode at 0, seven bytes without meaning (written as zeros), the
// date-time parameter (IEEE double, days since 30 December 1899) at 8.
inline constexpr size_t OffsetModeDeconnexion = 0;
inline constexpr size_t OffsetParametreDeconnexion = 8;
inline constexpr size_t TailleDonneesDeconnexion = 16;

enum TypeDefinitionProtocole : uint8_t { UDP = 0, TCP = 1 };

}  // namespace nv
