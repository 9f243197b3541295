// The small arithmetic of the timetable statistics: the statistics record of a resource
// (`TypeStatistique`), the gap counter that fills its seven gap fields (`CompterTrou`), the text forms of
// a total per analysed week, a mapping from Cardinal keys to reals (`MappingCardinalReel`) and a running
// mean and standard deviation (`TypeCumul`).
//
// Invariants of a record filled only by `CompterTrou`: FTrousGlobal = FTrousDemiHeure + FTrous1h +
// FTrousNh and FNbTrousAuMoins1h = FTrous1h + FTrousNh; the total gap duration
// (`DureeTotaleTrous`) is the sum of the lengths counted.
//
// No table is read, except by the gap counter's form that takes the places per sequence from the grid
// of the current base. Everything here is a value or a pure routine; threads: any (the current-base form:
// the thread that works on the base).
#pragma once

#include <cstdint>
#include <string>

#include "core/mappings.h"

namespace nv {

// One resource over the analysed weeks; Cardinals unless stated.
struct TypeStatistique {
  uint32_t FTrousGlobal = 0;              // gaps
  uint32_t FTrousDemiHeure = 0;           // gaps of at most P div 2 places (P: places per sequence)
  uint32_t FTrous1h = 0;                  // gaps above P div 2 and up to P places
  uint32_t FTrousNh = 0;                  // gaps above P places
  uint32_t FDureeTrousHeuresPleines = 0;  // sum of P * (length div P)
  uint32_t FDureeTrousReliquats = 0;      // sum of length mod P
  uint32_t FNbTrousAuMoins1h = 0;         // gaps above P div 2 places
  uint32_t NBSemaines = 0;                // weeks analysed
  uint32_t CoursIsoles = 0;               // (day, half-day) holding an isolated course
  uint32_t DureeInutile = 0;              // free, available places inside the worked zones of the days
  uint32_t DJLibres = 0;                  // free half-days
  uint32_t JoursLibres = 0;               // free days
  uint32_t DesequilibreQuinzaine = 0;     // fortnight imbalance in places
  double MoyDureeJournee = 0, ETDureeJournee = 0;
  double MoyDebutJournee = 0, ETDebutJournee = 0;
  double MoyFinJournee = 0, ETFinJournee = 0;
  double MoyJoursTravailles = 0, ETJoursTravailles = 0;
  uint32_t DureeTrousExces = 0;  // gap duration beyond the resource's tolerated gaps
  bool operator==(const TypeStatistique&) const = default;
};

// Every field zero.
void ViderStatistique(TypeStatistique& AStats);
// Counts a gap of ALongueur places into the record, APlacesParSequence the places of a sequence (P): 0
// changes nothing; up to P div 2 a half-hour gap; up to P a one-hour gap; longer a longer one; each
// non-zero gap adds to FTrousGlobal and its length to the two durations. Answers length div P (0 when P
// is 0, where every gap is a longer one, its length all remainder).
uint32_t CompterTrou(TypeStatistique& AStats, uint32_t ALongueur, uint32_t APlacesParSequence);
// The same with P read from the grid of the current base (0 without one).
uint32_t CompterTrou(TypeStatistique& AStats, uint32_t ALongueur);
// FDureeTrousHeuresPleines + FDureeTrousReliquats.
uint32_t DureeTotaleTrous(const TypeStatistique& AStats);

// The decimal separator of the texts of the statistics.
inline constexpr char SeparateurDecimalStatistiques = ',';
// ATotal per analysed week, truncated to one decimal, the decimal left out when 0: "2,5", "2"; empty
// when no week was analysed.
std::string StrMoyenneParSemaine(const TypeStatistique& AStats, uint32_t ATotal);
// The difference AValeur - AReference per analysed week: "-" when equal; otherwise its sign ("-" or
// "+") then its absolute value per week as StrMoyenneParSemaine writes it. Empty when no week was
// analysed.
std::string StrEcartParSemaine(const TypeStatistique& AStats, uint32_t AValeur, uint32_t AReference);

// Cardinal keys to real values (missing key: 0.0); the reverse look-up when initialised with it.
using MappingCardinalReel = TEMPLATE_MAPPING<uint32_t, double>;

// A running mean and standard deviation.
struct TypeCumul {
  double Somme = 0;
  double SommeCarres = 0;
  int32_t Nombre = 0;
};
void InitialiserCumul(TypeCumul& ACumul);
void AjouterAuCumul(TypeCumul& ACumul, double AValeur);
// The value added ANombre times.
void AjouterAuCumul(TypeCumul& ACumul, double AValeur, uint32_t ANombre);
// 0 while nothing was added.
double MoyenneCumul(const TypeCumul& ACumul);
// The square root of (mean of the squares - square of the mean), 0 while nothing was added (and for a
// rounding below 0).
double EcartTypeCumul(const TypeCumul& ACumul);

}  // namespace nv
