// A recording double of the services of the staff administration tables and of the staff and teachers'
// rights profiles, as their initial-articles managers call them: each call is noted ("Statut.Creer
// Définitif 0 2", "ModaliteService.Creer MI-TMPS", "AutorisationPersonnel.Creer Profil 1",
// "AutorisationProfesseur.CreerSurModele Profil 2 2", "AutorisationProfesseur.ModifierSurModele 3 1"),
// then the article is created or replaced in the in-memory table (`CreerCS`, `ModifierCS`), unless
// Echec is set, when the call raises. `Enregistrer` puts it on the proxy list of a shared base.
//
// Ownership: the test owns the double (and its per-interface objects); the base is borrowed. Header
// only; one thread.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/objet_interfacable.h"
#include "kernel/proxies_services.h"
#include "kernel/support/proxies_fixtures.h"
#include "model/params/support/services_non_attendus_modele.h"
#include "model/shared/base_xi_drv.h"
#include "model/shared/service_drv_personnel.h"
#include "model/shared/table_drv_autorisation_personnel.h"
#include "model/shared/table_drv_autorisation_professeur.h"
#include "model/shared/table_drv_grades_statuts.h"
#include "model/shared/table_drv_modalites_professeur.h"

namespace nv::test {

// One service whose only call is a creation from a label (the lists and the staff profiles).
template <class I>
class TServiceLibelleEssai : public TObjetInterfacable, public virtual TNonAttendu<I> {
 public:
  TServiceLibelleEssai() : TObjetInterfacable(false) {}
  // The interface's own result type (none, or a result for the staff profiles).
  using TRetour = decltype(std::declval<I&>().Creer(std::declval<const std::string&>(), std::declval<uint32_t&>()));
  TRetour Creer(const std::string& ALibelle, uint32_t& ANumeroCree) override {
    ANumeroCree = Faire(ALibelle);
    return TRetour();
  }
  std::function<uint32_t(const std::string&)> Faire;

 protected:
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override {
    return TrouverInterface<I>(this, iid, obj) || TObjetInterfacable::ObtenirInterface(iid, obj);
  }
};

class TServicesPersonnelEssai : public TObjetInterfacable,
                                public virtual TNonAttendu<IServiceStatut>,
                                public virtual TNonAttendu<IServiceAutorisationProfesseur> {
  NV_CLASSE(TServicesPersonnelEssai, TObjetInterfacable)
 public:
  TServicesPersonnelEssai() : TObjetInterfacable(false) {}

  void Enregistrer(TBaseXiDrv* ABaseXi) {
    BaseXi = ABaseXi;
    Proxy<IServiceStatut>(this);
    Proxy<IServiceAutorisationProfesseur>(this);
    Affectations.Faire = [this](const std::string& L) {
      return CreerListe(*BaseXi->FModaliteAffectation, "ModaliteAffectation", L);
    };
    Services.Faire = [this](const std::string& L) {
      return CreerListe(*BaseXi->FModaliteService, "ModaliteService", L);
    };
    Natures.Faire = [this](const std::string& L) { return CreerListe(*BaseXi->FNatureSupport, "NatureSupport", L); };
    ProfilsPersonnel.Faire = [this](const std::string& L) {
      Noter("AutorisationPersonnel.Creer " + L);
      TypeAutorisationPersonnel p;
      BaseXi->FAutorisationPersonnel->InitialiserArticle(p);
      p.Libelle = TypeChaineCourte30(L);
      return BaseXi->FAutorisationPersonnel->CreerCS(p);
    };
    Proxy<IServiceModaliteAffectation>(&Affectations);
    Proxy<IServiceModaliteService>(&Services);
    Proxy<IServiceNatureSupport>(&Natures);
    Proxy<IServiceAutorisationPersonnel>(&ProfilsPersonnel);
  }

  // Noted with the label, the kind and the origin.
  void Creer(const std::string& ALibelle, TypeStatutProfesseur AStatut, TypeOrigineCreationStatutProfesseur AOrigine,
             uint32_t& ANumeroCree) override {
    Noter("Statut.Creer " + ALibelle + " " + Ordinal(AStatut) + " " + Ordinal(AOrigine));
    TypeStatut s;
    BaseXi->FStatut->InitialiserArticle(s);
    s.Libelle = TypeChaineCourte50(ALibelle);
    s.Statut = AStatut;
    s.OrigineCreation = AOrigine;
    ANumeroCree = BaseXi->FStatut->CreerCS(s);
  }
  // Noted with the label and the origin.
  IPtr<IResultat> CreerSurModele(TypeAutorisationProfesseur& AProfil, uint32_t& ANumeroCree) override {
    Noter("AutorisationProfesseur.CreerSurModele " + AProfil.Libelle + " " + Ordinal(AProfil.OrigineCreation));
    ANumeroCree = BaseXi->FAutorisationProfesseur->CreerCS(AProfil);
    return nullptr;
  }
  // Noted with the number and the origin sent.
  IPtr<IResultat> ModifierSurModele(uint32_t ANumero, TypeAutorisationProfesseur& AProfil) override {
    Noter("AutorisationProfesseur.ModifierSurModele " + std::to_string(ANumero) + " " +
          Ordinal(AProfil.OrigineCreation));
    BaseXi->FAutorisationProfesseur->ModifierCS(ANumero, AProfil);
    return nullptr;
  }

  TBaseXiDrv* BaseXi = nullptr;
  std::vector<std::string> Appels;
  bool Echec = false;
  TServiceLibelleEssai<IServiceModaliteAffectation> Affectations;
  TServiceLibelleEssai<IServiceModaliteService> Services;
  TServiceLibelleEssai<IServiceNatureSupport> Natures;
  TServiceLibelleEssai<IServiceAutorisationPersonnel> ProfilsPersonnel;

 protected:
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override {
    return TrouverInterface<IServiceStatut>(this, iid, obj) ||
           TrouverInterface<IServiceAutorisationProfesseur>(this, iid, obj) ||
           TObjetInterfacable::ObtenirInterface(iid, obj);
  }

 private:
  template <class I>
  void Proxy(I* AImpl) {
    BaseXi->ListeProxies()->SetProxy(I::IID, NouveauProxy(I::IID, AImpl));
  }
  template <class E>
  static std::string Ordinal(E AValeur) {
    return std::to_string(static_cast<int>(AValeur));
  }
  template <class TTable>
  uint32_t CreerListe(TTable& ATable, const std::string& ANom, const std::string& ALibelle) {
    Noter(ANom + ".Creer " + ALibelle);
    std::decay_t<decltype(ATable.Get(1))> article{};
    ATable.InitialiserArticle(article);
    article.Libelle = TypeChaineCourte25(ALibelle);
    return ATable.CreerCS(article);
  }
  void Noter(const std::string& AAppel) {
    Appels.push_back(AAppel);
    if (Echec) throw Exception("service en échec");
  }
};

}  // namespace nv::test
