// The screen capture of a merge's report, on the Xvfb display capture_ecran.sh starts: the test school
// merged into itself with a course more after the run, the report window shown with its 17 rows and four
// columns, its picture taken as the screen shows it and kept beside the test program
// (rapport_fusion.png), drawn (more than the background's colours, the red of the changed cell among
// them) and the size the window took.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QGuiApplication>
#include <set>
#include <string>

#include "core/textes_traduits.h"
#include "engine/domain/support/base_zyv_courante.h"
#include "exchange/merge/parametre_zyv_fusion.h"
#include "exchange/merge/rapport_fusion.h"
#include "kernel/liste_net_bases.h"
#include "model/params/blocs_parametres.h"
#include "model/params/parametres_configuration.h"
#include "model/timetable/table_zyv_cours.h"
#include "ui/controls/support/application_qt.h"
#include "ui/server/fiches_fusion.h"

using namespace nv;

namespace {

TEST(CaptureEcran, RapportDUneFusion) {
  test::AssurerApplicationQt();
  ASSERT_EQ(QGuiApplication::platformName(), "xcb") << "run by capture_ecran.sh on its Xvfb display";
  // The keys as their texts.
  const THookTexteTraduit textes = InstallerHookTexteTraduit([](const std::string& ACle) { return ACle; });
  test::TBaseZyvCourante source, dest;
  test::TEcoleEssai ecoleSource(source), ecoleDest(dest);
  BlocParametresDeClasse<TParametresConfiguration>(dest.operator->())->SetGestionParEleves(true);
  TypeParametreZYVFusion options;
  InitialiserParametreZYVFusion(options);
  TRapportFusion rapport(*ListeNetBasesGlobale()->GetNetBase(dest.Rang(), nullptr),
                         *ListeNetBasesGlobale()->GetNetBase(source.Rang(), nullptr), options, false);
  dest.Article(*dest->FCours, [](TypeCours& c) { c.StatutCours = TypeStatutCours::EnseignementNormal; });
  rapport.ActualiserApresConversion(options);
  TFicheRapportFusion fiche(rapport);
  fiche.move(20, 20);
  const QImage capture = test::CaptureEcran(fiche);
  ASSERT_FALSE(capture.isNull());
  EXPECT_EQ(capture.size(), fiche.size());
  std::set<QRgb> couleurs;
  bool rouge = false;
  for (int y = 0; y < capture.height(); ++y)
    for (int x = 0; x < capture.width(); ++x) {
      const QRgb p = capture.pixel(x, y);
      couleurs.insert(p);
      rouge = rouge || (qRed(p) > 180 && qGreen(p) < 80 && qBlue(p) < 80);
    }
  EXPECT_GT(couleurs.size(), 3u) << "the window drew its controls";
  EXPECT_TRUE(rouge) << "the changed count is written red";
  EXPECT_EQ(fiche.ListeDonnees->Liste().Modele().RowCount(), 18);
  EXPECT_TRUE(capture.save(QCoreApplication::applicationDirPath() + "/rapport_fusion.png", "PNG"));
  LibererListesParametreZYVFusion(options);
  InstallerHookTexteTraduit(textes);
}

}  // namespace
