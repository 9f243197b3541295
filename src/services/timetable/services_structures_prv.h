// The forecast structures of a level and subject and their discipline links (model/timetable/
// service_zyv_previsionnel.h), on the table-service pattern over the product's base
// (services/shared/service_table.h), each registered for the product's clients (mask 2):
// - `TServiceStructurePRV`: a structure says into how many classes and groups the pupils of a subject are
//   divided at a level, with its discipline, weighting, duration of one kind and modality. It is deleted
//   with its discipline links and its links to subject-MEF relations, in one transaction. A change of its
//   number of classes or groups may bring its discipline links of that genre in line (the links past the
//   count deleted, the missing ranks created with the discipline of its first subject-MEF relation; none
//   when it has no such relation; a link that cannot be deleted or created left as it is, never an error).
//   The sub-subject 0xFFFFFFF0 (`SousMatiereCorrigeeStructurePRV`, engine/domain/previsionnel.h) stands for
//   the structure's own subject: a call from inside the server may
//   pass it, while a remote one cannot, the parameter being a subject's number that names no subject.
//   `CreerDeRelationMatiereMEF` makes the structure of a subject-MEF relation for one kind of duration
//   (the relation's duration of that kind when positive, else a zero duration of the whole-class kind),
//   none (number 0) when the relation's MEF is missing or has no level.
// - `TServiceRelationDisciplineStructurePRV`: the discipline of one class or group (by rank) of a
//   structure; plain creations, deletions and discipline changes.
//
// Rights: `DQ_PreRentree` (their rows in the product base's manifest).
//
// Ownership: counted (kept alive by their proxies); the bases are borrowed. Threads: the main thread, one
// call at a time.
#pragma once

#include <cstdint>
#include <span>

#include "model/shared/table_drv_division_gep.h"
#include "model/timetable/service_zyv_previsionnel.h"
#include "model/timetable/table_zyv_structure_prv.h"
#include "model/timetable/types_cours.h"
#include "services/shared/service_table.h"

namespace nv {

class TServiceStructurePRV
    : public TServiceTable<TServiceStructurePRV, IServiceStructurePRV, TypeStructurePRV, TServiceZYV> {
  NV_CLASSE(TServiceStructurePRV, TServiceZYV)
 public:
  using TServiceTable::TServiceTable;
  static constexpr const char* Classe = "TServiceStructurePRV";
  static constexpr uint32_t Visibilite = VisibiliteProduit;
  static constexpr bool ArticlesParDefaut = false;
  static constexpr std::span<const TActionDeclaree> Actions{};
  // Its discipline links, then its links to subject-MEF relations.
  static const TCascadeZYV Cascades[2];
  static TXiClientServeur<TypeStructurePRV>* TableDe(TBaseXiZYV& ABase) { return ABase.FStructurePRV; }

  void CreerSurModele(TypeStructurePRV& AStructurePRV, uint32_t& ANumeroCree) override;
  void Creer(uint32_t ANumeroNiveau, uint32_t ANumeroMatiere, uint32_t ANumeroSousMatiere, uint32_t ANumeroDiscipline,
             uint32_t ANumeroPonderation, double ADureeMEF, TypeGenreDureePrev AGenreDuree,
             TypeModaliteDElection AModalite, uint32_t& ANumeroCree) override;
  void Supprimer(uint32_t ANumeroStructurePRV) override;
  void ModifierNiveau(uint32_t ANumeroStructurePRV, uint32_t ANumeroNiveau) override;
  void ModifierMatiere(uint32_t ANumeroStructurePRV, uint32_t ANumeroMatiere) override;
  void ModifierSousMatiere(uint32_t ANumeroStructurePRV, uint32_t ANumeroSousMatiere) override;
  void ModifierDiscipline(uint32_t ANumeroStructurePRV, uint32_t ANumeroDiscipline) override;
  void ModifierPonderation(uint32_t ANumeroStructurePRV, uint32_t ANumeroPonderation) override;
  void ModifierDureeMEF(uint32_t ANumeroStructurePRV, double ADureeMEF) override;
  void ModifierNombreClasses(uint32_t ANumeroStructurePRV, uint32_t ANombreClasses,
                             bool AActualiserRelationsDiscipline) override;
  void ModifierNombreGroupes(uint32_t ANumeroStructurePRV, uint32_t ANombreGroupes,
                             bool AActualiserRelationsDiscipline) override;
  void ModifierModalite(uint32_t ANumeroStructurePRV, TypeModaliteDElection AModalite) override;
  void CreerDeRelationMatiereMEF(uint32_t ANumeroRelationMatiereMEF, TypeGenreDureePrev AGenreDuree,
                                 uint32_t& ANumeroCree) override;

 private:
  // The count of one genre written, then, when asked, the discipline links brought in line, in one
  // transaction.
  void ModifierNombre(uint32_t ANumeroStructurePRV, TypeGenreStructure AGenre, uint32_t ANombre, bool AActualiser);
  // The discipline links of each genre brought to the structure's counts; never raises.
  void ActualiserRelationsDiscipline(uint32_t ANumeroStructurePRV);
};

class TServiceRelationDisciplineStructurePRV
    : public TServiceTable<TServiceRelationDisciplineStructurePRV, IServiceRelationDisciplineStructurePRV,
                           TypeRelationDisciplineStructurePRV, TServiceZYV> {
  NV_CLASSE(TServiceRelationDisciplineStructurePRV, TServiceZYV)
 public:
  using TServiceTable::TServiceTable;
  static constexpr const char* Classe = "TServiceRelationDisciplineStructurePRV";
  static constexpr uint32_t Visibilite = VisibiliteProduit;
  static constexpr bool ArticlesParDefaut = false;
  static constexpr std::span<const TActionDeclaree> Actions{};
  static constexpr std::span<const TCascadeZYV> Cascades{};
  static TXiClientServeur<TypeRelationDisciplineStructurePRV>* TableDe(TBaseXiZYV& ABase) {
    return ABase.FRelationDisciplineStructurePRV;
  }

  void CreerSurModele(TypeRelationDisciplineStructurePRV& ARelationDisciplineStructurePRV,
                      uint32_t& ANumeroCree) override;
  void Creer(uint32_t ANumeroStructure, uint32_t AIndiceStructure, uint32_t ANumeroDiscipline,
             TypeGenreStructure AGenreStructure, uint32_t& ANumeroCree) override;
  void Supprimer(uint32_t ANumeroRelationDisciplineStructurePRV) override;
  void ModifierDiscipline(uint32_t ANumeroRelationDisciplineStructurePRV, uint32_t ANumeroDiscipline) override;
};

}  // namespace nv
