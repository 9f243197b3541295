// The network base against SQLite on disk, on the same rows.
//   (a) Opening: a single-file base of 500,000 articles in 5 tables (100,000 each, 16-byte records)
//       followed by a journal of 100,000 modification commands, opened whole (lock, read, replay);
//       against SQLite opening a database file of the same 5 tables (in their final state) and reading
//       every row of every table into memory.
//   (b) Committing: 10,000 server treatments, each changing one article in a transaction, committed
//       (appended to the journal) and flushed to disk at the end of the treatment; against 10,000
//       single-row SQLite transactions with journal_mode=WAL and synchronous=FULL, in the same folder.
// Each benchmark runs once and prints both times and their ratio (base / SQLite). Goals: the open at
// least 3 times faster than SQLite reading the rows (ratio <= 0.33); a commit no slower than SQLite's
// (ratio <= 1). The files live in NV_BENCH_DOSSIER when set, else in the system's temporary folder
// (it must be a disk, not a memory file system, for the flush costs to mean anything).
// Run by hand on a Release build; the figures are not checked by any test.
//
// The base is defined here (benchmarks link no test fixture): 5 client-server tables of the same
// record, their net tables of a single-file base, a database formatter ("BN") and its list.
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/type_info.h"
#include "kernel/base_xi.h"
#include "kernel/controle_base.h"
#include "kernel/formatters_net.h"
#include "kernel/net_base_trans.h"
#include "kernel/net_donnees.h"
#include "kernel/xi_client_serveur.h"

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

using Horloge = std::chrono::steady_clock;

constexpr int32_t NbTables = 5;
constexpr int32_t ArticlesParTable = 100'000;
constexpr int32_t NbCommandesJournal = 100'000;
constexpr int32_t CommandesParTransaction = 1'000;
constexpr int32_t NbTraitements = 10'000;
constexpr int32_t NbMesuresOuverture = 3;

double Secondes(Horloge::time_point ADebut) { return std::chrono::duration<double>(Horloge::now() - ADebut).count(); }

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
  }
  nv::IPtr<nv::IErreur> DeserialiserArticle_(const nv::TByteDynArray& ANetArticle, void* AXiArticle,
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

// The value every article gets from the journal, so that both engines hold the same final rows.
int32_t ValeurJournal(int32_t ACommande) { return 1'000'000 + ACommande; }

// Writes the base: the articles saved in full, then the journal of modifications (one transaction of
// CommandesParTransaction commands per treatment, over the tables in turn).
void PreparerBase(const std::string& ANom) {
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

// The same rows in SQLite: the final state (journal applied).
void Executer(sqlite3* ABase, const char* ASql) {
  char* message = nullptr;
  if (sqlite3_exec(ABase, ASql, nullptr, nullptr, &message) != SQLITE_OK) {
    const std::string texte = message ? message : "erreur SQLite";
    sqlite3_free(message);
    throw std::runtime_error(texte);
  }
}

sqlite3* OuvrirSqlite(const std::string& ANom) {
  sqlite3* base = nullptr;
  if (sqlite3_open(ANom.c_str(), &base) != SQLITE_OK) throw std::runtime_error(sqlite3_errmsg(base));
  return base;
}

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

// Opens the SQLite file and reads every row of the 5 tables into records; answers a checksum.
int64_t LireSqlite(const std::string& ANom, size_t& ANbLignes) {
  sqlite3* base = OuvrirSqlite(ANom);
  int64_t somme = 0;
  ANbLignes = 0;
  for (int32_t t = 0; t < NbTables; ++t) {
    std::vector<TypeArticleBench> lignes;
    lignes.reserve(ArticlesParTable);
    sqlite3_stmt* lire = nullptr;
    sqlite3_prepare_v2(base, ("SELECT ident, a, b, c FROM table" + std::to_string(t + 1)).c_str(), -1, &lire, nullptr);
    while (sqlite3_step(lire) == SQLITE_ROW)
      lignes.push_back(TypeArticleBench{static_cast<uint32_t>(sqlite3_column_int(lire, 0)), sqlite3_column_int(lire, 1),
                                        sqlite3_column_int(lire, 2), sqlite3_column_int(lire, 3)});
    sqlite3_finalize(lire);
    for (const TypeArticleBench& l : lignes) somme += l.C;
    ANbLignes += lignes.size();
  }
  sqlite3_close(base);
  return somme;
}

int64_t SommeBase(const Base& ABase, size_t& ANbArticles) {
  int64_t somme = 0;
  ANbArticles = 0;
  for (int32_t t = 0; t < NbTables; ++t) {
    auto* xi = ABase.Xi(t);
    for (uint32_t n : xi->NumerosArticles()) somme += xi->Get(n).C;
    ANbArticles += xi->NombreArticles();
  }
  return somme;
}

std::string Dossier() {
  std::string modele =
      (std::filesystem::path(getenv("NV_BENCH_DOSSIER") ? getenv("NV_BENCH_DOSSIER")
                                                        : std::filesystem::temp_directory_path().string()) /
       "nv_bench_base_XXXXXX")
          .string();
  if (!::mkdtemp(modele.data())) throw std::runtime_error("dossier temporaire impossible");
  return modele;
}

struct DossierBench {
  std::string Chemin = Dossier();
  ~DossierBench() {
    std::error_code ec;
    std::filesystem::remove_all(Chemin, ec);
  }
};

void Ligne(const char* AEtape, double ABase, double ASqlite, const char* AUnite) {
  std::printf("%-28s %12.3f %12.3f %s   ratio base/sqlite %.3f\n", AEtape, ABase, ASqlite, AUnite, ABase / ASqlite);
}

void BM_OuvertureContreSqlite(benchmark::State& AState) {
  DossierBench dossier;
  const std::string nomBase = dossier.Chemin + "/bench.nvb";
  const std::string nomSqlite = dossier.Chemin + "/bench.sqlite";
  PreparerBase(nomBase);
  PreparerSqlite(nomSqlite);
  std::printf("base : %.1f Mo (%d articles, %d commandes de journal) ; sqlite : %.1f Mo\n",
              static_cast<double>(std::filesystem::file_size(nomBase)) / 1e6, NbTables * ArticlesParTable,
              NbCommandesJournal, static_cast<double>(std::filesystem::file_size(nomSqlite)) / 1e6);
  for (auto _ : AState) {
    double meilleureBase = 1e30, meilleureSqlite = 1e30;
    int64_t sommeBase = 0, sommeSqlite = 0;
    size_t nbBase = 0, nbSqlite = 0;
    for (int32_t essai = 0; essai < NbMesuresOuverture; ++essai) {
      {
        auto debut = Horloge::now();
        Base base;
        Ouvrir(base, nomBase);
        meilleureBase = std::min(meilleureBase, Secondes(debut));
        sommeBase = SommeBase(base, nbBase);
      }
      auto debut = Horloge::now();
      sommeSqlite = LireSqlite(nomSqlite, nbSqlite);
      meilleureSqlite = std::min(meilleureSqlite, Secondes(debut));
    }
    if (sommeBase != sommeSqlite || nbBase != nbSqlite)
      std::printf("ATTENTION : contenus différents (base %zu lignes, somme %lld ; sqlite %zu lignes, somme %lld)\n",
                  nbBase, static_cast<long long>(sommeBase), nbSqlite, static_cast<long long>(sommeSqlite));
    std::printf("%-28s %12s %12s\n", "ouverture (meilleure de 3)", "base", "sqlite");
    Ligne("ouverture + lecture", meilleureBase, meilleureSqlite, "s");
    std::printf("objectif : ratio <= 0.333 (3 fois plus rapide) : %s\n",
                meilleureBase * 3 <= meilleureSqlite ? "atteint" : "MANQUÉ");
    AState.counters["base_s"] = meilleureBase;
    AState.counters["sqlite_s"] = meilleureSqlite;
    AState.counters["ratio"] = meilleureBase / meilleureSqlite;
  }
}
BENCHMARK(BM_OuvertureContreSqlite)->Iterations(1)->Unit(benchmark::kSecond);

struct Latences {
  std::vector<double> Valeurs;
  double Total = 0;
  void Ajouter(double ASecondes) {
    Valeurs.push_back(ASecondes);
    Total += ASecondes;
  }
  double Moyenne() const { return Total / static_cast<double>(Valeurs.size()); }
  double Centile(double AFraction) {
    std::sort(Valeurs.begin(), Valeurs.end());
    return Valeurs[static_cast<size_t>(AFraction * static_cast<double>(Valeurs.size() - 1))];
  }
};

Latences CommitsBase(const std::string& ANom) {
  Base base;
  Ouvrir(base, ANom);
  Latences l;
  for (int32_t i = 0; i < NbTraitements; ++i) {
    const int32_t table = i % NbTables;
    const uint32_t numero = static_cast<uint32_t>(i * 7919) % ArticlesParTable + 1;
    auto debut = Horloge::now();
    base.NetBase->CommencerTraitementServeur();
    {
      nv::IPtr<nv::ITransactionBase> transaction = base.NetBase->CreerTransaction(false);
      TypeArticleBench article = base.Xi(table)->Get(numero);
      article.A = i;
      base.NetBase->Table(table)->NetModifierArticle(numero, &article);
      transaction->Commit();
    }
    base.NetBase->TerminerTraitementServeur();
    l.Ajouter(Secondes(debut));
  }
  return l;
}

Latences CommitsSqlite(const std::string& ANom) {
  sqlite3* base = OuvrirSqlite(ANom);
  Executer(base, "PRAGMA journal_mode=WAL");
  Executer(base, "PRAGMA synchronous=FULL");
  std::vector<sqlite3_stmt*> modifier(NbTables);
  for (int32_t t = 0; t < NbTables; ++t)
    sqlite3_prepare_v2(base, ("UPDATE table" + std::to_string(t + 1) + " SET a = ? WHERE numero = ?").c_str(), -1,
                       &modifier[static_cast<size_t>(t)], nullptr);
  Latences l;
  for (int32_t i = 0; i < NbTraitements; ++i) {
    const int32_t table = i % NbTables;
    const int32_t numero = (i * 7919) % ArticlesParTable + 1;
    sqlite3_stmt* requete = modifier[static_cast<size_t>(table)];
    auto debut = Horloge::now();
    Executer(base, "BEGIN");
    sqlite3_bind_int(requete, 1, i);
    sqlite3_bind_int(requete, 2, numero);
    if (sqlite3_step(requete) != SQLITE_DONE) throw std::runtime_error(sqlite3_errmsg(base));
    sqlite3_reset(requete);
    Executer(base, "COMMIT");
    l.Ajouter(Secondes(debut));
  }
  for (sqlite3_stmt* requete : modifier) sqlite3_finalize(requete);
  sqlite3_close(base);
  return l;
}

void BM_CommitsContreSqlite(benchmark::State& AState) {
  DossierBench dossier;
  const std::string nomBase = dossier.Chemin + "/bench.nvb";
  const std::string nomSqlite = dossier.Chemin + "/bench.sqlite";
  PreparerBase(nomBase);
  PreparerSqlite(nomSqlite);
  for (auto _ : AState) {
    Latences base = CommitsBase(nomBase);
    Latences sqlite = CommitsSqlite(nomSqlite);
    std::printf("%-28s %12s %12s\n", "commits (10 000, ms)", "base", "sqlite");
    Ligne("latence moyenne", base.Moyenne() * 1e3, sqlite.Moyenne() * 1e3, "ms");
    Ligne("latence médiane", base.Centile(0.5) * 1e3, sqlite.Centile(0.5) * 1e3, "ms");
    Ligne("latence 99e centile", base.Centile(0.99) * 1e3, sqlite.Centile(0.99) * 1e3, "ms");
    std::printf("objectif : ratio moyen <= 1 : %s\n", base.Moyenne() <= sqlite.Moyenne() ? "atteint" : "MANQUÉ");
    AState.counters["base_ms"] = base.Moyenne() * 1e3;
    AState.counters["sqlite_ms"] = sqlite.Moyenne() * 1e3;
    AState.counters["ratio"] = base.Moyenne() / sqlite.Moyenne();
  }
}
BENCHMARK(BM_CommitsContreSqlite)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace bench_base_reseau
