// The dBase container against SQLite, and the archiving of a base against bare libzip.
//   1. 1,000,000 records of five fields (two texts, an integer, a date, a number with two decimals)
//      written to memory by `RemplirContenu` through the typed routines (fields named), then read back
//      by `ParcourirArticlesDBase` with the typed routines by field name (a checksum of what is read);
//      against SQLite :memory: inserting the same rows with a prepared statement in one transaction,
//      then selecting them all and reading each column. Goal: SQLite's time at least 3 times ours, both
//      ways.
//   2. A school-size base (a base file of 40 MB of records, the files of its name, forty users' files)
//      archived by `ArchiverFichiersBase` (the kernel's compressor, entries relative to the base's
//      folder, written to a temporary name then renamed), against bare libzip adding the same files
//      from disk with the same compression and closing the archive. Goal: at most 1.2 times libzip.
// Both sides run in the same process, interleaved, three times each, measured in the thread's CPU time;
// the lines give the minimum, median and maximum in seconds, then the ratio of each run. Run by hand on
// a Release build; no test checks the figures.
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <zip.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/date_heure.h"
#include "exchange/gep/fichier_dbase.h"
#include "exchange/gep/utilitaire_zip.h"
#include "mesures_bench.h"
#include "sqlite_bench.h"

namespace bench_gep_dbase {
namespace {

using namespace nv;

constexpr int NbMesures = 3;
constexpr int32_t NbArticles = 1000000;

const char* const Noms[] = {"MARTIN", "BERNARD", "DUBOIS", "THOMAS", "ROBERT", "RICHARD", "PETIT", "DURAND"};
const char* const Prenoms[] = {"Léa", "Hugo", "Chloé", "Louis", "Emma", "Gabriel", "Inès", "Jules"};

struct Ligne {
  const char* Nom;
  const char* Prenom;
  int32_t Age;
  int32_t Jour;  // days since 30 December 1899
  double Moyenne;
};
Ligne LigneNumero(int32_t AN) {
  return {Noms[AN % 8], Prenoms[(AN / 8) % 8], 11 + AN % 7, 38000 + AN % 3000, (AN % 2001) / 100.0};
}

uint32_t Empreinte(const std::string& ATexte) {
  uint32_t h = 2166136261u;
  for (char c : ATexte) h = (h ^ static_cast<uint8_t>(c)) * 16777619u;
  return h;
}

// Ours: writing to memory; the file object is kept for the reading.
double EcrireDBase(IPtr<TFichierDBase>& AFichier) {
  const double debut = bench::TempsProcesseur();
  AFichier = CreerFichierDBase("ZYV_ELEVE.DBF");
  DefinirChampDBase("NOM", DBCHAINE, 20, 0, *AFichier);
  DefinirChampDBase("PRENOM", DBCHAINE, 15, 0, *AFichier);
  DefinirChampDBase("AGE", DBNUM, 3, 0, *AFichier);
  DefinirChampDBase("NAISS", DBDATE, 8, 0, *AFichier);
  DefinirChampDBase("MOYENNE", DBNUM, 6, 2, *AFichier);
  AFichier->RemplirContenu(
      nullptr,
      [](TFichierDBase& f) {
        if (f.NumeroArticle() > NbArticles) return true;
        const Ligne l = LigneNumero(f.NumeroArticle());
        EcrireChaineDBase(f, "NOM", l.Nom, true);
        EcrireChaineDBase(f, "PRENOM", l.Prenom, true);
        EcrireNombreDBase(f, "AGE", l.Age);
        EcrireDateDBase(f, "NAISS", l.Jour);
        EcrireNombreDBase(f, "MOYENNE", l.Moyenne);
        return false;
      },
      nullptr);
  return bench::TempsProcesseur() - debut;
}

double LireDBase(TFichierDBase& AFichier, bench::Total& ATotal) {
  const double debut = bench::TempsProcesseur();
  std::string nom, prenom;
  ParcourirArticlesDBase(AFichier, [&](TFichierDBase& f) {
    double age = 0, moyenne = 0;
    TDateTime date = 0;
    LireChaineDBase(f, "NOM", nom, true);
    LireChaineDBase(f, "PRENOM", prenom, true);
    LireNombreDBase(f, "AGE", age);
    LireDateDBase(f, "NAISS", date);
    LireNombreDBase(f, "MOYENNE", moyenne);
    ATotal.Ajouter(Empreinte(nom) ^ Empreinte(prenom) ^ static_cast<uint32_t>(age) ^ static_cast<uint32_t>(date) ^
                   static_cast<uint32_t>(moyenne * 100 + 0.5));
    return false;
  });
  return bench::TempsProcesseur() - debut;
}

class TBaseSqlite : public nv_bench::TBaseSqliteMemoire {
 public:
  TBaseSqlite() {
    nv_bench::Executer(Base, "CREATE TABLE eleve(nom TEXT, prenom TEXT, age INTEGER, naiss INTEGER, moyenne REAL)");
  }
};

double EcrireSqlite(TBaseSqlite& ABase) {
  const double debut = bench::TempsProcesseur();
  sqlite3_stmt* inserer = nv_bench::Preparer(ABase.Base, "INSERT INTO eleve VALUES(?, ?, ?, ?, ?)");
  nv_bench::Executer(ABase.Base, "BEGIN");
  for (int32_t n = 1; n <= NbArticles; ++n) {
    const Ligne l = LigneNumero(n);
    sqlite3_bind_text(inserer, 1, l.Nom, -1, SQLITE_STATIC);
    sqlite3_bind_text(inserer, 2, l.Prenom, -1, SQLITE_STATIC);
    sqlite3_bind_int(inserer, 3, l.Age);
    sqlite3_bind_int(inserer, 4, l.Jour);
    sqlite3_bind_double(inserer, 5, l.Moyenne);
    nv_bench::Pas(ABase.Base, inserer);
  }
  nv_bench::Executer(ABase.Base, "COMMIT");
  sqlite3_finalize(inserer);
  return bench::TempsProcesseur() - debut;
}

double LireSqlite(TBaseSqlite& ABase, bench::Total& ATotal) {
  const double debut = bench::TempsProcesseur();
  sqlite3_stmt* lire = nv_bench::Preparer(ABase.Base, "SELECT nom, prenom, age, naiss, moyenne FROM eleve");
  std::string nom, prenom;
  while (sqlite3_step(lire) == SQLITE_ROW) {
    nom.assign(reinterpret_cast<const char*>(sqlite3_column_text(lire, 0)));
    prenom.assign(reinterpret_cast<const char*>(sqlite3_column_text(lire, 1)));
    const int age = sqlite3_column_int(lire, 2), date = sqlite3_column_int(lire, 3);
    const double moyenne = sqlite3_column_double(lire, 4);
    ATotal.Ajouter(Empreinte(nom) ^ Empreinte(prenom) ^ static_cast<uint32_t>(age) ^ static_cast<uint32_t>(date) ^
                   static_cast<uint32_t>(moyenne * 100 + 0.5));
  }
  sqlite3_finalize(lire);
  return bench::TempsProcesseur() - debut;
}

void BM_DBaseContreSqlite(benchmark::State& AState) {
  bench::GarderLaMemoire();
  bench::Serie ecritureNous, ecritureSqlite, lectureNous, lectureSqlite;
  for (auto _ : AState) {
    for (int i = 0; i < NbMesures; ++i) {
      IPtr<TFichierDBase> fichier;
      ecritureNous.Ajouter(EcrireDBase(fichier));
      TBaseSqlite base;
      ecritureSqlite.Ajouter(EcrireSqlite(base));
      bench::Total nous, sqlite;
      lectureNous.Ajouter(LireDBase(*fichier, nous));
      lectureSqlite.Ajouter(LireSqlite(base, sqlite));
      bench::Comparer("lecture", nous, sqlite);
    }
  }
  std::printf("1,000,000 records of 5 fields (min / median / max of %d runs)\n", NbMesures);
  bench::RapportContreSqlite("RemplirContenu, typed routines by name", "SQLite :memory:, prepared INSERT", ecritureNous,
                             ecritureSqlite, 3);
  bench::RapportContreSqlite("ParcourirArticlesDBase, typed routines by name", "SQLite :memory:, SELECT of all rows",
                             lectureNous, lectureSqlite, 3);
}
BENCHMARK(BM_DBaseContreSqlite)->Iterations(1)->Unit(benchmark::kSecond);

// A school-size base: its file (records of text and numbers, as compressible as a real base), the files
// of its name, its users' files. Answers the base file's name.
std::string CreerBase(const std::string& ADossier) {
  namespace fs = std::filesystem;
  const std::string base = ADossier + "/Lycee.zyv";
  std::string octets;
  octets.reserve(40 << 20);
  bench::Alea alea;
  while (octets.size() < (40u << 20)) {
    const Ligne l = LigneNumero(static_cast<int32_t>(alea.Suivant(1000000)));
    octets += l.Nom;
    octets += '\0';
    octets += l.Prenom;
    for (int k = 0; k < 12; ++k) octets += static_cast<char>(alea.Suivant(256) & (k < 4 ? 0xFF : 0x0F));
  }
  const auto ecrire = [](const std::string& ANom, const std::string& AContenu) {
    FILE* f = std::fopen(ANom.c_str(), "wb");
    if (!f || std::fwrite(AContenu.data(), 1, AContenu.size(), f) != AContenu.size()) throw std::runtime_error(ANom);
    std::fclose(f);
  };
  ecrire(base, octets);
  ecrire(ADossier + "/Lycee.profils", octets.substr(0, 2 << 20));
  ecrire(ADossier + "/Lycee.journal", octets.substr(1 << 20, 4 << 20));
  fs::create_directories(ADossier + "/Lycee/UTILISATEURS");
  for (int u = 0; u < 40; ++u)
    ecrire(ADossier + "/Lycee/UTILISATEURS/u" + std::to_string(u) + ".util", octets.substr(u * 4096, 20000));
  return base;
}

double ArchiverNous(const std::string& ABase, const std::string& AArchive) {
  std::filesystem::remove(AArchive);
  const double debut = bench::TempsProcesseur();
  if (!ArchiverFichiersBase(ABase, AArchive)) throw std::runtime_error("archivage");
  return bench::TempsProcesseur() - debut;
}

double ArchiverLibzip(const std::string& ADossier, const std::string& AArchive) {
  std::filesystem::remove(AArchive);
  const double debut = bench::TempsProcesseur();
  int erreur = 0;
  zip_t* archive = zip_open(AArchive.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &erreur);
  if (!archive) throw std::runtime_error("zip_open");
  std::vector<std::string> noms = {"Lycee.journal", "Lycee.profils", "Lycee.zyv"};
  for (int u = 0; u < 40; ++u) noms.push_back("Lycee/UTILISATEURS/u" + std::to_string(u) + ".util");
  for (const std::string& nom : noms) {
    zip_source_t* source = zip_source_file(archive, (ADossier + "/" + nom).c_str(), 0, -1);
    if (!source || zip_file_add(archive, nom.c_str(), source, ZIP_FL_ENC_UTF_8) < 0)
      throw std::runtime_error("zip_file_add");
  }
  if (zip_close(archive) < 0) throw std::runtime_error("zip_close");
  return bench::TempsProcesseur() - debut;
}

void BM_ArchivageContreLibzip(benchmark::State& AState) {
  bench::GarderLaMemoire();
  const std::string dossier = bench::DossierTemporaire("nv_archivage_");
  const std::string base = CreerBase(dossier);
  bench::Serie nous, libzip;
  for (auto _ : AState) {
    for (int i = 0; i < NbMesures; ++i) {
      nous.Ajouter(ArchiverNous(base, dossier + "/nous.zip"));
      libzip.Ajouter(ArchiverLibzip(dossier, dossier + "/libzip.zip"));
    }
  }
  const auto taille = [](const std::string& ANom) { return std::filesystem::file_size(ANom) >> 10; };
  std::printf("A base of %ju KiB of files archived (ours %ju KiB, libzip %ju KiB; min / median / max of %d runs)\n",
              static_cast<uintmax_t>(std::filesystem::file_size(base) >> 10),
              static_cast<uintmax_t>(taille(dossier + "/nous.zip")),
              static_cast<uintmax_t>(taille(dossier + "/libzip.zip")), NbMesures);
  bench::Ligne("ArchiverFichiersBase", nous, 1, "s");
  bench::Ligne("bare libzip, the same files", libzip, 1, "s");
  bench::Serie rapports;
  for (size_t i = 0; i < nous.Valeurs.size(); ++i) rapports.Ajouter(nous.Valeurs[i] / libzip.Valeurs[i]);
  bench::Ligne("  ours / libzip", rapports, 1, "x", bench::Objectif(rapports, 1.2), "%.2f");
  std::filesystem::remove_all(dossier);
}
BENCHMARK(BM_ArchivageContreLibzip)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace bench_gep_dbase
