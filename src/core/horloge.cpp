// The system's local date and time.
#include "core/horloge.h"

#include <ctime>

namespace nv {

TDateTime MaintenantLocal() {
  timespec ts{};
  ::clock_gettime(CLOCK_REALTIME, &ts);
  std::tm t{};
  ::localtime_r(&ts.tv_sec, &t);
  const double secondes = t.tm_hour * 3600.0 + t.tm_min * 60.0 + t.tm_sec + ts.tv_nsec / 1e9;
  return EncoderDate(t.tm_year + 1900, t.tm_mon + 1, t.tm_mday) + secondes / 86400.0;
}

}  // namespace nv
