// The user connected to this application (`TGestionUtilisateurConnecte`; on the server, the operator
// logged in as the supervisor): its enciphered login, its identifier and article number in the users
// table, its connection kind, and the check of a login and password against that table. Registered
// as the `IGestionUtilisateurConnecte` extension.
//
// The identifier is computed from the login only while the users table has articles, and again on
// demand (`GetIdent`) once it has some. The password check compares the deciphered texts exactly and
// has no switch that bypasses it.
//
// Ownership: holds the user-base manager by counted reference; destroyed at its last release.
// Threads: the main thread only.
#pragma once

#include <cstdint>

#include "app/gestion_base_utilisateurs.h"

namespace nv {

// `TypeStatutConnection`: kernel/utilisateurs_droits.h.

// The outcome of a login, identification or authentication, as CM_REPONDRE_LOGIN and the
// identification and authentication answers carry it (LoginOk when it was not refused). The values
// are the wire's: 6 is not used.
enum TypeResultatReponseLogin : uint8_t {
  LoginOk = 0,
  UtilisateurDejaLogue = 1,
  LoginDejaConnecte = 2,
  MotDePasseIncorrect = 3,
  LoginInconnu = 4,
  GroupeInconnu = 5,
  ConnexionInternetInterdite = 7,
  ConnexionRefusee = 8,
  ConnexionPointNetRefusee = 9
};

inline constexpr const char* MsgLoginIdentDesynchronises =
    "Le login et l'identifiant de l'utilisateur connecté sont désynchronisés";

struct IGestionUtilisateurConnecte : virtual IInterface {
  static constexpr TGUID IID = Guid("{67DCD5DF-C569-45F7-A1B5-102C96758BC6}");
  virtual uint8_t GetGenre() = 0;
  virtual TypeLoginCrypte GetLogin() = 0;
  virtual uint32_t GetIdent() = 0;
  virtual void SetIdentSiNecessaire() = 0;
  virtual uint32_t GetNumero() = 0;
  virtual TypeStatutConnection GetGenreConnexion() = 0;
  virtual void SetGenreConnexion(TypeStatutConnection AGenre) = 0;
  virtual void SetLogin(const TypeLoginCrypte& ALoginCrypte) = 0;
  virtual void SetValeurLogin(const std::string& AValeur) = 0;
  virtual void Reset() = 0;
  // Raises when the login stored for the identifier differs from the connected user's login.
  virtual void TestSynchroLoginIdent() = 0;
  virtual bool EstSuperUtilisateur() = 0;
  virtual bool EstAdministrateurDuProfil(uint32_t ANumeroProfil) = 0;
  virtual bool VerifierUtilisateurPourConnexion(const TypeLoginCrypte& ALogin, const TypeMotDePasseCrypte& AMotDePasse,
                                                uint32_t& ANumeroUtilisateur,
                                                TypeResultatReponseLogin& ACauseEchec) = 0;
};

class TGestionUtilisateurConnecte : public TObjetInterfacable, public virtual IGestionUtilisateurConnecte {
  NV_CLASSE(TGestionUtilisateurConnecte, TObjetInterfacable)
 public:
  explicit TGestionUtilisateurConnecte(IGestionBaseUtilisateurs* AGestionBaseUtilisateurs);

  uint8_t GetGenre() override { return FGenre; }
  TypeLoginCrypte GetLogin() override { return FLogin; }
  uint32_t GetIdent() override;
  void SetIdentSiNecessaire() override;
  uint32_t GetNumero() override;
  TypeStatutConnection GetGenreConnexion() override { return FGenreConnexion; }
  void SetGenreConnexion(TypeStatutConnection AGenre) override { FGenreConnexion = AGenre; }
  void SetLogin(const TypeLoginCrypte& ALoginCrypte) override;
  void SetValeurLogin(const std::string& AValeur) override;
  // Login := the enciphered empty text, identifier and kind 0; the connection kind is kept.
  void Reset() override;
  void TestSynchroLoginIdent() override;
  bool EstSuperUtilisateur() override;
  bool EstAdministrateurDuProfil(uint32_t) override { return true; }
  bool VerifierUtilisateurPourConnexion(const TypeLoginCrypte& ALogin, const TypeMotDePasseCrypte& AMotDePasse,
                                        uint32_t& ANumeroUtilisateur, TypeResultatReponseLogin& ACauseEchec) override;

 protected:
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override;

 private:
  // The users table of the manager's base; nil when there is none.
  ITableUtilisateurs* Table();
  // The table exists and has articles.
  ITableUtilisateurs* TableAvecArticles();

  IPtr<IGestionBaseUtilisateurs> FGestionBaseUtilisateurs;
  uint8_t FGenre = 0;
  uint32_t FIdent = 0;
  TypeLoginCrypte FLogin;
  TypeStatutConnection FGenreConnexion = AutoriseModif;
};

}  // namespace nv
