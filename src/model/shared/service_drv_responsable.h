// The service of the guardians' table, as far as the storage of the product tables calls it (the parents
// of the council tables of older bases made delegate guardians), declared in the form of an invokable
// interface (kernel/interfaces_invocables.h). The shared-table services complete the interface and
// implement it; callers reach it through the base's proxies (`GetService`).
// Threads: declarations only.
#pragma once

#include <cstdint>
#include <string>

#include "core/resultat.h"
#include "kernel/interfaces_invocables.h"
#include "model/shared/table_drv_coordonnees.h"

namespace nv {

// CreerAvecInfosCompletAuthDefaut: a guardian of those fields, its contact details made from
// ACoordonnees, its default logins made; raises on failure.
#define NV_INTERFACE_IServiceResponsable(E)                                                                          \
  E(Guid, "{B6BE6F80-F2FB-4A30-80D3-8EEB35339204}")                                                                  \
  E(Methode, CreerAvecInfosCompletAuthDefaut, IPtr<IResultat>, (Const, std::string, ANom),                           \
    (Const, std::string, APrenoms), (Valeur, uint32_t, ANumeroSituation), (Valeur, uint32_t, ANumeroCivilite),       \
    (Valeur, bool, AEstExtrait), (Valeur, uint32_t, ANumeroProfession), (Valeur, uint32_t, AIdentSconet),            \
    (Valeur, bool, AEstDelegue), (Valeur, bool, ADestinataireInfosGenerales), (Valeur, uint32_t, ANbEnfantsACharge), \
    (Valeur, uint32_t, ANbEnfantsSecondDegre), (Valeur, uint32_t, ANbEnfantsEtablissement),                          \
    (Var, TypeCoordonnees, ACoordonnees), (Out, uint32_t, ANumeroCree))
NV_INTERFACE(IServiceResponsable, IInterface)

}  // namespace nv
