// The services of the small vocabulary tables (civilities, file actors, guidance opinions, alternations,
// contracts, forecast classes, staff and teachers' functions, grades), as far as their initial-articles managers call
// them, declared in the form of invokable interfaces (kernel/interfaces_invocables.h). The shared-table services
// complete these interfaces and implement them; callers reach them through the base's proxies (`GetService`). Every
// operation raises on failure; a creation gives the new article's number in ANumeroCree.
#pragma once

#include <cstdint>
#include <string>

#include "core/domaine.h"
#include "kernel/interfaces_invocables.h"
#include "model/shared/table_drv_alternance.h"
#include "model/shared/table_drv_civilite.h"
#include "model/shared/table_drv_dossiers.h"
#include "model/shared/table_drv_fonction_personnel.h"
#include "model/shared/table_drv_fonction_prof.h"
#include "model/shared/table_drv_grades_statuts.h"
#include "model/shared/table_famille.h"

namespace nv {

// CreerSurModele: a civility from the record; ModifierOrigineCreation: gives a civility an origin.
#define NV_INTERFACE_IServiceCivilite(E)                                                         \
  E(Guid, "{C7A0B9AB-2041-44F0-9AA4-CD28D12B2436}")                                              \
  E(Methode, CreerSurModele, void, (Var, TypeCivilite, ACivilite), (Out, uint32_t, ANumeroCree)) \
  E(Methode, ModifierOrigineCreation, void, (Valeur, uint32_t, ANumeroCivilite),                 \
    (Valeur, TypeOrigineCreationCivilite, AOrigineCreation))
NV_INTERFACE(IServiceCivilite, IInterface)

// Creer: an actor from the record; Modifier: replaces the actor's record.
#define NV_INTERFACE_IServiceActeurDossier(E)                                                     \
  E(Guid, "{3DEBF367-14AF-478C-82CB-4252568E8E8A}")                                               \
  E(Methode, Creer, void, (Var, TypeActeurDossier, AActeurDossier), (Out, uint32_t, ANumeroCree)) \
  E(Methode, Modifier, void, (Valeur, uint32_t, ANumeroActeurDossier), (Var, TypeActeurDossier, AActeurDossier))
NV_INTERFACE(IServiceActeurDossier, IInterface)

// Creer: an opinion of that label.
#define NV_INTERFACE_IServiceAvisOrientation(E)     \
  E(Guid, "{B87ADC31-2E14-4A08-B7B9-5E0494A6922B}") \
  E(Methode, Creer, void, (Const, std::string, ALibelle), (Out, uint32_t, ANumeroCree))
NV_INTERFACE(IServiceAvisOrientation, IInterface)

// Creer: an alternation of that origin, code, numerator, frequency choice and weeks.
#define NV_INTERFACE_IServiceAlternance(E)                                                                        \
  E(Guid, "{081170F4-3E47-4133-B9A7-EE478946CC05}")                                                               \
  E(Methode, Creer, void, (Valeur, TypeOrigineCreationAlternance, AOrigineCreation), (Const, std::string, ACode), \
    (Valeur, uint32_t, ANumerateur), (Valeur, TypeChoixFrequencePlace, AChoixFrequence),                          \
    (Valeur, TypeDomaineHebdomadaire, ADomaineAlternance), (Out, uint32_t, ANumeroCree))
NV_INTERFACE(IServiceAlternance, IInterface)

// Creer: a contract of that code.
#define NV_INTERFACE_IServiceContrat(E)             \
  E(Guid, "{FAF7654A-A7F4-4C9D-87D7-9E17837BD1AB}") \
  E(Methode, Creer, void, (Const, std::string, ACode), (Out, uint32_t, ANumeroCree))
NV_INTERFACE(IServiceContrat, IInterface)

// Creer: a forecast class of that name.
#define NV_INTERFACE_IServiceClassePrev(E)          \
  E(Guid, "{FF83E370-9DA0-4AF8-B529-21C905760F4C}") \
  E(Methode, Creer, void, (Const, std::string, ANom), (Out, uint32_t, ANumeroCree))
NV_INTERFACE(IServiceClassePrev, IInterface)

// CreerSurModele: a staff function from the record.
#define NV_INTERFACE_IServiceFonctionPersonnel(E)   \
  E(Guid, "{6C7A9FA0-98D4-40CE-9E41-30AE56E49771}") \
  E(Methode, CreerSurModele, void, (Var, TypeFonctionPersonnel, AFonction), (Out, uint32_t, ANumeroCree))
NV_INTERFACE(IServiceFonctionPersonnel, IInterface)

// Creer: a teachers' function of that origin and label.
#define NV_INTERFACE_IServiceFonctionProf(E)                                                                           \
  E(Guid, "{3AD2EF66-7361-4827-94AC-F9121AC583C6}")                                                                    \
  E(Methode, Creer, void, (Valeur, TypeOrigineCreationFonctionProf, AOrigineCreation), (Const, std::string, ALibelle), \
    (Out, uint32_t, ANumeroCree))
NV_INTERFACE(IServiceFonctionProf, IInterface)

// Creer: a grade of that label.
#define NV_INTERFACE_IServiceGrade(E)               \
  E(Guid, "{E136E5E6-C2BF-4282-863B-35CB07656ADD}") \
  E(Methode, Creer, void, (Const, std::string, ALibelle), (Out, uint32_t, ANumeroCree))
NV_INTERFACE(IServiceGrade, IInterface)

}  // namespace nv
