// What the guaranteed free time, worked half-days and guaranteed shortened days of a course's resources
// forbid, found naively, for the differential tests and benchmark of those three constraints; and the
// settings that make them bite on a placed base.
//
// `EvaluerDemiJourneesNaivement` takes the course's resources straight from scans of the relation table
// (a parent's class through the parts its children hold, when they hold some), the weeks its mask needs
// each within the domain, and, per resource, the placed courses on it (a part's also through its class's
// relations; never the course, its children or a parent; normal status; placed; on their relation's
// weeks within their own), all gathered as ressources_naives.h does. Then, week by week, it works out
// from those courses which mornings, afternoons, days and meal windows are taken and which days break a
// shortened-day limit, and decides each start place of the week by the rules, one week and one place at
// a time. No cousin search, no indirect-constraint protocol, no week grouping. The starts that run past
// their day are impossible on every week of the domain, as the values make them.
//
// It stands for an evaluation in which no place is left unjudged as blocked by a cousin: one with
// diagnostics (not of permutations), or of a course that is not a parent (an evaluation without
// diagnostics keeps no blocking places for it); every day is evaluated.
//
// `TDemiJourneesEvaluees`: per place the impossible weeks and the weeks of each of the three causes;
// `LireDemiJournees` reads the same from evaluated values, `Empreinte` digests either (mixed as the
// digests of evaluation_occupe.h).
//
// `PoserContraintesProfesseur` / `PoserContraintesClasse` give a resource a constraints record of its own;
// `PoserLimitesDemiJournees` sets the grid's meal window (slots 4 and 5 of a day of ten), Wednesday
// afternoon closed, and a mix of limits on every teacher and class of a base.
// Threads: the base's.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

#include "core/domaine.h"
#include "engine/domain/support/evaluation_occupe.h"
#include "engine/placement/support/ressources_naives.h"
#include "engine/placement/valeurs_places.h"
#include "model/params/parametres_calculateur.h"
#include "model/params/parametres_grille.h"
#include "model/params/requetes_contraintes.h"
#include "model/shared/genres_semaines.h"
#include "model/shared/table_drv_contraintes.h"
#include "model/shared/table_drv_professeur.h"
#include "model/timetable/base_xi_zyv.h"
#include "model/timetable/diagnostic.h"
#include "model/timetable/table_zyv_classe.h"
#include "model/timetable/table_zyv_cours.h"
#include "model/timetable/types_cours.h"

namespace nv::test {

// --- the resources' limits ------------------------------------------------------------------------------

template <class F>
void PoserContraintesProfesseur(TBaseXiZYV& B, uint32_t AProf, F&& AFaire) {
  TypeContraintesProfesseur c;
  B.FContraintesProfesseur->InitialiserArticle(c);
  c.Ident = 3'000'000 + B.FContraintesProfesseur->NumeroMax() + 1;
  AFaire(c);
  const uint32_t numero = B.FContraintesProfesseur->CreerArticle(c);
  TypeProfesseur p = B.FProfesseur->Get(AProf);
  p.NumeroContraintes = numero;
  B.FProfesseur->ModifierArticle(AProf, p);
}
template <class F>
void PoserContraintesClasse(TBaseXiZYV& B, uint32_t AClasse, F&& AFaire) {
  TypeContraintesClasse c;
  B.FContraintesClasse->InitialiserArticle(c);
  c.Ident = 4'000'000 + B.FContraintesClasse->NumeroMax() + 1;
  AFaire(c);
  const uint32_t numero = B.FContraintesClasse->CreerArticle(c);
  TypeClasse k = B.FClasse->Get(AClasse);
  k.NumeroContraintes = numero;
  B.FClasse->ModifierArticle(AClasse, k);
}

// The meal window on slots 4 and 5, Wednesday afternoon closed, and every teacher and class given
// limits by its rank: guaranteed free days and half-days, maxima of mornings and afternoons, work by
// half-days, early and late shortened days, alone or mixed.
inline void PoserLimitesDemiJournees(TBaseXiZYV& B) {
  TypeDemiPension dp = B.FParametresGrille->DemiPension();
  dp.FDebutDemiPension = 4;
  dp.FFinDemiPension = 6;
  B.FParametresGrille->InitialiserDemiPension(dp);
  TypeDemiJoursLibres libres{};
  libres[static_cast<size_t>(TypeDemiJournee::ApresMidi)][2] = true;
  B.FParametresGrille->InitialiserJoursLibres(libres);
  uint32_t rang = 0;
  for (uint32_t n = 1; n <= B.FProfesseur->NumeroMax(); ++n) {
    if (!B.FProfesseur->GetArticle(n)) continue;
    switch (rang++ % 6) {
      case 0:
        PoserContraintesProfesseur(B, n, [](auto& c) {
          c.JoursLibresGarantis = 1;
          c.DemiJoursLibresGarantis = 1;
        });
        break;
      case 1:
        PoserContraintesProfesseur(B, n, [](auto& c) {
          c.MaxMatinsTravailles = 3;
          c.MaxApresMidisTravailles = 2;
        });
        break;
      case 2: PoserContraintesProfesseur(B, n, [](auto& c) { c.TravailEnDemiJournee = true; }); break;
      case 3:
        PoserContraintesProfesseur(B, n, [](auto& c) {
          c.JoursEcourtesAuPlusTotGarantis = 2;
          c.NombreHeuresEcourteesAuPlusTot = 1;
          c.JoursEcourtesAuPlusTardGarantis = 3;
          c.NombreHeuresEcourteesAuPlusTard = 2;
        });
        break;
      case 4:
        PoserContraintesProfesseur(B, n, [](auto& c) {
          c.DemiJoursLibresGarantis = 3;
          c.MaxMatinsTravailles = 4;
          c.JoursEcourtesAuPlusTotGarantis = 3;
          c.NombreHeuresEcourteesAuPlusTot = 2;
        });
        break;
      default: break;  // the defaults: nothing applies
    }
  }
  rang = 0;
  for (uint32_t n = 1; n <= B.FClasse->NumeroMax(); ++n) {
    if (!B.FClasse->GetArticle(n)) continue;
    switch (rang++ % 4) {
      case 0:
        PoserContraintesClasse(B, n, [](auto& c) {
          c.MaxMatinsTravailles = 4;
          c.MaxApresMidisTravailles = 3;
        });
        break;
      case 1:
        PoserContraintesClasse(B, n, [](auto& c) {
          c.JoursEcourtesAuPlusTardGarantis = 2;
          c.NombreHeuresEcourteesAuPlusTard = 3;
        });
        break;
      case 2:
        PoserContraintesClasse(B, n, [](auto& c) {
          c.TravailEnDemiJournee = true;
          c.MaxApresMidisTravailles = 2;
        });
        break;
      default: break;
    }
  }
}

// --- what is compared -----------------------------------------------------------------------------------

inline constexpr std::array<TypeDiagnostic, 3> CausesDemiJournees{TypeDiagnostic::DiagPlageHoraireGarantie,
                                                                  TypeDiagnostic::DiagDemiJourneeTravaillee,
                                                                  TypeDiagnostic::DiagJoursEcourtesGarantis};

struct TDemiJourneesEvaluees {
  std::vector<TypeDomaine> Impossibles;            // per place
  std::vector<std::array<TypeDomaine, 3>> Causes;  // per place, in the order of CausesDemiJournees
  friend bool operator==(const TDemiJourneesEvaluees&, const TDemiJourneesEvaluees&) = default;

  void Dimensionner(uint32_t APlaces) {
    Impossibles.assign(APlaces, TypeDomaine());
    Causes.assign(APlaces, {});
  }
};

inline TDemiJourneesEvaluees LireDemiJournees(const TValeursPlaces& AValeurs) {
  TDemiJourneesEvaluees r;
  r.Dimensionner(AValeurs.InfoBase().PlacesParSemaine);
  for (uint32_t p = 0; p < r.Impossibles.size(); ++p) {
    r.Impossibles[p] = AValeurs.DomaineImpossible(p);
    for (size_t c = 0; c < CausesDemiJournees.size(); ++c)
      r.Causes[p][c] = AValeurs.DomaineDuDiagnostic(p, CausesDemiJournees[c]);
  }
  return r;
}

inline uint64_t EmpreinteDemiJournees(uint32_t APlace, uint32_t AQuoi, const TypeDomaine& ASemaines) {
  return MelangeEmpreinte((uint64_t{APlace} << 8 | AQuoi) ^ MelangeEmpreinte(ASemaines.ValeurMasquee() + 11));
}
inline uint64_t Empreinte(const TDemiJourneesEvaluees& A) {
  uint64_t e = 0;
  for (uint32_t p = 0; p < A.Impossibles.size(); ++p) {
    e += EmpreinteDemiJournees(p, 0, A.Impossibles[p]);
    for (uint32_t c = 0; c < 3; ++c) e += EmpreinteDemiJournees(p, c + 1, A.Causes[p][c]);
  }
  return e;
}
// The same digest read straight from the values (nothing allocated).
inline uint64_t EmpreinteDemiJournees(const TValeursPlaces& AValeurs) {
  uint64_t e = 0;
  for (uint32_t p = 0; p < AValeurs.InfoBase().PlacesParSemaine; ++p) {
    e += EmpreinteDemiJournees(p, 0, AValeurs.DomaineImpossible(p));
    for (uint32_t c = 0; c < 3; ++c)
      e += EmpreinteDemiJournees(p, c + 1, AValeurs.DomaineDuDiagnostic(p, CausesDemiJournees[c]));
  }
  return e;
}

// --- the naive evaluation -------------------------------------------------------------------------------

// Its working storage, kept from one course to the next.
struct TTravailDemiJourneesNaif {
  using G = TypeGenreRessource;
  struct Occupant {
    uint32_t Debut, Duree;  // real place, places
    TypeDomaine Semaines;
  };
  struct Ressource {
    G Genre;
    uint32_t Numero;
    TypeDomaine Semaines;  // the relations' weeks within the domain, then those the mask needs
    std::vector<Occupant> Occupants;
  };
  std::vector<Ressource> Ressources;
  std::vector<uint32_t> Porteurs;
  std::vector<TypeDomaine> Masque;  // of the resource under way
};

namespace demi_journees_naives {

// What a resource holds on one week, day by day.
struct Semaine {
  bool Matin[7] = {}, Soir[7] = {}, Jour[7] = {}, Midi[7] = {};
  bool Tot[7] = {}, Tard[7] = {};
  bool CasseLimite = false;  // some course breaks a shortened-day limit
};

}  // namespace demi_journees_naives

// The three rules for the course on the weeks of ADomaine, into AResultat.
inline void EvaluerDemiJourneesNaivement(TBaseXiZYV& B, uint32_t ACours, const TypeDomaine& ADomaine,
                                         const TypeInfoGrilleCalcul& AGrille, TTravailDemiJourneesNaif& ATravail,
                                         TDemiJourneesEvaluees& AResultat) {
  using G = TypeGenreRessource;
  using namespace demi_journees_naives;
  using namespace ressources_naives;
  const uint32_t places = AGrille.PlacesParSemaine, parJour = AGrille.PlacesParJour;
  const uint32_t jours = std::min<uint32_t>(AGrille.JoursParSemaine, 7);
  AResultat.Dimensionner(places);
  const TypeCours k = B.FCours->Get(ACours);
  const uint32_t duree = k.Duree;
  // The starts that run past their day.
  if (duree > 1)
    for (uint32_t p = 0; p < places; ++p)
      if (p % parJour + duree > parJour) AResultat.Impossibles[p] = ADomaine;

  auto& ressources = ATravail.Ressources;
  const bool pere = k.Parente == TypeParenteCours::CoursPere;
  RessourcesDuCours(B, ACours, ADomaine, ressources, ATravail.Porteurs);

  TypeDemiPension dp;
  if (B.FParametresGrille) dp = B.FParametresGrille->DemiPension();
  const uint32_t debutDP = std::min(dp.FDebutDemiPension, parJour), finDP = std::min(dp.FFinDemiPension, parJour);
  const TypeDemiJoursLibres libres = B.FParametresGrille ? B.FParametresGrille->JoursLibres() : TypeDemiJoursLibres{};
  const TypeJoursSemaine aIgnorer =
      B.FParametresCalculateur ? B.FParametresCalculateur->JourneesAIgnorer() : TypeJoursSemaine{};
  bool matinOuvert[7] = {}, soirOuvert[7] = {}, ignore[7] = {};
  for (uint32_t d = 0; d < jours; ++d) {
    matinOuvert[d] = !libres[0][d];
    soirOuvert[d] = !libres[1][d];
    ignore[d] = aIgnorer.Contient(static_cast<TypeJourSemaine>(d));
  }
  auto interdire = [&](int w, uint32_t APlace, size_t ACause) {
    AResultat.Impossibles[APlace].Inclure(w);
    AResultat.Causes[APlace][ACause].Inclure(w);
  };

  for (auto& R : ressources) {
    if (R.Genre != G::Professeur && R.Genre != G::Classe && R.Genre != G::PartieDivision) continue;
    // The weeks the course needs the resource at one of its positions (a parent's children within its
    // duration).
    Masque(
        B, k, pere, ATravail.Porteurs, ADomaine, pere ? duree : std::max<uint32_t>(duree, 1),
        [&](const TypeRelationCoursRessource& r) {
          return DansLeMasque(B, R.Genre, R.Numero, r.GenreRessource, r.NumeroRessource);
        },
        ATravail.Masque);
    R.Semaines = R.Semaines * Besoin(ATravail.Masque);
    if (R.Semaines.EstVide()) continue;

    const TypeContraintesRessource L = B.FRequetesContraintes->ContraintesRessource(R.Genre, R.Numero);
    const bool plages = R.Genre == G::Professeur && uint64_t{L.JoursLibresGarantis} + L.DemiJoursLibresGarantis != 0;
    const bool travaillees = L.TravailEnDemiJournee || L.MaxMatinsTravailles != 8 || L.MaxApresMidisTravailles != 8;
    const bool tot = L.JoursEcourtesAuPlusTotGarantis != 0 && L.NombreHeuresEcourteesAuPlusTot != 0;
    const bool tard = L.JoursEcourtesAuPlusTardGarantis != 0 && L.NombreHeuresEcourteesAuPlusTard != 0;
    if (!plages && !travaillees && !tot && !tard) continue;
    const uint32_t limiteTot = tot ? std::min(L.NombreHeuresEcourteesAuPlusTot, parJour) : 0;
    const uint32_t limiteTard = tard ? parJour - std::min(L.NombreHeuresEcourteesAuPlusTard, parJour) : parJour;

    // The placed courses on the resource.
    R.Occupants.clear();
    PourChaqueCoursPlace(
        B, ACours, R.Semaines, places,
        [&](const TypeRelationCoursRessource& r) {
          return Liee(B, R.Genre, R.Numero, r.GenreRessource, r.NumeroRessource);
        },
        [&](uint32_t, const TypeCours& c, const TypeDomaine& ASemaines, uint32_t ADebut) {
          R.Occupants.push_back({ADebut, c.Duree, ASemaines});
        });

    for (int w = 1; w <= TypeDomaine::SemaineMax; ++w) {
      if (!R.Semaines.Contient(w)) continue;
      Semaine s;
      for (const auto& o : R.Occupants) {
        if (!o.Semaines.Contient(w)) continue;
        const uint32_t d = o.Debut / parJour;
        const int64_t creneau = o.Debut % parJour, dernier = creneau + int64_t{o.Duree} - 1;
        if (d >= 7) continue;
        s.Jour[d] = true;
        if (creneau < debutDP) s.Matin[d] = true;
        if (dernier >= finDP) s.Soir[d] = true;
        if (debutDP < dernier && creneau < finDP) s.Midi[d] = true;
        const bool casseTot = creneau < limiteTot, casseTard = limiteTard < creneau + o.Duree;
        s.Tot[d] = s.Tot[d] || casseTot;
        s.Tard[d] = s.Tard[d] || casseTard;
        s.CasseLimite = s.CasseLimite || casseTot || casseTard;
      }

      // Guaranteed free days and half-days.
      if (plages)
        for (uint32_t i = 0; i < jours; ++i) {
          int64_t libresJours = L.JoursLibresGarantis, libresDemi = L.DemiJoursLibresGarantis;
          bool pris[7] = {};
          for (int ouverts = 0; ouverts <= 2; ++ouverts)
            for (uint32_t j = 0; j < jours; ++j) {
              if (libresJours <= 0) break;
              if (j != i && !ignore[j] && int{matinOuvert[j]} + int{soirOuvert[j]} == ouverts && !s.Jour[j]) {
                --libresJours;
                pris[j] = true;
              }
            }
          for (uint32_t j = 0; j < jours; ++j)
            if (j != i && !pris[j]) libresDemi -= int{matinOuvert[j] && !s.Matin[j]} + int{soirOuvert[j] && !s.Soir[j]};
          if (libresJours <= 0 && libresDemi <= 0) continue;
          const bool matinLibre = matinOuvert[i] && !s.Matin[i], soirLibre = soirOuvert[i] && !s.Soir[i];
          const bool jourLibre = !s.Jour[i] && !ignore[i];
          if (!matinLibre && !soirLibre && !jourLibre) continue;
          for (uint32_t l = 0; l < parJour; ++l) {
            const int64_t demi = libresDemi - int{matinLibre && l >= debutDP} - int{soirLibre && l + duree <= finDP};
            if ((libresJours > 0 && jourLibre) ||
                (demi > 0 && ((matinLibre && l < debutDP) || (soirLibre && finDP < l + duree))))
              interdire(w, i * parJour + l, 0);
          }
        }

      // Worked half-days.
      if (travaillees) {
        int64_t matins = 0, soirs = 0, midis = 0;
        for (uint32_t d = 0; d < jours; ++d) {
          matins += s.Matin[d];
          soirs += s.Soir[d];
          midis += !s.Matin[d] && !s.Soir[d] && s.Midi[d];
        }
        const int64_t maxM = L.MaxMatinsTravailles, maxA = L.MaxApresMidisTravailles;
        const bool surM = matins >= maxM, surA = soirs >= maxA, surTout = matins + soirs + midis >= maxM + maxA;
        if (L.TravailEnDemiJournee || surM || surA || surTout)
          for (uint32_t d = 0; d < jours; ++d) {
            if (s.Matin[d] && s.Soir[d]) continue;
            for (uint32_t l = 0; l < parJour; ++l) {
              const bool nm = !s.Matin[d] && l < debutDP, na = !s.Soir[d] && finDP < l + duree;
              const bool nd = !s.Matin[d] && !s.Soir[d] && !s.Midi[d] && !nm && !na;
              int64_t dm = surM && nm ? matins - maxM + 1 : 0, ds = surA && na ? soirs - maxA + 1 : 0;
              int64_t dj = 0;
              const int64_t dd = nd && surTout ? matins + soirs + midis - maxM - maxA + 1 : 0;
              if (L.TravailEnDemiJournee) {
                if (s.Soir[d] && nm) dm = std::max<int64_t>(dm, 0) + 1;
                if (s.Matin[d] && na) ds = std::max<int64_t>(ds, 0) + 1;
                if ((s.Soir[d] && nm) || (s.Matin[d] && na) || (nm && na)) dj = 1;
              }
              if (dm > 0 || ds > 0 || dd > 0 || dj > 0) interdire(w, d * parJour + l, 1);
            }
          }
      }

      // Guaranteed shortened days, on weeks on which a course already breaks a limit.
      if ((tot || tard) && s.CasseLimite) {
        int64_t e = -int64_t{AGrille.JoursParSemaine} + (tot ? L.JoursEcourtesAuPlusTotGarantis : 0);
        int64_t t = -int64_t{AGrille.JoursParSemaine} + (tard ? L.JoursEcourtesAuPlusTardGarantis : 0);
        for (uint32_t d = 0; d < jours; ++d) {
          e += s.Tot[d];
          t += s.Tard[d];
        }
        if (e >= 0 || t >= 0)
          for (uint32_t d = 0; d < jours; ++d) {
            if (!(e > 0 || (e == 0 && !s.Tot[d]) || t > 0 || (t == 0 && !s.Tard[d]))) continue;
            if (s.Tot[d] && s.Tard[d]) continue;
            for (uint32_t l = 0; l < parJour; ++l)
              if ((e >= 0 && !s.Tot[d] && l < limiteTot) || (t >= 0 && !s.Tard[d] && limiteTard < l + duree))
                interdire(w, d * parJour + l, 2);
          }
      }
    }
  }
}

}  // namespace nv::test
