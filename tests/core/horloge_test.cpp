// The clock: the local date and time under the zone of the environment, and a clock set on a class.
#include "core/horloge.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

namespace nv {
namespace {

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

TEST(Horloge, TheLocalTimeIsTheSystemTimeShiftedByTheZone) {
  struct Cas {
    const char* zone;
    double decalageHeures;
  };
  for (const Cas& c : {Cas{"UTC0", 0}, Cas{"<+0530>-5:30", 5.5}, Cas{"<-10>10", -10}}) {
    ZoneHoraire zone(c.zone);
    // The bounds read the clock the local time reads (time() reads a coarser one, which may still give the
    // previous second a few milliseconds after the real clock passed it), widened by a millisecond for the
    // rounding of two ways of counting days.
    const auto jours = [&c] {
      timespec ts{};
      ::clock_gettime(CLOCK_REALTIME, &ts);
      return (static_cast<double>(ts.tv_sec) + ts.tv_nsec / 1e9) / 86400.0 + JoursEpoqueUnix + c.decalageHeures / 24;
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

}  // namespace
}  // namespace nv
