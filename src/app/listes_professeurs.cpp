// The teacher lists' sort through the registered display framework.
#include "app/listes_professeurs.h"

#include "app/affichages_listes.h"
#include "app/fenetres_attente.h"
#include "core/extensions.h"
#include "core/textes_traduits.h"

namespace nv {

// Finds the teacher lists through the extension registry and sorts them on request, with every use
// of the lists guarded for the case where none are registered.
IPtr<IListesProfesseurs> GetListesProfesseurs() {
  IPtr<IInterface> extension = TSingletonDictionnaireExtensions::GetExtension(IListesProfesseurs::IID);
  return extension ? Supports<IListesProfesseurs>(extension.get()) : IPtr<IListesProfesseurs>();
}

void TrierLesProfs(int32_t AModeTri, bool AAvecPatienter, bool AActualiser) {
  IPtr<IListesProfesseurs> listes = GetListesProfesseurs();
  const auto trier = [&] {
    if (listes) listes->Trier(AModeTri);
  };
  if (AAvecPatienter)
    Patienter(TexteTraduit(CleTexteTriEnCours), trier);
  else
    trier();
  // The flag is cleared after the sort, so an exception thrown by Trier leaves it as it was.
  if (listes) listes->SetTriEnAttente(false);
  if (AActualiser && !(listes && listes->ActualisationEnCours())) ActualiserListesAffichageCourant();
}

}  // namespace nv
