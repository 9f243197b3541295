// The conversions of the logins and passwords of older layouts (scrambled Windows-1252 text) into the
// current enciphered forms, through the tests' enciphering: case, trimming, accents, the case kept on
// demand, the empty-password marker, buffers too short to hold anything.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "core/aleatoire.h"
#include "kernel/identifiants_cryptes.h"
#include "kernel/support/identifiants_doubles.h"

namespace nv::test {
namespace {

// The ANSI bytes scrambled as the older layouts stored them, in a buffer of ATaille bytes.
std::vector<uint8_t> Ancien(const std::string& AAnsi, int32_t ATaille) {
  std::vector<uint8_t> tampon(static_cast<size_t>(ATaille));
  CrypterDansTampon(AAnsi.data(), static_cast<int32_t>(AAnsi.size()), tampon.data(), true, ATaille);
  return tampon;
}

// Sets the empty-password marker for a scope.
struct TMarque {
  explicit TMarque(const std::string& AMarque) : Precedente(DefinirMarqueAncienMotDePasseVide(AMarque)) {}
  ~TMarque() { DefinirMarqueAncienMotDePasseVide(Precedente); }
  std::string Precedente;
};

TEST(AnciensIdentifiants, OldLoginsAndPasswordsBecomeTheCurrentEncipheredForms) {
  TChiffrementTestInstalle chiffrement;
  const struct {
    std::string Ansi;
    int32_t Taille;
    bool GarderCasse;
    std::string Login;
    std::string MotDePasse;
  } cas[] = {
      {" jean ", 16, false, "JEAN", " JEAN "},
      {"Secret", 16, true, "SECRET", "Secret"},
      {"Secret", 16, false, "SECRET", "SECRET"},
      {"\xE9t\xE9", 16, true, "\xC3\xA9T\xC3\xA9", "\xC3\xA9t\xC3\xA9"},
      {"abcdefghijklmnop", 16, true, "ABCDEFGHIJKL", "abcdefghijkl"},
      {"", 16, false, "", ""},
      {"abc", 3, false, "", ""},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.Ansi + " " + std::to_string(c.Taille));
    const std::vector<uint8_t> octets = Ancien(c.Ansi, std::max(c.Taille, 4));
    TypeLoginCrypte login;
    AncienLoginVersLoginCrypte(login, octets.data(), c.Taille);
    EXPECT_EQ(LoginCrypteVersChaine(login), c.Login);
    TypeMotDePasseCrypte motDePasse;
    AncienMotDePasseVersMotDePasseCrypte(motDePasse, octets.data(), c.Taille, c.GarderCasse);
    EXPECT_EQ(MotDePasseCrypteVersChaine(motDePasse), c.MotDePasse);
  }
  TypeMotDePasseCrypte vide;
  ChaineVersMotDePasseCrypte(vide, "");
  TypeMotDePasseCrypte motDePasse;
  AncienMotDePasseVersMotDePasseCrypte(motDePasse, nullptr, 0, false);
  EXPECT_EQ(motDePasse.FValeurCryptee, vide.FValeurCryptee);
}

// The marker of an empty password gives the empty password, only once a marker is set and only when
// the whole text is the marker.
TEST(AnciensIdentifiants, TheEmptyPasswordMarkerGivesTheEmptyPassword) {
  TChiffrementTestInstalle chiffrement;
  const std::vector<uint8_t> marque = Ancien("@@MDPVIDE@@", 20);
  const std::vector<uint8_t> autre = Ancien("@@MDPVIDE@@x", 20);
  TypeMotDePasseCrypte motDePasse;
  AncienMotDePasseVersMotDePasseCrypte(motDePasse, marque.data(), 20, true);
  EXPECT_EQ(MotDePasseCrypteVersChaine(motDePasse), "@@MDPVIDE@@");
  TMarque definie("@@MDPVIDE@@");
  AncienMotDePasseVersMotDePasseCrypte(motDePasse, marque.data(), 20, true);
  EXPECT_EQ(MotDePasseCrypteVersChaine(motDePasse), "");
  AncienMotDePasseVersMotDePasseCrypte(motDePasse, autre.data(), 20, false);
  EXPECT_EQ(MotDePasseCrypteVersChaine(motDePasse), "@@MDPVIDE@@X");
}

TEST(AnciensIdentifiants, WithoutEncipheringNothingIsConverted) {
  const std::vector<uint8_t> octets = Ancien("jean", 16);
  TypeLoginCrypte login;
  EXPECT_THROW(AncienLoginVersLoginCrypte(login, octets.data(), 16), ExceptionChiffrementAbsent);
  TypeMotDePasseCrypte motDePasse;
  EXPECT_THROW(AncienMotDePasseVersMotDePasseCrypte(motDePasse, octets.data(), 16, true), ExceptionChiffrementAbsent);
}

}  // namespace
}  // namespace nv::test
