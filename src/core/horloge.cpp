// The system's local date and time.
#include "core/horloge.h"

#include <ctime>

namespace nv {

namespace {

// The local time of one second, and the zone it was converted in.
struct TSecondeLocale {
  time_t Seconde = -1;
  long Decalage = 0;
  int Ete = 0;
  const char* Noms[2] = {nullptr, nullptr};
  std::tm Local{};
  bool MemeZone() const {
    return Decalage == ::timezone && Ete == ::daylight && Noms[0] == ::tzname[0] && Noms[1] == ::tzname[1];
  }
};

}  // namespace

TDateTime MaintenantLocal() {
  timespec ts{};
  ::clock_gettime(CLOCK_REALTIME, &ts);
  // A second converted already in the same zone (which a change of zone, read by tzset, changes) is taken
  // again: the stamps of one creation fall in the same second.
  thread_local TSecondeLocale derniere;
  if (ts.tv_sec != derniere.Seconde || !derniere.MemeZone()) {
    std::tm t{};
    ::localtime_r(&ts.tv_sec, &t);
    derniere.Seconde = ts.tv_sec;
    derniere.Decalage = ::timezone;
    derniere.Ete = ::daylight;
    derniere.Noms[0] = ::tzname[0];
    derniere.Noms[1] = ::tzname[1];
    derniere.Local = t;
  }
  const std::tm& t = derniere.Local;
  const double secondes = t.tm_hour * 3600.0 + t.tm_min * 60.0 + t.tm_sec + ts.tv_nsec / 1e9;
  return EncoderDate(t.tm_year + 1900, t.tm_mon + 1, t.tm_mday) + secondes / 86400.0;
}

}  // namespace nv
