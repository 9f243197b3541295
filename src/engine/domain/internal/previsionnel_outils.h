// Helpers shared by the files of the forecast (previsionnel.h): a set made from an array of numbers.
// Internal to the engine's domain library.
#pragma once

#include <span>

#include "core/listes.h"

namespace nv::previsionnel {

// The numbers of the array as a set.
inline EnsembleCardinal Ensemble(const TCardinalDynArray& ANumeros) {
  EnsembleCardinal ensemble;
  ensemble.AddValues(std::span<const uint32_t>(ANumeros));
  return ensemble;
}

}  // namespace nv::previsionnel
