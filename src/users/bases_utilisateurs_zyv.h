// The product's user bases and logged-in user, and the users-administration extension.
//
// - `TInfoUtilisateurLogueOperateur`: the logged-in user of the process's user bases. Each time it is
//   announced, switched between modification and consultation, or refreshed, its rights are computed
//   afresh from the users base (`TInfoUtilisateurLogueZyV`: the user's group for the single server
//   profile, the supervisor judged by its kind) and handed to the operator's rights object, the
//   `IDroitDeZYV` registered in the extension registry (never a remote call's).
// - `TBaseUtilisateurDApplicationZYV` (slot 4): the supervisor's logins on the application (direct,
//   silent, by password prompt), and `IAdministrationBaseUtilisateur`, registered as an extension for
//   its life. The prompt is given to it: it shows the title and the login and calls the checker with
//   what the operator typed, at most three times; the password never leaves this unit. An empty
//   supervisor password never passes the prompt, and without a prompt the check fails.
// - `TBaseUtilisateurDeBaseZYV` (slots 0..3): the supervisor's local login on an opened database.
//
// `IAdministrationBaseUtilisateur` asks the rights object of the current work (`GetExtensionDroitDeZYV`);
// without one, nothing is modifiable, displayable or deletable.
//
// Threads: the main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "model/params/droits_fonctionnels.h"
#include "users/bases_utilisateurs.h"
#include "users/droits_utilisateur_logue.h"

namespace nv {

NV_ENUM_NON_SCOPEE(TypeEnumTableDeBaseUtilisateur, uint8_t, tbuProfilServeur = 0, tbuUtilisateur = 1,
                   tbuGroupeUtilisateurs = 2, tbuAffectationUtilisateur = 3)

// An article of one of the four tables of the users base, as the administration screens hold it.
struct TypeArticleBaseUtilisateur {
  uint32_t NumeroArticle = 0;
  TypeEnumTableDeBaseUtilisateur TableBaseUtilisateur = tbuUtilisateur;
  TypeProfilServeur ProfilServeur;
  TypeUtilisateur Utilisateur;
  TypeGroupeUtilisateurs GroupeUtilisateurs;
  TypeAffectationUtilisateur AffectationUtilisateur;
};

// What the administration screens may show, modify and delete of the users base.
struct IAdministrationBaseUtilisateur : virtual IInterface {
  static constexpr TGUID IID = Guid("{2157F4D8-F018-400E-9599-FF9CF00A9932}");
  virtual bool AdministrationParSPR() = 0;
  virtual bool AvecCouleurNonEditable() = 0;
  virtual bool Modifiable() = 0;
  virtual bool Modifiable(TypeEnumTableDeBaseUtilisateur ATableBaseUtilisateur) = 0;
  virtual bool Modifiable(const TypeArticleBaseUtilisateur& AArticle) = 0;
  virtual bool Affichable(const TypeArticleBaseUtilisateur& AArticle) = 0;
  virtual bool Supprimable(const TypeArticleBaseUtilisateur& AArticle) = 0;
  virtual std::string NomProfilServeurCourant() = 0;
  // The default rights of the kind as their 72 bytes.
  virtual void DroitsParDefaut(TypeGenreAutorisation AGenreAutorisation, TypeOctetsDroits& ADroits) = 0;
};

// The extension registered under the interface's GUID; nil when none is.
IPtr<IAdministrationBaseUtilisateur> GetExtensionAdministrationBaseUtilisateur();

class TInfoUtilisateurLogueOperateur : public TInfoUtilisateurLogue {
  NV_CLASSE(TInfoUtilisateurLogueOperateur, TInfoUtilisateurLogue)
 public:
  using TInfoUtilisateurLogue::TInfoUtilisateurLogue;
  ~TInfoUtilisateurLogueOperateur() override;
  static TypeClasseInfoUtilisateurLogue Classe();

  void BasculeConsult(bool AbModification) override;
  void RafraichirDroits() override { MettreAJourDroits(); }
  void SignalerLogin() override;

  // The rights computed at the last update (nil before the first).
  const TInfoUtilisateurLogueZyV* Droits() const { return FDroits.get(); }

 private:
  void MettreAJourDroits();
  std::unique_ptr<TInfoUtilisateurLogueZyV> FDroits;
};

// Shows the prompt titled ATitre for the login; each text typed goes to AVerifier, which answers
// whether it is the password; answers true once one passes, false when the operator gives up or
// after ANbEssais failures.
using TSaisieMotDePasseSuperviseur =
    std::function<bool(const std::string& ATitre, const std::string& ALogin,
                       const std::function<bool(const std::string& ASaisie)>& AVerifier, int32_t ANbEssais)>;

class TBaseUtilisateurDApplicationZYV : public TBaseUtilisateurDApplication,
                                        public virtual IAdministrationBaseUtilisateur {
  NV_CLASSE(TBaseUtilisateurDApplicationZYV, TBaseUtilisateurDApplication)
 public:
  explicit TBaseUtilisateurDApplicationZYV(TSaisieMotDePasseSuperviseur ASaisie = {});
  ~TBaseUtilisateurDApplicationZYV() override;

  TInfoUtilisateurLogue* LoginDirectSPRAppli(bool AEnConsultation) override;
  TInfoUtilisateurLogue* LoginDialogSPR(bool AVerifMDPSeulement, const std::string& AStrMessage,
                                        bool ASilencieuxEtPasse) override;

  bool AdministrationParSPR() override;
  bool AvecCouleurNonEditable() override;
  bool Modifiable() override;
  bool Modifiable(TypeEnumTableDeBaseUtilisateur ATableBaseUtilisateur) override;
  bool Modifiable(const TypeArticleBaseUtilisateur& AArticle) override;
  bool Affichable(const TypeArticleBaseUtilisateur& AArticle) override;
  bool Supprimable(const TypeArticleBaseUtilisateur& AArticle) override;
  std::string NomProfilServeurCourant() override { return "MonoProfil"; }
  void DroitsParDefaut(TypeGenreAutorisation AGenreAutorisation, TypeOctetsDroits& ADroits) override;

 protected:
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override;

 private:
  TSaisieMotDePasseSuperviseur FSaisie;
};

class TBaseUtilisateurDeBaseZYV : public TBaseUtilisateurDeBase {
  NV_CLASSE(TBaseUtilisateurDeBaseZYV, TBaseUtilisateurDeBase)
 public:
  explicit TBaseUtilisateurDeBaseZYV(uint32_t AIxBase)
      : TBaseUtilisateurDeBase(AIxBase, TInfoUtilisateurLogueOperateur::Classe()) {}
  // No prompt: the supervisor is logged in when the users file has one.
  TInfoUtilisateurLogue* LoginDialogSPR(bool AVerifMDPSeulement, const std::string& AStrMessage,
                                        bool ASilencieuxEtPasse) override;
  // The supervisor with a modification connection when the users file has one, else a fictive login.
  TInfoUtilisateurLogue* LoginLocalBase(const std::string& AStrMessage) override;
};

// The supervisor's status for a local login: NonAutorise when the users file has none.
TypeStatutConnection StatutLoginLocalSuperviseur(bool AEnConsultation);

}  // namespace nv
