// GUIDs: the 16-byte identifiers of interfaces, types and bases.
//
// Layout is the classic one (a 32-bit, two 16-bit and eight 8-bit fields); its text form is the
// 38-character braced upper-case form {XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}. Interface identifiers are
// written in the code as literals and checked at compile time through `Guid("{...}")`.
#pragma once

#include <array>
#include <compare>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "core/octets.h"

namespace nv {

struct TGUID {
  uint32_t D1 = 0;
  uint16_t D2 = 0;
  uint16_t D3 = 0;
  std::array<uint8_t, 8> D4{};

  constexpr bool operator==(const TGUID&) const = default;
  constexpr auto operator<=>(const TGUID&) const = default;

  constexpr bool EstNul() const { return *this == TGUID{}; }

  // The braced upper-case text form.
  std::string ToString() const;
  // Parses the braced text form (hex digits of either case); nothing when the text is not one.
  static std::optional<TGUID> Parse(std::string_view texte);
};

namespace detail {
// Parses the braced form; returns false on any malformed character.
constexpr bool ParseGuid(std::string_view t, TGUID& g) {
  if (t.size() != 38 || t[0] != '{' || t[37] != '}' || t[9] != '-' || t[14] != '-' || t[19] != '-' || t[24] != '-')
    return false;
  auto hex = [&](std::size_t pos, std::size_t n, uint64_t& out) {
    out = 0;
    for (std::size_t i = 0; i < n; ++i) {
      int v = ValeurChiffreHexadecimal(t[pos + i], CasseHexadecimale::Indifferente);
      if (v < 0) return false;
      out = out * 16 + static_cast<uint64_t>(v);
    }
    return true;
  };
  uint64_t v = 0;
  if (!hex(1, 8, v)) return false;
  g.D1 = static_cast<uint32_t>(v);
  if (!hex(10, 4, v)) return false;
  g.D2 = static_cast<uint16_t>(v);
  if (!hex(15, 4, v)) return false;
  g.D3 = static_cast<uint16_t>(v);
  constexpr std::size_t pos4[8] = {20, 22, 25, 27, 29, 31, 33, 35};
  for (std::size_t i = 0; i < 8; ++i) {
    if (!hex(pos4[i], 2, v)) return false;
    g.D4[i] = static_cast<uint8_t>(v);
  }
  return true;
}
}  // namespace detail

// A GUID literal, checked at compile time: Guid("{XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}"), each X a hexadecimal digit.
consteval TGUID Guid(const char (&texte)[39]) {
  TGUID g;
  if (!detail::ParseGuid(std::string_view(texte, 38), g)) throw "malformed GUID literal";
  return g;
}

struct HachageGuid {
  std::size_t operator()(const TGUID& g) const noexcept {
    uint64_t a = (uint64_t{g.D1} << 32) | (uint64_t{g.D2} << 16) | g.D3;
    uint64_t b = 0;
    for (uint8_t x : g.D4) b = (b << 8) | x;
    return std::hash<uint64_t>{}(a * 0x9E3779B97F4A7C15ull ^ b);
  }
};

}  // namespace nv
