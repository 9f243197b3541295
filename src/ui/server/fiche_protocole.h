// The protocol trace window (`TFicheProtocole`): the process's protocol trace (net/transport/
// table_ordres.h), live, one row per received order, oldest first, in six columns: "Heure" (hh:nn:ss),
// "Ordre" ("<name> (<code>)"), "Sens" ("-->" emitted, "<--" received, centred), "Proto." ("???"),
// "IP" (the peer's dotted address), "Processus" (the connection identifier). Rows are read from the
// trace as they are painted (no copy); the row count follows each new line while the window is visible.
// Caption "Trace Protocole Communication", a "Fermer" button that closes it.
//
// `AfficherTraceProtocole` creates the window on first use and shows it; `MasquerTraceProtocole` closes
// it when it is visible; `LibererFicheProtocole` frees it (the main window's close).
//
// Ownership: the window is the process's (one, created on first display). Threads: the GUI thread.
#pragma once

#include <string>

#include "net/transport/table_ordres.h"
#include "ui/controls/lists/liste_triee.h"

#include <QAbstractTableModel>
#include <QDialog>
#include <QPushButton>
#include <QWidget>

namespace nv {

// The texts of a trace line's cells (column 0 to 5).
std::string TexteCelluleTraceProtocole(const TypeTraceProtocole& ALigne, int AColonne);

class TModeleTraceProtocole : public QAbstractTableModel {
 public:
  using QAbstractTableModel::QAbstractTableModel;
  int rowCount(const QModelIndex& AParent = QModelIndex()) const override;
  int columnCount(const QModelIndex& AParent = QModelIndex()) const override;
  QVariant data(const QModelIndex& AIndex, int ARole) const override;
  QVariant headerData(int ASection, Qt::Orientation AOrientation, int ARole) const override;
  // The row count becomes the number of trace lines.
  void Actualiser();

 private:
  int FLignes = 0;
};

class TFicheProtocole : public QDialog {
 public:
  explicit TFicheProtocole(QWidget* AParent = nullptr);
  ~TFicheProtocole() override;

  // When visible: the row count follows the trace.
  void Actualiser();

  TZyVSortedStringList* ListeTraces;
  QPushButton* BtnFermer;
  TModeleTraceProtocole* Modele() const { return FModele; }

 protected:
  void showEvent(QShowEvent* AEvenement) override;

 private:
  TModeleTraceProtocole* FModele;
};

void AfficherTraceProtocole();
void MasquerTraceProtocole();
void LibererFicheProtocole();
// The window; null before its first display.
TFicheProtocole* FicheProtocole();

}  // namespace nv
