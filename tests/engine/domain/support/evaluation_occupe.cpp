// The naive evaluation of a course with the one rule "a resource holds one course at a time" (see the
// header).
#include "engine/domain/support/evaluation_occupe.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "core/domaine.h"
#include "engine/placement/support/ressources_naives.h"
#include "model/params/parametres_grille.h"
#include "model/timetable/base_xi_zyv.h"
#include "model/timetable/table_zyv_cours.h"
#include "model/timetable/types_cours.h"

namespace nv::test {

// Computes, for each start place of the week, the weeks on which the course cannot start there and
// the courses that block it. It first gathers the course's resources, then each resource's mask
// and occupants, and finally tests every place and week against them by brute force. ATravail only
// lends its storage, refilled on each call, while APlaces is resized and receives the result.
void EvaluerNaivement(TBaseXiZYV& B, uint32_t ACours, const TypeDomaine& ADomaine, const TypeInfoGrilleCalcul& AGrille,
                      TEvaluationNaive& ATravail, TPlacesEvaluees& APlaces) {
  using namespace ressources_naives;
  const uint32_t places = AGrille.PlacesParSemaine, parJour = AGrille.PlacesParJour;
  APlaces.Dimensionner(places);
  auto& ressources = ATravail.Ressources;
  const TypeCours k = B.FCours->Get(ACours);
  const uint32_t duree = std::max<uint32_t>(k.Duree, 1);
  const bool pere = k.Parente == TypeParenteCours::CoursPere;
  RessourcesDuCours(B, ACours, ADomaine, ressources, ATravail.Porteurs);

  for (auto& R : ressources) {
    // The mask: the weeks each offset needs the resource.
    Masque(
        B, k, pere, ATravail.Porteurs, ADomaine, duree,
        [&](const TypeRelationCoursRessource& r) {
          return DansLeMasque(B, R.Genre, R.Numero, r.GenreRessource, r.NumeroRessource);
        },
        R.Masque);
    // The mask must be filled by now: it narrows the weeks on which the search below looks for
    // occupants.
    R.Semaines = R.Semaines * Besoin(R.Masque);
    // The placed courses on the resource's weeks.
    R.Occupants.clear();
    PourChaqueCoursPlace(
        B, ACours, R.Semaines, places,
        [&](const TypeRelationCoursRessource& r) {
          return Liee(B, R.Genre, R.Numero, r.GenreRessource, r.NumeroRessource);
        },
        [&](uint32_t ANumero, const TypeCours& c, const TypeDomaine& ASemaines, uint32_t ADebut) {
          // Fin is inclusive and a zero duration counts as one place: a course at place 4 spans 4
          // to 4 with duration 0 or 1, and 4 to 5 with duration 2.
          R.Occupants.push_back({ANumero, ADebut, ADebut + std::max<uint32_t>(c.Duree, 1) - 1, ASemaines});
        });
  }

  // Per place, week, resource and placed course: an overlap test.
  for (uint32_t s = 0; s < places; ++s) {
    // The zero test comes first to avoid dividing by zero. With 8 places a day and duration 3,
    // start 5 fits (5 + 3 = 8) while start 6 does not (9 > 8).
    const bool horsGrille = parJour == 0 || s % parJour + duree > parJour;
    ATravail.GenantsPlace.clear();
    TypeDomaine impossibles;
    for (int w = 1; w <= TypeDomaine::SemaineMax; ++w) {
      if (!ADomaine.Contient(w)) continue;
      if (horsGrille) {
        // Starts off the grid are impossible without any blocker being recorded.
        impossibles.Inclure(w);
        continue;
      }
      for (const auto& R : ressources)
        for (const auto& o : R.Occupants) {
          if (!o.Semaines.Contient(w)) continue;
          bool rencontre = false;
          // Each offset is tested with its own mask. With duration 2, start 3 and an occupant on 4
          // to 5, offset 0 misses and offset 1 meets it at place 4, provided the mask needs the
          // resource there that week.
          for (uint32_t d = 0; d < duree && !rencontre; ++d)
            rencontre = R.Masque[d].Contient(w) && s + d >= o.Debut && s + d <= o.Fin;
          if (!rencontre) continue;
          impossibles.Inclure(w);
          ATravail.GenantsPlace[o.Cours].Inclure(w);
        }
    }
    APlaces.Impossibles[s] = impossibles;
    // The map has merged the weeks of a course met through several resources, and its key order
    // gives the ascending blockers that whole comparisons rely on.
    for (const auto& [cours, semaines] : ATravail.GenantsPlace) APlaces.Genants[s].emplace_back(cours, semaines);
  }
}

}  // namespace nv::test
