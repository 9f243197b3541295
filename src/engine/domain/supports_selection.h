// The small routines the selection form and the list displays share below the windows:
//
// - the three-state choice of MEF lines: each item has a kind and a state; a click turns state 0 into 1,
//   1 into 2 for an item of kind 2 (else back to 0), and 2 into 0; a whole list can be set to one state;
// - the common calendar of a course sheet's rubrics (`CalendrierCommunDesRubriques`): over the group,
//   class and class-part rubrics of a resource other than 0, the display rank (1 or 2, 0 for none) of the
//   resource's calendar; the answer is 0 when no calendar was met, the common rank when every met
//   resource has the same, 3 as soon as two differ (3 stands for a mix of the two ranks);
// - whether a course is placed (imposed or placed) and its places [Place, Place + Duree) meet a span;
// - a resource of the current course replaced on some weeks through the course service, its components
//   followed unless told not to, the closed weeks too when told (`ModifierRessourceDuCoursCourant`; a
//   refusal or an error of the service changes nothing and is not raised), and the groups of the current
//   course that have a class or a class part among their components taken off it on some weeks, and off
//   each child of a father course (`RetirerGroupesDeLaComposante`; nothing for another kind, nor for
//   number 0), the components left alone and the closed weeks included;
// - whether the current resource of a kind is taken while the current council sits
//   (`RessourceOccupeePendantConseil`): never when the council's course is not placed; otherwise, with
//   the council status asked, when another council course of the council's session holding the resource
//   on the working weeks is placed over the council's places; with a teaching status asked (normal,
//   substitute, cancelled, study), when a course of those statuses holding the resource, other than a
//   father course, falls in the session over the council's places; the courses and sessions keep their
//   current articles;
// - a pole's coordinator (0 for a missing pole; the poles' current article kept);
// - whether a link of two class parts (first, second) or of a pole and a teacher exists: the found
//   record becomes current, except in the form that keeps the table's current article;
// - the class-MEF service of a proxy list (raising as the list does when it has none), and the creation
//   of a class-MEF relation through it, the relation created made current (false when the service is
//   missing or raises, or the created relation cannot be reached).
//
// No state. Threads: the thread that works on the base.
#pragma once

#include <cstdint>
#include <vector>

#include "core/domaine.h"
#include "core/interface.h"

namespace nv {

enum class TypeGenreRessource : uint8_t;
class IServiceRelationClasseMEF;
class TBaseXiZYV;
class TListeProxiesServicesInvocables;
class TRubrique;

struct TypeElementSelectionMEF {
  uint8_t Genre = 0;
  uint8_t Etat = 0;
};

// The item's new state.
uint8_t ChangerEtatSelectionMEF(TypeElementSelectionMEF& AElement);
void FixerEtatSelectionMEF(std::vector<TypeElementSelectionMEF>& AElements, uint8_t AEtat);

uint32_t CalendrierCommunDesRubriques(TBaseXiZYV& ABase, const std::vector<TRubrique*>& ARubriques);

bool CoursPoseChevauche(TBaseXiZYV& ABase, uint32_t ACours, uint32_t APlace, uint32_t ADuree);

void ModifierRessourceDuCoursCourant(TBaseXiZYV& ABase, TypeGenreRessource AGenre, uint32_t ARemplacee,
                                     uint32_t ARemplacante, const TypeDomaine& ADomaine, bool AGererComposantes,
                                     bool AAussiDomaineCloture);
void RetirerGroupesDeLaComposante(TBaseXiZYV& ABase, TypeGenreRessource AGenre, uint32_t ANumero,
                                  const TypeDomaine& ADomaine);

// AStatuts: a set of course statuses, bit n for the status of value n.
bool RessourceOccupeePendantConseil(TBaseXiZYV& ABase, TypeGenreRessource AGenre, uint8_t AStatuts);

uint32_t CoordinateurDuPole(TBaseXiZYV& ABase, uint32_t APole);

bool RelationPartiesDeClasseExiste(TBaseXiZYV& ABase, uint32_t APartie1, uint32_t APartie2);
bool RelationProfPoleExiste(TBaseXiZYV& ABase, uint32_t APole, uint32_t AProfesseur);
bool RelationProfPoleExisteSansDeplacer(TBaseXiZYV& ABase, uint32_t APole, uint32_t AProfesseur);

IPtr<IServiceRelationClasseMEF> GetServiceRelationClasseMEF(TListeProxiesServicesInvocables* AListeProxies);
bool CreerRelationClasseMEF(TBaseXiZYV& ABase, uint32_t AClasse, uint32_t AMEF);

}  // namespace nv
