// The routines over what the course and placement operations answer their callers: the refusal codes,
// their set, their counted list (`TypeCodeRefus`, `TypeRefus`, `TypeRefusMultiple`) and the result of a
// placement attempt (`TypeResultatPlacement`), all declared with the course services
// (model/timetable/service_zyv_cours.h).
//
// Plain values and routines; any thread.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/listes.h"
#include "model/timetable/service_zyv_cours.h"

namespace nv {

// The empty list the course services answer when there is no refusal.
inline TypeRefusMultiple RefusMultipleVide() { return {}; }

// "[ " then, for each code of the set in ascending order, its number followed by ", ", then "]".
void RefusEnChaine(const TypeRefus& ARefus, std::string& AChaine);
// The set of the codes of the list.
void RefusMultipleEnRefus(const TypeRefusMultiple& AListe, TypeRefus& ARefus);
TypeRefus RefusDeRefusMultiple(const TypeRefusMultiple& AListe);
// The code's count + 1 when the list holds it, else a record (code, 1) at the end.
void AjouterCodeRefus(TypeRefusMultiple& AListe, TypeCodeRefus ACode);
// Each code of the set in ascending order; true when the set was not empty.
bool AjouterRefus(TypeRefusMultiple& AListe, const TypeRefus& ARefus);
// The lowest code of the set only; false (list unchanged) for an empty set.
bool AjouterPremierRefus(TypeRefusMultiple& AListe, const TypeRefus& ARefus);
// Each source record: its count added to the target's record of the same code, else appended.
void FusionnerRefusMultiples(TypeRefusMultiple& ACible, const TypeRefusMultiple& ASource);
// Blocking conditions without blocking courses, or a refusal code.
bool PlacementRefuse(const TypeResultatPlacement& AResultat);
// Clears the three fields; answers false.
bool ViderResultatPlacement(TypeResultatPlacement& AResultat);

}  // namespace nv
