// The violations and the precision entries of the product's base (model/timetable/service_zyv_assouplissement.h,
// service_zyv_saisie_precision.h), on the table-service pattern over the product's base
// (services/shared/service_table.h), each registered for the product's clients (mask 2):
// - `TServiceViolation`: the violations the placement engine finds, written as the caller gives them,
//   and their links to the courses taking part. A link's father courses are derived, and written back
//   into the record given: the master course's father (`FNumeroCoursPere`) from the course, and the
//   accomplice's father (`FContribution.FNumeroPereDeCompliceEsclave`) from the accomplice when there is
//   one (with none, the value sent is kept). A course that is no child is its own father, as the course
//   table keeps it (a course holding no father, 0, counts as its own father: a link's father may not be
//   0). A violation is deleted with its links, one by one, then itself, in one transaction that any
//   refusal rolls back whole.
// - `TServiceSaisiePrecision`: the precision entries of complex courses, created from a model, deleted
//   alone, by arrays or all at once, and changed field by field (form, imposed partition, subject,
//   alternation, weighting: no check but the entry's existence and the new value's reference) or
//   whole on a model, which keeps the stored entry's ident whatever the model carries. Nothing depends
//   on an entry.
// Apart from a violation's deletion, no method opens a transaction: each writes one record.
//
// Rights: the violations' subject is `DQ_Cours_Place`, the precision entries' `DQ_Cours_Precision` (their
// rows in the product base's manifest).
//
// Ownership: counted (kept alive by their proxies); the bases are borrowed. Threads: the main thread, one
// call at a time.
#pragma once

#include <cstdint>
#include <span>

#include "model/timetable/service_zyv_assouplissement.h"
#include "model/timetable/service_zyv_saisie_precision.h"
#include "model/timetable/table_zyv_saisie_precision.h"
#include "model/timetable/table_zyv_violation.h"
#include "services/shared/service_table.h"

namespace nv {

class TServiceViolation : public TServiceTable<TServiceViolation, IServiceViolation, TypeViolation, TServiceZYV> {
  NV_CLASSE(TServiceViolation, TServiceZYV)
 public:
  using TServiceTable::TServiceTable;
  static constexpr const char* Classe = "TServiceViolation";
  static constexpr uint32_t Visibilite = VisibiliteProduit;
  static constexpr bool ArticlesParDefaut = false;
  static constexpr std::span<const TActionDeclaree> Actions{};
  static constexpr std::span<const TCascadeZYV> Cascades{};
  static TXiClientServeur<TypeViolation>* TableDe(TBaseXiZYV& ABase) { return ABase.FViolation; }

  void CreerViolationSurModele(TypeViolation& AViolation, uint32_t& ANumeroCree) override;
  void ModifierViolationSurModele(uint32_t ANumeroViolation, TypeViolation& AViolation) override;
  void SupprimerViolation(uint32_t ANumeroViolation) override;
  void CreerRelationViolationCoursSurModele(TypeRelationViolationCours& ARelation, uint32_t& ANumeroCree) override;
  void ModifierRelationViolationCoursSurModele(uint32_t ANumeroRelationViolationCours,
                                               TypeRelationViolationCours& ARelation) override;
  void SupprimerRelationViolationCours(uint32_t ANumeroRelationViolationCours) override;

 private:
  // The father courses of the link, from its course and its accomplice.
  void DeriverPeres(TypeRelationViolationCours& ARelation);
};

class TServiceSaisiePrecision
    : public TServiceTable<TServiceSaisiePrecision, IServiceSaisiePrecision, TypeSaisiePrecision, TServiceZYV> {
  NV_CLASSE(TServiceSaisiePrecision, TServiceZYV)
 public:
  using TServiceTable::TServiceTable;
  static constexpr const char* Classe = "TServiceSaisiePrecision";
  static constexpr uint32_t Visibilite = VisibiliteProduit;
  static constexpr bool ArticlesParDefaut = false;
  static constexpr std::span<const TActionDeclaree> Actions{};
  static constexpr std::span<const TCascadeZYV> Cascades{};
  static TXiClientServeur<TypeSaisiePrecision>* TableDe(TBaseXiZYV& ABase) { return ABase.FSaisiePrecision; }

  void CreerSurModele(TypeSaisiePrecision& ASaisiePrecision, uint32_t& ANumeroCree) override;
  void Supprimer(uint32_t ANumeroSaisiePrecision) override;
  IPtr<IResultat> SupprimerToutes(TypeOptionOperationTableau AOption) override;
  void ModifierFormePrecision(uint32_t ANumeroSaisiePrecision, TypeFormePrecision AFormePrecision) override;
  void ModifierPartition(uint32_t ANumeroSaisiePrecision, uint32_t ANumeroPartitionImposee) override;
  void ModifierMatiere(uint32_t ANumeroSaisiePrecision, uint32_t ANumeroMatiere) override;
  void ModifierAlternance(uint32_t ANumeroSaisiePrecision, uint32_t ANumeroAlternance) override;
  void ModifierPonderation(uint32_t ANumeroSaisiePrecision, uint32_t ANumeroPonderation) override;
  void ModifierSurModele(uint32_t ANumeroSaisiePrecision, TypeSaisiePrecision& ASaisiePrecision) override;

 private:
  // A field of the entry changed: the entry read (a missing one refused), then written back.
  template <class F>
  void ModifierChamp(uint32_t ANumero, F AModifier) {
    ModifierStandard(ANumero, AModifier, TypeVerificationModification::Aucune);
  }
};

}  // namespace nv
