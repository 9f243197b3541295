// The operator's exclusive mode (see mode_exclusif_operateur.h).
#include "app/mode_exclusif_operateur.h"

#include "core/extensions.h"
#include "core/formatter.h"

namespace nv {

IPtr<IModeExclusifOperateur> GetModeExclusifOperateur() {
  IPtr<IInterface> extension = TSingletonDictionnaireExtensions::GetExtension(IModeExclusifOperateur::IID);
  return extension ? Supports<IModeExclusifOperateur>(extension.get()) : IPtr<IModeExclusifOperateur>();
}

bool ChangerModeExclusifOperateur(bool AOn, TypeActionExclusive AAction, const std::string& AChaineCommande,
                                  bool AbSilencieux) {
  IPtr<IModeExclusifOperateur> detenteur = GetModeExclusifOperateur();
  if (!detenteur) return true;
  if (!AOn) {
    detenteur->QuitterModeExclusifOperateur();
    return true;
  }
  std::string raison;
  if (detenteur->PrendreModeExclusifOperateur(AAction, raison)) return true;
  const std::string commande = AChaineCommande.empty() ? std::string() : " (" + AChaineCommande + ")";
  if (TApplicationNorvane* application = TInstanceApplicationNorvane::Instance())
    application->Tracer(1, FormaterMessage(MsgModeExclusifOperateurRefuse, {commande, raison}));
  if (!AbSilencieux) AfficherMessageOperateur(MsgTitreModeExclusif, raison);
  return false;
}

}  // namespace nv
