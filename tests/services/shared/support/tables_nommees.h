// The tables of a base beside the names of the members that hold them, as the tests of a service's
// declarations write the table they expect of a parameter: `NV_TABLE_NOMMEE(base, FMatiere)`.
//
// Header only; no state.
#pragma once

#include <initializer_list>
#include <string>
#include <utility>

#include "kernel/xi_client_serveur.h"

namespace nv::test {

using TTableNommee = std::pair<const char*, TXiClientServeur_*>;
#define NV_TABLE_NOMMEE(Base, Membre) ::nv::test::TTableNommee(#Membre, (Base).Membre)

// The name of ATable among ATables; "autre" for none of them.
inline std::string NomDeTable(std::initializer_list<TTableNommee> ATables, const TXiClientServeur_* ATable) {
  for (const TTableNommee& t : ATables)
    if (t.second == ATable) return t.first;
  return "autre";
}

}  // namespace nv::test
