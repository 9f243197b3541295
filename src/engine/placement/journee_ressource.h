// A resource's day as the resource evaluation reads it: its statistics walked in full
// (`EvaluerJournee`), and the day cut once into its free regions (`TJourneeDecoupee`), from which the
// statistics of the day with a course added come without walking the day again.
//
// The statistics of a day: the free runs of the morning (up to the first course) and of the evening
// (from the last course), each run of places neither occupied nor unavailable a free block: its square
// to the grouping, odd when it is not a whole number of sequences, a half-hour gap when it is shorter
// than a sequence. With grouping around the meal, a run holding the window's start (a morning's) or its
// end (an evening's) counts the window's excess over the first meal service apart from the parts before
// and after it. Between the first and the last course, each free run is a gap (capped at the longest
// half-day) and the unavailable places just below it a block not counted odd; unavailable places just
// below a course count for nothing. Then the wished places occupied, the places of the twin week's day
// free here, and a day without course counts as a free day.
//
// The cut: the free places of a day make regions (the morning before the first course, the evening
// after the last, the gaps between courses, or the whole day when it holds none), and the runs of a
// region add to the statistics whatever lies outside it: a day's statistics are the sum of its
// regions'. A course added takes places out of the regions it falls in and leaves pieces of them: the
// piece before it in a morning or a whole day is a morning, the piece after it in an evening or a whole
// day an evening, every other piece a gap. The day with the course is then the day less the regions
// touched plus their pieces, with its wishes and twin-week gaps counted on the course's places alone:
// the same numbers as the full walk of the day with the course.
//
// Sets of places are 0..255, a day 0 to 256 places (places from the day's end on take part only in the
// wishes). Plain values; an object holds one cut day. Threads: any, an object in one thread at a time.
#pragma once

#include <array>
#include <cstdint>

#include "engine/placement/occupation_ressource.h"

namespace nv {

// The statistics of one day.
struct TypeStatistiquesSurJournee {
  int32_t Regroupement = 0;
  int32_t DureeTrous = 0;
  int32_t NombreTrous = 0;
  int32_t JourneeLibre = 0;
  int32_t VoeuRessource = 0;
  int32_t CoursImpair = 0;
  int32_t TrousDemiH = 0;
  int32_t TrouQuinzaine = 0;
  bool operator==(const TypeStatistiquesSurJournee&) const = default;
};

void ViderStatistiquesJournee(TypeStatistiquesSurJournee& AStats);
// A free block of ALongueur places: its square to the grouping; odd when counted and not a whole number of
// sequences; a half-hour gap when shorter than a sequence.
inline void AjouterBlocLibre(TypeStatistiquesSurJournee& AStats, int32_t ALongueur, bool ACompterImpair,
                             uint32_t APlacesParSequence) {
  AStats.Regroupement += ALongueur * ALongueur;
  const auto c = static_cast<int32_t>(APlacesParSequence);
  if (c == 0) return;
  // A division by 1 (one place a sequence, the usual grid) skipped.
  if (ACompterImpair && c != 1 && ALongueur % c != 0) ++AStats.CoursImpair;
  if (ALongueur < c) ++AStats.TrousDemiH;
}

// What a day's statistics read of the grid and the calculator.
struct TypeParametresJournee {
  int32_t Places = 0;  // of the day, 0 to 256
  uint32_t PlacesParSequence = 0;
  int32_t MaxDureeLibre = 0;  // a gap's length is capped there
  // Grouping around the meal window of the day, and the first meal service's length.
  bool Regrouper = false;
  int32_t DebutRepas = 0, FinRepas = 0, LongueurService = 0;
  bool operator==(const TypeParametresJournee&) const = default;
};

// Adds the statistics of the day of occupied places AOccupees, twin-week occupied AJumelle, unavailable
// AIndisponibles and wished AVoeux to AStats, walking the whole day (nothing for a day of no place).
void EvaluerJournee(const TypeParametresJournee& AParametres, const TypeMotsPlaces& AOccupees,
                    const TypeMotsPlaces& AJumelle, const TypeMotsPlaces& AIndisponibles, const TypeMotsPlaces& AVoeux,
                    TypeStatistiquesSurJournee& AStats);

// A day cut into its free regions, for the statistics of the day with a course at any place.
class TJourneeDecoupee {
 public:
  // Cuts the day; its statistics are EvaluerJournee's.
  void Decouper(const TypeParametresJournee& AParametres, const TypeMotsPlaces& AOccupees,
                const TypeMotsPlaces& AJumelle, const TypeMotsPlaces& AIndisponibles, const TypeMotsPlaces& AVoeux);
  const TypeStatistiquesSurJournee& Statistiques() const { return FStatistiques; }
  // The statistics of the day with a course's places occupied too, the places AMasque moved up by
  // ADecalage (0 to 255, those past 255 left out): EvaluerJournee's of the day with them. Without
  // ARegions, the statistics of the runs (grouping, gaps, odd blocks, half-hour gaps) are left as the
  // day's; the wishes, the twin-week gaps and the free day follow the course.
  void StatistiquesAvec(const TypeMotsPlaces& AMasque, int32_t ADecalage, bool ARegions,
                        TypeStatistiquesSurJournee& AStats) const;

 private:
  enum class TypeRegion : uint8_t { Matin, Soir, Trou, Journee };
  struct TypeRegionLibre {
    int16_t Debut = 0, Fin = 0;  // first and last place
    TypeRegion Genre = TypeRegion::Trou;
    TypeStatistiquesSurJournee Apport;
  };
  // Adds to AStats what the region of places ADebut to AFin (free places: none occupied) brings.
  void Apporter(TypeRegion AGenre, int32_t ADebut, int32_t AFin, TypeStatistiquesSurJournee& AStats) const;
  void ApporterMatin(int32_t ADebut, int32_t AFin, TypeStatistiquesSurJournee& AStats) const;
  void ApporterSoir(int32_t ADebut, int32_t AFin, TypeStatistiquesSurJournee& AStats) const;
  void ApporterTrou(int32_t ADebut, int32_t AFin, TypeStatistiquesSurJournee& AStats) const;
  // One free run: of a morning from ADebut up to AFin (excluded), of an evening from past AAvant up to
  // ADerniere; a gap of ALongueur places.
  void PlageLibreMatin(int32_t ADebut, int32_t AFin, TypeStatistiquesSurJournee& AStats) const;
  void PlageLibreSoir(int32_t AAvant, int32_t ADerniere, TypeStatistiquesSurJournee& AStats) const;
  void Trou(int32_t ALongueur, TypeStatistiquesSurJournee& AStats) const;
  void AjouterRegion(TypeRegion AGenre, int32_t ADebut, int32_t AFin);

  TypeParametresJournee FParametres;
  TypeMotsPlaces FOccupees, FIndisponibles;
  TypeMotsPlaces FLibres;        // the day's places not occupied
  TypeMotsPlaces FVoeuxLibres;   // wished and not occupied
  TypeMotsPlaces FJumelleLibre;  // in the day, occupied in the twin week, neither occupied nor unavailable
  int32_t FMots = 0;             // the words holding the day's places and its wishes
  TypeStatistiquesSurJournee FStatistiques;
  std::array<TypeRegionLibre, 129> FRegions;
  uint32_t FNombreRegions = 0;
  std::array<uint8_t, 256> FRegionDePlace{};  // of each free place of the day
};

}  // namespace nv
