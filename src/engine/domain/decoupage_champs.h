// Field splitting of a text at a one-character separator, as the displays take their dotted addresses
// apart (work group, tab and display identifiers joined by "."): `ExtraireChampSuivant` takes the next
// field from a running position, `SplitChaine` repeats it over the whole text.
//
// Positions count the text's UTF-16 code units from 1 (the length of a text is its number of code
// units), whatever the UTF-8 form it has in memory; the separator is one UTF-16 code unit, compared
// exactly. A run of separators counts as one, leading separators give no field, and the fields are
// copied unchanged (blanks and case kept). The only empty field that comes out is the one found when
// nothing but separators is left after the position: `SplitChaine` appends it, once, as its last entry.
// Every text is accepted, an empty one included; nothing fails. Ill-formed UTF-8 is read as U+FFFD, and
// a field cut inside a surrogate pair (a separator that is itself a surrogate) keeps U+FFFD in its place.
//
// Threads: any (no state).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace nv {

// Sets AChamp to the next field at or after APosition (at least 1) and moves APosition past it: just
// past the separator that closed the field, or to the length plus two when the field ran to the end.
// When only separators are left (or the position is past the end), AChamp is empty and APosition is
// past the end (unchanged when it already was).
void ExtraireChampSuivant(const std::string& ATexte, char16_t ASeparateur, int32_t& APosition, std::string& AChamp);

// Appends every field of ATexte to AListe in text order; what AListe held stays ahead.
void SplitChaine(const std::string& ATexte, char16_t ASeparateur, std::vector<std::string>& AListe);

}  // namespace nv
