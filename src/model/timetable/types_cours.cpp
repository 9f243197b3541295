// The conversions of the course enumerations.
#include "model/timetable/types_cours.h"

namespace nv {

// Only Impose gives a lock. A Pose course stands at its place too (`EstPlace`), yet it comes out
// as NonVerrouille, like EnEchec and APoser.
TypeVerrou VerrouDEtatCours(TypeEtatCours AEtat) {
  return AEtat == TypeEtatCours::Impose ? TypeVerrou::VerrouilleMemePlace : TypeVerrou::NonVerrouille;
}

TypeModeRepartition ModeRepartitionDeModeRepartitionCours(TypeModeRepartitionCours AMode) {
  switch (AMode) {
    case TypeModeRepartitionCours::rModeRepartitionQuelconque: return TypeModeRepartition::Personnalise;
    case TypeModeRepartitionCours::rModeRepartitionStd: return TypeModeRepartition::Simple;
    case TypeModeRepartitionCours::rModeRepartitionQuinzaines: return TypeModeRepartition::SimpleQ;
    case TypeModeRepartitionCours::rModeRepartitionAlternance: return TypeModeRepartition::Alterne;
    case TypeModeRepartitionCours::rModeRepartitionAlternanceQuinzaines: return TypeModeRepartition::AlterneQ;
  }
  // Reached only when AMode holds a byte that is none of the five enumerators, as the switch has
  // no default.
  return TypeModeRepartition::Aucun;
}

void NeRienFaire() {}

}  // namespace nv
