// What the tests of the users-database services and initial articles share: an in-memory users base
// with a transactional base and a proxy list holding the five services (`TBaseUtilisateursEssai`), the
// four initial-articles managers of the server run in the kernel's order (`PasseArticlesInitiaux`), a
// fake server component answering the connection of the call and the clients' addresses
// (`TServeurEssai`), and a fake user the calls run for (`TAppelantEssai`), each registered as its
// extension while it lives (`TExtensionEssai`).
// Threads: one.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "core/binary_formatter.h"
#include "core/extensions.h"
#include "kernel/identifiants_cryptes.h"
#include "kernel/net_base_trans.h"
#include "services/shared/services_base_utilisateurs.h"
#include "users/articles_initiaux_utilisateurs.h"
#include "users/chiffrement_identifiants.h"

namespace nv::test {

// An address a.b.c.d with its port, as the server component gives it.
inline TypeAdresseSocketIPv4 AdresseIPv4(uint8_t a, uint8_t b, uint8_t c, uint8_t d, uint16_t APort) {
  TypeAdresseSocketIPv4 adresse{};
  adresse.Famille = 2;
  adresse.Port = APort;
  adresse.Adresse = uint32_t(a) | uint32_t(b) << 8 | uint32_t(c) << 16 | uint32_t(d) << 24;
  return adresse;
}

class TBaseUtilisateursEssai {
 public:
  explicit TBaseUtilisateursEssai(TypeModeBaseUtilisateur AMode = modeSrv, uint32_t ARang = 7)
      : FChiffrementPrecedent(InstallerChiffrementReel()) {
    InstallerTablesUtilisateurs();
    Base = Creer<TBaseXiUtilisateurs>(ARang, AMode);
    Net =
        Creer<TNetBaseMonoFichier>(ARang, Base, TypeEtatsBase(), &TBinaryFormatter::ClasseStatique(), nullptr, nullptr);
    Net->SetBaseXi(Base);
    Liste = Creer<TListeProxiesServicesInvocables>();
    Net->SetProxiesServicesLocaux(Liste);
    CreerServicesBaseUtilisateurs(Liste, Net, Base);
    Base->FXiProfilServeur->FAdressesLocales = [this] { return AdressesLocales; };
  }
  ~TBaseUtilisateursEssai() {
    Net->SetProxiesServicesLocaux(nullptr);  // frees the list, which the net base owns
    Net->SetBaseXi(nullptr);
    Net->Free();
    Base->Free();
    InstallerChiffrementIdentifiants(FChiffrementPrecedent.get());
  }
  TBaseUtilisateursEssai(const TBaseUtilisateursEssai&) = delete;
  TBaseUtilisateursEssai& operator=(const TBaseUtilisateursEssai&) = delete;

  template <class I>
  IPtr<I> Service() {
    IPtr<I> service;
    GetService(Liste, service);
    return service;
  }

  // The kernel's pass over the four managers of the server (profiles, users, groups, assignments): the
  // article count, then the empty and pre-existing articles, then the examples unless searching only.
  void PasseArticlesInitiaux(bool AChercherSeulement) {
    IPtr<IGestionnaireArticlesInitiaux> gestionnaires[] = {
        IPtr<IGestionnaireArticlesInitiaux>(Creer<TGestionnaireProfilsServeursInitiauxMonoProfil>(Base)),
        IPtr<IGestionnaireArticlesInitiaux>(Creer<TGestionnaireUtilisateursInitiauxZYV>(Base)),
        IPtr<IGestionnaireArticlesInitiaux>(Creer<TGestionnaireGroupesUtilisateursInitiauxZYV>(Base)),
        IPtr<IGestionnaireArticlesInitiaux>(Creer<TGestionnaireAffectationsUtilisateursInitiauxZYV>(Base))};
    TXi* tables[] = {Base->FXiProfilServeur, Base->FXiUtilisateur, Base->FXiGroupeUtilisateurs,
                     Base->FXiAffectationUtilisateur};
    for (size_t i = 0; i < 4; ++i) {
      const uint32_t nombre = tables[i]->NombreArticles();
      gestionnaires[i]->GererArticleVide(AChercherSeulement);
      gestionnaires[i]->GererArticlesPreExistants(AChercherSeulement);
      if (!AChercherSeulement) gestionnaires[i]->GererArticlesExemples(nombre);
    }
  }

  // Records made without the services (as a file read would), with an ident of their own.
  uint32_t Utilisateur(const std::string& ANom, const std::string& ALogin, TypeGenreUtilisateur AGenre = GU_Standard) {
    TypeUtilisateur u;
    Base->FXiUtilisateur->InitialiserArticle(u);
    u.Ident = ++FIdent;
    u.NomUtilisateur = ANom;
    ChaineVersLoginCrypte(u.LoginUtilisateur, ALogin);
    u.GenreUtilisateur = AGenre;
    return Base->FXiUtilisateur->CreerArticle(u);
  }
  uint32_t Groupe(const std::string& ANom, TypeGenreAutorisation AGenre) {
    TypeGroupeUtilisateurs g;
    Base->FXiGroupeUtilisateurs->InitialiserArticle(g);
    g.Ident = ++FIdent;
    g.Nom = ANom;
    g.Autorisations = AGenre;
    return Base->FXiGroupeUtilisateurs->CreerArticle(g);
  }
  uint32_t Profil(const std::string& ANom, const std::string& APort) {
    TypeProfilServeur p;
    Base->FXiProfilServeur->InitialiserArticle(p);
    p.Ident = ++FIdent;
    p.Nom = ANom;
    p.PortTcpEcoute = APort;
    return Base->FXiProfilServeur->CreerArticle(p);
  }
  uint32_t Affectation(uint32_t AProfil, uint32_t AUtilisateur, uint32_t AGroupe) {
    TypeAffectationUtilisateur a;
    Base->FXiAffectationUtilisateur->InitialiserArticle(a);
    a.Ident = ++FIdent;
    a.NumeroProfilServeur = AProfil;
    a.NumeroUtilisateur = AUtilisateur;
    a.NumeroGroupeUtilisateurs = AGroupe;
    return Base->FXiAffectationUtilisateur->CreerArticle(a);
  }

  TBaseXiUtilisateurs* Base = nullptr;
  TNetBaseMonoFichier* Net = nullptr;
  TListeProxiesServicesInvocables* Liste = nullptr;
  std::vector<uint32_t> AdressesLocales;

 private:
  IPtr<IChiffrementIdentifiants> FChiffrementPrecedent;
  uint32_t FIdent = 1000;
};

// The server component as the profile service sees it.
class TServeurEssai : public TObjetInterfacable, public virtual IServeurClientsConnectes {
  NV_CLASSE(TServeurEssai, TObjetInterfacable)
 public:
  TServeurEssai() : TObjetInterfacable(false) {}
  int32_t ConnexionDeLAppel() override { return Courante; }
  bool GetInfosClientConnecte(int32_t AIdentConnexion, TypeAdresseSocketIPv4& AAdresse) override {
    const auto c = Clients.find(AIdentConnexion);
    if (c == Clients.end()) return false;
    AAdresse = c->second;
    return true;
  }
  void SetIdentProfilServeurDeClientConnecte(int32_t AIdentConnexion, uint32_t AIdentProfil) override {
    ProfilsCharges.emplace_back(AIdentConnexion, AIdentProfil);
  }

  int32_t Courante = 0;
  std::map<int32_t, TypeAdresseSocketIPv4> Clients;
  std::vector<std::pair<int32_t, uint32_t>> ProfilsCharges;

 protected:
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override {
    return TrouverInterface<IServeurClientsConnectes>(this, iid, obj) || TrouverInterface<IServeur>(this, iid, obj) ||
           TObjetInterfacable::ObtenirInterface(iid, obj);
  }
};

// The user a call runs for.
class TAppelantEssai : public TObjetInterfacable, public virtual IGestionUtilisateurConnecte {
  NV_CLASSE(TAppelantEssai, TObjetInterfacable)
 public:
  TAppelantEssai() : TObjetInterfacable(false) {}
  uint8_t GetGenre() override { return 0; }
  TypeLoginCrypte GetLogin() override { return {}; }
  uint32_t GetIdent() override { return Ident; }
  void SetIdentSiNecessaire() override {}
  uint32_t GetNumero() override { return 0; }
  TypeStatutConnection GetGenreConnexion() override { return TypeStatutConnection::AutoriseModif; }
  void SetGenreConnexion(TypeStatutConnection) override {}
  void SetLogin(const TypeLoginCrypte&) override {}
  void SetValeurLogin(const std::string&) override {}
  void Reset() override {}
  void TestSynchroLoginIdent() override {}
  bool EstSuperUtilisateur() override { return SuperUtilisateur; }
  bool EstAdministrateurDuProfil(uint32_t) override { return SuperUtilisateur; }
  bool VerifierUtilisateurPourConnexion(const TypeLoginCrypte&, const TypeMotDePasseCrypte&, uint32_t&,
                                        TypeResultatReponseLogin&) override {
    return false;
  }

  uint32_t Ident = 0;
  bool SuperUtilisateur = false;

 protected:
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override {
    return TrouverInterface<IGestionUtilisateurConnecte>(this, iid, obj) ||
           TObjetInterfacable::ObtenirInterface(iid, obj);
  }
};

// Registers the object under the GUID while it lives.
template <class T, class I>
class TExtensionEssai {
 public:
  TExtensionEssai() { TSingletonDictionnaireExtensions::AjouterExtension(I::IID, static_cast<I*>(&Objet)); }
  ~TExtensionEssai() { TSingletonDictionnaireExtensions::SupprimerExtension(I::IID); }
  TExtensionEssai(const TExtensionEssai&) = delete;
  TExtensionEssai& operator=(const TExtensionEssai&) = delete;
  T Objet;
};

}  // namespace nv::test
