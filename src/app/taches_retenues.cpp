/*
 * Looks up the hold extension once, at construction, and keeps that reference, so the destructor
 * releases the very object that was held.
 */
#include "app/taches_retenues.h"

#include "app/programme_serveur.h"
#include "core/extensions.h"

namespace nv {

TTachesAutoRetenues::TTachesAutoRetenues()
    : FRetenue(Supports<IRetenueTachesAutoServeur>(
          TSingletonDictionnaireExtensions::GetExtension(IRetenueTachesAutoServeur::IID))) {
  if (FRetenue) FRetenue->Retenir();
}

TTachesAutoRetenues::~TTachesAutoRetenues() {
  if (FRetenue) FRetenue->Relacher();
}

}  // namespace nv
