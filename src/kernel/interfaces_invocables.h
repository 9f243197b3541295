// Invokable service interfaces, declared once.
//
// A service interface (one that a peer may call through a proxy) is written once, as a list macro
// that the compiler reads, next to the table or domain it serves:
//   #define NV_INTERFACE_IServiceMatiere(E)
//     E(Guid, "{XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}")   (its identifier, written here only)
//     E(Methode, Creer, void, (Const, std::string, ALibelle), (Out, uint32_t, ANumeroCree))
//     E(Methode, Supprimer, IPtr<IResultat>, (Valeur, uint32_t, ANumero))
//     E(MethodeSafecall, Compter, uint32_t)
//   NV_INTERFACE(IServiceMatiere, IInterface)   // inside namespace nv; the ancestor interface second
// (each line of the list but the last ends with a backslash).
// Methods are listed in slot order (after the three of IInterface and those of the ancestor), each
// with its name, its result type (void for none) and its parameters, each a (passing, type, name)
// triple: `Valeur` (by value), `Const` (const reference), `Var` (in and out), `Out` (out only). A
// type holding a comma goes through an alias. `Methode` is the ordinary convention, `MethodeSafecall`
// the one whose error code travels as a leading result. A name that several methods share is written
//   E(MethodeSurchargee, Supprimer, Liste, TypeRefusMultiple, (Const, TCardinalDynArray, AListeCours))
// for each of them, the third word (unique within the interface) naming its description
// (`M_Supprimer_Liste`); the method itself keeps the shared name, its slot its place in the list.
//
// From the list come, here, the C++ interface (a struct deriving virtually from its ancestor, with its
// `IID` and one pure virtual method per entry) and `TDeclarationInterface<I>`, the compile-time
// description that the remote service layer reads: per method its name, convention, result type,
// parameters (passing and type) and names, and the member pointer. The remote service layer
// (`net/services/interfaces_declarees.h`) derives from it the method descriptors of the wire, the
// calling-side implementation and the serving-side call, once per interface, where
// NV_INTERFACE_INVOCABLE_DEFINITIONS(I) is written; a proxy of an interface whose definitions are
// written nowhere does not link. Nothing is generated into the tree.
//
// Threads: declarations only; nothing here has state.
#pragma once

#include <cstdint>
#include <type_traits>

#include "core/interface.h"
#include "core/type_info.h"

namespace nv {

// How a parameter is passed.
enum class TypePassage : uint8_t { Valeur, Const, Var, Out };
enum class TypeConventionAppel : uint8_t { ccStdcall, ccSafecall };

// The C++ type of an argument of type T passed in that way.
template <TypePassage P, class T>
struct TypeArgumentDe {
  using Type = T;
};
template <class T>
struct TypeArgumentDe<TypePassage::Const, T> {
  using Type = const T&;
};
template <class T>
struct TypeArgumentDe<TypePassage::Var, T> {
  using Type = T&;
};
template <class T>
struct TypeArgumentDe<TypePassage::Out, T> {
  using Type = T&;
};
template <TypePassage P, class T>
using TArgument = typename TypeArgumentDe<P, T>::Type;

template <TypePassage P, class T>
struct TParametreDeclare {
  static constexpr TypePassage Passage = P;
  using Type = T;
  using Argument = TArgument<P, T>;
};

template <class... T>
struct TListeTypes {
  static constexpr size_t Taille = sizeof...(T);
};
template <class L>
struct SansPremierType;
template <class P, class... T>
struct SansPremierType<TListeTypes<P, T...>> {
  using Type = TListeTypes<T...>;
};

// The description of an invokable interface, made by NV_INTERFACE; IInterface has no method of its
// own beyond the three counted by every slot number.
template <class I>
struct TDeclarationInterface;
template <>
struct TDeclarationInterface<IInterface> {
  using Interface = IInterface;
  static constexpr const char* Nom = "IInterface";
  using Methodes = TListeTypes<>;
};

// The remote service layer's view of a declared interface (net/services/interfaces_declarees.h),
// defined by NV_INTERFACE_INVOCABLE_DEFINITIONS(I).
struct TInterfaceDeclaree;
template <class I>
const TInterfaceDeclaree& InterfaceDeclaree();

// --- iteration over the parameter triples --------------------------------------------------------

// Up to 64 parameters per method (three rounds of the 21 rescans of NV_EXPAND3).
#define NV_II_EXPAND(...) NV_EXPAND3(NV_EXPAND3(NV_EXPAND3(__VA_ARGS__)))
#define NV_II_CHAQUE(m, ...) __VA_OPT__(NV_II_EXPAND(NV_II_CHAQUE_AIDE(m, __VA_ARGS__)))
#define NV_II_CHAQUE_AIDE(m, a1, ...) m a1 __VA_OPT__(NV_II_CHAQUE_ENCORE NV_PARENS(m, __VA_ARGS__))
#define NV_II_CHAQUE_ENCORE() NV_II_CHAQUE_AIDE
#define NV_II_VIRGULES(m, ...) __VA_OPT__(NV_II_EXPAND(NV_II_VIRGULES_AIDE(m, __VA_ARGS__)))
#define NV_II_VIRGULES_AIDE(m, a1, ...) m a1 __VA_OPT__(, NV_II_VIRGULES_ENCORE NV_PARENS(m, __VA_ARGS__))
#define NV_II_VIRGULES_ENCORE() NV_II_VIRGULES_AIDE

#define NV_II_P_DECL(P, T, N) ::nv::TArgument<::nv::TypePassage::P, T> N
#define NV_II_P_TYPE(P, T, N) ::nv::TParametreDeclare<::nv::TypePassage::P, T>
#define NV_II_P_NOM(P, T, N) #N,
#define NV_II_P_ARG(P, T, N) N
#define NV_II_P_ARGTYPE(P, T, N) ::nv::TArgument<::nv::TypePassage::P, T>

// --- the entries ------------------------------------------------------------------------------------

#define NV_II_GUID(K, ...) NV_II_GUID_##K(__VA_ARGS__)
#define NV_II_GUID_Guid(G) G
#define NV_II_GUID_Methode(...)
#define NV_II_GUID_MethodeSafecall(...)
#define NV_II_GUID_MethodeSurchargee(...)

#define NV_II_DECL(K, ...) NV_II_DECL_##K(__VA_ARGS__)
#define NV_II_DECL_Guid(G)
#define NV_II_DECL_Methode(NOM, R, ...) virtual R NOM(NV_II_VIRGULES(NV_II_P_DECL, __VA_ARGS__)) = 0;
#define NV_II_DECL_MethodeSafecall(NOM, R, ...) NV_II_DECL_Methode(NOM, R, __VA_ARGS__)
#define NV_II_DECL_MethodeSurchargee(NOM, CLE, R, ...) NV_II_DECL_Methode(NOM, R, __VA_ARGS__)

#define NV_II_TRAIT(K, ...) NV_II_TRAIT_##K(__VA_ARGS__)
#define NV_II_TRAIT_Guid(G)
#define NV_II_TRAIT_METHODE(TRAIT, NOM, CONV, POINTEUR, R, ...)                                       \
  struct TRAIT {                                                                                      \
    static constexpr const char* Nom = #NOM;                                                          \
    static constexpr ::nv::TypeConventionAppel Convention = ::nv::TypeConventionAppel::CONV;          \
    using Resultat = R;                                                                               \
    using Parametres = ::nv::TListeTypes<NV_II_VIRGULES(NV_II_P_TYPE, __VA_ARGS__)>;                  \
    static constexpr const char* NomsParametres[] = {NV_II_CHAQUE(NV_II_P_NOM, __VA_ARGS__) nullptr}; \
    static constexpr auto Pointeur = POINTEUR;                                                        \
  };
#define NV_II_TRAIT_Methode(NOM, R, ...) NV_II_TRAIT_METHODE(M_##NOM, NOM, ccStdcall, &Interface::NOM, R, __VA_ARGS__)
#define NV_II_TRAIT_MethodeSafecall(NOM, R, ...) \
  NV_II_TRAIT_METHODE(M_##NOM, NOM, ccSafecall, &Interface::NOM, R, __VA_ARGS__)
// An overloaded name's member pointer is chosen by the method's own parameter list.
#define NV_II_TRAIT_MethodeSurchargee(NOM, CLE, R, ...)                                                                \
  NV_II_TRAIT_METHODE(M_##NOM##_##CLE, NOM, ccStdcall,                                                                 \
                      static_cast<R (Interface::*)(NV_II_VIRGULES(NV_II_P_ARGTYPE, __VA_ARGS__))>(&Interface::NOM), R, \
                      __VA_ARGS__)

#define NV_II_LISTE(K, ...) NV_II_LISTE_##K(__VA_ARGS__)
#define NV_II_LISTE_Guid(G)
#define NV_II_LISTE_Methode(NOM, ...) , M_##NOM
#define NV_II_LISTE_MethodeSafecall(NOM, ...) , M_##NOM
#define NV_II_LISTE_MethodeSurchargee(NOM, CLE, ...) , M_##NOM##_##CLE

// The interface I of the list NV_INTERFACE_<I>, deriving from ANCETRE (IInterface or another declared
// service interface), and its description. Inside namespace nv.
#define NV_INTERFACE(I, ANCETRE)                                                         \
  struct I : virtual ANCETRE {                                                           \
    static constexpr TGUID IID = Guid(NV_INTERFACE_##I(NV_II_GUID));                     \
    NV_INTERFACE_##I(NV_II_DECL)                                                         \
  };                                                                                     \
  template <>                                                                            \
  struct TDeclarationInterface<I> {                                                      \
    using Interface = I;                                                                 \
    using Ancetre = ANCETRE;                                                             \
    static constexpr const char* Nom = #I;                                               \
    NV_INTERFACE_##I(NV_II_TRAIT) using Methodes =                                       \
        typename SansPremierType<TListeTypes<void NV_INTERFACE_##I(NV_II_LISTE)>>::Type; \
  };                                                                                     \
  template <>                                                                            \
  const TInterfaceDeclaree& InterfaceDeclaree<I>();

}  // namespace nv
