// The engine's shared types: the half-day counters' sum.
#include "engine/placement/types_moteur.h"

namespace nv {

// Adds each counter to its own counterpart: the totals with gaps and those of the whole day are
// summed as they stand, not worked out again from the morning and afternoon counts.
TypeDJEmpietees& TypeDJEmpietees::operator+=(const TypeDJEmpietees& AAutre) {
  NbPlacesMatinPlusTrous += AAutre.NbPlacesMatinPlusTrous;
  NbPlacesMatin += AAutre.NbPlacesMatin;
  NbPlacesJokerMatin += AAutre.NbPlacesJokerMatin;
  NbPlacesJoker += AAutre.NbPlacesJoker;
  NbPlacesJokerSoir += AAutre.NbPlacesJokerSoir;
  NbPlacesSoirPlusTrous += AAutre.NbPlacesSoirPlusTrous;
  NbPlacesSoir += AAutre.NbPlacesSoir;
  NbPlacesJourneePlusTrous += AAutre.NbPlacesJourneePlusTrous;
  NbPlacesJournee += AAutre.NbPlacesJournee;
  return *this;
}

}  // namespace nv
