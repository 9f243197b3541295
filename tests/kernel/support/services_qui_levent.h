// A base for the doubles of the declared service interfaces (kernel/interfaces_invocables.h) that a test
// calls only in part: NV_SERVICE_QUI_LEVE(I) defines `TQuiLeve_<I>`, deriving virtually from I, whose
// every method raises "Appel non attendu : <method>". A double derives from it (beside
// TObjetInterfacable) and overrides only the methods its tests call; a call of any other method fails
// the test loudly instead of passing unnoticed.
//
// Header only; no state.
#pragma once

#include <string>

#include "core/erreur.h"
#include "kernel/interfaces_invocables.h"

namespace nv::test {

[[noreturn]] inline void AppelNonAttendu(const char* AMethode) {
  throw Exception(std::string("Appel non attendu : ") + AMethode);
}

}  // namespace nv::test

#define NV_SQL_P(P, T, N) ::nv::TArgument<::nv::TypePassage::P, T>
#define NV_SQL_METHODE(K, ...) NV_SQL_METHODE_##K(__VA_ARGS__)
#define NV_SQL_METHODE_Guid(G)
#define NV_SQL_METHODE_Methode(NOM, R, ...) \
  R NOM(NV_II_VIRGULES(NV_SQL_P, __VA_ARGS__)) override { ::nv::test::AppelNonAttendu(#NOM); }
#define NV_SQL_METHODE_MethodeSafecall(NOM, R, ...) NV_SQL_METHODE_Methode(NOM, R, __VA_ARGS__)

// Inside namespace nv or one of its children.
#define NV_SERVICE_QUI_LEVE(I)                   \
  struct TQuiLeve_##I : public virtual ::nv::I { \
    NV_INTERFACE_##I(NV_SQL_METHODE)             \
  };
