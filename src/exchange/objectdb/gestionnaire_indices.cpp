#include "exchange/objectdb/gestionnaire_indices.h"

#include <algorithm>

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

int32_t TGestionnaireIndicesExternes::NouvelIndice(bool& APlaceGardee, int32_t& APlace) {
  // The smallest free index: no free index, hence no hole, below it, so its place is the index itself.
  const int32_t indice = NouvelIndice();
  APlace = indice;
  APlaceGardee = !FTrous.empty() && FTrous.front() == indice;
  if (APlaceGardee) FTrous.erase(FTrous.begin());
  return indice;
}

int32_t TGestionnaireIndicesExternes::TrousSous(int32_t AIndice) const {
  return static_cast<int32_t>(std::lower_bound(FTrous.begin(), FTrous.end(), AIndice) - FTrous.begin());
}

bool TGestionnaireIndicesExternes::LibererEnGardantLaPlace(int32_t AIndice, int32_t& ANombrePlacesFinales) {
  ANombrePlacesFinales = 0;
  if (!EstIndiceUtilise(AIndice)) return false;
  FTrous.insert(FTrous.begin() + TrousSous(AIndice), AIndice);
  LibererIndiceExterne(AIndice);
  // The holes above the highest index left are the arrays' last places.
  const auto fin = std::upper_bound(FTrous.begin(), FTrous.end(), FPlusGrandIndiceExterneAttribue);
  ANombrePlacesFinales = static_cast<int32_t>(FTrous.end() - fin);
  FTrous.erase(fin, FTrous.end());
  return true;
}

std::vector<int32_t> TGestionnaireIndicesExternes::PlacesDesTrous() const {
  // A hole's place: its index less the free indices below it that are not holes.
  std::vector<int32_t> places;
  places.reserve(FTrous.size());
  for (size_t i = 0; i < FTrous.size(); ++i)
    places.push_back(FTrous[i] - (PositionLibre(FTrous[i]) - static_cast<int32_t>(i)));
  return places;
}

bool TGestionnaireIndicesExternes::IndiceExterneEnPlaceAvecTrous(int32_t AIndiceExterne, int32_t& APlace) const {
  if (!IndiceExterneEnIndiceInterne(AIndiceExterne, APlace)) return false;
  APlace += TrousSous(AIndiceExterne);
  return true;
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
  FTrous.clear();
  CompterLibres();
}

void TGestionnaireIndicesExternes::Assign(const TGestionnaireIndicesExternes& AGestionnaire) {
  if (&AGestionnaire == this) return;
  FPlusGrandIndiceExterneAttribue = AGestionnaire.FPlusGrandIndiceExterneAttribue;
  FIndicesExternesARecycler.Assign(const_cast<TArrayOfInteger*>(&AGestionnaire.FIndicesExternesARecycler));
  FTrous = AGestionnaire.FTrous;
  CompterLibres();
}

}  // namespace nv
