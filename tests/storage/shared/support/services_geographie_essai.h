// A recording double of the services of the departments, towns, zones, kinds of establishment and base
// establishments, as the storage of the shared tables calls them: each call is noted
// ("Departement.Creer 001 1", "Ville.Creer Lyon 2", "Ville.ModifierDepartement 3 2", "Zone.Creer PU Secteur",
// "GenreEtablissement.Creer COLLEGE", "EtablissementBase.Creer 0 NORVANE "), then the article is created
// or changed in the in-memory table (`CreerCS`, `ModifierCS`), unless Echec is set, when the call raises.
// The department's code is normalised and a town's empty label refused, as the services do; a base
// establishment is created over a new establishment of that name.
// Two doubles (their creations share a signature); `Enregistrer` puts one on the proxy list of a shared
// base.
//
// Ownership: the test owns the double; the base is borrowed. Header only; one thread.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/objet_interfacable.h"
#include "kernel/proxies_services.h"
#include "kernel/support/proxies_fixtures.h"
#include "model/params/service_drv_etablissement.h"
#include "model/params/support/services_non_attendus_modele.h"
#include "model/shared/base_xi_drv.h"
#include "model/shared/service_drv_genre_etablissement.h"
#include "model/shared/service_drv_geographie.h"
#include "model/shared/table_drv_departement.h"
#include "model/shared/table_drv_etablissement.h"
#include "model/shared/table_drv_etablissement_base.h"
#include "model/shared/table_drv_genre_etablissement.h"
#include "model/shared/table_drv_ville.h"
#include "model/shared/table_drv_zone.h"

namespace nv::test {

// What both doubles share: the base, the calls noted, the failure asked for.
class TDoubleServicesEssai : public TObjetInterfacable {
  NV_CLASSE(TDoubleServicesEssai, TObjetInterfacable)
 public:
  TDoubleServicesEssai() : TObjetInterfacable(false) {}

  TBaseXiDrv* BaseXi = nullptr;
  std::vector<std::string> Appels;
  bool Echec = false;

 protected:
  template <class I>
  void Proxy(I* AService) {
    BaseXi->ListeProxies()->SetProxy(I::IID, NouveauProxy(I::IID, AService));
  }
  void Noter(const std::string& AAppel) {
    Appels.push_back(AAppel);
    if (Echec) throw Exception("service en échec");
  }
  friend class TEtablissementsBaseEssai;
};

// The departments, towns and zones.
class TServicesGeographieEssai : public TDoubleServicesEssai,
                                 public virtual TNonAttendu<IServiceDepartement>,
                                 public virtual TNonAttendu<IServiceVille>,
                                 public virtual TNonAttendu<IServiceZone> {
  NV_CLASSE(TServicesGeographieEssai, TDoubleServicesEssai)
 public:
  void Enregistrer(TBaseXiDrv* ABaseXi) {
    BaseXi = ABaseXi;
    Proxy<IServiceDepartement>(this);
    Proxy<IServiceVille>(this);
    Proxy<IServiceZone>(this);
  }

  // IServiceDepartement (its other methods raise)
  IPtr<IResultat> Creer(const std::string& ACode, const std::string& ALibelle, uint32_t& ANumeroCree) override {
    Noter("Departement.Creer " + ACode + " " + ALibelle);
    TypeDepartement d;
    BaseXi->FDepartement->InitialiserArticle(d);
    d.Code = TypeChaineCourte3(ACode);
    NormaliserCodeDepartement(d.Code);
    d.Libelle = TypeChaineCourte30(ALibelle);
    ANumeroCree = BaseXi->FDepartement->CreerCS(d);
    return nullptr;
  }
  // IServiceVille
  void Creer(const std::string& ALibelle, uint32_t ANumeroDepartement, uint32_t& ANumeroCree) override {
    Noter("Ville.Creer " + ALibelle + " " + std::to_string(ANumeroDepartement));
    if (ALibelle.empty()) throw Exception("Modification impossible");
    TypeVille v;
    BaseXi->FVille->InitialiserArticle(v);
    v.Libelle = ALibelle;
    v.NumeroDepartement = ANumeroDepartement;
    ANumeroCree = BaseXi->FVille->CreerCS(v);
  }
  void ModifierDepartement(uint32_t ANumeroVille, uint32_t ANumeroDepartement) override {
    Noter("Ville.ModifierDepartement " + std::to_string(ANumeroVille) + " " + std::to_string(ANumeroDepartement));
    TypeVille v = BaseXi->FVille->Get(ANumeroVille);
    v.NumeroDepartement = ANumeroDepartement;
    BaseXi->FVille->ModifierCS(ANumeroVille, v);
  }
  // IServiceZone
  IPtr<IResultat> Creer(const std::string& ALibelle, uint32_t& ANumeroCree) override {
    Noter("Zone.Creer " + ALibelle);
    TypeZone z;
    BaseXi->FZone->InitialiserArticle(z);
    z.Libelle = TypeChaineCourte20(ALibelle);
    ANumeroCree = BaseXi->FZone->CreerCS(z);
    return nullptr;
  }

 protected:
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override {
    return TrouverInterface<IServiceDepartement>(this, iid, obj) || TrouverInterface<IServiceVille>(this, iid, obj) ||
           TrouverInterface<IServiceZone>(this, iid, obj) || TDoubleServicesEssai::ObtenirInterface(iid, obj);
  }
};

// The base establishments' part of the kinds' double (their deletion answers a result, the kinds' none),
// noting on its owner.
class TEtablissementsBaseEssai : public TObjetInterfacable, public virtual TNonAttendu<IServiceEtablissementBase> {
  NV_CLASSE(TEtablissementsBaseEssai, TObjetInterfacable)
 public:
  explicit TEtablissementsBaseEssai(TDoubleServicesEssai& AProprietaire)
      : TObjetInterfacable(false), FProprietaire(AProprietaire) {}

  IPtr<IResultat> Creer(TypeRangEtablissement ARang, const std::string& ANom, const std::string& ANumeroRNE,
                        uint32_t& ANumeroCree) override {
    FProprietaire.Noter("EtablissementBase.Creer " + std::to_string(static_cast<int>(ARang)) + " " + ANom + " " +
                        ANumeroRNE);
    TypeEtablissement e;
    FProprietaire.BaseXi->FEtablissement->InitialiserArticle(e);
    e.Nom = ANom;
    e.NumeroRNE = ANumeroRNE;
    TypeEtablissementBase b;
    FProprietaire.BaseXi->FEtablissementBase->InitialiserArticle(b);
    b.Rang = ARang;
    b.NumeroEtablissement = FProprietaire.BaseXi->FEtablissement->CreerCS(e);
    ANumeroCree = FProprietaire.BaseXi->FEtablissementBase->CreerCS(b);
    return nullptr;
  }
  // The base establishments' other operations are not called by the storage: noted only.
  IPtr<IResultat> Supprimer(uint32_t ANumero) override {
    FProprietaire.Noter("EtablissementBase.Supprimer " + std::to_string(ANumero));
    return nullptr;
  }
  IPtr<IResultat> ModifierRang(uint32_t ANumero, TypeRangEtablissement) override {
    NoterModification("Rang", ANumero);
    return nullptr;
  }
  IPtr<IResultat> ModifierSensible(uint32_t ANumero, bool) override {
    NoterModification("Sensible", ANumero);
    return nullptr;
  }
  IPtr<IResultat> ModifierNumeroRNESconet(uint32_t ANumero, const std::string&) override {
    NoterModification("NumeroRNESconet", ANumero);
    return nullptr;
  }
  IPtr<IResultat> ModifierDateFichiersSconet(uint32_t ANumero, TDateTime) override {
    NoterModification("DateFichiersSconet", ANumero);
    return nullptr;
  }
  IPtr<IResultat> ModifierAnneeScolaireSconetEtablissement(uint32_t ANumero, int32_t) override {
    NoterModification("AnneeScolaireSconetEtablissement", ANumero);
    return nullptr;
  }
  IPtr<IResultat> ModifierOrigineConstructionEtablissement(uint32_t ANumero, TypeOrigineConstruction) override {
    NoterModification("OrigineConstructionEtablissement", ANumero);
    return nullptr;
  }
  IPtr<IResultat> ModifierOrigineConstructionTableauEtablissements(const TCardinalDynArray&, TypeOrigineConstruction,
                                                                   TypeOptionOperationTableau) override {
    FProprietaire.Noter("EtablissementBase.ModifierOrigineConstructionTableauEtablissements");
    return nullptr;
  }
  IPtr<IResultat> ModifierCheminExportTamBrixEtablissement(uint32_t ANumero, const std::string&) override {
    NoterModification("CheminExportTamBrixEtablissement", ANumero);
    return nullptr;
  }
  IPtr<IResultat> ModifierNumeroHebergementEtablissement(uint32_t ANumero, const std::string&) override {
    NoterModification("NumeroHebergementEtablissement", ANumero);
    return nullptr;
  }
  IPtr<IResultat> ModifierCheminExportSocleEntEtablissement(uint32_t ANumero, const std::string&) override {
    NoterModification("CheminExportSocleEntEtablissement", ANumero);
    return nullptr;
  }
  IPtr<IResultat> ModifierEtablissement(uint32_t ANumero, uint32_t) override {
    NoterModification("Etablissement", ANumero);
    return nullptr;
  }

 protected:
  void NoterModification(const char* AChamp, uint32_t ANumero) {
    FProprietaire.Noter(std::string("EtablissementBase.Modifier") + AChamp + " " + std::to_string(ANumero));
  }
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override {
    return TrouverInterface<IServiceEtablissementBase>(this, iid, obj) ||
           TObjetInterfacable::ObtenirInterface(iid, obj);
  }

 private:
  TDoubleServicesEssai& FProprietaire;
};

// The kinds of establishment (only their creation: the other methods raise) and the base establishments.
class TServicesEtablissementsBaseEssai : public TDoubleServicesEssai,
                                         public virtual TNonAttendu<IServiceGenreEtablissement> {
  NV_CLASSE(TServicesEtablissementsBaseEssai, TDoubleServicesEssai)
 public:
  void Enregistrer(TBaseXiDrv* ABaseXi) {
    BaseXi = ABaseXi;
    Proxy<IServiceGenreEtablissement>(this);
    Proxy<IServiceEtablissementBase>(&EtablissementsBase);
  }

  // IServiceGenreEtablissement
  void Creer(const std::string& ALibelle, uint32_t& ANumeroCree) override {
    Noter("GenreEtablissement.Creer " + ALibelle);
    TypeGenreEtablissement g;
    BaseXi->FGenreEtablissement->InitialiserArticle(g);
    g.Libelle = TypeChaineCourte25(ALibelle);
    ANumeroCree = BaseXi->FGenreEtablissement->CreerCS(g);
  }
  TEtablissementsBaseEssai EtablissementsBase{*this};

 protected:
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override {
    return TrouverInterface<IServiceGenreEtablissement>(this, iid, obj) ||
           TDoubleServicesEssai::ObtenirInterface(iid, obj);
  }
};

}  // namespace nv::test
