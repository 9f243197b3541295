// The three relation tables around the forecast services (model/timetable/service_zyv_previsionnel.h), on the
// table-service pattern over the product's base (services/shared/service_table.h), each registered for the
// product's clients (mask 2):
// - `TServiceRelationServicesPrevisionnels`: the father-son links of the forecast-service tree. A link
//   created (from its values or a model) makes its father a father under its own father (itself when it
//   names none) and gives its son that father, its father flag kept; a link deleted makes its former son a
//   top father of its own. Each runs in one transaction with the forecast-service service's `ModifierPere`;
//   the fathers' counts of sons are the forecast-service service's business.
// - `TServiceRelationServicePrevisionnelMatiereMEF`: which subject-MEF relations a forecast service was
//   made from; a link's service or relation changed after the new one is checked (0 refused).
// - `TServiceRelationStructureServiceClassePrev`: which class structures a forecast service uses; the
//   class-structure service creates and deletes them with the structures of a service.
// Nothing depends on a link: its deletion is a single write.
//
// Rights: `DQ_PreRentree` (their rows in the product base's manifest).
//
// Ownership: counted (kept alive by their proxies); the bases are borrowed. Threads: the main thread, one
// call at a time.
#pragma once

#include <cstdint>
#include <span>

#include "model/timetable/service_zyv_previsionnel.h"
#include "model/timetable/table_zyv_relation_classe_prev_mef.h"
#include "model/timetable/table_zyv_service_previsionnel.h"
#include "model/timetable/table_zyv_structure_prv.h"
#include "services/shared/service_table.h"

namespace nv {

class TServiceRelationServicesPrevisionnels
    : public TServiceTable<TServiceRelationServicesPrevisionnels, IServiceRelationServicesPrevisionnels,
                           TypeRelationServicesPrevisionnels, TServiceZYV> {
  NV_CLASSE(TServiceRelationServicesPrevisionnels, TServiceZYV)
 public:
  using TServiceTable::TServiceTable;
  static constexpr const char* Classe = "TServiceRelationServicesPrevisionnels";
  static constexpr uint32_t Visibilite = VisibiliteProduit;
  static constexpr bool ArticlesParDefaut = false;
  static constexpr std::span<const TActionDeclaree> Actions{};
  static constexpr std::span<const TCascadeZYV> Cascades{};
  static TXiClientServeur<TypeRelationServicesPrevisionnels>* TableDe(TBaseXiZYV& ABase) {
    return ABase.FRelationServicesPrevisionnels;
  }

  void CreerSurModele(TypeRelationServicesPrevisionnels& ARelationServicesPrevisionnels,
                      uint32_t& ANumeroCree) override;
  void Creer(uint32_t ANumeroServicePere, uint32_t ANumeroServiceFils, uint32_t& ANumeroCree) override;
  void Supprimer(uint32_t ANumeroRelationServicesPrevisionnels) override;

 private:
  // The link created in one transaction, then its father and son set.
  uint32_t CreerLien(TypeRelationServicesPrevisionnels& ALien);
};

class TServiceRelationServicePrevisionnelMatiereMEF
    : public TServiceTable<TServiceRelationServicePrevisionnelMatiereMEF, IServiceRelationServicePrevisionnelMatiereMEF,
                           TypeRelationServicePrevisionnelMatiereMEF, TServiceZYV> {
  NV_CLASSE(TServiceRelationServicePrevisionnelMatiereMEF, TServiceZYV)
 public:
  using TServiceTable::TServiceTable;
  static constexpr const char* Classe = "TServiceRelationServicePrevisionnelMatiereMEF";
  static constexpr uint32_t Visibilite = VisibiliteProduit;
  static constexpr bool ArticlesParDefaut = false;
  static constexpr std::span<const TActionDeclaree> Actions{};
  static constexpr std::span<const TCascadeZYV> Cascades{};
  static TXiClientServeur<TypeRelationServicePrevisionnelMatiereMEF>* TableDe(TBaseXiZYV& ABase) {
    return ABase.FRelationServicePrevisionnelMatiereMEF;
  }

  void CreerSurModele(TypeRelationServicePrevisionnelMatiereMEF& ARelationServicePrevisionnelMatiereMEF,
                      uint32_t& ANumeroCree) override;
  void Creer(uint32_t ANumeroServicePrev, uint32_t ANumeroRelationMatiereMef, uint32_t& ANumeroCree) override;
  void Supprimer(uint32_t ANumeroRelationServicePrevisionnelMatiereMEF) override;
  void ModifierServicePrev(uint32_t ANumeroRelationServicePrevisionnelMatiereMEF, uint32_t ANumeroService) override;
  void ModifierRelationMatiereMEF(uint32_t ANumeroRelationServicePrevisionnelMatiereMEF,
                                  uint32_t ANumeroRelationMatiereMef) override;
};

class TServiceRelationStructureServiceClassePrev
    : public TServiceTable<TServiceRelationStructureServiceClassePrev, IServiceRelationStructureServiceClassePrev,
                           TypeRelationStructureServiceClassePrev, TServiceZYV> {
  NV_CLASSE(TServiceRelationStructureServiceClassePrev, TServiceZYV)
 public:
  using TServiceTable::TServiceTable;
  static constexpr const char* Classe = "TServiceRelationStructureServiceClassePrev";
  static constexpr uint32_t Visibilite = VisibiliteProduit;
  static constexpr bool ArticlesParDefaut = false;
  static constexpr std::span<const TActionDeclaree> Actions{};
  static constexpr std::span<const TCascadeZYV> Cascades{};
  static TXiClientServeur<TypeRelationStructureServiceClassePrev>* TableDe(TBaseXiZYV& ABase) {
    return ABase.FRelationStructureServiceClassePrev;
  }

  void CreerSurModele(TypeRelationStructureServiceClassePrev& ARelationStructureServiceClassePrev,
                      uint32_t& ANumeroCree) override;
  void Creer(uint32_t ANumeroStructure, uint32_t ANumeroService, uint32_t& ANumeroCree) override;
  void Supprimer(uint32_t ANumeroRelationStructureServiceClassePrev) override;
};

}  // namespace nv
