// Doubles of the transports' sockets and the test's own reading of what a server sent: a TCP
// connection whose incoming bytes the test sets and which takes, per send, at most FPrise bytes; the
// orders of a byte stream of frames, inflated by zlib (mode 1) or deciphered by a cipher of the test's
// own (mode 2); a server transport ready for scripted clients (no listening socket, no wait before a
// disconnection); the test enciphering of credentials installed for the lifetime of a fixture; the
// process's Qt application, made as the program makes its own.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "kernel/identifiants_cryptes.h"
#include "net/transport/communication_tcp.h"
#include "net/transport/support/transport_essai.h"

namespace nv::test {

// The process's Qt application (a QCoreApplication named ANom), made on the first call as the program
// makes its own (PreparerApplicationQt).
void AssurerApplicationQt(const char* ANom);

class TSocketFactice : public ISocketConnexion {
 public:
  explicit TSocketFactice(const std::string& AIp = "10.0.0.5", uint16_t APort = 5000)
      : FAdresse(AdresseSocket(AIp, APort)) {}
  // A socket going away while its row remains reports its disconnection to the server.
  ~TSocketFactice() override {
    if (FServeur && !FLibere) FServeur->DeconnexionSocket(this);
  }
  size_t OctetsEnAttente() override { return FEntrant.size(); }
  size_t Recevoir(void* ATampon, size_t ATaille) override;
  size_t Envoyer(const void* ATampon, size_t ATaille) override;
  TypeAdresseSocket AdresseDistante() const override { return FAdresse; }
  bool Connectee() const override { return !FFerme; }
  void Fermer() override {
    FFerme = true;
    ++FFermetures;
  }
  void Liberer() override { FLibere = true; }

  TypeAdresseSocket FAdresse;
  std::string FEntrant;
  std::string FEnvoye;
  int64_t FPrise = -1;
  bool FFerme = false;
  bool FLibere = false;
  int FFermetures = 0;
  TCommunicationTcpServeur* FServeur = nullptr;  // set when connected through TServeurEssai
};

// One order as the layout gives it.
struct TOrdreEmis {
  uint32_t Code = 0;
  int32_t Ident = 0;
  uint8_t Genre = 0;
  std::string Donnees;
  uint8_t Mode = 0;
};
// The orders of a stream of whole frames (mode 2 frames deciphered under AClef); a frame that cannot
// be read gives an order of code 0xFFFFFFFF and ends the list.
std::vector<TOrdreEmis> OrdresEmis(std::string_view AOctets, const std::string& AClef = "");
std::vector<uint32_t> Codes(const std::vector<TOrdreEmis>& AOrdres);

// The test enciphering installed while the object lives.
class TChiffrementInstalle {
 public:
  TChiffrementInstalle();
  ~TChiffrementInstalle();

 private:
  IPtr<IChiffrementIdentifiants> FPrecedent;
};

// A server transport for scripted clients, activated, its blacklist counting offences.
class TServeurEssai {
 public:
  TServeurEssai();
  ~TServeurEssai();
  TCommunicationTcpServeur& operator*() { return *FServeur; }
  TCommunicationTcpServeur* operator->() { return FServeur.get(); }

  // A new connection from AIp; its ident.
  int32_t Connecter(TSocketFactice& ASocket);
  // The frames arrive on the socket and are read.
  void Recevoir(TSocketFactice& ASocket, std::string_view AOctets);
  // A mode-1 frame of the order, read from the socket.
  void RecevoirOrdre(TSocketFactice& ASocket, uint32_t ACode, int32_t AIdent, std::string_view ADonnees,
                     uint8_t AGenre = 0);
  // The row's Statut and both frame entries (mode 2 with the key when not empty).
  void Loguer(int32_t AIdent, uint8_t AStatut, const std::string& AClef = "clef");
  // A mode-2 frame of the order under the key, read from the socket.
  void RecevoirOrdreCrypte(TSocketFactice& ASocket, uint32_t ACode, int32_t AIdent, std::string_view ADonnees,
                           const std::string& AClef = "clef", uint8_t AGenre = 0);
  uint32_t Infractions(const std::string& AIp = "10.0.0.5") { return FCompteur.Infractions(AIp); }

  TChiffrementInstalle FChiffrement;
  TCompteurInfractions FCompteur;
  UniqueObjet<TCommunicationTcpServeur> FServeur;
  std::vector<std::tuple<uint32_t, TypeGenreChangementClientsConnectes, int32_t>> FChangements;
};

}  // namespace nv::test
