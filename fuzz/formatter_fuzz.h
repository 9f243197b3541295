// The binary formatter the fuzz targets read their input with and write back with: plain or with sizes,
// with or without exceptions, over a stream that stays the caller's.
#pragma once

#include "core/binary_formatter.h"

namespace nv::fuzz {

inline IPtr<IBinaryFormatter> FormatterFuzz(bool AAvecTaille, bool AExceptions, TStream& AFlux) {
  if (AAvecTaille) return IPtr<IBinaryFormatter>(Creer<TBinaryFormatterWithSize>(nullptr, AExceptions, &AFlux, false));
  return IPtr<IBinaryFormatter>(Creer<TBinaryFormatter>(nullptr, AExceptions, &AFlux, false));
}

}  // namespace nv::fuzz
