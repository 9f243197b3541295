// The network base as the list of open bases sees it: it is given its base of tables, and it answers
// its name, whether it is loaded and whether its work session holds changes. Only that much is
// declared here; files, journal, transactions and loading come with the network base itself.
//
// Ownership: a network base never owns its base of tables (the list of open bases owns both, and
// detaches the base of tables before freeing either). Threads: the application's main flow.
#pragma once

#include <string>

#include "core/objet_interfacable.h"

namespace nv {

class TBaseXi;

class TNetBase : public TObjetInterfacable {
  NV_CLASSE(TNetBase, TObjetInterfacable)
 public:
  TNetBase() : TObjetInterfacable(false) {}

  // Attaches the base of tables it stores (nil detaches it).
  virtual void SetBaseXi(TBaseXi* ABaseXi) = 0;
  // The base is loaded.
  virtual bool GetEstChargee() = 0;
  // The base's work session reports a modification.
  virtual bool GetEstModifiee() = 0;
  // The full name of the base's control file; empty before it is named.
  virtual std::string GetNomBase() = 0;
};

}  // namespace nv
