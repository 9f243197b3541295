// The services of the former teachers' and pedagogical inspectors' tables, as far as the storage of the
// shared tables calls them (former teachers moved out of the teachers' table, inspectors named by older
// records; the teachers' service is model/params/service_drv_personnes_salles.h), declared in the form of invokable
// interfaces (kernel/interfaces_invocables.h). The shared-table services complete these interfaces and
// implement them; callers reach them through the base's proxies (`GetService`). Every operation raises on
// failure; a creation gives the new article's number in ANumeroCree.
#pragma once

#include <cstdint>
#include <string>

#include "kernel/interfaces_invocables.h"
#include "model/shared/table_drv_authentifiant.h"
#include "model/shared/table_drv_coordonnees.h"
#include "model/shared/table_drv_inspecteur_pedagogique.h"
#include "model/shared/table_drv_professeur.h"

namespace nv {

// Creer: a former teacher with those names and civility; Supprimer: that former teacher deleted.
#define NV_INTERFACE_IServiceProfesseurHistorique(E)                                 \
  E(Guid, "{9158996A-9B3F-4FF7-B4C2-6BBFE54517C4}")                                  \
  E(Methode, Creer, void, (Const, std::string, ANom), (Const, std::string, APrenom), \
    (Valeur, uint32_t, ANumeroCivilite), (Out, uint32_t, ANumeroCree))               \
  E(Methode, Supprimer, void, (Valeur, uint32_t, ANumeroProfesseurHistorique))
NV_INTERFACE(IServiceProfesseurHistorique, IInterface)

// CreerSurModele: an inspector from the record, its school-base login created first;
// CreerSurModeleAvecCoordonnees: the same with its contact details; Creer: an inspector of those names.
#define NV_INTERFACE_IServiceInspecteurPedagogique(E)                                                       \
  E(Guid, "{73D19CB4-A67B-4991-850F-D4416ACB46E9}")                                                         \
  E(Methode, CreerSurModele, void, (Var, TypeInspecteurPedagogique, AInspecteurPedagogique),                \
    (Out, uint32_t, ANumeroCree))                                                                           \
  E(Methode, CreerSurModeleAvecCoordonnees, void, (Var, TypeInspecteurPedagogique, AInspecteurPedagogique), \
    (Var, TypeCoordonnees, ACoordonnees), (Out, uint32_t, ANumeroCree))                                     \
  E(Methode, Creer, void, (Const, std::string, ANom), (Const, std::string, APrenom), (Out, uint32_t, ANumeroCree))
NV_INTERFACE(IServiceInspecteurPedagogique, IInterface)

// Declared with their identifiers only: the base's local proxy lists register them, and their methods
// come with their services.
#define NV_INTERFACE_IServiceInspecteurPedagogiqueInterne(E) E(Guid, "{B41E6E95-B7EE-4EF3-A085-762DAB67BD04}")
NV_INTERFACE(IServiceInspecteurPedagogiqueInterne, IInterface)

}  // namespace nv
