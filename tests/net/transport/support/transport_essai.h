// Doubles and fixtures of the transport tests: a socket that takes what it is told to, a transport that
// keeps the frames it would send and the orders it dispatches, an offence counter over the real
// blacklist, and frames built by hand from the byte layouts (zlib called directly, never the code
// under test).
#pragma once

#include <zlib.h>

#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "core/support/octets.h"
#include "net/transport/blacklist.h"
#include "net/transport/communication_ip.h"

namespace nv::test {

// A socket whose incoming bytes are set by the test and which takes, per send, at most FPrise bytes
// (everything when FPrise is negative).
class TSocketEssai : public ISocketOctets {
 public:
  size_t OctetsEnAttente() override { return FEntrant.size(); }
  size_t Recevoir(void* ATampon, size_t ATaille) override;
  size_t Envoyer(const void* ATampon, size_t ATaille) override;

  std::string FEntrant;
  std::string FEnvoye;
  std::vector<size_t> FOffres;  // the size of each piece offered
  int64_t FPrise = -1;
};

// The order header and data as the layout gives them: version, 0, code, ident, genre, length, data.
std::string ChargeOrdre(uint32_t ACode, int32_t AIdent, uint8_t AGenre, std::string_view ADonnees,
                        uint8_t AVersion = 1);
// zlib's one-call compression of the bytes.
std::string Zlib(std::string_view AOctets);
// A frame head (marker, mode, Int32 length) followed by the content.
std::string Trame(uint8_t AMode, std::string_view AContenu, uint8_t AMarqueur = 1);
std::string TrameCompressee(std::string_view ACharge, uint8_t AMode = 1);
// A mode-2 frame: the mode-1 frame enciphered under the key by a cipher of its own.
std::string TrameCryptee(std::string_view ATrameClaire, const std::string& AClef);

// A dispatched order: its data as received, the first TailleCopieMax bytes of it kept.
inline constexpr uint32_t TailleCopieMax = 1 << 20;
struct TOrdreRecu {
  uint32_t Code;
  TypeInfosEchange Infos;
  std::string Donnees;
  uint32_t Taille;
};

// A frame handed to EnvoyerTrame.
struct TTrameEnvoyee {
  TypeInfosEchange Infos;
  std::string Trame;
};

// A transport that sends nothing: it keeps the frames, registers every code of CodesOrdres() that a
// server component may receive with a recording handler (FReponse answers), and offers one peer.
class TCommunicationEssai : public TCommunicationIp {
 public:
  TCommunicationEssai();
  std::string GetPortServeur() override { return FPortLocal; }
  void EnvoyerTrame(const TypeInfosEchange& aInfosEchange, std::string_view ATrame) override;
  bool Enregistrer(const TypeAdresseSocket&, const TypeInfosEchange& AInfos, uint32_t ACode, const void* ADonnees,
                   uint32_t ATaille);
  // The base orders, recorded too (they are registered by the base class's constructor).
  bool TraiterEnvoiHost(const TypeAdresseSocket& A, const TypeInfosEchange& I, uint32_t C, const void* D,
                        uint32_t T) override {
    return Enregistrer(A, I, C, D, T);
  }
  bool TraiterDeconnexion(const TypeAdresseSocket& A, const TypeInfosEchange& I, uint32_t C, const void* D,
                          uint32_t T) override {
    return Enregistrer(A, I, C, D, T);
  }
  bool TraiterDemandeHost(const TypeAdresseSocket& A, const TypeInfosEchange& I, uint32_t C, const void* D,
                          uint32_t T) override {
    return Enregistrer(A, I, C, D, T);
  }

  // Appends the bytes to the peer's queue and runs the receive loop.
  void Recevoir(std::string_view AOctets);
  // Puts both entries of the peer in mode 2 with the key.
  void Crypter(const std::string& AClef);

  TBufferDynamique* FFile = new TBufferDynamique();
  TFluxDistant FFlux;
  TypeAdresseSocket FAdresse = AdresseSocket("192.168.1.5", 4000);
  std::vector<TOrdreRecu> FRecus;
  std::vector<TTrameEnvoyee> FEnvoyees;
  bool FReponse = true;

  ~TCommunicationEssai() override { FFile->ReleaseRef(); }
};

// The real blacklist, "EchangeDonnées" weighing 1 and nothing ever blacklisted: the points of an
// address count its offences.
class TCompteurInfractions {
 public:
  TCompteurInfractions();
  uint32_t Infractions(const std::string& AIp = "192.168.1.5");

  UniqueObjet<TClassBlackListageClientServeur> FBlackListe;
};

}  // namespace nv::test
