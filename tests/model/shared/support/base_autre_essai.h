// A base of tables that is not a shared school base (no table of its own): what the code that needs
// the shared base must refuse.
#pragma once

#include "kernel/base_xi.h"

namespace nv::test {

class TBaseXiAutre : public TBaseXi {
  NV_CLASSE(TBaseXiAutre, TBaseXi)
 public:
  TBaseXiAutre() : TBaseXi(0) {}

 protected:
  void InstancierTables() override {}
};

}  // namespace nv::test
