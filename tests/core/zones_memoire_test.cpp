// Large memory areas: blocks of a large page or more come aligned on a large page, smaller ones are
// plain blocks, every block is whole and freed by std::free; a growing block keeps its content as it
// grows; pages are made present in one call for large areas only, unless the area is present already.
#include "core/zones_memoire.h"

#include <gtest/gtest.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace nv {
namespace NV_FICHIER {

TEST(ZonesMemoire, BlocksAreWholeAndLargeOnesAlignedOnALargePage) {
  struct Cas {
    size_t Taille;
    bool Aligne;
  };
  const std::vector<Cas> cas = {
      {1, false},
      {4096, false},
      {TailleGrandePage - 1, false},
      {TailleGrandePage, true},
      {TailleGrandePage + 1, true},
      {5 * TailleGrandePage + 123, true},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Taille);
    auto* zone = static_cast<unsigned char*>(AllouerZone(c.Taille));
    ASSERT_NE(zone, nullptr);
    EXPECT_EQ(reinterpret_cast<uintptr_t>(zone) % alignof(std::max_align_t), 0u);
    if (c.Aligne) {
      EXPECT_EQ(reinterpret_cast<uintptr_t>(zone) % TailleGrandePage, 0u);
    }
    // Every byte is the block's own: written and read back whole.
    std::memset(zone, 0xA5, c.Taille);
    EXPECT_EQ(zone[0], 0xA5);
    EXPECT_EQ(zone[c.Taille - 1], 0xA5);
    std::free(zone);
  }
}

// A mapped block of ADepart bytes grown several times, each byte checked after each growth.
void CroissancesDepuis(size_t ADepart) {
  SCOPED_TRACE(ADepart);
  size_t taille = ADepart;
  auto* zone = static_cast<unsigned char*>(AllouerZoneMappee(taille));
  ASSERT_NE(zone, nullptr);
  EXPECT_EQ(reinterpret_cast<uintptr_t>(zone) % TailleGrandePage, 0u);
  for (size_t i = 0; i < taille; ++i) zone[i] = static_cast<unsigned char>(i * 7);
  for (size_t nouvelle : {3 * TailleGrandePage + 5, 8 * TailleGrandePage, 8 * TailleGrandePage - 1}) {
    SCOPED_TRACE(nouvelle);
    zone = static_cast<unsigned char*>(AgrandirZoneMappee(zone, taille, nouvelle));
    ASSERT_NE(zone, nullptr);
    size_t faux = 0;
    for (size_t i = 0; i < taille; ++i) faux += zone[i] != static_cast<unsigned char>(i * 7);
    EXPECT_EQ(faux, 0u);
    if (nouvelle <= taille) continue;  // a smaller size changes nothing
    for (size_t i = taille; i < nouvelle; ++i) zone[i] = static_cast<unsigned char>(i * 7);
    taille = nouvelle;
  }
  LibererZoneMappee(zone, taille);
}

TEST(ZonesMemoire, AGrowingBlockKeepsItsContentAcrossEachGrowth) {
  // A mapped block, of whole large pages or not (a memory stream doubling from a small block), then
  // grown several times: every byte written stays.
  for (const size_t depart : {TailleGrandePage, TailleGrandePage + 160 * 1024, 2 * TailleGrandePage + 4096 + 7})
    CroissancesDepuis(depart);
  // A small one is a plain block.
  auto* petit = static_cast<unsigned char*>(AllouerZoneMappee(100));
  ASSERT_NE(petit, nullptr);
  std::memset(petit, 1, 100);
  LibererZoneMappee(petit, 100);
  LibererZoneMappee(nullptr, 0);
}

// The pages of a fresh mapping that are present.
size_t PagesPresentes(void* AZone, size_t ATaille) {
  const auto page = static_cast<size_t>(sysconf(_SC_PAGESIZE));
  std::vector<unsigned char> etats((ATaille + page - 1) / page);
  if (mincore(AZone, ATaille, etats.data()) != 0) return SIZE_MAX;
  size_t n = 0;
  for (unsigned char e : etats) n += e & 1;
  return n;
}

TEST(ZonesMemoire, LargeAreasAreMadePresentAtOnceAndSmallOnesLeftAlone) {
  const auto page = static_cast<size_t>(sysconf(_SC_PAGESIZE));
  struct Cas {
    size_t Taille;
    bool Presente;
  };
  const std::vector<Cas> cas = {{size_t{128} << 10, false}, {size_t{1} << 20, true}};
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Taille);
    void* zone = mmap(nullptr, c.Taille, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    ASSERT_NE(zone, MAP_FAILED);
    ASSERT_EQ(PagesPresentes(zone, c.Taille), 0u);
#ifdef MADV_POPULATE_WRITE
    if (madvise(zone, page, MADV_POPULATE_WRITE) != 0) {
      munmap(zone, c.Taille);
      GTEST_SKIP() << "the system cannot make pages present in one call";
    }
    // The page just populated is left out of the count: the area is what was fresh.
    const size_t dejaLa = PagesPresentes(zone, c.Taille);
    PrechargerPages(zone, c.Taille);
    EXPECT_EQ(PagesPresentes(zone, c.Taille), c.Presente ? c.Taille / page : dejaLa);
#endif
    munmap(zone, c.Taille);
  }
}

// A block given again by the heap is present already: its first, middle and last pages present, the
// area is taken as present and not walked again; one of them absent, the whole area is made present.
TEST(ZonesMemoire, AnAreaWhoseEndsAndMiddleArePresentIsLeftAsItIs) {
  const auto page = static_cast<size_t>(sysconf(_SC_PAGESIZE));
  const size_t taille = size_t{1} << 20;
  const size_t pages = taille / page;
  struct Cas {
    std::vector<size_t> Presentes;  // pages made present beforehand
    size_t Apres;                   // pages present afterwards
  };
  const std::vector<Cas> cas = {{{0, pages / 2, pages - 1}, 3}, {{0, pages - 1}, pages}, {{pages / 2}, pages}};
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Presentes.size());
    void* zone = mmap(nullptr, taille, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    ASSERT_NE(zone, MAP_FAILED);
#ifdef MADV_POPULATE_WRITE
    for (size_t p : c.Presentes)
      if (madvise(static_cast<char*>(zone) + p * page, page, MADV_POPULATE_WRITE) != 0) {
        munmap(zone, taille);
        GTEST_SKIP() << "the system cannot make pages present in one call";
      }
    ASSERT_EQ(PagesPresentes(zone, taille), c.Presentes.size());
    PrechargerPages(zone, taille);
    EXPECT_EQ(PagesPresentes(zone, taille), c.Apres);
#endif
    munmap(zone, taille);
  }
}

}  // namespace NV_FICHIER
}  // namespace nv
