// The instantiation of the users base (`TInstanciateurBaseUTI` and the server's
// `TInstanciateurBaseUTIZYVServeur`), its list of local service proxies (`TProxiesServicesLocauxUTI`)
// and the accessors through which the rest of the server reaches the users tables and the user changes.
//
// The server's pair of rank R: a `TBaseXiUtilisateurs` in the instantiator's mode and a
// `TNetBaseUtilisateurs` over the control file ".profils", this instantiator as its personalisation,
// the users formatters, single-profile profiles table, write version "ZYV" 3.0.0.1, the server's
// hooks, reading locked for reading only allowed in `modeMono` alone, and the four initial-articles
// managers (profiles, users, groups, assignments), which create the built-in records through the
// services of the base's proxy list.
//
// The services live above this library: the program (or a test) installs, with
// DefinirCreationServicesLocauxUTI, the routine that creates them on a new local proxies list; without
// one the list stays empty (and a new file gets no built-in records).
//
// Accessors: nil or false whenever anything on their way fails; they never raise, except
// GetServiceUtilisateur, which lets the proxy list's error through.
//
// Ownership: counted; the bases belong to the caller (the users-base manager). Threads: main.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "app/gestion_base_utilisateurs.h"
#include "app/instanciateur_base_application.h"
#include "kernel/proxies_services.h"
#include "model/timetable/verrous_compactage.h"
#include "users/interfaces_services_utilisateurs.h"
#include "users/tables_utilisateurs.h"

namespace nv {

class TInstanciateurBaseUTI : public TCustomInstanciateurBase {
  NV_CLASSE(TInstanciateurBaseUTI, TCustomInstanciateurBase)
 public:
  explicit TInstanciateurBaseUTI(TypeModeBaseUtilisateur AMode) : FMode(AMode) {}
  // A new list of the users formatters for every base it personalises.
  IPtr<IListeNetFormatterClass> GetListeNetFormatterClass() override;
  TInterlocuteur* GetInterlocuteur() override { return nullptr; }
  TypeModeBaseUtilisateur Mode() const { return FMode; }

 protected:
  TypeModeBaseUtilisateur FMode;
};

class TInstanciateurBaseUTIServeur : public TInstanciateurBaseUTI {
  NV_CLASSE(TInstanciateurBaseUTIServeur, TInstanciateurBaseUTI)
 public:
  using TInstanciateurBaseUTI::TInstanciateurBaseUTI;
  // Installs a new TProxiesServicesLocauxUTI for the base's users base.
  void DefinirProxiesServicesLocaux(TNetBase* ANetBase) override;
};

class TInstanciateurBaseUTIZYVServeur : public TInstanciateurBaseUTIServeur {
  NV_CLASSE(TInstanciateurBaseUTIZYVServeur, TInstanciateurBaseUTIServeur)
 public:
  using TInstanciateurBaseUTIServeur::TInstanciateurBaseUTIServeur;
  void InstancierBaseEtNetBase(uint32_t ARang, TBaseXi*& ABaseXi, TNetBase*& ANetBase) override;
};

// The local services of a users base: the services of the users database register themselves in it
// when they are created (TProxiesServicesLocauxUTI's constructor creates those the program has).
class TProxiesServicesLocauxUTI : public TListeProxiesServicesInvocables {
  NV_SERIALIZABLE(TProxiesServicesLocauxUTI, TListeProxiesServicesInvocables)
 public:
  TProxiesServicesLocauxUTI() = default;
  // Creates the services through the installed routine (none installed: an empty list); raises what
  // they raise.
  TProxiesServicesLocauxUTI(TBaseXiUtilisateurs* ABase, TNetBase* ANetBase);
  TBaseXiUtilisateurs* BaseXiUTI() const { return FBaseXiUTI; }

 private:
  TBaseXiUtilisateurs* FBaseXiUTI = nullptr;  // not owned
};

// The creation of the services on a new local proxies list of a users base (each registers itself in
// the list).
using TCreationServicesLocauxUTI =
    std::function<void(TListeProxiesServicesInvocables* AListe, TNetBase* ANetBase, TBaseXiUtilisateurs* ABase)>;
// Installs the routine (empty: none); answers the previous one.
TCreationServicesLocauxUTI DefinirCreationServicesLocauxUTI(TCreationServicesLocauxUTI ACreation);

// --- accessors ---------------------------------------------------------------------------------------

inline constexpr TGUID IID_IServiceUtilisateur = IServiceUtilisateur::IID;
inline constexpr TGUID IID_ICompactageServeur = ICompactageServeur::IID;

// The users-base manager registered as an extension; nil when none.
IPtr<IGestionBaseUtilisateurs> GetExtensionGestionBaseUtilisateurs();
TXiProfilServeur* GetTableProfilsServeur();
TXiUtilisateur* GetTableUtilisateursUTI();
TXiGroupeUtilisateurs* GetTableGroupesUtilisateurs();
TXiAffectationUtilisateur* GetTableAffectationsUtilisateurs();
// The server-compaction extension; nil when none.
IPtr<IInterface> GetExtensionCompactageServeur();

// The user service of the list; raises the list's error when it has none (a nil list included).
IPtr<IServiceUtilisateur> GetServiceUtilisateur(TListeProxiesServicesInvocables* AListe);
// The user changes of the registered manager's users base through its user service: true when the
// service call returned, false on anything failing on the way (never raise).
bool ModifierNomUtilisateur(uint32_t ANumero, const std::string& ANom);
bool ModifierLoginUtilisateur(uint32_t ANumero, const TypeLoginCrypte& ALogin);
bool ModifierAdminPotentielUtilisateur(uint32_t ANumero, bool AAdminPotentiel);
bool ModifierMDPModifiableUtilisateur(uint32_t ANumero, bool AMDPModifiable);
// False unless the user exists and (AForcer or its MDPModifiable).
bool ModifierMotDePasseUtilisateur(uint32_t ANumero, const TypeMotDePasseCrypte& AMotDePasse, bool AForcer);
bool SupprimerUtilisateur(uint32_t ANumero);

}  // namespace nv
