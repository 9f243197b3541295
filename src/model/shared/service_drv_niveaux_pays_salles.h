// The services of the subject families, the levels, the calendar periods, the folder objects and the
// sites (the rooms' service is model/params/service_drv_personnes_salles.h), as far as their initial-articles managers
// call them, declared in the form of invokable interfaces (kernel/interfaces_invocables.h). The shared-table services
// complete these interfaces and implement them; callers reach them through the base's proxies (`GetService`). Every
// operation raises on failure; a creation gives the new article's number in ANumeroCree.
#pragma once

#include <cstdint>
#include <string>

#include "core/domaine.h"
#include "kernel/interfaces_invocables.h"
#include "model/shared/table_drv_calendrier.h"
#include "model/shared/table_drv_dossiers.h"
#include "model/shared/table_drv_site.h"

namespace nv {

// Creer: a user family of that label and long label (the caller gives it its origin afterwards).
#define NV_INTERFACE_IServiceMetaMatiere(E)                                                   \
  E(Guid, "{690CA196-816F-42EB-B26A-23D8C6E0844B}")                                           \
  E(Methode, Creer, void, (Const, std::string, ALibelle), (Const, std::string, ALibelleLong), \
    (Out, uint32_t, ANumeroCree))
NV_INTERFACE(IServiceMetaMatiere, IInterface)

// Creer: a user level of that label (the caller gives it its origin afterwards).
#define NV_INTERFACE_IServiceNiveau(E)              \
  E(Guid, "{D3C6C929-6D19-4034-831A-D74E16907927}") \
  E(Methode, Creer, void, (Const, std::string, ALibelle), (Out, uint32_t, ANumeroCree))
NV_INTERFACE(IServiceNiveau, IInterface)

// Creer: a period of that origin, label and weeks, on that calendar (0: none).
#define NV_INTERFACE_IServicePeriodeCalendrier(E)                                                 \
  E(Guid, "{683BC482-BA4C-4238-B428-23EDF83BD238}")                                               \
  E(Methode, Creer, void, (Valeur, TypeOrigineCreationPeriodeCalendrier, AOrigineCreation),       \
    (Const, std::string, ALibelle), (Valeur, TypeDomaineHebdomadaire, ADomainePeriodeCalendrier), \
    (Valeur, uint32_t, ANumeroCalendrier), (Out, uint32_t, ANumeroCree))
NV_INTERFACE(IServicePeriodeCalendrier, IInterface)

// Creer: a folder object from the record; Modifier: replaces the object's record.
#define NV_INTERFACE_IServiceObjetDossier(E)                                                    \
  E(Guid, "{050F5373-3098-415C-9F3D-7C7CD9092C4D}")                                             \
  E(Methode, Creer, void, (Var, TypeObjetDossier, AObjetDossier), (Out, uint32_t, ANumeroCree)) \
  E(Methode, Modifier, void, (Valeur, uint32_t, ANumeroObjetDossier), (Var, TypeObjetDossier, AObjetDossier))
NV_INTERFACE(IServiceObjetDossier, IInterface)

// CreerSurModele: a site from the record.
#define NV_INTERFACE_IServiceSite(E)                \
  E(Guid, "{2EFC789A-666C-4D48-8B2D-37558576B415}") \
  E(Methode, CreerSurModele, void, (Var, TypeSite, ASite), (Out, uint32_t, ANumeroCree))
NV_INTERFACE(IServiceSite, IInterface)

// Declared with their identifiers only: the base's local proxy lists register them, and their methods
// come with their services.
#define NV_INTERFACE_IServiceRelationSalles(E) E(Guid, "{60117620-A6D4-4D8E-A37C-32E2F894FBD8}")
NV_INTERFACE(IServiceRelationSalles, IInterface)
#define NV_INTERFACE_IServiceTrajetSite(E) E(Guid, "{676C3290-C0E2-41BD-99CE-0E8C9AA07E08}")
NV_INTERFACE(IServiceTrajetSite, IInterface)

}  // namespace nv
