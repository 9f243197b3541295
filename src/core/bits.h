// Bit sets: the one-word sets `BitSet` (numbers 0..31) and `TypeSmallSet` (numbers 0..7), and the
// class-level routines of `TMethodesBitSet` over long sets held as sequences of 32-bit words.
//
// Long sets: number b lives in word b div 32, bit b mod 32 (least significant bit = 0). The caller owns
// the words and passes them as a span. Routines that take n, the number of bits in use, work on the
// first (n + 31) div 32 words, whole words, so bits of the last word above n take part like the others.
// Every routine stays inside the spans it is given: the words counted from n are also limited to the
// shortest span (n <= 0 gives no word), a bit beyond the span is left alone by IncludeBit and
// ExcludeBit and reads as clear in BitIsIncluded, and Fill sets no bit beyond the span. A result set may
// be one of the operands.
//
// Everything here is a plain value or a stateless routine: thread-safe.
#pragma once

#include <bit>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <type_traits>

#include "core/objet_interfacable.h"

namespace nv {

using TypeBitSetInterval = uint8_t;  // 0..31
using TypeBitsInterval = uint8_t;    // 0..7
// The number of a bit in a long set.
using TypeNumeroBit = uint16_t;

// A set of the numbers 0..(bits of TMot - 1) held in one word, with the set operations.
template <class TMot>
struct TEnsembleMot {
  static_assert(std::is_unsigned_v<TMot>);
  static constexpr unsigned NombreBits = sizeof(TMot) * 8;

  TMot Bits = 0;

  constexpr TEnsembleMot() = default;
  constexpr TEnsembleMot(std::initializer_list<uint8_t> AMembres) {
    for (uint8_t m : AMembres) Inclure(m);
  }
  static constexpr TEnsembleMot DeMot(TMot AMot) {
    TEnsembleMot e;
    e.Bits = AMot;
    return e;
  }

  // Numbers outside the set's range are never members and are ignored by Inclure and Exclure.
  constexpr bool Contient(unsigned ANombre) const { return ANombre < NombreBits && (Bits >> ANombre & 1u) != 0; }
  constexpr void Inclure(unsigned ANombre) {
    if (ANombre < NombreBits) Bits = static_cast<TMot>(Bits | (TMot{1} << ANombre));
  }
  constexpr void Exclure(unsigned ANombre) {
    if (ANombre < NombreBits) Bits = static_cast<TMot>(Bits & ~(TMot{1} << ANombre));
  }
  constexpr bool EstVide() const { return Bits == 0; }
  constexpr int Nombre() const { return std::popcount(Bits); }

  friend constexpr TEnsembleMot operator+(TEnsembleMot A, TEnsembleMot B) { return DeMot(A.Bits | B.Bits); }
  friend constexpr TEnsembleMot operator*(TEnsembleMot A, TEnsembleMot B) { return DeMot(A.Bits & B.Bits); }
  friend constexpr TEnsembleMot operator-(TEnsembleMot A, TEnsembleMot B) {
    return DeMot(static_cast<TMot>(A.Bits & ~B.Bits));
  }
  friend constexpr bool operator==(TEnsembleMot A, TEnsembleMot B) { return A.Bits == B.Bits; }
  // A is a subset of B.
  friend constexpr bool operator<=(TEnsembleMot A, TEnsembleMot B) { return (A.Bits & ~B.Bits) == 0; }
};

using BitSet = TEnsembleMot<uint32_t>;
using TypeSmallSet = TEnsembleMot<uint8_t>;
static_assert(sizeof(BitSet) == 4 && std::is_trivially_copyable_v<BitSet>);
static_assert(sizeof(TypeSmallSet) == 1 && std::is_trivially_copyable_v<TypeSmallSet>);

class TMethodesBitSet : public TClasseNonInstanciable {
 public:
  using TMots = std::span<BitSet>;
  using TMotsLus = std::span<const BitSet>;

  static void Clear(TMots ASet, int32_t n);
  static bool IsEmpty(TMotsLus ASet, int32_t n);
  // Clear, then every bit from APremier to ADernier included (none when ADernier < APremier).
  static void Fill(TypeNumeroBit APremier, TypeNumeroBit ADernier, TMots ASet, int32_t n);
  static void IncludeBit(TypeNumeroBit ABit, TMots ASet);
  static void ExcludeBit(TypeNumeroBit ABit, TMots ASet);
  static void IncludeOrExcludeBit(bool AInclure, TypeNumeroBit ABit, TMots ASet);

  // Word by word: result := a or b, a and not b, a and b, a xor b.
  static void DoUnionWith(TMotsLus A, TMotsLus B, TMots AResultat, int32_t n);
  static void SubstractWith(TMotsLus A, TMotsLus B, TMots AResultat, int32_t n);
  static void DoIntersectionWith(TMotsLus A, TMotsLus B, TMots AResultat, int32_t n);
  static void DoXORWith(TMotsLus A, TMotsLus B, TMots AResultat, int32_t n);

  // Some word of A shares a bit with the same word of B.
  static bool IntersectWith(TMotsLus A, TMotsLus B, int32_t n);
  static bool BitIsIncluded(TypeNumeroBit ABit, TMotsLus ASet);
  static bool IsEqualTo(TMotsLus A, TMotsLus B, int32_t n);
  // No word of A has a bit that the same word of B lacks.
  static bool IsSubsetOf(TMotsLus A, TMotsLus B, int32_t n);

  // The smallest and the greatest set bit over the whole span (limited to the words that 16-bit
  // numbers reach); 0 when no bit is set, as for a set holding only bit 0.
  static TypeNumeroBit FirstBit(TMotsLus ASet);
  static TypeNumeroBit LastBit(TMotsLus ASet);
  static int32_t BitCount(TMotsLus ASet, int32_t n);

  // The set bits as runs: "[1..3,7]"; "[]" for the empty set.
  static std::string TraceDebug(BitSet ABitSet);
  static uint32_t BitSetEnCardinal(BitSet AValeur) { return AValeur.Bits; }
  static BitSet CardinalEnBitSet(uint32_t AValeur) { return BitSet::DeMot(AValeur); }
};

}  // namespace nv
