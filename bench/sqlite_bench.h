// What the benchmarks that compare with SQLite share: statements prepared and run, or a clear failure,
// and an in-memory base that closes when it goes.
#pragma once

#include <sqlite3.h>

#include <stdexcept>
#include <string>

namespace nv_bench {

// Runs the SQL; std::runtime_error with SQLite's message when it fails.
inline void Executer(sqlite3* ABase, const char* ASql) {
  char* message = nullptr;
  if (sqlite3_exec(ABase, ASql, nullptr, nullptr, &message) != SQLITE_OK) {
    const std::string texte = message ? message : "erreur SQLite";
    sqlite3_free(message);
    throw std::runtime_error(texte);
  }
}

// The prepared statement; std::runtime_error with SQLite's message when it fails.
inline sqlite3_stmt* Preparer(sqlite3* ABase, const char* ASql) {
  sqlite3_stmt* instruction = nullptr;
  if (sqlite3_prepare_v2(ABase, ASql, -1, &instruction, nullptr) != SQLITE_OK)
    throw std::runtime_error(sqlite3_errmsg(ABase));
  return instruction;
}

// Runs a statement that answers no row, then resets it for its next values.
inline void Pas(sqlite3* ABase, sqlite3_stmt* AInstruction) {
  if (sqlite3_step(AInstruction) != SQLITE_DONE) throw std::runtime_error(sqlite3_errmsg(ABase));
  sqlite3_reset(AInstruction);
}

// An in-memory SQLite base, closed when it goes; a benchmark's base derives from it, prepares its
// statements in its constructor and finalises those it keeps in its destructor.
class TBaseSqliteMemoire {
 public:
  TBaseSqliteMemoire() {
    if (sqlite3_open(":memory:", &Base) != SQLITE_OK) throw std::runtime_error("sqlite");
  }
  ~TBaseSqliteMemoire() { sqlite3_close(Base); }
  TBaseSqliteMemoire(const TBaseSqliteMemoire&) = delete;
  TBaseSqliteMemoire& operator=(const TBaseSqliteMemoire&) = delete;

  sqlite3_stmt* Preparer(const char* ASql) { return nv_bench::Preparer(Base, ASql); }
  void Pas(sqlite3_stmt* AInstruction) { nv_bench::Pas(Base, AInstruction); }

  sqlite3* Base = nullptr;
};

}  // namespace nv_bench
