// The links of a class with its subjects and its MEFs, and the head counts of the forecast classes in their
// MEFs (model/timetable/service_zyv_contrainte_matiere_classe.h, service_zyv_mef.h, service_zyv_previsionnel.h),
// on the table-service pattern over the product's base (services/shared/service_table.h), each registered
// for the product's clients (mask 2). Each table keeps one link per pair: a creation from values or a model
// repeating a pair is refused by the table.
// - `TServiceRelationClasseMatiere`: a class's subject with its weight. `Construire` links a class to each
//   subject given that it lacks (weight 1), a subject repeated or already linked skipped and a refused
//   creation absorbed; `CreerParDefautSelonCours` does so for every class from the subjects its normal
//   courses teach (those of its parts too), with no transaction of its own.
// - `TServiceRelationClasseMEF`: the MEFs of a class, plain records.
// - `TServiceRelationClassePrevMef`: a forecast class's head count in one MEF. A link created makes the
//   class's fathers of that MEF (a model alone makes nothing else); a link deleted deletes the class's
//   root services whose every subject-MEF relation is of that MEF and takes that MEF's relations from the
//   others, then gives the services that took the class's full head count the default of their root; a
//   head count changed gives those the default of their root and the services that had the class's head
//   count the new one. Each runs in one transaction with the forecast services' changes.
//
// Rights: `DQ_Classe` for the class links, `DQ_PreRentree` for the forecast-class links (their rows in the
// product base's manifest).
//
// Ownership: counted (kept alive by their proxies); the bases are borrowed. Threads: the main thread, one
// call at a time.
#pragma once

#include <cstdint>
#include <span>

#include "model/timetable/service_zyv_contrainte_matiere_classe.h"
#include "model/timetable/service_zyv_mef.h"
#include "model/timetable/service_zyv_previsionnel.h"
#include "model/timetable/table_zyv_relation_classe_matiere.h"
#include "model/timetable/table_zyv_relation_classe_mef.h"
#include "model/timetable/table_zyv_relation_classe_prev_mef.h"
#include "services/shared/service_table.h"

namespace nv {

class TServiceRelationClasseMatiere : public TServiceTable<TServiceRelationClasseMatiere, IServiceRelationClasseMatiere,
                                                           TypeRelationClasseMatiere, TServiceZYV> {
  NV_CLASSE(TServiceRelationClasseMatiere, TServiceZYV)
 public:
  using TServiceTable::TServiceTable;
  static constexpr const char* Classe = "TServiceRelationClasseMatiere";
  static constexpr uint32_t Visibilite = VisibiliteProduit;
  static constexpr bool ArticlesParDefaut = false;
  static const TActionDeclaree Actions[1];
  static constexpr std::span<const TCascadeZYV> Cascades{};
  static TXiClientServeur<TypeRelationClasseMatiere>* TableDe(TBaseXiZYV& ABase) {
    return ABase.FRelationClasseMatiere;
  }

  void CreerSurModele(TypeRelationClasseMatiere& ARelationClasseMatiere, uint32_t& ANumeroCree) override;
  void Creer(uint32_t ANumeroClasse, uint32_t ANumeroMatiere, uint32_t APoids, uint32_t& ANumeroCree) override;
  void Supprimer(uint32_t ANumeroRelationClasseMatiere) override;
  void ModifierPoids(uint32_t ANumeroRelationClasseMatiere, uint32_t APoids) override;
  void Construire(uint32_t ANumeroClasse, const TCardinalDynArray& ATableauMatieres) override;
  void CreerParDefautSelonCours() override;
};

class TServiceRelationClasseMEF
    : public TServiceTable<TServiceRelationClasseMEF, IServiceRelationClasseMEF, TypeRelationClasseMEF, TServiceZYV> {
  NV_CLASSE(TServiceRelationClasseMEF, TServiceZYV)
 public:
  using TServiceTable::TServiceTable;
  static constexpr const char* Classe = "TServiceRelationClasseMEF";
  static constexpr uint32_t Visibilite = VisibiliteProduit;
  static constexpr bool ArticlesParDefaut = false;
  static constexpr std::span<const TActionDeclaree> Actions{};
  static constexpr std::span<const TCascadeZYV> Cascades{};
  static TXiClientServeur<TypeRelationClasseMEF>* TableDe(TBaseXiZYV& ABase) { return ABase.FRelationClasseMEF; }

  void CreerSurModele(TypeRelationClasseMEF& ARelationClasseMEF, uint32_t& ANumeroCree) override;
  void Creer(uint32_t ANumeroClasse, uint32_t ANumeroMEF, uint32_t& ANumeroCree) override;
  void Supprimer(uint32_t ANumeroRelationClasseMEF) override;
};

class TServiceRelationClassePrevMef : public TServiceTable<TServiceRelationClassePrevMef, IServiceRelationClassePrevMef,
                                                           TypeRelationClassePrevMef, TServiceZYV> {
  NV_CLASSE(TServiceRelationClassePrevMef, TServiceZYV)
 public:
  using TServiceTable::TServiceTable;
  static constexpr const char* Classe = "TServiceRelationClassePrevMef";
  static constexpr uint32_t Visibilite = VisibiliteProduit;
  static constexpr bool ArticlesParDefaut = false;
  static constexpr std::span<const TActionDeclaree> Actions{};
  static constexpr std::span<const TCascadeZYV> Cascades{};
  static TXiClientServeur<TypeRelationClassePrevMef>* TableDe(TBaseXiZYV& ABase) {
    return ABase.FRelationClassePrevMef;
  }

  void CreerSurModele(TypeRelationClassePrevMef& ARelationClassePrevMef, uint32_t& ANumeroCree) override;
  void Creer(uint32_t ANumeroClassePrev, uint32_t ANumeroMEF, uint32_t AEffectif, uint32_t& ANumeroCree) override;
  void Supprimer(uint32_t ANumeroRelationClassePrevMef) override;
  void ModifierEffectif(uint32_t ANumeroRelationClassePrevMef, uint32_t AEffectif) override;
};

}  // namespace nv
