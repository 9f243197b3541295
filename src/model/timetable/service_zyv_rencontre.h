// The service of the parents' meetings that the call wrappers reach, declared whole in the form of
// invokable interfaces (kernel/interfaces_invocables.h), methods in slot order. The timetable-table
// services implement it; callers reach it through the base's proxies (`GetService`). A creation or a
// copy gives the new meeting's number in ANumeroCree; the array methods report the elements that failed
// in their result; every other failure raises. The methods of a session generate, gather, separate,
// unplace or move the meetings of that session; `AChoixResponsable` takes 1 (the first responsible), 2
// (the second) or 3 (both).
#pragma once

#include <cstdint>

#include "core/listes.h"
#include "core/resultat.h"
#include "kernel/interfaces_invocables.h"
#include "model/timetable/resultat_operation_tableau.h"
#include "model/timetable/table_zyv_rencontres.h"
#include "model/timetable/types_cours.h"

namespace nv {

#define NV_INTERFACE_IServiceRencontre(E)                                                                             \
  E(Guid, "{88B8F93E-CD40-4D06-9F3A-7BF01994287C}")                                                                   \
  E(Methode, CreerSurModele, void, (Var, TypeRencontre, ARencontre), (Out, uint32_t, ANumeroCree))                    \
  E(Methode, Creer, void, (Valeur, uint32_t, ANumeroSessionRencontre), (Valeur, uint32_t, ANumeroEleve),              \
    (Valeur, uint32_t, ANumeroProfesseur), (Out, uint32_t, ANumeroCree))                                              \
  E(Methode, Supprimer, void, (Valeur, uint32_t, ANumeroRencontre))                                                   \
  E(Methode, SupprimerTableau, IPtr<IResultat>, (Const, TCardinalDynArray, ATableauRencontres),                       \
    (Valeur, TypeOptionOperationTableau, AOption))                                                                    \
  E(Methode, ModifierMatiere, void, (Valeur, uint32_t, ANumeroRencontre), (Valeur, uint32_t, ANumeroMatiere))         \
  E(Methode, ModifierMatiereTableau, IPtr<IResultat>, (Const, TCardinalDynArray, ATableauRencontres),                 \
    (Valeur, uint32_t, ANumeroMatiere), (Valeur, TypeOptionOperationTableau, AOption))                                \
  E(Methode, ModifierClasse, void, (Valeur, uint32_t, ANumeroRencontre), (Valeur, uint32_t, ANumeroClasse))           \
  E(Methode, ModifierPlace, void, (Valeur, uint32_t, ANumeroRencontre), (Valeur, uint32_t, APlace))                   \
  E(Methode, ModifierDuree, void, (Valeur, uint32_t, ANumeroRencontre), (Valeur, uint32_t, ADuree))                   \
  E(Methode, ModifierDureeTableau, IPtr<IResultat>, (Const, TCardinalDynArray, ATableauRencontres),                   \
    (Valeur, uint32_t, ADuree), (Valeur, TypeOptionOperationTableau, AOption))                                        \
  E(Methode, ModifierMeilleurePlace, void, (Valeur, uint32_t, ANumeroRencontre), (Valeur, uint32_t, AMeilleurePlace)) \
  E(Methode, ModifierNonUrgence, void, (Valeur, uint32_t, ANumeroRencontre), (Valeur, int32_t, ANonUrgence))          \
  E(Methode, ModifierEtat, void, (Valeur, uint32_t, ANumeroRencontre), (Valeur, TypeEtatCours, AEtat))                \
  E(Methode, ModifierEtatTableau, IPtr<IResultat>, (Const, TCardinalDynArray, ATableauRencontres),                    \
    (Valeur, TypeEtatCours, AEtat), (Valeur, TypeOptionOperationTableau, AOption))                                    \
  E(Methode, ModifierVoeuEleve, void, (Valeur, uint32_t, ANumeroRencontre), (Valeur, TypeVoeuRencontre, AVoeuEleve))  \
  E(Methode, ModifierVoeuEleveTableau, IPtr<IResultat>, (Const, TCardinalDynArray, ATableauRencontres),               \
    (Valeur, TypeVoeuRencontre, AVoeuEleve), (Valeur, TypeOptionOperationTableau, AOption))                           \
  E(Methode, ModifierVoeuProfesseur, void, (Valeur, uint32_t, ANumeroRencontre),                                      \
    (Valeur, TypeVoeuRencontre, AVoeuProfesseur))                                                                     \
  E(Methode, ModifierVoeuProfesseurTableau, IPtr<IResultat>, (Const, TCardinalDynArray, ATableauRencontres),          \
    (Valeur, TypeVoeuRencontre, AVoeuProfesseur), (Valeur, TypeOptionOperationTableau, AOption))                      \
  E(Methode, ModifierEstIndispensableDe, void, (Valeur, uint32_t, ANumeroRencontre),                                  \
    (Valeur, bool, AEstIndispensable))                                                                                \
  E(Methode, ModifierCreationManuelleDe, void, (Valeur, uint32_t, ANumeroRencontre),                                  \
    (Valeur, bool, ACreationManuelle))                                                                                \
  E(Methode, ModifierMatiereModifieeParUtilisateurDe, void, (Valeur, uint32_t, ANumeroRencontre),                     \
    (Valeur, bool, AMatiereModifieeParUtilisateur))                                                                   \
  E(Methode, MAJDElevePourSession, void, (Valeur, uint32_t, ANumeroEleve), (Valeur, uint32_t, ANumeroSession),        \
    (Valeur, uint32_t, AChoixResponsable))                                                                            \
  E(Methode, ActualiserDeClassePourSession, void, (Valeur, uint32_t, ANumeroClasse),                                  \
    (Valeur, uint32_t, ANumeroSession))                                                                               \
  E(Methode, SeparerResponsablesDElevePourSession, void, (Valeur, uint32_t, ANumeroEleve),                            \
    (Valeur, uint32_t, ANumeroSession))                                                                               \
  E(Methode, ReunirResponsablesDElevePourSession, void, (Valeur, uint32_t, ANumeroEleve),                             \
    (Valeur, uint32_t, ANumeroSession))                                                                               \
  E(Methode, SupprimerOuDetacherResponsable, void, (Valeur, uint32_t, ANumeroRencontre),                              \
    (Valeur, uint32_t, ANumeroResponsable))                                                                           \
  E(Methode, SupprimerOuDetacherResponsableTableau, IPtr<IResultat>, (Const, TCardinalDynArray, ATableauRencontre),   \
    (Valeur, uint32_t, ANumeroResponsable), (Valeur, TypeOptionOperationTableau, AOption))                            \
  E(Methode, Dupliquer, void, (Valeur, uint32_t, ANumeroRencontreSrc), (Out, uint32_t, ANumeroCree))                  \
  E(Methode, ActualiserDeSession, void, (Valeur, uint32_t, ANumeroSession))                                           \
  E(Methode, DepositionnerHorsSession, void, (Valeur, uint32_t, ANumeroSession))                                      \
  E(Methode, DepositionnerSession, void, (Valeur, uint32_t, ANumeroSession))                                          \
  E(Methode, RecalerPlaceApresModifDebutSession, void, (Valeur, uint32_t, ANumeroSession), (Valeur, uint32_t, ADebut))
NV_INTERFACE(IServiceRencontre, IInterface)

// Declared with their identifiers only (the meetings' availabilities and session rooms also with the
// array deletion that a teacher's deletion calls, the class-session links with the one that a class's
// deletion calls, the sessions with the change of period that a calendar
// period's deletion calls, an array operation): the base's local proxy lists register them, and their
// methods come with their services.
#define NV_INTERFACE_IServiceSessionRencontre(E)                                                              \
  E(Guid, "{EF55A9AC-C24C-49E5-AA3A-9D9017953FA7}")                                                           \
  E(Methode, ModifierPeriodeCalendrierTableau, IPtr<IResultat>, (Const, TCardinalDynArray, ATableauSessions), \
    (Valeur, uint32_t, ANumeroPeriodeCalendrier), (Valeur, TypeOptionOperationTableau, AOption))
NV_INTERFACE(IServiceSessionRencontre, IInterface)
#define NV_INTERFACE_IServiceRelationClasseSessionRencontre(E)                                                       \
  E(Guid, "{C358259E-BC7C-46A3-B2B7-5A7005B48076}")                                                                  \
  E(Methode, SupprimerTableau, IPtr<IResultat>, (Const, TCardinalDynArray, ATableauRelationsClasseSessionRencontre), \
    (Valeur, TypeOptionOperationTableau, AOption))
NV_INTERFACE(IServiceRelationClasseSessionRencontre, IInterface)
#define NV_INTERFACE_IServiceRelationSessionRencontreProfSalle(E)                              \
  E(Guid, "{F67406AD-C152-49B5-B608-6522E4F97182}")                                            \
  E(Methode, SupprimerTableau, IPtr<IResultat>, (Const, TCardinalDynArray, ATableauRelations), \
    (Valeur, TypeOptionOperationTableau, AOption))
NV_INTERFACE(IServiceRelationSessionRencontreProfSalle, IInterface)
#define NV_INTERFACE_IServiceDisponibiliteRencontre(E)                                              \
  E(Guid, "{B95A8D32-A8A2-4EA9-8DF9-E60445D2B92B}")                                                 \
  E(Methode, SupprimerTableau, IPtr<IResultat>, (Const, TCardinalDynArray, ATableauDisponibilites), \
    (Valeur, TypeOptionOperationTableau, AOption))
NV_INTERFACE(IServiceDisponibiliteRencontre, IInterface)

}  // namespace nv
