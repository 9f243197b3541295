// Tests of the processing form: percentages and operation numbers brought within their ranges, the
// client heights of its parts, the log traced on top, the end of processing that waits until the form
// is hidden, the other windows disabled while shown, and the message adapter that shows its lines in it.
#include <gtest/gtest.h>

#include <memory>

#include <QApplication>
#include <QTimer>

#include "ui/controls/dialogs/fiche_patience.h"
#include "ui/controls/dialogs/messages.h"
#include "ui/controls/skinned/nv_bs_controles.h"
#include "ui/controls/skinned/nv_skin_button.h"
#include "ui/controls/skinned/nv_skin_memo.h"
#include "ui/controls/support/application_qt.h"

using namespace nv;

namespace NV_FICHIER {

// Creates processing forms with different sets of parts (gauge, interruption, log) and checks
// their values, sizes and life cycle. A form is shown, fed with numbers or log lines, then ended
// by TerminerTraitement, which blocks until the form is hidden. Tests that reach this wait
// therefore queue a timer first, to hide the form or click its button. The message adapter goes
// through the same wait inside a single call.
class FichePatience : public ::testing::Test {
 protected:
  void SetUp() override { test::AssurerApplicationQt(); }
  static std::unique_ptr<TFichePatience> Fiche(bool AJauge, bool AInterruption, bool ATrace, bool AEnvers = false) {
    return std::unique_ptr<TFichePatience>(
        CreerFichePatience(nullptr, "Titre", "Chargement", AJauge, AInterruption, ATrace, AEnvers));
  }
};

TEST_F(FichePatience, PourcentagesEtOperationsBornes) {
  auto fiche = Fiche(true, true, false);
  fiche->SetNumeroOperation(250);
  // With no operation count set, the number is taken as a percentage and held between 0 and 100.
  EXPECT_EQ(fiche->NumeroOperation(), 100);
  EXPECT_EQ(fiche->ProgressBar()->value(), 100);
  EXPECT_EQ(fiche->PanelPourcent()->text(), "100%");
  fiche->SetNumeroOperation(-5);
  EXPECT_EQ(fiche->ProgressBar()->value(), 0);
  EXPECT_EQ(fiche->PanelPourcent()->text(), "0%");
  fiche->SetNombreOperations(3);
  fiche->SetNumeroOperation(1);
  EXPECT_EQ(fiche->ProgressBar()->value(), 33);
  fiche->SetNumeroOperation(2);
  // The percentage is cut, not rounded: 2 of 3 is 66.67 and shows 66, as 1 of 3 shows 33.
  EXPECT_EQ(fiche->PanelPourcent()->text(), "66%");
  fiche->SetNombreOperations(0);
  fiche->SetNumeroOperation(3);
  // The call with 3 changes nothing, so the number from before the count was cleared remains.
  EXPECT_EQ(fiche->NumeroOperation(), 2) << "no count: ignored";
}

TEST_F(FichePatience, HauteursDesParties) {
  auto avecInterruption = Fiche(false, true, true);
  avecInterruption->AjusterTailleFiche();
  // The 45 pixels more than the 351 of the form below are the share of the enabled interruption
  // button.
  EXPECT_EQ(avecInterruption->ClientHeight(), 396);
  EXPECT_EQ(avecInterruption->ClientWidth(), 590);
  EXPECT_EQ(avecInterruption->BtnInterrompre()->Caption(), "&Interrompre");
  auto journal = Fiche(false, false, true);
  journal->AjusterTailleFiche();
  EXPECT_EQ(journal->ClientHeight(), 351) << "a disabled button is not counted, its panel shown or not";
  EXPECT_EQ(journal->BtnInterrompre()->Caption(), "&Fermer");
  // A form that cannot be interrupted counts as finished from the start, which goes with its close
  // caption.
  EXPECT_TRUE(journal->FinDeTraitement());
  auto jauge = Fiche(true, false, false);
  jauge->AjusterTailleFiche();
  EXPECT_EQ(jauge->ClientHeight(), 95);
  EXPECT_EQ(jauge->ClientWidth(), 250);
}

TEST_F(FichePatience, TraceALEnvers) {
  for (bool envers : {false, true}) {
    auto fiche = Fiche(false, false, true, envers);
    fiche->Tracer("a\r\n");
    fiche->Tracer("b\r\n");
    // Each traced text ends its own line, yet the log shows no empty line at either end, in both
    // directions.
    EXPECT_EQ(fiche->Memo1()->toPlainText(), envers ? "b\na" : "a\nb");
  }
}

TEST_F(FichePatience, TerminerTraitementAttendQueLaFicheSoitCachee) {
  QWidget principale;
  principale.show();
  auto fiche = Fiche(true, false, false);
  fiche->show();
  EXPECT_FALSE(principale.isEnabled());
  // Without this timer the next call would not return, as nothing else hides the form.
  QTimer::singleShot(50, fiche.get(), [&] { fiche->hide(); });
  fiche->TerminerTraitement();
  // Ending the processing also raises the stop request, although nobody clicked.
  EXPECT_TRUE(fiche->InterruptionDemandee());
  EXPECT_FALSE(fiche->isVisible());
  EXPECT_TRUE(principale.isEnabled());
  EXPECT_EQ(fiche->BtnInterrompre()->Caption(), "&Fermer");
  EXPECT_TRUE(fiche->BtnInterrompre()->isEnabled());
}

TEST_F(FichePatience, LeBoutonTermineLAttente) {
  auto fiche = Fiche(false, true, true);
  fiche->show();
  // The button has two roles. While work runs, a click just records the request and the form
  // stays; after TerminerTraitement has started, the second click ends the wait.
  fiche->BtnInterrompre()->click();
  EXPECT_TRUE(fiche->InterruptionDemandee()) << "a request to stop while it runs";
  QTimer::singleShot(30, fiche.get(), [&] { fiche->BtnInterrompre()->click(); });
  fiche->TerminerTraitement();
  EXPECT_TRUE(fiche->Memo1()->toPlainText().endsWith("Fin de traitement"));
}

TEST_F(FichePatience, LAdaptateurMontreLesLignesDansLaFiche) {
  IPtr<IFenetresMessages> fenetres(Creer<TFenetresMessagesSkinnees>());
  QString vu;
  // The adapter does not hand out its form, so the timer looks for it among the top-level windows.
  // Hiding it there is what lets the blocking call below return.
  QTimer::singleShot(50, [&] {
    for (QWidget* w : QApplication::topLevelWidgets())
      // varies: the program's top-level windows are of every class
      if (auto* fiche = dynamic_cast<TFichePatience*>(w); fiche && fiche->isVisible()) {
        vu = fiche->Memo1()->toPlainText();
        fiche->hide();
      }
  });
  fenetres->AfficherFenetrePatience("Légende", "Titre", {"ligne 1", "ligne 2"});
  EXPECT_EQ(vu, "ligne 1\nligne 2\nFin de traitement");
}

TEST_F(FichePatience, UnSkinQuiNEnEstPasUnEstRefuse) {
  // A null skin is accepted, as the other tests show, but an object of another class must raise
  // the cast error.
  TObject autre;
  EXPECT_THROW(CreerFichePatience(&autre, "", "", false, false, false, false), EInvalidCast);
}

}  // namespace NV_FICHIER
