// Fuzz target of the frame reader and the dispatch: arbitrary bytes arriving from one peer.
//
// Input layout: one configuration byte (bit 0: the peer's reception is encrypted under the fixed key
// "cle-fuzz"; bits 1-7: the size of each arrival less 1, so the bytes come in pieces of 1 to 128),
// then the bytes received. Every code a server component registers has a handler that reads its
// whole data; CM_DECONNEXION's handler answers false, so the loop also stops and resumes.
//
// Offences are expected outcomes (the blacklist counts them). Anything escaping the receive loop, a
// crash, an out-of-bounds access, a leak or a queue left inconsistent (TBufferDynamique::Check) is a
// finding. Run with -malloc_limit_mb to catch allocations that the input cannot justify: a frame may
// only make the reader hold what the frame itself declares.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "net/transport/blacklist.h"
#include "net/transport/codes_ordres.h"
#include "net/transport/communication_ip.h"

namespace nv::fuzz {

class TCommunicationFuzz : public TCommunicationIp {
 public:
  TCommunicationFuzz() {
    FDelaiArretImminentMs = 0;
    for (const TypeCodeOrdre& c : CodesOrdres()) {
      if (c.Composant == TypeComposantOrdre::CO_EnvoiSeul || Ordres().ChercherOrdreReseau(c.Code)) continue;
      DefinirOrdreReseau(c.Code, TypeTraitementOrdre::De(this, &TCommunicationFuzz::Lire));
    }
    Activer();
  }
  std::string GetPortServeur() override { return FPortLocal; }
  bool Lire(const TypeAdresseSocket&, const TypeInfosEchange&, uint32_t ACode, const void* ADonnees, uint32_t ATaille) {
    const auto* octets = static_cast<const uint8_t*>(ADonnees);
    for (uint32_t i = 0; i < ATaille; ++i) FSomme += octets[i];
    return ACode != CM_DECONNEXION;
  }
  bool TraiterDeconnexion(const TypeAdresseSocket& A, const TypeInfosEchange& I, uint32_t C, const void* D,
                          uint32_t T) override {
    return Lire(A, I, C, D, T);
  }
  uint64_t FSomme = 0;
};

}  // namespace nv::fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace nv;
  using namespace nv::fuzz;
  if (size < 1) return 0;
  const uint8_t configuration = data[0];
  const size_t morceau = (configuration >> 1) + 1;
  UniqueObjet<TClassBlackListageClientServeur> blackListe(Creer<TClassBlackListageClientServeur>());
  blackListe->DeclarerEvenement(EvenementEchangeDonnees, false, true, 500, 0);
  UniqueObjet<TCommunicationFuzz> transport(Creer<TCommunicationFuzz>());
  transport->SetBlackListage(blackListe.get());
  TFluxDistant flux;
  if (configuration & 1)
    for (TypeFormatFlux& f : flux.Infos.Format) {
      f.Mode = ModeTrameCryptee;
      f.Clef = "cle-fuzz";
    }
  TBufferDynamique* file = new TBufferDynamique();
  const TypeAdresseSocket adresse = AdresseSocket("10.20.30.40", 5000);
  for (size_t i = 1; i < size; i += morceau) {
    file->Put(data + i, std::min(morceau, size - i));
    transport->TraiterBufferReception(*file, adresse, flux);
    if (!file->Check()) std::abort();
  }
  transport->TraiterBufferReception(*file, adresse, flux);
  if (!file->Check()) std::abort();
  file->ReleaseRef();
  return 0;
}
