// The product's skin data (`TNvbsSkinData`): the skin engine's skin data (moteur_skin.h) extended with
// a colour set its pictures are recoloured to, the product's named skinned images that follow that
// set, and the fonts of the makers' own controls.
//
// Colour sets: a skin data starts with none (all colours 0). The first set given only records the
// colours the pictures are drawn in; each later set recolours the active pictures and the skinned
// images from the current set to the new one (`SetSkinJeuxCouleurs`):
//   - reference mode (the default): the pictures as they were at the first set are kept, and every
//     change recolours from them (no drift over many changes);
//   - store mode: a copy of the active pictures of the first set is kept under its key (only the
//     first set is ever stored), so returning to it restores the pictures as loaded;
//   - neither: each change recolours the pictures of the previous change.
// Active pictures whose names contain "MASK" or "CI_" (any case) keep their colours. A destination set
// whose darkest shade is a grey recolours greys too.
//
// Ownership: the skin data own their pictures, skinned images (each bitmap once, whatever the mode),
// reference copies, stored copies and fonts; `GetImageSkinnee` lends the image itself. Main thread.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/graphiques.h"
#include "core/jeux_couleurs.h"
#include "core/type_info.h"
#include "ui/controls/skins/moteur_skin.h"
#include "ui/controls/skins/police.h"

namespace nv {

// The fonts of the makers' controls.
enum class EnumModeleFont : uint8_t {
  MF_RADIO,
  MF_CHECKBOX,
  MF_PUCETITRE,
  MF_PANELTITRE,
  MF_GROUPBOX,
  MF_PANELTITRESECONDAIRE,
  MF_PANELTITREDESACTIVE
};
inline constexpr size_t NombreModelesFont = 7;

enum class EnumModeImageChangementCouleur : uint8_t { MICC_VOLEE, MICC_REFERENCE, MICC_STORE };
using EnumModesImageChangementCouleur = TEnsemble<EnumModeImageChangementCouleur, 3>;

class TNvbsSkinData : public TDonneesSkin {
  NV_CLASSE(TNvbsSkinData, TDonneesSkin)
 public:
  TNvbsSkinData();
  ~TNvbsSkinData() override;

  // The font of that model, owned by the skin data (callers copy it).
  TFont& GetFont(EnumModeleFont AType);

  const TJeuxCouleurs& SkinJeuxCouleurs() const { return FSkinJeuxCouleurs; }
  void SetSkinJeuxCouleurs(const TJeuxCouleurs& Value);
  EnumModesImageChangementCouleur ModeGestionImage() const { return FModeImage; }
  void SetModeGestionImage(EnumModesImageChangementCouleur AMode) { FModeImage = AMode; }

  // Recolours a bitmap (TBitmap), a list of bitmaps (TObjectList), a named bitmap list
  // (TListeBitmapsNommes), or a list of such lists, from the source set to the destination set (the
  // current one when nil). False for any other object, and from the first picture that cannot be
  // recoloured (an empty one): the pictures after it stay as they are.
  bool ChangeCouleurBitmap(TObject* AListBitmapOrBitmap, const TJeuxCouleurs& AJeuxCouleursSource,
                           PtrJeuxCouleurs APtrJeuxCouleursDest, bool AChangeSeulementCouleursDuJeuDeCouleur);
  // The same with one correspondence, for a bitmap, a list of bitmaps or a named bitmap list (exact
  // classes); an empty list gives true.
  bool ChangeCouleurBitmap(TObject* AListBitmapOrBitmap, TColor ACouleurSource, TColor ACouleurDest,
                           bool AChangeSeulementCouleursDuJeuDeCouleur);

  // Makes the bitmap transparent ($00FF00FF) and appends it under the name; the skin data own it. With
  // AChangeCouleur, it is recoloured from the source set ("Olive" when nil) to the current one, and a
  // copy of it joins the reference images when they exist.
  void AddImageASkinnee(TBitmap* ABitmap, const std::string& ANom, bool AChangeCouleur,
                        PtrJeuxCouleurs APtrJeuxCouleursSrc);
  // The image of the first entry of that name (ignoring case), nil when none.
  TBitmap* GetImageSkinnee(const std::string& ANomImage) const;
  // Recolours every skinned image from the source set ("Olive" when nil) to the current one.
  void ChangeCouleurImagesSkinnes(PtrJeuxCouleurs APtrJeuxCouleursSrc);
  const TListeBitmapsNommes& ListeBitmapSkinnes() const { return *FListeBitmapSkinnes; }

 private:
  // A list of copies of the active pictures.
  TObjectList* CopieActivePictures() const;
  // The skinned images take the content and names of their reference copies.
  void RestaurerImagesSkinnesReference();

  TJeuxCouleurs FSkinJeuxCouleurs;
  TJeuxCouleurs FSkinJeuxCouleursReference;
  UniqueObjet<TObjectList> FActivePicturesReference;  // nil outside reference mode
  // Store mode: one entry per colour-set key, each an owned list of owned bitmaps; nil when none.
  using TStock = std::vector<std::pair<std::string, UniqueObjet<TObjectList>>>;
  std::unique_ptr<TStock> FStoredPictures;
  std::vector<std::unique_ptr<TFont>> FListFont;  // by model
  EnumModesImageChangementCouleur FModeImage{EnumModeImageChangementCouleur::MICC_REFERENCE};
  UniqueObjet<TListeBitmapsNommes> FListeBitmapSkinnes;
  UniqueObjet<TListeBitmapsNommes> FListeBitmapSkinnesReference;  // nil outside reference mode
};

}  // namespace nv
