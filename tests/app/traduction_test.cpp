// Tests of the translation table, of the reading of translation tables and resource-string
// descriptions, and of the dictionary's lookups without a language module.
#include "app/traduction.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/support/traduction_test_outils.h"
#include "core/date_heure.h"
#include "core/traceur.h"

namespace nv {
namespace NV_FICHIER {

using test::TableChaines;
using test::TraductionTest;

TEST(TableTraductions, ClesSansCasseEtPremiereGagnante) {
  TTableTraductions table;
  EXPECT_TRUE(table.CreerTraduction("WinFusionImpossible", 0, 0, "Fusion impossible"));
  EXPECT_FALSE(table.CreerTraduction("WINFUSIONIMPOSSIBLE", 0, 0, "autre"));
  EXPECT_TRUE(table.CreerTraduction("\xC3\x89l\xC3\xA8ve", 0, 0, "pupil"));
  for (const char* cle : {"winfusionimpossible", "WinFusionImpossible", "wInFuSiOnImPoSsIbLe"}) {
    const uint32_t article = table.ChercherTraduction(cle);
    ASSERT_NE(article, 0u) << cle;
    EXPECT_EQ(table.Article(article).Valeur, "Fusion impossible");
  }
  EXPECT_NE(table.ChercherTraduction("\xC3\xA9l\xC3\xA8ve"), 0u);  // "élève" finds "Élève"
  EXPECT_EQ(table.ChercherTraduction("absente"), 0u);
  EXPECT_EQ(table.NombreTraductions(), 2);
}

TEST(TableTraductions, UneChaineDansPlusieursModules) {
  TTableTraductions table;
  ASSERT_TRUE(table.CreerTraduction("Unite_Nom", 65535, 1, "texte"));
  const uint32_t article = table.ChercherTraduction("Unite_Nom");
  ASSERT_TRUE(table.ModifierTraduction(article, 65530, 7));
  // The pair of the first module stays; the second module's pair is added.
  EXPECT_EQ(table.ChercherTraduction(65535, 1), article);
  EXPECT_EQ(table.ChercherTraduction(65530, 7), article);
  // A new identifier in the same module replaces that module's pair.
  ASSERT_TRUE(table.ModifierTraduction(article, 65500, 7));
  EXPECT_EQ(table.ChercherTraduction(65530, 7), 0u);
  EXPECT_EQ(table.ChercherTraduction(65500, 7), article);
  EXPECT_FALSE(table.ModifierTraduction(99, 1, 1));
}

TEST(LectureChaines, EntreesEntitesEtFinsDeLigne) {
  TTableTraductions table;
  TTraceurTexte traceur;
  const std::string texte = TableChaines({
      {"Simple", "Texte simple"},
      {"Entites", "a &amp; b &#233; &lt;c&gt;"},
      {"Lignes", "un\ndeux\rtrois\r\nquatre"},
      {"Cl&amp;e", "cle codee"},
      {"SIMPLE", "doublon ignore"},
      {" Blanc ", "cle avec blancs"},
  });
  AnalyserChaines(texte, table, &traceur);
  struct Cas {
    std::string Cle;
    std::string Valeur;
  };
  const std::vector<Cas> cas = {
      {"simple", "Texte simple"}, {"Entites", "a & b \xC3\xA9 <c>"}, {"Lignes", "un\r\ndeux\r\ntrois\r\nquatre"},
      {"Cl&e", "cle codee"},      {" Blanc ", "cle avec blancs"},
  };
  for (const Cas& c : cas) {
    const uint32_t article = table.ChercherTraduction(c.Cle);
    ASSERT_NE(article, 0u) << c.Cle;
    EXPECT_EQ(table.Article(article).Valeur, c.Valeur) << c.Cle;
  }
  EXPECT_EQ(table.NombreTraductions(), 5);
}

TEST(LectureChaines, EntreesMalFormees) {
  // An entry without "</chaine>" or without the end of its key ends the reading; what came before stays.
  for (const std::string& fin : {std::string("<chaine cle=\"B\">sans fin"), std::string("<chaine cle=\"B")}) {
    TTableTraductions table;
    AnalyserChaines("<chaine cle=\"A\">a</chaine>" + fin + "<chaine cle=\"C\">c</chaine>", table, nullptr);
    EXPECT_NE(table.ChercherTraduction("A"), 0u);
    EXPECT_EQ(table.ChercherTraduction("C"), 0u) << fin;
  }
  TTableTraductions table;
  EXPECT_THROW(AnalyserChaines(TableChaines({{"A", "a & b"}}), table, nullptr), EConvertError);
  EXPECT_THROW(AnalyserChaines(TableChaines({{"A", "&nbsp;"}}), table, nullptr), EConvertError);
}

class DescriptionsTest : public ::testing::Test {
 protected:
  static uint32_t Module() {
    static const uint32_t module = [] {
      const uint32_t m = EnregistrerModule("libdescriptions_test.so");
      DeclarerChaineRessource("Desc", "Guillemets", "Il a dit \"oui\"\\non", m);
      DeclarerChaineRessource("Desc", "Lignes", "un\r\ndeux \xC3\xA9", m);
      DeclarerChaineRessource("Desc", "Vide", "", m);
      return m;
    }();
    return module;
  }
};

TEST_F(DescriptionsTest, DescriptionDuModuleOctetPourOctet) {
  const std::string attendu =
      "#define Desc_Guillemets 65535\r\n"
      "#define Desc_Lignes 65534\r\n"
      "#define Desc_Vide 65533\r\n"
      "STRINGTABLE\r\n{\r\n"
      "\tDesc_Guillemets,\t\"Il a dit \\\"oui\\\"\\\\non\"\r\n"
      "\tDesc_Lignes,\t\"un\\r\\ndeux \xE9\"\r\n"
      "\tDesc_Vide,\t\"\"\r\n"
      "}\r\n";
  EXPECT_EQ(DescriptionDRC(Module()), attendu);
}

TEST_F(DescriptionsTest, LectureDesDescriptions) {
  TTableTraductions table;
  // A translation of one name takes its identifier and module.
  table.CreerTraduction("Desc_Lignes", 0, 0, "one\r\ntwo");
  AnalyserDRC(DescriptionDRC(Module()), Module(), false, table, nullptr);
  const uint32_t guillemets = table.ChercherTraduction(65535, Module());
  ASSERT_NE(guillemets, 0u);
  EXPECT_EQ(table.Article(guillemets).Valeur, "Il a dit \"oui\"\\non");
  const uint32_t lignes = table.ChercherTraduction(65534, Module());
  ASSERT_NE(lignes, 0u);
  EXPECT_EQ(table.Article(lignes).Valeur, "one\r\ntwo");
  // An empty source text adds nothing.
  EXPECT_EQ(table.ChercherTraduction(65533, Module()), 0u);
}

TEST(LectureDRC, DescriptionsIncompletesOuIncorrectes) {
  TTableTraductions table;
  TTraceurTexte traceur;
  // "B" has no string-table entry: it is skipped and "C" is still found after it.
  const std::string description =
      "#define U_A 00012\r\n#define U_B 00013\r\n#define U_C 00014\r\nSTRINGTABLE\r\n{\r\n"
      "\tU_A,\t\"a\"\r\n\tU_C,\t\"c\"\r\n}\r\n";
  AnalyserDRC(description, 42, true, table, &traceur);
  EXPECT_NE(table.ChercherTraduction(12, 42), 0u);
  EXPECT_EQ(table.ChercherTraduction(13, 42), 0u);
  EXPECT_NE(table.ChercherTraduction(14, 42), 0u);
  // The same name met again keeps its text and takes the new identifier.
  AnalyserDRC("#define U_A 00020\r\n", 43, false, table, nullptr);
  EXPECT_NE(table.ChercherTraduction(20, 43), 0u);
  EXPECT_NE(table.ChercherTraduction(12, 42), 0u);
  EXPECT_THROW(AnalyserDRC("#define U_X 1a345\r\n", 42, false, table, nullptr), EConvertError);
}

TEST_F(TraductionTest, SansModuleDeLangueLesTextesSourcesRestent) {
  static const TChaineRessource& chaine = DeclarerChaineRessource("TraductionSans", "Texte", "Texte d'origine");
  EXPECT_EQ(TexteTraduit("WinFusionImpossible"), "");
  EXPECT_EQ(TexteTraduitParIdRessource(chaine.FIdentifiant, chaine.FModule), "Texte d'origine");
  EXPECT_EQ(NatureExecutable(), NatureSansModuleLangue);
  EXPECT_TRUE(ModuleDeRessourcesCharge());
  // The redirections were not applied: the resource string loads its source text directly.
  EXPECT_EQ(ChargerChaineRessource(chaine), "Texte d'origine");
}

TEST_F(TraductionTest, FinalisationEtReconstruction) {
  TDictionnaire* premier = TDictionnaire::Acceder();
  // Still in use: the finalisation leaves it in place.
  TDictionnaire::Finaliser();
  EXPECT_EQ(TDictionnaire::Acceder(), premier);
  TDictionnaire::Liberer();
  TDictionnaire::Liberer();
  EXPECT_EQ(TChangementDeLangue::NombreNotifiables(), 1);
  TDictionnaire::Finaliser();
  // Freed and unregistered; the next lookup builds a new one.
  EXPECT_FALSE(TChangementDeLangue::ListeExiste());
  EXPECT_EQ(TexteTraduitFormate("Absente", {"x"}), "");
  EXPECT_EQ(TChangementDeLangue::NombreNotifiables(), 1);
}

TEST_F(TraductionTest, MarqueurEtRedirections) {
  struct Cas {
    uint8_t Avant;
    uint8_t Apres;
  };
  // Without "Config.lng" no module loads: a development program records it; the others do nothing
  // but the package, which records its map as read.
  const std::vector<Cas> cas = {{NatureDeveloppement, NatureSansModuleLangue},
                                {NatureProduction, NatureProduction},
                                {NaturePackageProduction, NaturePackageMapLue},
                                {NatureSansModuleLangue, NatureSansModuleLangue}};
  for (const Cas& c : cas) {
    DefinirNatureExecutable(c.Avant);
    PreparerRedirections(nullptr);
    EXPECT_EQ(NatureExecutable(), c.Apres) << int(c.Avant);
  }
  const THookChaineRessource avant = HookChaineRessourceInstalle();
  {
    THooksTraduction production("/opt/programme", "", "/opt/programme.prod", false, nullptr);
    EXPECT_FALSE(production.Appliquer());
    EXPECT_EQ(HookChaineRessourceInstalle(), avant);
  }
  const std::string drc = Ecrire("programme.drc", "#define U_A 00012\r\n");
  THooksTraduction hooks(FDossier / "programme", "", "", true, nullptr);
  EXPECT_TRUE(hooks.Appliquer());
  EXPECT_EQ(hooks.NomFichierDRC(), drc);
  EXPECT_EQ(HookChaineRessourceInstalle(), &LoadResStringModifiee);
  EXPECT_EQ(hooks.Etat(1), THooksTraduction::ehTrouve);
  EXPECT_EQ(hooks.Etat(4), THooksTraduction::ehNonTrouve);
  // A resource string absent from every description gives the empty text.
  EXPECT_EQ(LoadResStringModifiee(HInstancePrincipal, 1), "");
  hooks.Retirer();
  EXPECT_EQ(HookChaineRessourceInstalle(), avant);
}

}  // namespace NV_FICHIER
}  // namespace nv
