// Speed of the skinned list against Qt's table view: a skinned list of 10,000 rows and 8 columns,
// whose owner draws each cell's text from its cursor, shown 400 x 300 on the offscreen platform, is
// painted whole and paged down to its end by its own vertical bar (the right panel's page clicks), each
// page painted into an image; the other side pages a QTableView over a QAbstractTableModel answering
// the same texts, painted whole the same way. Both sides run interleaved, round by round, on the
// thread's CPU time, three runs (bench/table_qt_bench.h); the goal is a ratio "skinliste / QTableView" of
// at most 1.5. Run by hand:
//   build/bench/ui_nv_skin_liste_bench
#include <benchmark/benchmark.h>

#include <string>

#include <QApplication>
#include <QImage>
#include <QTableView>

#include "mesures_bench.h"
#include "table_qt_bench.h"
#include "ui/controls/entry/dessin_texte.h"
#include "ui/controls/lists/nv_skin_liste.h"
#include "ui/controls/lists/panneaux_defilement.h"
#include "ui/controls/skins/utilitaires_affichage.h"

namespace {

using namespace nv;

// Painted, then paged down to the end by the right panel's bar; the number of pages.
int PaginerListe(TNvSkinListe& AListe, QImage& AImage) {
  AListe.Liste().DeplacerHautGauche(AListe.Liste().Modele().LeftCol(), AListe.Liste().Modele().FixedRows());
  int pages = 0;
  for (int32_t avant = -1; avant != AListe.Liste().Modele().TopRow(); ++pages) {
    avant = AListe.Liste().Modele().TopRow();
    AListe.render(&AImage);
    AListe.PanelDroite().Defiler(TScrollCode::scPageDown);
  }
  return pages;
}

void BM_ListeSkinneeContreQTableView(benchmark::State& state) {
  bench::AssurerApplicationQt();
  TNvSkinListe liste;
  TZyVStringList& interne = liste.Liste();
  interne.Modele().SetFixedCols(0);
  int ligneCurseur = 0;
  interne.SurAccederAuPremier = [&](QObject*, TListCoord ACellule) {
    ligneCurseur = ACellule.Y;
    return true;
  };
  interne.SurAvancer = [&](QObject*, TListCoord) {
    ++ligneCurseur;
    return true;
  };
  for (int c = 0; c < bench::NombreColonnesTableQt; ++c)
    interne.DefinirColonne(
        "C" + std::to_string(c), 80, nullptr, nullptr,
        [&](QObject*, int32_t ACol, int32_t ARow, QRect& ARect, TListZyVDrawState) {
          const int ligne = ARow < interne.Modele().FixedRows() ? 0 : ligneCurseur;
          DessinerTexteAvecMarges(*interne.Canvas(), ARect, 3, 2, bench::TexteCelluleTableQt(ligne, ACol), DT_LEFT);
        },
        nullptr);
  interne.Modele().SetDefaultRowHeight(20);
  interne.Modele().SetRowCount(bench::NombreLignesTableQt + 1);
  liste.resize(bench::LargeurVue, bench::HauteurVue);
  liste.show();
  bench::TModeleTableQt modeleTable;
  QTableView table;
  bench::PreparerTableQt(table, modeleTable);
  QApplication::processEvents();
  QImage imageListe(liste.size(), QImage::Format_RGB32);
  QImage imageTable(table.size(), QImage::Format_RGB32);

  bench::ComparerAvecTableQt(
      state, "skinliste", 1.5, [&] { return PaginerListe(liste, imageListe); },
      [&] { return bench::PaginerTableQt(table, table, imageTable); });
}
BENCHMARK(BM_ListeSkinneeContreQTableView)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
