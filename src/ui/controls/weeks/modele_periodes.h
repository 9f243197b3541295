// The periods of the week-domain editor, without any window: the start weeks (`DomainePeriodes`, week
// 1 always starting period 1), one marker per start in week order with its place in the period band
// and one label between each marker and the next, the period of a week and its colour, and what a
// drag of a marker, a double-click on the band and a double-click on the strip do.
//
// Marker k starts period k; marker 1 stands on week 1 and is never shown; a start week beyond the
// strip gets no marker. A marker's triangle is drawn with its tip on the left edge of its week's cell.
// Dropping a marker on the previous marker's week deletes its start, the weeks going to the following
// period; on the next marker's week or at the end of the strip, to the previous one; elsewhere the
// start moves there; released where it was, the period is selected. Every creation, move and deletion
// is first asked of its request event (an unassigned one accepts) and then reported; a refused change
// leaves the starts as they were and the marker back on its week.
//
// The model reads the strip's geometry from the editor's model (`TModeleDomaine`, which must outlive
// it) and raises the events it holds; the widget gives them their sender. Main thread.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "ui/controls/weeks/modele_domaine.h"

namespace nv {

struct TMarqueurPeriode {
  int32_t NumeroSemaine = 0;
  int32_t LargeurImage = 0;
  int32_t HauteurImage = 0;
  int32_t Left = 0;
  int32_t Width = 0;
  bool Visible = false;
};

class TModelePeriodesDomaine {
 public:
  explicit TModelePeriodesDomaine(const TModeleDomaine& ADomaine);

  std::function<bool(int32_t ASemaine)> SurRequeteCreationPeriode;
  std::function<bool(int32_t ASemaine)> SurRequeteModificationPeriode;
  std::function<bool(int32_t ASemaine)> SurRequeteSuppressionPeriode;
  std::function<void(int32_t ASemaine)> SurCreationPeriode;
  std::function<void(int32_t ASemaineAvant, int32_t ASemaineApres)> SurModificationPeriode;
  std::function<void(int32_t ASemaine, bool AAgrandirPrecedent)> SurSuppressionPeriode;
  std::function<void(int32_t ASemaine)> SurSelectionPeriode;
  std::function<void()> SurPostModificationDomaine;
  bool AvecSuppressionPeriodeSurDblClick = false;

  const TypeDomaine& DomainePeriodes() const { return FDomainePeriodes; }
  // A different value rebuilds the markers and labels, then places them.
  void SetDomainePeriodes(const TypeDomaine& AValeur);
  const std::vector<TMarqueurPeriode>& Marqueurs() const { return FMarqueurs; }
  // The labels' rectangles in the band, label k between marker k and marker k + 1.
  const std::vector<TRectangle>& Etiquettes() const { return FEtiquettes; }

  // Places the markers and labels in a band of that size (the strip's width).
  void Disposer(int32_t ALargeurBande, int32_t AHauteurBande);
  // The 1-based number of the period holding the week, 0 for none.
  int32_t SemaineToPeriode(int32_t ASemaine) const;
  // The 1-based number of the first marker whose inside holds x, 0 for none.
  int32_t PeriodeEnX(int32_t AX) const;
  // The colour of a week's cell: its period's, or APrecedente when it has none.
  TColor CouleurPeriode(int32_t ASemaine, TColor APrecedente) const;

  // A left press on the band at x: the marker dragged (0 for none, 1 never moves).
  int32_t Appuyer(int32_t AX);
  // A drag step: the dragged marker follows, its centre kept between its neighbours.
  void Glisser(int32_t AX);
  // The release: the drop handled and the layout redone.
  void Relacher(int32_t AX);
  int32_t NumeroPeriodeDragging() const { return FNumeroPeriodeDragging; }
  // The pointer's range while a marker is dragged (band coordinates).
  int32_t XMinGlisser() const { return FXMin; }
  int32_t XMaxGlisser() const { return FXMax; }

  // A double-click on the band at x: a start created there (the nearest week boundary), or the
  // marker under it deleted when allowed.
  void DoubleClicBande(int32_t AX);
  // A double-click on week w of the strip: a start created there, or deleted when allowed; week 1 is
  // ignored.
  void DoubleClicSemaine(int32_t ASemaine);

 private:
  void Reconstruire();
  void PlacerPeriode(TMarqueurPeriode& AMarqueur) const;
  void SetNumeroSemaine(TMarqueurPeriode& AMarqueur, int32_t ASemaine) const;
  bool Accepte(const std::function<bool(int32_t)>& ARequete, int32_t ASemaine) const;
  void PostModification() const;

  const TModeleDomaine& FDomaine;
  TypeDomaine FDomainePeriodes;
  std::vector<TMarqueurPeriode> FMarqueurs;
  std::vector<TRectangle> FEtiquettes;
  int32_t FLargeurBande = 0;
  int32_t FHauteurBande = 0;
  int32_t FNumeroPeriodeDragging = 0;
  int32_t FOffset = 0;
  int32_t FSemaine0 = 0;
  int32_t FXMin = 0;
  int32_t FXMax = 0;
};

}  // namespace nv
