// The places queries of the timetable base (`TRequetesPlaces`): conversions between the three
// encodings of a teaching place and calendar dates, and whether a place is open for teaching.
//
// Encodings (PPJ: places per day, PSC: places of a full seven-day week, 7 x PPJ):
//   timetable place   timetable day x PPJ + position in the day, with a week 1..52
//   weekly place      weekday number x PPJ + position (0..PSC-1)
//   annual place      days from the first day of week 1 x PPJ + position, (week - 1) x PSC + weekly place
// Every calendar day, worked or not, owns PPJ annual places; dates given back are whole days.
//
// A place is possible when its date is not a public holiday, lies inside the school year and falls on a
// working weekday; counting free half-days, its half-day must moreover not be a guaranteed free one.
// The searches for a possible place stop at a guard (the last place of the year forward, the first one
// backward) and may then give back a place that is not possible: callers compare it with their bounds.
//
// Sound forms of what the bare rules leave open: a grid without places (PPJ 0) makes every conversion
// answer 0 (not found where the operation reports it) and every search answer its starting place, where
// the bare rules would divide by zero or loop; a week number 0 counts as week 1; a weekly place beyond
// the week lies on no working day.
//
// No state of its own beyond the three objects it reads (not owned): every answer reads the current
// grid, year and holidays. No operation changes a table or moves a table's current article.
// Ownership: the base's list of queries. Threads: the base's.
#pragma once

#include <cstdint>

#include "core/date_heure.h"
#include "core/domaine.h"
#include "kernel/base_xi.h"
#include "model/params/parametres_annee.h"
#include "model/params/parametres_grille.h"
#include "model/shared/genres_semaines.h"
#include "model/timetable/table_zyv_disponibilite.h"

namespace nv {

class TRequetesPlaces : public TRequetesXi {
  NV_CLASSE(TRequetesPlaces, TRequetesXi)
 public:
  // AXiJourFerie may be nil (no holiday); the grid and year blocks are those of the same base.
  TRequetesPlaces(TXiJourFerie* AXiJourFerie, TParametresGrille* AParametresGrille, TParametresAnnee* AParametresAnnee);

  // --- half-days and the test of a place ---
  TypeDemiJournee PlaceAnnuelleEnDemiJournee(uint32_t APlaceAnnuelle) const;
  // The place's day is open and its half-day is a guaranteed free half-day of its timetable day.
  bool PlaceAnnuelleSurJoursLibres(int64_t APlaceAnnuelle) const;
  bool EstUnePlaceAnnuellePossible(int64_t APlaceAnnuelle, bool AAvecJoursLibres) const;
  bool EstUnePlaceZyvPossible(uint32_t APlaceZyv, uint32_t ASemaine, bool AAvecJoursLibres) const;

  // --- searches: the place itself when possible, else the nearest possible one forward or backward,
  // or the guard (see the top of this file); backward may go below 0 ---
  uint32_t PremierePlacePossible(uint32_t APlaceAnnuelle, bool AAvecJoursLibres) const;
  int32_t DernierePlacePossible(uint32_t APlaceAnnuelle, bool AAvecJoursLibres) const;

  // --- dates ---
  // The first place of the date's day; negative before week 1.
  int32_t DateEnPlaceAnnuelle(TDateTime ALaDate) const;
  TDateTime PlaceAnnuelleEnDate(int64_t APlaceAnnuelle) const;
  uint32_t PlaceAnnuelleEnJourHebdo(uint32_t APlaceAnnuelle) const;
  TDateTime PlaceZyvEnDate(uint32_t APlace, uint32_t ASemaine) const;
  void PlaceZyvEnDate(uint32_t APlace, uint32_t ASemaine, uint16_t& AYear, uint16_t& AMonth, uint16_t& ADay) const;
  TDateTime JourZyvEnDate(uint32_t AJourZyv, uint32_t ASemaine) const;
  // The weekday number of the date (0: the grid's first day of the week).
  uint32_t DateEnIJoursOuvres(TDateTime ADate) const;

  // --- encodings ---
  uint32_t PlaceZyVEnPlaceHebdo(uint32_t APlaceZyV) const;
  uint32_t PlaceZyVEnPlaceAnnuelle(uint32_t APlaceZyV, uint32_t ASemaine) const;
  // `PlacesParSemaine` with ATrouve false when the weekly place is on no working day.
  uint32_t PlaceHebdoEnPlaceZyV(uint32_t APlaceHebdo, bool& ATrouve) const;
  uint32_t PlaceAnnuelleEnPlaceZyV(uint32_t APlaceAnnuelle, uint32_t& ASemaine, bool& ATrouve) const;
  // The weekday number of the timetable place's working day; `JoursParSemaine` when there is none.
  uint32_t PlaceZYVEnJourHebdo(uint32_t APlaceZYV) const;
  // The first and last places of the annual interval [APlaceDebutAnnuelle, APlaceFinAnnuelle] that lie on working
  // days, as timetable places with their weeks; false when either end finds none.
  bool IntervalleAnnuelEnIntervalleZyV(uint32_t APlaceDebutAnnuelle, uint32_t APlaceFinAnnuelle, uint32_t& ADebut,
                                       uint32_t& AFin, uint32_t& ASemaineDebut, uint32_t& ASemaineFin) const;
  // The weeks of ADomaine in which timetable place APlace falls on a public holiday.
  TypeDomaine DomaineOuPlaceZYVSurJourFerie(uint32_t APlace, const TypeDomaine& ADomaine) const;

  TXiJourFerie* XiJourFerie() const { return FXiJourFerie; }
  TParametresGrille* ParametresGrille() const { return FParametresGrille; }
  TParametresAnnee* ParametresAnnee() const { return FParametresAnnee; }

 private:
  int64_t PlacesParJour() const { return FParametresGrille->PlacesParJour(); }
  // The day of the date is open: no holiday, inside the school year, a working weekday.
  bool JourPossible(TDateTime ADate) const;
  bool SurDemiJourLibre(int64_t APlaceAnnuelle, TDateTime ADate) const;
  int64_t Chercher(int64_t APlaceAnnuelle, bool AAvecJoursLibres, int64_t APas) const;

  TXiJourFerie* FXiJourFerie;
  TParametresGrille* FParametresGrille;
  TParametresAnnee* FParametresAnnee;
};

}  // namespace nv
