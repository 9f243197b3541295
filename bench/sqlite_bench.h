// What the benchmarks that compare with SQLite share: a statement run or a clear failure.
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

}  // namespace nv_bench
