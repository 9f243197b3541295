// The resources of the current course (the current article of the courses table of the current base,
// `BaseZyvCourante`) changed through the course service (`IServiceCours.ModifierRessource`, from the
// base's proxies), as the verifiers' corrections and the school-year tools change them:
//
// - `ModifierRessourceViaServiceCoursCourant`: one resource of a genre replaced by another (0: none, so
//   the resource is taken out) on the weeks given; the options say whether the service handles the
//   groups' components (`cSansGererComposantes` when not) and whether closed weeks are changed too
//   (`cAussiDomaineCloture`). The refusals the service answers are not looked at: true when the call
//   returned, false when there is no base, no current course, no service, or the call raised.
// - `EnleverGroupesAvecComposanteDuCoursCourant`: for a class or a class part (not 0), every group of the
//   current course on the weeks given that has it as a component is taken out of the course (without the
//   components being handled, closed weeks included); in a parent course, in each of its child courses
//   too. Other genres and 0 change nothing.
//
// Both put the courses table back on the course it stood on. No state. Threads: the thread that works on
// the base.
#pragma once

#include <cstdint>

#include "core/domaine.h"
#include "model/shared/genres_ressource.h"

namespace nv {

bool ModifierRessourceViaServiceCoursCourant(TypeGenreRessource AGenre, uint32_t ARessourceRemplacee,
                                             uint32_t ARessourceRemplacante, const TypeDomaine& ADomaine,
                                             bool AGererComposantes, bool AAussiDomaineCloture);

void EnleverGroupesAvecComposanteDuCoursCourant(TypeGenreRessource AGenre, uint32_t ANumeroRessource,
                                                const TypeDomaine& ADomaine);

}  // namespace nv
