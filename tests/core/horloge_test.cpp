// The clock: the local date and time under the zone of the environment, and a clock set on a class.
#include "core/horloge.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

namespace nv {
namespace NV_FICHIER {

// Puts the process in a time zone for its lifetime, then puts back the one it found.
class ZoneHoraire {
 public:
  explicit ZoneHoraire(const char* AZone) {
    if (const char* avant = std::getenv("TZ")) FAvant = avant;
    ::setenv("TZ", AZone, 1);
    ::tzset();
  }
  ~ZoneHoraire() {
    if (FAvant)
      ::setenv("TZ", FAvant->c_str(), 1);
    else
      ::unsetenv("TZ");
    ::tzset();
  }

 private:
  std::optional<std::string> FAvant;
};

constexpr double JoursEpoqueUnix = 25569.0;  // 1 January 1970 in days since 30 December 1899

// The offset in hours that the system's conversion gives the zone now.
double DecalageActuelHeures() {
  const time_t maintenant = ::time(nullptr);
  std::tm t{};
  ::localtime_r(&maintenant, &t);
  return t.tm_gmtoff / 3600.0;
}

TEST(Horloge, TheLocalTimeIsTheSystemTimeShiftedByTheZone) {
  struct Cas {
    const char* zone;
    std::optional<double> decalageHeures;  // none: the offset the system's conversion gives now
  };
  // The zones follow one another within a second. The last two share their names, standard offset and
  // summer flag; their summer times fall in opposite halves of the year, so that outside the hours of
  // the changes exactly one of them is in its summer time now.
  for (const Cas& c :
       {Cas{"UTC0", 0}, Cas{"<+0530>-5:30", 5.5}, Cas{"<-10>10", -10}, Cas{"HNA-1HEA,M3.5.0,M10.5.0/3", std::nullopt},
        Cas{"HNA-1HEA,M10.5.0/3,M3.5.0", std::nullopt}}) {
    ZoneHoraire zone(c.zone);
    const double decalageHeures = c.decalageHeures ? *c.decalageHeures : DecalageActuelHeures();
    // The bounds read the clock the local time reads (time() reads a coarser one, which may still give the
    // previous second a few milliseconds after the real clock passed it), widened by a millisecond for the
    // rounding of two ways of counting days.
    const auto jours = [decalageHeures] {
      timespec ts{};
      ::clock_gettime(CLOCK_REALTIME, &ts);
      return (static_cast<double>(ts.tv_sec) + ts.tv_nsec / 1e9) / 86400.0 + JoursEpoqueUnix + decalageHeures / 24;
    };
    constexpr double milliseconde = 1e-3 / 86400;
    const double avant = jours() - milliseconde;
    const TDateTime maintenant = MaintenantLocal();
    const double apres = jours() + milliseconde;
    EXPECT_GE(maintenant, avant) << c.zone;
    EXPECT_LE(maintenant, apres) << c.zone;
  }
}

TEST(Horloge, AClockReadsTheOneSetElseTheLocalTime) {
  const TDateTime fixe = EncoderDate(2011, 9, 5) + 0.5;
  THorloge horloge([fixe] { return fixe; });
  EXPECT_EQ(horloge(), fixe);
  horloge = THorloge();
  const TDateTime avant = MaintenantLocal();
  const TDateTime lu = horloge();
  EXPECT_GE(lu, avant);
  EXPECT_LE(lu, MaintenantLocal());
}

}  // namespace NV_FICHIER
}  // namespace nv
