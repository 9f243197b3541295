// A recording double of the school-year service (`IServiceParametresAnnee`) and of the absence service
// (`IServiceAbsenceRessource`): each call is noted as a line ("Annee.ModifierDomainesFrequences 1
// [1..13] 0", "Absence.Supprimer 4"); the other methods of both raise "méthode non attendue"
// (`TNonAttendu`). Nothing is written to the base but the year's number of weeks, which
// `ModifierNombreSemaines` sets in the year block as the service does. `Enregistrer` puts it on the proxy
// list of a base (a list of its own when the base has none), where `TBaseXi::GetService<I>()` finds it;
// the double takes itself off the list when it is destroyed.
//
// Ownership: the test owns the double; the base is borrowed. Header only; one thread.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/objet_interfacable.h"
#include "kernel/base_xi.h"
#include "kernel/proxies_services.h"
#include "kernel/support/proxies_fixtures.h"
#include "model/params/blocs_parametres.h"
#include "model/params/parametres_annee.h"
#include "model/params/support/services_non_attendus_modele.h"
#include "model/shared/genres_semaines.h"
#include "model/shared/service_drv_parametres_annee.h"
#include "model/timetable/service_zyv_absence_ressource.h"

namespace nv::test {

class TServicesAnneeAbsencesEssai : public TObjetInterfacable,
                                    public virtual TNonAttendu<IServiceParametresAnnee>,
                                    public virtual TNonAttendu<IServiceAbsenceRessource> {
  NV_CLASSE(TServicesAnneeAbsencesEssai, TObjetInterfacable)
 public:
  TServicesAnneeAbsencesEssai() : TObjetInterfacable(false) {}
  ~TServicesAnneeAbsencesEssai() override {
    if (!FBase) return;
    if (TListeProxiesServicesInvocables* proxies = FBase->ListeProxies())
      for (const TGUID& service : {IServiceParametresAnnee::IID, IServiceAbsenceRessource::IID})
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
    proxies->SetProxy(IServiceParametresAnnee::IID,
                      NouveauProxy(IServiceParametresAnnee::IID, static_cast<IServiceParametresAnnee*>(this)));
    proxies->SetProxy(IServiceAbsenceRessource::IID,
                      NouveauProxy(IServiceAbsenceRessource::IID, static_cast<IServiceAbsenceRessource*>(this)));
  }

  void ModifierNombreSemaines(uint32_t AValeur) override {
    Appels.push_back("Annee.ModifierNombreSemaines " + std::to_string(AValeur));
    if (TParametresAnnee* annee = BlocParametresDeClasse<TParametresAnnee>(FBase)) annee->SetNombreSemaines(AValeur);
  }
  void ModifierDomainesFrequences(TypeFrequencePlace AFreqPlace, const TypeDomaine& AValeur,
                                  bool AvecActualisationDomainesCours) override {
    Appels.push_back("Annee.ModifierDomainesFrequences " + std::to_string(static_cast<uint32_t>(AFreqPlace)) + " " +
                     AValeur.ToString() + " " + (AvecActualisationDomainesCours ? "1" : "0"));
  }
  void Supprimer(uint32_t ANumeroAbsenceRessource) override {
    Appels.push_back("Absence.Supprimer " + std::to_string(ANumeroAbsenceRessource));
  }
  IPtr<IResultat> SupprimerTableau(const TCardinalDynArray& ATableau, TypeOptionOperationTableau) override {
    for (uint32_t numero : ATableau) Supprimer(numero);
    return nullptr;
  }

  std::vector<std::string> Appels;

 protected:
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override {
    return TrouverInterface<IServiceParametresAnnee>(this, iid, obj) ||
           TrouverInterface<IServiceAbsenceRessource>(this, iid, obj) || TObjetInterfacable::ObtenirInterface(iid, obj);
  }

 private:
  TBaseXi* FBase = nullptr;
  UniqueObjet<TListeProxiesServicesInvocables> FListePropre;
};

}  // namespace nv::test
