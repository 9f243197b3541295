// The bullet titles (`TNvCustomPuceTitre`, `TNvPuceTitre`, `TNvSkinPuceTitre`): a one-line label that
// heads a section of a form: a small picture (the bullet), the caption beside it at the bottom of the
// control, and a line from the caption to the far edge.
//
// Layout (`CalculerDispositionPuce`, a plain function of the control's size, the text's height TH (of
// "W") and width, the bullet's size and the line's thickness): the middle line Y = H − TH / 2; left to
// right the bullet lies at the left in a place 6 wider than it, the text after it, the line from 2
// pixels after the text to the right edge, LargeurTrait thick, ending 3 pixels above the bottom; right
// to left (the control's layout direction) the bullet lies at the right, the text before it (from 0 at
// the least), the line from 0 to 5 pixels before the text, reaching the bottom. With VertAutoSize the
// height is max(bullet, TH) + 3. A control without width or height paints nothing.
//
// Painting goes into one off-screen picture copied once: the background (what the parent shows under
// the control when Transparent, on a tab page what the tab widget shows there; Color otherwise), the bullet, the line
// in CouleurTrait ($00B3B3B3 at first), the caption (an "&" underlines the next letter).
//
// The plain title's bullet is its picture (none at first: the text then starts 6 from the left). The
// skinned title takes its bullet from the skin's bullet entry ("puce") the first time it finds one
// (it keeps it for its life, under any later skin data), its pixels of the entry's transparent colour
// left out unless that colour is 0; without an entry, or with an empty rectangle or no picture, the
// bullet is an 8 × 8 disc in $00B3B3B3 on a transparent background. A skin data gives the title Color
// CouleurLight, the line CouleurMoyen1 and, with UseSkinFont, the MF_PUCETITRE font.
//
// Qt widgets (their parent deletes them). Main thread only.
#pragma once

#include <cstdint>
#include <string>

#include <QImage>
#include <QRect>
#include <QWidget>

#include "core/couleurs.h"
#include "ui/controls/skins/nv_skinnable.h"
#include "ui/controls/skins/police.h"

namespace nv {

class TBitmap;

struct TDispositionPuce {
  QRect Puce;   // the bullet's place: the bullet is drawn at its top-left corner
  QRect Texte;  // the caption's rectangle
  QRect Trait;  // the line, filled
};

TDispositionPuce CalculerDispositionPuce(int32_t ALargeur, int32_t AHauteur, int32_t AHauteurTexte,
                                         int32_t ALargeurTexte, int32_t ALargeurPuce, int32_t AHauteurPuce,
                                         int32_t ALargeurTrait, bool ADroiteAGauche);

class TNvCustomPuceTitre : public QWidget {
 public:
  explicit TNvCustomPuceTitre(QWidget* AParent = nullptr);

  bool VertAutoSize() const { return FVerticalAutoSize; }
  void SetVertAutoSize(bool AValue);
  TColor CouleurTrait() const { return FCouleurTraitTitre; }
  void SetCouleurTrait(TColor AValue);
  int32_t LargeurTrait() const { return FLargeurTraitTitre; }
  void SetLargeurTrait(int32_t AValue);
  const std::string& Caption() const { return FCaption; }
  void SetCaption(const std::string& ACaption);
  const TFont& Police() const { return FPolice; }
  void SetPolice(const TFont& APolice);
  // The background's colour, the parent's while ParentColor (setting a colour turns it off).
  TColor Color() const { return FColor; }
  void SetColor(TColor AValue);
  bool ParentColor() const { return FParentColor; }
  void SetParentColor(bool AValue);
  bool Transparent() const { return FTransparent; }
  void SetTransparent(bool AValue);
  const QImage& Picture() const { return FPicture; }

  virtual int32_t LargeurPuce() { return FPicture.width(); }
  virtual int32_t HauteurPuce() { return FPicture.height(); }
  // The bullet to draw; nil when there is none.
  virtual const QImage* GraphiquePuce() { return FPicture.isNull() ? nullptr : &FPicture; }
  // The off-screen picture of the title as it paints it (null when it has no width or height).
  QImage Dessiner();

 protected:
  void paintEvent(QPaintEvent* AEvenement) override;
  void SetPictureInterne(const QImage& AImage) { FPicture = AImage; }

 private:
  bool FVerticalAutoSize = true;
  TColor FCouleurTraitTitre = 0x00B3B3B3;
  int32_t FLargeurTraitTitre = 1;
  QImage FPicture;
  std::string FCaption;
  TFont FPolice{"Arial", 8, {}, clBlack};
  TColor FColor = clBtnFace;
  bool FParentColor = true;
  bool FTransparent = false;
};

class TNvPuceTitre : public TNvCustomPuceTitre {
 public:
  using TNvCustomPuceTitre::TNvCustomPuceTitre;
  // Takes a copy of the picture and repaints.
  void SetPicture(const QImage& AImage);
};

class TNvSkinPuceTitre : public TNvPuceTitre, public TSkinnableDelegue<TNvCustomSkinnable> {
 public:
  explicit TNvSkinPuceTitre(QWidget* AParent = nullptr);
  TNvCustomSkinnable& NvSkinInformations() { return Adaptateur(); }

  int32_t LargeurPuce() override { return FPuceTrouvee ? FPuceRect.width() : 8; }
  int32_t HauteurPuce() override { return FPuceTrouvee ? FPuceRect.height() : 8; }
  const QImage* GraphiquePuce() override;
  bool PuceTrouvee() const { return FPuceTrouvee; }
  TColor TransparentColor() const { return FTransparentColor; }

 protected:
  virtual void InitialiserSkinData(TNvbsSkinData* ASkinData);
  // Reads the skin's bullet entry once.
  void ChargerDonneesPuce();
  void paintEvent(QPaintEvent* AEvenement) override;

 private:
  bool FPuceTrouvee = false;
  const TBitmap* FSkinPicture = nullptr;  // the skin data's, not owned
  TColor FTransparentColor = 0;
  QRect FPuceRect;
};

}  // namespace nv
