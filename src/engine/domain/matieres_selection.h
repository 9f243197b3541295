// The subjects the selection form lists (kind 1), with their conformity to the MEF of the edited courses'
// classes: each subject in creation order (the reserved empty one only with the choice of no item, a plain
// line), the extracted ones only under `UniquementExtraits`; when the current list is that of the subjects
// (list kind 1) and no sheet edits one course, only on the displays of the course preparation (class and
// teacher alignments), of the distribution's teacher alignment and of the subjects' annual planning.
//   - With `AvecConformiteMEF`: the subject's lines against the classes of the course
//     (`LignesMatiereConformite`), the non-conforming ones unless "Conformes aux MEF" is ticked
//     (`ConformesMEFSeulement` of the context); a subject the data link to nothing for every class gets a
//     plain line only while the non-conforming are shown.
//   - Otherwise a plain line, except for a sheet of one course (modes 1 and 4) with MEF data, where the
//     subject gets one line per election mode of its relations (`LignesMatiereParModalites`).
// Each line: `EstLibre`, `EstExtrait`, its conformity, its election mode in `InfoComplementaire1`, and its
// rank in the subjects' index by label and code as sort value.
// Threads: the main thread.
#pragma once

#include <vector>

#include "engine/domain/arbres_selection.h"
#include "engine/domain/table_selection.h"

namespace nv {

class TBaseXiZYV;
struct IFicheCoursSelection;

// AFiche: the course sheet served (nil: none), which gives the classes of the course; ADonnees: the MEF
// data (nil: the base's product data).
void RemplirMatieres(TContexteSelection& AContexte, TBaseXiZYV& ABase, IFicheCoursSelection* AFiche,
                     IDonneesConformiteMEF* ADonnees);

// The MEF state of a selection (`AvecConformiteMEF`, `ConformiteMEFApplicable` of its kind): none unless the
// form serves a course sheet (AFiche) not in consultation, the kind is 1, 4 or 5 and MEF data are present
// (ADonneesPresentes: national ones with the conformity from the national files, else a product MEF table
// not empty). Kind 1: the conformity when the sheet has a class or class-part rubric, applicable when every
// class of those rubrics (a part's class) has MEF in ADonnees; kinds 4 and 5: both when it has a subject
// rubric.
struct TypeEtatMEFSelection {
  bool AvecConformiteMEF = false;
  bool ConformiteMEFApplicable = false;
  bool operator==(const TypeEtatMEFSelection&) const = default;
};
TypeEtatMEFSelection EtatConformiteMEF(TypeGenreSelection AGenre, IFicheCoursSelection* AFiche, bool ADonneesPresentes,
                                       IDonneesConformiteMEF& ADonnees);

}  // namespace nv
