// The links of the national (GEP) structures of the pupils (model/timetable/service_zyv_services_gep.h), one
// family on the table-service pattern over the product's base (services/shared/service_table.h), each
// registered for the product's clients (mask 2), with the standard operations only:
// - `TServiceRelationMatiereEleveGEP`: the national subjects each national pupil takes, by rank, with their
//   election mode; the subject changes alone, after the check of the subject (0 refused);
// - `TServiceRelationGroupeEleveGEP`: the national groups each national pupil belongs to;
// - `TServiceRelationGroupeDivisionGEP`: what a national division is made of; a creation keeps the group
//   given for a group component, the division given in its place for a class part (the other is ignored),
//   the table's own rule checking it against the national groups or divisions by the genre;
// - `TServiceRelationDivisionMEFGEP`: the national MEF of each national division.
// A creation refuses a reference to no live record ("Erreur de référencement"); a deletion has no
// dependents; nothing is written before its checks.
//
// Rights: the pupils' subject (`DQ_Eleve`) for the national pupils' links; the pre-start subject
// (`DQ_PreRentree`, as the national divisions') for the divisions' links (their rows in the product base's
// manifest).
//
// Ownership: counted (kept alive by their proxies); the bases are borrowed. Threads: the main thread, one
// call at a time.
#pragma once

#include <cstdint>
#include <span>

#include "model/timetable/service_zyv_services_gep.h"
#include "model/timetable/table_zyv_eleve_gep.h"
#include "model/timetable/table_zyv_service_gep.h"
#include "model/timetable/table_zyv_structure_gep.h"
#include "model/timetable/types_cours.h"
#include "services/shared/service_table.h"

namespace nv {

class TServiceRelationMatiereEleveGEP
    : public TServiceTable<TServiceRelationMatiereEleveGEP, IServiceRelationMatiereEleveGEP,
                           TypeRelationMatiereEleveGEP, TServiceZYV> {
  NV_CLASSE(TServiceRelationMatiereEleveGEP, TServiceZYV)
 public:
  using TServiceTable::TServiceTable;
  static constexpr const char* Classe = "TServiceRelationMatiereEleveGEP";
  static constexpr uint32_t Visibilite = VisibiliteProduit;
  static constexpr bool ArticlesParDefaut = false;
  static constexpr std::span<const TActionDeclaree> Actions{};
  static constexpr std::span<const TCascadeZYV> Cascades{};
  static TXiClientServeur<TypeRelationMatiereEleveGEP>* TableDe(TBaseXiZYV& ABase) {
    return ABase.FRelationMatiereEleveGEP;
  }

  void CreerSurModele(TypeRelationMatiereEleveGEP& ARelationMatiereEleveGEP, uint32_t& ANumeroCree) override;
  void Creer(uint32_t ARang, uint32_t ANumeroEleveGEP, uint32_t ANumeroMatiereGEP,
             TypeModaliteDElection AModaliteDElection, uint32_t& ANumeroCree) override;
  void Supprimer(uint32_t ANumeroRelationMatiereEleveGEP) override;
  void ModifierMatiereGEP(uint32_t ANumeroRelationMatiereEleveGEP, uint32_t ANumeroMatiereGEP) override;
};

class TServiceRelationGroupeEleveGEP
    : public TServiceTable<TServiceRelationGroupeEleveGEP, IServiceRelationGroupeEleveGEP, TypeRelationGroupeEleveGEP,
                           TServiceZYV> {
  NV_CLASSE(TServiceRelationGroupeEleveGEP, TServiceZYV)
 public:
  using TServiceTable::TServiceTable;
  static constexpr const char* Classe = "TServiceRelationGroupeEleveGEP";
  static constexpr uint32_t Visibilite = VisibiliteProduit;
  static constexpr bool ArticlesParDefaut = false;
  static constexpr std::span<const TActionDeclaree> Actions{};
  static constexpr std::span<const TCascadeZYV> Cascades{};
  static TXiClientServeur<TypeRelationGroupeEleveGEP>* TableDe(TBaseXiZYV& ABase) {
    return ABase.FRelationGroupeEleveGEP;
  }

  void CreerSurModele(TypeRelationGroupeEleveGEP& ARelationGroupeEleveGEP, uint32_t& ANumeroCree) override;
  void Creer(uint32_t ANumeroEleveGEP, uint32_t ANumeroGroupeGEP, uint32_t& ANumeroCree) override;
  void Supprimer(uint32_t ANumeroRelationGroupeEleveGEP) override;
};

class TServiceRelationGroupeDivisionGEP
    : public TServiceTable<TServiceRelationGroupeDivisionGEP, IServiceRelationGroupeDivisionGEP,
                           TypeRelationGroupeDivisionGEP, TServiceZYV> {
  NV_CLASSE(TServiceRelationGroupeDivisionGEP, TServiceZYV)
 public:
  using TServiceTable::TServiceTable;
  static constexpr const char* Classe = "TServiceRelationGroupeDivisionGEP";
  static constexpr uint32_t Visibilite = VisibiliteProduit;
  static constexpr bool ArticlesParDefaut = false;
  static constexpr std::span<const TActionDeclaree> Actions{};
  static constexpr std::span<const TCascadeZYV> Cascades{};
  static TXiClientServeur<TypeRelationGroupeDivisionGEP>* TableDe(TBaseXiZYV& ABase) {
    return ABase.FRelationGroupeDivisionGEP;
  }

  void CreerSurModele(TypeRelationGroupeDivisionGEP& ARelationGroupeDivisionGEP, uint32_t& ANumeroCree) override;
  void Creer(TypeGenreRelationRessourceGEP AGenreRelationRessourceGEP, uint32_t ANumeroGroupe,
             uint32_t ANumeroDivisionSiPasGroupe, uint32_t ANumeroDivision, uint32_t& ANumeroCree) override;
  void Supprimer(uint32_t ANumeroRelationGroupeDivisionGEP) override;
};

class TServiceRelationDivisionMEFGEP
    : public TServiceTable<TServiceRelationDivisionMEFGEP, IServiceRelationDivisionMEFGEP, TypeRelationDivisionMEFGEP,
                           TServiceZYV> {
  NV_CLASSE(TServiceRelationDivisionMEFGEP, TServiceZYV)
 public:
  using TServiceTable::TServiceTable;
  static constexpr const char* Classe = "TServiceRelationDivisionMEFGEP";
  static constexpr uint32_t Visibilite = VisibiliteProduit;
  static constexpr bool ArticlesParDefaut = false;
  static constexpr std::span<const TActionDeclaree> Actions{};
  static constexpr std::span<const TCascadeZYV> Cascades{};
  static TXiClientServeur<TypeRelationDivisionMEFGEP>* TableDe(TBaseXiZYV& ABase) {
    return ABase.FRelationDivisionMEFGEP;
  }

  void CreerSurModele(TypeRelationDivisionMEFGEP& ARelationDivisionMEFGEP, uint32_t& ANumeroCree) override;
  void Creer(uint32_t ANumeroDivision, uint32_t ANumeroMEF, uint32_t& ANumeroCree) override;
  void Supprimer(uint32_t ANumeroRelationDivisionMEFGEP) override;
};

}  // namespace nv
