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

#define NV_INTERFACE_IServiceCoursPrevisionnel(E)                                                                   \
  E(Guid, "{2DDCA35D-52A8-4930-89A1-961454EC5886}")                                                                 \
  E(Methode, CreerSurModele, void, (Var, TypeCoursPrevisionnel, ACoursPrevisionnel), (Out, uint32_t, ANumeroCree))  \
  E(Methode, Creer, void, (Valeur, uint32_t, ANumeroNiveau), (Valeur, uint32_t, ANumeroService),                    \
    (Valeur, uint32_t, ANumeroAlignement), (Out, uint32_t, ANumeroCree))                                            \
  E(Methode, Supprimer, void, (Valeur, uint32_t, ANumeroCoursPrevisionnel))                                         \
  E(Methode, SupprimerTableau, IPtr<IResultat>, (Const, TCardinalDynArray, ATableauCours),                          \
    (Valeur, TypeOptionOperationTableau, AOption))                                                                  \
  E(Methode, ModifierNiveau, void, (Valeur, uint32_t, ANumeroCoursPrevisionnel), (Valeur, uint32_t, ANumeroNiveau)) \
  E(Methode, ModifierNiveauTableau, IPtr<IResultat>, (Const, TCardinalDynArray, ATableauCours),                     \
    (Valeur, uint32_t, ANumeroNiveau), (Valeur, TypeOptionOperationTableau, AOption))                               \
  E(Methode, ModifierSurModele, void, (Valeur, uint32_t, ANumeroCoursPrevisionnel),                                 \
    (Var, TypeCoursPrevisionnel, ACoursPrevisionnel))                                                               \
  E(Methode, CreerPourService, void, (Valeur, uint32_t, ANumeroService), (Valeur, uint32_t, ANumeroAlignement),     \
    (Out, uint32_t, ANumeroCree))                                                                                   \
  E(Methode, ReInitialiserSuivantDuree, void, (Valeur, uint32_t, ANumeroCoursPrevisionnel),                         \
    (Valeur, double, ADureeClasse), (Valeur, double, ADureeDedoublee), (Valeur, double, ADureeReduite))
NV_INTERFACE(IServiceCoursPrevisionnel, IInterface)

#define NV_INTERFACE_IServiceAlignementPrevisionnel(E)                                                             \
  E(Guid, "{D1563B0E-6D02-40F6-AC66-49BA742A5619}")                                                                \
  E(Methode, CreerSurModele, void, (Var, TypeAlignementPrevisionnel, AAlignementPrevisionnel),                     \
    (Out, uint32_t, ANumeroCree))                                                                                  \
  E(Methode, Creer, void, (Valeur, uint32_t, ANumeroMatiere), (Valeur, TColor, ACouleur),                          \
    (Out, uint32_t, ANumeroCree))                                                                                  \
  E(Methode, Supprimer, void, (Valeur, uint32_t, ANumeroAlignementPrevisionnel))                                   \
  E(Methode, SupprimerTableau, IPtr<IResultat>, (Const, TCardinalDynArray, ATableauAlignementsPrevisionnel),       \
    (Valeur, TypeOptionOperationTableau, AOption))                                                                 \
  E(Methode, ModifierMatiere, void, (Valeur, uint32_t, ANumeroAlignementPrevisionnel),                             \
    (Valeur, uint32_t, ANumeroMatiere))                                                                            \
  E(Methode, ModifierMatiereTableau, IPtr<IResultat>, (Const, TCardinalDynArray, ATableauAlignementsPrevisionnel), \
    (Valeur, uint32_t, ANumeroMatiere), (Valeur, TypeOptionOperationTableau, AOption))                             \
  E(Methode, ModifierCouleur, void, (Valeur, uint32_t, ANumeroAlignementPrevisionnel), (Valeur, TColor, ACouleur)) \
  E(Methode, RegrouperAlignementAvecAlignementCible, void, (Valeur, uint32_t, ANumeroAlignementPrevisionnel),      \
    (Valeur, uint32_t, ANumeroAlignementsPrevisionnelCible), (Valeur, uint32_t, ANumeroMatiere),                   \
    (Valeur, TColor, ACouleur))                                                                                    \
  E(Methode, RegrouperAlignementAvecAlignementCibleTableau, IPtr<IResultat>,                                       \
    (Const, TCardinalDynArray, ATableauAlignementsPrevisionnel),                                                   \
    (Valeur, uint32_t, ANumeroAlignementPrevisionnelCible), (Valeur, uint32_t, ANumeroMatiere),                    \
    (Valeur, TColor, ACouleur), (Valeur, TypeOptionOperationTableau, AOption))
NV_INTERFACE(IServiceAlignementPrevisionnel, IInterface)

#define NV_INTERFACE_IServiceProfesseurPrevisionnel(E)                                                                \
  E(Guid, "{6CDE1A2C-B153-4CDB-85BC-26B51D1B0EBC}")                                                                   \
  E(Methode, CreerSurModele, void, (Var, TypeProfesseurPrevisionnel, AProfesseurPrevisionnel),                        \
    (Out, uint32_t, ANumeroCree))                                                                                     \
  E(Methode, Creer, void, (Valeur, uint32_t, ANumeroAlignementMatiere), (Valeur, uint32_t, ANumeroCoursPrevisionnel), \
    (Valeur, uint32_t, ANumeroProfSouhaite), (Out, uint32_t, ANumeroCree))                                            \
  E(Methode, Supprimer, void, (Valeur, uint32_t, ANumeroProfesseurPrevisionnel))                                      \
  E(Methode, SupprimerTableau, IPtr<IResultat>, (Const, TCardinalDynArray, ATableauArticles),                         \
    (Valeur, TypeOptionOperationTableau, AOption))                                                                    \
  E(Methode, ModifierSurModele, void, (Valeur, uint32_t, ANumeroProfesseurPrevisionnel),                              \
    (Var, TypeProfesseurPrevisionnel, AProfesseurPrevisionnel))                                                       \
  E(Methode, ModifierEtatServiceEtProfs, void, (Valeur, uint32_t, ANumeroProfesseurPrevisionnel),                     \
    (Valeur, TypeEtatServiceRepart, AEtatService), (Valeur, TypeCauseEchecRepart, ACauseEchec),                       \
    (Valeur, uint32_t, ANumeroProfSouhaite), (Valeur, uint32_t, ANumeroProfPropose))                                  \
  E(Methode, ModifierEtatServiceEtProfsTableau, IPtr<IResultat>, (Const, TCardinalDynArray, ATableauArticles),        \
    (Valeur, TypeEtatServiceRepart, AEtatService), (Valeur, TypeCauseEchecRepart, ACauseEchec),                       \
    (Valeur, uint32_t, ANumeroProfSouhaite), (Valeur, uint32_t, ANumeroProfPropose),                                  \
    (Valeur, TypeOptionOperationTableau, AOption))                                                                    \
  E(Methode, ModifierChangementEtat, void, (Valeur, uint32_t, ANumeroProfesseurPrevisionnel),                         \
    (Valeur, bool, AEstRattache), (Valeur, TypeEtatServiceRepart, AEtatService),                                      \
    (Valeur, TypeCauseEchecRepart, ACauseEchec), (Valeur, uint32_t, ANumeroProfPropose))                              \
  E(Methode, ModifierChangementEtatTableau, IPtr<IResultat>, (Const, TCardinalDynArray, ATableauArticles),            \
    (Valeur, bool, AEstRattache), (Valeur, TypeEtatServiceRepart, AEtatService),                                      \
    (Valeur, TypeCauseEchecRepart, ACauseEchec), (Valeur, uint32_t, ANumeroProfPropose),                              \
    (Valeur, TypeOptionOperationTableau, AOption))                                                                    \
  E(Methode, ModifierChangementEtatProfesseurSouhaite, void, (Valeur, uint32_t, ANumeroProfesseurPrevisionnel),       \
    (Valeur, bool, AEstRattache), (Valeur, TypeEtatServiceRepart, AEtatService),                                      \
    (Valeur, TypeCauseEchecRepart, ACauseEchec), (Valeur, uint32_t, ANumeroProfSouhaite))                             \
  E(Methode, ModifierChangementEtatTableauProfesseurSouhaite, IPtr<IResultat>,                                        \
    (Const, TCardinalDynArray, ATableauArticles), (Valeur, bool, AEstRattache),                                       \
    (Valeur, TypeEtatServiceRepart, AEtatService), (Valeur, TypeCauseEchecRepart, ACauseEchec),                       \
    (Valeur, uint32_t, ANumeroProfSouhaite), (Valeur, TypeOptionOperationTableau, AOption))                           \
  E(Methode, ModifierProfDeLaDiscipline, void, (Valeur, uint32_t, ANumeroProfesseurPrevisionnel),                     \
    (Valeur, bool, AProfDeLaDiscipline))                                                                              \
  E(Methode, ModifierDiscipline, void, (Valeur, uint32_t, ANumeroProfesseurPrevisionnel),                             \
    (Valeur, uint32_t, ANumeroDiscipline))                                                                            \
  E(Methode, ModifierDisciplineTableau, IPtr<IResultat>, (Const, TCardinalDynArray, ATableauArticles),                \
    (Valeur, uint32_t, ANumeroDiscipline), (Valeur, TypeOptionOperationTableau, AOption))                             \
  E(Methode, ModifierProfPropose, void, (Valeur, uint32_t, ANumeroProfesseurPrevisionnel),                            \
    (Valeur, uint32_t, ANumeroProfPropose))                                                                           \
  E(Methode, ModifierProfProposeTableau, IPtr<IResultat>, (Const, TCardinalDynArray, ATableauArticles),               \
    (Valeur, uint32_t, ANumeroProfPropose), (Valeur, TypeOptionOperationTableau, AOption))                            \
  E(Methode, ModifierProfSouhaite, void, (Valeur, uint32_t, ANumeroProfesseurPrevisionnel),                           \
    (Valeur, uint32_t, ANumeroProfSouhaite))                                                                          \
  E(Methode, ModifierProfSouhaiteTableau, IPtr<IResultat>, (Const, TCardinalDynArray, ATableauArticles),              \
    (Valeur, uint32_t, ANumeroProfSouhaite), (Valeur, TypeOptionOperationTableau, AOption))                           \
  E(Methode, ModifierDuree, void, (Valeur, uint32_t, ANumeroProfesseurPrevisionnel), (Valeur, double, ADuree))        \
  E(Methode, InitialiserDuree, void, (Valeur, uint32_t, ANumeroProfesseurPrevisionnel), (Valeur, double, ADuree))     \
  E(Methode, InitialiserDureeTableau, IPtr<IResultat>, (Const, TCardinalDynArray, ATableauArticles),                  \
    (Valeur, double, ADuree), (Valeur, TypeOptionOperationTableau, AOption))                                          \
  E(Methode, ModifierEstRattache, void, (Valeur, uint32_t, ANumeroProfesseurPrevisionnel),                            \
    (Valeur, bool, AEstRattache))                                                                                     \
  E(Methode, ModifierEstRattacheTableau, IPtr<IResultat>, (Const, TCardinalDynArray, ATableauArticles),               \
    (Valeur, bool, AEstRattache), (Valeur, TypeOptionOperationTableau, AOption))                                      \
  E(Methode, Regroupement, void, (Valeur, uint32_t, ANumeroProfesseurPrevisionnel),                                   \
    (Valeur, uint32_t, ANumeroProfesseurPrevARegrouper))                                                              \
  E(Methode, RegroupementTableau, IPtr<IResultat>, (Const, TCardinalDynArray, ATableauArticles),                      \
    (Valeur, uint32_t, ANumeroProfesseurPrevARegrouper), (Valeur, TypeOptionOperationTableau, AOption))
NV_INTERFACE(IServiceProfesseurPrevisionnel, IInterface)

#define NV_INTERFACE_IServiceRelationStructureMatiereMEF(E)                                              \
  E(Guid, "{93E9A5B1-D0B6-4D05-B4F2-697FB2806350}")                                                      \
  E(Methode, CreerSurModele, void, (Var, TypeRelationStructureMatiereMEF, ARelationStructureMatiereMEF), \
    (Out, uint32_t, ANumeroCree))                                                                        \
  E(Methode, Creer, void, (Valeur, uint32_t, ANumeroStructure), (Valeur, uint32_t, ANumeroRelation),     \
    (Out, uint32_t, ANumeroCree))                                                                        \
  E(Methode, Supprimer, void, (Valeur, uint32_t, ANumeroRelationStructureMatiereMEF))                    \
  E(Methode, SupprimerTableau, IPtr<IResultat>, (Const, TCardinalDynArray, ATableauRelations),           \
    (Valeur, TypeOptionOperationTableau, AOption))                                                       \
  E(Methode, DetacherStructure, void, (Valeur, uint32_t, ANumeroRelationStructureMatiereMEF))            \
  E(Methode, DetacherStructureTableau, IPtr<IResultat>, (Const, TCardinalDynArray, ATableauRelations),   \
    (Valeur, TypeOptionOperationTableau, AOption))                                                       \
  E(Methode, ModifierStructure, void, (Valeur, uint32_t, ANumeroRelationStructureMatiereMEF),            \
    (Valeur, uint32_t, ANumeroStructure))                                                                \
  E(Methode, ModifierRelationMatiereMEF, void, (Valeur, uint32_t, ANumeroRelationStructureMatiereMEF),   \
    (Valeur, uint32_t, ANumeroRelationMatiereMEF))
NV_INTERFACE(IServiceRelationStructureMatiereMEF, IInterface)

#define NV_INTERFACE_IServiceServicePrevisionnel(E)                                                                    \
  E(Guid, "{76FC294B-8092-464C-A53E-8FBB0F46B77B}")                                                                    \
  E(Methode, CreerSurModele, void, (Var, TypeServicePrevisionnel, AServicePrevisionnel), (Out, uint32_t, ANumeroCree)) \
  E(Methode, Supprimer, void, (Valeur, uint32_t, ANumeroServicePrevisionnel))                                          \
  E(Methode, SupprimerTableau, IPtr<IResultat>, (Const, TCardinalDynArray, ATableauServices),                          \
    (Valeur, TypeOptionOperationTableau, AOption))                                                                     \
  E(Methode, ModifierDesactive, void, (Valeur, uint32_t, ANumeroServicePrevisionnel), (Valeur, bool, ADesactive))      \
  E(Methode, ModifierDesactiveTableau, IPtr<IResultat>, (Const, TCardinalDynArray, ATableauServices),                  \
    (Valeur, bool, ADesactive), (Valeur, TypeOptionOperationTableau, AOption))                                         \
  E(Methode, ModifierAlignementMatierePrevisionnel, void, (Valeur, uint32_t, ANumeroServicePrevisionnel),              \
    (Valeur, uint32_t, ANumeroAlignementMatiere))                                                                      \
  E(Methode, ModifierAlignementMatierePrevisionnelTableau, IPtr<IResultat>,                                            \
    (Const, TCardinalDynArray, ATableauServices), (Valeur, uint32_t, ANumeroAlignementMatiere),                        \
    (Valeur, TypeOptionOperationTableau, AOption))                                                                     \
  E(Methode, ModifierDiscipline, void, (Valeur, uint32_t, ANumeroServicePrevisionnel),                                 \
    (Valeur, uint32_t, ANumeroDiscipline))                                                                             \
  E(Methode, ModifierDisciplineTableau, IPtr<IResultat>, (Const, TCardinalDynArray, ATableauServices),                 \
    (Valeur, uint32_t, ANumeroDiscipline), (Valeur, TypeOptionOperationTableau, AOption))                              \
  E(Methode, ModifierEffectif, void, (Valeur, uint32_t, ANumeroServicePrevisionnel), (Valeur, uint32_t, AEffectif))    \
  E(Methode, ModifierEffectifTableau, IPtr<IResultat>, (Const, TCardinalDynArray, ATableauServices),                   \
    (Valeur, uint32_t, AEffectif), (Valeur, TypeOptionOperationTableau, AOption))                                      \
  E(Methode, ModifierPonderation, void, (Valeur, uint32_t, ANumeroServicePrevisionnel),                                \
    (Valeur, uint32_t, ANumeroPonderation))                                                                            \
  E(Methode, ModifierPonderationTableau, IPtr<IResultat>, (Const, TCardinalDynArray, ATableauServices),                \
    (Valeur, uint32_t, ANumeroPonderation), (Valeur, TypeOptionOperationTableau, AOption))                             \
  E(Methode, ModifierModaliteDElection, void, (Valeur, uint32_t, ANumeroServicePrevisionnel),                          \
    (Valeur, TypeModaliteDElection, AModaliteDElection))                                                               \
  E(Methode, ModifierMatiere, void, (Valeur, uint32_t, ANumeroServicePrevisionnel),                                    \
    (Valeur, uint32_t, ANumeroMatiere))                                                                                \
  E(Methode, ModifierMatiereTableau, IPtr<IResultat>, (Const, TCardinalDynArray, ATableauServices),                    \
    (Valeur, uint32_t, ANumeroMatiere), (Valeur, TypeOptionOperationTableau, AOption))                                 \
  E(Methode, ModifierCreationManuelle, void, (Valeur, uint32_t, ANumeroServicePrevisionnel),                           \
    (Valeur, bool, ACreationManuelle))                                                                                 \
  E(Methode, ModifierCreationManuelleTableau, IPtr<IResultat>, (Const, TCardinalDynArray, ATableauServices),           \
    (Valeur, bool, ACreationManuelle), (Valeur, TypeOptionOperationTableau, AOption))                                  \
  E(Methode, ModifierNombreDeFils, void, (Valeur, uint32_t, ANumeroServicePrevisionnel),                               \
    (Valeur, uint32_t, ANombreDeFils))                                                                                 \
  E(Methode, ModifierSurModele, void, (Valeur, uint32_t, ANumeroServicePrevisionnel),                                  \
    (Var, TypeServicePrevisionnel, AServicePrevisionnel))                                                              \
  E(Methode, ActualisationDureeClasseEntiere, void, (Valeur, uint32_t, ANumeroServicePrevisionnel),                    \
    (Valeur, double, ADureeClasseEntiere))                                                                             \
  E(Methode, ActualisationDureeDedoublee, void, (Valeur, uint32_t, ANumeroServicePrevisionnel),                        \
    (Valeur, double, ADureeDedoublee))                                                                                 \
  E(Methode, ActualisationDureeReduite, void, (Valeur, uint32_t, ANumeroServicePrevisionnel),                          \
    (Valeur, double, ADureeReduite))                                                                                   \
  E(Methode, ActualisationDuree, void, (Valeur, uint32_t, ANumeroServicePrevisionnel), (Valeur, double, ADureeClasse), \
    (Valeur, double, ADureeDedoublee), (Valeur, double, ADureeReduite))                                                \
  E(Methode, ActualisationDureeTableau, IPtr<IResultat>, (Const, TCardinalDynArray, ATableauServices),                 \
    (Valeur, double, ADureeClasse), (Valeur, double, ADureeDedoublee), (Valeur, double, ADureeReduite),                \
    (Valeur, TypeOptionOperationTableau, AOption))                                                                     \
  E(Methode, CreerAlignement, void, (Valeur, uint32_t, ANumeroServicePrevisionnel))                                    \
  E(Methode, SupprimerAlignement, void, (Valeur, uint32_t, ANumeroServicePrevisionnel))                                \
  E(Methode, DetacherDAlignement, void, (Valeur, uint32_t, ANumeroServicePrevisionnel),                                \
    (Valeur, bool, AConserverProfesseurs))                                                                             \
  E(Methode, DetacherTableauDAlignement, IPtr<IResultat>, (Const, TCardinalDynArray, ATableauServices),                \
    (Valeur, bool, AConserverProfesseurs), (Valeur, TypeOptionOperationTableau, AOption))                              \
  E(Methode, ModifierPere, void, (Valeur, uint32_t, ANumeroServicePrevisionnel), (Valeur, bool, AEstPere),             \
    (Valeur, uint32_t, ANumeroServicePere))                                                                            \
  E(Methode, CreerServicesPrevisionnelSelonRelationMatiereMEFPourClassePrev, void,                                     \
    (Valeur, uint32_t, ANumeroRelationMatiereMEF), (Valeur, uint32_t, ANumeroClassePrev), (Valeur, bool, ADesactive),  \
    (Out, uint32_t, ANumeroCree))                                                                                      \
  E(Methode, CreerServicesPrevisionnelSelonRelationClassePrevMEF, void,                                                \
    (Valeur, uint32_t, ANumeroRelationClassePrevMEF), (Valeur, uint32_t, ANumeroRelationMatiereMEF))                   \
  E(Methode, CreerDeMEFPourClassePrev, void, (Valeur, uint32_t, ANumeroMEF), (Valeur, uint32_t, ANumeroClassePrev))    \
  E(Methode, CreerServicePrevFilsEnGroupe, void, (Valeur, uint32_t, ANumeroServicePere), (Valeur, double, ADuree),     \
    (Valeur, uint32_t, AEffectif), (Valeur, TypeGenreDureePrev, AGenreDuree), (Valeur, bool, ACreationManuelle),       \
    (Out, uint32_t, ANumeroCree))                                                                                      \
  E(Methode, CreerServicesPrevFilsDePere, void, (Valeur, uint32_t, ANumeroServicePrevisionnel),                        \
    (Valeur, bool, ACreationManuelle))                                                                                 \
  E(Methode, CreerRegroupement, void, (Valeur, uint32_t, ANumeroServicePrevisionnel))                                  \
  E(Methode, ForcerDesactivationServicesCrees, void, (Valeur, bool, ADesactivationForcee))
NV_INTERFACE(IServiceServicePrevisionnel, IInterface)

#define NV_INTERFACE_IServiceRelationServicesPrevisionnels(E)                                                \
  E(Guid, "{ADC70AE4-6A76-415B-95B3-C96EA8FDF094}")                                                          \
  E(Methode, CreerSurModele, void, (Var, TypeRelationServicesPrevisionnels, ARelationServicesPrevisionnels), \
    (Out, uint32_t, ANumeroCree))                                                                            \
  E(Methode, Creer, void, (Valeur, uint32_t, ANumeroServicePere), (Valeur, uint32_t, ANumeroServiceFils),    \
    (Out, uint32_t, ANumeroCree))                                                                            \
  E(Methode, Supprimer, void, (Valeur, uint32_t, ANumeroRelationServicesPrevisionnels))                      \
  E(Methode, SupprimerTableau, IPtr<IResultat>, (Const, TCardinalDynArray, ATableauRelations),               \
    (Valeur, TypeOptionOperationTableau, AOption))
NV_INTERFACE(IServiceRelationServicesPrevisionnels, IInterface)

#define NV_INTERFACE_IServiceRelationServicePrevisionnelMatiereMEF(E)                                            \
  E(Guid, "{1A5676DC-6C76-4DD5-B87B-CEBB1AE3B0AB}")                                                              \
  E(Methode, CreerSurModele, void,                                                                               \
    (Var, TypeRelationServicePrevisionnelMatiereMEF, ARelationServicePrevisionnelMatiereMEF),                    \
    (Out, uint32_t, ANumeroCree))                                                                                \
  E(Methode, Creer, void, (Valeur, uint32_t, ANumeroServicePrev), (Valeur, uint32_t, ANumeroRelationMatiereMef), \
    (Out, uint32_t, ANumeroCree))                                                                                \
  E(Methode, Supprimer, void, (Valeur, uint32_t, ANumeroRelationServicePrevisionnelMatiereMEF))                  \
  E(Methode, SupprimerTableau, IPtr<IResultat>, (Const, TCardinalDynArray, ATableauRelations),                   \
    (Valeur, TypeOptionOperationTableau, AOption))                                                               \
  E(Methode, ModifierServicePrev, void, (Valeur, uint32_t, ANumeroRelationServicePrevisionnelMatiereMEF),        \
    (Valeur, uint32_t, ANumeroService))                                                                          \
  E(Methode, ModifierRelationMatiereMEF, void, (Valeur, uint32_t, ANumeroRelationServicePrevisionnelMatiereMEF), \
    (Valeur, uint32_t, ANumeroRelationMatiereMef))
NV_INTERFACE(IServiceRelationServicePrevisionnelMatiereMEF, IInterface)

#define NV_INTERFACE_IServiceRelationStructureServiceClassePrev(E)                                                     \
  E(Guid, "{94591D7B-16ED-42D3-9B13-E735F6F0EE61}")                                                                    \
  E(Methode, CreerSurModele, void, (Var, TypeRelationStructureServiceClassePrev, ARelationStructureServiceClassePrev), \
    (Out, uint32_t, ANumeroCree))                                                                                      \
  E(Methode, Creer, void, (Valeur, uint32_t, ANumeroStructure), (Valeur, uint32_t, ANumeroService),                    \
    (Out, uint32_t, ANumeroCree))                                                                                      \
  E(Methode, Supprimer, void, (Valeur, uint32_t, ANumeroRelationStructureServiceClassePrev))                           \
  E(Methode, SupprimerTableau, IPtr<IResultat>,                                                                        \
    (Const, TCardinalDynArray, ATableauRelationsStructureServiceClassePrev),                                           \
    (Valeur, TypeOptionOperationTableau, AOption))
NV_INTERFACE(IServiceRelationStructureServiceClassePrev, IInterface)

#define NV_INTERFACE_IServiceStructureClassePrev(E)                                                                    \
  E(Guid, "{3889E2EA-50CF-4D4D-95D8-29986C72F204}")                                                                    \
  E(Methode, CreerSurModele, void, (Var, TypeStructureClassePrev, AStructureClassePrev), (Out, uint32_t, ANumeroCree)) \
  E(Methode, Creer, void, (Valeur, uint32_t, ANumeroDiscipline), (Valeur, TypeGenreDureePrev, AGenreDuree),            \
    (Valeur, uint32_t, ANombreStructures), (Out, uint32_t, ANumeroCree))                                               \
  E(Methode, Supprimer, void, (Valeur, uint32_t, ANumeroStructureClassePrev))                                          \
  E(Methode, ModifierDiscipline, void, (Valeur, uint32_t, ANumeroStructureClassePrev),                                 \
    (Valeur, uint32_t, ANumeroDiscipline))                                                                             \
  E(Methode, ModifierDisciplineTableau, IPtr<IResultat>, (Const, TCardinalDynArray, ATableauStructuresClassePrev),     \
    (Valeur, uint32_t, ANumeroDiscipline), (Valeur, TypeOptionOperationTableau, AOption))                              \
  E(Methode, ModifierEffectif, void, (Valeur, uint32_t, ANumeroStructureClassePrev), (Valeur, int32_t, AEffectif))     \
  E(Methode, ModifierNombreStructures, void, (Valeur, uint32_t, ANumeroStructureClassePrev),                           \
    (Valeur, uint32_t, ANombreStructures))                                                                             \
  E(Methode, ModifierNombreStructuresTableau, IPtr<IResultat>,                                                         \
    (Const, TCardinalDynArray, ATableauStructuresClassePrev), (Valeur, uint32_t, ANombreStructures),                   \
    (Valeur, TypeOptionOperationTableau, AOption))                                                                     \
  E(Methode, CreerDeServicePrevPourGenresDuree, void, (Valeur, uint32_t, ANumeroServicePrev),                          \
    (Valeur, TypeGenresDureePrev, AGenresDureePrev))                                                                   \
  E(Methode, SupprimerDeServicePrevPourGenresDuree, void, (Valeur, uint32_t, ANumeroServicePrev),                      \
    (Valeur, TypeGenresDureePrev, AGenresDureePrev))
NV_INTERFACE(IServiceStructureClassePrev, IInterface)

#define NV_INTERFACE_IServiceRelationRelationsMatiereMEF(E)                                                  \
  E(Guid, "{97DC1C6C-3E25-4044-86EC-FD402FA000E6}")                                                          \
  E(Methode, CreerSurModele, void, (Var, TypeRelationRelationsMatiereMEF, ARelationRelationsMatiereMEF),     \
    (Out, uint32_t, ANumeroCree))                                                                            \
  E(Methode, Creer, void, (Valeur, uint32_t, ANumeroRelationMere), (Valeur, uint32_t, ANumeroRelationFille), \
    (Out, uint32_t, ANumeroCree))                                                                            \
  E(Methode, Supprimer, void, (Valeur, uint32_t, ANumeroRelationRelationsMatiereMEF))                        \
  E(Methode, SupprimerTableau, IPtr<IResultat>, (Const, TCardinalDynArray, ATableauRelations),               \
    (Valeur, TypeOptionOperationTableau, AOption))
NV_INTERFACE(IServiceRelationRelationsMatiereMEF, IInterface)

#define NV_INTERFACE_IServiceStructurePRV(E)                                                                           \
  E(Guid, "{F0771858-9D35-4085-A0C3-90E5C10DDB60}")                                                                    \
  E(Methode, CreerSurModele, void, (Var, TypeStructurePRV, AStructurePRV), (Out, uint32_t, ANumeroCree))               \
  E(Methode, Creer, void, (Valeur, uint32_t, ANumeroNiveau), (Valeur, uint32_t, ANumeroMatiere),                       \
    (Valeur, uint32_t, ANumeroSousMatiere), (Valeur, uint32_t, ANumeroDiscipline),                                     \
    (Valeur, uint32_t, ANumeroPonderation), (Valeur, double, ADureeMEF), (Valeur, TypeGenreDureePrev, AGenreDuree),    \
    (Valeur, TypeModaliteDElection, AModalite), (Out, uint32_t, ANumeroCree))                                          \
  E(Methode, Supprimer, void, (Valeur, uint32_t, ANumeroStructurePRV))                                                 \
  E(Methode, SupprimerTableau, IPtr<IResultat>, (Const, TCardinalDynArray, ATableauStructures),                        \
    (Valeur, TypeOptionOperationTableau, AOption))                                                                     \
  E(Methode, ModifierNiveau, void, (Valeur, uint32_t, ANumeroStructurePRV), (Valeur, uint32_t, ANumeroNiveau))         \
  E(Methode, ModifierNiveauTableau, IPtr<IResultat>, (Const, TCardinalDynArray, ATableauStructures),                   \
    (Valeur, uint32_t, ANumeroNiveau), (Valeur, TypeOptionOperationTableau, AOption))                                  \
  E(Methode, ModifierMatiere, void, (Valeur, uint32_t, ANumeroStructurePRV), (Valeur, uint32_t, ANumeroMatiere))       \
  E(Methode, ModifierSousMatiere, void, (Valeur, uint32_t, ANumeroStructurePRV),                                       \
    (Valeur, uint32_t, ANumeroSousMatiere))                                                                            \
  E(Methode, ModifierSousMatiereTableau, IPtr<IResultat>, (Const, TCardinalDynArray, ATableauStructures),              \
    (Valeur, uint32_t, ANumeroSousMatiere), (Valeur, TypeOptionOperationTableau, AOption))                             \
  E(Methode, ModifierDiscipline, void, (Valeur, uint32_t, ANumeroStructurePRV), (Valeur, uint32_t, ANumeroDiscipline)) \
  E(Methode, ModifierDisciplineTableau, IPtr<IResultat>, (Const, TCardinalDynArray, ATableauStructures),               \
    (Valeur, uint32_t, ANumeroDiscipline), (Valeur, TypeOptionOperationTableau, AOption))                              \
  E(Methode, ModifierPonderation, void, (Valeur, uint32_t, ANumeroStructurePRV),                                       \
    (Valeur, uint32_t, ANumeroPonderation))                                                                            \
  E(Methode, ModifierPonderationTableau, IPtr<IResultat>, (Const, TCardinalDynArray, ATableauStructures),              \
    (Valeur, uint32_t, ANumeroPonderation), (Valeur, TypeOptionOperationTableau, AOption))                             \
  E(Methode, ModifierDureeMEF, void, (Valeur, uint32_t, ANumeroStructurePRV), (Valeur, double, ADureeMEF))             \
  E(Methode, ModifierNombreClasses, void, (Valeur, uint32_t, ANumeroStructurePRV), (Valeur, uint32_t, ANombreClasses), \
    (Valeur, bool, AActualiserRelationsDiscipline))                                                                    \
  E(Methode, ModifierNombreGroupes, void, (Valeur, uint32_t, ANumeroStructurePRV), (Valeur, uint32_t, ANombreGroupes), \
    (Valeur, bool, AActualiserRelationsDiscipline))                                                                    \
  E(Methode, ModifierModalite, void, (Valeur, uint32_t, ANumeroStructurePRV),                                          \
    (Valeur, TypeModaliteDElection, AModalite))                                                                        \
  E(Methode, CreerDeRelationMatiereMEF, void, (Valeur, uint32_t, ANumeroRelationMatiereMEF),                           \
    (Valeur, TypeGenreDureePrev, AGenreDuree), (Out, uint32_t, ANumeroCree))
NV_INTERFACE(IServiceStructurePRV, IInterface)

#define NV_INTERFACE_IServiceRelationDisciplineStructurePRV(E)                                                 \
  E(Guid, "{5D8ABAA7-A238-4B6A-9607-B008E95CB508}")                                                            \
  E(Methode, CreerSurModele, void, (Var, TypeRelationDisciplineStructurePRV, ARelationDisciplineStructurePRV), \
    (Out, uint32_t, ANumeroCree))                                                                              \
  E(Methode, Creer, void, (Valeur, uint32_t, ANumeroStructure), (Valeur, uint32_t, AIndiceStructure),          \
    (Valeur, uint32_t, ANumeroDiscipline), (Valeur, TypeGenreStructure, AGenreStructure),                      \
    (Out, uint32_t, ANumeroCree))                                                                              \
  E(Methode, Supprimer, void, (Valeur, uint32_t, ANumeroRelationDisciplineStructurePRV))                       \
  E(Methode, SupprimerTableau, IPtr<IResultat>, (Const, TCardinalDynArray, ATableauRelations),                 \
    (Valeur, TypeOptionOperationTableau, AOption))                                                             \
  E(Methode, ModifierDiscipline, void, (Valeur, uint32_t, ANumeroRelationDisciplineStructurePRV),              \
    (Valeur, uint32_t, ANumeroDiscipline))                                                                     \
  E(Methode, ModifierDisciplineTableau, IPtr<IResultat>, (Const, TCardinalDynArray, ATableauRelations),        \
    (Valeur, uint32_t, ANumeroDiscipline), (Valeur, TypeOptionOperationTableau, AOption))
NV_INTERFACE(IServiceRelationDisciplineStructurePRV, IInterface)

#define NV_INTERFACE_IServiceAlignementMatierePrevisionnel(E)                                                       \
  E(Guid, "{3100640B-FBC0-4FFE-A4FB-39D0AB443B81}")                                                                 \
  E(Methode, CreerSurModele, void, (Var, TypeAlignementMatierePrevisionnel, AAlignementMatierePrevisionnel),        \
    (Out, uint32_t, ANumeroCree))                                                                                   \
  E(Methode, Creer, void, (Valeur, uint32_t, ANumeroMatiere), (Valeur, uint32_t, ANumeroAlignementPrevisionnel),    \
    (Out, uint32_t, ANumeroCree))                                                                                   \
  E(Methode, ModifierSurModele, void, (Valeur, uint32_t, ANumeroAlignementMatierePrevisionnel),                     \
    (Var, TypeAlignementMatierePrevisionnel, AAlignementMatierePrevisionnel))                                       \
  E(Methode, Supprimer, void, (Valeur, uint32_t, ANumeroAlignementMatierePrevisionnel))                             \
  E(Methode, SupprimerTableau, IPtr<IResultat>, (Const, TCardinalDynArray, ATableauAlignementsMatierePrevisionnel), \
    (Valeur, TypeOptionOperationTableau, AOption))
NV_INTERFACE(IServiceAlignementMatierePrevisionnel, IInterface)

// The flag of the deletions (whether a grouping left without son goes too) comes after the option in the
// array form.
#define NV_INTERFACE_IServiceRelationProfesseurPrevisionnel(E)                                                 \
  E(Guid, "{69B556DE-F65D-4E80-9695-06D8325061A6}")                                                            \
  E(Methode, CreerSurModele, void, (Var, TypeRelationProfesseurPrevisionnel, ARelationProfesseurPrevisionnel), \
    (Out, uint32_t, ANumeroCree))                                                                              \
  E(Methode, Creer, void, (Valeur, uint32_t, ANumeroPere), (Valeur, uint32_t, ANumeroFils),                    \
    (Out, uint32_t, ANumeroCree))                                                                              \
  E(Methode, Supprimer, void, (Valeur, uint32_t, ANumeroRelationProfesseurPrevisionnel),                       \
    (Valeur, bool, ASupprimerProfPereSiBesoin))                                                                \
  E(Methode, SupprimerTableau, IPtr<IResultat>, (Const, TCardinalDynArray, ATableauRelations),                 \
    (Valeur, TypeOptionOperationTableau, AOption), (Valeur, bool, ASupprimerProfPereSiBesoin))
NV_INTERFACE(IServiceRelationProfesseurPrevisionnel, IInterface)

// The head counts of the forecast classes in their MEFs (declared whole): a record created, deleted or
// changed adjusts the class's forecast services.
#define NV_INTERFACE_IServiceRelationClassePrevMef(E)                                                                 \
  E(Guid, "{8113E98E-CCAA-4638-B563-863C2A362154}")                                                                   \
  E(Methode, CreerSurModele, void, (Var, TypeRelationClassePrevMef, ARelationClassePrevMef),                          \
    (Out, uint32_t, ANumeroCree))                                                                                     \
  E(Methode, Creer, void, (Valeur, uint32_t, ANumeroClassePrev), (Valeur, uint32_t, ANumeroMEF),                      \
    (Valeur, uint32_t, AEffectif), (Out, uint32_t, ANumeroCree))                                                      \
  E(Methode, Supprimer, void, (Valeur, uint32_t, ANumeroRelationClassePrevMef))                                       \
  E(Methode, SupprimerTableau, IPtr<IResultat>, (Const, TCardinalDynArray, ATableauRelationsClassePrevMef),           \
    (Valeur, TypeOptionOperationTableau, AOption))                                                                    \
  E(Methode, ModifierEffectif, void, (Valeur, uint32_t, ANumeroRelationClassePrevMef), (Valeur, uint32_t, AEffectif)) \
  E(Methode, ModifierEffectifTableau, IPtr<IResultat>, (Const, TCardinalDynArray, ATableauRelationsClassePrevMef),    \
    (Valeur, uint32_t, AEffectif), (Valeur, TypeOptionOperationTableau, AOption))
NV_INTERFACE(IServiceRelationClassePrevMef, IInterface)

}  // namespace nv
