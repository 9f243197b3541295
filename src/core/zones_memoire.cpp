// Large memory areas: blocks aligned on large pages, and pages made present in one call.
#include "core/zones_memoire.h"

#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace nv {

namespace {

uintptr_t Adresse(void* AZone) { return reinterpret_cast<uintptr_t>(AZone); }

// Bytes in whole small pages.
size_t EnPagesEntieres(size_t ATaille) {
  const auto page = static_cast<size_t>(sysconf(_SC_PAGESIZE));
  return (ATaille + page - 1) / page * page;
}

// Offers a mapping of its own to the large pages, whole: advice on a part of it would split it in two
// mappings of different kinds, which the system then refuses to grow or move as one.
void ProposerMappage(uintptr_t ADebut, size_t ATaille) {
#ifdef MADV_HUGEPAGE
  if (ATaille >= TailleGrandePage) madvise(reinterpret_cast<void*>(ADebut), ATaille, MADV_HUGEPAGE);
#else
  static_cast<void>(ADebut);
  static_cast<void>(ATaille);
#endif
}

}  // namespace

void* AllouerZoneMappee(size_t ATaille) noexcept {
  if (ATaille < TailleGrandePage) return std::malloc(ATaille);
  const size_t taille = EnPagesEntieres(ATaille);
  // A large page more is mapped, so that a large-page boundary lies inside it; what lies before the
  // boundary and after the block is given back.
  void* brut = mmap(nullptr, taille + TailleGrandePage, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (brut == MAP_FAILED) return nullptr;
  const uintptr_t debut = Adresse(brut);
  const uintptr_t zone = (debut + TailleGrandePage - 1) / TailleGrandePage * TailleGrandePage;
  if (zone > debut) munmap(brut, zone - debut);
  const uintptr_t fin = debut + taille + TailleGrandePage;
  if (fin > zone + taille) munmap(reinterpret_cast<void*>(zone + taille), fin - (zone + taille));
  ProposerMappage(zone, taille);
  return reinterpret_cast<void*>(zone);
}

void* AgrandirZoneMappee(void* AZone, size_t ATaille, size_t ANouvelleTaille) noexcept {
  const size_t ancienne = EnPagesEntieres(ATaille);
  const size_t nouvelle = EnPagesEntieres(ANouvelleTaille);
  if (nouvelle <= ancienne) return AZone;
  void* zone = mremap(AZone, ancienne, nouvelle, MREMAP_MAYMOVE);
  if (zone == MAP_FAILED) {
    // The system would not move the mapping: a new block, the content copied over.
    zone = AllouerZoneMappee(nouvelle);
    if (!zone) return nullptr;
    std::memcpy(zone, AZone, ancienne);
    munmap(AZone, ancienne);
    return zone;
  }
  ProposerMappage(Adresse(zone), nouvelle);
  return zone;
}

void LibererZoneMappee(void* AZone, size_t ATaille) noexcept {
  if (!AZone) return;
  if (ATaille < TailleGrandePage)
    std::free(AZone);
  else
    munmap(AZone, EnPagesEntieres(ATaille));
}

void* AllouerZone(size_t ATaille) noexcept {
  if (ATaille < TailleGrandePage) return std::malloc(ATaille);
  void* zone = nullptr;
  if (posix_memalign(&zone, TailleGrandePage, ATaille) != 0) return nullptr;
#ifdef MADV_HUGEPAGE
  // Only the whole large pages of the block: a partial one would take a large page for a few bytes.
  madvise(zone, ATaille / TailleGrandePage * TailleGrandePage, MADV_HUGEPAGE);
#endif
  return zone;
}

void PrechargerPages(void* AZone, size_t ATaille) noexcept {
#ifdef MADV_POPULATE_WRITE
  constexpr size_t TailleMin = size_t{256} << 10;
  if (ATaille < TailleMin) return;
  const auto page = static_cast<uintptr_t>(sysconf(_SC_PAGESIZE));
  const uintptr_t debut = (Adresse(AZone) + page - 1) / page * page;
  const uintptr_t fin = (Adresse(AZone) + ATaille) / page * page;
  if (fin <= debut) return;
  // Memory the process had already used (a block freed and given again) is present: its first,
  // middle and last pages tell, and the call, which walks every page, is then spared.
  const auto present = [page](uintptr_t AAdresse) {
    unsigned char etat = 0;
    return mincore(reinterpret_cast<void*>(AAdresse), page, &etat) == 0 && (etat & 1) != 0;
  };
  if (present(debut) && present(debut + (fin - debut) / page / 2 * page) && present(fin - page)) return;
  madvise(reinterpret_cast<void*>(debut), fin - debut, MADV_POPULATE_WRITE);
#else
  static_cast<void>(AZone);
  static_cast<void>(ATaille);
#endif
}

}  // namespace nv
