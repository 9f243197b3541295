// The members of the shared school tables whose rule is their row: the references each translates, in
// order, as required, optional or cleared, and the way it writes (find or create through a destination
// index compared on all its fields, the destination's predefined record of the same origin first, or a
// second index after the first; or plain creation). Beside the rows, a few adjustments of their own: a
// subject and a teacher are extracted once merged; the constraints of classes and teachers count their
// places in the destination's day, capped by it; a travel time between sites is rounded to the
// destination's place length; a second lookup of a course tag by its reason replaces the first; the
// national constants come only with a conversion and a refused one is dropped.
//
// The members whose rules read the merge context (calendars, periods, alternations, establishments of
// the base), the logins, the guardians, the room links and the forecast-class structures are registered
// apart.
//
// Threads: the main thread.
#pragma once

namespace nv {

class TCustomFusionBasesZYV;

// Registers one member per table above on AFusion: for the merge and the conversion, the national
// constants for the conversion only.
void DeclarerFusionTablesPartagees(TCustomFusionBasesZYV& AFusion);

}  // namespace nv
