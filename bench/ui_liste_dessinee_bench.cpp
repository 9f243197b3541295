// Speed of the owner-drawn list against Qt's table view: a 10,000 x 8 list whose owner draws each
// cell's text from its cursor (the row reached by save, first and advance), shown 400 x 300 on the
// offscreen platform, is painted and paged down to its end, a page at a time, each page painted into
// an image; the other side does the same with a QTableView over a QAbstractTableModel answering the
// same texts. Both sides run interleaved, round by round, on the thread's CPU time, three runs
// (bench/table_qt_bench.h); the goal is a ratio "liste / QTableView" of at most 1. Run by hand:
//   build/bench/ui_liste_dessinee_bench
#include <benchmark/benchmark.h>

#include <string>

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QTableView>

#include "mesures_bench.h"
#include "table_qt_bench.h"
#include "ui/controls/entry/dessin_texte.h"
#include "ui/controls/lists/liste_dessinee.h"
#include "ui/controls/skins/utilitaires_affichage.h"

namespace {

using namespace nv;

// Painted, then paged down to the end; the number of pages.
int PaginerListe(TZyVDrawAbstractList& AListe, QImage& AImage) {
  AListe.ModifyScrollBar(false, TScrollCode::scTop, 0);
  int pages = 0;
  for (int32_t avant = -1; avant != AListe.Modele().TopRow(); ++pages) {
    avant = AListe.Modele().TopRow();
    AListe.viewport()->render(&AImage);
    AListe.ModifyScrollBar(false, TScrollCode::scPageDown, 0);
  }
  return pages;
}

void BM_ListeDessineeContreQTableView(benchmark::State& state) {
  bench::AssurerApplicationQt();
  TZyVDrawAbstractList liste;
  liste.setFrameShape(QFrame::NoFrame);
  TModeleListe& modele = liste.Modele();
  modele.SetColCount(bench::NombreColonnesTableQt);
  modele.SetFixedCols(0);
  modele.SetRowCount(bench::NombreLignesTableQt + 1);
  modele.SetDefaultColWidth(80);
  modele.SetDefaultRowHeight(20);
  liste.resize(bench::LargeurVue, bench::HauteurVue);
  liste.show();
  int ligneCurseur = 0;
  liste.SurAccederAuPremier = [&](QObject*, TListCoord ACellule) {
    ligneCurseur = ACellule.Y;
    return true;
  };
  liste.SurAvancer = [&](QObject*, TListCoord) {
    ++ligneCurseur;
    return true;
  };
  liste.OnDrawCell = [&](QObject*, int32_t ACol, int32_t ARow, QRect& ARect, TListZyVDrawState) {
    const int ligne = ARow < modele.FixedRows() ? 0 : ligneCurseur;
    DessinerTexteAvecMarges(*liste.Canvas(), ARect, 3, 2, bench::TexteCelluleTableQt(ligne, ACol), DT_LEFT);
  };
  bench::TModeleTableQt modeleTable;
  QTableView table;
  bench::PreparerTableQt(table, modeleTable);
  QApplication::processEvents();
  QImage imageListe(liste.viewport()->size(), QImage::Format_RGB32);
  QImage imageTable(table.viewport()->size(), QImage::Format_RGB32);

  bench::ComparerAvecTableQt(
      state, "liste", 1, [&] { return PaginerListe(liste, imageListe); },
      [&] { return bench::PaginerTableQt(table, *table.viewport(), imageTable); });
}
BENCHMARK(BM_ListeDessineeContreQTableView)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
