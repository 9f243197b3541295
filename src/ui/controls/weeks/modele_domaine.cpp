/*
 * Holds a choice of weeks edited with the mouse, its equivalent in months, and a bounded integer
 * value typed as text. A mouse gesture goes through Appuyer, Glisser and Relacher in that order:
 * the press saves the current choice and an anchor week, and MettreAJourSelection then recomputes
 * the choice from those two at each step. Because the steps do not build on each other, dragging
 * back undoes what dragging out had done. The mask limits which weeks a gesture can touch, and
 * FZoneAInvalider collects the part of the strip to redraw.
 */
#include "ui/controls/weeks/modele_domaine.h"

#include <algorithm>
#include <charconv>

namespace nv {

void UnionRectangles(const TRectangle& ARect1, const TRectangle& ARect2, TRectangle& AUnion) {
  // The new rectangle is complete before it is assigned, so AUnion may be the same object as
  // either input. Any gap between the two is covered as well.
  AUnion = TRectangle{std::min(ARect1.Left, ARect2.Left), std::min(ARect1.Top, ARect2.Top),
                      std::max(ARect1.Right, ARect2.Right), std::max(ARect1.Bottom, ARect2.Bottom)};
}

TDateTime LireDateCourte(const std::string& ATexte, TDateTime ASiVide) {
  if (ATexte.empty()) return ASiVide;
  TDateTime date = 0;
  if (!TryChaineEnDate(ATexte, date)) throw EConvertError("'" + ATexte + "' is not a valid date");
  return date;
}

namespace {

TypeDomaine IntervalleModeleDomaine(int32_t A, int32_t B) {
  TypeDomaine d;
  d.InclureIntervalle(std::min(A, B), std::max(A, B));
  return d;
}

// Day A as the last day of its week, weeks starting on day of the week AJour.
TDateTime FinDeSemaine(TDateTime A, int32_t AJour) { return A + (AJour + 6 - JourDeLaSemaine(A)) % 7; }

}  // namespace

TModeleDomaine::TModeleDomaine(TDateTime AAujourdhui)
    : FMaskDomaine(TypeDomaine::DomainePlein()), FPremierJour(AAujourdhui), FJour(JourDeLaSemaine(AAujourdhui)) {
  FDernierJour = FinDeSemaine(AAujourdhui + 363, FJour);
  RecalculerMois();
}

void TModeleDomaine::RecalculerMois() {
  FMois = TMethodesDomaine::DomaineHebdomadaireEnDomaineMensuelSiMoisComplet(FDomaine, FPremierJour, false);
}

bool TModeleDomaine::SetDomaine(const TypeDomaine& AValeur) {
  if (AValeur == FDomaine) return false;
  FDomaine = AValeur;
  RecalculerMois();
  return true;
}

// Here the months lead: the weeks are derived from them, and FMois is kept as given instead of
// being recomputed from the weeks.
bool TModeleDomaine::SetMois(const TypeDomaineMensuel& AValeur) {
  if (AValeur.FMois == FMois.FMois) return false;
  FMois = AValeur;
  FDomaine = TMethodesDomaine::DomaineMensuelEnDomaineHebdomadaire(AValeur, FPremierJour);
  return true;
}

bool TModeleDomaine::SetMaskDomaine(const TypeDomaine& AValeur) {
  if (AValeur == FMaskDomaine) return false;
  FMaskDomaine = AValeur;
  return true;
}

bool TModeleDomaine::SetDomaineMasque(const TypeDomaine& AValeur) {
  // Weeks inside the mask come from AValeur, those outside keep their state. With mask 10 to 20,
  // current weeks 5 to 12 and a value of 15 to 30, the result is 5 to 9 and 15 to 20.
  return SetDomaine((AValeur * FMaskDomaine) + (FDomaine - FMaskDomaine));
}

bool TModeleDomaine::SetNombreSemaines(int32_t AValeur) {
  if (AValeur <= 0 || AValeur == FNombreSemaines) return false;
  FNombreSemaines = AValeur;
  FDernierJour = FPremierJour + 7.0 * AValeur - 1;
  return true;
}

void TModeleDomaine::SetPremierJour(TDateTime AValeur) {
  if (AValeur == FPremierJour) return;
  FPremierJour = AValeur;
  FJour = JourDeLaSemaine(AValeur);
  FDernierJour = FPremierJour + 7.0 * FNombreSemaines - 1;
}

bool TModeleDomaine::SetDernierJour(TDateTime AValeur) {
  if (JourEntier(AValeur) < JourEntier(FPremierJour)) return false;
  if (AValeur == FDernierJour) return true;
  // The day is pushed to the end of its week so that the strip holds whole weeks. A day 10 days
  // after the first becomes 13 days after it, and 13 / 7 + 1 gives 2 weeks.
  FDernierJour = FinDeSemaine(AValeur, FJour);
  FNombreSemaines = static_cast<int32_t>((JourEntier(FDernierJour) - JourEntier(FPremierJour)) / 7 + 1);
  return true;
}

std::string TModeleDomaine::TexteValeur() const { return FValeur < 0 ? "xxx" : std::to_string(FValeur); }

void TModeleDomaine::MettreAJourEditable() {
  // A negative bound means no bound. The value is locked only when both bounds are set and leave
  // no room between them.
  FValeurEditable = FValeurMinimale < 0 || FValeurMaximale < 0 || FValeurMinimale < FValeurMaximale;
}

void TModeleDomaine::SetValeurMinimale(int32_t AValeur) {
  FValeurMinimale = AValeur;
  // A negative value means none is set, and a new bound does not turn it into a number.
  if (AValeur >= 0 && FValeur >= 0 && FValeur < AValeur) FValeur = AValeur;
  MettreAJourEditable();
}

void TModeleDomaine::SetValeurMaximale(int32_t AValeur) {
  FValeurMaximale = AValeur;
  if (AValeur >= 0 && FValeur >= 0 && FValeur > AValeur) FValeur = AValeur;
  MettreAJourEditable();
}

TIssueValeurDomaine TModeleDomaine::SaisirValeur(const std::string& ATexte) {
  int32_t v = 0;
  // While no value is set, 999 is taken as leaving it unset, so the result is Inchangee.
  if (ATexte == "999" && FValeur < 0)
    v = FValeur;
  else {
    const char* fin = ATexte.data() + ATexte.size();
    const auto [ptr, ec] = std::from_chars(ATexte.data(), fin, v);
    // The whole text must be one integer: an empty text, 12a, a leading space or a number too
    // large for 32 bits all throw, and FValeur is untouched.
    if (ec != std::errc() || ptr != fin) throw EConvertError("'" + ATexte + "' is not a valid integer value");
  }
  if (v == FValeur) return TIssueValeurDomaine::Inchangee;
  if ((FValeurMinimale >= 0 && v < FValeurMinimale) || (FValeurMaximale >= 0 && v > FValeurMaximale))
    return TIssueValeurDomaine::HorsIntervalle;
  FValeur = v;
  return TIssueValeurDomaine::Changee;
}

void TModeleDomaine::AjusterLargeurCellule(int32_t ALargeurBande) {
  // A strip narrower than one pixel a week still gives each week a pixel: the week under a point is
  // a division by the width.
  FLargeurCellule = std::max((ALargeurBande - 1) / FNombreSemaines, 1);
}

TRectangle TModeleDomaine::RectangleSemaine(int32_t ASemaine) const {
  // A week outside the strip takes the nearest cell, so callers need not check the range.
  const int32_t i = std::clamp(ASemaine, 1, FNombreSemaines);
  return TRectangle{(i - 1) * FLargeurCellule + 1, 0, i * FLargeurCellule + 1, FHauteurBande};
}

int32_t TModeleDomaine::SemaineEnX(int32_t AX) const {
  const int32_t quotient = AX / FLargeurCellule;
  if (quotient < 0) return 1;
  return std::min(quotient + 1, FNombreSemaines);
}

bool TModeleDomaine::EstDansBande(int32_t AX, int32_t AY) const {
  return AX >= 1 && AX <= FNombreSemaines * FLargeurCellule + 1 && AY >= 0 && AY <= FHauteurBande;
}

bool TModeleDomaine::Appuyer(int32_t AX, TModificateursDomaine AShift) {
  const bool seulShift = AShift.Shift && !AShift.Ctrl;
  // A Shift-click keeps the choice saved at the previous click, except in list mode after a click
  // without Shift.
  if (!seulShift || (ModeEdition == TypeModeEditionCustomDomaine::meDomaineCommeListe && !FAncienShift))
    FDomaineSauve = FDomaine;
  const int32_t s = SemaineEnX(AX);
  // A click with Shift alone keeps the earlier anchor, so the range extends from it to the clicked
  // week.
  if (!seulShift) FSemaine0 = s;
  bool glisse = false;
  if (FMaskDomaine.Contient(s)) {
    FDragging = true;
    glisse = true;
    const int32_t c = CellHint ? FHauteurBande / 2 : 1;
    const int32_t l = FLargeurCellule;
    if (WithDrag && !AShift.Shift)
      FConfinement = TRectangle{1, c, 1 + FNombreSemaines * l - 2, FHauteurBande - 1};
    else
      FConfinement = TRectangle{1 + (s - 1) * l, c, 1 + s * l - 2, FHauteurBande - 1};
    MettreAJourSelection(s, AShift);
  }
  // Stored last, since the test at the top needs the Shift state of the previous click.
  FAncienShift = AShift.Shift;
  return glisse;
}

int32_t TModeleDomaine::Glisser(int32_t AX, TModificateursDomaine AShift) {
  if (!FDragging) return -1;
  // With cells one pixel wide the right limit falls below the left one; the max keeps the bounds
  // in the order std::clamp requires.
  const int32_t s = SemaineEnX(std::clamp(AX, FConfinement.Left, std::max(FConfinement.Left, FConfinement.Right)));
  if (s == FSemaineDrag) return -1;
  MettreAJourSelection(s, AShift);
  return s;
}

bool TModeleDomaine::Survoler(int32_t AX, int32_t AY, int32_t& ASemaine) {
  const int32_t s = EstDansBande(AX, AY) ? SemaineEnX(AX) : -1;
  ASemaine = s;
  // True only when the hovered week changes; leaving the strip counts as a change, to -1.
  if (s == FSemaineMove) return false;
  FSemaineMove = s;
  return true;
}

bool TModeleDomaine::Relacher(int32_t AX, TModificateursDomaine AShift) {
  FSemaineMove = -1;
  if (!FDragging) return false;
  FDomaine = FDomaineSauve;
  RecalculerMois();
  // The selection is computed once more from the release point, so a last move that Glisser did
  // not see still counts.
  MettreAJourSelection(SemaineEnX(std::clamp(AX, FConfinement.Left, std::max(FConfinement.Left, FConfinement.Right))),
                       AShift);
  FDragging = false;
  return true;
}

void TModeleDomaine::MettreAJourSelection(int32_t ASemaine, TModificateursDomaine AShift) {
  // Kept before it is overwritten: when a drag from 8 to 12 comes back to 9, week 12 must be
  // redrawn too, although it is no longer in the range.
  const int32_t precedente = FSemaineDrag;
  FSemaineDrag = ASemaine;
  const TypeDomaine r = IntervalleModeleDomaine(FSemaine0, ASemaine) * FMaskDomaine;
  // Read from the saved choice, not the current one, so the gesture keeps one direction
  // throughout. With 5 to 10 saved and anchor 8, reaching 12 in the default mode removes 8 to 12
  // and leaves 5 to 7.
  const bool ancreChoisie = FDomaineSauve.Contient(FSemaine0);
  int32_t premiere = std::min(FSemaine0, ASemaine);
  int32_t derniere = std::max(FSemaine0, ASemaine);
  const auto etendue = [&] {
    // The weeks that differ either way from the saved choice. In these modes a change can fall
    // outside the range from anchor to pointer, for instance when a click on 30 replaces 5 to 10.
    const TypeDomaine difference = (FDomaine - FDomaineSauve) + (FDomaineSauve - FDomaine);
    premiere = difference.EstVide() ? 1 : difference.PremiereSemaine();
    derniere = difference.EstVide() ? 1 : difference.DerniereSemaine();
  };
  switch (ModeEdition) {
    case TypeModeEditionCustomDomaine::meUneSeuleSemaine:
      FDomaine = FMaskDomaine.Contient(ASemaine) ? TypeDomaine::DeSemaine(ASemaine) : TypeDomaine();
      etendue();
      break;
    case TypeModeEditionCustomDomaine::meDomaineCommeListe:
      if (AShift.Ctrl && !AShift.Shift)
        FDomaine = ancreChoisie ? FDomaineSauve - r : FDomaineSauve + r;
      else if (AShift.Shift && !AShift.Ctrl)
        FDomaine = ancreChoisie ? FDomaineSauve + r : FDomaineSauve - r;
      else
        FDomaine = r;
      etendue();
      break;
    default: FDomaine = ancreChoisie ? FDomaineSauve - r : FDomaineSauve + r; break;
  }
  RecalculerMois();
  TRectangle zone;
  UnionRectangles(RectangleSemaine(premiere), RectangleSemaine(derniere), zone);
  UnionRectangles(zone, RectangleSemaine(precedente), FZoneAInvalider);
}

}  // namespace nv
