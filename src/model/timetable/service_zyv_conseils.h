// The services of the council tables, as far as the storage of the product tables calls them (the
// standard marking periods of a base), declared in the form of invokable interfaces
// (kernel/interfaces_invocables.h). The timetable-table services complete these interfaces and implement
// them; callers reach them through the base's proxies (`GetService`). Every operation raises on failure;
// a creation gives the new article's number in ANumeroCree.
// Threads: declarations only.
#pragma once

#include <cstdint>
#include <string>

#include "core/listes.h"
#include "core/resultat.h"
#include "kernel/interfaces_invocables.h"
#include "model/timetable/resultat_operation_tableau.h"

namespace nv {

// Creer: a marking period of that label (20 characters kept).
#define NV_INTERFACE_IServicePeriodeNotation(E)     \
  E(Guid, "{F9FA7B1D-B8F5-4B1F-AD2C-FA9EF10EADD7}") \
  E(Methode, Creer, void, (Const, std::string, ALibelle), (Out, uint32_t, ANumeroCree))
NV_INTERFACE(IServicePeriodeNotation, IInterface)

// The hindering courses of a session: one course at a priority (its number in ANumeroCree), or those the
// session's own rules give; SupprimerTableau deletes some (an array operation). A failure raises.
#define NV_INTERFACE_IServiceCoursGenantSession(E)                                                                 \
  E(Guid, "{B11146B5-9BF3-4B85-BC26-09D38896437C}")                                                                \
  E(Methode, Creer, void, (Valeur, uint32_t, ASession), (Valeur, uint32_t, ACours), (Valeur, uint32_t, APriorite), \
    (Out, uint32_t, ANumeroCree))                                                                                  \
  E(Methode, CreerPourSession, void, (Valeur, uint32_t, ASession))                                                 \
  E(Methode, SupprimerTableau, IPtr<IResultat>, (Const, TCardinalDynArray, ATableauCoursGenantsSession),           \
    (Valeur, TypeOptionOperationTableau, AOption))
NV_INTERFACE(IServiceCoursGenantSession, IInterface)

// Declared with their identifiers only (the chairs and the other participants also with the change of
// their contact details, which the contact-details service calls to detach a record it deletes, and of
// their civility, which the deletion of a civility calls to clear it, and the
// participants' unavailabilities with the array deletion that a teacher's deletion calls, the
// convocations with the one that a responsible's loss of the delegate status calls, the class councils
// with the one that a class's deletion calls): the
// base's local proxy lists register them, and their methods come with their services.
#define NV_INTERFACE_IServiceSessionConseil(E) E(Guid, "{39C9C7E0-45BA-4240-B1BF-93D030E30D2C}")
NV_INTERFACE(IServiceSessionConseil, IInterface)
#define NV_INTERFACE_IServiceHoraireSession(E) E(Guid, "{33749F90-D1BC-4D9D-9218-3D0B08B30716}")
NV_INTERFACE(IServiceHoraireSession, IInterface)
#define NV_INTERFACE_IServicePresidentConseil(E)                                                              \
  E(Guid, "{FEBDDB32-0C42-4E55-BDF4-F06A19529549}")                                                           \
  E(Methode, ModifierCoordonnees, void, (Valeur, uint32_t, ANumeroPresidentConseil),                          \
    (Valeur, uint32_t, ANumeroCoordonnees), (Valeur, bool, AAvecSuppression))                                 \
  E(Methode, ModifierCiviliteTableau, IPtr<IResultat>, (Const, TCardinalDynArray, ATableauPresidentsConseil), \
    (Valeur, uint32_t, ANumeroCivilite), (Valeur, TypeOptionOperationTableau, AOption))
NV_INTERFACE(IServicePresidentConseil, IInterface)
#define NV_INTERFACE_IServiceAutreParticipantConseil(E)                                                               \
  E(Guid, "{06F04978-EB79-490F-AC8C-2B2BD58DE497}")                                                                   \
  E(Methode, ModifierCoordonnees, void, (Valeur, uint32_t, ANumeroAutreParticipantConseil),                           \
    (Valeur, uint32_t, ANumeroCoordonnees), (Valeur, bool, AAvecSuppression))                                         \
  E(Methode, ModifierCiviliteTableau, IPtr<IResultat>, (Const, TCardinalDynArray, ATableauAutresParticipantsConseil), \
    (Valeur, uint32_t, ANumeroCivilite), (Valeur, TypeOptionOperationTableau, AOption))
NV_INTERFACE(IServiceAutreParticipantConseil, IInterface)
#define NV_INTERFACE_IServiceIndisponibiliteParticipantConseil(E)                                     \
  E(Guid, "{FEAC06EA-9D4D-4029-938D-F8758E73CE65}")                                                   \
  E(Methode, SupprimerTableau, IPtr<IResultat>, (Const, TCardinalDynArray, ATableauIndisponibilites), \
    (Valeur, TypeOptionOperationTableau, AOption))
NV_INTERFACE(IServiceIndisponibiliteParticipantConseil, IInterface)
#define NV_INTERFACE_IServiceConseilDeClasse(E)                                                       \
  E(Guid, "{450E046B-6AD4-4F70-B70A-7A02B95CAEF3}")                                                   \
  E(Methode, SupprimerTableau, IPtr<IResultat>, (Const, TCardinalDynArray, ATableauConseilsDeClasse), \
    (Valeur, TypeOptionOperationTableau, AOption))
NV_INTERFACE(IServiceConseilDeClasse, IInterface)
#define NV_INTERFACE_IServiceIndisponibiliteConseil(E) E(Guid, "{4C783FA4-14B4-4411-B9B8-477ADBB88E74}")
NV_INTERFACE(IServiceIndisponibiliteConseil, IInterface)
#define NV_INTERFACE_IServiceConvocationConseil(E)                                                       \
  E(Guid, "{43EC435C-AB80-4205-AC19-429C12155118}")                                                      \
  E(Methode, SupprimerTableau, IPtr<IResultat>, (Const, TCardinalDynArray, ATableauConvocationsConseil), \
    (Valeur, TypeOptionOperationTableau, AOption))
NV_INTERFACE(IServiceConvocationConseil, IInterface)
#define NV_INTERFACE_IServiceCoursConseilDeClasse(E) E(Guid, "{1EA36FDF-26BA-46FF-A847-B04CE355014E}")
NV_INTERFACE(IServiceCoursConseilDeClasse, IInterface)

}  // namespace nv
