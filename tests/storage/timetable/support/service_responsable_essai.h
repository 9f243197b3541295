// A recording double of the guardians' service, as the storage of the council tables of older bases
// calls it: each creation is noted ("Responsable.Creer <name>|<first names>|<civility>|<delegate>"),
// then the guardian is made by the test's record maker (valid required references) and given the fields
// passed, unless Echec is set, when the call raises. `Enregistrer` puts it on the proxy list of a base.
//
// Ownership: the test owns the double; the base and the record maker are borrowed. Header only; one
// thread.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/objet_interfacable.h"
#include "kernel/proxies_services.h"
#include "kernel/support/proxies_fixtures.h"
#include "model/params/service_drv_personnes_salles.h"
#include "model/params/support/services_non_attendus_modele.h"
#include "model/shared/base_xi_drv.h"
#include "model/shared/support/cles_references.h"
#include "model/shared/table_drv_responsable.h"

namespace nv::test {

class TServiceResponsableEssai : public TObjetInterfacable, public virtual TNonAttendu<IServiceResponsable> {
  NV_CLASSE(TServiceResponsableEssai, TObjetInterfacable)
 public:
  TServiceResponsableEssai() : TObjetInterfacable(false) {}

  void Enregistrer(TBaseXiDrv* ABaseXi, TFabriqueArticles* AFabrique) {
    BaseXi = ABaseXi;
    Fabrique = AFabrique;
    BaseXi->ListeProxies()->SetProxy(IServiceResponsable::IID,
                                     NouveauProxy(IServiceResponsable::IID, static_cast<IServiceResponsable*>(this)));
  }

  IPtr<IResultat> CreerAvecInfosCompletAuthDefaut(
      const std::string& ANom, const std::string& APrenoms, uint32_t /*ANumeroSituation*/, uint32_t ANumeroCivilite,
      bool AEstExtrait, uint32_t /*ANumeroProfession*/, uint32_t AIdentSconet, bool AEstDelegue,
      bool ADestinataireInfosGenerales, uint32_t /*ANbEnfantsACharge*/, uint32_t /*ANbEnfantsSecondDegre*/,
      uint32_t /*ANbEnfantsEtablissement*/, TypeCoordonnees& /*ACoordonnees*/, uint32_t& ANumeroCree) override {
    Appels.push_back("Responsable.Creer " + ANom + "|" + APrenoms + "|" + std::to_string(ANumeroCivilite) + "|" +
                     (AEstDelegue ? "1" : "0"));
    if (Echec) throw Exception("service en échec");
    ANumeroCree = Fabrique->Creer("TXiResponsable", true);
    TypeResponsable r = BaseXi->FResponsable->Get(ANumeroCree);
    r.Nom = ANom;
    r.Prenoms = APrenoms;
    r.NumeroCivilite = ANumeroCivilite;
    r.EstExtrait = AEstExtrait;
    r.IdentSconet = AIdentSconet;
    r.EstDelegue = AEstDelegue;
    r.DestinataireInfosGenerales = ADestinataireInfosGenerales;
    BaseXi->FResponsable->ModifierCS(ANumeroCree, r);
    return nullptr;
  }

  TBaseXiDrv* BaseXi = nullptr;
  TFabriqueArticles* Fabrique = nullptr;
  std::vector<std::string> Appels;
  bool Echec = false;

 protected:
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override {
    return TrouverInterface<IServiceResponsable>(this, iid, obj) || TObjetInterfacable::ObtenirInterface(iid, obj);
  }
};

}  // namespace nv::test
