// The mounted file systems, for the drive queries.
//
// On this system a "drive" is the mounted file system holding a path: the mount of
// /proc/self/mountinfo whose mount point is the longest prefix of the path's nearest existing
// ancestor. These helpers read the mount table afresh at each call (no cache: mounts come and go) and
// never raise; a failed look-up answers false or an empty text.
#pragma once

#include <string>
#include <vector>

namespace nv::internal {

struct Montage {
  std::string point;   // the mount point, decoded (a blank is a blank, not \040)
  std::string typeFs;  // the file-system type ("ext4", "nfs4", "tmpfs" ...)
  std::string source;  // the mounted source ("/dev/sda1", "server:/export" ...)
};

// Every mount of the table, in its order (a later mount stacks over the earlier ones on its point and
// under it); empty when the table cannot be read.
std::vector<Montage> LireMontages();

// The absolute normal form of the path's nearest existing ancestor (symbolic links resolved when
// possible); empty when the path cannot be made absolute.
std::string CheminExistant(const std::string& nom);

// The mount holding `chemin` (already absolute and normal); false when none is found.
bool TrouverMontage(const std::string& chemin, Montage& resultat);

// The mount holding any path (its nearest existing ancestor); false for an empty path or when none is
// found.
bool MontageDuChemin(const std::string& nom, Montage& resultat);

// File systems reached over the network.
bool EstSystemeReseau(const std::string& typeFs);
// File systems held in memory.
bool EstSystemeEnMemoire(const std::string& typeFs);
// File systems of optical discs.
bool EstSystemeOptique(const std::string& typeFs);

// A block device ("/dev/...") whose disk the kernel flags as removable.
bool EstAmovible(const std::string& source);

}  // namespace nv::internal
