// Tests of the core's resource strings, module registry and hook slots (no dictionary is linked into
// the core's test program: the slots start empty).
#include "core/textes_traduits.h"

#include <gtest/gtest.h>

#include <string>

namespace nv {
namespace NV_FICHIER {

std::string TraducteurTest(const std::string& ACle) { return "[" + ACle + "]"; }
std::string ChargeurTest(uint32_t AModule, int32_t AIdentifiant) {
  return std::to_string(AModule) + ":" + std::to_string(AIdentifiant);
}
std::string ChargeurEnErreur(const std::string&) { throw std::runtime_error("boom"); }

TEST(TextesTraduits, DeclarationsParModule) {
  const uint32_t module = EnregistrerModule("libtextes_test.so");
  const TChaineRessource& a = DeclarerChaineRessource("Unite", "A", "texte a", module);
  const TChaineRessource& b = DeclarerChaineRessource("Unite", "B", "texte b", module);
  EXPECT_EQ(a.FIdentifiant, IdRessourceMaximal);
  EXPECT_EQ(b.FIdentifiant, IdRessourceMaximal - 1);
  EXPECT_EQ(a.NomQualifie(), "Unite_A");
  // A second declaration of a name gives the first one.
  EXPECT_EQ(&DeclarerChaineRessource("Unite", "A", "autre", module), &a);
  ASSERT_EQ(ChainesRessourceDuModule(module).size(), 2u);
  std::string texte;
  EXPECT_TRUE(ChaineRessourcePropre(module, IdRessourceMaximal - 1, texte));
  EXPECT_EQ(texte, "texte b");
  EXPECT_FALSE(ChaineRessourcePropre(module, 12, texte));
  EXPECT_EQ(ModulesDuProcessus().front().FInstance, HInstancePrincipal);
  EXPECT_TRUE(DefinirInstanceRessourcesDuModule(module, 0x10005));
  EXPECT_EQ(InstanceRessourcesDuModule(module), 0x10005u);
  EXPECT_FALSE(DefinirInstanceRessourcesDuModule(999999, 1));
}

TEST(TextesTraduits, CreneauxVidesPuisInstalles) {
  const TChaineRessource& chaine = DeclarerChaineRessource("Creneaux", "C", "source");
  EXPECT_EQ(TexteTraduit("Cle"), "");
  EXPECT_EQ(ChargerChaineRessource(chaine), "source");
  EXPECT_EQ(ChargerChaineParNumero(chaine.FIdentifiant), "source");
  EXPECT_EQ(ChargerModuleRessources("programme"), 0u);

  EXPECT_EQ(InstallerHookTexteTraduit(&TraducteurTest), nullptr);
  EXPECT_EQ(InstallerHookChaineRessource(&ChargeurTest), nullptr);
  EXPECT_EQ(TexteTraduit("Cle"), "[Cle]");
  EXPECT_EQ(ChargerChaineRessource(chaine), "1:" + std::to_string(chaine.FIdentifiant));
  // A lookup never fails.
  InstallerHookTexteTraduit(&ChargeurEnErreur);
  EXPECT_EQ(TexteTraduit("Cle"), "");
  EXPECT_EQ(InstallerHookTexteTraduit(nullptr), &ChargeurEnErreur);
  EXPECT_EQ(InstallerHookChaineRessource(nullptr), &ChargeurTest);
  EXPECT_EQ(ChargerChaineRessource(chaine), "source");
}

}  // namespace NV_FICHIER
}  // namespace nv
