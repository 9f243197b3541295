// The discipline poles and the four simple teacher relations of the product's base
// (model/timetable/service_zyv_vocabulaire.h, service_zyv_relations_professeur.h,
// service_zyv_relation_prof_ahe.h), on the table-service pattern over the product's base
// (services/shared/service_table.h), each registered for the product's clients (mask 2):
// - `TServicePoleDisciplinaire`: a pole is made of a label (cut to 30 characters) and a coordinating
//   teacher (0: none, a number of no live teacher refused before anything is written); its deletion
//   deletes its teachers' links through their own service, then the pole, in one transaction that any
//   refusal rolls back whole. The reserved empty pole can be neither renamed, given a coordinator nor
//   deleted.
// - `TServiceRelationProfPoleDisciplinaire`, `TServiceRelationProfsIncompatibles`,
//   `TServiceRelationRemplacantMatiere`, `TServiceRelationProfAHE`: the teachers of a pole, the pairs of
//   teachers never at the same time (either order, the same pair or a teacher with itself left to the
//   table's own rules), the subjects a substitute can teach, the AHE entries of a teacher with their
//   duration; a link is created from a model or from its values, changed (an AHE entry's duration, with
//   no other check) and deleted alone or by arrays; nothing depends on a link.
//
// Rights: the poles' subject is `DQ_Pole`; the relations' `DQ_Professeurs_Caracteristique`, asked for the
// teacher a creation names (their rows in the product base's manifest).
//
// Ownership: counted (kept alive by their proxies); the bases are borrowed. Threads: the main thread, one
// call at a time.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "model/timetable/service_zyv_relation_prof_ahe.h"
#include "model/timetable/service_zyv_relations_professeur.h"
#include "model/timetable/service_zyv_vocabulaire.h"
#include "model/timetable/table_zyv_pole_disciplinaire.h"
#include "model/timetable/table_zyv_relations_professeur.h"
#include "services/shared/service_table.h"

namespace nv {

class TServicePoleDisciplinaire
    : public TServiceTable<TServicePoleDisciplinaire, IServicePoleDisciplinaire, TypePoleDisciplinaire, TServiceZYV> {
  NV_CLASSE(TServicePoleDisciplinaire, TServiceZYV)
 public:
  using TServiceTable::TServiceTable;
  static constexpr const char* Classe = "TServicePoleDisciplinaire";
  static constexpr uint32_t Visibilite = VisibiliteProduit;
  static constexpr bool ArticlesParDefaut = true;
  static constexpr std::span<const TActionDeclaree> Actions{};
  static const TCascadeZYV Cascades[1];
  static TXiClientServeur<TypePoleDisciplinaire>* TableDe(TBaseXiZYV& ABase) { return ABase.FPoleDisciplinaire; }

  void CreerSurModele(TypePoleDisciplinaire& APoleDisciplinaire, uint32_t& ANumeroCree) override;
  void Creer(const std::string& ALibelle, uint32_t& ANumeroCree) override;
  void Supprimer(uint32_t ANumeroPoleDisciplinaire) override;
  void ModifierLibelle(uint32_t ANumeroPoleDisciplinaire, const std::string& ALibelle) override;
  void ModifierCoordinateur(uint32_t ANumeroPoleDisciplinaire, uint32_t ANumeroCoordinateur) override;
};

class TServiceRelationProfPoleDisciplinaire
    : public TServiceTable<TServiceRelationProfPoleDisciplinaire, IServiceRelationProfPoleDisciplinaire,
                           TypeRelationProfPoleDisciplinaire, TServiceZYV> {
  NV_CLASSE(TServiceRelationProfPoleDisciplinaire, TServiceZYV)
 public:
  using TServiceTable::TServiceTable;
  static constexpr const char* Classe = "TServiceRelationProfPoleDisciplinaire";
  static constexpr uint32_t Visibilite = VisibiliteProduit;
  static constexpr bool ArticlesParDefaut = false;
  static constexpr std::span<const TActionDeclaree> Actions{};
  static constexpr std::span<const TCascadeZYV> Cascades{};
  static TXiClientServeur<TypeRelationProfPoleDisciplinaire>* TableDe(TBaseXiZYV& ABase) {
    return ABase.FRelationProfPoleDisciplinaire;
  }

  void CreerSurModele(TypeRelationProfPoleDisciplinaire& ARelationProfPoleDisciplinaire,
                      uint32_t& ANumeroCree) override;
  void Creer(uint32_t ANumeroProf, uint32_t ANumeroPole, uint32_t& ANumeroCree) override;
  void Supprimer(uint32_t ANumeroRelationProfPoleDisciplinaire) override;
};

class TServiceRelationProfsIncompatibles
    : public TServiceTable<TServiceRelationProfsIncompatibles, IServiceRelationProfsIncompatibles,
                           TypeRelationProfsIncompatibles, TServiceZYV> {
  NV_CLASSE(TServiceRelationProfsIncompatibles, TServiceZYV)
 public:
  using TServiceTable::TServiceTable;
  static constexpr const char* Classe = "TServiceRelationProfsIncompatibles";
  static constexpr uint32_t Visibilite = VisibiliteProduit;
  static constexpr bool ArticlesParDefaut = false;
  static constexpr std::span<const TActionDeclaree> Actions{};
  static constexpr std::span<const TCascadeZYV> Cascades{};
  static TXiClientServeur<TypeRelationProfsIncompatibles>* TableDe(TBaseXiZYV& ABase) {
    return ABase.FRelationProfsIncompatibles;
  }

  void CreerSurModele(TypeRelationProfsIncompatibles& ARelationProfsIncompatibles, uint32_t& ANumeroCree) override;
  void Creer(uint32_t ANumeroProf1, uint32_t ANumeroProf2, uint32_t& ANumeroCree) override;
  void Supprimer(uint32_t ANumeroRelationProfsIncompatibles) override;
};

class TServiceRelationRemplacantMatiere
    : public TServiceTable<TServiceRelationRemplacantMatiere, IServiceRelationRemplacantMatiere,
                           TypeRelationRemplacantMatiere, TServiceZYV> {
  NV_CLASSE(TServiceRelationRemplacantMatiere, TServiceZYV)
 public:
  using TServiceTable::TServiceTable;
  static constexpr const char* Classe = "TServiceRelationRemplacantMatiere";
  static constexpr uint32_t Visibilite = VisibiliteProduit;
  static constexpr bool ArticlesParDefaut = false;
  static constexpr std::span<const TActionDeclaree> Actions{};
  static constexpr std::span<const TCascadeZYV> Cascades{};
  static TXiClientServeur<TypeRelationRemplacantMatiere>* TableDe(TBaseXiZYV& ABase) {
    return ABase.FRelationRemplacantMatiere;
  }

  void CreerSurModele(TypeRelationRemplacantMatiere& ARelationRemplacantMatiere, uint32_t& ANumeroCree) override;
  void Creer(uint32_t ANumeroRemplacant, uint32_t ANumeroMatiere, uint32_t& ANumeroCree) override;
  void Supprimer(uint32_t ANumeroRelationRemplacantMatiere) override;
};

class TServiceRelationProfAHE
    : public TServiceTable<TServiceRelationProfAHE, IServiceRelationProfAHE, TypeRelationProfAHE, TServiceZYV> {
  NV_CLASSE(TServiceRelationProfAHE, TServiceZYV)
 public:
  using TServiceTable::TServiceTable;
  static constexpr const char* Classe = "TServiceRelationProfAHE";
  static constexpr uint32_t Visibilite = VisibiliteProduit;
  static constexpr bool ArticlesParDefaut = false;
  static constexpr std::span<const TActionDeclaree> Actions{};
  static constexpr std::span<const TCascadeZYV> Cascades{};
  static TXiClientServeur<TypeRelationProfAHE>* TableDe(TBaseXiZYV& ABase) { return ABase.FRelationProfAHE; }

  void CreerSurModele(TypeRelationProfAHE& ARelationProfAHE, uint32_t& ANumeroCree) override;
  void Creer(uint32_t ANumeroProfesseur, uint32_t ANumeroAHE, TypeDuree ADureeAHE, uint32_t& ANumeroCree) override;
  void Supprimer(uint32_t ANumeroRelationProfAHE) override;
  void ModifierDuree(uint32_t ANumeroRelationProfAHE, TypeDuree ADureeAHE) override;
};

}  // namespace nv
