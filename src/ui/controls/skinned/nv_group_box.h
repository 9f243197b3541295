// The group boxes (`TNvCustomGroupBox`, `TNvSkinGroupBox`) and the check-box group boxes
// (`TNvCustomCheckBoxGroupBox`, `TNvSkinCheckBoxGroupBox`): a thin rounded outline (the top-left
// corner square, radius 8, border 1 in $00B3B3B3) around a group of controls, with the title in a band
// above it whose middle the outline's top edge passes through.
//
// Layout: the box keeps BorderWidth (at least the outline's border width + its radius × 0.3, rounded
// to the nearest, halves to even: `BorderWidthMinimal`) on every side of its content, and the title
// band (`HauteurBandeTitre`: the height of "W" in the box's font; for the check-box box at least the
// check box's HauteurCadre) above it: the content rectangle (contentsRect) is what a window's client
// area would be, the margins its non-client frame. The box paints the band in its colour, the outline
// from the band's middle down, and its caption opaque over the outline, black when enabled and
// CouleurTitreInactif ($00B3B3B3) when disabled, whatever the font's colour.
//
// The check-box group box has no caption of its own: a `TNvCustomCheckBox`, a child at the top-left
// of the band (top-right right to left), shows it; a click on it toggles it and raises OnCBClick, a
// double click toggles it once. `InitialiserChecked` sets it without OnCBClick. The box does nothing
// else on a click (its children keep their state).
//
// Activation: with GestionActivation (on by default) a change of the box's enabled state is given to
// every descendant (transmetteur_activation.h). The skinned boxes take their colours from the skin of
// their window when first shown or put on a parent outside a form's reading: the border colour
// (CouleurMoyen1) and, for the group box when UseSkinFont, the MF_GROUPBOX font; for the check-box
// box also Color (CouleurLight), the mark's colour (CouleurFoncee), the pressed colour (CouleurMoyen1)
// and the MF_CHECKBOX font, whatever UseSkinFont says.
//
// Qt widgets (their parent deletes them; the check box belongs to its box). Main thread only.
#pragma once

#include <cstdint>
#include <string>

#include <QRegion>
#include <QWidget>

#include "core/couleurs.h"
#include "ui/controls/skinned/nv_check_box.h"
#include "ui/controls/skins/evenements_controles.h"
#include "ui/controls/skins/nv_arrondi.h"
#include "ui/controls/skins/nv_skinnable.h"
#include "ui/controls/skins/police.h"
#include "ui/controls/skins/transmetteur_activation.h"

namespace nv {

class TNvCustomGroupBox : public QWidget, public TArrondiDelegue, public TTransmetteurDelegue {
 public:
  explicit TNvCustomGroupBox(QWidget* AParent = nullptr);
  ~TNvCustomGroupBox() override;

  bool GestionActivation() const { return FGestionActivation; }
  void SetGestionActivation(bool AValue) { FGestionActivation = AValue; }
  int32_t BorderWidth() const { return FBorderWidth; }
  // Kept at least at `BorderWidthMinimal` of the outline.
  void SetBorderWidth(int32_t AValue);
  TColor CouleurTitreInactif() const { return FCouleurTitreInactif; }
  void SetCouleurTitreInactif(TColor AValue);
  virtual const std::string& Caption() const { return FCaption; }
  virtual void SetCaption(const std::string& ACaption);
  const TFont& Police() const { return FPolice; }
  virtual void SetPolice(const TFont& APolice);
  // The band's colour: the parent's while ParentColor (setting a colour turns it off).
  TColor Color() const { return FColor; }
  void SetColor(TColor AValue);
  bool ParentColor() const { return FParentColor; }
  void SetParentColor(bool AValue);
  TNvCustomArrondi& Arrondi() { return TArrondiDelegue::Arrondi(); }
  // The height of "W" in the box's font, and the title band's.
  int32_t HauteurLigne() const;
  virtual int32_t HauteurBandeTitre() const { return HauteurLigne(); }
  // The colour the title is drawn in.
  TColor CouleurTitre() const { return isEnabled() ? clBlack : FCouleurTitreInactif; }
  // The margins of the content (BorderWidth, and the title band above).
  void MettreAJourMarges();

  TNotifyEventControle OnResize;

 protected:
  void paintEvent(QPaintEvent* AEvenement) override;
  void resizeEvent(QResizeEvent* AEvenement) override;
  void changeEvent(QEvent* AEvenement) override;
  QColor CouleurFond() const;

 private:
  QRegion FRegion;
  bool FGestionActivation = true;
  TColor FCouleurTitreInactif = CouleurBordureArrondi;
  int32_t FBorderWidth = 0;
  std::string FCaption;
  TFont FPolice{"Arial", 8, {}, clBlack};
  TColor FColor = clBtnFace;
  bool FParentColor = true;
};

class TNvCustomCheckBoxGroupBox : public TNvCustomGroupBox {
 public:
  explicit TNvCustomCheckBoxGroupBox(QWidget* AParent = nullptr);

  const std::string& Caption() const override { return FCheckBox->Caption(); }
  void SetCaption(const std::string& ACaption) override;
  void SetPolice(const TFont& APolice) override;
  int32_t HauteurBandeTitre() const override;

  bool CBChecked() const { return FCheckBox->Checked(); }
  void SetCBChecked(bool AValue) { FCheckBox->SetChecked(AValue); }
  TCheckBoxState CBState() const { return FCheckBox->State(); }
  void SetCBState(TCheckBoxState AValue) { FCheckBox->SetState(AValue); }
  bool CBAllowGrayed() const { return FCheckBox->AllowGrayed(); }
  void SetCBAllowGrayed(bool AValue) { FCheckBox->SetAllowGrayed(AValue); }
  bool CBEnabled() const { return FCheckBox->isEnabled(); }
  void SetCBEnabled(bool AValue) { FCheckBox->setEnabled(AValue); }
  void InitialiserChecked(bool AChecked) { FCheckBox->InitialiserChecked(AChecked); }
  TColor CouleurCocheCB() const { return FCheckBox->CouleurCoche(); }
  void SetCouleurCocheCB(TColor AValue) { FCheckBox->SetCouleurCoche(AValue); }
  TColor CouleurCadreCB() const { return FCheckBox->CouleurCadre(); }
  void SetCouleurCadreCB(TColor AValue) { FCheckBox->SetCouleurCadre(AValue); }
  TColor CouleurFondCB() const { return FCheckBox->CouleurFondcadre(); }
  void SetCouleurFondCB(TColor AValue) { FCheckBox->SetCouleurFondcadre(AValue); }
  TColor CouleurInactiveCB() const { return FCheckBox->CouleurInactive(); }
  void SetCouleurInactiveCB(TColor AValue) { FCheckBox->SetCouleurInactive(AValue); }
  TColor CouleurClickCB() const { return FCheckBox->CouleurClick(); }
  void SetCouleurClickCB(TColor AValue) { FCheckBox->SetCouleurClick(AValue); }
  int32_t LargeurCadreCB() const { return FCheckBox->LargeurCadre(); }
  void SetLargeurCadreCB(int32_t AValue);
  int32_t HauteurCadreCB() const { return FCheckBox->HauteurCadre(); }
  void SetHauteurCadreCB(int32_t AValue);
  int32_t LargeurCocheCB() const { return FCheckBox->LargeurCoche(); }
  void SetLargeurCocheCB(int32_t AValue);
  int32_t HauteurCocheCB() const { return FCheckBox->HauteurCoche(); }
  void SetHauteurCocheCB(int32_t AValue);
  // The check box's click event.
  void SetOnCBClick(TNotifyEventControle AEvent) { FCheckBox->OnClick = std::move(AEvent); }
  TNvCustomCheckBox* CheckBox() const { return FCheckBox; }
  // Puts the check box at its place in the title band.
  void PlacerCheckBox();

 protected:
  void resizeEvent(QResizeEvent* AEvenement) override;
  void changeEvent(QEvent* AEvenement) override;
  bool eventFilter(QObject* AObjet, QEvent* AEvenement) override;

 private:
  void ChangerTailleCB();

  TNvCustomCheckBox* FCheckBox;  // child, owned by Qt
  bool FDoubleClic = false;      // the release of a double click is eaten
};

class TNvSkinGroupBox : public TNvCustomGroupBox, public TSkinnableDelegue<TNvCustomSkinnable> {
 public:
  explicit TNvSkinGroupBox(QWidget* AParent = nullptr);
  TNvCustomSkinnable& NvSkinInformations() { return Adaptateur(); }

 protected:
  virtual void InitialiserSkinData(TNvbsSkinData* ASkinData);
  void changeEvent(QEvent* AEvenement) override;
};

class TNvSkinCheckBoxGroupBox : public TNvCustomCheckBoxGroupBox, public TSkinnableDelegue<TNvCustomSkinnable> {
 public:
  explicit TNvSkinCheckBoxGroupBox(QWidget* AParent = nullptr);
  TNvCustomSkinnable& NvSkinInformations() { return Adaptateur(); }

 protected:
  virtual void InitialiserSkinData(TNvbsSkinData* ASkinData);
  void changeEvent(QEvent* AEvenement) override;
};

}  // namespace nv
