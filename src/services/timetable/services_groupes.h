// The groups and their components (model/timetable/service_zyv_classes.h), on the table-service pattern
// over the product's base (services/shared/service_table.h), registered for the product's clients (mask 2):
// - `Creer` and `CreerParRepartition` make a group of the name given (kept to its 16 characters; the
//   second marks it made by a distribution of pupils); in the French distribution a name announcing a
//   predefined level ("3A") gives the group that level (`TXiNiveau::GetNiveauPourNom` of the stored
//   name). A name already taken is refused by the table's unique index, nothing written.
// - `Supprimer` removes, in one transaction and in this order, the group from every course (through the
//   course service), its family links, its components, its modification dates and its publications,
//   each through its own service, then the group; a group still referenced elsewhere (by pupils) is
//   refused by the table and the whole deletion rolled back. The reserved empty group may be neither
//   deleted nor changed.
// - The field changes are plain writes; the level and the contract checked first (0 accepted), the
//   national group's name taken with the national group.
// - The contract: managed only in a base whose main establishment was built from the STS-Web export for
//   a private establishment (engine/domain/etablissements.h), nothing elsewhere. `MettreAJourContratSiNecessaire`
//   gives the group the contract its classes' divisions hold in common when its own is no longer valid;
//   `MettreAJourContratDeClasse` does so for every group having the class or one of its parts as a
//   component (the failures of each group ignored).
// - `Identifier` merges the second group into the first over the weeks, in one transaction: the first
//   group takes the second's place in the second's normal simple and child courses meeting the weeks
//   (father courses excepted), through the course service; a course refusing it refuses the merge
//   ("Modification impossible", nothing kept); the second group is then deleted.
// - The components: a creation or a deletion brings the group's contract up to date in the same
//   transaction, in the French distribution (a failing update rolls the change back); a component the
//   group already has is refused by the table's unique index. `ModifierNumeroComposante` checks the new
//   component in its genre's table (0 accepted) and writes the link, nothing more.
//
// Rights: the classes' subject (`DQ_Classe`, the rows in the product base's manifest); the contract
// updates and the merge count as modifications.
//
// Ownership: counted (kept alive by their proxies); the bases are borrowed. Threads: the main thread, one
// call at a time.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "model/timetable/service_zyv_classes.h"
#include "model/timetable/table_zyv_groupe.h"
#include "services/shared/service_table.h"

namespace nv {

class TServiceGroupe : public TServiceTable<TServiceGroupe, IServiceGroupe, TypeGroupe, TServiceZYV> {
  NV_CLASSE(TServiceGroupe, TServiceZYV)
 public:
  using TServiceTable::TServiceTable;
  static constexpr const char* Classe = "TServiceGroupe";
  static constexpr uint32_t Visibilite = VisibiliteProduit;
  static constexpr bool ArticlesParDefaut = true;
  static const TActionDeclaree Actions[4];
  static const TCascadeZYV Cascades[5];
  static TXiClientServeur<TypeGroupe>* TableDe(TBaseXiZYV& ABase) { return ABase.FGroupe; }

  void CreerSurModele(TypeGroupe& AGroupe, uint32_t& ANumeroCree) override;
  void Creer(const std::string& ANom, uint32_t& ANumeroCree) override;
  void CreerParRepartition(const std::string& ANom, uint32_t& ANumeroCree) override;
  void Supprimer(uint32_t ANumeroGroupe) override;
  IPtr<IResultat> SupprimerTous(TypeOptionOperationTableau AOption) override;
  void ModifierNom(uint32_t ANumeroGroupe, const std::string& ANom) override;
  void ModifierEffectif(uint32_t ANumeroGroupe, uint32_t AEffectif) override;
  void ModifierNiveau(uint32_t ANumeroGroupe, uint32_t ANumeroNiveau) override;
  void ModifierGEPGroupe(uint32_t ANumeroGroupe, uint32_t ANumeroGroupeGEP) override;
  void ModifierNomGEPGroupe(uint32_t ANumeroGroupe, const std::string& ANomGroupeGEP) override;
  void ModifierNomTAMBRIX(uint32_t ANumeroGroupe, const std::string& ANomTAMBRIX) override;
  void ModifierContrat(uint32_t ANumeroGroupe, uint32_t ANumeroContrat) override;
  void MettreAJourContratSiNecessaire(uint32_t ANumeroGroupe) override;
  void MettreAJourContratDeClasse(uint32_t ANumeroClasse) override;
  void Identifier(uint32_t ANumeroGroupe1, uint32_t ANumeroGroupe2, const TypeDomaineHebdomadaire& ADomaine) override;

 private:
  // A group of that name (marked made by a distribution when asked), its level read from its name in the
  // French distribution.
  uint32_t CreerNomme(const std::string& ANom, bool ACreeParRepartition);
};

class TServiceRelationGroupeComposante
    : public TServiceTable<TServiceRelationGroupeComposante, IServiceRelationGroupeComposante,
                           TypeRelationGroupeComposante, TServiceZYV> {
  NV_CLASSE(TServiceRelationGroupeComposante, TServiceZYV)
 public:
  using TServiceTable::TServiceTable;
  static constexpr const char* Classe = "TServiceRelationGroupeComposante";
  static constexpr uint32_t Visibilite = VisibiliteProduit;
  static constexpr bool ArticlesParDefaut = false;
  static constexpr std::span<const TActionDeclaree> Actions{};
  static constexpr std::span<const TCascadeZYV> Cascades{};
  static TXiClientServeur<TypeRelationGroupeComposante>* TableDe(TBaseXiZYV& ABase) {
    return ABase.FRelationGroupeComposante;
  }

  void CreerSurModele(TypeRelationGroupeComposante& ARelationGroupeComposante, uint32_t& ANumeroCree) override;
  void Creer(uint32_t ANumeroGroupe, uint32_t ANumeroComposante, TypeGenreRessource AGenreComposante,
             uint32_t& ANumeroCree) override;
  void Supprimer(uint32_t ANumeroRelationGroupeComposante) override;
  void ModifierNumeroComposante(uint32_t ANumeroRelationGroupeComposante, uint32_t ANumeroComposante,
                                TypeGenreRessource AGenreComposante) override;

 private:
  // The group's contract brought up to date after a change of its components, in the French distribution.
  void MettreAJourContrat(uint32_t ANumeroGroupe);
};

}  // namespace nv
