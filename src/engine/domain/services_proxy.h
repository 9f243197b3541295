// The service interfaces the domain model takes from a base's proxies, one getter per interface (each a
// form of `TBaseXi::GetService<I>()`, nil when the base has no such service), and the guarded calls of the
// class-structure services over them: a creation answers the created number (0 when the service is
// missing or raised) with the table made current on it.
//
// On top of them, the selection of the automatically generated structures that nothing uses any more
// (`StructuresAutomatiquesInutilisees`): the groups made by a split of pupils that no course holds on any
// week, the class parts generated for a subject or otherwise that no course holds and no pupil belongs
// to, and the generated partitions none of whose parts is used or holds pupils. A group or part that a
// relation names is kept whatever the relation's weeks (a cancelled course still holds it).
//
// The routines take the base and put back the current articles they move. No state. Threads: the thread
// that works on the base.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "core/interface.h"
#include "core/listes.h"
#include "kernel/base_xi.h"
#include "model/timetable/service_zyv_classes.h"
#include "model/timetable/service_zyv_conseils.h"
#include "model/timetable/service_zyv_cours.h"

namespace nv {

class TBaseXiZYV;

// --- Getters ---
inline IPtr<IServiceCoursDirect> GetServiceCoursDirect(TBaseXi& ABase) {
  return ABase.GetService<IServiceCoursDirect>();
}
inline IPtr<IServicePlacementCoursDirect> GetServicePlacementCoursDirect(TBaseXi& ABase) {
  return ABase.GetService<IServicePlacementCoursDirect>();
}
inline IPtr<IServicePartition> GetServicePartition(TBaseXi& ABase) { return ABase.GetService<IServicePartition>(); }
inline IPtr<IServiceCoursConseilDeClasse> GetServiceCoursConseilDeClasse(TBaseXi& ABase) {
  return ABase.GetService<IServiceCoursConseilDeClasse>();
}
inline IPtr<IServiceCoursGenantSession> GetServiceCoursGenantSession(TBaseXi& ABase) {
  return ABase.GetService<IServiceCoursGenantSession>();
}
inline IPtr<IServiceGroupe> GetServiceGroupe(TBaseXi& ABase) { return ABase.GetService<IServiceGroupe>(); }
inline IPtr<IServicePartieDeClasse> GetServicePartieDeClasse(TBaseXi& ABase) {
  return ABase.GetService<IServicePartieDeClasse>();
}
// The direct write of a course record, asked of the base by the interface's identifier.
inline IPtr<IServiceCours_DirectBasNiveau> GetServiceCoursDirectBasNiveau(TBaseXi& ABase) {
  return ABase.GetService<IServiceCours_DirectBasNiveau>();
}

// --- Guarded creations ---
// A group of that name; its number, the group table on it; 0 on failure.
uint32_t AppelServiceGroupe_Creer(TBaseXiZYV& ABase, const std::string& ANom);
// A part of that name of the class in the partition (0: none); its number, the part table on it; 0 on
// failure.
uint32_t AppelServicePartieDeClasse_Creer(TBaseXiZYV& ABase, const std::string& ANom, uint32_t ANumeroClasse,
                                          uint32_t ANumeroPartition, bool AOptionsCreerRelations);

// --- Unused automatic structures ---

struct TypeStructuresInutilisees {
  TCardinalDynArray Groupes;
  TCardinalDynArray Parties;
  TCardinalDynArray Partitions;
};

// The partitions generated automatically (a generation from `GAPMatiere` to `GAPAutre`), by generation
// kind then number, the partition table on each while the routine runs (which may delete it); stops at
// the first true, which it answers. Position restored.
bool ParcourirPartitionsAutomatiques(TBaseXiZYV& ABase, const std::function<bool()>& ARoutine);
// The groups, parts and partitions described above, each in its table's order.
TypeStructuresInutilisees StructuresAutomatiquesInutilisees(TBaseXiZYV& ABase);

}  // namespace nv
