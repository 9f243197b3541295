// The activation transmitter (see transmetteur_activation.h).
#include "ui/controls/skins/transmetteur_activation.h"

#include <algorithm>

namespace nv {

// Hands a container's enabled state down its widget tree by recursion, stopping below a child that
// has its own transmitter.
ITransmetteurActivation* TransmetteurDe(QWidget* AControl) {
  // varies: any container of a form may pass its state on
  return dynamic_cast<ITransmetteurActivation*>(AControl);
}

void TNvTransmetteurActivation::MAJActivationDesDescandants(bool AActivation) {
  TransmettreActivation(FParent, AActivation);
  // Called after the walk, so a handler finds the content already enabled and can disable some
  // controls again.
  if (AActivation && FSurActivation) FSurActivation(FParent);
  if (FParent) FParent->update();
}

void TNvTransmetteurActivation::TransmettreActivation(QWidget* AControl, bool AActivation,
                                                      const std::vector<QWidget*>& AExclus) {
  if (!AControl) return;
  for (QObject* objet : AControl->children()) {
    if (!objet->isWidgetType()) continue;
    auto* enfant = static_cast<QWidget*>(objet);
    const bool exclu = std::find(AExclus.begin(), AExclus.end(), enfant) != AExclus.end();
    // The child's own earlier state is overwritten, not remembered. An excluded child is skipped
    // with everything inside it.
    if (!exclu) enfant->setEnabled(AActivation);
    if (!TransmetteurDe(enfant) && !exclu) TransmettreActivation(enfant, AActivation);
  }
}

}  // namespace nv
