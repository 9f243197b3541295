// A recording double of the login and contact-details services, as the storage of the shared tables calls
// them when older records are split: each call is noted ("Authentifiant.Creer 3 0", "Authentifiant.Modifier 7 1",
// "Coordonnees.CreerSurModele a@b.fr"), then the article is created or changed in the in-memory table
// (`CreerCS`, `ModifierCS`), unless Echec is set, when the call raises. No login or password text is noted.
// `Enregistrer` puts it on the proxy list of a shared base.
//
// Ownership: the test owns the double; the base is borrowed. Header only; one thread.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/objet_interfacable.h"
#include "kernel/proxies_services.h"
#include "kernel/support/proxies_fixtures.h"
#include "model/params/support/services_non_attendus_modele.h"
#include "model/shared/base_xi_drv.h"
#include "model/shared/service_drv_personnes.h"
#include "model/shared/table_drv_authentifiant.h"
#include "model/shared/table_drv_coordonnees.h"

namespace nv::test {

class TServicesPersonnesEssai : public TObjetInterfacable,
                                public virtual TNonAttendu<IServiceAuthentifiant>,
                                public virtual TNonAttendu<IServiceCoordonnees> {
  NV_CLASSE(TServicesPersonnesEssai, TObjetInterfacable)
 public:
  TServicesPersonnesEssai() : TObjetInterfacable(false) {}

  void Enregistrer(TBaseXiDrv* ABaseXi) {
    BaseXi = ABaseXi;
    TListeProxiesServicesInvocables* proxies = ABaseXi->ListeProxies();
    proxies->SetProxy(IServiceAuthentifiant::IID,
                      NouveauProxy(IServiceAuthentifiant::IID, static_cast<IServiceAuthentifiant*>(this)));
    proxies->SetProxy(IServiceCoordonnees::IID,
                      NouveauProxy(IServiceCoordonnees::IID, static_cast<IServiceCoordonnees*>(this)));
  }

  // Noted with the login's kind and connection kind.
  IPtr<IResultat> Creer(TypeAuthentifiant& AAuthentifiant, uint32_t& ANumeroCree) override {
    Noter("Authentifiant.Creer " + Ordinal(AAuthentifiant.GenreAuthentifiant) + " " +
          Ordinal(AAuthentifiant.GenreConnexion));
    ANumeroCree = BaseXi->FAuthentifiant->CreerCS(AAuthentifiant);
    return nullptr;
  }
  // The stored Ident is kept, as the service does.
  IPtr<IResultat> Modifier(uint32_t ANumeroAuthentifiant, TypeAuthentifiant& AAuthentifiant,
                           bool AActualiserDate) override {
    Noter("Authentifiant.Modifier " + std::to_string(ANumeroAuthentifiant) + " " + (AActualiserDate ? "1" : "0"));
    TypeAuthentifiant a = AAuthentifiant;
    a.Ident = BaseXi->FAuthentifiant->Get(ANumeroAuthentifiant).Ident;
    BaseXi->FAuthentifiant->ModifierCS(ANumeroAuthentifiant, a);
    return nullptr;
  }
  // Noted with the e-mail.
  IPtr<IResultat> CreerSurModele(TypeCoordonnees& ACoordonnees, uint32_t& ANumeroCree) override {
    Noter("Coordonnees.CreerSurModele " + static_cast<std::string>(ACoordonnees.EMail));
    ANumeroCree = BaseXi->FCoordonnees->CreerCS(ACoordonnees);
    return nullptr;
  }

  TBaseXiDrv* BaseXi = nullptr;
  std::vector<std::string> Appels;
  bool Echec = false;

 protected:
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override {
    return TrouverInterface<IServiceAuthentifiant>(this, iid, obj) ||
           TrouverInterface<IServiceCoordonnees>(this, iid, obj) || TObjetInterfacable::ObtenirInterface(iid, obj);
  }

 private:
  template <class E>
  static std::string Ordinal(E AValeur) {
    return std::to_string(static_cast<int>(AValeur));
  }
  void Noter(const std::string& AAppel) {
    Appels.push_back(AAppel);
    if (Echec) throw Exception("service en échec");
  }
};

}  // namespace nv::test
