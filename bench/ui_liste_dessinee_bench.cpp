// Speed of the owner-drawn list against Qt's table view: a 10,000 x 8 list whose owner draws each
// cell's text from its cursor (the row reached by save, first and advance), shown 400 x 300 on the
// offscreen platform, is painted and paged down to its end, a page at a time, each page painted into
// an image; the other side does the same with a QTableView over a QAbstractTableModel answering the
// same texts. Both sides run interleaved, round by round, on the thread's CPU time; the goal is a
// ratio "liste/qtableview" of at most 1. Run by hand:
//   build/bench/ui_liste_dessinee_bench --benchmark_repetitions=3 --benchmark_min_time=2
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

#include <QAbstractTableModel>
#include <QApplication>
#include <QHeaderView>
#include <QImage>
#include <QPainter>
#include <QScrollBar>
#include <QTableView>

#include "mesures_bench.h"
#include "ui/controls/entry/dessin_texte.h"
#include "ui/controls/lists/liste_dessinee.h"
#include "ui/controls/skins/utilitaires_affichage.h"

namespace {

using namespace nv;

constexpr int NombreLignes = 10000, NombreColonnes = 8, Largeur = 400, Hauteur = 300;

std::string TexteCellule(int ALigne, int AColonne) {
  return "L" + std::to_string(ALigne) + " C" + std::to_string(AColonne);
}

class TModeleTable : public QAbstractTableModel {
 public:
  int rowCount(const QModelIndex&) const override { return NombreLignes; }
  int columnCount(const QModelIndex&) const override { return NombreColonnes; }
  QVariant data(const QModelIndex& AIndex, int ARole) const override {
    if (ARole != Qt::DisplayRole) return {};
    return QString::fromStdString(TexteCellule(AIndex.row() + 1, AIndex.column()));
  }
};

void AssurerApplication() {
  ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
  if (!QApplication::instance()) {
    static int argc = 1;
    static char nom[] = "ui_liste_dessinee_bench";
    static char* argv[] = {nom, nullptr};
    new QApplication(argc, argv);
  }
}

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

int PaginerTable(QTableView& ATable, QImage& AImage) {
  QScrollBar* barre = ATable.verticalScrollBar();
  barre->setValue(0);
  int pages = 0;
  for (int avant = -1; avant != barre->value(); ++pages) {
    avant = barre->value();
    ATable.viewport()->render(&AImage);
    barre->triggerAction(QAbstractSlider::SliderPageStepAdd);
  }
  return pages;
}

void BM_ListeDessineeContreQTableView(benchmark::State& state) {
  AssurerApplication();
  TZyVDrawAbstractList liste;
  liste.setFrameShape(QFrame::NoFrame);
  TModeleListe& modele = liste.Modele();
  modele.SetColCount(NombreColonnes);
  modele.SetFixedCols(0);
  modele.SetRowCount(NombreLignes + 1);
  modele.SetDefaultColWidth(80);
  modele.SetDefaultRowHeight(20);
  liste.resize(Largeur, Hauteur);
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
    DessinerTexteAvecMarges(*liste.Canvas(), ARect, 3, 2, TexteCellule(ligne, ACol), DT_LEFT);
  };
  TModeleTable modeleTable;
  QTableView table;
  table.setModel(&modeleTable);
  table.horizontalHeader()->setDefaultSectionSize(80);
  table.verticalHeader()->setDefaultSectionSize(20);
  table.verticalHeader()->hide();
  table.resize(Largeur, Hauteur);
  table.show();
  QApplication::processEvents();
  QImage imageListe(liste.viewport()->size(), QImage::Format_RGB32);
  QImage imageTable(table.viewport()->size(), QImage::Format_RGB32);

  double tempsListe = 0, tempsTable = 0;
  int pagesListe = 0, pagesTable = 0;
  for (auto _ : state) {
    double t0 = bench::TempsProcesseur();
    pagesListe = PaginerListe(liste, imageListe);
    tempsListe += bench::TempsProcesseur() - t0;
    t0 = bench::TempsProcesseur();
    pagesTable = PaginerTable(table, imageTable);
    tempsTable += bench::TempsProcesseur() - t0;
  }
  const double tours = static_cast<double>(std::max<int64_t>(1, state.iterations()));
  state.counters["liste/qtableview"] = tempsTable > 0 ? tempsListe / tempsTable : 0;
  state.counters["liste_ms"] = tempsListe * 1e3 / tours;
  state.counters["qtableview_ms"] = tempsTable * 1e3 / tours;
  state.counters["pages_liste"] = pagesListe;
  state.counters["pages_qtableview"] = pagesTable;
}
BENCHMARK(BM_ListeDessineeContreQTableView)->Unit(benchmark::kMillisecond);

}  // namespace
