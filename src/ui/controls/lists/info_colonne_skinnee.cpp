/*
 * Column descriptors paint through the string list's current painter and return at once when no
 * list or painter is there. A data cell goes from its text source to the shared text drawing,
 * which picks the background first. The colour for cells that cannot be edited is looked up at
 * each drawing, so nothing is cached here.
 */
#include "ui/controls/lists/info_colonne_skinnee.h"

#include <QPainter>

#include "ui/controls/entry/dessin_texte.h"
#include "ui/controls/lists/liste_chaines.h"
#include "ui/controls/skinned/outils_couleurs_dessin.h"
#include "ui/controls/skins/utilitaires_affichage.h"

namespace nv {

void TNvInfoColonneClientGraphique::AfficherTitre(const QRect& ARect, const std::string& AChaine) const {
  QPainter* canvas = ZyvStringList ? ZyvStringList->Canvas() : nullptr;
  if (!canvas) return;
  QFont police = canvas->font();
  police.setBold(true);
  canvas->setFont(police);
  DessinerTexteCentre(*canvas, ARect, AChaine, ZyvStringList->isEnabled());
}

void TNvInfoColonneClientGraphique::AfficherChaine(const TypeInfosCellule& AInfosCellule, bool ACouleurNonEditable,
                                                   const std::string& ATexte, uint16_t AFormat) const {
  QPainter* canvas = ZyvStringList ? ZyvStringList->Canvas() : nullptr;
  if (!canvas) return;
  // A selected cell keeps the brush already set on the painter, so the selection colour wins over
  // the non-editable one.
  if (!(AInfosCellule.State & gdSelected) && ACouleurNonEditable) canvas->setBrush(CouleurQt(CouleurNonEditable()));
  DessinerTexteAvecMarges(*canvas, AInfosCellule.Rect, 2, 2, ATexte, AFormat);
}

TColor TNvInfoColonneSkinnee::CouleurNonEditable() const {
  if (ZyvStringList && ZyvStringList->SurCouleurNonEditable) return ZyvStringList->SurCouleurNonEditable();
  // The qualified name calls the base version directly; an unqualified call would dispatch back
  // here and recurse.
  return TNvInfoColonneClientGraphique::CouleurNonEditable();
}

void TNvInfoColonneZYV_TexteStandard::DessinerCellule(int32_t ACol, int32_t ARow, QRect& ARect,
                                                      TListZyVDrawState AState) {
  TypeInfosCellule infos;
  InitialiserParametresCellule(infos, ACol, ARow, ARect, AState);
  uint16_t format = DT_VCENTER;
  // `GetTexte` may change `format` through its reference, so it must finish before
  // `AfficherChaine` takes the value.
  const std::string texte = GetTexte(ARow, format);
  AfficherChaine(infos, !Editable, texte, format);
  RestituerParametresCellule(ARect, infos);
}

void TNvInfoColonneZYV_TexteStandard::DessinerCelluleTitre(int32_t, int32_t, QRect& ARect, TListZyVDrawState) {
  AfficherTitre(ARect, GetTitre());
}

}  // namespace nv
