// The two link tables around the subject-MEF relations (model/timetable/service_zyv_previsionnel.h), on the
// table-service pattern over the product's base (services/shared/service_table.h), each registered for the
// product's clients (mask 2):
// - `TServiceRelationRelationsMatiereMEF`: the link of a mother relation to one of its daughters. A link
//   created (from its values or a model) makes the mother a mother of itself, even when it was the daughter
//   of another, and gives the daughter that mother; a link deleted makes its daughter a mother of itself
//   (the mother, with no link left, a mother without daughter). Each runs in one transaction with the
//   relations' service's `ModifierRelationMere`, so that the link table and the relations' field never
//   disagree.
// - `TServiceRelationStructureMatiereMEF`: the link of a level structure of the forecast to a subject-MEF
//   relation. Detaching a link deletes the structure when this was its only relation (the structure's
//   cascade taking the link), the link alone otherwise; a link's structure or relation changed after the
//   new one is checked (0 refused). None of its methods opens a transaction of its own.
//
// Rights: `DQ_PreRentree` (their rows in the product base's manifest).
//
// Ownership: counted (kept alive by their proxies); the bases are borrowed. Threads: the main thread, one
// call at a time.
#pragma once

#include <cstdint>
#include <span>

#include "model/timetable/service_zyv_previsionnel.h"
#include "model/timetable/table_zyv_mef.h"
#include "model/timetable/table_zyv_structure_prv.h"
#include "services/shared/service_table.h"

namespace nv {

class TServiceRelationRelationsMatiereMEF
    : public TServiceTable<TServiceRelationRelationsMatiereMEF, IServiceRelationRelationsMatiereMEF,
                           TypeRelationRelationsMatiereMEF, TServiceZYV> {
  NV_CLASSE(TServiceRelationRelationsMatiereMEF, TServiceZYV)
 public:
  using TServiceTable::TServiceTable;
  static constexpr const char* Classe = "TServiceRelationRelationsMatiereMEF";
  static constexpr uint32_t Visibilite = VisibiliteProduit;
  static constexpr bool ArticlesParDefaut = false;
  static constexpr std::span<const TActionDeclaree> Actions{};
  static constexpr std::span<const TCascadeZYV> Cascades{};
  static TXiClientServeur<TypeRelationRelationsMatiereMEF>* TableDe(TBaseXiZYV& ABase) {
    return ABase.FRelationRelationsMatiereMEF;
  }

  void CreerSurModele(TypeRelationRelationsMatiereMEF& ARelationRelationsMatiereMEF, uint32_t& ANumeroCree) override;
  void Creer(uint32_t ANumeroRelationMere, uint32_t ANumeroRelationFille, uint32_t& ANumeroCree) override;
  void Supprimer(uint32_t ANumeroRelationRelationsMatiereMEF) override;

 private:
  // The link created in one transaction, then its mother and daughter set.
  uint32_t CreerLien(TypeRelationRelationsMatiereMEF& ALien);
};

class TServiceRelationStructureMatiereMEF
    : public TServiceTable<TServiceRelationStructureMatiereMEF, IServiceRelationStructureMatiereMEF,
                           TypeRelationStructureMatiereMEF, TServiceZYV> {
  NV_CLASSE(TServiceRelationStructureMatiereMEF, TServiceZYV)
 public:
  using TServiceTable::TServiceTable;
  static constexpr const char* Classe = "TServiceRelationStructureMatiereMEF";
  static constexpr uint32_t Visibilite = VisibiliteProduit;
  static constexpr bool ArticlesParDefaut = false;
  static const TActionDeclaree Actions[2];
  static constexpr std::span<const TCascadeZYV> Cascades{};
  static TXiClientServeur<TypeRelationStructureMatiereMEF>* TableDe(TBaseXiZYV& ABase) {
    return ABase.FRelationStructureMatiereMEF;
  }

  void CreerSurModele(TypeRelationStructureMatiereMEF& ARelationStructureMatiereMEF, uint32_t& ANumeroCree) override;
  void Creer(uint32_t ANumeroStructure, uint32_t ANumeroRelation, uint32_t& ANumeroCree) override;
  void Supprimer(uint32_t ANumeroRelationStructureMatiereMEF) override;
  void DetacherStructure(uint32_t ANumeroRelationStructureMatiereMEF) override;
  void ModifierStructure(uint32_t ANumeroRelationStructureMatiereMEF, uint32_t ANumeroStructure) override;
  void ModifierRelationMatiereMEF(uint32_t ANumeroRelationStructureMatiereMEF,
                                  uint32_t ANumeroRelationMatiereMEF) override;
};

}  // namespace nv
