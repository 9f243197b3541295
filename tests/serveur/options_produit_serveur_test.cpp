// The product's option set of the server program: without a file the weightings stay in units; a file
// setting the weightings in sixtieths (read once the operator confirms it) gives the bases opened
// afterwards a neutral weighting of 60/60, the other keys of the file (the complex courses' option) read
// with it and the file kept; put back, the defaults give 1/1 again. The expert options hold their defaults
// without a file; a file naming one of them changes that variable only, and the engine's keys reach the
// engine's variables.
#include "serveur/options_produit_serveur.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "core/assertions.h"
#include "core/conversion_dynamique.h"
#include "core/support/application_essai.h"
#include "core/support/dossier_temporaire.h"
#include "engine/domain/options_expert.h"
#include "engine/domain/options_moteur.h"
#include "engine/domain/repartiteur_cours_complexe.h"
#include "kernel/support/identifiants_doubles.h"
#include "model/timetable/base_xi_zyv.h"
#include "model/timetable/table_zyv_ponderation.h"
#include "serveur/base_programme.h"
#include "storage/timetable/net_table_zyv_vocabulaire.h"

namespace nv::test {
namespace NV_FICHIER {

// Loads the server's options from a temporary folder and checks the outcome in the global option
// variables and in a base opened by the server program. The fixture points the options reader at
// that folder and installs a dialogue that accepts and counts questions, so a test sees both
// whether the operator was asked and what was then loaded. A test changes the file, calls
// InitialiserOptionsProduitServeur again, then reads the variables. Those variables are shared by
// the whole process, so TearDown puts their defaults back for the tests that follow.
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
    // The earlier dialogue is kept for TearDown: FDialogue dies with the fixture, and leaving it
    // installed would leave a dangling pointer.
    FAncienDialogue = SetDialogueAssertion(&FDialogue);
  }
  void TearDown() override {
    SetDialogueAssertion(FAncienDialogue);
    TOptionsWrapper::SetRepertoireOptions("");
    OptionsCoursComplexesCourantes = OptionsCoursComplexesParDefaut;
    OptionsExpertCourantes = OptionsExpertParDefaut;
    OptionsExpertMoteurCourantes = OptionsExpertMoteurParDefaut;
    OptionsProduitServeurCourantes = OptionsProduitServeurParDefaut;
    // Comes after the defaults are assigned: it takes no argument, so what it applies has to come
    // from the variables as they stand.
    AppliquerOptionsProduitServeur();
  }
  // The neutral weighting of a base opened in the data folder, as "numerator/denominator".
  std::string PonderationNeutre() {
    // The data folder holds no base at this point, so the weighting read reflects the options in
    // force at this call.
    IPtr<TBaseServeurProgramme> base(Creer<TBaseServeurProgramme>());
    base->Ouvrir(FDonnees.Chemin() + "/");
    auto* baseXi = ConversionDynamique<TBaseXiZYV>(base->NetBase()->BaseXi());
    // Stays "?" when the cast fails or no neutral weighting exists, so the caller's comparison
    // fails with a readable text instead of a null being followed.
    std::string texte = "?";
    if (baseXi && baseXi->FPonderation->Existe(baseXi->FPonderation->NumeroPonderationNeutre())) {
      const TypePonderation p = baseXi->FPonderation->Get(baseXi->FPonderation->NumeroPonderationNeutre());
      // Both terms are kept because 60/60 and 1/1 are the same ratio; only the text tells
      // sixtieths from units.
      texte = std::to_string(static_cast<int>(p.Numerateur)) + "/" + std::to_string(static_cast<int>(p.Denominateur));
    }
    base->Fermer();
    // Emptied after closing, then made again: a second call in the same test must not find the
    // base created under the previous options.
    std::filesystem::remove_all(FDonnees.Chemin());
    std::filesystem::create_directories(FDonnees.Chemin());
    return texte;
  }

  ApplicationEnregistree FApplication{Version("ZYV", 16, 0, 3, 1)};
  // Opening a new base needs a cipher in place, since its parameters hold enciphered passwords.
  TChiffrementTestInstalle FChiffrement;
  // Kept apart from the data folder, which PonderationNeutre wipes at the end of each call; the
  // options file has to survive that.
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

  // The limit of 5 differs from the default of 2, so finding 5 afterwards proves the key was read.
  // The Boolean written as -1 is read as true.
  FOptions.Ecrire(std::string(NomOptionsProduitServeur) + ".xml",
                  "<?xml version=\"1.0\"?>\n<Options>"
                  "<Proprietes nom=\"CoursComplexes\"><Integer nom=\"LimiteNbPartiesCompletantPartition\" val=\"5\"/>"
                  "</Proprietes><Proprietes nom=\"ponderations\"><Boolean nom=\"soixantiemes\" val=\"-1\"/>"
                  "</Proprietes></Options>\n");
  InitialiserOptionsProduitServeur();
  // The count runs from the start of the test: 0 after the load without a file, plus 1 for this
  // one.
  EXPECT_EQ(FDialogue.Questions, 1);
  EXPECT_TRUE(OptionsProduitServeurCourantes.PonderationsEnSoixantiemes);
  EXPECT_TRUE(PonderationsEnSoixantiemes());
  EXPECT_EQ(OptionsCoursComplexesCourantes.LimiteNbPartiesCompletantPartition, 5) << "the other keys read with it";
  EXPECT_TRUE(std::filesystem::exists(FOptions / (std::string(NomOptionsProduitServeur) + ".xml")));
  EXPECT_EQ(PonderationNeutre(), "60/60");

  // With the file gone, the next load has to undo the sixtieths held in memory, not merely leave
  // the variables alone.
  std::filesystem::remove(FOptions / (std::string(NomOptionsProduitServeur) + ".xml"));
  InitialiserOptionsProduitServeur();
  EXPECT_FALSE(PonderationsEnSoixantiemes()) << "the defaults put back";
  EXPECT_EQ(PonderationNeutre(), "1/1");
}

TEST_F(OptionsProduitServeur, UneCleDuFichierChangeSaSeuleVariable) {
  // Both variables get a value other than their default, so 30000 and 500 can appear below only if
  // the load without a file writes them.
  OptionsExpertCourantes.TimeoutPlacement = 1;
  OptionsExpertCourantes.LimiteCalculsMulticalcul = 1;
  InitialiserOptionsProduitServeur();
  EXPECT_EQ(FDialogue.Questions, 0);
  EXPECT_EQ(OptionsExpertCourantes.TimeoutPlacement, 30000u) << "without a file, the defaults";
  EXPECT_EQ(OptionsExpertCourantes.LimiteCalculsMulticalcul, 500u);

  FOptions.Ecrire(std::string(NomOptionsProduitServeur) + ".xml",
                  "<?xml version=\"1.0\"?>\n<Options>"
                  "<Proprietes nom=\"multicalcul\"><Cardinal nom=\"limite_calculs\" val=\"12\"/></Proprietes>"
                  "<Proprietes nom=\"dev\"><Boolean nom=\"SansTestTop\" val=\"-1\"/></Proprietes>"
                  "<Proprietes nom=\"evaluateur\"><Boolean nom=\"activer_surdiagnostics\" val=\"-1\"/>"
                  "</Proprietes></Options>\n");
  InitialiserOptionsProduitServeur();
  EXPECT_EQ(OptionsExpertCourantes.LimiteCalculsMulticalcul, 12u);
  EXPECT_EQ(OptionsExpertCourantes.TimeoutPlacement, 30000u) << "a key absent from the file keeps its default";
  // Not named in the file either: it is true by default, and a load that cleared unnamed Booleans
  // would show here.
  EXPECT_TRUE(OptionsExpertCourantes.FicheCoursSurListeAbsence);
  EXPECT_TRUE(OptionsExpertMoteurCourantes.SansTestTop) << "the engine's keys reach the engine's variables";
  EXPECT_TRUE(OptionsExpertMoteurCourantes.ActiverSurdiagnostics);
  // This file has no CoursComplexes group, so the limit is the default 2, not the 5 used in the
  // other test.
  EXPECT_EQ(OptionsCoursComplexesCourantes.LimiteNbPartiesCompletantPartition, 2);
  EXPECT_FALSE(OptionsProduitServeurCourantes.PonderationsEnSoixantiemes);
}

}  // namespace NV_FICHIER
}  // namespace nv::test
