// The skin file ("ZYVSkin2010.skn"): how the skin engine's pictures and entries are stored. Its layout
// is docs/formats/fichier_skin.md: a zip archive holding the description "skin.txt" (UTF-8 text) and
// the pictures it names (BMP, drawn in the "Olive" colour set with $00FF00FF as transparency).
//
// The description gives, in order, the active pictures (each a name and an entry of the archive), then
// one entry per kind of control: the picture it is drawn from, the rectangle of each of its looks
// (normal, hovered, pressed, disabled, focused), its resize mode and its font; and the bullet entry
// "puce" (picture, rectangle, transparent colour).
//
// `LireFichierSkin` refuses a file it cannot read whole with ESkinIllisible, its message saying why
// (not an archive, an entry missing, too large or undecodable, a line it does not understand, a
// picture or a rectangle out of range); nothing is kept of a refused file. `EcrireFichierSkin` writes
// one (the build's picture generator and the tests). Plain functions; no state.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include <QImage>
#include <QRect>

#include "core/couleurs.h"
#include "core/objet.h"

namespace nv {

NV_EXCEPTION(ESkinIllisible, Exception)

// The looks of an entry, in the order of the description's keys.
enum class EnumAspectSkin : uint8_t { Normal, Survol, Enfonce, Desactive, Focus };
inline constexpr int32_t NombreAspectsSkin = 5;

// How an entry's rectangle fills a larger place: stretched, tiled, or its corners kept and its edges
// and middle stretched.
enum class EnumRetaillageSkin : uint8_t { Etirer, Mosaique, Coins };

struct TPoliceEntreeSkin {
  std::string Nom;
  int32_t Taille = 8;
  bool Gras = false;
  bool Italique = false;
  TColor Couleur = clBlack;
};

struct TEntreeSkin {
  std::string Nom;
  int32_t NumeroImage = -1;             // position in the active pictures
  QRect Rectangles[NombreAspectsSkin];  // an absent look is an empty rectangle
  EnumRetaillageSkin Retaillage = EnumRetaillageSkin::Etirer;
  int32_t Coins[4] = {0, 0, 0, 0};  // left, top, right, bottom kept in the Coins mode
  bool AvecPolice = false;
  TPoliceEntreeSkin Police;

  // The rectangle of that look, the normal one when that look is absent.
  QRect Rectangle(EnumAspectSkin AAspect) const;
};

// The bullet of the bullet titles.
struct TEntreeSkinPuce {
  int32_t NumeroImage = -1;
  QRect SkinRect;
  TColor TransparentColor = clFuchsia;
};

struct TDescriptionSkin {
  std::vector<std::pair<std::string, QImage>> Images;  // the active pictures, in order
  std::vector<TEntreeSkin> Entrees;
  bool AvecPuce = false;
  TEntreeSkinPuce Puce;
};

inline constexpr const char* NomDescriptionSkin = "skin.txt";
inline constexpr int32_t TailleMaxEntreeSkin = 16 * 1024 * 1024;
inline constexpr int32_t CoteMaxImageSkin = 4096;

TDescriptionSkin LireFichierSkin(const std::string& ANomFichier);
// The description's text and the pictures, each stored as the BMP entry "images/<name>.bmp" (the text
// names them so). ESkinIllisible when the file cannot be written.
void EcrireFichierSkin(const std::string& ANomFichier, const std::string& ADescription,
                       const std::vector<std::pair<std::string, QImage>>& AImages);

}  // namespace nv
