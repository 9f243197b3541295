/*
 * Prepares what the creation row shows: its images, the leading one for the chosen kind, the
 * label's rectangle and the label's wording. Images must be loaded before one is picked, since the
 * pick returns a pointer into the same `TImagesCreation`, which has to outlive it. The rectangle's
 * width can then serve as the limit when choosing the wording.
 */
#include "ui/controls/lists/ligne_creation.h"

#include "app/cache_images.h"
#include "app/graphiques.h"
#include "core/objet.h"
#include "ui/controls/skins/moteur_skin.h"

namespace nv {

namespace {

QImage ImageCreation(const std::string& ANom) {
  UniqueObjet<TGraphique> image(ChargerGraphiqueDepuisRessource(ClasseGraphique<TBitmap>(), ANom));
  if (!image) return {};
  UniqueObjet<TBitmap> bitmap(Creer<TBitmap>());
  bitmap->Assign(*image);
  return ImageTransparente(*bitmap, QRect(QPoint(0, 0), bitmap->Image().size()), clSilver);
}

}  // namespace

void ChargerBitmapsCreation(TImagesCreation& AImages) {
  // The flag is set even when a resource gave no graphic, so a null image stays and is not tried
  // again.
  if (AImages.Chargees) return;
  AImages.Gauche = ImageCreation("CREATIONGAUCHE");
  AImages.Droite = ImageCreation("CREATIONDROITE");
  AImages.Plus = ImageCreation("CREATIONPLUS");
  AImages.Chargees = true;
}

const QImage* ImageDebutCreation(const TImagesCreation& AImages, TCreateBitmap AKind, const QImage* ACustom) {
  switch (AKind) {
    case TCreateBitmap::cbIndicators: return &AImages.Gauche;
    case TCreateBitmap::cbPlus: return &AImages.Plus;
    case TCreateBitmap::cbCustom: return ACustom;
    default: return nullptr;
  }
}

QRect RectangleLibelleCreation(const TModeleListe& AModele, const TListZyVDrawInfo& AInfo, TCreateBitmap AKind,
                               const QImage* AImageDebut, const QImage* AFlecheDroite) {
  const int32_t rangee = AModele.FixedRows() - 1;
  const TListRect cellule = CellRect(AModele, AInfo, AInfo.LastFullVisibleCol, rangee);
  // With 6 columns, 1 of them fixed at the right, this holds when column 4 is the last fully
  // visible. For a boundary at 300, a 12-pixel leading image and a 10-pixel arrow, the label then
  // runs from 14 to 287, 273 wide.
  const bool derniere = AInfo.LastFullVisibleCol == AModele.ColCount() - AModele.RightFixedCols() - 1;
  int32_t gauche = 0;
  int32_t droite = derniere ? AInfo.FullVisBoundaryX - 1 : AInfo.ListWidth - 1;
  if (AKind != TCreateBitmap::cbNone) {
    if (AModele.LeftCol() == 0 && AImageDebut) gauche += AImageDebut->width() + 2;
    if (AKind == TCreateBitmap::cbIndicators && derniere && AFlecheDroite) droite -= AFlecheDroite->width() + 2;
  }
  return QRect(gauche, cellule.Top, droite - gauche, cellule.Bottom - cellule.Top);
}

std::string TexteLibelleCreation(const std::string& ACourt, const std::string& ALong, const QFontMetrics& AMesure,
                                 int32_t ALargeur) {
  const std::string longue = "< " + ALong + " >";
  // The comparison is strict: a 120-pixel text needs a width of at least 121. The short form is
  // returned unmeasured and may be wider than the space.
  if (!ALong.empty() && AMesure.horizontalAdvance(QString::fromStdString(longue)) < ALargeur) return longue;
  return "< " + ACourt + " >";
}

}  // namespace nv
