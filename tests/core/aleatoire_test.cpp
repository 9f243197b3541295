#include "core/aleatoire.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <string>
#include <vector>

#include "core/chaines.h"
#include "core/formatter.h"
#include "core/octets.h"
#include "core/support/octets.h"

namespace nv {
namespace NV_FICHIER {

std::vector<uint16_t> Valeurs(std::string_view graine, int nombre) {
  TSuitePseudoAleatoire suite(graine.data(), static_cast<int32_t>(graine.size()));
  std::vector<uint16_t> valeurs;
  for (int k = 0; k < nombre; ++k) valeurs.push_back(suite.ValeurSuivante());
  return valeurs;
}

std::vector<uint8_t> Octets(std::string_view hexa) {
  const std::string octets = test::H(hexa);
  return {octets.begin(), octets.end()};
}

TEST(SuitePseudoAleatoire, StepSwapsTheBytesOfTheSum) {
  uint16_t a = 0x1234, b = 0x0101, i = 2;
  EXPECT_EQ(EtapeSuitePseudoAleatoire(a, b, i), 0x3713);
  EXPECT_EQ(a, 0x0101);
  EXPECT_EQ(b, 0x3713);
  EXPECT_EQ(i, 3);
  uint16_t x = 0xFFFF, y = 0x0001, j = 0xFFFF;  // every sum wraps modulo 2^16
  EXPECT_EQ(EtapeSuitePseudoAleatoire(x, y, j), 0xFFFF);
  EXPECT_EQ(j, 0);
}

// Stored scrambled data depends on these values: they must never change.
TEST(SuitePseudoAleatoire, GoldenSequences) {
  EXPECT_EQ(Valeurs("abc", 8), (std::vector<uint16_t>{0x2e8e, 0x3eaf, 0xd935, 0xf34c, 0x2a87, 0x279c, 0xda42, 0x36ac}));
  EXPECT_EQ(Valeurs(std::string_view("\0\0\0\0", 4), 8),
            (std::vector<uint16_t>{0xd396, 0xb270, 0x60eb, 0x5de5, 0xad73, 0x3efa, 0x7d3c, 0x1293}));
  EXPECT_EQ(Valeurs("", 4), (std::vector<uint16_t>{0x7f79, 0x1731, 0x09cc, 0xecdf}));
  // Past the reset of the first generator's counter.
  EXPECT_EQ(Valeurs("abc", 70000).back(), 0xd07b);
}

TEST(SuitePseudoAleatoire, SameSeedSameValuesOtherSeedOtherValues) {
  EXPECT_EQ(Valeurs("Norvane", 100), Valeurs("Norvane", 100));
  EXPECT_NE(Valeurs("Norvane", 100), Valeurs("Norvanf", 100));
  EXPECT_THROW(TSuitePseudoAleatoire(nullptr, -1), ERangeError);
  EXPECT_THROW(TSuitePseudoAleatoire(nullptr, 3), ERangeError);
}

TEST(BrouillerTampon, GoldenAndInvolution) {
  std::vector<uint8_t> tampon = Octets("010203044142434445464748");  // nonce 01020304, then "ABCDEFGH"
  BrouillerTampon(tampon.data(), 12, 4, false);
  EXPECT_EQ(OctetsEnHexadecimal(tampon.data(), 12), "010203040DF491045DC8D84C");
  BrouillerTampon(tampon.data(), 12, 4, false);
  EXPECT_EQ(OctetsEnHexadecimal(tampon.data(), 12), "010203044142434445464748");
}

TEST(BrouillerTampon, OddPayloads) {
  std::vector<uint8_t> tampon = Octets("01020304414243");
  const std::vector<uint8_t> avant = tampon;
  try {
    BrouillerTampon(tampon.data(), 7, 4, false);
    FAIL() << "an odd payload must be refused";
  } catch (const ERangeError& e) {
    EXPECT_EQ(e.Message(), MsgTamponCryptageTaillePaire);
  }
  EXPECT_EQ(tampon, avant);
  BrouillerTampon(tampon.data(), 7, 4, true);
  EXPECT_EQ(tampon[6], 0x43);  // the odd last byte is left as is
  EXPECT_NE(tampon, avant);
}

TEST(BrouillerTampon, SizesOutsideTheBufferAreRefused) {
  uint8_t tampon[8] = {};
  EXPECT_THROW(BrouillerTampon(tampon, 8, 9, true), ERangeError);
  EXPECT_THROW(BrouillerTampon(tampon, -2, 0, true), ERangeError);
  EXPECT_THROW(CrypterDansTampon("ab", 2, tampon, true, 3), ERangeError);
  EXPECT_THROW(CrypterDansTampon("ab", -1, tampon, true, 8), ERangeError);
}

TEST(TamponsCryptes, StoredGoldenBufferDecodes) {
  // "Zoé" in UTF-16 under the nonce DEADBEEF, zero-padded to 10 payload bytes.
  const std::vector<uint8_t> stocke = Octets("DEADBEEFFD9B592091BBF435C0A1");
  EXPECT_EQ(DecrypterTamponEnChaine(stocke.data(), 14), "Zoé");
}

TEST(TamponsCryptes, TextsRoundTripAndAreCutToTheBuffer) {
  const struct {
    const char* texte;
    int32_t taille;
    const char* relu;
  } cas[] = {{"Dupont", 28, "Dupont"},
             {"Élève à l'école", 68, "Élève à l'école"},
             {"Bonjour", 10, "Bon"},
             {"", 8, ""},
             {"ab😀", 10, "ab"},
             {"ab😀", 12, "ab😀"},
             // Beyond a credential's size.
             {"Élève Élève Élève Élève Élève Élève Élève Élève Élève Élève Élève Élève Élève Élève Élève Élève Élève "
              "Élève Élève Élève Élève Élève Élève Élève Élève ",
              304,
              "Élève Élève Élève Élève Élève Élève Élève Élève Élève Élève Élève Élève Élève Élève Élève Élève Élève "
              "Élève Élève Élève Élève Élève Élève Élève Élève "}};
  for (const auto& c : cas) {
    std::vector<uint8_t> tampon(static_cast<size_t>(c.taille), 0xCC);
    CrypterChaineDansTampon(c.texte, tampon.data(), c.taille);
    EXPECT_EQ(DecrypterTamponEnChaine(tampon.data(), c.taille), c.relu) << c.texte;
  }
  uint8_t impair[9];
  EXPECT_THROW(CrypterChaineDansTampon("x", impair, 9), ERangeError);
}

// Unscrambled, a text's buffer holds its UTF-16 units, low byte first, as many whole characters as fit,
// then zeros to its end: ASCII texts, which are laid into it unit by unit, as any other.
TEST(TamponsCryptes, TextsLieInTheirBufferAsTheirUnitsThenZeros) {
  const std::string longue(300, 'k');
  std::string unitesLongue;
  for (int k = 0; k < 100; ++k) unitesLongue += "6B00";
  const struct {
    std::string texte;
    int32_t taille;
    std::string charge;  // the unscrambled bytes after the nonce
  } cas[] = {{"", 4, ""},
             {"", 12, "0000000000000000"},
             {"Dupont", 16, "4400750070006F006E007400"},
             {"Dupont", 14, "4400750070006F006E00"},
             {"Dupont", 20, "4400750070006F006E00740000000000"},
             {std::string("A\0B", 3), 12, "4100000042000000"},
             {"\x7F~", 8, "7F007E00"},
             {longue, 204, unitesLongue},
             {"Zoé", 14, "5A006F00E90000000000"},
             {"ab😀", 10, "610062000000"},
             {"ab😀", 12, "610062003DD800DE"}};
  for (const auto& c : cas) {
    std::vector<uint8_t> tampon(static_cast<size_t>(c.taille), 0xCC);
    CrypterChaineDansTampon(c.texte, tampon.data(), c.taille);
    std::vector<uint8_t> charge(static_cast<size_t>(c.taille - 4) + 1, 0xCC);
    DecrypterTampon(tampon.data(), c.taille, charge.data(), false, c.taille - 4);
    EXPECT_EQ(OctetsEnHexadecimal(charge.data(), charge.size() - 1), c.charge) << c.texte << " in " << c.taille;
  }
  uint8_t court[3];
  for (const char* texte : {"ab", "é"}) {
    EXPECT_THROW(CrypterChaineDansTampon(texte, court, 3), ERangeError) << texte;
    EXPECT_THROW(CrypterChaineDansTampon(texte, nullptr, 8), ERangeError) << texte;
    uint8_t impair[11];
    try {
      CrypterChaineDansTampon(texte, impair, 11);
      FAIL() << "an odd payload must be refused";
    } catch (const ERangeError& e) {
      EXPECT_EQ(e.Message(), MsgTamponCryptageTaillePaire);
    }
  }
}

// An odd last byte is a character of its own, left as it stands; the text stops at its first NUL unit;
// a buffer shorter than its nonce holds the empty text.
TEST(TamponsCryptes, TextsOfOddAndShortBuffers) {
  const struct {
    std::string clair;  // nonce then payload, before scrambling
    const char* relu;
  } cas[] = {{std::string("\x01\x02\x03\x04"
                          "A\0B\0C",
                          9),
              "ABC"},
             {std::string("\x01\x02\x03\x04"
                          "A\0B\0\0",
                          9),
              "AB"},
             {std::string("\x05\x06\x07\x08"
                          "A\0\0\0B\0",
                          10),
              "A"},
             {std::string("\x05\x06\x07", 3), ""},
             // Surrogates: a pair is one character, a lone one stands for U+FFFD.
             {std::string("\x01\x02\x03\x04"
                          "\x3D\xD8\x00\xDE",
                          8),
              "😀"},
             {std::string("\x01\x02\x03\x04"
                          "\x3D\xD8"
                          "A\0",
                          8),
              "\uFFFDA"},
             {std::string("\x01\x02\x03\x04"
                          "\x00\xDE"
                          "B\0",
                          8),
              "\uFFFDB"},
             {std::string("\x01\x02\x03\x04"
                          "a\0"
                          "\x3D\xD8",
                          8),
              "a\uFFFD"},
             {std::string("\x01\x02\x03\x04"
                          "\x3D\xD8\x3D\xD8\x00\xDE",
                          10),
              "\uFFFD😀"}};
  for (const auto& c : cas) {
    std::string tampon = c.clair;
    if (tampon.size() >= 4) BrouillerTampon(tampon.data(), static_cast<int32_t>(tampon.size()), 4, true);
    EXPECT_EQ(DecrypterTamponEnChaine(tampon.data(), static_cast<int32_t>(tampon.size())), c.relu) << c.relu;
  }
  EXPECT_THROW(DecrypterTamponEnChaine(nullptr, 8), ERangeError);
}

TEST(TamponsCryptes, AnsiBuffersAllowOddSizes) {
  const std::string ansi = "caf\xE9";  // "café" in Windows-1252
  uint8_t tampon[9];
  CrypterDansTampon(ansi.data(), 4, tampon, true, 9);
  EXPECT_EQ(DecrypterTamponEnChaineAnsi(tampon, 9), "café");
  uint8_t sortie[3];
  DecrypterTampon(tampon, 9, sortie, true, 3);
  EXPECT_EQ(std::string(reinterpret_cast<char*>(sortie), 3), "caf");
  EXPECT_EQ(DecrypterTamponEnChaineAnsi(tampon, 3), "");  // shorter than the nonce
}

TEST(TamponsCryptes, NoncesDifferAndComparisonReadsTheTexts) {
  EXPECT_NE(ValeurAleatoireTampon(), ValeurAleatoireTampon());
  uint8_t a[20], b[20], c[20], d[20];
  CrypterChaineDansTampon("Dupont", a, 20);
  CrypterChaineDansTampon("Dupont", b, 20);
  CrypterChaineDansTampon("DUPONT", c, 20);
  CrypterChaineDansTampon("Martin", d, 20);
  EXPECT_NE(std::memcmp(a, b, 20), 0);
  EXPECT_EQ(ComparerTamponsCryptes(a, b, 20), 0);
  EXPECT_EQ(ComparerTamponsCryptes(a, a, 20), 0);
  EXPECT_EQ(ComparerTamponsCryptes(a, c, 20), 0);
  EXPECT_EQ(ComparerTamponsCryptes(a, d, 20), -1);
  EXPECT_EQ(ComparerTamponsCryptes(d, a, 20), 1);
}

// The image of a scrambled buffer is that of its unscrambled text, whatever the buffer's size (odd
// ones, a text longer than the image's own buffer), and none for a text of another script.
TEST(TamponsCryptes, ImagesAreThoseOfTheUnscrambledTexts) {
  const std::string long200(200, 'q');
  for (const std::string& texte : {std::string(), std::string("Dupont"), std::string("NOM0X2999"),
                                   std::string("a\001b"), std::string("Élodie"), long200, long200 + "é"}) {
    for (int32_t taille : {0, 3, 4, 5, 20, 21, 68, 420, 421}) {
      std::vector<uint8_t> tampon(static_cast<size_t>(taille) + 1, 0);
      if (taille >= 4 && taille % 2 == 0) CrypterChaineDansTampon(texte, tampon.data(), taille);
      if (taille >= 4 && taille % 2 != 0) {
        // An odd buffer: the text scrambled on the even part, the last byte then set as it is.
        CrypterChaineDansTampon(texte, tampon.data(), taille - 1);
        tampon[static_cast<size_t>(taille - 1)] = static_cast<uint8_t>(texte.empty() ? 0 : 'z');
      }
      uint64_t attendue = 0, image = 0;
      const bool avecImage = ImageAsciiSansCasse(DecrypterTamponEnChaine(tampon.data(), taille), attendue);
      SCOPED_TRACE(texte.substr(0, 12) + " / " + std::to_string(taille));
      ASSERT_EQ(ImageTamponCrypte(tampon.data(), taille, image), avecImage);
      if (avecImage) {
        EXPECT_EQ(image, attendue);
      }
    }
  }
  uint64_t image = 0;
  EXPECT_FALSE(ImageTamponCrypte(nullptr, -1, image));
}

// Within a search (nested ones too) the comparisons answer as outside one, whichever buffers come back
// in whichever order, a buffer rewritten in place between two comparisons included.
TEST(TamponsCryptes, ASearchKeepingTheTextsComparesAsWithout) {
  const std::vector<std::string> textes = {"Dupont", "DUPONT", "Martin", "", "Élodie", "elodie", "Zoé", "Dupond"};
  std::vector<std::array<uint8_t, 20>> tampons(textes.size());
  for (size_t i = 0; i < textes.size(); ++i) CrypterChaineDansTampon(textes[i], tampons[i].data(), 20);
  std::vector<int> attendus;
  for (const auto& a : tampons)
    for (const auto& b : tampons) attendus.push_back(ComparerTamponsCryptes(a.data(), b.data(), 20));
  {
    TRetenueTextesCryptes recherche;
    for (int passe = 0; passe < 2; ++passe) {
      TRetenueTextesCryptes imbriquee;
      size_t k = 0;
      for (size_t i = 0; i < tampons.size(); ++i)
        for (size_t j = 0; j < tampons.size(); ++j, ++k) {
          SCOPED_TRACE(textes[i] + " / " + textes[j]);
          EXPECT_EQ(ComparerTamponsCryptes(tampons[i].data(), tampons[j].data(), 20), attendus[k]);
          // The key against the others in turn, as a search compares it.
          EXPECT_EQ(ComparerTamponsCryptes(tampons[0].data(), tampons[j].data(), 20), attendus[j]);
        }
    }
    // The same buffer given another text: its new text is compared.
    std::array<uint8_t, 20> cle{};
    CrypterChaineDansTampon("Alain", cle.data(), 20);
    EXPECT_EQ(ComparerTamponsCryptes(cle.data(), tampons[2].data(), 20), -1);
    CrypterChaineDansTampon("Zorro", cle.data(), 20);
    EXPECT_EQ(ComparerTamponsCryptes(cle.data(), tampons[2].data(), 20), 1);
    EXPECT_EQ(ComparerTamponsCryptes(tampons[2].data(), cle.data(), 20), -1);
  }
  EXPECT_EQ(ComparerTamponsCryptes(tampons[0].data(), tampons[2].data(), 20), attendus[2]);
}

// A sort within one retention: more buffers than it keeps texts for, each compared with others many
// times, answer as outside one.
TEST(TamponsCryptes, ASortKeepingTheTextsOfManyBuffersComparesAsWithout) {
  constexpr size_t Nombre = 17000;
  std::vector<std::array<uint8_t, 20>> tampons(Nombre);
  for (size_t i = 0; i < Nombre; ++i)
    CrypterChaineDansTampon("Nom" + std::to_string((i * 7919) % Nombre), tampons[i].data(), 20);
  const auto autre = [](size_t i, int passe) { return (i * 104729 + static_cast<size_t>(passe) * 31) % Nombre; };
  std::vector<int> attendus;
  for (int passe = 0; passe < 2; ++passe)
    for (size_t i = 0; i < Nombre; ++i)
      attendus.push_back(ComparerTamponsCryptes(tampons[i].data(), tampons[autre(i, passe)].data(), 20));
  TRetenueTextesCryptes tri;
  size_t k = 0;
  for (int passe = 0; passe < 2; ++passe)
    for (size_t i = 0; i < Nombre; ++i, ++k)
      ASSERT_EQ(ComparerTamponsCryptes(tampons[i].data(), tampons[autre(i, passe)].data(), 20), attendus[k]) << i;
}

}  // namespace NV_FICHIER
}  // namespace nv
