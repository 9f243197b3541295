/*
 * Keeps one or two sort cursors on usable columns and decides whether a change is reported as a
 * sort or as an inversion. A drop runs through `Deposer`, `SetNomColonne`, `SetNumeroColonne` and
 * `ColonneTriChangee`, which may call `SetNumeroColonne` again to move the other cursor.
 * `TrisChanges` gathers the sorts touched on the way, and `Inversion` tells a user's drop from a
 * mere re-application of columns. The free functions below convert between bar and list abscissas
 * and limit a dragged cursor.
 */
#include "ui/controls/lists/regles_tri.h"

#include <algorithm>

#include "ui/controls/lists/liste_chaines.h"

namespace nv {

bool TReglesTri::SetNombreTris(int32_t AValue) {
  const int32_t valeur = std::clamp(AValue, 0, 2);
  if (valeur == FNombreTris) return false;
  FNombreTris = valeur;
  return true;
}

std::string TReglesTri::NomColonne(int32_t ANumeroTri) const {
  const int32_t colonne = NumeroColonne(ANumeroTri);
  return colonne > 0 ? FListe.GetNomColonne(static_cast<uint32_t>(colonne)) : std::string();
}

void TReglesTri::SetNomColonne(int32_t ANumeroTri, const std::string& ANom) {
  // Skipped while the cursor has no column, so first placements add up: naming sort 1, then sort 2
  // on another column raises one event with 1 | 2 = 3.
  if (NumeroColonne(ANumeroTri) > 0) TrisChanges = 0;
  SetNumeroColonne(ANumeroTri, FListe.GetNumeroColonneParNom(ANom));
}

bool TReglesTri::Admissible(int32_t ANumeroTri, int32_t AColonne) const {
  // Columns count from 1, so a forbidden column of 0 forbids nothing.
  return AColonne > 0 && AColonne != ColonneInterdite(ANumeroTri) &&
         FListe.EstColonneAffichee(static_cast<uint32_t>(AColonne));
}

void TReglesTri::SetNumeroColonne(int32_t ANumeroTri, int32_t AColonne) {
  if (AColonne <= 0 || AColonne > FListe.TotalColCount()) return;
  int32_t choisie = Admissible(ANumeroTri, AColonne) ? AColonne : 0;
  if (choisie == 0) {
    // The nearest admissible column before it in the column order, else after it.
    const int32_t position = FListe.GetPositionColonne(static_cast<uint32_t>(AColonne));
    // With position 3 hidden and 2 forbidden, 1 is tried next; the positions after 3 come only if
    // that fails too.
    for (int32_t p = position; p >= 1 && choisie == 0; --p) {
      const int32_t colonne = FListe.GetNumeroColonneOrdre(static_cast<uint32_t>(p));
      if (Admissible(ANumeroTri, colonne)) choisie = colonne;
    }
    for (int32_t p = position; p <= FListe.Modele().ColCount() && choisie == 0; ++p) {
      const int32_t colonne = FListe.GetNumeroColonneOrdre(static_cast<uint32_t>(p));
      if (Admissible(ANumeroTri, colonne)) choisie = colonne;
    }
    if (choisie == 0) return;
  }
  const int32_t ancienne = NumeroColonne(ANumeroTri);
  FColonnes[Rang(ANumeroTri)] = choisie;
  // Placed after the store, since the callback receives only the sort number, and even for an
  // unchanged column, which a new layout may have shifted.
  if (PlacerCurseur) PlacerCurseur(ANumeroTri);
  // Re-applying the same column stays silent; only during a drop does it go on, to invert.
  if (!Inversion && ancienne == choisie) return;
  TrisChanges |= BitTri(ANumeroTri);
  ColonneTriChangee(ANumeroTri, false, ancienne, choisie);
}

void TReglesTri::ColonneTriChangee(int32_t ANumeroTri, bool ADoubleClic, int32_t AAncienne, int32_t ANouvelle) {
  if (FNombreTris == 0 || (ANumeroTri == 2 && FNombreTris == 1)) return;
  const bool meme = !ADoubleClic && ANouvelle == AAncienne;
  bool complet = false;
  if (FNombreTris == 2) {
    complet = NumeroColonne(1) > 0 && NumeroColonne(2) > 0;
    const int32_t autre = ANumeroTri == 2 ? 1 : 2;
    if (ANouvelle == NumeroColonne(autre) && Existe(autre)) {
      // Dropped on the other cursor's column: the other takes the column this one left.
      complet = false;
      // Example: cursor 1 goes from column 3 to 5, where cursor 2 stands. Cursor 2 is forbidden 5
      // and sent to 3, and that nested call raises the single sort event, with both bits set.
      SetColonneInterdite(autre, ANouvelle);
      SetNumeroColonne(autre, AAncienne);
      SetColonneInterdite(autre, 0);
    }
  } else {
    complet = NumeroColonne(1) > 0;
  }
  // After a swap the outer call ends here, the nested one having already raised the event.
  if (!complet && !meme) return;
  if (meme && Inversion) {
    if (SurInverserTri) SurInverserTri(TrisChanges);
  } else if (SurTrierColonnes) {
    SurTrierColonnes(TrisChanges);
  }
  Inversion = false;
  if (ApresTri) ApresTri();
  // The form filled the list again in its new order: its selected row is brought into view.
  FListe.AfficherLigneSelectionnee();
}

void TReglesTri::Deposer(int32_t ANumeroTri, const std::string& ANomColonne) {
  Inversion = true;
  SetNomColonne(ANumeroTri, ANomColonne);
  // Cleared here too, because several paths return before `ColonneTriChangee` resets it.
  Inversion = false;
}

void TReglesTri::DoubleClic(int32_t ANumeroTri) {
  TrisChanges = BitTri(ANumeroTri);
  // Old and new column are equal, but the double click flag keeps this from counting as an
  // inversion: it asks for a sort, with this sort's bit alone.
  ColonneTriChangee(ANumeroTri, true, NumeroColonne(ANumeroTri), NumeroColonne(ANumeroTri));
}

void TReglesTri::ActualiserCurseursTri() {
  if (FNombreTris == 2) {
    SetColonneInterdite(1, NumeroColonne(2));
    SetColonneInterdite(2, NumeroColonne(1));
  }
  for (int32_t tri = 1; tri <= 2; ++tri)
    if (Existe(tri)) SetNumeroColonne(tri, NumeroColonne(tri));
  // Lifted again after the layout: a standing ban would push a cursor dropped on the other's
  // column to a neighbour instead of swapping the two.
  SetColonneInterdite(1, 0);
  SetColonneInterdite(2, 0);
}

int32_t LargeurDefilee(const TZyVStringList& AListe) {
  const TModeleListe& modele = AListe.Modele();
  // `LeftCol` counts from 0 and displayed columns from 1. With one fixed column and `LeftCol` 3,
  // it is the position of displayed column 4 less that of column 2: 210 - 60 = 150.
  return AListe.PositionColParNom(AListe.GetNomColonneAffichee(static_cast<uint32_t>(modele.LeftCol() + 1))) -
         AListe.PositionColParNom(AListe.GetNomColonneAffichee(static_cast<uint32_t>(modele.FixedCols() + 1)));
}

int32_t XBandeauVersListe(const TZyVStringList& AListe, int32_t AX) {
  return XBandeauVersListe(AX, AListe.DrawInfo().FixedBoundaryX, LargeurDefilee(AListe));
}

int32_t XListeVersBandeau(const TZyVStringList& AListe, int32_t AX) {
  return XListeVersBandeau(AX, AListe.DrawInfo().FixedBoundaryX, LargeurDefilee(AListe));
}

int32_t GaucheCurseurTri(const TZyVStringList& AListe, int32_t AColonne, int32_t ALargeurImage) {
  const std::string nom = AListe.GetNomColonne(static_cast<uint32_t>(AColonne));
  // A picture wider than its column overhangs equally on both sides: (10 - 20) / 2 = -5.
  return XListeVersBandeau(AListe, AListe.PositionColParNom(nom)) +
         (AListe.GetLargeurColonne(static_cast<uint32_t>(AColonne)) - ALargeurImage) / 2;
}

TGlisserCurseur GlisserCurseur(int32_t AA, int32_t ALargeurImage, int32_t ABarre, int32_t ALargeurCurseur) {
  const int32_t h = ALargeurImage / 2;
  TGlisserCurseur glisser;
  int32_t a = AA;
  // For a picture of 16, a bar of 200 and a cursor of 20: a centre at 5 becomes 9, left 1,
  // scrolling left; a centre at 190 becomes 187, left 179, scrolling right.
  if (a <= h) {
    a = h + 1;
    glisser.Defiler = -1;
  } else if (a - h > ABarre - ALargeurCurseur) {
    a = h + ABarre - ALargeurCurseur - 1;
    glisser.Defiler = 1;
  }
  glisser.Gauche = a - h;
  return glisser;
}

int32_t AbscisseDepot(int32_t AA, int32_t ALargeurImage, int32_t ABarre, int32_t ALargeurCurseur) {
  const int32_t h = ALargeurImage / 2;
  return std::min(std::max(AA, h + 1), ABarre - ALargeurCurseur + h);
}

std::vector<std::string> LibellesMenuTri(const std::vector<std::string>& ALibelles) {
  std::vector<std::string> libelles;
  for (const std::string& libelle : ALibelles) libelles.push_back(libelle.empty() ? LibelleTriParDefaut : libelle);
  return libelles;
}

}  // namespace nv
