// What the benchmarks that import into the product imports' test base share: the program's own
// enciphering of the logins installed over the tests' double, so that the logins the import makes are
// searched as the program searches them. Header only; one thread.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "core/interface.h"
#include "kernel/identifiants_cryptes.h"
#include "model/shared/table_drv_authentifiant.h"
#include "users/chiffrement_identifiants.h"

namespace bench {

// The program's own enciphering of the logins, as its start installs it, for the holder's life; the
// logins the test base made under the tests' double enciphered again with it, as the program's base
// holds them (the program cannot read the double's bytes, which its logins' index then deciphers at
// each search).
struct TChiffrementProgramme {
  using TXiAuthentifiant = nv::TXiAuthentifiant;
  explicit TChiffrementProgramme(TXiAuthentifiant& ALogins) {
    std::vector<std::pair<uint32_t, std::string>> textes;
    for (uint32_t n : ALogins.NumerosArticles())
      textes.emplace_back(n, nv::LoginCrypteVersChaine(ALogins.Get(n).Login));
    Precedent = nv::InstallerChiffrementReel();
    for (const auto& [numero, texte] : textes) {
      nv::TypeAuthentifiant login = ALogins.Get(numero);
      nv::ChaineVersLoginCrypte(login.Login, texte);
      ALogins.ModifierArticle(numero, login);
    }
  }
  ~TChiffrementProgramme() { nv::InstallerChiffrementIdentifiants(Precedent.get()); }
  nv::IPtr<nv::IChiffrementIdentifiants> Precedent;
};

}  // namespace bench
