// The SQLite side the benchmarks of the exchange object database share: an in-memory base made from its
// schema (each statement run in order), the statements it prepares finalised with it, rows bound by the
// types of their values and inserted, and a block of work run in one transaction.
#pragma once

#include <sqlite3.h>

#include <cstdint>
#include <string>
#include <vector>

#include "sqlite_bench.h"

namespace nv_bench {

class TBaseSqliteSchema : public TBaseSqliteMemoire {
 public:
  explicit TBaseSqliteSchema(const std::vector<std::string>& ASchema) {
    for (const std::string& sql : ASchema) Executer(Base, sql.c_str());
  }
  ~TBaseSqliteSchema() {
    for (sqlite3_stmt* instruction : FInstructions) sqlite3_finalize(instruction);
  }

  // Prepared now, finalised with the base.
  sqlite3_stmt* Instruction(const char* ASql) {
    FInstructions.push_back(Preparer(ASql));
    return FInstructions.back();
  }
  // Binds the values to the parameters 1, 2 ... in order (texts are not copied: they live until the
  // statement has run), runs the statement and resets it.
  template <class... V>
  void Inserer(sqlite3_stmt* AInstruction, const V&... AValeurs) {
    int parametre = 0;
    (Lier(AInstruction, ++parametre, AValeurs), ...);
    Pas(AInstruction);
  }
  // BEGIN, the work, COMMIT.
  template <class F>
  void EnTransaction(F&& AFaire) {
    Executer(Base, "BEGIN");
    AFaire();
    Executer(Base, "COMMIT");
  }

 private:
  static void Lier(sqlite3_stmt* AInstruction, int AParametre, int32_t AValeur) {
    sqlite3_bind_int(AInstruction, AParametre, AValeur);
  }
  static void Lier(sqlite3_stmt* AInstruction, int AParametre, double AValeur) {
    sqlite3_bind_double(AInstruction, AParametre, AValeur);
  }
  static void Lier(sqlite3_stmt* AInstruction, int AParametre, const std::string& AValeur) {
    sqlite3_bind_text(AInstruction, AParametre, AValeur.data(), static_cast<int>(AValeur.size()), SQLITE_STATIC);
  }

  std::vector<sqlite3_stmt*> FInstructions;
};

}  // namespace nv_bench
