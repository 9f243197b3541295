// What the meeting and council session tables read of the base's parameters, as two narrow interfaces
// that the school-year and grid parameter objects implement (the tables stand below the parameters):
// - the school year's first and last dates, which bound the default day of a new session;
// - the grid's places per day and per sequence, from which a new council session takes its own grid.
// Threads: the base's.
#pragma once

#include <cstdint>

#include "core/date_heure.h"

namespace nv {

class TParametresAnneeSessions {
 public:
  virtual ~TParametresAnneeSessions() = default;
  virtual TDateTime PremiereDate() const = 0;
  virtual TDateTime DerniereDate() const = 0;
};

class TParametresGrilleSessions {
 public:
  virtual ~TParametresGrilleSessions() = default;
  // Places of a timetable day.
  virtual uint32_t PlacesParJour() const = 0;
  // Places of one sequence of the grid.
  virtual uint32_t PlacesParSequence() const = 0;
};

}  // namespace nv
