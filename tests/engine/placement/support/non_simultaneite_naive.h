// The two non-simultaneity rules of a course evaluation (engine/placement/contraintes_non_simultaneite.h)
// against a naive reference, for the differential tests and benchmarks on generated data.
//
// `TEvaluationNonSimultaneite` is a course-constraint set of a base holding those rules alone, as the
// engine's set holds them (stage 3: the resource rule, then the room-group rule; stage 4: a second
// room-group rule), with the per-place values it fills (every place of the grid on the weeks asked,
// without diagnostics store): a `TEvaluationJeu` of evaluation_occupe.h.
//
// `EvaluerNonSimultaneiteNaivement` answers the same impossible weeks and causes from scans of the course
// and relation tables, per start place and week, by enumerating the placed courses there, without cousin
// search and without counters:
// - the resources of the course (a parent's class through the parts its children hold, when they hold
//   some) with the weeks its mask needs each (the course's own relations, a parent's children's at their
//   offsets, within the potential weeks);
// - the placed courses of a resource: another course, neither a child of the evaluated one nor a parent,
//   of normal status, placed, on its relation's weeks within its own and within the weeks of its week kind
//   (weeks A, weeks B, or every week), over its span cut at the end of its day; a class part also sees
//   the courses of its class;
// - a resource that exists once (a class, a part, a teacher or room of one occurrence): a start is
//   impossible on a week when one of those courses holds a place of the course that needs the resource
//   that week, with DiagOccupeVerrouilleDure for an imposed course and DiagOccupe for another;
// - a room entry of several occurrences that the course holds, and each room group (of several
//   occurrences) holding one of its rooms: the courses holding that entry itself are counted at each
//   place and week in the order of their relations; the course needs n rooms of it (its relations on the
//   entry, on its rooms and on the rooms whose group or outermost group it is, counted per week, the
//   largest count), so that c = occurrences - n + 1 are free for it; a start is impossible on a week
//   when, at a place of the course that needs a room that week, c courses or more are counted, with
//   DiagPicOccupation and, for each count from c (at least 1) up to the number there, DiagOccupe when no
//   imposed course is among the first of that count, DiagOccupeVerrouilleDure when one is; with fewer
//   occurrences than n every place is impossible on the weeks with DiagOccupe (c = 0).
// The starts that run past their day are impossible on every week asked with DiagHorsGrille (a course of
// several places). Not covered: a parent course holding rooms, a child of an unplaced parent (a
// std::logic_error for the first; none in the data compared).
//
// `TPlacesCausees` is what both give (per place: impossible weeks, and per cause its weeks), compared
// whole or through `EmpreinteCauses`, a digest built like the blockers' one of evaluation_occupe.h.
// Threads: the base's.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <stdexcept>
#include <vector>

#include "core/domaine.h"
#include "core/objet.h"
#include "engine/domain/support/evaluation_occupe.h"
#include "engine/placement/contexte_contraintes.h"
#include "engine/placement/contraintes_cours.h"
#include "engine/placement/contraintes_non_simultaneite.h"
#include "engine/placement/etat_moteur.h"
#include "engine/placement/support/ressources_naives.h"
#include "engine/placement/valeurs_places.h"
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

// The occupation causes the engine's set gives both rules.
inline constexpr TypeDiagnostics DiagnosticsOccupation{TypeDiagnostic::DiagOccupe,
                                                       TypeDiagnostic::DiagOccupeVerrouilleDure};
inline constexpr TypeDiagnostics DiagnosticsGroupeDeSalles{
    TypeDiagnostic::DiagPicOccupation, TypeDiagnostic::DiagOccupe, TypeDiagnostic::DiagOccupeVerrouilleDure};

class TEvaluationNonSimultaneite : public TEvaluationJeu {
 public:
  explicit TEvaluationNonSimultaneite(TBaseXiZYV& ABase) : TEvaluationJeu(ABase) {
    Jeu->AjouterContraintes(3, {Creer<TContrainteNonSimultaneiteRessource>(&ABase, DiagnosticsOccupation,
                                                                           TypeDiagnostic::DiagAucun, nullptr),
                                Creer<TContrainteNonSimultaneiteGroupeDeSalles>(
                                    &ABase, DiagnosticsGroupeDeSalles, TypeDiagnostic::DiagPicOccupation, nullptr)});
    Jeu->AjouterContraintes(4, {Creer<TContrainteNonSimultaneiteGroupeDeSalles>(
                                   &ABase, DiagnosticsGroupeDeSalles, TypeDiagnostic::DiagPicOccupation, nullptr)});
  }
};

// Per place: the impossible weeks, and the weeks of each cause.
struct TPlacesCausees {
  std::vector<TypeDomaine> Impossibles;
  std::vector<std::array<TypeDomaine, NombreDiagnostics>> Causes;
  friend bool operator==(const TPlacesCausees&, const TPlacesCausees&) = default;

  void Dimensionner(uint32_t APlaces) {
    Impossibles.assign(APlaces, TypeDomaine());
    Causes.assign(APlaces, {});
  }
  void Interdire(uint32_t APlace, TypeDiagnostic ACause, const TypeDomaine& ASemaines) {
    Impossibles[APlace] = Impossibles[APlace] + ASemaines;
    TypeDomaine& semaines = Causes[APlace][static_cast<size_t>(ACause)];
    semaines = semaines + ASemaines;
  }
};

inline uint64_t EmpreinteCause(uint32_t APlace, size_t ACause, const TypeDomaine& ASemaines) {
  return MelangeEmpreinte((uint64_t{APlace} << 8 | ACause) ^ MelangeEmpreinte(ASemaines.ValeurMasquee() + 11));
}
inline uint64_t EmpreinteCauses(const TPlacesCausees& APlaces) {
  uint64_t e = 0;
  for (uint32_t p = 0; p < APlaces.Impossibles.size(); ++p) {
    e += EmpreintePlace(p, APlaces.Impossibles[p]);
    for (size_t d = 0; d < NombreDiagnostics; ++d)
      if (!APlaces.Causes[p][d].EstVide()) e += EmpreinteCause(p, d, APlaces.Causes[p][d]);
  }
  return e;
}
// The same digest read straight from the values (nothing allocated).
inline uint64_t EmpreinteCauses(const TValeursPlaces& AValeurs) {
  uint64_t e = 0;
  for (uint32_t p = 0; p < AValeurs.InfoBase().PlacesParSemaine; ++p) {
    e += EmpreintePlace(p, AValeurs.DomaineImpossible(p));
    for (size_t d = 0; d < NombreDiagnostics; ++d)
      if (const TypeDomaine s = AValeurs.DomaineDuDiagnostic(p, static_cast<TypeDiagnostic>(d)); !s.EstVide())
        e += EmpreinteCause(p, d, s);
  }
  return e;
}
inline TPlacesCausees LirePlacesCausees(const TValeursPlaces& AValeurs) {
  TPlacesCausees resultat;
  resultat.Dimensionner(AValeurs.InfoBase().PlacesParSemaine);
  for (uint32_t p = 0; p < resultat.Impossibles.size(); ++p) {
    resultat.Impossibles[p] = AValeurs.DomaineImpossible(p);
    for (size_t d = 0; d < NombreDiagnostics; ++d)
      resultat.Causes[p][d] = AValeurs.DomaineDuDiagnostic(p, static_cast<TypeDiagnostic>(d));
  }
  return resultat;
}

// The naive evaluation's working storage, kept from one course to the next.
struct TNonSimultaneiteNaive {
  using G = TypeGenreRessource;
  struct Occupant {
    uint32_t Debut, Fin;
    TypeDomaine Semaines;
    bool Impose;
  };
  struct Ressource {
    G Genre;
    uint32_t Numero;
    TypeDomaine Semaines;             // the weeks of its relations within the domain, then those evaluated
    std::vector<TypeDomaine> Masque;  // per offset of the course: the weeks it needs the resource
  };
  std::vector<Ressource> Ressources;
  std::vector<uint32_t> Porteurs;  // the courses that hold the course's places
  std::vector<Occupant> Occupants;
  std::vector<TypeDomaine> MasqueGroupe;
};

namespace non_simultaneite_naive {

// The occurrences of a teacher or a room (1 for any other resource, or none found).
uint32_t Occurrences(TBaseXiZYV& B, TypeGenreRessource AGenre, uint32_t ANumero);
// The group directly holding the room, read from the room relations (0: none).
uint32_t GroupeDe(TBaseXiZYV& B, uint32_t ASalle);
// The outermost group holding the room (0: none).
uint32_t RacineDe(TBaseXiZYV& B, uint32_t ASalle);

}  // namespace non_simultaneite_naive

// The course's impossible weeks and causes at every place on the weeks, into APlaces (defined in the
// support library, built with optimisation: the tests run it on every course of large bases).
void EvaluerNonSimultaneiteNaivement(TBaseXiZYV& B, uint32_t ACours, const TypeDomaine& ADomaine,
                                     const TypeInfoGrilleCalcul& AGrille, TNonSimultaneiteNaive& ATravail,
                                     TPlacesCausees& APlaces);

}  // namespace nv::test
