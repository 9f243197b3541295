// The working days of a base's grid (the n-th working day, the name of a weekday) and the translated
// names of the days and months that every display shows.
//
// Day numberings are the grid's (model/params/parametres_grille.h): weekday number 0..6 from the grid's
// first day of the week, system day of week 1..7 (1 = Sunday). A working day is counted from 0.
//
// The names come from the translation service under the keys "WinParamLong<Day>",
// "WinParamShort<Day>" (Dimanche ... Samedi, by system day of week) and "WinParamShort<Month>",
// "WinParamLong<Month>" (Janvier ... Decembre). They are read on first use and kept;
// `ChargerTextesJoursOuvres` reads them again (after a change of language), `LibererTextesJoursOuvres`
// drops them. A base rank that holds no timetable base answers as a grid without working days.
//
// Process-wide state: the texts (main thread, unguarded, like every model routine).
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "core/date_heure.h"

namespace nv {

// The position of the n-th (from 0) true flag among seven; 7 when there are not that many.
uint32_t NiemeVrai(uint32_t AN, const std::array<bool, 7>& AFlags);
// The weekday number of the n-th working day of the grid of the base of that rank; the grid's number
// of working days when there are not that many (7 without a grid).
uint32_t NiemeJourOuvre(uint32_t ARangBase, uint32_t AN);
// The same in the current base; 7 when there are not that many.
uint32_t NiemeJourOuvreBaseCourante(uint32_t AN);

// The long or short name of a weekday number of the current base's grid (empty without a grid or for
// a number outside 0..6).
std::string StrNomJourHebdo(int32_t AJourHebdo, bool ALong);
// The long or short name of the system day first + offset, brought back into 1..7 by subtracting 7
// while above 7 (empty below 1).
std::string StrNomJourDecale(int32_t APremierJourSysteme, int32_t ADecalage, bool ALong);
// The long name of the n-th working day of the current base's grid; empty when there are not that many.
std::string StrNomNiemeJourOuvre(uint32_t AN);
// The places query of the current base: the number of working days of the date; 0 without a base.
int32_t DateEnIJoursOuvresBaseCourante(TDateTime ADate);

// Day names by system day of week (1..7), month names by month (1..12); empty outside.
std::string NomJourSysteme(int32_t AJourSysteme, bool ALong);
std::string NomMois(int32_t AMois, bool ALong);

void ChargerTextesJoursOuvres();
void LibererTextesJoursOuvres();

}  // namespace nv
