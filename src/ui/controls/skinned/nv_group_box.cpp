// The group boxes and the check-box group boxes (see nv_group_box.h).
#include "ui/controls/skinned/nv_group_box.h"

#include <algorithm>

#include <QCoreApplication>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>

#include "ui/controls/skinned/dessin_controles_skinnes.h"
#include "ui/controls/skinned/outils_couleurs_dessin.h"
#include "ui/controls/skins/lecture_fiche.h"
#include "ui/controls/skins/nvbs_skin_data.h"

namespace nv {

// --- group box ---

TNvCustomGroupBox::TNvCustomGroupBox(QWidget* AParent)
    : QWidget(AParent), TArrondiDelegue(this), TTransmetteurDelegue(this) {
  SetBordure(true);
  SetLargeurBordure(1);
  GetCouleurBordure()->SetCouleurActive(CouleurBordureArrondi);
  GetCouleurBordure()->SetCouleurInactive(CouleurBordureArrondi);
  // FBorderWidth is still 0 here, so the margins this call computes are provisional;
  // SetBorderWidth, whose floor needs the outline's border width, replaces them.
  SetPolice(FPolice);
  SetBorderWidth(10);
}

TNvCustomGroupBox::~TNvCustomGroupBox() = default;

int32_t TNvCustomGroupBox::HauteurLigne() const {
  return QFontMetrics(font()).boundingRect(QStringLiteral("W")).height();
}

// The floor is worked out from the outline as it stands at the call: with a border of 1 and a
// radius of 8 it is 3, so 2 is stored as 3 and 10 is kept.
void TNvCustomGroupBox::SetBorderWidth(int32_t AValue) {
  FBorderWidth = std::max(AValue, BorderWidthMinimal(GetLargeurBordure(), GetRayonCourbure()));
  MettreAJourMarges();
}

// Only the top margin carries the title band: with BorderWidth 10 and a band of 14, the content
// starts 10 from the left and 24 from the top. Call it again whenever the band's height or
// BorderWidth changes.
void TNvCustomGroupBox::MettreAJourMarges() {
  setContentsMargins(FBorderWidth, FBorderWidth + HauteurBandeTitre(), FBorderWidth, FBorderWidth);
  update();
}

void TNvCustomGroupBox::SetCouleurTitreInactif(TColor AValue) {
  FCouleurTitreInactif = AValue;
  update();
}

void TNvCustomGroupBox::SetCaption(const std::string& ACaption) {
  FCaption = ACaption;
  update();
}

void TNvCustomGroupBox::SetPolice(const TFont& APolice) {
  FPolice = APolice;
  setFont(APolice.EnQFont());
  MettreAJourMarges();
}

// FColor is kept even while ParentColor is on; choosing a colour turns ParentColor off, otherwise
// CouleurFond would go on returning the parent's.
void TNvCustomGroupBox::SetColor(TColor AValue) {
  FColor = AValue;
  FParentColor = false;
  PorterCouleurPropre(*this, true, AValue);
}

void TNvCustomGroupBox::SetParentColor(bool AValue) {
  FParentColor = AValue;
  PorterCouleurPropre(*this, !AValue, FColor);
}

// Read from the parent at each call, so nothing has to be refreshed here when the parent's palette
// changes. A box without a parent falls back on its own palette.
QColor TNvCustomGroupBox::CouleurFond() const {
  if (!FParentColor) return CouleurQt(FColor);
  const QWidget* parent = parentWidget();
  return parent ? parent->palette().color(parent->backgroundRole()) : palette().color(backgroundRole());
}

void TNvCustomGroupBox::paintEvent(QPaintEvent*) {
  QPainter peintre(this);
  const int32_t H = HauteurLigne();
  const QColor fond = CouleurFond();
  // The order of painting matters: the strip first, then the outline over it, then the title's
  // opaque patch, which cuts the outline where the text stands.
  peintre.fillRect(QRect(0, 0, width(), FBorderWidth + H), fond);
  // The outline's top edge passes through the middle of the title line.
  const int32_t haut = H / 2 + 3;
  AppliquerArrondis(false, peintre, FRegion, QRect(0, haut, width(), height() - haut), false);
  // The check-box group box keeps this caption empty, so its painting ends here with an unbroken
  // outline and its child shows the title.
  if (FCaption.empty()) return;
  const QString texte = QString::fromStdString(FCaption);
  const int32_t largeur = QFontMetrics(font()).horizontalAdvance(texte);
  const bool droiteAGauche = layoutDirection() == Qt::RightToLeft;
  // The patch is exactly as wide as the text and flush with the edge: in a box 200 wide, a 40-wide
  // title starts at 0, or at 160 right to left.
  const QRect zone(droiteAGauche ? width() - largeur : 0, 0, largeur, H);
  peintre.fillRect(zone, fond);
  peintre.setFont(font());
  peintre.setPen(CouleurQt(CouleurTitre()));
  peintre.drawText(zone, static_cast<int>(Qt::TextSingleLine | Qt::AlignLeft | Qt::AlignVCenter), texte);
}

void TNvCustomGroupBox::resizeEvent(QResizeEvent* AEvenement) {
  SetMAJRegion(true);
  QWidget::resizeEvent(AEvenement);
  if (OnResize) OnResize(this);
}

void TNvCustomGroupBox::changeEvent(QEvent* AEvenement) {
  QWidget::changeEvent(AEvenement);
  // Qt sends EnabledChange once the state has changed, so isEnabled() is already the value to hand
  // down.
  if (AEvenement->type() == QEvent::EnabledChange && FGestionActivation) MAJActivationDesDescandants(isEnabled());
  // Catches a font that arrives without SetPolice, such as one inherited from the parent, since
  // the band's height is measured in it.
  if (AEvenement->type() == QEvent::FontChange) MettreAJourMarges();
}

// --- check-box group box ---

TNvCustomCheckBoxGroupBox::TNvCustomCheckBoxGroupBox(QWidget* AParent)
    : TNvCustomGroupBox(AParent), FCheckBox(new TNvCustomCheckBox(this)) {
  FCheckBox->SetTabStop(false);
  FCheckBox->SetCaption(objectName().toStdString());
  FCheckBox->SetTransparent(false);
  FCheckBox->SetParentColor(true);
  FCheckBox->SetPolice(Police());
  FCheckBox->installEventFilter(this);
  // Qualified on purpose: this class's own SetCaption writes to the check box, while the base's
  // caption must stay empty or paintEvent would draw a second title.
  TNvCustomGroupBox::SetCaption({});
  // The base constructor measured the band with its own HauteurBandeTitre, which knows nothing of
  // the check box, so the margins are computed again.
  MettreAJourMarges();
  PlacerCheckBox();
}

void TNvCustomCheckBoxGroupBox::SetCaption(const std::string& ACaption) {
  FCheckBox->SetCaption(ACaption);
  PlacerCheckBox();
}

// Both need the font: the band is measured in the box's, the caption is drawn in the check box's.
void TNvCustomCheckBoxGroupBox::SetPolice(const TFont& APolice) {
  TNvCustomGroupBox::SetPolice(APolice);
  // Created after the base: the base's constructor sets the font before the check box exists.
  if (FCheckBox) {
    FCheckBox->SetPolice(APolice);
    PlacerCheckBox();
  }
}

// A line of 14 with a check-box frame of 11 gives 14; a frame of 20 gives 20 and pushes the
// content down by 6.
int32_t TNvCustomCheckBoxGroupBox::HauteurBandeTitre() const {
  return std::max(HauteurLigne(), FCheckBox ? FCheckBox->HauteurCadre() : 0);
}

// The mark setters come through here too, because the check box ties its mark and frame sizes
// together.
void TNvCustomCheckBoxGroupBox::ChangerTailleCB() {
  MettreAJourMarges();
  PlacerCheckBox();
}

void TNvCustomCheckBoxGroupBox::SetLargeurCadreCB(int32_t AValue) {
  FCheckBox->SetLargeurCadre(AValue);
  ChangerTailleCB();
}

void TNvCustomCheckBoxGroupBox::SetHauteurCadreCB(int32_t AValue) {
  FCheckBox->SetHauteurCadre(AValue);
  ChangerTailleCB();
}

void TNvCustomCheckBoxGroupBox::SetLargeurCocheCB(int32_t AValue) {
  FCheckBox->SetLargeurCoche(AValue);
  ChangerTailleCB();
}

void TNvCustomCheckBoxGroupBox::SetHauteurCocheCB(int32_t AValue) {
  FCheckBox->SetHauteurCoche(AValue);
  ChangerTailleCB();
}

void TNvCustomCheckBoxGroupBox::PlacerCheckBox() {
  if (!FCheckBox) return;
  // The band's top-left corner, the check box's box over the outline's left edge.
  const auto bordure = static_cast<int32_t>(GetLargeurBordure());
  // Shifted outwards by the border's width: with a border of 1, x is -1, or 121 right to left for
  // a check box 80 wide in a box of 200.
  const int32_t gauche = layoutDirection() == Qt::RightToLeft ? width() - FCheckBox->width() + bordure : -bordure;
  FCheckBox->move(gauche, 0);
  // Keeps it above siblings added to the box later.
  FCheckBox->raise();
  FCheckBox->update();
}

void TNvCustomCheckBoxGroupBox::resizeEvent(QResizeEvent* AEvenement) {
  // The base goes first; the placement then uses the new width, on which the right-to-left
  // position depends.
  TNvCustomGroupBox::resizeEvent(AEvenement);
  PlacerCheckBox();
}

void TNvCustomCheckBoxGroupBox::changeEvent(QEvent* AEvenement) {
  TNvCustomGroupBox::changeEvent(AEvenement);
  if (AEvenement->type() == QEvent::LayoutDirectionChange) PlacerCheckBox();
}

bool TNvCustomCheckBoxGroupBox::eventFilter(QObject* AObjet, QEvent* AEvenement) {
  if (AObjet == FCheckBox) {
    // A double click toggles the check box once: the release that ends it reaches the check box outside
    // it, which lets the box go up without a click.
    if (AEvenement->type() == QEvent::MouseButtonDblClick) {
      FDoubleClic = true;
      // The check box never sees this second press. With grayed off, an unchecked box is checked
      // by the first click and stays so instead of being unchecked again.
      return true;
    }
    if (AEvenement->type() == QEvent::MouseButtonRelease && FDoubleClic) {
      FDoubleClic = false;
      const auto* relache = static_cast<QMouseEvent*>(AEvenement);
      const QPointF dehors(-1, -1);
      QMouseEvent substitut(QEvent::MouseButtonRelease, dehors, FCheckBox->mapToGlobal(dehors), relache->button(),
                            relache->buttons(), relache->modifiers());
      // The filter is taken off so that the substitute goes straight to the check box, then put
      // back for the next events.
      FCheckBox->removeEventFilter(this);
      QCoreApplication::sendEvent(FCheckBox, &substitut);
      FCheckBox->installEventFilter(this);
      return true;
    }
    // Not consumed: the check box still handles its resize. PlacerCheckBox only moves it, so this
    // cannot loop.
    if (AEvenement->type() == QEvent::Resize) PlacerCheckBox();
  }
  return TNvCustomGroupBox::eventFilter(AObjet, AEvenement);
}

// --- skinned ---

namespace {

void AppliquerPoliceModele(TNvCustomGroupBox& ABoite, TNvbsSkinData* ASkinData, EnumModeleFont AModele) {
  const TFont& modele = ASkinData->GetFont(AModele);
  // An equal font is skipped, sparing a new measure and layout. SetPolice is virtual, so a
  // check-box group box passes the font on to its check box.
  if (!(modele == ABoite.Police())) ABoite.SetPolice(modele);
}

// Outside a form's reading, a skinned box put on a parent takes the parent's skin data.
void InitialiserSurParent(QEvent* AEvenement, QWidget* ABoite, TNvCustomSkinnable& AAdaptateur) {
  if (AEvenement->type() == QEvent::ParentChange && !EnLectureFiche(ABoite)) AAdaptateur.InitSiNecessaire();
}

}  // namespace

TNvSkinGroupBox::TNvSkinGroupBox(QWidget* AParent) : TNvCustomGroupBox(AParent), TSkinnableDelegue(this) {
  // The lambda calls a virtual method, so a derived class's InitialiserSkinData is the one that
  // runs when the skin is applied.
  Adaptateur().SetOnInitialiseSkinData([this](TNvbsSkinData* ASkin) { InitialiserSkinData(ASkin); });
}

void TNvSkinGroupBox::InitialiserSkinData(TNvbsSkinData* ASkinData) {
  // The inactive border colour keeps the value given by the constructor.
  GetCouleurBordure()->SetCouleurActive(ASkinData->SkinJeuxCouleurs().CouleurMoyen1);
  if (Adaptateur().GetUseSkinFont()) AppliquerPoliceModele(*this, ASkinData, EnumModeleFont::MF_GROUPBOX);
}

void TNvSkinGroupBox::changeEvent(QEvent* AEvenement) {
  TNvCustomGroupBox::changeEvent(AEvenement);
  InitialiserSurParent(AEvenement, this, Adaptateur());
}

TNvSkinCheckBoxGroupBox::TNvSkinCheckBoxGroupBox(QWidget* AParent)
    : TNvCustomCheckBoxGroupBox(AParent), TSkinnableDelegue(this) {
  Adaptateur().SetOnInitialiseSkinData([this](TNvbsSkinData* ASkin) { InitialiserSkinData(ASkin); });
}

void TNvSkinCheckBoxGroupBox::InitialiserSkinData(TNvbsSkinData* ASkinData) {
  const TJeuxCouleurs& jeu = ASkinData->SkinJeuxCouleurs();
  // This also turns ParentColor off, so once skinned the band no longer follows the parent's
  // colour.
  SetColor(jeu.CouleurLight);
  SetCouleurCocheCB(jeu.CouleurFoncee);
  SetCouleurClickCB(jeu.CouleurMoyen1);
  GetCouleurBordure()->SetCouleurActive(jeu.CouleurMoyen1);
  AppliquerPoliceModele(*this, ASkinData, EnumModeleFont::MF_CHECKBOX);
}

void TNvSkinCheckBoxGroupBox::changeEvent(QEvent* AEvenement) {
  // The base handles enabling, fonts and direction before the skin is looked for.
  TNvCustomCheckBoxGroupBox::changeEvent(AEvenement);
  InitialiserSurParent(AEvenement, this, Adaptateur());
}

}  // namespace nv
