// The product's skin data (see nvbs_skin_data.h).
#include "ui/controls/skins/nvbs_skin_data.h"

#include <algorithm>
#include <cctype>

#include "ui/controls/skins/bitmap_change_color.h"

namespace nv {

namespace {

// Keeps a skin's pictures in step with its current set of colours. The first set received is only
// recorded, with copies of the pictures if the modes ask for them; each later set recolours the
// active pictures and the named bitmaps. The starting point is the current pixels, the reference
// copies or, for the active pictures, a stored result found by its key. Pixels and the set that
// describes them must move together, because that set is the source of the next colour mapping.
// Bitmaps are changed in place, so pointers to them stay valid.
TBitmap* CopieBitmap(const TBitmap& ABitmap) {
  auto* copie = Creer<TBitmap>();
  copie->Assign(ABitmap);
  return copie;
}

// The name, in upper case, holds "MASK" or "CI_": a picture that keeps its colours.
bool GardeSesCouleurs(const std::string& ANom) {
  std::string majuscules = ANom;
  std::transform(majuscules.begin(), majuscules.end(), majuscules.begin(),
                 [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  // The match may be anywhere in the name: "Unmasked" counts as much as "ci_fond".
  return majuscules.find("MASK") != std::string::npos || majuscules.find("CI_") != std::string::npos;
}

// A nil item gives false, which the recolouring loops treat as a failure.
bool EstBitmap(const TObject* AObjet) { return AObjet && AObjet->InheritsFrom(TBitmap::ClasseStatique()); }

}  // namespace

TNvbsSkinData::TNvbsSkinData() : FListeBitmapSkinnes(Creer<TListeBitmapsNommes>(true)) {
  const TFontStyles gras{TFontStyle::fsBold};
  GetFont(EnumModeleFont::MF_RADIO) = TFont("Arial", 8, {}, clBlack);
  GetFont(EnumModeleFont::MF_CHECKBOX) = TFont("Arial", 8, {}, clBlack);
  GetFont(EnumModeleFont::MF_PUCETITRE) = TFont("Arial", 8, {}, clBlack);
  GetFont(EnumModeleFont::MF_PANELTITRE) = TFont("Arial", 8, gras, clWhite);
  GetFont(EnumModeleFont::MF_GROUPBOX) = TFont("Arial", 8, {}, clBlack);
  GetFont(EnumModeleFont::MF_PANELTITRESECONDAIRE) = TFont("Arial", 8, gras, clBlack);
  GetFont(EnumModeleFont::MF_PANELTITREDESACTIVE) = TFont("Arial", 8, gras, TFont().Couleur);
}

TNvbsSkinData::~TNvbsSkinData() = default;

// Slots are created on demand: asking for position 5 of an empty list makes six slots and fills
// only the last. Each font has its own allocation, so a reference returned earlier survives the
// growth of the list.
TFont& TNvbsSkinData::GetFont(EnumModeleFont AType) {
  const auto position = static_cast<size_t>(AType);
  if (FListFont.size() <= position) FListFont.resize(position + 1);
  if (!FListFont[position]) FListFont[position] = std::make_unique<TFont>();
  return *FListFont[position];
}

// The caller owns the returned list. The copies keep the order of the active pictures, since they
// are later matched by index; every item must be a bitmap, as the cast is not checked.
TObjectList* TNvbsSkinData::CopieActivePictures() const {
  auto* copies = Creer<TObjectList>(true);
  for (TObject* image : ActivePictures()->Elements()) copies->Add(CopieBitmap(*static_cast<TBitmap*>(image)));
  return copies;
}

void TNvbsSkinData::RestaurerImagesSkinnesReference() {
  if (!FListeBitmapSkinnesReference) return;
  // Pairs are made by index and stop at the shorter list.
  const int32_t nombre = std::min(FListeBitmapSkinnes->Count(), FListeBitmapSkinnesReference->Count());
  for (int32_t i = 0; i < nombre; ++i) {
    FListeBitmapSkinnes->Objects(i)->CopierPixelsDe(*FListeBitmapSkinnesReference->Objects(i));
    FListeBitmapSkinnes->SetNom(i, FListeBitmapSkinnesReference->Noms(i));
  }
}

void TNvbsSkinData::SetSkinJeuxCouleurs(const TJeuxCouleurs& Value) {
  const bool reference = FModeImage.Contient(EnumModeImageChangementCouleur::MICC_REFERENCE);
  const bool stockage = FModeImage.Contient(EnumModeImageChangementCouleur::MICC_STORE);
  // No source set is known yet, so nothing can be mapped: the pictures are taken to be drawn in
  // this first set already.
  if (FSkinJeuxCouleurs.EstVide()) {
    FSkinJeuxCouleurs = Value;
    if (reference) {
      FSkinJeuxCouleursReference = Value;
      // Copied before any recolouring. Two shades that a set merges into one could not be told
      // apart again from the recoloured pixels; starting from these copies avoids that loss.
      FActivePicturesReference.reset(CopieActivePictures());
      FListeBitmapSkinnesReference.reset(Creer<TListeBitmapsNommes>(true));
      for (int32_t i = 0; i < FListeBitmapSkinnes->Count(); ++i)
        FListeBitmapSkinnesReference->AddObject(FListeBitmapSkinnes->Noms(i),
                                                CopieBitmap(*FListeBitmapSkinnes->Objects(i)));
    }
    if (stockage) {
      if (!FStoredPictures) FStoredPictures = std::make_unique<TStock>();
      FStoredPictures->emplace_back(CleJeuxCouleurs(Value), UniqueObjet<TObjectList>(CopieActivePictures()));
    }
    return;
  }
  // A stored result replaces the recolouring of the active pictures only; the named bitmaps are
  // not in the stock and are still mapped below.
  if (stockage && FStoredPictures) {
    const std::string cle = CleJeuxCouleurs(Value);
    auto stock = std::find_if(FStoredPictures->begin(), FStoredPictures->end(),
                              [&](const auto& AEntree) { return AEntree.first == cle; });
    if (stock != FStoredPictures->end()) {
      const std::vector<TObject*>& stockees = stock->second->Elements();
      for (size_t i = 0; i < stockees.size() && i < ActivePictures()->Elements().size(); ++i)
        static_cast<TBitmap*>(ActivePictures()->Elements()[i])->CopierPixelsDe(*static_cast<TBitmap*>(stockees[i]));
      if (reference) {
        // The source set goes back together with the pixels: with reference A, current set B and
        // new set C, the mapping must be A to C once the bitmaps hold A again.
        FSkinJeuxCouleurs = FSkinJeuxCouleursReference;
        RestaurerImagesSkinnesReference();
      }
      ChangeCouleurBitmap(FListeBitmapSkinnes.get(), FSkinJeuxCouleurs, &Value, false);
      FSkinJeuxCouleurs = Value;
      return;
    }
  }
  if (reference) {
    FSkinJeuxCouleurs = FSkinJeuxCouleursReference;
    if (FActivePicturesReference) {
      const std::vector<TObject*>& copies = FActivePicturesReference->Elements();
      for (size_t i = 0; i < copies.size() && i < ActivePictures()->Elements().size(); ++i)
        static_cast<TBitmap*>(ActivePictures()->Elements()[i])->CopierPixelsDe(*static_cast<TBitmap*>(copies[i]));
    }
    RestaurerImagesSkinnesReference();
  }
  // The temporary list does not own its two items, which therefore outlive it.
  TObjectList deux(false);
  deux.Add(ActivePictures());
  deux.Add(FListeBitmapSkinnes.get());
  ChangeCouleurBitmap(&deux, FSkinJeuxCouleurs, &Value, false);
  // Recorded last, because the call above receives this same field by reference as its source
  // colours.
  FSkinJeuxCouleurs = Value;
}

bool TNvbsSkinData::ChangeCouleurBitmap(TObject* AListBitmapOrBitmap, const TJeuxCouleurs& AJeuxCouleursSource,
                                        PtrJeuxCouleurs APtrJeuxCouleursDest,
                                        bool AChangeSeulementCouleursDuJeuDeCouleur) {
  // A nil destination means the skin's current set.
  const TJeuxCouleurs& destination = APtrJeuxCouleursDest ? *APtrJeuxCouleursDest : FSkinJeuxCouleurs;
  TBitmapChangeColor recoloreur;
  // Only the destination's CouleurSombre decides whether greys take part in the change.
  if (TUtilitairesCouleur::EstUnNiveauDeGris(destination.CouleurSombre)) recoloreur.SetIgnoreNiveauxGris(false);
  recoloreur.SetChangeSeulementCouleursDuJeuDeCouleur(AChangeSeulementCouleursDuJeuDeCouleur);
  recoloreur.AjouterCouleursEnCorrespondance(AJeuxCouleursSource.CouleurSombre, destination.CouleurSombre);
  recoloreur.AjouterCouleursEnCorrespondance(AJeuxCouleursSource.CouleurFoncee, destination.CouleurFoncee);
  recoloreur.AjouterCouleursEnCorrespondance(AJeuxCouleursSource.CouleurMoyen2, destination.CouleurMoyen2);
  recoloreur.AjouterCouleursEnCorrespondance(AJeuxCouleursSource.CouleurMoyen1, destination.CouleurMoyen1);
  recoloreur.AjouterCouleursEnCorrespondance(AJeuxCouleursSource.CouleurClaire, destination.CouleurClaire);
  recoloreur.AjouterCouleursEnCorrespondance(AJeuxCouleursSource.CouleurLegere, destination.CouleurLegere);
  recoloreur.AjouterCouleursEnCorrespondance(AJeuxCouleursSource.CouleurLight, destination.CouleurLight);

  // A list whose first item is a list holds one object per item.
  std::vector<TObject*> objets{AListBitmapOrBitmap};
  if (AListBitmapOrBitmap && AListBitmapOrBitmap->InheritsFrom(TObjectList::ClasseStatique())) {
    const auto* liste = static_cast<const TObjectList*>(AListBitmapOrBitmap);
    // Looking at the first item tells a list of lists from a list of pictures. The two-item list
    // built by SetSkinJeuxCouleurs gives two objects; a plain list of 30 bitmaps stays one object,
    // and an empty list succeeds without work.
    const TObject* premier = liste->Count() > 0 ? liste->Items(0) : nullptr;
    if (premier && (premier->InheritsFrom(TObjectList::ClasseStatique()) ||
                    premier->InheritsFrom(TListeBitmapsNommes::ClasseStatique())))
      objets = liste->Elements();
  }
  bool resultat = true;
  auto recolorer = [&](TObject* AImage) {
    // The first failure stops everything that follows; the pictures already done stay recoloured.
    if (resultat) resultat = EstBitmap(AImage) && recoloreur.ChangeImage(*static_cast<TBitmap*>(AImage));
  };
  for (TObject* objet : objets) {
    if (!resultat) break;
    if (objet && objet->InheritsFrom(TObjectList::ClasseStatique())) {
      const auto* liste = static_cast<const TObjectList*>(objet);
      // Compared by address: the names describe this very list, so a copy of it would have all its
      // pictures recoloured.
      const bool actives = liste == ActivePictures();
      for (int32_t i = 0; i < liste->Count() && resultat; ++i) {
        // A picture beyond the end of the names has nothing to exempt it and is recoloured.
        if (actives && static_cast<size_t>(i) < ActivePictureNames().size() &&
            GardeSesCouleurs(ActivePictureNames()[static_cast<size_t>(i)]))
          continue;
        recolorer(liste->Items(i));
      }
    } else if (objet && &objet->ClassType() == &TListeBitmapsNommes::ClasseStatique()) {
      // The names of this list are not tested, so "MASK" or "CI_" exempts nothing here.
      const auto* liste = static_cast<const TListeBitmapsNommes*>(objet);
      for (int32_t i = 0; i < liste->Count() && resultat; ++i) recolorer(liste->Objects(i));
    } else if (EstBitmap(objet)) {
      recolorer(objet);
    } else {
      // A nil argument also ends here, since it is held as the single object.
      resultat = false;
    }
  }
  return resultat;
}

bool TNvbsSkinData::ChangeCouleurBitmap(TObject* AListBitmapOrBitmap, TColor ACouleurSource, TColor ACouleurDest,
                                        bool AChangeSeulementCouleursDuJeuDeCouleur) {
  TBitmapChangeColor recoloreur;
  recoloreur.SetChangeSeulementCouleursDuJeuDeCouleur(AChangeSeulementCouleursDuJeuDeCouleur);
  recoloreur.AjouterCouleursEnCorrespondance(ACouleurSource, ACouleurDest);
  if (!AListBitmapOrBitmap) return false;
  // The class must match exactly, where the other overload also accepts descendants of TBitmap and
  // TObjectList. No name is tested either, so the active pictures would all be recoloured.
  const TClasse& classe = AListBitmapOrBitmap->ClassType();
  bool resultat = true;
  if (&classe == &TBitmap::ClasseStatique()) return recoloreur.ChangeImage(*static_cast<TBitmap*>(AListBitmapOrBitmap));
  if (&classe == &TObjectList::ClasseStatique()) {
    for (TObject* image : static_cast<TObjectList*>(AListBitmapOrBitmap)->Elements())
      if (resultat) resultat = EstBitmap(image) && recoloreur.ChangeImage(*static_cast<TBitmap*>(image));
    return resultat;
  }
  if (&classe == &TListeBitmapsNommes::ClasseStatique()) {
    const auto* liste = static_cast<TListeBitmapsNommes*>(AListBitmapOrBitmap);
    for (int32_t i = 0; i < liste->Count() && resultat; ++i) resultat = recoloreur.ChangeImage(*liste->Objects(i));
    return resultat;
  }
  return false;
}

void TNvbsSkinData::AddImageASkinnee(TBitmap* ABitmap, const std::string& ANom, bool AChangeCouleur,
                                     PtrJeuxCouleurs APtrJeuxCouleursSrc) {
  ABitmap->Transparent = true;
  ABitmap->TransparentColor = clFuchsia;
  if (AChangeCouleur) {
    // The reference list keeps its own copy, drawn in the source colours: each list owns its bitmaps.
    if (FListeBitmapSkinnesReference) FListeBitmapSkinnesReference->AddObject(ANom, CopieBitmap(*ABitmap));
    // The nil destination brings the bitmap to the skin's current colours, from the given set or,
    // without one, from JeuxCouleursOlive.
    ChangeCouleurBitmap(ABitmap, APtrJeuxCouleursSrc ? *APtrJeuxCouleursSrc : JeuxCouleursOlive(), nullptr, false);
  }
  // The list takes over the caller's bitmap, which the caller must not free.
  FListeBitmapSkinnes->AddObject(ANom, ABitmap);
}

// An unknown name gives nil; a bitmap found still belongs to the list.
TBitmap* TNvbsSkinData::GetImageSkinnee(const std::string& ANomImage) const {
  const int32_t index = FListeBitmapSkinnes->IndexOf(ANomImage);
  return index < 0 ? nullptr : FListeBitmapSkinnes->Objects(index);
}

// The bitmaps must still be in the source colours when this is called. The current set is the
// destination and does not change.
void TNvbsSkinData::ChangeCouleurImagesSkinnes(PtrJeuxCouleurs APtrJeuxCouleursSrc) {
  ChangeCouleurBitmap(FListeBitmapSkinnes.get(), APtrJeuxCouleursSrc ? *APtrJeuxCouleursSrc : JeuxCouleursOlive(),
                      nullptr, false);
}

}  // namespace nv
