// The system's local date and time.
#include "core/horloge.h"

#include <cstdlib>
#include <ctime>
#include <string>

namespace nv {

namespace {

// The local time of one second, and the zone's text it was converted under.
struct TSecondeLocale {
  time_t Seconde = -1;
  bool AvecZone = false;
  std::string Zone;
  std::tm Local{};
  bool MemeZone(const char* AZone) const { return AZone ? AvecZone && Zone == AZone : !AvecZone; }
};

}  // namespace

TDateTime MaintenantLocal() {
  timespec ts{};
  ::clock_gettime(CLOCK_REALTIME, &ts);
  // The zone follows the environment's TZ, as localtime's does: once tzset has read it, the rules of the
  // zone are those of its text. A second converted already under the same text is taken again: the
  // stamps of one creation fall in the same second. Two zones alike in their offset and names may
  // still differ in their summer rules, so the text, not what tzset derives from it, tells them apart.
  ::tzset();
  const char* zone = std::getenv("TZ");
  thread_local TSecondeLocale derniere;
  if (ts.tv_sec != derniere.Seconde || !derniere.MemeZone(zone)) {
    std::tm t{};
    ::localtime_r(&ts.tv_sec, &t);
    derniere.Seconde = ts.tv_sec;
    derniere.AvecZone = zone != nullptr;
    derniere.Zone = zone ? zone : "";
    derniere.Local = t;
  }
  const std::tm& t = derniere.Local;
  const double secondes = t.tm_hour * 3600.0 + t.tm_min * 60.0 + t.tm_sec + ts.tv_nsec / 1e9;
  return EncoderDate(t.tm_year + 1900, t.tm_mon + 1, t.tm_mday) + secondes / 86400.0;
}

}  // namespace nv
