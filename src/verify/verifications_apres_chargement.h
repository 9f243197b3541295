// The steps of a load that run single checks of the verifiers (storage/timetable/corrections_apres_chargement.h
// hands them on under `IEtapesApresChargementExternes`): one row per step, the step and the single check it
// runs on the loaded base, with correction. Each catalogue of checks adds the rows of its steps to
// `NV_VERIFICATIONS_APRES_CHARGEMENT` (catalogue_verifications.h); a step without a row goes on to the
// steps registered before these (the forecast's conversion, ...).
//
// Only rows run here: neither the loader's call after a load nor the engine's step, which run once a load
// elsewhere. Threads: the main thread, during the load.
#pragma once

#include <utility>
#include <vector>

#include "core/objet_interfacable.h"
#include "kernel/options_verification.h"
#include "storage/timetable/corrections_apres_chargement.h"

namespace nv {

// A single check of a step: whether it found nothing.
using TVerificationUnitaireBase = bool (*)(TBaseXiZYV& ABase, TOptionsVerification* AOptions);

struct TLigneVerificationApresChargement {
  TypeEtapeApresChargement Etape;
  TVerificationUnitaireBase Verifier;
};

// The options of a step's check: correction, messages.
inline constexpr TypeOptionsVerification OptionsVerificationApresChargement{OV_AvecCorrection, OV_AvecMessage};

class TEtapesVerificationsApresChargement : public TEtapesApresChargementChainees {
  NV_CLASSE(TEtapesVerificationsApresChargement, TEtapesApresChargementChainees)
 public:
  TEtapesVerificationsApresChargement(std::vector<TLigneVerificationApresChargement> ALignes,
                                      IPtr<IEtapesApresChargementExternes> ASuivantes)
      : TEtapesApresChargementChainees(std::move(ASuivantes)), FLignes(std::move(ALignes)) {}
  // Runs every row of the step in order; a step without a row goes to the steps registered before.
  void Executer(TypeEtapeApresChargement AEtape, TBaseXiZYV& ABase, bool ASilencieux) override;

 private:
  std::vector<TLigneVerificationApresChargement> FLignes;
};

// The rows of the catalogue, in order.
std::vector<TLigneVerificationApresChargement> LignesVerificationsApresChargement();
// Puts the catalogue's steps in front of the steps registered so far (the server program, at its start).
void EnregistrerVerificationsApresChargement();

}  // namespace nv
