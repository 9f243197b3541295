// The weeks on which a normal course does not take place (model/timetable/service_zyv_cours.h), on the
// table-service pattern over the product's base (services/shared/service_table.h):
// - `TServiceAnnulationCours`, local to the server (the substitutes' tools call it; a client's call is
//   refused by its local-only proxy): one cancellation record per course and cause (a kind and, for an
//   absence, its number). Cancelling adds the weeks to the course's record for the cause, made when there
//   is none (nothing for no week); restoring takes them off it (nothing when the cause has no record); the
//   weeks of a span are taken off every record that has any of them. Every write goes through the direct
//   cancellation service (`IServiceAnnulationCoursDirect`), which decides what becomes of a record left
//   without weeks, inside the caller's transaction; weeks count from 1 to 52.
// - `TServiceRelationCoursSubstitut` (mask 2): the substitute course that replaces a normal course on
//   some weeks. A relation needs two live courses and at least one week (`EArgumentInvalide` with an empty
//   message otherwise, nothing made); its weeks change by a removal, then an addition, in one transaction
//   that deletes it when no week remains and carries the normal course's tag to the weeks added when it
//   held one tag on all the former ones; after every change and deletion the tags of the weeks on which
//   the normal course takes place are deleted (the tags' service, `IServiceRelationCoursEtiquette`).
//
// Rights: the substitute relations' subject is `DQ_Remplacement_Professeur`; the cancellations, local,
// have none (their rows in the product base's manifest).
//
// Ownership: counted (kept alive by their proxies); the bases are borrowed. Threads: the main thread, one
// call at a time.
#pragma once

#include <cstdint>
#include <span>

#include "model/timetable/service_zyv_cours.h"
#include "model/timetable/table_zyv_annulation_cours.h"
#include "model/timetable/table_zyv_relation_cours.h"
#include "services/shared/service_table.h"

namespace nv {

class TServiceAnnulationCours
    : public TServiceTable<TServiceAnnulationCours, IServiceAnnulationCours, TypeAnnulationCours, TServiceZYV> {
  NV_CLASSE(TServiceAnnulationCours, TServiceZYV)
 public:
  using TServiceTable::TServiceTable;
  static constexpr const char* Classe = "TServiceAnnulationCours";
  static constexpr uint32_t Visibilite = VisibiliteLocale;
  static constexpr bool ArticlesParDefaut = false;
  static TXiClientServeur<TypeAnnulationCours>* TableDe(TBaseXiZYV& ABase) { return ABase.FAnnulationCours; }

  void AnnulerCoursPourCause(uint32_t ACours, TypeGenreCauseAnnulation AGenreCauseAnnulation,
                             uint32_t ANumeroCauseAnnulation, const TypeDomaine& ADomaine) override;
  void DesannulerCoursPourCause(uint32_t ACours, TypeGenreCauseAnnulation AGenreCauseAnnulation,
                                uint32_t ANumeroCauseAnnulation, const TypeDomaine& ADomaine) override;
  void DesannulerSurDomaine(const TypeDomaine& ADomaine) override;
};

class TServiceRelationCoursSubstitut
    : public TServiceTable<TServiceRelationCoursSubstitut, IServiceRelationCoursSubstitut, TypeRelationCoursSubstitut,
                           TServiceZYV> {
  NV_CLASSE(TServiceRelationCoursSubstitut, TServiceZYV)
 public:
  using TServiceTable::TServiceTable;
  static constexpr const char* Classe = "TServiceRelationCoursSubstitut";
  static constexpr uint32_t Visibilite = VisibiliteProduit;
  static constexpr bool ArticlesParDefaut = false;
  static constexpr std::span<const TActionDeclaree> Actions{};
  static constexpr std::span<const TCascadeZYV> Cascades{};
  static TXiClientServeur<TypeRelationCoursSubstitut>* TableDe(TBaseXiZYV& ABase) {
    return ABase.FRelationCoursSubstitut;
  }

  void Creer(uint32_t ANoCoursNormal, uint32_t ANoCoursSubstitut, TypeDomaine ADomaine, uint32_t& ANumeroCree) override;
  void ModifierDomaine(uint32_t ANumeroRelation, TypeDomaine ADomaineEnleve, TypeDomaine ADomaineAjoute) override;
  void Supprimer(uint32_t ANumeroRelation) override;
};

}  // namespace nv
