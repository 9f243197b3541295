// Courses and course-resource relations made in memory only (`CreerCoursLocal` and its siblings): the
// temporary courses through which a substitute course, or the room a resource needs, is tried before
// anything is written. They go into the base's tables as local articles: no check of the tables' rules, no
// modification command, so nothing of them reaches the base file's journal or a client; the overlap
// analyser and the engine read them like any other article. Each one carries a negative identifier
// (`Ident` -1, -2, ... as 32-bit values 0xFFFFFFFF, 0xFFFFFFFE ...), the first of that sequence its table
// does not hold yet, which never meets the identifiers the tables give out (they count up from 1).
//
// - `CreerCoursLocal`: the record becomes a course of its own family (its father number its own number),
//   its automatic-alternation flag recomputed; `DetruireCoursLocal` destroys it with its relations.
// - `CreerRelationLocale`, `CreerRelationCoursRessource`: a relation of a course (local or not) to a
//   resource; `CompleterComposantesGroupeLocal` adds, for a group relation, one relation per component of
//   the group the course lacks, on the group relation's weeks; `DetruireRelationLocaleEtComposantes`
//   destroys a relation and, for a group, the course's relations with its components (for a class or class
//   part, the course's relations with the groups it composes); `EnleverRessourcesDeCoursSurDomaine`
//   destroys the course's relations meeting the weeks whose resource is in the set of its genre.
// Callers destroy what they made on every path (a scope guard); a transaction's rollback also takes the
// articles away. Only local articles of a course should be destroyed here: destroying a stored article
// this way would leave the journal behind the tables.
//
// Threads: the thread that works on the base.
#pragma once

#include <cstdint>

#include "core/domaine.h"
#include "model/shared/genres_ressource.h"
#include "model/timetable/collections_genre_ressource.h"
#include "model/timetable/table_zyv_cours.h"
#include "model/timetable/table_zyv_relation_cours_ressource.h"

namespace nv {

class TBaseXiZYV;

// Whether an identifier is one of the negative identifiers of local articles.
constexpr bool EstIdentLocal(uint32_t AIdent) { return AIdent >= 0x80000000u; }

uint32_t CreerCoursLocal(TBaseXiZYV& ABase, TypeCours ACours);
void DetruireCoursLocal(TBaseXiZYV& ABase, uint32_t ANumeroCours);
uint32_t CreerRelationLocale(TBaseXiZYV& ABase, TypeRelationCoursRessource ARelation);
// A relation of the course to the resource on the weeks, the alternation of rank 1, the other fields
// those of an initialised relation.
uint32_t CreerRelationCoursRessource(TBaseXiZYV& ABase, uint32_t ANumeroCours, TypeGenreRessource AGenre,
                                     uint32_t ANumeroRessource, const TypeDomaine& ADomaine);
void EnleverRessourcesDeCoursSurDomaine(TBaseXiZYV& ABase, uint32_t ANumeroCours,
                                        const TypeEnsemblesRessources& ARessources, const TypeDomaine& ADomaine);
void CompleterComposantesGroupeLocal(TBaseXiZYV& ABase, uint32_t ANumeroRelation);
void DetruireRelationLocaleEtComposantes(TBaseXiZYV& ABase, uint32_t ANumeroRelation);

// The alternation of rank 1 of the alternation table (0 when the table is empty).
uint32_t AlternanceDeRangUn(TBaseXiZYV& ABase);

// A local course destroyed when the guard goes (0: none).
class TCoursLocalGarde {
 public:
  TCoursLocalGarde(TBaseXiZYV& ABase, uint32_t ANumeroCours) : FBase(ABase), FNumero(ANumeroCours) {}
  ~TCoursLocalGarde();
  TCoursLocalGarde(const TCoursLocalGarde&) = delete;
  TCoursLocalGarde& operator=(const TCoursLocalGarde&) = delete;
  uint32_t Numero() const { return FNumero; }

 private:
  TBaseXiZYV& FBase;
  uint32_t FNumero;
};

}  // namespace nv
