// The selection form's rules that need no window, so that they are tested without a display:
//
// - the height (`HauteurFicheSelection`): with U the height of the main window's monitor less 40 and T
//   the form's top relative to that monitor (at least 0), a height over 2U/3 that would leave the
//   monitor (T + height > U) becomes trunc(2U/3) when that fits below T, else the larger of U - T and 90;
// - the first display after start-up (`PositionPremierAffichage`): 12 pixels above the rectangle given
//   when its top is positive, centred on the screen when the bottom would leave it; beside the rectangle
//   when its left is not 0: at its right when the form fits there, else at its left, centred when that
//   is not positive; later displays keep where the operator left the form;
// - Valider (`ResultatValider`): the form ends with OK when it is modal, without the caller's check, or
//   when the check accepts; a check that refuses keeps the form open (no result), whatever result the
//   button carried;
// - the list's selection (`ReglesSelection`): title rows never stay selected; nothing selected disables
//   Valider; the kinds the caller fills (0, 10), the correspondence, weightings, modalities and export
//   kinds (11, 14, 15, 16) and the class parts over the pupils' list enable it on any selection; the
//   other kinds examine the selected lines in order until one is not acceptable (free, or available for
//   groups, class parts and components; the line for no item always is): then a selection of several
//   lines is cut to its first (for groups, class parts and components that line's availability going
//   back to its freedom). Valider is then enabled, for teachers, when a selected line is available; for
//   the others when every line was acceptable, else when the last examined is (free; available for
//   class parts and components); with the calendar titles, never when that line's calendar does not
//   fit. The planning open with the form shown for a selection skips the examination.
// - Enter and the arrows (`ValiderSurLigne`): the kinds the caller fills accept any line, the others
//   only a free one;
// - the operator's right (`OperateurPeutAgirSelection`): the list's rules apply when the rights grant
//   the kind's right, or when the form was shown for a selection in the class-councils work mode (6) or
//   with the planning open; the list keeps its options (multi-selection, creation, deletion, editing)
//   when the rights grant the right or the planning is open with the form shown for a selection
//   (`ListeGardeSesOptions`), the councils mode not sufficing there.
//
// No state beyond the selection table's. Threads: the main thread.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

namespace nv {

class TContexteSelection;
enum class TypeGenreSelection : uint8_t;

enum class TypeResultatModal : uint8_t { mrAucun = 0, mrOk = 1, mrCancel = 2 };

struct TypeRectangleFiche {
  int32_t Gauche = 0, Haut = 0, Droite = 0, Bas = 0;
};

struct TypePositionFiche {
  int32_t Gauche = 0, Haut = 0;
  friend bool operator==(const TypePositionFiche&, const TypePositionFiche&) = default;
};

int32_t HauteurFicheSelection(int32_t AHauteur, int32_t AHauteurMoniteur, int32_t AHautRelatif);

TypePositionFiche PositionPremierAffichage(const TypeRectangleFiche& ARect, TypePositionFiche AActuelle,
                                           int32_t ALargeur, int32_t AHauteur, const TypeRectangleFiche& AEcran);

TypeResultatModal ResultatValider(bool AEstModale, const std::function<bool()>& AFaireSurValidation);

struct TypeReponseSelection {
  bool Valider = false;
  // The display rows that stay selected, in order.
  std::vector<uint32_t> Rangees;
};

// ARangees: the selected display rows in order. AListeEleves: the current list is the pupils' list.
// APlanningEnSelection: the planning display is open and the form was shown for a selection.
TypeReponseSelection ReglesSelection(TContexteSelection& AContexte, std::vector<uint32_t> ARangees,
                                     bool AListeEleves = false, bool APlanningEnSelection = false);
bool ValiderSurLigne(TContexteSelection& AContexte, uint32_t ARangee);
bool OperateurPeutAgirSelection(bool ADroitAccorde, bool AEnSelection, int32_t AModeTravail, bool APlanningOuvert);
bool ListeGardeSesOptions(bool ADroitAccorde, bool AEnSelection, bool APlanningOuvert);
// The kinds whose any selection enables Valider.
bool GenreValideToutesSelections(TypeGenreSelection AGenre);

}  // namespace nv
