// The rounded forms (`TNvCustomFormArrondie`, `TNvSkinFormArrondie`), base of most windows of the
// server: no system caption or frame, a window clipped to a rounded outline with a painted border, a
// title strip at the top (a title panel, panel_titre.h) that acts as the caption, edges and a size grip
// that resize the window when `Resizeable`, Escape that closes it wherever the focus is, and a scale
// that brings it inside its monitor's work area when it is shown.
//
// Geometry: the form is `BorderWidth` pixels of border around its client area (`Client()`, where the
// forms put their controls), with above it, when `AvecTitre`, a strip of the title's height + 4
// pixels; the title panel lies at (4, 4) of the window, as wide as the window less 8. BorderWidth is
// never below the outline's border width + its radius × 0.3 (rounded half to even): 4 with the
// defaults (radius 8, border 2). Hiding the title keeps the client height (the window shrinks by the
// strip); a change of the title's height grows or shrinks the window by as much.
//
// Hit testing (`TesterZoneFormArrondie`, a plain function of client coordinates): the title strip
// answers HTOBJECT (drag the window) or HTBORDER over a title button; then, when Resizeable, the grip
// (bottom-right), then the bottom, right, top and left edges within 8 pixels. A press drives the
// window system's move or resize from that answer.
//
// Showing scales the form by min(work area width × 100 div width, work area height × 100 div height)
// per cent when that is below 100 (`EchelleAjustement`).
//
// The skinned form takes its colour and border colour from its skin data (`OnPostInitSkinData` after)
// and has a dialog's skinned title strip, active with the window. Forms are built in code (the
// program has no form resources) and found by name among the open ones (`ChercherFormArrondie`).
//
// A Qt widget: its owner or caller frees it. Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include <QDialog>

#include "app/graphiques.h"
#include "ui/controls/dialogs/fenetre_arrondie.h"
#include "ui/controls/skins/evenements_controles.h"
#include "ui/controls/skins/nv_arrondi.h"
#include "ui/controls/skins/nv_skinnable.h"
#include "ui/controls/skins/panel_titre.h"

namespace nv {

// The window system's hit-test answers.
inline constexpr int32_t HTCLIENT = 1, HTLEFT = 10, HTRIGHT = 11, HTTOP = 12, HTBOTTOM = 15, HTBOTTOMRIGHT = 17,
                         HTBORDER = 18, HTOBJECT = 19;

struct TTestZone {
  int32_t X = 0, Y = 0;              // client coordinates
  int32_t Largeur = 0, Hauteur = 0;  // the window's
  int32_t HauteurTitre = 0;
  bool TitreVisible = true;
  bool DansTitre = false;       // the point lies in the title strip
  bool SurBoutonTitre = false;  // over a visible title button
  bool DansGrip = false;
  bool Resizeable = false;
  int32_t CodePlateforme = HTCLIENT;
};
int32_t TesterZoneFormArrondie(const TTestZone& AZone);
// The per cent the form is scaled to (100: not scaled).
int32_t EchelleAjustement(int32_t ALargeurTravail, int32_t AHauteurTravail, int32_t ALargeur, int32_t AHauteur);

class TNvCustomFormArrondie : public TFenetreArrondie {
 public:
  explicit TNvCustomFormArrondie(QWidget* AOwner = nullptr);
  ~TNvCustomFormArrondie() override;

  QWidget* Client() const { return FClient; }
  bool Resizeable() const { return FResizeable; }
  void SetResizeable(bool AValue) { FResizeable = AValue; }
  int32_t BorderWidth() const { return FBorderWidth; }
  void SetBorderWidth(int32_t AValue);
  int32_t ClientHeight() const;
  int32_t ClientWidth() const;
  void SetClientHeight(int32_t AValue);
  void SetClientWidth(int32_t AValue);
  void SetCouleur(TColor AValue);
  std::string Caption() const { return FTitre ? FTitre->Caption() : std::string(); }
  void SetCaption(const std::string& AValue);
  void SetImage(const TGraphique* AImage);
  // The title strip's maximise and close buttons shown.
  bool Maximiser() const { return FTitre && FTitre->BoutonMaximiser(); }
  void SetMaximiser(bool AValue);
  bool Fermer() const { return FTitre && FTitre->BoutonFermer(); }
  void SetFermer(bool AValue);
  bool DblClickTitreMaximiser() const { return FDblClickMaximiser; }
  void SetDblClickTitreMaximiser(bool AValue) { FDblClickMaximiser = AValue; }
  // The strip and the grip in client coordinates (the strip above the client area).
  QRect RectTitre() const;
  QRect SizeGripRect() const;
  // The hit test at a point of the client area.
  int32_t TesterZone(const QPoint& APointClient) const;

  // Shows the form modally.
  void Afficher() { exec(); }

  // The nearest rounded form among the control's parents (never the object itself); nil when none.
  static TNvCustomFormArrondie* GetFormParent(QObject* AObject);

  TNotifyEventControle OnBoutonAideTitreClick, OnBoutonMaximiserTitreClick, OnBoutonFermerTitreClick,
      OnBoutonConfigurationTitreClick;

 protected:
  struct TSansConstruction {};
  TNvCustomFormArrondie(QWidget* AOwner, TSansConstruction);
  // The defaults, the outline and the title panel.
  virtual void Initialiser();
  virtual TNvCustomPanelTitre* CreerTitre();
  // The work area of the form's monitor.
  virtual QRect ZoneDeTravail() const;
  void Disposer() override;
  void Echap() override;
  int32_t HauteurGardee() const override;
  void SetHauteurGardee(int32_t AValue) override;
  void ChangerEchelle(int32_t AMultiplicateur, int32_t ADiviseur);

  void showEvent(QShowEvent* AEvenement) override;
  void mousePressEvent(QMouseEvent* AEvenement) override;

 private:
  void BoutonMaximiserClick();
  // Drives the window system from a hit-test answer; false when it is not its own.
  bool Piloter(int32_t ACode);
  int32_t HauteurBande() const;

  QWidget* FClient = nullptr;
  bool FResizeable = false;
  bool FDblClickMaximiser = false;
  int32_t FBorderWidth = 4;
  bool FInitialise = false;
};

class TNvSkinFormArrondie : public TNvCustomFormArrondie, public TSkinnableDelegue<TNvCustomSkinnable> {
 public:
  explicit TNvSkinFormArrondie(QWidget* AOwner = nullptr);
  // A form made in code: its title, skin data (applied at once) and picture when given.
  TNvSkinFormArrondie(QWidget* AOwner, const std::string& ATitre, TNvbsSkinData* ANvbsSkinData,
                      const TGraphique* AImage);
  TNvCustomSkinnable& NvSkinInformations() { return Adaptateur(); }
  // Called after the skin colours are applied, with the skin data.
  std::function<void(TNvbsSkinData* ASkinData)> OnPostInitSkinData;

 protected:
  TNvCustomPanelTitre* CreerTitre() override;
  virtual void InitialiserSkinData(TNvbsSkinData* ASkinData);
  void changeEvent(QEvent* AEvenement) override;
};

// The first open rounded form of that name (case ignored); nil when none.
TNvCustomFormArrondie* ChercherFormArrondie(const std::string& ANom);

}  // namespace nv
