// Opening a product base (the shared and product tables, 500,000 articles over every table the maker of
// valid records can fill), against SQLite reading the same rows and against a reference reader of the
// same file.
//
// The files: a new product base (with the predefined articles of its tables) filled table by table with
// valid records (distinct keys, live references) until it holds about 500,000 articles, then saved
// whole; a SQLite database holding, for every stored table, one row per article (its ident and its net
// record, the bytes a command carries). The base is made with the enciphering of credentials a deployed
// server installs (chiffrement_deploye_bench.h), its prefixes from a fixed sequence, and its logins' table
// dated by a fixed clock, so that its tables are the same at every run; it is opened with that enciphering
// as the server installs it. Its logins and passwords are those of a school's base, which the logins'
// indexes order by their images. (Files made with the tests' double, as earlier versions of this program
// made them, differ in those bytes, and so does their digest.)
//
// (a) BM_OuvertureAChaud, warm open in this process (the files in the page cache, the memory the
//     process freed kept for reuse): each run opens, in interleaved slices, the base, the reference
//     reader over the same file, and SQLite reading every row into one record array per table with its
//     ident index; each side is timed on this thread's CPU time. Goals: the base within 8x the reference
//     and no slower than SQLite.
// (b) BM_OuvertureAFroid, cold open: each open runs in a fresh process (this program in a helper mode),
//     the file's pages first dropped from the page cache (posix_fadvise), the base, SQLite and the
//     reference in turn. Goals: the base at most 0.7x SQLite's CPU time, and its resident size after
//     the open (what the open added to the process) at most twice the file's size. Beside the goals,
//     each side's CPU time split between its own code and the system's work for it (page faults,
//     reads, mappings), and the page faults its open took, all of the open's thread.
//
// The reference reader is the floor of this file: it reads the file whole, walks its blocks, and for
// each table's "DATA" block places the records in one byte array per table with an index of the first
// four bytes of each record (the ident); a block whose records are not of one size (a table stored
// field by field) is copied whole. It shares no code with the kernel's reader and checks nothing
// beyond bounds.
//
// Every comparison runs three times; each line gives minimum / median / maximum over the runs. The
// files live in NV_BENCH_DOSSIER when set, else in the system's temporary folder. The maker of records
// is the tests' (the test-support libraries, which scripts/bench builds without the test programs).
//
// Helper modes: `--aide base|sqlite|reference FILE` opens the file in a fresh process and prints
// "cpu wall rows resident user system faults" (resident: the bytes the open added to the process's
// resident size; user, system: the thread's CPU seconds in its own code and in the system's; faults:
// the thread's minor page faults during the open);
// `--preparer FOLDER [ARTICLES]` writes the files into FOLDER and keeps them; `--empreinte FILE` opens
// the file and prints a digest of what the load made (every table's articles as its storage object
// writes them, its ident counter and the order of each of its indexes), to check that a change of the
// open leaves the loaded base the same.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sqlite3.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "base_produit_bench.h"
#include "chiffrement_deploye_bench.h"
#include "core/flux.h"
#include "core/octets.h"
#include "kernel/format_fichier_base.h"
#include "kernel/index_xi.h"
#include "kernel/net_donnees.h"
#include "lecteur_octets_bench.h"
#include "mesures_bench.h"
#include "sqlite_bench.h"
#include "storage/shared/support/base_stockage_essai.h"

namespace bench_base_zyv {
namespace {

using bench::Serie;
using bench::TempsMur;
using bench::TempsProcesseur;
using nv_bench::Executer;
using nv_bench::Preparer;

constexpr uint32_t NbArticlesParDefaut = 500'000;
constexpr int32_t NbRuns = 3;
constexpr int32_t TranchesAChaud = 2;

// --- The files ------------------------------------------------------------------------------------------

// A new base filled with valid records up to AArticles articles, saved; its rows into SQLite.
void PreparerFichiers(const std::string& ANom, const std::string& ANomSqlite, uint32_t AArticles) {
  Base base(ANom, bench::ChiffrementDeployeReproductible());
  const uint32_t remplies = RemplirBase(base, ANom, AArticles);

  // The same rows in SQLite: one table per stored table, one row per article.
  sqlite3* sqlite = nullptr;
  if (sqlite3_open(ANomSqlite.c_str(), &sqlite) != SQLITE_OK) throw std::runtime_error("sqlite3_open");
  Executer(sqlite, "BEGIN");
  size_t rang = 0;
  for (nv::TNetXi* table : base.Tables()) {
    const std::string nom = "t" + std::to_string(rang++);
    Executer(sqlite, ("CREATE TABLE " + nom + " (ident INTEGER, enregistrement BLOB)").c_str());
    sqlite3_stmt* inserer = Preparer(sqlite, ("INSERT INTO " + nom + " VALUES (?, ?)").c_str());
    nv::TXiClientServeur_* xi = table->XiObj();
    nv::TByteDynArray octets;
    for (uint32_t n = 1; n <= xi->NumeroMax(); ++n) {
      if (!xi->Existe(n)) continue;
      const void* contenu = xi->ContenuArticle_(n);
      octets.assign(static_cast<size_t>(table->TailleNetArticle()), 0);
      table->SerialiserArticle_(contenu, octets, nv::TypeNetCommande::C, n);
      sqlite3_bind_int64(inserer, 1, xi->GetIdent_(contenu));
      sqlite3_bind_blob(inserer, 2, octets.data(), static_cast<int>(octets.size()), SQLITE_TRANSIENT);
      if (sqlite3_step(inserer) != SQLITE_DONE) throw std::runtime_error(sqlite3_errmsg(sqlite));
      sqlite3_reset(inserer);
    }
    sqlite3_finalize(inserer);
  }
  Executer(sqlite, "COMMIT");
  sqlite3_close(sqlite);
  std::printf("files: base %.1f MB, sqlite %.1f MB, %llu articles in %zu stored tables (%u filled by the maker)\n",
              static_cast<double>(std::filesystem::file_size(ANom)) / 1e6,
              static_cast<double>(std::filesystem::file_size(ANomSqlite)) / 1e6,
              static_cast<unsigned long long>(base.Lignes()), base.Tables().size(), remplies);
}

// --- SQLite -----------------------------------------------------------------------------------------------

struct TableLue {
  std::vector<uint8_t> Enregistrements;
  std::vector<std::pair<uint32_t, uint32_t>> ParIdent;  // ident, position of the record
};

// Every row of every table into one record array per table with its ident index; the number of rows.
uint64_t LireSqlite(const std::string& ANom, std::vector<TableLue>& ATables) {
  sqlite3* sqlite = nullptr;
  if (sqlite3_open_v2(ANom.c_str(), &sqlite, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK)
    throw std::runtime_error("sqlite3_open");
  std::vector<std::string> noms;
  sqlite3_stmt* lister = Preparer(sqlite, "SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY rowid");
  while (sqlite3_step(lister) == SQLITE_ROW)
    noms.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(lister, 0)));
  sqlite3_finalize(lister);
  uint64_t lignes = 0;
  ATables.assign(noms.size(), {});
  for (size_t t = 0; t < noms.size(); ++t) {
    TableLue& table = ATables[t];
    sqlite3_stmt* lire = Preparer(sqlite, ("SELECT ident, enregistrement FROM " + noms[t]).c_str());
    while (sqlite3_step(lire) == SQLITE_ROW) {
      const auto* octets = static_cast<const uint8_t*>(sqlite3_column_blob(lire, 1));
      const int taille = sqlite3_column_bytes(lire, 1);
      table.ParIdent.emplace_back(static_cast<uint32_t>(sqlite3_column_int64(lire, 0)),
                                  static_cast<uint32_t>(table.Enregistrements.size()));
      table.Enregistrements.insert(table.Enregistrements.end(), octets, octets + taille);
      ++lignes;
    }
    sqlite3_finalize(lire);
    std::sort(table.ParIdent.begin(), table.ParIdent.end());
  }
  sqlite3_close(sqlite);
  return lignes;
}

// --- The reference reader ---------------------------------------------------------------------------------

class LecteurReference : private bench::LecteurOctets {
 public:
  // Reads the file whole; false when the bytes do not follow the layout. ALignes: the articles read.
  bool Lire(const std::string& ANom, uint64_t& ALignes) {
    if (!OuvrirFichierBase(ANom)) return false;
    if (Tag(nv::TagParametres) && !Sauter(Entier())) return false;
    ALignes = 0;
    while (Tag(nv::TagDonnee))
      if (!LireDonnee(ALignes)) return false;
    return Bon();
  }

 private:
  bool LireDonnee(uint64_t& ALignes) {
    Chaine();  // the datum's name
    Chaine();  // the class name
    const int32_t taille = Entier();
    if (!Bon() || taille < 0 || !Reste(static_cast<size_t>(taille))) return false;
    const size_t fin = Position() + static_cast<size_t>(taille);
    if (taille < 8) {  // not a table ("PARAMBASE")
      AllerA(fin);
      return true;
    }
    Entier();  // the ident counter
    const int32_t nombre = Entier();
    if (nombre < 0) return false;
    TableLue table;
    const size_t reste = fin - Position();
    if (nombre > 0 && reste % static_cast<size_t>(nombre) == 0 && reste / static_cast<size_t>(nombre) >= 8) {
      const size_t enregistrement = reste / static_cast<size_t>(nombre) - 4;
      table.Enregistrements.reserve(static_cast<size_t>(nombre) * enregistrement);
      table.ParIdent.reserve(static_cast<size_t>(nombre));
      bool trie = true;
      for (int32_t i = 0; i < nombre; ++i) {
        if (static_cast<uint32_t>(Entier()) != nv::CanaryArticleEcrit) continue;
        const uint8_t* octets = Ici();
        const auto ident = nv::LirePetitBoutiste<uint32_t>(octets);
        if (!table.ParIdent.empty() && table.ParIdent.back().first >= ident) trie = false;
        table.ParIdent.emplace_back(ident, static_cast<uint32_t>(table.Enregistrements.size()));
        table.Enregistrements.insert(table.Enregistrements.end(), octets, octets + enregistrement);
        Avancer(enregistrement);
      }
      if (!trie) std::sort(table.ParIdent.begin(), table.ParIdent.end());
    } else {
      table.Enregistrements.assign(Ici(), Ici() + (fin - Position()));
    }
    ALignes += static_cast<uint64_t>(nombre);
    AllerA(fin);
    FTables.push_back(std::move(table));
    return Bon();
  }

  std::vector<TableLue> FTables;
};

// --- Files ------------------------------------------------------------------------------------------------

struct Fichiers {
  std::string Chemin;
  std::string NomBase = Chemin + "/Base.zyv";
  std::string NomSqlite = Chemin + "/base.sqlite";
  bool Garder;
  explicit Fichiers(std::string AChemin = bench::DossierTemporaire("nv_bench_produit_"), bool AGarder = false,
                    uint32_t AArticles = NbArticlesParDefaut)
      : Chemin(std::move(AChemin)), Garder(AGarder) {
    PreparerFichiers(NomBase, NomSqlite, AArticles);
  }
  ~Fichiers() {
    std::error_code ec;
    if (!Garder) std::filesystem::remove_all(Chemin, ec);
  }
  static Fichiers& Instance() {
    static Fichiers fichiers;
    return fichiers;
  }
};

void Avertir(const char* ACote, uint64_t ALues, uint64_t AAttendues) {
  if (ALues != AAttendues)
    std::printf("WARNING: %s read %llu rows, expected %llu\n", ACote, static_cast<unsigned long long>(ALues),
                static_cast<unsigned long long>(AAttendues));
}

// --- (a) Warm open ----------------------------------------------------------------------------------------

void BM_OuvertureAChaud(benchmark::State& AState) {
  bench::GarderLaMemoire();
  Fichiers& f = Fichiers::Instance();
  std::vector<TableLue> lues;
  const uint64_t attendues = LireSqlite(f.NomSqlite, lues);
  for (auto _ : AState) {
    Serie base, reference, sqlite;
    for (int32_t run = 0; run < NbRuns; ++run) {
      double t[3] = {};
      for (int32_t tranche = 0; tranche < TranchesAChaud; ++tranche) {
        for (int cote = 0; cote < 3; ++cote) {
          if (cote == 0) {
            Base b(f.NomBase, bench::ChiffrementDeploye());
            const double debut = TempsProcesseur();
            Ouvrir(b, f.NomBase);
            t[cote] += TempsProcesseur() - debut;
            Avertir("the base", b.Lignes(), attendues);
          } else if (cote == 1) {
            LecteurReference lecteur;
            uint64_t lignes = 0;
            const double debut = TempsProcesseur();
            const bool lu = lecteur.Lire(f.NomBase, lignes);
            t[cote] += TempsProcesseur() - debut;
            if (!lu) throw std::runtime_error("le lecteur de référence refuse le fichier");
            Avertir("the reference reader", lignes, attendues);
          } else {
            std::vector<TableLue> tables;
            const double debut = TempsProcesseur();
            const uint64_t lignes = LireSqlite(f.NomSqlite, tables);
            t[cote] += TempsProcesseur() - debut;
            Avertir("SQLite", lignes, attendues);
          }
        }
      }
      base.Ajouter(t[0] / TranchesAChaud);
      reference.Ajouter(t[1] / TranchesAChaud);
      sqlite.Ajouter(t[2] / TranchesAChaud);
    }
    Serie rapportRef, rapportSqlite;
    for (size_t r = 0; r < base.Valeurs.size(); ++r) {
      rapportRef.Ajouter(base.Valeurs[r] / reference.Valeurs[r]);
      rapportSqlite.Ajouter(base.Valeurs[r] / sqlite.Valeurs[r]);
    }
    std::printf(
        "warm open of the product base, thread CPU time, %d runs of %d interleaved slices "
        "(min / median / max)\n",
        NbRuns, TranchesAChaud);
    bench::Ligne("product base", base, 1e3, "ms");
    bench::Ligne("reference reader, same file", reference, 1e3, "ms");
    bench::Ligne("SQLite reading the same rows", sqlite, 1e3, "ms");
    bench::Ligne("ratio base / reference", rapportRef, 1, "", bench::Objectif(rapportRef, 8));
    bench::Ligne("ratio base / SQLite", rapportSqlite, 1, "", bench::Objectif(rapportSqlite, 1));
    AState.counters["base_ms"] = base.Mediane() * 1e3;
    AState.counters["ratio_reference"] = rapportRef.Mediane();
  }
}
BENCHMARK(BM_OuvertureAChaud)->Iterations(1)->Unit(benchmark::kSecond);

// --- (b) Cold open ----------------------------------------------------------------------------------------

struct MesureAide {
  double Cpu = 0, Mur = 0;
  uint64_t Lignes = 0;
  int64_t Residents = 0;
  double Utilisateur = 0, Systeme = 0;
  uint64_t Fautes = 0;
};

// What the system counts for this thread: CPU seconds in its own code and in the system's, minor
// page faults.
struct UsageFil {
  double Utilisateur = 0, Systeme = 0;
  uint64_t Fautes = 0;
  static UsageFil Maintenant() {
    rusage u{};
    getrusage(RUSAGE_THREAD, &u);
    const auto secondes = [](const timeval& t) {
      return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) * 1e-6;
    };
    return {secondes(u.ru_utime), secondes(u.ru_stime), static_cast<uint64_t>(u.ru_minflt)};
  }
};

MesureAide Aide(const std::string& AMode, const std::string& ANom) {
  bench::OublierPages(ANom);
  const std::string sortie = bench::ExecuterAide({"--aide", AMode, ANom});
  MesureAide m;
  unsigned long long lignes = 0, fautes = 0;
  long long residents = 0;
  if (std::sscanf(sortie.c_str(), "%lf %lf %llu %lld %lf %lf %llu", &m.Cpu, &m.Mur, &lignes, &residents, &m.Utilisateur,
                  &m.Systeme, &fautes) != 7)
    throw std::runtime_error("helper output: " + sortie);
  m.Lignes = lignes;
  m.Residents = residents;
  m.Fautes = fautes;
  return m;
}

void BM_OuvertureAFroid(benchmark::State& AState) {
  Fichiers& f = Fichiers::Instance();
  std::vector<TableLue> lues;
  const uint64_t attendues = LireSqlite(f.NomSqlite, lues);
  for (auto _ : AState) {
    Serie cpuBase, murBase, cpuSqlite, murSqlite, cpuRef, murRef, rapportCpu, rapportMur, residents, rapportResidents;
    Serie utilisateurBase, systemeBase, fautesBase, utilisateurSqlite, systemeSqlite, fautesSqlite;
    const auto octetsFichier = static_cast<double>(std::filesystem::file_size(f.NomBase));
    for (int32_t run = 0; run < NbRuns; ++run) {
      const MesureAide base = Aide("base", f.NomBase);
      const MesureAide sqlite = Aide("sqlite", f.NomSqlite);
      const MesureAide reference = Aide("reference", f.NomBase);
      Avertir("the base", base.Lignes, attendues);
      Avertir("SQLite", sqlite.Lignes, attendues);
      Avertir("the reference reader", reference.Lignes, attendues);
      cpuBase.Ajouter(base.Cpu);
      murBase.Ajouter(base.Mur);
      cpuSqlite.Ajouter(sqlite.Cpu);
      murSqlite.Ajouter(sqlite.Mur);
      cpuRef.Ajouter(reference.Cpu);
      murRef.Ajouter(reference.Mur);
      rapportCpu.Ajouter(base.Cpu / sqlite.Cpu);
      rapportMur.Ajouter(base.Mur / sqlite.Mur);
      residents.Ajouter(static_cast<double>(base.Residents));
      rapportResidents.Ajouter(static_cast<double>(base.Residents) / octetsFichier);
      utilisateurBase.Ajouter(base.Utilisateur);
      systemeBase.Ajouter(base.Systeme);
      fautesBase.Ajouter(static_cast<double>(base.Fautes));
      utilisateurSqlite.Ajouter(sqlite.Utilisateur);
      systemeSqlite.Ajouter(sqlite.Systeme);
      fautesSqlite.Ajouter(static_cast<double>(sqlite.Fautes));
    }
    std::printf(
        "cold open of the product base in a fresh process, file pages dropped first, %d runs "
        "(min / median / max)\n",
        NbRuns);
    bench::Ligne("product base: CPU", cpuBase, 1e3, "ms");
    bench::Ligne("product base: wall", murBase, 1e3, "ms");
    bench::Ligne("SQLite reading the same rows: CPU", cpuSqlite, 1e3, "ms");
    bench::Ligne("SQLite reading the same rows: wall", murSqlite, 1e3, "ms");
    bench::Ligne("reference reader: CPU", cpuRef, 1e3, "ms");
    bench::Ligne("reference reader: wall", murRef, 1e3, "ms");
    bench::Ligne("ratio base / SQLite, CPU", rapportCpu, 1, "", bench::Objectif(rapportCpu, 0.7));
    bench::Ligne("ratio base / SQLite, wall", rapportMur, 1, "");
    bench::Ligne("product base: resident size added", residents, 1.0 / (1 << 20), "MiB");
    bench::Ligne("ratio resident size / file size", rapportResidents, 1, "", bench::Objectif(rapportResidents, 2));
    bench::Ligne("product base: CPU in its own code", utilisateurBase, 1e3, "ms");
    bench::Ligne("product base: CPU in the system", systemeBase, 1e3, "ms");
    bench::Ligne("product base: minor page faults", fautesBase, 1e-3, "K");
    bench::Ligne("SQLite: CPU in its own code", utilisateurSqlite, 1e3, "ms");
    bench::Ligne("SQLite: CPU in the system", systemeSqlite, 1e3, "ms");
    bench::Ligne("SQLite: minor page faults", fautesSqlite, 1e-3, "K");
    AState.counters["ratio_cpu"] = rapportCpu.Mediane();
    AState.counters["ratio_residents"] = rapportResidents.Mediane();
  }
}
BENCHMARK(BM_OuvertureAFroid)->Iterations(1)->Unit(benchmark::kSecond);

// --- The helper mode --------------------------------------------------------------------------------------

int ModeAide(const std::string& AMode, const std::string& AFichier) {
  double cpu = 0, mur = 0;
  uint64_t lignes = 0;
  const int64_t residentsAvant = bench::OctetsResidents();
  UsageFil avant, apres;  // around the open, as its CPU time
  if (AMode == "base") {
    auto* base = new Base(AFichier, bench::ChiffrementDeploye());  // never freed: the process ends
    avant = UsageFil::Maintenant();
    const double debutMur = TempsMur(), debut = TempsProcesseur();
    Ouvrir(*base, AFichier);
    cpu = TempsProcesseur() - debut;
    mur = TempsMur() - debutMur;
    apres = UsageFil::Maintenant();
    lignes = base->Lignes();
  } else if (AMode == "sqlite") {
    auto* tables = new std::vector<TableLue>;
    avant = UsageFil::Maintenant();
    const double debutMur = TempsMur(), debut = TempsProcesseur();
    lignes = LireSqlite(AFichier, *tables);
    cpu = TempsProcesseur() - debut;
    mur = TempsMur() - debutMur;
    apres = UsageFil::Maintenant();
  } else if (AMode == "reference") {
    auto* lecteur = new LecteurReference;
    avant = UsageFil::Maintenant();
    const double debutMur = TempsMur(), debut = TempsProcesseur();
    if (!lecteur->Lire(AFichier, lignes)) return 1;
    cpu = TempsProcesseur() - debut;
    mur = TempsMur() - debutMur;
    apres = UsageFil::Maintenant();
  } else {
    return 2;
  }
  std::printf("%.9f %.9f %llu %lld %.6f %.6f %llu\n", cpu, mur, static_cast<unsigned long long>(lignes),
              static_cast<long long>(bench::OctetsResidents() - residentsAvant), apres.Utilisateur - avant.Utilisateur,
              apres.Systeme - avant.Systeme, static_cast<unsigned long long>(apres.Fautes - avant.Fautes));
  std::fflush(stdout);
  _exit(0);
}

// --- The digest of a load -------------------------------------------------------------------------------

uint64_t Melanger(uint64_t AEmpreinte, std::string_view AOctets) {
  for (const char c : AOctets) AEmpreinte = (AEmpreinte ^ static_cast<uint8_t>(c)) * 0x100000001b3ull;
  return AEmpreinte;
}
template <class V>
uint64_t MelangerValeur(uint64_t AEmpreinte, V AValeur) {
  return Melanger(AEmpreinte, std::string_view(reinterpret_cast<const char*>(&AValeur), sizeof(V)));
}

int ModeEmpreinte(const std::string& AFichier) {
  Base base(AFichier, bench::ChiffrementDeploye());
  Ouvrir(base, AFichier);
  uint64_t empreinte = 0xcbf29ce484222325ull;
  for (nv::TNetXi* table : base.Tables()) {
    nv::TXiClientServeur_* xi = table->XiObj();
    empreinte = Melanger(empreinte, table->NomDonnee());
    empreinte = MelangerValeur(empreinte, xi->NombreArticles());
    empreinte = MelangerValeur(empreinte, xi->CompteurIdent());
    nv::TStringStream flux;
    {
      nv::IPtr<nv::IFormatter> formatter = nv::test::FormatterBase<nv::test::TNetFormatterEssaiZYV>(flux);
      table->SerialiserTout(formatter.get(), nullptr);
    }
    empreinte = Melanger(empreinte, flux.DataString());
    for (int32_t i = 0; i <= xi->NombreIndexesComparaison(); ++i)
      if (nv::TIndexXi* index = xi->IndexParNumero(i))
        for (const uint32_t numero : index->NumerosArticles()) empreinte = MelangerValeur(empreinte, numero);
  }
  std::printf("%llu articles, digest %016llx\n", static_cast<unsigned long long>(base.Lignes()),
              static_cast<unsigned long long>(empreinte));
  return 0;
}

}  // namespace
}  // namespace bench_base_zyv

int main(int argc, char** argv) {
  if ((argc == 3 || argc == 4) && std::string(argv[1]) == "--preparer") {
    bench_base_zyv::Fichiers fichiers(
        argv[2], true, argc == 4 ? static_cast<uint32_t>(std::stoul(argv[3])) : bench_base_zyv::NbArticlesParDefaut);
    return 0;
  }
  if (argc == 3 && std::string(argv[1]) == "--empreinte") return bench_base_zyv::ModeEmpreinte(argv[2]);
  if (argc == 4 && std::string(argv[1]) == "--aide") {
    try {
      return bench_base_zyv::ModeAide(argv[2], argv[3]);
    } catch (const std::exception& e) {
      std::fprintf(stderr, "%s\n", e.what());
      return 1;
    }
  }
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
