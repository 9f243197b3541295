// What the users database's services ask of the server component (`IServeurClientsConnectes`, an
// interface the component adds to `IServeur`): the connection of the call being served, the socket
// address of a connected client, the profile a connection loaded; and the address as the users file
// holds it (`TypeAdresseSocketIPv4`).
//
// Threads: the main thread.
#pragma once

#include <array>
#include <cstdint>

#include "net/transport/publisher_serveur.h"

namespace nv {

// An IPv4 socket address as the machine holds it (16 bytes): family, port, address in network order
// (first octet in the lowest byte), padding. Only the address is stored in the users file.
struct TypeAdresseSocketIPv4 {
  uint16_t Famille = 0;
  uint16_t Port = 0;
  uint32_t Adresse = 0;
  std::array<uint8_t, 8> Bourrage{};
};
static_assert(sizeof(TypeAdresseSocketIPv4) == 16);

struct IServeurClientsConnectes : virtual IServeur {
  static constexpr TGUID IID = Guid("{6D2A9E41-3B7C-4F15-A8D0-E94C1B57A236}");
  // The connection whose call is being served; 0 outside a call from a peer (the server's own code).
  virtual int32_t ConnexionDeLAppel() = 0;
  // The socket address of the connected client of that connection; false when there is none.
  virtual bool GetInfosClientConnecte(int32_t AIdentConnexion, TypeAdresseSocketIPv4& AAdresse) = 0;
  // The connection has loaded the profile of that ident.
  virtual void SetIdentProfilServeurDeClientConnecte(int32_t AIdentConnexion, uint32_t AIdentProfil) = 0;
};

}  // namespace nv
