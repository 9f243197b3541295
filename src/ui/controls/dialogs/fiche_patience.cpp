// The processing form: its panels, the log, the percentage and the wait for the close.
#include "ui/controls/dialogs/fiche_patience.h"

#include <algorithm>

#include <QApplication>
#include <QFontMetrics>
#include <QVBoxLayout>

#include "core/objet.h"
#include "ui/controls/skinned/nv_bs_controles.h"
#include "ui/controls/skinned/nv_skin_button.h"
#include "ui/controls/skinned/nv_skin_memo.h"
#include "ui/controls/skins/nvbs_skin_data.h"

namespace nv {

namespace {

constexpr int32_t BordurePanelPere = 10;

QWidget* NouveauPanel(QWidget* AParent, int32_t AHauteur, int32_t ABordure) {
  auto* panel = new QWidget(AParent);
  // A height of 0 leaves the panel free to stretch. The layout must stay a QVBoxLayout, because
  // the constructor casts it back to one.
  if (AHauteur > 0) panel->setFixedHeight(AHauteur);
  auto* disposition = new QVBoxLayout(panel);
  disposition->setContentsMargins(ABordure, ABordure, ABordure, ABordure);
  disposition->setSpacing(0);
  return panel;
}

// The log's text as the memo shows it (its lines end with "\r\n").
QString TexteMemo(const std::string& ATexte) {
  QString texte = QString::fromStdString(ATexte);
  // Converted first, so that the test below finds the final line end. Just one is removed, which
  // avoids an empty last line: "A\r\nB\r\n" becomes "A\nB", while blank lines written on purpose
  // remain.
  texte.replace("\r\n", "\n");
  if (texte.endsWith('\n')) texte.chop(1);
  return texte;
}

}  // namespace

TFichePatience::TFichePatience(QWidget* AOwner) : TNvSkinFormArrondie(AOwner) {
  FWindowList.Suivre(this);
  SetCaption("Patientez");
  SetResizeable(true);
  setFont(PoliceArial(16, true));
  // Set before the form is shown, as Qt hides a visible widget when its window flags change.
  setWindowFlag(Qt::WindowStaysOnTopHint);
  auto* disposition = new QVBoxLayout(Client());
  disposition->setContentsMargins(0, 0, 0, 0);
  FPanelPere = NouveauPanel(Client(), 0, BordurePanelPere);
  disposition->addWidget(FPanelPere);
  auto* pere = static_cast<QVBoxLayout*>(FPanelPere->layout());

  FPanelTexte = new QLabel("Chargement...", FPanelPere);
  FPanelTexte->setFixedHeight(41);
  FPanelTexte->setAlignment(Qt::AlignCenter);
  FPanelTexte->setFont(PoliceArial(11, true));
  pere->addWidget(FPanelTexte);

  FPanelTrace = NouveauPanel(FPanelPere, 0, 4);
  FMemo1 = new TNvSkinMemo(FPanelTrace);
  FMemo1->setFont(PoliceArial(11, false));
  FMemo1->setReadOnly(true);
  FMemo1->Arrondi().SetRayonCourbure(2);
  FMemo1->Arrondi().SetCoinsArrondis(QuatreCoinsArrondis);
  FMemo1->Arrondi().SetParentRayonCourbure(false);
  FMemo1->Arrondi().SetParentCoinsArrondis(false);
  FMemo1->Arrondi().SetBordure(true);
  FMemo1->Arrondi().SetLargeurBordure(1);
  FMemo1->Arrondi().GetCouleurBordure()->SetCouleurActive(CouleurBordureArrondi);
  FMemo1->Arrondi().GetCouleurBordure()->SetCouleurInactive(CouleurBordureArrondi);
  FNvbsSkinScrollBar1 = new TNvbsSkinScrollBar(FPanelTrace);
  FNvbsSkinScrollBar1->setOrientation(Qt::Vertical);
  FNvbsSkinScrollBar1->setFixedWidth(19);
  FNvbsSkinScrollBar1->hide();
  FMemo1->SetVScrollBar(FNvbsSkinScrollBar1);
  auto* trace = new QHBoxLayout();
  trace->addWidget(FMemo1);
  trace->addWidget(FNvbsSkinScrollBar1);
  static_cast<QVBoxLayout*>(FPanelTrace->layout())->addLayout(trace);
  // The log alone has a stretch; the other panels have fixed heights, so it takes all the height
  // left.
  pere->addWidget(FPanelTrace, 1);

  // AjusterTailleFiche counts the same 44 for this panel, and 45 for the button's: change them
  // together.
  FPanelGauge = NouveauPanel(FPanelPere, 44, 4);
  FPanelPourcent = new QLabel("0%", FPanelGauge);
  FPanelPourcent->setFixedHeight(26);
  FPanelPourcent->setAlignment(Qt::AlignCenter);
  FProgressBar = new TNvbsSkinGauge(FPanelGauge);
  FProgressBar->setFixedHeight(16);
  FProgressBar->setRange(0, 100);
  FProgressBar->setTextVisible(false);
  FProgressBar->SetNvCouleur(0x0033FF33);
  // Gauge and label both start at 0, so SetPourcentageProgression(0) may return early with the
  // label already right.
  FProgressBar->setValue(0);
  FPanelGauge->layout()->addWidget(FPanelPourcent);
  FPanelGauge->layout()->addWidget(FProgressBar);
  pere->addWidget(FPanelGauge);

  FPanelBouton = NouveauPanel(FPanelPere, 45, 0);
  FBtnInterrompre = new TNvbsSkinButton(FPanelBouton);
  FBtnInterrompre->SetNumGlyphs(2);
  FBtnInterrompre->SetDefault(true);
  FBtnInterrompre->SetCharteGraphique(false);
  FBtnInterrompre->SetGroupeAlignementDroite(true);
  FBtnInterrompre->SetGroupeAlignementIndex(-1);
  FBtnInterrompre->setFixedHeight(32);
  FBtnInterrompre->SetCaption(TexteBoutonInterrompre);
  // The click just raises a flag; the running processing has to read it, and it can change only
  // while events are processed.
  FBtnInterrompre->OnClick = [this](QObject*) { InterrompreClick(); };
  // 6 + 32 + 7 fills the panel's height of 45 exactly.
  FPanelBouton->layout()->setContentsMargins(4, 6, 4, 7);
  FPanelBouton->layout()->addWidget(FBtnInterrompre);
  pere->addWidget(FPanelBouton);
  SetClientWidth(587);
  SetClientHeight(450);
}

void TFichePatience::Tracer(const std::string& ATexte) {
  // No line end is added: the text must bring its own, otherwise the next one continues the same
  // line.
  FTrace = FTracerALEnvers ? ATexte + FTrace : FTrace + ATexte;
  FMemo1->setPlainText(TexteMemo(FTrace));
  // Draws at once, since a long processing may not return to the event loop for a while.
  FMemo1->repaint();
}

void TFichePatience::TerminerTraitement() {
  FFinDeTraitement = true;
  // Cleared before the wait: an interruption asked for during the processing would otherwise end
  // it immediately and the user could not read the log.
  FInterruptionDemandee = false;
  // The button may have been disabled at creation, and here it has to be able to close the form.
  FBtnInterrompre->setEnabled(true);
  FBtnInterrompre->SetCaption(TexteBoutonFermer);
  Tracer(TexteFinDeTraitement);
  // The flag changes only on an event (the button, the close, Escape, a hide): waiting for the next one
  // ends exactly when it does.
  while (!FInterruptionDemandee) QApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
}

void TFichePatience::SetPourcentageProgression(int32_t AValeur) {
  const int32_t valeur = std::clamp(AValeur, 0, 100);
  // An unchanged value costs nothing, but it processes no events either, so a click on the button
  // waits for a later call that does.
  if (valeur == FProgressBar->value()) return;
  FProgressBar->setValue(valeur);
  FPanelPourcent->setText(QString::number(valeur) + "%");
  // Lets the form repaint and the button react; event handlers may therefore run inside this call,
  // and the interruption flag may differ after it.
  QApplication::processEvents();
}

void TFichePatience::SetNumeroOperation(int32_t AValeur) {
  // Guards the division below; the operation number then stays as it was.
  if (FNombreOperations == 0) return;
  FNumeroOperation = std::clamp(AValeur, 0, FNombreOperations);
  // Multiplied before the integer division, which rounds down: 7 of 30 gives 700 / 30 = 23, and 1
  // of 3 gives 33 instead of 0.
  SetPourcentageProgression(FNumeroOperation * 100 / FNombreOperations);
}

void TFichePatience::SetTexte(const std::string& AValeur) {
  FPanelTexte->setText(QString::fromStdString(AValeur));
  AjusterTailleFiche();
  QApplication::processEvents();
}

// isHidden() reports a panel hidden explicitly, even while the form itself is not shown, where
// isVisible() would be false for all. With every part present the height is 51 + 45 + 44 + 300 =
// 440.
void TFichePatience::AjusterTailleFiche() {
  // The button's enabled state counts, not the visibility of its panel.
  SetClientHeight(51 + (FBtnInterrompre->isEnabled() ? 45 : 0) + (!FPanelGauge->isHidden() ? 44 : 0) +
                  (!FPanelTrace->isHidden() ? 300 : 0));
  // A text 400 pixels wide gives 430, which is raised to 590 when the log is present.
  const int32_t w =
      QFontMetrics(FPanelTexte->font()).horizontalAdvance(FPanelTexte->text()) + 2 * BordurePanelPere + 10;
  SetClientWidth(std::max(w, !FPanelTrace->isHidden() ? 590 : 250));
}

void TFichePatience::showEvent(QShowEvent* AEvenement) {
  TNvSkinFormArrondie::showEvent(AEvenement);
  AjusterTailleFiche();
}

void TFichePatience::hideEvent(QHideEvent* AEvenement) {
  TNvSkinFormArrondie::hideEvent(AEvenement);
  // Ends the wait of TerminerTraitement however the form was hidden; during the processing it
  // counts as a request to interrupt.
  FInterruptionDemandee = true;
}

TFichePatience* CreerFichePatience(TObject* ASkinData, const std::string& ATitre, const std::string& ATexte,
                                   bool AAvecJauge, bool AAvecInterruption, bool AAvecTrace, bool ATracerALEnvers) {
  TNvbsSkinData* skin = nullptr;
  // Checked before the form is created, so the exception leaves nothing to free.
  if (ASkinData && !(skin = ConversionDynamique<TNvbsSkinData>(ASkinData))) throw EInvalidCast(MsgTranstypageIncorrect);
  auto* fiche = new TFichePatience(nullptr);
  if (skin) fiche->NvSkinInformations().SetNvSkinData(skin);
  fiche->SetCaption(ATitre);
  // Written directly, as SetTexte would also process events; showEvent does the sizing later.
  fiche->FPanelTexte->setText(QString::fromStdString(ATexte));
  fiche->FPanelGauge->setVisible(AAvecJauge);
  fiche->FBtnInterrompre->setEnabled(AAvecInterruption);
  // With a log the button is needed at the end even if interruption is refused: it is then shown
  // disabled, already labelled as the closing button, until TerminerTraitement enables it.
  fiche->FPanelBouton->setVisible(AAvecTrace || AAvecInterruption);
  fiche->FFinDeTraitement = !AAvecInterruption;
  fiche->FPanelTrace->setVisible(AAvecTrace);
  fiche->FTracerALEnvers = ATracerALEnvers;
  if (fiche->FFinDeTraitement) fiche->FBtnInterrompre->SetCaption(TexteBoutonFermer);
  return fiche;
}

}  // namespace nv
