// The members of the courses and of their links (`DeclarerFusionCours`): the courses, walked by status,
// parentage and father so that a father comes before its children, created unplaced through the
// destination's course service with their identifiers shifted after the destination's, their places
// converted to the destination grid and handed to the placement after the merge in the option record's
// course information (a council course placed at once inside its session); the father links, which give
// each merged child its father back; the resources of a course, through the destination's resource
// service; the cancellations, found exact or made through the destination's cancellation service.
//
// A course's references are required but for its label, site, calendar and council chair; in a merge
// over a period shorter than the year an alternation that does not translate leaves the course without
// one. In a merge (not a conversion) a normal course, a replacement, a cancelled course or a duty holding
// a group, class or class part of another calendar than the period's (a period merge) or than its own
// (a merge with several destination calendars) is left out and counted; a council course comes only
// with its session chosen. Replacements, cancelled courses, duties and cancellations come only with the
// absences.
//
// An exception of a destination service is not caught: it leaves the run (fusion_bases.h). A run without
// the product's option record, or a destination without the service, writes nothing. Threads: the main
// thread.
#pragma once

namespace nv {

class TCustomFusionBasesZYV;

void DeclarerFusionCours(TCustomFusionBasesZYV& AFusion);

}  // namespace nv
