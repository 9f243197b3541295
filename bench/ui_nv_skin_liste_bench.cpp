// Speed of the skinned list against Qt's table view: a skinned list of 10,000 rows and 8 columns,
// whose owner draws each cell's text from its cursor, shown 400 x 300 on the offscreen platform, is
// painted whole and paged down to its end by its own vertical bar (the right panel's page clicks), each
// page painted into an image; the other side pages a QTableView over a QAbstractTableModel answering
// the same texts, painted whole the same way. Both sides run interleaved, round by round, on the
// thread's CPU time; the goal is a ratio "skinliste/qtableview" of at most 1.5. Run by hand:
//   build/bench/ui_nv_skin_liste_bench --benchmark_repetitions=3 --benchmark_min_time=2
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

#include <QAbstractTableModel>
#include <QApplication>
#include <QHeaderView>
#include <QImage>
#include <QScrollBar>
#include <QTableView>

#include "mesures_bench.h"
#include "ui/controls/entry/dessin_texte.h"
#include "ui/controls/lists/nv_skin_liste.h"
#include "ui/controls/lists/panneaux_defilement.h"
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
    static char nom[] = "ui_nv_skin_liste_bench";
    static char* argv[] = {nom, nullptr};
    new QApplication(argc, argv);
  }
}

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

int PaginerTable(QTableView& ATable, QImage& AImage) {
  QScrollBar* barre = ATable.verticalScrollBar();
  barre->setValue(0);
  int pages = 0;
  for (int avant = -1; avant != barre->value(); ++pages) {
    avant = barre->value();
    ATable.render(&AImage);
    barre->triggerAction(QAbstractSlider::SliderPageStepAdd);
  }
  return pages;
}

void BM_ListeSkinneeContreQTableView(benchmark::State& state) {
  AssurerApplication();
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
  for (int c = 0; c < NombreColonnes; ++c)
    interne.DefinirColonne(
        "C" + std::to_string(c), 80, nullptr, nullptr,
        [&](QObject*, int32_t ACol, int32_t ARow, QRect& ARect, TListZyVDrawState) {
          const int ligne = ARow < interne.Modele().FixedRows() ? 0 : ligneCurseur;
          DessinerTexteAvecMarges(*interne.Canvas(), ARect, 3, 2, TexteCellule(ligne, ACol), DT_LEFT);
        },
        nullptr);
  interne.Modele().SetDefaultRowHeight(20);
  interne.Modele().SetRowCount(NombreLignes + 1);
  liste.resize(Largeur, Hauteur);
  liste.show();
  TModeleTable modeleTable;
  QTableView table;
  table.setModel(&modeleTable);
  table.horizontalHeader()->setDefaultSectionSize(80);
  table.verticalHeader()->setDefaultSectionSize(20);
  table.verticalHeader()->hide();
  table.resize(Largeur, Hauteur);
  table.show();
  QApplication::processEvents();
  QImage imageListe(liste.size(), QImage::Format_RGB32);
  QImage imageTable(table.size(), QImage::Format_RGB32);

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
  state.counters["skinliste/qtableview"] = tempsTable > 0 ? tempsListe / tempsTable : 0;
  state.counters["skinliste_ms"] = tempsListe * 1e3 / tours;
  state.counters["qtableview_ms"] = tempsTable * 1e3 / tours;
  state.counters["pages_skinliste"] = pagesListe;
  state.counters["pages_qtableview"] = pagesTable;
}
BENCHMARK(BM_ListeSkinneeContreQTableView)->Unit(benchmark::kMillisecond);

}  // namespace
