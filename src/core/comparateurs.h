// Per-type comparison routines and the three process-wide registries of per-type routines.
//
// A comparison routine (`TComparateur_`) compares two values of one type given by address and answers
// -1, 0 or 1. `TBaseComparer` holds the routines of the simple types; each reads exactly the bytes of
// its type (1, 2, 4 or 8, or the 10-byte extended real), so a routine must only be given values of
// the width it names.
//
// A type chooses its own routines by declaring attributes (`AttributsType<T>`, see type_info.h) that
// name declaring classes: a comparer declaring class derives from `TComparerDecl` and offers
// `static constexpr TComparateur_ GetComparateur()`; a text-form declaring class offers static
// `ToStringRepr` and `FromStrinRepr`. `DefaultComparer<Decl>()` and `DefaultStringRepr<Decl>()` turn
// a declaring class into the attribute's value (the serialiser's counterpart is in serialiseurs.h).
//
// Registries: `TSingletonInfosGlobales<T, TCalcul>` caches, per type information, the value computed
// once by `TCalcul::CalculerInfo` (a nil answer is cached too: the type is not examined again). The
// three instances answer the comparer, the serialiser and the text form of a type: the type's
// attribute when it declares one, otherwise a default chosen by its kind and size (see comparateurs.cpp).
// Each cache is created on first use and freed by the finalisation sweep of the singleton classes;
// entries are never removed before that. The registries are filled while units and tables are
// initialised, on the main thread, and take no lock.
#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <unordered_map>

#include "core/objet_interfacable.h"
#include "core/type_info.h"

namespace nv {

// The text form of a type: the routines of its declaring class (nil: the type has none).
using TClassStringReprDecl = const TStringReprDecl*;

class TBaseComparer : public TClasseNonInstanciable {
 public:
  // One unsigned byte.
  static int ComparerAnsiChar(const void* AValeur1, const void* AValeur2);
  static int ComparerBoolean(const void* AValeur1, const void* AValeur2);
  static int ComparerByte(const void* AValeur1, const void* AValeur2);
  // One signed byte.
  static int ComparerShortInt(const void* AValeur1, const void* AValeur2);
  // One unsigned 16-bit value (a UTF-16 code unit for Char).
  static int ComparerChar(const void* AValeur1, const void* AValeur2);
  static int ComparerWord(const void* AValeur1, const void* AValeur2);
  // One signed 16-bit value.
  static int ComparerSmallInt(const void* AValeur1, const void* AValeur2);
  static int ComparerCardinal(const void* AValeur1, const void* AValeur2);
  static int ComparerInteger(const void* AValeur1, const void* AValeur2);
  static int ComparerLongInt(const void* AValeur1, const void* AValeur2);
  // 64-bit reals in exact order (a NaN sorts first and equals any NaN).
  static int ComparerDate(const void* AValeur1, const void* AValeur2);
  static int ComparerDouble(const void* AValeur1, const void* AValeur2);
  // Two dates by year * 12 + month only.
  static int ComparerMois(const void* AValeur1, const void* AValeur2);
  // 64-bit reals with tolerance: identical bit patterns are equal; otherwise equal when they differ by
  // at most max(min(|a|, |b|) * 1E-12, 1E-12); otherwise ordered (a NaN sorts first).
  static int ComparerReal(const void* AValeur1, const void* AValeur2);
  // The same tolerance for the 4-byte and the extended reals.
  static int ComparerSingle(const void* AValeur1, const void* AValeur2);
  static int ComparerExtended(const void* AValeur1, const void* AValeur2);
  // ANSI short strings of capacity 255 (length byte, then the characters), by the locale collation,
  // case-sensitive and ignoring case.
  static int ComparerShortString(const void* AValeur1, const void* AValeur2);
  static int ComparerShortTexte(const void* AValeur1, const void* AValeur2);
  // std::string values by the locale collation, case-sensitive and ignoring case.
  static int ComparerString(const void* AValeur1, const void* AValeur2);
  static int ComparerTexte(const void* AValeur1, const void* AValeur2);

  // Byte by byte: -1 or 1 at the first difference, 0 when the ALongueur bytes are equal.
  static int ComparerOctets(const void* AOctets1, const void* AOctets2, size_t ALongueur);
};

// Two texts by the user locale's collation (French): case-sensitive, or ignoring case (accents
// still count). -1, 0 or 1.
int ComparerTextesLocale(std::string_view ATexte1, std::string_view ATexte2, bool ASensibleCasse);

// Base of the comparer declaring classes. A descendant offers
//   static constexpr TComparateur_ GetComparateur();
class TComparerDecl : public TBaseComparer {};

template <class TDecl>
concept DeclComparateur = std::derived_from<TDecl, TComparerDecl> && requires {
  { TDecl::GetComparateur() } -> std::same_as<TComparateur_>;
};
template <class TDecl>
concept DeclStringRepr = requires(const void* c, void* v, const std::string& s) {
  { TDecl::ToStringRepr(c) } -> std::same_as<std::string>;
  { TDecl::FromStrinRepr(v, s) } -> std::same_as<bool>;
};

// The value of the DefaultComparer attribute: the routine answered by the declaring class.
template <DeclComparateur TDecl>
constexpr TComparateur_ DefaultComparer() {
  return TDecl::GetComparateur();
}

template <DeclStringRepr TDecl>
inline constexpr TStringReprDecl RoutinesStringRepr{&TDecl::ToStringRepr, &TDecl::FromStrinRepr};
// The value of the DefaultStringRepr attribute: the declaring class itself (its routines).
template <DeclStringRepr TDecl>
constexpr TClassStringReprDecl DefaultStringRepr() {
  return &RoutinesStringRepr<TDecl>;
}

// A process-wide cache from a type's identity to the value TCalcul::CalculerInfo(type, size) computed
// for it on the first request.
template <class T, class TCalcul>
class TSingletonInfosGlobales : public TClasseFinalisable {
 public:
  // The cached value; on a miss, CalculerInfo is called and its answer cached (nil included). A nil
  // type information answers nil and is not cached.
  static T GetInfo(const TTypeInfo* AInfo, int32_t ATaille) {
    if (!AInfo) return T{};
    auto& infos = Infos();
    auto it = infos.find(AInfo);
    if (it != infos.end()) return it->second;
    T valeur = TCalcul::CalculerInfo(AInfo, ATaille);
    Infos().emplace(AInfo, valeur);
    return valeur;
  }
  // Whether the type has been examined.
  static bool EstConnu(const TTypeInfo* AInfo) { return FInfos && FInfos->contains(AInfo); }
  static void Finaliser() {
    delete FInfos;
    FInfos = nullptr;
  }

 private:
  static std::unordered_map<const TTypeInfo*, T>& Infos() {
    if (!FInfos) {
      FInfos = new std::unordered_map<const TTypeInfo*, T>();
      TClasseFinalisable::AjouterClasse(&TSingletonInfosGlobales::Finaliser);
    }
    return *FInfos;
  }

  inline static std::unordered_map<const TTypeInfo*, T>* FInfos = nullptr;
};

// The comparer of a type: its DefaultComparer attribute, else the default of its kind and size.
class TInfosGlobalesComparateurs : public TSingletonInfosGlobales<TComparateur_, TInfosGlobalesComparateurs> {
 public:
  static TComparateur_ CalculerInfo(const TTypeInfo* AInfo, int32_t ATaille);
};

// The serialiser of a type: its DefaultSerializer attribute, else the default of its kind and size.
class TInfosGlobalesSerialiseurs : public TSingletonInfosGlobales<TSerialiseur_, TInfosGlobalesSerialiseurs> {
 public:
  static TSerialiseur_ CalculerInfo(const TTypeInfo* AInfo, int32_t ATaille);
};

// The text form of a type: its DefaultStringRepr attribute, else none.
class TInfosGlobalesStringRepr : public TSingletonInfosGlobales<TClassStringReprDecl, TInfosGlobalesStringRepr> {
 public:
  static TClassStringReprDecl CalculerInfo(const TTypeInfo* AInfo, int32_t ATaille);
};

}  // namespace nv
