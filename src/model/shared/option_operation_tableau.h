// The option of the service methods that apply to an array of articles, named for the shared-table
// service interfaces: the enumeration (what a failing element does) and the array results are defined
// with the timetable's array results (model/timetable/resultat_operation_tableau.h), a layer above; a
// caller that passes one of its values includes that header.
//
// An array method that only runs its single method over each element is declared by its interface's row
// as `E(Tableau, ModifierCouleurTableau, ModifierCouleur, Modification, (Const, Numeros(X), ATableau),
// (Valeur, TColor, ACouleur), (Valeur, TypeOptionOperationTableau, AOption))` (kernel/interfaces_invocables.h):
// the array first, the option last, the single's other arguments between, in its order. Its body is the
// interface's own (`Jumeau`): the array algorithm of the service's table over the single method, which
// the service that serves the interface runs (`TableauSurUnique`, defined by the table services).
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/interface.h"
#include "core/resultat.h"

namespace nv {

enum class TypeOptionOperationTableau : uint8_t;

// The result classes of the array operations, by operation.
enum class TypeOperationTableau : uint8_t { Creation, Modification, Suppression };

// The array algorithm of the service AService serves for (a table service: its table's partial result
// of that operation, each element through AUnique, with AOption); EServiceInvocable for a service of
// no table.
IPtr<IResultat> TableauSurUnique(IInterface* AService, TypeOperationTableau AOperation,
                                 const std::vector<uint32_t>& ANumeros, TypeOptionOperationTableau AOption,
                                 const std::function<IPtr<IResultat>(uint32_t)>& AUnique);

// The body of an array method of a `Tableau` row: its arguments are the array, the single's arguments
// after the number, and the option.
template <TypeOperationTableau OP, class I, class M, class... A>
IPtr<IResultat> Jumeau(I* AService, M AUnique, const A&... AArguments) {
  static_assert(sizeof...(A) >= 2, "an array method takes the array and the option");
  const auto arguments = std::forward_as_tuple(AArguments...);
  constexpr size_t nombre = sizeof...(A);
  return TableauSurUnique(AService, OP, std::get<0>(arguments), std::get<nombre - 1>(arguments),
                          [&](uint32_t ANumero) -> IPtr<IResultat> {
                            return [&]<size_t... J>(std::index_sequence<J...>)->IPtr<IResultat> {
                              using R = decltype((AService->*AUnique)(ANumero, std::get<J + 1>(arguments)...));
                              if constexpr (std::is_void_v<R>) {
                                (AService->*AUnique)(ANumero, std::get<J + 1>(arguments)...);
                                return IPtr<IResultat>();
                              } else {
                                return (AService->*AUnique)(ANumero, std::get<J + 1>(arguments)...);
                              }
                            }
                            (std::make_index_sequence<nombre - 2>());
                          });
}

}  // namespace nv
