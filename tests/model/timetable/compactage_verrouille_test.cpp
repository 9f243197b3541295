// The compaction guard: locked when made and released when it ends, through the course interface or the
// direct course service, also when the operation raises; a release that fails is swallowed while the
// operation's own exception is on its way, and reaches the caller on a normal way out.
#include "model/timetable/compactage_verrouille.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "core/objet_interfacable.h"
#include "kernel/support/services_non_attendus.h"
#include "model/timetable/support/services_non_attendus_zyv.h"

namespace nv::test {

namespace NV_FICHIER {

class TVerrousEssai : public TObjetInterfacable,
                      public virtual TNonAttendu<IServiceCours>,
                      public virtual TNonAttendu<IServiceCoursDirect> {
  NV_CLASSE(TVerrousEssai, TObjetInterfacable)
 public:
  TVerrousEssai() : TObjetInterfacable(false) {}
  std::vector<std::string> Appels;
  bool ReleaseEchoue = false;

  void VerrouillerTousCompactages() override { Appels.push_back("Cours +1"); }
  void DeverrouillerTousCompactages() override {
    Appels.push_back("Cours -1");
    if (ReleaseEchoue) throw std::runtime_error("libération");
  }
  void VerrouillerCompactage(int32_t ASens, const TCardinalDynArray& ACours, uint32_t AConnexion) override {
    Appels.push_back("Direct " + std::to_string(ASens) + " " + std::to_string(ACours.size()) + " " +
                     std::to_string(AConnexion));
    if (ASens < 0 && ReleaseEchoue) throw std::runtime_error("libération");
  }
};

TEST(CompactageVerrouille, EachEntryLocksForTheLifeOfTheGuardAndReleasesWithoutOfferingCourses) {
  TVerrousEssai s;
  {
    TCompactageVerrouille verrou(static_cast<IServiceCours&>(s));
    EXPECT_EQ(s.Appels, (std::vector<std::string>{"Cours +1"}));
  }
  { TCompactageVerrouille verrou(static_cast<IServiceCoursDirect&>(s)); }
  EXPECT_EQ(s.Appels, (std::vector<std::string>{"Cours +1", "Cours -1", "Direct 1 0 0", "Direct -1 0 0"}));
}

// An operation under the guard of the entry I, raising when asked.
template <class I>
void Operation(TVerrousEssai& AService, bool ALever) {
  TCompactageVerrouille verrou(static_cast<I&>(AService));
  if (ALever) throw std::logic_error("opération");
}

TEST(CompactageVerrouille, TheLockIsReleasedWhenTheOperationRaisesAndAFailingReleaseNeverHidesItsError) {
  TVerrousEssai s;
  s.ReleaseEchoue = true;
  for (auto operation : {&Operation<IServiceCours>, &Operation<IServiceCoursDirect>}) {
    s.Appels.clear();
    try {
      operation(s, true);
      ADD_FAILURE() << "the operation raises";
    } catch (const std::logic_error& e) {
      EXPECT_STREQ(e.what(), "opération");
    }
    EXPECT_EQ(s.Appels.size(), 2u) << "released once";
    // On a normal way out the release's failure is the caller's.
    EXPECT_THROW(operation(s, false), std::runtime_error);
  }
}

}  // namespace NV_FICHIER
}  // namespace nv::test
