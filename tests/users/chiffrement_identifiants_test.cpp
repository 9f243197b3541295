// The enciphering of logins and passwords, their comparisons and their hexadecimal form; a password
// being set kept whole or refused (kernel/nouveau_mot_de_passe.h) by what the real enciphering keeps.
#include "users/chiffrement_identifiants.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "core/aleatoire.h"
#include "core/date_heure.h"
#include "kernel/identifiants_cryptes.h"
#include "kernel/nouveau_mot_de_passe.h"

namespace nv {
namespace NV_FICHIER {

// The real enciphering installed for a test, its prefixes drawn from a list when one is given.
class ChiffrementIdentifiants : public ::testing::Test {
 protected:
  // Keeps what was installed before, so that TearDown can put it back; otherwise the real
  // enciphering would stay in place for the tests that follow.
  void SetUp() override { Precedent = InstallerChiffrementReel(); }
  void TearDown() override { InstallerChiffrementIdentifiants(Precedent.get()); }
  // The list must not be empty, since its size is the divisor. Draws go round it: with two values,
  // draws 0, 1 and 2 give the first, the second and the first again. The result of this second
  // installation is dropped on purpose, so Precedent still holds what SetUp found. The lambda
  // captures the fixture, so it must be replaced before the fixture dies, which TearDown does.
  void Prefixes(std::vector<uint32_t> APrefixes) {
    InstallerChiffrementReel([this, liste = std::move(APrefixes)]() mutable { return liste[Tirage++ % liste.size()]; });
  }
  IPtr<IChiffrementIdentifiants> Precedent;
  size_t Tirage = 0;
};

// The value written by hand: the prefix, the UTF-16 code units of the text, zeros, the whole scrambled.
template <size_t N>
std::array<uint8_t, N> ValeurAttendue(uint32_t APrefixe, const std::u16string& ATexte) {
  // The braces zero the array, so whatever the text does not cover is already padding. With N = 68
  // there is room for 32 code units after the prefix, with N = 28 for 12; the loop below does not
  // check this, so the caller must keep the text within it.
  std::array<uint8_t, N> octets{};
  // Least significant byte first: 0x04030201 is laid down as 01 02 03 04.
  for (int i = 0; i < 4; ++i) octets[i] = static_cast<uint8_t>(APrefixe >> (8 * i));
  for (size_t k = 0; k < ATexte.size(); ++k) {
    // Code units are little-endian too: É, U+00C9, gives C9 then 00.
    octets[4 + 2 * k] = static_cast<uint8_t>(ATexte[k] & 0xFF);
    octets[5 + 2 * k] = static_cast<uint8_t>(ATexte[k] >> 8);
  }
  // Comes last because it works on the finished buffer, prefix and text included.
  BrouillerTampon(octets.data(), N, 4, false);
  return octets;
}

TEST_F(ChiffrementIdentifiants, ValeursOctetPourOctetAvecPrefixeInjecte) {
  // A list of one value makes each draw the same, so whole results can be compared byte for byte.
  Prefixes({0x04030201});
  EXPECT_EQ(LoginCrypteDe("  spr\t").FValeurCryptee, (ValeurAttendue<68>(0x04030201, u"SPR")));
  EXPECT_EQ(MotDePasseCrypteDe("élève").FValeurCryptee, (ValeurAttendue<28>(0x04030201, u"ÉLÈVE")));
  // The raw route must keep the case: the same word enciphered by MotDePasseCrypteDe just above is
  // expected in capitals, here it stays in lower case.
  TypeMotDePasseCrypte brut;
  ChaineBruteVersMotDePasseCrypte(brut, "élève");
  EXPECT_EQ(brut.FValeurCryptee, (ValeurAttendue<28>(0x04030201, u"élève")));
  EXPECT_EQ(LoginCrypteDe("").FValeurCryptee, (ValeurAttendue<68>(0x04030201, u"")));
}

TEST_F(ChiffrementIdentifiants, NormalisationCoupureEtDechiffrement) {
  struct Cas {
    const char* Nom;
    bool EstLogin;
    std::string Texte;
    std::string Dechiffre;
  };
  // The long rows show the cut: 32 letters a followed by 8 others come back as 32 A, and a
  // password of 15 characters comes back as its first 12. Only logins lose their outer blanks.
  const std::vector<Cas> cas = {
      {"login rogné et en majuscules", true, " \t spr \r\n", "SPR"},
      {"login en majuscules françaises", true, "élève", "ÉLÈVE"},
      {"login de 40 caractères", true, std::string(32, 'a') + "bcdefghi", std::string(32, 'A')},
      {"mot de passe non rogné", false, " pa ss ", " PA SS "},
      {"mot de passe de 15 caractères", false, "abcdefghijklmno", "ABCDEFGHIJKL"},
      {"login vide", true, "", ""},
      {"mot de passe vide", false, "", ""},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    const std::string dechiffre = c.EstLogin ? LoginCrypteVersChaine(LoginCrypteDe(c.Texte))
                                             : MotDePasseCrypteVersChaine(MotDePasseCrypteDe(c.Texte));
    EXPECT_EQ(dechiffre, c.Dechiffre);
  }
}

TEST_F(ChiffrementIdentifiants, UnNouveauMotDePasseEstGardeEntierOuRefuse) {
  // Two units each means that six of them fill the 12 units of a password exactly, while seven
  // would need 14.
  const std::string rire = "\xF0\x9F\x98\x80";  // outside the basic plane: two UTF-16 code units
  std::string sixRires, septRires;
  for (int i = 0; i < 6; ++i) sixRires += rire;
  septRires = sixRires + rire;
  struct Cas {
    const char* Nom;
    std::string Texte;
    const char* Dechiffre;  // nullptr: refused
  };
  // The length that counts is the one after capitals: straßeabcde has 11 letters, but ß becomes
  // SS, which makes 12 and fits; one more letter makes 13 and is refused. The row of six
  // characters stores a pointer into sixRires, which must therefore stay alive and unchanged while
  // the table is used.
  const std::vector<Cas> cas = {
      {"vide", "", ""},
      {"12 caractères", "abcdefghijkl", "ABCDEFGHIJKL"},
      {"13 caractères", "abcdefghijklm", nullptr},
      {"12 lettres accentuées (24 octets)", "éèàùçéèàùçéè", "ÉÈÀÙÇÉÈÀÙÇÉÈ"},
      {"ß doublé en majuscules, 12 en tout", "straßeabcde", "STRASSEABCDE"},
      {"ß doublé en majuscules, 13 en tout", "straßeabcdef", nullptr},
      {"6 caractères hors du plan de base", sixRires, sixRires.c_str()},
      {"7 caractères hors du plan de base", septRires, nullptr},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    try {
      const TypeMotDePasseCrypte m = NouveauMotDePasseCrypte(c.Texte);
      // Must be the fatal form: it leaves the test when a refusal was expected, before the null
      // pointer is compared as text on the next line.
      ASSERT_NE(c.Dechiffre, nullptr) << "accepté, gardé comme " << MotDePasseCrypteVersChaine(m);
      EXPECT_EQ(MotDePasseCrypteVersChaine(m), c.Dechiffre);
    } catch (const EMotDePasseTropLong& e) {
      EXPECT_EQ(c.Dechiffre, nullptr) << e.Message();
      // The message has to tell the user the limit, yet must not repeat the password that was
      // typed.
      EXPECT_NE(e.Message().find("12"), std::string::npos) << e.Message();
      // Searching for an empty text succeeds at position 0, so the check below would fail for an
      // empty password whatever the message.
      if (!c.Texte.empty()) {
        EXPECT_EQ(e.Message().find(c.Texte), std::string::npos) << e.Message();
      }
    }
  }
}

TEST_F(ChiffrementIdentifiants, DeuxChiffrementsDifferentsSontEgaux) {
  struct Cas {
    const char* Nom;
    std::string A, B;
    int Login, MotDePasse;  // the comparisons' answers
  };
  const std::vector<Cas> cas = {
      {"même texte", "Dupont", "Dupont", 0, 0},
      {"casse et blancs", "  dupont ", "DUPONT", 0, -1},  // a password keeps its blanks
      {"accents et casse", "élève", "ÉLÈVE", 0, 0},
      {"ordre", "ALPHA", "BETA", -1, -1},
      {"ordre inverse", "beta", "alpha", 1, 1},
      {"vide et non vide", "", "A", -1, -1},
  };
  // The two prefixes alternate, so the two sides of each pair are enciphered under different ones,
  // even when their texts are equal.
  Prefixes({0x11111111, 0x22222222});
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    const TypeLoginCrypte la = LoginCrypteDe(c.A), lb = LoginCrypteDe(c.B);
    // Makes the next checks meaningful: the stored bytes differ, so an answer of 0 cannot come
    // from comparing them directly.
    EXPECT_NE(la.FValeurCryptee, lb.FValeurCryptee);
    EXPECT_EQ(ComparerLoginsCryptes(la, lb), c.Login);
    EXPECT_EQ(LoginsCryptesEgaux(la, lb), c.Login == 0);
    const TypeMotDePasseCrypte ma = MotDePasseCrypteDe(c.A), mb = MotDePasseCrypteDe(c.B);
    EXPECT_NE(ma.FValeurCryptee, mb.FValeurCryptee);
    // In the row with blanks the first password starts with a space, which sorts before D, hence
    // -1 where the trimmed logins give 0.
    EXPECT_EQ(ComparerMotDePasseCryptes(ma, mb), c.MotDePasse);
    EXPECT_EQ(MotsDePasseCryptesEgaux(ma, mb), c.MotDePasse == 0);
  }
}

TEST_F(ChiffrementIdentifiants, PrefixeTireAChaqueChiffrement) {
  // No list is given here, so the prefixes come from the default source; the check below relies on
  // two successive draws being different.
  const TypeMotDePasseCrypte a = MotDePasseCrypteDe("secret"), b = MotDePasseCrypteDe("secret");
  EXPECT_NE(a.FValeurCryptee, b.FValeurCryptee);
  EXPECT_TRUE(MotsDePasseCryptesEgaux(a, b));
  // A password typed in lower case matches the one stored, even kept in its case.
  TypeMotDePasseCrypte brut;
  ChaineBruteVersMotDePasseCrypte(brut, "SeCrEt");
  EXPECT_TRUE(MotsDePasseCryptesEgaux(brut, a));
}

TEST_F(ChiffrementIdentifiants, FormeHexadecimale) {
  Prefixes({0xA1B2C3D4});
  const TypeLoginCrypte login = LoginCrypteDe("SPR");
  const std::string hexa = LoginCrypteVersHexa(login);
  // Two digits for each of the 68 bytes. Fatal, because the substr calls further down count on
  // this length.
  ASSERT_EQ(hexa.size(), 136u);
  // The prefix is readable at the head, low byte first: 0xA1B2C3D4 shows as D4C3B2A1, so
  // scrambling leaves the first four bytes alone.
  EXPECT_EQ(hexa.substr(0, 8), "D4C3B2A1");
  EXPECT_EQ(HexaVersLoginCrypte(hexa).FValeurCryptee, login.FValeurCryptee);
  const TypeMotDePasseCrypte motDePasse = MotDePasseCrypteDe("x");
  const std::string hexaMdp = MotDePasseCrypteVersHexa(motDePasse);
  ASSERT_EQ(hexaMdp.size(), 56u);
  EXPECT_EQ(HexaVersMotDePasseCrypte(hexaMdp).FValeurCryptee, motDePasse.FValeurCryptee);

  std::string minuscule = hexa;
  // Replaces the leading D by the same digit in lower case: the value is unchanged, so only the
  // case can cause the refusal.
  minuscule[0] = 'd';
  const std::vector<std::pair<const char*, std::string>> refuses = {
      {"135 chiffres", hexa.substr(0, 135)},
      {"137 chiffres", hexa + "0"},
      {"un chiffre minuscule", minuscule},
      {"un caractère non hexadécimal", "G" + hexa.substr(1)},
      {"vide", ""},
  };
  for (const auto& [nom, texte] : refuses) {
    SCOPED_TRACE(nom);
    // A plain try is used because the text of the exception is checked as well as its type; an
    // accepted value is recorded as a failure and the loop goes on to the next row.
    try {
      HexaVersLoginCrypte(texte);
      ADD_FAILURE() << "accepté";
    } catch (const EConvertError& e) {
      EXPECT_STREQ(e.what(), "Valeur héxadécimale incorrecte");
    }
  }
  // One digit missing, then one whole byte too many: an even number of digits is not enough, the
  // length must be exactly 56.
  EXPECT_THROW(HexaVersMotDePasseCrypte(hexaMdp.substr(0, 55)), EConvertError);
  EXPECT_THROW(HexaVersMotDePasseCrypte(hexaMdp + "00"), EConvertError);
}

}  // namespace NV_FICHIER
}  // namespace nv
