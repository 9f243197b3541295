// Finding a parameter block of a given class among a base's blocks, or those of the open base of a
// given rank.
//
// Threads: the base's.
#pragma once

#include <cstdint>

#include "core/conversion_dynamique.h"
#include "kernel/base_xi.h"
#include "kernel/liste_net_bases.h"

namespace nv {

// The first block of class P (or derived from it) of the base; nil when none or no base.
template <class P>
P* BlocParametresDeClasse(const TBaseXi* ABaseXi) {
  if (!ABaseXi) return nullptr;
  for (int32_t i = 0; i < ABaseXi->NombreParametresBase(); ++i)
    if (auto* bloc = ConversionDynamique<P>(ABaseXi->ParametresBaseDIndice(i))) return bloc;
  return nullptr;
}

// The same in the base of tables of that rank of the open bases; nil when the rank holds none. No base
// is created.
template <class P>
P* BlocParametresDeRang(uint32_t ARangBase) {
  return BlocParametresDeClasse<P>(ListeNetBasesGlobale()->GetBaseXi(ARangBase));
}

}  // namespace nv
