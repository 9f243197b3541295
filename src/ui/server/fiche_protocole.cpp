// The protocol trace window.
#include "ui/server/fiche_protocole.h"

#include "core/textes_traduits.h"
#include "ui/controls/entry/dessin_texte.h"
#include "ui/controls/skins/utilitaires_affichage.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace nv {

namespace {

// Paints the process's protocol trace through a table model that holds only a line count: each
// painted cell asks the model, which fetches its line from the trace at that moment. The trace's
// new-line callback calls the window's refresh, which updates the model's count, carries it over
// to the list's row count and invalidates the list. One column table drives the header titles, the
// column widths and the window's width. A global pointer shares the single window between the free
// functions at the end.
const TChaineRessource& GCaptionTraceProtocole =
    DeclarerChaineRessource("FicheProtocole", "Caption", "Trace Protocole Communication");
const TChaineRessource& GTexteFermer = DeclarerChaineRessource("FicheProtocole", "BtnFermer", "Fermer");

struct TypeColonneTrace {
  const char* Titre;
  int Largeur;
};
constexpr TypeColonneTrace ColonnesTrace[] = {{"Heure", 50},  {"Ordre", 220}, {"Sens", 50},
                                              {"Proto.", 70}, {"IP", 100},    {"Processus", 100}};
// Must equal the number of entries in ColonnesTrace: it bounds the constructor's column loop and
// the index check in headerData.
constexpr int NombreColonnesTrace = 6;
constexpr int HauteurLigneTrace = 18;

// The one window of the process (GUI thread).
TFicheProtocole* GFicheProtocole = nullptr;

// With the present table this gives 50 + 220 + 50 + 70 + 100 + 100 = 590, so the window opens 600
// pixels wide once the constructor adds its 10.
int LargeurTotale() {
  int l = 0;
  for (const TypeColonneTrace& c : ColonnesTrace) l += c.Largeur;
  return l;
}

}  // namespace

// The cases follow the order of ColonnesTrace, so moving a column there means moving its case
// here. A column outside 0 to 5 gives an empty text.
std::string TexteCelluleTraceProtocole(const TypeTraceProtocole& ALigne, int AColonne) {
  switch (AColonne) {
    case 0: return HeureEnChaineLongue(ALigne.LaDate);
    case 1: return ALigne.OrdreStr.VersChaine() + " (" + std::to_string(ALigne.OrdreID) + ")";
    case 2: return ALigne.EnEmission ? "-->" : "<--";
    case 3: return "???";
    case 4: return TexteAdresseSocket(ALigne.Adresse);
    case 5: return std::to_string(ALigne.IdentClient);
    default: return {};
  }
}

// ---------------------------------------------------------------------------------------------------

int TModeleTraceProtocole::rowCount(const QModelIndex& AParent) const { return AParent.isValid() ? 0 : FLignes; }

int TModeleTraceProtocole::columnCount(const QModelIndex& AParent) const {
  return AParent.isValid() ? 0 : NombreColonnesTrace;
}

QVariant TModeleTraceProtocole::data(const QModelIndex& AIndex, int ARole) const {
  TXiTraceProtocole* trace = TraceProtocole();
  if (!trace || !AIndex.isValid()) return {};
  if (ARole == Qt::TextAlignmentRole)
    return QVariant::fromValue(AIndex.column() == 2 ? Qt::AlignCenter : (Qt::AlignLeft | Qt::AlignVCenter));
  if (ARole != Qt::DisplayRole) return {};
  // The line of that rank in the trace's order (ranks from 1).
  const uint32_t numero = trace->IndexParOrdre()->NumeroDuRang(static_cast<uint32_t>(AIndex.row()) + 1);
  TypeTraceProtocole ligne;
  // The count may be older than the trace, so a rank or line that is no longer found gives an
  // empty cell.
  if (numero == 0 || !trace->TryGet(numero, ligne)) return {};
  return QString::fromStdString(TexteCelluleTraceProtocole(ligne, AIndex.column()));
}

QVariant TModeleTraceProtocole::headerData(int ASection, Qt::Orientation AOrientation, int ARole) const {
  if (AOrientation != Qt::Horizontal || ASection < 0 || ASection >= NombreColonnesTrace) return {};
  if (ARole == Qt::DisplayRole) return QString::fromUtf8(ColonnesTrace[ASection].Titre);
  if (ARole == Qt::TextAlignmentRole) return QVariant::fromValue(Qt::AlignCenter);
  return {};
}

void TModeleTraceProtocole::Actualiser() {
  TXiTraceProtocole* trace = TraceProtocole();
  beginResetModel();
  // rowCount answers from FLignes, so it changes only between the begin and end of the reset;
  // without a trace the table is empty.
  FLignes = trace ? static_cast<int>(trace->NombreArticles()) : 0;
  endResetModel();
}

// ---------------------------------------------------------------------------------------------------

TFicheProtocole::TFicheProtocole(QWidget* AParent) : QDialog(AParent) {
  setWindowTitle(QString::fromStdString(ChargerChaineRessource(GCaptionTraceProtocole)));
  FModele = new TModeleTraceProtocole(this);
  ListeTraces = new TZyVSortedStringList(this);
  TZyVStringList& liste = ListeTraces->Liste();
  liste.Modele().SetFixedCols(0);
  liste.Modele().SetFixedRows(1);
  liste.Modele().SetDefaultRowHeight(HauteurLigneTrace);
  liste.Modele().SetZyVOptions(SansSelection);
  // Each cell reads its line of the trace through the model, as it is painted.
  const auto texte = [this](int32_t ACol, int32_t ARow, int ARole) {
    // List row 0 is the fixed title row, so list row 1 reads model row 0, which data turns into
    // rank 1.
    return FModele->data(FModele->index(ARow - 1, ACol), ARole);
  };
  for (int c = 0; c < NombreColonnesTrace; ++c)
    ListeTraces->DefinirColonne(
        ColonnesTrace[c].Titre, ColonnesTrace[c].Largeur,
        [this](QObject*, int32_t ACol, int32_t, QRect& ARect, TListZyVDrawState) {
          if (QPainter* canvas = ListeTraces->Liste().Canvas())
            DessinerTexte(*canvas, ARect, ColonnesTrace[ACol].Titre, DT_CENTER | DT_VCENTER);
        },
        nullptr,
        [this, texte](QObject*, int32_t ACol, int32_t ARow, QRect& ARect, TListZyVDrawState) {
          QPainter* canvas = ListeTraces->Liste().Canvas();
          if (!canvas) return;
          // Only column 2 answers AlignCenter, which contains AlignHCenter; the others answer left
          // and vertically centred, so the test fails and they get DT_LEFT.
          const bool centre = texte(ACol, ARow, Qt::TextAlignmentRole).value<Qt::Alignment>() & Qt::AlignHCenter;
          DessinerTexte(*canvas, ARect.adjusted(2, 0, -2, 0),
                        texte(ACol, ARow, Qt::DisplayRole).toString().toStdString(),
                        static_cast<uint16_t>(DT_VCENTER | (centre ? DT_CENTER : DT_LEFT)));
        },
        nullptr);
  auto* bas = new QWidget(this);
  bas->setFixedHeight(36);
  BtnFermer = new QPushButton(QString::fromStdString(ChargerChaineRessource(GTexteFermer)), bas);
  BtnFermer->setFixedSize(73, 25);
  auto* disposition = new QHBoxLayout(bas);
  disposition->addStretch();
  disposition->addWidget(BtnFermer);
  auto* principal = new QVBoxLayout(this);
  principal->setContentsMargins(0, 0, 0, 0);
  principal->addWidget(ListeTraces);
  principal->addWidget(bas);
  resize(LargeurTotale() + 10, 315);
  connect(BtnFermer, &QPushButton::clicked, this, &QDialog::close);
  // The callback captures this window, which is why the destructor has to detach it.
  if (TXiTraceProtocole* trace = TraceProtocole()) trace->SurNouvelleLigne = [this] { Actualiser(); };
  Actualiser();
}

TFicheProtocole::~TFicheProtocole() {
  // Left in place, the callback would call a destroyed window at the next trace line.
  if (TXiTraceProtocole* trace = TraceProtocole()) trace->SurNouvelleLigne = nullptr;
  if (GFicheProtocole == this) GFicheProtocole = nullptr;
}

void TFicheProtocole::showEvent(QShowEvent* AEvenement) {
  QDialog::showEvent(AEvenement);
  // The trace may have been made after the window.
  if (TXiTraceProtocole* trace = TraceProtocole()) trace->SurNouvelleLigne = [this] { Actualiser(); };
  Actualiser();
}

// A hidden window skips the work and keeps its old row count; showEvent calls this again to catch
// up with the lines received meanwhile.
void TFicheProtocole::Actualiser() {
  if (!isVisible()) return;
  FModele->Actualiser();
  TModeleListe& modele = ListeTraces->Liste().Modele();
  // The model's count has to be refreshed first, since it is read here. The title row is added to
  // it: 12 trace lines give 13 list rows.
  modele.SetRowCount(modele.FixedRows() + FModele->rowCount());
  ListeTraces->Liste().InvaliderListe();
}

void AfficherTraceProtocole() {
  if (!GFicheProtocole) GFicheProtocole = new TFicheProtocole();
  GFicheProtocole->show();
}

void MasquerTraceProtocole() {
  // Closing only hides the dialog, as it is not set to delete itself on close, so the next display
  // reuses the same window.
  if (GFicheProtocole && GFicheProtocole->isVisible()) GFicheProtocole->close();
}

void LibererFicheProtocole() {
  delete GFicheProtocole;
  GFicheProtocole = nullptr;
}

TFicheProtocole* FicheProtocole() { return GFicheProtocole; }

}  // namespace nv
