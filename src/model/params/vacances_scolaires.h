// The school holidays of a holiday zone (`TRecuperateurDatesAnneeScolaireZone`), read from the file
// "vacances.xml" beside the program, and the dates of a school year they propose.
//
// The file: a root "calendrier"; elements "zone" whose attribute "libelle" is a zone's label; under
// each zone, in chronological order, elements "vacances" with the attributes "debut" and "fin", each a
// date written "yyyy-mm-dd" (year in characters 1-4, month in 6-7, day in 9-10).
//
// A year Y anchors the calculation: the year of the start date, moved to the next year for the zones
// that follow the calendar year when the start date is nearer to its 1 January, or to the year before
// for the others when the limit date falls on or before 1 August. The periods of the zone that end
// too early are skipped, the walk stops at the first that starts too late, and the others are clipped
// to the year (from 1 December of Y - 1 to 31 January of Y + 1 for a file whose first period ends
// before July, from 31 July of Y to 31 August of Y + 1 otherwise). Two periods or fewer leave the zone
// undefined.
//
// Failures: no zone, no file or no such zone: no period. A file that cannot be read, or a date that is
// not a valid "yyyy-mm-dd" date, is journalled (category "Base", an anomaly naming the file and the
// fault) and the zone counts as undefined: nothing escapes the constructor.
//
// A short-lived object built, asked and dropped within one operation. Threads: the caller's.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/date_heure.h"

namespace nv {

enum class TypeZoneDeVacances : uint8_t {
  ZoneNulle,
  ZoneA,
  ZoneB,
  ZoneC,
  ZoneCorse,
  ZoneGuadeloupe,
  ZoneMartinique,
  ZoneGuyane,
  ZoneReunion,
  ZoneMayotte,
  ZoneCaledonie,
  ZonePolynesie,
  ZoneStPierreMiquelon,
  ZoneWallisFutuna
};

// The label of a zone in the file; empty for ZoneNulle.
std::string LibelleZoneDeVacances(TypeZoneDeVacances AZone);
// The zones whose school year is the calendar year (Calédonie, WallisFutuna).
bool ZoneSurAnneeCivile(TypeZoneDeVacances AZone);

inline constexpr const char* NomFichierVacances = "vacances.xml";
inline constexpr const char* MsgFichierVacancesIncorrect = "Fichier des vacances scolaires incorrect";

struct TypePlageVacances {
  TDateTime DateDebut = 0;
  TDateTime DateFin = 0;
  bool operator==(const TypePlageVacances&) const = default;
};
using TypeTableauVacancesScolaires = std::vector<TypePlageVacances>;

class TRecuperateurDatesAnneeScolaireZone {
 public:
  // AFichier: the holiday file; empty for "vacances.xml" in the program's folder.
  TRecuperateurDatesAnneeScolaireZone(TypeZoneDeVacances AZone, TDateTime ADateDebut, TDateTime ADateLimite,
                                      const std::string& AFichier = std::string());

  // At least one period kept.
  bool LesVacancesScolairesSontDefinies() const { return !FVacances.empty(); }
  // The end of the last kept period around 1 August of Y (1 January for the calendar zones); 0 when none.
  TDateTime GetDateDebutAnneeScolaire() const;
  // The start of the last kept period around 31 July of Y + 1 (31 December of Y); 0 when none.
  TDateTime GetDateFinAnneeScolaire() const;

  const TypeTableauVacancesScolaires& Vacances() const { return FVacances; }
  uint16_t AnneePourCalcul() const { return FAnneePourCalcul; }
  TypeZoneDeVacances Zone() const { return FZone; }

 private:
  void ChargerVacances(const std::string& AFichier);

  TypeTableauVacancesScolaires FVacances;
  uint16_t FAnneePourCalcul = 0;
  TypeZoneDeVacances FZone;
};

}  // namespace nv
