// The rules of the month calendar and the date edit (`TReglesCalendrier`): the bounds DateMin and
// DateMax (0: none), the forbidden week days and the forbidden dates (whole days, kept sorted without
// duplicates), and what follows from them: a forbidden date (`EstInterdite`: before DateMin, after
// DateMax, on a forbidden week day or listed), a date brought within the bounds (`Borner`), the months
// offered for a year (`MoisOfferts`: those of DateMin's year from its month, of DateMax's year up to
// its month), the date after a change of month or year (the day lowered to the month's last; years
// outside 1761..9999 ignored), the day cell of the 6 × 7 grid (`JourDeCellule`), and the acceptance of a
// text typed in the program's short date form "dd/mm/yyyy", blanks marking what is not typed yet
// (`SaisieAcceptee`).
//
// The forbidden dates' list may be shared: the date edit gives its own to its drop-down calendar.
// Plain C++, no display; dates as core/date_heure.h holds them. Main thread only when shared.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/date_heure.h"

namespace nv {

using TListeDatesInterdites = std::vector<int64_t>;  // whole days, sorted, no duplicates

class TReglesCalendrier {
 public:
  // Week days by `JourDeLaSemaine` (1 = Sunday ... 7 = Saturday).
  bool JourInterdit(int AJourSemaine) const { return (FJoursInterdits >> AJourSemaine) & 1u; }
  void SetJourInterdit(int AJourSemaine, bool AInterdit);
  TDateTime DateMin() const { return FDateMin; }
  void SetDateMin(TDateTime AValue) { FDateMin = AValue; }
  TDateTime DateMax() const { return FDateMax; }
  void SetDateMax(TDateTime AValue) { FDateMax = AValue; }
  const std::shared_ptr<TListeDatesInterdites>& DateInterdites() const { return FDateInterdites; }
  void SetDateInterdites(std::shared_ptr<TListeDatesInterdites> AListe) { FDateInterdites = std::move(AListe); }

  void AjouterJourInterdit(TDateTime ADate);
  // Every whole day from the start to the end, both included; nothing when the end is before.
  void AjouterPeriodeInterdite(TDateTime ADateDebut, TDateTime ADateFin);
  void AjouterJoursInterdits(const std::vector<TDateTime>& AJours);

  bool EstInterdite(TDateTime ADate) const;
  TDateTime Borner(TDateTime ADate) const;
  std::vector<int> MoisOfferts(int AAnnee) const;
  // The same day in month AMois (the day lowered to the month's last).
  static TDateTime DateAuMois(TDateTime ADate, int AMois);
  // The same day and month in the year of that value, rounded; nothing outside 1761..9999.
  static std::optional<TDateTime> DateALAnnee(TDateTime ADate, double AAnnee);
  // The day (1..31) of cell (ALigne 0..5, AColonne 0..6) of the month's grid whose first column is
  // APremierJour (`JourDeLaSemaine`); 0 for an empty cell.
  static int JourDeCellule(int AAnnee, int AMois, int APremierJour, int ALigne, int AColonne);
  bool SaisieAcceptee(const std::string& ATexte) const;

 private:
  TListeDatesInterdites& Liste();

  uint8_t FJoursInterdits = 0;
  TDateTime FDateMin = 0;
  TDateTime FDateMax = 0;
  std::shared_ptr<TListeDatesInterdites> FDateInterdites;
};

}  // namespace nv
