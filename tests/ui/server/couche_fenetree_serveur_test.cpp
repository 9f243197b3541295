// What the server's windows give the graphical application: the form assistant's messages and titles by
// identifier (nothing shown for an empty or unknown one), the makers of the windowed layer (the form
// assistant under its interface's identity, the hint manager and its installation), the process's main
// window reference from a main window's creation to its destruction, and whether that window is active.
#include "ui/server/couche_fenetree_serveur.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <string>
#include <vector>

#include "net/transport/sockets_qt.h"
#include "ui/controls/dialogs/fenetres_hint.h"
#include "ui/controls/dialogs/messages.h"
#include "ui/controls/support/application_qt.h"
#include "ui/server/fenetre_principale.h"

namespace nv::test {
namespace NV_FICHIER {

class CoucheFenetreeServeur_ : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { AssurerApplicationQt(); }
  // Each box shown: its title, its text.
  std::vector<std::string> Boites;
  TCrochetMessagesTemporaire Crochet{[this](bool, const std::string& AMessage, const std::string& ATitre,
                                            TZyVMsgDlgType, TZyVMsgDlgButtons, QWidget*, int32_t, int32_t, int32_t,
                                            bool) {
    Boites.push_back(ATitre + "|" + AMessage);
    return 1;
  }};
};

TEST_F(CoucheFenetreeServeur_, TheFormAssistantShowsAndNamesItsMessages) {
  IPtr<TMonsieurFiche> assistant(Creer<TMonsieurFiche>());
  assistant->DefinirMessage("AIDE_BASE", "La base", "La base servie aux clients.");
  assistant->DefinirMessage("AIDE_RESEAU", "Le réseau", "Les ports du serveur.");
  assistant->DefinirMessage("AIDE_RESEAU", "Le réseau", "Les ports écoutés.");
  struct Cas {
    const char* Identifiant;
    const char* Titre;
    const char* Boite;  // nullptr: nothing shown
  };
  const Cas cas[] = {
      {"AIDE_BASE", "La base", "La base|La base servie aux clients."},
      {"AIDE_RESEAU", "Le réseau", "Le réseau|Les ports écoutés."},
      {"", "", nullptr},
      {"INCONNU", "", nullptr},
      {"aide_base", "", nullptr},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Identifiant);
    for (bool aide : {false, true}) {
      Boites.clear();
      if (aide)
        assistant->AfficherAide(c.Identifiant);
      else
        assistant->AfficherMessageFormate(c.Identifiant);
      EXPECT_EQ(Boites, c.Boite ? std::vector<std::string>{c.Boite} : std::vector<std::string>{});
      EXPECT_EQ(aide ? assistant->TitreAide(c.Identifiant) : assistant->TitreMessageFormate(c.Identifiant), c.Titre);
    }
  }
}

TEST_F(CoucheFenetreeServeur_, TheLayersMakersGiveTheAssistantAndTheHints) {
  const TCoucheFenetree couche = CoucheFenetreeServeur();
  ASSERT_TRUE(couche.CreerMonsieurFiche && couche.CreerHintManager && couche.InstallerHints &&
              couche.FenetrePrincipaleActive);
  EXPECT_EQ(couche.IdentiteMonsieurFiche, IMonsieurFiche::IID);
  IPtr<IInterface> assistant = couche.CreerMonsieurFiche();
  EXPECT_TRUE(Supports<IMonsieurFiche>(assistant));

  IPtr<IInterface> hints = couche.CreerHintManager();
  IPtr<IHintManagerServeur> manager = Supports<IHintManagerServeur>(hints);
  ASSERT_TRUE(manager);
  EXPECT_NE(manager->Manager().DefautTypeHint(), TNvHintBulle::Classe());
  couche.InstallerHints(hints.get());
  EXPECT_EQ(manager->Manager().DefautTypeHint(), TNvHintBulle::Classe());
  // Another object is no hint manager: nothing happens.
  couche.InstallerHints(assistant.get());
}

TEST_F(CoucheFenetreeServeur_, TheMainWindowReferenceLivesWithTheWindow) {
  EXPECT_EQ(FenetrePrincipale(), nullptr);
  EXPECT_FALSE(FenetrePrincipaleServeurActive());
  {
    TFenetrePrincipale fenetre;
    EXPECT_EQ(FenetrePrincipale(), &fenetre);
    {
      // A second main window leaves the reference to the first.
      TFenetrePrincipale seconde;
      EXPECT_EQ(FenetrePrincipale(), &fenetre);
    }
    EXPECT_EQ(FenetrePrincipale(), &fenetre);
    EXPECT_FALSE(FenetrePrincipaleServeurActive());
    fenetre.show();
    fenetre.activateWindow();
    for (int i = 0; i < 50 && QApplication::activeWindow() != &fenetre; ++i) TournerBoucleQt(20);
    EXPECT_EQ(QApplication::activeWindow(), &fenetre);
    EXPECT_TRUE(FenetrePrincipaleServeurActive());
    EXPECT_TRUE(CoucheFenetreeServeur().FenetrePrincipaleActive());
  }
  EXPECT_EQ(FenetrePrincipale(), nullptr);
  EXPECT_FALSE(FenetrePrincipaleServeurActive());
}

}  // namespace NV_FICHIER
}  // namespace nv::test
