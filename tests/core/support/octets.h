// Helpers of the byte-exact tests: bytes from a hexadecimal text and back to its display form, integers
// and counted strings as the formatters write them, and the check of an exception's class and message.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/octets.h"

namespace nv::test {

// "03 00 00 00 61" -> the five bytes; blanks are ignored, digits may be of either case. A text that is
// not whole bytes fails the test.
inline std::string H(std::string_view hex) {
  std::string chiffres;
  for (char c : hex)
    if (c != ' ') chiffres += c;
  std::optional<std::string> octets = HexadecimalEnOctets(chiffres, CasseHexadecimale::Indifferente);
  if (!octets) ADD_FAILURE() << "not hexadecimal bytes: " << hex;
  return octets.value_or(std::string());
}

// The display form of byte-exact expectations, the reverse of H: "03 00 61", upper-case digits, one
// blank between bytes.
inline std::string Hex(std::string_view octets) {
  std::string r;
  for (char c : octets) {
    if (!r.empty()) r += ' ';
    AjouterOctetHexadecimal(r, static_cast<uint8_t>(c));
  }
  return r;
}
inline std::string Hex(const void* octets, size_t taille) {
  return Hex(std::string_view(static_cast<const char*>(octets), taille));
}

// The 4 bytes of an integer, low byte first: a LongInt as the formatters write it.
inline std::string Entier(int32_t valeur) {
  std::string r;
  AjouterPetitBoutiste(r, valeur);
  return r;
}

// The bytes preceded by their count as a 4-byte little-endian integer.
inline std::string Compte(std::string_view octets) {
  return Entier(static_cast<int32_t>(octets.size())) + std::string(octets);
}

// f must raise E with exactly this message.
template <class E, class F>
void AttendreErreur(F&& f, const std::string& message) {
  try {
    f();
    ADD_FAILURE() << "no exception, expected: " << message;
  } catch (const E& e) {
    EXPECT_EQ(e.Message(), message);
  }
}

}  // namespace nv::test
