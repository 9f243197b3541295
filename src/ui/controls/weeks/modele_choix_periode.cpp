/*
 * Cuts a year of weeks into periods, lays them out as a strip of equal cells and turns clicks into
 * a chosen period. The central state is FDebuts, an ascending list of start weeks rebuilt from the
 * period domain, from which the periods, their rectangles and the period under a click are
 * derived. The layout step also fixes the cell width, so it has to run before points are converted
 * into weeks. A click travels from x to week to period, then through the event, and only then into
 * the mask. In the two-calendar model that event first passes through SelectionDansCalendrier,
 * which empties the other calendar's mask before telling the outside handler.
 */
#include "ui/controls/weeks/modele_choix_periode.h"

#include <algorithm>

namespace nv {

namespace {

TypeDomaine Intervalle(int32_t ADebut, int32_t AFin) {
  TypeDomaine d;
  d.InclureIntervalle(ADebut, AFin);
  return d;
}

TypeDomaine SemainesDeLAnnee() { return Intervalle(1, 52); }

}  // namespace

TTexteAjuste AjusterTexte(const TRectangle& ARect, int32_t ATaille, int32_t AMax, int32_t AMin, bool ACentre,
                          const std::function<void(int32_t ATaille, int32_t& ALargeur, int32_t& AHauteur)>& AMesure) {
  TTexteAjuste resultat{ATaille, ARect, ACentre};
  // A text that is not centred keeps its size and rectangle, and AMesure is never called.
  if (!ACentre) return resultat;
  const int32_t largeurRect = ARect.Right - ARect.Left;
  const int32_t hauteurRect = ARect.Bottom - ARect.Top;
  int32_t largeur = 0, hauteur = 0;
  AMesure(resultat.Taille, largeur, hauteur);
  // Growth stops at the first size that leaves 4 pixels or less, so it can go one step too far;
  // the next loop takes that step back. A size leaving exactly 4 pixels stops both loops.
  while (resultat.Taille < AMax && largeur + 4 < largeurRect && hauteur + 4 < hauteurRect)
    AMesure(++resultat.Taille, largeur, hauteur);
  while (resultat.Taille > AMin && (largeur + 4 > largeurRect || hauteur + 4 > hauteurRect))
    AMesure(--resultat.Taille, largeur, hauteur);
  // Only reachable with the size already at AMin or below, since the shrinking loop otherwise ends
  // with the text fitting. For a rectangle 50 wide, a text of 47 stays centred (51 < 51 is false)
  // and one of 48 does not.
  if (largeurRect + 1 < largeur + 4) {
    resultat.Rectangle.Left += 3;
    resultat.Rectangle.Right -= 3;
    resultat.Centre = false;
  }
  return resultat;
}

// ---------------------------------------------------------------------------------------------------
// TModeleChoixPeriode

TModeleChoixPeriode::TModeleChoixPeriode(TDateTime AAujourdhui)
    : FPremierJour(AAujourdhui), FDernierJour(AAujourdhui + 7.0 * 52 - 1), FMaskDomaine(SemainesDeLAnnee()) {
  SetDernierJour(AAujourdhui + 363);
}

bool TModeleChoixPeriode::SetNombreSemaines(int32_t AValeur) {
  if (AValeur <= 0 || AValeur == FNombreSemaines) return false;
  FNombreSemaines = AValeur;
  // The last day is inclusive: 52 weeks end 363 days after the first day.
  FDernierJour = FPremierJour + 7.0 * AValeur - 1;
  return true;
}

// Moving the first day keeps the number of weeks and shifts the last day with it.
void TModeleChoixPeriode::SetPremierJour(TDateTime AValeur) {
  if (AValeur == FPremierJour) return;
  FPremierJour = AValeur;
  FDernierJour = AValeur + 7.0 * FNombreSemaines - 1;
}

bool TModeleChoixPeriode::SetDernierJour(TDateTime AValeur) {
  // Before the first day the strip would have no week, and its cells no width.
  if (JourEntier(AValeur) < JourEntier(FPremierJour)) return false;
  if (AValeur == FDernierJour) return true;
  FDernierJour = AValeur;
  // A week that has begun counts as a whole one: 363 days apart gives 363 / 7 + 1 = 52 weeks, 364
  // gives 53.
  FNombreSemaines = static_cast<int32_t>((JourEntier(AValeur) - JourEntier(FPremierJour)) / 7 + 1);
  return true;
}

void TModeleChoixPeriode::SetDomainePeriodes(const TypeDomaine& AValeur) {
  // A new calendar has an empty domain and no starts, so setting an empty domain on it leaves it
  // without periods. Emptying a domain that had starts goes on to the next lines and leaves one
  // period from week 1 to week N.
  if (AValeur == FDomainePeriodes) return;
  FDomainePeriodes = AValeur;
  FDebuts.assign(1, 1);
  for (int32_t w = 1; w <= 55; ++w)
    if (AValeur.Contient(w) && w <= FNombreSemaines) FDebuts.push_back(w);
}

std::vector<TypeDomaine> TModeleChoixPeriode::Periodes() const {
  std::vector<TypeDomaine> periodes;
  for (size_t i = 0; i < FDebuts.size(); ++i) {
    // Week N + 1 stands in as the start after the last one. With N = 52, starts 1, 10 and 20 give
    // weeks 1 to 9, 10 to 19 and 20 to 52.
    const int32_t fin = i + 1 < FDebuts.size() ? FDebuts[i + 1] : FNombreSemaines + 1;
    periodes.push_back(Intervalle(FDebuts[i], fin - 1));
  }
  return periodes;
}

TEtatPeriodeChoix TModeleChoixPeriode::EtatPeriode(const TypeDomaine& APeriode) const {
  if (FMaskDomaine == Intervalle(1, FNombreSemaines)) return TEtatPeriodeChoix::SansSelection;
  // A period counts as chosen only if the mask holds all its weeks; one partly covered is not
  // chosen.
  return (APeriode - FMaskDomaine).EstVide() ? TEtatPeriodeChoix::Choisie : TEtatPeriodeChoix::NonChoisie;
}

bool TModeleChoixPeriode::AjouterDomaine(const TypeDomaine& ADomaineEnEntree) {
  TypeDomaine reste = ADomaineEnEntree;
  bool resultat = false;
  bool complet = false;
  // An empty rest ends the walk: it has no run, and taking nothing from it would never end.
  while (!complet && !reste.EstVide()) {
    int debut = 0, fin = 0;
    TMethodesDomaine::Decomposer(reste, debut, fin, complet);
    // The result is overwritten at each run, so the caller learns the outcome of the last run
    // taken. A refused run adds no start but is still removed from the rest, and an empty domain
    // gives false.
    resultat = debut >= 1 && debut <= fin && fin <= FNombreSemaines;
    if (resultat) {
      TypeDomaine periodes = FDomainePeriodes;
      // With N = 52, the run 10 to 19 adds start 20, while 40 to 52 adds start 40 because no week
      // 53 exists to begin the next period.
      periodes.Inclure(fin == FNombreSemaines ? debut : fin + 1);
      SetDomainePeriodes(periodes);
    }
    reste = reste - Intervalle(debut, fin);
  }
  return resultat;
}

void TModeleChoixPeriode::DisposerPanneaux(int32_t AWidth, int32_t AHeight, int32_t AHauteurMois) {
  const int32_t n = FNombreSemaines;
  if (n <= 1) return;
  const int32_t b = LargeurBordure;
  const int32_t ld = LeftDomaine == -1 ? AWidth / 8 : LeftDomaine;
  int32_t w = AWidth;
  if (ld != 0) {
    // The width is cut to a multiple of n plus one pixel, so the cells come out equal. For AWidth
    // 800, ld 100 and 52 weeks: 700 - (699 % 52) = 677, which is 52 cells of 13 and one pixel.
    w = (AWidth - ld) - ((AWidth - ld - 1) % n);
    FLibelle = TPlacement{b, b, AWidth - w, AHeight - 2 * b};
  } else
    FLibelleVisible = false;
  const int32_t gauche = AWidth - w - b;
  if (!InfosMois) {
    FBande = TPlacement{gauche, b, w, AHeight - 2 * b};
    // Without month information the band is parked one pixel large at the bottom right corner,
    // just outside the client area.
    FMois = TPlacement{AWidth, AHeight, 1, 1};
  } else {
    const int32_t h = AHauteurMois + 3;
    if (InfosMoisDessus) {
      FMois = TPlacement{gauche, b, w, h};
      FBande = TPlacement{gauche, b + h, w, AHeight - 2 * b - h};
    } else {
      FMois = TPlacement{gauche, AHeight - 2 * b - AHauteurMois, w, h};
      FBande = TPlacement{gauche, b, w, AHeight - 2 * b - h};
    }
  }
  // This also sets the cell width that clicks and period rectangles rely on. With no label the
  // width has not been cut to whole cells yet, so it happens here.
  FBande.Width = AjusterLargeurCellule(FBande.Width);
}

int32_t TModeleChoixPeriode::AjusterLargeurCellule(int32_t ALargeurBande) {
  // A strip narrower than its weeks still gives each a pixel: the week under a point divides by it.
  FLargeurCellule = std::max((ALargeurBande - 1) / FNombreSemaines, 1);
  return ALargeurBande - ((ALargeurBande - 1) % FNombreSemaines);
}

// AIndice must be below the number of starts, as it is not checked. With cells of 13 and starts 1
// and 10, the first period runs from 1 to 117 and the next begins at 118.
TRectangle TModeleChoixPeriode::RectanglePeriode(size_t AIndice, int32_t AHauteur) const {
  const int32_t a = FDebuts[AIndice];
  const bool derniere = AIndice + 1 == FDebuts.size();
  const int32_t e = derniere ? FNombreSemaines + 1 : FDebuts[AIndice + 1];
  const int32_t l = FLargeurCellule;
  return TRectangle{(a - 1) * l + 1, 0, (e - 1) * l + 1 - (derniere ? 0 : 1), AHauteur};
}

int32_t TModeleChoixPeriode::SemaineEnX(int32_t AX) const {
  // The clamp keeps a point left or right of the strip on the first or last week. With cells of
  // 13, x = 12 gives week 1 and x = 13 gives week 2.
  return std::clamp(AX / FLargeurCellule + 1, 1, FNombreSemaines);
}

bool TModeleChoixPeriode::EstDansBande(int32_t AX, int32_t AY, int32_t AHauteur) const {
  return AX >= 1 && AX <= (FNombreSemaines + 1) * FLargeurCellule + 1 && AY >= 0 && AY <= AHauteur;
}

TypeDomaine TModeleChoixPeriode::DomaineDeSemaine(int32_t ASemaine) const {
  if (ASemaine < 1 || ASemaine > FNombreSemaines) return TypeDomaine();
  for (const TypeDomaine& periode : Periodes())
    if (periode.Contient(ASemaine)) return periode;
  return TypeDomaine();
}

void TModeleChoixPeriode::Cliquer(int32_t AX) {
  FDomaineSelectionne = DomaineDeSemaine(SemaineEnX(AX));
  if (SurSelectionPeriode) SurSelectionPeriode(FDomaineSelectionne);
  // Copied after the event, because the handler receives FDomaineSelectionne by reference and may
  // have changed it.
  FMaskDomaine = FDomaineSelectionne;
  FSelectionne = true;
}

void TModeleChoixPeriode::CliquerLibelle() {
  if (LeftDomaine == 0 || !FSelectionne) return;
  FSelectionne = false;
  FMaskDomaine = SemainesDeLAnnee();
  if (SurSelectionPeriode) SurSelectionPeriode(FMaskDomaine);
}

// Sets the selection without raising the event, so code that reacts to a selection can call it
// without being called again.
void TModeleChoixPeriode::SelectionDirecteDuDomaine(const TypeDomaine& AValeur) {
  if (AValeur != SemainesDeLAnnee()) {
    FDomaineSelectionne = AValeur;
    FMaskDomaine = AValeur;
    FSelectionne = true;
  } else {
    FSelectionne = false;
    FMaskDomaine = AValeur;
  }
}

// ---------------------------------------------------------------------------------------------------
// TModeleChoixPeriodes

TModeleChoixPeriodes::TModeleChoixPeriodes(TDateTime AAujourdhui) {
  for (uint32_t rang = 1; rang <= 2; ++rang) {
    auto calendrier = std::make_unique<TModeleChoixPeriode>(AAujourdhui);
    // No border and no label of their own: each calendar fills the place it is given, and its own
    // CliquerLibelle does nothing.
    calendrier->LargeurBordure = 0;
    calendrier->LeftDomaine = 0;
    calendrier->RangCalendrier = rang;
    // The handler holds this, so the object must stay at the same address, and replacing a
    // calendar's event cuts it off from the other one.
    calendrier->SurSelectionPeriode = [this, rang](TypeDomaine& ADomaine) { SelectionDansCalendrier(rang, ADomaine); };
    FCalendriers[rang - 1] = std::move(calendrier);
  }
}

bool TModeleChoixPeriodes::SetNombreCalendrier(uint32_t AValeur) {
  if (AValeur > 2) return false;
  FNombreCalendrier = AValeur;
  return true;
}

bool TModeleChoixPeriodes::SetNombreSemaines(int32_t AValeur) {
  if (AValeur <= 0 || AValeur == Calendrier(1).NombreSemaines()) return false;
  for (auto& calendrier : FCalendriers) calendrier->SetNombreSemaines(AValeur);
  return true;
}

bool TModeleChoixPeriodes::SetDernierJour(TDateTime AValeur) {
  // Checked once before the loop, so that both calendars take the day or neither does.
  if (JourEntier(AValeur) < JourEntier(Calendrier(1).PremierJour())) return false;
  for (auto& calendrier : FCalendriers) calendrier->SetDernierJour(AValeur);
  return true;
}

void TModeleChoixPeriodes::SetPremierJour(TDateTime AValeur) {
  for (auto& calendrier : FCalendriers) calendrier->SetPremierJour(AValeur);
}

void TModeleChoixPeriodes::DisposerPanneaux(int32_t AWidth, int32_t AHeight, int32_t AHauteurMois) {
  const int32_t k = static_cast<int32_t>(FNombreCalendrier);
  if (k == 0) return;
  const int32_t b = LargeurBordure;
  const int32_t n = FCalendriers[0]->NombreSemaines();
  const int32_t ld = LeftDomaine == -1 ? AWidth / 8 : LeftDomaine;
  // The k calendars share the height left by k + 1 borders. For a height of 100, a border of 4 and
  // two calendars, each gets (100 - 12) / 2 = 44, with tops at 4 and 52.
  const int32_t a = (AHeight - b * (k + 1)) / k;
  const int32_t w = (AWidth - ld) - ((AWidth - ld - 1) % n);
  for (int32_t i = 1; i <= k; ++i) {
    TPlacement& place = FPlacements[static_cast<size_t>(i - 1)];
    place = TPlacement{AWidth - w - b, i * b + a * (i - 1), w, a};
    FCalendriers[static_cast<size_t>(i - 1)]->DisposerPanneaux(w, a, AHauteurMois);
  }
  // The label ends exactly where the calendars begin, at AWidth - w - b.
  FLibelle = TPlacement{b, b, AWidth - FPlacements[0].Width - 2 * b, AHeight - 2 * b};
}

// Runs inside the clicked calendar's Cliquer, before its mask is set. ADomaine is that calendar's
// own selection, so a change by the outside handler flows back into the mask.
void TModeleChoixPeriodes::SelectionDansCalendrier(uint32_t ARang, TypeDomaine& ADomaine) {
  for (uint32_t i = 1; i <= FNombreCalendrier; ++i)
    if (Calendrier(i).RangCalendrier != ARang) Calendrier(i).SetMaskDomaine(TypeDomaine());
  if (SurSelectionPeriode) SurSelectionPeriode(ARang, ADomaine);
  Selectionne = ADomaine != SemainesDeLAnnee() || ARang != 0;
}

bool TModeleChoixPeriodes::SelectionDirecteDuDomaine(uint32_t ACalendrier, const TypeDomaine& ADomaine) {
  if (ACalendrier > 2) return false;
  Selectionne = ADomaine != SemainesDeLAnnee();
  // Rank 0 resets each shown calendar to the whole year; ADomaine then counts only for
  // Selectionne.
  if (ACalendrier != 0)
    Calendrier(ACalendrier).SelectionDirecteDuDomaine(ADomaine);
  else
    for (uint32_t i = 1; i <= FNombreCalendrier; ++i) Calendrier(i).SelectionDirecteDuDomaine(SemainesDeLAnnee());
  return true;
}

bool TModeleChoixPeriodes::AjouterDomaineCalendrier(uint32_t ACalendrier, const TypeDomaine& ADomaine) {
  if (ACalendrier < 1 || ACalendrier > FNombreCalendrier) return false;
  return Calendrier(ACalendrier).AjouterDomaine(ADomaine);
}

void TModeleChoixPeriodes::EffacerLesDomaines(uint32_t ACalendrier) {
  if (ACalendrier < 1 || ACalendrier > FNombreCalendrier) return;
  Calendrier(ACalendrier).EffacerLesDomaines();
  Calendrier(ACalendrier).SetDomaineGrise(TypeDomaine());
}

void TModeleChoixPeriodes::EffacerTousLesDomaines() {
  for (uint32_t i = 1; i <= FNombreCalendrier; ++i) EffacerLesDomaines(i);
}

void TModeleChoixPeriodes::CliquerLibelle() {
  if (LeftDomaine == 0 || !Selectionne) return;
  Selectionne = false;
  for (uint32_t i = 1; i <= FNombreCalendrier; ++i) Calendrier(i).SetMaskDomaine(SemainesDeLAnnee());
  TypeDomaine annee = SemainesDeLAnnee();
  if (SurSelectionPeriode) SurSelectionPeriode(0, annee);
}

bool TModeleChoixPeriodes::LeTexteRentreDansLeDomaine(int32_t ALargeurTexte, const TypeDomaine& ADomaine) const {
  // Multiplying before dividing keeps the fraction of a cell until the end: 10 weeks of a
  // 677-pixel calendar with 52 weeks give 130, so a text of 129 fits and one of 130 does not. The
  // width comes from DisposerPanneaux.
  return ALargeurTexte <
         TMethodesDomaine::CompterSemaines(ADomaine) * FPlacements[0].Width / FCalendriers[0]->NombreSemaines();
}

}  // namespace nv
