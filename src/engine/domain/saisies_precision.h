// The precision entries (`TXiSaisiePrecision`) seen from the model: finding the entries of a
// course-resource relation or of the current course, and creating, changing or deleting entries through
// the precision-entry service (`IServiceSaisiePrecision`), so that every change goes through the
// server's checks and modification commands. An entry is identified by its relation and its group
// index; the table keeps an index on that pair (negative group indexes are valid keys).
//
// The changes answer false, without a message, when the service raises (it reports to the user through
// its own channel) or when no service is registered. The walks save the precision-entry table's current
// article and put it back, whatever the way out; their routine may move the table.
//
// Everything works on the current base (`BaseZyvCourante`); without one the answers are false or empty.
// No state. Threads: the thread that works on the current base.
#pragma once

#include <cstdint>
#include <functional>

#include "core/domaine.h"
#include "core/listes.h"
#include "model/timetable/service_zyv_saisie_precision.h"
#include "model/timetable/table_zyv_saisie_precision.h"

namespace nv {

class TBaseXiZYV;

// A routine given to the walks: called with the table on an entry and the caller's data; true stops.
using TRoutineSaisiePrecision = std::function<bool(void* ADonnees)>;

// The base's proxy of the service; nil when none is registered.
IPtr<IServiceSaisiePrecision> GetServiceSaisiePrecision(TBaseXiZYV& ABase);
// Positions the table on the entry of that relation and group; true when it exists.
bool SaisiePrecisionExiste(uint32_t ARelation, int32_t AIndiceGroupe);
// The relation's entries in (relation, group) order, the table on each; the first true stops the walk
// and is answered. An entry deleted by the routine before its turn is skipped.
bool ParcoursSaisiesPrecisionDeRelation(uint32_t ARelation, const TRoutineSaisiePrecision& ARoutine,
                                        void* ADonnees = nullptr);
// The distinct group indexes of the relation's entries, ascending.
TIntegerDynArray IndicesGroupesPrecisionDeRelation(uint32_t ARelation);
// The entries of each relation of the current course whose weeks meet the domain, relation by relation
// in the course's relation order.
bool ParcoursSaisiesPrecisionDuCoursCourantSurDomaine(const TRoutineSaisiePrecision& ARoutine, void* ADonnees,
                                                      const TypeDomaine& ADomaine);
// The article numbers of those entries, ascending.
EnsembleCardinal SaisiesPrecisionDuCoursCourantSurDomaine(const TypeDomaine& ADomaine);

// Creates an entry from the record, then positions the table on it.
bool CreerSaisiePrecision(TypeSaisiePrecision ASaisie);
bool SupprimerSaisiePrecision(uint32_t ANumero);
bool ModifierFormeSaisiePrecision(uint32_t ANumero, TypeFormePrecision AForme);
bool ModifierFormeSaisiePrecisionCourante(TypeFormePrecision AForme);
bool ModifierSaisiePrecision(uint32_t ANumero, TypeSaisiePrecision ASaisie);
bool ModifierSaisiePrecisionCourante(TypeSaisiePrecision ASaisie);
// Stores the record: a subject 0 becomes the empty subject, an alternation 0 the empty alternation, a
// weighting 0 the neutral weighting; then the entry of the same relation and group is modified, or
// created when there is none.
bool EnregistrerSaisiePrecision(TypeSaisiePrecision ASaisie);

}  // namespace nv
