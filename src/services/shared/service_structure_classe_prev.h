// The class structures of next year's forecast (`TServiceStructureClassePrev`, model/timetable/
// service_zyv_previsionnel.h `IServiceStructureClassePrev`), a shared table on the table-service pattern
// (service_table.h), registered for the shared tables' clients (mask 10). A class structure says, for a
// discipline and one kind of duration, how many teaching structures are planned; the forecast services of
// the product's base use them through the links of `IServiceRelationStructureServiceClassePrev`:
// - `Creer`: a split-class structure always has 2 structures, whatever number is given;
// - a structure is deleted with all its links to services, in one transaction;
// - `CreerDeServicePrevPourGenresDuree`: for each kind of the set, in the order whole class, split, reduced,
//   whose duration in the service is not zero (within the durations' tolerance), one structure of the
//   service's discipline, its number of structures not given (2 for a split class), linked to the
//   service; nothing for a deactivated service; the service's existing structures are not looked at;
// - `SupprimerDeServicePrevPourGenresDuree`: the service's structures of the kinds of the set deleted,
//   each with all its links (also to other services);
// both in one transaction; the service is checked first (0 passes the check and is refused by the read).
// The plain setters check nothing but the record's existence (the table checks a discipline's
// reference); the number of structures is stored as given. On a shared base without the product's
// tables, the methods that reach them refuse the call (EInvalidCast).
//
// Rights: `DQ_PreRentree` (its row in the shared base's manifest).
//
// Ownership: counted (kept alive by its proxy); the bases are borrowed (the product's tables reached through
// the shared base seen with the product's type). Threads: the main thread, one call at a time.
#pragma once

#include <cstdint>
#include <span>

#include "model/shared/table_drv_division_gep.h"
#include "model/timetable/service_zyv_previsionnel.h"
#include "services/shared/service_table.h"

namespace nv {

class TServiceStructureClassePrev
    : public TServiceTable<TServiceStructureClassePrev, IServiceStructureClassePrev, TypeStructureClassePrev> {
  NV_CLASSE(TServiceStructureClassePrev, TServiceDravon)
 public:
  using TServiceTable::TServiceTable;
  static constexpr const char* Classe = "TServiceStructureClassePrev";
  static constexpr uint32_t Visibilite = VisibiliteCommune;
  static constexpr bool ArticlesParDefaut = false;
  static constexpr std::span<const TActionDeclaree> Actions{};
  static constexpr std::span<const TCascadeDeclaree> Cascades{};
  static TXiClientServeur<TypeStructureClassePrev>* TableDe(TBaseXiDrv& ABase) { return ABase.FStructureClassePrev; }

  void CreerSurModele(TypeStructureClassePrev& AStructureClassePrev, uint32_t& ANumeroCree) override;
  void Creer(uint32_t ANumeroDiscipline, TypeGenreDureePrev AGenreDuree, uint32_t ANombreStructures,
             uint32_t& ANumeroCree) override;
  void Supprimer(uint32_t ANumeroStructureClassePrev) override;
  void ModifierDiscipline(uint32_t ANumeroStructureClassePrev, uint32_t ANumeroDiscipline) override;
  void ModifierEffectif(uint32_t ANumeroStructureClassePrev, int32_t AEffectif) override;
  void ModifierNombreStructures(uint32_t ANumeroStructureClassePrev, uint32_t ANombreStructures) override;
  void CreerDeServicePrevPourGenresDuree(uint32_t ANumeroServicePrev, TypeGenresDureePrev AGenresDureePrev) override;
  void SupprimerDeServicePrevPourGenresDuree(uint32_t ANumeroServicePrev,
                                             TypeGenresDureePrev AGenresDureePrev) override;

 protected:
  // On a shared base without the product's tables a forecast service's number is declared nowhere: it
  // travels as it is, and the methods that take one refuse the call (the base has no forecast service).
  void DefinirProxies() override;
};

}  // namespace nv
