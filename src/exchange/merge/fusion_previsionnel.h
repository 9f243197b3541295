// The members of next year's forecast: the forecast services and their tree links, the forecast courses,
// the forecast teachers' links, the subject-MEF relations with their mother/daughter links and their
// links to services and to structures, and the discipline links of the structures.
//
// The forecast tables hold counters and self-references (a root service names itself as its father, a
// mother relation names itself as its mother, a father counts its children) and rules of coherence the
// destination's services keep. So a service and a subject-MEF relation are matched by content, never
// twice onto the same destination record (the numbers already taken are kept in the option record's
// ParametreLocal while their table runs, so two equal source records give two destination records);
// the counters and self-references are rebuilt after a creation; and once their table is merged the
// members of the teachers' links and of the services' relation links repair the destination: alignments
// nothing needs any more are deleted, teachers' durations follow their courses, a lone teacher goes, a
// relation that may not carry services hands its links to a daughter copy, forecast classes receive the
// services their MEF's relations must have. A forecast course that names both a service and an
// alignment is kept only when its alignment exists in the destination's alignments.
//
// Writes of a counter or a self-reference go to the destination's in-memory table; a refused one raises
// (Exception "Echec modification"), and so do the destination's services called by the repair passes:
// neither is caught. A repair pass whose service the destination does not register does nothing. The
// run's parameters must carry the product's option record.
//
// Threads: the main thread.
#pragma once

namespace nv {

class TCustomFusionBasesZYV;

// Registers the forecast members on AFusion for the merge and the conversion.
void DeclarerFusionPrevisionnel(TCustomFusionBasesZYV& AFusion);

}  // namespace nv
