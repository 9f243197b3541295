// The rooms and the rooms of the national data, on the table-service pattern of the shared tables
// (services/shared/service_table.h), both registered for every client (mask 10):
// - `TServiceSalle`: a room is a single room or a group of rooms (its members linked by the room-group
//   relations, groups inside groups). A deletion, in one transaction: a group inside a group hands its
//   direct members to that parent after its present members (priorities following the parent's highest),
//   a top group frees them; the room leaves its own group, every course, the meeting sessions'
//   teachers' rooms, its availabilities, violations (one by one, through the product base's list),
//   modification dates, publications and, as a group, its resources' priorities. A new number of
//   occurrences is judged first (services/shared/groupes_de_salles.h: 5 to 13 refuse it, "Modification
//   impossible"); down to one it takes the group's priorities away, up from one in no group it computes
//   them. A capacity is refused above a non-zero capacity of a room of the group or below that of an
//   enclosing group (0 always accepted). A new site goes to every member of a room of several
//   occurrences. The empty room is neither modified nor deleted.
// - `TServiceSalleGEP`: the national rooms (name kept to 15 characters); a deletion unlinks the rooms
//   that point to it, then deletes it, in one transaction (a failure leaves every room linked). The
//   number given to `ModifierNom` travels as a plain value.
//
// Rights: the rooms' subject (`DQ_Salle`), their occurrences and capacity under `DQ_Salle_Caracteristique`
// (their rows in the shared base's manifest).
//
// Ownership: counted (kept alive by their proxies); the bases are borrowed. Threads: the main thread, one
// call at a time.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "model/params/service_drv_personnes_salles.h"
#include "model/shared/table_drv_salle.h"
#include "model/shared/table_drv_salle_gep.h"
#include "model/timetable/service_drv_nomenclatures_gep.h"
#include "services/shared/service_table.h"

namespace nv {

class TServiceSalle : public TServiceTable<TServiceSalle, IServiceSalle, TypeSalle> {
  NV_CLASSE(TServiceSalle, TServiceDravon)
 public:
  using TServiceTable::TServiceTable;
  static constexpr const char* Classe = "TServiceSalle";
  static constexpr uint32_t Visibilite = VisibiliteCommune;
  static constexpr bool ArticlesParDefaut = true;
  static constexpr std::span<const TActionDeclaree> Actions{};
  static const TSujetDeclare Sujets[4];
  static constexpr std::span<const TCascadeDeclaree> Cascades{};
  static TXiClientServeur<TypeSalle>* TableDe(TBaseXiDrv& ABase) { return ABase.FSalle; }

  void CreerSurModele(TypeSalle& ASalle, uint32_t& ANumeroCree) override;
  void Creer(const std::string& ANom, uint32_t& ANumeroCree) override;
  void Supprimer(uint32_t ANumeroSalle) override;
  IPtr<IResultat> SupprimerToutes(TypeOptionOperationTableau AOption) override;
  void ModifierNom(uint32_t ANumeroSalle, const std::string& ANom) override;
  void ModifierNombreDOccurences(uint32_t ANumeroSalle, uint32_t ANombreDOccurences) override;
  void ModifierCapacite(uint32_t ANumeroSalle, uint32_t ACapacite) override;
  void ModifierSite(uint32_t ANumeroSalle, uint32_t ANumeroSite) override;
  void ModifierGEPSalle(uint32_t ANumeroSalle, uint32_t ANumeroSalleGEP) override;
  void ModifierInfos(uint32_t ANumeroSalle, const std::string& AInfos) override;
  void ModifierEmailResponsable(uint32_t ANumeroSalle, const std::string& AEmailResponsable) override;
};

class TServiceSalleGEP : public TServiceTable<TServiceSalleGEP, IServiceSalleGEP, TypeSalleGEP> {
  NV_CLASSE(TServiceSalleGEP, TServiceDravon)
 public:
  using TServiceTable::TServiceTable;
  static constexpr const char* Classe = "TServiceSalleGEP";
  static constexpr uint32_t Visibilite = VisibiliteCommune;
  static constexpr bool ArticlesParDefaut = false;
  static constexpr std::span<const TActionDeclaree> Actions{};
  static constexpr std::span<const TCascadeDeclaree> Cascades{};
  static TXiClientServeur<TypeSalleGEP>* TableDe(TBaseXiDrv& ABase) { return ABase.FSalleGEP; }

  void CreerSurModele(TypeSalleGEP& ASalleGEP, uint32_t& ANumeroCree) override;
  void Creer(const std::string& ANom, uint32_t& ANumeroCree) override;
  void Supprimer(uint32_t ANumeroSalleGEP) override;
  void ModifierNom(uint32_t ANumeroSalleGEP, const std::string& ANom) override;
  void ModifierTraite(uint32_t ANumeroSalleGEP, bool ATraite) override;
};

}  // namespace nv
