// The bodies of the call wrappers (net/services/appels_services.h), included only by the units that
// instantiate lines (`template struct TEnveloppe<Ligne>;`), so that a caller compiles none of them.
#pragma once

#include <tuple>
#include <utility>

#include "net/services/appels_services.h"

namespace nv {
namespace appels {

// Parameter I of the method: the wrapper's argument at its rank, the option or the created number.
template <class Ligne, size_t I, class Tuple>
decltype(auto) ParametreAppel(Tuple& AArguments, uint32_t& ANumeroCree) {
  // The role is known at compile time, so only the matching branch is instantiated for each
  // parameter.
  constexpr TypeRole role = Ligne::template Role<I>();
  if constexpr (role == TypeRole::NumeroCree) {
    // The parentheses matter: with decltype(auto) they return a reference, so the service writes
    // the created number into the wrapper's own variable.
    return (ANumeroCree);
  } else if constexpr (role == TypeRole::Option) {
    return TypeOptionOperationTableau{Ligne::FOptions.Option};
  } else {
    return std::get<Ligne::template RangArgument<I>()>(AArguments);
  }
}

template <class Ligne, class Tuple, size_t... I>
decltype(auto) AppelerMethode(typename Ligne::Interface& AService, Tuple& AArguments, uint32_t& ANumeroCree,
                              std::index_sequence<I...>) {
  return (AService.*Ligne::Methode::Pointeur)(ParametreAppel<Ligne, I>(AArguments, ANumeroCree)...);
}

// Whether the first argument is an empty array.
template <class Tuple>
bool PremierTableauVide(const Tuple& AArguments) {
  // Tested first because std::get<0> would not compile on an empty tuple.
  if constexpr (std::tuple_size_v<Tuple> == 0) {
    return false;
  } else {
    const auto& premier = std::get<0>(AArguments);
    // A first argument whose type has no empty() counts as not empty instead of breaking the
    // build.
    if constexpr (requires { premier.empty(); }) {
      return premier.empty();
    } else {
      return false;
    }
  }
}

}  // namespace appels

template <class Ligne, class... A>
typename Ligne::Resultat TEnveloppe<Ligne, TListeTypes<A...>>::operator()(A... AArguments) const {
  using Base = typename Ligne::Base;
  constexpr TypeFormeAppel forme = Ligne::FForme;
  try {
    // Runs before the empty-array shortcut, so if it raises, even an empty array gives the default
    // result.
    appels::BaseCourante<Base>();
    // The tuple holds references to the parameters, not copies, so it is valid only during this
    // call.
    auto arguments = std::forward_as_tuple(AArguments...);
    if constexpr (forme == TypeFormeAppel::Tableau) {
      static_assert(sizeof...(A) > 0, "an array call takes its array first");
      // Nothing to do counts as success, and the service is not even looked up.
      if (appels::PremierTableauVide(arguments)) return true;
    }
    IPtr<typename Ligne::Interface> service = ServiceCourant<typename Ligne::Interface, Base>();
    // Stays 0 unless the method has a created-number parameter and the service sets it.
    uint32_t numero = 0;
    bool sansErreur = true;
    if constexpr (std::is_void_v<typename Ligne::ResultatMethode>) {
      appels::AppelerMethode<Ligne>(*service, arguments, numero, std::make_index_sequence<Ligne::NombreParametres>());
    } else {
      // Only an IResultat is examined, and only if the line does not ignore it. With any other
      // result type, success means that nothing was raised.
      auto resultat = appels::AppelerMethode<Ligne>(*service, arguments, numero,
                                                    std::make_index_sequence<Ligne::NombreParametres>());
      if constexpr (std::is_same_v<typename Ligne::ResultatMethode, IPtr<IResultat>>)
        if (!Ligne::FOptions.ResultatIgnore) sansErreur = SansErreur(resultat);
    }
    // Drops this reference to the service before the created record is accessed below.
    service = nullptr;
    if constexpr (forme == TypeFormeAppel::Numero) {
      return numero;
    } else if constexpr (forme == TypeFormeAppel::Cree) {
      // The created record is looked up only when the operation reported no error; both must
      // succeed.
      return sansErreur && AccederDansBaseCourante<Base, Ligne::FTable>(numero);
    } else {
      return sansErreur;
    }
  } catch (...) {
    // Every exception ends here as a value-initialised result: false for a bool, 0 for a number.
    return typename Ligne::Resultat{};
  }
}

template <class Ligne, class A0, class... A>
typename Ligne::Resultat TEnveloppeCourant<Ligne, TListeTypes<A0, A...>>::operator()(A... AArguments) const {
  // The current record's number fills the first argument, A0, which the caller does not pass. The
  // remaining work is left to TEnveloppe.
  const uint32_t numero = NumArticleCourantDansBaseCourante<typename Ligne::Base, Ligne::FTable>();
  return TEnveloppe<Ligne>{}(numero, AArguments...);
}

}  // namespace nv
