// A recording double of the services of the pupils' file tables that carry predefined or example
// articles (medical items, course labels, school exams, file places), as their initial-articles managers
// call them: each call is noted ("InfoMedicale.CreerSurModele Oeuf 7", "Etiquette.Supprimer 3"), then
// the article is created, changed or deleted through the table's storage object (so the change is a
// command), unless Echec is set, when the call raises. `Enregistrer` puts it on the proxy list of a
// shared base.
//
// Ownership: the test owns the double; the bases are borrowed. Header only; one thread.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/objet_interfacable.h"
#include "kernel/proxies_services.h"
#include "kernel/support/proxies_fixtures.h"
#include "model/params/support/services_non_attendus_modele.h"
#include "model/shared/base_xi_drv.h"
#include "model/shared/service_drv_dossiers_eleves.h"
#include "model/shared/table_drv_dossiers.h"
#include "model/shared/table_drv_etiquette_cours.h"
#include "model/shared/table_drv_medical.h"
#include "model/shared/table_drv_regimes_examens.h"

namespace nv::test {

// Answers three of the services itself and hands the course labels to a nested object. The methods
// share one path: the call is noted first, which raises when Echec is set, and only then is the
// storage object, found by its datum name, asked to make the change. A call made to fail therefore
// appears in Appels but leaves the table untouched. Changes to an existing article read the stored
// one first and send a whole record back.
class TServicesDossiersElevesEssai : public TObjetInterfacable,
                                     public virtual TNonAttendu<IServiceInfoMedicale>,
                                     public virtual TNonAttendu<IServiceExamenScolaire>,
                                     public virtual TNonAttendu<IServiceLieuDossier> {
  NV_CLASSE(TServicesDossiersElevesEssai, TObjetInterfacable)
 public:
  TServicesDossiersElevesEssai() : TObjetInterfacable(false) {}

  // Must run before any service call, since the methods use both base pointers unchecked. The
  // proxies are built on pointers into this double, so it has to live as long as they can be
  // called. Each cast selects the interface that matches the IID beside it.
  void Enregistrer(TNetBase* ANetBase, TBaseXiDrv* ABaseXi) {
    NetBase = ANetBase;
    BaseXi = ABaseXi;
    TListeProxiesServicesInvocables* proxies = ABaseXi->ListeProxies();
    proxies->SetProxy(IServiceInfoMedicale::IID,
                      NouveauProxy(IServiceInfoMedicale::IID, static_cast<IServiceInfoMedicale*>(this)));
    proxies->SetProxy(IServiceEtiquetteCours::IID,
                      NouveauProxy(IServiceEtiquetteCours::IID, static_cast<IServiceEtiquetteCours*>(&Etiquettes)));
    proxies->SetProxy(IServiceExamenScolaire::IID,
                      NouveauProxy(IServiceExamenScolaire::IID, static_cast<IServiceExamenScolaire*>(this)));
    proxies->SetProxy(IServiceLieuDossier::IID,
                      NouveauProxy(IServiceLieuDossier::IID, static_cast<IServiceLieuDossier*>(this)));
  }

  // Medical items.
  IPtr<IResultat> CreerSurModele(TypeInfoMedicale& AInfo, uint32_t& ANumeroCree) override {
    Noter("InfoMedicale.CreerSurModele " + AInfo.Libelle + " " + Ordinal(AInfo.OrigineCreation));
    // Two arguments select the private helper below, not the six-argument function for exams. The
    // caller's own record is passed, not a copy.
    ANumeroCree = Creer("INFOMEDICALE", &AInfo);
    return nullptr;
  }
  // The enum type of AOrigine is what separates this overload from the one for exams; both take a
  // number first.
  IPtr<IResultat> ModifierOrigineCreation(uint32_t ANumero, TypeOrigineCreationInfoMedicale AOrigine) override {
    Noter("InfoMedicale.ModifierOrigineCreation " + std::to_string(ANumero) + " " + Ordinal(AOrigine));
    // Works on a copy of the stored article, so the fields other than the origin go back with the
    // values they had.
    TypeInfoMedicale info = BaseXi->FInfoMedicale->Get(ANumero);
    info.OrigineCreation = AOrigine;
    NetBase->NetXiParNomDonnee("INFOMEDICALE")->NetModifierArticle(ANumero, &info);
    return nullptr;
  }

  // Course labels: answered apart, their procedures sharing names with the other services' functions.
  class TEtiquettesEssai : public TObjetInterfacable, public virtual TNonAttendu<IServiceEtiquetteCours> {
   public:
    explicit TEtiquettesEssai(TServicesDossiersElevesEssai& AServices)
        : TObjetInterfacable(false), FServices(AServices) {}
    // Returns nothing, unlike the other services' creations, so a failure can reach the caller
    // only as an exception.
    void CreerSurModele(TypeEtiquetteCours& AEtiquette, uint32_t& ANumeroCree) override {
      FServices.Noter("Etiquette.CreerSurModele " + AEtiquette.Raison + " " + Ordinal(AEtiquette.OrigineCreation));
      ANumeroCree = FServices.Creer("ETIQUETTECOURS", &AEtiquette);
    }
    void ModifierRaison(uint32_t ANumero, const std::string& ARaison) override {
      FServices.Noter("Etiquette.ModifierRaison " + std::to_string(ANumero) + " " + ARaison);
      // The whole label is read and sent back with just its reason replaced.
      TypeEtiquetteCours e = FServices.BaseXi->FEtiquetteCours->Get(ANumero);
      e.Raison = ARaison;
      FServices.NetBase->NetXiParNomDonnee("ETIQUETTECOURS")->NetModifierArticle(ANumero, &e);
    }
    void Supprimer(uint32_t ANumero) override {
      FServices.Noter("Etiquette.Supprimer " + std::to_string(ANumero));
      FServices.NetBase->NetXiParNomDonnee("ETIQUETTECOURS")->NetDetruireArticle(ANumero);
    }

   protected:
    // Only the label interface is added here; the other three are answered by the enclosing
    // double.
    bool ObtenirInterface(const TGUID& iid, IInterface** obj) override {
      return TrouverInterface<IServiceEtiquetteCours>(this, iid, obj) || TObjetInterfacable::ObtenirInterface(iid, obj);
    }

   private:
    TServicesDossiersElevesEssai& FServices;
  };
  // Built while the enclosing double is still under construction, before the members declared
  // further down. This works because the constructor merely stores the reference; it must not call
  // into the double.
  TEtiquettesEssai Etiquettes{*this};

  // School exams.
  IPtr<IResultat> Creer(TypeOrigineCreationExamenScolaire AOrigine, const std::string& AAbreviation,
                        const std::string& ALibelleCourt, const std::string& ALibelleLong,
                        const std::string& ALibelleOption, uint32_t& ANumeroCree) override {
    Noter("Examen.Creer " + AAbreviation + " " + Ordinal(AOrigine));
    TypeExamenScolaire e;
    // Gives the fields not set below the table's own initial values.
    BaseXi->FExamenScolaire->InitialiserArticle(e);
    e.OrigineCreation = AOrigine;
    e.Abreviation = TypeChaineCourte20(AAbreviation);
    e.LibelleCourt = TypeChaineCourte50(ALibelleCourt);
    e.LibelleLong = TypeChaineCourte80(ALibelleLong);
    e.LibelleOption = TypeChaineCourte50(ALibelleOption);
    // Reached only if the note did not raise; on failure ANumeroCree keeps the value the caller
    // gave it.
    ANumeroCree = Creer("EXAMENSCOLAIRE", &e);
    return nullptr;
  }
  IPtr<IResultat> ModifierOrigineCreation(uint32_t ANumero, TypeOrigineCreationExamenScolaire AOrigine) override {
    Noter("Examen.ModifierOrigineCreation " + std::to_string(ANumero) + " " + Ordinal(AOrigine));
    TypeExamenScolaire e = BaseXi->FExamenScolaire->Get(ANumero);
    e.OrigineCreation = AOrigine;
    NetBase->NetXiParNomDonnee("EXAMENSCOLAIRE")->NetModifierArticle(ANumero, &e);
    return nullptr;
  }

  // File places.
  IPtr<IResultat> CreerSurModele(TypeLieuDossier& ALieu, uint32_t& ANumeroCree) override {
    // Two ordinals end the note, the origin and then the kind of place: a place "Bureau" with
    // origin 1 and kind 2 gives "Lieu.CreerSurModele Bureau 1 2".
    Noter("Lieu.CreerSurModele " + ALieu.Nom + " " + Ordinal(ALieu.OrigineCreation) + " " + Ordinal(ALieu.GenreLieu));
    ANumeroCree = Creer("LIEUDOSSIER", &ALieu);
    return nullptr;
  }
  IPtr<IResultat> ModifierSurModele(uint32_t ANumero, TypeLieuDossier& ALieu) override {
    Noter("Lieu.ModifierSurModele " + std::to_string(ANumero) + " " + ALieu.Nom + " " + Ordinal(ALieu.OrigineCreation));
    // The model replaces every field except the ident, which is taken from the stored article so
    // that it keeps its identity. If article 4 has ident 12 and the model ident 0, the record sent
    // has ident 12. The copy leaves the caller's model unchanged.
    TypeLieuDossier l = ALieu;
    l.Ident = BaseXi->FLieuDossier->Get(ANumero).Ident;
    NetBase->NetXiParNomDonnee("LIEUDOSSIER")->NetModifierArticle(ANumero, &l);
    return nullptr;
  }
  IPtr<IResultat> ModifierNom(uint32_t ANumero, const std::string& ANom) override {
    Noter("Lieu.ModifierNom " + std::to_string(ANumero) + " " + ANom);
    TypeLieuDossier l = BaseXi->FLieuDossier->Get(ANumero);
    l.Nom = ANom;
    NetBase->NetXiParNomDonnee("LIEUDOSSIER")->NetModifierArticle(ANumero, &l);
    return nullptr;
  }

  // Both pointers are borrowed and stay null until Enregistrer sets them.
  TNetBase* NetBase = nullptr;
  TBaseXiDrv* BaseXi = nullptr;
  // In call order, the calls that raised included; the labels' calls go into this same list.
  std::vector<std::string> Appels;
  bool Echec = false;

 protected:
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override {
    // The label interface is absent from this chain because it is reached through the proxy made
    // on Etiquettes.
    return TrouverInterface<IServiceInfoMedicale>(this, iid, obj) ||
           TrouverInterface<IServiceExamenScolaire>(this, iid, obj) ||
           TrouverInterface<IServiceLieuDossier>(this, iid, obj) || TObjetInterfacable::ObtenirInterface(iid, obj);
  }

 private:
  template <class E>
  static std::string Ordinal(E AValeur) {
    // The explicit cast accepts scoped enums too, which do not convert to a number by themselves.
    return std::to_string(static_cast<int>(AValeur));
  }
  void Noter(const std::string& AAppel) {
    // Noted before the raise, so that a test can still see which call was made to fail.
    Appels.push_back(AAppel);
    if (Echec) throw Exception("service en échec");
  }
  // Returns the number of the article created. AArticle is untyped, so the compiler cannot check
  // it: the record must be of the type that the datum named by ADonnee stores.
  uint32_t Creer(const char* ADonnee, void* AArticle) {
    return NetBase->NetXiParNomDonnee(ADonnee)->NetCreerArticle(AArticle);
  }
};

}  // namespace nv::test
