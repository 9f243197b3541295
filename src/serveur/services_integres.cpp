// The published-base and proxy-management services.
#include "serveur/services_integres.h"

#include "net/services/droits_services.h"
#include "net/services/interfaces_declarees.h"

namespace nv {

// Lets a client find its way to other services: one service turns a kind of base into the network
// identifier of that base's proxy list, the other returns the proxies its own list holds for a
// kind of client. CreerServicesIntegres places both on the program's list and hands the first a
// finder, called at each request. LibererServicesIntegres clears the two entries.
NV_INTERFACE_INVOCABLE_DEFINITIONS(IServiceBasePubliee)
NV_INTERFACE_INVOCABLE_DEFINITIONS(IServiceGestionProxies)

bool TServiceBasePubliee::ObtenirInterface(const TGUID& iid, IInterface** obj) {
  return TrouverInterface<IServiceBasePubliee>(this, iid, obj) || TServiceInvocable::ObtenirInterface(iid, obj);
}

void TServiceBasePubliee::DefinirProxies() {
  AjouterProxy(IServiceBasePubliee::IID, ProxyAuto<IServiceBasePubliee>(), VisibiliteTousClients);
}

TGUID TServiceBasePubliee::IdentifiantReseauBasePubliee(uint32_t ATypeDeBase) {
  // An empty finder is treated like an unknown kind. Kind 3 yields nil and raises "Aucune base
  // n'est publiée sous le genre 3".
  TListeProxiesServicesInvocables* liste = FTrouver ? FTrouver(ATypeDeBase) : nullptr;
  if (!liste) throw EServiceInvocable(FormaterMessage(MsgGenreBaseInconnu, {std::to_string(ATypeDeBase)}));
  return liste->GetIdentifiantReseau();
}

bool TServiceGestionProxies::ObtenirInterface(const TGUID& iid, IInterface** obj) {
  return TrouverInterface<IServiceGestionProxies>(this, iid, obj) || TServiceInvocable::ObtenirInterface(iid, obj);
}

void TServiceGestionProxies::DefinirProxies() {
  AjouterProxy(IServiceGestionProxies::IID, ProxyAuto<IServiceGestionProxies>(), VisibiliteLocale);
}

TypeTableauProxies TServiceGestionProxies::TableauProxies(uint32_t ATypeDeClient) {
  TListeProxiesServicesInvocables* liste = ListeProxies();
  // Without a list the answer is an empty table, not an exception.
  if (!liste) return {};
  return liste->TableauProxies(ATypeDeClient);
}

void CreerServicesIntegres(TTrouverListeBase ATrouver) {
  TListeProxiesExecutable* liste = ListeProxiesExecutable();
  // The pointers are not kept, since the proxies in the list hold the services.
  Creer<TServiceGestionProxies>(liste);
  Creer<TServiceBasePubliee>(liste, std::move(ATrouver));
}

void LibererServicesIntegres() {
  TListeProxiesExecutable* liste = ListeProxiesExecutable();
  // Also reached when a start failed before the services were created.
  liste->SetProxy(IServiceBasePubliee::IID, nullptr);
  liste->SetProxy(IServiceGestionProxies::IID, nullptr);
}

// Finding the published base is open to every logged-in user (the proxy management's rights are its row's
// in the product's manifest).
[[maybe_unused]] const bool GDroitsServicesIntegres = DeclarerDroitsService<IServiceBasePubliee>(
    "TServiceBasePubliee", TypeDroitQuoi::DQ_SansDroit, {{"IdentifiantReseauBasePubliee", TypeDroitDe::DE_Voir}});

}  // namespace nv
