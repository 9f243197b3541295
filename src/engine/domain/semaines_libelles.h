// The weeks the views of a base show and the week label of a course.
//
// Displayed weeks (`TSemainesAffichees`, one per base among the base's transactional singletons,
// created on first use with week 1 alone everywhere): the model's displayed-week domain with the four
// marks beside it, and the week domain the absence views start on. `ChoisirDomaineSemaineAffichee` with
// its limit keeps a displayed domain the new one meets (all comparisons under the mask of the valid
// weeks 1 to 52). The absence views' domain is set when the base of rank 0 opens (the current week of
// the year) and by the absence views (absences_ressource.h).
//
// Week label of a course (`StrPeriodeCours`): "Q1", "Q2", "H" or "Q" for its period, or, for an
// unplaced course restricted to one half of the fortnight, that half; the flag tells that the label
// comes from that restriction rather than from the period alone (see the routine).
//
// Threads: the thread that works on the base.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "core/domaine.h"
#include "kernel/objets_transactionnels.h"
#include "model/timetable/table_zyv_cours.h"

namespace nv {

class TBaseXiZYV;

class TSemainesAffichees : public TObjetTransactionnel {
  NV_CLASSE(TSemainesAffichees, TObjetTransactionnel)
 public:
  TSemainesAffichees();

  // The model's displayed weeks and the four marks beside them.
  TypeDomaine DomaineSemaineAffichee;
  std::array<uint32_t, 4> Marques{};
  // The weeks the absence views start on.
  TypeDomaine DomaineAbsences;
};

// The state of the base, created on first use.
TSemainesAffichees& SemainesAffichees(TBaseXiZYV& ABase);

// The four marks 0 and the displayed weeks week 1 alone.
void ReinitialiserDomainesAffiches(TBaseXiZYV& ABase);
// Without ALimiter the displayed weeks become ADomaine. With it (under the valid-week mask) they stay when
// they equal ADomaine, when ADomaine is empty or when they meet it; otherwise, when ADomaine holds more
// than one week and the displayed weeks fewer than two, they become the first week of ADomaine; else
// ADomaine.
void ChoisirDomaineSemaineAffichee(TBaseXiZYV& ABase, const TypeDomaine& ADomaine, bool ALimiter);

// The label of the course's period (`TCours::GetPeriode`) and the flag of its week choice:
// - placed course: flag when the choice is [S1] with period A or [S2] with period B; the period's label;
// - unplaced course: flag when the choice is [S1] or [S2] and the period is not AB; "Q1" for [S1], "Q2"
//   for [S2], otherwise the period's label.
void StrPeriodeCours(TBaseXiZYV& ABase, const TypeCours& ACours, std::string& ALibelle, bool& AIndicateur);
// The same for the current course; empty and false without one.
void StrPeriodeCoursCourant(TBaseXiZYV& ABase, std::string& ALibelle, bool& AIndicateur);

}  // namespace nv
