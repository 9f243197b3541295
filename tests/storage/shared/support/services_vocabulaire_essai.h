// A recording double of the services of the small vocabulary tables (civilities, file actors, guidance
// opinions, alternations, contracts, forecast classes, staff and teachers' functions, grades), as their
// initial-articles managers call them: each call is noted ("Acteur.Creer Un professeur 2", "Alternance.Creer Q1 18 2
// ..."), then the article is created or modified through the table's storage object (so the change is a command),
// unless Echec is set, when the call raises. `Enregistrer` puts it on the proxy list of a shared base.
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
#include "model/shared/base_xi_drv.h"
#include "model/shared/service_drv_articles_vocabulaire.h"
#include "model/shared/table_drv_alternance.h"
#include "model/shared/table_drv_civilite.h"
#include "model/shared/table_drv_contrat.h"
#include "model/shared/table_drv_fonction_prof.h"
#include "model/shared/table_drv_grades_statuts.h"
#include "model/shared/table_drv_niveau.h"
#include "model/shared/table_drv_orientation.h"

namespace nv::test {

class TServicesVocabulaireEssai;

// The civilities' part of the double (its creation by name shares its signature with the opinions'):
// the two methods the manager calls, noted on its owner; the others raise.
class TCivilitesVocabulaireEssai : public TObjetInterfacable, public virtual TNonAttendu<IServiceCivilite> {
  NV_CLASSE(TCivilitesVocabulaireEssai, TObjetInterfacable)
 public:
  explicit TCivilitesVocabulaireEssai(TServicesVocabulaireEssai& AProprietaire)
      : TObjetInterfacable(false), FProprietaire(AProprietaire) {}
  IPtr<IResultat> CreerSurModele(TypeCivilite& ACivilite, uint32_t& ANumeroCree) override;
  IPtr<IResultat> ModifierOrigineCreation(uint32_t ANumeroCivilite, TypeOrigineCreationCivilite AOrigine) override;

 protected:
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override {
    return TrouverInterface<IServiceCivilite>(this, iid, obj) || TObjetInterfacable::ObtenirInterface(iid, obj);
  }

 private:
  TServicesVocabulaireEssai& FProprietaire;
};

// The opinions' part of the double (its creation answers a result, unlike the other creations by label):
// the creation the manager calls, made by its owner; the others raise.
class TAvisOrientationVocabulaireEssai : public TObjetInterfacable,
                                         public virtual TNonAttendu<IServiceAvisOrientation> {
  NV_CLASSE(TAvisOrientationVocabulaireEssai, TObjetInterfacable)
 public:
  explicit TAvisOrientationVocabulaireEssai(TServicesVocabulaireEssai& AProprietaire)
      : TObjetInterfacable(false), FProprietaire(AProprietaire) {}
  IPtr<IResultat> Creer(const std::string& ALibelle, uint32_t& ANumeroCree) override;

 protected:
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override {
    return TrouverInterface<IServiceAvisOrientation>(this, iid, obj) || TObjetInterfacable::ObtenirInterface(iid, obj);
  }

 private:
  TServicesVocabulaireEssai& FProprietaire;
};

// The methods of the alternations', functions' and grades' services that no manager calls raise.
class TServicesVocabulaireEssai : public TObjetInterfacable,
                                  public virtual TNonAttendu<IServiceActeurDossier>,
                                  public virtual TNonAttendu<IServiceAlternance>,
                                  public virtual TNonAttendu<IServiceContrat>,
                                  public virtual TNonAttendu<IServiceClassePrev>,
                                  public virtual TNonAttendu<IServiceFonctionPersonnel>,
                                  public virtual TNonAttendu<IServiceFonctionProf>,
                                  public virtual TNonAttendu<IServiceGrade> {
  NV_CLASSE(TServicesVocabulaireEssai, TObjetInterfacable)
 public:
  TServicesVocabulaireEssai() : TObjetInterfacable(false), Civilites(*this), Avis(*this) {}

  void Enregistrer(TNetBase* ANetBase, TBaseXiDrv* ABaseXi) {
    NetBase = ANetBase;
    BaseXi = ABaseXi;
    TListeProxiesServicesInvocables* proxies = ABaseXi->ListeProxies();
    proxies->SetProxy(IServiceCivilite::IID,
                      NouveauProxy(IServiceCivilite::IID, static_cast<IServiceCivilite*>(&Civilites)));
    proxies->SetProxy(IServiceActeurDossier::IID,
                      NouveauProxy(IServiceActeurDossier::IID, static_cast<IServiceActeurDossier*>(this)));
    proxies->SetProxy(IServiceAvisOrientation::IID,
                      NouveauProxy(IServiceAvisOrientation::IID, static_cast<IServiceAvisOrientation*>(&Avis)));
    proxies->SetProxy(IServiceAlternance::IID,
                      NouveauProxy(IServiceAlternance::IID, static_cast<IServiceAlternance*>(this)));
    proxies->SetProxy(IServiceContrat::IID, NouveauProxy(IServiceContrat::IID, static_cast<IServiceContrat*>(this)));
    proxies->SetProxy(IServiceClassePrev::IID,
                      NouveauProxy(IServiceClassePrev::IID, static_cast<IServiceClassePrev*>(this)));
    proxies->SetProxy(IServiceFonctionPersonnel::IID,
                      NouveauProxy(IServiceFonctionPersonnel::IID, static_cast<IServiceFonctionPersonnel*>(this)));
    proxies->SetProxy(IServiceFonctionProf::IID,
                      NouveauProxy(IServiceFonctionProf::IID, static_cast<IServiceFonctionProf*>(this)));
    proxies->SetProxy(IServiceGrade::IID, NouveauProxy(IServiceGrade::IID, static_cast<IServiceGrade*>(this)));
  }

  void CreerSurModeleCivilite(TypeCivilite& ACivilite, uint32_t& ANumeroCree) {
    Noter("Civilite.CreerSurModele " + ACivilite.Nom + " " + Ordinal(ACivilite.OrigineCreation));
    ANumeroCree = Creer("CIVILITE", &ACivilite);
  }
  void ModifierOrigineCreationCivilite(uint32_t ANumeroCivilite, TypeOrigineCreationCivilite AOrigine) {
    Noter("Civilite.ModifierOrigineCreation " + std::to_string(ANumeroCivilite) + " " + Ordinal(AOrigine));
    TypeCivilite c = BaseXi->FCivilite->Get(ANumeroCivilite);
    c.OrigineCreation = AOrigine;
    NetBase->NetXiParNomDonnee("CIVILITE")->NetModifierArticle(ANumeroCivilite, &c);
  }
  IPtr<IResultat> Creer(TypeActeurDossier& AActeur, uint32_t& ANumeroCree) override {
    Noter("Acteur.Creer " + AActeur.Nom + " " + Ordinal(AActeur.OrigineCreation));
    ANumeroCree = Creer("ACTEURDOSSIER", &AActeur);
    return nullptr;
  }
  IPtr<IResultat> Modifier(uint32_t ANumero, TypeActeurDossier& AActeur) override {
    Noter("Acteur.Modifier " + std::to_string(ANumero) + " " + AActeur.Nom + " " + Ordinal(AActeur.OrigineCreation));
    NetBase->NetXiParNomDonnee("ACTEURDOSSIER")->NetModifierArticle(ANumero, &AActeur);
    return nullptr;
  }
  void Creer(const std::string& ALibelle, uint32_t& ANumeroCree) override {
    // The opinions, the contracts and the forecast classes share this signature: the datum noted
    // last by Cible says which table the manager being tested serves.
    Noter(Cible + ".Creer " + ALibelle);
    if (Cible == "AvisOrientation") {
      TypeAvisOrientation a;
      BaseXi->FAvisOrientation->InitialiserArticle(a);
      a.Libelle = ALibelle;
      ANumeroCree = Creer("AVISORIENTATION", &a);
    } else if (Cible == "Grade") {
      TypeGrade g;
      BaseXi->FGrade->InitialiserArticle(g);
      g.Libelle = TypeChaineCourte25(ALibelle);
      ANumeroCree = Creer("GRADE", &g);
    } else if (Cible == "Contrat") {
      TypeContrat c;
      BaseXi->FContrat->InitialiserArticle(c);
      c.Code = TypeChaineCourte1(ALibelle);
      ANumeroCree = Creer("CONTRAT", &c);
    } else {
      TypeClassePrev c;
      BaseXi->FClassePrev->InitialiserArticle(c);
      c.Nom = ALibelle;
      ANumeroCree = Creer("CLASSEPREV", &c);
    }
  }
  void Creer(TypeOrigineCreationAlternance AOrigine, const std::string& ACode, uint32_t ANumerateur,
             TypeChoixFrequencePlace AChoix, const TypeDomaineHebdomadaire& ASemaines, uint32_t& ANumeroCree) override {
    Noter("Alternance.Creer " + ACode + " " + std::to_string(ANumerateur) + " " + std::to_string(AChoix.Octets[0]) +
          " " + std::to_string(TypeDomaine::DepuisDomaineHebdomadaire(ASemaines).Valeur()) + " " + Ordinal(AOrigine));
    TypeAlternance a;
    BaseXi->FAlternance->InitialiserArticle(a);
    a.OrigineCreation = AOrigine;
    a.Code = TypeChaineCourte3(ACode);
    a.Numerateur = ANumerateur;
    a.ChoixFrequence = AChoix;
    a.DomaineAlternance = TypeDomaine::DepuisDomaineHebdomadaire(ASemaines);
    ANumeroCree = Creer("ALTERNANCE", &a);
  }

  IPtr<IResultat> CreerSurModele(TypeFonctionPersonnel& AFonction, uint32_t& ANumeroCree) override {
    Noter("FonctionPersonnel.CreerSurModele " + static_cast<std::string>(AFonction.Nom) + " " +
          Ordinal(AFonction.OrigineCreation) + " " + Ordinal(AFonction.GenreFonction));
    ANumeroCree = Creer("FONCTIONPERSONNEL", &AFonction);
    return nullptr;
  }
  void Creer(TypeOrigineCreationFonctionProf AOrigine, const std::string& ALibelle, uint32_t& ANumeroCree) override {
    Noter("FonctionProf.Creer " + ALibelle + " " + Ordinal(AOrigine));
    TypeFonctionProf f;
    BaseXi->FFonctionProf->InitialiserArticle(f);
    f.OrigineCreation = AOrigine;
    f.Libelle = TypeChaineCourte25(ALibelle);
    ANumeroCree = Creer("FONCTIONPROF", &f);
  }

  TNetBase* NetBase = nullptr;
  TBaseXiDrv* BaseXi = nullptr;
  // "AvisOrientation", "Contrat", "Grade" or "ClassePrev": the table a creation by label goes to.
  std::string Cible = "AvisOrientation";
  std::vector<std::string> Appels;
  bool Echec = false;
  TCivilitesVocabulaireEssai Civilites;
  TAvisOrientationVocabulaireEssai Avis;

 protected:
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override {
    return TrouverInterface<IServiceActeurDossier>(this, iid, obj) ||
           TrouverInterface<IServiceAlternance>(this, iid, obj) || TrouverInterface<IServiceContrat>(this, iid, obj) ||
           TrouverInterface<IServiceClassePrev>(this, iid, obj) ||
           TrouverInterface<IServiceFonctionPersonnel>(this, iid, obj) ||
           TrouverInterface<IServiceFonctionProf>(this, iid, obj) || TrouverInterface<IServiceGrade>(this, iid, obj) ||
           TObjetInterfacable::ObtenirInterface(iid, obj);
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

inline IPtr<IResultat> TCivilitesVocabulaireEssai::CreerSurModele(TypeCivilite& ACivilite, uint32_t& ANumeroCree) {
  FProprietaire.CreerSurModeleCivilite(ACivilite, ANumeroCree);
  return nullptr;
}
inline IPtr<IResultat> TCivilitesVocabulaireEssai::ModifierOrigineCreation(uint32_t ANumeroCivilite,
                                                                           TypeOrigineCreationCivilite AOrigine) {
  FProprietaire.ModifierOrigineCreationCivilite(ANumeroCivilite, AOrigine);
  return nullptr;
}
inline IPtr<IResultat> TAvisOrientationVocabulaireEssai::Creer(const std::string& ALibelle, uint32_t& ANumeroCree) {
  FProprietaire.Creer(ALibelle, ANumeroCree);
  return nullptr;
}

}  // namespace nv::test
