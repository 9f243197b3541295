// The precisions of a complex course: a course whose pupils are divided between several teachers
// teaching at the same time. `TPrecisionsCoursComplexe` holds, for one course, one precision group
// (`TGroupeDePrecision`) per primary teacher (at least two): which relations of the course go with that
// teacher only (exclusive resources), which classes the group shares with other groups (each sharing
// group receives one part of the class) and which it splits with one other group (halves, or girls and
// boys). A relation that no group holds is a fantom. Rooms go with a teacher, not with a group.
//
// Every number named "R..." is a course-resource relation of the course being split (`RProf` a
// teacher's relation, `RClasse` a class's, `RSalle` a room's); `AClasse` and the keys of the imposed
// cuts are class numbers.
//
// Negative codes held in Cardinals: the imposed cuts -1 (halves) and -2 (girls and boys), the codes of a
// generated part (`MatiereLiee`: -1 / -2 first and second half, -3 / -4 girls and boys) and the
// complemented positions of the solutions are kept as the unsigned two's complement forms of those
// values (constants below) and read back as signed values.
//
// Persistence: `Sauvegarder` writes one stored precision row per statement through the precision-entry
// service (rows of `TXiSaisiePrecision`: the primary teacher with the group's subject and name, each
// exclusive resource, each class to share with its imposed partition, each class to split with its
// predefined cut, each room of the group's teacher), after deleting the course's stored rows;
// `Charger` reads them back and falls back to the default precisions when nothing readable is stored.
//
// Everything works on the current timetable base (`BaseZyvCourante`); without one the precisions stay
// empty. Misuse raises `ExceptionPrecisions`.
//
// Ownership: the precisions own their groups and associations (the secondary teachers' one included).
// Not copyable. Threads: the thread that works on the current base.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "core/associations.h"
#include "core/domaine.h"
#include "core/listes.h"
#include "core/objet.h"
#include "core/type_info.h"
#include "model/shared/genres_ressource.h"
#include "model/timetable/types_cours.h"

namespace nv {

inline constexpr const char* MsgPrecisionRessourceDeGroupe =
    "Une ressource d'un groupe ne peut pas être précisée directement";
inline constexpr const char* MsgPrecisionPermutation = "La permutation doit fournir un prof par groupe exactement";
inline constexpr const char* MsgPrecisionProfPlusDeDeuxGroupes =
    "Une relation prof apparaît dans plus de 2 groupes de précision";
inline constexpr const char* MsgPrecisionErreurLecture = "Erreur lecture saisie précision";
inline constexpr const char* MsgPrecisionPrimaireNiProfNiSalle = "Saisie précision primaire ni prof ni salle";
inline constexpr const char* MsgPrecisionFormeInconnue = "FormatPrecision inconnu pour SaisiePrecision";

// Misuse of the precisions and unreadable stored precisions.
NV_EXCEPTION(ExceptionPrecisions, Exception)

// The imposed cuts of a class (values of the imposed-partition association besides a partition number).
inline constexpr uint32_t PartitionImposeeMoities = static_cast<uint32_t>(-1);
inline constexpr uint32_t PartitionImposeeFillesGarcons = static_cast<uint32_t>(-2);
// The codes of a generated part (`TypePartieGeneree::MatiereLiee`) besides a subject number or 0.
inline constexpr uint32_t MatiereLieePremiereMoitie = static_cast<uint32_t>(-1);
inline constexpr uint32_t MatiereLieeSecondeMoitie = static_cast<uint32_t>(-2);
inline constexpr uint32_t MatiereLieeFilles = static_cast<uint32_t>(-3);
inline constexpr uint32_t MatiereLieeGarcons = static_cast<uint32_t>(-4);
// True for the four split codes -4 .. -1.
constexpr bool EstCodeDedoublement(uint32_t AMatiereLiee) {
  return static_cast<int32_t>(AMatiereLiee) >= -4 && static_cast<int32_t>(AMatiereLiee) <= -1;
}

// Why a course cannot be split as its precisions stand (bits 0x01 .. 0x40 in declaration order).
NV_ENUM(TypeRepartissabilite, uint8_t, rRessourceSansProf, rRessourcePlusieursProfs, rClasseDedoubleePlusDeDeuxFois,
        rDedoublementsDifferentsDansMemeGroupe, rRessourceMalDivisee, rRessourceSurDomainePartiel, rNonInitialise)
using TypeRepartissabilites = TEnsemble<TypeRepartissabilite, 7>;

// How PreciserRRessource treats a relation.
NV_ENUM(TypeOperationPrecisionExclusive, uint8_t,
        pAjouterExclusive,           // taken from wherever it is, then exclusive to the group
        pAjouterSansRendreCoherent,  // added to the group's exclusive resources, nothing else touched
        pSupprimer,                  // removed from the group's exclusive resources
        pOldPrecSaufSalle            // as pSupprimer, whatever course the relation belongs to
)

class TPrecisionsCoursComplexe;

// A part to create for a precision group.
struct TypePartieGeneree {
  std::string PrefixePartie;  // name prefix of the part
  uint32_t ClasseMere = 0;    // the class
  uint32_t Partition = 0;     // existing partition to complete; 0 = the partition to create for the class
  uint32_t MatiereLiee = 0;   // a subject, 0 (plain part) or a split code (MatiereLiee... above)
  uint32_t NumeroCree = 0;    // the part created, 0 until then

  bool operator==(const TypePartieGeneree&) const = default;
};

// The statements of one primary teacher, and the solution the splitter finds for them. The lists and
// names are written by the owning precisions' operations; the splitter writes the solution fields.
class TGroupeDePrecision {
 public:
  explicit TGroupeDePrecision(TPrecisionsCoursComplexe* APrecisionsMeres);
  TGroupeDePrecision(const TGroupeDePrecision&) = delete;
  TGroupeDePrecision& operator=(const TGroupeDePrecision&) = delete;

  // Empties the three lists and the solution; the teacher and the names stay.
  void Vider();
  // No generated name, no reused group, no generated part, both solution maps empty.
  void ViderSolution();
  void DejaResolueEnPartitionPartage(uint32_t ARClasseAPartager, int32_t APartieChoisie);
  void DejaResolueEnPartitionDedoublement(uint32_t ARClasseADedoubler, int32_t APartieChoisie);
  // Every class to share and to split has a solution.
  bool EstResolu() const;
  // 0 for the fortnight and alternation modes; otherwise the group's subject, or 0 when another group
  // has the same subject.
  uint32_t MatiereCaracteristique(TypeModeRepartitionCours APourMode) const;
  // Appends a part to create for the class of the relation and records the complement of its position
  // as the class's solution (splitting solution for the split codes, sharing solution otherwise).
  void ResoudreEnNouvellePartition(uint32_t ARClasse, uint32_t AMatiereLiee, bool AUtiliserLibelle);
  // Appends a part completing an existing partition and records it as the sharing solution.
  void ResoudreEnCompletantPartitionExistante(uint32_t ARClasseAPartager, uint32_t APartition, uint32_t AMatiereLiee);
  // May an existing group named like the precised group name stand for the group's pupils? Sets
  // FGroupeReutilise (0 when not) and the solutions found on the way.
  void AnalyserCompatibiliteGroupePrecise();
  // Some relation of the set designates that resource.
  static bool ContientRessourceDeRelation(TypeGenreRessource AGenre, uint32_t ANumero,
                                          const EnsembleCardinal& ARelations);

  // The solution of a class relation; false when it has none.
  bool SolutionPartage(uint32_t ARClasse, int32_t& APartie) const;
  bool SolutionDedoublement(uint32_t ARClasse, int32_t& APartie) const;
  int32_t NombreSolutionsPartage() const { return FSolutionPartage->NombreCouples(); }
  int32_t NombreSolutionsDedoublement() const { return FSolutionDedoublement->NombreCouples(); }
  const TAssociationCardinalCardinal& SolutionsPartage() const { return *FSolutionPartage; }
  const TAssociationCardinalCardinal& SolutionsDedoublement() const { return *FSolutionDedoublement; }

  TPrecisionsCoursComplexe* FPrecisionsMeres;
  EnsembleCardinal FRRessourcesExclusives;
  EnsembleCardinal FRClassesAPartager;
  EnsembleCardinal FRClassesADedoubler;
  std::string FNomGroupePrecise;
  uint32_t FRProfPrimaire = 0;
  std::string FNomGroupeGenere;
  uint32_t FGroupeReutilise = 0;
  std::vector<TypePartieGeneree> FPartiesGenerees;

 private:
  // Class relation -> chosen part: a part number (> 0) or the complement of a position in
  // FPartiesGenerees (< 0), held as Cardinals; absent = unresolved.
  UniqueObjet<TAssociationCardinalCardinal> FSolutionPartage;
  UniqueObjet<TAssociationCardinalCardinal> FSolutionDedoublement;
};

class TPrecisionsCoursComplexe {
 public:
  // The course's groups (max(2, primary teachers)) led by its primary teachers in relation order, every
  // group, class, class part, room and secondary teacher relation a fantom, the classes and parts
  // reached through the course's groups aside. ARProfsSecondaires (may be nil, owned from now on): the
  // teacher relations that lead no group (value not 0; -1 lets PreciserRRessource precise them).
  // Neither reads the stored precisions nor assigns the defaults: call Charger or
  // AffecterPrecisionsParDefaut.
  TPrecisionsCoursComplexe(uint32_t ACoursARepartir, const TypeDomaine& ADomaine,
                           UniqueObjet<TAssociationCardinalCardinal> ARProfsSecondaires = nullptr);
  ~TPrecisionsCoursComplexe();
  TPrecisionsCoursComplexe(const TPrecisionsCoursComplexe&) = delete;
  TPrecisionsCoursComplexe& operator=(const TPrecisionsCoursComplexe&) = delete;

  uint32_t CoursARepartir() const { return FCoursARepartir; }
  const TypeDomaine& Domaine() const { return FDomaine; }
  int32_t NbGroupesDePrecisions() const { return static_cast<int32_t>(FGroupesDePrecisions.size()); }
  int32_t NbProfsPrimaires() const { return FMatiereParRProf->NombreCouples(); }
  // EListError outside 0 .. NbGroupesDePrecisions() - 1.
  TGroupeDePrecision& GroupeDePrecision(int32_t AIndice) const;
  // The first group led by that teacher relation; -1 when none.
  int32_t IndiceGroupeDeRProf(uint32_t ARProf) const;
  uint32_t MatiereDuGroupe(int32_t AIndice) const;
  void DefinirMatiereDeRProf(uint32_t ARProf, uint32_t AMatiere);

  // The default statements of the course's pattern (1 teacher and 2 classes: one class each; 2 teachers
  // and 1 class: the class split; 3 teachers and 2 classes, or anything else: every class shared).
  void AffecterPrecisionsParDefaut();
  // Empty when the course can be split as precised.
  TypeRepartissabilites AnalyserRepartissabilite();

  void PreciserRRessource(uint32_t ARRessource, int32_t AIndiceGroupePrecision, TypeOperationPrecisionExclusive AOp);
  void PreciserRClasseAPartager(uint32_t ARClasse, int32_t AIndiceGroupePrecision, bool AYEst);
  void PreciserRClasseAPartager(uint32_t ARClasse, std::span<const int32_t> AIndicesGroupes);
  void PreciserRClasseADedoubler(uint32_t ARClasse, int32_t AIndiceGroupePrecision, bool AYEst);
  void PreciserRClasseADedoubler(uint32_t ARClasse, std::span<const int32_t> AIndicesGroupes);
  void PreciserNomGroupe(int32_t AIndice, const std::string& ANom);
  // The room goes with that teacher relation (0: with none, a fantom again).
  void PreciserRProfDeRSalle(uint32_t ARSalle, uint32_t ARProf);
  // Out of every group, detached from any teacher, a fantom.
  void EnleverToutesPrecisions(uint32_t ARRessource);
  void EnleverRRessourcesExclusivesSauf(int32_t AIndice, const EnsembleCardinal& AAGarder);
  void EnleverRClassesAPartagerSauf(int32_t AIndice, const EnsembleCardinal& AAGarder);
  void EnleverRClassesADedoublerSauf(int32_t AIndice, const EnsembleCardinal& AAGarder);
  void EnleverRSallesDeRProfSauf(uint32_t ARProfPrimaire, const EnsembleCardinal& AAGarder);

  void ChercherRClassesAPartagerNonResolues(EnsembleCardinal& ACible) const;
  void ChercherRClassesAPartagerPartiellementResolues(EnsembleCardinal& ACible) const;
  void ChercherRClassesADedoublerNonResolues(EnsembleCardinal& ACible) const;
  void ChercherRClassesADedoublerPartiellementResolues(EnsembleCardinal& ACible) const;
  // Empties the partitions to create and every group's solution.
  void ResetSolution();
  // A class shared by a single group becomes exclusive to it.
  void RendreExclusivesLesClassesMonoPartagees();
  // One teacher relation per group, in group order (ExceptionPrecisions otherwise).
  void DefinirPermutation(std::span<const uint32_t> ARProfs);
  void CreerPartitionPartage(uint32_t ARClasse, TypeModeRepartitionCours AMode);
  void CreerPartitionDedoublement(uint32_t ARClasse);
  void DefinirPartitionAGenerer(uint32_t ARClasse, const std::string& ANom);
  // The class's imposed partition number; 0 for none and for the cuts -1 and -2.
  uint32_t GetPartitionImposeePartage(uint32_t ARClasse) const;
  // -1 or -2 when imposed; otherwise 0 with A0PourAbsence, else -1 (halves by default).
  uint32_t GetPartitionImposeeDedoublement(uint32_t ARClasse, bool A0PourAbsence) const;
  void SetPartitionImposeeDeClasse(uint32_t AClasse, uint32_t APartition);

  // Writes the precisions as stored rows (none for the default precisions) after deleting the course's
  // stored rows. Every service call is made even after a failure; the answer is false when one of them
  // failed (or a service is missing): the stored precisions are then incomplete.
  bool Sauvegarder(bool APrecisionsParDefaut);
  // Reads the stored rows; the default precisions when none is stored or they cannot be read.
  void Charger();
  // Some stored precision row is on a relation of the course meeting the domain.
  static bool UneSaisiePrecisionExistePourLeCours(uint32_t ACours, const TypeDomaine& ADomaine);
  // The course's relations on that resource, in the relation table's course-and-resource order.
  TCardinalDynArray GetRelations(TypeGenreRessource AGenre, uint32_t ANumero) const;

  // The relation is the course's and may be precised (ExceptionPrecisions for a class or class part
  // reached through one of the course's groups).
  bool RelationDuCoursAPreciser(uint32_t ARRessource) const;
  // Out of the fantoms, back in unless a group holds it.
  void MettreAJourFantome(uint32_t ARRessource);

  const EnsembleCardinal& RRessourcesFantomes() const { return FRRessourcesFantomes; }
  // May be nil.
  const TAssociationCardinalCardinal* RProfsSecondaires() const { return FRProfsSecondaires.get(); }
  const TAssociationCardinalCardinal& MatiereParRProf() const { return *FMatiereParRProf; }
  const TAssociationCardinalCardinal& RProfParRSalle() const { return *FRProfParRSalle; }
  const TAssociationCardinalString& PartitionsAGenerer() const { return *FPartitionsAGenerer; }
  const TAssociationCardinalCardinal& PartitionsImposees() const { return *FPartitionsImposees; }

 private:
  void CreerGroupes();
  bool EstRessourceDeGroupe(uint32_t ARRessource) const;
  bool EstProfSecondaire(uint32_t ARProf) const;

  uint32_t FCoursARepartir;
  std::vector<std::unique_ptr<TGroupeDePrecision>> FGroupesDePrecisions;
  EnsembleCardinal FRRessourcesFantomes;
  UniqueObjet<TAssociationCardinalCardinal> FRProfsSecondaires;
  UniqueObjet<TAssociationCardinalCardinal> FMatiereParRProf;
  UniqueObjet<TAssociationCardinalCardinal> FRProfParRSalle;
  TypeDomaine FDomaine;
  UniqueObjet<TAssociationCardinalString> FPartitionsAGenerer;
  UniqueObjet<TAssociationCardinalCardinal> FPartitionsImposees;
};

// Part names from the naming block of the resources parameters.
class TUtilPrecisions : public TClasseNonInstanciable {
 public:
  // The first 6 characters of the subject's label; empty for a missing subject.
  static std::string DebutLibelleDeMatiere(uint32_t AMatiere);
  // The subject's code; when empty and ALibelleSiVide, the start of its label.
  static std::string CodeDeMatiere(uint32_t AMatiere, bool ALibelleSiVide);
  static std::string GenererPrefixePartie(uint32_t AClasse, uint32_t AMatiere, bool AUtiliserLibelle,
                                          const std::string& ANomPartitionDepuisMatiere);
};

}  // namespace nv
