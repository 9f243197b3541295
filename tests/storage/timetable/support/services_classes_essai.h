// Recording doubles of the services of the classes, groups and class parts, and of the marking periods (its
// creation has the groups' signature), as the storage of the product tables calls them for its reserved and standard
// articles: each call is noted
// ("Classe.Creer <name> 1", "Groupe.Creer <name>", "PartieDeClasse.Creer <name> <class> <partition> 1",
// "PeriodeNotation.Creer <label>"), then the article is created in the in-memory table, unless Echec is
// set, when the call raises. A class, group or part is made by the test's record maker (valid required
// references), then named; a period from the table's initial record. Any other method of those services
// raises "méthode non attendue" (`TNonAttendu`).
// `Enregistrer` puts it on the proxy list of a product base.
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
#include "model/params/support/services_non_attendus_modele.h"
#include "model/shared/support/cles_references.h"
#include "model/timetable/base_xi_zyv.h"
#include "model/timetable/service_zyv_classes.h"
#include "model/timetable/service_zyv_conseils.h"
#include "model/timetable/table_zyv_classe.h"
#include "model/timetable/table_zyv_conseils.h"
#include "model/timetable/table_zyv_groupe.h"
#include "model/timetable/table_zyv_partie_de_classe.h"

namespace nv::test {

class TServicesClassesEssai : public TObjetInterfacable,
                              public virtual TNonAttendu<IServiceClasse>,
                              public virtual TNonAttendu<IServiceGroupe>,
                              public virtual TNonAttendu<IServicePartieDeClasse> {
  NV_CLASSE(TServicesClassesEssai, TObjetInterfacable)
 public:
  TServicesClassesEssai() : TObjetInterfacable(false) {}

  void Enregistrer(TBaseXiZYV* ABaseXi, TFabriqueArticles* AFabrique) {
    BaseXi = ABaseXi;
    Fabrique = AFabrique;
    Proxy<IServiceClasse>(this);
    Proxy<IServiceGroupe>(this);
    Proxy<IServicePartieDeClasse>(this);
  }

  // IServiceClasse
  void Creer(const std::string& ANom, uint32_t& ANumeroCree, bool ACreationClasseParDefaut) override {
    Noter("Classe.Creer " + ANom + " " + (ACreationClasseParDefaut ? "1" : "0"));
    ANumeroCree = Fabrique->Creer("TXiClasse", true);
    TypeClasse c = BaseXi->FClasse->Get(ANumeroCree);
    c.Nom = ANom;
    BaseXi->FClasse->ModifierCS(ANumeroCree, c);
  }
  // IServiceGroupe
  void Creer(const std::string& ANom, uint32_t& ANumeroCree) override {
    Noter("Groupe.Creer " + ANom);
    ANumeroCree = Fabrique->Creer("TXiGroupe", true);
    TypeGroupe g = BaseXi->FGroupe->Get(ANumeroCree);
    g.Nom = ANom;
    BaseXi->FGroupe->ModifierCS(ANumeroCree, g);
  }
  // IServicePartieDeClasse
  void Creer(const std::string& ANom, uint32_t ANumeroClasse, uint32_t ANumeroPartition, bool AOptionsCreerRelations,
             uint32_t& ANumeroCree) override {
    Noter("PartieDeClasse.Creer " + ANom + " " + std::to_string(ANumeroClasse) + " " +
          std::to_string(ANumeroPartition) + " " + (AOptionsCreerRelations ? "1" : "0"));
    TypePartieDeClasse p;
    BaseXi->FPartieDeClasse->InitialiserArticle(p);
    p.Nom = ANom;
    p.NumeroClasse = ANumeroClasse;
    p.NumeroPartition = ANumeroPartition;
    ANumeroCree = BaseXi->FPartieDeClasse->CreerCS(p);
  }
  TBaseXiZYV* BaseXi = nullptr;
  TFabriqueArticles* Fabrique = nullptr;
  std::vector<std::string> Appels;
  bool Echec = false;

 protected:
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override {
    return TrouverInterface<IServiceClasse>(this, iid, obj) || TrouverInterface<IServiceGroupe>(this, iid, obj) ||
           TrouverInterface<IServicePartieDeClasse>(this, iid, obj) || TObjetInterfacable::ObtenirInterface(iid, obj);
  }

 private:
  template <class I>
  void Proxy(I* AService) {
    BaseXi->ListeProxies()->SetProxy(I::IID, NouveauProxy(I::IID, AService));
  }
  void Noter(const std::string& AAppel) {
    Appels.push_back(AAppel);
    if (Echec) throw Exception("service en échec");
  }
};

class TServicePeriodeNotationEssai : public TObjetInterfacable, public virtual TNonAttendu<IServicePeriodeNotation> {
  NV_CLASSE(TServicePeriodeNotationEssai, TObjetInterfacable)
 public:
  TServicePeriodeNotationEssai() : TObjetInterfacable(false) {}

  void Enregistrer(TBaseXiZYV* ABaseXi) {
    BaseXi = ABaseXi;
    BaseXi->ListeProxies()->SetProxy(
        IServicePeriodeNotation::IID,
        NouveauProxy(IServicePeriodeNotation::IID, static_cast<IServicePeriodeNotation*>(this)));
  }

  void Creer(const std::string& ALibelle, uint32_t& ANumeroCree) override {
    Appels.push_back("PeriodeNotation.Creer " + ALibelle);
    if (Echec) throw Exception("service en échec");
    TypePeriodeNotation p;
    BaseXi->FPeriodeNotation->InitialiserArticle(p);
    p.Libelle = ALibelle;
    ANumeroCree = BaseXi->FPeriodeNotation->CreerCS(p);
  }

  TBaseXiZYV* BaseXi = nullptr;
  std::vector<std::string> Appels;
  bool Echec = false;

 protected:
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override {
    return TrouverInterface<IServicePeriodeNotation>(this, iid, obj) || TObjetInterfacable::ObtenirInterface(iid, obj);
  }
};

}  // namespace nv::test
