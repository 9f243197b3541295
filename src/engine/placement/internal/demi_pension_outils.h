// Helpers shared by the files of the half-board constraints (contraintes_demi_pension.h): the base of a
// constraint, the weeks of a domain walked from its bits, the grid's meal days, the evaluated course's
// weekly mask and the per-start entries of a day and week. Internal to the engine's library.
#pragma once

#include <algorithm>
#include <bit>
#include <cstdint>

#include "core/bits.h"
#include "core/domaine.h"
#include "engine/placement/contexte_contraintes.h"
#include "engine/placement/contraintes.h"
#include "engine/placement/contraintes_demi_pension.h"
#include "engine/placement/masque_cours.h"
#include "engine/placement/types_moteur.h"
#include "model/params/parametres_grille.h"

namespace nv::demi_pension {

// The days of a week the half-day records and the meal days hold.
inline constexpr uint32_t JoursMax = 7;

inline TBaseXiZYV* BaseDe(const TContrainte& AContrainte) { return AContrainte.BaseXiZYV(); }

// AAction(w) for each week of the domain, ascending (the weeks read from the domain's bits).
template <class F>
void ParSemaine(const TypeDomaine& ADomaine, F&& AAction) {
  for (uint64_t reste = ADomaine.ValeurMasquee(); reste != 0; reste &= reste - 1) AAction(std::countr_zero(reste));
}

// The day is one of the grid's meal days.
inline bool JourRepas(const TParametresGrille& AGrille, uint32_t AJour) {
  return AJour < JoursMax && AGrille.JoursConcernesDemiPension()[AJour];
}

// The days of the grid, at most JoursMax.
inline uint32_t NombreJours(const TypeInfoGrilleCalcul& AInfo) { return std::min(AInfo.JoursParSemaine, JoursMax); }

// The weekly mask of the evaluated course seen from its start: the first and last offsets of the week
// (none when the last is below the first) and the offsets used.
inline TypeMasqueSemaine MasqueDeSemaine(const TMasqueCours* AMasque, int32_t ASemaine) {
  TypeMasqueSemaine m;
  if (!AMasque) return m;
  m.Premiere = AMasque->PlacesDebut().Valeur(ASemaine);
  m.Derniere = AMasque->PlacesFin().Valeur(ASemaine);
  m.Places = AMasque->MasqueHebdomadaire(ASemaine, 0);
  return m;
}

// The per-start entries of a day and week from its DJAvant, into a list of the context (left empty when
// the course does not fit in a day or uses no offset that week).
void RemplirEntreesDJ(TypeEntreesDJ& AEntrees, const TypeLimitesDemiJournees& AAvant, BitSet ALibres,
                      const TypeDemiPension& ADemiPension, uint32_t APlacesParJour, uint32_t ADuree,
                      const TypeMasqueSemaine& AMasque, bool AEntier);

}  // namespace nv::demi_pension
