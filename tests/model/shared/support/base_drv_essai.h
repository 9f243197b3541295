// The shared school base of the table tests: every shared table in its rows' order, references
// declared, with a single-file network base that stores none of them, so that base transactions can be
// opened and rolled back (`CreerTransaction`). The enciphering of the tests (a reversible double of
// app/support/utilisateurs_doubles.h) is installed for the base's life, since a new login needs one,
// and the one installed before is put back afterwards. `TBaseEssai<B>` does the same for a base of a
// class derived from the shared base (the product's).
//
// Beside it, the makers of the logins and civilities that the tables of persons refer to.
//
// Ownership: the holder owns both bases and frees the network base first. Threads: one.
#pragma once

#include <cstdint>
#include <string>

#include "core/binary_formatter.h"
#include "kernel/identifiants_cryptes.h"
#include "kernel/net_base_trans.h"
#include "kernel/support/identifiants_doubles.h"
#include "model/shared/base_xi_drv.h"
#include "model/shared/table_drv_authentifiant.h"
#include "model/shared/table_drv_civilite.h"

namespace nv::test {

template <class TBase>
struct TBaseEssai {
  TBaseEssai()
      : FChiffrementPrecedent(InstallerChiffrementIdentifiants(Creer<TChiffrementTest>())),
        BaseXi(Creer<TBase>(0)),
        NetBase(Creer<TNetBaseMonoFichier>(0, BaseXi, TypeEtatsBase(), &TBinaryFormatter::ClasseStatique(), nullptr,
                                           nullptr)) {
    NetBase->SetBaseXi(BaseXi);
  }
  ~TBaseEssai() {
    Liberer(NetBase);
    Liberer(BaseXi);
    InstallerChiffrementIdentifiants(FChiffrementPrecedent.get());
  }
  TBaseEssai(const TBaseEssai&) = delete;
  TBaseEssai& operator=(const TBaseEssai&) = delete;

  TBase* operator->() const { return BaseXi; }

  IPtr<IChiffrementIdentifiants> FChiffrementPrecedent;
  TBase* BaseXi;
  TNetBaseMonoFichier* NetBase;
};

using TBaseDrvEssai = TBaseEssai<TBaseXiDrv>;

// A new login of that text, with the table's other defaults; a new user civility of that name. Their
// numbers (0 when a unique index refused them).
inline uint32_t NouveauLogin(TBaseXiDrv& ABase, const std::string& ATexte) {
  TypeAuthentifiant login;
  ABase.FAuthentifiant->InitialiserArticle(login);
  ChaineVersLoginCrypte(login.Login, ATexte);
  return ABase.FAuthentifiant->CreerCS(login);
}
inline uint32_t NouvelleCivilite(TBaseXiDrv& ABase, const std::string& ANom) {
  TypeCivilite civilite;
  ABase.FCivilite->InitialiserArticle(civilite);
  civilite.Nom = ANom;
  return ABase.FCivilite->CreerCS(civilite);
}

}  // namespace nv::test
