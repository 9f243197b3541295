// Opening and committing a network base, against a reference reader of the same file and against
// SQLite on disk holding the same rows.
//
// The files: a single-file base of 500,000 articles in 5 tables (100,000 each, 16-byte records) saved
// whole, then a journal of 100,000 modification commands appended behind it ("journal"); the same file
// before the journal ("saved"); a SQLite database of the same 5 tables in their final state.
//
// (a) BM_OuvertureAChaud, warm open in this process (the files in the page cache, the memory the
//     process freed kept for reuse, every side run once untimed first): each run opens, in
//     interleaved slices, the journalled base, the saved base, the reference reader over each file, and
//     SQLite reading every row into records; each side is timed on this thread's CPU time. It reports
//     the warm open against the reference reader (goal <= 3), the replay cost of one command against
//     the load cost of one article (goal <= 2), and both against SQLite.
// (b) BM_OuvertureAFroid, cold open: each open runs in a fresh process (this program in a helper mode),
//     the file's pages first dropped from the page cache (posix_fadvise), the base and SQLite in turn.
//     It reports the helper's CPU time and wall time of the open (goal: base no slower than SQLite), and
//     the resident size the open added against the file's size (goal <= 2), with SQLite's beside it.
// (c) BM_CommitsContreSqlite: server treatments changing one article each, committed and flushed to
//     disk, against single-row SQLite transactions (WAL, synchronous=FULL) in the same folder, in
//     interleaved slices; latencies on the wall clock (the flush waits for the disk, not the CPU). Goal:
//     the base's mean latency no longer than SQLite's (ratio <= 1).
//
// The reference reader is the floor of this data model: it reads the file whole, places every article
// in a record array per table, builds the ident index of each table (idents that arrive in order are
// appended), and applies the journal (ident looked up by bisection, record overwritten), with no error
// handling beyond bounds checks. It is written from docs/formats/fichier_base.md and shares no code
// with the kernel's reader.
//
// Every comparison runs three times; each line gives minimum / median / maximum over the runs. The
// files live in NV_BENCH_DOSSIER when set, else in the system's temporary folder (a disk, not a memory
// file system, for the flushes to mean anything). Built and run by scripts/bench (Release); no test
// checks the figures.
//
// Helper modes: `--aide base|sqlite|reference FILE` (run by the benchmark itself) opens the file in a
// fresh process and prints "cpu wall resident_before resident_after sqlite_highwater checksum rows";
// `--preparer FOLDER` writes the files into FOLDER and keeps them (to profile one side alone, e.g.
// valgrind --tool=callgrind kernel_base_reseau_bench --aide base FOLDER/journal/bench.nvb);
// `--repeter N base|reference FILE` opens the file N times in this process, warm, and prints the
// thread CPU time of each open (to profile the warm open of one side alone, e.g. under perf record).
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sqlite3.h>
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/octets.h"
#include "core/type_info.h"
#include "kernel/base_xi.h"
#include "kernel/controle_base.h"
#include "kernel/format_fichier_base.h"
#include "kernel/formatters_net.h"
#include "kernel/net_base_trans.h"
#include "kernel/net_donnees.h"
#include "kernel/xi_client_serveur.h"
#include "lecteur_octets_bench.h"
#include "mesures_bench.h"
#include "sqlite_bench.h"

namespace bench_base_reseau {

struct TypeArticleBench {
  uint32_t Ident;
  int32_t A;
  int32_t B;
  int32_t C;
};

}  // namespace bench_base_reseau

NV_RECORD(bench_base_reseau::TypeArticleBench, Ident, A, B, C)

namespace bench_base_reseau {
namespace {

using bench::Serie;
using bench::TempsMur;
using bench::TempsProcesseur;

constexpr int32_t NbTables = 5;
constexpr int32_t ArticlesParTable = 100'000;
constexpr int32_t NbArticles = NbTables * ArticlesParTable;
constexpr int32_t NbCommandesJournal = 100'000;
constexpr int32_t CommandesParTransaction = 1'000;
constexpr int32_t NbRuns = 3;
// Warm opens: slices of each side per run.
constexpr int32_t TranchesAChaud = 3;
// Commits: treatments per slice, slices per side and run.
constexpr int32_t TraitementsParTranche = 250;
constexpr int32_t TranchesCommits = 8;

#define NV_TABLE_BENCH(N)                                             \
  class TXiBench##N : public nv::TXiClientServeur<TypeArticleBench> { \
    NV_CLASSE(TXiBench##N, nv::TXiClientServeur<TypeArticleBench>)    \
  };
NV_TABLE_BENCH(1)
NV_TABLE_BENCH(2)
NV_TABLE_BENCH(3)
NV_TABLE_BENCH(4)
NV_TABLE_BENCH(5)
#undef NV_TABLE_BENCH

class TBaseXiBench : public nv::TBaseXi {
  NV_CLASSE(TBaseXiBench, nv::TBaseXi)
 public:
  TBaseXiBench() : TBaseXi(0) {}

 protected:
  void InstancierTables() override {
    AjouterTable(nv::Creer<TXiBench1>());
    AjouterTable(nv::Creer<TXiBench2>());
    AjouterTable(nv::Creer<TXiBench3>());
    AjouterTable(nv::Creer<TXiBench4>());
    AjouterTable(nv::Creer<TXiBench5>());
  }
};

// The stored record is the in-memory record, byte for byte, behind the article marker.
class TNetXiBench : public nv::TNetXiMonoFichier {
  NV_CLASSE(TNetXiBench, nv::TNetXiMonoFichier)
 public:
  using TNetXiMonoFichier::TNetXiMonoFichier;
  static nv::TNetXi* Creer(nv::TNetBase* ANetBase, nv::TBaseXi* ABaseXi, nv::TXiClientServeur_* AXi,
                           const std::string& ANomTable) {
    return nv::Creer<TNetXiBench>(ANetBase, ABaseXi, AXi, ANomTable);
  }
  void InitialiserInfosArticle(nv::TypeInfosArticle& AInfos) override {
    AInfos.TailleNetArticle = sizeof(TypeArticleBench);
    AInfos.GestionCanaryArticle = true;
    AInfos.NetArticleEstLeRecord = true;
  }
  // A plain record with no reference: the articles may be read in series.
  bool LectureEnSerie() const override { return true; }
  bool AvecApresChargement() const override { return nv::RedefinitApresChargement<TNetXiBench>(); }
  nv::IPtr<nv::IErreur> DeserialiserArticle_(nv::TOctetsNetArticle ANetArticle, void* AXiArticle,
                                             nv::TypeNetCommande) override {
    std::memcpy(AXiArticle, ANetArticle.data(), sizeof(TypeArticleBench));
    return nullptr;
  }
  nv::IPtr<nv::IErreur> SerialiserArticle_(const void* AXiArticle, nv::TByteDynArray& ANetArticle, nv::TypeNetCommande,
                                           uint32_t) override {
    ANetArticle.resize(sizeof(TypeArticleBench));
    std::memcpy(ANetArticle.data(), AXiArticle, sizeof(TypeArticleBench));
    return nullptr;
  }
};

class TNetFormatterBench : public nv::TNetDatabaseFormatter {
  NV_CLASSE(TNetFormatterBench, nv::TNetDatabaseFormatter)
 public:
  using TNetDatabaseFormatter::TNetDatabaseFormatter;
  static uint16_t SignatureFichier() { return 0x4E42; }
  static nv::TypeProduitNorvane GetProduitNorvane() { return nv::PNV_TEST; }
};

class TListeNetFormatterBench : public nv::TListeNetFormatterClass {
  NV_CLASSE(TListeNetFormatterBench, nv::TListeNetFormatterClass)
 protected:
  void Initialiser() override {
    FNetFormatterEcriture = nv::ClasseNetFormatter<TNetFormatterBench>();
    FNetFormattersClassLecture = {FNetFormatterEcriture};
  }
};

nv::TypeVersion VersionBench() {
  nv::TypeVersion v{};
  v.NomApplication = "BENCH";
  v.NoVersion = 1;
  v.NoSousVersion = 0;
  v.NoRelease = 0;
  v.NoSousRelease = 1;
  return v;
}

// A single-file base (control file ".nvb") holding the 5 tables in order.
class TNetBaseBench : public nv::TNetBaseMonoFichier {
  NV_CLASSE(TNetBaseBench, nv::TNetBaseMonoFichier)
 public:
  explicit TNetBaseBench(TBaseXiBench* ABaseXi)
      : TNetBaseMonoFichier(0, ABaseXi, {}, &nv::TBinaryFormatter::ClasseStatique(), nullptr, nullptr,
                            &nv::TNetControleBase::CreateControleBase) {}
  ~TNetBaseBench() override { LibererTables(); }

  // No application is registered here: the program's version is the bench's.
  nv::TypeVersion GetVersionEcriture() override { return VersionBench(); }

  void InstancierNetDonnees() override {
    std::vector<nv::TCustomNetDonnee*> anciennes = std::move(FTablesBench);
    FTablesBench.clear();
    TNetBaseMonoFichier::InstancierNetDonnees();
    const nv::TClasse* classes[NbTables] = {&TXiBench1::ClasseStatique(), &TXiBench2::ClasseStatique(),
                                            &TXiBench3::ClasseStatique(), &TXiBench4::ClasseStatique(),
                                            &TXiBench5::ClasseStatique()};
    for (int32_t i = 0; i < NbTables; ++i)
      FTablesBench.push_back(AjouterNetXiMF(&TNetXiBench::Creer, *classes[i], "TABLE" + std::to_string(i + 1)));
    for (nv::TCustomNetDonnee*& donnee : anciennes) nv::Liberer(donnee);
  }
  nv::TNetXi* Table(int32_t AIndice) const {
    return static_cast<nv::TNetXi*>(FTablesBench[static_cast<size_t>(AIndice)]);
  }

 private:
  void LibererTables() {
    for (nv::TCustomNetDonnee*& donnee : FTablesBench) nv::Liberer(donnee);
    FTablesBench.clear();
  }
  std::vector<nv::TCustomNetDonnee*> FTablesBench;  // owned
};

// A base of tables and its network base, freed in the right order.
struct Base {
  Base() {
    BaseXi = nv::Creer<TBaseXiBench>();
    NetBase = nv::Creer<TNetBaseBench>(BaseXi);
    NetBase->AffecterListeNetFormatterClass(nv::Creer<TListeNetFormatterBench>());
    NetBase->SetVersion(VersionBench(), false);
  }
  ~Base() {
    NetBase->FermerBase();
    NetBase->FermerFichiers();
    nv::Liberer(NetBase);
    nv::Liberer(BaseXi);
  }
  Base(const Base&) = delete;
  Base& operator=(const Base&) = delete;
  nv::TXiClientServeur<TypeArticleBench>* Xi(int32_t AIndice) const {
    return static_cast<nv::TXiClientServeur<TypeArticleBench>*>(NetBase->Table(AIndice)->XiObj());
  }

  TBaseXiBench* BaseXi = nullptr;
  TNetBaseBench* NetBase = nullptr;
};

std::string Texte(const nv::IPtr<nv::IErreur>& AErreur) {
  if (!AErreur) return std::string();
  std::string texte = AErreur->GetMessage();
  for (const nv::IPtr<nv::IResultat>& fils : AErreur->Descendants()) texte += " | " + fils->GetMessage();
  return texte;
}

void Verifier(const nv::IPtr<nv::IErreur>& AErreur, const char* AEtape) {
  if (AErreur) throw std::runtime_error(std::string(AEtape) + " : " + Texte(AErreur));
}

const nv::TModeOuvertureFichierDynArray Exclusif{nv::GOF_LectureEcritureExclusive};

void Ouvrir(Base& ABase, const std::string& ANom) {
  nv::IPtr<nv::IErreur> erreur;
  ABase.NetBase->LireBaseDepuisFichiers(ANom, Exclusif, nullptr, 0, 0, nullptr, erreur);
  Verifier(erreur, "ouverture");
  if (!ABase.NetBase->GetEstChargee()) throw std::runtime_error("base non chargée");
}

// The value every article gets from the journal, so that every reader holds the same final rows.
int32_t ValeurJournal(int32_t ACommande) { return 1'000'000 + ACommande; }

// Writes the base: the articles saved in full (then copied to ANomSansJournal), then the journal of
// modifications (one transaction of CommandesParTransaction commands per treatment, over the tables in
// turn).
void PreparerBase(const std::string& ANom, const std::string& ANomSansJournal) {
  Base base;
  nv::IPtr<nv::IErreur> erreur;
  base.NetBase->CreerBaseAvecFichiers(ANom, Exclusif, nullptr, nullptr, 0, 0, nullptr, erreur);
  Verifier(erreur, "création");
  for (int32_t t = 0; t < NbTables; ++t) {
    auto* xi = base.Xi(t);
    for (int32_t i = 0; i < ArticlesParTable; ++i) {
      const TypeArticleBench article{static_cast<uint32_t>(i + 1), i, t, -i};
      xi->CreerArticle(article);
    }
    xi->SetCompteurIdent(ArticlesParTable);
  }
  base.NetBase->EnregistrerBase(erreur);
  Verifier(erreur, "enregistrement");
  std::filesystem::copy_file(ANom, ANomSansJournal, std::filesystem::copy_options::overwrite_existing);
  for (int32_t c = 0; c < NbCommandesJournal;) {
    base.NetBase->CommencerTraitementServeur();
    nv::IPtr<nv::ITransactionBase> transaction = base.NetBase->CreerTransaction(false);
    for (int32_t k = 0; k < CommandesParTransaction; ++k, ++c) {
      const int32_t table = c % NbTables;
      const uint32_t numero = static_cast<uint32_t>(c / NbTables) % ArticlesParTable + 1;
      TypeArticleBench article = base.Xi(table)->Get(numero);
      article.C = ValeurJournal(c);
      base.NetBase->Table(table)->NetModifierArticle(numero, &article);
    }
    transaction->Commit();
    transaction = nullptr;
    base.NetBase->TerminerTraitementServeur();
  }
}

// What a reading leaves: the sum of the C fields and the number of rows (every reader must agree).
struct Contenu {
  int64_t Somme = 0;
  int64_t Lignes = 0;
  bool operator==(const Contenu&) const = default;
};

Contenu ContenuBase(const Base& ABase) {
  Contenu c;
  for (int32_t t = 0; t < NbTables; ++t) {
    auto* xi = ABase.Xi(t);
    for (uint32_t n : *xi) c.Somme += static_cast<const TypeArticleBench*>(xi->ContenuArticle_(n))->C;
    c.Lignes += xi->NombreArticles();
  }
  return c;
}

// --- SQLite ----------------------------------------------------------------------------------------------

using nv_bench::Executer;

sqlite3* OuvrirSqlite(const std::string& ANom) {
  sqlite3* base = nullptr;
  if (sqlite3_open(ANom.c_str(), &base) != SQLITE_OK) throw std::runtime_error(sqlite3_errmsg(base));
  return base;
}

// The same rows in SQLite: the final state (journal applied).
void PreparerSqlite(const std::string& ANom) {
  sqlite3* base = OuvrirSqlite(ANom);
  Executer(base, "BEGIN");
  for (int32_t t = 0; t < NbTables; ++t) {
    const std::string table = "table" + std::to_string(t + 1);
    Executer(base, ("CREATE TABLE " + table +
                    " (numero INTEGER PRIMARY KEY, ident INTEGER, a INTEGER, b INTEGER, "
                    "c INTEGER)")
                       .c_str());
    sqlite3_stmt* inserer = nullptr;
    sqlite3_prepare_v2(base, ("INSERT INTO " + table + " VALUES (?, ?, ?, ?, ?)").c_str(), -1, &inserer, nullptr);
    for (int32_t i = 0; i < ArticlesParTable; ++i) {
      int32_t c = -i;
      // The last command of the journal on this article wins, as in the base.
      for (int32_t k = i * NbTables + t; k < NbCommandesJournal; k += ArticlesParTable * NbTables) c = ValeurJournal(k);
      sqlite3_bind_int(inserer, 1, i + 1);
      sqlite3_bind_int(inserer, 2, i + 1);
      sqlite3_bind_int(inserer, 3, i);
      sqlite3_bind_int(inserer, 4, t);
      sqlite3_bind_int(inserer, 5, c);
      if (sqlite3_step(inserer) != SQLITE_DONE) throw std::runtime_error(sqlite3_errmsg(base));
      sqlite3_reset(inserer);
    }
    sqlite3_finalize(inserer);
  }
  Executer(base, "COMMIT");
  sqlite3_close(base);
}

// The rows read by SQLite, one record array per table.
using LignesSqlite = std::vector<std::vector<TypeArticleBench>>;

// Opens the SQLite file and reads every row of the 5 tables into records.
void LireSqlite(const std::string& ANom, LignesSqlite& ALignes) {
  sqlite3* base = OuvrirSqlite(ANom);
  ALignes.assign(NbTables, {});
  for (int32_t t = 0; t < NbTables; ++t) {
    std::vector<TypeArticleBench>& lignes = ALignes[static_cast<size_t>(t)];
    lignes.reserve(ArticlesParTable);
    sqlite3_stmt* lire = nullptr;
    sqlite3_prepare_v2(base, ("SELECT ident, a, b, c FROM table" + std::to_string(t + 1)).c_str(), -1, &lire, nullptr);
    while (sqlite3_step(lire) == SQLITE_ROW)
      lignes.push_back(TypeArticleBench{static_cast<uint32_t>(sqlite3_column_int(lire, 0)), sqlite3_column_int(lire, 1),
                                        sqlite3_column_int(lire, 2), sqlite3_column_int(lire, 3)});
    sqlite3_finalize(lire);
  }
  sqlite3_close(base);
}

Contenu ContenuSqlite(const LignesSqlite& ALignes) {
  Contenu c;
  for (const std::vector<TypeArticleBench>& table : ALignes) {
    for (const TypeArticleBench& l : table) c.Somme += l.C;
    c.Lignes += static_cast<int64_t>(table.size());
  }
  return c;
}

// --- The reference reader --------------------------------------------------------------------------------

// One table of the reference reader: the records in arrival order (a hole is an ident of 0) and the
// ident index (ident, position) sorted by ident.
struct TableReference {
  std::string Nom;
  std::vector<TypeArticleBench> Articles;
  std::vector<std::pair<uint32_t, uint32_t>> ParIdent;
  bool IndexTrie = true;
};

class LecteurReference : private bench::LecteurOctets {
 public:
  // Reads the file whole and applies its journal; false when the bytes do not follow the layout.
  bool Lire(const std::string& ANom) {
    if (!OuvrirFichierBase(ANom)) return false;
    if (Tag(nv::TagParametres) && !Sauter(Entier())) return false;
    while (Tag(nv::TagDonnee))
      if (!LireTable()) return false;
    while (!AuBout())
      if (!Tag(nv::TagCommande) || !LireCommande()) return false;
    for (TableReference& table : FTables)
      if (!table.IndexTrie) std::sort(table.ParIdent.begin(), table.ParIdent.end());
    return Bon();
  }

  const std::vector<TableReference>& Tables() const { return FTables; }

  Contenu Resultat() const {
    Contenu c;
    for (const TableReference& table : FTables)
      for (const auto& [ident, position] : table.ParIdent) {
        c.Somme += table.Articles[position].C;
        ++c.Lignes;
      }
    return c;
  }

 private:
  TableReference* Table(std::string_view ANom) {
    if (FDerniere && FDerniere->Nom == ANom) return FDerniere;
    for (TableReference& table : FTables)
      if (table.Nom == ANom) return FDerniere = &table;
    return nullptr;
  }
  // Appends an article; its ident enters the index at the end when it arrives in order.
  void Placer(TableReference& ATable, const TypeArticleBench& AArticle) {
    const auto position = static_cast<uint32_t>(ATable.Articles.size());
    ATable.Articles.push_back(AArticle);
    if (!ATable.ParIdent.empty() && ATable.ParIdent.back().first >= AArticle.Ident) ATable.IndexTrie = false;
    ATable.ParIdent.emplace_back(AArticle.Ident, position);
  }
  bool LireTable() {
    TableReference table;
    table.Nom = std::string(Chaine());
    Chaine();  // the class name
    const int32_t taille = Entier();
    if (!Bon() || taille < 8 || !Reste(static_cast<size_t>(taille))) return false;
    const size_t fin = Position() + static_cast<size_t>(taille);
    Entier();  // the ident counter
    const int32_t nombre = Entier();
    if (nombre < 0 || static_cast<size_t>(nombre) * (4 + sizeof(TypeArticleBench)) > fin - Position()) return false;
    table.Articles.reserve(static_cast<size_t>(nombre));
    table.ParIdent.reserve(static_cast<size_t>(nombre));
    for (int32_t i = 0; i < nombre; ++i) {
      if (static_cast<uint32_t>(Entier()) != nv::CanaryArticleEcrit) continue;
      TypeArticleBench article;
      std::memcpy(&article, Ici(), sizeof article);
      Avancer(sizeof article);
      Placer(table, article);
    }
    if (Position() != fin) return false;
    FTables.push_back(std::move(table));
    FDerniere = nullptr;
    return true;
  }
  bool LireCommande() {
    const int32_t taille = Entier();
    if (!Bon() || taille < 0 || !Reste(static_cast<size_t>(taille))) return false;
    const size_t fin = Position() + static_cast<size_t>(taille);
    if (Chaine() != "MA") return false;
    TableReference* table = Table(Chaine());
    const int32_t nature = Entier();
    Entier();  // the block's length
    const auto ident = static_cast<uint32_t>(Entier());
    const int32_t tailleArticle = Entier();
    if (!table || !Bon()) return false;
    if (nature != 2) {
      if (tailleArticle != sizeof(TypeArticleBench) || !Reste(sizeof(TypeArticleBench))) return false;
      TypeArticleBench article;
      std::memcpy(&article, Ici(), sizeof article);
      if (nature == 0) {
        Placer(*table, article);
      } else {
        if (!table->IndexTrie) std::sort(table->ParIdent.begin(), table->ParIdent.end()), table->IndexTrie = true;
        auto i = std::lower_bound(table->ParIdent.begin(), table->ParIdent.end(), std::make_pair(ident, 0u));
        if (i != table->ParIdent.end() && i->first == ident) table->Articles[i->second] = article;
      }
    } else {
      if (!table->IndexTrie) std::sort(table->ParIdent.begin(), table->ParIdent.end()), table->IndexTrie = true;
      auto i = std::lower_bound(table->ParIdent.begin(), table->ParIdent.end(), std::make_pair(ident, 0u));
      if (i != table->ParIdent.end() && i->first == ident) table->ParIdent.erase(i);
    }
    AllerA(fin);
    return true;
  }

  std::vector<TableReference> FTables;
  TableReference* FDerniere = nullptr;
};

// --- Files ------------------------------------------------------------------------------------------------

// The folder of the files and the files, made once for every benchmark of the program (or kept in a
// folder given by the helper mode --preparer, to profile one side alone).
struct Fichiers {
  std::string Chemin;
  std::string Journal = Chemin + "/journal/bench.nvb";
  std::string Enregistre = Chemin + "/enregistre/bench.nvb";
  std::string Sqlite = Chemin + "/bench.sqlite";
  bool Garder;
  explicit Fichiers(std::string AChemin = bench::DossierTemporaire("nv_bench_base_"), bool AGarder = false)
      : Chemin(std::move(AChemin)), Garder(AGarder) {
    std::filesystem::create_directories(Chemin + "/journal");
    std::filesystem::create_directories(Chemin + "/enregistre");
    PreparerBase(Journal, Enregistre);
    PreparerSqlite(Sqlite);
    std::printf("files: journal %.1f MB (%d articles, %d commands), saved %.1f MB, sqlite %.1f MB\n",
                static_cast<double>(std::filesystem::file_size(Journal)) / 1e6, NbArticles, NbCommandesJournal,
                static_cast<double>(std::filesystem::file_size(Enregistre)) / 1e6,
                static_cast<double>(std::filesystem::file_size(Sqlite)) / 1e6);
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

void Avertir(const char* ACote, const Contenu& AObtenu, const Contenu& AAttendu) {
  if (AObtenu == AAttendu) return;
  std::printf("WARNING: %s read different rows (%lld rows, sum %lld; expected %lld rows, sum %lld)\n", ACote,
              static_cast<long long>(AObtenu.Lignes), static_cast<long long>(AObtenu.Somme),
              static_cast<long long>(AAttendu.Lignes), static_cast<long long>(AAttendu.Somme));
}

// --- (a) Warm open ----------------------------------------------------------------------------------------

void BM_OuvertureAChaud(benchmark::State& AState) {
  bench::GarderLaMemoire();
  Fichiers& f = Fichiers::Instance();
  LignesSqlite lignes;
  LireSqlite(f.Sqlite, lignes);
  const Contenu attendu = ContenuSqlite(lignes);
  Contenu enregistre;
  {
    LecteurReference lecteur;
    if (!lecteur.Lire(f.Enregistre)) throw std::runtime_error("le lecteur de référence refuse le fichier");
    enregistre = lecteur.Resultat();
  }
  // Each base opened once untimed, as the reference reader and SQLite were above: the first run then
  // finds the memory of every side already touched.
  for (const std::string* nom : {&f.Journal, &f.Enregistre}) {
    Base base;
    Ouvrir(base, *nom);
  }
  for (auto _ : AState) {
    Serie baseJournal, baseEnregistre, refJournal, refEnregistre, sqlite;
    for (int32_t run = 0; run < NbRuns; ++run) {
      double t[5] = {};
      for (int32_t tranche = 0; tranche < TranchesAChaud; ++tranche) {
        for (int cote = 0; cote < 5; ++cote) {
          if (cote <= 1) {
            Base base;
            const double debut = TempsProcesseur();
            Ouvrir(base, cote == 0 ? f.Journal : f.Enregistre);
            t[cote] += TempsProcesseur() - debut;
            Avertir("the base", ContenuBase(base), cote == 0 ? attendu : enregistre);
          } else if (cote <= 3) {
            LecteurReference lecteur;
            const double debut = TempsProcesseur();
            const bool lu = lecteur.Lire(cote == 2 ? f.Journal : f.Enregistre);
            t[cote] += TempsProcesseur() - debut;
            if (!lu) throw std::runtime_error("le lecteur de référence refuse le fichier");
            Avertir("the reference reader", lecteur.Resultat(), cote == 2 ? attendu : enregistre);
          } else {
            LignesSqlite l;
            const double debut = TempsProcesseur();
            LireSqlite(f.Sqlite, l);
            t[cote] += TempsProcesseur() - debut;
            Avertir("SQLite", ContenuSqlite(l), attendu);
          }
        }
      }
      baseJournal.Ajouter(t[0] / TranchesAChaud);
      baseEnregistre.Ajouter(t[1] / TranchesAChaud);
      refJournal.Ajouter(t[2] / TranchesAChaud);
      refEnregistre.Ajouter(t[3] / TranchesAChaud);
      sqlite.Ajouter(t[4] / TranchesAChaud);
    }
    Serie rapportRef, rapportRefEnregistre, rapportSqlite, parArticle, parCommande, rapportRejeu;
    for (size_t r = 0; r < baseJournal.Valeurs.size(); ++r) {
      rapportRef.Ajouter(baseJournal.Valeurs[r] / refJournal.Valeurs[r]);
      rapportRefEnregistre.Ajouter(baseEnregistre.Valeurs[r] / refEnregistre.Valeurs[r]);
      rapportSqlite.Ajouter(baseJournal.Valeurs[r] / sqlite.Valeurs[r]);
      const double article = baseEnregistre.Valeurs[r] / NbArticles;
      const double commande = (baseJournal.Valeurs[r] - baseEnregistre.Valeurs[r]) / NbCommandesJournal;
      parArticle.Ajouter(article);
      parCommande.Ajouter(commande);
      rapportRejeu.Ajouter(commande / article);
    }
    std::printf("warm open, thread CPU time, %d runs of %d interleaved slices (min / median / max)\n", NbRuns,
                TranchesAChaud);
    bench::Ligne("base with its journal", baseJournal, 1e3, "ms");
    bench::Ligne("reference reader, same file", refJournal, 1e3, "ms");
    bench::Ligne("base saved (no journal)", baseEnregistre, 1e3, "ms");
    bench::Ligne("reference reader, same file", refEnregistre, 1e3, "ms");
    bench::Ligne("SQLite reading the final rows", sqlite, 1e3, "ms");
    bench::Ligne("ratio base / reference (journal)", rapportRef, 1, "", bench::Objectif(rapportRef, 3));
    bench::Ligne("ratio base / reference (saved)", rapportRefEnregistre, 1, "",
                 bench::Objectif(rapportRefEnregistre, 3));
    bench::Ligne("ratio base / SQLite (journal)", rapportSqlite, 1, "");
    bench::Ligne("load, per article", parArticle, 1e9, "ns");
    bench::Ligne("replay, per command", parCommande, 1e9, "ns");
    bench::Ligne("ratio command / article", rapportRejeu, 1, "", bench::Objectif(rapportRejeu, 2));
    AState.counters["base_ms"] = baseJournal.Mediane() * 1e3;
    AState.counters["ratio_reference"] = rapportRef.Mediane();
    AState.counters["ratio_commande_article"] = rapportRejeu.Mediane();
  }
}
BENCHMARK(BM_OuvertureAChaud)->Iterations(1)->Unit(benchmark::kSecond);

// --- (b) Cold open in a fresh process ---------------------------------------------------------------------

// What a helper process measured.
struct MesureAide {
  double Cpu = 0, Mur = 0;
  double ResidentAvant = 0, ResidentApres = 0, HauteurSqlite = 0;
  Contenu Lu;
};

MesureAide Aide(const std::string& AMode, const std::string& ANom) {
  bench::OublierPages(ANom);
  const std::string sortie = bench::ExecuterAide({"--aide", AMode, ANom});
  MesureAide m;
  long long somme = 0, lignes = 0;
  if (std::sscanf(sortie.c_str(), "%lf %lf %lf %lf %lf %lld %lld", &m.Cpu, &m.Mur, &m.ResidentAvant, &m.ResidentApres,
                  &m.HauteurSqlite, &somme, &lignes) != 7)
    throw std::runtime_error("helper output: " + sortie);
  m.Lu = Contenu{somme, lignes};
  return m;
}

void BM_OuvertureAFroid(benchmark::State& AState) {
  Fichiers& f = Fichiers::Instance();
  const auto tailleBase = static_cast<double>(std::filesystem::file_size(f.Journal));
  const auto tailleSqlite = static_cast<double>(std::filesystem::file_size(f.Sqlite));
  LignesSqlite lignes;
  LireSqlite(f.Sqlite, lignes);
  const Contenu attendu = ContenuSqlite(lignes);
  for (auto _ : AState) {
    Serie cpuBase, murBase, cpuSqlite, murSqlite, cpuRef, rapportCpu, rapportMur, residentBase, residentSqlite,
        rapportResident, hauteurSqlite;
    for (int32_t run = 0; run < NbRuns; ++run) {
      const MesureAide base = Aide("base", f.Journal);
      const MesureAide sqlite = Aide("sqlite", f.Sqlite);
      const MesureAide reference = Aide("reference", f.Journal);
      Avertir("the base", base.Lu, attendu);
      Avertir("SQLite", sqlite.Lu, attendu);
      Avertir("the reference reader", reference.Lu, attendu);
      cpuBase.Ajouter(base.Cpu);
      murBase.Ajouter(base.Mur);
      cpuSqlite.Ajouter(sqlite.Cpu);
      murSqlite.Ajouter(sqlite.Mur);
      cpuRef.Ajouter(reference.Cpu);
      rapportCpu.Ajouter(base.Cpu / sqlite.Cpu);
      rapportMur.Ajouter(base.Mur / sqlite.Mur);
      residentBase.Ajouter(base.ResidentApres - base.ResidentAvant);
      residentSqlite.Ajouter(sqlite.ResidentApres - sqlite.ResidentAvant);
      rapportResident.Ajouter((base.ResidentApres - base.ResidentAvant) / tailleBase);
      hauteurSqlite.Ajouter(sqlite.HauteurSqlite);
    }
    std::printf("cold open in a fresh process, file pages dropped first, %d runs (min / median / max)\n", NbRuns);
    bench::Ligne("base with its journal: CPU", cpuBase, 1e3, "ms");
    bench::Ligne("base with its journal: wall", murBase, 1e3, "ms");
    bench::Ligne("SQLite reading the final rows: CPU", cpuSqlite, 1e3, "ms");
    bench::Ligne("SQLite reading the final rows: wall", murSqlite, 1e3, "ms");
    bench::Ligne("reference reader: CPU", cpuRef, 1e3, "ms");
    bench::Ligne("ratio base / SQLite, CPU", rapportCpu, 1, "", bench::Objectif(rapportCpu, 1));
    bench::Ligne("ratio base / SQLite, wall", rapportMur, 1, "", bench::Objectif(rapportMur, 1));
    bench::Ligne("resident size added: base", residentBase, 1e-6, "MB",
                 "file " + std::to_string(static_cast<int>(tailleBase / 1e6)) + " MB");
    bench::Ligne("resident size added: SQLite", residentSqlite, 1e-6, "MB",
                 "file " + std::to_string(static_cast<int>(tailleSqlite / 1e6)) + " MB");
    bench::Ligne("SQLite's own memory high-water mark", hauteurSqlite, 1e-6, "MB");
    bench::Ligne("ratio base resident / file size", rapportResident, 1, "", bench::Objectif(rapportResident, 2));
    AState.counters["ratio_cpu"] = rapportCpu.Mediane();
    AState.counters["ratio_resident"] = rapportResident.Mediane();
  }
}
BENCHMARK(BM_OuvertureAFroid)->Iterations(1)->Unit(benchmark::kSecond);

// --- (c) Commits ------------------------------------------------------------------------------------------

struct CommitsBase {
  Base B;
  int32_t I = 0;
  explicit CommitsBase(const std::string& ANom) { Ouvrir(B, ANom); }
  void Traitement() {
    const int32_t table = I % NbTables;
    const uint32_t numero = static_cast<uint32_t>(I * 7919) % ArticlesParTable + 1;
    B.NetBase->CommencerTraitementServeur();
    {
      nv::IPtr<nv::ITransactionBase> transaction = B.NetBase->CreerTransaction(false);
      TypeArticleBench article = B.Xi(table)->Get(numero);
      article.A = I;
      B.NetBase->Table(table)->NetModifierArticle(numero, &article);
      transaction->Commit();
    }
    B.NetBase->TerminerTraitementServeur();
    ++I;
  }
};

struct CommitsSqlite {
  sqlite3* B;
  std::vector<sqlite3_stmt*> Modifier = std::vector<sqlite3_stmt*>(NbTables);
  int32_t I = 0;
  explicit CommitsSqlite(const std::string& ANom) : B(OuvrirSqlite(ANom)) {
    Executer(B, "PRAGMA journal_mode=WAL");
    Executer(B, "PRAGMA synchronous=FULL");
    for (int32_t t = 0; t < NbTables; ++t)
      sqlite3_prepare_v2(B, ("UPDATE table" + std::to_string(t + 1) + " SET a = ? WHERE numero = ?").c_str(), -1,
                         &Modifier[static_cast<size_t>(t)], nullptr);
  }
  ~CommitsSqlite() {
    for (sqlite3_stmt* requete : Modifier) sqlite3_finalize(requete);
    sqlite3_close(B);
  }
  void Traitement() {
    sqlite3_stmt* requete = Modifier[static_cast<size_t>(I % NbTables)];
    Executer(B, "BEGIN");
    sqlite3_bind_int(requete, 1, I);
    sqlite3_bind_int(requete, 2, (I * 7919) % ArticlesParTable + 1);
    if (sqlite3_step(requete) != SQLITE_DONE) throw std::runtime_error(sqlite3_errmsg(B));
    sqlite3_reset(requete);
    Executer(B, "COMMIT");
    ++I;
  }
};

void BM_CommitsContreSqlite(benchmark::State& AState) {
  Fichiers& f = Fichiers::Instance();
  // Copies: the other benchmarks keep their files as they were prepared.
  const std::string nomBase = f.Chemin + "/commits/bench.nvb";
  const std::string nomSqlite = f.Chemin + "/commits/bench.sqlite";
  std::filesystem::create_directories(f.Chemin + "/commits");
  std::filesystem::copy_file(f.Journal, nomBase, std::filesystem::copy_options::overwrite_existing);
  std::filesystem::copy_file(f.Sqlite, nomSqlite, std::filesystem::copy_options::overwrite_existing);
  for (auto _ : AState) {
    Serie moyenneBase, moyenneSqlite, medianeBase, medianeSqlite, rapportMoyen, rapportMedian, cpuBase, cpuSqlite;
    CommitsBase base(nomBase);
    CommitsSqlite sqlite(nomSqlite);
    for (int32_t run = 0; run < NbRuns; ++run) {
      std::vector<double> latencesBase, latencesSqlite;
      double processeurBase = 0, processeurSqlite = 0;
      for (int32_t tranche = 0; tranche < TranchesCommits; ++tranche) {
        for (int32_t i = 0; i < TraitementsParTranche; ++i) {
          const double mur = TempsMur(), cpu = TempsProcesseur();
          base.Traitement();
          processeurBase += TempsProcesseur() - cpu;
          latencesBase.push_back(TempsMur() - mur);
        }
        for (int32_t i = 0; i < TraitementsParTranche; ++i) {
          const double mur = TempsMur(), cpu = TempsProcesseur();
          sqlite.Traitement();
          processeurSqlite += TempsProcesseur() - cpu;
          latencesSqlite.push_back(TempsMur() - mur);
        }
      }
      auto moyenne = [](const std::vector<double>& v) {
        double s = 0;
        for (double x : v) s += x;
        return s / static_cast<double>(v.size());
      };
      auto mediane = [](std::vector<double> v) {
        std::sort(v.begin(), v.end());
        return v[v.size() / 2];
      };
      const auto n = static_cast<double>(latencesBase.size());
      moyenneBase.Ajouter(moyenne(latencesBase));
      moyenneSqlite.Ajouter(moyenne(latencesSqlite));
      medianeBase.Ajouter(mediane(latencesBase));
      medianeSqlite.Ajouter(mediane(latencesSqlite));
      rapportMoyen.Ajouter(moyenne(latencesBase) / moyenne(latencesSqlite));
      rapportMedian.Ajouter(mediane(latencesBase) / mediane(latencesSqlite));
      cpuBase.Ajouter(processeurBase / n);
      cpuSqlite.Ajouter(processeurSqlite / n);
    }
    std::printf("commits: %d treatments per side and run, interleaved slices of %d, %d runs (min / median / max)\n",
                TranchesCommits * TraitementsParTranche, TraitementsParTranche, NbRuns);
    bench::Ligne("base: mean latency (wall)", moyenneBase, 1e3, "ms");
    bench::Ligne("SQLite: mean latency (wall)", moyenneSqlite, 1e3, "ms");
    bench::Ligne("base: median latency (wall)", medianeBase, 1e3, "ms");
    bench::Ligne("SQLite: median latency (wall)", medianeSqlite, 1e3, "ms");
    bench::Ligne("base: CPU per commit", cpuBase, 1e6, "us");
    bench::Ligne("SQLite: CPU per commit", cpuSqlite, 1e6, "us");
    bench::Ligne("ratio base / SQLite, mean", rapportMoyen, 1, "", bench::Objectif(rapportMoyen, 1));
    bench::Ligne("ratio base / SQLite, median", rapportMedian, 1, "");
    AState.counters["ratio_moyen"] = rapportMoyen.Mediane();
  }
}
BENCHMARK(BM_CommitsContreSqlite)->Iterations(1)->Unit(benchmark::kSecond);

// --- The helper mode --------------------------------------------------------------------------------------

// Opens AFichier as AMode says in this fresh process and prints what was measured.
int ModeAide(const std::string& AMode, const std::string& AFichier) {
  const double residentAvant = static_cast<double>(bench::OctetsResidents());
  double cpu = 0, mur = 0, hauteur = 0;
  Contenu lu;
  if (AMode == "base") {
    auto* base = new Base;  // never freed: the resident size is read after the open, the process ends
    const double debutMur = TempsMur(), debut = TempsProcesseur();
    Ouvrir(*base, AFichier);
    cpu = TempsProcesseur() - debut;
    mur = TempsMur() - debutMur;
    lu = ContenuBase(*base);
  } else if (AMode == "sqlite") {
    auto* lignes = new LignesSqlite;
    const double debutMur = TempsMur(), debut = TempsProcesseur();
    LireSqlite(AFichier, *lignes);
    cpu = TempsProcesseur() - debut;
    mur = TempsMur() - debutMur;
    hauteur = static_cast<double>(sqlite3_memory_highwater(0));
    lu = ContenuSqlite(*lignes);
  } else if (AMode == "reference") {
    auto* lecteur = new LecteurReference;
    const double debutMur = TempsMur(), debut = TempsProcesseur();
    if (!lecteur->Lire(AFichier)) return 1;
    cpu = TempsProcesseur() - debut;
    mur = TempsMur() - debutMur;
    lu = lecteur->Resultat();
  } else {
    return 2;
  }
  const double residentApres = static_cast<double>(bench::OctetsResidents());
  std::printf("%.9f %.9f %.0f %.0f %.0f %lld %lld\n", cpu, mur, residentAvant, residentApres, hauteur,
              static_cast<long long>(lu.Somme), static_cast<long long>(lu.Lignes));
  // What was opened is left to the end of the process, never freed one by one (nor counted as a leak by a
  // build with the address sanitiser, which checks at exit).
  std::fflush(stdout);
  _exit(0);
}

// Opens AFichier ANombre times in this process as AMode says, the memory kept from one open to the next.
int ModeRepeter(int32_t ANombre, const std::string& AMode, const std::string& AFichier) {
  bench::GarderLaMemoire();
  for (int32_t i = 0; i < ANombre; ++i) {
    double cpu = 0;
    Contenu lu;
    if (AMode == "base") {
      Base base;
      const double debut = TempsProcesseur();
      Ouvrir(base, AFichier);
      cpu = TempsProcesseur() - debut;
      lu = ContenuBase(base);
    } else if (AMode == "reference") {
      LecteurReference lecteur;
      const double debut = TempsProcesseur();
      if (!lecteur.Lire(AFichier)) return 1;
      cpu = TempsProcesseur() - debut;
      lu = lecteur.Resultat();
    } else {
      return 2;
    }
    std::printf("%.3f ms %lld %lld\n", cpu * 1e3, static_cast<long long>(lu.Somme), static_cast<long long>(lu.Lignes));
  }
  return 0;
}

}  // namespace
}  // namespace bench_base_reseau

int main(int argc, char** argv) {
  if (argc == 3 && std::string(argv[1]) == "--preparer") {
    bench_base_reseau::Fichiers fichiers(argv[2], true);
    return 0;
  }
  if (argc == 4 && std::string(argv[1]) == "--aide") {
    try {
      return bench_base_reseau::ModeAide(argv[2], argv[3]);
    } catch (const std::exception& e) {
      std::fprintf(stderr, "%s\n", e.what());
      return 1;
    }
  }
  if (argc == 5 && std::string(argv[1]) == "--repeter") {
    try {
      return bench_base_reseau::ModeRepeter(std::stoi(argv[2]), argv[3], argv[4]);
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
