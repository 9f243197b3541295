// The wait windows: values, layout, the windows disabled while shown, the skinned controls.
#include "ui/controls/dialogs/patience.h"

#include <algorithm>
#include <chrono>

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QWindow>

#include "app/cache_images.h"
#include "app/graphiques.h"
#include "core/jeux_couleurs.h"
#include "ui/controls/dialogs/jauge_infinie.h"
#include "ui/controls/skinned/nv_bs_controles.h"
#include "ui/controls/skinned/nv_skin_button.h"
#include "ui/controls/skinned/outils_couleurs_dessin.h"
#include "ui/controls/skins/gestion_skin.h"
#include "ui/controls/skins/nvbs_skin_data.h"

namespace nv {

namespace {

// Width at which the title and the secondary text wrap. It also sets the smallest window: an
// 80-pixel logo square, 4 of gap and these 316 pixels make the 400 of client width that
// AjusterTaille takes as its minimum.
constexpr int32_t LargeurTextes = 316;
// In milliseconds, the unit of TicksSysteme and of any clock given to SetHorloge.
constexpr uint32_t DelaiActualisation = 500;
constexpr const char* RessourceLogo = "LogoNorvaneFairePatienter";

// Reads a steady clock, so a change of the system time does not disturb the spacing of the
// refreshes. The cast keeps the low 32 bits, so a tick is only useful when compared with another
// one.
uint32_t TicksSysteme() {
  return static_cast<uint32_t>(
      std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
          .count());
}

QLabel* NouveauTexte(QWidget* AParent, const std::string& ATexte, bool AEnveloppe) {
  auto* label = new QLabel(QString::fromStdString(ATexte), AParent);
  if (AEnveloppe) {
    // The fixed width matters beyond wrapping: AjusterTaille reads it back through width() as the
    // width of the row. Labels that do not wrap are left for the caller to size.
    label->setWordWrap(true);
    label->setFixedWidth(LargeurTextes);
  }
  return label;
}

// An auto-sized label's height: its text's at its width.
int32_t HauteurTexte(QLabel* ALabel) {
  // heightForWidth answers a negative number when the height does not depend on the width. That
  // case, like a label that does not wrap, falls back on sizeHint.
  const int32_t enveloppee = ALabel->wordWrap() ? ALabel->heightForWidth(ALabel->width()) : -1;
  return enveloppee >= 0 ? enveloppee : ALabel->sizeHint().height();
}

}  // namespace

// --- TFenetresDesactivees ---

void TFenetresDesactivees::Desactiver(QWidget* AGardee) {
  // Gives back what an earlier call took. Without this, an AGardee that the earlier call had
  // disabled would stay disabled while being the window to keep.
  Reactiver();
  for (QWidget* fenetre : QApplication::topLevelWidgets()) {
    // A window that is already disabled is left out of the list, so Reactiver cannot enable
    // something disabled elsewhere. It also makes nesting work: a second wait window finds only
    // the first one enabled, lists just that one, and enables just that one when it hides.
    if (fenetre == AGardee || !fenetre->isVisible() || !fenetre->isEnabled()) continue;
    fenetre->setEnabled(false);
    FFenetres.emplace_back(fenetre);
  }
}

// The guarded window is the one that receives the event, so one filter object serves whichever
// window it follows. Returning false lets the event go on to the window itself.
bool TFenetresDesactivees::eventFilter(QObject* AObjet, QEvent* AEvenement) {
  if (AEvenement->type() == QEvent::Show && AObjet->isWidgetType())
    Desactiver(static_cast<QWidget*>(AObjet));
  else if (AEvenement->type() == QEvent::Hide)
    Reactiver();
  return false;
}

QFont PoliceArial(int32_t AHauteurPixels, bool AGras) {
  QFont police("Arial");
  police.setPixelSize(AHauteurPixels);
  police.setBold(AGras);
  return police;
}

// The limits are applied after the step: with bounds 0 and 100, 95 plus 10 gives 100, and 3 minus
// 5 stops at 0 instead of wrapping round. AMax is applied last, so it wins if the bounds are
// crossed.
uint32_t ValeurProgressee(uint32_t AValeur, uint32_t AVariation, uint32_t AMin, uint32_t AMax, bool ADecroissant) {
  // 32-bit unsigned arithmetic, compared as unsigned numbers.
  const uint32_t valeur = ADecroissant ? AValeur - std::min(AVariation, AValeur) : AValeur + AVariation;
  return std::min(std::max(valeur, AMin), AMax);
}

void TFenetresDesactivees::Reactiver() {
  // The QPointer entries turn null when their window is destroyed, so a window closed during the
  // wait is skipped.
  for (const QPointer<QWidget>& fenetre : FFenetres)
    if (fenetre) fenetre->setEnabled(true);
  FFenetres.clear();
}

// --- TNvMerePatience ---

TNvMerePatience::TNvMerePatience(QWidget* AOwner)
    : QWidget(AOwner, Qt::Window | Qt::FramelessWindowHint), FClient(new QWidget(this)) {
  // Only the filter is installed here. The controls come later from Initialiser, because its pure
  // virtual steps cannot run while this base class is being built.
  FWindowList.Suivre(this);
}

TNvMerePatience::~TNvMerePatience() {
  // Done by hand at the start, so the other windows are usable again before the gauge's thread is
  // waited for. A window destroyed while still shown is covered too.
  FWindowList.Reactiver();
  // The gauge's thread ends before the widgets go.
  delete FJaugeInfinie;
}

HRESULT TNvMerePatience::QueryInterface(const TGUID& iid, IInterface** obj) {
  // Both identifiers give the same pointer, reached through IProgression. The reference is counted
  // before returning, so the caller has one to release.
  if (iid == IProgression::IID || iid == IInterface::IID) {
    *obj = static_cast<IInterface*>(static_cast<IProgression*>(this));
    _AddRef();
    return S_OK;
  }
  *obj = nullptr;
  return E_NOINTERFACE;
}

int32_t TNvMerePatience::_Release() {
  // The count is copied first because the members are gone after the delete. It starts at 0, so
  // the first _AddRef must come before any _Release.
  const int32_t reste = --FRefCount;
  if (reste == 0) delete this;
  return reste;
}

// The order matters. The look comes first because it sets the border and the place of FClient,
// then the controls are made, and only then can the options, the gauge's number and the size be
// applied, since all three use those controls. The font and palette are set on the window before
// the labels exist, and the labels inherit them.
void TNvMerePatience::Initialiser(const std::string& ACaption, TNvPatienceOptions AOptions) {
  InitialiserApparence();
  QFont police("Arial");
  police.setPointSize(9);
  setFont(police);  // in points, as the window's own text
  QPalette palette = this->palette();
  palette.setColor(QPalette::WindowText, Qt::black);
  setPalette(palette);
  FInterruption = false;
  FValeurMin = 0;
  FValeurMax = 100;
  FValeur = 0;
  FTickDerniereActualisation = 0;
  FOptions = AOptions;
  FLabelTitre = NouveauTexte(FClient, ACaption, true);
  FLabelTexteSecondaire = NouveauTexte(FClient, {}, true);
  FLabelPatientez = NouveauTexte(FClient, TexteVeuillezPatienter, false);
  // This label does not wrap and has no fixed width, so it needs its real size now: AjusterTaille
  // and ResizeSpecial use its width and height as they are.
  FLabelPatientez->adjustSize();
  FProgression = CreerProgression();
  FJaugeInfinie = CreerJaugeInfinie();
  FImage = new QLabel(FClient);
  FImage->setScaledContents(true);
  UniqueObjet<TGraphique> logo(ChargerGraphiqueDepuisRessource(ClasseGraphique<TNvPngImage>(), RessourceLogo));
  if (logo) FImage->setPixmap(QPixmap::fromImage(logo->Image()));
  FBoutonInterrompre = CreerBoutonInterrompre();
  // Until this point AjusterTaille and resizeEvent do no layout, so a resize caused by the look
  // cannot touch controls that are still null.
  FInitialise = true;
  AppliquerOptions();
  ActualiserProgression();
  AjusterTaille();
}

std::string TNvMerePatience::Caption() const { return FLabelTitre->text().toStdString(); }

std::string TNvMerePatience::TexteInfoProgression() const { return FLabelTexteSecondaire->text().toStdString(); }

void TNvMerePatience::SetChangeTitre(const std::string& ATexte) {
  FLabelTitre->setText(QString::fromStdString(ATexte));
  AjusterTaille();
  // The processing occupies the main thread, so a queued update would wait for it. repaint draws
  // at once.
  if (isVisible()) repaint();
}

void TNvMerePatience::SetTexteInfo(const std::string& ATexte) {
  FLabelTexteSecondaire->setText(QString::fromStdString(ATexte));
  AjusterTaille();
  if (isVisible()) repaint();
}

// The value is stored as given, without being brought between the bounds; only Progresser does
// that.
void TNvMerePatience::SetValeur(uint32_t AValeur) {
  if (AValeur == FValeur) return;
  FValeur = AValeur;
  Actualiser();
}

// Refreshes without going through Actualiser, so a new bound shows even inside the 500 ms delay.
void TNvMerePatience::SetValeurMin(uint32_t AValeurMin) {
  FValeurMin = AValeurMin;
  if (!FOptions.Contient(NvPODecroissant)) FValeur = AValeurMin;
  ActualiserProgression();
}

void TNvMerePatience::SetValeurMax(uint32_t AValeurMax) {
  if (AValeurMax == FValeurMax) return;
  FValeurMax = AValeurMax;
  if (FOptions.Contient(NvPODecroissant)) FValeur = AValeurMax;
  ActualiserProgression();
}

void TNvMerePatience::Progresser(uint32_t AVariation) {
  FValeur = ValeurProgressee(FValeur, AVariation, FValeurMin, FValeurMax, FOptions.Contient(NvPODecroissant));
  Actualiser();
}

void TNvMerePatience::SetOptions(TNvPatienceOptions AOptions) {
  FOptions = AOptions;
  AppliquerOptions();
  AjusterTaille();
  if (isVisible()) repaint();
}

void TNvMerePatience::Afficher() {
  show();
  repaint();
}

void TNvMerePatience::Masquer() { hide(); }

// With the timed option, a refresh at tick 1000 makes calls up to 1499 return here, and the call
// at 1500 refreshes. The value is already stored by then, so a skipped refresh loses nothing: the
// next one shows the latest value.
void TNvMerePatience::Actualiser() {
  const uint32_t maintenant = FHorloge ? FHorloge() : TicksSysteme();
  if (FOptions.Contient(NvPOActualisationSurTimer) && maintenant < FTickDerniereActualisation + DelaiActualisation)
    return;
  ActualiserProgression();
}

void TNvMerePatience::ActualiserProgression() {
  // Every refresh restarts the delay, including those caused by a change of bounds. An override
  // must call this version, or the timed option loses its reference tick.
  FTickDerniereActualisation = FHorloge ? FHorloge() : TicksSysteme();
  ++FNombreActualisations;
}

void TNvMerePatience::AppliquerOptions() {
  const bool infinie = FOptions.Contient(NvPOInfinie);
  // The two gauges exclude each other. The endless one is started only when it is the one shown,
  // so its animation is not asked for under a bounded gauge.
  FJaugeInfinie->setVisible(infinie);
  FJaugeInfinie->SetStartAuto(infinie);
  FProgression->setVisible(!infinie);
  FLabelTexteSecondaire->setVisible(FOptions.Contient(NvPOInfoSecondaire));
  FBoutonInterrompre->setVisible(FOptions.Contient(NvPOAvecInterruption));
}

void TNvMerePatience::AjusterTaille() {
  if (!FInitialise) return;
  // Visibility as the options say (the window itself may be hidden).
  const bool secondaire = FOptions.Contient(NvPOInfoSecondaire), infinie = FOptions.Contient(NvPOInfinie),
             bouton = FOptions.Contient(NvPOAvecInterruption);
  // Adds up the rows from top to bottom, each with 4 pixels of gap. With a title 16 high, a gauge
  // of 16 and a last row of 15, h is 16 + 20 + 19 = 55, raised to 80. The width is then 80 + 316 +
  // 4 = 400, and the border of 8 on each side gives a window of 416 by 96.
  int32_t h = HauteurTexte(FLabelTitre);
  if (secondaire) h += HauteurTexte(FLabelTexteSecondaire) + 4;
  h += (infinie ? FJaugeInfinie->height() : FProgression->height()) + 4;
  int32_t r = FLabelPatientez->height();
  if (bouton && FBoutonInterrompre->height() >= r) r = FBoutonInterrompre->height();
  h += r + 4;
  int32_t w = std::max(FLabelTitre->width(), secondaire ? FLabelTexteSecondaire->width() : 0);
  w = std::max(w, FLabelPatientez->width() + (bouton ? FBoutonInterrompre->width() + 4 : 0));
  const int32_t hauteur = std::max(h, 80), largeur = std::max(hauteur + w + 4, 400);
  FClient->resize(largeur, hauteur);
  resize(largeur + 2 * FBorderWidth, hauteur + 2 * FBorderWidth);
  // Called directly because resize sends no event when the size is unchanged, and a new text may
  // still need its rows moved.
  ResizeSpecial();
}

void TNvMerePatience::keyPressEvent(QKeyEvent* AEvenement) {
  if (AEvenement->key() != Qt::Key_Escape) {
    QWidget::keyPressEvent(AEvenement);
    return;
  }
  // The window stays for the processing to end it; only the interrupt button, when shown, answers.
  if (FBoutonInterrompre->isVisible()) FInterruption = true;
  AEvenement->accept();
}

void TNvMerePatience::mousePressEvent(QMouseEvent* AEvenement) {
  // The window has no title bar, so a left press anywhere on its background starts the move.
  // windowHandle() is null until the native window exists.
  if (AEvenement->button() == Qt::LeftButton && windowHandle()) windowHandle()->startSystemMove();
  QWidget::mousePressEvent(AEvenement);
}

void TNvMerePatience::resizeEvent(QResizeEvent* AEvenement) {
  QWidget::resizeEvent(AEvenement);
  if (FInitialise) ResizeSpecial();
}

// --- TNvCustomPatienceSkinnable ---

TNvCustomPatienceSkinnable::TNvCustomPatienceSkinnable(QWidget* AOwner)
    : TNvMerePatience(AOwner), TArrondiDelegue(this), TSkinnableDelegue(this), FCouleur(0) {}

QWidget* TNvCustomPatienceSkinnable::CreerProgression() {
  auto* jauge = new TNvbsSkinGauge(FClient);
  jauge->resize(jauge->width(), 16);
  jauge->setFont(PoliceArial(14, false));
  jauge->setTextVisible(false);
  jauge->setOrientation(Qt::Horizontal);
  jauge->SetNvCouleur(0x0033FF33);
  return jauge;
}

TNvGaugeInfinie* TNvCustomPatienceSkinnable::CreerJaugeInfinie() {
  auto* jauge = new TNvGaugeInfinie(FClient);
  // Starts stopped; AppliquerOptions turns it on when the options ask for the endless gauge.
  jauge->SetStartAuto(false);
  jauge->SetCouleurFond(clWhite);
  jauge->SetNbImage(3);
  jauge->SetTransparentColor(clFuchsia);
  jauge->SetChangeCouleurPicture(true);
  jauge->SetCouleur(clRed);
  jauge->resize(jauge->width(), 16);
  return jauge;
}

QWidget* TNvCustomPatienceSkinnable::CreerBoutonInterrompre() {
  auto* bouton = new TNvbsSkinButton(FClient);
  bouton->resize(bouton->width(), 25);
  bouton->setFont(PoliceArial(14, false));
  bouton->SetAllowAllUp(true);
  bouton->SetCanFocused(true);
  bouton->SetGroupIndex(0);
  bouton->SetNumGlyphs(1);
  bouton->SetSpacing(0);
  bouton->SetCharteGraphique(true);
  bouton->SetGroupeAlignementDroite(true);
  bouton->SetGroupeAlignementIndex(-1);
  bouton->SetCaption(TexteBoutonInterrompre);
  // The button is a child of FClient and goes with the window, so the captured pointer does not
  // outlive it.
  bouton->OnClick = [this](QObject*) { FInterruption = true; };
  return bouton;
}

void TNvCustomPatienceSkinnable::InitialiserApparence() {
  Arrondi().SetRayonCourbure(8);
  Arrondi().SetParentRayonCourbure(false);
  Arrondi().SetParentCoinsArrondis(false);
  Arrondi().SetMAJRegion(true);
  Arrondi().SetBordure(true);
  Arrondi().SetLargeurBordure(2);
  Arrondi().GetCouleurBordure()->SetCouleurActive(JeuxCouleursSouris().CouleurFoncee);
  FBorderWidth = 8;
  FClient->move(FBorderWidth, FBorderWidth);
  // The minimum client area of 400 by 80 plus the border of 8 on each side. It must follow any
  // change to those values in AjusterTaille.
  setMinimumSize(416, 96);
  SetCouleur(JeuxCouleursSouris().CouleurClaire);
}

void TNvCustomPatienceSkinnable::SetCouleur(TColor AValue) {
  FCouleur = AValue;
  update();
}

// The cast relies on CreerProgression having made a TNvbsSkinGauge. Until Initialiser has run, the
// pointer is null.
TNvbsSkinGauge* TNvCustomPatienceSkinnable::JaugeSkinnee() const { return static_cast<TNvbsSkinGauge*>(FProgression); }

std::string TNvCustomPatienceSkinnable::TexteProgression() const { return JaugeSkinnee()->format().toStdString(); }

void TNvCustomPatienceSkinnable::AppliquerOptions() {
  TNvMerePatience::AppliquerOptions();
  JaugeSkinnee()->setTextVisible(FOptions.Contient(NvPOChiffreProgression) ||
                                 FOptions.Contient(NvPOPourcentageProgression));
}

void TNvCustomPatienceSkinnable::ActualiserProgression() {
  TNvMerePatience::ActualiserProgression();
  TNvbsSkinGauge* jauge = JaugeSkinnee();
  const auto min = static_cast<int32_t>(FValeurMin), max = static_cast<int32_t>(FValeurMax),
             valeur = static_cast<int32_t>(FValeur);
  // The bounds go in before the value, so the value is set against the new range. Each setter is
  // called only on a real change.
  if (jauge->minimum() != min) jauge->setMinimum(min);
  if (jauge->maximum() != max) jauge->setMaximum(max);
  if (jauge->value() != valeur) jauge->setValue(valeur);
  // With a maximum of 100 and a value of 30, the remaining count reads 70. When counting down, the
  // value is already what remains, so it is shown as it is.
  const bool restant = FOptions.Contient(NvPOAfficherRestant) && !FOptions.Contient(NvPODecroissant);
  jauge->setFormat(QString::number(restant ? FValeurMax - FValeur : FValeur));
}

void TNvCustomPatienceSkinnable::ResizeSpecial() {
  Arrondi().SetMAJRegion(true);
  const int32_t hauteur = FClient->height(), largeur = FClient->width();
  FImage->setGeometry(0, 0, hauteur, hauteur);
  int32_t x = FImage->width() + 4;
  FLabelTitre->move(x, 0);
  FLabelTitre->setFixedHeight(HauteurTexte(FLabelTitre));
  // QRect's bottom is the last row inside the rectangle, hence the 1. A title 30 high at 0 has its
  // bottom at 29, and the next row starts at 34.
  int32_t y = FLabelTitre->geometry().bottom() + 1 + 4;
  if (FOptions.Contient(NvPOInfoSecondaire)) {
    FLabelTexteSecondaire->setFixedHeight(HauteurTexte(FLabelTexteSecondaire));
    FLabelTexteSecondaire->move(x, y);
    y += FLabelTexteSecondaire->height() + 4;
  }
  for (QWidget* jauge : {static_cast<QWidget*>(FJaugeInfinie), FProgression}) {
    // Asks the options and not isVisible(), which is false for every control while the window
    // itself is hidden. The rows must match those counted in AjusterTaille.
    const bool visible = jauge == FJaugeInfinie ? FOptions.Contient(NvPOInfinie) : !FOptions.Contient(NvPOInfinie);
    if (visible) {
      jauge->setGeometry(x, y, largeur - x, jauge->height());
      y += jauge->height() + 4;
    } else {
      jauge->move(jauge->x(), -100);
    }
  }
  FLabelPatientez->move(x, y);
  x += FLabelPatientez->width() + 4;
  if (FOptions.Contient(NvPOAvecInterruption)) FBoutonInterrompre->move(x, y);
  update();
}

void TNvCustomPatienceSkinnable::InitialiserAvecSkin(const std::string& ACaption, TNvPatienceOptions AOptions,
                                                     TNvbsSkinData* ANvbsSkinData) {
  // The controls must exist before the skin data arrives. Null data keeps the colours set by
  // InitialiserApparence.
  Initialiser(ACaption, AOptions);
  if (ANvbsSkinData) Adaptateur().SetNvSkinData(ANvbsSkinData);
}

void TNvCustomPatienceSkinnable::paintEvent(QPaintEvent*) {
  QPainter peintre(this);
  // The background is filled first, since the outline is drawn over it.
  peintre.fillRect(rect(), CouleurQt(FCouleur));
  Arrondi().AppliquerArrondis(true, peintre, FRegion, rect(), false);
}

// --- TNvSkinPatience ---

TNvSkinPatience::TNvSkinPatience(QWidget* AOwner, const std::string& ACaption, TNvPatienceOptions AOptions,
                                 TNvbsSkinData* ANvbsSkinData)
    : TNvCustomPatienceSkinnable(AOwner) {
  // This call runs in the body of the final class's constructor, so the virtual steps reach the
  // overrides of the whole hierarchy.
  InitialiserAvecSkin(ACaption, AOptions, ANvbsSkinData);
}

void TNvSkinPatience::InitialiserAvecSkin(const std::string& ACaption, TNvPatienceOptions AOptions,
                                          TNvbsSkinData* ANvbsSkinData) {
  TNvCustomPatienceSkinnable::InitialiserAvecSkin(ACaption, AOptions, ANvbsSkinData);
  Adaptateur().SetOnInitialiseSkinData([this](TNvbsSkinData* ASkin) { InitialiserSkinData(ASkin); });
  // The handler came after the skin data: the skin is applied now.
  if (ANvbsSkinData) InitialiserSkinData(ANvbsSkinData);
}

void TNvSkinPatience::InitialiserSkinData(TNvbsSkinData* ASkinData) {
  SetCouleur(ASkinData->SkinJeuxCouleurs().CouleurLight);
  Arrondi().GetCouleurBordure()->SetCouleurActive(ASkinData->SkinJeuxCouleurs().CouleurFoncee);
  Arrondi().InvalidateNC();
}

// --- creation and release ---

void CreerPatienceSkinnee(const std::string& ACaption, TNvPatienceOptions AOptions, bool AAfficher,
                          IPtr<IProgression>& AProgression) {
  IPtr<IGestionSkin> gestion = GetGestionSkin();
  TNvbsSkinData* skin = gestion ? gestion->GetSkinData(1) : nullptr;
  // The new window has a count of 0 and the IPtr takes the first reference. It is held before
  // Afficher is called.
  AProgression = IPtr<IProgression>(new TNvSkinPatience(nullptr, ACaption, AOptions, skin));
  if (AAfficher) AProgression->Afficher();
}

void LibererPatience(IPtr<IProgression>& AProgression) {
  // Hiding comes first because another reference may keep the window alive; the other windows are
  // enabled again in any case. A null AProgression is accepted, so a second call does nothing.
  if (AProgression) AProgression->Masquer();
  AProgression = nullptr;
}

}  // namespace nv
