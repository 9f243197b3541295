// Drive queries over the mounted file systems: the "drive" of a path is the mount holding it
// (/proc/self/mountinfo, longest mount point that is a prefix of the path, see internal/montages.h);
// it is a "fixed disk" unless its file system is a network one or its block device is removable.
#include <sys/statvfs.h>

#include <string>

#include "core/internal/montages.h"
#include "core/objet_interfacable.h"

namespace nv {

namespace {

bool EstDisqueFixe(const std::string& nom, std::string* point) {
  internal::Montage m;
  if (!internal::MontageDuChemin(nom, m)) return false;
  if (point) *point = m.point;
  return !internal::EstSystemeReseau(m.typeFs) && !internal::EstAmovible(m.source);
}

}  // namespace

uint32_t TNvPartition::GetVolumeInformation(const std::string& APartionName) {
  if (APartionName.empty()) return 0;
  std::string point;
  if (!EstDisqueFixe(APartionName, &point)) return 0;
  struct statvfs sv {};
  if (statvfs(point.c_str(), &sv) != 0) return 0;
  return static_cast<uint32_t>(sv.f_fsid ^ (static_cast<uint64_t>(sv.f_fsid) >> 32));
}

bool TNvPartition::EstDisqueDistant(const std::string& APartionName) {
  if (APartionName.empty()) return false;
  return !EstDisqueFixe(APartionName, nullptr);
}

}  // namespace nv
