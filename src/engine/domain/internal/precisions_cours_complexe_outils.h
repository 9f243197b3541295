// Helpers shared by the files of the precisions of complex courses (precisions_cours_complexe.h): the
// class of a class relation and the subject of a course. Internal to the engine's domain library.
#pragma once

#include <cstdint>

#include "engine/domain/relation_cours_ressource.h"
#include "model/timetable/base_xi_zyv.h"

namespace nv::precisions {

// The class of a class relation of the course.
inline uint32_t ClasseDeRelation(uint32_t ARelation) { return NumeroRessourceDeRelation(ARelation); }

// The course's subject; 0 for a missing course.
uint32_t MatiereDuCours(TBaseXiZYV& ABase, uint32_t ACours);

}  // namespace nv::precisions
