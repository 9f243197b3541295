// The complex-course service (`TServiceCoursComplexe`, `IServiceCoursComplexe` of
// engine/domain/info_generation_seances.h): a course turned into a complex course from a request of
// teacher precisions, group precisions, partitions and class parts to create.
// - `CreerSeancesCours`, in one transaction, committed only when it succeeds (a refusal or an exception
//   rolls back everything it wrote): the request checked (`VerifierRepartition`: the client's rules of
//   `ValiderInfoGeneration`, and a mode that would read more teacher precisions than given refused with
//   "Les précisions de ce cours sont incohérentes."); the plan of lessons built per mode (`Plan`); the
//   partitions and parts created under names made unique (a partition's name of 12 characters, a part's or
//   a group's of 16: "#" numbered with digits, "&" with letters, a taken name followed by "_" and a number;
//   a name that cannot be made unique in 1000 tries, failed creations of a partition counted among them,
//   raises `ENommageRessource`); the root taken off the grid (or split to the weeks asked), made simple,
//   one child per lesson with its teacher, subject, rooms and pupils and the first child's cancellations,
//   the final group of each lesson found or created, the root put back at its place and lock, its real
//   distribution mode and printing options set.
// - `ChercherGroupeFinalCours`: the group whose class and part components are exactly the lesson's classes
//   and parts (preferring the prefix asked and a group not made by distribution), else, for pupils of
//   several classes or of parts, a new group named from the naming block of the resources' parameters.
// Every change goes through the services of the base on its proxy list.
//
// Registration: `IServiceCoursComplexe`, mask 2, its course, class, partition, resource, teacher,
// subject, alternation, weighting, room and group numbers as idents; subject `DQ_Cours`.
//
// Ownership: counted (kept alive by its proxy); the bases are borrowed. No state between calls. Threads:
// the main thread, one call at a time.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/domain/info_generation_seances.h"
#include "model/shared/genres_semaines.h"
#include "model/timetable/table_zyv_cours.h"
#include "model/timetable/table_zyv_partie_de_classe.h"
#include "model/timetable/types_cours.h"
#include "net/services/services_parametres_zyv.h"
#include "services/shared/service_table.h"

namespace nv {

inline constexpr const char* MsgGroupesRepetes = "Impossibilite répétée de créer des groupes";
inline constexpr const char* MsgPartiesRepetees = "Impossibilite répétée de créer des parties";
inline constexpr const char* MsgPlaceDesambiguiser = "Pas assez de place pour désambiguïser un nom";
inline constexpr const char* CleDepersonnaliserSuperposerait =
    "WinRepartitionCoursComplexeDepersonnaliserSuperposerait";
inline constexpr const char* CleLettrePrefixeMultiNiveau =
    "WinRepartitionCoursComplexeLettrePrefixeNomGroupeMultiNiveau";

// One lesson of the plan: the teacher and group precisions it takes, its fortnight, its offset in the
// root's slot and its duration.
struct TypeSeancePlan {
  int32_t IPrecProf = 0;
  int32_t IPrecGroupe = 0;
  TypeGenrePeriode Frequence = TypeGenrePeriode::SemaineAB;
  uint32_t PlaceRelative = 0;
  uint32_t Duree = 0;
  bool operator==(const TypeSeancePlan&) const = default;
};

// The lessons of a mode for a root of that duration and period, NbProf teacher and NbGroupes group
// precisions (the request checked first).
std::vector<TypeSeancePlan> PlanSeances(TypeModeRepartitionCours AMode, uint32_t ADuree, TypeGenrePeriode APeriode,
                                        int32_t ANbProf, int32_t ANbGroupes);
// The base followed by the suffix of i (digits, or the letter of i), cut to AMax; "_" appended to the base
// when i is 1. ENommageRessource when the suffix alone is longer than AMax.
std::string DesambiguiserNom(std::string& ABase, int32_t AIndice, bool AChiffres, size_t AMax);

class TServiceCoursComplexe
    : public TServiceTable<TServiceCoursComplexe, IServiceCoursComplexe, TypeCours, TServiceZYV> {
  NV_CLASSE(TServiceCoursComplexe, TServiceZYV)
 public:
  using TServiceTable::TServiceTable;
  static constexpr const char* Classe = "TServiceCoursComplexe";
  static constexpr uint32_t Visibilite = VisibiliteProduit;
  static constexpr bool ArticlesParDefaut = false;
  static const TActionDeclaree Actions[2];
  static TXiClientServeur<TypeCours>* TableDe(TBaseXiZYV& ABase) { return ABase.FCours; }

  bool CreerSeancesCours(uint32_t ANoCoursRacine, const TypeDomaine& ADomaine, TypeModeRepartitionCours AMode,
                         const TTabInfoPartition& ATabPartitionsACreer, const TTabInfoPartie& ATabPartiesACreer,
                         const TTabGenreRessourceEtNumero& ATabRessEleves, const TTabPrecisionProf& APrecisionsProf,
                         const TTabPrecisionGroupe& APrecisionsGroupe, TCardinalDynArray& ANumerosGroupesSeances,
                         TCardinalDynArray& ANumerosCoursFils) override;
  uint32_t ChercherGroupeFinalCours(uint32_t ANoSeance, const std::string& APrefixeRequis,
                                    uint32_t AMatiereCaracteristique) override;

 private:
  // The request and what its generation made.
  struct TGeneration {
    TInfoGenerationSeances Info;
    std::vector<TypeSeancePlan> Seances;
    TCardinalDynArray LstPartiesCreees;
    TCardinalDynArray LstGroupesUtilises;
    TCardinalDynArray LstCoursFils;
  };
  bool VerifierRepartition(const TGeneration& AGeneration);
  bool PreparerSeances(TGeneration& AGeneration);
  bool GenererSeances(TGeneration& AGeneration);
  void AffecterRessourcesSeance(TGeneration& AGeneration, int32_t AGroupe, int32_t AProf, uint32_t AFils);
  uint32_t MatiereCaracteristiqueDuProf(const TGeneration& AGeneration, int32_t AProf) const;
  // Naming (service_cours_complexe_noms.cpp).
  void CreerPartitionsEtParties(TGeneration& AGeneration);
  uint32_t CreerPartitionNommee(const std::string& ANom, uint32_t AClasse, TypeGenreGenerationAutomatiquePartie AGenre);
  uint32_t CreerPartieNommee(const std::string& APrefixe, uint32_t AClasse, uint32_t AValeur,
                             TypeGenreGenerationAutomatiquePartie AGenre, uint32_t APartition);
  std::string PrefixePartieGeneree(uint32_t AClasse, TypeGenreGenerationAutomatiquePartie AGenre,
                                   const std::string& ATexteMatiere, uint32_t AMatiere) const;
  std::string CodeMatiere(uint32_t AMatiere) const;
  std::string NomGroupe(const TypeEnsemblesRessources& ARessources, const std::string& ACode) const;
};

}  // namespace nv
