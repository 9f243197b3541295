// The domain queries of the timetable base (`TRequetesDomaines`): the weeks of the calendar periods a
// domain concerns, the closed weeks of the calendars, and the processing domain of a calendar.
//
// A processing domain always covers whole calendar periods: the periods of the calendar (of every
// calendar for calendar 0) that meet the domain, the full domain when there is a single period (the
// full year) or when the periods cover every week of the school year.
//
// Closed weeks are kept by calendar display rank for ranks 1 and 2, element 0 being the weeks closed
// in any calendar; they are empty until the first `InitialiserDomainesClotures` and are what the last
// computation found. Sound forms of what the bare rules leave open: a calendar of a rank above 2 has no
// element of its own and nothing is written beyond the three; its closed weeks are taken as those of
// element 0 (the weeks closed in any calendar, which never exposes a closed week), and the weeks closed
// in every calendar are the intersection of the elements the calendars have. A school year without any
// week never widens a domain to the full domain.
//
// State: the three closed domains (the only query object with state). Tables and the year block are
// read, not owned. Ownership: the base's list of queries. Threads: the base's.
#pragma once

#include <array>
#include <cstdint>

#include "core/domaine.h"
#include "kernel/base_xi.h"
#include "model/params/parametres_annee.h"
#include "model/shared/table_drv_alternance.h"
#include "model/shared/table_drv_calendrier.h"

namespace nv {

class TRequetesDomaines : public TRequetesXi {
  NV_CLASSE(TRequetesDomaines, TRequetesXi)
 public:
  // The display ranks that keep closed weeks of their own.
  static constexpr uint32_t RangMaxDomainesClotures = 2;

  TRequetesDomaines(TXiCalendrier* AXiCalendrier, TXiPeriodeCalendrier* AXiPeriodeCalendrier,
                    TXiRelationAlternancePeriodeCalendrierCalendrier* AXiRelationAlternancePeriodeCalendrierCalendrier,
                    TParametresAnnee* AParametresTemps);

  // The weeks of the periods of calendar ANumeroCalendrier (of any calendar for 0) that ADomaine meets;
  // empty for an empty domain.
  TypeDomaine DomaineDesPeriodesCalendrierConcerneesParLeDomaine(const TypeDomaine& ADomaine,
                                                                 uint32_t ANumeroCalendrier) const;
  // Recompute the closed weeks from the calendars' periods (the two are the same computation).
  void InitialiserDomainesClotures();
  void MettreAJourDomainesClotures() { InitialiserDomainesClotures(); }
  // The periods' weeks that ADomaine concerns, without the calendar's closed weeks when
  // ASaufDomaineCloture.
  TypeDomaine DomaineTraitementCalendrierNumero(uint32_t ANumeroCalendrier, const TypeDomaine& ADomaine,
                                                bool ASaufDomaineCloture) const;

  // The closed weeks of a calendar (element 0 for calendar 0 or one that does not exist), as the
  // processing of a course removes them; of every calendar (`ClotureesDansTousLesCalendriers`).
  TypeDomaine DomaineClotureDuCalendrier(uint32_t ANumeroCalendrier) const;
  TypeDomaine ClotureesDansTousLesCalendriers() const;
  // The stored element of a rank 0..2.
  const TypeDomaine& DomaineCloture(uint32_t ARang) const { return FDomainesClotures.at(ARang); }

 private:
  // The weeks of the periods other than the full year, among ANumeros, that meet ADomaine.
  template <class FPeriodes>
  TypeDomaine PeriodesQuiRencontrent(const TypeDomaine& ADomaine, FPeriodes APeriodes) const;

  TXiCalendrier* FXiCalendrier;
  TXiPeriodeCalendrier* FXiPeriodeCalendrier;
  TXiRelationAlternancePeriodeCalendrierCalendrier* FXiRelationAlternancePeriodeCalendrierCalendrier;
  TParametresAnnee* FParametresTemps;
  std::array<TypeDomaine, RangMaxDomainesClotures + 1> FDomainesClotures{};
};

}  // namespace nv
