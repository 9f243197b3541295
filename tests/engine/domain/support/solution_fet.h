// A FET file solved by the FET command-line program (`fet-cl`, Debian's package `fet`), for the tests and
// benchmarks that check a whole timetable: fet-cl runs on the file with fixed random seeds (the same file
// and FET version give the same timetable), in a folder of the caller's, writing only the solved file
// and the teachers' statistics; the solution is then read back as FET data (every activity locked at
// its start and room, see `fichier_fet.h`) ready for `ImporterFet`, and the statistics as plain values.
//
// fet-cl runs as a child process with its arguments as given (no shell); its output goes to a log file in
// the folder. A missing program, a run that fails, does not solve or writes no solution raises
// `EExceptionFichierFet` with the reason and the end of the log: a test then fails, never skips.
// Threads: any; each call uses its own folder.
#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "engine/domain/support/fichier_fet.h"

namespace nv::fet {

// A teacher's row of FET's teachers' statistics.
struct TStatistiquesProfesseurFet {
  uint32_t HeuresParSemaine = 0;
  uint32_t JoursLibres = 0;
  uint32_t TotalTrous = 0;
  friend bool operator==(const TStatistiquesProfesseurFet&, const TStatistiquesProfesseurFet&) = default;
};

struct TSolutionFet {
  std::string Fichier;                                                        // the solved file (data and timetable)
  TDonneesFet Donnees;                                                        // that file read
  std::map<std::string, TStatistiquesProfesseurFet> StatistiquesProfesseurs;  // by teacher name
  double SecondesMur = 0;                                                     // fet-cl's wall time
  double SecondesCpu = 0;  // fet-cl's CPU time (user and system), from its exit
};

// Runs fet-cl on AFichier in ADossier (made when missing; the results go under it), stopped after
// ALimiteSecondes, with seeds fixed by ASemence (the six seed components derived from it, never all 0).
TSolutionFet ResoudreAvecFetCl(const std::string& AFichier, const std::string& ADossier, uint32_t ALimiteSecondes = 300,
                               uint32_t ASemence = 1);

// The teachers' rows of FET's teachers' statistics page (the table headed "Teacher"), by name (HTML
// entities of the names decoded); EExceptionFichierFet when the page holds no such table or a number
// does not read.
std::map<std::string, TStatistiquesProfesseurFet> LireStatistiquesProfesseursFet(const std::string& ATexteHtml);

}  // namespace nv::fet
