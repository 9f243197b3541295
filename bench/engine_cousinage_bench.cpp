// The evaluation of a father whose children are volatile (EvaluerCoursAFilsVolatiles: the walk of the
// arrangements free of cousin overlaps, the father evaluated under each, the best value kept place by
// place), against a naive enumeration: every relative place and fortnight of every child (a fortnightly
// father's children all in one fortnight), the children written, the father evaluated, and the result kept
// only when no two cousins overlap (the cousin relation known once, checked pair by pair on each complete
// combination), each place keeping its best clean value. A second reference, the naive enumeration that
// checks the overlaps before evaluating, shows what is left once both evaluate the same arrangements: the
// walk's own cost against a plain loop.
// Four fathers on small bases (Monday to Friday, 10 places a day): a weekly one with a chain of cousins (a
// teacher, then a room), a weekly one whose children are fortnightly and share a class and its part, one
// with four children sharing one teacher, and a fortnightly one (week not chosen) with three children of one
// class, judged on its A and B weeks apart. The father's evaluation is a course-constraint set of two rules:
// a cost (or a forbid) at every place computed from the children's places, and the occupation rule (a
// resource holds one course at a time, engine/domain/support/evaluation_occupe.h) against courses placed on
// the children's resources, read through the father's mask of children. Both sides answer the same possible
// places and best values (compared as a count and a checksum); the father's evaluations of one call and the
// raw combinations are printed. The three sides run in the same process, interleaved, three times, measured
// in the thread's CPU time; each line gives the minimum, median and maximum. Goal: the volatile evaluation at
// least 3 times faster than the naive enumeration. Run by hand on a Release build; no test checks the figures.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/domain/support/evaluation_occupe.h"
#include "engine/placement/contraintes_cours.h"
#include "engine/placement/cousinage.h"
#include "engine/placement/support/jeu_contraintes_essai.h"
#include "mesures_bench.h"
#include "model/shared/genres_semaines.h"
#include "model/timetable/diagnostic.h"
#include "model/timetable/table_zyv_cours.h"
#include "model/timetable/types_cours.h"

namespace bench_cousinage {
namespace {

using bench::Total;
using G = nv::TypeGenreRessource;
using P = nv::TypeGenrePeriode;
using M = nv::TypeModeEvaluationCours;

constexpr int NbMesures = 3;
constexpr int Repetitions = 20;

// Stage 0: every place valued (or forbidden) from the children's relative places.
class ValeurDesFils : public nv::TContrainteCours {
  NV_CLASSE(ValeurDesFils, nv::TContrainteCours)
 public:
  ValeurDesFils(nv::TBaseXiZYV& ABase, const std::vector<uint32_t>& AFils)
      : nv::TContrainteCours(&ABase, {}, nv::TypeDiagnostic::DiagOccupe, nullptr), FBase(ABase), FFils(AFils) {}
  void Appliquer(nv::TValeursPlaces& AValeurs, const nv::TypeDomaine& ADomaine) override {
    nv::TContrainteCours::Appliquer(AValeurs, ADomaine);
    ++Evaluations;
    uint32_t cle = 0;
    for (uint32_t f : FFils) {
      const nv::TypeCours k = FBase.FCours->Get(f);
      cle = cle * 7 + k.Place * 2 + (k.Periode == P::SemaineB ? 1 : 0);
    }
    for (uint32_t p = 0; p < AValeurs.InfoBase().PlacesParSemaine; ++p) {
      if ((cle + p) % 5 == 0) {
        AValeurs.InterdirePlace(ADomaine, p, nv::TypeDiagnostic::DiagOccupe, nv::TypeGenreDiagnostic::DiagnoPourCours,
                                false);
        continue;
      }
      const auto v = static_cast<int32_t>((cle * 13 + p * 31) % 23) - 11;
      AValeurs.IncrementerPlace(ADomaine, p, v, nv::TypeDiagnostic::DiagAucun,
                                nv::TypeGenreDiagnostic::DiagnoPourCours);
    }
  }

  uint64_t Evaluations = 0;  // the father's evaluations so far

 private:
  nv::TBaseXiZYV& FBase;
  const std::vector<uint32_t>& FFils;
};

using TFils = std::tuple<uint32_t, P, std::vector<std::pair<G, uint32_t>>>;

// One father and its children on a base of their own, with the constraint set that values it.
struct Cas {
  Cas(const char* ANom, uint32_t ADuree, P APeriode,
      const std::function<std::vector<TFils>(nv::test::TBaseZyvEssai&)>& AFils)
      : Nom(ANom) {
    E.B.AnneeComplete();
    E.B.AlternerSemaines();
    Pere = E.CreerCours({.Duree = ADuree, .Periode = APeriode, .Parente = nv::TypeParenteCours::CoursPere});
    std::vector<std::pair<G, uint32_t>> tenues;
    for (const auto& [duree, periode, ressources] : AFils(E.B)) {
      Fils.push_back(E.CreerCours({.Duree = duree,
                                   .Periode = periode,
                                   .Parente = nv::TypeParenteCours::CoursFils,
                                   .Pere = Pere,
                                   .Ressources = ressources}));
      for (const auto& r : ressources)
        if (std::find(tenues.begin(), tenues.end(), r) == tenues.end()) tenues.push_back(r);
    }
    // Other courses placed on the children's resources: the occupation rule forbids the father's starts at
    // which a child meets one of them, which depends on where the children sit in the block.
    uint32_t place = 3;
    for (const auto& r : tenues)
      for (int n = 0; n < 4; ++n, place = (place + 11) % 50)
        E.CreerCours({.Etat = nv::TypeEtatCours::Pose, .Place = place, .Ressources = {r}});
    Valeur = nv::Creer<ValeurDesFils>(*E.B, Fils);
    E.NouveauJeu({{0, Valeur}, {3, nv::Creer<nv::test::TContrainteOccupeEssai>(*E.B)}});
    nv::EtatMoteur(*E.B).EchangerObjet(nv::TypeObjetMoteur::JeuDeContraintesCoursCourant, E.Jeu.get());
  }
  ~Cas() { nv::EtatMoteur(*E.B).EchangerObjet(nv::TypeObjetMoteur::JeuDeContraintesCoursCourant, nullptr); }
  nv::TBaseXiZYV& Base() { return *E.B; }

  const char* Nom;
  nv::test::TJeuContraintesEssai E;
  uint32_t Pere = 0;
  std::vector<uint32_t> Fils;
  ValeurDesFils* Valeur = nullptr;  // owned by the set
};

const nv::TypeDomaine Semaines = nv::test::SemainesEssai(1, 4);

// The year's weeks of a fortnight.
nv::TypeDomaine SemainesDe(nv::TBaseXiZYV& B, P AQuinzaine) {
  return B.FParametresAnnee->DomainesFrequences()[static_cast<size_t>(nv::FrequencePlaceDeGenrePeriode(AQuinzaine))];
}

// What an evaluation leaves: the possible places and their values, on the father's weeks or, for a
// fortnightly father, on its A weeks and its B weeks.
void Noter(Cas& ACas, Total& ATotal) {
  const nv::TValeursPlaces& V = ACas.E.V;
  std::vector<nv::TypeDomaine> parties;
  if (ACas.Base().FCours->Get(ACas.Pere).Periode == P::SemaineAB)
    parties = {Semaines};
  else
    for (P q : {P::SemaineA, P::SemaineB}) parties.push_back(Semaines * SemainesDe(ACas.Base(), q));
  for (const nv::TypeDomaine& d : parties)
    for (uint32_t p = 0; p < ACas.E.Grille().PlacesParSemaine; ++p) {
      const bool possible = V.PossibleSansAssouplissement(d, p);
      ATotal.Ajouter(possible ? 1 : 0);
      if (possible) ATotal.Ajouter(static_cast<uint32_t>(V.ValeurMoyenne(d, p)));
    }
}

void Nous(Cas& ACas, Total& ATotal) {
  nv::EvaluerCoursAFilsVolatiles(ACas.Base(), ACas.Pere, Semaines, M::meEvaluerCoursMeilleurePlace, ACas.E.V, {},
                                 false);
  Noter(ACas, ATotal);
}

// Every relative place and fortnight of every child, the cousinage checked at each complete arrangement;
// the father evaluated under each arrangement kept, each place keeping its best clean value; the children
// put back at the end.
void Naif(Cas& ACas, Total& ATotal, bool AFiltrerAvant, uint64_t* ACombinaisons = nullptr) {
  nv::TBaseXiZYV& B = ACas.Base();
  const nv::TypeCours pere = B.FCours->Get(ACas.Pere);
  const std::vector<uint32_t>& fils = ACas.Fils;
  const uint32_t places = ACas.E.Grille().PlacesParSemaine;
  std::vector<nv::TypeCours> initiaux;
  for (uint32_t f : fils) initiaux.push_back(B.FCours->Get(f));
  // A weekly father is judged on its weeks, any other on its A weeks and its B weeks apart.
  std::vector<nv::TypeDomaine> parties;
  if (pere.Periode == P::SemaineAB)
    parties = {Semaines};
  else
    for (P q : {P::SemaineA, P::SemaineB}) parties.push_back(Semaines * SemainesDe(B, q));
  std::vector<std::vector<bool>> possible(parties.size(), std::vector<bool>(places, false));
  std::vector<std::vector<int32_t>> meilleure(parties.size(), std::vector<int32_t>(places, 0));
  nv::TValeursPlaces w{ACas.E.Grille(), nv::EtatMoteur(B).Reserves()};
  const auto garder = [&](bool AValide) {
    ACas.E.EvaluerDans(w, ACas.Pere, Semaines, false, {}, M::meEvaluerCoursMeilleurePlace);
    if (!AValide) return;
    for (size_t i = 0; i < parties.size(); ++i)
      for (uint32_t p = 0; p < places; ++p)
        if (w.PossibleSansAssouplissement(parties[i], p) &&
            (!possible[i][p] || w.ValeurMoyenne(parties[i], p) > meilleure[i][p])) {
          possible[i][p] = true;
          meilleure[i][p] = w.ValeurMoyenne(parties[i], p);
        }
  };
  // The cousin relation, known once: the naive side only does without the walk's pruning.
  std::vector<std::vector<bool>> cousins(fils.size(), std::vector<bool>(fils.size(), false));
  for (size_t x = 0; x < fils.size(); ++x)
    for (size_t y = 0; y < x; ++y)
      cousins[x][y] = nv::FilsCousins(B, fils[x], fils[y], true) || nv::FilsCousins(B, fils[y], fils[x], true);
  garder(true);  // the children where they are
  std::vector<std::pair<uint32_t, P>> courante(fils.size());
  std::function<void(size_t)> suivre = [&](size_t k) {
    if (k == fils.size()) {
      if (ACombinaisons) ++*ACombinaisons;
      if (pere.Periode == P::SemaineQ)
        for (const auto& c : courante)
          if (c.second != courante[0].second) return;
      bool chevauchement = false;
      for (size_t x = 0; x < fils.size(); ++x)
        for (size_t y = 0; y < x; ++y) {
          if (!cousins[x][y]) continue;
          const auto &u = courante[x], &v = courante[y];
          const bool memes = u.second == P::SemaineAB || v.second == P::SemaineAB || u.second == v.second;
          const uint32_t du = initiaux[x].Duree, dv = initiaux[y].Duree;
          if (memes && u.first < v.first + dv && v.first < u.first + du) chevauchement = true;
        }
      if (chevauchement && AFiltrerAvant) return;
      for (size_t x = 0; x < fils.size(); ++x) {
        nv::TypeCours c = B.FCours->Get(fils[x]);
        c.Place = courante[x].first;
        c.Periode = courante[x].second;
        B.FCours->ModifierArticle(fils[x], c);
      }
      garder(!chevauchement);
      return;
    }
    std::vector<P> quinzaines{pere.Periode};
    if (pere.Periode == P::SemaineQ || (pere.Periode == P::SemaineAB && initiaux[k].Periode != P::SemaineAB))
      quinzaines = {P::SemaineA, P::SemaineB};
    for (P q : quinzaines)
      for (uint32_t j = 0; j + initiaux[k].Duree <= pere.Duree; ++j) {
        courante[k] = {j, q};
        suivre(k + 1);
      }
  };
  suivre(0);
  for (size_t x = 0; x < fils.size(); ++x) B.FCours->ModifierArticle(fils[x], initiaux[x]);
  for (size_t i = 0; i < parties.size(); ++i)
    for (uint32_t p = 0; p < places; ++p) {
      ATotal.Ajouter(possible[i][p] ? 1 : 0);
      if (possible[i][p]) ATotal.Ajouter(static_cast<uint32_t>(meilleure[i][p]));
    }
}

void BM_FilsVolatils(benchmark::State& AState) {
  bench::GarderLaMemoire();
  std::vector<std::unique_ptr<Cas>> cas;
  cas.push_back(std::make_unique<Cas>("weekly, a chain of cousins", 6, P::SemaineAB, [](nv::test::TBaseZyvEssai& B) {
    const uint32_t prof = B.Professeur(), salle = B.Salle();
    return std::vector<TFils>{{2, P::SemaineAB, {{G::Professeur, prof}}},
                              {1, P::SemaineAB, {{G::Professeur, prof}, {G::Salle, salle}}},
                              {2, P::SemaineAB, {{G::Salle, salle}}}};
  }));
  cas.push_back(std::make_unique<Cas>("weekly, fortnightly children", 3, P::SemaineAB, [](nv::test::TBaseZyvEssai& B) {
    const uint32_t classe = B.Classe();
    const uint32_t partie = B.Partie(classe);
    return std::vector<TFils>{{2, P::SemaineA, {{G::Classe, classe}}},
                              {1, P::SemaineB, {{G::PartieDivision, partie}}},
                              {1, P::SemaineAB, {{G::Classe, classe}}}};
  }));
  cas.push_back(std::make_unique<Cas>("four children of one teacher", 5, P::SemaineAB, [](nv::test::TBaseZyvEssai& B) {
    const uint32_t prof = B.Professeur();
    return std::vector<TFils>{{1, P::SemaineAB, {{G::Professeur, prof}}},
                              {1, P::SemaineAB, {{G::Professeur, prof}}},
                              {2, P::SemaineAB, {{G::Professeur, prof}}},
                              {1, P::SemaineAB, {{G::Professeur, prof}}}};
  }));
  cas.push_back(
      std::make_unique<Cas>("fortnightly, three children of a class", 4, P::SemaineQ, [](nv::test::TBaseZyvEssai& B) {
        const uint32_t classe = B.Classe();
        return std::vector<TFils>{{2, P::SemaineA, {{G::Classe, classe}}},
                                  {1, P::SemaineA, {{G::Classe, classe}}},
                                  {1, P::SemaineA, {{G::Classe, classe}}}};
      }));
  // What each side evaluates in one call: the father's evaluations, and the raw combinations walked.
  struct Comptes {
    uint64_t Nous = 0, Naif = 0, Filtre = 0, Combinaisons = 0;
  };
  std::vector<Comptes> comptes(cas.size());
  for (size_t i = 0; i < cas.size(); ++i) {
    Total t;
    const auto evaluations = [&](const std::function<void()>& AFaire) {
      const uint64_t avant = cas[i]->Valeur->Evaluations;
      AFaire();
      return cas[i]->Valeur->Evaluations - avant;
    };
    comptes[i].Nous = evaluations([&] { Nous(*cas[i], t); });
    comptes[i].Naif = evaluations([&] { Naif(*cas[i], t, false, &comptes[i].Combinaisons); });
    comptes[i].Filtre = evaluations([&] { Naif(*cas[i], t, true); });
  }
  std::vector<bench::Serie> nous(cas.size()), naif(cas.size()), filtre(cas.size());
  for (auto _ : AState) {
    for (int m = 0; m < NbMesures; ++m)
      for (size_t i = 0; i < cas.size(); ++i) {
        Total tNous, tNaif, tFiltre;
        double t0 = bench::TempsProcesseur();
        for (int r = 0; r < Repetitions; ++r) Nous(*cas[i], tNous);
        nous[i].Ajouter(bench::TempsProcesseur() - t0);
        t0 = bench::TempsProcesseur();
        for (int r = 0; r < Repetitions; ++r) Naif(*cas[i], tNaif, false);
        naif[i].Ajouter(bench::TempsProcesseur() - t0);
        t0 = bench::TempsProcesseur();
        for (int r = 0; r < Repetitions; ++r) Naif(*cas[i], tFiltre, true);
        filtre[i].Ajouter(bench::TempsProcesseur() - t0);
        bench::Comparer(cas[i]->Nom, tNous, tNaif);
        bench::Comparer(cas[i]->Nom, tNous, tFiltre);
      }
  }
  std::printf("Volatile children: the father's evaluation under every arrangement (min / median / max of %d runs)\n",
              NbMesures);
  const auto rapport = [&](const bench::Serie& AReference, const bench::Serie& ANous) {
    bench::Serie rapports;
    for (int m = 0; m < NbMesures; ++m) rapports.Ajouter(AReference.Valeurs[m] / ANous.Valeurs[m]);
    return rapports;
  };
  for (size_t i = 0; i < cas.size(); ++i) {
    const Comptes& c = comptes[i];
    std::printf(
        " %s: %u arrangements estimated, %llu raw combinations; evaluations: ours %llu, naive %llu, "
        "naive filtered %llu\n",
        cas[i]->Nom, nv::NombreDispositionsFils(cas[i]->Base(), cas[i]->Pere),
        static_cast<unsigned long long>(c.Combinaisons), static_cast<unsigned long long>(c.Nous),
        static_cast<unsigned long long>(c.Naif), static_cast<unsigned long long>(c.Filtre));
    bench::Ligne("  EvaluerCoursAFilsVolatiles", nous[i], 1e3 / Repetitions, "ms");
    bench::Ligne("  naive enumeration", naif[i], 1e3 / Repetitions, "ms");
    bench::Ligne("  naive, overlaps filtered first", filtre[i], 1e3 / Repetitions, "ms");
    const bench::Serie rapports = rapport(naif[i], nous[i]);
    bench::Ligne("  naive / ours", rapports, 1, "x", bench::Objectif(rapports, 3, false), "%.1f");
    bench::Ligne("  naive filtered / ours", rapport(filtre[i], nous[i]), 1, "x", "", "%.1f");
    AState.counters[std::string("rapport_") + std::to_string(i)] = rapports.Mediane();
  }
}
BENCHMARK(BM_FilsVolatils)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace bench_cousinage
