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
#include "model/shared/option_operation_tableau.h"
#include "model/timetable/resultat_operation_tableau.h"
#include "model/timetable/table_zyv_eleve_gep.h"
#include "model/timetable/table_zyv_etiquettes_services_cours.h"
#include "model/timetable/table_zyv_relations_professeur.h"
#include "model/timetable/table_zyv_service_gep.h"
#include "model/timetable/table_zyv_structure_gep.h"
#include "model/timetable/types_cours.h"

namespace nv {

// A class is one of the five kinds of resource that SupprimerCorrespondancesRessource and
// SupprimerCorrespondancesRessourcesLieesA accept. Both take the genre first and the number
// second, and NumeroSelonGenre ties the two: the number has meaning only in the table its genre
// selects. Number 12 with the genre of a class is class 12, while the same 12 with the genre of a
// room is room 12, so a caller must change both arguments together.
struct TypeClasse;
// The links of a course to a GEP service are reached in two ways. Supprimer wants the number of
// one link, whereas EnleverCorrespondancesCoursNumero wants the number of the course itself. The
// two numbers come from different tables, so a link's ANumeroCree must not be handed to the
// second. Creer takes the course before the GEP service.
struct TypeCours;
// Only ModifierDisciplineGEP and its array form name this type. IServiceServiceGEP has no Creer
// with separate values, so a new service gets its first discipline from the record given to
// CreerSurModele, and these two methods change it afterwards.
struct TypeDisciplineGEP;
// Creer of IServiceRelationGroupeDivisionGEP takes two division numbers side by side, both of this
// type, so swapping them still compiles. The first, ANumeroDivisionSiPasGroupe, is the alternative
// to ANumeroGroupe, and the second is the division being composed. With a genre that selects the
// group, group 12, alternative division 7 and division 3, the link says that division 3 is made of
// group 12, and 7 is not kept. The division also comes first in Creer of
// IServiceRelationDivisionMEFGEP.
struct TypeDivisionGEP;
// Used by ModifierEtablissement alone, the last entry of IServiceServiceGEP. It has no array form,
// so moving several services to another establishment takes one call for each, and a failure
// raises at that call, with the earlier changes already made.
struct TypeEtablissementBase;
// A group can play two parts in the same call. It may be the resource itself, when the genre says
// so, and it is also the type of ANumeroGroupeReference, which both methods that delete a
// resource's correspondences take whatever the genre. The two are separate arguments: the
// resource's number comes first and the reference group's number follows it.
struct TypeGroupe;
// Two kinds of link name a national group: that of a pupil to his group and that of a division to
// what it is made of. Neither interface has a method that changes an existing link, so a pupil
// changes group by a Supprimer and a new creation. The new link's number comes from ANumeroCree,
// and any copy of the old number must be dropped.
struct TypeGroupeGEP;
// A national MEF is the second number in Creer for both the division links and the subject links.
// On an existing subject link, ModifierMatiere and the four duration methods are the only changes
// offered. Another MEF or another election mode therefore needs a new link, whose durations have
// to be set again if Creer is used, because it takes none.
struct TypeMEFGEP;
// Three interfaces share this type: the GEP services, the subjects of a national pupil and the
// subjects of a national MEF. Each has a method that changes the subject, with an array form. It
// is called ModifierMatiereGEP in the first two and ModifierMatiere in the third, so a search for
// callers has to cover both names. For a pupil's link, ARang and the election modality are given
// at creation and have no method of their own.
struct TypeMatiereGEP;
// A part of a class is named only as a possible resource in NumeroSelonGenre.
// SupprimerCorrespondancesRessourcesLieesA adds four bool arguments in a row to what
// SupprimerCorrespondancesRessource takes: AAussiLesPartiesLiees, AAussiLaMere, AAussiLesGroupes
// and AToutesLesSalles. They share one type, so position alone tells them apart: passing true,
// false, false, false turns on the linked parts and nothing else.
struct TypePartieDeClasse;
// The local teacher, kept apart from TypeProfesseurGEP, the national one: their numbers belong to
// different tables. Creer of IServiceRelationProfesseurProfesseurGEP takes the local number first,
// then the national one. A teacher is also one of the resources whose course correspondences can
// be deleted by genre and number.
struct TypeProfesseur;
// The national teacher appears on a GEP service, where ModifierProfesseurGEP replaces him, and on
// a link to a local teacher, where Creer takes him together with the text AIndividuGEP. That link
// has no method that names another national teacher. DeferencerGEP and its array form receive the
// link's number and no teacher's number, and they are entries distinct from Supprimer, which
// removes the link itself.
struct TypeProfesseurGEP;
// The last of the five types in NumeroSelonGenre. That call contains commas and runs over its own
// line, yet the preprocessor still sees a single argument, because the parentheses around the
// whole (Valeur, ..., ANumeroRessource) group protect them. Removing that outer pair would split
// the entry into too many arguments.
struct TypeSalle;

// Eleven methods, in slot order, so a new entry belongs at the end unless the later slots may
// move. Subject, teacher and discipline each have an element method followed by its array form,
// which gives one value to the whole list: services 5 and 8 with teacher 3 both get teacher 3.
// ModifierTraite and ModifierEtablissement work on one service only. The record of CreerSurModele
// is passed as Var, not Const, so a caller should not count on finding it unchanged. Keep //
// comments out of the list: lines are joined at the backslash before comments are removed, so one
// would swallow every entry after it.
#define NV_INTERFACE_IServiceServiceGEP(E)                                                                         \
  E(Guid, "{D411D22E-F031-4A01-AE14-FC6CE71C9DC5}")                                                                \
  E(Methode, CreerSurModele, void, (Var, Article(TypeServiceGEP), AServiceGEP),                                    \
    (Out, Numero(TypeServiceGEP), ANumeroCree))                                                                    \
  E(Methode, Supprimer, void, (Valeur, Numero(TypeServiceGEP), ANumeroServiceGEP))                                 \
  E(Tableau, SupprimerTableau, Supprimer, Suppression, (Const, Numeros(TypeServiceGEP), ATableauServicesGEP),      \
    (Valeur, TypeOptionOperationTableau, AOption))                                                                 \
  E(Methode, ModifierMatiereGEP, void, (Valeur, Numero(TypeServiceGEP), ANumeroServiceGEP),                        \
    (Valeur, Numero(TypeMatiereGEP), ANumeroMatiere))                                                              \
  E(Tableau, ModifierMatiereGEPTableau, ModifierMatiereGEP, Modification,                                          \
    (Const, Numeros(TypeServiceGEP), ATableauServicesGEP), (Valeur, Numero(TypeMatiereGEP), ANumeroMatiere),       \
    (Valeur, TypeOptionOperationTableau, AOption))                                                                 \
  E(Methode, ModifierProfesseurGEP, void, (Valeur, Numero(TypeServiceGEP), ANumeroServiceGEP),                     \
    (Valeur, Numero(TypeProfesseurGEP), ANumeroProfesseur))                                                        \
  E(Tableau, ModifierProfesseurGEPTableau, ModifierProfesseurGEP, Modification,                                    \
    (Const, Numeros(TypeServiceGEP), ATableauServicesGEP), (Valeur, Numero(TypeProfesseurGEP), ANumeroProfesseur), \
    (Valeur, TypeOptionOperationTableau, AOption))                                                                 \
  E(Methode, ModifierDisciplineGEP, void, (Valeur, Numero(TypeServiceGEP), ANumeroServiceGEP),                     \
    (Valeur, Numero(TypeDisciplineGEP), ANumeroDiscipline))                                                        \
  E(Tableau, ModifierDisciplineGEPTableau, ModifierDisciplineGEP, Modification,                                    \
    (Const, Numeros(TypeServiceGEP), ATableauServicesGEP), (Valeur, Numero(TypeDisciplineGEP), ANumeroDiscipline), \
    (Valeur, TypeOptionOperationTableau, AOption))                                                                 \
  E(Methode, ModifierTraite, void, (Valeur, Numero(TypeServiceGEP), ANumeroServiceGEP), (Valeur, bool, ATraite))   \
  E(Methode, ModifierEtablissement, void, (Valeur, Numero(TypeServiceGEP), ANumeroServiceGEP),                     \
    (Valeur, Numero(TypeEtablissementBase), ANumeroEtablissement))
// The list must be defined before this line, and the name given here must be the one that ends the
// macro's name. The interfaces that follow repeat the pair, each with its own Guid, so a new one
// copied from a neighbour needs a fresh Guid as well as a new name in both places. They share a
// common start: CreerSurModele takes a whole record, Supprimer takes the number of the link, not
// of either article it joins, and SupprimerTableau takes a list of such numbers. Numbers from two
// interfaces are not interchangeable, even when their values are equal.
NV_INTERFACE(IServiceServiceGEP, IInterface)

#define NV_INTERFACE_IServiceRelationCoursServiceGEP(E)                                                                \
  E(Guid, "{4136EDC3-992B-48AA-9D8C-1B7F9E0144D9}")                                                                    \
  E(Methode, CreerSurModele, void, (Var, Article(TypeRelationCoursServiceGEP), ARelationCoursServiceGEP),              \
    (Out, Numero(TypeRelationCoursServiceGEP), ANumeroCree))                                                           \
  E(Methode, Creer, void, (Valeur, Numero(TypeCours), ANumeroCoursZyv),                                                \
    (Valeur, Numero(TypeServiceGEP), ANumeroServiceGEP), (Out, Numero(TypeRelationCoursServiceGEP), ANumeroCree))      \
  E(Methode, Supprimer, void, (Valeur, Numero(TypeRelationCoursServiceGEP), ANumeroRelationCoursServiceGEP))           \
  E(Tableau, SupprimerTableau, Supprimer, Suppression,                                                                 \
    (Const, Numeros(TypeRelationCoursServiceGEP), ATableauRelationsCoursServiceGEP),                                   \
    (Valeur, TypeOptionOperationTableau, AOption))                                                                     \
  E(Methode, SupprimerCorrespondancesRessource, void, (Valeur, TypeGenreRessource, AGenreRessource),                   \
    (Valeur, NumeroSelonGenre(AGenreRessource, TypeProfesseur, TypeGroupe, TypeClasse, TypePartieDeClasse, TypeSalle), \
     ANumeroRessource),                                                                                                \
    (Valeur, Numero(TypeGroupe), ANumeroGroupeReference))                                                              \
  E(Methode, SupprimerCorrespondancesRessourcesLieesA, void, (Valeur, TypeGenreRessource, AGenreRessource),            \
    (Valeur, NumeroSelonGenre(AGenreRessource, TypeProfesseur, TypeGroupe, TypeClasse, TypePartieDeClasse, TypeSalle), \
     ANumeroRessource),                                                                                                \
    (Valeur, Numero(TypeGroupe), ANumeroGroupeReference), (Valeur, bool, AAussiLesPartiesLiees),                       \
    (Valeur, bool, AAussiLaMere), (Valeur, bool, AAussiLesGroupes), (Valeur, bool, AToutesLesSalles))                  \
  E(Methode, EnleverCorrespondancesCoursNumero, void, (Valeur, Numero(TypeCours), ANumeroCours))
NV_INTERFACE(IServiceRelationCoursServiceGEP, IInterface)

#define NV_INTERFACE_IServiceRelationProfesseurProfesseurGEP(E)                                       \
  E(Guid, "{E753B1D7-3F08-4AB0-BAF1-978FB9396E0E}")                                                   \
  E(Methode, CreerSurModele, void,                                                                    \
    (Var, Article(TypeRelationProfesseurProfesseurGEP), ARelationProfesseurProfesseurGEP),            \
    (Out, Numero(TypeRelationProfesseurProfesseurGEP), ANumeroCree))                                  \
  E(Methode, Creer, void, (Valeur, Numero(TypeProfesseur), ANumeroProfesseur),                        \
    (Valeur, Numero(TypeProfesseurGEP), ANumeroProfesseurGEP), (Const, std::string, AIndividuGEP),    \
    (Out, Numero(TypeRelationProfesseurProfesseurGEP), ANumeroCree))                                  \
  E(Methode, Supprimer, void, (Valeur, Numero(TypeRelationProfesseurProfesseurGEP), ANumeroRelation)) \
  E(Tableau, SupprimerTableau, Supprimer, Suppression,                                                \
    (Const, Numeros(TypeRelationProfesseurProfesseurGEP), ATableauRelation),                          \
    (Valeur, TypeOptionOperationTableau, AOption))                                                    \
  E(Methode, DeferencerGEP, void,                                                                     \
    (Valeur, Numero(TypeRelationProfesseurProfesseurGEP), ANumeroRelationProfesseurProfesseurGEP))    \
  E(Tableau, DeferencerGEPTableau, DeferencerGEP, Modification,                                       \
    (Const, Numeros(TypeRelationProfesseurProfesseurGEP), ATableauRelationProfesseurProfesseurGEPs),  \
    (Valeur, TypeOptionOperationTableau, AOption))
NV_INTERFACE(IServiceRelationProfesseurProfesseurGEP, IInterface)

// The links of the national structures of the pupils: the subjects each national pupil takes (by rank,
// with their election modality; the subject changes alone), the national groups each one belongs to,
// which national division or group a division is made of (the genre chooses which of the two numbers
// given is kept) and the national MEF of each division; a creation gives the new link's number in
// ANumeroCree, the array methods report the failures in their result as the option says.
#define NV_INTERFACE_IServiceRelationMatiereEleveGEP(E)                                                               \
  E(Guid, "{7658605A-A9BB-4068-87AC-EC0C929E89E7}")                                                                   \
  E(Methode, CreerSurModele, void, (Var, Article(TypeRelationMatiereEleveGEP), ARelationMatiereEleveGEP),             \
    (Out, Numero(TypeRelationMatiereEleveGEP), ANumeroCree))                                                          \
  E(Methode, Creer, void, (Valeur, uint32_t, ARang), (Valeur, Numero(TypeEleveGEP), ANumeroEleveGEP),                 \
    (Valeur, Numero(TypeMatiereGEP), ANumeroMatiereGEP), (Valeur, TypeModaliteDElection, AModaliteDElection),         \
    (Out, Numero(TypeRelationMatiereEleveGEP), ANumeroCree))                                                          \
  E(Methode, Supprimer, void, (Valeur, Numero(TypeRelationMatiereEleveGEP), ANumeroRelationMatiereEleveGEP))          \
  E(Tableau, SupprimerTableau, Supprimer, Suppression,                                                                \
    (Const, Numeros(TypeRelationMatiereEleveGEP), ATableauRelationsMatiereEleveGEP),                                  \
    (Valeur, TypeOptionOperationTableau, AOption))                                                                    \
  E(Methode, ModifierMatiereGEP, void, (Valeur, Numero(TypeRelationMatiereEleveGEP), ANumeroRelationMatiereEleveGEP), \
    (Valeur, Numero(TypeMatiereGEP), ANumeroMatiereGEP))                                                              \
  E(Tableau, ModifierMatiereGEPTableau, ModifierMatiereGEP, Modification,                                             \
    (Const, Numeros(TypeRelationMatiereEleveGEP), ATableauRelationsMatiereEleveGEP),                                  \
    (Valeur, Numero(TypeMatiereGEP), ANumeroMatiereGEP), (Valeur, TypeOptionOperationTableau, AOption))
NV_INTERFACE(IServiceRelationMatiereEleveGEP, IInterface)
#define NV_INTERFACE_IServiceRelationGroupeEleveGEP(E)                                                         \
  E(Guid, "{627D5B76-A349-42CC-8552-18D5E3E7C081}")                                                            \
  E(Methode, CreerSurModele, void, (Var, Article(TypeRelationGroupeEleveGEP), ARelationGroupeEleveGEP),        \
    (Out, Numero(TypeRelationGroupeEleveGEP), ANumeroCree))                                                    \
  E(Methode, Creer, void, (Valeur, Numero(TypeEleveGEP), ANumeroEleveGEP),                                     \
    (Valeur, Numero(TypeGroupeGEP), ANumeroGroupeGEP), (Out, Numero(TypeRelationGroupeEleveGEP), ANumeroCree)) \
  E(Methode, Supprimer, void, (Valeur, Numero(TypeRelationGroupeEleveGEP), ANumeroRelationGroupeEleveGEP))     \
  E(Tableau, SupprimerTableau, Supprimer, Suppression,                                                         \
    (Const, Numeros(TypeRelationGroupeEleveGEP), ATableauRelations), (Valeur, TypeOptionOperationTableau, AOption))
NV_INTERFACE(IServiceRelationGroupeEleveGEP, IInterface)
#define NV_INTERFACE_IServiceRelationGroupeDivisionGEP(E)                                                          \
  E(Guid, "{45D56131-2D48-4FD7-86E3-0FD3CBBFDB75}")                                                                \
  E(Methode, CreerSurModele, void, (Var, Article(TypeRelationGroupeDivisionGEP), ARelationGroupeDivisionGEP),      \
    (Out, Numero(TypeRelationGroupeDivisionGEP), ANumeroCree))                                                     \
  E(Methode, Creer, void, (Valeur, TypeGenreRelationRessourceGEP, AGenreRelationRessourceGEP),                     \
    (Valeur, Numero(TypeGroupeGEP), ANumeroGroupe), (Valeur, Numero(TypeDivisionGEP), ANumeroDivisionSiPasGroupe), \
    (Valeur, Numero(TypeDivisionGEP), ANumeroDivision), (Out, Numero(TypeRelationGroupeDivisionGEP), ANumeroCree)) \
  E(Methode, Supprimer, void, (Valeur, Numero(TypeRelationGroupeDivisionGEP), ANumeroRelationGroupeDivisionGEP))   \
  E(Tableau, SupprimerTableau, Supprimer, Suppression,                                                             \
    (Const, Numeros(TypeRelationGroupeDivisionGEP), ATableauRelationsGroupeDivisionGEP),                           \
    (Valeur, TypeOptionOperationTableau, AOption))
NV_INTERFACE(IServiceRelationGroupeDivisionGEP, IInterface)
#define NV_INTERFACE_IServiceRelationDivisionMEFGEP(E)                                                     \
  E(Guid, "{7917AE32-50C3-4A7F-9E26-FD0CBE549203}")                                                        \
  E(Methode, CreerSurModele, void, (Var, Article(TypeRelationDivisionMEFGEP), ARelationDivisionMEFGEP),    \
    (Out, Numero(TypeRelationDivisionMEFGEP), ANumeroCree))                                                \
  E(Methode, Creer, void, (Valeur, Numero(TypeDivisionGEP), ANumeroDivision),                              \
    (Valeur, Numero(TypeMEFGEP), ANumeroMEF), (Out, Numero(TypeRelationDivisionMEFGEP), ANumeroCree))      \
  E(Methode, Supprimer, void, (Valeur, Numero(TypeRelationDivisionMEFGEP), ANumeroRelationDivisionMEFGEP)) \
  E(Tableau, SupprimerTableau, Supprimer, Suppression,                                                     \
    (Const, Numeros(TypeRelationDivisionMEFGEP), ATableauRelationsDivisionMEFGEP),                         \
    (Valeur, TypeOptionOperationTableau, AOption))
NV_INTERFACE(IServiceRelationDivisionMEFGEP, IInterface)
// The links of a national subject to a national MEF with their programme durations, whole (slot order).
// Creer: the link of that subject, MEF and election mode, the durations at their initial values; the
// durations change with no check but the link's existence.
#define NV_INTERFACE_IServiceRelationMatiereMEFGEP(E)                                                                 \
  E(Guid, "{DC48D1B2-1B29-4F97-BD6A-89CBC8A5CF6B}")                                                                   \
  E(Methode, CreerSurModele, void, (Var, Article(TypeRelationMatiereMEFGEP), ARelationMatiereMEFGEP),                 \
    (Out, Numero(TypeRelationMatiereMEFGEP), ANumeroCree))                                                            \
  E(Methode, Creer, void, (Valeur, Numero(TypeMatiereGEP), ANumeroMatiere), (Valeur, Numero(TypeMEFGEP), ANumeroMEF), \
    (Valeur, TypeModaliteDElection, AModaliteDElection), (Out, Numero(TypeRelationMatiereMEFGEP), ANumeroCree))       \
  E(Methode, Supprimer, void, (Valeur, Numero(TypeRelationMatiereMEFGEP), ANumeroRelationMatiereMEFGEP))              \
  E(Tableau, SupprimerTableau, Supprimer, Suppression,                                                                \
    (Const, Numeros(TypeRelationMatiereMEFGEP), ATableauRelationsMatiereMEFGEP),                                      \
    (Valeur, TypeOptionOperationTableau, AOption))                                                                    \
  E(Methode, ModifierMatiere, void, (Valeur, Numero(TypeRelationMatiereMEFGEP), ANumeroRelationMatiereMEFGEP),        \
    (Valeur, Numero(TypeMatiereGEP), ANumeroMatiere))                                                                 \
  E(Tableau, ModifierMatiereTableau, ModifierMatiere, Modification,                                                   \
    (Const, Numeros(TypeRelationMatiereMEFGEP), ATableauRelationsMatiereMEFGEP),                                      \
    (Valeur, Numero(TypeMatiereGEP), ANumeroMatiere), (Valeur, TypeOptionOperationTableau, AOption))                  \
  E(Methode, ModifierDureeService, void, (Valeur, Numero(TypeRelationMatiereMEFGEP), ANumeroRelationMatiereMEFGEP),   \
    (Valeur, uint32_t, ADureeService))                                                                                \
  E(Methode, ModifierDureeMinimum, void, (Valeur, Numero(TypeRelationMatiereMEFGEP), ANumeroRelationMatiereMEFGEP),   \
    (Valeur, uint32_t, ADureeMinimum))                                                                                \
  E(Methode, ModifierDureeMaximum, void, (Valeur, Numero(TypeRelationMatiereMEFGEP), ANumeroRelationMatiereMEFGEP),   \
    (Valeur, uint32_t, ADureeMaximum))                                                                                \
  E(Methode, ModifierDureeDedoublee, void, (Valeur, Numero(TypeRelationMatiereMEFGEP), ANumeroRelationMatiereMEFGEP), \
    (Valeur, uint32_t, ADureeDedoublee))
NV_INTERFACE(IServiceRelationMatiereMEFGEP, IInterface)

}  // namespace nv
