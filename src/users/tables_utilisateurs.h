// The four tables of the users database and what they answer: server profiles (`TXiProfilServeur`),
// users (`TXiUtilisateur`), user groups (`TXiGroupeUtilisateurs`) and the assignment of a user to a
// group on a profile (`TXiAffectationUtilisateur`), and the instantiation that gives them to every
// in-memory users base (`InstallerTablesUtilisateurs`, once at start-up).
//
// Every record ends with `Synchronise`, the mark of the merge of a received users base: true in a new
// or freshly read record; the merge (`TTableSynchronisableUTI`) clears it on every article, replaces or
// creates the received articles by ident, then deletes the articles left unmarked. The assignments'
// three references are article numbers here and idents in the file; a merge translates them through
// the idents of the other base, 0 when unknown here.
//
// Invariants: names of profiles, users and groups, the ports of profiles and the logins (deciphered,
// case ignored) are unique; a user has at most one assignment per profile. The remembered numbers
// (built-in profile, supervisor, guest, Administration group) are 0 while unknown and after `Vider`,
// and follow rollbacks; the supervisor, the guest and the Administration group are protected once
// registered as pre-existing. Threads: the main thread only.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "app/base_utilisateurs.h"
#include "model/params/droits_fonctionnels.h"
#include "model/shared/protections.h"
#include "model/shared/table_declaration.h"
#include "net/transport/serveur_clients_connectes.h"

// The address of a connected client (net/transport/serveur_clients_connectes.h) as a record of the
// users file.
NV_RECORD(nv::TypeAdresseSocketIPv4, Famille, Port, Adresse, Bourrage)

namespace nv {

using TypeDroitsGroupe = std::vector<uint8_t>;

#define NV_TABLE_ProfilServeur(E)              \
  E(Champ, uint32_t, Ident)                    \
  E(Champ, std::string, Nom)                   \
  E(Champ, std::string, PortTcpEcoute)         \
  E(Champ, std::string, BaseAssociee)          \
  E(Champ, std::string, PosteHote)             \
  E(Champ, TypeAdresseSocketIPv4, AdresseHote) \
  E(Champ, bool, Charge)                       \
  E(Champ, bool, EnService)                    \
  E(Champ, bool, Iconifier)                    \
  E(Champ, bool, DemarrerEnService)            \
  E(Champ, double, HeureActivation)            \
  E(Champ, bool, Synchronise)                  \
  E(Index, Nom, Unique, "Nom")                 \
  E(Index, PortTcp, Unique, "PortTcpEcoute")   \
  E(Index, EnServiceEtCharge, NonUnique, "EnService", "Charge")

NV_TABLE(ProfilServeur)

#define NV_TABLE_GroupeUtilisateurs(E)           \
  E(Champ, uint32_t, Ident)                      \
  E(Champ, std::string, Nom)                     \
  E(Champ, TypeGenreAutorisation, Autorisations) \
  E(Champ, TypeDroitsGroupe, Droits)             \
  E(Champ, bool, DeconnexionAuto)                \
  E(Champ, uint32_t, DelaiDeconnexion)           \
  E(Champ, bool, Synchronise)                    \
  E(Index, Nom, Unique, "Nom")                   \
  E(Index, Autorisations, NonUnique, "Autorisations")

NV_TABLE(GroupeUtilisateurs)

#define NV_TABLE_AffectationUtilisateur(E)                                          \
  E(Champ, uint32_t, Ident)                                                         \
  E(Champ, uint32_t, NumeroProfilServeur)                                           \
  E(Champ, uint32_t, NumeroGroupeUtilisateurs)                                      \
  E(Champ, uint32_t, NumeroUtilisateur)                                             \
  E(Champ, bool, Synchronise)                                                       \
  E(Table, GroupeUtilisateurs)                                                      \
  E(Table, Utilisateur)                                                             \
  E(Table, ProfilServeur)                                                           \
  E(Index, ProfilEtUtilisateur, Unique, "NumeroProfilServeur", "NumeroUtilisateur") \
  E(Index, Groupe, NonUnique, "NumeroGroupeUtilisateurs")                           \
  E(Index, Utilisateur, NonUnique, "NumeroUtilisateur")                             \
  E(Reference, "NumeroProfilServeur", ProfilServeur, NullInterdit)                  \
  E(Reference, "NumeroUtilisateur", Utilisateur, NullInterdit)                      \
  E(Reference, "NumeroGroupeUtilisateurs", GroupeUtilisateurs, NullInterdit)        \
  E(Liste, NumerosArticlesDUtilisateurNumero, NumeroUtilisateur)                    \
  E(Liste, NumerosArticlesDeGroupeUtilisateurNumero, NumeroGroupeUtilisateurs)      \
  E(Liste, NumerosArticlesDeProfilServeurNumero, NumeroProfilServeur)

NV_TABLE(AffectationUtilisateur)

// The users table's base: the record of the application layer, its indexes.
class TXiUtilisateur_Base : public TXiTableCS<TypeUtilisateur> {
  NV_CLASSE(TXiUtilisateur_Base, TXiTableCS<TypeUtilisateur>)
 public:
  TXiUtilisateur_Base();

  TIndexComparaison<TypeUtilisateur>* FIndexParLogin = nullptr;
  TIndexComparaison<TypeUtilisateur>* FIndexParNom = nullptr;
  TIndexComparaison<TypeUtilisateur>* FIndexParGenre = nullptr;
};

// The merge operations of a users table over its record type T (Desynchroniser, FusionnerAvec,
// Synchroniser, as TTableSynchronisableUTI says).
template <class TBase>
class TAvecSynchronisation : public TBase, public TTableSynchronisableUTI {
 public:
  using TBase::TBase;
  using TypeArticle = typename TBase::TypeArticle;

  void Desynchroniser() override {
    for (uint32_t numero : this->FIndexCreation->NumerosArticles()) {
      TypeArticle article = this->Get(numero);
      article.Synchronise = false;
      this->ModifierArticle(numero, article);
    }
  }
  void FusionnerAvec(TXiClientServeur_* AAutre) override {
    // varies: the kernel hands the other base's table as any table
    auto* autre = dynamic_cast<TBase*>(AAutre);
    if (!autre) return;
    std::vector<uint32_t> numeros = autre->FIndexCreation->NumerosArticles();
    std::sort(numeros.begin(), numeros.end());
    for (uint32_t numeroAutre : numeros) {
      TypeArticle article = autre->Get(numeroAutre);
      TraduireDepuis(*autre, article);
      const uint32_t numero = this->IdentEnNumero(article.Ident);
      if (numero != 0)
        this->ModifierArticle(numero, article);
      else
        this->CreerArticle(article);
    }
  }
  void Synchroniser() override {
    for (uint32_t numero : this->FIndexCreation->NumerosArticles())
      if (!this->Get(numero).Synchronise) this->DetruireArticle(numero);
  }

 protected:
  // A received record's references made local (nothing for tables without references).
  virtual void TraduireDepuis(TBase& /*AAutre*/, TypeArticle& /*AArticle*/) {}
};

class TXiUtilisateur : public TAvecSynchronisation<TAvecArticlesPreExistants<TXiUtilisateur_Base>>,
                       public virtual ITableUtilisateurs {
  NV_CLASSE(TXiUtilisateur, TXiUtilisateur_Base)
 public:
  explicit TXiUtilisateur(TypeModeBaseUtilisateur AMode) : FMode(AMode) {}

  void InitialiserArticle(TypeUtilisateur& AArticle) override;

  // ITableUtilisateurs
  uint32_t NombreArticles() override { return TXi::NombreArticles(); }
  uint32_t NumeroDeLogin(const TypeLoginCrypte& ALogin) override;
  uint32_t IdentUtilisateurDeLogin(const TypeLoginCrypte& ALogin) override;
  TypeLoginCrypte LoginUtilisateurDIdent(uint32_t AIdent) override;
  uint32_t IdentEnNumero(uint32_t AIdent) override { return TXiClientServeur_::IdentEnNumero(AIdent); }
  bool TryGet(uint32_t ANumero, TypeUtilisateur& AUtilisateur) override {
    return TXiTableCS<TypeUtilisateur>::TryGet(ANumero, AUtilisateur);
  }
  uint32_t NumeroArticleSuperviseur() override { return FNumeroSuperviseur; }

  // The user of a login typed in clear (trimmed and upper-cased as a login); 0 when none.
  uint32_t NumeroDeLoginEnClair(const std::string& ALogin);
  // The login of a user; the enciphered empty text when there is none.
  TypeLoginCrypte LoginUtilisateurDeNumero(uint32_t ANumero);
  static bool EstSuperUtilisateur(const TypeUtilisateur& AUtilisateur) {
    return AUtilisateur.GenreUtilisateur == GU_SuperUtilisateur;
  }
  bool EstAdminPotentiel(uint32_t ANumero);
  bool AuMoinsUnUtilisateurHorsSPRAUnMotDePasse();
  bool LeMotDePasseDuSPREstNonVide();
  void AjouterPreExistant(uint32_t ANumero) { AjouterPreExistants(ANumero); }

  uint32_t NumeroSuperviseur() const { return FNumeroSuperviseur; }
  uint32_t NumeroInvite() const { return FNumeroInvite; }
  void SetNumeroSuperviseur(uint32_t ANumero);
  void SetNumeroInvite(uint32_t ANumero);
  TypeModeBaseUtilisateur Mode() const { return FMode; }

  void Vider() override;
  // The articles of the other table (kernel copy), its remembered numbers and pre-existing articles.
  void Copier(TXiUtilisateur& AAutre);

 protected:
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override;
  void SauverEtatPropre(std::vector<std::function<void()>>& ARestaurations) const override;

 private:
  TypeModeBaseUtilisateur FMode;
  uint32_t FNumeroSuperviseur = 0;
  uint32_t FNumeroInvite = 0;
};

class TXiGroupeUtilisateurs : public TAvecSynchronisation<TAvecArticlesPreExistants<TXiGroupeUtilisateurs_Base>> {
  NV_CLASSE(TXiGroupeUtilisateurs, TXiGroupeUtilisateurs_Base)
 public:
  static constexpr uint32_t DelaiDeconnexionParDefaut = 900;

  explicit TXiGroupeUtilisateurs(TypeModeBaseUtilisateur AMode) : FMode(AMode) {}

  void InitialiserArticle(TypeGroupeUtilisateurs& AArticle) override;
  // The article number of the group of that name; 0 when none.
  uint32_t NumeroDeNom(const std::string& ANom);
  // The group's kind is administration; EExceptionArticleInexistant when there is no such group.
  bool EstSuperGroupe(uint32_t ANumero) { return Get(ANumero).Autorisations == TypeGenreAutorisation::GA_Admin; }
  void AjouterPreExistant(uint32_t ANumero) { AjouterPreExistants(ANumero); }

  uint32_t NumeroGroupeAdministration() const { return FNumeroGroupeAdministration; }
  void SetNumeroGroupeAdministration(uint32_t ANumero);
  TypeModeBaseUtilisateur Mode() const { return FMode; }

  void Vider() override;
  void Copier(TXiGroupeUtilisateurs& AAutre);

 protected:
  void SauverEtatPropre(std::vector<std::function<void()>>& ARestaurations) const override;

 private:
  TypeModeBaseUtilisateur FMode;
  uint32_t FNumeroGroupeAdministration = 0;
};

class TXiProfilServeur : public TAvecSynchronisation<TXiProfilServeur_Base> {
  NV_CLASSE(TXiProfilServeur, TXiProfilServeur_Base)
 public:
  explicit TXiProfilServeur(TypeModeBaseUtilisateur AMode) : FMode(AMode) {}

  void InitialiserArticle(TypeProfilServeur& AArticle) override;
  // The IDENT (not the number) of the profile of that name; 0 when none.
  uint32_t NumeroDeNom(const std::string& ANom);
  // The port to propose for a new profile (see the .cpp).
  uint16_t GetPremierPortTCPLibre(uint16_t APortParDefaut);
  // Whether the profile (which must exist) was loaded by this machine.
  bool EstAssocieAuPosteLocal(uint32_t ANumero);

  uint32_t NumeroMonoProfil() const { return FNumeroMonoProfil; }
  void SetNumeroMonoProfil(uint32_t ANumero);
  bool EstMonoProfil() const { return FEstMonoProfil; }
  void SetEstMonoProfil(bool AValeur) { FEstMonoProfil = AValeur; }
  TypeModeBaseUtilisateur Mode() const { return FMode; }

  void Vider() override;
  void Copier(TXiProfilServeur& AAutre);

  // The machine as the association test sees it (the system's by default; tests replace them).
  std::function<std::string()> FNomHoteLocal;
  std::function<std::vector<uint32_t>()> FAdressesLocales;
  // The port of a TCP service name; 0 when unknown (the system's services database by default).
  std::function<uint16_t(const std::string&)> FPortDeService;

 protected:
  void SauverEtatPropre(std::vector<std::function<void()>>& ARestaurations) const override;

 private:
  uint16_t PortDuProfil(const std::string& APort);

  TypeModeBaseUtilisateur FMode;
  uint32_t FNumeroMonoProfil = 0;
  bool FEstMonoProfil = false;
};

class TXiAffectationUtilisateur : public TAvecSynchronisation<TXiAffectationUtilisateur_Base> {
  NV_CLASSE(TXiAffectationUtilisateur, TXiAffectationUtilisateur_Base)
 public:
  TXiAffectationUtilisateur(TypeModeBaseUtilisateur AMode, TXiGroupeUtilisateurs* AGroupes,
                            TXiUtilisateur* AUtilisateurs, TXiProfilServeur* AProfils)
      : TAvecSynchronisation(AGroupes, AUtilisateurs, AProfils), FMode(AMode) {}

  void InitialiserArticle(TypeAffectationUtilisateur& AArticle) override;

  // The user numbers of the assignments to the group on the profile.
  TCardinalDynArray NumerosUtilisateursDeGroupeEtDeProfilNumero(uint32_t AGroupe, uint32_t AProfil);
  // The assignment of the user on the profile (its record filled); 0 when none.
  uint32_t TrouverAffectationDeLUtilisateurPourLeProfil(uint32_t AUtilisateur, uint32_t AProfil,
                                                        TypeAffectationUtilisateur& AAffectation);
  uint32_t NumeroGroupeDeLUtilisateurPourLeProfil(uint32_t AUtilisateur, uint32_t AProfil);
  uint32_t GroupeDeLUtilisateurPourLeProfil(uint32_t AUtilisateur, uint32_t AProfil, TypeGroupeUtilisateurs& AGroupe);
  bool GroupeUtilisateurEstLibre(uint32_t AGroupe);
  TypeGenreAutorisation AutorisationsDeLUtilisateurPourLeProfil(uint32_t AUtilisateur, uint32_t AProfil);
  bool UtilisateurEstAdministrateurDAuMoinsUnServeur(uint32_t AUtilisateur);
  bool LUtilisateurEstAdministrateurDuProfilServeur(uint32_t AUtilisateur, uint32_t AProfil);
  bool LUtilisateurEstModifiantDuProfilServeur(uint32_t AUtilisateur, uint32_t AProfil);
  bool LUtilisateurEstConnuDuProfilServeur(uint32_t AUtilisateur, uint32_t AProfil);
  bool LUtilisateurEstAffecte(uint32_t AUtilisateur);
  TypeModeBaseUtilisateur Mode() const { return FMode; }

 protected:
  void TraduireDepuis(TXiAffectationUtilisateur_Base& AAutre, TypeAffectationUtilisateur& AArticle) override;

 private:
  uint32_t Superviseur() const;
  uint32_t Invite() const;

  TypeModeBaseUtilisateur FMode;
};

// Gives every users base built from now on its four tables (users, user groups, server profiles,
// assignments, all in the base's mode), as the users base's manifest creates them
// (assemblage_utilisateurs.h).
void InstallerTablesUtilisateurs();

}  // namespace nv
