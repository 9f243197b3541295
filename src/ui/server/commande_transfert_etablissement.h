// The main window's command that merges the two establishments of a base (`TransfererEtablissementFenetre`):
// the choice of the establishment kept in the message box with two check boxes ("Fusionner les 2
// établissements", OK and Cancel), the confirmation box, then the transfer through the current base's
// service proxies (exchange/merge/transfert_etablissement.h), so that every change is journalled and
// published to the clients; the refusals listed in an alert; on success the display of the subjects
// ("ZYVANNUEL", "MAT") shown. Without a base of two establishments nothing is asked.
//
// Threads: the main thread.
#pragma once

#include "exchange/merge/transfert_etablissement.h"

class QWidget;

namespace nv {

// The operator's boxes of the choice and the confirmation.
TQuestionsTransfert QuestionsTransfertFenetres(QWidget* AParent);

// The whole command over the questions; true when the transfer ran to its end.
bool TransfererEtablissementFenetre(const TQuestionsTransfert& AQuestions);

}  // namespace nv
