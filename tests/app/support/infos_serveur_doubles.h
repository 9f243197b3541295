// Doubles of the server information logic's ports: a table of connected clients that records the
// disconnections it is asked for, rights granted to a set of connections, and a client record builder.
#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "app/infos_serveur.h"
#include "core/adresses.h"

namespace nv::test {

struct TClientsConnectesFaux : IClientsConnectes {
  std::vector<TypeClientConnecte> FClients;
  std::vector<std::pair<uint32_t, int32_t>> FDeconnexions;
  uint32_t FCourante = 0;  // the connection being served
  std::vector<TypeClientConnecte> Clients() override { return FClients; }
  uint32_t IdentConnexionCourante() override { return FCourante; }
  void DeconnecterClient(uint32_t AIdentConnexion, int32_t AMode) override {
    FDeconnexions.emplace_back(AIdentConnexion, AMode);
  }
};

// Grants the right to the connections of FAutorises; notes each question.
struct TDroitsInfosServeurFaux : IDroitsInfosServeur {
  std::set<uint32_t> FAutorises;
  std::vector<uint32_t> FDemandeurs;
  std::vector<std::string> FSujets;
  bool ADroit(uint32_t AIdentConnexion, const std::string& ASujet) override {
    FDemandeurs.push_back(AIdentConnexion);
    FSujets.push_back(ASujet);
    return FAutorises.contains(AIdentConnexion);
  }
};

inline TypeClientConnecte ClientConnecte(uint32_t AIdent, uint32_t AParent, const std::string& AHost,
                                         const std::string& AInfo,
                                         TypeGenreProcess AGenre = TypeGenreProcess::GP_Client, uint16_t APort = 4000,
                                         const char* AAdresse = "192.168.1.20") {
  TypeClientConnecte c;
  c.Adresse = TIPAddress::Parse(AAdresse)->Address();
  c.Port = APort;
  c.GenreClient = AGenre;
  c.Host = AHost;
  c.IdentConnexion = AIdent;
  c.IdentConnexionParent = AParent;
  c.Information = AInfo;
  return c;
}

}  // namespace nv::test
