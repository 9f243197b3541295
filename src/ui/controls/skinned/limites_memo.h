// The line and length limits of the memos (`TMemoArrondi`, nv_memo_scroll_bars.h) as plain functions
// of the memo's lines, the caret's line and column and the key or the pasted text: what the memo does
// then (`TDecisionLimite`): let the key through, refuse it, move the caret, and the message it shows.
//
// Rules, with Max the limits (0: none): Backspace at the start of a line is refused when the two lines
// joined would hold more than MaxCaracteres; Enter is refused once the memo holds MaxLignes lines, the
// caret going to the end of its line with the message "<MaxLignes> lignes maximum." on the last allowed
// line, to the start of the next line before it; a printable character is refused on a line that holds
// MaxCaracteres already; Delete at the end of a line that is not the last allowed one is refused, with
// the message "<MaxCaracteres> caractères maximum par ligne.", when that line and the next joined would
// hold more. A paste longer than the room left on the caret's line is refused with its message and
// changes nothing (text and selection kept). `DepasseLimites` tells a text that passes a limit: a change
// that makes one is refused, never made good by deleting what was typed.
//
// Lengths count characters (UTF-16 units of the lines as Qt holds them). No state.
#pragma once

#include <cstdint>

#include <QString>
#include <QStringList>

namespace nv {

enum class TToucheLimite : uint8_t { tlAutre, tlRetourArriere, tlEntree, tlCaractere, tlSuppr };

struct TDecisionLimite {
  bool Refusee = false;
  // With Refusee: the caret's new place (line, column), -1 when it stays.
  int32_t LigneCurseur = -1;
  int32_t ColonneCurseur = -1;
  QString Message;  // empty: none
};

TDecisionLimite DecisionToucheMemo(const QStringList& ALignes, int32_t ALigne, int32_t AColonne, TToucheLimite ATouche,
                                   int32_t AMaxLignes, int32_t AMaxCaracteres);
// A paste of ATexte on the caret's line: refused (with its message) when longer than the room left.
TDecisionLimite DecisionCollage(const QString& ALigneCurseur, const QString& ATexte, int32_t AMaxCaracteres);
// A text of more lines or longer lines than the limits allow.
bool DepasseLimites(const QStringList& ALignes, int32_t AMaxLignes, int32_t AMaxCaracteres);

}  // namespace nv
