// What the course and placement operations answer their callers besides the refusal codes and the result
// of a placement attempt themselves (`TypeCodeRefus`, `TypeRefus`, `TypeResultatPlacement`,
// model/timetable/service_zyv_cours.h): the counted list of refusals (`TypeRefusMultiple`, at most one
// record per code, in the order codes first came) and the routines over them.
//
// Plain values and routines; any thread.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/listes.h"
#include "model/timetable/service_zyv_cours.h"

namespace nv {

struct TypeRefusCompte {
  TypeCodeRefus Code = TypeCodeRefus::CODE_REFUS_OK;
  int32_t Nombre = 0;
  bool operator==(const TypeRefusCompte&) const = default;
};
using TypeRefusMultiple = std::vector<TypeRefusCompte>;

// The empty list the course services answer when there is no refusal.
inline TypeRefusMultiple RefusMultipleVide() { return {}; }

// "[ " then, for each code of the set in ascending order, its number followed by ", ", then "]".
void RefusEnChaine(const TypeRefus& ARefus, std::string& AChaine);
// The set of the codes of the list.
void RefusMultipleEnRefus(const TypeRefusMultiple& AListe, TypeRefus& ARefus);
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
