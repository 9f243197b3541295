// The alternation queries of the timetable base (`TRequetesAlternance`): the alternation that suits a
// course on a domain, whether an alternation's code may be changed, and the numerators of the
// alternations of a domain.
//
// The alternation of a course on a domain: the empty alternation unless the domain is the full domain or
// the course is weekly (`SemaineAB`); else, among the alternations of exactly that domain linked to the
// course's calendar, in code order, the one whose frequencies are exactly those the course wants (its
// placed week, or its chosen fortnights), else the one sharing the most wanted frequencies with the
// fewest frequencies of its own (the first met on a tie), else the empty alternation.
//
// No state; the tables are read, not owned. Ownership: the base's list of queries. Threads: the base's.
#pragma once

#include <cstdint>

#include "core/domaine.h"
#include "kernel/base_xi.h"
#include "model/shared/genres_semaines.h"
#include "model/shared/table_drv_alternance.h"
#include "model/shared/table_drv_calendrier.h"
#include "model/timetable/table_zyv_cours.h"
#include "model/timetable/table_zyv_relation_cours_ressource.h"

namespace nv {

class TRequetesAlternance : public TRequetesXi {
  NV_CLASSE(TRequetesAlternance, TRequetesXi)
 public:
  TRequetesAlternance(
      TXiAlternance* AXiAlternance, TXiCalendrier* AXiCalendrier, TXiCours* AXiCours,
      TXiRelationAlternancePeriodeCalendrierCalendrier* AXiRelationAlternancePeriodeCalendrierCalendrier,
      TXiRelationCoursRessource* AXiRelationCoursRessource);

  uint32_t DeterminerNumeroAlternanceDuCoursSurLeDomaine(const TypeCours& AContenuCours,
                                                         const TypeDomaine& APourLeDomaine) const;
  // On the course's potential domain.
  uint32_t DeterminerNumeroAlternanceDuCours(const TypeCours& AContenuCours) const;
  // False for an alternation the table does not let change or that does not exist, for the predefined
  // weekly and fortnightly ones, for the term ones while a term calendar exists and the semester ones
  // while a semester calendar exists.
  bool CodeDeLAlternanceModifiable(uint32_t ANumeroAlternance) const;
  // The numerator of the first alternation of the domain, in code order, whose only frequency is every
  // week and that is linked to the calendar; 0 when none.
  uint32_t NumerateurAlternanceDuDomaineDansCalendrierNumero(const TypeDomaine& ADomaine,
                                                             uint32_t ANumeroCalendrier) const;
  // The numerator of the first alternation of the full domain, in code order, whose only frequency is
  // AFrequence; 0 when none.
  uint32_t NumerateurAlternanceAnnuelleDeFrequence(TypeFrequencePlace AFrequence) const;

 private:
  // Calls AVisiter(number, record) for each alternation whose domain is ADomaine, in code order, until
  // it answers true.
  template <class F>
  void PourChaqueAlternanceDuDomaine(const TypeDomaine& ADomaine, F AVisiter) const;
  bool LieeAuCalendrier(uint32_t ANumeroAlternance, uint32_t ANumeroCalendrier) const;

  TXiAlternance* FXiAlternance;
  TXiCalendrier* FXiCalendrier;
  TXiCours* FXiCours;
  TXiRelationAlternancePeriodeCalendrierCalendrier* FXiRelationAlternancePeriodeCalendrierCalendrier;
  TXiRelationCoursRessource* FXiRelationCoursRessource;
};

}  // namespace nv
