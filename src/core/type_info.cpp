/*
 * Builds the run-time descriptions of basic types: 64-bit integers, booleans, characters, reals,
 * strings, GUIDs and class references. Each Get keeps its description in a function-local static,
 * built once on the first call even if threads arrive together, and later calls answer the same
 * pointer. The Ordinal and Reel helpers start from detail::NouvelleInfo and add the bounds or the
 * precision. The remaining functions produce names for type kinds, enumeration lists and C++
 * types.
 */
#include "core/type_info.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace nv {

// The names are indexed by the numeric value of the kind, so their order must follow TTypeKind. A
// value past the table gives "tkUnknown".
const char* NomTypeKind(TTypeKind kind) {
  static const char* const noms[] = {"tkUnknown", "tkInteger",  "tkChar",    "tkEnumeration", "tkFloat",   "tkString",
                                     "tkSet",     "tkClass",    "tkMethod",  "tkWChar",       "tkLString", "tkWString",
                                     "tkVariant", "tkArray",    "tkRecord",  "tkInterface",   "tkInt64",   "tkDynArray",
                                     "tkUString", "tkClassRef", "tkPointer", "tkProcedure"};
  auto k = static_cast<size_t>(kind);
  return k < std::size(noms) ? noms[k] : "tkUnknown";
}

namespace detail {
// Each comma separates, so "A,B" gives two entries. The last piece is added before returning,
// hence an empty list still gives one entry and "A," gives two.
std::vector<std::string> NomsValeursEcrites(std::string_view AListe) {
  std::vector<std::string> r;
  for (;;) {
    const size_t virgule = AListe.find(',');
    r.emplace_back(NomValeurEcrite(AListe.substr(0, virgule)));
    if (virgule == std::string_view::npos) return r;
    AListe.remove_prefix(virgule + 1);
  }
}

std::string NomQualifie(const std::type_info& AType) {
  int etat = 0;
  // The demangled text is allocated with malloc, so it must be released with free, not delete.
  // With this ABI, int is named "i" and becomes "int"; if demangling fails, the raw name is
  // answered.
  std::unique_ptr<char, void (*)(void*)> nom(abi::__cxa_demangle(AType.name(), nullptr, nullptr, &etat), std::free);
  return etat == 0 && nom ? std::string(nom.get()) : std::string(AType.name());
}
}  // namespace detail

namespace {
// T sets the storage type, while the bounds are given apart, so a type can be described through
// another of the same size.
template <class T>
TTypeInfo* Ordinal(const char* nom, TTypeKind kind, int64_t min, int64_t max) {
  auto* i = detail::NouvelleInfo<T>(nom, kind);
  i->OrdType = detail::OrdTypeDe<T>();
  i->Min = min;
  i->Max = max;
  return i;
}
template <class T>
TTypeInfo* Reel(const char* nom, TFloatType ft) {
  auto* i = detail::NouvelleInfo<T>(nom, TTypeKind::tkFloat);
  i->FloatType = ft;
  return i;
}
}  // namespace

const TTypeInfo* TypeInfoDe<int64_t>::Get() {
  static const TTypeInfo* info = Ordinal<int64_t>("Int64", TTypeKind::tkInt64, INT64_MIN, INT64_MAX);
  return info;
}
const TTypeInfo* TypeInfoDe<uint64_t>::Get() {
  // The bounds are int64_t and cannot hold the largest uint64_t, so Max stops at INT64_MAX
  // although greater values exist.
  static const TTypeInfo* info = Ordinal<uint64_t>("UInt64", TTypeKind::tkInt64, 0, INT64_MAX);
  return info;
}
const TTypeInfo* TypeInfoDe<bool>::Get() {
  static const TTypeInfo* info = [] {
    auto* i = Ordinal<uint8_t>("Boolean", TTypeKind::tkEnumeration, 0, 1);
    // Indexed by value from Min: 0 is "False", 1 is "True".
    i->NomsValeurs = {"False", "True"};
    return i;
  }();
  return info;
}
const TTypeInfo* TypeInfoDe<char>::Get() {
  // Described through uint8_t because plain char may be signed, depending on the platform; the
  // range is 0 to 255 either way.
  static const TTypeInfo* info = Ordinal<uint8_t>("AnsiChar", TTypeKind::tkChar, 0, 255);
  return info;
}
const TTypeInfo* TypeInfoDe<char16_t>::Get() {
  static const TTypeInfo* info = Ordinal<uint16_t>("Char", TTypeKind::tkWChar, 0, 65535);
  return info;
}
const TTypeInfo* TypeInfoDe<float>::Get() {
  static const TTypeInfo* info = Reel<float>("Single", TFloatType::ftSingle);
  return info;
}
const TTypeInfo* TypeInfoDe<double>::Get() {
  static const TTypeInfo* info = Reel<double>("Double", TFloatType::ftDouble);
  return info;
}
const TTypeInfo* TypeInfoDe<long double>::Get() {
  static const TTypeInfo* info = Reel<long double>("Extended", TFloatType::ftExtended);
  return info;
}
const TTypeInfo* TypeInfoDe<std::string>::Get() {
  static const TTypeInfo* info = detail::NouvelleInfo<std::string>("string", TTypeKind::tkUString);
  return info;
}
const TTypeInfo* TypeInfoDe<TGUID>::Get() {
  static const TTypeInfo* info = [] {
    auto* i = detail::NouvelleInfo<TGUID>("TGUID", TTypeKind::tkRecord);
    // Each entry gives name, offset, size in bytes and type; the sizes add up to 16. D4 has no
    // type description, so code walking the fields must accept a null one.
    i->Champs = {{"D1", offsetof(TGUID, D1), 4, InfoType<uint32_t>()},
                 {"D2", offsetof(TGUID, D2), 2, InfoType<uint16_t>()},
                 {"D3", offsetof(TGUID, D3), 2, InfoType<uint16_t>()},
                 {"D4", offsetof(TGUID, D4), 8, nullptr}};
    return i;
  }();
  return info;
}
const TTypeInfo* TypeInfoDe<const TClasse*>::Get() {
  static const TTypeInfo* info = detail::NouvelleInfo<const TClasse*>("TClass", TTypeKind::tkClassRef);
  return info;
}

}  // namespace nv
