// The in-place date entry (saisie_date.h).
#include "ui/controls/entry/saisie_date.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QPointer>

namespace nv {

TChampsSkinSaisieDate::TChampsSkinSaisieDate(QWidget* AOwner) : TNvbsSkinDateEdit(AOwner) {
  setObjectName("ChampsSkinSaisieDate");
}

// The tests run in a fixed order: Escape, Delete, the validation test, Enter, then ordinary
// editing. Delete on an obligatory entry is not caught here; it goes on to the validation test and
// then to the edit.
void TChampsSkinSaisieDate::keyPressEvent(QKeyEvent* AEvenement) {
  try {
    const uint16_t code = CodeToucheVirtuelle(AEvenement->key());
    if (code == VK_ESCAPE) {
      AEvenement->accept();
      EtatSaisie() = AppliquerEvenementSaisie(EtatSaisie(), TypeEvenementSaisie::Echap, false);
      return;
    }
    if (code == VK_DELETE && !FSaisieObligatoire) {
      AEvenement->accept();
      InitDate(0);
      clear();
      FToucheFinale = TypeToucheDeValidation::tvRetour;
      EtatSaisie() = AppliquerEvenementSaisie(EtatSaisie(), TypeEvenementSaisie::ToucheValidante, false);
      return;
    }
    // The edges count only without a selection. In an empty text the caret is at both edges at
    // once.
    const bool rien = !hasSelectedText();
    const bool aGauche = rien && cursorPosition() == 0, aDroite = rien && cursorPosition() == text().size();
    const TypeFctTestToucheDeValidation& test = FFonctionTestValidation;
    // The test is handed `FToucheFinale`, the key that `SaisieDateDansRectangle` gives back to its
    // caller.
    if (test ? test(code, AEvenement->modifiers(), aGauche, aDroite, FToucheFinale)
             : TestValidationParRetour(code, AEvenement->modifiers(), aGauche, aDroite, FToucheFinale)) {
      AEvenement->accept();
      EtatSaisie() = AppliquerEvenementSaisie(EtatSaisie(), TypeEvenementSaisie::ToucheValidante, ObligatoireEtVide());
      return;
    }
    // Reached when the test did not accept Enter: the key still counts, but as `Entree` rather
    // than as a validating key.
    if (code == VK_RETURN) {
      AEvenement->accept();
      FToucheFinale = TypeToucheDeValidation::tvRetour;
      EtatSaisie() = AppliquerEvenementSaisie(EtatSaisie(), TypeEvenementSaisie::Entree, ObligatoireEtVide());
      return;
    }
    TNvbsSkinDateEdit::keyPressEvent(AEvenement);
  } catch (...) {
    // The exception is handed to the entries' own handling instead of passing through Qt's event
    // dispatch.
    TraiterExceptionSaisie(std::current_exception());
  }
}

void TChampsSkinSaisieDate::focusOutEvent(QFocusEvent* AEvenement) {
  TNvbsSkinDateEdit::focusOutEvent(AEvenement);
  // The calendar's popup takes the focus without ending the entry.
  if (Calendrier() && Calendrier()->isVisible()) return;
  // Only an entry still in state 0 is cancelled, so losing the focus after a validation keeps the
  // validation.
  if (EtatSaisie() == 0) EtatSaisie() = AppliquerEvenementSaisie(0, TypeEvenementSaisie::SortirAnnule, false);
}

bool SaisieDateDansRectangle(QWidget& AOwner, const QRect& ARect, bool AObligatoire, TDateTime& ADate,
                             TypeToucheDeValidation& AToucheFinale, const TypeFctTestToucheDeValidation& ATest,
                             bool AAvecBouton, TDateTime ADateMax, TDateTime ADateMin) {
  // This return comes before `ADate` and `AToucheFinale` are touched.
  if (TerminerSaisieEnCours(false)) return false;
  // A `QPointer`, because the field is a child of `AOwner` and can be destroyed with it while the
  // loop runs.
  QPointer<TChampsSkinSaisieDate> champ = new TChampsSkinSaisieDate(&AOwner);
  struct TFin {
    QPointer<TChampsSkinSaisieDate>& Champ;
    // Runs on every way out, exceptions included. The slot is emptied before the field is deleted,
    // and deleting a null pointer does nothing when the owner has already destroyed it.
    ~TFin() {
      ChampSaisieDateEnCours() = nullptr;
      delete Champ.data();
    }
  } fin{champ};
  ChampSaisieDateEnCours() = champ;
  // The state is shared between entries; the focus and calendar handlers act only while it is 0.
  EtatSaisie() = 0;
  champ->setGeometry(ARect.adjusted(2, 1, -2, -1));
  champ->FSaisieObligatoire = AObligatoire;
  champ->FFonctionTestValidation = ATest ? ATest : TestValidationParRetour;
  if (ADateMin > 0) champ->SetMinDate(ADateMin);
  if (ADateMax > 0) champ->SetMaxDate(ADateMax);
  // The date is loaded before `OnDateChange` is set, so loading it cannot validate the entry.
  champ->InitDate(ADate);
  // The date edit always offers its calendar (F4, Alt+Down): the button mode changes nothing here.
  static_cast<void>(AAvecBouton);
  // A day picked in the calendar validates the entry.
  champ->OnDateChange = [champ](QObject*) {
    // A change made while the calendar is open, before one exists or once the entry has ended does
    // not validate.
    if (champ && champ->Calendrier() && !champ->Calendrier()->isVisible() && EtatSaisie() == 0) {
      champ->FToucheFinale = TypeToucheDeValidation::tvRetour;
      EtatSaisie() = AppliquerEvenementSaisie(0, TypeEvenementSaisie::ToucheValidante, champ->ObligatoireEtVide());
    }
  };
  const TPorteeExceptionSaisie portee;
  champ->show();
  champ->setFocus();
  BouclerSaisie([&] { return champ.isNull(); });
  // The field went with its owner: there is nothing left to read, and both output arguments stay
  // as they were.
  if (champ.isNull()) return false;
  // The final key is given back for a cancelled entry too; `ADate` changes only on validation.
  AToucheFinale = champ->FToucheFinale;
  const bool valide = SaisieValidee(EtatSaisie());
  // 0 means no date and is returned as it is; any other date loses its time of day.
  if (valide) ADate = champ->Date() == 0 ? 0 : static_cast<TDateTime>(JourEntier(champ->Date()));
  return valide;
}

}  // namespace nv
