#include "exchange/objectdb/gestionnaire_indices.h"

namespace nv {

TGestionnaireIndicesExternes::TGestionnaireIndicesExternes() : FIndicesExternesARecycler(0, 100) {
  FIndicesExternesARecycler.SetDoublonsAutorises(false);
}

int32_t TGestionnaireIndicesExternes::NombreIndicesUtilises() const {
  return FPlusGrandIndiceExterneAttribue + 1 - FIndicesExternesARecycler.NombreElements();
}

int32_t TGestionnaireIndicesExternes::PositionLibre(int32_t AIndice) const {
  int32_t bas = 0;
  int32_t haut = FIndicesExternesARecycler.NombreElements();
  while (bas < haut) {
    const int32_t milieu = bas + (haut - bas) / 2;
    if (FIndicesExternesARecycler.Elements(milieu) < AIndice)
      bas = milieu + 1;
    else
      haut = milieu;
  }
  return bas;
}

int32_t TGestionnaireIndicesExternes::NouvelIndice() {
  if (FIndicesExternesARecycler.NombreElements() > 0) {
    const int32_t indice = FIndicesExternesARecycler.Elements(0);
    FIndicesExternesARecycler.ExtraireElement(0);
    CompterLibres();
    return indice;
  }
  return ++FPlusGrandIndiceExterneAttribue;
}

bool TGestionnaireIndicesExternes::LibererIndiceExterne(int32_t AIndice) {
  if (AIndice < 0 || AIndice > FPlusGrandIndiceExterneAttribue) return false;
  if (AIndice == FPlusGrandIndiceExterneAttribue) {
    --FPlusGrandIndiceExterneAttribue;
    for (int32_t n = FIndicesExternesARecycler.NombreElements();
         n > 0 && FIndicesExternesARecycler.Elements(n - 1) == FPlusGrandIndiceExterneAttribue; --n) {
      FIndicesExternesARecycler.ExtraireElement(n - 1);
      --FPlusGrandIndiceExterneAttribue;
    }
    CompterLibres();
    return true;
  }
  const int32_t avant = FIndicesExternesARecycler.NombreElements();
  FIndicesExternesARecycler.AjouterElement(AIndice);
  CompterLibres();
  return FIndicesExternesARecycler.NombreElements() > avant;
}

bool TGestionnaireIndicesExternes::IndiceExterneEnIndiceInterneAvecTrous(int32_t AIndiceExterne,
                                                                         int32_t& AIndiceInterne) const {
  if (AIndiceExterne < 0 || AIndiceExterne > FPlusGrandIndiceExterneAttribue) return false;
  const int32_t position = PositionLibre(AIndiceExterne);
  if (position < FIndicesExternesARecycler.NombreElements() &&
      FIndicesExternesARecycler.Elements(position) == AIndiceExterne)
    return false;
  AIndiceInterne = AIndiceExterne - position;
  return true;
}

// The candidate c starts at the internal position (no index below it can be free for it to map there)
// and rises by the number of free indices found below it until the count settles.
bool TGestionnaireIndicesExternes::IndiceInterneEnIndiceExterne(int32_t AIndiceInterne, int32_t& AIndiceExterne) const {
  if (AIndiceInterne < 0) return false;
  const int32_t n = FIndicesExternesARecycler.NombreElements();
  int32_t candidat = AIndiceInterne;
  while (candidat <= FPlusGrandIndiceExterneAttribue) {
    int32_t position = PositionLibre(candidat);
    if (position < n && FIndicesExternesARecycler.Elements(position) == candidat) {
      while (position < n && FIndicesExternesARecycler.Elements(position) == candidat) {
        ++candidat;
        ++position;
      }
      continue;
    }
    if (candidat - position == AIndiceInterne) {
      AIndiceExterne = candidat;
      return true;
    }
    candidat = AIndiceInterne + position;
  }
  return false;
}

void TGestionnaireIndicesExternes::Vider() {
  FIndicesExternesARecycler.Vider();
  FPlusGrandIndiceExterneAttribue = -1;
  CompterLibres();
}

void TGestionnaireIndicesExternes::Assign(const TGestionnaireIndicesExternes& AGestionnaire) {
  if (&AGestionnaire == this) return;
  FPlusGrandIndiceExterneAttribue = AGestionnaire.FPlusGrandIndiceExterneAttribue;
  FIndicesExternesARecycler.Assign(const_cast<TArrayOfInteger*>(&AGestionnaire.FIndicesExternesARecycler));
  CompterLibres();
}

}  // namespace nv
