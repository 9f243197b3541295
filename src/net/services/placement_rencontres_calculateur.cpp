// The solver's answers to the guardian imports (placement_rencontres_calculateur.h).
#include "net/services/placement_rencontres_calculateur.h"

#include "engine/placement/rencontres_calculateur.h"
#include "model/timetable/table_zyv_rencontres.h"
#include "model/timetable/types_cours.h"

namespace nv {

// Both methods hand over to the engine's solver and act on whichever meeting is current in ABase,
// so the caller must set it beforehand.
bool TPlacementRencontresCalculateur::RessourceBloqueeSurRencontreCourante(TBaseXiZYV& ABase,
                                                                           uint32_t ANumeroResponsable) {
  // The nv:: prefix is required: unqualified, the name would find this member itself and recurse
  // endlessly.
  return nv::RessourceBloqueeSurRencontreCourante(ABase, ANumeroResponsable);
}

void TPlacementRencontresCalculateur::RetirerRencontreCouranteDeLaGrille(TBaseXiZYV& ABase) {
  // MinutesParJour serves as "no place", being one past a day's last minute.
  PoserRencontreAvecCalculateur(ABase, TypeEtatCours::APoser, MinutesParJour, nullptr, true);
}

}  // namespace nv
