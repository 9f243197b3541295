// Large memory areas: blocks aligned on large pages, and pages made present in one call.
#include "core/zones_memoire.h"

#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>

namespace nv {

namespace {

uintptr_t Adresse(void* AZone) { return reinterpret_cast<uintptr_t>(AZone); }

}  // namespace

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
