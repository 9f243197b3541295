// A placement as the course table, the queries, the engine, the services and the displays pass it
// (`TypePlaceEtDuree`): a place of the week grid (day x places per day + place of the day, or of a
// session's grid for a council), a duration in places, the week kind and the weeks concerned.
//
// `TypeObstaclesSuperposition` is the set of the obstacle kinds that block a placement (12 kinds, bits
// 0 to 11 of a 2-byte set), as a placement result or a substitute-placement error carries it.
//
// `Initialiser` gives the empty value (place 0, duration 0, every week of the fortnight, no week);
// `Create` gives a value whose every byte, padding included, is set: it can be compared or written
// byte for byte. A plain value; any thread.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "core/domaine.h"
#include "model/shared/genres_semaines.h"

namespace nv {

NV_ENUM(TypeObstacleSuperposition, uint8_t, rasGenantsVerrouillesRouges, rasGenantsClotures, rasGenantsCollectifs,
        rasGenantsSimples, rasGenantsFreres, rasGenantsSimplesDontSubstituts, rasGenantsSimplesDontNormaux,
        rasGenantsAvecResiduIllicite, rasHorsGrille, rasRessourceAbsente, rasJourFerie, rasDomaineCoursVide)
inline constexpr size_t NombreObstaclesSuperposition = 12;
using TypeObstaclesSuperposition = TEnsemble<TypeObstacleSuperposition, NombreObstaclesSuperposition>;

struct TypePlaceEtDuree {
  uint32_t Place = 0;
  uint32_t Duree = 0;
  TypeGenrePeriode Periode = TypeGenrePeriode::SemaineAB;
  TypeDomaine Domaine;

  static void Initialiser(TypePlaceEtDuree& AValeur) {
    AValeur.Place = 0;
    AValeur.Duree = 0;
    AValeur.Periode = TypeGenrePeriode::SemaineAB;
    AValeur.Domaine = TypeDomaine::DomaineVide();
  }
  static TypePlaceEtDuree Create(uint32_t APlace, uint32_t ADuree, TypeGenrePeriode APeriode,
                                 const TypeDomaine& ADomaine) {
    TypePlaceEtDuree valeur;
    std::memset(static_cast<void*>(&valeur), 0, sizeof valeur);
    valeur.Place = APlace;
    valeur.Duree = ADuree;
    valeur.Periode = APeriode;
    valeur.Domaine = ADomaine;
    return valeur;
  }
};

using TPlaceEtDureeDynArray = std::vector<TypePlaceEtDuree>;

}  // namespace nv

NV_RECORD(nv::TypePlaceEtDuree, Place, Duree, Periode, Domaine)
