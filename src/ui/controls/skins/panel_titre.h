// The title strip (`TNvCustomPanelTitre`, `TNvPanelTitre`): the coloured band at the top of the rounded
// forms and dialog boxes, a rounded panel (panel_arrondi.h) with a caption that wraps, an optional
// image at its left and a row of 18 × 18 flat image buttons at its right: close, full screen,
// maximise or restore, configuration, help, pin, contact, photo, assistant, the course-selection
// toggle and custom buttons added by name. Its background is a horizontal two-colour gradient.
//
// Layout (`CalculerDispositionTitre`, a plain function; run after every change of buttons, caption,
// image or alignment, and at each resize): the buttons from right to left, each 26 pixels left of the
// previous edge, in the order close, full screen, maximise (the restore button in the same place),
// configuration, help, pin, contact, photo, assistant, the toggle when shown, then the shown custom
// buttons in their list's order; the image at 8; the caption from 8 past the image to 8 before the
// last button, wrapped; with VertAutoSize the height becomes the caption's height + 8, at least 22
// (`SurHauteurChange` told of a change); the tops follow the vertical alignment.
//
// Buttons exist only while their property is on. A click goes to the button's event; the help
// button first asks the form assistant (monsieur_fiche.h) to show the help of IdentifiantAide when
// there are both, and raises OnAideClick otherwise. The strip shows the hints of its buttons itself,
// after the application's hint pause, in windows of its hint class, from the mouse's entering and
// leaving them (or from its owner's `MouseMoveNonClient`). Its enabled state reaches its content
// (transmetteur_activation.h).
//
// A Qt widget (its parent deletes it); it owns its buttons, label, image, picture and timers. Main
// thread only.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <QLabel>
#include <QPointer>
#include <QTimer>

#include "app/graphiques.h"
#include "core/objet.h"
#include "ui/controls/dialogs/fenetres_hint.h"
#include "ui/controls/dialogs/flat_bouton_image.h"
#include "ui/controls/skins/evenements_controles.h"
#include "ui/controls/skins/panel_arrondi.h"
#include "ui/controls/skins/transmetteur_activation.h"

namespace nv {

// Where the layout puts the strip's parts; the buttons in the order they were given.
struct TDispositionTitre {
  std::vector<int32_t> GaucheBoutons;
  int32_t HautBoutons = 0;  // the buttons' and the image's top
  int32_t GaucheImage = 8;
  int32_t GaucheLibelle = 0;
  int32_t LargeurLibelle = 0;
  int32_t HautLibelle = 0;
  int32_t Hauteur = 0;  // the strip's height after the vertical auto-size
};
// The layout of a strip ALargeur × AHauteur with ANombreBoutons buttons (right to left); the caption's
// height for a width is AHauteurLibelle's.
TDispositionTitre CalculerDispositionTitre(int32_t ALargeur, int32_t AHauteur, size_t ANombreBoutons, bool AAvecImage,
                                           bool AVertAutoSize, Qt::Alignment AVerticalAlignment,
                                           const std::function<int32_t(int32_t ALargeur)>& AHauteurLibelle);

// The standard buttons that have a picture operation, in the order of those operations.
enum class EnumBoutonTitre : uint8_t { Aide, Assistant, Fermer, Configuration, PleinEcran, Photo, Punaise, Contact };
inline constexpr size_t NombreBoutonsTitre = 8;
// The bitmap resource of each standard button's picture.
const char* RessourceBoutonTitre(EnumBoutonTitre ABouton);

// The height changed by the auto-size: the strip, its former height, its new one.
using TChangementHauteurTitreEvent =
    std::function<void(QObject* ASender, int32_t AAncienneHauteur, int32_t ANouvelleHauteur)>;

class TNvCustomPanelTitre : public TNvCustomPanelArrondi, public TTransmetteurDelegue {
 public:
  explicit TNvCustomPanelTitre(QWidget* AParent = nullptr);
  ~TNvCustomPanelTitre() override;

  // --- Standard buttons ---
  bool Bouton(EnumBoutonTitre ABouton) const { return FBoutons[Rang(ABouton)] != nullptr; }
  void SetBouton(EnumBoutonTitre ABouton, bool AValue);
  TNvFlatBoutonImage* ControleBouton(EnumBoutonTitre ABouton) const { return FBoutons[Rang(ABouton)]; }
  bool BoutonEnabled(EnumBoutonTitre ABouton) const;
  void SetBoutonEnabled(EnumBoutonTitre ABouton, bool AValue);
  bool BoutonDown(EnumBoutonTitre ABouton) const;
  void SetBoutonDown(EnumBoutonTitre ABouton, bool AValue);
  // The hint of the button when it exists (shown when not empty); the help button's is HintBoutonAide.
  void SetHintBouton(EnumBoutonTitre ABouton, const std::string& AHint);
  bool BoutonFermer() const { return Bouton(EnumBoutonTitre::Fermer); }
  void SetBoutonFermer(bool AValue) { SetBouton(EnumBoutonTitre::Fermer, AValue); }
  bool BoutonAide() const { return Bouton(EnumBoutonTitre::Aide); }
  void SetBoutonAide(bool AValue) { SetBouton(EnumBoutonTitre::Aide, AValue); }
  TNvFlatBoutonImage* ControleBoutonAide() const { return ControleBouton(EnumBoutonTitre::Aide); }

  // --- Maximise and restore ---
  bool BoutonMaximiser() const { return FBoutonTailleMaximiser && FBoutonTailleNormal; }
  void SetBoutonMaximiser(bool AValue);
  // The maximise button shown when true, the restore button when false.
  void SetVisibiliteMaximiser(bool AMaximiserVisible);
  bool BoutonMaximiserEnabled() const;
  void SetBoutonMaximiserEnabled(bool AValue);
  void SetHintBoutonMaximiser(const std::string& AHint);
  TNvFlatBoutonImage* ControleBoutonMaximiser() const { return FBoutonTailleMaximiser; }
  TNvFlatBoutonImage* ControleBoutonRestaurer() const { return FBoutonTailleNormal; }

  // --- The course-selection toggle ---
  bool BasculeCours() const { return FBasculeCours; }
  void SetBasculeCours(bool AValue);
  bool AfficherCoursSelection() const { return FCoursSelection; }
  void SetAfficherCoursSelection(bool AValue);
  void AffecterGraphicBasculeCours(const TGraphique* AGraphic);
  void SetHintBoutonBasculeCours(const std::string& AHint);
  TNvFlatBoutonImage* ControleBoutonBasculeCours() const { return FBoutonBasculeCours; }

  // --- Custom buttons ---
  // A new button under that name, appended (APosition < 0 or past the end) or inserted; the caller
  // gives it its picture, hint and click.
  TNvFlatBoutonImage* AjouterUnBouton(int32_t APosition, const std::string& ANomBouton);
  void SupprimerUnBouton(const std::string& ANomBouton);
  bool BoutonPersoExiste(const std::string& ANomBoutonPerso) const;
  // The custom buttons in their list's order.
  std::vector<TNvFlatBoutonImage*> BoutonsPerso() const;

  // --- Help ---
  const std::string& IdentifiantAide() const { return FIdentifiantAide; }
  // Stores it; the help button's hint becomes the assistant's title of it (empty without one).
  void SetIdentifiantAide(const std::string& AIdentifiant);
  const std::string& HintBoutonAide() const { return FHintBoutonAide; }
  void SetHintBoutonAide(const std::string& AHint);

  // --- Caption, image, gradient ---
  const std::string& Caption() const { return FCaptionTitre; }
  void SetCaption(const std::string& ACaption) override;
  QLabel* LabelTitre() const { return FLabelTitre; }
  Qt::Alignment Alignment() const { return FLabelTitre ? FLabelTitre->alignment() : Qt::AlignHCenter; }
  void SetAlignment(Qt::Alignment AAlignment) override;
  void SetVerticalAlignment(Qt::Alignment AVerticalAlignment) override;
  // The picture at the left (copied; nil or empty removes it).
  void SetImage(const TGraphique* AImage);
  QWidget* Image() const { return FImage; }
  TColor ImageTransparentColor() const { return FImageTransparentColor; }
  void SetImageTransparentColor(TColor AValue);
  bool VertAutoSize() const { return FVerticalAutoSize; }
  void SetVertAutoSize(bool AValue);
  bool Degrade() const { return FDegrade; }
  void SetDegrade(bool AValue);
  TColor CouleurDebutDegrade() const { return FCouleurDebutDegrade; }
  void SetCouleurDebutDegrade(TColor AValue);
  TColor CouleurFinDegrade() const { return FCouleurFinDegrade; }
  void SetCouleurFinDegrade(TColor AValue);
  // Kept for the owners: a strip made by code belongs to no form file.
  bool SansDfmAssocie() const { return FSansDfmAssocie; }
  void SetSansDfmAssocie(bool AValue) { FSansDfmAssocie = AValue; }
  TObject* Information() const { return FInformation; }
  void SetInformation(TObject* AValue) { FInformation = AValue; }

  // --- Positions, mouse tracking, hints ---
  int32_t PositionApresTexte() const;
  int32_t PositionAvantPermierBouton() const;
  // The enabled label, image or button at that position, nil when none.
  QWidget* ChercherControlALaPosition(int32_t X, int32_t Y) const;
  // The mouse at that position (strip coordinates) over the owner's frame; true when it left or
  // entered a flat button.
  bool MouseMoveNonClient(int32_t X, int32_t Y);
  QWidget* ControleSouris() const { return FControlSourisActuel; }
  THintWindowClass HintWindowClass() const { return FHintWindowClass; }
  void SetHintWindowClass(THintWindowClass AClass) { FHintWindowClass = AClass; }
  TNvHintProprietes& HintPropriete() { return FHintPropriete; }
  THintWindow* HintWindow() const { return FHintWindow; }
  QTimer& TimerHint() { return FTimerHint; }

  // The layout (see above).
  void Disposer();

  // --- Events ---
  TNotifyEventControle OnPleinEcranClick, OnMaximiserClick, OnAssistantClick, OnFermerClick, OnConfigurationClick,
      OnAideClick, OnPhotoClick, OnPunaiseClick, OnContactClick, OnBasculeCoursClick;
  TChangementHauteurTitreEvent SurHauteurChange;
  TMouseEventControle OnMouseDown;
  TNotifyEventControle OnClick, OnDblClick;

 protected:
  // The picture of each standard button; here from its bitmap resource.
  virtual void AffecterGlyphBouton(EnumBoutonTitre ABouton);
  void Peindre(QPainter& APeintre) override;
  void resizeEvent(QResizeEvent* AEvenement) override;
  void changeEvent(QEvent* AEvenement) override;
  void mousePressEvent(QMouseEvent* AEvenement) override;
  void mouseReleaseEvent(QMouseEvent* AEvenement) override;
  void mouseDoubleClickEvent(QMouseEvent* AEvenement) override;
  bool eventFilter(QObject* AObjet, QEvent* AEvenement) override;

 private:
  static size_t Rang(EnumBoutonTitre ABouton) { return static_cast<size_t>(ABouton); }
  TNvFlatBoutonImage* CreerBouton();
  void ClicBouton(EnumBoutonTitre ABouton, TNvFlatBoutonImage* ASender);
  void ClicAide(TNvFlatBoutonImage* ASender);
  void ClicMaximiser(TNvFlatBoutonImage* ASender);
  void ClicBasculeCours();
  void GlyphChange();
  // The buttons the layout places, right to left.
  std::vector<QWidget*> BoutonsADisposer() const;
  // Tracks the control under the mouse; with AEnvoyerMessages the strip tells it the mouse came and
  // went (the owner's frame: the control has no events of its own there).
  bool SuivreControle(QWidget* ACible, bool AEnvoyerMessages);
  void AfficherHintControle();
  void DetruireHint();

  UniqueObjet<TGraphique> FGlyph;
  QWidget* FImage = nullptr;
  TColor FImageTransparentColor = clFuchsia;
  QLabel* FLabelTitre;
  std::string FCaptionTitre;
  std::array<TNvFlatBoutonImage*, NombreBoutonsTitre> FBoutons{};
  TNvFlatBoutonImage* FBoutonTailleMaximiser = nullptr;
  TNvFlatBoutonImage* FBoutonTailleNormal = nullptr;
  TNvFlatBoutonImage* FBoutonBasculeCours = nullptr;
  bool FBasculeCours = false;
  bool FCoursSelection = true;
  std::vector<std::pair<std::string, TNvFlatBoutonImage*>> FListeBoutonPerso;
  std::string FIdentifiantAide;
  std::string FHintBoutonAide;
  bool FVerticalAutoSize = true;
  bool FSansDfmAssocie = false;
  QPointer<QWidget> FControlSourisActuel;
  bool FDegrade = true;
  TColor FCouleurDebutDegrade = clRed;
  TColor FCouleurFinDegrade = clGreen;
  QTimer FTimerHint;
  QTimer FTimerHideHint;
  THintWindowClass FHintWindowClass;
  QPointer<THintWindow> FHintWindow;
  TNvHintProprietes FHintPropriete;
  TObject* FInformation = nullptr;
  bool FEnDisposition = false;
};

class TNvPanelTitre : public TNvCustomPanelTitre {
 public:
  using TNvCustomPanelTitre::TNvCustomPanelTitre;
};

}  // namespace nv
