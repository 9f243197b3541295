// The clock of the tables: "now" for the dates a table stamps on a new article (a login's
// `DateModifMDP`), the system's local date and time unless a clock is injected (tests set a fixed
// one). The form is the one of every class that reads the time (`SetHorloge`, core/horloge.h): a table
// that needs the time derives through `TAvecHorloge`, and every such table reads it the same way.
//
// The clock belongs to its table (no process-wide state). Threads: the table's.
#pragma once

#include <functional>
#include <utility>

#include "core/date_heure.h"
#include "core/horloge.h"

namespace nv {

using THorlogeTable = std::function<TDateTime()>;

template <class TBase>
class TAvecHorloge : public TBase {
 public:
  using TBase::TBase;

  // An empty clock puts back the local time.
  void SetHorloge(THorlogeTable AHorloge) { FHorloge = std::move(AHorloge); }
  TDateTime Maintenant() const { return FHorloge(); }

 private:
  THorloge FHorloge;
};

}  // namespace nv
