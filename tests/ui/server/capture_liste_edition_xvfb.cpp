// The screen captures of the list editor and of the class correspondence form, on the Xvfb display
// capture_ecran.sh starts, kept beside the test program (liste_edition.png, correspondance_classe.png):
// the editor over three grades, 8 rows high, its second row selected in the list's selection colour and
// the others not, at the corner it was given; the correspondence form with its division rows, the
// national columns of the first row painted in their band colour.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QGuiApplication>
#include <QTimer>

#include "engine/domain/support/base_zyv_courante.h"
#include "model/shared/table_drv_division_gep.h"
#include "model/shared/table_drv_grades_statuts.h"
#include "model/timetable/table_zyv_classe.h"
#include "ui/controls/lists/nv_skin_liste.h"
#include "ui/controls/skinned/nv_skin_button.h"
#include "ui/controls/skinned/outils_couleurs_dessin.h"
#include "ui/controls/support/application_qt.h"
#include "ui/server/editer_et_selectionner.h"
#include "ui/server/fiche_correspondance_classe.h"
#include "ui/server/fiche_liste_edition.h"

using namespace nv;

namespace {

TEST(CaptureEcran, ListeEditionDesGrades) {
  test::AssurerApplicationQt();
  ASSERT_EQ(QGuiApplication::platformName(), "xcb") << "run by capture_ecran.sh on its Xvfb display";
  test::TBaseZyvCourante base;
  for (const char* nom : {"Agrégé", "Certifié", "PEGC"})
    base.Article(*base->FGrade, [nom](TypeGrade& g) { g.Libelle = nom; });
  QImage capture;
  QRect cadre;
  QPoint choisie, autre;
  TColor selection = 0;
  QTimer::singleShot(0, [&] {
    for (QWidget* w : QApplication::topLevelWidgets())
      // varies: the editor among the application's other windows
      if (auto* f = dynamic_cast<TFicheListeEdition*>(w); f && f->isVisible()) {
        f->ListeEdition->AjouterSelection(2);
        f->ListeEdition->Invalidate();
        QCoreApplication::processEvents();
        capture = test::CaptureFenetreMontree(*f);
        cadre = f->frameGeometry();
        TZyVStringList& liste = f->ListeEdition->Liste();
        auto point = [&](int32_t ARow) {
          const TListRect c = liste.CellRect(0, ARow);
          return liste.mapTo(f, QPoint(c.Right - 6, (c.Top + c.Bottom) / 2));
        };
        choisie = point(liste.Modele().LigneDeNumero(2));
        autre = point(liste.Modele().LigneDeNumero(3));
        selection = ColorToRGB(liste.CouleurSelection());
        f->BtnValiderClick();
      }
  });
  uint32_t nombre = 0;
  TBaseXiZYV* b = base.operator->();
  EXPECT_EQ(EditerListe(
                QPoint(40, 60), "Grades",
                [b](TFicheListeEdition& F, int32_t) { DefinirColonnesEdition(F.Modele, *b, nullptr); }, 0, nombre, true,
                TypeGenreEdition::EditionGrade, b),
            1);
  EXPECT_EQ(nombre, 1u);
  ASSERT_FALSE(capture.isNull());
  EXPECT_TRUE(capture.save(QCoreApplication::applicationDirPath() + "/liste_edition.png", "PNG"));
  EXPECT_EQ(cadre.topLeft(), QPoint(40, 60));
  EXPECT_EQ(test::CouleurAu(capture, choisie.x(), choisie.y()), selection) << "the selected grade";
  EXPECT_NE(test::CouleurAu(capture, autre.x(), autre.y()), selection) << "the other grade";
}

TEST(CaptureEcran, CorrespondanceDesClasses) {
  test::AssurerApplicationQt();
  ASSERT_EQ(QGuiApplication::platformName(), "xcb") << "run by capture_ecran.sh on its Xvfb display";
  test::TBaseZyvCourante base;
  for (const char* nom : {"4A", "4B", "3C"})
    base.Article(*base->FDivisionGEP, [nom](TypeDivisionGEP& d) { d.Nom = nom; });
  base.Article(*base->FClasse, [](TypeClasse& c) { c.Nom = "4A"; });
  TFicheCorrespondanceClasse fiche(*base.operator->());
  fiche.show();
  QCoreApplication::processEvents();
  const QImage capture = test::CaptureFenetreMontree(fiche);
  ASSERT_FALSE(capture.isNull());
  EXPECT_TRUE(capture.save(QCoreApplication::applicationDirPath() + "/correspondance_classe.png", "PNG"));
  TZyVStringList& liste = fiche.ListeClasses->Liste();
  auto point = [&](int32_t ARow) {
    const TListRect c = liste.CellRect(0, ARow);
    return liste.mapTo(&fiche, QPoint(c.Right - 4, (c.Top + c.Bottom) / 2));
  };
  const QPoint premiere = point(2), deuxieme = point(3);
  EXPECT_NE(test::CouleurAu(capture, premiere.x(), premiere.y()), ColorToRGB(15790320)) << "an odd row";
  EXPECT_EQ(test::CouleurAu(capture, deuxieme.x(), deuxieme.y()), ColorToRGB(15790320)) << "the even row's band";
  fiche.BtnAnnuler->click();
}

}  // namespace
