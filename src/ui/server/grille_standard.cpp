/*
 * Lays out a week grid from the base and paints its cells. InitialiserGrilleSemaine copies what it
 * needs into a TFormeSemaine, sizes the grid, then takes the row titles from TitresLignesSemaine,
 * which reaches the label parameters only through callbacks. SeparateurLigneGrilleStandard uses
 * the same shape together with the cells per line set during the layout, so the layout has to come
 * first. Painting is independent of it: DessinerCelluleStandard chooses between a plain fill and
 * HachurerCellule, with the colours its caller passes in.
 */
#include "ui/server/grille_standard.h"

#include <algorithm>

#include "core/date_heure.h"
#include "engine/domain/jours_ouvres.h"
#include "model/params/parametres_annee.h"
#include "model/params/parametres_configuration.h"
#include "model/params/parametres_grille.h"
#include "model/params/parametres_libelle.h"
#include "model/timetable/base_xi_zyv.h"
#include "model/timetable/table_zyv_conseils.h"
#include "ui/controls/skinned/curseurs_produit.h"

namespace nv {

// The base must have its grid parameters, which are dereferenced without a test; the configuration
// parameters may be null, and the sequences are then not shown.
TFormeSemaine FormeSemaineDe(const TBaseXiZYV& ABase) {
  TFormeSemaine f;
  const TParametresGrille& g = *ABase.FParametresGrille;
  f.JoursParSemaine = static_cast<int32_t>(g.JoursParSemaine());
  f.PlacesParJour = static_cast<int32_t>(g.PlacesParJour());
  // At least 1, because this value serves as a divisor when rows are grouped into sequences.
  f.PlacesParSequence = static_cast<int32_t>(std::max<uint32_t>(1, g.PlacesParSequence()));
  f.SequencesParJour = static_cast<int32_t>(g.SequencesParJour());
  f.FinDemiPension = static_cast<int32_t>(g.DemiPension().FFinDemiPension);
  f.HeuresPleinesApresMidi = g.AvecHeuresPleinesApresMidi();
  f.AfficherSequences = ABase.FParametresConfiguration && ABase.FParametresConfiguration->AfficherSequences();
  return f;
}

// The callbacks capture the pointer to the base's label parameters, not a copy, so they may be
// called only while that object lives, and only if it was not null.
TLibellesSemaine LibellesSemaineDe(const TBaseXiZYV& ABase) {
  const TParametresLibelle* l = ABase.FParametresLibelle;
  TLibellesSemaine libelles;
  libelles.SequenceAffichee = [l](int32_t s) {
    return l->AffichageSequence(static_cast<uint32_t>(s), TypeSortie::Ecran);
  };
  libelles.LibelleSequence = [l](int32_t s) { return l->StrSequence(static_cast<uint32_t>(s)); };
  libelles.HeureDebutAffichee = [l](int32_t p) {
    return l->AffichageHeureLibelle(TypePositionPlage::H_Debut, static_cast<uint32_t>(p), TypeSortie::Ecran);
  };
  libelles.Heure = [l](bool AFin, int32_t p) {
    return l->StrHeureLibelle(AFin ? TypePositionPlage::H_Fin : TypePositionPlage::H_Debut, static_cast<uint32_t>(p));
  };
  return libelles;
}

TListeTitres TitresLignesSemaine(const TFormeSemaine& AForme, int32_t ANombreLignes,
                                 const TLibellesSemaine& ALibelles) {
  TListeTitres titres;
  const int32_t c = std::max(1, AForme.PlacesParSequence);
  if (AForme.AfficherSequences) {
    // r is how far the end of the half-board falls inside a sequence counted from the top of the
    // day: 18 with 4 places per sequence gives 2, and 0 means that the afternoon needs no shift.
    const int32_t r = AForme.FinDemiPension % c;
    for (int32_t i = 0; i < ANombreLignes; ++i) {
      int32_t sequence = -1;
      // Past the last sequence boundary before the half-board's end, the middle rows are shifted
      // by r. With c = 4 and the end at 18, rows 2, 6, 10 and 14 carry sequences 0 to 3; from row
      // 17 on the test becomes i % 4 == 0, so row 20 carries sequence 20 / 4 - 1 = 4, whose places
      // start at row 18.
      if (AForme.HeuresPleinesApresMidi && r > 0 && i > AForme.FinDemiPension - r) {
        const int32_t s = i / c - 1;
        if ((r + c / 2) % c == i % c && i / c > 0 && i / c < AForme.SequencesParJour) sequence = s;
      } else if (i % c == c / 2) {
        sequence = i / c;
      }
      TTitreGrille titre;
      // Rows without a sequence, or whose sequence is not to be displayed, still get an empty
      // title, so that title i stays beside row i.
      if (sequence >= 0 && ALibelles.SequenceAffichee(sequence)) {
        titre.Texte = ALibelles.LibelleSequence(sequence);
        auto infos = std::make_unique<TInfosLibelleSequence>();
        infos->FSequence = sequence;
        titre.Infos = std::move(infos);
      }
      titres.push_back(std::move(titre));
    }
    return titres;
  }
  const int32_t m = std::min(ANombreLignes, AForme.PlacesParJour);
  // The bound is inclusive: n rows have n + 1 lines around them.
  for (int32_t i = 0; i <= ANombreLignes; ++i) {
    TTitreGrille titre;
    if (i <= AForme.PlacesParJour && ALibelles.HeureDebutAffichee(i)) {
      auto infos = std::make_unique<TInfosLibelleHoraire>();
      // The last line has no place starting on it, so it shows the end of the place before: with
      // 10 rows, title 10 is the end hour of place 9, while title 9 is the start hour of place 9.
      infos->FFin = i == m;
      infos->FPlace = i == m ? m - 1 : i;
      titre.Texte = ALibelles.Heure(infos->FFin, infos->FPlace);
      titre.Infos = std::move(infos);
    }
    titres.push_back(std::move(titre));
  }
  return titres;
}

bool InitialiserGrilleSemaine(TCustomGrille& AGrille, const TBaseXiZYV& ABase, const TypeDomaine& ADomaine) {
  // Tested before anything is set on the grid, and before the label callbacks are built, since
  // they use the pointer unchecked.
  if (!ABase.FParametresLibelle || !ABase.FParametresLibelle->LibellesHorairesAssignes()) return false;
  const TFormeSemaine forme = FormeSemaineDe(ABase);
  AGrille.SetRowCount(forme.PlacesParJour);
  AGrille.SetVisibleRow(forme.PlacesParJour);
  AGrille.SetColCount(forme.JoursParSemaine);
  AGrille.SetVisibleCol(forme.JoursParSemaine);
  AGrille.SetCellulesParLigne(forme.PlacesParSequence);
  AGrille.SetDirection(TDirectionStyle::ssVertical);
  std::vector<std::string> jours;
  const TypeJoursOuvres& ouvres = ABase.FParametresGrille->JoursOuvres();
  for (int32_t jour = 0; jour < 7; ++jour) {
    // Closed days get no column, so a column's position can differ from its day index.
    if (!ouvres[static_cast<size_t>(jour)]) continue;
    std::string titre = StrNomJourHebdo(jour, true);
    // A date makes sense only when a single week is edited; with several, the column stands for
    // the same day of each week. Weeks count from 1, so week 3 begins (3 - 1) * 7 = 14 days after
    // the first.
    if (ADomaine.NombreSemaines() == 1 && ABase.FParametresAnnee) {
      const TDateTime date = ABase.FParametresAnnee->DateDebutPremiereSemaine() + (ADomaine.PremiereSemaine() - 1) * 7 +
                             static_cast<int32_t>(jours.size());
      titre += " " + FormaterDate("dd/mm", date);
    }
    jours.push_back(titre);
  }
  AGrille.SetTitreColonnes(TitresDeTextes(jours));
  // A sequence of a single place has no line inside it to carry its title, so the title is centred
  // in the row.
  AGrille.SetVertCadreAdjust(forme.PlacesParSequence == 1 && forme.AfficherSequences ? TCadreAdjust::caCenter
                                                                                     : TCadreAdjust::caBarre);
  AGrille.SetTitreLignes(TitresLignesSemaine(forme, forme.PlacesParJour, LibellesSemaineDe(ABase)));
  AGrille.SetTitreLignesTransparent(true);
  AGrille.SetTitreColonnesTransparent(false);
  ChargerCurseurs();
  return true;
}

bool InitialiserGrilleSemaineComplete(TCustomGrille& AGrille, const TBaseXiZYV& ABase) {
  return InitialiserGrilleSemaine(AGrille, ABase, TypeDomaine::DomainePlein());
}

// With 4 cells per sequence and full afternoon hours from 18, row 18 gives remainder 0 (full
// line), 19 gives 1 (third) and 20 gives 2 (half). Rows before 18 are counted from the top of the
// day. With one cell per sequence the remainder is 0 everywhere, so all lines are full.
TSeparateurGrille SeparateurLigneGrilleStandard(const TCustomGrille& AGrille, TCoordonneeGrille ACellule,
                                                const TFormeSemaine& AForme) {
  const bool verticale = AGrille.Direction() == TDirectionStyle::ssVertical;
  int32_t k = verticale ? ACellule.Ligne : ACellule.Colonne;
  const int32_t nombre = std::max(1, verticale ? AGrille.CellulesParLigne() : AGrille.CellulesParColonne());
  const int32_t o = AForme.HeuresPleinesApresMidi ? AForme.FinDemiPension : 0;
  if (k >= o) k -= o;
  const int32_t reste = k % nombre;
  if (reste == 0) return TSeparateurGrille::ssPlein;
  if (reste == nombre / 2) return TSeparateurGrille::ssDemi;
  return TSeparateurGrille::ssTiers;
}

TCouleursDispo CouleursDispo(bool AAccessibilite) {
  if (!AAccessibilite)
    return {{RGB(0, 128, 0), RGB(255, 191, 0), RGB(255, 0, 0)}, {RGB(0, 255, 0), RGB(255, 255, 0), RGB(255, 0, 0)}};
  // With accessibility on, fills and hatching share the same three colours.
  return {{RGB(0, 204, 0), RGB(255, 204, 0), RGB(153, 0, 0)}, {RGB(0, 204, 0), RGB(255, 204, 0), RGB(153, 0, 0)}};
}

namespace {

// The shift per cell that carries a pattern of period 12 on into the next one. Above 12 it equals
// minus the size modulo 12: a height of 30 gives 12 - 6 = 6, and 30 + 6 is a multiple of 12. The
// size is raised to 1 first so that the modulo never divides by zero.
int32_t Decalage(int32_t ATaille) {
  const int32_t s = std::max(1, ATaille);
  return s > 12 ? 12 - (s % 12) : 12 % s;
}

}  // namespace

void HachurerCellule(ICanevasGrille& ACanevas, const QRect& ARect, int32_t AColonne, int32_t ALigne,
                     const std::array<TColor, NombreTypeAffDispo>& ACouleurs) {
  const int32_t l = ARect.left();
  const int32_t t0 = ARect.top();
  const int32_t r = ARect.left() + ARect.width();
  const int32_t b = ARect.top() + ARect.height();
  const int32_t largeur = r - l;
  const int32_t hauteur = b - t0;
  // Taken from half the width and doubled again in the start position: a width of 40 gives 12 - 20
  // % 12 = 4, hence 8 per column, and 40 + 8 is a multiple of 12.
  const int32_t decalageColonne = Decalage(largeur < 2 ? 1 : largeur / 2);
  const int32_t decalageLigne = Decalage(hauteur);
  const int32_t t = ALigne % 2;
  // Each category draws two adjacent diagonals, so starts 4 apart leave 2 free pixels between
  // categories and no overlap within the period of 12.
  constexpr std::array<int32_t, NombreTypeAffDispo> decalages{3, 7, 11};
  for (size_t k = 0; k < ACouleurs.size(); ++k) {
    if (ACouleurs[k] == clNone) continue;
    ACanevas.SetCouleurStylo(ACouleurs[k]);
    for (int32_t s = (2 * AColonne * decalageColonne + decalages[k] + ALigne * decalageLigne) % 12;
         s < largeur + hauteur; s += 12) {
      for (int32_t u : {s, s + 1}) {
        // Both ends of a segment satisfy x + y = u from the top left corner, cut to the cell. In a
        // cell 40 wide and 30 high, u = 35 starts on the bottom edge at l + 5 and ends on the top
        // edge at l + 35. On odd rows t slides both ends one pixel along the same diagonal.
        const int32_t x0 = u > hauteur ? l + u - hauteur + t : l + t;
        const int32_t y0 = u > hauteur ? b - t : t0 + u - t;
        const int32_t x1 = u > largeur ? r + t : l + u + t;
        const int32_t y1 = u > largeur ? t0 + u - largeur - t : t0 - t;
        ACanevas.Ligne(x0, y0, x1, y1);
      }
    }
  }
}

void DessinerCelluleStandard(ICanevasGrille& ACanevas, const QRect& ARect, const TAffZYV_EditionIndispo& ADonnees,
                             int32_t AColonne, int32_t ALigne, const TCouleursDispo& ACouleurs) {
  // Places are numbered day after day: with 20 places per day, column 2 and row 3 give 43. A
  // number outside the data paints nothing at all.
  const int32_t place = AColonne * ADonnees.PlacesParJour() + ALigne;
  if (place < 0 || place >= ADonnees.NombreCellules()) return;
  std::array<bool, NombreTypeAffDispo> presente{};
  bool uniforme = true;
  for (int32_t k = 0; k < NombreTypeAffDispo; ++k) {
    const TypeDomaine g = ADonnees.GetDomaine(place, static_cast<TypeAffDispo>(k));
    presente[static_cast<size_t>(k)] = !g.EstVide();
    // Empty categories don't count against a plain fill, but one category holding only part of the
    // edited weeks is enough to have the whole cell hatched.
    if (!g.EstVide() && !(g == ADonnees.DomaineEdition())) uniforme = false;
  }
  if (uniforme) {
    // With no category present the cell is filled with clNone; if several hold all the weeks, the
    // first in TypeAffDispo order gives the colour.
    TColor couleur = clNone;
    for (size_t k = 0; k < presente.size(); ++k)
      if (presente[k]) {
        couleur = ACouleurs.Plein[k];
        break;
      }
    ACanevas.Remplir(ARect, couleur);
    return;
  }
  ACanevas.Remplir(ARect, clNone);
  std::array<TColor, NombreTypeAffDispo> hachures{};
  for (size_t k = 0; k < presente.size(); ++k) hachures[k] = presente[k] ? ACouleurs.Hachure[k] : clNone;
  HachurerCellule(ACanevas, ARect, AColonne, ALigne, hachures);
}

}  // namespace nv
