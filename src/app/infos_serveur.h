// What the server tells its clients about who is connected, and the disconnection of a client: the
// logic of the server information service, over a small interface to the server's table of connected
// clients (`IClientsConnectes`) and a port to the rights of the connected users (`IDroitsInfosServeur`),
// so that it runs and is tested without a network. The remote service that exposes it to the clients
// (interface `IServiceInfosServeur`, net/services/service_infos_serveur.h) calls it with the connection
// whose request is being served.
//
// - `GetInfosClientsConnectes`: for each connected client in table order that is neither a guest
//   (`Information` is the text "Invité") nor a relay: its name (`Information`), its workstation (host,
//   " : ", then the port for a direct client or the text "Via Relais" for a client behind a relay; the
//   address and port when the host is empty) and its connection identifier, when the trimmed name or the
//   workstation is not empty.
// - `NombreClientsConnectes`: guests left out, relays counted apart, clients with an empty host direct,
//   the others direct when their parent connection is their own, else behind a relay; whether the
//   requesting connection (not 0) is behind a relay.
// - `DeconnecterClientConnecte`: asks the server to disconnect the client with the administrator's
//   reason, and journals it.
//
// Rights: listing the clients and disconnecting one require the right of the requesting connection's
// user group over the server's users (`DQ_UtilisateursServeur`); without it the call raises the result
// `TResultatBaseDroitsInsuffisants` ("Droits insuffisants", a cancellation) and changes nothing. The counts need no
// right (they name nobody).
//
// Threads: the main thread.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "app/genres_connexion.h"
#include "core/objet.h"

namespace nv {

// The subject of the rights over the server's users.
inline constexpr const char* DQ_UtilisateursServeur = "DQ_UtilisateursServeur";

// What the service reads of a connected client.
struct TypeClientConnecte {
  uint32_t Adresse = 0;  // IPv4 address, first octet in the lowest byte
  uint16_t Port = 0;
  TypeGenreProcess GenreClient = TypeGenreProcess::GP_Inconnu;
  std::string Host;  // announced by the client, may be empty
  uint32_t IdentConnexion = 0;
  uint32_t IdentConnexionParent = 0;  // equal to IdentConnexion for a direct client
  std::string Information;            // the client's display text
};

// The server's table of connected clients.
class IClientsConnectes {
 public:
  virtual ~IClientsConnectes() = default;
  virtual std::vector<TypeClientConnecte> Clients() = 0;
  // The connection whose request is being served (0 outside a request).
  virtual uint32_t IdentConnexionCourante() = 0;
  virtual void DeconnecterClient(uint32_t AIdentConnexion, int32_t AModeDeconnexion) = 0;
};

// The rights of the user connected through a connection.
class IDroitsInfosServeur {
 public:
  virtual ~IDroitsInfosServeur() = default;
  // Whether the user group of the connection's user holds the right over ASujet.
  virtual bool ADroit(uint32_t AIdentConnexion, const std::string& ASujet) = 0;
};

struct TypeInfosClientsConnectes {
  std::vector<std::string> Noms;
  std::vector<std::string> Postes;
  std::vector<int32_t> IdentsConnexion;
};

struct TypeNombreClientsConnectes {
  uint32_t Directs = 0;
  uint32_t ViaRelais = 0;
  uint32_t Relais = 0;
  bool DemandeurViaRelais = false;
};

// The texts the service compares and shows (resource strings): "Invité", "Via Relais".
std::string TexteInvite();
std::string TexteViaRelais();

class TInfosServeur : public TObject {
  NV_CLASSE(TInfosServeur, TObject)
 public:
  // Both borrowed; they outlive the object.
  TInfosServeur(IClientsConnectes& AClients, IDroitsInfosServeur& ADroits) : FClients(AClients), FDroits(ADroits) {}

  TypeInfosClientsConnectes GetInfosClientsConnectes(uint32_t AIdentConnexionDemandeur);
  void DeconnecterClientConnecte(uint32_t AIdentConnexionDemandeur, uint32_t AIdentConnexion);
  TypeNombreClientsConnectes NombreClientsConnectes(uint32_t AIdentConnexionDemandeur);

 private:
  void VerifierDroit(uint32_t AIdentConnexionDemandeur);

  IClientsConnectes& FClients;
  IDroitsInfosServeur& FDroits;
};

}  // namespace nv
