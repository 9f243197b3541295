// The five services of the users database (users/interfaces_services_utilisateurs.h), over the
// in-memory users base: users, user groups, server profiles, assignments, and the import of another
// users base. They follow the table-service pattern (a fresh record from the table's defaults, checked
// creations, modifications and deletions, record numbers declared on their proxies), register with the
// users-base mask (16) and take the rights subject of their rows in the users base's manifest
// (src/bases/manifeste_utilisateurs.h), `DQ_UtilisateursServeur`, except
// `IServiceUtilisateur.ModifierMotDePasse`, which its service checks itself.
//
// Checks, each raised as a plain exception with its French text:
// - users: a second user of a unique kind (any kind but the standard one) is refused; a user created
//   with the login "SPR" may change its password; changing a password is for the super-user, or for
//   the user itself when its record allows it (the user is the one the call runs for: the call's
//   connection's user, the operator's in the server's own code); the supervisor and the guest cannot
//   be deleted;
// - groups: a second administration group is refused at creation (changing a kind is not checked); the
//   Administration group keeps its name and cannot be deleted;
// - profiles: one profile only in a single-profile table; a loaded profile keeps its host; loading,
//   unloading, putting in service and changing the associated base are allowed from the profile's host
//   only (the server itself, ident 2147483647, may unload from anywhere); the connection ident given
//   by a peer must be the call's own connection ("Emetteur inconnu !?!?!?"), 2147483647 being
//   accepted from the process's own code only;
// - assignments: the Administration group takes potential administrators only (at creation).
// Deleting a user, a group or a profile first deletes its assignments through the assignment service,
// the whole in one transaction: a refusal leaves everything as it was.
//
// Every change runs in a transaction of its own (nested in the caller's): the users file is rewritten
// when the outermost one commits, and a failed rewrite rolls the change back in memory too.
//
// Announcements: every change is announced once on the change list of its table (kind of change,
// record's ident, table), after the outermost transaction of the call commits (at once outside any
// transaction); a rolled-back change is never announced.
//
// Import: the other base is read from the stream into a temporary pair made by the users-base manager,
// then merged by `Importer`: groups by name, users by login, assignments by (profile, user), each
// element in a transaction of its own and guarded (a refused element is skipped, its counter not
// counted). Creations go through the services, and the copy of the other record over the new or
// matched one through the checked modification (stored and announced). The destination's
// administration group and supervisor are never overwritten, and no user is given a unique kind that
// another user holds.
//
// Ownership: counted (kept alive by their proxies); the bases are borrowed. Threads: the main thread.
#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>

#include "core/garde_echec.h"
#include "net/services/proxies_services_locaux.h"
#include "net/services/service_dravon.h"
#include "net/transport/communication_tcp.h"
#include "net/transport/ordres_base_utilisateurs.h"
#include "services/shared/service_table.h"
#include "users/interfaces_services_utilisateurs.h"

namespace nv {

class TServiceBaseUtilisateurs : public TServicesBaseTransactionnel {
  NV_CLASSE(TServiceBaseUtilisateurs, TServicesBaseTransactionnel)
 public:
  // EInvalidCast when ABaseXi is not a users base.
  TServiceBaseUtilisateurs(TListeProxiesServicesInvocables* AListeProxies, TNetBase* ANetBase, TBaseXi* ABaseXi);

  TBaseXiUtilisateurs* BaseXiUTI() const { return FBaseXiUTI; }

 protected:
  // Runs AOperation in a transaction nested in the current one: rolled back and raised again when it
  // raises, else committed (a commit that fails has ended the transaction, rolled back).
  template <class F>
  void EnTransaction(F AOperation) {
    IPtr<ITransactionBase> transaction = CreerTransaction(false);
    {
      auto annulation = EnCasDEchec([&] { transaction->Rollback(); });
      AOperation();
    }
    transaction->Commit();
  }
  // Announces a change (see above).
  void Annoncer(TListeNotificationsBaseUtilisateurs& AListe, TypeGenreModif AGenre, uint32_t AIdent,
                TXiClientServeur_* ATable);
  // A checked creation: the new number, or the table's refusal raised; announced.
  template <class T>
  uint32_t CreerAnnonce(TXiClientServeur<T>* ATable, const T& AArticle, TListeNotificationsBaseUtilisateurs& AListe) {
    uint32_t numero = 0;
    EnTransaction([&] {
      numero = ATable->CreerCS(AArticle);
      if (numero == 0) DeclencherCreationImpossible(ATable);
    });
    T cree;
    if (ATable->TryGet(numero, cree)) Annoncer(AListe, GM_Creation, cree.Ident, ATable);
    return numero;
  }
  // Read, changed by AModifier, written back through the checked modification, announced.
  template <class T, class F>
  void ModifierAnnonce(TXiClientServeur<T>* ATable, uint32_t ANumero, TListeNotificationsBaseUtilisateurs& AListe,
                       F AModifier) {
    T article = ATable->Get(ANumero);
    AModifier(article);
    EnTransaction([&] { ATable->ModifierCS(ANumero, article); });
    Annoncer(AListe, GM_Modification, article.Ident, ATable);
  }
  // The checked deletion, announced.
  template <class T>
  void DetruireAnnonce(TXiClientServeur<T>* ATable, uint32_t ANumero, TListeNotificationsBaseUtilisateurs& AListe) {
    const uint32_t ident = ATable->Get(ANumero).Ident;
    EnTransaction([&] { ATable->DetruireCS(ANumero); });
    Annoncer(AListe, GM_Suppression, ident, ATable);
  }
  // In one transaction: each assignment that AAffectations(number) gives deleted through the
  // assignment service, then the record (checked deletion, announced).
  template <class T, class F>
  void SupprimerAvecAffectations(TXiClientServeur<T>* ATable, uint32_t ANumero, F AAffectations,
                                 TListeNotificationsBaseUtilisateurs& AListe) {
    EnTransaction([&] {
      ATable->Get(ANumero);
      SupprimerAffectations(AAffectations(ANumero));
      DetruireAnnonce<T>(ATable, ANumero, AListe);
    });
  }
  // Each assignment deleted through the assignment service.
  void SupprimerAffectations(const TCardinalDynArray& AAffectations);

  TBaseXiUtilisateurs* FBaseXiUTI;  // not owned
  TNetBase* FNetBase;               // not owned
};

// The table of the users base whose records are of the type of that mark; nil when there is none.
TXiClientServeur_* TableDuType(TBaseXiUtilisateurs& ABase, TTableDeType AMarque);

// The registration of a users-base service S over its interface I (its rights: its manifest row's
// subject with the class's `Actions`, its interface's rows and its `ReglesPropres`, src/bases/services.h); the
// record numbers of its proxy are its interface's rows'.
template <class S, class I>
class TServiceUTI : public TServiceBaseUtilisateurs, public virtual I {
 public:
  using TServiceBaseUtilisateurs::TServiceBaseUtilisateurs;
  // The mask of its proxy, which its manifest row gives too (checked by the compiler).
  static constexpr uint32_t Visibilite = VisibiliteBaseUtilisateurs;

 protected:
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override {
    return TrouverInterface<I>(this, iid, obj) || TServiceBaseUtilisateurs::ObtenirInterface(iid, obj);
  }
  void DefinirProxies() override {
    IPtr<TProxyAutoServiceInvocable> proxy = ProxyAuto<I>();
    static_assert(NumerosDeclares<I>(), "a record-number parameter of the interface's rows gives no kind");
    DeclarerNumerosDesRangees(proxy.get(), InterfaceDeclaree<I>(),
                              [this](TTableDeType AMarque) { return TableDuType(*BaseXiUTI(), AMarque); });
    AjouterProxy(I::IID, proxy, Visibilite);
  }
};

class TServiceUtilisateur : public TServiceUTI<TServiceUtilisateur, IServiceUtilisateur> {
  NV_CLASSE(TServiceUtilisateur, TServiceBaseUtilisateurs)
 public:
  using TServiceUTI::TServiceUTI;
  static constexpr const char* Classe = "TServiceUtilisateur";
  static constexpr std::span<const TActionDeclaree> Actions{};
  static const char* const ReglesPropres[1];

  void Creer(const std::string& aNom, const TypeLoginCrypte& aLogin, TypeGenreUtilisateur aGenre,
             uint32_t& aNumeroCree) override;
  void ModifierNom(uint32_t aNumeroUtilisateur, const std::string& aNom) override;
  void ModifierLogin(uint32_t aNumeroUtilisateur, const TypeLoginCrypte& aLogin) override;
  void ModifierMotDePasse(uint32_t aNumeroUtilisateur, const TypeMotDePasseCrypte& aMotDePasse) override;
  void ModifierAdminPotentiel(uint32_t aNumeroUtilisateur, bool aAdminPotentiel) override;
  void ModifierMDPModifiable(uint32_t aNumeroUtilisateur, bool aMDPModifiable) override;
  void ModifierEmail(uint32_t aNumeroUtilisateur, const std::string& AEmail) override;
  void ModifierIdentifiantLDAP(uint32_t aNumeroUtilisateur, const std::string& AIdentifiantLDAP) override;
  void Supprimer(uint32_t aNumeroUtilisateur) override;
};

class TServiceGroupeUtilisateurs : public TServiceUTI<TServiceGroupeUtilisateurs, IServiceGroupeUtilisateurs> {
  NV_CLASSE(TServiceGroupeUtilisateurs, TServiceBaseUtilisateurs)
 public:
  using TServiceUTI::TServiceUTI;
  static constexpr const char* Classe = "TServiceGroupeUtilisateurs";
  static constexpr std::span<const TActionDeclaree> Actions{};
  static constexpr std::span<const char* const> ReglesPropres{};

  void Creer(TypeGenreAutorisation aAutorisation, const std::string& aNom, const TByteDynArray& aDroits,
             uint32_t& aNumeroCree) override;
  void ModifierNom(uint32_t aNumeroGroupe, const std::string& aNom) override;
  void ModifierDroits(uint32_t aNumeroGroupe, const TByteDynArray& aDroits) override;
  void ModifierAutorisations(uint32_t aNumeroGroupe, TypeGenreAutorisation aAutorisations) override;
  void ModifierOptionsDeconnexionAutomatique(uint32_t aNumeroGroupe, bool aActive, int32_t aDelai) override;
  void Supprimer(uint32_t aNumeroGroupeUtilisateurs) override;
};

// It also answers the transport's questions on the plannings (IPlanningsProfilsServeurs), so that the
// planning of a server peer that went is unloaded through the service.
class TServiceProfilServeur : public TServiceUTI<TServiceProfilServeur, IServiceProfilServeur>,
                              public virtual IPlanningsProfilsServeurs {
  NV_CLASSE(TServiceProfilServeur, TServiceBaseUtilisateurs)
 public:
  using TServiceUTI::TServiceUTI;
  static constexpr const char* Classe = "TServiceProfilServeur";
  static const TActionDeclaree Actions[2];
  static constexpr std::span<const char* const> ReglesPropres{};

  void Creer(const std::string& aNom, const std::string& aPortTcp, uint32_t& aNumeroCree) override;
  void ModifierNom(uint32_t aNumeroProfilServeur, const std::string& aNom) override;
  void ModifierPortTcp(uint32_t aNumeroProfilServeur, const std::string& aPortTcp) override;
  void SupprimerAssociationPosteHote(uint32_t aNumeroProfilServeur) override;
  void ModifierBaseAssociee(uint32_t aNumeroProfilServeur, int32_t aIdentConnexion,
                            const std::string& aNomBase) override;
  // The two slots without operation: always refused.
  void PositionReservee6() override;
  void PositionReservee7() override;
  void ModifierPlanningCharge(uint32_t aNumeroProfilServeur, int32_t aIdentConnexion, bool aCharge,
                              const std::string& aNomPosteHote) override;
  void ModifierPlanningEnService(uint32_t aNumeroProfilServeur, int32_t aIdentConnexion, bool aEnService) override;
  void Supprimer(uint32_t aNumeroProfilServeur) override;

  // IPlanningsProfilsServeurs (ModifierPlanningCharge is the service's).
  uint32_t NumeroProfilServeur(uint32_t AIdentProfilServeur) override;
  bool PlanningCharge(uint32_t ANumeroProfilServeur) override;

  // The connection the call comes from: the call's own for a call from a peer (another value given
  // raises MsgEmetteurInconnu), the given one in the process's own code.
  static int32_t ConnexionDeLAppel(int32_t AIdentConnexion);
  // The socket address of the connected client of the connection; false without a server component
  // or without such a client.
  static bool AdresseDeConnexion(int32_t AIdentConnexion, TypeAdresseSocketIPv4& AAdresse);
  // The call comes from the profile's host: the same address and port; for the loopback address, the
  // same port and one of the machine's addresses being the host's.
  bool AppelDepuisPosteHote(const TypeProfilServeur& AProfil, const TypeAdresseSocketIPv4& AAdresse);
  // The profile takes the caller as its host when it has none or the caller's address (the machine's
  // first address for the loopback one) is its host's; false otherwise.
  bool AssocierPosteHote(TypeProfilServeur& AProfil, const TypeAdresseSocketIPv4& AAdresse,
                         const std::string& ANomPosteHote);

 protected:
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override {
    return TrouverInterface<IPlanningsProfilsServeurs>(this, iid, obj) || TServiceUTI::ObtenirInterface(iid, obj);
  }

 private:
  std::vector<uint32_t> AdressesLocales();
};

class TServiceAffectationUtilisateur
    : public TServiceUTI<TServiceAffectationUtilisateur, IServiceAffectationUtilisateur> {
  NV_CLASSE(TServiceAffectationUtilisateur, TServiceBaseUtilisateurs)
 public:
  using TServiceUTI::TServiceUTI;
  static constexpr const char* Classe = "TServiceAffectationUtilisateur";
  static constexpr std::span<const TActionDeclaree> Actions{};
  static constexpr std::span<const char* const> ReglesPropres{};

  void Creer(const uint32_t& aNumeroProfilServeur, const uint32_t& aNumeroUtilisateur, const uint32_t& aNumeroGroupe,
             uint32_t& aNumeroCree) override;
  void ModifierGroupe(uint32_t aNumeroAffectation, uint32_t aNumeroGroupe) override;
  void Supprimer(uint32_t aNumeroAffectation) override;
};

// The counts of an import.
struct TypeCompteursImport {
  uint32_t GroupesCrees = 0;
  uint32_t GroupesModifies = 0;
  uint32_t UtilisateursCrees = 0;
  uint32_t UtilisateursModifies = 0;
};

class TServiceImportBaseUtilisateurs
    : public TServiceUTI<TServiceImportBaseUtilisateurs, IServiceImportBaseUtilisateurs> {
  NV_CLASSE(TServiceImportBaseUtilisateurs, TServiceBaseUtilisateurs)
 public:
  using TServiceUTI::TServiceUTI;
  static constexpr const char* Classe = "TServiceImportBaseUtilisateurs";
  static const TActionDeclaree Actions[1];
  static constexpr std::span<const char* const> ReglesPropres{};

  // Reads the stream from its start (an error of the read reaches the caller), then Importer.
  IPtr<IResultat> RecupererDonnees(TFluxSerialisable* AFluxBaseUtilisateurs, const bool& ACreer,
                                   const bool& AMettreAJour, uint32_t& ANbGroupesUtilisateursCrees,
                                   uint32_t& ANbGroupesUtilisateursModifies, uint32_t& ANbUtilisateursCrees,
                                   uint32_t& ANbUtilisateursModifies) override;
  // Merges the other base into this one (see above).
  TypeCompteursImport Importer(TBaseXiUtilisateurs& ASource, bool ACreer, bool AMettreAJour);

 private:
  // The state of one import: the source and its options, the services it goes through, the counts and
  // the source numbers mapped to this base's.
  struct TImport;
  // The steps of Importer, in order: groups, users, then the assignments of those imported.
  void ImporterGroupes(TImport& AImport);
  void ImporterUtilisateurs(TImport& AImport);
  void ImporterAffectations(TImport& AImport);
  // One element in a transaction of its own; a refused one is skipped with its counts and keys.
  void ImporterElement(TImport& AImport, const std::function<void()>& AOperation);
  // Whether a member of the source's group AGroupeSource has a login this base knows.
  bool MembreConnu(const TImport& AImport, uint32_t AGroupeSource) const;
};

// The rows of the users base's services (part `Utilisateurs` of net/services/proxies_services_locaux.h),
// in creation order: they come from the users base's manifest (src/bases), which registers them at
// static initialisation.
class TLignesServicesUtilisateurs : public TClasseNonInstanciable {
 public:
  // Registers the rows (borrowed: they live as long as the program), replacing those before.
  static void Enregistrer(std::span<const TLigneServiceLocal> ALignes);
  // The rows; raises MsgLignesServicesAbsentes when none are registered.
  static std::span<const TLigneServiceLocal> Lignes();
};

// Creates the five services on the users base's list, in the order of their rows (each registers its
// proxy).
void CreerServicesBaseUtilisateurs(TListeProxiesServicesInvocables* AListe, TNetBase* ANetBase,
                                   TBaseXiUtilisateurs* ABaseXi);

}  // namespace nv
