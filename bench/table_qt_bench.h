// The QTableView side of the lists' benchmarks: a table of NombreLignesTableQt rows and
// NombreColonnesTableQt columns whose model answers the same texts as the lists' owners draw
// ("L<row> C<column>", rows from 1), the application made once on the offscreen platform, and the
// table paged down to its end a page at a time, painting each page into an image, and the interleaved
// comparison of a list's side with it (`ComparerAvecTableQt`). Header-only.
#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <string>

#include <QAbstractTableModel>
#include <QApplication>
#include <QHeaderView>
#include <QImage>
#include <QScrollBar>
#include <QTableView>

#include "mesures_bench.h"

namespace bench {

inline constexpr int NombreLignesTableQt = 10000, NombreColonnesTableQt = 8;
// The size both sides are shown at.
inline constexpr int LargeurVue = 400, HauteurVue = 300;

inline std::string TexteCelluleTableQt(int ALigne, int AColonne) {
  return "L" + std::to_string(ALigne) + " C" + std::to_string(AColonne);
}

class TModeleTableQt : public QAbstractTableModel {
 public:
  int rowCount(const QModelIndex&) const override { return NombreLignesTableQt; }
  int columnCount(const QModelIndex&) const override { return NombreColonnesTableQt; }
  QVariant data(const QModelIndex& AIndex, int ARole) const override {
    if (ARole != Qt::DisplayRole) return {};
    return QString::fromStdString(TexteCelluleTableQt(AIndex.row() + 1, AIndex.column()));
  }
};

inline void AssurerApplicationQt() {
  ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
  if (!QApplication::instance()) {
    static int argc = 1;
    static char nom[] = "ui_bench";
    static char* argv[] = {nom, nullptr};
    new QApplication(argc, argv);
  }
}

// The table shown at the benchmarks' size, 80 x 20 cells without row headers.
inline void PreparerTableQt(QTableView& ATable, TModeleTableQt& AModele) {
  ATable.setModel(&AModele);
  ATable.horizontalHeader()->setDefaultSectionSize(80);
  ATable.verticalHeader()->setDefaultSectionSize(20);
  ATable.verticalHeader()->hide();
  ATable.resize(LargeurVue, HauteurVue);
  ATable.show();
}

// Paged down to the end, AWidget (the table or its viewport) painted at each page; the number of pages.
inline int PaginerTableQt(QTableView& ATable, QWidget& AWidget, QImage& AImage) {
  QScrollBar* barre = ATable.verticalScrollBar();
  barre->setValue(0);
  int pages = 0;
  for (int avant = -1; avant != barre->value(); ++pages) {
    avant = barre->value();
    AWidget.render(&AImage);
    barre->triggerAction(QAbstractSlider::SliderPageStepAdd);
  }
  return pages;
}

// Each round pages the list's side then the table's, each on the thread's CPU time; the counters
// "<ANom>/qtableview", "<ANom>_ms", "qtableview_ms" and both sides' page counts.
inline void ComparerAvecTableQt(benchmark::State& AState, const std::string& ANom,
                                const std::function<int()>& APaginerListe, const std::function<int()>& APaginerTable) {
  double tempsListe = 0, tempsTable = 0;
  int pagesListe = 0, pagesTable = 0;
  for (auto _ : AState) {
    double t0 = TempsProcesseur();
    pagesListe = APaginerListe();
    tempsListe += TempsProcesseur() - t0;
    t0 = TempsProcesseur();
    pagesTable = APaginerTable();
    tempsTable += TempsProcesseur() - t0;
  }
  const double tours = static_cast<double>(std::max<int64_t>(1, AState.iterations()));
  AState.counters[ANom + "/qtableview"] = tempsTable > 0 ? tempsListe / tempsTable : 0;
  AState.counters[ANom + "_ms"] = tempsListe * 1e3 / tours;
  AState.counters["qtableview_ms"] = tempsTable * 1e3 / tours;
  AState.counters["pages_" + ANom] = pagesListe;
  AState.counters["pages_qtableview"] = pagesTable;
}

}  // namespace bench
