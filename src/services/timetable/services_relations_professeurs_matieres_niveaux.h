// The subjects and the levels a teacher teaches (model/timetable/service_zyv_relations_professeur.h), on
// the table-service pattern over the product's base (services/shared/service_table.h), registered for the
// product's clients (mask 2):
// - `TServiceRelationProfMatiere`: a teacher's subject with its main-subject flag, created from a model or
//   from its values, deleted alone or by arrays; the main-subject and manual-creation flags changed with
//   no check but the relation's existence. `InitialiserMatierePrincipaleDesRelations` recomputes, in one
//   transaction, every real teacher's main subjects from the forecast: the subjects of his or her
//   aligned forecast positions carrying the largest load in places become main (every one on a tie), the
//   others not main; a relation created by hand keeps its flag.
// - `TServiceRelationProfNiveau`: a teacher's level with its order of preference and its maximum number
//   of classes, created from a model or from its values, deleted alone or by arrays; the order, the
//   maximum and the manual-creation flag changed with no check but the relation's existence.
//   `CreerDefautDuProfesseur` gives a real teacher (neither the empty teacher nor the teacher not yet
//   designated) a relation with every predefined level it lacks (levels created by the user are left
//   out), of order `TRelationProfNiveau::OrdreParDefaut` and not created by hand, in one transaction;
//   the teachers' service runs it at every creation of a teacher.
//
// Rights: `DQ_Professeurs_Caracteristique`, asked for the teacher a creation names and, for a call naming one
// relation, for that relation's teacher, so that a user allowed only his or her own records changes his or
// her relations alone (their rows in the product base's manifest); the arrays, the models and the
// recomputation ask them without teacher.
//
// Ownership: counted (kept alive by their proxies); the bases are borrowed. Threads: the main thread, one
// call at a time.
#pragma once

#include <cstdint>
#include <span>

#include "model/timetable/service_zyv_relations_professeur.h"
#include "model/timetable/table_zyv_relations_professeur.h"
#include "services/shared/service_table.h"

namespace nv {

// The model's rules of a teacher's levels.
struct TRelationProfNiveau {
  // The order of a relation created by default.
  static constexpr uint32_t OrdreParDefaut() { return 2; }
};

class TServiceRelationProfMatiere : public TServiceTable<TServiceRelationProfMatiere, IServiceRelationProfMatiere,
                                                         TypeRelationProfMatiere, TServiceZYV> {
  NV_CLASSE(TServiceRelationProfMatiere, TServiceZYV)
 public:
  using TServiceTable::TServiceTable;
  static constexpr const char* Classe = "TServiceRelationProfMatiere";
  static constexpr uint32_t Visibilite = VisibiliteProduit;
  static constexpr bool ArticlesParDefaut = false;
  static const TActionDeclaree Actions[1];
  static const TArticleDeProfesseurDeclare ArticlesDeProfesseur[3];
  static constexpr std::span<const TCascadeZYV> Cascades{};
  static TXiClientServeur<TypeRelationProfMatiere>* TableDe(TBaseXiZYV& ABase) { return ABase.FRelationProfMatiere; }

  void CreerSurModele(TypeRelationProfMatiere& ARelationProfMatiere, uint32_t& ANumeroCree) override;
  void Creer(uint32_t ANumeroProf, uint32_t ANumeroMatiere, bool ACreationManuelle, uint32_t& ANumeroCree) override;
  void Supprimer(uint32_t ANumeroRelationProfMatiere) override;
  void ModifierMatierePrincipale(uint32_t ANumeroRelationProfMatiere, bool AMatierePrincipale) override;
  void ModifierCreationManuelle(uint32_t ANumeroRelationProfMatiere, bool ACreationManuelle) override;
  void InitialiserMatierePrincipaleDesRelations() override;
};

class TServiceRelationProfNiveau : public TServiceTable<TServiceRelationProfNiveau, IServiceRelationProfNiveau,
                                                        TypeRelationProfNiveau, TServiceZYV> {
  NV_CLASSE(TServiceRelationProfNiveau, TServiceZYV)
 public:
  using TServiceTable::TServiceTable;
  static constexpr const char* Classe = "TServiceRelationProfNiveau";
  static constexpr uint32_t Visibilite = VisibiliteProduit;
  static constexpr bool ArticlesParDefaut = false;
  static constexpr std::span<const TActionDeclaree> Actions{};
  static const TArticleDeProfesseurDeclare ArticlesDeProfesseur[4];
  static constexpr std::span<const TCascadeZYV> Cascades{};
  static TXiClientServeur<TypeRelationProfNiveau>* TableDe(TBaseXiZYV& ABase) { return ABase.FRelationProfNiveau; }

  void CreerSurModele(TypeRelationProfNiveau& ARelationProfNiveau, uint32_t& ANumeroCree) override;
  void Creer(uint32_t ANumeroProf, uint32_t ANumeroNiveau, uint32_t AOrdre, bool ACreationManuelle,
             uint32_t& ANumeroCree) override;
  void Supprimer(uint32_t ANumeroRelationProfNiveau) override;
  void CreerDefautDuProfesseur(uint32_t ANumeroProfesseur) override;
  void ModifierNombreMaxClasses(uint32_t ANumeroRelationProfNiveau, uint32_t ANombreMaxClasses) override;
  void ModifierOrdre(uint32_t ANumeroRelationProfNiveau, uint32_t AOrdre) override;
  void ModifierCreationManuelle(uint32_t ANumeroRelationProfNiveau, bool ACreationManuelle) override;
};

}  // namespace nv
