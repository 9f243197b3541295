// A seeded pseudo-random sequence and the reversible scrambling of small buffers built on it. The
// hexadecimal text form of bytes is in core/octets.h.
//
// The sequence (`TSuitePseudoAleatoire`) is fully determined by its seed bytes: two parties seeded
// with the same bytes get the same 16-bit values. It is NOT a cryptographic generator; it only serves
// to scramble logins and passwords stored in tables and settings, so that they are not readable as
// plain text. Its constants are fixed once for all: every scrambled buffer ever stored depends on
// them, so they must never change.
//
//   Fixed constants of the sequence (copied in docs/architecture.md):
//     generator 1 starts with FA1 = 0x6A3D, FB1 = 0xB7E1, counter FI1 = 0
//     generator 2 starts with FA2 = 0x243F, FB2 = 0x9E37, counter FI2 = 1
//     shuffle table length N = 61
//
// Scrambled buffer layout (the size is chosen by its user, e.g. a record field width):
//   offset 0, 4 bytes: nonce, in clear (see ValeurAleatoireTampon);
//   offset 4, size - 4 bytes: the data, zero-filled to the end, exclusive-ored 16 bits at a time
//   (low byte first) with the sequence seeded by the 4 nonce bytes; an odd last byte stays as is.
// Scrambling is an involution: scrambling the scrambled buffer gives the data back.
//
// Errors: sizes that do not fit the buffer (negative, a prefix beyond the buffer, an output smaller
// than the nonce) and odd payloads where they are refused raise ERangeError (core/formatter.h) and
// change nothing.
//
// Threads: a sequence object is used by one thread at a time; the free functions are thread-safe
// (the nonce counter is per thread).
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/objet.h"

namespace nv {

inline constexpr const char* MsgTamponCryptageTaillePaire = "La mémoire tampon de cryptage doit être de taille paire";
inline constexpr const char* MsgErreurVerificationEtendue = "Erreur de vérification d'étendue";

// One step of a generator of two values a, b and a counter i: t = (a + b + i) mod 2^16 with its two
// bytes swapped; then i := i + 1, a := old b, b := t. Answers t.
uint16_t EtapeSuitePseudoAleatoire(uint16_t& a, uint16_t& b, uint16_t& i);

class TSuitePseudoAleatoire : public TObject {
  NV_CLASSE(TSuitePseudoAleatoire, TObject)
 public:
  static constexpr uint16_t DepartA1 = 0x6A3D;
  static constexpr uint16_t DepartB1 = 0xB7E1;
  static constexpr uint16_t DepartI1 = 0;
  static constexpr uint16_t DepartA2 = 0x243F;
  static constexpr uint16_t DepartB2 = 0x9E37;
  static constexpr uint16_t DepartI2 = 1;
  static constexpr int TailleTable = 61;

  // The sequence seeded by ATailleBuffer bytes (1 to 65535 in use; 0 bytes gives the unseeded
  // sequence). ERangeError for a negative size or a null buffer with a positive size.
  TSuitePseudoAleatoire(const void* ABuffer, int32_t ATailleBuffer);

  uint16_t ValeurSuivante();

 private:
  uint16_t FA1 = DepartA1, FB1 = DepartB1, FI1 = DepartI1;
  uint16_t FA2 = DepartA2, FB2 = DepartB2, FI2 = DepartI2;
  std::array<uint16_t, TailleTable> FSeed{};
};

// A 32-bit nonce: the CRC-32 of 8 bytes, the millisecond tick count then a per-thread call counter
// (both 32-bit, low byte first). Successive calls on one thread never repeat within 2^32 calls of the
// same millisecond.
uint32_t ValeurAleatoireTampon();

// Exclusive-ors the payload (the ATailleTotale - ATaillePrefixe bytes after the prefix) with the
// sequence seeded by the prefix bytes. An odd payload raises ERangeError unless AImpairAutorise.
void BrouillerTampon(void* ATampon, int32_t ATailleTotale, int32_t ATaillePrefixe, bool AImpairAutorise);

// Fills ASortie (ATailleSortie bytes, at least 4) with zeros, the nonce, at most ATailleSortie - 4
// data bytes, then scrambles it.
void CrypterDansTampon(const void* ADonnees, int32_t ATailleDonnees, void* ASortie, bool AImpairAutorise,
                       int32_t ATailleSortie);
// Unscrambles a copy of ATampon and copies into ASortie (zero-filled first) at most ATailleSortie of
// the bytes after the nonce. A buffer shorter than the nonce gives an all-zero output.
void DecrypterTampon(const void* ATampon, int32_t ATailleTampon, void* ASortie, bool AImpairAutorise,
                     int32_t ATailleSortie);

// The text's UTF-16 code units (low byte first) scrambled into ASortie; what does not fit is cut.
// Odd sizes are refused (ERangeError).
void CrypterChaineDansTampon(std::string_view ATexte, void* ASortie, int32_t ATailleSortie);
// The UTF-16 text of an unscrambled buffer, cut at its first NUL character.
std::string DecrypterTamponEnChaine(const void* ATampon, int32_t ATaille);
// The ANSI (Windows-1252) text of an unscrambled buffer (odd sizes allowed), cut at its first NUL.
std::string DecrypterTamponEnChaineAnsi(const void* ATampon, int32_t ATaille);
// 0 when both are the same buffer or hold identical bytes; otherwise the order (-1, 0, 1) of their
// unscrambled texts ignoring case (French collation, as every "ignoring case" comparison). Within a
// TRetenueTextesCryptes, a text unscrambled for buffers compared before is taken again for the
// same bytes.
int ComparerTamponsCryptes(const void* ATampon1, const void* ATampon2, int32_t ATaille);
// The image (ImageAsciiSansCasse, core/chaines.h) of the unscrambled text of a buffer, which orders
// buffers as ComparerTamponsCryptes does where images differ; false when the text has none. The text is
// wiped before the answer.
bool ImageTamponCrypte(const void* ATampon, int32_t ATaille, uint64_t& AImage);
// The same, with the next image of the text in ASuite (ImageAsciiSansCasse's).
bool ImageTamponCrypte(const void* ATampon, int32_t ATaille, uint64_t& AImage, uint64_t& ASuite);

// While one lives on a thread (nested ones count as the outermost), ComparerTamponsCryptes keeps the
// unscrambled texts of the buffers it compared, by their bytes, and takes a text again when the same
// bytes come back instead of unscrambling them anew: a search compares one key with many buffers, and
// so unscrambles its key once; a sort unscrambles each buffer once. When the outermost one goes, the
// texts kept are wiped: nothing is kept outside a search or a sort.
class TRetenueTextesCryptes {
 public:
  TRetenueTextesCryptes();
  ~TRetenueTextesCryptes();
  TRetenueTextesCryptes(const TRetenueTextesCryptes&) = delete;
  TRetenueTextesCryptes& operator=(const TRetenueTextesCryptes&) = delete;
};

}  // namespace nv
