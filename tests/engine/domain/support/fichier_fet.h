// What the tests and benchmarks read of a FET file (the open-source timetabling program's XML), as plain
// values: the days and hours, the mode (the mornings-afternoons mode counts two FET days to a day), the
// teachers, the subjects, the rooms (a virtual room with its sets of real rooms), the students sets
// reduced to their smallest sets, the activities with their subject and the start and room their
// timetable locked, the not-available and break times, and every other rule counted by its element name.
//
// `LireFichierFet` reads a file whole through `TDocumentXML`; outside input never reaches an assertion:
// a file that is not a FET file, a name that no list declares, a day or hour out of the lists, a
// number that does not read gets an `EExceptionFichierFet` that names the file and the fault.
// A timetable rule (preferred starting time or room of an activity) is the activity's place only at
// 100 % and active; the last such rule of an activity holds (FET writes the timetable after the data).
// An inactive rule is skipped and counted apart. Threads: any, one document per call.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/objet.h"

namespace nv::fet {

NV_EXCEPTION(EExceptionFichierFet, Exception)

// A time slot of the FET grid: a FET day and an hour of that day, both from 0.
struct TCreneauFet {
  uint32_t Jour = 0;
  uint32_t Heure = 0;
  friend bool operator==(const TCreneauFet&, const TCreneauFet&) = default;
};

struct TSalleFet {
  std::string Nom;
  bool Virtuelle = false;
  std::vector<std::vector<std::string>> Ensembles;  // of a virtual room: its sets of real rooms
};

struct TActiviteFet {
  uint32_t Id = 0;
  std::string Matiere;  // its subject, empty when it names none
  std::vector<std::string> Professeurs;
  std::vector<uint32_t> Eleves;  // the smallest students sets (indexes into PlusPetitsEnsembles)
  uint32_t Duree = 1;
  bool Active = true;
  std::optional<TCreneauFet> Debut;  // the start its timetable locked
  std::string Salle;                 // the room its timetable locked, empty when none
};

enum class TypeGenreIndispoFet : uint8_t { Professeur, Eleves, Salle, Pause };

// A not-available rule of a teacher, a students set (already spread over its smallest sets), a room, or
// the break times of everyone.
struct TIndispoFet {
  TypeGenreIndispoFet Genre = TypeGenreIndispoFet::Pause;
  std::string Nom;               // the teacher's or the room's name; empty for the others
  std::vector<uint32_t> Eleves;  // of a students set: its smallest sets
  double Poids = 100;            // the weight in percent
  std::vector<TCreneauFet> Creneaux;
};

struct TDonneesFet {
  std::string Version;
  bool MatinsApresMidis = false;  // two FET days (morning, afternoon) make one day
  uint32_t NombreJours = 0;       // FET days
  uint32_t NombreHeures = 0;      // FET hours a FET day
  std::vector<std::string> Professeurs;
  std::vector<std::string> Matieres;  // in the order of the list
  std::vector<TSalleFet> Salles;
  std::vector<std::string> PlusPetitsEnsembles;  // the smallest students sets, in the order of the list
  std::vector<TActiviteFet> Activites;
  std::vector<TIndispoFet> Indispos;
  std::map<std::string, uint32_t> ReglesNonTraduites;  // element name -> count
  uint32_t ReglesInactives = 0;
};

// Reads the file; EExceptionFichierFet on any fault.
TDonneesFet LireFichierFet(const std::string& AChemin);

}  // namespace nv::fet
