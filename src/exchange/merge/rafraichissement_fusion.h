// The refreshes of the derived data and the displays after the weeks shown or the calendar periods
// changed, and after a merge or a conversion.
//
// `MettreAJourAffichageSurChangementDomaineAffichage`: the closed weeks, the calendars' processing domains
// and every course's flag of the current period recomputed; then, under the wait window, every resource
// marked to be updated, the statistics emptied and the current display reloaded.
//
// `MettreAJourSurChangementPeriodes` (after the calendar's periods changed): the closed weeks, the
// calendars' domains and the twin weeks recomputed; when someone follows the periods
// (`IAbonnePeriodesCalendrier` among the running application's subscribers), the whole year becomes the
// current period and the period shown; with the displays, a period shown that is no longer a period
// falls back to the whole year and the refresh above runs; each follower is then told the period that was
// current before.
//
// `RafraichirApresFusion` (the destination current): the courses' flag of the current period, every
// class's colour (through the partitions' service), the statistics, the computed sizes, the courses that
// hinder each council session, the trips between the existing sites (through their service, a failure
// ignored), the absences of every teacher regrouped (through the absences' service), the resources marked
// to be updated, the half-board filling, the violations rebuilt where their management is on, the
// teachers' lists sorted again and the current display reloaded.
//
// Threads: the main thread, as the displays.
#pragma once

#include <cstdint>
#include <vector>

#include "core/objet_interfacable.h"

namespace nv {

class TBaseXiZYV;

// A follower of the calendar periods, registered among the running application's subscribers.
struct IAbonnePeriodesCalendrier : virtual IInterface {
  static constexpr TGUID IID = Guid("{B23C7B07-547C-4A23-BC1D-451DBC8EBEA1}");
  // The periods changed; the period that was current before.
  virtual void PeriodesCalendrierChangees(uint32_t ANumeroPeriodePrecedente) = 0;
};

inline constexpr const char* CleAttenteChangementDomaine = "WinAffDomainePatientezSurChangementDomaineAffichage";

void MettreAJourAffichageSurChangementDomaineAffichage(TBaseXiZYV& ABase);
// The followers of the running application (none without one).
void MettreAJourSurChangementPeriodes(TBaseXiZYV& ABase, bool AAvecAffichage);
void MettreAJourSurChangementPeriodes(TBaseXiZYV& ABase, bool AAvecAffichage,
                                      const std::vector<IPtr<IAbonnePeriodesCalendrier>>& AAbonnes);
// The followers of the periods among the running application's subscribers.
std::vector<IPtr<IAbonnePeriodesCalendrier>> AbonnesPeriodesCalendrier();

void RafraichirApresFusion(TBaseXiZYV& ADest);

}  // namespace nv
