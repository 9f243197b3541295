// A recording double of the establishments' service, as the storage of the former establishment tables
// calls it: each call is noted ("Etablissement.CreerSurModele Lycée", "Etablissement.Creer Collège",
// "Etablissement.ModifierCoordonnees 2"), then the establishment is created in the in-memory table, or its
// coordinates written into an address article of its own (created at the first call), unless Echec is
// set, when the call raises. The other operations raise (`TNonAttendu`). `Enregistrer` puts it on the proxy list of a
// base.
//
// Ownership: the test owns the double; the base is borrowed. Header only; one thread.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/objet_interfacable.h"
#include "kernel/proxies_services.h"
#include "kernel/support/proxies_fixtures.h"
#include "model/params/service_drv_etablissement.h"
#include "model/params/support/services_non_attendus_modele.h"
#include "model/shared/base_xi_drv.h"
#include "model/shared/table_drv_coordonnees.h"
#include "model/shared/table_drv_etablissement.h"

namespace nv::test {

class TServiceEtablissementEssai : public TObjetInterfacable, public virtual TNonAttendu<IServiceEtablissement> {
  NV_CLASSE(TServiceEtablissementEssai, TObjetInterfacable)
 public:
  TServiceEtablissementEssai() : TObjetInterfacable(false) {}

  void Enregistrer(TBaseXiDrv* ABaseXi) {
    BaseXi = ABaseXi;
    ABaseXi->ListeProxies()->SetProxy(
        IServiceEtablissement::IID,
        NouveauProxy(IServiceEtablissement::IID, static_cast<IServiceEtablissement*>(this)));
  }

  IPtr<IResultat> CreerSurModele(TypeEtablissement& AEtablissement, uint32_t& ANumeroCree) override {
    Noter("Etablissement.CreerSurModele " + AEtablissement.Nom);
    TypeEtablissement e = AEtablissement;
    e.NumeroCoordonnees = 0;
    ANumeroCree = BaseXi->FEtablissement->CreerCS(e);
    return nullptr;
  }
  IPtr<IResultat> Creer(const std::string& ANom, const std::string& ANumeroRNE,
                        TypeUtilisationsEtablissement AUtilisation, uint32_t& ANumeroCree) override {
    Noter("Etablissement.Creer " + ANom);
    TypeEtablissement e;
    BaseXi->FEtablissement->InitialiserArticle(e);
    e.Nom = ANom;
    e.NumeroRNE = ANumeroRNE;
    e.Utilisation = AUtilisation;
    ANumeroCree = BaseXi->FEtablissement->CreerCS(e);
    return nullptr;
  }
  IPtr<IResultat> ModifierCoordonnees(uint32_t ANumeroEtablissement,
                                      const TypeCoordonneesEtablissement& ACoordonnees) override {
    Noter("Etablissement.ModifierCoordonnees " + std::to_string(ANumeroEtablissement));
    TypeEtablissement e = BaseXi->FEtablissement->Get(ANumeroEtablissement);
    TypeCoordonnees c;
    BaseXi->FCoordonnees->InitialiserArticle(c);
    if (e.NumeroCoordonnees) c = BaseXi->FCoordonnees->Get(e.NumeroCoordonnees);
    c.Adresse1 = ACoordonnees.Adresse1;
    c.Adresse2 = ACoordonnees.Adresse2;
    c.Adresse3 = ACoordonnees.Adresse3;
    c.Adresse4 = ACoordonnees.Adresse4;
    c.CodePostal = ACoordonnees.CodePostal;
    c.NumeroVille = ACoordonnees.NumeroVille;
    c.NumeroDepartement = ACoordonnees.NumeroDepartement;
    c.NumeroPays = ACoordonnees.NumeroPays;
    c.TelephoneFixe = ACoordonnees.TelSecretariat;
    c.TelephonePortable.Numero = ACoordonnees.TelScolarite;
    c.AutreTelephone = ACoordonnees.Fax;
    c.SiteInternet = ACoordonnees.SiteInternet;
    c.EMail = ACoordonnees.EMail;
    if (e.NumeroCoordonnees) {
      BaseXi->FCoordonnees->ModifierCS(e.NumeroCoordonnees, c);
    } else {
      e.NumeroCoordonnees = BaseXi->FCoordonnees->CreerCS(c);
      BaseXi->FEtablissement->ModifierCS(ANumeroEtablissement, e);
    }
    return nullptr;
  }
  TBaseXiDrv* BaseXi = nullptr;
  std::vector<std::string> Appels;
  bool Echec = false;

 protected:
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override {
    return TrouverInterface<IServiceEtablissement>(this, iid, obj) || TObjetInterfacable::ObtenirInterface(iid, obj);
  }

 private:
  void Noter(const std::string& AAppel) {
    Appels.push_back(AAppel);
    if (Echec) throw Exception("service en échec");
  }
};

}  // namespace nv::test
