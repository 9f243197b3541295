// The value types of the associations and the policy of each key or value type: order, equality,
// release, the value a reader starts from, and the stream form.
//
// `TypeByteSet` (a set of 0..255) and the list of numbers and week domains are plain values.
// `TTypeAssoc<T>` gathers what the association template needs of T; a unit that associates a type of
// its own specialises it with the same members. Everything here is stateless and thread-safe.
#pragma once

#include <bit>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "core/domaine.h"
#include "core/formatter.h"
#include "core/listes.h"

namespace nv {

// A set of the numbers 0..255 (32 bytes, bit e of byte e div 8 is element e).
struct TypeByteSet {
  uint8_t Octets[32] = {};

  bool Contient(uint8_t AElement) const { return (Octets[AElement >> 3] >> (AElement & 7) & 1) != 0; }
  void Inclure(uint8_t AElement) {
    Octets[AElement >> 3] = static_cast<uint8_t>(Octets[AElement >> 3] | 1u << (AElement & 7));
  }
  void Exclure(uint8_t AElement) {
    Octets[AElement >> 3] = static_cast<uint8_t>(Octets[AElement >> 3] & ~(1u << (AElement & 7)));
  }
  bool EstVide() const {
    for (uint8_t o : Octets)
      if (o) return false;
    return true;
  }
  bool operator==(const TypeByteSet&) const = default;
  // Union, difference and intersection.
  friend TypeByteSet operator+(const TypeByteSet& a, const TypeByteSet& b) {
    return Combiner(a, b, [](uint8_t x, uint8_t y) { return x | y; });
  }
  friend TypeByteSet operator-(const TypeByteSet& a, const TypeByteSet& b) {
    return Combiner(a, b, [](uint8_t x, uint8_t y) { return x & ~y; });
  }
  friend TypeByteSet operator*(const TypeByteSet& a, const TypeByteSet& b) {
    return Combiner(a, b, [](uint8_t x, uint8_t y) { return x & y; });
  }

  // The element order: the first element 0..255 held by exactly one of the sets decides (-1 when A
  // holds it); equal sets give 0.
  static int Comparer(const TypeByteSet& A, const TypeByteSet& B) {
    for (int i = 0; i < 32; ++i) {
      const unsigned difference = static_cast<unsigned>(A.Octets[i] ^ B.Octets[i]);
      if (difference) return (A.Octets[i] >> std::countr_zero(difference) & 1) ? -1 : 1;
    }
    return 0;
  }

 private:
  template <class F>
  static TypeByteSet Combiner(const TypeByteSet& a, const TypeByteSet& b, F f) {
    TypeByteSet r;
    for (int i = 0; i < 32; ++i) r.Octets[i] = static_cast<uint8_t>(f(a.Octets[i], b.Octets[i]));
    return r;
  }
};

// One entry of the list of numbers and week domains answered by TAssociationCardinalDomaine.GetListe.
struct TypeNumeroEtDomaine {
  uint32_t Numero = 0;
  TypeDomaine Domaine;
  int32_t NbOccurrences = 0;
};
using TypeNumerosEtDomaines = std::vector<TypeNumeroEtDomaine>;

// The policy of one key or value type: order (-1, 0, 1), equality, the value a reader starts from,
// whether the default travels with the association (it is an argument of the public constructor),
// whether values are objects (released by freeing them), and the stream form.
template <class T>
struct TTypeAssoc;

namespace detail {
template <class T>
int ComparerNaturel(const T& A, const T& B) {
  return A < B ? -1 : (B < A ? 1 : 0);
}
}  // namespace detail

template <>
struct TTypeAssoc<uint32_t> {
  static constexpr bool DefautTransmis = true;
  static constexpr bool EstObjet = false;
  static uint32_t DefautInitial() { return 0; }
  static int Comparer(uint32_t A, uint32_t B) { return detail::ComparerNaturel(A, B); }
  static bool Egaux(uint32_t A, uint32_t B) { return A == B; }
  static void Liberer(uint32_t&) {}
  static int32_t Ecrire(IFormatter* F, uint32_t V, TypeClasseFormatSerialisation) { return F->WriteCardinal(V); }
  static int32_t Lire(IFormatter* F, uint32_t& V, TypeClasseFormatSerialisation) { return F->ReadCardinal(V); }
};

template <>
struct TTypeAssoc<int64_t> {
  static constexpr bool DefautTransmis = true;
  static constexpr bool EstObjet = false;
  static int64_t DefautInitial() { return 0; }
  static int Comparer(int64_t A, int64_t B) { return detail::ComparerNaturel(A, B); }
  static bool Egaux(int64_t A, int64_t B) { return A == B; }
  static void Liberer(int64_t&) {}
  static int32_t Ecrire(IFormatter* F, int64_t V, TypeClasseFormatSerialisation) { return F->WriteInt64(V); }
  static int32_t Lire(IFormatter* F, int64_t& V, TypeClasseFormatSerialisation) { return F->ReadInt64(V); }
};

// Ascending numbers; NaNs (which have no order) are equal to one another and sort after every number,
// so that a NaN cannot break the sorted indexes.
template <>
struct TTypeAssoc<double> {
  static constexpr bool DefautTransmis = true;
  static constexpr bool EstObjet = false;
  static double DefautInitial() { return 0.0; }
  static int Comparer(double A, double B) {
    const bool na = std::isnan(A), nb = std::isnan(B);
    if (na || nb) return na == nb ? 0 : (na ? 1 : -1);
    return detail::ComparerNaturel(A, B);
  }
  static bool Egaux(double A, double B) { return Comparer(A, B) == 0; }
  static void Liberer(double&) {}
  static int32_t Ecrire(IFormatter* F, double V, TypeClasseFormatSerialisation) { return F->WriteDouble(V); }
  static int32_t Lire(IFormatter* F, double& V, TypeClasseFormatSerialisation) { return F->ReadDouble(V); }
};

// Texts in the ordinal order of their UTF-16 code units, case-sensitive.
template <>
struct TTypeAssoc<std::string> {
  static constexpr bool DefautTransmis = true;
  static constexpr bool EstObjet = false;
  static std::string DefautInitial() { return {}; }
  static int Comparer(const std::string& A, const std::string& B) { return ComparerOrdinalUtf16(A, B); }
  static bool Egaux(const std::string& A, const std::string& B) { return A == B; }
  static void Liberer(std::string&) {}
  static int32_t Ecrire(IFormatter* F, const std::string& V, TypeClasseFormatSerialisation) {
    return F->WriteString(V);
  }
  static int32_t Lire(IFormatter* F, std::string& V, TypeClasseFormatSerialisation) { return F->ReadString(V); }
};

// Objects by address (identity). As values they travel whole (class name and content, in the format
// in use) and are released by freeing them; as keys they cannot travel (see the template).
template <>
struct TTypeAssoc<TObject*> {
  static constexpr bool DefautTransmis = false;
  static constexpr bool EstObjet = true;
  static TObject* DefautInitial() { return nullptr; }
  static int Comparer(const TObject* A, const TObject* B) {
    return detail::ComparerNaturel(reinterpret_cast<uintptr_t>(A), reinterpret_cast<uintptr_t>(B));
  }
  static bool Egaux(const TObject* A, const TObject* B) { return A == B; }
  static void Liberer(TObject*& V) { nv::Liberer(V); }
  static int32_t Ecrire(IFormatter* F, TObject* V, TypeClasseFormatSerialisation AFormat) {
    F->SerialiserObjet(V, AFormat);
    return 0;
  }
  static int32_t Lire(IFormatter* F, TObject*& V, TypeClasseFormatSerialisation AFormat) {
    V = F->DeserialiserObjet(AFormat);
    return 0;
  }
};

// Class references by address; they travel by the name of their class meta-information. The default
// is the root class.
template <>
struct TTypeAssoc<const TClasse*> {
  static constexpr bool DefautTransmis = false;
  static constexpr bool EstObjet = false;
  static const TClasse* DefautInitial() { return &TObject::ClasseStatique(); }
  static int Comparer(const TClasse* A, const TClasse* B) {
    return detail::ComparerNaturel(reinterpret_cast<uintptr_t>(A), reinterpret_cast<uintptr_t>(B));
  }
  static bool Egaux(const TClasse* A, const TClasse* B) { return A == B; }
  static void Liberer(const TClasse*&) {}
  static int32_t Ecrire(IFormatter* F, const TClasse* V, TypeClasseFormatSerialisation) { return F->WriteTClass(V); }
  static int32_t Lire(IFormatter* F, const TClasse*& V, TypeClasseFormatSerialisation) { return F->ReadTClass(V); }
};

// Week domains: week order (the first week 1..52 held by only one of them decides), equality on weeks
// 1 to 52, the empty domain as default; one 64-bit integer on the stream.
template <>
struct TTypeAssoc<TypeDomaine> {
  static constexpr bool DefautTransmis = false;
  static constexpr bool EstObjet = false;
  static TypeDomaine DefautInitial() { return TypeDomaine::DomaineVide(); }
  static int Comparer(const TypeDomaine& A, const TypeDomaine& B) { return ComparerDomainesCompat(&A, &B); }
  static bool Egaux(const TypeDomaine& A, const TypeDomaine& B) { return A == B; }
  static void Liberer(TypeDomaine&) {}
  static int32_t Ecrire(IFormatter* F, const TypeDomaine& V, TypeClasseFormatSerialisation) {
    return F->WriteInt64(static_cast<int64_t>(V.Valeur()));
  }
  static int32_t Lire(IFormatter* F, TypeDomaine& V, TypeClasseFormatSerialisation) {
    int64_t valeur = 0;
    const int32_t r = F->ReadInt64(valeur);
    if (r >= 0) V = TypeDomaine::DepuisValeur(static_cast<uint64_t>(valeur));
    return r;
  }
};

// Byte sets: element order, the empty set as default; four 64-bit integers (the 32 bytes) on the
// stream.
template <>
struct TTypeAssoc<TypeByteSet> {
  static constexpr bool DefautTransmis = false;
  static constexpr bool EstObjet = false;
  static TypeByteSet DefautInitial() { return {}; }
  static int Comparer(const TypeByteSet& A, const TypeByteSet& B) { return TypeByteSet::Comparer(A, B); }
  static bool Egaux(const TypeByteSet& A, const TypeByteSet& B) { return A == B; }
  static void Liberer(TypeByteSet&) {}
  static int32_t Ecrire(IFormatter* F, const TypeByteSet& V, TypeClasseFormatSerialisation);
  static int32_t Lire(IFormatter* F, TypeByteSet& V, TypeClasseFormatSerialisation);
};

}  // namespace nv
