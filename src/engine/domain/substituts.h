// Queries on the relations between substitute courses and the normal courses they stand in for
// (`TXiRelationCoursSubstitut`): the relation of a substitute course, the relations or substitutes of a
// normal course meeting some weeks, the positioning of the tables on the normal course of a substitute,
// and a walk of the substitutes of a normal course with a routine.
//
// Everything reads; nothing here writes a table. `TRelationCoursSubstitut` and the list queries leave
// every current article as it was. The Acceder routines leave the relation table (and the courses table)
// on what they found, the caller saving and restoring the positions. `ParcoursSubstitutsDeCoursNormal`
// puts both tables back on their articles on every way out, also when the routine throws; its routine may
// change or delete the relation it is called for, the walk having already taken the next one.
// Week domains meet when they share a valid week (1 to 52).
//
// No state. Threads: the thread that works on the base.
#pragma once

#include <cstdint>

#include "core/domaine.h"
#include "core/listes.h"
#include "core/objet_interfacable.h"
#include "model/timetable/base_xi_zyv.h"
#include "model/timetable/table_zyv_relation_cours.h"

namespace nv {

class TRelationCoursSubstitut : public TClasseNonInstanciable {
 public:
  // The relation whose substitute is the course (the first on the index by substitute); 0 when none.
  static uint32_t DeCoursSubstitut(TBaseXiZYV& ABase, uint32_t ANumeroCoursSubstitut);
  // The same, with its record in ARelation, or the table's empty record when none.
  static uint32_t DeCoursSubstitut(TBaseXiZYV& ABase, uint32_t ANumeroCoursSubstitut,
                                   TypeRelationCoursSubstitut& ARelation);
  // The relations of the normal course whose weeks meet ADomaine, by substitute course number.
  static TCardinalDynArray ListeRelationsPourCoursNormal(TBaseXiZYV& ABase, uint32_t ANumeroCoursNormal,
                                                         const TypeDomaine& ADomaine);
  // Their substitute courses, in the same order (once per relation).
  static TCardinalDynArray ListeSubstitutsDeCoursNormal(TBaseXiZYV& ABase, uint32_t ANumeroCoursNormal,
                                                        const TypeDomaine& ADomaine);
};

// The relation table on the first relation of the substitute course; false (table not moved) when none.
bool AccederRelationDeCoursSubstitut(TBaseXiZYV& ABase, uint32_t ANumeroCoursSubstitut);
// That relation, then the courses table on its normal course; true only when both are found.
bool AccederCoursNormalDeCoursSubstitut(TBaseXiZYV& ABase, uint32_t ANumeroCoursSubstitut);
// The same for the current course of the courses table.
bool AccederCoursNormalDuCoursCourant(TBaseXiZYV& ABase);

// Calls ARoutine(AParametre) for each relation of the normal course whose weeks meet ADomaine, in the
// order of the index by normal course, with the relation table on that relation and the courses table on
// its substitute course; stops at the first routine that answers true and answers that (false when none
// did or there is no relation).
using TRoutineSubstitut = bool (*)(void* AParametre);
bool ParcoursSubstitutsDeCoursNormal(TBaseXiZYV& ABase, uint32_t ANumeroCoursNormal, TRoutineSubstitut ARoutine,
                                     void* AParametre, const TypeDomaine& ADomaine);

}  // namespace nv
