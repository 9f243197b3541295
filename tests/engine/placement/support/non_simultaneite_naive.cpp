// The naive evaluation of a course with the rules of non-simultaneity (see the header).
#include "engine/placement/support/non_simultaneite_naive.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <stdexcept>
#include <vector>

#include "core/domaine.h"
#include "engine/placement/support/ressources_naives.h"
#include "model/params/parametres_annee.h"
#include "model/shared/table_drv_professeur.h"
#include "model/shared/table_drv_relation_salles.h"
#include "model/shared/table_drv_salle.h"
#include "model/timetable/base_xi_zyv.h"
#include "model/timetable/diagnostic.h"
#include "model/timetable/table_zyv_cours.h"
#include "model/timetable/table_zyv_relation_cours_ressource.h"
#include "model/timetable/types_cours.h"

namespace nv::test {

namespace non_simultaneite_naive {

using G = TypeGenreRessource;

// A stored count of zero is raised to one, and a number without an article falls through to the
// final return, so callers can subtract from the result or compare it with 1 without testing for
// zero.
uint32_t Occurrences(TBaseXiZYV& B, G AGenre, uint32_t ANumero) {
  if (AGenre == G::Professeur)
    if (const auto* p = B.FProfesseur->GetArticle(ANumero)) return std::max<uint32_t>(p->FContenu.NombreDoccurences, 1);
  if (AGenre == G::Salle)
    if (const auto* s = B.FSalle->GetArticle(ANumero)) return std::max<uint32_t>(s->FContenu.NombreDOccurences, 1);
  return 1;
}
// Scans the relations by ascending number and stops at the first one naming the room: if a room
// had several, only the lowest-numbered would count.
uint32_t GroupeDe(TBaseXiZYV& B, uint32_t ASalle) {
  for (uint32_t n = 1; n <= B.FRelationSalles->NumeroMax(); ++n)
    if (const auto* l = B.FRelationSalles->GetArticle(n); l && l->FContenu.NumeroSalle == ASalle)
      return l->FContenu.NumeroGroupe;
  return 0;
}
// Climbs with GroupeDe until a group has no group of its own. A room in no group gives 0, not
// itself. The bound of 64 steps ends the climb if the relations form a loop.
uint32_t RacineDe(TBaseXiZYV& B, uint32_t ASalle) {
  uint32_t racine = 0;
  for (uint32_t g = GroupeDe(B, ASalle), n = 0; g != 0 && n < 64; g = GroupeDe(B, g), ++n) racine = g;
  return racine;
}

namespace {

using ressources_naives::Masque;

// The placed courses on the relations the test keeps, over the weeks, in the order of the relations: cut
// at the end of their day, within the weeks of their week kind, none of no duration.
template <class F>
void Occupants(TBaseXiZYV& B, uint32_t ACours, const TypeDomaine& ASemaines, const TypeInfoGrilleCalcul& AGrille,
               F&& AGarder, std::vector<TNonSimultaneiteNaive::Occupant>& AOccupants) {
  AOccupants.clear();
  ressources_naives::PourChaqueCoursPlace(
      B, ACours, ASemaines, AGrille.PlacesParSemaine, AGarder,
      [&](uint32_t, const TypeCours& c, const TypeDomaine& ASemainesCours, uint32_t ADebut) {
        const TypeDomaine semaines = ASemainesCours * B.FParametresAnnee->DomaineDeGenrePeriode(c.Periode);
        // A zero duration must leave here: the end computed below would fall before the start, and
        // from place 0 the unsigned subtraction would wrap and be cut to the end of the day,
        // holding all of it.
        if (c.Duree == 0 || semaines.EstVide()) return;
        // Last place of the start's day. With 10 places a day, a start at 23 gives (2 + 1) * 10 -
        // 1 = 29, so a course of 9 places ends at 29 rather than 31.
        const uint32_t finJour = (ADebut / AGrille.PlacesParJour + 1) * AGrille.PlacesParJour - 1;
        AOccupants.push_back(
            {ADebut, std::min(ADebut + c.Duree - 1, finJour), semaines, c.Etat == TypeEtatCours::Impose});
      });
}

}  // namespace
}  // namespace non_simultaneite_naive

void EvaluerNonSimultaneiteNaivement(TBaseXiZYV& B, uint32_t ACours, const TypeDomaine& ADomaine,
                                     const TypeInfoGrilleCalcul& AGrille, TNonSimultaneiteNaive& ATravail,
                                     TPlacesCausees& APlaces) {
  using G = TypeGenreRessource;
  using D = TypeDiagnostic;
  using namespace non_simultaneite_naive;
  const uint32_t places = AGrille.PlacesParSemaine, parJour = AGrille.PlacesParJour;
  // Clears earlier results, so an evaluation that adds its causes to the same APlaces has to run
  // after this one.
  APlaces.Dimensionner(places);
  const TypeCours k = B.FCours->Get(ACours);
  const uint32_t duree = std::max<uint32_t>(k.Duree, 1);
  const bool pere = k.Parente == TypeParenteCours::CoursPere;
  TXiRelationCoursRessource& relations = *B.FRelationCoursRessource;
  // With 10 places a day and 3 places to hold, start 17 fits (7 + 3 = 10) and start 18 does not (8
  // + 3 = 11).
  const auto dansLaGrille = [&](uint32_t s) { return s % parJour + duree <= parJour; };
  if (k.Duree > 1)
    for (uint32_t s = 0; s < places; ++s)
      if (!dansLaGrille(s)) APlaces.Interdire(s, D::DiagHorsGrille, ADomaine);

  // The resources and the courses that hold the course's places.
  auto& ressources = ATravail.Ressources;
  auto& porteurs = ATravail.Porteurs;
  ressources_naives::RessourcesDuCours(B, ACours, ADomaine, ressources, porteurs);
  // The need counted in `groupe` reads the relations of ACours alone, so rooms held through a
  // parent's children would be missed.
  if (pere)
    for (const auto& R : ressources)
      if (R.Genre == G::Salle) throw std::logic_error("a parent holding rooms is not covered");

  // One rule over the occupants of a resource or an entry: per start within the grid, week and offset
  // needing it, the occupants holding that place (AExiste: whether the start is refused, with its causes).
  auto& occupants = ATravail.Occupants;
  // AMasque needs at least `duree` entries. AJuger may run several times for one start and week,
  // once per offset needing the resource; this is harmless because Interdire only unites weeks.
  const auto parcourir = [&](const std::vector<TypeDomaine>& AMasque, const TypeDomaine& ASemaines, auto&& AJuger) {
    for (uint32_t s = 0; s < places; ++s) {
      if (!dansLaGrille(s)) continue;
      for (int w = 1; w <= TypeDomaine::SemaineMax; ++w) {
        if (!ASemaines.Contient(w)) continue;
        for (uint32_t o = 0; o < duree; ++o)
          if (AMasque[o].Contient(w)) AJuger(s, w, s + o);
      }
    }
  };
  const auto semaine = [](int w) {
    TypeDomaine d;
    d.Inclure(w);
    return d;
  };

  // An entry of several rooms: the course's need of it, the courses holding it counted place by place.
  const auto groupe = [&](uint32_t AGroupe, const std::vector<TypeDomaine>& AMasque, const TypeDomaine& ASemaines,
                          const TypeDomaine& ADomaineBesoin) {
    const uint32_t occurrences = Occurrences(B, G::Salle, AGroupe);
    if (occurrences < 2) return;
    std::array<uint32_t, TypeDomaine::SemaineMax + 1> besoin{};
    for (uint32_t n = 1; n <= relations.NumeroMax(); ++n) {
      const auto* r = relations.GetArticle(n);
      if (!r || r->FContenu.NumeroCours != ACours || r->FContenu.GenreRessource != G::Salle) continue;
      const uint32_t salle = r->FContenu.NumeroRessource;
      // The alternatives count a relation once even if several hold. Groups strictly between the
      // direct and the outermost one don't match: for a room in A, itself in B, itself in C, the
      // relation counts for A and C but not for B.
      if (salle != AGroupe && GroupeDe(B, salle) != AGroupe && RacineDe(B, salle) != AGroupe) continue;
      for (int w = 1; w <= TypeDomaine::SemaineMax; ++w)
        if ((r->FContenu.DomaineRelation * ADomaineBesoin).Contient(w)) ++besoin[w];
    }
    // The largest weekly need applies to every week, even those where the course needs fewer
    // rooms.
    const uint32_t n = *std::max_element(besoin.begin(), besoin.end());
    uint32_t libres = 0;
    if (occurrences < n) {
      for (uint32_t p = 0; p < places; ++p) APlaces.Interdire(p, D::DiagOccupe, ASemaines);
    } else {
      // With 5 occurrences and a need of 2, this gives 4: once 4 other courses hold the entry,
      // only one room is left.
      libres = occurrences - n + 1;
    }
    // When the occurrences are too few, `libres` stays 0 and the threshold becomes 1, so the count
    // below still adds its causes wherever at least one course is present.
    const uint32_t seuil = std::max<uint32_t>(libres, 1);
    Occupants(
        B, ACours, ASemaines, AGrille,
        [&](const TypeRelationCoursRessource& r) {
          return r.GenreRessource == G::Salle && r.NumeroRessource == AGroupe;
        },
        occupants);
    parcourir(AMasque, ASemaines, [&](uint32_t s, int w, uint32_t q) {
      // `premierImpose` is the 1-based rank of the first imposed course among those counted here,
      // 0 if none; it therefore depends on the order in which Occupants lists them.
      uint32_t compte = 0, premierImpose = 0;
      for (const auto& o : occupants)
        if (o.Semaines.Contient(w) && o.Debut <= q && q <= o.Fin) {
          ++compte;
          if (o.Impose && premierImpose == 0) premierImpose = compte;
        }
      if (compte < seuil) return;
      APlaces.Interdire(s, D::DiagPicOccupation, semaine(w));
      // With a threshold of 2 and three courses, an imposed one at rank 3 gives both causes, since
      // the first two are free of it; at rank 2 or 1 it gives only DiagOccupeVerrouilleDure.
      if (premierImpose == 0 || premierImpose > seuil) APlaces.Interdire(s, D::DiagOccupe, semaine(w));
      if (premierImpose != 0) APlaces.Interdire(s, D::DiagOccupeVerrouilleDure, semaine(w));
    });
  };

  // Taken by reference because the mask is built in place in the working storage.
  for (auto& R : ressources) {
    Masque(
        B, k, pere, porteurs, ADomaine, duree,
        [&](const TypeRelationCoursRessource& r) {
          return ressources_naives::DansLeMasque(B, R.Genre, R.Numero, r.GenreRessource, r.NumeroRessource);
        },
        R.Masque);
    const TypeDomaine semaines = R.Semaines * ressources_naives::Besoin(R.Masque);
    if (semaines.EstVide()) continue;

    // A resource that exists once.
    if (Occurrences(B, R.Genre, R.Numero) == 1) {
      Occupants(
          B, ACours, semaines, AGrille,
          [&](const TypeRelationCoursRessource& r) {
            return ressources_naives::Liee(B, R.Genre, R.Numero, r.GenreRessource, r.NumeroRessource);
          },
          occupants);
      // Every occupant is examined without stopping at the first, so a start can carry both causes
      // on the same week.
      parcourir(R.Masque, semaines, [&](uint32_t s, int w, uint32_t q) {
        for (const auto& o : occupants)
          if (o.Semaines.Contient(w) && o.Debut <= q && q <= o.Fin)
            APlaces.Interdire(s, o.Impose ? D::DiagOccupeVerrouilleDure : D::DiagOccupe, semaine(w));
      });
    }
    if (R.Genre != G::Salle) continue;
    // The entry itself when it stands for several rooms, then each group holding it, innermost first.
    groupe(R.Numero, R.Masque, semaines, ADomaine);
    // Remembers the entries already climbed through, so that a loop in the room relations ends the
    // walk.
    std::vector<uint32_t> vus{R.Numero};
    for (uint32_t g = GroupeDe(B, R.Numero); g != 0 && std::find(vus.begin(), vus.end(), g) == vus.end();
         g = GroupeDe(B, g)) {
      vus.push_back(g);
      // Accepts every relation of the course, not just those on this room, and writes to separate
      // storage so R.Masque stays intact.
      Masque(
          B, k, pere, porteurs, semaines, duree, [](const TypeRelationCoursRessource&) { return true; },
          ATravail.MasqueGroupe);
      // Here the need is counted within the room's own weeks, whereas the entry itself is counted
      // over the whole domain. A group reached from two of the course's rooms is evaluated for
      // each, and the weeks are united.
      groupe(g, ATravail.MasqueGroupe, semaines, semaines);
    }
  }
}

}  // namespace nv::test
