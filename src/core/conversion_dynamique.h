// Dynamic conversions that remember their answer.
//
// A `dynamic_cast` across the virtual interface bases of our classes walks the whole class hierarchy
// and compares type names as strings on the way: a few hundred nanoseconds for a cross cast from
// `IInterface` to an interface, paid on every interface lookup. Its answer only depends on the layout
// of the object around the source pointer, and the virtual table that the source sub-object points to
// identifies that layout exactly (the most derived class and which of its sub-objects it is, and the
// partial layouts of constructors and destructors, which have their own tables). So
// `ConversionDynamique<T>(p)` asks `dynamic_cast` once per source table and kind of conversion, and
// answers the next ones from a per-thread cache with the distance from the source to the result, or
// the failure.
//
// The virtual table pointer is read at the start of the polymorphic sub-object, where the C++ ABI of
// this platform places it. A library that is unloaded takes its tables with it: call
// `OublierConversionsDynamiques()` once one is unloaded, so that no cached answer outlives its table.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <type_traits>

namespace nv {

namespace conversion_detail {

// Bumped when libraries go: every remembered answer older than it is void.
inline std::atomic<uint32_t> GGeneration{1};

// One address per kind of conversion (source and target classes).
template <class T, class U>
inline constexpr char Genre = 0;

// A per-thread cache of a few ways per set, the newest first; trivially destroyed, so that conversions
// made by destructors of static objects, after the thread's own objects are gone, still find it.
struct TEntree {
  const void* Table;
  const void* Genre;
  int32_t Distance;  // from the source to the result, Impossible for a failure
  uint32_t Generation;
};
inline constexpr int32_t Impossible = INT32_MIN;
inline constexpr size_t NbVoies = 4;
inline constexpr unsigned BitsLignes = 8;
struct TLigneCache {
  TEntree Voies[NbVoies];
};
inline thread_local TLigneCache GCache[size_t{1} << BitsLignes]{};

inline TLigneCache& LigneDe(const void* ATable, const void* AGenre) {
  const auto a = static_cast<uint64_t>(reinterpret_cast<uintptr_t>(ATable));
  const auto b = static_cast<uint64_t>(reinterpret_cast<uintptr_t>(AGenre));
  return GCache[((a ^ (b << 7)) * 0x9E3779B97F4A7C15ull) >> (64 - BitsLignes)];
}

}  // namespace conversion_detail

// Forgets every remembered conversion (in every thread, at their next conversion).
inline void OublierConversionsDynamiques() { conversion_detail::GGeneration.fetch_add(1, std::memory_order_acq_rel); }

// `dynamic_cast<T*>(ASource)`, remembered per virtual table of the source.
template <class T, class U>
T* ConversionDynamique(U* ASource) {
  static_assert(std::is_polymorphic_v<U>, "a dynamic conversion needs a polymorphic source");
  if (!ASource) return nullptr;
  using namespace conversion_detail;
  const void* table = *reinterpret_cast<const void* const*>(ASource);
  const void* genre = &Genre<T, U>;
  const uint32_t generation = GGeneration.load(std::memory_order_relaxed);
  const char* source = reinterpret_cast<const char*>(ASource);
  TLigneCache& ligne = LigneDe(table, genre);
  for (const TEntree& entree : ligne.Voies) {
    if (entree.Table != table || entree.Genre != genre || entree.Generation != generation) continue;
    if (entree.Distance == Impossible) return nullptr;
    return reinterpret_cast<T*>(const_cast<char*>(source + entree.Distance));
  }
  // varies: the helper's sources are of any class
  T* resultat = dynamic_cast<T*>(ASource);
  const std::ptrdiff_t distance = resultat ? reinterpret_cast<const char*>(resultat) - source : 0;
  // A distance that does not fit (never within one object of ours) is simply not remembered.
  if (distance <= Impossible || distance > INT32_MAX) return resultat;
  for (size_t i = NbVoies - 1; i > 0; --i) ligne.Voies[i] = ligne.Voies[i - 1];
  ligne.Voies[0] = TEntree{table, genre, resultat ? static_cast<int32_t>(distance) : Impossible, generation};
  return resultat;
}

// ConversionDynamique behind the own memory of one place that converts again and again, the objects
// of one class mostly (a table reading its records through the same kind of formatter): the last
// source table and its answer, checked before the per-thread cache. Same answers, the same forgetting.
// Belongs to one object of one thread (no lock).
template <class T, class U>
class TConversionRetenue {
 public:
  T* operator()(U* ASource) {
    if (!ASource) return nullptr;
    using namespace conversion_detail;
    const void* table = *reinterpret_cast<const void* const*>(ASource);
    if (table == FTable && FGeneration == GGeneration.load(std::memory_order_relaxed)) {
      if (FDistance == Impossible) return nullptr;
      return reinterpret_cast<T*>(const_cast<char*>(reinterpret_cast<const char*>(ASource) + FDistance));
    }
    const uint32_t generation = GGeneration.load(std::memory_order_relaxed);
    T* resultat = ConversionDynamique<T>(ASource);  // varies: as the remembering place's sources
    const std::ptrdiff_t distance =
        resultat ? reinterpret_cast<const char*>(resultat) - reinterpret_cast<const char*>(ASource) : 0;
    if (distance <= Impossible || distance > INT32_MAX) return resultat;
    FTable = table;
    FDistance = resultat ? static_cast<int32_t>(distance) : Impossible;
    FGeneration = generation;
    return resultat;
  }

 private:
  const void* FTable = nullptr;
  int32_t FDistance = 0;
  uint32_t FGeneration = 0;
};

}  // namespace nv
