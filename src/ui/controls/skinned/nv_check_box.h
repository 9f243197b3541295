// The library's own check box and radio button (`TNvCustomCheckBox`, `TNvCustomRadioButton` over
// `TNvCustomCBRB`, and their skinned classes `TNvSkinCheckBox`, `TNvSkinRadioButton`): widgets that
// draw everything themselves (a square or round box before the caption, after it right to left), with
// colours of their own, an optional transparent background, a size that follows the caption, word wrap
// and a dotted focus frame.
//
// States: unchecked, checked, grayed (`TCheckBoxState`); Checked is true only when checked. The plain
// setters (`SetChecked`, `SetState`) raise OnClick through `EtatChange`; `InitialiserChecked` and
// `InitialiserEtat` set the value silently (a radio button then leaves its group alone). A click moves
// a check box unchecked → (grayed when AllowGrayed) → checked → unchecked, and checks an unchecked
// radio button, which unchecks the radio buttons of the same GroupeIndex among its siblings (never
// those of another parent) and takes them out of the Tab order; the unchecked ones raise nothing.
//
// Input: a left press takes the focus and shows the pressed box; the release over the control clicks.
// A second quick click on a check box is a click (a double click toggles twice); on a radio button it
// is OnDblClick. Space or Enter released on a focused, enabled check box clicks it (the radio button
// ignores them); the caption's accelerator (Alt + letter) focuses the control and clicks it. A radio
// button that takes the focus from another radio button clicks itself; the arrow keys move the focus
// to the previous or next enabled radio button among its siblings.
//
// Sizes (`TailleAutoCBRB`, a plain function of the line height H of "W" in the control's font): height
// max(text height + 2, box height) + 4, width text width + box width + 2 (+ 12 with a caption) for
// the check box, text width + diameter + 12 for the radio button. The box sizes keep their limits:
// box height at least 4, width 5, mark height 2, width 3, each side pulling the other.
//
// The skinned classes take Color (unless ParentColor), the mark's colour and, for the check box, the
// pressed colour from their skin data's colour set, and the skin's check-box or radio font when the
// adapter's UseSkinFont is on.
//
// Qt widgets (their parent deletes them). Main thread only.
#pragma once

#include <cstdint>
#include <string>

#include <QWidget>

#include "core/couleurs.h"
#include "ui/controls/skins/evenements_controles.h"
#include "ui/controls/skins/nv_skinnable.h"
#include "ui/controls/skins/police.h"

namespace nv {

enum class TCheckBoxState : uint8_t { cbUnchecked, cbChecked, cbGrayed };

// The size an auto-sized control takes: ATexte is the caption's measure (width, height), ALargeurBoite
// and AHauteurBoite the box's, AAllocation the room beside the box (2 + 12 with a caption for a check
// box, 12 for a radio button).
QSize TailleAutoCBRB(QSize ATexte, int32_t ALigne, int32_t ALargeurBoite, int32_t AHauteurBoite, int32_t AAllocation);

class TNvCustomCBRB : public QWidget {
 public:
  explicit TNvCustomCBRB(QWidget* AParent = nullptr);
  ~TNvCustomCBRB() override;

  bool Checked() const { return FChecked; }
  void SetChecked(bool AValue);
  void InitialiserChecked(bool AChecked);
  TCheckBoxState State() const { return FState; }
  void SetState(TCheckBoxState AValue);
  void InitialiserEtat(TCheckBoxState AState);
  bool AllowGrayed() const { return FAllowGrayed; }
  void SetAllowGrayed(bool AValue) { FAllowGrayed = AValue; }
  const std::string& Caption() const { return FCaption; }
  void SetCaption(const std::string& ACaption);
  bool AutoSize() const { return FAutoSize; }
  void SetAutoSize(bool AValue);
  bool WordWrap() const { return FWordWrap; }
  void SetWordWrap(bool AValue);
  bool Transparent() const { return FTransparent; }
  void SetTransparent(bool AValue);
  TColor Color() const { return FColor; }
  void SetColor(TColor AValue);
  bool ParentColor() const { return FParentColor; }
  void SetParentColor(bool AValue);
  TColor CouleurCoche() const { return FCouleurCoche; }
  void SetCouleurCoche(TColor AValue);
  TColor CouleurCadre() const { return FCouleurCadre; }
  void SetCouleurCadre(TColor AValue);
  TColor CouleurFondcadre() const { return FCouleurFondcadre; }
  void SetCouleurFondcadre(TColor AValue);
  TColor CouleurInactive() const { return FCouleurInactive; }
  void SetCouleurInactive(TColor AValue);
  TColor CouleurClick() const { return FCouleurClick; }
  void SetCouleurClick(TColor AValue);
  const TFont& Police() const { return FPolice; }
  void SetPolice(const TFont& APolice);
  bool TabStop() const { return (focusPolicy() & Qt::TabFocus) != 0; }
  void SetTabStop(bool AValue);
  bool CliqueGauche() const { return FCliqueGauche; }
  // The height of a line ("W") in the control's font.
  int32_t HauteurLigne() const;

  // A click: the control's answer, then the attached action (none here).
  void Click();
  // Recomputes the size from the caption when AutoSize is on.
  virtual void AjusterTaille() = 0;

  TNotifyEventControle OnClick, OnDblClick;

 protected:
  virtual bool AvecRectangleFocus() const { return TabStop() && hasFocus(); }
  virtual void EtatChange() = 0;
  virtual void Basculer() = 0;
  virtual bool BasculeAuClavier() const = 0;
  // The text's measure: its width and height, wrapped in AlargeurTexte when WordWrap.
  QSize MesureTexte(int32_t ALargeurTexte) const;
  void RaiseOnClick() {
    if (OnClick) OnClick(this);
  }
  // The background: the parent's colour, or Color.
  void PeindreFond(QPainter& APeintre);

  void mousePressEvent(QMouseEvent* AEvenement) override;
  void mouseReleaseEvent(QMouseEvent* AEvenement) override;
  void keyReleaseEvent(QKeyEvent* AEvenement) override;
  void focusInEvent(QFocusEvent* AEvenement) override;
  void focusOutEvent(QFocusEvent* AEvenement) override;
  void changeEvent(QEvent* AEvenement) override;
  bool event(QEvent* AEvenement) override;

  bool FEnCreation = true;
  bool FEnDestruction = false;

 private:
  void MettreAJourRaccourci();

  bool FAutoSize = true;
  bool FWordWrap = false;
  bool FChecked = false;
  bool FAllowGrayed = false;
  TCheckBoxState FState = TCheckBoxState::cbUnchecked;
  TColor FCouleurCoche = 0x00737373;
  TColor FCouleurCadre = 0x00B3B3B3;
  TColor FCouleurFondcadre = clWhite;
  TColor FCouleurInactive = 0x00B3B3B3;
  TColor FCouleurClick = 0x00B3B3B3;
  TColor FColor = 0x00F2F2F2;
  bool FParentColor = true;
  bool FTransparent = false;
  bool FCliqueGauche = false;
  std::string FCaption;
  TFont FPolice{"Arial", 8, {}, clBlack};
  int FRaccourci = 0;
};

class TNvCustomCheckBox : public TNvCustomCBRB {
 public:
  explicit TNvCustomCheckBox(QWidget* AParent = nullptr);

  int32_t HauteurCadre() const { return FHauteurDessinCadre; }
  void SetHauteurCadre(int32_t AValue);
  int32_t LargeurCadre() const { return FLargeurDessinCadre; }
  void SetLargeurCadre(int32_t AValue);
  int32_t HauteurCoche() const { return FHauteurDessinCoche; }
  void SetHauteurCoche(int32_t AValue);
  int32_t LargeurCoche() const { return FLargeurDessinCoche; }
  void SetLargeurCoche(int32_t AValue);
  void AjusterTaille() override;

 protected:
  void EtatChange() override;
  void Basculer() override;
  bool BasculeAuClavier() const override { return true; }
  void paintEvent(QPaintEvent* AEvenement) override;
  void mouseDoubleClickEvent(QMouseEvent* AEvenement) override;

 private:
  int32_t FHauteurDessinCadre = 11;
  int32_t FLargeurDessinCadre = 11;
  int32_t FHauteurDessinCoche = 7;
  int32_t FLargeurDessinCoche = 7;
  bool FDessinEnCours = false;
};

class TNvCustomRadioButton : public TNvCustomCBRB {
 public:
  explicit TNvCustomRadioButton(QWidget* AParent = nullptr);
  ~TNvCustomRadioButton() override;

  int32_t GroupeIndex() const { return FGroupeIndex; }
  void SetGroupeIndex(int32_t AValue) { FGroupeIndex = AValue; }
  int32_t DiametreBouton() const { return FDiametreCadre; }
  void SetDiametreBouton(int32_t AValue);
  int32_t DiametreCoche() const { return FDiametreCoche; }
  void SetDiametreCoche(int32_t AValue);
  void AjusterTaille() override;

 protected:
  void EtatChange() override;
  void Basculer() override;
  bool BasculeAuClavier() const override { return false; }
  void paintEvent(QPaintEvent* AEvenement) override;
  void mouseDoubleClickEvent(QMouseEvent* AEvenement) override;
  // The arrow keys move the focus to the previous or next radio button among the siblings.
  void keyPressEvent(QKeyEvent* AEvenement) override;

 private:
  void DecocherGroupe();

  int32_t FGroupeIndex = 0;
  int32_t FDiametreCadre = 11;
  int32_t FDiametreCoche = 5;
  QMetaObject::Connection FSuiviFocus;
};

class TNvSkinCheckBox : public TNvCustomCheckBox, public TSkinnableDelegue<TNvCustomSkinnable> {
 public:
  explicit TNvSkinCheckBox(QWidget* AParent = nullptr);
  TNvCustomSkinnable& NvSkinInformations() { return Adaptateur(); }

 protected:
  virtual void InitialiserSkinData(TNvbsSkinData* ASkinData);
};

class TNvSkinRadioButton : public TNvCustomRadioButton, public TSkinnableDelegue<TNvCustomSkinnable> {
 public:
  explicit TNvSkinRadioButton(QWidget* AParent = nullptr);
  TNvCustomSkinnable& NvSkinInformations() { return Adaptateur(); }

 protected:
  virtual void InitialiserSkinData(TNvbsSkinData* ASkinData);
};

}  // namespace nv
