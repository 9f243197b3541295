// Refusal lists and placement results.
#include "engine/domain/codes_refus.h"

#include <algorithm>

namespace nv {

void RefusEnChaine(const TypeRefus& ARefus, std::string& AChaine) {
  AChaine = "[ ";
  // Each code leaves its own separator, the last one included: codes 3 and 7 give "[ 3, 7, ]" and
  // an empty set gives "[ ]".
  for (size_t code = 0; code < NombreCodesRefus; ++code)
    if (ARefus.Contient(static_cast<TypeCodeRefus>(code))) AChaine += std::to_string(code) + ", ";
  AChaine += "]";
}

void RefusMultipleEnRefus(const TypeRefusMultiple& AListe, TypeRefus& ARefus) {
  ARefus = TypeRefus();
  // The set is emptied first, so earlier contents are lost, as are the counts. Codes outside the
  // range of the set are skipped rather than included.
  for (const TypeRefusCompte& r : AListe)
    if (static_cast<size_t>(r.Code) < NombreCodesRefus) ARefus.Inclure(r.Code);
}

TypeRefus RefusDeRefusMultiple(const TypeRefusMultiple& AListe) {
  TypeRefus refus;
  RefusMultipleEnRefus(AListe, refus);
  return refus;
}

void AjouterCodeRefus(TypeRefusMultiple& AListe, TypeCodeRefus ACode) {
  // The search before the append keeps a single record per code, in the order in which codes first
  // appeared.
  auto it = std::find_if(AListe.begin(), AListe.end(), [&](const TypeRefusCompte& r) { return r.Code == ACode; });
  if (it != AListe.end())
    ++it->Nombre;
  else
    AListe.push_back({ACode, 1});
}

bool AjouterRefus(TypeRefusMultiple& AListe, const TypeRefus& ARefus) {
  for (size_t code = 0; code < NombreCodesRefus; ++code)
    if (ARefus.Contient(static_cast<TypeCodeRefus>(code))) AjouterCodeRefus(AListe, static_cast<TypeCodeRefus>(code));
  return !ARefus.EstVide();
}

bool AjouterPremierRefus(TypeRefusMultiple& AListe, const TypeRefus& ARefus) {
  for (size_t code = 0; code < NombreCodesRefus; ++code)
    if (ARefus.Contient(static_cast<TypeCodeRefus>(code))) {
      // Leaving at the first hit is what limits the addition to the lowest code.
      AjouterCodeRefus(AListe, static_cast<TypeCodeRefus>(code));
      return true;
    }
  return false;
}

void FusionnerRefusMultiples(TypeRefusMultiple& ACible, const TypeRefusMultiple& ASource) {
  for (const TypeRefusCompte& source : ASource) {
    // For example, (3,2) merged with (3,1) and (5,4) gives (3,3) and (5,4).
    auto it =
        std::find_if(ACible.begin(), ACible.end(), [&](const TypeRefusCompte& r) { return r.Code == source.Code; });
    if (it != ACible.end())
      it->Nombre += source.Nombre;
    else
      ACible.push_back(source);
  }
}

bool PlacementRefuse(const TypeResultatPlacement& AResultat) {
  // Blocking conditions that come with `CousinsGenants` are no refusal by themselves, whereas a
  // code in `Refus` is enough alone.
  return (!AResultat.ConditionsBloquantes.EstVide() && AResultat.CousinsGenants.empty()) || !AResultat.Refus.EstVide();
}

bool ViderResultatPlacement(TypeResultatPlacement& AResultat) {
  AResultat.CousinsGenants.clear();
  AResultat.ConditionsBloquantes = TypeObstaclesSuperposition();
  AResultat.Refus = TypeRefus();
  // The constant false lets a caller clear the result and report failure in one return statement.
  return false;
}

}  // namespace nv
