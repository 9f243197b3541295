// The common pupils' window offscreen over a small current base: its two lists filled from the model (a
// pair per row, the pupils of the selected pair with their checks and the count in the title), the link
// asked by a double click on the link column, a common pupil unchecked by a click on a part's column,
// Valider enabled only without a pair holding a pupil in both parts, and Annuler leaving the model not
// validated; the lists' own events (a cell selected, a double click on the link column, a click on a
// part's column) drive the same gestures. The program's dialogs are registered, and subscribed once to
// the application.
#include "ui/server/fiche_eleves_en_commun.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QLabel>
#include <QPainter>

#include "app/application_client_serveur.h"
#include "app/application_norvane.h"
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
  ASSERT_EQ(fiche.NombrePaires(), 2);
  EXPECT_EQ(fiche.ListeDeParties()->Liste().Modele().RowCount(), 3) << "the title row and a row per pair";
  EXPECT_EQ(fiche.ImageLien(0), "BONHOMME");
  EXPECT_EQ(fiche.TextePartie(0, 1).rfind("<", 0), 0u);
  EXPECT_EQ(fiche.PaireCourante(), 0) << "the first pair selected";
  ASSERT_EQ(fiche.NombreEleves(), 2) << "pupil 2 in part 1 alone, pupil 1 in both";
  EXPECT_EQ(fiche.ListeEleves()->Liste().Modele().RowCount(), 3);
  EXPECT_EQ(fiche.TitreColonneEleves(1), std::string(B->FPartieDeClasse->Get(P1).Nom));
  EXPECT_TRUE(fiche.TitreEleves()->text().endsWith(" : 1/2")) << fiche.TitreEleves()->text().toStdString();
  EXPECT_EQ(fiche.CouleurNomEleve(1), TColor{0x0000FF}) << "red";
  EXPECT_FALSE(fiche.BoutonValider()->isEnabled());

  fiche.CliquerEleve(0, 1);
  EXPECT_TRUE(fiche.CocheVisible(0, 1)) << "a pupil of one part alone is not clickable";
  fiche.CliquerEleve(1, 2);
  EXPECT_FALSE(fiche.CocheVisible(1, 2));
  EXPECT_EQ(fiche.ImageLien(0), "");
  EXPECT_TRUE(fiche.TitreEleves()->text().endsWith(" : 0/2"));
  EXPECT_FALSE(fiche.BoutonValider()->isEnabled()) << "the second pair still offends";

  fiche.DoubleCliquerLien(1);
  EXPECT_EQ(fiche.ImageLien(1), "LienEntrePartie");
  EXPECT_TRUE(fiche.BoutonValider()->isEnabled());
  fiche.SelectionnerPaire(1);
  EXPECT_EQ(fiche.ImageLien(1), "LienEntrePartieSelction") << "the selected row's link";
  EXPECT_EQ(fiche.CouleurNomEleve(0), TColor{0}) << "a pair to be linked: black";
}

// The skinned lists' events: selecting the second pair's cell, double-clicking its link cell, clicking
// the part-2 cell of its common pupil; each list paints offscreen.
TEST_F(FicheElevesEnCommun, TheListsEventsDriveTheGestures) {
  TFichePartieElevesEnCommun fiche(*B.B, Modele);
  bool accepte = true;
  ASSERT_TRUE(fiche.ListeDeParties()->OnSelectCell);
  fiche.ListeDeParties()->OnSelectCell(fiche.ListeDeParties(), 1, 2, accepte);
  EXPECT_EQ(fiche.PaireCourante(), 1);
  fiche.ListeDeParties()->Liste().Modele().DeplacerCourante(1, 2, true);
  fiche.ListeDeParties()->OnDblClick(fiche.ListeDeParties());
  EXPECT_EQ(fiche.ImageLien(1), "LienEntrePartieSelction");
  fiche.ListeDeParties()->OnSelectCell(fiche.ListeDeParties(), 0, 2, accepte);
  fiche.ListeDeParties()->OnDblClick(fiche.ListeDeParties());
  EXPECT_EQ(fiche.ImageLien(1), "LienEntrePartieSelction") << "a double click outside the link column";

  fiche.SelectionnerPaire(0);
  TModeleListe& eleves = fiche.ListeEleves()->Liste().Modele();
  eleves.DeplacerCourante(2, 2, true);
  fiche.ListeEleves()->OnClick(fiche.ListeEleves());
  EXPECT_FALSE(fiche.CocheVisible(1, 2));
  EXPECT_TRUE(fiche.BoutonValider()->isEnabled());

  fiche.show();
  for (QWidget* liste : {static_cast<QWidget*>(fiche.ListeDeParties()), static_cast<QWidget*>(fiche.ListeEleves())}) {
    QImage image(liste->size(), QImage::Format_ARGB32);
    image.fill(Qt::white);
    liste->render(&image);
    int sombres = 0;
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x) sombres += qGray(image.pixel(x, y)) < 100;
    EXPECT_GT(sombres, 50) << liste->objectName().toStdString() << ": its rows are drawn";
  }
  fiche.BoutonValider()->click();
  EXPECT_TRUE(Modele.Valide());
  EXPECT_EQ(fiche.result(), QDialog::Accepted);
}

TEST_F(FicheElevesEnCommun, AnnulerLeavesTheModelNotValidated) {
  TFichePartieElevesEnCommun fiche(*B.B, Modele);
  fiche.show();
  fiche.BoutonAnnuler()->click();
  EXPECT_FALSE(fiche.isVisible());
  EXPECT_FALSE(Modele.Valide());
  EXPECT_EQ(fiche.result(), QDialog::Rejected);
}

TEST(DialoguesGestionEleve, RegisteredForTheWindowsAndSubscribedOnce) {
  auto* application = Creer<TApplicationClientServeur>(std::vector<std::string>{"/chemin/serveur_test"});
  TInstanceApplicationNorvane::Enregistrer(application);
  InstallerDialoguesGestionEleve();
  InstallerDialoguesGestionEleve();  // a second start-up of the main window
  const IPtr<IDialoguesGestionEleve> dialogues = GetDialoguesGestionEleve();
  EXPECT_TRUE(dialogues);
  const std::vector<IPtr<IInterface>> abonnes = application->GetListeAbonnes(IAbonneGestionParEleves::IID);
  ASSERT_EQ(abonnes.size(), 1u);
  EXPECT_TRUE(Supports<IDialoguesGestionEleve>(abonnes[0])) << "the dialogs registered last";
  TSingletonDictionnaireExtensions::SupprimerExtension(IDialoguesGestionEleve::IID);
  TInstanceApplicationNorvane::Oublier();
  application->Free();
}

}  // namespace NV_FICHIER
}  // namespace nv::test
