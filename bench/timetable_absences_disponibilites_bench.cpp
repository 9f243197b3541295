// The availabilities' domain look-ups and the absences' resource look-ups, against SQLite in memory
// holding the same rows with the same indexes.
// Data: 2,000 resources (800 teachers, 600 classes, 600 rooms), 20,000 availabilities (10 per resource,
// each a genre of availability, a range of places and a run of weeks) and 10,000 absences (5 per
// resource, 15 reasons, intervals of annual places), built identically on both sides.
//   (a) for each resource and 4 reference domains: its availabilities meeting the domain
//       (NumerosArticlesDArticleNumeroEtGenrePourDomaine), against a prepared statement on the index
//       (genre, article, genre of availability), weeks as a 64-bit integer tested with &;
//   (b) for each resource and the same domains: its hard unavailabilities meeting the domain
//       (NumerosArticlesDArticleNumeroEtGenreDeGenreDispo), against the same with the genre of
//       availability fixed;
//   (c) for each resource: its absences by last place, then by first place and reason
//       (NumerosArticlesDeRessourceNumeroEtGenre, ...ParDebut), against statements on the indexes
//       (genre, resource, last place) and (genre, resource, first place, reason).
// Both sides run in the same process, interleaved, three times each, measured in the thread's CPU time;
// each line gives the minimum, median and maximum in seconds, then the ratio of each run. Goal: 5
// times faster than SQLite. The answers of both sides are compared (a count and a checksum) so that
// neither does less work. Then the heap allocations of one availability look-up (this program counts
// its calls of operator new): goal one, the result, when it holds any number, none otherwise, printed as
// the allocations over the look-ups that found some number (at most one). Run by hand on a Release
// build; no test checks the figures.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <new>
#include <stdexcept>
#include <string>
#include <vector>

#include "compteur_allocations_bench.h"
#include "mesures_bench.h"
#include "model/timetable/base_xi_zyv.h"
#include "model/timetable/table_zyv_absences.h"
#include "model/timetable/table_zyv_disponibilite.h"
#include "sqlite_bench.h"

namespace bench_absences {
namespace {

using GA = nv::TypeGenreArticleDispo;
using GD = nv::TypeGenreDisponibilite;
using G = nv::TypeGenreRessource;
using nv_bench::Executer;

constexpr uint32_t NbProfs = 800;
constexpr uint32_t NbClasses = 600;
constexpr uint32_t NbSalles = 600;
constexpr uint32_t DispoParRessource = 10;
constexpr uint32_t AbsencesParRessource = 5;
constexpr uint32_t NbMotifs = 15;
constexpr int NbTours = 10;  // each look-up set is run this many times per measure
constexpr int NbMesures = 3;

using bench::Alea;

struct Ressource {
  GA GenreDispo;
  G Genre;
  uint32_t Numero;
};
struct Dispo {
  GA Genre;
  uint32_t Article, Debut, Fin;
  GD GenreDispo;
  uint64_t Semaines;
};
struct Absence {
  G Genre;
  uint32_t Ressource, Motif, Debut, Fin;
};

struct Donnees {
  std::vector<Ressource> Ressources;
  std::vector<Dispo> Dispos;       // in creation order
  std::vector<Absence> Absences;   // in creation order
  std::vector<uint64_t> Domaines;  // the reference domains
};

uint64_t SemainesDe(int ADebut, int AFin) {
  nv::TypeDomaine d;
  d.InclureIntervalle(ADebut, AFin);
  return d.ValeurMasquee();
}

Donnees Construire() {
  Donnees d;
  for (uint32_t i = 1; i <= NbProfs; ++i) d.Ressources.push_back({GA::GA_Professeur, G::Professeur, i});
  for (uint32_t i = 1; i <= NbClasses; ++i) d.Ressources.push_back({GA::GA_Classe, G::Classe, i});
  for (uint32_t i = 1; i <= NbSalles; ++i) d.Ressources.push_back({GA::GA_Salle, G::Salle, i});
  Alea alea;
  for (uint32_t k = 0; k < DispoParRessource; ++k)
    for (const Ressource& r : d.Ressources) {
      const int debut = 1 + static_cast<int>(alea.Suivant(45));
      const uint32_t place = alea.Suivant(50);
      d.Dispos.push_back({r.GenreDispo, r.Numero, place, place + alea.Suivant(4), static_cast<GD>(alea.Suivant(5)),
                          SemainesDe(debut, debut + static_cast<int>(alea.Suivant(8)))});
    }
  for (uint32_t k = 0; k < AbsencesParRessource; ++k)
    for (const Ressource& r : d.Ressources) {
      const uint32_t debut = k * 3000 + alea.Suivant(2500);  // distinct starts per resource
      d.Absences.push_back({r.Genre, r.Numero, 1 + alea.Suivant(NbMotifs), debut, debut + alea.Suivant(400)});
    }
  d.Domaines = {SemainesDe(1, 5), SemainesDe(10, 12), SemainesDe(20, 40), SemainesDe(50, 52)};
  return d;
}

// --- Our side ---

struct Base {
  explicit Base(const Donnees& ADonnees) : B(nv::Creer<nv::TBaseXiZYV>(0)) {
    for (uint32_t i = 1; i <= NbMotifs; ++i) {
      nv::TypeMotifAbsenceRessource m;
      B->FMotifAbsenceRessource->InitialiserArticle(m);
      m.Ident = i;
      m.Libelle = "Motif " + std::to_string(i);
      Verifier(B->FMotifAbsenceRessource->CreerArticle(m), i);
    }
    uint32_t n = 0;
    for (const Dispo& source : ADonnees.Dispos) {
      nv::TypeDisponibilite d{};
      d.Ident = n + 1;
      d.GenreArticle = source.Genre;
      d.NumeroArticle = source.Article;
      d.PlaceDebut = source.Debut;
      d.PlaceFin = source.Fin;
      d.GenreDisponibilite = source.GenreDispo;
      d.DomaineDisponibilite = nv::TypeDomaine::DepuisValeur(source.Semaines);
      Verifier(B->FDisponibilite->CreerArticle(d), ++n);
    }
    n = 0;
    for (const Absence& source : ADonnees.Absences) {
      nv::TypeAbsenceRessource a;
      B->FAbsenceRessource->InitialiserArticle(a);
      a.Ident = n + 1;
      a.GenreRessource = source.Genre;
      a.NumeroRessource = source.Ressource;
      a.NumeroMotif = source.Motif;
      a.PlaceDebut = source.Debut;
      a.PlaceFin = source.Fin;
      Verifier(B->FAbsenceRessource->CreerArticle(a), ++n);
    }
  }
  static void Verifier(uint32_t ANumero, uint32_t AAttendu) {
    if (ANumero != AAttendu) throw std::runtime_error("article refusé");
  }
  nv::UniqueObjet<nv::TBaseXiZYV> B;
};

using Total = bench::Total;

double DomainesNous(Base& ABase, const Donnees& ADonnees, bool AGenreFixe, Total& ATotal) {
  const double debut = bench::TempsProcesseur();
  for (int tour = 0; tour < NbTours; ++tour)
    for (const Ressource& r : ADonnees.Ressources)
      for (uint64_t semaines : ADonnees.Domaines) {
        const nv::TypeDomaine domaine = nv::TypeDomaine::DepuisValeur(semaines);
        const nv::TCardinalDynArray numeros =
            AGenreFixe ? ABase.B->FDisponibilite->NumerosArticlesDArticleNumeroEtGenreDeGenreDispo(
                             r.Numero, r.GenreDispo, GD::GD_IndisponibiliteDure, domaine)
                       : ABase.B->FDisponibilite->NumerosArticlesDArticleNumeroEtGenrePourDomaine(
                             r.Numero, r.GenreDispo, false, domaine);
        for (uint32_t numero : numeros) ATotal.Ajouter(numero);
      }
  return bench::TempsProcesseur() - debut;
}

double AbsencesNous(Base& ABase, const Donnees& ADonnees, Total& ATotal) {
  const double debut = bench::TempsProcesseur();
  for (int tour = 0; tour < NbTours; ++tour)
    for (const Ressource& r : ADonnees.Ressources) {
      for (uint32_t numero : ABase.B->FAbsenceRessource->NumerosArticlesDeRessourceNumeroEtGenre(r.Numero, r.Genre))
        ATotal.Ajouter(numero);
      for (uint32_t numero :
           ABase.B->FAbsenceRessource->NumerosArticlesDeRessourceNumeroEtGenreParDebut(r.Numero, r.Genre))
        ATotal.Ajouter(numero);
    }
  return bench::TempsProcesseur() - debut;
}

// --- SQLite's side ---

struct BaseSqlite : nv_bench::TBaseSqliteMemoire {
  explicit BaseSqlite(const Donnees& ADonnees) {
    Executer(Base,
             "CREATE TABLE dispo (id INTEGER PRIMARY KEY, genre INTEGER, article INTEGER, debut INTEGER, "
             "fin INTEGER, genredispo INTEGER, semaines INTEGER);"
             "CREATE INDEX d2 ON dispo (genre, article, genredispo);"
             "CREATE TABLE motif (id INTEGER PRIMARY KEY, libelle TEXT UNIQUE);"
             "CREATE TABLE absence (id INTEGER PRIMARY KEY, debut INTEGER, fin INTEGER, motif INTEGER, "
             "genre INTEGER, ressource INTEGER, memo TEXT);"
             "CREATE UNIQUE INDEX a2 ON absence (genre, ressource, motif, debut);"
             "CREATE INDEX a3 ON absence (genre, ressource, debut, motif);"
             "CREATE INDEX a4 ON absence (genre, ressource, fin);"
             "CREATE INDEX a5 ON absence (genre, debut);"
             "CREATE INDEX a6 ON absence (genre, fin);");
    Executer(Base, "BEGIN");
    sqlite3_stmt* motif = Preparer("INSERT INTO motif VALUES (?, ?)");
    for (uint32_t i = 1; i <= NbMotifs; ++i) {
      const std::string libelle = "Motif " + std::to_string(i);
      sqlite3_bind_int64(motif, 1, i);
      sqlite3_bind_text(motif, 2, libelle.c_str(), -1, SQLITE_TRANSIENT);
      Pas(motif);
    }
    sqlite3_finalize(motif);
    sqlite3_stmt* dispo = Preparer("INSERT INTO dispo VALUES (?, ?, ?, ?, ?, ?, ?)");
    int64_t id = 0;
    for (const Dispo& d : ADonnees.Dispos) {
      sqlite3_bind_int64(dispo, 1, ++id);
      sqlite3_bind_int(dispo, 2, static_cast<int>(d.Genre));
      sqlite3_bind_int64(dispo, 3, d.Article);
      sqlite3_bind_int64(dispo, 4, d.Debut);
      sqlite3_bind_int64(dispo, 5, d.Fin);
      sqlite3_bind_int(dispo, 6, static_cast<int>(d.GenreDispo));
      sqlite3_bind_int64(dispo, 7, static_cast<int64_t>(d.Semaines));
      Pas(dispo);
    }
    sqlite3_finalize(dispo);
    sqlite3_stmt* absence = Preparer("INSERT INTO absence VALUES (?, ?, ?, ?, ?, ?, '')");
    id = 0;
    for (const Absence& a : ADonnees.Absences) {
      sqlite3_bind_int64(absence, 1, ++id);
      sqlite3_bind_int64(absence, 2, a.Debut);
      sqlite3_bind_int64(absence, 3, a.Fin);
      sqlite3_bind_int64(absence, 4, a.Motif);
      sqlite3_bind_int(absence, 5, static_cast<int>(a.Genre));
      sqlite3_bind_int64(absence, 6, a.Ressource);
      Pas(absence);
    }
    sqlite3_finalize(absence);
    Executer(Base, "COMMIT");
    Executer(Base, "ANALYZE");
    Domaine = Preparer(
        "SELECT id FROM dispo WHERE genre = ?1 AND article = ?2 AND (semaines & ?3) <> 0 "
        "ORDER BY genre, article, genredispo, id");
    DomaineGenre = Preparer(
        "SELECT id FROM dispo WHERE genre = ?1 AND article = ?2 AND genredispo = ?4 AND (semaines & ?3) <> 0 "
        "ORDER BY genre, article, genredispo, id");
    ParFin = Preparer("SELECT id FROM absence WHERE genre = ?1 AND ressource = ?2 ORDER BY fin, id");
    ParDebut = Preparer("SELECT id FROM absence WHERE genre = ?1 AND ressource = ?2 ORDER BY debut, motif, id");
  }
  ~BaseSqlite() {
    for (sqlite3_stmt* s : {Domaine, DomaineGenre, ParFin, ParDebut}) sqlite3_finalize(s);
  }

  static void Lire(sqlite3_stmt* AInstruction, Total& ATotal) {
    while (sqlite3_step(AInstruction) == SQLITE_ROW)
      ATotal.Ajouter(static_cast<uint32_t>(sqlite3_column_int64(AInstruction, 0)));
    sqlite3_reset(AInstruction);
  }

  sqlite3_stmt* Domaine = nullptr;
  sqlite3_stmt* DomaineGenre = nullptr;
  sqlite3_stmt* ParFin = nullptr;
  sqlite3_stmt* ParDebut = nullptr;
};

double DomainesSqlite(BaseSqlite& ABase, const Donnees& ADonnees, bool AGenreFixe, Total& ATotal) {
  sqlite3_stmt* s = AGenreFixe ? ABase.DomaineGenre : ABase.Domaine;
  const double debut = bench::TempsProcesseur();
  for (int tour = 0; tour < NbTours; ++tour)
    for (const Ressource& r : ADonnees.Ressources)
      for (uint64_t semaines : ADonnees.Domaines) {
        sqlite3_bind_int(s, 1, static_cast<int>(r.GenreDispo));
        sqlite3_bind_int64(s, 2, r.Numero);
        sqlite3_bind_int64(s, 3, static_cast<int64_t>(semaines));
        if (AGenreFixe) sqlite3_bind_int(s, 4, static_cast<int>(GD::GD_IndisponibiliteDure));
        BaseSqlite::Lire(s, ATotal);
      }
  return bench::TempsProcesseur() - debut;
}

double AbsencesSqlite(BaseSqlite& ABase, const Donnees& ADonnees, Total& ATotal) {
  const double debut = bench::TempsProcesseur();
  for (int tour = 0; tour < NbTours; ++tour)
    for (const Ressource& r : ADonnees.Ressources)
      for (sqlite3_stmt* s : {ABase.ParFin, ABase.ParDebut}) {
        sqlite3_bind_int(s, 1, static_cast<int>(r.Genre));
        sqlite3_bind_int64(s, 2, r.Numero);
        BaseSqlite::Lire(s, ATotal);
      }
  return bench::TempsProcesseur() - debut;
}

using bench::Comparer;

// The allocations of one availability look-up, over every resource and domain: per look-up, and per
// look-up whose result holds a number.
void Allocations(Base& ABase, const Donnees& ADonnees) {
  for (bool genreFixe : {false, true}) {
    // Per run, the allocations of the look-ups over those that found some number: at most one each.
    bench::Serie parResultat;
    int64_t recherches = 0, nonVides = 0;
    for (int run = 0; run < NbMesures; ++run) {
      int64_t allocations = 0;
      recherches = nonVides = 0;
      for (const Ressource& r : ADonnees.Ressources)
        for (uint64_t semaines : ADonnees.Domaines) {
          const nv::TypeDomaine domaine = nv::TypeDomaine::DepuisValeur(semaines);
          const int64_t avant = GAllocations.load();
          const nv::TCardinalDynArray numeros =
              genreFixe ? ABase.B->FDisponibilite->NumerosArticlesDArticleNumeroEtGenreDeGenreDispo(
                              r.Numero, r.GenreDispo, GD::GD_IndisponibiliteDure, domaine)
                        : ABase.B->FDisponibilite->NumerosArticlesDArticleNumeroEtGenrePourDomaine(
                              r.Numero, r.GenreDispo, false, domaine);
          allocations += GAllocations.load() - avant;
          ++recherches;
          if (!numeros.empty()) ++nonVides;
        }
      parResultat.Ajouter(static_cast<double>(allocations) / static_cast<double>(std::max<int64_t>(1, nonVides)));
    }
    std::printf("  %s: %lld look-ups, %lld with a result\n",
                genreFixe ? "(b) one genre of availability" : "(a) every genre of availability",
                static_cast<long long>(recherches), static_cast<long long>(nonVides));
    bench::Ligne("    allocations per look-up with a result", parResultat, 1, "", bench::Objectif(parResultat, 1),
                 "%.3f");
  }
}

void BM_AbsencesDisponibilitesContreSqlite(benchmark::State& AState) {
  bench::GarderLaMemoire();
  const Donnees donnees = Construire();
  Base base(donnees);
  BaseSqlite sqlite(donnees);
  bench::Serie domainesNous, domainesSqlite, genreNous, genreSqlite, absencesNous, absencesSqlite;
  for (auto _ : AState) {
    for (int m = 0; m < NbMesures; ++m) {
      Total nous, eux;
      domainesNous.Ajouter(DomainesNous(base, donnees, false, nous));
      domainesSqlite.Ajouter(DomainesSqlite(sqlite, donnees, false, eux));
      Comparer("(a)", nous, eux);
      Total nous2, eux2;
      genreNous.Ajouter(DomainesNous(base, donnees, true, nous2));
      genreSqlite.Ajouter(DomainesSqlite(sqlite, donnees, true, eux2));
      Comparer("(b)", nous2, eux2);
      Total nous3, eux3;
      absencesNous.Ajouter(AbsencesNous(base, donnees, nous3));
      absencesSqlite.Ajouter(AbsencesSqlite(sqlite, donnees, eux3));
      Comparer("(c)", nous3, eux3);
    }
  }
  std::printf(
      "Availabilities and absences: %zu availabilities, %zu absences, %zu resources (min / median / max of %d "
      "runs, %d rounds each)\n",
      donnees.Dispos.size(), donnees.Absences.size(), donnees.Ressources.size(), NbMesures, NbTours);
  bench::RapportContreSqlite("(a) availabilities on 4 domains, 2,000 res.", "(a) SQLite, the same", domainesNous,
                             domainesSqlite);
  bench::RapportContreSqlite("(b) hard unavailabilities, the same", "(b) SQLite, the same", genreNous, genreSqlite);
  bench::RapportContreSqlite("(c) absences by last, by first place", "(c) SQLite, the same", absencesNous,
                             absencesSqlite);
  Allocations(base, donnees);
  AState.counters["rapport_a"] = domainesSqlite.Mediane() / domainesNous.Mediane();
  AState.counters["rapport_b"] = genreSqlite.Mediane() / genreNous.Mediane();
  AState.counters["rapport_c"] = absencesSqlite.Mediane() / absencesNous.Mediane();
}
BENCHMARK(BM_AbsencesDisponibilitesContreSqlite)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace bench_absences
