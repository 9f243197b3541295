// Tests of the wait windows' and file dialogs' answers without a windowed application: each runs in a
// process of its own that never makes one (a death test run afresh). The skinned hooks run the
// processing with a journalling progress, the message adapter journals the wait window's lines
// (returning at once), its alerts and its errors, and the file service journals the question and
// answers "cancelled".
#include <gtest/gtest.h>

#include <cstdlib>

#include <QCoreApplication>

#include "core/support/journaux_espion.h"
#include "ui/controls/dialogs/dialogue_fichiers.h"
#include "ui/controls/dialogs/messages.h"
#include "ui/controls/dialogs/patienter.h"

using namespace nv;

namespace NV_FICHIER {

// Exits with 0 when every check holds, else with the number of the first one that failed.
void SansApplication() {
  if (QCoreApplication::instance()) std::exit(1);
  TJournauxEspionEnregistre journal;
  InstallerCrochetsPatienceSkinnes();
  int fait = 0;
  bool journalisee = false;
  ProcPatienterParametre()(
      "Calcul",
      [&](int32_t AParametre) {
        fait += AParametre;
        // varies: the current wait window is a window or a journalling progress
        journalisee = dynamic_cast<TProgressionJournalisee*>(PatienceCourante().get()) != nullptr;
        PatienceCourante()->SetTexteInfo("étape 1");
      },
      1);
  if (fait != 1 || !journalisee || PatienceCourante()) std::exit(2);
  ProcPatienterCompteur()(
      "Compte", [&] { ++fait; }, 25);
  if (fait != 26) std::exit(3);
  IPtr<IFenetresMessages> fenetres(Creer<TFenetresMessagesSkinnees>());
  fenetres->AfficherFenetrePatience("Légende", "Titre", {"ligne 1", "ligne 2"});
  fenetres->AfficherMessageSkinne("Titre", "refusé", TypeMessageOperateur::Alerte);
  fenetres->AfficherMessageSkinne("Titre", "impossible", TypeMessageOperateur::Erreur);
  std::string fichier = "a.pdf";
  if (TNvDialogueFichiers::ChoisirFichier(fichier, "Fichiers PDF|*pdf", "pdf", "/", "Ouvrir", "", {})) std::exit(4);
  const std::vector<std::string> textes = journal->Textes({&TEvenementEspion::Description, &TEvenementEspion::Detail});
  const std::vector<std::string> attendus{"Calcul|",
                                          "étape 1|",
                                          "Compte|",
                                          "MDTInformation|Titre : ligne 1",
                                          "MDTInformation|Titre : ligne 2",
                                          "MDTAlerte|Titre : refusé",
                                          std::string(NomBoiteErreurStandard) + "|Titre : impossible",
                                          "Ouvrir|/a.pdf"};
  if (textes != attendus) std::exit(5);
  std::exit(0);
}

TEST(SansApplication, LesCrochetsLesMessagesEtLesDialoguesJournalisent) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(SansApplication(), ::testing::ExitedWithCode(0), "");
}

}  // namespace NV_FICHIER
