// The week grid of the standard availabilities: its layout from the base's grid (days in columns,
// places in rows, the day names over the columns, the sequences or the hour labels beside the rows, on
// the rows or on the lines between them), the style of its lines (full between sequences, counted from
// the end of the half-board when the afternoon starts on full hours), the colours of the three
// categories in both accessibility modes, and the painting of a cell: filled in its category's colour
// when the category holds all the edited weeks, hatched at 45 degrees in the categories' hatch colours
// (the hatching of neighbouring cells meeting) when some weeks only.
//
// Plain functions over a drawing surface (ui/controls/grids/canevas_grille.h). Main thread.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include <QRect>

#include "core/couleurs.h"
#include "core/domaine.h"
#include "ui/controls/grids/grille.h"
#include "ui/server/edition_indispo.h"

namespace nv {

class TBaseXiZYV;

// What the layout and the line styles read of the base's grid.
struct TFormeSemaine {
  int32_t JoursParSemaine = 0;
  int32_t PlacesParJour = 0;
  int32_t PlacesParSequence = 1;
  int32_t SequencesParJour = 0;
  int32_t FinDemiPension = 0;
  bool HeuresPleinesApresMidi = false;
  bool AfficherSequences = false;
};
TFormeSemaine FormeSemaineDe(const TBaseXiZYV& ABase);

// The data of a row title: an hour label's position and place, or a sequence.
class TInfosLibelleHoraire : public TInfosLibelleGrille {
 public:
  bool FFin = false;  // the end hour of the place (else its start)
  int32_t FPlace = 0;
};
class TInfosLibelleSequence : public TInfosLibelleGrille {
 public:
  int32_t FSequence = 0;
};

// How the row titles read the label parameters.
struct TLibellesSemaine {
  std::function<bool(int32_t ASequence)> SequenceAffichee;
  std::function<std::string(int32_t ASequence)> LibelleSequence;
  std::function<bool(int32_t APlace)> HeureDebutAffichee;
  std::function<std::string(bool AFin, int32_t APlace)> Heure;
};
TLibellesSemaine LibellesSemaineDe(const TBaseXiZYV& ABase);
// The row titles of ANombreLignes rows: one per row with the sequences shown, else one per line
// between rows (ANombreLignes + 1).
TListeTitres TitresLignesSemaine(const TFormeSemaine& AForme, int32_t ANombreLignes, const TLibellesSemaine& ALibelles);

// Lays out a week grid from the base; false (the grid unchanged) when the base has no hour labels.
bool InitialiserGrilleSemaine(TCustomGrille& AGrille, const TBaseXiZYV& ABase, const TypeDomaine& ADomaine);
bool InitialiserGrilleSemaineComplete(TCustomGrille& AGrille, const TBaseXiZYV& ABase);

// The style of the line before a cell.
TSeparateurGrille SeparateurLigneGrilleStandard(const TCustomGrille& AGrille, TCoordonneeGrille ACellule,
                                                const TFormeSemaine& AForme);

// The categories' colours, by TypeAffDispo.
struct TCouleursDispo {
  std::array<TColor, NombreTypeAffDispo> Plein;
  std::array<TColor, NombreTypeAffDispo> Hachure;
};
TCouleursDispo CouleursDispo(bool AAccessibilite);

// The hatching of a cell: per category whose colour is not clNone, pairs of lines 12 pixels apart.
void HachurerCellule(ICanevasGrille& ACanevas, const QRect& ARect, int32_t AColonne, int32_t ALigne,
                     const std::array<TColor, NombreTypeAffDispo>& ACouleurs);
// A cell of the standard grid: column = day, row = place of the day.
void DessinerCelluleStandard(ICanevasGrille& ACanevas, const QRect& ARect, const TAffZYV_EditionIndispo& ADonnees,
                             int32_t AColonne, int32_t ALigne, const TCouleursDispo& ACouleurs);

}  // namespace nv
