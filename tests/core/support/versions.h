// The version records of the tests: a name and four numbers, every other byte of the 272 zero (so
// that two records built alike are equal byte for byte).
#pragma once

#include <cstdint>
#include <string_view>

#include "core/type_version.h"

namespace nv::test {

inline TypeVersion Version(std::string_view ANom, uint32_t AVersion, uint32_t ASousVersion = 0, uint32_t ARelease = 0,
                           uint32_t ASousRelease = 0) {
  TypeVersion v;
  ViderVersion(v);
  StringEnNomApplication(v, ANom);
  v.NoVersion = AVersion;
  v.NoSousVersion = ASousVersion;
  v.NoRelease = ARelease;
  v.NoSousRelease = ASousRelease;
  return v;
}

// The version of the test fixtures and of the application they stand for: "FIXTURE" 1.2.3.4.
inline TypeVersion VersionFixture() { return Version("FIXTURE", 1, 2, 3, 4); }

}  // namespace nv::test
