// The skinned title strips: `TNvSkinCustomPanelTitre` takes its buttons' pictures from the skin data
// of its form (the skinned images of the same names as their resources), `TNvSkinPanelTitre` adds the
// colours and font of a form's title (main: CouleurFoncee to CouleurMoyen1 in the MF_PANELTITRE font;
// secondary: CouleurMoyen1 in the MF_PANELTITRESECONDAIRE font), `TNvSkinPanelTitreDlg` those of a
// dialog box's title (active: CouleurFoncee in MF_PANELTITRE; inactive: CouleurMoyen1 with the text in
// CouleurLight; no gradient).
//
// A skinned strip implements `ISkinnable` by delegation to its adapter (nv_skinnable.h): it takes the
// skin data of its nearest skinned parent at its first show, or whatever its form is given. Its
// outline does not follow its parent's radius and corners. Without skin data it is the plain strip.
//
// Qt widgets (their parent deletes them). Main thread only.
#pragma once

#include <cstdint>

#include "ui/controls/skins/nv_skinnable.h"
#include "ui/controls/skins/panel_titre.h"

namespace nv {

class TNvSkinCustomPanelTitre : public TNvCustomPanelTitre, public TSkinnableDelegue<TNvCustomSkinnable> {
 public:
  explicit TNvSkinCustomPanelTitre(QWidget* AParent = nullptr);
  TNvCustomSkinnable& NvSkinInformations() { return Adaptateur(); }

 protected:
  // The skinned image of the button's resource, when the strip has a skin data that holds one.
  void AffecterGlyphBouton(EnumBoutonTitre ABouton) override;
  // The adapter's initialisation event: the pictures of the eight buttons.
  virtual void InitialiserSkinData(TNvbsSkinData* ANvbsSkinData);
};

enum class EnumTypeTitre : uint8_t { TT_Principal, TT_Secondaire };

class TNvSkinPanelTitre : public TNvSkinCustomPanelTitre {
 public:
  using TNvSkinCustomPanelTitre::TNvSkinCustomPanelTitre;
  EnumTypeTitre TypeTitre() const { return FTypeTitre; }
  void SetTypeTitre(EnumTypeTitre AValue);

 protected:
  void InitialiserSkinData(TNvbsSkinData* ANvbsSkinData) override;

 private:
  EnumTypeTitre FTypeTitre = EnumTypeTitre::TT_Principal;
};

class TNvSkinPanelTitreDlg : public TNvSkinCustomPanelTitre {
 public:
  explicit TNvSkinPanelTitreDlg(QWidget* AParent = nullptr);
  bool Active() const { return FActive; }
  void SetActive(bool AValue);

 protected:
  void InitialiserSkinData(TNvbsSkinData* ANvbsSkinData) override;

 private:
  bool FActive = true;
};

}  // namespace nv
