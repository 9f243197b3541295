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
// (`M_Supprimer_Liste`); the method itself keeps the shared name, its slot its place in the list. An
// array method that only runs a single method over each element of its array is written
//   E(Tableau, ModifierCouleurTableau, ModifierCouleur, Modification, (Const, Numeros(TypeMatiere), ATableau),
//     (Valeur, TColor, ACouleur), (Valeur, TypeOptionOperationTableau, AOption))
// its single method second, the kind of its array result third, its parameters as any method's (the array
// first, the option last): the interface gives its body (model/shared/option_operation_tableau.h).
//
// A parameter that carries record numbers says so by the kind in its type's place, the table named by
// the type of its records (a declared record type, checked by the compiler):
//   (Valeur, Numero(TypeMatiere), ANumeroMatiere)       one record of that table (a uint32_t)
//   (Const, Numeros(TypeMatiere), ATableauMatieres)     an array of them (a TCardinalDynArray)
//   (Var, Article(TypeMatiere), AMatiere)               a whole record of that table
//   (Valeur, NumeroSelonGenre(AGenre, TypeProfesseur, Aucune, TypeSalle), ANumero)
//                                                       a number whose table the value of AGenre chooses:
//                                                       the table of genre g is the g-th (`Aucune`: the
//                                                       number of that genre travels untranslated)
//   (Const, NumerosSelonGenre(AGenre, TypeClasse, TypeSalle), ATableau)
//                                                       an array of them, all of the genre of AGenre
//   (Const, Articles(TypeDisponibilite), ATabArticles)  an array of whole records of that table
//   (Var, Champs(TypeCoordonnees, (NumeroVille, Numero(TypeVille)), (NumeroPays, Numero(TypePays))), ACoordonnees)
//                                                       a record (of that type) whose fields named there
//                                                       carry record numbers, each field with its kind:
//                                                       Numero(X), Numeros(X), or
//                                                       NumeroSelonGenre(F, X...) whose genre is the
//                                                       record's field F (at most six fields; the
//                                                       compiler checks that each is a member of the
//                                                       kind's C++ type)
//   (Const, TableauChamps(TypeInfoPartie, (NoPartition, Numero(TypePartition))), ATabParties)
//                                                       an array of such records
//   (Valeur, NumeroSansTable, ANumeroX)                 a number that travels as it is, on purpose
//   (Const, NumerosSansTable, ATableauX)                an array of them
// A method's result says so the same way, in its result type's place:
//   E(Methode, CreerFils, Numero(TypeCours), (Valeur, Numero(TypeCours), ANumeroPere))
//   E(Methode, Dupliquer, Numeros(TypeCours), (Const, Numeros(TypeCours), AListeCoursModeles))
// The kind gives the C++ argument or result (uint32_t, the array, the record) and, to the remote service
// layer, what travels as an ident and which parameters are teachers' numbers; no byte of the description
// changes with it.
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
#include <vector>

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

// --- the record-number kinds of a parameter -----------------------------------------------------------

// What a kind says of a parameter: one number, an array of numbers, a whole record, an array of whole
// records, a number whose table a genre chooses, an array of them, a number that travels as it is, a
// record whose named fields carry numbers, or an array of such records.
enum class TypeGenreNumero : uint8_t {
  Numero,
  Numeros,
  Article,
  Articles,
  SelonGenre,
  NumerosSelonGenre,
  SansTable,
  Champs,
  TableauChamps
};

// The mark of the table of records of type A: an address of its own for each record type, taken
// without the type's definition; the bases find their table of that record type by it.
template <class A>
inline constexpr char MarqueTable = 0;
// A table named by its mark; nil: no table (a genre whose numbers travel untranslated).
using TTableDeType = const char*;

struct TGenreNumeroDeclare;
// A field of a record that carries record numbers: its name in the record and its kind (for a number by
// genre, ParametreGenre names the record's field that holds the genre).
struct TChampNumeroDeclare {
  const char* Nom = nullptr;
  const TGenreNumeroDeclare* Genre = nullptr;
};

// The kind of a parameter as the remote service layer reads it: its kind, the tables (one, or one per
// genre value), for a number by genre the name of the genre's parameter, and for a record (or an array
// of records) the fields that carry numbers.
struct TGenreNumeroDeclare {
  TypeGenreNumero Genre = TypeGenreNumero::Numero;
  const TTableDeType* Tables = nullptr;
  uint32_t NombreTables = 0;
  const char* ParametreGenre = nullptr;
  const TChampNumeroDeclare* Champs = nullptr;
  uint32_t NombreChamps = 0;
};

// A parameter name as a template argument.
template <size_t N>
struct TNomParametre {
  char Texte[N];
  consteval TNomParametre(const char (&ATexte)[N]) {  // NOLINT: a literal in a row
    for (size_t i = 0; i < N; ++i) Texte[i] = ATexte[i];
  }
};

// No table: a genre whose numbers travel untranslated.
struct Aucune;

namespace genres_detail {
template <class A>
constexpr TTableDeType TableDe() {
  if constexpr (std::is_same_v<A, Aucune>)
    return nullptr;
  else
    return &MarqueTable<A>;
}
}  // namespace genres_detail

template <class A>
struct TNumeroDe {
  using TypeCpp = uint32_t;
  static constexpr TTableDeType Tables[1] = {genres_detail::TableDe<A>()};
  static constexpr TGenreNumeroDeclare Declaration{TypeGenreNumero::Numero, Tables, 1, nullptr};
};
template <class A>
struct TNumerosDe {
  using TypeCpp = std::vector<uint32_t>;
  static constexpr TTableDeType Tables[1] = {genres_detail::TableDe<A>()};
  static constexpr TGenreNumeroDeclare Declaration{TypeGenreNumero::Numeros, Tables, 1, nullptr};
};
template <class A>
struct TArticlesDe {
  using TypeCpp = std::vector<A>;
  static constexpr TTableDeType Tables[1] = {genres_detail::TableDe<A>()};
  static constexpr TGenreNumeroDeclare Declaration{TypeGenreNumero::Articles, Tables, 1, nullptr};
};
template <class A>
struct TArticleDe {
  using TypeCpp = A;
  static constexpr TTableDeType Tables[1] = {genres_detail::TableDe<A>()};
  static constexpr TGenreNumeroDeclare Declaration{TypeGenreNumero::Article, Tables, 1, nullptr};
};
template <TNomParametre G, class... A>
struct TNumeroSelonGenreDe {
  using TypeCpp = uint32_t;
  static constexpr TTableDeType Tables[sizeof...(A)] = {genres_detail::TableDe<A>()...};
  static constexpr TGenreNumeroDeclare Declaration{TypeGenreNumero::SelonGenre, Tables, sizeof...(A), G.Texte};
};
template <TNomParametre G, class... A>
struct TNumerosSelonGenreDe {
  using TypeCpp = std::vector<uint32_t>;
  static constexpr TTableDeType Tables[sizeof...(A)] = {genres_detail::TableDe<A>()...};
  static constexpr TGenreNumeroDeclare Declaration{TypeGenreNumero::NumerosSelonGenre, Tables, sizeof...(A), G.Texte};
};
namespace genres_detail {
template <class K, class R, class C>
constexpr bool ChampDuGenre(C R::*) {
  return std::is_same_v<C, typename K::TypeCpp>;
}
}  // namespace genres_detail
// The field named N of a record, P its member pointer, that carries the record numbers of kind K (the
// compiler refuses a field whose C++ type is not the kind's).
template <TNomParametre N, auto P, class K>
struct TChampNumeroDe {
  static_assert(genres_detail::ChampDuGenre<K>(P), "a field's C++ type is its kind's");
  static constexpr TChampNumeroDeclare Declaration{N.Texte, &K::Declaration};
};
// A record of type R (or, for TTableauChampsDe, an array of them) whose fields C... carry numbers.
template <class R, class... C>
struct TChampsDe {
  static_assert(sizeof...(C) > 0, "a record of numbers names at least one field");
  using TypeCpp = R;
  static constexpr TChampNumeroDeclare Champs[sizeof...(C)] = {C::Declaration...};
  static constexpr TGenreNumeroDeclare Declaration{TypeGenreNumero::Champs, nullptr, 0, nullptr, Champs, sizeof...(C)};
};
template <class R, class... C>
struct TTableauChampsDe {
  static_assert(sizeof...(C) > 0, "a record of numbers names at least one field");
  using TypeCpp = std::vector<R>;
  static constexpr TChampNumeroDeclare Champs[sizeof...(C)] = {C::Declaration...};
  static constexpr TGenreNumeroDeclare Declaration{
      TypeGenreNumero::TableauChamps, nullptr, 0, nullptr, Champs, sizeof...(C)};
};
struct TNumeroSansTable {
  using TypeCpp = uint32_t;
  static constexpr TGenreNumeroDeclare Declaration{TypeGenreNumero::SansTable, nullptr, 0, nullptr};
};
struct TNumerosSansTable {
  using TypeCpp = std::vector<uint32_t>;
  static constexpr TGenreNumeroDeclare Declaration{TypeGenreNumero::SansTable, nullptr, 0, nullptr};
};

// The C++ type of a row's type: the kind's, or the type itself.
template <class T>
struct TypeCppDe {
  using Type = T;
};
template <class T>
requires requires { typename T::TypeCpp; }
struct TypeCppDe<T> {
  using Type = typename T::TypeCpp;
};
// The kind of a row's type (nil for a type that names none).
template <class T>
constexpr const TGenreNumeroDeclare* GenreNumeroDe() {
  if constexpr (requires { T::Declaration; })
    return &T::Declaration;
  else
    return nullptr;
}

// Whether a parameter of that name and C++ type is, by the house's naming, a record number or an array
// of them: "ANumero..." for a number, "ATableau..." for an array (the users base's services write "aNumero...",
// "aTableau..."). A row must then give its kind.
consteval bool NomDeNumero(const char* ANom, bool ATableau) {
  auto commence = [](const char* ATexte, const char* APrefixe) {
    if (*ATexte != 'A' && *ATexte != 'a') return false;
    for (++ATexte; *APrefixe; ++ATexte, ++APrefixe)
      if (*ATexte != *APrefixe) return false;
    return true;
  };
  return ATableau ? commence(ANom, "Tableau") : commence(ANom, "Numero");
}

template <TypePassage P, class T>
struct TParametreDeclare {
  static constexpr TypePassage Passage = P;
  using Type = typename TypeCppDe<T>::Type;
  using Argument = TArgument<P, Type>;
  static constexpr const TGenreNumeroDeclare* Genre = GenreNumeroDe<T>();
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

// Whether every parameter of I's rows (and of its ancestors') that the house's naming makes a record
// number or an array of them ("ANumero...", "ATableau...", of C++ type uint32_t or an array of them)
// gives its kind: a service that declares its record numbers by its rows alone asks it of its interface.
namespace genres_detail {
template <class P>
consteval bool SansGenreManquant(const char* ANom) {
  if (P::Genre) return true;
  if constexpr (std::is_same_v<typename P::Type, uint32_t>)
    return !NomDeNumero(ANom, false);
  else if constexpr (std::is_same_v<typename P::Type, std::vector<uint32_t>>)
    return !NomDeNumero(ANom, true);
  else
    return true;
}
template <class M, class... P>
consteval bool MethodeAvecGenres(TListeTypes<P...>*) {
  size_t i = 0;
  bool complet = true;
  ((complet = complet && SansGenreManquant<P>(M::NomsParametres[i]), ++i), ...);
  return complet;
}
template <class... M>
consteval bool MethodesAvecGenres(TListeTypes<M...>*) {
  return (MethodeAvecGenres<M>(static_cast<typename M::Parametres*>(nullptr)) && ...);
}
}  // namespace genres_detail
template <class I>
consteval bool NumerosDeclares() {
  if constexpr (std::is_same_v<I, IInterface>)
    return true;
  else
    return NumerosDeclares<typename TDeclarationInterface<I>::Ancetre>() &&
           genres_detail::MethodesAvecGenres(static_cast<typename TDeclarationInterface<I>::Methodes*>(nullptr));
}

// ANom, when one of the interfaces I... (or an ancestor) declares a method of that name; otherwise the
// compiler refuses it: what the rights tables of a service (`Actions`, `Sujets`...) write as
// MethodeDe<IServiceX>("Creer").
namespace methodes_detail {
consteval bool MemeNom(const char* A, const char* B) {
  for (; *A && *A == *B; ++A, ++B) {
  }
  return *A == *B;
}
template <class... M>
consteval bool UneMethodeNommee(const char* ANom, TListeTypes<M...>*) {
  return (MemeNom(M::Nom, ANom) || ...);
}
template <class I>
consteval bool DeclareLaMethode(const char* ANom) {
  if constexpr (std::is_same_v<I, IInterface>)
    return false;
  else
    return UneMethodeNommee(ANom, static_cast<typename TDeclarationInterface<I>::Methodes*>(nullptr)) ||
           DeclareLaMethode<typename TDeclarationInterface<I>::Ancetre>(ANom);
}
}  // namespace methodes_detail
template <class... I>
consteval const char* MethodeDe(const char* ANom) {
  if (!(methodes_detail::DeclareLaMethode<I>(ANom) || ...)) throw "no interface of the service declares that method";
  return ANom;
}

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

// The type of a row's parameter or result: its kind's type for Numero(X), Numeros(X), Article(X),
// Articles(X), NumeroSelonGenre(G, X...), NumerosSelonGenre(G, X...), Champs(R, (C, K)...),
// TableauChamps(R, (C, K)...), NumeroSansTable and NumerosSansTable, the type as written otherwise (a type
// written in a row starts with a name).
#define NV_II_TYPE(T) NV_II_TYPE_AIDE(NV_II_SONDE_##T, (T), ~)
#define NV_II_TYPE_AIDE(...) NV_II_TYPE_CHOISI(__VA_ARGS__)
#define NV_II_TYPE_CHOISI(SONDE, TYPE, ...) NV_II_SANS_PARENS TYPE
#define NV_II_SANS_PARENS(...) __VA_ARGS__
#define NV_II_SONDE_Numero(X) ~, (::nv::TNumeroDe<X>)
#define NV_II_SONDE_Numeros(X) ~, (::nv::TNumerosDe<X>)
#define NV_II_SONDE_Article(X) ~, (::nv::TArticleDe<X>)
#define NV_II_SONDE_NumeroSelonGenre(G, ...) ~, (::nv::TNumeroSelonGenreDe<#G, __VA_ARGS__>)
#define NV_II_SONDE_NumerosSelonGenre(G, ...) ~, (::nv::TNumerosSelonGenreDe<#G, __VA_ARGS__>)
#define NV_II_SONDE_Articles(X) ~, (::nv::TArticlesDe<X>)
#define NV_II_SONDE_Champs(R, ...) ~, (::nv::TChampsDe<R NV_II_CHAMPS(R, __VA_ARGS__)>)
#define NV_II_SONDE_TableauChamps(R, ...) ~, (::nv::TTableauChampsDe<R NV_II_CHAMPS(R, __VA_ARGS__)>)
#define NV_II_SONDE_NumeroSansTable ~, (::nv::TNumeroSansTable)
#define NV_II_SONDE_NumerosSansTable ~, (::nv::TNumerosSansTable)
// The fields of Champs(R, ...) and TableauChamps(R, ...), one to six (C, K) pairs: each the field C of R
// and its kind K (Numero(X), Numeros(X), NumeroSelonGenre(F, X...)).
#define NV_II_CHAMPS(R, ...)                                                                                  \
  NV_II_CHAMPS_N(__VA_ARGS__, NV_II_CHAMPS_6, NV_II_CHAMPS_5, NV_II_CHAMPS_4, NV_II_CHAMPS_3, NV_II_CHAMPS_2, \
                 NV_II_CHAMPS_1, ~)                                                                           \
  (R, __VA_ARGS__)
#define NV_II_CHAMPS_N(A1, A2, A3, A4, A5, A6, M, ...) M
#define NV_II_CHAMPS_1(R, C1) NV_II_CHAMP(R, NV_II_CHAMP_PAIRE C1)
#define NV_II_CHAMPS_2(R, C1, C2) NV_II_CHAMPS_1(R, C1) NV_II_CHAMPS_1(R, C2)
#define NV_II_CHAMPS_3(R, C1, ...) NV_II_CHAMPS_1(R, C1) NV_II_CHAMPS_2(R, __VA_ARGS__)
#define NV_II_CHAMPS_4(R, C1, ...) NV_II_CHAMPS_1(R, C1) NV_II_CHAMPS_3(R, __VA_ARGS__)
#define NV_II_CHAMPS_5(R, C1, ...) NV_II_CHAMPS_1(R, C1) NV_II_CHAMPS_4(R, __VA_ARGS__)
#define NV_II_CHAMPS_6(R, C1, ...) NV_II_CHAMPS_1(R, C1) NV_II_CHAMPS_5(R, __VA_ARGS__)
#define NV_II_CHAMP_PAIRE(...) __VA_ARGS__
#define NV_II_CHAMP(R, ...) NV_II_CHAMP_AIDE(R, __VA_ARGS__)
#define NV_II_CHAMP_AIDE(R, C, K) , ::nv::TChampNumeroDe<#C, &R::C, NV_II_CG_##K>
#define NV_II_CG_Numero(X) ::nv::TNumeroDe<X>
#define NV_II_CG_Numeros(X) ::nv::TNumerosDe<X>
#define NV_II_CG_NumeroSelonGenre(F, ...) ::nv::TNumeroSelonGenreDe<#F, __VA_ARGS__>
// The C++ type of a row's parameter or result.
#define NV_II_CPP(T) typename ::nv::TypeCppDe<NV_II_TYPE(T)>::Type

#define NV_II_P_DECL(P, T, N) ::nv::TArgument<::nv::TypePassage::P, NV_II_CPP(T)> N
#define NV_II_P_TYPE(P, T, N) ::nv::TParametreDeclare<::nv::TypePassage::P, NV_II_TYPE(T)>
#define NV_II_P_NOM(P, T, N) #N,
#define NV_II_P_ARG(P, T, N) N
#define NV_II_P_ARGTYPE(P, T, N) ::nv::TArgument<::nv::TypePassage::P, NV_II_CPP(T)>

// --- the entries ------------------------------------------------------------------------------------

#define NV_II_GUID(K, ...) NV_II_GUID_##K(__VA_ARGS__)
#define NV_II_GUID_Guid(G) G
#define NV_II_GUID_Methode(...)
#define NV_II_GUID_MethodeSafecall(...)
#define NV_II_GUID_MethodeSurchargee(...)
#define NV_II_GUID_Tableau(...)

#define NV_II_DECL(K, ...) NV_II_DECL_##K(__VA_ARGS__)
#define NV_II_DECL_Guid(G)
#define NV_II_DECL_Methode(NOM, R, ...) virtual NV_II_CPP(R) NOM(NV_II_VIRGULES(NV_II_P_DECL, __VA_ARGS__)) = 0;
#define NV_II_DECL_MethodeSafecall(NOM, R, ...) NV_II_DECL_Methode(NOM, R, __VA_ARGS__)
#define NV_II_DECL_MethodeSurchargee(NOM, CLE, R, ...) NV_II_DECL_Methode(NOM, R, __VA_ARGS__)
// An array method whose body runs its single method over each element (model/shared/option_operation_tableau.h).
#define NV_II_DECL_Tableau(NOM, UNIQUE, OPERATION, ...)                                                             \
  virtual ::nv::IPtr<::nv::IResultat> NOM(NV_II_VIRGULES(NV_II_P_DECL, __VA_ARGS__)) {                              \
    return ::nv::Jumeau<::nv::TypeOperationTableau::OPERATION>(this, &std::remove_cvref_t<decltype(*this)>::UNIQUE, \
                                                               NV_II_VIRGULES(NV_II_P_ARG, __VA_ARGS__));           \
  }

#define NV_II_TRAIT(K, ...) NV_II_TRAIT_##K(__VA_ARGS__)
#define NV_II_TRAIT_Guid(G)
// RK: the result's kind, or its type.
#define NV_II_TRAIT_METHODE(TRAIT, NOM, CONV, POINTEUR, RK, ...)                                      \
  struct TRAIT {                                                                                      \
    static constexpr const char* Nom = #NOM;                                                          \
    static constexpr ::nv::TypeConventionAppel Convention = ::nv::TypeConventionAppel::CONV;          \
    using Resultat = typename ::nv::TypeCppDe<RK>::Type;                                              \
    static constexpr const ::nv::TGenreNumeroDeclare* GenreResultat = ::nv::GenreNumeroDe<RK>();      \
    using Parametres = ::nv::TListeTypes<NV_II_VIRGULES(NV_II_P_TYPE, __VA_ARGS__)>;                  \
    static constexpr const char* NomsParametres[] = {NV_II_CHAQUE(NV_II_P_NOM, __VA_ARGS__) nullptr}; \
    static constexpr auto Pointeur = POINTEUR;                                                        \
  };
#define NV_II_TRAIT_Methode(NOM, R, ...) \
  NV_II_TRAIT_METHODE(M_##NOM, NOM, ccStdcall, &Interface::NOM, NV_II_TYPE(R), __VA_ARGS__)
#define NV_II_TRAIT_MethodeSafecall(NOM, R, ...) \
  NV_II_TRAIT_METHODE(M_##NOM, NOM, ccSafecall, &Interface::NOM, NV_II_TYPE(R), __VA_ARGS__)
#define NV_II_TRAIT_Tableau(NOM, UNIQUE, OPERATION, ...) \
  NV_II_TRAIT_METHODE(M_##NOM, NOM, ccStdcall, &Interface::NOM, ::nv::IPtr<::nv::IResultat>, __VA_ARGS__)
// An overloaded name's member pointer is chosen by the method's own parameter list.
#define NV_II_TRAIT_MethodeSurchargee(NOM, CLE, R, ...)                                                        \
  NV_II_TRAIT_METHODE(                                                                                         \
      M_##NOM##_##CLE, NOM, ccStdcall,                                                                         \
      static_cast<NV_II_CPP(R) (Interface::*)(NV_II_VIRGULES(NV_II_P_ARGTYPE, __VA_ARGS__))>(&Interface::NOM), \
      NV_II_TYPE(R), __VA_ARGS__)

#define NV_II_LISTE(K, ...) NV_II_LISTE_##K(__VA_ARGS__)
#define NV_II_LISTE_Guid(G)
#define NV_II_LISTE_Methode(NOM, ...) , M_##NOM
#define NV_II_LISTE_MethodeSafecall(NOM, ...) , M_##NOM
#define NV_II_LISTE_MethodeSurchargee(NOM, CLE, ...) , M_##NOM##_##CLE
#define NV_II_LISTE_Tableau(NOM, ...) , M_##NOM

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
