// A recording double of the two establishment services (`IServiceEtablissement`,
// `IServiceEtablissementBase`): each call is noted as a line ("EtablissementBase.Creer 1 '' 0350001A"),
// nothing is written to the tables. A method named in `Echecs` raises instead of answering; a creation
// answers `NumeroCree`; the array operation answers `Resultat` (nil by default). `Enregistrer` puts it
// on the proxy list of a base (a list of its own when the base has none), where
// `TBaseXi::GetService<I>()` finds it; the double takes itself off the list when it is destroyed.
//
// Ownership: the test owns the double; the base is borrowed. Header only; one thread.
#pragma once

#include <cstdint>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/objet_interfacable.h"
#include "kernel/base_xi.h"
#include "kernel/proxies_services.h"
#include "kernel/support/proxies_fixtures.h"
#include "model/params/service_drv_etablissement.h"
#include "model/params/support/services_non_attendus_modele.h"
#include "model/shared/table_drv_etablissement.h"
#include "model/shared/table_drv_etablissement_base.h"

namespace nv::test {

// What both services note and answer.
struct TScriptEtablissementEssai {
  // Both services write here through the same script, so the order of lines is the order of calls
  // across the two of them.
  std::vector<std::string> Appels;
  // The methods ("EtablissementBase.Creer") that raise.
  std::set<std::string> Echecs;
  // The creations copy this into the caller's variable only after the call is noted; when the
  // method is in `Echecs`, the caller's variable keeps its former value.
  uint32_t NumeroCree = 0;
  IPtr<IResultat> Resultat;

  // The name must match an entry of `Echecs` exactly, service prefix included:
  // "Etablissement.Creer" makes that method raise and leaves "EtablissementBase.Creer" answering,
  // while a bare "Creer" matches nothing.
  void Noter(const std::string& AMethode, const std::string& AArguments) {
    // Noted before the test on `Echecs`, so that a call that raises still leaves its line and a
    // test can see that it was attempted.
    Appels.push_back(AMethode + " " + AArguments);
    if (Echecs.count(AMethode)) throw std::runtime_error(AMethode + " refusé");
  }
  static std::string N(uint32_t AValeur) { return std::to_string(AValeur); }
};

// Each override builds its argument text, hands it to the shared script and then answers; the
// script alone decides whether the call raises. The methods not overridden here are left to
// `TNonAttendu`.
class TServiceEtablissementEssai : public TObjetInterfacable, public virtual TNonAttendu<IServiceEtablissement> {
  NV_CLASSE(TServiceEtablissementEssai, TObjetInterfacable)
 public:
  // The script is kept by reference, so it must outlive the double.
  explicit TServiceEtablissementEssai(TScriptEtablissementEssai& AScript)
      : TObjetInterfacable(false), FScript(AScript) {}

  // The model comes by non-const reference but is left unchanged, and only its name reaches the
  // line.
  IPtr<IResultat> CreerSurModele(TypeEtablissement& AEtablissement, uint32_t& ANumeroCree) override {
    FScript.Noter("Etablissement.CreerSurModele", AEtablissement.Nom);
    ANumeroCree = FScript.NumeroCree;
    return nullptr;
  }
  IPtr<IResultat> Creer(const std::string& ANom, const std::string& ANumeroRNE,
                        TypeUtilisationsEtablissement AUtilisation, uint32_t& ANumeroCree) override {
    // The quotes keep an empty name visible between its neighbours. Only the first byte of the set
    // of uses is noted, so uses held in a later byte would not change the line.
    FScript.Noter("Etablissement.Creer", "'" + ANom + "' " + ANumeroRNE + " " + N(AUtilisation.Octets[0]));
    ANumeroCree = FScript.NumeroCree;
    return nullptr;
  }
  IPtr<IResultat> Supprimer(uint32_t ANumero) override {
    FScript.Noter("Etablissement.Supprimer", N(ANumero));
    return nullptr;
  }
  IPtr<IResultat> ModifierSurModele(uint32_t ANumero, const TypeEtablissement& AEtablissement) override {
    // Two models with the same name give the same line, since the other fields are not noted.
    FScript.Noter("Etablissement.ModifierSurModele", N(ANumero) + " " + AEtablissement.Nom);
    return nullptr;
  }
  IPtr<IResultat> ModifierNom(uint32_t ANumero, const std::string& ANom) override {
    FScript.Noter("Etablissement.ModifierNom", N(ANumero) + " " + ANom);
    return nullptr;
  }
  IPtr<IResultat> ModifierGenreEtablissement(uint32_t ANumero, uint32_t AGenre) override {
    FScript.Noter("Etablissement.ModifierGenreEtablissement", N(ANumero) + " " + N(AGenre));
    return nullptr;
  }
  IPtr<IResultat> ModifierAcademie(uint32_t ANumero, const std::string& AAcademie) override {
    FScript.Noter("Etablissement.ModifierAcademie", N(ANumero) + " " + AAcademie);
    return nullptr;
  }
  IPtr<IResultat> ModifierNumeroRNE(uint32_t ANumero, const std::string& ANumeroRNE) override {
    FScript.Noter("Etablissement.ModifierNumeroRNE", N(ANumero) + " " + ANumeroRNE);
    return nullptr;
  }
  IPtr<IResultat> ModifierCoordonnees(uint32_t ANumero, const TypeCoordonneesEtablissement& ACoordonnees) override {
    // The e-mail stands for the whole record: a change in another field of the coordinates does
    // not show in the line.
    FScript.Noter("Etablissement.ModifierCoordonnees", N(ANumero) + " " + ACoordonnees.EMail);
    return nullptr;
  }

 protected:
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override {
    // The service's own interface is tried first; the base class is asked only when that fails.
    return TrouverInterface<IServiceEtablissement>(this, iid, obj) || TObjetInterfacable::ObtenirInterface(iid, obj);
  }

 private:
  static std::string N(uint32_t AValeur) { return std::to_string(AValeur); }
  TScriptEtablissementEssai& FScript;
};

// Same scheme as the other double, on the same script; the "EtablissementBase." prefix tells the
// two services' lines apart where they share a method name, as with `Creer` and `Supprimer`.
class TServiceEtablissementBaseEssai : public TObjetInterfacable,
                                       public virtual TNonAttendu<IServiceEtablissementBase> {
  NV_CLASSE(TServiceEtablissementBaseEssai, TObjetInterfacable)
 public:
  explicit TServiceEtablissementBaseEssai(TScriptEtablissementEssai& AScript)
      : TObjetInterfacable(false), FScript(AScript) {}

  IPtr<IResultat> Creer(TypeRangEtablissement ARang, const std::string& ANom, const std::string& ANumeroRNE,
                        uint32_t& ANumeroCree) override {
    // The rank is noted as the number of its enumeration value, so a test compares with that
    // number and not with a name.
    FScript.Noter("EtablissementBase.Creer", N(static_cast<uint32_t>(ARang)) + " '" + ANom + "' " + ANumeroRNE);
    ANumeroCree = FScript.NumeroCree;
    return nullptr;
  }
  IPtr<IResultat> Supprimer(uint32_t ANumero) override {
    FScript.Noter("EtablissementBase.Supprimer", N(ANumero));
    return nullptr;
  }
  IPtr<IResultat> ModifierRang(uint32_t ANumero, TypeRangEtablissement ARang) override {
    FScript.Noter("EtablissementBase.ModifierRang", N(ANumero) + " " + N(static_cast<uint32_t>(ARang)));
    return nullptr;
  }
  IPtr<IResultat> ModifierSensible(uint32_t ANumero, bool ASensible) override {
    // The parentheses are required: `+` binds tighter than `?:`, so without them the joined string
    // would become the condition.
    FScript.Noter("EtablissementBase.ModifierSensible", N(ANumero) + " " + (ASensible ? "1" : "0"));
    return nullptr;
  }
  IPtr<IResultat> ModifierNumeroRNESconet(uint32_t ANumero, const std::string& ARNE) override {
    FScript.Noter("EtablissementBase.ModifierNumeroRNESconet", N(ANumero) + " " + ARNE);
    return nullptr;
  }
  IPtr<IResultat> ModifierDateFichiersSconet(uint32_t ANumero, TDateTime ADate) override {
    // The cast keeps the whole part only, so two dates that differ by a fraction give the same
    // line.
    FScript.Noter("EtablissementBase.ModifierDateFichiersSconet",
                  N(ANumero) + " " + std::to_string(static_cast<int64_t>(ADate)));
    return nullptr;
  }
  IPtr<IResultat> ModifierAnneeScolaireSconetEtablissement(uint32_t ANumero, int32_t AAnnee) override {
    // The year is signed, so it goes through `std::to_string` directly; `N` takes an unsigned
    // value and would turn -1 into 4294967295.
    FScript.Noter("EtablissementBase.ModifierAnneeScolaireSconetEtablissement",
                  N(ANumero) + " " + std::to_string(AAnnee));
    return nullptr;
  }
  IPtr<IResultat> ModifierOrigineConstructionEtablissement(uint32_t ANumero,
                                                           TypeOrigineConstruction AOrigine) override {
    FScript.Noter("EtablissementBase.ModifierOrigineConstructionEtablissement",
                  N(ANumero) + " " + N(static_cast<uint32_t>(AOrigine)));
    return nullptr;
  }
  // The whole array makes one line, not one for each number.
  IPtr<IResultat> ModifierOrigineConstructionTableauEtablissements(const TCardinalDynArray& ANumeros,
                                                                   TypeOrigineConstruction AOrigine,
                                                                   TypeOptionOperationTableau AOption) override {
    std::string liste;
    // The comma comes before each number but the first: 4, 7 and 9 give "4,7,9". An empty array
    // gives an empty text, so the line then has two spaces after the method name.
    for (uint32_t n : ANumeros) liste += (liste.empty() ? "" : ",") + N(n);
    FScript.Noter("EtablissementBase.ModifierOrigineConstructionTableauEtablissements",
                  liste + " " + N(static_cast<uint32_t>(AOrigine)) + " " + N(static_cast<uint32_t>(AOption)));
    // Returned by copy, so the script keeps its result and a later call answers the same one.
    return FScript.Resultat;
  }
  IPtr<IResultat> ModifierCheminExportTamBrixEtablissement(uint32_t ANumero, const std::string& AChemin) override {
    FScript.Noter("EtablissementBase.ModifierCheminExportTamBrixEtablissement", N(ANumero) + " " + AChemin);
    return nullptr;
  }
  IPtr<IResultat> ModifierNumeroHebergementEtablissement(uint32_t ANumero,
                                                         const std::string& ANumeroHebergement) override {
    FScript.Noter("EtablissementBase.ModifierNumeroHebergementEtablissement", N(ANumero) + " " + ANumeroHebergement);
    return nullptr;
  }
  IPtr<IResultat> ModifierCheminExportSocleEntEtablissement(uint32_t ANumero, const std::string& AChemin) override {
    // The path is noted without quotes: an empty one leaves the line ending in a space after the
    // number.
    FScript.Noter("EtablissementBase.ModifierCheminExportSocleEntEtablissement", N(ANumero) + " " + AChemin);
    return nullptr;
  }

 protected:
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override {
    return TrouverInterface<IServiceEtablissementBase>(this, iid, obj) ||
           TObjetInterfacable::ObtenirInterface(iid, obj);
  }

 private:
  static std::string N(uint32_t AValeur) { return std::to_string(AValeur); }
  TScriptEtablissementEssai& FScript;
};

// Both services on a base's proxy list for the holder's life.
class TServicesEtablissementEssai : public TScriptEtablissementEssai {
 public:
  TServicesEtablissementEssai() = default;
  // The body runs before the members are destroyed, so the proxies leave the list while the two
  // services still exist. The base must outlive this holder, since its list is read here.
  ~TServicesEtablissementEssai() {
    // Without a call to `Enregistrer` there is nothing to undo.
    if (!FBase) return;
    // The list is asked of the base again, as it may have been changed or taken away since the
    // registration.
    if (TListeProxiesServicesInvocables* proxies = FBase->ListeProxies())
      for (const TGUID& service : {IServiceEtablissement::IID, IServiceEtablissementBase::IID})
        proxies->SetProxy(service, nullptr);
    // Equal only when the base still uses the list made here, which is detached before its owner
    // frees it; a list that the base already had stays in place.
    if (FBase->ListeProxies() == FListePropre.get()) TSetupBaseXi::SetListeProxies(FBase, nullptr);
  }
  // A member-wise copy would leave its services bound to the script of the source, and the proxies
  // point to the services of one given object.
  TServicesEtablissementEssai(const TServicesEtablissementEssai&) = delete;
  TServicesEtablissementEssai& operator=(const TServicesEtablissementEssai&) = delete;

  // Only the service of the establishments when ASansServiceBase.
  void Enregistrer(TBaseXi* ABase, bool ASansServiceBase = false) {
    FBase = ABase;
    // An existing list is reused, so the other services registered on it stay reachable.
    if (!ABase->ListeProxies()) {
      FListePropre.reset(Creer<TListeProxiesServicesInvocables>());
      TSetupBaseXi::SetListeProxies(ABase, FListePropre.get());
    }
    TListeProxiesServicesInvocables* proxies = ABase->ListeProxies();
    // The cast selects the interface part of the double, the one that matches the identifier given
    // beside it.
    proxies->SetProxy(IServiceEtablissement::IID,
                      NouveauProxy(IServiceEtablissement::IID, static_cast<IServiceEtablissement*>(&FEtablissement)));
    // When the second service is left out, whatever the list already holds under its identifier is
    // not touched.
    if (!ASansServiceBase)
      proxies->SetProxy(
          IServiceEtablissementBase::IID,
          NouveauProxy(IServiceEtablissementBase::IID, static_cast<IServiceEtablissementBase*>(&FEtablissementBase)));
  }

 private:
  // Binding to `*this` is valid here because the script is the base class, built before the
  // members and destroyed after them.
  TServiceEtablissementEssai FEtablissement{*this};
  TServiceEtablissementBaseEssai FEtablissementBase{*this};
  // Borrowed, and null until `Enregistrer` is called.
  TBaseXi* FBase = nullptr;
  // Stays null when the base came with its own list.
  UniqueObjet<TListeProxiesServicesInvocables> FListePropre;
};

}  // namespace nv::test
