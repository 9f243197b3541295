// `TCommunicationIp`: what the server's two transports (TCP and UDP) share, independent of the socket
// kind: the table of accepted orders, the frames with their compression and per-peer encryption, the
// receive loop that cuts frames out of a peer's byte queue and hands each order to its handler, the
// offences reported to the blacklist, the host records, CM_DECONNEXION, and activation.
//
// Emission: an order becomes header + data, compressed into a mode-1 frame, handed to the transport's
// `EnvoyerTrame`, which sends it to each recipient through `CrypterTrame` with the recipient's emission
// entry (mode 2: the whole mode-1 frame enciphered into a mode-2 frame). A frame that would exceed the
// frame limit is not sent.
//
// Reception (`TraiterBufferReception`, called by the transport after bytes were appended to a peer's
// reception queue): frames are read one by one while the component is active and dispatched; a
// dispatch answering false ends the loop until the next bytes arrive. Reading a frame
// (`ExtraireTrameDuBuffer`):
//   - an incomplete frame waits in the queue, untouched (even inside its six-byte head);
//   - a wrong marker, an unknown mode, a length outside 0..0xC800000 ("Taille erronée !"), corrupt
//     zlib data, a payload shorter or longer than its header announces, a decrypted frame whose own
//     length does not fit: the queue is emptied and the offence "EchangeDonnées" is reported for the
//     peer's address (the connection stays open; the blacklist decides);
//   - an encrypted frame from a peer whose reception entry is not in mode 2, a block that fails the
//     cipher's checks, and a compressed frame from a peer whose reception entry is in mode 2 (its
//     orders must come encrypted) are consumed and dropped without offence (a frame of code 0 without
//     data, which the dispatch ignores);
//   - memory exhaustion empties the queue and reaches the caller, without offence.
// Dispatch (`TraiterOrdreReseau`): code 0 does nothing (an offence when it carries data); an unknown
// code and a data length outside the order's bounds are offences; otherwise the order table runs the
// handler (a raising handler counts as false).
//
// Traces on "Reseau": activation and deactivation at level 1, each order emitted or dispatched at
// level 3.
//
// Ownership: the component owns its order table and its cipher; the blacklist is the owner's
// (`SetBlackListage`), assigned before any frame is received. Per-peer state (`TFluxDistant`: frame
// entries, counter ranges, queues) is the transports'. A handler may remove its peer: the receive
// loop holds a reference on the queue, and the transport keeps the peer's TFluxDistant until
// TraiterBufferReception returns (a handler that removes its peer answers false, which ends the loop).
// Threads: main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "core/chaine_courte.h"
#include "core/date_heure.h"
#include "core/objet.h"
#include "kernel/interlocuteurs.h"
#include "net/transport/buffer_dynamique.h"
#include "net/transport/cryptage_client_serveur.h"
#include "net/transport/format_trame.h"
#include "net/transport/hotes.h"
#include "net/transport/suivi_compteurs.h"
#include "net/transport/table_ordres.h"
#include "net/transport/trames.h"

namespace nv {

class TClassBlackListageClientServeur;

inline constexpr const char* MsgTailleErronee = "Taille erronée !";

using TypeNomApplication = TChaineCourteAnsi<10>;

// What a transport keeps per peer for its frames: the two entries, the counter ranges used under
// their keys and the AES keys derived from them.
struct TFluxDistant {
  TypeInfosFluxDonnees Infos;
  TSuiviCompteurs Compteurs;
  TCleAesDerivee CleEmission;
  TCleAesDerivee CleReception;
};

// One frame read: its order and its payload (code 0 without data for a dropped frame). The data are
// the payload after the order header, handed to the handler where they lie.
struct TypeTrameLue {
  uint32_t OrdreId = 0;
  TypeInfosEchange InfosEchange;
  std::string Charge;
  const char* Donnees() const { return Charge.size() > TailleEnteteOrdre ? Charge.data() + TailleEnteteOrdre : ""; }
  uint32_t TailleDonnees() const {
    return Charge.size() > TailleEnteteOrdre ? static_cast<uint32_t>(Charge.size() - TailleEnteteOrdre) : 0;
  }
};

class TCommunicationIp : public TObject {
  NV_CLASSE(TCommunicationIp, TObject)
 public:
  TCommunicationIp();
  ~TCommunicationIp() override;

  // --- Settings ---
  bool Actif() const { return FActif; }
  TypeDefinitionProtocole Protocole() const { return FProtocole; }
  TClassBlackListageClientServeur* BlackListage() const { return FBlackListageClientServeur; }
  void SetBlackListage(TClassBlackListageClientServeur* ABlackListage) { FBlackListageClientServeur = ABlackListage; }
  TClassCryptageClientServeur& Crypteur() { return *FCrypteur; }
  TXiOrdreReseau& Ordres() { return *FPointeurOrdreReseau; }
  // "UDP", "TCP" or "???".
  std::string NomProtocole() const;

  std::string FAdresseLocal;
  std::string FAdresseDistant;
  std::string FPortLocal = "0";
  std::string FPortDistant = "0";
  TypeGenreProcess FGenreApplication = GP_Client;
  TypeNomApplication FNomApplication;
  // How long SignalerArretImminent lets the frame leave before its caller closes anything.
  int32_t FDelaiArretImminentMs = 100;

  // --- Events (an unassigned question answers yes) ---
  std::function<bool(TCommunicationIp* ASender)> FSurRequeteActivation;
  std::function<bool(TCommunicationIp* ASender)> FSurRequeteDesactivation;
  std::function<void(TCommunicationIp* ASender)> FSurActivation;
  std::function<void(TCommunicationIp* ASender)> FSurDesactivation;
  std::function<bool(const TypeAdresseSocket& AAdresse)> FSurDemandeCreationInfosDistant;
  std::function<void(int32_t aIdentConnexion, int32_t aIdentConnexionServeur)> FSurSuppressionInfosDistant;
  std::function<void(TCommunicationIp* ASender, int32_t AIdentConnexion, TypeEnvoiHostClient& AHote)>
      FOnRemplirInfosHostClient;
  std::function<void(TCommunicationIp* ASender, int32_t AIdentConnexion, TypeEnvoiHostServeur& AHote)>
      FOnRemplirInfosHostServeur;
  std::function<void(TCommunicationIp* ASender, int32_t AIdentConnexion, const TypeEnvoiHostClient& AHote)>
      FOnReceptionHostClient;
  std::function<bool(TCommunicationIp* ASender, int32_t AIdentConnexion, const TypeEnvoiHostServeur& AHote)>
      FOnReceptionHostServeur;

  // --- Order registry ---
  // Adds a row to the order table, both bounds capped at the frame limit.
  void DefinirOrdreReseau(uint32_t aOrdreID, const std::string& aNom, uint32_t aTailleMin, uint32_t aTailleMax,
                          const TypeTraitementOrdre& aTraitement);
  // The same with the name and bounds of the code's row in CodesOrdres(); Exception for a code that is
  // not registered there.
  void DefinirOrdreReseau(uint32_t aOrdreID, const TypeTraitementOrdre& aTraitement);
  // The registered name, or the code in upper-case hexadecimal digits ("1A").
  std::string StrOrdreReseau(uint32_t aOrdreId);

  // --- Emission ---
  void EnvoyerOrdre(const TypeInfosEchange& aInfosEchange, uint32_t aOrdreID, uint8_t aVersion = 0);
  void EnvoyerOrdre(const TypeInfosEchange& aInfosEchange, uint32_t aOrdreID, const void* aBuffer,
                    uint32_t aTailleBuffer, uint8_t aVersion = 0);
  // CM_DECONNEXION with the mode and the date-time, then a wait of FDelaiArretImminentMs.
  void SignalerArretImminent(const TypeInfosEchange& aInfosEchange, TypeModeDeconnexionApplicatif aMode,
                             TDateTime aParam);
  // The same order without the wait: a refusal, which must never hold the main loop up.
  void SignalerDeconnexion(const TypeInfosEchange& aInfosEchange, TypeModeDeconnexionApplicatif aMode,
                           TDateTime aParam);
  void DemanderHost(const TypeInfosEchange& aInfosEchange);
  void EnvoyerHostClient(const TypeInfosEchange& aInfosEchange, const TypeEnvoiHostClient& aHost);
  // A cleared record filled by FOnRemplirInfosHostClient.
  void EnvoyerHostClient(const TypeInfosEchange& aInfosEchange);
  void EnvoyerHostServeur(const TypeInfosEchange& aInfosEchange, const TypeEnvoiHostServeur& aHost);
  // A cleared record filled by FOnRemplirInfosHostServeur, then the local machine name as Host.
  void EnvoyerHostServeur(const TypeInfosEchange& aInfosEchange);
  // The frame one recipient receives: the mode-1 frame as it is under an emission entry in mode 1 (or
  // 0: its mode byte then says 0), enciphered into a mode-2 frame under mode 2. False (nothing to
  // send) for another mode, a cipher failure or a frame beyond the limit.
  bool CrypterTrame(std::string_view ATrame, TFluxDistant& AFlux, std::string& ATrameEnvoyee);

  // --- Reception ---
  // Reads and dispatches the frames of the queue while active (see the top of this file).
  void TraiterBufferReception(TBufferDynamique& AFile, const TypeAdresseSocket& AAdresse, TFluxDistant& AFlux);
  // Reads one frame; false when none is complete (or after an offence).
  bool ExtraireTrameDuBuffer(TBufferDynamique& AFile, const TypeAdresseSocket& AAdresse, TFluxDistant& AFlux,
                             TypeTrameLue& ATrame);
  // The clear mode-1 frame of an encrypted block; false when the reception entry is not in mode 2 or
  // the cipher refuses the block.
  bool DecrypterTrame(std::string_view ABloc, TFluxDistant& AFlux, std::string& ATrameClaire);
  bool TraiterOrdreReseau(const TypeAdresseSocket& aAdresseDistant, const TypeInfosEchange& aInfosEchange,
                          uint32_t aTaille, const void* aDonnees, uint32_t aOrdreId);
  // Reports the offence "EchangeDonnées" for the peer's address (nothing without a blacklist).
  void SignalerInfraction(const TypeAdresseSocket& AAdresse);

  // --- Activation ---
  bool Activer();
  bool Desactiver(TypeModeDeconnexionApplicatif aMode, bool aForcer);

  // --- Virtual operations of the transports ---
  // The listening port as text.
  virtual std::string GetPortServeur() = 0;
  // Sends one mode-1 frame to the recipients of the exchange information (nothing here).
  virtual void EnvoyerTrame(const TypeInfosEchange& aInfosEchange, std::string_view ATrame);
  virtual bool TraiterEnvoiHost(const TypeAdresseSocket& aAdresseDistant, const TypeInfosEchange& aInfosEchange,
                                uint32_t aOrdreId, const void* aParametre, uint32_t aTaille);
  virtual bool TraiterDeconnexion(const TypeAdresseSocket& aAdresseDistant, const TypeInfosEchange& aInfosEchange,
                                  uint32_t aOrdreId, const void* aParametre, uint32_t aTaille);
  virtual bool TraiterDemandeHost(const TypeAdresseSocket& aAdresseDistant, const TypeInfosEchange& aInfosEchange,
                                  uint32_t aOrdreId, const void* aParametre, uint32_t aTaille);
  virtual bool ActiverCommunication();
  virtual bool DesactiverCommunication(TypeModeDeconnexionApplicatif aMode);
  virtual TypeInfosEchange AToutLeMondeConnecte() { return {0, GE_TousConnectes}; }

 protected:
  TypeDefinitionProtocole FProtocole = TCP;
  // Outside the known protocols: the name "???".
  bool FProtocoleInconnu = false;

 private:
  bool FActif = false;
  // Buffers reused from frame to frame. While one is in use (a handler may run a nested receive loop,
  // or emit), the nested call takes buffers of its own.
  std::string FTamponContenu;
  std::string FTamponClair;
  TypeTrameLue FTrameLue;
  bool FLectureEnCours = false;
  std::string FTamponCharge;
  std::string FTamponTrame;
  bool FEmissionEnCours = false;
  UniqueObjet<TClassCryptageClientServeur> FCrypteur;
  UniqueObjet<TXiOrdreReseau> FPointeurOrdreReseau;
  TClassBlackListageClientServeur* FBlackListageClientServeur = nullptr;
};

}  // namespace nv
