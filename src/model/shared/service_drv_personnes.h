// The services of the login and contact-details tables, as far as the storage of the shared tables calls
// them (logins made for teachers, staff and guardians read from older files; addresses split out of older
// records), declared in the form of invokable interfaces (kernel/interfaces_invocables.h). The shared-table
// services complete these interfaces and implement them; callers reach them through the base's proxies
// (`GetService`). Every operation raises on failure; a creation gives the new article's number in ANumeroCree.
#pragma once

#include <cstdint>

#include "kernel/interfaces_invocables.h"
#include "model/shared/table_drv_authentifiant.h"
#include "model/shared/table_drv_coordonnees.h"

namespace nv {

// Creer: a login from the record as sent; Modifier: replaces the login's record (its Ident kept), the
// date of the password's change set to now when AActualiserDate.
#define NV_INTERFACE_IServiceAuthentifiant(E)                                                                    \
  E(Guid, "{55E5BB6D-C633-470B-88A5-12F5411C2D1E}")                                                              \
  E(Methode, Creer, void, (Var, TypeAuthentifiant, AAuthentifiant), (Out, uint32_t, ANumeroCree))                \
  E(Methode, Modifier, void, (Valeur, uint32_t, ANumeroAuthentifiant), (Var, TypeAuthentifiant, AAuthentifiant), \
    (Valeur, bool, AActualiserDate))
NV_INTERFACE(IServiceAuthentifiant, IInterface)

// CreerSurModele: a contact-details record from the model.
#define NV_INTERFACE_IServiceCoordonnees(E)         \
  E(Guid, "{A578CE04-FFDE-4CDA-A579-E4A09393AEA9}") \
  E(Methode, CreerSurModele, void, (Var, TypeCoordonnees, ACoordonnees), (Out, uint32_t, ANumeroCree))
NV_INTERFACE(IServiceCoordonnees, IInterface)

}  // namespace nv
