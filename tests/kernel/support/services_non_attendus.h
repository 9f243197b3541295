// Doubles of invokable service interfaces that answer no method: `TNonAttendu<I>` implements every method
// of the declared interface I (kernel/interfaces_invocables.h) by raising "méthode non attendue: <nom>",
// so that a recording double derives from it (virtually, like from I) and overrides only the methods
// its test expects; a call the test did not expect fails loudly instead of answering a default.
// `NV_NON_ATTENDU(I)` defines the specialisation of an interface, once per interface, in the support of
// the layer that declares it (model/params/support/services_non_attendus_modele.h for the tables' services),
// and enters I's GUID in `DoublesParDefaut()` at start-up, so that a test can tell that every service a
// base publishes has its double.
//
// Header only; the list of GUIDs is filled before main and only read after.
#pragma once

#include <string>
#include <vector>

#include "core/guid.h"
#include "core/objet.h"
#include "kernel/interfaces_invocables.h"

namespace nv::test {

// An interface without specialisation leaves its methods to the double.
template <class I>
struct TNonAttendu : virtual I {};

// The GUIDs of the interfaces that have their double in this program.
inline std::vector<TGUID>& DoublesParDefaut() {
  static std::vector<TGUID> guids;
  return guids;
}
inline bool EnregistrerDoubleParDefaut(const TGUID& AIID) {
  DoublesParDefaut().push_back(AIID);
  return true;
}

[[noreturn]] inline void MethodeNonAttendue(const char* ANom) {
  throw Exception(std::string("méthode non attendue: ") + ANom);
}

// A parameter without its name (none is read).
#define NV_NA_PARAMETRE(P, T, N) ::nv::TArgument<::nv::TypePassage::P, NV_II_CPP(T)>
#define NV_NA_METHODE(K, ...) NV_NA_METHODE_##K(__VA_ARGS__)
#define NV_NA_METHODE_Guid(G)
// RCPP: the C++ type of the result.
#define NV_NA_METHODE_CPP(NOM, RCPP, ...) \
  RCPP NOM(NV_II_VIRGULES(NV_NA_PARAMETRE, __VA_ARGS__)) override { MethodeNonAttendue(#NOM); }
#define NV_NA_METHODE_Methode(NOM, R, ...) NV_NA_METHODE_CPP(NOM, NV_II_CPP(R), __VA_ARGS__)
#define NV_NA_METHODE_MethodeSafecall(NOM, R, ...) NV_NA_METHODE_Methode(NOM, R, __VA_ARGS__)
#define NV_NA_METHODE_Tableau(NOM, UNIQUE, OPERATION, ...) \
  NV_NA_METHODE_CPP(NOM, ::nv::IPtr<::nv::IResultat>, __VA_ARGS__)
#define NV_NA_METHODE_MethodeSurchargee(NOM, CLE, R, ...) NV_NA_METHODE_Methode(NOM, R, __VA_ARGS__)

#define NV_NON_ATTENDU(I)             \
  template <>                         \
  struct TNonAttendu<I> : virtual I { \
    NV_INTERFACE_##I(NV_NA_METHODE)   \
  };                                  \
  inline const bool nvDoubleParDefaut_##I = EnregistrerDoubleParDefaut(I::IID);

}  // namespace nv::test
