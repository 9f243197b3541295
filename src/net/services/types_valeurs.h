// The C++ values of service parameters, as the parameter machinery handles them.
//
// `TypeValeurDe<T>()` answers, once per C++ type, a `TTypeValeur`: the genre that decides the kind of
// parameter serialiser (raw bytes, string, wide string, interface, object, record, dynamic or
// fixed-size array), the routines that build, copy, reset and destroy a value in place, the routines
// of its genre (interface and object access, array length and elements, record fields), and the
// value's size and alignment in the 32-bit layout of the original calling convention
// (`Disposition32<T>`), from which the stack offsets and record offsets of the wire descriptions are
// computed.
//
// Genres by C++ type: std::string (string), std::u16string (wide string), IPtr<I> (interface of I's
// GUID), a pointer to a class derived from TObject (object), std::vector<T> and the core's lists
// TEMPLATE_LISTE<T, O> (dynamic array), T[N],
// std::array<T, N> and TTableauEnum<E, T, N> (fixed-size array), a record declared with NV_RECORD or
// NV_TABLE, or given its fields by `RecordValeur<T>` (record, its fields by their member pointers); any
// other trivially copyable type is raw bytes. Anything else cannot be a service parameter, and is
// refused by the compiler.
//
// 32-bit layout: strings, interfaces, objects and dynamic arrays take 4 bytes; the extended real 10;
// other scalars their own size; fixed arrays their elements'; records lay their fields out each at a
// multiple of its alignment (at most 8), their size a multiple of their largest alignment. A type
// whose original layout differs specialises `Disposition32<T>`.
//
// Lifetime: a TTypeValeur is built on first use and never freed (identity by address). Threads: any.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>
#include <string>
#include <tuple>
#include <type_traits>
#include <vector>

#include "core/conversion_dynamique.h"
#include "core/domaine.h"
#include "core/guid.h"
#include "core/interface.h"
#include "core/listes.h"
#include "core/objet_serialisable.h"
#include "core/type_info.h"

namespace nv {

enum class TypeGenreValeur : uint8_t {
  gvBrut,
  gvChaine,
  gvChaineLarge,
  gvInterface,
  gvObjet,
  gvRecord,
  gvTableauDynamique,
  gvTableauFixe
};

struct TTypeValeur;

// One field of a record value.
struct TChampValeur {
  std::string Nom;
  size_t Offset = 0;      // in the C++ record
  uint32_t Offset32 = 0;  // in the 32-bit layout
  const TTypeValeur* Type = nullptr;
};

struct TTypeValeur {
  std::string Nom;
  // The type's own information (ordinal bounds and names, real kind, set element); nil when it has none.
  const TTypeInfo* Info = nullptr;
  TypeGenreValeur Genre = TypeGenreValeur::gvBrut;
  TTypeKind Kind = TTypeKind::tkUnknown;  // decides whether a result comes back in the register
  size_t Taille = 0;                      // C++ size
  uint32_t Taille32 = 0;
  uint32_t Alignement32 = 1;
  // A value in raw memory of Taille bytes: built empty, copied onto another live one, emptied, ended.
  void (*Construire)(void* AValeur) = nullptr;
  void (*Copier)(const void* ASource, void* ACible) = nullptr;
  void (*Reinitialiser)(void* AValeur) = nullptr;
  void (*Detruire)(void* AValeur) = nullptr;
  // Moves a value onto another live one (the source is left valid, possibly empty).
  void (*Deplacer)(void* ASource, void* ACible) = nullptr;

  // gvInterface: the interface's GUID; the pointer held (no reference taken); storing an object's
  // interface (nil stores nil), false when the object lacks it.
  TGUID Guid;
  IInterface* (*LireInterface)(const void* AValeur) = nullptr;
  bool (*AffecterInterface)(void* AValeur, IInterface* AInterface) = nullptr;
  // gvObjet: the object held; storing one (nil stores nil), false when it is not of the class; the
  // declaration of the class's meta-information (nil when the class is not serialisable).
  TObject* (*LireObjet)(const void* AValeur) = nullptr;
  bool (*AffecterObjet)(void* AValeur, TObject* AObjet) = nullptr;
  void (*DeclarerMetaInfo)() = nullptr;

  // Arrays: the element type; the fixed count, or the dynamic length, resizing (new elements empty)
  // and the address of an element.
  const TTypeValeur* Element = nullptr;
  uint32_t NombreElements = 0;
  size_t (*Longueur)(const void* AValeur) = nullptr;
  void (*Redimensionner)(void* AValeur, size_t ALongueur) = nullptr;
  void* (*AdresseElement)(void* AValeur, size_t AIndice) = nullptr;

  // gvRecord: the fields in declaration order.
  std::vector<TChampValeur> Champs;
};

template <class T>
const TTypeValeur* TypeValeurDe();

// A value that travels as the record of its fields though its type information lists none (its
// comparison, serialisation and text form are its own, and the tables see it whole) specialises
// RecordValeur<T>: `Membres()`, its fields as member pointers in declaration order, and `Noms`, their
// names in the same order. The specialisation stands here, seen wherever the value's type is built.
template <class T>
struct RecordValeur {};

// A week domain: its 7 bytes of weeks, then its padding byte (8 bytes in all, as raw bytes would be).
template <>
struct RecordValeur<TypeDomaine> {
  static constexpr const char* Noms[] = {"FSemaines", "FEmpty"};
  static constexpr auto Membres() { return std::tuple(&TypeDomaine::FSemaines, &TypeDomaine::FEmpty); }
};

namespace valeurs_detail {

template <class T>
struct EstIPtr : std::false_type {};
template <class I>
struct EstIPtr<IPtr<I>> : std::true_type {
  using Interface = I;
};
template <class T>
struct EstVecteur : std::false_type {};
template <class T, class A>
struct EstVecteur<std::vector<T, A>> : std::true_type {
  using Element = T;
};
// The lists of the core (core/listes.h): dynamic arrays on the wire.
template <class T>
struct EstListe : std::false_type {};
template <class T, class O>
struct EstListe<TEMPLATE_LISTE<T, O>> : std::true_type {
  using Element = T;
};
template <class T>
struct EstTableauFixe : std::false_type {};
template <class T, size_t N>
struct EstTableauFixe<T[N]> : std::true_type {
  using Element = T;
  static constexpr size_t Nombre = N;
};
template <class T, size_t N>
struct EstTableauFixe<std::array<T, N>> : std::true_type {
  using Element = T;
  static constexpr size_t Nombre = N;
};
template <class E, class T, size_t N>
struct EstTableauFixe<TTableauEnum<E, T, N>> : std::true_type {
  using Element = T;
  static constexpr size_t Nombre = N;
};
template <class T>
struct EstEnsemble : std::false_type {};
template <class E, size_t N>
struct EstEnsemble<TEnsemble<E, N>> : std::true_type {};

template <class T>
concept RecordDeValeur = requires {
  RecordValeur<T>::Membres();
};
template <class T>
concept RecordDeclare = RecordDeValeur<T> || requires {
  TypeInfoDe<T>::Membres();
};
// The fields of a record as member pointers: those RecordValeur<T> gives, else its type information's.
template <class T>
constexpr auto MembresDe() {
  if constexpr (RecordDeValeur<T>)
    return RecordValeur<T>::Membres();
  else
    return TypeInfoDe<T>::Membres();
}
template <class T>
concept PointeurObjet = std::is_pointer_v<T> && std::is_base_of_v<TObject, std::remove_pointer_t<T>>;

template <class M>
struct TypeMembre;
template <class C, class F>
struct TypeMembre<F C::*> {
  using Type = F;
};
template <class T, size_t K>
using TypeChamp = typename TypeMembre<std::remove_cvref_t<std::tuple_element_t<K, decltype(MembresDe<T>())>>>::Type;
template <class T>
inline constexpr size_t NombreChamps = std::tuple_size_v<decltype(MembresDe<T>())>;

constexpr uint32_t Arrondir(uint32_t AValeur, uint32_t AMultiple) {
  return (AValeur + AMultiple - 1) / AMultiple * AMultiple;
}

}  // namespace valeurs_detail

// The size and alignment of a T in the 32-bit layout.
template <class T>
struct Disposition32;

namespace valeurs_detail {

template <class T, size_t... K>
constexpr std::array<uint32_t, sizeof...(K) + 1> DispositionRecord(std::index_sequence<K...>) {
  // The field offsets, then the record's size in the last entry.
  std::array<uint32_t, sizeof...(K) + 1> r{};
  uint32_t offset = 0;
  uint32_t alignement = 1;
  (((offset = Arrondir(offset, Disposition32<TypeChamp<T, K>>::Alignement), r[K] = offset,
     offset += Disposition32<TypeChamp<T, K>>::Taille,
     alignement = alignement > Disposition32<TypeChamp<T, K>>::Alignement
                      ? alignement
                      : Disposition32<TypeChamp<T, K>>::Alignement)),
   ...);
  r[sizeof...(K)] = Arrondir(offset, alignement);
  return r;
}

template <class T>
constexpr uint32_t AlignementRecord() {
  uint32_t a = 1;
  [&]<size_t... K>(std::index_sequence<K...>) {
    ((a = a > Disposition32<TypeChamp<T, K>>::Alignement ? a : Disposition32<TypeChamp<T, K>>::Alignement), ...);
  }
  (std::make_index_sequence<NombreChamps<T>>());
  return a;
}

}  // namespace valeurs_detail

template <class T>
struct Disposition32 {
 private:
  static constexpr std::array<uint32_t, 2> Calculer() {
    using namespace valeurs_detail;
    if constexpr (std::is_same_v<T, std::string> || std::is_same_v<T, std::u16string> || EstIPtr<T>::value ||
                  EstVecteur<T>::value || EstListe<T>::value || std::is_pointer_v<T>) {
      return {4, 4};
    } else if constexpr (std::is_same_v<T, long double>) {
      return {10, 8};
    } else if constexpr (EstTableauFixe<T>::value) {
      using E = typename EstTableauFixe<T>::Element;
      return {static_cast<uint32_t>(EstTableauFixe<T>::Nombre) * Disposition32<E>::Taille,
              Disposition32<E>::Alignement};
    } else if constexpr (RecordDeclare<T>) {
      constexpr auto d = DispositionRecord<T>(std::make_index_sequence<NombreChamps<T>>());
      return {d[NombreChamps<T>], AlignementRecord<T>()};
    } else if constexpr (EstEnsemble<T>::value) {
      constexpr uint32_t t = sizeof(T);
      return {t, t == 2 || t == 4 ? t : 1u};
    } else {
      constexpr uint32_t a = alignof(T) > 8 ? 8u : static_cast<uint32_t>(alignof(T));
      return {static_cast<uint32_t>(sizeof(T)), a};
    }
  }

 public:
  static constexpr uint32_t Taille = Calculer()[0];
  static constexpr uint32_t Alignement = Calculer()[1];
};

namespace valeurs_detail {

template <class T>
TTypeKind KindDe() {
  if constexpr (std::is_same_v<T, std::string>)
    return TTypeKind::tkUString;
  else if constexpr (std::is_same_v<T, std::u16string>)
    return TTypeKind::tkWString;
  else if constexpr (EstIPtr<T>::value)
    return TTypeKind::tkInterface;
  else if constexpr (PointeurObjet<T>)
    return TTypeKind::tkClass;
  else if constexpr (EstVecteur<T>::value)
    return TTypeKind::tkDynArray;
  else if constexpr (EstTableauFixe<T>::value)
    return TTypeKind::tkArray;
  else if constexpr (AvecTypeInfo<T>)
    return InfoType<T>()->Kind;
  else if constexpr (std::is_floating_point_v<T>)
    return TTypeKind::tkFloat;
  else if constexpr (std::is_integral_v<T> && sizeof(T) == 8)
    return TTypeKind::tkInt64;
  else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>)
    return TTypeKind::tkInteger;
  else
    return TTypeKind::tkRecord;
}

template <class T>
TTypeValeur* NouveauTypeValeur(TypeGenreValeur AGenre) {
  auto* t = new TTypeValeur();  // lives for the whole process
  if constexpr (AvecTypeInfo<T>) {
    t->Info = InfoType<T>();
    t->Nom = t->Info->Nom;
  }
  t->Genre = AGenre;
  t->Kind = KindDe<T>();
  t->Taille = sizeof(T);
  t->Taille32 = Disposition32<T>::Taille;
  t->Alignement32 = Disposition32<T>::Alignement;
  t->Construire = [](void* v) {
    if constexpr (std::is_array_v<T>)
      std::uninitialized_value_construct_n(static_cast<std::remove_extent_t<T>*>(v), std::extent_v<T>);
    else
      new (v) T();
  };
  t->Copier = [](const void* s, void* c) {
    if constexpr (std::is_array_v<T>) {
      for (size_t i = 0; i < std::extent_v<T>; ++i) (*static_cast<T*>(c))[i] = (*static_cast<const T*>(s))[i];
    } else {
      *static_cast<T*>(c) = *static_cast<const T*>(s);
    }
  };
  t->Reinitialiser = [](void* v) {
    if constexpr (std::is_array_v<T>) {
      for (auto& e : *static_cast<T*>(v)) e = std::remove_cvref_t<decltype(e)>{};
    } else {
      *static_cast<T*>(v) = T{};
    }
  };
  t->Detruire = [](void* v) {
    if constexpr (std::is_array_v<T>)
      std::destroy_n(static_cast<std::remove_extent_t<T>*>(v), std::extent_v<T>);
    else
      static_cast<T*>(v)->~T();
  };
  t->Deplacer = [](void* s, void* c) {
    if constexpr (std::is_array_v<T>) {
      for (size_t i = 0; i < std::extent_v<T>; ++i) (*static_cast<T*>(c))[i] = std::move((*static_cast<T*>(s))[i]);
    } else {
      *static_cast<T*>(c) = std::move(*static_cast<T*>(s));
    }
  };
  return t;
}

template <class T, size_t... K>
void AjouterChamps(TTypeValeur& ARecord, std::index_sequence<K...>) {
  constexpr auto disposition = DispositionRecord<T>(std::make_index_sequence<NombreChamps<T>>());
  if constexpr (RecordDeValeur<T>) {
    // The offsets of the member pointers, measured on one value.
    static const T modele{};
    const auto offset = [](auto AMembre) {
      return static_cast<size_t>(reinterpret_cast<const char*>(&(modele.*AMembre)) -
                                 reinterpret_cast<const char*>(&modele));
    };
    constexpr auto membres = MembresDe<T>();
    (ARecord.Champs.push_back(
         {RecordValeur<T>::Noms[K], offset(std::get<K>(membres)), disposition[K], TypeValeurDe<TypeChamp<T, K>>()}),
     ...);
  } else {
    const TTypeInfo* info = InfoType<T>();
    (ARecord.Champs.push_back(
         {info->Champs[K].Nom, info->Champs[K].Offset, disposition[K], TypeValeurDe<TypeChamp<T, K>>()}),
     ...);
  }
}

template <class T>
const TTypeValeur* ConstruireTypeValeur() {
  using namespace valeurs_detail;
  static_assert(!std::is_reference_v<T> && !std::is_const_v<T>, "a service parameter's value type is a plain type");
  if constexpr (std::is_same_v<T, std::string>) {
    return NouveauTypeValeur<T>(TypeGenreValeur::gvChaine);
  } else if constexpr (std::is_same_v<T, std::u16string>) {
    auto* t = NouveauTypeValeur<T>(TypeGenreValeur::gvChaineLarge);
    t->Nom = "WideString";
    return t;
  } else if constexpr (EstIPtr<T>::value) {
    using I = typename EstIPtr<T>::Interface;
    auto* t = NouveauTypeValeur<T>(TypeGenreValeur::gvInterface);
    t->Nom = "interface";
    t->Guid = I::IID;
    t->LireInterface = [](const void* v) -> IInterface* { return static_cast<const T*>(v)->get(); };
    t->AffecterInterface = [](void* v, IInterface* i) {
      IPtr<I> typee = i ? Supports<I>(i) : nullptr;
      if (i && !typee) return false;
      *static_cast<T*>(v) = std::move(typee);
      return true;
    };
    return t;
  } else if constexpr (PointeurObjet<T>) {
    using C = std::remove_pointer_t<T>;
    auto* t = NouveauTypeValeur<T>(TypeGenreValeur::gvObjet);
    t->Nom = "object";
    t->LireObjet = [](const void* v) -> TObject* { return *static_cast<const T*>(v); };
    t->AffecterObjet = [](void* v, TObject* o) {
      C* type = o ? ConversionDynamique<C>(o) : nullptr;
      if (o && !type) return false;
      *static_cast<T*>(v) = type;
      return true;
    };
    if constexpr (std::is_base_of_v<TObjetSerialisable, C> && requires { C::DeclarerMetaInfoClasse(); })
      t->DeclarerMetaInfo = [] { C::DeclarerMetaInfoClasse(); };
    return t;
  } else if constexpr (EstVecteur<T>::value) {
    using E = typename EstVecteur<T>::Element;
    static_assert(!std::is_same_v<E, bool>, "a dynamic array of Booleans cannot be a service parameter");
    auto* t = NouveauTypeValeur<T>(TypeGenreValeur::gvTableauDynamique);
    t->Element = TypeValeurDe<E>();
    t->Nom = "array of " + t->Element->Nom;
    t->Longueur = [](const void* v) { return static_cast<const T*>(v)->size(); };
    t->Redimensionner = [](void* v, size_t n) { static_cast<T*>(v)->resize(n); };
    t->AdresseElement = [](void* v, size_t k) -> void* { return &(*static_cast<T*>(v))[k]; };
    return t;
  } else if constexpr (EstListe<T>::value) {
    using E = typename EstListe<T>::Element;
    auto* t = NouveauTypeValeur<T>(TypeGenreValeur::gvTableauDynamique);
    t->Element = TypeValeurDe<E>();
    t->Nom = "array of " + t->Element->Nom;
    t->Longueur = [](const void* v) { return static_cast<size_t>(static_cast<const T*>(v)->Count()); };
    t->Redimensionner = [](void* v, size_t n) {
      T& liste = *static_cast<T*>(v);
      while (static_cast<size_t>(liste.Count()) > n) liste.Delete(-1);
      while (static_cast<size_t>(liste.Count()) < n) liste.Add(E{});
    };
    // An element reached for writing: the list first gets a storage of its own.
    t->AdresseElement = [](void* v, size_t k) -> void* {
      T& liste = *static_cast<T*>(v);
      const auto indice = static_cast<int32_t>(k);
      liste.SetItem(indice, liste.GetItem(indice));
      return const_cast<E*>(&liste.GetItem(indice));
    };
    return t;
  } else if constexpr (EstTableauFixe<T>::value) {
    using E = typename EstTableauFixe<T>::Element;
    static_assert(sizeof(T) == sizeof(E) * EstTableauFixe<T>::Nombre, "fixed arrays hold their elements alone");
    auto* t = NouveauTypeValeur<T>(TypeGenreValeur::gvTableauFixe);
    t->Element = TypeValeurDe<E>();
    t->NombreElements = static_cast<uint32_t>(EstTableauFixe<T>::Nombre);
    t->Nom = "array[" + std::to_string(t->NombreElements) + "] of " + t->Element->Nom;
    t->AdresseElement = [](void* v, size_t k) -> void* { return static_cast<E*>(v) + k; };
    return t;
  } else if constexpr (RecordDeclare<T>) {
    auto* t = NouveauTypeValeur<T>(TypeGenreValeur::gvRecord);
    AjouterChamps<T>(*t, std::make_index_sequence<NombreChamps<T>>());
    return t;
  } else {
    static_assert(std::is_trivially_copyable_v<T>,
                  "a service parameter is a string, an interface, an object, an array, a declared record or a "
                  "trivially copyable value");
    auto* t = NouveauTypeValeur<T>(TypeGenreValeur::gvBrut);
    if (t->Nom.empty()) t->Nom = "raw" + std::to_string(t->Taille32);
    return t;
  }
}

}  // namespace valeurs_detail

template <class T>
const TTypeValeur* TypeValeurDe() {
  static const TTypeValeur* const type = valeurs_detail::ConstruireTypeValeur<T>();
  return type;
}

}  // namespace nv
