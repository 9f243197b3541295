// The services of the staff administration tables (statuses, assignment and service modalities, support
// natures) and of the staff and teachers' rights profiles, as far as the initial-articles managers of
// their storage call them (the statuses, support natures and modalities whole, methods in slot order, for the call
// wrappers), declared in the form of invokable interfaces (kernel/interfaces_invocables.h).
// The shared-table services complete these interfaces and implement them; callers reach them through the
// base's proxies (`GetService`). Every operation raises on failure; a creation gives the new article's
// number in ANumeroCree.
#pragma once

#include <cstdint>
#include <string>

#include "kernel/interfaces_invocables.h"
#include "model/shared/table_drv_autorisation_personnel.h"
#include "model/shared/table_drv_autorisation_professeur.h"
#include "model/shared/table_drv_grades_statuts.h"
#include "model/shared/table_drv_modalites_professeur.h"

namespace nv {

// Creer: a status of that label, kind and origin.
#define NV_INTERFACE_IServiceStatut(E)                                                                 \
  E(Guid, "{6E9F164C-A8F2-47D2-8A17-32F66F2F07C2}")                                                    \
  E(Methode, CreerSurModele, void, (Var, TypeStatut, AStatut), (Out, uint32_t, ANumeroCree))           \
  E(Methode, Creer, void, (Const, std::string, ALibelle), (Valeur, TypeStatutProfesseur, AStatut),     \
    (Valeur, TypeOrigineCreationStatutProfesseur, AOrigineCreation), (Out, uint32_t, ANumeroCree))     \
  E(Methode, Supprimer, void, (Valeur, uint32_t, ANumeroStatut))                                       \
  E(Methode, ModifierLibelle, void, (Valeur, uint32_t, ANumeroStatut), (Const, std::string, ALibelle)) \
  E(Methode, ModifierStatut, void, (Valeur, uint32_t, ANumeroStatut), (Valeur, TypeStatutProfesseur, AStatut))
NV_INTERFACE(IServiceStatut, IInterface)

// The assignment and service modalities' services, whole: Creer makes a modality of that label (25
// characters kept).
#define NV_INTERFACE_IServiceModaliteAffectation(E)                                                                    \
  E(Guid, "{C490E145-746A-427C-9ED0-6C5414A72562}")                                                                    \
  E(Methode, CreerSurModele, void, (Var, TypeModaliteAffectation, AModaliteAffectation), (Out, uint32_t, ANumeroCree)) \
  E(Methode, Creer, void, (Const, std::string, ALibelle), (Out, uint32_t, ANumeroCree))                                \
  E(Methode, Supprimer, void, (Valeur, uint32_t, ANumeroModaliteAffectation))                                          \
  E(Methode, ModifierLibelle, void, (Valeur, uint32_t, ANumeroModaliteAffectation), (Const, std::string, ALibelle))
NV_INTERFACE(IServiceModaliteAffectation, IInterface)

#define NV_INTERFACE_IServiceModaliteService(E)                                                                \
  E(Guid, "{74DC3F96-2F55-4F10-9FFE-44BAD5C79BBC}")                                                            \
  E(Methode, CreerSurModele, void, (Var, TypeModaliteService, AModaliteService), (Out, uint32_t, ANumeroCree)) \
  E(Methode, Creer, void, (Const, std::string, ALibelle), (Out, uint32_t, ANumeroCree))                        \
  E(Methode, Supprimer, void, (Valeur, uint32_t, ANumeroModaliteService))                                      \
  E(Methode, ModifierLibelle, void, (Valeur, uint32_t, ANumeroModaliteService), (Const, std::string, ALibelle))
NV_INTERFACE(IServiceModaliteService, IInterface)

// Creer: a support nature of that label (25 characters kept).
#define NV_INTERFACE_IServiceNatureSupport(E)                                                              \
  E(Guid, "{A607533C-82B3-4EB5-A15F-4F9F8F0F952D}")                                                        \
  E(Methode, CreerSurModele, void, (Var, TypeNatureSupport, ANatureSupport), (Out, uint32_t, ANumeroCree)) \
  E(Methode, Creer, void, (Const, std::string, ALibelle), (Out, uint32_t, ANumeroCree))                    \
  E(Methode, Supprimer, void, (Valeur, uint32_t, ANumeroNatureSupport))                                    \
  E(Methode, ModifierLibelle, void, (Valeur, uint32_t, ANumeroNatureSupport), (Const, std::string, ALibelle))
NV_INTERFACE(IServiceNatureSupport, IInterface)

// Creer: a staff rights profile of that label with a new profile's rights.
#define NV_INTERFACE_IServiceAutorisationPersonnel(E) \
  E(Guid, "{C4E3E8EC-DBE6-4766-8E3E-46972CE63198}")   \
  E(Methode, Creer, void, (Const, std::string, ALibelle), (Out, uint32_t, ANumeroCree))
NV_INTERFACE(IServiceAutorisationPersonnel, IInterface)

// CreerSurModele: a teachers' rights profile from the record; ModifierSurModele: replaces the profile's
// record by the one sent (whose Ident is the stored one).
#define NV_INTERFACE_IServiceAutorisationProfesseur(E)                                         \
  E(Guid, "{93601FAE-A5A0-4417-B072-DA5A7C6FD28D}")                                            \
  E(Methode, CreerSurModele, void, (Var, TypeAutorisationProfesseur, AAutorisationProfesseur), \
    (Out, uint32_t, ANumeroCree))                                                              \
  E(Methode, ModifierSurModele, void, (Valeur, uint32_t, ANumeroAutorisationProfesseur),       \
    (Var, TypeAutorisationProfesseur, AAutorisationProfesseur))
NV_INTERFACE(IServiceAutorisationProfesseur, IInterface)

// Declared with their identifiers only: the base's local proxy lists register them, and their methods
// come with their services.
#define NV_INTERFACE_IServicePersonnel(E) E(Guid, "{E6592149-5F80-40D7-B140-92A19E16BE52}")
NV_INTERFACE(IServicePersonnel, IInterface)

}  // namespace nv
