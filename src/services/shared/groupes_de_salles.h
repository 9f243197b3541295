// The occupancy of rooms with several occurrences and the upkeep of the resources' priorities on the
// groups of rooms, as free routines the room service and the course operations call:
// - the occupancy (`TypeOccupSalle`): per place of the week, the weeks at each level of use, L0, L1, ...
//   Lk holding the weeks in which exactly k uses fall on that place (a new one: every week at L0); a use
//   added raises each of its weeks one level, a use removed lowers them (never below 0); its size is the
//   places times the highest simultaneous use plus one;
// - `OccupationMaxSalle`: the largest number of uses that a room, or a group and every room in it, has at
//   one place in one week: the normal courses placed in the week (fathers left out), then, on the same
//   occupancy, their cancelled weeks taken off and the replacement and permanence courses added; the
//   larger of the two counts;
// - `VerifierNombreDOccurencesSalle`: the verdict (0 to 13) on a new number of occurrences of a room; 0 to
//   4 accept it, 5 to 13 refuse it (`TypeVerdictOccurences` names them);
// - `RecalculerPrioritesGroupeDeSalles`: the teachers and classes that use a group (its normal non-father
//   courses, through the resources' precisions, a class part counting as its class) given priorities 1,
//   2, ... per genre, those already ranked first in their order, the new ones after in number order;
//   nothing written when the users did not change; the rewrite made in one transaction nested in the
//   current one, which a failure rolls back (the former priorities stay) and which raises nothing; the
//   priority records of other genres are kept;
// - `MettreAJourOccurrencesSalle`: what the course operations run on the rooms whose courses they changed:
//   for a room of several occurrences, its users given their priorities again over the whole year (the
//   recomputation above); nothing for a room of one occurrence or a missing one.
//
// Ownership: the bases and the lists are borrowed. Threads: the base's thread.
#pragma once

#include <cstdint>
#include <vector>

#include "core/domaine.h"
#include "core/listes.h"
#include "model/shared/genres_ressource.h"

namespace nv {

class TBaseXiZYV;
class TListeProxiesServicesInvocables;
class TServicesBaseTransactionnel;

// The levels of use of each place of the week.
struct TypeOccupSalle {
  std::vector<std::vector<TypeDomaine>> FOcc;
};

// The verdicts of a change of the number of occurrences.
enum TypeVerdictOccurences : uint8_t {
  VO_Inchange = 0,              // the new value is the current one
  VO_PremiereAugmentation = 1,  // one occurrence, in no group, gets more: the priorities to compute
  VO_Augmentation = 2,          // more occurrences, accepted
  VO_Diminution = 3,            // fewer, still more than one, accepted
  VO_RetourAUne = 4,            // down to one, accepted: the priorities to delete
  VO_UneDansUnGroupe = 5,       // one occurrence in a group may not get more
  VO_SalleInexistante = 6,      // the room does not exist
  VO_SousOccupation = 7,        // fewer than the present occupancy
  VO_SousMembres = 8,           // fewer than the members' occurrences
  VO_UnePourGroupe = 9,         // one occurrence for a group that has members
  VO_PlusDeCent = 10,           // more than 100
  VO_Zero = 11,                 // 0
  VO_UneSousOccupation = 12,    // one while the present occupancy is higher
  VO_AuDelaDuGroupeParent = 13  // more than the enclosing group leaves room for
};
// The verdicts that refuse the change.
inline constexpr uint8_t VerdictOccurencesMaxAccepte = VO_RetourAUne;

void InitialiserOccupation(TypeOccupSalle& AOccupation, uint32_t ANombrePlaces);
void AjouterOccupation(TypeOccupSalle& AOccupation, uint32_t APlace, const TypeDomaine& ADomaine);
void RetirerOccupation(TypeOccupSalle& AOccupation, uint32_t APlace, const TypeDomaine& ADomaine);
// The highest level, over every place, that has a week of ADomaine (0 when none above 0 has).
int32_t NiveauMaxOccupation(const TypeOccupSalle& AOccupation, const TypeDomaine& ADomaine);

int32_t OccupationMaxSalle(TBaseXiZYV& ABase, uint32_t ANumeroSalle, const TypeDomaine& ADomaine);
uint8_t VerifierNombreDOccurencesSalle(TBaseXiZYV& ABase, uint32_t ANumeroSalle, uint32_t ANombreDOccurences);

// Through the priority service of AListe: the new record's number, 0 when the creation failed.
uint32_t CreerPrioriteRessourceGroupeDeSalles(TListeProxiesServicesInvocables* AListe, uint32_t ANumeroGroupe,
                                              uint32_t ANumeroRessource, TypeGenreRessource AGenre, uint32_t APriorite);
// True when nothing failed (nothing is done for an empty array).
bool SupprimerPrioritesRessourceGroupeDeSalles(TListeProxiesServicesInvocables* AListe,
                                               const TCardinalDynArray& ANumeros);
// The rewrite on ABase, through the priority service of AListe, in a transaction of AService's base.
void RecalculerPrioritesGroupeDeSalles(TBaseXiZYV& ABase, TListeProxiesServicesInvocables* AListe,
                                       TServicesBaseTransactionnel& AService, uint32_t ANumeroGroupe);
void MettreAJourOccurrencesSalle(TBaseXiZYV& ABase, TListeProxiesServicesInvocables* AListe,
                                 TServicesBaseTransactionnel& AService, uint32_t ANumeroSalle);

}  // namespace nv
