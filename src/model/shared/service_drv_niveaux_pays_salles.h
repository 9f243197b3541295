// The services of the subject families, the levels, the calendar periods, the folder objects, the
// rooms and the sites, as far as their initial-articles managers call them, declared in the form of
// invokable interfaces (kernel/interfaces_invocables.h). The shared-table services complete these
// interfaces and implement them; callers reach them through the base's proxies (`GetService`). Every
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
  E(Guid, "{5C1BA32D-DD06-46C3-8D20-B6F083EFDDB2}")                                           \
  E(Methode, Creer, void, (Const, std::string, ALibelle), (Const, std::string, ALibelleLong), \
    (Out, uint32_t, ANumeroCree))
NV_INTERFACE(IServiceMetaMatiere, IInterface)

// Creer: a user level of that label (the caller gives it its origin afterwards).
#define NV_INTERFACE_IServiceNiveau(E)              \
  E(Guid, "{C7B63AEA-B5E5-49AC-9CF6-81AD3CF8C3DE}") \
  E(Methode, Creer, void, (Const, std::string, ALibelle), (Out, uint32_t, ANumeroCree))
NV_INTERFACE(IServiceNiveau, IInterface)

// Creer: a period of that origin, label and weeks, on that calendar (0: none).
#define NV_INTERFACE_IServicePeriodeCalendrier(E)                                                 \
  E(Guid, "{44AD56A8-8F5A-4386-AE9B-730C36B6630E}")                                               \
  E(Methode, Creer, void, (Valeur, TypeOrigineCreationPeriodeCalendrier, AOrigineCreation),       \
    (Const, std::string, ALibelle), (Valeur, TypeDomaineHebdomadaire, ADomainePeriodeCalendrier), \
    (Valeur, uint32_t, ANumeroCalendrier), (Out, uint32_t, ANumeroCree))
NV_INTERFACE(IServicePeriodeCalendrier, IInterface)

// Creer: a folder object from the record; Modifier: replaces the object's record.
#define NV_INTERFACE_IServiceObjetDossier(E)                                                    \
  E(Guid, "{161DE003-099E-4E04-A679-DD65F5F818D4}")                                             \
  E(Methode, Creer, void, (Var, TypeObjetDossier, AObjetDossier), (Out, uint32_t, ANumeroCree)) \
  E(Methode, Modifier, void, (Valeur, uint32_t, ANumeroObjetDossier), (Var, TypeObjetDossier, AObjetDossier))
NV_INTERFACE(IServiceObjetDossier, IInterface)

// Creer: a room of that name.
#define NV_INTERFACE_IServiceSalle(E)               \
  E(Guid, "{93BCCC46-A215-43E6-AC5F-1285C7814027}") \
  E(Methode, Creer, void, (Const, std::string, ANom), (Out, uint32_t, ANumeroCree))
NV_INTERFACE(IServiceSalle, IInterface)

// CreerSurModele: a site from the record.
#define NV_INTERFACE_IServiceSite(E)                \
  E(Guid, "{7D91040D-4D65-47D5-B330-8C5F6344212B}") \
  E(Methode, CreerSurModele, void, (Var, TypeSite, ASite), (Out, uint32_t, ANumeroCree))
NV_INTERFACE(IServiceSite, IInterface)

}  // namespace nv
