// Text encodings: the Windows-1252 table (every byte of 0x80-0x9F), unmappable characters, the repair
// of ill-formed UTF-8, UTF-16 with surrogates and the UTF-16LE byte form.
#include "core/encodage.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "core/support/octets.h"

namespace nv {
namespace NV_FICHIER {

// These are the UTF-8 bytes of U+FFFD, the replacement character. It is a std::string rather than
// a bare literal so that the tables below can write "a" + FFFD, since two literals cannot be
// added.
const std::string FFFD = "\xEF\xBF\xBD";

using test::Hex;

TEST(Encodage, CharactersOfAUtf8TextAreItsBytesThatStartOne) {
  // A byte counts unless it is a continuation byte (0x80-0xBF). The third text has 7 bytes, of
  // which 0x89 and 0xA8 are continuations, hence 5 characters. The last one is a 4-byte character
  // followed by '!', hence 2.
  const std::pair<std::string, size_t> cas[] = {
      {"", 0}, {"abc", 3}, {"\xC3\x89l\xC3\xA8ve", 5}, {"\xE6\x97\xA5\xE6\x9C\xAC", 2}, {"\xF0\x9F\x99\x82!", 2}};
  for (const auto& c : cas) EXPECT_EQ(NombreCaracteresUtf8(c.first), c.second) << c.first;
}

TEST(Encodage, EveryByteFrom80To9FHasItsCharacterBothWays) {
  struct Cas {
    uint8_t octet;
    char32_t caractere;
    std::string utf8;
  };
  // Bytes 81, 8D, 8F, 90 and 9D stand for the control character of the same number, so they too
  // have a way back. In UTF-8 such a character takes two bytes: U+0081 is C2 81.
  const std::vector<Cas> table = {
      {0x80, 0x20AC, "€"},        {0x81, 0x0081, "\xC2\x81"}, {0x82, 0x201A, "‚"}, {0x83, 0x0192, "ƒ"},
      {0x84, 0x201E, "„"},        {0x85, 0x2026, "…"},        {0x86, 0x2020, "†"}, {0x87, 0x2021, "‡"},
      {0x88, 0x02C6, "ˆ"},        {0x89, 0x2030, "‰"},        {0x8A, 0x0160, "Š"}, {0x8B, 0x2039, "‹"},
      {0x8C, 0x0152, "Œ"},        {0x8D, 0x008D, "\xC2\x8D"}, {0x8E, 0x017D, "Ž"}, {0x8F, 0x008F, "\xC2\x8F"},
      {0x90, 0x0090, "\xC2\x90"}, {0x91, 0x2018, "‘"},        {0x92, 0x2019, "’"}, {0x93, 0x201C, "“"},
      {0x94, 0x201D, "”"},        {0x95, 0x2022, "•"},        {0x96, 0x2013, "–"}, {0x97, 0x2014, "—"},
      {0x98, 0x02DC, "˜"},        {0x99, 0x2122, "™"},        {0x9A, 0x0161, "š"}, {0x9B, 0x203A, "›"},
      {0x9C, 0x0153, "œ"},        {0x9D, 0x009D, "\xC2\x9D"}, {0x9E, 0x017E, "ž"}, {0x9F, 0x0178, "Ÿ"},
  };
  // The range 0x80-0x9F holds 32 values, so a row lost from the table stops the test here instead
  // of leaving a byte unchecked.
  ASSERT_EQ(table.size(), 32u);
  for (const Cas& c : table) {
    const std::string octet(1, static_cast<char>(c.octet));
    EXPECT_EQ(AnsiVersCodePoint(c.octet), c.caractere) << Hex(octet);
    EXPECT_EQ(CodePointVersAnsi(c.caractere), c.octet) << Hex(octet);
    EXPECT_EQ(AnsiVersUtf8(octet), c.utf8) << Hex(octet);
    EXPECT_EQ(Utf8VersAnsi(c.utf8), octet) << Hex(octet);
  }
}

TEST(Encodage, EveryAnsiByteStringSurvivesTheRoundTrip) {
  std::string tous;
  // The counter is an int because a uint8_t would wrap from 255 to 0 and the loop would never end.
  // Byte 0 is included, so the conversions must go by the length of the string and not stop at a
  // zero.
  for (int b = 0; b < 256; ++b) tous += static_cast<char>(b);
  const std::string utf8 = AnsiVersUtf8(tous);
  EXPECT_TRUE(EstUtf8Valide(utf8));
  EXPECT_EQ(Utf8VersAnsi(utf8), tous);
  // From 0xA0 up, the expected character has the number of its byte: E9 is U+00E9, A0 the no-break
  // space U+00A0, FF is U+00FF.
  EXPECT_EQ(AnsiVersUtf8("\xE9l\xE8ve \xE0 l'\xE9t\xE9 \xA0\xFF"), "élève à l'été \u00A0ÿ");
}

TEST(Encodage, CharactersOutsideTheCodePageBecomeOneQuestionMarkEach) {
  struct Cas {
    std::string utf8;
    std::string ansi;
  };
  // In the second row, bytes 80, 82 and 9F already belong to €, ‚ and Ÿ, so the controls with
  // those numbers have no byte left. The ill-formed literal is cut in two because a 'b' right
  // after \x80 would be read as another hexadecimal digit. The row with a zero byte gives its
  // length of 3, without which the string would end after 'a'.
  const std::vector<Cas> cas = {
      {"Élève Œuvre 10 €", "\xC9l\xE8ve \x8Cuvre 10 \x80"},
      {"\u0080\u0082\u009F", "???"},  // C1 controls that the code page does not keep
      {"Āb", "?b"},
      {"日本", "??"},
      {"a😀b", "a?b"},  // one character outside the BMP, one mark
      {"a\x80"
       "b\xC3",
       "a?b?"},  // ill-formed input
      {std::string("a\0b", 3), std::string("a\0b", 3)},
      {"", ""},
  };
  for (const Cas& c : cas) EXPECT_EQ(Hex(Utf8VersAnsi(c.utf8)), Hex(c.ansi)) << c.utf8;
}

TEST(Encodage, IllFormedUtf8BecomesOneReplacementPerMaximalSubpart) {
  struct Cas {
    std::string entree;
    std::string repare;
  };
  // The number of marks depends on how far a sequence is still possible. E2 82 may begin a 3-byte
  // character, so the two share one mark when 'A' breaks it off, and 'A' is kept. E0 must be
  // followed by A0-BF, ED by 80-9F and F4 by 80-8F; in E0 80 80, ED A0 80 and F4 90 80 80 the
  // second byte is already out of range, so the lead and each byte after it get a mark of their
  // own.
  const std::vector<Cas> cas = {
      {"\x80", FFFD},         // stray continuation byte
      {"a\xC3", "a" + FFFD},  // truncated at the end
      {"\xE2\x82"
       "A",
       FFFD + "A"},                                     // truncated 3-byte sequence, one mark
      {"\xF0\x9F\x98", FFFD},                           // truncated 4-byte sequence, one mark
      {"\xC0\xAF", FFFD + FFFD},                        // overlong lead refused, then stray byte
      {"\xE0\x80\x80", FFFD + FFFD + FFFD},             // overlong 3-byte form
      {"\xED\xA0\x80", FFFD + FFFD + FFFD},             // encoded surrogate
      {"\xF4\x90\x80\x80", FFFD + FFFD + FFFD + FFFD},  // above U+10FFFF
      {"\xF8\x88\x80\x80\x80", FFFD + FFFD + FFFD + FFFD + FFFD},
      {"\xFF\xFE", FFFD + FFFD},
      {"\xC3\xA9\xC3", "é" + FFFD},
      {"abc\x80"
       "def",
       "abc" + FFFD + "def"},  // after ASCII bytes, which are copied as they stand
  };
  for (const Cas& c : cas) {
    EXPECT_FALSE(EstUtf8Valide(c.entree)) << Hex(c.entree);
    EXPECT_EQ(Hex(ReparerUtf8(c.entree)), Hex(c.repare)) << Hex(c.entree);
    // The repaired text must itself pass the validity check, whatever the marks were put next to.
    EXPECT_TRUE(EstUtf8Valide(ReparerUtf8(c.entree)));
  }
  // Valid texts must come back unchanged, including a U+FFFD already present and a lone zero byte.
  // The last two are limits: F4 8F BF BF is U+10FFFF, the highest code point, and ED 9F BF is
  // U+D7FF, the last one before the surrogates.
  for (const std::string& bon : {std::string(), std::string("abc"), std::string("\0", 1), std::string("é€😀"), FFFD,
                                 std::string("\xF4\x8F\xBF\xBF"), std::string("\xED\x9F\xBF")}) {
    EXPECT_TRUE(EstUtf8Valide(bon)) << Hex(bon);
    EXPECT_EQ(ReparerUtf8(bon), bon);
  }
}

TEST(Encodage, Utf16CarriesSurrogatePairsAndReplacesLoneSurrogates) {
  struct Cas {
    std::string utf8;
    std::u16string utf16;
  };
  const std::vector<Cas> allerRetour = {
      {"", u""},
      {"aé€", u"a\u00E9\u20AC"},
      {"😀x", std::u16string{0xD83D, 0xDE00, u'x'}},
      {"\xF4\x8F\xBF\xBF", std::u16string{0xDBFF, 0xDFFF}},
  };
  for (const Cas& c : allerRetour) {
    EXPECT_EQ(Utf8VersUtf16(c.utf8), c.utf16) << c.utf8;
    EXPECT_EQ(Utf16VersUtf8(c.utf16), c.utf8) << c.utf8;
  }
  EXPECT_EQ(Utf8VersUtf16("a\xC3"), std::u16string(u"a\uFFFD"));

  // These cases go one way only, since the mark no longer tells which surrogate it replaced. In
  // the last row both halves are present but the low one comes first, so they form no pair and get
  // two marks.
  const std::vector<Cas> seuls = {
      {FFFD, std::u16string{0xD800}},
      {FFFD + "a", std::u16string{0xDC00, u'a'}},
      {FFFD + "a", std::u16string{0xD83D, u'a'}},
      {"a" + FFFD + FFFD, std::u16string{u'a', 0xDE00, 0xD83D}},
  };
  for (const Cas& c : seuls) EXPECT_EQ(Hex(Utf16VersUtf8(c.utf16)), Hex(c.utf8));
}

TEST(Encodage, Utf16LEBytesAreLittleEndianWithoutMark) {
  EXPECT_EQ(Hex(Utf8VersOctetsUtf16LE("aé😀")), "61 00 E9 00 3D D8 00 DE");
  // The length is given because half of these bytes are zeros, and a string built from the bare
  // literal would stop at the first.
  EXPECT_EQ(OctetsUtf16LEVersUtf8(std::string("\x61\x00\xE9\x00\x3D\xD8\x00\xDE", 8)), "aé😀");
  // With three bytes, 61 00 makes 'a' and the leftover 62 is half a unit, which becomes one
  // replacement character.
  EXPECT_EQ(OctetsUtf16LEVersUtf8(std::string("\x61\x00\x62", 3)), "a" + FFFD);
  EXPECT_EQ(OctetsUtf16LEVersUtf8(""), "");
}

TEST(Encodage, EncoderAndDecoderChooseTheByteForm) {
  struct Cas {
    TypeEncodage encodage;
    std::string texte;
    std::string octets;
  };
  // Each text uses only characters its encoding holds, so the same row can be checked in both
  // directions. The letter é shows the difference: C3 A9, E9, E9 00 or 82.
  const std::vector<Cas> cas = {
      {TypeEncodage::Utf8, "été", "\xC3\xA9t\xC3\xA9"},
      {TypeEncodage::Ansi, "été €", "\xE9t\xE9 \x80"},
      {TypeEncodage::Utf16LE, "é", std::string("\xE9\x00", 2)},
      {TypeEncodage::Cp850, "été à", "\x82t\x82 \x85"},
  };
  for (const Cas& c : cas) {
    EXPECT_EQ(Hex(EncoderTexte(c.texte, c.encodage)), Hex(c.octets));
    EXPECT_EQ(DecoderTexte(c.octets, c.encodage), c.texte);
  }
  // Ill-formed UTF-8 is repaired whichever the direction.
  EXPECT_EQ(EncoderTexte("a\xFF", TypeEncodage::Utf8), "a" + FFFD);
  EXPECT_EQ(DecoderTexte("a\xFF", TypeEncodage::Utf8), "a" + FFFD);
}

// Code page 850, the DOS code page of the exchanged dBase files: the letters of French texts and the
// box-drawing bytes at the byte the code page gives them (written from the code page's chart), every
// byte string back unchanged, and a character it lacks as one '?'.
TEST(Encodage, CodePage850HoldsFrenchLettersAndEveryByteSurvivesTheRoundTrip) {
  struct Cas {
    std::string utf8;
    std::string cp850;
  };
  const std::vector<Cas> cas = {
      {"Ç", "\x80"},
      {"é", "\x82"},
      {"â", "\x83"},
      {"à", "\x85"},
      {"ç", "\x87"},
      {"ê", "\x88"},
      {"è", "\x8A"},
      {"ï", "\x8B"},
      {"î", "\x8C"},
      {"É", "\x90"},
      {"ô", "\x93"},
      {"û", "\x96"},
      {"ù", "\x97"},
      {"£", "\x9C"},
      {"ƒ", "\x9F"},
      {"«", "\xAE"},
      {"»", "\xAF"},
      {"░", "\xB0"},
      {"À", "\xB7"},
      {"ı", "\xD5"},
      {"È", "\xD4"},
      {"ß", "\xE1"},
      {"\u00AD", "\xF0"},
      {"\u00A0", "\xFF"},
      {"€", "?"},
      {"œ", "?"},
      {"a\xFF"
       "b",
       "a?b"},
  };
  for (const Cas& c : cas) {
    EXPECT_EQ(Hex(Utf8VersCp850(c.utf8)), Hex(c.cp850)) << c.utf8;
    // The way back is checked only where nothing was lost: a '?' cannot give € back, and "a?b" is
    // left out by its size of 3.
    if (c.cp850 != "?" && c.utf8.size() > 1 && c.cp850.size() == 1) {
      EXPECT_EQ(Cp850VersUtf8(c.cp850), c.utf8);
    }
  }
  std::string tous;
  for (int b = 0; b < 256; ++b) tous += static_cast<char>(b);
  // This holds only if the 256 bytes stand for 256 different characters: were one shared by two
  // bytes, one of them would come back as the other.
  EXPECT_EQ(Hex(Utf8VersCp850(Cp850VersUtf8(tous))), Hex(tous));
  // The function for a single character answers -1 where the text conversion writes '?', so its
  // caller can tell a missing character from a real question mark (0x3F).
  EXPECT_EQ(CodePointVersCp850(U'\u20AC'), -1);
  EXPECT_EQ(Cp850VersCodePoint(0x41), U'A');
}

}  // namespace NV_FICHIER
}  // namespace nv
