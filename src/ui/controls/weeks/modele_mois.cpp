/*
 * Converts between dates and pixels on a band of months, and turns presses and drags on it into a
 * choice of whole months. CalculerEchelle has to run before the other geometry is used, since they
 * read the scale, first day and left edge it stores. A press records the current months and an
 * anchor; each later step rebuilds the choice from that record and passes it to the shared
 * TModeleDomaine, which keeps the result.
 */
#include "ui/controls/weeks/modele_mois.h"

#include <algorithm>
#include <cstdlib>

namespace nv {

int32_t MulDiv(int32_t a, int32_t b, int32_t c) {
  if (c == 0) return -1;
  // The product is taken in 64 bits so that it cannot overflow. Rounding works on magnitudes and
  // the sign is put back last: -7 * 1 / 2 gives (7 + 1) / 2 = 4, then -4.
  const int64_t produit = static_cast<int64_t>(a) * b;
  const int64_t quotient = (std::llabs(produit) + std::llabs(c) / 2) / std::llabs(c);
  return static_cast<int32_t>((produit < 0) != (c < 0) ? -quotient : quotient);
}

namespace {

// The 1st of the month AEcart months after the month of ADate.
TDateTime PremierDuMois(TDateTime ADate, int32_t AEcart) {
  int annee = 0, mois = 0, jour = 0;
  DecoderDate(ADate, annee, mois, jour);
  // Counting months from year 0 lets the division carry across years: December 2023 plus 1 gives
  // 24288, hence year 2024, remainder 0, January.
  const int32_t rang = annee * 12 + (mois - 1) + AEcart;
  return EncoderDate(rang / 12, rang % 12 + 1, 1);
}

int32_t RangMois(TDateTime ADate) {
  int annee = 0, mois = 0, jour = 0;
  DecoderDate(ADate, annee, mois, jour);
  return mois + 12 * annee;
}

// Month i is bit i, so bit 0 stays unused and 16 bits reach month 15.
constexpr uint16_t BitMois(int32_t AMois) { return static_cast<uint16_t>(1u << AMois); }

}  // namespace

TModeleMoisDomaine::TModeleMoisDomaine(TModeleDomaine& ADomaine) : FDomaine(ADomaine) {}

void TModeleMoisDomaine::CalculerEchelle(int32_t ALargeurBande, int32_t AHauteurBande, int32_t AGaucheBande) {
  FLargeurBande = ALargeurBande;
  FHauteurBande = AHauteurBande;
  const int32_t n = FDomaine.NombreSemaines();
  FLargeurRectangle = std::max((ALargeurBande - 1) / n, 1);
  const TDateTime premier = FDomaine.PremierJour();
  FDernierJour = premier + 7.0 * n - 1;
  FPremierJour = PremierDuMois(premier, 0);
  const int32_t jours = static_cast<int32_t>(JourEntier(FDernierJour) - JourEntier(premier));
  // At least one pixel per thousand days: the month under a point divides by it.
  FMPixelsParJour = std::max(MulDiv(FDomaine.LargeurCellule() * n, 1000, jours), 1);
  // With 52 weeks of 10-pixel cells, 520 pixels over 363 days give a scale of 1433, and a 31-day
  // month takes 44 pixels.
  FLargeurMoisMax = MulDiv(FMPixelsParJour, 31, 1000);
  // The 1st of the month is never after the first day, so this offset is zero or negative and
  // month 1 may begin left of the strip.
  FGauche = MulDiv(FMPixelsParJour, static_cast<int32_t>(JourEntier(FPremierJour) - JourEntier(premier)), 1000) +
            AGaucheBande;
}

int32_t TModeleMoisDomaine::XDate(TDateTime ADate) const {
  return MulDiv(FMPixelsParJour, static_cast<int32_t>(JourEntier(ADate) - JourEntier(FPremierJour)), 1000) + FGauche;
}

int32_t TModeleMoisDomaine::MoisEnX(int32_t AX) const {
  const int32_t d = MulDiv(AX - FGauche, 1000, FMPixelsParJour);
  return RangMois(FPremierJour + d) - RangMois(FPremierJour) + 1;
}

TRectangle TModeleMoisDomaine::RectangleMois(int32_t AMois) const {
  const int32_t gauche = AMois <= 1 ? FGauche : XDate(PremierDuMois(FPremierJour, AMois - 1));
  return TRectangle{gauche, 1, XDate(PremierDuMois(FPremierJour, AMois)), FHauteurBande - 1};
}

TypeDomaine TModeleMoisDomaine::SemainesDuMois(int32_t AMois) const {
  int debut = 0, fin = 0;
  TMethodesCalendrier::CalculerSemainesDuMoisNumero(AMois, FDomaine.PremierJour(), debut, fin, false);
  TypeDomaine d;
  d.InclureIntervalle(debut, fin);
  return d;
}

bool TModeleMoisDomaine::Appuyer(int32_t AX, TModificateursDomaine AShift) {
  const bool seulShift = AShift.Shift && !AShift.Ctrl;
  // Shift alone keeps the saved months and the anchor, so the new range still starts from the
  // earlier press.
  if (!seulShift) FMoisSauve = FDomaine.Mois();
  const int32_t m = MoisEnX(AX);
  if (!seulShift) FMois0 = m;
  bool glisse = false;
  if (SemainesDuMois(m).Rencontre(FDomaine.MaskDomaine())) {
    glisse = true;
    FDragging = true;
    const int32_t c = FDomaine.CellHint ? FHauteurBande / 2 : 1;
    if (FDomaine.WithDrag && !AShift.Shift)
      FConfinement = TRectangle{1, c, 1 + FDomaine.NombreSemaines() * FLargeurRectangle - 2, FHauteurBande - 1};
    else {
      const TRectangle mois = RectangleMois(m);
      FConfinement = TRectangle{mois.Left, c, mois.Right - 2, FHauteurBande - 1};
    }
    MettreAJourSelectionMois(m);
  }
  FAncienShift = AShift.Shift;
  return glisse;
}

int32_t TModeleMoisDomaine::Glisser(int32_t AX, TModificateursDomaine) {
  if (!FDragging) return -1;
  // A narrow month can put Right below Left; the max keeps the bounds ordered, as std::clamp
  // requires.
  const int32_t m = MoisEnX(std::clamp(AX, FConfinement.Left, std::max(FConfinement.Left, FConfinement.Right)));
  if (m == FMoisDrag) return -1;
  MettreAJourSelectionMois(m);
  return m;
}

bool TModeleMoisDomaine::Relacher(int32_t AX, TModificateursDomaine) {
  if (!FDragging) return false;
  MettreAJourSelectionMois(MoisEnX(std::clamp(AX, FConfinement.Left, std::max(FConfinement.Left, FConfinement.Right))));
  FDragging = false;
  return true;
}

void TModeleMoisDomaine::MettreAJourSelectionMois(int32_t AMois) {
  FMoisDrag = AMois;
  // Restarting from the saved months makes a shrinking drag give back what it took: from an
  // unchosen month 3, dragging to 5 and back to 4 leaves 3 and 4 chosen and 5 as it was.
  TypeDomaineMensuel mois = FMoisSauve;
  const bool ancreChoisie = FMois0 >= 1 && FMois0 <= 15 && (mois.FMois & BitMois(FMois0)) != 0;
  const int32_t premier = std::min(FMois0, AMois);
  const int32_t dernier = std::max(FMois0, AMois);
  for (int32_t i = std::max(premier, 1); i <= std::min(dernier, 15); ++i)
    mois.FMois = static_cast<uint16_t>(ancreChoisie ? mois.FMois & ~BitMois(i) : mois.FMois | BitMois(i));
  // The weeks of the chosen months, as when the months are set by code.
  FDomaine.SetMois(mois);
  UnionRectangles(RectangleMois(premier), RectangleMois(dernier), FZoneAInvalider);
}

}  // namespace nv
