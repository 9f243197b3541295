// The one-line calls of a service method from server-side code (imports, conversions, verifiers,
// operator windows): a call wrapper fetches the service interface from the proxy list of the current base
// (the base at the kernel's current rank, `RangBaseCourante`), calls one method, catches every exception
// and reports the outcome as a Boolean, as the number of the created record, or by making the created
// record the current article of the service's table. A wrapper is a constant function object whose
// parameters are those of the method less the trailing created number of a creation and less the array
// option; it is described by one line (`TLigneAppel`): the base class it takes, the method's
// declaration (kernel/interfaces_invocables.h), the table of the service in that base, its shape and
// options. The lines of the product are listed once in appels_services_declares.h.
//
// Shapes:
//   Numero  the created number, 0 when anything raised;
//   Cree    true when the created record is now the current article of the table (an `IResultat`
//           error gives false without positioning);
//   Appel   true when the call did not raise and its `IResultat` reports no error;
//   Tableau as Appel; an empty first array makes no call and gives true; the option passed is
//           `OOT_ContinuerSiErreur` unless the line says otherwise.
// The current-article form (`TEnveloppeCourant`) reads the table's current article number first,
// outside the wrapper's protection (a base of the wrong class there raises), and passes it (0 without
// current article) as the first argument of the plain wrapper.
//
// The bodies are compiled once, where the lines are instantiated (`NV_APPELS_DEFINITIONS` in a .cpp):
// a caller sees only the declaration of each call operator. Nothing is kept between calls: the
// interface is looked up again at each call and released at its end.
// Threads: the main thread, like the bases they work on.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>

#include "core/interface.h"
#include "core/listes.h"
#include "core/resultat.h"
#include "kernel/base_xi.h"
#include "kernel/interfaces_invocables.h"
#include "kernel/liste_net_bases.h"
#include "kernel/proxies_services.h"
#include "kernel/xi_courant.h"
#include "model/timetable/resultat_operation_tableau.h"

namespace nv {

class TBaseXiDrv;
class TBaseXiZYV;

// The base at the current rank as a shared school base, and as the product's base; each raises
// (EConversionBase) when the rank holds no base or a base of another class.
NV_EXCEPTION(EConversionBase, Exception)
inline constexpr const char* MsgConversionBase = "La base du rang %s n'est pas une base de classe %s";
TBaseXiDrv& BaseXiDrvDeNumero(uint32_t ARang);
TBaseXiZYV& BaseXiZYVCourante();

enum class TypeFormeAppel : uint8_t { Numero, Cree, Appel, Tableau };

// What a line adds to its shape: the current-article form, the result of the method left unexamined,
// the option of an array method.
struct TOptionsAppel {
  bool Courant = false;
  bool ResultatIgnore = false;
  TypeOptionOperationTableau Option = TypeOptionOperationTableau::OOT_ContinuerSiErreur;
};

namespace appels {

template <class P>
struct ClasseDe;
template <class C, class P>
struct ClasseDe<P C::*> {
  using Type = C;
};

template <class B>
B& BaseCourante();
template <>
inline TBaseXiDrv& BaseCourante<TBaseXiDrv>() {
  return BaseXiDrvDeNumero(RangBaseCourante());
}
template <>
inline TBaseXiZYV& BaseCourante<TBaseXiZYV>() {
  return BaseXiZYVCourante();
}
// The same base seen as a base of tables.
TBaseXi& EnBaseXi(TBaseXiDrv& ABase);
TBaseXi& EnBaseXi(TBaseXiZYV& ABase);

template <class... L>
struct Concatener;
template <>
struct Concatener<> {
  using Type = TListeTypes<>;
};
template <class... A>
struct Concatener<TListeTypes<A...>> {
  using Type = TListeTypes<A...>;
};
template <class... A, class... B, class... R>
struct Concatener<TListeTypes<A...>, TListeTypes<B...>, R...> {
  using Type = typename Concatener<TListeTypes<A..., B...>, R...>::Type;
};

template <size_t I, class L>
struct Element;
template <size_t I, class P, class... R>
struct Element<I, TListeTypes<P, R...>> : Element<I - 1, TListeTypes<R...>> {};
template <class P, class... R>
struct Element<0, TListeTypes<P, R...>> {
  using Type = P;
};

// What fills parameter I of a method: an argument of the wrapper, the array option or the created
// number.
enum class TypeRole : uint8_t { Argument, Option, NumeroCree };

}  // namespace appels

// One call wrapper: TBase the base class it takes (TBaseXiDrv or TBaseXiZYV), M the method's declaration
// (TDeclarationInterface<I>::M_<method>), Table the function answering the service's table in such a
// base (`TXiCourant* (*)(TBase&)`), then the shape and the options.
template <class TBase, class M, auto Table, TypeFormeAppel Forme, TOptionsAppel Options = TOptionsAppel{}>
struct TLigneAppel {
  using Base = TBase;
  using Methode = M;
  using Interface = typename appels::ClasseDe<std::remove_cv_t<decltype(M::Pointeur)>>::Type;
  using ResultatMethode = typename M::Resultat;
  using Resultat = std::conditional_t<Forme == TypeFormeAppel::Numero, uint32_t, bool>;
  static constexpr auto FTable = Table;
  static constexpr TypeFormeAppel FForme = Forme;
  static constexpr TOptionsAppel FOptions = Options;
  static constexpr bool Creation = Forme == TypeFormeAppel::Numero || Forme == TypeFormeAppel::Cree;
  static constexpr size_t NombreParametres = M::Parametres::Taille;

  template <size_t I>
  using Parametre = typename appels::Element<I, typename M::Parametres>::Type;

  template <size_t I>
  static constexpr appels::TypeRole Role() {
    if constexpr (Creation && I + 1 == NombreParametres) {
      static_assert(Parametre<I>::Passage == TypePassage::Out && std::is_same_v<typename Parametre<I>::Type, uint32_t>,
                    "a creation ends with its created number");
      return appels::TypeRole::NumeroCree;
    } else if constexpr (std::is_same_v<typename Parametre<I>::Type, TypeOptionOperationTableau>) {
      return appels::TypeRole::Option;
    } else {
      return appels::TypeRole::Argument;
    }
  }
  // The position among the wrapper's arguments of parameter I.
  template <size_t I>
  static constexpr size_t RangArgument() {
    return []<size_t... J>(std::index_sequence<J...>) {
      return ((Role<J>() == appels::TypeRole::Argument ? size_t{1} : size_t{0}) + ... + size_t{0});
    }
    (std::make_index_sequence<I>());
  }

  template <size_t... I>
  static auto ListeArguments(std::index_sequence<I...>) -> typename appels::Concatener<std::conditional_t<
      Role<I>() == appels::TypeRole::Argument, TListeTypes<typename Parametre<I>::Argument>, TListeTypes<>>...>::Type;
  // The parameter types of the wrapper.
  using Arguments = decltype(ListeArguments(std::make_index_sequence<NombreParametres>()));
};

template <class Ligne, class Arguments = typename Ligne::Arguments>
struct TEnveloppe;
template <class Ligne, class... A>
struct TEnveloppe<Ligne, TListeTypes<A...>> {
  using LigneAppel = Ligne;
  typename Ligne::Resultat operator()(A... AArguments) const;
};

template <class Ligne, class Arguments = typename Ligne::Arguments>
struct TEnveloppeCourant;
template <class Ligne, class A0, class... A>
struct TEnveloppeCourant<Ligne, TListeTypes<A0, A...>> {
  using LigneAppel = Ligne;
  typename Ligne::Resultat operator()(A... AArguments) const;
};

// --- helpers of the wrappers written by hand --------------------------------------------------------

// The service I of the current base B (raises as the getters do).
template <class I, class B>
IPtr<I> ServiceCourant() {
  IPtr<I> service;
  GetService(appels::EnBaseXi(appels::BaseCourante<B>()).ListeProxies(), service);
  return service;
}
// Whether a method's result reports no error (nil is a success; a method without result succeeds).
inline bool SansErreur(const IPtr<IResultat>& AResultat) { return !AResultat || !AResultat->GetEstUneErreur(); }
// Makes ANumero the current article of the table Table of the current base B.
template <class B, auto Table>
bool AccederDansBaseCourante(uint32_t ANumero) {
  return Table(appels::BaseCourante<B>())->AccederParNumero(ANumero);
}
template <class B, auto Table>
uint32_t NumArticleCourantDansBaseCourante() {
  return Table(appels::BaseCourante<B>())->NumArticleCourant();
}

}  // namespace nv
