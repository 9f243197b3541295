// The system's local date and time.
#include "core/horloge.h"

#include <cmath>
#include <cstdlib>
#include <ctime>
#include <string>

namespace nv {

namespace {

// The local time of one second, the text of the environment's zone it was converted under and what
// tzset had read from it.
struct TSecondeLocale {
  time_t Seconde = -1;
  bool AvecZone = false;
  std::string Zone;
  long Decalage = 0;
  int Ete = 0;
  const char* Noms[2] = {nullptr, nullptr};
  std::tm Local{};
  bool MemeTexte(const char* AZone) const { return AZone ? AvecZone && Zone == AZone : !AvecZone; }
  bool MemesRegles() const {
    return Decalage == ::timezone && Ete == ::daylight && Noms[0] == ::tzname[0] && Noms[1] == ::tzname[1];
  }
};

}  // namespace

TDateTime MaintenantLocal() {
  timespec ts{};
  ::clock_gettime(CLOCK_REALTIME, &ts);
  // A second converted already is taken again (the stamps of one creation fall in the same second) while
  // the environment's zone keeps its text and what tzset read from it: two zones alike in their offset
  // and names may differ in their summer rules, so the text tells them apart. A text that changed is read
  // at once, as the conversion that is not reentrant reads it (tzset itself, at each call, would look
  // at the zone's file again).
  const char* zone = std::getenv("TZ");
  thread_local TSecondeLocale derniere;
  const bool memeTexte = derniere.MemeTexte(zone);
  if (!memeTexte) ::tzset();
  if (ts.tv_sec != derniere.Seconde || !memeTexte || !derniere.MemesRegles()) {
    std::tm t{};
    ::localtime_r(&ts.tv_sec, &t);
    derniere.Seconde = ts.tv_sec;
    derniere.AvecZone = zone != nullptr;
    derniere.Zone = zone ? zone : "";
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

TDateTime DateOuAujourdhui(TDateTime ADate) { return ADate != 0 ? ADate : std::floor(MaintenantLocal()); }

}  // namespace nv
