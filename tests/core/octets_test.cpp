// Bytes as text and as integers: hexadecimal writing, the two reading cases, the lenient and the
// all-or-nothing readers, and the byte order of integers at their limits, at unaligned addresses.
#include "core/octets.h"

#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <string>

#include "core/date_heure.h"
#include "core/support/octets.h"

namespace nv {
namespace NV_FICHIER {

using test::H;
using test::Hex;
constexpr auto Majuscules = CasseHexadecimale::Majuscules;
constexpr auto Indifferente = CasseHexadecimale::Indifferente;

// Writing works on explicit lengths and appends, so a zero byte is written like any other and a
// text already begun keeps its start.
TEST(Hexadecimal, WritesTwoUpperCaseDigitsPerByte) {
  EXPECT_EQ(OctetsEnHexadecimal(""), "");
  // A null address wins over the count: three bytes announced at nullptr give an empty text and
  // nothing is read.
  EXPECT_EQ(OctetsEnHexadecimal(nullptr, 3), "");
  EXPECT_EQ(OctetsEnHexadecimal(H("00 0F A5 FF 10")), "000FA5FF10");
  std::string texte = "%";
  AjouterOctetHexadecimal(texte, 0xE9);
  EXPECT_EQ(texte, "%E9");

  struct Cas {
    uint64_t valeur;
    int chiffres;
    const char* texte;
  };
  // The digit count is a minimum filled with zeros, not a width: 0x1A on 4 gives "001A", while
  // 0x12345 on 4 keeps its five digits. With 0 asked, the value 0 still gives one digit.
  for (const Cas& c : {Cas{0, 0, "0"},
                       {0, 4, "0000"},
                       {0x1A, 4, "001A"},
                       {0x1045, 4, "1045"},
                       {0x12345, 4, "12345"},
                       {std::numeric_limits<uint64_t>::max(), 0, "FFFFFFFFFFFFFFFF"}})
    EXPECT_EQ(EntierEnHexadecimal(c.valeur, c.chiffres), c.texte) << c.valeur;
}

TEST(Hexadecimal, DigitsAtTheEdgesOfTheirRanges) {
  struct Cas {
    char car;
    int majuscules, indifferente;
  };
  // Each range is tried at its first and last digit and just outside: '/' and ':' enclose the
  // figures, '@' and 'G' the capitals, '`' and 'g' the small letters. '\xC3' is negative where
  // char is signed, so it would index a table before its start if it were not made unsigned first.
  for (const Cas& c : {Cas{'/', -1, -1},
                       {'0', 0, 0},
                       {'9', 9, 9},
                       {':', -1, -1},
                       {'@', -1, -1},
                       {'A', 10, 10},
                       {'F', 15, 15},
                       {'G', -1, -1},
                       {'`', -1, -1},
                       {'a', -1, 10},
                       {'f', -1, 15},
                       {'g', -1, -1},
                       {' ', -1, -1},
                       {'\0', -1, -1},
                       {'\xC3', -1, -1}}) {
    EXPECT_EQ(ValeurChiffreHexadecimal(c.car, Majuscules), c.majuscules) << c.car;
    EXPECT_EQ(ValeurChiffreHexadecimal(c.car, Indifferente), c.indifferente) << c.car;
  }
}

// The readers of any length on one table: the bytes each case gives, and whether every character is a
// digit of that case (EstHexadecimal does not look at the length).
TEST(Hexadecimal, ReadingAcceptsWholeBytesOfTheChosenCase) {
  struct Cas {
    const char* texte;
    // nullopt is a refusal; it differs from the empty string, which is the valid result of reading
    // "".
    std::optional<std::string> majuscules, indifferente;
    bool chiffresMajuscules, chiffresIndifferents;
  };
  const std::string octets = H("00 0F A5");
  const Cas cas[] = {
      {"", "", "", true, true},
      {"000FA5", octets, octets, true, true},
      {"000fa5", std::nullopt, octets, false, true},
      {"000Fa5", std::nullopt, octets, false, true},
      {"000FA", std::nullopt, std::nullopt, true, true},  // odd: not a whole number of bytes
      {"0", std::nullopt, std::nullopt, true, true},
      {"00 FA5", std::nullopt, std::nullopt, false, false},  // no blank, sign, prefix or separator
      {"+0FA5", std::nullopt, std::nullopt, false, false},
      {"0x0FA5", std::nullopt, std::nullopt, false, false},
      {"0G0FA5", std::nullopt, std::nullopt, false, false},
  };
  for (const Cas& c : cas) {
    EXPECT_EQ(HexadecimalEnOctets(c.texte, Majuscules), c.majuscules) << c.texte;
    EXPECT_EQ(HexadecimalEnOctets(c.texte, Indifferente), c.indifferente) << c.texte;
    EXPECT_EQ(EstHexadecimal(c.texte, Majuscules), c.chiffresMajuscules) << c.texte;
    EXPECT_EQ(EstHexadecimal(c.texte, Indifferente), c.chiffresIndifferents) << c.texte;
  }
}

TEST(Hexadecimal, TheFixedCountReaderLeavesItsOutputAloneOnFailure) {
  uint8_t relu[3] = {1, 2, 3};
  EXPECT_TRUE(HexadecimalEnOctets("000FA5", relu, 3));
  EXPECT_EQ(Hex(relu, 3), "00 0F A5");
  EXPECT_TRUE(HexadecimalEnOctets("", nullptr, 0));
  // Small letters pass here only because the case is given; without a fourth argument the reader
  // wants capitals, as the refusal of "000fa5" below shows.
  EXPECT_TRUE(HexadecimalEnOctets("0fa5ff", relu, 3, Indifferente));
  EXPECT_EQ(Hex(relu, 3), "0F A5 FF");
  // One reason to fail per text: small letters, a digit short, a byte too many, a blank, a 'G'.
  // "00 FA5" has the right six characters and a good first pair, so a reader that stored bytes as
  // it went would leave 00 in sortie[0] instead of 07.
  for (const char* faux : {"000fa5", "000FA", "000FA500", "00 FA5", "0G0FA5"}) {
    uint8_t sortie[3] = {7, 7, 7};
    EXPECT_FALSE(HexadecimalEnOctets(faux, sortie, 3)) << faux;
    EXPECT_EQ(Hex(sortie, 3), "07 07 07") << faux;
    test::AttendreErreur<EConvertError>([&] { HexadecimalEnOctetsOuErreur(faux, sortie, 3); },
                                        MsgValeurHexadecimaleIncorrecte);
  }
  // A null output is accepted above for a count of 0 only; one byte asked is refused although "00"
  // is well formed. A negative count is refused too, and not taken as zero.
  EXPECT_FALSE(HexadecimalEnOctets("00", nullptr, 1));
  EXPECT_FALSE(HexadecimalEnOctets("", relu, -1));
}

TEST(Hexadecimal, ThePartialReaderKeepsTheGoodPrefix) {
  struct Cas {
    const char* texte;
    // The limit counts bytes, not characters: "01020304" with 2 stops after four characters.
    size_t max;
    size_t lus;
    const char* apres;
  };
  // Reading stops at the first pair that is not two digits: "0102zz03" gives 2 and the 03 behind
  // the bad pair is not picked up, and the lone last digit of "010" is dropped. Bytes beyond the
  // count keep their 0xEE.
  for (const Cas& c : {Cas{"0102zz03", 4, 2, "01 02 EE EE"},
                       {"010", 4, 1, "01 EE EE EE"},
                       {"0a0B0c0D0e", 4, 4, "0A 0B 0C 0D"},
                       {"", 4, 0, "EE EE EE EE"},
                       {"x1", 4, 0, "EE EE EE EE"},
                       {"01020304", 2, 2, "01 02 EE EE"}}) {
    uint8_t sortie[4] = {0xEE, 0xEE, 0xEE, 0xEE};
    EXPECT_EQ(HexadecimalEnOctetsPartiel(c.texte, sortie, c.max, Indifferente), c.lus) << c.texte;
    EXPECT_EQ(Hex(sortie, 4), c.apres) << c.texte;
  }
  // The '0' is good but 'a' is no upper-case digit, so the pair gives no byte at all.
  uint8_t sortie[1] = {0xEE};
  EXPECT_EQ(HexadecimalEnOctetsPartiel("0a", sortie, 1, Majuscules), 0u);
}

// Writes the value at an odd address in both orders, checks the bytes and reads them back.
template <class T>
void VerifierOrdre(T AValeur, const char* APetitBoutiste) {
  SCOPED_TRACE(APetitBoutiste);
  const std::string petit = H(APetitBoutiste);
  const std::string gros(petit.rbegin(), petit.rend());
  char tampon[1 + sizeof(T)];
  EcrirePetitBoutiste(tampon + 1, AValeur);
  // Built with an explicit length because several values contain zero bytes, at which a C string
  // would end.
  EXPECT_EQ(std::string(tampon + 1, sizeof(T)), petit);
  EXPECT_EQ(LirePetitBoutiste<T>(tampon + 1), AValeur);
  EcrireGrosBoutiste(tampon + 1, AValeur);
  EXPECT_EQ(std::string(tampon + 1, sizeof(T)), gros);
  EXPECT_EQ(LireGrosBoutiste<T>(tampon + 1), AValeur);
  std::string suite = "x";
  AjouterPetitBoutiste(suite, AValeur);
  EXPECT_EQ(suite, "x" + petit);
}

TEST(OrdreOctets, ValuesAtTheirLimitsInBothOrders) {
  // Different bytes show the order. The values with bytes from 0x80 up check the widening: where
  // char is signed, such a byte is negative and would fill the higher bytes with ones unless it
  // passes through an unsigned type.
  VerifierOrdre<uint16_t>(0x0102, "02 01");
  VerifierOrdre<uint16_t>(0xFFFF, "FF FF");
  VerifierOrdre<int16_t>(-2, "FE FF");
  VerifierOrdre<int16_t>(std::numeric_limits<int16_t>::min(), "00 80");
  VerifierOrdre<char16_t>(u'\xD83D', "3D D8");
  VerifierOrdre<uint32_t>(0x01020304, "04 03 02 01");
  VerifierOrdre<uint32_t>(0x80000000, "00 00 00 80");
  VerifierOrdre<int32_t>(-1, "FF FF FF FF");
  VerifierOrdre<int32_t>(std::numeric_limits<int32_t>::min(), "00 00 00 80");
  VerifierOrdre<int32_t>(std::numeric_limits<int32_t>::max(), "FF FF FF 7F");
  VerifierOrdre<uint64_t>(0x0102030405060708, "08 07 06 05 04 03 02 01");
  VerifierOrdre<uint64_t>(std::numeric_limits<uint64_t>::max(), "FF FF FF FF FF FF FF FF");
  VerifierOrdre<int64_t>(std::numeric_limits<int64_t>::min(), "00 00 00 00 00 00 00 80");
  VerifierOrdre<int64_t>(-256, "00 FF FF FF FF FF FF FF");
}

}  // namespace NV_FICHIER
}  // namespace nv
