// The skinned month calendar (`TNvbsSkinMonthCalendar`), its popup (`TNvbsSkinPopupMonthCalendar`) and
// the skinned date edit (`TNvbsSkinDateEdit`) whose drop-down is that popup; their rules are
// regles_calendrier.h's.
//
// The calendar: a rounded header panel (29 high) with the month combo box (the months offered for the
// year, by their French names) and the year spin edit, then the day names from FirstDayOfWeek (Monday
// by default), a line, and the 6 × 7 grid of days: a forbidden day in $00B3B3B3 italic, the selected
// day in white over a filled loop in clHighlight, today under an open loop in the day colour. Setting
// the date brings it within the bounds; a new month or year in the header moves it (the day within
// the month; years outside 1761..9999 ignored) and raises OnClick; a click on a day that is not
// forbidden selects it and raises OnNumberClick. A skin data gives Color CouleurLight and the day
// colour (and the header's) CouleurFoncee.
//
// The popup is a Qt::Popup that never takes the focus, with a rounded outline (the top-left corner
// square, under the edit). The date edit reads and writes the short form "dd/mm/yyyy"; an edit that
// would make the typed text unacceptable is undone at once; `InitDate` sets the date without
// OnDateChange. Alt+Down opens the popup under the edit; a day clicked there becomes the edit's date.
//
// Qt widgets (their parent deletes them; the edit owns its popup). Main thread only.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "core/date_heure.h"
#include "ui/controls/skinned/nv_bs_controles.h"
#include "ui/controls/skinned/nv_bs_saisies.h"
#include "ui/controls/skinned/regles_calendrier.h"
#include "ui/controls/skins/evenements_controles.h"
#include "ui/controls/skins/nv_arrondi.h"
#include "ui/controls/skins/nv_skinnable.h"
#include "ui/controls/skins/panel_arrondi.h"

namespace nv {

class TNvbsSkinMonthCalendar : public QWidget, public TSkinnableDelegue<TNvCustomSkinnable> {
 public:
  explicit TNvbsSkinMonthCalendar(QWidget* AParent = nullptr);

  TReglesCalendrier& Regles() { return FRegles; }
  TDateTime Date() const { return FDate; }
  void SetDate(TDateTime ADate);
  void SetDateMin(TDateTime AValue);
  void SetDateMax(TDateTime AValue);
  bool EstInterdite(TDateTime ADate) const { return FRegles.EstInterdite(ADate); }
  int FirstDayOfWeek() const { return FPremierJour; }
  void SetFirstDayOfWeek(int AJour);
  TColor Color() const { return FColor; }
  TColor CouleurJours() const { return FCouleur; }
  const std::vector<int>& MoisOfferts() const { return FMois; }
  TNvbsSkinComboBox* ComboMois() const { return FComboMonth; }
  TNvbsSkinSpinEdit* SpinAnnee() const { return FSpinYear; }
  // The rectangle of cell (ALigne 0..5, AColonne 0..6) in the control.
  QRect Cellule(int ALigne, int AColonne) const;
  // The day under the point, 0 for none.
  int JourAuPoint(const QPoint& APoint) const;

  TNotifyEventControle OnClick, OnNumberClick, OnChange;

 protected:
  virtual void InitialiserSkinData(TNvbsSkinData* ASkinData);
  void paintEvent(QPaintEvent* AEvenement) override;
  void resizeEvent(QResizeEvent* AEvenement) override;
  void mouseReleaseEvent(QMouseEvent* AEvenement) override;

 private:
  void ActualiserCalendrier();
  bool RemplirMois();
  void ChangementMois();
  void ChangementAnnee();
  int HautGrille() const;  // BevelTop

  TReglesCalendrier FRegles;
  TDateTime FDate = 0;
  int FPremierJour = Lundi;
  TColor FColor = clWhite;
  TColor FCouleur = clBlack;
  std::vector<int> FMois;
  bool FActualisation = false;
  TNvPanelArrondi* FPanel;
  TNvbsSkinComboBox* FComboMonth;
  TNvbsSkinSpinEdit* FSpinYear;
};

class TNvbsSkinPopupMonthCalendar : public TNvbsSkinMonthCalendar, public TArrondiDelegue {
 public:
  explicit TNvbsSkinPopupMonthCalendar(QWidget* AParent = nullptr);

 protected:
  void InitialiserSkinData(TNvbsSkinData* ASkinData) override;
  void paintEvent(QPaintEvent* AEvenement) override;
  void resizeEvent(QResizeEvent* AEvenement) override;

 private:
  QRegion FRegion;
};

class TNvbsSkinDateEdit : public TNvbsSkinMaskEdit {
 public:
  explicit TNvbsSkinDateEdit(QWidget* AParent = nullptr);

  TReglesCalendrier& Regles() { return FRegles; }
  // 0 while the text is not a date.
  TDateTime Date() const;
  void SetDate(TDateTime ADate);
  // The date shown without OnDateChange.
  void InitDate(TDateTime ADate);
  void SetMinDate(TDateTime AValue);
  void SetMaxDate(TDateTime AValue);
  void SetJourInterdit(int AJourSemaine, bool AInterdit);
  void AjouterJourInterdit(TDateTime ADate);
  void AjouterPeriodeInterdite(TDateTime ADateDebut, TDateTime ADateFin);
  TNvbsSkinPopupMonthCalendar* Calendrier() const { return FCalendrier; }
  void OuvrirCalendrier();

  TNotifyEventControle OnDateChange;

 protected:
  void keyPressEvent(QKeyEvent* AEvenement) override;

 private:
  void PartagerListe();

  TReglesCalendrier FRegles;
  TNvbsSkinPopupMonthCalendar* FCalendrier;
  QString FTexteAccepte;  // the text shown, before an edit is checked
  bool FSilence = false;
};

}  // namespace nv
