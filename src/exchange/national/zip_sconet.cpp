// The BEE file of a zip archive; see zip_sconet.h.
#include "exchange/national/zip_sconet.h"

#include <zip.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <system_error>
#include <vector>

#include "core/chaines.h"
#include "core/extensions.h"
#include "core/fichiers.h"
#include "exchange/gep/utilitaire_zip.h"
#include "kernel/compresseur_zip.h"

namespace nv {

namespace {

namespace fs = std::filesystem;

// Extracts the single XML entry of a zip archive into a folder and gives the path of the file
// written. DecompresserFichierZipSconet first has the archive checked against the size limit, then
// opens it with libzip and streams entry 0 through ExtraireEntree. An archive that is not exactly
// one .xml file gives an empty path, whereas an unreadable, oversized or unwritable one throws
// EArchiveZip. The two deleters close the libzip handles on every exit, exceptions included.
struct TFermerZipSconet {
  void operator()(zip_t* AArchive) const { zip_discard(AArchive); }
};
struct TFermerFichierZipSconet {
  void operator()(zip_file_t* AFichier) const { zip_fclose(AFichier); }
};

// Never returns, so callers go on to use the handle or stream they have just tested without a
// further branch.
[[noreturn]] void RefuserZipSconet(const std::string& AArchive, const std::string& ARaison) {
  throw EArchiveZip(AArchive + " : " + ARaison);
}

// The entry streamed to ACible, its inflated bytes bounded; a failure removes the partial file.
void ExtraireEntree(zip_t* AZip, const std::string& AArchive, const std::string& ACible, uint64_t ATailleAnnoncee,
                    uint64_t ATailleMax, const std::function<void(double)>& AProgression) {
  std::unique_ptr<zip_file_t, TFermerFichierZipSconet> source(zip_fopen_index(AZip, 0, 0));
  if (!source) RefuserZipSconet(AArchive, "entrée illisible");
  std::ofstream sortie(ACible, std::ios::binary | std::ios::trunc);
  if (!sortie) RefuserZipSconet(AArchive, "écriture impossible");
  const auto refuser = [&](const char* ARaison) {
    // The stream is closed before the removal, and the removal's own error is ignored so that the
    // original reason is the one reported.
    sortie.close();
    std::error_code e;
    fs::remove(ACible, e);
    RefuserZipSconet(AArchive, ARaison);
  };
  std::vector<char> tampon(65536);
  uint64_t ecrits = 0;
  for (;;) {
    const zip_int64_t lus = zip_fread(source.get(), tampon.data(), tampon.size());
    if (lus < 0) refuser("données endommagées");
    if (lus == 0) break;
    ecrits += static_cast<uint64_t>(lus);
    // Counts the bytes actually inflated, not the size the archive announces, and tests before
    // writing, so the file never grows beyond the limit.
    if (ecrits > ATailleMax) refuser("entrée trop grande");
    sortie.write(tampon.data(), static_cast<std::streamsize>(lus));
    if (!sortie) refuser("écriture impossible");
    // An announced size of 0 would divide by zero. With 131072 bytes announced, a first full block
    // of 65536 reports 0.5.
    if (AProgression && ATailleAnnoncee)
      AProgression(static_cast<double>(ecrits) / static_cast<double>(ATailleAnnoncee));
  }
}

}  // namespace

// Only builds a fresh path under the temporary folder; the folder itself is created during
// extraction.
std::string NouveauDossierZipSconet() {
  return (fs::path(RepertoireTemporaire()) / TNvFactoryGUID::CreateGUID()).string();
}

std::string DecompresserFichierZipSconet(const std::string& AArchive, const std::string& ADossier,
                                         const std::function<void(double)>& AProgression, uint64_t ATailleMax) {
  std::vector<std::string> noms;
  try {
    TLimitesRestauration limites;
    // Capped before the cast because the limit is signed: a larger unsigned value would become
    // negative.
    limites.OctetsMax = static_cast<int64_t>(std::min<uint64_t>(ATailleMax, uint64_t{INT64_MAX}));
    noms = VerifierArchiveZip(AArchive, limites);
  } catch (const EArchiveBaseRefusee& e) {
    // Converted so that callers have one exception type to catch for a refused archive.
    throw EArchiveZip(e.what());
  }
  if (noms.size() != 1 || noms[0].back() == '/' || !EgauxSansCasse(fs::path(noms[0]).extension().string(), ".xml"))
    return {};
  int erreur = 0;
  std::unique_ptr<zip_t, TFermerZipSconet> archive(zip_open(AArchive.c_str(), ZIP_RDONLY | ZIP_CHECKCONS, &erreur));
  zip_stat_t etat;
  if (!archive || zip_stat_index(archive.get(), 0, 0, &etat) != 0) RefuserZipSconet(AArchive, "archive illisible");
  if (!(etat.valid & ZIP_STAT_SIZE)) RefuserZipSconet(AArchive, "entrée trop grande");
  std::error_code e;
  fs::create_directories(ADossier, e);
  if (e) RefuserZipSconet(AArchive, "dossier impossible à créer");
  // Only the last part of the entry's name is kept, so "a/b/export.xml" is written as "export.xml"
  // directly in the folder.
  const std::string cible = (fs::path(ADossier) / fs::path(noms[0]).filename()).string();
  ExtraireEntree(archive.get(), AArchive, cible, etat.size, ATailleMax, AProgression);
  return cible;
}

}  // namespace nv
