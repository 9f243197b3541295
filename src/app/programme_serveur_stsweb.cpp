// The command line's STS-Web import of TApplicationServeurZYV (app/programme_serveur.h), and the reading
// of the switches the sides above give.
#include <cstddef>
#include <iostream>
#include <string>
#include <vector>

#include "app/programme_serveur.h"
#include "core/extensions.h"
#include "core/fichiers.h"

namespace nv {

namespace {

// Null when no STS-Web import is registered; each caller tests it before use.
IPtr<IImportSTSWEBServeurProgramme> ImportSTSWEBProgramme() {
  IPtr<IInterface> extension = TSingletonDictionnaireExtensions::GetExtension(IImportSTSWEBServeurProgramme::IID);
  return extension ? As<IImportSTSWEBServeurProgramme>(extension.get()) : nullptr;
}

}  // namespace

// Without a registered import the help text is empty, so the help shows no switches that could not
// be served.
std::string TApplicationServeurZYV::AideImportSTSWEB() {
  IPtr<IImportSTSWEBServeurProgramme> import = ImportSTSWEBProgramme();
  return import ? import->AideOptions() : std::string();
}

bool TApplicationServeurZYV::LireOptionsDesCotes(const std::vector<std::string>& AArgs, size_t& AI,
                                                 std::string& ARefus) {
  // The year change and the merge's answers are tried first, so a switch known to either of them
  // never reaches the tests below.
  if (LireOptionChangementAnnee(AArgs, AI, ARefus) || LireReponseFusion(AArgs, AI, ARefus)) return true;
  const std::string& a = AArgs[AI];
  // --traitement after --importer-gep is the GEP import's processing number.
  if (a == "--importer-gep" || (a == "--traitement" && !FDossierImportGEP.empty()))
    return LireOptionAnnexe(AArgs, AI, ARefus);
  // A --traitement that gets this far belongs to STS-Web, because no GEP folder has been read yet.
  // The order on the command line therefore decides: --importer-gep has to come before its
  // --traitement.
  if (a != "--importer-stsweb" && a != "--traitement") return false;
  if (AI + 1 >= AArgs.size() || AArgs[AI + 1].empty())
    return ARefus = "L'option " + a + (a == "--traitement" ? " attend un traitement" : " attend un fichier"), true;
  // The reference a was bound before AI advances, so it still names the switch while valeur names
  // the argument after it.
  const std::string& valeur = AArgs[++AI];
  if (a == "--traitement") {
    IPtr<IImportSTSWEBServeurProgramme> import = ImportSTSWEBProgramme();
    // With no import registered, every processing name counts as unknown. The value is stored even
    // when refused; ARefus carries the error.
    if (!import || !import->TraitementConnu(valeur)) ARefus = "Traitement STS-Web inconnu : " + valeur;
    FTraitementSTSWEB = valeur;
  } else {
    FFichierSTSWEB = TPath::GetFullPath(valeur);
  }
  return true;
}

// The import's failure goes to the error output and the journal, and ends the program with its status.
bool TApplicationServeurZYV::ImporterSTSWEBSiDemande() {
  // Either option alone is enough to enter, so that a half-given pair is refused below instead of
  // being silently ignored.
  if (FFichierSTSWEB.empty() && FTraitementSTSWEB.empty()) return false;
  // Returns true so that a failure also tells the caller that an import was requested.
  const auto echec = [this](const std::string& ARaison) {
    std::cerr << ARaison << std::endl;
    Tracer(1, ARaison);
    TerminerEnEchec(CodeSortieImportSTSWEBImpossible);
    return true;
  };
  if (FFichierSTSWEB.empty() || FTraitementSTSWEB.empty())
    return echec("Les options --importer-stsweb <fichier> et --traitement <traitement> vont ensemble");
  IPtr<IImportSTSWEBServeurProgramme> import = ImportSTSWEBProgramme();
  if (!import) return echec("Aucune importation STS-Web dans ce programme");
  std::string message;
  const auto ecrire = [this](const std::string& ALigne) {
    std::cout << ALigne << "\n";
    Tracer(1, ALigne);
  };
  if (!import->Importer(FFichierSTSWEB, FTraitementSTSWEB, ecrire, message))
    return echec("L'importation STS-Web de " + FFichierSTSWEB + " a échoué : " + message);
  const std::string bilan = "Importation STS-Web de " + FFichierSTSWEB + " : terminée";
  std::cout << bilan << std::endl;
  Tracer(1, bilan);
  return true;
}

}  // namespace nv
