// The subject-MEF relations (`TServiceRelationMatiereMEF`, model/timetable/service_zyv_relation_matiere_mef.h
// `IServiceRelationMatiereMEF`), on the table-service pattern over the product's base
// (services/shared/service_table.h), registered for the product's clients (mask 2). A relation says that a
// subject is taught in a MEF, with its weighting, discipline, head counts, national durations and the
// establishment's durations of the three kinds (whole class, split, reduced) from which next year's forecast
// is built. The service keeps each relation in step with three things around it:
// - its mother and daughters (sub-services): a new mother is its own mother with its subject's discipline
//   (or, from the national data, the first local discipline of the national one its national subject is
//   given) and group head count and its MEF's head count; a daughter copies its mother's discipline and head
//   counts, and its link is written by the mother-daughter service;
// - the level structures of the forecast: an active relation is linked to one compatible structure per
//   kind of positive establishment duration (found by its key, else created), which the relations agreeing
//   on the key share;
// - the forecast services: one father per forecast class of its MEF, its own or one shared with other MEFs.
// Creation (`Creer`) makes neither structures nor services; a manual creation, a sub-service and
// `CreerStructurePRVEtServicesPrevisionnels` do. A deletion detaches its structures, deletes its services
// (a service shared with another MEF keeps the others and gets its default head count back when it had it),
// frees its daughters, and an only daughter's mother gets its services and structures back. A change of the
// subject, weighting, discipline, modality or an establishment duration is carried to each service that
// conformed to the relation before it: a service of this MEF alone changes, or gives the relation to a
// compatible service of the class and goes; a service shared with other MEFs loses the relation, which
// moves to a compatible service or gets one of its own; a service whose values were changed by hand is left
// alone. A discipline change moves the structures (a lone one changed, or merged into the one of the new
// discipline; a shared one reset and left), a head-count change resets the counts of the structures of the
// whole-class and split kinds, a duration from zero creates the structure of its kind and one to zero
// deletes a structure of this relation alone or unlinks a shared one. Deactivation detaches the structures
// and deletes the services; activation makes them again.
//
// Every operation that writes more than one record runs in one transaction nested in the caller's, rolled
// back whole (re-raised) on any failure; the national durations, the mother and a change on a model write one
// record, with no consequence.
//
// Rights: `DQ_PreRentree` (its row in the product base's manifest).
//
// Ownership: counted (kept alive by its proxy); the bases are borrowed. Threads: the main thread, one call at
// a time.
#pragma once

#include <cstdint>
#include <span>

#include "core/listes.h"
#include "model/shared/table_drv_division_gep.h"
#include "model/timetable/service_zyv_relation_matiere_mef.h"
#include "model/timetable/table_zyv_mef.h"
#include "model/timetable/types_cours.h"
#include "services/shared/service_table.h"

namespace nv {

class TServiceRelationMatiereMEF : public TServiceTable<TServiceRelationMatiereMEF, IServiceRelationMatiereMEF,
                                                        TypeRelationMatiereMEF, TServiceZYV> {
  NV_CLASSE(TServiceRelationMatiereMEF, TServiceZYV)
 public:
  using TServiceTable::TServiceTable;
  static constexpr const char* Classe = "TServiceRelationMatiereMEF";
  static constexpr uint32_t Visibilite = VisibiliteProduit;
  static constexpr bool ArticlesParDefaut = false;
  static const TActionDeclaree Actions[3];
  static constexpr std::span<const TCascadeZYV> Cascades{};
  static TXiClientServeur<TypeRelationMatiereMEF>* TableDe(TBaseXiZYV& ABase) { return ABase.FRelationMatiereMEF; }

  // --- records and fields (service_relation_matiere_mef.cpp) ---
  void CreerSurModele(TypeRelationMatiereMEF& ARelationMatiereMEF, uint32_t& ANumeroCree) override;
  void Creer(uint32_t ANumeroRelationMere, uint32_t ANumeroMatiere, uint32_t ANumeroMEF, bool ADepuisGEP,
             uint32_t ANumeroEtablissement, uint32_t& ANumeroCree) override;
  void Supprimer(uint32_t ANumeroRelationMatiereMEF) override;
  void ModifierMatiere(uint32_t ANumeroRelationMatiereMEF, uint32_t ANumeroMatiere) override;
  void ModifierPonderation(uint32_t ANumeroRelationMatiereMEF, uint32_t ANumeroPonderation) override;
  void ModifierDiscipline(uint32_t ANumeroRelationMatiereMEF, uint32_t ANumeroDiscipline) override;
  void ModifierModaliteDElection(uint32_t ANumeroRelationMatiereMEF, TypeModaliteDElection AModaliteDElection) override;
  void ModifierEffectif(uint32_t ANumeroRelationMatiereMEF, uint32_t AEffectif) override;
  void ModifierEffectifParGroupe(uint32_t ANumeroRelationMatiereMEF, uint32_t AEffectifParGroupe) override;
  void ModifierDureeMinimum(uint32_t ANumeroRelationMatiereMEF, double ADureeMinimum) override;
  void ModifierDureeMaximum(uint32_t ANumeroRelationMatiereMEF, double ADureeMaximum) override;
  void ModifierDureeDedoublee(uint32_t ANumeroRelationMatiereMEF, double ADureeDedoublee) override;
  void ModifierDureeClasseEtablissement(uint32_t ANumeroRelationMatiereMEF, double ADuree) override;
  void ModifierDureeDedoubleeEtablissement(uint32_t ANumeroRelationMatiereMEF, double ADuree) override;
  void ModifierDureeReduiteEtablissement(uint32_t ANumeroRelationMatiereMEF, double ADuree) override;
  void ModifierRelationMere(uint32_t ANumeroRelationMatiereMEF, uint32_t ANumeroRelationMere) override;
  void CreerUnSousService(uint32_t ANumeroRelationMere, uint32_t& ANumeroCree) override;
  void CreerManuelle(uint32_t ANumeroMatiere, const TCardinalDynArray& ATableauMEF) override;
  void GererActivation(uint32_t ANumeroRelationMatiereMEF, bool AActive) override;
  void ModifierSurModele(uint32_t ANumeroRelationMatiereMEF, TypeRelationMatiereMEF& ARelationMatiereMEF) override;

  // --- the forecast (service_relation_matiere_mef_previsionnel.cpp) ---
  void SupprimerServicesPrevisionnel(uint32_t ANumeroRelationMatiereMEF) override;
  void CreerSiNecessaireStructurePRVPourDureesDuGenre(uint32_t ANumeroRelationMatiereMEF,
                                                      TypeGenresDureePrev AGenresDureePrev) override;
  void CreerStructurePRVEtServicesPrevisionnels(uint32_t ANumeroRelationMatiereMEF) override;
  // The duration argument is not used: the relation's stored duration of the kind is.
  void ActualiserDureeDesStructuresPRV(uint32_t ANumeroRelationMatiereMEF, TypeGenreDureePrev AGenreDuree,
                                       double ADuree) override;

 private:
  // The kinds of change carried to the forecast services.
  enum class TypeChangement : uint8_t {
    Matiere,
    Ponderation,
    Discipline,
    Modalite,
    DureeClasse,
    DureeDedoublee,
    DureeReduite
  };

  template <class I>
  IPtr<I> Service() {
    return ServiceDeListe<I>(ListeProxies());
  }
  // The forecast classes of a MEF, ascending.
  TCardinalDynArray ClassesPrevDuMEF(uint32_t ANumeroMEF);
  // The relation's links to level structures, ascending.
  TCardinalDynArray LiensStructures(uint32_t ANumero);
  // Whether the MEF exists and has a level.
  bool MEFAvecNiveau(uint32_t ANumeroMEF);
  // The links given detached from their structures (nothing for none).
  void DetacherStructures(const TCardinalDynArray& ALiens);
  // The discipline links of a structure deleted, and its counts of classes and groups set to zero.
  void ReinitialiserStructure(uint32_t ANumeroStructure);
  // The structure compatible with the relation for one kind: found by its key, else created; 0 when none
  // can be (a MEF without level).
  uint32_t StructureCompatible(uint32_t ANumero, TypeGenreDureePrev AGenre);

  // Algorithm 3 (and 4 without its structures): the field changed by AModifier, then the change carried to
  // the services that conformed before it.
  template <class F>
  void ModifierEtPropager(uint32_t ANumero, TypeChangement AChangement, uint32_t AValeur, F AModifier);
  // The establishment duration of one kind changed (Algorithm 6).
  void ModifierDureeEtablissement(uint32_t ANumero, TypeGenreDureePrev AGenre, double ADuree);
  // The head counts changed, then the structures of the kinds given reset (Algorithm 5).
  template <class F>
  void ModifierEffectifs(uint32_t ANumero, bool AClasse, bool ADedoublee, F AModifier);

  // The routines of the forecast, each inside its caller's transaction.
  void PropagerAuxServicesPrevisionnels(uint32_t ANumero, TypeChangement AChangement,
                                        const EnsembleCardinal& AConformes, uint32_t AValeur, double ADuree);
  void RattacherAuServicePrevisionnel(uint32_t AService, uint32_t ARelation);
  void ActualiserStructuresPourDiscipline(uint32_t ANumero, uint32_t AAncienne, uint32_t ANouvelle);
  void ReinitialiserStructuresPRV(uint32_t ANumero, bool AClasse, bool ADedoublee);
  void ActualiserStructuresPourDuree(uint32_t ANumero, TypeGenreDureePrev AGenre, TypeDuree ANouvelle,
                                     TypeDuree AAncienne);
  void CreerServicePrevisionnelDansClassePrev(uint32_t ANumero, uint32_t AClassePrev);
};

}  // namespace nv
