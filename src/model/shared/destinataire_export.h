// The recipient of a sealed export: its name and its RSA public key, as the establishments' partners
// declare it and as the export envelope wraps its keys for it. One definition for both.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace nv {

// A 2048-bit unsigned integer: 64 words of 32 bits, least significant word first.
using TypeEntierRsa2048 = std::array<uint32_t, 64>;

struct TypeInfosDestinataireExport {
  std::string Nom;  // the recipient, also the XML element name of its key
  TypeEntierRsa2048 Exposant{};
  TypeEntierRsa2048 Modulo{};
};

}  // namespace nv
