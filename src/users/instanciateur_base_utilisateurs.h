// The instantiation of the users base (`TInstanciateurBaseUTI` and the server's
// `TInstanciateurBaseUTIZYVServeur`), its list of local service proxies (`TProxiesServicesLocauxUTI`)
// and the accessors through which the rest of the server reaches the users tables and the user changes.
//
// The server's pair of rank R: a `TBaseXiUtilisateurs` in the instantiator's mode and a
// `TNetBaseUtilisateurs` over the control file ".profils", this instantiator as its personalisation,
// the users formatters, single-profile profiles table, write version "ZYV" 3.0.0.1, the server's
// hooks, reading locked for reading only allowed in `modeMono` alone, and the initial-articles managers
// that are set with SetGestionnairesInitiaux (none until the users subsystem gives them).
//
// Accessors: nil or false whenever anything on their way fails; they never raise, except
// GetServiceUtilisateur, which lets the proxy list's error through.
//
// Ownership: counted; the bases belong to the caller (the users-base manager). Threads: main.
#pragma once

#include <cstdint>
#include <string>

#include "app/gestion_base_utilisateurs.h"
#include "app/instanciateur_base_application.h"
#include "kernel/proxies_services.h"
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
  explicit TProxiesServicesLocauxUTI(TBaseXiUtilisateurs* ABase);
  TBaseXiUtilisateurs* BaseXiUTI() const { return FBaseXiUTI; }

 private:
  TBaseXiUtilisateurs* FBaseXiUTI = nullptr;  // not owned
};

// --- accessors ---------------------------------------------------------------------------------------

inline constexpr TGUID IID_IServiceUtilisateur = Guid("{962FC43B-DBEB-4C81-901F-C9CC16B65FCD}");
inline constexpr TGUID IID_ICompactageServeur = Guid("{50428EC0-9C81-4FED-8A44-74B35760BACB}");

// The users-base manager registered as an extension; nil when none.
IPtr<IGestionBaseUtilisateurs> GetExtensionGestionBaseUtilisateurs();
TXiProfilServeur* GetTableProfilsServeur();
TXiUtilisateur* GetTableUtilisateursUTI();
TXiGroupeUtilisateurs* GetTableGroupesUtilisateurs();
TXiAffectationUtilisateur* GetTableAffectationsUtilisateurs();
// The server-compaction extension; nil when none.
IPtr<IInterface> GetExtensionCompactageServeur();

}  // namespace nv
