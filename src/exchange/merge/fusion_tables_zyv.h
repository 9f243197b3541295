// The members of the product's own tables whose rule is their row: the references each translates
// (required, optional, cleared for the national links, or to the table a genre field of the record
// names), then find or create through the named destination index (on its first fields where a count is
// given), find exact else create, or plain creation. Beside the rows: a subject constraint counts its
// hours in the destination's places; a council is extracted; a substitution's weeks move into the
// destination's year (left out when they cannot); a weighting found in a conversion keeps the source's
// national-file mark; two class parts that may not be linked in the destination get no link; a pupil's
// guardians need one guardian; a forecast teacher needs its alignment to exist in the destination; a
// national teacher link is left out when the destination already links that national teacher; a family
// link takes its element's table from the destination family; a pupil's national subjects come with a
// conversion only.
//
// Courses, their resources and links, absences, availabilities, holidays, publications, council and
// meeting sessions, forecast services and subject structures, classes, groups and pupils have rules of
// their own and come apart.
//
// Threads: the main thread.
#pragma once

namespace nv {

class TCustomFusionBasesZYV;

void DeclarerFusionTablesZYV(TCustomFusionBasesZYV& AFusion);

}  // namespace nv
