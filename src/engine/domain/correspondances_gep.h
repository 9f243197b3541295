// The correspondences between the timetable's entities and the national (GEP) data loaded into the base:
// `EtablirCorrespondances` runs the steps in order over the current establishment, keeping the links
// that still match, looking up a counterpart by its keys when a link is missing or stale, and writing
// links through the base's services (each call guarded: a refused or failed call skips that entity).
//
// The year's number of weeks, changed to the GEP constants' at the start of a run, is put back on every
// way out of the run, an exception included (`TRestaurationNombreSemaines`).
//
// Built so far: the week count around the run, the course splitting and group additions of the mode with
// services, and the disciplines. The alternations, rooms, MEF, modalities, teachers, subjects, divisions,
// groups, election modalities and teacher services are not matched yet.
//
// The GEP exchanges are reached through `EchangesGEPMoteur()` (a neutral object when none is
// registered). No state of its own. Threads: the thread that works on the base.
#pragma once

#include <cstdint>

#include "model/timetable/base_xi_zyv.h"

namespace nv {

// Puts the year's number of weeks it found back through the year service when it goes out of scope,
// whatever the way out, when the number has changed meanwhile (a failing service call is swallowed).
class TRestaurationNombreSemaines {
 public:
  explicit TRestaurationNombreSemaines(TBaseXiZYV& ABase);
  ~TRestaurationNombreSemaines();
  TRestaurationNombreSemaines(const TRestaurationNombreSemaines&) = delete;
  TRestaurationNombreSemaines& operator=(const TRestaurationNombreSemaines&) = delete;
  uint32_t NombreSemainesSauve() const { return FNombreSemaines; }

 private:
  TBaseXiZYV& FBase;
  uint32_t FNombreSemaines;
};

// The run; AAvecServices: the mode with services. AImmediatement is accepted for the callers: the
// server has no wait window, so the run is always immediate.
void EtablirCorrespondances(TBaseXiZYV& ABase, bool AAvecServices, bool AImmediatement);
void ExecuterCorrespondances(TBaseXiZYV& ABase, bool AAvecServices);

// Each discipline keeps its GEP discipline when that exists under the same name (case ignored);
// otherwise it takes the GEP discipline of its name, or 0.
void CorrespondancesDisciplines(TBaseXiZYV& ABase);

}  // namespace nv
