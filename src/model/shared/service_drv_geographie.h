// The services of the departments and zones (whole) and towns (as far as the storage of the shared tables and
// the conversions of older records call them: towns made from the labels older records kept), declared in the
// form of invokable interfaces
// (kernel/interfaces_invocables.h). The shared-table services complete these interfaces and implement
// them; callers reach them through the base's proxies (`GetService`). Every operation raises on failure;
// a creation gives the new article's number in ANumeroCree.
#pragma once

#include <cstdint>
#include <string>

#include "core/listes.h"
#include "core/resultat.h"
#include "kernel/interfaces_invocables.h"
#include "model/shared/option_operation_tableau.h"
#include "model/shared/table_drv_departement.h"
#include "model/shared/table_drv_ville.h"
#include "model/shared/table_drv_zone.h"

namespace nv {

// The departments' service, whole (slot order): both creations normalise the code, Modifier and ModifierCode
// keep it as given (cut to 3 characters); Supprimer first moves the department's towns to their twin
// without department, or detaches them, and clears it on the contact details.
#define NV_INTERFACE_IServiceDepartement(E)                                                                     \
  E(Guid, "{16BA345A-69ED-4D14-A3E9-47898F34C081}")                                                             \
  E(Methode, CreerSurModele, IPtr<IResultat>, (Var, Article(TypeDepartement), ADepartement),                    \
    (Out, Numero(TypeDepartement), ANumeroCree))                                                                \
  E(Methode, Creer, IPtr<IResultat>, (Const, std::string, ACode), (Const, std::string, ALibelle),               \
    (Out, Numero(TypeDepartement), ANumeroCree))                                                                \
  E(Methode, Modifier, IPtr<IResultat>, (Valeur, Numero(TypeDepartement), ANumeroDepartement),                  \
    (Var, Article(TypeDepartement), ADepartement))                                                              \
  E(Methode, ModifierCode, IPtr<IResultat>, (Valeur, Numero(TypeDepartement), ANumeroDepartement),              \
    (Const, std::string, ACode))                                                                                \
  E(Methode, ModifierLibelle, IPtr<IResultat>, (Valeur, Numero(TypeDepartement), ANumeroDepartement),           \
    (Const, std::string, ALibelle))                                                                             \
  E(Methode, Supprimer, IPtr<IResultat>, (Valeur, Numero(TypeDepartement), ANumeroDepartement))                 \
  E(Tableau, SupprimerTableau, Supprimer, Suppression, (Const, Numeros(TypeDepartement), ATableauDepartements), \
    (Valeur, TypeOptionOperationTableau, AOption))
NV_INTERFACE(IServiceDepartement, IInterface)

// Creer: a town of that label in that department (0: none); an empty label is refused (so is a record
// without label by CreerSurModele). ModifierDepartement: the town moves to that department (0: none).
// Declared whole, methods in slot order, for the call wrappers.
#define NV_INTERFACE_IServiceVille(E)                                                                            \
  E(Guid, "{EBB30121-CDF0-490C-B863-C402429402F1}")                                                              \
  E(Methode, CreerSurModele, void, (Var, Article(TypeVille), AVille), (Out, Numero(TypeVille), ANumeroCree))     \
  E(Methode, Creer, void, (Const, std::string, ALibelle), (Valeur, Numero(TypeDepartement), ANumeroDepartement), \
    (Out, Numero(TypeVille), ANumeroCree))                                                                       \
  E(Methode, Supprimer, void, (Valeur, Numero(TypeVille), ANumeroVille))                                         \
  E(Methode, ModifierLibelle, void, (Valeur, Numero(TypeVille), ANumeroVille), (Const, std::string, ALibelle))   \
  E(Methode, ModifierDepartement, void, (Valeur, Numero(TypeVille), ANumeroVille),                               \
    (Valeur, Numero(TypeDepartement), ANumeroDepartement))                                                       \
  E(Methode, ModifierCodeCommuneInsee, void, (Valeur, Numero(TypeVille), ANumeroVille),                          \
    (Const, std::string, ACodeCommuneInsee))
NV_INTERFACE(IServiceVille, IInterface)

// The zones, whole (slot order). Creer: a user zone of that label (the caller gives it its origin
// afterwards). The predefined zones can be neither modified nor deleted, AForcerSiParDefaut or not.
// Modifier: every field of the stored zone replaced by AZone's but its ident, which AZone gets back. The
// array deletion reports the elements that failed (and counts those deleted) in its result.
#define NV_INTERFACE_IServiceZone(E)                                                                                  \
  E(Guid, "{2C25FF07-E67B-4C56-B771-2F43F28226A3}")                                                                   \
  E(Methode, CreerSurModele, IPtr<IResultat>, (Var, Article(TypeZone), AZone), (Out, Numero(TypeZone), ANumeroCree))  \
  E(Methode, Creer, IPtr<IResultat>, (Const, std::string, ALibelle), (Out, Numero(TypeZone), ANumeroCree))            \
  E(Methode, Modifier, IPtr<IResultat>, (Valeur, Numero(TypeZone), ANumeroZone), (Var, Article(TypeZone), AZone))     \
  E(Methode, Supprimer, IPtr<IResultat>, (Valeur, Numero(TypeZone), ANumeroZone), (Valeur, bool, AForcerSiParDefaut)) \
  E(Methode, SupprimerTableau, IPtr<IResultat>, (Const, Numeros(TypeZone), ATableauZones),                            \
    (Valeur, TypeOptionOperationTableau, AOption))
NV_INTERFACE(IServiceZone, IInterface)

// The uses of a town, for the server's own code (a local-only proxy refuses remote calls): how many pupils
// are born in it, national pupils born in it, national pupils and pupils living in it, guardians living in
// it, teachers, staff, inspectors and establishments referring to it; answers whether the town may be
// deleted. Nothing is written.
#define NV_INTERFACE_IServiceVilleLocal(E)                                                                       \
  E(Guid, "{E33DDAB6-B04F-493B-AEC5-C64233D44A81}")                                                              \
  E(Methode, CompterUtilisations, bool, (Valeur, uint32_t, ANumeroVille), (Out, uint32_t, ANbElevesNes),         \
    (Out, uint32_t, ANbElevesGEPNes), (Out, uint32_t, ANbElevesGEPHabitant), (Out, uint32_t, ANbElevesHabitant), \
    (Out, uint32_t, ANbResponsables), (Out, uint32_t, ANbProfesseurs), (Out, uint32_t, ANbPersonnels),           \
    (Out, uint32_t, ANbInspecteurs), (Out, uint32_t, ANbEtablissements))
NV_INTERFACE(IServiceVilleLocal, IInterface)

}  // namespace nv
