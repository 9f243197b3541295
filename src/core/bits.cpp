// Bit sets: the word-by-word routines of TMethodesBitSet.
#include "core/bits.h"

#include <algorithm>

#include "core/domaine.h"
#include "core/octets.h"

namespace nv {

namespace {

// The words that n bits cover, kept inside every span involved.
size_t Mots(int32_t n, size_t ALongueur) {
  // With n zero or negative no word is visited: the writing operations change nothing, BitCount
  // gives 0, and IsEmpty, IsEqualTo and IsSubsetOf answer true.
  if (n <= 0) return 0;
  // Rounds up to whole words: 33 bits give (33 + 31) / 32 = 2. The sum is made in 64 bits so that
  // an n close to the int32_t maximum cannot overflow.
  return std::min(static_cast<size_t>((static_cast<int64_t>(n) + 31) / 32), ALongueur);
}

// The words that 16-bit bit numbers reach.
constexpr size_t MotsAdressables = 65536 / 32;

// Each R[i] is written only after A[i] and B[i] are read, so R may be the same span as A or B.
// Whole words are combined, including bits past n in the last one; words of R beyond the count
// keep their contents.
template <class F>
void ParMot(TMethodesBitSet::TMotsLus A, TMethodesBitSet::TMotsLus B, TMethodesBitSet::TMots R, int32_t n,
            F AOperation) {
  const size_t m = Mots(n, std::min({A.size(), B.size(), R.size()}));
  for (size_t i = 0; i < m; ++i) R[i].Bits = AOperation(A[i].Bits, B[i].Bits);
}

}  // namespace

void TMethodesBitSet::Clear(TMots ASet, int32_t n) { std::fill_n(ASet.begin(), Mots(n, ASet.size()), BitSet()); }

bool TMethodesBitSet::IsEmpty(TMotsLus ASet, int32_t n) {
  const size_t m = Mots(n, ASet.size());
  return std::all_of(ASet.begin(), ASet.begin() + static_cast<ptrdiff_t>(m), [](BitSet w) { return w.Bits == 0; });
}

// n bounds only the clearing; the run itself is bounded by the span, so bits numbered n or higher
// can be set.
void TMethodesBitSet::Fill(TypeNumeroBit APremier, TypeNumeroBit ADernier, TMots ASet, int32_t n) {
  Clear(ASet, n);
  // Past this test the span holds at least one word, so size() - 1 below cannot wrap around.
  if (ADernier < APremier || APremier / 32u >= ASet.size()) return;
  const size_t premierMot = APremier / 32u;
  const size_t dernierMot = std::min<size_t>(ADernier / 32u, ASet.size() - 1);
  for (size_t w = premierMot; w <= dernierMot; ++w) {
    uint32_t masque = ~0u;
    if (w == premierMot) masque &= ~0u << (APremier % 32u);
    // For 5..34, word 0 gets ~0u << 5 and word 1 gets ~0u >> 29, its bits 0 to 2. A run inside one
    // word takes both masks. The test uses ADernier's own word, not dernierMot: when the span ends
    // earlier, its last word is filled to the top.
    if (w == ADernier / 32u) masque &= ~0u >> (31u - ADernier % 32u);
    ASet[w].Bits |= masque;
  }
}

void TMethodesBitSet::IncludeBit(TypeNumeroBit ABit, TMots ASet) {
  if (ABit / 32u < ASet.size()) ASet[ABit / 32u].Inclure(ABit % 32u);
}

void TMethodesBitSet::ExcludeBit(TypeNumeroBit ABit, TMots ASet) {
  if (ABit / 32u < ASet.size()) ASet[ABit / 32u].Exclure(ABit % 32u);
}

void TMethodesBitSet::IncludeOrExcludeBit(bool AInclure, TypeNumeroBit ABit, TMots ASet) {
  if (AInclure)
    IncludeBit(ABit, ASet);
  else
    ExcludeBit(ABit, ASet);
}

void TMethodesBitSet::DoUnionWith(TMotsLus A, TMotsLus B, TMots AResultat, int32_t n) {
  ParMot(A, B, AResultat, n, [](uint32_t a, uint32_t b) { return b | a; });
}

void TMethodesBitSet::SubstractWith(TMotsLus A, TMotsLus B, TMots AResultat, int32_t n) {
  ParMot(A, B, AResultat, n, [](uint32_t a, uint32_t b) { return a & ~b; });
}

void TMethodesBitSet::DoIntersectionWith(TMotsLus A, TMotsLus B, TMots AResultat, int32_t n) {
  ParMot(A, B, AResultat, n, [](uint32_t a, uint32_t b) { return b & a; });
}

void TMethodesBitSet::DoXORWith(TMotsLus A, TMotsLus B, TMots AResultat, int32_t n) {
  ParMot(A, B, AResultat, n, [](uint32_t a, uint32_t b) { return a ^ b; });
}

bool TMethodesBitSet::IntersectWith(TMotsLus A, TMotsLus B, int32_t n) {
  const size_t m = Mots(n, std::min(A.size(), B.size()));
  for (size_t i = 0; i < m; ++i)
    if ((A[i].Bits & B[i].Bits) != 0) return true;
  return false;
}

bool TMethodesBitSet::BitIsIncluded(TypeNumeroBit ABit, TMotsLus ASet) {
  // The size test comes first, so a bit number beyond the span reads as not included.
  return ABit / 32u < ASet.size() && ASet[ABit / 32u].Contient(ABit % 32u);
}

bool TMethodesBitSet::IsEqualTo(TMotsLus A, TMotsLus B, int32_t n) {
  const size_t m = Mots(n, std::min(A.size(), B.size()));
  for (size_t i = 0; i < m; ++i)
    if (A[i].Bits != B[i].Bits) return false;
  return true;
}

bool TMethodesBitSet::IsSubsetOf(TMotsLus A, TMotsLus B, int32_t n) {
  const size_t m = Mots(n, std::min(A.size(), B.size()));
  for (size_t i = 0; i < m; ++i)
    if ((A[i].Bits & ~B[i].Bits) != 0) return false;
  return true;
}

TypeNumeroBit TMethodesBitSet::FirstBit(TMotsLus ASet) {
  // The cap of 2048 words keeps the result at 65535 or below, within 16 bits. An empty set also
  // gives 0, the same answer as bit 0; IsEmpty tells them apart.
  const size_t m = std::min(ASet.size(), MotsAdressables);
  for (size_t i = 0; i < m; ++i)
    if (ASet[i].Bits != 0) return static_cast<TypeNumeroBit>(i * 32 + std::countr_zero(ASet[i].Bits));
  return 0;
}

TypeNumeroBit TMethodesBitSet::LastBit(TMotsLus ASet) {
  // The decrement inside the test lets the unsigned index reach word 0 and stop. With word 1 equal
  // to 0x10 as the highest non-zero word, the result is 32 + 31 - 27 = 36.
  for (size_t i = std::min(ASet.size(), MotsAdressables); i-- > 0;)
    if (ASet[i].Bits != 0) return static_cast<TypeNumeroBit>(i * 32 + 31 - std::countl_zero(ASet[i].Bits));
  return 0;
}

int32_t TMethodesBitSet::BitCount(TMotsLus ASet, int32_t n) {
  const size_t m = Mots(n, ASet.size());
  int32_t total = 0;
  for (size_t i = 0; i < m; ++i) total += std::popcount(ASet[i].Bits);
  return total;
}

std::string TMethodesBitSet::TraceDebug(BitSet ABitSet) {
  // The run text of the week domains, over the four bytes of the word, least significant first.
  uint8_t octets[4];
  EcrirePetitBoutiste(octets, static_cast<uint32_t>(ABitSet.Bits));
  return TMethodesDomaine::TraceDebug(octets, 31);
}

}  // namespace nv
