// The weeks of a source record moved into the destination's school year when the two years differ
// (`cfAvecDatesIncompatibles` in the run's context): week numbers counted from the source's first-week
// start date give the shift (the week of the destination's first date, minus one), the new last week
// (that of the destination's last date) and the old number of weeks (that of the source's last date),
// and the school-year tools' shift, reached through `IDecalageAnneeScolaire`, moves the domain.
//
// Threads: the main thread (the shift's maker is a process-wide hook of the calendar periods' service).
#pragma once

#include "core/date_heure.h"
#include "core/domaine.h"
#include "exchange/merge/parametre_zyv_fusion.h"

namespace nv {

struct TypeAnneesFusion {
  TDateTime DebutPremiereSemaineSrc = 0;
  TDateTime DerniereDateSrc = 0;
  TDateTime PremiereDateDest = 0;
  TDateTime DerniereDateDest = 0;
};

// True with the domain unchanged when the years are compatible; otherwise the shift's answer (false
// when weeks would fall outside the new year, or when no shift is installed).
bool ConvertirDomaineSurFusion(TypeDomaine& ADomaine, TypeContextesFusion AContextes, const TypeAnneesFusion& AAnnees);

}  // namespace nv
