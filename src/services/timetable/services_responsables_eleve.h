// The links of the pupils to their responsibles (model/timetable/service_zyv_responsables_eleve.h), on the
// table-service pattern over the product's base (services/shared/service_table.h):
// - `TServiceResponsablesEleve`, registered for the product's clients (mask 2): one link record per pupil
//   naming its two responsibles (shared responsible table), their family links, convocation and
//   information flags, and whether they are met apart. A responsible set in one slot while the other slot
//   holds it already is refused (an error result of the links' table with an empty message), nothing
//   written; 0 empties a slot and changes nothing else of it. `AffecterResponsableParDefautA` takes a
//   responsible out of a link: the link goes when that responsible was its only one, else the slot is
//   emptied; a responsible of neither slot changes nothing; it opens no transaction of its own.
// - `TServiceResponsablesEleveGEP`, local to the server (its proxy refuses every remote call): the same
//   kind of link for the national pupils, kept in memory only; a link's deletion first unlinks the
//   national pupils pointing to it, in one transaction.
// The setters check the record they set (0 allowed) before reading the link; a dead link raises "Article
// inexistant".
//
// Rights: the responsibles' subject (`DQ_Responsable`, the row in the product base's manifest); taking a
// responsible out counts as a modification. The local service declares none.
//
// Ownership: counted (kept alive by their proxies); the bases are borrowed. Threads: the main thread, one
// call at a time.
#pragma once

#include <cstdint>
#include <span>

#include "model/timetable/service_zyv_responsables_eleve.h"
#include "model/timetable/table_zyv_eleve.h"
#include "model/timetable/table_zyv_eleve_gep.h"
#include "services/shared/service_table.h"

namespace nv {

class TServiceResponsablesEleve
    : public TServiceTable<TServiceResponsablesEleve, IServiceResponsablesEleve, TypeResponsablesEleve, TServiceZYV> {
  NV_CLASSE(TServiceResponsablesEleve, TServiceZYV)
 public:
  using TServiceTable::TServiceTable;
  static constexpr const char* Classe = "TServiceResponsablesEleve";
  static constexpr uint32_t Visibilite = VisibiliteProduit;
  static constexpr bool ArticlesParDefaut = false;
  static const TActionDeclaree Actions[2];
  static constexpr std::span<const TCascadeZYV> Cascades{};
  static TXiClientServeur<TypeResponsablesEleve>* TableDe(TBaseXiZYV& ABase) { return ABase.FResponsablesEleve; }

  void CreerSurModele(TypeResponsablesEleve& AResponsablesEleve, uint32_t& ANumeroCree) override;
  void Creer(uint32_t ANumeroEleve, uint32_t& ANumeroCree) override;
  void Supprimer(uint32_t ANumeroResponsablesEleve) override;
  void ModifierResponsable1(uint32_t ANumeroResponsablesEleve, uint32_t ANumeroResponsable1) override;
  void ModifierResponsable2(uint32_t ANumeroResponsablesEleve, uint32_t ANumeroResponsable2) override;
  void ModifierLienParente1(uint32_t ANumeroResponsablesEleve, uint32_t ANumeroLienParente1) override;
  void ModifierLienParente2(uint32_t ANumeroResponsablesEleve, uint32_t ANumeroLienParente2) override;
  void ModifierRencontresSeparees(uint32_t ANumeroResponsablesEleve, bool ARencontresSeparees) override;
  void ModifierResponsable1Convoque(uint32_t ANumeroResponsablesEleve, bool AResponsable1Convoque) override;
  void ModifierResponsable2Convoque(uint32_t ANumeroResponsablesEleve, bool AResponsable2Convoque) override;
  void ModifierDestinataireInfosEleve1(uint32_t ANumeroResponsablesEleve, bool ADestinataireInfosEleve1) override;
  void ModifierDestinataireInfosEleve2(uint32_t ANumeroResponsablesEleve, bool ADestinataireInfosEleve2) override;
  void ModifierNumeroEREGEP(uint32_t ANumeroResponsablesEleve, uint32_t ANumeroEREGEP) override;
  void AffecterResponsableParDefautA(uint32_t ANumeroResponsablesEleve, uint32_t ANumeroResponsable) override;

 private:
  // Slot ASlot (1 or 2) given responsible AResponsable, unless the other slot holds it.
  void ModifierResponsable(uint32_t ANumeroResponsablesEleve, uint32_t AResponsable, int ASlot);
};

class TServiceResponsablesEleveGEP : public TServiceTable<TServiceResponsablesEleveGEP, IServiceResponsablesEleveGEP,
                                                          TypeResponsablesEleveGEP, TServiceZYV> {
  NV_CLASSE(TServiceResponsablesEleveGEP, TServiceZYV)
 public:
  using TServiceTable::TServiceTable;
  static constexpr const char* Classe = "TServiceResponsablesEleveGEP";
  static constexpr uint32_t Visibilite = VisibiliteLocale;
  static constexpr bool ArticlesParDefaut = false;
  static constexpr std::span<const TCascadeZYV> Cascades{};
  static TXiClientServeur<TypeResponsablesEleveGEP>* TableDe(TBaseXiZYV& ABase) { return ABase.FResponsablesEleveGEP; }

  void CreerSurModele(TypeResponsablesEleveGEP& AResponsablesEleveGEP, uint32_t& ANumeroCree) override;
  void Creer(uint32_t ANumeroEREGEP, uint32_t& ANumeroCree) override;
  void Supprimer(uint32_t ANumeroResponsablesEleveGEP) override;
  IPtr<IResultat> SupprimerTous(TypeOptionOperationTableau AOption) override;
  void ModifierResponsableGEP1(uint32_t ANumeroResponsablesEleveGEP, uint32_t ANumeroResponsableGEP1) override;
  void ModifierResponsableGEP2(uint32_t ANumeroResponsablesEleveGEP, uint32_t ANumeroResponsableGEP2) override;
  void ModifierLienParente1(uint32_t ANumeroResponsablesEleveGEP, uint32_t ANumeroLienParente1) override;
  void ModifierLienParente2(uint32_t ANumeroResponsablesEleveGEP, uint32_t ANumeroLienParente2) override;
};

}  // namespace nv
