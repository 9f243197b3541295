// What the timetable base asks of its parameter blocks when a new base is made (`InitialiserParametres`),
// as two narrow interfaces that the grid and site blocks implement (the bases stand below the blocks):
// - the grid block takes the grid chosen for the new base (`TypeParametresGrilleNouvelleBase`);
// - the site block is set for a day of a number of places.
// Threads: the base's.
#pragma once

#include <array>
#include <cstdint>

#include "core/duree.h"

namespace nv {

inline constexpr uint32_t NombreJoursHebdo = 7;
// Working flag per weekday number 0..6.
using TypeJoursOuvres = std::array<bool, NombreJoursHebdo>;

// The settings chosen when a base is created.
struct TypeParametresGrilleNouvelleBase {
  TypeJoursOuvres JoursOuvres{};
  uint32_t PremierJourSemaine = 0;
  uint32_t PlacesParSequence = 0;
  uint32_t SequencesParJour = 0;
  TypeDuree DureeSequence;
};

class TParametresGrilleNouvelleBase {
 public:
  virtual ~TParametresGrilleNouvelleBase() = default;
  // The whole default grid of a new base with those settings.
  virtual void InitialiserParametresGrille(const TypeParametresGrilleNouvelleBase& AParametres) = 0;
};

class TParametresSiteNouvelleBase {
 public:
  virtual ~TParametresSiteNouvelleBase() = default;
  // The block's values for a day of APlacesParJour places.
  virtual void InitialiserSite(uint32_t APlacesParJour) = 0;
};

}  // namespace nv
