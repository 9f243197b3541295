// Drive queries over the mounted file systems: the "drive" of a path is the mount holding it
// (/proc/self/mountinfo, longest mount point that is a prefix of the path); it is a "fixed disk" unless
// its file system is a network one or its block device is removable.
#include <sys/statvfs.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "core/objet_interfacable.h"

namespace nv {

namespace {

struct Montage {
  std::string point;
  std::string typeFs;
  std::string source;
};

// Decodes the octal escapes (\040 for a blank) of mountinfo fields.
std::string Decoder(const std::string& s) {
  std::string r;
  for (size_t i = 0; i < s.size(); ++i) {
    if (s[i] == '\\' && i + 3 < s.size()) {
      int v = 0;
      bool ok = true;
      for (size_t k = 1; k <= 3; ++k) {
        char c = s[i + k];
        if (c < '0' || c > '7') ok = false;
        v = v * 8 + (c - '0');
      }
      if (ok) {
        r += static_cast<char>(v);
        i += 3;
        continue;
      }
    }
    r += s[i];
  }
  return r;
}

bool Prefixe(const std::string& chemin, const std::string& point) {
  if (point == "/") return true;
  return chemin.compare(0, point.size(), point) == 0 && (chemin.size() == point.size() || chemin[point.size()] == '/');
}

// The mount holding `chemin` (already absolute and normal), or nothing.
bool TrouverMontage(const std::string& chemin, Montage& resultat) {
  std::ifstream f("/proc/self/mountinfo");
  if (!f) return false;
  std::string ligne;
  bool trouve = false;
  while (std::getline(f, ligne)) {
    // id parent maj:min root mountpoint options [optional...] - fstype source superoptions
    std::istringstream in(ligne);
    std::string id, parent, majmin, racine, point, champ;
    if (!(in >> id >> parent >> majmin >> racine >> point)) continue;
    while (in >> champ && champ != "-") {
    }
    Montage m;
    if (!(in >> m.typeFs >> m.source)) continue;
    m.point = Decoder(point);
    if (Prefixe(chemin, m.point) && (!trouve || m.point.size() >= resultat.point.size())) {
      resultat = m;
      trouve = true;
    }
  }
  return trouve;
}

bool EstSystemeReseau(const std::string& typeFs) {
  static const std::set<std::string> reseau = {"nfs",  "nfs4",    "cifs",       "smb3",  "smbfs",     "ncpfs", "afs",
                                                "9p",   "ceph",    "glusterfs",  "lustre", "fuse.sshfs", "sshfs",
                                                "davfs", "fuse.davfs2", "fuse.rclone"};
  return reseau.count(typeFs) > 0;
}

bool EstAmovible(const std::string& source) {
  namespace fs = std::filesystem;
  if (source.rfind("/dev/", 0) != 0) return false;
  std::error_code ec;
  fs::path dev = fs::canonical(source, ec);
  if (ec) return false;
  // /sys/class/block/<name> leads to the partition; the removable flag is on the whole disk.
  fs::path bloc = fs::canonical(fs::path("/sys/class/block") / dev.filename(), ec);
  if (ec) return false;
  for (fs::path p = bloc; !p.empty() && p != p.root_path(); p = p.parent_path()) {
    std::ifstream f(p / "removable");
    int v = 0;
    if (f >> v) return v == 1;
  }
  return false;
}

// The absolute normal form of the path's nearest existing ancestor.
std::string CheminExistant(const std::string& nom) {
  namespace fs = std::filesystem;
  std::error_code ec;
  fs::path p = fs::absolute(fs::path(nom), ec);
  if (ec) return {};
  p = p.lexically_normal();
  while (!p.empty() && !fs::exists(p, ec)) {
    if (p == p.root_path()) break;
    p = p.parent_path();
  }
  fs::path c = fs::canonical(p, ec);
  return ec ? p.string() : c.string();
}

bool EstDisqueFixe(const std::string& nom, std::string* point) {
  Montage m;
  std::string chemin = CheminExistant(nom);
  if (chemin.empty() || !TrouverMontage(chemin, m)) return false;
  if (point) *point = m.point;
  return !EstSystemeReseau(m.typeFs) && !EstAmovible(m.source);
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
