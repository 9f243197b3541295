// Public holidays of a timetable base (the periods of the table `JourFerie`, both bounds included):
// whether a date is a holiday and which period holds it, the weeks of the school year that are
// holidays from end to end (the year block's `SemainesCompletesFeriees`, derived here and never sent),
// and whether a placement falls on a holiday.
//
// The whole-holiday weeks follow the base: `InstallerSuiviSemainesFeriees` recomputes them at once and
// then whenever the holiday table changes (creations, changes, deletions, emptying, a rolled back
// level) and whenever the year's dates are set (setter, received command, initialisation); a loader
// calls `MettreAJourSemainesCompletesFeriees` once the base is read. Each side of a connection does
// so for itself.
//
// The routines take the base; they put back the current article of the tables they move unless stated.
// Threads: the thread that works on the base.
#pragma once

#include <cstdint>

#include "core/associations.h"
#include "core/date_heure.h"
#include "core/domaine.h"
#include "model/timetable/place_et_duree.h"

namespace nv {

class TBaseXiZYV;

bool EstUnJourFerie(TBaseXiZYV& ABase, TDateTime ADate);
// Leaves the holiday table on the first period, in date order, whose bounds hold the date; false (the
// table back on its previous article) when none.
bool PositionnerSurJourFerieDeLaDate(TBaseXiZYV& ABase, TDateTime ADate);
uint32_t NombreJoursFeries(TBaseXiZYV& ABase);

// The weeks holidays cover from end to end, for a year whose first date is APremiereDate, whose week 1
// starts on ADebutPremiereSemaine, whose last date is ADerniereDate and last week ends on
// AFinDerniereSemaine; the weeks after the last week, up to 52, are added. Week numbers outside 1..55
// are never added. Empty without grid or year block.
TypeDomaine CalculerSemainesCompletesFeriees(TBaseXiZYV& ABase, TDateTime APremiereDate,
                                             TDateTime ADebutPremiereSemaine, TDateTime ADerniereDate,
                                             TDateTime AFinDerniereSemaine);
// The same with the year block's dates, stored into the block (without command).
void MettreAJourSemainesCompletesFeriees(TBaseXiZYV& ABase);
// Installs the follow-up described above (once per base; again does nothing) and recomputes.
void InstallerSuiviSemainesFeriees(TBaseXiZYV& ABase);

// For each week of the placement's weeks, the day of the place in that week: true when a holiday
// period holds it; with an association, every (period number, week) met is included and the walk goes
// on. With AHorsAnnee, a day before the first date or after the last date of the year counts too.
bool PlaceEtDureeSurJourFerie(TBaseXiZYV& ABase, const TypePlaceEtDuree& APlace,
                              TAssociationCardinalDomaine* AAssociation, bool AHorsAnnee);

}  // namespace nv
