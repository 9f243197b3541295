// The month band of the week-domain editor, without any window: its scale (pixels per thousand days
// from the strip's width and the school year's days, the band starting at the first day of the first
// day's month), the month under a point and the rectangle of a month, and the choice of whole months
// by press, drag and release in meMois: the range between the anchor month and the month reached takes
// the opposite of the anchor's state, as the week strip's ranges do; months above 15 are never chosen.
// After every step `Domaine` holds the weeks of the chosen months, as when `Mois` is set by code.
//
// The model changes the editor's model (`TModeleDomaine`, which must outlive it). Main thread.
#pragma once

#include <cstdint>

#include "ui/controls/weeks/modele_domaine.h"

namespace nv {

// a * b / c rounded to the nearest, halves away from zero; -1 for c = 0.
int32_t MulDiv(int32_t a, int32_t b, int32_t c);

class TModeleMoisDomaine {
 public:
  explicit TModeleMoisDomaine(TModeleDomaine& ADomaine);

  // The scale, from the band's size and the strip's left in the band's coordinates.
  void CalculerEchelle(int32_t ALargeurBande, int32_t AHauteurBande, int32_t AGaucheBande);
  int32_t MPixelsParJour() const { return FMPixelsParJour; }
  int32_t Gauche() const { return FGauche; }
  int32_t LargeurMoisMax() const { return FLargeurMoisMax; }
  TDateTime PremierJourBande() const { return FPremierJour; }
  int32_t XDate(TDateTime ADate) const;
  // Month 1 is the month of the editor's first day.
  int32_t MoisEnX(int32_t AX) const;
  TRectangle RectangleMois(int32_t AMois) const;
  TypeDomaine SemainesDuMois(int32_t AMois) const;

  // A left press at x: true when the month has a week of the mask, the drag then started.
  bool Appuyer(int32_t AX, TModificateursDomaine AShift);
  // A drag step: the month reached when it changed, else -1.
  int32_t Glisser(int32_t AX, TModificateursDomaine AShift);
  // The release: true when it ended a drag.
  bool Relacher(int32_t AX, TModificateursDomaine AShift);
  bool EnCoursDEdition() const { return FDragging; }
  const TRectangle& Confinement() const { return FConfinement; }
  const TRectangle& ZoneAInvalider() const { return FZoneAInvalider; }

 private:
  void MettreAJourSelectionMois(int32_t AMois);

  TModeleDomaine& FDomaine;
  int32_t FLargeurBande = 0;
  int32_t FHauteurBande = 0;
  int32_t FLargeurRectangle = 1;
  int32_t FMPixelsParJour = 1;
  TDateTime FPremierJour = 0;
  TDateTime FDernierJour = 0;
  int32_t FLargeurMoisMax = 0;
  int32_t FGauche = 0;
  bool FDragging = false;
  TypeDomaineMensuel FMoisSauve;
  int32_t FMois0 = 0;
  int32_t FMoisDrag = 0;
  bool FAncienShift = false;
  TRectangle FConfinement;
  TRectangle FZoneAInvalider;
};

}  // namespace nv
