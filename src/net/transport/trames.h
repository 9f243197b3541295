// Frames (docs/formats/trames.md, constants in format_trame.h): building a mode-1 frame around an
// order, its zlib compression, the bounded decompression of a received payload, and the frame
// parameters of a peer.
//
// The zlib level of a frame is the sender's choice: a reader inflates any zlib stream. A payload of at
// most `TailleMaxChargeStockee` bytes (an order header and a few hundred bytes of data: a service call,
// its answer, a signal) goes in one stored block, the bytes as they are: deflating it would cost more
// than the rest of the call on a local network and save a few hundred bytes. A larger payload is
// compressed at zlib's default level, as a one-call compress writes it. Decompression is bounded, so a small
// frame cannot make the reader allocate more than the order it announces: it inflates the 15-byte
// header first, reads the data length there (at most 0xC800000), and stops as soon as the stream gives
// more than the header and that many data bytes. Such a stream (a "bomb") is refused, as is a stream
// that ends before the announced data, and corrupt data; all three are offences of the sender. The
// payload is therefore always exactly header + data.
//
// Frame parameters of a peer (`TypeInfosFluxDonnees`, 256 bytes in memory): entry 0 governs emission,
// entry 1 reception; each holds the mode (1 compressed, 2 compressed then encrypted) and the session
// key. A new peer starts with both entries in mode 1 and an empty key. The key is a session value made
// at run time; none is stored.
//
// Everything here is pure; any thread.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/chaine_courte.h"
#include "kernel/interlocuteurs.h"
#include "net/transport/format_trame.h"

namespace nv {

#pragma pack(push, 1)
struct TypeFormatFlux {
  uint8_t Mode = ModeTrameCompressee;
  TChaineCourte<60> Clef;
  uint8_t Inutilise[5] = {};
};
struct TypeInfosFluxDonnees {
  TypeFormatFlux Format[2];  // 0: emission, 1: reception
};
#pragma pack(pop)
static_assert(sizeof(TypeFormatFlux) == 128 && sizeof(TypeInfosFluxDonnees) == 256);

inline constexpr int EntreeEmission = 0;
inline constexpr int EntreeReception = 1;

// The order header and its data in one block (the payload of a frame): version byte (1 when AVersion
// is 0), 0, the code, the exchange information, the data length, the data.
void ConstruireChargeOrdre(const TypeInfosEchange& AInfosEchange, uint32_t AOrdreID, const void* ADonnees,
                           uint32_t ATailleDonnees, uint8_t AVersion, std::string& ACharge);
std::string ConstruireChargeOrdre(const TypeInfosEchange& AInfosEchange, uint32_t AOrdreID, const void* ADonnees,
                                  uint32_t ATailleDonnees, uint8_t AVersion);
// The largest payload a frame carries in a stored block (see the top of this file).
inline constexpr size_t TailleMaxChargeStockee = 1024;
// The mode-1 frame of a payload: marker, mode 1, the zlib stream's length, the zlib stream. False (frame
// emptied) when compression fails or the compressed bytes exceed the frame limit. The outputs keep
// their room, so a caller that passes the same strings again allocates nothing more.
bool ConstruireTrameCompressee(std::string_view ACharge, std::string& ATrame);

enum class TypeResultatDecompression : uint8_t {
  Ok,
  Corrompue,     // not a zlib stream, or one cut short before its end
  TropCourte,    // fewer bytes than the order header, or than the data it announces
  TropLongue,    // more bytes than the header and the data it announces (or above the limit)
  TailleErronee  // the header announces more data than a frame may hold
};
// Inflates a received payload into ACharge (see the top of this file). AProduits, when given,
// receives how many bytes the inflater produced (the cost of a refused stream).
TypeResultatDecompression DecompresserCharge(const uint8_t* ACompresse, size_t ATaille, std::string& ACharge,
                                             size_t* AProduits = nullptr);

// Streams (the base, a user's file) travel as one zlib stream at the default level, cut in pieces.
// The largest content a received stream may unfold to, and the largest compressed stream (its size
// travels as a signed 32-bit number).
inline constexpr size_t TailleMaxFluxDeplie = size_t{1} << 31;
inline constexpr size_t TailleMaxFluxCompresse = 0x7FFFFFFF;
// False (ACompresse emptied) when zlib fails or the result exceeds TailleMaxFluxCompresse.
bool CompresserFlux(std::string_view AContenu, std::string& ACompresse);
// The content of a whole received stream: a zlib stream read to its end, not a byte further, unfolding
// to at most ATailleMax bytes. False (AContenu emptied) otherwise.
bool DecompresserFlux(std::string_view ACompresse, std::string& AContenu, size_t ATailleMax = TailleMaxFluxDeplie);

}  // namespace nv
