// The pictures of the program: `TGraphique` and its four classes, each loaded from its own kind of
// resource: `TBitmap` (bitmap), `TIcon` (icon), `TNvPngImage` (PNG) and `TJPEGImage` (JPEG). A picture
// holds its pixels decoded in a QImage (Qt's image, which needs no display): a bitmap and a JPEG
// image keep them as 32-bit pixels without alpha (QImage::Format_RGB32, bytes blue, green, red and a
// fourth byte Qt keeps at $FF), a PNG image and an icon with their alpha (Format_ARGB32).
//
// A bitmap may be drawn transparently: its pixels of `TransparentColor` are not drawn
// (`Transparent`). A PNG image with alpha is turned into such a bitmap by `InitTransparentBitmap`:
// the image blended over the transparent colour.
//
// A graphic class (`TClasseGraphique`) is the class's name and the making of an empty picture of it;
// the image cache and the resource loader (cache_images.h) take one.
//
// Ownership: a picture owns its pixels (Qt shares them between copies until one is written). Pictures
// are used by one thread at a time; their text is drawn by the windows (fonts need the windowed
// application).
#pragma once

#include <cstdint>

#include <QImage>

#include "core/couleurs.h"
#include "core/objet.h"
#include "core/type_info.h"

namespace nv {

enum class TFontStyle : uint8_t { fsBold, fsItalic, fsUnderline, fsStrikeOut };
using TFontStyles = TEnsemble<TFontStyle, 4>;

class TGraphique : public TObject {
  NV_CLASSE(TGraphique, TObject)
 public:
  // The pixels and the size of the source.
  virtual void Assign(const TGraphique& ASource) { SetImage(ASource.FImage); }
  int32_t Largeur() const { return FImage.width(); }
  int32_t Hauteur() const { return FImage.height(); }
  bool Vide() const { return FImage.isNull() || FImage.width() == 0 || FImage.height() == 0; }
  const QImage& Image() const { return FImage; }
  QImage& Image() { return FImage; }
  // Takes the pixels, converted to the class's pixel format.
  void SetImage(const QImage& AImage);
  // The source's pixels: copied into this picture's own pixels when it holds them alone at the same
  // size and format (no new memory), taken as SetImage does otherwise.
  void CopierPixelsDe(const TGraphique& ASource);
  // A new picture of that size (its former pixels dropped), filled with white; 0 x 0 empties it.
  void SetTaille(int32_t ALargeur, int32_t AHauteur);
  // The pixel format of the class.
  virtual QImage::Format FormatPixels() const { return QImage::Format_ARGB32; }

 private:
  QImage FImage;
};

class TBitmap : public TGraphique {
  NV_CLASSE(TBitmap, TGraphique)
 public:
  void Assign(const TGraphique& ASource) override;
  QImage::Format FormatPixels() const override { return QImage::Format_RGB32; }
  // The pixels as 32-bit pixels (they always are: the pixel format of the class).
  void PasserEn32Bits() { SetImage(Image()); }

  bool Transparent = false;
  TColor TransparentColor = clFuchsia;
};

class TIcon : public TGraphique {
  NV_CLASSE(TIcon, TGraphique)
};

class TNvPngImage : public TGraphique {
  NV_CLASSE(TNvPngImage, TGraphique)
 public:
  // ABitmap takes the image's size, is filled with ATransparentColor, the image blended over it, and
  // becomes transparent with that colour.
  void InitTransparentBitmap(TBitmap& ABitmap, TColor ATransparentColor) const;
  // The colour of the pixels that stand for transparency once the image was drawn on a bitmap
  // (text written on it).
  TColor TransparentColor = clFuchsia;
};

class TJPEGImage : public TGraphique {
  NV_CLASSE(TJPEGImage, TGraphique)
 public:
  QImage::Format FormatPixels() const override { return QImage::Format_RGB32; }
};

// A graphic class: its name and how to create an empty picture of it.
struct TClasseGraphiqueInfo {
  const char* Nom;
  TGraphique* (*Creer)();
};
using TClasseGraphique = const TClasseGraphiqueInfo*;
template <class T>
TClasseGraphique ClasseGraphique() {
  static const TClasseGraphiqueInfo info{T::ClasseStatique().Nom, [] { return static_cast<TGraphique*>(Creer<T>()); }};
  return &info;
}

// The pixel of a QImage colour as a colour $00BBGGRR, and back (opaque).
constexpr TColor CouleurDePixel(QRgb APixel) {
  return RGB(static_cast<uint8_t>(qRed(APixel)), static_cast<uint8_t>(qGreen(APixel)),
             static_cast<uint8_t>(qBlue(APixel)));
}
constexpr QRgb PixelDeCouleur(TColor AColor) { return qRgb(RougeDe(AColor), VertDe(AColor), BleuDe(AColor)); }

}  // namespace nv
