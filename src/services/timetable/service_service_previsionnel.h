// The forecast services (`TServiceServicePrevisionnel`, model/timetable/service_zyv_previsionnel.h
// `IServiceServicePrevisionnel`), on the table-service pattern over the product's base
// (services/shared/service_table.h), registered for the product's clients (mask 2). A forecast service is
// a subject taught to a forecast class next year with three weekly durations (whole class, split class,
// reduced group); services form trees (a father carries the totals, its sons the pieces; a grouping has
// fathers as sons), and a plain son is taught alone with a forecast course of its own or inside an
// alignment. The service keeps the tree, the forecast courses, the alignments, the forecast teachers'
// durations and the class structures consistent by calling their services inside its own transaction:
// - records: a deletion takes the whole subtree with the courses, alignments and subject-MEF links; a
//   father losing its last plain son is deactivated (its class structures gone), a grouping losing its
//   last sub-father becomes a plain father again (its automatic sons and structures made again);
//   (de)activation follows down to every son, the alignment and the class structures;
// - propagation: a change of the discipline, weighting, election modality or subject of a father passes to
//   each son not made by hand, recursively; the head count passes to every son, the marker 0xFFFFFF9B (-101)
//   standing for the default head count of the service's root, resolved for each;
// - durations (`Actualisation*`): a change of one kind on a father is given to its first automatic son with
//   a positive duration of that kind, or to a new son; a plain son ends with that kind alone (deleted at
//   zero, left alone when made by hand); the course, the teachers' durations and the class structures
//   follow; `ActualisationDuree` with the durations already stored does nothing at all;
// - alignments: a son that must be aligned gets an alignment of its own (its course moved to it, one
//   teacher without wish), leaves it (getting a course of its own back) or is detached into a copy of it;
// - creation from the subject-MEF relations of a forecast class, reusing an equivalent father when one
//   exists; sons by duration kind; groupings.
// A father that nothing uses is never created twice for the same relation: when no father is found for a
// relation already linked to a service of the class, nothing is created.
//
// `FDesactivationForcee` (set by `ForcerDesactivationServicesCrees`) makes every father created from a
// class-MEF relation deactivated; it belongs to the base's one service object, so it holds for every
// client's calls until it is set again.
//
// Every operation that writes more than one record runs in one transaction nested in the caller's, rolled
// back whole (re-raised) on any failure; a single setter writes one record.
//
// Rights: `DQ_PreRentree` (its row in the product base's manifest).
//
// Ownership: counted (kept alive by its proxy); the bases are borrowed. Threads: the main thread, one call at
// a time.
#pragma once

#include <cstdint>
#include <span>

#include "model/shared/table_drv_division_gep.h"
#include "model/timetable/service_zyv_previsionnel.h"
#include "model/timetable/table_zyv_service_previsionnel.h"
#include "model/timetable/types_cours.h"
#include "services/shared/service_table.h"

namespace nv {

// The head count that stands for the default head count of the service's root.
inline constexpr uint32_t EffectifParDefautDeLAncetre = 0xFFFFFF9Bu;

class TServiceServicePrevisionnel : public TServiceTable<TServiceServicePrevisionnel, IServiceServicePrevisionnel,
                                                         TypeServicePrevisionnel, TServiceZYV> {
  NV_CLASSE(TServiceServicePrevisionnel, TServiceZYV)
 public:
  using TServiceTable::TServiceTable;
  static constexpr const char* Classe = "TServiceServicePrevisionnel";
  static constexpr uint32_t Visibilite = VisibiliteProduit;
  static constexpr bool ArticlesParDefaut = false;
  static const TActionDeclaree Actions[8];
  static constexpr std::span<const TCascadeZYV> Cascades{};
  static TXiClientServeur<TypeServicePrevisionnel>* TableDe(TBaseXiZYV& ABase) { return ABase.FServicePrevisionnel; }

  // --- records, propagation (service_service_previsionnel.cpp) ---
  void CreerSurModele(TypeServicePrevisionnel& AServicePrevisionnel, uint32_t& ANumeroCree) override;
  void Supprimer(uint32_t ANumeroServicePrevisionnel) override;
  void ModifierDesactive(uint32_t ANumeroServicePrevisionnel, bool ADesactive) override;
  void ModifierAlignementMatierePrevisionnel(uint32_t ANumeroServicePrevisionnel,
                                             uint32_t ANumeroAlignementMatiere) override;
  void ModifierDiscipline(uint32_t ANumeroServicePrevisionnel, uint32_t ANumeroDiscipline) override;
  void ModifierEffectif(uint32_t ANumeroServicePrevisionnel, uint32_t AEffectif) override;
  void ModifierPonderation(uint32_t ANumeroServicePrevisionnel, uint32_t ANumeroPonderation) override;
  void ModifierModaliteDElection(uint32_t ANumeroServicePrevisionnel,
                                 TypeModaliteDElection AModaliteDElection) override;
  void ModifierMatiere(uint32_t ANumeroServicePrevisionnel, uint32_t ANumeroMatiere) override;
  void ModifierCreationManuelle(uint32_t ANumeroServicePrevisionnel, bool ACreationManuelle) override;
  void ModifierNombreDeFils(uint32_t ANumeroServicePrevisionnel, uint32_t ANombreDeFils) override;
  void ModifierSurModele(uint32_t ANumeroServicePrevisionnel, TypeServicePrevisionnel& AServicePrevisionnel) override;
  void ForcerDesactivationServicesCrees(bool ADesactivationForcee) override {
    FDesactivationForcee = ADesactivationForcee;
  }

  // --- durations (service_service_previsionnel_durees.cpp) ---
  void ActualisationDureeClasseEntiere(uint32_t ANumeroServicePrevisionnel, double ADureeClasseEntiere) override;
  void ActualisationDureeDedoublee(uint32_t ANumeroServicePrevisionnel, double ADureeDedoublee) override;
  void ActualisationDureeReduite(uint32_t ANumeroServicePrevisionnel, double ADureeReduite) override;
  void ActualisationDuree(uint32_t ANumeroServicePrevisionnel, double ADureeClasse, double ADureeDedoublee,
                          double ADureeReduite) override;

  // --- alignments (service_service_previsionnel_alignements.cpp) ---
  void CreerAlignement(uint32_t ANumeroServicePrevisionnel) override;
  void SupprimerAlignement(uint32_t ANumeroServicePrevisionnel) override;
  void DetacherDAlignement(uint32_t ANumeroServicePrevisionnel, bool AConserverProfesseurs) override;

  // --- fathers, sons, groupings, creation from the MEF (service_service_previsionnel_creation.cpp) ---
  void ModifierPere(uint32_t ANumeroServicePrevisionnel, bool AEstPere, uint32_t ANumeroServicePere) override;
  void CreerServicesPrevisionnelSelonRelationMatiereMEFPourClassePrev(uint32_t ANumeroRelationMatiereMEF,
                                                                      uint32_t ANumeroClassePrev, bool ADesactive,
                                                                      uint32_t& ANumeroCree) override;
  void CreerServicesPrevisionnelSelonRelationClassePrevMEF(uint32_t ANumeroRelationClassePrevMEF,
                                                           uint32_t ANumeroRelationMatiereMEF) override;
  void CreerDeMEFPourClassePrev(uint32_t ANumeroMEF, uint32_t ANumeroClassePrev) override;
  void CreerServicePrevFilsEnGroupe(uint32_t ANumeroServicePere, double ADuree, uint32_t AEffectif,
                                    TypeGenreDureePrev AGenreDuree, bool ACreationManuelle,
                                    uint32_t& ANumeroCree) override;
  void CreerServicesPrevFilsDePere(uint32_t ANumeroServicePrevisionnel, bool ACreationManuelle) override;
  void CreerRegroupement(uint32_t ANumeroServicePrevisionnel) override;

  bool DesactivationForcee() const { return FDesactivationForcee; }

 private:
  // The service of interface I on the base's proxy list.
  template <class I>
  IPtr<I> Service() {
    return ServiceDeListe<I>(ListeProxies());
  }
  // The direct sons of a father, ascending.
  TCardinalDynArray FilsDirects(uint32_t ANumero);
  // The direct sons not made by hand, ascending.
  TCardinalDynArray FilsAutomatiques(uint32_t ANumero);
  // The service's subject-MEF links deleted through their service.
  void SupprimerRelationsMatiereMEF(uint32_t ANumero);
  // The class structures of every kind of a service created, or deleted.
  void CreerStructures(uint32_t ANumero);
  void SupprimerStructures(uint32_t ANumero);

  // A8 for one kind (no transaction of its own: the caller's).
  void ActualisationDureeDuGenre(uint32_t ANumero, TypeGenreDureePrev AGenre, double AValeur);
  // A10: the class structures of one kind follow a change from AAncienne to ANouvelle.
  void SynchroniserStructureClassePrevDuGenre(uint32_t ANumero, TypeGenreDureePrev AGenre, TypeDuree ANouvelle,
                                              TypeDuree AAncienne);
  // A12: the course and its teachers follow the service's durations.
  void ReporterDureesSurCoursPrevisionnel(uint32_t ANumero);

  // Refuses a service that is not a plain father (not a father, or a grouping) before anything is written.
  static void VerifierPereSimple(const TypeServicePrevisionnel& AService);
  // A18 step 3: the first acceptable father of the class for the relation; 0 when none.
  uint32_t PereEquivalent(uint32_t ANumeroClassePrev, const TypeRelationMatiereMEF& AMEF);
  // A18 step 8: a discipline for a father without one, taken from a service of the same subject in another
  // forecast class of the MEF; whether one was found.
  bool DisciplineDAutreClasse(uint32_t AService, uint32_t AMEF);

  bool FDesactivationForcee = false;
};

}  // namespace nv
