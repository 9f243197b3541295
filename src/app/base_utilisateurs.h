// What the application framework needs of the users database (users, groups, assignments and server
// profiles), beside the credential records of utilisateurs_droits.h: the enciphering routines, the users table, the
// in-memory user base and its persistent single-file base. The users database itself implements these
// declarations; the framework (the user-base manager, the connected user, the application-state
// controller) only calls them.
//
// Enciphering: the process's enciphering is installed once at start-up by the users database
// (`InstallerChiffrementIdentifiants`, which registers it in the extension registry under the GUID of
// `IChiffrementIdentifiants`); the routines below raise ExceptionChiffrementAbsent when none is
// registered, rather than storing a credential in clear.
//
// Ownership: the persistent base never owns its base of tables; the lock-result handler is held by
// counted reference. Threads: the main thread only.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "app/utilisateurs_droits.h"
#include "core/formatter.h"
#include "core/interface.h"
#include "core/type_info.h"
#include "kernel/base_xi.h"
#include "kernel/fichiers_partages.h"
#include "kernel/net_base.h"
#include "kernel/net_base_trans.h"
#include "kernel/verrouillage_base.h"

namespace nv {

// The enciphered login (68 bytes) and password (28 bytes) records are those of utilisateurs_droits.h.
// Two encipherings of one text differ: values are compared by deciphered text, case ignored (French
// rules), identical bytes being equal at once. The comparisons answer -1, 0 or 1.
inline int ComparerLoginsCryptes(const TypeLoginCrypte& A, const TypeLoginCrypte& B) {
  return TComparerLoginCrypte::Comparer(&A, &B);
}
inline int ComparerMotDePasseCryptes(const TypeMotDePasseCrypte& A, const TypeMotDePasseCrypte& B) {
  return TComparerMotDePasseCrypte::Comparer(&A, &B);
}
inline bool LoginsCryptesEgaux(const TypeLoginCrypte& A, const TypeLoginCrypte& B) {
  return ComparerLoginsCryptes(A, B) == 0;
}
inline bool MotsDePasseCryptesEgaux(const TypeMotDePasseCrypte& A, const TypeMotDePasseCrypte& B) {
  return ComparerMotDePasseCryptes(A, B) == 0;
}

// The bytes as upper-case hexadecimal text (136 and 56 digits, high digit first), and back: the text
// must hold exactly twice the size in digits of "0123456789ABCDEF" (lower case refused), else
// EConvertError "Valeur héxadécimale incorrecte".
std::string LoginCrypteVersHexa(const TypeLoginCrypte& ALogin);
std::string MotDePasseCrypteVersHexa(const TypeMotDePasseCrypte& AMotDePasse);
TypeLoginCrypte HexaVersLoginCrypte(std::string_view ATexte);
TypeMotDePasseCrypte HexaVersMotDePasseCrypte(std::string_view ATexte);

NV_EXCEPTION(ExceptionChiffrementAbsent, Exception)
inline constexpr const char* MsgChiffrementAbsent = "Aucun chiffrement des identifiants n'est installé";

// The enciphering of credentials.
struct IChiffrementIdentifiants : virtual IInterface {
  static constexpr TGUID IID = Guid("{5C0E7A31-9B42-4D6F-8E13-27A4C9D6B0F5}");
  // The login text is trimmed and upper-cased before enciphering.
  virtual void ChaineVersLoginCrypte(TypeLoginCrypte& ALogin, const std::string& ATexte) = 0;
  // The password text is upper-cased before enciphering.
  virtual void ChaineVersMotDePasseCrypte(TypeMotDePasseCrypte& AMotDePasse, const std::string& ATexte) = 0;
  // The password text enciphered as it is (its case kept).
  virtual void ChaineBruteVersMotDePasseCrypte(TypeMotDePasseCrypte& AMotDePasse, const std::string& ATexte) = 0;
  virtual std::string MotDePasseCrypteVersChaine(const TypeMotDePasseCrypte& AMotDePasse) = 0;
  // The login text back (trimmed and upper-cased as enciphered), cut at the first null character.
  virtual std::string LoginCrypteVersChaine(const TypeLoginCrypte& ALogin) = 0;
};

// Installs the process's enciphering (replaces the registration; nil removes it); answers the one
// registered before (nil for none).
IPtr<IChiffrementIdentifiants> InstallerChiffrementIdentifiants(IChiffrementIdentifiants* AChiffrement);
void ChaineVersLoginCrypte(TypeLoginCrypte& ALogin, const std::string& ATexte);
void ChaineVersMotDePasseCrypte(TypeMotDePasseCrypte& AMotDePasse, const std::string& ATexte);
// The same, answering the enciphered value.
TypeLoginCrypte LoginCrypteDe(const std::string& ATexte);
TypeMotDePasseCrypte MotDePasseCrypteDe(const std::string& ATexte);
std::string MotDePasseCrypteVersChaine(const TypeMotDePasseCrypte& AMotDePasse);
std::string LoginCrypteVersChaine(const TypeLoginCrypte& ALogin);
void ChaineBruteVersMotDePasseCrypte(TypeMotDePasseCrypte& AMotDePasse, const std::string& ATexte);

// Older layouts stored a login or a password scrambled by the core's buffer scrambling, its text in
// Windows-1252 (cut at its first zero byte). These give the current enciphered forms of such bytes:
// the login trimmed and upper-cased; the password upper-cased unless AGarderCasse, the marker text that
// older versions stored for an empty password becoming the empty password. Nothing of the text leaves
// these routines but its enciphered form.
void AncienLoginVersLoginCrypte(TypeLoginCrypte& ALogin, const void* AOctets, int32_t ATaille);
void AncienMotDePasseVersMotDePasseCrypte(TypeMotDePasseCrypte& AMotDePasse, const void* AOctets, int32_t ATaille,
                                          bool AGarderCasse);
// The marker text of an empty password in older layouts (12 characters in the bases that used one);
// empty while the deployment sets none, when no stored password is taken for it.
const std::string& MarqueAncienMotDePasseVide();
// Answers the former marker.
std::string DefinirMarqueAncienMotDePasseVide(const std::string& AMarque);

// The kind of a user account; the values are those stored and sent.
enum TypeGenreUtilisateur : uint8_t { GU_SuperUtilisateur = 0, GU_Invite = 1, GU_ENT = 2, GU_SSO = 3, GU_Standard = 4 };
// How a users base is used: stand-alone, by the server, by a client.
enum TypeModeBaseUtilisateur : uint8_t { modeMono = 0, modeSrv = 1, modeCli = 2 };

// A user's record. `Synchronise` is the mark of the merge of two users bases (true in a new or freshly
// read record).
struct TypeUtilisateur {
  uint32_t Ident = 0;
  TypeGenreUtilisateur GenreUtilisateur = GU_Standard;
  std::string NomUtilisateur;
  TypeLoginCrypte LoginUtilisateur;
  TypeMotDePasseCrypte MotDePasse;
  bool MDPModifiable = false;
  bool AdminPotentiel = false;
  std::string Email;
  std::string IdentifiantLDAP;
  bool Synchronise = false;
};

// The users table.
struct ITableUtilisateurs : virtual IInterface {
  static constexpr TGUID IID = Guid("{D2B4F6A8-1C3E-4A5B-9D7F-0E2C4A6B8D13}");
  virtual uint32_t NombreArticles() = 0;
  // Number / identifier of the user with that enciphered login; 0 when none.
  virtual uint32_t NumeroDeLogin(const TypeLoginCrypte& ALogin) = 0;
  virtual uint32_t IdentUtilisateurDeLogin(const TypeLoginCrypte& ALogin) = 0;
  // The stored enciphered login of an identifier (the enciphered empty value when none).
  virtual TypeLoginCrypte LoginUtilisateurDIdent(uint32_t AIdent) = 0;
  // Article number of an identifier; 0 when none.
  virtual uint32_t IdentEnNumero(uint32_t AIdent) = 0;
  // The record of an article; false when there is none.
  virtual bool TryGet(uint32_t ANumero, TypeUtilisateur& AUtilisateur) = 0;
  // The article of the supervisor account; 0 when none.
  virtual uint32_t NumeroArticleSuperviseur() = 0;
};

class TXiUtilisateur;
class TXiGroupeUtilisateurs;
class TXiProfilServeur;
class TXiAffectationUtilisateur;

// What each table of a users base does in the merge of a received users base into it.
class TTableSynchronisableUTI {
 public:
  virtual ~TTableSynchronisableUTI() = default;
  // Every article rewritten unsynchronised (plain modification, no check).
  virtual void Desynchroniser() = 0;
  // Every article of the same table of the other base replaces the article of the same ident here, or
  // is created with its ident.
  virtual void FusionnerAvec(TXiClientServeur_* AAutre) = 0;
  // The articles still unsynchronised are deleted (plain deletion, no reference check).
  virtual void Synchroniser() = 0;
};

class TBaseXiUtilisateurs;
// Creates and registers the four tables of a users base (installed by the users subsystem).
using TInstanciationTablesUtilisateurs = void (*)(TBaseXiUtilisateurs& ABase);
// Installs the creation of the tables; answers the former one (nil: none).
TInstanciationTablesUtilisateurs DefinirInstanciationTablesUtilisateurs(TInstanciationTablesUtilisateurs AFonction);

// The in-memory users base: users, user groups, server profiles and assignments, created and
// registered in that order by the installed instantiation (a base built while none is installed has no
// table). The merge operations apply the table operations of the same names to the tables in that
// order, the other base's tables being paired by position.
class TBaseXiUtilisateurs : public TBaseXi {
  NV_CLASSE(TBaseXiUtilisateurs, TBaseXi)
 public:
  explicit TBaseXiUtilisateurs(uint32_t ARangBase, TypeModeBaseUtilisateur AMode = modeSrv)
      : TBaseXi(ARangBase), FMode(AMode) {}

  void InstancierTables() override;
  TypeModeBaseUtilisateur Mode() const { return FMode; }

  // The users table; nil when the base has none.
  virtual ITableUtilisateurs* TableUtilisateurs();
  virtual void Desynchroniser();
  virtual void Synchroniser();
  virtual void FusionnerAvec(TBaseXiUtilisateurs* ABase);

  // The four tables, set by the instantiation (owned by the base's table list).
  TXiUtilisateur* FXiUtilisateur = nullptr;
  TXiGroupeUtilisateurs* FXiGroupeUtilisateurs = nullptr;
  TXiProfilServeur* FXiProfilServeur = nullptr;
  TXiAffectationUtilisateur* FXiAffectationUtilisateur = nullptr;

 protected:
  TypeModeBaseUtilisateur FMode;
};

class TNetXiBaseUtilisateurs;
struct IInterventionsBaseUtilisateurs;
struct IGestionnaireArticlesInitiaux;

// The persistent single-file base of the users: the ".profils" file (app/net_base_utilisateurs.h gives
// its net tables and hooks; the users subsystem its tables, formatters and instantiator). Its write
// version is 3.0.0.0xFFFFFFFF until InitVersion. Opening and reading raise EExceptionVerrouillageFichier
// (carrying the result whose text explains the lock failure) or another exception on failure.
class TNetBaseUtilisateurs : public TNetBaseMonoFichier {
  NV_CLASSE(TNetBaseUtilisateurs, TNetBaseMonoFichier)
 public:
  // Creates the four net tables of a base (given by whoever builds the base, copied to its copies).
  using TInstanciationNetTables = void (*)(TNetBaseUtilisateurs& ABase);

  using TNetBaseMonoFichier::TNetBaseMonoFichier;
  ~TNetBaseUtilisateurs() override;

  // Reads the base from its files, trying the opening strategies in order.
  virtual void LireBaseDepuisFichiers(const std::string& ANomFichier,
                                      const std::vector<TypeModeOuvertureFichier>& AStrategies);
  // Creates a new base and its file (for its owner only).
  virtual void CreerBaseAvecFichiers(const std::string& ANomFichier,
                                     const std::vector<TypeModeOuvertureFichier>& AStrategies);
  // The strategies of the base when none is asked.
  virtual std::vector<TypeModeOuvertureFichier> StrategiesParDefaut();
  virtual void LireBaseDepuisStream(IFormatter* AFormateur);
  virtual void SerialiserBase(IFormatter* AFormateur);
  // The named stored data of the base's file, in the order given: their names joined by commas, then
  // each datum as a whole.
  virtual void SerialiserDonnees(const std::vector<std::string>& ANoms, IFormatter* AFormateur);
  // The volatile state of the profiles (the profiles net table's in-memory data), and back.
  virtual void SerialiserDonneesMemoire(IFormatter* AFormateur, bool APartielle);
  virtual void DeserialiserDonneesMemoire(IFormatter* AFormateur);
  // Saves a copy under another full name; raises on failure.
  virtual void EnregistrerUneCopieSous(const std::string& ANomFichier, bool ASupprimerFichiersResiduels);
  // Writes the whole base to its file again (a new file renamed over the old one); raises on failure.
  virtual void EcrireBase();
  virtual void GererArticlesInitiaux(bool AForcer);
  // The stream of the open file; nil when no file is open.
  virtual TStream* FluxFichier();

  bool AutoriseVerrouillageLectureSeule() const { return FAutoriseVerrouillageLectureSeule; }
  void SetAutoriseVerrouillageLectureSeule(bool AValeur) { FAutoriseVerrouillageLectureSeule = AValeur; }
  // The application name of the write version becomes AProduit, its last number ASousRelease.
  void InitVersion(const std::string& AProduit, uint32_t ASousRelease);
  TypeVersion GetVersionEcriture() override { return FVersionEcriture; }
  TBaseXiUtilisateurs* BaseXiUTI() const { return FBaseXiUTI; }
  void SetInstanciationNetTables(TInstanciationNetTables AInstanciation) { FInstanciationNetTables = AInstanciation; }
  IInterventionsBaseUtilisateurs* Interventions() const;
  void SetInterventions(IInterventionsBaseUtilisateurs* AInterventions);
  // The initial-articles managers of the four tables (profiles, users, groups, assignments), given to
  // the net tables when they are made.
  void SetGestionnairesInitiaux(IGestionnaireArticlesInitiaux* AProfils, IGestionnaireArticlesInitiaux* AUtilisateurs,
                                IGestionnaireArticlesInitiaux* AGroupes, IGestionnaireArticlesInitiaux* AAffectations);
  IGestionnaireArticlesInitiaux* GestionnaireInitial(int32_t AIndice) const;
  // Called by the instantiation for each net table it makes, in the order of the file's blocks: the
  // table is owned by the base from then on and gets its interventions and its manager.
  void AjouterNetTable(TNetXiBaseUtilisateurs* ANetTable);

  // Kernel hooks.
  void AffecterBaseXi(TBaseXi* ABaseXi) override;
  void FaireApresLectureBase(IProgression* AProgression, IPtr<IErreur>& AErreur) override;
  void InstancierNetDonnees() override;
  void CopierProduitLu(TNetBase* ASource) override;
  // The users file never enters the list of recent bases.
  void FaireApresChargementReussi() override {}
  TNetBase* NouvelleInstance(uint32_t AIBase, TBaseXi* ABaseXi, TypeEtatsBase AEtatsBase,
                             TBinaryFormatterClass AFormatterClass, IPersonnalisationNetBase* APersonnalisationNetBase,
                             TMulticastEventsManager* AGestionnaireEvenementsExterne,
                             TNetControleBaseClass ANetControleBaseClass,
                             TSessionDeTravailClass ASessionDeTravailClass) override;

  // The four net tables (nil before the first instantiation).
  TNetXiBaseUtilisateurs* FNetProfilServeur = nullptr;
  TNetXiBaseUtilisateurs* FNetUtilisateur = nullptr;
  TNetXiBaseUtilisateurs* FNetGroupeUtilisateurs = nullptr;
  TNetXiBaseUtilisateurs* FNetAffectationUtilisateur = nullptr;

 protected:
  bool FAutoriseVerrouillageLectureSeule = false;
  TypeVersion FVersionEcriture = VersionEcritureInitiale();
  TBaseXiUtilisateurs* FBaseXiUTI = nullptr;  // not owned
  TInstanciationNetTables FInstanciationNetTables = nullptr;

 private:
  static TypeVersion VersionEcritureInitiale();
  void LibererNetTables(std::vector<TNetXiBaseUtilisateurs*>& ATables);

  IInterventionsBaseUtilisateurs* FInterventionsBaseUtilisateurs = nullptr;  // counted reference
  IGestionnaireArticlesInitiaux* FGestionnairesInitiaux[4] = {};             // counted references
  std::vector<TNetXiBaseUtilisateurs*> FNetTables;                           // owned
};

}  // namespace nv

NV_ENUMERATION(nv::TypeGenreUtilisateur, GU_SuperUtilisateur, GU_Invite, GU_ENT, GU_SSO, GU_Standard)
NV_ENUMERATION(nv::TypeModeBaseUtilisateur, modeMono, modeSrv, modeCli)
NV_RECORD(nv::TypeUtilisateur, Ident, GenreUtilisateur, NomUtilisateur, LoginUtilisateur, MotDePasse, MDPModifiable,
          AdminPotentiel, Email, IdentifiantLDAP, Synchronise)
