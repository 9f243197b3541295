// The SCONET import of the server program's `--importer-sconet <files or zips>`
// (`IImportSconetServeurProgramme`): the files staged (an XML file as it is; a ZIP archive's one ".XML"
// entry extracted into a new folder of a GUID name under its base name, with the checks of
// zip_sconet.h), the import run on the current base with its trace printed, the staging folders removed
// whatever the way out. An archive that is not one of a single ".XML" entry is refused.
//
// Threads: the main thread.
#pragma once

#include <string>
#include <vector>

namespace nv {

inline constexpr const char* MsgArchiveSconetSansXML = "L'archive %s ne contient pas un et un seul fichier XML";

// The staged files of an import and their folders, removed with the object.
class TFichiersSconetPrepares {
 public:
  TFichiersSconetPrepares() = default;
  ~TFichiersSconetPrepares();
  TFichiersSconetPrepares(const TFichiersSconetPrepares&) = delete;
  TFichiersSconetPrepares& operator=(const TFichiersSconetPrepares&) = delete;

  // Each path staged; false with the reason in AMessage at the first refused one (what was staged is
  // removed with the object).
  bool Preparer(const std::vector<std::string>& AChemins, std::string& AMessage);
  const std::vector<std::string>& Fichiers() const { return FFichiers; }
  const std::vector<std::string>& Dossiers() const { return FDossiers; }

 private:
  std::vector<std::string> FFichiers;
  std::vector<std::string> FDossiers;
};

void EnregistrerImportSconetServeurProgramme();

}  // namespace nv
