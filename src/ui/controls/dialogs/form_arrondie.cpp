// The rounded forms (see form_arrondie.h).
#include "ui/controls/dialogs/form_arrondie.h"

#include <cmath>

#include <QApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QScreen>
#include <QStyle>
#include <QWindow>

#include "core/jeux_couleurs.h"
#include "core/objet.h"
#include "ui/controls/dialogs/flat_bouton_image.h"
#include "ui/controls/skinned/outils_couleurs_dessin.h"
#include "ui/controls/skins/nvbs_skin_data.h"
#include "ui/controls/skins/skin_panel_titre.h"

namespace nv {

// Works out the title answer first, then lets the edges override it when the form is resizeable.
// With a title 24 high and a border of 4, the strip covers Y -28 to -5, and its rows -28 to -25
// answer HTTOP instead of HTOBJECT.
int32_t TesterZoneFormArrondie(const TTestZone& AZone) {
  int32_t code = AZone.CodePlateforme;
  if (AZone.TitreVisible && AZone.DansTitre) code = AZone.SurBoutonTitre ? HTBORDER : HTOBJECT;
  if (!AZone.Resizeable) return code;
  const int32_t t = AZone.TitreVisible ? 1 : 0;
  if (AZone.DansGrip) return HTBOTTOMRIGHT;
  // Y counts from the client area and Hauteur is the window's, so the title band is added back.
  // With a title of 24 and a window 300 high, Y from 265 to 279 answers HTBOTTOM. Bottom is tested
  // before right, so outside the grip a point near both resizes the height.
  if (std::abs(t * (AZone.HauteurTitre + 4) + AZone.Y - AZone.Hauteur) < 8) return HTBOTTOM;
  if (std::abs(AZone.X - AZone.Largeur) < 8) return HTRIGHT;
  // With a title of 24 this accepts Y from -39 to -25; without a title, -7 to 7.
  if (std::abs(t * (AZone.HauteurTitre + 8) + AZone.Y) < 8) return HTTOP;
  if (std::abs(AZone.X) < 8) return HTLEFT;
  return code;
}

// Integer division rounds down, so the scaled size does not exceed the work area. A form of 1600 x
// 1300 in 1920 x 1040 gives min(120, 80) = 80, thus 1280 x 1040. A form without width or height
// answers 100, which avoids a division by zero.
int32_t EchelleAjustement(int32_t ALargeurTravail, int32_t AHauteurTravail, int32_t ALargeur, int32_t AHauteur) {
  if (ALargeur <= 0 || AHauteur <= 0) return 100;
  return std::min(ALargeurTravail * 100 / ALargeur, AHauteurTravail * 100 / AHauteur);
}

// --- construction ---

TNvCustomFormArrondie::TNvCustomFormArrondie(QWidget* AOwner, TSansConstruction)
    : TFenetreArrondie(AOwner, Qt::Window) {}

// Initialiser calls the virtual CreerTitre, and a virtual call made in a base constructor does not
// reach a derived override. A class with its own title therefore uses the TSansConstruction
// constructor and calls Initialiser from its own body.
TNvCustomFormArrondie::TNvCustomFormArrondie(QWidget* AOwner) : TNvCustomFormArrondie(AOwner, {}) { Initialiser(); }

TNvCustomFormArrondie::~TNvCustomFormArrondie() = default;

int32_t TNvCustomFormArrondie::HauteurGardee() const { return ClientHeight(); }
// Resizes the window around the wanted client height with the band as it is now. Disposer is
// called outright because resize does nothing when the window's size comes out unchanged.
void TNvCustomFormArrondie::SetHauteurGardee(int32_t AValue) {
  SetClientHeight(AValue);
  Disposer();
}

void TNvCustomFormArrondie::Echap() { close(); }

// Builds the client area and the title, then wires them. FInitialise stays false until the end, so
// calls to Disposer made by the setters on the way do nothing.
void TNvCustomFormArrondie::Initialiser() {
  const TJeuxCouleurs souris = JeuxCouleursSouris();
  InitialiserFenetre(souris.CouleurFoncee);
  FClient = new QWidget(this);
  FTitre = CreerTitre();
  FTitre->SetSansDfmAssocie(true);
  FTitre->SetBoutonAide(false);
  FTitre->SetBoutonFermer(true);
  FTitre->SetBoutonMaximiser(false);
  FTitre->SetBouton(EnumBoutonTitre::Configuration, false);
  FTitre->OnAideClick = [this](QObject*) {
    if (OnBoutonAideTitreClick) OnBoutonAideTitreClick(this);
  };
  // The handler runs before the close, so it still sees the open form; the form closes whatever
  // the handler does.
  FTitre->OnFermerClick = [this](QObject*) {
    if (OnBoutonFermerTitreClick) OnBoutonFermerTitreClick(this);
    close();
  };
  FTitre->OnMaximiserClick = [this](QObject*) { BoutonMaximiserClick(); };
  FTitre->OnConfigurationClick = [this](QObject*) {
    if (OnBoutonConfigurationTitreClick) OnBoutonConfigurationTitreClick(this);
  };
  FTitre->OnDblClick = [this](QObject*) {
    if (FDblClickMaximiser) BoutonMaximiserClick();
  };
  FTitre->OnMouseDown = [this](QObject*, Qt::MouseButton AButton, Qt::KeyboardModifiers, int32_t X, int32_t Y) {
    if (AButton != Qt::LeftButton) return;
    const QPoint client = FClient->mapFrom(FTitre, QPoint(X, Y));
    Piloter(TesterZone(client));
  };
  FTitre->SetParentColor(false);
  FTitre->SetImage(nullptr);
  FTitre->SetVertAutoSize(true);
  FTitre->SetVerticalAlignment(Qt::AlignVCenter);
  FTitre->SetBasculeCours(false);
  FTitre->SetParentCoinsArrondis(false);
  FTitre->SetParentRayonCourbure(false);
  // Wired after the title's own settings, so the height changes they cause do not resize the
  // window. Later, a title going from 24 to 30 takes a window of 300 to 306 and the client area
  // stays 264 high with a border of 4.
  FTitre->SurHauteurChange = [this](QObject*, int32_t AAncienne, int32_t ANouvelle) {
    SetMAJRegion(true);
    if (FTitreVisible) resize(width(), height() + ANouvelle - AAncienne);
    Disposer();
  };
  FResizeable = false;
  SetCouleur(souris.CouleurLight);
  // Must come before the Disposer call below, which otherwise returns at once and leaves the
  // client area and the title unplaced.
  FInitialise = true;
  FBorderWidth = std::max(4, BorderWidthMinimal(GetLargeurBordure(), GetRayonCourbure()));
  Disposer();
}

// Initialiser sets the buttons, handlers and alignment on whatever panel this returns, so an
// override has only to build it with the form as parent.
TNvCustomPanelTitre* TNvCustomFormArrondie::CreerTitre() {
  auto* titre = new TNvPanelTitre(this);
  titre->SetPolice(TFont("Arial", 9, {TFontStyle::fsBold}, clWhite));
  titre->SetDegrade(false);
  titre->SetColor(JeuxCouleursSouris().CouleurFoncee);
  return titre;
}

// --- sizes ---

int32_t TNvCustomFormArrondie::HauteurBande() const { return FTitre && FTitreVisible ? FTitre->height() + 4 : 0; }

// A window of 300 with a border of 4 and a title of 24 gives 300 - 8 - 28 = 264. The result goes
// negative when the window is smaller than its border and band.
int32_t TNvCustomFormArrondie::ClientHeight() const { return height() - 2 * FBorderWidth - HauteurBande(); }
int32_t TNvCustomFormArrondie::ClientWidth() const { return width() - 2 * FBorderWidth; }
void TNvCustomFormArrondie::SetClientHeight(int32_t AValue) {
  resize(width(), AValue + 2 * FBorderWidth + HauteurBande());
}
void TNvCustomFormArrondie::SetClientWidth(int32_t AValue) { resize(AValue + 2 * FBorderWidth, height()); }

// A value under the outline's minimum is raised without notice, so BorderWidth() can differ from
// what was asked. The window keeps its size and the client area takes up the difference.
void TNvCustomFormArrondie::SetBorderWidth(int32_t AValue) {
  const int32_t minimum = BorderWidthMinimal(GetLargeurBordure(), GetRayonCourbure());
  FBorderWidth = std::max(AValue, minimum);
  Disposer();
}

// Moves the panel's place, (4, 4) in the window, into client coordinates, hence the negative Y.
// The two-point QRect includes its last pixel, which explains the -1 on the right and bottom.
QRect TNvCustomFormArrondie::RectTitre() const {
  if (!FTitre) return {};
  const int32_t h = FTitre->height();
  return QRect(QPoint(4 - FBorderWidth, -h - FBorderWidth),
               QPoint(FTitre->width() + 4 - FBorderWidth - 1, -FBorderWidth - 1));
}

// A square as wide as the style's scroll bar. For a window of 400 x 300 with a band of 28 and a
// scroll bar of 16, it covers X 384 to 399 and Y 256 to 271.
QRect TNvCustomFormArrondie::SizeGripRect() const {
  const int32_t droite = ClientWidth() + 2 * FBorderWidth;
  const int32_t bas = ClientHeight() + 2 * FBorderWidth;
  const int32_t largeur = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
  return QRect(QPoint(droite - largeur, bas - largeur), QPoint(droite - 1, bas - 1));
}

// Gathers the geometry for TesterZoneFormArrondie, which keeps the rules free of widgets. A hidden
// title never counts as hit, even though its panel still exists.
int32_t TNvCustomFormArrondie::TesterZone(const QPoint& APointClient) const {
  TTestZone zone;
  zone.X = APointClient.x();
  zone.Y = APointClient.y();
  zone.Largeur = width();
  zone.Hauteur = height();
  zone.HauteurTitre = FTitre ? FTitre->height() : 0;
  zone.TitreVisible = FTitre && FTitreVisible;
  zone.DansTitre = zone.TitreVisible && RectTitre().contains(APointClient);
  if (zone.DansTitre) {
    QWidget* controle =
        FTitre->ChercherControlALaPosition(APointClient.x() - RectTitre().left(), APointClient.y() - RectTitre().top());
    // varies: the strip's children are its label, its image and its buttons
    auto* bouton = dynamic_cast<TNvFlatBoutonImage*>(controle);
    // A hidden button does not count, so its place on the strip still drags the window.
    zone.SurBoutonTitre = bouton && bouton->isVisible();
  }
  zone.DansGrip = SizeGripRect().contains(APointClient);
  zone.Resizeable = FResizeable;
  zone.CodePlateforme = HTCLIENT;
  return TesterZoneFormArrondie(zone);
}

// HTCLIENT and HTBORDER fall to the default, so a press in the client area or on a title button
// starts nothing. The window handle is null until the native window has been created, and false is
// returned then too.
bool TNvCustomFormArrondie::Piloter(int32_t ACode) {
  QWindow* fenetre = windowHandle();
  if (!fenetre) return false;
  switch (ACode) {
    case HTOBJECT: return fenetre->startSystemMove();
    case HTBOTTOMRIGHT: return fenetre->startSystemResize(Qt::BottomEdge | Qt::RightEdge);
    case HTBOTTOM: return fenetre->startSystemResize(Qt::BottomEdge);
    case HTRIGHT: return fenetre->startSystemResize(Qt::RightEdge);
    case HTTOP: return fenetre->startSystemResize(Qt::TopEdge);
    case HTLEFT: return fenetre->startSystemResize(Qt::LeftEdge);
    default: return false;
  }
}

// Places the title and the client area from the window's current size. It never resizes the
// window, so the size setters can call it after their resize.
void TNvCustomFormArrondie::Disposer() {
  if (!FInitialise || !FClient) return;
  SetMAJRegion(true);
  if (FTitre) {
    if (FTitreVisible) {
      FTitre->setGeometry(4, 4, width() - 8, FTitre->height());
      FTitre->Disposer();
    } else {
      // Only the width drops to 0. The height is kept because HauteurBande and TesterZone read it
      // from the panel once the title is visible again.
      FTitre->setGeometry(0, 0, 0, FTitre->height());
    }
  }
  // A window of 30 with a border of 4 and a title of 24 would give -6, so the height is held at 0.
  FClient->setGeometry(FBorderWidth, FBorderWidth + HauteurBande(), ClientWidth(), std::max(0, ClientHeight()));
  InvalidateNC();
}

// Scales the window and the direct children of the client area; deeper widgets, the border and the
// title height are not scaled here. Multiplying before dividing keeps the precision: 75 at 80 per
// cent is 6000 / 100 = 60, where 80 / 100 alone would be 0.
void TNvCustomFormArrondie::ChangerEchelle(int32_t AMultiplicateur, int32_t ADiviseur) {
  const auto echelle = [&](int32_t AValeur) { return AValeur * AMultiplicateur / ADiviseur; };
  for (QWidget* enfant : FClient->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
    enfant->setGeometry(echelle(enfant->x()), echelle(enfant->y()), echelle(enfant->width()),
                        echelle(enfant->height()));
  resize(echelle(width()), echelle(height()));
}

// The form's own screen comes first, so a form on a second monitor is measured against that
// monitor.
QRect TNvCustomFormArrondie::ZoneDeTravail() const {
  QScreen* ecran = screen() ? screen() : QGuiApplication::primaryScreen();
  return ecran ? ecran->availableGeometry() : QRect();
}

// --- title buttons ---

void TNvCustomFormArrondie::BoutonMaximiserClick() {
  if (OnBoutonMaximiserTitreClick) OnBoutonMaximiserTitreClick(this);
  // The state is read after the handler, so a change made there counts. Each branch touches one
  // flag and keeps the others; maximised is tested first and wins when both flags are set.
  if (windowState() & Qt::WindowMaximized) {
    setWindowState(windowState() & ~Qt::WindowMaximized);
    if (FTitre) FTitre->SetVisibiliteMaximiser(true);
  } else if (windowState() & Qt::WindowMinimized) {
    setWindowState(windowState() & ~Qt::WindowMinimized);
    if (FTitre) FTitre->SetVisibiliteMaximiser(false);
  } else {
    setWindowState(windowState() | Qt::WindowMaximized);
    if (FTitre) FTitre->SetVisibiliteMaximiser(false);
  }
}

// The strip draws its own caption, while the window title is what the system shows for the window,
// so both are set. Caption() reads back the strip's.
void TNvCustomFormArrondie::SetCaption(const std::string& AValue) {
  if (FTitre) FTitre->SetCaption(AValue);
  setWindowTitle(QString::fromStdString(AValue));
}

void TNvCustomFormArrondie::SetMaximiser(bool AValue) {
  if (FTitre) FTitre->SetBoutonMaximiser(AValue);
}

void TNvCustomFormArrondie::SetFermer(bool AValue) {
  if (FTitre) FTitre->SetBoutonFermer(AValue);
}

void TNvCustomFormArrondie::SetImage(const TGraphique* AImage) {
  if (FTitre) FTitre->SetImage(AImage);
}

void TNvCustomFormArrondie::SetCouleur(TColor AValue) { SetCouleurFenetre(AValue); }

TNvCustomFormArrondie* TNvCustomFormArrondie::GetFormParent(QObject* AObject) {
  return PremierParentDe<TNvCustomFormArrondie>(AObject);
}

// --- events ---

void TNvCustomFormArrondie::showEvent(QShowEvent* AEvenement) {
  TFenetreArrondie::showEvent(AEvenement);
  const QRect travail = ZoneDeTravail();
  const int32_t echelle = EchelleAjustement(travail.width(), travail.height(), width(), height());
  // Runs at each show, but a form that already fits gives 100 or more and is left alone; nothing
  // here enlarges a form.
  if (echelle < 100) ChangerEchelle(echelle, 100);
}

// A press on the border has client coordinates outside the client area, which the edge tests
// expect. When no move or resize starts, the press goes on to the dialog.
void TNvCustomFormArrondie::mousePressEvent(QMouseEvent* AEvenement) {
  if (AEvenement->button() == Qt::LeftButton && Piloter(TesterZone(FClient->mapFrom(this, AEvenement->pos())))) return;
  QDialog::mousePressEvent(AEvenement);
}

// --- skinned ---

TNvSkinFormArrondie::TNvSkinFormArrondie(QWidget* AOwner)
    : TNvCustomFormArrondie(AOwner, TSansConstruction{}), TSkinnableDelegue(this) {
  // Called here, and not by the base constructor, so that CreerTitre below makes the skinned
  // strip. A class derived from this one has its own override passed over at this point.
  Initialiser();
  Adaptateur().SetOnInitialiseSkinData([this](TNvbsSkinData* ASkin) { InitialiserSkinData(ASkin); });
}

TNvSkinFormArrondie::TNvSkinFormArrondie(QWidget* AOwner, const std::string& ATitre, TNvbsSkinData* ANvbsSkinData,
                                         const TGraphique* AImage)
    : TNvSkinFormArrondie(AOwner) {
  SetCaption(ATitre);
  if (AImage) SetImage(AImage);
  // Comes last because the skin is applied at once, on a form that has its title and picture.
  // OnPostInitSkinData is still empty then, so a handler set after construction does not see this
  // first application.
  if (ANvbsSkinData) Adaptateur().SetNvSkinData(ANvbsSkinData);
}

TNvCustomPanelTitre* TNvSkinFormArrondie::CreerTitre() { return new TNvSkinPanelTitreDlg(this); }

// Replaces the mouse colours set by Initialiser. The hook runs last, so what it sets is not
// overwritten by the skin's colours.
void TNvSkinFormArrondie::InitialiserSkinData(TNvbsSkinData* ASkinData) {
  SetCouleur(ASkinData->SkinJeuxCouleurs().CouleurLight);
  GetCouleurBordure()->SetCouleurActive(ASkinData->SkinJeuxCouleurs().CouleurFoncee);
  if (OnPostInitSkinData) OnPostInitSkinData(ASkinData);
}

void TNvSkinFormArrondie::changeEvent(QEvent* AEvenement) {
  TNvCustomFormArrondie::changeEvent(AEvenement);
  // The title may not exist yet when an event arrives during construction.
  if (AEvenement->type() != QEvent::ActivationChange || !FTitre) return;
  // varies: a descendant may make another title strip; the skinned form needs a dialog's
  auto* titre = dynamic_cast<TNvSkinPanelTitreDlg*>(FTitre);
  // A derived form's CreerTitre must therefore return a TNvSkinPanelTitreDlg or a descendant, or
  // the first change of activation throws.
  if (!titre) throw EInvalidCast("Transtypage incorrect");
  if (titre->Active() != isActiveWindow()) titre->SetActive(isActiveWindow());
}

// Compares the widget's object name, not its caption. Qt's list of top-level widgets includes
// hidden windows, so a form that exists but is not shown can be returned.
TNvCustomFormArrondie* ChercherFormArrondie(const std::string& ANom) {
  const QString nom = QString::fromStdString(ANom);
  for (QWidget* fenetre : QApplication::topLevelWidgets())
    // varies: the application's windows are of every class
    if (auto* form = dynamic_cast<TNvCustomFormArrondie*>(fenetre);
        form && QString::compare(form->objectName(), nom, Qt::CaseInsensitive) == 0)
      return form;
  return nullptr;
}

}  // namespace nv
