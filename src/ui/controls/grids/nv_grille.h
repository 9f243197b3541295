// The week grid in the product's skin (`TNvCustomGrille`): the grid of grille.h whose viewport is a
// skinned panel (`TNvGrilleScrollBox`) holding a skinned scroll box and two skinned bars, whose
// colours come from the skin's colour set (the grid's colour and lines in its light shade, the title
// separators in its pale one; black lines with `ForceLinesColor` or without skin data), and which takes
// part in skinning (`ISkinnable`, forwarded to its adapter). The bars move by whole cells: a thumb
// dragged inside one cell moves nothing, one crossing a boundary moves the top-left cell once and is
// put back on the boundary, and the end of a drag rounds the position down to a cell.
//
// Also two window utilities: the width of a text in a font (`MesurerLargeurTexte`) and the next
// control of a container's tab order (`ControleSuivant`).
//
// An optional display context (`TContexteGrille`) is created on first use when a subclass names its
// class; none here. Qt widgets (their parent deletes them); main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include <QFont>

#include "ui/controls/grids/grille.h"
#include "ui/controls/skinned/nv_bs_controles.h"
#include "ui/controls/skinned/nv_skin_panel.h"
#include "ui/controls/skins/nv_skinnable.h"

namespace nv {

class TNvCustomGrille;

// The skinned viewport: a skinned scroll box, which holds the cell zone, and its two bars.
class TNvGrilleScrollBox : public TNvSkinPanel {
 public:
  TNvGrilleScrollBox(TNvCustomGrille* AGrilleMere, QWidget* AParent);
  TNvbsSkinScrollBox* SkinScrollBox() const { return FSkinScrollBox; }
  TNvbsSkinScrollBar* HorzScrollBar() const { return FHorzScrollBar; }
  TNvbsSkinScrollBar* VertScrollBar() const { return FVertScrollBar; }
  int32_t GetLargeurScrollBar(bool AHorz) const;
  int32_t GetHauteurScrollBar(bool AHorz) const;

 private:
  TNvCustomGrille* FGrilleMere;
  TNvbsSkinScrollBox* FSkinScrollBox;
  TNvbsSkinScrollBar* FHorzScrollBar;
  TNvbsSkinScrollBar* FVertScrollBar;
};

// A display context of a grid; each concrete class gives its number.
class TContexteGrille {
 public:
  explicit TContexteGrille(TNvCustomGrille* AGrille) : FGrille(AGrille) {}
  virtual ~TContexteGrille() = default;
  TNvCustomGrille* Grille() const { return FGrille; }
  virtual int32_t Contexte() const = 0;

 private:
  TNvCustomGrille* FGrille;
};
using TClasseContexteGrille = std::function<std::unique_ptr<TContexteGrille>(TNvCustomGrille* AGrille)>;

class TNvCustomGrille : public TCustomGrille, public TSkinnableDelegue<TNvCustomSkinnable> {
 public:
  explicit TNvCustomGrille(QWidget* AParent = nullptr);
  ~TNvCustomGrille() override;

  TNvCustomSkinnable& NvSkinInformations() { return Adaptateur(); }
  bool ForceLinesColor() const { return FForceLinesColor; }
  void SetForceLinesColor(bool AValue) { FForceLinesColor = AValue; }
  TContexteGrille* ContexteGrille();
  int32_t ContexteDAffichage();
  TNvGrilleScrollBox* Vue() const { return static_cast<TNvGrilleScrollBox*>(PanelClient); }

  TColor GetCouleurSeparateur() const override;
  // The skin's colours applied (the adapter's initialisation event).
  void InitialiserCouleursSkin(TNvbsSkinData* ASkinData);
  virtual uint32_t AgrandissementGabaritPossible(int32_t ASens, bool AAgrandir);

  // A skinned bar moved from AAncienne: true when a cell boundary was crossed (the top-left cell
  // moved); APositionCorrigee the boundary it is put back on, -1 when already on one.
  bool ChangementBarreHorizontale(int32_t AAncienne, int32_t& APositionCorrigee);
  bool ChangementBarreVerticale(int32_t AAncienne, int32_t& APositionCorrigee);
  // The end of a bar's drag: its position rounded down to a cell.
  void FinChangementBarreHorizontale();
  void FinChangementBarreVerticale();

 protected:
  virtual TClasseContexteGrille GetClasseContexteGrille() { return nullptr; }
  QWidget* CreerPanelClient() override;
  QScrollArea* GetParentGrille() override;
  void InitialiserPanelClient() override;
  void PanelClientRepositionne() override;
  int32_t GetPositionScrollBar(bool AHorz) const override;
  TGrilleCoord TopLeftCoord() const override;
  bool GetVisibiliteScrollBar(bool AHorz) const override;
  void SetVisibiliteScrollBar(bool AHorz, bool AVisible) override;
  int32_t GetIncrementScrollBar(bool AHorz) const override;
  void SetIncrementScrollBar(bool AHorz, int32_t AIncrement) override;
  int32_t GetLargeurScrollBar(bool AHorz) const override;
  int32_t GetHauteurScrollBar(bool AHorz) const override;
  void SetPositionScrollBar(bool AHorz, int32_t APosition) override;
  void showEvent(QShowEvent* AEvenement) override;
  void paintEvent(QPaintEvent* AEvenement) override;

 private:
  TNvbsSkinScrollBar* Barre(bool AHorz) const;
  bool ChangementBarre(bool AHorz, int32_t AAncienne, int32_t& APositionCorrigee);
  void FinChangementBarre(bool AHorz);
  // A bar's value changed: the scroll box follows, the boundary rule applies.
  void BarreSkinneeDeplacee(bool AHorz, int32_t AValeur);
  void AjusterBornesBarres();

  bool FForceLinesColor = false;
  std::unique_ptr<TContexteGrille> FContexteGrille;
  int32_t FAnciennePositionH = 0;
  int32_t FAnciennePositionV = 0;
  bool FCorrection = false;
};

// The width in pixels of the text drawn in the font.
int32_t MesurerLargeurTexte(const QFont& APolice, const std::string& ATexte);

// The next control after ACourant in the tab order of AConteneur's descendants, forward or backward
// with wrapping, that can take the focus, has a tab stop (when AVerifierTabStop) and AConteneur as
// its parent (when AVerifierParent); ACourant itself is looked at last. None when none fits.
QWidget* ControleSuivant(QWidget* AConteneur, QWidget* ACourant, bool AAvant, bool AVerifierTabStop,
                         bool AVerifierParent);

}  // namespace nv
