// The wait windows (`TNvMerePatience`, `TNvCustomPatienceSkinnable`, `TNvSkinPatience`): a small
// borderless window shown while a long processing runs on the main thread, driven through
// `IProgression` (kernel/progression.h): a logo square on the left, the title, an optional secondary
// text, the bounded gauge or the endless gauge (jauge_infinie.h), "Veuillez patienter." and an optional
// interrupt button. `CreerPatienceSkinnee` makes one in the skin number 1 and `LibererPatience` hides
// it and drops the caller's reference.
//
// Values: the range starts at 0..100, value 0. `Progresser` adds (subtracts with `NvPODecroissant`,
// never below 0), then brings the value between the bounds; `SetValeurMin` also sets the value unless
// counting down, `SetValeurMax` sets it when counting down. With `NvPOActualisationSurTimer`,
// `SetValeur` and `Progresser` refresh the gauge at most once every 500 ms of the window's clock
// (`SetHorloge`, milliseconds; the system's steady clock by default); the bounds always refresh it.
// The gauge's number is the value, or the remaining count with `NvPOAfficherRestant` unless counting
// down.
//
// Layout (`AjusterTaille`, after every text change): the client area is at least 400 × 80, as high as
// its texts and gauges (4 pixels between rows), as wide as the logo square (the client height) plus 4
// plus its widest row; the title and secondary text wrap at 316 pixels. The window is the client area
// with a border of 8 pixels, its rounded outline (radius 8, border 2) painted around it.
//
// While shown, every other top-level window of the program is disabled (`TFenetresDesactivees`) and
// exactly those are enabled again when it is hidden. Escape clicks the interrupt button when it is
// shown and does nothing otherwise; the window stays shown for the processing to end it.
//
// Ownership: the window counts its interface references itself and is destroyed at the release of
// the last one (`RefCount`); a window that was never referenced is freed by its owner. Main thread
// only; the endless gauge animates on its own thread.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include <QEvent>
#include <QFont>
#include <QLabel>
#include <QPointer>
#include <QWidget>

#include "core/interface.h"
#include "kernel/progression.h"
#include "ui/controls/skins/nv_arrondi.h"
#include "ui/controls/skins/nv_skinnable.h"

namespace nv {

class TNvGaugeInfinie;
class TNvbsSkinData;
class TNvbsSkinGauge;
class TNvbsSkinButton;

inline constexpr const char* TexteTraitementEnCours = "Traitement en cours ...";
inline constexpr const char* TexteVeuillezPatienter = "Veuillez patienter.";
inline constexpr const char* TexteBoutonInterrompre = "&Interrompre";

// The other top-level windows of the program disabled while a window is shown, enabled again (those
// still there) by `Reactiver`, which also runs at destruction. Following a window (`Suivre`) does both
// at its show and hide, before the window's own handlers.
class TFenetresDesactivees : public QObject {
 public:
  TFenetresDesactivees() = default;
  ~TFenetresDesactivees() override { Reactiver(); }
  void Suivre(QWidget* AFenetre) { AFenetre->installEventFilter(this); }
  // Disables every visible, enabled top-level window but AGardee; the list replaces a previous one
  // (enabled again first).
  void Desactiver(QWidget* AGardee);
  void Reactiver();

 protected:
  bool eventFilter(QObject* AObjet, QEvent* AEvenement) override;

 private:
  std::vector<QPointer<QWidget>> FFenetres;
};

// Arial of that pixel height.
QFont PoliceArial(int32_t AHauteurPixels, bool AGras);
// The value after a progress of AVariation (taken away when counting down, never below 0), brought
// between the bounds.
uint32_t ValeurProgressee(uint32_t AValeur, uint32_t AVariation, uint32_t AMin, uint32_t AMax, bool ADecroissant);

class TNvMerePatience : public QWidget, public virtual IProgression {
 public:
  ~TNvMerePatience() override;

  HRESULT QueryInterface(const TGUID& iid, IInterface** obj) override;
  int32_t _AddRef() override { return ++FRefCount; }
  int32_t _Release() override;
  int32_t RefCount() const { return FRefCount; }

  bool Interruption() override { return FInterruption; }
  bool InterrompreDemandee() { return Interruption(); }
  void SetChangeTitre(const std::string& ATexte) override;
  void SetTexteInfo(const std::string& ATexte) override;
  void SetValeur(uint32_t AValeur) override;
  void SetValeurMin(uint32_t AValeurMin) override;
  void SetValeurMax(uint32_t AValeurMax) override;
  void Progresser(uint32_t AVariation) override;
  void SetOptions(TNvPatienceOptions AOptions) override;
  TNvPatienceOptions GetOptions() override { return FOptions; }
  void Afficher() override;
  void Masquer() override;

  std::string Caption() const;
  std::string TexteInfoProgression() const;
  uint32_t Valeur() const { return FValeur; }
  uint32_t ValeurMin() const { return FValeurMin; }
  uint32_t ValeurMax() const { return FValeurMax; }
  int32_t ClientWidth() const { return FClient->width(); }
  int32_t ClientHeight() const { return FClient->height(); }
  QWidget* Client() const { return FClient; }
  QLabel* LabelTitre() const { return FLabelTitre; }
  QLabel* LabelTexteSecondaire() const { return FLabelTexteSecondaire; }
  QLabel* LabelPatientez() const { return FLabelPatientez; }
  QWidget* Progression() const { return FProgression; }
  TNvGaugeInfinie* JaugeInfinie() const { return FJaugeInfinie; }
  QLabel* Image() const { return FImage; }
  QWidget* BoutonInterrompre() const { return FBoutonInterrompre; }
  // The clock of the timed refresh, in milliseconds.
  void SetHorloge(std::function<uint32_t()> AHorloge) { FHorloge = std::move(AHorloge); }
  // The gauge's refreshes so far.
  uint32_t NombreActualisations() const { return FNombreActualisations; }

 protected:
  explicit TNvMerePatience(QWidget* AOwner);
  // The controls the concrete classes make, then the look.
  virtual QWidget* CreerProgression() = 0;
  virtual TNvGaugeInfinie* CreerJaugeInfinie() = 0;
  virtual QWidget* CreerBoutonInterrompre() = 0;
  virtual void InitialiserApparence() = 0;
  // Makes the controls with the caption and the options (a constructor's last step).
  virtual void Initialiser(const std::string& ACaption, TNvPatienceOptions AOptions);
  virtual void AppliquerOptions();
  virtual void ActualiserProgression();
  virtual void ResizeSpecial() = 0;
  void AjusterTaille();
  void Actualiser();

  void keyPressEvent(QKeyEvent* AEvenement) override;
  void mousePressEvent(QMouseEvent* AEvenement) override;
  void resizeEvent(QResizeEvent* AEvenement) override;

  QWidget* FClient = nullptr;
  QLabel* FLabelTitre = nullptr;
  QLabel* FLabelTexteSecondaire = nullptr;
  QLabel* FLabelPatientez = nullptr;
  QWidget* FProgression = nullptr;
  TNvGaugeInfinie* FJaugeInfinie = nullptr;
  QLabel* FImage = nullptr;
  QWidget* FBoutonInterrompre = nullptr;
  TNvPatienceOptions FOptions;
  TFenetresDesactivees FWindowList;
  bool FInterruption = false;
  uint32_t FValeurMin = 0, FValeurMax = 100, FValeur = 0;
  uint32_t FTickDerniereActualisation = 0;
  int32_t FBorderWidth = 8;

 private:
  int32_t FRefCount = 0;
  bool FInitialise = false;
  std::function<uint32_t()> FHorloge;
  uint32_t FNombreActualisations = 0;
};

class TNvCustomPatienceSkinnable : public TNvMerePatience,
                                   public TArrondiDelegue,
                                   public TSkinnableDelegue<TNvCustomSkinnable> {
 public:
  TNvCustomSkinnable& NvSkinInformations() { return Adaptateur(); }
  TNvbsSkinGauge* JaugeSkinnee() const;
  // The skinned gauge's text (its number).
  std::string TexteProgression() const;
  TColor Couleur() const { return FCouleur; }

 protected:
  explicit TNvCustomPatienceSkinnable(QWidget* AOwner);
  QWidget* CreerProgression() override;
  TNvGaugeInfinie* CreerJaugeInfinie() override;
  QWidget* CreerBoutonInterrompre() override;
  void InitialiserApparence() override;
  void AppliquerOptions() override;
  void ActualiserProgression() override;
  void ResizeSpecial() override;
  virtual void InitialiserAvecSkin(const std::string& ACaption, TNvPatienceOptions AOptions,
                                   TNvbsSkinData* ANvbsSkinData);
  void SetCouleur(TColor AValue);

  void paintEvent(QPaintEvent* AEvenement) override;

 private:
  QRegion FRegion;
  TColor FCouleur;
};

class TNvSkinPatience final : public TNvCustomPatienceSkinnable {
 public:
  explicit TNvSkinPatience(QWidget* AOwner, const std::string& ACaption = TexteTraitementEnCours,
                           TNvPatienceOptions AOptions = {NvPOInfinie}, TNvbsSkinData* ANvbsSkinData = nullptr);

 protected:
  void InitialiserAvecSkin(const std::string& ACaption, TNvPatienceOptions AOptions,
                           TNvbsSkinData* ANvbsSkinData) override;
  void InitialiserSkinData(TNvbsSkinData* ASkinData);
};

// A wait window in the skin number 1 (none without a skin manager), owned by nobody, shown when
// AAfficher; AProgression holds its reference.
void CreerPatienceSkinnee(const std::string& ACaption, TNvPatienceOptions AOptions, bool AAfficher,
                          IPtr<IProgression>& AProgression);
// Hides the window and drops the reference (the window goes with the last one).
void LibererPatience(IPtr<IProgression>& AProgression);

}  // namespace nv
