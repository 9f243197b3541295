// The verifiers' steps of a load registered in front of the steps registered before, for the holder's
// life (`TEtapesVerificationsEnregistrees`), and the server's corrections of a load run on a base at a
// version (`ChargerAVersion`), as the load's tests of the single checks use them.
// Header only; one thread.
#pragma once

#include <cstdint>

#include "core/extensions.h"
#include "core/type_version.h"
#include "storage/timetable/corrections_apres_chargement.h"
#include "verify/verifications_apres_chargement.h"

namespace nv::test {

class TEtapesVerificationsEnregistrees {
 public:
  TEtapesVerificationsEnregistrees() { EnregistrerVerificationsApresChargement(); }
  ~TEtapesVerificationsEnregistrees() {
    TSingletonDictionnaireExtensions::SupprimerExtension(IEtapesApresChargementExternes::IID);
    if (FAvant) TSingletonDictionnaireExtensions::AjouterExtension(IEtapesApresChargementExternes::IID, FAvant.get());
  }
  TEtapesVerificationsEnregistrees(const TEtapesVerificationsEnregistrees&) = delete;
  TEtapesVerificationsEnregistrees& operator=(const TEtapesVerificationsEnregistrees&) = delete;

 private:
  IPtr<IInterface> FAvant = TSingletonDictionnaireExtensions::GetExtension(IEtapesApresChargementExternes::IID);
};

// `FaireSurApresChargerBase` of the server's steps on the base of that rank, read at that version.
inline bool ChargerAVersion(TBaseXiZYV& ABase, uint32_t ARang, const TypeVersion& AVersion) {
  TEtapesApresChargementServeur etapes(ABase);
  TContexteApresChargement contexte;
  contexte.RangBase = ARang;
  return TCorrectionsApresChargement(etapes, contexte).FaireSurApresChargerBase(AVersion);
}

}  // namespace nv::test
