// Guarded service calls of the model and the engine: the service interface I is taken from the base's
// proxies (`TBaseXi::GetService<I>()`), one call runs inside an exception guard, and the caller gets a
// Boolean (or a created number), never an exception. The engine's library stands on the model only, so
// these are its own calls, written once here over any interface and any method rather than one wrapper
// per method.
//
// - `AppelGarde<I>(base, call)`: call(I&) runs once. False when the base has no service I, when the
//   call raised, or when it answered a failure: false, an `IResultat` that is an error, a refusal set
//   that is not empty, a refused placement (`PlacementRefuse`: a refusal, or obstacles without blocking
//   courses); true otherwise (a call answering nothing, true, a nil result, an empty refusal, a placement
//   that only names the courses blocking it).
//   A caller that needs the refusal or the out values keeps them from inside its call.
// - `AppelGardeTableau<I>(base, numbers, call)`: an empty array answers true without calling.
// - `AppelGardeCreation<I>(base, table, call)`: call(I&, uint32_t& created) runs once; on success the
//   table is made current on the created article and its number is answered; 0 on any failure, and a
//   number that designates no article of the table is a failure.
//
// Nothing is kept between calls: the interface is looked up at each call and released at its end.
// Threads: the thread that works on the base.
#pragma once

#include <cstdint>
#include <exception>
#include <type_traits>
#include <utility>

#include "core/interface.h"
#include "core/listes.h"
#include "core/resultat.h"
#include "engine/domain/codes_refus.h"
#include "kernel/base_xi.h"
#include "kernel/xi_courant.h"
#include "model/timetable/service_zyv_cours.h"

namespace nv {

namespace appels_gardes_detail {
// Whether what a call answered reports a success.
inline bool Reussite(bool AReponse) { return AReponse; }
inline bool Reussite(const IPtr<IResultat>& AReponse) { return !AReponse || !AReponse->GetEstUneErreur(); }
inline bool Reussite(const TypeRefus& AReponse) { return AReponse.EstVide(); }
inline bool Reussite(const TypeResultatPlacement& AReponse) { return !PlacementRefuse(AReponse); }
}  // namespace appels_gardes_detail

template <class I, class F>
bool AppelGarde(TBaseXi& ABase, F&& AAppel) noexcept {
  try {
    IPtr<I> service = ABase.GetService<I>();
    if (!service) return false;
    if constexpr (std::is_void_v<std::invoke_result_t<F&, I&>>) {
      AAppel(*service);
      return true;
    } else {
      return appels_gardes_detail::Reussite(AAppel(*service));
    }
  } catch (...) {
    return false;
  }
}

template <class I, class F>
bool AppelGardeTableau(TBaseXi& ABase, const TCardinalDynArray& ANumeros, F&& AAppel) noexcept {
  return ANumeros.empty() || AppelGarde<I>(ABase, std::forward<F>(AAppel));
}

template <class I, class F>
uint32_t AppelGardeCreation(TBaseXi& ABase, TXiCourant& ATable, F&& AAppel) noexcept {
  uint32_t cree = 0;
  const bool fait = AppelGarde<I>(ABase, [&](I& AService) { return AAppel(AService, cree); });
  try {
    return fait && cree != 0 && ATable.AccederParNumero(cree) ? cree : 0;
  } catch (...) {
    return 0;
  }
}

}  // namespace nv
