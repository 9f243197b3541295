// Speed of the direct course service's deletion (`IServiceCoursDirect.Supprimer`, services/courses/
// service_cours_direct.h) of 10,000 unplaced courses, each with 4 resource relations, 2 week labels and a
// cancellation, in one call run as a request of the server (each course checked, its dependants taken
// by its table's services, the course destroyed, all in one transaction journalled at its end); against
// SQLite in memory deleting the same courses by primary key with one prepared statement in one
// transaction, the relations, labels and cancellations going by ON DELETE CASCADE on indexed keys.
//
// The base: a product base made as the product benchmarks make it (base_produit_bench.h: a new base with
// the predefined articles of its tables, saved on its file; filled with valid records up to --articles N,
// none by default), then 40 teachers and a label made by the tests' maker of records and saved; the
// services are the product's local proxy list built from the registration table, as the server builds it.
//
// BM_SupprimerCoursContreSqlite refills both sides before each slice (untimed: the courses and their
// dependants made in one transaction), then times one deletion of the 10,000 on each side on the thread's
// CPU time, interleaved, two slices per run, three runs; it prints the minimum, median and maximum of each
// side and of the ratio ours / SQLite (goal: at most 3).
//
// Options before Google Benchmark's: --articles N. The files go to NV_BENCH_DOSSIER when set, else to the
// system's temporary folder. Built and run by scripts/bench (Release); no test checks the figures.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "base_produit_bench.h"
#include "mesures_bench.h"
#include "model/shared/table_drv_etiquette_cours.h"
#include "model/shared/table_drv_professeur.h"
#include "model/timetable/base_xi_zyv.h"
#include "model/timetable/service_zyv_cours.h"
#include "model/timetable/table_zyv_annulation_cours.h"
#include "model/timetable/table_zyv_cours.h"
#include "model/timetable/table_zyv_etiquettes_services_cours.h"
#include "model/timetable/table_zyv_relation_cours_ressource.h"
#include "model/timetable/types_cours.h"
#include "net/services/exceptions_services.h"
#include "net/services/proxies_generiques.h"
#include "net/services/proxies_services_locaux.h"
#include "sqlite_bench.h"

namespace bench_cours_direct {
namespace {

using bench::Serie;
using bench::TempsProcesseur;

constexpr uint32_t NbCours = 10'000;
constexpr uint32_t NbRelations = 4;
constexpr uint32_t NbProfesseurs = 40;
constexpr int NbTranches = 2;
constexpr int NbRuns = 3;
uint32_t GArticles = 0;

// Our side: the product base on its file, the teachers and the label of the courses, the product's services.
struct Produit {
  explicit Produit(const std::string& ANom) : B(ANom) {
    bench_base_zyv::RemplirBase(B, ANom, GArticles);
    nv::test::TFabriqueArticles fabrique(*B.BaseXi, nv::test::JeuZYV());
    for (uint32_t i = 0; i < NbProfesseurs; ++i) Professeurs.push_back(fabrique.Creer("TXiProfesseur", true));
    Etiquette = fabrique.Creer("TXiEtiquetteCours", true);
    nv::IPtr<nv::IErreur> erreur;
    B.NetBase->EcrireBase(nullptr, nullptr, nullptr, erreur);
    bench_base_zyv::Verifier(erreur, "enregistrement des professeurs");
    Liste = nv::UniqueObjet<nv::TProxiesServicesLocauxZYV>(
        nv::Creer<nv::TProxiesServicesLocauxZYV>(B.BaseXi, static_cast<nv::TNetBase*>(B.NetBase)));
    Initiaux = B.BaseXi->FCours->NombreArticles();
  }
  ~Produit() { Liste.reset(); }
  Produit(const Produit&) = delete;
  Produit& operator=(const Produit&) = delete;

  // The courses made again, unplaced on the whole year, each with its relations, its labels on weeks 1
  // and 2 and a manual cancellation of week 3, in one committed (journalled) transaction.
  void Remplir() {
    nv::TBaseXiZYV& b = *B.BaseXi;
    Numeros.clear();
    Numeros.reserve(NbCours);
    nv::IPtr<nv::ITransactionBase> transaction = b.CreerTransaction(false);
    const nv::TypeDomaine annee = nv::TypeDomaine::DomainePlein();
    for (uint32_t k = 0; k < NbCours; ++k) {
      nv::TypeCours cours;
      b.FCours->InitialiserArticle(cours);
      cours.IdentifiantCours = b.FCours->GetNewCompteurIdentifiant();
      cours.Etat = nv::TypeEtatCours::APoser;
      cours.Place = b.FParametresGrille->PlacesParSemaine();
      cours.Duree = 1;
      cours.DomainePotentiel = annee;
      const uint32_t numero = b.FCours->CreerCS(cours);
      if (numero == 0) throw std::runtime_error("cours refusé");
      cours = b.FCours->Get(numero);
      cours.NumeroCoursPere = numero;
      b.FCours->ModifierCS(numero, cours);
      for (uint32_t r = 0; r < NbRelations; ++r) {
        nv::TypeRelationCoursRessource relation;
        b.FRelationCoursRessource->InitialiserArticle(relation);
        relation.NumeroCours = numero;
        relation.GenreRessource = nv::TypeGenreRessource::Professeur;
        relation.NumeroRessource = Professeurs[(k * NbRelations + r) % NbProfesseurs];
        relation.DomaineRelation = annee;
        relation.NumeroMatiere = cours.NumeroMatiere;
        relation.NumeroAlternance = cours.NumeroAlternance;
        if (b.FRelationCoursRessource->CreerCS(relation) == 0) throw std::runtime_error("relation refusée");
      }
      for (uint32_t semaine : {1u, 2u}) {
        nv::TypeRelationCoursEtiquette etiquette;
        b.FRelationCoursEtiquette->InitialiserArticle(etiquette);
        etiquette.NumeroCours = numero;
        etiquette.NumeroEtiquetteCours = Etiquette;
        etiquette.Semaine = semaine;
        if (b.FRelationCoursEtiquette->CreerCS(etiquette) == 0) throw std::runtime_error("étiquette refusée");
      }
      nv::TypeAnnulationCours annulation;
      b.FAnnulationCours->InitialiserArticle(annulation);
      annulation.NumeroCours = numero;
      annulation.GenreCauseAnnulation = nv::TypeGenreCauseAnnulation::gcaManuelle;
      annulation.NumeroCauseAnnulation = 0;
      annulation.DomaineAnnulation = nv::TypeDomaine::DepuisValeur(uint64_t{1} << 3);
      if (b.FAnnulationCours->CreerCS(annulation) == 0) throw std::runtime_error("annulation refusée");
      Numeros.push_back(numero);
    }
    transaction->Commit();
    bench_base_zyv::Requete(B, [] {});
  }
  void VerifierVide() const {
    const nv::TBaseXiZYV& b = *B.BaseXi;
    if (b.FCours->NombreArticles() != Initiaux || b.FRelationCoursEtiquette->NombreArticles() != 0 ||
        b.FAnnulationCours->NombreArticles() != 0)
      throw std::runtime_error("records left after Supprimer");
  }

  bench_base_zyv::Base B;
  std::vector<uint32_t> Professeurs;
  uint32_t Etiquette = 0;
  nv::UniqueObjet<nv::TProxiesServicesLocauxZYV> Liste;
  nv::TCardinalDynArray Numeros;
  uint64_t Initiaux = 0;
};

// SQLite's side: the same courses by primary key, their dependants by cascade on indexed keys.
struct Reference : nv_bench::TBaseSqliteMemoire {
  Reference() {
    nv_bench::Executer(
        Base,
        "PRAGMA foreign_keys = ON;"
        "CREATE TABLE cours (numero INTEGER PRIMARY KEY, identifiant INTEGER NOT NULL, duree INTEGER NOT NULL);"
        "CREATE TABLE relations (numero INTEGER PRIMARY KEY, cours INTEGER NOT NULL REFERENCES cours ON DELETE "
        "CASCADE, ressource INTEGER NOT NULL, semaines INTEGER NOT NULL);"
        "CREATE INDEX relations_cours ON relations (cours, ressource);"
        "CREATE INDEX relations_ressource ON relations (ressource, cours);"
        "CREATE TABLE etiquettes (numero INTEGER PRIMARY KEY, cours INTEGER NOT NULL REFERENCES cours ON DELETE "
        "CASCADE, semaine INTEGER NOT NULL);"
        "CREATE INDEX etiquettes_cours ON etiquettes (cours, semaine);"
        "CREATE TABLE annulations (numero INTEGER PRIMARY KEY, cours INTEGER NOT NULL REFERENCES cours ON DELETE "
        "CASCADE, semaines INTEGER NOT NULL);"
        "CREATE INDEX annulations_cours ON annulations (cours);");
    Cours = Preparer("INSERT INTO cours VALUES (?, ?, 1)");
    Relation = Preparer("INSERT INTO relations (cours, ressource, semaines) VALUES (?, ?, 9007199254740990)");
    Etiquette = Preparer("INSERT INTO etiquettes (cours, semaine) VALUES (?, ?)");
    Annulation = Preparer("INSERT INTO annulations (cours, semaines) VALUES (?, 8)");
    Suppression = Preparer("DELETE FROM cours WHERE numero = ?");
    Debut = Preparer("BEGIN");
    Fin = Preparer("COMMIT");
  }
  ~Reference() {
    for (sqlite3_stmt* s : {Cours, Relation, Etiquette, Annulation, Suppression, Debut, Fin}) sqlite3_finalize(s);
  }
  void Remplir() {
    Pas(Debut);
    for (uint32_t k = 0; k < NbCours; ++k) {
      const int cours = static_cast<int>(k + 1);
      sqlite3_bind_int(Cours, 1, cours);
      sqlite3_bind_int(Cours, 2, cours);
      Pas(Cours);
      for (uint32_t r = 0; r < NbRelations; ++r) {
        sqlite3_bind_int(Relation, 1, cours);
        sqlite3_bind_int(Relation, 2, static_cast<int>((k * NbRelations + r) % NbProfesseurs + 1));
        Pas(Relation);
      }
      for (int semaine : {1, 2}) {
        sqlite3_bind_int(Etiquette, 1, cours);
        sqlite3_bind_int(Etiquette, 2, semaine);
        Pas(Etiquette);
      }
      sqlite3_bind_int(Annulation, 1, cours);
      Pas(Annulation);
    }
    Pas(Fin);
  }
  void Supprimer() {
    Pas(Debut);
    for (uint32_t k = 0; k < NbCours; ++k) {
      sqlite3_bind_int(Suppression, 1, static_cast<int>(k + 1));
      Pas(Suppression);
    }
    Pas(Fin);
    if (Compter("SELECT (SELECT count(*) FROM cours) + (SELECT count(*) FROM relations) + "
                "(SELECT count(*) FROM etiquettes) + (SELECT count(*) FROM annulations)") != 0)
      throw std::runtime_error("SQLite: rows left after the deletion");
  }
  int Compter(const char* ASql) {
    sqlite3_stmt* s = Preparer(ASql);
    sqlite3_step(s);
    const int n = sqlite3_column_int(s, 0);
    sqlite3_finalize(s);
    return n;
  }
  sqlite3_stmt* Cours = nullptr;
  sqlite3_stmt* Relation = nullptr;
  sqlite3_stmt* Etiquette = nullptr;
  sqlite3_stmt* Annulation = nullptr;
  sqlite3_stmt* Suppression = nullptr;
  sqlite3_stmt* Debut = nullptr;
  sqlite3_stmt* Fin = nullptr;
};

void BM_SupprimerCoursContreSqlite(benchmark::State& state) {
  bench::GarderLaMemoire();
  nv::DeclarerProxiesGeneriques();
  nv::DeclarerExceptionsServices();
  nv::DeclarerResultats();
  bench::TDossierTemporaire dossier{"nv_bench_cours_direct_"};
  const std::string nom = dossier.Chemin + "/Base.zyv";
  try {
    Produit produit(nom);
    nv::IPtr<nv::IServiceCoursDirect> service;
    nv::GetService(produit.Liste.get(), service);
    Reference sqlite;
    std::printf("base: %.1f MB, %llu articles\n", static_cast<double>(std::filesystem::file_size(nom)) / 1e6,
                static_cast<unsigned long long>(produit.B.Lignes()));
    auto supprimer = [&] {
      produit.Remplir();
      const double debut = TempsProcesseur();
      nv::TypeRefusMultiple refus;
      bench_base_zyv::Requete(produit.B, [&] { refus = service->Supprimer(produit.Numeros, {}); });
      const double temps = TempsProcesseur() - debut;
      if (!refus.empty()) throw std::runtime_error("Supprimer refused courses");
      produit.VerifierVide();
      return temps;
    };
    for (auto _ : state) {
      Serie nous, reference, rapport;
      for (int run = 0; run < NbRuns; ++run) {
        double t[2] = {};
        for (int tranche = 0; tranche < NbTranches; ++tranche) {
          t[0] += supprimer();
          sqlite.Remplir();
          const double debut = TempsProcesseur();
          sqlite.Supprimer();
          t[1] += TempsProcesseur() - debut;
        }
        nous.Ajouter(t[0] / NbTranches);
        reference.Ajouter(t[1] / NbTranches);
        rapport.Ajouter(t[0] / t[1]);
      }
      std::printf(
          "Supprimer of %u unplaced courses (%u relations, 2 labels, 1 cancellation each), %d slices, %d runs "
          "(min / median / max)\n",
          NbCours, NbRelations, NbTranches, NbRuns);
      bench::Ligne("ours: IServiceCoursDirect.Supprimer (journal)", nous, 1e3, "ms");
      bench::Ligne("SQLite :memory: DELETE by key, ON DELETE CASCADE, one transaction", reference, 1e3, "ms");
      bench::Ligne("ours / SQLite", rapport, 1, "x", bench::Objectif(rapport, 3, true), "%.2f");
      state.counters["nous/sqlite"] = rapport.Mediane();
    }
    service = nullptr;
  } catch (const std::exception& e) {
    state.SkipWithError(e.what());
  }
}

}  // namespace
}  // namespace bench_cours_direct

BENCHMARK(bench_cours_direct::BM_SupprimerCoursContreSqlite)->Iterations(1)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) { return bench_base_zyv::MainAvecArticles(argc, argv, bench_cours_direct::GArticles); }
