// The title strip (see panel_titre.h): construction, buttons, caption, image and layout. The mouse
// tracking, the hints and the painting are in panel_titre_souris.cpp.
#include "ui/controls/skins/panel_titre.h"

#include <algorithm>

#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>

#include "core/chaines.h"
#include "ui/controls/skins/monsieur_fiche.h"
#include "ui/controls/skins/moteur_skin.h"

namespace nv {

// Builds a title strip and lays it out: a wrapped caption, an optional image at the left and
// buttons stacked from the right edge. Changes that can move something end in Disposer, which
// lists the buttons in order, has the geometry calculated here from plain numbers, then applies it
// to the widgets. The buttons are child widgets made by CreerBouton, and the members that point to
// them must be cleared or erased whenever one is deleted. Their clicks pass through lambdas that
// check the sender before calling the owner's handler.
TDispositionTitre CalculerDispositionTitre(int32_t ALargeur, int32_t AHauteur, size_t ANombreBoutons, bool AAvecImage,
                                           bool AVertAutoSize, Qt::Alignment AVerticalAlignment,
                                           const std::function<int32_t(int32_t ALargeur)>& AHauteurLibelle) {
  TDispositionTitre d;
  // Each button takes 26 pixels: 18 for itself and 8 of gap at its right. A width of 300 with
  // three buttons gives the lefts 274, 248 and 222, so the first button is the rightmost.
  int32_t a = ALargeur;
  for (size_t i = 0; i < ANombreBoutons; ++i) {
    a -= 26;
    d.GaucheBoutons.push_back(a);
  }
  const int32_t c = AAvecImage ? 26 : 0;
  // The caption fills what is left. With the last button at 222 and an image, it starts at 34 and
  // is 222 - 26 - 8 = 188 wide, ending where that button begins. A strip that is too narrow gives
  // 0, not a negative width.
  d.LargeurLibelle = std::max(a - c - 8, 0);
  d.GaucheLibelle = c + 8;
  // Measured only now, because the height of a wrapped text depends on the width just found.
  // Without a measuring function the caption counts as 0 high.
  const int32_t l = AHauteurLibelle ? AHauteurLibelle(d.LargeurLibelle) : 0;
  // Automatic height leaves 4 pixels above and below the caption, with 22 as the minimum: a
  // caption of 14 gives 22, one of 28 gives 36.
  d.Hauteur = AVertAutoSize ? std::max(l + 8, 22) : AHauteur;
  const int32_t h = d.Hauteur;
  // For a height of 40 and a caption of 14, the caption and button tops are 22 and 20 at the
  // bottom, 13 and 11 in the centre, 4 and 2 at the top. Any alignment without the bottom or
  // centre flag counts as top.
  if (AVerticalAlignment & Qt::AlignBottom) {
    d.HautLibelle = std::max(h - l - 4, 0);
    d.HautBoutons = std::max(h - 20, 0);
  } else if (AVerticalAlignment & Qt::AlignVCenter) {
    d.HautLibelle = (h - l) / 2;
    d.HautBoutons = (h - 18) / 2;
  } else {
    d.HautLibelle = std::min(h, 4);
    d.HautBoutons = std::min(h, 2);
  }
  return d;
}

const char* RessourceBoutonTitre(EnumBoutonTitre ABouton) {
  switch (ABouton) {
    case EnumBoutonTitre::Aide: return "MonsieurFiche";
    case EnumBoutonTitre::Assistant: return "AssistantSaisieAppreciation";
    case EnumBoutonTitre::Fermer: return "CroixPourFermetureFenetre";
    case EnumBoutonTitre::Configuration: return "OutilsPourBandeauTitre";
    case EnumBoutonTitre::PleinEcran: return "PleinEcranPourBandeauTitre";
    case EnumBoutonTitre::Photo: return "PhotoPourBandeauTitre";
    case EnumBoutonTitre::Punaise: return "PunaisePourBandeauTitre";
    case EnumBoutonTitre::Contact: return "ContactPourBandeauTitre";
  }
  return "";
}

namespace {

// The group of the standard buttons that are toggles (0: a plain button).
int32_t GroupeBouton(EnumBoutonTitre ABouton) {
  switch (ABouton) {
    case EnumBoutonTitre::PleinEcran: return 5;
    case EnumBoutonTitre::Punaise: return 1;
    case EnumBoutonTitre::Photo: return 2;
    case EnumBoutonTitre::Contact: return 3;
    case EnumBoutonTitre::Assistant: return 4;
    default: return 0;
  }
}

// The caption: its clicks and presses go to the strip.
class TLabelTitre : public QLabel {
 public:
  explicit TLabelTitre(TNvCustomPanelTitre* APanel) : QLabel(APanel), FPanel(APanel) {}

 protected:
  // Any mouse button is reported to OnMouseDown, with the label as sender and the position in the
  // label's coordinates, but only a left press prepares a click.
  void mousePressEvent(QMouseEvent* AEvenement) override {
    FPresse = AEvenement->button() == Qt::LeftButton;
    const QPoint p = AEvenement->position().toPoint();
    if (FPanel->OnMouseDown) FPanel->OnMouseDown(this, AEvenement->button(), AEvenement->modifiers(), p.x(), p.y());
  }
  // A click needs a left press and a release inside the label, so dragging out cancels it. The
  // sender is the strip here, not the label as in OnMouseDown.
  void mouseReleaseEvent(QMouseEvent* AEvenement) override {
    if (!FPresse || AEvenement->button() != Qt::LeftButton) return;
    FPresse = false;
    if (rect().contains(AEvenement->position().toPoint()) && FPanel->OnClick) FPanel->OnClick(FPanel);
  }
  // Qt sends this in place of the second press, so FPresse stays false and the release that
  // follows does not raise a second OnClick.
  void mouseDoubleClickEvent(QMouseEvent*) override {
    if (FPanel->OnDblClick) FPanel->OnDblClick(FPanel);
  }

 private:
  TNvCustomPanelTitre* FPanel;
  bool FPresse = false;
};

// The image at the left: a bitmap drawn with its transparent colour left out.
class TImageTitre : public QWidget {
 public:
  explicit TImageTitre(QWidget* AParent) : QWidget(AParent) {}
  TBitmap& Bitmap() { return FBitmap; }

 protected:
  void paintEvent(QPaintEvent*) override {
    if (FBitmap.Vide()) return;
    QPainter peintre(this);
    const QRect tout(0, 0, FBitmap.Largeur(), FBitmap.Hauteur());
    peintre.drawImage(QPoint(0, 0), ImageTransparente(FBitmap, tout, FBitmap.TransparentColor));
  }

 private:
  TBitmap FBitmap;
};

}  // namespace

TNvCustomPanelTitre::TNvCustomPanelTitre(QWidget* AParent)
    : TNvCustomPanelArrondi(AParent),
      TTransmetteurDelegue(this),
      FLabelTitre(new TLabelTitre(this)),
      FHintWindowClass(TNvHintBulle::Classe()) {
  FLabelTitre->setWordWrap(true);
  FLabelTitre->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  FLabelTitre->setAutoFillBackground(false);
  FLabelTitre->installEventFilter(this);
  SetPolice(TFont("Arial", 8, {TFontStyle::fsBold}, clWhite));
  SetColor(0x00737373);
  // The base version is called on purpose: the override would run Disposer, and the layout is
  // wanted once, at the end of the constructor.
  TNvCustomPanelArrondi::SetVerticalAlignment(Qt::AlignTop);
  FTimerHint.setSingleShot(true);
  FTimerHint.setInterval(PauseHint);
  QObject::connect(&FTimerHint, &QTimer::timeout, this, [this] { AfficherHintControle(); });
  FTimerHideHint.setSingleShot(true);
  // The hint stays for 2500 ms at most: a PauseMasquageHint of 5000 is cut to 2500, one of 1000 is
  // kept.
  FTimerHideHint.setInterval(std::min(PauseMasquageHint, 2500));
  QObject::connect(&FTimerHideHint, &QTimer::timeout, this, [this] { DetruireHint(); });
  Disposer();
}

// The timers are stopped before the hint is destroyed, so that neither acts on a strip that is
// going away. The label, image and buttons are not deleted here: as child widgets they go with the
// QWidget base.
TNvCustomPanelTitre::~TNvCustomPanelTitre() {
  FControlSourisActuel = nullptr;
  FTimerHint.stop();
  FTimerHideHint.stop();
  DetruireHint();
}

// ---------------------------------------------------------------------------------------------------
// Buttons

TNvFlatBoutonImage* TNvCustomPanelTitre::CreerBouton() {
  auto* bouton = new TNvFlatBoutonImage(this);
  bouton->SetTransparent(true);
  bouton->resize(18, 18);
  bouton->installEventFilter(this);
  // Qt keeps a child hidden when it is added to a parent already on screen, so it must be shown
  // explicitly.
  bouton->show();
  return bouton;
}

void TNvCustomPanelTitre::AffecterGlyphBouton(EnumBoutonTitre ABouton) {
  if (TNvFlatBoutonImage* bouton = ControleBouton(ABouton))
    bouton->AffecterGlyphDepuisRessourceBmp(RessourceBoutonTitre(ABouton));
}

// Here `bouton` is a reference to the slot in FBoutons, so assigning to it changes the array.
// Asking for the state the button already has creates and deletes nothing, but still runs the
// layout.
void TNvCustomPanelTitre::SetBouton(EnumBoutonTitre ABouton, bool AValue) {
  TNvFlatBoutonImage*& bouton = FBoutons[Rang(ABouton)];
  if (AValue && !bouton) {
    TNvFlatBoutonImage* nouveau = nullptr;
    try {
      nouveau = CreerBouton();
      nouveau->OnClick = [this, ABouton, nouveau](QObject*) { ClicBouton(ABouton, nouveau); };
      // A group of 0 is false, so plain buttons skip both calls. AllowAllUp lets a toggle be
      // released by a second click.
      if (const int32_t groupe = GroupeBouton(ABouton)) {
        nouveau->SetGroupIndex(groupe);
        nouveau->SetAllowAllUp(true);
      }
      // Stored before the glyph is loaded, because AffecterGlyphBouton looks the button up through
      // ControleBouton and does nothing when it finds none.
      bouton = nouveau;
      AffecterGlyphBouton(ABouton);
      // The help hint is remembered even while the button is absent, and is applied here. The
      // other hints are not remembered, so they must be set again each time their button is
      // created.
      if (ABouton == EnumBoutonTitre::Aide) {
        nouveau->SetHint(FHintBoutonAide);
        nouveau->SetShowHint(!FHintBoutonAide.empty());
      }
    } catch (...) {
      // A button that cannot be made is not there; the strip goes on without it.
      bouton = nullptr;
      delete nouveau;
    }
  } else if (!AValue && bouton) {
    delete bouton;
    bouton = nullptr;
  }
  Disposer();
}

// An absent button counts as disabled. The setter ignores one too, so a value set before the
// button is created is lost.
bool TNvCustomPanelTitre::BoutonEnabled(EnumBoutonTitre ABouton) const {
  const TNvFlatBoutonImage* bouton = ControleBouton(ABouton);
  return bouton && bouton->isEnabled();
}

void TNvCustomPanelTitre::SetBoutonEnabled(EnumBoutonTitre ABouton, bool AValue) {
  if (TNvFlatBoutonImage* bouton = ControleBouton(ABouton)) bouton->setEnabled(AValue);
}

bool TNvCustomPanelTitre::BoutonDown(EnumBoutonTitre ABouton) const {
  const TNvFlatBoutonImage* bouton = ControleBouton(ABouton);
  return bouton && bouton->Down();
}

void TNvCustomPanelTitre::SetBoutonDown(EnumBoutonTitre ABouton, bool AValue) {
  if (TNvFlatBoutonImage* bouton = ControleBouton(ABouton)) bouton->SetDown(AValue);
}

// For the other buttons, an empty hint replaces the text but leaves ShowHint as it was, whereas
// the help button's is switched off.
void TNvCustomPanelTitre::SetHintBouton(EnumBoutonTitre ABouton, const std::string& AHint) {
  if (ABouton == EnumBoutonTitre::Aide) {
    SetHintBoutonAide(AHint);
    return;
  }
  if (TNvFlatBoutonImage* bouton = ControleBouton(ABouton)) {
    bouton->SetHint(AHint);
    if (!AHint.empty()) bouton->SetShowHint(true);
  }
}

void TNvCustomPanelTitre::ClicBouton(EnumBoutonTitre ABouton, TNvFlatBoutonImage* ASender) {
  // Only the button now held for this model may raise its event; a click from any other sender is
  // dropped.
  if (ControleBouton(ABouton) != ASender) return;
  if (ABouton == EnumBoutonTitre::Aide) {
    ClicAide(ASender);
    return;
  }
  const TNotifyEventControle* evenement = nullptr;
  switch (ABouton) {
    case EnumBoutonTitre::Fermer: evenement = &OnFermerClick; break;
    case EnumBoutonTitre::Configuration: evenement = &OnConfigurationClick; break;
    case EnumBoutonTitre::PleinEcran: evenement = &OnPleinEcranClick; break;
    case EnumBoutonTitre::Photo: evenement = &OnPhotoClick; break;
    case EnumBoutonTitre::Punaise: evenement = &OnPunaiseClick; break;
    case EnumBoutonTitre::Assistant: evenement = &OnAssistantClick; break;
    case EnumBoutonTitre::Contact: evenement = &OnContactClick; break;
    case EnumBoutonTitre::Aide: break;
  }
  // The event was picked by address, so the handler is not copied. The first test covers a model
  // without an event, the second an event with no handler attached.
  if (evenement && *evenement) (*evenement)(ASender);
}

// The assistant comes first: OnAideClick is called only when there is no help identifier or
// GetMonsieurFiche gives nothing.
void TNvCustomPanelTitre::ClicAide(TNvFlatBoutonImage* ASender) {
  if (!FIdentifiantAide.empty()) {
    if (IPtr<IMonsieurFiche> assistant = GetMonsieurFiche()) {
      assistant->AfficherAide(FIdentifiantAide);
      return;
    }
  }
  if (OnAideClick) OnAideClick(ASender);
}

// The assistant's title for this identifier becomes the hint, replacing one given through
// SetHintBoutonAide. With an empty identifier, or no assistant at this moment, the hint is
// cleared; it is not looked up again later.
void TNvCustomPanelTitre::SetIdentifiantAide(const std::string& AIdentifiant) {
  FIdentifiantAide = AIdentifiant;
  IPtr<IMonsieurFiche> assistant = AIdentifiant.empty() ? IPtr<IMonsieurFiche>() : GetMonsieurFiche();
  SetHintBoutonAide(assistant ? assistant->TitreAide(AIdentifiant) : std::string());
}

void TNvCustomPanelTitre::SetHintBoutonAide(const std::string& AHint) {
  FHintBoutonAide = AHint;
  if (TNvFlatBoutonImage* aide = ControleBoutonAide()) {
    aide->SetHint(AHint);
    aide->SetShowHint(!AHint.empty());
  }
}

// --- Maximise and restore ---

void TNvCustomPanelTitre::SetBoutonMaximiser(bool AValue) {
  if (AValue && !BoutonMaximiser()) {
    // The loop works on the addresses of the two members, so the same steps fill both. Each lambda
    // keeps its own button as the sender for ClicMaximiser.
    for (auto [bouton, ressource] : {std::pair{&FBoutonTailleMaximiser, "FenetreTailleMaximiser"},
                                     std::pair{&FBoutonTailleNormal, "FenetreTaillePersonnalisee"}}) {
      if (!*bouton) *bouton = CreerBouton();
      TNvFlatBoutonImage* b = *bouton;
      b->OnClick = [this, b](QObject*) { ClicMaximiser(b); };
      b->AffecterGlyphDepuisRessourcePng(ressource);
    }
    // The two buttons share one place and are shown in turn; a new pair starts with the maximise
    // button.
    SetVisibiliteMaximiser(true);
  } else if (!AValue) {
    delete FBoutonTailleMaximiser;
    delete FBoutonTailleNormal;
    FBoutonTailleMaximiser = FBoutonTailleNormal = nullptr;
  }
  Disposer();
}

void TNvCustomPanelTitre::SetVisibiliteMaximiser(bool AMaximiserVisible) {
  if (FBoutonTailleMaximiser) FBoutonTailleMaximiser->setVisible(AMaximiserVisible);
  if (FBoutonTailleNormal) FBoutonTailleNormal->setVisible(!AMaximiserVisible);
}

// Reports on whichever of the pair is showing. isHidden is used because isVisible would also be
// false for a button whose strip or window is not yet on screen.
bool TNvCustomPanelTitre::BoutonMaximiserEnabled() const {
  if (FBoutonTailleMaximiser && !FBoutonTailleMaximiser->isHidden()) return FBoutonTailleMaximiser->isEnabled();
  if (FBoutonTailleNormal && !FBoutonTailleNormal->isHidden()) return FBoutonTailleNormal->isEnabled();
  return false;
}

// Both get the same state, so swapping them later does not change whether the visible one can be
// clicked.
void TNvCustomPanelTitre::SetBoutonMaximiserEnabled(bool AValue) {
  if (!BoutonMaximiser()) return;
  FBoutonTailleMaximiser->setEnabled(AValue);
  FBoutonTailleNormal->setEnabled(AValue);
}

void TNvCustomPanelTitre::SetHintBoutonMaximiser(const std::string& AHint) {
  for (TNvFlatBoutonImage* bouton : {FBoutonTailleMaximiser, FBoutonTailleNormal})
    if (bouton) {
      bouton->SetHint(AHint);
      if (!AHint.empty()) bouton->SetShowHint(true);
    }
}

void TNvCustomPanelTitre::ClicMaximiser(TNvFlatBoutonImage* ASender) {
  if ((ASender == FBoutonTailleMaximiser || ASender == FBoutonTailleNormal) && OnMaximiserClick)
    OnMaximiserClick(ASender);
}

// --- The course-selection toggle ---

void TNvCustomPanelTitre::SetBasculeCours(bool AValue) {
  if (AValue != FBasculeCours) {
    FBasculeCours = AValue;
    if (AValue) {
      TNvFlatBoutonImage* bascule = nullptr;
      try {
        bascule = CreerBouton();
        bascule->SetAllowAllUp(true);
        bascule->SetGroupIndex(1);
        // The button is down when the selection is not displayed: FCoursSelection false gives
        // down, true gives up. SetAfficherCoursSelection keeps the same inversion.
        bascule->SetDown(!FCoursSelection);
        bascule->SetShowHint(true);
        bascule->OnClick = [this, bascule](QObject*) {
          if (bascule == FBoutonBasculeCours) ClicBasculeCours();
        };
        FBoutonBasculeCours = bascule;
      } catch (...) {
        delete bascule;
        FBoutonBasculeCours = nullptr;
        // The flag goes back to false along with the pointer, so a later SetBasculeCours(true) is
        // seen as a change and tries again.
        FBasculeCours = false;
      }
    } else {
      delete FBoutonBasculeCours;
      FBoutonBasculeCours = nullptr;
    }
  }
  Disposer();
}

// The state is switched before the event, so the handler already reads the new value and the new
// layout.
void TNvCustomPanelTitre::ClicBasculeCours() {
  SetAfficherCoursSelection(!FCoursSelection);
  if (OnBasculeCoursClick) OnBasculeCoursClick(FBoutonBasculeCours);
}

void TNvCustomPanelTitre::SetAfficherCoursSelection(bool AValue) {
  if (AValue != FCoursSelection) {
    FCoursSelection = AValue;
    if (FBoutonBasculeCours) FBoutonBasculeCours->SetDown(!AValue);
  }
  Disposer();
}

void TNvCustomPanelTitre::AffecterGraphicBasculeCours(const TGraphique* AGraphic) {
  if (FBoutonBasculeCours) FBoutonBasculeCours->SetGraphic(AGraphic);
  Disposer();
}

void TNvCustomPanelTitre::SetHintBoutonBasculeCours(const std::string& AHint) {
  if (FBoutonBasculeCours) FBoutonBasculeCours->SetHint(AHint);
}

// --- Custom buttons ---

TNvFlatBoutonImage* TNvCustomPanelTitre::AjouterUnBouton(int32_t APosition, const std::string& ANomBouton) {
  TNvFlatBoutonImage* bouton = CreerBouton();
  // The position counts among the custom buttons only, 0 being the rightmost of them. With three
  // buttons, 0 to 3 insert at that place; -1 or 4 appends.
  if (APosition < 0 || static_cast<size_t>(APosition) > FListeBoutonPerso.size())
    FListeBoutonPerso.emplace_back(ANomBouton, bouton);
  else
    FListeBoutonPerso.emplace(FListeBoutonPerso.begin() + APosition, ANomBouton, bouton);
  Disposer();
  return bouton;
}

namespace {

bool MemeNomBouton(const std::string& a, const std::string& b) {
  return ComparerChainesSelonLocale(a, b, TypeComparaisonLocale::IgnorerCasse) == 0;
}

}  // namespace

// Removes only the first button of that name, ignoring case; an unknown name changes nothing. The
// entry is erased before Disposer runs, so the layout does not meet a deleted button. The pointer
// that AjouterUnBouton returned for it is no longer valid afterwards.
void TNvCustomPanelTitre::SupprimerUnBouton(const std::string& ANomBouton) {
  auto it = std::find_if(FListeBoutonPerso.begin(), FListeBoutonPerso.end(),
                         [&](const auto& AEntree) { return MemeNomBouton(AEntree.first, ANomBouton); });
  if (it == FListeBoutonPerso.end()) return;
  delete it->second;
  FListeBoutonPerso.erase(it);
  Disposer();
}

bool TNvCustomPanelTitre::BoutonPersoExiste(const std::string& ANomBoutonPerso) const {
  return std::any_of(FListeBoutonPerso.begin(), FListeBoutonPerso.end(),
                     [&](const auto& AEntree) { return MemeNomBouton(AEntree.first, ANomBoutonPerso); });
}

// Gives the buttons in list order, hidden ones included, unlike BoutonsADisposer. The strip still
// owns them.
std::vector<TNvFlatBoutonImage*> TNvCustomPanelTitre::BoutonsPerso() const {
  std::vector<TNvFlatBoutonImage*> boutons;
  for (const auto& [nom, bouton] : FListeBoutonPerso) boutons.push_back(bouton);
  return boutons;
}

// ---------------------------------------------------------------------------------------------------
// Caption, image, settings

void TNvCustomPanelTitre::SetCaption(const std::string& ACaption) {
  // The base class's caption is left alone: the label shows the text, and a caption set there too
  // would be drawn a second time by the base Peindre.
  FCaptionTitre = ACaption;
  FLabelTitre->setText(QString::fromStdString(ACaption));
  Disposer();
}

void TNvCustomPanelTitre::SetAlignment(Qt::Alignment AAlignment) {
  // Only the horizontal part is taken. The text stays at the top of the label, because vertical
  // alignment is obtained by moving the whole label in the layout.
  FLabelTitre->setAlignment((AAlignment & Qt::AlignHorizontal_Mask) | Qt::AlignTop);
  Disposer();
}

void TNvCustomPanelTitre::SetVerticalAlignment(Qt::Alignment AVerticalAlignment) {
  TNvCustomPanelArrondi::SetVerticalAlignment(AVerticalAlignment);
  Disposer();
}

void TNvCustomPanelTitre::SetImage(const TGraphique* AImage) {
  // The strip keeps its own object, filled by Assign, rather than the caller's pointer. A null or
  // empty picture removes the image.
  if (AImage && !AImage->Vide()) {
    // A PNG picture stays one (its alpha is blended at the change); any other becomes a bitmap.
    TGraphique* copie = AImage->InheritsFrom(TNvPngImage::ClasseStatique())
                            ? static_cast<TGraphique*>(Creer<TNvPngImage>())
                            : Creer<TBitmap>();
    copie->Assign(*AImage);
    FGlyph.reset(copie);
  } else {
    FGlyph.reset();
  }
  GlyphChange();
}

void TNvCustomPanelTitre::SetImageTransparentColor(TColor AValue) {
  FImageTransparentColor = AValue;
  GlyphChange();
}

// Rebuilds the displayed bitmap from FGlyph, which stays as it was given. A PNG is blended with
// the transparent colour on the way, so a new colour must start again from the source and not from
// the previous result.
void TNvCustomPanelTitre::GlyphChange() {
  if (!FGlyph || FGlyph->Vide()) {
    // The widget itself is removed, because the layout tests FImage to decide whether to reserve
    // 26 pixels at the left.
    delete FImage;
    FImage = nullptr;
  } else {
    TBitmap bitmap;
    if (FGlyph->InheritsFrom(TNvPngImage::ClasseStatique()))
      static_cast<const TNvPngImage&>(*FGlyph).InitTransparentBitmap(bitmap, FImageTransparentColor);
    else
      bitmap.Assign(*FGlyph);
    if (!FImage) {
      FImage = new TImageTitre(this);
      FImage->installEventFilter(this);
      FImage->show();
    }
    auto* image = static_cast<TImageTitre*>(FImage);
    image->Bitmap().Assign(bitmap);
    // The colour and the flag are set after Assign, so that they hold whatever the assignment
    // brings with it.
    image->Bitmap().TransparentColor = FImageTransparentColor;
    image->Bitmap().Transparent = true;
    image->resize(18, 18);
    image->update();
  }
  Disposer();
}

void TNvCustomPanelTitre::SetVertAutoSize(bool AValue) {
  FVerticalAutoSize = AValue;
  Disposer();
}

// The gradient settings change only the painting, so a repaint is enough and no layout is run.
void TNvCustomPanelTitre::SetDegrade(bool AValue) {
  FDegrade = AValue;
  update();
}

void TNvCustomPanelTitre::SetCouleurDebutDegrade(TColor AValue) {
  FCouleurDebutDegrade = AValue;
  update();
}

void TNvCustomPanelTitre::SetCouleurFinDegrade(TColor AValue) {
  FCouleurFinDegrade = AValue;
  update();
}

// ---------------------------------------------------------------------------------------------------
// Layout

std::vector<QWidget*> TNvCustomPanelTitre::BoutonsADisposer() const {
  // The order is the position on screen: Fermer at the right edge, the custom buttons nearest the
  // caption. The toggle and the custom buttons are skipped while hidden and leave no gap; the
  // standard buttons keep their place whenever they exist.
  std::vector<QWidget*> boutons;
  const auto ajouter = [&](QWidget* ABouton) {
    if (ABouton) boutons.push_back(ABouton);
  };
  ajouter(ControleBouton(EnumBoutonTitre::Fermer));
  ajouter(ControleBouton(EnumBoutonTitre::PleinEcran));
  // The maximise pair counts as one button. Disposer puts the second one at the same place, so
  // swapping them needs no new layout.
  ajouter(FBoutonTailleMaximiser ? FBoutonTailleMaximiser : FBoutonTailleNormal);
  ajouter(ControleBouton(EnumBoutonTitre::Configuration));
  ajouter(ControleBouton(EnumBoutonTitre::Aide));
  ajouter(ControleBouton(EnumBoutonTitre::Punaise));
  ajouter(ControleBouton(EnumBoutonTitre::Contact));
  ajouter(ControleBouton(EnumBoutonTitre::Photo));
  ajouter(ControleBouton(EnumBoutonTitre::Assistant));
  if (FBasculeCours && FBoutonBasculeCours && !FBoutonBasculeCours->isHidden()) boutons.push_back(FBoutonBasculeCours);
  for (const auto& [nom, bouton] : FListeBoutonPerso)
    if (!bouton->isHidden()) boutons.push_back(bouton);
  return boutons;
}

void TNvCustomPanelTitre::Disposer() {
  // The resize below can call resizeEvent, which calls Disposer again; this flag stops the
  // recursion.
  if (FEnDisposition) return;
  FEnDisposition = true;
  SetMAJRegion(true);
  const std::vector<QWidget*> boutons = BoutonsADisposer();
  const QFontMetrics mesure(FLabelTitre->font());
  // An empty caption is measured as a space, so that it still counts as one line of text.
  const QString texte = FLabelTitre->text().isEmpty() ? QStringLiteral(" ") : FLabelTitre->text();
  const auto hauteurLibelle = [&](int32_t ALargeur) {
    return mesure.boundingRect(QRect(0, 0, std::max(ALargeur, 1), 0), Qt::TextWordWrap, texte).height();
  };
  const TDispositionTitre d = CalculerDispositionTitre(width(), height(), boutons.size(), FImage != nullptr,
                                                       FVerticalAutoSize, VerticalAlignment(), hauteurLibelle);
  // Happens only with automatic height, since otherwise the calculation returns the current
  // height. The handler runs while the flag is set, so a call to Disposer from it does nothing.
  if (d.Hauteur != height()) {
    const int32_t ancienne = height();
    resize(width(), d.Hauteur);
    if (SurHauteurChange) SurHauteurChange(this, ancienne, d.Hauteur);
  }
  // The calculation received this list's size, so both lists have the same length and index i is
  // the same button in each.
  for (size_t i = 0; i < boutons.size(); ++i) {
    boutons[i]->setGeometry(d.GaucheBoutons[i], d.HautBoutons, 18, 18);
    if (boutons[i] == FBoutonTailleMaximiser && FBoutonTailleNormal)
      FBoutonTailleNormal->setGeometry(d.GaucheBoutons[i], d.HautBoutons, 18, 18);
  }
  if (FImage) FImage->setGeometry(d.GaucheImage, d.HautBoutons, 18, 18);
  FLabelTitre->setGeometry(d.GaucheLibelle, d.HautLibelle, d.LargeurLibelle, hauteurLibelle(d.LargeurLibelle));
  update();
  FEnDisposition = false;
}

void TNvCustomPanelTitre::resizeEvent(QResizeEvent* AEvenement) {
  // The base class marks the mask as stale first. The layout must then run again because a new
  // width can wrap the caption differently and, with automatic height, change the height.
  TNvCustomPanelArrondi::resizeEvent(AEvenement);
  Disposer();
}

int32_t TNvCustomPanelTitre::PositionApresTexte() const {
  // The text is measured as a single line, even when the label wraps it: a label at 8 with a text
  // of 100 gives 8 + 100 + 4 = 112.
  return QFontMetrics(FLabelTitre->font()).horizontalAdvance(FLabelTitre->text()) + FLabelTitre->x() + 4;
}

int32_t TNvCustomPanelTitre::PositionAvantPermierBouton() const {
  // Walked backwards because the layout puts the last custom button furthest left. With that
  // button visible at 222, the result is 214, which leaves a gap of 8.
  for (auto it = FListeBoutonPerso.rbegin(); it != FListeBoutonPerso.rend(); ++it)
    if (!it->second->isHidden()) return it->second->x() - 8;
  const TNvFlatBoutonImage* bascule =
      FBasculeCours && FBoutonBasculeCours && !FBoutonBasculeCours->isHidden() ? FBoutonBasculeCours : nullptr;
  for (const TNvFlatBoutonImage* bouton : std::initializer_list<const TNvFlatBoutonImage*>{
           ControleBouton(EnumBoutonTitre::PleinEcran), bascule, ControleBouton(EnumBoutonTitre::Aide),
           ControleBouton(EnumBoutonTitre::Configuration), ControleBouton(EnumBoutonTitre::Punaise),
           ControleBouton(EnumBoutonTitre::Photo), ControleBouton(EnumBoutonTitre::Assistant),
           ControleBouton(EnumBoutonTitre::Contact), FBoutonTailleMaximiser, ControleBouton(EnumBoutonTitre::Fermer)})
    if (bouton) return bouton->x() - 8;
  // No button was found, so 0 means that there is none and is not a usable position.
  return 0;
}

}  // namespace nv
