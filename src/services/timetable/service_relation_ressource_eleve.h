// The pupils' memberships of classes, class parts and groups (model/timetable/service_zyv_relation_ressource_eleve.h),
// on the table-service pattern over the product's base (services/shared/service_table.h), registered for the
// product's clients (mask 2). A membership's resource is a record of the table its genre designates.
// - `Creer` and `CreerSurModele` make exactly the membership given (no check that the pupil is not a
//   member already); `CreationRelationRessourceEleve` keeps the pupil's structure consistent: joining a
//   class leaves the class the pupil was in (and its parts); joining a part first puts a pupil without
//   class into the part's class, refuses ("Modification impossible", nothing moved) a part of another
//   class or one that cannot be linked to a part the pupil is in, then links the new part to the pupil's
//   parts; every joining marks the pupil's timetable as changed. `ChangerEleveDeRessource` leaves one
//   resource of a genre for another. Each runs in one transaction.
// - A deletion of a class membership first deletes the pupil's part memberships (an array deletion then
//   skips them silently, whatever its order), and, when asked, ends the pupil's delegate status (its
//   convocations to councils held kept); a deletion of a part membership first removes the links between
//   that part and the parts it no longer shares a pupil with (a link made by hand becomes optional
//   instead, unless the hand-made links go too). Each runs in one transaction.
//
// Rights: the memberships' subject (`DQ_Eleve_Affectation`, the row in the product base's manifest);
// joining counts as a creation, changing resource as a modification.
//
// Ownership: counted (kept alive by its proxy); the bases are borrowed. Threads: the main thread, one call
// at a time.
#pragma once

#include <cstdint>
#include <set>
#include <span>

#include "model/timetable/service_zyv_relation_ressource_eleve.h"
#include "model/timetable/table_zyv_relation_ressource_eleve.h"
#include "services/shared/service_table.h"

namespace nv {

class TServiceRelationRessourceEleve
    : public TServiceTable<TServiceRelationRessourceEleve, IServiceRelationRessourceEleve, TypeRelationRessourceEleve,
                           TServiceZYV> {
  NV_CLASSE(TServiceRelationRessourceEleve, TServiceZYV)
 public:
  using TServiceTable::TServiceTable;
  static constexpr const char* Classe = "TServiceRelationRessourceEleve";
  static constexpr uint32_t Visibilite = VisibiliteProduit;
  static constexpr bool ArticlesParDefaut = false;
  static const TActionDeclaree Actions[2];
  static constexpr std::span<const TCascadeZYV> Cascades{};
  static TXiClientServeur<TypeRelationRessourceEleve>* TableDe(TBaseXiZYV& ABase) {
    return ABase.FRelationRessourceEleve;
  }

  void CreerSurModele(TypeRelationRessourceEleve& ARelationRessourceEleve, uint32_t& ANumeroCree) override;
  void Creer(uint32_t ANumeroRessource, TypeGenreRessource AGenreRessource, uint32_t ANumeroEleve,
             uint32_t& ANumeroCree) override;
  void Supprimer(uint32_t ANumeroRelationRessourceEleve, bool AGestionParEleve, bool ASupprimerLiensAuto,
                 bool AGestionEleveDelegue) override;
  IPtr<IResultat> SupprimerTableau(const TCardinalDynArray& ATableauRelationsRessourceEleve, bool AGestionParEleve,
                                   bool ASupprimerLiensAuto, bool AGestionEleveDelegue,
                                   TypeOptionOperationTableau AOption) override;
  IPtr<IResultat> CreationRelationRessourceEleve(uint32_t ANumeroEleve, uint32_t ANumeroRessource,
                                                 TypeGenreRessource AGenreRessource,
                                                 bool AGestionEleveDelegue) override;
  IPtr<IResultat> ChangerEleveDeRessource(uint32_t ANumeroEleve, uint32_t ANumeroRessourceAvant,
                                          uint32_t ANumeroRessourceApres, TypeGenreRessource AGenreRessource,
                                          bool AGestionEleveDelegue) override;

 private:
  // The deletion of one membership; ADejaSupprimees: the memberships the current operation has deleted
  // already (a number there is skipped), which the deletion of a class membership adds its parts to.
  // ATransaction: in a transaction of its own (false: within the caller's, which a failure rolls back).
  void SupprimerAvec(uint32_t ANumero, bool AGestionParEleve, bool ASupprimerLiensAuto, bool AGestionEleveDelegue,
                     std::set<uint32_t>& ADejaSupprimees, bool ATransaction = true);
  // Pupil AEleve about to leave part APartie: the links of the part to the parts it will share no pupil with.
  void QuitterPartie(uint32_t AEleve, uint32_t APartie, bool ASupprimerLiensAuto);
};

}  // namespace nv
