// The members of the shared school tables: the references each translates, in order, as required,
// optional or cleared, and the way it writes (find or create through a destination index compared on
// all its fields, the destination's predefined record of the same origin first, or a second index after
// the first; or plain creation). Beside the rows, the rules of their own: a subject and a teacher are
// extracted once merged; the constraints of classes and teachers count their places in the destination's
// day, capped by it; a travel time between sites is rounded to the destination's place length; a second
// lookup of a course tag by its reason replaces the first; the national constants come only with a
// conversion and a refused one is dropped; a login the destination already uses gets a fresh one from
// the destination's rules for its owner in the source; a guardian is the destination's one of the same
// name, first names, title and first address line; a room link is kept only where the room may join the
// group in the destination, ranked after the group's members there (otherwise the room takes its
// source group's availability patterns and the run's figures note it).
//
// The members whose rules read the merge context (calendars, periods, alternations, establishments of
// the base: fusion_calendriers.h) are registered with them. The run's parameters must carry the
// product's option record (the room links keep their map of group priorities in it).
//
// Threads: the main thread.
#pragma once

namespace nv {

class TCustomFusionBasesZYV;

// Registers one member per table above on AFusion: for the merge and the conversion, the national
// constants for the conversion only, the calendars, periods and establishments of the base also for the
// conformity test.
void DeclarerFusionTablesPartagees(TCustomFusionBasesZYV& AFusion);

}  // namespace nv
