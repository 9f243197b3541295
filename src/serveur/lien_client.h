// The calling side of a link to a server: `TLienClient` sends the network orders of an interlocutor
// through an exchange function (request bytes out, reply bytes back: the client transport, or a test's
// own wire) and reads the reply back into the order, raising what the server raised;
// `TInvocateurReseau` carries the service calls of proxies as service invocations toward one proxy
// list of the server.
//
// A synchronous send while one waits is refused ("EnvoyerOrdreReseauSynchrone : réentrance"); a send
// without reply bytes answers the error "TNvClientServeur.EnvoyerOrdreReseauSynchrone : BufferReponse =
// NIL".
//
// Ownership: both counted. The invoker holds its interlocutor by counted reference to the link only;
// the interlocutor is the caller's and outlives the invoker. Threads: one thread.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "kernel/interlocuteurs.h"
#include "kernel/proxies_services.h"
#include "serveur/requete_reseau.h"

namespace nv {

// Sends the order bytes under their class name; answers the reply bytes (empty when none came).
using TEchangeOrdre = std::function<std::string(const TypeInfosEchange& AInfos, const std::string& ANomOrdre,
                                                int32_t AAutorisations, const std::string& ARequete, bool ASynchrone)>;

class TLienClient : public TObjetInterfacable, public virtual ICommuniquantReseau {
  NV_CLASSE(TLienClient, TObjetInterfacable)
 public:
  explicit TLienClient(TEchangeOrdre AEchanger) : TObjetInterfacable(true), FEchanger(std::move(AEchanger)) {}
  IPtr<IResultat> EnvoyerOrdreReseauSynchrone(const TypeInfosEchange& aInfosEchange, TOrdreReseau* aOrdreReseau,
                                              int32_t aAutorisationsSpeciales) override;
  IPtr<IResultat> EnvoyerOrdreReseauAsynchrone(const TypeInfosEchange& aInfosEchange, TOrdreReseau* aOrdreReseau,
                                               int32_t aAutorisationsSpeciales) override;
  bool GetActifUdp() override { return false; }
  bool GetActifTcp() override { return Actif; }
  bool GetModeExclusif() override { return false; }
  bool Actif = true;

  // The request bytes of an order (its class name first), as sent.
  static std::string Requete(TOrdreReseau& AOrdre);

 protected:
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override;

 private:
  TEchangeOrdre FEchanger;
  bool FEnAttente = false;
};

class TInvocateurReseau : public TObjetInterfacable, public virtual IInvocateurService {
  NV_CLASSE(TInvocateurReseau, TObjetInterfacable)
 public:
  TInvocateurReseau(TInterlocuteurReseau* AInterlocuteur, const TGUID& AListe)
      : TObjetInterfacable(true), FInterlocuteur(AInterlocuteur), FListe(AListe) {}
  // One synchronous invocation; the reply's bytes replace AFlux's, positioned at 0.
  void InvoquerService(const TGUID& AService, int32_t AIndiceMethode, int32_t AAutorisationsSpeciales,
                       TStream& AFlux) override;
  IPtr<IContexteSerialisation> ContexteSerialisation() override { return FInterlocuteur->ContexteSerialisation(); }

 protected:
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override;

 private:
  TInterlocuteurReseau* FInterlocuteur;
  TGUID FListe;
};

}  // namespace nv
