// The course-resource relation's two busiest look-ups, against SQLite in memory holding the same rows.
// Data: 1,000 teachers, 600 classes and 600 class parts, 300 rooms, 40,000 courses (places of a grid of
// 5 days x 10 places, durations 1 to 3, week ranges) and 150,000 relations (each course: one teacher,
// its class or one of its parts, a room, and a second teacher for three courses in four), built
// identically on both sides; no child course, so a course's real place is its own place.
//   (a) for each teacher at 20 places (duration 2, every week): the normal courses of the teacher that
//       overlap the place (NumerosCoursDeRessourceChevauchantSur), against a prepared statement joining
//       the relations and the courses on the same conditions, weeks as a 64-bit integer tested with &;
//   (b) for each course: its resources by genre on every week (ListesRessourcesDeCoursNumero), against a
//       prepared statement on the relations, ordered as the course index orders them.
// The SQLite tables carry the indexes of the relation table (by resource and course, by course and
// resource, by genre and subject, by group name) and the course's primary key. Both sides run in the same
// process, interleaved, three times each, measured in the thread's CPU time; each line gives the minimum,
// median and maximum in seconds, then the ratio of each run. Goal: 5 times faster than SQLite. The
// answers of both sides are compared (a count and a checksum) so that neither does less work. Run by
// hand on a Release build; no test checks the figures.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdint>
#include <cstdio>
#include <stdexcept>
#include <string>
#include <vector>

#include "base_generee_bench.h"
#include "mesures_bench.h"
#include "model/shared/genres_semaines.h"
#include "model/timetable/collections_genre_ressource.h"
#include "model/timetable/place_et_duree.h"
#include "model/timetable/table_zyv_cours.h"
#include "model/timetable/table_zyv_relation_cours_ressource.h"
#include "model/timetable/types_cours.h"
#include "sqlite_bench.h"

namespace bench_relation {
namespace {

using G = nv::TypeGenreRessource;
using nv_bench::Executer;

constexpr uint32_t NbProfs = 1000;
constexpr uint32_t NbClasses = 600;
constexpr uint32_t NbParties = 600;
constexpr uint32_t NbSalles = 300;
constexpr uint32_t NbCours = 40'000;
constexpr uint32_t NbPlaces = 50;
constexpr int NbPlacesParProf = 20;
constexpr int NbMesures = 3;

using bench::Alea;
using bench_base_generee::Relation;
using bench_base_generee::SemainesDe;

struct Cours {
  uint32_t Place, Duree;
  uint64_t Semaines;
};

struct Donnees {
  std::vector<Cours> LesCours;      // course i + 1
  std::vector<Relation> Relations;  // in creation order
};

Donnees Construire() {
  Donnees d;
  Alea alea;
  for (uint32_t c = 1; c <= NbCours; ++c) {
    const int debut = 1 + static_cast<int>(alea.Suivant(40));
    d.LesCours.push_back({alea.Suivant(NbPlaces), 1 + alea.Suivant(3), SemainesDe(debut, debut + 12)});
    const uint64_t semaines = d.LesCours.back().Semaines;
    d.Relations.push_back({c, G::Professeur, 1 + alea.Suivant(NbProfs), semaines});
    if (alea.Suivant(2) == 0)
      d.Relations.push_back({c, G::Classe, 1 + alea.Suivant(NbClasses), semaines});
    else
      d.Relations.push_back({c, G::PartieDivision, 1 + alea.Suivant(NbParties), semaines});
    d.Relations.push_back({c, G::Salle, 1 + alea.Suivant(NbSalles), semaines});
    if (c % 4 != 0) d.Relations.push_back({c, G::Professeur, 1 + alea.Suivant(NbProfs), semaines});
  }
  return d;
}

// --- Our side ---

struct Base {
  explicit Base(const Donnees& ADonnees) : B(nv::Creer<nv::TBaseXiZYV>(0)) {
    uint32_t ident = 0;
    bench_base_generee::CreerRessources(*B, {NbProfs, 0, NbClasses, 1, NbSalles}, ident);
    for (uint32_t i = 1; i <= NbCours; ++i) {
      const Cours& source = ADonnees.LesCours[i - 1];
      nv::TypeCours c;
      B->FCours->InitialiserArticle(c);
      c.Ident = ++ident;
      c.Place = source.Place;
      c.Duree = source.Duree;
      c.DomaineCours = nv::TypeDomaine::DepuisValeur(source.Semaines);
      c.Etat = nv::TypeEtatCours::Pose;
      c.NumeroCoursPere = i;
      bench_base_generee::Verifier(B->FCours->CreerArticle(c), i);
    }
    bench_base_generee::CreerRelations(*B, ADonnees.Relations, ident);
  }
  nv::UniqueObjet<nv::TBaseXiZYV> B;
};

using Total = bench::Total;

nv::TypePlaceEtDuree PlaceDuProf(uint32_t AProf, int AIndice) {
  return nv::TypePlaceEtDuree::Create((AProf * 7 + static_cast<uint32_t>(AIndice) * 13) % NbPlaces, 2,
                                      nv::TypeGenrePeriode::SemaineAB, nv::TypeDomaine::DomainePlein());
}

double ChevauchantsNous(Base& ABase, Total& ATotal) {
  const nv::TypeEnsembleStatut normaux{nv::TypeStatutCours::EnseignementNormal};
  const double debut = bench::TempsProcesseur();
  for (uint32_t prof = 1; prof <= NbProfs; ++prof)
    for (int i = 0; i < NbPlacesParProf; ++i)
      for (uint32_t cours : ABase.B->FRelationCoursRessource->NumerosCoursDeRessourceChevauchantSur(
               G::Professeur, prof, normaux, PlaceDuProf(prof, i)))
        ATotal.Ajouter(cours);
  return bench::TempsProcesseur() - debut;
}

double RessourcesNous(Base& ABase, Total& ATotal) {
  const nv::TypeDomaine plein = nv::TypeDomaine::DomainePlein();
  nv::TypeListesRessources listes;
  const double debut = bench::TempsProcesseur();
  for (uint32_t cours = 1; cours <= NbCours; ++cours) {
    ABase.B->FRelationCoursRessource->ListesRessourcesDeCoursNumero(cours, plein, listes);
    for (const nv::ListeCardinal& liste : listes.Listes)
      for (uint32_t ressource : liste) ATotal.Ajouter(ressource);
  }
  return bench::TempsProcesseur() - debut;
}

// --- SQLite's side ---

struct BaseSqlite : nv_bench::TBaseSqliteMemoire {
  explicit BaseSqlite(const Donnees& ADonnees) {
    Executer(Base,
             "CREATE TABLE cours (id INTEGER PRIMARY KEY, statut INTEGER, parente INTEGER, place INTEGER, "
             "duree INTEGER, semaines INTEGER);"
             "CREATE TABLE relation (id INTEGER PRIMARY KEY, cours INTEGER, ressource INTEGER, genre INTEGER, "
             "nomgroupe TEXT, semaines INTEGER, alternance INTEGER, ponderation INTEGER, matiere INTEGER, "
             "obligatoire INTEGER, proprietaire INTEGER);"
             "CREATE INDEX r2 ON relation (genre, ressource, cours);"
             "CREATE INDEX r3 ON relation (cours, genre, ressource);"
             "CREATE INDEX r4 ON relation (genre, matiere);"
             "CREATE INDEX r5 ON relation (nomgroupe);"
             "CREATE TABLE ressource (genre INTEGER, id INTEGER, nom TEXT, PRIMARY KEY (genre, id));");
    Executer(Base, "BEGIN");
    sqlite3_stmt* ressource = Preparer("INSERT INTO ressource VALUES (?, ?, ?)");
    auto ressources = [&](G AGenre, uint32_t ANombre) {
      for (uint32_t i = 1; i <= ANombre; ++i) {
        const std::string nom = std::to_string(i);
        sqlite3_bind_int(ressource, 1, static_cast<int>(AGenre));
        sqlite3_bind_int64(ressource, 2, i);
        sqlite3_bind_text(ressource, 3, nom.c_str(), -1, SQLITE_TRANSIENT);
        Pas(ressource);
      }
    };
    ressources(G::Professeur, NbProfs);
    ressources(G::Classe, NbClasses);
    ressources(G::PartieDivision, NbParties);
    ressources(G::Salle, NbSalles);
    sqlite3_finalize(ressource);
    sqlite3_stmt* cours = Preparer("INSERT INTO cours VALUES (?, 0, 0, ?, ?, ?)");
    for (uint32_t i = 1; i <= NbCours; ++i) {
      const Cours& c = ADonnees.LesCours[i - 1];
      sqlite3_bind_int64(cours, 1, i);
      sqlite3_bind_int64(cours, 2, c.Place);
      sqlite3_bind_int64(cours, 3, c.Duree);
      sqlite3_bind_int64(cours, 4, static_cast<int64_t>(c.Semaines));
      Pas(cours);
    }
    sqlite3_finalize(cours);
    sqlite3_stmt* relation = Preparer("INSERT INTO relation VALUES (?, ?, ?, ?, '', ?, 1, 0, 1, 1, 0)");
    int64_t id = 0;
    for (const Relation& r : ADonnees.Relations) {
      sqlite3_bind_int64(relation, 1, ++id);
      sqlite3_bind_int64(relation, 2, r.Cours);
      sqlite3_bind_int64(relation, 3, r.Ressource);
      sqlite3_bind_int(relation, 4, static_cast<int>(r.Genre));
      sqlite3_bind_int64(relation, 5, static_cast<int64_t>(r.Semaines));
      Pas(relation);
    }
    sqlite3_finalize(relation);
    Executer(Base, "COMMIT");
    Executer(Base, "ANALYZE");
    Chevauchants = Preparer(
        "SELECT DISTINCT r.cours FROM relation r JOIN cours c ON c.id = r.cours "
        "WHERE r.genre = ?1 AND r.ressource = ?2 AND c.statut = 0 AND c.parente <> 1 "
        "AND (r.semaines & c.semaines & ?3) <> 0 AND ?4 + ?5 > c.place AND ?4 < c.place + c.duree "
        "ORDER BY r.cours");
    Ressources = Preparer(
        "SELECT genre, ressource FROM relation WHERE cours = ?1 AND (semaines & ?2) <> 0 "
        "ORDER BY cours, genre, ressource, id");
  }
  ~BaseSqlite() {
    sqlite3_finalize(Chevauchants);
    sqlite3_finalize(Ressources);
  }

  sqlite3_stmt* Chevauchants = nullptr;
  sqlite3_stmt* Ressources = nullptr;
};

double ChevauchantsSqlite(BaseSqlite& ABase, Total& ATotal) {
  const auto semaines = static_cast<int64_t>(nv::TypeDomaine::DomainePlein().ValeurMasquee());
  sqlite3_stmt* s = ABase.Chevauchants;
  const double debut = bench::TempsProcesseur();
  for (uint32_t prof = 1; prof <= NbProfs; ++prof)
    for (int i = 0; i < NbPlacesParProf; ++i) {
      const nv::TypePlaceEtDuree place = PlaceDuProf(prof, i);
      sqlite3_bind_int(s, 1, static_cast<int>(G::Professeur));
      sqlite3_bind_int64(s, 2, prof);
      sqlite3_bind_int64(s, 3, semaines);
      sqlite3_bind_int64(s, 4, place.Place);
      sqlite3_bind_int64(s, 5, place.Duree);
      while (sqlite3_step(s) == SQLITE_ROW) ATotal.Ajouter(static_cast<uint32_t>(sqlite3_column_int64(s, 0)));
      sqlite3_reset(s);
    }
  return bench::TempsProcesseur() - debut;
}

double RessourcesSqlite(BaseSqlite& ABase, Total& ATotal) {
  const auto semaines = static_cast<int64_t>(nv::TypeDomaine::DomainePlein().ValeurMasquee());
  sqlite3_stmt* s = ABase.Ressources;
  std::vector<uint32_t> listes[nv::NombreGenresRessource];
  const double debut = bench::TempsProcesseur();
  for (uint32_t cours = 1; cours <= NbCours; ++cours) {
    for (std::vector<uint32_t>& liste : listes) liste.clear();
    sqlite3_bind_int64(s, 1, cours);
    sqlite3_bind_int64(s, 2, semaines);
    while (sqlite3_step(s) == SQLITE_ROW)
      listes[sqlite3_column_int(s, 0)].push_back(static_cast<uint32_t>(sqlite3_column_int64(s, 1)));
    sqlite3_reset(s);
    for (const std::vector<uint32_t>& liste : listes)
      for (uint32_t ressource : liste) ATotal.Ajouter(ressource);
  }
  return bench::TempsProcesseur() - debut;
}

using bench::Comparer;

void BM_RelationCoursRessourceContreSqlite(benchmark::State& AState) {
  bench::GarderLaMemoire();
  const Donnees donnees = Construire();
  Base base(donnees);
  BaseSqlite sqlite(donnees);
  bench::Serie chevauchantsNous, chevauchantsSqlite, ressourcesNous, ressourcesSqlite;
  for (auto _ : AState) {
    for (int m = 0; m < NbMesures; ++m) {
      Total nous, eux;
      chevauchantsNous.Ajouter(ChevauchantsNous(base, nous));
      chevauchantsSqlite.Ajouter(ChevauchantsSqlite(sqlite, eux));
      Comparer("(a)", nous, eux);
      Total nous2, eux2;
      ressourcesNous.Ajouter(RessourcesNous(base, nous2));
      ressourcesSqlite.Ajouter(RessourcesSqlite(sqlite, eux2));
      Comparer("(b)", nous2, eux2);
    }
  }
  std::printf("Course-resource relation: %zu relations, %u courses (min / median / max of %d runs)\n",
              donnees.Relations.size(), NbCours, NbMesures);
  bench::RapportContreSqlite("(a) overlapping courses, 1,000 teachers x 20", "(a) SQLite, the same", chevauchantsNous,
                             chevauchantsSqlite);
  bench::RapportContreSqlite("(b) resources of each of 40,000 courses", "(b) SQLite, the same", ressourcesNous,
                             ressourcesSqlite);
  AState.counters["rapport_a"] = chevauchantsSqlite.Mediane() / chevauchantsNous.Mediane();
  AState.counters["rapport_b"] = ressourcesSqlite.Mediane() / ressourcesNous.Mediane();
}
BENCHMARK(BM_RelationCoursRessourceContreSqlite)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace bench_relation
