// The tree of verifiers of a product base, report only, over the placed generated base (base_generee_bench.h:
// 3,000 courses) written into a new product base and made sound (base_placee_saine_bench.h: it verifies clean
// but for the references broken here on purpose), against SQLite in memory holding the same rows and references: one
// table per table of the base with a column per reference it declares to the kernel (0 where the reference allows none
// kept as 0, else NULL), each a foreign key to the number (or the ident) of its target, checked by `PRAGMA
// foreign_key_check` then `PRAGMA integrity_check`. The references chosen by a genre field, those whose table's rows
// check them with a check of their own (its own message), and the course table (whose verifier has checks of its own),
// are left out of the comparison; the tree checks them all the same. Both sides find the same broken (table,
// article) pairs, compared as a sorted count and checksum.
//
// Both sides run in the same process, interleaved, three times, measured in the thread's CPU time; the lines give
// the minimum, median and maximum, then the ratio. Goal: ours at most SQLite's time (ratio at least 1x). Run by
// hand on a Release build; no test checks the figures.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "base_generee_bench.h"
#include "base_placee_saine_bench.h"
#include "base_produit_bench.h"
#include "core/erreur.h"
#include "mesures_bench.h"
#include "model/timetable/base_xi_zyv.h"
#include "model/timetable/table_zyv_cours.h"
#include "sqlite_bench.h"
#include "verify/verificateurs_base.h"
#include "verify/verifications_declarees.h"

namespace bench_verify_arbre {
namespace {

using bench::Total;
using nv_bench::Executer;
namespace gen = bench_base_generee;

constexpr int NbMesures = 3;
constexpr int Repetitions = 3;

// The references compared: the simple ones (one target table) of every table but the courses'.
struct Reference {
  int32_t Table;  // position in the base
  nv::TReferencement* R;
};

// Those whose check in the tree is a reference check ("<field> incorrect"): a row that replaces it by a check
// of its own, with a message of its own, leaves its reference out.
std::vector<Reference> ReferencesComparees(nv::TBaseXiZYV& B, nv::TVerificateurBaseZYV& AArbre) {
  std::vector<Reference> references;
  for (int32_t i = 0; i < B.NombreTables(); ++i) {
    nv::TXiClientServeur_* table = B.TableDIndice(i);
    if (table == B.FCours) continue;
    const nv::TVerificateurTable* verificateur = AArbre.GetVerificateurTable(table);
    auto verifiee = [&](const nv::TReferencement* AReference) {
      for (const nv::TVerificationArticle* check : verificateur->VerificationsArticles()) {
        const nv::TDescriptionReference* d = nv::DescriptionDeVerification(check);
        if (d && d->Reference == AReference && std::string(check->ClassName()).rfind("TVerificationReference", 0) == 0)
          return true;
      }
      return false;
    };
    for (nv::TReferencement* r : table->Referencements())
      if (r->InheritsFrom(nv::TReferencementSimple::ClasseStatique()) && verificateur && verifiee(r))
        references.push_back({i, r});
  }
  return references;
}

uint32_t Cle(int32_t ATable, uint32_t ANumero) { return static_cast<uint32_t>(ATable) * 1000003u + ANumero; }

// One in Pas articles of each compared table gets a dead number in its first reference.
void Corrompre(nv::TBaseXiZYV& B, const std::vector<Reference>& AReferences, uint32_t APas) {
  std::map<int32_t, nv::TReferencement*> premieres;
  for (const Reference& r : AReferences) premieres.emplace(r.Table, r.R);
  for (const auto& [position, reference] : premieres) {
    nv::TXiClientServeur_* table = B.TableDIndice(position);
    uint32_t k = 0;
    for (uint32_t n : table->NumerosArticles()) {
      if (++k % APas != 0) continue;
      void* tampon = table->AllouerBufferTmp(true);
      table->GetContenuArticle_(n, tampon);
      const uint32_t mort = 0x00FFFFF0;
      std::memcpy(static_cast<char*>(tampon) + reference->FChamp->Offset(), &mort, sizeof mort);
      table->ModifierArticle_Untyped(n, tampon);
      table->LibererBufferTmp(tampon, true);
    }
  }
}

void Totaliser(std::vector<uint32_t>& ACles, Total& ATotal) {
  std::sort(ACles.begin(), ACles.end());
  for (uint32_t c : ACles) ATotal.Ajouter(c);
}

double Nous(nv::TBaseXiZYV& B, nv::TVerificateurBaseZYV& AArbre, const std::vector<Reference>& AReferences,
            Total& ATotal) {
  std::map<std::string, int32_t> positions;
  for (const Reference& r : AReferences) positions.emplace(B.TableDIndice(r.Table)->ClassName(), r.Table);
  std::map<std::pair<int32_t, std::string>, bool> comparees;
  for (const Reference& r : AReferences) comparees[{r.Table, r.R->FChamp->NomChamp()}] = true;
  std::vector<uint32_t> cles;
  const double debut = bench::TempsProcesseur();
  for (int r = 0; r < Repetitions; ++r) {
    AArbre.SetVerificationActive(true);
    nv::UniqueObjet<nv::TOptionsVerification> options(nv::Creer<nv::TOptionsVerification>(
        nv::TypeOptionsVerification{nv::OV_AvecMessage, nv::OV_InvocationManuelle}, false));
    nv::IPtr<nv::IErreur> erreur = AArbre.Verifier(options.get());
    if (r != 0 || !erreur) continue;
    // "Champ incorrect (Table TXiX ArticleNumero n)", one line each.
    for (const nv::IPtr<nv::IResultat>& fils : erreur->Fils()) {
      for (const std::string& ligne : nv::LignesDuRapport(nv::NouvelleErreur(fils->GetMessage()))) {
        const size_t incorrect = ligne.find(" incorrect (Table ");
        if (incorrect == std::string::npos) continue;
        const size_t classe = incorrect + 18, fin = ligne.find(' ', classe);
        const auto p = positions.find(ligne.substr(classe, fin - classe));
        if (p == positions.end() || !comparees.count({p->second, ligne.substr(0, incorrect)})) continue;
        cles.push_back(Cle(p->second, static_cast<uint32_t>(std::stoul(ligne.substr(ligne.rfind(' ') + 1)))));
      }
    }
  }
  const double temps = bench::TempsProcesseur() - debut;
  Totaliser(cles, ATotal);
  return temps;
}

struct BaseSqlite : nv_bench::TBaseSqliteMemoire {
  BaseSqlite(nv::TBaseXiZYV& B, const std::vector<Reference>& AReferences) {
    Executer(Base, "PRAGMA foreign_keys = OFF");
    // Every table a compared reference starts from or points to: its numbers and idents.
    std::map<int32_t, std::vector<const Reference*>> parTable;
    std::map<const nv::TXiClientServeur_*, int32_t> positions;
    for (int32_t i = 0; i < B.NombreTables(); ++i) positions[B.TableDIndice(i)] = i;
    std::map<int32_t, bool> tables;
    for (const Reference& r : AReferences) {
      parTable[r.Table].push_back(&r);
      tables[r.Table] = true;
      tables[positions.at(r.R->TableDest(nullptr))] = true;
    }
    Executer(Base, "BEGIN");
    for (const auto& [position, _] : tables) {
      std::string schema =
          "CREATE TABLE t" + std::to_string(position) + " (id INTEGER PRIMARY KEY, ident INTEGER UNIQUE";
      int k = 0;
      for (const Reference* r : parTable[position]) {
        const int32_t cible = positions.at(r->R->TableDest(nullptr));
        schema += ", r" + std::to_string(k++) + " INTEGER REFERENCES t" + std::to_string(cible) +
                  (r->R->FParIdent ? "(ident)" : "(id)");
      }
      schema += ")";
      Executer(Base, schema.c_str());
      std::string insertion = "INSERT INTO t" + std::to_string(position) + " VALUES (?, ?";
      for (size_t j = 0; j < parTable[position].size(); ++j) insertion += ", ?";
      insertion += ")";
      sqlite3_stmt* ligne = Preparer(insertion.c_str());
      nv::TXiClientServeur_* table = B.TableDIndice(position);
      for (uint32_t n : table->NumerosArticles()) {
        const void* contenu = table->ContenuArticle_(n);
        sqlite3_bind_int64(ligne, 1, n);
        if (table->OffsetIdent() >= 0)
          sqlite3_bind_int64(ligne, 2, table->GetIdent_(contenu));
        else
          sqlite3_bind_null(ligne, 2);
        int colonne = 3;
        for (const Reference* r : parTable[position]) {
          const uint32_t valeur = r->R->Valeur(contenu);
          if (valeur == 0 && r->R->FNullAutorise)
            sqlite3_bind_null(ligne, colonne++);
          else
            sqlite3_bind_int64(ligne, colonne++, valeur);
        }
        Pas(ligne);
      }
      sqlite3_finalize(ligne);
    }
    Executer(Base, "COMMIT");
    for (const auto& [position, refs] : parTable)
      for (size_t k = 0; k < refs.size(); ++k)
        Executer(Base, ("CREATE INDEX i" + std::to_string(position) + "_" + std::to_string(k) + " ON t" +
                        std::to_string(position) + " (r" + std::to_string(k) + ")")
                           .c_str());
    Executer(Base, "ANALYZE");
    Cles = Preparer("PRAGMA foreign_key_check");
    Integrite = Preparer("PRAGMA integrity_check");
  }
  ~BaseSqlite() {
    sqlite3_finalize(Cles);
    sqlite3_finalize(Integrite);
  }
  sqlite3_stmt* Cles = nullptr;
  sqlite3_stmt* Integrite = nullptr;
};

double Sqlite(BaseSqlite& ABase, Total& ATotal) {
  std::vector<uint32_t> cles;
  const double debut = bench::TempsProcesseur();
  for (int r = 0; r < Repetitions; ++r) {
    // One row per (row, foreign key) failing: the table "t<position>", the row's number.
    std::vector<uint32_t> passe;
    while (sqlite3_step(ABase.Cles) == SQLITE_ROW) {
      const auto* nom = reinterpret_cast<const char*>(sqlite3_column_text(ABase.Cles, 0));
      passe.push_back(Cle(std::atoi(nom + 1), static_cast<uint32_t>(sqlite3_column_int64(ABase.Cles, 1))));
    }
    sqlite3_reset(ABase.Cles);
    while (sqlite3_step(ABase.Integrite) == SQLITE_ROW) {
    }
    sqlite3_reset(ABase.Integrite);
    if (r == 0) cles = std::move(passe);
  }
  const double temps = bench::TempsProcesseur() - debut;
  Totaliser(cles, ATotal);
  return temps;
}

void BM_ArbreContreSqlite(benchmark::State& AState) {
  bench::GarderLaMemoire();
  bench::TDossierTemporaire lieu{"nv_bench_verif_arbre_"};
  const std::string nom = lieu.Chemin + "/Base.zyv";
  bench_base_zyv::Base base(nom);
  bench_base_saine::Creer(base, nom);
  nv::TBaseXiZYV& B = *base.BaseXi;
  nv::UniqueObjet<nv::TVerificateurBaseZYV> arbre(nv::Creer<nv::TVerificateurBaseZYV>(&B));
  const std::vector<Reference> references = ReferencesComparees(B, *arbre);
  Corrompre(B, references, 7);
  BaseSqlite sqlite(B, references);
  bench::Serie nous, eux;
  uint64_t trouves = 0;
  for (auto _ : AState)
    for (int i = 0; i < NbMesures; ++i) {
      Total tNous, tSqlite;
      nous.Ajouter(Nous(B, *arbre, references, tNous));
      eux.Ajouter(Sqlite(sqlite, tSqlite));
      bench::Comparer("reference checks", tNous, tSqlite);
      trouves = tNous.Nombre;
    }
  uint64_t articles = 0;
  for (int32_t i = 0; i < B.NombreTables(); ++i) articles += B.TableDIndice(i)->NombreArticles();
  std::printf(
      "The tree of %zu table verifiers over %llu articles, %zu references compared, %llu findings, %d passes a "
      "run (min / median / max of %d runs)\n",
      arbre->Elements().size(), static_cast<unsigned long long>(articles), references.size(),
      static_cast<unsigned long long>(trouves), Repetitions, NbMesures);
  bench::RapportContreSqlite("ours, the tree, report only", "SQLite, foreign_key_check + integrity_check", nous, eux,
                             1.0);
}
BENCHMARK(BM_ArbreContreSqlite)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace bench_verify_arbre
