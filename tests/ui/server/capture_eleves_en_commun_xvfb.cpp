// The screen capture of the common pupils' window, on the Xvfb display capture_ecran.sh starts: a class
// whose parts P1 and P2 share a pupil, its picture kept beside the test program (eleves_en_commun.png):
// the common pupil's name drawn in red in the pupils' list (the pair is not to be linked), the list of
// pairs holding the pair's row, both skinned lists.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QGuiApplication>

#include "engine/domain/gestion_eleve.h"
#include "engine/domain/support/base_zyv_courante.h"
#include "model/timetable/table_zyv_eleve.h"
#include "model/timetable/table_zyv_relation_ressource_eleve.h"
#include "ui/controls/support/application_qt.h"
#include "ui/server/fiche_eleves_en_commun.h"

using namespace nv;

namespace {

TEST(CaptureEcran, FicheElevesEnCommun) {
  test::AssurerApplicationQt();
  ASSERT_EQ(QGuiApplication::platformName(), "xcb") << "run by capture_ecran.sh on its Xvfb display";
  test::TBaseZyvCourante base;
  const uint32_t classe = base.Classe();
  const uint32_t p1 = base.Partie(classe), p2 = base.Partie(classe);
  const uint32_t eleve = base.Article(*base->FEleve, [](TypeEleve& e) {
    e.Nom = "MARTIN";
    e.Prenom = "Lea";
  });
  base.Membre(TypeGenreRessource::PartieDivision, p1, eleve);
  base.Membre(TypeGenreRessource::PartieDivision, p2, eleve);
  TElevesEnCommun modele;
  modele.Construire(*base.operator->());
  ASSERT_EQ(modele.Paires().size(), 1u);
  TFichePartieElevesEnCommun fiche(*base.operator->(), modele);
  fiche.show();
  fiche.raise();
  const QImage capture = test::CaptureFenetreMontree(fiche);
  ASSERT_FALSE(capture.isNull());
  EXPECT_TRUE(capture.save(QCoreApplication::applicationDirPath() + "/eleves_en_commun.png", "PNG"));
  EXPECT_EQ(fiche.NombrePaires(), 1);

  TNvSkinListe* liste = fiche.ListeEleves();
  ASSERT_EQ(fiche.NombreEleves(), 1);
  const TListRect cellule = liste->CellRect(0, 1);  // the name of the first pupil, below the title row
  const QPoint origine = liste->Liste().mapTo(&fiche, QPoint(cellule.Left, cellule.Top));
  int rouges = 0;
  for (int y = origine.y(); y < origine.y() + cellule.Bottom - cellule.Top; ++y)
    for (int x = origine.x(); x < origine.x() + cellule.Right - cellule.Left; ++x) {
      const QColor c = capture.pixelColor(x, y);
      rouges += c.red() > 150 && c.green() < 90 && c.blue() < 90;
    }
  EXPECT_GT(rouges, 10) << "the name of a pupil of a pair not to be linked is red";
  fiche.reject();
}

}  // namespace
