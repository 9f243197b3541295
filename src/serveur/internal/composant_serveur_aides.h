// What the siblings composant_serveur*.cpp share: the check that a connection's frames are enciphered
// both ways, and the request context entered for the time of one order.
// Threads: main thread only, as the component.
#pragma once

#include <vector>

#include "serveur/composant_serveur.h"

namespace nv::internal {

inline bool EntreesCryptees(const TypeClient& AClient) {
  return AClient.Flux && AClient.Flux->Infos.Format[EntreeEmission].Mode == ModeTrameCryptee &&
         AClient.Flux->Infos.Format[EntreeReception].Mode == ModeTrameCryptee;
}

// The context entered for the time of one order or request.
class TEntreeContexte {
 public:
  TEntreeContexte(std::vector<TypeContexteRequete>& APile, const TypeContexteRequete& AContexte) : FPile(APile) {
    FPile.push_back(AContexte);
  }
  ~TEntreeContexte() { FPile.pop_back(); }
  TEntreeContexte(const TEntreeContexte&) = delete;
  TEntreeContexte& operator=(const TEntreeContexte&) = delete;

 private:
  std::vector<TypeContexteRequete>& FPile;
};

}  // namespace nv::internal
