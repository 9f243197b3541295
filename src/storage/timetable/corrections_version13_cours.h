// After loading a version 13 base: corrections of the courses' identifiers and resource relations,
// written through the course services of the base's proxy list (`IServiceCours`,
// `IServiceCours_DirectBasNiveau`, `IServiceSubstitut`), so that each change is checked and journalled like a client's.
// - `CorrigerRelationsDesSubstituts`: in the substitute courses (replacements, cancellations, study
//   periods), a group, class or class-part relation that a later relation of the same resource repeats,
//   and a class-part relation whose part no longer exists, lose their weeks; then each other group
//   relation of those courses loses its weeks when its group no longer fits the course (the group gone,
//   or one of its components absent from the course on the relation's weeks).
// - `RenumeroterCoursFils`: each father, in creation order: its children that carry the father's
//   identifier get a new one from the course writer (written with 0, the writer gives the next), and the
//   identifiers its children hold then are listed in the children's order; every later father carrying
//   the same identifier (a piece of the same course) gives its child at position i that carries it the
//   i-th listed identifier, written directly, so that the matching children of the pieces stay cousins.
// - `CorrigerDomainesSalles`: the room relations of each placed or imposed course that lives on one
//   fortnight keep the weeks of that fortnight (`TApplicateurSubstitutionRessource.
//   CorrigerDomainesRelationDuCours`, the course's own fortnight, the weeks of the calendar periods); then
//   each room of a child that its father lacks is given to the father on the child's weeks
//   (`IServiceRessourceCoursDirect.CreerSurModele`).
// - `CorrigerNomsDeGroupesDesPrecisions`: in each normal course that is not a child, in creation order,
//   the relations whose group name another relation of the course also carries lose it
//   (`IServiceRessourceCoursDirect.ModifierPrecisionDeRelation`, the group name alone), and a father
//   whose children then overlap is made simple or taken off its place (`SimplifierCoursPereSiFilsSuperposes`);
//   the courses so corrected are answered (a server has no extraction to offer them to).
// - `CorrigerAnnulationsDesSubstituts`: each substitute course (replacements, cancellations, study
//   periods) placed on weeks gets its room again: the normal courses standing in its way on its weeks
//   (the overlap analyser), and those already cancelled there for another reason than its own
//   replacement, are cancelled for making room on their weeks that the substitute holds
//   (`IServiceSubstitut.AnnulerCours`, cause `gcaPourFairePlace`).
// A relation removed is given the empty domain through `IServiceCours.SetDomaineRelationCoursRessource`;
// a refusal leaves it as it was. A missing service raises "Service non recensé {GUID}".
//
// The cursors of the tables walked are put back, also when an exception passes. No state. Threads: the
// thread that works on the base.
#pragma once

#include "model/timetable/base_xi_zyv.h"

namespace nv {

void CorrigerRelationsDesSubstituts(TBaseXiZYV& ABase);
void RenumeroterCoursFils(TBaseXiZYV& ABase);
void CorrigerDomainesSalles(TBaseXiZYV& ABase);
TCardinalDynArray CorrigerNomsDeGroupesDesPrecisions(TBaseXiZYV& ABase);
void CorrigerAnnulationsDesSubstituts(TBaseXiZYV& ABase);

}  // namespace nv
