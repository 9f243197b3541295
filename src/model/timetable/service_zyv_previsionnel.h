// The forecast services of the timetable as the model reaches them, declared whole in the form of invokable
// interfaces (kernel/interfaces_invocables.h), methods in slot order: `IServiceCoursPrevisionnel`,
// `IServiceAlignementPrevisionnel` and `IServiceProfesseurPrevisionnel` write the forecast courses, alignments and
// teachers; `IServiceRelationStructureMatiereMEF` links the forecast structures to the subject-MEF relations, a
// structure detached from its last relation going with it;
// `IServiceServicePrevisionnel` creates, deletes and changes the forecast services, their alignments and sons
// (the service's checks and consequences are its own); `IServiceRelationServicesPrevisionnels`,
// `IServiceRelationServicePrevisionnelMatiereMEF` and `IServiceRelationStructureServiceClassePrev` write the
// father-son links of the services, their subject-MEF relations and their class-structure links;
// `IServiceStructureClassePrev` writes the class structures of the forecast services;
// `IServiceRelationRelationsMatiereMEF` creates and deletes the links between a mother subject-MEF
// relation and its daughters, a deleted link leaving its daughter a mother of itself;
// `IServiceStructurePRV` and `IServiceRelationDisciplineStructurePRV` write the level structures of
// the forecast and their class and group discipline links; `IServiceAlignementMatierePrevisionnel` and
// `IServiceRelationProfesseurPrevisionnel` write the subjects of the alignments and the groupings of the
// forecast teachers; `IServiceRelationClassePrevMef` the head counts of the forecast classes in their MEFs.
// Each raises on failure. The timetable-table services implement them; callers reach them through the base's
// proxies (`TBaseXi::GetService<I>()`), nil when no service is registered. Threads: declarations only.
#pragma once

#include <cstdint>

#include "core/listes.h"
#include "core/resultat.h"
#include "kernel/interfaces_invocables.h"
#include "model/shared/option_operation_tableau.h"
#include "model/shared/table_drv_division_gep.h"
#include "model/timetable/resultat_operation_tableau.h"
#include "model/timetable/service_zyv_relation_matiere_mef.h"
#include "model/timetable/table_zyv_alignement_previsionnel.h"
#include "model/timetable/table_zyv_cours_previsionnel.h"
#include "model/timetable/table_zyv_mef.h"
#include "model/timetable/table_zyv_professeur_previsionnel.h"
#include "model/timetable/table_zyv_relation_classe_prev_mef.h"
#include "model/timetable/table_zyv_service_previsionnel.h"
#include "model/timetable/table_zyv_structure_prv.h"

namespace nv {

// The forward declarations let this header name the types without needing their fields. This one
// serves only as the argument of Numero(...). The class number's place differs between interfaces:
// IServiceRelationClassePrevMef::Creer takes the class first and the MEF second, while
// CreerDeMEFPourClassePrev and CreerServicesPrevisionnelSelonRelationMatiereMEFPourClassePrev take
// the MEF side first and the class second. Check the signature before copying an argument list
// from one call to another.
struct TypeClassePrev;
// Used only through Numero(...). Five interfaces change a discipline, those of the forecast
// teachers, the forecast services, the class structures, the level structures and the discipline
// links of the level structures. Each pairs ModifierDiscipline with ModifierDisciplineTableau, so
// a change to the signature of one single-record method has to be carried into its own array
// entry, and the same method name on another interface acts on another kind of record.
struct TypeDiscipline;
// Used only through Numero(...). IServiceStructurePRV::Creer takes two numbers of this type in a
// row, ANumeroMatiere and then ANumeroSousMatiere. Both have the same type, so the compiler
// accepts them swapped and the order has to be checked by eye at each call. That interface also
// changes them separately, and only ModifierSousMatiere has an array form there; ModifierMatiere
// works on one structure at a time.
struct TypeMatiere;
// Used only through Numero(...), for the level of forecast courses and of level structures.
// IServiceCoursPrevisionnel::Creer is given the level explicitly, ahead of the service and the
// alignment, whereas CreerPourService has no level parameter and receives only the service and the
// alignment. A caller that must choose the level itself therefore needs Creer, or a later
// ModifierNiveau.
struct TypeNiveau;
// Used only through Numero(...). Both the forecast services and the level structures carry a
// weighting that can be changed singly or over an array. IServiceStructurePRV::Creer also takes
// one at creation, between the discipline and the MEF duration, while IServiceServicePrevisionnel
// has no plain Creer and receives a new service as a whole record through CreerSurModele, or
// derives it through its other creation methods.
struct TypePonderation;
// Used only through Numero(...), for two distinct roles on a forecast teacher: ANumeroProfSouhaite
// and ANumeroProfPropose. ModifierEtatServiceEtProfs takes both, souhaite before propose, and
// since they share a type a swap compiles. ModifierChangementEtat and
// ModifierChangementEtatProfesseurSouhaite have the same parameter types in the same order, but
// the last number is propose in the first and souhaite in the second, so picking the wrong method
// also compiles. The array form of the second is spelled
// ModifierChangementEtatTableauProfesseurSouhaite, with Tableau in the middle.
struct TypeProfesseur;
// Besides Numero(...), this type appears in Numeros(...) for the array forms and in Article(...)
// for the record passed to CreerSurModele and ModifierSurModele. Father and son are both numbers
// of this type, so their order is a matter of convention:
// IServiceRelationServicesPrevisionnels::Creer takes the father first and the son second, whereas
// ModifierPere takes the service being changed first, then AEstPere, and the father last. Reversed
// arguments compile in either call.
struct TypeServicePrevisionnel;
// Appears in Numero(...), Numeros(...) and Article(...). Its interface,
// IServiceStructureClassePrev, is the only one here without SupprimerTableau, so a caller with
// several structures to delete has to loop over Supprimer, or go through
// SupprimerDeServicePrevPourGenresDuree for those of one service. Its ModifierEffectif takes a
// signed int32_t, while the methods of that name on the forecast services and on the class-MEF
// head counts take uint32_t; mind the conversion when passing a count from one to another.
struct TypeStructureClassePrev;

// The interface is a list of entries handed to the macro E. A Tableau entry names its array
// method, the single-record method it goes with, and the kind of operation. Its parameters are the
// array of numbers, the single method's parameters after its number, then the option:
// ModifierNiveau(number, level) gives ModifierNiveauTableau(numbers, level, option). Keep both in
// step. Inserting or moving an entry shifts the slots after it, so implementers and callers must
// be rebuilt together. Never put a line comment inside the list: the trailing backslashes join the
// lines first, and the comment would swallow the remaining entries.
#define NV_INTERFACE_IServiceCoursPrevisionnel(E)                                                                \
  E(Guid, "{2DDCA35D-52A8-4930-89A1-961454EC5886}")                                                              \
  E(Methode, CreerSurModele, void, (Var, Article(TypeCoursPrevisionnel), ACoursPrevisionnel),                    \
    (Out, Numero(TypeCoursPrevisionnel), ANumeroCree))                                                           \
  E(Methode, Creer, void, (Valeur, Numero(TypeNiveau), ANumeroNiveau),                                           \
    (Valeur, Numero(TypeServicePrevisionnel), ANumeroService),                                                   \
    (Valeur, Numero(TypeAlignementPrevisionnel), ANumeroAlignement),                                             \
    (Out, Numero(TypeCoursPrevisionnel), ANumeroCree))                                                           \
  E(Methode, Supprimer, void, (Valeur, Numero(TypeCoursPrevisionnel), ANumeroCoursPrevisionnel))                 \
  E(Tableau, SupprimerTableau, Supprimer, Suppression, (Const, Numeros(TypeCoursPrevisionnel), ATableauCours),   \
    (Valeur, TypeOptionOperationTableau, AOption))                                                               \
  E(Methode, ModifierNiveau, void, (Valeur, Numero(TypeCoursPrevisionnel), ANumeroCoursPrevisionnel),            \
    (Valeur, Numero(TypeNiveau), ANumeroNiveau))                                                                 \
  E(Tableau, ModifierNiveauTableau, ModifierNiveau, Modification,                                                \
    (Const, Numeros(TypeCoursPrevisionnel), ATableauCours), (Valeur, Numero(TypeNiveau), ANumeroNiveau),         \
    (Valeur, TypeOptionOperationTableau, AOption))                                                               \
  E(Methode, ModifierSurModele, void, (Valeur, Numero(TypeCoursPrevisionnel), ANumeroCoursPrevisionnel),         \
    (Var, Article(TypeCoursPrevisionnel), ACoursPrevisionnel))                                                   \
  E(Methode, CreerPourService, void, (Valeur, Numero(TypeServicePrevisionnel), ANumeroService),                  \
    (Valeur, Numero(TypeAlignementPrevisionnel), ANumeroAlignement),                                             \
    (Out, Numero(TypeCoursPrevisionnel), ANumeroCree))                                                           \
  E(Methode, ReInitialiserSuivantDuree, void, (Valeur, Numero(TypeCoursPrevisionnel), ANumeroCoursPrevisionnel), \
    (Valeur, double, ADureeClasse), (Valeur, double, ADureeDedoublee), (Valeur, double, ADureeReduite))
// The list macro above is named NV_INTERFACE_ followed by the interface's name, so renaming one
// means renaming the other, and the list has to be defined before this line. The same pairing of
// list and declaration repeats for each interface below. ReInitialiserSuivantDuree takes three
// plain doubles, the class, split and reduced durations in that order; ActualisationDuree on the
// forecast services keeps the same order, and the compiler can't detect a swap in either.
NV_INTERFACE(IServiceCoursPrevisionnel, IInterface)

#define NV_INTERFACE_IServiceAlignementPrevisionnel(E)                                                            \
  E(Guid, "{D1563B0E-6D02-40F6-AC66-49BA742A5619}")                                                               \
  E(Methode, CreerSurModele, void, (Var, Article(TypeAlignementPrevisionnel), AAlignementPrevisionnel),           \
    (Out, Numero(TypeAlignementPrevisionnel), ANumeroCree))                                                       \
  E(Methode, Creer, void, (Valeur, Numero(TypeMatiere), ANumeroMatiere), (Valeur, TColor, ACouleur),              \
    (Out, Numero(TypeAlignementPrevisionnel), ANumeroCree))                                                       \
  E(Methode, Supprimer, void, (Valeur, Numero(TypeAlignementPrevisionnel), ANumeroAlignementPrevisionnel))        \
  E(Tableau, SupprimerTableau, Supprimer, Suppression,                                                            \
    (Const, Numeros(TypeAlignementPrevisionnel), ATableauAlignementsPrevisionnel),                                \
    (Valeur, TypeOptionOperationTableau, AOption))                                                                \
  E(Methode, ModifierMatiere, void, (Valeur, Numero(TypeAlignementPrevisionnel), ANumeroAlignementPrevisionnel),  \
    (Valeur, Numero(TypeMatiere), ANumeroMatiere))                                                                \
  E(Tableau, ModifierMatiereTableau, ModifierMatiere, Modification,                                               \
    (Const, Numeros(TypeAlignementPrevisionnel), ATableauAlignementsPrevisionnel),                                \
    (Valeur, Numero(TypeMatiere), ANumeroMatiere), (Valeur, TypeOptionOperationTableau, AOption))                 \
  E(Methode, ModifierCouleur, void, (Valeur, Numero(TypeAlignementPrevisionnel), ANumeroAlignementPrevisionnel),  \
    (Valeur, TColor, ACouleur))                                                                                   \
  E(Methode, RegrouperAlignementAvecAlignementCible, void,                                                        \
    (Valeur, Numero(TypeAlignementPrevisionnel), ANumeroAlignementPrevisionnel),                                  \
    (Valeur, Numero(TypeAlignementPrevisionnel), ANumeroAlignementsPrevisionnelCible),                            \
    (Valeur, Numero(TypeMatiere), ANumeroMatiere), (Valeur, TColor, ACouleur))                                    \
  E(Tableau, RegrouperAlignementAvecAlignementCibleTableau, RegrouperAlignementAvecAlignementCible, Modification, \
    (Const, Numeros(TypeAlignementPrevisionnel), ATableauAlignementsPrevisionnel),                                \
    (Valeur, Numero(TypeAlignementPrevisionnel), ANumeroAlignementPrevisionnelCible),                             \
    (Valeur, Numero(TypeMatiere), ANumeroMatiere), (Valeur, TColor, ACouleur),                                    \
    (Valeur, TypeOptionOperationTableau, AOption))
NV_INTERFACE(IServiceAlignementPrevisionnel, IInterface)

#define NV_INTERFACE_IServiceProfesseurPrevisionnel(E)                                                                 \
  E(Guid, "{6CDE1A2C-B153-4CDB-85BC-26B51D1B0EBC}")                                                                    \
  E(Methode, CreerSurModele, void, (Var, Article(TypeProfesseurPrevisionnel), AProfesseurPrevisionnel),                \
    (Out, Numero(TypeProfesseurPrevisionnel), ANumeroCree))                                                            \
  E(Methode, Creer, void, (Valeur, Numero(TypeAlignementMatierePrevisionnel), ANumeroAlignementMatiere),               \
    (Valeur, Numero(TypeCoursPrevisionnel), ANumeroCoursPrevisionnel),                                                 \
    (Valeur, Numero(TypeProfesseur), ANumeroProfSouhaite), (Out, Numero(TypeProfesseurPrevisionnel), ANumeroCree))     \
  E(Methode, Supprimer, void, (Valeur, Numero(TypeProfesseurPrevisionnel), ANumeroProfesseurPrevisionnel))             \
  E(Tableau, SupprimerTableau, Supprimer, Suppression, (Const, Numeros(TypeProfesseurPrevisionnel), ATableauArticles), \
    (Valeur, TypeOptionOperationTableau, AOption))                                                                     \
  E(Methode, ModifierSurModele, void, (Valeur, Numero(TypeProfesseurPrevisionnel), ANumeroProfesseurPrevisionnel),     \
    (Var, Article(TypeProfesseurPrevisionnel), AProfesseurPrevisionnel))                                               \
  E(Methode, ModifierEtatServiceEtProfs, void,                                                                         \
    (Valeur, Numero(TypeProfesseurPrevisionnel), ANumeroProfesseurPrevisionnel),                                       \
    (Valeur, TypeEtatServiceRepart, AEtatService), (Valeur, TypeCauseEchecRepart, ACauseEchec),                        \
    (Valeur, Numero(TypeProfesseur), ANumeroProfSouhaite), (Valeur, Numero(TypeProfesseur), ANumeroProfPropose))       \
  E(Tableau, ModifierEtatServiceEtProfsTableau, ModifierEtatServiceEtProfs, Modification,                              \
    (Const, Numeros(TypeProfesseurPrevisionnel), ATableauArticles), (Valeur, TypeEtatServiceRepart, AEtatService),     \
    (Valeur, TypeCauseEchecRepart, ACauseEchec), (Valeur, Numero(TypeProfesseur), ANumeroProfSouhaite),                \
    (Valeur, Numero(TypeProfesseur), ANumeroProfPropose), (Valeur, TypeOptionOperationTableau, AOption))               \
  E(Methode, ModifierChangementEtat, void,                                                                             \
    (Valeur, Numero(TypeProfesseurPrevisionnel), ANumeroProfesseurPrevisionnel), (Valeur, bool, AEstRattache),         \
    (Valeur, TypeEtatServiceRepart, AEtatService), (Valeur, TypeCauseEchecRepart, ACauseEchec),                        \
    (Valeur, Numero(TypeProfesseur), ANumeroProfPropose))                                                              \
  E(Tableau, ModifierChangementEtatTableau, ModifierChangementEtat, Modification,                                      \
    (Const, Numeros(TypeProfesseurPrevisionnel), ATableauArticles), (Valeur, bool, AEstRattache),                      \
    (Valeur, TypeEtatServiceRepart, AEtatService), (Valeur, TypeCauseEchecRepart, ACauseEchec),                        \
    (Valeur, Numero(TypeProfesseur), ANumeroProfPropose), (Valeur, TypeOptionOperationTableau, AOption))               \
  E(Methode, ModifierChangementEtatProfesseurSouhaite, void,                                                           \
    (Valeur, Numero(TypeProfesseurPrevisionnel), ANumeroProfesseurPrevisionnel), (Valeur, bool, AEstRattache),         \
    (Valeur, TypeEtatServiceRepart, AEtatService), (Valeur, TypeCauseEchecRepart, ACauseEchec),                        \
    (Valeur, Numero(TypeProfesseur), ANumeroProfSouhaite))                                                             \
  E(Tableau, ModifierChangementEtatTableauProfesseurSouhaite, ModifierChangementEtatProfesseurSouhaite, Modification,  \
    (Const, Numeros(TypeProfesseurPrevisionnel), ATableauArticles), (Valeur, bool, AEstRattache),                      \
    (Valeur, TypeEtatServiceRepart, AEtatService), (Valeur, TypeCauseEchecRepart, ACauseEchec),                        \
    (Valeur, Numero(TypeProfesseur), ANumeroProfSouhaite), (Valeur, TypeOptionOperationTableau, AOption))              \
  E(Methode, ModifierProfDeLaDiscipline, void,                                                                         \
    (Valeur, Numero(TypeProfesseurPrevisionnel), ANumeroProfesseurPrevisionnel), (Valeur, bool, AProfDeLaDiscipline))  \
  E(Methode, ModifierDiscipline, void, (Valeur, Numero(TypeProfesseurPrevisionnel), ANumeroProfesseurPrevisionnel),    \
    (Valeur, Numero(TypeDiscipline), ANumeroDiscipline))                                                               \
  E(Tableau, ModifierDisciplineTableau, ModifierDiscipline, Modification,                                              \
    (Const, Numeros(TypeProfesseurPrevisionnel), ATableauArticles),                                                    \
    (Valeur, Numero(TypeDiscipline), ANumeroDiscipline), (Valeur, TypeOptionOperationTableau, AOption))                \
  E(Methode, ModifierProfPropose, void, (Valeur, Numero(TypeProfesseurPrevisionnel), ANumeroProfesseurPrevisionnel),   \
    (Valeur, Numero(TypeProfesseur), ANumeroProfPropose))                                                              \
  E(Tableau, ModifierProfProposeTableau, ModifierProfPropose, Modification,                                            \
    (Const, Numeros(TypeProfesseurPrevisionnel), ATableauArticles),                                                    \
    (Valeur, Numero(TypeProfesseur), ANumeroProfPropose), (Valeur, TypeOptionOperationTableau, AOption))               \
  E(Methode, ModifierProfSouhaite, void, (Valeur, Numero(TypeProfesseurPrevisionnel), ANumeroProfesseurPrevisionnel),  \
    (Valeur, Numero(TypeProfesseur), ANumeroProfSouhaite))                                                             \
  E(Tableau, ModifierProfSouhaiteTableau, ModifierProfSouhaite, Modification,                                          \
    (Const, Numeros(TypeProfesseurPrevisionnel), ATableauArticles),                                                    \
    (Valeur, Numero(TypeProfesseur), ANumeroProfSouhaite), (Valeur, TypeOptionOperationTableau, AOption))              \
  E(Methode, ModifierDuree, void, (Valeur, Numero(TypeProfesseurPrevisionnel), ANumeroProfesseurPrevisionnel),         \
    (Valeur, double, ADuree))                                                                                          \
  E(Methode, InitialiserDuree, void, (Valeur, Numero(TypeProfesseurPrevisionnel), ANumeroProfesseurPrevisionnel),      \
    (Valeur, double, ADuree))                                                                                          \
  E(Tableau, InitialiserDureeTableau, InitialiserDuree, Modification,                                                  \
    (Const, Numeros(TypeProfesseurPrevisionnel), ATableauArticles), (Valeur, double, ADuree),                          \
    (Valeur, TypeOptionOperationTableau, AOption))                                                                     \
  E(Methode, ModifierEstRattache, void, (Valeur, Numero(TypeProfesseurPrevisionnel), ANumeroProfesseurPrevisionnel),   \
    (Valeur, bool, AEstRattache))                                                                                      \
  E(Tableau, ModifierEstRattacheTableau, ModifierEstRattache, Modification,                                            \
    (Const, Numeros(TypeProfesseurPrevisionnel), ATableauArticles), (Valeur, bool, AEstRattache),                      \
    (Valeur, TypeOptionOperationTableau, AOption))                                                                     \
  E(Methode, Regroupement, void, (Valeur, Numero(TypeProfesseurPrevisionnel), ANumeroProfesseurPrevisionnel),          \
    (Valeur, Numero(TypeProfesseurPrevisionnel), ANumeroProfesseurPrevARegrouper))                                     \
  E(Tableau, RegroupementTableau, Regroupement, Modification,                                                          \
    (Const, Numeros(TypeProfesseurPrevisionnel), ATableauArticles),                                                    \
    (Valeur, Numero(TypeProfesseurPrevisionnel), ANumeroProfesseurPrevARegrouper),                                     \
    (Valeur, TypeOptionOperationTableau, AOption))
NV_INTERFACE(IServiceProfesseurPrevisionnel, IInterface)

#define NV_INTERFACE_IServiceRelationStructureMatiereMEF(E)                                                          \
  E(Guid, "{93E9A5B1-D0B6-4D05-B4F2-697FB2806350}")                                                                  \
  E(Methode, CreerSurModele, void, (Var, Article(TypeRelationStructureMatiereMEF), ARelationStructureMatiereMEF),    \
    (Out, Numero(TypeRelationStructureMatiereMEF), ANumeroCree))                                                     \
  E(Methode, Creer, void, (Valeur, Numero(TypeStructurePRV), ANumeroStructure),                                      \
    (Valeur, Numero(TypeRelationMatiereMEF), ANumeroRelation),                                                       \
    (Out, Numero(TypeRelationStructureMatiereMEF), ANumeroCree))                                                     \
  E(Methode, Supprimer, void, (Valeur, Numero(TypeRelationStructureMatiereMEF), ANumeroRelationStructureMatiereMEF)) \
  E(Tableau, SupprimerTableau, Supprimer, Suppression,                                                               \
    (Const, Numeros(TypeRelationStructureMatiereMEF), ATableauRelations),                                            \
    (Valeur, TypeOptionOperationTableau, AOption))                                                                   \
  E(Methode, DetacherStructure, void,                                                                                \
    (Valeur, Numero(TypeRelationStructureMatiereMEF), ANumeroRelationStructureMatiereMEF))                           \
  E(Tableau, DetacherStructureTableau, DetacherStructure, Modification,                                              \
    (Const, Numeros(TypeRelationStructureMatiereMEF), ATableauRelations),                                            \
    (Valeur, TypeOptionOperationTableau, AOption))                                                                   \
  E(Methode, ModifierStructure, void,                                                                                \
    (Valeur, Numero(TypeRelationStructureMatiereMEF), ANumeroRelationStructureMatiereMEF),                           \
    (Valeur, Numero(TypeStructurePRV), ANumeroStructure))                                                            \
  E(Methode, ModifierRelationMatiereMEF, void,                                                                       \
    (Valeur, Numero(TypeRelationStructureMatiereMEF), ANumeroRelationStructureMatiereMEF),                           \
    (Valeur, Numero(TypeRelationMatiereMEF), ANumeroRelationMatiereMEF))
NV_INTERFACE(IServiceRelationStructureMatiereMEF, IInterface)

#define NV_INTERFACE_IServiceServicePrevisionnel(E)                                                                    \
  E(Guid, "{76FC294B-8092-464C-A53E-8FBB0F46B77B}")                                                                    \
  E(Methode, CreerSurModele, void, (Var, Article(TypeServicePrevisionnel), AServicePrevisionnel),                      \
    (Out, Numero(TypeServicePrevisionnel), ANumeroCree))                                                               \
  E(Methode, Supprimer, void, (Valeur, Numero(TypeServicePrevisionnel), ANumeroServicePrevisionnel))                   \
  E(Tableau, SupprimerTableau, Supprimer, Suppression, (Const, Numeros(TypeServicePrevisionnel), ATableauServices),    \
    (Valeur, TypeOptionOperationTableau, AOption))                                                                     \
  E(Methode, ModifierDesactive, void, (Valeur, Numero(TypeServicePrevisionnel), ANumeroServicePrevisionnel),           \
    (Valeur, bool, ADesactive))                                                                                        \
  E(Tableau, ModifierDesactiveTableau, ModifierDesactive, Modification,                                                \
    (Const, Numeros(TypeServicePrevisionnel), ATableauServices), (Valeur, bool, ADesactive),                           \
    (Valeur, TypeOptionOperationTableau, AOption))                                                                     \
  E(Methode, ModifierAlignementMatierePrevisionnel, void,                                                              \
    (Valeur, Numero(TypeServicePrevisionnel), ANumeroServicePrevisionnel),                                             \
    (Valeur, Numero(TypeAlignementMatierePrevisionnel), ANumeroAlignementMatiere))                                     \
  E(Tableau, ModifierAlignementMatierePrevisionnelTableau, ModifierAlignementMatierePrevisionnel, Modification,        \
    (Const, Numeros(TypeServicePrevisionnel), ATableauServices),                                                       \
    (Valeur, Numero(TypeAlignementMatierePrevisionnel), ANumeroAlignementMatiere),                                     \
    (Valeur, TypeOptionOperationTableau, AOption))                                                                     \
  E(Methode, ModifierDiscipline, void, (Valeur, Numero(TypeServicePrevisionnel), ANumeroServicePrevisionnel),          \
    (Valeur, Numero(TypeDiscipline), ANumeroDiscipline))                                                               \
  E(Tableau, ModifierDisciplineTableau, ModifierDiscipline, Modification,                                              \
    (Const, Numeros(TypeServicePrevisionnel), ATableauServices), (Valeur, Numero(TypeDiscipline), ANumeroDiscipline),  \
    (Valeur, TypeOptionOperationTableau, AOption))                                                                     \
  E(Methode, ModifierEffectif, void, (Valeur, Numero(TypeServicePrevisionnel), ANumeroServicePrevisionnel),            \
    (Valeur, uint32_t, AEffectif))                                                                                     \
  E(Tableau, ModifierEffectifTableau, ModifierEffectif, Modification,                                                  \
    (Const, Numeros(TypeServicePrevisionnel), ATableauServices), (Valeur, uint32_t, AEffectif),                        \
    (Valeur, TypeOptionOperationTableau, AOption))                                                                     \
  E(Methode, ModifierPonderation, void, (Valeur, Numero(TypeServicePrevisionnel), ANumeroServicePrevisionnel),         \
    (Valeur, Numero(TypePonderation), ANumeroPonderation))                                                             \
  E(Tableau, ModifierPonderationTableau, ModifierPonderation, Modification,                                            \
    (Const, Numeros(TypeServicePrevisionnel), ATableauServices),                                                       \
    (Valeur, Numero(TypePonderation), ANumeroPonderation), (Valeur, TypeOptionOperationTableau, AOption))              \
  E(Methode, ModifierModaliteDElection, void, (Valeur, Numero(TypeServicePrevisionnel), ANumeroServicePrevisionnel),   \
    (Valeur, TypeModaliteDElection, AModaliteDElection))                                                               \
  E(Methode, ModifierMatiere, void, (Valeur, Numero(TypeServicePrevisionnel), ANumeroServicePrevisionnel),             \
    (Valeur, Numero(TypeMatiere), ANumeroMatiere))                                                                     \
  E(Tableau, ModifierMatiereTableau, ModifierMatiere, Modification,                                                    \
    (Const, Numeros(TypeServicePrevisionnel), ATableauServices), (Valeur, Numero(TypeMatiere), ANumeroMatiere),        \
    (Valeur, TypeOptionOperationTableau, AOption))                                                                     \
  E(Methode, ModifierCreationManuelle, void, (Valeur, Numero(TypeServicePrevisionnel), ANumeroServicePrevisionnel),    \
    (Valeur, bool, ACreationManuelle))                                                                                 \
  E(Tableau, ModifierCreationManuelleTableau, ModifierCreationManuelle, Modification,                                  \
    (Const, Numeros(TypeServicePrevisionnel), ATableauServices), (Valeur, bool, ACreationManuelle),                    \
    (Valeur, TypeOptionOperationTableau, AOption))                                                                     \
  E(Methode, ModifierNombreDeFils, void, (Valeur, Numero(TypeServicePrevisionnel), ANumeroServicePrevisionnel),        \
    (Valeur, uint32_t, ANombreDeFils))                                                                                 \
  E(Methode, ModifierSurModele, void, (Valeur, Numero(TypeServicePrevisionnel), ANumeroServicePrevisionnel),           \
    (Var, Article(TypeServicePrevisionnel), AServicePrevisionnel))                                                     \
  E(Methode, ActualisationDureeClasseEntiere, void,                                                                    \
    (Valeur, Numero(TypeServicePrevisionnel), ANumeroServicePrevisionnel), (Valeur, double, ADureeClasseEntiere))      \
  E(Methode, ActualisationDureeDedoublee, void, (Valeur, Numero(TypeServicePrevisionnel), ANumeroServicePrevisionnel), \
    (Valeur, double, ADureeDedoublee))                                                                                 \
  E(Methode, ActualisationDureeReduite, void, (Valeur, Numero(TypeServicePrevisionnel), ANumeroServicePrevisionnel),   \
    (Valeur, double, ADureeReduite))                                                                                   \
  E(Methode, ActualisationDuree, void, (Valeur, Numero(TypeServicePrevisionnel), ANumeroServicePrevisionnel),          \
    (Valeur, double, ADureeClasse), (Valeur, double, ADureeDedoublee), (Valeur, double, ADureeReduite))                \
  E(Tableau, ActualisationDureeTableau, ActualisationDuree, Modification,                                              \
    (Const, Numeros(TypeServicePrevisionnel), ATableauServices), (Valeur, double, ADureeClasse),                       \
    (Valeur, double, ADureeDedoublee), (Valeur, double, ADureeReduite), (Valeur, TypeOptionOperationTableau, AOption)) \
  E(Methode, CreerAlignement, void, (Valeur, Numero(TypeServicePrevisionnel), ANumeroServicePrevisionnel))             \
  E(Methode, SupprimerAlignement, void, (Valeur, Numero(TypeServicePrevisionnel), ANumeroServicePrevisionnel))         \
  E(Methode, DetacherDAlignement, void, (Valeur, Numero(TypeServicePrevisionnel), ANumeroServicePrevisionnel),         \
    (Valeur, bool, AConserverProfesseurs))                                                                             \
  E(Tableau, DetacherTableauDAlignement, DetacherDAlignement, Modification,                                            \
    (Const, Numeros(TypeServicePrevisionnel), ATableauServices), (Valeur, bool, AConserverProfesseurs),                \
    (Valeur, TypeOptionOperationTableau, AOption))                                                                     \
  E(Methode, ModifierPere, void, (Valeur, Numero(TypeServicePrevisionnel), ANumeroServicePrevisionnel),                \
    (Valeur, bool, AEstPere), (Valeur, Numero(TypeServicePrevisionnel), ANumeroServicePere))                           \
  E(Methode, CreerServicesPrevisionnelSelonRelationMatiereMEFPourClassePrev, void,                                     \
    (Valeur, Numero(TypeRelationMatiereMEF), ANumeroRelationMatiereMEF),                                               \
    (Valeur, Numero(TypeClassePrev), ANumeroClassePrev), (Valeur, bool, ADesactive),                                   \
    (Out, Numero(TypeServicePrevisionnel), ANumeroCree))                                                               \
  E(Methode, CreerServicesPrevisionnelSelonRelationClassePrevMEF, void,                                                \
    (Valeur, Numero(TypeRelationClassePrevMef), ANumeroRelationClassePrevMEF),                                         \
    (Valeur, Numero(TypeRelationMatiereMEF), ANumeroRelationMatiereMEF))                                               \
  E(Methode, CreerDeMEFPourClassePrev, void, (Valeur, Numero(TypeMEF), ANumeroMEF),                                    \
    (Valeur, Numero(TypeClassePrev), ANumeroClassePrev))                                                               \
  E(Methode, CreerServicePrevFilsEnGroupe, void, (Valeur, Numero(TypeServicePrevisionnel), ANumeroServicePere),        \
    (Valeur, double, ADuree), (Valeur, uint32_t, AEffectif), (Valeur, TypeGenreDureePrev, AGenreDuree),                \
    (Valeur, bool, ACreationManuelle), (Out, Numero(TypeServicePrevisionnel), ANumeroCree))                            \
  E(Methode, CreerServicesPrevFilsDePere, void, (Valeur, Numero(TypeServicePrevisionnel), ANumeroServicePrevisionnel), \
    (Valeur, bool, ACreationManuelle))                                                                                 \
  E(Methode, CreerRegroupement, void, (Valeur, Numero(TypeServicePrevisionnel), ANumeroServicePrevisionnel))           \
  E(Methode, ForcerDesactivationServicesCrees, void, (Valeur, bool, ADesactivationForcee))
NV_INTERFACE(IServiceServicePrevisionnel, IInterface)

#define NV_INTERFACE_IServiceRelationServicesPrevisionnels(E)                                                         \
  E(Guid, "{ADC70AE4-6A76-415B-95B3-C96EA8FDF094}")                                                                   \
  E(Methode, CreerSurModele, void, (Var, Article(TypeRelationServicesPrevisionnels), ARelationServicesPrevisionnels), \
    (Out, Numero(TypeRelationServicesPrevisionnels), ANumeroCree))                                                    \
  E(Methode, Creer, void, (Valeur, Numero(TypeServicePrevisionnel), ANumeroServicePere),                              \
    (Valeur, Numero(TypeServicePrevisionnel), ANumeroServiceFils),                                                    \
    (Out, Numero(TypeRelationServicesPrevisionnels), ANumeroCree))                                                    \
  E(Methode, Supprimer, void,                                                                                         \
    (Valeur, Numero(TypeRelationServicesPrevisionnels), ANumeroRelationServicesPrevisionnels))                        \
  E(Tableau, SupprimerTableau, Supprimer, Suppression,                                                                \
    (Const, Numeros(TypeRelationServicesPrevisionnels), ATableauRelations),                                           \
    (Valeur, TypeOptionOperationTableau, AOption))
NV_INTERFACE(IServiceRelationServicesPrevisionnels, IInterface)

#define NV_INTERFACE_IServiceRelationServicePrevisionnelMatiereMEF(E)                                          \
  E(Guid, "{1A5676DC-6C76-4DD5-B87B-CEBB1AE3B0AB}")                                                            \
  E(Methode, CreerSurModele, void,                                                                             \
    (Var, Article(TypeRelationServicePrevisionnelMatiereMEF), ARelationServicePrevisionnelMatiereMEF),         \
    (Out, Numero(TypeRelationServicePrevisionnelMatiereMEF), ANumeroCree))                                     \
  E(Methode, Creer, void, (Valeur, Numero(TypeServicePrevisionnel), ANumeroServicePrev),                       \
    (Valeur, Numero(TypeRelationMatiereMEF), ANumeroRelationMatiereMef),                                       \
    (Out, Numero(TypeRelationServicePrevisionnelMatiereMEF), ANumeroCree))                                     \
  E(Methode, Supprimer, void,                                                                                  \
    (Valeur, Numero(TypeRelationServicePrevisionnelMatiereMEF), ANumeroRelationServicePrevisionnelMatiereMEF)) \
  E(Tableau, SupprimerTableau, Supprimer, Suppression,                                                         \
    (Const, Numeros(TypeRelationServicePrevisionnelMatiereMEF), ATableauRelations),                            \
    (Valeur, TypeOptionOperationTableau, AOption))                                                             \
  E(Methode, ModifierServicePrev, void,                                                                        \
    (Valeur, Numero(TypeRelationServicePrevisionnelMatiereMEF), ANumeroRelationServicePrevisionnelMatiereMEF), \
    (Valeur, Numero(TypeServicePrevisionnel), ANumeroService))                                                 \
  E(Methode, ModifierRelationMatiereMEF, void,                                                                 \
    (Valeur, Numero(TypeRelationServicePrevisionnelMatiereMEF), ANumeroRelationServicePrevisionnelMatiereMEF), \
    (Valeur, Numero(TypeRelationMatiereMEF), ANumeroRelationMatiereMef))
NV_INTERFACE(IServiceRelationServicePrevisionnelMatiereMEF, IInterface)

#define NV_INTERFACE_IServiceRelationStructureServiceClassePrev(E)                                         \
  E(Guid, "{94591D7B-16ED-42D3-9B13-E735F6F0EE61}")                                                        \
  E(Methode, CreerSurModele, void,                                                                         \
    (Var, Article(TypeRelationStructureServiceClassePrev), ARelationStructureServiceClassePrev),           \
    (Out, Numero(TypeRelationStructureServiceClassePrev), ANumeroCree))                                    \
  E(Methode, Creer, void, (Valeur, Numero(TypeStructureClassePrev), ANumeroStructure),                     \
    (Valeur, Numero(TypeServicePrevisionnel), ANumeroService),                                             \
    (Out, Numero(TypeRelationStructureServiceClassePrev), ANumeroCree))                                    \
  E(Methode, Supprimer, void,                                                                              \
    (Valeur, Numero(TypeRelationStructureServiceClassePrev), ANumeroRelationStructureServiceClassePrev))   \
  E(Tableau, SupprimerTableau, Supprimer, Suppression,                                                     \
    (Const, Numeros(TypeRelationStructureServiceClassePrev), ATableauRelationsStructureServiceClassePrev), \
    (Valeur, TypeOptionOperationTableau, AOption))
NV_INTERFACE(IServiceRelationStructureServiceClassePrev, IInterface)

#define NV_INTERFACE_IServiceStructureClassePrev(E)                                                                  \
  E(Guid, "{3889E2EA-50CF-4D4D-95D8-29986C72F204}")                                                                  \
  E(Methode, CreerSurModele, void, (Var, Article(TypeStructureClassePrev), AStructureClassePrev),                    \
    (Out, Numero(TypeStructureClassePrev), ANumeroCree))                                                             \
  E(Methode, Creer, void, (Valeur, Numero(TypeDiscipline), ANumeroDiscipline),                                       \
    (Valeur, TypeGenreDureePrev, AGenreDuree), (Valeur, uint32_t, ANombreStructures),                                \
    (Out, Numero(TypeStructureClassePrev), ANumeroCree))                                                             \
  E(Methode, Supprimer, void, (Valeur, Numero(TypeStructureClassePrev), ANumeroStructureClassePrev))                 \
  E(Methode, ModifierDiscipline, void, (Valeur, Numero(TypeStructureClassePrev), ANumeroStructureClassePrev),        \
    (Valeur, Numero(TypeDiscipline), ANumeroDiscipline))                                                             \
  E(Tableau, ModifierDisciplineTableau, ModifierDiscipline, Modification,                                            \
    (Const, Numeros(TypeStructureClassePrev), ATableauStructuresClassePrev),                                         \
    (Valeur, Numero(TypeDiscipline), ANumeroDiscipline), (Valeur, TypeOptionOperationTableau, AOption))              \
  E(Methode, ModifierEffectif, void, (Valeur, Numero(TypeStructureClassePrev), ANumeroStructureClassePrev),          \
    (Valeur, int32_t, AEffectif))                                                                                    \
  E(Methode, ModifierNombreStructures, void, (Valeur, Numero(TypeStructureClassePrev), ANumeroStructureClassePrev),  \
    (Valeur, uint32_t, ANombreStructures))                                                                           \
  E(Tableau, ModifierNombreStructuresTableau, ModifierNombreStructures, Modification,                                \
    (Const, Numeros(TypeStructureClassePrev), ATableauStructuresClassePrev), (Valeur, uint32_t, ANombreStructures),  \
    (Valeur, TypeOptionOperationTableau, AOption))                                                                   \
  E(Methode, CreerDeServicePrevPourGenresDuree, void, (Valeur, Numero(TypeServicePrevisionnel), ANumeroServicePrev), \
    (Valeur, TypeGenresDureePrev, AGenresDureePrev))                                                                 \
  E(Methode, SupprimerDeServicePrevPourGenresDuree, void,                                                            \
    (Valeur, Numero(TypeServicePrevisionnel), ANumeroServicePrev), (Valeur, TypeGenresDureePrev, AGenresDureePrev))
NV_INTERFACE(IServiceStructureClassePrev, IInterface)

#define NV_INTERFACE_IServiceRelationRelationsMatiereMEF(E)                                                          \
  E(Guid, "{97DC1C6C-3E25-4044-86EC-FD402FA000E6}")                                                                  \
  E(Methode, CreerSurModele, void, (Var, Article(TypeRelationRelationsMatiereMEF), ARelationRelationsMatiereMEF),    \
    (Out, Numero(TypeRelationRelationsMatiereMEF), ANumeroCree))                                                     \
  E(Methode, Creer, void, (Valeur, Numero(TypeRelationMatiereMEF), ANumeroRelationMere),                             \
    (Valeur, Numero(TypeRelationMatiereMEF), ANumeroRelationFille),                                                  \
    (Out, Numero(TypeRelationRelationsMatiereMEF), ANumeroCree))                                                     \
  E(Methode, Supprimer, void, (Valeur, Numero(TypeRelationRelationsMatiereMEF), ANumeroRelationRelationsMatiereMEF)) \
  E(Tableau, SupprimerTableau, Supprimer, Suppression,                                                               \
    (Const, Numeros(TypeRelationRelationsMatiereMEF), ATableauRelations),                                            \
    (Valeur, TypeOptionOperationTableau, AOption))
NV_INTERFACE(IServiceRelationRelationsMatiereMEF, IInterface)

#define NV_INTERFACE_IServiceStructurePRV(E)                                                                          \
  E(Guid, "{F0771858-9D35-4085-A0C3-90E5C10DDB60}")                                                                   \
  E(Methode, CreerSurModele, void, (Var, Article(TypeStructurePRV), AStructurePRV),                                   \
    (Out, Numero(TypeStructurePRV), ANumeroCree))                                                                     \
  E(Methode, Creer, void, (Valeur, Numero(TypeNiveau), ANumeroNiveau), (Valeur, Numero(TypeMatiere), ANumeroMatiere), \
    (Valeur, Numero(TypeMatiere), ANumeroSousMatiere), (Valeur, Numero(TypeDiscipline), ANumeroDiscipline),           \
    (Valeur, Numero(TypePonderation), ANumeroPonderation), (Valeur, double, ADureeMEF),                               \
    (Valeur, TypeGenreDureePrev, AGenreDuree), (Valeur, TypeModaliteDElection, AModalite),                            \
    (Out, Numero(TypeStructurePRV), ANumeroCree))                                                                     \
  E(Methode, Supprimer, void, (Valeur, Numero(TypeStructurePRV), ANumeroStructurePRV))                                \
  E(Tableau, SupprimerTableau, Supprimer, Suppression, (Const, Numeros(TypeStructurePRV), ATableauStructures),        \
    (Valeur, TypeOptionOperationTableau, AOption))                                                                    \
  E(Methode, ModifierNiveau, void, (Valeur, Numero(TypeStructurePRV), ANumeroStructurePRV),                           \
    (Valeur, Numero(TypeNiveau), ANumeroNiveau))                                                                      \
  E(Tableau, ModifierNiveauTableau, ModifierNiveau, Modification,                                                     \
    (Const, Numeros(TypeStructurePRV), ATableauStructures), (Valeur, Numero(TypeNiveau), ANumeroNiveau),              \
    (Valeur, TypeOptionOperationTableau, AOption))                                                                    \
  E(Methode, ModifierMatiere, void, (Valeur, Numero(TypeStructurePRV), ANumeroStructurePRV),                          \
    (Valeur, Numero(TypeMatiere), ANumeroMatiere))                                                                    \
  E(Methode, ModifierSousMatiere, void, (Valeur, Numero(TypeStructurePRV), ANumeroStructurePRV),                      \
    (Valeur, Numero(TypeMatiere), ANumeroSousMatiere))                                                                \
  E(Tableau, ModifierSousMatiereTableau, ModifierSousMatiere, Modification,                                           \
    (Const, Numeros(TypeStructurePRV), ATableauStructures), (Valeur, Numero(TypeMatiere), ANumeroSousMatiere),        \
    (Valeur, TypeOptionOperationTableau, AOption))                                                                    \
  E(Methode, ModifierDiscipline, void, (Valeur, Numero(TypeStructurePRV), ANumeroStructurePRV),                       \
    (Valeur, Numero(TypeDiscipline), ANumeroDiscipline))                                                              \
  E(Tableau, ModifierDisciplineTableau, ModifierDiscipline, Modification,                                             \
    (Const, Numeros(TypeStructurePRV), ATableauStructures), (Valeur, Numero(TypeDiscipline), ANumeroDiscipline),      \
    (Valeur, TypeOptionOperationTableau, AOption))                                                                    \
  E(Methode, ModifierPonderation, void, (Valeur, Numero(TypeStructurePRV), ANumeroStructurePRV),                      \
    (Valeur, Numero(TypePonderation), ANumeroPonderation))                                                            \
  E(Tableau, ModifierPonderationTableau, ModifierPonderation, Modification,                                           \
    (Const, Numeros(TypeStructurePRV), ATableauStructures), (Valeur, Numero(TypePonderation), ANumeroPonderation),    \
    (Valeur, TypeOptionOperationTableau, AOption))                                                                    \
  E(Methode, ModifierDureeMEF, void, (Valeur, Numero(TypeStructurePRV), ANumeroStructurePRV),                         \
    (Valeur, double, ADureeMEF))                                                                                      \
  E(Methode, ModifierNombreClasses, void, (Valeur, Numero(TypeStructurePRV), ANumeroStructurePRV),                    \
    (Valeur, uint32_t, ANombreClasses), (Valeur, bool, AActualiserRelationsDiscipline))                               \
  E(Methode, ModifierNombreGroupes, void, (Valeur, Numero(TypeStructurePRV), ANumeroStructurePRV),                    \
    (Valeur, uint32_t, ANombreGroupes), (Valeur, bool, AActualiserRelationsDiscipline))                               \
  E(Methode, ModifierModalite, void, (Valeur, Numero(TypeStructurePRV), ANumeroStructurePRV),                         \
    (Valeur, TypeModaliteDElection, AModalite))                                                                       \
  E(Methode, CreerDeRelationMatiereMEF, void, (Valeur, Numero(TypeRelationMatiereMEF), ANumeroRelationMatiereMEF),    \
    (Valeur, TypeGenreDureePrev, AGenreDuree), (Out, Numero(TypeStructurePRV), ANumeroCree))
NV_INTERFACE(IServiceStructurePRV, IInterface)

#define NV_INTERFACE_IServiceRelationDisciplineStructurePRV(E)                                                        \
  E(Guid, "{5D8ABAA7-A238-4B6A-9607-B008E95CB508}")                                                                   \
  E(Methode, CreerSurModele, void,                                                                                    \
    (Var, Article(TypeRelationDisciplineStructurePRV), ARelationDisciplineStructurePRV),                              \
    (Out, Numero(TypeRelationDisciplineStructurePRV), ANumeroCree))                                                   \
  E(Methode, Creer, void, (Valeur, Numero(TypeStructurePRV), ANumeroStructure), (Valeur, uint32_t, AIndiceStructure), \
    (Valeur, Numero(TypeDiscipline), ANumeroDiscipline), (Valeur, TypeGenreStructure, AGenreStructure),               \
    (Out, Numero(TypeRelationDisciplineStructurePRV), ANumeroCree))                                                   \
  E(Methode, Supprimer, void,                                                                                         \
    (Valeur, Numero(TypeRelationDisciplineStructurePRV), ANumeroRelationDisciplineStructurePRV))                      \
  E(Tableau, SupprimerTableau, Supprimer, Suppression,                                                                \
    (Const, Numeros(TypeRelationDisciplineStructurePRV), ATableauRelations),                                          \
    (Valeur, TypeOptionOperationTableau, AOption))                                                                    \
  E(Methode, ModifierDiscipline, void,                                                                                \
    (Valeur, Numero(TypeRelationDisciplineStructurePRV), ANumeroRelationDisciplineStructurePRV),                      \
    (Valeur, Numero(TypeDiscipline), ANumeroDiscipline))                                                              \
  E(Tableau, ModifierDisciplineTableau, ModifierDiscipline, Modification,                                             \
    (Const, Numeros(TypeRelationDisciplineStructurePRV), ATableauRelations),                                          \
    (Valeur, Numero(TypeDiscipline), ANumeroDiscipline), (Valeur, TypeOptionOperationTableau, AOption))
NV_INTERFACE(IServiceRelationDisciplineStructurePRV, IInterface)

#define NV_INTERFACE_IServiceAlignementMatierePrevisionnel(E)                                                         \
  E(Guid, "{3100640B-FBC0-4FFE-A4FB-39D0AB443B81}")                                                                   \
  E(Methode, CreerSurModele, void, (Var, Article(TypeAlignementMatierePrevisionnel), AAlignementMatierePrevisionnel), \
    (Out, Numero(TypeAlignementMatierePrevisionnel), ANumeroCree))                                                    \
  E(Methode, Creer, void, (Valeur, Numero(TypeMatiere), ANumeroMatiere),                                              \
    (Valeur, Numero(TypeAlignementPrevisionnel), ANumeroAlignementPrevisionnel),                                      \
    (Out, Numero(TypeAlignementMatierePrevisionnel), ANumeroCree))                                                    \
  E(Methode, ModifierSurModele, void,                                                                                 \
    (Valeur, Numero(TypeAlignementMatierePrevisionnel), ANumeroAlignementMatierePrevisionnel),                        \
    (Var, Article(TypeAlignementMatierePrevisionnel), AAlignementMatierePrevisionnel))                                \
  E(Methode, Supprimer, void,                                                                                         \
    (Valeur, Numero(TypeAlignementMatierePrevisionnel), ANumeroAlignementMatierePrevisionnel))                        \
  E(Tableau, SupprimerTableau, Supprimer, Suppression,                                                                \
    (Const, Numeros(TypeAlignementMatierePrevisionnel), ATableauAlignementsMatierePrevisionnel),                      \
    (Valeur, TypeOptionOperationTableau, AOption))
NV_INTERFACE(IServiceAlignementMatierePrevisionnel, IInterface)

// The flag of the deletions (whether a grouping left without son goes too) comes after the option in the
// array form.
#define NV_INTERFACE_IServiceRelationProfesseurPrevisionnel(E)                                   \
  E(Guid, "{69B556DE-F65D-4E80-9695-06D8325061A6}")                                              \
  E(Methode, CreerSurModele, void,                                                               \
    (Var, Article(TypeRelationProfesseurPrevisionnel), ARelationProfesseurPrevisionnel),         \
    (Out, Numero(TypeRelationProfesseurPrevisionnel), ANumeroCree))                              \
  E(Methode, Creer, void, (Valeur, Numero(TypeProfesseurPrevisionnel), ANumeroPere),             \
    (Valeur, Numero(TypeProfesseurPrevisionnel), ANumeroFils),                                   \
    (Out, Numero(TypeRelationProfesseurPrevisionnel), ANumeroCree))                              \
  E(Methode, Supprimer, void,                                                                    \
    (Valeur, Numero(TypeRelationProfesseurPrevisionnel), ANumeroRelationProfesseurPrevisionnel), \
    (Valeur, bool, ASupprimerProfPereSiBesoin))                                                  \
  E(Methode, SupprimerTableau, IPtr<IResultat>,                                                  \
    (Const, Numeros(TypeRelationProfesseurPrevisionnel), ATableauRelations),                     \
    (Valeur, TypeOptionOperationTableau, AOption), (Valeur, bool, ASupprimerProfPereSiBesoin))
NV_INTERFACE(IServiceRelationProfesseurPrevisionnel, IInterface)

// The head counts of the forecast classes in their MEFs (declared whole): a record created, deleted or
// changed adjusts the class's forecast services.
#define NV_INTERFACE_IServiceRelationClassePrevMef(E)                                                                 \
  E(Guid, "{8113E98E-CCAA-4638-B563-863C2A362154}")                                                                   \
  E(Methode, CreerSurModele, void, (Var, Article(TypeRelationClassePrevMef), ARelationClassePrevMef),                 \
    (Out, Numero(TypeRelationClassePrevMef), ANumeroCree))                                                            \
  E(Methode, Creer, void, (Valeur, Numero(TypeClassePrev), ANumeroClassePrev), (Valeur, Numero(TypeMEF), ANumeroMEF), \
    (Valeur, uint32_t, AEffectif), (Out, Numero(TypeRelationClassePrevMef), ANumeroCree))                             \
  E(Methode, Supprimer, void, (Valeur, Numero(TypeRelationClassePrevMef), ANumeroRelationClassePrevMef))              \
  E(Tableau, SupprimerTableau, Supprimer, Suppression,                                                                \
    (Const, Numeros(TypeRelationClassePrevMef), ATableauRelationsClassePrevMef),                                      \
    (Valeur, TypeOptionOperationTableau, AOption))                                                                    \
  E(Methode, ModifierEffectif, void, (Valeur, Numero(TypeRelationClassePrevMef), ANumeroRelationClassePrevMef),       \
    (Valeur, uint32_t, AEffectif))                                                                                    \
  E(Tableau, ModifierEffectifTableau, ModifierEffectif, Modification,                                                 \
    (Const, Numeros(TypeRelationClassePrevMef), ATableauRelationsClassePrevMef), (Valeur, uint32_t, AEffectif),       \
    (Valeur, TypeOptionOperationTableau, AOption))
NV_INTERFACE(IServiceRelationClassePrevMef, IInterface)

}  // namespace nv
