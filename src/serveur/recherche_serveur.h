// The client side of presence discovery (`TRechercheServeurUdp`): it finds a server of the same
// application over UDP and reads its host record, which gives the TCP port to connect to.
//
// `Chercher` sends the presence request (CM_DEMANDER_PRESENCE, the client's process kind and the
// application name) to the broadcast address on the server's UDP port, or to the one address given
// (a network without broadcast, or a known server); the server first asks who the client is
// (CM_DEMANDER_HOST, answered with the 305-byte client record), answers the presence and, asked in
// turn, sends its host record (any size the server record comes in). A server counts as found only once
// it has signalled its presence (CM_SIGNALER_PRESENCE), which it does only for a request naming its own
// application: a server of another application sends its record when asked, yet is not taken. The
// first server found within the delay is the answer.
//
// Sockets: the socket layer (sockets_qt.h) is plugged by the caller, as for the server side. Threads:
// the thread of the event loop.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "net/transport/communication_udp.h"
#include "net/transport/hotes.h"

namespace nv {

// The application name the servers and clients of this system give presence discovery (at most 10
// characters, compared exactly).
inline constexpr const char* NomApplicationPresence = "ZYV";

// A server found: its address (as the datagrams came) and its host record.
struct TypeServeurTrouve {
  TypeAdresseSocket Adresse{};
  TypeEnvoiHostServeur Hote{};
  // The address as text, without the port.
  std::string Ip() const;
};

class TRechercheServeurUdp : public TCommunicationUdpServeur {
  NV_CLASSE(TRechercheServeurUdp, TCommunicationUdpServeur)
 public:
  // Its application name is NomApplicationPresence.
  TRechercheServeurUdp();

  // The host name this client gives the servers.
  std::string FNomPoste = "nv_client";
  // One turn of the event loop during the search (the Qt loop by default).
  std::function<void()> FTournerBoucle;

  // Looks for a server on APortUdp, at AAdresse (an IPv4 address) or by broadcast when it is empty;
  // false when none answered within ADelaiMs (or the socket could not open).
  bool Chercher(const std::string& AAdresse, uint16_t APortUdp, uint32_t ADelaiMs, TypeServeurTrouve& AServeur);
  const std::vector<TypeServeurTrouve>& ServeursTrouves() const { return FServeursTrouves; }

  // A server asks who this client is: the client record.
  bool TraiterDemandeHost(const TypeAdresseSocket& aAdresseDistant, const TypeInfosEchange& aInfosEchange,
                          uint32_t aOrdreId, const void* aParametre, uint32_t aTaille) override;
  // A server's record is kept (the server is found once it has signalled its presence too); a
  // client's goes to the inherited handling.
  bool TraiterEnvoiHost(const TypeAdresseSocket& aAdresseDistant, const TypeInfosEchange& aInfosEchange,
                        uint32_t aOrdreId, const void* aParametre, uint32_t aTaille) override;

 private:
  // A present peer signalled its presence: found when its record is held, else its record is asked.
  void NoterPresence(const TypeAdresseSocket& AAdresse, const TypeClient& APair);
  // The server of that address, when it both signalled its presence and sent its record, is found.
  void Retenir(const TypeAdresseSocket& AAdresse);

  // During a search: the addresses that signalled their presence and the server records received.
  std::vector<TypeAdresseSocket> FPresences;
  std::vector<TypeServeurTrouve> FRecords;
  std::vector<TypeServeurTrouve> FServeursTrouves;
};

}  // namespace nv
