// The national courses of study and the teaching modalities of the product's base
// (model/timetable/service_zyv_mef.h, service_zyv_vocabulaire.h), on the table-service pattern over the
// product's base (services/shared/service_table.h), each registered for the product's clients (mask 2):
// - `TServiceMEF`: the MEFs, their codes and labels cut to their fields' capacities. A MEF is deleted, in one
//   transaction, after its pupils of either year lose it and its class links, subject-MEF relations (each
//   with its structures, forecast services and daughters) and forecast-class links are deleted through
//   their services. A new level gives each of its relations its structures again (a deactivated relation
//   and a mother with daughters left out); a new head count is given to the relations that had the former
//   one, a relation whose head count was set apart keeping it.
// - `TServiceModalite`: the course modalities. The empty and the general-course modalities are the
//   table's default records, neither deleted nor given another code (their label may change). A modality
//   is deleted after its courses are given the general-course modality over every week.
//   `TraiterCorrespondances` matches the table with the national modalities in one transaction: a modality
//   not already matched by code (compared without case) takes the national one of its code, else the
//   national "CG", else loses its national modality; the national ones so taken are marked treated; then
//   each national modality still untreated gets a local one of its code (an empty label), or is given to
//   the local one of its code that has none. The national modalities of that second pass are not marked
//   treated.
//
// Rights: `DQ_PreRentree` for the MEFs, `DQ_Matiere` for the modalities (their rows in the product base's
// manifest).
//
// Ownership: counted (kept alive by their proxies); the bases are borrowed. Threads: the main thread, one
// call at a time.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "model/timetable/service_zyv_mef.h"
#include "model/timetable/service_zyv_vocabulaire.h"
#include "model/timetable/table_zyv_mef.h"
#include "model/timetable/table_zyv_modalite.h"
#include "services/shared/service_table.h"

namespace nv {

class TServiceMEF : public TServiceTable<TServiceMEF, IServiceMEF, TypeMEF, TServiceZYV> {
  NV_CLASSE(TServiceMEF, TServiceZYV)
 public:
  using TServiceTable::TServiceTable;
  static constexpr const char* Classe = "TServiceMEF";
  static constexpr uint32_t Visibilite = VisibiliteProduit;
  static constexpr bool ArticlesParDefaut = false;
  static constexpr std::span<const TActionDeclaree> Actions{};
  // Its pupils of the current, then of the previous year, its class links, its subject-MEF relations,
  // its forecast-class links.
  static const TCascadeZYV Cascades[5];
  static TXiClientServeur<TypeMEF>* TableDe(TBaseXiZYV& ABase) { return ABase.FMEF; }

  void CreerSurModele(TypeMEF& AMEF, uint32_t& ANumeroCree) override;
  void Creer(const std::string& ACode, const std::string& ACode2, const std::string& ALibelle,
             const std::string& ALibelleLong, bool ACreationManuelle, uint32_t& ANumeroCree) override;
  void Supprimer(uint32_t ANumeroMEF) override;
  void ModifierLibelleLong(uint32_t ANumeroMEF, const std::string& ALibelleLong) override;
  void ModifierNiveau(uint32_t ANumeroMEF, uint32_t ANumeroNiveau) override;
  void ModifierMEFGEP(uint32_t ANumeroMEF, uint32_t ANumeroMEFGEP) override;
  void ModifierEffectifParClasse(uint32_t ANumeroMEF, uint32_t AEffectifParClasse) override;
  void ModifierEffectif(uint32_t ANumeroMEF, uint32_t AEffectifMEF) override;
  void ModifierCode(uint32_t ANumeroMEF, const std::string& ACode) override;
  void ModifierCode2(uint32_t ANumeroMEF, const std::string& ACode2) override;

 private:
  // The structures of the MEF's relations detached and made again for its level.
  void RecreerStructuresDesRelationsDuMEF(uint32_t ANumeroMEF);
};

class TServiceModalite : public TServiceTable<TServiceModalite, IServiceModalite, TypeModalite, TServiceZYV> {
  NV_CLASSE(TServiceModalite, TServiceZYV)
 public:
  using TServiceTable::TServiceTable;
  static constexpr const char* Classe = "TServiceModalite";
  static constexpr uint32_t Visibilite = VisibiliteProduit;
  static constexpr bool ArticlesParDefaut = true;
  static const TActionDeclaree Actions[1];
  static constexpr std::span<const TCascadeZYV> Cascades{};
  static TXiClientServeur<TypeModalite>* TableDe(TBaseXiZYV& ABase) { return ABase.FModalite; }

  void CreerSurModele(TypeModalite& AModalite, uint32_t& ANumeroCree) override;
  void Creer(uint32_t ANumeroModaliteGEP, const std::string& ACode, const std::string& ALibelle,
             uint32_t& ANumeroCree) override;
  void Supprimer(uint32_t ANumeroModalite) override;
  void ModifierGEPModalite(uint32_t ANumeroModalite, uint32_t ANumeroModaliteGEP) override;
  void ModifierCode(uint32_t ANumeroModalite, const std::string& ACode) override;
  void ModifierLibelle(uint32_t ANumeroModalite, const std::string& ALibelle) override;
  void TraiterCorrespondances() override;
};

}  // namespace nv
