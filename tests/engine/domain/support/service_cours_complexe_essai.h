// A recording double of the complex-course service (`IServiceCoursComplexe`): `CreerSeancesCours` keeps
// the request it receives (`Requete`, with FValide false) and answers `Accepter`, with the group numbers
// `Groupes` (in group order) and the lessons `Fils`; `ChercherGroupeFinalCours` notes its arguments as a
// line ("ChercherGroupeFinalCours 12 Latin 3") and answers `GroupeFinal`. Nothing is written to the
// base. `Enregistrer` puts it on the proxy list of a base (a list of its own when the base has none),
// where `TBaseXi::GetService<I>()` finds it; the double takes itself off the list when it is destroyed.
//
// Ownership: the test owns the double; the base is borrowed. Header only; one thread.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/objet_interfacable.h"
#include "engine/domain/info_generation_seances.h"
#include "engine/domain/support/services_non_attendus_moteur.h"
#include "kernel/base_xi.h"
#include "kernel/proxies_services.h"
#include "kernel/support/proxies_fixtures.h"
#include "model/timetable/types_cours.h"

namespace nv::test {

class TServiceCoursComplexeEssai : public TObjetInterfacable, public virtual TNonAttendu<IServiceCoursComplexe> {
  NV_CLASSE(TServiceCoursComplexeEssai, TObjetInterfacable)
 public:
  TServiceCoursComplexeEssai() : TObjetInterfacable(false) {}
  ~TServiceCoursComplexeEssai() override {
    if (!FBase) return;
    if (TListeProxiesServicesInvocables* proxies = FBase->ListeProxies())
      proxies->SetProxy(IServiceCoursComplexe::IID, nullptr);
    if (FBase->ListeProxies() == FListePropre.get()) TSetupBaseXi::SetListeProxies(FBase, nullptr);
  }

  void Enregistrer(TBaseXi* ABase) {
    FBase = ABase;
    if (!ABase->ListeProxies()) {
      FListePropre.reset(Creer<TListeProxiesServicesInvocables>());
      TSetupBaseXi::SetListeProxies(ABase, FListePropre.get());
    }
    ABase->ListeProxies()->SetProxy(
        IServiceCoursComplexe::IID,
        NouveauProxy(IServiceCoursComplexe::IID, static_cast<IServiceCoursComplexe*>(this)));
  }

  bool CreerSeancesCours(uint32_t ANoCoursRacine, const TypeDomaine& ADomaine, TypeModeRepartitionCours AMode,
                         const TTabInfoPartition& APartitions, const TTabInfoPartie& AParties,
                         const TTabGenreRessourceEtNumero& ARessEleves, const TTabPrecisionProf& AProfs,
                         const TTabPrecisionGroupe& AGroupes, TCardinalDynArray& ANumerosGroupesSeances,
                         TCardinalDynArray& ANumerosCoursFils) override {
    ++NombreCreations;
    Requete = {};
    Requete.FNoCoursRacine = ANoCoursRacine;
    Requete.FDomaine = ADomaine;
    Requete.FMode = AMode;
    Requete.FTabPartitionsACreer = APartitions;
    Requete.FTabPartiesACreer = AParties;
    Requete.FTabRessEleves = ARessEleves;
    Requete.FPrecisionsProf = AProfs;
    Requete.FPrecisionsGroupe = AGroupes;
    ANumerosGroupesSeances = Groupes;
    ANumerosCoursFils = Fils;
    return Accepter;
  }
  uint32_t ChercherGroupeFinalCours(uint32_t ANoSeance, const std::string& APrefixeRequis,
                                    uint32_t AMatiereCaracteristique) override {
    Appels.push_back("ChercherGroupeFinalCours " + std::to_string(ANoSeance) + " " + APrefixeRequis + " " +
                     std::to_string(AMatiereCaracteristique));
    return GroupeFinal;
  }

  TypeRawInfoGenerationSeances Requete;
  int NombreCreations = 0;
  bool Accepter = true;
  TCardinalDynArray Groupes, Fils;
  uint32_t GroupeFinal = 0;
  std::vector<std::string> Appels;

 protected:
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override {
    return TrouverInterface<IServiceCoursComplexe>(this, iid, obj) || TObjetInterfacable::ObtenirInterface(iid, obj);
  }

 private:
  TBaseXi* FBase = nullptr;
  UniqueObjet<TListeProxiesServicesInvocables> FListePropre;
};

}  // namespace nv::test
