// The finalisation sweep of singleton classes and the drive queries.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/objet_interfacable.h"

namespace nv {
namespace NV_FICHIER {

std::vector<std::string> GAppels;
int GReinscriptions = 0;

struct TClasseA {
  static void Finaliser() { GAppels.push_back("A"); }
};
struct TClasseB {
  static void Finaliser() {
    GAppels.push_back("B");
    throw Exception("ignored by the sweep");
  }
};
struct TClasseC {
  static void Finaliser() { GAppels.push_back("C"); }
};
// Registers again every time: called again after the others, within the sweep's limit.
struct TClasseTetue {
  static void Finaliser() {
    GAppels.push_back("T");
    ++GReinscriptions;
    TClasseFinalisable::AjouterClasse<TClasseTetue>();
  }
};

class ClasseFinalisable : public ::testing::Test {
 protected:
  void SetUp() override {
    TClasseFinalisable::FinaliserClasses();  // leave no singleton of another test in the way
    GAppels.clear();
    GReinscriptions = 0;
  }
};

TEST_F(ClasseFinalisable, FinalisesInOrderOfFirstUseAndDiscardsExceptions) {
  TClasseFinalisable::AjouterClasse<TClasseB>();
  TClasseFinalisable::AjouterClasse<TClasseA>();
  TClasseFinalisable::AjouterClasse<TClasseB>();  // already present: not added twice
  TClasseFinalisable::AjouterClasse<TClasseC>();
  TClasseFinalisable::EnleverClasse(&TClasseC::Finaliser);
  TClasseFinalisable::FinaliserClasses();
  EXPECT_EQ(GAppels, (std::vector<std::string>{"B", "A"}));
  EXPECT_FALSE(TClasseFinalisable::EstEnregistree(&TClasseA::Finaliser));
}

TEST_F(ClasseFinalisable, ARegisteringFinaliserIsCalledAgainWithinTheLimit) {
  TClasseFinalisable::AjouterClasse<TClasseTetue>();
  TClasseFinalisable::AjouterClasse<TClasseA>();
  TClasseFinalisable::FinaliserClasses();
  // N = 2 classes at the start: at most N + 101 calls in all.
  EXPECT_EQ(GAppels.size(), 103u);
  EXPECT_EQ(GAppels[0], "T");
  EXPECT_EQ(GAppels[1], "A");
  EXPECT_EQ(GAppels[2], "T");
  EXPECT_FALSE(TClasseFinalisable::EstEnregistree(&TClasseTetue::Finaliser));
}

TEST(NvPartition, EmptyNamesAndLocalFolders) {
  EXPECT_FALSE(TNvPartition::EstDisqueDistant(""));
  EXPECT_EQ(TNvPartition::GetVolumeInformation(""), 0u);
  // The build folder is on the machine's own disk in every environment these tests run in.
  const std::string ici = ::testing::TempDir();
  if (TNvPartition::EstDisqueDistant(ici)) GTEST_SKIP() << ici << " is not on a fixed local disk here";
  EXPECT_NE(TNvPartition::GetVolumeInformation(ici), 0u);
  EXPECT_EQ(TNvPartition::GetVolumeInformation(ici), TNvPartition::GetVolumeInformation(ici + "/absent/x"));
}

}  // namespace NV_FICHIER
}  // namespace nv
