// The course services, declared in the form of invokable interfaces (kernel/interfaces_invocables.h): the
// server's own course interface (`IServiceCours`, whole, local to the server, which announces each operation
// to the base's publisher around the direct services' work), the direct course services (`IServiceCoursDirect`,
// `IServicePlacementCoursDirect`, `IServiceRessourceCoursDirect`, as far as the course interface and the model
// call them), the substitute-course interface (`IServiceSubstitut`) and the direct write of a course record
// (`IServiceCours_DirectBasNiveau`), each in its declaration order; the course services implement them. Whole
// too: the cancellations of a course by cause (`IServiceAnnulationCours`, local to the server), the
// relations of a normal course with its substitutes (`IServiceRelationCoursSubstitut`) and the weekly tags of
// the courses (`IServiceRelationCoursEtiquette`), which the timetable-table services implement.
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
#include <vector>

#include "core/associations.h"
#include "core/domaine.h"
#include "core/listes.h"
#include "core/resultat.h"
#include "core/tableau_indices.h"
#include "core/type_info.h"
#include "kernel/interfaces_invocables.h"
#include "model/shared/genres_ressource.h"
#include "model/shared/genres_semaines.h"
#include "model/shared/option_operation_tableau.h"
#include "model/timetable/diagnostic.h"
#include "model/timetable/place_et_duree.h"
#include "model/timetable/remplissage_services.h"
#include "model/timetable/resultat_operation_tableau.h"
#include "model/timetable/table_zyv_annulation_cours.h"
#include "model/timetable/table_zyv_cours.h"
#include "model/timetable/table_zyv_etiquettes_services_cours.h"
#include "model/timetable/table_zyv_relation_cours.h"
#include "model/timetable/table_zyv_relation_cours_ressource.h"
#include "model/timetable/types_cours.h"

namespace nv {

struct TypeAbsenceRessource;
struct TypeAlternance;
struct TypeAnnulationCours;
struct TypeCalendrier;
struct TypeClasse;
struct TypeEtiquetteCours;
struct TypeGroupe;
struct TypeLibelleCours;
struct TypeMatiere;
struct TypeModalite;
struct TypePartieDeClasse;
struct TypePeriodeCalendrier;
struct TypePonderation;
struct TypeProfesseur;
struct TypeSalle;
struct TypeSite;

class TSubstitutionRessources;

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

// The refusals of an operation on many courses: each code met and how many times, at most one record
// per code, in the order the codes first came (the routines over it: engine/domain/codes_refus.h). A
// record travels as its 8 bytes (the code, 3 bytes of alignment, the number): the alignment is held as
// zeros so that what is written never carries stray memory, and is ignored when compared.
struct TypeRefusCompte {
  TypeCodeRefus Code = TypeCodeRefus::CODE_REFUS_OK;
  uint8_t Alignement[3] = {};
  int32_t Nombre = 0;
  constexpr TypeRefusCompte() = default;
  constexpr TypeRefusCompte(TypeCodeRefus ACode, int32_t ANombre) : Code(ACode), Nombre(ANombre) {}
  bool operator==(const TypeRefusCompte& A) const { return Code == A.Code && Nombre == A.Nombre; }
};
static_assert(sizeof(TypeRefusCompte) == 8);
using TypeRefusMultiple = std::vector<TypeRefusCompte>;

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
NV_ENUM(TypeModeDuplicationCours, uint8_t, dupFractionnement, dupFractionnementAvecDepose, dupCreerSurModele,
        dupCreerSurModeleAccepterFils, dupCreerSurModeleSansLesSalles, dupDupliquerEnSimple)

// What the violation manager is asked to do: switch on, switch off, rebuild every violation.
NV_ENUM(TypeOptionViolation, uint8_t, cActiverViolations, cDesactiverViolations, cReconstruireViolations)

// The precisions of a course-resource relation a change names.
NV_ENUM(TypePrecisionRelation, uint8_t, cccMatiereRelation, cccAlternanceRelation, cccPonderationRelation,
        cccNomGroupeRelation)
using TypePrecisionsRelation = TEnsemble<TypePrecisionRelation, 4>;

// The server's own course interface. Every operation is done by a direct course service; the interface
// announces it to the base's publisher around it ("API", "TAPICoursNormal", the operation's word, the
// course): before a modification or deletion each course that exists, after it each course of the list
// (one gone meanwhile as deleted), after a creation each new course; the direct services' own
// announcements of these courses are muted meanwhile; nothing is announced in simulation. A list method
// answers the refusals counted per code; its one-course form (same name) the set of their codes.
// CreerCoursSimple(s): simple courses with their resources of one genre (0 when none was made);
// Dupliquer: copies of courses on the weeks given (duration 0: their own), without their rooms when
// asked; a one-course duplication making more than one course raises ETropCoursCrees.
// Modifier...(list, value, weeks): that property of each course on those weeks. The compaction locks are
// taken and released under the server's own connection; Compacter compacts the courses ([0]: all).
// Placer / PoserFils answer the placement's result; Deposer takes courses off their place on the weeks
// (with the compactions and the cancellation updates locked meanwhile); ModifierDomaine adds and removes
// potential weeks; ModifierRessources replaces resources of a genre on the weeks (and announces the
// resources on "API", "RESSOURCE", the genre's name, when nothing was refused);
// SupprimerToutesRelationsDeRessourceAvecException: the resource taken out of every course (raises
// "Modification impossible" at the first refusal).
#define NV_INTERFACE_IServiceCours(E)                                                                                  \
  E(Guid, "{CAB25FC5-075B-4D99-B885-4C9F9277C09A}")                                                                    \
  E(Methode, CreerCoursSimples, TCardinalDynArray, (Valeur, int32_t, ANombreCours),                                    \
    (Valeur, TypeGenrePeriode, AQuinzainesPotentielles), (Valeur, TypeDomaine, ADomainePotentiel),                     \
    (Valeur, uint32_t, ADuree), (Valeur, uint32_t, AMatiere), (Valeur, TypeGenreRessource, AGenreRessource),           \
    (Const, TCardinalDynArray, ANumerosRessources), (Valeur, uint32_t, ACalendrier))                                   \
  E(Methode, CreerCoursSimple, uint32_t, (Valeur, TypeGenrePeriode, AQuinzainesPotentielles),                          \
    (Valeur, TypeDomaine, ADomainePotentiel), (Valeur, uint32_t, ADuree), (Valeur, uint32_t, AMatiere),                \
    (Valeur, TypeGenreRessource, AGenreRessource), (Const, TCardinalDynArray, ANumerosRessources),                     \
    (Valeur, uint32_t, ACalendrier))                                                                                   \
  E(MethodeSurchargee, Supprimer, Liste, TypeRefusMultiple, (Const, TCardinalDynArray, AListeCours),                   \
    (Valeur, TypeOptionsSuppressionCours, AOptions))                                                                   \
  E(MethodeSurchargee, Supprimer, Cours, TypeRefus, (Valeur, uint32_t, ACours),                                        \
    (Valeur, TypeOptionsSuppressionCours, AOptions))                                                                   \
  E(MethodeSurchargee, Dupliquer, Cours, uint32_t, (Valeur, uint32_t, ACoursModele),                                   \
    (Valeur, TypeDomaine, ADomainePotentielDuplicata), (Valeur, uint32_t, ADuree), (Valeur, bool, ASansLesSalles))     \
  E(MethodeSurchargee, Dupliquer, Liste, TCardinalDynArray, (Const, TCardinalDynArray, AListeCoursModeles),            \
    (Valeur, TypeDomaine, ADomainePotentielDuplicata), (Valeur, bool, ASansLesSalles))                                 \
  E(Methode, DupliquerCoursEnSimple, uint32_t, (Valeur, uint32_t, ACoursModele),                                       \
    (Valeur, TypeDomaine, ADomainePotentielDuplicata))                                                                 \
  E(Methode, CreerFils, uint32_t, (Valeur, uint32_t, ACoursPere), (Valeur, TypeGenrePeriode, AQuinzaine),              \
    (Valeur, uint32_t, APlaceRelative), (Valeur, uint32_t, ADuree), (Valeur, uint32_t, AMatiere),                      \
    (Valeur, uint32_t, AAlternance), (Valeur, uint32_t, APonderation))                                                 \
  E(Methode, DupliquerSeance, uint32_t, (Valeur, uint32_t, ACoursFils))                                                \
  E(Methode, CreerCoursImportCoenseignement, TCardinalDynArray, (Valeur, uint32_t, ADureeAGenerer),                    \
    (Valeur, uint32_t, AMatiereGenerique), (Const, TCardinalDynArray, AClasses), (Const, TCardinalDynArray, AProfs),   \
    (Const, TCardinalDynArray, AMatieresPrecisees), (Valeur, uint32_t, AModalite),                                     \
    (Const, std::string, ANomGroupeGEP))                                                                               \
  E(Methode, CreerCoursImportNonCoenseignement, TCardinalDynArray, (Valeur, uint32_t, AMatiere),                       \
    (Const, TCardinalDynArray, AClasses), (Const, TCardinalDynArray, AProfs), (Const, TCardinalDynArray, ADurees),     \
    (Valeur, uint32_t, AModalite), (Const, std::string, ANomGroupeGEP))                                                \
  E(Methode, ModifierLibelle, TypeRefusMultiple, (Const, TCardinalDynArray, AListeCours), (Valeur, uint32_t, ANumero), \
    (Valeur, TypeDomaine, ADomaine))                                                                                   \
  E(Methode, ModifierSite, TypeRefusMultiple, (Const, TCardinalDynArray, AListeCours), (Valeur, uint32_t, ANumero),    \
    (Valeur, TypeDomaine, ADomaine))                                                                                   \
  E(MethodeSurchargee, ModifierPonderation, Liste, TypeRefusMultiple, (Const, TCardinalDynArray, AListeCours),         \
    (Valeur, uint32_t, ANumero), (Valeur, TypeDomaine, ADomaine))                                                      \
  E(MethodeSurchargee, ModifierAlternance, Liste, TypeRefusMultiple, (Const, TCardinalDynArray, AListeCours),          \
    (Valeur, uint32_t, ANumero), (Valeur, TypeDomaine, ADomaine))                                                      \
  E(Methode, ModifierModalite, TypeRefusMultiple, (Const, TCardinalDynArray, AListeCours),                             \
    (Valeur, uint32_t, ANumero), (Valeur, TypeDomaine, ADomaine))                                                      \
  E(MethodeSurchargee, ModifierCoEnseignement, Liste, TypeRefusMultiple, (Const, TCardinalDynArray, AListeCours),      \
    (Valeur, bool, AVal), (Valeur, TypeDomaine, ADomaine))                                                             \
  E(Methode, ModifierInterClasse, TypeRefusMultiple, (Const, TCardinalDynArray, AListeCours), (Valeur, bool, AVal),    \
    (Valeur, TypeDomaine, ADomaine))                                                                                   \
  E(MethodeSurchargee, ModifierModeRepartitionReel, Liste, TypeRefusMultiple, (Const, TCardinalDynArray, AListeCours), \
    (Valeur, TypeModeRepartition, AMode))                                                                              \
  E(Methode, ModifierCalendrier, TypeRefusMultiple, (Const, TCardinalDynArray, AListeCours),                           \
    (Valeur, uint32_t, ACalendrier))                                                                                   \
  E(Methode, ModifierStatutExportationTamBrix, TypeRefusMultiple, (Const, TCardinalDynArray, AListeCours),             \
    (Valeur, TypeStatusExportationTamBrix, AStatutExport))                                                             \
  E(Methode, ModifierStatutExportationSTS, TypeRefusMultiple, (Const, TCardinalDynArray, AListeCours),                 \
    (Valeur, TypeStatutExportationSTSWEB, AStatutExportSTS), (Valeur, TypeDomaine, ADomaine))                          \
  E(Methode, ModifierImpressionMonoBloc, TypeRefusMultiple, (Const, TCardinalDynArray, AListeCours),                   \
    (Valeur, TypeImpsMonoBloc, AMode))                                                                                 \
  E(Methode, ModifierImpressionSeancesProfs, TypeRefusMultiple, (Const, TCardinalDynArray, AListeCours),               \
    (Valeur, TypeImpSeancesProfs, AMode))                                                                              \
  E(MethodeSurchargee, ModifierEchec, Liste, TypeRefusMultiple, (Const, TCardinalDynArray, AListeCours),               \
    (Valeur, TypeRaisonEchec, ARaison))                                                                                \
  E(MethodeSurchargee, ModifierFractionnabilite, Liste, TypeRefusMultiple, (Const, TCardinalDynArray, AListeCours),    \
    (Valeur, bool, AFractionnable))                                                                                    \
  E(MethodeSurchargee, ModifierMatiereEtModalite, Liste, TypeRefusMultiple, (Const, TCardinalDynArray, AListeCours),   \
    (Valeur, uint32_t, AMatiere), (Valeur, TypeModaliteDElection, AModaliteDElection))                                 \
  E(MethodeSurchargee, ModifierVerrou, Liste, TypeRefusMultiple, (Const, TCardinalDynArray, AListeCours),              \
    (Valeur, TypeVerrou, AVerrou))                                                                                     \
  E(MethodeSurchargee, ModifierVerrouSurDomaine, Liste, TypeRefusMultiple, (Const, TCardinalDynArray, AListeCours),    \
    (Valeur, TypeVerrou, AVerrou), (Valeur, TypeDomaine, ADomaine))                                                    \
  E(MethodeSurchargee, SetVerrouJaune, Liste, TypeRefusMultiple, (Const, TCardinalDynArray, AListeCours),              \
    (Valeur, bool, AVal))                                                                                              \
  E(Methode, ModifierChoixSemaine, TypeRefus, (Valeur, uint32_t, ACours), (Valeur, TypeChoixSemaine, AChoix),          \
    (Valeur, TypeDomaine, ADomaine))                                                                                   \
  E(Methode, AncrerSeancesPere, TypeRefusMultiple, (Valeur, uint32_t, ACours), (Valeur, bool, AAncrer))                \
  E(MethodeSurchargee, ModifierPonderation, Cours, TypeRefus, (Valeur, uint32_t, ACours), (Valeur, uint32_t, ANumero), \
    (Valeur, TypeDomaine, ADomaine))                                                                                   \
  E(MethodeSurchargee, ModifierAlternance, Cours, TypeRefus, (Valeur, uint32_t, ACours), (Valeur, uint32_t, ANumero),  \
    (Valeur, TypeDomaine, ADomaine))                                                                                   \
  E(MethodeSurchargee, ModifierCoEnseignement, Cours, TypeRefus, (Valeur, uint32_t, ACours), (Valeur, bool, AVal),     \
    (Valeur, TypeDomaine, ADomaine))                                                                                   \
  E(MethodeSurchargee, ModifierModeRepartitionReel, Cours, TypeRefus, (Valeur, uint32_t, ACours),                      \
    (Valeur, TypeModeRepartition, AMode))                                                                              \
  E(MethodeSurchargee, ModifierMatiereEtModalite, Cours, TypeRefus, (Valeur, uint32_t, ACours),                        \
    (Valeur, uint32_t, AMatiere), (Valeur, TypeModaliteDElection, AModaliteDElection))                                 \
  E(MethodeSurchargee, ModifierVerrou, Cours, TypeRefus, (Valeur, uint32_t, ACours), (Valeur, TypeVerrou, AVerrou))    \
  E(MethodeSurchargee, ModifierVerrouSurDomaine, Cours, TypeRefus, (Valeur, uint32_t, ACours),                         \
    (Valeur, TypeVerrou, AVerrou), (Valeur, TypeDomaine, ADomaine))                                                    \
  E(MethodeSurchargee, SetVerrouJaune, Cours, TypeRefus, (Valeur, uint32_t, ANoCours), (Valeur, bool, AVal))           \
  E(MethodeSurchargee, ModifierEchec, Cours, TypeRefus, (Valeur, uint32_t, ACours),                                    \
    (Valeur, TypeRaisonEchec, ARaison))                                                                                \
  E(MethodeSurchargee, ModifierFractionnabilite, Cours, TypeRefus, (Valeur, uint32_t, ACours),                         \
    (Valeur, bool, AFractionnable))                                                                                    \
  E(Methode, MajDomainesTousCoursSurModificationPeriode, void, (Valeur, uint32_t, ANumeroCalendrier),                  \
    (Valeur, TypeDomaine, AAncienDomaine1), (Valeur, TypeDomaine, ANouveauDomaine1),                                   \
    (Valeur, TypeDomaine, AAncienDomaine2), (Valeur, TypeDomaine, ANouveauDomaine2))                                   \
  E(Methode, RemplacerCalendrier, TypeRefusMultiple, (Valeur, uint32_t, ACalendrierInitial),                           \
    (Valeur, uint32_t, ACalendrierRemplacant))                                                                         \
  E(Methode, CoursFilsEnSimples, TypeRefusMultiple, (Const, TCardinalDynArray, AListeCoursPeres),                      \
    (Out, TCardinalDynArray, ACoursSimplesFinaux))                                                                     \
  E(Methode, CoursPeresEnSimples, TypeRefusMultiple, (Const, TCardinalDynArray, AListeCoursPeres),                     \
    (Valeur, bool, AAutoriserDepose))                                                                                  \
  E(Methode, CoursPereEnSimple, TypeRefus, (Valeur, uint32_t, ACoursPere), (Valeur, bool, AAutoriserDepose))           \
  E(Methode, DupliquerPermuter, TCardinalDynArray, (Valeur, uint32_t, ACours), (Valeur, TypeDomaine, ADomaine))        \
  E(Methode, Fractionner, TypeRefus, (Valeur, uint32_t, ACours), (Valeur, TypeDomaine, ADomaine),                      \
    (Out, uint32_t, ANumeroCree))                                                                                      \
  E(Methode, FractionnerCoursDuTableau, void, (Const, TCardinalDynArray, ATableauCours),                               \
    (Valeur, uint32_t, ANumeroPeriodeFraction))                                                                        \
  E(Methode, VerrouillerTousCompactages, void)                                                                         \
  E(Methode, DeverrouillerCompactage, void, (Const, TCardinalDynArray, ACoursARecompacter))                            \
  E(Methode, DeverrouillerTousCompactages, void)                                                                       \
  E(Methode, Compacter, void, (Const, TCardinalDynArray, ACoursARecompacter))                                          \
  E(Methode, ToutCompacter, void)                                                                                      \
  E(Methode, DesactiverRecompactageCoursNumero, void, (Valeur, uint32_t, ANumeroCours))                                \
  E(MethodeSurchargee, Placer, Place, TypeResultatPlacement, (Valeur, uint32_t, ACours), (Valeur, uint32_t, APlace),   \
    (Valeur, TypeGenrePeriode, AQuinzaine), (Valeur, uint32_t, ADuree), (Valeur, TypeDomaine, ADomaine),               \
    (Valeur, TypeOptionsPlacementCours, AOptionsPlacement))                                                            \
  E(MethodeSurchargee, Placer, Emplacement, TypeResultatPlacement, (Valeur, uint32_t, ACours),                         \
    (Const, TypePlaceEtDuree, AEmplacement), (Valeur, TypeOptionsPlacementCours, AOptionsPlacement))                   \
  E(Methode, PoserFils, TypeResultatPlacement, (Valeur, uint32_t, ACoursFils), (Valeur, uint32_t, APlaceRelative),     \
    (Valeur, TypeGenrePeriode, AQuinzaine), (Valeur, uint32_t, ADuree), (Valeur, TypeDomaine, ADomaine),               \
    (Valeur, TypeOptionsPlacementCours, AOptions))                                                                     \
  E(MethodeSurchargee, Deposer, Liste, TypeRefusMultiple, (Const, TCardinalDynArray, AListeCours),                     \
    (Valeur, TypeDomaine, ADomaine), (Valeur, TypeOptionsDeposeCours, AOptionsDepose))                                 \
  E(MethodeSurchargee, Deposer, Cours, TypeRefus, (Valeur, uint32_t, ACours), (Valeur, TypeDomaine, ADomaine),         \
    (Valeur, TypeOptionsDeposeCours, AOptionsDepose))                                                                  \
  E(MethodeSurchargee, ModifierDomaine, Liste, TypeRefusMultiple, (Const, TCardinalDynArray, AListeCours),             \
    (Valeur, TypeDomaine, ADomainePotentielAjoute), (Valeur, TypeDomaine, ADomainePotentielEnleve),                    \
    (Valeur, uint32_t, ACalendrier))                                                                                   \
  E(MethodeSurchargee, ModifierDomaine, Cours, TypeRefus, (Valeur, uint32_t, ACours),                                  \
    (Valeur, TypeDomaine, ADomainePotentiel), (Valeur, uint32_t, ACalendrier))                                         \
  E(Methode, ActiverViolations, void, (Valeur, TypeOptionViolation, AAction))                                          \
  E(Methode, MettreAJourViolations, void, (Const, TCardinalDynArray, ACours), (Valeur, TypeDomaine, ADomaineModifie),  \
    (Valeur, uint32_t, AAnciennePlaceVraie))                                                                           \
  E(Methode, ModifierRessources, TypeRefusMultiple, (Const, TCardinalDynArray, AListeCours),                           \
    (Valeur, TypeGenreRessource, AGenreRessource), (Const, TCardinalDynArray, ARessourcesRemplacees),                  \
    (Const, TCardinalDynArray, ARessourcesRemplacantes), (Valeur, TypeDomaine, ADomaine),                              \
    (Valeur, TypeOptionsModifRessource, AOptions))                                                                     \
  E(Methode, ModifierRessource, TypeRefus, (Valeur, uint32_t, ACours), (Valeur, TypeGenreRessource, AGenreRessource),  \
    (Valeur, uint32_t, ARessourceRemplacee), (Valeur, uint32_t, ARessourceRemplacante),                                \
    (Valeur, TypeDomaine, ADomaine), (Valeur, TypeOptionsModifRessource, AOptions))                                    \
  E(Methode, AppliquerSubstitutionRessources, void, (Valeur, TSubstitutionRessources*, ASubst))                        \
  E(Methode, SetDomaineRelationCoursRessource, TypeRefus, (Valeur, uint32_t, ARelation),                               \
    (Valeur, TypeDomaine, ADomaine), (Valeur, TypeOptionsModifRessource, AOptions),                                    \
    (Const, TCardinalDynArray, ARessourcesMemeGenreRemplacantes))                                                      \
  E(Methode, SupprimerToutesRelationsDeRessourceAvecException, void, (Valeur, TypeGenreRessource, AGenre),             \
    (Valeur, uint32_t, ANumero))                                                                                       \
  E(Methode, ModifierMatiereProfDansCours, void, (Valeur, uint32_t, ACours), (Valeur, uint32_t, AProf),                \
    (Valeur, uint32_t, AMatiere))
NV_INTERFACE(IServiceCours, IInterface)

// CreerSurModele: a relation from the record; ModifierSurModele: replaces a relation by the record;
// SupprimerRelations: the relations taken out of their courses, an array operation;
// ModifierPrecisionDeRelation: the precisions named of a relation take the values given;
// ModifierRessources: resources of a genre replaced in the courses on the weeks (a replaced one without a
// replacing one removed, a replacing one without a replaced one added), the refusals answered;
// AppliquerSubstitutionRessources: the resource substitutions gathered for each relation applied;
// SetDomaineRelationCoursRessource: as the course interface's, the replacing resources of a genre given;
// ModifierMatiereProfDansCours: the subject a teacher teaches in a course;
// ModifierProfesseurProprietaireRelationCoursRessource: the owning teacher of a relation (0: none), and of
// relations in the array form.
#define NV_INTERFACE_IServiceRessourceCoursDirect(E)                                                               \
  E(Guid, "{C8F359AE-B6D9-4C17-90A2-D5CD00978D2F}")                                                                \
  E(Methode, CreerSurModele, void, (Var, Article(TypeRelationCoursRessource), AContenuRelation),                   \
    (Out, Numero(TypeRelationCoursRessource), ANumeroCree))                                                        \
  E(Methode, ModifierSurModele, void, (Valeur, Numero(TypeRelationCoursRessource), ANumeroRelation),               \
    (Var, Article(TypeRelationCoursRessource), AContenuRelation))                                                  \
  E(Methode, SupprimerRelations, IPtr<IResultat>, (Const, Numeros(TypeRelationCoursRessource), AListeRelations),   \
    (Valeur, TypeOptionOperationTableau, AOption))                                                                 \
  E(Methode, ModifierPrecisionDeRelation, void,                                                                    \
    (Valeur, Numero(TypeRelationCoursRessource), ANumeroRelationCoursRessource),                                   \
    (Valeur, TypePrecisionsRelation, APrecisions), (Valeur, Numero(TypeMatiere), ANumeroMatiere),                  \
    (Valeur, Numero(TypeAlternance), ANumeroAlternance), (Valeur, Numero(TypePonderation), ANumeroPonderation),    \
    (Const, std::string, ANomGroupe))                                                                              \
  E(Methode, ModifierRessources, TypeRefusMultiple, (Const, Numeros(TypeCours), AListeCours),                      \
    (Valeur, TypeGenreRessource, AGenreRessources),                                                                \
    (Const,                                                                                                        \
     NumerosSelonGenre(AGenreRessources, TypeProfesseur, TypeGroupe, TypeClasse, TypePartieDeClasse, TypeSalle),   \
     ARessourcesRemplacees),                                                                                       \
    (Const,                                                                                                        \
     NumerosSelonGenre(AGenreRessources, TypeProfesseur, TypeGroupe, TypeClasse, TypePartieDeClasse, TypeSalle),   \
     ARessourcesRemplacantes),                                                                                     \
    (Const, TypeDomaineHebdomadaire, ADomaine), (Valeur, TypeOptionsModifRessource, AOptions))                     \
  E(Methode, AppliquerSubstitutionRessources, void, (Valeur, TSubstitutionRessources*, ASubst))                    \
  E(Methode, SetDomaineRelationCoursRessource, TypeRefus, (Valeur, Numero(TypeRelationCoursRessource), ARelation), \
    (Const, TypeDomaineHebdomadaire, ADomaine), (Valeur, TypeGenreRessource, AGenreRessourcesRemplacantes),        \
    (Const,                                                                                                        \
     NumerosSelonGenre(AGenreRessourcesRemplacantes, TypeProfesseur, TypeGroupe, TypeClasse, TypePartieDeClasse,   \
                       TypeSalle),                                                                                 \
     ANumerosRessourcesRemplacantes),                                                                              \
    (Valeur, TypeOptionsModifRessource, AOptions))                                                                 \
  E(Methode, ModifierMatiereProfDansCours, void, (Valeur, Numero(TypeCours), ACours),                              \
    (Valeur, Numero(TypeProfesseur), AProf), (Valeur, Numero(TypeMatiere), AMatiere))                              \
  E(Methode, ModifierProfesseurProprietaireRelationCoursRessource, void,                                           \
    (Valeur, Numero(TypeRelationCoursRessource), ANumeroRelationCoursRessource),                                   \
    (Valeur, Numero(TypeProfesseur), ANumeroProfesseurProprietaire))                                               \
  E(Methode, ModifierProfesseurProprietaireTableauRelationCoursRessource, IPtr<IResultat>,                         \
    (Const, Numeros(TypeRelationCoursRessource), ATableauArticles),                                                \
    (Valeur, Numero(TypeProfesseur), ANumeroProfesseurProprietaire), (Valeur, TypeOptionOperationTableau, AOption))
NV_INTERFACE(IServiceRessourceCoursDirect, IInterface)

// The substitute-course interface, inside the server only. TransfererAnnulations: the source course's
// cancellations over the weeks given to the target course (taken off the source when asked). The
// cancellations made to make room brought up to date on the weeks, room made again for every substitute
// meeting the weeks, and that update locked and unlocked around a series of changes (it runs once, at the
// last unlock, over the union of the weeks touched). AnnulerCours: cancels the course on the weeks for a
// cause, creating the automatic substitutes of an absence when asked; DesannulerCours: removes that
// cause's cancellation, and the standard substitutes made for it when asked (false when room could not be
// made again); the list forms answer an array operation's partial result. The substitutes made, moved or
// changed (place and weeks, a resource, the subject, study periods, weighting, pupils moved to another
// course, joint moves, a hole cut), the temporary substitutes (in memory only, negative numbers) through
// which each is tried, room made for a resource, the evaluation of a substitute's places, the week
// arrangements of a course deleted or passed to another course, every substitute compacted, the replacing
// teachers of a normal course on the weeks (each with its substitute into the association, and into the
// lists given, the subject the teacher teaches there; nil: not wanted), the filling of the four meal
// services that the substitutes leave on the weeks, and the notices after a course was changed.
#define NV_INTERFACE_IServiceSubstitut(E)                                                                              \
  E(Guid, "{08AD1C55-5D97-4757-8F5C-C6963A5D0C78}")                                                                    \
  E(Methode, TransfererAnnulations, void, (Valeur, uint32_t, ASource), (Valeur, uint32_t, ACible),                     \
    (Valeur, TypeDomaine, ADomaine), (Valeur, bool, ASupprimerSource))                                                 \
  E(Methode, MettreAJourAnnulationsPourFairePlace, void, (Valeur, TypeDomaine, ADomaine))                              \
  E(Methode, FairePlaceATousSubstitutsSurDomaine, void, (Valeur, TypeDomaine, ADomaine))                               \
  E(Methode, VerrouillerMajAnnulationsPourFairePlace, void)                                                            \
  E(Methode, DeverrouillerMajAnnulationsPourFairePlace, void)                                                          \
  E(Methode, AnnulerCours, void, (Valeur, uint32_t, ACoursInitial), (Valeur, TypeDomaine, ADomaine),                   \
    (Valeur, TypeGenreCauseAnnulation, AGenreCauseAnnulation), (Valeur, uint32_t, ANumeroCauseAnnulation),             \
    (Valeur, bool, ACreerSubstitutsAutomatiquesSiAbsence))                                                             \
  E(Methode, DesannulerCours, bool, (Valeur, uint32_t, ACours), (Valeur, TypeDomaine, ADomaine),                       \
    (Valeur, TypeGenreCauseAnnulation, AGenreCauseAnnulation), (Valeur, uint32_t, ANumeroCauseAnnulation),             \
    (Valeur, bool, ASupprimerSubstitutsStandardSiAbsence))                                                             \
  E(Methode, AnnulerOuSupprimerLesCours, IPtr<IResultat>, (Const, TCardinalDynArray, ANumerosCours),                   \
    (Valeur, TypeDomaine, ADomaine), (Valeur, TypeGenreCauseAnnulation, AGenreCauseAnnulation),                        \
    (Valeur, uint32_t, ANumeroCauseAnnulation), (Valeur, TypeOptionOperationTableau, AOption))                         \
  E(Methode, DesannulerLesCoursNormaux, IPtr<IResultat>, (Const, TCardinalDynArray, ANumerosCours),                    \
    (Valeur, TypeDomaine, ADomaine), (Valeur, TypeGenreCauseAnnulation, AGenreCauseAnnulation),                        \
    (Valeur, uint32_t, ANumeroCauseAnnulation), (Valeur, TypeOptionOperationTableau, AOption))                         \
  E(Methode, CreerSubstitutPlace, uint32_t, (Valeur, uint32_t, ACoursNormal), (Valeur, TypeDomaine, ADomaineAnnule),   \
    (Valeur, TypeDomaine, ADomaineSubstitue), (Valeur, uint32_t, APlace), (Valeur, uint32_t, ADuree),                  \
    (Valeur, bool, AForcer), (Valeur, bool, APourPermanence), (Valeur, bool, AEnleverRessourcesGenantes))              \
  E(Methode, CreerSubstitutTmp, uint32_t, (Valeur, uint32_t, ACoursModele), (Valeur, TypeDomaine, ADomaineModele),     \
    (Valeur, TypeDomaine, ADomainePotentiel), (Valeur, uint32_t, ADuree))                                              \
  E(Methode, LibererSubstitutTmp, void, (Valeur, uint32_t, ASubstitut))                                                \
  E(Methode, ModifierPlaceEtDomaineDeCoursNumero, uint32_t, (Valeur, uint32_t, ACoursModele),                          \
    (Valeur, TypeDomaine, ADomaineRemplace), (Valeur, TypeDomaine, ADomaineRemplacant), (Valeur, uint32_t, APlace),    \
    (Valeur, uint32_t, ADuree), (Valeur, bool, AForcer))                                                               \
  E(Methode, ModifierRessourceCoursNumero, uint32_t, (Valeur, uint32_t, ACoursModele),                                 \
    (Valeur, TypeGenreRessource, AGenreRessource), (Valeur, uint32_t, ANumeroRessourceRemplacee),                      \
    (Valeur, uint32_t, ANumeroRessourceRemplacante), (Valeur, uint32_t, ASalleRemplacante),                            \
    (Valeur, TypeDomaine, ADomaineRemplace), (Valeur, TypeDomaine, ADomaineRemplacant), (Valeur, uint32_t, APlace),    \
    (Valeur, uint32_t, ADuree), (Valeur, bool, AForcer))                                                               \
  E(Methode, ModifierMatiereCoursNumero, uint32_t, (Valeur, uint32_t, ACoursModele), (Valeur, uint32_t, AMatiere),     \
    (Valeur, uint32_t, APourProf), (Valeur, TypeDomaine, ADomaine))                                                    \
  E(Methode, FairePlaceRessource, void, (Valeur, TypeGenreRessource, AGenre), (Valeur, uint32_t, ARessource),          \
    (Valeur, TypeDomaine, ADomaine), (Valeur, uint32_t, APlace), (Valeur, uint32_t, ADuree),                           \
    (Valeur, uint32_t, ACoursGenantNormal), (Valeur, bool, AForcer))                                                   \
  E(Methode, LeSubstitutTmpCourantEstPlacable, bool, (Valeur, uint32_t, APlace),                                       \
    (Valeur, uint32_t, ACoursGenantAccepte), (Valeur, TypeDomaine, ADomaineOuCoursGenantAccepte))                      \
  E(Methode, CreerSubstitutComplementaire, uint32_t, (Valeur, uint32_t, ACoursInitial), (Valeur, uint32_t, ASemaine),  \
    (Valeur, bool, AForcer))                                                                                           \
  E(Methode, TrouerSubstitut, void, (Valeur, uint32_t, ASubstitut), (Const, TypePlaceEtDuree, AZone))                  \
  E(Methode, PoserSubstitutNumero, void, (Valeur, uint32_t, ANumeroCours), (Valeur, TypeDomaine, ADomaineDepart),      \
    (Valeur, TypeDomaine, ADomaineCible), (Valeur, uint32_t, APlace), (Valeur, uint32_t, ADuree),                      \
    (Valeur, bool, AForcer))                                                                                           \
  E(Methode, TraiterDeplacementCoursNumero, void, (Valeur, uint32_t, ANumeroCours), (Out, uint32_t, ANumeroSubstitut), \
    (Valeur, TypeDomaine, ADomaineDepart), (Valeur, TypeDomaine, ADomaineArrivee), (Valeur, uint32_t, APlace),         \
    (Valeur, uint32_t, ADuree), (Valeur, bool, AForcer))                                                               \
  E(Methode, PoserSubstitutTmpCourant, uint32_t, (Var, uint32_t, ACoursRef), (Valeur, TypeDomaine, ADomaineRemplace),  \
    (Valeur, uint32_t, APlace), (Valeur, bool, AForcer))                                                               \
  E(Methode, EnleverDomaineDeSubstitutNumero, void, (Valeur, uint32_t, ACoursSubstitut),                               \
    (Valeur, TypeDomaine, ADomaine), (Valeur, uint32_t, ACours))                                                       \
  E(MethodeSurchargee, EvaluerSubstitutDeCoursNumero, Domaines, void, (Valeur, uint32_t, ANumeroCours),                \
    (Valeur, TypeModeEvaluationCours, AModeEvaluation), (Valeur, bool, AAvecDiagnostic),                               \
    (Const, TypeDiagnostics, ADiagnosticsInactifs), (Valeur, uint32_t, ADureeEvaluee),                                 \
    (Valeur, TypeDomaine, ADomaineSubstitution), (Valeur, TypeDomaine, ADomaineEvaluation))                            \
  E(MethodeSurchargee, EvaluerSubstitutDeCoursNumero, Domaine, void, (Valeur, uint32_t, ANumeroCours),                 \
    (Valeur, TypeModeEvaluationCours, AModeEvaluation), (Valeur, bool, AAvecDiagnostic),                               \
    (Const, TypeDiagnostics, ADiagnosticsInactifs), (Valeur, uint32_t, ADureeEvaluee),                                 \
    (Valeur, TypeDomaine, ADomaine))                                                                                   \
  E(Methode, TransfererAmenagementsCours, void, (Valeur, uint32_t, ADepuisCours), (Valeur, uint32_t, AVersCours),      \
    (Valeur, TypeDomaine, ADomaine))                                                                                   \
  E(Methode, CompacterTousSubstituts, void)                                                                            \
  E(Methode, AjouterRemplacantsPourCours, void, (Valeur, uint32_t, ACoursNormal), (Valeur, TypeDomaine, ADomaine),     \
    (Valeur, TypeDeterminationRemplacement, ADeterminationRemplacement),                                               \
    (Valeur, TMultiAssociationCardinalCardinal*, ASubstitutsParRemplacant),                                            \
    (Valeur, TTableauIndices*, AListeRemplacants), (Valeur, TTableauIndices*, AListeMatieres))                         \
  E(Methode, AjouterRemplacantsSurPlacePourCours, void, (Valeur, uint32_t, ACoursInitial),                             \
    (Valeur, TypeDomaine, ADomaine), (Valeur, TTableauIndices*, ACousinsRemplacementSimple))                           \
  E(Methode, GetMatierePourSubstitut, uint32_t, (Valeur, uint32_t, AProf), (Valeur, uint32_t, ASubstitut))             \
  E(Methode, MettreEnPermanence, uint32_t, (Valeur, uint32_t, ACours), (Valeur, TypeDomaine, ADomaine),                \
    (Valeur, uint32_t, APlace), (Valeur, uint32_t, ADuree))                                                            \
  E(Methode, EnleverPermanence, void, (Valeur, uint32_t, ASubstitut), (Valeur, TypeDomaine, ADomaine))                 \
  E(Methode, MettreSubstitutEnPermanence, void, (Valeur, uint32_t, ASubstitut), (Valeur, TypeDomaine, ADomaine))       \
  E(Methode, ModifierPonderationDeSusbstitutNumero, void, (Valeur, uint32_t, ASubstitut),                              \
    (Valeur, uint32_t, APonderation), (Valeur, TypeDomaine, ADomaine))                                                 \
  E(Methode, SupprimerAmenagementsALaSemaineDeCoursNumero, void, (Valeur, uint32_t, ACours),                           \
    (Valeur, bool, AConserverAnnulations))                                                                             \
  E(Methode, TransfererElevesVersCours, uint32_t, (Valeur, uint32_t, ACoursSource), (Valeur, uint32_t, ACoursCible),   \
    (Valeur, TypeDomaine, ADomaineSource), (Valeur, TypeDomaine, ADomaineCible),                                       \
    (Valeur, uint32_t, ASalleRemplacante), (Valeur, bool, AForcer))                                                    \
  E(Methode, GetRemplissageServices, TypeTableauRemplissage, (Valeur, TypeDomaine, ADomaine))                          \
  E(Methode, DeplacerCoursSolidairement, TCardinalDynArray, (Const, TCardinalDynArray, AListeCours),                   \
    (Const, TCardinalDynArray, ACoursAAnnuler), (Valeur, TypeDomaine, ADomaineRemplace),                               \
    (Valeur, TypeDomaine, ADomaineRemplacant), (Valeur, int32_t, ADeltaPlace), (Valeur, bool, AForcer))                \
  E(Methode, DeplacerCoursSolidairementSurJour, TCardinalDynArray, (Const, TCardinalDynArray, AListeCours),            \
    (Const, TCardinalDynArray, ACoursAAnnuler), (Valeur, TypeDomaine, ADomaineRemplace),                               \
    (Valeur, TypeDomaine, ADomaineRemplacant), (Valeur, int32_t, AJourCible), (Valeur, bool, AForcer))                 \
  E(Methode, NotifierApresModificationCours, void, (Valeur, uint32_t, ANoCours),                                       \
    (Valeur, TypeDomaine, ADomaineInitial), (Valeur, uint32_t, ANoCoursFinal))
NV_INTERFACE(IServiceSubstitut, IInterface)

// The direct writes of the course records and of their resource relations: each record is written as
// given and completed (identifier, father, flags, date), the caller seeing the stored values; a missing
// reference raises before anything is written.
#define NV_INTERFACE_IServiceCours_DirectBasNiveau(E)                                                      \
  E(Guid, "{4682B35F-55CF-4284-8433-0DF6F13A4075}")                                                        \
  E(Methode, DoCreerCours, uint32_t, (Var, TypeCours, AContenuCours))                                      \
  E(Methode, DoModifierCours, void, (Valeur, uint32_t, ANumeroCours), (Var, TypeCours, AContenuCours))     \
  E(Methode, DoSupprimerCours, void, (Valeur, uint32_t, ANumeroCours))                                     \
  E(Methode, DoModifierRelationCoursRessource, void, (Valeur, uint32_t, ANumeroRelation),                  \
    (Var, TypeRelationCoursRessource, AContenuRelation))                                                   \
  E(Methode, DoCreerRelationCoursRessource, uint32_t, (Var, TypeRelationCoursRessource, AContenuRelation)) \
  E(Methode, DoSupprimerRelationCoursRessource, void, (Valeur, uint32_t, ANumeroRelation))
NV_INTERFACE(IServiceCours_DirectBasNiveau, IInterface)

// The direct writes of the cancellations of courses: Creer makes the cancellation of a course for a cause
// on the weeks and answers its number; ModifierDomaine removes weeks from a cancellation, then adds weeks
// to it (ModifierDomaineTableau the same on several, an array operation).
#define NV_INTERFACE_IServiceAnnulationCoursDirect(E)                                                      \
  E(Guid, "{8DBCE69F-9B29-428D-AA9A-D10B2D5534CC}")                                                        \
  E(Methode, Creer, Numero(TypeAnnulationCours), (Valeur, Numero(TypeCours), ACours),                      \
    (Valeur, TypeGenreCauseAnnulation, AGenreCauseAnnulation),                                             \
    (Valeur, NumeroSelonGenre(AGenreCauseAnnulation, Aucune, Aucune, Aucune, TypeAbsenceRessource),        \
     ANumeroCauseAnnulation),                                                                              \
    (Const, TypeDomaineHebdomadaire, ADomaineAnnulation))                                                  \
  E(Methode, Supprimer, void, (Valeur, Numero(TypeAnnulationCours), AAnnulation))                          \
  E(Methode, SupprimerTableau, IPtr<IResultat>, (Const, Numeros(TypeAnnulationCours), AAnnulations),       \
    (Valeur, TypeOptionOperationTableau, AOption))                                                         \
  E(Methode, ModifierDomaine, void, (Valeur, Numero(TypeAnnulationCours), AAnnulation),                    \
    (Const, TypeDomaineHebdomadaire, ADomaineEnleve), (Const, TypeDomaineHebdomadaire, ADomaineAjoute))    \
  E(Methode, ModifierDomaineTableau, IPtr<IResultat>, (Const, Numeros(TypeAnnulationCours), AAnnulations), \
    (Const, TypeDomaineHebdomadaire, ADomaineEnleve), (Const, TypeDomaineHebdomadaire, ADomaineAjoute),    \
    (Valeur, TypeOptionOperationTableau, AOption))
NV_INTERFACE(IServiceAnnulationCoursDirect, IInterface)
// The direct course services, which do the work of the course interface's operations (the course
// interface calls them inside its announcements; the clients call them too), in their slot order. Weeks
// travel as week sets. CreerCoursSurModele: the course as given (its alternation computed when 0);
// CreerCoursSimples: simple courses with their resources (none made when refused, unless
// AAutoriserCreationVide); Supprimer: the courses deleted, each refused counted; Dupliquer: copies of the
// courses (under the father given, 0: none) on the potential weeks given, of the duration given (0: their
// own), in the mode given, 0 for a model refused; CreerFils, DupliquerFils: a child course; the imports'
// course creations. Modifier...(list, weeks, value) and Modifier...(list, value): that property of each
// course, their refusals answered. VerrouillerCompactage: direction 1 locks, -1 unlocks the compaction of
// the courses (empty list: all) for a connection, 0 compacts the courses given. ModifierCoursSurModele: the
// course takes the record given, as an operation of the service (checked, journalled).
#define NV_INTERFACE_IServiceCoursDirect(E)                                                                           \
  E(Guid, "{6EFF0677-BF92-4B9E-A677-7C0F86F7F00C}")                                                                   \
  E(Methode, CreerCoursSurModele, void, (Var, Article(TypeCours), AContenuCours),                                     \
    (Out, Numero(TypeCours), ANumeroCours))                                                                           \
  E(Methode, CreerCoursSimples, Numeros(TypeCours), (Valeur, int32_t, ANombreCours),                                  \
    (Valeur, TypeGenrePeriode, AQuinzainesPotentielles), (Const, TypeDomaineHebdomadaire, ADomainePotentiel),         \
    (Valeur, uint32_t, ADuree), (Valeur, Numero(TypeMatiere), AMatiere),                                              \
    (Const,                                                                                                           \
     NumerosSelonGenre(AGenreRessources, TypeProfesseur, TypeGroupe, TypeClasse, TypePartieDeClasse, TypeSalle),      \
     ANumerosRessources),                                                                                             \
    (Valeur, TypeGenreRessource, AGenreRessources), (Valeur, Numero(TypeCalendrier), ACalendrier),                    \
    (Valeur, bool, AAutoriserCreationVide))                                                                           \
  E(Methode, Supprimer, TypeRefusMultiple, (Const, Numeros(TypeCours), AListeCours),                                  \
    (Valeur, TypeOptionsSuppressionCours, AOptions))                                                                  \
  E(Methode, Dupliquer, Numeros(TypeCours), (Const, Numeros(TypeCours), AListeCoursModeles),                          \
    (Valeur, uint32_t, ACoursPereDuplicata), (Const, TypeDomaineHebdomadaire, ADomainePotentielDuplicata),            \
    (Valeur, uint32_t, ADuree), (Valeur, TypeModeDuplicationCours, AMode))                                            \
  E(Methode, CreerFils, Numero(TypeCours), (Valeur, Numero(TypeCours), ACoursPere),                                   \
    (Valeur, TypeGenrePeriode, AQuinzaine), (Valeur, uint32_t, APlaceRelative), (Valeur, uint32_t, ADuree),           \
    (Valeur, Numero(TypeMatiere), AMatiere), (Valeur, Numero(TypeAlternance), AAlternance),                           \
    (Valeur, Numero(TypePonderation), APonderation))                                                                  \
  E(Methode, DupliquerFils, Numero(TypeCours), (Valeur, Numero(TypeCours), ACoursFils))                               \
  E(Methode, CreerCoursImportCoenseignement, Numeros(TypeCours), (Valeur, uint32_t, ADureeAGenerer),                  \
    (Valeur, Numero(TypeMatiere), AMatiereGenerique), (Const, Numeros(TypeClasse), AClasses),                         \
    (Const, Numeros(TypeProfesseur), AProfs), (Const, Numeros(TypeMatiere), AMatieresPrecisees),                      \
    (Valeur, Numero(TypeModalite), AModalite), (Const, std::string, ANomGroupeGEP))                                   \
  E(Methode, CreerCoursImportNonCoenseignement, Numeros(TypeCours), (Valeur, Numero(TypeMatiere), AMatiere),          \
    (Const, Numeros(TypeClasse), AClasses), (Const, Numeros(TypeProfesseur), AProfs),                                 \
    (Const, TCardinalDynArray, ADurees), (Valeur, Numero(TypeModalite), AModalite),                                   \
    (Const, std::string, ANomGroupeGEP))                                                                              \
  E(Methode, ModifierCoursSurModele, void, (Valeur, Numero(TypeCours), ANumeroCours),                                 \
    (Const, Article(TypeCours), AModele))                                                                             \
  E(Methode, ModifierCoEnseignement, TypeRefusMultiple, (Const, Numeros(TypeCours), AListeCours),                     \
    (Const, TypeDomaineHebdomadaire, ADomaine), (Valeur, bool, AValeur))                                              \
  E(Methode, ModifierAvecInterClasse, TypeRefusMultiple, (Const, Numeros(TypeCours), AListeCours),                    \
    (Const, TypeDomaineHebdomadaire, ADomaine), (Valeur, bool, AValeur))                                              \
  E(Methode, ModifierSite, TypeRefusMultiple, (Const, Numeros(TypeCours), AListeCours),                               \
    (Const, TypeDomaineHebdomadaire, ADomaine), (Valeur, Numero(TypeSite), ASite))                                    \
  E(Methode, ModifierPonderation, TypeRefusMultiple, (Const, Numeros(TypeCours), AListeCours),                        \
    (Const, TypeDomaineHebdomadaire, ADomaine), (Valeur, Numero(TypePonderation), APonderation))                      \
  E(Methode, ModifierAlternance, TypeRefusMultiple, (Const, Numeros(TypeCours), AListeCours),                         \
    (Const, TypeDomaineHebdomadaire, ADomaine), (Valeur, Numero(TypeAlternance), AAlternance))                        \
  E(Methode, ModifierModalite, TypeRefusMultiple, (Const, Numeros(TypeCours), AListeCours),                           \
    (Const, TypeDomaineHebdomadaire, ADomaine), (Valeur, Numero(TypeModalite), AModalite))                            \
  E(Methode, ModifierLibelle, TypeRefusMultiple, (Const, Numeros(TypeCours), AListeCours),                            \
    (Const, TypeDomaineHebdomadaire, ADomaine), (Valeur, Numero(TypeLibelleCours), ALibelle))                         \
  E(Methode, ModifierStatutExportationSTS, TypeRefusMultiple, (Const, Numeros(TypeCours), AListeCours),               \
    (Valeur, TypeStatutExportationSTSWEB, AValeur), (Const, TypeDomaineHebdomadaire, ADomaine))                       \
  E(Methode, ModifierChoixSemaine, TypeRefusMultiple, (Const, Numeros(TypeCours), AListeCours),                       \
    (Valeur, TypeChoixSemaine, AValeur), (Const, TypeDomaineHebdomadaire, ADomaine))                                  \
  E(Methode, ModifierModeRepartitionReel, TypeRefusMultiple, (Const, Numeros(TypeCours), AListeCours),                \
    (Valeur, TypeModeRepartition, AMode))                                                                             \
  E(Methode, ModifierStatutExportationTamBrix, TypeRefusMultiple, (Const, Numeros(TypeCours), AListeCours),           \
    (Valeur, TypeStatusExportationTamBrix, AStatutExport))                                                            \
  E(Methode, ModifierImpressionMonoBloc, TypeRefusMultiple, (Const, Numeros(TypeCours), AListeCours),                 \
    (Valeur, TypeImpsMonoBloc, AMode))                                                                                \
  E(Methode, ModifierImpressionSeancesProfs, TypeRefusMultiple, (Const, Numeros(TypeCours), AListeCours),             \
    (Valeur, TypeImpSeancesProfs, AMode))                                                                             \
  E(Methode, ModifierCalendrier, TypeRefusMultiple, (Const, Numeros(TypeCours), AListeCours),                         \
    (Valeur, Numero(TypeCalendrier), ACalendrier))                                                                    \
  E(Methode, ModifierMatiere, TypeRefusMultiple, (Const, Numeros(TypeCours), AListeCours),                            \
    (Valeur, Numero(TypeMatiere), AMatiere), (Valeur, TypeModaliteDElection, AModaliteDElection))                     \
  E(Methode, ModifierVerrou, TypeRefusMultiple, (Const, Numeros(TypeCours), AListeCours),                             \
    (Valeur, TypeVerrou, AVerrou))                                                                                    \
  E(Methode, ModifierVerrouSurDomaine, TypeRefusMultiple, (Const, Numeros(TypeCours), AListeCours),                   \
    (Const, TypeDomaineHebdomadaire, ADomaine), (Valeur, TypeVerrou, AVerrou))                                        \
  E(Methode, SetVerrouJaune, TypeRefusMultiple, (Const, Numeros(TypeCours), AListeCours), (Valeur, bool, AVal))       \
  E(Methode, ModifierRaisonEchec, TypeRefusMultiple, (Const, Numeros(TypeCours), AListeCours),                        \
    (Valeur, TypeRaisonEchec, ARaison))                                                                               \
  E(Methode, ModifierFractionnabilite, TypeRefusMultiple, (Const, Numeros(TypeCours), AListeCours),                   \
    (Valeur, bool, AFractionnable))                                                                                   \
  E(Methode, AncrerSeancesPere, TypeRefusMultiple, (Valeur, Numero(TypeCours), ACours), (Valeur, bool, AAncrer))      \
  E(Methode, MajDomainesTousCoursSurModificationPeriode, void, (Valeur, Numero(TypeCalendrier), ANumeroCalendrier),   \
    (Const, TypeDomaineHebdomadaire, AAncienDomaine1), (Const, TypeDomaineHebdomadaire, ANouveauDomaine1),            \
    (Const, TypeDomaineHebdomadaire, AAncienDomaine2), (Const, TypeDomaineHebdomadaire, ANouveauDomaine2))            \
  E(Methode, RemplacerCalendrier, TypeRefusMultiple, (Valeur, Numero(TypeCalendrier), ACalendrierInitial),            \
    (Valeur, Numero(TypeCalendrier), ACalendrierRemplacant))                                                          \
  E(Methode, CoursFilsEnSimples, TypeRefusMultiple, (Const, Numeros(TypeCours), AListeCoursPeres),                    \
    (Out, Numeros(TypeCours), ACoursSimplesFinaux))                                                                   \
  E(Methode, CoursPeresEnSimples, TypeRefusMultiple, (Const, Numeros(TypeCours), AListeCoursPeres),                   \
    (Valeur, bool, AAutoriserDepose))                                                                                 \
  E(Methode, DupliquerPermuter, Numeros(TypeCours), (Valeur, Numero(TypeCours), ACours),                              \
    (Const, TypeDomaineHebdomadaire, ADomaine))                                                                       \
  E(Methode, Fractionner, TypeRefus, (Valeur, Numero(TypeCours), ACours), (Const, TypeDomaineHebdomadaire, ADomaine), \
    (Out, Numero(TypeCours), ANumeroCree))                                                                            \
  E(Methode, FractionnerCoursDuTableau, void, (Const, Numeros(TypeCours), ATableauCours),                             \
    (Valeur, Numero(TypePeriodeCalendrier), ANumeroPeriodeFraction))                                                  \
  E(Methode, VerrouillerCompactage, void, (Valeur, int32_t, ASens), (Const, Numeros(TypeCours), ACours),              \
    (Valeur, uint32_t, AIdentifiantConnexionVuDuServeur))                                                             \
  E(Methode, DesactiverRecompactageCoursNumero, void, (Valeur, Numero(TypeCours), ANumeroCours))
NV_INTERFACE(IServiceCoursDirect, IInterface)

// Placer, PoserFils: the course (a child relative to its father's place) put at the place for the
// fortnight on the weeks (duration 0: its own), answering what stands in the way and the placed courses
// that block it; Deposer: the courses taken off their place on the weeks; ModifierDomaine: weeks added to
// and removed from the courses' potential weeks (calendar 0: unchanged), without taking them off their
// place for a split; ActiverViolations: the violation keeping switched on or off, or rebuilt;
// MettreAJourViolations: the violations of the courses brought up to date after a change of their weeks.
#define NV_INTERFACE_IServicePlacementCoursDirect(E)                                                                \
  E(Guid, "{040F665B-B507-45C3-B8F7-9FA748FEA9C5}")                                                                 \
  E(Methode, Placer, TypeObstaclesSuperposition, (Valeur, Numero(TypeCours), ACours), (Valeur, uint32_t, APlace),   \
    (Valeur, TypeGenrePeriode, AQuinzaine), (Valeur, uint32_t, ADuree), (Const, TypeDomaineHebdomadaire, ADomaine), \
    (Valeur, TypeOptionsPlacementCours, AOptionsPlacement), (Out, Numeros(TypeCours), ACousinsGenants))             \
  E(Methode, PoserFils, TypeObstaclesSuperposition, (Valeur, Numero(TypeCours), ACoursFils),                        \
    (Valeur, uint32_t, APlaceRelative), (Valeur, TypeGenrePeriode, AQuinzaine), (Valeur, uint32_t, ADuree),         \
    (Const, TypeDomaineHebdomadaire, ADomaine), (Valeur, TypeOptionsPlacementCours, AOptions),                      \
    (Out, Numeros(TypeCours), ACousinsGenants))                                                                     \
  E(Methode, Deposer, TypeRefusMultiple, (Const, Numeros(TypeCours), AListeCours),                                  \
    (Const, TypeDomaineHebdomadaire, ADomaine), (Valeur, TypeOptionsDeposeCours, AOptionsDepose))                   \
  E(Methode, ModifierDomaine, TypeRefusMultiple, (Const, Numeros(TypeCours), AListeCours),                          \
    (Const, TypeDomaineHebdomadaire, ADomainePotentielAjoute),                                                      \
    (Const, TypeDomaineHebdomadaire, ADomainePotentielEnleve), (Valeur, Numero(TypeCalendrier), ACalendrier),       \
    (Valeur, bool, APourFractionnementSansDepose))                                                                  \
  E(Methode, ActiverViolations, void, (Valeur, TypeOptionViolation, AAction))                                       \
  E(Methode, MettreAJourViolations, void, (Const, Numeros(TypeCours), ACours),                                      \
    (Const, TypeDomaineHebdomadaire, ADomaineModifie), (Valeur, uint32_t, AAnciennePlaceVraie))
NV_INTERFACE(IServicePlacementCoursDirect, IInterface)
// How a replaced teacher's slot is dealt with once the replacement is made.
NV_ENUM(TypeGenreAnnulationRemplacementProfesseur, uint8_t, GARPAucune, GARPAnnulerCours, GARPSubstitutAutomatique,
        GARPPermanence)

// The direct writer of the substitute courses: a substitute moved (PoserSubstitut) or cut by a zone
// (TrouerSubstitut), one made of a normal course at a place on weeks (CreerSubstitutPlace), its subject,
// weeks, study period and weighting changed on weeks, identical substitutes of one course merged
// (CompacterSubstitut), courses moved together by an offset, a resource replaced in a course on a zone's
// weeks (by force: ForcerRemplacementRessource), the pupils of a course moved to another's place.
#define NV_INTERFACE_IServiceSubstitutDirect(E)                                                                        \
  E(Guid, "{489A7991-1228-4542-A0DE-0C84046A8E97}")                                                                    \
  E(Methode, PoserSubstitut, void, (Valeur, Numero(TypeCours), ANoSubstitut), (Const, TypeDomaine, ADomaineDepart),    \
    (Const, TypeDomaine, ADomaineCible), (Valeur, uint32_t, APlace), (Valeur, uint32_t, ADuree),                       \
    (Valeur, bool, AForcer), (Out, Numero(TypeCours), ACoursResultat))                                                 \
  E(Methode, TrouerSubstitut, void, (Valeur, Numero(TypeCours), ANoSubstitut), (Const, TypePlaceEtDuree, AZone))       \
  E(Methode, CreerSubstitutPlace, void, (Valeur, Numero(TypeCours), ANoCoursNormal),                                   \
    (Const, TypeDomaine, ADomaineAnnule), (Const, TypeDomaine, ADomaineSubstitue), (Valeur, uint32_t, APlace),         \
    (Valeur, uint32_t, ADuree), (Valeur, bool, AForcer), (Out, Numero(TypeCours), ANoSubstitutCree),                   \
    (Valeur, bool, APourPermanence), (Valeur, bool, AEnleverRessourcesGenantes))                                       \
  E(Methode, ModifierMatiereSubstitut, void, (Valeur, Numero(TypeCours), ANoCoursModele),                              \
    (Valeur, Numero(TypeMatiere), AMatiere), (Valeur, Numero(TypeProfesseur), APourProf),                              \
    (Const, TypeDomaine, ADomaine), (Out, Numero(TypeCours), ACoursResultat))                                          \
  E(Methode, ModifierDomaineSubstitut, void, (Valeur, Numero(TypeCours), ANoSubstitut),                                \
    (Const, TypeDomaine, ADomaine))                                                                                    \
  E(Methode, PermanenceSubstitut, void, (Valeur, Numero(TypeCours), ANoSubstitut), (Const, TypeDomaine, ADomaine),     \
    (Valeur, bool, ADomaineAAjouter))                                                                                  \
  E(Methode, ModifierPonderationSubstitut, void, (Valeur, Numero(TypeCours), ANoSubstitut),                            \
    (Valeur, Numero(TypePonderation), APonderation), (Const, TypeDomaine, ADomaine))                                   \
  E(Methode, CompacterSubstitut, void, (Valeur, Numero(TypeCours), ANoSubstitut))                                      \
  E(Methode, DeplacerCoursSolidairement, Numeros(TypeCours), (Const, Numeros(TypeCours), AListeCours),                 \
    (Const, Numeros(TypeCours), ACoursAAnnuler), (Const, TypeDomaine, ADomaineRemplace),                               \
    (Const, TypeDomaine, ADomaineRemplacant), (Valeur, int32_t, ADeltaPlace), (Valeur, bool, AForcer))                 \
  E(Methode, RemplacerRessource, void, (Valeur, Numero(TypeCours), ANoCours),                                          \
    (Valeur, TypeGenreRessource, AGenreRessource),                                                                     \
    (Valeur, NumeroSelonGenre(AGenreRessource, TypeProfesseur, TypeGroupe, TypeClasse, TypePartieDeClasse, TypeSalle), \
     ANoRemplace),                                                                                                     \
    (Valeur, TypeGenreAnnulationRemplacementProfesseur, ATypeAnnulation),                                              \
    (Valeur, NumeroSelonGenre(AGenreRessource, TypeProfesseur, TypeGroupe, TypeClasse, TypePartieDeClasse, TypeSalle), \
     ANoRemplacant),                                                                                                   \
    (Valeur, Numero(TypeAbsenceRessource), ANoAbsence), (Const, TypeDomaine, ADomaineInitial),                         \
    (Const, TypePlaceEtDuree, AZonePossible), (Valeur, bool, AForcerRemplacantsDeRemplacants),                         \
    (Out, Numero(TypeCours), ANoCoursFinal))                                                                           \
  E(Methode, ForcerTransfertEleves, void, (Valeur, Numero(TypeCours), ANoCoursSource),                                 \
    (Valeur, Numero(TypeCours), ANoCoursCible), (Const, TypeDomaine, ADomaineSource),                                  \
    (Const, TypeDomaine, ADomaineCible), (Out, Numero(TypeCours), ANoCoursFinal))                                      \
  E(Methode, ForcerRemplacementRessource, void, (Valeur, Numero(TypeCours), ANoCours),                                 \
    (Valeur, TypeGenreRessource, AGenreRessource),                                                                     \
    (Valeur, NumeroSelonGenre(AGenreRessource, TypeProfesseur, TypeGroupe, TypeClasse, TypePartieDeClasse, TypeSalle), \
     ANoRemplace),                                                                                                     \
    (Valeur, TypeGenreAnnulationRemplacementProfesseur, ATypeAnnulation),                                              \
    (Valeur, NumeroSelonGenre(AGenreRessource, TypeProfesseur, TypeGroupe, TypeClasse, TypePartieDeClasse, TypeSalle), \
     ANoRemplacant),                                                                                                   \
    (Valeur, Numero(TypeAbsenceRessource), ANoAbsence), (Const, TypeDomaine, ADomaineInitial),                         \
    (Const, TypePlaceEtDuree, AZonePossible), (Valeur, bool, ATrouer), (Out, Numero(TypeCours), ANoCoursFinal))
NV_INTERFACE(IServiceSubstitutDirect, IInterface)
// The cancellations of a course by cause, local to the server (the substitutes' tools call it):
// AnnulerCoursPourCause adds the weeks to the course's cancellation for that cause (made when there is
// none), DesannulerCoursPourCause takes them off it, DesannulerSurDomaine takes them off every
// cancellation that has any of them; each writes through the direct cancellation service, inside the
// caller's transaction.
#define NV_INTERFACE_IServiceAnnulationCours(E)                                                            \
  E(Guid, "{3AA0176C-AF13-4F17-B446-F5B20F1A6D2D}")                                                        \
  E(Methode, AnnulerCoursPourCause, void, (Valeur, uint32_t, ACours),                                      \
    (Valeur, TypeGenreCauseAnnulation, AGenreCauseAnnulation), (Valeur, uint32_t, ANumeroCauseAnnulation), \
    (Const, TypeDomaine, ADomaine))                                                                        \
  E(Methode, DesannulerCoursPourCause, void, (Valeur, uint32_t, ACours),                                   \
    (Valeur, TypeGenreCauseAnnulation, AGenreCauseAnnulation), (Valeur, uint32_t, ANumeroCauseAnnulation), \
    (Const, TypeDomaine, ADomaine))                                                                        \
  E(Methode, DesannulerSurDomaine, void, (Const, TypeDomaine, ADomaine))
NV_INTERFACE(IServiceAnnulationCours, IInterface)

// The substitute course that replaces a normal course on some weeks: Creer (on no week: EArgumentInvalide),
// ModifierDomaine (weeks removed, then added; the relation deleted when none remain), Supprimer; the normal
// course's weekly tags follow.
#define NV_INTERFACE_IServiceRelationCoursSubstitut(E)                                                                 \
  E(Guid, "{AC874B22-0D5A-477A-A4A1-6AD5E936AF9A}")                                                                    \
  E(Methode, Creer, void, (Valeur, Numero(TypeCours), ANoCoursNormal), (Valeur, Numero(TypeCours), ANoCoursSubstitut), \
    (Valeur, TypeDomaine, ADomaine), (Out, Numero(TypeRelationCoursSubstitut), ANumeroCree))                           \
  E(Methode, ModifierDomaine, void, (Valeur, Numero(TypeRelationCoursSubstitut), ANumeroRelation),                     \
    (Valeur, TypeDomaine, ADomaineEnleve), (Valeur, TypeDomaine, ADomaineAjoute))                                      \
  E(Methode, Supprimer, void, (Valeur, Numero(TypeRelationCoursSubstitut), ANumeroRelation))
NV_INTERFACE(IServiceRelationCoursSubstitut, IInterface)

// The tag of a course for one week (stored only when it says something else than the reason the system
// computes): creations and deletions (each followed by the change signal), the tags of the weeks on which
// the course takes place deleted (SupprimerSiCoursNonAnnule), a tag found on every old week carried to the
// weeks added (AjouterDomaineEtiquetteSiPresenteSurToutAncienDomaine), the tag of a week chosen for one
// course, for several, or week by week for one course among the weeks allowed.
#define NV_INTERFACE_IServiceRelationCoursEtiquette(E)                                                               \
  E(Guid, "{64A8A724-F9F1-452C-ABF4-8DFBA90C41D5}")                                                                  \
  E(Methode, CreerSurModele, void, (Var, Article(TypeRelationCoursEtiquette), ARelationCoursEtiquette),              \
    (Out, Numero(TypeRelationCoursEtiquette), ANumeroCree))                                                          \
  E(Methode, Creer, void, (Valeur, Numero(TypeCours), ANumeroCours),                                                 \
    (Valeur, Numero(TypeEtiquetteCours), ANumeroEtiquette), (Valeur, uint32_t, ASemaine),                            \
    (Out, Numero(TypeRelationCoursEtiquette), ANumeroCree))                                                          \
  E(Methode, Supprimer, void, (Valeur, Numero(TypeRelationCoursEtiquette), ANumeroRelationCoursEtiquette))           \
  E(Tableau, SupprimerTableau, Supprimer, Suppression,                                                               \
    (Const, Numeros(TypeRelationCoursEtiquette), ATableauRelationsCoursEtiquette),                                   \
    (Valeur, TypeOptionOperationTableau, AOption))                                                                   \
  E(Methode, SupprimerSiCoursNonAnnule, void, (Valeur, Numero(TypeCours), ANumeroCours))                             \
  E(Methode, AjouterDomaineEtiquetteSiPresenteSurToutAncienDomaine, void, (Valeur, Numero(TypeCours), ANumeroCours), \
    (Valeur, TypeDomaine, AAncienDomaine), (Valeur, TypeDomaine, ANouveauDomaine))                                   \
  E(Methode, ChangerEtiquetteDuCours, void, (Valeur, Numero(TypeCours), ANumeroCours),                               \
    (Valeur, Numero(TypeEtiquetteCours), ANumeroEtiquette), (Valeur, uint32_t, ASemaine))                            \
  E(Methode, ChangerEtiquetteDesCours, void, (Const, Numeros(TypeCours), ATableauCours),                             \
    (Valeur, Numero(TypeEtiquetteCours), ANumeroEtiquette), (Valeur, uint32_t, ASemaine))                            \
  E(Methode, AffecterEtiquettesSemainesSurCours, void, (Valeur, Numero(TypeCours), ANumeroCours),                    \
    (Valeur, TypeDomaine, ADomaine), (Const, TCardinalDynArray, ANumerosSemaines),                                   \
    (Const, NumerosSansTable, ATableauEtiquettes))
NV_INTERFACE(IServiceRelationCoursEtiquette, IInterface)

}  // namespace nv
