// Loading stored tables, against SQLite and memcpy.
//   (a) 1,000,000 subjects of the current layout ("MATIERE", field by field) read from memory through
//       the subjects' storage class into the subjects' table, with its eight indexes (texts ordered by
//       the French collation ignoring case); against SQLite :memory: inserting the same rows in one
//       transaction into a table with the same indexes and the same collation (the table's own
//       comparison, registered as "nv").
//   (b) a block layout of numbers only (six 32-bit fields, 24 bytes) decoded by its codec, record after
//       record, 10,000,000 records; against memcpy of each record.
// Both sides run in the same process, interleaved, three times each, measured in the thread's CPU time;
// each line gives the minimum, median and maximum in seconds, then the ratio of each run. Goals:
// (a) at least 2 times faster than SQLite; (b) at most 3 times memcpy. Run by hand on a Release build;
// no test checks the figures.
//
// The numbers-only table and its layout are declared here (benchmarks link no test fixture), as a
// table unit would declare them.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/comparateurs.h"
#include "core/flux.h"
#include "core/type_version.h"
#include "kernel/controle_base.h"
#include "kernel/formatters_net.h"
#include "mesures_bench.h"
#include "model/shared/base_xi_drv.h"
#include "model/shared/table_declaration.h"
#include "model/shared/table_drv_matiere.h"
#include "sqlite_bench.h"
#include "storage/shared/declaration_stockage.h"
#include "storage/shared/net_base_tables.h"
#include "storage/shared/net_table_drv_matiere.h"

namespace nv {

#define NV_TABLE_BenchNombres(E) \
  E(Champ, uint32_t, Ident)      \
  E(Champ, uint32_t, A)          \
  E(Champ, uint32_t, B)          \
  E(Champ, uint32_t, C)          \
  E(Champ, int32_t, D)           \
  E(Champ, int32_t, F)
NV_TABLE(BenchNombres)
NV_TABLE_DEFINITIONS(BenchNombres)
class TXiBenchNombres : public TXiBenchNombres_Base {
  NV_CLASSE(TXiBenchNombres, TXiBenchNombres_Base)
};

#define NV_STOCKAGE_BenchNombres(E)                              \
  E(Nom, "BENCHNOMBRES")                                         \
  E(Courante, TNetBenchNombres, "TypeNetBenchNombres", Bloc, 24) \
  E(Champ, Courante, 0, Cardinal, Ident, Ident, Copie)           \
  E(Champ, Courante, 4, Cardinal, A, A, Copie)                   \
  E(Champ, Courante, 8, Cardinal, B, B, Copie)                   \
  E(Champ, Courante, 12, Cardinal, C, C, Copie)                  \
  E(Champ, Courante, 16, Integer, D, D, Copie)                   \
  E(Champ, Courante, 20, Integer, F, F, Copie)
NV_STOCKAGE(BenchNombres)
NV_STOCKAGE_DEFINITIONS(BenchNombres)

}  // namespace nv

namespace bench_stockage {
namespace {

constexpr int32_t NbMatieres = 1'000'000;
constexpr int32_t NbRecords = 10'000'000;
constexpr int NbMesures = 3;

// The shared base with the subjects and the numbers-only table, stored by a single-file base of this
// product's writing version.
class TBaseXiBench : public nv::TBaseXiDrv {
  NV_CLASSE(TBaseXiBench, nv::TBaseXiDrv)
 public:
  TBaseXiBench() : TBaseXiDrv(0) {}
  nv::TXiBenchNombres* FNombres = nullptr;

 protected:
  void InstancierTables() override {
    TBaseXiDrv::InstancierTables();
    FNombres = nv::Creer<nv::TXiBenchNombres>();
    AjouterTable(FNombres);
  }
};

nv::TypeVersion VersionBench() {
  nv::TypeVersion v;
  nv::ViderVersion(v);
  nv::StringEnNomApplication(v, "ZYV");
  v.NoVersion = 16;
  v.NoRelease = 3;
  return v;
}

struct Base {
  Base() {
    BaseXi = nv::Creer<TBaseXiBench>();
    NetBase = nv::Creer<nv::TNetBaseTables>(
        0, BaseXi, nv::TypeEtatsBase(), &nv::TBinaryFormatter::ClasseStatique(),
        std::vector<nv::TNetBaseTables::TInstanciation>{&nv::TInstanciateurMatiere::Instancier,
                                                        &nv::TInstanciateurBenchNombres::Instancier},
        &nv::TNetControleBase::CreateControleBase);
    NetBase->SetBaseXi(BaseXi);
    NetBase->DefinirVersionEcriture(VersionBench());
    NetBase->SetProduitLu(nv::PNV_ZYV);
    NetBase->SetVersion(VersionBench(), true);
  }
  ~Base() {
    nv::Liberer(NetBase);
    nv::Liberer(BaseXi);
  }
  Base(const Base&) = delete;
  Base& operator=(const Base&) = delete;
  TBaseXiBench* BaseXi = nullptr;
  nv::TNetBaseTables* NetBase = nullptr;
};

nv::IPtr<nv::IFormatter> FormatterBase(nv::TStream& AFlux) {
  nv::IPtr<nv::IBinaryFormatter> binaire(nv::Creer<nv::TBinaryFormatter>(nullptr, false, &AFlux, false));
  return nv::IPtr<nv::IFormatter>(nv::ClasseNetFormatter<nv::TNetDatabaseFormatter>()->CreateFromStream(binaire.get()));
}

// The subjects' rows: one empty subject, then distinct labels and codes.
struct Ligne_ {
  std::string Libelle, Code, LibelleLong;
  int32_t Couleur;
  uint32_t Effectif;
};
std::vector<Ligne_> Lignes() {
  std::vector<Ligne_> lignes;
  lignes.reserve(NbMatieres);
  lignes.push_back({"", "", "", 0xC0C0C0, 0});
  for (int32_t i = 1; i < NbMatieres; ++i)
    lignes.push_back({"Matière " + std::to_string(i), "C" + std::to_string(int64_t{i} * 7919 % 1'000'003),
                      i % 5 == 0 ? "Libellé long " + std::to_string(i) : "", i % 4096, static_cast<uint32_t>(i % 40)});
  return lignes;
}

// The subjects' datum as the storage writes it.
std::string DonneeMatieres(const std::vector<Ligne_>& ALignes) {
  Base base;
  nv::TXiMatiere* matieres = base.BaseXi->FMatiere;
  uint32_t ident = 0;
  for (const Ligne_& l : ALignes) {
    nv::TypeMatiere m;
    matieres->InitialiserArticle(m);
    m.Ident = ++ident;
    m.Libelle = l.Libelle;
    m.Code = l.Code;
    m.LibelleLong = l.LibelleLong;
    m.CouleurMatiere = l.Couleur;
    m.EffectifParGroupe = l.Effectif;
    if (matieres->CreerArticle(m) == 0) throw std::runtime_error("ligne refusée");
  }
  matieres->SetCompteurIdent(ident);
  nv::TMemoryStream flux;
  base.NetBase->NetXiParNomDonnee("MATIERE")->SerialiserTout(FormatterBase(flux).get(), nullptr);
  return std::string(reinterpret_cast<const char*>(flux.Memory()), static_cast<size_t>(flux.Size()));
}

// Our side of (a): the table emptied, then the datum read; the CPU time of the read.
double ChargerMatieres(Base& ABase, const std::string& AOctets) {
  nv::TXiMatiere* matieres = ABase.BaseXi->FMatiere;
  matieres->Vider();
  nv::TStringStream flux(AOctets);
  nv::IPtr<nv::IFormatter> formatter = FormatterBase(flux);
  const double debut = bench::TempsProcesseur();
  ABase.NetBase->NetXiParNomDonnee("MATIERE")->DeserialiserTout(formatter.get(), nullptr);
  const double duree = bench::TempsProcesseur() - debut;
  if (matieres->NombreArticles() != static_cast<uint32_t>(NbMatieres)) throw std::runtime_error("lecture incomplète");
  return duree;
}

int Collation(void*, int ALongueur1, const void* ATexte1, int ALongueur2, const void* ATexte2) {
  return nv::ComparerTextesLocale(std::string_view(static_cast<const char*>(ATexte1), static_cast<size_t>(ALongueur1)),
                                  std::string_view(static_cast<const char*>(ATexte2), static_cast<size_t>(ALongueur2)),
                                  false);
}

using nv_bench::Executer;

// SQLite's side of (a): a new in-memory database with the table and the indexes of the subjects, then
// the rows inserted in one transaction; the CPU time of the inserts and the commit.
double InsererSqlite(const std::vector<Ligne_>& ALignes) {
  sqlite3* base = nullptr;
  if (sqlite3_open(":memory:", &base) != SQLITE_OK) throw std::runtime_error("sqlite");
  sqlite3_create_collation(base, "nv", SQLITE_UTF8, nullptr, &Collation);
  Executer(base,
           "CREATE TABLE matiere (ident INTEGER PRIMARY KEY, code TEXT COLLATE nv, libelle TEXT COLLATE nv, "
           "libellelong TEXT, couleur INTEGER, meta INTEGER, discipline INTEGER, effectif INTEGER, "
           "estextraite INTEGER, valeurtri INTEGER);"
           "CREATE UNIQUE INDEX i2 ON matiere (libelle, code);"
           "CREATE INDEX i3 ON matiere (code);"
           "CREATE INDEX i4 ON matiere (couleur);"
           "CREATE INDEX i5 ON matiere (valeurtri);"
           "CREATE INDEX i6 ON matiere (estextraite DESC, valeurtri);"
           "CREATE INDEX i7 ON matiere (meta);"
           "CREATE INDEX i8 ON matiere (estextraite DESC, code, libelle);");
  sqlite3_stmt* inserer = nullptr;
  sqlite3_prepare_v2(base, "INSERT INTO matiere VALUES (?, ?, ?, ?, ?, 0, 0, ?, 0, -2147483647)", -1, &inserer,
                     nullptr);
  const double debut = bench::TempsProcesseur();
  Executer(base, "BEGIN");
  int64_t ident = 0;
  for (const Ligne_& l : ALignes) {
    sqlite3_bind_int64(inserer, 1, ++ident);
    sqlite3_bind_text(inserer, 2, l.Code.data(), static_cast<int>(l.Code.size()), SQLITE_STATIC);
    sqlite3_bind_text(inserer, 3, l.Libelle.data(), static_cast<int>(l.Libelle.size()), SQLITE_STATIC);
    sqlite3_bind_text(inserer, 4, l.LibelleLong.data(), static_cast<int>(l.LibelleLong.size()), SQLITE_STATIC);
    sqlite3_bind_int(inserer, 5, l.Couleur);
    sqlite3_bind_int(inserer, 6, static_cast<int>(l.Effectif));
    if (sqlite3_step(inserer) != SQLITE_DONE) throw std::runtime_error(sqlite3_errmsg(base));
    sqlite3_reset(inserer);
  }
  Executer(base, "COMMIT");
  const double duree = bench::TempsProcesseur() - debut;
  sqlite3_finalize(inserer);
  sqlite3_close(base);
  return duree;
}

void BM_ChargementMatieresContreSqlite(benchmark::State& AState) {
  const std::vector<Ligne_> lignes = Lignes();
  const std::string octets = DonneeMatieres(lignes);
  Base base;
  bench::Serie nous, sqlite;
  for (auto _ : AState) {
    for (int i = 0; i < NbMesures; ++i) {
      nous.Ajouter(ChargerMatieres(base, octets));
      sqlite.Ajouter(InsererSqlite(lignes));
    }
  }
  std::printf("(a) 1,000,000 subjects (min / median / max of %d runs)\n", NbMesures);
  bench::RapportContreSqlite("(a) MATIERE, 1,000,000 subjects read", "(a) SQLite :memory:, the same rows inserted",
                             nous, sqlite, 2);
  AState.counters["rapport"] = sqlite.Mediane() / nous.Mediane();
}
BENCHMARK(BM_ChargementMatieresContreSqlite)->Iterations(1)->Unit(benchmark::kSecond);

void BM_CodecBlocContreMemcpy(benchmark::State& AState) {
  std::vector<uint8_t> donnees(static_cast<size_t>(NbRecords) * 24);
  for (size_t i = 0; i < donnees.size(); ++i) donnees[i] = static_cast<uint8_t>(i * 31 + 7);
  Base base;
  nv::TNetXi* netXi = base.NetBase->NetXiParNomDonnee("BENCHNOMBRES");
  auto* stockage = dynamic_cast<nv::TNetBenchNombres*>(netXi);
  if (!stockage) throw std::runtime_error("stockage introuvable");
  nv::IPtr<nv::IErreur> erreur;
  nv::stockage::TContexteCodec contexte(*stockage, stockage->Reserve(), nv::TypeNetCommande::C, erreur);
  bench::Serie codec, copie, rapports;
  uint64_t somme = 0;
  for (auto _ : AState) {
    for (int m = 0; m < NbMesures; ++m) {
      nv::TypeBenchNombres record{};
      double debut = bench::TempsProcesseur();
      for (int32_t i = 0; i < NbRecords; ++i) {
        nv::TNetBenchNombres::Disposition::Decoder(contexte, donnees.data() + static_cast<size_t>(i) * 24, record);
        benchmark::DoNotOptimize(record);
        somme += record.C;
      }
      codec.Ajouter(bench::TempsProcesseur() - debut);
      debut = bench::TempsProcesseur();
      for (int32_t i = 0; i < NbRecords; ++i) {
        std::memcpy(&record, donnees.data() + static_cast<size_t>(i) * 24, 24);
        benchmark::DoNotOptimize(record);
        somme += record.C;
      }
      copie.Ajouter(bench::TempsProcesseur() - debut);
      rapports.Ajouter(codec.Valeurs.back() / copie.Valeurs.back());
    }
  }
  benchmark::DoNotOptimize(somme);
  std::printf("(b) 10,000,000 records (min / median / max of %d runs)\n", NbMesures);
  bench::Ligne("(b) block codec, 10,000,000 records", codec, 1, "s");
  bench::Ligne("(b) memcpy, the same records", copie, 1, "s");
  bench::Ligne("  codec / memcpy", rapports, 1, "x", bench::Objectif(rapports, 3), "%.2f");
  AState.counters["rapport"] = rapports.Mediane();
}
BENCHMARK(BM_CodecBlocContreMemcpy)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace bench_stockage
