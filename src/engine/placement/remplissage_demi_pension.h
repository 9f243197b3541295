// The filling of the half-board's meal services: lunch is served in up to four successive services
// (the grid block's half-board, model/params/parametres_grille.h) and a class can eat only in a service
// whose places are all free in its timetable that day. The filling of a service, for a week and a
// timetable day, is the number of classes that have exactly one free active service that day and so
// must eat in it; a class with two or more free services counts in none, a class with none counts
// nowhere (and is a problem for the incremental update).
//
// A service is free when each of its places lies in the half-board window and is not occupied in the
// class's annual timetable (engine/domain/zyv_annuel.h: the class with its parts' courses, groups not
// included); a place is occupied when the value part of its cell is not zero (flags are no occupation).
// Only active services count; a service of no place is never free.
//
// The working table is the engine state's `RemplissageDemiPension` (etat_moteur.h), [service][week-1][day].
// `CalculerRemplissageDemiPension` recomputes it from every class of the base and compares it with the
// grid block's filling or stores it there. `ControlerDemiPensionDesClasses` adjusts it for one course
// placed or removed, reading only the day of the course of each class concerned straight from the
// class's relations (with the annual timetable's rules on which courses occupy which weeks), and
// answers true when that cannot be done, the caller then recomputing. `ChargerRemplissageDemiPension`
// copies the stored filling into the working table and `StockerRemplissageDemiPension` writes it back,
// one service call per service. The filling is maintained when the half-board is on and either its own
// distribution flag or the calculator's is set (`RemplissageDemiPensionMaintenu`).
//
// The four reads on the services (`FinMinimaleServicesActifs`...) change nothing. A base without a grid
// block answers the neutral values (no service active, half-board off).
//
// No table position is moved (the annual timetable puts back those it moves). The stores go through the
// base's grid-parameters service; its exceptions reach the caller, and a base without that service
// stores nothing.
//
// Threads: the thread that works on the base (the working table is the base's, without a lock).
#pragma once

#include <cstdint>

#include "core/domaine.h"
#include "core/listes.h"
#include "model/shared/genres_ressource.h"
#include "model/timetable/remplissage_services.h"

namespace nv {

class TBaseXiZYV;

// The colours of `CouleurDemiPension`, in blue-green-red order: green when the half-board is on,
// magenta when it is off.
inline constexpr uint32_t CouleurDemiPensionActive = 0x00FF00;
inline constexpr uint32_t CouleurDemiPensionInactive = 0xFF00FF;

// --- Reads on the services of the base ---

// The smallest end among the active services; the places per day when none is active.
uint32_t FinMinimaleServicesActifs(TBaseXiZYV& ABase);
// The largest start among the active services; 0 when none is active.
uint32_t DebutMaximalServicesActifs(TBaseXiZYV& ABase);
// `CouleurDemiPensionActive` when the half-board is on, else `CouleurDemiPensionInactive`.
uint32_t CouleurDemiPension(TBaseXiZYV& ABase);
// 0 when the half-board is off. Otherwise the services from 0 while they are active (the first inactive
// one stops the walk), each of length end - start or the largest Integer (`EntierPlusInfini`) when its
// end is not after its start; the smallest length, 0 when no service is active.
uint32_t DureeMinimaleServicesActifs(TBaseXiZYV& ABase);

// --- The filling ---

// The half-board is on and its filling is maintained (its own flag or the calculator's).
bool RemplissageDemiPensionMaintenu(TBaseXiZYV& ABase);

// Counts one class-day (ACasesJour: the places-per-day cells of the day) into the working table
// (AIncrementer) or takes it out, in the cell of its only free service for the week (1..52) and the day
// (0..6). True when there is a problem: no free service, or, taking out, the cell already at 0 (left so).
// Two free services or more change nothing and are no problem. A week or day outside the table is a
// problem and changes nothing.
bool CompterServicesDemiPensionJour(TBaseXiZYV& ABase, const uint32_t* ACasesJour, uint32_t ASemaine, uint32_t AJour,
                                    bool AIncrementer);

// The half-board is on, the kind is a class or a class part, and the course's places in the day (from
// APlaceDansJour, ADureeMoins1 + 1 of them) meet the half-board window: a course running over the whole
// window touches it too.
bool CoursToucheDemiPension(TBaseXiZYV& ABase, TypeGenreRessource AGenre, uint32_t APlaceDansJour,
                            uint32_t ADureeMoins1);

// The incremental update for one course at the absolute place (a child's too) for the duration, called
// with the course in its place: before its removal (decrement) or after its placement (increment). The
// classes of the relations (a class, a class part's class) whose weeks meet ADomaine and
// ADomaineControle and whose course touches the half-board are taken once each, on the weeks of their
// relations within ADomaineControle; the other relations are passed over (the scan goes on). For each
// such week where the course changes the class's day, the day is counted out as it was and in as it is
// (without the course then with it on increment, the reverse on decrement), so that the table stays
// what a recomputation would give. True when a count is a problem (no free service, or a cell to take
// out already at 0): the caller must then recompute the whole filling (the table is left part-way).
// Nothing is done, false, when neither distribution flag is set, for a duration 0 or for a place
// outside the grid.
bool ControlerDemiPensionDesClasses(TBaseXiZYV& ABase, const TCardinalDynArray& ARelations, uint32_t APlace,
                                    uint32_t ADuree, const TypeDomaine& ADomaine, bool AIncrementer,
                                    const TypeDomaine& ADomaineControle);

// Recomputes the working table from every class of the base in name order, the reserved empty class
// (the first in that order) left out. With AComparerSeulement, true when the grid block's stored filling
// equals it; otherwise it is stored (one call per service) and the answer is true. True, nothing done,
// when the filling is not maintained.
bool CalculerRemplissageDemiPension(TBaseXiZYV& ABase, bool AComparerSeulement);

// The grid block's stored filling copied into the working table (cleared without a grid block).
void ChargerRemplissageDemiPension(TBaseXiZYV& ABase);
// The working table stored, service 0 to 3, through the grid-parameters service; nothing without it.
void StockerRemplissageDemiPension(TBaseXiZYV& ABase);

}  // namespace nv
