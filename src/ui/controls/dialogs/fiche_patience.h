// The processing form with its log (`TFichePatience`, made by `CreerFichePatience`): a skinned rounded
// form that follows a long processing step by step and keeps a written trace of it: a text line, an
// optional gauge with its percentage, an optional log (`Tracer`, on top of the log when
// `TracerALEnvers`), and a button that first interrupts the processing ("&Interrompre", read through
// `InterruptionDemandee`) and, once `TerminerTraitement` has written "Fin de traitement", closes the
// form ("&Fermer"): `TerminerTraitement` returns when the form is closed or hidden by any means.
//
// Size: the client area is 51 pixels high, plus 45 when the button is enabled, 44 with the gauge, 300
// with the log; as wide as its text + 30, at least 590 with the log, 250 without. Percentages are
// brought within 0..100; an operation number within 0..`NombreOperations` gives operation × 100 div
// the count (nothing when the count is 0).
//
// While shown, the other top-level windows are disabled and exactly those enabled again when hidden.
// A Qt widget: its caller frees it. Main thread only; the percentage, the text and the end process
// the application's pending events.
#pragma once

#include <cstdint>
#include <string>

#include <QLabel>

#include "ui/controls/dialogs/form_arrondie.h"
#include "ui/controls/dialogs/patience.h"

namespace nv {

class TNvbsSkinButton;
class TNvbsSkinGauge;
class TNvbsSkinScrollBar;
class TNvSkinMemo;

inline constexpr const char* TexteFinDeTraitement = "Fin de traitement\r\n";
inline constexpr const char* TexteBoutonFermer = "&Fermer";

class TFichePatience : public TNvSkinFormArrondie {
 public:
  explicit TFichePatience(QWidget* AOwner = nullptr);

  void Tracer(const std::string& ATexte);
  void TerminerTraitement();
  bool InterruptionDemandee() const { return FInterruptionDemandee; }
  bool TracerALEnvers() const { return FTracerALEnvers; }
  void SetTracerALEnvers(bool AValue) { FTracerALEnvers = AValue; }
  int32_t NombreOperations() const { return FNombreOperations; }
  void SetNombreOperations(int32_t AValue) { FNombreOperations = AValue; }
  int32_t NumeroOperation() const { return FNumeroOperation; }
  void SetNumeroOperation(int32_t AValeur);
  void SetPourcentageProgression(int32_t AValeur);
  void SetTexte(const std::string& AValeur);
  bool FinDeTraitement() const { return FFinDeTraitement; }

  QWidget* PanelPere() const { return FPanelPere; }
  QLabel* PanelTexte() const { return FPanelTexte; }
  QWidget* PanelBouton() const { return FPanelBouton; }
  TNvbsSkinButton* BtnInterrompre() const { return FBtnInterrompre; }
  QWidget* PanelGauge() const { return FPanelGauge; }
  QLabel* PanelPourcent() const { return FPanelPourcent; }
  TNvbsSkinGauge* ProgressBar() const { return FProgressBar; }
  QWidget* PanelTrace() const { return FPanelTrace; }
  TNvSkinMemo* Memo1() const { return FMemo1; }

  void AjusterTailleFiche();
  void InterrompreClick() { FInterruptionDemandee = true; }

 protected:
  void showEvent(QShowEvent* AEvenement) override;
  void hideEvent(QHideEvent* AEvenement) override;

 private:
  friend TFichePatience* CreerFichePatience(TObject*, const std::string&, const std::string&, bool, bool, bool, bool);
  QWidget* FPanelPere = nullptr;
  QLabel* FPanelTexte = nullptr;
  QWidget* FPanelBouton = nullptr;
  TNvbsSkinButton* FBtnInterrompre = nullptr;
  QWidget* FPanelGauge = nullptr;
  QLabel* FPanelPourcent = nullptr;
  TNvbsSkinGauge* FProgressBar = nullptr;
  QWidget* FPanelTrace = nullptr;
  TNvSkinMemo* FMemo1 = nullptr;
  TNvbsSkinScrollBar* FNvbsSkinScrollBar1 = nullptr;
  TFenetresDesactivees FWindowList;
  bool FTracerALEnvers = false;
  bool FFinDeTraitement = false;
  bool FInterruptionDemandee = false;
  int32_t FNumeroOperation = 0;
  int32_t FNombreOperations = 100;
  std::string FTrace;
};

// A hidden form with the parts asked for; ASkinData must be a skin data (nil: none; any other object
// raises the invalid-cast error).
TFichePatience* CreerFichePatience(TObject* ASkinData, const std::string& ATitre, const std::string& ATexte,
                                   bool AAvecJauge, bool AAvecInterruption, bool AAvecTrace, bool ATracerALEnvers);

}  // namespace nv
