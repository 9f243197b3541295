// The services of the national (GEP) services and of their links that the call wrappers reach: the GEP
// services, the links of a course to a GEP service and of a teacher to a GEP teacher, the links of the
// national pupils and divisions, declared whole in the form of invokable interfaces
// (kernel/interfaces_invocables.h), methods in slot order. The timetable-table services implement them;
// callers reach them through the base's proxies (`GetService`). A creation gives the new article's number
// in ANumeroCree; the array methods report the elements that failed in their result; every other failure
// raises.
#pragma once

#include <cstdint>
#include <string>

#include "core/listes.h"
#include "core/resultat.h"
#include "kernel/interfaces_invocables.h"
#include "model/shared/genres_ressource.h"
#include "model/timetable/resultat_operation_tableau.h"
#include "model/timetable/table_zyv_eleve_gep.h"
#include "model/timetable/table_zyv_etiquettes_services_cours.h"
#include "model/timetable/table_zyv_relations_professeur.h"
#include "model/timetable/table_zyv_service_gep.h"
#include "model/timetable/table_zyv_structure_gep.h"
#include "model/timetable/types_cours.h"

namespace nv {

#define NV_INTERFACE_IServiceServiceGEP(E)                                                                        \
  E(Guid, "{D411D22E-F031-4A01-AE14-FC6CE71C9DC5}")                                                               \
  E(Methode, CreerSurModele, void, (Var, TypeServiceGEP, AServiceGEP), (Out, uint32_t, ANumeroCree))              \
  E(Methode, Supprimer, void, (Valeur, uint32_t, ANumeroServiceGEP))                                              \
  E(Methode, SupprimerTableau, IPtr<IResultat>, (Const, TCardinalDynArray, ATableauServicesGEP),                  \
    (Valeur, TypeOptionOperationTableau, AOption))                                                                \
  E(Methode, ModifierMatiereGEP, void, (Valeur, uint32_t, ANumeroServiceGEP), (Valeur, uint32_t, ANumeroMatiere)) \
  E(Methode, ModifierMatiereGEPTableau, IPtr<IResultat>, (Const, TCardinalDynArray, ATableauServicesGEP),         \
    (Valeur, uint32_t, ANumeroMatiere), (Valeur, TypeOptionOperationTableau, AOption))                            \
  E(Methode, ModifierProfesseurGEP, void, (Valeur, uint32_t, ANumeroServiceGEP),                                  \
    (Valeur, uint32_t, ANumeroProfesseur))                                                                        \
  E(Methode, ModifierProfesseurGEPTableau, IPtr<IResultat>, (Const, TCardinalDynArray, ATableauServicesGEP),      \
    (Valeur, uint32_t, ANumeroProfesseur), (Valeur, TypeOptionOperationTableau, AOption))                         \
  E(Methode, ModifierDisciplineGEP, void, (Valeur, uint32_t, ANumeroServiceGEP),                                  \
    (Valeur, uint32_t, ANumeroDiscipline))                                                                        \
  E(Methode, ModifierDisciplineGEPTableau, IPtr<IResultat>, (Const, TCardinalDynArray, ATableauServicesGEP),      \
    (Valeur, uint32_t, ANumeroDiscipline), (Valeur, TypeOptionOperationTableau, AOption))                         \
  E(Methode, ModifierTraite, void, (Valeur, uint32_t, ANumeroServiceGEP), (Valeur, bool, ATraite))                \
  E(Methode, ModifierEtablissement, void, (Valeur, uint32_t, ANumeroServiceGEP),                                  \
    (Valeur, uint32_t, ANumeroEtablissement))
NV_INTERFACE(IServiceServiceGEP, IInterface)

#define NV_INTERFACE_IServiceRelationCoursServiceGEP(E)                                                       \
  E(Guid, "{4136EDC3-992B-48AA-9D8C-1B7F9E0144D9}")                                                           \
  E(Methode, CreerSurModele, void, (Var, TypeRelationCoursServiceGEP, ARelationCoursServiceGEP),              \
    (Out, uint32_t, ANumeroCree))                                                                             \
  E(Methode, Creer, void, (Valeur, uint32_t, ANumeroCoursZyv), (Valeur, uint32_t, ANumeroServiceGEP),         \
    (Out, uint32_t, ANumeroCree))                                                                             \
  E(Methode, Supprimer, void, (Valeur, uint32_t, ANumeroRelationCoursServiceGEP))                             \
  E(Methode, SupprimerTableau, IPtr<IResultat>, (Const, TCardinalDynArray, ATableauRelationsCoursServiceGEP), \
    (Valeur, TypeOptionOperationTableau, AOption))                                                            \
  E(Methode, SupprimerCorrespondancesRessource, void, (Valeur, TypeGenreRessource, AGenreRessource),          \
    (Valeur, uint32_t, ANumeroRessource), (Valeur, uint32_t, ANumeroGroupeReference))                         \
  E(Methode, SupprimerCorrespondancesRessourcesLieesA, void, (Valeur, TypeGenreRessource, AGenreRessource),   \
    (Valeur, uint32_t, ANumeroRessource), (Valeur, uint32_t, ANumeroGroupeReference),                         \
    (Valeur, bool, AAussiLesPartiesLiees), (Valeur, bool, AAussiLaMere), (Valeur, bool, AAussiLesGroupes),    \
    (Valeur, bool, AToutesLesSalles))                                                                         \
  E(Methode, EnleverCorrespondancesCoursNumero, void, (Valeur, uint32_t, ANumeroCours))
NV_INTERFACE(IServiceRelationCoursServiceGEP, IInterface)

#define NV_INTERFACE_IServiceRelationProfesseurProfesseurGEP(E)                                                  \
  E(Guid, "{E753B1D7-3F08-4AB0-BAF1-978FB9396E0E}")                                                              \
  E(Methode, CreerSurModele, void, (Var, TypeRelationProfesseurProfesseurGEP, ARelationProfesseurProfesseurGEP), \
    (Out, uint32_t, ANumeroCree))                                                                                \
  E(Methode, Creer, void, (Valeur, uint32_t, ANumeroProfesseur), (Valeur, uint32_t, ANumeroProfesseurGEP),       \
    (Const, std::string, AIndividuGEP), (Out, uint32_t, ANumeroCree))                                            \
  E(Methode, Supprimer, void, (Valeur, uint32_t, ANumeroRelation))                                               \
  E(Methode, SupprimerTableau, IPtr<IResultat>, (Const, TCardinalDynArray, ATableauRelation),                    \
    (Valeur, TypeOptionOperationTableau, AOption))                                                               \
  E(Methode, DeferencerGEP, void, (Valeur, uint32_t, ANumeroRelationProfesseurProfesseurGEP))                    \
  E(Methode, DeferencerGEPTableau, IPtr<IResultat>,                                                              \
    (Const, TCardinalDynArray, ATableauRelationProfesseurProfesseurGEPs),                                        \
    (Valeur, TypeOptionOperationTableau, AOption))
NV_INTERFACE(IServiceRelationProfesseurProfesseurGEP, IInterface)

// The links of the national structures of the pupils: the subjects each national pupil takes (by rank,
// with their election modality; the subject changes alone), the national groups each one belongs to,
// which national division or group a division is made of (the genre chooses which of the two numbers
// given is kept) and the national MEF of each division; a creation gives the new link's number in
// ANumeroCree, the array methods report the failures in their result as the option says.
#define NV_INTERFACE_IServiceRelationMatiereEleveGEP(E)                                                                \
  E(Guid, "{7658605A-A9BB-4068-87AC-EC0C929E89E7}")                                                                    \
  E(Methode, CreerSurModele, void, (Var, TypeRelationMatiereEleveGEP, ARelationMatiereEleveGEP),                       \
    (Out, uint32_t, ANumeroCree))                                                                                      \
  E(Methode, Creer, void, (Valeur, uint32_t, ARang), (Valeur, uint32_t, ANumeroEleveGEP),                              \
    (Valeur, uint32_t, ANumeroMatiereGEP), (Valeur, TypeModaliteDElection, AModaliteDElection),                        \
    (Out, uint32_t, ANumeroCree))                                                                                      \
  E(Methode, Supprimer, void, (Valeur, uint32_t, ANumeroRelationMatiereEleveGEP))                                      \
  E(Methode, SupprimerTableau, IPtr<IResultat>, (Const, TCardinalDynArray, ATableauRelationsMatiereEleveGEP),          \
    (Valeur, TypeOptionOperationTableau, AOption))                                                                     \
  E(Methode, ModifierMatiereGEP, void, (Valeur, uint32_t, ANumeroRelationMatiereEleveGEP),                             \
    (Valeur, uint32_t, ANumeroMatiereGEP))                                                                             \
  E(Methode, ModifierMatiereGEPTableau, IPtr<IResultat>, (Const, TCardinalDynArray, ATableauRelationsMatiereEleveGEP), \
    (Valeur, uint32_t, ANumeroMatiereGEP), (Valeur, TypeOptionOperationTableau, AOption))
NV_INTERFACE(IServiceRelationMatiereEleveGEP, IInterface)
#define NV_INTERFACE_IServiceRelationGroupeEleveGEP(E)                                               \
  E(Guid, "{627D5B76-A349-42CC-8552-18D5E3E7C081}")                                                  \
  E(Methode, CreerSurModele, void, (Var, TypeRelationGroupeEleveGEP, ARelationGroupeEleveGEP),       \
    (Out, uint32_t, ANumeroCree))                                                                    \
  E(Methode, Creer, void, (Valeur, uint32_t, ANumeroEleveGEP), (Valeur, uint32_t, ANumeroGroupeGEP), \
    (Out, uint32_t, ANumeroCree))                                                                    \
  E(Methode, Supprimer, void, (Valeur, uint32_t, ANumeroRelationGroupeEleveGEP))                     \
  E(Methode, SupprimerTableau, IPtr<IResultat>, (Const, TCardinalDynArray, ATableauRelations),       \
    (Valeur, TypeOptionOperationTableau, AOption))
NV_INTERFACE(IServiceRelationGroupeEleveGEP, IInterface)
#define NV_INTERFACE_IServiceRelationGroupeDivisionGEP(E)                                                       \
  E(Guid, "{45D56131-2D48-4FD7-86E3-0FD3CBBFDB75}")                                                             \
  E(Methode, CreerSurModele, void, (Var, TypeRelationGroupeDivisionGEP, ARelationGroupeDivisionGEP),            \
    (Out, uint32_t, ANumeroCree))                                                                               \
  E(Methode, Creer, void, (Valeur, TypeGenreRelationRessourceGEP, AGenreRelationRessourceGEP),                  \
    (Valeur, uint32_t, ANumeroGroupe), (Valeur, uint32_t, ANumeroDivisionSiPasGroupe),                          \
    (Valeur, uint32_t, ANumeroDivision), (Out, uint32_t, ANumeroCree))                                          \
  E(Methode, Supprimer, void, (Valeur, uint32_t, ANumeroRelationGroupeDivisionGEP))                             \
  E(Methode, SupprimerTableau, IPtr<IResultat>, (Const, TCardinalDynArray, ATableauRelationsGroupeDivisionGEP), \
    (Valeur, TypeOptionOperationTableau, AOption))
NV_INTERFACE(IServiceRelationGroupeDivisionGEP, IInterface)
#define NV_INTERFACE_IServiceRelationDivisionMEFGEP(E)                                                       \
  E(Guid, "{7917AE32-50C3-4A7F-9E26-FD0CBE549203}")                                                          \
  E(Methode, CreerSurModele, void, (Var, TypeRelationDivisionMEFGEP, ARelationDivisionMEFGEP),               \
    (Out, uint32_t, ANumeroCree))                                                                            \
  E(Methode, Creer, void, (Valeur, uint32_t, ANumeroDivision), (Valeur, uint32_t, ANumeroMEF),               \
    (Out, uint32_t, ANumeroCree))                                                                            \
  E(Methode, Supprimer, void, (Valeur, uint32_t, ANumeroRelationDivisionMEFGEP))                             \
  E(Methode, SupprimerTableau, IPtr<IResultat>, (Const, TCardinalDynArray, ATableauRelationsDivisionMEFGEP), \
    (Valeur, TypeOptionOperationTableau, AOption))
NV_INTERFACE(IServiceRelationDivisionMEFGEP, IInterface)
// The links of a national subject to a national MEF with their programme durations, whole (slot order).
// Creer: the link of that subject, MEF and election mode, the durations at their initial values; the
// durations change with no check but the link's existence.
#define NV_INTERFACE_IServiceRelationMatiereMEFGEP(E)                                                             \
  E(Guid, "{DC48D1B2-1B29-4F97-BD6A-89CBC8A5CF6B}")                                                               \
  E(Methode, CreerSurModele, void, (Var, TypeRelationMatiereMEFGEP, ARelationMatiereMEFGEP),                      \
    (Out, uint32_t, ANumeroCree))                                                                                 \
  E(Methode, Creer, void, (Valeur, uint32_t, ANumeroMatiere), (Valeur, uint32_t, ANumeroMEF),                     \
    (Valeur, TypeModaliteDElection, AModaliteDElection), (Out, uint32_t, ANumeroCree))                            \
  E(Methode, Supprimer, void, (Valeur, uint32_t, ANumeroRelationMatiereMEFGEP))                                   \
  E(Methode, SupprimerTableau, IPtr<IResultat>, (Const, TCardinalDynArray, ATableauRelationsMatiereMEFGEP),       \
    (Valeur, TypeOptionOperationTableau, AOption))                                                                \
  E(Methode, ModifierMatiere, void, (Valeur, uint32_t, ANumeroRelationMatiereMEFGEP),                             \
    (Valeur, uint32_t, ANumeroMatiere))                                                                           \
  E(Methode, ModifierMatiereTableau, IPtr<IResultat>, (Const, TCardinalDynArray, ATableauRelationsMatiereMEFGEP), \
    (Valeur, uint32_t, ANumeroMatiere), (Valeur, TypeOptionOperationTableau, AOption))                            \
  E(Methode, ModifierDureeService, void, (Valeur, uint32_t, ANumeroRelationMatiereMEFGEP),                        \
    (Valeur, uint32_t, ADureeService))                                                                            \
  E(Methode, ModifierDureeMinimum, void, (Valeur, uint32_t, ANumeroRelationMatiereMEFGEP),                        \
    (Valeur, uint32_t, ADureeMinimum))                                                                            \
  E(Methode, ModifierDureeMaximum, void, (Valeur, uint32_t, ANumeroRelationMatiereMEFGEP),                        \
    (Valeur, uint32_t, ADureeMaximum))                                                                            \
  E(Methode, ModifierDureeDedoublee, void, (Valeur, uint32_t, ANumeroRelationMatiereMEFGEP),                      \
    (Valeur, uint32_t, ADureeDedoublee))
NV_INTERFACE(IServiceRelationMatiereMEFGEP, IInterface)

}  // namespace nv
