// A recording double of the services of the board and exit regimes and of the calendar links, as their
// initial-articles managers call them: each call is noted ("RegimeEleve.Creer Interne 3 1": label, meals
// as a byte, boarding; "Lien.Creer 1 2 3 0": origin, alternation, period, calendar), then the article is
// created through the table's storage object (so the creation is a command), unless Echec is set, when
// the call raises; the whole-year links of the predefined alternations are made as the service makes
// them. `Enregistrer` puts it on the proxy list of a shared base.
//
// Ownership: the test owns the double; the base is borrowed. Header only; one thread.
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
#include "model/shared/service_drv_relation_calendrier.h"
#include "model/shared/table_drv_alternance.h"
#include "model/shared/table_drv_calendrier.h"
#include "model/shared/table_drv_regimes_examens.h"

namespace nv::test {

class TServicesRegimesLiensEssai : public TObjetInterfacable,
                                   public virtual TNonAttendu<IServiceRegimeEleve>,
                                   public virtual TNonAttendu<IServiceRegimeSortie>,
                                   public virtual TNonAttendu<IServiceRelationAlternancePeriodeCalendrierCalendrier> {
  NV_CLASSE(TServicesRegimesLiensEssai, TObjetInterfacable)
 public:
  TServicesRegimesLiensEssai() : TObjetInterfacable(false) {}

  void Enregistrer(TNetBase* ANetBase, TBaseXiDrv* ABaseXi) {
    NetBase = ANetBase;
    BaseXi = ABaseXi;
    TListeProxiesServicesInvocables* proxies = ABaseXi->ListeProxies();
    proxies->SetProxy(IServiceRegimeEleve::IID,
                      NouveauProxy(IServiceRegimeEleve::IID, static_cast<IServiceRegimeEleve*>(this)));
    proxies->SetProxy(IServiceRegimeSortie::IID,
                      NouveauProxy(IServiceRegimeSortie::IID, static_cast<IServiceRegimeSortie*>(this)));
    proxies->SetProxy(IServiceRelationAlternancePeriodeCalendrierCalendrier::IID,
                      NouveauProxy(IServiceRelationAlternancePeriodeCalendrierCalendrier::IID,
                                   static_cast<IServiceRelationAlternancePeriodeCalendrierCalendrier*>(this)));
  }

  IPtr<IResultat> Creer(const std::string& ALibelle, TypeRepasEleve AGenreRegime, bool AInternat,
                        uint32_t& ANumeroCree) override {
    Noter("RegimeEleve.Creer " + ALibelle + " " + std::to_string(AGenreRegime.Octets[0]) + " " +
          std::to_string(AInternat ? 1 : 0));
    TypeRegimeEleve r;
    BaseXi->FRegimeEleve->InitialiserArticle(r);
    r.LibelleLong = ALibelle;
    r.GenreRegime = AGenreRegime;
    r.Internat = AInternat;
    ANumeroCree = NetBase->NetXiParNomDonnee("REGIMEELEVE")->NetCreerArticle(&r);
    return nullptr;
  }
  void Creer(const std::string& ACode, const std::string& ADescription, uint32_t& ANumeroCree) override {
    Noter("RegimeSortie.Creer '" + ACode + "' '" + ADescription + "'");
    TypeRegimeSortie r;
    BaseXi->FRegimeSortie->InitialiserArticle(r);
    r.Code = TypeChaineCourte3(ACode);
    r.Description = TypeChaineCourte255(ADescription);
    ANumeroCree = NetBase->NetXiParNomDonnee("REGIMESORTIE")->NetCreerArticle(&r);
  }

  void Creer(TypeOrigineCreationRAPCC AOrigine, uint32_t ANumeroAlternance, uint32_t ANumeroPeriodeCalendrier,
             uint32_t ANumeroCalendrier, uint32_t& ANumeroCree) override {
    Noter("Lien.Creer " + std::to_string(static_cast<int>(AOrigine)) + " " + std::to_string(ANumeroAlternance) + " " +
          std::to_string(ANumeroPeriodeCalendrier) + " " + std::to_string(ANumeroCalendrier));
    ANumeroCree = Lier(AOrigine, ANumeroAlternance, ANumeroPeriodeCalendrier, ANumeroCalendrier);
  }
  // Noted once; the links the service makes (the empty alternation's, then those of the weekly and
  // fortnightly alternations whose weeks are none or all) are created when missing, without being noted.
  void CreerRelationsAlternancesAnnuellesCalendrier(uint32_t ANumeroCalendrier) override {
    using O = TypeOrigineCreationAlternance;
    using R = TypeOrigineCreationRAPCC;
    Noter("Lien.CreerRelationsAlternancesAnnuellesCalendrier " + std::to_string(ANumeroCalendrier));
    TXiRelationAlternancePeriodeCalendrierCalendrier* liens = BaseXi->FRelationAlternancePeriodeCalendrierCalendrier;
    const uint32_t annee = BaseXi->FPeriodeCalendrier->NumeroAnneeComplete();
    auto lierSiAbsent = [&](R AOrigine, uint32_t AAlternance) {
      if (liens->NumeroArticleDAlternanceDePeriodeCalendrierEtDeCalendrier(AAlternance, annee, ANumeroCalendrier) == 0)
        Lier(AOrigine, AAlternance, annee, ANumeroCalendrier);
    };
    lierSiAbsent(ANumeroCalendrier != 0 ? R::OCRAPCC_Pre_AltVidePeAnnuelle : R::OCRAPCC_Vide,
                 BaseXi->FAlternance->NumeroArticleVide());
    for (O origine : {O::OCA_Pre_H, O::OCA_Pre_Q, O::OCA_Pre_Q1, O::OCA_Pre_Q2}) {
      uint32_t alternance = 0;
      if (!BaseXi->FAlternance->ExisteParOrigineCreation(origine, alternance)) continue;
      const TypeDomaine semaines = liens->DomaineDeLAlternance(alternance);
      if (semaines.EstVide() || semaines == TypeDomaine::DomainePlein())
        lierSiAbsent(R::OCRAPCC_Expl_AltAnnuellesPeAnnuelle, alternance);
    }
  }

  TNetBase* NetBase = nullptr;
  TBaseXiDrv* BaseXi = nullptr;
  std::vector<std::string> Appels;
  bool Echec = false;

 protected:
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override {
    return TrouverInterface<IServiceRegimeEleve>(this, iid, obj) ||
           TrouverInterface<IServiceRegimeSortie>(this, iid, obj) ||
           TrouverInterface<IServiceRelationAlternancePeriodeCalendrierCalendrier>(this, iid, obj) ||
           TObjetInterfacable::ObtenirInterface(iid, obj);
  }

 private:
  uint32_t Lier(TypeOrigineCreationRAPCC AOrigine, uint32_t AAlternance, uint32_t APeriode, uint32_t ACalendrier) {
    TypeRelationAlternancePeriodeCalendrierCalendrier r;
    BaseXi->FRelationAlternancePeriodeCalendrierCalendrier->InitialiserArticle(r);
    r.OrigineCreation = AOrigine;
    r.NumeroAlternance = AAlternance;
    r.NumeroPeriodeCalendrier = APeriode;
    r.NumeroCalendrier = ACalendrier;
    return NetBase->NetXiParNomDonnee("RELATIONALTERNANCEPERIODECALENDRIERCALENDRIER")->NetCreerArticle(&r);
  }
  void Noter(const std::string& AAppel) {
    Appels.push_back(AAppel);
    if (Echec) throw Exception("service en échec");
  }
};

}  // namespace nv::test
