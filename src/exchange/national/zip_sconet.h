// The BEE file of a zip archive, for the SCONET window and the server program's `--importer-sconet`
// alike: an archive holding exactly one entry, a ".XML" file, is unpacked into a folder of its own
// under the entry's base name; any other archive is not one of BEE files.
//
// Safety: the whole archive is checked before anything is written (an absolute name, a ".." part, a
// symbolic link, more expanded bytes than the bound, an entry expanding past the ratio of a bomb refuse
// it), then the entry's inflated bytes are counted as they come, since the directory's size is not
// trusted: past the bound the partial file is removed and the archive refused.
//
// Threads: any; the folder is the caller's.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace nv {

// The expanded bytes an archive of BEE files may hold (the national files of a large school stay far
// below).
inline constexpr uint64_t OctetsMaxArchiveSconet = uint64_t{512} << 20;

// A folder name of a new GUID under the temporary folder, not created.
std::string NouveauDossierZipSconet();

// The XML file of an archive holding exactly one ".XML" entry, unpacked under ADossier (created);
// empty when the archive holds anything else (nothing written). EArchiveZip for a damaged or refused
// archive (the reason in its message; nothing left but ADossier, perhaps empty). AProgression receives
// the fraction written.
std::string DecompresserFichierZipSconet(const std::string& AArchive, const std::string& ADossier,
                                         const std::function<void(double)>& AProgression = {},
                                         uint64_t ATailleMax = OctetsMaxArchiveSconet);

}  // namespace nv
