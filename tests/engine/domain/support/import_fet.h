// A FET file read (`fichier_fet.h`) made into an empty timetable base, for the tests and benchmarks that
// want a real school's data (Debian's `fet-data` examples):
// - the grid: FET days x hours, Monday first, one place a sequence, no closed half-day (every place of
//   the file's days and hours open); in the mornings-afternoons mode two FET days (morning, afternoon)
//   make one day of twice the hours. A file of more than 7 days is left out: nothing is written and the
//   summary says why;
// - when the base's year does not say which weeks are every week's, weeks A and weeks B (the weeks the
//   engine reads a placed course on): the weeks given, the odd ones A, the even ones B; when it has no
//   year's calendar period, one ("Année") over the weeks given;
// - the teachers, the subjects (code and label the FET name), the rooms (a virtual room becomes a group
//   of rooms whose members are the real rooms of its sets, of as many occurrences as members, at least
//   two), and a class for each smallest students set, in the order of the file;
// - a course for each active activity, on the weeks given (the school year's), of every week (either
//   fortnight chosen), its own father (no course is a child), of its subject (none when the activity
//   names none), with its teachers, its classes and its room: placed at its locked start, otherwise in
//   failure at the grid's end without any week (as the product leaves an unplaced course);
// - the not-available times of a teacher, a students set (each of its classes) or a room and the break
//   times (every teacher, class and room): hard unavailabilities at 100 %, soft ones below, one entry
//   a run of consecutive places of a day;
// - every other rule counted by name as not translated.
// A name that the table cuts or already holds (a subject's also when the table refuses it) gets a
// generated one ("P3", "M4", "C12", "S7": the rank in its list), counted. The base must be empty of these
// articles; another refused article raises `EExceptionFichierFet`. Threads: the base's.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "core/domaine.h"
#include "engine/domain/support/fichier_fet.h"
#include "model/timetable/base_xi_zyv.h"

namespace nv::fet {

struct TBilanImportFet {
  bool Retenu = false;
  std::string RaisonExclusion;  // why a file is left out
  uint32_t Jours = 0, PlacesParJour = 0;
  uint32_t Professeurs = 0, Matieres = 0, Salles = 0, GroupesDeSalles = 0, Classes = 0;
  uint32_t Cours = 0, CoursNonPlaces = 0, ActivitesInactives = 0, Relations = 0;
  uint32_t IndisposDures = 0, IndisposSouples = 0;  // entries written
  uint32_t NomsRemplaces = 0;
  std::map<std::string, uint32_t> ReglesNonTraduites;
  uint32_t ReglesInactives = 0;
};

// Writes the data into the base (the grid into its grid block); ASemaines: the weeks of every course
// and entry.
TBilanImportFet ImporterFet(const TDonneesFet& ADonnees, TBaseXiZYV& ABase, const TypeDomaine& ASemaines);

// The counts of a summary on one line, then the rules not translated by name.
std::string TexteBilan(const TBilanImportFet& ABilan);

// The places where a teacher, a class or a single room holds two placed courses on a common week, or a
// group of rooms more courses than its occurrences, each as "genre number place"; empty when none.
std::vector<std::string> RessourcesEnDouble(TBaseXiZYV& ABase);

// Where Debian's fet-data puts its examples, and the `*_data_and_timetable.fet` files found there, sorted
// (none when the package is missing: a test then fails, never skips).
inline constexpr const char* DossierExemples = "/usr/share/doc/fet-data/examples";
std::vector<std::string> FichiersExemples();
// The weeks of the base's school year; every week when it has none.
TypeDomaine SemainesDeLAnnee(TBaseXiZYV& ABase);

// Each example school that imports, in a current base of its own made for it: AVisiter(its path under
// the examples folder, the base, the year's weeks), which answers false to stop the walk. A school left
// out by the import, or with no course when `AAvecCours` asks for some, is skipped. Raises
// std::runtime_error when fet-data is missing (a test then fails, never skips); answers how many were
// visited.
using TVisiteEcoleExemple =
    std::function<bool(const std::string& ANom, TBaseXiZYV& ABase, const TypeDomaine& ASemaines)>;
uint32_t PourChaqueEcoleExemple(const TVisiteEcoleExemple& AVisiter, bool AAvecCours = false);

}  // namespace nv::fet
