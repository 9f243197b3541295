// The forecast courses (model/timetable/service_zyv_previsionnel.h, `IServiceCoursPrevisionnel`), on the
// table-service pattern over the product's base (services/shared/service_table.h), registered for the
// product's clients (mask 2). A forecast course is the weekly pattern of a forecast service taught alone
// or of a forecast alignment, as a list of compositions; this service writes one course record per call
// and cascades nothing (the forecast-service and alignment services move and delete the courses):
// - `CreerPourService`: nothing for a service that must have no course (a father, or no positive total
//   duration: the number given back untouched); otherwise the course of the alignment given (its level
//   the common level of the alignment's classes) or of the service alone (its class's level), its
//   compositions those of the reduced duration, then the split one, then the whole-class one, each cut
//   by the default pattern of the grid's sequence;
// - `ReInitialiserSuivantDuree`: the compositions rebuilt in the same order from three durations, the
//   course's level, service and alignment kept;
// - a change on a model keeps the stored ident; the level is checked (0 allowed) before it is written.
//
// Rights: `DQ_PreRentree` (its row in the product base's manifest).
//
// Ownership: counted (kept alive by its proxy); the bases are borrowed. Threads: the main thread, one call at
// a time.
#pragma once

#include <cstdint>
#include <span>

#include "model/timetable/service_zyv_previsionnel.h"
#include "model/timetable/table_zyv_cours_previsionnel.h"
#include "services/shared/service_table.h"

namespace nv {

class TServiceCoursPrevisionnel
    : public TServiceTable<TServiceCoursPrevisionnel, IServiceCoursPrevisionnel, TypeCoursPrevisionnel, TServiceZYV> {
  NV_CLASSE(TServiceCoursPrevisionnel, TServiceZYV)
 public:
  using TServiceTable::TServiceTable;
  static constexpr const char* Classe = "TServiceCoursPrevisionnel";
  static constexpr uint32_t Visibilite = VisibiliteProduit;
  static constexpr bool ArticlesParDefaut = false;
  static const TActionDeclaree Actions[1];
  static constexpr std::span<const TCascadeZYV> Cascades{};
  static TXiClientServeur<TypeCoursPrevisionnel>* TableDe(TBaseXiZYV& ABase) { return ABase.FCoursPrevisionnel; }

  void CreerSurModele(TypeCoursPrevisionnel& ACoursPrevisionnel, uint32_t& ANumeroCree) override;
  void Creer(uint32_t ANumeroNiveau, uint32_t ANumeroService, uint32_t ANumeroAlignement,
             uint32_t& ANumeroCree) override;
  void Supprimer(uint32_t ANumeroCoursPrevisionnel) override;
  void ModifierNiveau(uint32_t ANumeroCoursPrevisionnel, uint32_t ANumeroNiveau) override;
  void ModifierSurModele(uint32_t ANumeroCoursPrevisionnel, TypeCoursPrevisionnel& ACoursPrevisionnel) override;
  void CreerPourService(uint32_t ANumeroService, uint32_t ANumeroAlignement, uint32_t& ANumeroCree) override;
  void ReInitialiserSuivantDuree(uint32_t ANumeroCoursPrevisionnel, double ADureeClasse, double ADureeDedoublee,
                                 double ADureeReduite) override;

 private:
  // Empties the course's compositions, then adds those of the reduced, split and whole-class durations
  // that are above zero (plain comparisons of the reals), in that order.
  void CompositionsSelonDurees(TypeCoursPrevisionnel& ACours, TypeDuree ADureeClasse, TypeDuree ADureeDedoublee,
                               TypeDuree ADureeReduite);
};

}  // namespace nv
