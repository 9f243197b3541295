// The server information service: the remote face of TInfosServeur (app/infos_serveur.h), through which
// a client asks who is connected, how many clients are connected directly or through relays, and asks
// the server to disconnect a client.
//
// `IServiceInfosServeur` is registered under its GUID as an automatic proxy open to every client type.
// Listing and disconnecting are checked against the rights of the user connected through the
// connection whose request is being served (`IClientsConnectes::IdentConnexionCourante`); the counts
// take the requesting connection as a parameter and need no right.
//
// Ownership: counted (self-destroying, kept alive by its proxy in the list); the client table and the
// rights are borrowed and outlive the service's proxy (the server withdraws it when it stops
// listening). Threads: the main thread.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "app/infos_serveur.h"
#include "core/listes.h"
#include "kernel/interfaces_invocables.h"
#include "net/services/services_invocables.h"

namespace nv {

#define NV_INTERFACE_IServiceInfosServeur(E)                                                                         \
  E(Guid, "{515466C2-8F10-4456-A893-DC85B95C1558}")                                                                  \
  E(Methode, GetInfosClientsConnectes, void, (Out, TStringDynArray, AListeNom), (Out, TStringDynArray, AListePoste), \
    (Out, TIntegerDynArray, AListeIdentConnexion))                                                                   \
  E(Methode, DeconnecterClientConnecte, void, (Valeur, uint32_t, AIdentConnexion))                                   \
  E(Methode, NombreClientsConnectes, void, (Out, uint32_t, ANbClientDirects), (Out, uint32_t, ANbClientViaRelais),   \
    (Out, uint32_t, ANbRelais), (Out, bool, ADemandeurViaRelais), (Valeur, uint32_t, AIdentConnexionDemandeur))
NV_INTERFACE(IServiceInfosServeur, IInterface)

class TServiceInfosServeur : public TServiceInvocable, public virtual IServiceInfosServeur {
  NV_CLASSE(TServiceInfosServeur, TServiceInvocable)
 public:
  TServiceInfosServeur(TListeProxiesServicesInvocables* AListeProxies, IClientsConnectes& AServeur,
                       IDroitsInfosServeur& ADroits)
      : TServiceInvocable(AListeProxies), FServeur(AServeur), FInfos(AServeur, ADroits) {}

  void GetInfosClientsConnectes(TStringDynArray& AListeNom, TStringDynArray& AListePoste,
                                TIntegerDynArray& AListeIdentConnexion) override;
  void DeconnecterClientConnecte(uint32_t AIdentConnexion) override;
  void NombreClientsConnectes(uint32_t& ANbClientDirects, uint32_t& ANbClientViaRelais, uint32_t& ANbRelais,
                              bool& ADemandeurViaRelais, uint32_t AIdentConnexionDemandeur) override;

 protected:
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override;
  void DefinirProxies() override;

 private:
  IClientsConnectes& FServeur;
  TInfosServeur FInfos;
};

}  // namespace nv
