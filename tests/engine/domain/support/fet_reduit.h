// A timetable base written as a reduced FET file, for the FET command-line program (`fet-cl`) and for a
// round trip through `import_fet.h`: the grid as days "J1".. of hours "H1".. (official mode), every
// teacher, every class as a year without groups, every room (a group of rooms as a virtual room of two
// sets, FET's least, each of its single member rooms), one subject, an activity per course
// of duration 1 or more (Id: the course number) with its teachers, classes and first room, locked at
// its start when placed and at its room; the hard (100 %) and soft (50 %) unavailabilities of teachers,
// classes and rooms. Nothing else: the other resource kinds and rules stay out.
// The names are written as the base holds them; a name that FET could not tell apart (twice in one
// list) gets `EExceptionFichierFet`, as does a course placed out of the grid. Threads: the base's.
#pragma once

#include <string>

#include "engine/domain/support/fichier_fet.h"
#include "model/timetable/base_xi_zyv.h"

namespace nv::fet {

// The file's text (UTF-8).
std::string TexteFetReduit(TBaseXiZYV& ABase);

}  // namespace nv::fet
