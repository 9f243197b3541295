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
  bool placeGardee = false;
  int32_t place = 0;
  return NouvelIndice(placeGardee, place);
}

int32_t TGestionnaireIndicesExternes::NouvelIndice(bool& APlaceGardee, int32_t& APlace) {
  int32_t indice = 0;
  if (FIndicesExternesARecycler.NombreElements() > 0) {
    indice = FIndicesExternesARecycler.Elements(0);
    FIndicesExternesARecycler.ExtraireElement(0);
    CompterLibres();
  } else {
    indice = ++FPlusGrandIndiceExterneAttribue;
  }
  // The smallest free index: no free index, hence no hole, below it, so its place is the index itself.
  APlace = indice;
  APlaceGardee = !FTrous.empty() && FTrous.front() == indice;
  if (APlaceGardee) FTrous.erase(FTrous.begin());
  if (static_cast<size_t>(indice) == FPlaces.size()) {
    FPlaces.push_back(indice);
  } else {
    // Without a hole to take, the arrays insert the index's place: the places above it move up.
    if (!APlaceGardee) DecalerPlacesAuDessus(indice, 1);
    FPlaces[static_cast<size_t>(indice)] = indice;
  }
  return indice;
}

void TGestionnaireIndicesExternes::DecalerPlacesAuDessus(int32_t AIndice, int32_t ADecalage) {
  for (size_t k = static_cast<size_t>(AIndice) + 1; k < FPlaces.size(); ++k)
    if (FPlaces[k] >= 0) FPlaces[k] += ADecalage;
}

int32_t TGestionnaireIndicesExternes::TrousSous(int32_t AIndice) const {
  return static_cast<int32_t>(std::lower_bound(FTrous.begin(), FTrous.end(), AIndice) - FTrous.begin());
}

bool TGestionnaireIndicesExternes::LibererEnGardantLaPlace(int32_t AIndice, int32_t& ANombrePlacesFinales) {
  ANombrePlacesFinales = 0;
  if (!EstIndiceUtilise(AIndice)) return false;
  FTrous.insert(FTrous.begin() + TrousSous(AIndice), AIndice);
  RetirerIndice(AIndice);
  FPlaces[static_cast<size_t>(AIndice)] = -1;
  FPlaces.resize(static_cast<size_t>(FPlusGrandIndiceExterneAttribue + 1));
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

void TGestionnaireIndicesExternes::OublierTrous() {
  FTrous.clear();
  // The holes' places are gone: the places in use follow one another again.
  int32_t place = 0;
  for (int32_t& p : FPlaces)
    if (p >= 0) p = place++;
}

bool TGestionnaireIndicesExternes::LibererIndiceExterne(int32_t AIndice) {
  if (!RetirerIndice(AIndice)) return false;
  // Its place leaves the arrays with its value: the places above it move down.
  const size_t libere = static_cast<size_t>(AIndice);
  if (libere < FPlaces.size() && FPlaces[libere] >= 0) {
    DecalerPlacesAuDessus(AIndice, -1);
    FPlaces[libere] = -1;
  }
  FPlaces.resize(static_cast<size_t>(FPlusGrandIndiceExterneAttribue + 1));
  return true;
}

bool TGestionnaireIndicesExternes::RetirerIndice(int32_t AIndice) {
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
  int32_t place = 0;
  if (!IndiceExterneEnPlace(AIndiceExterne, place)) return false;
  AIndiceInterne = FTrous.empty() ? place : place - TrousSous(AIndiceExterne);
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
  FPlaces.clear();
  CompterLibres();
}

void TGestionnaireIndicesExternes::Assign(const TGestionnaireIndicesExternes& AGestionnaire) {
  if (&AGestionnaire == this) return;
  FPlusGrandIndiceExterneAttribue = AGestionnaire.FPlusGrandIndiceExterneAttribue;
  FIndicesExternesARecycler.Assign(const_cast<TArrayOfInteger*>(&AGestionnaire.FIndicesExternesARecycler));
  FTrous = AGestionnaire.FTrous;
  FPlaces = AGestionnaire.FPlaces;
  CompterLibres();
}

}  // namespace nv
