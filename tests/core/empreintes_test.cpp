#include "core/empreintes.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <set>
#include <vector>

#include "core/chaines.h"
#include "core/octets.h"
#include "core/support/dossier_temporaire.h"
#include "core/support/flux_essai.h"
#include "core/support/octets.h"

namespace nv {
namespace NV_FICHIER {

// --- Digests ---

TEST(Empreintes, KnownDigestVectors) {
  EXPECT_EQ(TCryptageInternet::HashageMd5Buffer(""), "D41D8CD98F00B204E9800998ECF8427E");
  EXPECT_EQ(TCryptageInternet::HashageMd5AnsiString("abc"), "900150983CD24FB0D6963F7D28E17F72");
  EXPECT_EQ(TCryptageInternet::HashageMd5LowerCaseAnsiString("abc"), "900150983cd24fb0d6963f7d28e17f72");
  EXPECT_EQ(TCryptageInternet::HashageMd5AnsiString("message digest"), "F96B697D7CB7938D525A2F31AAF161D0");
  // The ANSI forms digest the Windows-1252 byte of "é", the Unicode forms its UTF-8 bytes.
  EXPECT_EQ(TCryptageInternet::HashageMd5AnsiStringAvecTranstypage("é"), "3406877694691DDD1DFB0ACA54681407");
  EXPECT_EQ(TCryptageInternet::HashageMd5AnsiStringAvecTranstypageLowerCase("é"), "3406877694691ddd1dfb0aca54681407");
  EXPECT_EQ(TCryptageInternet::HashageMD5Unicode("é"), "66DDCD97CFDEABB2F6FB8A999B4BC76F");
  EXPECT_EQ(TCryptageInternet::HashageMD5UnicodeLowerCase("é"), "66ddcd97cfdeabb2f6fb8a999b4bc76f");
  EXPECT_EQ(TCryptageInternet::HashageSHA256Unicode("abc"), "ungWv48Bz+pBQUDeXa4iI7ADYaOWF3qctBD/YfIAFa0=");
}

TEST(Empreintes, StreamDigestsReadFromTheStartAndLeaveTheStreamAtItsEnd) {
  TStringStream flux("abc");
  flux.SetPosition(2);
  EXPECT_EQ(TCryptageInternet::HashageSHA256Stream(flux),
            "BA7816BF8F01CFEA414140DE5DAE2223B00361A396177A9CB410FF61F20015AD");
  EXPECT_EQ(flux.Position(), 3);
  EXPECT_EQ(TCryptageInternet::HashageMd5Stream(flux), "900150983CD24FB0D6963F7D28E17F72");
  EXPECT_EQ(TCryptageInternet::HashageBase64SHA256Stream(flux).size(), 44u);
}

TEST(Empreintes, UnreadableStreamGivesEmptyDigestAndKeepsItsPosition) {
  // A medium that fails after its first bytes, read one byte at a time.
  test::TFluxEssai flux("abcdef");
  flux.FinLecture = 2;
  flux.MaxParLecture = 1;
  flux.SetPosition(5);
  EXPECT_EQ(TCryptageInternet::HashageMd5Stream(flux), "");
  EXPECT_EQ(TCryptageInternet::HashageSHA256Stream(flux), "");
  EXPECT_EQ(flux.Position(), 5);
}

TEST(Empreintes, FilesAndFileRanges) {
  test::DossierTemporaire dossier;
  ASSERT_TRUE(dossier.Valide());
  const std::string chemin = dossier.Ecrire("donnees.bin", "0123456789abcdef0123456789");
  EXPECT_EQ(TCryptageInternet::HashageMd5File(chemin),
            TCryptageInternet::HashageMd5Buffer("0123456789abcdef0123456789"));
  EXPECT_EQ(TCryptageInternet::HashageMd5File(dossier / "absent"), "");
  EXPECT_EQ(TCryptageInternet::HashageMd5File(dossier.Chemin()), "");

  const int32_t tailleAvant = TailleTamponMd5Fichier();
  SetTailleTamponMd5Fichier(4);
  const uint16_t mode = fmOpenRead | fmShareDenyWrite;
  const struct {
    int64_t debut, nombre;
    std::string attendu;
  } cas[] = {{0, 0, TCryptageInternet::HashageMd5Buffer("0123456789abcdef0123456789")},
             {3, 5, TCryptageInternet::HashageMd5Buffer("34567")},
             {26, 5, TCryptageInternet::HashageMd5Buffer("01234")},  // start beyond the end becomes 0
             {10, 100, ""},  // a count above the size becomes the size, which then runs beyond the end
             {20, 10, ""}};  // range beyond the end
  for (const auto& c : cas)
    EXPECT_EQ(Md5DePlageDeFichier(chemin, mode, nullptr, c.debut, c.nombre), c.attendu) << c.debut;
  EXPECT_EQ(Md5DeFichier(chemin, mode), TCryptageInternet::HashageMd5Buffer("0123456789abcdef0123456789"));

  std::vector<int64_t> positions;
  const auto suivre = [&](int64_t position, bool&) { positions.push_back(position); };
  EXPECT_EQ(Md5DePlageDeFichier(chemin, mode, suivre, 2, 10), TCryptageInternet::HashageMd5Buffer("23456789ab"));
  EXPECT_EQ(positions, (std::vector<int64_t>{6, 10}));
  const auto arreter = [](int64_t, bool& stop) { stop = true; };
  EXPECT_EQ(Md5DePlageDeFichier(chemin, mode, arreter, 0, 0), "");
  EXPECT_THROW(Md5DeFichier(dossier / "absent", mode), EFOpenError);
  SetTailleTamponMd5Fichier(tailleAvant);
}

// --- Hexadecimal and Base64 texts ---

TEST(Empreintes, HexadecimalTexts) {
  const struct {
    const char* texte;
    bool hexa;
  } cas[] = {{"", true}, {"0A", true}, {"0123456789ABCDEF", true}, {"0A1", false}, {"0a", false}, {"0G", false}};
  for (const auto& c : cas) EXPECT_EQ(TCryptageInternet::EstEnHexadecimal(c.texte), c.hexa) << c.texte;

  EXPECT_EQ(TCryptageInternet::CodageStringToHexadecimal("é!"), "E921");
  EXPECT_EQ(TCryptageInternet::CodageStringToHexadecimal(""), "");
  EXPECT_EQ(TCryptageInternet::CodageHexadecimalToString("E921"), "é!");
  EXPECT_EQ(TCryptageInternet::CodageHexadecimalToStringUnicode("C3A921"), "é!");
  for (const char* faux : {"", "e921", "E92", "ZZ"}) {
    EXPECT_EQ(TCryptageInternet::CodageHexadecimalToString(faux), "") << faux;
    EXPECT_EQ(TCryptageInternet::CodageHexadecimalToStringUnicode(faux), "") << faux;
  }
  EXPECT_EQ(TCryptageInternet::CodageHexadecimalToStringUnicode("C3"), "");  // not UTF-8
}

TEST(Empreintes, Base64) {
  const struct {
    const char* octets;
    const char* texte;
  } cas[] = {{"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}, {"foob", "Zm9vYg=="}};
  for (const auto& c : cas) {
    EXPECT_EQ(EncoderBase64(c.octets), c.texte);
    EXPECT_EQ(DecoderBase64(c.texte), std::optional<std::string>(c.octets)) << c.texte;
  }
  for (const char* faux : {"Zg=", "Z===", "Zg=a", "Zm 9", "Zm9v\n", "Zm9$"})
    EXPECT_FALSE(DecoderBase64(faux).has_value()) << faux;
}

// --- AES, padding, big numbers ---

TEST(Empreintes, AesBlocksMatchTheStandardVector) {
  const std::string cle = test::H("000102030405060708090A0B0C0D0E0F");
  std::string chiffre, clair;
  ASSERT_TRUE(TChiffrementAES::ChiffrerBlocs(cle, test::H("00112233445566778899AABBCCDDEEFF"), chiffre));
  EXPECT_EQ(OctetsEnHexadecimal(chiffre), "69C4E0D86A7B0430D8CDB78070B4C55A");
  ASSERT_TRUE(TChiffrementAES::DechiffrerBlocs(cle, chiffre, clair));
  EXPECT_EQ(OctetsEnHexadecimal(clair), "00112233445566778899AABBCCDDEEFF");
  EXPECT_FALSE(TChiffrementAES::ChiffrerBlocs(cle, "not sixteen", chiffre));
  EXPECT_TRUE(chiffre.empty());
  EXPECT_FALSE(TChiffrementAES::ChiffrerBlocs("short", std::string(16, 'x'), chiffre));
  EXPECT_EQ(TChiffrementAES::CleDepuisOctets("abc"), test::H("900150983CD24FB0D6963F7D28E17F72"));
}

TEST(Empreintes, Pkcs5Padding) {
  const struct { int32_t taille, padding; } cas[] = {{32, 16}, {33, 15}, {0, 16}, {15, 1}, {17, 15}};
  for (const auto& c : cas) EXPECT_EQ(TChiffrementAES::CalculerPaddingPKCS5(c.taille), c.padding) << c.taille;

  uint8_t tampon[32] = {'a', 'b', 'c'};
  TChiffrementAES::AjouterPaddingPKCS5(tampon, 3, 13);
  EXPECT_EQ(tampon[3], 13);
  EXPECT_EQ(tampon[15], 13);
  EXPECT_EQ(TChiffrementAES::CalculerTailleAvecSuppressionPaddingPKCS5(tampon, 16), 3);
  tampon[10] = 12;  // one padding byte differs
  EXPECT_EQ(TChiffrementAES::CalculerTailleAvecSuppressionPaddingPKCS5(tampon, 16), -1);
  const uint8_t trop[2] = {0, 17};
  EXPECT_EQ(TChiffrementAES::CalculerTailleAvecSuppressionPaddingPKCS5(trop, 2), -1);
  const uint8_t zero[1] = {0};
  EXPECT_EQ(TChiffrementAES::CalculerTailleAvecSuppressionPaddingPKCS5(zero, 1), -1);
}

TEST(Empreintes, ModularExponentiation) {
  uint32_t r1[1];
  const uint32_t b1[1] = {4}, e1[1] = {13}, m1[1] = {497};
  ASSERT_TRUE(PuissanceModulaireGrandsEntiers(b1, e1, m1, 1, r1));
  EXPECT_EQ(r1[0], 445u);

  // Fermat on the prime 2^127 - 1: a^(p-1) mod p = 1.
  const uint32_t p[4] = {0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF, 0x7FFFFFFF};
  const uint32_t pMoins1[4] = {0xFFFFFFFE, 0xFFFFFFFF, 0xFFFFFFFF, 0x7FFFFFFF};
  const uint32_t a[4] = {0x12345678, 0x9ABCDEF0, 0x0FEDCBA9, 0x01234567};
  uint32_t r4[4];
  ASSERT_TRUE(PuissanceModulaireGrandsEntiers(a, pMoins1, p, 4, r4));
  EXPECT_EQ(std::vector<uint32_t>(r4, r4 + 4), (std::vector<uint32_t>{1, 0, 0, 0}));

  // 2048-bit numbers, as the export envelope uses them: (2^1024)^2 mod (2^2048 - 1) = 1, 3^2 = 9.
  std::vector<uint32_t> module(64, 0xFFFFFFFF), base(64, 0), exposant(64, 0), resultat(64, 7);
  base[32] = 1;
  exposant[0] = 2;
  std::vector<uint32_t> attendu(64, 0);
  attendu[0] = 1;
  ASSERT_TRUE(PuissanceModulaireGrandsEntiers(base.data(), exposant.data(), module.data(), 64, resultat.data()));
  EXPECT_EQ(resultat, attendu);
  base.assign(64, 0);
  base[0] = 3;
  attendu[0] = 9;
  ASSERT_TRUE(PuissanceModulaireGrandsEntiers(base.data(), exposant.data(), module.data(), 64, resultat.data()));
  EXPECT_EQ(resultat, attendu);

  const uint32_t zero[1] = {0};
  EXPECT_FALSE(PuissanceModulaireGrandsEntiers(b1, e1, zero, 1, r1));
  EXPECT_FALSE(PuissanceModulaireGrandsEntiers(b1, e1, m1, 0, r1));
}

// --- Random texts ---

TEST(Empreintes, RandomTextsUseTheirAlphabets) {
  const struct {
    bool chiffres, casses;
    const char* alphabet;
  } cas[] = {{false, false, "ABCDEFHJKMNPQRSTUVWXYZ"},
             {true, false, "ABCDEFHJKMNPQRSTUVWXYZ2345789"},
             {true, true, "ABCDEFHJKMNPQRSTUVWXYZ2345789abcdefhjkmnpqrstuvwxyz"}};
  for (const auto& c : cas) {
    // Long enough that every letter of the alphabet comes out (with 500 draws of 51 letters one letter is missing
    // about once in 350 runs; with 5,000 never in practice).
    const std::string texte = TCustomCodage::GetRandomString(5000, false, c.chiffres, c.casses);
    ASSERT_EQ(texte.size(), 5000u);
    EXPECT_EQ(texte.find_first_not_of(c.alphabet), std::string::npos) << texte;
    EXPECT_EQ(std::set<char>(texte.begin(), texte.end()).size(), std::string(c.alphabet).size());
  }
  const std::string sansRepetition = TCustomCodage::GetRandomString(21, true, false, false);
  EXPECT_EQ(std::set<char>(sansRepetition.begin(), sansRepetition.end()).size(), 21u);
  EXPECT_EQ(TCustomCodage::GetRandomString(30, true, false, false).size(), 30u);  // more than the alphabet

  const std::string aleas = TCryptageInternet::GenererAleas(300);
  EXPECT_EQ(aleas.size(), 300u);
  EXPECT_TRUE(
      std::all_of(aleas.begin(), aleas.end(), [](char c) { return std::isalnum(static_cast<unsigned char>(c)); }));
  EXPECT_NE(TCryptageInternet::GenererAleas(16), TCryptageInternet::GenererAleas(16));
  const std::u32string unicode = CaracteresDe(TCryptageInternet::GenererAleasUnicode(300));
  EXPECT_EQ(unicode.size(), 300u);
  EXPECT_TRUE(std::all_of(unicode.begin(), unicode.end(), [](char32_t c) { return c <= 254; }));
}

TEST(Empreintes, InterleavedRandomTextAndCompletion) {
  for (const char* texte : {"", "a", "Élève", "secret123"}) {
    const std::string melange = TCryptageInternet::AjouterTexteAleatoire(texte);
    EXPECT_EQ(CaracteresDe(melange).size(), 2 * CaracteresDe(texte).size());
    EXPECT_EQ(TCryptageInternet::EnleverTexteAleatoire(melange), texte);
  }
  const struct {
    const char* texte;
    size_t longueur;
  } cas[] = {{"", 0}, {"a", 16}, {"0123456789ABCDEF", 16}, {"0123456789ABCDEFé", 32}};
  for (const auto& c : cas) {
    const std::string complet = TCryptageInternet::CompleterAvecTexteAleatoire(c.texte);
    EXPECT_EQ(CaracteresDe(complet).size(), c.longueur) << c.texte;
    EXPECT_EQ(complet.rfind(c.texte, 0), 0u) << c.texte;
  }
}

}  // namespace NV_FICHIER
}  // namespace nv
