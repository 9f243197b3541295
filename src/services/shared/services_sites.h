// The sites and the travel times between them, on the table-service pattern of the shared tables
// (services/shared/service_table.h), both registered for every client (mask 10):
// - `TServiceSite`: the sites (name kept to 30 characters) and the site parameters of the product's base
//   (when changes between sites are allowed and how many). A deletion, in one transaction: the courses of
//   the site lose it (a course's refusal refuses the deletion, "Erreur(s) lors de la suppression d'un
//   article", nothing of it left), the rooms go to the main site (with the members of rooms of several
//   occurrences), the travel times from it then to it go. The main site is never deleted.
// - `TServiceTrajetSite`: the travel times, one per direction; a second one of a pair is refused by the
//   table's unique index (no look-up before creating). `CreerTrajetsDuSite` makes both directions between
//   the site and every other site in number order, of 0 days, a pair per transaction, and stops at the
//   first failure with it (the pairs made before stay); `CreerTrajetsDesSitesExistants` tries every
//   ordered pair, of 0 days, each failure ignored, so that run again it makes nothing new.
//
// Rights: the sites' parameters' subject (`DQ_Parametre_Site`, their rows in the shared base's manifest).
//
// Ownership: counted (kept alive by their proxies); the bases are borrowed. Threads: the main thread, one
// call at a time.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "model/params/service_drv_personnes_salles.h"
#include "model/shared/table_drv_site.h"
#include "model/shared/table_drv_trajet_site.h"
#include "services/shared/service_table.h"

namespace nv {

class TServiceSite : public TServiceTable<TServiceSite, IServiceSite, TypeSite> {
  NV_CLASSE(TServiceSite, TServiceDravon)
 public:
  using TServiceTable::TServiceTable;
  static constexpr const char* Classe = "TServiceSite";
  static constexpr uint32_t Visibilite = VisibiliteCommune;
  static constexpr bool ArticlesParDefaut = true;
  static constexpr std::span<const TActionDeclaree> Actions{};
  static constexpr std::span<const TCascadeDeclaree> Cascades{};
  static TXiClientServeur<TypeSite>* TableDe(TBaseXiDrv& ABase) { return ABase.FSite; }

  void CreerSurModele(TypeSite& ASite, uint32_t& ANumeroCree) override;
  void Creer(const std::string& ANom, TColor ACouleur, uint32_t& ANumeroCree) override;
  void Supprimer(uint32_t ANumeroSite) override;
  void ModifierNom(uint32_t ANumeroSite, const std::string& ANom) override;
  void ModifierCouleur(uint32_t ANumeroSite, TColor ACouleur) override;
  void ModifierGenreActivation(TypeGenreActivation AGenreActivation) override;
  void ModifierActivationPause(uint32_t ANumeroPause, bool AActivation) override;
  void ModifierPositionPause(uint32_t ANumeroPause, uint32_t APosition) override;
  void ModifierMaxChangementsProfs(uint32_t AMaxChangement) override;
  void ModifierMaxChangementsEleves(uint32_t AMaxChangement) override;
};

class TServiceTrajetSite : public TServiceTable<TServiceTrajetSite, IServiceTrajetSite, TypeTrajetSite> {
  NV_CLASSE(TServiceTrajetSite, TServiceDravon)
 public:
  using TServiceTable::TServiceTable;
  static constexpr const char* Classe = "TServiceTrajetSite";
  static constexpr uint32_t Visibilite = VisibiliteCommune;
  static constexpr bool ArticlesParDefaut = false;
  static constexpr std::span<const TActionDeclaree> Actions{};
  static constexpr std::span<const TCascadeDeclaree> Cascades{};
  static TXiClientServeur<TypeTrajetSite>* TableDe(TBaseXiDrv& ABase) { return ABase.FTrajetSite; }

  void CreerSurModele(TypeTrajetSite& ATrajetSite, uint32_t& ANumeroCree) override;
  void Creer(uint32_t ANumeroSiteA, uint32_t ANumeroSiteB, double ADureeTrajet, uint32_t& ANumeroCree) override;
  void Supprimer(uint32_t ANumeroTrajetSite) override;
  void ModifierDureeTrajet(uint32_t ANumeroTrajetSite, double ADureeTrajet) override;
  void CreerTrajetsDuSite(uint32_t ANumeroSite) override;
  void CreerTrajetsDesSitesExistants() override;
};

}  // namespace nv
