// The enciphering the fuzz targets install for their whole run: it keeps the texts as they are (cut to
// the size of the enciphered value), so that a target can rebuild a login or a key from its input.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "kernel/identifiants_cryptes.h"

namespace nv::fuzz {

class TChiffrementFuzz : public TObjetInterfacable, public virtual IChiffrementIdentifiants {
  NV_CLASSE(TChiffrementFuzz, TObjetInterfacable)
 public:
  TChiffrementFuzz() : TObjetInterfacable(true) {}
  void ChaineVersLoginCrypte(TypeLoginCrypte& ALogin, const std::string& ATexte) override {
    ALogin = TypeLoginCrypte();
    for (size_t i = 0; i < ATexte.size() && i < sizeof ALogin.FValeurCryptee; ++i)
      ALogin.FValeurCryptee[i] = static_cast<uint8_t>(ATexte[i]);
  }
  void ChaineVersMotDePasseCrypte(TypeMotDePasseCrypte& AMotDePasse, const std::string& ATexte) override {
    AMotDePasse = TypeMotDePasseCrypte();
    for (size_t i = 0; i < ATexte.size() && i < sizeof AMotDePasse.FValeurCryptee; ++i)
      AMotDePasse.FValeurCryptee[i] = static_cast<uint8_t>(ATexte[i]);
  }
  void ChaineBruteVersMotDePasseCrypte(TypeMotDePasseCrypte& AMotDePasse, const std::string& ATexte) override {
    ChaineVersMotDePasseCrypte(AMotDePasse, ATexte);
  }
  std::string MotDePasseCrypteVersChaine(const TypeMotDePasseCrypte& A) override {
    std::string t(reinterpret_cast<const char*>(A.FValeurCryptee.data()), A.FValeurCryptee.size());
    return t.substr(0, t.find('\0'));
  }
  std::string LoginCrypteVersChaine(const TypeLoginCrypte& A) override {
    std::string t(reinterpret_cast<const char*>(A.FValeurCryptee.data()), A.FValeurCryptee.size());
    return t.substr(0, t.find('\0'));
  }

 protected:
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override {
    return TrouverInterface<IChiffrementIdentifiants>(this, iid, obj) || TObjetInterfacable::ObtenirInterface(iid, obj);
  }
};

}  // namespace nv::fuzz
