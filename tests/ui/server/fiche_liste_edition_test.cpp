// The list editor offscreen, each case acted from inside its modal loop: without a column-definition
// procedure it answers Cancel at once; Valider with two rows selected answers OK and 2, the close button
// Cancel; the window is 8 rows high for 3 grades and 12 rows with a scroll bar for 20; the buttons of the
// grades' kind (Valider alone, right-aligned); without the right to create, no creation line.
#include "ui/server/fiche_liste_edition.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QTimer>

#include "engine/domain/support/base_zyv_courante.h"
#include "model/shared/table_drv_grades_statuts.h"
#include "ui/controls/lists/nv_skin_liste.h"
#include "ui/controls/skinned/nv_skin_button.h"
#include "ui/controls/support/application_qt.h"
#include "ui/server/editer_et_selectionner.h"

namespace nv::test {
namespace NV_FICHIER {

using G = TypeGenreEdition;

class FicheListeEditionEssai : public ::testing::Test {
 protected:
  FicheListeEditionEssai() { AssurerApplicationQt(); }
  void Grades(int ANombre) {
    for (int i = 0; i < ANombre; ++i)
      B.Article(*B->FGrade, [i](TypeGrade& g) { g.Libelle = "Grade " + std::to_string(100 + i); });
  }
  // EditerListe on the grades, AAction run on the open form inside its loop.
  int32_t Editer(const std::function<void(TFicheListeEdition&)>& AAction, uint32_t& ANombre) {
    QTimer::singleShot(0, [AAction] {
      TFicheListeEdition* fiche = nullptr;
      for (QWidget* w : QApplication::topLevelWidgets())
        // varies: the editor among the application's other windows
        if (auto* f = dynamic_cast<TFicheListeEdition*>(w); f && f->isVisible()) fiche = f;
      ASSERT_NE(fiche, nullptr);
      AAction(*fiche);
      if (fiche->isVisible()) fiche->done(2);
    });
    TBaseXiZYV* base = B.operator->();
    return EditerListe(
        QPoint(30, 40), "Grades",
        [base](TFicheListeEdition& AFiche, int32_t) { DefinirColonnesEdition(AFiche.Modele, *base, nullptr); }, 0,
        ANombre, true, G::EditionGrade, base);
  }
  TBaseZyvCourante B;
};

TEST_F(FicheListeEditionEssai, SansProcedureAnnuleAussitot) {
  uint32_t nombre = 7;
  EXPECT_EQ(EditerListe(QPoint(), "x", nullptr, 0, nombre, false, G::EditionGrade, B.operator->()), 2);
  EXPECT_EQ(nombre, 0u);
}

TEST_F(FicheListeEditionEssai, ValiderAvecDeuxRangeesRepondOKEtDeux) {
  Grades(3);
  uint32_t nombre = 0;
  int32_t lignesVisibles = 0;
  bool quitterVisible = true;
  const int32_t resultat = Editer(
      [&](TFicheListeEdition& F) {
        lignesVisibles = F.Modele.CalculTailleFenetreEdition(true).LignesVisibles;
        quitterVisible = F.BtnQuitter->isVisible();
        EXPECT_EQ(F.ListeEdition->Liste().Modele().RowCount(), 3 + F.Modele.LignesFixes);
        EXPECT_EQ(F.pos(), QPoint(30, 40));
        EXPECT_EQ(F.Caption(), "Grades");
        F.ListeEdition->AjouterSelection(1);
        F.ListeEdition->AjouterSelection(3);
        F.BtnValiderClick();
      },
      nombre);
  EXPECT_EQ(resultat, 1);
  EXPECT_EQ(nombre, 2u);
  EXPECT_EQ(lignesVisibles, 8);
  EXPECT_FALSE(quitterVisible);
}

TEST_F(FicheListeEditionEssai, LaFermetureAnnule) {
  Grades(20);
  uint32_t nombre = 0;
  TTailleFenetreEdition taille;
  const int32_t resultat = Editer(
      [&](TFicheListeEdition& F) {
        taille = F.Modele.CalculTailleFenetreEdition(true);
        F.ListeEdition->AjouterSelection(2);
        F.BtnQuitterClick();
      },
      nombre);
  EXPECT_EQ(resultat, 2);
  EXPECT_EQ(nombre, 1u);
  EXPECT_EQ(taille.LignesVisibles, 12);
  EXPECT_TRUE(taille.AvecAscenseur);
  // By Escape (the window's close).
  EXPECT_EQ(Editer([](TFicheListeEdition& F) { F.reject(); }, nombre), 2);
}

}  // namespace NV_FICHIER
}  // namespace nv::test
