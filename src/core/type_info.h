// Run-time type information, declared in C++.
//
// Records, enumerations and the other value types that are compared, serialised or dumped field by field
// describe themselves here once, and `InfoType<T>()` answers a `TTypeInfo` that the field information,
// the per-type registries and the formatters read (kind, size, ordinal bounds, enumeration names,
// element types, record fields with their offsets).
//
// How a type declares itself:
//   NV_ENUM(TypeJour, uint8_t, Lundi, Mardi)          // in its namespace: the enum class and its names
//
//   struct TypeArticle { uint32_t Ident; TypeNom Nom; TTableauEnum<TypeJour, int32_t> Heures; };
//   NV_RECORD(TypeArticle, Ident, Nom, Heures)        // fields in declaration order, in nv or qualified
//
// A type may also carry "attributes": the comparison, serialisation and text-form routines it chooses
// for itself, by specialising `AttributsType<T>` (see below); the registries take them before the
// defaults by kind.
//
// Invariants: one `TTypeInfo` per C++ type, built on first use and never freed (identity by address);
// records must be standard-layout (offsets are `offsetof`).
#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <limits>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "core/guid.h"
#include "core/objet.h"

namespace nv {

enum class TTypeKind : uint8_t {
  tkUnknown,
  tkInteger,
  tkChar,
  tkEnumeration,
  tkFloat,
  tkString,
  tkSet,
  tkClass,
  tkMethod,
  tkWChar,
  tkLString,
  tkWString,
  tkVariant,
  tkArray,
  tkRecord,
  tkInterface,
  tkInt64,
  tkDynArray,
  tkUString,
  tkClassRef,
  tkPointer,
  tkProcedure
};
// "tkRecord" and its siblings.
const char* NomTypeKind(TTypeKind kind);

// Storage of an ordinal value.
enum class TOrdType : uint8_t { otSByte, otUByte, otSWord, otUWord, otSLong, otULong };
enum class TFloatType : uint8_t { ftSingle, ftDouble, ftExtended, ftComp, ftCurr };

struct IFormatterTypesSimples;

enum class TypeModeSerialisation : uint8_t { mSerialise, mDeserialise };
// Compares two values of one type given by address: -1, 0 or 1.
using TComparateur_ = int (*)(const void* AValeur1, const void* AValeur2);
// An order-keeping image of a value for its type's comparer: 0 when the value has none, else an image
// with its high bit set, so that two values whose images differ compare as the images do (unsigned), and
// two values of the same image whose lowest seven bits are 0 are equal (the image holds the whole value).
using TImageOrdre_ = uint64_t (*)(const void* AValeur);
// Writes (mSerialise) or reads (mDeserialise) the value at AContenu; answers the formatter's result.
using TSerialiseur_ = int32_t (*)(TypeModeSerialisation AMode, void* AContenu, IFormatterTypesSimples* AFormatter);
// The text form of a type: its routines, given by the declaring class.
struct TStringReprDecl {
  std::string (*ToStringRepr)(const void* AContenu);
  bool (*FromStrinRepr)(void* AContenu, const std::string& ARepr);  // nullptr: parsing not offered
};

struct TTypeInfo;

// One field of a record: its name, offset from the start of the record, type (nullptr when its type
// has no type information) and size in bytes.
struct TChampType {
  const char* Nom;
  size_t Offset;
  size_t Taille;
  const TTypeInfo* Type;
};

struct TTypeInfo {
  std::string Nom;
  TTypeKind Kind = TTypeKind::tkUnknown;
  int32_t Taille = 0;  // bytes of one value in memory

  // Ordinals (integer, character, enumeration): storage and bounds.
  TOrdType OrdType = TOrdType::otSLong;
  int64_t Min = 0;
  int64_t Max = 0;
  std::vector<std::string> NomsValeurs;  // enumeration: the names of Min..Max

  TFloatType FloatType = TFloatType::ftDouble;

  // Set: the element type; static and dynamic arrays: the element type.
  const TTypeInfo* TypeElement = nullptr;
  // Static array: the index type (an enumeration, or nullptr for integer bounds 0..NbElements-1).
  const TTypeInfo* TypeIndice = nullptr;
  int32_t NbElements = 0;

  // Dynamic arrays (std::vector<T>): length, resizing, and the address of element i.
  size_t (*Longueur)(const void* ATableau) = nullptr;
  void (*Redimensionner)(void* ATableau, size_t ALongueur) = nullptr;
  void* (*Element)(void* ATableau, size_t AIndice) = nullptr;

  // Records: the fields in declaration order.
  std::vector<TChampType> Champs;

  // Attributes declared by the type (nullptr when none).
  TComparateur_ Comparateur = nullptr;
  TSerialiseur_ Serialiseur = nullptr;
  const TStringReprDecl* StringRepr = nullptr;
  // The images of the values for Comparateur (nullptr when the type gives none).
  TImageOrdre_ ImageOrdre = nullptr;
};

// Attributes a type may declare by specialising this template:
//   template <> struct AttributsType<TypeX> {
//     static constexpr TComparateur_ Comparateur = &ComparerX;
//     static constexpr TSerialiseur_ Serialiseur = nullptr;
//     static constexpr const TStringReprDecl* StringRepr = nullptr;
//   };
// and, optionally, `static constexpr TImageOrdre_ ImageOrdre` (the images of the values for Comparateur).
template <class T>
struct AttributsType {
  static constexpr TComparateur_ Comparateur = nullptr;
  static constexpr TSerialiseur_ Serialiseur = nullptr;
  static constexpr const TStringReprDecl* StringRepr = nullptr;
};

// Each described type specialises TypeInfoDe<T> with `static const TTypeInfo* Get()`.
template <class T, class = void>
struct TypeInfoDe;

template <class T>
concept AvecTypeInfo = requires {
  { TypeInfoDe<std::remove_cv_t<T>>::Get() } -> std::convertible_to<const TTypeInfo*>;
};

template <class T>
const TTypeInfo* InfoType() {
  return TypeInfoDe<std::remove_cv_t<T>>::Get();
}
// The type information of T, or nullptr when T has none.
template <class T>
const TTypeInfo* InfoTypeOuNul() {
  if constexpr (AvecTypeInfo<T>)
    return InfoType<T>();
  else
    return nullptr;
}

namespace detail {
template <class T>
void AppliquerAttributs(TTypeInfo& info) {
  info.Comparateur = AttributsType<T>::Comparateur;
  info.Serialiseur = AttributsType<T>::Serialiseur;
  info.StringRepr = AttributsType<T>::StringRepr;
  if constexpr (requires { AttributsType<T>::ImageOrdre; }) info.ImageOrdre = AttributsType<T>::ImageOrdre;
}
template <class T>
constexpr TOrdType OrdTypeDe() {
  if constexpr (sizeof(T) == 1)
    return std::is_signed_v<T> ? TOrdType::otSByte : TOrdType::otUByte;
  else if constexpr (sizeof(T) == 2)
    return std::is_signed_v<T> ? TOrdType::otSWord : TOrdType::otUWord;
  else
    return std::is_signed_v<T> ? TOrdType::otSLong : TOrdType::otULong;
}
template <class T>
TTypeInfo* NouvelleInfo(const char* nom, TTypeKind kind) {
  auto* info = new TTypeInfo();  // lives for the whole process
  info->Nom = nom;
  info->Kind = kind;
  info->Taille = static_cast<int32_t>(sizeof(T));
  AppliquerAttributs<T>(*info);
  return info;
}
std::vector<std::string> DecouperNoms(const char* noms);
// The member pointers of a record's fields as one tuple (`Membres()`): the declaration macros write
// TupleMembres(TDebutMembres<V>{}, &T::A, &T::B, ...), one instantiation however many fields. V is the
// parameter of the member template `Membres`: the call depends on it, so the tuple is built only where
// `Membres()` is called, not where the record is declared.
template <class V>
struct TDebutMembres {};
template <class V, class... P>
constexpr std::tuple<P...> TupleMembres(TDebutMembres<V>, P... AMembres) {
  return std::tuple<P...>(AMembres...);
}
}  // namespace detail

// --- simple types -----------------------------------------------------------------------------------

#define NV_TYPE_ENTIER(T, NOM)                                        \
  template <>                                                         \
  struct TypeInfoDe<T> {                                              \
    static const TTypeInfo* Get() {                                   \
      static const TTypeInfo* info = [] {                             \
        auto* i = detail::NouvelleInfo<T>(NOM, TTypeKind::tkInteger); \
        i->OrdType = detail::OrdTypeDe<T>();                          \
        i->Min = static_cast<int64_t>(std::numeric_limits<T>::min()); \
        i->Max = static_cast<int64_t>(std::numeric_limits<T>::max()); \
        return i;                                                     \
      }();                                                            \
      return info;                                                    \
    }                                                                 \
  };
NV_TYPE_ENTIER(int8_t, "ShortInt")
NV_TYPE_ENTIER(uint8_t, "Byte")
NV_TYPE_ENTIER(int16_t, "SmallInt")
NV_TYPE_ENTIER(uint16_t, "Word")
NV_TYPE_ENTIER(int32_t, "Integer")
NV_TYPE_ENTIER(uint32_t, "Cardinal")

template <>
struct TypeInfoDe<int64_t> {
  static const TTypeInfo* Get();
};
template <>
struct TypeInfoDe<uint64_t> {
  static const TTypeInfo* Get();
};
template <>
struct TypeInfoDe<bool> {  // an enumeration (False, True) of one byte
  static const TTypeInfo* Get();
};
template <>
struct TypeInfoDe<char> {  // one ANSI character
  static const TTypeInfo* Get();
};
template <>
struct TypeInfoDe<char16_t> {  // one UTF-16 code unit
  static const TTypeInfo* Get();
};
template <>
struct TypeInfoDe<float> {
  static const TTypeInfo* Get();
};
template <>
struct TypeInfoDe<double> {
  static const TTypeInfo* Get();
};
template <>
struct TypeInfoDe<long double> {  // the 80-bit extended real, 10 bytes on files and the wire
  static const TTypeInfo* Get();
};
template <>
struct TypeInfoDe<std::string> {
  static const TTypeInfo* Get();
};
template <>
struct TypeInfoDe<TGUID> {
  static const TTypeInfo* Get();
};
template <>
struct TypeInfoDe<const TClasse*> {  // a class reference
  static const TTypeInfo* Get();
};

// --- enumerations -----------------------------------------------------------------------------------

// NV_ENUM(Type, Sous-jacent, Valeur0, Valeur1, ...) declares, where it stands (a namespace), the
// enumeration `enum class Type : Sous-jacent { Valeur0, Valeur1, ... }` and its type information from
// that one list: the names are the values as written, in order; the type's name is its qualified C++
// name ("nv::TypeJour"). A value may carry its number (`Valeur1 = 1`, where a stored byte is meant),
// which must be its position, in decimal: a list whose values would not be 0..n-1 in order, or whose
// names would not be the values', does not compile. NV_ENUM_NON_SCOPEE declares an unscoped
// enumeration (`enum Type : Sous-jacent`) the same way.
#define NV_ENUM(TYPE, SOUS_JACENT, ...) NV_DECLARER_ENUMERATION(enum class, TYPE, SOUS_JACENT, __VA_ARGS__)
#define NV_ENUM_NON_SCOPEE(TYPE, SOUS_JACENT, ...) NV_DECLARER_ENUMERATION(enum, TYPE, SOUS_JACENT, __VA_ARGS__)
// The list is found again by argument-dependent lookup, so that the type information is declared in
// the enumeration's own namespace, whichever it is (TypeInfoDe below).
#define NV_DECLARER_ENUMERATION(GENRE, TYPE, SOUS_JACENT, ...)                                        \
  GENRE TYPE : SOUS_JACENT{__VA_ARGS__};                                                              \
  static_assert(::nv::detail::ListeValeursEnPosition(#__VA_ARGS__),                                   \
                #TYPE ": each value is a name, or a name and its position in decimal (Valeur1 = 1)"); \
  [[maybe_unused]] constexpr const char* ListeValeursEnumeration(TYPE) { return #__VA_ARGS__; }

namespace detail {
constexpr bool EstBlancListe(char c) { return c == ' ' || c == '\t' || c == '\n'; }
constexpr std::string_view SansBlancsListe(std::string_view s) {
  while (!s.empty() && EstBlancListe(s.front())) s.remove_prefix(1);
  while (!s.empty() && EstBlancListe(s.back())) s.remove_suffix(1);
  return s;
}
// The name of one value of a written list ("Valeur1 = 1" gives "Valeur1").
constexpr std::string_view NomValeurEcrite(std::string_view AValeur) {
  return SansBlancsListe(AValeur.substr(0, AValeur.find('=')));
}
// Whether each value of the written list is an identifier, alone or followed by `= n` where n is its
// position in decimal (no leading zero: 010 is eight).
constexpr bool ListeValeursEnPosition(std::string_view AListe) {
  for (size_t position = 0;; ++position) {
    const size_t virgule = AListe.find(',');
    const std::string_view valeur = AListe.substr(0, virgule);
    const std::string_view nom = NomValeurEcrite(valeur);
    if (nom.empty() || (nom.front() >= '0' && nom.front() <= '9')) return false;
    for (char c : nom)
      if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_')) return false;
    if (const size_t egal = valeur.find('='); egal != std::string_view::npos) {
      const std::string_view nombre = SansBlancsListe(valeur.substr(egal + 1));
      if (nombre.empty() || (nombre.size() > 1 && nombre.front() == '0')) return false;
      size_t n = 0;
      for (char c : nombre) {
        if (c < '0' || c > '9') return false;
        n = n * 10 + static_cast<size_t>(c - '0');
      }
      if (n != position) return false;
    }
    if (virgule == std::string_view::npos) return true;
    AListe.remove_prefix(virgule + 1);
  }
}
// The names of the written list, in order.
std::vector<std::string> NomsValeursEcrites(std::string_view AListe);
// "nv::TypeJour" for the type_info of nv::TypeJour.
std::string NomQualifie(const std::type_info& AType);

template <class E>
concept EnumerationDeclaree = std::is_enum_v<E> && requires(E e) {
  { ListeValeursEnumeration(e) } -> std::same_as<const char*>;
};
}  // namespace detail

template <detail::EnumerationDeclaree E>
struct TypeInfoDe<E> {
  static const TTypeInfo* Get() {
    static const TTypeInfo* info = [] {
      const std::string nom = detail::NomQualifie(typeid(E));
      auto* i = detail::NouvelleInfo<E>(nom.c_str(), TTypeKind::tkEnumeration);
      i->OrdType = detail::OrdTypeDe<std::make_unsigned_t<std::underlying_type_t<E>>>();
      i->NomsValeurs = detail::NomsValeursEcrites(ListeValeursEnumeration(E{}));
      i->Min = 0;
      i->Max = static_cast<int64_t>(i->NomsValeurs.size()) - 1;
      return i;
    }();
    return info;
  }
};

template <class E>
concept Enumeration = std::is_enum_v<E> && AvecTypeInfo<E>;

template <class E>
size_t NbValeurs() {
  return InfoType<E>()->NomsValeurs.size();
}

// --- sets -------------------------------------------------------------------------------------------

// A set of the values of an enumeration of at most 256 values, with the memory layout of a packed
// bit set: bit v of byte v / 8 (the enumeration's minimum is 0).
template <class E, size_t N>
struct TEnsemble {
  static_assert(N >= 1 && N <= 256);
  uint8_t Octets[(N - 1) / 8 + 1] = {};

  constexpr TEnsemble() = default;
  constexpr TEnsemble(std::initializer_list<E> valeurs) {
    for (E v : valeurs) Inclure(v);
  }
  constexpr void Inclure(E v) { Octets[static_cast<size_t>(v) / 8] |= uint8_t(1u << (static_cast<size_t>(v) % 8)); }
  constexpr void Exclure(E v) { Octets[static_cast<size_t>(v) / 8] &= uint8_t(~(1u << (static_cast<size_t>(v) % 8))); }
  constexpr bool Contient(E v) const {
    return (Octets[static_cast<size_t>(v) / 8] >> (static_cast<size_t>(v) % 8)) & 1u;
  }
  constexpr bool EstVide() const {
    for (uint8_t o : Octets)
      if (o) return false;
    return true;
  }
  constexpr bool operator==(const TEnsemble&) const = default;
};

template <class E, size_t N>
struct TypeInfoDe<TEnsemble<E, N>> {
  static const TTypeInfo* Get() {
    static const TTypeInfo* info = [] {
      auto* i = detail::NouvelleInfo<TEnsemble<E, N>>("", TTypeKind::tkSet);
      i->TypeElement = InfoType<E>();
      i->Nom = "set of " + i->TypeElement->Nom;
      return i;
    }();
    return info;
  }
};

// --- static arrays ----------------------------------------------------------------------------------

// An array indexed by the values of an enumeration E that has N values.
template <class E, class T, size_t N>
struct TTableauEnum {
  T Elements[N];
  T& operator[](E e) { return Elements[static_cast<size_t>(e)]; }
  const T& operator[](E e) const { return Elements[static_cast<size_t>(e)]; }
  bool operator==(const TTableauEnum&) const = default;
};

template <class E, class T, size_t N>
struct TypeInfoDe<TTableauEnum<E, T, N>> {
  static const TTypeInfo* Get() {
    static const TTypeInfo* info = [] {
      auto* i = detail::NouvelleInfo<TTableauEnum<E, T, N>>("", TTypeKind::tkArray);
      i->TypeIndice = InfoType<E>();
      i->TypeElement = InfoTypeOuNul<T>();
      i->NbElements = static_cast<int32_t>(N);
      i->Nom = "array[" + i->TypeIndice->Nom + "]";
      return i;
    }();
    return info;
  }
};

template <class T, size_t N>
struct TypeInfoDe<T[N]> {
  static const TTypeInfo* Get() {
    static const TTypeInfo* info = [] {
      auto* i = detail::NouvelleInfo<T[N]>("array", TTypeKind::tkArray);
      i->TypeElement = InfoTypeOuNul<T>();
      i->NbElements = static_cast<int32_t>(N);
      return i;
    }();
    return info;
  }
};

// --- dynamic arrays ---------------------------------------------------------------------------------

template <class T>
struct TypeInfoDe<std::vector<T>> {
  static const TTypeInfo* Get() {
    static const TTypeInfo* info = [] {
      auto* i = detail::NouvelleInfo<std::vector<T>>("", TTypeKind::tkDynArray);
      i->TypeElement = InfoTypeOuNul<T>();
      i->Nom = "TArray<" + (i->TypeElement ? i->TypeElement->Nom : std::string("?")) + ">";
      if constexpr (!std::is_same_v<T, bool>) {
        i->Longueur = [](const void* t) { return static_cast<const std::vector<T>*>(t)->size(); };
        i->Redimensionner = [](void* t, size_t n) { static_cast<std::vector<T>*>(t)->resize(n); };
        i->Element = [](void* t, size_t k) -> void* { return &(*static_cast<std::vector<T>*>(t))[k]; };
      }
      return i;
    }();
    return info;
  }
};

// --- records ----------------------------------------------------------------------------------------

#define NV_PARENS ()
#define NV_EXPAND(...) NV_EXPAND4(NV_EXPAND4(NV_EXPAND4(NV_EXPAND4(__VA_ARGS__))))
#define NV_EXPAND4(...) NV_EXPAND3(NV_EXPAND3(NV_EXPAND3(NV_EXPAND3(__VA_ARGS__))))
#define NV_EXPAND3(...) NV_EXPAND2(NV_EXPAND2(NV_EXPAND2(NV_EXPAND2(__VA_ARGS__))))
#define NV_EXPAND2(...) NV_EXPAND1(NV_EXPAND1(NV_EXPAND1(NV_EXPAND1(__VA_ARGS__))))
#define NV_EXPAND1(...) __VA_ARGS__
// NV_FOR_EACH(m, a, x1, x2, ...) expands to m(a, x1) m(a, x2) ... (up to 256 items).
#define NV_FOR_EACH(macro, arg, ...) __VA_OPT__(NV_EXPAND(NV_FOR_EACH_AIDE(macro, arg, __VA_ARGS__)))
#define NV_FOR_EACH_AIDE(macro, arg, a1, ...) \
  macro(arg, a1) __VA_OPT__(NV_FOR_EACH_ENCORE NV_PARENS(macro, arg, __VA_ARGS__))
#define NV_FOR_EACH_ENCORE() NV_FOR_EACH_AIDE

#define NV_CHAMP_RECORD(TYPE, CHAMP)                                                   \
  ::nv::TChampType{#CHAMP, offsetof(TYPE, CHAMP), sizeof(std::declval<TYPE&>().CHAMP), \
                   ::nv::InfoTypeOuNul<decltype(std::declval<TYPE&>().CHAMP)>()},

#define NV_MEMBRE_RECORD(TYPE, CHAMP) , &TYPE::CHAMP

// NV_RECORD(Type, Champ1, Champ2, ...): the record's fields, in declaration order. Besides the type
// information, `Membres()` answers the fields as member pointers in the same order, so that templates
// can reach each field's C++ type (the descriptions of service parameters).
// `Membres()` is a member template so that only the files that call it build the tuple: a record
// declaration is read by every file including it, and building every record's tuple in each of them
// (one std::tuple_cat per field, before) was most of the compile time of the table units.
#define NV_RECORD(TYPE, ...)                                                                   \
  template <>                                                                                  \
  struct nv::TypeInfoDe<TYPE> {                                                                \
    static const ::nv::TTypeInfo* Get() {                                                      \
      static_assert(std::is_standard_layout_v<TYPE>, #TYPE " must be standard-layout");        \
      static const ::nv::TTypeInfo* info = [] {                                                \
        auto* i = ::nv::detail::NouvelleInfo<TYPE>(#TYPE, ::nv::TTypeKind::tkRecord);          \
        i->Champs = {NV_FOR_EACH(NV_CHAMP_RECORD, TYPE, __VA_ARGS__)};                         \
        return i;                                                                              \
      }();                                                                                     \
      return info;                                                                             \
    }                                                                                          \
    template <class V = void>                                                                  \
    static constexpr auto Membres() {                                                          \
      return ::nv::detail::TupleMembres(                                                       \
          ::nv::detail::TDebutMembres<V> {} NV_FOR_EACH(NV_MEMBRE_RECORD, TYPE, __VA_ARGS__)); \
    }                                                                                          \
  };

}  // namespace nv
