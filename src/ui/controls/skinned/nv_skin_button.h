// The skinned push button (`TNvbsSkinButton`): the button of every window of the program, a QPushButton
// drawn from the "bouton" entry of its skin (normal, hovered, pressed and disabled looks, a glyph strip
// and the caption), in a plain look when the skin has no such entry. It adds groups of toggle
// buttons, the default and cancel keys, the form's modal result, the width taken from the caption
// (`CharteGraphique`) and the side-by-side packing of alignment groups (`GroupeAlignementIndex`).
//
// Clicks: every click, by mouse, key, accelerator or QAbstractButton::click(), goes through the
// clicked signal to the button's click: the form's result becomes the button's ModalResult (a dialog
// is closed with it) when CanFocused, then OnClick, else the linked action. A plain button clicks
// when released inside; a group button clicks when pressed; Space (down, then up) and Enter click
// when CanFocused; Enter anywhere in the form clicks the active button (the focused one, or the
// default one when no button has the focus); Escape without Shift clicks a cancel button that can
// take the focus.
//
// The rules are plain functions, tested without a display: the look (`AspectBouton`), the glyph of a
// look (`NumeroGlypheBouton`), the width for a caption (`LargeurBoutonPourTexte`: text + 30, + 60 past
// 25 characters, at least 75) and the packing of an alignment group (`RepartirGroupeAlignement`).
//
// The button implements `ISkinnable` by delegation to the adapter of the skin engine's controls; it
// takes its form's skin data at its first show. A Qt widget (its parent deletes it); it owns its
// glyph. Main thread only.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <QAction>
#include <QPointer>
#include <QPushButton>

#include "app/graphiques.h"
#include "core/objet.h"
#include "ui/controls/skins/controles_skin.h"
#include "ui/controls/skins/evenements_controles.h"
#include "ui/controls/skins/fichier_skin.h"
#include "ui/controls/skins/nv_skinnable.h"

namespace nv {

enum class EnumAspectBouton : uint8_t { Normal, Actif, Enfonce, Desactive };

// The look: pressed when down and (in a group, or under the mouse, or focused with CanFocused while the
// left button is not held); otherwise hovered under the mouse, disabled, or normal.
EnumAspectBouton AspectBouton(bool ADown, int32_t AGroupIndex, bool AMouseIn, bool AFocus, bool ACanFocused,
                              bool AMouseDown, bool AEnabled);
// The glyph of the strip (from 1): 3 pressed and active (more than 2), 4 active (more than 3), 2
// disabled (more than 1), else 1.
int32_t NumeroGlypheBouton(bool AEnfonce, bool AActif, bool ADesactive, int32_t ANbGlyphes);
int32_t LargeurBoutonPourTexte(int32_t ALargeurTexte, int32_t ANombreCaracteres);

struct TPlaceBouton {
  int32_t Gauche = 0;
  int32_t Largeur = 0;
};
// The lefts of an alignment group's buttons (in the order of the edges that stay: their right edges
// when packed to the right, their left ones otherwise) once packed around the one that changed: to the right, it and
// those left of it touch the next one; to the left, it and those right of it start at the previous one's right edge.
std::vector<int32_t> RepartirGroupeAlignement(const std::vector<TPlaceBouton>& ABoutons, size_t AChange, bool ADroite);

enum class TbsButtonLayout : uint8_t { blGlyphLeft, blGlyphRight, blGlyphTop, blGlyphBottom };

class TNvbsSkinButton : public QPushButton, public TControleSkin, public TSkinnableDelegue<TNvBSCustomSkinnable> {
 public:
  explicit TNvbsSkinButton(QWidget* AParent = nullptr);
  ~TNvbsSkinButton() override;

  // The caption: the width follows it (CharteGraphique).
  std::string Caption() const { return text().toStdString(); }
  void SetCaption(const std::string& ACaption);
  int32_t LargeurDuBouton() const;
  // The click (what the clicked signal runs).
  void ButtonClick();

  bool Down() const { return FDown; }
  void SetDown(bool AValue);
  int32_t GroupIndex() const { return FGroupIndex; }
  void SetGroupIndex(int32_t AValue);
  bool AllowAllUp() const { return FAllowAllUp; }
  void SetAllowAllUp(bool AValue) { FAllowAllUp = AValue; }
  bool CanFocused() const { return FCanFocused; }
  void SetCanFocused(bool AValue);
  bool Default() const { return FDefault; }
  void SetDefault(bool AValue);
  bool Cancel() const { return FCancel; }
  void SetCancel(bool AValue) { FCancel = AValue; }
  int32_t ModalResult() const { return FModalResult; }
  void SetModalResult(int32_t AValue) { FModalResult = AValue; }
  bool Active() const { return FActive; }
  bool UseSkinSize() const { return FUseSkinSize; }
  void SetUseSkinSize(bool AValue) { FUseSkinSize = AValue; }
  const TBitmap& Glyph() const { return *FGlyph; }
  void SetGlyph(const TBitmap* AGlyph);
  int32_t NumGlyphs() const { return FNumGlyphs; }
  void SetNumGlyphs(int32_t AValue);
  int32_t Margin() const { return FMargin; }
  void SetMargin(int32_t AValue);
  int32_t Spacing() const { return FSpacing; }
  void SetSpacing(int32_t AValue);
  TbsButtonLayout Layout() const { return FLayout; }
  void SetLayout(TbsButtonLayout AValue);
  bool CharteGraphique() const { return FCharteGraphique; }
  void SetCharteGraphique(bool AValue);
  // True: the group is packed to the right (the right edge stays when the width changes).
  bool GroupeAlignementDroite() const { return FGroupeAlignementDroite; }
  void SetGroupeAlignementDroite(bool AValue);
  int32_t GroupeAlignementIndex() const { return FGroupeAlignementIndex; }
  void SetGroupeAlignementIndex(int32_t AValue);
  QAction* Action() const { return FAction; }
  void SetAction(QAction* AAction);
  TNvBSCustomSkinnable& NvSkinInformations() { return Adaptateur(); }
  EnumAspectBouton Aspect() const;

  TNotifyEventControle OnClick;

 protected:
  void paintEvent(QPaintEvent* AEvenement) override;
  void mousePressEvent(QMouseEvent* AEvenement) override;
  void mouseReleaseEvent(QMouseEvent* AEvenement) override;
  void mouseDoubleClickEvent(QMouseEvent* AEvenement) override;
  void mouseMoveEvent(QMouseEvent* AEvenement) override;
  void keyPressEvent(QKeyEvent* AEvenement) override;
  void keyReleaseEvent(QKeyEvent* AEvenement) override;
  void focusInEvent(QFocusEvent* AEvenement) override;
  void focusOutEvent(QFocusEvent* AEvenement) override;
  void enterEvent(QEnterEvent* AEvenement) override;
  void leaveEvent(QEvent* AEvenement) override;
  void changeEvent(QEvent* AEvenement) override;
  void showEvent(QShowEvent* AEvenement) override;
  bool event(QEvent* AEvenement) override;
  bool eventFilter(QObject* AObjet, QEvent* AEvenement) override;

 private:
  // The press takes the focus first when it can; false when it still does not have it.
  bool PrendreFocusSurClic();
  void AjusterLargeur();
  void RepartirGroupe();
  std::vector<TNvbsSkinButton*> GroupeAlignement() const;
  void MettreAJourActif(QWidget* AFocus);
  // The look drawn into the painter: the skin's look, the caption and the glyph.
  void DessinerEtat(QPainter& APeintre, const TEntreeSkin& AEntree, EnumAspectSkin AAspect, bool AEnfonce, bool AActif,
                    const QRect& AZone);
  void PeindreSansSkin(QPainter& APeintre);
  void PeindreCaptionEtGlyphe(QPainter& APeintre, const QRect& AZone, bool AEnfonce, bool AActif);

  bool FUseSkinSize = true;
  bool FActive = false;
  bool FAllowAllUp = false;
  bool FAllowAllUpCheck = false;
  bool FDefault = false;
  bool FCancel = false;
  int32_t FModalResult = 0;
  bool FClicksDisabled = false;
  bool FCanFocused = true;
  bool FDown = false;
  bool FMouseIn = false;
  bool FMouseDown = false;
  int32_t FGroupIndex = 0;
  UniqueObjet<TBitmap> FGlyph;
  int32_t FNumGlyphs = 1;
  int32_t FMargin = -1;
  int32_t FSpacing = 0;
  TbsButtonLayout FLayout = TbsButtonLayout::blGlyphLeft;
  bool FCharteGraphique = true;
  bool FGroupeAlignementDroite = true;
  int32_t FGroupeAlignementIndex = -1;
  QPointer<QAction> FAction;
  QPointer<QWidget> FFenetreFiltree;
};

}  // namespace nv
