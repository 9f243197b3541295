// The priorities of the resources on the groups of rooms (`TServicePrioriteRessourceGroupeDeSalles`), on the
// table-service pattern over the product's base (services/shared/service_table.h), registered for the
// product's clients (mask 2): the standard operations, a priority changed with no check but the record's
// existence; the room services' recomputation of a group's priorities writes through it
// (services/shared/groupes_de_salles.h).
//
// Rights: the room groups' subject (`DQ_GroupeSalle`, its row in the product base's manifest).
//
// Ownership: counted (kept alive by its proxy); the bases are borrowed. Threads: the main thread, one call
// at a time.
#pragma once

#include <cstdint>
#include <span>

#include "model/timetable/service_zyv_assouplissement.h"
#include "model/timetable/table_zyv_preferences_placement.h"
#include "services/shared/service_table.h"

namespace nv {

class TServicePrioriteRessourceGroupeDeSalles
    : public TServiceTable<TServicePrioriteRessourceGroupeDeSalles, IServicePrioriteRessourceGroupeDeSalles,
                           TypePrioriteRessourceGroupeDeSalles, TServiceZYV> {
  NV_CLASSE(TServicePrioriteRessourceGroupeDeSalles, TServiceZYV)
 public:
  using TServiceTable::TServiceTable;
  static constexpr const char* Classe = "TServicePrioriteRessourceGroupeDeSalles";
  static constexpr uint32_t Visibilite = VisibiliteProduit;
  static constexpr bool ArticlesParDefaut = false;
  static constexpr std::span<const TActionDeclaree> Actions{};
  static constexpr std::span<const TCascadeZYV> Cascades{};
  static TXiClientServeur<TypePrioriteRessourceGroupeDeSalles>* TableDe(TBaseXiZYV& ABase) {
    return ABase.FPrioriteRessourceGroupeDeSalles;
  }

  void CreerSurModele(TypePrioriteRessourceGroupeDeSalles& APrioriteRessourceGroupeDeSalles,
                      uint32_t& ANumeroCree) override;
  void Creer(uint32_t ANumeroGroupeDeSalles, uint32_t ANumeroRessource, TypeGenreRessource AGenreRessource,
             uint32_t APrioriteRessource, uint32_t& ANumeroCree) override;
  void Supprimer(uint32_t ANumeroPrioriteRessourceGroupeDeSalles) override;
  void ModifierPrioriteRessource(uint32_t ANumeroPrioriteRessourceGroupeDeSalles, uint32_t APriorite) override;
};

}  // namespace nv
