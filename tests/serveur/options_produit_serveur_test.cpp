// The product's option set of the server program: without a file the weightings stay in units; a file
// setting the weightings in sixtieths (read once the operator confirms it) gives the bases opened
// afterwards a neutral weighting of 60/60, the other keys of the file (the complex courses' option) read
// with it and the file kept; put back, the defaults give 1/1 again.
#include "serveur/options_produit_serveur.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "core/assertions.h"
#include "core/conversion_dynamique.h"
#include "core/support/application_essai.h"
#include "core/support/dossier_temporaire.h"
#include "engine/domain/repartiteur_cours_complexe.h"
#include "kernel/support/identifiants_doubles.h"
#include "model/timetable/base_xi_zyv.h"
#include "model/timetable/table_zyv_ponderation.h"
#include "serveur/base_programme.h"
#include "storage/timetable/net_table_zyv_vocabulaire.h"

namespace nv::test {
namespace NV_FICHIER {

class TDialogueOui : public IDialogueAssertion {
 public:
  int32_t AfficherBoite(const std::string&, const std::string&, uint32_t, const TypeNomsBoutons&) override {
    ++Questions;
    return IDYES;
  }
  int Questions = 0;
};

class OptionsProduitServeur : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(FOptions.Valide());
    ASSERT_TRUE(FDonnees.Valide());
    TOptionsWrapper::SetRepertoireOptions(FOptions.Chemin());
    FAncienDialogue = SetDialogueAssertion(&FDialogue);
  }
  void TearDown() override {
    SetDialogueAssertion(FAncienDialogue);
    TOptionsWrapper::SetRepertoireOptions("");
    OptionsCoursComplexesCourantes = OptionsCoursComplexesParDefaut;
    OptionsProduitServeurCourantes = OptionsProduitServeurParDefaut;
    AppliquerOptionsProduitServeur();
  }
  // The neutral weighting of a base opened in the data folder, as "numerator/denominator".
  std::string PonderationNeutre() {
    IPtr<TBaseServeurProgramme> base(Creer<TBaseServeurProgramme>());
    base->Ouvrir(FDonnees.Chemin() + "/");
    auto* baseXi = ConversionDynamique<TBaseXiZYV>(base->NetBase()->BaseXi());
    std::string texte = "?";
    if (baseXi && baseXi->FPonderation->Existe(baseXi->FPonderation->NumeroPonderationNeutre())) {
      const TypePonderation p = baseXi->FPonderation->Get(baseXi->FPonderation->NumeroPonderationNeutre());
      texte = std::to_string(static_cast<int>(p.Numerateur)) + "/" + std::to_string(static_cast<int>(p.Denominateur));
    }
    base->Fermer();
    std::filesystem::remove_all(FDonnees.Chemin());
    std::filesystem::create_directories(FDonnees.Chemin());
    return texte;
  }

  ApplicationEnregistree FApplication{Version("ZYV", 16, 0, 3, 1)};
  TChiffrementTestInstalle FChiffrement;
  DossierTemporaire FOptions;
  DossierTemporaire FDonnees;
  TDialogueOui FDialogue;
  IDialogueAssertion* FAncienDialogue = nullptr;
};

TEST_F(OptionsProduitServeur, LesPonderationsEnSoixantiemesSuiventLeFichierDOptions) {
  InitialiserOptionsProduitServeur();
  EXPECT_EQ(FDialogue.Questions, 0) << "no file, nothing asked";
  EXPECT_FALSE(PonderationsEnSoixantiemes());
  EXPECT_EQ(PonderationNeutre(), "1/1");

  FOptions.Ecrire(std::string(NomOptionsProduitServeur) + ".xml",
                  "<?xml version=\"1.0\"?>\n<Options>"
                  "<Proprietes nom=\"CoursComplexes\"><Integer nom=\"LimiteNbPartiesCompletantPartition\" val=\"5\"/>"
                  "</Proprietes><Proprietes nom=\"ponderations\"><Boolean nom=\"soixantiemes\" val=\"-1\"/>"
                  "</Proprietes></Options>\n");
  InitialiserOptionsProduitServeur();
  EXPECT_EQ(FDialogue.Questions, 1);
  EXPECT_TRUE(OptionsProduitServeurCourantes.PonderationsEnSoixantiemes);
  EXPECT_TRUE(PonderationsEnSoixantiemes());
  EXPECT_EQ(OptionsCoursComplexesCourantes.LimiteNbPartiesCompletantPartition, 5) << "the other keys read with it";
  EXPECT_TRUE(std::filesystem::exists(FOptions / (std::string(NomOptionsProduitServeur) + ".xml")));
  EXPECT_EQ(PonderationNeutre(), "60/60");

  std::filesystem::remove(FOptions / (std::string(NomOptionsProduitServeur) + ".xml"));
  InitialiserOptionsProduitServeur();
  EXPECT_FALSE(PonderationsEnSoixantiemes()) << "the defaults put back";
  EXPECT_EQ(PonderationNeutre(), "1/1");
}

}  // namespace NV_FICHIER
}  // namespace nv::test
