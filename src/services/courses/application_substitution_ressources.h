// The application of a week-by-week substitution of rooms as an operation of the course-resource service
// (`IServiceRessourceCoursDirect.AppliquerSubstitutionRessources`, reached from the course interface):
// every key must be an existing relation and every week's value 0 or an existing room, else
// `EExceptionArticleInexistant` before anything is written; then the applier
// (engine/domain/applicateur_substitution_ressource.h) runs on all the courses in a transaction of the
// base, committed on success, rolled back when the applier answers false (a course not taken off the
// grid, a transfer of weeks refused, a course that could not be put back), which raises `EEtapeRefusee`
// "Problème application de la substitution ressources", and rolled back when an exception passes. The
// rooms of several occurrences the substitution met go, once the courses are back, to the room-occurrence
// update given (the course-resource service gives the shared-table services' one).
//
// The base given must be the current one; the substitution is taken onto its rank, whatever rank it
// names (one read from a client's stream names none of the server's). No state. Threads: the base's.
#pragma once

#include "engine/domain/applicateur_substitution_ressource.h"
#include "engine/domain/substitution_ressources.h"

namespace nv {

class TBaseXiZYV;

inline constexpr const char* MsgProblemeSubstitutionRessources = "Problème application de la substitution ressources";

void AppliquerSubstitutionRessourcesEnTransaction(
    TBaseXiZYV& ABase, TSubstitutionRessources& ASubst,
    TApplicateurSubstitutionRessource::TMiseAJourOccurrencesSalle AMiseAJourOccurrences);

}  // namespace nv
