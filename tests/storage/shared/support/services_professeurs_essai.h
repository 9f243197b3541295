// What the tests of the teachers' storage share: the articles a teacher refers to, and a recording double
// of the teachers', former teachers' and inspectors' services, as the storage of the
// shared tables calls them: each call is noted ("Professeur.Creer Dupont|Jean|1",
// "ProfesseurHistorique.Creer Martin|Paul|3", "Inspecteur.Creer Durand|Marie"), then the article is
// created in the in-memory table (`CreerCS`), unless Echec is set, when the call raises. A teacher is
// created as the service does it: its default constraints and its three mandatory logins first (logins
// created directly in the login table, not through the login service, each of its own text "ESSAI<n>":
// the process's login enciphering must be installed). An inspector gets its school-base login the same
// way. The former teachers' and the inspectors' services are objects of their own inside it (their
// creations and deletions take the teachers' names). `Enregistrer` puts them on the proxy list of a
// shared base.
//
// Ownership: the test owns the double; the base is borrowed. Header only; one thread.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/objet_interfacable.h"
#include "kernel/identifiants_cryptes.h"
#include "kernel/proxies_services.h"
#include "kernel/support/proxies_fixtures.h"
#include "model/params/service_drv_personnes_salles.h"
#include "model/params/support/services_non_attendus_modele.h"
#include "model/shared/base_xi_drv.h"
#include "model/shared/service_drv_professeur.h"
#include "model/shared/table_drv_authentifiant.h"
#include "model/shared/table_drv_autorisation_professeur.h"
#include "model/shared/table_drv_contraintes.h"
#include "model/shared/table_drv_coordonnees.h"
#include "model/shared/table_drv_grades_statuts.h"
#include "model/shared/table_drv_inspecteur_pedagogique.h"
#include "model/shared/table_drv_matiere.h"
#include "model/shared/table_drv_professeur.h"
#include "model/shared/table_drv_professeur_historique.h"

namespace nv::test {

// The articles every teacher refers to, made in memory: the predefined definitive status "Titulaire", the
// empty subject (recorded as the table's empty article) and the predefined profile "Profil 1", each the
// first of its table. Answers the profile's number.
inline uint32_t CreerReferencesProfesseur(TBaseXiDrv& ABase) {
  TypeStatut statut;
  ABase.FStatut->InitialiserArticle(statut);
  statut.OrigineCreation = TypeOrigineCreationStatutProfesseur::OCST_Pre_Definitif;
  statut.Libelle = "Titulaire";
  ABase.FStatut->CreerCS(statut);
  TypeMatiere matiere;
  ABase.FMatiere->InitialiserArticle(matiere);
  ABase.FMatiere->SetNumeroArticleVide(ABase.FMatiere->CreerCS(matiere));
  TypeAutorisationProfesseur profil;
  ABase.FAutorisationProfesseur->InitialiserArticle(profil);
  profil.OrigineCreation = TypeOrigineCreationAutorisationProfesseur::OCAPr_Pre_Profil1;
  profil.Libelle = "Profil 1";
  return ABase.FAutorisationProfesseur->CreerCS(profil);
}

class TServicesProfesseursEssai : public TObjetInterfacable, public virtual TProfesseurParArticleEssai {
  NV_CLASSE(TServicesProfesseursEssai, TObjetInterfacable)
 public:
  TServicesProfesseursEssai() : TObjetInterfacable(false), Historiques(*this), Inspecteurs(*this) {}

  void Enregistrer(TBaseXiDrv* ABaseXi) {
    BaseXi = ABaseXi;
    TListeProxiesServicesInvocables* proxies = ABaseXi->ListeProxies();
    proxies->SetProxy(IServiceProfesseur::IID,
                      NouveauProxy(IServiceProfesseur::IID, static_cast<IServiceProfesseur*>(this)));
    proxies->SetProxy(
        IServiceProfesseurHistorique::IID,
        NouveauProxy(IServiceProfesseurHistorique::IID, static_cast<IServiceProfesseurHistorique*>(&Historiques)));
    proxies->SetProxy(
        IServiceInspecteurPedagogique::IID,
        NouveauProxy(IServiceInspecteurPedagogique::IID, static_cast<IServiceInspecteurPedagogique*>(&Inspecteurs)));
  }

  void CreerAvecArticle(const TypeProfesseur& AProfesseur, uint32_t& ANumeroCree) override {
    Noter("Professeur.Creer " + static_cast<std::string>(AProfesseur.Nom) + "|" +
          static_cast<std::string>(AProfesseur.Prenom) + "|" + std::to_string(AProfesseur.NombreDoccurences));
    TypeProfesseur professeur = AProfesseur;
    professeur.Ident = 0;
    TypeContraintesProfesseur contraintes;
    BaseXi->FContraintesProfesseur->InitialiserArticle(contraintes);
    professeur.NumeroContraintes = BaseXi->FContraintesProfesseur->CreerCS(contraintes);
    professeur.NumeroAuthentifiant = Login(TypeGenreAuthentifiant::GAut_Dravon);
    professeur.NumeroAuthentifiantENT = Login(TypeGenreAuthentifiant::GAut_ENT);
    professeur.NumeroAuthentifiantVestrel = Login(TypeGenreAuthentifiant::GAut_Vestrel);
    professeur.NumeroAuthentifiantCAS = 0;
    ANumeroCree = BaseXi->FProfesseur->CreerCS(professeur);
  }

  // The teacher, its address (created when it has none) and its school-base login replaced in the
  // tables; noted with the teacher's number only.
  void ModifierSurModeleAvecCoordonneesEtAuthentifiant(uint32_t ANumeroProfesseur, TypeProfesseur& AProfesseur,
                                                       TypeCoordonnees& ACoordonnees, TypeAuthentifiant& AAuthentifiant,
                                                       bool) override {
    Noter("Professeur.ModifierSurModeleAvecCoordonneesEtAuthentifiant " + std::to_string(ANumeroProfesseur));
    TypeProfesseur professeur = AProfesseur;
    if (professeur.NumeroCoordonnees)
      BaseXi->FCoordonnees->ModifierCS(professeur.NumeroCoordonnees, ACoordonnees);
    else
      professeur.NumeroCoordonnees = BaseXi->FCoordonnees->CreerCS(ACoordonnees);
    ModifierProfesseurEtLogin(ANumeroProfesseur, professeur, AAuthentifiant);
  }
  void ModifierSurModeleAvecAuthentifiant(uint32_t ANumeroProfesseur, TypeProfesseur& AProfesseur,
                                          TypeAuthentifiant& AAuthentifiant, bool) override {
    Noter("Professeur.ModifierSurModeleAvecAuthentifiant " + std::to_string(ANumeroProfesseur));
    ModifierProfesseurEtLogin(ANumeroProfesseur, AProfesseur, AAuthentifiant);
  }

  // The former teachers' service: only its creation is expected.
  class THistoriques : public TObjetInterfacable, public virtual TNonAttendu<IServiceProfesseurHistorique> {
   public:
    explicit THistoriques(TServicesProfesseursEssai& AServices) : TObjetInterfacable(false), S(AServices) {}
    IPtr<IResultat> Creer(const std::string& ANom, const std::string& APrenom, uint32_t ANumeroCivilite,
                          uint32_t& ANumeroCree) override {
      S.Noter("ProfesseurHistorique.Creer " + ANom + "|" + APrenom + "|" + std::to_string(ANumeroCivilite));
      TypeProfesseurHistorique historique;
      S.BaseXi->FProfesseurHistorique->InitialiserArticle(historique);
      historique.Nom = ANom;
      historique.Prenom = APrenom;
      historique.NumeroCivilite = ANumeroCivilite;
      ANumeroCree = S.BaseXi->FProfesseurHistorique->CreerCS(historique);
      return nullptr;
    }

   protected:
    bool ObtenirInterface(const TGUID& iid, IInterface** obj) override {
      return TrouverInterface<IServiceProfesseurHistorique>(this, iid, obj) ||
             TObjetInterfacable::ObtenirInterface(iid, obj);
    }

   private:
    TServicesProfesseursEssai& S;
  };

  // The inspectors' service: only its three creations are expected.
  class TInspecteurs : public TObjetInterfacable, public virtual TNonAttendu<IServiceInspecteurPedagogique> {
   public:
    explicit TInspecteurs(TServicesProfesseursEssai& AServices) : TObjetInterfacable(false), S(AServices) {}
    IPtr<IResultat> CreerSurModele(TypeInspecteurPedagogique& AInspecteur, uint32_t& ANumeroCree) override {
      S.Noter("Inspecteur.CreerSurModele " + AInspecteur.Nom + "|" + AInspecteur.Prenom);
      S.CreerInspecteur(AInspecteur, ANumeroCree);
      return nullptr;
    }
    IPtr<IResultat> CreerSurModeleAvecCoordonnees(TypeInspecteurPedagogique& AInspecteur, TypeCoordonnees& ACoordonnees,
                                                  uint32_t& ANumeroCree) override {
      S.Noter("Inspecteur.CreerSurModeleAvecCoordonnees " + AInspecteur.Nom + "|" + AInspecteur.Prenom);
      AInspecteur.NumeroCoordonnees = S.BaseXi->FCoordonnees->CreerCS(ACoordonnees);
      S.CreerInspecteur(AInspecteur, ANumeroCree);
      return nullptr;
    }
    IPtr<IResultat> Creer(const std::string& ANom, const std::string& APrenom, uint32_t& ANumeroCree) override {
      S.Noter("Inspecteur.Creer " + ANom + "|" + APrenom);
      TypeInspecteurPedagogique inspecteur;
      S.BaseXi->FInspecteurPedagogique->InitialiserArticle(inspecteur);
      inspecteur.Nom = ANom;
      inspecteur.Prenom = APrenom;
      S.CreerInspecteur(inspecteur, ANumeroCree);
      return nullptr;
    }

   protected:
    bool ObtenirInterface(const TGUID& iid, IInterface** obj) override {
      return TrouverInterface<IServiceInspecteurPedagogique>(this, iid, obj) ||
             TObjetInterfacable::ObtenirInterface(iid, obj);
    }

   private:
    TServicesProfesseursEssai& S;
  };

  TBaseXiDrv* BaseXi = nullptr;
  std::vector<std::string> Appels;
  bool Echec = false;
  THistoriques Historiques;
  TInspecteurs Inspecteurs;

 protected:
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override {
    return TrouverInterface<IServiceProfesseur>(this, iid, obj) || TObjetInterfacable::ObtenirInterface(iid, obj);
  }

 private:
  void ModifierProfesseurEtLogin(uint32_t ANumeroProfesseur, const TypeProfesseur& AProfesseur,
                                 const TypeAuthentifiant& AAuthentifiant) {
    BaseXi->FProfesseur->ModifierCS(ANumeroProfesseur, AProfesseur);
    if (AProfesseur.NumeroAuthentifiant)
      BaseXi->FAuthentifiant->ModifierCS(AProfesseur.NumeroAuthentifiant, AAuthentifiant);
  }
  uint32_t Login(TypeGenreAuthentifiant AGenre) {
    TypeAuthentifiant login;
    BaseXi->FAuthentifiant->InitialiserArticle(login);
    login.GenreAuthentifiant = AGenre;
    ChaineVersLoginCrypte(login.Login, "ESSAI" + std::to_string(++FLogins));
    return BaseXi->FAuthentifiant->CreerCS(login);
  }
  void CreerInspecteur(TypeInspecteurPedagogique& AInspecteur, uint32_t& ANumeroCree) {
    AInspecteur.NumeroAuthentifiant = Login(TypeGenreAuthentifiant::GAut_Dravon);
    ANumeroCree = BaseXi->FInspecteurPedagogique->CreerCS(AInspecteur);
  }
  uint32_t FLogins = 0;

  void Noter(const std::string& AAppel) {
    Appels.push_back(AAppel);
    if (Echec) throw Exception("service en échec");
  }
};

}  // namespace nv::test
