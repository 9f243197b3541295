// `TCommunicationTcpClient`: the client's side of one TCP connection to a server. Orders leave in
// the frames the server reads (compressed, then enciphered once the frame entries turn to mode 2,
// `CrypterEntrees`), and what the server sends is read by the same receive loop as on the server
// (TCommunicationIp), so both sides share one frame reader and one frame writer.
//
// The client executes nothing it receives: every order the server may send is kept, in arrival order,
// for whoever waits for it (`Prendre`), and told to FSurOrdreRecu as it arrives. At most
// NombreMaxOrdresGardes orders are kept; beyond, the oldest goes (a server that floods the client
// cannot make it grow without bound). A CM_DEMANDER_HOST is answered with the client's host record.
//
// Sockets: the transport works on `ISocketConnexion`; the socket layer (sockets_qt.h, or a test
// double) reports arrival of bytes and disconnection by calling LectureSocket and DeconnexionSocket.
//
// Ownership: the socket is the socket layer's; the transport releases it (`Liberer`) when it is
// replaced or the transport goes. Threads: the thread of the event loop.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <string>

#include "net/transport/communication_tcp.h"

namespace nv {

inline constexpr size_t NombreMaxOrdresGardes = 4096;

// One order received from the server: its code, the header's exchange information and its data.
struct TypeOrdreServeur {
  uint32_t Code = 0;
  TypeInfosEchange Infos;
  std::string Donnees;
};

class TCommunicationTcpClient : public TCommunicationTcp {
  NV_CLASSE(TCommunicationTcpClient, TCommunicationTcp)
 public:
  TCommunicationTcpClient();
  ~TCommunicationTcpClient() override;

  // --- The connection ---
  // The socket of the connection (the transport then owns it); any earlier one is released.
  void ConnexionSocket(ISocketConnexion* ASocket);
  // Bytes arrived: they are read and the whole frames among them dispatched.
  void LectureSocket();
  // The connection is down: the socket is released; FSurFinConnexion is told.
  void DeconnexionSocket();
  bool Connecte() const { return FSocket && FSocket->Connectee(); }
  // Closes the connection once what was sent has left.
  void Fermer();
  // The socket is still held: after Fermer, until what was sent has left and the connection is down
  // (Connecte is already false while it closes).
  bool SocketTenue() const { return FSocket != nullptr; }
  // The socket held (nil when none), for the socket layer that made it.
  ISocketConnexion* Socket() const { return FSocket; }
  std::function<void()> FSurFinConnexion;

  // --- Frames ---
  std::string GetPortServeur() override { return FPortDistant; }
  // The frame goes to the server under the emission entry (nothing when not connected).
  void EnvoyerTrame(const TypeInfosEchange& aInfosEchange, std::string_view ATrame) override;
  // Both frame entries turn to mode 2 under the session key.
  void CrypterEntrees(const TypeCleSession& ACle);
  bool EntreesCryptees() const;
  const TFluxDistant& Flux() const { return FFlux; }
  // The bytes written to and read from the connection's sockets so far.
  uint64_t OctetsEmis() const { return FOctetsEmis; }
  uint64_t OctetsRecus() const { return FOctetsRecus; }

  // --- Orders received ---
  // The oldest kept order of that code, taken out; false when none.
  bool Prendre(uint32_t ACode, TypeOrdreServeur& AOrdre);
  size_t NombreOrdresGardes() const { return FRecus.size(); }
  void OublierOrdres() { FRecus.clear(); }
  std::function<void(const TypeOrdreServeur&)> FSurOrdreRecu;

  bool TraiterEnvoiHost(const TypeAdresseSocket& aAdresseDistant, const TypeInfosEchange& aInfosEchange,
                        uint32_t aOrdreId, const void* aParametre, uint32_t aTaille) override;
  bool TraiterDeconnexion(const TypeAdresseSocket& aAdresseDistant, const TypeInfosEchange& aInfosEchange,
                          uint32_t aOrdreId, const void* aParametre, uint32_t aTaille) override;
  bool TraiterDemandeHost(const TypeAdresseSocket& aAdresseDistant, const TypeInfosEchange& aInfosEchange,
                          uint32_t aOrdreId, const void* aParametre, uint32_t aTaille) override;

 private:
  bool Garder(const TypeAdresseSocket&, const TypeInfosEchange& AInfos, uint32_t ACode, const void* ADonnees,
              uint32_t ATaille);

  ISocketConnexion* FSocket = nullptr;
  TBufferDynamique* FFile;
  TFluxDistant FFlux;
  std::deque<TypeOrdreServeur> FRecus;
  uint64_t FOctetsEmis = 0;
  uint64_t FOctetsRecus = 0;
};

}  // namespace nv
