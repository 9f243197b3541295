// The BEE base of the tests over the fixture files.
#include "exchange/national/support/base_sconet_essai.h"

namespace nv::test {

std::string DossierFixturesBEE() { return std::string(NV_RACINE_SOURCES) + "/tests/exchange/national/fixtures/bee"; }

std::map<std::string, std::string> FichiersBEE() {
  std::map<std::string, std::string> fichiers;
  for (const char* racine : {"BEE_GEOGRAPHIQUE", "BEE_ETABLISSEMENTS", "BEE_COMMUN", "BEE_NOMENCLATURES",
                             "BEE_STRUCTURES", "BEE_ELEVES", "BEE_RESPONSABLES"})
    fichiers[racine] = DossierFixturesBEE() + "/" + racine + ".xml";
  return fichiers;
}

bool TBaseSconetEssai::ChoisirLesFichiers(std::vector<UniqueObjet<TFichierXML>>& AListe, const std::string&) {
  // The folders are registered before the choice is tested, so a base whose FChoix is false has
  // still registered them.
  for (const auto& dossier : FTemporaires) AjouterRepertoireTemporaire(dossier);
  if (!FChoix) return false;
  for (auto& fichier : AListe) {
    // The look-up is by root name: a root missing from FChemins leaves the file unimported and its
    // FChemin as it was, so an empty map imports nothing.
    const auto it = FChemins.find(fichier->FNoeudRacine);
    fichier->FAImporter = it != FChemins.end();
    if (fichier->FAImporter) fichier->FChemin = it->second;
  }
  return true;
}

}  // namespace nv::test
