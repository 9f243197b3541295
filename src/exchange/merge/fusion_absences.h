// The members of the resources' dated and weekly constraints (`DeclarerFusionAbsences`):
//
// - Absences (only with `AvecAbsences`): their year places, counted from the first day of the year's
//   first week, moved onto the destination's year and grid (`ConvertirPlacesAnnuelles`): a start on a
//   closed day or a holiday goes to the first place of the next open day, an end on one to the last place
//   of the open day before; an end at the source day's last place stays at the day's last place. In a
//   period merge an absence keeps only its merged weeks, one piece per run of weeks. A piece that meets
//   an absence of the same resource in the destination is written as single places on the places still
//   free, without translation (so the cancellations and teacher links of the source absence are left
//   out); write errors are dropped. With no open weekday in the destination grid, no absence is written.
// - Availabilities: a class's left out on another calendar (a merge in several calendars) or, in a
//   period merge, outside the merge calendar; a room's left out inside a room group; the pattern is
//   written by the run's `TtFusionDisponibilite`, no translation recorded.
// - Holidays: in a conversion only, by their first date, then regrouped by the destination's service.
// - Absence reasons: by label, else created; found in a conversion, the destination's takes the
//   source's status of continuing education.
// - Publications: an existing one publishes the resource's three genres over the whole year in the
//   destination; a new one goes through the destination's service. Service exceptions are dropped.
//
// Threads: the main thread.
#pragma once

#include <array>
#include <cstdint>

namespace nv {

class TCustomFusionBasesZYV;

void DeclarerFusionAbsences(TCustomFusionBasesZYV& AFusion);

// What the conversion of year places reads of the two bases: the places per day, the day numbers of the
// first weeks' first days, the destination's year bounds (whole days), its places per sequence times the
// sequences moved, its open weekdays (from its first weekday) and its holidays.
struct TypeAnneesAbsence {
  uint32_t PlacesParJourSrc = 0;
  uint32_t PlacesParJourDest = 0;
  int64_t PremierJourSrc = 0;
  int64_t PremierJourDest = 0;
  int64_t PremiereDateDest = 0;
  int64_t DerniereDateDest = 0;
  int32_t DecalageDebut = 0;
  std::array<bool, 7> JoursOuvresDest{};
  bool (*EstFerie)(const void* AContexte, int64_t AJour) = nullptr;
  const void* ContexteFerie = nullptr;
  // Source places in the day as destination places lasting as long.
  uint32_t (*DureeCorrespondante)(const void* AContexte, uint32_t ADuree) = nullptr;
  const void* ContexteDuree = nullptr;
};

// The two year places of an absence moved into the destination; false when nothing of it remains
// (outside the year, no open day left, or no open weekday at all in the destination grid).
bool ConvertirPlacesAnnuelles(const TypeAnneesAbsence& AAnnees, uint32_t& APlaceDebut, uint32_t& APlaceFin);

}  // namespace nv
