// The members whose rules look at the two bases as a whole: calendars, calendar periods, alternations
// and their links to periods, and the establishments of the base. Their conformity tests run before
// anything is written: one refuses the merge (the user told why, the run stopped by its error) or
// records in the option record's contexts how the two bases relate, which the merge pass reads.
//
// - Calendars: outside a conversion, the same number in both bases, each source calendar found by model
//   and label; a destination without calendar receives the source's only one (`cfAvecPeriode`; refused
//   with incompatible years), a source without calendar goes into a period of the destination
//   (`cfDansPeriode`). Records: by rank in a conversion or with `cfAvecPeriode`, otherwise the
//   destination's of the same model and label receives the translation.
// - Periods: in a merge, with more than one on each side, the same number, each source period found by
//   weeks and label with the same closed state.
// - Alternations: under `cfDansPeriode` only when the merge covers the whole year; the numerator capped
//   by the destination's weeks in a merge; in a conversion the weekly and fortnightly ones keep the
//   source's definition. After their links, each destination alternation takes the weeks of its
//   periods (none without code).
// - Establishments of the base: a merge is refused when the source has several and the destination one
//   without code; an establishment without code on one side takes the other's code (or the one the user
//   chose); a record maps onto the destination's of the same code, case aside, or is created; in a
//   conversion the source's main record overwrites the destination's.
//
// Threads: the main thread.
#pragma once

#include <string>

#include "core/interface.h"
#include "core/resultat.h"

namespace nv {

class TCustomFusionBasesZYV;
struct TypeParametreZYVFusion;

void DeclarerFusionCalendriersEtEtablissements(TCustomFusionBasesZYV& AFusion);

// Whether the source's establishments may merge into the destination's, as the conformity pass of a
// merge asks; the contexts it finds go into AParametres. When they may not, AErreur holds the refusal
// and the reason goes to AMessage, or to the user through the run when AMessage is nil.
void AnalyseFaisabiliteFusionEtablissements(TCustomFusionBasesZYV& AFusion, TypeParametreZYVFusion& AParametres,
                                            std::string* AMessage, IPtr<IErreur>& AErreur);

}  // namespace nv
