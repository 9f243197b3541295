// The pictures (see graphiques.h).
#include "app/graphiques.h"

#include <QPainter>

#include <cstring>

namespace nv {

void TGraphique::SetImage(const QImage& AImage) {
  FImage = AImage.isNull() || AImage.format() == FormatPixels() ? AImage : AImage.convertToFormat(FormatPixels());
}

void TGraphique::CopierPixelsDe(const TGraphique& ASource) {
  const QImage& source = ASource.FImage;
  if (!FImage.isNull() && FImage.isDetached() && source.size() == FImage.size() && source.format() == FImage.format() &&
      source.bytesPerLine() == FImage.bytesPerLine()) {
    std::memcpy(FImage.bits(), source.constBits(), static_cast<size_t>(source.sizeInBytes()));
    return;
  }
  SetImage(source);
}

void TGraphique::SetTaille(int32_t ALargeur, int32_t AHauteur) {
  if (ALargeur <= 0 || AHauteur <= 0) {
    FImage = QImage();
    return;
  }
  FImage = QImage(ALargeur, AHauteur, FormatPixels());
  FImage.fill(Qt::white);
}

void TBitmap::Assign(const TGraphique& ASource) {
  TGraphique::Assign(ASource);
  // varies: a bitmap is assigned from a picture of any class
  if (const auto* bitmap = dynamic_cast<const TBitmap*>(&ASource)) {
    Transparent = bitmap->Transparent;
    TransparentColor = bitmap->TransparentColor;
  }
}

void TNvPngImage::InitTransparentBitmap(TBitmap& ABitmap, TColor ATransparentColor) const {
  QImage fond(Largeur(), Hauteur(), QImage::Format_RGB32);
  fond.fill(PixelDeCouleur(ATransparentColor));
  if (!Vide()) {
    QPainter peintre(&fond);
    peintre.drawImage(0, 0, Image());
  }
  ABitmap.SetImage(fond);
  ABitmap.Transparent = true;
  ABitmap.TransparentColor = ATransparentColor;
}

}  // namespace nv
