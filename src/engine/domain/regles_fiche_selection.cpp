// The selection form's rules without a window: its height, its first position, the end of Valider.
#include "engine/domain/regles_fiche_selection.h"

#include <algorithm>

namespace nv {

int32_t HauteurFicheSelection(int32_t AHauteur, int32_t AHauteurMoniteur, int32_t AHautRelatif) {
  const int64_t u = AHauteurMoniteur - 40;
  const int64_t t = std::max(AHautRelatif, 0);
  if (3 * int64_t{AHauteur} <= 2 * u || t + AHauteur <= u) return AHauteur;
  const int64_t deuxTiers = 2 * u / 3;
  return static_cast<int32_t>(t + deuxTiers < u ? deuxTiers : std::max<int64_t>(u - t, 90));
}

TypePositionFiche PositionPremierAffichage(const TypeRectangleFiche& ARect, TypePositionFiche AActuelle,
                                           int32_t ALargeur, int32_t AHauteur, const TypeRectangleFiche& AEcran) {
  TypePositionFiche p = AActuelle;
  if (ARect.Haut > 0) p.Haut = ARect.Haut - 12;
  if (p.Haut + AHauteur > AEcran.Bas) p.Haut = AEcran.Haut + (AEcran.Bas - AEcran.Haut - AHauteur) / 2;
  if (ARect.Gauche != 0) {
    if (ARect.Droite + ALargeur <= AEcran.Droite)
      p.Gauche = ARect.Droite;
    else
      p.Gauche = ARect.Gauche - ALargeur;
    if (p.Gauche <= 0) p.Gauche = AEcran.Gauche + (AEcran.Droite - AEcran.Gauche - ALargeur) / 2;
  }
  return p;
}

TypeResultatModal ResultatValider(bool AEstModale, const std::function<bool()>& AFaireSurValidation) {
  if (AEstModale || !AFaireSurValidation || AFaireSurValidation()) return TypeResultatModal::mrOk;
  return TypeResultatModal::mrAucun;
}

}  // namespace nv
