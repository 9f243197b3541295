// The enciphering of logins and passwords.
#include "users/chiffrement_identifiants.h"

#include <utility>

#include "core/aleatoire.h"
#include "core/chaines.h"
#include "kernel/identifiants_cryptes.h"

namespace nv {

TChiffrementIdentifiants::TChiffrementIdentifiants(TSourcePrefixe ASource)
    : TObjetInterfacable(true), FSource(std::move(ASource)) {}

bool TChiffrementIdentifiants::ObtenirInterface(const TGUID& iid, IInterface** obj) {
  return TrouverInterface<IChiffrementIdentifiants>(this, iid, obj) || TObjetInterfacable::ObtenirInterface(iid, obj);
}

void TChiffrementIdentifiants::Crypter(const std::string& ATexte, uint8_t* ASortie, int32_t ATaille) {
  CrypterChaineDansTampon(ATexte, ASortie, ATaille);
  if (!FSource) return;
  // The prefix of the source in place of the drawn one: back to the clear bytes, new prefix, scrambled
  // again (the scrambling is its own inverse).
  BrouillerTampon(ASortie, ATaille, 4, false);
  const uint32_t prefixe = FSource();
  for (int i = 0; i < 4; ++i) ASortie[i] = static_cast<uint8_t>(prefixe >> (8 * i));
  BrouillerTampon(ASortie, ATaille, 4, false);
}

void TChiffrementIdentifiants::ChaineVersLoginCrypte(TypeLoginCrypte& ALogin, const std::string& ATexte) {
  Crypter(MajusculesLocale(Rogner(ATexte)), ALogin.FValeurCryptee.data(), sizeof ALogin.FValeurCryptee);
}

void TChiffrementIdentifiants::ChaineVersMotDePasseCrypte(TypeMotDePasseCrypte& AMotDePasse,
                                                          const std::string& ATexte) {
  Crypter(MajusculesLocale(ATexte), AMotDePasse.FValeurCryptee.data(), sizeof AMotDePasse.FValeurCryptee);
}

void TChiffrementIdentifiants::ChaineBruteVersMotDePasseCrypte(TypeMotDePasseCrypte& AMotDePasse,
                                                               const std::string& ATexte) {
  Crypter(ATexte, AMotDePasse.FValeurCryptee.data(), sizeof AMotDePasse.FValeurCryptee);
}

std::string TChiffrementIdentifiants::MotDePasseCrypteVersChaine(const TypeMotDePasseCrypte& AMotDePasse) {
  return DecrypterTamponEnChaine(AMotDePasse.FValeurCryptee.data(), sizeof AMotDePasse.FValeurCryptee);
}

std::string TChiffrementIdentifiants::LoginCrypteVersChaine(const TypeLoginCrypte& ALogin) {
  return DecrypterTamponEnChaine(ALogin.FValeurCryptee.data(), sizeof ALogin.FValeurCryptee);
}

IPtr<IChiffrementIdentifiants> InstallerChiffrementReel(TChiffrementIdentifiants::TSourcePrefixe ASource) {
  return InstallerChiffrementIdentifiants(Creer<TChiffrementIdentifiants>(std::move(ASource)));
}

}  // namespace nv
