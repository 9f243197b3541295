// The load's steps that run single checks.
#include "verify/verifications_apres_chargement.h"

#include "verify/catalogue_verifications.h"

namespace nv {

// Runs the checks registered for a load step on the base and hands a step without a row to the
// chain built before it. Registration passes the catalogue's rows, in order, to the object that
// scans them.
void TEtapesVerificationsApresChargement::Executer(TypeEtapeApresChargement AEtape, TBaseXiZYV& ABase,
                                                   bool ASilencieux) {
  bool trouvee = false;
  for (const TLigneVerificationApresChargement& ligne : FLignes) {
    if (ligne.Etape != AEtape) continue;
    trouvee = true;
    // New options for each row, so nothing one check changes in them reaches the next.
    UniqueObjet<TOptionsVerification> options(Creer<TOptionsVerification>(OptionsVerificationApresChargement, false));
    // The result is dropped: a check that finds something does not stop the following rows.
    ligne.Verifier(ABase, options.get());
  }
  if (!trouvee) ExecuterSuivantes(AEtape, ABase, ASilencieux);
}

std::vector<TLigneVerificationApresChargement> LignesVerificationsApresChargement() {
#define NV_VAC_LIGNE(ETAPE, VERIFIER) {TypeEtapeApresChargement::ETAPE, &VERIFIER},
  return {NV_VERIFICATIONS_APRES_CHARGEMENT(NV_VAC_LIGNE)};
#undef NV_VAC_LIGNE
}

void EnregistrerVerificationsApresChargement() {
  EnregistrerEtapesApresChargementDevant([](IPtr<IEtapesApresChargementExternes> ASuivantes) {
    return static_cast<IEtapesApresChargementExternes*>(
        Creer<TEtapesVerificationsApresChargement>(LignesVerificationsApresChargement(), std::move(ASuivantes)));
  });
}

}  // namespace nv
