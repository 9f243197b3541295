// Resources reached through a course's groups: whether a class or class part of a course is reached
// through one of the course's groups (a group having it as a component), the relations of a course
// reached that way, and the resources of a course with the classes and parts of its groups added.
//
// The routines work on the current base (`BaseZyvCourante`); without one they answer 0, false or
// nothing. They put back the current article of every table they move.
// Threads: the thread that works on the base.
#pragma once

#include <cstdint>

#include "core/domaine.h"
#include "core/listes.h"
#include "model/shared/genres_ressource.h"
#include "model/timetable/collections_genre_ressource.h"

namespace nv {

// The bits of AnalyserAtteinteParGroupe.
inline constexpr uint32_t AtteinteDirecte = 1;    // a course holds the resource without any of its groups
inline constexpr uint32_t AtteinteParGroupe = 2;  // a course holds the resource and one of its groups

// For a class or a class part: over the courses of the set holding the resource on weeks meeting the
// domain, bit 2 when such a course also holds (on weeks meeting the domain) a group having the resource
// as a component, bit 1 when such a course holds none; the walk stops once both bits are set. AGroupe is
// the one group so proposed, 0 when bit 1 is set or two different groups were proposed. Any other genre
// gives bit 1 and no group.
uint32_t AnalyserAtteinteParGroupe(TypeGenreRessource AGenre, uint32_t ANumeroRessource, const EnsembleCardinal& ACours,
                                   uint32_t& AGroupe, const TypeDomaine& ADomaine);
// Bit 2 of the analysis for a single course.
bool RessourceAtteinteParGroupeDansCours(TypeGenreRessource AGenre, uint32_t ANumeroRessource, uint32_t ANumeroCours,
                                         const TypeDomaine& ADomaine);
// For a class or a class part: adds to ARelations each relation of the course of that genre whose
// resource is reached through one of the course's groups. Nothing for another genre.
void RelationsAtteintesParGroupe(uint32_t ANumeroCours, TypeGenreRessource AGenre, EnsembleCardinal& ARelations,
                                 const TypeDomaine& ADomaine);
// Adds to the five sets the course's resources on the full domain; for a child course its groups are
// restricted to those of its parent course (AGroupes, when given, first gets the course's groups and
// loses the parent's ones); then the classes and class parts of each remaining group are added.
void RessourcesDeCoursAvecComposantesDeGroupes(uint32_t ANumeroCours, TypeEnsemblesRessources& ARessources,
                                               EnsembleCardinal* AGroupes = nullptr);

// The subjects of the current course, in AMatieres emptied first; their count. A child course has its
// own subject; another course the subject each of its teacher relations carries of its own, the course's
// subject standing for a relation that carries none (0 or the empty subject) and for a course without
// teacher.
int32_t MatieresDuCoursCourant(EnsembleCardinal& AMatieres);
// True for a child course; otherwise whether the current subject of the subjects table is among
// MatieresDuCoursCourant.
bool MatiereCouranteEstDuCoursCourant();

}  // namespace nv
