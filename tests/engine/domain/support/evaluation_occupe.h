// The evaluation of a course with one rule only, for the differential tests and benchmarks of the course
// evaluation on real and generated data: "a resource holds one course at a time".
//
// `TContrainteOccupeEssai` (stage 3, indirect): for each cousin relation, on that relation's weeks, the
// starts at which the evaluated course (its duration, its mask) meets the cousin's span are forbidden
// with `DiagOccupe`, the cousin recorded as the blocker. `TEvaluationOccupee` is a course-constraint set
// of a base holding that constraint alone, with the per-place values it fills (every place of the grid
// on the weeks asked, without diagnostics).
//
// `EvaluerNaivement` answers the same from scans of the course and relation tables, per place, week,
// resource and placed course, by an overlap test: the resources of the course (a parent's class through
// the parts its children hold, when they hold some), with the weeks its mask needs each (the course's
// own relations, a parent's children's at their offsets, within the potential weeks); the courses of
// each resource (a part's also through its class's relations): another course, neither a child of the
// evaluated one nor a parent, of normal status, placed, on its relation's weeks within its own; the starts
// that run past their day are impossible on every week. Not covered: a child of an unplaced parent,
// links between class parts, room groups within the course's own rooms (none in the data compared).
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
#include "engine/placement/valeurs_places.h"
#include "model/params/parametres_grille.h"
#include "model/timetable/base_xi_zyv.h"

namespace nv::test {

class TContrainteOccupeEssai : public TContrainteIndirecteCours {
  NV_CLASSE(TContrainteOccupeEssai, TContrainteIndirecteCours)
 public:
  explicit TContrainteOccupeEssai(TBaseXiZYV& ABase)
      : TContrainteIndirecteCours(&ABase, {}, TypeDiagnostic::DiagOccupe, nullptr), FBase(ABase) {}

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

class TEvaluationOccupee {
 public:
  explicit TEvaluationOccupee(TBaseXiZYV& ABase)
      : Grille(GrilleDeBase(ABase)),
        Jeu(Creer<TJeuDeContraintesCours>(ABase, Creer<TContexteContraintesCours>(ABase, Grille), TypeDiagnostics(),
                                          false)),
        Valeurs(Grille, EtatMoteur(ABase).Reserves()) {
    Jeu->AjouterContraintes(3, {Creer<TContrainteOccupeEssai>(ABase)});
  }
  void Evaluer(uint32_t ACours, const TypeDomaine& ADomaine) {
    Jeu->AppliquerContraintesCoursNumero(ACours, ADomaine, TypeModeEvaluationCours::meEvaluerCoursPlacesPossibles,
                                         false, {}, Valeurs);
  }

  TypeInfoGrilleCalcul Grille;
  UniqueObjet<TJeuDeContraintesCours> Jeu;
  TValeursPlaces Valeurs;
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
  std::map<uint32_t, TypeDomaine> GenantsPlace;  // of the place under way
};

namespace evaluation_naive {

using G = TypeGenreRessource;

inline uint32_t ClasseDePartie(TBaseXiZYV& B, uint32_t APartie) {
  const auto* partie = B.FPartieDeClasse->GetArticle(APartie);
  return partie ? partie->FContenu.NumeroClasse : 0;
}
// A relation of the course on (AGenre2, ANumero2) enters the mask of the resource evaluated.
inline bool DansLeMasque(TBaseXiZYV& B, G AGenre, uint32_t ANumero, G AGenre2, uint32_t ANumero2) {
  if (AGenre == AGenre2) return ANumero == ANumero2;
  if (AGenre == G::Classe && AGenre2 == G::PartieDivision) return ClasseDePartie(B, ANumero2) == ANumero;
  if (AGenre == G::PartieDivision && AGenre2 == G::Classe) return ClasseDePartie(B, ANumero) == ANumero2;
  return false;
}
// A relation on (AGenre2, ANumero2) makes its course a candidate cousin through the resource.
inline bool Liee(TBaseXiZYV& B, G AGenre, uint32_t ANumero, G AGenre2, uint32_t ANumero2) {
  if (AGenre == AGenre2) return ANumero == ANumero2;
  return AGenre == G::PartieDivision && AGenre2 == G::Classe && ClasseDePartie(B, ANumero) == ANumero2;
}

}  // namespace evaluation_naive

// The course's impossible weeks and blockers at every place on the weeks, into APlaces.
inline void EvaluerNaivement(TBaseXiZYV& B, uint32_t ACours, const TypeDomaine& ADomaine,
                             const TypeInfoGrilleCalcul& AGrille, TEvaluationNaive& ATravail,
                             TPlacesEvaluees& APlaces) {
  using G = TypeGenreRessource;
  using namespace evaluation_naive;
  const uint32_t places = AGrille.PlacesParSemaine, parJour = AGrille.PlacesParJour;
  APlaces.Dimensionner(places);
  auto& ressources = ATravail.Ressources;
  ressources.clear();
  const TypeCours k = B.FCours->Get(ACours);
  const uint32_t duree = std::max<uint32_t>(k.Duree, 1);
  const bool pere = k.Parente == TypeParenteCours::CoursPere;
  TXiRelationCoursRessource& relations = *B.FRelationCoursRessource;
  const uint32_t nbRelations = relations.NumeroMax(), nbCours = B.FCours->NumeroMax();

  // The resources, each with the weeks of its relations within the domain.
  for (uint32_t n = 1; n <= nbRelations; ++n) {
    const auto* r = relations.GetArticle(n);
    if (!r || r->FContenu.NumeroCours != ACours || r->FContenu.GenreRessource == G::Groupe) continue;
    const TypeDomaine semaines = r->FContenu.DomaineRelation * ADomaine;
    auto trouvee = std::find_if(ressources.begin(), ressources.end(), [&](const auto& R) {
      return R.Genre == r->FContenu.GenreRessource && R.Numero == r->FContenu.NumeroRessource;
    });
    if (trouvee == ressources.end())
      ressources.push_back({r->FContenu.GenreRessource, r->FContenu.NumeroRessource, semaines, {}, {}});
    else
      trouvee->Semaines = trouvee->Semaines + semaines;
  }
  std::erase_if(ressources, [](const auto& R) { return R.Semaines.EstVide(); });

  // The courses that hold the course's places: itself, or a parent's children.
  std::vector<uint32_t> porteurs;
  if (pere) {
    for (uint32_t n = 1; n <= nbCours; ++n)
      if (const auto* c = B.FCours->GetArticle(n);
          c && c->FContenu.Parente == TypeParenteCours::CoursFils && c->FContenu.NumeroCoursPere == ACours)
        porteurs.push_back(n);
    // A parent's class is seen through the parts its children hold on the class's weeks.
    std::vector<TEvaluationNaive::Ressource> vues;
    for (auto& R : ressources) {
      std::vector<uint32_t> parties;
      if (R.Genre == G::Classe)
        for (uint32_t n = 1; n <= nbRelations; ++n) {
          const auto* r = relations.GetArticle(n);
          if (!r || r->FContenu.GenreRessource != G::PartieDivision ||
              std::find(porteurs.begin(), porteurs.end(), r->FContenu.NumeroCours) == porteurs.end() ||
              ClasseDePartie(B, r->FContenu.NumeroRessource) != R.Numero ||
              !r->FContenu.DomaineRelation.Rencontre(R.Semaines))
            continue;
          const auto* partie = B.FPartieDeClasse->GetArticle(r->FContenu.NumeroRessource);
          if (partie && partie->FContenu.Fantomitude == TypeFantomitudePartie::fPartieNonFantome &&
              std::find(parties.begin(), parties.end(), r->FContenu.NumeroRessource) == parties.end())
            parties.push_back(r->FContenu.NumeroRessource);
        }
      std::sort(parties.begin(), parties.end());
      if (parties.empty()) vues.push_back(R);
      for (uint32_t p : parties) vues.push_back({G::PartieDivision, p, R.Semaines, {}, {}});
    }
    ressources = std::move(vues);
  } else {
    porteurs.push_back(ACours);
  }

  for (auto& R : ressources) {
    // The mask: the weeks each offset needs the resource.
    R.Masque.assign(duree, TypeDomaine());
    for (uint32_t porteur : porteurs) {
      const TypeCours h = B.FCours->Get(porteur);
      const TypeDomaine semainesPorteur = h.DomainePotentiel * k.DomainePotentiel * ADomaine;
      const uint32_t debut = pere ? h.Place : 0, fin = std::min(debut + std::max<uint32_t>(h.Duree, 1), duree);
      for (uint32_t n = 1; n <= nbRelations; ++n) {
        const auto* r = relations.GetArticle(n);
        if (!r || r->FContenu.NumeroCours != porteur ||
            !DansLeMasque(B, R.Genre, R.Numero, r->FContenu.GenreRessource, r->FContenu.NumeroRessource))
          continue;
        for (uint32_t o = debut; o < fin; ++o)
          R.Masque[o] = R.Masque[o] + r->FContenu.DomaineRelation * semainesPorteur;
      }
    }
    TypeDomaine besoin;
    for (const TypeDomaine& m : R.Masque) besoin = besoin + m;
    R.Semaines = R.Semaines * besoin;
    // The placed courses on the resource's weeks.
    R.Occupants.clear();
    for (uint32_t n = 1; n <= nbRelations; ++n) {
      const auto* r = relations.GetArticle(n);
      if (!r || !Liee(B, R.Genre, R.Numero, r->FContenu.GenreRessource, r->FContenu.NumeroRessource)) continue;
      const uint32_t numero = r->FContenu.NumeroCours;
      const auto* article = B.FCours->GetArticle(numero);
      if (!article || numero == ACours) continue;
      const TypeCours& c = article->FContenu;
      if ((c.Parente == TypeParenteCours::CoursFils && c.NumeroCoursPere == ACours) ||
          c.Parente == TypeParenteCours::CoursPere || c.StatutCours != TypeStatutCours::EnseignementNormal ||
          (c.Etat != TypeEtatCours::Pose && c.Etat != TypeEtatCours::Impose))
        continue;
      const TypeDomaine semaines = R.Semaines * r->FContenu.DomaineRelation * c.DomaineCours;
      const uint32_t debut = B.FCours->PlaceVraie(c);
      if (semaines.EstVide() || debut >= places) continue;
      R.Occupants.push_back({numero, debut, debut + std::max<uint32_t>(c.Duree, 1) - 1, semaines});
    }
  }

  // Per place, week, resource and placed course: an overlap test.
  for (uint32_t s = 0; s < places; ++s) {
    const bool horsGrille = parJour == 0 || s % parJour + duree > parJour;
    ATravail.GenantsPlace.clear();
    TypeDomaine impossibles;
    for (int w = 1; w <= TypeDomaine::SemaineMax; ++w) {
      if (!ADomaine.Contient(w)) continue;
      if (horsGrille) {
        impossibles.Inclure(w);
        continue;
      }
      for (const auto& R : ressources)
        for (const auto& o : R.Occupants) {
          if (!o.Semaines.Contient(w)) continue;
          bool rencontre = false;
          for (uint32_t d = 0; d < duree && !rencontre; ++d)
            rencontre = R.Masque[d].Contient(w) && s + d >= o.Debut && s + d <= o.Fin;
          if (!rencontre) continue;
          impossibles.Inclure(w);
          ATravail.GenantsPlace[o.Cours].Inclure(w);
        }
    }
    APlaces.Impossibles[s] = impossibles;
    for (const auto& [cours, semaines] : ATravail.GenantsPlace) APlaces.Genants[s].emplace_back(cours, semaines);
  }
}

}  // namespace nv::test
