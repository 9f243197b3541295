// The rules of the period chooser, without any window: one calendar (`TModeleChoixPeriode`) cuts the
// school year's weeks into periods at its start weeks (none before its starts are first changed; then
// period i runs from start i to the week before start i + 1, the last one to week N), places its label,
// month band and strip, tells the week under a point, and selects the period under a click or a period
// given by code; two stacked calendars (`TModeleChoixPeriodes`) share one label and hear each other's
// selections. The choice of text sizes that fit a rectangle (`AjusterTexte`) is here too.
//
// A selection makes MaskDomaine the chosen weeks and the calendar selected; a click on the label (when
// one is shown) clears it back to weeks 1 to 52. `AjouterDomaine` turns each run of weeks into a period
// by adding the start that ends it (or, for a run reaching week N, the one that begins it).
//
// Dates and counts are refused rather than broken: a last day before the first day, a number of weeks
// of 0 or less, a third calendar or a rank above 2 change nothing. The colours of the periods are the
// chooser's own table (its sixth colour differs from the week-domain editor's). Events are plain
// functions the widgets give their sender. Main thread.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/couleurs.h"
#include "core/date_heure.h"
#include "core/domaine.h"
#include "ui/controls/weeks/modele_domaine.h"

namespace nv {

inline constexpr TColor CouleursPeriodesChoix[10] = {0x008000, 0x800080, 0x008080, 0x808000, 0x00FF00,
                                                     0x99FFFF, 0xFF00FF, 0xFFFF00, 0xC0C0C0, 0x0000FF};
inline constexpr const char* LibelleChoixPeriodeParDefaut = "Année";

// How a period is drawn against the selection.
enum class TEtatPeriodeChoix : uint8_t { SansSelection, Choisie, NonChoisie };

// A rectangle as left, top, width and height.
struct TPlacement {
  int32_t Left = 0;
  int32_t Top = 0;
  int32_t Width = 0;
  int32_t Height = 0;
  bool operator==(const TPlacement&) const = default;
};

// The font size and the rectangle with which a centred text fits: AMesure gives the text's width and
// height at a size. Grown while it fits with 4 pixels to spare (up to AMax), shrunk while it does not
// (down to AMin); still too wide, it is drawn from 3 pixels inside the left edge, no longer centred.
struct TTexteAjuste {
  int32_t Taille = 0;
  TRectangle Rectangle;
  bool Centre = true;
};
TTexteAjuste AjusterTexte(const TRectangle& ARect, int32_t ATaille, int32_t AMax, int32_t AMin, bool ACentre,
                          const std::function<void(int32_t ATaille, int32_t& ALargeur, int32_t& AHauteur)>& AMesure);

class TModeleChoixPeriode {
 public:
  explicit TModeleChoixPeriode(TDateTime AAujourdhui);

  // var ADomaine: the handler may change the selection.
  std::function<void(TypeDomaine& ADomaine)> SurSelectionPeriode;

  uint32_t RangCalendrier = 0;
  int32_t LargeurBordure = 4;
  int32_t LeftDomaine = -1;
  bool InfosMois = false;
  bool InfosMoisDessus = false;
  std::string Libelle = LibelleChoixPeriodeParDefaut;

  int32_t NombreSemaines() const { return FNombreSemaines; }
  bool SetNombreSemaines(int32_t AValeur);
  TDateTime PremierJour() const { return FPremierJour; }
  void SetPremierJour(TDateTime AValeur);
  TDateTime DernierJour() const { return FDernierJour; }
  // False, nothing changed, for a day before the first day.
  bool SetDernierJour(TDateTime AValeur);

  const TypeDomaine& MaskDomaine() const { return FMaskDomaine; }
  void SetMaskDomaine(const TypeDomaine& AValeur) { FMaskDomaine = AValeur; }
  const TypeDomaine& DomaineGrise() const { return FDomaineGrise; }
  void SetDomaineGrise(const TypeDomaine& AValeur) { FDomaineGrise = AValeur; }
  const TypeDomaine& DomaineSelectionne() const { return FDomaineSelectionne; }
  bool Selectionne() const { return FSelectionne; }
  void SetSelectionne(bool AValeur) { FSelectionne = AValeur; }

  const TypeDomaine& DomainePeriodes() const { return FDomainePeriodes; }
  // A different value rebuilds the starts: week 1, then each start in 1..N.
  void SetDomainePeriodes(const TypeDomaine& AValeur);
  const std::vector<int32_t>& Debuts() const { return FDebuts; }
  // The weeks of each period, in order.
  std::vector<TypeDomaine> Periodes() const;
  TEtatPeriodeChoix EtatPeriode(const TypeDomaine& APeriode) const;
  // The default colour and name of period i (from 1).
  static TColor CouleurPeriode(int32_t AIndice) { return CouleursPeriodesChoix[AIndice % 10]; }
  static std::string NomPeriode(const TypeDomaine& APeriode) { return APeriode.ToString(); }
  bool AjouterDomaine(const TypeDomaine& ADomaineEnEntree);
  void EffacerLesDomaines() { SetDomainePeriodes(TypeDomaine()); }
  bool SansPeriodeDefinie() const { return FDomainePeriodes.EstVide(); }

  // --- layout, in the chooser's client coordinates ---
  // AHauteurMois: the month font's character height.
  void DisposerPanneaux(int32_t AWidth, int32_t AHeight, int32_t AHauteurMois);
  bool LibelleVisible() const { return FLibelleVisible; }
  const TPlacement& PlacementLibelle() const { return FLibelle; }
  const TPlacement& PlacementBande() const { return FBande; }
  const TPlacement& PlacementMois() const { return FMois; }
  // The cell width from the strip's width, which is cut to N cells and a pixel.
  int32_t AjusterLargeurCellule(int32_t ALargeurBande);
  int32_t LargeurCellule() const { return FLargeurCellule; }
  // The rectangle of a period in the strip of that height (right one pixel in unless last).
  TRectangle RectanglePeriode(size_t AIndice, int32_t AHauteur) const;

  // --- the strip ---
  int32_t SemaineEnX(int32_t AX) const;
  bool EstDansBande(int32_t AX, int32_t AY, int32_t AHauteur) const;
  TypeDomaine DomaineDeSemaine(int32_t ASemaine) const;
  // A click on the strip at x: the period under it selected (the event may change it).
  void Cliquer(int32_t AX);
  // A click on the label: the selection cleared when a label is shown and the chooser selected.
  void CliquerLibelle();
  void SelectionDirecteDuDomaine(const TypeDomaine& AValeur);

 private:
  int32_t FNombreSemaines = 52;
  TDateTime FPremierJour = 0;
  TDateTime FDernierJour = 0;
  TypeDomaine FMaskDomaine;
  TypeDomaine FDomaineGrise;
  TypeDomaine FDomainePeriodes;
  TypeDomaine FDomaineSelectionne;
  bool FSelectionne = false;
  std::vector<int32_t> FDebuts;
  bool FLibelleVisible = true;
  TPlacement FLibelle;
  TPlacement FBande;
  TPlacement FMois;
  int32_t FLargeurCellule = 1;
};

// Two stacked calendars under one label.
class TModeleChoixPeriodes {
 public:
  explicit TModeleChoixPeriodes(TDateTime AAujourdhui);

  // The calendar's rank (0 for the label) and its selection, which the handler may change.
  std::function<void(uint32_t ACalendrier, TypeDomaine& ADomaine)> SurSelectionPeriode;

  int32_t LargeurBordure = 4;
  int32_t LeftDomaine = -1;
  bool Selectionne = false;

  TModeleChoixPeriode& Calendrier(uint32_t ARang) { return *FCalendriers[ARang - 1]; }
  uint32_t NombreCalendrier() const { return FNombreCalendrier; }
  // False, nothing changed, above 2.
  bool SetNombreCalendrier(uint32_t AValeur);
  bool SetNombreSemaines(int32_t AValeur);
  bool SetDernierJour(TDateTime AValeur);
  void SetPremierJour(TDateTime AValeur);

  // The calendars' places, then the label's (AHauteurMois as for one calendar).
  void DisposerPanneaux(int32_t AWidth, int32_t AHeight, int32_t AHauteurMois);
  const TPlacement& PlacementCalendrier(uint32_t ARang) const { return FPlacements[ARang - 1]; }
  const TPlacement& PlacementLibelle() const { return FLibelle; }

  // False, nothing changed, for a rank above 2.
  bool SelectionDirecteDuDomaine(uint32_t ACalendrier, const TypeDomaine& ADomaine);
  bool AjouterDomaineCalendrier(uint32_t ACalendrier, const TypeDomaine& ADomaine);
  void EffacerLesDomaines(uint32_t ACalendrier);
  void EffacerTousLesDomaines();
  void CliquerLibelle();
  // Whether a text that wide fits in the cells of that domain in calendar 1.
  bool LeTexteRentreDansLeDomaine(int32_t ALargeurTexte, const TypeDomaine& ADomaine) const;

 private:
  void SelectionDansCalendrier(uint32_t ARang, TypeDomaine& ADomaine);

  std::array<std::unique_ptr<TModeleChoixPeriode>, 2> FCalendriers;
  std::array<TPlacement, 2> FPlacements;
  TPlacement FLibelle;
  uint32_t FNombreCalendrier = 0;
};

}  // namespace nv
