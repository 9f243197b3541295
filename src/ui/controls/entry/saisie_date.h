// The in-place date entry (`SaisieDateDansRectangle`): a skinned date edit (`TChampsSkinSaisieDate`) placed over a
// rectangle of its owner, run in its own event loop until it ends. It ends validated on Enter (an obligatory entry not
// empty), on a key the validation test accepts, on the calendar picking a day, or on Delete (the date cleared, only
// when not obligatory, final key tvRetour); cancelled on Escape or when the focus leaves before anything was validated.
// An exception meanwhile is shown and ends it in error (saisies.h). The date (its day part) comes back only when
// validated.
//
// State: the running date field in the entries' slot (`ChampSaisieDateEnCours`), one entry at a time.
// Ownership: the entry owns its field for the call. Main thread only.
#pragma once

#include <QRect>
#include <QWidget>

#include "core/date_heure.h"
#include "ui/controls/entry/saisies.h"
#include "ui/controls/lists/info_colonne.h"
#include "ui/controls/skinned/nv_calendrier.h"

namespace nv {

class TChampsSkinSaisieDate : public TNvbsSkinDateEdit {
 public:
  explicit TChampsSkinSaisieDate(QWidget* AOwner);

  bool FSaisieObligatoire = false;
  TypeFctTestToucheDeValidation FFonctionTestValidation;
  TypeToucheDeValidation FToucheFinale = TypeToucheDeValidation::tvAucune;

  bool ObligatoireEtVide() const { return FSaisieObligatoire && Date() == 0; }

 protected:
  void keyPressEvent(QKeyEvent* AEvenement) override;
  void focusOutEvent(QFocusEvent* AEvenement) override;
};

// AAvecBouton: the button mode (the edit always offers its calendar); ADateMax and ADateMin bound the date when greater
// than 0. True when validated (ADate then its day, 0 when cleared). False at once when an entry runs.
bool SaisieDateDansRectangle(QWidget& AOwner, const QRect& ARect, bool AObligatoire, TDateTime& ADate,
                             TypeToucheDeValidation& AToucheFinale, const TypeFctTestToucheDeValidation& ATest,
                             bool AAvecBouton, TDateTime ADateMax, TDateTime ADateMin);

}  // namespace nv
