// The service of the kinds of establishment, declared whole in the form of invokable interfaces
// (kernel/interfaces_invocables.h) for their initial-articles manager and the call wrappers. The
// shared-table services implement it; callers reach it through the base's proxies (`GetService`).
// Every operation raises on failure; a creation gives the new article's number in ANumeroCree. The
// service of the base's own establishments is in model/params/service_drv_etablissement.h.
#pragma once

#include <cstdint>
#include <string>

#include "kernel/interfaces_invocables.h"
#include "model/shared/table_drv_genre_etablissement.h"

namespace nv {

// Whole, methods in slot order. Creer: a user kind of that label (25 characters kept; the caller gives it
// its origin afterwards).
#define NV_INTERFACE_IServiceGenreEtablissement(E)                                                            \
  E(Guid, "{BDABB81C-79A7-4C2A-B9D7-EA5EA7173EA2}")                                                           \
  E(Methode, CreerSurModele, void, (Var, Article(TypeGenreEtablissement), AGenreEtablissement),               \
    (Out, Numero(TypeGenreEtablissement), ANumeroCree))                                                       \
  E(Methode, Creer, void, (Const, std::string, ALibelle), (Out, Numero(TypeGenreEtablissement), ANumeroCree)) \
  E(Methode, Supprimer, void, (Valeur, Numero(TypeGenreEtablissement), ANumeroGenreEtablissement))            \
  E(Methode, ModifierLibelle, void, (Valeur, Numero(TypeGenreEtablissement), ANumeroGenreEtablissement),      \
    (Const, std::string, ALibelle))
NV_INTERFACE(IServiceGenreEtablissement, IInterface)

}  // namespace nv
