/*
 * Keeps a sorted row of markers in step with a set of start weeks, and lets the mouse create, move
 * or delete those starts. Reconstruire derives the markers from the set and Disposer gives them
 * pixel positions, from which the labels and the hit tests follow. A drag runs through Appuyer,
 * Glisser and Relacher, and only the release changes the set, after asking the request callbacks.
 * FNumeroPeriodeDragging carries the state: 0 when idle, a marker number during a drag, and -1
 * while a drop is being handled.
 */
#include "ui/controls/weeks/modele_periodes.h"

#include <algorithm>

namespace nv {

TModelePeriodesDomaine::TModelePeriodesDomaine(const TModeleDomaine& ADomaine) : FDomaine(ADomaine) { Reconstruire(); }

void TModelePeriodesDomaine::SetDomainePeriodes(const TypeDomaine& AValeur) {
  if (AValeur == FDomainePeriodes) return;
  FDomainePeriodes = AValeur;
  Reconstruire();
  Disposer(FLargeurBande, FHauteurBande);
}

void TModelePeriodesDomaine::Reconstruire() {
  FMarqueurs.clear();
  // This hidden entry exists even for an empty set, so the marker list is never empty and marker k
  // + 1 sits at index k.
  FMarqueurs.push_back(TMarqueurPeriode{1, 0, 0, 0, 0, false});
  const int32_t cellule = FDomaine.LargeurCellule();
  for (int32_t w = 1; w <= 55; ++w) {
    if (!FDomainePeriodes.Contient(w) || w > FDomaine.NombreSemaines()) continue;
    FMarqueurs.push_back(TMarqueurPeriode{w, cellule - 2, cellule, 0, 0, true});
  }
  FEtiquettes.assign(FMarqueurs.size(), TRectangle{});
}

void TModelePeriodesDomaine::PlacerPeriode(TMarqueurPeriode& AMarqueur) const {
  if (AMarqueur.NumeroSemaine <= 0) return;
  const int32_t largeur = AMarqueur.LargeurImage;
  // LargeurImage is the cell width less 2, so largeur + 2 is one cell and the image is centred on
  // the left edge of its week. With 12-pixel cells, week 5 gives 4 * 12 - 5 = 43, and the centre
  // falls on 48.
  int32_t left = (AMarqueur.NumeroSemaine - 1) * (largeur + 2) - largeur / 2;
  if (left < 0) left = 1;
  if (left > FLargeurBande - largeur) left = FLargeurBande - largeur - 1;
  AMarqueur.Left = left;
  AMarqueur.Width = largeur;
}

void TModelePeriodesDomaine::SetNumeroSemaine(TMarqueurPeriode& AMarqueur, int32_t ASemaine) const {
  if (ASemaine <= 0 || ASemaine > FDomaine.NombreSemaines()) return;
  AMarqueur.NumeroSemaine = ASemaine;
  PlacerPeriode(AMarqueur);
}

void TModelePeriodesDomaine::Disposer(int32_t ALargeurBande, int32_t AHauteurBande) {
  FLargeurBande = ALargeurBande;
  FHauteurBande = AHauteurBande;
  const int32_t cellule = FDomaine.LargeurCellule();
  for (TMarqueurPeriode& marqueur : FMarqueurs) {
    marqueur.LargeurImage = cellule - 2;
    marqueur.HauteurImage = cellule;
    PlacerPeriode(marqueur);
  }
  // A lone marker means the year is not divided, so its label gets an empty rectangle.
  if (FEtiquettes.size() == 1) {
    FEtiquettes[0] = TRectangle{};
    return;
  }
  // The labels read the Left and Width just set by PlacerPeriode, so they come after the markers;
  // the last one runs to the end of the strip.
  const int32_t fin = cellule * FDomaine.NombreSemaines() + 1;
  for (size_t k = 0; k < FEtiquettes.size(); ++k) {
    const int32_t gauche = FMarqueurs[k].Left + FMarqueurs[k].Width;
    const int32_t droite = k + 1 < FMarqueurs.size() ? FMarqueurs[k + 1].Left : fin;
    FEtiquettes[k] = TRectangle{gauche, 0, droite, AHauteurBande};
  }
}

int32_t TModelePeriodesDomaine::SemaineToPeriode(int32_t ASemaine) const {
  // Relies on the markers being in ascending week order. With starts 10 and 20, week 9 is in
  // period 1, weeks 10 to 19 in period 2, and week 20 onwards in period 3; a week below 1 matches
  // nothing.
  for (size_t k = 0; k < FMarqueurs.size(); ++k)
    if (ASemaine >= FMarqueurs[k].NumeroSemaine &&
        (k + 1 == FMarqueurs.size() || ASemaine < FMarqueurs[k + 1].NumeroSemaine))
      return static_cast<int32_t>(k + 1);
  return 0;
}

int32_t TModelePeriodesDomaine::PeriodeEnX(int32_t AX) const {
  for (size_t k = 0; k < FMarqueurs.size(); ++k)
    if (FMarqueurs[k].Left < AX && AX < FMarqueurs[k].Left + FMarqueurs[k].Width) return static_cast<int32_t>(k + 1);
  return 0;
}

TColor TModelePeriodesDomaine::CouleurPeriode(int32_t ASemaine, TColor APrecedente) const {
  const int32_t k = SemaineToPeriode(ASemaine);
  return k == 0 ? APrecedente : CouleursPeriodesDomaine[k % 10];
}

bool TModelePeriodesDomaine::Accepte(const std::function<bool(int32_t)>& ARequete, int32_t ASemaine) const {
  // Calling an empty std::function throws, so an unassigned request is tested first.
  return !ARequete || ARequete(ASemaine);
}

void TModelePeriodesDomaine::PostModification() const {
  if (SurPostModificationDomaine) SurPostModificationDomaine();
}

int32_t TModelePeriodesDomaine::Appuyer(int32_t AX) {
  // The callbacks raised during a drop may lead back here; a press is then ignored.
  if (FNumeroPeriodeDragging == -1) return 0;
  const int32_t n = PeriodeEnX(AX);
  FNumeroPeriodeDragging = n;
  if (n < 2) return n;
  const TMarqueurPeriode& m = FMarqueurs[static_cast<size_t>(n - 1)];
  // Distance from the pointer to the marker's centre, kept for the whole drag so that the marker
  // does not jump under the pointer.
  FOffset = m.LargeurImage / 2 + m.Left - AX;
  FSemaine0 = m.NumeroSemaine;
  int32_t bas = -(m.LargeurImage / 2);
  if (n > 2) {
    const TMarqueurPeriode& p = FMarqueurs[static_cast<size_t>(n - 2)];
    bas = p.Left + p.LargeurImage / 2;
  }
  int32_t haut = FDomaine.LargeurCellule() * FDomaine.NombreSemaines() + m.LargeurImage / 2 + 2;
  if (static_cast<size_t>(n) < FMarqueurs.size()) {
    const TMarqueurPeriode& s = FMarqueurs[static_cast<size_t>(n)];
    haut = s.Left + s.LargeurImage / 2 + 1;
  }
  // bas and haut limit the centre; removing the offset turns them into pointer limits. With
  // 12-pixel cells, a marker at Left 43 pressed at 46 has an offset of 2; if the next marker is at
  // Left 79, haut is 85 and the pointer stops at 83.
  FXMin = bas - FOffset;
  FXMax = haut - FOffset;
  return n;
}

void TModelePeriodesDomaine::Glisser(int32_t AX) {
  if (FNumeroPeriodeDragging <= 0) return;
  TMarqueurPeriode& m = FMarqueurs[static_cast<size_t>(FNumeroPeriodeDragging - 1)];
  m.Left = std::clamp(AX, FXMin, std::max(FXMin, FXMax)) + FOffset - m.LargeurImage / 2;
}

void TModelePeriodesDomaine::Relacher(int32_t AX) {
  if (FNumeroPeriodeDragging == -1) return;
  const int32_t n = FNumeroPeriodeDragging;
  if (n < 2) {
    FNumeroPeriodeDragging = 0;
    return;
  }
  Glisser(AX);
  // Set before any callback runs, so that a nested press, drag step or release returns at once.
  FNumeroPeriodeDragging = -1;
  const size_t i = static_cast<size_t>(n - 1);
  const int32_t l = FDomaine.LargeurCellule();
  const int32_t largeur = FMarqueurs[i].LargeurImage;
  const int32_t w0 = FMarqueurs[i].NumeroSemaine;
  const int32_t precedente = FMarqueurs[i - 1].NumeroSemaine;
  const int32_t suivante = i + 1 < FMarqueurs.size() ? FMarqueurs[i + 1].NumeroSemaine : -1;
  const int32_t c = FMarqueurs[i].Left + largeur / 2;
  int32_t w = FDomaine.SemaineEnX(c);
  // Snaps the centre to the nearest cell edge. With 12-pixel cells, a marker at Left 51 whose
  // centre falls in week 5 (edge 48) moves on to week 6, as 49 < 51; at Left 49 it stays on week
  // 5.
  if ((w - 1) * l + 1 < FMarqueurs[i].Left) ++w;
  // The last test that holds says where the weeks go.
  const bool surPrecedente = w == precedente;
  const bool auDelaSuivante = w == suivante || c >= l * FDomaine.NombreSemaines() - largeur / 2;
  const bool supprimer = surPrecedente || auDelaSuivante;
  const bool agrandirPrecedent = auDelaSuivante;
  if (supprimer) {
    if (Accepte(SurRequeteSuppressionPeriode, FSemaine0)) {
      // Raised before the set changes, so the handler still finds the start in DomainePeriodes.
      if (SurSuppressionPeriode) SurSuppressionPeriode(FSemaine0, agrandirPrecedent);
      TypeDomaine periodes = FDomainePeriodes;
      periodes.Exclure(FSemaine0);
      // Rebuilds the marker list, so the index i must not be used after this call.
      SetDomainePeriodes(periodes);
    }
    FNumeroPeriodeDragging = 0;
    PostModification();
    Disposer(FLargeurBande, FHauteurBande);
    return;
  }
  if (w != FSemaine0) {
    // The marker takes its new week before the request is asked, and a refusal puts back w0.
    SetNumeroSemaine(FMarqueurs[i], w);
    if (Accepte(SurRequeteModificationPeriode, FSemaine0)) {
      if (SurModificationPeriode) SurModificationPeriode(FSemaine0, w);
      // The markers stay: the start moves in place.
      if (FSemaine0 >= 1 && FSemaine0 <= 52) FDomainePeriodes.Exclure(FSemaine0);
      if (w >= 1 && w <= 52) FDomainePeriodes.Inclure(w);
    } else
      SetNumeroSemaine(FMarqueurs[i], w0);
  } else if (SurSelectionPeriode)
    SurSelectionPeriode(w);
  PostModification();
  // Replaces the free drag position with the exact place of the marker's week, whether the start
  // moved, was refused or was only selected.
  Disposer(FLargeurBande, FHauteurBande);
  FNumeroPeriodeDragging = 0;
}

void TModelePeriodesDomaine::DoubleClicBande(int32_t AX) {
  const int32_t n = PeriodeEnX(AX);
  if (n == 0) {
    const int32_t l = FDomaine.LargeurCellule();
    int32_t w = FDomaine.SemaineEnX(AX);
    // Past the middle of a cell, the following week is taken: with 12-pixel cells, x = 55 in week
    // 5 gives week 6 because 48 + 6 < 55, while x = 54 keeps week 5.
    if ((w - 1) * l + l / 2 < AX) ++w;
    if (FDomainePeriodes.Contient(w) || !Accepte(SurRequeteCreationPeriode, w)) return;
    TypeDomaine periodes = FDomainePeriodes;
    periodes.Inclure(w);
    SetDomainePeriodes(periodes);
    if (SurCreationPeriode) {
      SurCreationPeriode(w);
      PostModification();
    }
  } else if (AvecSuppressionPeriodeSurDblClick) {
    const int32_t s = FMarqueurs[static_cast<size_t>(n - 1)].NumeroSemaine;
    if (!Accepte(SurRequeteSuppressionPeriode, s)) return;
    // Passing true tells the handler that the previous period takes over the weeks.
    if (SurSuppressionPeriode) SurSuppressionPeriode(s, true);
    TypeDomaine periodes = FDomainePeriodes;
    periodes.Exclure(s);
    SetDomainePeriodes(periodes);
  }
}

void TModelePeriodesDomaine::DoubleClicSemaine(int32_t ASemaine) {
  if (ASemaine == 1) return;
  TypeDomaine periodes = FDomainePeriodes;
  if (FDomainePeriodes.Contient(ASemaine)) {
    if (AvecSuppressionPeriodeSurDblClick && Accepte(SurRequeteSuppressionPeriode, ASemaine)) {
      if (SurSuppressionPeriode) SurSuppressionPeriode(ASemaine, true);
      periodes.Exclure(ASemaine);
      SetDomainePeriodes(periodes);
    }
  } else if (Accepte(SurRequeteCreationPeriode, ASemaine)) {
    periodes.Inclure(ASemaine);
    // A creation is reported after the set has changed, whereas a deletion is reported before.
    SetDomainePeriodes(periodes);
    if (SurCreationPeriode) SurCreationPeriode(ASemaine);
  }
  PostModification();
}

}  // namespace nv
