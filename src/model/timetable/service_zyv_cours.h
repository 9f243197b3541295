// The course services as the model calls them, declared in the form of invokable interfaces
// (kernel/interfaces_invocables.h): the server's own course interface (`IServiceCours`, local to the
// server, which announces each operation to the base's publisher), the direct service of the
// course-resource relations (`IServiceRessourceCoursDirect`), the substitute-course interface
// (`IServiceSubstitut`) and the direct write of a course record (`IServiceCours_DirectBasNiveau`). Each lists, in its
// declaration order, the methods the model uses so far; the course services complete the interfaces and implement them.
// Callers reach them through the base's proxies (`TBaseXi::GetService<I>()`), which answer nil when no service is
// registered.
//
// The refusals of a course operation: a set of refusal codes, empty when the operation was done.
// Options of a change of course resources travel as a 16-bit set, the refusals as a 5-byte set. A
// placement answers its result (`TypeResultatPlacement`): the placed courses that block it, the obstacles
// found and the refusals; the routines over it are the engine's (engine/domain/codes_refus.h).
// Threads: declarations only.
#pragma once

#include <cstdint>
#include <string>

#include "core/domaine.h"
#include "core/listes.h"
#include "core/resultat.h"
#include "core/type_info.h"
#include "kernel/interfaces_invocables.h"
#include "model/shared/genres_ressource.h"
#include "model/timetable/place_et_duree.h"
#include "model/timetable/remplissage_services.h"
#include "model/timetable/resultat_operation_tableau.h"
#include "model/timetable/table_zyv_annulation_cours.h"
#include "model/timetable/table_zyv_cours.h"
#include "model/timetable/table_zyv_relation_cours_ressource.h"
#include "model/timetable/types_cours.h"

namespace nv {

NV_ENUM(TypeCodeRefus, uint8_t, CODE_REFUS_OK, CODE_REFUS_COURS_INEXISTANT, CODE_REFUS_COURS_CLOTURE,
        CODE_REFUS_COURS_VERROUILLE, CODE_REFUS_COURS_FIXE_PARTIELLEMENT_CLOTURE, CODE_REFUS_COURS_FILS,
        CODE_REFUS_COURS_NON_PERE, CODE_REFUS_COURS_NON_PLACE, CODE_REFUS_COURS_PLACE, CODE_REFUS_REFERENCE_INVALIDE,
        CODE_REFUS_COURS_NON_SIMPLE, CODE_REFUS_CORRECTION_REFERENCEMENT, CODE_REFUS_SUPERPOSITION,
        CODE_REFUS_CONDITIONS_SPECIFIQUES, CODE_REFUS_PLACEMENT_INVALIDE, CODE_REFUS_COENSEIGNEMENT,
        CODE_REFUS_MULTIPLICITE, CODE_REFUS_DOMAINE_INVALIDE, CODE_REFUS_CALENDRIER_INCOMPATIBLE,
        CODE_REFUS_SUPERPOSITION_MEME_COURS, CODE_REFUS_GROUPE_INVALIDE, CODE_REFUS_TRANSACTION,
        CODE_REFUS_CORRECTION_FILS, CODE_REFUS_GROUPE_INDIVISIBLE, CODE_REFUS_PARTIEL, CODE_REFUS_OPERATION_COMPOSANTE,
        CODE_REFUS_STATUS_COURS, CODE_REFUS_FRACTIONNEMENT, CODE_REFUS_TROP_AGENCEMENTS,
        CODE_REFUS_FAIRE_PLACE_SUBSTITUT, CODE_REFUS_ANORMAL, CODE_REFUS_EXCEPTION, CODE_REFUS_NON_IMPLEMENTE)
inline constexpr size_t NombreCodesRefus = 33;
using TypeRefus = TEnsemble<TypeCodeRefus, NombreCodesRefus>;

// What a placement answers: the placed courses that block it, the obstacles found, the refusals.
struct TypeResultatPlacement {
  TCardinalDynArray CousinsGenants;
  TypeObstaclesSuperposition ConditionsBloquantes;
  TypeRefus Refus;
  bool operator==(const TypeResultatPlacement&) const = default;
};

NV_ENUM(TypeOptionModifRessource, uint8_t, cSansAjouterAuPere, cPartieFilsAjouteClassePere,
        cSupprimerDePereSiInutilisee, cSansGererComposantes, cAussiDomaineCloture, cCumulerDomainesConjoints,
        cInterdireDomainesConjoints, cModificationCollective, cAutoriserAjoutFeriePur)
using TypeOptionsModifRessource = TEnsemble<TypeOptionModifRessource, 16>;

// The options of placing a course: room made by moving locked courses (and the engine out of its
// automatic mode), the volatile children of a parent rearranged, the course extracted, every week
// arrangement kept, the cancellations kept, the lock of a placed course kept.
NV_ENUM(TypeOptionPlacementCours, uint8_t, cAutoriserFairePlaceVerrouilles, cReorganiserSiFilsVolatiles,
        cExtraireCoursPlace, cConserverTousAmenagements, cConserverAnnulationsPlace, cConserverVerrou)
using TypeOptionsPlacementCours = TEnsemble<TypeOptionPlacementCours, 8>;

// The options of taking a course off its place.
NV_ENUM(TypeOptionDeposeCours, uint8_t, cAutoriserDeposeVerrouilles, cExtraireCoursDepose, cSubstitutsGarantisViables,
        cAutoriserDeposeCloture, cAutoriserDeposeFils, cEtendreDeposeQuinzaineNonPlacee, cConserverAnnulationsDepose)
using TypeOptionsDeposeCours = TEnsemble<TypeOptionDeposeCours, 8>;

// The options of deleting a course, and the modes of duplicating courses when a course is split.
NV_ENUM(TypeOptionSuppressionCours, uint8_t, cAutoriserSuppressionVerrouilles, cSupprimerAussiSurDomaineCloture)
using TypeOptionsSuppressionCours = TEnsemble<TypeOptionSuppressionCours, 8>;
NV_ENUM(TypeModeDuplication, uint8_t, dupFractionnement, dupFractionnementAvecDepose)

// What the violation manager is asked to do: switch on, switch off, rebuild every violation.
NV_ENUM(TypeOptionViolation, uint8_t, cActiverViolations, cDesactiverViolations, cReconstruireViolations)

// The precisions of a course-resource relation a change names.
NV_ENUM(TypePrecisionRelation, uint8_t, cccMatiereRelation, cccAlternanceRelation, cccPonderationRelation,
        cccNomGroupeRelation)
using TypePrecisionsRelation = TEnsemble<TypePrecisionRelation, 4>;

// ModifierMatiereEtModalite: the subject and election modality of a course, its refusals answered.
// ModifierModeRepartitionReel: the real mode of division of a course; SetDomaineRelationCoursRessource:
// the weeks of a course-resource relation (the empty set takes the resource out of the course), with
// resources of the same genre to put in its place. Both answer their refusals. ModifierRessource: a
// resource of the course changed on the weeks given (a new resource in place of the one replaced, a new
// resource added when none is replaced, the one named removed when there is no new one), the refusals in
// ARefus (empty when done). Deposer: the course (and its children) taken off its place on the weeks.
// Placer: the course put at the place for the fortnight on the weeks (duration 0: its own); PoserFils: a
// child put at a place relative to its parent's, on the weeks given within the parent's potential weeks;
// both answer the placement's result.
// Fractionner: the course keeps exactly the weeks given and a copy (ANumeroCree) takes the others; weeks
// that are not whole calendar periods raise "Le domaine de fractionnement est incomplet.".
// CoursPereEnSimple: a parent course made simple, its children removed when allowed. ModifierEchec: the
// failure reason of a failed course. ActiverViolations: the violation manager switched on or off, or its
// violations rebuilt. The compaction locks are taken and released around an operation on many courses.
// ModifierAlternance: the course's alternation on the weeks given. ModifierImpressionMonoBloc,
// ModifierImpressionSeancesProfs: how a parent course and its teachers' sessions are printed.
// SupprimerToutesRelationsDeRessourceAvecException: the resource taken out of every course (raises when
// refused). ModifierCalendrier: the courses of the list put on that calendar (0: none), the refusals of all
// of them answered together.
// RemplacerCalendrier: every course of the first calendar ($FFFFFFFF: of any calendar) put on the second.
#define NV_INTERFACE_IServiceCours(E)                                                                                  \
  E(Guid, "{CAB25FC5-075B-4D99-B885-4C9F9277C09A}")                                                                    \
  E(Methode, ModifierModeRepartitionReel, TypeRefus, (Valeur, uint32_t, ACours), (Valeur, TypeModeRepartition, AMode)) \
  E(Methode, ModifierMatiereEtModalite, TypeRefus, (Valeur, uint32_t, ACours), (Valeur, uint32_t, AMatiere),           \
    (Valeur, TypeModaliteDElection, AModaliteDElection))                                                               \
  E(Methode, SetDomaineRelationCoursRessource, TypeRefus, (Valeur, uint32_t, ARelation),                               \
    (Valeur, TypeDomaine, ADomaine), (Valeur, TypeOptionsModifRessource, AOptions),                                    \
    (Const, TCardinalDynArray, ARessourcesMemeGenreRemplacantes))                                                      \
  E(Methode, ModifierRessource, void, (Valeur, uint32_t, ACours), (Valeur, TypeGenreRessource, AGenre),                \
    (Out, TypeRefus, ARefus), (Valeur, TypeOptionsModifRessource, AOptions), (Valeur, TypeDomaine, ADomaine),          \
    (Valeur, uint32_t, ANouvelleRessource), (Valeur, uint32_t, ARessourceRemplacee))                                   \
  E(Methode, Deposer, TypeRefus, (Valeur, uint32_t, ACours), (Valeur, TypeDomaine, ADomaine),                          \
    (Valeur, TypeOptionsDeposeCours, AOptions))                                                                        \
  E(Methode, Placer, TypeResultatPlacement, (Valeur, uint32_t, ACours), (Valeur, uint32_t, APlace),                    \
    (Valeur, TypeGenrePeriode, AQuinzaine), (Valeur, uint32_t, ADuree), (Valeur, TypeDomaine, ADomaine),               \
    (Valeur, TypeOptionsPlacementCours, AOptionsPlacement))                                                            \
  E(Methode, PoserFils, TypeResultatPlacement, (Valeur, uint32_t, ACoursFils), (Valeur, uint32_t, APlaceRelative),     \
    (Valeur, TypeGenrePeriode, AQuinzaine), (Valeur, uint32_t, ADuree), (Valeur, TypeDomaine, ADomaine),               \
    (Valeur, TypeOptionsPlacementCours, AOptions))                                                                     \
  E(Methode, Fractionner, TypeRefus, (Valeur, uint32_t, ACours), (Valeur, TypeDomaine, ADomaine),                      \
    (Out, uint32_t, ANumeroCree))                                                                                      \
  E(Methode, CoursPereEnSimple, TypeRefus, (Valeur, uint32_t, ACours), (Valeur, bool, AAutoriserSuppression))          \
  E(Methode, ModifierEchec, void, (Valeur, uint32_t, ACours), (Valeur, TypeRaisonEchec, ARaison))                      \
  E(Methode, ActiverViolations, void, (Valeur, TypeOptionViolation, AAction))                                          \
  E(Methode, VerrouillerTousCompactages, void)                                                                         \
  E(Methode, DeverrouillerCompactage, void, (Const, TCardinalDynArray, ACours))                                        \
  E(Methode, DeverrouillerTousCompactages, void)                                                                       \
  E(Methode, Supprimer, TypeRefus, (Valeur, uint32_t, ACours), (Valeur, TypeOptionsSuppressionCours, AOptions))        \
  E(Methode, ModifierVerrou, TypeRefus, (Valeur, uint32_t, ACours), (Valeur, TypeVerrou, AVerrou))                     \
  E(Methode, ModifierAlternance, TypeRefus, (Valeur, uint32_t, ACours), (Valeur, uint32_t, AAlternance),               \
    (Valeur, TypeDomaine, ADomaine))                                                                                   \
  E(Methode, ModifierImpressionMonoBloc, TypeRefus, (Valeur, uint32_t, ACours), (Valeur, TypeImpsMonoBloc, AMonoBloc)) \
  E(Methode, ModifierImpressionSeancesProfs, TypeRefus, (Valeur, uint32_t, ACours),                                    \
    (Valeur, TypeImpSeancesProfs, AImpression))                                                                        \
  E(Methode, SupprimerToutesRelationsDeRessourceAvecException, void, (Valeur, TypeGenreRessource, AGenre),             \
    (Valeur, uint32_t, ANumero))                                                                                       \
  E(Methode, ModifierCalendrier, TypeRefus, (Const, TCardinalDynArray, AListeCours),                                   \
    (Valeur, uint32_t, ANumeroCalendrier))                                                                             \
  E(Methode, RemplacerCalendrier, void, (Valeur, uint32_t, ANumeroCalendrierInitial),                                  \
    (Valeur, uint32_t, ANumeroCalendrierRemplacant))
NV_INTERFACE(IServiceCours, IInterface)

// CreerSurModele: a relation from the record; ModifierSurModele: replaces a relation by the record;
// ModifierPrecisionDeRelation: the precisions named of a relation take the values given;
// SetDomaineRelationCoursRessource: as the course interface's, the replacing resources of a genre given;
// ModifierMatiereProfDansCours: the subject a teacher teaches in a course;
// ModifierProfesseurProprietaireTableauRelationCoursRessource: the owning teacher of relations (0: none).
#define NV_INTERFACE_IServiceRessourceCoursDirect(E)                                                                  \
  E(Guid, "{C8F359AE-B6D9-4C17-90A2-D5CD00978D2F}")                                                                   \
  E(Methode, CreerSurModele, void, (Var, TypeRelationCoursRessource, AContenuRelation), (Out, uint32_t, ANumeroCree)) \
  E(Methode, ModifierSurModele, void, (Valeur, uint32_t, ANumeroRelation),                                            \
    (Var, TypeRelationCoursRessource, AContenuRelation))                                                              \
  E(Methode, ModifierPrecisionDeRelation, void, (Valeur, uint32_t, ANumeroRelationCoursRessource),                    \
    (Valeur, TypePrecisionsRelation, APrecisions), (Valeur, uint32_t, ANumeroMatiere),                                \
    (Valeur, uint32_t, ANumeroAlternance), (Valeur, uint32_t, ANumeroPonderation), (Const, std::string, ANomGroupe))  \
  E(Methode, SetDomaineRelationCoursRessource, TypeRefus, (Valeur, uint32_t, ARelation),                              \
    (Const, TypeDomaineHebdomadaire, ADomaine), (Valeur, TypeGenreRessource, AGenreRessourcesRemplacantes),           \
    (Const, TCardinalDynArray, ANumerosRessourcesRemplacantes), (Valeur, TypeOptionsModifRessource, AOptions))        \
  E(Methode, ModifierMatiereProfDansCours, void, (Valeur, uint32_t, ACours), (Valeur, uint32_t, AProf),               \
    (Valeur, uint32_t, AMatiere))                                                                                     \
  E(Methode, ModifierProfesseurProprietaireTableauRelationCoursRessource, IPtr<IResultat>,                            \
    (Const, TCardinalDynArray, ATableauRelations), (Valeur, uint32_t, ANumeroProfesseurProprietaire),                 \
    (Valeur, TypeOptionOperationTableau, AOption))
NV_INTERFACE(IServiceRessourceCoursDirect, IInterface)

// AnnulerCours: cancels the course on the weeks for a cause (the weeks already cancelled for that cause
// are not cancelled again), creating the automatic substitutes of an absence when asked;
// DesannulerCours: removes that cause's cancellation, and the standard substitutes made for it when asked.
// The engine's: the cancellations made to make room brought up to date on the weeks (and that update
// locked and unlocked around a placement), the week arrangements of a course deleted (its cancellations
// kept when asked), weeks taken off a substitute course of a course, the week arrangements of a course
// passed to another course on the weeks (a split), the filling of the four meal services that the
// substitute courses leave on the weeks.
#define NV_INTERFACE_IServiceSubstitut(E)                                                                         \
  E(Guid, "{08AD1C55-5D97-4757-8F5C-C6963A5D0C78}")                                                               \
  E(Methode, AnnulerCours, void, (Valeur, uint32_t, ACoursInitial), (Valeur, TypeDomaine, ADomaine),              \
    (Valeur, TypeGenreCauseAnnulation, AGenreCauseAnnulation), (Valeur, uint32_t, ANumeroCauseAnnulation),        \
    (Valeur, bool, ACreerSubstitutsAutomatiquesSiAbsence))                                                        \
  E(Methode, DesannulerCours, void, (Valeur, uint32_t, ACours), (Valeur, TypeDomaine, ADomaine),                  \
    (Valeur, TypeGenreCauseAnnulation, AGenreCauseAnnulation), (Valeur, uint32_t, ANumeroCauseAnnulation),        \
    (Valeur, bool, ASupprimerSubstitutsStandardSiAbsence))                                                        \
  E(Methode, MettreAJourAnnulationsPourFairePlace, void, (Valeur, TypeDomaine, ADomaine))                         \
  E(Methode, VerrouillerMajAnnulationsPourFairePlace, void)                                                       \
  E(Methode, DeverrouillerMajAnnulationsPourFairePlace, void)                                                     \
  E(Methode, SupprimerAmenagementsALaSemaineDeCoursNumero, void, (Valeur, uint32_t, ACours),                      \
    (Valeur, bool, AConserverAnnulations))                                                                        \
  E(Methode, EnleverDomaineDeSubstitutNumero, void, (Valeur, uint32_t, ACoursSubstitut),                          \
    (Valeur, TypeDomaine, ADomaine), (Valeur, uint32_t, ACours))                                                  \
  E(Methode, TransfererAmenagementsCours, void, (Valeur, uint32_t, ADepuisCours), (Valeur, uint32_t, AVersCours), \
    (Valeur, TypeDomaine, ADomaine))                                                                              \
  E(Methode, GetRemplissageServices, TypeTableauRemplissage, (Valeur, TypeDomaine, ADomaine))
NV_INTERFACE(IServiceSubstitut, IInterface)

// DoModifierCours: the course's record written as given, raising when it cannot be.
#define NV_INTERFACE_IServiceCours_DirectBasNiveau(E) \
  E(Guid, "{4682B35F-55CF-4284-8433-0DF6F13A4075}")   \
  E(Methode, DoModifierCours, void, (Valeur, uint32_t, ACours), (Const, TypeCours, AContenuCours))
NV_INTERFACE(IServiceCours_DirectBasNiveau, IInterface)

// The direct writes of the cancellations of courses: Creer makes the cancellation of a course for a cause
// on the weeks and answers its number; ModifierDomaine removes weeks from a cancellation, then adds weeks
// to it (ModifierDomaineTableau the same on several, an array operation).
#define NV_INTERFACE_IServiceAnnulationCoursDirect(E)                                                                  \
  E(Guid, "{8DBCE69F-9B29-428D-AA9A-D10B2D5534CC}")                                                                    \
  E(Methode, Creer, uint32_t, (Valeur, uint32_t, ACours), (Valeur, TypeGenreCauseAnnulation, AGenreCauseAnnulation),   \
    (Valeur, uint32_t, ANumeroCauseAnnulation), (Const, TypeDomaineHebdomadaire, ADomaineAnnulation))                  \
  E(Methode, Supprimer, void, (Valeur, uint32_t, AAnnulation))                                                         \
  E(Methode, SupprimerTableau, IPtr<IResultat>, (Const, TCardinalDynArray, AAnnulations),                              \
    (Valeur, TypeOptionOperationTableau, AOption))                                                                     \
  E(Methode, ModifierDomaine, void, (Valeur, uint32_t, AAnnulation), (Const, TypeDomaineHebdomadaire, ADomaineEnleve), \
    (Const, TypeDomaineHebdomadaire, ADomaineAjoute))                                                                  \
  E(Methode, ModifierDomaineTableau, IPtr<IResultat>, (Const, TCardinalDynArray, AAnnulations),                        \
    (Const, TypeDomaineHebdomadaire, ADomaineEnleve), (Const, TypeDomaineHebdomadaire, ADomaineAjoute),                \
    (Valeur, TypeOptionOperationTableau, AOption))
NV_INTERFACE(IServiceAnnulationCoursDirect, IInterface)
// Dupliquer: copies of the courses (under the father given, 0: none) on the potential weeks given, of the
// duration given (0: their own); ModifierDomaine: weeks added to and removed from the courses' potential
// weeks (calendar 0: unchanged), without taking them off their place for a split; ModifierCoursSurModele: the
// course takes the record given, as an operation of the service (checked, journalled).
#define NV_INTERFACE_IServiceCoursDirect(E)                                                                     \
  E(Guid, "{6EFF0677-BF92-4B9E-A677-7C0F86F7F00C}")                                                             \
  E(Methode, Dupliquer, void, (Const, TCardinalDynArray, ACours), (Valeur, uint32_t, APere),                    \
    (Valeur, TypeDomaine, ADomainePotentiel), (Valeur, uint32_t, ADuree), (Valeur, TypeModeDuplication, AMode), \
    (Out, TCardinalDynArray, ANumerosCrees))                                                                    \
  E(Methode, ModifierCoursSurModele, void, (Valeur, uint32_t, ACours), (Const, TypeCours, AContenuCours))
NV_INTERFACE(IServiceCoursDirect, IInterface)
#define NV_INTERFACE_IServicePlacementCoursDirect(E)                                                           \
  E(Guid, "{040F665B-B507-45C3-B8F7-9FA748FEA9C5}")                                                            \
  E(Methode, ModifierDomaine, TypeRefus, (Const, TCardinalDynArray, ACours), (Valeur, TypeDomaine, AAjoutees), \
    (Valeur, TypeDomaine, ARetirees), (Valeur, uint32_t, ACalendrier), (Valeur, bool, APourFractionnementSansDepose))
NV_INTERFACE(IServicePlacementCoursDirect, IInterface)
#define NV_INTERFACE_IServiceSubstitutDirect(E) E(Guid, "{489A7991-1228-4542-A0DE-0C84046A8E97}")
NV_INTERFACE(IServiceSubstitutDirect, IInterface)
#define NV_INTERFACE_IServiceAnnulationCours(E) E(Guid, "{3AA0176C-AF13-4F17-B446-F5B20F1A6D2D}")
NV_INTERFACE(IServiceAnnulationCours, IInterface)
#define NV_INTERFACE_IServiceRelationCoursSubstitut(E) E(Guid, "{AC874B22-0D5A-477A-A4A1-6AD5E936AF9A}")
NV_INTERFACE(IServiceRelationCoursSubstitut, IInterface)

// The course-label links that the labels' service deletes: so far only their array deletion, each failure
// reported in the result as the option says (the timetable-table services complete it).
#define NV_INTERFACE_IServiceRelationCoursEtiquette(E)                                                       \
  E(Guid, "{64A8A724-F9F1-452C-ABF4-8DFBA90C41D5}")                                                          \
  E(Methode, SupprimerTableau, IPtr<IResultat>, (Const, TCardinalDynArray, ATableauRelationsCoursEtiquette), \
    (Valeur, TypeOptionOperationTableau, AOption))
NV_INTERFACE(IServiceRelationCoursEtiquette, IInterface)

}  // namespace nv
