// Fuzz target of the create-empty-base and base-stream requests: arbitrary bytes read as the request
// of either order (its class name put in front) or as the reply of a base-stream request, then written
// back in both forms; a request read is run with no base instantiator, so that it stops at the base it
// cannot make (the rank is checked first).
//
// Input layout: one configuration byte (bit 0: the base-stream order, else the create-empty-base one;
// bit 1: read a reply of the base-stream order instead of a request; bit 2: formatter without
// exceptions), then the bytes read after the class name.
//
// The errors of this system (Exception and its descendants) are expected outcomes; anything else
// escaping, a crash, an out-of-bounds access or a leak is a finding.
#include <cstddef>
#include <cstdint>
#include <string>

#include "core/binary_formatter.h"
#include "core/services_application.h"
#include "formatter_fuzz.h"
#include "kernel/liste_net_bases.h"
#include "kernel/ordres_reseau.h"
#include "serveur/ordres_base.h"

namespace nv::fuzz {
namespace {

IPtr<IBinaryFormatter> Formatter(uint8_t AConfiguration, TStream& AFlux) {
  return FormatterFuzz(false, (AConfiguration & 4) == 0, AFlux);
}

std::string AvecNom(const char* ANom, const uint8_t* AData, size_t ATaille) {
  const std::string nom(ANom);
  std::string octets(4, '\0');
  const auto n = static_cast<uint32_t>(nom.size());
  for (int i = 0; i < 4; ++i) octets[static_cast<size_t>(i)] = static_cast<char>((n >> (8 * i)) & 0xFF);
  return octets + nom + std::string(reinterpret_cast<const char*>(AData), ATaille);
}

void LireRequete(uint8_t AConfiguration, TStream& AFlux) {
  UniqueObjet<TOrdreReseau> ordre =
      LireOrdreReseauDeClasse(Formatter(AConfiguration, AFlux).get(), TFSModeRequete::ClasseFormat(), nullptr,
                              TRequeteReseau::ClasseStatique(), "%s");
  TMemoryStream sortie;
  IPtr<IBinaryFormatter> ecriture = Formatter(AConfiguration, sortie);
  ecriture->SerialiserObjet(ordre.get(), TFSModeRequete::ClasseFormat());
  try {
    ordre->TraiterLocalement(ordre.get());
  } catch (const Exception&) {
  }
  ecriture->SerialiserObjet(ordre.get(), TFSModeReponse::ClasseFormat());
}

void LireReponse(uint8_t AConfiguration, TStream& AFlux) {
  UniqueObjet<TOrdreGetStreamBase> ordre(Creer<TOrdreGetStreamBase>(nullptr));
  LireReponseOrdreReseau(Formatter(AConfiguration, AFlux).get(), *ordre);
  TMemoryStream sortie;
  Formatter(AConfiguration, sortie)->SerialiserObjet(ordre.get(), TFSModeReponse::ClasseFormat());
}

}  // namespace
}  // namespace nv::fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace nv;
  using namespace nv::fuzz;
  if (size < 1) return 0;
  const uint8_t configuration = data[0];
  ListeNetBasesGlobale()->SetInstanciateurBase(nullptr);
  const char* nom = (configuration & 1) ? "TORDREGETSTREAMBASE" : "TORDRECREERBASEVIDE";
  const std::string octets = AvecNom(nom, data + 1, size - 1);
  TStringStream flux(octets);
  try {
    if (configuration & 2)
      LireReponse(configuration, flux);
    else
      LireRequete(configuration, flux);
  } catch (const Exception&) {
    // the system's own errors: expected on arbitrary input
  }
  TOrdreCreerBaseVide::FinaliserCacheStreamBaseVide();
  TServicesApplication::Invoquer(S_Defaut);
  return 0;
}
