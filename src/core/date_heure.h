// Dates as the system stores them, and their French texts.
//
// A `TDateTime` is a number of days since 30 December 1899 (0.0 is that midnight); the fraction is the
// time of day. The whole day of a date is its truncation toward zero, so -1.25 is 29 December 1899 at
// six o'clock. Valid dates run from 1 January 0001 to 31 December 9999; decoding a value outside that
// range (or a NaN) answers the nearest bound.
//
// The texts are French whatever the machine's locale: month and day names are the literals below, the
// short date form is "dd/mm/yyyy". Everything here is pure and thread-safe.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/objet.h"

namespace nv {

using TDateTime = double;

// A text that is not a valid date, a date part out of range.
NV_EXCEPTION(EConvertError, Exception)

// Month names, January first; day names, Sunday first.
inline constexpr const char* NomsMoisLongs[12] = {"janvier", "février", "mars",      "avril",   "mai",      "juin",
                                                  "juillet", "août",    "septembre", "octobre", "novembre", "décembre"};
inline constexpr const char* NomsMoisCourts[12] = {"janv.", "févr.", "mars",  "avr.", "mai",  "juin",
                                                   "juil.", "août",  "sept.", "oct.", "nov.", "déc."};
inline constexpr const char* NomsJoursLongs[7] = {"dimanche", "lundi",    "mardi", "mercredi",
                                                  "jeudi",    "vendredi", "samedi"};
inline constexpr const char* NomsJoursCourts[7] = {"dim.", "lun.", "mar.", "mer.", "jeu.", "ven.", "sam."};

// Weekday numbers of `JourDeLaSemaine`.
inline constexpr int Dimanche = 1, Lundi = 2, Mardi = 3, Mercredi = 4, Jeudi = 5, Vendredi = 6, Samedi = 7;

bool EstAnneeBissextile(int AAnnee);
// Days of month AMois (1 to 12) of AAnnee; 0 for a month out of range.
int NombreJoursDuMois(int AAnnee, int AMois);

// The date of a day; false (and ADate untouched) when the day does not exist.
bool TryEncoderDate(int AAnnee, int AMois, int AJour, TDateTime& ADate);
// The same, raising EConvertError for a day that does not exist.
TDateTime EncoderDate(int AAnnee, int AMois, int AJour);
void DecoderDate(TDateTime ADate, int& AAnnee, int& AMois, int& AJour);

// The whole day of a date (truncation toward zero), saturated to the valid range.
int64_t JourEntier(TDateTime ADate);
// 1 = Sunday, 2 = Monday ... 7 = Saturday.
int JourDeLaSemaine(TDateTime ADate);
// 1 = Monday ... 7 = Sunday.
int JourDeLaSemaineIso(TDateTime ADate);

// ISO 8601 week number (weeks begin on Monday, week 1 holds the first Thursday of the year); AAnneeIso,
// when given, receives the year the week belongs to (early January may belong to the year before).
int SemaineIso(TDateTime ADate, int* AAnneeIso = nullptr);
// 52 or 53.
int NombreSemainesIso(int AAnnee);
// The Monday of ISO week ASemaine of AAnnee; false when that week does not exist.
bool TryLundiSemaineIso(int AAnnee, int ASemaine, TDateTime& ALundi);

// The date written with a pattern: "d" day, "dd" day on two digits, "ddd" short day name, "dddd" long
// day name, "ddddd" the short date form, "dddddd" the long date form; "m", "mm", "mmm" short month
// name, "mmmm" long month name; "y"/"yy" year on two digits, "yyy" or more the full year; "/" the date
// separator; text between quotes (simple or double) is copied; any other character is copied too.
std::string FormaterDate(std::string_view AMotif, TDateTime ADate);
// "dd/mm/yyyy".
std::string DateEnChaineCourte(TDateTime ADate);

// The time of day of a date (its fraction; for a date before 1899 the fraction's absolute value),
// rounded to the nearest millisecond and never beyond 23:59:59.999.
void DecoderHeure(TDateTime ADate, int& AHeure, int& AMinute, int& ASeconde, int& AMilliseconde);
// "hh:nn:ss", the long form of a time of day.
std::string HeureEnChaineLongue(TDateTime ADate);
// Reads "d/m/yyyy" (day and month on one or two digits, the year on four; blanks around are allowed).
// Two-digit years are refused rather than guessed.
bool TryChaineEnDate(std::string_view AChaine, TDateTime& ADate);

}  // namespace nv
