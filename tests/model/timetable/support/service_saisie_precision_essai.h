// A double of the precision-entry service (`IServiceSaisiePrecision`) that stores the entries in the
// base's precision-entry table as the table's checked changes would (CreerCS, ModifierCS keeping the
// stored ident, DetruireCS: the reference checks apply, "Article inexistant" for a missing entry), and
// notes each call as a line ("SaisiePrecision.Supprimer 4"). It can be told to fail: `EchecAuAppel` n
// makes the n-th call from now on (1 = the next) raise before anything is written, `EchecToujours` makes
// every call raise. `Enregistrer` puts it on the proxy list of a base (a list of its own when the base
// has none), where `TBaseXi::GetService<I>()` finds it; the double takes itself off the list when it is
// destroyed.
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
#include "model/timetable/base_xi_zyv.h"
#include "model/timetable/service_zyv_saisie_precision.h"
#include "model/timetable/support/services_non_attendus_zyv.h"
#include "model/timetable/table_zyv_saisie_precision.h"

namespace nv::test {

class TServiceSaisiePrecisionEssai : public TObjetInterfacable, public virtual TNonAttendu<IServiceSaisiePrecision> {
  NV_CLASSE(TServiceSaisiePrecisionEssai, TObjetInterfacable)
 public:
  TServiceSaisiePrecisionEssai() : TObjetInterfacable(false) {}
  ~TServiceSaisiePrecisionEssai() override {
    if (!FBase) return;
    if (TListeProxiesServicesInvocables* proxies = FBase->ListeProxies())
      proxies->SetProxy(IServiceSaisiePrecision::IID, nullptr);
    if (FBase->ListeProxies() == FListePropre.get()) TSetupBaseXi::SetListeProxies(FBase, nullptr);
  }

  void Enregistrer(TBaseXiZYV* ABase) {
    FBase = ABase;
    if (!ABase->ListeProxies()) {
      FListePropre.reset(Creer<TListeProxiesServicesInvocables>());
      TSetupBaseXi::SetListeProxies(ABase, FListePropre.get());
    }
    ABase->ListeProxies()->SetProxy(
        IServiceSaisiePrecision::IID,
        NouveauProxy(IServiceSaisiePrecision::IID, static_cast<IServiceSaisiePrecision*>(this)));
  }

  void CreerSurModele(TypeSaisiePrecision& ASaisie, uint32_t& ANumeroCree) override {
    Appel("CreerSurModele " + N(ASaisie.NumeroRelationCoursRessource) + " " +
          std::to_string(ASaisie.IndiceGroupePrecision));
    ANumeroCree = Table().CreerCS(ASaisie);
  }
  void Supprimer(uint32_t ANumero) override {
    Appel("Supprimer " + N(ANumero));
    Table().DetruireCS(ANumero);
  }
  IPtr<IResultat> SupprimerTableau(const TCardinalDynArray& ANumeros, TypeOptionOperationTableau) override {
    Appel("SupprimerTableau");
    for (uint32_t numero : ANumeros) Table().DetruireCS(numero);
    return nullptr;
  }
  IPtr<IResultat> SupprimerToutes(TypeOptionOperationTableau AOption) override {
    Appel("SupprimerToutes");
    TCardinalDynArray numeros;
    for (uint32_t n = 1, restants = Table().NombreArticles(); restants > 0; ++n)
      if (Table().Existe(n)) {
        numeros.push_back(n);
        --restants;
      }
    for (uint32_t numero : numeros) Table().DetruireCS(numero);
    (void)AOption;
    return nullptr;
  }
  void ModifierFormePrecision(uint32_t ANumero, TypeFormePrecision AForme) override {
    Appel("ModifierFormePrecision " + N(ANumero) + " " + N(static_cast<uint32_t>(AForme)));
    Champ(ANumero, [&](TypeSaisiePrecision& s) { s.FormePrecision = AForme; });
  }
  void ModifierPartition(uint32_t ANumero, uint32_t APartition) override {
    Appel("ModifierPartition " + N(ANumero) + " " + N(APartition));
    Champ(ANumero, [&](TypeSaisiePrecision& s) { s.NumeroPartitionImposee = APartition; });
  }
  IPtr<IResultat> ModifierPartitionTableau(const TCardinalDynArray& ANumeros, uint32_t APartition,
                                           TypeOptionOperationTableau) override {
    Appel("ModifierPartitionTableau");
    for (uint32_t n : ANumeros) Champ(n, [&](TypeSaisiePrecision& s) { s.NumeroPartitionImposee = APartition; });
    return nullptr;
  }
  void ModifierMatiere(uint32_t ANumero, uint32_t AMatiere) override {
    Appel("ModifierMatiere " + N(ANumero) + " " + N(AMatiere));
    Champ(ANumero, [&](TypeSaisiePrecision& s) { s.NumeroMatierePrecisee = AMatiere; });
  }
  IPtr<IResultat> ModifierMatiereTableau(const TCardinalDynArray& ANumeros, uint32_t AMatiere,
                                         TypeOptionOperationTableau) override {
    Appel("ModifierMatiereTableau");
    for (uint32_t n : ANumeros) Champ(n, [&](TypeSaisiePrecision& s) { s.NumeroMatierePrecisee = AMatiere; });
    return nullptr;
  }
  void ModifierAlternance(uint32_t ANumero, uint32_t AAlternance) override {
    Appel("ModifierAlternance " + N(ANumero) + " " + N(AAlternance));
    Champ(ANumero, [&](TypeSaisiePrecision& s) { s.NumeroAlternancePrecisee = AAlternance; });
  }
  IPtr<IResultat> ModifierAlternanceTableau(const TCardinalDynArray& ANumeros, uint32_t AAlternance,
                                            TypeOptionOperationTableau) override {
    Appel("ModifierAlternanceTableau");
    for (uint32_t n : ANumeros) Champ(n, [&](TypeSaisiePrecision& s) { s.NumeroAlternancePrecisee = AAlternance; });
    return nullptr;
  }
  void ModifierPonderation(uint32_t ANumero, uint32_t APonderation) override {
    Appel("ModifierPonderation " + N(ANumero) + " " + N(APonderation));
    Champ(ANumero, [&](TypeSaisiePrecision& s) { s.NumeroPonderationPrecisee = APonderation; });
  }
  IPtr<IResultat> ModifierPonderationTableau(const TCardinalDynArray& ANumeros, uint32_t APonderation,
                                             TypeOptionOperationTableau) override {
    Appel("ModifierPonderationTableau");
    for (uint32_t n : ANumeros) Champ(n, [&](TypeSaisiePrecision& s) { s.NumeroPonderationPrecisee = APonderation; });
    return nullptr;
  }
  // The stored entry keeps its ident, whatever the record carries.
  void ModifierSurModele(uint32_t ANumero, TypeSaisiePrecision& ASaisie) override {
    Appel("ModifierSurModele " + N(ANumero));
    Table().ExceptionSurReferencesInvalides(ASaisie);
    ASaisie.Ident = Table().Get(ANumero).Ident;
    Table().ModifierCS(ANumero, ASaisie);
  }

  std::vector<std::string> Appels;
  // The n-th call from now on raises (1 = the next one); 0: none.
  uint32_t EchecAuAppel = 0;
  bool EchecToujours = false;

 protected:
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override {
    return TrouverInterface<IServiceSaisiePrecision>(this, iid, obj) || TObjetInterfacable::ObtenirInterface(iid, obj);
  }

 private:
  static std::string N(uint32_t AValeur) { return std::to_string(AValeur); }
  TXiSaisiePrecision& Table() { return *FBase->FSaisiePrecision; }
  void Appel(std::string ALigne) {
    Appels.push_back("SaisiePrecision." + ALigne);
    const bool echec = EchecToujours || (EchecAuAppel != 0 && --EchecAuAppel == 0);
    if (echec) throw Exception("Échec du service de saisie de précision (essai)");
  }
  template <class F>
  void Champ(uint32_t ANumero, F AFaire) {
    TypeSaisiePrecision s = Table().Get(ANumero);
    AFaire(s);
    Table().ModifierCS(ANumero, s);
  }

  TBaseXiZYV* FBase = nullptr;
  UniqueObjet<TListeProxiesServicesInvocables> FListePropre;
};

}  // namespace nv::test
