// Recolouring of pictures (see bitmap_change_color.h).
#include "ui/controls/skins/bitmap_change_color.h"

#include <algorithm>
#include <cstring>
#include <exception>

namespace nv {

namespace {

// Four pixels, for the runs of one colour (the compiler's vectors: plain code where the machine has
// none).
using TVecteurPixels = uint32_t __attribute__((vector_size(16)));
// Sets the alpha byte of four pixels at once, as recolorer does for single pixels, so that alpha
// plays no part in the comparison.
constexpr TVecteurPixels Opaque = {0xFF000000u, 0xFF000000u, 0xFF000000u, 0xFF000000u};

}  // namespace

// ---------------------------------------------------------------------------------------------------
// TDroitesParMorceaux

void TDroitesParMorceaux::AjoutePoint(double AX, double AY) {
  auto place = FListePoints.begin();
  for (; place != FListePoints.end(); ++place) {
    // The points stay sorted with distinct X, so no segment is vertical. A second point at the
    // same X is dropped: the first one given wins.
    if ((*place)->X() == AX) return;
    if ((*place)->X() > AX) break;
  }
  FListePoints.insert(place, UniqueObjet<TPoint2D>(Creer<TPoint2D>(AX, AY)));
  // The segments were built from the old points; CalculeYFromX rebuilds them when the list is
  // empty.
  FListeEquations.clear();
}

bool TDroitesParMorceaux::CalculeYFromX(double AX, double& AY) {
  try {
    if (FListeEquations.empty()) {
      if (FListePoints.size() < 2) return false;
      for (size_t i = 0; i + 1 < FListePoints.size(); ++i)
        FListeEquations.emplace_back(Creer<TDroite2D>(*FListePoints[i], *FListePoints[i + 1], false));
    }
    // The last segment is the default, so an X beyond the last point extends it, and one before
    // the first point extends the first segment. With points at 0, 40 and 100, X = 60 takes
    // segment 1, and so does 40 itself.
    size_t segment = FListeEquations.size() - 1;
    for (size_t i = 0; i < FListeEquations.size(); ++i)
      if (FListePoints[i + 1]->X() > AX) {
        segment = i;
        break;
      }
    return FListeEquations[segment]->CalcYFromX(AX, AY);
  } catch (const std::exception&) {
    return false;
  }
}

void TDroitesParMorceaux::Clear() {
  FListeEquations.clear();
  FListePoints.clear();
}

// ---------------------------------------------------------------------------------------------------
// TBitmapChangeColor

TBitmapChangeColor::TBitmapChangeColor()
    : FCourbeValeur(Creer<TDroitesParMorceaux>()),
      FCourbeSaturation(Creer<TDroitesParMorceaux>()),
      FAssociationCouleurs(Creer<TAssociationCardinalCardinal>(0u, false)) {}

void TBitmapChangeColor::AjouterCouleursEnCorrespondance(TColor AColorSrc, TColor AColorDest) {
  FAssociationCouleurs->SetValeur(static_cast<uint32_t>(AColorSrc), static_cast<uint32_t>(AColorDest));
  // Remembered answers may no longer hold with the new pair. Zero marks a free slot: the pixels
  // looked up have their alpha set and are never 0.
  FMemoPixel.fill(0);
}

void TBitmapChangeColor::Clear() {
  FAssociationCouleurs->Vider();
  FMemoPixel.fill(0);
  // Curves without points are what makes the next ChangeImage build them again.
  FCourbeValeur->Clear();
  FCourbeSaturation->Clear();
}

// Each pair gives one point to the value curve and one to the saturation curve, from source to
// destination. Other colours are then placed between those points.
void TBitmapChangeColor::ConstruireCourbes() {
  uint32_t source;
  for (bool encore = FAssociationCouleurs->PremiereCle(source); encore;
       encore = FAssociationCouleurs->CleSuivante(source)) {
    double hs, ss, vs, hd, sd, vd;
    TUtilitairesCouleur::RGBtoHSV(static_cast<TColor>(source), hs, ss, vs);
    TUtilitairesCouleur::RGBtoHSV(static_cast<TColor>(FAssociationCouleurs->GetValeur(source)), hd, sd, vd);
    FCourbeValeur->AjoutePoint(vs, vd);
    FCourbeSaturation->AjoutePoint(ss, sd);
    // The hue kept is the first non-zero one among the destinations; NouvelleCouleur gives it to
    // every colour it computes.
    if (FTeinte == 0) FTeinte = hd;
  }
  for (TDroitesParMorceaux* courbe : {FCourbeValeur.get(), FCourbeSaturation.get()}) {
    // The end points are added last, so a pair that already gave a point at 0 or 100 keeps it.
    courbe->AjoutePoint(0, 0);
    courbe->AjoutePoint(100, 100);
  }
}

// The exclusions come first, then the known pairs, then the curves. Black and white are returned
// as they are even when a pair names them, because their test precedes the lookup.
TColor TBitmapChangeColor::NouvelleCouleur(TColor AColor) {
  const TypeCouleurRGB rgb = TUtilitairesCouleur::GetRGB(AColor);
  if (FTransparent && TUtilitairesCouleur::CouleursIdentique(rgb, FColorTransparent)) return AColor;
  if (FIgnoreGris && TUtilitairesCouleur::EstUnNiveauDeGris(rgb)) return AColor;
  const auto cle = static_cast<uint32_t>(AColor);
  if (FChangeSeulementCouleursDuJeuDeCouleur && !FAssociationCouleurs->CleEstPresente(cle)) return AColor;
  if (AColor == clWhite || AColor == clBlack) return AColor;
  if (FAssociationCouleurs->CleEstPresente(cle)) return static_cast<TColor>(FAssociationCouleurs->GetValeur(cle));
  double h, s, v, vDest, sDest;
  TUtilitairesCouleur::RGBtoHSV(AColor, h, s, v);
  if (!FCourbeValeur->CalculeYFromX(v, vDest) || !FCourbeSaturation->CalculeYFromX(s, sDest)) return AColor;
  const TColor nouvelle = TUtilitairesCouleur::HSVtoRGB(FTeinte, sDest, vDest);
  // A computed colour joins the pairs, so the next request finds it directly. A result of 0 is not
  // stored and is computed again.
  if (nouvelle != 0) FAssociationCouleurs->SetValeur(cle, static_cast<uint32_t>(nouvelle));
  return nouvelle;
}

bool TBitmapChangeColor::ChangeImage(TBitmap& ABitmap) {
  if (ABitmap.Vide()) return false;
  try {
    // The pixels are read and written below as 32-bit QRgb values, so the conversion must come
    // first.
    ABitmap.PasserEn32Bits();
    if (FCourbeValeur->NombrePoints() == 0) ConstruireCourbes();
    // One point makes no segment, and the picture is left without recolouring.
    if (FCourbeValeur->NombrePoints() <= 1) return false;
    QImage& image = ABitmap.Image();
    // Pictures are made of runs of one colour: the last pixel's answer is kept (eight pixels at a
    // time while they all repeat it), then the memo.
    QRgb dernier = 0, resultat = 0;
    // The last pixel and its answer are captured by reference, so a run of one colour goes on from
    // one row to the next. The initial 0 equals no pixel with its alpha set, so the first pixel is
    // always looked up.
    auto recolorer = [&](QRgb* APixels, size_t ANombre) {
      size_t i = 0;
      while (i < ANombre) {
        // Eight pixels that all repeat the last one are compared and written as two vectors.
        if (i + 8 <= ANombre) {
          TVecteurPixels a, b;
          // memcpy because a pixel's address need not be aligned on 16 bytes as the vector type
          // expects.
          std::memcpy(&a, APixels + i, sizeof a);
          std::memcpy(&b, APixels + i + 4, sizeof b);
          const TVecteurPixels egaux = (((a | Opaque) == dernier) & ((b | Opaque) == dernier));
          // Each comparison gives a lane of all ones or all zeros, so the result is non-zero only
          // when all eight pixels match.
          if ((egaux[0] & egaux[1] & egaux[2] & egaux[3]) != 0) {
            const TVecteurPixels nouveaux = TVecteurPixels{} + resultat;
            std::memcpy(APixels + i, &nouveaux, sizeof nouveaux);
            std::memcpy(APixels + i + 4, &nouveaux, sizeof nouveaux);
            i += 8;
            continue;
          }
        }
        // Otherwise those pixels one by one.
        for (const size_t fin = std::min(i + 8, ANombre); i < fin; ++i) {
          const QRgb pixel = APixels[i] | 0xFF000000u;
          if (pixel != dernier) {
            dernier = pixel;
            // The product wraps to 32 bits and its top eight bits give a slot from 0 to 255. Two
            // colours may share a slot; the whole pixel stored there tells them apart, and the
            // newer one replaces the older.
            const size_t place = (pixel * 2654435761u) >> 24;
            if (FMemoPixel[place] != pixel) {
              FMemoPixel[place] = pixel;
              FMemoResultat[place] = PixelDeCouleur(NouvelleCouleur(CouleurDePixel(pixel)));
            }
            resultat = FMemoResultat[place];
          }
          APixels[i] = resultat;
        }
      }
    };
    const auto largeur = static_cast<size_t>(image.width());
    // With padding at the end of the rows, a single run would also recolour the padding bytes, so
    // each row is then handled by itself.
    if (static_cast<size_t>(image.bytesPerLine()) == largeur * sizeof(QRgb)) {
      // Rows without padding: the whole picture as one run of pixels.
      recolorer(reinterpret_cast<QRgb*>(image.bits()), largeur * static_cast<size_t>(image.height()));
    } else {
      for (int y = 0; y < image.height(); ++y) recolorer(reinterpret_cast<QRgb*>(image.scanLine(y)), largeur);
    }
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

}  // namespace nv
