// The names the STS-Web export gives the groups without national group: the group's name folded to
// ASCII (letters with diacritics become their base letters, "œ" gives "oe", any other character the
// encoding lacks is dropped), trimmed, its runs of blanks made one, every character but letters, digits,
// blanks, "-" and "_" removed, upper-cased; then cut to 8 characters and made free.
//
// Making a name free: cut to a length L with a suffix (none, then "A" to "Z" with L 7, then with L 6
// "A", "AA", "BA" ... "ZA", "B", "AB" ... "ZB", "C" ...); "_" put before it while a national group of
// that name belongs to another group, "-" while a national division has it; accepted when no group has
// it yet and it has at most 8 characters.
//
// No state. Threads: any.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace nv {

// The largest name STS-Web takes for a group.
inline constexpr size_t LongueurMaxNomGroupeSTS = 8;

// The group's name in the file's alphabet, not cut.
std::string NomGroupeSTSDeNom(const std::string& ANom);
// A long label without its apostrophes, folded to ASCII, with only letters, digits, blanks, "-" and "_".
std::string LibelleLongSTSDeNom(const std::string& ANom);

struct TDisponibiliteNomGroupeSTS {
  // A national group of exactly that name that this group may not take (it corresponds to another
  // composition, or a timetable group is already linked to it).
  std::function<bool(const std::string&)> GroupeNationalPris;
  // A national division (a whole class) of exactly that name.
  std::function<bool(const std::string&)> DivisionNationale;
  // A name already recorded for another group.
  std::function<bool(const std::string&)> DejaAttribue;
};

// The first free name built from ACandidat (NomGroupeSTSDeNom of the name); the last one tried when
// every suffix is taken.
std::string NomGroupeSTSLibre(const std::string& ACandidat, const TDisponibiliteNomGroupeSTS& ADisponibilite);

}  // namespace nv
