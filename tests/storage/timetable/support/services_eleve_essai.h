// A recording double of the pupils' service, as the storage of older bases calls it: each call is noted
// ("Eleve.CreerSurModele Dupont Jean Marc 1" with the delegate flag, "Eleve.ModifierVilleNaissanceTableau
// 3,4 7" with the pupils and the town), then the pupil is created in the in-memory table or the pupils'
// birth town set (a pupil's contact details likewise, "Eleve.ModifierCoordonnees 4 0 0"), unless Echec is
// set, when the call raises; any other method of the service raises as not expected. `Enregistrer` puts it
// on the proxy list of a base.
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
#include "model/timetable/base_xi_zyv.h"
#include "model/timetable/service_zyv_eleve.h"
#include "model/timetable/table_zyv_eleve.h"

namespace nv::test {

class TServiceEleveEssai : public TObjetInterfacable, public virtual TNonAttendu<IServiceEleve> {
  NV_CLASSE(TServiceEleveEssai, TObjetInterfacable)
 public:
  TServiceEleveEssai() : TObjetInterfacable(false) {}

  void Enregistrer(TBaseXiZYV* ABaseXi) {
    BaseXi = ABaseXi;
    ABaseXi->ListeProxies()->SetProxy(IServiceEleve::IID,
                                      NouveauProxy(IServiceEleve::IID, static_cast<IServiceEleve*>(this)));
  }

  void CreerSurModele(TypeEleve& AEleve, uint32_t& ANumeroCree) override {
    Noter("Eleve.CreerSurModele " + AEleve.Nom.VersChaine() + " " + AEleve.Prenom.VersChaine() + " " +
          (AEleve.EstDelegue ? "1" : "0"));
    ANumeroCree = BaseXi->FEleve->CreerCS(AEleve);
  }
  IPtr<IResultat> ModifierVilleNaissanceTableau(const TCardinalDynArray& ATableauEleves, uint32_t ANumeroVille,
                                                TypeOptionOperationTableau) override {
    std::string eleves;
    for (uint32_t numero : ATableauEleves) eleves += (eleves.empty() ? "" : ",") + std::to_string(numero);
    Noter("Eleve.ModifierVilleNaissanceTableau " + eleves + " " + std::to_string(ANumeroVille));
    for (uint32_t numero : ATableauEleves) {
      TypeEleve eleve = BaseXi->FEleve->Get(numero);
      eleve.InfoNaissance.NumeroVilleNaissance = ANumeroVille;
      BaseXi->FEleve->ModifierCS(numero, eleve);
    }
    return nullptr;
  }

  // Not called by the storage: noted only.
  IPtr<IResultat> ModifierNomDivisionGEPTableau(const TCardinalDynArray&, const std::string& ANomDivisionGEP,
                                                TypeOptionOperationTableau) override {
    Noter("Eleve.ModifierNomDivisionGEPTableau " + ANomDivisionGEP);
    return nullptr;
  }

  // Noted with the pupil and the records; the pupil then points to the new record.
  void ModifierCoordonnees(uint32_t ANumeroEleve, uint32_t ANumeroCoordonnees, bool AAvecSuppression) override {
    Noter("Eleve.ModifierCoordonnees " + std::to_string(ANumeroEleve) + " " + std::to_string(ANumeroCoordonnees) + " " +
          (AAvecSuppression ? "1" : "0"));
    TypeEleve eleve = BaseXi->FEleve->Get(ANumeroEleve);
    eleve.NumeroCoordonnees = ANumeroCoordonnees;
    BaseXi->FEleve->ModifierCS(ANumeroEleve, eleve);
  }

  // Not called by the storage: noted with the pupils and the country, then set.
  IPtr<IResultat> ModifierPaysNationaliteTableau(const TCardinalDynArray& ATableauEleves, uint32_t ANumeroPays,
                                                 TypeOptionOperationTableau) override {
    NoterPays("ModifierPaysNationaliteTableau", ATableauEleves, ANumeroPays);
    for (uint32_t numero : ATableauEleves) {
      TypeEleve eleve = BaseXi->FEleve->Get(numero);
      eleve.InfoNaissance.NumeroPaysNat = ANumeroPays;
      BaseXi->FEleve->ModifierCS(numero, eleve);
    }
    return nullptr;
  }
  IPtr<IResultat> ModifierPaysNaissanceTableau(const TCardinalDynArray& ATableauEleves, uint32_t ANumeroPays,
                                               TypeOptionOperationTableau) override {
    NoterPays("ModifierPaysNaissanceTableau", ATableauEleves, ANumeroPays);
    for (uint32_t numero : ATableauEleves) {
      TypeEleve eleve = BaseXi->FEleve->Get(numero);
      eleve.InfoNaissance.NumeroPaysNaissance = ANumeroPays;
      BaseXi->FEleve->ModifierCS(numero, eleve);
    }
    return nullptr;
  }

  // Not called by the storage: noted with the pupils and the record, then set (for that year where there is one).
  IPtr<IResultat> ModifierProvenanceTableau(const TCardinalDynArray& ATableauEleves, uint32_t ANumero,
                                            TypeOptionOperationTableau) override {
    NoterPays("ModifierProvenanceTableau", ATableauEleves, ANumero);
    Ecrire(ATableauEleves, [&](TypeEleve& e) { e.NumeroProvenance = ANumero; });
    return nullptr;
  }
  IPtr<IResultat> ModifierMotifDeSortieTableau(const TCardinalDynArray& ATableauEleves, uint32_t ANumero,
                                               TypeOptionOperationTableau) override {
    NoterPays("ModifierMotifDeSortieTableau", ATableauEleves, ANumero);
    Ecrire(ATableauEleves, [&](TypeEleve& e) { e.NumeroMotifDeSortie = ANumero; });
    return nullptr;
  }
  IPtr<IResultat> ModifierRegimeEleveTableau(const TCardinalDynArray& ATableauEleves, uint32_t ANumero,
                                             TypeGenreAnnee AGenreAnnee, TypeOptionOperationTableau) override {
    NoterPays("ModifierRegimeEleveTableau", ATableauEleves, ANumero);
    Ecrire(ATableauEleves, [&](TypeEleve& e) { e.InfosAnnees[AGenreAnnee].NumeroRegimeEleve = ANumero; });
    return nullptr;
  }
  IPtr<IResultat> ModifierRegimeSortieTableau(const TCardinalDynArray& ATableauEleves, uint32_t ANumero,
                                              TypeGenreAnnee AGenreAnnee, TypeOptionOperationTableau) override {
    NoterPays("ModifierRegimeSortieTableau", ATableauEleves, ANumero);
    Ecrire(ATableauEleves, [&](TypeEleve& e) { e.InfosAnnees[AGenreAnnee].NumeroRegimeSortie = ANumero; });
    return nullptr;
  }

  TBaseXiZYV* BaseXi = nullptr;
  std::vector<std::string> Appels;
  bool Echec = false;

 protected:
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override {
    return TrouverInterface<IServiceEleve>(this, iid, obj) || TObjetInterfacable::ObtenirInterface(iid, obj);
  }

 private:
  template <class F>
  void Ecrire(const TCardinalDynArray& AEleves, F AChanger) {
    for (uint32_t numero : AEleves) {
      TypeEleve eleve = BaseXi->FEleve->Get(numero);
      AChanger(eleve);
      BaseXi->FEleve->ModifierCS(numero, eleve);
    }
  }
  void NoterPays(const char* AMethode, const TCardinalDynArray& AEleves, uint32_t APays) {
    std::string eleves;
    for (uint32_t numero : AEleves) eleves += (eleves.empty() ? "" : ",") + std::to_string(numero);
    Noter(std::string("Eleve.") + AMethode + " " + eleves + " " + std::to_string(APays));
  }
  void Noter(const std::string& AAppel) {
    Appels.push_back(AAppel);
    if (Echec) throw Exception("service en échec");
  }
};

}  // namespace nv::test
