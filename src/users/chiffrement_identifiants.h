// The enciphering of logins and passwords (`TChiffrementIdentifiants`, the process's
// `IChiffrementIdentifiants`, installed by `InstallerChiffrementReel` at start-up).
//
// A value of N bytes (68 for a login, 32 characters; 28 for a password, 12 characters): bytes 0 to 3
// a prefix drawn at each enciphering and kept in clear, then the text as UTF-16 code units cut to
// (N - 4) / 2 and zero-padded, scrambled with the sequence seeded by the prefix (core/aleatoire.h).
// Before enciphering, a login is trimmed and upper-cased and a password upper-cased (French case
// rules), so both are compared case-insensitively. Two encipherings of one text differ by their prefix;
// the prefix source is replaceable so that tests build byte-exact fixtures.
//
// Nothing here keeps or logs a clear text. Threads: any (the default prefix source is per thread).
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "core/objet_interfacable.h"
#include "kernel/identifiants_cryptes.h"

namespace nv {

class TChiffrementIdentifiants : public TObjetInterfacable, public virtual IChiffrementIdentifiants {
  NV_CLASSE(TChiffrementIdentifiants, TObjetInterfacable)
 public:
  using TSourcePrefixe = std::function<uint32_t()>;

  // ASource nil: the core's nonce (ValeurAleatoireTampon).
  explicit TChiffrementIdentifiants(TSourcePrefixe ASource = nullptr);

  void ChaineVersLoginCrypte(TypeLoginCrypte& ALogin, const std::string& ATexte) override;
  void ChaineVersMotDePasseCrypte(TypeMotDePasseCrypte& AMotDePasse, const std::string& ATexte) override;
  void ChaineBruteVersMotDePasseCrypte(TypeMotDePasseCrypte& AMotDePasse, const std::string& ATexte) override;
  std::string MotDePasseCrypteVersChaine(const TypeMotDePasseCrypte& AMotDePasse) override;
  std::string LoginCrypteVersChaine(const TypeLoginCrypte& ALogin) override;

 protected:
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override;

 private:
  // The text enciphered into ASortie (ATaille bytes) with a prefix of the source.
  void Crypter(const std::string& ATexte, uint8_t* ASortie, int32_t ATaille);

  TSourcePrefixe FSource;
};

// Installs TChiffrementIdentifiants (with the source given) as the process's enciphering; answers the
// one installed before.
IPtr<IChiffrementIdentifiants> InstallerChiffrementReel(TChiffrementIdentifiants::TSourcePrefixe ASource = nullptr);

}  // namespace nv
