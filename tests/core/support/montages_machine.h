// Test helpers for the tests that depend on the machine's mounts: they ask the machine what it has
// (the mount table the code reads, /proc/self/mountinfo) instead of assuming that a given folder is on
// a given kind of file system, and skip only when the machine has no mount of the kind they need.
#pragma once

#include <sys/stat.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "core/internal/montages.h"

namespace nv::test {

// The mounts a path can reach: of the table's mounts, those that no later mount stacks over (on the
// same point or on a folder above it), whose point is an existing folder named without symbolic links.
inline std::vector<internal::Montage> MontagesVisibles() {
  const std::vector<internal::Montage> tous = internal::LireMontages();
  const auto sous = [](const std::string& AChemin, const std::string& APoint) {
    return APoint == "/" || AChemin == APoint || AChemin.rfind(APoint + "/", 0) == 0;
  };
  std::vector<internal::Montage> visibles;
  for (size_t i = 0; i < tous.size(); ++i) {
    bool recouvert = false;
    for (size_t j = i + 1; j < tous.size() && !recouvert; ++j) recouvert = sous(tous[i].point, tous[j].point);
    struct stat etat {};
    std::error_code ec;
    if (recouvert || ::stat(tous[i].point.c_str(), &etat) != 0 || !S_ISDIR(etat.st_mode) ||
        std::filesystem::canonical(tous[i].point, ec).string() != tous[i].point)
      continue;
    visibles.push_back(tous[i]);
  }
  return visibles;
}

// A folder open to everyone for scratch files: world-writable with the sticky bit (/tmp, /dev/shm).
inline bool EstDossierPublic(const std::string& AChemin) {
  struct stat etat {};
  return ::stat(AChemin.c_str(), &etat) == 0 && (etat.st_mode & 01777) == 01777;
}

// A visible mount whose file-system type is one of ATypes, the folders open to everyone first (the
// usual scratch places, rather than the mounts of some program); false when the machine has none.
inline bool MontageDeType(const std::set<std::string>& ATypes, internal::Montage& AMontage) {
  const std::vector<internal::Montage> montages = MontagesVisibles();
  for (const bool publics : {true, false}) {
    for (const internal::Montage& m : montages) {
      if (ATypes.count(m.typeFs) && EstDossierPublic(m.point) == publics) {
        AMontage = m;
        return true;
      }
    }
  }
  return false;
}

}  // namespace nv::test
