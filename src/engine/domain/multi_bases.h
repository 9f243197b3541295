// Work across several open bases: the stack of current-base ranks, and the conversions of minutes,
// durations and place counts between bases whose grids have different place durations.
//
// The model routines work on the current base (the kernel's current rank). A routine that needs another
// base pushes the current rank (`EmpilerBaseCourante`), makes the other base current, and pops
// (`DepilerBaseCourante`), which makes the pushed rank current again; a pop on an empty stack does
// nothing. `TBaseCouranteTemporaire` does the three in its scope, so the previous base comes back on
// every way out, an exception included. The stack is the program's, used from the main thread only.
//
// Place durations are read from the grid block of the base of the rank. A rank holding no timetable base,
// or a grid whose place duration is 0 minutes, leaves the minutes and durations as they are (false) and
// converts no place (0).
//
// The school years considered by the pupil screens live with each base
// (`TBaseXiZYV::AnneesEleveConsiderees`).
#pragma once

#include <cstdint>

#include "core/duree.h"

namespace nv {

void EmpilerBaseCourante();
void DepilerBaseCourante();
// How many ranks the stack holds.
uint32_t NombreBasesEmpilees();

// Pushes the current rank and makes ARang current for the object's life; pops at the end.
class TBaseCouranteTemporaire {
 public:
  explicit TBaseCouranteTemporaire(uint32_t ARang);
  ~TBaseCouranteTemporaire();
  TBaseCouranteTemporaire(const TBaseCouranteTemporaire&) = delete;
  TBaseCouranteTemporaire& operator=(const TBaseCouranteTemporaire&) = delete;
};

// The minutes rounded down to a multiple of the base's place duration; with AAuMoinsUne, 0 becomes one
// place duration. True when the minutes changed.
bool ArrondirMinutesAuPasDeLaBase(uint32_t& AMinutes, uint32_t ARangBase, bool AAuMoinsUne);
// The same on a duration taken in whole minutes (rounded to the nearest), written back as minutes.
bool ArrondirDureeAuPasDeLaBase(TypeDuree& ADuree, uint32_t ARangBase, bool AAuMoinsUne);
// The number of whole target places in the duration of ANombrePlaces source places.
uint32_t ConvertirNombrePlacesEntreBases(uint32_t ANombrePlaces, uint32_t ARangSource, uint32_t ARangCible);

}  // namespace nv
