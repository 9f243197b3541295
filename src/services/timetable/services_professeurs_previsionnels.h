// The forecast teachers and their groupings (model/timetable/service_zyv_previsionnel.h), on the
// table-service pattern over the product's base (services/shared/service_table.h), each registered for the
// product's clients (mask 2). A forecast teacher is one teaching slot of an alignment subject: its
// annualised weekly duration, the teacher wished and the one the distribution proposes, its discipline and
// its distribution state; a grouping is a slot without subject whose sons (linked by
// `TypeRelationProfesseurPrevisionnel`) one teacher takes together.
// - `TServiceProfesseurPrevisionnel`:
//   - `Creer`: the duration the weighted annualised one of the course given, the discipline the wished
//     teacher's or the one the subject's services share; a wished teacher that exists gets order 1 at each
//     level of the slot's classes (a relation made by hand left alone, a missing one created) and a relation
//     to the slot's subject when he has none, in one transaction;
//   - `Supprimer`: the slot's links go first (a grouping's sons stay), then the slot; a level where no slot
//     wishing that teacher remains gets the default order 2 back (unless set by hand);
//   - `ModifierDuree` adds a delta (`InitialiserDuree` the difference with a duration): 0 writes nothing;
//     the delta climbs to every grouping above first, a duration never goes below 0, and each changed slot
//     loses its attachment, its distribution state and its proposed teacher unless its state is locked;
//   - a proposed teacher reaches every son of a grouping; `Regroupement` puts two slots under one grouping
//     (an existing grouping of either taken, or a new one whose duration is the sum, the wished and proposed
//     teachers and the discipline kept only when both agree);
//   - the wished and proposed teachers are checked (0 allowed) before any write; the plain setters check
//     nothing but the slot's existence.
// - `TServiceRelationProfesseurPrevisionnel`: a link deleted leaves its grouping with the sum of its
//   remaining sons' durations, its distribution state reset and no proposed teacher, or, when it has no son
//   left, deletes it when asked.
// Every operation writing more than one record runs in one transaction, rolled back whole on a failure.
//
// Rights: `DQ_PreRentree` (their rows in the product base's manifest), asked for the teachers a call names.
//
// Ownership: counted (kept alive by their proxies); the bases are borrowed. Threads: the main thread, one
// call at a time.
#pragma once

#include <cstdint>
#include <span>

#include "model/timetable/service_zyv_previsionnel.h"
#include "model/timetable/table_zyv_professeur_previsionnel.h"
#include "services/shared/service_table.h"

namespace nv {

class TServiceProfesseurPrevisionnel
    : public TServiceTable<TServiceProfesseurPrevisionnel, IServiceProfesseurPrevisionnel, TypeProfesseurPrevisionnel,
                           TServiceZYV> {
  NV_CLASSE(TServiceProfesseurPrevisionnel, TServiceZYV)
 public:
  using TServiceTable::TServiceTable;
  static constexpr const char* Classe = "TServiceProfesseurPrevisionnel";
  static constexpr uint32_t Visibilite = VisibiliteProduit;
  static constexpr bool ArticlesParDefaut = false;
  static const TActionDeclaree Actions[4];
  static constexpr std::span<const TCascadeZYV> Cascades{};
  static TXiClientServeur<TypeProfesseurPrevisionnel>* TableDe(TBaseXiZYV& ABase) {
    return ABase.FProfesseurPrevisionnel;
  }

  void CreerSurModele(TypeProfesseurPrevisionnel& AProfesseurPrevisionnel, uint32_t& ANumeroCree) override;
  void Creer(uint32_t ANumeroAlignementMatiere, uint32_t ANumeroCoursPrevisionnel, uint32_t ANumeroProfSouhaite,
             uint32_t& ANumeroCree) override;
  void Supprimer(uint32_t ANumeroProfesseurPrevisionnel) override;
  void ModifierSurModele(uint32_t ANumeroProfesseurPrevisionnel,
                         TypeProfesseurPrevisionnel& AProfesseurPrevisionnel) override;
  void ModifierEtatServiceEtProfs(uint32_t ANumeroProfesseurPrevisionnel, TypeEtatServiceRepart AEtatService,
                                  TypeCauseEchecRepart ACauseEchec, uint32_t ANumeroProfSouhaite,
                                  uint32_t ANumeroProfPropose) override;
  void ModifierChangementEtat(uint32_t ANumeroProfesseurPrevisionnel, bool AEstRattache,
                              TypeEtatServiceRepart AEtatService, TypeCauseEchecRepart ACauseEchec,
                              uint32_t ANumeroProfPropose) override;
  void ModifierChangementEtatProfesseurSouhaite(uint32_t ANumeroProfesseurPrevisionnel, bool AEstRattache,
                                                TypeEtatServiceRepart AEtatService, TypeCauseEchecRepart ACauseEchec,
                                                uint32_t ANumeroProfSouhaite) override;
  void ModifierProfDeLaDiscipline(uint32_t ANumeroProfesseurPrevisionnel, bool AProfDeLaDiscipline) override;
  void ModifierDiscipline(uint32_t ANumeroProfesseurPrevisionnel, uint32_t ANumeroDiscipline) override;
  void ModifierProfPropose(uint32_t ANumeroProfesseurPrevisionnel, uint32_t ANumeroProfPropose) override;
  void ModifierProfSouhaite(uint32_t ANumeroProfesseurPrevisionnel, uint32_t ANumeroProfSouhaite) override;
  void ModifierDuree(uint32_t ANumeroProfesseurPrevisionnel, double ADuree) override;
  void InitialiserDuree(uint32_t ANumeroProfesseurPrevisionnel, double ADuree) override;
  void ModifierEstRattache(uint32_t ANumeroProfesseurPrevisionnel, bool AEstRattache) override;
  void Regroupement(uint32_t ANumeroProfesseurPrevisionnel, uint32_t ANumeroProfesseurPrevARegrouper) override;

 private:
  // The wished teacher's levels and subject put in step with a new slot.
  void RelationsDuProfesseurSouhaite(uint32_t ASlot, uint32_t AProfesseur);
  // A grouping of two slots that are neither groupings nor under the same grouping.
  void NouveauRegroupement(const TypeProfesseurPrevisionnel& AF, uint32_t ANumeroF,
                           const TypeProfesseurPrevisionnel& AG, uint32_t ANumeroG);
};

class TServiceRelationProfesseurPrevisionnel
    : public TServiceTable<TServiceRelationProfesseurPrevisionnel, IServiceRelationProfesseurPrevisionnel,
                           TypeRelationProfesseurPrevisionnel, TServiceZYV> {
  NV_CLASSE(TServiceRelationProfesseurPrevisionnel, TServiceZYV)
 public:
  using TServiceTable::TServiceTable;
  static constexpr const char* Classe = "TServiceRelationProfesseurPrevisionnel";
  static constexpr uint32_t Visibilite = VisibiliteProduit;
  static constexpr bool ArticlesParDefaut = false;
  static constexpr std::span<const TActionDeclaree> Actions{};
  static constexpr std::span<const TCascadeZYV> Cascades{};
  static TXiClientServeur<TypeRelationProfesseurPrevisionnel>* TableDe(TBaseXiZYV& ABase) {
    return ABase.FRelationProfesseurPrevisionnel;
  }

  void CreerSurModele(TypeRelationProfesseurPrevisionnel& ARelationProfesseurPrevisionnel,
                      uint32_t& ANumeroCree) override;
  void Creer(uint32_t ANumeroPere, uint32_t ANumeroFils, uint32_t& ANumeroCree) override;
  void Supprimer(uint32_t ANumeroRelationProfesseurPrevisionnel, bool ASupprimerProfPereSiBesoin) override;
  IPtr<IResultat> SupprimerTableau(const TCardinalDynArray& ATableauRelations, TypeOptionOperationTableau AOption,
                                   bool ASupprimerProfPereSiBesoin) override;
};

}  // namespace nv
