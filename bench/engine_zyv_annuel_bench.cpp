// The annual timetables of every teacher and every room of the generated base (base_generee_bench.h),
// against SQLite in memory computing the same per (resource, week, place) course counts from the same
// rows. Each course is given a place (0..46) and a duration of 1 to 3 places on a grid of 5 days of 10
// places; its weeks are its relations'. Our side fills one `TZyVAnnuelRessource` per resource (courses
// of normal teaching, every week) and reads its 52 x 50 cells; SQLite expands the relations of the
// resource over a table of the weeks and one of the places and groups by week and place. Both sides
// report, in week then place order, every occupied cell and every cell of more than one course (a
// count and a checksum compared each run, so that neither does less work).
// Both sides run in the same process, interleaved, three times each, measured in the thread's CPU time;
// the lines give the minimum, median and maximum in seconds, then the ratios. Goal: 3 times faster than
// SQLite. Run by hand on a Release build; no test checks the figures.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdint>
#include <cstdio>
#include <stdexcept>
#include <vector>

#include "base_generee_bench.h"
#include "engine/domain/zyv_annuel.h"
#include "mesures_bench.h"
#include "model/params/blocs_parametres.h"
#include "model/params/parametres_grille.h"
#include "model/timetable/table_zyv_cours.h"
#include "model/timetable/types_cours.h"
#include "sqlite_bench.h"

namespace bench_zyv_annuel {
namespace {

using namespace bench_base_generee;
using bench::Total;
using nv_bench::Executer;

constexpr int NbMesures = 3;
// Each side's work is repeated so that one measure lasts long enough to time.
constexpr int Repetitions = 10;
constexpr uint32_t PlacesParJour = 10, PlacesParSemaine = 5 * PlacesParJour;
constexpr uint32_t MarqueCollision = 1u << 20;
constexpr G GenresMesures[] = {G::Professeur, G::Salle};

struct Placement {
  uint32_t Place, Duree;
};
std::vector<Placement> Placements() {
  std::vector<Placement> placements;
  Alea alea;
  alea.Etat ^= 0x51ED;  // a sequence of its own, the relations' draw left as it is
  for (uint32_t c = 0; c < NbCours; ++c)
    placements.push_back({alea.Suivant(PlacesParSemaine - 3), 1 + alea.Suivant(3)});
  return placements;
}

// Our base: the generated rows, a grid of 5 days of 10 places, each course placed on every week.
void Placer(Base& ABase, const std::vector<Placement>& APlacements) {
  nv::TypeParametresGrilleNouvelleBase valeurs;
  nv::TParametresGrille::InitialiserParametresGrilleNouvelleBase(valeurs);
  valeurs.JoursOuvres = {true, true, true, true, true, false, false};
  valeurs.PremierJourSemaine = nv::Lundi;
  valeurs.SequencesParJour = PlacesParJour;
  valeurs.PlacesParSequence = 1;
  nv::BlocParametresDeClasse<nv::TParametresGrille>(ABase.B.get())->InitialiserParametresGrille(valeurs);
  for (uint32_t c = 1; c <= NbCours; ++c) {
    nv::TypeCours cours = ABase.B->FCours->Get(c);
    cours.Place = APlacements[c - 1].Place;
    cours.Duree = APlacements[c - 1].Duree;
    cours.Etat = nv::TypeEtatCours::Pose;
    cours.DomaineCours = nv::TypeDomaine::DomainePlein();
    ABase.B->FCours->ModifierArticle(c, cours);
  }
}

double Nous(Base& ABase, Total& ATotal) {
  const nv::TypeDomaine plein = nv::TypeDomaine::DomainePlein();
  const double debut = bench::TempsProcesseur();
  nv::TZyVAnnuelRessource zyv(*ABase.B, false);
  for (int r = 0; r < Repetitions; ++r)
    for (G genre : GenresMesures)
      for (uint32_t ressource = 1; ressource <= NombreDuGenre(genre); ++ressource) {
        zyv.Vider(-1);
        zyv.AjouterCoursDeRessourceNumeroDuGenre(genre, ressource, false, plein, 0, false);
        for (uint32_t semaine = 1; semaine <= 52; ++semaine)
          for (uint32_t place = 0; place < PlacesParSemaine; ++place) {
            const uint32_t valeur = zyv.GetValeur(semaine, place);
            if (valeur == 0) continue;
            ATotal.Ajouter(semaine * 64 + place);
            if (valeur == nv::CaseZyvPlusieursCours) ATotal.Ajouter(MarqueCollision | (semaine * 64 + place));
          }
      }
  return bench::TempsProcesseur() - debut;
}

struct BaseSqlite : nv_bench::TBaseSqliteMemoire {
  BaseSqlite(const Donnees& ADonnees, const std::vector<Placement>& APlacements) {
    Executer(Base,
             "CREATE TABLE cours (id INTEGER PRIMARY KEY, statut INTEGER, place INTEGER, duree INTEGER);"
             "CREATE TABLE relation (id INTEGER PRIMARY KEY, cours INTEGER, ressource INTEGER, genre INTEGER, "
             "semaines INTEGER);"
             "CREATE INDEX r2 ON relation (genre, ressource, cours);"
             "CREATE TABLE semaines (w INTEGER PRIMARY KEY);"
             "CREATE TABLE places (p INTEGER PRIMARY KEY);");
    Executer(Base, "BEGIN");
    sqlite3_stmt* cours = nv_bench::Preparer(Base, "INSERT INTO cours VALUES (?, ?, ?, ?)");
    for (uint32_t i = 1; i <= NbCours; ++i) {
      sqlite3_bind_int64(cours, 1, i);
      sqlite3_bind_int(cours, 2,
                       static_cast<int>(ADonnees.Remplacement[i - 1] ? nv::TypeStatutCours::EnseignementRemplacement
                                                                     : nv::TypeStatutCours::EnseignementNormal));
      sqlite3_bind_int(cours, 3, static_cast<int>(APlacements[i - 1].Place));
      sqlite3_bind_int(cours, 4, static_cast<int>(APlacements[i - 1].Duree));
      nv_bench::Pas(Base, cours);
    }
    sqlite3_finalize(cours);
    sqlite3_stmt* relation = nv_bench::Preparer(Base, "INSERT INTO relation VALUES (?, ?, ?, ?, ?)");
    int64_t id = 0;
    for (const Relation& r : ADonnees.Relations) {
      sqlite3_bind_int64(relation, 1, ++id);
      sqlite3_bind_int64(relation, 2, r.Cours);
      sqlite3_bind_int64(relation, 3, r.Ressource);
      sqlite3_bind_int(relation, 4, static_cast<int>(r.Genre));
      sqlite3_bind_int64(relation, 5, static_cast<int64_t>(r.Semaines));
      nv_bench::Pas(Base, relation);
    }
    sqlite3_finalize(relation);
    for (int w = 1; w <= 52; ++w) Executer(Base, ("INSERT INTO semaines VALUES (" + std::to_string(w) + ")").c_str());
    for (uint32_t p = 0; p < PlacesParSemaine; ++p)
      Executer(Base, ("INSERT INTO places VALUES (" + std::to_string(p) + ")").c_str());
    Executer(Base, "COMMIT");
    Executer(Base, "ANALYZE");
    Comptes = nv_bench::Preparer(
        Base,
        "SELECT s.w, p.p, count(*) FROM relation r JOIN cours c ON c.id = r.cours "
        "JOIN semaines s ON ((r.semaines >> s.w) & 1) = 1 "
        "JOIN places p ON p.p >= c.place AND p.p < c.place + c.duree "
        "WHERE r.genre = ?1 AND r.ressource = ?2 AND c.statut = 0 AND c.duree > 0 AND c.place + c.duree <= ?3 "
        "GROUP BY s.w, p.p ORDER BY s.w, p.p");
  }
  ~BaseSqlite() { sqlite3_finalize(Comptes); }

  sqlite3_stmt* Comptes = nullptr;
};

double Sqlite(BaseSqlite& ABase, Total& ATotal) {
  sqlite3_stmt* s = ABase.Comptes;
  const double debut = bench::TempsProcesseur();
  for (int r = 0; r < Repetitions; ++r)
    for (G genre : GenresMesures)
      for (uint32_t ressource = 1; ressource <= NombreDuGenre(genre); ++ressource) {
        sqlite3_bind_int(s, 1, static_cast<int>(genre));
        sqlite3_bind_int64(s, 2, ressource);
        sqlite3_bind_int(s, 3, static_cast<int>(PlacesParSemaine));
        while (sqlite3_step(s) == SQLITE_ROW) {
          const auto cellule = static_cast<uint32_t>(sqlite3_column_int(s, 0) * 64 + sqlite3_column_int(s, 1));
          ATotal.Ajouter(cellule);
          if (sqlite3_column_int(s, 2) > 1) ATotal.Ajouter(MarqueCollision | cellule);
        }
        sqlite3_reset(s);
      }
  return bench::TempsProcesseur() - debut;
}

void BM_ZyvAnnuelContreSqlite(benchmark::State& AState) {
  bench::GarderLaMemoire();
  const Donnees donnees = Construire();
  const std::vector<Placement> placements = Placements();
  Base base(donnees);
  Placer(base, placements);
  BaseSqlite sqlite(donnees, placements);
  bench::Serie nous, eux;
  Total dernier;
  for (auto _ : AState) {
    for (int m = 0; m < NbMesures; ++m) {
      Total totalNous, totalEux;
      nous.Ajouter(Nous(base, totalNous));
      eux.Ajouter(Sqlite(sqlite, totalEux));
      bench::Comparer("annual timetables", totalNous, totalEux);
      dernier = totalNous;
    }
  }
  std::printf(
      "Annual timetables: %u teachers and %u rooms, %zu relations, %u courses; %llu cells reported "
      "per walk, %d walks per run (min / median / max of %d runs)\n",
      NbProfs, NbSalles, donnees.Relations.size(), NbCours,
      static_cast<unsigned long long>(dernier.Nombre / Repetitions), Repetitions, NbMesures);
  bench::RapportContreSqlite("annual timetables of every teacher and room", "SQLite, the same counts", nous, eux, 3);
  AState.counters["rapport"] = eux.Mediane() / nous.Mediane();
}
BENCHMARK(BM_ZyvAnnuelContreSqlite)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace bench_zyv_annuel
