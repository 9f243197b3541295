// The credential queries of the shared base (`TRequetesAuthentifiant`) and their display strings
// (`TRequetesVisuAuthentifiants`).
//
// A credential (table of the logins) is referenced by the person it belongs to, one field per genre of
// authentication: teachers have the four (own account, ENT, CAS, marks tool), guardians the first three,
// staff members and inspectors the own account and CAS. The queries give a person's credential (a new
// record with the genre and connection preset when the person or its credential is missing), its login
// and password, make initial logins and passwords, tell whether a login is taken and by whom, and
// which person owns a credential.
//
// Logins and passwords exist only in their enciphered form (kernel/identifiants_cryptes.h); every login
// made here is stored upper-case. A login is made from a base text (the name, or three letters of the
// name and two of the first name, completed with digits 0 to 8 up to the genre's minimum length; or a
// random text) followed, while it is taken, by 1, 2, ... 1000. When the base and its 1000 numbered
// variants (or 1000 random draws) are all taken, no login is made: the answer is the empty login, so
// that a taken login is never handed out as free. Random texts and digits come from the core's
// cryptographic generator (`TCustomCodage`). Passwords are never written to a trace or a log here.
//
// Whether a login is taken depends on the connection genre: for teachers and staff, the credential of
// that login is taken unless exactly the person to ignore (of its kind) holds it; a credential nobody
// holds counts as taken. For guardians and the academy (inspectors) likewise over their holders. The
// ENT logins of guardians are checked against the ENT credentials of the teachers' connection genre.
//
// No state; the tables are read, not owned, and no table's current article moves. Ownership: the base's
// list of queries. Threads: the base's.
#pragma once

#include <cstdint>
#include <string>

#include "core/listes.h"
#include "kernel/base_xi.h"
#include "kernel/utilisateurs_droits.h"
#include "model/shared/table_drv_authentifiant.h"
#include "model/shared/table_drv_inspecteur_pedagogique.h"
#include "model/shared/table_drv_personnel.h"
#include "model/shared/table_drv_professeur.h"
#include "model/shared/table_drv_responsable.h"

namespace nv {

class TRequetesAuthentifiant : public TRequetesXi {
  NV_CLASSE(TRequetesAuthentifiant, TRequetesXi)
 public:
  TRequetesAuthentifiant(TXiAuthentifiant* AXiAuthentifiant, TXiInspecteurPedagogique* AXiInspecteurPedagogique,
                         TXiResponsable* AXiResponsable, TXiProfesseur* AXiProfesseur, TXiPersonnel* AXiPersonnel);

  // --- Overridable by a product's queries, in this order ---

  // Whether the login of that genre is taken for a teacher or staff member other than the person to
  // ignore (ANumeroAIgnorer, a teacher when AEstProfesseur); the holder found (a teacher first, 0 for a
  // credential nobody holds).
  virtual bool LoginPourGenreAuthentifiantEstDejaUtiliseParUnAutreProfOuPersonnel(
      TypeGenreAuthentifiant AGenreAuthentifiant, const TypeLoginCrypte& ALogin, uint32_t ANumeroAIgnorer,
      bool AEstProfesseur, uint32_t& ANumeroTrouve, bool& AEstProfesseurTrouve);
  // True when exactly one teacher or staff member holds the credential (of the teachers' connection
  // genre): that person, and whether it is a teacher; otherwise false, 0, false.
  virtual bool TrouverProfOuPersonnelDAuthentifiant(uint32_t ANumeroAuthentifiant, uint32_t& ANumeroPersonne,
                                                    bool& AProfesseur);
  // The empty login when the teacher does not exist.
  virtual TypeLoginCrypte LoginSelonModeDeGenreProfesseurNumero(uint32_t ANumeroProfesseur,
                                                                TypeModeCalculLogin AModeCalculLogin,
                                                                TypeGenreAuthentifiant AGenreAuthentifiant);
  virtual TypeAuthentifiant GetAuthentifiantDeProfesseurNumero(uint32_t ANumero);
  virtual TypeAuthentifiant GetAuthentifiantENTDeProfesseurNumero(uint32_t ANumero);
  virtual TypeAuthentifiant GetAuthentifiantVestrelDeProfesseurNumero(uint32_t ANumero);

  // --- Credentials of a person: the stored one, else a new record of the preset genre and connection ---

  TypeAuthentifiant GetAuthentifiantDeResponsable(uint32_t ANumero);
  TypeAuthentifiant GetAuthentifiantENTDeResponsable(uint32_t ANumero);
  TypeAuthentifiant GetAuthentifiantDInspecteur(uint32_t ANumero);
  TypeAuthentifiant GetAuthentifiantCASDInspecteur(uint32_t ANumero);
  TypeAuthentifiant GetAuthentifiantDePersonnel(uint32_t ANumero);
  TypeAuthentifiant GetAuthentifiantCASDePersonnel(uint32_t ANumero);

  TypeLoginCrypte GetLoginDeResponsable(uint32_t ANumero) { return GetAuthentifiantDeResponsable(ANumero).Login; }
  TypeLoginCrypte GetLoginENTDeResponsable(uint32_t ANumero) { return GetAuthentifiantENTDeResponsable(ANumero).Login; }
  TypeMotDePasseCrypte GetMotDePasseDeResponsable(uint32_t ANumero) {
    return GetAuthentifiantDeResponsable(ANumero).MotDePasse;
  }
  bool MasquerMDPDeResponsable(uint32_t ANumero) { return GetAuthentifiantDeResponsable(ANumero).MasquerMDP; }
  TypeLoginCrypte GetLoginDInspecteur(uint32_t ANumero) { return GetAuthentifiantDInspecteur(ANumero).Login; }
  TypeLoginCrypte GetLoginCASDInspecteur(uint32_t ANumero) { return GetAuthentifiantCASDInspecteur(ANumero).Login; }
  TypeMotDePasseCrypte GetMotDePasseDInspecteur(uint32_t ANumero) {
    return GetAuthentifiantDInspecteur(ANumero).MotDePasse;
  }
  bool MasquerMDPDInspecteur(uint32_t ANumero) { return GetAuthentifiantDInspecteur(ANumero).MasquerMDP; }
  TypeLoginCrypte GetLoginDePersonnel(uint32_t ANumero) { return GetAuthentifiantDePersonnel(ANumero).Login; }
  TypeLoginCrypte GetLoginCASDePersonnel(uint32_t ANumero) { return GetAuthentifiantCASDePersonnel(ANumero).Login; }
  TypeMotDePasseCrypte GetMotDePasseDePersonnel(uint32_t ANumero) {
    return GetAuthentifiantDePersonnel(ANumero).MotDePasse;
  }
  bool MasquerMDPDePersonnel(uint32_t ANumero) { return GetAuthentifiantDePersonnel(ANumero).MasquerMDP; }
  TypeLoginCrypte GetLoginDeProfesseurNumero(uint32_t ANumero) {
    return GetAuthentifiantDeProfesseurNumero(ANumero).Login;
  }
  TypeLoginCrypte GetLoginENTDeProfesseurNumero(uint32_t ANumero) {
    return GetAuthentifiantENTDeProfesseurNumero(ANumero).Login;
  }
  TypeMotDePasseCrypte GetMotDePasseDeProfesseurNumero(uint32_t ANumero) {
    return GetAuthentifiantDeProfesseurNumero(ANumero).MotDePasse;
  }
  // The marks tool uses the password of the teacher's own account.
  TypeMotDePasseCrypte GetMotDePasseVestrelDeProfesseurNumero(uint32_t ANumero) {
    return GetMotDePasseDeProfesseurNumero(ANumero);
  }
  bool GetMasquerMotdePasseDeProfesseurNumero(uint32_t ANumero) {
    return GetAuthentifiantDeProfesseurNumero(ANumero).MasquerMDP;
  }
  TypeMotDePasseCrypte GetMotDePasseSuivantMasqueDeProfesseurNumero(uint32_t ANumero) {
    return MotDePasseSuivantMasqueDAuthentifiant(GetAuthentifiantDeProfesseurNumero(ANumero));
  }

  // --- Passwords (enciphered; random texts of upper-case letters and digits, no character twice) ---

  // "*****" when the credential is to be shown masked; otherwise its own password.
  static TypeMotDePasseCrypte MotDePasseSuivantMasqueDAuthentifiant(const TypeAuthentifiant& AAuthentifiant);
  static TypeMotDePasseCrypte MotdePasseAleatoire(int32_t ATailleMotdePasse);
  // Own account: 6 random characters; the other genres: the empty password.
  static TypeMotDePasseCrypte MotdePasseInitialDeGenre(TypeGenreAuthentifiant AGenreAuthentifiant);
  // 12 random characters.
  static TypeMotDePasseCrypte GetMotDePasseAleatoire();
  static TypeMotDePasseCrypte InitialisationMotDePasse() { return GetMotDePasseAleatoire(); }
  // AMotDePasse when its text is not empty, else a new random one.
  static TypeMotDePasseCrypte InitialisationMotDePasseSiVide(const TypeMotDePasseCrypte& AMotDePasse);

  // --- Logins (the empty login when none can be made) ---

  // 16 for ENT, 5 for the other genres.
  static int32_t TailleloginMinDeGenre(TypeGenreAuthentifiant AGenreAuthentifiant);
  // The enciphered empty login.
  static TypeLoginCrypte LoginVide();

  TypeLoginCrypte LoginInitialDeGenreResponsable(const std::string& ANom, const std::string& APrenom,
                                                 TypeGenreAuthentifiant AGenreAuthentifiant);
  void InitialisationLoginDeGenreResponsableSiVide(const std::string& ANom, const std::string& APrenom,
                                                   TypeGenreAuthentifiant AGenreAuthentifiant, TypeLoginCrypte& ALogin);
  TypeLoginCrypte LoginSelonModeDeGenreResponsableNumero(uint32_t ANumeroResponsable,
                                                         TypeModeCalculLogin AModeCalculLogin,
                                                         TypeGenreAuthentifiant AGenreAuthentifiant);
  TypeLoginCrypte LoginInitialDeGenreInspecteur(const std::string& ANom, const std::string& APrenom,
                                                TypeGenreAuthentifiant AGenreAuthentifiant);
  TypeLoginCrypte LoginSelonModeDeGenreInspecteurNumero(uint32_t ANumeroInspecteur,
                                                        TypeModeCalculLogin AModeCalculLogin,
                                                        TypeGenreAuthentifiant AGenreAuthentifiant);
  TypeLoginCrypte LoginInitialDeGenrePersonnel(const std::string& ANom, const std::string& APrenom,
                                               TypeGenreAuthentifiant AGenreAuthentifiant);
  // Checked for uniqueness in the academy's connection genre, the staff member's number ignored there.
  TypeLoginCrypte LoginSelonModeDeGenrePersonnelNumero(uint32_t ANumeroPersonnel, TypeModeCalculLogin AModeCalculLogin,
                                                       TypeGenreAuthentifiant AGenreAuthentifiant);
  TypeLoginCrypte LoginInitialDeGenreProfesseur(const std::string& ANom, const std::string& APrenom,
                                                TypeGenreAuthentifiant AGenreAuthentifiant, uint32_t ANumeroProfesseur);
  TypeLoginCrypte LoginSelonModeDeGenreProfesseur(const std::string& ANom, const std::string& APrenom,
                                                  TypeModeCalculLogin AModeCalculLogin,
                                                  TypeGenreAuthentifiant AGenreAuthentifiant,
                                                  uint32_t ANumeroProfesseur);
  bool LoginDeGenreLibrePourLeProfesseurNumero(TypeGenreAuthentifiant AGenreAuthentifiant,
                                               const TypeLoginCrypte& ALogin, uint32_t ANumeroProfesseur);

  // --- Owners ---

  bool LoginPourGenreAuthentifiantEstDejaUtiliseParUnAutreResponsable(TypeGenreAuthentifiant AGenreAuthentifiant,
                                                                      const TypeLoginCrypte& ALogin,
                                                                      uint32_t ANumeroResponsableAIgnorer,
                                                                      uint32_t& ANumeroResponsableTrouve);
  bool LoginPourGenreAuthentifiantEstDejaUtilisePourConnexionAcademie(TypeGenreAuthentifiant AGenreAuthentifiant,
                                                                      const TypeLoginCrypte& ALogin,
                                                                      uint32_t ANumeroInspecteurAIgnorer,
                                                                      uint32_t& ANumeroInspecteurTrouve);
  // The holder of the login (0 when none, or when nobody holds its credential).
  uint32_t NumeroResponsableDeLogin(const TypeLoginCrypte& ALogin);
  uint32_t NumeroResponsableDeLoginENT(const TypeLoginCrypte& ALogin);
  uint32_t NumeroInspecteurDeLogin(const TypeLoginCrypte& ALogin);
  // The teacher holding the own-account login (0 when a staff member or nobody holds it); with
  // ARecupererMotdePasse, that teacher's password (else the empty password).
  uint32_t NumeroProfesseurDeLogin(const TypeLoginCrypte& ALogin, bool ARecupererMotdePasse,
                                   TypeMotDePasseCrypte& AMotDePasse);
  uint32_t NumeroProfesseurDeLoginENT(const TypeLoginCrypte& ALogin);
  uint32_t NumeroProfesseurDeLoginCAS(const TypeLoginCrypte& ALogin);
  // The first guardian, in number order, holding the credential (of the guardians' connection genre).
  bool TrouverResponsableDAuthentifiant(uint32_t ANumeroAuthentifiant, uint32_t& ANumeroResponsable);
  // True when exactly one inspector (staff member) holds the credential (of the academy's genre).
  bool TrouverInspecteurDAuthentifiant(uint32_t ANumeroAuthentifiant, uint32_t& ANumeroInspecteur);
  bool TrouverPersonnelDAuthentifiant(uint32_t ANumeroAuthentifiant, uint32_t& ANumeroPersonnel);

 protected:
  // The holders of credential ANumero for its genre, by kind of person (empty where the kind has no
  // field for the genre).
  TCardinalDynArray ProfesseursDetenteurs(TypeGenreAuthentifiant AGenre, uint32_t ANumero);
  TCardinalDynArray PersonnelsDetenteurs(TypeGenreAuthentifiant AGenre, uint32_t ANumero);
  TCardinalDynArray ResponsablesDetenteurs(TypeGenreAuthentifiant AGenre, uint32_t ANumero);
  TCardinalDynArray InspecteursDetenteurs(TypeGenreAuthentifiant AGenre, uint32_t ANumero);

  // Whether the login is taken in that connection genre for anybody but the person to ignore.
  bool LoginEstDejaUtiliseSelonGenreConnexion(TypeGenreConnexion AGenreConnexion,
                                              TypeGenreAuthentifiant AGenreAuthentifiant, const TypeLoginCrypte& ALogin,
                                              uint32_t ANumeroAIgnorer, bool AEstProfesseur);
  // The login by mode, made unique in the connection genre.
  TypeLoginCrypte CalculerLoginSelonMode(const std::string& ANom, const std::string& APrenom,
                                         TypeModeCalculLogin AModeCalculLogin,
                                         TypeGenreAuthentifiant AGenreAuthentifiant, TypeGenreConnexion AGenreConnexion,
                                         uint32_t ANumeroAIgnorer, bool AEstProfesseur);
  // A new credential record of that genre and connection, replaced by credential ANumero when it exists.
  TypeAuthentifiant AuthentifiantOuNouveau(uint32_t ANumero, TypeGenreAuthentifiant AGenre,
                                           TypeGenreConnexion AConnexion);

  TXiAuthentifiant* FXiAuthentifiant;
  TXiInspecteurPedagogique* FXiInspecteurPedagogique;
  TXiResponsable* FXiResponsable;
  TXiProfesseur* FXiProfesseur;
  TXiPersonnel* FXiPersonnel;
};

// The display strings of a guardian's credentials: the login shown or hidden ("******"), the password
// masked or in clear.
class TRequetesVisuAuthentifiants : public TRequetesVisu {
  NV_CLASSE(TRequetesVisuAuthentifiants, TRequetesVisu)
 public:
  explicit TRequetesVisuAuthentifiants(TRequetesAuthentifiant* ARequetesAuthentifiant)
      : FRequetesAuthentifiant(ARequetesAuthentifiant) {}

  // What hidden logins and masked passwords show.
  static constexpr const char* TexteMasque = "******";

  std::string StrLoginDeResponsable(uint32_t ANumero, bool AAfficher) const;
  static std::string StrLoginDeResponsable(const TypeAuthentifiant& AAuthentifiant, bool AAfficher);
  std::string StrLoginEnClairDeResponsable(uint32_t ANumero) const;
  static std::string StrLoginEnClairDeResponsable(const TypeAuthentifiant& AAuthentifiant);
  // "******" only when both AUtiliseMasque and the credential's mask are set.
  static std::string StrMotDePasseDeResponsable(const TypeAuthentifiant& AAuthentifiant, bool AUtiliseMasque);
  std::string StrMotDePasseDeResponsable(uint32_t ANumero, bool AUtiliseMasque) const;
  std::string StrLoginENTDeResponsable(uint32_t ANumero, bool AAfficher) const;
  std::string StrLoginENTEnClairDeResponsable(uint32_t ANumero) const;

 private:
  TRequetesAuthentifiant* FRequetesAuthentifiant;
};

}  // namespace nv
