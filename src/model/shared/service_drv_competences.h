// The services of the competence tables (pillars and their elements, competences, stages, the links of
// stages and pillars, sub-items), declared in the form of invokable interfaces
// (kernel/interfaces_invocables.h) with their identifiers only: the base's local proxy lists register
// them, and their methods come with their services.
// Threads: declarations only.
#pragma once

#include "kernel/interfaces_invocables.h"

namespace nv {

// The competence tables' services.
#define NV_INTERFACE_IServicePilierDeCompetence(E) E(Guid, "{AF1647B0-ED33-4C27-831E-273204389F3B}")
NV_INTERFACE(IServicePilierDeCompetence, IInterface)
#define NV_INTERFACE_IServiceElementPilierDeCompetence(E) E(Guid, "{C90AFCFE-C755-4E8E-89B3-42EAA9608E18}")
NV_INTERFACE(IServiceElementPilierDeCompetence, IInterface)
#define NV_INTERFACE_IServiceCompetence(E) E(Guid, "{AD7F0E46-AFBE-47F9-90FE-EF34C89F946D}")
NV_INTERFACE(IServiceCompetence, IInterface)
#define NV_INTERFACE_IServicePalier(E) E(Guid, "{383A090F-3D78-47CB-A7BB-7E7B8E9CEE05}")
NV_INTERFACE(IServicePalier, IInterface)
#define NV_INTERFACE_IServiceRelationPalierPilierDeCompetence(E) E(Guid, "{0C6213B5-F409-4545-80C2-59ED0A634555}")
NV_INTERFACE(IServiceRelationPalierPilierDeCompetence, IInterface)
#define NV_INTERFACE_IServiceSousItem(E) E(Guid, "{A2512A19-6E7F-4D5C-AFB1-71DB920CE41D}")
NV_INTERFACE(IServiceSousItem, IInterface)

}  // namespace nv
