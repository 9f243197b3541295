// The first steps of the GEP import into the timetable, over the GEP tables the reading filled: the year's
// weeks from the GEP constants, and the timetable's alternations from the GEP ones. Every change goes
// through the base's services (a refused one is passed over without message).
//
// Threads: the main thread, on the current base.
#pragma once

#include <string>
#include <vector>

namespace nv {

class TBaseXiZYV;

// The year takes the annual weeks of the first GEP constant when it gives some; a year of 37 weeks then
// takes 36.
void ImporterConstantesGEP(TBaseXiZYV& ABase);
// The empty alternation made when the base has none; each GEP alternation made as the timetable's weekly,
// fortnightly or fortnight-1 or -2 alternation by its code (the translated texts "ZyvDeGepAlternanceH",
// "...Q", "...Q1", "...Q2"), weekly's numerator at most the year's weeks, or as a user alternation of an
// empty domain, unless an alternation of that origin or code exists; the weekly and the fortnightly ones
// made when still missing (the fortnightly of (weeks + 1) div 2); then the alternations brought in line
// with the GEP ones (`CorrespondancesAlternances`).
void ImporterAlternancesGEP(TBaseXiZYV& ABase);
// A room of the GEP name for each GEP room, linked to it, marked extracted and the GEP room processed: a
// name of 14 characters or more cut to 14; while the name is taken (or the creation refused), its
// character at min(length, 13) becomes "2", "3" and so on up to "~". A room for which every name is
// taken is not imported: its GEP name is journalled (MsgSalleGEPNonImportee) and answered.
std::vector<std::string> ImporterSallesGEP(TBaseXiZYV& ABase);

inline constexpr const char* MsgSalleGEPNonImportee = "Salle GEP non importée : aucun nom libre pour %s";

}  // namespace nv
