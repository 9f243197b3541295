// The services of the shared base's forecast, contact and resources blocks, declared in the form of
// invokable interfaces (kernel/interfaces_invocables.h) with their identifiers only: the base's local proxy
// lists register them, and their methods come with their services (the year block's service:
// service_drv_parametres_annee.h; the grid block's: model/params/service_parametres_grille.h).
// Threads: declarations only.
#pragma once

#include "kernel/interfaces_invocables.h"

namespace nv {

// The forecast, contact and resources blocks' services.
#define NV_INTERFACE_IServiceParametresPrevisionnel(E) E(Guid, "{0A05031C-6129-436D-A8FF-C2120B5E3B20}")
NV_INTERFACE(IServiceParametresPrevisionnel, IInterface)
#define NV_INTERFACE_IServiceParametresContact(E) E(Guid, "{530FA07D-A477-4DE2-82CE-FE09F1DA631B}")
NV_INTERFACE(IServiceParametresContact, IInterface)
#define NV_INTERFACE_IServiceParametresRessources(E) E(Guid, "{3BD7E1D2-9FDD-44DA-88BC-DEF604257A82}")
NV_INTERFACE(IServiceParametresRessources, IInterface)

}  // namespace nv
