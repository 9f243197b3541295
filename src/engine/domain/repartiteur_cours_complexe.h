// The splitter of complex courses (`TRepartiteurCoursComplexe`): from the precisions of a complex
// course (precisions_cours_complexe.h) it chooses, for every precision group and every class the group
// shares or splits, an existing class part, a part to add to an existing partition, or a part of a new
// partition; it reuses an existing group when one has exactly the wanted composition. The solution is
// written into the precision groups; `RepartirCoursComplexe` then hands it to the lesson generator
// (info_generation_seances.h).
//
// Reuse comes before creation, and among existing parts those whose pupils already meet the same
// teacher or subject elsewhere come first: five compatibility levels, from a part taught only in the
// teacher's subject by that teacher (0) to a part the teacher already meets in another subject (4).
// Sharing a partition between the groups is an exploration of the choices group by group, best levels
// first, bounded by a trial counter (`LimiteEssaisPartage`); a sharing that would add more new parts to
// a partition than the option `CoursComplexes.LimiteNbPartiesCompletantPartition` allows (2 by default)
// is not kept.
//
// Also here: `AnalyserCoursPere`, whether the child courses of a parent course cover all its resources.
//
// Everything works on the current timetable base (`BaseZyvCourante`) and puts back the current article
// of every table it moves. `Repartir` reports through its result and never raises.
// Threads: the thread that works on the current base; the option value is process-wide, read-only after
// start-up.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <span>
#include <vector>

#include "app/options.h"
#include "core/domaine.h"
#include "core/listes.h"
#include "core/objet.h"
#include "core/type_info.h"
#include "model/shared/genres_semaines.h"
#include "model/timetable/types_cours.h"

namespace nv {

class TPrecisionsCoursComplexe;

// What came of a splitting.
NV_ENUM(TypeResultatRepartition, uint8_t, rRepartitionOK,
        rRepartitionIncomplete,                     // a relation stays unprecised or a class unresolved
        rRepartitionImpossibleMauvaisesPrecisions,  // the precisions cannot be split
        rRepartitionImpossibleException,            // an error was met on the way
        rRepartitionImpossibleModeInterdit          // the mode is not possible for the course
)

// The modes of division possible for a course: bit v for the mode of value v.
using TypeModesRepartitionCours = TEnsemble<TypeModeRepartitionCours, 5>;

NV_ENUM(TypeOptionRepartition, uint8_t,
        rIgnorerCousins,  // no compatibility computed, groups explored in group order
        rTracerToutesSolutions, rIgnorerNomsGroupesIncoherents, rConsidererMatieresDesSalles,
        rUtiliserMatieresGeneriques  // subjects compared together with the subject of the course holding them
)
using TypeOptionsRepartition = TEnsemble<TypeOptionRepartition, 5>;

// --- The option of the splitter ---

struct TypeOptionsCoursComplexes {
  // A partition is not reused when more than this many new parts would have to be added to it.
  int32_t LimiteNbPartiesCompletantPartition = 2;
};
inline const TypeOptionsCoursComplexes OptionsCoursComplexesParDefaut{};
extern TypeOptionsCoursComplexes OptionsCoursComplexesCourantes;

// Binds the options of the complex courses under "CoursComplexes." in an option set: the product's set
// calls it from its BindOptions.
void LierOptionsCoursComplexes(TOptionsWrapper& AOptions, TypeModeLiaison AMode);

// The option set holding only those options, under the product's option file name "Options ZYV".
class TOptionsWrapperCoursComplexes : public TOptionsWrapper {
  NV_CLASSE(TOptionsWrapperCoursComplexes, TOptionsWrapper)
 public:
  TOptionsWrapperCoursComplexes() : TOptionsWrapper("Options ZYV") {}
  void BindOptions(TypeModeLiaison AMode) override { LierOptionsCoursComplexes(*this, AMode); }
};

// --- Subjects seen in the lessons of a part ---

// A subject together with the general subject it is compared under (0 unless the generic subjects are
// used). Both 0: nothing seen yet; (-1, largest Integer): several subjects seen.
struct TypeMatiereEtendue {
  int32_t MatiereGenerique = 0;
  int32_t MatiereProf = 0;

  static constexpr TypeMatiereEtendue Plusieurs() { return {-1, 0x7FFFFFFF}; }
  // The pair as one 64-bit value (general subject in the high half).
  int64_t Codage() const {
    return static_cast<int64_t>(static_cast<uint64_t>(static_cast<uint32_t>(MatiereGenerique)) << 32 |
                                static_cast<uint32_t>(MatiereProf));
  }
  static TypeMatiereEtendue DeCodage(int64_t ACodage) {
    return {static_cast<int32_t>(static_cast<uint64_t>(ACodage) >> 32), static_cast<int32_t>(ACodage & 0xFFFFFFFF)};
  }
  bool EstVide() const { return MatiereGenerique == 0 && MatiereProf == 0; }
  bool operator==(const TypeMatiereEtendue&) const = default;
};

// What the lessons of one part say about it: the one subject seen (or several), and which teachers meet
// it in the same subject as theirs (bit 1) or in another (bit 2).
class UTDiagnosticPartie {
 public:
  static constexpr uint32_t VoitMemeMatiere = 1;
  static constexpr uint32_t VoitAutreMatiere = 2;

  void Inclure(uint32_t AProf, uint32_t ABits) { FVisibiliteParProf[AProf] |= ABits; }
  // The first subject seen is kept; a different one makes it "several subjects".
  void InclureMatiere(const TypeMatiereEtendue& AMatiere);
  void GetVisibiliteProf(uint32_t AProf, bool& AMemeMatiere, bool& AAutreMatiere) const;

  TypeMatiereEtendue MatiereExclusive;
  std::map<uint32_t, uint32_t> FVisibiliteParProf;
};

// The weeks during which the lessons of a part are taught by the first or second splitting teacher
// (T1, T2) and in the first or second splitting group's subject (S1, S2).
struct TypeMesurePartieDedoublement {
  uint32_t T1 = 0, T2 = 0, S1 = 0, S2 = 0;
};

class TRepartiteurCoursComplexe : public TObject {
  NV_CLASSE(TRepartiteurCoursComplexe, TObject)
 public:
  enum TypeCompatibilitePartieProf : uint8_t {
    rCompatibleMatiereExclusiveVoyantProf,  // only the teacher's subject, and the teacher teaches it
    rCompatibleMatiereExclusive,            // only the teacher's subject, no other teacher of the course has it
    rCompatibleVoyantProfMemeMatiere,       // the teacher teaches the part in the same subject
    rCompatibleNomDeMatiere,                // generated for the teacher's subject, not met in another
    rIncompatibleVoyantAutreMatiere         // the teacher meets the part in another subject
  };
  static constexpr int32_t NombreNiveauxCompatibilite = 5;
  // The weight of a level in the signature of a sharing: 1000, 100, 10, 1, -1.
  static int32_t PoidsCompatibilite(TypeCompatibilitePartieProf ANiveau);

  // The number of complete assignments the sharing search may try.
  static constexpr int32_t LimiteEssaisPartage = 120;
  // A group that does not take part in a sharing.
  static constexpr uint32_t ChoixSansPartie = 0xFFFFFFFF;

  // One attempt at sharing one partition between the groups. ChoixParties: the part chosen per group, 0
  // a new part to add to the partition, ChoixSansPartie the group does not take part.
  class TSolutionPartitionPartage {
   public:
    explicit TSolutionPartitionPartage(int32_t ANbGroupes = 0)
        : ChoixParties(ANbGroupes > 0 ? ANbGroupes : 0, 0),
          CompatibilitesParties(ANbGroupes > 0 ? ANbGroupes : 0, rCompatibleMatiereExclusiveVoyantProf) {}
    // The count of decided groups and both arrays (not the trial counter).
    void Assign(const TSolutionPartitionPartage& ASource);
    // The decided groups whose choice is not 0 (ChoixSansPartie included).
    int32_t NbProfsAffectes() const;
    // Every reused part (a choice neither 0 nor ChoixSansPartie) is of level 0.
    bool ToutesPartiesReutiliseesOntCompatibiliteMax() const;
    // The sum of the weights of the reused parts; -1 when more than the option's limit of groups need a
    // new part, or when a new part is needed and some reused part is not of level 0.
    int32_t GetSignature(int32_t ANbGroupes) const;

    int32_t NbGroupesResolus = 0;
    std::vector<uint32_t> ChoixParties;
    std::vector<TypeCompatibilitePartieProf> CompatibilitesParties;
    int32_t CompteurEssais = 0;
  };

  // AnalyserRepartissabilite, the mode, then the solver; the solution goes into the precision groups.
  // Never raises: an error met on the way gives rRepartitionImpossibleException.
  TypeResultatRepartition Repartir(TPrecisionsCoursComplexe& APrecisions, TypeModeRepartitionCours AMode,
                                   TypeOptionsRepartition AOptions, TObject* AProgression = nullptr);

  // The modes possible for the course of the precisions (never rModeRepartitionQuelconque).
  static TypeModesRepartitionCours ModesRepartitionPossibles(const TPrecisionsCoursComplexe& APrecisions);
  // The same from the course's period and duration, the number of groups and of primary teachers.
  static TypeModesRepartitionCours ModesRepartitionPossibles(TypeGenrePeriode APeriode, uint32_t ADuree,
                                                             int32_t ANbGroupes, int32_t ANbProfsPrimaires);
  // Whether the children of the parent course cover its resources at each slot and period; with the
  // same site and subject when they do. The empty set when they do not.
  static TypeHomogeneiteCours AnalyserCoursPere(uint32_t ACoursPere);

  // Whether the parts P1 and P2 of a split partition are to be exchanged, from their measures.
  static bool EchangerPartiesDedoublement(const TypeMesurePartieDedoublement& AP1,
                                          const TypeMesurePartieDedoublement& AP2);
  // The measures of the part over its other lessons (courses of normal status using it on the weeks,
  // parent courses and the children of the course being split aside).
  static TypeMesurePartieDedoublement MesurerPartieDedoublement(uint32_t APartie, const TypeDomaine& ASemaines,
                                                                uint32_t ACoursARepartir, uint32_t AProf1,
                                                                uint32_t AMatiere1, uint32_t AProf2,
                                                                uint32_t AMatiere2);

  // The compatibility levels found, teacher -> parts (ascending), per level; a part is listed under a
  // teacher at one level at most.
  void ViderCompatibilites();
  void AjouterCompatibilite(uint32_t AProf, uint32_t APartie, TypeCompatibilitePartieProf ANiveau);
  const std::map<uint32_t, std::vector<uint32_t>>& Compatibilites(TypeCompatibilitePartieProf ANiveau) const {
    return FCompatibilites[ANiveau];
  }
  // The lowest level holding the teacher; 4 for 0 and for a teacher held by none.
  TypeCompatibilitePartieProf MeilleurNiveau(uint32_t AProf) const;

  // The sharing search of a partition between the groups, given the teacher per group (0: the group
  // does not take part) and parts not to use. True when every group is decided and one at least has a
  // choice other than 0; ASolution then holds the assignment.
  bool ChercherSolutionPartition(uint32_t APartition, std::span<const uint32_t> AProfsParGroupe,
                                 const EnsembleCardinal& APartiesExclues, TSolutionPartitionPartage& ASolution);
  // The positions 0..n-1 ordered by ascending key with the Hoare quicksort (middle pivot): equal keys
  // keep no particular order, the same everywhere.
  static std::vector<int32_t> OrdonnerPositions(std::span<const int32_t> ACles);

  TypeOptionsRepartition Options() const { return FOptions; }
  void SetOptions(TypeOptionsRepartition AOptions) { FOptions = AOptions; }
  TypeModeRepartitionCours Mode() const { return FMode; }

 private:
  // Algorithms of the solver, on FPrecisions.
  void CalculerCompatibilites();
  bool Resoudre();
  void ReutiliserGroupesEtParties();
  void ReutiliserPartitionsDedoublement();
  void CompleterPartitionsExistantesPartage();
  void CreerNouvellesPartitions();
  // The groups sharing (splitting) the class relation; the parts they chose so far.
  std::vector<int32_t> GroupesPartageant(uint32_t ARClasse) const;
  std::vector<int32_t> GroupesDedoublant(uint32_t ARClasse) const;
  // The explored assignment for the groups from AProfondeur on; see ChercherSolutionPartition.
  struct TExploration;
  bool Explorer(TExploration& AExploration, int32_t AProfondeur, TSolutionPartitionPartage& ARetenue);

  TPrecisionsCoursComplexe* FPrecisions = nullptr;
  TypeModeRepartitionCours FMode = TypeModeRepartitionCours::rModeRepartitionQuelconque;
  TypeOptionsRepartition FOptions;
  TObject* FProgression = nullptr;
  std::array<std::map<uint32_t, std::vector<uint32_t>>, NombreNiveauxCompatibilite> FCompatibilites;
};

// Splits the course of the precisions, builds the lesson-generation request from the solution,
// validates it and, with ACreerSeances, has the lessons created. The validation's exceptions reach the
// caller after the clean-up; with ACreerSeances a course left simple gets its real mode of division
// reset.
TypeResultatRepartition RepartirCoursComplexe(TPrecisionsCoursComplexe& APrecisions, TypeModeRepartitionCours AMode,
                                              bool ACreerSeances, bool AOptionCreation);

}  // namespace nv
