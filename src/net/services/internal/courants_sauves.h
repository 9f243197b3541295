// The current articles of a few tables saved on their stacks (`TXiCourant::SauverCourant`) for a scope and
// put back in the reverse order when it ends, whatever the way out (a failure to put one back is
// swallowed: the scope may be left by an exception).
// Ownership: the tables are borrowed. Threads: the tables'.
#pragma once

#include <initializer_list>
#include <vector>

#include "kernel/xi_courant.h"

namespace nv {

class TCourantsSauves {
 public:
  TCourantsSauves(std::initializer_list<TXiCourant*> ATables) : FTables(ATables) {
    for (TXiCourant* table : FTables) table->SauverCourant();
  }
  ~TCourantsSauves() {
    for (auto it = FTables.rbegin(); it != FTables.rend(); ++it) {
      try {
        (*it)->RestaurerCourant();
      } catch (...) {
      }
    }
  }
  TCourantsSauves(const TCourantsSauves&) = delete;
  TCourantsSauves& operator=(const TCourantsSauves&) = delete;

 private:
  std::vector<TXiCourant*> FTables;
};

}  // namespace nv
