// The mount table of the process (/proc/self/mountinfo) and the properties of its file systems.
#include "core/internal/montages.h"

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <utility>

namespace nv::internal {

namespace {

// Decodes the octal escapes (\040 for a blank) of mountinfo fields.
std::string Decoder(const std::string& s) {
  std::string r;
  for (size_t i = 0; i < s.size(); ++i) {
    // A backslash opens an escape only when three octal digits follow; otherwise it is copied as
    // it stands. For \040, v goes 0, 4, 32, which is a blank.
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

// The match must end at a path boundary: for the point /mnt/data, /mnt/data/x passes but
// /mnt/database fails, its character at index 9 being b. The root is handled apart because /etc
// has no slash right after the first one.
bool Prefixe(const std::string& chemin, const std::string& point) {
  if (point == "/") return true;
  return chemin.compare(0, point.size(), point) == 0 && (chemin.size() == point.size() || chemin[point.size()] == '/');
}

}  // namespace

std::string CheminExistant(const std::string& nom) {
  namespace fs = std::filesystem;
  std::error_code ec;
  fs::path p = fs::absolute(fs::path(nom), ec);
  if (ec) return {};
  p = p.lexically_normal();
  // With only /mnt/x present, /mnt/x/new/f.txt climbs to /mnt/x. The existence test follows
  // symbolic links, so a dangling link is climbed past too.
  while (!p.empty() && !fs::exists(p, ec)) {
    if (p == p.root_path()) break;
    p = p.parent_path();
  }
  fs::path c = fs::canonical(p, ec);
  return ec ? p.string() : c.string();
}

std::vector<Montage> LireMontages() {
  std::vector<Montage> montages;
  std::ifstream f("/proc/self/mountinfo");
  std::string ligne;
  while (std::getline(f, ligne)) {
    // id parent maj:min root mountpoint options [optional...] - fstype source superoptions
    std::istringstream in(ligne);
    std::string id, parent, majmin, racine, point, champ;
    if (!(in >> id >> parent >> majmin >> racine >> point)) continue;
    // The number of optional fields varies, so they are read up to the dash. Without a dash the
    // stream has failed by then, and the next read skips the line.
    while (in >> champ && champ != "-") {
    }
    Montage m;
    if (!(in >> m.typeFs >> m.source)) continue;
    m.point = Decoder(point);
    m.source = Decoder(m.source);
    montages.push_back(std::move(m));
  }
  return montages;
}

bool TrouverMontage(const std::string& chemin, Montage& resultat) {
  bool trouve = false;
  // The lengths are compared only after a first match, as resultat may still hold a caller's
  // earlier value. For /home/u, the point /home (5) beats / (1) in either order.
  for (Montage& m : LireMontages()) {
    // Later lines of one mount point are mounts stacked over the earlier ones: the last one wins.
    if (Prefixe(chemin, m.point) && (!trouve || m.point.size() >= resultat.point.size())) {
      resultat = std::move(m);
      trouve = true;
    }
  }
  return trouve;
}

bool MontageDuChemin(const std::string& nom, Montage& resultat) {
  if (nom.empty()) return false;
  std::string chemin = CheminExistant(nom);
  return !chemin.empty() && TrouverMontage(chemin, resultat);
}

bool EstSystemeReseau(const std::string& typeFs) {
  static const std::set<std::string> reseau = {"nfs",   "nfs4",  "cifs",        "smb3",       "smbfs",  "ncpfs",
                                               "afs",   "9p",    "ceph",        "glusterfs",  "lustre", "fuse.sshfs",
                                               "sshfs", "davfs", "fuse.davfs2", "fuse.rclone"};
  return reseau.count(typeFs) > 0;
}

bool EstSystemeEnMemoire(const std::string& typeFs) { return typeFs == "tmpfs" || typeFs == "ramfs"; }

bool EstSystemeOptique(const std::string& typeFs) { return typeFs == "iso9660" || typeFs == "udf"; }

bool EstAmovible(const std::string& source) {
  namespace fs = std::filesystem;
  if (source.rfind("/dev/", 0) != 0) return false;
  std::error_code ec;
  // Links under /dev are resolved first, because /sys/class/block is indexed by the kernel's own
  // device name.
  fs::path dev = fs::canonical(source, ec);
  if (ec) return false;
  // /sys/class/block/<name> leads to the partition; the removable flag is on the whole disk.
  fs::path bloc = fs::canonical(fs::path("/sys/class/block") / dev.filename(), ec);
  if (ec) return false;
  // For a partition, .../sdb/sdb1 has no removable file, so its parent .../sdb is tried. The first
  // number read decides.
  for (fs::path p = bloc; !p.empty() && p != p.root_path(); p = p.parent_path()) {
    std::ifstream f(p / "removable");
    int v = 0;
    if (f >> v) return v == 1;
  }
  return false;
}

}  // namespace nv::internal
