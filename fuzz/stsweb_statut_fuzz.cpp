// Fuzz target of the synchronisation service's status answer: arbitrary bytes read as an answer, with
// and without a task already known. Seeds: answers of each state, with errors.
//
// No exception may escape; a state outside the enumeration, a known identifier changed, or errors added
// for a state that carries none, is a finding.
#include <cstddef>
#include <cstdint>
#include <string>

#include "exchange/stsweb/synchro_sconet.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* AData, size_t ATaille) {
  using namespace nv;
  const std::string reponse(reinterpret_cast<const char*>(AData), ATaille);
  for (const char* connu : {"", "T1"}) {
    std::string id = connu;
    TypeStatutTacheSynchro statut = TypeStatutTacheSynchro::ST_AUCUN;
    TListeErreursSynchroSconet erreurs;
    TUtilitaireSynchroSconet::GetInformationsStream(reponse, id, statut, erreurs);
    if (static_cast<uint8_t>(statut) > static_cast<uint8_t>(TypeStatutTacheSynchro::ST_REUSSI)) __builtin_trap();
    if (*connu && id != connu) __builtin_trap();
    if (erreurs.GetNombreErreurs() > 0 && statut != TypeStatutTacheSynchro::ST_ERREUR &&
        statut != TypeStatutTacheSynchro::ST_TIMEOUT)
      __builtin_trap();
    int32_t rapportees = 0;
    TUtilitaireSynchroSconet::StrInfos(statut, erreurs, rapportees);
  }
  return 0;
}
