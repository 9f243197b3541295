// The form assistant (see monsieur_fiche.h).
#include "ui/controls/skins/monsieur_fiche.h"

#include "core/extensions.h"

namespace nv {

IPtr<IMonsieurFiche> GetMonsieurFiche() {
  IPtr<IInterface> extension = TSingletonDictionnaireExtensions::GetExtension(IMonsieurFiche::IID);
  if (!extension) return {};
  return As<IMonsieurFiche>(extension);
}

}  // namespace nv
