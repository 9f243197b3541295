// The connection socket the fuzz targets of the TCP side give their connections, and the frames a
// client sends on it. A target feeds the server only through TCommunicationTcpServeur::LectureSocket,
// the socket layer's own event: the bytes handed to Livrer wait in the socket, and LectureSocket
// receives them and runs the one receive path the server runs for a real socket (blacklist,
// inactivity timer, frames, an escaping exception journalled and the connection cut).
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "core/octets.h"
#include "net/transport/communication_tcp.h"
#include "net/transport/cryptage_client_serveur.h"
#include "net/transport/trames.h"

namespace nv::fuzz {

// Receives what Livrer gave it, takes every byte sent until it is closed, and answers with the address
// it was made with.
class TSocketFuzz : public ISocketConnexion {
 public:
  explicit TSocketFuzz(uint32_t AAdresse) { FAdresse.Adresse = AAdresse; }
  size_t OctetsEnAttente() override { return FEntrant.size(); }
  size_t Recevoir(void* ATampon, size_t ATaille) override {
    const size_t n = std::min(ATaille, FEntrant.size());
    std::memcpy(ATampon, FEntrant.data(), n);
    FEntrant.erase(0, n);
    return n;
  }
  size_t Envoyer(const void*, size_t ATaille) override { return FFerme ? 0 : ATaille; }
  TypeAdresseSocket AdresseDistante() const override { return FAdresse; }
  bool Connectee() const override { return !FFerme; }
  void Fermer() override { FFerme = true; }
  void Liberer() override {}

  // The bytes arrive on the socket and the server reads them; a socket the server closed then reports
  // its disconnection, as the socket layer does from the main loop, and receives nothing more.
  void Livrer(TCommunicationTcpServeur& AServeur, std::string_view AOctets) {
    if (FFerme) return;
    FEntrant.assign(AOctets);
    AServeur.LectureSocket(this);
    if (FFerme) AServeur.DeconnexionSocket(this);
  }

  TypeAdresseSocket FAdresse;
  std::string FEntrant;
  bool FFerme = false;
};

// The frame of an order as the client of a socket sends it, in the mode the server reads that
// connection in: compressed into a mode-1 frame, or then enciphered under the connection's key into a
// mode-2 frame (empty when it cannot be built).
class TTramesFuzz {
 public:
  TTramesFuzz() : FCrypteur(Creer<TClassCryptageClientServeur>()) { FCrypteur->SetGenreCryptage(Genre_Cryptage_AES); }
  std::string Trame(TCommunicationTcpServeur& AServeur, TSocketFuzz& ASocket, const TypeInfosEchange& AInfos,
                    uint32_t ACode, const uint8_t* ADonnees, size_t ATaille) {
    std::string charge, trame, bloc;
    ConstruireChargeOrdre(AInfos, ACode, ADonnees, static_cast<uint32_t>(ATaille), 0, charge);
    if (!ConstruireTrameCompressee(charge, trame)) return std::string();
    TypeInfosFluxDonnees entrees;
    if (!AServeur.GetInfosFlux(&ASocket, entrees) || entrees.Format[EntreeReception].Mode != ModeTrameCryptee)
      return trame;
    FCrypteur->SetClef(entrees.Format[EntreeReception].Clef.VersChaine());
    if (!FCrypteur->Crypter(trame, bloc)) return std::string();
    std::string crypte(TailleEnteteTrame, '\0');
    crypte[OffsetMarqueurTrame] = static_cast<char>(MarqueurTrame);
    crypte[OffsetModeTrame] = static_cast<char>(ModeTrameCryptee);
    EcrirePetitBoutiste(crypte.data() + OffsetLongueurTrame, static_cast<int32_t>(bloc.size()));
    return crypte + bloc;
  }

 private:
  UniqueObjet<TClassCryptageClientServeur> FCrypteur;
};

}  // namespace nv::fuzz
