// The conversions of the logins and passwords of older layouts (scrambled Windows-1252 text) into the
// current enciphered forms, through the tests' enciphering: case, trimming, accents, the case kept on
// demand, the empty-password marker, buffers too short to hold anything. The routines follow every
// change of the registered enciphering, on each thread.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <future>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "core/aleatoire.h"
#include "core/extensions.h"
#include "kernel/identifiants_cryptes.h"
#include "kernel/support/identifiants_doubles.h"

namespace nv::test {
namespace NV_FICHIER {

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

// The tests' enciphering, whose deciphered logins are its name: they tell which one deciphered them.
class TChiffrementNomme : public TChiffrementTest {
 public:
  explicit TChiffrementNomme(std::string ANom) : FNom(std::move(ANom)) {}
  std::string LoginCrypteVersChaine(const TypeLoginCrypte&) override { return FNom; }

 private:
  std::string FNom;
};

// Which enciphering the routines reach: its name, or "none".
std::string Utilise() {
  try {
    return LoginCrypteVersChaine(TypeLoginCrypte{});
  } catch (const ExceptionChiffrementAbsent&) {
    return "none";
  }
}

TEST(ChiffrementEnregistre, TheRoutinesFollowEveryChangeOfTheRegistry) {
  IPtr<IChiffrementIdentifiants> precedent = InstallerChiffrementIdentifiants(nullptr);
  IPtr<IChiffrementIdentifiants> a(Creer<TChiffrementNomme>("A")), b(Creer<TChiffrementNomme>("B"));
  IPtr<IInterface> autre(Creer<TChiffrementNomme>("other"));
  const TGUID guidAutre = Guid("{0D3F6B2A-71C4-4E58-9A06-3B5E8C1D7F42}");
  auto enregistrer = [](IChiffrementIdentifiants* AChiffrement) {
    TSingletonDictionnaireExtensions::AjouterExtension(IChiffrementIdentifiants::IID, AChiffrement);
  };
  auto retirer = [] { TSingletonDictionnaireExtensions::SupprimerExtension(IChiffrementIdentifiants::IID); };
  struct Cas {
    const char* Changement;
    std::function<void()> Faire;
    const char* Attendu;
  };
  const std::vector<Cas> cas = {
      {"nothing registered", [] {}, "none"},
      {"installed", [&] { InstallerChiffrementIdentifiants(a.get()); }, "A"},
      {"asked again", [] {}, "A"},
      {"another installed in its place", [&] { InstallerChiffrementIdentifiants(b.get()); }, "B"},
      {"removed from the registry", retirer, "none"},
      {"registered directly", [&] { enregistrer(a.get()); }, "A"},
      {"an unrelated extension registered",
       [&] { TSingletonDictionnaireExtensions::AjouterExtension(guidAutre, autre.get()); }, "A"},
      {"the unrelated one removed", [&] { TSingletonDictionnaireExtensions::SupprimerExtension(guidAutre); }, "A"},
      {"removed, then another registered",
       [&] {
         retirer();
         enregistrer(b.get());
       },
       "B"},
      {"nil installed", [] { InstallerChiffrementIdentifiants(nullptr); }, "none"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Changement);
    c.Faire();
    EXPECT_EQ(Utilise(), c.Attendu);
  }
  InstallerChiffrementIdentifiants(precedent.get());
}

TEST(ChiffrementEnregistre, AnotherThreadSeesTheEncipheringInstalledSinceItsLastCall) {
  IPtr<IChiffrementIdentifiants> precedent = InstallerChiffrementIdentifiants(Creer<TChiffrementNomme>("A"));
  std::promise<void> demande, installe;
  std::string premier, second;
  std::thread autre([&] {
    premier = Utilise();
    demande.set_value();
    installe.get_future().wait();
    second = Utilise();
  });
  demande.get_future().wait();
  InstallerChiffrementIdentifiants(Creer<TChiffrementNomme>("B"));
  installe.set_value();
  autre.join();
  EXPECT_EQ(premier, "A");
  EXPECT_EQ(second, "B");
  InstallerChiffrementIdentifiants(precedent.get());
}

}  // namespace NV_FICHIER
}  // namespace nv::test
