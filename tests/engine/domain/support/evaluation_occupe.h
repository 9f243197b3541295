// The evaluation of a course with one rule only, for the differential tests and benchmarks of the course
// evaluation on real and generated data: "a resource holds one course at a time".
//
// `TContrainteOccupeEssai` (stage 3, indirect): for each cousin relation, on that relation's weeks, the
// starts at which the evaluated course (its duration, its mask) meets the cousin's span are forbidden
// with `DiagOccupe`, the cousin recorded as the blocker. `TEvaluationOccupee` is a course-constraint set
// of a base holding that constraint alone, with the per-place values it fills (every place of the grid
// on the weeks asked, without diagnostics): a `TEvaluationJeu`, the set and values that the engine sides
// of the naive references share.
//
// `EvaluerNaivement` answers the same from scans of the course and relation tables, per place, week,
// resource and placed course, by an overlap test: the resources of the course (a parent's class through
// the parts its children hold, when they hold some), with the weeks its mask needs each (the course's
// own relations, a parent's children's at their offsets, within the potential weeks); the courses of
// each resource (a part's also through its class's relations): another course, neither a child of the
// evaluated one nor a parent, of normal status, placed, on its relation's weeks within its own (all
// gathered as engine/placement/support/ressources_naives.h does); the starts that run past their day are
// impossible on every week. Not covered: a child of an unplaced parent, links between class parts, room
// groups within the course's own rooms (none in the data compared).
//
// `TPlacesEvaluees` is what both give, compared whole or through `Empreinte` (a digest that does not
// depend on the order of the blockers). Threads: the base's.
#pragma once

#include <algorithm>
#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "core/domaine.h"
#include "core/objet.h"
#include "engine/placement/contexte_contraintes.h"
#include "engine/placement/contraintes_cours.h"
#include "engine/placement/diagnostics.h"
#include "engine/placement/etat_moteur.h"
#include "engine/placement/support/ressources_naives.h"
#include "engine/placement/valeurs_places.h"
#include "model/params/parametres_grille.h"
#include "model/timetable/base_xi_zyv.h"
#include "model/timetable/diagnostic.h"
#include "model/timetable/table_zyv_cours.h"
#include "model/timetable/types_cours.h"

namespace nv::test {

class TContrainteOccupeEssai : public TContrainteIndirecteCours {
  NV_CLASSE(TContrainteOccupeEssai, TContrainteIndirecteCours)
 public:
  explicit TContrainteOccupeEssai(TBaseXiZYV& ABase)
      : TContrainteIndirecteCours(&ABase, {}, TypeDiagnostic::DiagOccupe, nullptr), FBase(ABase) {}

  // A cousin forbids only the starts that meet its span.
  bool CousinsSurLaPlaceSeulement() const override { return true; }
  // With the cousin course current.
  void Appliquer(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) override {
    const TContexteContraintesCours& contexte = *ContexteCours();
    const uint32_t cousin = FBase.FCours->NumArticleCourant();
    const TypeCours* article = FBase.FCours->Contenu(cousin);
    if (!article) return;
    const uint32_t debut = contexte.PlaceVraieCousin(*article);
    if (debut >= contexte.InfoBase.PlacesParSemaine) return;
    const uint32_t genants[] = {cousin};
    AValeursPlaces.Interdire(ADomaine, debut, debut + std::max<uint32_t>(article->Duree, 1) - 1,
                             contexte.CoursAEvaluer.Duree, contexte.CoursAEvaluerPlus.Masque, nullptr,
                             TypeDiagnostic::DiagOccupe, TypeGenreDiagnostic::DiagnoPourCours, true, genants);
  }

 private:
  TBaseXiZYV& FBase;
};

inline TypeInfoGrilleCalcul GrilleDeBase(TBaseXiZYV& ABase) {
  TypeInfoGrilleCalcul grille{};
  ABase.FParametresGrille->ExtractInfosBase(grille);
  return grille;
}

// A course-constraint set of the base, holding what the derived class gives it, with the per-place values
// it fills (every place of the grid on the weeks asked, without diagnostics store).
class TEvaluationJeu {
 public:
  explicit TEvaluationJeu(TBaseXiZYV& ABase)
      : Grille(GrilleDeBase(ABase)),
        Jeu(Creer<TJeuDeContraintesCours>(ABase, Creer<TContexteContraintesCours>(ABase, Grille), TypeDiagnostics(),
                                          false)),
        Valeurs(Grille, EtatMoteur(ABase).Reserves()) {}
  void Evaluer(uint32_t ACours, const TypeDomaine& ADomaine, const TypeDiagnostics& AInactifs = {}) {
    Jeu->AppliquerContraintesCoursNumero(ACours, ADomaine, TypeModeEvaluationCours::meEvaluerCoursPlacesPossibles,
                                         false, AInactifs, Valeurs);
  }

  TypeInfoGrilleCalcul Grille;
  UniqueObjet<TJeuDeContraintesCours> Jeu;
  TValeursPlaces Valeurs;
};

class TEvaluationOccupee : public TEvaluationJeu {
 public:
  explicit TEvaluationOccupee(TBaseXiZYV& ABase) : TEvaluationJeu(ABase) {
    Jeu->AjouterContraintes(3, {Creer<TContrainteOccupeEssai>(ABase)});
  }
};

// Per place: the impossible weeks, and the blockers by course with their weeks, ascending.
struct TPlacesEvaluees {
  std::vector<TypeDomaine> Impossibles;
  std::vector<std::vector<std::pair<uint32_t, TypeDomaine>>> Genants;
  friend bool operator==(const TPlacesEvaluees&, const TPlacesEvaluees&) = default;

  void Dimensionner(uint32_t APlaces) {
    Impossibles.assign(APlaces, TypeDomaine());
    Genants.resize(APlaces);
    for (auto& g : Genants) g.clear();
  }
};

inline uint64_t MelangeEmpreinte(uint64_t x) {
  x ^= x >> 33;
  x *= 0xff51afd7ed558ccdull;
  x ^= x >> 33;
  x *= 0xc4ceb9fe1a85ec53ull;
  return x ^ (x >> 33);
}
inline uint64_t EmpreintePlace(uint32_t APlace, const TypeDomaine& AImpossibles) {
  return MelangeEmpreinte((uint64_t{APlace} << 1 | 1) ^ MelangeEmpreinte(AImpossibles.ValeurMasquee()));
}
inline uint64_t EmpreinteGenant(uint32_t APlace, uint32_t ACours, const TypeDomaine& ASemaines) {
  return MelangeEmpreinte((uint64_t{APlace} << 32 | ACours) ^ MelangeEmpreinte(ASemaines.ValeurMasquee() + 7));
}

inline uint64_t Empreinte(const TPlacesEvaluees& APlaces) {
  uint64_t e = 0;
  for (uint32_t p = 0; p < APlaces.Impossibles.size(); ++p) {
    e += EmpreintePlace(p, APlaces.Impossibles[p]);
    for (const auto& [cours, semaines] : APlaces.Genants[p]) e += EmpreinteGenant(p, cours, semaines);
  }
  return e;
}
// The same digest read straight from the values (nothing allocated).
inline uint64_t Empreinte(const TValeursPlaces& AValeurs) {
  uint64_t e = 0;
  for (uint32_t p = 0; p < AValeurs.InfoBase().PlacesParSemaine; ++p) {
    e += EmpreintePlace(p, AValeurs.DomaineImpossible(p));
    for (const TGenant* g = AValeurs.GenantsParPlace().Premier(p); g; g = g->GenantSuivant())
      e += EmpreinteGenant(p, g->NumeroGenant, g->Domaine);
  }
  return e;
}

inline TPlacesEvaluees LirePlaces(const TValeursPlaces& AValeurs) {
  TPlacesEvaluees resultat;
  resultat.Dimensionner(AValeurs.InfoBase().PlacesParSemaine);
  for (uint32_t p = 0; p < resultat.Impossibles.size(); ++p) {
    resultat.Impossibles[p] = AValeurs.DomaineImpossible(p);
    for (const TGenant* g = AValeurs.GenantsParPlace().Premier(p); g; g = g->GenantSuivant())
      resultat.Genants[p].emplace_back(g->NumeroGenant, g->Domaine);
    std::sort(resultat.Genants[p].begin(), resultat.Genants[p].end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });
  }
  return resultat;
}

// The naive evaluation's working storage, kept from one course to the next.
struct TEvaluationNaive {
  using G = TypeGenreRessource;
  struct Occupant {
    uint32_t Cours, Debut, Fin;
    TypeDomaine Semaines;
  };
  struct Ressource {
    G Genre;
    uint32_t Numero;
    TypeDomaine Semaines;             // the weeks of its relations within the domain
    std::vector<TypeDomaine> Masque;  // per offset of the course: the weeks it needs the resource
    std::vector<Occupant> Occupants;
  };
  std::vector<Ressource> Ressources;
  std::vector<uint32_t> Porteurs;                // the courses that hold the course's places
  std::map<uint32_t, TypeDomaine> GenantsPlace;  // of the place under way
};

namespace evaluation_naive {

using ressources_naives::ClasseDePartie;
using ressources_naives::DansLeMasque;
using ressources_naives::Liee;

}  // namespace evaluation_naive

// The course's impossible weeks and blockers at every place on the weeks, into APlaces (defined in the
// support library, built with optimisation: the tests run it on every course of large bases).
void EvaluerNaivement(TBaseXiZYV& B, uint32_t ACours, const TypeDomaine& ADomaine, const TypeInfoGrilleCalcul& AGrille,
                      TEvaluationNaive& ATravail, TPlacesEvaluees& APlaces);

}  // namespace nv::test
