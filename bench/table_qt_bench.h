// The QTableView side of the lists' benchmarks: a table of NombreLignesTableQt rows and
// NombreColonnesTableQt columns whose model answers the same texts as the lists' owners draw
// ("L<row> C<column>", rows from 1), the application made once on the offscreen platform, and the
// table paged down to its end a page at a time, painting each page into an image, and the interleaved
// comparison of a list's side with it in three runs, printed with its verdict (`ComparerAvecTableQt`).
// Header-only.
#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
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

// Three runs of ToursParRunTableQt rounds; each round pages the list's side then the table's, each on the
// thread's CPU time. Prints, as minimum / median / maximum over the runs, each side's round and the ratio of
// each run, "<ANom> / QTableView", against its goal of at most AObjectif; the counters
// "<ANom>/qtableview" (the median ratio), "<ANom>_ms", "qtableview_ms" and both sides' page counts.
inline constexpr int RunsTableQt = 3, ToursParRunTableQt = 3;
inline void ComparerAvecTableQt(benchmark::State& AState, const std::string& ANom, double AObjectif,
                                const std::function<int()>& APaginerListe, const std::function<int()>& APaginerTable) {
  Serie liste, table, rapports;
  int pagesListe = 0, pagesTable = 0;
  for (auto _ : AState)
    for (int run = 0; run < RunsTableQt; ++run) {
      double tempsListe = 0, tempsTable = 0;
      for (int tour = 0; tour < ToursParRunTableQt; ++tour) {
        double t0 = TempsProcesseur();
        pagesListe = APaginerListe();
        tempsListe += TempsProcesseur() - t0;
        t0 = TempsProcesseur();
        pagesTable = APaginerTable();
        tempsTable += TempsProcesseur() - t0;
      }
      liste.Ajouter(tempsListe / ToursParRunTableQt);
      table.Ajouter(tempsTable / ToursParRunTableQt);
      rapports.Ajouter(tempsTable > 0 ? tempsListe / tempsTable : 0);
    }
  std::printf("%s against QTableView: %d and %d pages a round, %d rounds a run, %d runs (min / median / max)\n",
              ANom.c_str(), pagesListe, pagesTable, ToursParRunTableQt, RunsTableQt);
  Ligne((ANom + ", a round").c_str(), liste, 1e3, "ms");
  Ligne("QTableView, a round", table, 1e3, "ms");
  Ligne(("  " + ANom + " / QTableView").c_str(), rapports, 1, "x", Objectif(rapports, AObjectif), "%.2f");
  AState.counters[ANom + "/qtableview"] = rapports.Mediane();
  AState.counters[ANom + "_ms"] = liste.Mediane() * 1e3;
  AState.counters["qtableview_ms"] = table.Mediane() * 1e3;
  AState.counters["pages_" + ANom] = pagesListe;
  AState.counters["pages_qtableview"] = pagesTable;
}

}  // namespace bench
