// The users bases of the server as its bases reach them: the registered implementation.
#include "storage/timetable/utilisateurs_bases_serveur.h"

#include "core/extensions.h"

namespace nv {

IPtr<IUtilisateursBasesServeur> GetUtilisateursBasesServeur() {
  return Supports<IUtilisateursBasesServeur>(
      TSingletonDictionnaireExtensions::GetExtension(IUtilisateursBasesServeur::IID).get());
}

}  // namespace nv
