// The ceiling of the block allocators: blocks grow by half up to about 2 MiB (at least 64 elements),
// then keep that count, whatever the element size.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

#include "kernel/allocateurs.h"

namespace nv {
namespace NV_FICHIER {

TEST(AllocateurPlafond, BlocksStopGrowingAtAboutTwoMebibytes) {
  struct Cas {
    int32_t TailleElement;
    int32_t PremierBloc;
    int32_t Plafond;
  };
  const std::vector<Cas> cas = {
      {1024, 3, 2048},     // 2 MiB of 1 KiB elements
      {16, 10, 131072},    // 2 MiB of 16-byte elements
      {65536, 3, 64},      // large elements: never fewer than 64 per block
      {1024, 5000, 5000},  // a first block above the ceiling keeps its count
  };
  for (const Cas& c : cas) {
    TAllocateurParBloc allocateur(c.TailleElement, c.PremierBloc);
    int32_t precedent = allocateur.NbElementsProchaineAlloc();
    int32_t blocs = 0, blocsAuPlafond = 0;
    // Until the count has stayed the same for three blocks.
    while (blocsAuPlafond < 3) {
      allocateur.Allouer();
      if (allocateur.NombreBlocs() != blocs) {
        blocs = allocateur.NombreBlocs();
        const int32_t suivant = allocateur.NbElementsProchaineAlloc();
        EXPECT_LE(suivant, std::max(c.Plafond, c.PremierBloc)) << c.TailleElement;
        // Growing by half below the ceiling, never shrinking.
        EXPECT_EQ(suivant, std::min(precedent + precedent / 2 + 1, std::max(c.Plafond, precedent))) << c.TailleElement;
        if (suivant == precedent) ++blocsAuPlafond;
        precedent = suivant;
      }
    }
    EXPECT_EQ(allocateur.NbElementsProchaineAlloc(), c.Plafond) << c.TailleElement;
  }
}

TEST(AllocateurPlafond, ElementsOfCappedBlocksStayDistinct) {
  TAllocateurParBloc allocateur(64, 3);
  std::set<void*> elements;
  for (int i = 0; i < 100'000; ++i) ASSERT_TRUE(elements.insert(allocateur.Allouer()).second);
  EXPECT_EQ(allocateur.NbElemsAlloues(), 100'000);
  EXPECT_EQ(allocateur.NbElementsProchaineAlloc(), 32768);
}

}  // namespace NV_FICHIER
}  // namespace nv
