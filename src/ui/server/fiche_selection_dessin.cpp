// The selection form's drawing of its list's cells (`TFicheSelection::DessinerCellule`, fiche_selection.h).
#include <QPainter>

#include "core/textes_traduits.h"
#include "engine/domain/choix_contraintes.h"
#include "engine/domain/table_selection.h"
#include "ui/controls/entry/dessin_texte.h"
#include "ui/controls/lists/nv_skin_liste.h"
#include "ui/controls/skinned/outils_couleurs_dessin.h"
#include "ui/controls/skins/utilitaires_affichage.h"
#include "ui/server/fiche_selection.h"
#include "ui/server/panneau_choix_contraintes.h"
#include "ui/server/panneau_mef_selection.h"

namespace nv {
namespace {

using GS = TypeGenreSelection;

}  // namespace

void TFicheSelection::DessinerCellule(int32_t ARow, QRect& ARect, uint8_t AEtat) {
  QPainter* canvas = ListeSelection->Liste().Canvas();
  TContexteSelection& contexte = Contexte();
  if (!canvas || contexte.GenreSelectionCourant == GS::SelectionSimple) return;
  const uint32_t rangee = ListeSelection->Liste().Modele().NumeroDeLigne(ARow);
  if (contexte.EstTitreCalendrier(rangee)) {
    // A calendar's title: the first title row is calendar 1's unless only calendar 2's lines show.
    const uint32_t premiere = contexte.SelectionAvecAucun ? 2 : 1;
    const bool deuxieme = rangee != premiere || contexte.DecalageCalendrier2() == 1;
    PeindreTitre(*canvas, ARect);
    DessinerTexte(*canvas, ARect.adjusted(3, 0, -2, 0), deuxieme ? "Calendrier 2" : "Calendrier 1",
                  DT_LEFT | DT_VCENTER);
    return;
  }
  if (!contexte.AllerALigne(rangee)) return;
  const TypeSelection ligne = contexte.Table().ArticleCourant();
  std::string texte;
  if (ligne.EstCategorie) {
    texte = (ligne.EstDeployee ? "- " : "+ ") + ligne.NomCategorie;
    if (!(AEtat & gdSelected)) PeindreTitre(*canvas, ARect);
  } else if (contexte.EstLigneAucun(ligne)) {
    texte = TexteTraduitOuDefaut("FicSelecAucun", "Aucun");
  } else {
    texte = contexte.LibelleDeLigne(BaseSelection(), ligne);
  }
  // A candidate's diagnostics: a mark of each row's legend colour at the cell's right.
  int32_t marques = 0;
  if (ligne.Diagnostics.any())
    for (const TypeDescriptionLigneContrainte& d : LignesContraintes()) {
      const TypeDiagnostics groupe = GroupeDeLigne(d.Ligne, d.Ligne == TypeLigneContrainte::Voeux ? -1 : d.Tag);
      bool touche = d.Ligne == TypeLigneContrainte::Voeux && ligne.Diagnostics.test(2);
      for (size_t n = 0; n < ligne.Diagnostics.size() && !touche; ++n)
        touche = ligne.Diagnostics.test(n) && groupe.Contient(static_cast<TypeDiagnostic>(n));
      if (!touche) continue;
      ++marques;
      const QRect marque(ARect.right() - 2 - 9 * marques, ARect.center().y() - 3, 7, 7);
      canvas->fillRect(marque, CouleurQt(CouleurLegende(d.Ligne)));
    }
  // A line's MEF conformity: its name in the legend's colour.
  if (OptionsGenreSelection(contexte.GenreSelectionCourant).AvecConformiteMEF && !(AEtat & gdSelected) &&
      ligne.ConformeMEF != TypeConformiteMEF::cfIndefinie)
    canvas->setPen(CouleurQt(CouleurConformiteMEF(ligne.ConformeMEF)));
  DessinerTexte(*canvas, ARect.adjusted(3 + 10 * static_cast<int32_t>(ligne.Niveau), 0, -2 - 9 * marques, 0), texte,
                DT_LEFT | DT_VCENTER);
}

void TFicheSelection::PeindreTitre(QPainter& ACanvas, const QRect& ARect) {
  // The list's title colours; before its skin both are one grey, and the text is then white.
  const QObject* interne = &ListeSelection->Liste();
  const TColor fond = TNvSkinListe::GetCouleurCelluleTitre(interne);
  const TColor texte = TNvSkinListe::GetCouleurFontTitre(interne);
  ACanvas.fillRect(ARect, CouleurQt(fond));
  ACanvas.setPen(CouleurQt(texte == fond ? clWhite : texte));
}

}  // namespace nv
