// The per-place values of an evaluation (TValeursPlaces), on a stream shaped like the evaluations of the
// placed generated base (base_generee_bench.h): for one course in ten, a new evaluation (the starts that
// would leave the day forbidden), then for each of its resources every other course holding it on
// common weeks forbids the starts that would meet it (with that course as the one in the way), and each
// availability of a teacher or class gives a cost (a wish) or a forbid (an unavailability); then every
// place is read back (possible, possible without relaxation, the reasons, the mean value, the courses in
// the way) on the evaluated weeks.
//   (a) that stream into TValeursPlaces against a naive reference keeping, per place and week, a flag for
//       impossible and for suspect, a cost, a set of causes and a list of the courses in the way; the
//       answers of the reads are compared (a count and a checksum). Goal: 10 times faster.
//   (b) a new evaluation followed by taking over every place of another one on the year
//       (Initialiser, then CopierValeursDe place by place), against one memcpy of as many bytes as the
//       values hold (the values, the four week sets, the reasons). Goal: at most 3 times the memcpy.
// Both sides of each run in the same process, interleaved, three times, measured in the thread's CPU
// time; each line gives the minimum, median and maximum. Run by hand on a Release build; no test checks
// the figures.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <map>
#include <set>
#include <stdexcept>
#include <utility>
#include <vector>

#include "base_generee_bench.h"
#include "engine/placement/contexte_contraintes.h"
#include "engine/placement/valeurs_intermediaires.h"
#include "engine/placement/valeurs_places.h"
#include "mesures_bench.h"
#include "model/timetable/diagnostic.h"
#include "model/timetable/table_zyv_disponibilite.h"

namespace bench_valeurs_places {
namespace {

using bench::Total;
using D = nv::TypeDiagnostic;
using GD = nv::TypeGenreDiagnostic;
namespace bp = nv::test::base_placee;
namespace gen = bench_base_generee;

constexpr int NbMesures = 3;
constexpr int Repetitions = 20;
constexpr int RepetitionsCopie = 20000;

// --- the stream -----------------------------------------------------------------------------------------

struct Operation {
  enum Genre : uint8_t { Evaluation, Interdiction, Cout } Quoi;
  D Cause = D::DiagAucun;
  uint32_t Debut = 0, Fin = 0, Duree = 0, Genant = 0;
  int32_t Valeur = 0;
  uint64_t Semaines = 0;
};

std::vector<Operation> Flux(const bp::Plan& APlan) {
  std::map<std::pair<nv::TypeGenreRessource, uint32_t>, std::vector<size_t>> parRessource;
  std::vector<std::vector<size_t>> parCours(APlan.Cours.size() + 1);
  for (size_t i = 0; i < APlan.Relations.size(); ++i) {
    const bp::Relation& r = APlan.Relations[i];
    parRessource[{r.Genre, r.Ressource}].push_back(i);
    parCours[r.Cours].push_back(i);
  }
  std::map<std::pair<nv::TypeGenreRessource, uint32_t>, std::vector<const bp::DispoPlan*>> dispos;
  for (const bp::DispoPlan& d : APlan.Dispos) {
    if (d.GenreArticle == nv::TypeGenreArticleDispo::GA_Professeur)
      dispos[{nv::TypeGenreRessource::Professeur, d.Article}].push_back(&d);
    else if (d.GenreArticle == nv::TypeGenreArticleDispo::GA_Classe)
      dispos[{nv::TypeGenreRessource::Classe, d.Article}].push_back(&d);
  }
  std::vector<Operation> flux;
  for (uint32_t k = 1; k <= APlan.Cours.size(); k += 10) {
    const bp::CoursPlan& cours = APlan.Cours[k - 1];
    flux.push_back({Operation::Evaluation, D::DiagAucun, 0, 0, cours.Duree, 0, 0, cours.Semaines});
    for (size_t i : parCours[k]) {
      const bp::Relation& r = APlan.Relations[i];
      for (size_t j : parRessource[{r.Genre, r.Ressource}]) {
        const bp::Relation& autre = APlan.Relations[j];
        const bp::CoursPlan& cousin = APlan.Cours[autre.Cours - 1];
        const uint64_t semaines = cours.Semaines & r.Semaines & autre.Semaines & cousin.Semaines;
        if (autre.Cours == k || semaines == 0 || cousin.Place >= bp::PlacesSemainePlacee) continue;
        flux.push_back({Operation::Interdiction, D::DiagOccupe, cousin.Place, cousin.Place + cousin.Duree - 1,
                        cours.Duree, autre.Cours, 0, semaines});
      }
      for (const bp::DispoPlan* d : dispos[{r.Genre, r.Ressource}]) {
        const bool dure = d->Genre == nv::TypeGenreDisponibilite::GD_IndisponibiliteDure;
        flux.push_back({dure ? Operation::Interdiction : Operation::Cout,
                        dure ? D::DiagIndisponibiliteDureRessource : D::DiagVoeuRessource, d->Debut, d->Fin,
                        cours.Duree, 0, dure ? 0 : 5, cours.Semaines & r.Semaines});
      }
    }
  }
  return flux;
}

void AjouterCauses(const nv::TypeDiagnostics& ACauses, Total& ATotal) {
  for (uint8_t o : ACauses.Octets) ATotal.Ajouter(o);
}

// --- ours -----------------------------------------------------------------------------------------------

struct Nous {
  nv::TReservesValeurs Reserves;
  nv::TValeursPlaces V{gen::GrilleBasePlacee(), Reserves};
  nv::TContexteContraintes Contexte{gen::GrilleBasePlacee()};
  nv::TypeDomaine Evalue;

  void Lire(Total& ATotal) {
    for (uint32_t p = 0; p < bp::PlacesSemainePlacee; ++p) {
      ATotal.Ajouter(V.Possible(Evalue, p));
      ATotal.Ajouter(V.PossibleSansAssouplissement(Evalue, p));
      AjouterCauses(V.DiagnosticsALaPlace(p, Evalue), ATotal);
      ATotal.Ajouter(static_cast<uint32_t>(V.ValeurMoyenne(Evalue, p)));
      ATotal.Ajouter(static_cast<uint32_t>(V.GenantsParPlace().NombreGenants(p, Evalue)));
    }
  }
  void Jouer(const std::vector<Operation>& AFlux, Total& ATotal) {
    bool ouverte = false;
    for (const Operation& o : AFlux) {
      switch (o.Quoi) {
        case Operation::Evaluation:
          if (ouverte) Lire(ATotal);
          ouverte = true;
          Evalue = gen::DomaineDeBits(o.Semaines);
          Contexte.CoursAEvaluer.Duree = o.Duree;
          V.Initialiser(&Contexte, nullptr, Evalue, false);
          break;
        case Operation::Interdiction: {
          const uint32_t genants[1] = {o.Genant};
          V.Interdire(gen::DomaineDeBits(o.Semaines), o.Debut, o.Fin, o.Duree, nullptr, nullptr, o.Cause,
                      GD::DiagnoPourRessource, true,
                      o.Genant ? std::span<const uint32_t>(genants) : std::span<const uint32_t>());
          break;
        }
        case Operation::Cout:
          V.Incrementer(gen::DomaineDeBits(o.Semaines), o.Debut, o.Fin, o.Duree, nullptr, o.Valeur, nullptr, o.Cause,
                        GD::DiagnoPourRessource);
          break;
      }
    }
    if (ouverte) Lire(ATotal);
  }
};

// --- the naive reference --------------------------------------------------------------------------------

struct Case {
  bool Impossible = false, Suspecte = false;
  int32_t Cout = 0;
  std::set<D> Causes;
  std::vector<uint32_t> Genants;
};

struct Naif {
  const nv::TypeInfoGrilleCalcul Info = gen::GrilleBasePlacee();
  std::vector<Case> Cases = std::vector<Case>(size_t{bp::PlacesSemainePlacee} * 52);
  nv::TypeDomaine Evalue;

  Case& At(uint32_t APlace, int ASemaine) { return Cases[size_t{APlace} * 52 + ASemaine - 1]; }
  // The starts whose course of ADuree places meets [ADebut, AFin] and ends inside its day.
  std::vector<uint32_t> Departs(uint32_t ADebut, uint32_t AFin, uint32_t ADuree) {
    std::vector<uint32_t> departs;
    const uint32_t jour = ADebut / Info.PlacesParJour;
    for (uint32_t s = jour * Info.PlacesParJour; s < (jour + 1) * Info.PlacesParJour; ++s) {
      if (ADuree == 0) {
        if (s >= ADebut && s <= AFin) departs.push_back(s);
        continue;
      }
      const uint32_t fin = s + ADuree - 1;
      if (fin < (jour + 1) * Info.PlacesParJour && s <= AFin && fin >= ADebut) departs.push_back(s);
    }
    return departs;
  }
  void Interdire(const nv::TypeDomaine& ADomaine, uint32_t APlace, D ACause, uint32_t AGenant) {
    for (int w = 1; w <= 52; ++w) {
      if (!ADomaine.Contient(w)) continue;
      Case& c = At(APlace, w);
      c.Impossible = c.Suspecte = true;
      c.Causes.insert(ACause);
      if (AGenant && std::find(c.Genants.begin(), c.Genants.end(), AGenant) == c.Genants.end())
        c.Genants.push_back(AGenant);
    }
  }
  void Lire(Total& ATotal) {
    for (uint32_t p = 0; p < bp::PlacesSemainePlacee; ++p) {
      bool possible = !Evalue.EstVide(), sansAssouplissement = true;
      nv::TypeDiagnostics causes;
      std::set<uint32_t> genants;
      int32_t somme = 0, nombre = 0;
      bool sature = false;
      for (int w = 1; w <= 52; ++w) {
        if (!Evalue.Contient(w)) continue;
        Case& c = At(p, w);
        if (c.Impossible) possible = false;
        if (c.Suspecte) sansAssouplissement = false;
        for (D d : c.Causes) causes.Inclure(d);
        genants.insert(c.Genants.begin(), c.Genants.end());
        if (!sature) {
          nv::TMethodesMathematique::IncrementerSansDebordement(somme, c.Cout);
          ++nombre;
          sature = somme == nv::MaxInt || somme == -nv::MaxInt;
        }
      }
      nv::AppliquerRegleDemiPension(causes);
      ATotal.Ajouter(possible);
      ATotal.Ajouter(sansAssouplissement);
      AjouterCauses(causes, ATotal);
      ATotal.Ajouter(static_cast<uint32_t>(nombre ? somme / nombre : 0));
      ATotal.Ajouter(static_cast<uint32_t>(genants.size()));
    }
  }
  void Jouer(const std::vector<Operation>& AFlux, Total& ATotal) {
    bool ouverte = false;
    for (const Operation& o : AFlux) {
      switch (o.Quoi) {
        case Operation::Evaluation:
          if (ouverte) Lire(ATotal);
          ouverte = true;
          Evalue = gen::DomaineDeBits(o.Semaines);
          for (Case& c : Cases) c = Case();
          for (uint32_t fin = Info.PlacesParJour; o.Duree > 1 && fin <= Info.PlacesParSemaine;
               fin += Info.PlacesParJour)
            for (uint32_t p = fin - std::min(o.Duree - 1, Info.PlacesParJour); p < fin; ++p)
              Interdire(Evalue, p, D::DiagHorsGrille, 0);
          break;
        case Operation::Interdiction:
          for (uint32_t s : Departs(o.Debut, o.Fin, o.Duree))
            Interdire(gen::DomaineDeBits(o.Semaines), s, o.Cause, o.Genant);
          break;
        case Operation::Cout:
          for (uint32_t s : Departs(o.Debut, o.Fin, o.Duree))
            for (int w = 1; w <= 52; ++w) {
              if (!gen::DomaineDeBits(o.Semaines).Contient(w)) continue;
              Case& c = At(s, w);
              c.Cout = nv::TValeursHebdoParPlace::Somme(c.Cout, o.Valeur);
              c.Causes.insert(o.Cause);
            }
          break;
      }
    }
    if (ouverte) Lire(ATotal);
  }
};

// --- (b) copies -----------------------------------------------------------------------------------------

size_t OctetsDesValeurs() {
  return size_t{bp::PlacesSemainePlacee} *
         (52 * sizeof(int32_t) + 4 * sizeof(nv::TypeDomaine) + nv::NombreDiagnostics * 8);
}

void BM_ValeursPlaces(benchmark::State& AState) {
  bench::GarderLaMemoire();
  const bp::Plan plan = bp::Planifier(bp::TailleBench);
  const std::vector<Operation> flux = Flux(plan);
  size_t evaluations = 0;
  for (const Operation& o : flux) evaluations += o.Quoi == Operation::Evaluation;
  bench::Serie nous, naif, copies, memcpys;

  Nous n;
  Naif r;
  // The source of the copies: the last evaluation of the stream.
  Total inutile;
  n.Jouer(flux, inutile);
  nv::TValeursPlaces cible(n.V);
  nv::TContexteContraintes contexte(gen::GrilleBasePlacee());
  contexte.CoursAEvaluer.Duree = 2;
  const nv::TypeDomaine annee = nv::TypeDomaine::DomainePlein();
  std::vector<uint8_t> source(OctetsDesValeurs(), 7), copie(OctetsDesValeurs());

  for (auto _ : AState) {
    for (int m = 0; m < NbMesures; ++m) {
      Total tNous, tNaif;
      double t0 = bench::TempsProcesseur();
      for (int i = 0; i < Repetitions; ++i) n.Jouer(flux, tNous);
      nous.Ajouter(bench::TempsProcesseur() - t0);
      t0 = bench::TempsProcesseur();
      for (int i = 0; i < Repetitions; ++i) r.Jouer(flux, tNaif);
      naif.Ajouter(bench::TempsProcesseur() - t0);
      bench::Comparer("(a)", tNous, tNaif);

      uint32_t somme = 0;
      t0 = bench::TempsProcesseur();
      for (int i = 0; i < RepetitionsCopie; ++i) {
        cible.Initialiser(&contexte, nullptr, annee, false);
        for (uint32_t p = 0; p < bp::PlacesSemainePlacee; ++p) cible.CopierValeursDe(n.V, annee, p);
        somme += cible.PlacesImpossibles().GetDomaine(i % bp::PlacesSemainePlacee).NombreSemaines();
      }
      copies.Ajouter(bench::TempsProcesseur() - t0);
      t0 = bench::TempsProcesseur();
      for (int i = 0; i < RepetitionsCopie; ++i) {
        source[i % source.size()] = static_cast<uint8_t>(i);
        std::memcpy(copie.data(), source.data(), source.size());
        benchmark::DoNotOptimize(copie.data());
        somme += copie[(i * 7) % copie.size()];
      }
      memcpys.Ajouter(bench::TempsProcesseur() - t0);
      benchmark::DoNotOptimize(somme);
    }
  }
  std::printf("Per-place values: %zu operations, %zu evaluations on %u places a pass (min / median / max of %d runs)\n",
              flux.size(), evaluations, bp::PlacesSemainePlacee, NbMesures);
  bench::Ligne("(a) ours, the stream", nous, 1.0 / Repetitions, "s");
  bench::Ligne("(a) naive reference", naif, 1.0 / Repetitions, "s");
  bench::Serie rapports, rapportsCopie;
  for (int m = 0; m < NbMesures; ++m) {
    rapports.Ajouter(naif.Valeurs[m] / nous.Valeurs[m]);
    rapportsCopie.Ajouter(copies.Valeurs[m] / memcpys.Valeurs[m]);
  }
  bench::Ligne("  naive / ours", rapports, 1, "x", bench::Objectif(rapports, 10, false), "%.1f");
  bench::Ligne("(a) ours, an evaluation", nous, 1e6 / (Repetitions * evaluations), "us");
  bench::Ligne("(b) Initialiser + CopierValeursDe", copies, 1e6 / RepetitionsCopie, "us");
  bench::Ligne("(b) memcpy of the same bytes", memcpys, 1e6 / RepetitionsCopie, "us");
  bench::Ligne("  ours / memcpy", rapportsCopie, 1, "x", bench::Objectif(rapportsCopie, 3), "%.1f");
  AState.counters["rapport_a"] = rapports.Mediane();
  AState.counters["rapport_b"] = rapportsCopie.Mediane();
}
BENCHMARK(BM_ValeursPlaces)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace bench_valeurs_places
