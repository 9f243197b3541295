// The routines kept with the parents'-meeting sessions (`TSessionRencontre`, class routines only): which
// sessions lie outside a school year's dates (the change of year removes them), the session's label and
// the default calendar period a repaired session takes, whether the current class is in a list, which
// pupils the current session concerns (a filter for the walks over the pupils, with its companion that
// lists the current session), and the two routines of the meeting lists' display.
//
// Dates: a session's `Jour` is compared by its whole-day part only, so the time of day never matters.
// "Today" is the session table's clock.
//
// No state. The routines take the base they read (callers give the current base). Threads: the thread that
// works on the base.
#pragma once

#include <cstdint>
#include <string>

#include "core/date_heure.h"
#include "core/listes.h"
#include "model/timetable/table_zyv_rencontres.h"

namespace nv {

class TBaseXiZYV;

class TSessionRencontre {
 public:
  TSessionRencontre() = delete;

  // The session's day is before the day of ADebut or after the day of AFin.
  static bool SessionHorsDate(const TypeSessionRencontre& AArticle, TDateTime ADebut, TDateTime AFin);
  // The sessions of the base outside the new year's dates, in the session table's order (by label).
  static TCardinalDynArray GetTableauSessionsRencontreHorsAnneeScolaire(TBaseXiZYV& ABase, TDateTime ANouvelDateDebut,
                                                                        TDateTime ANouvelDateFin);
  // The label of the current session; empty when there is none.
  static std::string StrLibelleSessionCourante(TBaseXiZYV& ABase);
  // The calendar period the period table holds as its default (the whole year); 0 without one.
  static uint32_t NumeroPeriodeCalendrierParDefaut(TBaseXiZYV& ABase);
  // The current class's number is in the list.
  static bool ClasseCouranteDansListe(TBaseXiZYV& ABase, const TCardinalDynArray& AListe);
  // Whether the current session concerns the pupil: never when the session's day is before today; else
  // when the pupil's last class is linked to the session, or when the pupil already has meetings in it.
  static bool EleveConcerneParSessionCourante(TBaseXiZYV& ABase, uint32_t ANumeroEleve);
  // The current session's number added to the list (nothing without a current session).
  static void AjouterSessionCouranteALaListe(TBaseXiZYV& ABase, TCardinalDynArray& AListe);

  // The meeting lists' display: the element when it equals the reference (true), 0 otherwise; and the
  // element mapped to itself with both offsets 0 (always true).
  static bool ElementEgalReference(uint32_t AElement, uint32_t AReference, uint32_t& AResultat);
  static bool ElementIdentite(uint32_t AElement, uint32_t& AResultat, int32_t& ADecalage1, int32_t& ADecalage2);
};

}  // namespace nv
