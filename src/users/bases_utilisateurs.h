// The user bases of the process and who is logged in on each: one user base per place where a user can
// be logged in, slots 0..3 for the open databases of those ranks and slot 4 for the application itself
// (the shared user base); any slot above 4 reads as 4 where a user base is looked up.
//
// - `TBasesUtilisateurs`: the set of user bases (one instance, made on first use, freed by `Liberer`,
//   which the client-server application's destructor reaches through its releaser), its class-level
//   entry points (logged-in user of a slot, supervisor logins, local login on a database) and the
//   lookups in the users table of the open users file (user by login, the supervisor, the guest, ...).
// - `TBaseUtilisateur`: a user base at its slot, owning its logged-in user. `TBaseUtilisateurDApplication`
//   (slot 4) also owns the process's default logged-in user, a fictive one (`Reussi` false) that every
//   lookup answers when a slot holds no user base or its base nobody logged in.
// - `TInfoUtilisateurLogue`: who is logged in on a user base, how the login was obtained (a
//   `TypeInfosLoginUtilisateur`) and its connection status, with the switch to consultation and back.
//
// The supervisor is the user of the super-user kind (`GU_SuperUtilisateur`), whatever its login reads:
// a renamed supervisor still logs in at start-up, and no other user becomes super-user by taking the
// login "SPR". The supervisor logins here (silent, local on a database) are the process's own identity:
// no connection reaches them; a client's login goes through the server component and gets rights of
// its own.
//
// Registering a user base at a slot frees the one there; freeing a database's user base re-announces
// the login of the principal base (or, failing it, of the application) so that the rights object
// follows the login in force.
//
// Ownership: the set owns the user bases, each user base its logged-in user; the application base owns
// the default logged-in user. Threads: the main thread only.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "app/base_utilisateurs.h"
#include "core/objet_interfacable.h"
#include "users/tables_utilisateurs.h"

namespace nv {

inline constexpr uint32_t NbBasesUtilisateurs = 5;
// The slot of the application's user base.
inline constexpr uint32_t IxBaseUtilisateurPartagee = 4;

NV_ENUM_NON_SCOPEE(TypeModeDeLogin, uint8_t, ModeAdministrateur = 0, ModeEnseignant = 1, AutreAcces = 2)
NV_ENUM_NON_SCOPEE(TypeRemplissageInfosLogin, uint8_t, eRIL_Fictif = 0, eRIL_LocalAdmin = 1, eRIL_DistantAdmin = 2)

// How a login was made and what it obtained.
struct TypeInfosLoginUtilisateur {
  bool ConnexionLocale = true;
  TypeLoginCrypte Login;
  TypeMotDePasseCrypte MotDePasse;
  // The login and password of the teacher record when the user is a teacher.
  TypeLoginCrypte LoginEtendu;
  TypeMotDePasseCrypte MotDePasseEtendu;
  uint32_t IdentProfesseur = 0;
  uint32_t NumeroProfesseur = 0;
  TypeModeDeLogin ModeDeLogin = ModeAdministrateur;
  TypeStatutConnection StatutDemande = DemandeModif;
  TypeStatutConnection ConnexionObtenue = NonAutorise;
  // The access mode in consultation (-1: none).
  int32_t NumeroAccesBaseConsult = -1;
};

struct IInfoUtilisateurLogue : virtual IInterface {
  static constexpr TGUID IID = Guid("{2A15B6B2-C7A5-4A6A-B895-CB07F4E9A1CC}");
  virtual TypeInfosLoginUtilisateur GetInfosLoginUtilisateur() = 0;
  virtual void SetInfosLoginUtilisateur(const TypeInfosLoginUtilisateur& AInfos) = 0;
  virtual bool GetAvecChoix() = 0;
  virtual void LoginInit() = 0;
  virtual void LoginAnnuler() = 0;
  virtual bool LoginTry() = 0;
};

class TBaseUtilisateur;
class TInfoUtilisateurLogue;

// What makes the logged-in user objects of a user base (the product gives its own class).
using TypeClasseInfoUtilisateurLogue =
    std::function<TInfoUtilisateurLogue*(TBaseUtilisateur* ABase, const TypeInfosLoginUtilisateur& AInfos)>;

class TInfoUtilisateurLogue : public TObjetInterfacable, public virtual IInfoUtilisateurLogue {
  NV_CLASSE(TInfoUtilisateurLogue, TObjetInterfacable)
 public:
  // Both carry the base's slot (4 without a base).
  TInfoUtilisateurLogue(TBaseUtilisateur* ABase, const TypeInfosLoginUtilisateur& AInfos);
  TInfoUtilisateurLogue(TBaseUtilisateur* ABase, TypeRemplissageInfosLogin ARemplissage);

  // A local administrator's login as the supervisor: the supervisor's login when the users file has
  // one (the text "SPR" otherwise), an empty password, a modification asked, nothing obtained yet, no
  // consultation mode; a fictive one has an empty login, a remote one is not local.
  static void RemplirInfosParDefaut(TypeRemplissageInfosLogin ARemplissage, TypeInfosLoginUtilisateur& AInfos,
                                    TBaseUtilisateur* ABase);
  // Makes an object of the class and attaches it to the base (which takes it); the object.
  static TInfoUtilisateurLogue* AddLoginTo(const TypeClasseInfoUtilisateurLogue& AClasse,
                                           const TypeInfosLoginUtilisateur& AInfos, TBaseUtilisateur* ABase);
  static TInfoUtilisateurLogue* AddLoginTo(const TypeClasseInfoUtilisateurLogue& AClasse,
                                           TypeRemplissageInfosLogin ARemplissage, TBaseUtilisateur* ABase,
                                           TypeStatutConnection AConnexionObtenue);
  // The default class: objects of this class.
  static TypeClasseInfoUtilisateurLogue ClasseDeBase();

  // true: back to the status saved before the switch, when in consultation; false: to consultation,
  // the status in force saved. Switching to the state in force changes nothing.
  virtual void BasculeConsult(bool AbModification);
  virtual void RafraichirDroits() {}
  // The base frees its former logged-in user and keeps this one, which is then announced.
  virtual bool AddTo(TBaseUtilisateur* ABase);
  // The login is announced: the status obtained is saved as the one before any switch.
  virtual void SignalerLogin();

  TypeInfosLoginUtilisateur GetInfosLoginUtilisateur() override { return FInfosLoginUtilisateur; }
  void SetInfosLoginUtilisateur(const TypeInfosLoginUtilisateur& AInfos) override { FInfosLoginUtilisateur = AInfos; }
  bool GetAvecChoix() override { return true; }
  void LoginInit() override;
  void LoginAnnuler() override { FInfosLoginUtilisateur.ConnexionObtenue = NonAutorise; }
  bool LoginTry() override;

  // The teacher's login for a teacher, else the user's.
  const TypeLoginCrypte& LoginUtilisateurConnecte() const;
  TypeStatutConnection ConnexionObtenue() const { return FInfosLoginUtilisateur.ConnexionObtenue; }
  TypeStatutConnection ConnexionObtenueInitiale() const { return FConnexionObtenueAvantBascule; }
  TypeStatutConnection ConnexionDemandee() const { return FInfosLoginUtilisateur.StatutDemande; }
  void SetConnexionDemandee(TypeStatutConnection AStatut) { FInfosLoginUtilisateur.StatutDemande = AStatut; }
  uint32_t NumeroEnseignant() const { return FInfosLoginUtilisateur.NumeroProfesseur; }
  bool IsEnseignant() const { return NumeroEnseignant() != 0; }
  // The user logged in is of the super-user kind (judged from the users table, never from the text).
  bool IsSuperUtilisateur() const;
  bool IsSurBasePartagee() const;
  uint32_t IxBaseUtilisateurPorteuse() const { return FIxBaseUtilisateurPorteuse; }
  void SetIxBaseUtilisateurPorteuse(uint32_t AIx) { FIxBaseUtilisateurPorteuse = AIx; }
  // Something was obtained and the connected login is not empty.
  bool Reussi() const;
  // Nothing was obtained or the connected login is empty.
  bool Fictif() const { return !Reussi(); }

  // The user's group for the profile (the user found by its own login, not the teacher's); false
  // unless the login succeeded and the user has a group there.
  bool GetGroupeUtilisateursUtilisateurConnecte(uint32_t ANumeroProfilServeur, TypeGroupeUtilisateurs& AGroupe) const;

 protected:
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override;
  TypeInfosLoginUtilisateur FInfosLoginUtilisateur;
  uint32_t FIxBaseUtilisateurPorteuse = IxBaseUtilisateurPartagee;
  TypeStatutConnection FConnexionObtenueAvantBascule = NonAutorise;
};

class TBaseUtilisateur : public TObjetInterfacable {
  NV_CLASSE(TBaseUtilisateur, TObjetInterfacable)
 public:
  // AClasse: the class of its logged-in users (the default class when empty).
  TBaseUtilisateur(uint32_t AIxBase, TypeClasseInfoUtilisateurLogue AClasse = {});
  // Frees its logged-in user.
  ~TBaseUtilisateur() override;

  uint32_t IxBase() const { return FIxBase; }
  bool Principale() const { return FIxBase == 0; }
  bool Partagee() const { return FIxBase == IxBaseUtilisateurPartagee; }
  // Its logged-in user, else the default one.
  TInfoUtilisateurLogue* GetInfoUtilisateurLogue() const;
  // Its logged-in user only (nil when nobody logged in here).
  TInfoUtilisateurLogue* InfoUtilisateurLogue() const { return FInfoUtilisateurLogue; }
  TypeLoginCrypte GetLoginUtilisateur() const;
  // NonAutorise when no user has the login; AutoriseConsult when asked, else AutoriseModif.
  static TypeStatutConnection LoginDirectLocal(const TypeLoginCrypte& ALoginUtilisateur, bool AEnConsultation);

  // The logins; these versions do nothing and answer the default logged-in user.
  virtual TInfoUtilisateurLogue* LoginDirectSPRAppli(bool AEnConsultation);
  virtual TInfoUtilisateurLogue* LoginDialogSPR(bool AVerifMDPSeulement, const std::string& AStrMessage,
                                                bool ASilencieuxEtPasse);
  virtual TInfoUtilisateurLogue* LoginLocalBase(const std::string& AStrMessage);

  const TypeClasseInfoUtilisateurLogue& Classe() const { return FClasse; }
  // Frees the former logged-in user and keeps this one (nil: none).
  void RemplacerInfoUtilisateurLogue(TInfoUtilisateurLogue* AInfo);

 protected:
  // The supervisor logged in with the status: a fictive object for NonAutorise, a local
  // administrator's otherwise.
  TInfoUtilisateurLogue* AjouterLoginSuperviseur(TypeStatutConnection AStatut);
  // The end of a supervisor login by dialog: when only the password is checked, no login object is
  // made and the answer is the default logged-in user for NonAutorise, else this base's own (nil when
  // nobody logged in here); otherwise AjouterLoginSuperviseur.
  TInfoUtilisateurLogue* FinLoginDialogSPR(bool AVerifMDPSeulement, TypeStatutConnection AStatut);

  uint32_t FIxBase;
  TypeClasseInfoUtilisateurLogue FClasse;
  TInfoUtilisateurLogue* FInfoUtilisateurLogue = nullptr;  // owned
};

// The application's user base (slot 4), owner of the default logged-in user.
class TBaseUtilisateurDApplication : public TBaseUtilisateur {
  NV_CLASSE(TBaseUtilisateurDApplication, TBaseUtilisateur)
 public:
  explicit TBaseUtilisateurDApplication(TypeClasseInfoUtilisateurLogue AClasse = {});
  ~TBaseUtilisateurDApplication() override;
  TInfoUtilisateurLogue* InfoUtilisateurLogueParDefaut() const { return FInfoUtilisateurLogueParDefaut; }

 private:
  TInfoUtilisateurLogue* FInfoUtilisateurLogueParDefaut = nullptr;  // owned
};

// The user base of a database rank (0..3).
class TBaseUtilisateurDeBase : public TBaseUtilisateur {
  NV_CLASSE(TBaseUtilisateurDeBase, TBaseUtilisateur)
 public:
  using TBaseUtilisateur::TBaseUtilisateur;
};

class TBasesUtilisateurs : public TClasseNonInstanciable {
 public:
  // Registers the user base at its slot (0..4), freeing the one there; a base of a higher slot is
  // freed at once. The set owns it from then on. True when it took the slot.
  static bool Enregistrer(TBaseUtilisateur* ABase);
  // Frees the user base of the slot: for a database, the principal base's login (the application's
  // when the principal base is absent or is the one removed) is announced again. Nothing when empty.
  static void Retirer(uint32_t AIxBase);
  // The user base of the slot (above 4: the application's); nil when none.
  static TBaseUtilisateur* Base(uint32_t AIxBase);

  // The default logged-in user: the application base's, else one of the base class (never nil).
  static TInfoUtilisateurLogue* InfoUtilisateurLogueParDefaut();
  // The logged-in user of that user base, else the default one (never nil).
  static TInfoUtilisateurLogue* GetInfoUtilisateurLogue(uint32_t AIxBaseUtilisateur);
  static TypeLoginCrypte GetLoginUtilisateur(uint32_t AIxBaseUtilisateur);
  static TInfoUtilisateurLogue* LoginDirectSPRAppli(bool AEnConsultation);
  static TInfoUtilisateurLogue* LoginDialogSPR(bool AVerifMDPSeulement, const std::string& AStrMessage,
                                               uint32_t AIxBaseUtilisateur, bool ASilencieuxEtPasse);
  // A slot above 3 answers the default logged-in user, no user base asked.
  static TInfoUtilisateurLogue* LoginLocalBase(uint32_t AIBase, const std::string& AStrMessage);

  // false for a teacher or a user without group for the profile; else true with the group's delay
  // (0 unless it disconnects automatically).
  static bool GetDeconnexionAutoUtilisateurConnecte(uint32_t ANumeroProfilServeur, uint32_t& ADelaiDeconnexion,
                                                    uint32_t AIxBaseUtilisateur);
  static bool MotDePasseSPRNonVide();
  static uint32_t UtilisateurParLogin(const TypeLoginCrypte& ALogin, TypeUtilisateur& AUtilisateur);
  static uint32_t UtilisateurParLogin(const TypeLoginCrypte& ALogin);
  // The user of the super-user kind; 0 when none.
  static uint32_t UtilisateurSPR(TypeUtilisateur& AUtilisateur);
  static uint32_t UtilisateurSPR();
  // The user of the guest kind; 0 when none.
  static uint32_t UtilisateurInvite(TypeUtilisateur& AUtilisateur);
  static uint32_t UtilisateurInvite();
  // Through the user service; false when the user does not exist, its password may not be changed
  // (unless forced) or the service refuses.
  static bool ModifierMotDePasseUtilisateur(const TypeLoginCrypte& ALogin,
                                            const TypeMotDePasseCrypte& ANouveauMotDePasse, bool AForcerModification);
  static std::string NomUtilisateurParLogin(const TypeLoginCrypte& ALogin);
  static bool GroupeUtilisateursEstSuperGroupe(const TypeGroupeUtilisateurs& AGroupeUtilisateurs);
  static void RemplirProfilServeurParDefaut(TypeProfilServeur& AProfil);
  // The users base of the open users file (nil when none is open).
  static TBaseXiUtilisateurs* BaseXiUtilisateurs();

  // Frees the instance and every user base.
  static void Liberer();
  static void Finaliser() { Liberer(); }
};

// The single server profile's number and ident; 0 when none.
uint32_t NumeroMonoProfil();
uint32_t IdentMonoProfil();

}  // namespace nv
