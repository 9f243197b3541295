// The services of the teachers', former teachers' and pedagogical inspectors' tables, as far as the storage
// of the shared tables calls them (the predefined teachers, teachers read from older files, former teachers
// moved out of the teachers' table, inspectors named by older records), declared in the form of invokable
// interfaces (kernel/interfaces_invocables.h). The shared-table services complete these interfaces and
// implement them; callers reach them through the base's proxies (`GetService`). Every operation raises on
// failure; a creation gives the new article's number in ANumeroCree.
//
// The teacher creation with every field takes the fields as one record (`AProfesseur`, read in the record's
// field order): the interface declaration carries at most 23 parameters per method.
#pragma once

#include <cstdint>
#include <string>

#include "kernel/interfaces_invocables.h"
#include "model/shared/table_drv_authentifiant.h"
#include "model/shared/table_drv_coordonnees.h"
#include "model/shared/table_drv_inspecteur_pedagogique.h"
#include "model/shared/table_drv_professeur.h"

namespace nv {

// CreerAvecInfosCompletAvecAuthEtContraintesDef: a teacher with the fields of the record (its Ident,
// constraints and logins aside), its three mandatory logins and default constraints created with it.
// ModifierSurModeleAvecCoordonneesEtAuthentifiant / ModifierSurModeleAvecAuthentifiant: the teacher
// replaced by the record, with its address and its school-base login (or its login alone) replaced too;
// AActualiserDateAuthentifiant: whether the login's date of change is set anew.
#define NV_INTERFACE_IServiceProfesseur(E)                                                                 \
  E(Guid, "{EC6B8085-A288-4704-8259-1B63EF9B8D09}")                                                        \
  E(Methode, CreerAvecInfosCompletAvecAuthEtContraintesDef, void, (Const, TypeProfesseur, AProfesseur),    \
    (Out, uint32_t, ANumeroCree))                                                                          \
  E(Methode, ModifierSurModeleAvecCoordonneesEtAuthentifiant, void, (Valeur, uint32_t, ANumeroProfesseur), \
    (Var, TypeProfesseur, AProfesseur), (Var, TypeCoordonnees, ACoordonnees),                              \
    (Var, TypeAuthentifiant, AAuthentifiant), (Valeur, bool, AActualiserDateAuthentifiant))                \
  E(Methode, ModifierSurModeleAvecAuthentifiant, void, (Valeur, uint32_t, ANumeroProfesseur),              \
    (Var, TypeProfesseur, AProfesseur), (Var, TypeAuthentifiant, AAuthentifiant),                          \
    (Valeur, bool, AActualiserDateAuthentifiant))
NV_INTERFACE(IServiceProfesseur, IInterface)

// Creer: a former teacher with those names and civility.
#define NV_INTERFACE_IServiceProfesseurHistorique(E)                                 \
  E(Guid, "{9158996A-9B3F-4FF7-B4C2-6BBFE54517C4}")                                  \
  E(Methode, Creer, void, (Const, std::string, ANom), (Const, std::string, APrenom), \
    (Valeur, uint32_t, ANumeroCivilite), (Out, uint32_t, ANumeroCree))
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

}  // namespace nv
