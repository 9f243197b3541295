// The painting of the skinned push button (see nv_skin_button.h): the skin's look over the parent's
// background, in one off-screen picture copied at once, or the plain look without a skin entry.
#include <QImage>
#include <QPainter>

#include "ui/controls/skinned/dessin_controles_skinnes.h"
#include "ui/controls/skinned/nv_skin_button.h"
#include "ui/controls/skinned/outils_couleurs_dessin.h"
#include "ui/controls/skins/nvbs_skin_data.h"

namespace nv {

namespace {

// The entry's client rectangle at the control's size: the control less the widths its corners keep.
QRect ZoneClient(const QRect& AControle, const TEntreeSkin& AEntree) {
  // Only the Coins mode keeps fixed corners; in any other mode the whole control is the client
  // zone. With Coins 4, 3, 4, 3, a 100 by 30 control gives a zone at (4, 3), 92 wide and 24 high.
  if (AEntree.Retaillage != EnumRetaillageSkin::Coins) return AControle;
  return AControle.adjusted(AEntree.Coins[0], AEntree.Coins[1], -AEntree.Coins[2], -AEntree.Coins[3]);
}

QColor CouleurTexte(TColor AColor) { return CouleurQt(AColor); }

}  // namespace

void TNvbsSkinButton::PeindreCaptionEtGlyphe(QPainter& APeintre, const QRect& AZone, bool AEnfonce, bool AActif) {
  // The disabled state is read from the widget and not passed in, so it counts whatever flags the
  // caller gives.
  const int32_t glyphe = NumeroGlypheBouton(AEnfonce, AActif, !isEnabled(), FNumGlyphs);
  DessinerGlypheEtTexte(APeintre, AZone, AEnfonce && AActif, glyphe, FNumGlyphs, FGlyph.get(), Caption(),
                        static_cast<int32_t>(FLayout), FMargin, FSpacing);
}

// Needs the entry that EntreeSkin() returned: SkinData() is used without a test, and the picture
// is found through Entree() while font and colour come from AEntree.
void TNvbsSkinButton::DessinerEtat(QPainter& APeintre, const TEntreeSkin& AEntree, EnumAspectSkin AAspect,
                                   bool AEnfonce, bool AActif, const QRect& AZone) {
  SkinData()->DessinerEntree(APeintre, rect(), Entree(), AAspect);
  // A copy: the bold of a hovered button stays out of the widget's own font.
  QFont police = font();
  if (GetUseSkinFont() && AEntree.AvecPolice) {
    police.setFamily(QString::fromStdString(AEntree.Police.Nom));
    police.setPointSize(AEntree.Police.Taille);
    police.setBold(AEntree.Police.Gras);
    police.setItalic(AEntree.Police.Italique);
  }
  // The entry's font colour in every look but the disabled one (the set's middle shade); hovered and
  // pressed looks are bold.
  TColor couleur = AEntree.AvecPolice ? AEntree.Police.Couleur : clBlack;
  // The disabled test comes first, so a disabled button never turns bold here; a bold asked for by
  // the entry itself stays in every look.
  if (!isEnabled())
    couleur = SkinData()->SkinJeuxCouleurs().CouleurMoyen1;
  else if (AActif)
    police.setBold(true);
  APeintre.setFont(police);
  APeintre.setPen(CouleurTexte(couleur));
  PeindreCaptionEtGlyphe(APeintre, AZone, AEnfonce, AActif);
}

void TNvbsSkinButton::PeindreSansSkin(QPainter& APeintre) {
  const EnumAspectBouton aspect = Aspect();
  const bool enfonce = aspect == EnumAspectBouton::Enfonce;
  TColor cadre = clBtnShadow, fond = clBtnFace;
  if (enfonce) {
    cadre = clNavy;
    fond = 0x00B59385;
  } else if (aspect == EnumAspectBouton::Actif || (hasFocus() && FCanFocused)) {
    // Focus borrows the hovered colours, as the dotted focus rectangle is drawn only with a skin
    // entry.
    cadre = clNavy;
    fond = 0x00D2BDB6;
  }
  // Two fills make the frame: the second leaves a one pixel border, 98 by 28 inside 100 by 30.
  APeintre.fillRect(rect(), CouleurQt(cadre));
  APeintre.fillRect(rect().adjusted(1, 1, -1, -1), CouleurQt(fond));
  APeintre.setFont(font());
  APeintre.setPen(CouleurQt(isEnabled() ? clBtnText : clBtnShadow));
  const int32_t glyphe = NumeroGlypheBouton(FDown, FMouseIn, !isEnabled(), FNumGlyphs);
  DessinerGlypheEtTexte(APeintre, rect(), enfonce, glyphe, FNumGlyphs, FGlyph.get(), Caption(),
                        static_cast<int32_t>(FLayout), FMargin, FSpacing);
}

void TNvbsSkinButton::paintEvent(QPaintEvent*) {
  QImage image(size(), QImage::Format_ARGB32_Premultiplied);
  // A new QImage holds undefined pixels, so it must be cleared before anything is blended into it.
  image.fill(Qt::transparent);
  {
    QPainter peintre(&image);
    const TEntreeSkin* entree = EntreeSkin();
    if (!entree) {
      PeindreSansSkin(peintre);
    } else {
      PeindreFondParent(peintre, this, false);
      QImage aspect(size(), QImage::Format_ARGB32_Premultiplied);
      aspect.fill(Qt::transparent);
      QPainter couche(&aspect);
      // The client zone loses its last column; the looks then grow it by 5 (pressed), 3 (hovered)
      // or 1 pixel, cut to the control. With corners of 8 on 100 by 30 the zone is 83 by 14:
      // pressed gives 93 by 24, normal 85 by 16.
      const QRect client = ZoneClient(rect(), *entree).adjusted(0, 0, -1, 0);
      QRect r = client;
      const EnumAspectBouton look = Aspect();
      // An entry without a disabled picture falls through to the normal one; DessinerEtat still
      // takes the disabled text colour, since it asks isEnabled() itself.
      if (look == EnumAspectBouton::Desactive &&
          !entree->Rectangles[static_cast<size_t>(EnumAspectSkin::Desactive)].isEmpty()) {
        DessinerEtat(couche, *entree, EnumAspectSkin::Desactive, false, false, r);
      } else if (look == EnumAspectBouton::Enfonce) {
        r = client.adjusted(-5, -5, 5, 5).intersected(rect());
        DessinerEtat(couche, *entree, EnumAspectSkin::Enfonce, true, true, r);
      } else if (look == EnumAspectBouton::Actif) {
        r = client.adjusted(-3, -3, 3, 3).intersected(rect());
        DessinerEtat(couche, *entree, EnumAspectSkin::Survol, false, true, r);
      } else {
        r = client.adjusted(-1, -1, 1, 1).intersected(rect());
        DessinerEtat(couche, *entree, EnumAspectSkin::Normal, false, false, r);
      }
      // The layer's painter must be finished before the layer is read as an image.
      couche.end();
      peintre.drawImage(0, 0, aspect);
      // Drawn after the layer, which would cover it, and around r, so it follows the zone of the
      // current look.
      if (hasFocus() && FCanFocused) DessinerRectanglePointille(peintre, r, clWhite, false);
    }
  }
  // The block above has closed the painter on the image, so its content is complete when copied.
  QPainter ecran(this);
  ecran.drawImage(0, 0, image);
}

}  // namespace nv
