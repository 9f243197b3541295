// The period chooser's widgets: one calendar (`TNvChoixPeriode`: a label, an optional month band and a
// strip in which each period is a rounded coloured box carrying its name, the chosen one bold, the
// others in the selection colour) and two stacked calendars in a rounded panel under one label
// (`TNvChoixPeriodes`), forwarding their events with the calendar's rank. The rules live in the models
// (`TModeleChoixPeriode`, `TModeleChoixPeriodes`); the widgets draw them and route Qt's events.
// `DessinerTexteAjuste` draws a text fitted to a rectangle from a largest to a smallest font size.
//
// Both take their colours from the skin on their first paint (`InitialiserSkinData`). Hover hints are
// the strip's tool tip, changed only when the mouse changes week. Ownership: Qt children; a calendar of
// the composite uses the composite's model of it. Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include <QFont>
#include <QPainter>
#include <QWidget>

#include "core/jeux_couleurs.h"
#include "ui/controls/skins/nv_skinnable.h"
#include "ui/controls/skins/panel_arrondi.h"
#include "ui/controls/weeks/editeur_domaine.h"
#include "ui/controls/weeks/modele_choix_periode.h"

namespace nv {

// The text in ARect with its size fitted between AMin and AMax points when AFlags centre it (DT_*
// formats); the painter keeps the size reached.
void DessinerTexteAjuste(QPainter& ACanvas, const QRect& ARect, const std::string& ATexte, int32_t AMax, int32_t AMin,
                         uint16_t AFlags);

using TCelluleMouseMoveEventCP = std::function<void(QObject* Sender, const TypeDomaine& ADomaine)>;
using TChaineEventCP = std::function<std::string(QObject* Sender, const TypeDomaine& ADomaine)>;
using TCurseurDomaineEventCP = std::function<void(QObject* Sender, TypeDomaine& ADomaine)>;
using TColorPeriodeDomaineEventCP = std::function<TColor(QObject* Sender, const TypeDomaine& ADomaine)>;
using TChaineEventCPs = std::function<std::string(QObject* Sender, uint32_t ACalendrier, const TypeDomaine& ADomaine)>;
using TCurseurDomaineEventCPs = std::function<void(QObject* Sender, uint32_t ACalendrier, TypeDomaine& ADomaine)>;
using TColorPeriodeDomaineEventCPs =
    std::function<TColor(QObject* Sender, uint32_t ACalendrier, const TypeDomaine& ADomaine)>;

class TNvChoixPeriode;

// The period strip.
class TCustomPanelPeriode : public QWidget {
 public:
  explicit TCustomPanelPeriode(TNvChoixPeriode& APere);

 protected:
  void paintEvent(QPaintEvent* AEvenement) override;
  void resizeEvent(QResizeEvent* AEvenement) override;
  void mousePressEvent(QMouseEvent* AEvenement) override;
  void mouseMoveEvent(QMouseEvent* AEvenement) override;
  void mouseReleaseEvent(QMouseEvent* AEvenement) override;
  void leaveEvent(QEvent* AEvenement) override;

 private:
  void Survoler(int32_t ASemaine);
  TNvChoixPeriode& FDomainePere;
  int32_t FSemaineMove = -1;
};

class TNvChoixPeriode : public QWidget, public TSkinnableDelegue<TNvCustomSkinnable> {
 public:
  // AModele: the model to draw (a composite's); the chooser's own when none.
  explicit TNvChoixPeriode(QWidget* AParent = nullptr, TDateTime AAujourdhui = 0,
                           TModeleChoixPeriode* AModele = nullptr);
  ~TNvChoixPeriode() override;

  TModeleChoixPeriode& Modele() { return *FModele; }
  void SetDomainePeriodes(const TypeDomaine& AValeur);
  void SetMaskDomaine(const TypeDomaine& AValeur);
  void SetSelectionne(bool AValeur);
  void SetNombreSemaines(int32_t AValeur);
  bool SetDernierJour(TDateTime AValeur);
  // The dates as texts in the short date form (empty: today, and the end of the weeks); a text that is
  // no date raises EConvertError before anything changes.
  std::string PremierJourTexte() const { return DateEnChaineCourte(FModele->PremierJour()); }
  std::string DernierJourTexte() const { return DateEnChaineCourte(FModele->DernierJour()); }
  void SetPremierJourTexte(const std::string& ATexte);
  bool SetDernierJourTexte(const std::string& ATexte);
  void SetInfosMois(bool AValeur);
  void SetLibelle(const std::string& AValeur);
  void SetCouleurSelection(TColor AValeur);
  void SetCouleurNonSelection(TColor AValeur);
  TColor CouleurSelection() const { return FCouleurSelection; }
  TColor CouleurNonSelection() const { return FCouleurNonSelection; }
  TColor Couleur() const { return FCouleur; }
  void SelectionDirecteDuDomaine(const TypeDomaine& AValeur);
  bool AjouterDomaine(const TypeDomaine& ADomaine);
  void EffacerLesDomaines();
  void DisposerPanneaux();
  void Invalider();
  void InitialiserSkinData(TNvbsSkinData* ASkinData);

  QFont FontInfosMois;
  TJeuxCouleurs JeuxCouleurs = JeuxCouleursSouris();
  TCurseurDomaineEventCP SurSelectionPeriode;
  TColorPeriodeDomaineEventCP SurAccederCouleurPeriode;
  TChaineEventCP SurAccederNomPeriode;
  TChaineEventCP SurAccederInfoFantome;
  TCelluleMouseMoveEventCP SurCelluleMouseMove;
  bool CellHint = false;

  TCustomPanelPeriode* PanelDomaine() const { return FPanelDomaine; }
  TBandeDomaine* PanelLibelle() const { return FPanelLibelle; }
  TBandeDomaine* PanelMois() const { return FPanelMois; }
  // The label's text: empty at first, then Libelle at each write of Selectionne, or empty when
  // LeftDomaine is 0; a new Libelle shows from the next write.
  const std::string& TexteLibelle() const { return FTexteLibelle; }

 protected:
  void paintEvent(QPaintEvent* AEvenement) override;
  void resizeEvent(QResizeEvent* AEvenement) override;

 private:
  friend class TCustomPanelPeriode;
  void DessinerLibelle(QPainter& ACanvas);
  void DessinerMois(QPainter& ACanvas);
  void Peindre(QPainter& ACanvas);

  TDateTime FAujourdhui;  // the day given for today, 0 for the current day
  std::unique_ptr<TModeleChoixPeriode> FModelePropre;
  TModeleChoixPeriode* FModele;
  TColor FCouleurSelection = clBtnFace;
  TColor FCouleurNonSelection = CouleursPeriodesChoix[5];
  TColor FCouleur = CouleursPeriodesChoix[5];
  std::string FTexteLibelle;
  TBandeDomaine* FPanelLibelle;
  TBandeDomaine* FPanelMois;
  TCustomPanelPeriode* FPanelDomaine;
};

class TNvChoixPeriodes : public TNvCustomPanelArrondi, public TSkinnableDelegue<TNvCustomSkinnable> {
 public:
  explicit TNvChoixPeriodes(QWidget* AParent = nullptr, TDateTime AAujourdhui = 0);

  TModeleChoixPeriodes& Modele() { return FModele; }
  TNvChoixPeriode& Calendrier(uint32_t ARang) { return *FCalendriers[ARang - 1]; }
  bool SetNombreCalendrier(uint32_t AValeur);
  void SetSelectionne(bool AValeur);
  void SetLibelle(const std::string& AValeur);
  bool SelectionDirecteDuDomaine(uint32_t ACalendrier, const TypeDomaine& ADomaine);
  bool AjouterDomaineCalendrier(uint32_t ACalendrier, const TypeDomaine& ADomaine);
  void EffacerLesDomaines(uint32_t ACalendrier);
  void EffacerTousLesDomaines();
  bool LeTexteRentreDansLeDomaine(const std::string& ATexte, const TypeDomaine& ADomaine) const;
  void DisposerPanneaux();
  void InitialiserSkinData(TNvbsSkinData* ASkinData);

  TCurseurDomaineEventCPs SurSelectionPeriode;
  TColorPeriodeDomaineEventCPs SurAccederCouleurPeriode;
  TChaineEventCPs SurAccederNomPeriode;
  TChaineEventCPs SurAccederInfoFantome;
  TBandeDomaine* PanelLibelle() const { return FPanelLibelle; }
  // The common label's text: empty at first, then Libelle at each write of Selectionne, or empty when
  // LeftDomaine is 0; a new Libelle shows from the next write.
  const std::string& TexteLibelle() const { return FTexteLibelle; }

 protected:
  void paintEvent(QPaintEvent* AEvenement) override;
  void resizeEvent(QResizeEvent* AEvenement) override;

 private:
  TModeleChoixPeriodes FModele;
  std::string FLibelle = LibelleChoixPeriodeParDefaut;
  std::string FTexteLibelle;
  TColor FCouleurSelection = clBtnFace;
  TColor FCouleurNonSelection = CouleursPeriodesChoix[5];
  TNvChoixPeriode* FCalendriers[2];
  TBandeDomaine* FPanelLibelle;
};

}  // namespace nv
