// The command line's SCONET import of TApplicationServeurZYV (app/programme_serveur.h).
#include <cstddef>
#include <exception>
#include <iostream>
#include <string>
#include <vector>

#include "app/programme_serveur.h"
#include "core/extensions.h"
#include "core/fichiers.h"

namespace nv {

// A missing file list still returns true, since the switch was recognised; the refusal is in
// ARefus.
bool TApplicationServeurZYV::LireOptionSconet(const std::vector<std::string>& AArgs, size_t& AI, std::string& ARefus) {
  if (AArgs[AI] != "--importer-sconet") return false;
  // Set apart from the file list, so that the request itself is what ImporterSconetSansServir
  // tests.
  FImportSconet = true;
  // Takes arguments up to an empty one or one starting with "--", and leaves AI on the last file
  // taken. For "--importer-sconet a.xml b.zip --x", two files are stored and --x is left for the
  // caller's next turn.
  while (AI + 1 < AArgs.size() && !AArgs[AI + 1].empty() && AArgs[AI + 1].rfind("--", 0) != 0)
    FFichiersSconet.push_back(TPath::GetFullPath(AArgs[++AI]));
  if (FFichiersSconet.empty()) ARefus = "L'option --importer-sconet attend les fichiers SCONET (XML ou ZIP)";
  return true;
}

// True means an import was requested, whether or not it succeeded.
bool TApplicationServeurZYV::ImporterSconetSansServir() {
  if (!FImportSconet) return false;
  const auto echec = [this](const std::string& ARaison) {
    std::cerr << ARaison << std::endl;
    Tracer(1, ARaison);
    TerminerEnEchec(CodeSortieImportSconetImpossible);
    return true;
  };
  IPtr<IInterface> extension = TSingletonDictionnaireExtensions::GetExtension(IImportSconetServeurProgramme::IID);
  if (!extension || !FBase) return echec("Aucun import SCONET dans ce programme");
  const auto ecrire = [this](const std::string& ALigne) {
    std::cout << ALigne << "\n";
    Tracer(1, ALigne);
  };
  std::string message;
  // A standard exception from the import joins the ordinary failure path, so it is printed,
  // journalled and given the same status as a refusal.
  try {
    if (!As<IImportSconetServeurProgramme>(extension.get())->Importer(FFichiersSconet, ecrire, message))
      return echec("L'import SCONET a échoué : " + message);
  } catch (const std::exception& e) {
    return echec(std::string("L'import SCONET a échoué : ") + e.what());
  }
  const std::string bilan = "Import SCONET dans " + FBase->NomFichier() + " : terminé";
  std::cout << bilan << std::endl;
  Tracer(1, bilan);
  return true;
}

}  // namespace nv
