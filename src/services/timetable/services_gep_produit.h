// The national (GEP) data of the product's tables and their links to the school's own data, on the
// table-service pattern over the product's base (services/shared/service_table.h), each registered for
// the product's clients (mask 2):
// - `TServiceServiceGEP`: the national teaching services; a deletion takes the links of courses to the
//   service first, in one transaction; the subject and the establishment are required (0 refused, "Article
//   inexistant"), the teacher and the discipline not; the processed mark changes with no check;
// - `TServiceRelationMatiereMEFGEP`: the national subject-MEF links with their programme durations, which
//   change with no check but the link's existence (the subject is required);
// - `TServiceRelationProfesseurProfesseurGEP`: a school teacher's national teacher and individual number
//   (10 characters kept); dropping the national teacher keeps the link and its number.
// Every check is made before anything is written.
//
// Rights: the national teachers' subject (`DQ_ProfesseurGEP`, their rows in the product base's manifest).
//
// Ownership: counted (kept alive by their proxies); the bases are borrowed. Threads: the main thread, one
// call at a time.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "model/timetable/service_zyv_services_gep.h"
#include "model/timetable/table_zyv_relations_professeur.h"
#include "model/timetable/table_zyv_service_gep.h"
#include "model/timetable/types_cours.h"
#include "services/shared/service_table.h"

namespace nv {

class TServiceServiceGEP : public TServiceTable<TServiceServiceGEP, IServiceServiceGEP, TypeServiceGEP, TServiceZYV> {
  NV_CLASSE(TServiceServiceGEP, TServiceZYV)
 public:
  using TServiceTable::TServiceTable;
  static constexpr const char* Classe = "TServiceServiceGEP";
  static constexpr uint32_t Visibilite = VisibiliteProduit;
  static constexpr bool ArticlesParDefaut = false;
  static constexpr std::span<const TActionDeclaree> Actions{};
  static constexpr std::span<const TCascadeZYV> Cascades{};
  static TXiClientServeur<TypeServiceGEP>* TableDe(TBaseXiZYV& ABase) { return ABase.FServiceGEP; }

  void CreerSurModele(TypeServiceGEP& AServiceGEP, uint32_t& ANumeroCree) override;
  void Supprimer(uint32_t ANumeroServiceGEP) override;
  void ModifierMatiereGEP(uint32_t ANumeroServiceGEP, uint32_t ANumeroMatiere) override;
  void ModifierProfesseurGEP(uint32_t ANumeroServiceGEP, uint32_t ANumeroProfesseur) override;
  void ModifierDisciplineGEP(uint32_t ANumeroServiceGEP, uint32_t ANumeroDiscipline) override;
  void ModifierTraite(uint32_t ANumeroServiceGEP, bool ATraite) override;
  void ModifierEtablissement(uint32_t ANumeroServiceGEP, uint32_t ANumeroEtablissement) override;
};

class TServiceRelationMatiereMEFGEP : public TServiceTable<TServiceRelationMatiereMEFGEP, IServiceRelationMatiereMEFGEP,
                                                           TypeRelationMatiereMEFGEP, TServiceZYV> {
  NV_CLASSE(TServiceRelationMatiereMEFGEP, TServiceZYV)
 public:
  using TServiceTable::TServiceTable;
  static constexpr const char* Classe = "TServiceRelationMatiereMEFGEP";
  static constexpr uint32_t Visibilite = VisibiliteProduit;
  static constexpr bool ArticlesParDefaut = false;
  static constexpr std::span<const TActionDeclaree> Actions{};
  static constexpr std::span<const TCascadeZYV> Cascades{};
  static TXiClientServeur<TypeRelationMatiereMEFGEP>* TableDe(TBaseXiZYV& ABase) {
    return ABase.FRelationMatiereMEFGEP;
  }

  void CreerSurModele(TypeRelationMatiereMEFGEP& ARelationMatiereMEFGEP, uint32_t& ANumeroCree) override;
  void Creer(uint32_t ANumeroMatiere, uint32_t ANumeroMEF, TypeModaliteDElection AModaliteDElection,
             uint32_t& ANumeroCree) override;
  void Supprimer(uint32_t ANumeroRelationMatiereMEFGEP) override;
  void ModifierMatiere(uint32_t ANumeroRelationMatiereMEFGEP, uint32_t ANumeroMatiere) override;
  void ModifierDureeService(uint32_t ANumeroRelationMatiereMEFGEP, uint32_t ADureeService) override;
  void ModifierDureeMinimum(uint32_t ANumeroRelationMatiereMEFGEP, uint32_t ADureeMinimum) override;
  void ModifierDureeMaximum(uint32_t ANumeroRelationMatiereMEFGEP, uint32_t ADureeMaximum) override;
  void ModifierDureeDedoublee(uint32_t ANumeroRelationMatiereMEFGEP, uint32_t ADureeDedoublee) override;
};

class TServiceRelationProfesseurProfesseurGEP
    : public TServiceTable<TServiceRelationProfesseurProfesseurGEP, IServiceRelationProfesseurProfesseurGEP,
                           TypeRelationProfesseurProfesseurGEP, TServiceZYV> {
  NV_CLASSE(TServiceRelationProfesseurProfesseurGEP, TServiceZYV)
 public:
  using TServiceTable::TServiceTable;
  static constexpr const char* Classe = "TServiceRelationProfesseurProfesseurGEP";
  static constexpr uint32_t Visibilite = VisibiliteProduit;
  static constexpr bool ArticlesParDefaut = false;
  static const TActionDeclaree Actions[2];
  static constexpr std::span<const TCascadeZYV> Cascades{};
  static TXiClientServeur<TypeRelationProfesseurProfesseurGEP>* TableDe(TBaseXiZYV& ABase) {
    return ABase.FRelationProfesseurProfesseurGEP;
  }

  void CreerSurModele(TypeRelationProfesseurProfesseurGEP& ARelationProfesseurProfesseurGEP,
                      uint32_t& ANumeroCree) override;
  void Creer(uint32_t ANumeroProfesseur, uint32_t ANumeroProfesseurGEP, const std::string& AIndividuGEP,
             uint32_t& ANumeroCree) override;
  void Supprimer(uint32_t ANumeroRelation) override;
  void DeferencerGEP(uint32_t ANumeroRelationProfesseurProfesseurGEP) override;
};

}  // namespace nv
