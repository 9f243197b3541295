// The command line's GEP import of TApplicationServeurZYV (app/programme_serveur.h).
#include <cstddef>
#include <cstdint>
#include <exception>
#include <iostream>
#include <string>
#include <vector>

#include "app/programme_serveur.h"
#include "core/extensions.h"
#include "core/fichiers.h"

namespace nv {

// Reads --importer-gep and --traitement, each with one value, and passes any other switch on to
// LireReponseFusion. True means the switch was recognised, even when its value is missing: the
// refusal travels only in ARefus, so the result alone does not tell that the option was accepted.
bool TApplicationServeurZYV::LireOptionAnnexe(const std::vector<std::string>& AArgs, size_t& AI, std::string& ARefus) {
  const std::string& a = AArgs[AI];
  if (a != "--importer-gep" && a != "--traitement") return LireReponseFusion(AArgs, AI, ARefus);
  std::string& valeur = a == "--importer-gep" ? FDossierImportGEP : FTraitementGEP;
  if (AI + 1 >= AArgs.size() || AArgs[AI + 1].empty())
    return ARefus = a == "--importer-gep" ? "L'option --importer-gep attend le dossier des fichiers GEP"
                                          : "L'option --traitement attend le numéro du traitement GEP",
           true;
  // Moving AI onto the value keeps the caller's loop from reading it as a switch of its own.
  valeur = AArgs[++AI];
  if (a == "--importer-gep") valeur = TPath::GetFullPath(valeur);
  return true;
}

// False only when neither option was given; success and failure both give true, the outcome being
// told by the status passed to TerminerEnEchec.
bool TApplicationServeurZYV::ImporterGEPSansServir() {
  if (FDossierImportGEP.empty() && FTraitementGEP.empty()) return false;
  const auto echec = [this](const std::string& ARaison) {
    std::cerr << ARaison << std::endl;
    Tracer(1, ARaison);
    TerminerEnEchec(CodeSortieImportGEPImpossible);
    return true;
  };
  if (FDossierImportGEP.empty() || FTraitementGEP.empty())
    return echec("Les options --importer-gep <dossier> et --traitement <n> vont ensemble");
  uint32_t traitement = 0;
  // The order matters: digits only and at most five characters are checked before std::stoul,
  // which therefore cannot throw here. "65535" passes, "65536" and "0" are refused, and "00004"
  // reads as 4. The upper bound keeps the cast to uint16_t below from truncating.
  if (FTraitementGEP.find_first_not_of("0123456789") != std::string::npos || FTraitementGEP.size() > 5 ||
      (traitement = static_cast<uint32_t>(std::stoul(FTraitementGEP))) == 0 || traitement > 0xFFFF)
    return echec("L'option --traitement attend le numéro d'un traitement GEP (1, 2, 4...) : " + FTraitementGEP);
  IPtr<IInterface> extension = TSingletonDictionnaireExtensions::GetExtension(IImportGEPServeurProgramme::IID);
  if (!extension || !FBase) return echec("Aucun import GEP dans ce programme");
  const auto ecrire = [this](const std::string& ALigne) {
    std::cout << ALigne << "\n";
    Tracer(1, ALigne);
  };
  bool tous = false;
  std::string message;
  try {
    if (!As<IImportGEPServeurProgramme>(extension.get())
             ->Importer(FDossierImportGEP, static_cast<uint16_t>(traitement), ecrire, tous, message))
      return echec("L'import GEP de " + FDossierImportGEP + " a échoué : " + message);
  } catch (const std::exception& e) {
    return echec("L'import GEP de " + FDossierImportGEP + " a échoué : " + e.what());
  }
  const std::string bilan =
      "Import GEP de " + FDossierImportGEP + " dans " + FBase->NomFichier() + " : " +
      (tous ? std::string("terminé") : std::string("terminé, des lignes n'ont pas été importées"));
  std::cout << bilan << std::endl;
  Tracer(1, bilan);
  // An import that ran but left lines out is still reported on the standard output, with a status
  // distinct from that of a failed import.
  if (!tous) TerminerEnEchec(CodeSortieBaseAvecConstats);
  return true;
}

}  // namespace nv
