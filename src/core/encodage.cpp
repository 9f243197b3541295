// Text encodings: a strict UTF-8 decoder with U+FFFD replacement, the Windows-1252 and code page 850 tables, UTF-16.
#include "core/encodage.h"

#include <cstdint>
#include <cstring>

#include "core/octets.h"

namespace nv {

namespace {

// The characters of the Windows-1252 bytes 0x80 to 0x9F; the undefined ones stand for themselves.
constexpr char32_t Table1252_80_9F[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // 80-87
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,  // 88-8F
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90-97
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,  // 98-9F
};

// The characters of the code page 850 bytes 0x80 to 0xFF (the bytes below 0x80 are ASCII).
constexpr char32_t Table850_80_FF[128] = {
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7,  // 80-87
    0x00EA, 0x00EB, 0x00E8, 0x00EF, 0x00EE, 0x00EC, 0x00C4, 0x00C5,  // 88-8F
    0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2, 0x00FB, 0x00F9,  // 90-97
    0x00FF, 0x00D6, 0x00DC, 0x00F8, 0x00A3, 0x00D8, 0x00D7, 0x0192,  // 98-9F
    0x00E1, 0x00ED, 0x00F3, 0x00FA, 0x00F1, 0x00D1, 0x00AA, 0x00BA,  // A0-A7
    0x00BF, 0x00AE, 0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB,  // A8-AF
    0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x00C1, 0x00C2, 0x00C0,  // B0-B7
    0x00A9, 0x2563, 0x2551, 0x2557, 0x255D, 0x00A2, 0x00A5, 0x2510,  // B8-BF
    0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x00E3, 0x00C3,  // C0-C7
    0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256C, 0x00A4,  // C8-CF
    0x00F0, 0x00D0, 0x00CA, 0x00CB, 0x00C8, 0x0131, 0x00CD, 0x00CE,  // D0-D7
    0x00CF, 0x2518, 0x250C, 0x2588, 0x2584, 0x00A6, 0x00CC, 0x2580,  // D8-DF
    0x00D3, 0x00DF, 0x00D4, 0x00D2, 0x00F5, 0x00D5, 0x00B5, 0x00FE,  // E0-E7
    0x00DE, 0x00DA, 0x00DB, 0x00D9, 0x00FD, 0x00DD, 0x00AF, 0x00B4,  // E8-EF
    0x00AD, 0x00B1, 0x2017, 0x00BE, 0x00B6, 0x00A7, 0x00F7, 0x00B8,  // F0-F7
    0x00B0, 0x00A8, 0x00B7, 0x00B9, 0x00B3, 0x00B2, 0x25A0, 0x00A0,  // F8-FF
};

// Decodes the character starting at `i` and moves `i` past it. An ill-formed sequence answers U+FFFD
// and moves past its maximal subpart: the lead byte and the continuation bytes that were acceptable
// before the first wrong or missing one (at least one byte).
char32_t DecoderUtf8(std::string_view s, size_t& i) {
  const auto octet = [&](size_t k) { return static_cast<uint8_t>(s[k]); };
  const uint8_t b0 = octet(i);
  if (b0 < 0x80) {
    ++i;
    return b0;
  }
  int longueur;
  uint8_t bas = 0x80, haut = 0xBF;  // acceptable range of the second byte
  char32_t cp;
  if (b0 >= 0xC2 && b0 <= 0xDF) {
    longueur = 2;
    cp = b0 & 0x1F;
  } else if (b0 >= 0xE0 && b0 <= 0xEF) {
    longueur = 3;
    cp = b0 & 0x0F;
    if (b0 == 0xE0) bas = 0xA0;   // no overlong form
    if (b0 == 0xED) haut = 0x9F;  // no surrogate
  } else if (b0 >= 0xF0 && b0 <= 0xF4) {
    longueur = 4;
    cp = b0 & 0x07;
    if (b0 == 0xF0) bas = 0x90;   // no overlong form
    if (b0 == 0xF4) haut = 0x8F;  // nothing above U+10FFFF
  } else {
    ++i;
    return CaractereRemplacement;
  }
  for (int k = 1; k < longueur; ++k) {
    const size_t j = i + static_cast<size_t>(k);
    const uint8_t mini = k == 1 ? bas : 0x80, maxi = k == 1 ? haut : 0xBF;
    if (j >= s.size() || octet(j) < mini || octet(j) > maxi) {
      i = j;
      return CaractereRemplacement;
    }
    cp = (cp << 6) | (octet(j) & 0x3F);
  }
  i += static_cast<size_t>(longueur);
  return cp;
}

void AjouterUtf8(std::string& r, char32_t cp) {
  if (cp < 0x80) {
    r += static_cast<char>(cp);
  } else if (cp < 0x800) {
    r += static_cast<char>(0xC0 | (cp >> 6));
    r += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    r += static_cast<char>(0xE0 | (cp >> 12));
    r += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    r += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    r += static_cast<char>(0xF0 | (cp >> 18));
    r += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    r += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    r += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

// Decodes UTF-16 code units one character at a time; a lone surrogate gives U+FFFD. The characters are
// walked twice: for the length of the text, then to write it in place.
template <class UniteSuivante>
std::string DecoderUtf16(size_t nombre, UniteSuivante unite) {
  const auto pourCaracteres = [&](auto ACaractere) {
    for (size_t i = 0; i < nombre; ++i) {
      const char32_t u = unite(i);
      if (u >= 0xD800 && u <= 0xDBFF && i + 1 < nombre) {
        const char32_t v = unite(i + 1);
        if (v >= 0xDC00 && v <= 0xDFFF) {
          ACaractere(0x10000 + ((u - 0xD800) << 10) + (v - 0xDC00));
          ++i;
          continue;
        }
      }
      ACaractere(u >= 0xD800 && u <= 0xDFFF ? CaractereRemplacement : u);
    }
  };
  size_t longueur = 0;
  pourCaracteres([&longueur](char32_t cp) { longueur += cp < 0x80 ? 1 : cp < 0x800 ? 2 : cp < 0x10000 ? 3 : 4; });
  std::string r(longueur, '\0');
  char* p = r.data();
  pourCaracteres([&p](char32_t cp) {
    if (cp < 0x80) {
      *p++ = static_cast<char>(cp);
    } else if (cp < 0x800) {
      *p++ = static_cast<char>(0xC0 | (cp >> 6));
      *p++ = static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
      *p++ = static_cast<char>(0xE0 | (cp >> 12));
      *p++ = static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
      *p++ = static_cast<char>(0x80 | (cp & 0x3F));
    } else {
      *p++ = static_cast<char>(0xF0 | (cp >> 18));
      *p++ = static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
      *p++ = static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
      *p++ = static_cast<char>(0x80 | (cp & 0x3F));
    }
  });
  return r;
}

}  // namespace

size_t NombreCaracteresUtf8(std::string_view texte) {
  size_t n = 0;
  for (const char c : texte)
    if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++n;
  return n;
}

bool EstUtf8Valide(std::string_view texte) {
  size_t i = 0;
  // Eight ASCII bytes at a time first (most texts are nothing else).
  for (; i + 8 <= texte.size(); i += 8) {
    uint64_t mot;
    std::memcpy(&mot, texte.data() + i, sizeof mot);
    if (mot & 0x8080808080808080ULL) break;
  }
  while (i < texte.size()) {
    if (static_cast<uint8_t>(texte[i]) < 0x80) {
      ++i;
      continue;
    }
    const size_t debut = i;
    if (DecoderUtf8(texte, i) == CaractereRemplacement) {
      // A real U+FFFD is three well-formed bytes; a replacement for an ill-formed sequence is not.
      if (texte.substr(debut, i - debut) != "\xEF\xBF\xBD") return false;
    }
  }
  return true;
}

std::string ReparerUtf8(std::string_view texte) {
  // The leading ASCII bytes (most texts are nothing else) are well-formed as they stand: copied at once.
  size_t i = 0;
  while (i < texte.size() && static_cast<uint8_t>(texte[i]) < 0x80) ++i;
  std::string r(texte.substr(0, i));
  if (i == texte.size()) return r;
  r.reserve(texte.size());
  while (i < texte.size()) AjouterUtf8(r, DecoderUtf8(texte, i));
  return r;
}

char32_t AnsiVersCodePoint(uint8_t octet) {
  return octet >= 0x80 && octet <= 0x9F ? Table1252_80_9F[octet - 0x80] : char32_t{octet};
}

int CodePointVersAnsi(char32_t caractere) {
  if (caractere < 0x80 || (caractere >= 0xA0 && caractere <= 0xFF)) return static_cast<int>(caractere);
  for (int k = 0; k < 32; ++k)
    if (Table1252_80_9F[k] == caractere) return 0x80 + k;
  return -1;
}

std::string Utf8VersAnsi(std::string_view texte) {
  std::string r;
  r.reserve(texte.size());
  for (size_t i = 0; i < texte.size();) {
    int octet = CodePointVersAnsi(DecoderUtf8(texte, i));
    r += octet < 0 ? '?' : static_cast<char>(octet);
  }
  return r;
}

std::string AnsiVersUtf8(std::string_view octets) {
  // The leading ASCII bytes (most texts are nothing else) are the same in UTF-8: copied at once.
  size_t i = 0;
  while (i < octets.size() && static_cast<uint8_t>(octets[i]) < 0x80) ++i;
  std::string r(octets.substr(0, i));
  if (i == octets.size()) return r;
  r.reserve(octets.size() + (octets.size() - i));
  for (; i < octets.size(); ++i) AjouterUtf8(r, AnsiVersCodePoint(static_cast<uint8_t>(octets[i])));
  return r;
}

char32_t Cp850VersCodePoint(uint8_t octet) { return octet < 0x80 ? char32_t{octet} : Table850_80_FF[octet - 0x80]; }

int CodePointVersCp850(char32_t caractere) {
  if (caractere < 0x80) return static_cast<int>(caractere);
  for (int k = 0; k < 128; ++k)
    if (Table850_80_FF[k] == caractere) return 0x80 + k;
  return -1;
}

std::string Utf8VersCp850(std::string_view texte) {
  std::string r;
  r.reserve(texte.size());
  for (size_t i = 0; i < texte.size();) {
    int octet = CodePointVersCp850(DecoderUtf8(texte, i));
    r += octet < 0 ? '?' : static_cast<char>(octet);
  }
  return r;
}

std::string Cp850VersUtf8(std::string_view octets) {
  size_t i = 0;
  while (i < octets.size() && static_cast<uint8_t>(octets[i]) < 0x80) ++i;
  std::string r(octets.substr(0, i));
  if (i == octets.size()) return r;
  r.reserve(octets.size() + (octets.size() - i));
  for (; i < octets.size(); ++i) AjouterUtf8(r, Cp850VersCodePoint(static_cast<uint8_t>(octets[i])));
  return r;
}

std::u16string Utf8VersUtf16(std::string_view texte) {
  std::u16string r;
  r.reserve(texte.size());
  for (size_t i = 0; i < texte.size();) {
    char32_t cp = DecoderUtf8(texte, i);
    if (cp >= 0x10000) {
      cp -= 0x10000;
      r += static_cast<char16_t>(0xD800 + (cp >> 10));
      r += static_cast<char16_t>(0xDC00 + (cp & 0x3FF));
    } else {
      r += static_cast<char16_t>(cp);
    }
  }
  return r;
}

std::string Utf16VersUtf8(std::u16string_view texte) {
  return DecoderUtf16(texte.size(), [&](size_t i) { return char32_t{texte[i]}; });
}

std::string Utf8VersOctetsUtf16LE(std::string_view texte) {
  std::u16string unites = Utf8VersUtf16(texte);
  std::string r;
  r.reserve(unites.size() * 2);
  for (char16_t u : unites) AjouterPetitBoutiste(r, u);
  return r;
}

std::string OctetsUtf16LEVersUtf8(std::string_view octets) {
  std::string r =
      DecoderUtf16(octets.size() / 2, [&](size_t i) { return char32_t{LirePetitBoutiste<char16_t>(&octets[2 * i])}; });
  if (octets.size() % 2 != 0) AjouterUtf8(r, CaractereRemplacement);
  return r;
}

std::string EncoderTexte(std::string_view texte, TypeEncodage encodage) {
  switch (encodage) {
    case TypeEncodage::Ansi: return Utf8VersAnsi(texte);
    case TypeEncodage::Utf16LE: return Utf8VersOctetsUtf16LE(texte);
    case TypeEncodage::Cp850: return Utf8VersCp850(texte);
    case TypeEncodage::Utf8: break;
  }
  return ReparerUtf8(texte);
}

std::string DecoderTexte(std::string_view octets, TypeEncodage encodage) {
  switch (encodage) {
    case TypeEncodage::Ansi: return AnsiVersUtf8(octets);
    case TypeEncodage::Utf16LE: return OctetsUtf16LEVersUtf8(octets);
    case TypeEncodage::Cp850: return Cp850VersUtf8(octets);
    case TypeEncodage::Utf8: break;
  }
  return ReparerUtf8(octets);
}

}  // namespace nv
