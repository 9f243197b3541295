// Per-kind resource number arrays: the resources of courses collected into five sorted number arrays,
// one per resource kind in the kinds' order, and their conversion into the five sets the course and
// substitution services exchange (`TypeEnsemblesRessources`).
//
// The collecting and removing routines are routines of the resource walks: their record's `Donnees` is
// the group of five arrays (`TypeCinqTableauxIndices`); they answer false so that every resource is
// visited. Removing a resource with its linked ones takes a class's parts with it, and a class part's
// class; a teacher, group or room goes alone.
//
// No state. Threads: the thread that works on the base.
#pragma once

#include <cstdint>

#include "core/domaine.h"
#include "core/tableau_indices.h"
#include "engine/domain/parcours_articles.h"
#include "model/timetable/base_xi_zyv.h"
#include "model/timetable/collections_genre_ressource.h"

namespace nv {

// The resources of the current course (of the course given) on the domain, added to the arrays.
bool AjouterRessourcesDuCoursCourantSurDomaine(TBaseXiZYV& ABase, const TypeDomaine& ADomaine,
                                               TypeCinqTableauxIndices& ATableaux);
bool AjouterRessourcesDuCoursSurDomaine(TBaseXiZYV& ABase, uint32_t ANumeroCours, const TypeDomaine& ADomaine,
                                        TypeCinqTableauxIndices& ATableaux);
// The five sets emptied, then each filled from the array of its kind.
void TableauxIndicesEnEnsemblesRessources(const TypeCinqTableauxIndices& ATableaux,
                                          TypeEnsemblesRessources& AEnsembles);
// Adds the visited resource to the array of its kind when absent.
bool AjouterRessourceParcourueAuxTableaux(TypeRessourceParcourue& ARessource);
// Removes the visited resource from the array of its kind.
bool RetirerRessourceParcourueDesTableaux(TypeRessourceParcourue& ARessource);
// Removes the visited resource and, for a class, its parts, for a class part, its class.
bool RetirerRessourceEtLieesDesTableaux(TBaseXiZYV& ABase, TypeRessourceParcourue& ARessource);

}  // namespace nv
