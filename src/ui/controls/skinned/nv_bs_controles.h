// The wrappers of the skin engine's controls that the forms use in place of the plain ones: each a Qt
// control (QScrollBar, QProgressBar, QFrame, QTreeWidget, QSlider, QSpinBox, QScrollArea; the edits and
// the combo box are in nv_bs_saisies.h) that keeps its skin data as the skin engine's controls do
// (controles_skin.h) and takes part in skinning through one adapter mixin (`TNvbsSkinnable`): it finds
// its form's skin data at its first show, most are 17 pixels high after construction, and a control
// that has an entry in its skin is clipped to rounded corners (corners of 5 by 5) or, for the combo
// box, to notched ones; without an entry it has no mask.
//
// Additions: the scroll bar draws its disabled look from its entry; the gauge keeps its own copy of
// its entry's picture, recoloured to the progress colour it is given (`NvCouleur`), and sets its
// limits at once (`InitialiserLimites`); the edit panel gives the rectangles of the entry fields
// placed in it; the slider and the scroll box take the lightest shade of the skin's colour set.
//
// The gauge's entry "jauge": its normal look is the trough, its pressed look the filled part, drawn
// in a colour of its own (the measured most frequent colour of that part).
//
// Qt widgets (their parent deletes them); each owns its adapter. Main thread only.
#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include <QFrame>
#include <QProgressBar>
#include <QScrollArea>
#include <QScrollBar>
#include <QSlider>
#include <QSpinBox>

#include "app/graphiques.h"
#include "core/objet.h"
#include "ui/controls/skinned/dessin_controles_skinnes.h"
#include "ui/controls/skins/controles_skin.h"
#include "ui/controls/skins/nv_skinnable.h"

namespace nv {

// The mask of a skinned wrapper: the skin engine's (none of its own), rounded or notched corners.
enum class EnumRegionControle : uint8_t { Pack, Arrondie, Encoches };

// The one adapter mixin of the wrappers: `TNvbsSkinnable<TSkinControle<QSlider>>` is a slider of the
// skin engine with its adapter, its mask and, given AHauteur, its height.
template <class TPack, EnumRegionControle ARegion = EnumRegionControle::Arrondie>
class TNvbsSkinnable : public TPack, public TSkinnableDelegue<TNvBSCustomSkinnable> {
 public:
  template <class... TArguments>
  explicit TNvbsSkinnable(QWidget* AParent, int32_t AHauteur, TArguments&&... AArguments)
      : TPack(AParent, std::forward<TArguments>(AArguments)...), TSkinnableDelegue(this) {
    if (AHauteur > 0) this->resize(this->width(), AHauteur);
  }
  TNvBSCustomSkinnable& NvSkinInformations() { return Adaptateur(); }

  // The mask the control's shape asks for (see above).
  void AppliquerRegion() {
    if constexpr (ARegion == EnumRegionControle::Pack) return;
    if (!this->EntreeSkin()) {
      this->clearMask();
      return;
    }
    this->setMask(CreerRegionControle(this, ARegion == EnumRegionControle::Arrondie ? 0 : 1));
  }

 protected:
  void resizeEvent(QResizeEvent* AEvenement) override {
    TPack::resizeEvent(AEvenement);
    AppliquerRegion();
  }
  void SurSkinData() override {
    TPack::SurSkinData();
    AppliquerRegion();
  }
};

// A wrapper's hand-made height after construction.
inline constexpr int32_t HauteurControleSkinne = 17;

class TNvbsSkinScrollBar : public TNvbsSkinnable<TSkinControle<QScrollBar>> {
 public:
  explicit TNvbsSkinScrollBar(QWidget* AParent = nullptr);
  // The disabled part of the entry's picture (its normal part when the entry has none).
  QRect DisabledSkinRect() const;

 protected:
  void paintEvent(QPaintEvent* AEvenement) override;
};

class TNvbsSkinGauge : public TNvbsSkinnable<TSkinControle<QProgressBar>> {
 public:
  explicit TNvbsSkinGauge(QWidget* AParent = nullptr);
  TColor NvCouleur() const { return FCouleur; }
  // The filled part recoloured from the present colour to the new one (only stored without a skin).
  void SetNvCouleur(TColor AValue);
  // Minimum, maximum (the minimum when below it) and value (brought between them) at once, one repaint.
  void InitialiserLimites(int32_t AMin, int32_t AMax, int32_t AVal);
  // The gauge's copy of its entry's picture, empty until a skin applies.
  const TBitmap& BitmapJauge() const { return *FBitmap; }
  TColor CouleurDefaut() const { return FCouleurDef; }

 protected:
  void SurSkinData() override;
  void paintEvent(QPaintEvent* AEvenement) override;

 private:
  TColor FCouleur = 0x0033FF33;
  TColor FCouleurDef = 0x0033FF33;
  UniqueObjet<TBitmap> FBitmap;
};

class TNvbsSkinPanel : public TNvbsSkinnable<TSkinControleFenetre> {
 public:
  explicit TNvbsSkinPanel(QWidget* AParent = nullptr);
};

enum class EnumTypeEdition : uint8_t { TE_CHAINE, TE_DUREE };

class TNvbsSkinPanelEdit : public TNvbsSkinPanel {
 public:
  explicit TNvbsSkinPanelEdit(QWidget* AParent = nullptr);
  // Where a string or duration field goes in the panel.
  QRect ClientRectEdit(EnumTypeEdition AEnumTypeEdition) const;
};

class TNvbsSkinListView : public TNvbsSkinnable<TSkinListView, EnumRegionControle::Pack> {
 public:
  explicit TNvbsSkinListView(QWidget* AParent = nullptr) : TNvbsSkinnable(AParent, HauteurControleSkinne) {}
};

class TNvbsSkinSlider : public TNvbsSkinnable<TSkinControle<QSlider>, EnumRegionControle::Pack> {
 public:
  explicit TNvbsSkinSlider(QWidget* AParent = nullptr);
};

class TNvbsSkinSpinEdit : public TNvbsSkinnable<TSkinControle<QSpinBox>> {
 public:
  explicit TNvbsSkinSpinEdit(QWidget* AParent = nullptr);
  ~TNvbsSkinSpinEdit() override;

 protected:
  void paintEvent(QPaintEvent* AEvenement) override;

 private:
  bool FDestruction = false;
};

class TNvbsSkinScrollBox : public TNvbsSkinnable<TSkinControle<QScrollArea>, EnumRegionControle::Pack> {
 public:
  explicit TNvbsSkinScrollBox(QWidget* AParent = nullptr);
};

}  // namespace nv
