// Next school year's forecast seen from the model: forecast classes, services, the links of structures
// to services and to subject-MEF relations, structures, forecast courses (the weekly pattern of a
// service or an alignment as a list of compositions: count x length, fortnightly, split) and forecast
// teachers (a need given to a wished or proposed teacher, possibly split into children).
//
// The walks position each visited article while the caller's routine runs, stop at the first true
// answer (returned) and put every table they move back, also when the routine throws. The forecast
// services are reached through the base's proxies (`IServiceCoursPrevisionnel`,
// `IServiceRelationStructureMatiereMEF`); what the national exchanges know of the subject-MEF relations
// (`IRelationsMEFPrevisionnel`) through the extension registry, nothing being known when none is
// registered unless the caller asks for what the base's own tables tell. Missing articles give 0, false, an empty set
// or the empty text; nothing raises but the services, whose failures the routines that call them turn into false. No
// state. Threads: the thread that works on the base.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "core/duree.h"
#include "core/interface.h"
#include "core/listes.h"
#include "model/shared/table_drv_division_gep.h"
#include "model/timetable/service_zyv_previsionnel.h"
#include "model/timetable/table_zyv_cours_previsionnel.h"
#include "model/timetable/table_zyv_structure_prv.h"

namespace nv {

class TBaseXiZYV;

using TRoutineParcoursPrevisionnel = std::function<bool(void* ADonnees)>;

// What the national exchanges know of the subject-MEF relations, registered in the extension registry
// by their layer.
struct IRelationsMEFPrevisionnel : virtual IInterface {
  static constexpr TGUID IID = Guid("{F596AB76-7DD5-4663-871C-1ACD39B87023}");
  // The MEFs of the subject-MEF relations of the service's ancestor service.
  virtual EnsembleCardinal EnsembleMEFsDeServicePrevNumeroParAncetre(TBaseXiZYV& ABase, uint32_t AService) = 0;
  // The MEFs related to a subject.
  virtual EnsembleCardinal EnsembleMEFsDeMatiereNumero(TBaseXiZYV& ABase, uint32_t AMatiere) = 0;
  // The subject-MEF relation must carry a structure link.
  virtual bool DoitAvoirUneRelationStructureMatiereMEF(TBaseXiZYV& ABase, uint32_t ARelation) = 0;
};
IPtr<IRelationsMEFPrevisionnel> GetRelationsMEFPrevisionnel();
// The registered one; without one, what the base's own tables tell (a new object each call): the MEFs of a
// subject's relations and of a service's ancestor's relations, and the rule of a relation's structure link.
IPtr<IRelationsMEFPrevisionnel> RelationsMEFEnregistreesOuDesTables();

// --- Forecast classes ---

struct TClassePrev {
  static uint32_t NumeroNiveau(TBaseXiZYV& ABase, uint32_t ANumero);
  static std::string StrNom(TBaseXiZYV& ABase, uint32_t ANumero);
  static std::string StrNiveau(TBaseXiZYV& ABase, uint32_t ANumero);
  // The sum of its class-MEF headcounts.
  static uint32_t Effectif(TBaseXiZYV& ABase, uint32_t ANumero);
  // The classes of that level (every one for level 0), the reserved empty article left out.
  static EnsembleCardinal EnsembleClassesPrevDuNiveau(TBaseXiZYV& ABase, uint32_t ANumeroNiveau);
  static uint32_t NombreClassesPrevNiveauNumero(TBaseXiZYV& ABase, uint32_t ANumeroNiveau);
  // The names of the classes in name order, each once, joined by the separator.
  static std::string StrNomsParRangNom(TBaseXiZYV& ABase, const TCardinalDynArray& ANumeros,
                                       const std::string& ASeparateur);
};

// --- Forecast services ---

struct TServicePrevisionnel {
  static uint32_t Niveau(TBaseXiZYV& ABase, uint32_t ANumero);
  static EnsembleCardinal EnsembleServicesDeClassePrevNumero(TBaseXiZYV& ABase, uint32_t ANumeroClassePrev);
  // Empties the array and adds each service linked to the relation that conforms to it; their number.
  static uint32_t RemplirTableauDeServicesPourModificationRelationMatiereMEFNumero(TBaseXiZYV& ABase,
                                                                                   TCardinalDynArray& ATableau,
                                                                                   uint32_t ANumeroRelation);
  // The smallest per-group headcount of the relations of the service's ancestor; 0 when none.
  static uint32_t ValeurEffectifReduit(TBaseXiZYV& ABase, uint32_t ANumero);
  // The smallest per-class headcount of the MEFs of the service by its ancestor; 0 when none.
  static uint32_t ValeurEffectifClasseMEF(TBaseXiZYV& ABase, uint32_t ANumero);
  static uint32_t ValeurEffectifClasse(TBaseXiZYV& ABase, uint32_t ANumero);
  static std::string StrClassePrev(TBaseXiZYV& ABase, uint32_t ANumero);
  static std::string StrMatiere(TBaseXiZYV& ABase, uint32_t ANumero);
  static std::string StrDureeDuGenre(TBaseXiZYV& ABase, uint32_t ANumero, TypeGenreDureePrev AGenre);
  static std::string StrDureeEleve(TBaseXiZYV& ABase, uint32_t ANumero);
};

struct TRelationStructureServiceClassePrev {
  static uint32_t NumeroRelationStructureServiceClassePrevParStructureEtService(TBaseXiZYV& ABase, uint32_t AStructure,
                                                                                uint32_t AService);
  static uint32_t NumeroPremierServicePrevDeStructureNumero(TBaseXiZYV& ABase, uint32_t AStructure);
};

struct TRelationStructureMatiereMEF {
  // Among the relation's structure links in order, the first whose structure exists and is of that
  // duration kind, the relation's establishment duration of that kind being positive.
  static bool ExisteStructurePRVConformeAvecRelationMatiereMEFNumero(TBaseXiZYV& ABase, uint32_t ARelation,
                                                                     TypeGenreDureePrev AGenre, uint32_t& ALien,
                                                                     uint32_t& AStructure);
  static EnsembleCardinal EnsembleRelationsDeRelationMatiereMEFNumero(TBaseXiZYV& ABase, uint32_t ARelation);
  static EnsembleCardinal EnsembleStructurePRVDeRelationMatiereMEFNumero(TBaseXiZYV& ABase, uint32_t ARelation);
};

struct TRelationServicePrevisionnelMatiereMEF {
  // The service-subject-MEF relations of a forecast service.
  static EnsembleCardinal EnsembleRelationsServicePrevisionnelMatiereMEFDeServicePrevNumero(TBaseXiZYV& ABase,
                                                                                            uint32_t AService);
};

struct TRelationDisciplineStructurePRV {
  // Empties the array and puts in the structure's discipline links of that genre, by rank; their number.
  static uint32_t RemplirTableauRelationsDisciplineStructurePRVDeStructurePRVNumeroEtGenre(TBaseXiZYV& ABase,
                                                                                           uint32_t AStructure,
                                                                                           TypeGenreStructure AGenre,
                                                                                           TCardinalDynArray& ATableau);
  // Every discipline link of the structure, whatever its genre.
  static EnsembleCardinal EnsembleRelationsDisciplineStructurePRVDeStructurePRVNumero(TBaseXiZYV& ABase,
                                                                                      uint32_t AStructure);
};

struct TStructurePRV {
  static uint32_t NombreStructureDuGenre(TBaseXiZYV& ABase, uint32_t ANumero, TypeGenreStructure AGenre);
  // The headcounts of its relations whose establishment duration of its kind is positive.
  static uint32_t Effectif(TBaseXiZYV& ABase, uint32_t ANumero);
  // The smallest per-class headcount of its MEFs, per-group headcount of its relations; 4294967295 when
  // none.
  static uint32_t EffectifParClasse(TBaseXiZYV& ABase, uint32_t ANumero);
  static uint32_t EffectifParGroupe(TBaseXiZYV& ABase, uint32_t ANumero);
  // The structure exists and a MEF taking the subject of the structure table's current article has its
  // level (as ARelations tell; when nil, the registered ones or, without any, the base's own tables).
  static bool NiveauStructurePRVConforme(TBaseXiZYV& ABase, uint32_t ANumero,
                                         IRelationsMEFPrevisionnel* ARelations = nullptr);
};

bool ParcoursAlignementsMatiereDeAlignementPrev(TBaseXiZYV& ABase, uint32_t AAlignement,
                                                const TRoutineParcoursPrevisionnel& ARoutine, void* ADonnees = nullptr);
bool ParcoursServicesDeAlignementMatiere(TBaseXiZYV& ABase, uint32_t AAlignementMatiere,
                                         const TRoutineParcoursPrevisionnel& ARoutine, void* ADonnees = nullptr);
bool ParcoursServicesDeAlignementPrev(TBaseXiZYV& ABase, uint32_t AAlignement,
                                      const TRoutineParcoursPrevisionnel& ARoutine, void* ADonnees = nullptr);
bool ParcoursServicesDeAlignementPrevCourant(TBaseXiZYV& ABase, const TRoutineParcoursPrevisionnel& ARoutine,
                                             void* ADonnees = nullptr);
// The services of the current course's alignment, or its own service once.
bool ParcoursServicesDuCoursPrevisionnelCourant(TBaseXiZYV& ABase, const TRoutineParcoursPrevisionnel& ARoutine,
                                                void* ADonnees = nullptr);
// Every service of the current service's alignment (itself included); false without subject alignment.
bool ParcoursServicesAlignesDuServiceCourant(TBaseXiZYV& ABase, const TRoutineParcoursPrevisionnel& ARoutine,
                                             void* ADonnees = nullptr);
bool ParcoursRelationsMatiereMEFDeStructure(TBaseXiZYV& ABase, uint32_t AStructure,
                                            const TRoutineParcoursPrevisionnel& ARoutine, void* ADonnees = nullptr);
bool ParcoursRelationsMatiereMEFDeStructureCourante(TBaseXiZYV& ABase, const TRoutineParcoursPrevisionnel& ARoutine,
                                                    void* ADonnees = nullptr);
uint32_t NombreRelationsMatiereMEFDeStructureCourante(TBaseXiZYV& ABase);
IPtr<IServiceRelationStructureMatiereMEF> GetServiceRelationStructureMatiereMEF(TBaseXiZYV& ABase);
// Creates the link through the service and positions the link table on it; false when the service is
// missing or raises.
bool CreerRelationStructureMatiereMEF(TBaseXiZYV& ABase, uint32_t AStructure, uint32_t ARelation);
// True for an empty array; otherwise true unless the service is missing, raises or answers an error.
bool DetacherStructuresDeRelationsStructureMatiereMEF(TBaseXiZYV& ABase, const TCardinalDynArray& ALiens);
// Links the structure to each relation of its subject and modality, of a MEF of the structure's level,
// that must carry a structure link (as ARelations tell; when nil, the registered ones or, without any, the base's own
// tables).
void RattacherRelationsMatiereMEFAStructure(TBaseXiZYV& ABase, uint32_t AStructure,
                                            IRelationsMEFPrevisionnel* ARelations = nullptr);
constexpr uint32_t SousMatiereCorrigeeStructurePRV() { return 4294967280u; }
uint32_t NumeroPonderationNeutre(TBaseXiZYV& ABase);

// --- Forecast courses ---

struct TCoursPrevisionnel {
  static void ReinitialiserCoursPrevisionnel(TypeCoursPrevisionnel& ACours);
  // The course of no service and the subject alignment's alignment; 0 when it does not exist.
  static uint32_t NumeroCoursParAlignementMatierePrev(TBaseXiZYV& ABase, uint32_t AAlignementMatiere);
  // The position (from 0) of the first composition of equal length and flags; -1 when none.
  static bool CompositionCompatible(const TypeCoursPrevisionnel& ACours, const TypeCompositionCoursPrev& AComposition,
                                    int32_t& APosition);
  // Refused (false, list unchanged) for a zero count or a length not above zero; otherwise adds the
  // count to the first compatible composition, or appends the composition.
  static bool AjouterComposition(TypeCoursPrevisionnel& ACours, const TypeCompositionCoursPrev& AComposition);
  static bool CoursPrevisionnelLieAuNiveau(TBaseXiZYV& ABase, uint32_t ACours, uint32_t ANiveau);
  // Count x length of each composition, doubled when split; fortnightly ones count whole.
  static TypeDuree DureeHebdomadaire(TBaseXiZYV& ABase, uint32_t ACours);
  static TypeDuree DureeHebdomadaire(const TypeCoursPrevisionnel& ACours);
  // "count*length" for each composition of a non-zero count (the count doubled when split, a length
  // ending in "00" without them, "(Q)" after a fortnightly one), joined by the separator.
  static std::string StrDecompositionCours(TBaseXiZYV& ABase, uint32_t ACours, const std::string& ASeparateur);
  static std::string StrDecompositionCours(const TypeCoursPrevisionnel& ACours, const std::string& ASeparateur);
  static EnsembleCardinal EnsembleDAlignementPrevisionnelNumero(TBaseXiZYV& ABase, uint32_t AAlignement);
  static EnsembleCardinal EnsembleDeNiveauNumero(TBaseXiZYV& ABase, uint32_t ANiveau);
};

// Replaces the course's compositions by the default pattern of a weekly duration for the grid's
// sequence duration U (not fortnightly, split as asked).
void CalculerCompositionsParDefaut(TypeDuree ADuree, TypeDuree ADureeSequence, TypeCoursPrevisionnel& ACours,
                                   bool ADedoublement);
void CalculerCompositionsParDefaut(TBaseXiZYV& ABase, TypeDuree ADuree, TypeCoursPrevisionnel& ACours,
                                   bool ADedoublement);
// Empties the target, then adds the compositions of the first, second and third course in that order.
void FusionnerCompositionsDeCoursPrevisionnels(const TypeCoursPrevisionnel& ACours1,
                                               const TypeCoursPrevisionnel& ACours2,
                                               const TypeCoursPrevisionnel& ACours3, TypeCoursPrevisionnel& ACible);
// The same under the name the forecast-course service knows it by.
inline void FusionnerCompositionsCours(const TypeCoursPrevisionnel& ACours1, const TypeCoursPrevisionnel& ACours2,
                                       const TypeCoursPrevisionnel& ACours3, TypeCoursPrevisionnel& ACible) {
  FusionnerCompositionsDeCoursPrevisionnels(ACours1, ACours2, ACours3, ACible);
}
// Deletes, through the forecast-course service, the course of each service of an alignment that has a
// course of its own; AFlag is set when one was deleted.
void SupprimerCoursPrevisionnelsDeServicesAlignes(TBaseXiZYV& ABase, bool& ASupprime);

// --- Forecast teachers ---

struct TProfesseurPrevisionnel {
  static uint32_t NombreProfesseurPrevisionnelDAlignementMatiereNumero(TBaseXiZYV& ABase, uint32_t AAlignementMatiere);
  static EnsembleCardinal EnsembleProfesseurPrevisionnelDeServicePrevNumero(TBaseXiZYV& ABase, uint32_t AService);
  // The ranks in the class name order of its classes (its subject alignment's, or its children's).
  static EnsembleCardinal EnsembleRangsClassesPrevParNom(TBaseXiZYV& ABase, uint32_t AProfesseur);
  static std::string StrNomClassesPrev(TBaseXiZYV& ABase, uint32_t AProfesseur, const std::string& ASeparateur);
  // The forecast course of each child, or its own without children.
  static EnsembleCardinal EnsembleCoursPrevisionnel(TBaseXiZYV& ABase, uint32_t AProfesseur);
  static EnsembleCardinal EnsembleServicesPrevDeProfSouhaite(TBaseXiZYV& ABase, uint32_t AProfesseurSouhaite);
  static uint32_t NumeroAlignementPrevisionnel(TBaseXiZYV& ABase, uint32_t AProfesseur);
  static uint32_t NumeroCoursPrevisionnel(TBaseXiZYV& ABase, uint32_t AProfesseur);
  static EnsembleCardinal EnsembleProfesseursPrevisionnelDeClassePrevNumero(TBaseXiZYV& ABase, uint32_t AClassePrev);
  // The forecast teachers of that discipline, children left out unless AAvecLesFils.
  static EnsembleCardinal EnsembleProfesseursPrevisionnelDeDisciplineNumero(TBaseXiZYV& ABase, uint32_t ADiscipline,
                                                                            bool AAvecLesFils);
};

struct TRelationProfesseurPrevisionnel {
  static uint32_t NumeroRelationParPereEtFils(TBaseXiZYV& ABase, uint32_t APere, uint32_t AFils);
  static uint32_t NombreFilsDeProfesseurPrevisionnel(TBaseXiZYV& ABase, uint32_t AProfesseur);
  // Appends the children (the array keeps its own rule on duplicates); the array's count.
  static uint32_t RemplirTableauDeProfesseursPrevisionnelDeTousLesFilsDeProfesseurPrevisionnel(
      TBaseXiZYV& ABase, TCardinalDynArray& ATableau, uint32_t AProfesseur);
  // Appends the links whose father is the teacher, ascending; the array's count.
  static uint32_t RemplirTableauDeRelationsDeProfesseurPrevisionnelPere(TBaseXiZYV& ABase, TCardinalDynArray& ATableau,
                                                                        uint32_t AProfesseur);
};

}  // namespace nv
