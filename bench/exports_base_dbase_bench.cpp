// The export of a large school's whole base (2,000 pupils each with a responsible, a subject and a
// class, 150 teachers, 80 classes, 3,000 courses of a teacher and a class) to its 67 dBase files in
// memory by `ExporterBaseVersDBase`, against SQLite inserting the same rows (every record of the 67
// files, its values as the files hold them) into 67 `:memory:` tables of the same columns in one
// transaction through prepared statements. Goal: no slower than SQLite.
// Both sides run in the same process, interleaved, three times each, measured in the thread's CPU time;
// the lines give the minimum, median and maximum in seconds, then the ratio of each run. Run by hand on
// a Release build; no test checks the figures.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdint>
#include <cstdio>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/domain/support/base_zyv_courante.h"
#include "exchange/exports/export_base_dbase.h"
#include "exchange/gep/collection_flux_import_export.h"
#include "mesures_bench.h"
#include "model/shared/table_drv_matiere.h"
#include "model/shared/table_drv_professeur.h"
#include "model/shared/table_drv_responsable.h"
#include "model/timetable/table_zyv_classe.h"
#include "model/timetable/table_zyv_cours.h"
#include "model/timetable/table_zyv_eleve.h"

namespace bench_exports_base_dbase {
namespace {

using namespace nv;

constexpr int NbMesures = 3;
constexpr uint32_t NbEleves = 2000, NbProfesseurs = 150, NbClasses = 80, NbCours = 3000, NbMatieres = 40;

void CreerEcole(test::TBaseZyvCourante& B) {
  TBaseXiZYV& b = *B.B;
  bench::Alea alea;
  std::vector<uint32_t> matieres, professeurs, classes;
  for (uint32_t i = 0; i < NbMatieres; ++i)
    matieres.push_back(B.Article(*b.FMatiere, [&](TypeMatiere& m) {
      m.Code = "M" + std::to_string(i);
      m.Libelle = "Matière " + std::to_string(i);
    }));
  for (uint32_t i = 0; i < NbProfesseurs; ++i)
    professeurs.push_back(B.Article(*b.FProfesseur, [&](TypeProfesseur& p) {
      p.Nom = TypeChaineCourte30("PROF" + std::to_string(i));
      p.Prenom = TypeChaineCourte16(std::string("Jean"));
      p.NombreDoccurences = 1;
    }));
  for (uint32_t i = 0; i < NbClasses; ++i)
    classes.push_back(B.Article(*b.FClasse, [&](TypeClasse& c) {
      c.Nom = TypeChaineCourte16("C" + std::to_string(i));
      c.Effectif = 25;
    }));
  for (uint32_t i = 0; i < NbCours; ++i) {
    const uint32_t cours = B.Article(*b.FCours, [&](TypeCours& c) {
      c.StatutCours = TypeStatutCours::EnseignementNormal;
      c.DansDomaine = true;
      c.Place = alea.Suivant(40);
      c.Duree = 1 + alea.Suivant(2);
      c.NumeroMatiere = matieres[alea.Suivant(NbMatieres)];
      c.DomaineCours = TypeDomaine::DomainePlein();
    });
    B.Relation(cours, TypeGenreRessource::Professeur, professeurs[alea.Suivant(NbProfesseurs)]);
    B.Relation(cours, TypeGenreRessource::Classe, classes[i % NbClasses]);
  }
  for (uint32_t i = 0; i < NbEleves; ++i) {
    const uint32_t eleve = B.Article(*b.FEleve, [&](TypeEleve& e) {
      e.Nom = TypeChaineCourte25("ELEVE" + std::to_string(i));
      e.Prenom = TypeChaineCourte25(std::string("Marie"));
      e.NumeroDansEtablissement = TypeChaineCourte11(std::to_string(10000 + i));
      e.InfoNaissance.Date = EncoderDate(2012, 1 + i % 12, 1 + i % 28);
    });
    B.Membre(TypeGenreRessource::Classe, classes[i % NbClasses], eleve);
    const uint32_t responsable = B.Article(*b.FResponsable, [&](TypeResponsable& r) {
      r.Nom = "PARENT" + std::to_string(i);
      r.Prenoms = "Paul";
    });
    B.Article(*b.FResponsablesEleve, [&](TypeResponsablesEleve& r) {
      r.NumeroEleve = eleve;
      r.NumeroResponsable1 = responsable;
    });
    B.Article(*b.FRelationMatiereEleve, [&](TypeRelationMatiereEleve& r) {
      r.NumeroEleve = eleve;
      r.NumeroMatiere = matieres[i % NbMatieres];
    });
  }
}

// One file as SQLite receives it: its columns (N: integer, else text) and its records' values.
struct Table {
  std::string Nom;
  std::vector<std::pair<std::string, char>> Colonnes;
  std::vector<std::vector<std::string>> Lignes;
};

// The fields and records of a dBase stream, the values trimmed.
Table Lire(IFluxImportExport& AFlux) {
  TStream& flux = *AFlux.GetFlux();
  std::string o(static_cast<size_t>(flux.Size()), '\0');
  flux.SetPosition(0);
  flux.Read(o.data(), static_cast<int32_t>(o.size()));
  Table t;
  t.Nom = AFlux.GetNom().substr(0, AFlux.GetNom().find('.'));
  const auto mot = [&](size_t p) { return static_cast<uint8_t>(o[p]) | static_cast<uint8_t>(o[p + 1]) << 8; };
  const uint32_t nombre = static_cast<uint8_t>(o[4]) | static_cast<uint8_t>(o[5]) << 8 |
                          static_cast<uint8_t>(o[6]) << 16 | static_cast<uint32_t>(static_cast<uint8_t>(o[7])) << 24;
  const size_t entete = mot(8), longueur = mot(10);
  std::vector<size_t> largeurs;
  for (size_t p = 32; p + 32 <= entete && o[p] != '\x0D'; p += 32) {
    t.Colonnes.emplace_back(std::string(o.c_str() + p), o[p + 11]);
    largeurs.push_back(static_cast<uint8_t>(o[p + 16]));
  }
  for (uint32_t r = 0; r < nombre; ++r) {
    size_t p = entete + r * longueur + 1;
    std::vector<std::string> valeurs;
    for (size_t l : largeurs) {
      std::string v = o.substr(p, l);
      p += l;
      const size_t d = v.find_first_not_of(' '), f = v.find_last_not_of(' ');
      valeurs.push_back(d == std::string::npos ? std::string() : v.substr(d, f - d + 1));
    }
    t.Lignes.push_back(std::move(valeurs));
  }
  return t;
}

double Nous(size_t& AFichiers) {
  const double debut = bench::TempsProcesseur();
  IPtr<ICollectionFluxImportExport> collection;
  bool filtre = false;
  if (!ExporterBaseVersDBase(filtre, collection, EncoderDate(2025, 1, 15))) throw std::runtime_error("export");
  const double fin = bench::TempsProcesseur();
  AFichiers = static_cast<size_t>(collection->Nombre());
  return fin - debut;
}

void Executer(sqlite3* ABase, const std::string& ASql) {
  char* erreur = nullptr;
  if (sqlite3_exec(ABase, ASql.c_str(), nullptr, nullptr, &erreur) != SQLITE_OK) {
    const std::string texte = erreur ? erreur : "?";
    sqlite3_free(erreur);
    throw std::runtime_error(texte);
  }
}

double Sqlite(const std::vector<Table>& ATables) {
  sqlite3* base = nullptr;
  sqlite3_open(":memory:", &base);
  const double debut = bench::TempsProcesseur();
  Executer(base, "BEGIN");
  for (const Table& t : ATables) {
    std::string creation = "CREATE TABLE \"" + t.Nom + "\"(", insertion = "INSERT INTO \"" + t.Nom + "\" VALUES(";
    for (size_t c = 0; c < t.Colonnes.size(); ++c) {
      creation += (c ? ", \"" : "\"") + t.Colonnes[c].first + (t.Colonnes[c].second == 'N' ? "\" INTEGER" : "\" TEXT");
      insertion += c ? ", ?" : "?";
    }
    Executer(base, creation + ")");
    sqlite3_stmt* s = nullptr;
    sqlite3_prepare_v2(base, (insertion + ")").c_str(), -1, &s, nullptr);
    for (const std::vector<std::string>& ligne : t.Lignes) {
      for (size_t c = 0; c < ligne.size(); ++c) {
        const int i = static_cast<int>(c) + 1;
        if (ligne[c].empty())
          sqlite3_bind_null(s, i);
        else if (t.Colonnes[c].second == 'N')
          sqlite3_bind_int64(s, i, std::stoll(ligne[c]));
        else
          sqlite3_bind_text(s, i, ligne[c].c_str(), static_cast<int>(ligne[c].size()), SQLITE_STATIC);
      }
      if (sqlite3_step(s) != SQLITE_DONE) throw std::runtime_error("insertion");
      sqlite3_reset(s);
    }
    sqlite3_finalize(s);
  }
  Executer(base, "COMMIT");
  const double fin = bench::TempsProcesseur();
  sqlite3_close(base);
  return fin - debut;
}

void BM_ExportBaseContreSqlite(benchmark::State& AState) {
  bench::GarderLaMemoire();
  test::TBaseZyvCourante base;
  CreerEcole(base);
  // The rows SQLite inserts: those of a first export (which also gives the courses their groups).
  std::vector<Table> tables;
  {
    IPtr<ICollectionFluxImportExport> collection;
    bool filtre = false;
    if (!ExporterBaseVersDBase(filtre, collection, EncoderDate(2025, 1, 15))) throw std::runtime_error("export");
    for (int32_t i = 0; i < collection->Nombre(); ++i) tables.push_back(Lire(*collection->FluxDuRang(i)));
  }
  size_t lignes = 0, fichiers = 0;
  for (const Table& t : tables) lignes += t.Lignes.size();
  bench::Serie nous, sqlite;
  for (auto _ : AState) {
    for (int i = 0; i < NbMesures; ++i) {
      nous.Ajouter(Nous(fichiers));
      sqlite.Ajouter(Sqlite(tables));
    }
  }
  std::printf(
      "A large school's base exported to its %zu dBase files in memory (%zu records; min / median / max "
      "of %d runs)\n",
      fichiers, lignes, NbMesures);
  bench::Ligne("ExporterBaseVersDBase", nous, 1, "s");
  bench::Ligne("SQLite :memory:, one transaction", sqlite, 1, "s");
  bench::Serie rapports;
  for (size_t i = 0; i < nous.Valeurs.size(); ++i) rapports.Ajouter(nous.Valeurs[i] / sqlite.Valeurs[i]);
  bench::Ligne("  ours / SQLite", rapports, 1, "x", bench::Objectif(rapports, 1.0), "%.2f");
}
BENCHMARK(BM_ExportBaseContreSqlite)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace bench_exports_base_dbase
