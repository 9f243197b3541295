// The overlap analyser asked whether anything blocks each placed course (`GenantsExistent`, stopping at
// the first simple blocking course), at its own place and at the slot of another placed course, against a
// naive span scan: for each relation of the course (its weeks), every relation of that resource (and, for
// a class part, of its class, which the part reaches) read from the table, and each placed normal course
// there whose span meets the studied span on common weeks (the course's, both relations', each course's
// frequency) blocks. A class does not reach its parts: a part's course does not block a class's. Both sides answer a
// yes or no per study (a count and a checksum compared each run, so that neither does less). The studied courses are
// the placed simple courses whose rooms lie in no tree of multi-occurrence rooms (there a room only counts occurrences,
// which the naive scan does not weigh); the blocking courses are any placed course, a child included. On the placed
// generated base (base_generee_bench.h), then on each example school of fet-data (as imported: odd weeks A, even
// weeks B), each school judged on its own. Both sides in the same process, interleaved, three runs, on the thread's CPU
// time; each line gives the minimum, median and maximum, then the ratio. Goal: 5 times faster than the naive side. Run
// by hand on a Release build; no test checks the figures.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "base_generee_bench.h"
#include "engine/domain/support/import_fet.h"
#include "engine/placement/analyseur_superposition.h"
#include "mesures_bench.h"
#include "model/params/parametres_annee.h"
#include "model/params/parametres_grille.h"
#include "model/shared/genres_semaines.h"
#include "model/shared/table_drv_professeur.h"
#include "model/shared/table_drv_relation_salles.h"
#include "model/shared/table_drv_salle.h"
#include "model/timetable/base_xi_zyv.h"
#include "model/timetable/place_et_duree.h"
#include "model/timetable/table_zyv_cours.h"
#include "model/timetable/table_zyv_partie_de_classe.h"
#include "model/timetable/table_zyv_relation_cours_ressource.h"
#include "model/timetable/types_cours.h"

namespace bench_analyseur_superposition {
namespace {

using G = nv::TypeGenreRessource;
using bench::Total;
namespace gen = bench_base_generee;

constexpr int NbMesures = 3;
// Each side's work is repeated so that one measure lasts long enough to time.
constexpr int Repetitions = 10;

bool EstPlace(const nv::TypeCours& ACours) {
  return ACours.Etat == nv::TypeEtatCours::Pose || ACours.Etat == nv::TypeEtatCours::Impose;
}

nv::TypeDomaine SemainesDeFrequence(nv::TBaseXiZYV& B, nv::TypeGenrePeriode APeriode) {
  const nv::TypeDomainesFrequences& f = B.FParametresAnnee->DomainesFrequences();
  const size_t i = static_cast<size_t>(nv::FrequencePlaceDeGenrePeriode(APeriode));
  return i < f.size() ? f[i] : nv::TypeDomaine();
}

// A course put at a place for its duration, on its weeks of its frequency.
struct Etude {
  uint32_t Cours;
  nv::TypePlaceEtDuree Emplacement;
};

bool DansArbreMulti(nv::TBaseXiZYV& B, uint32_t ASalle) {
  const auto* s = B.FSalle->GetArticle(ASalle);
  return !s || s->FContenu.NombreDOccurences > 1 || B.FRelationSalles->NumeroSalleRacineDeSalleNumero(ASalle) != ASalle;
}

// Each placed simple course without a room of a multi-occurrence tree at its place, then at the place of
// another placed course where it fits in its day.
std::vector<Etude> Etudes(nv::TBaseXiZYV& B) {
  const uint32_t ppj = B.FParametresGrille->PlacesParJour();
  std::vector<uint32_t> places;
  for (uint32_t k = 1; k <= B.FCours->NumeroMax(); ++k) {
    const auto* a = B.FCours->GetArticle(k);
    if (!a || !EstPlace(a->FContenu) || a->FContenu.Duree == 0 ||
        a->FContenu.Parente != nv::TypeParenteCours::CoursSimple ||
        a->FContenu.StatutCours != nv::TypeStatutCours::EnseignementNormal)
      continue;
    bool multi = false;
    for (uint32_t r : B.FRelationCoursRessource->NumerosArticlesDeCoursNumero(k)) {
      const auto& rel = B.FRelationCoursRessource->GetArticle(r)->FContenu;
      multi = multi || (rel.GenreRessource == G::Salle && DansArbreMulti(B, rel.NumeroRessource)) ||
              rel.GenreRessource == G::Groupe;
    }
    if (!multi) places.push_back(k);
  }
  std::vector<Etude> etudes;
  for (size_t i = 0; i < places.size(); ++i) {
    const uint32_t k = places[i];
    const nv::TypeCours c = B.FCours->Get(k);
    const uint32_t place = B.FCours->PlaceVraie(c);
    etudes.push_back({k, nv::TypePlaceEtDuree::Create(place, c.Duree, c.Periode, c.DomaineCours)});
    for (size_t j = 1; j < places.size(); ++j) {
      const uint32_t autre = B.FCours->PlaceVraie(places[(i + j * 7) % places.size()]);
      if (autre == place || autre % ppj + c.Duree > ppj) continue;
      etudes.push_back({k, nv::TypePlaceEtDuree::Create(autre, c.Duree, c.Periode, c.DomaineCours)});
      break;
    }
  }
  return etudes;
}

double Nous(nv::TBaseXiZYV& B, const std::vector<Etude>& AEtudes, Total& ATotal) {
  nv::TAnalyseurSuperposition analyseur(B, nv::TypeEnsembleStatut{nv::TypeStatutCours::EnseignementNormal});
  const nv::TypeObstaclesSuperposition arret{nv::TypeObstacleSuperposition::rasGenantsSimples};
  const double debut = bench::TempsProcesseur();
  for (int r = 0; r < Repetitions; ++r)
    for (const Etude& e : AEtudes) {
      const bool genants = analyseur.GenantsExistent(e.Cours, e.Emplacement, arret);
      if (r == 0) ATotal.Ajouter(genants ? 1 : 0);
    }
  return bench::TempsProcesseur() - debut;
}

// The first blocking course found, 0 for none.
uint32_t GenantsNaifs(nv::TBaseXiZYV& B, const Etude& AEtude) {
  const nv::TypeCours& cours = B.FCours->GetArticle(AEtude.Cours)->FContenu;
  const uint32_t debut = AEtude.Emplacement.Place, fin = debut + AEtude.Emplacement.Duree;
  const nv::TypeDomaine semaines = AEtude.Emplacement.Domaine * SemainesDeFrequence(B, cours.Periode);
  const uint32_t nonDesigne = B.FProfesseur->NumeroProfesseurNonDesigne();
  for (uint32_t r : B.FRelationCoursRessource->NumerosArticlesDeCoursNumero(AEtude.Cours)) {
    const nv::TypeRelationCoursRessource& relation = B.FRelationCoursRessource->GetArticle(r)->FContenu;
    if (relation.GenreRessource == G::Professeur && relation.NumeroRessource == nonDesigne) continue;
    const nv::TypeDomaine communes = semaines * relation.DomaineRelation;
    if (communes.EstVide()) continue;
    // The resource, and a part's class, which it reaches.
    std::vector<std::pair<uint32_t, G>> ressources{{relation.NumeroRessource, relation.GenreRessource}};
    if (relation.GenreRessource == G::PartieDivision)
      ressources.emplace_back(B.FPartieDeClasse->NumeroClasseDePartieDeClasseNumero(relation.NumeroRessource),
                              G::Classe);
    for (const auto& [numero, genre] : ressources)
      for (uint32_t s : B.FRelationCoursRessource->NumerosArticlesDeRessourceNumeroEtGenre(numero, genre)) {
        const nv::TypeRelationCoursRessource& autre = B.FRelationCoursRessource->GetArticle(s)->FContenu;
        if (autre.NumeroCours == AEtude.Cours) continue;
        const nv::TypeCours& c = B.FCours->GetArticle(autre.NumeroCours)->FContenu;
        if (!EstPlace(c) || c.Parente == nv::TypeParenteCours::CoursPere ||
            c.StatutCours != nv::TypeStatutCours::EnseignementNormal)
          continue;
        const uint32_t place = B.FCours->PlaceVraie(c);
        if (place >= fin || place + c.Duree <= debut) continue;
        if (!(communes * autre.DomaineRelation * c.DomaineCours * SemainesDeFrequence(B, c.Periode)).EstVide())
          return autre.NumeroCours;
      }
  }
  return 0;
}

double Naif(nv::TBaseXiZYV& B, const std::vector<Etude>& AEtudes, Total& ATotal) {
  const double debut = bench::TempsProcesseur();
  for (int r = 0; r < Repetitions; ++r)
    for (const Etude& e : AEtudes) {
      const bool genants = GenantsNaifs(B, e) != 0;
      if (r == 0) ATotal.Ajouter(genants ? 1 : 0);
    }
  return bench::TempsProcesseur() - debut;
}

struct Mesures {
  bench::Serie NousS, NaifS, Rapports;
  size_t Etudes = 0, Bloquees = 0;
};

Mesures Mesurer(nv::TBaseXiZYV& B) {
  const std::vector<Etude> etudes = Etudes(B);
  Mesures m;
  m.Etudes = etudes.size();
  // Study by study first, so that a difference names the course.
  nv::TAnalyseurSuperposition analyseur(B, nv::TypeEnsembleStatut{nv::TypeStatutCours::EnseignementNormal});
  for (const Etude& e : etudes) {
    const uint32_t premier = GenantsNaifs(B, e);
    const bool naif = premier != 0;
    m.Bloquees += naif ? 1 : 0;
    if (analyseur.GenantsExistent(e.Cours, e.Emplacement, {nv::TypeObstacleSuperposition::rasGenantsSimples}) == naif)
      continue;
    analyseur.ChercherGenants(e.Cours, e.Emplacement, {});
    std::string genants;
    for (uint32_t g : analyseur.GetListeGenantsSimples()) genants += " " + std::to_string(g);
    std::fprintf(stderr, "course %u at %u: naive %u, ours blocked by%s\n", e.Cours, e.Emplacement.Place, premier,
                 genants.c_str());
    throw std::runtime_error("overlap: the two sides answered differently");
  }
  for (int i = 0; i < NbMesures; ++i) {
    Total nous, naif;
    m.NousS.Ajouter(Nous(B, etudes, nous));
    m.NaifS.Ajouter(Naif(B, etudes, naif));
    bench::Comparer("overlap", nous, naif);
    m.Rapports.Ajouter(m.NaifS.Valeurs.back() / m.NousS.Valeurs.back());
  }
  return m;
}

void Imprimer(const Mesures& m) {
  bench::Ligne("ours (GenantsExistent)", m.NousS, 1, "s");
  bench::Ligne("naive span scan", m.NaifS, 1, "s");
  bench::Ligne("  naive / ours", m.Rapports, 1, "x", bench::Objectif(m.Rapports, 5, false), "%.1f");
  bench::Ligne("ours, a study", m.NousS, 1e6 / (Repetitions * static_cast<double>(m.Etudes)), "us");
}

void BM_GenantsExistent(benchmark::State& AState) {
  bench::GarderLaMemoire();
  const gen::BasePlacee base(gen::TailleBench);
  nv::TBaseXiZYV& B = *base.B;
  Mesures m;
  for (auto _ : AState) m = Mesurer(B);
  std::printf(
      "Blocking courses of each placed course at its place and at another's, x%d a run: %zu studies, %zu "
      "blocked (min / median / max of %d runs)\n",
      Repetitions, m.Etudes, m.Bloquees, NbMesures);
  Imprimer(m);
  AState.counters["rapport"] = m.Rapports.Mediane();
}
BENCHMARK(BM_GenantsExistent)->Iterations(1)->Unit(benchmark::kSecond);

void BM_GenantsExistentFet(benchmark::State& AState) {
  bench::GarderLaMemoire();
  bench::Serie rapports;
  for (auto _ : AState)
    nv::fet::PourChaqueEcoleExemple(
        [&](const std::string& AEcole, nv::TBaseXiZYV& B, const nv::TypeDomaine&) {
          const Mesures m = Mesurer(B);
          rapports.Ajouter(m.Rapports.Mediane());
          std::printf("%s: %zu studies, %zu blocked\n", AEcole.c_str(), m.Etudes, m.Bloquees);
          Imprimer(m);
          return true;
        },
        true);
  bench::Ligne("  naive / ours over the schools (medians)", rapports, 1, "x", bench::ObjectifChacun(rapports, 5, false),
               "%.1f");
}
BENCHMARK(BM_GenantsExistentFet)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace bench_analyseur_superposition
