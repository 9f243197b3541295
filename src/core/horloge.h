// The clock a class reads for "now": the system's local date and time (`MaintenantLocal`), or the
// clock a test sets on the class through its `SetHorloge` (a fixed or stepped one).
//
// A class that reads the time holds a `THorloge` and lets it be set; an empty clock reads the local
// time, so that a clock set back to nothing restores it. No process-wide state: each clock belongs to
// its holder. Threads: its holder's.
#pragma once

#include <functional>
#include <type_traits>
#include <utility>

#include "core/date_heure.h"

namespace nv {

// The system's local date and time.
TDateTime MaintenantLocal();
// ADate, or today (the local date, at midnight) when ADate is 0: the day a control shows when it is
// given none.
TDateTime DateOuAujourdhui(TDateTime ADate);

// The clock a class reads: the one set on it, else the system's local time.
class THorloge {
 public:
  THorloge() = default;
  template <class F>
  requires(!std::is_same_v<std::remove_cvref_t<F>, THorloge> && std::is_invocable_r_v<TDateTime, F&>)
      THorloge(F AFonction)
      : FFonction(std::move(AFonction)) {}
  TDateTime operator()() const { return FFonction ? FFonction() : MaintenantLocal(); }

 private:
  std::function<TDateTime()> FFonction;
};

}  // namespace nv
