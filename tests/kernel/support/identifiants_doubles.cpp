// Test doubles of the credentials and rights.
#include "kernel/support/identifiants_doubles.h"

#include "core/chaines.h"

namespace nv::test {

namespace {

constexpr uint8_t CleLogin = 0xA5;
constexpr uint8_t CleMotDePasse = 0x3C;

}  // namespace

bool TChiffrementTest::ObtenirInterface(const TGUID& iid, IInterface** obj) {
  return TrouverInterface<IChiffrementIdentifiants>(this, iid, obj) || TObjetInterfacable::ObtenirInterface(iid, obj);
}

void TChiffrementTest::ChaineVersLoginCrypte(TypeLoginCrypte& ALogin, const std::string& ATexte) {
  const std::string texte = MajusculesAscii(Rogner(ATexte));
  for (size_t i = 0; i < sizeof ALogin.FValeurCryptee; ++i)
    ALogin.FValeurCryptee[i] = static_cast<uint8_t>((i < texte.size() ? texte[i] : 0) ^ CleLogin);
}

void TChiffrementTest::ChaineVersMotDePasseCrypte(TypeMotDePasseCrypte& AMotDePasse, const std::string& ATexte) {
  ChaineBruteVersMotDePasseCrypte(AMotDePasse, MajusculesAscii(ATexte));
}

void TChiffrementTest::ChaineBruteVersMotDePasseCrypte(TypeMotDePasseCrypte& AMotDePasse, const std::string& ATexte) {
  for (size_t i = 0; i < sizeof AMotDePasse.FValeurCryptee; ++i)
    AMotDePasse.FValeurCryptee[i] = static_cast<uint8_t>((i < ATexte.size() ? ATexte[i] : 0) ^ CleMotDePasse);
}

std::string TChiffrementTest::MotDePasseCrypteVersChaine(const TypeMotDePasseCrypte& AMotDePasse) {
  std::string texte;
  for (uint8_t o : AMotDePasse.FValeurCryptee) {
    const char c = static_cast<char>(o ^ CleMotDePasse);
    if (c == 0) break;
    texte += c;
  }
  return texte;
}

std::string TChiffrementTest::LoginCrypteVersChaine(const TypeLoginCrypte& ALogin) {
  std::string texte;
  for (uint8_t o : ALogin.FValeurCryptee) {
    const char c = static_cast<char>(o ^ CleLogin);
    if (c == 0) break;
    texte += c;
  }
  return texte;
}

}  // namespace nv::test
