// Recording doubles of the forecast services (`IServiceCoursPrevisionnel`,
// `IServiceRelationStructureMatiereMEF`) and of what the national exchanges know of the subject-MEF
// relations (`IRelationsMEFPrevisionnel`).
//
// `TServicesPrevisionnelEssai`: each call is noted as a line ("CoursPrevisionnel.Supprimer 4"), nothing
// is written to the tables; `Creer` answers `NumeroCree`, `DetacherStructureTableau` answers `Resultat`
// (nil: success), and a call raises when `Echec` is set. `Enregistrer` puts it on the proxy list of a
// base (a list of its own when the base has none); the double takes itself off when destroyed.
// `TRelationsMEFEssai`: answers from its own maps and registers itself in the extension registry for its
// life.
//
// Ownership: the test owns the doubles; the base is borrowed. Header only; one thread.
#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/extensions.h"
#include "core/objet_interfacable.h"
#include "engine/domain/previsionnel.h"
#include "kernel/base_xi.h"
#include "kernel/proxies_services.h"
#include "kernel/support/proxies_fixtures.h"
#include "model/params/support/services_non_attendus_modele.h"
#include "model/timetable/service_zyv_previsionnel.h"

namespace nv::test {

class TServicesPrevisionnelEssai : public TObjetInterfacable,
                                   public virtual TNonAttendu<IServiceCoursPrevisionnel>,
                                   public virtual TNonAttendu<IServiceRelationStructureMatiereMEF> {
  NV_CLASSE(TServicesPrevisionnelEssai, TObjetInterfacable)
 public:
  TServicesPrevisionnelEssai() : TObjetInterfacable(false) {}
  ~TServicesPrevisionnelEssai() override {
    if (!FBase) return;
    if (TListeProxiesServicesInvocables* proxies = FBase->ListeProxies())
      for (const TGUID& service : {IServiceCoursPrevisionnel::IID, IServiceRelationStructureMatiereMEF::IID})
        proxies->SetProxy(service, nullptr);
    if (FBase->ListeProxies() == FListePropre.get()) TSetupBaseXi::SetListeProxies(FBase, nullptr);
  }

  void Enregistrer(TBaseXi* ABase) {
    FBase = ABase;
    if (!ABase->ListeProxies()) {
      FListePropre.reset(::nv::Creer<TListeProxiesServicesInvocables>());
      TSetupBaseXi::SetListeProxies(ABase, FListePropre.get());
    }
    TListeProxiesServicesInvocables* proxies = ABase->ListeProxies();
    proxies->SetProxy(IServiceCoursPrevisionnel::IID,
                      NouveauProxy(IServiceCoursPrevisionnel::IID, static_cast<IServiceCoursPrevisionnel*>(this)));
    proxies->SetProxy(IServiceRelationStructureMatiereMEF::IID,
                      NouveauProxy(IServiceRelationStructureMatiereMEF::IID,
                                   static_cast<IServiceRelationStructureMatiereMEF*>(this)));
  }

  // Of both interfaces: only the course's is expected.
  void Supprimer(uint32_t ANumeroCoursPrevisionnel) override {
    Noter("CoursPrevisionnel.Supprimer " + std::to_string(ANumeroCoursPrevisionnel));
  }
  void Creer(uint32_t ANumeroStructure, uint32_t ANumeroRelation, uint32_t& ANumeroCree) override {
    Noter("RelationStructureMatiereMEF.Creer " + std::to_string(ANumeroStructure) + " " +
          std::to_string(ANumeroRelation));
    ANumeroCree = NumeroCree;
  }
  // Of both interfaces: neither is expected.
  IPtr<IResultat> SupprimerTableau(const TCardinalDynArray&, TypeOptionOperationTableau) override {
    MethodeNonAttendue("SupprimerTableau");
  }
  IPtr<IResultat> DetacherStructureTableau(const TCardinalDynArray& ATableauRelations,
                                           TypeOptionOperationTableau AOption) override {
    std::string ligne = "RelationStructureMatiereMEF.DetacherStructureTableau";
    for (uint32_t r : ATableauRelations) ligne += " " + std::to_string(r);
    Noter(ligne + " / " + std::to_string(static_cast<int>(AOption)));
    return Resultat;
  }

  std::vector<std::string> Appels;
  uint32_t NumeroCree = 0;
  IPtr<IResultat> Resultat;
  bool Echec = false;

 protected:
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override {
    return TrouverInterface<IServiceCoursPrevisionnel>(this, iid, obj) ||
           TrouverInterface<IServiceRelationStructureMatiereMEF>(this, iid, obj) ||
           TObjetInterfacable::ObtenirInterface(iid, obj);
  }

 private:
  void Noter(const std::string& ALigne) {
    Appels.push_back(ALigne);
    if (Echec) throw std::runtime_error("refused: " + ALigne);
  }

  TBaseXi* FBase = nullptr;
  UniqueObjet<TListeProxiesServicesInvocables> FListePropre;
};

class TRelationsMEFEssai : public TObjetInterfacable, public virtual IRelationsMEFPrevisionnel {
  NV_CLASSE(TRelationsMEFEssai, TObjetInterfacable)
 public:
  TRelationsMEFEssai() : TObjetInterfacable(false) {
    TSingletonDictionnaireExtensions::AjouterExtension(IRelationsMEFPrevisionnel::IID,
                                                       static_cast<IRelationsMEFPrevisionnel*>(this));
  }
  ~TRelationsMEFEssai() override {
    TSingletonDictionnaireExtensions::SupprimerExtension(IRelationsMEFPrevisionnel::IID);
  }

  EnsembleCardinal EnsembleMEFsDeServicePrevNumeroParAncetre(TBaseXiZYV&, uint32_t AService) override {
    return Ensemble(MEFsDeService[AService]);
  }
  EnsembleCardinal EnsembleMEFsDeMatiereNumero(TBaseXiZYV&, uint32_t AMatiere) override {
    return Ensemble(MEFsDeMatiere[AMatiere]);
  }
  bool DoitAvoirUneRelationStructureMatiereMEF(TBaseXiZYV&, uint32_t ARelation) override {
    return RelationsAvecStructure.count(ARelation) != 0;
  }

  std::map<uint32_t, std::vector<uint32_t>> MEFsDeService, MEFsDeMatiere;
  std::set<uint32_t> RelationsAvecStructure;

 protected:
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override {
    return TrouverInterface<IRelationsMEFPrevisionnel>(this, iid, obj) ||
           TObjetInterfacable::ObtenirInterface(iid, obj);
  }

 private:
  static EnsembleCardinal Ensemble(const std::vector<uint32_t>& ANumeros) {
    EnsembleCardinal ensemble;
    for (uint32_t n : ANumeros) ensemble.Add(n);
    return ensemble;
  }
};

}  // namespace nv::test
