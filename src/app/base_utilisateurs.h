// What the application framework needs of the users database (users, groups, assignments and server
// profiles), beside the credential records of kernel/utilisateurs_droits.h and their enciphering
// (kernel/identifiants_cryptes.h): the users table, the in-memory user base and its persistent
// single-file base. The users database itself implements these declarations; the framework (the
// user-base manager, the connected user, the application-state controller) only calls them.
//
// Ownership: the persistent base never owns its base of tables; the lock-result handler is held by
// counted reference. Threads: the main thread only.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/formatter.h"
#include "core/interface.h"
#include "core/type_info.h"
#include "kernel/base_xi.h"
#include "kernel/fichiers_partages.h"
#include "kernel/net_base.h"
#include "kernel/net_base_trans.h"
#include "kernel/utilisateurs_droits.h"
#include "kernel/verrouillage_base.h"

namespace nv {

// The kind of a user account; the values are those stored and sent.
NV_ENUM_NON_SCOPEE(TypeGenreUtilisateur, uint8_t, GU_SuperUtilisateur = 0, GU_Invite = 1, GU_ENT = 2, GU_SSO = 3,
                   GU_Standard = 4)
// How a users base is used: stand-alone, by the server, by a client.
NV_ENUM_NON_SCOPEE(TypeModeBaseUtilisateur, uint8_t, modeMono = 0, modeSrv = 1, modeCli = 2)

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

  // Reads the base from its files, trying the opening strategies in order. A journal torn by a crash,
  // its tail cut off after a copy of the whole file and nothing else wrong (kernel/journaux_tronques.h),
  // is no failure: the base opens with every complete change, and JournauxTronques() says each cut.
  virtual void LireBaseDepuisFichiers(const std::string& ANomFichier,
                                      const std::vector<TypeModeOuvertureFichier>& AStrategies);
  // The journal line of each torn tail the last read from the files cut off (none when it was whole).
  const std::vector<std::string>& JournauxTronques() const { return FJournauxTronques; }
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
  // The net table members below, each the identity of its table among the four.
  using TMembreNetTable = TNetXiBaseUtilisateurs* TNetBaseUtilisateurs::*;
  // The initial-articles managers of the four tables (profiles, users, groups, assignments), each given
  // to the net table of its own table (FNetProfilServeur, FNetUtilisateur, FNetGroupeUtilisateurs,
  // FNetAffectationUtilisateur), whatever the table's place in the file; the net tables made already
  // get theirs at once.
  void SetGestionnairesInitiaux(IGestionnaireArticlesInitiaux* AProfils, IGestionnaireArticlesInitiaux* AUtilisateurs,
                                IGestionnaireArticlesInitiaux* AGroupes, IGestionnaireArticlesInitiaux* AAffectations);
  // The manager of the table of that member; nil before SetGestionnairesInitiaux, or for another member.
  IGestionnaireArticlesInitiaux* GestionnaireInitial(TMembreNetTable AMembre) const;
  // Called by the instantiator of each datum of the file (in the order of the file's blocks) with the
  // member of its table: the table is set in that member, is owned by the base from then on, and gets
  // its interventions and the manager of that member's table.
  void AjouterNetTable(TMembreNetTable AMembre, TNetXiBaseUtilisateurs* ANetTable);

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
  std::vector<std::string> FJournauxTronques;
};

}  // namespace nv

NV_RECORD(nv::TypeUtilisateur, Ident, GenreUtilisateur, NomUtilisateur, LoginUtilisateur, MotDePasse, MDPModifiable,
          AdminPotentiel, Email, IdentifiantLDAP, Synchronise)
