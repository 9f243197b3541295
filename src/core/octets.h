// Bytes as text and as integers: the hexadecimal text form of bytes, and integers read from and
// written to bytes in a stated byte order. The one home of both: nothing else in the code keeps a
// table of hexadecimal digits or assembles an integer from its bytes by shifts.
//
// Hexadecimal text. Bytes are written with two upper-case digits each, high nibble first ("0A1F"):
// the form of every file, message, digest and log line the system writes. What reading accepts is
// the caller's choice, made once per caller by a `CasseHexadecimale`:
//   - `Majuscules` accepts only "0123456789ABCDEF", the digits the writer produces. Readers of what
//     the system itself wrote (scrambled buffers, enciphered flows, their signatures) refuse any other
//     form, so that one value has one text.
//   - `Indifferente` accepts "abcdef" as well, for texts that people or other programs write
//     (escapes in settings and message files, XML values, published digests, GUIDs).
// Nothing else is a digit: no blank, sign, "0x" prefix or separator. A text of an odd number of
// digits is never a whole number of bytes.
//
// Byte order. `LirePetitBoutiste<T>` and `EcrirePetitBoutiste` read and write the sizeof(T) bytes of
// an integer low byte first, the order of the base files, the wire and the stored records;
// `LireGrosBoutiste<T>` and `EcrireGrosBoutiste` high byte first (network order, PNG headers). They
// give the same bytes on any machine and need no alignment: one load or store where the machine's
// order matches, followed by a byte swap where it does not.
//
// Errors: reading functions never read past the sizes they are given; a bad hexadecimal text answers
// false, nothing or a shorter count, or raises EConvertError where the name says so.
//
// All functions are pure and thread-safe.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

namespace nv {

inline constexpr const char* MsgValeurHexadecimaleIncorrecte = "Valeur héxadécimale incorrecte";

// ---- Hexadecimal text ------------------------------------------------------------------------------

// What a reader takes for a hexadecimal digit (see the top of this file).
enum class CasseHexadecimale : uint8_t { Majuscules, Indifferente };

// The upper-case digit of the low four bits of AValeur.
constexpr char ChiffreHexadecimal(unsigned AValeur) { return "0123456789ABCDEF"[AValeur & 0x0F]; }

// The value (0 to 15) of a digit, or -1 when ACar is not a digit of that case.
constexpr int ValeurChiffreHexadecimal(char ACar, CasseHexadecimale ACasse) {
  if (ACar >= '0' && ACar <= '9') return ACar - '0';
  if (ACar >= 'A' && ACar <= 'F') return ACar - 'A' + 10;
  if (ACasse == CasseHexadecimale::Indifferente && ACar >= 'a' && ACar <= 'f') return ACar - 'a' + 10;
  return -1;
}

// Two upper-case digits per byte, high nibble first; empty for no byte.
std::string OctetsEnHexadecimal(const void* AOctets, size_t ANombre);
inline std::string OctetsEnHexadecimal(std::string_view AOctets) {
  return OctetsEnHexadecimal(AOctets.data(), AOctets.size());
}
// Appends the two digits of one byte.
inline void AjouterOctetHexadecimal(std::string& ATexte, uint8_t AOctet) {
  ATexte += ChiffreHexadecimal(AOctet >> 4u);
  ATexte += ChiffreHexadecimal(AOctet);
}
// AValeur in upper-case digits, with leading zeros up to AChiffres digits: (0x1A, 4) gives "001A",
// (0, 0) gives "0"; a value that needs more digits keeps them all.
std::string EntierEnHexadecimal(uint64_t AValeur, int AChiffres);

// True when every byte of ATexte is a digit (true for the empty text); the length is not examined.
bool EstHexadecimal(std::string_view ATexte, CasseHexadecimale ACasse);

// Reads exactly ANombre bytes from exactly 2 * ANombre digits. False, and ASortie untouched, for any
// other length, a character that is not a digit, a negative count or a null output.
bool HexadecimalEnOctets(std::string_view ATexte, void* ASortie, int32_t ANombre,
                         CasseHexadecimale ACasse = CasseHexadecimale::Majuscules);
// The same, raising EConvertError "Valeur héxadécimale incorrecte".
void HexadecimalEnOctetsOuErreur(std::string_view ATexte, void* ASortie, int32_t ANombre,
                                 CasseHexadecimale ACasse = CasseHexadecimale::Majuscules);
// The bytes of a text of any even number of digits (the empty text gives no byte); nothing otherwise.
std::optional<std::string> HexadecimalEnOctets(std::string_view ATexte,
                                               CasseHexadecimale ACasse = CasseHexadecimale::Majuscules);
// The lenient reading of values whose tail may be damaged: the pairs of digits from the start go into
// ASortie until a pair that is not two digits, a lone last digit, or ANombreMax bytes; answers how
// many bytes were written. The bytes after them are left as they were.
size_t HexadecimalEnOctetsPartiel(std::string_view ATexte, void* ASortie, size_t ANombreMax, CasseHexadecimale ACasse);

// ---- Byte order ------------------------------------------------------------------------------------

// The integer types that have a byte order (bool has none).
template <class T>
concept EntierOrdonne = std::is_integral_v<T> && !std::is_same_v<std::remove_cv_t<T>, bool>;

// AValeur with its bytes in the reverse order: one byte-swap instruction.
template <EntierOrdonne T>
constexpr T InverserOctets(T AValeur) {
  using U = std::make_unsigned_t<T>;
  const auto v = static_cast<U>(AValeur);
  if constexpr (sizeof(T) == 1)
    return AValeur;
  else if constexpr (sizeof(T) == 2)
    return static_cast<T>(__builtin_bswap16(v));
  else if constexpr (sizeof(T) == 4)
    return static_cast<T>(__builtin_bswap32(v));
  else {
    static_assert(sizeof(T) == 8);
    return static_cast<T>(__builtin_bswap64(v));
  }
}

namespace internal {
// The bytes at AOctets taken as a T in the machine's order, or the reverse when AOrdre is not the
// machine's. A plain copy, which is a single load on every compiler (a loop of shifts is not merged
// into one by all of them, and the stored records are mostly these moves).
template <EntierOrdonne T, std::endian AOrdre>
T LireDansLOrdre(const void* AOctets) {
  T v;
  std::memcpy(&v, AOctets, sizeof(T));
  if constexpr (std::endian::native != AOrdre) v = InverserOctets(v);
  return v;
}
template <EntierOrdonne T, std::endian AOrdre>
void EcrireDansLOrdre(void* AOctets, T AValeur) {
  if constexpr (std::endian::native != AOrdre) AValeur = InverserOctets(AValeur);
  std::memcpy(AOctets, &AValeur, sizeof(T));
}
}  // namespace internal

// The sizeof(T) bytes at AOctets, low byte first.
template <EntierOrdonne T>
T LirePetitBoutiste(const void* AOctets) {
  return internal::LireDansLOrdre<T, std::endian::little>(AOctets);
}

// The sizeof(T) bytes at AOctets, high byte first.
template <EntierOrdonne T>
T LireGrosBoutiste(const void* AOctets) {
  return internal::LireDansLOrdre<T, std::endian::big>(AOctets);
}

// AValeur into the sizeof(T) bytes at AOctets, low byte first.
template <EntierOrdonne T>
void EcrirePetitBoutiste(void* AOctets, T AValeur) {
  internal::EcrireDansLOrdre<T, std::endian::little>(AOctets, AValeur);
}

// AValeur into the sizeof(T) bytes at AOctets, high byte first.
template <EntierOrdonne T>
void EcrireGrosBoutiste(void* AOctets, T AValeur) {
  internal::EcrireDansLOrdre<T, std::endian::big>(AOctets, AValeur);
}

// AValeur appended to AOctets, low byte first.
template <EntierOrdonne T>
void AjouterPetitBoutiste(std::string& AOctets, T AValeur) {
  const size_t position = AOctets.size();
  AOctets.resize(position + sizeof(T));
  EcrirePetitBoutiste(AOctets.data() + position, AValeur);
}

}  // namespace nv
