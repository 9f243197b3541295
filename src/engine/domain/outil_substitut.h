// The school-year tools' handling of the week arrangements between two dates (`TOutilSubstitut`): the
// substitute courses (replacement, cancelled slot, study period) and the cancellations made by hand
// (`gcaManuelle`) that fall between them are gathered with their weeks, and later taken off the base
// through the substitute interface (`IServiceSubstitut`, from the base's proxies).
//
// - `AjouterCoursDeSubstitutionEtAnnulationsEntreLesDates`: each association given (nil: not wanted)
//   gets, united into what it holds, for each substitute course its weeks (`DomaineCours`) between the
//   dates, and for each manual cancellation of an existing course the weeks it cancels between the dates;
//   a key without a week is not kept. The weeks between the dates are those of the school year from the
//   week of the first date to the week of the last, both taken in (weeks before the year start at week
//   1, weeks after it end at the last). The current articles of the courses and cancellations tables
//   are put back.
// - `SupprimerCoursDeSubstitutionEtAnnulations`: with the update of the cancellations made to make room
//   locked (and unlocked on every way out), each substitute course of the first association loses its
//   weeks (`EnleverDomaineDeSubstitutNumero`, taken by no course), then each cancellation of the second
//   that still exists is lifted on its weeks (`DesannulerCours` of its course, its cause kind and number,
//   the standard substitutes of an absence deleted); a cancellation whose lifting fails is passed over.
//   Without a substitute service nothing is done; an exception of a substitute's change goes on to the
//   caller, after the unlock.
//
// No state. Threads: the thread that works on the base.
#pragma once

#include "core/associations.h"
#include "core/date_heure.h"
#include "model/timetable/base_xi_zyv.h"

namespace nv {

class TOutilSubstitut {
 public:
  TOutilSubstitut() = delete;
  static void AjouterCoursDeSubstitutionEtAnnulationsEntreLesDates(TBaseXiZYV& ABase,
                                                                   TAssociationCardinalDomaine* ACoursEtDomaines,
                                                                   TAssociationCardinalDomaine* AAnnulationsEtDomaines,
                                                                   TDateTime ADateMin, TDateTime ADateMax);
  static void SupprimerCoursDeSubstitutionEtAnnulations(TBaseXiZYV& ABase,
                                                        TAssociationCardinalDomaine* ACoursEtDomaines,
                                                        TAssociationCardinalDomaine* AAnnulationsEtDomaines);
  // The weeks of the school year from the first date's week to the last date's.
  static TypeDomaine DomaineEntreLesDates(TBaseXiZYV& ABase, TDateTime ADateMin, TDateTime ADateMax);
};

}  // namespace nv
