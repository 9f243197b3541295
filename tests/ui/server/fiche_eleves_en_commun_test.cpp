// The common pupils' window offscreen over a small current base: its two lists filled from the model (a
// pair per row, the pupils of the selected pair with their checks and the count in the title), the link
// asked by a double click on the link column, a common pupil unchecked by a click on a part's column,
// Valider enabled only without a pair holding a pupil in both parts, and Annuler leaving the model not
// validated. The program's dialogs are registered.
#include "ui/server/fiche_eleves_en_commun.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QTableWidget>

#include "engine/domain/gestion_eleve.h"
#include "engine/domain/support/base_zyv_courante.h"
#include "model/timetable/table_zyv_classe.h"
#include "model/timetable/table_zyv_partie_de_classe.h"
#include "model/timetable/table_zyv_relation_ressource_eleve.h"
#include "ui/controls/support/application_qt.h"

namespace nv::test {
namespace NV_FICHIER {

using G = TypeGenreRessource;

// Class C: P1 (pupils 1, 2), P2 (1) and P3 (2): pairs (P1, P2) on pupil 1 and (P1, P3) on pupil 2.
class FicheElevesEnCommun : public ::testing::Test {
 protected:
  FicheElevesEnCommun() {
    AssurerApplicationQt();
    C = B.Classe();
    P1 = B.Partie(C);
    P2 = B.Partie(C);
    P3 = B.Partie(C);
    B.Membre(G::PartieDivision, P1, 1);
    B.Membre(G::PartieDivision, P1, 2);
    B.Membre(G::PartieDivision, P2, 1);
    B.Membre(G::PartieDivision, P3, 2);
    Modele.Construire(*B.B);
  }
  TBaseZyvCourante B;
  uint32_t C = 0, P1 = 0, P2 = 0, P3 = 0;
  TElevesEnCommun Modele;
};

TEST_F(FicheElevesEnCommun, ListsFollowTheModelAndValiderWaitsForEveryPair) {
  TFichePartieElevesEnCommun fiche(*B.B, Modele);
  ASSERT_EQ(fiche.ListeDeParties()->rowCount(), 2);
  EXPECT_EQ(fiche.ListeDeParties()->item(0, 1)->text(), "BONHOMME");
  EXPECT_TRUE(fiche.ListeDeParties()->item(0, 0)->text().startsWith("<"));
  EXPECT_EQ(fiche.ListeDeParties()->currentRow(), 0) << "the first pair selected";
  ASSERT_EQ(fiche.ListeEleves()->rowCount(), 2) << "pupil 2 in part 1 alone, pupil 1 in both";
  EXPECT_TRUE(fiche.TitreEleves()->text().endsWith(" : 1/2")) << fiche.TitreEleves()->text().toStdString();
  EXPECT_EQ(fiche.ListeEleves()->item(1, 0)->foreground().color(), QColor(Qt::red));
  EXPECT_FALSE(fiche.BoutonValider()->isEnabled());

  fiche.CliquerEleve(0, 1);
  EXPECT_EQ(fiche.ListeEleves()->item(0, 1)->text(), "COCHEVERTE") << "a pupil of one part alone is not clickable";
  fiche.CliquerEleve(1, 2);
  EXPECT_EQ(fiche.ListeEleves()->item(1, 2)->text(), "");
  EXPECT_EQ(fiche.ListeDeParties()->item(0, 1)->text(), "");
  EXPECT_TRUE(fiche.TitreEleves()->text().endsWith(" : 0/2"));
  EXPECT_FALSE(fiche.BoutonValider()->isEnabled()) << "the second pair still offends";

  fiche.DoubleCliquerLien(1);
  EXPECT_EQ(fiche.ListeDeParties()->item(1, 1)->text(), "LienEntrePartie");
  EXPECT_TRUE(fiche.BoutonValider()->isEnabled());
  fiche.ListeDeParties()->setCurrentCell(1, 0);
  EXPECT_EQ(fiche.ListeEleves()->item(0, 0)->foreground().color(), QColor(Qt::black)) << "a pair to be linked";
}

TEST_F(FicheElevesEnCommun, AnnulerLeavesTheModelNotValidated) {
  TFichePartieElevesEnCommun fiche(*B.B, Modele);
  fiche.show();
  fiche.BoutonAnnuler()->click();
  EXPECT_FALSE(fiche.isVisible());
  EXPECT_FALSE(Modele.Valide());
  EXPECT_EQ(fiche.result(), QDialog::Rejected);
}

TEST(DialoguesGestionEleve, RegisteredForTheWindows) {
  InstallerDialoguesGestionEleve();
  InstallerDialoguesGestionEleve();  // a second start-up of the main window
  const IPtr<IDialoguesGestionEleve> dialogues = GetDialoguesGestionEleve();
  EXPECT_TRUE(dialogues);
  TSingletonDictionnaireExtensions::SupprimerExtension(IDialoguesGestionEleve::IID);
}

}  // namespace NV_FICHIER
}  // namespace nv::test
