// Hour texts: whole numbers of minutes and of hundredths of an hour ("centihours") to and from texts
// such as "1h30" or "1,50", conversions between the two units, times of day as minutes, masked
// five-character time entries and formatted numbers of seconds.
//
// Settings. Four process-wide settings shape the texts: `SeparateurHeure` (initially ".", set to "h"
// or to the first character of the translated hour abbreviation by the duration tools at start-up),
// `SeparateurCentiemes` (initially the decimal separator of the user's locale, read once on first
// use), `UniteMinutes` ("mn") and `UniteSecondes` ("s"). They are set by the main thread at start-up,
// before other threads read them; the operations here write the literal "mn" where they name minutes.
//
// Arithmetic. Numbers are 32-bit signed. Every conversion works on the absolute value and puts the
// sign back, so -90 minutes is "-1.30" and converts to -150 centihours. Intermediate values are
// 64-bit, so the extreme 32-bit values never overflow.
//
// Errors. The text readers raise EConvertError (core/date_heure.h) on a part that is not an integer,
// or on a result beyond 32 bits; `EncoderHeures` raises it for minutes outside 0..59 or negative
// hours. Masked-time checks answer false and never raise.
//
// Time of day. Date-times are `TDateTime` (days since 30 December 1899, the fraction being the time
// of day). They are read as whole milliseconds, rounded to the nearest, as the platform's decoding
// does, so 0.99999999999 is the next midnight.
#pragma once

#include <cstdint>
#include <string>

#include "core/date_heure.h"
#include "core/objet_interfacable.h"

namespace nv {

// The parts of `TCustomTime::FormaterHeure`.
enum TypeFormatHeure : uint8_t { FH_HeuresMinutesSecondes, FH_HeuresMinutes, FH_CentiemesHeures };

class TCustomTime : public TClasseNonInstanciable {
 public:
  // --- Settings ---
  static const std::string& SeparateurHeure();
  static void SetSeparateurHeure(const std::string& AValeur);
  static const std::string& SeparateurCentiemes();
  static void SetSeparateurCentiemes(const std::string& AValeur);
  static const std::string& UniteMinutes();
  static void SetUniteMinutes(const std::string& AValeur);
  static const std::string& UniteSecondes();
  static void SetUniteSecondes(const std::string& AValeur);

  // "." when `SeparateurHeure` is "h", "h" otherwise: the other separator accepted on reading.
  static std::string SeparateurHeureEtranger();

  // --- Minutes and centihours ---
  // |m| div 60, `SeparateurHeure`, |m| mod 60 on two digits; "-" in front when negative.
  static std::string MinuteToString(int32_t AMinutes);
  // "1h30", "1.30" -> 90; "-0h45" -> -45; "75" -> 75; minutes of 60 or more simply add ("2h75" -> 195).
  static int32_t StringToMinute(const std::string& AChaine);
  // |c| div 100, `SeparateurCentiemes`, the hundredths on two digits. With Minimiser, zero hundredths
  // are left out (100 -> "1") and a multiple of ten is written as its tens digit (150 -> "1,5").
  static std::string CentihourToString(int32_t ACentihours, bool Minimiser);
  // As StringToMinute with `SeparateurCentiemes`: the digits after it are a number of hundredths
  // ("1,5" -> 105, "1,50" -> 150).
  static int32_t StringToCentihour(const std::string& AChaine);
  // Rounded to the nearest: 1 min -> 2, 2 -> 3, 59 -> 98; and back 2 -> 1, 99 -> 59. Centihours
  // beyond 32 bits saturate to +/-2147483647.
  static int32_t MinuteToCentihour(int32_t AMinutes);
  static int32_t CentihourToMinute(int32_t ACentihours);
  // MinuteToCentihour / 100.
  static double MinuteToHour(int32_t AMinutes);

  // A time given in centihours: |h| div 100, the separator, then two digits, the hundredths when
  // EnCentiemes, else the minutes. The separator is empty without Format; otherwise
  // `SeparateurCentiemes` when EnCentiemes, else CarSepar or, when it is empty, `SeparateurHeure`.
  static std::string HeureEnChaine(int32_t HeureCentieme, bool EnCentiemes, bool Format, const std::string& CarSepar);
  // HeureEnChaine of a duration in minutes (or in centihours with ADureeEnCentieme), in hundredths
  // when AFormatCentieme, with the default separator.
  static std::string DureeEnChaineSelonFormat(int32_t ADuree, bool ADureeEnCentieme, bool AFormatCentieme);

  // --- Date-times ---
  // Whole minutes of |D1 - D2|, seconds dropped.
  static int32_t DifferenceDateTime(TDateTime D1, TDateTime D2);
  // Whole milliseconds of |D1 - D2| (saturated to 64 bits).
  static int64_t DifferenceDateTimeMS(TDateTime D1, TDateTime D2);
  // The time of day AHeures:AMinutes; 1.0 (the next midnight) when AHeures is above 23.
  static TDateTime EncoderHeures(int32_t AHeures, int32_t AMinutes);
  // Hours * 60 + minutes of the time of day.
  static int32_t DateTimeEnMinutes(TDateTime ADateTime);
  // EncoderHeures(AMinutes div 60, AMinutes mod 60): 1440 gives 1.0.
  static TDateTime MinutesEnDateTime(int32_t AMinutes);

  // --- Masked five-character times "HH?MM" (? the separator) ---
  // True, and the text emptied, when characters 1, 2, 4 and 5 are blanks.
  static bool EmptyTime(std::string& Chaine);
  // Checks and completes a masked time: a single hour digit followed by a blank moves to the second
  // place, blank places 2, 4 and 5 become "0". Refused (false, text unchanged) when the separator
  // differs from AAbreviationHeure ignoring case, every digit place is blank, or the result is not a
  // time of day (first hour place blank or 0 to 2, at most 23 hours, minutes 00 to 59).
  static bool ValideTime(std::string& AChaine, const std::string& AAbreviationHeure);
  static bool ValideTime(std::string& AChaine) { return ValideTime(AChaine, SeparateurHeure()); }

  // --- Formatted seconds ---
  // A number written through a mask read from its end, the number's digits taken from the lowest:
  // "0" the next digit or 0; "#" the next digit or a blank; "*" the next digit, or once the digits
  // are used up the character before the mask's first "*" (a blank when there is none); "]" opens an
  // optional part dropped back to its "[" when the digits are used up; "[" is skipped; any other
  // character is copied. Digits left when the mask is used up are written in front. Zero has no digit.
  static std::string FormaterNombreMasque(uint64_t ANombre, const std::string& AMasque);
  // Seconds split into hours, minutes and seconds, each through its mask (empty masks: "0", "00",
  // "00"). FH_CentiemesHeures writes hours, the separator (empty: ","), and the hundredths
  // (minutes * 60 + seconds) * 100 div 3600 through the minutes mask. "-" in front when negative.
  static std::string FormaterHeure(int64_t ASecondes, TypeFormatHeure AFormat, const std::string& ASeparateur,
                                   const std::string& AStrFormatH = "", const std::string& AStrFormatM = "",
                                   const std::string& AStrFormatS = "");

  // A number of seconds (seconds below the minute dropped) as an hours-and-minutes text:
  //   - zero with a non-empty ARemplissage gives ARemplissage (the filling text of empty cells);
  //   - AEnCentiemes: hours, `SeparateurCentiemes`, hundredths on two digits;
  //   - otherwise below one hour: the minutes followed by "mn" ("45mn"); from one hour: hours,
  //     `SeparateurHeure`, minutes on two digits;
  //   - AGrouperMilliers writes the hours in groups of three digits separated by blanks ("1 234h05");
  //   - "-" in front when negative.
  static std::string TempsEnChaine(int64_t ASecondes, const std::string& ARemplissage = "", bool AEnCentiemes = false,
                                   bool AGrouperMilliers = false);
  // TempsEnChaine of ANombrePlaces grid places of AMinutesParPlace minutes each.
  static std::string DureePlaceEnChaine(int32_t ANombrePlaces, int32_t AMinutesParPlace,
                                        const std::string& ARemplissage = "", bool AEnCentiemes = false,
                                        bool AGrouperMilliers = false);
};

}  // namespace nv
