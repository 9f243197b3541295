// The list displays: the registered ones, else empty slots and calls that do nothing.
#include "app/affichages_listes.h"

#include "core/extensions.h"

namespace nv {

// Forwards each list-display call to the object found in the extension registry under the
// IAffichagesListes identity. The registry is asked again on every call, so displays registered or
// removed later take effect at once. The two calls that act on one list go through
// TableAffichagesListes, which settles the slot range and the missing displays for them.
IPtr<IAffichagesListes> GetAffichagesListes() {
  IPtr<IInterface> extension = TSingletonDictionnaireExtensions::GetExtension(IAffichagesListes::IID);
  return extension ? Supports<IAffichagesListes>(extension.get()) : IPtr<IAffichagesListes>();
}

IPtr<IListeAffichee> TableAffichagesListes(uint32_t AAffichage) {
  // The slot is unsigned, so -1 passed by a caller becomes 4294967295 and is refused here too.
  if (AAffichage >= NombreAffichagesListes) return {};
  IPtr<IAffichagesListes> affichages = GetAffichagesListes();
  return affichages ? affichages->TableAffichagesListes(AAffichage) : IPtr<IListeAffichee>();
}

int32_t GenreListeAffichageCourant() {
  IPtr<IAffichagesListes> affichages = GetAffichagesListes();
  return affichages ? affichages->GenreListeAffichageCourant() : AucunGenreListeAffichage;
}

void ViderSelectionAffichageListe(uint32_t AAffichage) {
  if (AAffichage >= NombreAffichagesListes) return;
  if (IPtr<IAffichagesListes> affichages = GetAffichagesListes()) affichages->ViderSelectionAffichageListe(AAffichage);
}

void ViderSelectionsAffichagesListes() {
  if (IPtr<IAffichagesListes> affichages = GetAffichagesListes()) affichages->ViderSelectionsAffichagesListes();
}

void ActualiserListesAffichageCourant() {
  if (IPtr<IAffichagesListes> affichages = GetAffichagesListes()) affichages->ActualiserListesAffichageCourant();
}

void ActualiserAffichageListe(uint32_t AAffichage) {
  // An empty slot, a slot of 19 or more and missing displays all end as a nil list.
  if (IPtr<IListeAffichee> liste = TableAffichagesListes(AAffichage)) liste->Actualiser(true);
}

void MettreEnAttenteAffichageListe(uint32_t AAffichage, bool AEnAttente) {
  if (IPtr<IListeAffichee> liste = TableAffichagesListes(AAffichage)) liste->MettreEnAttente(AEnAttente);
}

}  // namespace nv
