// The conversion of places, durations and ranges from the grid of a source base (S) to the grid of a
// destination base (D), as a merge or a conversion to another grid needs them: a duration in places, a
// week place, an unavailability range, a place or range inside a council session, the half-board, the
// pause positions of a site, the between-lessons breaks, the place of an hour label, and the last date
// of a converted school year.
//
// Notation: k is the number of sequences added (positive) or removed (negative) at the start of each
// day (0 in a merge); shift = D.PlacesParSequence x k; conv(n) is the whole number of D places that n
// S places last. "None" for a week place is D.PlacesParSemaine; for a place inside a council session,
// 0xFFFF. Day numberings are the grid's (model/params/parametres_grille.h).
//
// Everything is a pure computation on the two grids, D's school-year dates and k. Threads: any.
#pragma once

#include <cstdint>

#include "core/date_heure.h"
#include "model/params/parametres_grille.h"

namespace nv {

inline constexpr uint32_t AucunePlaceSessionConseil = 0xFFFF;

// D's school year as the session conversions read it.
struct TypeAnneeDestination {
  TDateTime PremiereDate = 0;
  TDateTime DerniereDate = 0;
};

// The figures of one council session: its places per day and per sequence, in each grid.
struct TypeSessionConseilConversion {
  uint32_t DureeParJourSrc = 0;
  uint32_t PlaceParSequenceSrc = 0;
  uint32_t DureeParJourDest = 0;
  uint32_t PlaceParSequenceDest = 0;
};

class TConversionGrilles {
 public:
  // AConversion: the pass under way converts a base (an unavailability range may then straddle two
  // weeks, and a range may start on the next week's first day).
  TConversionGrilles(const TParametresGrille& ASource, const TParametresGrille& ADestination,
                     TypeAnneeDestination AAnneeDest, int32_t ANbSequencesDebut, bool AConversion)
      : S(ASource), D(ADestination), FAnnee(AAnneeDest), FK(ANbSequencesDebut), FConversion(AConversion) {}

  uint32_t DureeCorrespondante(uint32_t ADuree) const;
  // The D week place of an S week place; D.PlacesParSemaine when it has none.
  uint32_t PlaceCorrespondante(uint32_t APlace, int32_t ANbSequencesDebut) const;
  // The range moved in place; false when nothing of it remains. Straddling: it applies on places 0 to
  // its end and from its start to the end of the week.
  bool ConvertirPlacesIndisponibilite(uint32_t& APlaceDebut, uint32_t& APlaceFin, bool& AChevalSur2Semaines) const;
  // D working days from the later of ADebutSession and D's first date up to the D working day on or
  // after ADate (clamped to D's year). 0 when D has no working day: no correspondent.
  int32_t NombreJoursOuvresCorrespondant(TDateTime ADebutSession, TDateTime ADate) const;
  uint32_t PlaceCorrespondanteDansSessionConseil(const TypeSessionConseilConversion& ASession,
                                                 TDateTime ADateDebutSession, uint32_t APlace) const;
  bool PlageCorrespondanteDansSessionConseil(const TypeSessionConseilConversion& ASession, TDateTime ADateDebutSession,
                                             uint32_t& APlaceDebut, uint32_t& APlaceFin) const;
  // The half-board of S (with its continuous day) on D's day.
  TypeDemiPension DemiPensionConvertie(const TypeDemiPension& ADemiPension, bool AJourneeContinue) const;
  // A pause position of a site: never 0 (then 1), below D's places per day.
  uint32_t PositionPauseConvertie(uint32_t APosition) const;
  // A between-lessons break place; 255 (none) stays 255.
  uint8_t PlaceInterClasseConvertie(uint8_t APlace) const;
  // S's free half-days on D's timetable days, matched by real weekday (a day D does not work drops).
  TypeDemiJoursLibres JoursLibresConvertis(const TypeDemiJoursLibres& AJoursLibres) const;
  // S's days concerned by the half-board on D's days, matched the same way; entry i of a day S does not
  // give starts true when i <= D.JoursParSemaine.
  TypeTableauJours JoursConcernesDemiPensionConvertis(const TypeTableauJours& AJours) const;
  // The D place that carries S's hour label of place j at that position (AFin: the end); false when
  // none.
  bool PlaceLibelleHoraireCorrespondante(uint32_t AJ, bool AFin, uint32_t& APlace) const;

  // The last date of a converted year: 7 days earlier when the two dates are more than 363 whole days
  // apart.
  static TDateTime DerniereDateConvertie(TDateTime APremiereDate, TDateTime ADerniereDate);

 private:
  int32_t Conv(uint32_t ANombre) const { return static_cast<int32_t>(DureeCorrespondante(ANombre)); }
  int32_t Decalage() const { return static_cast<int32_t>(D.PlacesParSequence()) * FK; }
  uint32_t Rebaser(uint32_t AJourHebdoSrc) const;
  // D's timetable day of S's timetable day j, by real weekday; -1 when D does not work that weekday.
  int32_t JourDestDuMemeJour(uint32_t AJourZyVSrc) const;
  bool OuvreD(uint32_t AJourHebdo) const { return AJourHebdo < 7 && D.JoursOuvres()[AJourHebdo]; }
  int32_t ArrondirSession(uint32_t ANombre, const TypeSessionConseilConversion& ASession, bool AExces) const;

  const TParametresGrille& S;
  const TParametresGrille& D;
  TypeAnneeDestination FAnnee;
  int32_t FK;
  bool FConversion;
};

}  // namespace nv
