// The links between two parts of one class (model/timetable/service_zyv_classes.h), on the table-service
// pattern over the product's base (services/shared/service_table.h), registered for the product's
// clients (mask 2):
// - `Creer` and `CreerSurModele` make exactly the link given, in that one direction (a new link is
//   neither mandatory nor made by hand unless the model says so); an ordered pair already linked is
//   refused by the table's unique index, nothing written;
// - the flags (`Obligatoire`, `CreationManuelle`) change with no check but the link's existence;
//   `Supprimer` deletes one record; nothing depends on a link;
// - `LierLesParties` links two parts of the same class both ways, (P1, P2) then (P2, P1), in one
//   transaction: a missing direction is created, an existing one takes the flags given; a part with
//   itself, or two parts of different classes, are left alone without error. `LierLaPartieAuxParties`
//   does so for the part and each part of the array in turn, each pair in its own transaction: a failing
//   pair stops the loop, those done before it stay.
//
// Rights: the classes' subject (`DQ_Classe`, the row in the product base's manifest); linking counts as
// a modification.
//
// Ownership: counted (kept alive by its proxy); the bases are borrowed. Threads: the main thread, one call
// at a time.
#pragma once

#include <cstdint>
#include <span>

#include "model/timetable/service_zyv_classes.h"
#include "model/timetable/table_zyv_partie_de_classe.h"
#include "services/shared/service_table.h"

namespace nv {

class TServiceRelationPartiesDeClasse
    : public TServiceTable<TServiceRelationPartiesDeClasse, IServiceRelationPartiesDeClasse,
                           TypeRelationPartiesDeClasse, TServiceZYV> {
  NV_CLASSE(TServiceRelationPartiesDeClasse, TServiceZYV)
 public:
  using TServiceTable::TServiceTable;
  static constexpr const char* Classe = "TServiceRelationPartiesDeClasse";
  static constexpr uint32_t Visibilite = VisibiliteProduit;
  static constexpr bool ArticlesParDefaut = false;
  static const TActionDeclaree Actions[2];
  static constexpr std::span<const TCascadeZYV> Cascades{};
  static TXiClientServeur<TypeRelationPartiesDeClasse>* TableDe(TBaseXiZYV& ABase) {
    return ABase.FRelationPartiesDeClasse;
  }

  void CreerSurModele(TypeRelationPartiesDeClasse& ARelationPartiesDeClasse, uint32_t& ANumeroCree) override;
  void Creer(uint32_t ANumeroPartie1, uint32_t ANumeroPartie2, bool AObligatoire, uint32_t& ANumeroCree) override;
  void Supprimer(uint32_t ANumeroRelationPartiesDeClasse) override;
  void ModifierObligatoire(uint32_t ANumeroRelationPartiesDeClasse, bool AObligatoire) override;
  void ModifierCreationManuelle(uint32_t ANumeroRelationPartiesDeClasse, bool ACreationManuelle) override;
  void LierLesParties(uint32_t ANumeroPartie1, uint32_t ANumeroPartie2, bool AObligatoire,
                      bool ACreationManuelle) override;
  void LierLaPartieAuxParties(uint32_t ANumeroPartie, const TCardinalDynArray& ATableauPartiesDeClasse,
                              bool AObligatoire, bool ACreationManuelle) override;

 private:
  // The link (APartie1, APartie2) given the flags: created when missing, its flags changed otherwise.
  void LierDansUnSens(uint32_t APartie1, uint32_t APartie2, bool AObligatoire, bool ACreationManuelle);
};

}  // namespace nv
