// The UDP transport of the server (`TCommunicationUdpServeur`): presence discovery. Clients broadcast
// CM_DEMANDER_PRESENCE (12 bytes: their process kind, then their application name as a 10-character
// ANSI short string); a server whose application name is exactly the same (case included) answers
// CM_SIGNALER_PRESENCE. Every new peer is first asked its host record (CM_DEMANDER_HOST) before its
// first datagram is handled; a host request is answered with the 361-byte server record; the client
// records of 305 and 53 bytes are kept in the peer's row. One frame per datagram, in mode 1
// (compressed, never encrypted).
//
// Present peers (`TXiClientPresent`, rows of TypeClient with Proto UDP): index 1 by address (unique,
// 16 bytes), 2 by ident (unique), 3 by display. A peer is forgotten after 20 s without a datagram
// (`ExpirerClientsPresents`, run by the socket layer's timer), when it sends CM_DECONNEXION, or at
// deactivation. Idents grow from 1 and are never reused.
//
// Reception: the server's own broadcast coming back (from one of the machine's IPv4 addresses and this
// socket's port) is dropped; so is anything while the presence limiter refuses the sender's address
// (each address is limited on its own), an empty datagram, and a datagram from an address the owner
// refuses. Protocol offences are reported to the blacklist. What
// a datagram leaves unread (the start of a frame) waits in the peer's queue for its next datagram; a
// peer whose waiting bytes pass TailleMaxFileUdp (a frame no sender splits that far) loses them, as
// an offence, so that spoofed senders cannot pile up frames up to the frame limit.
//
// Sockets: the socket layer (sockets_qt.h, or a test double) sets the F*Socket functions and calls
// RecevoirDatagramme; socket errors become EActivationImpossible (address in use),
// EConversionPortImpossible (unknown service) or EErreurReseau.
// Threads: main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/horloge.h"
#include "net/transport/communication_tcp.h"
#include "net/transport/limitation_presence.h"

namespace nv {

inline constexpr double DelaiPresenceSecondes = 20.0;
inline constexpr size_t TailleMaxDatagramme = 20482;
// The most a present peer's queue keeps of unread datagrams.
inline constexpr size_t TailleMaxFileUdp = 4 * TailleMaxDatagramme;
// The socket error of an address already in use.
inline constexpr int32_t ErreurSocketAdresseUtilisee = 10048;

class TXiClientPresent : public TXiCourantType<TypeClient> {
  NV_CLASSE(TXiClientPresent, TXiCourant)
 public:
  enum : int32_t { IndexAdresse = 1, IndexIdent, IndexAffichage };
  TXiClientPresent();
  std::vector<uint32_t> Numeros(int32_t AIndex);
  TypeClient* Client(uint32_t ANumero) const;
};

class TCommunicationUdpServeur : public TCommunicationIp {
  NV_CLASSE(TCommunicationUdpServeur, TCommunicationIp)
 public:
  TCommunicationUdpServeur();
  ~TCommunicationUdpServeur() override;

  std::function<void()> FSurChangementClientsPresents;
  std::function<void(const TypeAdresseSocket& AAdresse, const TypeClient& AClient)> FSurDetectionServeurPresent;
  // The clock of the presence timers (local time when empty).
  THorloge FHorloge;

  // --- The socket layer ---
  // Binds (port, address); AErreur receives the socket's error code on failure (10048: in use).
  std::function<bool(uint16_t APort, const std::string& AAdresse, int32_t& AErreur)> FOuvrirSocket;
  std::function<void()> FFermerSocket;
  std::function<void(const TypeAdresseSocket& AAdresse, std::string_view ADatagramme)> FEnvoyerDatagramme;
  std::function<std::vector<uint32_t>()> FAdressesLocales;
  std::function<uint16_t()> FPortSocket;

  std::string GetPortServeur() override { return FPortLocal; }
  TClassLimitationDemandeDePresence& GetLimitationDemandeDePresence() { return *FLimitation; }
  TXiClientPresent& ClientsPresents() { return *FClients; }

  bool TrouverClientPresent(const TypeAdresseSocket& AAdresse);
  bool TrouverClientPresent(int32_t AIdent);
  TypeClient& GetPointeurClientPresent() { return FClients->ArticleCourant(); }

  void DemanderServeursPresents();
  void SignalerPresence(const TypeInfosEchange& aInfosEchange);
  // A datagram received from AAdresse (see the top of this file).
  void RecevoirDatagramme(const TypeAdresseSocket& AAdresse, std::string_view ADatagramme);
  // Forgets the peers silent for 20 s or more.
  void ExpirerClientsPresents();

  void EnvoyerTrame(const TypeInfosEchange& aInfosEchange, std::string_view ATrame) override;
  TypeInfosEchange AToutLeMondeConnecte() override { return {0, GE_TousConnectes}; }

  bool TraiterDemandePresence(const TypeAdresseSocket&, const TypeInfosEchange&, uint32_t, const void*, uint32_t);
  bool TraiterSignalPresence(const TypeAdresseSocket&, const TypeInfosEchange&, uint32_t, const void*, uint32_t);
  bool TraiterDemandeHost(const TypeAdresseSocket& aAdresseDistant, const TypeInfosEchange& aInfosEchange,
                          uint32_t aOrdreId, const void* aParametre, uint32_t aTaille) override;
  bool TraiterEnvoiHost(const TypeAdresseSocket& aAdresseDistant, const TypeInfosEchange& aInfosEchange,
                        uint32_t aOrdreId, const void* aParametre, uint32_t aTaille) override;
  bool TraiterDeconnexion(const TypeAdresseSocket& aAdresseDistant, const TypeInfosEchange& aInfosEchange,
                          uint32_t aOrdreId, const void* aParametre, uint32_t aTaille) override;

 protected:
  bool ActiverCommunication() override;
  bool DesactiverCommunication(TypeModeDeconnexionApplicatif aMode) override;

 private:
  TDateTime Maintenant() const;
  // The peer of the address, created (and asked its host record) when new; 0 when refused.
  uint32_t TrouverOuCreer(const TypeAdresseSocket& AAdresse);
  void Supprimer(uint32_t ANumero, bool ANotifier);
  uint32_t NumeroDe(const TypeAdresseSocket& AAdresse);

  UniqueObjet<TXiClientPresent> FClients;
  UniqueObjet<TClassLimitationDemandeDePresence> FLimitation;
  TFluxDistant FFlux;  // the component's own entries, both mode 1
  int32_t FIdentConnexion = 1;
  int32_t FProfondeurLecture = 0;
  std::vector<TFluxDistant*> FFluxALiberer;
  bool FDesactivation = false;
};

}  // namespace nv
