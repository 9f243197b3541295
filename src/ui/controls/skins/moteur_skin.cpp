// The skin engine's skin data (see moteur_skin.h).
#include "ui/controls/skins/moteur_skin.h"

#include <algorithm>
#include <cctype>

namespace nv {

namespace {

// Sizes are compared first because `std::equal` is given no end for B. The casts are needed since
// `tolower` is undefined for negative `char` values, as accented bytes can be.
bool EgauxSansCasse(const std::string& A, const std::string& B) {
  return A.size() == B.size() && std::equal(A.begin(), A.end(), B.begin(), [](char a, char b) {
           return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
         });
}

// Empty pieces are normal here: a corner of size 0 or a middle squeezed to nothing gives a
// rectangle without area, which is skipped.
void DessinerMorceau(QPainter& APeintre, const QRect& APlace, const QImage& AImage, const QRect& ASource) {
  if (APlace.isEmpty() || ASource.isEmpty()) return;
  APeintre.drawImage(APlace, AImage, ASource);
}

}  // namespace

int32_t TListeBitmapsNommes::IndexOf(const std::string& ANom) const {
  for (size_t i = 0; i < FItems.size(); ++i)
    if (EgauxSansCasse(FItems[i].first, ANom)) return static_cast<int32_t>(i);
  return -1;
}

void TListeBitmapsNommes::Clear() {
  std::vector<std::pair<std::string, TBitmap*>> items;
  // The items are moved out first, so the list is already empty while the bitmaps are freed.
  // `Free` runs once per entry, so an owning list should hold a given bitmap only once.
  items.swap(FItems);
  if (FOwnsObjects)
    for (auto& [nom, bitmap] : items)
      if (bitmap) bitmap->Free();
}

TDonneesSkin::TDonneesSkin() : FActivePictures(Creer<TObjectList>(true)) {}

TDonneesSkin::~TDonneesSkin() = default;

// `FSkinEffects` is left alone: it is a setting of the caller, not something loaded from the file.
void TDonneesSkin::Vider() {
  FActivePictures->Clear();
  FActivePictureNames.clear();
  FEntrees.clear();
  FAvecPuce = false;
  FPuce = TEntreeSkinPuce();
}

void TDonneesSkin::LoadFromCompressedFile(const std::string& ANomFichier) {
  // Emptying comes before the reading, so an exception from `LireFichierSkin` cannot leave the
  // former skin half in place.
  Vider();
  TDescriptionSkin description = LireFichierSkin(ANomFichier);
  for (auto& [nom, image] : description.Images) {
    auto* bitmap = Creer<TBitmap>();
    bitmap->SetImage(image);
    bitmap->Transparent = true;
    // Picture and name are appended in the same pass, which keeps both lists parallel. The order
    // matters too, as entries refer to their picture by position.
    FActivePictures->Add(bitmap);
    FActivePictureNames.push_back(nom);
  }
  FEntrees = std::move(description.Entrees);
  FAvecPuce = description.AvecPuce;
  FPuce = description.Puce;
}

// An out-of-range number gives null, so an entry with a bad picture number is simply not drawn.
TBitmap* TDonneesSkin::ActivePicture(int32_t ANumero) const {
  if (ANumero < 0 || ANumero >= FActivePictures->Count()) return nullptr;
  return static_cast<TBitmap*>(FActivePictures->Items(ANumero));
}

// The comparison is exact here, case included, unlike the one in `TListeBitmapsNommes`.
int32_t TDonneesSkin::IndexEntree(const std::string& ANom) const {
  for (size_t i = 0; i < FEntrees.size(); ++i)
    if (FEntrees[i].Nom == ANom) return static_cast<int32_t>(i);
  return -1;
}

// The pointer aims into `FEntrees` and is valid only until the next load.
const TEntreeSkin* TDonneesSkin::ChercherEntree(const std::string& ANom) const {
  const int32_t index = IndexEntree(ANom);
  return index < 0 ? nullptr : &FEntrees[static_cast<size_t>(index)];
}

bool TDonneesSkin::DessinerEntree(QPainter& APeintre, const QRect& APlace, const std::string& AEntree,
                                  EnumAspectSkin AAspect) const {
  const TEntreeSkin* entree = ChercherEntree(AEntree);
  const TBitmap* bitmap = entree ? ActivePicture(entree->NumeroImage) : nullptr;
  if (!bitmap || bitmap->Vide() || APlace.isEmpty()) return false;
  const QRect source = entree->Rectangle(AAspect);
  if (source.isEmpty()) return false;
  // The copy holds just the look's rectangle, so the source coordinates below start at 0 and not
  // at the look's place in the picture.
  const QImage image = ImageTransparente(*bitmap, source, bitmap->TransparentColor);
  const QRect tout(0, 0, image.width(), image.height());
  // Stretched pixels keep their colours (no blending between neighbours).
  APeintre.save();
  APeintre.setRenderHint(QPainter::SmoothPixmapTransform, false);
  switch (entree->Retaillage) {
    case EnumRetaillageSkin::Etirer: DessinerMorceau(APeintre, APlace, image, tout); break;
    case EnumRetaillageSkin::Mosaique:
      for (int y = APlace.top(); y <= APlace.bottom(); y += image.height())
        for (int x = APlace.left(); x <= APlace.right(); x += image.width()) {
          // The last tiles are clipped, not squeezed. With a place 25 wide and an image 10 wide,
          // tiles start at 0, 10 and 20, and the third shows only the image's first 5 columns.
          const QRect morceau = QRect(x, y, image.width(), image.height()).intersected(APlace);
          DessinerMorceau(APeintre, morceau, image, QRect(0, 0, morceau.width(), morceau.height()));
        }
      break;
    case EnumRetaillageSkin::Coins: {
      // Nine pieces: the corners kept, the edges stretched along, the middle stretched.
      const int g = std::min(entree->Coins[0], image.width()), h = std::min(entree->Coins[1], image.height());
      const int d = std::min(entree->Coins[2], image.width() - g), b = std::min(entree->Coins[3], image.height() - h);
      // Four cuts on each axis bound three pieces, in the image (xs, ys) and in the place (xc,
      // yc). For an image 30 wide, a place 100 wide at 0, g = 10 and d = 8, xs is 0, 10, 22, 30
      // and xc is 0, 10, 92, 100: the 12 middle columns are stretched to 82. The + 1 is there
      // because `QRect::right()` is the last column inside.
      const int xs[4] = {0, g, image.width() - d, image.width()}, ys[4] = {0, h, image.height() - b, image.height()};
      const int xc[4] = {APlace.left(), APlace.left() + g, APlace.right() + 1 - d, APlace.right() + 1};
      const int yc[4] = {APlace.top(), APlace.top() + h, APlace.bottom() + 1 - b, APlace.bottom() + 1};
      for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 3; ++i)
          DessinerMorceau(APeintre, QRect(QPoint(xc[i], yc[j]), QPoint(xc[i + 1] - 1, yc[j + 1] - 1)), image,
                          QRect(QPoint(xs[i], ys[j]), QPoint(xs[i + 1] - 1, ys[j + 1] - 1)));
      break;
    }
  }
  APeintre.restore();
  return true;
}

QImage ImageTransparente(const TBitmap& ABitmap, const QRect& ARect, TColor ACouleurTransparente) {
  // Works on a copy, so the bitmap is unchanged. The 32-bit format is what allows each line to be
  // read as `QRgb` values.
  QImage image = ABitmap.Image().copy(ARect).convertToFormat(QImage::Format_ARGB32);
  const QRgb transparente = PixelDeCouleur(ACouleurTransparente);
  for (int y = 0; y < image.height(); ++y) {
    auto* ligne = reinterpret_cast<QRgb*>(image.scanLine(y));
    // The pixel's own alpha is forced to opaque for the comparison, so only its colour counts. A
    // match becomes 0, fully transparent.
    for (int x = 0; x < image.width(); ++x)
      if ((ligne[x] | 0xFF000000u) == transparente) ligne[x] = 0;
  }
  return image;
}

}  // namespace nv
