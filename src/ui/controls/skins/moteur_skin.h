// The skin engine's skin data (`TDonneesSkin`): a skin file loaded (fichier_skin.h) into the active
// pictures (bitmaps, each with its name in a parallel list) and the entries of the kinds of control,
// and the drawing of an entry's look into a place; plus the named bitmap list the skin data keep their
// product images in (`TListeBitmapsNommes`).
//
// The pictures are drawn in the "Olive" colour set; the product's skin data recolour them in place
// (nvbs_skin_data.h), and every drawing reads them as they are then. $00FF00FF pixels are transparent.
// "Skin effects" (the engine's animations) are a switch kept for the callers; the engine draws none.
//
// A skin data without a loaded file (`Vide`) has no picture and no entry: controls then draw as Qt
// draws them. The skin data own their pictures; drawing borrows them. Main thread only.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include <QPainter>
#include <QRect>

#include "app/graphiques.h"
#include "core/liste_objets.h"
#include "ui/controls/skins/fichier_skin.h"

namespace nv {

// A list of named bitmaps, owning them or not; names compared ignoring case (ASCII).
class TListeBitmapsNommes : public TObject {
  NV_CLASSE(TListeBitmapsNommes, TObject)
 public:
  explicit TListeBitmapsNommes(bool AOwnsObjects = true) : FOwnsObjects(AOwnsObjects) {}
  ~TListeBitmapsNommes() override { Clear(); }

  int32_t Count() const { return static_cast<int32_t>(FItems.size()); }
  const std::string& Noms(int32_t AIndex) const { return FItems.at(static_cast<size_t>(AIndex)).first; }
  TBitmap* Objects(int32_t AIndex) const { return FItems.at(static_cast<size_t>(AIndex)).second; }
  void AddObject(const std::string& ANom, TBitmap* ABitmap) { FItems.emplace_back(ANom, ABitmap); }
  void SetNom(int32_t AIndex, const std::string& ANom) { FItems.at(static_cast<size_t>(AIndex)).first = ANom; }
  // The first entry of that name, -1 when none.
  int32_t IndexOf(const std::string& ANom) const;
  void Clear();

 private:
  bool FOwnsObjects;
  std::vector<std::pair<std::string, TBitmap*>> FItems;
};

class TDonneesSkin : public TObject {
  NV_CLASSE(TDonneesSkin, TObject)
 public:
  TDonneesSkin();
  ~TDonneesSkin() override;

  // Replaces what was loaded by the file's pictures and entries. ESkinIllisible, the skin data left
  // empty, when the file cannot be read.
  void LoadFromCompressedFile(const std::string& ANomFichier);
  bool Vide() const { return FActivePictures->Count() == 0 && FEntrees.empty(); }
  bool SkinEffects() const { return FSkinEffects; }
  void SetSkinEffects(bool AValue) { FSkinEffects = AValue; }

  // The active pictures (bitmaps, owned) and their names, by position.
  TObjectList* ActivePictures() const { return FActivePictures.get(); }
  const std::vector<std::string>& ActivePictureNames() const { return FActivePictureNames; }
  TBitmap* ActivePicture(int32_t ANumero) const;

  const std::vector<TEntreeSkin>& Entrees() const { return FEntrees; }
  // The position of the entry of that name in the entries (the skin's object list), -1 when none.
  int32_t IndexEntree(const std::string& ANom) const;
  const TEntreeSkin* ChercherEntree(const std::string& ANom) const;
  const TEntreeSkinPuce* Puce() const { return FAvecPuce ? &FPuce : nullptr; }

  // Draws that look of the entry into the place (the entry's resize mode), its $00FF00FF pixels left
  // out; false, nothing drawn, when the entry or its picture is missing.
  bool DessinerEntree(QPainter& APeintre, const QRect& APlace, const std::string& AEntree,
                      EnumAspectSkin AAspect) const;

 private:
  void Vider();

  UniqueObjet<TObjectList> FActivePictures;
  std::vector<std::string> FActivePictureNames;
  std::vector<TEntreeSkin> FEntrees;
  bool FAvecPuce = false;
  TEntreeSkinPuce FPuce;
  bool FSkinEffects = true;
};

// The pixels of a rectangle of a bitmap with its pixels of the colour made transparent.
QImage ImageTransparente(const TBitmap& ABitmap, const QRect& ARect, TColor ACouleurTransparente);

}  // namespace nv
