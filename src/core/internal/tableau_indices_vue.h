// The algorithms shared by the two forms of sorted number arrays (tableau_indices.h): both are
// handled through one view of their storage pointer, capacity, count and page size, so the object and
// the record run the very same code. Positions are 1-based; storage blocks are plain arrays of exactly
// `capacity` zeroed slots, reallocated by whole pages. Internal to the core library.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <limits>
#include <new>
#include <span>
#include <utility>

namespace nv::indices {
// The largest capacity: counts travel as signed 32-bit Integers.
constexpr uint64_t CapaciteMax = static_cast<uint64_t>(std::numeric_limits<int32_t>::max());

struct TVueIndices {
  uint32_t*& Table;
  uint32_t& Max;
  uint32_t& Nombre;
  uint32_t Page;

  uint32_t& At(uint32_t APosition) const { return Table[APosition - 1]; }
};

// Gives the view a zeroed storage of ANouveauMax slots holding its values (none and nil for 0).
inline void Reallouer(const TVueIndices& v, uint32_t ANouveauMax) {
  uint32_t* nouvelle = ANouveauMax ? new uint32_t[ANouveauMax]() : nullptr;
  if (v.Table && nouvelle) std::memcpy(nouvelle, v.Table, sizeof(uint32_t) * std::min(v.Max, ANouveauMax));
  delete[] v.Table;
  v.Table = nouvelle;
  v.Max = ANouveauMax;
  v.Nombre = std::min(v.Nombre, ANouveauMax);
}

// Grows the capacity by whole pages (at least one when AUnePageAuMoins) until it reaches AMinimum.
inline void Agrandir(const TVueIndices& v, uint64_t AMinimum, bool AUnePageAuMoins) {
  uint64_t nouveau = v.Max;
  if (AUnePageAuMoins) nouveau += v.Page;
  if (nouveau < AMinimum) nouveau += (AMinimum - nouveau + v.Page - 1) / v.Page * v.Page;
  if (nouveau > CapaciteMax) throw std::bad_alloc();
  if (nouveau != v.Max) Reallouer(v, static_cast<uint32_t>(nouveau));
}

// Read-only searches over the first ANombre values of a storage (positions 1-based).
inline uint32_t Rang(const uint32_t* t, uint32_t ANombre, uint32_t AValeur) {
  uint32_t lo = 0;
  uint32_t hi = ANombre + 1;
  while (lo + 1 < hi) {
    const uint32_t mid = lo + (hi - lo) / 2;
    const uint32_t w = t[mid - 1];
    if (w >= AValeur) hi = mid;
    if (AValeur >= w) lo = mid;
  }
  return hi;
}

inline bool Trouver(const uint32_t* t, uint32_t ANombre, uint32_t AValeur, uint32_t& APosition) {
  if (ANombre == 0) {
    APosition = 1;
    return false;
  }
  APosition = Rang(t, ANombre, AValeur);
  return APosition <= ANombre && t[APosition - 1] == AValeur;
}

inline bool TrouverNonTrie(const uint32_t* t, uint32_t ANombre, uint32_t AValeur, uint32_t& APosition) {
  for (uint32_t p = 1; p <= ANombre; ++p)
    if (t[p - 1] == AValeur) {
      APosition = p;
      return true;
    }
  return false;
}

// Inserts at APosition (1..count + 1), growing by one page when full.
inline void InsererA(const TVueIndices& v, uint32_t APosition, uint32_t AValeur) {
  if (v.Nombre == v.Max) Agrandir(v, 0, true);
  uint32_t* base = v.Table + (APosition - 1);
  std::memmove(base + 1, base, sizeof(uint32_t) * (v.Nombre - (APosition - 1)));
  *base = AValeur;
  ++v.Nombre;
}

inline bool AjouterTrie(const TVueIndices& v, uint32_t AValeur, bool AAvecDoublon) {
  uint32_t p = 1;
  if (Trouver(v.Table, v.Nombre, AValeur, p) && !AAvecDoublon) return false;
  InsererA(v, p, AValeur);
  return true;
}

inline bool AjouterNonTrie(const TVueIndices& v, uint32_t AValeur) {
  InsererA(v, v.Nombre + 1, AValeur);
  return true;
}

inline bool AjouterEnIeme(const TVueIndices& v, uint32_t AValeur, uint32_t APosition) {
  if (APosition == 0) return false;
  if (APosition > v.Max || v.Max == v.Nombre) Agrandir(v, APosition, true);
  if (APosition > v.Nombre) {
    std::fill(v.Table + v.Nombre, v.Table + (APosition - 1), 0u);
    v.Nombre = APosition;
  } else {
    uint32_t* base = v.Table + (APosition - 1);
    std::memmove(base + 1, base, sizeof(uint32_t) * (v.Nombre - (APosition - 1)));
    ++v.Nombre;
  }
  v.At(APosition) = AValeur;
  return true;
}

// Removes the value at APosition; gives back a page as soon as a whole one is spare.
inline void SupprimerIeme(const TVueIndices& v, uint32_t APosition) {
  if (APosition == 0 || APosition > v.Nombre) return;
  uint32_t* base = v.Table + (APosition - 1);
  std::memmove(base, base + 1, sizeof(uint32_t) * (v.Nombre - APosition));
  v.At(v.Nombre) = 0;
  --v.Nombre;
  if (v.Max >= v.Page && v.Max - v.Page == v.Nombre) Reallouer(v, v.Max - v.Page);
}

inline bool SupprimerTrie(const TVueIndices& v, uint32_t AValeur) {
  uint32_t p = 0;
  if (!Trouver(v.Table, v.Nombre, AValeur, p)) return false;
  SupprimerIeme(v, p);
  return true;
}

// The sorted merge of ASource into a view that has a storage.
inline void Fusionner(const TVueIndices& v, std::span<const uint32_t> ASource) {
  const auto ns = static_cast<uint32_t>(ASource.size());
  Agrandir(v, static_cast<uint64_t>(v.Nombre) + ns, false);
  uint32_t i = 1;
  uint32_t j = 1;
  while (j <= ns) {
    const uint32_t s = ASource[j - 1];
    while (i <= v.Nombre && s > v.At(i)) ++i;
    if (i > v.Nombre) {
      std::copy(ASource.begin() + (j - 1), ASource.end(), v.Table + v.Nombre);
      v.Nombre += ns - (j - 1);
      return;
    }
    if (s != v.At(i)) {
      InsererA(v, i, s);
      ++i;
    }
    ++j;
  }
}

// Hoare partition; the smaller part recursively, the larger in the loop, so the depth stays
// logarithmic. The middle value is brought to ALo as the pivot: the result is the same sorted array
// as with the first value, but an array already in order no longer costs quadratic time.
inline void TriRapide(uint32_t* t, int64_t ALo, int64_t AHi) {
  while (ALo < AHi) {
    std::swap(t[ALo], t[ALo + (AHi - ALo) / 2]);
    const uint32_t pivot = t[ALo];
    int64_t i = ALo - 1;
    int64_t j = AHi + 1;
    for (;;) {
      do ++i;
      while (t[i] < pivot);
      do --j;
      while (t[j] > pivot);
      if (j <= i) break;
      std::swap(t[i], t[j]);
    }
    if (j - ALo < AHi - j) {
      TriRapide(t, ALo, j);
      ALo = j + 1;
    } else {
      TriRapide(t, j + 1, AHi);
      AHi = j;
    }
  }
}

inline std::span<const uint32_t> Valeurs(const uint32_t* ATable, uint32_t ANombre) {
  return ATable ? std::span<const uint32_t>(ATable, ANombre) : std::span<const uint32_t>();
}

}  // namespace nv::indices
