// Sets of small integers (0..255) held in 32 bytes, and their short readable text form.
//
// `TypeSetOfByte` is the memory form that property trees, option files and the parameter editor use for
// set-valued options: element n is bit n mod 8 of byte n div 8, as a packed set of 256 elements is laid
// out. `TEncodageSetOf` turns such a set into a text like "[1,3..5,9..10]" (elements in ascending
// order, maximal runs of consecutive values written "first..last", no blanks) and reads such a text
// back, tolerant of blanks and of a trailing ",". Everything here is pure and thread-safe.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace nv {

using TypeSetOfByte = std::array<uint8_t, 32>;

inline bool SetContient(const TypeSetOfByte& ASet, int AElement) {
  return (ASet[static_cast<size_t>(AElement) / 8] >> (AElement % 8)) & 1u;
}
inline void SetInclure(TypeSetOfByte& ASet, int AElement) {
  ASet[static_cast<size_t>(AElement) / 8] |= static_cast<uint8_t>(1u << (AElement % 8));
}

class TEncodageSetOf {
 public:
  TEncodageSetOf() = delete;

  // Writes the set's text into AChaine; always answers true.
  static bool EncoderSetOfEnCHaine(std::string& AChaine, const TypeSetOfByte& ASetOf);
  // Reads a set text: true when the whole text was understood. The set is emptied first; on a piece
  // that is not understood decoding stops and the elements added before it stay. Numbers are taken
  // modulo 256 ("[256]" is {0}, "[-1]" is {255}); a run whose end is below its start adds nothing.
  static bool DecoderChaineEnSetOf(std::string_view AChaine, TypeSetOfByte& ASetOf);
};

}  // namespace nv
