// List and set records: small value-type containers for short collections of numbers, strings and
// object references.
//
//   TEMPLATE_LISTE<T>     an ordered, growable list that keeps duplicates;
//   TEMPLATE_ENSEMBLE<T>  a strictly ascending set (no duplicates) with binary search and linear
//                         merges for union, intersection and difference.
// The named instances are ListeCardinal, ListeString, ListeObjet, EnsembleCardinal and EnsembleString;
// other subsystems instantiate the templates with their own element (and, when needed, their own
// order through the second parameter, see TOrdreElement). Every instance offers every operation, and an
// operation behaves the same in every instance.
//
// Invariants: 0 <= FCount <= length of the storage; the storage is nil until the first insertion and
// its length is the capacity; for a set the first FCount elements are strictly ascending. Positions
// start at 0; where an operation takes a position "negative from the end", p < 0 stands for
// Count() + p. Searches answer -(Count() + 1) when the value is absent.
//
// Ownership and sharing: records are values. Copying one (construction or assignment) shares the
// storage, and every change first gives the record its own copy when the storage is shared (copy on
// write). Iterators share the storage the same way, so an iterator (and a range-for) keeps seeing the
// content as it was when it started, whatever the loop does to the record. The array answered by
// TrimAndGetArray is the list's storage itself: writes through it reach the list until the list's next
// change. Object references are never owned. References answered by GetItem are valid until the
// record's next change.
//
// Threads: a record is used by one thread at a time; two threads must not change copies of the same
// record at the same moment (the sharing count is the only protection).
#pragma once

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/evenements.h"
#include "core/objet.h"

namespace nv {

using TCardinalDynArray = std::vector<uint32_t>;
using TIntegerDynArray = std::vector<int32_t>;
using TStringDynArray = std::vector<std::string>;
using TObjectDynArray = std::vector<TObject*>;

// Two UTF-8 texts in the order of their UTF-16 code units (ordinal, case-sensitive): -1, 0 or 1. It
// differs from the byte order only where a character above U+FFFF meets one of U+E000..U+FFFF.
int ComparerOrdinalUtf16(std::string_view ATexte1, std::string_view ATexte2);

// The order and equality of an element type: natural order (unsigned for Cardinal, references by
// address), UTF-16 code-unit order for strings. A type of another subsystem specialises it or passes
// its own order class with the same two members.
template <class T>
struct TOrdreElement {
  static int Comparer(const T& A, const T& B) { return A < B ? -1 : (B < A ? 1 : 0); }
  static bool Egaux(const T& A, const T& B) { return A == B; }
};
template <>
struct TOrdreElement<std::string> {
  static int Comparer(const std::string& A, const std::string& B) { return ComparerOrdinalUtf16(A, B); }
  static bool Egaux(const std::string& A, const std::string& B) { return A == B; }
};

// The shared storage of a record: its length is the record's capacity.
template <class T>
using TStockageListe = std::shared_ptr<std::vector<T>>;

namespace detail {
// ERangeError "Erreur de vérification d'étendue".
[[noreturn]] void LeverErreurEtendue();
// ERangeError "Liste non triée en argument de TEMPLATE_ENSEMBLE.AssignSorted".
[[noreturn]] void LeverErreurListeNonTriee();
}  // namespace detail

// Forward iterator over the content a record had when the iterator was made. Each MoveNext is followed
// by exactly one GetCurrent: MoveNext tells whether an element is left and does not advance; GetCurrent
// answers it and advances (ERangeError past the end).
template <class T>
class TIterateurFwd {
 public:
  TIterateurFwd(std::shared_ptr<const std::vector<T>> AItems, int32_t ALimite)
      : FItems(std::move(AItems)), FLimite(static_cast<uint32_t>(ALimite)) {}

  bool MoveNext() const { return FPosition != FLimite; }
  const T& GetCurrent() {
    if (FPosition >= FLimite) detail::LeverErreurEtendue();
    return (*FItems)[FPosition++];
  }
  TIterateurFwd& GetEnumerator() { return *this; }

  // Range-for over the rest of the snapshot.
  TIterateurFwd& begin() { return *this; }
  std::default_sentinel_t end() const { return {}; }
  const T& operator*() const { return (*FItems)[FPosition]; }
  TIterateurFwd& operator++() {
    ++FPosition;
    return *this;
  }
  bool operator==(std::default_sentinel_t) const { return FPosition >= FLimite; }

 private:
  std::shared_ptr<const std::vector<T>> FItems;
  uint32_t FLimite;
  uint32_t FPosition = 0;
};

namespace detail {

// The fields and storage rules shared by lists and sets.
template <class T>
class TBaseEnregistrement {
 public:
  TBaseEnregistrement() = default;
  TBaseEnregistrement(const TBaseEnregistrement&) = default;
  TBaseEnregistrement& operator=(const TBaseEnregistrement&) = default;
  TBaseEnregistrement(TBaseEnregistrement&& AAutre) noexcept
      : FCount(std::exchange(AAutre.FCount, 0)), FItems(std::move(AAutre.FItems)) {}
  TBaseEnregistrement& operator=(TBaseEnregistrement&& AAutre) noexcept {
    if (this != &AAutre) {
      FCount = std::exchange(AAutre.FCount, 0);
      FItems = std::move(AAutre.FItems);
    }
    return *this;
  }

  int32_t Count() const { return FCount; }
  // The length of the storage (0 while it is nil).
  int32_t Capacite() const { return FItems ? static_cast<int32_t>(FItems->size()) : 0; }

  const T& GetItem(int32_t APosition) const {
    const int32_t p = APosition < 0 ? FCount + APosition : APosition;
    if (p < 0 || p >= FCount) LeverErreurEtendue();
    return (*FItems)[static_cast<size_t>(p)];
  }
  std::vector<T> ToArray() const { return std::vector<T>(Debut(), Debut() + FCount); }

  // Count 0, storage kept.
  void Clear() { FCount = 0; }
  // Count 0, storage released (objects referenced are not freed).
  void ClearAndFree() {
    FCount = 0;
    FItems.reset();
  }

  TIterateurFwd<T> GetEnumerator() const { return TIterateurFwd<T>(FItems, FCount); }
  TIterateurFwd<T> begin() const { return GetEnumerator(); }
  std::default_sentinel_t end() const { return {}; }

 protected:
  const T* Debut() const { return FItems ? FItems->data() : nullptr; }
  T* Elements() { return FItems->data(); }
  int32_t Longueur() const { return Capacite(); }

  // A storage of ALongueur slots holding copies of the first ACount elements of AElements.
  static TStockageListe<T> Copie(const T* AElements, int32_t ACount, int32_t ALongueur) {
    if (ALongueur <= 0) return nullptr;
    auto s = std::make_shared<std::vector<T>>(static_cast<size_t>(ALongueur));
    std::copy(AElements, AElements + std::min(ACount, ALongueur), s->begin());
    return s;
  }
  void RendreUnique() {
    if (FItems && FItems.use_count() > 1) FItems = Copie(FItems->data(), FCount, Longueur());
  }
  // A new storage of ALongueur slots keeping the elements (moved when the storage was not shared).
  void Reallouer(int32_t ALongueur) {
    if (ALongueur <= 0) {
      FItems.reset();
      return;
    }
    auto s = std::make_shared<std::vector<T>>(static_cast<size_t>(ALongueur));
    const int32_t n = std::min(FCount, ALongueur);
    if (FItems && FItems.use_count() == 1)
      std::move(FItems->begin(), FItems->begin() + n, s->begin());
    else if (FItems)
      std::copy(FItems->begin(), FItems->begin() + n, s->begin());
    FItems = std::move(s);
  }
  // Removes the element at p (a valid position of a unique storage); the freed last slot is cleared.
  T Retirer(int32_t p) {
    T* a = Elements();
    T valeur = std::move(a[p]);
    std::move(a + p + 1, a + FCount, a + p);
    a[FCount - 1] = T{};
    --FCount;
    return valeur;
  }
  void CopierDe(const TBaseEnregistrement& AAutre) {
    if (this == &AAutre) return;
    FItems = Copie(AAutre.Debut(), AAutre.FCount, AAutre.Longueur());
    FCount = AAutre.FCount;
  }

  int32_t FCount = 0;
  TStockageListe<T> FItems;
};

}  // namespace detail

// The list record. Growth: 20 slots at the first insertion, then count + count div 2 + 1 when full;
// removals never shrink the storage.
template <class T, class TOrdre = TOrdreElement<T>>
class TEMPLATE_LISTE : public detail::TBaseEnregistrement<T> {
  using Base = detail::TBaseEnregistrement<T>;
  using Base::FCount;
  using Base::FItems;

 public:
  using TElement = T;
  using TIterateurListeFwd = TIterateurFwd<T>;
  // The comparison routine of Sort: negative, zero or positive.
  using TypeComparaison = TMethode<int(const T&, const T&)>;

  void Add(T AValeur) {
    Agrandir();
    (*FItems)[static_cast<size_t>(FCount++)] = std::move(AValeur);
  }
  void AddValues(std::span<const T> AValeurs) {
    for (const T& v : AValeurs) Add(v);
  }
  void AddValues(std::initializer_list<T> AValeurs) {
    AddValues(std::span<const T>(AValeurs.begin(), AValeurs.size()));
  }
  void AddList(const TEMPLATE_LISTE& AAutre) {
    const TEMPLATE_LISTE source = AAutre;  // keeps the other content even when it is this list
    this->RendreUnique();
    for (int32_t i = 0; i < source.FCount; ++i) Add((*source.FItems)[static_cast<size_t>(i)]);
  }
  // At a position 0..count (negative from the end); later elements move up one place.
  void Insert(int32_t APosition, T AValeur) {
    const int32_t p = APosition < 0 ? FCount + APosition : APosition;
    if (p < 0 || p > FCount) detail::LeverErreurEtendue();
    Agrandir();
    T* a = this->Elements();
    std::move_backward(a + p, a + FCount, a + FCount + 1);
    a[p] = std::move(AValeur);
    ++FCount;
  }
  // The element at AOrigine goes to ADestination; those between close the gap or move up one place.
  void Move(int32_t AOrigine, int32_t ADestination) {
    if (AOrigine == ADestination) return;
    if (AOrigine < 0 || AOrigine >= FCount || ADestination < 0 || ADestination >= FCount) detail::LeverErreurEtendue();
    this->RendreUnique();
    T* a = this->Elements();
    if (AOrigine < ADestination)
      std::rotate(a + AOrigine, a + AOrigine + 1, a + ADestination + 1);
    else
      std::rotate(a + ADestination, a + AOrigine, a + AOrigine + 1);
  }
  T Delete(int32_t APosition) {
    const int32_t p = APosition < 0 ? FCount + APosition : APosition;
    if (p < 0 || p >= FCount) detail::LeverErreurEtendue();
    this->RendreUnique();
    return this->Retirer(p);
  }
  // Deletes the first occurrence; its position, or the negative answer of IndexOf.
  int32_t Remove(const T& AValeur) {
    const int32_t p = IndexOf(AValeur);
    if (p >= 0) Delete(p);
    return p;
  }
  // Rebuilds the list without the value; the number removed.
  int32_t RemoveAll(const T& AValeur) {
    TEMPLATE_LISTE reste;
    for (int32_t i = 0; i < FCount; ++i)
      if (!TOrdre::Egaux((*FItems)[static_cast<size_t>(i)], AValeur)) reste.Add((*FItems)[static_cast<size_t>(i)]);
    const int32_t retires = FCount - reste.FCount;
    *this = std::move(reste);
    return retires;
  }
  // The first equal position from AStart (negative from the end; a start before the list scans from
  // 0), or -(count + 1).
  int32_t IndexOf(const T& AValeur, int32_t AStart = 0) const {
    int32_t i = std::max(AStart < 0 ? FCount + AStart : AStart, 0);
    for (const T* a = this->Debut(); i < FCount; ++i)
      if (TOrdre::Egaux(a[i], AValeur)) return i;
    return -(FCount + 1);
  }
  bool Contains(const T& AValeur) const { return IndexOf(AValeur) >= 0; }
  void SetItem(int32_t APosition, T AValeur) {
    const int32_t p = APosition < 0 ? FCount + APosition : APosition;
    if (p < 0 || p >= FCount) detail::LeverErreurEtendue();
    this->RendreUnique();
    this->Elements()[p] = std::move(AValeur);
  }

  // Shrinks the storage to the count and hands it out, shared with the list.
  TStockageListe<T> TrimAndGetArray() {
    if (FCount == 0) {
      FItems.reset();
      return std::make_shared<std::vector<T>>();
    }
    if (this->Longueur() != FCount || FItems.use_count() > 1) this->Reallouer(FCount);
    return FItems;
  }
  void FromArray(std::span<const T> ATableau) {
    FItems = Base::Copie(ATableau.data(), static_cast<int32_t>(ATableau.size()), static_cast<int32_t>(ATableau.size()));
    FCount = static_cast<int32_t>(ATableau.size());
  }
  // The other list's count and a copy of its whole storage.
  void Assign(const TEMPLATE_LISTE& AAutre) { this->CopierDe(AAutre); }
  // Gives the other list this count and this storage, shared or copied.
  void AssignTo(bool APartager, TEMPLATE_LISTE& AAutre) const {
    if (APartager)
      AAutre.FItems = FItems;
    else
      AAutre.FItems = Base::Copie(this->Debut(), FCount, this->Longueur());
    AAutre.FCount = FCount;
  }
  void AssignValues(std::span<const T> AValeurs) {
    const TStockageListe<T> ancien = std::move(FItems);  // the values may live in the former storage
    FCount = 0;
    AddValues(AValeurs);
  }
  void AssignValues(std::initializer_list<T> AValeurs) {
    AssignValues(std::span<const T>(AValeurs.begin(), AValeurs.size()));
  }

  bool Equals(const TEMPLATE_LISTE& AAutre) const {
    if (FCount != AAutre.FCount) return false;
    const T* a = this->Debut();
    const T* b = AAutre.Debut();
    for (int32_t i = 0; i < FCount; ++i)
      if (!TOrdre::Egaux(a[i], b[i])) return false;
    return true;
  }
  bool NotEquals(const TEMPLATE_LISTE& AAutre) const { return !Equals(AAutre); }
  bool operator==(const TEMPLATE_LISTE& AAutre) const { return Equals(AAutre); }

  // AResultat := this list followed by the other, in a fresh storage of exactly that length.
  void ConcatTo(const TEMPLATE_LISTE& AAutre, TEMPLATE_LISTE& AResultat) const {
    const int32_t n = FCount + AAutre.FCount;
    TStockageListe<T> s = n > 0 ? std::make_shared<std::vector<T>>(static_cast<size_t>(n)) : nullptr;
    if (s) {
      std::copy(this->Debut(), this->Debut() + FCount, s->begin());
      std::copy(AAutre.Debut(), AAutre.Debut() + AAutre.FCount, s->begin() + FCount);
    }
    AResultat.FItems = std::move(s);
    AResultat.FCount = n;
  }
  // Rebuilds the list with the elements at the given positions, in that order (a position may be
  // given several times or not at all).
  void Permute(std::span<const int32_t> APositions) {
    TEMPLATE_LISTE resultat;
    for (int32_t p : APositions) {
      if (p < 0 || p >= FCount) detail::LeverErreurEtendue();
      resultat.Add((*FItems)[static_cast<size_t>(p)]);
    }
    *this = std::move(resultat);
  }
  void Permute(std::initializer_list<int32_t> APositions) {
    Permute(std::span<const int32_t>(APositions.begin(), APositions.size()));
  }

  // Sorts in place by the routine, or by the element's natural order when it is unassigned. Not
  // stable.
  void Sort(const TypeComparaison& AComparaison = {}) {
    if (FCount <= 1) return;
    this->RendreUnique();
    if (AComparaison.EstAssignee())
      TriRapide(this->Elements(), 0, FCount - 1, AComparaison);
    else
      TriRapide(this->Elements(), 0, FCount - 1, &TOrdre::Comparer);
  }

  TIterateurListeFwd GetEnumerator() const { return Base::GetEnumerator(); }

 private:
  void Agrandir() {
    if (!FItems)
      FItems = std::make_shared<std::vector<T>>(20);
    else if (this->Longueur() == FCount)
      this->Reallouer(FCount + FCount / 2 + 1);
    else
      this->RendreUnique();
  }

  // Quicksort following the pivot through the swaps; the scans also stop at the bounds, so a routine
  // that is not a consistent order cannot take them out of the list.
  template <class C>
  static void TriRapide(T* a, int32_t lo, int32_t hi, const C& comparer) {
    int32_t i;
    do {
      i = lo;
      int32_t j = hi;
      int32_t p = lo + (hi - lo) / 2;
      do {
        while (i < hi && comparer(a[i], a[p]) < 0) ++i;
        while (j > lo && comparer(a[j], a[p]) > 0) --j;
        if (i <= j) {
          if (i != j) std::swap(a[i], a[j]);
          if (p == i)
            p = j;
          else if (p == j)
            p = i;
          ++i;
          --j;
        }
      } while (i <= j);
      if (lo < j) TriRapide(a, lo, j, comparer);
      lo = i;
    } while (i < hi);
  }
};

// The set record. Growth: 6 slots at a time.
template <class T, class TOrdre = TOrdreElement<T>>
class TEMPLATE_ENSEMBLE : public detail::TBaseEnregistrement<T> {
  using Base = detail::TBaseEnregistrement<T>;
  using Base::FCount;
  using Base::FItems;

 public:
  using TElement = T;
  using TIterateurEnsembleFwd = TIterateurFwd<T>;

  // Binary search from ABorneBasse: true and the position when present, else false and the insertion
  // point.
  bool Find(const T& AValeur, int32_t& APosition, int32_t ABorneBasse = 0) const {
    const T* a = this->Debut();
    int32_t lo = ABorneBasse;
    int32_t hi = FCount - 1;
    while (lo <= hi) {
      const int32_t mid = lo + (hi - lo) / 2;
      const int c = TOrdre::Comparer(a[mid], AValeur);
      if (c < 0) {
        lo = mid + 1;
      } else if (c == 0) {
        APosition = mid;
        return true;
      } else {
        hi = mid - 1;
      }
    }
    APosition = lo;
    return false;
  }

  // Inserts at the sorted place when absent; true when added.
  bool Add(T AValeur) {
    int32_t p;
    if (Find(AValeur, p)) return false;
    if (this->Longueur() == FCount)
      this->Reallouer(FCount + 6);
    else
      this->RendreUnique();
    T* a = this->Elements();
    std::move_backward(a + p, a + FCount, a + FCount + 1);
    a[p] = std::move(AValeur);
    ++FCount;
    return true;
  }
  void AddValues(std::span<const T> AValeurs) {
    for (const T& v : AValeurs) Add(v);
  }
  void AddValues(std::initializer_list<T> AValeurs) { AddValues(Vue(AValeurs)); }
  void AssignValues(std::span<const T> AValeurs) {
    TEMPLATE_ENSEMBLE resultat;
    resultat.AddValues(AValeurs);
    *this = std::move(resultat);
  }
  void AssignValues(std::initializer_list<T> AValeurs) { AssignValues(Vue(AValeurs)); }
  // The content becomes the ascending sequence (repeated values kept once); a descending step raises
  // ERangeError and leaves the set empty.
  void AssignSorted(std::span<const T> AValeurs) {
    const int32_t n = static_cast<int32_t>(AValeurs.size());
    TStockageListe<T> s = n > 0 ? std::make_shared<std::vector<T>>(static_cast<size_t>(n)) : nullptr;
    int32_t compte = 0;
    for (int32_t i = 0; i < n; ++i) {
      if (i > 0) {
        const int c = TOrdre::Comparer(AValeurs[i - 1], AValeurs[i]);
        if (c == 0) continue;
        if (c > 0) {
          FItems = std::move(s);
          FCount = 0;
          detail::LeverErreurListeNonTriee();
        }
      }
      (*s)[static_cast<size_t>(compte++)] = AValeurs[i];
    }
    FItems = std::move(s);
    FCount = compte;
  }
  void AssignSorted(std::initializer_list<T> AValeurs) { AssignSorted(Vue(AValeurs)); }
  // True when the value was present (and is now removed).
  bool Remove(const T& AValeur) {
    int32_t p;
    if (!Find(AValeur, p)) return false;
    this->RendreUnique();
    this->Retirer(p);
    return true;
  }
  bool Contains(const T& AValeur) const {
    int32_t p;
    return FCount > 0 && Find(AValeur, p);
  }
  // The position of the value, or -(count + 1).
  int32_t IndexOf(const T& AValeur) const {
    int32_t p;
    return Find(AValeur, p) ? p : -(FCount + 1);
  }

  void Assign(const TEMPLATE_ENSEMBLE& AAutre) { this->CopierDe(AAutre); }
  void AssignTo(bool APartager, TEMPLATE_ENSEMBLE& AAutre) const {
    if (APartager)
      AAutre.FItems = FItems;
    else
      AAutre.FItems = Base::Copie(this->Debut(), FCount, this->Longueur());
    AAutre.FCount = FCount;
  }

  // The number of elements added.
  int32_t Union(const TEMPLATE_ENSEMBLE& AAutre) {
    const int32_t avant = FCount;
    TEMPLATE_ENSEMBLE resultat;
    MakeUnion(*this, AAutre, resultat);
    *this = std::move(resultat);
    return FCount - avant;
  }
  void UnionValues(std::span<const T> AValeurs) {
    TEMPLATE_ENSEMBLE autre;
    autre.AddValues(AValeurs);
    Union(autre);
  }
  void UnionValues(std::initializer_list<T> AValeurs) { UnionValues(Vue(AValeurs)); }
  // Keeps the elements absent from the other set; the number removed.
  int32_t Subtract(const TEMPLATE_ENSEMBLE& AAutre) {
    const int32_t avant = FCount;
    TEMPLATE_ENSEMBLE resultat;
    MakeDifference(*this, AAutre, resultat);
    *this = std::move(resultat);
    return avant - FCount;
  }
  void Intersect(const TEMPLATE_ENSEMBLE& AAutre) {
    TEMPLATE_ENSEMBLE resultat;
    MakeIntersection(*this, AAutre, resultat);
    *this = std::move(resultat);
  }
  void IntersectValues(std::span<const T> AValeurs) {
    TEMPLATE_ENSEMBLE autre;
    autre.AddValues(AValeurs);
    Intersect(autre);
  }
  void IntersectValues(std::initializer_list<T> AValeurs) { IntersectValues(Vue(AValeurs)); }

  bool Equals(const TEMPLATE_ENSEMBLE& AAutre) const {
    return EqualsValues(std::span<const T>(AAutre.Debut(), static_cast<size_t>(AAutre.FCount)));
  }
  bool operator==(const TEMPLATE_ENSEMBLE& AAutre) const { return Equals(AAutre); }
  // The set holds exactly these values, in this order.
  bool EqualsValues(std::span<const T> AValeurs) const {
    if (static_cast<size_t>(FCount) != AValeurs.size()) return false;
    const T* a = this->Debut();
    for (int32_t i = 0; i < FCount; ++i)
      if (TOrdre::Comparer(a[i], AValeurs[static_cast<size_t>(i)]) != 0) return false;
    return true;
  }
  bool EqualsValues(std::initializer_list<T> AValeurs) const { return EqualsValues(Vue(AValeurs)); }
  // Every element of the other set is in this one.
  bool ContainsAll(const TEMPLATE_ENSEMBLE& AAutre) const { return EstInclus(AAutre, *this); }
  // Every element of this set is in the other one.
  bool IsSubsetOf(const TEMPLATE_ENSEMBLE& AAutre) const { return EstInclus(*this, AAutre); }

  // Merges; the result may be one of the inputs.
  static void MakeUnion(const TEMPLATE_ENSEMBLE& A, const TEMPLATE_ENSEMBLE& B, TEMPLATE_ENSEMBLE& AResultat) {
    TEMPLATE_ENSEMBLE r;
    r.Reallouer(A.FCount + B.FCount);
    const T* a = A.Debut();
    const T* b = B.Debut();
    int32_t i = 0, j = 0, n = 0;
    while (i < A.FCount && j < B.FCount) {
      const int c = TOrdre::Comparer(a[i], b[j]);
      if (c < 0) {
        r.Elements()[n++] = a[i++];
      } else if (c > 0) {
        r.Elements()[n++] = b[j++];
      } else {
        r.Elements()[n++] = a[i++];
        ++j;
      }
    }
    while (i < A.FCount) r.Elements()[n++] = a[i++];
    while (j < B.FCount) r.Elements()[n++] = b[j++];
    r.FCount = n;
    AResultat = std::move(r);
  }
  static void MakeIntersection(const TEMPLATE_ENSEMBLE& A, const TEMPLATE_ENSEMBLE& B, TEMPLATE_ENSEMBLE& AResultat) {
    TEMPLATE_ENSEMBLE r;
    r.Reallouer(std::max(A.FCount, B.FCount));
    const T* a = A.Debut();
    const T* b = B.Debut();
    int32_t i = 0, j = 0, n = 0;
    while (i < A.FCount && j < B.FCount) {
      const int c = TOrdre::Comparer(a[i], b[j]);
      if (c == 0) {
        r.Elements()[n++] = a[i++];
        ++j;
      } else if (c < 0) {
        ++i;
      } else {
        ++j;
      }
    }
    r.FCount = n;
    AResultat = std::move(r);
  }
  // The elements of A absent from B, in order.
  static void MakeDifference(const TEMPLATE_ENSEMBLE& A, const TEMPLATE_ENSEMBLE& B, TEMPLATE_ENSEMBLE& AResultat) {
    TEMPLATE_ENSEMBLE r;
    r.Reallouer(A.FCount);
    const T* a = A.Debut();
    int32_t p = 0, n = 0;
    for (int32_t i = 0; i < A.FCount; ++i)
      if (!B.Find(a[i], p, p)) r.Elements()[n++] = a[i];
    r.FCount = n;
    AResultat = std::move(r);
  }

  TIterateurEnsembleFwd GetEnumerator() const { return Base::GetEnumerator(); }

 private:
  static std::span<const T> Vue(std::initializer_list<T> AValeurs) {
    return std::span<const T>(AValeurs.begin(), AValeurs.size());
  }
  // Every element of AInterieur is in AExterieur, each search starting where the previous one ended.
  static bool EstInclus(const TEMPLATE_ENSEMBLE& AInterieur, const TEMPLATE_ENSEMBLE& AExterieur) {
    if (AExterieur.FCount < AInterieur.FCount) return false;
    const T* s = AInterieur.Debut();
    int32_t p = 0;
    for (int32_t i = 0; i < AInterieur.FCount; ++i)
      if (!AExterieur.Find(s[i], p, p)) return false;
    return true;
  }
};

using ListeCardinal = TEMPLATE_LISTE<uint32_t>;
using ListeString = TEMPLATE_LISTE<std::string>;
using ListeObjet = TEMPLATE_LISTE<TObject*>;
using EnsembleCardinal = TEMPLATE_ENSEMBLE<uint32_t>;
using EnsembleString = TEMPLATE_ENSEMBLE<std::string>;

extern template class TEMPLATE_LISTE<uint32_t>;
extern template class TEMPLATE_LISTE<std::string>;
extern template class TEMPLATE_LISTE<TObject*>;
extern template class TEMPLATE_ENSEMBLE<uint32_t>;
extern template class TEMPLATE_ENSEMBLE<std::string>;

}  // namespace nv
