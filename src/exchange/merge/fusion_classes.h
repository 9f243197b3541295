// The members of the class structure and of the pupils (`DeclarerFusionClasses`): classes, groups and
// their components, pupils and national pupils, pupils' memberships and the room-group priorities.
//
// - Classes: the only member of the conformity test: outside a conversion and a period merge, a source
//   class whose calendar translates must find its homonym in the destination on that calendar, else the
//   merge is refused before anything is written (the user told). A class takes the merge calendar in a
//   period merge, its translated one otherwise; it is extracted and joins its homonym unchanged.
// - Groups: a homonym made of the same classes and class parts (by their names) is joined; one made of
//   others leaves the source group under a new name free in both bases ("_1" to "_99" after the first 13
//   characters of the name, a name already extended extended again); none free leaves it out.
// - Group components: a component whose calendar is not that of its destination group (when it has
//   one) is left out.
// - Pupils, national pupils: by name, first name and birth date; per-year links translated (a national
//   pupil's, in a merge, set to none, the exit regime to its empty record, when they do not translate).
// - Memberships: the same membership in the destination takes the translation; otherwise a pupil who has
//   a class there gets no second class and no class part unfit for its class; the membership is made by
//   the destination's service (an exception it raises leaves the membership out).
// - Room-group priorities: on a room group only; in a merge, those of a room group and genre come after
//   the destination's highest before the table's merge.
//
// Threads: the main thread.
#pragma once

namespace nv {

class TCustomFusionBasesZYV;

void DeclarerFusionClasses(TCustomFusionBasesZYV& AFusion);

}  // namespace nv
