// The two services a client can call before it knows any base, on the program's own proxy list:
// `IServiceBasePubliee` (where the published base's services are) and `IServiceGestionProxies` (the
// proxies of a list that a client of a given kind may use).
//
// `IdentifiantReseauBasePubliee` answers for kind 1 (the published base) and kind 2 (the users base);
// any other kind designates no base and raises.
//
// Ownership: counted, kept alive by their proxies in the list; `LibererServicesIntegres` withdraws
// them. Threads: the main thread.
#pragma once

#include <cstdint>
#include <functional>

#include "kernel/proxies_services.h"
#include "net/services/droits_services.h"
#include "net/services/services_invocables.h"

namespace nv {

inline constexpr const char* MsgGenreBaseInconnu = "Aucune base n'est publiée sous le genre %s";

#define NV_INTERFACE_IServiceBasePubliee(E)         \
  E(Guid, "{988F0D37-21DE-4D17-BADE-3E2A30EE991B}") \
  E(Methode, IdentifiantReseauBasePubliee, TGUID, (Valeur, uint32_t, ATypeDeBase))
NV_INTERFACE(IServiceBasePubliee, IInterface)

#define NV_INTERFACE_IServiceGestionProxies(E)      \
  E(Guid, "{0EC02013-FAA4-4916-BCD2-556B43D6F34E}") \
  E(Methode, TableauProxies, TypeTableauProxies, (Valeur, uint32_t, ATypeDeClient))
NV_INTERFACE(IServiceGestionProxies, IInterface)

// The list of a kind of base (1 published base, 2 users base); nil when there is none.
using TTrouverListeBase = std::function<TListeProxiesServicesInvocables*(uint32_t ATypeDeBase)>;

class TServiceBasePubliee : public TServiceInvocable, public virtual IServiceBasePubliee {
  NV_CLASSE(TServiceBasePubliee, TServiceInvocable)
 public:
  TServiceBasePubliee(TListeProxiesServicesInvocables* AListe, TTrouverListeBase ATrouver)
      : TServiceInvocable(AListe), FTrouver(std::move(ATrouver)) {}
  TGUID IdentifiantReseauBasePubliee(uint32_t ATypeDeBase) override;

 protected:
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override;
  void DefinirProxies() override;

 private:
  TTrouverListeBase FTrouver;
};

class TServiceGestionProxies : public TServiceInvocable, public virtual IServiceGestionProxies {
  NV_CLASSE(TServiceGestionProxies, TServiceInvocable)
 public:
  explicit TServiceGestionProxies(TListeProxiesServicesInvocables* AListe) : TServiceInvocable(AListe) {}
  TypeTableauProxies TableauProxies(uint32_t ATypeDeClient) override;
  // Finding the services a client may call is seeing (the subject, none: the service's row in the
  // product's manifest).
  static constexpr TActionDeclaree Actions[] = {
      {MethodeDe<IServiceGestionProxies>("TableauProxies"), TypeDroitDe::DE_Voir}};

 protected:
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override;
  void DefinirProxies() override;
};

// Registers both services on the program's own list.
void CreerServicesIntegres(TTrouverListeBase ATrouver);
// Withdraws both from the program's own list.
void LibererServicesIntegres();

}  // namespace nv
