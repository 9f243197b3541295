// The text of the HTML journal file: the viewer page that heads the file, and one line per event.
//
// The file is a page a person opens in a browser. The header holds the page up to the opening of its
// body; each event is then appended as one line `<SCRIPT>AjouterEvenement ("…", …);</SCRIPT>` whose
// values are JavaScript string literals. When the page has loaded, its script builds the filter form
// and the table of events with the document's own operations (text nodes and properties, never markup
// built from event texts), so an event text always shows as text.
//
// Escaping, for the one place where event texts meet the markup, the string literals of the script
// element: every value is escaped (`ChaineScript`) so that no text can end the string, the script
// element or the line: backslash, quotes, apostrophe, "<" and ">" (no "</script" nor "<!--" can
// appear), line breaks, other control characters and the JavaScript line terminators U+2028/U+2029 are
// written as escapes. Ill-formed UTF-8 is repaired first. Pure functions, thread-safe.
#pragma once

#include <cstdint>
#include <string>

#include "app/journal_evenements.h"

namespace nv {

// The header of a new journal file: the byte-order mark, the viewer page up to and including the
// opening of its body (and its notice for browsers without JavaScript), then CR LF; UTF-8 bytes.
const std::string& EnteteJournalHTML();

// The text escaped for a double-quoted JavaScript string inside an HTML script element: CR LF and LF
// become \n, a lone CR \r; backslash, double quote and apostrophe are preceded by a backslash; "<", ">"
// and the other control characters become \xHH; U+2028 and U+2029 become \u2028 and \u2029.
std::string ChaineScript(const std::string& ATexte);

// "dd/mm/yyyy" and "hh:mm:ss:z" (milliseconds without leading zeros), as the viewer reads them.
std::string DateJournal(const THorodatage& AHorodatage);
std::string HeureJournal(const THorodatage& AHorodatage);

// One event line without its line break: `<SCRIPT>AjouterEvenement (` then the seven values, each
// escaped between double quotes and separated by ", ", then `);</SCRIPT>`.
std::string LigneEvenementJournalHTML(int64_t AProcessID, const std::string& ACategorie, const std::string& APriorite,
                                      const std::string& ADescription, const std::string& ADetail,
                                      const THorodatage& AHorodatage);

}  // namespace nv
