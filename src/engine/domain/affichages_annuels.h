// The annual workgroup as the domain model drives it: the extraction of a list of courses, which brings
// the working weeks back to the whole year; the switch of the main window to the annual courses; the
// reload of the group displays once their size columns were authorised again.
//
// `ExtraireCoursDeListe`: every course's extracted flag becomes whether its number is listed (written
// in the course table directly, as every extraction flag of a course). Then, when the working weeks are
// not the whole year, or the whole-year calendar period is not the one this unit remembers, the working
// weeks return to the whole year, that period is remembered and the lists of the current display are
// refreshed. `ReinitialiserExtraFlag` forgets the remembered period (the reset of the display settings
// calls it), so the next extraction refreshes the lists again.
//
// `AfficherCoursAnnuels` (keep the display, force): the address "ZYVANNUEL.COURS" and, when the display
// is kept and that tab has a current display, "PLANNING" when the current one is the planning and
// "LISTE" otherwise; then the switch by identifiers (app/navigation_affichage.h), forced when asked.
//
// `RechargerAffichagesEffectifsGroupes`: the current display is reloaded when it is one that shows the
// group sizes ("ZYVANNUEL.GROUPE.PARTIE", "ZYVANNUEL.CLA.GROUPE"); `AutoriserColonnesEffectifsGroupes`
// (autorisation_colonnes.h) ends with it.
//
// State: the remembered whole-year period, process-wide (README), 0 until the first extraction.
// Threads: the main thread, as the displays.
#pragma once

#include <cstdint>

#include "core/listes.h"

namespace nv {

class TBaseXiZYV;

inline constexpr const char* IDGroupeZYVAnnuel = "ZYVANNUEL";
inline constexpr const char* IDOngletCoursAnnuels = "COURS";
inline constexpr const char* IDAffichagePlanning = "PLANNING";
inline constexpr const char* IDAffichageListe = "LISTE";

// Nothing for no base.
void ExtraireCoursDeListe(TBaseXiZYV* ABase, const TCardinalDynArray& ANumeros);
void ReinitialiserExtraFlag();
// The remembered whole-year period (0: none).
uint32_t PeriodeAnneeCompleteMemorisee();

void AfficherCoursAnnuels(bool AGarderAffichage, bool AForcer);

void RechargerAffichagesEffectifsGroupes();

}  // namespace nv
