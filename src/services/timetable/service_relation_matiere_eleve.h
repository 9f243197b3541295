// The pupils' subject options (model/timetable/service_zyv_relation_matiere_eleve.h), on the table-service
// pattern over the product's base (services/shared/service_table.h), registered for the product's clients
// (mask 2): an option is a subject a pupil takes in the current or the previous school year, with its
// order and election mode.
// - The standard operations: a creation checks its references, a deletion has no dependents, the subject
//   (with its election mode) changes after the check of the subject, the order and the year with no check
//   but the option's existence.
// - `CreerRelationsMatiereTableauEleves` gives one subject to every pupil of an array, each option created
//   on its own (no transaction around them: those created stay whatever fails later). The subject is
//   checked first (a dead or zero one creates nothing); a pupil whose option cannot be created is
//   reported by its number in a result of its own class, `TResultatBaseCreationTableauPartielleAPartirEleve`
//   ("Erreur à l'affectation des options des élèves", over the pupils' table); the options created are
//   handed back even when the call raises.
//
// Rights: the options' subject (`DQ_Eleve_Scolarite`, the row in the product base's manifest).
//
// Ownership: counted (kept alive by its proxy); the bases are borrowed. Threads: the main thread, one call
// at a time.
#pragma once

#include <cstdint>
#include <span>

#include "model/timetable/resultat_operation_tableau.h"
#include "model/timetable/service_zyv_relation_matiere_eleve.h"
#include "model/timetable/table_zyv_eleve.h"
#include "model/timetable/types_cours.h"
#include "services/shared/service_table.h"

namespace nv {

inline constexpr const char* MsgCreationTableauPartielleAPartirEleve = "Erreur à l'affectation des options des élèves";

// The partial result of a subject given to an array of pupils: its failures and cancellations are pupils.
class TResultatBaseCreationTableauPartielleAPartirEleve : public TResultatOperationTableau {
  NV_OBJET_SERIALISABLE(TResultatBaseCreationTableauPartielleAPartirEleve, TResultatOperationTableau)
 public:
  using TResultatOperationTableau::TResultatOperationTableau;
  std::string GetMessage() override { return MsgCreationTableauPartielleAPartirEleve; }
};

class TServiceRelationMatiereEleve : public TServiceTable<TServiceRelationMatiereEleve, IServiceRelationMatiereEleve,
                                                          TypeRelationMatiereEleve, TServiceZYV> {
  NV_CLASSE(TServiceRelationMatiereEleve, TServiceZYV)
 public:
  using TServiceTable::TServiceTable;
  static constexpr const char* Classe = "TServiceRelationMatiereEleve";
  static constexpr uint32_t Visibilite = VisibiliteProduit;
  static constexpr bool ArticlesParDefaut = false;
  static constexpr std::span<const TActionDeclaree> Actions{};
  static constexpr std::span<const TCascadeZYV> Cascades{};
  static TXiClientServeur<TypeRelationMatiereEleve>* TableDe(TBaseXiZYV& ABase) { return ABase.FRelationMatiereEleve; }

  void CreerSurModele(TypeRelationMatiereEleve& ARelationMatiereEleve, uint32_t& ANumeroCree) override;
  void Creer(uint32_t ANumeroMatiere, uint32_t ANumeroEleve, uint32_t AOrdre, TypeGenreAnnee AGenreAnnee,
             TypeModaliteDElection AModaliteDElection, uint32_t& ANumeroCree) override;
  IPtr<IResultat> CreerRelationsMatiereTableauEleves(uint32_t ANumeroMatiere, const TCardinalDynArray& ATableauEleves,
                                                     uint32_t AOrdre, TypeGenreAnnee AGenreAnnee,
                                                     TypeModaliteDElection AModaliteDElection,
                                                     TypeOptionOperationTableau AOption,
                                                     TCardinalDynArray& AArticlesCrees) override;
  void Supprimer(uint32_t ANumeroRelationMatiereEleve) override;
  void ModifierMatiere(uint32_t ANumeroRelationMatiereEleve, uint32_t ANumeroMatiere,
                       TypeModaliteDElection AModaliteDElection) override;
  IPtr<IResultat> ModifierMatiereTableau(const TCardinalDynArray& ATableauRelationsMatiereEleve,
                                         uint32_t ANumeroMatiere, TypeOptionOperationTableau AOption,
                                         TypeModaliteDElection AModaliteDElection) override;
  void ModifierOrdre(uint32_t ANumeroRelationMatiereEleve, uint32_t AOrdre) override;
  void ModifierGenreAnnee(uint32_t ANumeroRelationMatiereEleve, TypeGenreAnnee AGenreAnnee) override;

 private:
  template <class F>
  IPtr<IResultat> ModificationTableau(const TCardinalDynArray& ANumeros, TypeOptionOperationTableau AOption, F AUnique);
};

}  // namespace nv
