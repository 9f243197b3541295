// Text encodings: the one place where the in-memory UTF-8 strings meet the byte forms of files and of
// the wire.
//
// The "ANSI code page" of the system is fixed as Windows-1252 whatever the machine's locale. Its five
// undefined bytes 0x81 0x8D 0x8F 0x90 0x9D stand for the control characters U+0081 U+008D U+008F
// U+0090 U+009D, both ways, so every byte string survives ANSI -> UTF-8 -> ANSI unchanged. A character
// that Windows-1252 cannot hold becomes '?' (one per character).
//
// Malformed input is never an error: every ill-formed UTF-8 sequence (stray continuation byte,
// truncated sequence, overlong form, encoded surrogate, value above U+10FFFF) becomes one U+FFFD per
// maximal ill-formed subpart, as Unicode recommends; a lone UTF-16 surrogate becomes U+FFFD too.
//
// All functions are pure and thread-safe.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace nv {

inline constexpr char32_t CaractereRemplacement = U'\uFFFD';

// True when the bytes are well-formed UTF-8.
bool EstUtf8Valide(std::string_view texte);
// The number of characters of a UTF-8 text (its bytes that do not continue a sequence).
size_t NombreCaracteresUtf8(std::string_view texte);
// The text with every ill-formed sequence replaced by U+FFFD; well-formed input comes back unchanged.
std::string ReparerUtf8(std::string_view texte);

// UTF-8 text to Windows-1252 bytes.
std::string Utf8VersAnsi(std::string_view texte);
// Windows-1252 bytes to UTF-8 text.
std::string AnsiVersUtf8(std::string_view octets);
// The character of one Windows-1252 byte.
char32_t AnsiVersCodePoint(uint8_t octet);
// The Windows-1252 byte of a character, or -1 when the code page lacks it.
int CodePointVersAnsi(char32_t caractere);

std::u16string Utf8VersUtf16(std::string_view texte);
std::string Utf16VersUtf8(std::u16string_view texte);
// UTF-16LE bytes (no byte-order mark) and back; an odd last byte decodes as U+FFFD.
std::string Utf8VersOctetsUtf16LE(std::string_view texte);
std::string OctetsUtf16LEVersUtf8(std::string_view octets);

// UTF-8 text to code page 850 bytes (the DOS code page of the dBase files exchanged with the national
// software): a character that code page 850 lacks becomes '?' (one per character), as in Windows-1252.
std::string Utf8VersCp850(std::string_view texte);
// Code page 850 bytes to UTF-8 text; every byte has its character.
std::string Cp850VersUtf8(std::string_view octets);
// The character of one code page 850 byte.
char32_t Cp850VersCodePoint(uint8_t octet);
// The code page 850 byte of a character, or -1 when the code page lacks it.
int CodePointVersCp850(char32_t caractere);

// The byte forms a string may take in a file or a message.
enum class TypeEncodage : uint8_t { Utf8, Ansi, Utf16LE, Cp850 };

// Text to bytes, and bytes to text, in the given form. UTF-8 in both directions goes through
// ReparerUtf8, so what is written and what is read back is always well-formed.
std::string EncoderTexte(std::string_view texte, TypeEncodage encodage);
std::string DecoderTexte(std::string_view octets, TypeEncodage encodage);

}  // namespace nv
