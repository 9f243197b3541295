// A recording double of the services of the families, levels, calendar periods, folder objects, rooms
// and sites, as their initial-articles managers call them: each call is noted ("Niveau.Creer 2NDE",
// "ObjetDossier.Modifier 3 Envoi courrier 4 0", ...), then the article is created or modified through the
// table's storage object (so the change is a command), unless Echec is set, when the call raises. A
// creation by label makes a user article, as the services do; the caller gives it its origin.
// `Enregistrer` puts it on the proxy list of a shared base.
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
#include "model/shared/service_drv_niveaux_pays_salles.h"
#include "model/shared/table_drv_calendrier.h"
#include "model/shared/table_drv_meta_matiere.h"
#include "model/shared/table_drv_niveau.h"
#include "model/shared/table_drv_salle.h"

namespace nv::test {

class TServicesNiveauxPaysSallesEssai : public TObjetInterfacable,
                                        public virtual TNonAttendu<IServiceMetaMatiere>,
                                        public virtual TNonAttendu<IServicePeriodeCalendrier>,
                                        public virtual TNonAttendu<IServiceObjetDossier>,
                                        public virtual TNonAttendu<IServiceSalle>,
                                        public virtual TNonAttendu<IServiceSite> {
  NV_CLASSE(TServicesNiveauxPaysSallesEssai, TObjetInterfacable)
 public:
  TServicesNiveauxPaysSallesEssai() : TObjetInterfacable(false) {}

  void Enregistrer(TNetBase* ANetBase, TBaseXiDrv* ABaseXi) {
    NetBase = ANetBase;
    BaseXi = ABaseXi;
    TListeProxiesServicesInvocables* proxies = ABaseXi->ListeProxies();
    proxies->SetProxy(IServiceMetaMatiere::IID,
                      NouveauProxy(IServiceMetaMatiere::IID, static_cast<IServiceMetaMatiere*>(this)));
    proxies->SetProxy(IServiceNiveau::IID, NouveauProxy(IServiceNiveau::IID, static_cast<IServiceNiveau*>(&Niveaux)));
    proxies->SetProxy(IServicePeriodeCalendrier::IID,
                      NouveauProxy(IServicePeriodeCalendrier::IID, static_cast<IServicePeriodeCalendrier*>(this)));
    proxies->SetProxy(IServiceObjetDossier::IID,
                      NouveauProxy(IServiceObjetDossier::IID, static_cast<IServiceObjetDossier*>(this)));
    proxies->SetProxy(IServiceSalle::IID, NouveauProxy(IServiceSalle::IID, static_cast<IServiceSalle*>(this)));
    proxies->SetProxy(IServiceSite::IID, NouveauProxy(IServiceSite::IID, static_cast<IServiceSite*>(this)));
  }

  IPtr<IResultat> Creer(const std::string& ALibelle, const std::string& ALibelleLong, uint32_t& ANumeroCree) override {
    Noter("MetaMatiere.Creer " + ALibelle + " / " + ALibelleLong);
    TypeMetaMatiere m;
    BaseXi->FMetaMatiere->InitialiserArticle(m);
    m.Libelle = TypeChaineCourte30(ALibelle);
    m.LibelleLong = TypeChaineCourte50(ALibelleLong);
    ANumeroCree = Creer("METAMATIERE", &m);
    return nullptr;
  }
  void Creer(const std::string& ALibelle, uint32_t& ANumeroCree) override { CreerParLibelle(ALibelle, ANumeroCree); }
  void CreerParLibelle(const std::string& ALibelle, uint32_t& ANumeroCree) {
    // The levels and the rooms create by label alike: Cible says which table the test serves.
    Noter(Cible + ".Creer " + ALibelle);
    if (Cible == "Salle") {
      TypeSalle s;
      BaseXi->FSalle->InitialiserArticle(s);
      s.Nom = ALibelle;
      ANumeroCree = Creer("SALLE", &s);
    } else {
      TypeNiveau n;
      BaseXi->FNiveau->InitialiserArticle(n);
      n.Libelle = ALibelle;
      ANumeroCree = Creer("NIVEAU", &n);
    }
  }
  void Creer(TypeOrigineCreationPeriodeCalendrier AOrigine, const std::string& ALibelle,
             const TypeDomaineHebdomadaire& ASemaines, uint32_t ANumeroCalendrier, uint32_t& ANumeroCree) override {
    const TypeDomaine domaine = TypeDomaine::DepuisDomaineHebdomadaire(ASemaines);
    Noter("PeriodeCalendrier.Creer " + Ordinal(AOrigine) + " [" + ALibelle + "] " + std::to_string(domaine.Valeur()) +
          " " + std::to_string(ANumeroCalendrier));
    TypePeriodeCalendrier p;
    BaseXi->FPeriodeCalendrier->InitialiserArticle(p);
    p.OrigineCreation = AOrigine;
    p.Libelle = TypeChaineCourte25(ALibelle);
    p.LibelleRacine = TypeChaineCourte25(ALibelle);
    p.DomainePeriode = domaine;
    ANumeroCree = Creer("PERIODECALENDRIER", &p);
  }
  IPtr<IResultat> Creer(TypeObjetDossier& AObjet, uint32_t& ANumeroCree) override {
    Noter("ObjetDossier.Creer " + AObjet.Libelle + " " + Ordinal(AObjet.GenreCategorieDossier) + " " +
          Ordinal(AObjet.OrigineCreation) + " " + (AObjet.DossierObligatoire ? "1" : "0") + " " +
          std::to_string(AObjet.Couleur));
    ANumeroCree = Creer("OBJETDOSSIER", &AObjet);
    return nullptr;
  }
  IPtr<IResultat> Modifier(uint32_t ANumero, TypeObjetDossier& AObjet) override {
    Noter("ObjetDossier.Modifier " + std::to_string(ANumero) + " " + AObjet.Libelle + " " +
          Ordinal(AObjet.GenreCategorieDossier) + " " + Ordinal(AObjet.OrigineCreation));
    NetBase->NetXiParNomDonnee("OBJETDOSSIER")->NetModifierArticle(ANumero, &AObjet);
    return nullptr;
  }
  void CreerSurModele(TypeSite& ASite, uint32_t& ANumeroCree) override {
    Noter("Site.CreerSurModele " + static_cast<std::string>(ASite.Nom) + " " + Ordinal(ASite.OrigineCreation) + " " +
          std::to_string(ASite.Couleur));
    ANumeroCree = Creer("SITE", &ASite);
  }

  // The levels' service answers apart: its creation by label answers a result, the rooms' none.
  class TNiveauxEssai : public TObjetInterfacable, public virtual TNonAttendu<IServiceNiveau> {
   public:
    explicit TNiveauxEssai(TServicesNiveauxPaysSallesEssai& AServices)
        : TObjetInterfacable(false), FServices(AServices) {}
    IPtr<IResultat> Creer(const std::string& ALibelle, uint32_t& ANumeroCree) override {
      FServices.CreerParLibelle(ALibelle, ANumeroCree);
      return nullptr;
    }

   protected:
    bool ObtenirInterface(const TGUID& iid, IInterface** obj) override {
      return TrouverInterface<IServiceNiveau>(this, iid, obj) || TObjetInterfacable::ObtenirInterface(iid, obj);
    }

   private:
    TServicesNiveauxPaysSallesEssai& FServices;
  };

  TNiveauxEssai Niveaux{*this};
  TNetBase* NetBase = nullptr;
  TBaseXiDrv* BaseXi = nullptr;
  // "Niveau" or "Salle": the table a creation by name goes to.
  std::string Cible = "Niveau";
  std::vector<std::string> Appels;
  bool Echec = false;

 protected:
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override {
    return TrouverInterface<IServiceMetaMatiere>(this, iid, obj) ||
           TrouverInterface<IServicePeriodeCalendrier>(this, iid, obj) ||
           TrouverInterface<IServiceObjetDossier>(this, iid, obj) || TrouverInterface<IServiceSalle>(this, iid, obj) ||
           TrouverInterface<IServiceSite>(this, iid, obj) || TObjetInterfacable::ObtenirInterface(iid, obj);
  }

 private:
  template <class E>
  static std::string Ordinal(E AValeur) {
    return std::to_string(static_cast<int>(AValeur));
  }
  void Noter(const std::string& AAppel) {
    Appels.push_back(AAppel);
    if (Echec) throw Exception("service en échec");
  }
  uint32_t Creer(const char* ADonnee, void* AArticle) {
    return NetBase->NetXiParNomDonnee(ADonnee)->NetCreerArticle(AArticle);
  }
};

}  // namespace nv::test
