// The connection socket the fuzz targets of the TCP side give their connections: it receives nothing,
// takes every byte sent until it is closed, and answers with the address it was made with.
#pragma once

#include <cstddef>
#include <cstdint>

#include "net/transport/communication_tcp.h"

namespace nv::fuzz {

class TSocketFuzz : public ISocketConnexion {
 public:
  explicit TSocketFuzz(uint32_t AAdresse) { FAdresse.Adresse = AAdresse; }
  size_t OctetsEnAttente() override { return 0; }
  size_t Recevoir(void*, size_t) override { return 0; }
  size_t Envoyer(const void*, size_t ATaille) override { return FFerme ? 0 : ATaille; }
  TypeAdresseSocket AdresseDistante() const override { return FAdresse; }
  bool Connectee() const override { return !FFerme; }
  void Fermer() override { FFerme = true; }
  void Liberer() override {}
  TypeAdresseSocket FAdresse;
  bool FFerme = false;
};

}  // namespace nv::fuzz
