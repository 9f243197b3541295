// The order and stream form of the key and value types of the mappings.
//
// `TOrdreMapping<T>` is the order of the list records for numbers and strings, and for sets: the set
// with fewer elements first, then the first differing element decides. `TFormeMapping<T>` writes and
// reads one value through a formatter and answers the formatter's result (-1 sticks). A unit that maps
// a type of its own specialises both. Stateless and thread-safe.
#pragma once

#include <cstdint>
#include <string>
#include <type_traits>

#include "core/flux.h"
#include "core/formatter.h"
#include "core/listes.h"

namespace nv {

inline constexpr const char* MsgMappingInvalide = "Contenu de mapping invalide dans le flux";

// The order of a key or value type: that of the list records, and for sets: the set with fewer
// elements first, then the first differing element in ascending order decides.
template <class T>
struct TOrdreMapping : TOrdreElement<T> {};

template <class T, class O>
struct TOrdreMapping<TEMPLATE_ENSEMBLE<T, O>> {
  static int Comparer(const TEMPLATE_ENSEMBLE<T, O>& A, const TEMPLATE_ENSEMBLE<T, O>& B) {
    if (A.Count() != B.Count()) return A.Count() < B.Count() ? -1 : 1;
    for (int32_t i = 0; i < A.Count(); ++i) {
      const int c = O::Comparer(A.GetItem(i), B.GetItem(i));
      if (c != 0) return c < 0 ? -1 : 1;
    }
    return 0;
  }
  static bool Egaux(const TEMPLATE_ENSEMBLE<T, O>& A, const TEMPLATE_ENSEMBLE<T, O>& B) { return Comparer(A, B) == 0; }
};

// The stream form of a key or value type; answers the formatter's result (-1 sticks).
template <class T>
struct TFormeMapping;

template <>
struct TFormeMapping<uint32_t> {
  static int32_t Ecrire(IFormatterTypesSimples* F, uint32_t V) { return F->WriteCardinal(V); }
  static int32_t Lire(IFormatterTypesSimples* F, uint32_t& V) { return F->ReadCardinal(V); }
};
template <>
struct TFormeMapping<int32_t> {
  static int32_t Ecrire(IFormatterTypesSimples* F, int32_t V) { return F->WriteInteger(V); }
  static int32_t Lire(IFormatterTypesSimples* F, int32_t& V) { return F->ReadInteger(V); }
};
template <>
struct TFormeMapping<std::string> {
  static int32_t Ecrire(IFormatterTypesSimples* F, const std::string& V) { return F->WriteString(V); }
  static int32_t Lire(IFormatterTypesSimples* F, std::string& V) { return F->ReadString(V); }
};
// A set: its count (Integer), then its elements ascending. A reader refuses a negative count and
// elements out of order (EReadError) and adds the elements one by one as they are read.
template <class T, class O>
struct TFormeMapping<TEMPLATE_ENSEMBLE<T, O>> {
  static int32_t Ecrire(IFormatterTypesSimples* F, const TEMPLATE_ENSEMBLE<T, O>& V) {
    int32_t total = F->WriteInteger(V.Count());
    for (int32_t i = 0; i < V.Count(); ++i) CumulerResultat(total, TFormeMapping<T>::Ecrire(F, V.GetItem(i)));
    return total;
  }
  static int32_t Lire(IFormatterTypesSimples* F, TEMPLATE_ENSEMBLE<T, O>& V) {
    int32_t n = 0;
    int32_t total = F->ReadInteger(n);
    if (total < 0) return total;
    if (n < 0) throw EReadError(MsgMappingInvalide);
    TEMPLATE_ENSEMBLE<T, O> lu;
    for (int32_t i = 0; i < n; ++i) {
      T element{};
      CumulerResultat(total, TFormeMapping<T>::Lire(F, element));
      if (total < 0) return total;
      if (i > 0 && O::Comparer(lu.GetItem(-1), element) >= 0) throw EReadError(MsgMappingInvalide);
      lu.Add(std::move(element));
    }
    V = std::move(lu);
    return total;
  }
};

namespace detail {
template <class T>
struct EstEnsembleMapping : std::false_type {};
template <class T, class O>
struct EstEnsembleMapping<TEMPLATE_ENSEMBLE<T, O>> : std::true_type {};
}  // namespace detail

}  // namespace nv
