// The week-domain editor (`TCustomDomaine`): a strip of one cell per school week in which the user
// chooses weeks by clicking and dragging, with a label band and its count box, a value box, a band of
// month names (`TMoisDomaine`, where months are chosen in meMois), a band of week numbers and, in
// mePeriode and meFrequence, a band of period markers (`TPeriodeDomaine`) with the periods' labels.
// The rules live in the models (`TModeleDomaine`, `TModelePeriodesDomaine`, `TModeleMoisDomaine`);
// the widgets here draw them and hand them Qt's events.
//
// A drag's positions are clamped to the model's confinement rectangle (the pointer is not moved); while
// a period marker is dragged the pointer is hidden (Qt::BlankCursor). A press while an in-place entry
// runs only ends that entry. The marks the caller gives as week sets are painted on the cells: hatched
// weeks, holidays "F", room problems "S", hard and soft crosses, ranks, free places, numbers or one
// character per week; the lock picture of locked weeks is not drawn (there is no such picture).
//
// The bands and markers are graphic panels (`TGraphicPanel`, dialogs/patienter.h): a band draws through
// the panel's OnPaint, after the panel has painted itself; a marker draws its triangle, then raises
// OnPaint.
// Ownership: the editor owns its bands and markers as Qt children. Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <QFont>

#include "ui/controls/dialogs/patienter.h"
#include "ui/controls/entry/zyv_panel.h"
#include "ui/controls/weeks/modele_domaine.h"
#include "ui/controls/weeks/modele_mois.h"
#include "ui/controls/weeks/modele_periodes.h"

namespace nv {

class TCustomDomaine;

enum TOptionCustomDomaine : uint8_t { Ocd_Nombres = 1, Ocd_Rect3d = 2, Ocd_Textes = 4 };
using TypeOptionCustomDomaine = uint8_t;

using TCelluleMouseMoveEvent = std::function<void(QObject* Sender, int32_t Cellule)>;
using TColorCellEvent = std::function<TColor(QObject* Sender, int32_t Cellule)>;
using TChaineEvent = std::function<std::string(QObject* Sender, int32_t Cellule)>;
using TNotifyEventDomaine = std::function<void(QObject* Sender)>;
using TColorPeriodeDomaineEvent = std::function<TColor(QObject* Sender, int32_t ASemaine)>;
using TNomPeriodeDomaineEvent = std::function<std::string(QObject* Sender, int32_t ASemaine)>;

// A band painted by its owner through OnPaint, with the mouse handed to it.
class TBandeDomaine : public TGraphicPanel {
 public:
  explicit TBandeDomaine(QWidget* AParent);
  // OnPaint given a painter on the band.
  void SetOnPaint(std::function<void(QPainter&)> APeinture);
  std::function<void(QMouseEvent*)> OnMouseDown;
  std::function<void(QMouseEvent*)> OnMouseMove;
  std::function<void(QMouseEvent*)> OnMouseUp;
  std::function<void(QMouseEvent*)> OnDblClick;

 protected:
  void mousePressEvent(QMouseEvent* AEvenement) override;
  void mouseMoveEvent(QMouseEvent* AEvenement) override;
  void mouseReleaseEvent(QMouseEvent* AEvenement) override;
  void mouseDoubleClickEvent(QMouseEvent* AEvenement) override;
};

// A period marker: a black triangle whose tip stands on the left edge of its start week.
class TPeriodeDomaine : public TGraphicPanel {
 public:
  TPeriodeDomaine(QWidget* AParent, TCustomDomaine& APere, size_t AIndice);
  size_t Indice() const { return FIndice; }

 protected:
  // The triangle, then OnPaint.
  void DoPaint() override;

 private:
  TCustomDomaine& FDomainePere;
  size_t FIndice;
};

// The week strip.
class TCustomPanelDomaine : public TZyVCustomPanel {
 public:
  explicit TCustomPanelDomaine(TCustomDomaine& APere);
  ~TCustomPanelDomaine() override;
  // The rule a double-click runs on that week, then on the next.
  virtual void DoubleClicSurDeuxSemaines(int32_t ASemaine);

 protected:
  void paintEvent(QPaintEvent* AEvenement) override;
  void resizeEvent(QResizeEvent* AEvenement) override;
  void mousePressEvent(QMouseEvent* AEvenement) override;
  void mouseMoveEvent(QMouseEvent* AEvenement) override;
  void mouseReleaseEvent(QMouseEvent* AEvenement) override;
  void mouseDoubleClickEvent(QMouseEvent* AEvenement) override;
  void leaveEvent(QEvent* AEvenement) override;

 private:
  void DoubleClic(int32_t ASemaine);
  // The cell hint restarted on that week.
  void RelancerBulle(int32_t ASemaine);
  void PeindreSemaine(QPainter& ACanvas, int32_t ASemaine, TColor& APeriode, TColor& AClair, TColor& AFonce);
  void PeindreMarques(QPainter& ACanvas, int32_t ASemaine, const QRect& ACellule, TColor APinceau);

  TCustomDomaine& FDomainePere;
};

// The month band.
class TMoisDomaine : public TZyVCustomPanel {
 public:
  explicit TMoisDomaine(TCustomDomaine& APere);

 protected:
  void paintEvent(QPaintEvent* AEvenement) override;
  void mousePressEvent(QMouseEvent* AEvenement) override;
  void mouseMoveEvent(QMouseEvent* AEvenement) override;
  void mouseReleaseEvent(QMouseEvent* AEvenement) override;

 private:
  void CalculerEchelle();
  TCustomDomaine& FDomainePere;
};

class TCustomDomaine : public TZyVCustomPanel {
 public:
  // AAujourdhui: the first day until one is given (the current day by default).
  explicit TCustomDomaine(QWidget* AParent = nullptr, TDateTime AAujourdhui = 0);
  ~TCustomDomaine() override;

  TModeleDomaine& Modele() { return FModele; }
  TModelePeriodesDomaine& ModelePeriodes() { return FPeriodes; }
  TModeleMoisDomaine& ModeleMois() { return FModeleMois; }

  // --- the choice and the marks ---
  const TypeDomaine& Domaine() const { return FModele.Domaine(); }
  void SetDomaine(const TypeDomaine& AValeur);
  void SetMois(const TypeDomaineMensuel& AValeur);
  void SetMaskDomaine(const TypeDomaine& AValeur);
  void SetDomaineMasque(const TypeDomaine& AValeur);
  void SetDomainePeriodes(const TypeDomaine& AValeur);
  // The marks: set then repainted.
  TypeDomaine DomaineGrise, DomaineFond, DomaineRonds, DomaineCroixDures, DomaineCroixSouples, DomaineFerie,
      DomaineVerrouille, DomaineUnePlaceLibreDansSemaineHorsDomaine, DomaineUnePlaceLibreAvecProblemeSalleHorsDomaine;
  void SetMarque(TypeDomaine& AMarque, const TypeDomaine& AValeur);

  // --- the modes and the layout ---
  TypeModeEditionCustomDomaine ModeEdition() const { return FModele.ModeEdition; }
  void SetModeEdition(TypeModeEditionCustomDomaine AValeur);
  void SetNombreSemaines(int32_t AValeur);
  bool SetDernierJour(TDateTime AValeur);
  void SetPremierJour(TDateTime AValeur);
  // The dates as texts in the short date form: an empty first day is today, an empty last day the end
  // of the weeks; a text that is no date raises EConvertError before anything changes.
  std::string PremierJourTexte() const { return DateEnChaineCourte(FModele.PremierJour()); }
  std::string DernierJourTexte() const { return DateEnChaineCourte(FModele.DernierJour()); }
  void SetPremierJourTexte(const std::string& ATexte);
  bool SetDernierJourTexte(const std::string& ATexte);
  const std::string& Libelle() const { return FLibelle; }
  void SetLibelle(const std::string& AValeur);
  void SetEditionValeur(bool AValeur);
  void SetInfosMois(bool AValeur);
  void SetInfosPeriodes(bool AValeur);
  void SetInfosSemaines(bool AValeur);
  void SetLeftDomaine(int32_t AValeur);
  void SetValeur(int32_t AValeur);
  void SetValeurMinimale(int32_t AValeur);
  void SetValeurMaximale(int32_t AValeur);
  // Places every band (the editor's own resize runs it too).
  void DisposerPanneaux();
  void Invalider();

  TypeOptionCustomDomaine Options = Ocd_Rect3d;
  bool EditionDomaine = true;
  bool EditionValeur() const { return FEditionValeur; }
  bool InfosMois() const { return FInfosMois; }
  bool AfficherTotal = false;
  bool LibelleEditable = false;
  bool Sur1Chiffre = false;
  bool Selectionne = false;
  bool SemainesCalendaires = false;
  bool SeparateursMois = false;
  bool GriserSiInerte = true;
  bool AvecCouleursParametrables = false;
  bool FeriesSurCroixSouples = true;
  bool EncadreNombreSemaines = true;
  std::string TexteDomaine;
  uint32_t LongueurLibelle = 15;
  TColor CouleurFondMois = clBtnFace;
  TColor CouleurMoisSelection = clBtnFace;
  TColor CouleurFond = clBtnFace;
  TColor CouleurInerte = clBtnFace;
  // The chosen and unchosen cells' colours (and the count box's): they follow the editor's colour
  // until each is set.
  TColor CouleurSelection() const { return FCouleurSelection; }
  void SetCouleurSelection(TColor AValeur);
  TColor CouleurNonSelection() const { return FCouleurNonSelection; }
  void SetCouleurNonSelection(TColor AValeur);
  // The editor's colour, copied into the cells' colours not yet set.
  void SetColor(TColor AValeur);
  // The fonts of the label band, the value box, the month band, the period band and the week strip:
  // each is its band's own; setting one copies it into the band, then repaints the label band, the
  // value box (when EditionValeur) or the strip (when EditionDomaine), or lays out the month or period
  // band again.
  const QFont& FontLibelle() const { return FPanelLibelle->font(); }
  void SetFontLibelle(const QFont& AValeur);
  const QFont& FontValeur() const { return FPanelValeur->font(); }
  void SetFontValeur(const QFont& AValeur);
  const QFont& FontInfosMois() const { return FPanelMois->font(); }
  void SetFontInfosMois(const QFont& AValeur);
  const QFont& FontInfosPeriodes() const { return FPanelPeriodes->font(); }
  void SetFontInfosPeriodes(const QFont& AValeur);
  const QFont& FontNombres() const { return FPanelDomaine->font(); }
  void SetFontNombres(const QFont& AValeur);

  TNotifyEventDomaine OnMouseDown;
  TNotifyEventDomaine OnClick;
  TNotifyEventDomaine SurPreModificationDomaine;
  TNotifyEventDomaine SurPostModificationDomaine;
  TNotifyEventDomaine SurModificationLibelle;
  TNotifyEventDomaine SurSaisieValeurHorsInterval;
  TCelluleMouseMoveEvent OnDblClick;
  TCelluleMouseMoveEvent SurCelluleMouseMove;
  TCelluleMouseMoveEvent SurSelectionPeriode;
  TColorCellEvent SurCouleurCelluleInerte;
  TColorCellEvent SurCouleurCelluleActive;
  TChaineEvent SurAccederValeurCellule;
  // The cell hint's text of a week (with Modele().CellHint).
  TChaineEvent SurAccederInfoFantome;
  TColorPeriodeDomaineEvent SurAccederCouleurPeriode;
  TNomPeriodeDomaineEvent SurAccederNomPeriode;
  TNomPeriodeDomaineEvent SurAccederAbreviationPeriode;

  TCustomPanelDomaine* PanelDomaine() const { return FPanelDomaine; }
  TMoisDomaine* PanelMois() const { return FPanelMois; }
  TBandeDomaine* PanelPeriodes() const { return FPanelPeriodes; }
  TBandeDomaine* PanelLibelle() const { return FPanelLibelle; }
  TBandeDomaine* PanelValeur() const { return FPanelValeur; }
  TBandeDomaine* PanelSemaines() const { return FPanelSemaines; }
  const std::vector<TPeriodeDomaine*>& ListePeriodes() const { return FMarqueurs; }

  // 4 plus the month font's height with the month names, else 0.
  int32_t HauteurInfos() const;
  void PreModificationDomaine();
  void PostModificationDomaine();

 protected:
  void resizeEvent(QResizeEvent* AEvenement) override;
  void changeEvent(QEvent* AEvenement) override;

 private:
  friend class TCustomPanelDomaine;
  friend class TMoisDomaine;
  friend class TPeriodeDomaine;

  void InstallerEvenementsPeriodes();
  // The marker widgets follow the model's markers.
  void SynchroniserMarqueurs();
  void DessinerLibelle(QPainter& ACanvas);
  void SaisirLibelle(QMouseEvent* AEvenement);
  void DessinerValeur(QPainter& ACanvas);
  void SaisirValeur();
  void DessinerNumerosSemaines(QPainter& ACanvas);
  void DessinerEtiquettes(QPainter& ACanvas);
  void PeriodesMouseDown(QMouseEvent* AEvenement);
  void PeriodesMouseMove(QMouseEvent* AEvenement);
  void PeriodesMouseUp(QMouseEvent* AEvenement);
  void PeriodesDblClick(QMouseEvent* AEvenement);
  std::string TexteSemaine(int32_t ASemaine) const;

  TColor FCouleurSelection = clBtnFace;
  TColor FCouleurNonSelection = clBtnFace;
  bool FCustomCouleurSelection = false;
  bool FCustomCouleurNonSelection = false;
  TDateTime FAujourdhui;  // the day given for today, 0 for the current day
  TModeleDomaine FModele;
  TModelePeriodesDomaine FPeriodes;
  TModeleMoisDomaine FModeleMois;
  std::string FLibelle;
  bool FEditionValeur = false;
  bool FInfosMois = false;
  bool FInfosSemaines = true;
  bool FInfosPeriodes = true;
  int32_t FLeftDomaine = -1;
  QRect FRectLibelle{-2, -2, 1, 1};
  TBandeDomaine* FPanelLibelle;
  TMoisDomaine* FPanelMois;
  TBandeDomaine* FPanelSemaines;
  TBandeDomaine* FPanelPeriodes;
  TBandeDomaine* FPanelValeur;
  TCustomPanelDomaine* FPanelDomaine;
  std::vector<TPeriodeDomaine*> FMarqueurs;
};

}  // namespace nv
