// Test helpers of the translation tests: a translation table text from key/text pairs, a language
// module file holding it, and a fixture that leaves the process-wide translation state as it found
// it (no dictionary, no hooks, no attached language module, the program folder a private folder).
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "app/changement_langue.h"
#include "app/hooks_traduction.h"
#include "app/modules_langue.h"
#include "app/traduction.h"
#include "core/fichiers.h"
#include "core/support/dossier_temporaire.h"
#include "core/textes_traduits.h"

namespace nv::test {

// `<chaines><chaine cle="K">T</chaine>...</chaines>` (keys and texts written as given).
inline std::string TableChaines(const std::vector<std::pair<std::string, std::string>>& AEntrees) {
  std::string texte = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<chaines>\r\n";
  for (const auto& [cle, valeur] : AEntrees) texte += "  <chaine cle=\"" + cle + "\">" + valeur + "</chaine>\r\n";
  return texte + "</chaines>\r\n";
}

inline std::string ModuleAvecChaines(const std::vector<std::pair<std::string, std::string>>& AEntrees) {
  return EcrireModuleDeLangue({{NomRessourceChaines, TableChaines(AEntrees)}});
}

// Puts the translation state back to "nothing loaded".
inline void ReinitialiserTraduction() {
  TDictionnaire::Finaliser();
  TDictionnaire::DefinirFichierDRC(std::string());
  TDictionnaire::DefinirTraceur(nullptr);
  InstallerHooksInitiaux();
  InstallerHookChaineParNumero(nullptr);
  InstallerHookModuleRessources(nullptr);
  for (const TInfosModule& module : ModulesDuProcessus()) {
    if (module.FInstanceRessources != 0) LibererModuleLangue(module.FInstanceRessources);
    DefinirInstanceRessourcesDuModule(module.FInstance, 0);
  }
  DefinirNatureExecutable(NatureDeveloppement);
}

class TraductionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(FDossier.Valide());
    ReinitialiserTraduction();
    TChangementDeLangue::DefinirDossierProgramme(FDossier.Chemin());
  }
  void TearDown() override {
    ReinitialiserTraduction();
    TChangementDeLangue::DefinirDossierProgramme(RepertoireExecutable());
  }
  // Writes "Config.lng" (forgetting the one read before) and other files of the program's folder.
  void EcrireConfig(const std::string& AContenu) {
    FDossier.Ecrire(NomFichierConfigLangue, AContenu);
    TChangementDeLangue::DefinirDossierProgramme(FDossier.Chemin());
  }
  std::string Ecrire(const std::string& ANom, const std::string& AContenu) { return FDossier.Ecrire(ANom, AContenu); }

  DossierTemporaire FDossier;
};

}  // namespace nv::test
