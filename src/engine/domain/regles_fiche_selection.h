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
//   button carried.
//
// No state. Threads: the main thread.
#pragma once

#include <cstdint>
#include <functional>

namespace nv {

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

}  // namespace nv
