// The selection form's rules without a window: its height, its first position, the end of Valider.
#include "engine/domain/regles_fiche_selection.h"

#include <algorithm>

#include "engine/domain/table_selection.h"

namespace nv {

// With a monitor of 1040, u is 1000. A height of 800 at top 300 exceeds both limits and becomes
// 666, since 300 + 666 stays under 1000. At top 400 that no longer fits, and the height becomes
// 1000 - 400 = 600.
int32_t HauteurFicheSelection(int32_t AHauteur, int32_t AHauteurMoniteur, int32_t AHautRelatif) {
  const int64_t u = AHauteurMoniteur - 40;
  const int64_t t = std::max(AHautRelatif, 0);
  // Comparing 3 * height with 2 * u avoids the truncation of 2 * u / 3, and the 64-bit operands
  // keep the products from overflowing.
  if (3 * int64_t{AHauteur} <= 2 * u || t + AHauteur <= u) return AHauteur;
  const int64_t deuxTiers = 2 * u / 3;
  // The floor of 90 wins over the room left: at top 950 with u at 1000 the form still gets 90 and
  // passes the limit.
  return static_cast<int32_t>(t + deuxTiers < u ? deuxTiers : std::max<int64_t>(u - t, 90));
}

TypePositionFiche PositionPremierAffichage(const TypeRectangleFiche& ARect, TypePositionFiche AActuelle,
                                           int32_t ALargeur, int32_t AHauteur, const TypeRectangleFiche& AEcran) {
  TypePositionFiche p = AActuelle;
  if (ARect.Haut > 0) p.Haut = ARect.Haut - 12;
  // This test also covers a position kept from AActuelle. On a screen from 0 to 1000, a form of
  // 400 above a rectangle at 700 would end at 1088, so its top becomes 300.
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
  // The order matters: the check is not called for a modal form, and an empty std::function would
  // throw if it were called.
  if (AEstModale || !AFaireSurValidation || AFaireSurValidation()) return TypeResultatModal::mrOk;
  return TypeResultatModal::mrAucun;
}

bool OperateurPeutAgirSelection(bool ADroitAccorde, bool AEnSelection, int32_t AModeTravail, bool APlanningOuvert) {
  return ADroitAccorde || (AEnSelection && (AModeTravail == 6 || APlanningOuvert));
}

bool ListeGardeSesOptions(bool ADroitAccorde, bool AEnSelection, bool APlanningOuvert) {
  return ADroitAccorde || (AEnSelection && APlanningOuvert);
}

bool GenreValideToutesSelections(TypeGenreSelection AGenre) {
  using GS = TypeGenreSelection;
  switch (AGenre) {
    case GS::SelectionSimple:
    case GS::SelectionRempAbs:
    case GS::SelectionClassePourCorrespondance:
    case GS::SelectionPonderation:
    case GS::SelectionModalite:
    case GS::SelectionExportTambrix: return true;
    default: return false;
  }
}

TypeReponseSelection ReglesSelection(TContexteSelection& AContexte, std::vector<uint32_t> ARangees, bool AListeEleves,
                                     bool APlanningEnSelection) {
  using GS = TypeGenreSelection;
  const GS genre = AContexte.GenreSelectionCourant;
  TypeReponseSelection reponse;
  // ARangees is a copy, so removing the title rows leaves the caller's selection as it was.
  if (AContexte.AvecTitresCalendriers)
    std::erase_if(ARangees, [&](uint32_t ARangee) { return AContexte.EstTitreCalendrier(ARangee); });
  reponse.Rangees = ARangees;
  // This return also guarantees that front() below has a row to read.
  if (ARangees.empty()) return reponse;
  if (GenreValideToutesSelections(genre) || (genre == GS::SelectionParties && AListeEleves)) {
    reponse.Valider = true;
    return reponse;
  }
  const bool parDispo =
      genre == GS::SelectionGroupes || genre == GS::SelectionParties || genre == GS::SelectionComposantes;
  TXiSelection& table = AContexte.Table();

  bool tousAcceptables = true, dernierAcceptable = true, dernierCalendrier = true;
  if (!APlanningEnSelection) {
    for (const uint32_t rangee : ARangees) {
      if (!AContexte.AllerALigne(rangee)) continue;
      TypeSelection& ligne = table.ArticleCourant();
      const bool aucun = AContexte.EstLigneAucun(ligne);
      const bool acceptable = aucun || (parDispo ? ligne.EstDispo : ligne.EstLibre);
      // For groups this differs from the test above: a group line is acceptable when available,
      // but the last line counts by its freedom.
      dernierAcceptable =
          aucun ||
          (genre == GS::SelectionParties || genre == GS::SelectionComposantes ? ligne.EstDispo : ligne.EstLibre);
      dernierCalendrier = aucun || ligne.EstCalendrier;
      if (acceptable) continue;
      tousAcceptables = false;
      if (ARangees.size() > 1) {
        reponse.Rangees = {ARangees.front()};
        if (parDispo && AContexte.AllerALigne(ARangees.front())) {
          TypeSelection& premiere = table.ArticleCourant();
          premiere.EstDispo = premiere.EstLibre;
          table.ModifierArticleCourant();
        }
      }
      // Later lines are not examined, so both "dernier" flags describe the refused line. With rows
      // 3, 5 and 8 and row 5 refused, row 3 alone stays selected and row 8 is not read.
      break;
    }
  }
  if (genre == GS::SelectionProfesseurs) {
    // This runs on the rows kept after the cut, and it leaves the table on the last row it tried.
    reponse.Valider = std::any_of(reponse.Rangees.begin(), reponse.Rangees.end(), [&](uint32_t ARangee) {
      return AContexte.AllerALigne(ARangee) && table.ArticleCourant().EstDispo;
    });
  } else {
    reponse.Valider = tousAcceptables || dernierAcceptable;
  }
  if (AContexte.AvecTitresCalendriers && !dernierCalendrier) reponse.Valider = false;
  return reponse;
}

bool ValiderSurLigne(TContexteSelection& AContexte, uint32_t ARangee) {
  if (GenreValideToutesSelections(AContexte.GenreSelectionCourant)) return true;
  return AContexte.AllerALigne(ARangee) && AContexte.Table().ArticleCourant().EstLibre;
}

}  // namespace nv
