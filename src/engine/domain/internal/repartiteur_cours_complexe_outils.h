// Helpers shared by the files of the splitter of complex courses (repartiteur_cours_complexe.h): the
// resource of a relation, links between class parts, the parts of a partition. Internal to the engine's
// domain library.
#pragma once

#include <cstdint>
#include <vector>

#include "model/timetable/base_xi_zyv.h"

namespace nv::repartition {

// The resource of the relation; 0 for a missing relation.
uint32_t RessourceDeRelation(TBaseXiZYV& ABase, uint32_t ARelation);
// The two parts are linked, either way round.
bool PartiesLiees(TBaseXiZYV& ABase, uint32_t AA, uint32_t AB);
// The parts of the partition in creation order.
std::vector<uint32_t> PartiesDePartitionParCreation(TBaseXiZYV& ABase, uint32_t APartition);

}  // namespace nv::repartition
