// The families, sub-families and family relations (model/timetable/service_zyv_familles.h), on the
// table-service pattern over the product's base (services/shared/service_table.h), registered for the
// product's clients (mask 2):
// - a family, a sub-family: created from a model or a name (kept to its 30 characters); renamed with no
//   check but the record's existence; a name its genre's family (its family's sub-family) already has is
//   refused by the table's unique index. Deleting a family deletes, in one transaction, its sub-families
//   (each with its relations), then the relations still naming the family, then the family; deleting a
//   sub-family deletes its relations, then itself; any failure rolls all of it back.
// - a relation: `CreerSurModele` takes its family's genre (the caller's record comes back with it);
//   `Creer` takes the sub-family's family; neither looks for the element's relation in that family, which
//   the table refuses to repeat. `AssocierSousFamilleAElement` places the element in the sub-family: the
//   relation the element already has in the sub-family's family is rewritten (same number, the genre
//   given), else one is created; its number either way. `ModifierSurModele` writes the model over the
//   relation, keeping the stored ident. No service checks that a sub-family belongs to the relation's
//   family, nor that a genre given is the family's.
//
// Rights: no subject of their own (`DQ_SansDroit`, the rows in the product base's manifest); placing an
// element counts as a modification.
//
// Ownership: counted (kept alive by their proxies); the bases are borrowed. Threads: the main thread, one
// call at a time.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "model/timetable/service_zyv_familles.h"
#include "model/timetable/table_zyv_famille.h"
#include "services/shared/service_table.h"

namespace nv {

class TServiceFamille : public TServiceTable<TServiceFamille, IServiceFamille, TypeFamille, TServiceZYV> {
  NV_CLASSE(TServiceFamille, TServiceZYV)
 public:
  using TServiceTable::TServiceTable;
  static constexpr const char* Classe = "TServiceFamille";
  static constexpr uint32_t Visibilite = VisibiliteProduit;
  static constexpr bool ArticlesParDefaut = false;
  static constexpr std::span<const TActionDeclaree> Actions{};
  static const TCascadeZYV Cascades[2];
  static TXiClientServeur<TypeFamille>* TableDe(TBaseXiZYV& ABase) { return ABase.FFamille; }

  void CreerSurModele(TypeFamille& AFamille, uint32_t& ANumeroCree) override;
  void Creer(const std::string& ANom, TypeGenreFamille AGenreFamille, uint32_t& ANumeroCree) override;
  void Supprimer(uint32_t ANumeroFamille) override;
  void ModifierNom(uint32_t ANumeroFamille, const std::string& ANom) override;
};

class TServiceSousFamille
    : public TServiceTable<TServiceSousFamille, IServiceSousFamille, TypeSousFamille, TServiceZYV> {
  NV_CLASSE(TServiceSousFamille, TServiceZYV)
 public:
  using TServiceTable::TServiceTable;
  static constexpr const char* Classe = "TServiceSousFamille";
  static constexpr uint32_t Visibilite = VisibiliteProduit;
  static constexpr bool ArticlesParDefaut = false;
  static constexpr std::span<const TActionDeclaree> Actions{};
  static const TCascadeZYV Cascades[1];
  static TXiClientServeur<TypeSousFamille>* TableDe(TBaseXiZYV& ABase) { return ABase.FSousFamille; }

  void CreerSurModele(TypeSousFamille& ASousFamille, uint32_t& ANumeroCree) override;
  void Creer(const std::string& ANom, uint32_t ANumeroFamille, uint32_t& ANumeroCree) override;
  void Supprimer(uint32_t ANumeroSousFamille) override;
  void ModifierNom(uint32_t ANumeroSousFamille, const std::string& ANom) override;
};

class TServiceRelationFamille
    : public TServiceTable<TServiceRelationFamille, IServiceRelationFamille, TypeRelationFamille, TServiceZYV> {
  NV_CLASSE(TServiceRelationFamille, TServiceZYV)
 public:
  using TServiceTable::TServiceTable;
  static constexpr const char* Classe = "TServiceRelationFamille";
  static constexpr uint32_t Visibilite = VisibiliteProduit;
  static constexpr bool ArticlesParDefaut = false;
  static const TActionDeclaree Actions[1];
  static constexpr std::span<const TCascadeZYV> Cascades{};
  static TXiClientServeur<TypeRelationFamille>* TableDe(TBaseXiZYV& ABase) { return ABase.FRelationFamille; }

  void CreerSurModele(TypeRelationFamille& ARelationFamille, uint32_t& ANumeroCree) override;
  void Creer(uint32_t ANumeroSousFamille, TypeGenreFamille AGenreFamille, uint32_t ANumeroElement,
             uint32_t& ANumeroCree) override;
  void AssocierSousFamilleAElement(uint32_t ANumeroSousFamille, TypeGenreFamille AGenreFamille, uint32_t ANumeroElement,
                                   uint32_t& ANumeroRelation) override;
  void Supprimer(uint32_t ANumeroRelationFamille) override;
  void ModifierSurModele(uint32_t ANumeroRelationFamille, TypeRelationFamille& ARelationFamille) override;

 private:
  // A fresh relation placing the element in the sub-family, of the sub-family's family and the genre given.
  TypeRelationFamille RelationDeSousFamille(uint32_t ANumeroSousFamille, TypeGenreFamille AGenreFamille,
                                            uint32_t ANumeroElement);
};

}  // namespace nv
